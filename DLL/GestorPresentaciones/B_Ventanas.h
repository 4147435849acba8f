#pragma once
// What the windows of this library share: their layout in twips, their fonts and their
// information boxes.
#include "BFG_IMP.h"

#include <QFont>
#include <QString>

class QComboBox;
class QWidget;

namespace ZJ05_GESPRE {
// The shared listing printer.
namespace BFG_IMP = ZJ05_GESPAN::BFG_IMP;
} // namespace ZJ05_GESPRE

namespace ZJ05_GESPRE::B_Ventanas {

// The windows were laid out in twips; 15 of them make a pixel on a 96-dpi screen.
constexpr int Px(int lngTwips) {
    return lngTwips / 15;
}

// A length on the screen back in twips.
constexpr int Twips(int intPixeles) {
    return intPixeles * 15;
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

// An information box with an OK button.
void MostrarInformacion(const QString& strTexto, const QString& strTitulo = QString());

} // namespace ZJ05_GESPRE::B_Ventanas
