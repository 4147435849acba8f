-- Support dialog of the help menu: its title and every text, by control and index. The contact
-- data (hours, telephones, addresses) are those of the services that answer for this return.
-- The legal notice (F_ESCUDO) carries its own texts in both languages and has no rows here.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_ATTCON', 'F_ATTCON', -1, 'Atención a consultas', 'Kontsulten arreta', 'FORM'),
  ('F_ATTCON', 'Lbl',       0, 'Si tiene alguna duda sobre el impuesto o sobre el funcionamiento de este programa, puede dirigirse a los servicios siguientes:',
                               'Zergari edo programa honen erabilerari buruzko zalantzarik baduzu, jo ezazu zerbitzu hauetara:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       4, 'Consultas sobre el impuesto: Servicio de Atención al Contribuyente',
                               'Zergari buruzko kontsultak: Zergadunentzako Arreta Zerbitzua', 'LABEL'),
  ('F_ATTCON', 'Lbl',       5, 'Lunes a viernes:', 'Astelehenetik ostiralera:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       6, 'Viernes:', 'Ostirala:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       2, 'Teléfono:', 'Telefonoa:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       3, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
  ('F_ATTCON', 'LblDat',    0, 'de 8:30 a 14:00 h', '8:30-14:00', 'LABEL'),
  ('F_ATTCON', 'LblDat',    1, 'de 8:30 a 14:00 h', '8:30-14:00', 'LABEL'),
  ('F_ATTCON', 'LblDat',    2, '900 832 005', '900 832 005', 'LABEL'),
  ('F_ATTCON', 'LblDat',    3, 'z83@darizido.example', 'z83@darizido.example', 'LABEL'),
  ('F_ATTCON', 'Lbl',       7, 'Consultas sobre el programa: Servicio de Soporte Informático',
                               'Programari buruzko kontsultak: Laguntza Informatikoko Zerbitzua', 'LABEL'),
  ('F_ATTCON', 'Lbl',       9, 'Lunes a viernes:', 'Astelehenetik ostiralera:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       8, 'Viernes:', 'Ostirala:', 'LABEL'),
  ('F_ATTCON', 'Lbl',      11, 'Teléfono:', 'Telefonoa:', 'LABEL'),
  ('F_ATTCON', 'Lbl',      10, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
  ('F_ATTCON', 'LblDat',    4, 'de 9:00 a 14:00 y de 15:30 a 18:00 h', '9:00-14:00 eta 15:30-18:00', 'LABEL'),
  ('F_ATTCON', 'LblDat',    5, 'de 9:00 a 14:00 y de 15:30 a 18:00 h', '9:00-14:00 eta 15:30-18:00', 'LABEL'),
  ('F_ATTCON', 'LblDat',    6, '900 832 006', '900 832 006', 'LABEL'),
  ('F_ATTCON', 'LblDat',    7, 'soporte.z83@darizido.example', 'soporte.z83@darizido.example', 'LABEL'),
  ('F_ATTCON', 'Lbl',       1, 'Las llamadas a los números 900 son gratuitas.', '900 zenbakietara egindako deiak doakoak dira.', 'LABEL');
