// The list control's scrolling: the paging keys, the cursor stepping off the window, the
// scroll bar, and the keys and mouse of the grid handed on to the host.
#include "ctrlLista.h"

#include "Twips.h"
#include "basLista.h"
#include "ctrlGridFlex.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

namespace {

// The window system's code of a key.
int16_t intCodigoTecla(int lngTecla) {
    // Letters and digits are mapped by their offset from the first of the range: Qt::Key_C is two
    // past Qt::Key_A and gives 67, the code of 'C'.
    if (lngTecla >= Qt::Key_A && lngTecla <= Qt::Key_Z)
        return static_cast<int16_t>('A' + (lngTecla - Qt::Key_A));
    if (lngTecla >= Qt::Key_0 && lngTecla <= Qt::Key_9)
        return static_cast<int16_t>('0' + (lngTecla - Qt::Key_0));
    // F1 is 112 and the rest follow in order, so F5 gives 116 and F24 gives 135.
    if (lngTecla >= Qt::Key_F1 && lngTecla <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (lngTecla - Qt::Key_F1));
    switch (lngTecla) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, Key_Backtab; both give 9 and the Shift mask tells
    // them apart.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        // Zero stands for a key without a code here; booTeclaPulsada relies on it to tell such a
        // key from one the host has cancelled.
        return 0;
    }
}

// Modifiers add up as bits, 1 for Shift, 2 for Control and 4 for Alt, so Control with Shift gives
// 3.
int16_t intMayusculas(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Takes a set of buttons, not one, because a mouse move can happen with several held: left and
// right together give 3.
int16_t intBoton(Qt::MouseButtons b) {
    int16_t n = 0;
    if (b & Qt::LeftButton) n |= 1;
    if (b & Qt::RightButton) n |= 2;
    if (b & Qt::MiddleButton) n |= 4;
    return n;
}

} // namespace

void ctrlLista::FijarValorScroll(int32_t lngValor) {
    m_scbLista->setValue(lngValor);
}

// Moves the bar with its signals blocked, so no reload follows. The value is read back from the
// bar because setValue clamps it to the bar's range.
void ctrlLista::FijarValorScrollSinEvento(int32_t lngValor) {
    const QSignalBlocker bloqueo(m_scbLista);
    m_scbLista->setValue(lngValor);
    m_lngUltimoValorScroll = m_scbLista->value();
}

// Handles codes 33 to 36, which booTeclaSoltada passes on. The selection is set after the bar has
// moved, and also when the bar was already at its limit and has no change to signal.
void ctrlLista::TeclaPaginacion(int16_t intTecla) {
    const int32_t v = m_scbLista->value();
    const int32_t lngPagina = m_scbLista->pageStep();
    switch (intTecla) {
    case 34:
    case 33:
    case 36:
        // One record of the old page stays in sight: from 20 with a page of 10, Page Down goes to
        // 29 and Page Up to 11, held between 0 and the maximum. Home goes to 0.
        FijarValorScroll(intTecla == 34   ? basLista::lngMin(v + lngPagina - 1, m_scbLista->maximum())
                         : intTecla == 33 ? basLista::lngMax(v - lngPagina + 1, 0)
                                          : 0);
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
        break;
    case 35:
        FijarValorScroll(m_scbLista->maximum());
        ActivarResalte();
        SeleccionarFilaGrid(*m_grdLista, m_lngLastRow);
        ValidarUltimoRegistro();
        break;
    default:
        break;
    }
}

// Moves the window by one record when the cursor leaves it. While m_booPosicionando is set,
// scbLista_Change does no loading, so the records are loaded here once, and a nested call returns
// at once.
void ctrlLista::CursorFueraDePagina(bool booArriba) {
    if (m_booPosicionando) return;
    m_booPosicionando = true;
    if (booArriba) {
        if (m_scbLista->value() > m_scbLista->minimum()) {
            FijarValorScroll(m_scbLista->value() - 1);
            CargarElementos(true, nullptr);
        }
        // At the top of the list nothing is loaded, but the first row is still selected again.
        SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
    } else if (m_scbLista->value() < m_scbLista->maximum()) {
        FijarValorScroll(m_scbLista->value() + 1);
        // Pending events are handled before the load. User input is left in the queue, so another
        // keystroke cannot come in halfway through the step.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        CargarElementos(true, nullptr);
        SeleccionarFilaGrid(*m_grdLista, m_lngLastRow);
    }
    ValidarUltimoRegistro();
    m_booPosicionando = false;
}

void ctrlLista::scbLista_Accion(int lngAccion) {
    // Cleared on each action: a page click with the bar already at its end changes no value, and
    // its mark would otherwise stick to a later, unrelated change.
    m_booPaginaPorBarra = false;
    if (m_booIgnorarScroll || m_booPosicionando) return;
    // A click below the thumb pages as Page Down does, one above it as Page Up: a page of
    // records less the one that stays in sight.
    if (lngAccion == QAbstractSlider::SliderPageStepAdd) {
        m_booPaginaPorBarra = true;
        // Qt announces the action before it takes over the new value, so value() is still the old
        // one and the position set here replaces Qt's own full page: 20 with a page of 10 goes to
        // 29, not 30.
        m_scbLista->setSliderPosition(
            basLista::lngMin(m_scbLista->value() + m_scbLista->pageStep() - 1, m_scbLista->maximum()));
    } else if (lngAccion == QAbstractSlider::SliderPageStepSub) {
        m_booPaginaPorBarra = true;
        m_scbLista->setSliderPosition(basLista::lngMax(m_scbLista->value() - m_scbLista->pageStep() + 1, 0));
    }
}

