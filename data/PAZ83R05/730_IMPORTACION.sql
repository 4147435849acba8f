-- The import manager's definitions: the import entities (the records an import file may bring,
-- each of the record format that makes it up, its parent entity, the text logged when one of
-- its records is refused and the wizard's question about records already in the program) and
-- the manager's texts. The manager reads the message table named after itself ("IMPORTACION")
-- followed by "_MENSAJES"; entities are taken in the order of ORDEN.
CREATE TABLE IMPORTACION_ENTIDADES (
  ENTIDAD          TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
  ORDEN            INTEGER NOT NULL UNIQUE,
  DES_CAS          TEXT    NOT NULL,
  DES_EUS          TEXT    NOT NULL,
  DES_PLURAL_CAS   TEXT    NOT NULL,
  DES_PLURAL_EUS   TEXT    NOT NULL,
  -- A top-level entity names itself.
  PADRE            TEXT    NOT NULL COLLATE NOCASE,
  LISTA_MSG_CAS    TEXT,
  LISTA_MSG_EUS    TEXT,
  LISTA_CODIGO     TEXT,
  LISTA_CAMPO      TEXT,
  -- The record format of the format definition file.
  TIPO_REGISTRO    TEXT    NOT NULL,
  RECHAZO_CAS      TEXT    NOT NULL,
  RECHAZO_EUS      TEXT    NOT NULL,
  -- The four texts of the question about existing records; a first phrase "-": no question.
  FRASE1_CAS       TEXT    NOT NULL,
  FRASE1_EUS       TEXT    NOT NULL,
  FRASE2_CAS       TEXT,
  FRASE2_EUS       TEXT,
  FRASE3_CAS       TEXT,
  FRASE3_EUS       TEXT,
  FRASE4_CAS       TEXT,
  FRASE4_EUS       TEXT,
  -- Names of other entities, separated by ",".
  ENTIDAD_ASOCIADA TEXT
);

INSERT INTO IMPORTACION_ENTIDADES (ENTIDAD, ORDEN, DES_CAS, DES_EUS, DES_PLURAL_CAS, DES_PLURAL_EUS, PADRE,
    TIPO_REGISTRO, RECHAZO_CAS, RECHAZO_EUS, FRASE1_CAS, FRASE1_EUS, FRASE2_CAS, FRASE2_EUS, FRASE3_CAS,
    FRASE3_EUS, FRASE4_CAS, FRASE4_EUS) VALUES
  ('RETENEDOR', 1, 'Retenedor', 'Atxikitzailea', 'Retenedores', 'Atxikitzaileak', 'RETENEDOR', '1',
   'Registro de retenedor rechazado: no se importará.',
   'Atxikitzailearen erregistroa baztertuta: ez da inportatuko.',
   'Alguno de los retenedores del fichero ya existe en el programa.',
   'Fitxategiko atxikitzaileren bat badago jada programan.',
   '¿Qué desea hacer en el caso de que alguno de estos retenedores tenga perceptores asociados en el programa?',
   'Zer egin nahi duzu atxikitzaile horietakoren batek programan hartzaileak baldin baditu?',
   'Deseo agregar los perceptores del fichero a los que tengo en el programa.',
   'Fitxategiko hartzaileak programan ditudanei gehitu nahi dizkiet.',
   'Deseo sustituir los perceptores que tengo en el programa por los del fichero.',
   'Programan ditudan hartzaileak fitxategikoekin ordeztu nahi ditut.'),
  ('PERCEPTOR', 2, 'Perceptor', 'Hartzailea', 'Perceptores', 'Hartzaileak', 'RETENEDOR', '2',
   'Registro de perceptor rechazado: no se importará.',
   'Hartzailearen erregistroa baztertuta: ez da inportatuko.',
   '-', '-', NULL, NULL, NULL, NULL, NULL, NULL);

CREATE TABLE IMPORTACION_MENSAJES (
  CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
  DES_CAS TEXT NOT NULL,
  DES_EUS TEXT NOT NULL
);

INSERT INTO IMPORTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('M_CAPTION', 'Importación de datos', 'Datuen inportazioa'),
  ('M_CANCELAR', '&Cancelar', '&Utzi'),
  ('M_ACEPTAR', '&Aceptar', '&Onartu'),
  ('M_DESCARGA', 'Liberando los datos de la importación...', 'Inportazioaren datuak askatzen...'),
  ('M_SIN_ENTIDADES', 'No hay ninguna entidad de importación definida: no se puede importar.',
   'Ez dago inportazio-entitaterik definituta: ezin da inportatu.'),
  ('M_REGISTRO', 'Registro:', 'Erregistroa:'),
  ('M_CAMPO', 'Campo:', 'Eremua:'),
  ('M_POSICION_INICIAL', 'Posición inicial:', 'Hasierako posizioa:'),
  ('M_AVISO_POSICION', '(La primera posición es la 1. Si no desea importar este campo, consigne 0 en la posición inicial).',
   '(Lehen posizioa 1 da. Eremu hau inportatu nahi ez baduzu, idatzi 0 hasierako posizioan).'),
  ('M_LONGITUD', 'Longitud:', 'Luzera:'),
  ('M_LONGITUD_MAXIMA', 'Longitud máxima:', 'Gehieneko luzera:'),
  ('M_AVISO_LONGITUD', 'La longitud de este campo no es modificable.', 'Eremu honen luzera ezin da aldatu.');
