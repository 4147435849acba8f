#pragma once
// Funciones generales de ficheros: joining and taking apart paths, existence tests, folder
// creation and the Windows, system and short-path folders.
//
// The system writes its paths with "\"; every routine here takes "\" and "/" alike and gives
// native paths ("/"). Names keep their case: a path is never upper-cased.
#include <QString>

namespace BFG_FIC {

inline const QString strTITULO_MODULO = QStringLiteral("Funciones generales de ficheros");

// Folder and file name, both trimmed, joined with exactly one "/": an empty folder gives the
// name alone; one leading separator of the name is dropped.
QString strComponerRuta(const QString& strCarpeta, const QString& strFichero);
// The trimmed path up to and including its last separator; empty when it has none.
QString strExtraerRuta(const QString& strRuta);
// The trimmed text after the last separator; the whole trimmed path when it has none; empty
// when the separator is the last character.
QString strExtraerNombreFichero(const QString& strRuta);
// The text after the last "." of the file name (strExtraerNombreFichero); the whole name when it
// has no "."; empty when the name ends with "." or is empty. "A/B.TAR.Z83" gives "Z83".
QString strExtraerExtension(const QString& strRuta);

// True when the trimmed path names a file (a folder is no file).
bool booExisteFichero(const QString& strRuta);
// True when the path (not trimmed) names a folder.
bool booExisteDirectorio(const QString& strRuta);
// Creates one folder; failures (it exists, a missing parent) are ignored.
void CrearCarpeta(const QString& strRuta);
// Creates one folder; false when it exists already, its parent is missing or it fails.
bool booCrearDirectorio(const QString& strRuta);
// Creates every missing folder of the chain, from the left; false at the first level that
// cannot be created (the levels made so far remain). An empty path gives true.
bool booCrearRuta(const QString& strRuta);

// The Windows folder (where "QVS.INI" lives) and the system folder, as the platform gives them.
QString strDirectorioWindows();
QString strDirectorioSystem();
// The short form of an existing path: the native path itself (it names the same file); the
// empty text when the path names nothing.
QString strRutaCorta(const QString& strRuta);

} // namespace BFG_FIC
