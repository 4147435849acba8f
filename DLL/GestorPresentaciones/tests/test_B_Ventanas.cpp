// The windows disabled while a print module runs come back as the user left them: the child window
// that was in front of the main window's area stays in front, with the control that had the focus,
// and the window that was active is active again.
#include "B_Ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ZJ05_GESPRE;

namespace {

// A child window of the area with a box and a button.
struct Hija {
    QWidget* ventana = new QWidget;
    QLineEdit* caja = new QLineEdit(ventana);
    QPushButton* boton = new QPushButton(QStringLiteral("K4R"), ventana);
    QMdiSubWindow* sub = nullptr;
    Hija(QMdiArea& area, const QString& strNombre) {
        ventana->setObjectName(strNombre);
        auto* capa = new QVBoxLayout(ventana);
        capa->addWidget(caja);
        capa->addWidget(boton);
        sub = area.addSubWindow(ventana, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->showMaximized();
    }
};

TEST(VentanasDeshabilitadas, LaVentanaDelanteVuelveDelanteConElFoco) {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(800, 600);
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    // The recipient list under the recipient window, whose button has the focus.
    Hija lista(*area, QStringLiteral("lista"));
    lista.sub->widget()->setEnabled(false);
    Hija perceptor(*area, QStringLiteral("perceptor"));
    QApplication::processEvents();
    perceptor.boton->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), perceptor.sub);
    ASSERT_TRUE(perceptor.boton->hasFocus());

    struct Caso {
        const char* szNombre;
        bool booDialogo; // the print started from a dialog of the child window (the certificate)
    };
    for (const Caso& c : {Caso{"desde la ventana hija", false}, Caso{"desde un diálogo suyo", true}}) {
        SCOPED_TRACE(c.szNombre);
        QDialog dialogo(perceptor.ventana);
        QPushButton* imprimir = new QPushButton(QStringLiteral("Imprimir"), &dialogo);
        if (c.booDialogo) {
            dialogo.show();
            dialogo.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            imprimir->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(imprimir->hasFocus());
        }
        {
            const B_Ventanas::VentanasDeshabilitadas deshabilitadas;
            EXPECT_FALSE(principal.isEnabled());
            QApplication::processEvents();
        }
        EXPECT_TRUE(principal.isEnabled());
        QWidget* activa = c.booDialogo ? static_cast<QWidget*>(&dialogo) : &principal;
        ASSERT_TRUE(QTest::qWaitForWindowActive(activa));
        if (c.booDialogo) {
            EXPECT_TRUE(imprimir->hasFocus()) << "the dialog's own control has the focus back";
            dialogo.close();
            principal.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
        }
        QApplication::processEvents();
        EXPECT_EQ(area->activeSubWindow(), perceptor.sub) << "the window in front stays in front";
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), perceptor.sub);
        EXPECT_TRUE(perceptor.boton->hasFocus()) << "with the focus where it was";
        EXPECT_TRUE(perceptor.sub->isMaximized());
    }
}

} // namespace
