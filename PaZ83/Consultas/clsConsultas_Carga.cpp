// The result list: its columns, every load of the result with its totals and status line, the
// combo filled from a query, and the fitting of a text to a width.
#include "clsConsultas.h"

#include "ApoyoConsultas.h"
#include "BFG_FOR.h"
#include "BaseDatos.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_MENSAJES.h"
#include "FuncConversionYColecciones.h"
#include "PAZ83_MAIN.h"
#include "ResultadoBD.h"
#include "Texto.h"
#include "TransaccionBD.h"
#include "basLista.h"
#include "clsControlesVentana.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsModeloConsulta.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace ApoyoConsultas;

namespace {

const QString strTITULO_CARGAR = QStringLiteral("Cargar ListView");
// Widest printed line, in characters, that a load accepts before it sets booAnchuraExcedida. It is
// the same 170 that booImprimirListView uses as the line width of a landscape listing in the small
// type, so change both together.
constexpr int32_t lngANCHO_MAXIMO_IMPRESO = 170;

// The list's alignment of a definition's ALINEACION; false for a code that is none of the three.
bool booAlineacion(const QString& strAlineacion, Qt::Alignment& alineacion) {
    // Blanks and case do not matter, so " d " reads as D. For an unknown code alineacion is left
    // untouched, and ConfigurarListView relies on that to keep the alignment of the column before.
    const QString s = T::UCase(T::Trim(strAlineacion));
    if (s == u"I")
        alineacion = Qt::AlignLeft;
    else if (s == u"D")
        alineacion = Qt::AlignRight;
    else if (s == u"C")
        alineacion = Qt::AlignHCenter;
    else
        return false;
    return true;
}

// A text without blanks around it; one that has none is kept as it is, not copied.
QString strRecortado(const QString& s) {
    // The test for empty comes first because front() and back() need at least one character. Only
    // the blank itself is looked for at the two ends.
    if (s.isEmpty() || (s.front() != u' ' && s.back() != u' ')) return s;
    return T::Trim(s);
}

// An amount of two decimals as a column of the data source holds it: a whole number as it is, a
// floating-point one by its shortest decimal text rounded half up to the cent, anything else read
// as a database text (BFG_FOR::curBAS_VAL, which also reports what does not fit).
Moneda curImporteBD(const Variante& v) {
    if (v.booEs(Plataforma::TipoVariante::Long)) return Moneda::DesdeEntero(v.lngValor());
    if (v.booEs(Plataforma::TipoVariante::Doble)) {
        // The value goes through its decimal text so that the rounding works on the digits seen,
        // not on the binary fraction: 12.345 gives 1235 cents, then 123500 ten-thousandths, which
        // is 12.35. The limits keep the product by 100 inside 64 bits. A value that fails one of
        // the steps falls to the text reading below.
        Plataforma::NumeroDecimal numero;
        int64_t lngCentimos = 0;
        Plataforma::OpcionesLecturaNumero opciones;
        opciones.exponente = Plataforma::ExponenteNumero::E;
        if (Plataforma::booLeerNumeroDecimal(v.strCStr(), opciones, numero) &&
            numero.booEscalar(2, Plataforma::Redondeo::MitadLejosDeCero, lngCentimos) &&
            lngCentimos <= INT64_MAX / 100 && lngCentimos >= INT64_MIN / 100)
            return Moneda::DesdeDiezmilesimas(lngCentimos * 100);
    }
    return BFG_FOR::curBAS_VAL(v.strCStr(), QStringLiteral("E"));
}

// Callers that pass no number of decimals get two. The status line does so for every column total,
// also for a column listed with four.
QString strImporte(Moneda cur, int16_t intDecimales = 2) {
    return FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, intDecimales, true);
}

// What one output column of the data source becomes in a load.
struct ColumnaCarga {
    // Key under which the cell's text goes into the row handed to objControlConsultas.
    QString strNombre;
    QString strTipo;
    int32_t lngModelo = -1; // the list's column (from 0), -1 for a hidden one
    int32_t lngTotal = -1;  // its total, -1 when not totalled
    // Width in characters on paper. At 0 or less the column adds nothing to the measured line and
    // is not checked for numbers that are too wide.
    int32_t lngAnchoImpreso = 0;
};

} // namespace

