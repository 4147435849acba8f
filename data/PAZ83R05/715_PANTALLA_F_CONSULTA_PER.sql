-- The recipients query screen "F_CONSULTA_PER": the value record "CONSULTA_PER" of its criteria
-- (one property a criteria box, Txt 0 to 24), the field formats of the boxes, the binding of each
-- box to its property, and the captions of the screen and of the sort-order dialog
-- "F_ORDENAR_CONSULTA" in both languages.
--
-- Every criterion is kept as the text the box shows but the amounts, which are amounts so that a
-- box left shows two decimals (1000 becomes 1.000,00) and reads back as the same amount. Codes and
-- the accrual year stay texts: a "0" typed is a criterion, not an empty box.

INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR,
                     PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG,
                     CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
  ('CONSULTA_PER',  1, 'NIF_RET',          'NIF del retenedor', 'Atxikitzailearen IFZa', 'STR', '', '', 9, '', 0, NULL, '', 'TEXTO', NULL, '', 9, '', 9, '', 0, ''),
  ('CONSULTA_PER',  2, 'PRO_COD',          'Código de provincia', 'Probintziaren kodea', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('CONSULTA_PER',  3, 'NOMBRE',           'Apellidos y nombre o razón social (o una parte)', 'Abizenak eta izena edo sozietatearen izena (edo zati bat)', 'STR', '', '', 40, '', 0, NULL, '', 'TEXTO', NULL, '', 40, '', 40, '', 0, ''),
  ('CONSULTA_PER',  4, 'REPRESENTANTE',    'Con representante', 'Ordezkariarekin', 'STR', '', '', 3, '', 0, NULL, '', 'TEXTO', NULL, '', 3, '', 3, '', 0, ''),
  ('CONSULTA_PER',  5, 'CLAVE_PER',        'Clave de percepción', 'Ordainsari-gakoa', 'STR', '', '', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('CONSULTA_PER',  6, 'SUBCLAVE',         'Subclave', 'Azpigakoa', 'STR', '', '', 2, '', 0, NULL, '', 'TEXTO', NULL, '', 2, '', 2, '', 0, ''),
  ('CONSULTA_PER',  7, 'CEUTA_MELILLA',    'Rentas obtenidas en Ceuta o Melilla', 'Ceutan edo Melillan lortutako errentak', 'STR', '', '', 3, '', 0, NULL, '', 'TEXTO', NULL, '', 3, '', 3, '', 0, ''),
  ('CONSULTA_PER',  8, 'EJ_DEVENGO',       'Ejercicio de devengo', 'Sortzapen-ekitaldia', 'STR', '', '', 4, '', 0, NULL, '', 'TEXTO', NULL, '', 4, '', 4, '', 0, ''),
  ('CONSULTA_PER',  9, 'IMP_PERC_INT_D',   'Percepción dineraria desde', 'Diruzko ordainsaria, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 10, 'IMP_PERC_INT_H',   'Percepción dineraria hasta', 'Diruzko ordainsaria, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 11, 'RETEN_PRACT_D',    'Retención practicada desde', 'Egindako atxikipena, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 12, 'RETEN_PRACT_H',    'Retención practicada hasta', 'Egindako atxikipena, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 13, 'DISCAPACIDAD',     'Discapacidad', 'Desgaitasuna', 'STR', '', '', 1, '', 0, NULL, '', 'TEXTO', NULL, '', 1, '', 1, '', 0, ''),
  ('CONSULTA_PER', 14, 'VAL_PERC_ESP_D',   'Valoración desde', 'Balorazioa, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 15, 'VAL_PERC_ESP_H',   'Valoración hasta', 'Balorazioa, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 16, 'ING_CUEN_EFEC_D',  'Ingreso a cuenta efectuado desde', 'Egindako konturako sarrera, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 17, 'ING_CUEN_EFEC_H',  'Ingreso a cuenta efectuado hasta', 'Egindako konturako sarrera, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 18, 'ING_CUEN_REP_D',   'Ingreso a cuenta repercutido desde', 'Jasanarazitako konturako sarrera, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 19, 'ING_CUEN_REP_H',   'Ingreso a cuenta repercutido hasta', 'Jasanarazitako konturako sarrera, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 20, 'CANT_NO_INTEG_D',  'Cantidad a no integrar desde', 'Integratu behar ez den zenbatekoa, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 21, 'CANT_NO_INTEG_H',  'Cantidad a no integrar hasta', 'Integratu behar ez den zenbatekoa, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 22, 'PENS_COMP_CONY_D', 'Pensión compensatoria desde', 'Konpentsazio-pentsioa, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 23, 'PENS_COMP_CONY_H', 'Pensión compensatoria hasta', 'Konpentsazio-pentsioa, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 24, 'GAS_SEG_SOC_D',    'Seguridad Social y asimilados desde', 'Gizarte Segurantza eta antzekoak, gutxienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, ''),
  ('CONSULTA_PER', 25, 'GAS_SEG_SOC_H',    'Seguridad Social y asimilados hasta', 'Gizarte Segurantza eta antzekoak, gehienez', 'CUR', '', '0', 14, 'IMP', 0, NULL, '', 'IMPORTE', 2, '', 14, '', 14, 'S', 0, '');

-- Formats of the screen (prefix CONS_). Lengths come from the properties.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
  -- The withholder's NIF and the name: any character, in capitals, as they are stored.
  ('CONS_TEXTO',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Province: its code is typed, but any text may be, which then opens the list.
  ('CONS_PROVINCIA', 'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Payment key: one letter, in capitals.
  ('CONS_CLAVE',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', '', ''),
  -- Subkey: two digits with a leading zero, as the lists write them.
  ('CONS_SUBCLAVE',  'CODIGO',  'N', 'N', 0, 0, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- Disability degree and accrual year: digits.
  ('CONS_DIGITOS',   'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- The words of the yes/no groups, written by the screen.
  ('CONS_SINO',      'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Amounts: two decimals, thousands separated, a sign allowed, the keypad's point as the comma.
  ('CONS_IMPORTE',   'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', '', '');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'NIF_RET',          'Txt',  0, 'CUSTOM_TEXTBOX', 'CONS_TEXTO',     'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'PRO_COD',          'Txt',  1, 'CUSTOM_TEXTBOX', 'CONS_PROVINCIA', 'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'NOMBRE',           'Txt',  2, 'CUSTOM_TEXTBOX', 'CONS_TEXTO',     'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'REPRESENTANTE',    'Txt',  3, 'CUSTOM_TEXTBOX', 'CONS_SINO',      'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'CLAVE_PER',        'Txt',  4, 'CUSTOM_TEXTBOX', 'CONS_CLAVE',     'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'SUBCLAVE',         'Txt',  5, 'CUSTOM_TEXTBOX', 'CONS_SUBCLAVE',  'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'CEUTA_MELILLA',    'Txt',  6, 'CUSTOM_TEXTBOX', 'CONS_SINO',      'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'EJ_DEVENGO',       'Txt',  7, 'CUSTOM_TEXTBOX', 'CONS_DIGITOS',   'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'IMP_PERC_INT_D',   'Txt',  8, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'IMP_PERC_INT_H',   'Txt',  9, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'RETEN_PRACT_D',    'Txt', 10, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'RETEN_PRACT_H',    'Txt', 11, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'DISCAPACIDAD',     'Txt', 12, 'CUSTOM_TEXTBOX', 'CONS_DIGITOS',   'IZQ'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'VAL_PERC_ESP_D',   'Txt', 13, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'VAL_PERC_ESP_H',   'Txt', 14, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'ING_CUEN_EFEC_D',  'Txt', 15, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'ING_CUEN_EFEC_H',  'Txt', 16, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'ING_CUEN_REP_D',   'Txt', 17, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'ING_CUEN_REP_H',   'Txt', 18, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'CANT_NO_INTEG_D',  'Txt', 19, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'CANT_NO_INTEG_H',  'Txt', 20, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'PENS_COMP_CONY_D', 'Txt', 21, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'PENS_COMP_CONY_H', 'Txt', 22, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'GAS_SEG_SOC_D',    'Txt', 23, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER'),
  ('F_CONSULTA_PER', 'CONSULTA_PER', 'GAS_SEG_SOC_H',    'Txt', 24, 'CUSTOM_TEXTBOX', 'CONS_IMPORTE',   'DER');

-- Captions. lbl n heads the box of the same index up to 7 (lbl 0 the withholder combo), lbl 8 to
-- 10 the columns of the yes/no/all groups, lbl 11 and 12 the columns of the amount ranges, lbl 13
-- to 20 the eight amounts, lbl 21 the criteria, lbl 22 the disability box.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_CONSULTA_PER', 'F_CONSULTA_PER', -1, 'Consulta-Listado de Declarados', 'Aitortuen kontsulta eta zerrenda', 'FORM'),
  ('F_CONSULTA_PER', 'lbl',             0, 'Retenedor', 'Atxikitzailea', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             1, 'Provincia', 'Probintzia', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             2, 'Apellidos y Nombre o Razón Social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             3, 'Representante', 'Ordezkaria', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             4, 'Clave', 'Gakoa', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             5, 'Subclave', 'Azpigakoa', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             6, 'Ceuta o Melilla', 'Ceuta edo Melilla', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             7, 'Ejercicio Devengo', 'Sortzapen-ekitaldia', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             8, 'Si', 'Bai', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',             9, 'No', 'Ez', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            10, 'Todos', 'Denak', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            11, 'Desde', 'Gutxienez', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            12, 'Hasta', 'Gehienez', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            13, 'Percepción dineraria', 'Diruzko ordainsaria', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            14, 'Retención practicada', 'Egindako atxikipena', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            15, 'Valoración', 'Balorazioa', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            16, 'Ingreso a cta. efectuado', 'Egindako konturako sarrera', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            17, 'Ingr a cta. repercutido', 'Jasanarazitako konturako sarrera', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            18, 'Cantidad a no integrar', 'Integratu behar ez den zenbatekoa', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            19, 'Pensión compensatoria', 'Konpentsazio-pentsioa', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            20, 'Seguridad social y asimilados', 'Gizarte Segurantza eta antzekoak', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            21, 'Datos de la consulta', 'Kontsultaren datuak', 'LABEL'),
  ('F_CONSULTA_PER', 'lbl',            22, 'Discapacidad', 'Desgaitasuna', 'LABEL'),
  ('F_CONSULTA_PER', 'cmd',             0, '&Buscar Ahora', '&Bilatu orain', 'BOTON'),
  ('F_CONSULTA_PER', 'cmd',             1, '&Imprimir', '&Inprimatu', 'BOTON'),
  ('F_CONSULTA_PER', 'cmd',             2, '&Salir', 'I&rten', 'BOTON'),
  ('F_CONSULTA_PER', 'cmd',             3, '&Vaciar Campos', '&Eremuak hustu', 'BOTON'),

  ('F_ORDENAR_CONSULTA', 'F_ORDENAR_CONSULTA', -1, 'Ordenar por ...', 'Ordenatu honen arabera...', 'FORM'),
  ('F_ORDENAR_CONSULTA', 'lbl',                 0, 'Campos disponibles', 'Eremu erabilgarriak', 'LABEL'),
  ('F_ORDENAR_CONSULTA', 'lbl',                 1, 'Campos por los que se ordenará la lista', 'Zerrenda ordenatzeko eremuak', 'LABEL'),
  ('F_ORDENAR_CONSULTA', 'cmd',                 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_ORDENAR_CONSULTA', 'cmd',                 1, '&Cancelar', '&Utzi', 'BOTON');
