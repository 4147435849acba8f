-- Captions of the window that offers last year's data on the first start. The search dialog
-- for last year's database writes its own texts.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_RDZ83', 'F_RDZ83', -1, 'Recuperación de datos del ejercicio anterior', 'Aurreko ekitaldiko datuak berreskuratzea', 'FORM'),
  ('F_RDZ83', 'LblDat',   0, 'Recuperación de datos del ejercicio anterior', 'Aurreko ekitaldiko datuak berreskuratzea', 'LABEL'),
  ('F_RDZ83', 'Lbl',      0, '¿ Desea recuperar los datos del ejercicio anterior ?', 'Aurreko ekitaldiko datuak berreskuratu nahi dituzu?', 'LABEL'),
  ('F_RDZ83', 'Lbl',      1, 'SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior.', 'BAI, aurreko ekitaldian sartu nituen datuen kopia zehatza berreskuratu nahi dut.', 'LABEL'),
  ('F_RDZ83', 'Lbl',      2, 'SÍ, deseo recuperarlos, pero: ', 'BAI, berreskuratu nahi ditut, baina: ', 'LABEL'),
  ('F_RDZ83', 'Lbl',      3, 'NO deseo recuperarlos.', 'EZ ditut berreskuratu nahi.', 'LABEL'),
  ('F_RDZ83', 'Lbl',      4, 'A) De los perceptores (trabajadores) solo me interesa recuperar sus datos identificativos, ya que los datos económicos serán distintos.', 'A) Hartzaileen (langileen) identifikazio-datuak baino ez ditut berreskuratu nahi, datu ekonomikoak desberdinak izango baitira.', 'LABEL'),
  ('F_RDZ83', 'Lbl',      5, 'NOTA: Los importes del resumen anual de retenciones e ingresos a cuenta ingresados del ejercicio anterior no se recuperan.', 'OHARRA: Aurreko ekitaldian sartutako atxikipenen eta konturako sarreren urteko laburpeneko zenbatekoak ez dira berreskuratzen.', 'LABEL'),
  ('F_RDZ83', 'Lbl',      6, 'NOTA: Los importes del resumen anual de retenciones e ingresos a cuenta ingresados del ejercicio anterior no se recuperan.', 'OHARRA: Aurreko ekitaldian sartutako atxikipenen eta konturako sarreren urteko laburpeneko zenbatekoak ez dira berreskuratzen.', 'LABEL'),
  ('F_RDZ83', 'Cmd',      0, '...', '...', 'BOTON'),
  ('F_RDZ83', 'Cmd',      1, '...', '...', 'BOTON'),
  ('F_RDZ83', 'Cmd',      2, '...', '...', 'BOTON');
