#include "Carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Plataforma {
namespace {

// The program folder set by a test or a caller. Guarded: the print modules run worker threads.
QMutex& MutexPrograma() {
    static QMutex m;
    return m;
}
QString& CarpetaProgramaFijada() {
    static QString str;
    return str;
}

// The installation's folder of the "PDF" printer's files, set by the program.
QString& CarpetaPDFFijada() {
    static QString str;
    return str;
}

QString strSinBarraFinal(QString str) {
    while (str.size() > 1 && str.endsWith(u'/'))
        str.chop(1);
    return str;
}

bool booCrearCarpeta(const QString& strCarpeta) {
    QFileInfo fi(strCarpeta);
    if (fi.isDir()) return true;
    return QDir().mkpath(strCarpeta) && QFileInfo(strCarpeta).isDir();
}

QString strCarpetaConBarra(const QString& strCarpeta) {
    if (strCarpeta.isEmpty() || strCarpeta.endsWith(u'/')) return strCarpeta;
    return strCarpeta + u'/';
}

QString strNombreTemporal(const QString& strCarpeta, const QString& strPrefijo, unsigned int uNumero) {
    return strCarpetaConBarra(strCarpeta) + strPrefijo.left(3) +
           QStringLiteral("%1").arg(uNumero & 0xFFFFu, 4, 16, QChar(u'0')).toUpper() + QStringLiteral(".tmp");
}

} // namespace

QString strCarpetaPrograma() {
    {
        QMutexLocker bloqueo(&MutexPrograma());
        if (!CarpetaProgramaFijada().isEmpty()) return CarpetaProgramaFijada();
    }
    return QCoreApplication::applicationDirPath();
}

void FijarCarpetaPrograma(const QString& strCarpeta) {
    QMutexLocker bloqueo(&MutexPrograma());
    CarpetaProgramaFijada() =
        strCarpeta.isEmpty() ? QString() : strSinBarraFinal(QDir::cleanPath(strCarpeta));
}

void FijarCarpetaPDF(const QString& strCarpeta) {
    QMutexLocker bloqueo(&MutexPrograma());
    CarpetaPDFFijada() = strCarpeta.trimmed().isEmpty() ? QString() : strSinBarraFinal(QDir::cleanPath(strCarpeta));
}

QString strCarpetaPDFFijada() {
    QMutexLocker bloqueo(&MutexPrograma());
    return CarpetaPDFFijada();
}

QString strCarpetaWindows() {
    QString strCarpeta = qEnvironmentVariable("QVS_WINDIR");
    if (strCarpeta.isEmpty()) {
        const QString strConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (strConfig.isEmpty()) return {};
        strCarpeta = strConfig + QStringLiteral("/QVS");
    }
    strCarpeta = strSinBarraFinal(QDir::cleanPath(strCarpeta));
    return booCrearCarpeta(strCarpeta) ? strCarpeta : QString();
}

QString strCarpetaSistema() {
    const QString strWindows = strCarpetaWindows();
    if (strWindows.isEmpty()) return {};
    const QString strCarpeta = strWindows + QStringLiteral("/system");
    return booCrearCarpeta(strCarpeta) ? strCarpeta : QString();
}

QString strCarpetaTemporal() {
    return strCarpetaConBarra(QDir::tempPath());
}

