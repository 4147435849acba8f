#pragma once
// The format processor: the one door through which the system works with fixed-width record
// files. A caller creates a processor, loads one format definition file into it and then, by
// format name or by letting it identify the record, takes records apart into value
// collections, reads and writes single fields, and builds records from value collections.
//
// Definition files and records are ANSI (CP1252) text; positions count characters.
#include "ClsFormato.h"
#include "clsImpresoraListados.h"
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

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
    // padded with empty texts up to p_intCampos. Needs no format: the one splitter of every
    // "|"-separated definition file.
    static bool booDescomponerRegistro(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                                       const QString& p_strSeparador, int16_t p_intCampos);
    // A line of a definition file is printable text: no control character but the tab, CR and LF
    // that the splitter drops (a NUL in one is a damaged file).
    static bool booLineaImprimible(const QString& p_strLinea);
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

    // ---- Record validation and correction (clsProcesadorFicheros_Validacion.cpp) ----
    // p_Errores (texts) is appended to, never emptied.
    bool booFTO_Validar(const QString& p_strRegistro, Plataforma::Coleccion& p_Errores) const;
    bool booVerificarRegistro(const QString& p_strRegistro, Plataforma::Coleccion& p_Errores) const;
    // p_strFormato receives the identified format's name, empty when none accepts the record.
    bool booFTO_Validar_Extendida(const QString& p_strRegistro, Plataforma::Coleccion& p_Errores,
                                  QString& p_strFormato) const;
    // By name when p_strFormato is not empty, else identified and its name handed back.
    bool booVerificarRegistro_Extendida(const QString& p_strRegistro, Plataforma::Coleccion& p_Errores,
                                        QString& p_strFormato) const;
    bool booFTO_VerificarRegistro(const QString& p_strRegistro, Plataforma::Coleccion& p_Errores,
                                  const QString& p_strFormato) const;
    // Checks a field line keyed by column name, with the format's name under "FOR_NOM".
    bool booValidarCampo(const Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_Errores,
                         const QString& p_strCampo) const;
    // The record with its faulty fields set to their defaults (the record itself when nothing
    // was corrected, empty after a failure); the changes are appended to p_colModificaciones.
    QString strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                      Plataforma::Coleccion& p_colModificaciones) const;

    // ---- Text files, printing and listings (clsProcesadorFicheros_Listados.cpp) ----
    // Writes the lines, each ended by CR LF (the last one without when p_booSinSaltoL), in
    // place of the file; nothing is replaced when it fails.
    bool booCOL_FTX(const QString& p_strFichero, const Plataforma::Coleccion& p_Datos,
                    bool p_booSinSaltoL = false) const;
    bool booGenerarFichero(const QString& p_strFichero, const Plataforma::Coleccion& p_Datos) const;
    // Prints the lines on the current printer; the document stays open for more lines until a
    // call with p_booFinalizarImpreso ends it.
    bool booCOL_IMP(const Plataforma::Coleccion& p_Datos, bool p_booFinalizarImpreso);
    bool booGenerarImpreso(const Plataforma::Coleccion& p_Datos, bool p_booFinalizarImpreso);
    // The report of a format, or of each format as a document of its own when the name is empty.
    bool booFormato_A_Impresora(const QString& p_strFormato);
    bool booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero) const;
    // Lists the records of a data file, each after a heading naming its first field.
    void TratarFicheroDatos(const QString& p_strFichero, Plataforma::Coleccion& p_Contenedor) const;
    // The printer of the documents started from now on (a queue or "PDF"); empty goes back to
    // the default one.
    void EstablecerImpresora(const QString& p_strImpresora);

    // ---- Format editing, display and saving (clsProcesadorFicheros_Edicion.cpp) ----
    void ColeccionFormato(Plataforma::Coleccion& p_Datos) const;
    bool booFormat_Con_Sin_Tabla(Plataforma::Coleccion& p_Datos) const;
    bool booGridCampos_Formato(const QString& p_strFormato, Plataforma::Coleccion& p_Lista) const;
    void ResumenFormatos(Plataforma::Coleccion& p_Lista) const;
    bool booLstbox_Maestro_For(const QString& p_strFor, Plataforma::Coleccion& p_Maestro,
                               Plataforma::Coleccion& p_colList) const;
    // Always Empty; the descriptions arrive in p_Datos.
    Plataforma::Variante ObtenerDatosFormato(const QString& p_strFormato,
                                             Plataforma::Coleccion& p_Datos) const;
    void ListaTiposDeCampo(Plataforma::Coleccion& p_Col) const;
    void InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo);
    bool booABM_Campo(const QString& p_strFormato, const QString& p_strCampo,
                      const Plataforma::Coleccion& p_Datos, bool p_booBorrar);
    bool booBorrarFormato(const QString& p_strFormato);
    bool booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo);
    bool booFormatos_Guardar(const QString& p_strFichero) const;
    bool booFicheroFor_Guardar(const QString& p_strFichero) const;
    bool booFicheroFor_GuardarCambios() const;

private:
    bool booObtenerInforme(const QString& p_strFormato, Plataforma::Coleccion& p_Datos) const;

    // The checks of a line of a definition file being loaded; false after a box naming the field
    // or group, its format and its line (p_strDonde).
    bool booCampoValido(const Plataforma::Coleccion& p_Columnas, const QString& p_strDonde,
                        QHash<int32_t, QString>& p_hashContadores) const;
    bool booGrupoValido(const Plataforma::Coleccion& p_Columnas, const QString& p_strDonde) const;
    static bool booPartir(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos,
                          const QString& p_strSeparador, int16_t p_intCampos);
    QString strConstruir(const QString& p_strTipo, const Plataforma::Coleccion& p_Datos,
                         const QString& p_strMa, const QString& p_strTitulo) const;
    // The format by name or, with an empty name, identified; nullptr (after a box under the
    // title for a missing name) when there is none.
    ClsFormato* pFormatoPorNombreOIdentificado(const QString& p_strRegistro, const QString& p_strFormato,
                                               const QString& p_strTitulo) const;

    // The formats in order, taken out of their values once while the collection keeps its stamp:
    // every line of a file is identified against them.
    const std::vector<ClsFormato*>& Formatos() const;

    QString m_strSeparador = QStringLiteral("|");
    Plataforma::Coleccion m_colFormatos;
    // Why the last text file could not be written (booCOL_FTX), in the user's language.
    mutable std::vector<ClsFormato*> m_formatos;
    mutable Plataforma::Coleccion::Sello m_selloFormatos;
    mutable bool m_booFormatos = false;
    QString m_strFicheroCargado;
    clsImpresoraListados m_Impresora; // the current printer and its open document
};

} // namespace ZJ05_VOZIDO
