-- The stored documents lists: one view per kind (the document's row with the name of its taxpayer
-- or appellant and the texts of its period), read by the list connections into records of the list
-- objects. A list record holds seven values in the order of the list's columns, the seventh the
-- document's sequence, by which the list selects a document again.

CREATE VIEW DOCUMENTOS_REQUERIMIENTO AS
  SELECT D.CON_NIF AS NIF, P.NOMBRE AS NOMBRE, D.CONC_IMP AS CONCEPTO, D.EJERCICIO AS EJERCICIO,
         L.TXTCAS AS PER_CAS, L.TXTEUS AS PER_EUS, D.SECUENCIA AS SECUENCIA
  FROM REQUERIMIENTO D
  LEFT JOIN PERSONAS P ON P.NIF = D.CON_NIF
  LEFT JOIN LISTA_PERIODOS L ON trim(D.PERIODO) <> '' AND L.ORDEN = CAST(D.PERIODO AS INTEGER);

CREATE VIEW DOCUMENTOS_RECTIFICACION AS
  SELECT D.CON_NIF AS NIF, P.NOMBRE AS NOMBRE, D.CONC_IMP AS CONCEPTO, D.EJERCICIO AS EJERCICIO,
         L.TXTCAS AS PER_CAS, L.TXTEUS AS PER_EUS, D.SECUENCIA AS SECUENCIA
  FROM RECTIFICACION D
  LEFT JOIN PERSONAS P ON P.NIF = D.CON_NIF
  LEFT JOIN LISTA_PERIODOS L ON trim(D.PERIODO) <> '' AND L.ORDEN = CAST(D.PERIODO AS INTEGER);

CREATE VIEW DOCUMENTOS_RECURSO AS
  SELECT D.REC_NIF AS NIF, P.NOMBRE AS NOMBRE, D.CONC_IMP AS CONCEPTO, D.EJERCICIO AS EJERCICIO,
         L.TXTCAS AS PER_CAS, L.TXTEUS AS PER_EUS, D.SECUENCIA AS SECUENCIA
  FROM RECURSO D
  LEFT JOIN PERSONAS P ON P.NIF = D.REC_NIF
  LEFT JOIN LISTA_PERIODOS L ON trim(D.PERIODO) <> '' AND L.ORDEN = CAST(D.PERIODO AS INTEGER);

-- The list objects: NUM is the least width of a listing column and the longest text a record keeps.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD)
  SELECT O.OBJETO, C.ORDEN, C.CAMPO, C.DES_CAS, C.DES_EUS, C.TIPO, '', C.VAL_DEF, C.NUM, '', 0, NULL, '',
         C.TIPO_DATO, NULL, '', C.NUM, '', C.NUM, '', 0, ''
  FROM (SELECT 'LST_REQ' AS OBJETO UNION ALL SELECT 'LST_RECT' UNION ALL SELECT 'LST_RECU') O,
       (SELECT 1 AS ORDEN, 'NIF' AS CAMPO, 'NIF' AS DES_CAS, 'IFZ' AS DES_EUS, 'STR' AS TIPO, '' AS VAL_DEF,
               9 AS NUM, 'TEXTO' AS TIPO_DATO
        UNION ALL SELECT 2, 'NOMBRE', 'Nombre o razón social', 'Izena edo sozietatea', 'STR', '', 40, 'TEXTO'
        UNION ALL SELECT 3, 'CONCEPTO', 'Concepto impositivo', 'Zerga-kontzeptua', 'STR', '', 40, 'TEXTO'
        UNION ALL SELECT 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', '0', 4, 'ENTERO'
        UNION ALL SELECT 5, 'PER_CAS', 'Periodo', 'Aldia', 'STR', '', 25, 'TEXTO'
        UNION ALL SELECT 6, 'PER_EUS', 'Periodo', 'Aldia', 'STR', '', 25, 'TEXTO'
        UNION ALL SELECT 7, 'SECUENCIA', 'Nº documento', 'Agiri zk.', 'LNG', '0', 9, 'ENTERO') C;

