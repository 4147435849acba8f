#pragma once
// The printer defaults, the page break, and the width helpers that pad, cut and align a text to
// a width in characters (every field prints in a fixed-pitch font, so blanks line values up).
#include <QString>
#include <cstdint>

namespace ZJM05_GESIMP {

class ImpresoraPaginas;

namespace B_Impresion {

// Twips, transparent text, not bold, transparent background.
void PrepararImpresora(ImpresoraPaginas& p_Impresora);
// A new page, then the defaults again. Font name and size stay: every field sets its own.
void NuevaPagina(ImpresoraPaginas& p_Impresora);

// Centred: d = width − length blanks, half of them (halves to the even number) on the right and
// the rest on the left; a text as wide or wider keeps its first characters.
QString strCentrarTexto(const QString& p_strTexto, int16_t p_intAncho);
// Right-aligned, or cut to its last characters.
QString strRellenarTextoDerecha(const QString& p_strTexto, int16_t p_intAncho);
// Left-aligned, or cut to its first characters.
QString strRellenarTexto(const QString& p_strTexto, int16_t p_intAncho);
// By letter (trimmed, any case): "D" right, "C" centre, "I" left; any other letter leaves the
// text as it comes, as a field of a page does. A negative width leaves the text unchanged.
QString strAlinear(const QString& p_strLetra, const QString& p_strTexto, int16_t p_intAncho);

} // namespace B_Impresion
} // namespace ZJM05_GESIMP
