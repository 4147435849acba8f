#pragma once
// The control-state manager of this library's windows: proportional layout of the registered
// controls, controls whose values are kept in "ZJ05_GESPAN.INI" of the program folder, and the
// enabled states of every control saved, cleared and restored. The one implementation is the
// common manager's; this class gives it the library's INI file.
// Common's header of the same name, by its path (a plain include would find this file).
#include "../../Common/clsManejadorControles.h"

namespace ZJ05_GESPAN {

class clsManejadorControles : public ::clsManejadorControlesLibreria {
public:
    clsManejadorControles() : ::clsManejadorControlesLibreria(QStringLiteral("ZJ05_GESPAN")) {}
};

} // namespace ZJ05_GESPAN
