-- Captions and messages of the viewer's windows, by the code the windows ask for.
INSERT INTO VISOR_MENSAJES (TAG, DES_CAS, DES_EUS) VALUES
  ('M_FRM_ARCHIVOS', 'Contenido del fichero para presentar', 'Aurkezteko fitxategiaren edukia'),
  ('M_LBLBUSCAR', '&Buscar', '&Bilatu'),
  ('M_LBLMOSTRAR', '&Mostrar', '&Erakutsi'),
  ('M_LBLSALIR', '&Salir', 'I&rten'),
  ('M_LBLIMPRIMIR', '&Imprimir', '&Inprimatu'),
  ('M_TIPO_INT', 'Ficheros de Internet', 'Interneteko fitxategiak'),
  ('M_TIPO_DIS', 'Ficheros de disquete', 'Disketeko fitxategiak'),
  ('M_CONFIGURACION', 'Leyendo el fichero', 'Fitxategia irakurtzen'),
  ('M_CANCELAR', 'Cancelar', 'Utzi'),
  ('M_VACIADO_PANTALLA', 'Vaciando la lista de registros', 'Erregistroen zerrenda husten'),
  ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...'),
  ('M_ERR_TREE', 'Seleccione antes un registro de la lista.', 'Hautatu lehenago zerrendako erregistro bat.'),
  ('M_FRM_DATOF', 'Campos del registro', 'Erregistroaren eremuak'),
  ('M_FRM_DATOF_LBL', 'Longitud del registro: ', 'Erregistroaren luzera: ');
