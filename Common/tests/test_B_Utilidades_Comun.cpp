/*
 * Exercises the shared helpers against a real shell and real widgets: starting a program from one
 * command line and reporting how it ended, making Enter move between fields, and adding the
 * version to a window title. The process tests share a fixture that builds folders with blanks in
 * their names, where scripts are written and run through a copied shell; they then check the
 * result, the exit code, the script's output or the recorded message boxes. The Enter tests send
 * key events to a small form and look at which widget holds the focus, so its window must be
 * active first.
 */
#include "B_Utilidades_Comun.h"

#include "Dialogos.h"
#include "Impresion.h"
#include "Sistema.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace U = B_Utilidades_Comun;

namespace {

// A program and its data in folders with blanks: /bin/sh copied as "Programas ZJ/mi sh", run on
// scripts in "Datos de prueba/".
class ProcesoHijo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(tmp.path() + u"/Programas ZJ"_qs));
        ASSERT_TRUE(QDir().mkpath(tmp.path() + u"/Datos de prueba"_qs));
        programa = tmp.path() + u"/Programas ZJ/mi sh"_qs;
        ASSERT_TRUE(QFile::copy(u"/bin/sh"_qs, programa));
        // This replaces the permissions of the copy: the owner needs the execute one, or the shell
        // could not be started.
        ASSERT_TRUE(QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));
    }
    // A script that the child runs; its path holds blanks and a "$".
    QString Guion(const QString& nombre, const QByteArray& cuerpo) {
        const QString ruta = tmp.path() + u"/Datos de prueba/"_qs + nombre;
        // Checked with EXPECT because a failed ASSERT returns without a value, which a method that
        // returns a QString can't do.
        EXPECT_TRUE(ZJTest::EscribirBytes(ruta, cuerpo));
        return ruta;
    }
    QString Salida() const { return tmp.path() + u"/Datos de prueba/salida.txt"_qs; }

    QTemporaryDir tmp;
    QString programa;
    Plataforma::GuionDialogosActivo dialogos;
};

} // namespace

TEST_F(ProcesoHijo, TerminaBienYHaAcabadoAlVolver) {
    // The script sleeps before it writes, so a call that came back early would find no file. It
    // writes $0, the path it was started with, which shows how the unquoted command line was
    // divided: the program up to "mi sh", then the script as one argument.
    const QString guion = Guion(u"guion $uno.sh"_qs,
                                "sleep 0.2\nprintf '%s' \"$0\" > \"$(dirname \"$0\")/salida.txt\"\nexit 0\n");
    int32_t lngCodigo = -7;
    EXPECT_TRUE(U::booLanzarProceso(u"  "_qs + programa + u" "_qs + guion + u"  "_qs, true, lngCodigo));
    EXPECT_EQ(lngCodigo, 0);
    // The script's own path reached it whole, blanks and "$" included; it wrote before we returned.
    EXPECT_EQ(ZJTest::LeerBytes(Salida()), guion.toUtf8());
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(ProcesoHijo, UnCodigoDeSalidaOUnCierreAnormalSonFallos) {
    const QString tres = Guion(u"tres.sh"_qs, "exit 3\n");
    int32_t lngCodigo = -7;
    EXPECT_FALSE(U::booLanzarProceso(programa + u" "_qs + tres, true, lngCodigo));
    EXPECT_EQ(lngCodigo, 3);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"booLanzarProceso"_qs);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"3"_qs)) << dialogos->cajas[0].strTexto.toStdString();

    // A print module that crashes never reads as a clean run.
    const QString cae = Guion(u"cae.sh"_qs, "kill -SEGV $$\nsleep 5\n");
    EXPECT_FALSE(U::booLanzarProceso(programa + u" "_qs + cae, true, lngCodigo));
    // The shell killed itself with a signal, so there is no exit code and -1 takes its place. Had
    // it outlived the signal, the script would have run on to a normal end with 0.
    EXPECT_EQ(lngCodigo, -1);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_TRUE(dialogos->cajas[1].strTexto.contains(u"anormal"_qs))
        << dialogos->cajas[1].strTexto.toStdString();
}

