#pragma once
// File plumbing shared by the classes of this library: whole files written under a temporary
// name and renamed over the target only once complete, for the user alone (mode 0600), and the
// texts that describe a failed file operation.
#include "FicheroEntero.h"

#include <QFile>
#include <QString>
#include <memory>

namespace DLLExt {

// Pieces in which files are streamed: no file is ever held whole in memory.
inline constexpr qint64 lngTAM_BLOQUE_COPIA = 64 * 1024;

// A file being written, through the platform's whole-file writer: every byte straight to the
// file, its size checked before it takes its name. Nothing shows under the target's name until
// booConfirmar: a failure (or an object released unconfirmed) leaves the target as it was, without
// half-written data. The rename replaces the directory entry: an existing target, or a link
// planted under its name, is replaced, never written through.
class clsFicheroAtomico {
public:
    // Sincronia::Si for a submission output: on its disk before it takes its name.
    explicit clsFicheroAtomico(
        Plataforma::FicheroEntero::Sincronia p_sincronia = Plataforma::FicheroEntero::Sincronia::No);
    ~clsFicheroAtomico();
    clsFicheroAtomico(const clsFicheroAtomico&) = delete;
    clsFicheroAtomico& operator=(const clsFicheroAtomico&) = delete;

    // Creates the temporary file beside the target; false (with the reason) when the target's
    // folder is missing or not writable.
    bool booAbrir(const QString& strDestino, QString& strError);
    // Appends bytes; false (with the reason) on a short or failed write.
    bool booEscribir(const char* pDatos, qint64 lngLongitud, QString& strError);
    bool booEscribir(const QByteArray& bytDatos, QString& strError) {
        return booEscribir(bytDatos.constData(), bytDatos.size(), strError);
    }
    // Checks the size, closes and renames over the target.
    bool booConfirmar(QString& strError);
    // Drops the temporary file; the target stays as it was.
    void Descartar();

    // The open temporary file, for writers that take a device; its write errors are caught by
    // booConfirmar. Only valid after a successful booAbrir.
    QIODevice& dispositivo();

    // An earlier write failed.
    bool booFallo() const { return m_booFallo; }

private:
    class Dispositivo;
    QString strErrorDelFichero() const;

    Plataforma::FicheroEntero::Sincronia m_sincronia;
    std::unique_ptr<Plataforma::FicheroEntero> m_fichero;
    std::unique_ptr<Dispositivo> m_dispositivo;
    QString m_strDestino;
    bool m_booFallo = false;
};

// The description of a failed operation on a file, in the words of the system's run-time errors
// ("No se encontró el archivo", "Permiso denegado", "Disco lleno", ...).
QString strDescripcionError(const QFileDevice& fichero);
// The same for a path that could not be opened for reading.
QString strDescripcionErrorLectura(const QString& strRuta);
// The same for a target whose folder cannot take a new file.
QString strDescripcionErrorEscritura(const QString& strDestino);

// Copies a file over the target (temporary file + rename, mode 0600). False with the reason.
bool booCopiarFicheroSinMensaje(const QString& strOrigen, const QString& strDestino, QString& strError);

// Appends one line (CP1252, CR LF) to a log file created for the user alone; errors ignored.
void AnadirLineaLog(const QString& strFichero, const QString& strLinea);

} // namespace DLLExt
