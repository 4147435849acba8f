-- The choice of recipients whose certificates are printed together.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_ELEGIR_PERCEPTORES', 'F_ELEGIR_PERCEPTORES', -1, 'Certificados K4R - Elegir perceptores', 'K4R ziurtagiriak - Hartzaileak aukeratu', 'FORM'),
  ('F_ELEGIR_PERCEPTORES', 'Opt', 0, 'Ordenar por &nombre', '&Izenaren arabera ordenatu', 'OPTION'),
  ('F_ELEGIR_PERCEPTORES', 'Opt', 1, 'Ordenar por N&if', 'I&FZaren arabera ordenatu', 'OPTION'),
  ('F_ELEGIR_PERCEPTORES', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_ELEGIR_PERCEPTORES', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON'),
  ('F_ELEGIR_PERCEPTORES', 'Cmd', 2, '&Seleccionar Todos', '&Guztiak hautatu', 'BOTON');
