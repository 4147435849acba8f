-- Stored queries of the lists (LST01_ITEM and LST02_ITEM of DefGListas).

-- The withholders with their names, by NIF: a list or combo without an order of its own shows them so
-- (an index added to the database could change an order no statement asks for).
CREATE VIEW LST01 AS
  SELECT R.NIF AS C010_NIF, P.NOMBRE AS C020_NOMBRE
  FROM RETENEDOR R LEFT JOIN PERSONAS P ON P.NIF = R.NIF
  ORDER BY R.NIF;

-- The recipient lines of every withholder, to be filtered by NIF_RET: the name is the person's
-- without a representative and the minor's with one; the subkey in its two digits; MARCA is the
-- column the recipient list writes its check mark into. In the order of their key.
CREATE VIEW LST02 AS
  SELECT C.NIF_RET, C.NIF, C.COD_REP, C.COD_PER,
         CASE WHEN C.COD_REP = '0' THEN P.NOMBRE ELSE C.NOMBRE_REP END AS NOMBRE,
         C.CLAVE_PER,
         CASE WHEN C.SUBCLAVE IS NULL OR C.SUBCLAVE = 0 THEN '' ELSE printf('%02d', C.SUBCLAVE) END AS SUBCLAVE,
         ' ' AS MARCA
  FROM PERCEPTOR C LEFT JOIN PERSONAS P ON P.NIF = C.NIF
  ORDER BY C.NIF_RET, C.NIF, C.COD_REP, C.COD_PER;
