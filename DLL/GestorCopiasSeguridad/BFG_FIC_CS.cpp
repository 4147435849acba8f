/*
 * Lists, empties, compares, deletes and appends to files and folders through Qt and the POSIX
 * calls. The folder operations rest on one reader that classes each visible entry without
 * following links; the two listings filter its result, and deleting a folder is built on those
 * listings. Nothing is kept between calls. Most failures are shown in a box where they happen and
 * returned as false, so callers need not show them again; appending hands its error text back
 * instead, and removing a single directory only returns false.
 */
#include "BFG_FIC_CS.h"

#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "FicherosDLLExt.h"
#include "Texto.h"

#include <QFile>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace BFG_FIC {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Variante;

using ZJ05_GESPRE::B_Ventanas::MostrarInformacion;

void Critico(const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico);
}

// The result owns the bytes, so it must outlive any pointer taken from constData(); as a temporary
// it lasts until the end of the full expression.
QByteArray Nativo(const QString& strRuta) {
    return QFile::encodeName(Plataforma::strRutaNativa(strRuta));
}

// Takes the number as an argument so that callers can read errno before another call changes it.
QString strErrno(int intErrno) {
    return QString::fromLocal8Bit(std::strerror(intErrno));
}

enum class Clase { Fichero, Carpeta, Otro };

// An entry stays Otro when it is neither a file, a link nor a folder, or when its attributes could
// not be read; the listings and deletions then pass it by.
struct Entrada {
    QString strNombre;
    Clase clase = Clase::Otro;
};

