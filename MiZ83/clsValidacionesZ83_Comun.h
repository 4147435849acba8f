#pragma once
// What the rule files of the re-validation share: the trap of a rule's run-time errors and the
// small text helpers of the details and keys.
#include "Dialogos.h"
#include "clsPresentacion.h"
#include "clsValidacionesZ83.h"

#include <QString>
#include <exception>
#include <stdexcept>

namespace ZJMZ8305 {

namespace Validaciones {

// A run-time error of a rule (a missing service or object, a value that cannot be stored).
class ErrorRegla : public std::runtime_error {
public:
    explicit ErrorRegla(const QString& p_strTexto) : std::runtime_error(p_strTexto.toStdString()) {}
};

void MostrarError(const QString& p_strTexto, const QString& p_strTitulo);
// The number with at least p_intCifras digits, the sign in front: strCeros(8, 2) "08".
QString strCeros(int32_t p_lngValor, int p_intCifras);
// "NIF: " and the NIF.
QString strDetalleNif(const QString& p_strNif);
// The list holds the key with a description that is not blank.
bool booEnLista(const clsLstDescrip* p_pLista, const QString& p_strClave);

} // namespace Validaciones

template <class F> bool clsValidacionesZ83::booRegla(const QString& p_strTitulo, F&& p_fnCuerpo) {
    try {
        return p_fnCuerpo();
    } catch (const std::exception& e) {
        Validaciones::MostrarError(QString::fromStdString(e.what()), p_strTitulo);
    } catch (...) {
        Validaciones::MostrarError(QStringLiteral("Error inesperado"), p_strTitulo);
    }
    return false;
}

} // namespace ZJMZ8305
