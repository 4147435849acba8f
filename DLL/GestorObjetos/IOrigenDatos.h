#pragma once
// The source of rows that the dictionary loaders read: the storage object of a definitions
// database, or the print modules' reader of their definition files. Rows come back as the
// storage object gives them: p_Datos is emptied, then holds one collection per row with the
// values of the requested fields as trimmed texts, in the order of the field list.
#include "Coleccion.h"

#include <QString>

namespace ZJ05_GESOBJ {

class IOrigenDatos {
public:
    virtual ~IOrigenDatos() = default;

    // The fields p_Campos of the tables p_Tablas under the conditions p_Opciones, ordered by
    // p_CamposOrdenacion, without repeated rows. A request of one field gives one row per value.
    virtual bool booRecuperarDatos(const Plataforma::Coleccion& p_Campos,
                                   const Plataforma::Coleccion& p_Tablas,
                                   const Plataforma::Coleccion& p_Opciones,
                                   const Plataforma::Coleccion& p_CamposOrdenacion,
                                   Plataforma::Coleccion& p_Datos) = 0;

    // The rows of an SQL text (values keyed by column name with p_booIndexar). A source that
    // holds no SQL (a definition file) answers with no rows and false.
    virtual bool booRecuperarDatosSQL(const QString& p_strSQL, Plataforma::Coleccion& p_Datos,
                                      bool p_booIndexar) {
        (void)p_strSQL;
        (void)p_booIndexar;
        p_Datos.Vaciar();
        return false;
    }
};

} // namespace ZJ05_GESOBJ
