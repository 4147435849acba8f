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
// The handle of this window as the interface gives it: the native identifier's low half.
int32_t lngHandle(QWidget& w) {
    const quint64 id = w.winId();
    const auto lngBajo = static_cast<uint32_t>(id & 0xFFFFFFFFu);
    return static_cast<int32_t>(lngBajo != 0 ? lngBajo : static_cast<uint32_t>(id >> 32));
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
    EXPECT_EQ(hWnd, lngHandle(*ventana)) << "the window's own handle, not the child's";
    EXPECT_NE(hWnd, lngHandle(*hija));
    EXPECT_TRUE(General::booIsAppRunning(lngPid()));
    EXPECT_EQ(Win::lngProcesoDeVentana(hWnd), lngPid());
    EXPECT_EQ(Win::lngProcesoDeVentana(lngHandle(*hija)), 0) << "a child is no top-level window";

    // A second window: once the first is hidden, the search finds the second, and the first's
    // handle names no window of the process any more.
    QWidget otra;
    otra.show();
    ventana->hide();
    EXPECT_EQ(General::lngGetWinHandle(lngPid()), lngHandle(otra));
    EXPECT_EQ(Win::lngProcesoDeVentana(hWnd), 0);
    EXPECT_EQ(Win::lngProcesoDeVentana(lngHandle(otra)), lngPid());
    otra.hide();
    EXPECT_EQ(General::lngGetWinHandle(lngPid()), 0);
    EXPECT_FALSE(General::booIsAppRunning(lngPid()));
    EXPECT_EQ(Win::lngProcesoDeVentana(hWnd), 0);
}

// A window with a parent (a dialog of a hidden window) is not the process's window.
TEST(WinApiGetWinHandle, AWindowWithAParentIsNotFound) {
    QWidget principal;
    auto* dialogo = new QWidget(&principal, Qt::Dialog);
    dialogo->show();
    ASSERT_TRUE(dialogo->isWindow());
    EXPECT_EQ(General::lngGetWinHandle(lngPid()), 0);
    EXPECT_FALSE(General::booIsAppRunning(lngPid()));
    principal.show();
    EXPECT_EQ(General::lngGetWinHandle(lngPid()), lngHandle(principal));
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
