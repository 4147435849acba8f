#pragma once
// The connections of this process to each database file, whoever opened them (storage
// objects, helpers that open a database themselves, other libraries). A backup, a restore or
// an import closes them all before it copies or replaces the file and reopens them, in the
// same modes, afterwards; meanwhile they fail with error 3420 and hold no presence lock, so
// the copy may open the file exclusively.
#include "ErroresBD.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS {

class BaseDatos;

class RegistroConexiones {
public:
    // Connections open now to the file.
    static int32_t lngConexiones(const QString& strRutaBD);
    // Closes every open connection to the file; how many in lngCerradas. Refused, closing none,
    // while any of them is inside a transaction.
    static bool booCerrarConexiones(const QString& strRutaBD, int32_t& lngCerradas, ErrorBD& error);
    // Reopens the connections closed by booCerrarConexiones; false (with the first error) when
    // any cannot be reopened: that one stays closed.
    static bool booReabrirConexiones(const QString& strRutaBD, ErrorBD& error);

private:
    friend class BaseDatos;
    friend class MotorBD;
    static void Registrar(BaseDatos* dtb);
    static void Quitar(BaseDatos* dtb);
    static QString strClave(const QString& strRutaBD);
};

} // namespace ZJ05_GESBAS
