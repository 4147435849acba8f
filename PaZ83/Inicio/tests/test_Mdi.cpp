// The main window by itself: its language member, its menu tree and its load without managers.
#include "Mdi.h"

#include "Dialogos.h"
#include "PAZ83_MAIN.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using PAZ83::Mdi;
using Plataforma::GuionDialogosActivo;

TEST(Mdi, IdiomaSoloEuskeraOCastellano) {
    // The text is trimmed and upper-cased and then compared whole: " e " becomes "E", while "EUS"
    // is not "E" and falls back to "C", as do the empty text and unknown letters.
    const struct {
        const char* dado;
        const char* guardado;
    } casos[] = {{" e ", "E"}, {"E", "E"}, {"EUS", "C"}, {"c", "C"}, {"", "C"}, {"X", "C"}};
    Mdi mdi;
    EXPECT_EQ(mdi.strIdioma(), QStringLiteral("C"));
    for (const auto& c : casos) {
        mdi.strIdioma(QString::fromUtf8(c.dado));
        EXPECT_EQ(mdi.strIdioma(), QString::fromUtf8(c.guardado)) << c.dado;
    }
}

TEST(Mdi, ArbolDeMenusConSusNombres) {
    Mdi mdi;
    EXPECT_EQ(mdi.objectName(), QStringLiteral("MDI"));
    ASSERT_TRUE(mdi.mdiArea());
    QStringList arriba;
    // An entry that opens a submenu is known by the name of its QMenu; a plain entry by the name
    // of the action itself.
    for (QAction* a : mdi.menuBar()->actions())
        arriba << (a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(arriba, (QStringList{"MnuRetenedor", "mnuConsultas", "mnuUtil", "mnuImpresion",
                                   "MnuPresentador", "mnuOtrasOpciones", "mnuAyuda"}));
    for (int i : {1, 2, 3})
        EXPECT_TRUE(mdi.Menu(QStringLiteral("MnuRet"), i)) << i;
    EXPECT_TRUE(mdi.Menu(QStringLiteral("MnuRet"), 2)->isSeparator());
    EXPECT_FALSE(mdi.Menu(QStringLiteral("MnuRet"))); // an array member only with its index
    QStringList util;
    for (QAction* a : mdi.findChild<QMenu*>(QStringLiteral("mnuUtil"))->actions())
        util << (a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(util, (QStringList{"MnuHacerCopia", "MnuRecuperarCopia", "MnuImportacion", "mnuIdioma",
                                 "mnuGuion", "MnuVisor"}));
    // Spanish is already checked before the window has been shown, matching the initial language
    // "C".
    EXPECT_TRUE(mdi.Menu(QStringLiteral("mnuIdCas"))->isChecked());
}

TEST(Mdi, CargaSinGestorDePantallasLoDice) {
    // The case depends on the global screen manager being null, so a manager left behind by
    // another test stops it here.
    ASSERT_FALSE(PAZ83::goGestorPantallas);
    GuionDialogosActivo guion;
    Mdi mdi;
    // The language is set before show(), because the load that show() starts puts the check marks
    // according to it.
    mdi.strIdioma(QStringLiteral("E"));
    mdi.show();
    // Exactly one box: the missing manager is reported once and does not interrupt the load.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("MDI:Load"));
    // The rest of the load still ran: version and check marks.
    EXPECT_TRUE(mdi.windowTitle().contains(QStringLiteral("(v")) ||
                mdi.windowTitle().contains(QStringLiteral("(Test v")));
    EXPECT_TRUE(mdi.Menu(QStringLiteral("mnuIdEus"))->isChecked());
    EXPECT_FALSE(mdi.Menu(QStringLiteral("mnuIdCas"))->isChecked());
    mdi.hide();
}
