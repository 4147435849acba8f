// "Cargar Parámetros": rows built from the configuration, the window's height, the tab order,
// defaults, values remembered in "~FicPar.ini", a cancel that writes nothing, the file chooser,
// and the most rows the window holds.
#include "frmCargarParametros.h"

#include "BFG_IMP.h"
#include "Dialogos.h"
#include "Ini.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <QFile>

using namespace ZJM05_GESMI;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Finds a row's control by type, object name and "Index" property, since the rows of one kind
// share a name. Index 0 is the hidden template and real rows start at 1. It gives nullptr when the
// row has no such control, which tests also use to prove absence.
template <class T> T* Fila(QWidget& w, const char* nombre, int i) {
    for (T* c : w.findChildren<T*>(QString::fromUtf8(nombre)))
        if (c->property("Index").toInt() == i) return c;
    return nullptr;
}

// A configuration row: mandatory, type, section, key, name, number, -, default, kind.
std::shared_ptr<Coleccion> Configuracion(std::initializer_list<std::array<const char*, 4>> filas) {
    // Each brace entry supplies only key, name, default and kind; the other values are the same
    // for every row. The result is keyed by name, for example F_DATOS.
    auto c = Coleccion::Nueva();
    int n = 0;
    for (const auto& [clave, nombre, defecto, tipo] : filas) {
        auto f = Coleccion::Nueva();
        for (const char* s : {"S", "TXT", "Parametros", clave, nombre, "", "", defecto, tipo})
            f->booAgregar(Variante(QString::fromUtf8(s)));
        // Positions count from 1: the sixth value, added empty above, becomes the row number 1, 2,
        // 3...
        f->booAsignar(6, Variante(QString::number(++n)));
        c->booAgregar(Variante(f), QString::fromUtf8(nombre));
    }
    return c;
}

class CargarParametros : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Prepares a form without building its rows: the fields set here must be in place before the
    // test calls booCrearControles(). The INI path is moved to the temporary folder so that no
    // test reads or writes the file beside the program.
    std::unique_ptr<frmCargarParametros> Nuevo(std::shared_ptr<Coleccion> config, bool booValdef = false) {
        auto frm = std::make_unique<frmCargarParametros>();
        frm->strFicheroINI = strIni;
        frm->booValdef = booValdef;
        frm->colPlantillaForm = std::move(config);
        return frm;
    }
    // Must stay declared before strIni, whose initialiser uses it: members are initialised in
    // order of declaration.
    QTemporaryDir dir;
    QString strIni = dir.filePath("~FicPar.ini");
    // Answers the file chooser from a queue and records the message boxes, so no test waits for a
    // person.
    Plataforma::GuionDialogosActivo guion;
};

// One row of each kind: TXT gives a text box, SFC a text box with a "..." button, PRI a printer
// list. Here auto deduces an initializer_list, whose array lives as long as this constant, so each
// test can pass it on.
const auto TRES = {std::array<const char*, 4>{"Datos", "F_DATOS", "datos.txt", "TXT"},
                   std::array<const char*, 4>{"Errores", "F_ERRORES", "errores.txt", "SFC"},
                   std::array<const char*, 4>{"Impresora", "IMPRESORA", "PDF", "PRI"}};

} // namespace

TEST_F(CargarParametros, FicheroEnLaCarpetaDelModulo) {
    frmCargarParametros frm;
    EXPECT_EQ(frm.strFicheroINI, QApplication::applicationDirPath() + "/~FicPar.ini");
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_FALSE(frm.booValdef);
    EXPECT_EQ(frm.windowTitle(), QString::fromUtf8("Cargar Parámetros"));
    EXPECT_EQ(frm.width(), Plataforma::Px(10035));
}

