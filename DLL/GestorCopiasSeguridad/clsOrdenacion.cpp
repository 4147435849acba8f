/*
 * Reads each row's key once into a private vector, heap-sorts that vector and refills the
 * collection from it. Ordenar sets both mode flags before any key is read, because ElementoDe
 * chooses the key to fill by m_booImportes and booPrecede compares that same one. Criba both
 * builds the heap and repairs it after each extraction. The root is the element that belongs last
 * in the requested order, so the result fills from the end backwards.
 */
#include "clsOrdenacion.h"

#include "Dialogos.h"
#include "Texto.h"

namespace ZJ05_GESCS {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

void InformarCriba(const QString& strDescripcion) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion,
                       QString::fromUtf8("Método de ordenación del montículo:Criba"));
}

} // namespace

// An unreadable key is only recorded here; booPrecede reports it when the row is compared. For
// amounts the comma becomes a point before Val, so "12,5" is read as "12.5".
clsOrdenacion::Elemento clsOrdenacion::ElementoDe(const Variante& fila, int16_t intColumna) const {
    Elemento e;
    e.fila = fila;
    const std::shared_ptr<Coleccion> col = fila.colValor();
    const Variante* valor = col ? col->pItem(static_cast<int32_t>(intColumna)) : nullptr;
    QString strTexto;
    if (!col)
        e.strError = QStringLiteral("El objeto no admite esta propiedad o método");
    else if (!valor)
        e.strError = QString::fromUtf8("Subíndice fuera del intervalo");
    else if (!valor->booCStr(strTexto))
        e.strError = valor->booEsNulo() ? QString::fromUtf8("Uso no válido de Null")
                                        : QStringLiteral("No coinciden los tipos");
    else if (m_booImportes)
        e.dblClave = T::Val(T::Replace(strTexto, u",", u"."));
    else
        e.strClave = strTexto;
    return e;
}

clsOrdenacion::Precedencia clsOrdenacion::booPrecede(const Elemento& a, const Elemento& b) const {
    if (!a.strError.isEmpty() || !b.strError.isEmpty()) {
        InformarCriba(a.strError.isEmpty() ? b.strError : a.strError);
        return Precedencia::Fallo;
    }
    bool booMenor;
    bool booMayor;
    if (m_booImportes) {
        booMenor = a.dblClave < b.dblClave;
        booMayor = a.dblClave > b.dblClave;
    } else {
        // By UTF-16 code unit, as the texts' character codes compare.
        const int c = QString::compare(a.strClave, b.strClave, Qt::CaseSensitive);
        booMenor = c < 0;
        booMayor = c > 0;
    }
    // Equal keys give No in both directions.
    return (m_booDescendente ? booMayor : booMenor) ? Precedencia::Si : Precedencia::No;
}

void clsOrdenacion::Ordenar(Coleccion& p_Col, const QString& p_strTipo, int16_t p_intColumna,
                            bool p_booDescendente) {
    int32_t n = p_Col.Count();
    // Returns before the collection is emptied, so a lone row keeps its key.
    if (n < 2) return;
    m_booImportes = T::Left(p_strTipo, 2) == QLatin1StringView("IM");
    m_booDescendente = p_booDescendente;
    m_elementos.clear();
    m_elementos.reserve(static_cast<size_t>(n));
    for (const Variante& fila : p_Col)
        m_elementos.push_back(ElementoDe(fila, p_intColumna));

    // Heap building, then extraction of the first element to the end of the shrinking heap.
    int32_t k = n / 2 + 1;
    // Positions above n / 2 have no children. With n = 5, k starts at 3 and the sifts run at 2,
    // then 1.
    while (k > 1) {
        --k;
        Criba(k, n);
    }
    // n drops before the sift so that the row just placed at the end stays out of the heap.
    while (n > 1) {
        IntercambiarElementos(1, n);
        --n;
        Criba(1, n);
    }

    // Every row goes back in its new place, without a key.
    p_Col.Vaciar();
    for (Elemento& e : m_elementos)
        p_Col.booAgregar(e.fila);
    m_elementos.clear();
}

// Expects the subtrees below lngInicio to be heaps already. The starting element is held in a copy
// while children move up over its place, and is written once where it settles.
void clsOrdenacion::Criba(int32_t lngInicio, int32_t lngFin) {
    int32_t i = lngInicio;
    int32_t j = 2 * i;
    const Elemento e = En(i);
    while (j <= lngFin) {
        // At j == lngFin there is no right child within the heap.
        if (j < lngFin) {
            // A failed comparison takes the right child.
            const Precedencia p = booPrecede(En(j), En(j + 1));
            if (p != Precedencia::No) ++j;
        }
        // A failed comparison stops the sift, as equal keys do.
        if (booPrecede(e, En(j)) != Precedencia::Si) break;
        SustituirElemento(i, En(j));
        i = j;
        j = 2 * i;
    }
    SustituirElemento(i, e);
}

void clsOrdenacion::IntercambiarElementos(int32_t i, int32_t j) {
    if (i == j) return;
    const Elemento a = En(i);
    SustituirElemento(i, En(j));
    SustituirElemento(j, a);
}

void clsOrdenacion::SustituirElemento(int32_t lngPosicion, Elemento elemento) {
    En(lngPosicion) = std::move(elemento);
}

} // namespace ZJ05_GESCS
