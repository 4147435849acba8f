/*
 * Prints one stored document: loads and checks it, asks the options, then sends its jobs copy by
 * copy. Param picks the fixed set of pages, fields and line limits by the document's object, and
 * the rest of the class works from that set. Each text is cut into rows for the form page; what
 * does not fit comes back as a rest and goes to additional sheets through clsInformeBase. The
 * page's job must be finished before the sheets of its rests start. The first job that fails ends
 * the whole print.
 */
#include "ImpresionDocumento.h"

#include "BFG_IMP.h"
#include "FuncionesConversion.h"
#include "PRINCIPAL.h"
#include "Texto.h"
#include "VARGLOBAL.h"
#include "clsDocumentoDA.h"
#include "clsInformeBase.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <exception>

namespace DAZJ05 {

using namespace Qt::StringLiterals;

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// What differs between the three kinds of document. Param fills these sets by position, so a field
// added or moved here must be added or moved in all three. An empty strPagina2Cas marks a document
// of one page: ImprimirConOpciones chooses its path by it.
struct clsImpresionDocumento::Parametros {
    QString strObjeto, strFirma, strAleg, strDoc;
    QString strPaginaCas, strPaginaEus;   // the reply's, the rectification's, the appeal's first
    QString strPagina2Cas, strPagina2Eus; // the appeal's second
    QString strCampoAleg, strCampoDoc;    // row fields
    // The most lines of each text that go on the form page, and the width in characters at which
    // they are cut; what is over becomes the rest.
    int16_t intLineasAleg, intLineasDoc, intAncho;
    int32_t lngFilasPagina, lngFilasPagina2;
    QString strTituloCas, strTituloEus;
};

namespace {

// The hourglass for the time of the print.
class Espera {
public:
    // Qt stacks override cursors, so each one set needs its own restore. The destructor gives it
    // on every way out of the scope, early returns and exceptions included; a copy would restore
    // twice, hence no copying.
    Espera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QGuiApplication::restoreOverrideCursor(); }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
};

bool booVacio(const QString& s) {
    return T::Trim(s).isEmpty();
}

// A rest of blanks and line ends only: the empty lines a clerk left after the text, which would
// otherwise take an additional sheet with nothing on it.
bool booRestoVacio(const QString& s) {
    // An empty text counts as empty too, as all_of is true for no characters.
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return c == u' ' || c == QChar(13) || c == QChar(10); });
}

// A rest as the sheets print it: one carriage return at its end. The rest keeps the line ends
// of the text it came from (and the one TextoAColeccion adds), which would otherwise print as
// empty lines at the end and could take a sheet of their own.
QString strTextoHojas(const QString& strResto) {
    // Only line ends are taken off: "abc", CR, LF, CR, LF becomes "abc" and one CR. Blanks before
    // them stay, and the loop stops at the first one it meets from the end.
    qsizetype n = strResto.size();
    while (n > 0 && (strResto[n - 1] == QChar(13) || strResto[n - 1] == QChar(10)))
        --n;
    return strResto.left(n) + QChar(13);
}

} // namespace

clsImpresionDocumento::clsImpresionDocumento(clsEjecucion& p_Ejecucion, clsDocumentoDA& p_objDocumento,
                                             const QString& p_strIdioma, const QString& p_strTitulo)
    : m_run(p_Ejecucion), m_objDocumento(p_objDocumento), m_strIdioma(p_strIdioma), m_strTitulo(p_strTitulo) {
}

