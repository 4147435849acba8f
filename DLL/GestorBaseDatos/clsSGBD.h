#pragma once
// The storage object's engine wrapper: every engine operation of clsInterfazAlmacDAO36 goes
// through it. Internal to this library; callers use the storage object.
#include "BaseDatos.h"
#include "Coleccion.h"
#include "ResultadoBD.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZJ05_GESBAS {

class clsSGBD {
public:
    clsSGBD() = default;

    // The last booEjecutarSQL failed with error 3022.
    bool booClaveDuplicada() const;
    int32_t lngNumeroError() const { return m_lngNumeroError; }
    const QString& strTextoError() const { return m_strTextoError; }

    // Row set of an SQL text (p_strSQL not empty) or of the composed SELECT.
    bool booRecuperarDatos_Extendida(BaseDatos* p_Dtb, const Plataforma::Coleccion& p_Campos,
                                     const Plataforma::Coleccion& p_Tablas, const QString& p_strWhere,
                                     const Plataforma::Coleccion& p_CamposOrdenacion,
                                     Plataforma::Coleccion& p_Datos, const QString& p_strSQL,
                                     bool p_booIndexar);
    bool booRecuperarDatos(BaseDatos* p_Dtb, const Plataforma::Coleccion& p_Campos,
                           const Plataforma::Coleccion& p_Tablas, const QString& p_strWhere,
                           const Plataforma::Coleccion& p_CamposOrdenacion, Plataforma::Coleccion& p_Datos,
                           const QString& p_strSQL);
    // "SELECT DISTINCT [F1],[F2] FROM [T] WHERE ... ORDER BY [F1]"; booCorrecto false (after
    // the box) when a name cannot stand in brackets.
    QString strConstruirSELECT(const Plataforma::Coleccion& p_Campos, const Plataforma::Coleccion& p_Tablas,
                               const QString& p_strWhere, const Plataforma::Coleccion& p_CamposOrdenacion,
                               bool& booCorrecto);
    // The current row's values of the fields at lngIndices (positions in the result), named
    // p_Campos, trimmed, into p_Valores (keyed by field name when p_booIndexar).
    bool booObtenerValores_Extendida(const ResultadoBD& p_Rst, const QStringList& p_Campos,
                                     const std::vector<int32_t>& lngIndices, Plataforma::Coleccion& p_Valores,
                                     bool p_booIndexar);
    bool booObtenerValores(const ResultadoBD& p_Rst, const QStringList& p_Campos,
                           const std::vector<int32_t>& lngIndices, Plataforma::Coleccion& p_Valores);
    bool booConsulta(BaseDatos* p_Dtb, const QString& p_strSQL, std::unique_ptr<ResultadoBD>& p_Rst);
    bool booAbrirBaseDatos(std::shared_ptr<BaseDatos>& p_Dtb, const QString& p_strNombre, bool p_booExclusiva,
                           bool p_booSoloLectura, bool p_booSinMensajes, bool p_booPantalla);
    bool booValidarDiseñoBaseDatos(BaseDatos* p_Dtb, Plataforma::Coleccion& p_Diseño);
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                        BaseDatos* p_Dtb);
    bool booObtenerDatosQuery(BaseDatos* p_Dtb, const QString& p_strNombreQuery,
                              const Plataforma::Coleccion& p_colParametros,
                              Plataforma::Coleccion& p_colResultado);

    // Queries with parameters kept as SQL text by their callers (":NAME" marks a parameter);
    // booObtenerDatosQuery looks a name up here first, then among the database's stored queries.
    void DefinirConsulta(const QString& strNombre, const QString& strSQL);

    // "[A],[B]"; booCorrecto false (after the box) when a name holds "]".
    QString strListaCampos(const Plataforma::Coleccion& p_Lista, bool& booCorrecto);

private:
    bool booValidarDiseñoTabla(BaseDatos& dtb, const Plataforma::Coleccion& registro);

    int32_t m_lngNumeroError = 0;
    QString m_strTextoError;
    QHash<QString, QString> m_consultas; // by upper-cased name
};

} // namespace ZJ05_GESBAS