TEST_F(ProcesoHijo, EnEuskeraLasCajasHablanEuskera) {
    const QString tres = Guion(u"tres.sh"_qs, "exit 3\n");
    int32_t lngCodigo = -7;
    EXPECT_FALSE(U::booLanzarProceso(programa + u" "_qs + tres, true, lngCodigo, u"E"_qs));
    EXPECT_EQ(lngCodigo, 3);
    const QString cae = Guion(u"cae.sh"_qs, "kill -SEGV $$\nsleep 5\n");
    EXPECT_FALSE(U::booLanzarProceso(programa + u" "_qs + cae, true, lngCodigo, u"E"_qs));
    EXPECT_FALSE(U::booLanzarProceso(tmp.path() + u"/Programas ZJ/no existe.EXE /tmp/x"_qs, true, lngCodigo,
                                     u"E"_qs));
    ASSERT_EQ(dialogos->cajas.size(), 3u);
    // One fragment for each failure, in the order the boxes appear: exit code 3, a crash, a
    // program that could not be started.
    const char* esperados[] = {"irteera-kodearekin", "modu anormalean", "abiarazi"};
    for (size_t i = 0; i < 3; ++i) {
        const QString& texto = dialogos->cajas[i].strTexto;
        EXPECT_EQ(dialogos->cajas[i].strTitulo, u"booLanzarProceso"_qs);
        EXPECT_TRUE(texto.contains(QString::fromLatin1(esperados[i]))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u"El programa"_qs) || texto.contains(u"No se"_qs))
            << texto.toStdString();
    }
    // The blanks around the 3 keep a digit inside the program's path from passing for the exit
    // code.
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u" 3 "_qs)) << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(programa)) << dialogos->cajas[0].strTexto.toStdString();
}

TEST_F(ProcesoHijo, ProgramaInexistenteYLineaVacia) {
    // A missing program is reported whether the caller waits or not, with or without an argument
    // on the line. No language is given here, and the texts come in Spanish.
    EXPECT_FALSE(U::booLanzarProceso(tmp.path() + u"/Programas ZJ/no existe.EXE /tmp/x"_qs, true));
    EXPECT_FALSE(U::booLanzarProceso(tmp.path() + u"/Programas ZJ/no existe"_qs, false));
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    for (const auto& caja : dialogos->cajas) {
        EXPECT_EQ(caja.strTitulo, u"booLanzarProceso"_qs);
        EXPECT_TRUE(caja.strTexto.contains(u"No se encuentra"_qs)) << caja.strTexto.toStdString();
    }
    // Nothing to start is no failure.
    EXPECT_TRUE(U::booLanzarProceso(QString(), true));
    EXPECT_TRUE(U::booLanzarProceso(u"    "_qs, false));
    EXPECT_EQ(dialogos->cajas.size(), 2u);
}

TEST_F(ProcesoHijo, SinEsperaVuelveEnCuantoArranca) {
    // The script takes 2 seconds and the call must be back within 1.5, so it can't have waited.
    // The later poll looks at the file's contents rather than its existence, because the shell
    // creates the file before echo has written to it.
    const QString guion = Guion(u"lento.sh"_qs, "sleep 2\necho fin > \"$(dirname \"$0\")/salida.txt\"\n");
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_TRUE(U::booLanzarProceso(programa + u" "_qs + guion, false));
    EXPECT_LT(reloj.elapsed(), 1500);
    EXPECT_FALSE(QFile::exists(Salida()));
    // The child runs on by itself (and must be done before the folder goes).
    EXPECT_TRUE(QTest::qWaitFor([&] { return ZJTest::LeerBytes(Salida()) == "fin\n"; }, 10000));
    EXPECT_TRUE(dialogos->cajas.empty());
}

namespace {
// Counts its paints. update() only asks for one and the paint comes when events are processed, so
// the count shows whether they were.
class Lienzo : public QWidget {
public:
    int pintadas = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        ++pintadas;
    }
};
} // namespace

