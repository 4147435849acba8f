#pragma once
// An independent reference for amount rounding and texts: 128-bit integers and a rounding
// formula of its own (floor((2|v| + u) / 2u)), not the digit test the code uses.
#include <QString>
#include <cstdint>

namespace Oraculo {

using i128 = __int128;

inline i128 Potencia10(int n) {
    i128 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// v (ten-thousandths) rounded half away from zero to d decimals (0..4), in ten-thousandths.
inline i128 Redondear(i128 v, int d) {
    const i128 u = Potencia10(4 - d);
    const i128 m = v < 0 ? -v : v;
    const i128 q = (2 * m + u) / (2 * u);
    return (v < 0 ? -q : q) * u;
}

inline bool Cabe(i128 v) {
    return v >= INT64_MIN && v <= INT64_MAX;
}

inline QString Digitos(i128 n) {
    if (n == 0) return QStringLiteral("0");
    QString s;
    while (n > 0) {
        s.prepend(QChar(u'0' + int(n % 10)));
        n /= 10;
    }
    return s;
}

// The text of a rounded amount: "-", integer digits (grouped from the left by the remainder
// of the length), the decimal mark and d decimals.
inline QString Texto(i128 v, int d, QChar decimal, bool miles, QChar chMiles = u'.') {
    const i128 m = v < 0 ? -v : v;
    const QString ent = Digitos(m / 10000);
    QString agrupado;
    for (int i = 0; i < ent.size(); ++i) {
        if (miles && i > 0 && (ent.size() - i) % 3 == 0) agrupado += chMiles;
        agrupado += ent[i];
    }
    QString s = (v < 0 ? QStringLiteral("-") : QString()) + agrupado;
    if (d > 0) {
        QString dec = Digitos(m % 10000 + 10000).mid(1); // four digits
        s += decimal + dec.left(d);
    }
    return s;
}

} // namespace Oraculo
