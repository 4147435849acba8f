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
// - A file whose bytes no CP1252 file holds (a UTF-16 byte-order mark, NUL bytes) is not read as
//   INI text: it reads as empty and is never written, so that it does not become a file in two
//   encodings (booIniIlegible tells it).
// - A save through a link writes the file it names only when the link can be nobody's but the
//   user's (booEnlaceAjeno): in a shared folder whoever can write there could point one at any
//   file of the user's.
// - A new file gets the default mode (0666 less the umask): INI files hold settings, not personal
//   data; files that do (run parameter files) are created by booCrearFicheroTemporal with 0600 and
//   keep that mode when written here.
//
// Values are returned whole: callers that stand for a fixed buffer cut the value themselves.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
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
    const QByteArray& bytContenido() const;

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
    // The document is kept as a list of lines in file order, with its sections in a hash; the
    // keys of a section are indexed the first time the section is searched. A lookup costs a hash
    // probe and a change touches only its own lines, so reading or writing every key of a file
    // costs time in proportion to its size. (Lookups fill that index, so one document is not read
    // from two threads at once.)
    enum TipoLinea {
        kOtra = 0,
        kCabecera = 1,     // "[name]"
        kClave = 2,        // "name=value"
        kPosibleClave = 3, // has '=': a key unless its name is blank, told when its section is indexed
    };
    struct Linea {
        qsizetype inicio = 0; // its bytes in m_bytOriginal, line end included...
        qsizetype longitud = 0;
        QByteArray bytPropio; // ... or its own, once changed or added
        bool booPropia = false;
        bool booBorrada = false; // taken out of the file; its index stays valid
        qsizetype fin = 0;       // length of its text (before CR LF / LF)
        int tipo = kOtra;        // a TipoLinea
        QString strNombre;       // section or key name, trimmed
        int anterior = -1;       // neighbours in file order (-1 at either end)
        int siguiente = -1;
        int iOtra = -1;        // header: next header of its section; key: next line of the same key
        int iCabecera = -1;    // key: its header
        int iUltimaClave = -1; // header: its last key line (-1 when it has none)
    };
    struct Clave {
        int iPrimera = -1; // the first line of the key in file order, which reads and writes use
        int iUltima = -1;
    };
    // A section with all its headers: keys are looked up across them in file order.
    struct Seccion {
        int iPrimeraCabecera = -1;
        int iUltimaCabecera = -1;
        bool booIndexada = false;
        bool booBorrada = false;
        QHash<QString, Clave> hashClaves; // folded key name, once indexed
    };

    void Vaciar();
    void Analizar();
    QByteArrayView Bytes(const Linea& linea) const;
    void AnalizarLinea(Linea& linea) const;
    void LeerNombreClave(Linea& linea) const;
    Seccion* pSeccion(const QString& strSeccion) const;
    void Indexar(Seccion& seccion) const;
    void AnotarClave(Seccion& seccion, int iCabecera, int iLinea) const;
    const Clave* pClave(const QString& strSeccion, const QString& strClave) const;
    QString strValorLinea(const Linea& linea) const;
    // Adds a line after line iTras (-1: at the start) and returns its index.
    int iInsertarTras(int iTras, const QByteArray& byt);
    void Quitar(int iLinea);
    // Gives a last line without a line end its CR LF before a line is added after it.
    void TerminarLinea(int iLinea);

    QByteArray m_bytOriginal; // the bytes read
    mutable std::vector<Linea> m_lineas;
    int m_iPrimera = -1;
    int m_iUltima = -1;
    mutable std::vector<Seccion> m_secciones; // in order of first appearance
    QHash<QString, int> m_hashSecciones;      // folded section name -> index in m_secciones
    mutable QByteArray m_bytContenido;        // the lines joined, rebuilt after a change
    mutable bool m_booContenidoAlDia = true;
};

// The file as it is on disk: the name as written, or the one existing name that differs from it in
// case only (every reading of a settings file finds it so).
QString strFicheroReal(const QString& strFichero);

// The file is there but its bytes are not INI text (UTF-16, NUL bytes): reads give the defaults,
// writes are refused.
bool booIniIlegible(const QString& strFichero);
// The name is a link that a write does not follow: another's link, or one in a folder that someone
// else can write (group or others may write it, or it is another's), or on a network file system
// outside the home folder, where every file looks like the user's.
bool booEnlaceAjeno(const QString& strFichero);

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
