#pragma once
// One field of a record format: a named stretch of a fixed-width record with a type, a
// declared length, an optional blind value, flags, a binding to an object property and a
// counter. Filled from a field line of a format definition file and positioned by the
// format's position pass; it renders values to its exact width, reads and writes its
// characters in a record and exchanges its value with the value collections.
//
// Positions and lengths count characters of the record text (one character per byte of the
// ANSI file).
#include "ClsElementoFormato.h"
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class clsInformeErrores;

// The formatting classes of the field types.
enum class ClaseFormato { TXT, NUM, NUM_SIGNO, DEC3_SIGNO, DEC3, CENT, CENT_SIGNO, CENT3, CENT3_SIGNO };

class ClsCampo : public ClsElementoFormato {
public:
    ClsCampo() = default;

    // ---- Definition ----
    // Reads a field line: by position (item 2 is the counter column) or by column key.
    void AsignarPropiedades(const Plataforma::Coleccion& p_Datos, bool p_booPorClave);
    // Changes whenever a field of any format takes new properties or a new position: what a format
    // keeps of its fields is checked against it.
    static uint64_t lngRevision();
    // Position pass: takes the running position as its start and advances it.
    bool booAgregar_LngIni_Campos(bool p_booTrue, int32_t& p_lngInicial, int32_t p_lngLongitudFila);
    // Start of the field in a row (rows from 1; outside a group the row does not matter).
    int32_t lngPosicionInicial(int32_t p_lngFila) const;
    // First position after the field in a row.
    int32_t lngPosicionFinal(int32_t p_lngFila) const;
    // The fourteen type names.
    static void ObtenerListaTipos(Plataforma::Coleccion& p_Datos);
    // Checks a field definition given by column keys (CPO_CON ...); p_Errores receives one
    // entry ("CAMPO", "MENSAJE") per rule broken.
    bool booValidarCampo(const Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_Errores) const;

    QString strTipoObjeto() const override { return QStringLiteral("CAMPO"); }
    bool booEsCampo() const override { return true; }
    const QString& strNombreCampo() const { return m_strNombreCampo; }
    const QString& strTipoCampo() const { return m_strTipoCampo; }
    const QString& strTipoVisor() const { return m_strTipoVisor; }
    int16_t intLongCampo() const { return m_intLongCampo; }
    int32_t lngLongRealCampo() const;
    const QString& strCampoCiego() const { return m_strCampoCiego; }
    const QString& strCampoDescripcion() const { return m_strCampoDescripcion; }
    const QString& strObjeto() const { return m_strObjeto; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    int32_t lngContador() const { return m_lngContador; }
    bool booObligatorio() const { return m_booObligatorio; }
    bool booDefineTipo() const { return m_booDefineTipo; }
    bool booEnTabla() const { return m_booEnTabla; }
    int32_t lngLongitudFila() const { return m_lngLongitudFila; }

    // ---- Types ----
    ClaseFormato Clase() const { return m_clase; }
    // The formatting class name of the field's type ("FTO_TXT" ...).
    QString strClaseFormato() const;
    // The class of a type text; an unknown type is "FTO_TXT", with a message when booAvisar.
    static ClaseFormato ClaseDeTipo(const QString& strTipo, bool booAvisar);
    static QString strNombreClase(ClaseFormato clase);
    const QString& strPrefijo() const;
    const QString& strSufijo() const;

    // ---- Value rendering ----
    // The field's full text (prefix + value proper + suffix) for a value given as text, always
    // of the field's width. An invalid value (not a number, too many digits or decimals) gives
    // the type's zero value, shows the message naming the field and sets p_booValido false.
    QString strFormatearValorFichero(const QString& p_strValor, bool& p_booValido) const;
    bool booFormatearValorTexto(const QString& p_strValor, QString& p_strSalida) const;
    bool booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strSalida) const;
    bool strFormatearValorDecimal(const QString& p_strValor, int32_t p_intDecimales, QString& p_strSalida,
                                  bool p_booConSigno, bool p_booPuntoImplicito) const;
    static bool booDescomponerNumero(const QString& p_strTexto, QChar p_chSeparador, QString& p_strSigno,
                                     QString& p_strEnteros, QString& p_strDecimales);
    static QString strQuitarCerosIzquierda(const QString& p_strTexto);
    static QString strQuitarCerosDerecha(const QString& p_strTexto);
    // The blind value, or the type's default when it is empty or "FILLER".
    QString strValorDefecto() const;

    // ---- Content rules ----
    static bool booSoloDigitos(QStringView s);
    // A name of a definition file (format, group, field, object, property) is printable text:
    // a control character in one (a NUL, say) is a damaged file.
    static bool booTextoImprimible(const QString& s);
    // The text as a box can show it: each character that is not printable as "?".
    static QString strTextoVisible(const QString& s);
    // What a message says of a name that is not: "contiene caracteres ...".
    static QString strNoImprimible();
    static bool booEsNumerico(QStringView s) { return booSoloDigitos(s); }
    static bool booEsNumericoConSigno(QStringView s);
    static bool booEsDecimalConSigno(QStringView s, int32_t n);
    static bool booEsDecimalSinSigno(QStringView s, int32_t n);
    // False only when the field is obligatory and the value is the empty text.
    bool booComprobarObligatorio(QStringView p_strValor) const;

