-- Columns of the list of the backup contents report, one row per column in ORDEN. The n-th row
-- names the n-th field of the stored query RESUMEN_DECLARANTES of the working database (data/
-- PAZ83W05/310_CONSULTAS_RESUMEN.sql): the two must agree field by field. TIPO starting with "IM"
-- marks an amount (shown with two decimals, sorted by value); any other type sorts as text.
-- LONGITUD is the column's width in twips; ALINEACION "C" centred, "D" right, else left. The
-- widths fill the list (7,020 twips less its scroll bar) and hold each heading, in either
-- language, a NIF and an amount of tens of millions; a wider value (a long name, a larger amount
-- or count) widens its column as the report fills, and the window widens, within the screen, to
-- show every column whole (the window and its columns can be widened, and the widths are kept).

CREATE TABLE COPIASEGURIDAD_CAMPOS (
  CAMPO      TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
  TIPO       TEXT    NOT NULL,
  LONGITUD   INTEGER NOT NULL CHECK (LONGITUD > 0),
  ALINEACION TEXT    NOT NULL CHECK (upper(trim(ALINEACION)) IN ('I', 'C', 'D')),
  DES_CAS    TEXT    NOT NULL,
  DES_EUS    TEXT    NOT NULL,
  TIT_CAS    TEXT    NOT NULL,
  TIT_EUS    TEXT    NOT NULL,
  VISIBLE    TEXT    NOT NULL CHECK (upper(trim(VISIBLE)) IN ('S', 'N')),
  ORDEN      INTEGER NOT NULL UNIQUE
);

INSERT INTO COPIASEGURIDAD_CAMPOS (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, TIT_CAS, TIT_EUS, VISIBLE, ORDEN) VALUES
  ('NIF', 'STR', 1200, 'I',
   'NIF del declarante', 'Atxikitzailearen IFZ',
   'NIF', 'IFZ', 'S', 1),
  ('NOMBRE', 'STR', 1500, 'I',
   'Apellidos y nombre o razón social del declarante', 'Atxikitzailearen abizenak eta izena edo sozietatearen izena',
   'Nombre', 'Izena', 'S', 2),
  ('PERCEPTORES', 'NUM', 1150, 'D',
   'Número de perceptores del declarante', 'Atxikitzailearen hartzaile kopurua',
   'Perceptores', 'Hartzaileak', 'S', 3),
  ('IMP_PERCEPCIONES', 'IMP', 1450, 'D',
   'Importe total de las percepciones, dinerarias y en especie', 'Ordainsari guztien zenbatekoa, dirutan eta gauzatan',
   'Percepciones', 'Ordainsariak', 'S', 4),
  ('IMP_RETENCIONES', 'IMP', 1450, 'D',
   'Importe total de las retenciones e ingresos a cuenta', 'Atxikipen eta konturako sarrera guztien zenbatekoa',
   'Retenciones', 'Atxikipenak', 'S', 5);
