/*
 * Edits one recipient of a withholder, saves it and opens its certificate for a chosen year. The
 * opener fills Datos, strIdioma and booAlta before the first show, which loads the screen
 * definition, calculates the record and paints it through MEM_PAN. A save goes the other way:
 * PAN_MEM builds a separate set from the screen, m_Perceptor validates and stores it, and only
 * then does it replace Datos. The window works inside an MDI area or on its own, and EsperarCierre
 * holds the opener until Descargada is emitted. The flags booActivo, booActivado, m_booEnAccion
 * and m_booDescargado keep loading, activation, button actions and unloading from overlapping or
 * repeating.
 */
#include "F_PERCEPTOR.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "ClsMK4R.h"
#include "Dialogos.h"
#include "F_MK4R.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "Variante.h"
#include "clsDefinicionPantalla.h"
#include "clsGesValZ83.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsPerceptor.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCursor>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace PAZ83 {

using ApoyoVentanas::CentrarMarco;
using ApoyoVentanas::ColoresTitulo;
using ApoyoVentanas::FuenteTitulo;
using ApoyoVentanas::Informar;
using ApoyoVentanas::strDescripcion;
using ApoyoVentanas::strERR_SIN_OBJETO;
using Plataforma::Coleccion;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

// These names serve both as keys of the records in a set and as the object names given to the
// field readers and writers.
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strDEC_Z83 = QStringLiteral("DEC_Z83");
const QString strPROVINCIAS = QStringLiteral("PROVINCIAS");

// Buttons.
constexpr int intCMD_ACEPTAR = 0;
// The values are positions in cmd and in the caption list of CrearControles, so the three must
// change together.
constexpr int intCMD_CANCELAR = 1;
constexpr int intCMD_K4R = 2;

// The authority's shield beside the title.
QPixmap Escudo(int lado) {
    QPixmap pix(lado, lado);
    // A new pixmap has undefined contents; without this fill the corners around the shield could
    // show anything.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // All measures follow from the side. With 32, the margin is 3.2 and the drawing 25.6 wide and
    // high; the straight sides end at 3.2 + 0.55 * 25.6 = 17.28 and the tip lies at 28.8.
    const qreal m = lado * 0.1, w = lado - 2 * m, h = lado - 2 * m;
    QPainterPath escudo;
    escudo.moveTo(m, m);
    escudo.lineTo(m + w, m);
    escudo.lineTo(m + w, m + h * 0.55);
    escudo.quadTo(m + w, m + h * 0.9, m + w / 2, m + h);
    escudo.quadTo(m, m + h * 0.9, m, m + h * 0.55);
    escudo.closeSubpath();
    p.fillPath(escudo, QColor(0xC8, 0x10, 0x2E));
    // The clip makes the green half follow the curved outline. It is lifted before the white
    // border is drawn, because that pen is centred on the edge and would lose its outer half.
    p.setClipPath(escudo);
    p.fillRect(QRectF(m + w / 2, m, w / 2, h), QColor(0x00, 0x7A, 0x3D));
    p.setClipping(false);
    p.setPen(QPen(Qt::white, lado * 0.06));
    p.drawPath(escudo);
    return pix;
}

// A check box whose long caption wraps: the screen manager writes the caption into the box, the
// window then moves it into a word-wrapping label that ticks the box when clicked.
class EtiquetaCasilla : public QLabel {
public:
    EtiquetaCasilla(QCheckBox* casilla, QWidget* padre) : QLabel(padre), m_casilla(casilla) {
        setWordWrap(true);
        // Plain text keeps the caption from being read as markup, and it is also what lets an
        // ampersand in it work as an access key for the buddy box.
        setTextFormat(Qt::PlainText);
        setBuddy(casilla);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The click counts on release inside the label, as with a button, so dragging off cancels
        // it. A disabled box ignores its label too, which matters when Form_Load locks the minor's
        // box.
        if (e->button() == Qt::LeftButton && m_casilla && m_casilla->isEnabled() &&
            rect().contains(e->pos())) {
            m_casilla->setFocus(Qt::MouseFocusReason);
            m_casilla->click();
        }
        QLabel::mouseReleaseEvent(e);
    }

private:
    // Becomes null by itself if the check box is destroyed before the label.
    QPointer<QCheckBox> m_casilla;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation and layout

F_PERCEPTOR::F_PERCEPTOR(QWidget* parent)
    : QWidget(parent), m_Perceptor(std::make_unique<clsPerceptor>()), m_MK4R(std::make_unique<ClsMK4R>()) {
    // Only the controls are built here. Reading Datos waits for the first show, so that the opener
    // can set the public fields after construction.
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Datos del perceptor_"));
    CrearControles();
    // Enter in a box moves to the next one, as a Tab would.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

F_PERCEPTOR::~F_PERCEPTOR() {
    // The opener owns the window; an area's frame left behind goes with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Covers a window destroyed without having been closed; after Form_Unload there is no
        // frame left to find. The window leaves the frame first, so the frame's deferred deletion
        // does not involve it.
        setParent(nullptr);
        sub->deleteLater();
    }
}

// Controls of one kind share an object name and are told apart by their "Index" property, so both
// must stay in step with the arrays. The boxes come first, because the captions take them as
// buddies and the layout places them.
void F_PERCEPTOR::CrearControles() {
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("fra"));
    marco->setProperty("Index", 0);
    marco->setFrameShape(QFrame::StyledPanel);
    fra[0] = marco;

