#pragma once
// What the windows of this library share: their layout in twips, their fonts and their
// information boxes.
#include "BFG_IMP.h"
#include "Twips.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <vector>

class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QWidget;

namespace ZJ05_GESPRE {
// The shared listing printer.
namespace BFG_IMP = ZJ05_GESPAN::BFG_IMP;
} // namespace ZJ05_GESPRE

namespace ZJ05_GESPRE::B_Ventanas {

// The windows were laid out in twips: the platform's one rule turns them into pixels and back.
using Plataforma::Px;
constexpr int Twips(int intPixeles) {
    return Plataforma::lngTwips(intPixeles);
}

// Places the widget at left, top, width x height in twips of its parent.
void Colocar(QWidget& w, int lngIzquierda, int lngArriba, int lngAncho, int lngAlto);

// The proportional font of the dialogs and the fixed-pitch one of the listings, at a size in points.
QFont FuenteProporcional(double dblPuntos, bool booNegrita = false);
QFont FuenteFija(double dblPuntos);

// Centres the window on its owner's window, or on the screen without one.
void Centrar(QWidget& ventana, bool booSobrePropietario);

// Fills a printer list with the printers offered ("PDF" first, then the system's queues) and
// selects the current one. False when the list stays empty.
bool booLlenarImpresoras(QComboBox& cbo);

// The hourglass for as long as it lives.
class RelojDeArena {
public:
    RelojDeArena();
    ~RelojDeArena();
    RelojDeArena(const RelojDeArena&) = delete;
    RelojDeArena& operator=(const RelojDeArena&) = delete;
};

// Every shown window of the program disabled for as long as it lives, each given its state back
// at the end: the windows keep painting while a long wait runs, but no click or key reaches
// them. Input that arrived meanwhile is let go at the end, before the windows take input again.
// A disabled window forgets its focus: each gets back the control that had it and, in a main
// window's area, the child window that was in front, and the window that was active is active
// again, so that the window the user worked in comes back in front with the focus.
class VentanasDeshabilitadas {
public:
    VentanasDeshabilitadas();
    ~VentanasDeshabilitadas();
    VentanasDeshabilitadas(const VentanasDeshabilitadas&) = delete;
    VentanasDeshabilitadas& operator=(const VentanasDeshabilitadas&) = delete;

private:
    struct Estado {
        QPointer<QWidget> ventana;
        QPointer<QWidget> foco;
        // Each area of the window with the child window in front of it.
        std::vector<std::pair<QPointer<QMdiArea>, QPointer<QMdiSubWindow>>> areas;
    };
    std::vector<Estado> m_ventanas;
    QPointer<QWidget> m_activa;
};

// Enter on a button of the window that has the focus presses it, as Space does, whatever the
// window's default button (which Enter keeps pressing from the other controls). For the buttons
// (push and picture buttons) the window holds when it is called.
void IntroPulsaBotones(QWidget& ventana);

// A button caption that does not fit on one line is broken at the blank that leaves the shorter
// longest line, as the design's picture buttons showed it on two lines.
void AjustarTextoBoton(QPushButton& boton);

// An information box with an OK button.
void MostrarInformacion(const QString& strTexto, const QString& strTitulo = QString());

} // namespace ZJ05_GESPRE::B_Ventanas