TEST_F(ProcesoHijo, LasVentanasSiguenPintandoMientrasEspera) {
    Lienzo lienzo;
    lienzo.resize(200, 100);
    lienzo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lienzo));
    QCoreApplication::processEvents();
    // Taken after the pending events have been handled, so the paints of the first showing don't
    // count.
    const int antes = lienzo.pintadas;
    int ticks = 0;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        ++ticks;
        lienzo.update();
    });
    // A tick every 50 ms gives about 20 in the child's one second; asking for 5 ticks and at least
    // 4 new paints leaves room for a slow machine. A wait that did not process events would give
    // none.
    reloj.start(50);
    const QString guion = Guion(u"espera.sh"_qs, "sleep 1\n");
    EXPECT_TRUE(U::booLanzarProceso(programa + u" "_qs + guion, true));
    reloj.stop();
    EXPECT_GE(ticks, 5);
    EXPECT_GT(lienzo.pintadas, antes + 3);
}

namespace {
// A data-entry window: Enter moves on to the next field.
class VentanaDatos : public QWidget {
public:
    // The widgets are created in the order Enter must follow, since that is their default tab
    // order: two line edits, the notes, the number, the button. The window is their parent and
    // deletes them, so the members are plain pointers that own nothing.
    VentanaDatos() {
        auto* capa = new QVBoxLayout(this);
        for (const char* nombre : {"txtNif", "txtNombre"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(nombre));
            capa->addWidget(e);
            campos.push_back(e);
        }
        notas = new QPlainTextEdit(this);
        notas->setObjectName(u"txtNotas"_qs);
        capa->addWidget(notas);
        numero = new QSpinBox(this);
        numero->setObjectName(u"txtNumero"_qs);
        capa->addWidget(numero);
        boton = new QPushButton(u"Aceptar"_qs, this);
        boton->setObjectName(u"cmdAceptar"_qs);
        capa->addWidget(boton);
        new U::clsEnterComoTab(*this);
    }
    std::vector<QLineEdit*> campos;
    QPlainTextEdit* notas;
    QSpinBox* numero;
    QPushButton* boton;
};
} // namespace

TEST(B_Utilidades_Comun, EnterPasaAlCampoSiguienteSinEscribirNada) {
    VentanaDatos v;
    v.show();
    v.activateWindow();
    // hasFocus() is true only in the active window; without this wait the focus checks below could
    // fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.campos[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.campos[0]->hasFocus(); }));

    QTest::keyClicks(v.campos[0], u"12345678Z"_qs);
    QTest::keyClick(v.campos[0], Qt::Key_Return);
    EXPECT_TRUE(v.campos[1]->hasFocus());
    // The keypad's Enter has a key code other than Return's and must move on as well.
    QTest::keyClick(v.campos[1], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(v.notas->hasFocus());
    QTest::keyClick(v.notas, Qt::Key_Return);
    EXPECT_EQ(v.notas->toPlainText(), QString()); // neither a line break nor a tab
    EXPECT_TRUE(v.numero->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(v.boton->hasFocus());
    EXPECT_EQ(v.campos[0]->text(), u"12345678Z"_qs);

    // A button that has the focus is pressed by Enter, once, in a window as in a dialog whatever
    // its default-button settings; the focus stays.
    int intPulsaciones = 0;
    QObject::connect(v.boton, &QPushButton::clicked, [&] { ++intPulsaciones; });
    for (const bool booAutoDefecto : {false, true}) {
        // One press for each setting, so the total of 2 after the loop shows that Enter neither
        // misses the button nor clicks it twice.
        v.boton->setAutoDefault(booAutoDefecto);
        QTest::keyClick(v.boton, Qt::Key_Return);
        EXPECT_TRUE(v.boton->hasFocus());
    }
    EXPECT_EQ(intPulsaciones, 2);

    // Called by hand, the code is cleared.
    v.campos[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.campos[0]->hasFocus(); }));
    // 13 is the code of a carriage return. The call sets it to 0 through the reference and also
    // moves the focus on, as the key itself does.
    int16_t intKeyAscii = 13;
    U::EnviarTecla_Tab(intKeyAscii);
    EXPECT_EQ(intKeyAscii, 0);
    EXPECT_TRUE(v.campos[1]->hasFocus());
}

