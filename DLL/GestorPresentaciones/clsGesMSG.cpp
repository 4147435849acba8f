/*
 * Loads message texts in two languages from a table and hands them out by code, singly or for a
 * whole window. The table and column names have to be set before booCargar, which files each row
 * as a small collection keyed by language letter. strMensaje looks up the code first and the
 * language second, and CargarMensajes goes through it for the title and the tagged controls. The
 * constructor and the setter keep the shared collection from being null, so the other methods use
 * it untested.
 */
#include "clsGesMSG.h"

#include "BFG_BAS.h"
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "PropiedadesControl.h"
#include "clsControlesVentana.h"

#include <QVariant>
#include <QWidget>

namespace ZJ05_GESPRE {

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// These keys are the same letters that strIdioma takes, which lets strMensaje use the language
// itself as the key.
const QString strCAS = QStringLiteral("C");
const QString strEUS = QStringLiteral("E");

} // namespace

clsGesMSG::clsGesMSG() : m_colMensajes(Coleccion::Nueva()) {}

void clsGesMSG::colMensajes(std::shared_ptr<Coleccion> v) {
    m_colMensajes = v ? std::move(v) : Coleccion::Nueva();
}

bool clsGesMSG::booNombreSQLValido(const QString& strNombre) {
    if (strNombre.isEmpty()) return false;
    // isLetter also accepts accented letters and "Ñ", while digits are 0 to 9 only. A blank, a
    // quote or a dot refuses the whole name: "MENSAJES" passes, "X.MENSAJES" does not.
    for (const QChar c : strNombre)
        if (!(c.isLetter() || (c >= u'0' && c <= u'9') || c == u'_')) return false;
    return true;
}

bool clsGesMSG::booCargar(ZJ05_GESBAS::BaseDatos& p_Dtb) {
    // Emptied before the checks, so a refused load leaves no old messages behind. Other holders of
    // the shared collection see it emptied too.
    m_colMensajes->Vaciar();
    // The names go into the statement as they stand: nothing but a plain name may.
    for (const QString* pNombre : {&m_strTabla, &m_strCampoCas, &m_strCampoEus, &m_strCampoCodigo}) {
        if (!booNombreSQLValido(*pNombre)) {
            B_Ventanas::MostrarInformacion(
                QStringLiteral("No se pueden cargar los mensajes: el nombre de tabla o columna '") +
                *pNombre + QStringLiteral("' no es válido (sólo admite letras, cifras y '_')."));
            return false;
        }
    }
    Coleccion filas;
    // The order Spanish, Basque, code matters: the loop below reads the columns by position, 1, 2
    // and 3.
    const QString strSQL = QStringLiteral("SELECT ") + m_strCampoCas + u',' + m_strCampoEus + u',' +
                           m_strCampoCodigo + QStringLiteral(" FROM ") + m_strTabla;
    if (!BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas, strSQL, 0)) return false;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila || fila->Count() < 3) return false;
        const QString strCodigo = fila->Item(3).strValor();
        auto entrada = Coleccion::Nueva();
        entrada->booAgregar(Variante(fila->Item(1).strValor()), strCAS);
        entrada->booAgregar(Variante(fila->Item(2).strValor()), strEUS);
        if (!m_colMensajes->booAgregar(Variante(entrada), strCodigo)) {
            B_Ventanas::MostrarInformacion(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() +
                                           QStringLiteral(" (código de mensaje '") + strCodigo +
                                           QStringLiteral("')"));
            return false;
        }
    }
    return true;
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo) const {
    return strMensaje(p_strCodigo, m_strIdioma);
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo, const QString& p_strIdioma) const {
    const Variante* pEntrada = m_colMensajes->pItem(p_strCodigo);
    const std::shared_ptr<Coleccion> entrada = pEntrada ? pEntrada->colValor() : nullptr;
    const Variante* pTexto = entrada ? entrada->pItem(p_strIdioma) : nullptr;
    if (pTexto == nullptr || pTexto->pTexto() == nullptr) {
        B_Ventanas::MostrarInformacion(QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo +
                                       QStringLiteral("' en el idioma '") + p_strIdioma +
                                       QStringLiteral("'."));
        return {};
    }
    return *pTexto->pTexto();
}

void clsGesMSG::CargarMensajes(QWidget& p_Form, const QString& p_strCodigoCaption) const {
    if (!p_strCodigoCaption.isEmpty()) p_Form.setWindowTitle(strMensaje(p_strCodigoCaption));
    const ZJ05_GESPAN::clsControlesVentana controles(p_Form);
    for (QObject* control : controles.Lista()) {
        // A control without the property gives an empty tag and is skipped. A tag with an unknown
        // code brings up the box of strMensaje and sets an empty caption.
        const QString strTag = control->property("Tag").toString();
        if (strTag.isEmpty()) continue;
        QString strError;
        ZJ05_GESPAN::PropiedadesControl::booEscribirCaption(*control, strMensaje(strTag), strError);
    }
}

} // namespace ZJ05_GESPRE
