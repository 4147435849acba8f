// The zip container of a submission: a 24 MB data file and a small one packed with a password
// (clsCompresorZip::booComprimir) and unpacked (booDescomprimir). Floor: libzip called directly
// with the same entries, method and encryption.
#include "Banco.h"
#include "clsCompresorZip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdio>
#include <vector>

namespace {

// A short write counts as failure.
bool booEscribir(const QString& f, const QByteArray& b) {
    QFile q(f);
    return q.open(QIODevice::WriteOnly) && q.write(b) == b.size();
}

// libzip only registers the files here; it reads, compresses and encrypts them in zip_close, so
// they must exist until then. A null clave leaves the entries unencrypted.
bool booSueloComprimir(const QStringList& ficheros, const QString& strZip, const char* clave) {
    QFile::remove(strZip);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(strZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    bool ok = true;
    for (const QString& f : ficheros) {
        zip_source_t* s = zip_source_file(z, QFile::encodeName(f).constData(), 0, -1);
        const zip_int64_t i =
            s ? zip_file_add(z, QFileInfo(f).fileName().toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // A source belongs to the archive once zip_file_add succeeds; after a failure it is
            // still ours to free.
            if (s) zip_source_free(s);
            ok = false;
            continue;
        }
        if (clave)
            ok = zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_TRAD_PKWARE, clave) == 0 &&
                 ok;
    }
    // zip_close comes first in the expression, so the archive is closed even when an earlier step
    // failed.
    return zip_close(z) == 0 && ok;
}

bool booSueloExpandir(const QString& strZip, const QString& strCarpeta, const char* clave) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(strZip).constData(), ZIP_RDONLY, &err);
    if (!z) return false;
    // Set before the entries are opened, because zip_fopen_index takes no password and falls back
    // on this one.
    if (clave) zip_set_default_password(z, clave);
    bool ok = true;
    std::vector<char> buf(1 << 16);
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(z, 0); ++i) {
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!f) return false;
        QFile o(
            QDir(strCarpeta).filePath(QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0))));
        ok = o.open(QIODevice::WriteOnly);
        zip_int64_t n = 0;
        while (ok && (n = zip_fread(f, buf.data(), buf.size())) > 0)
            ok = o.write(buf.data(), n) == n;
        // zip_fread returns 0 at the end of the entry and -1 on an error, so only a final 0 means
        // the entry was read whole.
        ok = ok && n == 0;
        zip_fclose(f);
    }
    zip_close(z);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(2);
    QTemporaryDir dir;
    const QString strDatos = dir.filePath(QStringLiteral("QVSDAT.TXT"));
    const QString strOtro = dir.filePath(QStringLiteral("QVSNOTA.TXT"));
    {
        // Each line has 229 fixed bytes plus the digits of i * 37; the last, 3699963, makes 236.
        // That gives about 23.6 million bytes, and the block frees them before the timing starts.
        QByteArray todo;
        for (int i = 0; i < 100000; ++i)
            todo += "2Z832005A4800000410" + QByteArray::number(10000000 + i) + QByteArray(200, ' ') +
                    QByteArray::number(i * 37) + "\r\n";
        if (!booEscribir(strDatos, todo) || !booEscribir(strOtro, "nota\r\n")) return 1;
    }
    const QString strZip = dir.filePath(QStringLiteral("ENVIO.ZIP"));
    const QString strSalida = dir.filePath(QStringLiteral("salida"));
    // booSueloExpandir creates files but not folders, so the output folder must exist beforehand.
    QDir().mkpath(strSalida);
    bool ok = true;
    const double dblComprimir = Banco::dblMejorDe(3, [&] {
        clsCompresorZip z;
        z.setStrPassword(QStringLiteral("clave"));
        z.AddFile(strDatos);
        z.AddFile(strOtro);
        // The call stands before ok, so each of the three runs does its work even after a failure,
        // and one failure is remembered to the end.
        ok = z.booComprimir(strZip) && ok;
    });
    // Unpacks the archive left by the last packing run, so it has to follow it and use the same
    // password.
    const double dblExpandir = Banco::dblMejorDe(3, [&] {
        clsCompresorZip z;
        z.setStrPassword(QStringLiteral("clave"));
        ok = z.booDescomprimir(strZip, strSalida) && ok;
    });
    const QString strZipSuelo = dir.filePath(QStringLiteral("SUELO.ZIP"));
    const double dblSueloComprimir = Banco::dblMejorDe(3, [&] {
        ok = booSueloComprimir({strDatos, strOtro}, strZipSuelo, "clave") && ok;
    });
    // Writes into the same folder as the class did, so both sides replace files that already
    // exist, except in the class's first run.
    const double dblSueloExpandir =
        Banco::dblMejorDe(3, [&] { ok = booSueloExpandir(strZipSuelo, strSalida, "clave") && ok; });
    // One failed run of either side drops both rows, since its time would not stand for the full
    // work.
    if (!ok) {
        std::fprintf(stderr, "zip failed\n");
        return 1;
    }
    Banco::Fila("zip: empaquetar con clave (clsCompresorZip)", "24 MB + 6 B", dblComprimir, dblSueloComprimir,
                3.0);
    Banco::Fila("zip: desempaquetar con clave (clsCompresorZip)", "24 MB + 6 B", dblExpandir,
                dblSueloExpandir, 3.0);
    return 0;
}
