#pragma once
// Takes a date typed as text, splits it into day, month and year in one of two layouts,
// completes the year with its century, checks the calendar and a range of years, and renders
// the date again in fixed layouts with or without separators.
//
// The century of a two-digit year depends on today's year; the clock is given at creation
// (the system's date when none is given), so a caller or a test can fix "today".
//
// Error codes: 1 day part, 2 month part, 3 year part (no digit, or a non-digit that is not an
// accepted separator there), 4 characters left over, 10 day not 1-31, 11 month not 1-12,
// 12 year above the range, 13 year below it, 14 day 31 in a shorter month, 15 30 February,
// 16 29 February of a common year, 100 an unexpected run-time error. Codes 1-4 leave the
// layout wrong; with 10-16 the parts and layouts still answer.
#include "clsValidacion.h"
#include "Variante.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

namespace ZJ05_ZERARUVI40 {

enum tipFormatoFecha : int32_t {
    tipffDDMMAAAA = 0,
    tipffaaaammdd = 1,
};

class clsValFecha {
public:
    using FuncionHoy = std::function<QDate()>;
    explicit clsValFecha(FuncionHoy p_fnHoy = {});

    // Parts and layouts: their empty value unless booFmt_Correcto. The separator of the
    // ...S_ layouts is the first character of p_strSeparador; omitted, empty or a blank: the
    // date's own separator, else "/".
    int16_t intDia() const;
    QString strFechaS_ddmmaa(const Plataforma::Variante& p_strSeparador = {}) const;
    QString strFechaS_ddmmaaaa(const Plataforma::Variante& p_strSeparador = {}) const;
    QString strFechaS_aammdd(const Plataforma::Variante& p_strSeparador = {}) const;
    QString strFechaS_aaaammdd(const Plataforma::Variante& p_strSeparador = {}) const;
    QString strFecha_ddmmaa() const;
    QString strFecha_ddmmaaaa() const;
    QString strFecha() const;
    QString strFechaS() const;
    // A text variant, or an empty variant when the layout is not correct.
    Plataforma::Variante strFecha_aammdd() const;
    QString strFecha_aaaammdd() const;
    int16_t intNum_Digitos_Dia() const;
    int16_t intNum_Digitos_Mes() const;
    int16_t intNum_Digitos_Ano() const;
    int16_t intMes() const;
    int16_t intAno() const;
    int16_t intAno_con_siglo() const;

    // Settings: a change analyses the held value again.
    void strSeparadores_Validos(const QString& p_strSeparadores);
    void Formato(tipFormatoFecha p_Formato);
    QString strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    tipFormatoFecha Formato() const { return m_Formato; }
    int16_t intAno_Menor_Valido() const { return m_intAno_Menor_Valido; }
    int16_t intAno_Mayor_Valido() const { return m_intAno_Mayor_Valido; }
    // Ignored when outside 1500-2500, equal to the stored bound or not beyond the other bound.
    void intAno_Mayor_Valido(int16_t p_intAno);
    void intAno_Menor_Valido(int16_t p_intAno);

    QString strDia() const;
    bool booFmt_Correcto() const { return m_objValidacion.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_objValidacion.booValor_Correcto(); }
    bool booHay_Separador() const;
    QString strMes() const;
    QString strSeparador() const;
    QString strAno() const;
    QString strMes_mm() const;
    QString strDia_dd() const;
    QString strAno_aaaa() const;
    QString strAno_aa() const;
    QString strAno_con_Siglo() const;

    void strValor(const QString& p_strValor);
    QString strValor() const { return m_objValidacion.strValor(); }
    int16_t intError() const { return m_objValidacion.intError(); }

private:
    struct Parte {
        int16_t intNum_Digitos = 0;
        int16_t intValor = 0;
        QString strDigitos;
    };
    enum class TipoParte { Dia, Mes, Ano };

    bool booValor_Iniciado() const { return m_objValidacion.booValor_Iniciado(); }
    void AsignarError(int16_t p_intError) { m_objValidacion.intError(p_intError); }
    void Iniciar_Propiedades();
    void AnalizarDeNuevo();
    bool Analizar();
    int32_t Analizar_Parte(TipoParte p_tipo, int32_t p_lngPosicion, bool p_booSeparadorPermitido);
    void Asignar_Siglo_Ano();
    bool booComprobarValor();
    static bool booBisiesto(int32_t p_lngAno);
    QString strSeparadorDe(const Plataforma::Variante& p_strSeparador) const;
    void ErrorInterno(const QString& p_strTitulo);

    FuncionHoy m_fnHoy;
    clsValidacion m_objValidacion;
    QString m_strSeparadores_Validos = QStringLiteral("/-.");
    int16_t m_intAno_Menor_Valido = 1500;
    int16_t m_intAno_Mayor_Valido = 2500;
    tipFormatoFecha m_Formato = tipffDDMMAAAA;
    bool m_booError = false;
    Parte m_Dia;
    Parte m_Mes;
    Parte m_Ano;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    int16_t m_intAno_con_siglo = 0;
    QString m_strAno_con_Siglo;
};

} // namespace ZJ05_ZERARUVI40
