-- The restore replaces the working database: every window on its data must be closed first.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('PAN', 70, 'Antes de recuperar una copia de seguridad cierre todas las ventanas abiertas del programa.', 'Segurtasun-kopia bat berreskuratu aurretik, itxi programaren leiho ireki guztiak.');

-- The refusals of a backup's contents by the backup library (group CS); "%1", "%2" ... stand for
-- what each names.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CS', 1, 'La copia de seguridad no tiene el diseño de la base de datos del programa: %1. No se recuperará.',
            'Segurtasun-kopiak ez du programaren datu-basearen diseinua: %1. Ez da berreskuratuko.'),
  ('CS', 2, 'La copia de seguridad tiene en la tabla %1, en la fila del NIF %2, un dato que el programa no graba: la columna %3 %4. No se recuperará.',
            'Segurtasun-kopiak programak grabatzen ez duen datu bat dauka %1 taulan, %2 IFZaren errenkadan: %3 zutabeak %4. Ez da berreskuratuko.'),
  ('CS', 3, 'no tiene un dato de su tipo (%1)', 'ez dauka bere motako daturik (%1)'),
  ('CS', 4, 'tiene un texto de más de %1 caracteres (%2)', '%1 karaktere baino gehiagoko testu bat dauka (%2)'),
  ('CS', 5, 'tiene caracteres que el programa no admite (%1)', 'programak onartzen ez dituen karaktereak ditu (%1)'),
  ('CS', 6, 'tiene un importe que no se guarda con exactitud (%1)', 'zehaztasunez gordetzen ez den zenbateko bat dauka (%1)'),
  ('CS', 7, 'El contenido de la copia de seguridad no se ha podido leer en %1 segundos. No se recuperará.',
            'Segurtasun-kopiaren edukia ezin izan da %1 segundotan irakurri. Ez da berreskuratuko.');

-- The backup's refusals of a working database that its restore would refuse (the same checks, made
-- before anything is written): %1 what differs; or %1 table, %2 the row's NIF, %3 column, %4 why
-- (3 to 6).
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CS', 8, 'La base de datos de trabajo no tiene el diseño del programa: %1. No se hace la copia de seguridad, porque no se podría recuperar.',
            'Lan-datu-baseak ez du programaren diseinua: %1. Ez da segurtasun-kopia egiten, ezin izango litzatekeelako berreskuratu.'),
  ('CS', 9, 'La base de datos de trabajo tiene en la tabla %1, en la fila del NIF %2, un dato que el programa no graba: la columna %3 %4. No se hace la copia de seguridad, porque no se podría recuperar.',
            'Lan-datu-baseak programak grabatzen ez duen datu bat dauka %1 taulan, %2 IFZaren errenkadan: %3 zutabeak %4. Ez da segurtasun-kopia egiten, ezin izango litzatekeelako berreskuratu.');

-- Why a whole number is refused: more digits than the program's field of the column declares (%1
-- the digits, %2 the value); it follows the column's name as 3 to 6 do.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
  ('CS', 10, 'tiene un número de más de %1 cifras (%2)', '%1 zifra baino gehiagoko zenbaki bat dauka (%2)');
