/*
 * Lays out a fixed-size window from measures in twips and turns each way out of it into one yes/no
 * question. The constructor builds the widgets; Cargar, which does its work once, adds what
 * depends on the language and the screen. The button, Esc and the title bar all end in
 * booPreguntar, and a Yes sets booCancelado, which nothing here clears. Of these only the title
 * bar also closes the window; CerrarSinPreguntar closes it without the question.
 */
#include "frmProgreso.h"

#include "Dialogos.h"
#include "Texto.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;
using Plataforma::Px;

namespace ZJM05_GESPROG {

namespace {

void Colocar(QWidget& w, int32_t lngIzquierda, int32_t lngArriba, int32_t lngAncho, int32_t lngAlto) {
    w.setGeometry(Px(lngIzquierda), Px(lngArriba), Px(lngAncho), Px(lngAlto));
}

// The system's "MS Sans Serif" of the period, with its metric-compatible family.
QFont FuenteVentana(double dblPuntos, bool booNegrita) {
    QFont f;
    f.setFamilies({u"Liberation Sans"_s, u"MS Sans Serif"_s});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(dblPuntos);
    f.setBold(booNegrita);
    return f;
}

} // namespace

frmProgreso::frmProgreso(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(u"frmProgreso"_s);
    setModal(false);
    setFixedSize(Px(5235), Px(2220));
    setFont(FuenteVentana(8.25, false));

    lblProceso = new QLabel(this);
    lblProceso->setObjectName(u"lblProceso"_s);
    Colocar(*lblProceso, 180, 360, 4875, 555);
    lblProceso->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblProceso->setWordWrap(true);
    // Plain text, so that a step's name that looks like markup is shown as it is.
    lblProceso->setTextFormat(Qt::PlainText);

    fraEtiqueta = new QFrame(this);
    fraEtiqueta->setObjectName(u"fraEtiqueta"_s);
    Colocar(*fraEtiqueta, 120, 1020, 4995, 540);

    // A child of the frame, so its position counts from there: 60 twips here are 180 from the
    // window's left edge.
    lblProgreso = new QLabel(fraEtiqueta);
    lblProgreso->setObjectName(u"lblProgreso"_s);
    Colocar(*lblProgreso, 60, 160, 0, 315);
    lblProgreso->setAutoFillBackground(true);
    QPalette paletaBarra = lblProgreso->palette();
    paletaBarra.setColor(QPalette::Window, QColor(0, 0, 255));
    lblProgreso->setPalette(paletaBarra);
    lblProgreso->hide();

    // Created after the bar and in the same frame, so the percentage is drawn over it.
    lblPorcentajeProgreso = new QLabel(fraEtiqueta);
    lblPorcentajeProgreso->setObjectName(u"lblPorcentajeProgreso"_s);
    lblPorcentajeProgreso->setFont(FuenteVentana(8.25, true));
    lblPorcentajeProgreso->setAlignment(Qt::AlignCenter);
    lblPorcentajeProgreso->setAutoFillBackground(true);
    QPalette paletaPorcentaje = lblPorcentajeProgreso->palette();
    paletaPorcentaje.setColor(QPalette::WindowText, Qt::white);
    paletaPorcentaje.setColor(QPalette::Window, QColor(0, 0, 255));
    lblPorcentajeProgreso->setPalette(paletaPorcentaje);
    lblPorcentajeProgreso->move(Px(60), Px(240));
    lblPorcentajeProgreso->hide();

    lblProcesoGeneral = new QLabel(this);
    lblProcesoGeneral->setObjectName(u"lblProcesoGeneral"_s);
    Colocar(*lblProcesoGeneral, 180, 1800, 3315, 255);
    lblProcesoGeneral->setTextFormat(Qt::PlainText);

    cmdCancelar = new QPushButton(this);
    cmdCancelar->setObjectName(u"cmdCancelar"_s);
    Colocar(*cmdCancelar, 3660, 1680, 1485, 435);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter would press it.
    cmdCancelar->setAutoDefault(false);
    cmdCancelar->installEventFilter(this);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmProgreso::Cargar() {
    // strIdioma must be set before the first call: later ones return here and leave the caption
    // alone.
    if (m_booCargado) return;
    m_booCargado = true;
    cmdCancelar->setText(Plataforma::Texto::UCase(Plataforma::Texto::Trim(strIdioma)) == u"C"
                             ? u"&Cancelar"_s
                             : u"&Ezeztatu"_s);
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect rc = pantalla->availableGeometry();
        // The area may not begin at 0: on a screen that starts at 1920 and is 1920 wide, a
        // 400-pixel window goes to 1920 + 760 = 2680.
        move(rc.x() + (rc.width() - width()) / 2, rc.y() + (rc.height() - height()) / 2);
    }
    setWindowTitle(QString());
    lblProceso->clear();
    lblProgreso->resize(0, lblProgreso->height());
}

bool frmProgreso::booPreguntar() {
    return Plataforma::MsgBox(strMensajeCancelacion, Plataforma::BotonesDialogo::SiNo,
                              Plataforma::IconoDialogo::Pregunta,
                              windowTitle()) == Plataforma::RespuestaDialogo::Si;
}

void frmProgreso::cmdCancelar_Click() {
    if (booPreguntar()) booCancelado = true;
}

void frmProgreso::CerrarSinPreguntar() {
    // close() runs closeEvent before it returns, so the flag is up just for that call and a later
    // close by the user asks again.
    m_booCerrandoPrograma = true;
    close();
    m_booCerrandoPrograma = false;
}

void frmProgreso::closeEvent(QCloseEvent* e) {
    if (m_booCerrandoPrograma) {
        e->accept();
        return;
    }
    if (booPreguntar()) {
        booCancelado = true;
        e->accept();
    } else {
        e->ignore();
    }
}

// QDialog's own reject would hide the window; this one only asks, and the window stays even after
// a Yes.
void frmProgreso::reject() {
    cmdCancelar_Click();
}

bool frmProgreso::eventFilter(QObject* objeto, QEvent* e) {
    // Over the Cancel button the pointer is the arrow, not the hourglass of the run.
    if (objeto == cmdCancelar && QGuiApplication::overrideCursor() != nullptr) {
        if (e->type() == QEvent::Enter) QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        if (e->type() == QEvent::Leave) QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    }
    return QDialog::eventFilter(objeto, e);
}

} // namespace ZJM05_GESPROG
