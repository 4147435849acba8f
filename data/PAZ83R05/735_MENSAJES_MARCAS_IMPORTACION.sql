-- Messages of the record classes about the mark of an imported withholder.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 30, 'No se ha podido quitar la marca de importación del retenedor. No se ha eliminado el retenedor.', 'Ezin izan zaio atxikitzaileari inportazio-marka kendu. Atxikitzailea ez da ezabatu.'),
  ('CLS', 31, 'No se ha podido pasar la marca de importación del retenedor al nuevo NIF. No se ha cambiado el NIF.', 'Ezin izan da atxikitzailearen inportazio-marka IFZ berrira eraman. IFZa ez da aldatu.');
