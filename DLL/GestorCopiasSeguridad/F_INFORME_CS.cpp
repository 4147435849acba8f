/*
 * Shows what a backup holds and lets the user accept or cancel its restore. The constructor builds
 * the window with fixed texts; the first showEvent runs Cargar, which reads the columns from
 * strBDL, then the submitter and declarant rows from strBDE, and only then hands the controls to
 * the resize manager. The public members and the language must therefore be set before the window
 * is shown. m_colCampos and m_colDeclarantes are the shared state: the first says how to title,
 * format and sort each column, the second keeps the rows as read, and LLenarLista redraws the list
 * from both. Every way out ends in closeEvent, which emits Inactivo.
 */
#include "F_INFORME_CS.h"

#include "BFG_BAS.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "FuncConversionYColecciones.h"
#include "MotorBD.h"
#include "TablaCadenas.h"
#include "Texto.h"
#include "clsCampoConsulta.h"
#include "clsOrdenacion.h"
#include "ctrlGridFlex.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace ZJ05_GESCS {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// The window was laid out in twips.
int Px(int32_t lngTwips) {
    return ZJ05_GESPAN::ctrlGridFlex::lngPixeles(lngTwips);
}

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

// A run-time error of a routine of the window, named after it.
void InformarRutina(const QString& strDescripcion, const char* szRutina) {
    // Gives, for LLenarLista, the description followed by "en F_INFORME_CS.LLenarLista." on a line
    // of its own.
    Informar(strDescripcion + QStringLiteral("\r\nen F_INFORME_CS.") + QLatin1StringView(szRutina) +
                 QStringLiteral(".\r\n"),
             QStringLiteral("Error"));
}

// Built once on the first call and returned by reference afterwards; fromUtf8 is needed for the
// accented letter.
const QString& strSubindice() {
    static const QString s = QString::fromUtf8("Subíndice fuera del intervalo");
    return s;
}

// A label that reads as a field: the colours of a text box.
QLabel* EtiquetaDato(QWidget* padre, int intIndice, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    auto* l = new QLabel(padre);
    l->setObjectName(QStringLiteral("LblDato"));
    l->setProperty("Index", intIndice);
    l->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
    // A child widget doesn't paint its own background by default, so without this the Base colour
    // set below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    l->setPalette(p);
    return l;
}

// Only the position is set here: the size comes from PonerTexto, which fits the label to its text.
QLabel* Etiqueta(QWidget* padre, int intIndice, int32_t x, int32_t y) {
    auto* l = new QLabel(padre);
    l->setObjectName(QStringLiteral("Lbl"));
    l->setProperty("Index", intIndice);
    l->move(Px(x), Px(y));
    return l;
}

// Captions differ in length between languages and can come from the caller, so the label is
// refitted at each change; otherwise a longer text would be cut.
void PonerTexto(QLabel* l, const QString& s) {
    l->setText(s);
    l->adjustSize();
}

} // namespace

