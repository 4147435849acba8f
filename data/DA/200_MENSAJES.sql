-- Messages of the attached-documents library. CON: the run (preloaded at its start); CLS: the
-- storing of a document part; IMP: the printing of a document; GRV and AVI: the document checks
-- (the number is the error code).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CON', 1, 'No se ha podido obtener el número del nuevo documento. El documento no se abre.',
             'Ezin izan da agiri berriaren zenbakia lortu. Agiria ez da irekiko.'),
  ('CLS', 1, 'Los datos de esta parte del documento ya estaban grabados. No se han grabado de nuevo.',
             'Agiriaren zati honetako datuak grabatuta zeuden lehendik. Ez dira berriro grabatu.'),
  ('CLS', 2, 'No se ha encontrado el documento cuyos datos se querían modificar. No se ha grabado nada.',
             'Ez da aurkitu datuak aldatu nahi zitzaizkion agiria. Ez da ezer grabatu.'),
  ('CLS', 3, 'El dato es más largo de lo que se puede grabar. No se ha grabado nada.',
             'Datua grabatu daitekeena baino luzeagoa da. Ez da ezer grabatu.'),
  ('IMP', 1, 'El documento no se ha impreso.', 'Agiria ez da inprimatu.'),
  ('IMP', 2, 'Solo se ha impreso una parte del documento. Vuelva a imprimirlo entero cuando la impresora esté disponible.',
             'Agiriaren zati bat baino ez da inprimatu. Inprimatu berriro osorik inprimagailua erabilgarri dagoenean.'),
  ('IMP', 3, 'El documento no se puede imprimir: no se han encontrado sus datos grabados.',
             'Agiria ezin da inprimatu: ez dira aurkitu haren datu grabatuak.'),
  ('GRV', 1, 'Falta un dato obligatorio', 'Nahitaezko datu bat falta da'),
  ('GRV', 2, 'El NIF no es correcto', 'IFZa ez da zuzena'),
  ('GRV', 3, 'Los datos de la cuenta bancaria no son correctos', 'Banku-kontuaren datuak ez dira zuzenak'),
  ('GRV', 4, 'Debe marcar un único tipo de acto recurrido', 'Errekurritutako egintza mota bakar bat markatu behar duzu'),
  ('GRV', 5, 'Ha marcado una garantía sin indicar el importe garantizado',
             'Berme bat markatu duzu bermatutako zenbatekoa adierazi gabe'),
  ('GRV', 6, 'El NIF del representante no puede ser el del contribuyente o recurrente',
             'Ordezkariaren IFZa ezin da zergadunarena edo errekurtsogilearena izan'),
  ('AVI', 1, 'No ha rellenado las alegaciones ni la documentación aportada. ¿Desea continuar?',
             'Ez dituzu bete ez alegazioak ez aurkeztutako agiriak. Jarraitu nahi duzu?');
