/*
 * Builds a replacement database in a temporary file beside the destination and swaps it in with
 * one rename. An object looks after one temporary path: creating the file sets it, the copying,
 * checking and flushing steps use it, and it is emptied once the file has been renamed or deleted,
 * so an empty path means there is nothing to clean up. The owner calls the steps in order, and
 * each reports a failure through its result and an error text. The static database check and the
 * .BAK copy work on a given path and need no object, like the two free flushing functions.
 */
#include "clsBDPreparada.h"

#include "BFG_FIC_CS.h"
#include "BaseDatos.h"
#include "Carpetas.h"
#include "FicherosDLLExt.h"
#include "MotorBD.h"
#include "ResultadoBD.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJ05_GESCS {

namespace {

QString strErrno(int intErrno) {
    return QString::fromLocal8Bit(std::strerror(intErrno));
}

bool booExisteEntrada(const QString& strRuta) {
    // lstat looks at the entry itself, so a link whose target is missing still counts as an
    // existing name.
    struct stat st {};
    return ::lstat(QFile::encodeName(strRuta).constData(), &st) == 0;
}

} // namespace

void SincronizarCarpeta(const QString& strCarpeta) {
    // O_DIRECTORY makes the open fail on anything but a folder. The fsync then flushes the
    // folder's entries, such as a rename, and not the contents of the files in it.
    const int fd = ::open(QFile::encodeName(strCarpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool booSincronizarFichero(const QString& strRuta, QString& strError) {
    const int fd = ::open(QFile::encodeName(strRuta).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is read before close, which could overwrite it with a result of its own.
        strError = strErrno(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

clsBDPreparada::clsBDPreparada(FuncionFallo fnFallo) : m_fnFallo(std::move(fnFallo)) {}

clsBDPreparada::~clsBDPreparada() {
    Borrar();
}

void clsBDPreparada::Borrar() {
    // After a successful replacement the path is empty, so the destructor deletes nothing.
    if (m_strRuta.isEmpty()) return;
    ::unlink(QFile::encodeName(m_strRuta + QStringLiteral("-journal")).constData());
    ::unlink(QFile::encodeName(m_strRuta).constData());
    m_strRuta.clear();
}

bool clsBDPreparada::booCrear(const QString& strDestino, QString& strError) {
    // The object can be used again: an unfinished file from an earlier call is deleted before its
    // path is lost.
    Borrar();
    m_strDestino = strDestino;
    const QFileInfo fi(strDestino);
    // The provoked failure is tested before any real work, so it leaves no file behind.
    if (booFalla(m_fnFallo, PasosCopia::PREPARAR)) {
        strError = strFalloProvocado(PasosCopia::PREPARAR);
        return false;
    }
    QString strRuta;
    if (!Plataforma::booCrearFicheroTemporal(fi.absolutePath(), QStringLiteral("QVS"), strRuta)) {
        strError = DLLExt::strDescripcionErrorEscritura(strDestino);
        return false;
    }
    // The path is kept only once the file exists; from here on Borrar, and through it the
    // destructor, is responsible for deleting it.
    m_strRuta = strRuta;
    if (fi.exists() && !QFile::setPermissions(m_strRuta, QFile::permissions(strDestino))) {
        strError = DLLExt::strDescripcionErrorEscritura(strDestino);
        Borrar();
        return false;
    }
    return true;
}

bool clsBDPreparada::booCopiarDe(const QString& strOrigen, QString& strError) {
    if (m_strRuta.isEmpty()) {
        strError = DLLExt::strDescripcionErrorEscritura(m_strDestino);
        return false;
    }
    return BFG_FIC::booAñadirFichero(m_strRuta, strOrigen, true, strError);
}

bool clsBDPreparada::booComprobarFichero(const QString& strRuta, bool booAjena, bool booClavesAjenas,
                                         QString& strError) {
    ZJ05_GESBAS::ErrorBD error;
    // A file from outside is checked through and through as it is opened, its indexes against its
    // tables too; one that the engine has just written here, page by page.
    const auto dtb = booAjena ? ZJ05_GESBAS::MotorBD().AbrirBaseDatosAjena(strRuta, true, error, true)
                              : ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strRuta, true, true, error);
    if (!dtb) {
        strError = error.strDescripcion;
        return false;
    }
    // A file from outside has passed its full check by being opened, so it starts as good; one of
    // our own starts as bad until quick_check says otherwise.
    bool booBien = booAjena;
    if (!booAjena) {
        if (auto r = dtb->AbrirResultado(QStringLiteral("PRAGMA quick_check"), error)) {
            // quick_check gives the single text "ok" for a sound file and descriptions of the
            // damage otherwise, so no row at all is a failure too.
            booBien = !r->booEOF() && r->strTexto(0) == QLatin1StringView("ok");
            r->Cerrar();
            if (!booBien)
                strError =
                    ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngBASE_DATOS_CORRUPTA, strRuta)
                        .strDescripcion;
        } else {
            strError = error.strDescripcion;
        }
    }
    if (booBien && booClavesAjenas) {
        if (auto r = dtb->AbrirResultado(QStringLiteral("PRAGMA foreign_key_check"), error)) {
            // foreign_key_check returns one row for each broken reference, with the child table in
            // column 0 and the parent table in column 2. No row means success, and only the first
            // broken reference is reported.
            if (!r->booEOF()) {
                booBien = false;
                strError = QStringLiteral("La tabla '%1' tiene registros sin su registro relacionado en la "
                                          "tabla '%2'.")
                               .arg(r->strTexto(0), r->strTexto(2));
            }
            r->Cerrar();
        } else {
            booBien = false;
            strError = error.strDescripcion;
        }
    }
    dtb->Cerrar();
    return booBien;
}

bool clsBDPreparada::booComprobar(QString& strError, bool booClavesAjenas) {
    if (booFalla(m_fnFallo, PasosCopia::COMPROBAR)) {
        strError = strFalloProvocado(PasosCopia::COMPROBAR);
        return false;
    }
    return booComprobarFichero(m_strRuta, false, booClavesAjenas, strError);
}

bool clsBDPreparada::booSincronizar(QString& strError) {
    if (booFalla(m_fnFallo, PasosCopia::SINCRONIZAR)) {
        strError = strFalloProvocado(PasosCopia::SINCRONIZAR);
        return false;
    }
    return booSincronizarFichero(m_strRuta, strError);
}

bool clsBDPreparada::booGuardarCopiaBAK(const QString& strFichero, QString& strBAK, QString& strError) {
    const QString strCarpeta =
        BFG_FIC::strComponerRuta(BFG_FIC::strExtraerRuta(strFichero), QStringLiteral("_bak"));
    BFG_FIC::CrearCarpeta(strCarpeta);
    // The result that counts is whether the folder is there afterwards, be it new or old.
    if (!QFileInfo(strCarpeta).isDir()) {
        strError =
            DLLExt::strDescripcionErrorEscritura(BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("x")));
        return false;
    }
    const QString strNombre = BFG_FIC::strExtraerNombreSinExtension(strFichero);
    // With "datos1.BAK" and "datos2.BAK" present, a file "datos.x" is copied to "datos3.BAK". A
    // gap left by a deleted copy is filled first, so the highest number need not be the newest
    // copy.
    for (int32_t n = 1; n <= 32767; ++n) {
        const QString strCandidata =
            BFG_FIC::strComponerRuta(strCarpeta, strNombre + QString::number(n) + QStringLiteral(".BAK"));
        if (booExisteEntrada(strCandidata)) continue;
        if (!DLLExt::booCopiarFicheroSinMensaje(strFichero, strCandidata, strError)) return false;
        strBAK = strCandidata;
        return true;
    }
    strError =
        QStringLiteral("No queda ningún nombre libre para la copia en la carpeta '%1'.").arg(strCarpeta);
    return false;
}

bool clsBDPreparada::booReemplazar(ZJ05_GESBAS::BaseDatos& dtbDestino, QString& strBAK, QString& strError) {
    strBAK.clear();
    // The exclusive hold keeps other connections from writing to the old file between its copy and
    // the rename.
    if (m_strRuta.isEmpty() || !dtbDestino.booAbierta() || !dtbDestino.booExclusiva()) {
        strError = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngFICHERO_EN_USO, m_strDestino)
                       .strDescripcion;
        return false;
    }
    if (booFalla(m_fnFallo, PasosCopia::COPIA_BAK)) {
        strError = strFalloProvocado(PasosCopia::COPIA_BAK);
        return false;
    }
    const QString strCarpetaBAK =
        BFG_FIC::strComponerRuta(BFG_FIC::strExtraerRuta(m_strDestino), QStringLiteral("_bak"));
    // Noted before booGuardarCopiaBAK can make the folder, so that undoing removes the folder only
    // when this call made it.
    const bool booHabiaCarpetaBAK = booExisteEntrada(strCarpetaBAK);
    QString strCopia;
    const auto DeshacerCopia = [&] {
        if (!strCopia.isEmpty()) ::unlink(QFile::encodeName(strCopia).constData());
        if (!booHabiaCarpetaBAK) BFG_FIC::booBorrarDirectorio(strCarpetaBAK);
    };
    if (!booGuardarCopiaBAK(m_strDestino, strCopia, strError)) {
        DeshacerCopia();
        return false;
    }

    // Opening the destination played back any journal that a crash had left; what is left now is
    // stale, and would be played into the new file.
    const QString strDiario = m_strDestino + QStringLiteral("-journal");
    // This comes after the copy and before the rename; a journal that cannot be deleted stops the
    // replacement.
    if (booExisteEntrada(strDiario) && ::unlink(QFile::encodeName(strDiario).constData()) != 0) {
        strError = strErrno(errno);
        DeshacerCopia();
        return false;
    }
    if (booFalla(m_fnFallo, PasosCopia::REEMPLAZAR)) {
        strError = strFalloProvocado(PasosCopia::REEMPLAZAR);
        DeshacerCopia();
        return false;
    }
    // The rename puts the new file under the destination's name in one step, without a moment when
    // the name is missing. dtbDestino still refers to the old file afterwards, and closing it is
    // left to the caller.
    if (::rename(QFile::encodeName(m_strRuta).constData(), QFile::encodeName(m_strDestino).constData()) !=
        0) {
        strError = strErrno(errno);
        DeshacerCopia();
        return false;
    }
    // The temporary name is gone, so the destructor must have nothing left to delete.
    m_strRuta.clear();
    SincronizarCarpeta(QFileInfo(m_strDestino).absolutePath());
    strBAK = strCopia;
    return true;
}

} // namespace ZJ05_GESCS
