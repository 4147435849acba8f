-- The recipient list of a withholder: captions of its window, title, buttons and the label of
-- the certificates command. The subtitle (lblDat 0) is written by the window itself.

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_PERCEPTOR_LISTA', 'F_PERCEPTOR_LISTA', -1, 'Lista de Perceptores', 'Hartzaileen zerrenda', 'FORM'),
  ('F_PERCEPTOR_LISTA', 'lblTitulo',          0, 'Lista de Perceptores', 'Hartzaileen zerrenda', 'LABEL'),
  ('F_PERCEPTOR_LISTA', 'Cmd',                0, '&Nuevo', 'Be&rria', 'BOTON'),
  ('F_PERCEPTOR_LISTA', 'Cmd',                1, '&Modificar', 'Al&datu', 'BOTON'),
  ('F_PERCEPTOR_LISTA', 'Cmd',                2, '&Borrar', '&Ezabatu', 'BOTON'),
  ('F_PERCEPTOR_LISTA', 'Cmd',                3, 'Modificar NI&F', 'I&FZa aldatu', 'BOTON'),
  ('F_PERCEPTOR_LISTA', 'Cmd',                4, '&Salir', 'Irte&n', 'BOTON'),
  ('F_PERCEPTOR_LISTA', 'lblDat',             1, 'Imprimir el K4R de varios trabajadores',
                                                 'Hainbat langileren K4R inprimatu', 'LABEL');
