// Every test runs inside a QApplication on the offscreen platform, with the Windows
// folder (QVS.INI) in a private temporary folder so no test touches the user's files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dirWindows;
    if (qEnvironmentVariableIsEmpty("QVS_WINDIR")) qputenv("QVS_WINDIR", dirWindows.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
