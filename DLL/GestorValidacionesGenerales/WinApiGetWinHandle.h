#pragma once
// The top-level window of a process, and the process of a window. Only this program's own
// windows can be seen here: the desktop offers no portable way to list other programs' windows,
// so for any other process the answer is 0.
#include <cstdint>

namespace ZJ05_ZERARUVI40::WinApiGetWinHandle {

// The handle of a visible top-level window without parent owned by the process, or 0.
int32_t lngVentanaDeProceso(int32_t p_hInstanceShell);
// The identifier of the process that owns the top-level window, or 0.
int32_t lngProcesoDeVentana(int32_t p_hWnd);

} // namespace ZJ05_ZERARUVI40::WinApiGetWinHandle
