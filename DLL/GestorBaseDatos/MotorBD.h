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
    // A connection that writes writes only to a file known sound: the file's full check comes before
    // its first write when this process has not made it yet (BaseDatos::booComprobarIntegridad).
    std::shared_ptr<BaseDatos> AbrirBaseDatos(const QString& strRuta, bool booExclusiva, bool booSoloLectura,
                                              ErrorBD& error);
    // Opens a new file that its maker fills before it is anybody's database and checks once filled
    // (the new working database of a restore, filled from empty): exclusive and read-write, without
    // the full check before its first write.
    std::shared_ptr<BaseDatos> AbrirBaseDatosEnPreparacion(const QString& strRuta, ErrorBD& error);
    // Opens a database file that came from outside the program (one unpacked from a backup, a
    // file the user chose): read-only, shared or exclusive, and guarded against what its schema
    // could make a reader do: defensive mode, no functions in its views or triggers but the
    // harmless ones (trusted_schema off), page cells checked as they are read, and a quick check
    // of the whole file first (BaseDatos::booComprobarIntegridad; with booComprobacionCompleta, the
    // full check whatever its size). A file that fails the check is error 3049.
    std::shared_ptr<BaseDatos> AbrirBaseDatosAjena(const QString& strRuta, bool booExclusiva, ErrorBD& error,
                                                   bool booComprobacionCompleta = false);
};

} // namespace ZJ05_GESBAS
