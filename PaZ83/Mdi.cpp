/*
 * Sets up the main window with its object name, title and starting size.
 */
#include "Mdi.h"

namespace PAZ83 {

Mdi::Mdi(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Mdi"));
    setWindowTitle(QStringLiteral("Retenciones e ingresos a cuenta"));
    resize(1024, 700);
}

} // namespace PAZ83
