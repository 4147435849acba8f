// The list control's printing: every record of the list, in its order and with its filter, as
// a fixed-pitch listing with an optional title block and totals.
#include "ctrlLista.h"

#include "BFG_STR.h"
#include "Carpetas.h"
#include "ClsConfInstalacion.h"
#include "FuncConversionYColecciones.h"
#include "ctrlGridFlex.h"
#include "Recursos.h"
#include "Texto.h"
#include "basLista.h"
#include "clsImpresoraLista.h"

#include "Dialogos.h"
#include "Sistema.h"
#include "VentanaPrincipal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// The question comes above this number: 500 records print straight away, 501 ask first.
constexpr int32_t lngREGISTROS_SIN_PREGUNTA = 500;
const QString strTITULO_IMPRESION = QStringLiteral("Cargar Grid");

void AvisoImpresion(const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTITULO_IMPRESION);
}

// The listing's alignment of a grid alignment.
int16_t intAlineacionListado(int16_t intGrid) {
    // Grid alignments come in groups of three: 3 to 5 are centred, 6 to 8 go right, and any other
    // value, 0 to 2 included, goes left.
    if (intGrid >= 3 && intGrid <= 5) return BFG_STR::intALINEAR_CENTRO;
    if (intGrid >= 6 && intGrid <= 8) return BFG_STR::intALINEAR_DERECHA;
    return BFG_STR::intALINEAR_IZQUIERDA;
}

// "##,##0.00" of an amount.
QString strFormatoTotal(Moneda cur) {
    return FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, 2, true);
}

// One column of the listing.
struct ColumnaListado {
    int32_t lngColumna = 0; // 1-based, in the definition and the grid
    QString strEtiqueta;
    // Counted in characters. It starts from the definition and the caption, grows with the values
    // read, and last with the total, so it is final only after the first pass.
    int32_t lngAncho = 0;
    int16_t intAlineacion = BFG_STR::intALINEAR_IZQUIERDA;
    bool booTotal = false;
    Moneda curTotal;
    // Set once the sum no longer fits its type; from then on nothing more is added to curTotal.
    bool booDesbordado = false;
};

} // namespace

QString ctrlLista::strCarpetaPDFDefecto() const {
    // Without an INI file there is no installation to ask for its work folder, so the program's
    // own folder serves.
    if (m_strFicheroINI.trimmed().isEmpty()) return Plataforma::strCarpetaPrograma() + u"/PDF"_s;
    ClsConfInstalacion instalacion;
    instalacion.StrFicheroINI = m_strFicheroINI;
    return instalacion.strCarpetaTrabajo() + u"/PDF"_s;
}

// BeforePrint goes out first, even if no query is open. The titles, font size and totals are read
// after it, so what the host sets in its handler takes effect in this listing.
void ctrlLista::cmdImprimirLista_Click() {
    emit BeforePrint();
    if (!m_consulta.booAbierta()) return;
    if (m_consulta.lngNumRegistros() > lngREGISTROS_SIN_PREGUNTA) {
        QCoreApplication::processEvents();
        if (Plataforma::MsgBox(strCargarRecurso(119 + m_intDesplazamientoIdioma),
                               Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Ninguno,
                               Plataforma::strTituloPrograma()) != Plataforma::RespuestaDialogo::Si)
            return;
    }
    // A listing that went to the "PDF" printer is a file: the user is told where, and may open it.
    BFG_IMP::AvisoPDF aviso(strCarpetaPDFDefecto(), true,
                            m_intDesplazamientoIdioma != 0 ? QStringLiteral("E") : QStringLiteral("C"));
    bool booBien = false;
    {
        // The title falls back to the subtitle when blank. The inner block ends this object's life
        // before the notice below is shown.
        const BFG_IMP::TituloTrabajo titulo(
            !T::Trim(m_strTituloImpresion).isEmpty() ? m_strTituloImpresion : m_strSubTituloImpresion);
        booBien = ImprimirRegistros(m_strTituloImpresion, m_strSubTituloImpresion, m_strTituloModelo, *m_grdLista,
                                    m_lngTipoImpresion == 0, m_intTamañoFuenteImpresion, m_colTotalesImpresion);
    }
    aviso.Avisar(booBien);
}

