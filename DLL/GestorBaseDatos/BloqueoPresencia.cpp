#include "BloqueoPresencia.h"

#include <cerrno>

namespace ZJ05_GESBAS {

using Plataforma::OpcionesCerrojo;
using Plataforma::ResultadoCerrojo;

bool BloqueoPresencia::booTomar(const QString& strRutaBD, Clase clase, bool booSoloLectura, ErrorBD& error) {
    Soltar();
    const bool booExclusivo = clase == Clase::Exclusivo;
    OpcionesCerrojo op;
    op.lngDesde = lngBYTE_PRESENCIA;
    op.lngLongitud = 1;
    op.booEscritura = booExclusivo;
    ResultadoCerrojo r = m_cerrojo.Tomar(strRutaBD, op);
    if (r == ResultadoCerrojo::SinSoporte) {
        // No range locks here: the whole sidecar file, as flock keeps it.
        OpcionesCerrojo lateral;
        lateral.booEscritura = booExclusivo;
        lateral.booCrear = true;
        lateral.booFicheroEnteroSiFalta = true;
        r = m_cerrojo.Tomar(strRutaBloqueo(strRutaBD), lateral);
        if (r == ResultadoCerrojo::Error && booSoloLectura && !booExclusivo)
            return true; // nobody writes there
    }
    switch (r) {
    case ResultadoCerrojo::Tomado:
        return true;
    case ResultadoCerrojo::Ocupado:
        error = ErroresBD::Error(ErroresBD::lngFICHERO_EN_USO, strRutaBD);
        return false;
    case ResultadoCerrojo::SinSoporte:
    case ResultadoCerrojo::Error:
        break;
    }
    error = ErroresBD::Error(m_cerrojo.intErrno() == ENOENT ? ErroresBD::lngFICHERO_NO_ENCONTRADO
                                                            : ErroresBD::lngNO_SE_PUEDE_ABRIR,
                             strRutaBD);
    return false;
}

} // namespace ZJ05_GESBAS
