/*
 * Loads one named connection from its mapping rows and then hands work to the tables it owns.
 * Loading comes first: it fills m_tablas, which the other methods walk in order or read at the
 * front, so before it there is nothing to generate from. Statement generation and the design list
 * visit the tables in turn, whereas the filtered query and the copy of a row into memory demand
 * exactly one table and otherwise show a box and answer false.
 */
#include "clsConexion.h"

#include "Texto.h"
#include "UtilSQL.h"

namespace ZJ05_GesSQL {

using Plataforma::Coleccion;
using Plataforma::Variante;
using Util::Informar;
namespace T = Plataforma::Texto;

QString clsConexion::strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    return m_tablas.empty() ? QString() : m_tablas.front()->strNombreCampoBas(p_strObjeto, p_strPropiedad);
}

// A table is a run of consecutive rows with the same name, so the order of p_Filas matters: rows
// A, A, B give two tables, while A, B, A are refused. On false, the tables loaded before the
// failure stay in m_tablas.
bool clsConexion::booCargarConexion(const QString& p_strNombre,
                                    const std::vector<const FilaMapeo*>& p_Filas) {
    m_tablas.clear();
    m_indice.clear();
    m_strNombre = p_strNombre;
    size_t i = 0;
    while (i < p_Filas.size()) {
        const QString strTabla = (*p_Filas[i])[mapTABLA];
        std::vector<const FilaMapeo*> grupo;
        // Takes at least one row, since strTabla came from row i, so the outer loop moves on.
        while (i < p_Filas.size() && (*p_Filas[i])[mapTABLA] == strTabla)
            grupo.push_back(p_Filas[i++]);
        auto tabla = std::make_unique<clsConexionTabla>();
        if (!tabla->booCargarTabla(m_strNombre, strTabla, grupo)) return false;
        if (m_indice.contains(tabla->strNombre())) {
            Informar(QStringLiteral("La tabla '") + strTabla + QStringLiteral("' de la conexión '") +
                         m_strNombre +
                         QStringLiteral("' aparece en dos grupos de filas de la tabla de conexiones."),
                     QStringLiteral("Carga de Conexion"));
            return false;
        }
        // The index is stored before the push_back, while size() is still the position the table
        // will take.
        m_indice.insert(tabla->strNombre(), static_cast<int32_t>(m_tablas.size()));
        m_tablas.push_back(std::move(tabla));
    }
    return true;
}

// On failure, the statements of the tables already visited stay in p_SQL, so the caller must look
// at the result before using the list.
bool clsConexion::booGenerarSQL(const Coleccion& p_Valores, const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor,
                                Coleccion& p_SQL, TipoSentencia p_Tipo) const {
    for (const auto& t : m_tablas) {
        QString strSQL;
        bool booCorrecto = false;
        switch (p_Tipo) {
        case TipoSentencia::INSERT:
            booCorrecto = t->booGenerarINSERT(p_Valores, p_Gestor, strSQL);
            break;
        case TipoSentencia::UPDATE:
            booCorrecto = t->booGenerarUPDATE(p_Valores, p_Gestor, strSQL);
            break;
        case TipoSentencia::DELETE_:
            booCorrecto = t->booGenerarDELETE(p_Valores, p_Gestor, strSQL);
            break;
        case TipoSentencia::SELECT:
            booCorrecto = t->booGenerarSELECT(p_Valores, p_Gestor, strSQL);
            break;
        }
        if (!booCorrecto) return false;
        p_SQL.booAgregar(Variante(strSQL));
    }
    return true;
}

void clsConexion::DiseñoBaseDatos(Coleccion& p_Lista, const Coleccion& p_colExternas) const {
    for (const auto& t : m_tablas) {
        bool booExterna = false;
        // An external name is trimmed, upper-cased and bracketed to match the form booCargarTabla
        // builds: " clientes " is compared as "[CLIENTES]".
        for (const Variante& v : p_colExternas)
            if (u'[' + T::UCase(T::Trim(v.strCStr())) + u']' == t->strNombreSQL()) booExterna = true;
        if (!booExterna) p_Lista.booAgregar(t->DiseñoBaseDatos());
    }
}

bool clsConexion::booGenerarCONSULTA(const Coleccion& p_Valores, const Coleccion& p_CamposOrden,
                                     const Coleccion& p_CamposWhere,
                                     const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor, QString& p_strSQL) const {
    // On this refusal p_strSQL keeps what the caller had in it.
    if (m_tablas.size() != 1) {
        Informar(QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."),
                 QStringLiteral("Desarrollo"));
        return false;
    }
    return m_tablas.front()->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_Gestor, p_strSQL);
}

bool clsConexion::booBAS_MEM(const Coleccion& p_Fila, Coleccion& p_Valores,
                             const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor) const {
    if (m_tablas.size() != 1) {
        Informar(
            QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."),
            QStringLiteral("Desarrollo"));
        return false;
    }
    return m_tablas.front()->booBAS_MEM(p_Fila, p_Valores, p_Gestor);
}

} // namespace ZJ05_GesSQL
