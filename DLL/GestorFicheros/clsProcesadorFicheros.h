#pragma once
// The format processor: the one door through which the system works with fixed-width record
// files. A caller creates a processor, loads one format definition file into it and then, by
// format name or by letting it identify the record, takes records apart into value
// collections, reads and writes single fields, and builds records from value collections.
//
// Definition files and records are ANSI (CP1252) text; positions count characters.
#include "ClsFormato.h"
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class clsProcesadorFicheros {
public:
    clsProcesadorFicheros() = default;

    // ---- Separator and formats ----
    const QString& strSeparador() const { return m_strSeparador; }
    void strSeparador(const QString& p_strValor) { m_strSeparador = p_strValor; }
    // Name of the format at a position (from 1); Empty when there is none.
    Plataforma::Variante strNombreFormato(int16_t p_intFormato) const;
    // The formats (ClsFormato) keyed by name, in the order of the definition file.
    Plataforma::Coleccion& colFormatos() { return m_colFormatos; }
    const Plataforma::Coleccion& colFormatos() const { return m_colFormatos; }
    // The format of that name (letter case ignored, nothing trimmed); nullptr when absent.
    ClsFormato* pFormato(const QString& p_strFormato) const;
    // The first format that accepts the record; nullptr when none does.
    ClsFormato* pFormatoDeRegistro(const QString& p_strRegistro) const;

    // ---- Loading ----
    // Loads a format definition file (lines ended by CR LF, CR or LF). True when every format,
    // field and group was read and positioned.
    bool booFormatos_Cargar(const QString& p_strFichero);
    bool booTratarFicheroFor(const QString& p_strFichero);
    bool booAgregarFormato(const QString& p_strFormato);
    const QString& strFicheroCargado() const { return m_strFicheroCargado; }

    // ---- Lookups ----
    int32_t lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                             const QString& p_strCampo) const;
    int32_t lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo) const;
    int32_t lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla) const;

    // ---- Line splitter ----
    // Splits a line at a one-character separator; pieces trimmed; tab, CR and LF dropped;
    // padded with empty texts up to p_intCampos.
    bool booDescomponerRegistro(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                                const QString& p_strSeparador, int16_t p_intCampos) const;
    bool booFSP_COL(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                    const QString& p_strSeparador, int16_t p_intCampos) const;

    // ---- Decomposition and field extraction ----
    bool booFTO_COL(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    bool booDescomponerRegistroDatos(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                                 const QString& p_strFormato = QString()) const;
    bool booFTO_MAO(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                    QString& p_strFormato) const;
    bool booFTO_MAC(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                    QString& p_strFormato) const;
    bool booFTO_MAP(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    QString strFormato(const QString& p_strReg) const;
    QString strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                const QString& p_strTabla, int16_t p_intNumFila,
                                const QString& p_strFormato = QString()) const;
    int32_t lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                const QString& p_strTabla, int16_t p_intNumFila) const;
    bool booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                             const QString& p_strTabla, int16_t p_intNumFila) const;
    // p_booImporte not 0: the field holds whole cents.
    Plataforma::Moneda curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                           const QString& p_strTabla, int16_t p_intNumFila,
                                           Plataforma::Moneda p_booImporte) const;
    Plataforma::Moneda curFTO_ExtraerCampoDecimal(const QString& p_strRegistro, const QString& p_strNombre,
                                                  const QString& p_strTabla, int16_t p_intNumFila) const;
    bool booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                             const QString& p_strNombreCampo, const QString& p_strTabla, int16_t p_intNumFila,
                             const QString& p_strFormato = QString()) const;

    // ---- Record generation ----
    // Each gives the record, or the empty text after a message when it cannot be built whole.
    QString strMAVAC_FTO(const QString& p_strTipo) const;
    QString strMAO_FTO(const QString& p_strTipo, const Plataforma::Coleccion& p_Datos) const;
    QString strMAC_FTO(const QString& p_strTipo, const Plataforma::Coleccion& p_Datos) const;
    QString strCOL_FTO(const QString& p_strTipo, const Plataforma::Coleccion& p_Datos) const;
    QString strGenerarRegistro(const QString& p_strRegistro, const Plataforma::Coleccion& p_Datos) const;
    QString strGenerarRegistroValDefecto(const QString& p_strTipo) const;

    // ---- Value texts ----
    QString strCUR_FIC(Plataforma::Moneda p_curValor, int16_t p_intDecimal,
                       const QString& p_strSeparadorDecimales, bool p_booConsigno) const;
    QString strLNG_FIC(int32_t p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;
    QString strBOO_FIC_X(bool p_booValor) const;

private:
    bool booPartir(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                   const QString& p_strSeparador, int16_t p_intCampos) const;
    QString strConstruir(const QString& p_strTipo, const Plataforma::Coleccion& p_Datos,
                         const QString& p_strMa, const QString& p_strTitulo) const;
    // The format by name or, with an empty name, identified; nullptr (after a box under the
    // title for a missing name) when there is none.
    ClsFormato* pFormatoPorNombreOIdentificado(const QString& p_strRegistro, const QString& p_strFormato,
                                               const QString& p_strTitulo) const;

    QString m_strSeparador = QStringLiteral("|");
    Plataforma::Coleccion m_colFormatos;
    QString m_strFicheroCargado;
};

} // namespace ZJ05_VOZIDO
