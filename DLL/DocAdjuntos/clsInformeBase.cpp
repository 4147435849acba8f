/*
 * Prints a report on whole sheets, either a running text or a table of rows closed by totals.
 * Inicializar drives it: it checks the orientation and the printer, opens the job, runs
 * LanzarTexto or LanzarInforme and closes the job, so the columns, heading lines and data must be
 * in place before it is called. Both printing methods count body lines against m_intLineasPagina
 * and put a header and a footer on each sheet. The number of pages is worked out before the first
 * footer, because the footers show "n / m", so the counting and the printing must break pages by
 * the same rules.
 */
#include "clsInformeBase.h"

#include "BFG_IMP.h"
#include "Carpetas.h"
#include "PRINCIPAL.h"
#include "Texto.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <exception>

namespace DAZJ05 {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// The highest int16_t: page counts are held in that type and are capped here before the cast, so
// that they cannot turn negative.
constexpr int32_t lngMAX_CUENTA = 32767;

void Linea(BFG_IMP::clsImpresora& imp, bool booNegrita, const QString& s, int32_t lngTama) {
    BFG_IMP::ImprimirCadena(imp, booNegrita, s, lngTama);
}

// Characters in a body line of the text mode. LanzarTexto takes the width once and uses it both to
// count and to print.
int32_t lngAnchoTexto(int32_t lngOrientacion) {
    return lngOrientacion == 2 ? 130 : 100;
}

} // namespace

// Columns meet the values by position: the first one added prints item 1 of each row, so they must
// be added in the order of the data.
void clsInformeBase::AddCol(const QString& p_strTitulo, int16_t p_intAncho, int32_t p_Alin, int32_t p_Tipo,
                            int32_t p_Alin_Tit, bool p_booTotal) {
    AgregarColumna(p_strTitulo, p_intAncho, p_Alin, p_Tipo, p_Alin_Tit, p_booTotal, m_colColumnas);
}

void clsInformeBase::AddLineaCabecera() {
    AgregarLineaCabecera(m_colCabecera);
}

void clsInformeBase::AddItemCabecera(const QString& p_strTexto, int16_t p_intAncho) {
    AgregarItemCabecera(p_strTexto, p_intAncho, m_colCabecera);
}

// Cuts the next line off the front of strResto and returns it. Only the first lngAncho characters
// are looked at: a carriage return there ends the line, otherwise the last blank does, otherwise
// the line is cut at the width. With width 8, "hola mundo" gives "hola " and leaves "mundo".
QString clsInformeBase::strTomarLinea(QString& strResto, int32_t lngAncho) {
    // A width of at least 1 makes each call remove something from a text that is not empty;
    // without it the loops that call this would not end.
    lngAncho = std::max<int32_t>(lngAncho, 1);
    const QString strVista = strResto.left(lngAncho);
    const qsizetype p = strVista.indexOf(QChar(13));
    QString strLinea;
    if (p >= 0) {
        strLinea = strResto.left(p);
        // Drops the carriage return and the character after it, so line ends are expected as CR LF
        // pairs. The minimum covers a carriage return that closes the text.
        strResto.remove(0, std::min<qsizetype>(p + 2, strResto.size()));
        return strLinea;
    }
    const qsizetype e = strVista.lastIndexOf(u' ');
    // The blank stays at the end of the line taken, so no character of the text is lost.
    const qsizetype n = e >= 0 ? e + 1 : strVista.size();
    strLinea = strResto.left(n);
    strResto.remove(0, n);
    return strLinea;
}

// Counts on a copy with the same cutter that prints, so both break alike. An empty text has 0
// lines.
int32_t clsInformeBase::lngContarLineas(const QString& strTexto, int32_t lngAncho) {
    QString strResto = strTexto;
    int32_t n = 0;
    while (!strResto.isEmpty()) {
        strTomarLinea(strResto, lngAncho);
        ++n;
    }
    return n;
}