// The sets are static, so the reference returned stays good after the call. An object that is
// neither the reply nor the rectification gets the appeal's set.
const clsImpresionDocumento::Parametros& clsImpresionDocumento::Param() const {
    static const Parametros REQ{u"CONTESTACION"_s,
                                u"CONT_FIRMA_FEC"_s,
                                u"CONT_CON_ALEG"_s,
                                u"CONT_CON_DOC"_s,
                                u"1"_s,
                                u"11"_s,
                                {},
                                {},
                                u"K_58"_s,
                                u"K_59"_s,
                                17,
                                6,
                                100,
                                18,
                                18,
                                QStringLiteral("Contestación a Requerimiento"),
                                u"Agindei erantzuna"_s};
    static const Parametros RECT{u"RECTIFICACION"_s,
                                 u"RECT_FIRMA_FEC"_s,
                                 u"RECT_CON_ALEG"_s,
                                 u"RECT_CON_DOC"_s,
                                 u"2"_s,
                                 u"12"_s,
                                 {},
                                 {},
                                 u"K_26"_s,
                                 u"K_27"_s,
                                 17,
                                 6,
                                 100,
                                 18,
                                 18,
                                 QStringLiteral("Escrito de Rectificación"),
                                 u"Zuzentze idazkia"_s};
    static const Parametros RECU{u"RECURSO"_s,
                                 u"RECU_FIRMA_FEC"_s,
                                 u"RECU_ALEGACION"_s,
                                 u"RECU_DOC"_s,
                                 u"3"_s,
                                 u"13"_s,
                                 u"4"_s,
                                 u"14"_s,
                                 u"K_103"_s,
                                 u"K_111"_s,
                                 14,
                                 16,
                                 95,
                                 15,
                                 17,
                                 QStringLiteral("Recurso de Reposición"),
                                 u"Berraztertzeko errekurtsoa"_s};
    const QString& o = m_objDocumento.Def().strObjeto;
    return o == REQ.strObjeto ? REQ : o == RECT.strObjeto ? RECT : RECU;
}

bool clsImpresionDocumento::booVasco() const {
    return PRINCIPAL::strLetraIdioma(m_strIdioma) == u"E";
}

int32_t clsImpresionDocumento::lngCalcularNumeroHojas(const QString& strTexto) {
    if (booRestoVacio(strTexto)) return 0;
    // The lines as the sheets print them, under a header of one line.
    const int32_t lngLineas = clsInformeBase::lngContarLineas(strTextoHojas(strTexto), 100);
    const int32_t L = clsInformeBase::intLineasHoja(1, 1, true);
    // Rounds up: with 65 lines a sheet, 65 lines give 129 / 65 = 1 sheet and 66 give 130 / 65 = 2.
    return (lngLineas + L - 1) / L;
}

QString clsImpresionDocumento::strLineaFirma(const QString& strLocalidad, const QString& strFecha,
                                             const QString& strIdioma) {
    // The date may come day first or year first: "Bilbao" with "2024/3/5" gives "Bilbao
    // 05/03/2024" for Spanish and "Bilbao 2024/03/05" for Basque. A text in neither layout, or a
    // day that does not exist such as 31/02/2024, leaves d invalid and is printed as it was typed.
    // The outer Trim drops the joining blank when one of the two is empty.
    QString strF = T::Trim(strFecha);
    static const QRegularExpression reDia(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"_s);
    static const QRegularExpression reAño(u"^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"_s);
    QDate d;
    if (const auto m = reDia.match(strF); m.hasMatch())
        d = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m2 = reAño.match(strF); m2.hasMatch())
        d = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    if (d.isValid())
        strF =
            T::FormatoFecha(d, PRINCIPAL::strLetraIdioma(strIdioma) == u"E" ? u"yyyy/mm/dd" : u"dd/mm/yyyy");
    return T::Trim(T::Trim(strLocalidad) + u' ' + strF);
}

void clsImpresionDocumento::Informar(int32_t lngMensaje) const {
    // Without a message manager the box still appears, with the title and no text.
    PRINCIPAL::Informar(m_run.goGestorMensajes
                            ? m_run.goGestorMensajes->strMensaje(u"IMP"_s, lngMensaje, m_strIdioma)
                            : QString(),
                        m_strTitulo);
}

void clsImpresionDocumento::Imprimir() {
    Paso(u"cmd_Click"_s, [&] {
        Coleccion colValores;
        // A document whose parts are not stored (its header never accepted) cannot be printed:
        // the user is told why the button did nothing.
        if (!m_objDocumento.booBAS_MEM(m_run, colValores)) {
            Informar(3);
            return;
        }
        // The derived values must be in place before the record is checked and printed, so this
        // comes before booValidar.
        m_objDocumento.Tratar(m_run, colValores, m_strIdioma);
        const Variante* p = colValores.pItem(Param().strObjeto);
        const auto rec = p ? p->colValor() : nullptr;
        if (!rec || !m_objDocumento.booValidar(m_run, *rec, m_strIdioma, nullptr, QString())) return;
        // The window repaints after the boxes before the print takes its time.
        QCoreApplication::processEvents();
        ImprimirDocumento(colValores);
    });
}

