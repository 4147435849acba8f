#pragma once
// Packs a list of files into a zip archive, with or without a password, and extracts every entry
// of a zip archive into a folder, keeping the names of the entries extracted.
#include <QString>
#include <QStringList>

class clsCompresorZip {
public:
    QString strPassword() const { return m_strPassword; }
    void setStrPassword(const QString& strValor) { m_strPassword = strValor; }
    qint32 lngFiles() const { return m_lngFiles; }
    void setLngFiles(qint32 lngValor) { m_lngFiles = lngValor; }
    // Before packing: the paths added; after an extraction: the entry names in archive order.
    const QStringList& colFiles() const { return m_colFiles; }
    void setColFiles(const QStringList& colValor) { m_colFiles = colValor; }
    // Limits of an extraction (0: none): the first so many entries only, each expanding to at
    // most so many bytes (see F_DESCOMPRESOR).
    qint32 lngEntradasMaximas() const { return m_lngEntradasMaximas; }
    void setLngEntradasMaximas(qint32 lngValor) { m_lngEntradasMaximas = lngValor; }
    qint64 lngTamañoMaximo() const { return m_lngTamañoMaximo; }
    void setLngTamañoMaximo(qint64 lngValor) { m_lngTamañoMaximo = lngValor; }
    // Why the last extraction failed: one of F_DESCOMPRESOR's result codes (0 after success).
    qint32 lngResultado() const { return m_lngResultado; }

    void AddFile(const QString& p_strFile);
    // Packs colFiles into the archive (which is written anew) and empties colFiles.
    bool booComprimir(const QString& p_strFile);
    // Extracts every entry into the folder; colFiles then holds their names.
    bool booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino);
    // The path of the n-th extracted file (from 1); empty out of range or after a failure.
    QString strArchivo(qint32 p_lngNumArchivo) const;

private:
    QString m_strPassword;
    qint32 m_lngFiles = 0;
    QStringList m_colFiles;
    QString m_strCarpetaDestino;
    qint32 m_lngEntradasMaximas = 0;
    qint64 m_lngTamañoMaximo = 0;
    qint32 m_lngResultado = 0;
};
