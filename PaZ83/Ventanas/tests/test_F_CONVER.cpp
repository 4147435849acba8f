// The import progress window: counters, bar width and percentage, and its closing.
#include "F_CONVER.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using PAZ83::F_CONVER;

QLabel* Etiqueta(F_CONVER& w, const char* nombre) {
    return w.findChild<QLabel*>(QLatin1String(nombre));
}

// The percentage as the window writes it: two decimals with the system's separator, then "%".
QString Porcentaje(const char* s) {
    QString r = QString::fromLatin1(s);
    r.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return r + QStringLiteral("%");
}

TEST(F_CONVER, AnchoDeLaBarraYPorcentaje) {
    F_CONVER frm;
    QLabel* barra = Etiqueta(frm, "lblProgreso");
    ASSERT_NE(barra, nullptr);
    // The full width is the bar's width when the window loads.
    barra->setGeometry(0, 0, 3585, barra->height());
    frm.show();
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(frm.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(frm.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    frm.lngDeclarantes = 3;
    frm.lngOperaciones = 4;
    frm.lngOpe = 0;
    frm.IncOperacion();
    // 3585 / 4 * 1 = 896.25, rounded 896; 896 of 3585 is 24.993 %.
    EXPECT_EQ(barra->width(), 896);
    EXPECT_EQ(Etiqueta(frm, "Label1")->text(), Porcentaje("24.99"));
    EXPECT_EQ(Etiqueta(frm, "lblDeclarante")->text(), QStringLiteral("0 de 3"));

    // Never past the totals.
    for (int i = 0; i < 6; ++i)
        frm.IncOperacion();
    EXPECT_EQ(frm.lngOpe, 4);
    EXPECT_EQ(barra->width(), 3585);
    EXPECT_EQ(Etiqueta(frm, "Label1")->text(), Porcentaje("100.00"));
    for (int i = 0; i < 5; ++i)
        frm.IncDeclarante();
    EXPECT_EQ(frm.lngDec, 3);
    EXPECT_EQ(Etiqueta(frm, "lblDeclarante")->text(), QStringLiteral("3 de 3"));

    // Halves round to even, as the bar's whole width does: 3585 / 2 = 1792.5 gives 1792.
    frm.lngOperaciones = 2;
    frm.lngOpe = 1;
    frm.Actualizar();
    EXPECT_EQ(barra->width(), 1792);

    // No operations: an empty bar.
    frm.lngOperaciones = 0;
    frm.Actualizar();
    EXPECT_EQ(barra->width(), 0);
    EXPECT_EQ(Etiqueta(frm, "Label1")->text(), Porcentaje("0.00"));
}

TEST(F_CONVER, SoloSuLlamadorLaCierra) {
    F_CONVER frm;
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    // The window system's close is refused: the window has no control box.
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.isVisible());
    // Centred on the screen (give or take the frame, unknown until the window is shown).
    const QPoint desvio = frm.frameGeometry().center() - frm.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(desvio.x()), 4) << desvio.x();
    EXPECT_LE(std::abs(desvio.y()), 4) << desvio.y();
    frm.Descargar();
    EXPECT_FALSE(frm.isVisible());
    const QString strCarpeta = qEnvironmentVariable("ZJ_CAPTURAS");
    if (!strCarpeta.isEmpty()) {
        F_CONVER c;
        c.lngDeclarantes = 12;
        c.lngDec = 4;
        c.lngOperaciones = 3;
        c.lngOpe = 1;
        c.show();
        c.Actualizar();
        QDir().mkpath(strCarpeta);
        c.grab().save(QDir(strCarpeta).filePath(QStringLiteral("F_CONVER.png")));
        c.Descargar();
    }
}

} // namespace
