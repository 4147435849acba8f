-- Messages of the record classes about a save that could not be completed.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 20, 'Los datos ya no están grabados en la base de datos (puede que otro usuario los haya eliminado). No se han guardado los cambios.', 'Datuak ez daude jada datu-basean grabatuta (baliteke beste erabiltzaile batek ezabatu izana). Aldaketak ez dira gorde.'),
  ('CLS', 21, 'No se ha podido asignar el código del perceptor. No se han guardado los datos.', 'Ezin izan zaio hartzaileari kodea esleitu. Datuak ez dira gorde.');
