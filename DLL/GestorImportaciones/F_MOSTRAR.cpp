#include "F_MOSTRAR.h"

#include <QGuiApplication>

namespace ZJ05_GESIMPORTACION {

void F_MOSTRAR::Form_Load() {
    ZJ05_GESPRE::F_MOSTRAR::Form_Load();
    // The default pointer: no wait pointer of any opener stays up over the window.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ZJ05_GESIMPORTACION
