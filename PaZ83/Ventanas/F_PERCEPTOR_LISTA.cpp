/*
 * Shows one withholder's recipients in a list control and runs the commands on the selected row.
 * The opener fills Datos and strIdioma first; the first show event then loads captions, filter and
 * rows once. Before a row is shown, its recipient is read and validated, and the resulting mark is
 * cached until the next reload. Cmd_Click takes the key fields of the selected row, raises a busy
 * flag and passes them to the command, which reloads the list if it needs to. That flag and the
 * closing flag together decide whether the window may close.
 */
#include "F_PERCEPTOR_LISTA.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "B_Ventanas.h"
#include "BFG_IMP.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "ClsPresentacion.h"
#include "F_ELEGIR_PERCEPTORES.h"
#include "F_NIF.h"
#include "F_PERCEPTOR.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "clsDefinicionPantalla.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsGestorMarcas.h"
#include "clsGestorPantallas.h"
#include "clsGestorRed.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsPerceptor.h"
#include "clsgestorObjetos.h"
#include "ctrlLista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace PAZ83 {

using ApoyoVentanas::BotonComando;
using ApoyoVentanas::CentrarMarco;
using ApoyoVentanas::CrearMarcoLista;
using ApoyoVentanas::CrearTituloLista;
using ApoyoVentanas::PonerFuente;
using ApoyoVentanas::Px;
using ApoyoVentanas::RcPx;
using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strPANTALLA = QStringLiteral("F_PERCEPTOR_LISTA");
const QString strLISTA = QStringLiteral("LST02_ITEM");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strDEC_Z83 = QStringLiteral("DEC_Z83");
const QString strNIF = QStringLiteral("NIF");
const QString strCOD_REP = QStringLiteral("COD_REP");
const QString strCOD_PER = QStringLiteral("COD_PER");
const QString strNOMBRE = QStringLiteral("NOMBRE");
const QString strMARCA = QStringLiteral("MARCA");
// Serves both as the mark of a recipient that passes its check and as the leading space of the
// subtitle.
const QString strBLANCO = QStringLiteral(" ");

// The error code of the recipient check for an incorrect NIF, and its mark.
constexpr int32_t lngERROR_NIF = 2;
const QString strMARCA_NIF = QStringLiteral("*");

// The picture of the certificates command: a sheet with a printed seal.
QPixmap Certificados(int ancho, int alto) {
    QPixmap pix(ancho, alto);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF hoja(ancho * 0.22, 1.5, ancho * 0.56, alto - 3.0);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(hoja);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // The lines fall at one, two and three fifths of the sheet's height, which leaves the lower
    // part free for the seal.
    for (int i = 1; i <= 3; ++i) {
        const double yy = hoja.top() + hoja.height() * i / 5.0;
        p.drawLine(QPointF(hoja.left() + 2, yy), QPointF(hoja.right() - 2, yy));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x80));
    p.drawEllipse(QPointF(hoja.right() - 3, hoja.bottom() - 3), 3, 3);
    return pix;
}

// A row value as text: Null as the empty text.
QString strValorFila(const Coleccion& fila, const QString& strClave) {
    // A missing field also gives the empty text, so callers need not tell it from a Null one.
    const Variante* v = fila.pItem(strClave);
    return v ? v->strCStr() : QString();
}

// Reads a number from text and rounds it, halves going away from zero: 2.5 gives 3. The range is
// tested before the cast, because converting an out-of-range double is undefined; such a value
// gives 0, which grdPerceptores_BeforeShow takes as no recipient.
int32_t lngEntero(const QString& strTexto) {
    const double d = T::Val(strTexto);
    if (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0) return 0;
    return static_cast<int32_t>(std::lround(d));
}

} // namespace

// Builds the controls but reads no data: Datos and strIdioma are still unset here, so everything
// that depends on them waits for Form_Load.
F_PERCEPTOR_LISTA::F_PERCEPTOR_LISTA(QWidget* parent)
    : QWidget(parent), m_Perceptor(std::make_unique<clsPerceptor>()) {
    setObjectName(strPANTALLA);
    setWindowTitle(QStringLiteral("Lista de Perceptores_"));
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPointSizeF(8.25);
    fuente.setBold(true);
    setFont(fuente);
    resize(Px(9660), Px(5790));
    CrearControles();
    // Enter on a focused button presses it, as in the record windows.
    ZJ05_GESPRE::B_Ventanas::IntroPulsaBotones(*this);
}

