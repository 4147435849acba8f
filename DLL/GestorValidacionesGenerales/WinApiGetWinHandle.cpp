#include "WinApiGetWinHandle.h"

#include "Sistema.h"

#include <QApplication>
#include <QWidget>

namespace ZJ05_ZERARUVI40::WinApiGetWinHandle {

namespace {
// Window handles are 32-bit numbers in this interface; a handle whose low half is 0 would read
// as "no window", so it is given as the high half instead.
int32_t lngHandle32(quintptr h) {
    if (h == 0) return 0;
    const auto lngBajo = static_cast<uint32_t>(h & 0xFFFFFFFFu);
    return static_cast<int32_t>(lngBajo != 0 ? lngBajo : static_cast<uint32_t>(quint64(h) >> 32));
}
} // namespace

int32_t lngVentanaDeProceso(int32_t p_hInstanceShell) {
    if (p_hInstanceShell <= 0) return 0;
    return lngHandle32(Plataforma::lngVentanaDeProceso(p_hInstanceShell));
}

int32_t lngProcesoDeVentana(int32_t p_hWnd) {
    if (p_hWnd == 0 || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only windows that already have a native handle: asking others would create one.
        if (!w->isWindow() || !w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)) continue;
        if (lngHandle32(static_cast<quintptr>(w->winId())) == p_hWnd)
            return static_cast<int32_t>(QCoreApplication::applicationPid());
    }
    return 0;
}

} // namespace ZJ05_ZERARUVI40::WinApiGetWinHandle