// Turns the visible entries of colCamposSalida into column definitions, gives them to the model
// and only then sets the widths, since the header has no sections to measure until the model has
// its columns. booCargarListView checks its column numbers against the columns configured here, so
// this has to run before a load.
void clsConsultas::ConfigurarListView(iFormularioConsulta& p_Form, QTableView& p_objListView) {
    // A report view: whole rows selected one at a time, grid lines, nothing editable, the
    // selection still shown when the list loses the focus.
    p_objListView.setSelectionBehavior(QAbstractItemView::SelectRows);
    p_objListView.setSelectionMode(QAbstractItemView::SingleSelection);
    p_objListView.setEditTriggers(QAbstractItemView::NoEditTriggers);
    p_objListView.setShowGrid(true);
    p_objListView.setWordWrap(false);
    p_objListView.setSortingEnabled(false);
    QPalette paleta = p_objListView.palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                    paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    p_objListView.setPalette(paleta);
    p_objListView.verticalHeader()->hide();
    // Row heights are fixed at the font's height plus 4 pixels, so they do not depend on the
    // contents of the rows.
    p_objListView.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    p_objListView.verticalHeader()->setDefaultSectionSize(p_objListView.fontMetrics().height() + 4);
    p_objListView.horizontalHeader()->setHighlightSections(false);
    p_objListView.horizontalHeader()->setStretchLastSection(false);

    std::vector<clsModeloConsulta::DefinicionColumna> columnas;
    std::vector<int> anchos;
    // Both live outside the loop on purpose: a code or width that cannot be read leaves the value
    // of the visible column before it. With the alignments D and then an unknown code, both
    // columns stand to the right.
    Qt::Alignment alineacion = Qt::AlignLeft;
    int intAncho = 0;
    int32_t lngPosicion = 0;
    const QFontMetrics metricas = p_Form.Formulario().fontMetrics();
    for (const Variante& v : colCamposSalida) {
        // Counted before hidden fields are skipped, so it is the place among all the output
        // fields. The forced left alignment below therefore applies only when the very first field
        // is visible; if that one is hidden, the first visible column follows its own definition.
        ++lngPosicion;
        if (!strCampo(v, intSAL_INVISIBLE).isEmpty()) continue;
        clsModeloConsulta::DefinicionColumna c;
        if (lngPosicion == 1)
            alineacion = Qt::AlignLeft;
        else
            booAlineacion(strCampo(v, intSAL_ALINEACION), alineacion);
        c.alineacion = alineacion;
        c.strTitulo = strCampo(v, strIdioma == u"E" ? intSAL_DES_EUS : intSAL_DES_CAS);
        const QString strTipo = strCampo(v, intSAL_TIPO_DATO);
        // Only amounts and dates get a cell type of their own. Other data types keep the
        // definition's default.
        if (strTipo == strTIPO_IMP || strTipo == strTIPO_CUR4) {
            c.tipo = clsModeloConsulta::TipoCelda::Importe;
            c.intDecimales = strTipo == strTIPO_CUR4 ? 4 : 2;
        } else if (strTipo == strTIPO_FEC) {
            c.tipo = clsModeloConsulta::TipoCelda::Fecha;
        }
        // Without a defined width the column takes that of its heading in the form's font. A
        // defined one must fit 16 bits and is converted from twips to pixels. One that does not
        // convert is reported, and the column gets the width of the visible column before it, or 0
        // when there is none.
        const QString strAncho = strCampo(v, intSAL_ANCHURA_PAN);
        int16_t intTwips = 0;
        if (strAncho.isEmpty())
            intAncho = metricas.horizontalAdvance(c.strTitulo);
        else if (Variante(strAncho).booCInt(intTwips))
            intAncho = ApoyoVentanas::Px(intTwips);
        else
            Informar(ZJ05_GESBAS::ErroresBD::strTextoTiposNoCoinciden(),
                     QStringLiteral("Configurar List View"));
        columnas.push_back(std::move(c));
        // Grows in step with columnas, so index i of both is the same column of the model.
        anchos.push_back(intAncho);
    }
    Modelo().Configurar(std::move(columnas));
    // Setting a model gives the view a new selection model, so it is done only when the view shows
    // a different one.
    if (p_objListView.model() != m_modelo.get()) p_objListView.setModel(m_modelo.get());
    // A width defined narrower than its heading would cut the heading (a right-aligned one loses
    // its first letters): the column is as wide as its heading needs, the sort arrow included.
    QHeaderView& cabecera = *p_objListView.horizontalHeader();
    const bool booIndicador = cabecera.isSortIndicatorShown();
    // Qt adds the room of the sort arrow to the size hint only while the indicator is shown. It is
    // switched on for the measuring and put back as it was afterwards.
    cabecera.setSortIndicatorShown(true);
    for (size_t i = 0; i < anchos.size(); ++i) {
        const int intColumna = static_cast<int>(i);
        // A column defined at 40 pixels whose heading needs 65 becomes 65; one defined at 120
        // stays at 120.
        p_objListView.setColumnWidth(intColumna, std::max(anchos[i], cabecera.sectionSizeHint(intColumna)));
    }
    cabecera.setSortIndicatorShown(booIndicador);
}

