-- Messages of the record classes about a value that would not be stored as it is; the field's
-- description follows on the next line.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 22, 'El dato es más largo de lo que admite y no se han guardado los datos:', 'Datua onartzen duena baino luzeagoa da, eta datuak ez dira gorde:'),
  ('CLS', 23, 'El importe está fuera de los límites que se pueden guardar con exactitud y no se han guardado los datos:', 'Zenbatekoa zehaztasunez gorde daitezkeen mugetatik kanpo dago, eta datuak ez dira gorde:');
