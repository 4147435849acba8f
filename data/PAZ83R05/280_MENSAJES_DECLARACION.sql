-- Messages of the annual-summary window's recovery of the month amounts from the periodic-return
-- program (group IMPORTAR, after the ones of the database search).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('IMPORTAR', 12, 'Se han importado los importes mensuales de las declaraciones periódicas. Revíselos y pulse Aceptar para grabarlos, o Cancelar para descartarlos.', 'Aldizkako aitorpenen hileko zenbatekoak inportatu dira. Berrikusi itzazu eta sakatu Onartu grabatzeko, edo Utzi baztertzeko.'),
  ('IMPORTAR', 13, 'Los siguientes periodos de las declaraciones periódicas no corresponden a ningún mes y sus importes no se han importado:', 'Aldizkako aitorpenen ondoko aldiak ez dagozkio inongo hilabeteri, eta haien zenbatekoak ez dira inportatu:'),
  ('IMPORTAR', 14, 'Ningún periodo de las declaraciones periódicas de este retenedor corresponde a un mes. No se ha importado nada. Periodos encontrados:', 'Atxikitzaile honen aldizkako aitorpenen aldietako bat ere ez dagokio hilabete bati. Ez da ezer inportatu. Aurkitutako aldiak:');