// False only when the system has no printers. A blank or unknown strImpresora gives true with
// strElegida empty, and Inicializar opens the job with that empty name.
bool clsInformeBase::booElegirImpresora(QString& strElegida) const {
    const QStringList lst = BFG_IMP::clsImpresora::lstImpresoras();
    if (lst.isEmpty()) return false;
    strElegida.clear();
    const QString strBuscada = T::UCase(T::Trim(strImpresora));
    if (strBuscada.isEmpty()) return true;
    for (const QString& s : lst)
        if (T::UCase(T::Trim(s)) == strBuscada) {
            strElegida = s;
            break;
        }
    return true;
}

// Body lines that fit between the page header and the footer's rule, never above the nominal 40 or
// 65. With the rule at 15000, a header of 3000 and lines of 200, it gives 60.
int16_t clsInformeBase::intLineasHoja(int32_t lngOrientacion, int32_t lngLineasCabecera, bool booModoTexto) {
    using BFG_IMP::clsImpresora;
    // The page header as ImprimirCabecera prints it, line by line.
    const double h9 = clsImpresora::dblAltoLinea(9, true);
    double dblCabecera = h9 + clsImpresora::dblAltoLinea(16, true) + h9 +
                         clsImpresora::dblAltoLinea(12, true) + h9 +
                         2 * h9 * std::max<int32_t>(lngLineasCabecera, 0);
    // The text mode adds a separator and a blank line; the table adds two blanks, the column
    // titles at size 8 and a separator. Any change to ImprimirCabecera has to be repeated in this
    // sum, or the body will run into the footer or stop short of it.
    dblCabecera += booModoTexto ? 2 * h9 : 2 * h9 + clsImpresora::dblAltoLinea(8, true) + h9;
    const int16_t intNominal = lngOrientacion == 2 ? 40 : 65;
    const double dblAlto = clsImpresora::dblAltoLinea(9, false);
    if (dblAlto <= 0) return intNominal;
    const int32_t n = static_cast<int32_t>(std::floor((lngYRegla(lngOrientacion) - dblCabecera) / dblAlto));
    // At least 1, however tall the header is: LanzarTexto divides by this value.
    return static_cast<int16_t>(std::clamp<int32_t>(n, 1, intNominal));
}

void clsInformeBase::Inicializar() {
    m_intPaginasImpresas = 0;
    m_strFicheroPDF.clear();
    // Failed until the job is made whole, or there is nothing to print.
    m_booFallido = true;
    if (Orientacion != 1 && Orientacion != 2) {
        PRINCIPAL::Informar(QStringLiteral("Orientación no válida: %1.").arg(Orientacion),
                            QStringLiteral("Inicializar Informe"));
        return;
    }
    QString strElegida;
    bool booHay = false;
    // booHay starts as false, so a search that breaks off counts as no printer.
    Paso(QStringLiteral("Error Impresora"), [&] { booHay = booElegirImpresora(strElegida); });
    if (!booHay) return;
    // The nominal figure; the printing methods replace it with the measured one once the heading
    // is known.
    m_intLineasPagina = Orientacion == 2 ? 40 : 65;
    // A table without rows is no failure: no job is opened and no page is counted. An empty text,
    // by contrast, still prints one sheet with header and footer.
    if (!ModoTexto && m_colDatos->Count() == 0) {
        m_booFallido = false;
        return;
    }
    BFG_IMP::clsImpresora imp;
    QString strError;
    const QString strCarpeta =
        strCarpetaPDF.isEmpty() ? Plataforma::strCarpetaPrograma() + QStringLiteral("/PDF") : strCarpetaPDF;
    // A job of whole sheets: the footer's places are the paper's. The job is named by the title
    // and the subtitle, so that a document's sheets are not named as its page, whose job takes
    // the document's name alone. It names the PDF file too, where a colon is no character: the
    // subtitle's parts are joined as the title is to it.
    QString strParte = T::Trim(strSubTitulo);
    // The blanks around the colon go with it: "Recurso: IVA" becomes "Recurso - IVA".
    strParte.replace(QRegularExpression(QStringLiteral("\\s*:\\s*")), QStringLiteral(" - "));
    const QString strTrabajo = strParte.isEmpty() ? strTitulo : strTitulo + QStringLiteral(" - ") + strParte;
    if (!imp.booComenzarHojas(strTrabajo, Orientacion == 2, strCarpeta, strError, strElegida)) {
        PRINCIPAL::Informar(strError, QStringLiteral("Inicializar Informe"));
        return;
    }
    // Shifts the body sideways by lngX_PIE; ImprimirPie takes the shift back for its own drawing.
    imp.pPintor()->translate(lngX_PIE, 0);
    if (ModoTexto)
        Paso(QStringLiteral("Lanzar Texto"), [&] { LanzarTexto(imp); });
    else
        Paso(QStringLiteral("Lanzar Informe"), [&] { LanzarInforme(imp); });
    m_intPaginasImpresas = static_cast<int16_t>(std::min<int32_t>(imp.lngPaginas(), lngMAX_CUENTA));
    // The job counts as made only once it closes well, so a failure here also takes back the page
    // count just stored.
    if (!imp.booTerminar(strError)) {
        m_intPaginasImpresas = 0;
        PRINCIPAL::Informar(strError, QStringLiteral("Inicializar Informe"));
        return;
    }
    m_strFicheroPDF = imp.strFicheroPDF();
    m_booFallido = false;
}