void clsImpresionDocumento::ImprimirDocumento(Coleccion& colValores) {
    Paso(u"Imprimir Documento"_s, [&] {
        OpcionesImpresion op;
        if (!PRINCIPAL::booRecuperarDatosImpresion(m_strIdioma, op.strLocalidad, op.strFecha, op.strImpresora,
                                                   op.intCopias))
            return;
        // Where the PDFs went is told once, after the page and its sheets, in the document's language.
        BFG_IMP::booImprimirConAvisoPDF([&] { return ImprimirConOpciones(colValores, op); }, QString(), false,
                                        m_strIdioma);
    });
}

bool clsImpresionDocumento::ImprimirConOpciones(Coleccion& colValores, const OpcionesImpresion& op) {
    // strTrabajos tells of the last print only, so an earlier print's letters go first.
    m_strTrabajos.clear();
    bool booFallo = false;
    Paso(u"Imprimir Documento"_s, [&] {
        const Parametros& par = Param();
        const Variante* p = colValores.pItem(par.strObjeto);
        const auto rec = p ? p->colValor() : nullptr;
        if (!rec || !m_run.goGestorObjetos || !m_run.goProcesadorImpresion) return;
        auto& objetos = *m_run.goGestorObjetos;
        auto& proc = *m_run.goProcesadorImpresion;
        const bool e = booVasco();
        QString strNIF, strNombre;
        // Needed only for the heading of the additional sheets; the form page takes its texts from
        // colMAC.
        m_objDocumento.RecuperarDatosIdentificativos(m_run, colValores, strNIF, strNombre);
        // Lives to the end of this step, so the normal cursor is back before the failure message
        // at the end of the method.
        Espera espera;
        // The signature line goes into the record before booObtenerMAC_IMP makes the page's texts
        // from it; set later, it would not reach the paper.
        objetos.AsignarValor(par.strObjeto, par.strFirma,
                             Variante(strLineaFirma(op.strLocalidad, op.strFecha, m_strIdioma)), *rec);
        // The page's texts are made as for Spanish, dates included, whatever the window's language.
        Coleccion colMAC;
        objetos.booObtenerMAC_IMP(*rec, par.strObjeto, colMAC, false, u"C"_s);
        // The pages' listing and sheet-count fields have no print text of their own: empty
        // unless the listing fills them, so that a plain page prints them blank.
        for (const QString& k : {par.strCampoAleg, par.strCampoDoc, u"K_104"_s, u"K_112"_s, u"K_113"_s})
            if (!colMAC.booExiste(k)) colMAC.booAgregar(Variante(QString()), k);
        proc.strImpresora(op.strImpresora);
        // With no copies asked for nothing is sent, and booFallo stays false: the method returns
        // true with strTrabajos empty.
        if (op.intCopias < 1) return;
        const bool booRecurso = !par.strPagina2Cas.isEmpty();
        // A copy is complete before the next one starts: two copies of a reply whose allegations
        // overflow give the jobs "PAPA", not "PPAA".
        for (int16_t c = 1; c <= op.intCopias; ++c) {
            // New for each copy, as the listing is cut again each time. A blank text never reaches
            // TextoAColeccion, so its rest stays empty and no additional sheets follow.
            QString strRestoAleg, strRestoDoc;
            if (!booRecurso) {
                Coleccion colFilas;
                bool booListado = false;
                Paso(u"Cargar listado"_s,
                     [&] { booListado = booCargarListado(*rec, colFilas, strRestoAleg, strRestoDoc); });
                proc.booInicializarImpresora();
                const QString strPagina = e ? par.strPaginaEus : par.strPaginaCas;
                if (booListado)
                    proc.MAC_ImprimirListado(colMAC, colFilas, strPagina, par.lngFilasPagina, m_strTitulo,
                                             200);
                else
                    proc.ImprimirPagina(colMAC, strPagina, m_strTitulo, false);
            } else {
                // Opened once, before the loop, and finished once after it: this is what keeps the
                // appeal's two pages in one job. The first pass prints the allegations, the second
                // the documentation.
                proc.booInicializarImpresora();
                for (const bool booDoc : {false, true}) {
                    Coleccion colFilas;
                    bool booListado = false;
                    QString& strResto = booDoc ? strRestoDoc : strRestoAleg;
                    // Besides the rows, this puts the text's sheet count into colMAC, so it has to
                    // run before the page is printed from that collection.
                    Paso(u"Cargar listado"_s, [&] {
                        booListado = booCargarListadoRecurso(booDoc, *rec, colFilas, colMAC, strResto);
                    });
                    const QString strPagina = booDoc ? (e ? par.strPagina2Eus : par.strPagina2Cas)
                                                     : (e ? par.strPaginaEus : par.strPaginaCas);
                    if (booListado)
                        proc.MAC_ImprimirListado(colMAC, colFilas, strPagina,
                                                 booDoc ? par.lngFilasPagina2 : par.lngFilasPagina,
                                                 m_strTitulo, 200);
                    else
                        proc.ImprimirPagina(colMAC, strPagina, m_strTitulo, false);
                }
            }
            // A job that failed has been told with its reason; no job after it is sent.
            if (!proc.FinalizarDocumento()) {
                booFallo = true;
                break;
            }
            // A letter is added only when its job has ended well, so the string also chooses the
            // message after a failure. A page job that fails first leaves it empty and gives
            // message 1; documentation sheets that fail after "PA" give message 2.
            m_strTrabajos += u'P';
            if (!booRestoVacio(strRestoAleg)) {
                if (!booImprimirHojasAdicionales(strRestoAleg, false, strNIF, strNombre, op.strImpresora)) {
                    booFallo = true;
                    break;
                }
                m_strTrabajos += u'A';
            }
            if (!booRestoVacio(strRestoDoc)) {
                if (!booImprimirHojasAdicionales(strRestoDoc, true, strNIF, strNombre, op.strImpresora)) {
                    booFallo = true;
                    break;
                }
                m_strTrabajos += u'D';
            }
        }
    });
    // Nothing printed, or a part: the user knows the document is not on paper whole.
    if (booFallo) Informar(m_strTrabajos.isEmpty() ? 1 : 2);
    return !booFallo;
}

