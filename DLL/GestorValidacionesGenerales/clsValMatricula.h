#pragma once
// Takes a vehicle registration plate as typed and splits it into a province prefix (up to two
// capital letters or blanks), a number (up to six digits) and a suffix (up to three capital
// letters or blanks), with at most one kind of separator between them. It recognises the
// layout ("2E", "2R", "2C", "2N" for the national ones, "11" to "15" for the provincial ones)
// and checks the province code of the provincial layouts against the list of 52 codes.
//
// Error codes: 1 prefix (a character that is no capital letter, blank, digit or accepted
// separator, or a separator after an empty prefix), 2 no number, 3 a character after the number
// that is no capital letter or blank, 4 characters left after three suffix characters,
// 100 an unexpected run-time error. A well-formed plate without a layout code, or whose
// province is not in the list, keeps 0.
#include "Coleccion.h"
#include "clsValidacion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class clsValMatricula {
public:
    clsValMatricula();

    // The plate with separators: strSeparador when the text had one, else "-"; the separator
    // only beside a prefix or suffix that holds more than blanks.
    QString strMatriculaS() const;
    // Prefix, number and suffix as typed, without separator.
    QString strMatricula() const;
    int16_t intNum_Car_Prefijo() const;
    int16_t intNum_Digitos() const;
    int16_t intNum_Car_Sufijo() const;
    // An empty list accepts any separator. A changed list analyses the value again.
    void strSeparadores_Validos(const QString& p_strSeparadores);
    QString strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    // The layout code and province found by the last analysis (cleared by an empty value).
    QString strFormato() const { return m_strFormato; }
    QString strProvincia() const { return m_strProvincia; }
    QString strPrefijo() const;
    bool booFmt_Correcto() const { return m_objValidacion.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_objValidacion.booValor_Correcto(); }
    bool booHay_Separador() const;
    bool booHay_Espacio_Sufijo() const;
    bool booHay_Espacio_Prefijo() const;
    QString strDigitos() const;
    // "0" for a well-formed plate without separator; "" unless booFmt_Correcto.
    QString strSeparador() const;
    QString strSufijo() const;
    // The text as typed: not trimmed, case kept.
    void strValor(const QString& p_strValor);
    QString strValor() const { return m_objValidacion.strValor(); }
    int16_t intError() const { return m_objValidacion.intError(); }

private:
    void Iniciar_Propiedades();
    bool Analizar();
    int32_t Analizar_Prefijo(int32_t p_lngPosicion);
    int32_t Analizar_Digitos(int32_t p_lngPosicion);
    int32_t Analizar_Sufijo(int32_t p_lngPosicion);
    bool Validar();
    bool ValidarProvincia();
    void ErrorInterno(const QString& p_strTitulo);

    clsValidacion m_objValidacion;
    Plataforma::Coleccion m_colProvincias;
    QString m_strSeparadores_Validos = QStringLiteral("-");
    bool m_booError = false;
    int16_t m_intNum_Car_Prefijo = 0;
    QString m_strPrefijo;
    bool m_booHay_Espacio_Prefijo = false;
    int16_t m_intNum_Digitos = 0;
    QString m_strDigitos;
    int16_t m_intNum_Car_Sufijo = 0;
    QString m_strSufijo;
    bool m_booHay_Espacio_Sufijo = false;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    QString m_strFormato;
    QString m_strProvincia;
};

} // namespace ZJ05_ZERARUVI40