void clsInformeBase::PintarBorrador(BFG_IMP::clsImpresora& imp) {
    if (T::Trim(strBorrador).isEmpty() || imp.pPintor() == nullptr) return;
    const QImage img(strBorrador);
    // The resolution is a divisor below, so a picture that carries none is not painted.
    if (img.isNull() || img.dotsPerMeterX() <= 0 || img.dotsPerMeterY() <= 0) return;
    // At the picture's own size, in twips.
    const double dblAncho = img.width() * Plataforma::lngTWIPS_PULGADA / (img.dotsPerMeterX() * 0.0254);
    // Dots per metre times 0.0254 are dots per inch: 300 pixels at 11811 dots per metre make about
    // one inch, 1440 twips.
    const double dblAlto = img.height() * Plataforma::lngTWIPS_PULGADA / (img.dotsPerMeterY() * 0.0254);
    const double dblPie = lngYRegla(Orientacion);
    // Repeats the picture down the sheet while it fits whole above the footer's rule. With the
    // rule at 15000 and a height of 2000 it is painted at 3000, 7500 and 12000.
    for (double y = 3000; y + dblAlto < dblPie; y += 4500)
        imp.pPintor()->drawImage(QRectF(3000, y, dblAncho, dblAlto), img);
}

void clsInformeBase::ImprimirCabecera(BFG_IMP::clsImpresora& imp) {
    // Painted first, so that the text of the sheet lies over the picture.
    PintarBorrador(imp);
    Paso(QStringLiteral("Imprimir Cabecera"), [&] {
        ImprimirLineasBlanco(imp, 1);
        Linea(imp, true, strTitulo, 16);
        ImprimirLineasBlanco(imp, 1);
        Linea(imp, true, strSubTitulo, 12);
        ImprimirLineasBlanco(imp, 1);
        for (const LineaCabecera& l : m_colCabecera) {
            QString s;
            for (const ItemCabecera& i : l)
                s += strJustificar(i.strVal, lngTIPO_TEXTO, lngALIN_IZQUIERDA, i.intTam) + u' ';
            Linea(imp, true, s, 9);
            ImprimirLineasBlanco(imp, 1);
        }
        if (ModoTexto) {
            ImprimirSeparador(imp, Orientacion);
            ImprimirLineasBlanco(imp, 1);
        } else {
            ImprimirLineasBlanco(imp, 2);
            QString s;
            // Titles are padded to the same widths, plus one blank, as the values in ImprimirFila
            // and are printed at the same size, which keeps them above their columns.
            for (const ColumnaInforme& c : m_colColumnas)
                s += strJustificar(c.strTitulo, lngTIPO_TEXTO, c.lngAlinTit, c.intAncho) + u' ';
            Linea(imp, true, s, 8);
            ImprimirSeparador(imp, Orientacion);
        }
    });
}

