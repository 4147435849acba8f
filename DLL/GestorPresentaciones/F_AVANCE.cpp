/*
 * Runs a progress window that does not block its caller: Mostrar copies the settings and stored
 * texts into the widgets, steps move the bar, and Descargar closes the window. Steps from the
 * caller, the timer and the quick run to the end all pass through Incrementar, which alone decides
 * on message, restart and limit. Until Mostrar sets m_booCargado, texts are only stored and steps
 * do nothing. The Cancel button just raises booCancelarPulsado, which the running task has to look
 * at itself.
 */
#include "F_AVANCE.h"

#include "B_Ventanas.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace ZJ05_GESPRE {

using B_Ventanas::Px;

namespace {

constexpr int32_t lngANCHO = 4740;
constexpr int32_t lngALTO = 1545;
constexpr int32_t lngALTO_BARRA = 375;

} // namespace

F_AVANCE::F_AVANCE(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("F_AVANCE"));
    setWindowTitle(QStringLiteral("Darizido Tavru Pernosta"));
    setFixedSize(Px(lngANCHO), Px(lngALTO));
    setCursor(Qt::BusyCursor);

    m_lblTitulo = new QLabel(this);
    m_lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    B_Ventanas::Colocar(*m_lblTitulo, 90, 150, 4485, 255);
    m_lblTitulo->setFont(B_Ventanas::FuenteProporcional(8.25, true));

    m_lblMensaje = new QLabel(this);
    m_lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    B_Ventanas::Colocar(*m_lblMensaje, 180, 600, 3015, 375);
    m_lblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblMensaje->setWordWrap(true);

    m_cmdCancelar = new QPushButton(this);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    B_Ventanas::Colocar(*m_cmdCancelar, 3360, 570, 1125, 435);
    m_cmdCancelar->setCursor(Qt::ArrowCursor);
    m_cmdCancelar->setEnabled(false);
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { booCancelarPulsado = true; });

    m_pgb = new QProgressBar(this);
    m_pgb->setObjectName(QStringLiteral("Pgb"));
    m_pgb->setGeometry(0, Px(lngALTO - lngALTO_BARRA), Px(lngANCHO), Px(lngALTO_BARRA));
    m_pgb->setTextVisible(false);
    m_pgb->setRange(lngMinimo, lngMaximo);
    m_pgb->setValue(lngMinimo);

    m_timer.setObjectName(QStringLiteral("Timer"));
    // The flag is read on every tick, so clearing it halts the bar even while the timer still
    // runs.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (booAutoIncremento) Avanzar(strSIN_MENSAJE);
    });
}

void F_AVANCE::strTitulo(const QString& v) {
    m_strTitulo = v;
    if (!m_booCargado) return;
    m_lblTitulo->setText(v);
    m_eventos.Procesar();
}

void F_AVANCE::strCancelar(const QString& v) {
    m_strCancelar = v;
    if (!m_booCargado) return;
    m_cmdCancelar->setText(v);
    m_eventos.Procesar();
}

void F_AVANCE::strMensaje(const QString& v) {
    m_strMensaje = v;
    if (!m_booCargado) return;
    m_lblMensaje->setText(v);
    m_eventos.Procesar();
}

int32_t F_AVANCE::lngValor() const {
    return m_pgb->value();
}

// On a loaded window this only brings it forward. A changed lngMaximo or dblSegundos takes effect
// at the next full load, after Descargar or Clear.
void F_AVANCE::Mostrar() {
    if (m_booCargado) {
        show();
        raise();
        return;
    }
    m_booCargado = true;
    m_lblMensaje->setText(m_strMensaje);
    m_lblTitulo->setText(m_strTitulo);
    m_cmdCancelar->setText(m_strCancelar);
    m_cmdCancelar->setEnabled(booHabilitarCancelar);
    // A range the bar cannot take (a maximum below the minimum) is its own to mend.
    m_pgb->setRange(lngMinimo, lngMaximo);
    m_pgb->setValue(m_pgb->minimum());
    m_timer.stop();
    if (booAutoIncremento) {
        // The default of 0.3 seconds gives 300 ms; 0.0005 gives 0.5 and so no timer. The upper
        // limit is tested first because casting a double beyond int's range is undefined.
        const double dblMs = dblSegundos * 1000.0;
        // A period of 0 milliseconds, as the system's timers had it, means no timer.
        const int intMs = dblMs >= 1.0 && dblMs < INT_MAX ? static_cast<int>(dblMs) : 0;
        if (intMs > 0) {
            m_timer.setInterval(intMs);
            m_timer.start();
        }
    }
    show();
    m_eventos.ProcesarYa();
    // Placed after show(), when the frame's real size can be known. On a 1920 by 1080 screen, a
    // frame of 320 by 130 goes to x = 800 and y = 475 - 130 = 345.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pantalla != nullptr) {
        const QRect rcPantalla = pantalla->geometry();
        const QRect rc = frameGeometry();
        move(rcPantalla.x() + (rcPantalla.width() - rc.width()) / 2,
             rcPantalla.y() + (rcPantalla.height() - rc.height()) / 2 - rc.height());
    }
}

void F_AVANCE::Avanzar(const QString& p_strMensaje) {
    Incrementar(std::max<int32_t>(1, lngIncremento), p_strMensaje);
}

void F_AVANCE::Incrementar(int32_t p_lngValor, const QString& p_strMensaje) {
    if (!m_booCargado) return;
    if (p_strMensaje != strSIN_MENSAJE) {
        m_strMensaje = p_strMensaje;
        m_lblMensaje->setText(p_strMensaje);
    }
    const int intMaximo = m_pgb->maximum();
    // A full bar restarts on the step after it filled, and that step still counts: with limits 1
    // and 100 and a step of 1, 100 is followed by 2.
    if (m_pgb->value() >= intMaximo && booAutoReverse) m_pgb->setValue(m_pgb->minimum());
    if (m_pgb->value() < intMaximo) {
        // The 64-bit sum cannot overflow before the clamp: 95 plus 10 gives 105, held at 100.
        const int64_t lngNuevo = static_cast<int64_t>(m_pgb->value()) + p_lngValor;
        m_pgb->setValue(static_cast<int>(std::clamp<int64_t>(lngNuevo, m_pgb->minimum(), intMaximo)));
    }
    m_eventos.Procesar();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido) {
    if (p_booAvanceRapido) {
        m_cmdCancelar->setEnabled(false);
        booAutoReverse = false;
        booAutoIncremento = false;
        // Ends because Avanzar moves by at least 1. The loaded flag is tested too, since
        // Incrementar does nothing on an unloaded window and the loop would spin for ever.
        while (m_booCargado && m_pgb->value() < m_pgb->maximum())
            Avanzar(strSIN_MENSAJE);
    }
    Descargar();
}

// m_booDescargando is up only around close(), which calls closeEvent before it returns; without
// the flag the close would be ignored. Mostrar can load the window again afterwards.
void F_AVANCE::Descargar() {
    m_timer.stop();
    m_booCargado = false;
    m_booDescargando = true;
    close();
    m_booDescargando = false;
}

void F_AVANCE::Clear() {
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booHabilitarCancelar = false;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booCancelarPulsado = false;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_booCargado = false;
}

void F_AVANCE::keyPressEvent(QKeyEvent* e) {
    // Esc presses Cancel, when it can be pressed.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (m_cmdCancelar->isEnabled()) m_cmdCancelar->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void F_AVANCE::closeEvent(QCloseEvent* e) {
    // The window has no close box: only Descargar closes it.
    if (m_booDescargando)
        e->accept();
    else
        e->ignore();
}

} // namespace ZJ05_GESPRE
