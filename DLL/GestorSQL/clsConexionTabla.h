#pragma once
// One mapped table of a connection: its columns in ascending name order, and the statements,
// query and row copy made from them.
#include "Coleccion.h"
#include "clsConexionCampo.h"
#include "clsgestorObjetos.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace ZJ05_GesSQL {

class clsConexionTabla {
public:
    // The column that holds (object, property), compared exactly with the stored upper-case
    // names; "" when none.
    QString strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    const QString& strNombre() const { return m_strNombre; }
    const QString& strNombreSQL() const { return m_strNombreSQL; }
    // The rows of the table's columns, in mapping order.
    bool booCargarTabla(const QString& p_strConexion, const QString& p_strTabla,
                        const std::vector<const FilaMapeo*>& p_Filas);

    bool booGenerarINSERT(const Plataforma::Coleccion& p_Valores,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const;
    // Refused when a key column has no value: "[KEY]=NULL" would match no row.
    bool booGenerarUPDATE(const Plataforma::Coleccion& p_Valores,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const;
    bool booGenerarSELECT(const Plataforma::Coleccion& p_Valores,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const;
    // Copies a row (texts by column position) into the value records of the set.
    bool booBAS_MEM(const Plataforma::Coleccion& p_Fila, Plataforma::Coleccion& p_Valores,
                    const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor) const;
    // Refused when a key column has no value, as the UPDATE.
    bool booGenerarDELETE(const Plataforma::Coleccion& p_Valores,
                          const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const;
    bool booGenerarCONSULTA(const Plataforma::Coleccion& p_Valores,
                            const Plataforma::Coleccion& p_CamposOrden,
                            const Plataforma::Coleccion& p_CamposWhere,
                            const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const;
    // The design record: "TABLA" the bracketed name, "CAMPOS" the bracketed column names.
    Plataforma::Variante DiseñoBaseDatos() const;

    int32_t lngNumeroCampos() const { return static_cast<int32_t>(m_campos.size()); }
    const clsConexionCampo& Campo(int32_t lngIndice) const {
        return *m_campos[static_cast<size_t>(lngIndice)];
    }

private:
    const clsConexionCampo* pCampo(const QString& strNombre) const;
    bool booClaveVacia(const QString& strLiteral, const clsConexionCampo& campo,
                       const QString& strTitulo) const;

    QString m_strConexion, m_strNombre, m_strNombreSQL;
    std::vector<std::unique_ptr<clsConexionCampo>> m_campos;
    QHash<QString, int32_t> m_indice; // upper-cased column name
};

} // namespace ZJ05_GesSQL
