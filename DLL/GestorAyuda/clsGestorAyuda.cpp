/*
 * Composes the path of a help page, hands it to the platform's document opener and turns a failing
 * result into a message box. Results follow the Windows shell convention, where a value above 32
 * means success and 32 or less is an error code. MostrarAyuda only adds the stored folder and
 * passes on to Ayuda, which decides whether a program look-up comes before the opening. Both steps
 * leave their result in one variable, so a single test at the end covers either failure.
 */
#include "clsGestorAyuda.h"

#include "Carpetas.h"
#include "Dialogos.h"
#include "Sistema.h"
#include "Texto.h"

#include <QDir>
#include <QFileInfo>

namespace ZJ05_GESAYUDA {

namespace {

// Given back without calling the opener when the page's folder is missing; it has to stay at 32 or
// less to count as a failure.
constexpr qint32 kShellRutaNoEncontrada = 3;

// The page's path as the system composes it, made native and matched to the file on disk without
// regard to case (the help pages were named on a file system that ignores it).
QString strRutaPagina(const QString& strCarpeta, const QString& strNombre, const QString& strIdioma) {
    // The backslash is joined in first and made native afterwards, so "/ayuda", "Normativa" and
    // "C" give "/ayuda\Normativa_C.HTML" before the conversion. An empty folder leaves a path at
    // the root.
    const QString strRuta = strCarpeta + QStringLiteral("\\") + strNombre + QStringLiteral("_") + strIdioma +
                            QStringLiteral(".HTML");
    return Plataforma::strResolverMayusculas(Plataforma::strRutaNativa(strRuta));
}

} // namespace

QString clsGestorAyuda::strTextoError(qint32 lngResultado) {
    switch (lngResultado) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Path not found");
    case 5:
        return QStringLiteral("Access denied");
    case 8:
        return QStringLiteral("Out of memory");
    case 11:
        return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("No association for file extension");
    case 32:
        return QStringLiteral("DLL not found");
    default:
        return QStringLiteral("Unknown error");
    }
}

QString clsGestorAyuda::strTextoFallo(qint32 lngResultado, const QString& strPagina,
                                      const QString& strIdioma) {
    // Only a capital "E" selects Basque; "e" or an unknown language gets the Spanish text.
    const bool e = strIdioma == QLatin1String("E");
    const QString strRuta = QDir::toNativeSeparators(strPagina);
    // A page or folder that is not there: no browser would show it either.
    if (lngResultado == Plataforma::kShellFicheroNoEncontrado || lngResultado == kShellRutaNoEncontrada)
        return (e ? QStringLiteral("Ez da aurkitu \"%1\" laguntza-orria.")
                  : QString::fromUtf8("No se encuentra la página de ayuda \"%1\"."))
            .arg(strRuta);
    return (e ? QStringLiteral("Ezin izan da \"%1\" laguntza-orria ireki. Laguntza ikusteko web-nabigatzaile "
                               "bat behar da: instalatu bat, edo egiaztatu daukazunak HTML orriak irekitzen "
                               "dituela.")
              : QString::fromUtf8("No se ha podido abrir la página de ayuda \"%1\". Para ver la ayuda se "
                                  "necesita un navegador web: instale uno, o compruebe que el que tiene abre "
                                  "las páginas HTML."))
        .arg(strRuta);
}

qint32 clsGestorAyuda::lngAbrirDocumento(const QString& strFichero, const QString& strMarcador) {
    // The folder is tested here, not the page: for "/a/b_C.HTML" it is "/a". A missing page in an
    // existing folder is left for the platform call to report.
    if (!QFileInfo(QFileInfo(strFichero).absolutePath()).isDir()) return kShellRutaNoEncontrada;
    return Plataforma::lngAbrirDocumento(strFichero, strMarcador);
}

void clsGestorAyuda::Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                           const QString& p_strMarcador) {
    const QString strPagina = strRutaPagina(p_strRuta, p_strNombre, p_strIdioma);
    qint32 lngResultado = 0;
    // Trimming serves only to tell a blank bookmark; the text passed on further down keeps its
    // blanks.
    if (Plataforma::Texto::Trim(p_strMarcador).isEmpty()) {
        lngResultado = lngAbrirDocumento(strPagina, QString());
    } else {
        // The page is opened at the bookmark by the program that shows its type, so that one is
        // looked for first: without it there is nothing to open the page with.
        QString strPrograma;
        // The folder is tested before the look-up, so that a missing one gives 3 whatever the
        // look-up would answer.
        if (!QFileInfo(QFileInfo(strPagina).absolutePath()).isDir())
            lngResultado = kShellRutaNoEncontrada;
        else
            lngResultado = Plataforma::lngBuscarEjecutable(strPagina, strPrograma);
        // A failed look-up keeps its own code and skips the opening; after a good one the
        // opening's result replaces it.
        if (lngResultado > 32) lngResultado = lngAbrirDocumento(strPagina, p_strMarcador);
    }
    if (lngResultado <= 32)
        Plataforma::MsgBox(strTextoFallo(lngResultado, strPagina, p_strIdioma),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           p_strIdioma == QLatin1String("E") ? QStringLiteral("Laguntza")
                                                             : QStringLiteral("Ayuda"));
}

void clsGestorAyuda::MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma,
                                  const QString& p_strMarcador) {
    Ayuda(m_strRuta, p_strNombre, p_strIdioma, p_strMarcador);
}

} // namespace ZJ05_GESAYUDA
