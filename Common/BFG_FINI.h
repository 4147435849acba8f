#pragma once
// INI files named by their full path: the installation settings, the origin mark of the print
// parameter file, and the work folder of another installed program of the family.
//
// Reads never fail (a missing or unreadable file gives the default). A write that cannot be done
// shows why and returns false; the file is then left as it was (never half-written).
#include <QString>

namespace BFG_FINI {

// The value of the key, whole, without blanks around it; the default (trailing
// blanks removed, then trimmed) when the file, section or key is missing.
QString strLeerFicheroINI(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                          const QString& strDefecto);

// Writes the key (the file and its section are created when missing). On failure shows the reason
// in a box titled strTituloFallo (untitled when empty) and returns false.
bool EscribirFicheroINI(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                        const QString& strValor, const QString& strTituloFallo = QString());

// Removes the key, as writing a value that was never given does: reading it back gives its
// default. True also when the key or the file is not there; on failure shows why in an untitled
// box and returns false, the file left as it was.
bool BorrarClaveFicheroINI(const QString& strFichero, const QString& strSeccion, const QString& strClave);

// The work folder of another program of the family, registered in "QVS.INI" of the Windows folder
// under "PROGRAMAS DE AYUDA" by its code: its "CarpetaRed" for a network installation, else the
// folder of the registered file (ending in "/"). The empty text when the code is not registered.
QString strCarpetaProgramaAnterior(const QString& strCodigo, const QString& strFicheroINI);

// Where this machine looks for the data files of the family's other programs when the system
// names a fixed folder of its own drive ("C:\\QVS\\MOD_Z83\\2004"): the folder of key "Datos" of
// section "Carpetas" in "QVS.INI" of the Windows folder when set (native, no final "/"), else the
// user's home folder. One place for every such folder.
QString strCarpetaDatosFamilia();

// Copies the installation's origin mark ("TIPO_ORIGEN" of "Instal.ini" in the program folder,
// "I" when absent) into section "Parametros" of the print parameter file. False when it cannot
// be written (the writer has shown why).
bool GrabarMarcaOrigenPrograma(const QString& strFicheroParametros);

// Why a write into an INI file was refused, in the user's words.
QString strMotivoFalloEscritura(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                                const QString& strValor);

} // namespace BFG_FINI
