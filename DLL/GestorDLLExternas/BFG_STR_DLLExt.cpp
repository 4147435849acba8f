/*
 * Checks a text character by character for digits alone.
 */
#include "BFG_STR_DLLExt.h"

namespace BFG_STR {

bool booTodoDigitos(const QString& strTexto) {
    for (const QChar c : strTexto) {
        // Unicode digits of other scripts fail too.
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

} // namespace BFG_STR
