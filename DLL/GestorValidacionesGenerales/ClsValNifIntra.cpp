/*
 * Looks up a country code in a fixed table and checks the number against the row found: its length
 * and, where the row asks for it, digits only. The first row that lists the code decides alone; a
 * code in no row gives false. Both texts come from the members, so the setters must run before
 * booValidarNifIntracomunitario.
 */
#include "ClsValNifIntra.h"

#include "Texto.h"

#include <array>
#include <initializer_list>

namespace ZJ05_ZERARUVI40 {

namespace {

struct FilaPais {
    std::initializer_list<const char16_t*> codigos;
    std::initializer_list<int> longitudes;
    // When false, length alone decides and letters pass: "U12345678" has 9 characters and fits AT.
    bool booSoloDigitos;
};

// In the order in which the codes are tested.
const std::array<FilaPais, 13>& TablaPaises() {
    // An initializer_list does not own its elements: they live as long as this static table only
    // because the braces build them in place.
    static const std::array<FilaPais, 13> tabla = {{
        {{u"DK", u"FI", u"LU", u"SI", u"HU", u"MT"}, {8}, true},
        {{u"CZ"}, {8, 9, 10}, true},
        {{u"IE"}, {8}, false},
        {{u"AT", u"CY"}, {9}, false},
        {{u"DE", u"EL", u"PT", u"EE"}, {9}, true},
        {{u"SK", u"BE"}, {9, 10}, true},
        {{u"LT"}, {9, 12}, true},
        {{u"PL"}, {10}, true},
        {{u"FR"}, {11}, false},
        {{u"IT", u"LV"}, {11}, true},
        {{u"NL"}, {12}, false},
        {{u"SE"}, {12}, true},
        {{u"GB"}, {5, 9, 12}, false},
    }};
    return tabla;
}

// Every character a digit 0 to 9 (also for an empty number).
bool ComprobarNumeroNif(const QString& p_strNumero) {
    for (QChar c : p_strNumero)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool booComprobarLongitud(const QString& p_strNumero, bool p_booSoloDigitos,
                          std::initializer_list<int> p_longitudes) {
    if (p_booSoloDigitos && !ComprobarNumeroNif(p_strNumero)) return false;
    for (int intLongitud : p_longitudes)
        if (p_strNumero.size() == intLongitud) return true;
    return false;
}

} // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const {
    const QString strNumero = Plataforma::Texto::Trim(m_strNifIntraComunitario);
    const QString strCodigo = Plataforma::Texto::Trim(m_strCodPais);
    for (const FilaPais& fila : TablaPaises()) {
        for (const char16_t* szCodigo : fila.codigos) {
            if (strCodigo == QStringView(szCodigo))
                return booComprobarLongitud(strNumero, fila.booSoloDigitos, fila.longitudes);
        }
    }
    return false;
}

} // namespace ZJ05_ZERARUVI40
