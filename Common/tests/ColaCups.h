#pragma once
// A printing system of the test's own: a scheduler started on a socket in a temporary folder, with
// one queue that prints into nothing, so that a test sees whether a job reaches a real queue, and
// what the queue says when it refuses one. Its socket goes to a program under test through
// CUPS_SERVER (strServidor).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace ZJTest {

class ColaCups {
public:
    explicit ColaCups(const QString& p_strCola) : m_strCola(p_strCola) {
        const QString r = m_dir.path();
        for (const char* s : {"spool", "cache", "state", "log", "run"})
            QDir().mkpath(r + u'/' + QLatin1StringView(s));
        // The scheduler's helpers run as nobody.
        for (const QFileInfo& fi : QDir(r).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::setPermissions(fi.filePath(), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(r, QFileDevice::Permissions(0x7755));
        m_strServidor = r + QStringLiteral("/run/cups.sock");
        Escribir(r + QStringLiteral("/cupsd.conf"),
                 "Listen " + m_strServidor.toUtf8() +
                     "\nLogLevel warn\nBrowsing Off\nWebInterface No\n<Location />\n  Order allow,deny\n"
                     "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                     "    Allow all\n  </Limit>\n</Policy>\n");
        Escribir(r + QStringLiteral("/cups-files.conf"),
                 "ServerRoot " + r.toUtf8() + "\nRequestRoot " + r.toUtf8() + "/spool\nCacheDir " + r.toUtf8() +
                     "/cache\nStateDir " + r.toUtf8() + "/state\nTempDir " + r.toUtf8() +
                     "/spool\nFileDevice Yes\nUser nobody\nGroup nogroup\nSystemGroup root\nErrorLog " +
                     r.toUtf8() + "/log/error_log\nAccessLog " + r.toUtf8() + "/log/access_log\nPageLog " +
                     r.toUtf8() + "/log/page_log\n");
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"), {"-f", "-c", r + "/cupsd.conf", "-s", r + "/cups-files.conf"});
        if (!m_cupsd.waitForStarted(10000)) return;
        for (int i = 0; i < 200 && !QFileInfo::exists(m_strServidor); ++i)
            QThread::msleep(50);
        m_booLista = booHerramienta("lpadmin", {"-p", m_strCola, "-E", "-v", "file:///dev/null"});
    }
    ~ColaCups() {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) m_cupsd.kill();
    }
    ColaCups(const ColaCups&) = delete;
    ColaCups& operator=(const ColaCups&) = delete;

    bool booLista() const { return m_booLista; }
    const QString& strServidor() const { return m_strServidor; }
    // The queue stops taking jobs, as one an administrator closed.
    bool booRechazar() { return booHerramienta("cupsreject", {m_strCola}); }
    // The jobs the queue holds or held.
    int intTrabajos() {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {"-h", m_strServidor, "-W", "all", "-o", m_strCola});
        if (!p.waitForFinished(10000)) return -1;
        return static_cast<int>(p.readAllStandardOutput().count('\n'));
    }

private:
    static void Escribir(const QString& p_strRuta, const QByteArray& p_bytTexto) {
        QFile f(p_strRuta);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(p_bytTexto);
    }
    bool booHerramienta(const QString& p_strPrograma, QStringList p_lstArgumentos) {
        p_lstArgumentos.prepend(m_strServidor);
        p_lstArgumentos.prepend(QStringLiteral("-h"));
        QProcess p;
        p.start(p_strPrograma, p_lstArgumentos);
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString m_strCola;
    QTemporaryDir m_dir;
    QString m_strServidor;
    QProcess m_cupsd;
    bool m_booLista = false;
};

} // namespace ZJTest
