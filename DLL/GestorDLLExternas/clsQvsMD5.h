#pragma once
// The MD5 seal of a file: the line "Z", the keyed digest of every byte before it (32 upper-case
// hexadecimal digits) and CR LF, appended to the file or to a temporary copy of it; and the check
// of such a line. The HASH of an Internet submission file is the digest of a sealed copy.
#include "clsMD5.h"

#include <QString>

#include <memory>

class clsQvsMD5 {
public:
    // The seal key that every program of the system shares: the checking side must use the same.
    static const QString strCLAVE_DEFECTO;
    // The key in force: "QVS.INI", section "SELLO", key "Clave", else (missing or empty)
    // strCLAVE_DEFECTO. A setting, so that the value is not fixed in the code; every program
    // reads the same file. A configured key longer than 64 characters is refused on creation
    // with the key-length message, and the default stays in force.
    static QString strClaveConfigurada();
    static constexpr qint32 lngLONGITUD_CLAVE = 64;
    // "Z", 32 digits, CR LF.
    static constexpr qint32 lngLONGITUD_SELLO = 35;
    static constexpr qint16 intERR_CLAVE_INCORRECTA = -2;

    clsQvsMD5();
    ~clsQvsMD5();
    clsQvsMD5(const clsQvsMD5&) = delete;
    clsQvsMD5& operator=(const clsQvsMD5&) = delete;

    bool booUtilizarTemporal() const { return m_booUtilizarTemporal; }
    void setBooUtilizarTemporal(bool booValor) { m_booUtilizarTemporal = booValor; }
    QString strMarcaFichero() const { return m_strMarcaFichero; }
    QString strMD5() const { return m_strMD5; }
    // Empty: digests without key block. Up to 64 characters, padded with blanks; a longer key is
    // refused with a message and the key in force stays.
    void setStrClave(const QString& strValor);
    QString strFicheroCodificado() const { return m_strFicheroCodificado; }
    qint16 intError() const { return m_intError; }
    // The file the last seal was being written to when it failed (empty when none was).
    QString strFicheroFallido() const { return m_strFicheroFallido; }
    bool booClaveIncorrecta() const { return m_intError == intERR_CLAVE_INCORRECTA; }
    QString strError() const;
    // Shows strError in a box titled "MD5" when the last operation failed.
    void MsgBoxError() const;

    // Seals the file (or a temporary copy of it, the default). strMD5 holds the digest and
    // strFicheroCodificado the sealed file.
    bool booCodificarFichero(const QString& p_strFichero);
    // Checks the seal line at the end of the file: false with intError -2 when it does not match.
    bool booDeCodificarFichero(const QString& p_strFichero);
    // Deletes the sealed temporary copy; a file sealed in place is never deleted.
    void DestruirFicheroTemporal();

private:
    std::optional<QString> clave() const;
    bool booAnadirSello(const QString& strOrigen, const QString& strDestino);

    std::unique_ptr<clsMD5> m_md5;
    bool m_booUtilizarTemporal = true;
    QString m_strClave;
    QString m_strMD5;
    QString m_strMarcaFichero;
    QString m_strFicheroCodificado;
    QString m_strFicheroFallido;
    // The last seal went to a temporary copy of ours (the only file DestruirFicheroTemporal deletes).
    bool m_booCopiaTemporal = false;
    qint16 m_intError = 0;
};
