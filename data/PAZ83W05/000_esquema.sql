-- Working database template: the user's data. It holds only the tables the program names,
-- since the restore's conversion counts them.

-- Version of the design; the largest NUMERO is the database's version.
CREATE TABLE T_VERSION (
  NUMERO INTEGER NOT NULL PRIMARY KEY
);

-- Destinations with which a declaration was stamped ("P" printed, "I" Internet file,
-- "-" not presented).
CREATE TABLE T_DESTINOS (
  DESTINO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
  TXT_CAS TEXT NOT NULL,
  TXT_EUS TEXT NOT NULL
);

-- Withholders that came in by import (one NIF a row; no key, kept unique by the program).
CREATE TABLE MARCAS_IMPORTACION (
  IDENTIFICADOR TEXT(50)
);
