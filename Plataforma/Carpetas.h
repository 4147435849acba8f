#pragma once
// Folders, temporary names and native paths.
//
// Folders are returned without a final "/" (as the Windows folder calls give theirs), except the
// temporary folder, which ends in "/" (as the temporary-folder call gives it). Paths keep their case.
#include <QString>

namespace Plataforma {

// Folder of the running program's executable, or the folder set with FijarCarpetaPrograma.
QString strCarpetaPrograma();
// Sets the program folder (tests, or a program started from elsewhere); an empty text undoes it.
void FijarCarpetaPrograma(const QString& strCarpeta);

// The folder of the "PDF" printer's files of the installation a program works for: one for every
// listing and print module of the installation, set by the program once it knows its work folder
// (empty: none set; an empty text undoes it). The programs it starts are handed it in the
// environment variable ZJ_CARPETA_PDF, unless that names one already.
void FijarCarpetaPDF(const QString& strCarpeta);
QString strCarpetaPDFFijada();

// The Windows folder (where "QVS.INI" lives): $QVS_WINDIR when set, else ~/.config/QVS.
// Created when missing; the empty text when it cannot be created.
QString strCarpetaWindows();
// The system folder: the folder "system" inside the Windows folder, created when missing (it must be
// writable: the installation copy puts files there). The empty text when it cannot be created.
QString strCarpetaSistema();
// The temporary folder, ending in "/" (QDir::tempPath(): $TMPDIR or /tmp).
QString strCarpetaTemporal();

// GetTempFileName with a number of 0: creates a new empty file, exclusively (O_EXCL) and for the
// user alone (mode 0600), named with the first three characters of the prefix, four hexadecimal
// digits and ".tmp", in the folder (which must exist). Its full path in strRuta. False (strRuta
// empty) when no name could be created.
bool booCrearFicheroTemporal(const QString& strCarpeta, const QString& strPrefijo, QString& strRuta);
// GetTempFileName with a number other than 0: the name formed from that number (its low 16 bits),
// without creating the file.
QString strNombreFicheroTemporal(const QString& strCarpeta, const QString& strPrefijo, unsigned int uNumero);

// A data file's path as the system writes it ("\" separators) to a native path ("/"). Case and
// everything else kept: "C:" drive letters and ".EXE" suffixes are not touched.
QString strRutaNativa(const QString& strRuta);
// A program's path: as strRutaNativa, and a final ".EXE" (any case) dropped.
QString strRutaPrograma(const QString& strRuta);

// GetShortPathName: the path itself when it names an existing file or folder, else the empty text.
QString strRutaCorta(const QString& strRuta);

// For a path whose case may differ from the file on disk: resolves each component, from the first
// one that does not exist as written, against the entries of its folder compared without regard
// to case. A component is taken when exactly one entry matches; the components from the first one
// that matches none (or several) stay as written. The path itself when it exists as written.
QString strResolverMayusculas(const QString& strRuta);
// The same; true only when the whole path resolved to an existing entry (in strReal).
bool booResolverMayusculas(const QString& strRuta, QString& strReal);

} // namespace Plataforma
