/*
 * Turns one field of a print definition into output on the processor's shared printer. A field is
 * loaded from the columns of a definition line, or overwritten by a free item. Its value is then
 * looked up by counter, aligned to the width, and sent through one common routine that sets the
 * font, works out the baseline and draws either text or a picture. Printing needs the field linked
 * to a page and the page to a processor; without those links it does nothing and reports success.
 * Bad data is told in a box and the job goes on, whereas a failed picture gives the whole job up.
 */
#include "clsCampoImpresion.h"

#include "B_GENERALES.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "ImpresoraPaginas.h"
#include "Texto.h"
#include "clsPagina.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace Error = ZJ05_VOZIDO::ErrorEjecucion;

namespace ZJM05_GESIMP {

namespace {

// The baseline rule: the printed line's top is this many twips, less the height of a line, below
// the field's Y.
constexpr double dblBASE_LINEA = 161.0;
constexpr int32_t lngBAJADA = 10;

QString strColumna(const Coleccion& c, int32_t lngColumna) {
    return c.Item(lngColumna).strCStr();
}

// A column as a whole number; false for an empty or non-numeric text.
bool booEntero(const Variante& v, int32_t& lngValor) {
    return v.booCLng(lngValor);
}

// Narrows the length to the 16-bit width that strAlinear is given. 32767 passes; 32768 gives false
// and leaves intAncho untouched.
bool booAncho(int32_t lngLongitud, int16_t& intAncho) {
    if (lngLongitud < std::numeric_limits<int16_t>::min() ||
        lngLongitud > std::numeric_limits<int16_t>::max())
        return false;
    intAncho = static_cast<int16_t>(lngLongitud);
    return true;
}

} // namespace

// Null while the field has no page or the page no processor; callers take that as nothing to do,
// not as a failure.
ImpresoraPaginas* clsCampoImpresion::pImpresora() const {
    if (Pagina == nullptr || Pagina->Procesador == nullptr) return nullptr;
    return &Pagina->Procesador->Impresora();
}

QString clsCampoImpresion::strTipoDeLetra(const QString& p_strLetra) {
    const QString s = T::UCase(T::Trim(p_strLetra));
    if (s == u"T") return u"TXT"_s;
    // NUM, IMP and TXT print alike in this class; only BMP changes the path taken.
    if (s == u"N" || s == u"%" || s == u"Q") return u"NUM"_s;
    if (s == u"I" || s == u"$") return u"IMP"_s;
    if (s == u"B") return u"BMP"_s;
    return QString();
}

void clsCampoImpresion::AsignarTipo(const QString& p_strLetra) {
    // Set first, so that a letter with no kind leaves the field printable as text after the box.
    strTipo = u"TXT"_s;
    const QString strDeLetra = strTipoDeLetra(p_strLetra);
    if (strDeLetra.isEmpty())
        ZJ05_VOZIDO::MostrarMensaje(u"El fichero tiene un campo de tipo no tratable '"_s + p_strLetra +
                                    u'\'');
    else
        strTipo = strDeLetra;
}

void clsCampoImpresion::AsignarPropiedades(const Coleccion& p_Datos) {
    const QString strTitulo = u"Asignar Propiedades"_s;
    // A column that is not a number gives one box and a zero, and the remaining columns are still
    // loaded.
    auto entero = [&](int32_t lngColumna, int32_t& lngMiembro) {
        lngMiembro = 0;
        if (!booEntero(p_Datos.Item(lngColumna), lngMiembro)) {
            lngMiembro = 0;
            ZJ05_VOZIDO::MostrarInformacion(strTitulo, Error::strTIPOS);
        }
    };
    strPagina = T::UCase(T::Trim(strColumna(p_Datos, 2)));
    // X is in column 4 and Y in column 3, the reverse of the order in which they are read here.
    entero(4, lngPx);
    entero(3, lngPy);
    entero(14, lngLongitud);
    strAlineacion = T::UCase(T::Trim(strColumna(p_Datos, 10)));
    strObjeto = T::UCase(T::Trim(strColumna(p_Datos, 12)));
    strPropiedad = T::UCase(T::Trim(strColumna(p_Datos, 13)));
    strTag = T::UCase(T::Trim(strColumna(p_Datos, 7)));
    entero(6, lngContador);
    strDescripcion = T::Trim(strColumna(p_Datos, 15));
    booVital = T::UCase(T::Trim(strColumna(p_Datos, 11))) == u"S";
    booTabla = T::UCase(T::Trim(strColumna(p_Datos, 16))) == u"S";
    AsignarTipo(strColumna(p_Datos, 9));
}

QString clsCampoImpresion::strValor(const Coleccion& p_Datos) const {
    auto fallo = [&](const QString& strError) {
        ZJ05_VOZIDO::MostrarInformacion(u"Valor Campo"_s,
                                        strError + u" Contador '"_s + QString::number(lngContador) + u'\'');
        return QString();
    };
    // Counter 12 looks up "K_12".
    const Variante* pValor = p_Datos.pItem(u"K_"_s + QString::number(lngContador));
    if (pValor == nullptr) return fallo(Error::strARGUMENTO_NO_VALIDO);
    QString strTexto;
    if (!pValor->booCStr(strTexto)) return fallo(Error::strTIPOS);
    // A picture's value is a path, so padding or cutting it to the width would spoil it.
    if (strTipo == u"BMP") return strTexto;
    const QString strLetra = T::UCase(T::Trim(strAlineacion));
    // With any other alignment letter the text goes out whole, neither padded nor cut to the
    // length.
    if (strLetra != u"D" && strLetra != u"C" && strLetra != u"I") return strTexto;
    int16_t intAncho = 0;
    if (!booAncho(lngLongitud, intAncho)) return fallo(Error::strDESBORDAMIENTO);
    return B_Impresion::strAlinear(strLetra, strTexto, intAncho);
}

// Gives false in every case, so that callers can chain it with || after a print: it runs only when
// the print failed, and its false becomes their result.
bool clsCampoImpresion::booFallo(const QString& p_strError) {
    if (ImpresoraPaginas* pImp = pImpresora()) pImp->AbandonarTrabajo(p_strError, true);
    return false;
}

bool clsCampoImpresion::ImprimirCampo(const Coleccion& p_Datos) {
    QString strError;
    return booImprimirTexto(strValor(p_Datos), strError) || booFallo(strError);
}

bool clsCampoImpresion::ImprimirCampoListado(const Coleccion& p_Datos, int32_t p_lngFila,
                                             int32_t p_lngSalto) {
    // Stored before printing because booImprimirTextoFila reads the row height from the member;
    // the value stays in the field afterwards.
    lngSalto = p_lngSalto;
    QString strError;
    return booImprimirTextoFila(strValor(p_Datos), p_lngFila, strError) || booFallo(strError);
}

void clsCampoImpresion::ImprimirCampoPrueba() {
    // A picture field's test text names no picture: the test page goes on without it.
    QString strError;
    // The result is dropped on purpose: going through booFallo would give up the whole test job.
    booImprimirTexto(StrDatoPrueba(), strError);
}

QString clsCampoImpresion::StrDatoPrueba() const {
    if (lngLongitud < 0) {
        ZJ05_VOZIDO::MostrarInformacion(u"Valor Prueba"_s, Error::strARGUMENTO_NO_VALIDO);
        return QString();
    }
    const QString strContador = QString::number(lngContador);
    const int32_t c = T::Len(strContador);
    if (c == lngLongitud) return strContador;
    // For counter 12, a length of 5 gives "12XXX", 2 gives "12" and 1 gives "X".
    if (lngLongitud < c) return T::String(lngLongitud, u'X');
    return strContador + T::String(lngLongitud - c, u'X');
}

// Overwrites the field's own position, alignment, length and kind with those of the item, so the
// field does not keep its definition afterwards.
bool clsCampoImpresion::ImprimirAnexo(const Coleccion& p_Datos) {
    const QString strTitulo = u"Imprimir Anexo"_s;
    auto entero = [&](const QString& strClave, int32_t& lngMiembro) {
        const Variante* p = p_Datos.pItem(strClave);
        if (p == nullptr) {
            ZJ05_VOZIDO::MostrarInformacion(strTitulo, Error::strARGUMENTO_NO_VALIDO);
            return false;
        }
        if (!booEntero(*p, lngMiembro)) {
            ZJ05_VOZIDO::MostrarInformacion(strTitulo, Error::strTIPOS);
            return false;
        }
        return true;
    };
    auto texto = [&](const QString& strClave, QString& strMiembro) {
        const Variante* p = p_Datos.pItem(strClave);
        if (p == nullptr || !p->booCStr(strMiembro)) {
            ZJ05_VOZIDO::MostrarInformacion(strTitulo,
                                            p == nullptr ? Error::strARGUMENTO_NO_VALIDO : Error::strTIPOS);
            return false;
        }
        return true;
    };
    QString strValorAnexo, strLetraTipo;
    // Reading stops at the first missing or unusable key, after its box; members already read keep
    // the new values. The item is skipped with true, so the job is not given up.
    if (!entero(u"K_PX"_s, lngPx) || !entero(u"K_PY"_s, lngPy) || !texto(u"K_ALIN"_s, strAlineacion) ||
        !texto(u"K_VALOR"_s, strValorAnexo) || !entero(u"K_LON"_s, lngLongitud) ||
        !texto(u"K_TIP"_s, strLetraTipo))
        return true;
    AsignarTipo(strLetraTipo);
    if (strTipo != u"BMP") {
        int16_t intAncho = 0;
        if (!booAncho(lngLongitud, intAncho)) {
            ZJ05_VOZIDO::MostrarInformacion(u"Alinear"_s, Error::strDESBORDAMIENTO);
            return true;
        }
        // The alignment letter goes on as the item gives it, without the trimming, upper-casing
        // and D/C/I test that strValor applies.
        strValorAnexo = B_Impresion::strAlinear(strAlineacion, strValorAnexo, intAncho);
    }
    QString strError;
    return booImprimirTexto(strValorAnexo, strError) || booFallo(strError);
}

QString clsCampoImpresion::strPropiedadesGrid() const {
    const QChar t = u'\t';
    return strDescripcion + t + QString::number(lngPx) + t + QString::number(lngPy) + t +
           QString::number(lngContador) + t + (booVital ? u"S"_s : u"N"_s);
}

bool clsCampoImpresion::booImprimirTexto(const QString& p_strTexto, QString& p_strError) {
    return booImprimirTextoEn(p_strTexto, lngPx, lngPy, p_strError);
}

bool clsCampoImpresion::booImprimirTextoFila(const QString& p_strTexto, int32_t p_lngFila,
                                             QString& p_strError) {
    // Row 1 falls on the field's own Y: with Y 1000 and 200 twips a row, row 3 is at 1400. The
    // 64-bit product cannot overflow, and a row beyond the 32-bit range is left out without
    // failing the job.
    const int64_t lngY = lngPy + (static_cast<int64_t>(p_lngFila) - 1) * lngSalto;
    if (lngY < std::numeric_limits<int32_t>::min() || lngY > std::numeric_limits<int32_t>::max()) return true;
    return booImprimirTextoEn(p_strTexto, lngPx, static_cast<int32_t>(lngY), p_strError);
}

bool clsCampoImpresion::booImprimirTextoEn(const QString& p_strTexto, int32_t p_lngX, int32_t p_lngY,
                                           QString& p_strError) {
    // An empty value prints nothing, a picture field's as well: there is no picture to print.
    if (T::Trim(p_strTexto).isEmpty()) return true;
    ImpresoraPaginas* pImp = pImpresora();
    if (pImp == nullptr) return true;
    ImpresoraPaginas& imp = *pImp;
    // A printer was found, so Pagina and Procesador are both known to be set.
    const ClsProcesadorImpresion& procesador = *Pagina->Procesador;
    // The printer is shared by all the fields, so each output sets the whole font again instead of
    // relying on what the previous one left.
    imp.FuenteTransparente(true);
    imp.Negrita(false);
    imp.TamañoFuente(procesador.dblTamañoLetra());
    imp.NombreFuente(procesador.strTipoLetra());
    // The printer took another font: the fixed-pitch one at the same size.
    if (!BFG_IMP::booFamiliaDelNombre(imp.strFamiliaDada(), procesador.strTipoLetra())) {
        imp.TamañoFuente(procesador.dblTamañoLetra());
        imp.NombreFuente(u"COURIER"_s);
    }
    // Measured only once the font is settled, since the fallback may have another line height.
    // Taller lines start higher, which keeps baselines level across fonts.
    const auto lngDesplazamiento =
        static_cast<int32_t>(std::nearbyint(dblBASE_LINEA - imp.dblAltoTexto(u"["_s)));
    imp.dblX = p_lngX;
    imp.dblY = static_cast<double>(p_lngY) + lngBAJADA + lngDesplazamiento;
    if (strTipo == u"BMP")
        return imp.booPintarImagen(T::Trim(p_strTexto), imp.dblX, imp.dblY, OperacionRaster::Copia, false,
                                   p_strError);
    // Printed untrimmed, because the leading spaces are what aligns the text within its width.
    imp.Imprimir(p_strTexto);
    return true;
}

} // namespace ZJM05_GESIMP
