#pragma once
// The import library's display window: the presentation manager's window of lines (messages
// added by the opener, then the lines of a text file) with its printing, whose load ends by
// giving the screen its default mouse pointer back. The wizard opens it, modally, on the log of
// the refused records while the wait pointer is up.
#include "../GestorPresentaciones/F_MOSTRAR.h"

namespace ZJ05_GESIMPORTACION {

class F_MOSTRAR : public ZJ05_GESPRE::F_MOSTRAR {
public:
    using ZJ05_GESPRE::F_MOSTRAR::F_MOSTRAR;

protected:
    void Form_Load() override;
};

} // namespace ZJ05_GESIMPORTACION
