/*
 * Copies listed files to the places where they are missing, driven by an INI file. A first value
 * gives the number of entries; each entry's section names one source and a run of destinations. A
 * destination text passes the folder check first, is then resolved to a real path, and is copied
 * if nothing exists there yet. A failed copy or a refused destination shows its box and turns the
 * final result false, while the loop goes on with the next destination. The prefix list filled by
 * the constructor serves both the check and the resolver, so they agree on what a prefix means.
 */
#include "clsInstalacion.h"

#include "BFG_FIC.h"
#include "B_Utilidades_Comun.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Texto.h"
#include "Variante.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

namespace T = Plataforma::Texto;

// Kept in capitals because booCarpetaPrefijo compares them with the upper-cased path.
const QString strPREFIJO_PROGRAMA = QStringLiteral("($APPPATH)");
const QString strPREFIJO_SISTEMA = QStringLiteral("($SYSPATH)");
const QString strPREFIJO_WINDOWS = QStringLiteral("($WINPATH)");

constexpr int kMaxDestinos = 99;
constexpr qint64 kBloqueCopia = 1 << 16;

QString strComillas(const QString& s) {
    return QStringLiteral("'") + s + QStringLiteral("'");
}

void MostrarInformacion(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

// The path of an existing folder with every link resolved; for a path that does not exist yet,
// that of its nearest existing ancestor followed by the rest as written.
QString strRutaReal(const QString& strRuta) {
    QString strExistente = QDir::cleanPath(QFileInfo(strRuta).absoluteFilePath());
    QString strResto;
    // With just /prog on disk, /prog/a/b.txt leaves /prog as the existing part and "/a/b.txt" as
    // the rest. Reaching the root without a match gives an empty path, which booDentroDe refuses.
    while (!QFileInfo::exists(strExistente)) {
        const qsizetype p = strExistente.lastIndexOf(u'/');
        if (p <= 0) return {};
        strResto = strExistente.mid(p) + strResto;
        strExistente = strExistente.left(p);
    }
    const QString strCanonica = QFileInfo(strExistente).canonicalFilePath();
    return strCanonica.isEmpty() ? QString() : strCanonica + strResto;
}

bool booDentroDe(const QString& strRuta, const QString& strCarpeta) {
    if (strCarpeta.isEmpty() || strRuta.isEmpty()) return false;
    // The closing slash keeps /prog2/x from counting as inside /prog; the folder itself does not
    // count as inside either.
    const QString strBase = strCarpeta.endsWith(u'/') ? strCarpeta : strCarpeta + u'/';
    return strRuta.startsWith(strBase);
}

} // namespace

clsInstalacion::clsInstalacion()
    : m_colPrefijos{strPREFIJO_PROGRAMA, strPREFIJO_SISTEMA, strPREFIJO_WINDOWS} {}

bool clsInstalacion::booCarpetaPrefijo(const QString& strRuta, QString& strCarpeta, QString& strResto) const {
    const QString strTexto = T::Trim(strRuta);
    const QString strMayusculas = T::UCase(strTexto);
    for (const QString& strPrefijo : m_colPrefijos) {
        if (!strMayusculas.startsWith(strPrefijo)) continue;
        // The last branch takes whatever prefix is left, so one added to m_colPrefijos without a
        // test of its own would resolve to the system folder.
        if (strPrefijo == strPREFIJO_PROGRAMA)
            strCarpeta = Plataforma::strCarpetaPrograma();
        else if (strPrefijo == strPREFIJO_WINDOWS)
            strCarpeta = BFG_FIC::strDirectorioWindows();
        else
            strCarpeta = BFG_FIC::strDirectorioSystem();
        // Cut from the text as written, not from its upper-cased copy, so the rest keeps its case.
        strResto = T::Trim(strTexto.mid(strPrefijo.size()));
        return true;
    }
    // Without a prefix, strCarpeta and strResto stay as the caller passed them.
    return false;
}

