#include "BFG_WIN.h"

#include <QWidget>

namespace ZJM05_GESSALIDA::BFG_WIN {

void PonerVentanaPrimerPlano(QWidget* p_Ventana) {
    if (!p_Ventana) return;
    // Changing a window's flags hides it: show it again where it was.
    const bool booVisible = p_Ventana->isVisible();
    const QRect rect = p_Ventana->geometry();
    p_Ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (booVisible) {
        p_Ventana->setGeometry(rect);
        p_Ventana->show();
    }
    p_Ventana->raise();
}

} // namespace ZJM05_GESSALIDA::BFG_WIN
