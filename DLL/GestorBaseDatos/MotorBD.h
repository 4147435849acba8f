#pragma once
// The database engine: opens databases. Each library that opens databases holds one.
#include "BaseDatos.h"

#include <QString>
#include <memory>

namespace ZJ05_GESBAS {

class MotorBD {
public:
    // Opens an existing database file: shared (other connections may be open) or exclusive
    // (refused, error 3045, while any other connection has it open, and keeps all others out),
    // read-write or read-only. A missing file is error 3024 and is not created. Null on failure.
    std::shared_ptr<BaseDatos> AbrirBaseDatos(const QString& strRuta, bool booExclusiva, bool booSoloLectura,
                                              ErrorBD& error);
};

} // namespace ZJ05_GESBAS