// Ends the list while the members still exist. The control is a child widget, deleted later by the
// QWidget destructor, when m_Perceptor and m_Marcas are already gone.
F_PERCEPTOR_LISTA::~F_PERCEPTOR_LISTA() {
    if (m_grdPerceptores) m_grdPerceptores->Terminar();
}

// Positions and sizes are given in design units, which Px and RcPx turn into pixels. The captions
// set here are provisional, as Form_Load replaces them with those of the window's language.
void F_PERCEPTOR_LISTA::CrearControles() {
    m_Fra = CrearMarcoLista(*this, QRect(60, 90, 9525, 5595));
    m_lblTitulo = CrearTituloLista(*m_Fra, QStringLiteral("Lista de Perceptores_"), 8970, m_imgEscudo);

    m_lblDat0 = new QLabel(QString::fromUtf8("NOMBRE DE LA DECLARACIÓN"), m_Fra);
    m_lblDat0->setObjectName(QStringLiteral("lblDat"));
    m_lblDat0->setProperty("Index", 0);
    m_lblDat0->move(Px(195), Px(630));
    PonerFuente(*m_lblDat0, 9.75, true);
    m_lblDat0->adjustSize();

    m_grdPerceptores = new ctrlLista(m_Fra);
    m_grdPerceptores->setObjectName(QStringLiteral("grdPerceptores"));
    m_grdPerceptores->move(Px(150), Px(915));
    m_grdPerceptores->EstablecerTamaño(7515, 4560);
    {
        // What the window stores of the control: the size of its list area.
        Coleccion bolsa;
        bolsa.booAgregar(Variante(int32_t{7200}), QStringLiteral("WidthLista"));
        bolsa.booAgregar(Variante(int32_t{3460}), QStringLiteral("HeightLista"));
        m_grdPerceptores->LeerPropiedades(bolsa);
    }
    // A double click is the same as the change command, so it passes through the same guards in
    // Cmd_Click.
    connect(m_grdPerceptores, &ctrlLista::DblClick, this, [this] { Cmd_Click(1); });
    connect(m_grdPerceptores, &ctrlLista::BeforePrint, this, [this] { grdPerceptores_BeforePrint(); });
    connect(m_grdPerceptores, &ctrlLista::BeforeShow, this,
            [this](std::shared_ptr<Coleccion>& fila) { grdPerceptores_BeforeShow(fila); });

    // indice is the command number used by Cmd_Click and m_Cmd, not the place on screen: command 3
    // stands above command 2.
    struct Boton {
        int indice;
        int y;
        const char* texto;
    };
    const Boton botones[] = {{0, 1275, "&Nuevo_"},
                             {1, 1725, "&Modificar_"},
                             {3, 2175, "Modificar &Nif_"},
                             {2, 2625, "&Borrar_"},
                             {4, 4965, "&Salir_"}};
    for (const Boton& b : botones) {
        auto* cmd = new BotonComando(QString::fromUtf8(b.texto), m_Fra);
        cmd->setObjectName(QStringLiteral("Cmd"));
        cmd->setProperty("Index", b.indice);
        cmd->setGeometry(RcPx(7980, b.y, 1275, 405));
        // Copied so that the lambda holds its own value; the table it comes from is gone when the
        // button is clicked.
        const int indice = b.indice;
        connect(cmd, &QPushButton::clicked, this, [this, indice] { Cmd_Click(indice); });
        m_Cmd[static_cast<size_t>(b.indice)] = cmd;
    }
    {
        // The certificates button has a picture and no caption, so it is built apart from the
        // table. Its explanation is the label under it, whose text Form_Load also gives it as
        // tooltip and accessible name.
        auto* cmd = new QPushButton(m_Fra);
        cmd->setObjectName(QStringLiteral("Cmd"));
        cmd->setProperty("Index", 5);
        cmd->setGeometry(RcPx(8370, 3180, 405, 330));
        cmd->setIcon(QIcon(Certificados(Px(405) - 8, Px(330) - 6)));
        cmd->setIconSize(QSize(Px(405) - 8, Px(330) - 6));
        connect(cmd, &QPushButton::clicked, this, [this] { Cmd_Click(5); });
        m_Cmd[5] = cmd;
    }
    m_lblDat1 = new QLabel(QStringLiteral("Imprimir el K4R de varios trabajadores_"), m_Fra);
    m_lblDat1->setObjectName(QStringLiteral("lblDat"));
    m_lblDat1->setProperty("Index", 1);
    m_lblDat1->setGeometry(RcPx(7725, 3570, 1845, 330));
    m_lblDat1->setWordWrap(true);
    m_lblDat1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PonerFuente(*m_lblDat1, 6.75, true);

    // Each call links only two widgets, so the chain is built pair by pair. The order follows the
    // screen from top to bottom: list, 0, 1, 3, 2, 5, 4.
    setTabOrder(m_grdPerceptores, m_Cmd[0]);
    QWidget* anterior = m_Cmd[0];
    for (int i : {1, 3, 2, 5, 4}) {
        setTabOrder(anterior, m_Cmd[static_cast<size_t>(i)]);
        anterior = m_Cmd[static_cast<size_t>(i)];
    }
}

