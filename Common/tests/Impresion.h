#pragma once
// Readable failure output for texts and amounts.
#include "Moneda.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace Plataforma {
inline void PrintTo(const Moneda& m, std::ostream* os) {
    *os << m.strTexto().toStdString();
}
} // namespace Plataforma
