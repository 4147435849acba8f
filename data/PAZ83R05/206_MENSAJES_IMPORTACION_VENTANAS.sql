-- The import adds and changes withholders and recipients: no window may show them meanwhile.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 71, 'Antes de importar datos cierre todas las ventanas abiertas del programa.', 'Datuak inportatu aurretik, itxi programaren leiho ireki guztiak.');
