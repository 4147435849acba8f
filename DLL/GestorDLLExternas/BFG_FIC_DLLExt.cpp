/*
 * Creates, deletes, copies and splits files, and returns results as a bool or a path. Creating a
 * temporary file, copying and splitting report failures in a message box, while deleting and
 * changing permissions fail silently. The split builds on the others: it deletes the target first,
 * hands a zero length to the plain copy, and otherwise streams the rest of the source into an
 * atomic target that is confirmed last.
 */
#include "BFG_FIC_DLLExt.h"

#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "FicherosDLLExt.h"
#include "Texto.h"

#include <QFile>
#include <QFileInfo>

namespace BFG_FIC {

namespace {

namespace T = Plataforma::Texto;

void MostrarError(const QString& strTitulo, const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace

QString strFicheroTemporal(const QString& strPrefijo) {
    QString strPre = T::Trim(strPrefijo).toUpper();
    if (strPre.isEmpty()) strPre = QStringLiteral("_$$");
    const QString strCarpeta = strDirectorioTemporal();
    QString strRuta;
    if (!Plataforma::booCrearFicheroTemporal(strCarpeta, strPre, strRuta)) {
        MostrarError(QString(), QStringLiteral("No se pudo crear un fichero temporal en la carpeta '") +
                                    strCarpeta + QStringLiteral("'."));
        return {};
    }
    return strRuta;
}

QString strDirectorioTemporal() {
    return T::Trim(Plataforma::strCarpetaTemporal());
}

bool booQuitarAtributos(const QString& strRuta) {
    const QFileInfo fi(strRuta);
    if (strRuta.isEmpty() || !fi.exists()) return false;
    // Adds the owner's read and write permission to those already set, so the rights of group and
    // others stay as they were.
    return QFile::setPermissions(strRuta,
                                 fi.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool booBorrarFichero(const QString& strRuta) {
    if (strRuta.isEmpty() || QFileInfo(strRuta).isDir()) return false;
    // The result is ignored because remove decides the outcome, also for a file that does not
    // exist.
    booQuitarAtributos(strRuta);
    return QFile::remove(strRuta);
}

bool booCopiarFichero(const QString& strOrigen, const QString& strDestino) {
    QString strError;
    if (DLLExt::booCopiarFicheroSinMensaje(strOrigen, strDestino, strError)) return true;
    MostrarError(strTITULO_MODULO + QStringLiteral(":booCopiarFichero"),
                 QStringLiteral("Origen: ") + strOrigen + QStringLiteral("\r\nDestino: ") + strDestino +
                     QStringLiteral("\r\nError: ") + strError);
    return false;
}

QString strFicheroINIQvs() {
    return strComponerRuta(strDirectorioWindows(), QStringLiteral("QVS.INI"));
}

bool booExtraerCadenaFichero(const QString& strRuta, const QString& strDestino, qint64 lngN,
                             QString& strTexto) {
    const QString strTitulo = QStringLiteral("booExtraerCadenaFichero");
    // The target goes before anything is checked, so a negative length or an unreadable source
    // still leaves it deleted. The two paths must therefore name different files.
    booBorrarFichero(strDestino);
    strTexto.clear();
    if (lngN == 0) return booCopiarFichero(strRuta, strDestino);
    if (lngN < 0) {
        MostrarError(strTitulo, QStringLiteral("Número de bytes no válido: ") + QString::number(lngN));
        return false;
    }

    QFile origen(strRuta);
    if (strRuta.isEmpty() || QFileInfo(strRuta).isDir() || !origen.open(QIODevice::ReadOnly)) {
        MostrarError(strTitulo, DLLExt::strDescripcionErrorLectura(strRuta));
        return false;
    }
    QString strError;
    DLLExt::clsFicheroAtomico destino;
    if (!destino.booAbrir(strDestino, strError)) {
        MostrarError(strTitulo, strError);
        return false;
    }
    // Only a full first piece is the head; a shorter file goes whole to the target.
    if (origen.size() >= lngN) {
        const QByteArray bytCabeza = origen.read(lngN);
        if (bytCabeza.size() != lngN) {
            MostrarError(strTitulo, DLLExt::strDescripcionError(origen));
            return false;
        }
        strTexto = Plataforma::strDesdeAnsi(bytCabeza);
    }
    while (!origen.atEnd()) {
        const QByteArray bytBloque = origen.read(DLLExt::lngTAM_BLOQUE_COPIA);
        if (bytBloque.isEmpty() && origen.error() != QFileDevice::NoError) {
            MostrarError(strTitulo, DLLExt::strDescripcionError(origen));
            // The head may already be in strTexto, so each failure from here on empties it and the
            // caller gets no text from a split that did not finish.
            strTexto.clear();
            return false;
        }
        if (!destino.booEscribir(bytBloque, strError)) {
            MostrarError(strTitulo, strError);
            strTexto.clear();
            return false;
        }
    }
    // Confirming comes after the last block, so every earlier failure returns with the target
    // unconfirmed.
    if (!destino.booConfirmar(strError)) {
        MostrarError(strTitulo, strError);
        strTexto.clear();
        return false;
    }
    return true;
}

} // namespace BFG_FIC
