-- Messages about the user's data, by group and number, in Spanish and Basque. The main program
-- preloads group CON; every other group is read when first asked for.

-- Screens and commands of the main program.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 1, '¿Desea eliminar el retenedor seleccionado?', 'Hautatutako atxikitzailea ezabatu nahi duzu?'),
  ('PAN', 3, '¿Desea eliminar el perceptor seleccionado?', 'Hautatutako hartzailea ezabatu nahi duzu?'),
  ('PAN', 4, 'El retenedor tiene perceptores grabados, que también se eliminarán. ¿Desea eliminar el retenedor seleccionado?', 'Atxikitzaileak hartzaileak ditu grabatuta, eta horiek ere ezabatu egingo dira. Hautatutako atxikitzailea ezabatu nahi duzu?'),
  ('PAN', 5, 'Eliminar retenedor', 'Atxikitzailea ezabatu'),
  ('PAN', 7, 'Eliminar perceptor', 'Hartzailea ezabatu'),
  ('PAN', 8, 'Otro usuario está trabajando con estos datos. Inténtelo de nuevo más tarde.', 'Beste erabiltzaile bat datu hauekin ari da lanean. Saiatu berriro geroago.'),
  ('PAN', 15, 'La copia de seguridad se ha realizado correctamente en el fichero', 'Segurtasun-kopia behar bezala egin da fitxategi honetan:'),
  ('PAN', 16, 'La copia de seguridad se ha recuperado correctamente.', 'Segurtasun-kopia behar bezala berreskuratu da.'),
  ('PAN', 17, 'No se ha podido realizar la copia de seguridad.', 'Ezin izan da segurtasun-kopia egin.'),
  ('PAN', 18, 'No se ha podido recuperar la copia de seguridad.', 'Ezin izan da segurtasun-kopia berreskuratu.'),
  ('PAN', 19, 'Hay otros usuarios trabajando con el programa. Esta operación sólo puede realizarse cuando nadie más lo está utilizando.', 'Beste erabiltzaile batzuk programarekin lanean ari dira. Eragiketa hau beste inor programa erabiltzen ari ez denean baino ezin da egin.'),
  ('PAN', 22, 'Antes de continuar debe cumplimentar los datos del presentador.', 'Jarraitu aurretik, aurkezlearen datuak bete behar dituzu.'),
  ('PAN', 23, 'Antes de realizar la presentación debe cumplimentar los datos del presentador.', 'Aurkezpena egin aurretik, aurkezlearen datuak bete behar dituzu.'),
  ('PAN', 24, 'La declaración del resumen anual no se ha grabado. Acceda a la pantalla del resumen anual y grábela.', 'Urteko laburpenaren aitorpena ez da grabatu. Sartu urteko laburpenaren pantailan eta grabatu ezazu.'),
  ('PAN', 25, 'El retenedor no tiene ningún perceptor grabado.', 'Atxikitzaileak ez du hartzailerik grabatuta.'),
  ('PAN', 26, 'Antes de importar datos debe cumplimentar los datos del presentador.', 'Datuak inportatu aurretik, aurkezlearen datuak bete behar dituzu.'),
  ('PAN', 27, 'Fichero de texto del resumen anual Z83 (formato de presentación)', 'Z83 urteko laburpenaren testu-fitxategia (aurkezpen-formatua)'),
  ('PAN', 28, 'Siglas de la vía pública', 'Bide publikoaren siglak'),
  ('PAN', 29, 'Provincias', 'Probintziak'),
  ('PAN', 31, 'Claves de percepción', 'Ordainsari-gakoak'),
  ('PAN', 32, 'Subclaves de la clave B', 'B gakoaren azpigakoak'),
  ('PAN', 33, 'Subclaves de la clave F', 'F gakoaren azpigakoak'),
  ('PAN', 34, 'Subclaves de la clave G', 'G gakoaren azpigakoak'),
  ('PAN', 35, 'Subclaves de la clave H', 'H gakoaren azpigakoak'),
  ('PAN', 36, 'Subclaves de la clave L', 'L gakoaren azpigakoak'),
  ('PAN', 37, 'Presentación del resumen anual', 'Urteko laburpenaren aurkezpena'),
  ('PAN', 38, 'Sólo se puede emitir el certificado de retenciones de las declaraciones del ejercicio 2005 o posteriores.', 'Atxikipen-ziurtagiria 2005eko edo geroagoko ekitaldietako aitorpenetarako baino ezin da egin.'),
  ('PAN', 39, 'Debe seleccionar al menos un perceptor.', 'Gutxienez hartzaile bat hautatu behar duzu.'),
  ('PAN', 40, 'No se han podido recuperar los datos del ejercicio anterior. El programa se cerrará.', 'Ezin izan dira aurreko ekitaldiko datuak berreskuratu. Programa itxi egingo da.'),
  ('PAN', 47, 'No hay ningún retenedor grabado.', 'Ez dago atxikitzailerik grabatuta.'),
  ('PAN', 50, 'Perceptores del retenedor', 'Atxikitzailearen hartzaileak'),
  ('PAN', 51, 'Número de perceptores:', 'Hartzaile kopurua:'),
  ('PAN', 52, 'Grados de discapacidad', 'Desgaitasun-mailak'),
  ('PAN', 61, 'No hay ningún registro que cumpla las condiciones de la consulta.', 'Ez dago kontsultaren baldintzak betetzen dituen erregistrorik.'),
  ('PAN', 62, 'Número de registros:', 'Erregistro kopurua:'),
  ('PAN', 63, 'Cargando los registros de la consulta...', 'Kontsultaren erregistroak kargatzen...'),
  ('PAN', 64, 'Este perceptor está grabado con el NIF de su representante: su NIF no se puede modificar.', 'Hartzaile hau bere ordezkariaren IFZarekin dago grabatuta: ezin da haren IFZa aldatu.'),
  ('PAN', 65, 'Retenciones e ingresos a cuenta del IRPF. Resumen anual (modelo Z83)', 'PFEZaren atxikipenak eta konturako sarrerak. Urteko laburpena (Z83 eredua)'),
  ('PAN', 66, 'Servicio de Gestión Tributaria', 'Zerga Kudeaketarako Zerbitzua'),
  ('PAN', 67, 'Subclaves de la clave I', 'I gakoaren azpigakoak'),
  ('PAN', 68, 'Contenido de la copia de seguridad', 'Segurtasun-kopiaren edukia'),
  ('PAN', 69, 'Número de elementos:', 'Elementu kopurua:');

