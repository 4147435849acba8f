#pragma once
// The hourglass for as long as the object lives (nothing without a GUI application).
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace DLLExt {

class CursorEspera {
public:
    CursorEspera() : m_booActivo(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_booActivo) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~CursorEspera() {
        if (m_booActivo) QGuiApplication::restoreOverrideCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool m_booActivo;
};

} // namespace DLLExt
