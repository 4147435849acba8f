#pragma once
// An import entity: one row of table "IMPORTACION_ENTIDADES" of the definitions database. An
// entity names the record format whose records make it up, its parent entity (a top-level entity
// names itself), the text logged when one of its records is refused, and the four phrases of the
// wizard's question about records that already exist.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>

namespace ZJ05_GESIMPORTACION {

class clsEntidad : public Plataforma::ObjetoVariante {
public:
    clsEntidad() = default;

    // "E" reads the Basque columns ("_EUS"); anything else, "e" included, the Spanish ones.
    QString strIdioma = QStringLiteral("C");
    QString strNombre; // trimmed, upper-cased: the key in clsGesImportacion::colEntidades
    QString strDescricion;
    QString strDescripcionPlural;
    QString strPadre; // trimmed, upper-cased
    QString strListaMensaje;
    QString strListaCodigo;
    QString strListaCampo;
    QString strTipoRegistro; // the record format, trimmed and upper-cased
    QString strMensajeRechazo;
    // The four phrases, in order.
    Plataforma::Coleccion colFrases;
    // Names, each trimmed and filed under itself.
    Plataforma::Coleccion colEntidadesAsociadas;
    // The entities that name this one as associated, filed under their names; filled by the
    // manager once every entity is loaded.
    Plataforma::Coleccion colEntidadesDependientes;

    // False when the first phrase is exactly "-": the entity takes no part in the question about
    // existing records.
    bool booComprobarExistencia() const;
    bool booEsEntidadAsociada(const QString& p_strEntidad) const;

    // Fills the entity from one row (values filed under the upper-cased column names). Every
    // column is read; each missing one is told in a box titled "Cargar Entidad" and makes the
    // result false. "ENTIDAD_ASOCIADA" may be missing: names separated by ",".
    bool booCargar(const Plataforma::Coleccion& p_Dato);
};

} // namespace ZJ05_GESIMPORTACION
