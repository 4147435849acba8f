#pragma once
// One record type of the viewer: a record format of the submission file that the viewer shows,
// where its records hang in the tree (for a collective and for an individual file) and which of
// its fields stands beside its description.
#include "Variante.h"

#include <QString>

namespace ZJ05_VISOR {

class ClsTipo : public Plataforma::ObjetoVariante {
public:
    QString strTipo;
    // Empty when the row named the type itself.
    QString strTipoPadreIndividual;
    QString strTipoPadreColectivo;
    QString strCampoContenido;
    bool booExclusivoColectivas = false;
    // In the language of the load.
    QString strDescripcion;
    // The key of the latest node of this type; kept until another is stored.
    QString strUltimoValorIns;
};

} // namespace ZJ05_VISOR
