#pragma once
// The text of a caught failure, for the message that tells the user about it.
#include <QString>

#include <exception>

namespace Plataforma {

// The failure's own description, or p_strPorDefecto when it carries none (or is not a
// std::exception).
inline QString strDescripcionExcepcion(const std::exception_ptr& p_Error, const QString& p_strPorDefecto) {
    try {
        if (p_Error) std::rethrow_exception(p_Error);
    } catch (const std::exception& e) {
        const QString s = QString::fromLocal8Bit(e.what());
        if (!s.isEmpty()) return s;
    } catch (...) {
    }
    return p_strPorDefecto;
}

} // namespace Plataforma
