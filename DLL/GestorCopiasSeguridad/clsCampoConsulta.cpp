/*
 * Turns one row of column settings into typed members and uses them to choose field names, write
 * SQL values and align text. The language must be set before loading, since it decides which
 * description and title are read. The type and alignment are stored trimmed and in capitals, which
 * lets the later methods compare them exactly.
 */
#include "clsCampoConsulta.h"

#include "BFG_STR.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "Texto.h"

namespace ZJ05_GESCS {

using Plataforma::Coleccion;
namespace T = Plataforma::Texto;

QString clsCampoConsulta::strCampoTabla() const {
    // Only the exact text "C" selects the first field; an empty or any other language gives the
    // second.
    return strIdioma == QLatin1StringView("C") ? strCampoTablaCas : strCampoTablaEus;
}

bool clsCampoConsulta::booCargar(const Coleccion& p_Valores) {
    bool booCorrecto = true;
    // A missing field is reported and leaves its member empty; the next members still load.
    const auto Campo = [&](const char* szCampo) {
        QString s;
        const Plataforma::Variante* v = p_Valores.pItem(QLatin1StringView(szCampo));
        if (!v || !v->booCStr(s)) {
            booCorrecto = false;
            Plataforma::MsgBox(
                ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngELEMENTO_NO_ENCONTRADO,
                                              QLatin1StringView(szCampo))
                    .strDescripcion,
                Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                QStringLiteral("Cargar Valores de Campo"));
            return QString();
        }
        return s;
    };
    const bool booCastellano = strIdioma == QLatin1StringView("C");
    strNombre = T::UCase(T::Trim(Campo("CAMPO")));
    strTipo = T::UCase(T::Trim(Campo("TIPO")));
    int32_t lngAncho = 0;
    const QString strLongitud = Campo("LONGITUD");
    // A length that is missing or not a number becomes 0 and, if the field is present, does not
    // count as a failed load.
    lngLongitud = T::booValLong(strLongitud, lngAncho) ? lngAncho : 0;
    strAlinecion = T::UCase(T::Trim(Campo("ALINEACION")));
    strDescripcion = Campo(booCastellano ? "DES_CAS" : "DES_EUS");
    // Loading forgets an earlier selection, so a value must be chosen after this call.
    strValorSeleccion.clear();
    strTitulo = Campo(booCastellano ? "TIT_CAS" : "TIT_EUS");
    booVisible = T::UCase(T::Trim(Campo("VISIBLE"))) == QLatin1StringView("S");
    return booCorrecto;
}

QString clsCampoConsulta::strValorSQL() const {
    const QString strValor = T::Trim(strValorSeleccion);
    // A blank value is NULL for the type "STR" too, not an empty text.
    if (strValor.isEmpty()) return QStringLiteral("NULL");
    // The text L'Horta becomes 'L''Horta', so its quote does not end the literal.
    if (strTipo == QLatin1StringView("STR")) return u'\'' + T::Replace(strValor, u"'", u"''") + u'\'';
    return strValor;
}

int32_t clsCampoConsulta::lngColAlignment() const {
    // An alignment other than "C" or "D", also an empty one, falls through to left.
    if (strAlinecion == QLatin1StringView("C")) return 2;
    if (strAlinecion == QLatin1StringView("D")) return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    const int16_t intAlineacion = strAlinecion == QLatin1StringView("C")   ? BFG_STR::intALINEAR_CENTRO
                                  : strAlinecion == QLatin1StringView("D") ? BFG_STR::intALINEAR_DERECHA
                                                                           : BFG_STR::intALINEAR_IZQUIERDA;
    return BFG_STR::strJustificar(p_strValor, BFG_STR::intJUSTIFICAR_TEXTO, intAlineacion, lngLongitud);
}

} // namespace ZJ05_GESCS