bool booCrearFicheroTemporal(const QString& strCarpeta, const QString& strPrefijo, QString& strRuta) {
    strRuta.clear();
    if (strCarpeta.isEmpty() || !QFileInfo(strCarpeta).isDir()) return false;
    // 1 created, 0 taken, -1 failed otherwise.
    const auto intProbar = [&](unsigned int uNumero) {
        const QString strNombre = strNombreTemporal(strCarpeta, strPrefijo, uNumero);
        const QByteArray bytNombre = QFile::encodeName(strNombre);
        const int fd = ::open(bytNombre.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            strRuta = strNombre;
            return 1;
        }
        return errno == EEXIST ? 0 : -1;
    };
    // Numbers drawn at random (0 is not a name): a couple of tries however the taken names lie,
    // while most are free. Stepping on from a taken name instead would walk every run of names
    // that an earlier program took in order.
    QRandomGenerator* azar = QRandomGenerator::global();
    for (int i = 0; i < 64; ++i) {
        const int r = intProbar(azar->bounded(1u, 0x10000u));
        if (r != 0) return r > 0;
    }
    // A folder nearly full of them: every name in turn, so that the last free one is found.
    const unsigned int uInicio = azar->bounded(1u, 0x10000u);
    for (unsigned int i = 0; i < 0xFFFFu; ++i) {
        const int r = intProbar(((uInicio - 1 + i) % 0xFFFFu) + 1);
        if (r != 0) return r > 0;
    }
    return false;
}

QString strNombreFicheroTemporal(const QString& strCarpeta, const QString& strPrefijo, unsigned int uNumero) {
    return strNombreTemporal(strCarpeta, strPrefijo, uNumero);
}

QString strRutaNativa(const QString& strRuta) {
    QString str = strRuta;
    str.replace(u'\\', u'/');
    return str;
}

QString strRutaPrograma(const QString& strRuta) {
    QString str = strRutaNativa(strRuta);
    if (str.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        const qsizetype n = str.size() - 4;
        // Only a file name ending in .exe: "/x/.exe" stays, as it would be a name of its own.
        if (n > 0 && str.at(n - 1) != u'/') str.truncate(n);
    }
    return str;
}

QString strRutaCorta(const QString& strRuta) {
    if (strRuta.isEmpty()) return {};
    return QFileInfo::exists(strRuta) || QFileInfo(strRuta).isSymLink() ? strRuta : QString();
}

// The one entry of the folder named as strParte without regard to case; the empty text when none
// or several are. The folder is read straight from the system: the names are all that is needed,
// and a folder of many files is asked about on every reading of a settings file that is missing.
namespace {

QString strEntradaUnica(const QString& strCarpeta, const QString& strParte) {
    DIR* d = ::opendir(QFile::encodeName(strCarpeta).constData());
    if (!d) return {};
    QString strUnica;
    int nCoincidencias = 0;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        const QString strEntrada = QFile::decodeName(e->d_name);
        if (strEntrada.compare(strParte, Qt::CaseInsensitive) == 0) {
            strUnica = strEntrada;
            if (++nCoincidencias > 1) break;
        }
    }
    ::closedir(d);
    return nCoincidencias == 1 ? strUnica : QString();
}

} // namespace

bool booResolverMayusculas(const QString& strRuta, QString& strReal) {
    strReal = strRuta;
    if (strRuta.isEmpty()) return false;
    if (QFileInfo::exists(strRuta)) return true;

    // Each component is replaced in place, so separators and the rest of the text stay as written.
    QStringList lstPartes = strRuta.split(u'/', Qt::KeepEmptyParts);
    for (qsizetype i = 0; i < lstPartes.size(); ++i) {
        const QString strParte = lstPartes.at(i);
        if (strParte.isEmpty() || strParte == QLatin1String(".") || strParte == QLatin1String("..")) continue;
        const QString strCarpeta = i == 0                                  ? QStringLiteral(".")
                                   : (i == 1 && lstPartes.at(0).isEmpty()) ? QStringLiteral("/")
                                                                           : lstPartes.mid(0, i).join(u'/');
        const QString strExacta = strCarpeta + u'/' + strParte;
        if (QFileInfo::exists(strExacta) || QFileInfo(strExacta).isSymLink()) continue;
        const QString strUnica = strEntradaUnica(strCarpeta, strParte);
        if (strUnica.isEmpty()) break; // the rest stays as written
        lstPartes[i] = strUnica;
    }
    strReal = lstPartes.join(u'/');
    return QFileInfo::exists(strReal);
}

QString strResolverMayusculas(const QString& strRuta) {
    QString strReal;
    booResolverMayusculas(strRuta, strReal);
    return strReal;
}

} // namespace Plataforma
