#pragma once
// Pending window events processed about every 50 ms while a long loop runs on the user-interface
// thread: often enough for the windows to repaint and a Cancel button to be noticed, seldom
// enough that a loop over 100,000 items spends its time on the items.
#include <QElapsedTimer>

namespace ZJ05_GESPRE {

class IntervaloEventos {
public:
    static constexpr int intMS_INTERVALO = 50;

    // Processes the pending events when none were processed in the last 50 ms (the first call
    // always does).
    void Procesar();
    // Processes them now.
    void ProcesarYa();

private:
    QElapsedTimer m_reloj;
};

} // namespace ZJ05_GESPRE