-- The list connections, one view each; the NIF filters, NOMBRE or NIF orders, SECUENCIA keys.
INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS)
  SELECT K.CONEXION, K.TABLA, C.CAMPO, C.CLAVE, K.OBJETO, C.CAMPO, C.TIPO_BAS
  FROM (SELECT 'LISTA_REQUERIMIENTO' AS CONEXION, 'DOCUMENTOS_REQUERIMIENTO' AS TABLA, 'LST_REQ' AS OBJETO
        UNION ALL SELECT 'LISTA_RECTIFICACION', 'DOCUMENTOS_RECTIFICACION', 'LST_RECT'
        UNION ALL SELECT 'LISTA_RECURSO', 'DOCUMENTOS_RECURSO', 'LST_RECU') K,
       (SELECT 1 AS ORDEN, 'NIF' AS CAMPO, '' AS CLAVE, 'TXT' AS TIPO_BAS
        UNION ALL SELECT 2, 'NOMBRE', '', 'TXT'
        UNION ALL SELECT 3, 'CONCEPTO', '', 'TXT'
        UNION ALL SELECT 4, 'EJERCICIO', '', 'NUM'
        UNION ALL SELECT 5, 'PER_CAS', '', 'TXT'
        UNION ALL SELECT 6, 'PER_EUS', '', 'TXT'
        UNION ALL SELECT 7, 'SECUENCIA', 'S', 'NUM') C
  ORDER BY K.CONEXION, C.ORDEN;

-- The grid rows and listing lines: each property in its column of grdLista.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION)
  SELECT O.OBJETO, O.OBJETO, C.CAMPO, 'grdLista', C.ORDEN - 1, 'TEXTBOX', '', C.ALINEACION
  FROM (SELECT 'LST_REQ' AS OBJETO UNION ALL SELECT 'LST_RECT' UNION ALL SELECT 'LST_RECU') O,
       (SELECT 1 AS ORDEN, 'NIF' AS CAMPO, 'IZQ' AS ALINEACION
        UNION ALL SELECT 2, 'NOMBRE', 'IZQ'
        UNION ALL SELECT 3, 'CONCEPTO', 'IZQ'
        UNION ALL SELECT 4, 'EJERCICIO', 'DER'
        UNION ALL SELECT 5, 'PER_CAS', 'IZQ'
        UNION ALL SELECT 6, 'PER_EUS', 'IZQ'
        UNION ALL SELECT 7, 'SECUENCIA', 'DER') C;

-- The list window's captions; the sort button takes its caption from messages PAN 3 and 4.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_LISTA', 'F_LISTA', -1, 'Documentos grabados', 'Grabatutako agiriak', 'FORM'),
  ('F_LISTA', 'cmd', 0, '&Imprimir listado', '&Zerrenda inprimatu', 'BOTON'),
  ('F_LISTA', 'cmd', 2, '&Modificar', '&Aldatu', 'BOTON'),
  ('F_LISTA', 'cmd', 3, '&Salir', '&Irten', 'BOTON');

-- PAN: the list window. 3 and 4 the sort button in name and in NIF order; 5 to 10 the title and the
-- subtitle (followed by the count) of the printed list of each kind.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 3, '&Ordenar por NIF', '&Ordenatu IFZaren arabera'),
  ('PAN', 4, '&Ordenar por nombre', '&Ordenatu izenaren arabera'),
  ('PAN', 5, 'Contestaciones a requerimientos grabadas', 'Grabatutako agindeien erantzunak'),
  ('PAN', 6, 'Número de contestaciones:', 'Erantzun kopurua:'),
  ('PAN', 7, 'Escritos de rectificación grabados', 'Grabatutako zuzentze idazkiak'),
  ('PAN', 8, 'Número de escritos:', 'Idazki kopurua:'),
  ('PAN', 9, 'Recursos de reposición grabados', 'Grabatutako berraztertzeko errekurtsoak'),
  ('PAN', 10, 'Número de recursos:', 'Errekurtso kopurua:');
