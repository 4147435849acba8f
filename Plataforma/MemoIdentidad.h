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
#include <cstddef>
#include <cstdint>

namespace Plataforma {

template <typename T, size_t N = 64> class MemoIdentidad {
    static_assert((N & (N - 1)) == 0, "a power of two of entries");

public:
    const T* pBuscar(const QString& strTexto) const {
        const Entrada& e = m_entradas[lngRanura(strTexto)];
        if (!e.booLlena || e.strTexto.constData() != strTexto.constData() || e.strTexto.size() != strTexto.size())
            return nullptr;
        return &e.valor;
    }
    void Poner(const QString& strTexto, const T& valor) {
        Entrada& e = m_entradas[lngRanura(strTexto)];
        e.strTexto = strTexto;
        e.valor = valor;
        e.booLlena = true;
    }
    void Vaciar() { m_entradas = {}; }

private:
    static size_t lngRanura(const QString& strTexto) {
        const auto p = reinterpret_cast<uintptr_t>(strTexto.constData());
        return static_cast<size_t>((p >> 4) ^ (p >> 11)) & (N - 1);
    }
    struct Entrada {
        QString strTexto;
        T valor{};
        bool booLlena = false;
    };
    std::array<Entrada, N> m_entradas{};
};

} // namespace Plataforma
