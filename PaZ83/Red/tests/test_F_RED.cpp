// The window that asks for the kind of installation.
#include "F_RED.h"
#include "GuionVentanas.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using PAZ83::F_RED;
using ZJTest::Control;

namespace {

// With ZJ_CAPTURAS set, the picture of the window is kept there (to look at it).
void Guardar(QWidget& w, const QImage& imagen) {
    const QString strCarpeta = qEnvironmentVariable("ZJ_CAPTURAS");
    // An unset variable reads as empty, so an ordinary run writes no picture. The file takes its
    // name from the window's objectName.
    if (!strCarpeta.isEmpty())
        imagen.save(QDir(strCarpeta).filePath(w.objectName() + QStringLiteral(".png")));
}

TEST(F_RED, AbreConLocalYContinuarDevuelveLaEleccion) {
    // Pass 0 continues without touching the options and must give false; pass 1 clicks the network
    // option and must give true. Each pass uses a new window.
    for (int intOpcion = 0; intOpcion < 2; ++intOpcion) {
        F_RED frm;
        EXPECT_FALSE(frm.booRed);
        frm.show();
        auto* local = Control<QRadioButton>(&frm, QStringLiteral("optRed"), 0);
        auto* red = Control<QRadioButton>(&frm, QStringLiteral("optRed"), 1);
        ASSERT_TRUE(local && red);
        EXPECT_EQ(local->text(), QString::fromUtf8("Instalación NO de Red"));
        EXPECT_EQ(red->text(), QString::fromUtf8("Instalación en Red"));
        EXPECT_TRUE(local->isChecked());
        EXPECT_FALSE(red->isChecked());
        EXPECT_EQ(Control<QLabel>(&frm, QStringLiteral("Lbl"))->text(),
                  QString::fromUtf8("Seleccione el tipo de Instalación"));
        if (intOpcion == 1) red->click();
        Control<QPushButton>(&frm, QStringLiteral("Cmd"))->click();
        EXPECT_FALSE(frm.isVisible());
        // booRed is read after the window has closed, as its caller does.
        EXPECT_EQ(frm.booRed, intOpcion == 1);
    }
}

TEST(F_RED, SoloContinuarLaCierra) {
    F_RED frm;
    frm.show();
    // In a QDialog, Escape ends in reject(), which would normally hide the window. Both the key
    // and the direct call must leave it open, so that the question cannot be skipped.
    QTest::keyClick(&frm, Qt::Key_Escape);
    frm.reject();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_TRUE(frm.windowFlags() & Qt::FramelessWindowHint) << "no title bar, no close box";
    EXPECT_EQ(Control<QPushButton>(&frm, QStringLiteral("Cmd"))->text(), QStringLiteral("Continuar"));
}

TEST(F_RED, BandaAzulConElTitulo) {
    F_RED frm;
    frm.show();
    auto* banda = frm.findChild<QWidget*>(QStringLiteral("Banda"));
    ASSERT_NE(banda, nullptr);
    EXPECT_EQ(frm.findChild<QLabel*>(QStringLiteral("LblBanda"))->text(),
              QString::fromUtf8("Instalación en Red"));
    const QImage imagen = frm.grab().toImage();
    Guardar(frm, imagen);
    // The sample is taken 4 pixels from the right end at half height, away from the title text. It
    // is mapped to window coordinates because the picture shows the whole window.
    const QPoint p = banda->mapTo(&frm, QPoint(banda->width() - 4, banda->height() / 2));
    EXPECT_EQ(QColor(imagen.pixel(p)), QColor(0, 0, 128));
    // The band runs across the top.
    EXPECT_LE(banda->mapTo(&frm, QPoint(0, 0)).y(), 2);
    // The margin of 4 pixels, like the 2 above, leaves room for a thin frame around the window.
    EXPECT_GE(banda->width(), frm.width() - 4);
}

} // namespace
