/*
 * Gets the backup library's messages from the definitions database and fills in their parts,
 * falling back to the bare parts when no text can be had. strMensajeCS relies on strTextoCS, which
 * opens and closes the database on each call and keeps nothing between calls.
 */
#include "MensajesCS.h"

#include "Dialogos.h"
#include "MotorBD.h"
#include "ResultadoBD.h"
#include "ValoresGrabables.h"

namespace ZJ05_GESCS {

QString strTituloRestaurar() {
    return Plataforma::strEnIdioma(QStringLiteral("Restaurar copia de seguridad"),
                                   QStringLiteral("Segurtasun-kopia berreskuratu"));
}

QString strTituloSalvar() {
    return Plataforma::strEnIdioma(QStringLiteral("Hacer copia de seguridad"),
                                   QStringLiteral("Segurtasun-kopia egin"));
}

// Empty for a blank path, a database that won't open, a failed query, an unknown code or a blank
// text. The error details are dropped on purpose: callers only need to know there is no text.
QString strTextoCS(const QString& strBDLectura, int32_t lngCodigo, const QString& strIdioma) {
    QString strTexto;
    ZJ05_GESBAS::ErrorBD error;
    if (!strBDLectura.trimmed().isEmpty())
        if (const auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBDLectura, false, true, error)) {
            // Case and surrounding spaces don't count here, so " e " is Basque too. The flag picks
            // the column: 1 for TXT_EUS, 0 for TXT_CAS.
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
    return strTexto;
}

QString strMensajeCS(const QString& strBDLectura, int32_t lngCodigo, const QString& strIdioma,
                     const QStringList& partes) {
    const QString strTexto = strTextoCS(strBDLectura, lngCodigo, strIdioma);
    // Parts "A" and "B" give "A / B"; with no parts the result is empty.
    if (strTexto.isEmpty()) return partes.join(QStringLiteral(" / "));
    return ZJ05_GESBAS::ValoresGrabables::strSustituir(strTexto, partes);
}

} // namespace ZJ05_GESCS
