/*
 * Loads a CP1252 definition file whole, cuts it into lines at the carriage returns and leaves the
 * judging and splitting of a line to the record format engine. booLeerLineasAnsi shows no box: it
 * gives its reason as a text for the caller to tell, and on failure the list comes back empty.
 */
#include "LineasTexto.h"

#include "ClsCampo.h"
#include "CodePage.h"
#include "clsProcesadorFicheros.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace ZJM05_GESMI {

bool booLeerLineasAnsi(const QString& p_strFichero, QStringList& p_lineas, QString& p_strError) {
    p_lineas.clear();
    QFile f(p_strFichero);
    if (p_strFichero.trimmed().isEmpty() || !f.exists()) {
        p_strError = u"No se encuentra el fichero '"_s + p_strFichero + u"'."_s;
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        p_strError = u"No se puede abrir el fichero '"_s + p_strFichero + u"': "_s + f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        p_strError = u"No se puede leer el fichero '"_s + p_strFichero + u"': "_s + f.errorString();
        return false;
    }
    const QString strTexto = Plataforma::strDesdeAnsi(bytes);
    qsizetype i = 0;
    const qsizetype n = strTexto.size();
    while (i < n) {
        // For A, CR, LF, B, CR the first line ends at the first CR, the LF is skipped below, and B
        // is the second line; i then equals the length, so no empty third line is added.
        const qsizetype fin = strTexto.indexOf(u'\r', i);
        p_lineas << strTexto.mid(i, fin < 0 ? -1 : fin - i);
        // The line is already in the list, so the size of the list is its number, from 1, in the
        // error text.
        if (!ZJ05_VOZIDO::clsProcesadorFicheros::booLineaImprimible(p_lineas.last())) {
            p_strError = u"La línea "_s + QString::number(p_lineas.size()) + u" del fichero '"_s +
                         p_strFichero + u"' "_s + ZJ05_VOZIDO::ClsCampo::strNoImprimible() + u'.';
            p_lineas.clear();
            return false;
        }
        if (fin < 0) break;
        i = fin + 1;
        if (i < n && strTexto.at(i) == u'\n') ++i;
    }
    return true;
}

bool booDescomponerLinea(const QString& p_strLinea, Plataforma::Coleccion& p_colCampos,
                         const QString& p_strSeparador, int16_t p_intCampos) {
    return ZJ05_VOZIDO::clsProcesadorFicheros::booDescomponerRegistro(p_strLinea, p_colCampos, p_strSeparador,
                                                                      p_intCampos);
}

} // namespace ZJM05_GESMI