// An index outside 0 to 5 gives null instead of reading past the array.
QPushButton* F_PERCEPTOR_LISTA::Cmd(int p_intIndex) const {
    return p_intIndex >= 0 && p_intIndex < 6 ? m_Cmd[static_cast<size_t>(p_intIndex)] : nullptr;
}

bool F_PERCEPTOR_LISTA::booComandoDisponible(int p_intIndex) {
    return p_intIndex >= 0 && p_intIndex <= 5;
}

// Climbs the parents to the nearest MDI area; null when the window stands outside one.
QMdiArea* F_PERCEPTOR_LISTA::Area() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w)) return area;
    return nullptr;
}

// Null when Datos has no such record, so callers test the result before they use it.
std::shared_ptr<Coleccion> F_PERCEPTOR_LISTA::Registro(const QString& strObjeto) const {
    const Variante* v = Datos.pItem(strObjeto);
    return v ? v->colValor() : nullptr;
}

// Gives the empty text when there is no withholder record or no object manager, so captions and
// filters can be composed without further tests.
QString F_PERCEPTOR_LISTA::strRetenedor(const QString& strPropiedad) const {
    QString strValor;
    if (const auto ret = Registro(strRETENEDOR); ret && goGestorObjetos)
        goGestorObjetos->RecuperarValor(strRETENEDOR, strPropiedad, strValor, *ret);
    return strValor;
}

void F_PERCEPTOR_LISTA::Informar(const QString& strGrupo, int32_t lngNumero) const {
    ApoyoVentanas::Informar(ObtenerMensaje(strGrupo, lngNumero, strIdioma), m_lblTitulo->text());
}

// ---------------------------------------------------------------------------------------------
// Load, activation, resize

void F_PERCEPTOR_LISTA::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Later shows, such as after a restore, must not load again. The flag is raised before
    // Form_Load runs, because the load can open message boxes, and events handled meanwhile could
    // bring another show.
    if (m_booCargado) return;
    m_booCargado = true;
    Form_Load();
    // Inside the main window the child window's activation is its sub-window's.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates nuevo) {
                    if (nuevo & Qt::WindowActive) Form_Activate();
                });
    // Queued, so the first activation runs after the show event has ended and control is back in
    // the event loop.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// Covers the window when it stands on its own. An activation that comes before the load is passed
// on without action.
bool F_PERCEPTOR_LISTA::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate && m_booCargado) Form_Activate();
    return QWidget::event(evento);
}

