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
};
