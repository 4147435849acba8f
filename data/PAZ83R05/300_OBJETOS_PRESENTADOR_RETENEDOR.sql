-- Object definitions of the submitter, the withholder and the person record.
-- The counters are the fields of the data file's records: 101-115 the submitter's (records 0
-- and 6), 201-217 the withholder's (records 1 and 8). The contact telephone travels twice in its
-- record, for the print module's checks and for its Internet file: the TAG C116 / C218 copies it
-- to that second counter. "PERSONA" is the person part that the persons table keeps for every
-- NIF; its properties are those of "PRESENTADOR" with the same memory types, and all of them are
-- of data type TEXTO or ENTERO. The door is "MANO" in all three, so that a person's door reaches
-- both the submitter and a withholder.
-- Every whole-number column (NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO) holds a
-- number: the object manager reports an empty one at every use.

-- Submitter.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('PRESENTADOR', 1, 'COD_PRESENTADOR', 'Código del presentador', 'Aurkezlearen kodea', 'STR', '', 'PRESENTADOR', 11, '', 0, NULL, '', 'TEXTO', NULL, '', 11, '', 11, '', 0, ''),
  ('PRESENTADOR', 2, 'NIF', 'NIF', 'IFZ', 'STR', 'S', '', 9, '', 101, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('PRESENTADOR', 3, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 102, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PRESENTADOR', 4, 'SIGLAS', 'Siglas de la vía pública', 'Bide publikoaren siglak', 'STR', '', '', 2, '', 103, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PRESENTADOR', 5, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', '', '', 30, '', 104, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('PRESENTADOR', 6, 'NUMERO', 'Número', 'Zenbakia', 'LNG', '', '0', 5, '', 105, NULL, '', 'ENTERO', NULL, '', 5, '', 5, '', 0, ''),
  ('PRESENTADOR', 7, 'LETRA', 'Letra', 'Letra', 'STR', '', '', 1, '', 106, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PRESENTADOR', 8, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', '', '', 2, '', 107, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PRESENTADOR', 9, 'PISO', 'Piso', 'Solairua', 'STR', '', '', 2, '', 108, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PRESENTADOR', 10, 'MANO', 'Mano', 'Eskua', 'STR', '', '', 2, '', 109, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PRESENTADOR', 11, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', '', '', 30, '', 0, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('PRESENTADOR', 12, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 112, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PRESENTADOR', 13, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', '', '', 30, '', 110, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('PRESENTADOR', 14, 'MUNICIPIO_COD', 'Código de municipio', 'Udalerriaren kodea', 'LNG', '', '0', 3, '', 111, NULL, '', 'ENTERO', NULL, '', 3, '', 3, '', 0, ''),
  ('PRESENTADOR', 15, 'CP', 'Código postal', 'Posta-kodea', 'STR', '', '', 5, '', 113, NULL, '', 'TEXTO', NULL, '', 5, '', 5, '', 0, ''),
  ('PRESENTADOR', 16, 'TIPO_CONTACTO', 'Persona de contacto: P el presentador, O otra persona', 'Harremanetarako pertsona: P aurkezlea, O beste pertsona bat', 'STR', '', 'P', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PRESENTADOR', 17, 'NOM_CONTACTO', 'Persona de contacto', 'Harremanetarako pertsona', 'STR', '', '', 40, '', 114, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PRESENTADOR', 18, 'TEL_CONTACTO', 'Teléfono de contacto', 'Harremanetarako telefonoa', 'STR', '', '', 9, 'C116', 115, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, '');

-- Withholder.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('RETENEDOR', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'S', '', 9, '', 201, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('RETENEDOR', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 202, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('RETENEDOR', 3, 'SIGLAS', 'Siglas de la vía pública', 'Bide publikoaren siglak', 'STR', '', '', 2, '', 203, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('RETENEDOR', 4, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', '', '', 30, '', 204, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('RETENEDOR', 5, 'NUMERO', 'Número', 'Zenbakia', 'LNG', '', '0', 5, '', 205, NULL, '', 'ENTERO', NULL, '', 5, '', 5, '', 0, ''),
  ('RETENEDOR', 6, 'LETRA', 'Letra', 'Letra', 'STR', '', '', 1, '', 206, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('RETENEDOR', 7, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', '', '', 2, '', 207, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('RETENEDOR', 8, 'PISO', 'Piso', 'Solairua', 'STR', '', '', 2, '', 208, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('RETENEDOR', 9, 'MANO', 'Mano', 'Eskua', 'STR', '', '', 2, '', 209, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('RETENEDOR', 10, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', '', '', 30, '', 0, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('RETENEDOR', 11, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 212, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('RETENEDOR', 12, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', '', '', 30, '', 210, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('RETENEDOR', 13, 'MUNICIPIO_COD', 'Código de municipio', 'Udalerriaren kodea', 'LNG', '', '0', 3, '', 211, NULL, '', 'ENTERO', NULL, '', 3, '', 3, '', 0, ''),
  ('RETENEDOR', 14, 'CP', 'Código postal', 'Posta-kodea', 'STR', '', '', 5, '', 213, NULL, '', 'TEXTO', NULL, '', 5, '', 5, '', 0, ''),
  ('RETENEDOR', 15, 'TIPO', 'Tipo de declaración: N normal, C complementaria, S sustitutiva', 'Aitorpen mota: N arrunta, C osagarria, S ordezkoa', 'STR', '', 'N', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('RETENEDOR', 16, 'TIPO_CONTACTO', 'Persona de contacto: P la del presentador, R el declarante, O otra persona', 'Harremanetarako pertsona: P aurkezlearena, R atxikitzailea, O beste pertsona bat', 'STR', '', 'P', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('RETENEDOR', 17, 'NOM_CONTACTO', 'Persona de contacto', 'Harremanetarako pertsona', 'STR', '', '', 40, '', 214, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('RETENEDOR', 18, 'TEL_CONTACTO', 'Teléfono de contacto', 'Harremanetarako telefonoa', 'STR', '', '', 9, 'C218', 215, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('RETENEDOR', 19, 'NIFREPRESENTK4R', 'NIF del representante en los certificados', 'Ziurtagirietako ordezkariaren IFZ', 'STR', '', '', 9, '', 216, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('RETENEDOR', 20, 'NOMBREREPRESENTK4R', 'Nombre del representante en los certificados', 'Ziurtagirietako ordezkariaren izena', 'STR', '', '', 40, '', 217, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('RETENEDOR', 21, 'TITULOREPRESENTK4R', 'Título de la representación', 'Ordezkaritzaren titulua', 'STR', '', '', 40, '', 0, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, '');

-- Person part of a NIF.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('PERSONA', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'S', '', 9, '', 0, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('PERSONA', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 0, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PERSONA', 3, 'SIGLAS', 'Siglas de la vía pública', 'Bide publikoaren siglak', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERSONA', 4, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', '', '', 30, '', 0, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('PERSONA', 5, 'NUMERO', 'Número', 'Zenbakia', 'LNG', '', '0', 5, '', 0, NULL, '', 'ENTERO', NULL, '', 5, '', 5, '', 0, ''),
  ('PERSONA', 6, 'LETRA', 'Letra', 'Letra', 'STR', '', '', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERSONA', 7, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERSONA', 8, 'PISO', 'Piso', 'Solairua', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERSONA', 9, 'MANO', 'Mano', 'Eskua', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERSONA', 10, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', '', '', 30, '', 0, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('PERSONA', 11, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERSONA', 12, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', '', '', 30, '', 0, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('PERSONA', 13, 'MUNICIPIO_COD', 'Código de municipio', 'Udalerriaren kodea', 'LNG', '', '0', 3, '', 0, NULL, '', 'ENTERO', NULL, '', 3, '', 3, '', 0, ''),
  ('PERSONA', 14, 'CP', 'Código postal', 'Posta-kodea', 'STR', '', '', 5, '', 0, NULL, '', 'TEXTO', NULL, '', 5, '', 5, '', 0, '');
