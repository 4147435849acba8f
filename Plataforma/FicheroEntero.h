#pragma once
// The one way to write a file that is an output or that the program later trusts.
//
// A file written through a buffer can lose its tail unseen: the last flush happens at close, whose
// failure some writers do not report (QSaveFile::commit() returns true when its final flush fails
// on a full disk). Here every byte goes straight to the descriptor, a write that takes part of a
// block is continued, and the file only takes its name once its size is what was written (and,
// when asked, it has reached the disk). Nothing of a failed file is left.
#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <cerrno>

namespace Plataforma {

// Writes all n bytes to the descriptor, continuing a partial write and an interrupted one. False
// with errno set when the descriptor refused; a write that takes nothing counts as a full disk
// (ENOSPC).
bool booEscribirTodo(int fd, const char* p, qsizetype n);
inline bool booEscribirTodo(int fd, QByteArrayView byt) {
    return booEscribirTodo(fd, byt.data(), byt.size());
}

// The same through a QFileDevice (a QFile, a QSaveFile), which must be open for writing. The
// device's own buffer is bypassed: a buffered device is flushed first and the bytes are then
// written through it and flushed again, each step checked. False with the device's error set.
bool booEscribirTodo(QFileDevice& f, QByteArrayView byt);

// True when the errno value means the disk (or the user's quota) is full.
bool booErrnoDiscoLleno(int intErrno);
// Why a write failed, for a message in the user's language: a full disk said as such, any other
// failure in the system's words (strerror); empty for 0.
QString strCausaEscritura(int intErrno);

// A file written whole or not at all under its final name. The bytes go to a temporary file beside
// it (created exclusively, for the user alone unless other permissions are given); booTerminar
// checks that the file holds exactly what was written, syncs it when asked, and only then renames
// it over the final name (and syncs the folder). Anything that fails, or a destruction before
// booTerminar, removes the temporary file; an earlier file of that name stays as it was.
class FicheroEntero {
public:
    // Sincronizar: a submission output (a volume, the Internet file, its seal) is synced to its
    // disk before it takes its name, so that a removed stick holds it whole.
    enum class Sincronia { No, Si };

    explicit FicheroEntero(const QString& strRuta, Sincronia sincronia = Sincronia::No);
    ~FicheroEntero();
    FicheroEntero(const FicheroEntero&) = delete;
    FicheroEntero& operator=(const FicheroEntero&) = delete;

    // Creates the temporary file. Its permissions are set to p_permisos where the file system
    // keeps owners (a FAT volume does not, which is no failure).
    bool booAbrir(QFileDevice::Permissions p_permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool booEscribir(const char* p, qsizetype n);
    bool booEscribir(QByteArrayView byt) { return booEscribir(byt.data(), byt.size()); }
    // Checks, syncs and gives the file its name. False (the temporary file removed) on any failure.
    bool booTerminar();
    // Gives up: the temporary file is removed, nothing takes the final name.
    void Cancelar();

    qint64 lngEscritos() const { return m_lngEscritos; }
    const QString& strRuta() const { return m_strRuta; }
    // The errno of the step that failed (0 when none did, or when the failure was a size that did
    // not match, reported as EIO).
    int intErrno() const { return m_intErrno; }
    bool booDiscoLleno() const { return booErrnoDiscoLleno(m_intErrno); }
    // The file held fewer bytes than were written to it: the disk kept less than it took.
    bool booCorto() const { return m_booCorto; }
    // The system's text of the failure (strerror; a full disk's for a file kept short), empty when
    // none failed.
    QString strError() const;
    // The same for a message in the user's language (strCausaEscritura).
    QString strCausa() const { return strCausaEscritura(m_booCorto ? ENOSPC : m_intErrno); }

private:
    bool booFallo(int intErrno);

    QString m_strRuta;
    QString m_strTemporal;
    Sincronia m_sincronia;
    int m_fd = -1;
    qint64 m_lngEscritos = 0;
    int m_intErrno = 0;
    bool m_booFallado = false;
    bool m_booCorto = false;
};

// The permissions for a file written anew over strRuta: those of the file it replaces (a file the
// user shared keeps being shared), or p_nuevos when there is none.
QFileDevice::Permissions PermisosAlReemplazar(const QString& strRuta,
                                              QFileDevice::Permissions p_nuevos = QFileDevice::ReadOwner |
                                                                                  QFileDevice::WriteOwner);

// A whole file in one call: FicheroEntero's open, write and finish. On failure the errno and the
// system's text come back where asked.
bool booEscribirFicheroEntero(const QString& strRuta, QByteArrayView byt,
                              FicheroEntero::Sincronia sincronia = FicheroEntero::Sincronia::No,
                              QFileDevice::Permissions p_permisos = QFileDevice::ReadOwner |
                                                                    QFileDevice::WriteOwner,
                              int* p_intErrno = nullptr, QString* p_strError = nullptr);

} // namespace Plataforma
