-- The annual-summary window "F_DECLARACIONZ83": the field formats of its boxes, the binding of
-- each box (control array txt) to a property of the "RETENEDOR" or "DEC_Z83" record, and the
-- captions of the window, its labels (lbl n names the box txt n), the column heads, the
-- question, the check boxes and the buttons in both languages. The check boxes are not bound:
-- the window turns them into TIPO_RESUMEN itself. Also the caption of the import progress
-- window "F_CONVER".

-- Formats of this window (prefix DEC_). Lengths come from the properties.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
  -- The withholder's NIF and name, shown only.
  ('DEC_NIF',      'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'S', 'N', '', ''),
  ('DEC_TEXTO',    'TEXTO',   'N', 'N', 0, 0, 'N', 'N', 'S', 'N', 'N', 'S', 'N', 'N', 'N', '', ''),
  -- The tax year: a whole number.
  ('DEC_EJERCICIO', 'NUMERO', 'N', 'N', 0, 0, 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'S', 'N', '', ''),
  -- Amounts: two decimals, thousands separated, a sign allowed (a month may be negative), zero
  -- shown, the keypad's point as the comma. A month takes as many characters as its largest
  -- amount written in full ("-999.999.999,99"); its digits are the property's.
  ('DEC_MES',      'IMPORTE', 'S', 'S', 15, 2, 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'S', 'N', '', ''),
  ('DEC_IMPORTE',  'IMPORTE', 'S', 'S', 0, 2, 'N', 'N', 'N', 'S', 'S', 'N', 'N', 'S', 'N', '', '');

INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
  ('F_DECLARACIONZ83', 'RETENEDOR', 'NIF',        'txt',  0, 'CUSTOM_TEXTBOX', 'DEC_NIF',       'IZQ'),
  ('F_DECLARACIONZ83', 'RETENEDOR', 'NOMBRE',     'txt', 15, 'CUSTOM_TEXTBOX', 'DEC_TEXTO',     'IZQ'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'EJERCICIO',  'txt',  1, 'CUSTOM_TEXTBOX', 'DEC_EJERCICIO', 'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'ENERO',      'txt',  2, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'FEBRERO',    'txt',  3, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'MARZO',      'txt',  4, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'ABRIL',      'txt',  5, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'MAYO',       'txt',  6, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'JUNIO',      'txt',  7, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'JULIO',      'txt',  8, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'AGOSTO',     'txt',  9, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'SEPTIEMBRE', 'txt', 10, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'OCTUBRE',    'txt', 11, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'NOVIEMBRE',  'txt', 12, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'DICIEMBRE',  'txt', 13, 'CUSTOM_TEXTBOX', 'DEC_MES',       'DER'),
  ('F_DECLARACIONZ83', 'DEC_Z83',   'TOTAL',      'txt', 14, 'CUSTOM_TEXTBOX', 'DEC_IMPORTE',   'DER');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_DECLARACIONZ83', 'F_DECLARACIONZ83', -1, 'Resumen de retenciones e ingresos a cuenta', 'Atxikipenen eta konturako sarreren laburpena', 'FORM'),
  ('F_DECLARACIONZ83', 'lblTitulo',   -1, 'RESUMEN DE RETENCIONES E INGRESOS A CUENTA INGRESADOS', 'SARTUTAKO ATXIKIPENEN ETA KONTURAKO SARREREN LABURPENA', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          0, 'NIF', 'IFZ', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',         15, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          1, 'Ejercicio', 'Ekitaldia', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          2, 'Enero', 'Urtarrila', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          3, 'Febrero', 'Otsaila', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          4, 'Marzo / 1.er trimestre', 'Martxoa / 1. hiruhilekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          5, 'Abril', 'Apirila', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          6, 'Mayo', 'Maiatza', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          7, 'Junio / 2.º trimestre', 'Ekaina / 2. hiruhilekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          8, 'Julio', 'Uztaila', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',          9, 'Agosto', 'Abuztua', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',         10, 'Septiembre / 3.er trimestre', 'Iraila / 3. hiruhilekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',         11, 'Octubre', 'Urria', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',         12, 'Noviembre', 'Azaroa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',         13, 'Diciembre / 4.º trimestre', 'Abendua / 4. hiruhilekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lbl',         14, 'Total (euros)', 'Guztira (euroak)', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblPeriodo',   0, 'Periodo', 'Aldia', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblPeriodo',   1, 'Periodo', 'Aldia', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblPeriodo',   2, 'Periodo', 'Aldia', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblImporte',   0, 'Importe', 'Zenbatekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblImporte',   1, 'Importe', 'Zenbatekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblImporte',   2, 'Importe', 'Zenbatekoa', 'LABEL'),
  ('F_DECLARACIONZ83', 'lblPregunta', -1, '¿Ha ingresado las retenciones con el modelo V26-V27?', 'Atxikipenak V26-V27 ereduarekin sartu dituzu?', 'LABEL'),
  ('F_DECLARACIONZ83', 'chk',          0, 'Sí', 'Bai', 'CHECK'),
  ('F_DECLARACIONZ83', 'chk',          1, 'No', 'Ez', 'CHECK'),
  ('F_DECLARACIONZ83', 'lblImportar', -1, 'Importar ingresos del modelo V26-V27/2004', 'V26-V27/2004 ereduko sarrerak inportatu', 'LABEL'),
  ('F_DECLARACIONZ83', 'cmd',          0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_DECLARACIONZ83', 'cmd',          1, '&Cancelar', '&Utzi', 'BOTON'),
  ('F_DECLARACIONZ83', 'cmd',          2, '&Importar', '&Inportatu', 'BOTON'),
  ('F_CONVER',         'F_CONVER',    -1, 'Importando declaraciones ...', 'Aitorpenak inportatzen ...', 'FORM');