    // Title band: white on dark blue, the shield at its left.
    auto* banda = new QFrame(fra[0]);
    ColoresTitulo(*banda);
    auto* capaBanda = new QHBoxLayout(banda);
    capaBanda->setContentsMargins(6, 4, 6, 4);
    imgEscudo = new QLabel(banda);
    imgEscudo->setObjectName(QStringLiteral("imgEscudo"));
    imgEscudo->setPixmap(Escudo(32));
    lblTitulo = new QLabel(QStringLiteral("Datos del perceptor_"), banda);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setProperty("Index", 0);
    FuenteTitulo(*lblTitulo);
    capaBanda->addWidget(imgEscudo);
    capaBanda->addWidget(lblTitulo, 1);

    lblDat = new QLabel(fra[0]);
    lblDat->setObjectName(QStringLiteral("lblDat"));
    lblDat->setProperty("Index", 0);
    QFont fDat = lblDat->font();
    fDat.setBold(true);
    lblDat->setFont(fDat);

    auto* grupo = new QGroupBox(fra[0]);
    grupo->setObjectName(QStringLiteral("fra"));
    grupo->setProperty("Index", 1);
    fra[1] = grupo;

    // Boxes with their captions; a list button beside the boxes that have a list.
    auto Caja = [this](int i, int intCaracteres) {
        auto* caja = new ctlTextBox(fra[1]);
        caja->setObjectName(QStringLiteral("txt"));
        caja->setProperty("Index", i);
        caja->setFocusPolicy(Qt::StrongFocus);
        // The width is measured with a wide letter, so the given number of characters fits in a
        // proportional font; the extra 10 pixels leave room for the edges.
        caja->setMinimumWidth(
            caja->fontMetrics().horizontalAdvance(QString(intCaracteres, QLatin1Char('W'))) + 10);
        connect(caja, &ctlTextBox::Change, this, [this, i] { txt_Change(i); });
        connect(caja, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
        txt[i] = caja;
        return caja;
    };
    auto Etiqueta = [this](int i, const QString& strTexto) {
        auto* l = new QLabel(strTexto, fra[1]);
        l->setObjectName(QStringLiteral("lbl"));
        l->setProperty("Index", i);
        if (txt[i]) l->setBuddy(txt[i]);
        lbl[i] = l;
        return l;
    };
    // Here the index is that of the list, not of the box: 0 province, 1 key, 2 subkey, 3 degree of
    // disability. The returned row holds the box and its button, and the caller must add it to the
    // grid.
    auto BotonLista = [this](int i, ctlTextBox* caja) {
        auto* b = new QPushButton(QStringLiteral("..."), fra[1]);
        b->setObjectName(QStringLiteral("cmdL"));
        b->setProperty("Index", i);
        b->setAutoDefault(false);
        // Tab stops on it; Enter goes from box to box past it.
        B_Utilidades_Comun::FueraDelOrdenIntro(*b);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 14);
        b->setFixedHeight(caja->sizeHint().height());
        connect(b, &QPushButton::clicked, this, [this, i] { cmdL_Click(i); });
        cmdL[i] = b;
        auto* fila = new QHBoxLayout;
        fila->setSpacing(2);
        fila->addWidget(caja, 1);
        fila->addWidget(b);
        return fila;
    };
    auto Seccion = [this](int i, const QString& strTexto) {
        auto* l = new QLabel(strTexto, fra[1]);
        l->setObjectName(QStringLiteral("lblSeccion"));
        l->setProperty("Index", i);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto Casilla = [this](int i, const QString& strTexto) {
        auto* c = new QCheckBox(strTexto, fra[1]);
        c->setObjectName(QStringLiteral("chk"));
        c->setProperty("Index", i);
        // The toggled signal also comes when the program changes the tick, so painting a record in
        // MEM_PAN swaps the name boxes without further code.
        connect(c, &QCheckBox::toggled, this, [this, i] { chk_Click(i); });
        chk[i] = c;
        return c;
    };

    for (int i = 0; i < intCAJAS; ++i) {
        // The tests run from top to bottom and the last value is the default: box 13 gets 4
        // characters like the accrual year, and box 14 falls through to 11.
        const int intCaracteres = i == intNIF                               ? 9
                                  : (i == intNOMBRE || i == intNOMBRE_REP)  ? 30
                                  : i == intPROVINCIA                       ? 14
                                  : (i == intCLAVE || i == intDISCAPACIDAD) ? 2
                                  : i == intSUBCLAVE                        ? 2
                                  : i == intEJ_DEVENGO || i == 13           ? 4
                                                                            : 11;
        Caja(i, intCaracteres);
    }

    auto* capa = new QGridLayout(fra[1]);
    capa->setHorizontalSpacing(12);
    capa->setVerticalSpacing(4);
    int f = 0;
    // Identity: NIF and name (the minor's name box in the same place).
    capa->addWidget(Etiqueta(0, QStringLiteral("Nif_")), f, 0);
    capa->addWidget(Etiqueta(1, QString::fromUtf8("Apellidos y Nombre o Razón Social_")), f, 1, 1, 3);
    ++f;
    capa->addWidget(txt[intNIF], f, 0);
    capa->addWidget(txt[intNOMBRE], f, 1, 1, 3);
    // Both name boxes occupy the same cells, columns 1 to 3 of this row. MostrarNombres must keep
    // exactly one of them visible, or they would cover each other.
    capa->addWidget(txt[intNOMBRE_REP], f, 1, 1, 3);
    txt[intNOMBRE_REP]->hide();
    ++f;
    auto* chkMenor = Casilla(
        intCHK_MENOR,
        QString::fromUtf8("Marque esta casilla si el perceptor es menor de edad (en la casilla nif deberá "
                          "consignar el Nif de su representante legal)_"));
    auto* etqMenor = new EtiquetaCasilla(chkMenor, fra[1]);
    etqMenor->setObjectName(QStringLiteral("lblCasilla"));
    etqMenor->setProperty("Index", intCHK_MENOR);
    auto* filaMenor = new QHBoxLayout;
    filaMenor->addWidget(chkMenor, 0, Qt::AlignTop);
    filaMenor->addWidget(etqMenor, 1);
    capa->addLayout(filaMenor, f, 0, 1, 4);
    ++f;
    // Province, key, subkey, accrual year.
    capa->addWidget(Etiqueta(4, QStringLiteral("Provincia_")), f, 0, 1, 2);
    capa->addWidget(Etiqueta(5, QStringLiteral("Clave_")), f, 2);
    capa->addWidget(Etiqueta(6, QStringLiteral("Subclave_")), f, 3);
    ++f;
    capa->addLayout(BotonLista(0, txt[intPROVINCIA]), f, 0, 1, 2);
    capa->addLayout(BotonLista(1, txt[intCLAVE]), f, 2);
    capa->addLayout(BotonLista(2, txt[intSUBCLAVE]), f, 3);
    ++f;
    capa->addWidget(Etiqueta(7, QStringLiteral("Ejercicio de devengo_")), f, 0);
    // Spans two rows and two columns and sits at the bottom, so it lines up with the year box of
    // the next row rather than with its caption.
    capa->addWidget(Casilla(intCHK_CEUTA, QStringLiteral("Ceuta o Melilla_")), f, 2, 2, 2, Qt::AlignBottom);
    ++f;
    capa->addWidget(txt[intEJ_DEVENGO], f, 0);
    ++f;
    // An empty row of 6 pixels separates the sections; the counter moves on after its value has
    // been used.
    capa->setRowMinimumHeight(f++, 6);
    // The payment: money and in kind, each with its withholding or payment on account.
    capa->addWidget(Seccion(0, QStringLiteral("Percepciones_")), f, 0, 1, 4);
    ++f;
    // Column 0 stays empty in the caption rows because it holds the row names, cash and in kind,
    // beside the amounts.
    capa->addWidget(Etiqueta(8, QString::fromUtf8("Percepción íntegra_")), f, 1);
    capa->addWidget(Etiqueta(9, QString::fromUtf8("Retención practicada_")), f, 2, 1, 2);
    ++f;
    auto Fila = [this](int i, const QString& strTexto) {
        auto* l = new QLabel(strTexto, fra[1]);
        l->setObjectName(QStringLiteral("lblFila"));
        l->setProperty("Index", i);
        return l;
    };
    capa->addWidget(Fila(0, QStringLiteral("Dinerarios_")), f, 0);
    capa->addWidget(txt[8], f, 1);
    capa->addWidget(txt[9], f, 2, 1, 2);
    ++f;
    capa->addWidget(Etiqueta(10, QString::fromUtf8("Valoración_")), f, 1);
    capa->addWidget(Etiqueta(11, QStringLiteral("Ingresos a cuenta efectuados_")), f, 2, 1, 2);
    ++f;
    capa->addWidget(Fila(1, QStringLiteral("En especie_")), f, 0);
    capa->addWidget(txt[10], f, 1);
    capa->addWidget(txt[11], f, 2, 1, 2);
    ++f;
    capa->addWidget(Etiqueta(12, QStringLiteral("Ingresos a cuenta repercutidos_")), f, 2, 1, 2);
    ++f;
    capa->addWidget(txt[12], f, 2, 1, 2);
    ++f;
    capa->setRowMinimumHeight(f++, 6);
    // Additional data.
    capa->addWidget(Seccion(1, QStringLiteral("Datos adicionales_")), f, 0, 1, 4);
    ++f;
    capa->addWidget(Etiqueta(3, QStringLiteral("Grado discapacidad_")), f, 0);
    capa->addWidget(Etiqueta(14, QStringLiteral("Cantidad a no integrar_")), f, 1);
    capa->addWidget(Etiqueta(15, QStringLiteral("Seguridad Social y asimilados_")), f, 2, 1, 2);
    ++f;
    capa->addLayout(BotonLista(3, txt[intDISCAPACIDAD]), f, 0);
    capa->addWidget(txt[14], f, 1);
    capa->addWidget(txt[15], f, 2, 1, 2);
    ++f;
    capa->addWidget(Etiqueta(13, QStringLiteral("Descendientes_")), f, 0);
    capa->addWidget(Etiqueta(16, QString::fromUtf8("Pensión compensatoria Cónyuge_")), f, 1);
    ++f;
    capa->addWidget(txt[13], f, 0);
    capa->addWidget(txt[16], f, 1);
    ++f;
    auto* chkGastos =
        Casilla(intCHK_GASTOS, QStringLiteral("Marque esta casilla en el caso de clave de percepción A/M "
                                              "e importe GASTOS Seg.Social y asimilados sea cero_"));
    auto* etqGastos = new EtiquetaCasilla(chkGastos, fra[1]);
    etqGastos->setObjectName(QStringLiteral("lblCasilla"));
    etqGastos->setProperty("Index", intCHK_GASTOS);
    auto* filaGastos = new QHBoxLayout;
    filaGastos->addWidget(chkGastos, 0, Qt::AlignTop);
    filaGastos->addWidget(etqGastos, 1);
    capa->addLayout(filaGastos, f, 0, 1, 4);
    for (int c = 0; c < 4; ++c)
        capa->setColumnStretch(c, 1);

    // Buttons along the bottom: certificate, accept, cancel.
    auto* filaBotones = new QHBoxLayout;
    // The order of the captions follows the button constants. The order on screen is a different
    // one: the certificate button stands at the left, and the stretch pushes accept and cancel to
    // the right.
    const QString textos[3] = {QStringLiteral("&Aceptar_"), QStringLiteral("&Cancelar_"),
                               QStringLiteral("K4R")};
    for (int i = 0; i < 3; ++i) {
        cmd[i] = new QPushButton(textos[i], fra[0]);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        cmd[i]->setProperty("Index", i);
        cmd[i]->setAutoDefault(false);
        // One common caption sets the minimum, so the short "K4R" does not give a narrower button
        // than the others.
        cmd[i]->setMinimumWidth(cmd[i]->fontMetrics().horizontalAdvance(QStringLiteral("Cancelar")) + 40);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    filaBotones->addWidget(cmd[intCMD_K4R]);
    filaBotones->addStretch(1);
    filaBotones->addWidget(cmd[intCMD_ACEPTAR]);
    filaBotones->addWidget(cmd[intCMD_CANCELAR]);

    auto* capaMarco = new QVBoxLayout(fra[0]);
    capaMarco->setContentsMargins(10, 10, 10, 10);
    capaMarco->setSpacing(8);
    capaMarco->addWidget(banda);
    capaMarco->addWidget(lblDat);
    capaMarco->addWidget(fra[1]);
    capaMarco->addLayout(filaBotones);

    mnuEjercicios = new QMenu(this);
    mnuEjercicios->setObjectName(QStringLiteral("mnuEjercicios"));
    mnuEjercicios->setTitle(QStringLiteral("&Ejercicios"));
    // The entries run from 1 to 10 and position 0 of mnuEjer gets no action, so loops and handlers
    // must start at 1. Their years are written in Form_Load.
    for (int i = 1; i <= 10; ++i) {
        QAction* a = mnuEjercicios->addAction(QString());
        a->setObjectName(QStringLiteral("mnuEjer"));
        a->setProperty("Index", i);
        connect(a, &QAction::triggered, this, [this, i] { mnuEjer_Click(i); });
        mnuEjer[static_cast<size_t>(i)] = a;
    }

    // Tab order as the boxes read, each list button after its box.
    QWidget* orden[] = {txt[0],  txt[1],  txt[2],  chk[0],  txt[4],  cmdL[0], txt[5],  cmdL[1], txt[6],
                        cmdL[2], txt[7],  chk[2],  txt[8],  txt[9],  txt[10], txt[11], txt[12], txt[3],
                        cmdL[3], txt[14], txt[15], txt[13], txt[16], chk[1],  cmd[2],  cmd[0],  cmd[1]};
    // Each call places one control right after the previous one, so the chain only holds if the
    // pairs are linked from first to last.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void F_PERCEPTOR::MostrarEnArea(QMdiArea* p_Area) {
    if (p_Area) {
        QMdiSubWindow* sub =
            p_Area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->setOption(QMdiSubWindow::RubberBandResize, false);
        // Must be set before the frame is shown: showEvent runs inside showMaximized and would
        // otherwise activate the window too early.
        m_booEnArea = true;
        sub->showMaximized();
        // The area moves the focus about while it shows and activates its child: the first
        // activation comes after that.
        QCoreApplication::processEvents();
        Form_Activate();
    } else {
        show();
    }
}

void F_PERCEPTOR::EsperarCierre() {
    // A window that was never loaded, or has already closed, will not emit Descargada again, and
    // the loop below would wait forever.
    if (!booActivo) return;
    QEventLoop bucle;
    connect(this, &F_PERCEPTOR::Descargada, &bucle, &QEventLoop::quit);
    bucle.exec();
}

void F_PERCEPTOR::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        // Marked before loading, because a message shown by Form_Load runs its own event loop and
        // another show event could arrive meanwhile.
        m_booCargado = true;
        Form_Load();
    }
    QWidget::showEvent(evento);
    // Inside an area MostrarEnArea makes this call itself, once the area has settled the focus. On
    // later shows Form_Activate returns at once.
    if (!m_booEnArea) Form_Activate();
}

