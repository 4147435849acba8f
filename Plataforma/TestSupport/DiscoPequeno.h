#pragma once
// A small file system of its own (tmpfs) mounted on a folder for one test, so that a disk really
// fills up; unmounted when the test ends. Mounting needs the right to (root); without it the test
// skips itself and says why.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace ZJTest {

class DiscoPequeno {
public:
    DiscoPequeno(const QString& strCarpeta, const char* szTamano) : m_strCarpeta(strCarpeta) {
        QDir().mkpath(strCarpeta);
        const QByteArray bytOpciones = QByteArray("size=") + szTamano + ",mode=0700";
        m_booMontado = ::mount("tmpfs", QFile::encodeName(strCarpeta).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                               bytOpciones.constData()) == 0;
        if (!m_booMontado) m_strError = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~DiscoPequeno() {
        if (m_booMontado) ::umount2(QFile::encodeName(m_strCarpeta).constData(), MNT_DETACH);
    }
    bool booMontado() const { return m_booMontado; }
    const QString& strError() const { return m_strError; }

private:
    QString m_strCarpeta;
    bool m_booMontado = false;
    QString m_strError;
};

} // namespace ZJTest
