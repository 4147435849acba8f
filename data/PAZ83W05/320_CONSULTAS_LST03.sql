-- The declarations of the presentation manager's selection window: one row a withholder, with
-- its name, year, submission stamp (date, time, destination and the destination's text in each
-- language) and annual total. FECHA_ORDEN is the stamp as year, month, day and time, so that it
-- sorts in time order (FECHA is written dd/mm/yyyy). By NIF, unless the window asks for another order.
CREATE VIEW LST03 AS
  SELECT R.NIF AS NIF, P.NOMBRE AS NOMBRE, R.EJERCICIO AS EJERCICIO, R.FECHA AS FECHA, R.HORA AS HORA,
         CASE WHEN length(R.FECHA) = 10
              THEN substr(R.FECHA, 7, 4) || substr(R.FECHA, 4, 2) || substr(R.FECHA, 1, 2) || ' ' ||
                   COALESCE(R.HORA, '')
              ELSE '' END AS FECHA_ORDEN,
         R.DESTINO AS DESTINO, D.TXT_CAS AS DESTINO_CAS, D.TXT_EUS AS DESTINO_EUS, R.TOTAL AS IMPORTE
  FROM RETENEDOR R
  LEFT JOIN PERSONAS P ON P.NIF = R.NIF
  LEFT JOIN T_DESTINOS D ON D.DESTINO = R.DESTINO
  ORDER BY R.NIF;