// The order matters: the captions come first because later steps read the translated labels, and
// the list receives its settings and filter before its first load, so rows of other withholders
// never appear.
void F_PERCEPTOR_LISTA::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga Formulario");
    // 1. Captions in the window's language; not centred.
    ApoyoVentanas::booPonerPantalla(*this, strPANTALLA, strIdioma, strTitulo);
    // The picture button of several workers' certificates says what it does to whoever reaches it
    // by the keyboard or rests the pointer on it.
    m_Cmd[5]->setToolTip(m_lblDat1->text());
    m_Cmd[5]->setAccessibleName(m_lblDat1->text());

    // 2. The withholder subtitle.
    m_lblDat0->setText(strBLANCO + ObtenerMensaje(QStringLiteral("GRP"), 2, strIdioma) +
                       QStringLiteral("  ") + strRetenedor(strNIF) + QStringLiteral(" - ") +
                       strRetenedor(strNOMBRE));
    // The label was fitted to its provisional text; the composed one, for instance " CAPTION  NIF
    // - NAME", has another width.
    m_lblDat0->adjustSize();

    // 3. The list.
    ctrlLista& lista = *m_grdPerceptores;
    lista.setFicheroINI(BFG_FIC::strComponerRuta(strCarpetaPrograma(), gstrFICHERO_INI));
    lista.setObjFormulario(this);
    lista.setIdioma(strIdioma);
    // These are the commands that Cmd_Click refuses without a selected row. New (0) and exit (4)
    // are left out because they also work on an empty list.
    for (int16_t n : {1, 2, 3, 5})
        lista.AddControlDependiente(QStringLiteral("Cmd"), n);
    lista.AddControlDependiente(QStringLiteral("lblDat"), 1);
    if (goInterfazAlmacLectura) lista.setBDRead(goInterfazAlmacLectura->Dtb());
    if (goInterfazAlmacEscritura) lista.setBDWrite(goInterfazAlmacEscritura->Dtb());
    if (!lista.BDRead() || !lista.BDWrite())
        ApoyoVentanas::Informar(QStringLiteral("No hay conexión con las bases de datos."), strTitulo);
    lista.setRows(18);
    lista.setVisibleNReg(true);
    lista.setVisibleSel(false);
    lista.ConfigurarLista(strLISTA);

    // 4. Only this withholder's recipients; the NIF a bound value, never SQL text.
    lista.setStrSQLWhere(QStringLiteral("NIF_RET = ?"), {Variante(strRetenedor(strNIF))});

    // 5.
    CargarListaPerceptores(lista.colElementoSeleccionado());
    // The frame is centred again once captions and list have their final content.
    Form_Resize();
}

// May run more than once for one activation, since the sub-window's signal, the window event and
// the queued call all lead here. Each run only sets the same record-count caption again.
void F_PERCEPTOR_LISTA::Form_Activate() {
    QCoreApplication::processEvents();
    if (m_grdPerceptores)
        m_grdPerceptores->setStrNumRegistros(T::Trim(ObtenerMensaje(QStringLiteral("GRP"), 7, strIdioma)));
}

void F_PERCEPTOR_LISTA::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void F_PERCEPTOR_LISTA::Form_Resize() {
    // A resize can arrive before CrearControles has made the frame and the first button, whose
    // height is needed below.
    if (!m_Fra || !m_Cmd[0]) return;
    // Centred, a button's height above the middle; never pushed out of the window.
    CentrarMarco(*this, *m_Fra, m_Cmd[0]->height());
}

