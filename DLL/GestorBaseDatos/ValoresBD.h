#pragma once
// Column values between SQLite (through Qt) and the system's typed values and texts. Fixed
// rules, never the machine's locale.
#include "Variante.h"

#include <QVariant>
#include <cstdint>

namespace ZJ05_GESBAS::ValoresBD {

// The text form of a column value: a Null gives the empty text, a whole number plain digits
// ("-42"), a floating-point number its shortest form with "." ("2.5", "1E+20"), a text itself.
QString strTexto(const QVariant& valor);

// The typed value of a column: Null, a 32-bit integer (or a double when it does not fit), a
// double or a text.
Plataforma::Variante Valor(const QVariant& valor);

// A typed value as a value to bind: Empty and Null give NULL; texts, integers and doubles
// themselves; an amount its text with "." ("1234.5"); a boolean "S" or "N"; a date
// "YYYY-MM-DD" (with " HH:MM:SS" when it has a time of day). False for collections and objects.
bool booValorSQL(const Plataforma::Variante& valor, QVariant& resultado);

// Whether a number bound as text ("1234.5678") to a column of numeric affinity reads back, through
// strTexto, as the same amount: a whole number is kept exactly, one with decimals becomes a
// floating-point number read back with 15 significant digits. False for a text that is no amount.
bool booImporteSeLeeIgual(const QString& strNumero);

// What a save lets a column hold, by the column's declared type in the program's databases:
// "TEXT(n)" a text of at most n characters ("TEXT": any length) of the ANSI code page (CP1252)
// without control characters; "INTEGER" a whole number of 32 bits, and of at most lngCifras digits
// when the program's field of the column declares them; "NUMERIC" an amount that
// reads back as the same amount (ten-thousandths at most, within the amount's range); any other
// type, anything. Null is always let through (the table's own constraints say where it may be).
struct ReglaValor {
    enum class Tipo { Texto, Entero, Importe, Libre };
    Tipo tipo = Tipo::Libre;
    int32_t lngLongitud = 0; // of a text; 0: any
    int32_t lngCifras = 0;   // of a whole number, sign aside; 0: any of 32 bits
    static ReglaValor De(const QString& strTipoDeclarado);
};

// Why a value is refused.
enum class MotivoValor { Ninguno, Tipo, Longitud, Caracter, Importe, Cifras };

// A value of the column's rule, as SQLite holds it (storage class and bytes).
MotivoValor MotivoDe(const ReglaValor& regla, int lngClase, const unsigned char* pBytes, int lngBytes,
                     int64_t lngEntero, double dblReal);

// A refused value found in a table: the row's key (the value of the column asked for), the column
// and why; the texts shortened and with their control characters shown as "?", fit for a message.
struct ValorNoGrabable {
    QString strColumna;
    QString strClave;
    QString strValor;
    MotivoValor motivo = MotivoValor::Ninguno;
    ReglaValor regla;
};

} // namespace ZJ05_GESBAS::ValoresBD