// Loads the list from the statement that booGenerarConsulta builds and leaves m_totales,
// colTotalesAdicionales, lngTotalRegistros and booAnchuraExcedida ready for booImprimirListView.
// An empty result counts as success. When reading breaks off halfway it returns false, but the
// rows already read stay in the list.
bool clsConsultas::booCargarListView(iFormularioConsulta& p_Form, QTableView& p_objListView,
                                     int32_t p_lngCodMen, bool p_booOrdenar) {
    basLista::RelojArena reloj;
    QWidget& form = p_Form.Formulario();
    const ZJ05_GESPAN::clsControlesVentana controles(form);
    // One flag in place of early returns: after a failure the later steps still have to close the
    // result, publish the model and restore the list's background.
    bool booFallo = false;

    // 2. A new result: no width mark, no rows.
    booAnchuraExcedida = false;
    if (p_objListView.model() != m_modelo.get()) p_objListView.setModel(m_modelo.get());
    // The new rows come in the statement's order: no column stands sorted.
    p_objListView.horizontalHeader()->setSortIndicatorShown(false);
    clsModeloConsulta& modelo = Modelo();
    const bool booGancho = objControlConsultas != nullptr;
    // With a hook, cells are written only through PonerTexto, because the hook works on texts. The
    // model has to know this before its first row.
    modelo.EstablecerSoloTextos(booGancho);

    // 3, 4. No totals yet: one for every totalled column, at 0.
    colTotalesAdicionales = Coleccion::Nueva();
    // Calls to the hook follow a fixed order: IniciarConsulta once before the statement is built,
    // ElementoListado once for each row, and ObtenerTotalesAdicionales at the end, only when the
    // load succeeded and the count is at least 1.
    if (booGancho) objControlConsultas->IniciarConsulta();
    m_totales.clear();
    std::vector<ColumnaCarga> columnas;
    int32_t lngPosicion = 0;
    // Starts at 1 for the blank that opens each printed line. A printed column adds its width and
    // one blank after it, so widths of 10 and 20 make 1 + 11 + 21 = 33. The sum has to follow the
    // way booImprimirListView builds its lines.
    int32_t lngAnchoFila = 1;
    for (const Variante& v : colCamposSalida) {
        ++lngPosicion;
        ColumnaCarga c;
        c.strNombre = strCampo(v, intSAL_NOMBRE_BD);
        c.strTipo = strCampo(v, intSAL_TIPO_DATO);
        c.lngAnchoImpreso = lngEntero(strCampo(v, intSAL_ANCHURA_IMP));
        // strCOL_LIS counts from 1 and the model from 0, so 3 becomes column 2. A value of 0, or
        // one past the model's last column, leaves -1: the field is not shown but can still be
        // totalled.
        if (const auto def = v.colValor(); def && def->Item(strCOL_LIS).intValor() > 0 &&
                                           def->Item(strCOL_LIS).intValor() <= modelo.lngColumnas()) {
            c.lngModelo = def->Item(strCOL_LIS).intValor() - 1;
            if (c.lngAnchoImpreso > 0) lngAnchoFila += c.lngAnchoImpreso + 1;
        }
        if (!strCampo(v, intSAL_TOTALIZAR).isEmpty()) {
            // The size before the insertion is the index the new total will have, so the first
            // totalled column gets 0.
            c.lngTotal = static_cast<int32_t>(m_totales.size());
            TotalColumna t;
            t.lngPosicion = lngPosicion;
            t.strDescripcion = strCampo(v, strIdioma == u"E" ? intSAL_DES_EUS_ABR : intSAL_DES_CAS_ABR);
            m_totales.push_back(std::move(t));
        }
        // Hidden fields are kept too, because the index in this vector is used below as the column
        // number in the result. The statement must therefore return its columns in the order of
        // colCamposSalida.
        columnas.push_back(std::move(c));
    }

    // 5, 6. The statement, counted and read in one snapshot of the working database.
    SentenciaConsulta sentencia;
    if (!booGenerarConsulta(p_Form, sentencia)) booFallo = true;
    // Checked only when the statement was built, so that a single failure does not lead to a
    // second message.
    if (!booFallo && !DtbEscritura) {
        Informar(strERR_SIN_OBJETO, strTITULO_CARGAR);
        booFallo = true;
    }
    ZJ05_GESBAS::ErrorBD error;
    std::unique_ptr<ZJ05_GESBAS::TransaccionBD> instantanea;
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst;
    int32_t lngFilas = 0;
    if (!booFallo) {
        // Opened before the count so that the count and the rows agree. What the opening leaves in
        // error is cleared, and so the message shown below can only come from one of the two
        // queries.
        instantanea = std::make_unique<ZJ05_GESBAS::TransaccionBD>(*DtbEscritura, error);
        error.Limpiar();
        if (auto recuento = DtbEscritura->AbrirResultado(sentencia.strRecuento, sentencia.valores, error)) {
            // Known before any row is read, because the progress window needs its maximum and the
            // status line shows this count.
            lngFilas = recuento->Valor(0).lngCLng();
            recuento->Cerrar();
            rst = DtbEscritura->AbrirResultado(sentencia.strSQL, sentencia.valores, error);
        }
        // rst is empty whether the count or the rows failed to open, so this one test covers both.
        if (!rst) {
            Informar(error.strDescripcion, strTITULO_CARGAR);
            booFallo = true;
        }
    }

    // 7. The count, and the progress window when there are rows.
    std::unique_ptr<F_MENSAJES> progreso;
    if (!booFallo) {
        lngTotalRegistros = lngFilas;
        if (lngFilas == 0) {
            const QString strMensaje = ObtenerMensaje(QStringLiteral("PAN"), 61, strIdioma);
            // qobject_cast gives null for a missing control as well as for one of another class,
            // so a form without this label is simply left alone.
            if (auto* lbl = qobject_cast<QLabel*>(controles.pControl(QStringLiteral("lblEstado"), 0)))
                lbl->setText(strMensaje);
            Plataforma::MsgBox(strMensaje, Plataforma::BotonesDialogo::Aceptar,
                               Plataforma::IconoDialogo::Informacion, form.windowTitle());
        } else {
            // Exists only when there are rows, which is why the loop tests the pointer before each
            // step.
            progreso = std::make_unique<F_MENSAJES>(&form);
            progreso->strMensaje(ObtenerMensaje(QStringLiteral("PAN"), 63, strIdioma));
            progreso->lngMaximo(lngFilas);
            progreso->Mostrar();
        }
    }

    // 8. Every row once, forward.
    while (!booFallo && rst && !rst->booEOF()) {
        if (progreso) progreso->Incrementar();
        // A fresh collection for every row, and only with a hook. Without one the model's row is
        // opened here, because the calls that fill cells name no row.
        std::shared_ptr<Coleccion> colFila = booGancho ? Coleccion::Nueva() : nullptr;
        if (!booGancho) modelo.NuevaFila();
        for (size_t i = 0; i < columnas.size(); ++i) {
            const ColumnaCarga& c = columnas[i];
            const auto n = static_cast<int32_t>(i);
            const bool booNulo = rst->booEsNulo(n);
            Moneda curSuma;
            bool booSuma = false;
            QString strTexto;
            if (c.strTipo == strTIPO_IMP || c.strTipo == strTIPO_CUR4) {
                const int16_t intDecimales = c.strTipo == strTIPO_CUR4 ? 4 : 2;
                Moneda cur;
                // A null amount leaves cur at its initial value and is still listed and added like
                // any other amount.
                if (!booNulo) {
                    const Variante valor = rst->Valor(n);
                    // Amounts of two decimals are rounded to the cent by curImporteBD. Those of
                    // four are converted directly, and read from their text if that conversion
                    // fails.
                    if (intDecimales == 2)
                        cur = curImporteBD(valor);
                    else if (!valor.booCCur(cur))
                        cur = FuncConversionYColecciones::curPAN_MEM_Currency(valor.strCStr(), 4);
                }
                curSuma = cur;
                booSuma = true;
                if (c.lngModelo >= 0) {
                    if (booGancho)
                        strTexto = strImporte(cur, intDecimales);
                    else
                        modelo.PonerImporte(c.lngModelo, cur);
                }
            } else if (c.strTipo == strTIPO_NUM) {
                // A null number is listed as 0, whereas a null text or date leaves its cell empty.
                // The text is turned into a number only for a totalled column, and this happens
                // for a hidden one as well.
                strTexto = booNulo ? QStringLiteral("0") : strRecortado(rst->strTexto(n));
                if (c.lngTotal >= 0) {
                    curSuma = BFG_FOR::curBAS_VAL(strTexto, QStringLiteral("E"));
                    booSuma = true;
                }
                if (c.lngModelo >= 0 && !booGancho) modelo.PonerTexto(c.lngModelo, strTexto);
            } else if (c.strTipo == strTIPO_FEC) {
                if (!booNulo && c.lngModelo >= 0) {
                    strTexto = strRecortado(rst->strTexto(n));
                    // Stays invalid when the text is no date, and the cell then shows the text as
                    // it came. With a hook the date travels as text: the fifth of March 2024 is
                    // handed over as 05/03/2024.
                    QDate dat;
                    if (Variante(strTexto).booCDate(dat)) strTexto = T::FormatoFecha(dat, u"dd/mm/yyyy");
                    if (!booGancho) {
                        if (dat.isValid())
                            modelo.PonerFecha(c.lngModelo, dat);
                        else
                            modelo.PonerTexto(c.lngModelo, strTexto);
                    }
                }
            } else if (!booNulo && c.lngModelo >= 0) {
                strTexto = strRecortado(rst->strTexto(n));
                if (!booGancho) modelo.PonerTexto(c.lngModelo, strTexto);
            }
            // Totals are taken from the data before the hook sees the row, so texts that it
            // changes do not alter them.
            if (booSuma && c.lngTotal >= 0) {
                TotalColumna& t = m_totales[static_cast<size_t>(c.lngTotal)];
                // After the first overflow nothing more is added to this total. It is reported
                // once after the loop and left out of both the status line and the foot of the
                // listing.
                if (!t.booDesbordado && !t.curValor.booAcumular(curSuma)) t.booDesbordado = true;
            }
            // Added even when the text is empty. Leaving a null out would move the following texts
            // one column to the left, since they are read back by position.
            if (colFila && c.lngModelo >= 0) colFila->booAgregar(Variante(strTexto), c.strNombre);
        }
        if (booGancho) {
            // After this call the row may be missing or have another number of items, hence the
            // test for null and the smaller of the two counts: 3 texts for 5 columns fill the
            // first three. A missing row still leaves an empty line in the list.
            objControlConsultas->ElementoListado(colFila);
            modelo.NuevaFila();
            if (colFila)
                for (int32_t j = 0; j < std::min(colFila->Count(), modelo.lngColumnas()); ++j)
                    modelo.PonerTexto(j, colFila->Item(j + 1).strCStr());
        }
        // A failure to advance has to end the loop through booFallo, because the end of the result
        // may never be reached.
        if (!rst->booMoverSiguiente(error)) {
            Informar(error.strDescripcion, strTITULO_CARGAR);
            booFallo = true;
        }
    }

    // 9. The result is let go; what was listed shows.
    if (rst) rst->Cerrar();
    // The result goes before the transaction it was read in, so it never outlives its snapshot.
    rst.reset();
    instantanea.reset();
    modelo.Publicar();
    for (const TotalColumna& t : m_totales)
        if (t.booDesbordado)
            Informar(QStringLiteral("El total de la columna '%1' es demasiado grande.").arg(t.strDescripcion),
                     strTITULO_CARGAR);

    // The width mark: a line longer than the listing holds, or a number wider than its column,
    // which the listing could only cut.
    if (modelo.lngFilas() > 0) {
        if (lngAnchoFila > lngANCHO_MAXIMO_IMPRESO) booAnchuraExcedida = true;
        // Only amounts and numbers are checked, as a cut text can still be read but a cut figure
        // would be wrong. An amount of 10 characters in a column of 9 sets the mark, and
        // booImprimirListView then refuses to print.
        for (const ColumnaCarga& c : columnas)
            if (c.lngModelo >= 0 && c.lngAnchoImpreso > 0 &&
                (c.strTipo == strTIPO_IMP || c.strTipo == strTIPO_CUR4 || c.strTipo == strTIPO_NUM) &&
                modelo.lngLongitudMaxima(c.lngModelo) > c.lngAnchoImpreso)
                booAnchuraExcedida = true;
    }

    // 10. The print button (and the sort one) follow the result.
    if (!booFallo) {
        // The buttons are touched only after a successful load; a failed one leaves them as they
        // were. The sort button follows only when the caller asked for it.
        const bool booFilas = modelo.lngFilas() > 0;
        if (auto* cmd = qobject_cast<QWidget*>(controles.pControl(QStringLiteral("Cmd"), 1)))
            cmd->setEnabled(booFilas);
        if (p_booOrdenar)
            if (auto* cmd = qobject_cast<QWidget*>(controles.pControl(QStringLiteral("Cmd"), 4)))
                cmd->setEnabled(booFilas);
    }

    // 11. The status line: the count and every total.
    if (!booFallo && lngTotalRegistros >= 1) {
        // With no rows this step is skipped and the label keeps the message set in step 7. A total
        // reads "Total X: 10" in Spanish and "X guztira: 10" in Basque.
        const QString strEtiqueta = strIdioma == u"E" ? QStringLiteral(" guztira: ") : QStringLiteral(": ");
        auto total = [this, &strEtiqueta](const QString& strDescripcion, const QString& strValor) {
            return strIdioma == u"E"
                       ? QStringLiteral("  ") + strDescripcion + strEtiqueta + strValor + QStringLiteral("  ")
                       : QStringLiteral("  Total ") + strDescripcion + strEtiqueta + strValor +
                             QStringLiteral("  ");
        };
        // A p_lngCodMen of -1 stands for the usual message, number 62.
        QString strEstado =
            ObtenerMensaje(QStringLiteral("PAN"), p_lngCodMen == -1 ? 62 : p_lngCodMen, strIdioma) +
            QString::number(lngTotalRegistros) + QStringLiteral("  ");
        for (const TotalColumna& t : m_totales)
            if (!t.booDesbordado) strEstado += total(t.strDescripcion, strImporte(t.curValor));
        if (booGancho) {
            // The hook may leave the pointer null. An empty collection then takes its place,
            // because it is dereferenced just below.
            objControlConsultas->ObtenerTotalesAdicionales(colTotalesAdicionales);
            if (!colTotalesAdicionales) colTotalesAdicionales = Coleccion::Nueva();
            // Has to come before the loop, which reads the type of every additional total.
            CompletarTotalesAdicionales(*colTotalesAdicionales);
            for (const Variante& v : *colTotalesAdicionales) {
                const auto t = v.colValor();
                if (!t) continue;
                const Variante valor = t->Item(strVALOR);
                const QString strValor =
                    t->Item(strTIPO).strCStr() == strTIPO_IMP ? strImporte(valor.curCCur()) : valor.strCStr();
                strEstado += total(t->Item(strDESCRIPCION).strCStr(), strValor);
            }
        }
        if (auto* lbl = qobject_cast<QLabel*>(controles.pControl(QStringLiteral("lblEstado"), 0)))
            lbl->setText(strEstado);
    }

    // 12, 13.
    progreso.reset();
    QPalette paleta = p_objListView.palette();
    paleta.setColor(QPalette::Base, Qt::white);
    p_objListView.setPalette(paleta);
    return !booFallo;
}

