/*
 * Turns one mapping row into a column description and writes that column's current value as an SQL
 * literal. The value is reached in two steps, first the object's record in the value set and then
 * the property within it, and is converted to database text before the column type decides how it
 * is quoted. The type is checked at load time, so the literal code handles NUM and FEC and treats
 * the rest as text.
 */
#include "clsConexionCampo.h"

#include "FuncConversionYColeccionesSQL.h"
#include "UtilSQL.h"

#include <QRegularExpression>

namespace ZJ05_GesSQL {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace ConvBAS = ZJ05_GESBAS::FuncConversionYColecciones;

namespace {

// Doubling the quotes keeps a quote in the data from ending the literal: O'Neil becomes 'O''Neil'.
QString strLiteralTexto(const QString& s) {
    QString r = s;
    r.replace(u'\'', QStringLiteral("''"));
    return u'\'' + r + u'\'';
}

// An optional minus sign, digits and at most one decimal point.
bool booEsNumero(const QString& s) {
    // Accepts "-12", "3.5", "5." and ".5"; refuses "1,5", "+5", "-" and an empty text.
    static const QRegularExpression re(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return re.match(s).hasMatch();
}

} // namespace

bool clsConexionCampo::booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                                            const FilaMapeo& p_Fila) {
    m_strNombre = p_Fila[mapCAMPO];
    m_booClave = p_Fila[mapCLAVE] == QLatin1String("S");
    m_strObjeto = p_Fila[mapOBJETO];
    m_strPropiedad = p_Fila[mapPROPIEDAD];
    m_strTipo = p_Fila[mapTIPO_BAS];
    m_strNombreSQL = u'[' + m_strNombre + u']';
    // The members are already filled here, so the box can name the column; after a false they hold
    // the refused row.
    if (m_strTipo != QLatin1String("TXT") && m_strTipo != QLatin1String("NUM") &&
        m_strTipo != QLatin1String("FEC")) {
        Util::Informar(QStringLiteral("Tipo de campo de conexión incorrecto: ") + p_strConexion + u',' +
                           p_strTabla + u',' + m_strNombre + QStringLiteral(" de tipo '") + m_strTipo + u'\'',
                       QStringLiteral("Carga de Campo"));
        return false;
    }
    return true;
}

QString clsConexionCampo::strValorBAS(const Coleccion& p_Valores,
                                      const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor) const {
    const Variante* pRegistro = p_Valores.pItem(m_strObjeto);
    const auto registro = pRegistro ? pRegistro->colValor() : nullptr;
    const Variante* pValor = registro ? registro->pItem(m_strPropiedad) : nullptr;
    // A missing record or property is reported but does not stop the work: the conversion below
    // goes on with an empty Variante.
    if (!pValor)
        Util::Informar(registro ? QStringLiteral("El registro del objeto '") + m_strObjeto +
                                      QStringLiteral("' no tiene la propiedad '") + m_strPropiedad +
                                      QStringLiteral("'.")
                                : QStringLiteral("No hay registro del objeto '") + m_strObjeto +
                                      QStringLiteral("' entre los valores."),
                       QStringLiteral("strValorBAS"));
    const int32_t lngNumero = p_Gestor.lngNumero(m_strObjeto, m_strPropiedad);
    const QString strTexto = ConvBAS::strMEM_BAS(pValor ? *pValor : Variante(), lngNumero);
    if (strTexto.isEmpty()) return QStringLiteral("NULL");
    // Text that is not a plain number is quoted, so it enters the statement as a literal and not
    // as SQL.
    if (m_strTipo == QLatin1String("NUM"))
        return booEsNumero(strTexto) ? strTexto : strLiteralTexto(strTexto);
    // A date that converts to an empty text is written as NULL, not as ''.
    if (m_strTipo == QLatin1String("FEC")) {
        const QString strFecha = ConvBAS::strFechaMEM_BAS(strTexto);
        return strFecha.isEmpty() ? QStringLiteral("NULL") : u'\'' + strFecha + u'\'';
    }
    return strLiteralTexto(strTexto);
}

} // namespace ZJ05_GesSQL
