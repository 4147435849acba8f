#pragma once
// Small helpers of the general validation library: texts, numbers, collections, files, folders,
// INI files and the computer. Clients normally call them through the class General; the classes
// of this library call them here directly. All of them are silent: a failure gives the result
// stated for it and shows nothing.
//
// Paths: the helpers take paths as the system writes them ("\" separators) or native ones, and
// hand the file system the native form. Path texts keep their case (file names on this platform
// are case-sensitive).
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace ZJ05_ZERARUVI40::FuncionesBasicas {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// ---- Texts --------------------------------------------------------------------------------

// True when the text is empty or holds only blanks.
bool booStrVacio(const QString& p_strString);

// A number in a field of p_intLong characters. A leading "+" or "-" stays in front and the rest
// fills p_intLong - 1 characters. Shorter digits are padded with the first character of
// p_strCarRelleno (in front for Der, behind for Izq); longer ones are cut (Der keeps the
// rightmost, Izq the leftmost). An empty fill leaves short digits unpadded; a negative width
// returns the input.
QString strAlinNumeroDer(const QString& p_strNumero, int16_t p_intLong,
                         const QString& p_strCarRelleno = QStringLiteral("0"));
QString strAlinNumeroIzq(const QString& p_strNumero, int16_t p_intLong,
                         const QString& p_strCarRelleno = QStringLiteral("0"));

// A text in a field of p_longitud characters: left, centred (an odd fill puts the extra
// character on the side the rounding gives, halves to even) or right. A longer text is cut
// (Izq and Cen keep the leftmost characters, Der the rightmost). An empty fill or a negative
// width returns the text unchanged.
QString strAlinCadenaIzq(const QString& p_strCadena, int16_t p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaCen(const QString& p_strCadena, int16_t p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaDer(const QString& p_strCadena, int16_t p_longitud,
                         const QString& p_strCarRelleno = QStringLiteral(" "));

// Replaces occurrences of p_strOrigen by p_strDestino: p_intVeces occurrences at most (the
// default, 1, is the first one; a negative count replaces all of them). Each search starts at
// the text just inserted, so it is searched too; when the inserted text itself holds p_strOrigen
// the search goes on after it instead, so that it cannot loop.
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive = true, int16_t p_intVeces = 1);

// Splits the line at every occurrence of the separator (case-sensitive). p_strDestino holds
// the parts, element 1 of the system at index 0; the result is the number of parts. An empty
// line gives 0 and leaves one empty element; a separator at the very end adds no empty part.
// An empty separator gives the whole line as one part.
int32_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino);

// OEM (CP850) and ANSI (CP1252) conversion, character for character, of texts that stand for
// ANSI strings (see Plataforma/CodePage.h). A character with no code in the target page
// becomes "?"; "€" has none in CP850. The result has the text's length.
QString strOEM_ANSI(const QString& p_strOEM);
QString strANSI_OEM(const QString& p_strANSI);

// ---- Numbers ------------------------------------------------------------------------------

// The first argument on a tie.
double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Halves up, towards plus infinity, on the computed product x * 10^d: 2.25 to 1 decimal is
// 2.3, -2.25 is -2.2. A negative d rounds to tens, hundreds... 0 on overflow.
double dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
// Floor at d decimals, also below zero: (-1.25, 1) is -1.3. The input on overflow.
double dblTruncar(double p_dblNumero, int16_t p_intDecimales = 0);
// dblRound's rule in amount arithmetic. d >= 4 returns the amount; d < -4 (or an overflow)
// gives 0.
Moneda curRound(Moneda p_curNumero, int16_t p_intDecimales = 0);

// ---- Collections --------------------------------------------------------------------------

// Removes every item; the number of items there were (0 for no collection).
int32_t lngClearColeccion(Coleccion* p_col);
int32_t lngClearColeccion(const std::shared_ptr<Coleccion>& p_col);
// The same, and then releases the caller's reference.
int32_t lngBorrarColeccion(std::shared_ptr<Coleccion>& p_col);

// ---- Files, folders, INI files, computer --------------------------------------------------

// Suspends the calling thread (a negative time does nothing).
void Parar(int32_t p_lngMilliseconds);
// The temporary folder, ending in "/".
QString strGetTempPath();
// Empty Variante for a blank path; otherwise the path's short form as a text: the path itself
// (native) when it exists, else the caller's path unchanged.
Variante strGetShortFileName(const QString& p_strFileName);
// The path trimmed, in native form, ending in "/"; an empty path gives "/". Its case is kept:
// upper-casing a path would name another file here.
QString strAddBS(const QString& p_strPath);
// False for a blank path; otherwise whether the path (a file or a folder) exists.
bool booExisteFile(const QString& p_strFile);

// Key names of a section in file order into p_strEntradas (element 1 at index 0); the result
// is their number. A missing file or section gives 0 and one empty element.
int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                           QStringList& p_strEntradas);
// One value, whole, or the default when the file, section or key is missing;
// a key present with an empty value gives the empty text.
QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                          const QString& p_strEntrada, const QString& p_strDefecto);
// Writes one value, creating the file, section or key when missing; not 0 on success, 0 on
// failure. A value holding CR or LF is refused (it would add keys). As the private-profile
// call, a null value (QString(), not "") removes the key; a null key is refused (0) rather than
// taken as the removal of the whole section.
int16_t intEscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                       const QString& p_strValor);

// The Windows folder (where "QVS.INI" lives) and the system folder, without a final "/";
// the empty text when they cannot be had.
QString strGetWindowsDirectory();
QString strGetSystemDirectory();
// The computer's name; the empty text when unknown.
QString strGetComputerName();

} // namespace ZJ05_ZERARUVI40::FuncionesBasicas
