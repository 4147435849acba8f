#pragma once
// Column values between SQLite (through Qt) and the system's typed values and texts. Fixed
// rules, never the machine's locale.
#include "Variante.h"

#include <QVariant>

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

} // namespace ZJ05_GESBAS::ValoresBD
