#pragma once
// One field of a format kept in an INI file: a name, the type "TXT" or "NUM", a start
// position and a length in the record, flags and a default value. It stores itself in its
// section of the format INI file, extracts and validates its value in a record and gives
// its fixed-width output text.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace ZJ05_VOZIDO {

class clsEscrituraFormatoINI;
class clsLecturaFormatoINI;

class clsFPCampo : public Plataforma::ObjetoVariante {
public:
    clsFPCampo() = default;

    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_strValor) { m_strNombre = p_strValor; }
    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void strDescripcionCAS(const QString& p_strValor) { m_strDescripcionCAS = p_strValor; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void strDescripcionEUS(const QString& p_strValor) { m_strDescripcionEUS = p_strValor; }
    // "TXT" or "NUM"; any other text is held but is neither.
    const QString& strTipo() const { return m_strTipo; }
    void strTipo(const QString& p_strValor) { m_strTipo = p_strValor; }
    int32_t lngPosicionInicial() const { return m_lngPosicionInicial; }
    void lngPosicionInicial(int32_t p_lngValor) { m_lngPosicionInicial = p_lngValor; }
    int32_t lnglongitud() const { return m_lnglongitud; }
    void lnglongitud(int32_t p_lngValor) { m_lnglongitud = p_lngValor; }
    int32_t lngLongitudMaxima() const { return m_lngLongitudMaxima; }
    void lngLongitudMaxima(int32_t p_lngValor) { m_lngLongitudMaxima = p_lngValor; }
    // For a key field, the value that identifies the format.
    const QString& strValorDefecto() const { return m_strValorDefecto; }
    void strValorDefecto(const QString& p_strValor) { m_strValorDefecto = p_strValor; }
    // Empty text until a value is given; a field saved before that has no "TAG" key.
    QString strTag() const { return m_strTag.value_or(QString()); }
    void strTag(const QString& p_strValor) { m_strTag = p_strValor; }
    bool booImportable() const { return m_booImportable; }
    void booImportable(bool p_booValor) { m_booImportable = p_booValor; }
    bool booModificable() const { return m_booModificable; }
    void booModificable(bool p_booValor) { m_booModificable = p_booValor; }
    bool booObligatorio() const { return m_booObligatorio; }
    void booObligatorio(bool p_booValor) { m_booObligatorio = p_booValor; }
    bool booClave() const { return m_booClave; }
    void booClave(bool p_booValor) { m_booClave = p_booValor; }
    // The field's key "K_" + counter in counter-keyed values collections; 0: none.
    int32_t lngContador() const { return m_lngContador; }
    void lngContador(int32_t p_lngValor) { m_lngContador = p_lngValor; }
    // Position in its format, from 1 (set by the format's GenerarDatosCalculados).
    int32_t lngNumero() const { return m_lngNumero; }
    void lngNumero(int32_t p_lngValor) { m_lngNumero = p_lngValor; }

    // Writes the fourteen keys into section p_strClaveFormato + "_Campo" + p_lngNumero.
    bool booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato, int32_t p_lngNumero) const;
    // Reads them; the default value is then held in its comparable form.
    bool booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, int32_t p_lngNumero);

    // ---- Records ----
    // The field's characters in the record, untrimmed; fewer where the record ends, none
    // when the field has no place.
    QString strExtraerValor(const QString& p_strRegistro) const;
    // The form in which values are compared: "NUM" the number the text begins with, "TXT"
    // trimmed and in capitals, any other type the empty text.
    QString strValorClave(const QString& p_strValor) const;
    // True when the value is neither empty in an obligatory field nor non-numeric in a "NUM" one.
    bool booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The field's fixed-width text for its value in a collection keyed by field name.
    QString strObtenerValorSalida(const Plataforma::Coleccion& p_colValores) const;
    // Appends the eleven items of the field's data row (start to hidden mark).
    void ObtenerDatosCampo(Plataforma::Coleccion& p_colValores) const;

    // lngPosicionInicial + lnglongitud - 1; 0 when it does not fit.
    int32_t lngPosicionFinal() const;

private:
    friend class clsFPFormato;

    // The section of field p_lngNumero of a format section.
    static QString strClaveCampoINI(const QString& p_strClaveFormatoINI, int32_t p_lngNumero);
    bool booGuardar(clsEscrituraFormatoINI& p_ini, const QString& p_strClaveFormato,
                    int32_t p_lngNumero) const;
    bool booCargar(const clsLecturaFormatoINI& p_ini, const QString& p_strClaveFormatoINI,
                   int32_t p_lngNumero);
    bool booComprobarNumerico(const QString& p_strTexto, QString& p_strDigitos, bool& p_booTodoCeros) const;
    static QString strValorColeccion(const Plataforma::Coleccion& p_colValores, const QString& p_strNombre);

    QString m_strNombre;
    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS = QStringLiteral("@");
    QString m_strTipo = QStringLiteral("TXT");
    int32_t m_lngPosicionInicial = 0;
    int32_t m_lnglongitud = 0;
    int32_t m_lngLongitudMaxima = -1;
    QString m_strValorDefecto;
    std::optional<QString> m_strTag;
    bool m_booImportable = false;
    bool m_booModificable = true;
    bool m_booObligatorio = false;
    bool m_booClave = false;
    int32_t m_lngContador = 0;
    int32_t m_lngNumero = 0;
};

} // namespace ZJ05_VOZIDO
