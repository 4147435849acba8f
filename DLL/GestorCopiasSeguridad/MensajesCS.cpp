#include "MensajesCS.h"

#include "Dialogos.h"
#include "MotorBD.h"
#include "ResultadoBD.h"

namespace ZJ05_GESCS {

QString strTituloRestaurar() {
    return Plataforma::strEnIdioma(QStringLiteral("Restaurar copia de seguridad"),
                                   QStringLiteral("Segurtasun-kopia berreskuratu"));
}

QString strMensajeCS(const QString& strBDLectura, int32_t lngCodigo, const QString& strIdioma,
                     const QStringList& partes) {
    QString strTexto;
    ZJ05_GESBAS::ErrorBD error;
    if (!strBDLectura.trimmed().isEmpty())
        if (const auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBDLectura, false, true, error)) {
            const bool booEuskera = strIdioma.trimmed().toUpper() == QLatin1StringView("E");
            if (auto r = dtb->AbrirResultado(
                    QStringLiteral(
                        "SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = 'CS' AND CODIGO = ?"),
                    {Plataforma::Variante(lngCodigo)}, error)) {
                if (!r->booEOF()) strTexto = r->strTexto(booEuskera ? 1 : 0).trimmed();
                r->Cerrar();
            }
            dtb->Cerrar();
        }
    if (strTexto.isEmpty()) return partes.join(QStringLiteral(" / "));
    // In one pass: a part that holds "%2" stays as it is.
    QString r;
    for (qsizetype i = 0; i < strTexto.size(); ++i) {
        const QChar c = strTexto.at(i);
        const int n = i + 1 < strTexto.size() ? strTexto.at(i + 1).digitValue() : -1;
        if (c == u'%' && n >= 1 && n <= partes.size()) {
            r += partes.at(n - 1);
            ++i;
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace ZJ05_GESCS
