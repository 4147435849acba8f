# Builds one SQLite database from the SQL scripts of a folder, applied in name order in one
# transaction into a temporary file that replaces the output only when every script succeeded.
#   cmake -DSQLITE3=<sqlite3> -DCARPETA=<folder of *.sql> -DSALIDA=<file.MDB> -P ConstruirBaseDatos.cmake
# With -DESQUEMA=<file.sql> (and no SALIDA) the database is built all the same, but what is kept
# is its design: every CREATE statement it holds, in the order it holds them, as a script that a
# program runs to know the template's design (SQLite's own objects left out).
foreach(_v SQLITE3 CARPETA)
  if(NOT DEFINED ${_v} OR "${${_v}}" STREQUAL "")
    message(FATAL_ERROR "ConstruirBaseDatos: falta -D${_v}")
  endif()
endforeach()
if((NOT DEFINED SALIDA OR SALIDA STREQUAL "") AND (NOT DEFINED ESQUEMA OR ESQUEMA STREQUAL ""))
  message(FATAL_ERROR "ConstruirBaseDatos: falta -DSALIDA o -DESQUEMA")
endif()
if(NOT DEFINED SALIDA OR SALIDA STREQUAL "")
  set(SALIDA "${ESQUEMA}.db")
endif()

file(GLOB _guiones "${CARPETA}/*.sql")
list(SORT _guiones)
if(NOT _guiones)
  message(FATAL_ERROR "ConstruirBaseDatos: no hay guiones *.sql en ${CARPETA}")
endif()

get_filename_component(_carpetaSalida "${SALIDA}" DIRECTORY)
get_filename_component(_nombreSalida "${SALIDA}" NAME)
file(MAKE_DIRECTORY "${_carpetaSalida}")
set(_temporal "${SALIDA}.tmp")
file(REMOVE "${_temporal}" "${_temporal}-journal")

# One transaction: a failing statement leaves nothing committed, and the rows go in fast.
# Each script is announced with a mark so that a failure can be traced to its file.
set(_entrada "PRAGMA journal_mode=DELETE;\nPRAGMA foreign_keys=ON;\nBEGIN;\n")
foreach(_g IN LISTS _guiones)
  if(_g MATCHES "'")
    message(FATAL_ERROR "ConstruirBaseDatos: nombre de guion no admitido: ${_g}")
  endif()
  string(APPEND _entrada ".print '@@GUION ${_g}'\n.read '${_g}'\n")
endforeach()
string(APPEND _entrada "COMMIT;\n")
set(_fichEntrada "${_temporal}.guion")
file(WRITE "${_fichEntrada}" "${_entrada}")

execute_process(COMMAND "${SQLITE3}" -bail -batch "${_temporal}"
  INPUT_FILE "${_fichEntrada}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _salida ERROR_VARIABLE _errores)
file(REMOVE "${_fichEntrada}")
if(NOT _rc EQUAL 0)
  set(_guion "?")
  string(REGEX MATCHALL "@@GUION [^\n]*" _marcas "${_salida}")
  if(_marcas)
    list(GET _marcas -1 _ultima)
    string(REPLACE "@@GUION " "" _guion "${_ultima}")
  endif()
  file(REMOVE "${_temporal}" "${_temporal}-journal")
  string(STRIP "${_errores}" _errores)
  message(FATAL_ERROR "${_nombreSalida}: falla el guion ${_guion}: ${_errores}")
endif()

# The finished file must be sound and its references whole.
execute_process(COMMAND "${SQLITE3}" -bail -batch "${_temporal}"
  "PRAGMA integrity_check;" "PRAGMA foreign_key_check;" "PRAGMA journal_mode;"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _salida ERROR_VARIABLE _errores)
string(STRIP "${_salida}" _salida)
if(NOT _rc EQUAL 0 OR NOT _salida STREQUAL "ok\ndelete")
  file(REMOVE "${_temporal}" "${_temporal}-journal")
  message(FATAL_ERROR "${_nombreSalida}: la comprobación de la base de datos falla: ${_salida} ${_errores}")
endif()

if(DEFINED ESQUEMA AND NOT ESQUEMA STREQUAL "")
  execute_process(COMMAND "${SQLITE3}" -bail -batch -list "${_temporal}"
    "SELECT sql || char(10) || ';' FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY rowid;"
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _esquema ERROR_VARIABLE _errores)
  file(REMOVE "${_temporal}" "${_temporal}-journal")
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_nombreSalida}: no se puede leer su diseño: ${_errores}")
  endif()
  file(WRITE "${ESQUEMA}.tmp" "${_esquema}")
  file(RENAME "${ESQUEMA}.tmp" "${ESQUEMA}")
  return()
endif()

# A journal left by a program that stopped on the old file would be rolled into the new one.
file(REMOVE "${SALIDA}-journal")
file(RENAME "${_temporal}" "${SALIDA}")
