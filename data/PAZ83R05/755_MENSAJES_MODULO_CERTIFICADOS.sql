-- What the certificate run tells of a print module that did not end well: a certificate is not
-- a submission, so nothing is said of declarations marked as submitted.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PRESENTAR', 12, 'El módulo de impresión de certificados ha terminado con un error sin indicar la causa: puede que los certificados no se hayan impreso.', 'Ziurtagiriak inprimatzeko modulua errore batekin amaitu da, zergatia adierazi gabe: baliteke ziurtagiriak inprimatu ez izana.'),
  ('PRESENTAR', 13, 'No se ha podido comprobar el resultado del módulo de impresión de certificados: puede que los certificados no se hayan impreso.', 'Ezin izan da ziurtagiriak inprimatzeko moduluaren emaitza egiaztatu: baliteke ziurtagiriak inprimatu ez izana.');