// The entries of a folder in the order the file system gives them, "." and ".." and hidden names
// left out, each classed by its own attributes (a link is never followed: it counts as a file).
bool booLeerCarpeta(const QString& strCarpeta, std::vector<Entrada>& entradas, QString& strError) {
    entradas.clear();
    const QByteArray bytCarpeta = Nativo(strCarpeta);
    // O_NOFOLLOW refuses a path whose last part is a link and O_DIRECTORY one that is not a
    // folder, so the entries read belong to the folder named.
    const int fd = ::open(bytCarpeta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        // The error text is taken before close, which could overwrite errno. The descriptor is
        // still ours here; once fdopendir succeeds, closedir releases it.
        strError = strErrno(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    bool booBien = true;
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // must be 0 before each call.
    errno = 0;
    while (dirent* d = ::readdir(dir)) {
        if (d->d_name[0] == '.') continue;
        Entrada e;
        e.strNombre = QFile::decodeName(d->d_name);
        struct stat st {};
        if (::fstatat(::dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // One unreadable entry makes the result false but does not stop the loop, so the
            // caller still receives the remaining entries.
            strError = strErrno(errno);
            booBien = false;
        } else if (S_ISDIR(st.st_mode)) {
            e.clase = Clase::Carpeta;
        } else if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
            e.clase = Clase::Fichero;
        }
        entradas.push_back(std::move(e));
        errno = 0;
    }
    if (errno != 0) {
        strError = strErrno(errno);
        booBien = false;
    }
    ::closedir(dir);
    return booBien;
}

// The system's wildcards ("*" any run, "?" one character), compared without regard to case; "*.*"
// is any name.
bool booCoincide(const QString& strNombre, const QString& strPatron) {
    // Matched literally, "*.*" needs a dot and would miss a name such as LEEME, so it is treated
    // apart.
    if (strPatron == QLatin1StringView("*.*") || strPatron == QLatin1StringView("*")) return true;
    return QDir::match(strPatron, strNombre);
}

// Deletes one entry of a folder: a file or a link (never what a link names).
bool booBorrarEntrada(const QString& strRuta) {
    return ::unlink(Nativo(strRuta).constData()) == 0;
}

} // namespace

// Without recursion the list is emptied and receives bare names. With recursion it is added to,
// never emptied, and receives paths, since equal names can come from different folders; files of
// subfolders come before those of the folder itself.
bool booObtenerListaArchivos(const QString& strCarpeta, const QString& strPatron,
                             Plataforma::Coleccion& colLista, bool booRecursivo) {
    const QString strTitulo = strTITULO_MODULO + QStringLiteral(":Obtener lista archivos");
    // A subfolder that fails does not stop the others: the list keeps what could be read and the
    // final result is false.
    bool booError = false;
    const QString strFiltro = T::Trim(strPatron).isEmpty() ? QStringLiteral("*.*") : T::Trim(strPatron);
    if (!booRecursivo) colLista.Vaciar();
    if (booRecursivo) {
        Plataforma::Coleccion colCarpetas;
        if (booObtenerListaCarpetas(strCarpeta, colCarpetas))
            for (const Variante& v : colCarpetas)
                if (!booObtenerListaArchivos(strComponerRuta(strCarpeta, v.strCStr()), strFiltro, colLista,
                                             true))
                    booError = true;
    }
    std::vector<Entrada> entradas;
    QString strError;
    if (!booLeerCarpeta(strCarpeta, entradas, strError)) {
        MostrarInformacion(strError, strTitulo);
        return false;
    }
    for (const Entrada& e : entradas) {
        if (e.clase != Clase::Fichero || !booCoincide(e.strNombre, strFiltro)) continue;
        colLista.booAgregar(Variante(booRecursivo ? strComponerRuta(strCarpeta, e.strNombre) : e.strNombre));
    }
    return !booError;
}

// On a partial failure the list still holds the folders that were recognised, so the result must
// be checked before relying on it.
bool booObtenerListaCarpetas(const QString& strCarpeta, Plataforma::Coleccion& colLista) {
    colLista.Vaciar();
    std::vector<Entrada> entradas;
    QString strError;
    const bool booBien = booLeerCarpeta(strCarpeta, entradas, strError);
    for (const Entrada& e : entradas)
        if (e.clase == Clase::Carpeta) colLista.booAgregar(Variante(e.strNombre));
    if (!booBien) MostrarInformacion(strError, strTITULO_MODULO + QStringLiteral(":Obtener lista carpetas"));
    return booBien;
}

QString strExtraerNombreSinExtension(const QString& strRuta) {
    const QString strNombre = strExtraerNombreFichero(strRuta);
    // Only the last dot counts: COPIA.2005.ZIP gives COPIA.2005, and a name without a dot comes
    // back whole, trimmed.
    const qsizetype p = strNombre.lastIndexOf(u'.');
    if (p < 0) return T::Trim(strNombre);
    return T::Trim(strNombre.left(p));
}

// Removes files and links but leaves subfolders and hidden names. It stops at the first failure,
// and what was deleted before that stays deleted.
void VaciarCarpeta(const QString& strCarpeta) {
    std::vector<Entrada> entradas;
    QString strError;
    if (!booLeerCarpeta(strCarpeta, entradas, strError)) {
        MostrarInformacion(strError, QStringLiteral("Vaciar Carpeta"));
        return;
    }
    for (const Entrada& e : entradas) {
        if (e.clase != Clase::Fichero) continue;
        if (!booBorrarEntrada(strComponerRuta(strCarpeta, e.strNombre))) {
            MostrarInformacion(strErrno(errno), QStringLiteral("Vaciar Carpeta"));
            return;
        }
    }
}

bool booCompararFicheros(const QString& strPrimero, const QString& strSegundo) {
    QFile a(Plataforma::strRutaNativa(strPrimero));
    QFile b(Plataforma::strRutaNativa(strSegundo));
    // Different sizes settle the matter without opening anything. Two missing files both measure
    // 0, pass this test and fail at the opening below.
    if (a.size() != b.size()) return false;
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
        // If the first file does not open, the second is not tried, so whether a is open tells
        // which of them has the error.
        MostrarInformacion(a.isOpen() ? b.errorString() : a.errorString(),
                           QStringLiteral("Comparar Ficheros"));
        return false;
    }
    constexpr qint64 lngBLOQUE = 5000;
    char bufA[lngBLOQUE];
    char bufB[lngBLOQUE];
    for (qint64 lngQuedan = a.size(); lngQuedan > 0;) {
        // The last block is cut to what remains: 12000 bytes are read as 5000, 5000 and 2000, so a
        // short read always means a failure.
        const qint64 n = std::min(lngBLOQUE, lngQuedan);
        if (a.read(bufA, n) != n || b.read(bufB, n) != n) {
            MostrarInformacion(a.error() != QFileDevice::NoError ? a.errorString() : b.errorString(),
                               QStringLiteral("Comparar Ficheros"));
            return false;
        }
        if (std::memcmp(bufA, bufB, static_cast<size_t>(n)) != 0) return false;
        lngQuedan -= n;
    }
    // A file that grew while it was read is not the one measured.
    return a.atEnd() && b.atEnd();
}

