#pragma once
// INI access of the formats kept in INI files. A format INI file holds one section per format
// and one per field, so it is parsed once per load and written once per save instead of once
// per key; the reading and writing rules are those of the private-profile functions
// (Plataforma/Ini, BFG_FINI): values trimmed and cut to 255 characters, defaults for missing
// keys, a value never given removes its key.
#include "Ini.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace ZJ05_VOZIDO {

// Longest text a field or record of these formats is built to; a longer one is refused as the
// platform refused strings beyond its memory.
inline constexpr int32_t kLongitudMaximaRegistro = 1 << 24;
inline const QString strERROR_MEMORIA = QStringLiteral("Memoria insuficiente");

// The file as the INI functions find it: a native path, its case resolved when it does not
// exist as written.
QString strFicheroIniReal(const QString& p_strFichero);

// A format INI file held in memory for reading.
class clsLecturaFormatoINI {
public:
    // False (after an information box under p_strTitulo) when the file exists but cannot be
    // read; a missing file reads as an empty one.
    bool booAbrir(const QString& p_strFichero, const QString& p_strTitulo);
    // The value trimmed and cut as strLeerFicheroINI gives it; the default when missing.
    QString strLeer(const QString& p_strSeccion, const QString& p_strClave,
                    const QString& p_strDefecto) const;
    const QString& strFichero() const { return m_strFichero; }
    // Number of sections the file holds: no count read from it can announce more formats or
    // fields than that.
    int32_t lngSecciones() const { return m_lngSecciones; }
    bool booExisteSeccion(const QString& p_strSeccion) const { return m_doc.booExisteSeccion(p_strSeccion); }

private:
    Plataforma::DocumentoIni m_doc;
    QString m_strFichero;
    int32_t m_lngSecciones = 0;
};

// A format INI file changed in memory and written back in one piece (temporary file and
// rename), so a refused value or a failed write leaves the file as it was.
class clsEscrituraFormatoINI {
public:
    // False (after an information box under p_strTitulo) when the file exists but cannot be
    // read: nothing would be written over it.
    bool booAbrir(const QString& p_strFichero, const QString& p_strTitulo);
    // Writes the key; a value never given (nullopt) removes it. A value the file cannot hold
    // (line breaks, characters outside the code page) is refused with an untitled box giving
    // the reason, and false.
    bool booEscribir(const QString& p_strSeccion, const QString& p_strClave,
                     const std::optional<QString>& p_strValor);
    // Writes the file when every key was accepted. False when a key was refused (nothing is
    // written) or the file cannot be written (untitled box with the reason).
    bool booGuardar();

private:
    Plataforma::DocumentoIni* pDocumento(const QString& p_strSeccion, bool p_booCrear);

    QString m_strFichero; // as the caller gave it, for the messages
    QString m_strReal;    // the file on disk
    Plataforma::DocumentoIni m_doc;
    QByteArray m_bytOriginal;
    // Sections that the file does not hold yet, each in a document of its own so that a long
    // save costs one parse of its section per key, and appended in order of first writing.
    QHash<QString, int32_t> m_hashNuevas;
    std::vector<Plataforma::DocumentoIni> m_vecNuevas;
    QHash<QString, bool> m_hashExistentes;
    bool m_booRechazo = false;
    QString m_strPrimeraSeccion;
    QString m_strPrimeraClave;
};

// "Whole number, strict": the text must be a number (fractions rounded half to even). False
// with the run-time error's description in p_strError.
bool booEnteroEstricto(const QString& p_strTexto, int32_t& p_lngNumero, QString& p_strError);
// "Whole number, lenient": the number the text begins with, rounded half to even; 0 when it
// begins with none or does not fit.
int32_t lngEnteroFlexible(const QString& p_strTexto);
// The message for a count that announces more formats or fields than the file has sections.
QString strFaltanSecciones(const QString& p_strSeccion, const QString& p_strClave, int32_t p_lngNumero,
                           const QString& p_strFichero);
// "S" for true, "N" for false; reading takes only an exact "S" as true.
QString strSN(bool p_booValor);

} // namespace ZJ05_VOZIDO
