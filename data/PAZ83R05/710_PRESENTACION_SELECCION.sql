-- The selection window of the presentation manager: the fields of its list of declarations, its
-- filter combos and the texts of its windows (selection window and sort-order dialog). The manager
-- reads the tables named after itself ("PRESENTACION") followed by "_CAMPOS", "_COMBOS" and
-- "_MENSAJES"; the rows come from the stored query LST03 of the working database.
--
-- Fields: CAMPO names the field (the combos and the remembered settings use it), CAMPO_TABLA_CAS
-- and CAMPO_TABLA_EUS the column of LST03 that holds it in each language (empty: the column named
-- like the field). The submission run reads the columns "NIF" and "EJERCICIO" of the rows it is
-- given. A field not shown (VISIBLE 'N') is still fetched, and may filter or sort the list: the
-- stamp's date and time sort by FECHA_ORDEN, which holds them as year, month, day and time.
CREATE TABLE PRESENTACION_CAMPOS (
  CAMPO           TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
  TIPO            TEXT    NOT NULL,
  LONGITUD        INTEGER NOT NULL,
  ALINEACION      TEXT    NOT NULL,
  DES_CAS         TEXT    NOT NULL,
  DES_EUS         TEXT    NOT NULL,
  VISIBLE         TEXT    NOT NULL,
  ORDENABLE       TEXT    NOT NULL,
  ORDEN_INICIAL   INTEGER NOT NULL DEFAULT 0,
  CAMPO_TABLA_CAS TEXT    NOT NULL DEFAULT '',
  CAMPO_TABLA_EUS TEXT    NOT NULL DEFAULT '',
  TIT_CAS         TEXT    NOT NULL,
  TIT_EUS         TEXT    NOT NULL,
  FORMATEO        TEXT    NOT NULL DEFAULT '',
  ORDEN           INTEGER NOT NULL UNIQUE
);

INSERT INTO PRESENTACION_CAMPOS (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, VISIBLE, ORDENABLE,
                                 ORDEN_INICIAL, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIT_CAS, TIT_EUS, FORMATEO,
                                 ORDEN) VALUES
  ('NIF', 'STR', 9, 'I', 'NIF del declarante', 'Atxikitzailearen IFZ', 'S', 'S', 2, 'NIF', '',
   'NIF', 'IFZ', '', 1),
  ('NOMBRE', 'STR', 40, 'I', 'Nombre o razón social', 'Izen-abizenak edo sozietatearen izena', 'S', 'S', 1,
   'NOMBRE', '', 'Nombre o razón social', 'Izen-abizenak edo izena', '', 2),
  ('EJERCICIO', 'LNG', 9, 'C', 'Ejercicio', 'Ekitaldia', 'S', 'S', 0, 'EJERCICIO', '',
   'Ejercicio', 'Ekitaldia', '', 3),
  ('FECHA', 'STR', 10, 'C', 'Fecha de presentación', 'Aurkezpen-data', 'S', 'N', 0, 'FECHA', '',
   'Fecha', 'Data', '', 4),
  ('HORA', 'STR', 8, 'C', 'Hora de presentación', 'Aurkezpen-ordua', 'S', 'N', 0, 'HORA', '',
   'Hora', 'Ordua', '', 5),
  ('FECHA_ORDEN', 'STR', 19, 'I', 'Fecha y hora de presentación', 'Aurkezpen-data eta -ordua', 'N', 'S', 0,
   'FECHA_ORDEN', '', '', '', '', 6),
  ('DESTINO', 'STR', 1, 'C', 'Código del destino', 'Helmugaren kodea', 'N', 'N', 0, 'DESTINO', '',
   'Destino', 'Helmuga', '', 7),
  ('DES_DESTINO', 'STR', 25, 'I', 'Destino', 'Helmuga', 'S', 'S', 0, 'DESTINO_CAS', 'DESTINO_EUS',
   'Destino', 'Helmuga', '', 8),
  ('IMPORTE', 'CUR', 18, 'D', 'Importe total', 'Zenbateko osoa', 'S', 'S', 0, 'IMPORTE', '',
   'Importe total', 'Zenbateko osoa', 'IMPORTE', 9);

