// The listing of the last load: page headers with the titles, date, time, page and the column
// headings; one line a row, each column fitted to its print width; the foot with the number of
// records and the totals.
#include "clsConsultas.h"

#include "ApoyoConsultas.h"
#include "BFG_STR.h"
#include "Dialogos.h"
#include "FuncConversionYColecciones.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "basLista.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QTableView>
#include <QWidget>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace ApoyoConsultas;
using BFG_STR::intALINEAR_CENTRO;
using BFG_STR::intALINEAR_DERECHA;
using BFG_STR::intALINEAR_IZQUIERDA;
using BFG_STR::intJUSTIFICAR_NUMERICO;
using BFG_STR::intJUSTIFICAR_TEXTO;

namespace {

const QString strTITULO_IMPRIMIR = QStringLiteral("booImprimirListView");
constexpr QChar chRAYA_ALTA = QChar(0x00AF); // the macron of the ANSI code page (175)
constexpr int16_t intSIN_ALINEACION = 0;     // cut, not filled
// The lines of a page that its header, foot and margin take.
constexpr int32_t lngLINEAS_RESERVADAS = 22;

// The listing's alignment of ALINEACION; the one in force for any other code.
int16_t intAlineacion(const QString& strAlineacion, int16_t intAnterior) {
    // Reads the codes as the list does, but an unknown one returns the alignment passed in.
    // Callers feed each result into the next call, so it carries over from column to column.
    const QString s = T::UCase(T::Trim(strAlineacion));
    if (s == u"I") return intALINEAR_IZQUIERDA;
    if (s == u"D") return intALINEAR_DERECHA;
    if (s == u"C") return intALINEAR_CENTRO;
    return intAnterior;
}

// Takes the display text of the cell, so the listing shows what the list shows. A cell without
// data gives an empty text.
QString strTexto(const QAbstractItemModel& m, int r, int c) {
    return m.data(m.index(r, c)).toString();
}

} // namespace

// A failed line is remembered, not returned, so the routines that print headers, rows and foot
// need no checks of their own. booImprimirListView clears the flag at the start and tests it once
// at the end.
void clsConsultas::Imprimir(const QString& p_strLinea, int32_t p_lngTamaño) {
    if (!m_Impresora.booImprimirLinea(false, p_strLinea, p_lngTamaño)) m_booLineaPerdida = true;
}

QString clsConsultas::strCarpetaPDFDefecto() {
    // A working folder made only of blanks counts as not set, and the program's folder is used in
    // its place.
    const QString strCarpeta =
        gstrCarpetaTrabajo.trimmed().isEmpty() ? strCarpetaPrograma() : gstrCarpetaTrabajo;
    return QDir(strCarpeta).filePath(QStringLiteral("PDF"));
}

