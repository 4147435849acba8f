/*
 * Keeps one value together with its set and changed flags, its verdicts and its error code, and
 * turns a caught exception into a number and a text for an error box. Storing a text withdraws the
 * earlier format and value verdicts and clears the error, so a new analysis has to grant them
 * again through the setters.
 */
#include "clsValidacion.h"

#include "Dialogos.h"

#include <new>

namespace ZJ05_ZERARUVI40 {

void clsValidacion::InicializarEstado() {
    m_strValor.clear();
    m_strTag.clear();
    m_booValor_Iniciado = false;
    m_booValor_Cambiado = false;
    m_booFormato_Correcto = false;
    m_booValor_Correcto = false;
    m_booProvincia_Correcto = false;
    m_intTag = 0;
}

void clsValidacion::strValor(const QString& p_strValor) {
    // An unchanged text is skipped once its analysis has cleared the changed flag; an empty text
    // leaves the value not set, so it passes through here again.
    if (p_strValor == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
    m_strValor = p_strValor;
    booFormato_Correcto(false);
    m_intError = 0;
    if (!p_strValor.isEmpty()) {
        m_booValor_Iniciado = true;
        m_booValor_Cambiado = true;
    } else {
        m_booValor_Iniciado = false;
    }
}

void clsValidacion::booFormato_Correcto(bool p_booValor) {
    m_booFormato_Correcto = p_booValor;
    if (!p_booValor) m_booValor_Correcto = false;
}

void clsValidacion::booValor_Correcto(bool p_booValor) {
    m_booValor_Correcto = p_booValor;
    if (p_booValor) m_intError = 0;
}

void clsValidacion::booProvincia_Correcto(bool p_booValor) {
    m_booProvincia_Correcto = p_booValor;
    if (p_booValor) m_intError = 0;
}

// Rethrows the exception in flight to sort it by type, so it belongs inside a catch handler; with
// none in flight it answers error 5. The std::exception clause must stay below the two types
// derived from it.
ErrorEjecucion clsValidacion::ErrorActual() {
    try {
        const std::exception_ptr ptr = std::current_exception();
        if (ptr) std::rethrow_exception(ptr);
    } catch (const ErrorEjecucion& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return ErrorEjecucion(7, QStringLiteral("Memoria insuficiente"));
    } catch (const std::exception& e) {
        return ErrorEjecucion(5, QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    return ErrorEjecucion(5, QStringLiteral("Llamada a procedimiento o argumento no válido"));
}

int32_t clsValidacion::MostrarErrorInterno(const QString& p_strTitulo) {
    const ErrorEjecucion error = ErrorActual();
    try {
        Plataforma::MsgBox(QStringLiteral("[") + QString::number(error.lngNumero()) + QStringLiteral("]:") +
                               error.strDescripcion(),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico,
                           p_strTitulo);
    } catch (...) {
        // A box that cannot be shown must not become a second error.
    }
    return error.lngNumero();
}

} // namespace ZJ05_ZERARUVI40
