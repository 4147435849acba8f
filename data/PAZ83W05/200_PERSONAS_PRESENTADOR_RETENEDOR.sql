-- The persons, the submitter and the withholders, as the connections DATOS_PERSONA*,
-- DATOS_PRESENTADOR and DATOS_RETENEDOR of the definitions database map them. Key columns are
-- NOT NULL, so that a statement with an empty key is refused rather than stored.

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
  NIF             TEXT(9)  NOT NULL COLLATE NOCASE,
  NOM_CONTACTO    TEXT(40),
  TEL_CONTACTO    TEXT(9),
  TIPO_CONTACTO   TEXT(1)
);

-- The withholders (declarants). EJERCICIO, FECHA, HORA, DESTINO and ACCESO belong to the
-- withholder's declaration and its submission stamp, which other connections and runs write.
CREATE TABLE RETENEDOR (
  NIF                TEXT(9)  NOT NULL COLLATE NOCASE PRIMARY KEY,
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
  ACCESO             TEXT(1)
);
