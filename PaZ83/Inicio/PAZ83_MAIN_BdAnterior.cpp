// The acceptance check of last year's database, beside the search that uses it.
#include "BuscarBdAnterior.h"
#include "PAZ83_MAIN.h"

namespace PAZ83 {

bool booValidarBdAnterior(QString& p_strBD) {
    // Only a database of this system's design is taken: a copy from anything else would fail
    // half-way or bring in rows of another program.
    QString strMotivo;
    return booComprobarBdAnterior(p_strBD, strMotivo);
}

} // namespace PAZ83
