-- The withholder list and the NIF change dialog: captions of their controls and menu entries.

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_RETENEDOR_LISTA', 'F_RETENEDOR_LISTA', -1, 'Lista de Declarantes', 'Atxikitzaileen zerrenda', 'FORM'),
  ('F_RETENEDOR_LISTA', 'lblTitulo',          0, 'Lista de Declarantes', 'Atxikitzaileen zerrenda', 'LABEL'),
  ('F_RETENEDOR_LISTA', 'Cmd',                0, '&Nuevo', '&Berria', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                1, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                3, '&Resumen retenciones e ingresos a cuenta',
                                                 'Atxikipenen eta konturako sarreren &laburpena', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                4, '&Salir', 'I&rten', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                5, 'Modificar N&IF', '&IFZa aldatu', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                6, '&Perceptores', '&Hartzaileak', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'Cmd',                7, '&Otras opciones', 'Beste au&kera batzuk', 'BOTON'),
  ('F_RETENEDOR_LISTA', 'MnuVacip',          -1, '', '', 'MENU'),
  ('F_RETENEDOR_LISTA', 'mnuOtrasOpciones',  -1, '&Otras opciones', 'Beste au&kera batzuk', 'MENU'),
  ('F_RETENEDOR_LISTA', 'mnuDAdjuntos',       1, '&Escrito de rectificación', '&Zuzenketa-idazkia', 'MENU'),
  ('F_RETENEDOR_LISTA', 'mnuDAdjuntos',       2, '&Contestación a requerimiento', '&Agindeiari erantzuna', 'MENU'),
  ('F_RETENEDOR_LISTA', 'mnuDAdjuntos',       3, '&Recurso de reposición', '&Berraztertze-errekurtsoa', 'MENU');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_NIF', 'F_NIF', -1, 'Modificar NIF', 'IFZa aldatu', 'FORM'),
  ('F_NIF', 'Lbl',    1, 'Introduzca el nuevo NIF', 'Idatzi IFZ berria', 'LABEL'),
  ('F_NIF', 'Lbl',    0, 'NIF', 'IFZ', 'LABEL'),
  ('F_NIF', 'Cmd',    0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_NIF', 'Cmd',    1, '&Cancelar', '&Utzi', 'BOTON');
