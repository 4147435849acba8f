// The support dialog, captioned from the system's own definitions database: its texts in both
// languages, the close-up of the office-hours rows, and a missing definition.
#include "Carpetas.h"
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "F_ATTCON.h"
#include "GuionVentanas.h"
#include "PAZ83_MAIN.h"
#include "TestSupport.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using PAZ83::F_ATTCON;
using ZJTest::Control;

namespace {

// Saves a picture of the window only when ZJ_CAPTURAS names a folder, so an ordinary run writes
// nothing. The result of save() is not checked: a picture that can't be written does not fail the
// test.
void Guardar(QWidget& w, const QString& strNombre) {
    const QString strCarpeta = qEnvironmentVariable("ZJ_CAPTURAS");
    if (!strCarpeta.isEmpty()) w.grab().save(QDir(strCarpeta).filePath(strNombre + QStringLiteral(".png")));
}

struct Fila {
    QString strCas;
    QString strEus;
};

// The definitions database built once for the suite, its F_ATTCON rows read straight from it, and
// a screen manager loaded from it as the program loads it.
class F_ATTCON_BD : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        s_strBD = s_dir->filePath(QStringLiteral("PAZ83R05.MDB"));
        PruebaDefiniciones::Construir(s_strBD);
        // Qt keeps connections in one registry for the whole process, so a fresh name keeps this
        // one from replacing another.
        const QString strCon = QUuid::createUuid().toString();
        {
            // The inner block destroys the query and the database handle before removeDatabase(),
            // which needs the connection to be out of use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strCon);
            db.setDatabaseName(s_strBD);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL FROM "
                                              "DEFINICIONES_PAN WHERE PANTALLA = 'F_ATTCON'")));
            // The key is control name, slash, index: "Lbl/4" for a label, "F_ATTCON/-1" for the
            // title. The tests build the same key from a label's object name and its Index
            // property.
            while (q.next())
                s_filas[q.value(0).toString() + QLatin1Char('/') + q.value(1).toString()] = {
                    q.value(2).toString(), q.value(3).toString()};
        }
        QSqlDatabase::removeDatabase(strCon);
    }
    // The statics outlive the suite, so the temporary folder is deleted here and not at program
    // exit.
    static void TearDownTestSuite() {
        s_filas.clear();
        s_dir.reset();
    }

    // Runs before each test, so each has its own connection and manager. The last check makes sure
    // loading raised no message box, which lets the tests take any box they find as the form's
    // own.
    void SetUp() override {
        ASSERT_TRUE(almac.booConectar(s_strBD, false, true));
        ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
        ASSERT_TRUE(guion->cajas.empty());
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline QString s_strBD;
    static inline std::map<QString, Fila> s_filas;

    // Declared first so that it is built before the connection and the manager and destroyed after
    // them. The manager, declared last, goes before the connection it was loaded from.
    Plataforma::GuionDialogosActivo guion;
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    ZJ05_GESPAN::clsGestorPantallas gp;
};

// L and D find a caption or a value by index. Callers use the pointer unchecked, so the index must
// exist: 0 to 11 here, 0 to 7 in D.
QLabel* L(QWidget& w, int i) {
    return Control<QLabel>(&w, QStringLiteral("Lbl"), i);
}
QLabel* D(QWidget& w, int i) {
    return Control<QLabel>(&w, QStringLiteral("LblDat"), i);
}

void ComprobarQueCabe(const QLabel& l) {
    SCOPED_TRACE(
        (l.objectName() + l.property("Index").toString() + QLatin1Char(' ') + l.text()).toStdString());
    if (l.wordWrap()) {
        EXPECT_LE(l.heightForWidth(l.width()), l.height());
    } else {
        EXPECT_LE(QFontMetrics(l.font()).horizontalAdvance(l.text()), l.width());
        EXPECT_LE(QFontMetrics(l.font()).height(), l.height());
    }
    // A text may fit its label and still be cut off if the label reaches beyond its parent.
    EXPECT_TRUE(l.parentWidget()->rect().contains(l.geometry()));
}

} // namespace

