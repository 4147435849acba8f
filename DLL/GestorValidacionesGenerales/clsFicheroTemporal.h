#pragma once
// A new, empty file with a name no other file in a folder has. Each strCrear makes a new one
// and forgets (does not delete) the earlier one; the folder chosen by the first call is kept.
// The file is created exclusively and for the user alone (mode 0600), so two programs sharing
// the folder never get the same name. Releasing the object leaves its file on disk.
#include <QString>
#include <cstdint>
#include <optional>

namespace ZJ05_ZERARUVI40 {

class clsFicheroTemporal {
public:
    // Deletes the current file (a failure is ignored) and forgets it.
    void Borrar();
    bool booCreado() const { return m_booCreado; }
    // Empties the current file again (creating it when missing); false without a current file
    // or when it cannot be opened.
    bool booReCrear();
    // The full name of a new file in strPath (set once: p_strPath when not blank, else the
    // temporary folder), named with the first three characters of the prefix (default "_$$"),
    // four hexadecimal digits and ".tmp". With an index other than 0 the name is formed from
    // that number and the file is not created. The empty text when the folder does not exist
    // or no name is free.
    QString strCrear(const std::optional<QString>& p_strPath = std::nullopt,
                     const std::optional<QString>& p_strPrefijo = std::nullopt,
                     std::optional<int16_t> p_intIndice = std::nullopt);
    QString strNF_Temporal() const { return m_booCreado ? m_strNombre : QString(); }
    void strPath(const QString& p_strPath) { m_strPath = p_strPath; }
    QString strPath() const { return m_strPath; }

private:
    void Reiniciar();

    QString m_strPath;
    QString m_strNombre;
    bool m_booCreado = false;
};

} // namespace ZJ05_ZERARUVI40
