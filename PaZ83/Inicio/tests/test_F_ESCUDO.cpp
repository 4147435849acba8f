// The legal notice: its texts, its look, and that the main window shows it once.
#include "F_ESCUDO.h"
#include "GuionVentanas.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using PAZ83::F_ESCUDO;
using ZJTest::Control;

namespace {

// With ZJ_CAPTURAS set, the picture of the window is kept there (to look at it).
void Guardar(QWidget& w, const QString& strNombre) {
    // The picture is taken only when the variable names a folder. That folder must already exist,
    // since saving does not create it, and the result of the save is not looked at, so a failed
    // capture never fails a test.
    const QString strCarpeta = qEnvironmentVariable("ZJ_CAPTURAS");
    if (!strCarpeta.isEmpty()) w.grab().save(QDir(strCarpeta).filePath(strNombre + QStringLiteral(".png")));
}

// Finds a label by object name and index. A missing label gives a marker text instead of a null
// access, so the comparison in the calling test fails and shows what was absent.
QString Texto(QWidget* w, const char* szNombre, int i) {
    auto* l = Control<QLabel>(w, QString::fromLatin1(szNombre), i);
    return l ? l->text() : QStringLiteral("<no existe>");
}

// Every line of a wrapped label lies inside the label, and the label inside its parent.
void ComprobarQueCabe(QLabel& l) {
    // The trace puts the label's text into each failure message, because the same checks run over
    // several labels.
    SCOPED_TRACE(l.text().toStdString());
    // For a wrapped label heightForWidth gives the height its text needs at the present width;
    // more than the real height means that the last lines are cut.
    EXPECT_LE(l.heightForWidth(l.width()), l.height());
    const QFontMetrics fm(l.font());
    // Wrapping breaks between words, so a single word wider than the label would be cut even when
    // the height is enough. Each word is therefore measured by itself.
    for (const QString& palabra : l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_LE(fm.horizontalAdvance(palabra), l.width());
    // A widget's geometry is in its parent's coordinates, so it is compared with the parent's
    // rect, which starts at 0,0.
    EXPECT_TRUE(l.parentWidget()->rect().contains(l.geometry()));
}

} // namespace

// No member is assigned before the window is shown, so the labels must hold the texts they were
// created with. Titles are numbered 0 and 1, messages 0 to 3, with the Basque ones first.
TEST(F_ESCUDO, SinTocarMuestraLosTextosDeCreacion) {
    F_ESCUDO frm;
    frm.show();
    EXPECT_EQ(Texto(&frm, "lblTitulo", 0), QStringLiteral("Ereduaren Descripzioa - XXX"));
    EXPECT_EQ(Texto(&frm, "lblMsg", 0),
              QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da."));
    EXPECT_EQ(Texto(&frm, "lblMsg", 1),
              QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio."));
    EXPECT_EQ(Texto(&frm, "lblTitulo", 1), QString::fromUtf8("Descripción Modelo - XXX"));
    EXPECT_EQ(
        Texto(&frm, "lblMsg", 2),
        QString::fromUtf8("Este programa ha sido elaborado con la finalidad de facilitarle la confección "
                          "de su declaración de .... - Modelo ...."));
    EXPECT_EQ(
        Texto(&frm, "lblMsg", 3),
        QString::fromUtf8("Conviene señalar que en el supuesto de diferencias con la normativa vigente, "
                          "en todo caso, prevalecerá esta."));
}

TEST(F_ESCUDO, LosMiembrosLlegaranASusEtiquetasEuskeraIzquierdaCastellanoDerecha) {
    F_ESCUDO frm;
    // Six different short texts are set before show(), so a pair of labels exchanged by mistake
    // cannot pass unnoticed.
    frm.strTituloEus = QStringLiteral("TE");
    frm.strMsgEus1 = QStringLiteral("E1");
    frm.strMsgEus2 = QStringLiteral("E2");
    frm.strTituloCas = QStringLiteral("TC");
    frm.strMsgCas1 = QStringLiteral("C1");
    frm.strMsgCas2 = QStringLiteral("C2");
    frm.show();
    // Each row holds the label's name, its index as text and the expected text. The row "lblMsg",
    // "2", "C1" says that the third message label takes strMsgCas1.
    const char* esperado[][3] = {{"lblTitulo", "0", "TE"}, {"lblMsg", "0", "E1"}, {"lblMsg", "1", "E2"},
                                 {"lblTitulo", "1", "TC"}, {"lblMsg", "2", "C1"}, {"lblMsg", "3", "C2"}};
    for (const auto& e : esperado)
        EXPECT_EQ(Texto(&frm, e[0], QByteArray(e[1]).toInt()), QString::fromLatin1(e[2])) << e[0] << e[1];

    // Basque panel to the left of the Spanish one; each title above its two texts.
    auto centroX = [&](const char* n, int i) {
        // The centre is mapped to the window, because positions relative to different parents
        // could not be compared with half of the window's width.
        QLabel* l = Control<QLabel>(&frm, QString::fromLatin1(n), i);
        return l->mapTo(&frm, l->rect().center()).x();
    };
    auto arriba = [&](const char* n, int i) {
        QLabel* l = Control<QLabel>(&frm, QString::fromLatin1(n), i);
        return l->mapTo(&frm, QPoint(0, 0)).y();
    };
    EXPECT_LT(centroX("lblTitulo", 0), frm.width() / 2);
    EXPECT_LT(centroX("lblMsg", 0), frm.width() / 2);
    EXPECT_LT(centroX("lblMsg", 1), frm.width() / 2);
    EXPECT_GT(centroX("lblTitulo", 1), frm.width() / 2);
    EXPECT_GT(centroX("lblMsg", 2), frm.width() / 2);
    EXPECT_GT(centroX("lblMsg", 3), frm.width() / 2);
    // With i = 0 title 0 must be above message 0 and that above message 1; with i = 1 title 1 must
    // be above message 2 and that above message 3.
    for (int i = 0; i < 2; ++i) {
        EXPECT_LT(arriba("lblTitulo", i), arriba("lblMsg", 2 * i));
        EXPECT_LT(arriba("lblMsg", 2 * i), arriba("lblMsg", 2 * i + 1));
    }
    EXPECT_TRUE(Control<QLabel>(&frm, QStringLiteral("lblTitulo"), 0)->font().bold());
}

TEST(F_ESCUDO, VentanaFijaSinMarcoCentradaConUnSoloBotonPorDefecto) {
    F_ESCUDO frm;
    frm.show();
    EXPECT_EQ(frm.size(), QSize(606, 409));
    EXPECT_TRUE(frm.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(frm.isModal());
    const QRect pantalla = frm.screen()->geometry();
    // One pixel of difference is accepted because QRect::center works in whole numbers and rounds
    // for even sizes.
    EXPECT_LE(std::abs(frm.geometry().center().x() - pantalla.center().x()), 1);
    EXPECT_LE(std::abs(frm.geometry().center().y() - pantalla.center().y()), 1);
    // The search covers the whole tree of children, so a second button inside a panel would be
    // counted too.
    const QList<QPushButton*> botones = frm.findChildren<QPushButton*>();
    ASSERT_EQ(botones.size(), 1);
    QPushButton* cmd = Control<QPushButton>(&frm, QStringLiteral("cmd"));
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->text(), QStringLiteral("Onartu/Aceptar"));
    EXPECT_TRUE(cmd->isDefault());
    // Centred under the panels.
    EXPECT_LE(std::abs(cmd->geometry().center().x() - frm.width() / 2), 1);
    // The bottom edge of each message, in window coordinates, must stay above the top of the
    // button.
    for (QLabel* l : frm.findChildren<QLabel*>(QStringLiteral("lblMsg")))
        EXPECT_LT(l->mapTo(&frm, QPoint(0, l->height())).y(), cmd->y());
}

TEST(F_ESCUDO, ElBotonYIntroLaCierran) {
    for (const bool booIntro : {false, true}) {
        ZJTest::GuionVentanas guion;
        // The action is registered before exec(), which blocks until the dialog closes; it has to
        // run from inside that loop. booIntro is captured by value because the function is called
        // later.
        guion.Agregar(QStringLiteral("F_ESCUDO"), [booIntro](QDialog& d) {
            if (booIntro)
                QTest::keyClick(&d, Qt::Key_Return);
            else
                Control<QPushButton>(&d, QStringLiteral("cmd"))->click();
        });
        F_ESCUDO frm;
        // Both ways must end as accepted: a dialog dismissed with Escape would return Rejected
        // instead.
        EXPECT_EQ(frm.exec(), QDialog::Accepted) << booIntro;
        EXPECT_FALSE(frm.isVisible());
    }
}

TEST(F_ESCUDO, ElAvisoDeLaVentanaPrincipalSeMuestraUnaVezConSusTextos) {
    ZJTest::GuionVentanas guion;
    QStringList textos;
    // The texts are collected while the window is open, because it no longer exists once the call
    // that shows it returns. The two titles go in first and the four messages after them, which
    // fixes the indexes 0 to 5 used below.
    guion.Agregar(QStringLiteral("F_ESCUDO"), [&textos](QDialog& d) {
        for (int i = 0; i < 2; ++i)
            textos << Texto(&d, "lblTitulo", i);
        for (int i = 0; i < 4; ++i)
            textos << Texto(&d, "lblMsg", i);
        // Only labels whose name begins with "lbl" are measured; other labels of the window are
        // passed over.
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("lbl"))) ComprobarQueCabe(*l);
        Guardar(d, QStringLiteral("F_ESCUDO_C"));
        Guardar(d, QStringLiteral("F_ESCUDO_E"));
        Control<QPushButton>(&d, QStringLiteral("cmd"))->click();
    });
    QWidget principal;
    bool booAvisoMostrado = false;
    // The caller owns the flag: the call receives it false, shows the notice, sets it and returns
    // true. With the flag already set the later calls return false.
    EXPECT_TRUE(PAZ83::booMostrarAvisoLegal(booAvisoMostrado, &principal));
    EXPECT_TRUE(booAvisoMostrado);
    // Later activations show nothing (GuionVentanas fails on an unexpected window).
    EXPECT_FALSE(PAZ83::booMostrarAvisoLegal(booAvisoMostrado, &principal));
    EXPECT_FALSE(PAZ83::booMostrarAvisoLegal(booAvisoMostrado, &principal));
    EXPECT_EQ(guion.vistas, QStringList{QStringLiteral("F_ESCUDO")});
    // Released once closed.
    EXPECT_TRUE(principal.findChildren<F_ESCUDO*>().isEmpty());

    // Stops here on a wrong count, because the lines below index the list directly.
    ASSERT_EQ(textos.size(), 6);
    EXPECT_EQ(textos[0], QStringLiteral("ATXIKIPENAK ETA KONTURAKO SARRERAK"));
    EXPECT_EQ(textos[1], QStringLiteral("RETENCIONES E INGRESOS A CUENTA"));
    EXPECT_EQ(textos[2], QStringLiteral("Programa hau, atxikipenen eta konturako sarreren aitorpena egiten "
                                        "laguntzeko prestatu dugu."));
    EXPECT_EQ(textos[3],
              QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio."));
    EXPECT_EQ(textos[4],
              QString::fromUtf8("Este programa ha sido elaborado con la finalidad de facilitarle la "
                                "confección de su declaración de Retenciones e ingresos a Cuenta"));
    // Only the first 20 characters are compared, exactly the length of the expected beginning.
    EXPECT_EQ(textos[5].left(20), QStringLiteral("Conviene señalar que"));
}

TEST(F_ESCUDO, UnTextoLargoSeAchicaEnVezDeCortarse) {
    F_ESCUDO frm;
    // Forty times eight characters, less the trailing blank, makes 319 characters, far more than
    // the usual message. It goes to the third message label.
    frm.strMsgCas1 = QString(QStringLiteral("palabra ")).repeated(40).trimmed();
    frm.show();
    QLabel* l = Control<QLabel>(&frm, QStringLiteral("lblMsg"), 2);
    ComprobarQueCabe(*l);
    // A second window with its creation texts gives the normal font size to compare with. Both
    // sizes are read after show().
    F_ESCUDO corriente;
    corriente.show();
    EXPECT_LT(l->font().pointSizeF(),
              Control<QLabel>(&corriente, QStringLiteral("lblMsg"), 2)->font().pointSizeF());
    // The four texts keep one size.
    EXPECT_EQ(Control<QLabel>(&frm, QStringLiteral("lblMsg"), 0)->font().pointSizeF(),
              l->font().pointSizeF());
}