TEST_F(F_ATTCON_BD, CadaTextoVieneDeLaDefinicionEnElIdiomaDelUsuario) {
    ASSERT_EQ(s_filas.size(), 21u) << "title, 12 labels, 8 values";
    for (const char* szIdioma : {"C", "E"}) {
        const bool booEus = QLatin1String(szIdioma) == QLatin1String("E");
        F_ATTCON frm;
        // These members are set after construction and the texts are read after show(), so the
        // form has to take them in when it is shown.
        frm.pGestorPantallas = &gp;
        frm.strIdioma = QString::fromLatin1(szIdioma);
        // With the mode off the Friday rows stay on view, which the visibility check on each label
        // below relies on.
        frm.booModoLV = false;
        frm.show();
        EXPECT_TRUE(guion->cajas.empty());
        const Fila& titulo = s_filas.at(QStringLiteral("F_ATTCON/-1"));
        EXPECT_EQ(frm.windowTitle(), booEus ? titulo.strEus : titulo.strCas);
        int intEtiquetas = 0;
        for (QLabel* l : frm.findChildren<QLabel*>()) {
            const QString strClave = l->objectName() + QLatin1Char('/') + l->property("Index").toString();
            ASSERT_TRUE(s_filas.count(strClave)) << strClave.toStdString();
            const Fila& f = s_filas.at(strClave);
            EXPECT_EQ(l->text(), booEus ? f.strEus : f.strCas) << strClave.toStdString();
            // "#" is what a label shows when no definition has reached it.
            EXPECT_NE(l->text(), QStringLiteral("#"));
            EXPECT_TRUE(l->isVisible());
            ComprobarQueCabe(*l);
            ++intEtiquetas;
        }
        // The loop proves that each label has a row. 20 labels and the title against 21 rows prove
        // the reverse, that no row lacks its label, as long as no two labels share a key.
        EXPECT_EQ(intEtiquetas, 20);
        // The two languages differ where words are shown.
        EXPECT_NE(s_filas.at(QStringLiteral("Lbl/0")).strCas, s_filas.at(QStringLiteral("Lbl/0")).strEus);
    }
}

// No contact of its own: no telephone-like number, no address. What the installation sets in its
// INI file by a value's tag is shown instead, for one language or for both; a blank value is none.
TEST_F(F_ATTCON_BD, SinContactosInventadosYLosDeLaInstalacion) {
    // Three digits in a row count as telephone-like: "944" is caught, while a time such as "8:30"
    // is not.
    static const QRegularExpression numero(QStringLiteral("\\d{3}"));
    for (const auto& [strClave, f] : s_filas) {
        for (const QString& t : {f.strCas, f.strEus}) {
            EXPECT_FALSE(t.contains(numero)) << strClave.toStdString() << ": " << t.toStdString();
            EXPECT_FALSE(t.contains(u'@')) << strClave.toStdString() << ": " << t.toStdString();
        }
    }
    QTemporaryDir programa;
    ASSERT_TRUE(ZJTest::EscribirBytes(programa.filePath(QStringLiteral("PAZ83_2005.INI")),
                                      "[Atencion]\r\nQVS_TEL=944 000 000\r\nQVS_HOR_LJ_E=8:30-14:00\r\n"
                                      "QVS_HOR_LJ=de 8:30 a 14:00 h\r\nDORVEL_EMAIL=   \r\n"));
    Plataforma::FijarCarpetaPrograma(programa.path());
    for (const char* szIdioma : {"C", "E"}) {
        const bool booEus = QLatin1String(szIdioma) == QLatin1String("E");
        F_ATTCON frm;
        frm.pGestorPantallas = &gp;
        frm.strIdioma = QString::fromLatin1(szIdioma);
        frm.show();
        // The suffix _E marks a Basque value. The Basque form takes QVS_HOR_LJ_E and the Spanish
        // one QVS_HOR_LJ, while QVS_TEL, having no _E entry, serves both. DORVEL_EMAIL holds only
        // spaces, so value 7 keeps the text of its definition.
        EXPECT_EQ(D(frm, 0)->text(),
                  booEus ? QStringLiteral("8:30-14:00") : QStringLiteral("de 8:30 a 14:00 h"));
        EXPECT_EQ(D(frm, 2)->text(), QStringLiteral("944 000 000"));
        const Fila& f = s_filas.at(QStringLiteral("LblDat/7"));
        EXPECT_EQ(D(frm, 7)->text(), booEus ? f.strEus : f.strCas);
        // booModoLV keeps its initial true here, so the hidden Friday rows are left out of the
        // measuring.
        for (QLabel* l : frm.findChildren<QLabel*>())
            if (l->isVisible()) ComprobarQueCabe(*l);
    }
    // The program folder is set back before the temporary one is deleted, so later tests don't
    // look for their INI file there.
    Plataforma::FijarCarpetaPrograma(QString());
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(F_ATTCON_BD, LasEtiquetasLlevanSuTagYSuAspecto) {
    F_ATTCON frm;
    frm.pGestorPantallas = &gp;
    frm.show();
    // Tags repeat across the two blocks, as TELEFONO on 2 and 11 or LUNES on 5 and 9, so only the
    // index identifies a label.
    const std::pair<int, const char*> lbl[] = {{0, "INFORMACION"}, {1, "COSTO"},    {2, "TELEFONO"},
                                               {3, "EMAIL"},       {4, "IMPUESTO"}, {5, "LUNES"},
                                               {6, "VIERNES"},     {7, "PROGRAMA"}, {8, "VIERNES"},
                                               {9, "LUNES"},       {10, "EMAIL"},   {11, "TELEFONO"}};
    for (const auto& [i, tag] : lbl)
        EXPECT_EQ(L(frm, i)->property("Tag").toString(), QLatin1String(tag)) << i;
    // Position in this array is the index of the value: 0 to 3 are the first block, 4 to 7 the
    // second. These tags are also the keys looked up in the INI file.
    const char* dat[] = {"QVS_HOR_LJ",    "QVS_HOR_V",    "QVS_TEL",    "QVS_EMAIL",
                         "DORVEL_HOR_LJ", "DORVEL_HOR_V", "DORVEL_TEL", "DORVEL_EMAIL"};
    for (int i = 0; i < 8; ++i) {
        QLabel* d = D(frm, i);
        EXPECT_EQ(d->property("Tag").toString(), QLatin1String(dat[i])) << i;
        EXPECT_TRUE(d->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(Qt::white));
        // First block dark blue, second dark green.
        const QColor c = d->palette().color(QPalette::WindowText);
        // The conditional picks the rule for the block, and its result is compared with true. A
        // blue of 0x80 without green passes for values 0 to 3 and fails for 4 to 7.
        EXPECT_EQ(i < 4 ? c.blue() > 0x60 && c.green() == 0 : c.green() > 0x40 && c.blue() == 0, true) << i;
    }
    // These are the captions of the rows; 0, 1, 4 and 7 stand outside them.
    for (int i : {2, 3, 5, 6, 8, 9, 10, 11})
        EXPECT_TRUE(L(frm, i)->alignment() & Qt::AlignRight) << i;
    EXPECT_TRUE(L(frm, 4)->font().bold());
    EXPECT_TRUE(L(frm, 7)->font().bold());
    EXPECT_TRUE(L(frm, 1)->font().italic());
    EXPECT_TRUE(frm.findChildren<QPushButton*>().isEmpty()) << "closed with its close box";
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frm.windowFlags() & Qt::WindowCloseButtonHint);
    // Centred on the screen.
    const QRect pantalla = frm.screen()->geometry();
    // One pixel of tolerance, because QRect::center() works in whole pixels: a span from 0 to 1919
    // has its centre at 959, not 959.5.
    EXPECT_LE(std::abs(frm.frameGeometry().center().x() - pantalla.center().x()), 1);
    EXPECT_LE(std::abs(frm.frameGeometry().center().y() - pantalla.center().y()), 1);
}