void F_PERCEPTOR::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Qt does not support exceptions that leave an event handler, so they are caught and shown
    // here.
    try {
        // The frame keeps its size and stays centred, a button's height above the middle.
        fra[0]->resize(fra[0]->sizeHint());
        CentrarMarco(*this, *fra[0], cmd[0]->height());
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Carga..."));
    }
}

void F_PERCEPTOR::closeEvent(QCloseEvent* evento) {
    // Closing is not refused and asks nothing: what was typed but not saved is dropped.
    Form_Unload();
    QWidget::closeEvent(evento);
}

void F_PERCEPTOR::keyPressEvent(QKeyEvent* evento) {
    // Enter that no control took moves to the next field, as Tab does (inside the main window's
    // area the application-wide key preview does not see this window as the active one).
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // A command button is pressed by it; a check box is a field, and Enter moves on from it.
        if (auto* boton = qobject_cast<QPushButton*>(QApplication::focusWidget());
            boton && isAncestorOf(boton)) {
            // click() follows the same path as the mouse, so cmd_Click or cmdL_Click runs with its
            // usual guards.
            boton->click();
        } else {
            focusNextChild();
        }
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

QString F_PERCEPTOR::strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const {
    return ObtenerMensaje(p_strGrupo, p_lngNumero, strIdioma);
}

void F_PERCEPTOR::Form_Load() {
    const QString strTitulo = QStringLiteral("Form Load");
    try {
        // With either manager absent, booActivo stays false: cmd_Click then ignores its buttons
        // and EsperarCierre returns immediately.
        if (!goGestorPantallas || !goGestorObjetos) {
            Informar(strERR_SIN_OBJETO, strTitulo);
            return;
        }
        if (const auto def = goGestorPantallas->Definicion(strNombre))
            def->booInicializarPantalla(*this, strIdioma, false);
        // The long captions of two boxes wrap in their labels.
        for (int i : {intCHK_MENOR, intCHK_GASTOS}) {
            // The screen definition has just written the captions into the check boxes, so this
            // must follow it. Each text is copied to the label and to the accessible name before
            // the box is emptied; otherwise a screen reader would find a box without a name.
            for (auto* l : fra[1]->findChildren<QLabel*>(QStringLiteral("lblCasilla")))
                if (l->property("Index").toInt() == i) l->setText(chk[i]->text());
            chk[i]->setAccessibleName(chk[i]->text());
            chk[i]->setText(QString());
        }
        goGestorPantallas->InicializarInterfaz(*this, *goGestorObjetos, strNombre, strIdioma);
        // From here on the buttons respond and EsperarCierre really waits.
        booActivo = true;

        const auto ret = Registro(Datos, strRETENEDOR);
        const QString strNifRet = ret ? strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret) : QString();
        const QString strNomRet = ret ? strLeer(strRETENEDOR, QStringLiteral("NOMBRE"), *ret) : QString();
        lblDat->setText(strMensaje(QStringLiteral("GRP"), 2) + QStringLiteral("  ") + strNifRet +
                        QStringLiteral(" - ") + strNomRet);

        mnuEjercicios->menuAction()->setVisible(false);
        for (int i = 1; i <= 10; ++i) {
            // Entry 1 is 2005 and entry 10 is 1996. The year is also kept as the action's data,
            // which is what the menu code reads back.
            const QString strAno = QString::number(2006 - i);
            mnuEjer[static_cast<size_t>(i)]->setText(strAno);
            mnuEjer[static_cast<size_t>(i)]->setData(strAno);
        }
        strNifRetenedor = strNifRet;
        // For a stored recipient the NIF and the minor's mark are fixed on this screen; PAN_MEM
        // accordingly takes COD_REP from the stored record and not from the box.
        if (!booAlta) {
            HabilitarCampo(strPERCEPTOR, QStringLiteral("NIF"), false);
            chk[intCHK_MENOR]->setEnabled(false);
        }
        booAceptar = false;
        if (!Registro(Datos, strPERCEPTOR)) {
            // Nothing handed in: a new recipient at its defaults.
            auto rec = std::make_shared<Coleccion>();
            m_Perceptor->booNUEVO(*rec);
            Poner(Datos, strPERCEPTOR, rec);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    // Calculated before painting, so the boxes show the calculated values. Both calls also run
    // after an error caught above, and each reports its own.
    Calcular(Datos);
    MEM_PAN(Datos);
}

void F_PERCEPTOR::Form_Activate() {
    // Runs once, and only when the window can be seen. An early call leaves booActivado false, so
    // a later one can still do the work.
    if (booActivado || !isVisible()) return;
    try {
        MostrarNombres();
        // The NIF box is disabled for a stored recipient, so the focus goes to the name instead,
        // to whichever of the two name boxes is visible.
        const QString strCampo = booAlta                          ? QStringLiteral("NIF")
                                 : chk[intCHK_MENOR]->isChecked() ? QStringLiteral("NOMBRE_REP")
                                                                  : QStringLiteral("NOMBRE");
        if (goGestorPantallas) goGestorPantallas->Enfocar(strPERCEPTOR, strCampo, *this, strNombre);
    } catch (const std::exception&) {
    }
    // Until here the focus moved as the window opened, not as the user left a field: the
    // focus-loss rules start now.
    booActivado = true;
}

void F_PERCEPTOR::Form_Unload() {
    if (m_booDescargado) return;
    // Set first, because closing the frame below can lead back here; a second pass would emit
    // Descargada twice.
    m_booDescargado = true;
    booActivo = false;
    // Out of the area's frame: the opener keeps the window until it has read it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Hidden before it is detached, since without a parent it would become a window of its
        // own. The frame is empty when it closes, so it does not close this window again, and its
        // deletion is deferred because this may be running inside the frame's own close handling.
        hide();
        setParent(nullptr);
        sub->close();
        sub->deleteLater();
    } else {
        hide();
    }
    // Emitted last, when the flags are final and the window is out of the area, because the
    // waiting opener goes on from here.
    emit Descargada();
}

void F_PERCEPTOR::MostrarNombres() {
    const bool booMenor = chk[intCHK_MENOR]->isChecked();
    // Only visibility changes; both boxes keep their text, so ticking and unticking loses nothing.
    txt[intNOMBRE]->setVisible(!booMenor);
    txt[intNOMBRE_REP]->setVisible(booMenor);
}

// ---------------------------------------------------------------------------------------------
// Record transfers

void F_PERCEPTOR::MEM_PAN(const Coleccion& p_Datos) {
    // Stays true while the boxes are filled. The modified flags are cleared afterwards, so
    // painting a record does not count as an edit by the user.
    booCargando = true;
    try {
        if (goGestorPantallas && goGestorObjetos) {
            if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
                interfaz->booMEM_PAN(*this, p_Datos, *goGestorObjetos, strIdioma);
        }
        if (const auto rec = Registro(p_Datos, strPERCEPTOR)) {
            // Saved in a session of the other language, shown in this one.
            ApoyoVentanas::ProvinciaEnIdioma(*this, strNombre, strPERCEPTOR, *rec, strIdioma);
            QString strCodRep = strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), *rec);
            // Values above "1" tick the box as well: "2" is treated as "1". Only this local copy
            // is changed, so the record keeps its real COD_REP.
            if (booTextoMayor(strCodRep, QStringLiteral("1"))) strCodRep = QStringLiteral("1");
            chk[intCHK_MENOR]->setChecked(strCodRep == u"1");
            chk[intCHK_CEUTA]->setChecked(lngLeer(strPERCEPTOR, QStringLiteral("CEUTAMELILLA"), *rec) == 1);
            // The three check boxes are set by hand here, apart from the screen interface. PAN_MEM
            // writes the same codes back: 1 or 0 for CEUTAMELILLA, "S" or "N" for MARCAGASTOS.
            chk[intCHK_GASTOS]->setChecked(
                T::UCase(strLeer(strPERCEPTOR, QStringLiteral("MARCAGASTOS"), *rec)) == u"S");
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("MEM->PAN"));
    }
    booCargando = false;
    booModificado = false;
    booNifModificado = false;
}

