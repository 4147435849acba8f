/*
 * Loads a list of identifiers from the marks file that an INI file names, and tells whether a
 * given identifier is in it. booCargarFicheroMarcas finds the path, empties the set and reads the
 * file in chunks, handing each finished line to AgregarIdentificador. Adding and asking both pass
 * through strNormalizar, so case and outer blanks do not affect a match. Until something is added
 * the set is empty and booMarcado answers false.
 */
#include "clsGestorMarImpMI.h"

#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "Ini.h"
#include "Texto.h"
#include "clsMD5.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A line may straddle two reads of this size; the loading loop carries its first part over in
// bytLinea.
constexpr qint64 kLECTURA = 64 * 1024;

void Informar(const QString& strTexto, const QString& strTitulo = QString()) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace

QString clsGestorMarImpMI::strNormalizar(const QString& strID) {
    return Plataforma::Texto::UCase(Plataforma::Texto::Trim(strID));
}

// strDefecto applies only when the INI file loads; if it cannot be read, the user gets a message
// and the result is empty.
QString clsGestorMarImpMI::strLeerIni(const QString& strFichero, const QString& strSeccion,
                                      const QString& strClave, const QString& strDefecto) const {
    Plataforma::DocumentoIni ini;
    if (!ini.booCargar(strFichero)) {
        Informar(clsMD5::strDescripcionError(clsMD5::intErrorLectura(strFichero)));
        return {};
    }
    // The value whole: a path cut at a fixed buffer would name another file.
    return Plataforma::Texto::Trim(ini.strLeer(strSeccion, strClave, strDefecto));
}

// Proves by opening it that the file can be read, not merely that it is there; a folder is
// refused.
bool clsGestorMarImpMI::booExisteFichero(const QString& strFichero) const {
    QFile fichero(strFichero);
    if (QFileInfo(strFichero).isDir() || !fichero.open(QIODevice::ReadOnly)) return false;
    fichero.close();
    return true;
}

bool clsGestorMarImpMI::booCargarFicheroMarcas(const QString& p_strFicheroParametros) {
    const QString strFichero = Plataforma::strRutaNativa(
        Plataforma::Texto::Trim(strLeerIni(p_strFicheroParametros, QStringLiteral("QVS"),
                                           QStringLiteral("FicheroMarcasImportacion"), QString())));
    // Emptied before the path is examined, so a load that names no file, or one that cannot be
    // opened, leaves no identifiers from an earlier load.
    m_colIdentificadores = Plataforma::Coleccion();
    if (strFichero.isEmpty()) return true;
    if (!booExisteFichero(strFichero)) {
        Informar(QStringLiteral("No se puede acceder al fichero '") + strFichero + QStringLiteral("'."));
        return false;
    }
    QFile fichero(strFichero);
    if (!fichero.open(QIODevice::ReadOnly)) {
        Informar(clsMD5::strDescripcionError(clsMD5::intErrorFichero(fichero)),
                 QStringLiteral("booCargarFicheroMarcas"));
        return false;
    }
    // One identifier a line. Every CR and LF ends a line: the empty line between CR and LF is
    // skipped like any other empty line.
    QByteArray bytLinea;
    while (!fichero.atEnd()) {
        const QByteArray bytTrozo = fichero.read(kLECTURA);
        // An empty read before the end means a read error or a file that has become shorter;
        // without an error code it is reported as an unexpected end.
        if (bytTrozo.isEmpty()) {
            if (!bytLinea.isEmpty()) AgregarIdentificador(Plataforma::strDesdeAnsi(bytLinea));
            Informar(clsMD5::strDescripcionError(fichero.error() != QFileDevice::NoError
                                                     ? clsMD5::intErrorFichero(fichero)
                                                     : clsMD5::intERR_FIN_ARCHIVO),
                     QStringLiteral("booCargarFicheroMarcas"));
            return false;
        }
        qsizetype lngInicio = 0;
        // With the chunk "AB", CR, LF, "C": CR completes "AB", LF finds an empty line and skips
        // it, and "C" waits in bytLinea for the next chunk.
        for (qsizetype i = 0; i < bytTrozo.size(); ++i) {
            const char c = bytTrozo.at(i);
            if (c != '\r' && c != '\n') continue;
            bytLinea.append(bytTrozo.constData() + lngInicio, i - lngInicio);
            if (!bytLinea.isEmpty()) AgregarIdentificador(Plataforma::strDesdeAnsi(bytLinea));
            bytLinea.clear();
            lngInicio = i + 1;
        }
        bytLinea.append(bytTrozo.constData() + lngInicio, bytTrozo.size() - lngInicio);
    }
    // The last line may lack a line end, so what is still pending counts as a line.
    if (!bytLinea.isEmpty()) AgregarIdentificador(Plataforma::strDesdeAnsi(bytLinea));
    return true;
}

bool clsGestorMarImpMI::booMarcado(const QString& p_strID) const {
    const QString strID = strNormalizar(p_strID);
    if (strID.isEmpty()) return false;
    return m_colIdentificadores.booExiste(strID);
}

void clsGestorMarImpMI::AgregarIdentificador(const QString& p_strID) {
    const QString strID = strNormalizar(p_strID);
    if (strID.isEmpty()) return;
    // A repeated identifier is refused by its key and ignored.
    m_colIdentificadores.booAgregar(Plataforma::Variante(strID), strID);
}
