-- The withholder window "F_RETENEDOR": the field formats of its boxes, the binding of each box
-- (control array Txt) to a property of the "RETENEDOR" record, and the captions of the window, its
-- labels (Lbl n names the box Txt n), frames, option buttons and buttons in both languages.
-- The option buttons are not bound: the window itself turns them into TIPO and TIPO_CONTACTO.

-- Formats of this window (prefix RET_). Lengths come from the properties.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
  -- A NIF: letters and digits, in capitals.
  ('RET_NIF',      'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
  -- Names, address texts, titles: any character, in capitals.
  ('RET_TEXTO',    'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Street-type abbreviation: letters only.
  ('RET_SIGLAS',   'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', '', ''),
  -- Street number: a whole number without sign; 0 shows as an empty box.
  ('RET_NUMERO',   'NUMERO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- Postal code and telephone: digits only.
  ('RET_DIGITOS',  'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', '');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_RETENEDOR', 'RETENEDOR', 'NIF',                'Txt',  0, 'CUSTOM_TEXTBOX', 'RET_NIF',     'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'NOMBRE',             'Txt',  1, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'SIGLAS',             'Txt',  2, 'CUSTOM_TEXTBOX', 'RET_SIGLAS',  'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'VIA',                'Txt',  3, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'NUMERO',             'Txt',  4, 'CUSTOM_TEXTBOX', 'RET_NUMERO',  'DER'),
  ('F_RETENEDOR', 'RETENEDOR', 'PISO',               'Txt',  5, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'MANO',               'Txt',  6, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'MUNICIPIO',          'Txt',  7, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'PROVINCIA',          'Txt',  9, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'CP',                 'Txt', 10, 'CUSTOM_TEXTBOX', 'RET_DIGITOS', 'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'NOM_CONTACTO',       'Txt', 11, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'TEL_CONTACTO',       'Txt', 12, 'CUSTOM_TEXTBOX', 'RET_DIGITOS', 'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'NIFREPRESENTK4R',    'Txt', 13, 'CUSTOM_TEXTBOX', 'RET_NIF',     'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'NOMBREREPRESENTK4R', 'Txt', 14, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'TITULOREPRESENTK4R', 'Txt', 15, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'LETRA',              'Txt', 16, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ'),
  ('F_RETENEDOR', 'RETENEDOR', 'ESCALERA',           'Txt', 17, 'CUSTOM_TEXTBOX', 'RET_TEXTO',   'IZQ');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_RETENEDOR', 'F_RETENEDOR',    -1, 'Datos del retenedor', 'Atxikitzailearen datuak', 'FORM'),
  ('F_RETENEDOR', 'lblTitulo',       0, 'Datos del retenedor', 'Atxikitzailearen datuak', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             0, 'NIF', 'IFZ', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             1, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             2, 'Siglas', 'Siglak', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             3, 'Vía pública', 'Bide publikoa', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             4, 'Número', 'Zenbakia', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            16, 'Letra', 'Letra', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            17, 'Escalera', 'Eskailera', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             5, 'Piso', 'Solairua', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             6, 'Mano', 'Eskua', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             9, 'Provincia', 'Probintzia', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',             7, 'Municipio', 'Udalerria', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            10, 'Código postal', 'Posta-kodea', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            11, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            12, 'Teléfono', 'Telefonoa', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            13, 'NIF', 'IFZ', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            14, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_RETENEDOR', 'Lbl',            15, 'Título de la representación', 'Ordezkaritzaren titulua', 'LABEL'),
  ('F_RETENEDOR', 'Fra',             0, 'Domicilio', 'Helbidea', 'FRAME'),
  ('F_RETENEDOR', 'Fra',             1, 'Tipo de declaración', 'Aitorpen mota', 'FRAME'),
  ('F_RETENEDOR', 'Fra',             2, 'Persona de contacto', 'Harremanetarako pertsona', 'FRAME'),
  ('F_RETENEDOR', 'Fra',             3, 'Datos para relacionarse (certificados K4R)', 'Harremanetarako datuak (K4R ziurtagiriak)', 'FRAME'),
  ('F_RETENEDOR', 'optDeclaracion',  0, 'Normal', 'Arrunta', 'OPTION'),
  ('F_RETENEDOR', 'optDeclaracion',  1, 'Complementaria', 'Osagarria', 'OPTION'),
  ('F_RETENEDOR', 'optDeclaracion',  2, 'Sustitutiva', 'Ordezkoa', 'OPTION'),
  ('F_RETENEDOR', 'optPersona',      0, 'Es la misma que tiene el presentador', 'Aurkezlearen berbera da', 'OPTION'),
  ('F_RETENEDOR', 'optPersona',      1, 'Es el declarante', 'Atxikitzailea bera da', 'OPTION'),
  ('F_RETENEDOR', 'optPersona',      2, 'Es otra persona', 'Beste pertsona bat da', 'OPTION'),
  ('F_RETENEDOR', 'cmdL',            0, '...', '...', 'BOTON'),
  ('F_RETENEDOR', 'cmdL',            1, '...', '...', 'BOTON'),
  ('F_RETENEDOR', 'Cmd',             0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_RETENEDOR', 'Cmd',             1, '&Cancelar', '&Utzi', 'BOTON');