// Works from the bottom up, because rmdir takes only an empty folder: subfolders, then files, then
// the folder itself. A link to a folder is listed as a file, so the link is removed and its target
// is not entered. The first failure ends everything, without restoring what is already gone.
bool booEliminarCarpeta(const QString& strCarpeta) {
    const ZJ05_GESPRE::B_Ventanas::RelojDeArena reloj;
    Plataforma::Coleccion colCarpetas;
    if (!booObtenerListaCarpetas(strCarpeta, colCarpetas)) return false;
    for (const Variante& v : colCarpetas)
        if (!booEliminarCarpeta(strComponerRuta(strCarpeta, v.strCStr()))) return false;
    Plataforma::Coleccion colFicheros;
    if (!booObtenerListaArchivos(strCarpeta, QStringLiteral("*.*"), colFicheros, false)) return false;
    for (const Variante& v : colFicheros) {
        const QString strRuta = strComponerRuta(strCarpeta, v.strCStr());
        if (!booBorrarEntrada(strRuta)) {
            Critico(QStringLiteral("No se pudo borrar el fichero '") + strRuta + u'\'');
            return false;
        }
    }
    if (!booBorrarDirectorio(strCarpeta)) {
        Critico(QStringLiteral("No se pudo borrar la carpeta '") + strCarpeta + u'\'');
        return false;
    }
    return true;
}

bool booBorrarDirectorio(const QString& strCarpeta) {
    const QByteArray bytRuta = Nativo(strCarpeta);
    struct stat st {};
    // lstat looks at the path itself, so a link to a folder is refused here, as is an empty path.
    if (bytRuta.isEmpty() || ::lstat(bytRuta.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::rmdir(bytRuta.constData()) == 0;
}

bool booAñadirFichero(const QString& strDestino, const QString& strOrigen, bool booVaciar,
                      QString& strError) {
    // The source is opened first, so that one which cannot be read leaves the destination
    // uncreated and untruncated.
    QFile origen(strOrigen);
    if (!origen.open(QIODevice::ReadOnly)) {
        strError = DLLExt::strDescripcionErrorLectura(strOrigen);
        return false;
    }
    QFile destino(strDestino);
    // Unbuffered: every byte handed on is in the file, or the write says why it is not.
    if (strDestino.isEmpty() || !destino.open(QIODevice::WriteOnly | QIODevice::Unbuffered |
                                              (booVaciar ? QIODevice::Truncate : QIODevice::Append))) {
        strError = DLLExt::strDescripcionError(destino);
        return false;
    }
    // Measured after opening: with booVaciar it is 0, so a failure leaves an empty file and the
    // former content is not recovered.
    const qint64 lngAntes = destino.size();
    // What a failed append put in is taken back: the file is as it was.
    auto booFallo = [&](const QString& strMotivo) {
        // The reason was composed before this call, so it describes the failure itself and not the
        // outcome of the resize.
        strError = strMotivo;
        destino.resize(lngAntes);
        return false;
    };
    while (!origen.atEnd()) {
        const QByteArray bytBloque = origen.read(DLLExt::lngTAM_BLOQUE_COPIA);
        if (bytBloque.isEmpty() && origen.error() != QFileDevice::NoError)
            return booFallo(DLLExt::strDescripcionError(origen));
        if (!Plataforma::booEscribirTodo(destino, bytBloque))
            return booFallo(DLLExt::strDescripcionError(destino));
    }
    // A file the disk kept shorter than it took: the disk had no room for the rest.
    if (destino.size() != lngAntes + origen.size())
        return booFallo(destino.error() != QFileDevice::NoError ? DLLExt::strDescripcionError(destino)
                                                                : QStringLiteral("Disco lleno"));
    return true;
}

} // namespace BFG_FIC
