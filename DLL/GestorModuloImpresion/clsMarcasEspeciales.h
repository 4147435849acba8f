#pragma once
// The statistical mark of a withholder's declaration: how its data came about.
//
//   started by the main program   origin "C"   imported   mark
//   no                            any          any        "M"
//   yes                           yes          yes        "U"
//   yes                           yes          no         "V"
//   yes                           no           yes        "W"
//   yes                           no           no         "X"
#include <QString>

namespace ZJM05_GESMI {

class clsMarcasEspeciales {
public:
    // p_strTipoOrigen is compared trimmed and in capitals.
    QString strMarcaEstadistica(bool p_booQVS, const QString& p_strTipoOrigen, bool p_booImportado) const;
};

} // namespace ZJM05_GESMI
