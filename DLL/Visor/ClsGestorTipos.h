#pragma once
// The viewer's record types, loaded from the table <strNombre>_REGISTROS_TRATABLES of its
// database, one ClsTipo per row keyed by its code (codes compare without regard to case):
//
//   ClsGestorTipos tipos;
//   tipos.strIdioma("E");
//   if (tipos.booCargar(*dtb)) parent = tipos.strObtenerTipoPadre("2");
//
// While a file loads, booFicheroColectivo chooses the parent column and strValorUltimaInsercion
// keeps the key of the latest node of each type. A lookup of a code the table does not hold shows
// one box (titled as the lookup) and answers empty or false; the pTipo look-up is silent.
#include "ClsTipo.h"
#include "Coleccion.h"

#include <QString>
#include <memory>

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_VISOR {

class ClsGestorTipos {
public:
    ClsGestorTipos();

    // The parents come from PADRE_COLECTIVA when true (the default), from PADRE_INDIVIDUAL when false.
    bool booFicheroColectivo() const { return m_booFicheroColectivo; }
    void booFicheroColectivo(bool v) { m_booFicheroColectivo = v; }
    // "VISOR" by default.
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& v) { m_strNombre = v; }
    // "C" takes the Spanish descriptions; any other letter the Basque ones.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& v) { m_strIdioma = v; }
    // The types (ClsTipo) in the order the table gave them, keyed by code.
    Plataforma::Coleccion& colTipos() { return m_colTipos; }
    const Plataforma::Coleccion& colTipos() const { return m_colTipos; }

    // Adds one type per row of the table (the collection is not emptied first: a second load
    // meets every code again). False when the rows cannot be read (nothing is added), when a row
    // lacks a column, or when a code is repeated (that row is left out, the others are added);
    // each fault is shown in a box titled "Cargar".
    bool booCargar(ZJ05_GESBAS::BaseDatos& p_Dtb);

    QString strObtenerTipoPadre(const QString& p_strTipo) const;
    QString strObtenerCampoContenido(const QString& p_strTipo) const;
    QString strObtenerDescripcion(const QString& p_strTipo) const;
    bool booExclusivoColectivas(const QString& p_strTipo) const;
    void strValorUltimaInsercion(const QString& p_strTipo, const QString& p_strValor);
    QString strValorUltimaInsercion(const QString& p_strTipo) const;

    // The type of that code, or null (no box).
    ClsTipo* pTipo(const QString& p_strTipo) const;

private:
    // The type, or null after a box under the title.
    ClsTipo* pTipoConAviso(const QString& p_strTipo, const QString& p_strTitulo) const;
    bool booEuskera() const;

    bool m_booFicheroColectivo = true;
    QString m_strNombre = QStringLiteral("VISOR");
    QString m_strIdioma = QStringLiteral("C");
    Plataforma::Coleccion m_colTipos;
};

} // namespace ZJ05_VISOR
