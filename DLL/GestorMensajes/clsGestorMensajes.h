#pragma once
// The message catalogue: the Spanish and Basque texts of the messages about the user's data,
// by group, number and language ("E" Basque, anything else Spanish), from the message table
// of the definitions database (opened read-only and kept open).
//
// Two groups are preloaded and answered from memory; any other message is read from the
// database when first asked for and kept in a cache of the last 500 texts stored (the oldest
// stored is dropped first). Failures are shown in boxes and give false or the empty text.
#include "Coleccion.h"
#include "clsTablaMensajes.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESMES {

class clsGestorMensajes {
public:
    clsGestorMensajes();
    ~clsGestorMensajes();
    clsGestorMensajes(const clsGestorMensajes&) = delete;
    clsGestorMensajes& operator=(const clsGestorMensajes&) = delete;

    // Names of the message table and of its columns; set before booInicializar to read others.
    const QString& strCampoCas() const { return m_strCampoCas; }
    void strCampoCas(const QString& v) { m_strCampoCas = v; }
    const QString& strCampoEus() const { return m_strCampoEus; }
    void strCampoEus(const QString& v) { m_strCampoEus = v; }
    const QString& strCampoObjeto() const { return m_strCampoObjeto; }
    void strCampoObjeto(const QString& v) { m_strCampoObjeto = v; }
    const QString& strCampoCodigo() const { return m_strCampoCodigo; }
    void strCampoCodigo(const QString& v) { m_strCampoCodigo = v; }
    const QString& strTabla() const { return m_strTabla; }
    void strTabla(const QString& v) { m_strTabla = v; }

    // Opens the database and preloads the two groups (the same group may be given twice).
    // Called again, it reopens and reloads everything.
    bool booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                        const QString& p_strTablaLocal);
    // Loads another group in place of the local one (true at once when it is that group).
    bool booCargarTablaMensajes(const QString& p_strNombre);
    // The text of a message, trimmed.
    QString strMensaje(const QString& p_strObjeto, int32_t p_lngCodigo, const QString& p_strIdioma);
    // The text of a message read from the database (or the cache), trimmed; the language is
    // only trimmed and upper-cased here, so "C" and "X" are different cache entries.
    QString strMensajeInmediato(const QString& p_strObjeto, int32_t p_lngCodigo, const QString& p_strIdioma);

    // What the catalogue holds, for its callers' checks.
    const clsTablaMensajes& tablaGlobal() const { return m_tablaGlobal; }
    const clsTablaMensajes& tablaLocal() const { return m_tablaLocal; }
    int32_t lngTextosInmediatos() const { return m_colInmediatos.Count(); }

    static constexpr int32_t lngMAX_INMEDIATOS = 500;
    // "PAN_000007_C": the cache key of a group, a number and a language.
    static QString strClaveInmediata(const QString& strObjeto, int32_t lngCodigo, const QString& strIdioma);

private:
    bool booConectarServidor(const QString& strBaseDatos);
    void CerrarBD();
    bool booCargarTabla(const QString& strNombre, clsTablaMensajes& tabla);
    QString strBuscarInmediato(const QString& strObjeto, int32_t lngCodigo, const QString& strIdioma) const;
    void GuardarInmediato(const QString& strObjeto, int32_t lngCodigo, const QString& strIdioma,
                          const QString& strTexto);

    QString m_strCampoCas = QStringLiteral("TXT_CAS");
    QString m_strCampoEus = QStringLiteral("TXT_EUS");
    QString m_strCampoObjeto = QStringLiteral("OBJETO");
    QString m_strCampoCodigo = QStringLiteral("CODIGO");
    QString m_strTabla = QStringLiteral("MENSAJES");
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtb; // open from booInicializar on
    clsTablaMensajes m_tablaGlobal;
    clsTablaMensajes m_tablaLocal;
    Plataforma::Coleccion m_colInmediatos;
};

} // namespace ZJ05_GESMES