bool clsImpresionDocumento::booCargarListado(const Coleccion& colRegistro, Coleccion& colFilas,
                                             QString& strRestoAleg, QString& strRestoDoc) {
    const Parametros& par = Param();
    QString strDoc, strAleg;
    m_run.goGestorObjetos->RecuperarValor(par.strObjeto, par.strDoc, strDoc, colRegistro);
    m_run.goGestorObjetos->RecuperarValor(par.strObjeto, par.strAleg, strAleg, colRegistro);
    // With both texts blank there are no rows, the rests stay as they came, and the caller prints
    // the plain page.
    if (booVacio(strDoc) && booVacio(strAleg)) return false;
    Coleccion colAleg, colDoc;
    if (!booVacio(strAleg))
        PRINCIPAL::TextoAColeccion(colAleg, strAleg, par.intLineasAleg, par.intAncho, strRestoAleg);
    if (!booVacio(strDoc))
        PRINCIPAL::TextoAColeccion(colDoc, strDoc, par.intLineasDoc, par.intAncho, strRestoDoc);
    // The two texts share the page's rows, line i of one beside line i of the other, and the
    // shorter is filled up with empty fields. Three lines of allegations and five of documentation
    // make five rows, the last two with no allegation.
    const int32_t n = std::max(colAleg.Count(), colDoc.Count());
    for (int32_t i = 1; i <= n; ++i) {
        auto fila = Coleccion::Nueva();
        fila->booAgregar(Variante(i <= colAleg.Count() ? colAleg.Item(i).strValor() : QString()),
                         par.strCampoAleg);
        fila->booAgregar(Variante(i <= colDoc.Count() ? colDoc.Item(i).strValor() : QString()),
                         par.strCampoDoc);
        colFilas.booAgregar(Variante(fila));
    }
    return true;
}

