#include "VentanaPrincipal.h"

#include <QCoreApplication>
#include <QPointer>

namespace Plataforma {

namespace {

QPointer<QWidget>& Principal() {
    static QPointer<QWidget> principal;
    return principal;
}

QString& TituloPrograma() {
    static QString str;
    return str;
}

// The flags of a window owned by another: a dialog's type, the only one the window system keeps in
// front of its owner, with the frame buttons it had as a window of its own.
Qt::WindowFlags FlagsPropia(Qt::WindowFlags flags) {
    const Qt::WindowType tipo = static_cast<Qt::WindowType>(int(flags & Qt::WindowType_Mask));
    Qt::WindowFlags pistas = flags & ~Qt::WindowType_Mask;
    if (!(pistas & Qt::CustomizeWindowHint) && tipo == Qt::Window)
        pistas |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // A tool window is kept in front of its owner already.
    return pistas | (tipo == Qt::Tool ? Qt::Tool : Qt::Dialog);
}

} // namespace

void EstablecerVentanaPrincipal(QWidget* ventana) {
    Principal() = ventana;
}

QWidget* pVentanaPrincipal() {
    return Principal().data();
}

void EstablecerTituloPrograma(const QString& strTitulo) {
    TituloPrograma() = strTitulo.trimmed();
}

QString strTituloPrograma() {
    return TituloPrograma().isEmpty() ? QCoreApplication::applicationName() : TituloPrograma();
}

bool AsignarPropietaria(QWidget& ventana) {
    QWidget* principal = pVentanaPrincipal();
    if (!principal || &ventana == principal || !ventana.isWindow()) return false;
    if (ventana.parentWidget() == principal) return true;
    // A change of parent hides the window and may forget where it was put.
    const bool booVisible = ventana.isVisible();
    const bool booColocada = ventana.testAttribute(Qt::WA_Moved);
    const bool booMedida = ventana.testAttribute(Qt::WA_Resized);
    const QPoint pos = ventana.pos();
    const QSize tamano = ventana.size();
    ventana.setParent(principal, FlagsPropia(ventana.windowFlags()));
    if (booMedida) ventana.resize(tamano);
    if (booColocada) ventana.move(pos);
    if (booVisible) ventana.show();
    return true;
}

} // namespace Plataforma
