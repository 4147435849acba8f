-- The recipient window "F_PERCEPTOR": the field formats of its boxes, the binding of each box
-- (control array txt) to a property of the "PERCEPTOR" record, and the captions of the window,
-- its labels (lbl n names the box txt n; txt 1 and txt 2 share lbl 1), the row and section
-- labels, the check boxes, the buttons and the menu of years in both languages. The check boxes
-- are not bound: the window turns them into COD_REP, MARCAGASTOS and CEUTAMELILLA itself.

-- Formats of this window (prefix PERC_). Lengths come from the properties.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
  -- A NIF: letters and digits, in capitals.
  ('PERC_NIF',       'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
  -- Names and the province: any character, in capitals.
  ('PERC_TEXTO',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Payment key: one letter, in capitals.
  ('PERC_CLAVE',     'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', '', ''),
  -- Subkey: two digits with a leading zero, as the lists write them; 0 (none) shows empty.
  ('PERC_SUBCLAVE',  'CODIGO',  'N', 'N', 0, 0, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- Disability degree: one digit.
  ('PERC_DIGITOS',   'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- Accrual year and descendants: whole numbers without sign; 0 shows empty (the accrual year 0
  -- is the tax year itself).
  ('PERC_NUMERO',    'NUMERO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- Amounts: two decimals, thousands separated, a sign allowed, the keypad's point as the comma.
  ('PERC_IMPORTE',   'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', '', '');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_PERCEPTOR', 'PERCEPTOR', 'NIF',            'txt',  0, 'CUSTOM_TEXTBOX', 'PERC_NIF',      'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'NOMBRE',         'txt',  1, 'CUSTOM_TEXTBOX', 'PERC_TEXTO',    'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'NOMBRE_REP',     'txt',  2, 'CUSTOM_TEXTBOX', 'PERC_TEXTO',    'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'DISCAPACIDAD',   'txt',  3, 'CUSTOM_TEXTBOX', 'PERC_DIGITOS',  'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'PROVINCIA',      'txt',  4, 'CUSTOM_TEXTBOX', 'PERC_TEXTO',    'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'CLAVE_PER',      'txt',  5, 'CUSTOM_TEXTBOX', 'PERC_CLAVE',    'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'SUBCLAVE',       'txt',  6, 'CUSTOM_TEXTBOX', 'PERC_SUBCLAVE', 'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'EJ_DEVENGO',     'txt',  7, 'CUSTOM_TEXTBOX', 'PERC_NUMERO',   'IZQ'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'IMP_PERC_INT',   'txt',  8, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'RETEN_PRACT',    'txt',  9, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'VAL_PERC_ESP',   'txt', 10, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'ING_CUEN_EFEC',  'txt', 11, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'ING_CUEN_REP',   'txt', 12, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'TOTAL_DESCEND',  'txt', 13, 'CUSTOM_TEXTBOX', 'PERC_NUMERO',   'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'CANT_NO_INTEG',  'txt', 14, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'GAS_SEG_SOC',    'txt', 15, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER'),
  ('F_PERCEPTOR', 'PERCEPTOR', 'PENS_COMP_CONY', 'txt', 16, 'CUSTOM_TEXTBOX', 'PERC_IMPORTE',  'DER');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_PERCEPTOR', 'F_PERCEPTOR',   -1, 'Datos del perceptor', 'Hartzailearen datuak', 'FORM'),
  ('F_PERCEPTOR', 'lblTitulo',      0, 'Datos del perceptor', 'Hartzailearen datuak', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            0, 'NIF', 'IFZ', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            1, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            3, 'Grado de discapacidad', 'Desgaitasun-maila', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            4, 'Provincia', 'Probintzia', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            5, 'Clave', 'Gakoa', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            6, 'Subclave', 'Azpigakoa', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            7, 'Ejercicio de devengo', 'Sortzapen-ekitaldia', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            8, 'Percepción íntegra', 'Ordainsari osoa', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',            9, 'Retención practicada', 'Egindako atxikipena', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           10, 'Valoración', 'Balorazioa', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           11, 'Ingresos a cuenta efectuados', 'Egindako konturako sarrerak', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           12, 'Ingresos a cuenta repercutidos', 'Jasanarazitako konturako sarrerak', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           13, 'Descendientes', 'Ondorengoak', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           14, 'Cantidad a no integrar', 'Integratu behar ez den zenbatekoa', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           15, 'Seguridad Social y asimilados', 'Gizarte Segurantza eta antzekoak', 'LABEL'),
  ('F_PERCEPTOR', 'lbl',           16, 'Pensión compensatoria al cónyuge', 'Ezkontideari konpentsazio-pentsioa', 'LABEL'),
  ('F_PERCEPTOR', 'lblFila',        0, 'Dinerarias', 'Dirutan', 'LABEL'),
  ('F_PERCEPTOR', 'lblFila',        1, 'En especie', 'Gauzatan', 'LABEL'),
  ('F_PERCEPTOR', 'lblSeccion',     0, 'Percepciones', 'Ordainsariak', 'LABEL'),
  ('F_PERCEPTOR', 'lblSeccion',     1, 'Datos adicionales', 'Datu gehigarriak', 'LABEL'),
  ('F_PERCEPTOR', 'chk',            0, 'Marque esta casilla si el perceptor es menor de edad (en la casilla NIF deberá consignar el NIF de su representante legal)',
                                       'Markatu lauki hau hartzailea adingabea bada (IFZaren laukian bere legezko ordezkariaren IFZa adierazi beharko da)', 'CHECK'),
  ('F_PERCEPTOR', 'chk',            1, 'Marque esta casilla en el caso de clave de percepción A/M e importe de gastos de Seguridad Social y asimilados igual a cero',
                                       'Markatu lauki hau ordainsari-gakoa A/M bada eta Gizarte Segurantzako eta antzekoen gastuen zenbatekoa zero bada', 'CHECK'),
  ('F_PERCEPTOR', 'chk',            2, 'Ceuta o Melilla', 'Ceuta edo Melilla', 'CHECK'),
  ('F_PERCEPTOR', 'cmd',            0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_PERCEPTOR', 'cmd',            1, '&Cancelar', '&Utzi', 'BOTON'),
  ('F_PERCEPTOR', 'cmd',            2, 'K4R', 'K4R', 'BOTON'),
  ('F_PERCEPTOR', 'cmdL',           0, '...', '...', 'BOTON'),
  ('F_PERCEPTOR', 'cmdL',           1, '...', '...', 'BOTON'),
  ('F_PERCEPTOR', 'cmdL',           2, '...', '...', 'BOTON'),
  ('F_PERCEPTOR', 'cmdL',           3, '...', '...', 'BOTON'),
  ('F_PERCEPTOR', 'mnuEjercicios', -1, '&Ejercicios', '&Ekitaldiak', 'MENU');
