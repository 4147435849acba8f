/*
 * Prints the common parts of a report: rules, blank lines and the totals block; it also collects
 * header lines as cells of text and width. Each printed line passes through one helper, and the
 * orientation decides how long a rule is.
 */
#include "FInformes.h"

#include "BFG_IMP.h"
#include "Texto.h"

namespace DAZJ05 {

namespace T = Plataforma::Texto;

namespace {
void Linea(BFG_IMP::clsImpresora& imp, const QString& s) {
    // Set again for each line, so a change made to it by the call cannot carry over to the next.
    int32_t lngTama = 9;
    BFG_IMP::ImprimirCadena(imp, true, s, lngTama);
}
} // namespace

int32_t lngAnchoRegla(int32_t lngOrientacion) {
    // Any other orientation gives 0, and then ImprimirSeparador prints nothing.
    return lngOrientacion == 1 ? 118 : lngOrientacion == 2 ? 150 : 0;
}

void AgregarLineaCabecera(std::vector<LineaCabecera>& colCabecera) {
    colCabecera.emplace_back();
}

void AgregarItemCabecera(const QString& strTexto, int16_t intTam, std::vector<LineaCabecera>& colCabecera) {
    // Without an open header line the item is dropped; AgregarLineaCabecera has to come first.
    if (colCabecera.empty()) return;
    colCabecera.back().push_back({strTexto, intTam});
}

void ImprimirSeparador(BFG_IMP::clsImpresora& imp, int32_t lngOrientacion) {
    const int32_t n = lngAnchoRegla(lngOrientacion);
    if (n > 0) Linea(imp, T::String(n, u'_'));
}

void ImprimirLineasBlanco(BFG_IMP::clsImpresora& imp, int16_t intCuantas) {
    for (int i = 0; i < intCuantas; ++i)
        Linea(imp, QString());
}

void ImprimirLineasGuion(BFG_IMP::clsImpresora& imp, int32_t lngOrientacion, int16_t intCuantas) {
    const QString s = T::String(lngAnchoRegla(lngOrientacion), u'-');
    for (int i = 0; i < intCuantas; ++i)
        Linea(imp, s);
}

// Pos_Total counts columns from 1, and 0 asks for the first column without a total. With a text
// column followed by an amount it becomes 1, and the caller keeps that value for the next call. If
// all columns carry totals it stays 0 and the literal does not appear.
QString strLineaTotales(const std::vector<ColumnaInforme>& colColumnas, int16_t& Pos_Total,
                        const QString& Literal_Total) {
    QString strLinea;
    for (size_t i = 0; i < colColumnas.size(); ++i) {
        const ColumnaInforme& c = colColumnas[i];
        const int16_t intPos = static_cast<int16_t>(i + 1);
        QString v = strFormatearValor(c.lngTipo, Plataforma::Variante(c.curTotal), false);
        // A total that formats as "0" is left blank, as are columns without totals.
        if (!c.booTotal || v == u"0") v.clear();
        if (!c.booTotal && Pos_Total == 0) Pos_Total = intPos;
        const QString strCelda = intPos == Pos_Total
                                     ? strJustificar(Literal_Total, lngTIPO_TEXTO, lngALIN_CENTRO, c.intAncho)
                                     : strJustificar(v, lngTIPO_TEXTO, c.lngAlin, c.intAncho);
        strLinea += strCelda + u' ';
    }
    return strLinea;
}

void ImprimirTotales(BFG_IMP::clsImpresora& imp, int32_t lngOrientacion,
                     const std::vector<ColumnaInforme>& colColumnas, int16_t& Pos_Total,
                     const QString& Literal_Total) {
    ImprimirSeparador(imp, lngOrientacion);
    ImprimirLineasBlanco(imp, 1);
    Linea(imp, strLineaTotales(colColumnas, Pos_Total, Literal_Total));
    ImprimirLineasBlanco(imp, 1);
}

} // namespace DAZJ05
