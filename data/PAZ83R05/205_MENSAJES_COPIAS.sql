-- The restore replaces the working database: every window on its data must be closed first.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 70, 'Antes de recuperar una copia de seguridad cierre todas las ventanas abiertas del programa.', 'Segurtasun-kopia bat berreskuratu aurretik, itxi programaren leiho ireki guztiak.');