F_INFORME_CS::F_INFORME_CS() : QWidget(nullptr) {
    setObjectName(QStringLiteral("F_INFORME_CS"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(Px(7365), Px(6135));
    // The list helper gets its name here but no view: booInicializarInforme connects it to m_ltcs
    // during the load.
    m_objListView.strNombre = QStringLiteral("LtCS");

    m_lbl[0] = Etiqueta(this, 0, 210, 225);
    m_lblDato[0] = EtiquetaDato(this, 0, 2520, 225, 4650, 210);
    m_lbl[1] = Etiqueta(this, 1, 195, 525);
    m_lblDato[1] = EtiquetaDato(this, 1, 2520, 525, 4650, 210);
    m_fra = new QGroupBox(this);
    m_fra->setObjectName(QStringLiteral("Fra"));
    m_fra->setProperty("Index", 0);
    m_fra->setGeometry(Px(30), Px(930), Px(7275), Px(4635));
    // Inside the frame Lbl(3) stands above Lbl(2): the submitter's caption at 375 twips, the
    // list's heading at 705. booCargarPresentador relies on this when it moves the heading up.
    m_lbl[3] = Etiqueta(m_fra, 3, 165, 375);
    m_lblDato[2] = EtiquetaDato(m_fra, 2, 2505, 360, 4620, 210);
    m_lbl[2] = Etiqueta(m_fra, 2, 165, 705);
    m_ltcs = new QTreeView(m_fra);
    m_ltcs->setObjectName(QStringLiteral("LtCS"));
    m_ltcs->setGeometry(Px(165), Px(990), Px(7020), Px(3225));
    m_ltcs->setSortingEnabled(false);
    m_lbl[4] = Etiqueta(m_fra, 4, 165, 4290);
    const int32_t izqCmd[2] = {4725, 6015};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty("Index", i);
        m_cmd[i]->setGeometry(Px(izqCmd[i]), Px(5685), Px(1260), Px(405));
        // A button with the focus takes Enter itself; elsewhere Enter is Accept (keyPressEvent).
        m_cmd[i]->setAutoDefault(true);
    }
    m_cmd[0]->setDefault(true);
    // Until the load gives the texts of the user's language the window shows the Spanish ones.
    CargarMensajes();

    connect(m_cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { Cancelar(); });
    // The report sorts its own rows; the list's sorting stays off.
    connect(m_ltcs->header(), &QHeaderView::sectionClicked, this,
            [this](int lngSeccion) { OrdenarPorColumna(lngSeccion + 1); });
}

F_INFORME_CS::~F_INFORME_CS() = default;

// Only an exact "E" selects 200; "e" or " E" gives 100. Texts already on the window don't change
// until CargarMensajes runs again, which the load does.
void F_INFORME_CS::setstrIdioma(const QString& strIdioma) {
    m_strIdioma = strIdioma;
    m_intBase = strIdioma == QLatin1StringView("E") ? 200 : 100;
}

// Offset 3 gives string 103 with base 100 and string 203 with base 200. An offset the table lacks
// gives an empty text.
QString F_INFORME_CS::strTexto(int32_t lngDesplazamiento) const {
    return strCadena(m_intBase + lngDesplazamiento);
}

// The load runs once per object, so hiding and showing the window again neither rereads the
// databases nor appends a second count to the caption. The flag is set before Cargar so that a
// show event arriving during the load can't start another.
void F_INFORME_CS::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QWidget::showEvent(event);
}

void F_INFORME_CS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizes before the end of the load, such as the one in the constructor, are left alone
    // because the manager has no controls assigned yet.
    if (m_booAdaptable) m_objManejador.Resize(*this);
}

// The window is no dialog of its own: Enter and Escape answer as Accept and Cancel would.
void F_INFORME_CS::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter arrives with KeypadModifier, hence the second test. With Ctrl, Alt or
    // Shift held, the key goes to the base class.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            m_cmd[1]->click();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_cmd[0]->isEnabled()) m_cmd[0]->click();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

// Common end for the buttons, Escape and the close box. Inactivo goes last because whoever waits
// for it may go on at once: by then the flags are final and the list's configuration has been
// saved.
void F_INFORME_CS::closeEvent(QCloseEvent* event) {
    BooActivo = false;
    QString strFichero = strConfiguracion;
    m_objListView.GuardarConfiguracion(strFichero);
    event->accept();
    emit Inactivo();
}

void F_INFORME_CS::Cargar() {
    BooActivo = true;
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    // Measured before booCargarPresentador can move either control; that method uses the distance
    // to place the list under its heading again.
    m_lngDesplazamientoLista = m_ltcs->y() - m_lbl[2]->y();

    // The columns must come first: booCargarDeclarantes ends in LLenarLista, which shows nothing
    // without them. The result isn't tested, so the backup's path, date and count still appear
    // when the definitions can't be read.
    booInicializarInforme(strBDL);

    ZJ05_GESBAS::ErrorBD error;
    if (const std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb =
            ZJ05_GESBAS::MotorBD().AbrirBaseDatosAjena(strBDE, false, error)) {
        // The limit is set before the views are created and read, and its outcome is taken before
        // the connection closes. The views belong to this connection, so both reports must be read
        // through it.
        dtb->EstablecerLimiteTiempo(lngLimiteMs);
        DefinirConsultas(*dtb);
        booCargarPresentador(*dtb);
        booCargarDeclarantes(*dtb);
        booTiempoAgotado = dtb->booLimiteAgotado();
        dtb->Cerrar();
    } else {
        Informar(error.strDescripcion, QStringLiteral("Load"));
    }

    // The manager starts only now because booCargarPresentador may have changed the layout, and
    // the positions it works from should be the final ones. m_booAdaptable goes on before
    // EnsancharParaLaLista so that the resize done there reaches the frame, the list and the
    // buttons through resizeEvent.
    m_objManejador.InicializarFormularioNormal(*this);
    m_objManejador.AsignarControlAdaptable(*m_fra, true, true, false, false, 1, 1);
    m_objManejador.AsignarControlAdaptable(*m_ltcs, true, true, false, false, 1, 1);
    m_objManejador.AsignarControlAdaptable(*m_cmd[0], false, false, true, true, 1, 1);
    m_objManejador.AsignarControlAdaptable(*m_cmd[1], false, false, true, true, 1, 1);
    m_objManejador.AsignarControlAdaptable(*m_lbl[4], false, false, false, true, 1, 1);
    m_booAdaptable = true;
    EnsancharParaLaLista();
}

