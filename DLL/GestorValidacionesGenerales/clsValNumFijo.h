#pragma once
// Analyses and checks a fixed number: an optional type character, seven digits and a control
// letter computed from "10", the province code of this build and the seven digits. Nothing is
// shown: bad values are told by the verdicts and the error code.
//
// Error codes: 1 more than 8 characters after the type character, 2 fewer than 8, 5 a
// non-digit among the seven digits. A control letter that does not match sets no code.
#include "Variante.h"
#include "clsValidacion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class clsValNumFijo {
public:
    // The province code mixed into the control letter; fixed for this build.
    static constexpr const char16_t* strCodigoProvincia = u"20";

    clsValNumFijo() = default;

    int16_t intError() const { return m_objValidacion.intError(); }
    QString strValor() const { return m_objValidacion.strValor(); }
    bool booValCorrecto() const { return m_objValidacion.booValor_Correcto(); }
    // Zero-fill short values on assignment; the current value is not analysed again.
    bool booAutoFormato() const { return m_booAutoFormato; }
    void booAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }
    bool booFmtCorrecto() const { return m_objValidacion.booFormato_Correcto(); }
    QString strLetraControl() const { return booFmtCorrecto() ? m_strLetraControl : QString(); }
    // Trimmed and upper-cased (and zero-filled with booAutoFormato) before the analysis.
    void strValor(const QString& p_strValor) { Asignar_Valor(p_strValor); }
    // The type character of the last value that passed the analysis ("" when it began with a
    // digit); kept while an empty value is set.
    Plataforma::Variante strTipo() const { return Plataforma::Variante(m_strTipo); }

private:
    void InicializarResultado();
    void Asignar_Valor(const QString& p_strValor);
    bool Analizar();
    bool Validar();

    clsValidacion m_objValidacion;
    bool m_booAutoFormato = false;
    QString m_strTipo;
    QString m_strLetraControl;
};

} // namespace ZJ05_ZERARUVI40
