/*
 * Maps a resource number to a list-control text by plain arithmetic on a fixed table: the range
 * chooses the language and the offset within it chooses the row. Row order is therefore the
 * numbering itself, so inserting or moving a row renumbers the texts after it in both languages at
 * once.
 */
#include "Recursos.h"

#include <array>

namespace PAZ83 {

namespace {

struct TextoLista {
    const char* szCastellano;
    const char* szEuskera;
};

// Text k of the list control is string 100 + k in Spanish and 200 + k in Basque.
constexpr std::array<TextoLista, 22> TEXTOS{{
    {"Núm. Registros:", "Erregistro kop.:"},
    {"Buscar P&rimero", "Bilatu &Lehenengoa"},
    {"Buscar &Siguiente", "Bilatu &Hurrengoa"},
    {"&Cerrar", "&Itxi"},
    {"Buscar", "Bilatu"},
    {"Buscar en", "-n bilatu"},
    {"Coincidir", "Bat egin"},
    {"&Aceptar", "&Onartu"},
    {"&Cancelar", "&Utzi"},
    {"Ordenar por ...", "Ordenatu honela ..."},
    {"Campos Disponibles", "Baliagarri dauden eremuak"},
    {"Campos por los que se ordenará la lista", "Zerrendan hurrenkeran jartzeko erabiliko diren eremuak"},
    {"Nombre", "Izena"},
    {"Ascendente", "Behetik gora"},
    {"Descendente", "Goitik behera"},
    {"Hacer coincidir todo el campo", "Eremu guztia berdina izan behar da"},
    {"Comienzo del campo", "Eremuaren hasiera"},
    {"Cualquier parte del campo", "Eremuaren edozein zatia"},
    {"Va a imprimir todos los registros. ¿Está Vd. seguro?",
     "Erregistro guztiak inprimatuko dituzu. Ziur al zaude?"},
    {"Fecha", "Data"},
    {"Hora", "Ordua"},
    {"Modelo", "Eredua"},
}};

} // namespace

QString strCargarRecurso(int32_t lngNumero) {
    // The bounds follow the 22 rows, so they must grow with the table. 108 gives row 7,
    // "&Aceptar", and 208 the same row in Basque.
    if (lngNumero >= 101 && lngNumero <= 122)
        return QString::fromUtf8(TEXTOS[static_cast<size_t>(lngNumero - 101)].szCastellano);
    if (lngNumero >= 201 && lngNumero <= 222)
        return QString::fromUtf8(TEXTOS[static_cast<size_t>(lngNumero - 201)].szEuskera);
    // Numbers outside both ranges, such as 100, 123 or 200, end here and never index the table.
    return {};
}

} // namespace PAZ83