// Returns false when the database doesn't open or any column definition fails; columns that did
// load are still added to the list.
bool F_INFORME_CS::booInicializarInforme(const QString& p_strBDL) {
    ZJ05_GESBAS::ErrorBD error;
    const std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatos(p_strBDL, false, true, error);
    if (!dtb) {
        Informar(error.strDescripcion, QStringLiteral("Inicializar"));
        return false;
    }
    // CargarMensajes rewrites all the captions, so the caller's own titles must be put in after
    // it. A blank title keeps the table's text.
    CargarMensajes();
    if (!T::Trim(m_strTituloListaElementos).isEmpty()) PonerTexto(m_lbl[2], m_strTituloListaElementos);
    if (!T::Trim(m_strTituloNumElementos).isEmpty()) PonerTexto(m_lbl[4], m_strTituloNumElementos);
    const bool booCorrecto = booCargarColumnas(*dtb);

    m_objListView.strFicheroConfiguracion = strConfiguracion;
    // The list is connected before columns are added, and the saved configuration is loaded once
    // they exist.
    m_objListView.Conectar(m_ltcs, true, false);
    for (const Variante& v : m_colCampos) {
        const auto campo = v.objComo<clsCampoConsulta>();
        if (campo)
            m_objListView.booAgregarColumna(campo->strTitulo, campo->lngLongitud, campo->lngColAlignment(),
                                            true, 0);
    }
    dtb->Cerrar();
    QString strFichero;
    m_objListView.CargarConfiguracion(strFichero);
    return booCorrecto;
}

void F_INFORME_CS::CargarMensajes() {
    m_cmd[0]->setText(strTexto(1));
    m_cmd[1]->setText(strTexto(2));
    setWindowTitle(strTexto(3));
    PonerTexto(m_lbl[0], strTexto(4));
    m_fra->setTitle(strTexto(5));
    PonerTexto(m_lbl[3], strTexto(6));
    PonerTexto(m_lbl[1], strTexto(7));
    PonerTexto(m_lbl[4], strTexto(8));
    PonerTexto(m_lbl[2], strTexto(9));
}

// Fills m_colCampos in the order of ORDEN, which matters beyond looks: FormatearImportes pairs the
// nth definition with the nth value of a row, and OrdenarPorColumna finds the definition by column
// number. A row that can't be read, or whose name is repeated, is left out and makes the result
// false, while the rest go on loading.
bool F_INFORME_CS::booCargarColumnas(ZJ05_GESBAS::BaseDatos& dtb) {
    const QString strTitulo = QStringLiteral("Cargar Campos");
    Coleccion filas;
    if (!BFG_BAS::booBAS_CargarColeccion(
            dtb, filas, QStringLiteral("SELECT * FROM ") + strNombre + QStringLiteral(" ORDER BY ORDEN"), 0))
        return false;
    bool booCorrecto = true;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        auto campo = std::make_shared<clsCampoConsulta>();
        campo->strIdioma = m_strIdioma;
        if (!fila || !campo->booCargar(*fila)) {
            booCorrecto = false;
            continue;
        }
        if (!m_colCampos.booAgregar(Variante(campo), campo->strNombre)) {
            Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Gives an empty text when there is no collection, the name isn't in it or its value is blank;
// callers take that as the query being absent.
QString F_INFORME_CS::strNombreConsulta(const QString& p_strNombre) const {
    const Variante* v = colConsultas ? colConsultas->pItem(p_strNombre) : nullptr;
    // Read from the connection's own schema, where DefinirConsultas put the program's definition:
    // never the query of that name the file holds.
    return v && !T::Trim(v->strCStr()).isEmpty() ? QStringLiteral("temp.") + v->strCStr() : QString();
}

// Creates only the definitions whose name is also registered in colConsultas. A failure is
// reported and the loop goes on, so one bad view doesn't keep the other report from loading.
void F_INFORME_CS::DefinirConsultas(ZJ05_GESBAS::BaseDatos& dtb) {
    ZJ05_GESBAS::ErrorBD error;
    for (const ZJ05_GESBAS::DefinicionVista& v : colDefiniciones)
        if (colConsultas && colConsultas->booExiste(v.strNombre) && !dtb.booCrearVistaTemporal(v, error))
            Informar(error.strDescripcion, QStringLiteral("Load"));
}

// Returns false only when the query is missing or its read fails. Rows with fewer than two values
// are reported and skipped, and if there are several good rows the last one stays on the label.
bool F_INFORME_CS::booCargarPresentador(ZJ05_GESBAS::BaseDatos& dtb) {
    const QString strConsulta = strNombreConsulta(QStringLiteral("RESUMEN_PRESENTADOR"));
    Coleccion filas;
    if (T::Trim(strConsulta).isEmpty() ||
        !BFG_BAS::booBAS_CargarColeccion(dtb, filas, QStringLiteral("SELECT * FROM ") + strConsulta, 0)) {
        // Without the submitter's line the list takes its place.
        m_lblDato[2]->hide();
        m_lbl[3]->hide();
        // The heading takes the place of Lbl(3) and the list keeps its measured distance below it:
        // in layout units 990 - 705 = 285, so the list's top goes from 990 to about 375 + 285 =
        // 660.
        m_lbl[2]->move(m_lbl[2]->x(), m_lbl[3]->y());
        m_ltcs->setGeometry(m_ltcs->x(), m_lbl[3]->y() + m_lngDesplazamientoLista, m_ltcs->width(),
                            m_ltcs->height() + m_lngDesplazamientoLista);
        return false;
    }
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila || fila->Count() < 2) {
            Informar(strSubindice(), QStringLiteral("Cargar Presentador"));
            continue;
        }
        m_lblDato[2]->setText(fila->Item(1).strCStr() + QStringLiteral("  ") + fila->Item(2).strCStr());
    }
    return true;
}

