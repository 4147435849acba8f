#include "TestSupport.h"

#include <QFile>

namespace ZJTest {
QByteArray LeerBytes(const QString& strRuta) {
    QFile f(strRuta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool EscribirBytes(const QString& strRuta, const QByteArray& bytes) {
    QFile f(strRuta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QString CarpetaStage() {
    return qEnvironmentVariable("ZJ_STAGE_DIR");
}
} // namespace ZJTest
