/*
 * Copies the rows of a query into collections in memory and tells whether a table exists, on a
 * database the caller has opened. A loading error is shown in a box before false is returned,
 * while the table test stays silent.
 */
#include "BFG_BAS.h"

#include "Dialogos.h"
#include "ResultadoBD.h"
#include "Texto.h"

#include <QStringList>

namespace BFG_BAS {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

namespace {

void Informar(const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("booBAS_CargarColeccion"));
}

} // namespace

bool booBAS_CargarColeccion(ZJ05_GESBAS::BaseDatos& dtb, Coleccion& colFilas, const QString& strSQL,
                            int32_t lngMaximo) {
    return booBAS_CargarColeccion(dtb, colFilas, strSQL, {}, lngMaximo);
}

bool booBAS_CargarColeccion(ZJ05_GESBAS::BaseDatos& dtb, Coleccion& colFilas, const QString& strSQL,
                            const std::vector<Variante>& valores, int32_t lngMaximo) {
    // Emptied before the query is opened, so a statement that fails leaves no old rows behind.
    while (colFilas.Count() > 0)
        colFilas.booQuitar(1);
    ErrorBD error;
    const std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = dtb.AbrirResultado(strSQL, valores, error);
    if (!rst) {
        Informar(error.strDescripcion);
        return false;
    }
    QStringList claves;
    // Keys are made once and matched to columns by position. Names that differ only in case or
    // outer blanks, such as "Id" and "ID ", become the same key.
    for (const QString& c : rst->Campos())
        claves << Plataforma::Texto::UCase(Plataforma::Texto::Trim(c));
    int32_t lngContador = 0;
    while (!rst->booEOF()) {
        ++lngContador;
        auto fila = Coleccion::Nueva();
        for (int32_t i = 0; i < rst->lngCampos(); ++i) {
            if (!fila->booAgregar(Variante(rst->strTexto(i)), claves[i])) {
                // Two columns of the same name: the row cannot be keyed.
                Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida());
                return false;
            }
        }
        // Added only once all its columns are in, so a repeated name leaves no partial row.
        colFilas.booAgregar(Variante(fila));
        // Tested before moving on: with a maximum of 2 the loop ends after the second row without
        // asking for a third.
        if (lngMaximo > 0 && lngContador >= lngMaximo) break;
        if (!rst->booMoverSiguiente(error)) {
            Informar(error.strDescripcion);
            return false;
        }
    }
    return true;
}

bool booExisteTabla(ZJ05_GESBAS::BaseDatos& dtb, const QString& strTabla) {
    ErrorBD error;
    ZJ05_GESBAS::BaseDatos::TipoObjeto tipo = ZJ05_GESBAS::BaseDatos::TipoObjeto::Ninguno;
    if (!dtb.booBuscarObjeto(strTabla, tipo, error)) return false;
    // A name that is not found is no error and leaves the type at Ninguno, which also gives false.
    return tipo == ZJ05_GESBAS::BaseDatos::TipoObjeto::Tabla;
}

} // namespace BFG_BAS