-- Records: keys that are already taken, persons already registered.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 1, 'Ya existe un retenedor con este NIF.', 'Badago IFZ hau duen atxikitzaile bat.'),
  ('CLS', 2, 'Este perceptor ya está grabado para el retenedor.', 'Hartzaile hau atxikitzaile honentzat grabatuta dago jada.'),
  ('CLS', 4, 'Ya existe una persona grabada con este NIF. ¿Desea recuperar sus datos?', 'Badago IFZ hau duen pertsona bat grabatuta. Haren datuak berreskuratu nahi dituzu?'),
  ('CLS', 5, 'El NIF del perceptor no puede ser el mismo que el del retenedor.', 'Hartzailearen IFZa ezin da atxikitzailearen berbera izan.'),
  ('CLS', 7, 'El nuevo NIF del retenedor no puede ser el de uno de sus perceptores.', 'Atxikitzailearen IFZ berria ezin da bere hartzaileetako baten IFZa izan.'),
  ('CLS', 8, 'Ya existe un certificado de retenciones para este perceptor.', 'Badago hartzaile honentzako atxikipen-ziurtagiri bat.');

-- Groups of the error tree and record counts of the lists.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('GRP', 1, 'Presentador', 'Aurkezlea'),
  ('GRP', 2, 'Retenedor', 'Atxikitzailea'),
  ('GRP', 3, 'Perceptores', 'Hartzaileak'),
  ('GRP', 4, 'Perceptor', 'Hartzailea'),
  ('GRP', 7, 'Número de perceptores:', 'Hartzaile kopurua:'),
  ('GRP', 8, 'Número de retenedores:', 'Atxikitzaile kopurua:');

-- Checks of the user's choices.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('VAL', 1, 'El NIF no es correcto.', 'IFZa ez da zuzena.'),
  ('VAL', 3, 'Antes de elegir la subclave debe indicar la clave de percepción.', 'Azpigakoa aukeratu aurretik, ordainsari-gakoa adierazi behar duzu.'),
  ('VAL', 5, 'No se ha modificado el NIF.', 'Ez da IFZa aldatu.'),
  ('VAL', 6, 'La clave de percepción no es válida.', 'Ordainsari-gakoa ez da baliozkoa.'),
  ('VAL', 7, 'Debe seleccionar al menos una declaración.', 'Gutxienez aitorpen bat hautatu behar duzu.'),
  ('VAL', 8, 'Un fichero para Internet no puede contener más de 100 declaraciones.', 'Interneterako fitxategi batek ezin ditu 100 aitorpen baino gehiago izan.'),
  ('VAL', 9, 'Correcto', 'Zuzena'),
  ('VAL', 10, 'Con errores', 'Akatsekin');

-- The question asked when a new NIF already belongs to a registered person: first part, the
-- NIF and name, last part.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('NIF', 1, 'El nuevo NIF ya está grabado a nombre de:', 'IFZ berria honen izenean dago grabatuta:'),
  ('NIF', 2, '¿Desea continuar con el cambio de NIF?', 'IFZ aldaketarekin jarraitu nahi duzu?');

-- Titles of the printed recipients query.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('LIS', 1, 'Consulta de perceptores', 'Hartzaileen kontsulta'),
  ('LIS', 2, 'Número de registros:', 'Erregistro kopurua:'),
  ('LIS', 3, 'Resumen anual de retenciones e ingresos a cuenta - Modelo Z83 - Ejercicio 2005', 'Atxikipenen eta konturako sarreren urteko laburpena - Z83 eredua - 2005eko ekitaldia');

-- Import of the monthly amounts from the periodic returns program.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('IMPORTAR', 1, 'Todos los ficheros', 'Fitxategi guztiak'),
  ('IMPORTAR', 2, 'El fichero elegido no tiene el nombre esperado.', 'Aukeratutako fitxategiak ez du espero zen izena.'),
  ('IMPORTAR', 3, 'El fichero elegido no existe.', 'Aukeratutako fitxategia ez dago.'),
  ('IMPORTAR', 4, 'Buscar la base de datos de las declaraciones periódicas', 'Aldizkako aitorpenen datu-basea bilatu'),
  ('IMPORTAR', 6, 'No se ha encontrado la base de datos del programa de declaraciones periódicas de retenciones. Indique dónde se encuentra.', 'Ez da aurkitu atxikipenen aldizkako aitorpenen programaren datu-basea. Adierazi non dagoen.'),
  ('IMPORTAR', 8, 'Se han importado los importes mensuales de las declaraciones periódicas.', 'Aldizkako aitorpenen hileko zenbatekoak inportatu dira.'),
  ('IMPORTAR', 10, 'Bases de datos', 'Datu-baseak'),
  ('IMPORTAR', 11, 'No hay datos de declaraciones periódicas para este retenedor.', 'Ez dago atxikitzaile honen aldizkako aitorpenen daturik.');