void clsInformeBase::ImprimirPie(BFG_IMP::clsImpresora& imp, int16_t intPagina, int16_t intPaginas) {
    try {
        QPainter* p = imp.pPintor();
        if (p == nullptr) return;
        // A footer text given by the caller replaces the whole line, page numbers included.
        QString strPie = strLineaPie;
        if (strPie.isEmpty()) {
            // fnHoy, when set, supplies the date in place of the system clock.
            const QDate hoy = fnHoy ? fnHoy() : QDate::currentDate();
            const bool booEus = T::UCase(T::Trim(strIdioma)) == u"EUS";
            strPie = T::FormatoFecha(hoy, booEus ? u"yyyy/mm/dd" : u"dd/mm/yyyy") +
                     T::Space(Orientacion == 2 ? 125 : 80) +
                     (booEus ? QStringLiteral("Orr. ") : QStringLiteral("Pág. ")) +
                     QString::number(intPagina) + QStringLiteral(" / ") + QString::number(intPaginas);
        }
        QFont f = BFG_IMP::FuenteTwips(QStringLiteral("Courier New"), 9, false);
        if (!BFG_IMP::booFuenteDelNombre(f, QStringLiteral("Courier New")))
            f = BFG_IMP::FuenteTwips(QStringLiteral("Courier"), 9, false);
        p->save();
        // The places are the paper's, not the body's.
        p->translate(-lngX_PIE, 0);
        p->setBackgroundMode(Qt::TransparentMode);
        p->setFont(f);
        p->setPen(Qt::black);
        const double dblAscenso = QFontMetricsF(f).ascent();
        // drawText places the baseline, so the ascent is added to make the y positions the top of
        // the text.
        p->drawText(QPointF(lngX_PIE, lngYRegla(Orientacion) + dblAscenso),
                    T::String(lngAnchoRegla(Orientacion), u'_'));
        p->drawText(QPointF(lngX_PIE, lngYPie(Orientacion) + dblAscenso), strPie);
        p->restore();
    } catch (...) {
        // A footer that cannot be painted is passed over.
    }
}

void clsInformeBase::LanzarTexto(BFG_IMP::clsImpresora& imp) {
    ImprimirCabecera(imp);
    const int32_t W = lngAnchoTexto(Orientacion);
    m_intLineasPagina = intLineasHoja(Orientacion, static_cast<int32_t>(m_colCabecera.size()), ModoTexto);
    // The count comes from the very lines printed, so the footers' "n / m" is the true one.
    int32_t lngTotal = 0;
    Paso(QStringLiteral("Calcular nºlíneas"), [&] { lngTotal = lngContarLineas(m_Texto, W); });
    // Rounded up, and at least one page: 130 lines at 60 to a page give (130 + 59) / 60 = 3.
    const int32_t lngPaginas = std::max<int32_t>(1, (lngTotal + m_intLineasPagina - 1) / m_intLineasPagina);
    const int16_t intPaginas = static_cast<int16_t>(std::min(lngPaginas, lngMAX_CUENTA));
    int16_t intPagina = 1;
    int16_t intEnPagina = 0;
    QString strResto = m_Texto;
    while (!strResto.isEmpty()) {
        // Tested before a line is taken, so a text that exactly fills its last page opens no empty
        // one: 120 lines at 60 make two pages, as counted above.
        if (intEnPagina >= m_intLineasPagina) {
            ImprimirPie(imp, intPagina, intPaginas);
            imp.booNuevaPagina();
            ImprimirCabecera(imp);
            intEnPagina = 0;
            ++intPagina;
        }
        const QString s = strTomarLinea(strResto, W);
        try {
            Linea(imp, false, s, 9);
        } catch (...) {
        }
        // A line that failed to print still counts, which keeps the page breaks in step with the
        // total already shown in the footers.
        ++intEnPagina;
    }
    ImprimirLineasBlanco(imp, static_cast<int16_t>(std::max(0, m_intLineasPagina - intEnPagina - 2)));
    ImprimirPie(imp, intPagina, intPaginas);
}

