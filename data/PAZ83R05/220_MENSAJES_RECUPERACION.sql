-- Messages of the recovery of last year's data (message 40 is in 200_MENSAJES.sql). "%1" stands
-- for the table's name; in 404, a value this year's program would not store: %2 the row's NIF, %3
-- the column, %4 why (messages 3 to 6 of group CS).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 401, 'No se han podido copiar los datos de la tabla %1. No se ha recuperado ningún dato del ejercicio anterior.', 'Ezin izan dira %1 taulako datuak kopiatu. Ez da aurreko ekitaldiko daturik berreskuratu.'),
  ('PAN', 402, 'La base de datos del ejercicio anterior no tiene la tabla %1: sus datos no se recuperan.', 'Aurreko ekitaldiko datu-baseak ez du %1 taula: haren datuak ez dira berreskuratzen.'),
  ('PAN', 403, 'No se ha podido leer la base de datos del ejercicio anterior.', 'Ezin izan da aurreko ekitaldiko datu-basea irakurri.'),
  ('PAN', 404, 'La base de datos del ejercicio anterior tiene en la tabla %1, en la fila del NIF %2, un dato que el programa no graba: la columna %3 %4.', 'Aurreko ekitaldiko datu-baseak programak grabatzen ez duen datu bat dauka %1 taulan, %2 IFZaren errenkadan: %3 zutabeak %4.');