-- Filter combos, left to right in ORDEN: the code field filters the list, the description field
-- is what the user picks from; OPCION_TODOS 'S' heads the list with "(TODOS)", which lifts the
-- filter; ANCHURA is the width in twips (0 keeps the window's own).
CREATE TABLE PRESENTACION_COMBOS (
  NOMBRE            TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
  DES_CAS           TEXT    NOT NULL,
  DES_EUS           TEXT    NOT NULL,
  CAMPO_CODIGO      TEXT    NOT NULL,
  CAMPO_DESCRIPCION TEXT    NOT NULL,
  OPCION_TODOS      TEXT    NOT NULL DEFAULT 'N',
  ANCHURA           NUMERIC NOT NULL DEFAULT 0,
  ORDEN             INTEGER NOT NULL UNIQUE
);

INSERT INTO PRESENTACION_COMBOS (NOMBRE, DES_CAS, DES_EUS, CAMPO_CODIGO, CAMPO_DESCRIPCION, OPCION_TODOS,
                                 ANCHURA, ORDEN) VALUES
  ('DESTINO', 'Destino', 'Helmuga', 'DESTINO', 'DES_DESTINO', 'S', 2500, 1),
  ('EJERCICIO', 'Ejercicio', 'Ekitaldia', 'EJERCICIO', 'EJERCICIO', 'S', 1500, 2);

-- The texts of the manager, the selection window and the sort-order dialog.
INSERT INTO PRESENTACION_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
  ('(TODOS)', '(TODOS)', '(GUZTIAK)'),
  ('M_TRANSMISION', 'Preparando la presentación', 'Aurkezpena prestatzen'),
  ('M_MENTITULO', 'Forma de pago', 'Ordainketa modua'),
  ('M_MENSAJE1', 'Declaraciones que se pagarán por domiciliación bancaria: ', 'Banku-helbideratze bidez ordainduko diren aitorpenak: '),
  ('M_MENSAJE2', 'Declaraciones que se pagarán con carta de pago: ', 'Ordainketa-gutunarekin ordainduko diren aitorpenak: '),
  ('M_MENTITULO2', 'Cambio de la forma de pago', 'Ordainketa modua aldatzea'),
  ('M_SEL_TODAS', 'Seleccionar todas', 'Guztiak hautatu'),
  ('M_SELECCIONAR_TODAS', 'Selecciona todas las declaraciones de la lista', 'Zerrendako aitorpen guztiak hautatzen ditu'),
  ('M_LISTA', 'Imprimir lista', 'Zerrenda inprimatu'),
  ('M_IMPRIMIR_LISTA', 'Imprime la lista de declaraciones tal como se ve', 'Aitorpenen zerrenda ikusten den bezala inprimatzen du'),
  ('M_TECLAS', 'Para seleccionar varias declaraciones, pulse Ctrl o Mayúsculas a la vez que hace clic en ellas, o Mayúsculas y las flechas del teclado.', 'Hainbat aitorpen hautatzeko, sakatu Ktrl edo Maiuskulak haietan klik egiten duzun bitartean, edo Maiuskulak eta teklatuko geziak.'),
  ('M_ORDENAR', '&Ordenar por...', '&Ordenatu honen arabera...'),
  ('M_FORMA_PAGO', 'Modificar forma de pago', 'Ordainketa modua aldatu'),
  ('M_IMPRIMIR', 'IMPRIMIR declaraciones', 'Aitorpenak INPRIMATU'),
  ('M_INTERNET', 'Obtener fichero para presentar por INTERNET', 'INTERNET bidez aurkezteko fitxategia lortu'),
  ('M_IMPRESO_TITULO', 'Lista de declaraciones', 'Aitorpenen zerrenda'),
  ('M_IMPRESO_NUMERO', 'Número de declaraciones', 'Aitorpen kopurua'),
  ('M_FP_SELUNA', 'Para cambiar la forma de pago, seleccione una sola declaración.', 'Ordainketa modua aldatzeko, hautatu aitorpen bakar bat.'),
  ('M_FORM_ORDEN', 'Ordenación de la lista', 'Zerrendaren ordena'),
  ('M_LISTA_DISP', 'Campos disponibles', 'Eremu erabilgarriak'),
  ('M_LISTA_ORDEN', 'Campos por los que se ordenará la lista', 'Zerrenda ordenatzeko eremuak');
