/*
 * Turns a destination into the folder to write to, tells whether a mounted volume is ready behind
 * it, and lists the destinations on offer. A drive letter with its colon is looked up in the
 * settings; other text is a folder taken as it stands. strCarpetaDestino makes that choice and
 * booUnidadPreparada builds on it, while colUnidades joins the configured letters to the removable
 * volumes now mounted. Nothing is kept between calls.
 */
#include "Unidades.h"

#include "BFG_FIC_DLLExt.h"
#include "Ini.h"
#include "Texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace T = Plataforma::Texto;

namespace ZJM05_GESSALIDA {

namespace {

const QString strSECCION = QStringLiteral("UNIDADES");

// The key is put in upper case, so "a:" and "A:" give the same mount point; an empty result means
// that none is configured.
QString strMontaje(QChar chLetra) {
    return T::Trim(Plataforma::strLeerIni(BFG_FIC::strFicheroINIQvs(), strSECCION, QString(chLetra.toUpper()),
                                          QString()));
}

// A device the kernel marks removable (USB sticks, card readers, diskette drives).
bool booDispositivoExtraible(const QByteArray& bytDispositivo) {
    if (!bytDispositivo.startsWith("/dev/")) return false;
    // Links are followed, so a name under /dev that points to another device is judged by the real
    // one.
    QString strNombre = QFileInfo(QString::fromLocal8Bit(bytDispositivo)).canonicalFilePath();
    if (strNombre.isEmpty()) return false;
    strNombre = QFileInfo(strNombre).fileName();
    // A partition's own folder has no "removable": its disk's (the parent folder) has.
    QFileInfo fiBloque(QStringLiteral("/sys/class/block/") + strNombre);
    QString strCarpeta = fiBloque.canonicalFilePath();
    if (strCarpeta.isEmpty()) return false;
    for (int i = 0; i < 2 && !strCarpeta.isEmpty(); ++i) {
        QFile f(strCarpeta + QStringLiteral("/removable"));
        if (f.open(QIODevice::ReadOnly)) return f.readAll().trimmed() == "1";
        strCarpeta = QFileInfo(strCarpeta).path();
    }
    return false;
}

} // namespace

bool booEsLetraUnidad(const QString& p_strDestino) {
    // isLetter also accepts letters such as Ñ; the limit of 128 leaves only A to Z in either case.
    return p_strDestino.size() == 2 && p_strDestino[1] == u':' && p_strDestino[0].isLetter() &&
           p_strDestino[0].unicode() < 128;
}

QString strCarpetaDestino(const QString& p_strDestino) {
    if (booEsLetraUnidad(p_strDestino)) return strMontaje(p_strDestino[0]);
    return p_strDestino;
}

bool booUnidadPreparada(const QString& p_strDestino) {
    const QString strCarpeta = strCarpetaDestino(p_strDestino);
    if (strCarpeta.isEmpty()) return false;
    const QString strCanonica = QFileInfo(strCarpeta).canonicalFilePath();
    if (strCanonica.isEmpty()) return false;
    QStorageInfo info(strCanonica);
    if (!info.isValid() || !info.isReady()) return false;
    // A folder is a disk only when something is mounted right there.
    return !booEsLetraUnidad(p_strDestino) || QDir(info.rootPath()).canonicalPath() == strCanonica;
}

std::vector<EntradaUnidad> colUnidades() {
    std::vector<EntradaUnidad> col;
    QStringList vistos;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString strMontado = strMontaje(QChar(c));
        if (strMontado.isEmpty()) continue;
        const QString strLetra = QString(QChar(c)) + u':';
        col.push_back({strLetra + QStringLiteral("  ") + strMontado, strLetra});
        // Kept as canonical paths, so a configured volume reached through a link is not listed a
        // second time below.
        vistos << QDir(strMontado).canonicalPath();
    }
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        // Read-only volumes are passed over, since no copy could be written to them.
        if (!info.isValid() || !info.isReady() || info.isReadOnly()) continue;
        if (!booDispositivoExtraible(info.device())) continue;
        const QString strRaiz = info.rootPath();
        if (vistos.contains(QDir(strRaiz).canonicalPath())) continue;
        const QString strNombre = info.displayName();
        col.push_back({strNombre.isEmpty() || strNombre == strRaiz
                           ? strRaiz
                           : strNombre + QStringLiteral("  ") + strRaiz,
                       strRaiz});
    }
    return col;
}

} // namespace ZJM05_GESSALIDA