void ctrlLista::scbLista_Change(int lngValor) {
    if (m_booIgnorarScroll) return;
    // Moving the bar during the load would call this again; the flag makes that nested call
    // return.
    m_booIgnorarScroll = true;
    if (!m_booPosicionando) {
        // The mark is taken and cleared before loading, so it serves this change alone.
        const bool booPagina = m_booPaginaPorBarra;
        m_booPaginaPorBarra = false;
        CargarElementos(true, nullptr);
        if (isVisible()) m_grdLista->setFocus();
        if (m_lngPosicionSeleccionada == 0) ActualizarGridSeleccion();
        if (booPagina) {
            ActivarResalte();
            SeleccionarFilaGrid(*m_grdLista, m_lngFirstRow);
        }
        ValidarUltimoRegistro();
        // Read from the bar and not from the argument, since the steps above run with further
        // changes ignored.
        m_lngUltimoValorScroll = m_scbLista->value();
    }
    (void)lngValor;
    m_booIgnorarScroll = false;
}

// Returns true when the key must not reach the grid. The host is asked first, through KeyDown and
// then KeyPress, and can cancel the key by setting the code to zero.
bool ctrlLista::booTeclaPulsada(QKeyEvent* evento) {
    const int16_t intTecla = intCodigoTecla(evento->key());
    int16_t KeyCode = intTecla;
    int16_t Shift = intMayusculas(evento->modifiers());
    emit KeyDown(KeyCode, Shift);
    // The first test matters: a key without a code starts as zero and would otherwise be taken for
    // cancelled.
    if (intTecla != 0 && KeyCode == 0) return true;
    const QString strTexto = evento->text();
    // KeyPress goes out for printable characters below 256 and for Enter, Backspace and Escape;
    // Tab, for one, raises KeyDown alone.
    if (!strTexto.isEmpty() && strTexto.at(0).unicode() < 256 &&
        (strTexto.at(0).isPrint() || strTexto.at(0) == u'\r' || strTexto.at(0) == u'\b' ||
         strTexto.at(0) == u'\x1b')) {
        int16_t KeyAscii = static_cast<int16_t>(strTexto.at(0).unicode());
        emit KeyPress(KeyAscii);
        if (KeyAscii == 0) return true;
    }
    switch (evento->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true; // paged when the key is released
    case Qt::Key_Up:
        // With the cursor on any other row the key is left to the grid, which moves within the
        // window by itself.
        if (m_booPaginado && m_grdLista->Row() == m_lngFirstRow) {
            CursorFueraDePagina(true);
            return true;
        }
        return false;
    case Qt::Key_Down:
        // On the last row the key is consumed even when no step is taken, so the grid does not
        // move the cursor past the window.
        if (m_booPaginado && m_grdLista->Row() == m_lngLastRow) {
            // The row below the window is out of reach once the last record is shown.
            if (m_grdLista->RowHeight(m_grdLista->Rows() - 1) > 0 &&
                m_scbLista->value() < m_scbLista->maximum())
                CursorFueraDePagina(false);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Paging is done before KeyUp is emitted, so the host finds the list at its new position. The
// result is fixed beforehand and does not depend on what the host does with KeyCode.
bool ctrlLista::booTeclaSoltada(QKeyEvent* evento) {
    int16_t KeyCode = intCodigoTecla(evento->key());
    int16_t Shift = intMayusculas(evento->modifiers());
    DesactivarResalte();
    const bool booPaginacion = KeyCode >= 33 && KeyCode <= 36;
    if (booPaginacion) TeclaPaginacion(KeyCode);
    ActivarResalte();
    emit KeyUp(KeyCode, Shift);
    return booPaginacion;
}

void ctrlLista::EventoRaton(QEvent* evento) {
    auto* e = static_cast<QMouseEvent*>(evento);
    // In a move no single button caused the event, so the held ones are reported; in a press or
    // release it is the button that changed, which on release is no longer among the held ones.
    int16_t Button =
        intBoton(evento->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    int16_t Shift = intMayusculas(e->modifiers());
    float X = static_cast<float>(Plataforma::lngTwips(qRound(e->position().x())));
    float Y = static_cast<float>(Plataforma::lngTwips(qRound(e->position().y())));
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        emit MouseDown(Button, Shift, X, Y);
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(Button, Shift, X, Y);
        break;
    case QEvent::MouseMove:
        emit MouseMove(Button, Shift, X, Y);
        break;
    default:
        break;
    }
}

// Keys arrive at the grid itself, but mouse events at its viewport, hence the two branches. True
// stops an event; a break lets it go on to the grid.
bool ctrlLista::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_grdLista) {
        switch (evento->type()) {
        case QEvent::KeyPress:
            return booTeclaPulsada(static_cast<QKeyEvent*>(evento));
        case QEvent::KeyRelease:
            return booTeclaSoltada(static_cast<QKeyEvent*>(evento));
        default:
            break;
        }
    } else if (objeto == m_grdLista->viewport()) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            EventoRaton(evento);
            break;
        case QEvent::MouseButtonRelease: {
            EventoRaton(evento);
            auto* e = static_cast<QMouseEvent*>(evento);
            // The click follows MouseUp and is raised for the left button alone.
            if (e->button() == Qt::LeftButton) grdLista_Click(e->position().toPoint());
            break;
        }
        // Qt sends this in place of the second press, so that press raises DblClick and no
        // MouseDown.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) emit DblClick();
            break;
        case QEvent::Wheel:
            // The window of records moves with the list's own scroll bar.
            if (m_booPaginado && m_scbLista->isEnabled()) QCoreApplication::sendEvent(m_scbLista, evento);
            // Consumed even when it was not passed to the bar, so the grid never scrolls its own
            // rows out of step with the window.
            return true;
        default:
            break;
        }
    } else if (objeto == m_grdSelec->viewport() && evento->type() == QEvent::Wheel) {
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace PAZ83