TEST_F(F_ATTCON_BD, ModoLVCierraCadaBloqueATresFilasSinHueco) {
    // The form with four rows serves as the ruler: the heights in the other one are compared with
    // its rows, so no pixel positions are written into the test.
    F_ATTCON cuatro;
    cuatro.pGestorPantallas = &gp;
    cuatro.booModoLV = false;
    cuatro.show();
    F_ATTCON tres;
    tres.pGestorPantallas = &gp;
    EXPECT_TRUE(tres.booModoLV) << "the value at creation";
    tres.show();

    // Rows of each block: label and value, from the Monday row down.
    const int filas[2][4][2] = {{{5, 0}, {6, 1}, {2, 2}, {3, 3}}, {{9, 4}, {8, 5}, {11, 6}, {10, 7}}};
    // Each pair is a caption index and a value index, in the order Monday, Friday, telephone,
    // e-mail. {8, 5} is the Friday row of the second block: Lbl 8 beside LblDat 5.
    for (const auto& bloque : filas) {
        // Four rows, evenly spaced, label and value on one line.
        for (int r = 0; r < 4; ++r) {
            EXPECT_TRUE(L(cuatro, bloque[r][0])->isVisible());
            EXPECT_EQ(L(cuatro, bloque[r][0])->y(), D(cuatro, bloque[r][1])->y());
            // The gap between the first two rows is the measure for the rest; at r = 1 it is
            // compared with itself.
            if (r > 0) {
                EXPECT_EQ(L(cuatro, bloque[r][0])->y() - L(cuatro, bloque[r - 1][0])->y(),
                          L(cuatro, bloque[1][0])->y() - L(cuatro, bloque[0][0])->y());
            }
        }
        // Three: Friday hidden at the Monday row's height, telephone and e-mail moved up a row.
        EXPECT_FALSE(L(tres, bloque[1][0])->isVisible());
        EXPECT_FALSE(D(tres, bloque[1][1])->isVisible());
        EXPECT_EQ(L(tres, bloque[1][0])->y(), L(cuatro, bloque[0][0])->y());
        EXPECT_EQ(D(tres, bloque[1][1])->y(), L(cuatro, bloque[0][0])->y());
        EXPECT_EQ(L(tres, bloque[0][0])->y(), L(cuatro, bloque[0][0])->y());
        // Telephone and e-mail each take the height of the row before. If the four rows stand at
        // 10, 30, 50 and 70, the three visible ones stand at 10, 30 and 50. Values are compared
        // with captions of the other form, which the loop above has shown to share their height.
        for (int r = 2; r < 4; ++r) {
            EXPECT_TRUE(L(tres, bloque[r][0])->isVisible());
            EXPECT_EQ(L(tres, bloque[r][0])->y(), L(cuatro, bloque[r - 1][0])->y()) << r;
            EXPECT_EQ(D(tres, bloque[r][1])->y(), L(cuatro, bloque[r - 1][0])->y()) << r;
        }
    }
    // Every visible text also fits once rows have moved.
    for (QLabel* l : tres.findChildren<QLabel*>())
        if (l->isVisible()) ComprobarQueCabe(*l);
}

