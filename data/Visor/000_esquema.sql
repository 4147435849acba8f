-- The submission-file viewer's own database ("Visor.MDB"), read-only at run time: its message
-- texts by code and the record types it shows, with the tree they make.
CREATE TABLE VISOR_MENSAJES (
  TAG     TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  DES_CAS TEXT NOT NULL,
  DES_EUS TEXT NOT NULL
);

-- One row per record format of MODIMP/_PRN/F_ENT.TXT that the viewer shows. A parent is the code
-- of another row, or RAIZ for the top of the tree; EXCLUSIVO_COLECTIVAS is S for a type that only
-- a submitter's (collective) file holds, so that a file beginning with it is read as collective.
-- CAMPO_CONTENIDO names the field of the format whose value stands beside the description.
CREATE TABLE VISOR_REGISTROS_TRATABLES (
  TIPO_REG             TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
  PADRE_COLECTIVA      TEXT NOT NULL COLLATE NOCASE,
  PADRE_INDIVIDUAL     TEXT NOT NULL COLLATE NOCASE,
  EXCLUSIVO_COLECTIVAS TEXT NOT NULL CHECK (EXCLUSIVO_COLECTIVAS IN ('S', 'N')),
  CAMPO_CONTENIDO      TEXT NOT NULL COLLATE NOCASE,
  DES_CAS              TEXT NOT NULL,
  DES_EUS              TEXT NOT NULL,
  CHECK (PADRE_COLECTIVA <> TIPO_REG AND PADRE_INDIVIDUAL <> TIPO_REG)
);
