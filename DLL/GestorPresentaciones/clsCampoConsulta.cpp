/*
 * Turns one row of the definition into a field and then answers from it what the list's statement,
 * the combos and the printed list need. booCargar reads the row column by column through
 * booLeerColumna, which clsComboConsulta uses as well. The manager pointer has to be set before
 * booCargar, because its language decides which description and title are read; strCampoTabla asks
 * for the language again at each call. booValorFiltro turns the chosen text into a typed value to
 * bind.
 */
#include "clsCampoConsulta.h"

#include "BFG_STR.h"
#include "B_Ventanas.h"
#include "Texto.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"

#include <QRegularExpression>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

const QString strTITULO_CARGAR = QStringLiteral("Cargar Valores de Campo");

// A plain decimal number: what a number filter may hold ("1,5" or "1e3" are not one).
const QRegularExpression& reNumeroPlano() {
    // One branch wants a digit before the point, the other a digit after it: "12", "-3." and ".5"
    // match, while a lone "." or a lone sign does not.
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return re;
}

} // namespace

bool clsCampoConsulta::booCargar(const Coleccion& p_Valores) {
    bool booBien = true;
    auto leer = [&](const char* szColumna, QString& strValor) {
        // The column is read before booBien is looked at, so an earlier failure does not stop a
        // later read.
        const bool booLeida =
            booLeerColumna(p_Valores, szColumna, strValor, QStringLiteral("del campo '%1'").arg(strNombre),
                           strTITULO_CARGAR);
        booBien = booBien && booLeida;
        return booLeida;
    };
    // A text that is not a number gives 0 and does not count as a failed step.
    auto numero = [](const QString& s) {
        int32_t lng = 0;
        return T::booValLong(s, lng) ? lng : 0;
    };
    const bool booCastellano = objGesPresentacion == nullptr || objGesPresentacion->strIdioma() == u"C";
    QString s;

    // The name comes first because the messages for the later columns quote it.
    if (leer("CAMPO", s)) strNombre = T::UCase(T::Trim(s));
    if (leer("TIPO", s)) strTipo = T::UCase(T::Trim(s));
    if (leer("LONGITUD", s)) lngLongitud = numero(s);
    if (leer("ALINEACION", s)) strAlinecion = T::UCase(T::Trim(s));
    if (leer(booCastellano ? "DES_CAS" : "DES_EUS", s)) strDescripcion = s;
    if (leer("VISIBLE", s)) booVisible = T::UCase(T::Trim(s)) == u"S";
    if (leer("ORDENABLE", s)) booOrdenable = T::UCase(T::Trim(s)) == u"S";
    // 0 leaves the field out of the initial order: CargarOrdenacionInicial takes positions from 1
    // upwards.
    if (leer("ORDEN_INICIAL", s)) {
        int16_t int16 = 0;
        intOrdenInicial = T::booValEntero(s, int16) ? int16 : 0;
    }
    strValorSeleccion.clear();
    if (leer("CAMPO_TABLA_CAS", s)) strCampoTablaCas = T::UCase(T::Trim(s));
    if (leer("CAMPO_TABLA_EUS", s)) strCampoTablaEus = T::UCase(T::Trim(s));
    // The Spanish column must be settled before the Basque one, which falls back on it: with CAMPO
    // "NIF" and both columns blank, both become "NIF".
    if (strCampoTablaCas.isEmpty()) strCampoTablaCas = strNombre;
    if (strCampoTablaEus.isEmpty()) strCampoTablaEus = strCampoTablaCas;
    if (leer(booCastellano ? "TIT_CAS" : "TIT_EUS", s)) strTitulo = s;
    if (leer("FORMATEO", s)) strFormateo = T::UCase(T::Trim(s));
    if (!booVisible) strAlinecion = QStringLiteral("I");

    // The columns go into the list's statements as they stand: nothing but a plain name may.
    for (const QString* pColumna : {&strCampoTablaCas, &strCampoTablaEus}) {
        if (!clsGesMSG::booNombreSQLValido(*pColumna)) {
            B_Ventanas::MostrarInformacion(
                QStringLiteral("La columna '%1' del campo '%2' no es un nombre válido (sólo admite letras, "
                               "cifras y '_').")
                    .arg(*pColumna, strNombre),
                strTITULO_CARGAR);
            booBien = false;
            break;
        }
    }
    return booBien;
}

bool clsCampoConsulta::booLeerColumna(const Coleccion& p_Fila, const char* szColumna, QString& strValor,
                                      const QString& strDefinicion, const QString& strTitulo) {
    const QString strColumna = QString::fromLatin1(szColumna);
    const Variante* v = p_Fila.pItem(strColumna);
    // A value that cannot be turned into text is reported like a missing column.
    if (v != nullptr && v->booCStr(strValor)) return true;
    B_Ventanas::MostrarInformacion(
        QStringLiteral("La definición %1 no tiene la columna '%2'.").arg(strDefinicion, strColumna),
        strTitulo);
    strValor.clear();
    return false;
}

QString clsCampoConsulta::strCampoTabla() const {
    if (objGesPresentacion == nullptr || objGesPresentacion->strIdioma() == u"C") return strCampoTablaCas;
    return strCampoTablaEus;
}

bool clsCampoConsulta::booValorFiltro(Variante& valor) const {
    const QString strValor = T::Trim(strValorSeleccion);
    if (strValor.isEmpty()) return false;
    if (strTipo == u"STR") {
        valor = Variante(strValor);
        return true;
    }
    // The value comes back from a settings file the user may edit: only a plain number filters.
    if (!reNumeroPlano().match(strValor).hasMatch()) return false;
    // Whole numbers are bound as 32-bit integers. One that does not fit, such as "3000000000",
    // fails toInt and goes on to the conversion to double below, as does "12." because of its
    // point.
    if (!strValor.contains(u'.')) {
        bool booBien = false;
        const int32_t lng = strValor.toInt(&booBien);
        if (booBien) {
            valor = Variante(lng);
            return true;
        }
    }
    bool booBien = false;
    const double dbl = strValor.toDouble(&booBien);
    if (!booBien) return false;
    valor = Variante(dbl);
    return true;
}

int32_t clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == u"C") return 2;
    if (strAlinecion == u"D") return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    if (lngLongitud < 0) return {};
    // A letter other than "C" and "D" means left, the same reading as in lngColAlignment.
    const int16_t intAlineacion = strAlinecion == u"C"   ? BFG_STR::intALINEAR_CENTRO
                                  : strAlinecion == u"D" ? BFG_STR::intALINEAR_DERECHA
                                                         : BFG_STR::intALINEAR_IZQUIERDA;
    return BFG_STR::strJustificar(p_strValor, BFG_STR::intJUSTIFICAR_TEXTO, intAlineacion, lngLongitud);
}

} // namespace ZJ05_GESPRE