// Adds the first column of each row to the combo and, when asked, the second to
// p_colValoresAuxiliares. Neither is emptied here: a caller that matches them by position must
// pass both empty, and then combo index i goes with auxiliary item i + 1.
bool clsConsultas::booCargarCombo(QComboBox& p_objComboBox, const QString& p_strSQL,
                                  Coleccion* p_colValoresAuxiliares) {
    const QString strTitulo = QStringLiteral("Cargar Combo");
    if (!goInterfazAlmacEscritura) {
        Informar(strERR_SIN_OBJETO, strTitulo);
        return false;
    }
    Coleccion datos;
    goInterfazAlmacEscritura->booRecuperarDatosSQL(p_strSQL, datos);
    for (const Variante& v : datos) {
        const auto fila = v.colValor();
        // Skips the row for the combo and the auxiliary values alike, which keeps the two in step.
        if (!fila) continue;
        p_objComboBox.addItem(fila->Item(1).strCStr());
        if (p_colValoresAuxiliares) p_colValoresAuxiliares->booAgregar(fila->Item(2));
    }
    // Also the way a query without rows is told to the user. Items that were in the combo before
    // the call count too.
    if (p_objComboBox.count() == 0) {
        Informar(QStringLiteral("El valor de la propiedad no es válido."), strTitulo);
        return false;
    }
    p_objComboBox.setCurrentIndex(0);
    return true;
}

