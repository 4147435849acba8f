#include "Recursos.h"

#include <array>

namespace PAZ83 {

namespace {

struct TextoLista {
    const char* szCastellano;
    const char* szEuskera;
};

// Text k of the list control is string 100 + k in Spanish and 200 + k in Basque.
constexpr std::array<TextoLista, 24> TEXTOS{{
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
    {"El listado se ha guardado en el fichero PDF:\n%1\n\n¿Desea abrirlo ahora?",
     "Zerrenda PDF fitxategi honetan gorde da:\n%1\n\nOrain ireki nahi duzu?"},
    {"No se ha podido abrir el fichero con el programa del escritorio. Está en\n%1",
     "Ezin izan da fitxategia mahaigaineko programarekin ireki. Hemen dago:\n%1"},
}};

} // namespace

QString strCargarRecurso(int32_t lngNumero) {
    if (lngNumero >= 101 && lngNumero <= 124)
        return QString::fromUtf8(TEXTOS[static_cast<size_t>(lngNumero - 101)].szCastellano);
    if (lngNumero >= 201 && lngNumero <= 224)
        return QString::fromUtf8(TEXTOS[static_cast<size_t>(lngNumero - 201)].szEuskera);
    return {};
}

} // namespace PAZ83
