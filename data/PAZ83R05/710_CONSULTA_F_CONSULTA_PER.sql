-- Query definitions: which criteria box of a query screen filters which column of its data source
-- (CONSULTA_CAMPOS_SELECCION), and which columns its result list shows, how they are headed,
-- aligned, sized, totalled and printed (CONSULTA_CAMPOS_SALIDA). Then the definitions of the
-- recipients query "F_CONSULTA_PER" over the views CONSULTA_PER_CAS / CONSULTA_PER_EUS of the
-- working database.

-- A criterion: the box Txt(INDICE) compares NOMBRE_BD with OPERADOR; TIPO_DATO_BD says how the
-- box's text becomes the value. ESPECIAL not blank: the box is hidden outside development and
-- keeps its text when the criteria are cleared.
CREATE TABLE CONSULTA_CAMPOS_SELECCION (
  NOMBRE_PANTALLA TEXT    NOT NULL COLLATE NOCASE,
  INDICE          INTEGER NOT NULL CHECK (INDICE >= 0),
  NOMBRE_BD       TEXT    NOT NULL,
  DESCRIPCION     TEXT,
  TIPO_DATO_BD    TEXT    NOT NULL CHECK (TIPO_DATO_BD IN ('TXT', 'FEC', 'NUM', 'IMP', 'CUR4')),
  ESPECIAL        TEXT,
  OPERADOR        TEXT    NOT NULL CHECK (upper(OPERADOR) IN ('=', '<>', '<', '<=', '>', '>=', 'LIKE')),
  PRIMARY KEY (NOMBRE_PANTALLA, INDICE)
);

-- An output column, in ORDEN order: headings and their abbreviations (the printed heading and the
-- name of its total) in both languages; ALINEACION I left, D right, C centre; LONGITUD the widest
-- cell in characters (the column sort pads to it); ANCHURA_PAN the list's width in twips;
-- ANCHURA_IMP the printed width in characters (0 leaves it out of the listing, whose line holds 1
-- blank and every printed column with a blank after it, 170 characters at most); TOTALIZAR and
-- INVISIBLE marks when not blank.
CREATE TABLE CONSULTA_CAMPOS_SALIDA (
  NOMBRE_PANTALLA TEXT    NOT NULL COLLATE NOCASE,
  ORDEN           INTEGER NOT NULL,
  NOMBRE_BD       TEXT    NOT NULL,
  DES_CAS         TEXT    NOT NULL,
  DES_CAS_ABR     TEXT,
  DES_EUS         TEXT    NOT NULL,
  DES_EUS_ABR     TEXT,
  ALINEACION      TEXT    NOT NULL CHECK (ALINEACION IN ('I', 'D', 'C')),
  LONGITUD        INTEGER NOT NULL CHECK (LONGITUD > 0),
  TIPO_DATO       TEXT    NOT NULL CHECK (TIPO_DATO IN ('TXT', 'FEC', 'NUM', 'IMP', 'CUR4')),
  ANCHURA_PAN     INTEGER,
  ANCHURA_IMP     INTEGER NOT NULL DEFAULT 0 CHECK (ANCHURA_IMP >= 0),
  TOTALIZAR       TEXT,
  INVISIBLE       TEXT,
  PRIMARY KEY (NOMBRE_PANTALLA, ORDEN)
);

