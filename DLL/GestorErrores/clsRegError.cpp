/*
 * Builds the message shown for one entry, in Basque when the language is exactly "E" and in
 * Spanish otherwise. The catalogue supplies the error text and the field's description. A real
 * field gives two parts joined by a carriage return, such as "Campo: Fecha" and "Error: No válida.
 * EXTRA"; a pseudo-field gives only the second.
 */
#include "clsRegError.h"

#include "Texto.h"
#include "UtilErrores.h"
#include "clsGestorErrores.h"

namespace ZJ05_GESERR {

QString clsRegError::strMsgBox(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma,
                               QString& p_strCampo) const {
    const bool booEuskera = p_strIdioma == QLatin1String("E");
    const std::shared_ptr<clsDefError> objError = p_objGestorErrores.objDefError(lngCodigo);
    if (!objError) {
        // This box follows the one the catalogue has already shown for the missing code.
        Util::Informar(Util::strErrorObjetoNoEstablecido(), QStringLiteral("strMsgBox"));
        return QString();
    }
    QString strTexto = booEuskera ? objError->strDesEus() : objError->strDesCas();

    const QString strCampo = objCampo.strNombre;
    const QString strCampoNormal = Util::strNormalizar(strCampo);
    const bool booCampoReal = strCampoNormal != Util::strGENERAL && strCampoNormal != Util::strAVISO;
    QString strDescripcion;
    // A blank field name is not looked up: its description stays empty, though the field label is
    // still written.
    if (booCampoReal && !Util::booEnBlanco(strCampo)) {
        QString strObjetoBusca = strObjeto;
        QString strCampoBusca = strCampo;
        const std::shared_ptr<clsDefCampo> objDefCampo =
            p_objGestorErrores.objDefCampo(strObjetoBusca, strCampoBusca);
        if (!objDefCampo) {
            Util::Informar(Util::strErrorObjetoNoEstablecido(), QStringLiteral("strMsgBox"));
            return QString();
        }
        strDescripcion = booEuskera ? objDefCampo->strDesEus : objDefCampo->strDesCas;
        // The caller's variable is set only when a real field was found; otherwise it keeps its
        // earlier value.
        p_strCampo = strCampo;
    }

    if (!Util::booEnBlanco(strTextoComplementario)) strTexto += QStringLiteral(". ") + strTextoComplementario;

    if (booCampoReal)
        strDescripcion = (booEuskera ? QStringLiteral("Eremua:") : QStringLiteral("Campo:")) +
                         QLatin1Char(' ') + strDescripcion;
    // The label depends on the pseudo-field, not on the severity in the catalogue.
    if (strCampoNormal == Util::strAVISO)
        strTexto =
            (booEuskera ? QStringLiteral("Oharra:") : QStringLiteral("Aviso:")) + QLatin1Char(' ') + strTexto;
    else
        strTexto =
            (booEuskera ? QStringLiteral("Akatsa:") : QStringLiteral("Error:")) + QLatin1Char(' ') + strTexto;

    return booCampoReal ? strDescripcion + QLatin1Char('\r') + strTexto : strTexto;
}

} // namespace ZJ05_GESERR
