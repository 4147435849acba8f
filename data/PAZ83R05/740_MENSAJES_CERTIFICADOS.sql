-- Messages of the certificate run.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PRESENTAR', 11, 'Ningún certificado ha superado las validaciones: no se ha impreso ninguno. El registro del proceso indica qué perceptores tienen errores.', 'Ziurtagiri batek ere ez ditu balidazioak gainditu: ez da bat ere inprimatu. Prozesuaren erregistroak adierazten du zein hartzailek dituzten akatsak.');

-- A certificate that cannot be computed is neither shown nor printed; "%1" stands for its year.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CLS', 40, 'Una línea de pago del perceptor no se puede leer: su certificado del ejercicio %1 no se calcula, y ni se muestra ni se imprime.', 'Hartzailearen ordainketa-lerro bat ezin da irakurri: haren %1 ekitaldiko ziurtagiria ez da kalkulatzen, eta ez da erakusten ez inprimatzen.'),
  ('CLS', 41, 'El certificado del ejercicio %1 del perceptor no se puede calcular: ni se muestra ni se imprime.', 'Hartzailearen %1 ekitaldiko ziurtagiria ezin da kalkulatu: ez da erakusten ez inprimatzen.');