    // ---- The field in a record ----
    // The field's characters (prefix and suffix included, untrimmed); fewer or none where
    // the record ends.
    QString strExtraerValor(const QString& p_strRegistro, int32_t p_intFila) const;
    // Replaces the field's characters by the rendering of the value. False, record unchanged,
    // when the position cannot be established or the value is not valid for the field.
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int32_t p_intFila) const;
    // Checks the field's characters; each fault adds a text to p_Errores and, when a report
    // is given, a note to it.
    bool booVerificarRegistro(const QString& p_strRegistro, int32_t p_lngFila,
                              Plataforma::Coleccion& p_Errores, clsInformeErrores* p_objInforme) const;

    // ---- Value sources (building a record); p_booValido false, and the empty text, when the
    // value was refused or a value the field needs is missing (boxes name the field) ----
    QString strValorFichero_PorContador(const Plataforma::Coleccion& p_Datos, bool& p_booValido) const;
    // strValorFichero_PorContador appended to p_strRegistro (a record not to be used when
    // p_booValido comes back false).
    void AnadirValorFichero_PorContador(const Plataforma::Coleccion& p_Datos, QString& p_strRegistro,
                                        bool& p_booValido) const;
    QString strValorFichero_PorObjetoyPropiedad(const Plataforma::Coleccion& p_Datos,
                                                bool& p_booValido) const;
    QString strValorFichero_Col(const Plataforma::Coleccion& p_Dato, int32_t p_intNum,
                                bool& p_booValido) const;
    QString strValorFichero_ValDefect(bool& p_booValido) const;
    QString strValorFichero_PorNombre(const Plataforma::Coleccion& p_Datos, bool& p_booValido) const;

    // ---- Loaders (taking a record apart) ----
    bool booCargar_Maestro(const QString& p_strRegistro, int32_t p_intFila, Plataforma::Coleccion& p_Maestro,
                           const QString& p_strMa) const;
    // The mode of p_strMa ("MAO", "MAP", "MAC"; any other loads nothing), told apart once for a
    // whole record.
    enum class ModoMaestro { MAO, MAP, MAC, Ninguno };
    static ModoMaestro Modo(const QString& p_strMa);
    bool booCargar_Maestro(const QString& p_strRegistro, int32_t p_intFila, Plataforma::Coleccion& p_Maestro,
                           ModoMaestro p_modo) const;
    // booCargar_Maestro in mode "MAO" for a field outside a group, as a format walks its fields: the
    // collection of the last object filled is kept in p_objeto for the next field of the same
    // object, and one that is made gets room for p_objeto.lngCampos properties.
    struct ObjetoMAO {
        const QString* pstrObjeto = nullptr;
        std::shared_ptr<Plataforma::Coleccion> col;
        int32_t lngCampos = 0;
    };
    bool booCargar_MAO(const QString& p_strRegistro, Plataforma::Coleccion& p_Maestro, ObjetoMAO& p_objeto) const;
    bool booLlenarColeccion(const QString& p_strRegistro, int32_t p_intFila,
                            Plataforma::Coleccion& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, int32_t p_intFila,
                                 Plataforma::Coleccion& p_Datos) const;

    // ---- Listings and reports ----
    void PropiedadesGrid(Plataforma::Coleccion& p_Lista) const;
    QString strResumenPropiedades() const;
    void ObtenerDatosCampo(int16_t p_intNumCampo, int32_t p_intFila, Plataforma::Coleccion& p_Datos) const;
    void ObtenerInforme(int32_t p_intFila, Plataforma::Coleccion& p_Datos, int16_t p_intNumCampo) const;
    QString strLineaInforme(int16_t p_intNumCampo, int32_t p_intFila) const;
    bool booLstbox_Maestro(Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_colLst,
                           QString& p_strObjeto) const;

    // ---- Definition line and viewer attributes ----
    bool booFicheroFormato(const QString& p_strTipo, const QString& p_strSeparador,
                           Plataforma::Coleccion& p_Datos) const;
    QString strCadenaFormato(const QString& p_strTipo, const QString& p_strSeparador) const;
    void ObtenerColPropiedades(Plataforma::Coleccion& p_Datos) const;
    void ObtenerAtributosTipoVisor(Plataforma::Coleccion& p_colAtributos) const;
    bool booImportable() const;

private:
    // The checks of booVerificarRegistro on the field's characters in place, for a field outside a
    // group: true when it passes all of them (nothing is then to be said).
    bool booPasaVerificacion(const QString& p_strRegistro) const;
    static bool booTieneAtributo(const Plataforma::Coleccion& col, const QString& strAtributo);
    void MostrarObligatorio(const QString& strTitulo) const;
    static QString strFallo(bool& p_booValido);
    // The item of the counter's key in a MAC collection; nullptr when it has none.
    const Plataforma::Variante* pValorContador(const Plataforma::Coleccion& p_Datos) const;

    QString m_strNombreCampo;
    QString m_strTipoCampo = QStringLiteral(" ");
    int16_t m_intLongCampo = 0;
    QString m_strCampoCiego;
    bool m_booDefineTipo = false;
    QString m_strCampoDescripcion;
    bool m_booObligatorio = false;
    QString m_strObjeto;
    QString m_strPropiedad;
    int32_t m_lngContador = 0;
    QString m_strClaveContador = QStringLiteral("K_0"); // key of the counter in a MAC collection
    QString m_strTipoVisor;
    bool m_booEnTabla = false;
    int32_t m_lngLongitudFila = 0;
    int32_t m_lngPosicionInicial = 0;
    ClaseFormato m_clase = ClaseFormato::TXT;
    int m_intTipo = -1; // index into the type table; -1 unknown
    // The last value rendered without a fault and its text: a file's lines give most fields the
    // same value line after line (the withholder's, the run's). Forgotten when the field changes.
    mutable QString m_strUltimoValor;
    mutable QString m_strUltimoTexto;
    mutable bool m_booUltimo = false;
    mutable int32_t m_lngUltimaPosicion = 0; // of the counter's key in the last values read
    mutable QString m_strClaveHallada;       // the key as that collection held it
};

} // namespace ZJ05_VOZIDO