QString clsInstalacion::strResolverFichero(QString& p_strRuta) {
    const QString strOriginal = T::Trim(p_strRuta);
    p_strRuta = T::UCase(strOriginal);
    QString strCarpeta;
    QString strResto;
    if (!booCarpetaPrefijo(strOriginal, strCarpeta, strResto))
        return Plataforma::strResolverMayusculas(Plataforma::strRutaNativa(strOriginal));
    if (strCarpeta.isEmpty()) {
        MostrarInformacion(QStringLiteral("No se puede determinar la carpeta que indica %1.")
                               .arg(strComillas(p_strRuta.left(p_strRuta.indexOf(u')') + 1))),
                           QStringLiteral("Resolver Fichero"));
        // An empty result tells the caller that the failure has been shown already.
        return {};
    }
    // The list's names are compared in capitals; the file system tells case apart, so the
    // names are matched to the files on disk without regard to it.
    return Plataforma::strResolverMayusculas(BFG_FIC::strComponerRuta(strCarpeta, strResto));
}

// strMotivo is a sentence fragment that booCompletarInstalacion sets between the destination and
// "no se copia".
bool clsInstalacion::booDestinoPermitido(const QString& strDestino, QString& strMotivo) {
    QString strCarpeta;
    QString strResto;
    if (!booCarpetaPrefijo(strDestino, strCarpeta, strResto)) {
        strMotivo = QStringLiteral("no empieza por ($APPPATH), ($SYSPATH) ni ($WINPATH)");
        return false;
    }
    const QStringList partes = Plataforma::strRutaNativa(strResto).split(u'/', Qt::SkipEmptyParts);
    for (const QString& parte : partes) {
        // Any ".." is refused, even one that would end inside the folder again, as in "a/../b".
        if (T::Trim(parte) == QLatin1String("..")) {
            strMotivo = QStringLiteral("sale de su carpeta con \"..\"");
            return false;
        }
    }
    if (partes.isEmpty()) {
        strMotivo = QStringLiteral("no indica el nombre del fichero");
        return false;
    }
    // A link inside the folder must not lead the copy out of it either.
    const QString strBase = strRutaReal(strCarpeta);
    const QString strReal = strRutaReal(BFG_FIC::strComponerRuta(strCarpeta, strResto));
    if (!booDentroDe(strReal, strBase)) {
        strMotivo = QStringLiteral("queda fuera de la carpeta %1").arg(strComillas(strCarpeta));
        return false;
    }
    return true;
}