// Prints the rows now in p_objListView with the definitions in colCamposSalida and the totals of
// the last load. The job runs from booComenzar to either booTerminar or Abandonar, so any new way
// out between them has to end it too.
bool clsConsultas::booImprimirListView(iFormularioConsulta& p_Form, QTableView& p_objListView) {
    basLista::RelojArena reloj;
    QWidget& form = p_Form.Formulario();
    // Characters in a line: 170 in landscape, 152 there with the large type, and 70 in portrait
    // for both sizes.
    const int32_t W = booApaisado ? (booLetraGrande ? 152 : 170) : 70;
    const int32_t lngTamaño = booLetraGrande ? 9 : 8;

    // Tested before the job is started, so there is nothing to abandon on the way out.
    if (booAnchuraExcedida) {
        // A large amount in the data can set it: told in the user's language.
        Plataforma::MsgBox(
            strIdioma == u"E"
                ? QString::fromUtf8("Inprimatzeko gehienezko zabalera gainditu da. Inprimatutako "
                                    "irteerako zutabeen zabalera berriz zehaztu behar da.")
                : QString::fromUtf8("Se ha sobrepasado el máximo de anchura de impresión. "
                                    "Debe redefinir el ancho de las columnas de salida impresa."),
            Plataforma::BotonesDialogo::AceptarCancelar, Plataforma::IconoDialogo::Exclamacion,
            form.windowTitle());
        return false;
    }
    const QAbstractItemModel* pLista = p_objListView.model();
    if (!pLista) {
        Informar(strERR_SIN_OBJETO, strTITULO_IMPRIMIR);
        return false;
    }
    const QAbstractItemModel& lista = *pLista;

    // Emptied first, so after a failed listing it does not still name the file of an earlier one.
    m_strFicheroImpreso.clear();
    m_booLineaPerdida = false;
    QString strError;
    const QString strTrabajo =
        T::Trim(strTituloImpreso).isEmpty() ? QStringLiteral("Listado") : T::Trim(strTituloImpreso);
    if (!m_Impresora.booComenzar(strTrabajo, booApaisado, strCarpetaPDFDefecto(), strError)) {
        Informar(strError, strTITULO_IMPRIMIR);
        return false;
    }
    // A printer below its high quality loses two characters of the header's width.
    const int32_t H = m_Impresora.booAltaCalidad() ? W : W - 2;

    const int32_t R = lista.rowCount();
    const int32_t C = lista.columnCount();
    int32_t L = 0, P = 0;
    QString strFecha, strHora;
    // Called once before the first header, so every page shows the same date, time and number of
    // pages.
    intTotalHojas(R, lngTamaño, L, P, strFecha, strHora);

    // Each list column's print width and how it is fitted; the first column of an amount of four
    // decimals also counts as an amount.
    struct ColumnaImpresa {
        int32_t lngAncho = 0;
        bool booImporte = false;
        int16_t intAlineacion = intSIN_ALINEACION;
    };
    std::vector<ColumnaImpresa> columnas(static_cast<size_t>(C));
    int16_t intAnterior = intSIN_ALINEACION;
    for (int32_t c = 0; c < C; ++c) {
        // The list has only the visible columns, so its column number, counted from 1, has to be
        // translated into a position in colCamposSalida, which holds the hidden ones too.
        const Variante def = colCamposSalida.Item(intIdxColSalida(static_cast<int16_t>(c + 1)));
        ColumnaImpresa& col = columnas[static_cast<size_t>(c)];
        // A negative width becomes 0, and 0 means that the column is not printed.
        col.lngAncho = std::max<int32_t>(0, lngEntero(strCampo(def, intSAL_ANCHURA_IMP)));
        const QString strTipo = T::UCase(strCampo(def, intSAL_TIPO_DATO));
        col.booImporte = strTipo == strTIPO_IMP || (c == 0 && strTipo == strTIPO_CUR4);
        // Leaves before the alignment is read, so a column that is not printed passes nothing on
        // to the next one. Amounts pass nothing on either, as the row loop aligns them by itself.
        if (col.lngAncho == 0) continue;
        if (!col.booImporte) intAnterior = intAlineacion(strCampo(def, intSAL_ALINEACION), intAnterior);
        col.intAlineacion = intAnterior;
    }

    int32_t lngHoja = 1;
    ImprimirCabecerasPagina(lista, lngHoja, P, strFecha, strHora, lngTamaño, H);
    int32_t k = 1;
    for (int32_t r = 0; r < R; ++r) {
        // Tested before a row is printed, not after, so a page is opened only when a row is
        // waiting for it. With 40 rows a page, 80 rows end on page 2 and no empty third page
        // follows, which agrees with the total from intTotalHojas.
        if (k > L) {
            // A failed change of page counts as a lost line, and the listing is abandoned at the
            // end.
            if (!m_Impresora.booNuevaPagina()) m_booLineaPerdida = true;
            k = 1;
            ++lngHoja;
            ImprimirCabecerasPagina(lista, lngHoja, P, strFecha, strHora, lngTamaño, H);
        }
        // One blank at the start and one after each column, the same layout that the header uses
        // for its headings and that booCargarListView measures.
        QString strLinea = QStringLiteral(" ");
        for (int32_t c = 0; c < C; ++c) {
            const ColumnaImpresa& col = columnas[static_cast<size_t>(c)];
            if (col.lngAncho == 0) continue;
            const QString s = strTexto(lista, r, c);
            if (col.booImporte)
                strLinea +=
                    s.size() > col.lngAncho
                        ? BFG_STR::strJustificar(s, intJUSTIFICAR_NUMERICO, intALINEAR_IZQUIERDA,
                                                 col.lngAncho)
                        : BFG_STR::strJustificar(s, intJUSTIFICAR_TEXTO, intALINEAR_DERECHA, col.lngAncho);
            else
                strLinea += BFG_STR::strJustificar(s, intJUSTIFICAR_TEXTO, col.intAlineacion, col.lngAncho);
            strLinea += u' ';
        }
        Imprimir(strLinea, lngTamaño);
        ++k;
    }
    // The rows are not counted against the foot: its lines come out of lngLINEAS_RESERVADAS. Of
    // those 22, the header takes 9 and the foot 5 plus one for each total, closing rule included,
    // so a line added to either reduces what is left for totals and margin.
    ImprimirPiePagina(lngTamaño, W);
    Imprimir(T::String(W, u'_'), lngTamaño);

    // A listing with a line lost is not left as if complete.
    if (m_booLineaPerdida) {
        m_Impresora.Abandonar();
        Informar(strIdioma == u"E" ? QStringLiteral("Ezin izan da zerrenda osoa inprimatu.")
                                   : QStringLiteral("No se ha podido imprimir el listado completo."),
                 strTITULO_IMPRIMIR);
        return false;
    }
    if (!m_Impresora.booTerminar(strError)) {
        Informar(strError, strTITULO_IMPRIMIR);
        return false;
    }
    // Set only after booTerminar has succeeded.
    m_strFicheroImpreso = m_Impresora.strFicheroPDF();
    return true;
}

