-- Screens: field formats, bindings of window controls to properties of value records, and the
-- captions of window controls in Spanish (DES_CAS) and Basque (DES_EUS). INDICE is the member of
-- a control array, -1 for a single control. A binding is keyed per screen by object and property.

CREATE TABLE INTERFACES_PAN_FORMATOS (
  FORMATO            TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
  FORMATO_GENERICO   TEXT    NOT NULL COLLATE NOCASE
                     CHECK (upper(trim(FORMATO_GENERICO)) IN ('FECHA', 'HORA', 'IMPORTE', 'NUMERO', 'CODIGO', 'TEXTO')),
  SEPARADORES_MILES  TEXT,
  SIGNO              TEXT,
  LONGITUD           INTEGER DEFAULT 0,
  DECIMALES          INTEGER DEFAULT 0,
  CEROS_IZQUIERDA    TEXT,
  CEROS_DERECHA      TEXT,
  MAYUSCULAS         TEXT,
  MOSTRAR_CERO       TEXT,
  PUNTO_COMA         TEXT,
  CUALQUIER_CARACTER TEXT,
  ALFABETICOS        TEXT,
  DIGITOS            TEXT,
  ESPACIOS           TEXT,
  OTROS_CARACTERES   TEXT,
  PROHIBIDOS         TEXT
);

CREATE TABLE INTERFACES_PAN (
  PANTALLA    TEXT    NOT NULL COLLATE NOCASE,
  OBJETO      TEXT    NOT NULL COLLATE NOCASE,
  PROPIEDAD   TEXT    NOT NULL COLLATE NOCASE,
  CONTROL     TEXT    NOT NULL COLLATE NOCASE,
  INDICE      INTEGER NOT NULL DEFAULT -1,
  TIPOCONTROL TEXT    NOT NULL CHECK (TIPOCONTROL IN ('TEXTBOX', 'CUSTOM_TEXTBOX', 'CUSTOM_SINO', 'COMBO',
                      'LABEL', 'CHECK', 'OPTION', 'FORM', 'BOTON', 'FRAME', 'MENU')),
  FORMATO     TEXT    COLLATE NOCASE,
  ALINEACION  TEXT,
  PRIMARY KEY (PANTALLA, OBJETO, PROPIEDAD)
);

CREATE TABLE DEFINICIONES_PAN (
  PANTALLA    TEXT    NOT NULL COLLATE NOCASE,
  CONTROL     TEXT    NOT NULL COLLATE NOCASE,
  INDICE      INTEGER NOT NULL DEFAULT -1,
  DES_CAS     TEXT    NOT NULL,
  DES_EUS     TEXT    NOT NULL,
  TIPOCONTROL TEXT    NOT NULL CHECK (TIPOCONTROL IN ('TEXTBOX', 'CUSTOM_TEXTBOX', 'CUSTOM_SINO', 'COMBO',
                      'LABEL', 'CHECK', 'OPTION', 'FORM', 'BOTON', 'FRAME', 'MENU')),
  PRIMARY KEY (PANTALLA, CONTROL, INDICE)
);

-- Main window: its title (the program appends the version) and every menu entry.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('MDI', 'MDI',               -1, 'Darizido Tavru Pernosta - Modelo Z83 2005', 'Darizido Tavru Pernosta - Z83 Eredua 2005', 'FORM'),
  ('MDI', 'MnuRetenedor',      -1, '&Declarante', '&Atxikitzailea', 'MENU'),
  ('MDI', 'MnuRet',             1, '&Abrir', '&Ireki', 'MENU'),
  ('MDI', 'MnuRet',             2, '-', '-', 'MENU'),
  ('MDI', 'MnuRet',             3, '&Salir', 'I&rten', 'MENU'),
  ('MDI', 'mnuConsultas',      -1, '&Consultas', '&Kontsultak', 'MENU'),
  ('MDI', 'mnuUtil',           -1, '&Utilidades', '&Tresnak', 'MENU'),
  ('MDI', 'MnuHacerCopia',     -1, 'Hacer Copias de Seguridad', 'Segurtasun-kopiak egin', 'MENU'),
  ('MDI', 'MnuRecuperarCopia', -1, 'Recuperar Copia de Seguridad', 'Segurtasun-kopia berreskuratu', 'MENU'),
  ('MDI', 'MnuImportacion',    -1, 'Importar Datos', 'Datuak inportatu', 'MENU'),
  ('MDI', 'mnuIdioma',         -1, 'Idioma', 'Hizkuntza', 'MENU'),
  ('MDI', 'mnuIdCas',          -1, 'Castellano', 'Gaztelania', 'MENU'),
  ('MDI', 'mnuIdEus',          -1, 'Euskera', 'Euskara', 'MENU'),
  ('MDI', 'mnuGuion',          -1, '-', '-', 'MENU'),
  ('MDI', 'MnuVisor',          -1, 'Examinar el contenido del fichero de Internet o disquete para presentar',
                                   'Aurkezteko Interneteko fitxategiaren edo disketearen edukia aztertu', 'MENU'),
  ('MDI', 'mnuImpresion',      -1, 'D&isquetes-Impresos/Internet', 'D&isketeak-Inprimakiak/Internet', 'MENU'),
  ('MDI', 'MnuPresentador',    -1, '&Presentador', 'A&urkezlea', 'MENU'),
  ('MDI', 'mnuOtrasOpciones',  -1, '&Otras Opciones', '&Beste Aukerak', 'MENU'),
  ('MDI', 'mnuEscrito',        -1, '&Escrito de Rectificación', '&Zuzenketa-idazkia', 'MENU'),
  ('MDI', 'mnuContestacion',   -1, '&Contestación a Requerimiento', '&Agindeiari erantzuna', 'MENU'),
  ('MDI', 'mnuRecurso',        -1, '&Recurso de Reposición', '&Berraztertze-errekurtsoa', 'MENU'),
  ('MDI', 'mnuAyuda',          -1, '&Ayuda', '&Laguntza', 'MENU'),
  ('MDI', 'mnuAyInd',          -1, 'Instrucciones', 'Jarraibideak', 'MENU'),
  ('MDI', 'mnuAyCons',         -1, 'Atención a consultas', 'Kontsulten arreta', 'MENU');

-- The start screen and the code-list dialog carry these texts themselves; the rows give a window
-- that captions them from the table the same words.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
  ('F_INICIO', 'lblCaption', -1, 'Darizido Tavru Pernosta', 'Darizido Tavru Pernosta', 'LABEL'),
  ('F_LISTA',  'cmd',         0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_LISTA',  'cmd',         1, '&Cancelar', '&Utzi', 'BOTON'),
  ('F_LISTA',  'opt',         0, 'Ordenar por código', 'Ordenatu kodearen arabera', 'OPTION'),
  ('F_LISTA',  'opt',         1, 'Ordenar por descripción', 'Ordenatu deskripzioaren arabera', 'OPTION');
