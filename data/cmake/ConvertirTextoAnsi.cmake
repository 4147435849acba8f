# Turns a UTF-8 text file into the system's ANSI form: CP1252 bytes, every line ended by CR LF.
# A character that CP1252 cannot hold fails the build, naming the line; the output is written
# through a temporary file, so a failure leaves no half-converted file.
#   cmake -DICONV=<iconv> -DENTRADA=<utf-8 file> -DSALIDA=<cp1252 file> -P ConvertirTextoAnsi.cmake
foreach(_v ICONV ENTRADA SALIDA)
  if(NOT DEFINED ${_v} OR "${${_v}}" STREQUAL "")
    message(FATAL_ERROR "ConvertirTextoAnsi: falta -D${_v}")
  endif()
endforeach()

get_filename_component(_carpetaSalida "${SALIDA}" DIRECTORY)
file(MAKE_DIRECTORY "${_carpetaSalida}")
set(_crlf "${SALIDA}.crlf.tmp")
set(_temporal "${SALIDA}.tmp")

file(READ "${ENTRADA}" _texto)
string(REPLACE "\r\n" "\n" _texto "${_texto}")
if(NOT _texto STREQUAL "" AND NOT _texto MATCHES "\n$")
  string(APPEND _texto "\n")
endif()
string(REPLACE "\n" "\r\n" _texto "${_texto}")
file(WRITE "${_crlf}" "${_texto}")

# In the C locale iconv reports the byte position in words this script can read.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${ICONV}" -f UTF-8 -t CP1252 "${_crlf}"
  OUTPUT_FILE "${_temporal}" RESULT_VARIABLE _rc ERROR_VARIABLE _errores)
if(NOT _rc EQUAL 0)
  set(_linea "")
  if(_errores MATCHES "position ([0-9]+)")
    string(SUBSTRING "${_texto}" 0 ${CMAKE_MATCH_1} _antes)
    string(REGEX MATCHALL "\n" _saltos "${_antes}")
    list(LENGTH _saltos _n)
    math(EXPR _n "${_n} + 1")
    set(_linea ":${_n}")
  endif()
  file(REMOVE "${_crlf}" "${_temporal}")
  string(STRIP "${_errores}" _errores)
  message(FATAL_ERROR "${ENTRADA}${_linea}: no se puede pasar a CP1252 (${_errores})")
endif()
file(REMOVE "${_crlf}")
file(RENAME "${_temporal}" "${SALIDA}")