// Works in two passes. All the records are first read into memory, because the column widths and
// totals must be known before the first line is printed; the printer is started after that, so a
// failed read leaves no job begun. Returns false on any failure, having told the user why.
bool ctrlLista::ImprimirRegistros(const QString& strTitulo, const QString& strSubTitulo,
                                  const QString& strModelo, ZJ05_GESPAN::ctrlGridFlex& grid, bool booApaisado,
                                  int16_t intTamaño, const std::shared_ptr<Coleccion>& colTotales) {
    basLista::RelojArena reloj;
    // Emptied at the start and filled only after a successful end, so a failed listing does not
    // leave the previous file's name behind.
    m_strFicheroImpreso.clear();

    // The columns the grid shows, in definition order; the totalled ones by their field.
    std::vector<ColumnaListado> columnas;
    const int32_t lngDefinidas = m_colDefinicion ? m_colDefinicion->Count() : 0;
    for (int32_t n = 1; n <= lngDefinidas; ++n) {
        auto col = Columna(n);
        // The same number n serves the definition and the grid. A column of zero width is hidden
        // and is left out of the listing, its total too.
        if (!col || grid.ColWidth(n) <= 0) continue;
        ColumnaListado c;
        c.lngColumna = n;
        c.strEtiqueta = col->strEtiqueta;
        // Wide enough for its caption too: a heading is never cut.
        c.lngAncho =
            std::max<int32_t>({0, col->intMaxLong, static_cast<int32_t>(T::Trim(c.strEtiqueta).size())});
        c.intAlineacion = intAlineacionListado(grid.ColAlignment(n));
        // Totals are named by the column's source field, not its caption, and compared without
        // regard to case or outer spaces.
        if (colTotales)
            for (const Variante& t : *colTotales)
                if (T::UCase(T::Trim(t.strCStr())) == T::UCase(T::Trim(col->strOrigenDato)))
                    c.booTotal = true;
        columnas.push_back(std::move(c));
    }

    // First pass: each record once, as the host adjusts it, into the texts it prints; the
    // widths come from the values as read and as printed, the totals from the exact amounts.
    std::vector<QString> filas;
    // The texts of a row are joined without separators, and these lengths are what splits them
    // again: "12", "" and "Ana" are kept as "12Ana" with 2, 0 and 3. Each column must add one
    // entry per record, empty or not.
    std::vector<int32_t> longitudes; // of each printed text, row by row
    ZJ05_GESBAS::ErrorBD error;
    const bool booLeido = m_consulta.booRecorrer(
        1,
        [&](const RegistroLista& reg) {
            auto fila = colDatos(reg);
            // The host may change the values here, so everything below reads the collection after
            // this call.
            emit BeforeShow(fila);
            // With 6 items, 5 are values; a column beyond them prints as null, and so does every
            // column when there is no collection.
            const int32_t lngValores = fila ? fila->Count() - 1 : 0; // "K_CLAVE" last
            QString strFila;
            for (ColumnaListado& c : columnas) {
                const Variante valor =
                    c.lngColumna <= lngValores ? fila->Item(c.lngColumna) : Variante::Nulo();
                QString strLeido;
                if (!valor.booEsNulo()) valor.booCStr(strLeido);
                const QString strImpreso = strTextoCelda(c.lngColumna, valor);
                c.lngAncho = std::max({c.lngAncho, static_cast<int32_t>(strLeido.size()),
                                       static_cast<int32_t>(strImpreso.size())});
                // Empty values and those that do not convert to an amount are passed over. A
                // failed addition marks the column and stops its sum.
                if (c.booTotal && !T::Trim(strLeido).isEmpty() && !c.booDesbordado) {
                    Moneda cur;
                    if (valor.booCCur(cur) && !c.curTotal.booAcumular(cur)) c.booDesbordado = true;
                }
                strFila += strImpreso;
                longitudes.push_back(static_cast<int32_t>(strImpreso.size()));
            }
            filas.push_back(std::move(strFila));
            return true;
        },
        error);
    // Read to the end, as a copy of every record leaves the list's records.
    m_lngRegistroActual = m_consulta.lngNumRegistros() + 1;
    if (!booLeido) {
        AvisoImpresion(error.strDescripcion);
        return false;
    }
    // An overflowing total is reported and zeroed, and the listing goes on without it. Other
    // totals may widen their column: 1,234.50 needs 8 characters, so a column of 6 becomes 8.
    for (ColumnaListado& c : columnas) {
        if (c.booDesbordado) {
            AvisoImpresion(u"El total de la columna '"_s + c.strEtiqueta + u"' es demasiado grande."_s);
            c.curTotal = Moneda();
        }
        if (!c.curTotal.booEsCero())
            c.lngAncho = std::max(c.lngAncho, static_cast<int32_t>(strFormatoTotal(c.curTotal).size()));
    }

    clsImpresoraLista impresora;
    QString strError;
    if (!impresora.booComenzar(QGuiApplication::applicationDisplayName(), booApaisado, strCarpetaPDFDefecto(),
                               strError, m_strImpresora)) {
        AvisoImpresion(strError);
        return false;
    }

    // The record numbers keep all their digits: the prefix grows with the count.
    const int32_t lngRegistros = static_cast<int32_t>(filas.size());
    // Taken from the highest number to print, so all prefixes share one width: 250 records give 3
    // digits.
    const int32_t lngDigitos = BFG_IMP::lngCifrasNumero(lngRegistros);
    // One more than the digits, for the full stop after the number, which keeps the headings and
    // totals above and below their columns.
    const QString strBlancos = T::Space(lngDigitos + 1);
    // Builds a line from one text per column, each after a space and fitted to its width. It asks
    // for the texts once each and from left to right; the record loop depends on that order.
    auto parte = [&columnas](const auto& texto) {
        QString s;
        for (size_t i = 0; i < columnas.size(); ++i)
            s += u' ' + basLista::strAjustar(texto(i), BFG_STR::intJUSTIFICAR_TEXTO,
                                             columnas[i].intAlineacion, columnas[i].lngAncho);
        return s;
    };
    const QString strCabecera = parte([&columnas](size_t i) { return columnas[i].strEtiqueta; });
    const QString strRaya = T::String(static_cast<int32_t>(strCabecera.size()) + lngDigitos + 6, u'-');

    impresora.ImprimirCadena(true, strRaya, intTamaño);
    // An empty title leaves out the whole block, subtitle and date included.
    if (!strTitulo.isEmpty()) {
        ImprimirTitulo(impresora, strTitulo, strSubTitulo, strModelo, true, strRaya, intTamaño);
        impresora.ImprimirCadena(true, QString(), intTamaño);
        impresora.ImprimirCadena(true, strRaya, intTamaño);
    }
    impresora.ImprimirCadena(true, strBlancos + strCabecera, intTamaño);
    impresora.ImprimirCadena(true, strRaya, intTamaño);
    impresora.ImprimirCadena(true, QString(), intTamaño);

    // Runs on through all the rows without being reset, in step with the order in which the first
    // pass stored the lengths; the position within the text starts again on each row.
    size_t lngLongitud = 0;
    for (int32_t r = 0; r < lngRegistros; ++r) {
        const QString& strFila = filas[static_cast<size_t>(r)];
        qsizetype lngPos = 0;
        // The column index is not needed: each call takes the next length and moves past that
        // piece, so a call more or less would shift every later text.
        const QString strParte = parte([&](size_t) {
            const int32_t l = longitudes[lngLongitud++];
            const QString s = strFila.mid(lngPos, l);
            lngPos += l;
            return s;
        });
        // Right-aligned, so the full stops line up: record 7 of 250 is printed as two blanks, 7
        // and the full stop.
        const QString strNumero = basLista::strAjustar(QString::number(r + 1), BFG_STR::intJUSTIFICAR_TEXTO,
                                                       BFG_STR::intALINEAR_DERECHA, lngDigitos) +
                                  u'.';
        impresora.ImprimirCadena(false, strNumero + strParte, intTamaño);
    }

    // Needs at least one record and one totalled field asked for. The block is printed even if all
    // its totals turn out blank.
    if (lngRegistros > 0 && colTotales && colTotales->Count() > 0) {
        // Totals stand on the right whatever the column's alignment.
        QString strLinea;
        for (size_t i = 0; i < columnas.size(); ++i) {
            const ColumnaListado& c = columnas[i];
            // A zero total is left blank, and so is one that overflowed, since it was set to zero
            // above.
            const QString s = c.booTotal && !c.curTotal.booEsCero() ? strFormatoTotal(c.curTotal) : QString();
            strLinea += u' ' + basLista::strAjustar(s, BFG_STR::intJUSTIFICAR_TEXTO,
                                                    BFG_STR::intALINEAR_DERECHA, c.lngAncho);
        }
        impresora.ImprimirCadena(true, QString(), intTamaño);
        impresora.ImprimirCadena(true, strRaya, intTamaño);
        impresora.ImprimirCadena(true, strBlancos + strLinea, intTamaño);
        impresora.ImprimirCadena(true, strRaya, intTamaño);
    }
    // The job can still fail on closing; the file name is then left empty.
    if (!impresora.booTerminar(strError)) {
        AvisoImpresion(strError);
        return false;
    }
    m_strFicheroImpreso = impresora.strFicheroPDF();
    return true;
}