bool clsInstalacion::CopiarFichero(const QString& strOrigen, const QString& strDestino, QString& strError) {
    QFile origen(strOrigen);
    if (!origen.open(QIODevice::ReadOnly)) {
        strError = QStringLiteral("no se puede leer el origen (%1)").arg(origen.errorString());
        return false;
    }
    const QFileInfo fiDestino(strDestino);
    if (!fiDestino.absoluteDir().exists()) {
        strError = QStringLiteral("no existe la carpeta %1").arg(strComillas(fiDestino.absolutePath()));
        return false;
    }
    // Placed in the destination folder itself, so the rename at the end stays on one file system.
    // Until auto-removal is switched off, leaving this method deletes the file, which covers the
    // failing returns below.
    QTemporaryFile temporal(fiDestino.absolutePath() + QStringLiteral("/.instalacion.XXXXXX"));
    if (!temporal.open()) {
        strError = QStringLiteral("no se puede escribir en la carpeta %1 (%2)")
                       .arg(strComillas(fiDestino.absolutePath()), temporal.errorString());
        return false;
    }
    QByteArray bloque;
    // An empty block means the end of the file or a read error; origen.error() after the loop
    // tells them apart.
    while (!(bloque = origen.read(kBloqueCopia)).isEmpty()) {
        if (temporal.write(bloque) != bloque.size()) {
            strError = QStringLiteral("no se pudo escribir la copia (%1)").arg(temporal.errorString());
            return false;
        }
    }
    if (origen.error() != QFileDevice::NoError) {
        strError = QStringLiteral("no se pudo leer el origen (%1)").arg(origen.errorString());
        return false;
    }
    // Buffered bytes may first fail here, so this comes before the copy takes its final name.
    if (!temporal.flush()) {
        strError = QStringLiteral("no se pudo escribir la copia (%1)").arg(temporal.errorString());
        return false;
    }
    // The copy is the user's alone: it may hold personal data (a database), and nobody else works
    // in the folders of this workstation's program.
    temporal.setPermissions(origen.permissions() &
                            (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
    // rename() never replaces a file: one that appeared meanwhile is left as it is.
    if (!temporal.rename(strDestino)) {
        strError = QStringLiteral("no se pudo crear el fichero (%1)").arg(temporal.errorString());
        return false;
    }
    // After the rename the object still owns the file and would delete the finished copy when it
    // is destroyed.
    temporal.setAutoRemove(false);
    return true;
}

bool clsInstalacion::booCompletarInstalacion(const QString& p_strCarpeta, const QString& p_strFichero) {
    namespace U = B_Utilidades_Comun;
    const QString strTitulo = QStringLiteral("Completar Instalación");

    const QString strCuenta = U::strLeerINI(p_strCarpeta, p_strFichero, QStringLiteral("Configuracion"),
                                            QStringLiteral("ArchivosInstalacion"), QStringLiteral("0"));
    int16_t intEntradas = 0;
    // Without a valid count there is nothing to loop over, so this failure ends the run; a missing
    // key reads as "0" and succeeds with no copies.
    if (!Plataforma::Variante(strCuenta).booCInt(intEntradas)) {
        MostrarInformacion(
            QStringLiteral("El número de archivos de instalación %1 (clave ArchivosInstalacion de la "
                           "sección Configuracion de %2) no es un número válido.")
                .arg(strComillas(strCuenta), strComillas(U::strRutaFichero(p_strCarpeta, p_strFichero))),
            strTitulo);
        return false;
    }

    bool booBien = true;
    // The counter is an int, so it can pass a count of 32767 and end the loop; a negative count
    // runs no entry.
    for (int i = 1; i <= intEntradas; ++i) {
        const QString strSeccion = QStringLiteral("ArchivosInstalacion") + QString::number(i);
        QString strOrigenLista =
            U::strLeerINI(p_strCarpeta, p_strFichero, strSeccion, QStringLiteral("NombreOrigen"), QString());
        // Taken before strResolverFichero, which overwrites its argument with capitals; the
        // message for an unresolved source shows the text as listed.
        const QString strOrigenTexto = T::Trim(strOrigenLista);
        const QString strOrigen = strResolverFichero(strOrigenLista);
        bool booOrigenAvisado = false;

        for (int j = 1; j <= kMaxDestinos; ++j) {
            const QString strClave = QStringLiteral("NombreDestino") + QString::number(j);
            QString strDestinoLista =
                U::strLeerINI(p_strCarpeta, p_strFichero, strSeccion, strClave, QString());
            // The first blank destination ends the entry: with NombreDestino1 and NombreDestino3
            // set, the third is not read.
            if (T::Trim(strDestinoLista).isEmpty()) break;
            const QString strDestinoTexto = T::Trim(strDestinoLista);

            QString strMotivo;
            // Checked ahead of strResolverFichero, which accepts a path without a prefix and would
            // return it.
            if (!booDestinoPermitido(strDestinoTexto, strMotivo)) {
                MostrarInformacion(QStringLiteral("El destino %1 (%2 de la sección %3) %4: no se copia.")
                                       .arg(strComillas(strDestinoTexto), strClave, strSeccion, strMotivo),
                                   strTitulo);
                booBien = false;
                continue;
            }
            const QString strDestino = strResolverFichero(strDestinoLista);
            if (strDestino.isEmpty()) {
                booBien = false;
                continue;
            }
            // Existing files are left untouched, and the test stands before the search for the
            // source, so a missing source is mentioned just when it is needed.
            if (BFG_FIC::booExisteFichero(strDestino)) continue;

            if (strOrigen.isEmpty() || !BFG_FIC::booExisteFichero(strOrigen)) {
                // Said, once for the entry, but no failure: the program can start without it,
                // and a missing shipped file must not stop every later start.
                if (booOrigenAvisado) continue;
                booOrigenAvisado = true;
                MostrarInformacion(
                    QStringLiteral("No se encuentra el fichero %1 (NombreOrigen de la sección %2), "
                                   "que debe copiarse en %3.")
                        .arg(strComillas(strOrigen.isEmpty() ? strOrigenTexto : strOrigen), strSeccion,
                             strComillas(strDestino)),
                    strTitulo);
                continue;
            }
            QString strError;
            if (!CopiarFichero(strOrigen, strDestino, strError)) {
                MostrarInformacion(QStringLiteral("No se ha podido copiar %1 en %2: %3.")
                                       .arg(strComillas(strOrigen), strComillas(strDestino), strError),
                                   strTitulo);
                booBien = false;
            }
        }
    }
    return booBien;
}
