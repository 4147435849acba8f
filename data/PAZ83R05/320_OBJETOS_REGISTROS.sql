-- Object definitions of the annual summary's declaration, the recipient, the identification part
-- of a recipient's data-file line and the run record. The counters are the fields of the data
-- file's records (MODIMP/_PRN/F_ENT.TXT): 1-24 the run record, 301-314 the declaration (record 8),
-- 409-426 the recipient (record 2; 401, 404 and 408 the certificates'), 501-504 the recipient's
-- identification in record 2. Amounts whose TAG holds IMP reach the file in cents, without the
-- point. A record's counters are unique within the objects that build it (records 1 and 8:
-- RETENEDOR, DEC_Z83, OTROS; record 2: RETENEDOR, PERCEPTOR, OTROS, REG_PERCEPTOR).
-- The recipient's representative code holds up to three digits.

-- Declaration: stored in the withholder's row (connection DATOS_DEC_Z83). A month holds at most
-- 999999999.99 (eleven digits, as the declaration check allows); the total, twelve of them.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('DEC_Z83', 1, 'ENERO', 'Importe de enero', 'Urtarrileko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 301, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 2, 'FEBRERO', 'Importe de febrero', 'Otsaileko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 302, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 3, 'MARZO', 'Importe de marzo', 'Martxoko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 303, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 4, 'ABRIL', 'Importe de abril', 'Apirileko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 304, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 5, 'MAYO', 'Importe de mayo', 'Maiatzeko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 305, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 6, 'JUNIO', 'Importe de junio', 'Ekaineko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 306, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 7, 'JULIO', 'Importe de julio', 'Uztaileko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 307, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 8, 'AGOSTO', 'Importe de agosto', 'Abuztuko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 308, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 9, 'SEPTIEMBRE', 'Importe de septiembre', 'Iraileko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 309, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 10, 'OCTUBRE', 'Importe de octubre', 'Urriko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 310, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 11, 'NOVIEMBRE', 'Importe de noviembre', 'Azaroko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 311, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 12, 'DICIEMBRE', 'Importe de diciembre', 'Abenduko zenbatekoa', 'CUR', '', '0', 11, 'IMP', 312, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 13, 'TOTAL', 'Total de los doce meses', 'Hamabi hilabeteen guztizkoa', 'CUR', '', '0', 15, 'IMP', 313, NULL, '', 'IMPORTE', 2, '', 15, '', 15, 'S', 0, ''),
  ('DEC_Z83', 14, 'TIPO_RESUMEN', 'Resumen con importes: S sí, N no', 'Zenbatekodun laburpena: S bai, N ez', 'STR', '', '', 1, '', 314, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('DEC_Z83', 15, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', '', '2005', 4, '', 0, NULL, '', 'ENTERO', NULL, '', 4, '', 4, '', 0, ''),
  ('DEC_Z83', 16, 'ACCESO', 'Acceso a la declaración', 'Aitorpenerako sarbidea', 'STR', '', '', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, '');

-- Recipient: one payment line of a withholder.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('PERCEPTOR', 1, 'COD_PER', 'Código del perceptor', 'Hartzailearen kodea', 'LNG', '', '0', 9, '', 0, NULL, '', 'ENTERO', NULL, '', 9, '', 9, '', 0, ''),
  ('PERCEPTOR', 2, 'NIF', 'NIF del perceptor', 'Hartzailearen IFZa', 'STR', 'S', '', 9, '', 401, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('PERCEPTOR', 3, 'COD_REP', 'Código de representante', 'Ordezkariaren kodea', 'STR', '', '0', 3, '', 0, NULL, '', 'TEXTO', NULL, '', 3, '', 3, '', 0, ''),
  ('PERCEPTOR', 4, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', '', '', 40, '', 404, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PERCEPTOR', 5, 'NOMBRE_REP', 'Apellidos y nombre del representante', 'Ordezkariaren abizenak eta izena', 'STR', '', '', 40, '', 0, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PERCEPTOR', 6, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', '', '', 20, '', 0, NULL, '', 'TEXTO', NULL, '', 20, '', 20, '', 0, ''),
  ('PERCEPTOR', 7, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERCEPTOR', 8, 'CP', 'Código postal', 'Posta-kodea', 'STR', '', '', 5, '', 408, NULL, '', 'TEXTO', NULL, '', 5, '', 5, '', 0, ''),
  ('PERCEPTOR', 9, 'CLAVE_PER', 'Clave de percepción', 'Ordainsari-gakoa', 'STR', 'S', '', 1, '', 409, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 10, 'SUBCLAVE', 'Subclave', 'Azpigakoa', 'LNG', '', '0', 2, '', 410, NULL, '', 'ENTERO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERCEPTOR', 11, 'DISCAPACIDAD', 'Discapacidad', 'Desgaitasuna', 'STR', '', '', 1, '', 411, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 12, 'CEUTAMELILLA', 'Rentas obtenidas en Ceuta o Melilla', 'Ceutan edo Melillan lortutako errentak', 'LNG', '', '0', 1, '', 412, NULL, '', 'ENTERO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 13, 'EJ_DEVENGO', 'Ejercicio de devengo', 'Sortzapen-ekitaldia', 'LNG', '', '0', 4, '', 413, NULL, '', 'ENTERO', NULL, '', 4, '', 4, '', 0, ''),
  ('PERCEPTOR', 14, 'IMP_PERC_INT', 'Percepción dineraria', 'Diruzko ordainsaria', 'CUR', '', '0', 13, 'IMP', 414, NULL, '', 'IMPORTE', 2, '', 13, '', 13, 'S', 0, ''),
  ('PERCEPTOR', 15, 'SIGNO_PERC_INT', 'Signo de la percepción dineraria', 'Diruzko ordainsariaren zeinua', 'STR', '', '', 1, '', 415, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 16, 'VAL_PERC_ESP', 'Valoración de la percepción en especie', 'Gauzazko ordainsariaren balorazioa', 'CUR', '', '0', 13, 'IMP', 416, NULL, '', 'IMPORTE', 2, '', 13, '', 13, 'S', 0, ''),
  ('PERCEPTOR', 17, 'SIGNO_PERC_ESP', 'Signo de la percepción en especie', 'Gauzazko ordainsariaren zeinua', 'STR', '', '', 1, '', 417, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 18, 'ING_CUEN_EFEC', 'Ingresos a cuenta efectuados', 'Egindako konturako sarrerak', 'CUR', '', '0', 14, 'IMP', 418, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 19, 'ING_CUEN_REP', 'Ingresos a cuenta repercutidos', 'Jasanarazitako konturako sarrerak', 'CUR', '', '0', 14, 'IMP', 419, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 20, 'TOTAL_DESCEND', 'Descendientes', 'Ondorengoak', 'LNG', '', '0', 2, '', 420, NULL, '', 'ENTERO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERCEPTOR', 21, 'CANT_NO_INTEG', 'Cantidad a no integrar', 'Integratu behar ez den zenbatekoa', 'CUR', '', '0', 14, 'IMP', 421, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 22, 'RETEN_PRACT', 'Retención practicada', 'Egindako atxikipena', 'CUR', '', '0', 14, 'IMP', 423, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 23, 'MARCAGASTOS', 'Sin gastos de Seguridad Social', 'Gizarte Segurantzako gasturik gabe', 'STR', '', '', 1, '', 424, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 24, 'GAS_SEG_SOC', 'Seguridad Social y asimilados', 'Gizarte Segurantza eta antzekoak', 'CUR', '', '0', 14, 'IMP', 425, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 25, 'PENS_COMP_CONY', 'Pensión compensatoria al cónyuge', 'Ezkontideari konpentsazio-pentsioa', 'CUR', '', '0', 14, 'IMP', 426, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, '');

-- Identification of record 2: the recipient's NIF, or the representative's NIF, and the name.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('REG_PERCEPTOR', 1, 'NIF_PER', 'NIF del perceptor', 'Hartzailearen IFZa', 'STR', '', '', 9, '', 501, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('REG_PERCEPTOR', 2, 'NIF_REP', 'NIF del representante legal', 'Legezko ordezkariaren IFZa', 'STR', '', '', 9, '', 502, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('REG_PERCEPTOR', 3, 'NOMBRE', 'Apellidos y nombre o razón social del perceptor', 'Hartzailearen abizenak eta izena edo sozietatearen izena', 'STR', '', '', 40, '', 503, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('REG_PERCEPTOR', 4, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 504, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, '');

-- Run record: the values of one submission that every record of the data file may carry.
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('OTROS', 1, 'MODELO', 'Modelo', 'Eredua', 'STR', '', '', 3, '', 1, NULL, '', 'TEXTO', NULL, '', 3, '', 3, '', 0, ''),
  ('OTROS', 2, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', '', '0', 4, '', 2, NULL, '', 'ENTERO', NULL, '', 4, '', 4, '', 0, ''),
  ('OTROS', 3, 'IDIOMA', 'Idioma', 'Hizkuntza', 'STR', '', '', 1, '', 3, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 4, 'FIRMA_LOC', 'Lugar de la firma', 'Sinaduraren tokia', 'STR', '', '', 30, '', 4, NULL, '', 'TEXTO', NULL, '', 30, '', 30, '', 0, ''),
  ('OTROS', 5, 'FIRMA_DIA', 'Día de la firma', 'Sinaduraren eguna', 'STR', '', '', 2, '', 5, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('OTROS', 6, 'FIRMA_MES', 'Mes de la firma', 'Sinaduraren hilabetea', 'STR', '', '', 10, '', 6, NULL, '', 'TEXTO', NULL, '', 10, '', 10, '', 0, ''),
  ('OTROS', 7, 'FIRMA_ANO', 'Año de la firma', 'Sinaduraren urtea', 'STR', '', '', 4, '', 7, NULL, '', 'TEXTO', NULL, '', 4, '', 4, '', 0, ''),
  ('OTROS', 8, 'SOPORTE', 'Soporte', 'Euskarria', 'STR', '', '', 1, '', 8, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 9, 'TIPO_REG_0', 'Tipo del registro 0', '0 erregistroaren mota', 'STR', '', '0', 1, '', 9, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 10, 'TIPO_REG_1', 'Tipo del registro 1', '1 erregistroaren mota', 'STR', '', '1', 1, '', 10, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 11, 'TIPO_REG_2', 'Tipo del registro 2', '2 erregistroaren mota', 'STR', '', '2', 1, '', 11, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 12, 'TIPO_REG_6', 'Tipo del registro 6', '6 erregistroaren mota', 'STR', '', '6', 1, '', 12, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 13, 'TIPO_REG_8', 'Tipo del registro 8', '8 erregistroaren mota', 'STR', '', '8', 1, '', 13, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 14, 'REF_6', 'Referencia de la presentación', 'Aurkezpenaren erreferentzia', 'STR', '', '', 13, '', 14, NULL, '', 'TEXTO', NULL, '', 13, '', 13, '', 0, ''),
  ('OTROS', 15, 'REF_1', 'Referencia de la declaración', 'Aitorpenaren erreferentzia', 'STR', '', '', 13, '', 15, NULL, '', 'TEXTO', NULL, '', 13, '', 13, '', 0, ''),
  ('OTROS', 16, 'COMPLEMENTARIA', 'Declaración complementaria', 'Aitorpen osagarria', 'STR', '', '', 1, '', 16, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 17, 'SUSTITUTIVA', 'Declaración sustitutiva', 'Ordezko aitorpena', 'STR', '', '', 1, '', 17, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 18, 'IMP_TOT_PER_SIGNO', 'Signo del total de percepciones', 'Ordainsarien guztizkoaren zeinua', 'STR', '', '', 1, '', 18, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('OTROS', 19, 'IMP_TOT_PER_IMPORTE', 'Total de percepciones', 'Ordainsarien guztizkoa', 'CUR', '', '0', 15, 'IMP', 19, NULL, '', 'IMPORTE', 2, '', 15, '', 15, '', 0, ''),
  ('OTROS', 20, 'IMP_TOT_RET_ING_CUENTA', 'Total de retenciones e ingresos a cuenta', 'Atxikipenen eta konturako sarreren guztizkoa', 'CUR', '', '0', 15, 'IMP', 20, NULL, '', 'IMPORTE', 2, '', 15, '', 15, 'S', 0, ''),
  ('OTROS', 21, 'TOT_PER', 'Número de perceptores de la declaración', 'Aitorpeneko hartzaile kopurua', 'LNG', '', '0', 9, '', 21, NULL, '', 'ENTERO', NULL, '', 9, '', 9, '', 0, ''),
  ('OTROS', 22, 'TOT_RETENEDORES', 'Número de retenedores de la presentación', 'Aurkezpeneko atxikitzaile kopurua', 'LNG', '', '0', 9, '', 22, NULL, '', 'ENTERO', NULL, '', 9, '', 9, '', 0, ''),
  ('OTROS', 23, 'TOT_PERCEPTORES', 'Número de perceptores de la presentación', 'Aurkezpeneko hartzaile kopurua', 'LNG', '', '0', 9, '', 23, NULL, '', 'ENTERO', NULL, '', 9, '', 9, '', 0, ''),
  ('OTROS', 24, 'PIE_PAG', 'Pie de página', 'Orri-oina', 'STR', '', '', 60, '', 24, NULL, '', 'TEXTO', NULL, '', 60, '', 60, '', 0, '');