-- The recipients query: box 0 holds the chosen withholder's NIF (special, so that clearing the
-- criteria keeps the withholder); the name matches anywhere in it; each amount has a from box
-- (>=) and a to box (<=); the yes/no boxes hold the screen's words ("Si"/"No", "Bai"/"Ez").
INSERT INTO CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA, INDICE, NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, ESPECIAL,
                                       OPERADOR) VALUES
  ('F_CONSULTA_PER',  0, 'NIF_RET',        'NIF del retenedor',                        'TXT', 'S', '='),
  ('F_CONSULTA_PER',  1, 'PRO_COD',        'Provincia',                                'TXT', '',  '='),
  ('F_CONSULTA_PER',  2, 'NOMBRE',         'Apellidos y nombre o razón social',        'TXT', '',  'LIKE'),
  ('F_CONSULTA_PER',  3, 'REPRESENTANTE',  'Con representante',                        'TXT', '',  '='),
  ('F_CONSULTA_PER',  4, 'CLAVE_PER',      'Clave de percepción',                      'TXT', '',  '='),
  ('F_CONSULTA_PER',  5, 'SUBCLAVE',       'Subclave',                                 'NUM', '',  '='),
  ('F_CONSULTA_PER',  6, 'CEUTA_MELILLA',  'Rentas obtenidas en Ceuta o Melilla',      'TXT', '',  '='),
  ('F_CONSULTA_PER',  7, 'EJ_DEVENGO',     'Ejercicio de devengo',                     'NUM', '',  '='),
  ('F_CONSULTA_PER',  8, 'IMP_PERC_INT',   'Percepción dineraria desde',               'IMP', '',  '>='),
  ('F_CONSULTA_PER',  9, 'IMP_PERC_INT',   'Percepción dineraria hasta',               'IMP', '',  '<='),
  ('F_CONSULTA_PER', 10, 'RETEN_PRACT',    'Retención practicada desde',               'IMP', '',  '>='),
  ('F_CONSULTA_PER', 11, 'RETEN_PRACT',    'Retención practicada hasta',               'IMP', '',  '<='),
  ('F_CONSULTA_PER', 12, 'DISCAPACIDAD',   'Discapacidad',                             'TXT', '',  '='),
  ('F_CONSULTA_PER', 13, 'VAL_PERC_ESP',   'Valoración desde',                         'IMP', '',  '>='),
  ('F_CONSULTA_PER', 14, 'VAL_PERC_ESP',   'Valoración hasta',                         'IMP', '',  '<='),
  ('F_CONSULTA_PER', 15, 'ING_CUEN_EFEC',  'Ingreso a cuenta efectuado desde',         'IMP', '',  '>='),
  ('F_CONSULTA_PER', 16, 'ING_CUEN_EFEC',  'Ingreso a cuenta efectuado hasta',         'IMP', '',  '<='),
  ('F_CONSULTA_PER', 17, 'ING_CUEN_REP',   'Ingreso a cuenta repercutido desde',       'IMP', '',  '>='),
  ('F_CONSULTA_PER', 18, 'ING_CUEN_REP',   'Ingreso a cuenta repercutido hasta',       'IMP', '',  '<='),
  ('F_CONSULTA_PER', 19, 'CANT_NO_INTEG',  'Cantidad a no integrar desde',             'IMP', '',  '>='),
  ('F_CONSULTA_PER', 20, 'CANT_NO_INTEG',  'Cantidad a no integrar hasta',             'IMP', '',  '<='),
  ('F_CONSULTA_PER', 21, 'PENS_COMP_CONY', 'Pensión compensatoria desde',              'IMP', '',  '>='),
  ('F_CONSULTA_PER', 22, 'PENS_COMP_CONY', 'Pensión compensatoria hasta',              'IMP', '',  '<='),
  ('F_CONSULTA_PER', 23, 'GAS_SEG_SOC',    'Seguridad Social y asimilados desde',      'IMP', '',  '>='),
  ('F_CONSULTA_PER', 24, 'GAS_SEG_SOC',    'Seguridad Social y asimilados hasta',      'IMP', '',  '<=');

