-- Message table of the presentation manager: the texts of its windows (progress window, error
-- window, online-filing offer, the print options' refusal of a count of copies) by code, in
-- Spanish and Basque. The manager reads the table named after itself ("PRESENTACION") followed by
-- "_MENSAJES".
CREATE TABLE PRESENTACION_MENSAJES (
  CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
  DES_CAS TEXT NOT NULL,
  DES_EUS TEXT NOT NULL
);

INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('M_CANCELAR', '&Cancelar', '&Utzi'),
  ('M_ESPERE', 'Espere, por favor...', 'Itxaron, mesedez...'),
  ('M_GENERANDO_INFORME', 'Preparando la lista de errores', 'Akatsen zerrenda prestatzen'),
  ('M_LISTA_ERRORES', 'Lista de errores', 'Akatsen zerrenda'),
  ('M_CARGA_ERRORES', 'Cargando la lista de errores', 'Akatsen zerrenda kargatzen'),
  ('M_SALIR', '&Salir', '&Irten'),
  ('M_DARIZIDOM_PREGUNTA', '¿Desea acceder a la página de DariziDom para realizar la transmisión de la declaración?', 'DariziDom-en orrira sartu nahi duzu aitorpena igortzeko?'),
  ('M_DARIZIDOM_CHECK', 'No volver a preguntar.', 'Ez galdetu berriro.'),
  ('M_DARIZIDOM_AVISO', 'Para transmitir por Internet, debe estar dado de alta en el sistema DariziDom.', 'Internet bidez igortzeko, DariziDom sisteman alta emanda egon behar duzu.'),
  ('M_COPIAS_NO_VALIDAS', 'El número de copias ha de ser un número entero de 0 a 99.', 'Aldaki kopuruak 0tik 99ra bitarteko zenbaki osoa izan behar du.');
