#pragma once
// Readable failure output for texts, typed values and amounts, shared by every test executable.
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace Plataforma {
inline void PrintTo(const Moneda& m, std::ostream* os) {
    *os << m.strTexto().toStdString();
}
inline void PrintTo(const Variante& v, std::ostream* os) {
    QString s;
    v.booCStr(s);
    *os << v.strTypeName().toStdString() << "(" << s.toStdString() << ")";
}
} // namespace Plataforma
