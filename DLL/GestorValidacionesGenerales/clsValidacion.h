#pragma once
// The state every validator of a single value keeps: the value as its owner stored it, whether
// a value is set and changed since the last analysis, the format and value verdicts, the
// province verdict of plates and an error code. Used only inside this library.
//
// The setters keep the flags consistent: a failed format also fails the value, and a value or
// province found correct clears the error code. The same text assigned again while nothing is
// pending is no change, so each value is analysed once.
#include <QString>
#include <cstdint>
#include <exception>

namespace ZJ05_ZERARUVI40 {

// A run-time error raised inside a validator's own routine (an overflow, for instance): the
// validators catch it, show it in their internal error box and record it as they are meant to.
class ErrorEjecucion : public std::exception {
public:
    ErrorEjecucion(int32_t lngNumero, QString strDescripcion)
        : m_lngNumero(lngNumero), m_strDescripcion(std::move(strDescripcion)) {}
    int32_t lngNumero() const { return m_lngNumero; }
    const QString& strDescripcion() const { return m_strDescripcion; }
    const char* what() const noexcept override { return "ErrorEjecucion"; }

    static ErrorEjecucion Desbordamiento() { return ErrorEjecucion(6, QStringLiteral("Desbordamiento")); }

private:
    int32_t m_lngNumero;
    QString m_strDescripcion;
};

class clsValidacion {
public:
    clsValidacion() { InicializarEstado(); }

    QString strValor() const { return m_booValor_Iniciado ? m_strValor : QString(); }
    void strValor(const QString& p_strValor);

    bool booValor_Iniciado() const { return m_booValor_Iniciado; }
    void booValor_Iniciado(bool p_booValor) { m_booValor_Iniciado = p_booValor; }
    bool booValor_Cambiado() const { return m_booValor_Cambiado; }
    void booValor_Cambiado(bool p_booValor) { m_booValor_Cambiado = p_booValor; }

    bool booFormato_Correcto() const { return m_booValor_Iniciado && m_booFormato_Correcto; }
    void booFormato_Correcto(bool p_booValor);
    bool booValor_Correcto() const { return booFormato_Correcto() && m_booValor_Correcto; }
    void booValor_Correcto(bool p_booValor);
    bool booProvincia_Correcto() const { return booFormato_Correcto() && m_booProvincia_Correcto; }
    void booProvincia_Correcto(bool p_booValor);

    int16_t intError() const { return m_intError; }
    void intError(int16_t p_intError) { m_intError = p_intError; }
    int16_t intTag() const { return m_intTag; }
    void intTag(int16_t p_intTag) { m_intTag = p_intTag; }
    QString strTag() const { return m_strTag; }
    void strTag(const QString& p_strTag) { m_strTag = p_strTag; }

    // The validators' internal error box, for use inside a catch handler: shows
    // "[number]:description" under the title and answers the error's number. Nothing the box
    // does raises again; its answer is not used.
    static int32_t MostrarErrorInterno(const QString& p_strTitulo);
    // The number and description that a caught exception stands for.
    static ErrorEjecucion ErrorActual();

private:
    void InicializarEstado();

    QString m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    bool m_booProvincia_Correcto = false;
    int16_t m_intError = 0;
    int16_t m_intTag = 0;
    QString m_strTag;
};

} // namespace ZJ05_ZERARUVI40