TEST_F(F_ATTCON_BD, CapturasEnLosDosIdiomas) {
    for (const char* szIdioma : {"C", "E"}) {
        F_ATTCON frm;
        frm.pGestorPantallas = &gp;
        frm.strIdioma = QString::fromLatin1(szIdioma);
        frm.show();
        // Checked whether or not pictures are wanted, so the test still covers both languages when
        // ZJ_CAPTURAS is unset.
        EXPECT_EQ(L(frm, 4)->text(), QLatin1String(szIdioma) == QLatin1String("E")
                                         ? s_filas.at(QStringLiteral("Lbl/4")).strEus
                                         : s_filas.at(QStringLiteral("Lbl/4")).strCas);
        Guardar(frm, QStringLiteral("F_ATTCON_") + QLatin1String(szIdioma));
    }
}

// A plain test without the database fixture, so it needs its own dialog script. It covers a
// manager that was never loaded and no manager at all; both must give one notice and leave the
// form usable.
TEST(F_ATTCON, SinDefinicionAvisaConFormLoadYSigueCargando) {
    Plataforma::GuionDialogosActivo guion;
    // A form without a manager falls back on the program's, so that one must be null or the second
    // case would not be a missing definition.
    ASSERT_FALSE(PAZ83::goGestorPantallas) << "no program manager in this test";
    ZJ05_GESPAN::clsGestorPantallas vacio;
    // The cast gives both list elements the same type, without which the loop could not deduce
    // one.
    for (ZJ05_GESPAN::clsGestorPantallas* gp :
         {&vacio, static_cast<ZJ05_GESPAN::clsGestorPantallas*>(nullptr)}) {
        // Emptied on each pass so that the count of one below belongs to this form alone.
        guion->cajas.clear();
        F_ATTCON frm;
        frm.pGestorPantallas = gp;
        frm.show();
        // Asserted, not just expected, because the next lines read element 0.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Form load"));
        EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
        EXPECT_FALSE(guion->cajas[0].strTexto.isEmpty());
        // The next step still ran: the Friday rows are hidden.
        EXPECT_FALSE(L(frm, 6)->isVisible());
        EXPECT_FALSE(L(frm, 8)->isVisible());
        EXPECT_EQ(L(frm, 0)->text(), QStringLiteral("#"));
    }
}

TEST_F(F_ATTCON_BD, SinGestorPropioUsaElDelPrograma) {
    // pGestorPantallas is left unset below, so the Basque text can only come from this manager.
    PAZ83::goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
    ASSERT_TRUE(PAZ83::goGestorPantallas->booCargarGestorPantallas(almac));
    {
        // The inner block destroys the form before the manager it uses is released.
        F_ATTCON frm;
        frm.strIdioma = QStringLiteral("E");
        frm.show();
        EXPECT_EQ(L(frm, 7)->text(), s_filas.at(QStringLiteral("Lbl/7")).strEus);
    }
    // The pointer is global, and the test without a definition requires it to be null. Releasing
    // it here also comes before the fixture's connection is destroyed.
    PAZ83::goGestorPantallas.reset();
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(F_ATTCON_BD, SeCierraConSuCajaDeCierre) {
    ZJTest::GuionVentanas ventanas;
    // exec() does not return until the dialog closes, so the closing step has to be registered
    // beforehand, under the name F_ATTCON.
    ventanas.Agregar(QStringLiteral("F_ATTCON"), [](QDialog& d) { d.close(); });
    F_ATTCON frm;
    frm.pGestorPantallas = &gp;
    frm.exec();
    EXPECT_FALSE(frm.isVisible());
}
