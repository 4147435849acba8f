#pragma once
// Text conventions shared by the checks of the validation library.
#include "Coleccion.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ZJ05_GesVal::Util {

// Without leading and trailing blanks: the text itself (shared, not copied) when it has none.
QString strRecortado(const QString& s);
// Without leading and trailing blanks, and in capitals (the text itself, shared, when it already
// is so).
QString strMayusRecortado(QStringView s);
QString strMayusRecortado(const QString& s);
// In capitals, as Texto::UCase gives them (the text itself, shared, when it already is so).
QString strMayusculas(const QString& s);
// The character of a one-character text (a key, a mark), else 0: compared with a letter, as the
// text is compared with that letter's text.
inline char16_t chrUnico(const QString& s) {
    return s.size() == 1 ? s.front().unicode() : u'\0';
}
// Empty after trimming.
bool booEnBlanco(QStringView s);
// The number formed by the text's leading characters (blanks skipped, sign, decimals, exponent);
// 0 for a text that does not begin with a number.
double dblValorNumerico(QStringView s);
// Every character a decimal digit, and at least one.
bool booSoloDigitos(QStringView s);

// The entry of a code list under a key, as a collection; null when the key is missing or the
// item is not a collection.
std::shared_ptr<Plataforma::Coleccion> colEntrada(const Plataforma::Coleccion& lista,
                                                  const QString& strClave);
// The text of an entry's item ("CODIGO", "DES_CAS" ...); false when the item is missing or has
// no text form.
bool booTextoEntrada(const Plataforma::Coleccion& entrada, const QString& strItem, QString& strValor);

// The entries a memo was made from, each with its stamp then: the memo holds while every one
// still has it (an entry held elsewhere can be changed without touching its list's stamp).
class EntradasVistas {
public:
    void Vaciar();
    // An entry (null for an item that is not a collection, which only its list can change).
    void Agregar(std::shared_ptr<Plataforma::Coleccion> entrada);
    bool booVigentes() const;
    size_t Count() const { return m_entradas.size(); }
    const std::shared_ptr<Plataforma::Coleccion>& Entrada(size_t i) const { return m_entradas[i]; }

private:
    struct Vista {
        const Plataforma::Coleccion* p;
        Plataforma::Coleccion::Sello sello;
    };
    std::vector<std::shared_ptr<Plataforma::Coleccion>> m_entradas; // kept alive
    std::vector<Vista> m_vistas;                                    // the present ones, checked in a row
};

// What visiting a province list in its order gives (the entries "K_1" to "K_<n-1>", then "K_98"),
// kept while the list and its entries keep their stamps, so that a recipient check does not
// visit the list again: for each column looked up, the first entry that is missing or lacks the
// column's text, and the first entry of each value.
class IndiceProvincias {
public:
    enum class Columna { Codigo, DesCas, DesEus };
    // The first entry of the visit, by position (1..n), that matches the value (CODIGO by numeric
    // value, the descriptions in capitals); or the failure met before it, or nothing.
    struct Resultado {
        int32_t lngPosicion = 0;      // 0: none matched and nothing failed
        bool booFallo = false;        // the entry at lngPosicion is missing or lacks the column
        bool booFaltaEntrada = false; // missing (else present without the column's text)
    };
    // Brings the memo up to date for the list (rebuilt only when something in it may have changed).
    void Actualizar(const Plataforma::Coleccion& lista);
    Resultado Buscar(Columna c, double dblCodigo) const;
    Resultado Buscar(Columna c, const QString& strMayusculas) const;
    // The entry at a position of the visit (from 1) and its key.
    const std::shared_ptr<Plataforma::Coleccion>& Entrada(int32_t lngPosicion) const;
    QString strClave(int32_t lngPosicion) const;
    // What a province lookup reads of a present entry: its CODIGO as a 32-bit integer (false
    // when the text is missing or no such number) and its two descriptions (false when missing).
    struct Datos {
        bool booCodigo = false;
        int32_t lngCodigo = 0;
        bool booDescripcion[2] = {false, false}; // DES_CAS, DES_EUS
        QString strDescripcion[2];
    };
    const Datos& DatosEntrada(int32_t lngPosicion) const;

private:
    struct Columnas {
        int32_t lngFallo = 0;
        bool booFaltaEntrada = false;
        QHash<double, int32_t> porNumero;
        QHash<QString, int32_t> porTexto;
    };
    Resultado Resolver(const Columnas& c, int32_t lngCoincide) const;

    const Plataforma::Coleccion* m_pLista = nullptr;
    Plataforma::Coleccion::Sello m_sello;
    EntradasVistas m_entradas;
    std::vector<Datos> m_datos;
    Columnas m_columnas[3];
};

// What visiting a code list in its order gives (the key, subkey and disability lists), kept while
// the list and its entries keep their stamps: the CODIGO text of each entry, and their numeric
// values, up to the first entry that is not a collection or has no CODIGO text.
class IndiceCodigos {
public:
    // Brings the memo up to date for the list (rebuilt only when something in it may have changed).
    void Actualizar(const Plataforma::Coleccion& lista);
    const Plataforma::Coleccion* pLista() const { return m_pLista; }
    // The codes of the entries before the first malformed one (all when none is).
    const std::vector<QString>& Codigos() const { return m_codigos; }
    const std::vector<double>& Valores() const { return m_valores; }
    // An entry that is not a collection or has no CODIGO text ends the visit.
    bool booMalformada() const { return m_booMalformada; }

private:
    const Plataforma::Coleccion* m_pLista = nullptr;
    Plataforma::Coleccion::Sello m_sello;
    EntradasVistas m_entradas;
    std::vector<QString> m_codigos;
    std::vector<double> m_valores;
    bool m_booMalformada = false;
};

// Descriptions of the problems that are not rules of the form.
QString strListaNoEncontrada(const QString& strLista);
QString strEntradaNoEncontrada(const QString& strClave);
QString strEntradaIncorrecta(const QString& strClave);
QString strObjetoNoDefinido(const QString& strObjeto);

} // namespace ZJ05_GesVal::Util
