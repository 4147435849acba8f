#pragma once
// Analyses a number typed as text: an optional sign ("+", "-" or a blank), the integer digits
// (leading zeros counted apart), one decimal separator from a list and the decimal digits.
// Thousands separators are not recognised. The text is read by this one rule, never by the
// machine's regional settings.
//
// Error codes: 1 the first character is no digit, sign or blank; 2 a character of the integer
// part is neither a digit nor an accepted decimal separator; 3 a non-digit after the decimal
// separator; 100 an unexpected run-time error (a number too large for a double, for instance).
#include "clsValidacion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class clsValNumero {
public:
    clsValNumero();

    // The integer part in groups of three; "." when p_strSeparador_de_miles is omitted, else
    // the first character of its text (none for an empty text). "" unless booFmt_Correcto.
    QString strEntero_con_miles(const Plataforma::Variante& p_strSeparador_de_miles = {});

    int16_t intError() const { return m_objValidacion.intError(); }
    bool booVal_Correcto() const { return m_objValidacion.booValor_Correcto(); }
    bool booFmt_Correcto() const { return m_objValidacion.booFormato_Correcto(); }
    QString strValor() const { return m_objValidacion.strValor(); }

    // The parts: their empty value unless booFmt_Correcto.
    bool booEs_Cero() const { return booFmt_Correcto() && m_booEs_Cero; }
    bool booEs_Decimal() const { return booFmt_Correcto() && m_booEs_Decimal; }
    QString strSeparador_Decimal() const { return booFmt_Correcto() ? m_strSeparador_Decimal : QString(); }
    double dblValor_Entero() const { return booFmt_Correcto() ? m_dblValor_Entero : 0; }
    double dblValor_Numerico() const { return booFmt_Correcto() ? m_dblValor_Numerico : 0; }
    double dblValor_Decimal() const { return booFmt_Correcto() ? m_dblValor_Decimal : 0; }
    QString strValor_Entero() const { return booFmt_Correcto() ? m_strValor_Entero : QString(); }
    QString strValor_Decimal() const {
        return booFmt_Correcto() && m_booEs_Decimal ? m_strValor_Decimal : QString();
    }
    int16_t intNum_Enteros() const { return booFmt_Correcto() ? m_intNum_Enteros : 0; }
    int16_t intNum_Decimales() const { return booFmt_Correcto() ? m_intNum_Decimales : 0; }
    QString strSigno() const { return booFmt_Correcto() && m_booTiene_Signo ? m_strSigno : QString(); }
    bool booNegativo() const { return booFmt_Correcto() && m_booNegativo; }
    bool booPositivo() const { return booFmt_Correcto() && m_booPositivo; }
    int16_t intNum_Ceros_Izquierda() const { return booFmt_Correcto() ? m_intNum_Ceros_Izquierda : 0; }
    bool booTiene_Signo() const { return booFmt_Correcto() && m_booTiene_Signo; }

    void strValor(const QString& p_strValor);
    // A changed list analyses the held value again; an empty list accepts any non-digit.
    void strSeparadores_Decimales_Validos(const QString& p_strSeparadores);
    QString strSeparadores_Decimales_Validos() const { return m_strSeparadores_Decimales_Validos; }

private:
    bool booValor_Iniciado() const { return m_objValidacion.booValor_Iniciado(); }
    void AsignarError(int16_t p_intError) { m_objValidacion.intError(p_intError); }
    void Iniciar_Propiedades();
    bool Analizar();
    void ErrorInterno(const QString& p_strTitulo);

    clsValidacion m_objValidacion;
    QString m_strSeparadores_Decimales_Validos = QStringLiteral(".,");
    bool m_booTiene_Signo = false;
    QString m_strSigno = QStringLiteral(" ");
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    int16_t m_intNum_Ceros_Izquierda = 0;
    int16_t m_intNum_Enteros = 0;
    double m_dblValor_Entero = 0;
    QString m_strValor_Entero;
    bool m_booEs_Decimal = false;
    QString m_strSeparador_Decimal = QStringLiteral(" ");
    int16_t m_intNum_Decimales = 0;
    double m_dblValor_Decimal = 0;
    QString m_strValor_Decimal;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};

} // namespace ZJ05_ZERARUVI40
