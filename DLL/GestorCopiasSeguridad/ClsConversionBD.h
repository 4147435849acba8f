#pragma once
// Brings the data of a restored working database (the origin) into the one the program uses now
// (the destination). With the same version number (the largest NUMERO of T_VERSION) the origin
// replaces the destination whole; otherwise the destination keeps its design and the registered
// tables whose data are carried over are emptied and filled with the origin's rows, column by
// column of the same name.
//
//   ClsConversionBD conv;
//   conv.booAgregarTabla("PERSONAS", true); ...; conv.booAgregarTabla("T_VERSION", false);
//   conv.booTranspasarDatos(restaurada, trabajo);
//
// Either way the new destination is made beside the old one and checked (its pages and its foreign
// keys), then renamed over it while the destination is held open exclusively; the old file is
// kept under "_bak" of its folder (strFicheroBAK). Any failure leaves the destination as it was.
// The origin is only read. Messages are in Spanish only.
#include "Coleccion.h"
#include "FallosCopia.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESCS {

class ClsConversionBD {
public:
    ClsConversionBD();
    ~ClsConversionBD();
    ClsConversionBD(const ClsConversionBD&) = delete;
    ClsConversionBD& operator=(const ClsConversionBD&) = delete;

    // True: the check that the destination holds exactly the registered tables is skipped. Set
    // back to false by every registration.
    bool booTransferirTodas = false;

    // Registers a table (its name trimmed and upper-cased) whose rows are carried over or kept.
    // A name registered already is refused (the box and "Nombre de Tabla repetido '...'.").
    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    // The database's version number; 0, after a box, when it cannot be read.
    int32_t lngVersionBD(const QString& p_strBD);
    // Carries the data over as said above. A version that cannot be read, in either database,
    // fails the transfer.
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);

    // Where the last transfer kept the file it replaced; empty before.
    const QString& strFicheroBAK() const { return m_strFicheroBAK; }
    // Steps made to fail (tests).
    FuncionFallo fnFallo;

private:
    bool booComprobarTablas(ZJ05_GESBAS::BaseDatos& dtb);
    bool booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strDestino);
    bool booTablaConsignada(const QString& p_strTabla) const;
    bool booLeerVersion(const QString& p_strBD, ZJ05_GESBAS::BaseDatos* dtbAbierta, int32_t& lngVersion);

    Plataforma::Coleccion m_colTablas;
    QString m_strFicheroBAK;
};

} // namespace ZJ05_GESCS
