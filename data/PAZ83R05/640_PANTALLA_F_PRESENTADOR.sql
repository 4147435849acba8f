-- The submitter window F_PRESENTADOR: the formats of its boxes, the binding of each box "Txt" to
-- a property of "PRESENTADOR", and the captions of the window, of the box captions "Lbl" (same
-- index as their box), the contact frame, the contact options and the buttons. Lengths and
-- decimals come from the object definition.

-- What may be typed: a NIF letters and digits; names and address texts anything, in capitals;
-- the street-type abbreviation letters only; the number digits only, no sign; the postal code
-- and the telephone digits only.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
  ('PRE_NIF',     'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
  ('PRE_TEXTO',   'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  ('PRE_SIGLAS',  'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', 'N', '', ''),
  ('PRE_NUMERO',  'NUMERO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', ''),
  ('PRE_DIGITOS', 'TEXTO',  'N', 'N', 0, 0, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', '', '');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_PRESENTADOR', 'PRESENTADOR', 'NIF',          'Txt',  0, 'CUSTOM_TEXTBOX', 'PRE_NIF',     'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'NOMBRE',       'Txt',  1, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'SIGLAS',       'Txt',  2, 'CUSTOM_TEXTBOX', 'PRE_SIGLAS',  'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'VIA',          'Txt',  3, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'NUMERO',       'Txt',  4, 'CUSTOM_TEXTBOX', 'PRE_NUMERO',  'DER'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'ESCALERA',     'Txt',  5, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'PISO',         'Txt',  6, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'MANO',         'Txt',  7, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'MUNICIPIO',    'Txt',  8, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'PROVINCIA',    'Txt', 10, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'CP',           'Txt', 11, 'CUSTOM_TEXTBOX', 'PRE_DIGITOS', 'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'LETRA',        'Txt', 12, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'NOM_CONTACTO', 'Txt', 13, 'CUSTOM_TEXTBOX', 'PRE_TEXTO',   'IZQ'),
  ('F_PRESENTADOR', 'PRESENTADOR', 'TEL_CONTACTO', 'Txt', 14, 'CUSTOM_TEXTBOX', 'PRE_DIGITOS', 'IZQ');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_PRESENTADOR', 'F_PRESENTADOR', -1, 'Datos del presentador', 'Aurkezlearen datuak', 'FORM'),
  ('F_PRESENTADOR', 'Lbl',  0, 'NIF', 'IFZ', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  1, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  2, 'Siglas', 'Siglak', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  3, 'Vía pública', 'Bide publikoa', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  4, 'Número', 'Zenbakia', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  5, 'Escalera', 'Eskailera', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  6, 'Piso', 'Solairua', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  7, 'Mano', 'Eskua', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl',  8, 'Municipio', 'Udalerria', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl', 10, 'Provincia', 'Probintzia', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl', 11, 'Código postal', 'Posta-kodea', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl', 12, 'Letra', 'Letra', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl', 13, 'Apellidos y nombre', 'Abizenak eta izena', 'LABEL'),
  ('F_PRESENTADOR', 'Lbl', 14, 'Teléfono', 'Telefonoa', 'LABEL'),
  ('F_PRESENTADOR', 'Fra',  1, 'Persona de contacto', 'Harremanetarako pertsona', 'FRAME'),
  ('F_PRESENTADOR', 'Opt',  0, 'Es el presentador', 'Aurkezlea bera da', 'OPTION'),
  ('F_PRESENTADOR', 'Opt',  1, 'Es otra persona', 'Beste pertsona bat da', 'OPTION'),
  ('F_PRESENTADOR', 'Cmd',  0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_PRESENTADOR', 'Cmd',  1, '&Cancelar', '&Utzi', 'BOTON');
