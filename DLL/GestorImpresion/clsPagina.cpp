/*
 * Draws one page on the processor's printer, background and draft stamp first, so the fields are
 * drawn after them. The entry points that print do nothing while no processor is set. Forms and
 * listings then pass the vital rule before anything is drawn, so Omitida means untouched paper,
 * while Fallida can leave a page half drawn. Only the form path ends with a page break; after a
 * listing, an annex or a test page that is left to the caller. Listings and annexes consume their
 * collection from the front.
 */
#include "clsPagina.h"

#include "BFG_FIC.h"
#include "B_GENERALES.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "ImpresoraPaginas.h"
#include "Texto.h"

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;

namespace ZJM05_GESIMP {

namespace {

// The draft stamp: four times the picture, and this text at the corner.
constexpr struct { int32_t lngX, lngY; } SELLOS[] = {{0, 0}, {4000, 2000}, {4000, 7000}, {4000, 12000}};
const QString strTEXTO_BORRADOR = QStringLiteral("Ejemplar no válido para su presentación.");

} // namespace

QString clsPagina::strPropiedadesGrid() const {
    const QChar t = u'\t';
    return strCodigo + t + strDescripcion + t + strFichero + t + (booVital ? u"S"_s : u"N"_s) + t + strTag;
}

QString clsPagina::strPropiedadesCampos(int32_t p_lngNum) const {
    // Tested before the cast to size_t: position 0 would otherwise turn into a huge unsigned
    // index. With 3 fields, positions 1 to 3 pass.
    if (p_lngNum < 1 || p_lngNum > static_cast<int32_t>(m_campos.size())) return QString();
    return m_campos[static_cast<size_t>(p_lngNum - 1)]->strPropiedadesGrid();
}

// The vital mark is in column 5 and the tag in column 6. Only the description keeps its case. A
// mark of " s " becomes "S" and gives true; any other text, blank included, gives false.
void clsPagina::AsignarPropiedades(const Coleccion& p_Datos) {
    strCodigo = T::UCase(T::Trim(p_Datos.Item(2).strCStr()));
    strDescripcion = T::Trim(p_Datos.Item(3).strCStr());
    strFichero = T::UCase(T::Trim(p_Datos.Item(4).strCStr()));
    strTag = T::UCase(T::Trim(p_Datos.Item(6).strCStr()));
    booVital = T::UCase(T::Trim(p_Datos.Item(5).strCStr())) == u"S";
}

// Takes ownership and gives the field this page's address, so the page must stay at that address
// while it holds fields. A null field is dropped, which lets the loops use each element without a
// test.
void clsPagina::AgregarCampo(std::unique_ptr<clsCampoImpresion> p_Campo) {
    if (!p_Campo) return;
    p_Campo->Pagina = this;
    m_campos.push_back(std::move(p_Campo));
}

QString clsPagina::strRutaPreImpreso() const {
    return Procesador == nullptr ? QString()
                                 : BFG_FIC::strComponerRuta(Procesador->strRutaArchivo(), strFichero);
}

// A background that cannot be painted is only reported, and the stamp and fields still follow.
// ImprimirBorrador uses Procesador untested and relies on the check made here.
void clsPagina::ImprimirPreImpreso() {
    if (Procesador == nullptr) return;
    QString strError;
    // A page without a picture names the folder itself, which is no picture: said as for any other.
    if (!Procesador->Impresora().booPintarImagen(strRutaPreImpreso(), 0, 0, OperacionRaster::Copia, true,
                                                 strError))
        ZJ05_VOZIDO::MostrarInformacion(u"Imprimir Preimpreso"_s, strError);
    ImprimirBorrador();
}

void clsPagina::ImprimirBorrador() {
    const QString strBorrador = T::Trim(Procesador->strBorradorWMF());
    if (strBorrador.isEmpty()) return;
    ImpresoraPaginas& imp = Procesador->Impresora();
    QString strError;
    // The Y operation is an AND of the colours: a white dot keeps what lies below (200 AND 255 =
    // 200), a black one gives 0. A failure ends the loop, but the text below is still printed.
    for (const auto& s : SELLOS)
        if (!imp.booPintarImagen(strBorrador, s.lngX, s.lngY, OperacionRaster::Y, true, strError)) break;
    // In the processor's font, as the fields print.
    imp.TamañoFuente(Procesador->dblTamañoLetra());
    imp.NombreFuente(Procesador->strTipoLetra());
    imp.dblX = 0;
    imp.dblY = 0;
    imp.Imprimir(strTEXTO_BORRADOR);
}

bool clsPagina::booSeImprime(const Coleccion& p_Datos, bool p_booImprimirSiempre) const {
    if (p_booImprimirSiempre || booVital) return true;
    // Trimmed because an aligned value is padded: an empty text in a field of length 3 comes back
    // as three blanks and must not count as a value.
    for (const auto& c : m_campos)
        if (c->booVital && !T::Trim(c->strValor(p_Datos)).isEmpty()) return true;
    return false;
}

clsPagina::Salida clsPagina::ImprimirPag(const Coleccion& p_Datos, bool p_booImprimirSiempre) {
    if (Procesador == nullptr || !booSeImprime(p_Datos, p_booImprimirSiempre)) return Salida::Omitida;
    return ImprimirPaginaDatos(p_Datos);
}

clsPagina::Salida clsPagina::ImprimirPaginaDatos(const Coleccion& p_Datos) {
    ImprimirPreImpreso();
    // A field that fails returns before the page break, with the background and the earlier fields
    // already drawn.
    for (const auto& c : m_campos)
        if (!c->ImprimirCampo(p_Datos)) return Salida::Fallida;
    B_Impresion::NuevaPagina(Procesador->Impresora());
    return Salida::Impresa;
}

clsPagina::Salida clsPagina::ImprimirListado(const Coleccion& p_Datos, Coleccion& p_DatosList,
                                             int32_t p_lngMax, int32_t p_lngSalto) {
    // The header values decide, not the rows. An omitted page takes no rows, so the list keeps its
    // length.
    if (Procesador == nullptr || !booSeImprime(p_Datos, false)) return Salida::Omitida;
    return ImprimirPaginaListado(p_Datos, p_DatosList, p_lngMax, p_lngSalto);
}

clsPagina::Salida clsPagina::ImprimirPaginaListado(const Coleccion& p_Datos, Coleccion& p_DatosList,
                                                   int32_t p_lngMax, int32_t p_lngSalto) {
    ImprimirPreImpreso();
    for (const auto& c : m_campos)
        if (!c->booTabla && !c->ImprimirCampo(p_Datos)) return Salida::Fallida;
    // Fixed before the loop because Count shrinks with each row removed. With 5 rows and a maximum
    // of 2, two are taken and three stay for the next call. A row that fails returns before its
    // removal and stays at the front; one that is no collection is reported and dropped, yet still
    // uses up its position i.
    const int32_t lngFilas = std::min(p_lngMax, p_DatosList.Count());
    for (int32_t i = 1; i <= lngFilas && !p_DatosList.booVacia(); ++i) {
        const std::shared_ptr<Coleccion> fila = p_DatosList.Item(1).colValor();
        if (fila) {
            for (const auto& c : m_campos)
                if (c->booTabla && !c->ImprimirCampoListado(*fila, i, p_lngSalto)) return Salida::Fallida;
        } else {
            ZJ05_VOZIDO::MostrarInformacion(u"Imprimir Página Listado"_s,
                                            ZJ05_VOZIDO::ErrorEjecucion::strTIPOS);
        }
        p_DatosList.booQuitar(1);
    }
    return Salida::Impresa;
}

clsPagina::Salida clsPagina::ImprimirAnexo(Coleccion& p_Datos) {
    if (Procesador == nullptr) return Salida::Omitida;
    ImprimirPreImpreso();
    Salida salida = Salida::Impresa;
    while (!p_Datos.booVacia()) {
        const std::shared_ptr<Coleccion> item = p_Datos.Item(1).colValor();
        // After a failure the remaining items are removed without being printed, so the collection
        // still ends empty. If the second of three fails, the first is drawn, the third only
        // removed, and the result is Fallida.
        if (item && salida == Salida::Impresa) {
            clsCampoImpresion campo;
            campo.Pagina = this;
            if (!campo.ImprimirAnexo(*item)) salida = Salida::Fallida;
        } else if (!item) {
            ZJ05_VOZIDO::MostrarInformacion(u"Imprimir Anexo"_s, ZJ05_VOZIDO::ErrorEjecucion::strTIPOS);
        }
        p_Datos.booQuitar(1);
    }
    return salida;
}

void clsPagina::ImprimirPaginaPrueba() {
    if (Procesador == nullptr) return;
    ImprimirPreImpreso();
    for (const auto& c : m_campos)
        c->ImprimirCampoPrueba();
}

} // namespace ZJM05_GESIMP
