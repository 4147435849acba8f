-- Errors of the submitter, withholder, identity, postal-code and total checks of the validation
-- library, and the fields they are filed under. Every (object, field) an error names must be a
-- field of OBJETOS for the error list to take it.

-- Texts that say what the rule asks for.
INSERT OR REPLACE INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES
  (5, 'Debe consignar los apellidos y nombre o la razón social.', 'Abizenak eta izena edo sozietatearen izena adierazi behar dira.', 'GRAVE', 5),
  (7, 'La persona de contacto sólo puede ser el propio presentador cuando éste es una persona física.', 'Harremanetarako pertsona aurkezlea bera izan daiteke, pertsona fisikoa denean bakarrik.', 'GRAVE', 7),
  (8, 'La persona de contacto sólo puede ser el propio declarante cuando éste es una persona física.', 'Harremanetarako pertsona aitortzailea bera izan daiteke, pertsona fisikoa denean bakarrik.', 'GRAVE', 8),
  (66, 'El importe del mes supera el máximo admitido (999.999.999,99).', 'Hilabeteko zenbatekoak onartutako gehienekoa (999.999.999,99) gainditzen du.', 'GRAVE', 66),
  (67, 'El importe total supera el máximo admitido (999.999.999,99).', 'Guztizko zenbatekoak onartutako gehienekoa (999.999.999,99) gainditzen du.', 'GRAVE', 67),
  (68, 'El total calculado supera el máximo que admite su casilla.', 'Kalkulatutako guztizkoak bere laukiak onartzen duen gehienekoa gainditzen du.', 'GRAVE', 68),
  (88, 'El código postal debe estar formado sólo por cifras.', 'Posta-kodeak zifrak bakarrik izan behar ditu.', 'GRAVE', 88);

-- Annual summary declaration: the twelve month amounts, their total and the summary type (the
-- counters are those of record 8 of the data file). A definition already given by an earlier
-- script is kept.
INSERT OR IGNORE INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                               PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
                               ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('DEC_Z83', 1, 'ENERO', 'Importe de enero', 'Urtarrileko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 301, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 2, 'FEBRERO', 'Importe de febrero', 'Otsaileko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 302, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 3, 'MARZO', 'Importe de marzo', 'Martxoko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 303, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 4, 'ABRIL', 'Importe de abril', 'Apirileko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 304, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 5, 'MAYO', 'Importe de mayo', 'Maiatzeko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 305, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 6, 'JUNIO', 'Importe de junio', 'Ekaineko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 306, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 7, 'JULIO', 'Importe de julio', 'Uztaileko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 307, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 8, 'AGOSTO', 'Importe de agosto', 'Abuztuko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 308, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 9, 'SEPTIEMBRE', 'Importe de septiembre', 'Iraileko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 309, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 10, 'OCTUBRE', 'Importe de octubre', 'Urriko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 310, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 11, 'NOVIEMBRE', 'Importe de noviembre', 'Azaroko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 311, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 12, 'DICIEMBRE', 'Importe de diciembre', 'Abenduko zenbatekoa', 'CUR', '', '0', 14, 'IMP', 312, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('DEC_Z83', 13, 'TOTAL', 'Total de los doce meses', 'Hamabi hilabeteen guztizkoa', 'CUR', '', '0', 15, 'IMP', 313, NULL, '', 'IMPORTE', 2, '', 15, '', 15, 'S', 0, ''),
  ('DEC_Z83', 14, 'TIPO_RESUMEN', 'Resumen con importes: S sí, N no', 'Zenbatekodun laburpena: S bai, N ez', 'STR', '', '', 1, '', 314, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, '');

-- Run totals of a withholder (record 8 of the data file). Their length gives the most each may
-- hold: 15 characters, thirteen whole digits and two decimals.
INSERT OR IGNORE INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                               PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
                               ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('OTROS', 1, 'IMP_TOT_PER_IMPORTE', 'Total de percepciones', 'Ordainsarien guztizkoa', 'CUR', '', '0', 15, 'IMP', 19, NULL, '', 'IMPORTE', 2, '', 15, '', 15, '', 0, ''),
  ('OTROS', 2, 'IMP_TOT_RET_ING_CUENTA', 'Total de retenciones e ingresos a cuenta', 'Atxikipenen eta konturako sarreren guztizkoa', 'CUR', '', '0', 15, 'IMP', 20, NULL, '', 'IMPORTE', 2, '', 15, '', 15, 'S', 0, '');