// A missing backup file is reported and makes the result false, but the list is still filled,
// since its rows come from the database and not from that file. A missing query or a failed read
// returns before any label changes.
bool F_INFORME_CS::booCargarDeclarantes(ZJ05_GESBAS::BaseDatos& dtb) {
    const QString strTitulo = QStringLiteral("Cargar Declaraciones");
    const QString strConsulta = strNombreConsulta(QStringLiteral("RESUMEN_DECLARANTES"));
    if (T::Trim(strConsulta).isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Ninguno, QString());
        return false;
    }
    Coleccion filas;
    if (!BFG_BAS::booBAS_CargarColeccion(dtb, filas, QStringLiteral("SELECT * FROM ") + strConsulta, 0))
        return false;
    bool booCorrecto = true;
    m_lblDato[0]->setText(strRutaCs);
    const QFileInfo fi(m_lblDato[0]->text());
    if (fi.isFile()) {
        m_lblDato[1]->setText(T::FormatoFecha(fi.lastModified(), u"dd/mm/yyyy hh:nn:ss"));
    } else {
        Informar(ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngFICHERO_NO_ENCONTRADO,
                                               QDir::toNativeSeparators(m_lblDato[0]->text()))
                     .strDescripcion,
                 strTitulo);
        booCorrecto = false;
    }
    // Adds the count to whatever caption is there: "Nº Declarantes:" with 12 rows becomes "Nº
    // Declarantes: 12". It must come before the move below, which takes the rows out of filas.
    PonerTexto(m_lbl[4], m_lbl[4]->text() + u' ' + QString::number(filas.Count()));
    m_colDeclarantes = std::move(filas);
    LLenarLista();
    return booCorrecto;
}

void F_INFORME_CS::LLenarLista() {
    m_objListView.Clear();
    // Without columns there is nothing to show the rows in (the definitions could not be read):
    // the count line says how many there are.
    if (m_objListView.colColumnas().booVacia()) return;
    // Looked up once for the whole list: with no column whose type begins with "IM", the rows are
    // shown directly and no formatted copies are made.
    bool booImportes = false;
    for (const Variante& v : m_colCampos)
        if (const auto campo = v.objComo<clsCampoConsulta>(); campo && T::Left(campo->strTipo, 2) == u"IM")
            booImportes = true;
    for (const Variante& v : m_colDeclarantes) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) {
            InformarRutina(ZJ05_GESBAS::ErroresBD::strTextoTiposNoCoinciden(), "LLenarLista");
            continue;
        }
        const std::shared_ptr<Coleccion> mostrada = booImportes ? FormatearImportes(*fila) : fila;
        // The amount columns come formatted: the list's own detection would write a count of
        // recipients as an amount ("509,00").
        m_objListView.booAgregarFila(*mostrada, QString(), -1, false, QString(), false);
    }
    // No value is cut: a column grows to its widest value (a name, an amount, a count).
    for (int intColumna = 0; intColumna < m_objListView.colColumnas().Count(); ++intColumna) {
        // Fitting to contents can also shrink a column, so the former width is put back when it
        // was larger: a 120 pixel column needing 80 stays at 120, one needing 150 becomes 150.
        // This runs after each sort too, so widths never drop.
        const int intAncho = m_ltcs->header()->sectionSize(intColumna);
        m_ltcs->resizeColumnToContents(intColumna);
        if (m_ltcs->header()->sectionSize(intColumna) < intAncho)
            m_ltcs->header()->resizeSection(intColumna, intAncho);
    }
}

