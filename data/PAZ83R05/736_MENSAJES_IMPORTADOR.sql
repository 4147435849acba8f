-- Texts of the program's import object: the expenses group of a withholder in the import error
-- tree, the question about recipients without social-security expenses, and what the import
-- pass lists about a withholder it could not bring in (group IMPORTAR, after the ones of the
-- recovery of the month amounts). Text 40 is followed by " (NIF): " and one of 41 to 44; 46
-- and 47 name a field of a line that its property cannot hold; 48 says why a recipient of another
-- withholder is left out (%1 its withholder's NIF, %2 that of the withholder's record before it);
-- 49 and 50, followed by " (NIF)", name a withholder or recipient saved with the faults its check found.
-- 51 to 53 say of a value of a line that the program's field cannot hold (%1 the field, %2 the
-- value, %3 the digits or characters the field holds); 54 refuses the record for them (%1
-- "Retenedor" or "Perceptor", %2 its NIF, %3 those texts joined by "; ").
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('GRP', 5, 'Perceptores sin gastos de Seguridad Social', 'Gizarte Segurantzako gasturik gabeko hartzaileak'),
  ('PAN', 54, 'Hay perceptores de clave A o M con percepciones dinerarias y sin gastos de Seguridad Social. ¿Desea marcarlos como perceptores sin gastos de Seguridad Social?', 'A edo M gakoko hartzaile batzuek diruzko ordainsariak dituzte, eta Gizarte Segurantzako gasturik ez. Gizarte Segurantzako gasturik gabeko hartzaile gisa markatu nahi dituzu?'),
  ('IMPORTAR', 40, 'No se ha importado ningún dato del retenedor', 'Ez da inportatu atxikitzailearen daturik'),
  ('IMPORTAR', 41, 'no se ha podido grabar el retenedor o su declaración.', 'ezin izan da grabatu atxikitzailea edo haren aitorpena.'),
  ('IMPORTAR', 42, 'no se ha podido marcar como importado.', 'ezin izan da inportatutzat markatu.'),
  ('IMPORTAR', 43, 'no se han podido eliminar los perceptores que tenía grabados.', 'ezin izan dira ezabatu grabatuta zituen hartzaileak.'),
  ('IMPORTAR', 44, 'no se ha podido grabar uno de sus perceptores.', 'ezin izan da grabatu haren hartzaileetako bat.'),
  ('IMPORTAR', 45, 'No se ha podido guardar la importación: no se ha importado ningún dato.', 'Ezin izan da inportazioa gorde: ez da daturik inportatu.'),
  ('IMPORTAR', 46, 'El dato del fichero no es un número entero válido', 'Fitxategiko datua ez da zenbaki oso zuzena'),
  ('IMPORTAR', 47, 'El dato del fichero no es un importe válido', 'Fitxategiko datua ez da zenbateko zuzena'),
  ('IMPORTAR', 48, 'El perceptor es del retenedor %1, no del retenedor %2, cuyo registro le precede en el fichero: no se importa con él.', 'Hartzailea %1 atxikitzailearena da, ez fitxategian aurretik duen %2 atxikitzailearena: ez da harekin inportatzen.'),
  ('IMPORTAR', 49, 'Retenedor importado con los errores que encontró el análisis: corríjalos en el programa', 'Atxikitzailea analisiak aurkitutako akatsekin inportatu da: zuzendu itzazu programan'),
  ('IMPORTAR', 50, 'Perceptor importado con los errores que encontró el análisis: corríjalos en el programa', 'Hartzailea analisiak aurkitutako akatsekin inportatu da: zuzendu itzazu programan'),
  ('IMPORTAR', 51, 'el campo "%1" trae "%2", que tiene más cifras de las %3 que admite el programa', '"%1" eremuak "%2" dakar, eta programak onartzen dituen %3 zifrak baino gehiago ditu'),
  ('IMPORTAR', 52, 'el campo "%1" trae "%2", que tiene más caracteres de los %3 que admite el programa', '"%1" eremuak "%2" dakar, eta programak onartzen dituen %3 karaktereak baino gehiago ditu'),
  ('IMPORTAR', 53, 'el campo "%1" trae "%2", un valor negativo que el programa no admite', '"%1" eremuak "%2" dakar, programak onartzen ez duen balio negatibo bat'),
  ('IMPORTAR', 54, '%1 %2 no importado: %3.', '%1 %2 ez da inportatu: %3.');
