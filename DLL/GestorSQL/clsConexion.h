#pragma once
// A named connection: one or more mapped tables, in ascending name order.
#include "Coleccion.h"
#include "clsConexionTabla.h"
#include "clsgestorObjetos.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace ZJ05_GesSQL {

enum class TipoSentencia { INSERT = 1, UPDATE = 2, DELETE_ = 3, SELECT = 4 };

class clsConexion {
public:
    // The column of the first table that holds (object, property); "" when none.
    QString strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    const QString& strNombre() const { return m_strNombre; }
    // The connection's rows, in mapping order, grouped into tables by their table name.
    bool booCargarConexion(const QString& p_strNombre, const std::vector<const FilaMapeo*>& p_Filas);
    // One statement per table appended to p_SQL; the first table that fails ends the visit.
    bool booGenerarSQL(const Plataforma::Coleccion& p_Valores, const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                       Plataforma::Coleccion& p_SQL, TipoSentencia p_Tipo) const;
    // Appends the design records of its tables, but those named in p_colExternas.
    void DiseñoBaseDatos(Plataforma::Coleccion& p_Lista, const Plataforma::Coleccion& p_colExternas) const;
    bool booGenerarCONSULTA(const Plataforma::Coleccion& p_Valores,
                            const Plataforma::Coleccion& p_CamposOrden,
                            const Plataforma::Coleccion& p_CamposWhere,
                            const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const;
    bool booBAS_MEM(const Plataforma::Coleccion& p_Fila, Plataforma::Coleccion& p_Valores,
                    const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor) const;

    int32_t lngNumeroTablas() const { return static_cast<int32_t>(m_tablas.size()); }
    const clsConexionTabla& Tabla(int32_t lngIndice) const {
        return *m_tablas[static_cast<size_t>(lngIndice)];
    }

private:
    QString m_strNombre;
    std::vector<std::unique_ptr<clsConexionTabla>> m_tablas;
    QHash<QString, int32_t> m_indice;
};

} // namespace ZJ05_GesSQL
