-- Months: the Spanish description in capitals names the month's amount of the declaration
-- (ENERO ... DICIEMBRE), so it must be written exactly so.
INSERT INTO LISTA_MESES (CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('01', 'ENERO', 'URTARRILA'),
  ('02', 'FEBRERO', 'OTSAILA'),
  ('03', 'MARZO', 'MARTXOA'),
  ('04', 'ABRIL', 'APIRILA'),
  ('05', 'MAYO', 'MAIATZA'),
  ('06', 'JUNIO', 'EKAINA'),
  ('07', 'JULIO', 'UZTAILA'),
  ('08', 'AGOSTO', 'ABUZTUA'),
  ('09', 'SEPTIEMBRE', 'IRAILA'),
  ('10', 'OCTUBRE', 'URRIA'),
  ('11', 'NOVIEMBRE', 'AZAROA'),
  ('12', 'DICIEMBRE', 'ABENDUA');
