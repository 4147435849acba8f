#pragma once
// A small memo of what was worked out from a text, found by the text's buffer rather than by its
// contents: the names a hot path asks for (literals in the code, names held by a definition) come
// back many thousand times running as the very same buffer, and comparing a pointer costs far
// less than hashing the name. Each entry keeps a copy of its text, so its buffer is neither
// freed and reused for another text nor written (a shared text is copied before it changes); a
// literal's buffer never changes. A miss says nothing about the text: the caller works the value
// out the long way and puts it.
//
// The buffer's address picks a set of four entries. A text put enters the set third; one found in
// the last two places moves to the second: texts asked for once (a name made afresh for each
// record) pass through the last two places and never put out the two that keep coming back, and
// two texts put in turn are both kept.
#include <QString>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Plataforma {

namespace MemoDetalle {

// A text as an entry knows it: its buffer and length, and a copy that keeps the buffer.
struct Texto {
    const void* p = nullptr; // null: no text
    qsizetype n = 0;
    QString strCopia;
    void Poner(const QString& s) {
        p = s.constData();
        n = s.size();
        strCopia = s;
    }
    bool booEs(const QString& s) const { return p == s.constData() && n == s.size(); }
};

// Buffers of literals lie a few bytes apart: every bit of the address is mixed in.
inline uint64_t lngMezcla(const void* p) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
}

// The sets of four entries, in the order above; E has booLlena() and its memo's key test.
template <typename E, size_t N> class Conjuntos {
    static_assert(N >= 4 && (N & (N - 1)) == 0, "a power of two of entries, at least four");

public:
    static size_t lngSet(uint64_t lngMezcla) {
        return static_cast<size_t>(lngMezcla >> (64 - std::countr_zero(N / 4)));
    }
    template <typename F> E* pBuscar(size_t lngSet, F&& booEs) {
        E* s = &m_entradas[lngSet * 4];
        if (booEs(s[0])) return &s[0];
        if (booEs(s[1])) return &s[1];
        for (size_t i = 2; i < 4; ++i)
            if (booEs(s[i])) {
                std::swap(s[i], s[1]);
                return &s[1];
            }
        return nullptr;
    }
    // The entry of the key when the set holds it (booNueva false), else one emptied for it in the
    // third place.
    template <typename F> E& Lugar(size_t lngSet, F&& booEs, bool& booNueva) {
        E* s = &m_entradas[lngSet * 4];
        for (size_t i = 0; i < 4; ++i)
            if (booEs(s[i])) {
                booNueva = false;
                return s[i];
            }
        booNueva = true;
        s[3] = std::move(s[2]);
        s[2] = E{};
        return s[2];
    }
    void Vaciar() { m_entradas = {}; }

private:
    std::array<E, N> m_entradas{};
};

} // namespace MemoDetalle

template <typename T, size_t N = 64> class MemoIdentidad {
public:
    // What was put for that very text (the same buffer and length), or null. The entry may move
    // at the next call.
    const T* pBuscar(const QString& strTexto) {
        Entrada* e =
            m_sets.pBuscar(lngSet(strTexto), [&](const Entrada& x) { return x.texto.booEs(strTexto); });
        return e ? &e->valor : nullptr;
    }
    // The value as kept (until the next call).
    const T& Poner(const QString& strTexto, T valor) {
        bool booNueva = false;
        Entrada& e = m_sets.Lugar(
            lngSet(strTexto), [&](const Entrada& x) { return x.texto.booEs(strTexto); }, booNueva);
        if (booNueva) e.texto.Poner(strTexto);
        e.valor = std::move(valor);
        return e.valor;
    }
    void Vaciar() { m_sets.Vaciar(); }

private:
    struct Entrada {
        MemoDetalle::Texto texto;
        T valor{};
    };
    using Sets = MemoDetalle::Conjuntos<Entrada, N>;
    static size_t lngSet(const QString& s) { return Sets::lngSet(MemoDetalle::lngMezcla(s.constData())); }
    Sets m_sets;
};

// The same for what was worked out from two texts together (an object's name and a property's):
// found by both buffers, each kept by a copy.
template <typename T, size_t N = 64> class MemoIdentidadPar {
public:
    T* pBuscar(const QString& strPrimero, const QString& strSegundo) {
        // The buffers read once, for the set and for every entry's test.
        const void* a = strPrimero.constData();
        const void* b = strSegundo.constData();
        const qsizetype na = strPrimero.size(), nb = strSegundo.size();
        Entrada* e = m_sets.pBuscar(lngSet(a, b), [=](const Entrada& x) {
            return x.segundo.p == b && x.primero.p == a && x.segundo.n == nb && x.primero.n == na;
        });
        return e ? &e->valor : nullptr;
    }
    T& Poner(const QString& strPrimero, const QString& strSegundo, T valor) {
        bool booNueva = false;
        Entrada& e = m_sets.Lugar(
            lngSet(strPrimero.constData(), strSegundo.constData()),
            [&](const Entrada& x) { return x.segundo.booEs(strSegundo) && x.primero.booEs(strPrimero); },
            booNueva);
        if (booNueva) {
            e.primero.Poner(strPrimero);
            e.segundo.Poner(strSegundo);
        }
        e.valor = std::move(valor);
        return e.valor;
    }
    void Vaciar() { m_sets.Vaciar(); }

private:
    struct Entrada {
        MemoDetalle::Texto primero, segundo;
        T valor{};
    };
    using Sets = MemoDetalle::Conjuntos<Entrada, N>;
    static size_t lngSet(const void* a, const void* b) {
        const uint64_t h = MemoDetalle::lngMezcla(b);
        return Sets::lngSet((MemoDetalle::lngMezcla(a) ^ std::rotr(h, 17)) * 0xC2B2AE3D27D4EB4Full);
    }
    Sets m_sets;
};

} // namespace Plataforma
