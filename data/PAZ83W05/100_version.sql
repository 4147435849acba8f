INSERT INTO T_VERSION (NUMERO) VALUES (1);

INSERT INTO T_DESTINOS (DESTINO, TXT_CAS, TXT_EUS) VALUES
  ('P', 'Impresión', 'Inprimaketa'),
  ('I', 'Fichero para Internet', 'Interneterako fitxategia'),
  ('-', 'No presentada', 'Aurkeztu gabea');