-- The result list: every column of the view but the withholder's NIF. The listing prints the
-- identification and the five amounts of the form's payment line (1 + 163 characters); amounts of
-- 13 digits take 18 characters ("-99.999.999.999,99"), those of 14 digits 19. The other columns
-- are shown and totalled but not printed.
INSERT INTO CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA, ORDEN, NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR,
                                    ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR,
                                    INVISIBLE) VALUES
  ('F_CONSULTA_PER',  1, 'NIF',            'NIF', 'NIF', 'IFZ', 'IFZ',
                                           'I',  9, 'TXT', 1200,  9, '',  ''),
  ('F_CONSULTA_PER',  2, 'NOMBRE',         'Apellidos y nombre o razón social', 'Nombre',
                                           'Abizenak eta izena edo sozietatearen izena', 'Izena',
                                           'I', 40, 'TXT', 3800, 40, '',  ''),
  ('F_CONSULTA_PER',  3, 'PRO_COD',        'Provincia', 'Pr', 'Probintzia', 'Pr',
                                           'C',  2, 'TXT',  900,  2, '',  ''),
  ('F_CONSULTA_PER',  4, 'CLAVE_PER',      'Clave', 'Cl', 'Gakoa', 'Gk',
                                           'C',  1, 'TXT',  700,  2, '',  ''),
  ('F_CONSULTA_PER',  5, 'SUBCLAVE_COD',   'Subclave', 'Sb', 'Azpigakoa', 'Az',
                                           'C',  2, 'TXT',  900,  2, '',  ''),
  ('F_CONSULTA_PER',  6, 'DISCAPACIDAD',   'Discapacidad', 'Disc.', 'Desgaitasuna', 'Desgait.',
                                           'C',  1, 'TXT', 1100,  0, '',  ''),
  ('F_CONSULTA_PER',  7, 'REPRESENTANTE',  'Representante', 'Repr.', 'Ordezkaria', 'Ordez.',
                                           'C',  3, 'TXT', 1200,  0, '',  ''),
  ('F_CONSULTA_PER',  8, 'CEUTA_MELILLA',  'Ceuta o Melilla', 'Ceuta', 'Ceuta edo Melilla', 'Ceuta',
                                           'C',  3, 'TXT', 1300,  0, '',  ''),
  ('F_CONSULTA_PER',  9, 'EJ_DEVENGO',     'Ejercicio de devengo', 'Ejer', 'Sortzapen-ekitaldia', 'Ekit',
                                           'D',  4, 'NUM', 1400,  4, '',  ''),
  ('F_CONSULTA_PER', 10, 'IMP_PERC_INT',   'Percepción dineraria', 'Perc. dineraria',
                                           'Diruzko ordainsaria', 'Diruzko ordain.',
                                           'D', 18, 'IMP', 1800, 18, 'S', ''),
  ('F_CONSULTA_PER', 11, 'RETEN_PRACT',    'Retención practicada', 'Retención',
                                           'Egindako atxikipena', 'Atxikipena',
                                           'D', 19, 'IMP', 1800, 19, 'S', ''),
  ('F_CONSULTA_PER', 12, 'VAL_PERC_ESP',   'Valoración de la percepción en especie', 'Valoración',
                                           'Gauzazko ordainsariaren balorazioa', 'Balorazioa',
                                           'D', 18, 'IMP', 1800, 18, 'S', ''),
  ('F_CONSULTA_PER', 13, 'ING_CUEN_EFEC',  'Ingresos a cuenta efectuados', 'Ingr. cta. efect.',
                                           'Egindako konturako sarrerak', 'Kontu. sarr. egin.',
                                           'D', 19, 'IMP', 1800, 19, 'S', ''),
  ('F_CONSULTA_PER', 14, 'ING_CUEN_REP',   'Ingresos a cuenta repercutidos', 'Ingr. cta. reperc.',
                                           'Jasanarazitako konturako sarrerak', 'Kontu. sarr. jas.',
                                           'D', 19, 'IMP', 1800, 19, 'S', ''),
  ('F_CONSULTA_PER', 15, 'CANT_NO_INTEG',  'Cantidad a no integrar', 'No integrar',
                                           'Integratu behar ez den zenbatekoa', 'Ez integratu',
                                           'D', 19, 'IMP', 1800,  0, 'S', ''),
  ('F_CONSULTA_PER', 16, 'PENS_COMP_CONY', 'Pensión compensatoria al cónyuge', 'Pens. compens.',
                                           'Ezkontideari konpentsazio-pentsioa', 'Konpents. pents.',
                                           'D', 19, 'IMP', 1800,  0, 'S', ''),
  ('F_CONSULTA_PER', 17, 'GAS_SEG_SOC',    'Seguridad Social y asimilados', 'Seg. Social',
                                           'Gizarte Segurantza eta antzekoak', 'Gizarte Seg.',
                                           'D', 19, 'IMP', 1800,  0, 'S', '');
