#include "FuncionesBasicasMI.h"

#include <array>

namespace ZJM05_GESMI {

namespace {

// What each code of CP1252 becomes, the asterisk and the angle brackets kept; the options blank
// those apart. Below 128 and from 160 on, the CP1252 code is the character's own code point.
struct TablaHOST {
    std::array<char16_t, 256> aCar{};

    constexpr TablaHOST() {
        for (int c = 0; c < 256; ++c)
            aCar[size_t(c)] = u' ';
        for (int c = 32; c < 127; ++c)
            aCar[size_t(c)] = char16_t(c);
        for (int c : {34, 39, 91, 93, 94, 96, 123, 124, 125, 126})
            aCar[size_t(c)] = u' ';
        for (int c = 'a'; c <= 'z'; ++c)
            aCar[size_t(c)] = char16_t(c - 32);
        auto Poner = [this](int desde, int hasta, char16_t r) {
            for (int c = desde; c <= hasta; ++c)
                aCar[size_t(c)] = r;
        };
        Poner(192, 198, u'A');
        Poner(224, 230, u'A');
        Poner(200, 203, u'E');
        Poner(232, 235, u'E');
        Poner(204, 207, u'I');
        Poner(236, 239, u'I');
        Poner(210, 214, u'O');
        Poner(242, 246, u'O');
        Poner(217, 220, u'U');
        Poner(249, 252, u'U');
        for (int c : {165, 208, 209, 241})
            aCar[size_t(c)] = u'\u00D1';
        for (int c : {162, 169, 199, 231})
            aCar[size_t(c)] = u'C';
        aCar[163] = u'L';
        aCar[174] = u'R';
        aCar[215] = u'X';
        aCar[216] = u'0';
        aCar[248] = u'0';
        for (int c : {221, 253, 255})
            aCar[size_t(c)] = u'Y';
        aCar[222] = u'P';
        aCar[254] = u'P';
        aCar[223] = u'B';
        aCar[240] = u'O';
        aCar[247] = u'/';
    }
};

// The table with the options applied: what a character below 256 becomes in one look-up.
struct TablaHOSTOpciones {
    std::array<char16_t, 256> aCar{};

    constexpr TablaHOSTOpciones(bool p_booAsterisco, bool p_booAngulos) {
        constexpr TablaHOST t;
        for (size_t c = 0; c < 256; ++c) {
            const char16_t r = t.aCar[c];
            aCar[c] = (r == u'*' && p_booAsterisco) || ((r == u'<' || r == u'>') && p_booAngulos) ? u' ' : r;
        }
    }
};

constexpr TablaHOSTOpciones TABLAS_HOST[2][2] = {{{false, false}, {false, true}}, {{true, false}, {true, true}}};

} // namespace

bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booAsterisco, bool p_booAngulos) {
    const std::array<char16_t, 256>& t = TABLAS_HOST[p_booAsterisco][p_booAngulos].aCar;
    const qsizetype lngLongitud = p_strCadena.size();
    QChar* p = p_strCadena.data();
    for (qsizetype i = 0; i < lngLongitud; ++i) {
        const char16_t c = p[i].unicode();
        // 128 to 159 of CP1252 are blanks in the table but for the euro sign (128 there); what CP1252
        // cannot hold is a blank too.
        p[i] = QChar(c < 0x100 ? t[c] : c == u'\u20AC' ? u'E' : u' ');
    }
    // Replaced in place, character for character: nothing can change the length.
    return true;
}

namespace FuncionesBasicas {

bool booConvertirHOSTCompleto(QString& p_strCadena) {
    return booConvertir_Cadena_HOST(p_strCadena, true, true);
}

bool booConvertirHOSTBasico(QString& p_strCadena) {
    return booConvertir_Cadena_HOST(p_strCadena, false, false);
}

QString strCadenaHOST_OEM(QString& p_strCadena) {
    if (!booConvertirHOSTBasico(p_strCadena)) return QString();
    return strANSI_OEM(p_strCadena);
}

} // namespace FuncionesBasicas

} // namespace ZJM05_GESMI
