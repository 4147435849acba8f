#pragma once
// The HOST character conversion of the data-file records, which both print modules and the import
// manager apply to every line they read: capital letters without accents, and every character
// outside the set the host takes turned into a blank. The length of a text never changes.
//
//   QString s = "Peña, Ibáñez & Cía.";
//   FuncionesBasicas::booConvertirHOSTCompleto(s);   // "PEÑA, IBAÑEZ & CIA."
//
// Characters are taken by their code in the ANSI code page (CP1252). A converted text holds only
// blanks, digits, A to Z, Ñ and ! # $ % & ( ) + , - . / : ; = ? @ \ _ (and * < > when their option
// is not set). A character that CP1252 cannot hold becomes a blank too.
//
// The general validation library's FuncionesBasicas routines (strOEM_ANSI, strANSI_OEM ...) are
// reached through this namespace as well.
#include "../GestorValidacionesGenerales/FuncionesBasicas.h"

#include <QString>

namespace ZJM05_GESMI {

// Converts every character of the text in place; p_booAsterisco blanks "*" too and
// p_booAngulos "<" and ">". True when the text kept its length.
bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booAsterisco, bool p_booAngulos);

namespace FuncionesBasicas {

using namespace ::ZJ05_ZERARUVI40::FuncionesBasicas;

// The conversion with both options set (what the data-file readers apply to each line).
bool booConvertirHOSTCompleto(QString& p_strCadena);
// The conversion with neither option.
bool booConvertirHOSTBasico(QString& p_strCadena);
// The text converted in place with neither option and returned in the OEM code page (CP850), as
// a text whose characters stand for the OEM bytes ("Año" gives the bytes 41 A5 4F); the empty
// text when the conversion failed.
QString strCadenaHOST_OEM(QString& p_strCadena);

} // namespace FuncionesBasicas

} // namespace ZJM05_GESMI
