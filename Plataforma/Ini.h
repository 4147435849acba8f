#pragma once
// Private-profile INI files: the reading and writing rules the system was written against.
//
// - A file is CP1252 text: section lines "[name]", each followed by key lines "key=value".
//   Lines starting with ';' are comments. Lines end in CR LF when written; LF-only files read too.
// - Section and key names are compared without regard to case, with the blanks around them ignored.
// - A value is the text after the first '=' without the blanks around it; a value enclosed in a
//   pair of double or of single quotes is returned without them.
// - A missing file, section or key gives the default (its trailing blanks removed); a key present
//   with an empty value gives the empty text.
// - A section that appears twice is read as one: keys are looked up in file order across both;
//   a new key goes into the first, and a deletion removes the key (or section) everywhere.
// - The file name is found without regard to case when it does not exist as written (as on the
//   system's file system); a new file goes into the folder as it is on disk.
// - A write replaces the key's line in place and leaves every other byte of the file as it was;
//   a missing key is added after the last key of its section, a missing section at the end of the
//   file, a missing file is created (its folder must exist).
// - Writes go to a temporary file in the same folder, renamed over the original (whose mode is
//   kept), so the file is never left half-written. A read-only file is not written.
// - A write is refused (false, nothing changed) when the section or key name is empty or holds a
//   character that would change the file's structure (CR, LF, ']' in a section; '=' in a key, or a
//   key starting with '[' or ';'), when the value holds CR or LF (it would add lines and keys), or
//   when a text cannot be written in CP1252 (it would come back as '?').
// - A new file gets the default mode (0666 less the umask): INI files hold settings, not personal
//   data; files that do (run parameter files) are created by booCrearFicheroTemporal with 0600 and
//   keep that mode when written here.
//
// Values are returned whole: callers that stand for a fixed buffer cut the value themselves.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Plataforma {

// One INI file held in memory: parse once, read many keys, change and save.
// Untouched lines keep their exact bytes.
class DocumentoIni {
public:
    DocumentoIni() = default;

    // Reads the file. A missing file gives an empty document and true; false when the file exists
    // but cannot be read.
    bool booCargar(const QString& strFichero);
    // Takes the bytes of a file as they are on disk.
    void CargarBytes(const QByteArray& bytContenido);
    // The bytes the document would write.
    const QByteArray& bytContenido() const { return m_bytContenido; }

    // True when the key exists in the section; the value (quotes stripped, trimmed) in strValor.
    bool booLeer(const QString& strSeccion, const QString& strClave, QString& strValor) const;
    // The value, or the default (trailing blanks removed) when the section or key is missing.
    QString strLeer(const QString& strSeccion, const QString& strClave,
                    const QString& strDefecto = QString()) const;
    bool booExisteSeccion(const QString& strSeccion) const;
    bool booExisteClave(const QString& strSeccion, const QString& strClave) const;
    // Key names of a section in file order (a repeated key listed once; empty for a missing section).
    QStringList lstClaves(const QString& strSeccion) const;
    // Section names in file order (a repeated section listed once).
    QStringList lstSecciones() const;

    // Changes in memory; false (nothing changed) for names or values refused as described above.
    bool booEscribir(const QString& strSeccion, const QString& strClave, const QString& strValor);
    // Removes every line of the key in the section; true also when it was not there.
    bool booBorrarClave(const QString& strSeccion, const QString& strClave);
    // Removes the section (header, keys and comments up to the next section); true also when missing.
    bool booBorrarSeccion(const QString& strSeccion);

    // Writes the document to the file (temporary file + rename). False when it cannot.
    bool booGuardar(const QString& strFichero) const;

private:
    struct Linea {
        qsizetype inicio = 0;    // offset of the first byte of the line
        qsizetype fin = 0;       // offset after the line's text (before CR LF / LF)
        qsizetype siguiente = 0; // offset of the next line
        int tipo = 0;            // 0 other, 1 section header, 2 key
        QString strNombre;       // section or key name, trimmed
    };
    void Analizar();
    // Indices into m_lineas of the header lines of a section.
    std::vector<int> Secciones(const QString& strSeccion) const;
    // Last line of the section that starts at header iCabecera (exclusive end index).
    int FinSeccion(int iCabecera) const;
    QString strValorLinea(const Linea& linea) const;
    void Reemplazar(qsizetype inicio, qsizetype fin, const QByteArray& bytNuevo);

    QByteArray m_bytContenido;
    std::vector<Linea> m_lineas;
};

// GetPrivateProfileString: the value, or the default when the file, section or key is missing.
QString strLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                   const QString& strDefecto = QString());
// True when the key exists (even with an empty value); its value in strValor.
bool booLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                QString& strValor);
bool booExisteClave(const QString& strFichero, const QString& strSeccion, const QString& strClave);
bool booExisteSeccion(const QString& strFichero, const QString& strSeccion);
// GetPrivateProfileInt: the leading decimal digits of the value (an optional sign before them,
// blanks before the sign ignored; saturated to the int range); the default when the key is missing
// or its value does not start with a digit.
int intLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave, int intDefecto);
// GetPrivateProfileString with no key: the section's key names in file order.
QStringList lstClavesIni(const QString& strFichero, const QString& strSeccion);
// GetPrivateProfileSectionNames: the file's section names in file order.
QStringList lstSeccionesIni(const QString& strFichero);

// WritePrivateProfileString with a value. A null QString writes an empty value, as an empty text
// does: deleting takes booBorrarClaveIni, so a text that happens to be null never removes a key.
bool booEscribirIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                    const QString& strValor);
// WritePrivateProfileString with a null value: removes the key. True when the key is gone (or the
// file was missing); false when the file cannot be rewritten.
bool booBorrarClaveIni(const QString& strFichero, const QString& strSeccion, const QString& strClave);
// WritePrivateProfileString with a null key: removes the whole section.
bool booBorrarSeccionIni(const QString& strFichero, const QString& strSeccion);

} // namespace Plataforma
