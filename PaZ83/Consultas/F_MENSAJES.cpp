/*
 * Shows the progress of a long, blocking task in a small window with a message and a bar. The
 * caller sets the text and the maximum, calls Mostrar and then Incrementar once a step. The count
 * lives in m_lngValor and reaches the bar through lngMaximo and Repintar, which also restarts the
 * clock that spaces out the repaints.
 */
#include "F_MENSAJES.h"

#include "ApoyoVentanas.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

namespace PAZ83 {

using ApoyoVentanas::Px;
using ApoyoVentanas::RcPx;

namespace {

constexpr int intANCHO = 4680; // twips
constexpr int intALTO = 1515;
constexpr int intREPINTADO_MS = 100;

} // namespace

F_MENSAJES::F_MENSAJES(QWidget* p_Propietario)
    : QWidget(p_Propietario, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_propietario(p_Propietario) {
    setObjectName(QStringLiteral("F_MENSAJES"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Px(intANCHO), Px(intALTO));
    setAutoFillBackground(true);
    QPalette p = palette();
    // Setting the active colour without a group puts it in all of them, so a window shown without
    // activation does not look inactive.
    p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Window));
    setPalette(p);

    m_lbl = new QLabel(this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setProperty("Index", 0);
    m_lbl->setGeometry(RcPx(120, 180, intANCHO - 240, 540));
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setWordWrap(true);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    m_lbl->setFont(f);
    m_lbl->setAutoFillBackground(true);
    QPalette pl = m_lbl->palette();
    pl.setColor(QPalette::WindowText, pl.color(QPalette::Active, QPalette::Highlight));
    pl.setColor(QPalette::Window, pl.color(QPalette::Active, QPalette::Base));
    m_lbl->setPalette(pl);

    m_pgb = new QProgressBar(this);
    m_pgb->setObjectName(QStringLiteral("pgb"));
    m_pgb->setGeometry(RcPx(120, 900, intANCHO - 240, 360));
    m_pgb->setTextVisible(false);
    m_pgb->setMinimum(0);
    m_pgb->setMaximum(0);
    m_pgb->setValue(m_pgb->minimum());
}

void F_MENSAJES::strMensaje(const QString& p_strValor) {
    m_lbl->setText(p_strValor);
}

void F_MENSAJES::lngMaximo(int32_t p_lngValor) {
    // A negative maximum becomes 0, which with the minimum of 0 makes Qt draw a busy bar. A count
    // above the new maximum is cut down: 7 steps with a maximum of 5 become 5.
    m_lngMaximo = std::max<int32_t>(0, p_lngValor);
    m_lngValor = std::min(m_lngValor, m_lngMaximo);
    m_pgb->setMaximum(m_lngMaximo);
    m_pgb->setValue(m_lngValor);
}

void F_MENSAJES::Incrementar() {
    if (m_lngValor >= m_lngMaximo) return;
    ++m_lngValor;
    // The last step is painted whatever the clock says, so the bar ends full. Steps of 1 ms
    // repaint about once in 100.
    if (m_lngValor == m_lngMaximo || !m_reloj.isValid() || m_reloj.elapsed() >= intREPINTADO_MS) Repintar();
}

void F_MENSAJES::Mostrar() {
    if (m_propietario) {
        const QWidget* v = m_propietario->window();
        // A centre at (500, 400) less a half size of (150, 50) puts the corner at (350, 350).
        move(v->geometry().center() - rect().center());
    }
    show();
    Repintar();
}

void F_MENSAJES::Repintar() {
    m_pgb->setValue(m_lngValor);
    // repaint() paints at once, where update() would wait for an event loop that the load does not
    // run.
    if (isVisible()) repaint();
    m_reloj.start();
}

void F_MENSAJES::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    // The raised frame: light at the top and the left, dark at the right and the bottom.
    QPainter p(this);
    const int w = width(), h = height();
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 2));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(QPen(palette().color(QPalette::ButtonText), 2));
    p.drawLine(w - 1, 1, w - 1, h - 1);
    p.drawLine(1, h - 1, w - 1, h - 1);
}

} // namespace PAZ83
