#pragma once
// A small memo of what was worked out from a text, found by the text's buffer rather than by its
// contents: the names a hot path asks for (literals in the code, names held by a definition) come
// back many thousand times running as the very same buffer, and comparing a pointer costs far
// less than hashing the name. Each entry keeps a copy of its text, so its buffer is neither
// freed and reused for another text nor written (a shared text is copied before it changes); a
// literal's buffer never changes. A miss says nothing about the text: the caller works the value
// out the long way and puts it.
#include <QString>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Plataforma {

template <typename T, size_t N = 64> class MemoIdentidad {
    static_assert(N >= 2 && (N & (N - 1)) == 0, "a power of two of entries");

public:
    const T* pBuscar(const QString& strTexto) const {
        const size_t i = lngRanura(strTexto);
        if (m_entradas[i].booDe(strTexto)) return &m_entradas[i].valor;
        if (m_entradas[i + 1].booDe(strTexto)) return &m_entradas[i + 1].valor;
        return nullptr;
    }
    // The value as kept (until other texts take its entry).
    const T& Poner(const QString& strTexto, T valor) {
        // Two entries for each text: the last one put goes first, the one before it second, so that
        // two texts that come back in turn do not put each other out.
        const size_t i = lngRanura(strTexto);
        Entrada& e = m_entradas[i];
        if (!e.booDe(strTexto)) {
            if (m_entradas[i + 1].booDe(strTexto)) m_entradas[i + 1] = Entrada{};
            if (e.booLlena) m_entradas[i + 1] = std::move(e);
            e.strTexto = strTexto;
        }
        e.valor = std::move(valor);
        e.booLlena = true;
        return e.valor;
    }
    void Vaciar() { m_entradas = {}; }

private:
    // The first of the text's two entries. Buffers of literals lie a few bytes apart: every bit of
    // the address is mixed in.
    static size_t lngRanura(const QString& strTexto) {
        const auto p = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(strTexto.constData()));
        return static_cast<size_t>((p * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(N))) & ~size_t{1};
    }
    struct Entrada {
        QString strTexto;
        T valor{};
        bool booLlena = false;
        bool booDe(const QString& s) const {
            return booLlena && strTexto.constData() == s.constData() && strTexto.size() == s.size();
        }
    };
    std::array<Entrada, N> m_entradas{};
};

} // namespace Plataforma
