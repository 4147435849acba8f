#pragma once
// The text routine that this library adds to the common module BFG_STR.
#include "BFG_STR.h"

#include <QString>

namespace BFG_STR {

// True when every character of the text is a digit "0" to "9"; the empty text gives true.
bool booTodoDigitos(const QString& strTexto);

} // namespace BFG_STR
