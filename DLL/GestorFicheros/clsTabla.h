#pragma once
// A repeated group of a record format: a block of fields repeated a fixed number of rows.
// Declared by a "TAB" line followed by the lines of its fields; each row holds the fields in
// their order, and the rows follow one another without gaps.
#include "ClsCampo.h"
#include "ClsElementoFormato.h"
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class clsInformeErrores;

class clsTabla : public ClsElementoFormato {
public:
    // While a definition file is read: the fields the group still expects.
    int32_t intCamposEsperados = 0;

    QString strTipoObjeto() const override { return QStringLiteral("TABLA"); }
    bool booEsCampo() const override { return false; }

    void strNombre(const QString& p_strValor);
    const QString& strNombre() const { return m_strNombre; }
    int32_t lngCampos() const { return m_colCampos.Count(); }
    int16_t intCampos() const { return static_cast<int16_t>(m_colCampos.Count()); }
    int32_t lngFilas() const { return m_lngFilas; }
    // Sum of the real lengths of the fields.
    int32_t lngLongitudFila() const;
    // Characters the group occupies: row length x rows.
    int32_t lngLongRealTabla() const;
    // The group's fields in order, keyed by name.
    const Plataforma::Coleccion& colCampos() const { return m_colCampos; }
    // The group's field of that name (letter case ignored, nothing trimmed); nullptr when absent.
    ClsCampo* pCampo(const QString& p_strCampo) const;
    // The n-th field (1-based); nullptr when absent.
    ClsCampo* pCampo(int32_t lngPosicion) const;

    // Declared length of a field; 0 (with a box) when the group has no such field.
    int32_t lngLongitudCampo(const QString& p_strCampo) const;
    // The field's characters in the last row.
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const;

    // Reads the "TAB" line (columns 3 name, 4 rows, 5 fields).
    void AsignarPropiedades(const Plataforma::Coleccion& p_Datos);
    // Adds a field read from its line; false when the group refuses it (it has all its fields,
    // or the name is taken).
    bool AgregarCampo(const Plataforma::Coleccion& p_Datos, bool p_booConClave);
    // Position pass: row 1 starts at the running position, which ends after the last row.
    bool booAgregar_LngIni_Campos(int32_t& p_lngInicial);

    // Per-row operations of a record.
    bool booObtenerValorCampo(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    bool booCargar_Maestro(const QString& p_strRegistro, Plataforma::Coleccion& p_Maestro,
                           const QString& p_strMaestro) const;
    bool booLstbox_Maestro(Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_colLst,
                           QString& p_strObjeto) const;
    bool booVerificarRegistro(const QString& p_strRegistro, int32_t p_intFila,
                              Plataforma::Coleccion& p_Errores, clsInformeErrores* p_objInforme) const;
    void ObtenerInforme(Plataforma::Coleccion& p_Datos, int16_t& p_intNumCampo) const;
    void ObtenerDatosTabla(Plataforma::Coleccion& p_Datos, int16_t& p_intNumCampo,
                           const QString& p_strRegistro) const;

    // The group's characters of a record to build, from the entry keyed by the group's name
    // (rows of values keyed by field name). p_booValido false when a value was refused.
    QString strValorFichero(const Plataforma::Coleccion& p_Datos, const QString& p_strMa,
                            bool& p_booValido) const;

    // The "TAB" line and the lines of the fields.
    bool booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador,
                           Plataforma::Coleccion& p_Datos) const;
    QString strLineaTabla(const QString& p_strTipo, const QString& p_strSeparador) const;

private:
    QString m_strNombre;
    int32_t m_lngFilas = 0;
    Plataforma::Coleccion m_colCampos;
};

} // namespace ZJ05_VOZIDO
