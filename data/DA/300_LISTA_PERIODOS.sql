-- The periods of a document: VALOR "0" the year, the digits 1 to 4 the quarters, letters the
-- months; ORDEN is the code the documents store.
INSERT INTO LISTA_PERIODOS (VALOR, ORDEN, TXTCAS, TXTEUS) VALUES
  ('0', 0, 'Anual', 'Urtekoa'),
  ('1', 1, 'Primer trimestre', 'Lehen hiruhilekoa'),
  ('2', 2, 'Segundo trimestre', 'Bigarren hiruhilekoa'),
  ('3', 3, 'Tercer trimestre', 'Hirugarren hiruhilekoa'),
  ('4', 4, 'Cuarto trimestre', 'Laugarren hiruhilekoa'),
  ('EN', 5, 'Enero', 'Urtarrila'),
  ('FE', 6, 'Febrero', 'Otsaila'),
  ('MR', 7, 'Marzo', 'Martxoa'),
  ('AB', 8, 'Abril', 'Apirila'),
  ('MY', 9, 'Mayo', 'Maiatza'),
  ('JN', 10, 'Junio', 'Ekaina'),
  ('JL', 11, 'Julio', 'Uztaila'),
  ('AG', 12, 'Agosto', 'Abuztua'),
  ('SE', 13, 'Septiembre', 'Iraila'),
  ('OC', 14, 'Octubre', 'Urria'),
  ('NO', 15, 'Noviembre', 'Azaroa'),
  ('DI', 16, 'Diciembre', 'Abendua');
