#pragma once
// The file helpers of the Internet file: a text file opened for appending that takes lines in the
// system's ANSI code page (CR LF unless told otherwise) through a buffer, the appending of one file
// to another, and a plain copy for the user alone. Every byte handed on reaches the file or fails
// the step: a disk that takes part of a block is asked for the rest, so that the write that takes
// nothing tells why. A full disk is told in the words the caller gives (the module's own message),
// with the file that did not fit; any other failure in the system's words.
#include <QFile>
#include <QString>

#include <functional>

namespace ZJM05_GESXML {

// The words of a full disk, looked up only when one is to be told.
using TextoDiscoLleno = std::function<QString()>;

class FicheroXML {
public:
    FicheroXML() = default;
    explicit FicheroXML(TextoDiscoLleno p_fnDiscoLleno) : m_fnDiscoLleno(std::move(p_fnDiscoLleno)) {}
    ~FicheroXML() { booCerrar(); }
    FicheroXML(const FicheroXML&) = delete;
    FicheroXML& operator=(const FicheroXML&) = delete;

    void fnDiscoLleno(TextoDiscoLleno p_fn) { m_fnDiscoLleno = std::move(p_fn); }
    // Opens the file for appending (created when missing). A box titled "Abrir fichero" on failure.
    bool booAbrir(const QString& p_strFichero);
    bool booAbierto() const { return m_f.isOpen(); }
    // The line in CP1252, followed by CR LF unless p_booSinFin. A box titled "Escribir linea" on
    // the first failure; booError stays true from then on.
    void EscribirLinea(const QString& p_strLinea, bool p_booSinFin = false);
    // Writes what is buffered and closes. A box titled "Cerrar fichero" on failure.
    bool booCerrar();
    bool booError() const { return m_booError; }

private:
    bool booVaciar();

    QFile m_f;
    QByteArray m_buf;
    bool m_booError = false;
    TextoDiscoLleno m_fnDiscoLleno;
};

// Why a step on the file failed, and the file: the words of a full disk, or the system's.
QString strMotivoFallo(const QFileDevice& p_f, const TextoDiscoLleno& p_fnDiscoLleno);

// Appends the bytes of p_strOrigen to p_strDestino, read in pieces of at most 512 bytes. A box
// titled "Concatenar Ficheros" and false on failure.
bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen,
                           const TextoDiscoLleno& p_fnDiscoLleno = {});
// Copies the file over p_strDestino (replaced whole, readable by the user alone); failures ignored.
void CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);

} // namespace ZJM05_GESXML
