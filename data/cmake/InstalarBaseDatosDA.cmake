# Puts the shipped attached-documents database in place without touching the user's documents:
# a missing file is copied whole (mode 0600); an existing one gets the shipped rows of the definition tables
# (and any table or column it lacks, and the shipped views), all in one transaction, its documents left as they are.
#   cmake -DSQLITE3=<sqlite3> -DENVIADA=<shipped DA.MDB> -DDESTINO=<DA.MDB in place>
#         [-DSELLO=<stamp file>] -P InstalarBaseDatosDA.cmake
# With a stamp, nothing is done while the file in place exists and the stamp is newer than the
# shipped copy; the stamp is renewed after every copy or update.
# Empty items of the lists read below are skipped where they are met.
cmake_policy(SET CMP0007 NEW)
foreach(_v SQLITE3 ENVIADA DESTINO)
  if(NOT DEFINED ${_v} OR "${${_v}}" STREQUAL "")
    message(FATAL_ERROR "InstalarBaseDatosDA: falta -D${_v}")
  endif()
endforeach()
if(NOT EXISTS "${ENVIADA}")
  message(FATAL_ERROR "InstalarBaseDatosDA: no existe ${ENVIADA}")
endif()

set(_definiciones OBJETOS INTERFACES_BAS INTERFACES_PAN INTERFACES_PAN_FORMATOS DEFINICIONES_PAN MENSAJES
                  LISTA_PERIODOS MOD_EJ_PER)

get_filename_component(_carpeta "${DESTINO}" DIRECTORY)
file(MAKE_DIRECTORY "${_carpeta}")
if(DEFINED SELLO AND NOT SELLO STREQUAL "" AND EXISTS "${DESTINO}" AND EXISTS "${SELLO}")
  if("${SELLO}" IS_NEWER_THAN "${ENVIADA}" AND NOT "${ENVIADA}" IS_NEWER_THAN "${SELLO}")
    return()
  endif()
endif()
macro(_renovar_sello)
  if(DEFINED SELLO AND NOT SELLO STREQUAL "")
    file(TOUCH "${SELLO}")
  endif()
endmacro()

if(NOT EXISTS "${DESTINO}")
  # Copied under another name and renamed, so that a stopped copy never looks like a database; for
  # the user alone, as it will hold the user's documents.
  file(COPY_FILE "${ENVIADA}" "${DESTINO}.tmp")
  file(CHMOD "${DESTINO}.tmp" PERMISSIONS OWNER_READ OWNER_WRITE)
  file(RENAME "${DESTINO}.tmp" "${DESTINO}")
  _renovar_sello()
  return()
endif()

if(ENVIADA MATCHES "['?#%]")
  message(FATAL_ERROR "InstalarBaseDatosDA: ruta no admitida: ${ENVIADA}")
endif()

# The tables of the file in place, and the design of each shipped table.
execute_process(COMMAND "${SQLITE3}" -bail -batch "${DESTINO}"
  "SELECT name FROM sqlite_master WHERE type='table';"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _tablas ERROR_VARIABLE _errores)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${DESTINO}: no se puede leer: ${_errores}")
endif()
string(TOUPPER "${_tablas}" _tablas)
string(REPLACE "\n" ";" _tablas "${_tablas}")
execute_process(COMMAND "${SQLITE3}" -bail -batch -list -separator "|" "${ENVIADA}"
  "SELECT upper(name) FROM sqlite_master WHERE type='table' ORDER BY name;"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _enviadas ERROR_VARIABLE _errores)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${ENVIADA}: no se puede leer: ${_errores}")
endif()
string(REPLACE "\n" ";" _enviadas "${_enviadas}")