// Returns its results through the reference parameters. It asks m_Impresora for the lines of a
// page, so booImprimirListView calls it after the job has begun. With 62 lines on a page, 40 rows
// fit; 81 rows then need (81 + 39) / 40 = 3 pages.
void clsConsultas::intTotalHojas(int32_t p_lngFilas, int32_t p_lngTamaño, int32_t& p_lngLineasHoja,
                                 int32_t& p_lngTotalHojas, QString& p_strFecha, QString& p_strHora) {
    // At least one row a page, and one page for an empty listing.
    p_lngLineasHoja = std::max<int32_t>(1, m_Impresora.lngLineasPagina(p_lngTamaño) - lngLINEAS_RESERVADAS);
    p_lngTotalHojas = std::max<int32_t>(1, (p_lngFilas + p_lngLineasHoja - 1) / p_lngLineasHoja);
    // Reloj replaces the system clock when it is set. Date and time come from this one reading, so
    // they belong together even around midnight.
    const QDateTime dtmAhora = Reloj ? Reloj() : QDateTime::currentDateTime();
    p_strFecha = T::FormatoFecha(dtmAhora.date(), u"dd/mm/yyyy");
    p_strHora = T::FormatoHora(dtmAhora.time(), u"hh:nn:ss");
}

void clsConsultas::ImprimirCabecerasPagina(const QAbstractItemModel& p_Lista, int32_t p_lngHoja,
                                           int32_t p_lngTotalHojas, const QString& p_strFecha,
                                           const QString& p_strHora, int32_t p_lngTamaño,
                                           int32_t p_lngAncho) {
    const int32_t H = p_lngAncho;
    // Any language other than C gets the Basque labels.
    const bool booCas = strIdioma == u"C";
    const QString strFecha = booCas ? QStringLiteral("Fecha") : QStringLiteral("Data");
    const QString strHora = booCas ? QStringLiteral("Hora") : QStringLiteral("Ordua");
    const QString strPagina = booCas ? QString::fromUtf8("Página") : QStringLiteral("Orrialdea");

    Imprimir(QString(), p_lngTamaño);
    Imprimir(T::String(H, chRAYA_ALTA), p_lngTamaño);
    // The title is cut to leave room for the label and 15 more characters. With H = 170 and
    // "Fecha" it keeps 150, so the label ends at 155. The time and page lines also end their
    // labels at H - 15, which puts the three values under one another. The limit of 0 matters
    // because left() returns the whole text for a negative count.
    Imprimir(BFG_STR::strJustificar(strTituloModelo, intJUSTIFICAR_TEXTO, intALINEAR_IZQUIERDA, H)
                     .left(std::max<int32_t>(0, H - (T::Len(strFecha) + 15))) +
                 strFecha + QStringLiteral("  ") + p_strFecha,
             p_lngTamaño);
    Imprimir(BFG_STR::strJustificar(strTituloImpreso, intJUSTIFICAR_TEXTO, intALINEAR_CENTRO, H)
                     .left(std::max<int32_t>(0, H - (T::Len(strHora) + 15))) +
                 strHora + QStringLiteral("  ") + p_strHora,
             p_lngTamaño);
    Imprimir(BFG_STR::strJustificar(strPagina, intJUSTIFICAR_TEXTO, intALINEAR_DERECHA, H - 15) +
                 QStringLiteral("  ") + QString::number(p_lngHoja) + u'/' + QString::number(p_lngTotalHojas),
             p_lngTamaño);
    Imprimir(T::String(H, u'_'), p_lngTamaño);
    Imprimir(QString(), p_lngTamaño);

    QString strCabecera = QStringLiteral(" ");
    int16_t intAnterior = intSIN_ALINEACION;
    // Goes through the same columns and skips the same ones as the row loop, so each heading
    // stands over its data.
    for (int n = 1; n <= p_Lista.columnCount(); ++n) {
        const Variante def = colCamposSalida.Item(intIdxColSalida(static_cast<int16_t>(n)));
        const int32_t w = lngEntero(strCampo(def, intSAL_ANCHURA_IMP));
        if (w <= 0) continue;
        intAnterior = intAlineacion(strCampo(def, intSAL_ALINEACION), intAnterior);
        QString strTitulo = strCampo(def, booCas ? intSAL_DES_CAS_ABR : intSAL_DES_EUS_ABR);
        // A field without a short description falls back on its full one, which is fitted to the
        // same width.
        if (strTitulo.isEmpty()) strTitulo = strCampo(def, booCas ? intSAL_DES_CAS : intSAL_DES_EUS);
        strCabecera += BFG_STR::strJustificar(strTitulo, intJUSTIFICAR_TEXTO, intAnterior, w) + u' ';
    }
    Imprimir(strCabecera, p_lngTamaño);
    Imprimir(T::String(H, chRAYA_ALTA), p_lngTamaño);
}

