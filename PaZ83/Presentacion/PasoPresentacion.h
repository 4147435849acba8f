#pragma once
// A step of a submission or certificate run: a run-time error inside it is told (under the run's
// title) and counts as a failure; the run then goes on with its next step, so that its closing
// always runs.
#include "SentenciasRegistro.h"

#include <QString>
#include <exception>

namespace PAZ83::PasoPresentacion {

inline const QString strTITULO_RUN = QStringLiteral("Realizar Presentacion");

template <class F> void Paso(bool& booFallo, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        ApoyoRegistro::Informar(QString::fromLocal8Bit(ex.what()), strTITULO_RUN);
        booFallo = true;
    } catch (...) {
        ApoyoRegistro::Informar(QStringLiteral("Error inesperado"), strTITULO_RUN);
        booFallo = true;
    }
}

} // namespace PAZ83::PasoPresentacion