void F_PERCEPTOR::PAN_MEM(Coleccion& p_Datos) {
    try {
        if (!goGestorObjetos || !goGestorPantallas) {
            Informar(strERR_SIN_OBJETO, QStringLiteral("PAN->MEM"));
            return;
        }
        auto rec = std::make_shared<Coleccion>();
        // The record starts from the defaults, so a field without a control keeps its default
        // unless it is carried over explicitly further down. p_Datos must not be Datos itself: the
        // next line would replace the stored record before its codes are read.
        m_Perceptor->booNUEVO(*rec);
        Poner(p_Datos, strPERCEPTOR, rec);
        // The withholder and the declaration travel with the new set because validation and saving
        // receive nothing else, and because cmd_Click later puts this set in the place of Datos.
        if (const auto ret = Registro(Datos, strRETENEDOR)) Poner(p_Datos, strRETENEDOR, ret);
        if (const auto dec = Registro(Datos, strDEC_Z83)) Poner(p_Datos, strDEC_Z83, dec);
        if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
            interfaz->booPAN_MEM(*this, p_Datos, *goGestorObjetos, strIdioma);

        // Read once the interface has filled the record: both name fields are formatted with the
        // help of the NIF.
        const QString strNif = strLeer(strPERCEPTOR, QStringLiteral("NIF"), *rec);
        booAsignar(
            strPERCEPTOR, QStringLiteral("NOMBRE"),
            Variante(strFormatearNombre(strLeer(strPERCEPTOR, QStringLiteral("NOMBRE"), *rec), strNif)),
            *rec);

        // The province's code when its name is one of the list's.
        QString strProvincia = strLeer(strPERCEPTOR, QStringLiteral("PROVINCIA"), *rec);
        bool booCorrecta = false;
        int32_t lngCodigo = 0;
        if (const auto lista = Lista(strPROVINCIAS); goValidaciones && lista)
            goValidaciones->booValidarProvincia(*lista, strProvincia, booCorrecta, strIdioma, lngCodigo,
                                                false);
        // Code 8 is stored as "08". An unknown name, a code of 0 or an unavailable list leaves the
        // field empty, so no code from an earlier province survives.
        booAsignar(strPERCEPTOR, QStringLiteral("PROVINCIA_COD"),
                   Variante(booCorrecta && lngCodigo != 0 ? T::CerosIzquierda(lngCodigo, 2) : QString()),
                   *rec);

        const auto anterior = Registro(Datos, strPERCEPTOR);
        QString strCodRep;
        // A new recipient gets "1" or "0" from the box. A stored one keeps its code, so a "3"
        // stays "3" although the box can only say yes or no.
        if (booAlta)
            strCodRep = chk[intCHK_MENOR]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else
            strCodRep =
                anterior ? strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), *anterior) : QStringLiteral("0");
        booAsignar(strPERCEPTOR, QStringLiteral("COD_REP"), Variante(strCodRep), *rec);
        if (strCodRep != u"0")
            booAsignar(strPERCEPTOR, QStringLiteral("NOMBRE_REP"),
                       Variante(strFormatearNombre(strLeer(strPERCEPTOR, QStringLiteral("NOMBRE_REP"), *rec),
                                                   strNif)),
                       *rec);
        // Without this the fresh record would hold the default COD_PER and no longer the number of
        // the stored recipient.
        if (!booAlta && anterior)
            booAsignar(strPERCEPTOR, QStringLiteral("COD_PER"),
                       Variante(lngLeer(strPERCEPTOR, QStringLiteral("COD_PER"), *anterior)), *rec);

        booAsignar(strPERCEPTOR, QStringLiteral("CEUTAMELILLA"),
                   Variante(static_cast<int32_t>(chk[intCHK_CEUTA]->isChecked() ? 1 : 0)), *rec);
        booAsignar(strPERCEPTOR, QStringLiteral("MARCAGASTOS"),
                   Variante(chk[intCHK_GASTOS]->isChecked() ? QStringLiteral("S") : QStringLiteral("N")),
                   *rec);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("PAN->MEM"));
    }
    // Outside the try block, so the calculated fields are brought up to date even when reading the
    // screen stopped halfway.
    Calcular(p_Datos);
}

