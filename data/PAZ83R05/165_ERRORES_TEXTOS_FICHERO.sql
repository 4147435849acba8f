-- A text the return's data file cannot hold: characters outside its code page (CP1252, that of
-- the print modules) or control characters, which would break its fixed-width lines.
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES
  (108, 'El dato contiene caracteres que no se pueden grabar en el fichero de la declaración (caracteres de control, o que no son letras, cifras ni signos del alfabeto latino).', 'Datuak aitorpenaren fitxategian grabatu ezin diren karaktereak ditu (kontrol-karaktereak, edo alfabeto latinoko letrak, zenbakiak edo ikurrak ez direnak).', 'GRAVE', 108);