void clsInformeBase::ImprimirFila(BFG_IMP::clsImpresora& imp, const Coleccion& colFila) {
    try {
        QString s;
        for (size_t i = 0; i < m_colColumnas.size(); ++i) {
            ColumnaInforme& c = m_colColumnas[i];
            const Variante v = colFila.Item(static_cast<int32_t>(i + 1));
            s += strJustificar(strFormatearValor(c.lngTipo, v, false), lngTIPO_TEXTO, c.lngAlin, c.intAncho) +
                 u' ';
            // Totals grow as the rows are printed, so ImprimirTotales has to come after the last
            // row. They add the value itself and not its formatted text; a value that cannot be
            // read as money adds zero.
            if (c.booTotal) {
                Plataforma::Moneda cur;
                if (v.Tipo() == Plataforma::TipoVariante::Moneda)
                    cur = v.curValor();
                else {
                    QString strV;
                    if (!v.booCStr(strV) || !T::booValMoneda(strV, cur)) cur = Plataforma::Moneda();
                }
                c.curTotal.booAcumular(cur);
            }
        }
        Linea(imp, false, s, 8);
    } catch (...) {
    }
}

void clsInformeBase::LanzarInforme(BFG_IMP::clsImpresora& imp) {
    const int32_t n = m_colDatos->Count();
    if (n == 0) return;
    ImprimirCabecera(imp);
    m_intLineasPagina = intLineasHoja(Orientacion, static_cast<int32_t>(m_colCabecera.size()), ModoTexto);
    const int16_t L = m_intLineasPagina;
    // Each row takes two lines and a page breaks only between rows; the totals block (4 lines)
    // goes to a page of its own when it does not fit below the last row.
    auto lngContar = [&] {
        // Walks the same breaks as the printing loop below. With L = 10 a page holds five rows: 12
        // rows leave 4 lines used on page 3, where the totals fit, so 3 pages; 14 rows leave 8
        // used, and 8 + 4 exceeds 10, so the totals need a fourth.
        int32_t lngPag = 1, lngEn = 0;
        for (int32_t i = 0; i < n; ++i) {
            if (lngEn >= L) {
                ++lngPag;
                lngEn = 0;
            }
            lngEn += 2;
        }
        if (lngEn + 4 > L) ++lngPag;
        return lngPag;
    };
    const int16_t intPaginas = static_cast<int16_t>(std::min(lngContar(), lngMAX_CUENTA));
    int16_t intPagina = 1;
    int16_t intEnPagina = 0;
    auto Salto = [&] {
        // The footer goes first, while the old sheet is still current and intPagina still has its
        // number.
        ImprimirPie(imp, intPagina, intPaginas);
        imp.booNuevaPagina();
        ImprimirCabecera(imp);
        intEnPagina = 0;
        ++intPagina;
    };
    for (int32_t i = 1; i <= n; ++i) {
        if (intEnPagina >= L) Salto();
        const Variante v = m_colDatos->Item(i);
        const std::shared_ptr<Coleccion> fila = v.colValor();
        // An item that holds no collection still takes its two lines, as lngContar counted it.
        ImprimirFila(imp, fila ? *fila : Coleccion());
        ImprimirLineasGuion(imp, Orientacion, 1);
        intEnPagina = static_cast<int16_t>(intEnPagina + 2);
    }
    // The same test that closes lngContar; if the two differed, the last footer would not match
    // the total.
    if (intEnPagina + 4 > L) Salto();
    ImprimirTotales(imp, Orientacion, m_colColumnas, Pos_Total, Literal_Total);
    ImprimirLineasBlanco(imp, static_cast<int16_t>(std::max(0, L - intEnPagina - 6)));
    ImprimirPie(imp, intPagina, intPaginas);
}

} // namespace DAZJ05
