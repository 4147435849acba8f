-- The persons, the submitter, the withholders and their recipients, as the connections
-- DATOS_PERSONA*, DATOS_PRESENTADOR, DATOS_RETENEDOR, DATOS_DEC_Z83 and DATOS_PERCEPTOR* of the
-- definitions database map them. Key columns are NOT NULL, so that a statement with an empty key
-- is refused rather than stored. Every NIF recorded anywhere has its person row: the foreign keys
-- to PERSONAS refuse a row without one (the NIF change copies the person first) and refuse to
-- delete a person still in use. Amounts are NUMERIC: they come and go as decimal texts.

-- The person part of every NIF, whoever recorded it (submitter, withholder or recipient).
CREATE TABLE PERSONAS (
  NIF       TEXT(9)  NOT NULL COLLATE NOCASE PRIMARY KEY,
  NOMBRE    TEXT(40),
  SIGLAS    TEXT(2),
  VIA       TEXT(30),
  NUMERO    INTEGER,
  LETRA     TEXT(1),
  ESCALERA  TEXT(2),
  PISO      TEXT(2),
  MANO      TEXT(2),
  PRO_DES   TEXT(30),
  PRO_COD   TEXT(2),
  MUNICIPIO TEXT(30),
  MUN_COD   INTEGER,
  CP        TEXT(5)
);

-- The one submitter of the working database.
CREATE TABLE PRESENTADOR (
  COD_PRESENTADOR TEXT(11) NOT NULL COLLATE NOCASE PRIMARY KEY CHECK (COD_PRESENTADOR = 'PRESENTADOR'),
  NIF             TEXT(9)  NOT NULL COLLATE NOCASE REFERENCES PERSONAS (NIF),
  NOM_CONTACTO    TEXT(40),
  TEL_CONTACTO    TEXT(9),
  TIPO_CONTACTO   TEXT(1)
);
CREATE INDEX PRESENTADOR_NIF ON PRESENTADOR (NIF);

-- The withholders (declarants) with their annual summary: the twelve monthly amounts, their
-- total and the summary mark (connection DATOS_DEC_Z83). FECHA, HORA and DESTINO are the
-- submission stamp that the submission run writes.
CREATE TABLE RETENEDOR (
  NIF                TEXT(9)  NOT NULL COLLATE NOCASE PRIMARY KEY REFERENCES PERSONAS (NIF),
  TIPO               TEXT(1)  DEFAULT 'N',
  TIPO_CONTACTO      TEXT(1),
  NOM_CONTACTO       TEXT(40),
  TEL_CONTACTO       TEXT(9),
  NIFREPRESENTK4R    TEXT(9),
  NOMBREREPRESENTK4R TEXT(40),
  TITULOREPRESENTK4R TEXT(40),
  EJERCICIO          INTEGER  DEFAULT 2005,
  FECHA              TEXT(10),
  HORA               TEXT(8),
  DESTINO            TEXT(1)  DEFAULT '-',
  ACCESO             TEXT(1),
  ENERO              NUMERIC,
  FEBRERO            NUMERIC,
  MARZO              NUMERIC,
  ABRIL              NUMERIC,
  MAYO               NUMERIC,
  JUNIO              NUMERIC,
  JULIO              NUMERIC,
  AGOSTO             NUMERIC,
  SEPTIEMBRE         NUMERIC,
  OCTUBRE            NUMERIC,
  NOVIEMBRE          NUMERIC,
  DICIEMBRE          NUMERIC,
  TOTAL              NUMERIC,
  TIPO_RESUMEN       TEXT(1)
);

-- The payment lines of a withholder's recipients. A row is identified by the withholder's NIF,
-- the NIF written on it (the legal representative's for a minor), the representative code
-- (text "0" for none, "1", "2" ... for each minor represented under that NIF) and the row
-- number COD_PER, unique over the whole table. The representative group's own data (the minor's
-- name and province) are NOMBRE_REP, PRO_DES_REP and PRO_COD_REP of each row of the group.
-- The rows follow their withholder: deleted with it, and moved with it when its NIF changes.
CREATE TABLE PERCEPTOR (
  NIF_RET        TEXT(9)  NOT NULL COLLATE NOCASE
                 REFERENCES RETENEDOR (NIF) ON DELETE CASCADE ON UPDATE CASCADE,
  NIF            TEXT(9)  NOT NULL COLLATE NOCASE REFERENCES PERSONAS (NIF),
  COD_REP        TEXT(3)  NOT NULL COLLATE NOCASE,
  COD_PER        INTEGER  NOT NULL CHECK (COD_PER > 0),
  NOMBRE_REP     TEXT(40),
  PRO_DES_REP    TEXT(30),
  PRO_COD_REP    TEXT(2),
  CLAVE_PER      TEXT(1),
  SUBCLAVE       INTEGER,
  DISCAPACIDAD   TEXT(1),
  CEUTAMELILLA   INTEGER,
  EJ_DEVENGO     INTEGER,
  IMP_PERC_INT   NUMERIC,
  SIGNO_PERC_INT TEXT(1),
  VAL_PERC_ESP   NUMERIC,
  SIGNO_PERC_ESP TEXT(1),
  ING_CUEN_EFEC  NUMERIC,
  ING_CUEN_REP   NUMERIC,
  TOTAL_DESCEND  INTEGER,
  CANT_NO_INTEG  NUMERIC,
  RETEN_PRACT    NUMERIC,
  MARCAGASTOS    TEXT(1),
  GAS_SEG_SOC    NUMERIC,
  PENS_COMP_CONY NUMERIC,
  PRIMARY KEY (NIF_RET, NIF, COD_REP, COD_PER)
);
-- The row number is allocated as the highest plus one: unique, and found at once.
CREATE UNIQUE INDEX PERCEPTOR_COD_PER ON PERCEPTOR (COD_PER);
-- The persons' foreign key is checked through it when a person row changes.
CREATE INDEX PERCEPTOR_NIF ON PERCEPTOR (NIF);