bool clsImpresionDocumento::booCargarListadoRecurso(bool booDocumentacion, const Coleccion& colRegistro,
                                                    Coleccion& colFilas, Coleccion& colMAC,
                                                    QString& strResto) {
    const Parametros& par = Param();
    QString strTexto;
    m_run.goGestorObjetos->RecuperarValor(par.strObjeto, booDocumentacion ? par.strDoc : par.strAleg,
                                          strTexto, colRegistro);
    // A blank text adds no rows and leaves the sheet-count fields as they are in colMAC.
    if (booVacio(strTexto)) return false;
    Coleccion colLineas;
    PRINCIPAL::TextoAColeccion(colLineas, strTexto, booDocumentacion ? par.intLineasDoc : par.intLineasAleg,
                               par.intAncho, strResto);
    const QString& strCampo = booDocumentacion ? par.strCampoDoc : par.strCampoAleg;
    for (int32_t i = 1; i <= colLineas.Count(); ++i) {
        auto fila = Coleccion::Nueva();
        fila->booAgregar(Variante(colLineas.Item(i).strValor()), strCampo);
        colFilas.booAgregar(Variante(fila));
    }
    int32_t lngHojas = 0;
    Paso(u"Calcular nº Hojas"_s, [&] { lngHojas = lngCalcularNumeroHojas(strResto); });
    // Going through strLongBAS_PAN turns a count of 0 into an empty text, so a page whose text
    // fits prints no number.
    const QString strHojas = FuncionesConversion::strLongBAS_PAN(QString::number(lngHojas));
    const QStringList lstCampos =
        booDocumentacion ? QStringList{u"K_112"_s, u"K_113"_s} : QStringList{u"K_104"_s};
    for (const QString& k : lstCampos) {
        // The keys are already there, either with the empty text ImprimirConOpciones gave them or
        // with the count from the copy before, so the old value is taken out first.
        colMAC.booQuitar(k);
        colMAC.booAgregar(Variante(strHojas), k);
    }
    return true;
}

bool clsImpresionDocumento::booImprimirHojasAdicionales(QString strTexto, bool booDocumentacion,
                                                        const QString& strNIF, const QString& strNombre,
                                                        const QString& strImpresora) {
    // Stays false unless the step gets as far as asking the report, so a step that ends early
    // counts as a failed job.
    bool booBien = false;
    Paso(u"Imprimir listado"_s, [&] {
        // The same preparation as in lngCalcularNumeroHojas; if the two differed, the count
        // printed on the appeal's page might not match the sheets that follow it.
        strTexto = strTextoHojas(strTexto);
        const Parametros& par = Param();
        const bool e = booVasco();
        clsInformeBase inf;
        inf.fnHoy = fnHoy;
        // The footer's page word and date in the document's language.
        inf.strIdioma = e ? u"EUS"_s : u"CAS"_s;
        // A test build's sheets carry the draft as its pages do.
        if (m_run.goProcesadorImpresion) inf.strBorrador = m_run.goProcesadorImpresion->strBorradorWMF();
        inf.strImpresora = strImpresora;
        inf.m_Texto = strTexto;
        inf.Orientacion = 1;
        inf.strTitulo = e ? par.strTituloEus : par.strTituloCas;
        inf.strSubTitulo = e ? (booDocumentacion ? u"Agiria"_s : u"Alegazioak"_s) + u": orri gehigarriak"_s
                             : (booDocumentacion ? QStringLiteral("Documentación") : u"Alegaciones"_s) +
                                   u": hojas adicionales"_s;
        inf.Literal_Total = QString();
        // The items added below all go on this one header line. lngCalcularNumeroHojas reckons
        // with a header of one line, so a second one here would put its count off.
        inf.AddLineaCabecera();
        inf.AddItemCabecera(e ? u"IFZ: "_s : u"NIF: "_s, 5);
        inf.AddItemCabecera(strNIF, 10);
        inf.AddItemCabecera(u" - "_s, 3);
        inf.AddItemCabecera(strNombre, 40);
        inf.ModoTexto = true;
        // Comes after all the settings above, and booFallido is asked only after it.
        inf.Inicializar();
        booBien = !inf.booFallido();
    });
    return booBien;
}

} // namespace DAZJ05