void F_PERCEPTOR::Calcular(Coleccion& p_Datos) {
    try {
        const auto rec = Registro(p_Datos, strPERCEPTOR);
        const auto ret = Registro(p_Datos, strRETENEDOR);
        // Without a withholder the calculation receives an empty record; without a recipient
        // nothing is done.
        if (rec) m_Perceptor->Calcular(*rec, ret ? *ret : Coleccion());
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Calcular"));
    }
}

void F_PERCEPTOR::HabilitarCampo(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 bool p_booHabilitar) {
    try {
        // The control is found by record and field name, not by its index. A failure is ignored,
        // and the control then stays as it was.
        if (!goGestorPantallas) return;
        if (p_booHabilitar)
            goGestorPantallas->Habilitar(p_strObjeto, p_strPropiedad, *this, strNombre);
        else
            goGestorPantallas->DesHabilitar(p_strObjeto, p_strPropiedad, *this, strNombre);
    } catch (const std::exception&) {
    }
}

ctlTextBox* F_PERCEPTOR::CajaPropiedad(const QString& p_strPropiedad) {
    QObject* control = nullptr;
    // The result is null when there is no screen manager, when the field has no control, or when
    // its control is not a text box, so callers must test it.
    if (!goGestorPantallas || !goGestorPantallas->booObtenerReferenciaControl(*this, strNombre, strPERCEPTOR,
                                                                              p_strPropiedad, control))
        return nullptr;
    return qobject_cast<ctlTextBox*>(control);
}