// An ignored event also keeps the surrounding QMdiSubWindow open, because the sub-window asks its
// inner widget to close first and stays if that refuses.
void F_PERCEPTOR_LISTA::closeEvent(QCloseEvent* evento) {
    // Only the exit command closes the window, and never while a command still needs it.
    if (m_booEnComando || !m_booCerrando) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void F_PERCEPTOR_LISTA::CargarListaPerceptores(const std::shared_ptr<Coleccion>& p_colPosicion) {
    // The marks are those of the records as they were: computed anew after every reload.
    m_Marcas.Vaciar();
    // The cache is emptied before the load, not after it: rows shown by the load would otherwise
    // take old marks, or lose the new ones just computed. Positioning comes last because it needs
    // the loaded rows.
    m_grdPerceptores->CargarDatos();
    m_grdPerceptores->Posicionar(p_colPosicion);
}

// ---------------------------------------------------------------------------------------------
// List events

void F_PERCEPTOR_LISTA::grdPerceptores_BeforePrint() {
    ctrlLista& lista = *m_grdPerceptores;
    lista.setTipoImpresion(1);
    lista.setStrTituloImpresion(m_lblTitulo->text());
    lista.setStrSubTituloImpresion(m_lblDat0->text());
    lista.setStrTituloModelo(QStringLiteral("Z83"));
    lista.setIntTamañoFuenteImpresion(9);
}

// Changes the row in place just before it is drawn, replacing its "MARCA" field. An empty row is
// left as it is.
void F_PERCEPTOR_LISTA::grdPerceptores_BeforeShow(std::shared_ptr<Coleccion>& p_colFila) {
    if (!p_colFila || p_colFila->booVacia()) return;
    const QString strNif = strValorFila(*p_colFila, strNIF);
    const QString strCodRep = strValorFila(*p_colFila, strCOD_REP);
    const int32_t lngCodPer = lngEntero(strValorFila(*p_colFila, strCOD_PER));
    // A row that left the list since it was opened has no recipient to check.
    if (lngCodPer <= 0) return;
    // The key is made from the number, not from the field's text, so "007" and "7" would share the
    // cache entry "7".
    const QString strClave = QString::number(lngCodPer);
    QString strMarca;
    // Only the first showing of a code reads and validates the recipient. Scrolling back to it
    // finds the stored mark, even a blank one, because the lookup reports success apart from the
    // value.
    if (!m_Marcas.booRecuperarMarca(strClave, strMarca)) {
        strMarca = strCalcularMarca(strNif, strCodRep, lngCodPer);
        m_Marcas.AsignarMarca(strClave, strMarca);
    }
    SustituirElemento(*p_colFila, Variante(strMarca), strMARCA);
}

// Reads the full recipient, validates it and turns the outcome into one mark. Without a
// withholder, validation library or error manager no check is possible, and the row gets "@"
// rather than passing.
QString F_PERCEPTOR_LISTA::strCalcularMarca(const QString& strNif, const QString& strCodRep,
                                            int32_t lngCodPer) {
    ++m_lngCargasMarcas;
    const auto ret = Registro(strRETENEDOR);
    if (!ret || !goValidaciones || !goGestorErrores) return QStringLiteral("@");
    clsGestorMarcas marcas;
    // Only the incorrect NIF has a mark of its own; the other errors fall to the default mark.
    marcas.AgregarMarca(lngERROR_NIF, strMARCA_NIF);

    Coleccion registro;
    const bool booCargado = m_Perceptor->booBAS_MEM(registro, *ret, strNif, strCodRep, lngCodPer);
    const std::shared_ptr<ZJ05_GESERR::clsListaErrores> lista = goGestorErrores->objCrearListaErrores();
    if (!lista) return marcas.strMarcaDefecto;
    // The check runs even when the read failed, since its error list is still used to choose the
    // mark.
    const bool booValido = goValidaciones->booValidarPerceptor(registro, *ret, strIdioma, *lista);

    // The check's result decides whether the row passes; its errors only say which mark a
    // failure gets. A record that could not be read does not pass.
    if (booValido && booCargado) return strBLANCO;
    QString strMarca = marcas.strMarcaDefecto;
    // Looks for the first error with a mark of its own. With the codes 7 and 2, the 7 gives the
    // default and the search goes on; the 2 gives "*" and ends it. An empty list leaves the
    // default.
    for (const std::shared_ptr<ZJ05_GESERR::clsRegError>& error : lista->colErrores()) {
        strMarca = marcas.strObtenerMarca(error->lngCodigo);
        if (strMarca != marcas.strMarcaDefecto) break;
    }
    return strMarca;
}

// Keeps the field's place in the row. With NIF, MARCA, NOMBRE, the value enters at position 2 as
// BORRAR_MARCA, the old MARCA is removed, the value is added again as MARCA before BORRAR_MARCA,
// and the latter is removed. The first step that fails stops the chain and is reported.
void F_PERCEPTOR_LISTA::SustituirElemento(Coleccion& p_colFila, const Variante& p_varValor,
                                          const QString& p_strClave) {
    const QString strTitulo = QStringLiteral("SustituirElemento");
    const QString strTemporal = QStringLiteral("BORRAR_") + p_strClave;
    // Positions count from 1, so anything lower means that the row has no such field.
    const int32_t lngPosicion = p_colFila.lngPosicion(p_strClave);
    if (lngPosicion < 1) {
        ApoyoVentanas::Informar(
            ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngELEMENTO_NO_ENCONTRADO),
            strTitulo);
        return;
    }
    // The value goes in beside the old one under a stand-in key, then takes the key over.
    if (!p_colFila.booAgregarAntes(p_varValor, strTemporal, lngPosicion) ||
        !p_colFila.booQuitar(p_strClave) || !p_colFila.booAgregarAntes(p_varValor, p_strClave, strTemporal) ||
        !p_colFila.booQuitar(strTemporal))
        ApoyoVentanas::Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
}

// ---------------------------------------------------------------------------------------------
// Commands

