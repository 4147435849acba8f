#pragma once
// The building blocks of the library's plain-text report (clsInformeBase): a text justified to a
// fixed width of a fixed-pitch font, a value written by its column kind, and the columns of a
// table. Numbers follow the system's one rule whatever the machine's language: "." between
// thousands and "," before the decimals.
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

namespace DAZJ05 {

// Alignment codes.
inline constexpr int32_t lngALIN_DERECHA = 10;
inline constexpr int32_t lngALIN_IZQUIERDA = 11;
inline constexpr int32_t lngALIN_CENTRO = 12;
// Kind codes of values and columns.
inline constexpr int32_t lngTIPO_TEXTO = 31;
inline constexpr int32_t lngTIPO_FECHA = 32;
inline constexpr int32_t lngTIPO_ENTERO = 33;
inline constexpr int32_t lngTIPO_DEC2 = 34;
inline constexpr int32_t lngTIPO_DEC1 = 35;
inline constexpr int32_t lngTIPO_DEC3 = 36;
inline constexpr int32_t lngTIPO_DEC4 = 37;
inline constexpr int32_t lngTIPO_DEC5 = 38;

// One column of a table report, with its running total.
struct ColumnaInforme {
    QString strTitulo;
    int16_t intAncho = 0;
    int32_t lngAlin = 0;
    int32_t lngTipo = 0;
    int32_t lngAlinTit = 0; // the title's: the given one, else the values'
    bool booTotal = false;
    Plataforma::Moneda curTotal;
};

// strTexto without its trailing blanks, to exactly lngAncho characters by the alignment (10
// right, 11 left, 12 centred; any other code adds no fill). A longer text keeps its first
// characters, a whole number (kind 33) its last ones, and a whole number's sign becomes a blank
// and its fill is "0".
QString strJustificar(const QString& strTexto, int32_t lngTipo, int32_t lngAlin, int32_t lngAncho);
// The value as its kind writes it: a date "dd/mm/yyyy" (empty unless its leading number is above
// 0), a whole number grouped by thousands, an amount with 1 to 5 decimals. With booMostrarCeros
// false a whole number or a 1, 3, 4 or 5-decimal value of 0 or less is empty, and a 2-decimal
// amount of exactly 0. A value a numeric kind cannot read is written as 0 would be.
QString strFormatearValor(int32_t lngTipo, const Plataforma::Variante& valor, bool booMostrarCeros);
// Appends a column; a title alignment of 0 takes the values' alignment.
void AgregarColumna(const QString& strTitulo, int16_t intAncho, int32_t lngAlin, int32_t lngTipo,
                    int32_t lngAlinTit, bool booTotal, std::vector<ColumnaInforme>& colColumnas);

// Shows a box titled strTitulo (PRINCIPAL::Informar) with the description of a run-time error of
// a step of the printing; the caller goes on with its next step.
void InformarErrorPaso(const QString& strTitulo, const std::exception* e);
template <class F> void Paso(const QString& strTitulo, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        InformarErrorPaso(strTitulo, &e);
    } catch (...) {
        InformarErrorPaso(strTitulo, nullptr);
    }
}

} // namespace DAZJ05
