-- Disability degree of a recipient. Only "no disability" is recorded here: the codes of the
-- degrees are to be taken from the form's instructions before they are added.
INSERT INTO LISTA_DISCAPACIDAD (CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('0', 'SIN DISCAPACIDAD O CON GRADO INFERIOR AL 33%', 'EZGAITASUNIK GABE EDO %33 BAINO GRADU TXIKIAGOAREKIN');
