#pragma once
// The file routines that only the backup library has, beside the common ones of BFG_FIC: the
// listing of a folder's files and subfolders, the name without its extension, the emptying and
// the deletion of a folder, the comparison of two files.
//
// They work on the library's unpacking folder, under the user's work folder: none of them follows
// a symbolic link. A link is listed and deleted as the link itself (as a file); a folder reached
// through a link is never entered, emptied or removed. Hidden entries (names that begin with ".")
// are not listed and not deleted, as the system's searches left hidden files out.
#include "BFG_FIC.h"
#include "Coleccion.h"

#include <QString>

namespace BFG_FIC {

// Files of the folder whose names match the pattern (an empty pattern means "*.*", any name).
// Not recursive: the list is emptied and receives the bare names. Recursive: the list keeps what
// it held and receives the full path of every file of the tree, each subfolder's files before the
// folder's own. False after a box when a folder cannot be read.
bool booObtenerListaArchivos(const QString& strCarpeta, const QString& strPatron,
                             Plataforma::Coleccion& colLista, bool booRecursivo);
// The list is emptied and receives the bare names of the folder's subfolders (hidden ones left
// out). False after a box when the folder cannot be read.
bool booObtenerListaCarpetas(const QString& strCarpeta, Plataforma::Coleccion& colLista);
// The file name of the path without its last extension, trimmed: "copia.tmp" for
// "/x/copia.tmp.QVS", "copia" for "/x/copia", empty for "/x/.QVS".
QString strExtraerNombreSinExtension(const QString& strRuta);
// Deletes the files of the folder (not its subfolders), stopping at the first failure, which is
// shown in a box titled "Vaciar Carpeta".
void VaciarCarpeta(const QString& strCarpeta);
// True when the two files have the same length and the same bytes; read in blocks of 5000 bytes.
bool booCompararFicheros(const QString& strPrimero, const QString& strSegundo);
// Deletes the folder with its subfolders and files. A file or a folder that cannot be deleted is
// shown (critical box) and stops the deletion above it: its parent and the parent's files stay.
bool booEliminarCarpeta(const QString& strCarpeta);
// Removes one empty folder; false, silently, on any error (a link is not removed).
bool booBorrarDirectorio(const QString& strCarpeta);
// Appends the bytes of strOrigen to strDestino (with booVaciar, in place of what it held),
// streamed, so no file is ever held whole in memory. False with the reason.
bool booAñadirFichero(const QString& strDestino, const QString& strOrigen, bool booVaciar, QString& strError);

} // namespace BFG_FIC
