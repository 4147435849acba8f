/*
 * Holds the window texts in both languages in a constant table and looks them up by number. Each
 * Spanish text has its Basque counterpart exactly 100 higher, such as 101 and 201, so a new text
 * needs both entries.
 */
#include "TablaCadenas.h"

namespace ZJ05_GESCS {

namespace {

// The texts are kept as UTF-8 bytes and become a QString only when asked for. An "&" marks the
// letter that serves as a button's shortcut.
struct Cadena {
    int32_t lngNumero;
    const char* szTexto;
};

// clang-format off
const Cadena CADENAS[] = {
    // Backup contents report (F_INFORME_CS).
    {101, "&Aceptar"},
    {102, "&Cancelar"},
    {103, "Informe de la Copia de Seguridad"},
    {104, "Copia de Seguridad"},
    {105, "Contenido de la Copia Seguridad"},
    {106, "Datos del Presentador"},
    {107, "Fecha de la Copia"},
    {108, "Nº Declarantes:"},
    {109, "Resumen de los Declarantes"},
    {110, "Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este "
          "momento, siendo sustituidos por los de la copia de seguridad. ¿Desea continuar?"},
    {201, "&Onartu"},
    {202, "&Utzi"},
    {203, "Segurtasun-kopiaren txostena"},
    {204, "Segurtasun kopia"},
    {205, "Segurtasun-kopiaren edukia"},
    {206, "Aurkezlearen datuak"},
    {207, "Segurtasun-kopia data"},
    {208, "Aitortzaileen kop.:"},
    {209, "Aitortzaileen laburpena"},
    {210, "Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta haien ordez "
          "kopiakoak sartuko dituzu. Jarraitu nahi duzu?"},
};
// clang-format on

} // namespace

// Goes through the table in order, so a repeated number would give its first entry, and the
// entries need not be sorted.
QString strCadena(int32_t lngNumero) {
    for (const Cadena& c : CADENAS)
        if (c.lngNumero == lngNumero) return QString::fromUtf8(c.szTexto);
    return QString();
}

} // namespace ZJ05_GESCS
