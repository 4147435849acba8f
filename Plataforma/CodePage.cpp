#include "CodePage.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace Plataforma {
namespace {

// One code page as two tables: byte to character and character to byte. Both are built once
// from the converter and never change afterwards.
struct TablaCodigo {
    std::array<char16_t, 256> aCaracter{};
    QHash<char16_t, char> hashByte;
    // hashByte for the characters below 256, without a look-up: the byte, or -1.
    std::array<int16_t, 256> aByteLatino{};
};

TablaCodigo Construir(const char* szNombre) {
    TablaCodigo t;
    QByteArray bytTodos(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytTodos[i] = char(i);
    QStringDecoder decodificador(szNombre);
    const QString strTodos = decodificador.isValid() ? decodificador.decode(bytTodos) : QString();
    for (int i = 0; i < 256; ++i) {
        // Both pages are ASCII below 0x80. ICU's IBM850 swaps 0x1A, 0x1C and 0x7F ("PC data"
        // order), which no file of the system expects, and a byte left undefined decodes to the
        // C1 control of its number so that it survives a round trip.
        char16_t c = char16_t(i);
        if (i >= 0x80 && strTodos.size() == 256) {
            const char16_t d = strTodos.at(i).unicode();
            if (d != 0xFFFD && d != 0x1A) c = d;
        }
        t.aCaracter[size_t(i)] = c;
    }
    for (int i = 255; i >= 0; --i)
        t.hashByte.insert(t.aCaracter[size_t(i)], char(i));
    for (int c = 0; c < 256; ++c) {
        const auto it = t.hashByte.constFind(char16_t(c));
        t.aByteLatino[size_t(c)] = it == t.hashByte.cend() ? int16_t(-1) : int16_t(uchar(it.value()));
    }
    return t;
}

const TablaCodigo& Ansi() {
    static const TablaCodigo t = Construir("windows-1252");
    return t;
}

const TablaCodigo& Oem() {
    static const TablaCodigo t = Construir("IBM850");
    return t;
}

QString Decodificar(const TablaCodigo& t, const QByteArray& bytTexto) {
    // ASCII alone, the bytes' own codes in both pages: Qt's own conversion.
    uchar uTodos = 0;
    for (const char c : bytTexto)
        uTodos |= uchar(c);
    if (!bytTexto.isEmpty() && uTodos < 0x80) return QString::fromLatin1(bytTexto);
    QString str(bytTexto.size(), Qt::Uninitialized);
    QChar* p = str.data();
    for (qsizetype i = 0; i < bytTexto.size(); ++i)
        p[i] = QChar(t.aCaracter[uchar(bytTexto.at(i))]);
    return str;
}

QByteArray Codificar(const TablaCodigo& t, const QString& strTexto, bool* pbooExacto) {
    const qsizetype lngLongitud = strTexto.size();
    QByteArray byt(lngLongitud, Qt::Uninitialized);
    char* d = byt.data();
    // The text's own code units: a record's line is read here character by character.
    const char16_t* u = reinterpret_cast<const char16_t*>(strTexto.constData());
    // Both pages are ASCII below 0x80, and most lines are ASCII alone: Qt's own conversion then.
    char16_t uTodos = 0;
    for (qsizetype i = 0; i < lngLongitud; ++i)
        uTodos |= u[i];
    if (lngLongitud > 0 && uTodos < 0x80) {
        if (pbooExacto) *pbooExacto = true;
        return strTexto.toLatin1();
    }
    qsizetype n = 0;
    bool booExacto = true;
    for (qsizetype i = 0; i < lngLongitud; ++i) {
        const QChar c(u[i]);
        if (u[i] < 256) {
            if (const int16_t b = t.aByteLatino[u[i]]; b >= 0) {
                d[n++] = char(b);
                continue;
            }
        }
        if (c.isHighSurrogate() && i + 1 < strTexto.size() && strTexto.at(i + 1).isLowSurrogate()) {
            ++i; // one character, one '?'
            d[n++] = '?';
            booExacto = false;
            continue;
        }
        const auto it = t.hashByte.constFind(c.unicode());
        if (it == t.hashByte.cend()) {
            d[n++] = '?';
            booExacto = false;
        } else {
            d[n++] = it.value();
        }
    }
    byt.truncate(n);
    if (pbooExacto) *pbooExacto = booExacto;
    return byt;
}

QByteArray Traducir(const TablaCodigo& origen, const TablaCodigo& destino, const QByteArray& byt) {
    QByteArray bytResultado(byt.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < byt.size(); ++i) {
        const auto it = destino.hashByte.constFind(origen.aCaracter[uchar(byt.at(i))]);
        bytResultado[i] = it == destino.hashByte.cend() ? '?' : it.value();
    }
    return bytResultado;
}

} // namespace

QString strDesdeAnsi(const QByteArray& bytTexto) {
    return Decodificar(Ansi(), bytTexto);
}

QByteArray bytAAnsi(const QString& strTexto, bool* pbooExacto) {
    return Codificar(Ansi(), strTexto, pbooExacto);
}

bool booRepresentableAnsi(const QString& strTexto) {
    // As Codificar decides it, without making the bytes: ASCII is itself, a surrogate pair never
    // is a byte, anything else is looked up.
    const TablaCodigo& t = Ansi();
    for (const QChar c : strTexto) {
        const char16_t u = c.unicode();
        if (u < 256 && t.aByteLatino[u] >= 0) continue;
        if (c.isSurrogate() || !t.hashByte.contains(u)) return false;
    }
    return true;
}

QString strDesdeOem(const QByteArray& bytTexto) {
    return Decodificar(Oem(), bytTexto);
}

QByteArray bytAOem(const QString& strTexto, bool* pbooExacto) {
    return Codificar(Oem(), strTexto, pbooExacto);
}

QByteArray bytOemAAnsi(const QByteArray& bytOem) {
    return Traducir(Oem(), Ansi(), bytOem);
}

QByteArray bytAnsiAOem(const QByteArray& bytAnsi) {
    return Traducir(Ansi(), Oem(), bytAnsi);
}

QString strOemAAnsi(const QString& strTexto) {
    return strDesdeAnsi(bytOemAAnsi(bytAAnsi(strTexto)));
}

QString strAnsiAOem(const QString& strTexto) {
    return strDesdeAnsi(bytAnsiAOem(bytAAnsi(strTexto)));
}

} // namespace Plataforma
