// The search of a process's top-level window.
#include "General.h"
#include "WinApiGetWinHandle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <memory>

using ZJ05_ZERARUVI40::General;
namespace Win = ZJ05_ZERARUVI40::WinApiGetWinHandle;

namespace {
int32_t lngPid() {
    return static_cast<int32_t>(QCoreApplication::applicationPid());
}
} // namespace

TEST(WinApiGetWinHandle, FindsOnlyAVisibleTopLevelWindowOfTheProcess) {
    EXPECT_EQ(General::lngGetWinHandle(lngPid()), 0);
    EXPECT_FALSE(General::booIsAppRunning(lngPid()));

    auto ventana = std::make_unique<QWidget>();
    auto hija = new QWidget(ventana.get()); // owned by the window
    ventana->show();
    hija->show();
    const int32_t hWnd = General::lngGetWinHandle(lngPid());
    EXPECT_NE(hWnd, 0);
    EXPECT_TRUE(General::booIsAppRunning(lngPid()));
    EXPECT_EQ(Win::lngProcesoDeVentana(hWnd), lngPid());

    ventana->hide();
    EXPECT_EQ(General::lngGetWinHandle(lngPid()), 0);
    EXPECT_FALSE(General::booIsAppRunning(lngPid()));
    EXPECT_EQ(Win::lngProcesoDeVentana(hWnd), 0);
}

TEST(WinApiGetWinHandle, OtherProcessesAndBadIdentifiersGiveZero) {
    QWidget ventana;
    ventana.show();
    EXPECT_EQ(General::lngGetWinHandle(lngPid() + 1), 0);
    EXPECT_EQ(General::lngGetWinHandle(0), 0);
    EXPECT_EQ(General::lngGetWinHandle(-1), 0);
    EXPECT_FALSE(General::booIsAppRunning(1));
    EXPECT_EQ(Win::lngProcesoDeVentana(0), 0);
}
