-- Lock database of the network mode: one row per record lock. The pair (OBJETO, VALOR) is the
-- key, so a second lock on the same record fails with a duplicate key.
CREATE TABLE BLOQUEOS (
  OBJETO  TEXT NOT NULL COLLATE NOCASE,
  VALOR   TEXT NOT NULL COLLATE NOCASE,
  USUARIO TEXT NOT NULL COLLATE NOCASE,
  PRIMARY KEY (OBJETO, VALOR)
);
