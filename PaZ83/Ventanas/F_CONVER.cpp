/*
 * Shows the progress of a long loop that runs in the caller. The caller sets the public counters,
 * and the Inc methods raise one of them and call Actualizar, which redraws the texts and the bar
 * and lets Qt process pending events. The first show runs Form_Load, which takes the bar's
 * starting width as 100 %, so it has to come before the first Actualizar. Descargar is the way
 * out, because closeEvent refuses a close until it has run.
 */
#include "F_CONVER.h"

#include "PAZ83_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace PAZ83 {

namespace {
constexpr int intANCHO_BARRA = 360;
constexpr int intALTO_BARRA = 22;
} // namespace

F_CONVER::F_CONVER(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("F_CONVER"));
    setWindowTitle(QStringLiteral("Importando declaraciones ..."));

    lblDeclarante = new QLabel(QStringLiteral("0 de 0"), this);
    lblDeclarante->setObjectName(QStringLiteral("lblDeclarante"));
    lblDeclarante->setAlignment(Qt::AlignCenter);

    picProgreso = new QFrame(this);
    picProgreso->setObjectName(QStringLiteral("picProgreso"));
    picProgreso->setFrameShape(QFrame::NoFrame);
    picProgreso->setFixedSize(intANCHO_BARRA, intALTO_BARRA);
    picProgreso->setAutoFillBackground(true);
    QPalette gris = picProgreso->palette();
    gris.setColor(QPalette::Window, QColor(192, 192, 192));
    picProgreso->setPalette(gris);

    // The bar and the percentage are placed by hand: the bar's width is the progress.
    lblProgreso = new QLabel(picProgreso);
    lblProgreso->setObjectName(QStringLiteral("lblProgreso"));
    lblProgreso->setAutoFillBackground(true);
    QPalette azul = lblProgreso->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 160));
    lblProgreso->setPalette(azul);
    lblProgreso->setGeometry(0, 0, intANCHO_BARRA, intALTO_BARRA);

    Label1 = new QLabel(QStringLiteral("0 %"), picProgreso);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    QPalette blanco = Label1->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(blanco);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setGeometry(0, 0, intANCHO_BARRA, intALTO_BARRA);
    Label1->raise();

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(16, 12, 16, 14);
    capa->setSpacing(10);
    capa->addWidget(lblDeclarante);
    capa->addWidget(picProgreso, 0, Qt::AlignHCenter);
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

F_CONVER::~F_CONVER() = default;

void F_CONVER::setVisible(bool visible) {
    if (visible && !m_booCargado) {
        // Raised before loading, so a show triggered from inside Form_Load would not load a second
        // time.
        m_booCargado = true;
        Form_Load();
    }
    QWidget::setVisible(visible);
}

void F_CONVER::Form_Load() {
    if (goGestorPantallas) {
        if (const auto def = goGestorPantallas->Definicion(QStringLiteral("F_CONVER")))
            def->booInicializarPantalla(*this, strIdioma, false);
    }
    PonerVentanaPrimerPlano(this);
    // Centred on the screen: it has no owner to centre on.
    ensurePolished();
    adjustSize();
    if (const QScreen* pantalla = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(pantalla->availableGeometry().center());
        move(r.topLeft());
    }
    // The full width is read from the bar, not from the constant, so it follows the width the bar
    // really has after loading. Actualizar shrinks this same bar, and a narrowed width read here
    // would be taken as the whole.
    lngAnchoTotal = lblProgreso->width();
}

void F_CONVER::closeEvent(QCloseEvent* evento) {
    // No control box: only its caller closes it.
    if (!m_booDescargando) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void F_CONVER::IncDeclarante() {
    if (lngDec < lngDeclarantes) ++lngDec;
    Actualizar();
}

void F_CONVER::IncOperacion() {
    if (lngOpe < lngOperaciones) ++lngOpe;
    Actualizar();
}

void F_CONVER::Actualizar() {
    lblDeclarante->setText(QString::number(lngDec) + QStringLiteral(" de ") +
                           QString::number(lngDeclarantes));
    // With 360 pixels, 16 operations and one done, 360 / 16 * 1 = 22.5 becomes 22 pixels, and the
    // percentage, worked out from those pixels, is 6.11 rather than 6.25. Zero operations give an
    // empty bar instead of a division by zero.
    long lngAncho = 0;
    // Rounded to the nearest, halves to even.
    if (lngOperaciones > 0)
        lngAncho = std::lrint(double(lngAnchoTotal) / double(lngOperaciones) * double(lngOpe));
    lblProgreso->resize(int(lngAncho), lblProgreso->height());
    const double dblPorcentaje = lngAnchoTotal > 0 ? double(lngAncho) / double(lngAnchoTotal) * 100.0 : 0.0;
    QLocale local = QLocale::system();
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    Label1->setText(local.toString(dblPorcentaje, 'f', 2) + QStringLiteral("%"));
    // The caller's loop holds up the event loop, so pending repaints are handled here. User input
    // is delivered too, so other handlers can run before this returns.
    QCoreApplication::processEvents();
}

void F_CONVER::Descargar() {
    // Raised before close(), since closeEvent ignores the request while the flag is false.
    m_booDescargando = true;
    close();
}

} // namespace PAZ83
