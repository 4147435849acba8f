#pragma once
// The heap sort of the backup contents report: sorts a collection of rows in place by the value
// at one position of each row, as amounts (a type starting with "IM", exactly) or as texts
// compared by character code. The sort is not stable: rows with equal keys keep no order among
// themselves (two equal rows come out exchanged). Every sorted row loses its collection key.
//
//   clsOrdenacion().Ordenar(colFilas, strTipo, intColumna, booDescendente);
//
// A key that cannot be read (a position a row lacks, a row that is no collection, a Null) fails
// every comparison it takes part in, each with a box titled "Método de ordenación del
// montículo:Criba"; the sort still runs to its end.
#include "Coleccion.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ZJ05_GESCS {

class clsOrdenacion {
public:
    void Ordenar(Plataforma::Coleccion& p_Col, const QString& p_strTipo, int16_t p_intColumna,
                 bool p_booDescendente);

private:
    // A row with its key, read once before the sort.
    struct Elemento {
        Plataforma::Variante fila;
        double dblClave = 0;
        QString strClave;
        QString strError; // not empty: the key could not be read
    };
    enum class Precedencia { No, Si, Fallo };

    Elemento ElementoDe(const Plataforma::Variante& fila, int16_t intColumna) const;
    Precedencia booPrecede(const Elemento& a, const Elemento& b) const;
    void Criba(int32_t lngInicio, int32_t lngFin);
    void IntercambiarElementos(int32_t i, int32_t j);
    void SustituirElemento(int32_t lngPosicion, Elemento elemento);
    // Positions from 1, as the collection's.
    Elemento& En(int32_t lngPosicion) { return m_elementos[static_cast<size_t>(lngPosicion - 1)]; }

    std::vector<Elemento> m_elementos;
    bool m_booImportes = false;
    bool m_booDescendente = false;
};

} // namespace ZJ05_GESCS