// Prints the block in the width of the rule it is given: date, time and model on the right, one to
// a line, the title sharing the line of the time and the subtitle, if any, below.
void ctrlLista::ImprimirTitulo(clsImpresoraLista& impresora, const QString& strTitulo,
                               const QString& strSubTitulo, const QString& strModelo, bool booNegrita,
                               const QString& strLinea, int16_t intTamaño) {
    using BFG_STR::intALINEAR_DERECHA;
    using BFG_STR::intALINEAR_IZQUIERDA;
    using BFG_STR::intJUSTIFICAR_TEXTO;
    const int32_t W = static_cast<int32_t>(strLinea.size());
    const QString D = T::FormatoFecha(QDate::currentDate(), u"dd/mm/yyyy");
    // The three values share one width so that their labels line up: 10 for the date, or more for
    // a longer model, 12 for one of 12 characters.
    int32_t n = static_cast<int32_t>(D.size());
    if (strModelo.size() > D.size()) n = static_cast<int32_t>(T::Trim(strModelo).size());
    // The labels are resources 120 to 122, moved by the language offset, and fitted to 6
    // characters so that the colons fall in one column.
    auto etiqueta = [this](int32_t k) {
        return basLista::strAjustar(strCargarRecurso(100 + k + m_intDesplazamientoIdioma),
                                    intJUSTIFICAR_TEXTO, intALINEAR_IZQUIERDA, 6);
    };
    auto valor = [n](const QString& s) {
        return basLista::strAjustar(s, intJUSTIFICAR_TEXTO, intALINEAR_DERECHA, n);
    };
    auto derecha = [W](const QString& s) {
        return basLista::strAjustar(s, intJUSTIFICAR_TEXTO, intALINEAR_DERECHA, W);
    };

    impresora.ImprimirCadena(booNegrita, derecha(etiqueta(20) + u": "_s + valor(D)), intTamaño);

    const QString strT = T::UCase(T::Trim(strTitulo));
    const int32_t lngT = static_cast<int32_t>(strT.size());
    const QString H =
        derecha(etiqueta(21) + u": "_s + valor(T::FormatoHora(QTime::currentTime(), u"hh:nn:ss")));
    // The title is laid over the left of the time line, and the rest of that line follows from the
    // next character. With a width of 80 and a title of 20, ten blanks and the title fill 30, and
    // the line goes on from its character 31. A title that does not fit with the indent starts at
    // the margin.
    const QString strLineaTitulo =
        lngT + 10 <= W ? T::Space(10) + strT + T::Mid(H, lngT + 11) : strT + T::Mid(H, lngT + 1);
    impresora.ImprimirCadena(booNegrita, strLineaTitulo, intTamaño);

    impresora.ImprimirCadena(booNegrita, derecha(etiqueta(22) + u": "_s + valor(strModelo)), intTamaño);

    if (!T::Trim(strSubTitulo).isEmpty()) {
        const QString S = basLista::strAjustar(T::UCase(T::Trim(strSubTitulo)), intJUSTIFICAR_TEXTO,
                                               intALINEAR_IZQUIERDA, W);
        // The trimmed text is measured, since S has already been fitted to the full width. With a
        // width of 80, a subtitle of up to 70 characters is indented like the title.
        impresora.ImprimirCadena(booNegrita, T::Trim(S).size() + 10 <= W ? T::Space(10) + S : S, intTamaño);
    }
}

} // namespace PAZ83
