-- Stored queries of the backup contents report: a backup shows its submitter and its
-- declarants before a restore replaces the data. RESUMEN_DECLARANTES has one field per row of
-- COPIASEGURIDAD_CAMPOS of the definitions database, in its ORDEN (data/PAZ83R05/
-- 700_COPIASEGURIDAD_CAMPOS.sql); of RESUMEN_PRESENTADOR the report shows the first two.
-- Amounts are texts with two decimals and "." before them, added up in cents so that no
-- binary fraction shows; a declarant without recipients has 0 of each.

-- One row per declarant: NIF, name, number of recipient lines, total of payments (in money and
-- in kind) and total of withholdings and payments on account.
CREATE VIEW RESUMEN_DECLARANTES AS
  SELECT R.NIF AS NIF,
         P.NOMBRE AS NOMBRE,
         COUNT(C.COD_PER) AS PERCEPTORES,
         printf('%.2f', COALESCE(SUM(ROUND(COALESCE(C.IMP_PERC_INT, 0) * 100) +
                                     ROUND(COALESCE(C.VAL_PERC_ESP, 0) * 100)), 0) / 100.0) AS IMP_PERCEPCIONES,
         printf('%.2f', COALESCE(SUM(ROUND(COALESCE(C.RETEN_PRACT, 0) * 100) +
                                     ROUND(COALESCE(C.ING_CUEN_EFEC, 0) * 100)), 0) / 100.0) AS IMP_RETENCIONES
  FROM RETENEDOR R
       LEFT JOIN PERSONAS P ON P.NIF = R.NIF
       LEFT JOIN PERCEPTOR C ON C.NIF_RET = R.NIF
  GROUP BY R.NIF, P.NOMBRE
  ORDER BY R.NIF;

-- The submitter: NIF and name first, then the contact person and telephone.
CREATE VIEW RESUMEN_PRESENTADOR AS
  SELECT S.NIF AS NIF, P.NOMBRE AS NOMBRE, S.NOM_CONTACTO AS NOM_CONTACTO, S.TEL_CONTACTO AS TEL_CONTACTO
  FROM PRESENTADOR S LEFT JOIN PERSONAS P ON P.NIF = S.NIF;
