#pragma once
// The file routines that this library adds to the common module BFG_FIC ("Funciones generales de
// ficheros"): temporary files with a chosen prefix, the temporary folder, deletion, copy, the
// family INI file and the split of a file into its first bytes and the rest.
#include "BFG_FIC.h"

#include <QString>

namespace BFG_FIC {

// Reserves a new, empty temporary file (created exclusively, for the user alone) in
// strDirectorioTemporal, named with the first three characters of the prefix (trimmed and
// upper-cased; "_$$" when empty). Its full path; the empty text, after a message, when no file
// could be reserved.
QString strFicheroTemporal(const QString& strPrefijo);
// The temporary folder, trimmed, ending in "/". Its case is kept: on this system an upper-cased
// path would name another folder.
QString strDirectorioTemporal();

// Deletes a file, even one that is read-only. False, silently, when it cannot.
bool booBorrarFichero(const QString& strRuta);
// Clears the read-only state of a file (the user may write it again). False, silently, on error.
bool booQuitarAtributos(const QString& strRuta);
// Copies a file over the target (written whole under a temporary name, then renamed). A failure
// is shown in a box titled "Funciones generales de ficheros:booCopiarFichero" and gives false.
bool booCopiarFichero(const QString& strOrigen, const QString& strDestino);
// The family INI file: "QVS.INI" in the Windows folder.
QString strFicheroINIQvs();

// Deletes strDestino and empties strTexto; with lngN = 0 copies strRuta to strDestino;
// otherwise the first lngN bytes go to strTexto (as ANSI text) when the file holds that many,
// and every other byte to strDestino. False when a step failed.
bool booExtraerCadenaFichero(const QString& strRuta, const QString& strDestino, qint64 lngN,
                             QString& strTexto);

} // namespace BFG_FIC
