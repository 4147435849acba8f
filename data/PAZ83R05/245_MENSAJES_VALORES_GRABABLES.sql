-- Messages of the record classes about a value that would not be stored as it is; the field's
-- description follows on the next line.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 22, 'El dato es más largo de lo que admite y no se han guardado los datos:', 'Datua onartzen duena baino luzeagoa da, eta datuak ez dira gorde:'),
  ('CLS', 23, 'El importe está fuera de los límites que se pueden guardar con exactitud y no se han guardado los datos:', 'Zenbatekoa zehaztasunez gorde daitezkeen mugetatik kanpo dago, eta datuak ez dira gorde:'),
  ('CLS', 24, 'El dato tiene caracteres que el programa no admite y no se han guardado los datos:', 'Datuak programak onartzen ez dituen karaktereak ditu, eta datuak ez dira gorde:'),
  ('CLS', 25, 'El dato no es del tipo que admite y no se han guardado los datos:', 'Datua ez da onartzen duen motakoa, eta datuak ez dira gorde:');

-- The NIF change's refusal of a new NIF that a column it goes into would not store: %1 table, %2
-- column, %3 why (messages 3 to 6 of group CS).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('NIF', 3, 'El NIF nuevo no se puede grabar: en la tabla %1, la columna %2 %3.', 'IFZ berria ezin da grabatu: %1 taulan, %2 zutabeak %3.');
