#pragma once
// The print seal of a run: the prefix, then the second, hour, day, month, minute and year of its
// making, one coded character each, then random characters up to the length. Each number n codes
// as a letter from "A" (n mod 22) or as a digit from "9" down (n mod 10), by a random draw.
//
//   clsReferencia ref;
//   QString strSello = ref.strValor();   // "QVS F5TB63K07", 13 characters
//
// The clock and the random draws (uniform in [0, 1)) can be replaced, for tests.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>

namespace ZJMZ8305 {

class clsReferencia {
public:
    clsReferencia();

    // A non-empty text, cut or filled with blanks to four characters; an empty one changes nothing.
    void strPrefijo(const QString& p_strPrefijo);
    // A length above 10; 10 or less changes nothing.
    void intLongitud(int16_t p_intLongitud);
    // A new seal at every call.
    QString strValor();

    std::function<QDateTime()> fnAhora;
    std::function<double()> fnAleatorio;

private:
    QChar chCodificarNumero(int32_t n);
    QChar chCaracterAleatorio();
    double dblAleatorio();

    QString m_strPrefijo = QStringLiteral("QVS ");
    int16_t m_intLongitud = 13;
    std::mt19937 m_generador;
};

} // namespace ZJMZ8305