// Returns a text of exactly p_lngAncho characters: cut on the right if longer, filled with blanks
// if shorter. A negative width is reported and gives an empty text.
QString clsConsultas::strAjustarCadena(const QString& p_strCadena, int32_t p_lngAncho,
                                       const QString& p_strAlineacion) {
    const int32_t lngLongitud = static_cast<int32_t>(p_strCadena.size());
    if (p_lngAncho < 0) {
        Informar(QStringLiteral("El argumento o la llamada al procedimiento no son válidos."),
                 QStringLiteral("Ajustar Cadena"));
        return QString();
    }
    // Comes before the alignment is looked at, so a longer text is cut in the same way for any
    // code. A shorter one with an unknown code gives an empty text, and here the codes must match
    // exactly, capitals included.
    if (lngLongitud > p_lngAncho) return p_strCadena.left(p_lngAncho);
    const int32_t n = p_lngAncho - lngLongitud;
    if (p_strAlineacion == u"I") return p_strCadena + T::Space(n);
    if (p_strAlineacion == u"D") return T::Space(n) + p_strCadena;
    if (p_strAlineacion == u"C") {
        // In the default rounding mode halves go to the even number: 3 blanks split into 2 and 1,
        // but 5 into 2 and 3. The right side takes the remainder, so the width always adds up.
        const auto l = static_cast<int32_t>(std::nearbyint(n / 2.0));
        return T::Space(l) + p_strCadena + T::Space(n - l);
    }
    return QString();
}

// Gives the amount type to each additional total that came without one. This works only because
// colValor hands out the stored collection itself, so the entry added here is seen by those who
// read the totals later.
void clsConsultas::CompletarTotalesAdicionales(Coleccion& p_colTotales) {
    for (const Variante& v : p_colTotales)
        if (const auto t = v.colValor(); t && !booTieneTipo(*t))
            t->booAgregar(Variante(strTIPO_IMP), strTIPO);
}

bool clsConsultas::booTieneTipo(const Coleccion& p_colTotal) {
    return p_colTotal.booExiste(strTIPO);
}

} // namespace PAZ83