void F_PERCEPTOR_LISTA::Cmd_Click(int p_intIndex) {
    // The busy test is needed because a command may run its own event loop, in which another click
    // or double click could arrive.
    if (m_booEnComando || !booComandoDisponible(p_intIndex)) return;
    // Exit is handled before the busy flag is raised: closeEvent refuses to close while that flag
    // is set.
    if (p_intIndex == 4) {
        ListaRetenedores();
        return;
    }
    QString strNif;
    // These starting values serve the new-recipient command, which has no row to take a key from.
    // The other commands overwrite them below.
    QString strCodRep = QStringLiteral("0");
    int32_t lngCodPer = 1;
    QString strNombre;
    if (p_intIndex != 0) {
        const ctrlLista& lista = *m_grdPerceptores;
        // Without rows or without a selection the command ends quietly, before the busy flag is
        // touched.
        if (lista.lngNumRegistros() < 1) return;
        const std::shared_ptr<Coleccion> sel = lista.colElementoSeleccionado();
        if (!sel || sel->booVacia()) return;
        // The key is copied out of the row now, because the command may reload the list and change
        // the selection.
        strNif = strValorFila(*sel, strNIF);
        strCodRep = strValorFila(*sel, strCOD_REP);
        lngCodPer = lngEntero(strValorFila(*sel, strCOD_PER));
        strNombre = strValorFila(*sel, strNOMBRE);
    }

    // No second command, and no closing, until this one has ended.
    m_booEnComando = true;
    switch (p_intIndex) {
    case 0:
    case 1:
        Modificar(p_intIndex, strNif, strCodRep, lngCodPer);
        break;
    case 2:
        Borrar(strNif, strCodRep, lngCodPer);
        break;
    case 3:
        ModificarNif(strNif, strCodRep, lngCodPer, strNombre);
        break;
    case 5:
        CertificadosVarios();
        break;
    default:
        break;
    }
    m_booEnComando = false;
    // A window on its way out gets no focus back.
    if (!m_booCerrando) ApoyoVentanas::DevolverFocoALista(*this, *m_grdPerceptores);
}

// Serves both new and change: index 0 opens the recipient window as an addition, index 1 on the
// stored record. Either way the list is reloaded only if the window was accepted.
void F_PERCEPTOR_LISTA::Modificar(int intIndice, const QString& strNif, const QString& strCodRep,
                                  int32_t lngCodPer) {
    const auto ret = Registro(strRETENEDOR);
    if (!ret) return;
    auto registro = Coleccion::Nueva();
    m_Perceptor->booBAS_MEM(*registro, *ret, strNif, strCodRep, lngCodPer);

    auto frm = std::make_unique<F_PERCEPTOR>();
    frm->strIdioma = strIdioma;
    frm->booAlta = intIndice == 0;
    frm->Datos.booAgregar(Variante(ret), strRETENEDOR);
    if (const auto dec = Registro(strDEC_Z83)) frm->Datos.booAgregar(Variante(dec), strDEC_Z83);
    frm->Datos.booAgregar(Variante(registro), strPERCEPTOR);
    // The list stays as it is under the recipient window and takes no input meanwhile.
    setEnabled(false);
    frm->MostrarEnArea(Area());
    // Returns once the recipient window has closed. The object itself is still owned here, as its
    // results are read below.
    frm->EsperarCierre();
    setEnabled(true);

    auto sel = Coleccion::Nueva();
    if (frm->DatosGrabados) {
        // The selection is first given its fields, then filled from the record as saved, not from
        // the arguments: a new recipient had no key before, and a changed one may have another NIF
        // or code.
        m_grdPerceptores->InicializarColeccionSeleccion(*sel);
        const Variante* v = frm->DatosGrabados->pItem(strPERCEPTOR);
        if (const std::shared_ptr<Coleccion> grabado = v ? v->colValor() : nullptr;
            grabado && goGestorObjetos) {
            QString strNifGrabado;
            QString strCodRepGrabado;
            int32_t lngCodPerGrabado = 0;
            goGestorObjetos->RecuperarValor(strPERCEPTOR, strNIF, strNifGrabado, *grabado);
            goGestorObjetos->RecuperarValor(strPERCEPTOR, strCOD_REP, strCodRepGrabado, *grabado);
            goGestorObjetos->RecuperarValor(strPERCEPTOR, strCOD_PER, lngCodPerGrabado, *grabado);
            ctrlLista::ModificarCampoElementoSel(*sel, strNIF, strNifGrabado);
            ctrlLista::ModificarCampoElementoSel(*sel, strCOD_REP, strCodRepGrabado);
            ctrlLista::ModificarCampoElementoSel(*sel, strCOD_PER, QString::number(lngCodPerGrabado));
        }
    }
    // Copied before the reset destroys the window that holds it.
    const bool booAceptar = frm->booAceptar;
    frm.reset();
    if (booAceptar) CargarListaPerceptores(sel);
}