# The shipped copy is attached read-only: several updates at once (a network installation's
# stations, the tests) share it, and a writable attachment would take a lock on it in each one.
set(_guion ".timeout 10000\nPRAGMA foreign_keys=ON;\nATTACH 'file:${ENVIADA}?mode=ro' AS enviada;\nBEGIN IMMEDIATE;\n")
foreach(_t IN LISTS _enviadas)
  if(_t STREQUAL "")
    continue()
  endif()
  list(FIND _tablas "${_t}" _i)
  if(_i EQUAL -1)
    execute_process(COMMAND "${SQLITE3}" -bail -batch "${ENVIADA}"
      "SELECT sql FROM sqlite_master WHERE type='table' AND upper(name)='${_t}';"
      OUTPUT_VARIABLE _sql RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${ENVIADA}: no se lee el diseño de ${_t}")
    endif()
    string(STRIP "${_sql}" _sql)
    string(APPEND _guion "${_sql};\n")
  else()
    # A table of an older design gets the columns it lacks, empty, its rows kept.
    execute_process(COMMAND "${SQLITE3}" -bail -batch -list -separator " " "${ENVIADA}"
      "SELECT upper(name), type FROM pragma_table_info('${_t}');"
      OUTPUT_VARIABLE _columnas RESULT_VARIABLE _rc)
    execute_process(COMMAND "${SQLITE3}" -bail -batch "${DESTINO}"
      "SELECT upper(name) FROM pragma_table_info('${_t}');"
      OUTPUT_VARIABLE _presentes RESULT_VARIABLE _rc2)
    if(NOT _rc EQUAL 0 OR NOT _rc2 EQUAL 0)
      message(FATAL_ERROR "${DESTINO}: no se lee el diseño de ${_t}")
    endif()
    string(REPLACE "\n" ";" _columnas "${_columnas}")
    string(REPLACE "\n" ";" _presentes "${_presentes}")
    foreach(_c IN LISTS _columnas)
      if(_c STREQUAL "")
        continue()
      endif()
      string(REGEX REPLACE " .*" "" _nombre "${_c}")
      list(FIND _presentes "${_nombre}" _j)
      if(_j EQUAL -1)
        string(APPEND _guion "ALTER TABLE main.${_t} ADD COLUMN ${_c};\n")
      endif()
    endforeach()
  endif()
endforeach()
foreach(_t IN LISTS _definiciones)
  string(APPEND _guion "DELETE FROM main.${_t};\nINSERT INTO main.${_t} SELECT * FROM enviada.${_t};\n")
endforeach()
# The shipped views replace those of the same name: a view holds no rows, only how they are read.
execute_process(COMMAND "${SQLITE3}" -bail -batch "${ENVIADA}"
  "SELECT name FROM sqlite_master WHERE type='view' ORDER BY name;"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _vistas ERROR_VARIABLE _errores)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${ENVIADA}: no se leen sus vistas: ${_errores}")
endif()
string(REPLACE "\n" ";" _vistas "${_vistas}")
foreach(_v IN LISTS _vistas)
  if(_v STREQUAL "")
    continue()
  endif()
  execute_process(COMMAND "${SQLITE3}" -bail -batch "${ENVIADA}"
    "SELECT sql FROM sqlite_master WHERE type='view' AND name='${_v}';"
    OUTPUT_VARIABLE _sql RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${ENVIADA}: no se lee el diseño de la vista ${_v}")
  endif()
  string(STRIP "${_sql}" _sql)
  string(APPEND _guion "DROP VIEW IF EXISTS main.${_v};\n${_sql};\n")
endforeach()
string(APPEND _guion "COMMIT;\nDETACH enviada;\n")

# -bail: the first failing statement ends the tool with the transaction open, which undoes it.
set(_fichGuion "${DESTINO}.guion")
file(WRITE "${_fichGuion}" "${_guion}")
execute_process(COMMAND "${SQLITE3}" -bail -batch "${DESTINO}"
  INPUT_FILE "${_fichGuion}"
  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _errores)
file(REMOVE "${_fichGuion}")
if(NOT _rc EQUAL 0)
  string(STRIP "${_errores}" _errores)
  message(FATAL_ERROR "${DESTINO}: no se han podido poner al día las definiciones (nada ha cambiado): ${_errores}")
endif()
_renovar_sello()