// Gathers all the totals before printing any, because the widths that line them up depend on the
// longest description and the longest value.
void clsConsultas::ImprimirPiePagina(int32_t p_lngTamaño, int32_t p_lngAncho) {
    struct Linea {
        QString strDescripcion;
        QString strValor;
    };
    std::vector<Linea> lineas;
    auto importe = [](const Variante& v) {
        return FuncConversionYColecciones::strMEM_PAN_Currency(v.curCCur(), true, 2, true);
    };
    // The column totals in the order of their columns, then the additional ones.
    for (const TotalColumna& t : m_totales)
        if (!t.booDesbordado) lineas.push_back({t.strDescripcion, importe(Variante(t.curValor))});
    // Additional totals of the numeric type are printed as they come; the others, and those
    // without a type, are printed as amounts of two decimals. booTieneTipo is asked first so that
    // a missing type is never read.
    if (colTotalesAdicionales)
        for (const Variante& v : *colTotalesAdicionales) {
            const auto t = v.colValor();
            if (!t) continue;
            const Variante valor = t->Item(strVALOR);
            lineas.push_back({t->Item(strDESCRIPCION).strCStr(),
                              booTieneTipo(*t) && t->Item(strTIPO).strCStr() == strTIPO_NUM
                                  ? valor.strCStr()
                                  : importe(valor)});
        }

    Imprimir(QString(), p_lngTamaño);
    Imprimir(T::String(p_lngAncho, chRAYA_ALTA), p_lngTamaño);
    Imprimir(strTituloNumRegs + u' ' + QString::number(lngTotalRegistros), p_lngTamaño);
    Imprimir(QString(), p_lngTamaño);
    int32_t D = 0, V = 0;
    for (const Linea& l : lineas) {
        // Descriptions of 7 and 3 characters give D = 7, so the colons of both lines fall in the
        // same column.
        D = std::max(D, T::Len(l.strDescripcion));
        V = std::max(V, T::Len(l.strValor));
    }
    for (const Linea& l : lineas) {
        const QString strValor =
            BFG_STR::strJustificar(l.strValor, intJUSTIFICAR_TEXTO, intALINEAR_DERECHA, V);
        // In Basque the word follows the description, and " guztira" has 8 characters with its
        // blank, hence the width of D + 8. A change to that word has to change the 8 as well, or
        // the longest line would be cut or badly filled.
        if (strIdioma == u"C")
            Imprimir(
                QStringLiteral("Total ") +
                    BFG_STR::strJustificar(l.strDescripcion, intJUSTIFICAR_TEXTO, intALINEAR_IZQUIERDA, D) +
                    QStringLiteral(": ") + strValor,
                p_lngTamaño);
        else
            Imprimir(BFG_STR::strJustificar(l.strDescripcion + QStringLiteral(" guztira"),
                                            intJUSTIFICAR_TEXTO, intALINEAR_IZQUIERDA, D + 8) +
                         QStringLiteral(": ") + strValor,
                     p_lngTamaño);
    }
}

} // namespace PAZ83