// Any answer other than Yes leaves everything untouched. After the deletion the list reloads
// without a position, since the row that was selected no longer exists.
void F_PERCEPTOR_LISTA::Borrar(const QString& strNif, const QString& strCodRep, int32_t lngCodPer) {
    if (Plataforma::MsgBox(ObtenerMensaje(QStringLiteral("PAN"), 3, strIdioma), BotonesDialogo::SiNo,
                           IconoDialogo::Pregunta,
                           ObtenerMensaje(QStringLiteral("PAN"), 7, strIdioma)) != RespuestaDialogo::Si)
        return;
    const auto ret = Registro(strRETENEDOR);
    if (!ret) return;
    Coleccion registro;
    // The full record is read first because the deletion takes it, not just its key.
    m_Perceptor->booBAS_MEM(registro, *ret, strNif, strCodRep, lngCodPer);
    m_Perceptor->booELIMINAR(registro, *ret, strIdioma);
    CargarListaPerceptores(nullptr);
}

// Changes the NIF under exclusive network access. Each path that obtained that access returns to
// shared access before the list is reloaded. Without a network manager the access steps are
// skipped.
void F_PERCEPTOR_LISTA::ModificarNif(const QString& strNif, const QString& strCodRep, int32_t lngCodPer,
                                     const QString& strNombre) {
    auto sel = Coleccion::Nueva();
    // Becomes true only when the NIF window ends without a change, the one case that skips the
    // reload. The two refusals leave it false and reload with an empty selection.
    bool booSinCambios = false;
    if (goGestorRed && !goGestorRed->booConectarAccesoExclusivo()) {
        // Other workstations are connected; the network manager is back to shared access.
        Informar(QStringLiteral("PAN"), 19);
    } else if (T::Val(strCodRep) > 0) {
        // Recorded under its representative's NIF: that NIF is not this recipient's to change.
        Informar(QStringLiteral("PAN"), 64);
        if (goGestorRed) goGestorRed->booConectarAccesoCompartido();
    } else {
        {
            // The inner block ends the life of this object and its window before access goes back
            // to shared.
            clsModNifPrivada mod;
            F_NIF& frm = *mod.frmNif;
            frm.strNif = strNif;
            frm.strIdioma = strIdioma;
            frm.strMensajeDup = ObtenerMensaje(QStringLiteral("CLS"), 2, strIdioma);
            frm.strTabla = strPERCEPTOR;
            frm.strCampo = strNIF;
            // The withholder's own NIF is passed in along with message CLS 5, the same one the
            // recipient window shows when that NIF is typed there.
            frm.booAgregarNif(strRetenedor(strNIF));
            frm.strMensajeProhibido = ObtenerMensaje(QStringLiteral("CLS"), 5, strIdioma);
            // Only this recipient's row changes.
            frm.strcampoOpcional = strCOD_PER;
            frm.varValorOpcional = Variante(lngCodPer);
            mod.ModificarNif();
            if (frm.booModificado) {
                m_grdPerceptores->InicializarColeccionSeleccion(*sel);
                // Only the NIF is new; the other fields still identify the same recipient, so the
                // reloaded list can be placed on it.
                ctrlLista::ModificarCampoElementoSel(*sel, strNIF, frm.strNif);
                ctrlLista::ModificarCampoElementoSel(*sel, strCOD_REP, strCodRep);
                ctrlLista::ModificarCampoElementoSel(*sel, strCOD_PER, QString::number(lngCodPer));
                ctrlLista::ModificarCampoElementoSel(*sel, strNOMBRE, strNombre);
            } else {
                booSinCambios = true;
            }
        }
        if (goGestorRed) goGestorRed->booConectarAccesoCompartido();
    }
    QCoreApplication::processEvents();
    if (!booSinCambios) CargarListaPerceptores(sel);
}

