-- Errors of the declaration, recipient, payment key, amounts and certificate checks of the
-- validation library: the base list (160) holds their texts; these two say more precisely what
-- the rule asks for. Then the recipient's and the certificate's properties they are filed under.

INSERT OR REPLACE INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES
  (35, 'El ejercicio de devengo debe quedar en blanco o estar comprendido entre 1995 y 2005.', 'Sortzapen-ekitaldiak hutsik egon behar du edo 1995 eta 2005 artekoa izan behar du.', 'GRAVE', 35),
  (99, 'Importe fuera del rango admitido (no puede superar 10.000.000.000,00).', 'Zenbatekoa onartutako tartetik kanpo dago (ezin du 10.000.000.000,00 gainditu).', 'GRAVE', 99);

-- Recipient: one payment line of a withholder. The classification and the amounts carry the
-- counters of record 2 of the data file (409-426); NIF and name those of the certificates (401,
-- 404); the identity of record 2 comes from REG_PERCEPTOR. The payment and the valuation may be
-- negative for arrears, and the rules of the line decide on the sign of the others. A definition
-- already given by an earlier script is kept.
INSERT OR IGNORE INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                               PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
                               ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('PERCEPTOR', 1, 'COD_PER', 'Código del perceptor', 'Hartzailearen kodea', 'LNG', '', '0', 9, '', 0, NULL, '', 'ENTERO', NULL, '', 9, '', 9, '', 0, ''),
  ('PERCEPTOR', 2, 'NIF', 'NIF del perceptor', 'Hartzailearen IFZa', 'STR', 'S', '', 9, '', 401, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('PERCEPTOR', 3, 'COD_REP', 'Código de representante', 'Ordezkariaren kodea', 'STR', '', '', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 4, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', '', '', 40, '', 404, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PERCEPTOR', 5, 'NOMBRE_REP', 'Apellidos y nombre del representante', 'Ordezkariaren abizenak eta izena', 'STR', '', '', 40, '', 0, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('PERCEPTOR', 6, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', '', '', 20, '', 0, NULL, '', 'TEXTO', NULL, '', 20, '', 20, '', 0, ''),
  ('PERCEPTOR', 7, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERCEPTOR', 8, 'CP', 'Código postal', 'Posta-kodea', 'STR', '', '', 5, '', 0, NULL, '', 'TEXTO', NULL, '', 5, '', 5, '', 0, ''),
  ('PERCEPTOR', 9, 'CLAVE_PER', 'Clave de percepción', 'Ordainsari-gakoa', 'STR', 'S', '', 1, '', 409, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 10, 'SUBCLAVE', 'Subclave', 'Azpigakoa', 'LNG', '', '0', 2, '', 410, NULL, '', 'ENTERO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERCEPTOR', 11, 'DISCAPACIDAD', 'Discapacidad', 'Ezintasuna', 'STR', '', '', 1, '', 411, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 12, 'CEUTAMELILLA', 'Rentas obtenidas en Ceuta o Melilla', 'Ceutan edo Melillan lortutako errentak', 'LNG', '', '0', 1, '', 412, NULL, '', 'ENTERO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 13, 'EJ_DEVENGO', 'Ejercicio de devengo', 'Sortzapen-ekitaldia', 'LNG', '', '0', 4, '', 413, NULL, '', 'ENTERO', NULL, '', 4, '', 4, '', 0, ''),
  ('PERCEPTOR', 14, 'IMP_PERC_INT', 'Percepción dineraria', 'Diruzko ordainsaria', 'CUR', '', '0', 13, '', 414, NULL, '', 'IMPORTE', 2, '', 13, '', 13, 'S', 0, ''),
  ('PERCEPTOR', 15, 'SIGNO_PERC_INT', 'Signo de la percepción dineraria', 'Diruzko ordainsariaren zeinua', 'STR', '', '', 1, '', 415, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 16, 'VAL_PERC_ESP', 'Valoración de la percepción en especie', 'Gauzazko ordainsariaren balorazioa', 'CUR', '', '0', 13, '', 416, NULL, '', 'IMPORTE', 2, '', 13, '', 13, 'S', 0, ''),
  ('PERCEPTOR', 17, 'SIGNO_PERC_ESP', 'Signo de la percepción en especie', 'Gauzazko ordainsariaren zeinua', 'STR', '', '', 1, '', 417, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 18, 'ING_CUEN_EFEC', 'Ingresos a cuenta efectuados', 'Egindako konturako sarrerak', 'CUR', '', '0', 14, '', 418, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 19, 'ING_CUEN_REP', 'Ingresos a cuenta repercutidos', 'Jasanarazitako konturako sarrerak', 'CUR', '', '0', 14, '', 419, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 20, 'TOTAL_DESCEND', 'Descendientes', 'Ondorengoak', 'LNG', '', '0', 2, '', 420, NULL, '', 'ENTERO', NULL, '', 2, '', 2, '', 0, ''),
  ('PERCEPTOR', 21, 'CANT_NO_INTEG', 'Cantidad a no integrar', 'Integratu behar ez den zenbatekoa', 'CUR', '', '0', 14, '', 421, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 22, 'RETEN_PRACT', 'Retención practicada', 'Egindako atxikipena', 'CUR', '', '0', 14, '', 423, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 23, 'MARCAGASTOS', 'Sin gastos de Seguridad Social', 'Gizarte Segurantzako gasturik gabe', 'STR', '', '', 1, '', 424, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('PERCEPTOR', 24, 'GAS_SEG_SOC', 'Seguridad Social y asimilados', 'Gizarte Segurantza eta antzekoak', 'CUR', '', '0', 14, '', 425, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('PERCEPTOR', 25, 'PENS_COMP_CONY', 'Pensión compensatoria al cónyuge', 'Ezkontideari konpentsazio-pentsioa', 'CUR', '', '0', 14, '', 426, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, '');

-- Certificate of withholdings: the amounts of its sections, none negative. The form's boxes are
-- bound by the certificate's own definitions.
INSERT OR IGNORE INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                               PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL,
                               ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('DEC_K4R', 1, 'MK4R_RI_1', 'Retribución dineraria 1: importe íntegro', 'Diruzko ordainsaria 1: osoko zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 2, 'MK4R_CNI_1', 'Retribución dineraria 1: cantidad no integrable', 'Diruzko ordainsaria 1: integratu behar ez den zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 3, 'MK4R_RAI_1', 'Retribución dineraria 1: importe a integrar', 'Diruzko ordainsaria 1: integratu beharreko zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 4, 'MK4R_RET_1', 'Retribución dineraria 1: retención', 'Diruzko ordainsaria 1: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 5, 'MK4R_RI_2', 'Retribución dineraria 2: importe íntegro', 'Diruzko ordainsaria 2: osoko zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 6, 'MK4R_CNI_2', 'Retribución dineraria 2: cantidad no integrable', 'Diruzko ordainsaria 2: integratu behar ez den zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 7, 'MK4R_RAI_2', 'Retribución dineraria 2: importe a integrar', 'Diruzko ordainsaria 2: integratu beharreko zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 8, 'MK4R_RET_2', 'Retribución dineraria 2: retención', 'Diruzko ordainsaria 2: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 9, 'MK4R_RI_3', 'Retribución dineraria 3: importe íntegro', 'Diruzko ordainsaria 3: osoko zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 10, 'MK4R_CNI_3', 'Retribución dineraria 3: cantidad no integrable', 'Diruzko ordainsaria 3: integratu behar ez den zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 11, 'MK4R_RAI_3', 'Retribución dineraria 3: importe a integrar', 'Diruzko ordainsaria 3: integratu beharreko zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 12, 'MK4R_RET_3', 'Retribución dineraria 3: retención', 'Diruzko ordainsaria 3: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 13, 'MK4R_IACR_1', 'Retribución en especie 1: ingreso a cuenta repercutido', 'Gauzazko ordainsaria 1: jasanarazitako konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 14, 'MK4R_IACNR_1', 'Retribución en especie 1: ingreso a cuenta no repercutido', 'Gauzazko ordainsaria 1: jasanarazi gabeko konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 15, 'MK4R_VAL_1', 'Retribución en especie 1: valoración', 'Gauzazko ordainsaria 1: balorazioa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 16, 'MK4R_IACR_2', 'Retribución en especie 2: ingreso a cuenta repercutido', 'Gauzazko ordainsaria 2: jasanarazitako konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 17, 'MK4R_IACNR_2', 'Retribución en especie 2: ingreso a cuenta no repercutido', 'Gauzazko ordainsaria 2: jasanarazi gabeko konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 18, 'MK4R_VAL_2', 'Retribución en especie 2: valoración', 'Gauzazko ordainsaria 2: balorazioa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 19, 'MK4R_IACR_3', 'Retribución en especie 3: ingreso a cuenta repercutido', 'Gauzazko ordainsaria 3: jasanarazitako konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 20, 'MK4R_IACNR_3', 'Retribución en especie 3: ingreso a cuenta no repercutido', 'Gauzazko ordainsaria 3: jasanarazi gabeko konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 21, 'MK4R_VAL_3', 'Retribución en especie 3: valoración', 'Gauzazko ordainsaria 3: balorazioa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 22, 'MK4R_IACR_4', 'Retribución en especie 4: ingreso a cuenta repercutido', 'Gauzazko ordainsaria 4: jasanarazitako konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 23, 'MK4R_IACNR_4', 'Retribución en especie 4: ingreso a cuenta no repercutido', 'Gauzazko ordainsaria 4: jasanarazi gabeko konturako sarrera', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 24, 'MK4R_VAL_4', 'Retribución en especie 4: valoración', 'Gauzazko ordainsaria 4: balorazioa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 25, 'MK4R_AAD_1', 'Atrasos 1: ejercicio de devengo', 'Atzerapenak 1: sortzapen-ekitaldia', 'LNG', '', '0', 4, '', 0, NULL, '', 'ENTERO', NULL, '', 4, '', 4, '', 0, ''),
  ('DEC_K4R', 26, 'MK4R_AIMP_1', 'Atrasos 1: importe', 'Atzerapenak 1: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 27, 'MK4R_ARET_1', 'Atrasos 1: retención', 'Atzerapenak 1: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 28, 'MK4R_AAD_2', 'Atrasos 2: ejercicio de devengo', 'Atzerapenak 2: sortzapen-ekitaldia', 'LNG', '', '0', 4, '', 0, NULL, '', 'ENTERO', NULL, '', 4, '', 4, '', 0, ''),
  ('DEC_K4R', 29, 'MK4R_AIMP_2', 'Atrasos 2: importe', 'Atzerapenak 2: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 30, 'MK4R_ARET_2', 'Atrasos 2: retención', 'Atzerapenak 2: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 31, 'MK4R_PROF_IMP', 'Actividades profesionales: importe', 'Lanbide-jarduerak: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 32, 'MK4R_PROF_RET', 'Actividades profesionales: retención', 'Lanbide-jarduerak: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 33, 'MK4R_AGRIC_IMP', 'Actividades agrícolas: importe', 'Nekazaritza-jarduerak: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 34, 'MK4R_AGRIC_RET', 'Actividades agrícolas: retención', 'Nekazaritza-jarduerak: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 35, 'MK4R_OTRAS_IMP', 'Otras actividades: importe', 'Beste jarduera batzuk: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 36, 'MK4R_OTRAS_RET', 'Otras actividades: retención', 'Beste jarduera batzuk: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 37, 'MK4R_PR_DIN_IMP', 'Premios en metálico: importe', 'Diruzko sariak: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 38, 'MK4R_PR_DIN_RET', 'Premios en metálico: retención', 'Diruzko sariak: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 39, 'MK4R_PR_ESP_IMP', 'Premios en especie: importe', 'Gauzazko sariak: zenbatekoa', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, ''),
  ('DEC_K4R', 40, 'MK4R_PR_ESP_RET', 'Premios en especie: retención', 'Gauzazko sariak: atxikipena', 'CUR', '', '0', 13, '', 0, NULL, '', 'IMPORTE+', 2, '', 13, '', 13, '', 0, '');
