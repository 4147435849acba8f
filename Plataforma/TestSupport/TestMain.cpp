// Every test runs inside a QApplication on the offscreen platform, with the Windows
// folder (QVS.INI) in a private temporary folder, so no test touches the user's files
// or shows a window, whatever the environment says (but for the pictures of ZJ_PLATAFORMA_CAPTURAS).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Pictures of the windows may be taken on a real X server (Xvfb): ZJ_PLATAFORMA_CAPTURAS=xcb,
    // for the capture tests only.
    const QByteArray plataforma = qgetenv("ZJ_PLATAFORMA_CAPTURAS");
    qputenv("QT_QPA_PLATFORM", plataforma == "xcb" ? plataforma : QByteArray("offscreen"));
    QTemporaryDir dirWindows;
    qputenv("QVS_WINDIR", dirWindows.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
