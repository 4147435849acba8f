-- The certificates of withholdings that the user saved (connection DATOS_MK4R of the definitions
-- database): one row per withholder, recipient NIF, representative code and accrual year, holding
-- the certificate's amounts and texts as the user corrected them. The rows follow their withholder
-- (deleted with it, moved with it when its NIF changes). A row whose recipient has no payment line
-- left to make it from is deleted by the records in the transaction that took the line away (in code,
-- so that a working database of any age does the same).
CREATE TABLE MK4R (
  MK4R_RET_NIF    TEXT(9)  NOT NULL COLLATE NOCASE
                  REFERENCES RETENEDOR (NIF) ON DELETE CASCADE ON UPDATE CASCADE,
  MK4R_PER_NIF    TEXT(9)  NOT NULL COLLATE NOCASE,
  MK4R_COD_REP    TEXT(3)  NOT NULL COLLATE NOCASE,
  EJERCICIO       INTEGER  NOT NULL,
  MK4R_RI_1       NUMERIC,
  MK4R_CNI_1      NUMERIC,
  MK4R_RAI_1      NUMERIC,
  MK4R_RET_1      NUMERIC,
  MK4R_RI_2       NUMERIC,
  MK4R_CNI_2      NUMERIC,
  MK4R_RAI_2      NUMERIC,
  MK4R_RET_2      NUMERIC,
  MK4R_RI_3       NUMERIC,
  MK4R_CNI_3      NUMERIC,
  MK4R_RAI_3      NUMERIC,
  MK4R_RET_3      NUMERIC,
  MK4R_DES_1      TEXT(40),
  MK4R_VAL_1      NUMERIC,
  MK4R_IACR_1     NUMERIC,
  MK4R_IACNR_1    NUMERIC,
  MK4R_DES_2      TEXT(40),
  MK4R_VAL_2      NUMERIC,
  MK4R_IACR_2     NUMERIC,
  MK4R_IACNR_2    NUMERIC,
  MK4R_VAL_3      NUMERIC,
  MK4R_IACR_3     NUMERIC,
  MK4R_IACNR_3    NUMERIC,
  MK4R_VAL_4      NUMERIC,
  MK4R_IACR_4     NUMERIC,
  MK4R_IACNR_4    NUMERIC,
  MK4R_DIET       NUMERIC,
  MK4R_INDEM      NUMERIC,
  MK4R_RESTO      NUMERIC,
  MK4R_ADES_1     TEXT(40),
  MK4R_AAD_1      INTEGER,
  MK4R_AIMP_1     NUMERIC,
  MK4R_ARET_1     NUMERIC,
  MK4R_ADES_2     TEXT(40),
  MK4R_AAD_2      INTEGER,
  MK4R_AIMP_2     NUMERIC,
  MK4R_ARET_2     NUMERIC,
  MK4R_COTIZ      NUMERIC,
  MK4R_COOP       NUMERIC,
  MK4R_PROF_IMP   NUMERIC,
  MK4R_PROF_RET   NUMERIC,
  MK4R_AGRIC_IMP  NUMERIC,
  MK4R_AGRIC_RET  NUMERIC,
  MK4R_OTRAS_IMP  NUMERIC,
  MK4R_OTRAS_RET  NUMERIC,
  MK4R_PR_DIN_IMP NUMERIC,
  MK4R_PR_DIN_RET NUMERIC,
  MK4R_PR_ESP_IMP NUMERIC,
  MK4R_PR_ESP_RET NUMERIC,
  PRIMARY KEY (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO)
);

-- A recipient whose NIF changes takes its saved certificates with it, in the same statement (and
-- so in the same transaction). A recipient is all the payment lines of one withholder, NIF and
-- representative code, and the NIF changes line by line: the certificates move with the last line
-- that leaves the old NIF, and stay while any line is left there. When the new NIF already has a
-- saved certificate of the same year, the change is refused as a duplicate, and nothing moves.
CREATE TRIGGER MK4R_NIF_PERCEPTOR AFTER UPDATE OF NIF ON PERCEPTOR
  WHEN NEW.NIF <> OLD.NIF
   AND NOT EXISTS (SELECT 1 FROM PERCEPTOR
                   WHERE NIF_RET = OLD.NIF_RET AND NIF = OLD.NIF AND COD_REP = OLD.COD_REP)
BEGIN
  UPDATE MK4R SET MK4R_PER_NIF = NEW.NIF
   WHERE MK4R_RET_NIF = OLD.NIF_RET AND MK4R_PER_NIF = OLD.NIF AND MK4R_COD_REP = OLD.COD_REP;
END;