// Adds what the list lacks to the window's width. With columns totalling 700, a frame of 1, a
// scroll bar of 17 and a list 468 wide, 700 + 2 + 17 - 468 = 251 pixels are added. The bar's room
// is counted even when it isn't showing.
void F_INFORME_CS::EnsancharParaLaLista() {
    const int intFalta = m_ltcs->header()->length() + 2 * m_ltcs->frameWidth() +
                         m_ltcs->verticalScrollBar()->sizeHint().width() - m_ltcs->width();
    if (intFalta <= 0) return;
    int intAncho = width() + intFalta;
    QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // At most nine tenths of the available width: 1728 on a 1920 pixel screen. If the window is
    // already that wide or wider, it is left as it is.
    if (pantalla) intAncho = std::min(intAncho, pantalla->availableGeometry().width() * 9 / 10);
    if (intAncho <= width()) return;
    // The frame and the list follow the window.
    resize(intAncho, height());
    if (pantalla) {
        // Centred again across the screen only, since the height hasn't changed.
        const QRect r = pantalla->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, y());
    }
}

// Builds a new row and leaves p_Fila untouched, so sorting goes on working with the values as read
// and not with formatted text.
std::shared_ptr<Coleccion> F_INFORME_CS::FormatearImportes(const Coleccion& p_Fila) {
    auto nueva = Coleccion::Nueva();
    int32_t n = 0;
    for (const Variante& v : m_colCampos) {
        // Counted before the checks so that a skipped value doesn't shift the ones after it.
        // Positions start at 1.
        ++n;
        const auto campo = v.objComo<clsCampoConsulta>();
        const Variante* valor = p_Fila.pItem(n);
        if (!campo || !valor) {
            InformarRutina(strSubindice(), "FormatearImportes");
            continue;
        }
        QString strValor = valor->strCStr();
        Plataforma::NumeroDecimal numero;
        Plataforma::Moneda cur;
        // An amount that can't be read as a number or converted to Moneda keeps its original text;
        // it is neither blanked nor reported.
        if (T::Left(campo->strTipo, 2) == u"IM" && T::booLeerNumero(strValor, numero) &&
            numero.booAMoneda(cur, Plataforma::Redondeo::MitadLejosDeCero))
            strValor = FuncConversionYColecciones::strMEM_PAN_Currency(cur, true, 2, true);
        nueva->booAgregar(Variante(strValor), campo->strNombre);
    }
    return nueva;
}

void F_INFORME_CS::OrdenarPorColumna(int32_t lngColumna) {
    const Variante* v = m_colCampos.pItem(lngColumna);
    const auto campo = v ? v->objComo<clsCampoConsulta>() : nullptr;
    if (!campo) {
        InformarRutina(strSubindice(), "LtCS_ColumnClick");
        return;
    }
    // Clicks on column 3, 3, 3 sort ascending, descending, ascending; clicks on 3, 2, 3 are all
    // ascending, as each changes column. The -1 matches no column, so the click after a descending
    // sort starts over.
    bool booDescendente = false;
    if (lngColumna == m_lngUltimaColumna) {
        booDescendente = true;
        m_lngUltimaColumna = -1;
    } else {
        m_lngUltimaColumna = lngColumna;
    }
    // Sorts the stored rows by the column's declared type, then redraws the list from them.
    clsOrdenacion().Ordenar(m_colDeclarantes, campo->strTipo, static_cast<int16_t>(lngColumna),
                            booDescendente);
    LLenarLista();
}

// The window closes whichever answer is given; answering No leaves booAceptar false, as a cancel
// does. The answer must be stored before close(), because closeEvent emits Inactivo within that
// call.
void F_INFORME_CS::Aceptar() {
    BooActivo = false;
    booAceptar = Plataforma::MsgBox(strTexto(10), Plataforma::BotonesDialogo::SiNo,
                                    Plataforma::IconoDialogo::Informacion,
                                    windowTitle()) == Plataforma::RespuestaDialogo::Si;
    close();
}

// booAceptar keeps its initial false, so the caller sees the same result as with the close box.
void F_INFORME_CS::Cancelar() {
    BooActivo = false;
    close();
}

} // namespace ZJ05_GESCS
