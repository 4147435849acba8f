-- Messages of the certificate run.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PRESENTAR', 11, 'Ningún certificado ha superado las validaciones: no se ha impreso ninguno. El registro del proceso indica qué perceptores tienen errores.', 'Ziurtagiri batek ere ez ditu balidazioak gainditu: ez da bat ere inprimatu. Prozesuaren erregistroak adierazten du zein hartzailek dituzten akatsak.');
