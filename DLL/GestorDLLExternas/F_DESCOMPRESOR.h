#pragma once
// The extracting side of the zip container: counts the entries of an archive, reads their
// names and extracts them all into a folder. Lives for one extraction only; never shown.
//
// Entry names come from outside: an archive with a name that would land outside the destination
// folder (absolute, "..", a drive, a backslash, a link on the way) is refused whole, before
// anything is written. Folders that the extraction creates are for the user alone.
// The entries of an extraction are written under temporary names and given their own names only
// when every one of them was read whole and checked.
//
// A caller that reads only the first entries of an archive from outside may limit the entries
// taken (the others are neither checked nor written) and the expanded size of each: an entry that
// says it is larger, or turns out larger while it is read, is refused (a small archive may expand
// to gigabytes).
#include <QString>
#include <QStringList>

#include <memory>

struct zip;

class F_DESCOMPRESOR {
public:
    static inline const QString strCAPTION = QStringLiteral("Formulario descompresión");

    // Result codes other than 0.
    enum : qint32 {
        lngABRIR = 1,            // not a zip archive, or it cannot be read
        lngENTRADA = 2,          // an entry index out of range
        lngNOMBRE_PROHIBIDO = 3, // a name that would land outside the folder
        lngDESTINO = 4,          // the folder cannot take the files
        lngLECTURA = 5,          // an entry cannot be read (damaged, wrong or missing password)
        lngTAMAÑO = 6,           // an entry expands beyond lngTamañoMaximo
    };

    F_DESCOMPRESOR();
    ~F_DESCOMPRESOR();
    F_DESCOMPRESOR(const F_DESCOMPRESOR&) = delete;
    F_DESCOMPRESOR& operator=(const F_DESCOMPRESOR&) = delete;

    QString strArchivoZip() const { return m_strArchivoZip; }
    void setStrArchivoZip(const QString& strValor) { m_strArchivoZip = strValor; }
    QString strCarpetaDestino() const { return m_strCarpetaDestino; }
    void setStrCarpetaDestino(const QString& strValor) { m_strCarpetaDestino = strValor; }
    QString strPassword() const { return m_strPassword; }
    void setStrPassword(const QString& strValor) { m_strPassword = strValor; }
    qint32 lngFiles() const { return m_lngFiles; }
    // The first so many entries only (0, the default: all of them).
    qint32 lngEntradasMaximas() const { return m_lngEntradasMaximas; }
    void setLngEntradasMaximas(qint32 lngValor) { m_lngEntradasMaximas = lngValor < 0 ? 0 : lngValor; }
    // Bytes an entry may expand to (0, the default: no limit).
    qint64 lngTamañoMaximo() const { return m_lngTamañoMaximo; }
    void setLngTamañoMaximo(qint64 lngValor) { m_lngTamañoMaximo = lngValor < 0 ? 0 : lngValor; }
    QString strMensaje() const { return m_strMensaje; }

    // Empties the list, fills it with the entry names in the archive's order and extracts every
    // entry into strCarpetaDestino. An archive without entries: true, an empty list.
    bool booDescomprimir(QStringList& lstNombres);
    void Descargar();

    // The number of entries of strArchivoZip (at most lngEntradasMaximas when set); -1 on failure.
    qint32 lngNumeroArchivos();
    // Reads the details of entry i (from 0); its name is then strNombreArchivo.
    bool booInformacionArchivo(qint32 lngIndice);
    // The name of the entry last read, relative to the destination folder ("/" between folders).
    QString strNombreArchivo() const { return m_strNombreArchivo; }
    // The result code of the last action, 0 for success.
    qint32 lngResultado() const { return m_lngResultado; }

    // The name is one that may be written under a folder.
    static bool booNombreSeguro(const QString& strNombre);

private:
    bool booAbrir();
    qint32 lngExtraer();

    struct Cerrar {
        void operator()(zip* pZip) const;
    };
    std::unique_ptr<zip, Cerrar> m_zip;
    QString m_strArchivoZip;
    QString m_strCarpetaDestino;
    QString m_strPassword;
    qint32 m_lngFiles = 0;
    qint32 m_lngEntradasMaximas = 0;
    qint64 m_lngTamañoMaximo = 0;
    QString m_strMensaje;
    QString m_strNombreArchivo;
    qint32 m_lngResultado = 0;
};
