#pragma once
// The SQL manager: the mapping of business objects to the working database's tables, read once
// from table "INTERFACES_BAS", and the statements generated from it.
//
//   clsGestorConexSQL sql;
//   sql.booCargarConexiones(origen);                       // any IOrigenDatos
//   Coleccion valores;                                     // value records keyed by object name
//   valores.booAgregar(Variante(registroRetenedor), "RETENEDOR");
//   Coleccion sentencias;
//   sql.booGenerarINSERT("DATOS_RETENEDOR", valores, objetos, sentencias);
//   // the caller runs each text of `sentencias`, in order, on its storage object
//
// Names in statements are bracketed and upper-cased; values are literals: texts quoted with
// inner quotes doubled, numbers bare, dates 'YYYY-MM-DD', empty values NULL. The manager never
// runs a statement. An UPDATE or DELETE whose key has no value is refused, since it would match
// no row and the save would be lost while reported done.
#include "Coleccion.h"
#include "IOrigenDatos.h"
#include "clsConexion.h"
#include "clsgestorObjetos.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace ZJ05_GesSQL {

class clsGestorConexSQL {
public:
    clsGestorConexSQL();
    clsGestorConexSQL(const clsGestorConexSQL&) = delete;
    clsGestorConexSQL& operator=(const clsGestorConexSQL&) = delete;

    // Tables left out of the design records.
    Plataforma::Coleccion colTablasExternas;
    // What the load reads: fields (7, in this order), table, sort fields and conditions.
    Plataforma::Coleccion CARGA_Conexiones_Campos;
    Plataforma::Coleccion CARGA_Conexiones_Tablas;
    Plataforma::Coleccion CARGA_Conexiones_Campos_Orden;
    Plataforma::Coleccion CARGA_Conexiones_Opciones;

    bool booCargarConexiones(ZJ05_GESOBJ::IOrigenDatos& p_InterfazAlmacenamiento);
    // The filtered, ordered query of a one-table connection.
    bool booGenerarCONSULTA(const QString& p_strConexion, const Plataforma::Coleccion& p_Valores,
                            const Plataforma::Coleccion& p_CamposOrden,
                            const Plataforma::Coleccion& p_CamposWhere,
                            const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    // One statement per table of the connection appended to p_SQL.
    bool booGenerarINSERT(const QString& p_strConexion, const Plataforma::Coleccion& p_Datos,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                          Plataforma::Coleccion& p_SQL) const;
    bool booGenerarSELECT(const QString& p_strConexion, const Plataforma::Coleccion& p_Datos,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                          Plataforma::Coleccion& p_SQL) const;
    bool booGenerarUPDATE(const QString& p_strConexion, const Plataforma::Coleccion& p_Datos,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                          Plataforma::Coleccion& p_SQL) const;
    bool booGenerarDELETE(const QString& p_strConexion, const Plataforma::Coleccion& p_Datos,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                          Plataforma::Coleccion& p_SQL) const;
    // Empties p_Lista and fills it with the design records of the mapped tables.
    void DiseñoBaseDatos(Plataforma::Coleccion& p_Lista) const;
    // Copies one row of a one-table connection (texts in column order) into the value records.
    bool booBAS_MEM(const QString& p_strConexion, const Plataforma::Coleccion& p_BAS,
                    Plataforma::Coleccion& p_MEM, const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos) const;
    // The column (upper case, no brackets) of the connection's first table that holds the
    // property; "" when none.
    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                              const QString& p_strPropiedad) const;

    // The connection of that name, or null.
    const clsConexion* pConexion(const QString& strNombre) const;
    int32_t lngNumeroConexiones() const { return static_cast<int32_t>(m_conexiones.size()); }

private:
    bool booGenerar(const QString& p_strConexion, const Plataforma::Coleccion& p_Datos,
                    const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, Plataforma::Coleccion& p_SQL,
                    TipoSentencia p_Tipo) const;

    std::vector<std::unique_ptr<clsConexion>> m_conexiones;
    QHash<QString, int32_t> m_indice; // upper-cased name
};

} // namespace ZJ05_GesSQL
