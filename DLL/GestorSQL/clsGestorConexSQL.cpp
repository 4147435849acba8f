/*
 * Turns rows that tie object properties to table columns into named connections, then passes each
 * request for SQL text, a row copy or a column name to the connection it names. The load must come
 * first: it fills m_conexiones, which owns the connections, and m_indice, which finds them by
 * name, and every later call depends on both. The INSERT, SELECT, UPDATE and DELETE methods share
 * one path and differ in the statement type they pass. A generator or row copy given an unknown
 * name reports it through Informar and returns false.
 */
#include "clsGestorConexSQL.h"

#include "Texto.h"
#include "UtilSQL.h"

namespace ZJ05_GesSQL {

using Plataforma::Coleccion;
using Plataforma::Variante;
using Util::Informar;
namespace T = Plataforma::Texto;

namespace {

Coleccion Lista(std::initializer_list<const char*> textos) {
    Coleccion c;
    for (const char* s : textos)
        c.booAgregar(Variante(QString::fromLatin1(s)));
    return c;
}

// The load runs every cell through this, so " datos_a " and "Datos_A" both become DATOS_A and can
// be compared with a plain ==.
QString strNormal(const QString& s) {
    return T::UCase(T::Trim(s));
}

QString strConexionNoCargada(const QString& strConexion) {
    return QStringLiteral("No se encuentra la conexión '") + strConexion + QStringLiteral("'.");
}

} // namespace

// The seven fields must stay in this order, because the load reads cells by position. Sorting by
// CONEXION first brings the rows of one connection together, which the grouping in
// booCargarConexiones needs.
clsGestorConexSQL::clsGestorConexSQL()
    : CARGA_Conexiones_Campos(
          Lista({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"})),
      CARGA_Conexiones_Tablas(Lista({"INTERFACES_BAS"})),
      CARGA_Conexiones_Campos_Orden(Lista({"CONEXION", "TABLA", "CAMPO"})) {}

// The connection stays owned by this manager. The next load destroys it, so the pointer must not
// be kept across loads.
const clsConexion* clsGestorConexSQL::pConexion(const QString& strNombre) const {
    // The names are filed upper-cased, as the callers mostly write them: found as written first.
    auto it = m_indice.constFind(strNombre);
    // Case is forgiven here but blanks are not: "datos_a" finds DATOS_A, " datos_a " finds
    // nothing.
    if (it == m_indice.constEnd()) it = m_indice.constFind(T::UCase(strNombre));
    return it == m_indice.constEnd() ? nullptr : m_conexiones[static_cast<size_t>(*it)].get();
}

// The old connections go before anything is read, so a failed load does not bring them back.
// Connections completed before the failing group stay loaded.
bool clsGestorConexSQL::booCargarConexiones(ZJ05_GESOBJ::IOrigenDatos& p_InterfazAlmacenamiento) {
    m_conexiones.clear();
    m_indice.clear();
    Coleccion colDatos;
    if (!p_InterfazAlmacenamiento.booRecuperarDatos(CARGA_Conexiones_Campos, CARGA_Conexiones_Tablas,
                                                    CARGA_Conexiones_Opciones, CARGA_Conexiones_Campos_Orden,
                                                    colDatos))
        return false;

    // Every text of the mapping, trimmed and upper-cased, by position.
    std::vector<FilaMapeo> filas;
    filas.reserve(static_cast<size_t>(colDatos.Count()));
    for (const Variante& v : colDatos) {
        FilaMapeo f;
        // Item counts from 1 and the array from 0. A row without a collection still adds an entry,
        // with its seven texts empty.
        if (const auto fila = v.colValor())
            for (int32_t i = 0; i < 7; ++i)
                f[static_cast<size_t>(i)] = strNormal(fila->Item(i + 1).strCStr());
        filas.push_back(std::move(f));
    }

    size_t i = 0;
    // Each run of adjacent rows with the same name makes one connection: names A, A, B give groups
    // of two and one. The groups hold pointers into filas, so filas must not grow from here on.
    while (i < filas.size()) {
        const QString strNombre = filas[i][mapCONEXION];
        std::vector<const FilaMapeo*> grupo;
        while (i < filas.size() && filas[i][mapCONEXION] == strNombre)
            grupo.push_back(&filas[i++]);
        auto conexion = std::make_unique<clsConexion>();
        if (!conexion->booCargarConexion(strNombre, grupo)) return false;
        // A name already filed means its rows were not adjacent. With A, B, A the third group
        // stops the load here, and the first A and B remain.
        if (m_indice.contains(conexion->strNombre())) {
            Informar(QStringLiteral("La conexión '") + strNombre +
                         QStringLiteral("' aparece en dos grupos de filas de la tabla de conexiones."),
                     QStringLiteral("Cargar Conexiones"));
            return false;
        }
        // The size before push_back is the position the new connection is about to take, so the
        // index entry has to be made first.
        m_indice.insert(conexion->strNombre(), static_cast<int32_t>(m_conexiones.size()));
        m_conexiones.push_back(std::move(conexion));
    }
    return true;
}

bool clsGestorConexSQL::booGenerar(const QString& p_strConexion, const Coleccion& p_Datos,
                                   const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, Coleccion& p_SQL,
                                   TipoSentencia p_Tipo) const {
    const clsConexion* conexion = pConexion(p_strConexion);
    if (!conexion) {
        Informar(strConexionNoCargada(p_strConexion), QStringLiteral("Generar SQL"));
        return false;
    }
    return conexion->booGenerarSQL(p_Datos, p_GestorObjetos, p_SQL, p_Tipo);
}

bool clsGestorConexSQL::booGenerarINSERT(const QString& p_strConexion, const Coleccion& p_Datos,
                                         const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                         Coleccion& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSentencia::INSERT);
}

bool clsGestorConexSQL::booGenerarSELECT(const QString& p_strConexion, const Coleccion& p_Datos,
                                         const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                         Coleccion& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSentencia::SELECT);
}

bool clsGestorConexSQL::booGenerarUPDATE(const QString& p_strConexion, const Coleccion& p_Datos,
                                         const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                         Coleccion& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSentencia::UPDATE);
}

bool clsGestorConexSQL::booGenerarDELETE(const QString& p_strConexion, const Coleccion& p_Datos,
                                         const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                         Coleccion& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSentencia::DELETE_);
}

bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion, const Coleccion& p_Valores,
                                           const Coleccion& p_CamposOrden, const Coleccion& p_CamposWhere,
                                           const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                           QString& p_strSQL) const {
    const clsConexion* conexion = pConexion(p_strConexion);
    if (!conexion) {
        Informar(strConexionNoCargada(p_strConexion), QStringLiteral("Generar CONSULTA"));
        return false;
    }
    QString strSQL;
    const bool booCorrecto =
        conexion->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, strSQL);
    // A failed query of a one-table connection still hands over whatever text was built. With more
    // tables, the caller's text is left as it was.
    if (booCorrecto || conexion->lngNumeroTablas() == 1) p_strSQL = strSQL;
    return booCorrecto;
}

// The list is emptied once, before the loop, because each connection appends its records.
// colTablasExternas is read on each call, so a change to it needs no reload.
void clsGestorConexSQL::DiseñoBaseDatos(Coleccion& p_Lista) const {
    p_Lista.Vaciar();
    for (const auto& c : m_conexiones)
        c->DiseñoBaseDatos(p_Lista, colTablasExternas);
}

bool clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, const Coleccion& p_BAS, Coleccion& p_MEM,
                                   const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos) const {
    // A name as filed needs no trimmed copy.
    const clsConexion* conexion = pConexion(p_strConexion);
    // The second try also accepts blanks around the name, which pConexion alone does not.
    if (!conexion) conexion = pConexion(T::Trim(p_strConexion));
    if (!conexion) {
        Informar(strConexionNoCargada(p_strConexion), QStringLiteral("BAS->MEM"));
        Informar(QStringLiteral("No hay conexión '") + p_strConexion +
                     QStringLiteral("' de la que copiar la fila."),
                 QStringLiteral("BAS->MEM"));
        return false;
    }
    return conexion->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
}

// An unknown connection gives an empty text without a message, so a caller cannot tell it from an
// unmapped property.
QString clsGestorConexSQL::strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                             const QString& p_strPropiedad) const {
    const clsConexion* conexion = pConexion(p_strConexion);
    return conexion ? conexion->strNombreCampoBas(p_StrObjeto, p_strPropiedad) : QString();
}

} // namespace ZJ05_GesSQL