// A code list's "..." button beside its box is out of the Enter order: Enter goes from the box to
// the next box, Tab still stops on the button, and Enter on it there opens its list.
TEST(B_Utilidades_Comun, EnterSaltaLosBotonesFueraDeSuOrdenYTabLosAlcanza) {
    VentanaDatos v;
    auto* lista = new QPushButton(u"..."_qs, &v);
    v.layout()->addWidget(lista);
    // The button was created last and would come after "Aceptar"; these two calls put it between
    // the first two boxes, where Enter would stop if it simply followed the tab order.
    QWidget::setTabOrder(v.campos[0], lista);
    QWidget::setTabOrder(lista, v.campos[1]);
    U::FueraDelOrdenIntro(*lista);
    int intListas = 0;
    QObject::connect(lista, &QPushButton::clicked, [&] { ++intListas; });
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.campos[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.campos[0]->hasFocus(); }));
    QTest::keyClick(v.campos[0], Qt::Key_Return);
    EXPECT_TRUE(v.campos[1]->hasFocus()) << "past the list button";
    EXPECT_EQ(intListas, 0);
    v.campos[0]->setFocus();
    QTest::keyClick(v.campos[0], Qt::Key_Tab);
    EXPECT_TRUE(lista->hasFocus()) << "Tab reaches it";
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(intListas, 1);
    // Several in a row are all passed over.
    auto* otra = new QPushButton(u"..."_qs, &v);
    v.layout()->addWidget(otra);
    // The chain is now first box, lista, otra, second box, so skipping a single button would leave
    // the focus on otra.
    QWidget::setTabOrder(lista, otra);
    QWidget::setTabOrder(otra, v.campos[1]);
    U::FueraDelOrdenIntro(*otra);
    v.campos[0]->setFocus();
    QTest::keyClick(v.campos[0], Qt::Key_Return);
    EXPECT_TRUE(v.campos[1]->hasFocus());
}

TEST(B_Utilidades_Comun, VersionEnElTitulo) {
    // Puts the compiled version back however the test ends, since the version set below outlives
    // the test's own objects and later tests could read it.
    struct Restaurar {
        ~Restaurar() { Plataforma::EstablecerVersion(Plataforma::VersionCompilada()); }
    } restaurar;
    struct Caso {
        int major, minor, revision;
        QString esperado;
    };
    // A revision of 0 gives a plain "v1.1"; the others add "Test" and the third number, so 1.1.2
    // reads "Test v1.1.2". The parts are whole numbers: the minor 10 keeps its zero.
    const Caso casos[] = {
        {1, 1, 0, u"Resumen anual (v1.1)"_qs},
        {1, 1, 2, u"Resumen anual (Test v1.1.2)"_qs},
        {2, 10, 0, u"Resumen anual (v2.10)"_qs},
        {1, 0, 13, u"Resumen anual (Test v1.0.13)"_qs},
    };
    for (const Caso& c : casos) {
        Plataforma::EstablecerVersion({c.major, c.minor, c.revision});
        // A new window for each case, so the suffix goes on a bare title.
        QWidget v;
        v.setWindowTitle(u"Resumen anual"_qs);
        U::PonerVersionTitulo(v);
        EXPECT_EQ(v.windowTitle(), c.esperado);
    }
}

TEST(B_Utilidades_Comun, EnterPasaAlCampoSiguienteDentroDeUnaVentanaHijaDelAreaPrincipal) {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal); // owned by the main window
    principal.setCentralWidget(area);
    auto* otra = new QLineEdit(&principal); // a field of the main window outside the child window
    // As the menu widget it shares the top-level window with the form but lies outside it. The
    // form's window() is the main window, so a move that searched all of that window could land
    // here.
    principal.setMenuWidget(otra);
    auto* hija = new VentanaDatos; // owned by its sub-window
    area->addSubWindow(hija)->show();
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    hija->campos[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hija->campos[0]->hasFocus(); }));

    QTest::keyClick(hija->campos[0], Qt::Key_Return);
    EXPECT_TRUE(hija->campos[1]->hasFocus());
    QTest::keyClick(hija->campos[1], Qt::Key_Return);
    EXPECT_TRUE(hija->notas->hasFocus());
    EXPECT_FALSE(otra->hasFocus());
    // The main window's own field is not the child window's: Enter there is left alone.
    otra->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return otra->hasFocus(); }));
    QTest::keyClick(otra, Qt::Key_Return);
    EXPECT_TRUE(otra->hasFocus());
}