// Opens the withholder list in the main window and then closes this one. The main window is sought
// among the parents first, then among the top-level windows; if there is none, this window still
// closes.
void F_PERCEPTOR_LISTA::ListaRetenedores() {
    Mdi* mdi = nullptr;
    for (QWidget* w = parentWidget(); w && !mdi; w = w->parentWidget())
        mdi = qobject_cast<Mdi*>(w);
    if (!mdi)
        for (QWidget* w : QApplication::topLevelWidgets())
            if ((mdi = qobject_cast<Mdi*>(w))) break;
    if (mdi) {
        const auto ret = Registro(strRETENEDOR);
        // Works on a copy, because the main window receives the record by reference and this
        // window's own should stay as it is.
        Coleccion retenedor = ret ? *ret : Coleccion();
        bool booSeleccionar = true;
        mdi->ListaRetenedores(retenedor, booSeleccionar);
    }
    // Must precede the close calls, as closeEvent ignores them otherwise. Inside the main window
    // it is the sub-window that closes, so no empty frame is left behind.
    m_booCerrando = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// ---------------------------------------------------------------------------------------------
// The main window opens the list

void Mdi::ListaPerceptores(Coleccion& p_Retenedor, Coleccion& p_Perceptor, Coleccion& p_Declaracion) {
    // The window deletes itself on closing, so nobody keeps this pointer. The records are copied
    // into Datos, which frees the list from the lifetime of the caller's collections.
    auto* frm = new F_PERCEPTOR_LISTA;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->Datos.booAgregar(Variante(std::make_shared<Coleccion>(p_Retenedor)), strRETENEDOR);
    frm->Datos.booAgregar(Variante(std::make_shared<Coleccion>(p_Perceptor)), strPERCEPTOR);
    frm->Datos.booAgregar(Variante(std::make_shared<Coleccion>(p_Declaracion)), strDEC_Z83);
    frm->strIdioma = strIdioma();
    // Maximised, without a control box: it closes by its exit command.
    QMdiSubWindow* sub =
        mdiArea()->addSubWindow(frm, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Comes last because showing the window triggers its load, which reads the records and the
    // language set above.
    sub->showMaximized();
}

void F_PERCEPTOR_LISTA::CertificadosVarios() {
    try {
        F_ELEGIR_PERCEPTORES frm(this);
        frm.strIdioma = strIdioma;
        frm.strNifRetenedor = strRetenedor(QStringLiteral("NIF"));
        frm.strNombreRetenedor = strRetenedor(QStringLiteral("NOMBRE"));
        // Blocks until the user has chosen; leaving without accepting prints nothing.
        frm.exec();
        if (!frm.booAceptado) return;
        Coleccion colPeticiones;
        for (const Variante& v : frm.colNifsSeleccionados) {
            const auto fila = v.colValor();
            // Fields are read by position from 1: NIF, representative code and name. A shorter row
            // could not fill a request and is skipped.
            if (!fila || fila->Count() < 3) continue;
            auto peticion = Coleccion::Nueva();
            peticion->booAgregar(fila->Item(1), QStringLiteral("NIF_PER"));
            peticion->booAgregar(fila->Item(2), QStringLiteral("COD_REP"));
            peticion->booAgregar(fila->Item(3), QStringLiteral("NOMBRE"));
            // The withholder's data is repeated in each request, so a request is complete on its
            // own.
            peticion->booAgregar(Variante(frm.strNifRetenedor), QStringLiteral("NIF_RET"));
            peticion->booAgregar(Variante(frm.strNombreRetenedor), QStringLiteral("NOMBRE_RET"));
            colPeticiones.booAgregar(Variante(peticion));
        }
        // The lambda below captures by reference, so this object, the requests and booRefresh must
        // live until the print call returns.
        ClsPresentacion presentacion;
        presentacion.strIdioma = strIdioma;
        presentacion.objAreaVentanas = Area();
        bool booRefresh = false;
        // One word for the run, after its log: where its PDF files went.
        BFG_IMP::booImprimirConAvisoPDF(
            [&] { return presentacion.booRealizarPresentacionMK4R(colPeticiones, QStringLiteral("C"), booRefresh); },
            QString(), false, strIdioma);
    } catch (const std::exception& e) {
        // Errors end here as a message. If they passed on, Cmd_Click would not reach the line that
        // clears its busy flag, and the window would accept no further command and could not
        // close.
        ApoyoVentanas::Informar(ApoyoVentanas::strDescripcion(e), QString());
    }
}

} // namespace PAZ83