// ---------------------------------------------------------------------------------------------
// Buttons, check boxes, menu of years

void F_PERCEPTOR::chk_Click(int intIndice) {
    try {
        if (intIndice == intCHK_MENOR) MostrarNombres();
    } catch (const std::exception&) {
    }
}

void F_PERCEPTOR::cmd_Click(int intIndice) {
    // The focus-loss rule of the box being left finishes first (it may ask or open a list).
    QCoreApplication::processEvents();
    // Tested after the pending events, since one of them may have closed the window or started
    // another action. The flag keeps a second click, delivered while a message is open, from
    // saving twice.
    if (m_booEnAccion || !booActivo) return;
    if (intIndice == intCMD_CANCELAR) {
        close();
        return;
    }
    m_booEnAccion = true;
    const QString strTitulo = QStringLiteral("cmd click");
    bool booGrabado = false;
    int32_t lngEjercicioPendiente = 0;
    try {
        // The screen is read into a set of its own, so a refused or failed save leaves Datos as it
        // was.
        auto col = std::make_shared<Coleccion>();
        PAN_MEM(*col);
        const auto dec = Registro(Datos, strDEC_Z83);
        const int32_t lngEjercicio = dec ? lngLeer(strDEC_Z83, QStringLiteral("EJERCICIO"), *dec) : 0;
        const auto rec = Registro(*col, strPERCEPTOR);
        if (!rec) throw std::runtime_error(strERR_SIN_OBJETO.toStdString());
        bool booSeguir = true;
        // A certificate needs a declaration of 2005 or later: 2004 stops here, before anything is
        // validated or saved. Without a declaration the year is 0 and stops as well.
        if (intIndice == intCMD_K4R && lngEjercicio < 2005) {
            Informar(strMensaje(QStringLiteral("PAN"), 38), windowTitle());
            booSeguir = false;
        }
        if (booSeguir) {
            QString strProp;
            if (!m_Perceptor->booValidar(*col, strProp, strIdioma)) {
                booSeguir = false;
                strProp = T::UCase(T::Trim(strProp));
                // Validation names the field at fault. These two are check boxes that the window
                // handles by hand, so it gives them the focus directly; other fields go through
                // the screen manager.
                if (strProp == u"CEUTAMELILLA") {
                    if (chk[intCHK_CEUTA]->isEnabled()) chk[intCHK_CEUTA]->setFocus();
                } else if (strProp == u"MARCAGASTOS") {
                    if (chk[intCHK_GASTOS]->isEnabled()) chk[intCHK_GASTOS]->setFocus();
                } else if (!strProp.isEmpty() && goGestorPantallas) {
                    goGestorPantallas->Enfocar(strPERCEPTOR, strProp, *this, strNombre);
                }
            }
        }
        if (booSeguir && m_Perceptor->booMEM_BAS(*col, booAlta, strIdioma, false)) {
            // The saved set becomes the current one, and the next PAN_MEM takes COD_REP and
            // COD_PER from it. The certificate button saves in the same way as accept.
            Datos = *col;
            DatosGrabados = col;
            // The save stands whatever the certificate step meets: the next save updates.
            booAlta = false;
            booAceptar = true;
            booGrabado = true;
            if (intIndice == intCMD_K4R) {
                // The recipient's years; 2005 is always among them, even when they cannot be read.
                Coleccion ejercicios;
                const auto per = Registro(Datos, strPERCEPTOR);
                m_MK4R->booObtenerEjerciciosII(
                    strNifRetenedor, per ? strLeer(strPERCEPTOR, QStringLiteral("NIF"), *per) : QString(),
                    per ? strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), *per) : QStringLiteral("0"),
                    ejercicios);
                // With several years the user picks from the menu and the pending year stays 0. A
                // single year is used directly, and an empty list gives 2005.
                if (ejercicios.Count() > 1)
                    MostrarMenuEjercicios(ejercicios);
                else
                    lngEjercicioPendiente = ejercicios.Count() == 1 ? ejercicios.Item(1).lngCLng() : 2005;
            }
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    // Released before closing or opening the certificate, so the guard does not outlive this
    // button's own work. Only a successful accept closes the window; after the certificate button
    // it stays open.
    m_booEnAccion = false;
    if (booGrabado && intIndice == intCMD_ACEPTAR) close();
    // The certificate of the only year opens once this button's steps are over.
    if (lngEjercicioPendiente != 0) ModificarK4R(lngEjercicioPendiente);
}

