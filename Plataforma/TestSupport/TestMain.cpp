// Every test runs inside a QApplication on the offscreen platform, with the Windows
// folder (QVS.INI) in a private temporary folder, so no test touches the user's files
// or shows a window, whatever the environment says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dirWindows;
    qputenv("QVS_WINDIR", dirWindows.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
