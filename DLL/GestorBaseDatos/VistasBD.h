#pragma once
// The stored queries (views) that a database must hold, written once as a script of CREATE VIEW
// statements, and applied to a database that may lack some of them or hold an older form.
//
//   std::vector<DefinicionVista> vistas;
//   if (!booLeerVistas(strGuion, vistas, error)) ...           // the script's views, in its order
//   int32_t lngCambiadas = 0;
//   if (!dtb.booAsegurarVistas(vistas, lngCambiadas, error)) ... // created or replaced, one transaction
#include "ErroresBD.h"

#include <QString>
#include <vector>

namespace ZJ05_GESBAS {

struct DefinicionVista {
    QString strNombre;
    // The whole statement as the script writes it ("CREATE VIEW name AS SELECT ..."): a database
    // holds each view with this very text, which tells an older form apart.
    QString strSQL;
};

// The views of the script, in its order. The script may hold nothing but CREATE VIEW
// statements and comments; anything else, a statement that does not parse or a name given
// twice is refused with the reason in error.
bool booLeerVistas(const QString& strGuion, std::vector<DefinicionVista>& vistas, ErrorBD& error);

} // namespace ZJ05_GESBAS
