#pragma once
// The packing side of the zip container: the files to pack, the password and the archive to
// write. Lives for one packing only; never shown.
#include <QString>
#include <QStringList>

class F_COMPRESOR {
public:
    static inline const QString strCAPTION = QStringLiteral("Formulario Compresion");

    // Result codes of a packing other than 0.
    enum : qint32 {
        lngSIN_FICHEROS = 1,     // nothing to pack
        lngFICHERO_ILEGIBLE = 2, // a listed file cannot be read
        lngNOMBRE_REPETIDO = 3,  // two files would get the same entry name
        lngDESTINO = 4,          // the archive's folder cannot take it
        lngZIP = 5,              // the archive could not be written
    };

    // Upper-cased and trimmed; an empty path is ignored.
    void AddFile(const QString& strFichero);
    // The files, each in double quotes, separated by one blank.
    QString strListaFiles() const;

    QString strPassword() const { return m_strPassword; }
    void setStrPassword(const QString& strValor) { m_strPassword = strValor; }
    QString strArchivoZip() const { return m_strArchivoZip; }
    void setStrArchivoZip(const QString& strValor) { m_strArchivoZip = strValor; }

    // Writes the archive anew (an existing file at its path is deleted first). Each file goes in
    // under its upper-cased name, encrypted when there is a password. The archive appears under
    // its name only once complete.
    bool booComprimir();
    // The result code of the last packing, 0 for success.
    qint32 lngResultado() const { return m_lngResultado; }
    void Descargar();

private:
    qint32 lngEmpaquetar();

    QStringList m_colFiles;
    // The paths as given: on this system an upper-cased path names another file.
    QStringList m_colRutas;
    QString m_strPassword;
    QString m_strArchivoZip;
    qint32 m_lngResultado = 0;
};
