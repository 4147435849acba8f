/*
 * Gives the library's windows their shared behaviour: placing, fonts, centring, the printer list,
 * buttons and waits. Two classes work by their lifetime: RelojDeArena holds the wait cursor, and
 * VentanasDeshabilitadas notes the focus and the child windows in front, disables the windows, and
 * undoes it all in its destructor in a fixed order. IntroPulsaBotones hangs one event filter on
 * the buttons present at the call.
 */
#include "B_Ventanas.h"

#include "Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ZJ05_GESPRE::B_Ventanas {

void Colocar(QWidget& w, int lngIzquierda, int lngArriba, int lngAncho, int lngAlto) {
    w.setGeometry(Px(lngIzquierda), Px(lngArriba), Px(lngAncho), Px(lngAlto));
}

QFont FuenteProporcional(double dblPuntos, bool booNegrita) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(dblPuntos);
    f.setBold(booNegrita);
    return f;
}

QFont FuenteFija(double dblPuntos) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(dblPuntos);
    return f;
}

void Centrar(QWidget& ventana, bool booSobrePropietario) {
    QRect rcZona;
    const QWidget* propietario = ventana.parentWidget() ? ventana.parentWidget()->window() : nullptr;
    // An owner that is not visible is passed over, and the free area of the screen is used.
    if (booSobrePropietario && propietario != nullptr && propietario->isVisible()) {
        rcZona = propietario->frameGeometry();
    } else if (QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen()) {
        rcZona = pantalla->availableGeometry();
    } else {
        return;
    }
    ventana.move(rcZona.x() + (rcZona.width() - ventana.width()) / 2,
                 rcZona.y() + (rcZona.height() - ventana.height()) / 2);
}

bool booLlenarImpresoras(QComboBox& cbo) {
    cbo.clear();
    cbo.addItems(BFG_IMP::clsImpresora::lstImpresoras());
    // Only the exact name: a list without it keeps no selection.
    cbo.setCurrentIndex(cbo.findText(BFG_IMP::clsImpresora::strImpresoraPredeterminada(),
                                     Qt::MatchExactly | Qt::MatchCaseSensitive));
    return cbo.count() > 0;
}

RelojDeArena::RelojDeArena() {
    // Qt keeps override cursors as a stack, so nested instances each take off the one they put on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

RelojDeArena::~RelojDeArena() {
    QGuiApplication::restoreOverrideCursor();
}

VentanasDeshabilitadas::VentanasDeshabilitadas() : m_activa(QApplication::activeWindow()) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows already disabled are left out, or the destructor would enable them.
        if (!w->isVisible() || !w->isEnabled()) continue;
        Estado e{w, w->focusWidget(), {}};
        for (QMdiArea* area : w->findChildren<QMdiArea*>())
            e.areas.emplace_back(area, area->activeSubWindow());
        m_ventanas.push_back(std::move(e));
    }
    // A second loop, because disabling takes the focus away and every window must be noted first.
    for (const Estado& e : m_ventanas)
        e.ventana->setEnabled(false);
}

VentanasDeshabilitadas::~VentanasDeshabilitadas() {
    // Clicks and keys kept back during the wait reach disabled windows now, which drop them.
    QCoreApplication::processEvents();
    // All windows are enabled before any focus is given back, because a disabled control takes
    // none. A window destroyed meanwhile has left a null pointer and is skipped.
    for (const Estado& e : m_ventanas)
        if (e.ventana) e.ventana->setEnabled(true);
    for (const Estado& e : m_ventanas) {
        if (!e.ventana) continue;
        // The child window comes first: activating it can move the focus, and the noted control
        // must have the last word.
        for (const auto& [area, sub] : e.areas)
            if (area && sub && sub->isVisible())
                area->setActiveSubWindow(sub);
        // In a window that is not the active one this only marks the control that takes the
        // focus when the window is active again.
        if (e.foco && e.foco->isVisible() && e.foco->isEnabled() && e.foco->window() == e.ventana)
            e.foco->setFocus(Qt::OtherFocusReason);
    }
    if (m_activa && m_activa->isVisible() && QApplication::activeWindow() != m_activa) m_activa->activateWindow();
}

namespace {

class FiltroIntroBotones : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The keypad's Enter carries KeypadModifier, which is let through; Enter with Ctrl, Alt or
        // Shift goes on to the button untouched.
        if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) ||
            (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* boton = qobject_cast<QAbstractButton*>(objeto);
        if (boton == nullptr || !boton->isEnabled() || !boton->isVisible()) return false;
        boton->click();
        // Consumes the key, so that it does not also reach the dialog's default button.
        return true;
    }
};

} // namespace

void IntroPulsaBotones(QWidget& ventana) {
    // One filter serves all the buttons and is freed with the window.
    auto* filtro = new FiltroIntroBotones(&ventana);
    for (QPushButton* b : ventana.findChildren<QPushButton*>())
        b->installEventFilter(filtro);
    // The picture buttons too (a list's find, sort and print).
    for (QToolButton* b : ventana.findChildren<QToolButton*>())
        b->installEventFilter(filtro);
}

void AjustarTextoBoton(QPushButton& boton) {
    QString strTexto = boton.text();
    // An earlier break becomes a blank again, so the caption can be fitted anew after its font or
    // size changes.
    strTexto.replace(u'\n', u' ');
    const QFontMetrics fm(boton.font());
    QStyleOptionButton opcion;
    opcion.initFrom(&boton);
    opcion.features = boton.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const int intDisponible =
        boton.style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, &boton).width();
    // A "&" that marks the shortcut is not drawn, so it must not count in the width.
    auto ancho = [&fm](const QString& s) { return fm.horizontalAdvance(QString(s).remove(u'&')); };
    if (ancho(strTexto) <= intDisponible) {
        boton.setText(strTexto);
        return;
    }
    // Each blank is judged by the longer of the two lines it would leave. At one unit per
    // character, "Imprimir la lista" gives max(8, 8) = 8 at the first blank and max(11, 5) = 11 at
    // the second, so the first wins; a tie keeps the earlier one. Without a blank intMejor stays
    // -1 and the caption stays on one line.
    int intMejor = -1;
    int intMejorAncho = 0;
    for (int i = 0; i < strTexto.size(); ++i) {
        if (strTexto.at(i) != u' ') continue;
        const int intAncho = std::max(ancho(strTexto.left(i)), ancho(strTexto.mid(i + 1)));
        if (intMejor < 0 || intAncho < intMejorAncho) {
            intMejor = i;
            intMejorAncho = intAncho;
        }
    }
    if (intMejor >= 0) strTexto[intMejor] = u'\n';
    boton.setText(strTexto);
}

void MostrarInformacion(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace ZJ05_GESPRE::B_Ventanas
