-- The records of the annual summary's data file (formats of MODIMP/_PRN/F_ENT.TXT). A submitter's
-- file opens with its records 0 and 6 and holds its withholders under them; a withholder's own
-- file opens with its record 1. Each withholder record 1 is followed by its record 8 and its
-- recipients' records 2.
INSERT INTO VISOR_REGISTROS_TRATABLES
  (TIPO_REG, PADRE_COLECTIVA, PADRE_INDIVIDUAL, EXCLUSIVO_COLECTIVAS, CAMPO_CONTENIDO, DES_CAS, DES_EUS) VALUES
  ('0', 'RAIZ', 'RAIZ', 'S', 'NOMBRE_PRE', 'Presentador', 'Aurkezlea'),
  ('6', '0', '0', 'N', 'NOM_CONTACTO', 'Contacto del presentador', 'Aurkezlearen harremanetarako pertsona'),
  ('1', '0', 'RAIZ', 'N', 'NOMBRE_RET_1', 'Retenedor', 'Atxikitzailea'),
  ('8', '1', '1', 'N', 'REF_8', 'Declaración', 'Aitorpena'),
  ('2', '1', '1', 'N', 'NOM_PER_2', 'Perceptor', 'Hartzailea');
