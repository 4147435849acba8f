-- Messages of the submission run about its files, the print module's result and the stamp of
-- the submitted declarations. Each is shown as it stands, followed by the file it names; 14 takes
-- the withholder's NIF for "%1" and its name for "%2"; 15, said instead of 14 when several
-- declarations are too large, takes for "%1" their list, one withholder a line; 16 ends a list
-- cut short, with the count of those left out.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PRESENTAR', 1, 'No se han podido crear los ficheros de la presentación en la carpeta temporal:', 'Ezin izan dira aurkezpenaren fitxategiak sortu aldi baterako karpetan:'),
  ('PRESENTAR', 2, 'El nombre del fichero de Internet o de la impresora contiene saltos de línea. No se ha iniciado el módulo de impresión.', 'Interneteko fitxategiaren edo inprimagailuaren izenak lerro-jauziak ditu. Ez da inprimatze-modulua abiarazi.'),
  ('PRESENTAR', 3, 'El módulo de impresión ha terminado con un error sin indicar la causa. No se ha marcado ninguna declaración como presentada.', 'Inprimatze-modulua errore batekin amaitu da, zergatia adierazi gabe. Ez da aitorpenik aurkeztutzat markatu.'),
  ('PRESENTAR', 4, 'No se ha podido comprobar el resultado del módulo de impresión. No se ha marcado ninguna declaración como presentada.', 'Ezin izan da inprimatze-moduluaren emaitza egiaztatu. Ez da aitorpenik aurkeztutzat markatu.'),
  ('PRESENTAR', 5, 'No se ha podido registrar la presentación en la base de datos. Ninguna declaración ha quedado marcada como presentada.', 'Ezin izan da aurkezpena datu-basean erregistratu. Ez da aitorpenik aurkeztutzat markatuta geratu.'),
  ('PRESENTAR', 6, 'No se han podido guardar en la carpeta del programa estos ficheros de la presentación; siguen en la carpeta temporal:', 'Ezin izan dira aurkezpenaren fitxategi hauek programaren karpetan gorde; aldi baterako karpetan jarraitzen dute:'),
  ('PRESENTAR', 7, 'No se puede leer el fichero de errores del módulo de impresión:', 'Ezin da inprimatze-moduluaren errore-fitxategia irakurri:'),
  ('PRESENTAR', 8, 'Una línea del fichero de datos tiene caracteres que el fichero no admite:', 'Datu-fitxategiko lerro batek fitxategiak onartzen ez dituen karaktereak ditu:'),
  ('PRESENTAR', 9, 'No se ha podido crear la carpeta de los ficheros de Internet:', 'Ezin izan da Interneteko fitxategien karpeta sortu:'),
  ('PRESENTAR', 10, 'La definición del fichero de errores no tiene el campo TIPO_ERROR:', 'Errore-fitxategiaren definizioak ez du TIPO_ERROR eremua:'),
  ('PRESENTAR', 14, 'La declaración del retenedor %1 %2 es demasiado grande para sus códigos de barras: preséntela en un fichero de Internet. No se ha marcado ninguna declaración como presentada.', '%1 %2 atxikitzailearen aitorpena handiegia da bere barra-kodeetarako: aurkeztu Interneteko fitxategi batean. Ez da aitorpenik aurkeztutzat markatu.'),
  ('PRESENTAR', 15, 'Las declaraciones de estos retenedores son demasiado grandes para sus códigos de barras: preséntelas en un fichero de Internet.%1No se ha marcado ninguna declaración como presentada.', 'Atxikitzaile hauen aitorpenak handiegiak dira beren barra-kodeetarako: aurkeztu itzazu Interneteko fitxategi batean.%1Ez da aitorpenik aurkeztutzat markatu.'),
  ('PRESENTAR', 16, '… y %1 más.', '… eta beste %1.');
