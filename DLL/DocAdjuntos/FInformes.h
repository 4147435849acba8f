#pragma once
// The lines of the plain-text report besides its own: rule, blank and dashed lines, the totals
// block; and its header lines of fixed-width items. Every line goes to the listing printer bold
// at 9 points; rules and dashes are as wide as the orientation's line (1 portrait, 2 landscape).
#include "UtilidadesInforme.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace BFG_IMP {
class clsImpresora;
}

namespace DAZJ05 {

struct ItemCabecera {
    QString strVal;
    int16_t intTam = 0;
};
using LineaCabecera = std::vector<ItemCabecera>;

// Characters of a rule or dashed line: 118 portrait, 150 landscape, 0 for any other orientation.
int32_t lngAnchoRegla(int32_t lngOrientacion);

void AgregarLineaCabecera(std::vector<LineaCabecera>& colCabecera);
// Appended to the last header line; dropped when there is none.
void AgregarItemCabecera(const QString& strTexto, int16_t intTam, std::vector<LineaCabecera>& colCabecera);

void ImprimirSeparador(BFG_IMP::clsImpresora& imp, int32_t lngOrientacion);
void ImprimirLineasBlanco(BFG_IMP::clsImpresora& imp, int16_t intCuantas);
void ImprimirLineasGuion(BFG_IMP::clsImpresora& imp, int32_t lngOrientacion, int16_t intCuantas);
// The rule, a blank line, the totals line (bold, 9 points) and a blank line. The label stands,
// centred, in column Pos_Total (counted from 1); with Pos_Total 0 the first column without a
// total takes it and Pos_Total keeps that column.
void ImprimirTotales(BFG_IMP::clsImpresora& imp, int32_t lngOrientacion,
                     const std::vector<ColumnaInforme>& colColumnas, int16_t& Pos_Total,
                     const QString& Literal_Total);
// The totals line alone, as ImprimirTotales prints it.
QString strLineaTotales(const std::vector<ColumnaInforme>& colColumnas, int16_t& Pos_Total,
                        const QString& Literal_Total);

} // namespace DAZJ05
