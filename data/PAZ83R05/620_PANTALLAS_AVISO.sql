-- Support dialog of the help menu: its title and every text, by control and index. No contact is
-- shipped: the values say where the authority publishes its services' hours, telephones and
-- addresses. An installation that knows them sets them in the program's INI file, section
-- "Atencion", by the tag of each value ("QVS_TEL=..." for both languages, "QVS_TEL_E=..." for
-- Basque only); see F_ATTCON.
-- The legal notice (F_ESCUDO) carries its own texts in both languages and has no rows here.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_ATTCON', 'F_ATTCON', -1, 'Atención a consultas', 'Kontsulten arreta', 'FORM'),
  ('F_ATTCON', 'Lbl',       0, 'Si tiene alguna duda sobre el impuesto o sobre el funcionamiento de este programa, puede dirigirse a los servicios de atención de la administración tributaria:',
                               'Zergari edo programa honen erabilerari buruzko zalantzarik baduzu, jo ezazu zerga-administrazioaren arreta-zerbitzuetara:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       4, 'Consultas sobre el impuesto', 'Zergari buruzko kontsultak', 'LABEL'),
  ('F_ATTCON', 'Lbl',       5, 'Horario:', 'Ordutegia:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       6, 'Viernes:', 'Ostirala:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       2, 'Teléfono:', 'Telefonoa:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       3, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
  ('F_ATTCON', 'LblDat',    0, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'LblDat',    1, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'LblDat',    2, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'LblDat',    3, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'Lbl',       7, 'Consultas sobre el programa', 'Programari buruzko kontsultak', 'LABEL'),
  ('F_ATTCON', 'Lbl',       9, 'Horario:', 'Ordutegia:', 'LABEL'),
  ('F_ATTCON', 'Lbl',       8, 'Viernes:', 'Ostirala:', 'LABEL'),
  ('F_ATTCON', 'Lbl',      11, 'Teléfono:', 'Telefonoa:', 'LABEL'),
  ('F_ATTCON', 'Lbl',      10, 'Correo electrónico:', 'Posta elektronikoa:', 'LABEL'),
  ('F_ATTCON', 'LblDat',    4, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'LblDat',    5, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'LblDat',    6, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'LblDat',    7, 'Véase su sede electrónica', 'Ikus haren egoitza elektronikoa', 'LABEL'),
  ('F_ATTCON', 'Lbl',       1, 'Horarios, teléfonos y direcciones en la sede electrónica de la administración tributaria.',
                               'Ordutegiak, telefonoak eta helbideak zerga-administrazioaren egoitza elektronikoan.', 'LABEL');
