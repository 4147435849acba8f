#pragma once
// Small helpers shared by the test executables.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace ZJTest {
// Bytes of a file, or an empty array when it cannot be read.
QByteArray LeerBytes(const QString& strRuta);
// Writes bytes to a file; false on failure.
bool EscribirBytes(const QString& strRuta, const QByteArray& bytes);
// The staged program folder of this build (build/stage).
QString CarpetaStage();

} // namespace ZJTest
