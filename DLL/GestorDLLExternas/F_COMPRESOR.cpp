#include "F_COMPRESOR.h"

#include "CodePage.h"
#include "CursorEspera.h"
#include "FicheroEntero.h"
#include "Texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <memory>
#include <zip.h>

namespace {

using DLLExt::CursorEspera;

struct DescartarZip {
    void operator()(zip_t* pZip) const {
        if (pZip) zip_discard(pZip);
    }
};
using PunteroZip = std::unique_ptr<zip_t, DescartarZip>;

struct LiberarOrigen {
    void operator()(zip_source_t* pOrigen) const {
        if (pOrigen) zip_source_free(pOrigen);
    }
};
using PunteroOrigen = std::unique_ptr<zip_source_t, LiberarOrigen>;

// The bytes libzip left in its memory source once the archive was closed.
bool booLeerOrigen(zip_source_t* pOrigen, QByteArray& bytArchivo) {
    bytArchivo.clear();
    if (zip_source_open(pOrigen) < 0) return false;
    char buf[1 << 16];
    zip_int64_t n = 0;
    while ((n = zip_source_read(pOrigen, buf, sizeof buf)) > 0)
        bytArchivo.append(buf, static_cast<qsizetype>(n));
    zip_source_close(pOrigen);
    return n == 0;
}

} // namespace

void F_COMPRESOR::AddFile(const QString& strFichero) {
    const QString strRuta = Plataforma::Texto::Trim(strFichero);
    const QString strMayusculas = Plataforma::Texto::UCase(strRuta);
    if (strMayusculas.isEmpty()) return;
    m_colFiles.append(strMayusculas);
    m_colRutas.append(strRuta);
}

QString F_COMPRESOR::strListaFiles() const {
    QString strLista;
    for (const QString& strFichero : m_colFiles) {
        if (!strLista.isEmpty()) strLista += u' ';
        strLista += u'"' + strFichero + u'"';
    }
    return strLista;
}

void F_COMPRESOR::Descargar() {
    m_colFiles.clear();
    m_colRutas.clear();
}

bool F_COMPRESOR::booComprimir() {
    // Never appended to: whatever stood at the archive's path goes first.
    QFile::remove(m_strArchivoZip);
    {
        const CursorEspera cursor;
        m_lngResultado = lngEmpaquetar();
    }
    return m_lngResultado == 0;
}

qint32 F_COMPRESOR::lngEmpaquetar() {
    if (m_colRutas.isEmpty()) return lngSIN_FICHEROS;
    QStringList lstNombres;
    QSet<QString> setNombres;
    for (qsizetype i = 0; i < m_colRutas.size(); ++i) {
        const QFileInfo fi(m_colRutas.at(i));
        if (!fi.isFile() || !fi.isReadable()) return lngFICHERO_ILEGIBLE;
        // The entry is named as the list names the file, without its folders.
        const QString strNombre = QFileInfo(QDir::fromNativeSeparators(m_colFiles.at(i))).fileName();
        if (strNombre.isEmpty()) return lngFICHERO_ILEGIBLE;
        if (setNombres.contains(strNombre)) return lngNOMBRE_REPETIDO;
        setNombres.insert(strNombre);
        lstNombres.append(strNombre);
    }

    const QFileInfo fiArchivo(m_strArchivoZip);
    if (m_strArchivoZip.trimmed().isEmpty() || fiArchivo.isDir() ||
        !QFileInfo(fiArchivo.absolutePath()).isDir())
        return lngDESTINO;
    // Made in memory (an Internet archive is a few megabytes at most) and written by the platform's
    // whole-file writer: under a name of its own beside the archive, for the user alone (it holds
    // the return's data), synced and renamed over the archive's name only once the disk holds
    // every byte libzip made.
    zip_error_t error;
    zip_error_init(&error);
    PunteroOrigen memoria(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!memoria) return lngZIP;
    // The archive frees its source when it closes: kept for the bytes to be read afterwards.
    zip_source_keep(memoria.get());
    zip_error_init(&error);
    PunteroZip zip(zip_open_from_source(memoria.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(memoria.get());
        return lngZIP;
    }
    const QByteArray bytPassword = Plataforma::bytAAnsi(m_strPassword);
    for (qsizetype i = 0; i < m_colRutas.size(); ++i) {
        zip_source_t* pOrigen =
            zip_source_file(zip.get(), QFile::encodeName(m_colRutas.at(i)).constData(), 0, -1);
        if (!pOrigen) return lngFICHERO_ILEGIBLE;
        const zip_int64_t lngIndice =
            zip_file_add(zip.get(), lstNombres.at(i).toUtf8().constData(), pOrigen, ZIP_FL_ENC_UTF_8);
        if (lngIndice < 0) {
            zip_source_free(pOrigen);
            return lngZIP;
        }
        if (zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(lngIndice), ZIP_CM_DEFLATE, 0) < 0)
            return lngZIP;
        // The zip format's own encryption: the one every reader of a standard archive can open.
        if (!bytPassword.isEmpty() &&
            zip_file_set_encryption(zip.get(), static_cast<zip_uint64_t>(lngIndice), ZIP_EM_TRAD_PKWARE,
                                    bytPassword.constData()) < 0)
            return lngZIP;
    }
    // A file that cannot be read whole, or the archive that cannot be finished, is told here.
    zip_t* pZip = zip.release();
    if (zip_close(pZip) < 0) {
        zip_discard(pZip);
        return lngZIP;
    }
    QByteArray bytArchivo;
    if (!booLeerOrigen(memoria.get(), bytArchivo) || bytArchivo.isEmpty()) return lngZIP;
    int intErrno = 0;
    if (!Plataforma::booEscribirFicheroEntero(m_strArchivoZip, bytArchivo,
                                              Plataforma::FicheroEntero::Sincronia::Si,
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner, &intErrno))
        return Plataforma::booErrnoDiscoLleno(intErrno) || intErrno == EIO ? lngZIP : lngDESTINO;
    return 0;
}