void F_PERCEPTOR::mnuEjer_Click(int intIndice) {
    try {
        // Position 0 has no action behind it, and anything above 10 would fall outside the
        // entries.
        if (intIndice < 1 || intIndice > 10) return;
        ModificarK4R(
            static_cast<int32_t>(T::Val(mnuEjer[static_cast<size_t>(intIndice)]->data().toString())));
    } catch (const std::exception&) {
    }
}

void F_PERCEPTOR::ModificarK4R(int32_t p_lngEjercicio) {
    const QString strTitulo = QStringLiteral("ModificarK4R");
    try {
        // Both records come from Datos, which cmd_Click has just replaced with the saved set, so
        // the certificate is not built from unsaved text.
        const auto ret = Registro(Datos, strRETENEDOR);
        const auto per = Registro(Datos, strPERCEPTOR);
        if (!ret || !per || !goGestorObjetos) throw std::runtime_error(strERR_SIN_OBJETO.toStdString());
        // The certificate of that year. One that cannot be computed is not shown: its zeros would
        // be taken for the recipient's, and saved over the stored certificate.
        auto dec = std::make_shared<Coleccion>();
        // Fills dec and returns a state that decides the rest: not calculated stops with its
        // reason, not yet stored opens the form to add, and any other state opens it to change.
        const ResultadoK4R r = m_MK4R->Componer(*dec, *ret, *per, p_lngEjercicio, strIdioma);
        if (r.estado == ComposicionK4R::NoCalculado) {
            Informar(r.strMotivo, windowTitle());
            return;
        }
        // A certificate stored already is changed, not added.
        const bool booAltaK4R = r.estado == ComposicionK4R::SinGuardar;
        F_MK4R frm(this);
        frm.strIdioma = strIdioma;
        frm.booAlta = booAltaK4R;
        // The form receives the withholder, the recipient and the composed certificate under these
        // names, and must have all three before exec() shows it.
        frm.Datos.booAgregar(Variante(ret), strRETENEDOR);
        frm.Datos.booAgregar(Variante(per), strPERCEPTOR);
        frm.Datos.booAgregar(Variante(dec), QStringLiteral("DEC_K4R"));
        frm.exec();
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
}

void F_PERCEPTOR::MostrarMenuEjercicios(const Coleccion& p_colEjercicios) {
    try {
        for (int i = 1; i <= 10; ++i) {
            QAction* a = mnuEjer[static_cast<size_t>(i)];
            // Entries of other years are hidden, not removed, so the same ten actions serve each
            // time the menu opens.
            a->setVisible(
                booExisteEjercicio(static_cast<int32_t>(T::Val(a->data().toString())), p_colEjercicios));
        }
        // At the pointer; beside the button when the pointer is elsewhere (the keyboard pressed it).
        QPoint pos = QCursor::pos();
        // When the pointer is outside the window, the menu opens at the lower left corner of the
        // certificate button.
        if (!rect().contains(mapFromGlobal(pos)))
            pos = cmd[intCMD_K4R]->mapToGlobal(QPoint(0, cmd[intCMD_K4R]->height()));
        // popup returns at once; the choice arrives later through mnuEjer_Click, when cmd_Click
        // has already finished.
        mnuEjercicios->popup(pos);
    } catch (const std::exception&) {
    }
}

bool F_PERCEPTOR::booExisteEjercicio(int32_t p_lngEjercicio, const Coleccion& p_colEjercicios) const {
    // The years are looked up by key, not by position: 2005 is found under "K_2005", and a null
    // result means that the recipient has no such year.
    return p_colEjercicios.pItem(QStringLiteral("K_") + QString::number(p_lngEjercicio)) != nullptr;
}

} // namespace PAZ83
