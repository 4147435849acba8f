#pragma once
// One record format kept in an INI file: a name, descriptions and its fields (clsFPCampo)
// in record order. It stores itself in section "FormatoNN" of the format INI file and its
// fields in "FormatoNN_CampoMM", identifies its records by its key fields, reads and
// validates their values and describes its fields in data rows.
#include "Coleccion.h"
#include "Variante.h"
#include "clsFPCampo.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace ZJ05_VOZIDO {

class clsFPFormato : public Plataforma::ObjetoVariante {
public:
    clsFPFormato() = default;

    // The name and descriptions read as the empty text until given; a format saved before
    // that has no key for them (reading it back gives "" and "@").
    QString strNombre() const { return m_strNombre.value_or(QString()); }
    void strNombre(const QString& p_strValor) { m_strNombre = p_strValor; }
    QString strDescripcionCAS() const { return m_strDescripcionCAS.value_or(QString()); }
    void strDescripcionCAS(const QString& p_strValor) { m_strDescripcionCAS = p_strValor; }
    QString strDescripcionEUS() const { return m_strDescripcionEUS.value_or(QString()); }
    void strDescripcionEUS(const QString& p_strValor) { m_strDescripcionEUS = p_strValor; }
    // Position of the format in its file, from 1.
    int32_t lngNumero() const { return m_lngNumero; }
    void lngNumero(int32_t p_lngValor) { m_lngNumero = p_lngValor; }
    // The fields (clsFPCampo) in record order, keyed by name. A caller that changes them
    // calls GenerarDatosCalculados before using numbers, the length or the key fields.
    Plataforma::Coleccion& colCampos() { return m_colCampos; }
    const Plataforma::Coleccion& colCampos() const { return m_colCampos; }
    void colCampos(const Plataforma::Coleccion& p_colValor) { m_colCampos = p_colValor; }

    // "Formato" and lngNumero in at least two digits: Formato01, Formato100.
    QString strClaveFormatoINI() const;
    // Record length: the largest end position of any field.
    int32_t lnglongitud() const { return m_lnglongitud; }

    bool booGuardar(const QString& p_strFichero, int32_t p_lngNumero);
    // Writes only the field's own section (the stored field count is not brought up to date).
    bool booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const;
    bool booCargar(const QString& p_strFichero, int32_t p_lngNumero);

    // ---- Records ----
    // Empties p_colValores and fills it with the record's field values: by name (every field)
    // or by counter ("K_" + counter, only fields with one). Fields not importable give the
    // empty text unless p_booRecuperarNoImportables.
    void ObtenerValores(const QString& p_strRegistro, Plataforma::Coleccion& p_colValores,
                        bool p_booRecuperarNoImportables = false, bool p_booRecuperarConNombre = false) const;
    // True when every key field holds the value that identifies the format; a format without
    // key fields never matches.
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    // Numbers the fields, computes the record length and gathers the key fields.
    void GenerarDatosCalculados();
    // Validates values keyed by field name; the faults are added to p_colErrores as texts.
    bool booValidar(const Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                    bool p_booValidarCamposNoImportables = false,
                    bool p_booValidarCamposObligatorios = true) const;
    // Appends one data row (a collection of 13 items) per field.
    void ObtenerDatosFormato(Plataforma::Coleccion& p_colDatos) const;

private:
    friend class clsFPFichero;

    bool booGuardar(clsEscrituraFormatoINI& p_ini, int32_t p_lngNumero);
    bool booCargar(const clsLecturaFormatoINI& p_ini, int32_t p_lngNumero);
    // A loaded field lies in a record the system can hold (type TXT or NUM, from position 1, 1 to
    // 32767 characters, ending within 32767); false after a box naming the field and the format.
    bool booCampoValido(const clsFPCampo& p_Campo, const QString& p_strFichero) const;

    std::optional<QString> m_strNombre;
    std::optional<QString> m_strDescripcionCAS;
    std::optional<QString> m_strDescripcionEUS;
    int32_t m_lngNumero = 0;
    Plataforma::Coleccion m_colCampos;
    int32_t m_lnglongitud = 0;
    Plataforma::Coleccion m_colCamposClave;
};

} // namespace ZJ05_VOZIDO
