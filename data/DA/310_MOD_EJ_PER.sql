-- The years of the annual summary that a document may concern: it is an annual return.
INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES
  ('Z83', 2001, 'A'),
  ('Z83', 2002, 'A'),
  ('Z83', 2003, 'A'),
  ('Z83', 2004, 'A'),
  ('Z83', 2005, 'A');
