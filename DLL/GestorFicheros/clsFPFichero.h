#pragma once
// A format INI file with its record formats (clsFPFormato): loaded and saved whole, one
// field saved or replaced in place, records identified, read, validated and built, and
// formats carried over from a format definition file loaded into a format processor.
//
// Layout of the file: section "General" (DES_CAS, DES_EUS, NUM_FORMATOS), one section
// "FormatoNN" per format (NOMBRE, DES_CAS, DES_EUS, NUM_CAMPOS) and one "FormatoNN_CampoMM"
// per field, numbered by position from 1 in at least two digits.
#include "Coleccion.h"
#include "clsFPCampo.h"
#include "clsFPFormato.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace ZJ05_VOZIDO {

class clsProcesadorFicheros;

class clsFPFichero {
public:
    clsFPFichero() = default;

    QString strDescripcionCAS() const { return m_strDescripcionCAS.value_or(QString()); }
    void strDescripcionCAS(const QString& p_strValor) { m_strDescripcionCAS = p_strValor; }
    QString strDescripcionEUS() const { return m_strDescripcionEUS.value_or(QString()); }
    void strDescripcionEUS(const QString& p_strValor) { m_strDescripcionEUS = p_strValor; }
    // The formats (clsFPFormato) in file order, keyed by name. A caller that changes them, or
    // a format's fields, calls GenerarDatosCalculados before using numbers or key fields.
    Plataforma::Coleccion& colFormatos() { return m_colFormatos; }
    const Plataforma::Coleccion& colFormatos() const { return m_colFormatos; }
    void colFormatos(const Plataforma::Coleccion& p_colValor) { m_colFormatos = p_colValor; }
    // The file that the last successful load read; empty before any and after a failed one
    // (so that no field of a half-read file is ever written into another file).
    const QString& strFichero() const { return m_strFichero; }

    // Reads the whole file. False when any format or field could not be read; the formats
    // read so far stay in colFormatos.
    bool booCargar(const QString& p_strFichero);
    // Writes one field of a format into its section of the loaded file.
    bool booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo);
    // Puts p_objCampo in the place of the format's field of the same name (the object itself,
    // not a copy) and, when a file is loaded, saves it there.
    bool booModificarCampo(const QString& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo);
    // Writes every format into p_strFichero in one piece. Sections of an earlier, larger
    // content stay in the file; the counts keep them from being read.
    bool booGuardar(const QString& p_strFichero);

    // ---- Records ----
    // Identifies the record (when p_strFormato is empty), reads its values keyed by counter
    // ("K_" + counter) and, with p_booValidar, validates them.
    bool booFTO_MAC(const QString& p_strRegistro, Plataforma::Coleccion& p_colValores, QString& p_strFormato,
                    bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                    Plataforma::Coleccion* p_colErrores = nullptr);
    // The same with values keyed by field name unless p_booPorContador. The faults go to
    // p_colErrores when given.
    bool booRecuperarValoresRegistro(const QString& p_strRegistro, Plataforma::Coleccion& p_colValores,
                                     QString& p_strFormato, bool p_booValidar,
                                     bool p_booRecuperarValoresNoImportables = false,
                                     Plataforma::Coleccion* p_colErrores = nullptr,
                                     bool p_booPorContador = false);
    // Appends the processor's formats without repeated groups (all, last first, or those that
    // p_colFormatos names by position or by name, in its order) as formats of this file.
    bool booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                            const Plataforma::Coleccion* p_colFormatos = nullptr);
    // The record of the format built from values keyed by field name; empty when it cannot be
    // built.
    QString strGenerarRegistro(const QString& p_strFormato, const Plataforma::Coleccion& p_colValores);
    // Numbers the formats by position and lets each compute its data.
    void GenerarDatosCalculados();
    // Appends the data rows of one format.
    void ObtenerDatosFormato(const QString& p_strFormato, Plataforma::Coleccion& p_colDatos);

private:
    clsFPFormato* pFormato(const QString& p_strFormato) const;

    std::optional<QString> m_strDescripcionCAS;
    std::optional<QString> m_strDescripcionEUS;
    Plataforma::Coleccion m_colFormatos;
    QString m_strFichero;
};

} // namespace ZJ05_VOZIDO
