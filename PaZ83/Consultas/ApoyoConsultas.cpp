#include "ApoyoConsultas.h"

#include "Twips.h"
#include "IControlTextBox.h"
#include "Texto.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace PAZ83::ApoyoConsultas {

using Plataforma::Variante;
namespace T = Plataforma::Texto;

bool booTipoDatoValido(const QString& strTipo) {
    return strTipo == strTIPO_TXT || strTipo == strTIPO_FEC || strTipo == strTIPO_NUM ||
           strTipo == strTIPO_IMP || strTipo == strTIPO_CUR4;
}

bool booOperadorValido(const QString& strOperador) {
    static const QStringList lst{QStringLiteral("="),   QStringLiteral("<>"), QStringLiteral("<"),
                                 QStringLiteral("<="),  QStringLiteral(">"),  QStringLiteral(">="),
                                 QStringLiteral("LIKE")};
    return lst.contains(T::UCase(strOperador));
}

QString strCampo(const Variante& fila, int32_t lngPosicion) {
    const auto col = fila.colValor();
    return col ? T::Trim(col->Item(lngPosicion).strCStr()) : QString();
}

QString strClaveSeleccion(int32_t lngIndice) {
    return QStringLiteral("K_") + QString::number(lngIndice);
}

int32_t lngEntero(const QString& strTexto) {
    int32_t n = 0;
    return Variante(T::Trim(strTexto)).booCLng(n) ? n : 0;
}

int16_t intTwips16(int intPixeles) {
    const int32_t lng = Plataforma::lngTwips(intPixeles);
    return static_cast<int16_t>(
        std::clamp<int32_t>(lng, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

QString strTextoControl(const QObject& control) {
    if (const auto* caja = dynamic_cast<const ZJ05_GESPAN::IControlTextBox*>(&control)) return caja->Text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    return QString();
}

} // namespace PAZ83::ApoyoConsultas
