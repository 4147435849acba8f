#pragma once
// The field of an error entry: its name (a field of the entry's object, "$GENERAL" or
// "$AVISO"), the index the caller gave and the value concerned, trimmed and upper-cased.
#include <QString>
#include <cstdint>

namespace ZJ05_GESERR {

struct clsCampoRegError {
    QString strNombre;
    int32_t lngNdx = 0;
    QString strValor;
};

} // namespace ZJ05_GESERR
