#pragma once
// What the floors of the data-file paths do by hand: the data file's lines read and cut at the
// places its format file gives (each format's fields one after another, by their lengths), and a
// NIF's control character checked, with nothing but Qt's file and byte arrays.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <cstring>
#include <vector>

namespace SueloLineas {

struct Campo {
    int intInicio = 0;
    int intLongitud = 0;
};

// The fields of every format of a format file ("format | counter | field | type | length | ..."
// a line; "|" opens a comment), by format and field name.
class Formatos {
public:
    bool booCargar(const QString& strFichero) {
        QFile f(strFichero);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QHash<QByteArray, int> inicios;
        for (const QByteArray& l : f.readAll().split('\n')) {
            if (l.trimmed().isEmpty() || l.startsWith('|')) continue;
            const QList<QByteArray> c = l.split('|');
            if (c.size() < 5) continue;
            const QByteArray formato = c[0].trimmed();
            bool booNumero = false;
            const int intLongitud = c[4].trimmed().toInt(&booNumero);
            if (!booNumero) continue;
            int& intInicio = inicios[formato];
            m_campos[formato][c[2].trimmed()] = Campo{intInicio, intLongitud};
            intInicio += intLongitud;
        }
        return !m_campos.isEmpty();
    }
    // The field of the format; a zero length when the format has none of that name.
    Campo campo(const char* szFormato, const char* szCampo) const {
        return m_campos.value(QByteArray(szFormato)).value(QByteArray(szCampo));
    }

private:
    QHash<QByteArray, QHash<QByteArray, Campo>> m_campos;
};

// The field's bytes of the line, blanks at both ends taken off.
inline QByteArray bytCorte(const QByteArray& bytLinea, const Campo& c) {
    return bytLinea.mid(c.intInicio, c.intLongitud).trimmed();
}

// Each line of the file without its CR LF, to the function (false from it stops the reading).
template <class F> bool booLeerLineas(const QString& strFichero, F&& fnLinea) {
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return false;
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        while (l.endsWith('\n') || l.endsWith('\r'))
            l.chop(1);
        if (!fnLinea(l)) return false;
    }
    return true;
}

// A natural person's NIF (eight digits and the letter of their remainder by 23) or an entity's
// (a letter, seven digits and the control digit of the seven).
inline bool booNifValido(const QByteArray& nif) {
    if (nif.size() != 9) return false;
    const char* p = nif.constData();
    auto digitos = [p](int desde, int hasta) {
        for (int i = desde; i < hasta; ++i)
            if (p[i] < '0' || p[i] > '9') return false;
        return true;
    };
    if (p[0] >= '0' && p[0] <= '9') {
        if (!digitos(0, 8)) return false;
        long n = 0;
        for (int i = 0; i < 8; ++i)
            n = n * 10 + (p[i] - '0');
        static const char szLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
        return p[8] == szLetras[n % 23];
    }
    if (!std::strchr("ABCDEFGHJNPQRSUVW", p[0]) || !digitos(1, 8)) return false;
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = p[1 + i] - '0';
        suma += i % 2 == 0 ? (d * 2) / 10 + (d * 2) % 10 : d;
    }
    const int control = (10 - suma % 10) % 10;
    return p[8] == '0' + control || p[8] == "JABCDEFGHI"[control];
}

} // namespace SueloLineas
