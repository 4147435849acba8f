-- Column definitions of the lists of the list control, one row per column: the withholder
-- list (LST01_ITEM, over the stored query LST01 of the working database) and the recipient list
-- (LST02_ITEM, over the stored query LST02). dgAncho in twips (0 hides the column), dgAlineacion
-- I/D/C or blank (by type), dgClave 'X' for the columns that identify a row, dgMaxLong the
-- printed length.
CREATE TABLE DefGListas (
  dgNombre     TEXT    NOT NULL COLLATE NOCASE,
  dgPosicion   INTEGER NOT NULL,
  dgAlineacion TEXT    CHECK (dgAlineacion IS NULL OR dgAlineacion IN ('', 'I', 'D', 'C')),
  dgMaxLong    INTEGER,
  dgAncho      INTEGER,
  dgOrigenDato TEXT    NOT NULL,
  dgTipoDato   TEXT    NOT NULL,
  dgTabla      TEXT    NOT NULL,
  dgClave      TEXT,
  dgTextoCAS   TEXT,
  dgTextoEUS   TEXT,
  PRIMARY KEY (dgNombre, dgPosicion)
);
-- A field appears once in a list (the control keys its columns by field name).
CREATE UNIQUE INDEX DefGListas_Campo ON DefGListas (dgNombre, dgOrigenDato COLLATE NOCASE);

-- Withholders: 6435 twips of list.
INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato, dgTabla,
                        dgClave, dgTextoCAS, dgTextoEUS) VALUES
  ('LST01_ITEM', 1, 'I', 9, 1300, 'C010_NIF', 'STR', 'LST01', 'X', 'NIF', 'IFZ'),
  ('LST01_ITEM', 2, 'I', 40, 4900, 'C020_NOMBRE', 'STR', 'LST01', '',
   'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena');

-- Recipients of one withholder: 7200 twips of list. MARCA holds the mark of the recipient
-- check, which the recipient list writes before each row is shown; COD_REP and COD_PER are
-- hidden key columns.
INSERT INTO DefGListas (dgNombre, dgPosicion, dgAlineacion, dgMaxLong, dgAncho, dgOrigenDato, dgTipoDato, dgTabla,
                        dgClave, dgTextoCAS, dgTextoEUS) VALUES
  ('LST02_ITEM', 1, 'C', 1, 300, 'MARCA', 'STR', 'LST02', '', '', ''),
  ('LST02_ITEM', 2, 'I', 9, 1200, 'NIF', 'STR', 'LST02', 'X', 'NIF', 'IFZ'),
  ('LST02_ITEM', 3, 'I', 40, 4000, 'NOMBRE', 'STR', 'LST02', '', 'Apellidos y nombre', 'Abizenak eta izena'),
  ('LST02_ITEM', 4, 'C', 1, 700, 'CLAVE_PER', 'STR', 'LST02', '', 'Clave', 'Gakoa'),
  ('LST02_ITEM', 5, 'C', 2, 900, 'SUBCLAVE', 'STR', 'LST02', '', 'Subclave', 'Azpigakoa'),
  ('LST02_ITEM', 6, '', 0, 0, 'COD_REP', 'STR', 'LST02', 'X', 'Representante', 'Ordezkaria'),
  ('LST02_ITEM', 7, '', 0, 0, 'COD_PER', 'LNG', 'LST02', 'X', 'Código', 'Kodea');
