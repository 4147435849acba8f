#pragma once
// One field of the selection list, loaded from one row of the definition table "<name>_CAMPOS":
// the column of the list source that holds it (one for each language), its title and
// description, whether it is shown, sortable, where it stands in the initial sort order, how its
// value is printed, and the filter value chosen for it.
//
// Column names come only from the definition and must be plain names (letters, digits, "_"); a
// filter value is never written into a statement, only bound to it (booValorFiltro).
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESPRE {

class clsGesPresentacion;

class clsCampoConsulta : public Plataforma::ObjetoVariante {
public:
    // The manager that loaded it; it outlives its fields.
    const clsGesPresentacion* objGesPresentacion = nullptr;

    QString strNombre; // CAMPO, trimmed and upper-cased: the field's key
    QString strTipo;   // TIPO: "STR" a text, anything else a number
    int32_t lngLongitud = 0;
    QString strAlinecion; // "I" left, "D" right, "C" centred; "I" for a field not shown
    QString strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    int16_t intOrdenInicial = 0;
    QString strValorSeleccion; // the filter value; empty: no filter
    QString strTitulo;
    QString strFormateo; // "IMPORTE": an amount, shown in screen form
    QString strCampoTablaCas;
    QString strCampoTablaEus;

    // Fills the field from a row of the definition (keyed by column name). Each value is one step:
    // a missing column or a column name that is not a plain name is told (box "Cargar Valores de
    // Campo") and the next step still runs. True when every step went through.
    bool booCargar(const Plataforma::Coleccion& p_Valores);

    // The Spanish column for the manager's language "C", the Basque one otherwise.
    QString strCampoTabla() const;
    // The value the field is filtered on, to be bound to its condition: the trimmed selection as
    // a text for a text field; for a number field only a plain number (digits, an optional sign
    // and "." decimals), as a number. False when the field has no usable filter.
    bool booValorFiltro(Plataforma::Variante& valor) const;
    // The list's alignment code: 2 centred ("C"), 1 right ("D"), 0 left.
    int32_t lngColAlignment() const;
    // The value trimmed, cut or padded to lngLongitud characters by the field's alignment, for
    // the printed list.
    QString strValorFormateado(const QString& p_strValor) const;

    // A column of a definition row as text; a column the row lacks is told (the definition named
    // strDefinicion, in a box titled strTitulo), and gives false and the empty text.
    static bool booLeerColumna(const Plataforma::Coleccion& p_Fila, const char* szColumna, QString& strValor,
                               const QString& strDefinicion, const QString& strTitulo);
};

} // namespace ZJ05_GESPRE
