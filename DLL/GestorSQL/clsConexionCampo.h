#pragma once
// One mapped column: its name, whether it is a key, the object and property whose value it
// holds and its database type ("TXT", "NUM", "FEC").
#include "Coleccion.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <array>

namespace ZJ05_GesSQL {

// A row of the mapping, its seven texts trimmed and upper-cased.
using FilaMapeo = std::array<QString, 7>;
enum ColumnaMapeo { mapCONEXION, mapTABLA, mapCAMPO, mapCLAVE, mapOBJETO, mapPROPIEDAD, mapTIPO_BAS };

class clsConexionCampo {
public:
    const QString& strTipo() const { return m_strTipo; }
    const QString& strObjeto() const { return m_strObjeto; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    bool booClave() const { return m_booClave; }
    // The value of the column in the value record set, as an SQL literal: 'text' (quotes
    // doubled), a bare number, 'YYYY-MM-DD', or NULL for an empty value.
    QString strValorBAS(const Plataforma::Coleccion& p_Valores,
                        const ZJ05_GESOBJ::clsgestorObjetos& p_Gestor) const;
    const QString& strNombreSQL() const { return m_strNombreSQL; }
    const QString& strNombre() const { return m_strNombre; }
    bool booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                              const FilaMapeo& p_Fila);
    // Takes strObjeto's text in place of an equal one of its own: the columns of one object then
    // hold one buffer, which the object manager's memo finds by identity.
    void CompartirObjeto(const QString& strObjeto) {
        if (strObjeto == m_strObjeto) m_strObjeto = strObjeto;
    }

private:
    QString m_strNombre, m_strNombreSQL, m_strObjeto, m_strPropiedad, m_strTipo;
    bool m_booClave = false;
};

} // namespace ZJ05_GesSQL