TEST_F(CargarParametros, AlturaFilasYOrdenDeTabulacion) {
    // Neither an unknown kind nor an empty one makes a row, so the height stays at its base.
    auto frm = Nuevo(Configuracion({{"Otro", "OTRO", "", "XXX"}, {"Nada", "NADA", "", ""}}));
    ASSERT_TRUE(frm->booCrearControles());
    EXPECT_EQ(frm->height(), Plataforma::Px(700)) << "only the two buttons";
    // Both buttons inside the window, and neither over the other.
    for (QPushButton* b : {frm->cmdAceptar, frm->cmdCancelar})
        EXPECT_TRUE(frm->rect().contains(b->geometry())) << b->objectName().toStdString();
    EXPECT_FALSE(frm->cmdAceptar->geometry().intersects(frm->cmdCancelar->geometry()));

    frm = Nuevo(Configuracion(TRES));
    ASSERT_TRUE(frm->booCrearControles());
    frm->show();
    // Three rows of 500 twips over the base of 700 give 2200.
    EXPECT_EQ(frm->height(), Plataforma::Px(2200));
    EXPECT_EQ(frm->cmdAceptar->y(), Plataforma::Px(750));
    EXPECT_EQ(frm->cmdCancelar->y(), Plataforma::Px(1200));
    // The default button is the one Enter presses, which the keyboard test relies on.
    EXPECT_TRUE(frm->cmdAceptar->isDefault());
    // The templates stay hidden; the rows are 500 twips apart.
    EXPECT_FALSE(Fila<QLineEdit>(*frm, "txtEntradaParametro", 0)->isVisible());
    QLineEdit* txt1 = Fila<QLineEdit>(*frm, "txtEntradaParametro", 1);
    QLineEdit* txt2 = Fila<QLineEdit>(*frm, "txtEntradaParametro", 2);
    QPushButton* cmd2 = Fila<QPushButton>(*frm, "cmdEscogerFichero", 2);
    QComboBox* cbo3 = Fila<QComboBox>(*frm, "cboLista", 3);
    ASSERT_TRUE(txt1 && txt2 && cmd2 && cbo3);
    // Row 1 is of kind TXT, so it has no chooser button; only row 2, of kind SFC, has one.
    EXPECT_EQ(Fila<QPushButton>(*frm, "cmdEscogerFichero", 1), nullptr);
    EXPECT_EQ(Fila<QLabel>(*frm, "lblEntradaTexto", 2)->text(), "Errores:");
    // Row i sits at 200 + (i - 1) * 500 twips, so row 3 is at 1200.
    EXPECT_EQ(txt1->y(), Plataforma::Px(200));
    EXPECT_EQ(cbo3->y(), Plataforma::Px(1200));
    EXPECT_EQ(txt2->property("Tag").toString(), "F_ERRORES");
    EXPECT_EQ(cbo3->property("Tag").toString(), "IMPRESORA");
    // Label, box, "..." button, next label...
    const std::pair<QWidget*, int> tabs[] = {{Fila<QLabel>(*frm, "lblEntradaTexto", 1), 0},
                                             {txt1, 1},
                                             {Fila<QLabel>(*frm, "lblEntradaTexto", 2), 2},
                                             {txt2, 3},
                                             {cmd2, 4},
                                             {Fila<QLabel>(*frm, "lblEntradaTexto", 3), 5},
                                             {cbo3, 6}};
    // Row 1 takes two numbers and row 2 takes three because of its button, so the third label
    // starts at 5.
    for (const auto& [w, t] : tabs)
        EXPECT_EQ(w->property("TabIndex").toInt(), t) << w->objectName().toStdString();
    // Focus is only given inside an active window, so the form is activated and the events
    // processed before the first Tab is sent.
    QApplication::setActiveWindow(frm.get());
    txt1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(txt1->hasFocus());
    QWidget* pActual = txt1;
    // The labels have a TabIndex but take no focus: Tab goes from box to box and ends on the two
    // buttons. Each key goes to the widget that has just received the focus, as it would from a
    // keyboard.
    for (QWidget* w : {static_cast<QWidget*>(txt2), static_cast<QWidget*>(cmd2), static_cast<QWidget*>(cbo3),
                       static_cast<QWidget*>(frm->cmdAceptar), static_cast<QWidget*>(frm->cmdCancelar)}) {
        QTest::keyClick(pActual, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString();
        pActual = w;
    }
    // The printer rows list the shared printer list.
    QStringList lst;
    for (int i = 0; i < cbo3->count(); ++i)
        lst << cbo3->itemText(i);
    EXPECT_EQ(lst, BFG_IMP::clsImpresora::lstImpresoras());
    EXPECT_EQ(cbo3->currentIndex(), -1) << "nothing remembered, and no default for a printer";
}

TEST_F(CargarParametros, ValoresPorDefectoYRecordados) {
    // Without booValdef the configured default is ignored and the box starts empty.
    auto sinDefecto = Nuevo(Configuracion(TRES));
    ASSERT_TRUE(sinDefecto->booCrearControles());
    EXPECT_EQ(Fila<QLineEdit>(*sinDefecto, "txtEntradaParametro", 1)->text(), "");

    auto frm = Nuevo(Configuracion(TRES), true);
    ASSERT_TRUE(frm->booCrearControles());
    EXPECT_EQ(Fila<QLineEdit>(*frm, "txtEntradaParametro", 1)->text(), "datos.txt");
    EXPECT_EQ(Fila<QLineEdit>(*frm, "txtEntradaParametro", 2)->text(), "errores.txt");
    EXPECT_EQ(Fila<QComboBox>(*frm, "cboLista", 3)->currentIndex(), -1)
        << "a printer row never shows the default";

    // Typed and accepted: written under each row's section and key, and offered next time.
    Fila<QLineEdit>(*frm, "txtEntradaParametro", 1)->setText("/ruta/a los/datos.txt");
    Fila<QComboBox>(*frm, "cboLista", 3)->setCurrentText("PDF");
    frm->show();
    QTest::mouseClick(frm->cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(frm->booAceptar);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Datos"), "/ruta/a los/datos.txt");
    // This row was not edited: accepting also writes a default that was only shown.
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Errores"), "errores.txt");
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Impresora"), "PDF");
    // It names the user's files: for the user alone, also when an earlier version left it open.
    EXPECT_EQ(QFile(strIni).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Opens the file to others on purpose, so that the next accept must close it again even though
    // the file already exists.
    QFile(strIni).setPermissions(QFile(strIni).permissions() | QFileDevice::ReadOther);

    auto otra = Nuevo(Configuracion(TRES), true);
    ASSERT_TRUE(otra->booCrearControles());
    // booValdef is on here too, so this shows that a remembered value wins over the default.
    EXPECT_EQ(Fila<QLineEdit>(*otra, "txtEntradaParametro", 1)->text(), "/ruta/a los/datos.txt");
    EXPECT_EQ(Fila<QComboBox>(*otra, "cboLista", 3)->currentText(), "PDF");
    otra->show();
    QTest::mouseClick(otra->cmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(QFile(strIni).permissions() & QFileDevice::ReadOther);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(CargarParametros, CancelarNoEscribeNada) {
    auto frm = Nuevo(Configuracion(TRES), true);
    ASSERT_TRUE(frm->booCrearControles());
    frm->show();
    // The form now holds typed text in row 1 and a default in row 2; cancelling must write
    // neither.
    Fila<QLineEdit>(*frm, "txtEntradaParametro", 1)->setText("tecleado");
    QTest::mouseClick(frm->cmdCancelar, Qt::LeftButton);
    EXPECT_FALSE(frm->booAceptar);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_FALSE(QFile::exists(strIni));
    // Closed from the title bar: not accepted either.
    auto otra = Nuevo(Configuracion(TRES));
    ASSERT_TRUE(otra->booCrearControles());
    otra->show();
    // close() sends the same close event as the title bar, without passing through cmdCancelar.
    otra->close();
    EXPECT_FALSE(otra->booAceptar);
    EXPECT_FALSE(QFile::exists(strIni));
}

TEST_F(CargarParametros, ElegirFicheroYUnValorQueNoSePuedeGuardar) {
    auto frm = Nuevo(Configuracion(TRES));
    ASSERT_TRUE(frm->booCrearControles());
    frm->show();
    QLineEdit* txt2 = Fila<QLineEdit>(*frm, "txtEntradaParametro", 2);
    // Queues a single answer. The first click uses it up, and the second finds the queue empty,
    // which counts as a cancelled choice.
    guion->EncolarFichero("/tmp/elegido.txt");
    QTest::mouseClick(Fila<QPushButton>(*frm, "cmdEscogerFichero", 2), Qt::LeftButton);
    EXPECT_EQ(txt2->text(), "/tmp/elegido.txt");
    ASSERT_EQ(guion->peticiones.size(), 1u);
    EXPECT_EQ(guion->peticiones[0].strTitulo, "Seleccione un Archivo");
    EXPECT_EQ(guion->peticiones[0].strFiltro, "*.*");
    QTest::mouseClick(Fila<QPushButton>(*frm, "cmdEscogerFichero", 2), Qt::LeftButton);
    EXPECT_EQ(txt2->text(), "/tmp/elegido.txt") << "a cancelled choice keeps the text";

    // The folder does not exist, so the values cannot be written on accepting.
    frm->strFicheroINI = dir.filePath("no/existe/~FicPar.ini");
    QTest::mouseClick(frm->cmdAceptar, Qt::LeftButton);
    EXPECT_FALSE(frm->booAceptar);
    EXPECT_TRUE(frm->isVisible()) << "the window stays open";
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8("Cargar Parámetros"));
    // There is one box for the whole attempt, and it names the first row, although the form has
    // three.
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("F_DATOS")) << guion->cajas[0].strTexto.toStdString();
}

TEST_F(CargarParametros, SesentaYCuatroFilasCabenYSesentaYCincoNo) {
    // Tests both sides of the limit: 64 rows are built and 65 are refused with a message.
    for (const int n : {64, 65}) {
        auto config = Coleccion::Nueva();
        for (int i = 1; i <= n; ++i) {
            auto f = Coleccion::Nueva();
            const QString s = QStringLiteral("P%1").arg(i);
            // The same nine positions as in Configuracion(), with the text P1, P2... used as both
            // key and name so that no two rows clash.
            for (const QString& v : {QString("N"), QString("TXT"), QString("Parametros"), s, s,
                                     QString::number(i), QString(), QString(), QString("TXT")})
                f->booAgregar(Variante(v));
            config->booAgregar(Variante(f), s);
        }
        // Both passes share the script, so the boxes are cleared to let each pass count only its
        // own.
        guion->cajas.clear();
        auto frm = Nuevo(config);
        if (n == 64) {
            EXPECT_TRUE(frm->booCrearControles());
            // 64 * 500 + 700 = 32700 twips.
            EXPECT_EQ(frm->height(), Plataforma::Px(64 * 500 + 700));
            EXPECT_TRUE(guion->cajas.empty());
        } else {
            EXPECT_FALSE(frm->booCrearControles());
            ASSERT_EQ(guion->cajas.size(), 1u);
            // This failure is titled with the method's name, unlike a failed save, which carries
            // the window's title.
            EXPECT_EQ(guion->cajas[0].strTitulo, "booCrearControles");
            EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::AceptarCancelar);
        }
    }
}

// A user at the keyboard: the dialog opens with the cursor in the first box; typing, Tab to the
// next boxes and Enter accept; Esc cancels and writes nothing.
TEST_F(CargarParametros, SoloConElTeclado) {
    // booValdef is off and nothing is remembered yet, so the boxes start empty and the typed keys
    // are their whole text.
    auto frm = Nuevo(Configuracion(TRES));
    ASSERT_TRUE(frm->booCrearControles());
    frm->show();
    QApplication::setActiveWindow(frm.get());
    // Activation arrives from the window system in its own time; without the wait the focus check
    // below could run too early.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    QLineEdit* txt1 = Fila<QLineEdit>(*frm, "txtEntradaParametro", 1);
    QLineEdit* txt2 = Fila<QLineEdit>(*frm, "txtEntradaParametro", 2);
    // The test never calls setFocus(): the form itself must place the cursor here.
    ASSERT_EQ(QApplication::focusWidget(), txt1) << "the cursor in the first row's box";
    QTest::keyClicks(QApplication::focusWidget(), "datos.txt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), txt2);
    QTest::keyClicks(QApplication::focusWidget(), "errores.txt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // "..."
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QComboBox* cbo = Fila<QComboBox>(*frm, "cboLista", 3);
    ASSERT_EQ(QApplication::focusWidget(), cbo);
    // The printer list from the keyboard: the first entry, then Enter accepts the dialog.
    QTest::keyClick(cbo, Qt::Key_Home);
    // Needs at least one printer in the list. Before Home the index is -1, as nothing was
    // remembered.
    EXPECT_EQ(cbo->currentIndex(), 0);
    // The key is sent to the list, not to a button, and still has to reach the default button
    // cmdAceptar.
    QTest::keyClick(cbo, Qt::Key_Return);
    EXPECT_TRUE(frm->booAceptar);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Datos"), "datos.txt");
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Errores"), "errores.txt");
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Impresora"), cbo->itemText(0));

    // Space on the "..." button opens the chooser; Esc then cancels without writing.
    auto otra = Nuevo(Configuracion(TRES));
    ASSERT_TRUE(otra->booCrearControles());
    otra->show();
    QApplication::setActiveWindow(otra.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(otra.get()));
    QTest::keyClicks(QApplication::focusWidget(), "cambiado");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Two Tabs from row 1: the first reaches row 2's box, the second its "..." button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Fila<QPushButton>(*otra, "cmdEscogerFichero", 2));
    guion->EncolarFichero("/tmp/elegido.txt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Fila<QLineEdit>(*otra, "txtEntradaParametro", 2)->text(), "/tmp/elegido.txt");
    // The focus is still on the "..." button, so Esc must cancel the form from there as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(otra->booAceptar);
    EXPECT_FALSE(otra->isVisible());
    EXPECT_EQ(Plataforma::strLeerIni(strIni, "Parametros", "Datos"), "datos.txt") << "nothing written";
}
