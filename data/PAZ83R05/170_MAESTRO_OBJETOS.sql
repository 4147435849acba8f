-- Business objects under which the error lists group their entries.
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES
  ('PRESENTADOR', 'Presentador', 'Aurkezlea', 1),
  ('RETENEDOR', 'Retenedor', 'Atxikitzailea', 2),
  ('DEC_Z83', 'Resumen anual', 'Urteko laburpena', 3),
  ('PERCEPTOR', 'Perceptor', 'Hartzailea', 4),
  ('DEC_K4R', 'Certificado de retenciones', 'Atxikipen-ziurtagiria', 5),
  ('OTROS', 'Totales', 'Guztizkoak', 6);
