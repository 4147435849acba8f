#pragma once
// Claims a file named prefix + zero-padded number + extension, taking the first number whose
// file no other holder has locked, and keeps it open and locked while it holds it. The claim
// rests on the lock, not on the file's existence, so it is seen by every program using the same
// folder (also a network folder): a file left behind by a holder that has ended is claimed again.
//
// The lock is an advisory one (an open-file-description record lock over the whole file and a
// flock lock), taken before the file is emptied, so a file another holder has is never emptied;
// programs that take no lock are not kept out. A symbolic link is never followed.
#include <QString>
#include <cstdint>
#include <optional>

namespace ZJ05_ZERARUVI40 {

class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    // Releasing the object closes and deletes the claimed file (booBorrar).
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    // The fixed beginning of the name, and the length of the name without its extension.
    QString strPrefijo;
    int16_t intLongitud = 0;

    bool booAbierto() const { return m_fd >= 0; }
    // "txt" and ".txt" store ".txt"; a blank value, "." or a value with a second "." is ignored.
    void strFileExt(const QString& p_strFileExt);
    QString strFileExt() const { return m_strFileExt; }
    // Stored as strAddBS makes it (trimmed, ending in "/"); a blank value is ignored.
    void strPath(const QString& p_strPath);
    QString strPath() const { return m_strPath; }
    QString strFileName() const { return m_strFileName; }
    QString strCodigo() const { return m_strCodigo; }

    // Applies the arguments given (as the setters above; p_intCodigoInicio is the first number,
    // 0 when not given) and claims the first free number from there up to the last one the
    // digits allow (intLongitud - length of strPrefijo digits). The full name of the claimed
    // file, or the empty text: while a file is held, for a folder that does not exist, for no
    // digits, or when every number is held.
    QString strCrear(const std::optional<QString>& p_strPath = std::nullopt,
                     const std::optional<QString>& p_strPrefijo = std::nullopt,
                     std::optional<int16_t> p_intLongitud = std::nullopt,
                     const std::optional<QString>& p_strFileExt = std::nullopt,
                     std::optional<int32_t> p_intCodigoInicio = std::nullopt);
    // Closes the held file. Always false.
    bool booCerrar();
    // Closes and deletes the claimed file; strFileName and strCodigo keep their values. A file
    // no longer held is deleted only when no other holder has it locked. Always false.
    bool booBorrar();

private:
    // Opens and locks the file; the descriptor, or -1 when it is held or cannot be opened.
    static int intReclamar(const QByteArray& bytRuta);

    QString m_strFileExt;
    QString m_strPath;
    QString m_strCodigo;
    QString m_strFileName;
    int m_fd = -1;
};

} // namespace ZJ05_ZERARUVI40
