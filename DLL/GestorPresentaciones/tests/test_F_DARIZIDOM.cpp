// The online-filing offer: when it is made, what each answer writes (the INI bytes compared after
// every case), the language, and the addresses it opens through the scripted document opener or
// refuses.
#include "ApoyoPresentaciones.h"
#include "Carpetas.h"
#include "F_DARIZIDOM.h"
#include "Sistema.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace ZJ05_GESPRE;
using ApoyoPre::Textos;

namespace {

// Ways of answering the window. MarcarConTextoYNo ticks the box by clicking the text beside it,
// and CajaCerrar and Esc leave without touching either button.
enum class Accion { Si, No, MarcarYSi, MarcarConTextoYNo, CajaCerrar, Esc };

// One row of the table: the file and language going in, the answer given, and what must come out.
// The two optional file states differ in meaning: an empty ini means that no file exists, an empty
// iniDespues means that the bytes must not change.
struct Caso {
    const char* nombre;
    std::optional<QByteArray> ini; // the file before; none: no file
    const char* idioma;
    std::optional<Accion> accion; // none: no window may open
    // True when an address was really opened. Pressing Yes is not enough: the rows with a refused
    // address answer Si and still expect false.
    bool booResultado;
    std::optional<QByteArray> iniDespues; // none: as before
    QStringList abiertos;                 // addresses handed to the opener
    int intCajas = 0;                     // boxes told
};

const QByteArray kSeccion = "[DariziDom]\r\n";
const QString kCas = F_DARIZIDOM::strDIRECCION_CAS_DEFECTO;
const QString kEus = F_DARIZIDOM::strDIRECCION_EUS_DEFECTO;

// Plays one answer on the open window with real mouse and key events, so the window's own signal
// wiring is tested too. Each branch ends with a button, a close or Esc, because
// booConectarDariziDom is still waiting for the window when this runs.
void Actuar(F_DARIZIDOM& frm, Accion a) {
    switch (a) {
    case Accion::Si:
        QTest::mouseClick(&frm.cmd(0), Qt::LeftButton);
        break;
    case Accion::No:
        QTest::mouseClick(&frm.cmd(1), Qt::LeftButton);
        break;
    case Accion::MarcarYSi:
        QTest::mouseClick(&frm.chk(), Qt::LeftButton);
        QTest::mouseClick(&frm.cmd(0), Qt::LeftButton);
        break;
    // The text is a label of its own, so a click on it reaches the box only if the window passes
    // it on. That is checked before No is pressed.
    case Accion::MarcarConTextoYNo:
        QTest::mouseClick(&frm.lblCheck(), Qt::LeftButton);
        EXPECT_TRUE(frm.chk().isChecked());
        QTest::mouseClick(&frm.cmd(1), Qt::LeftButton);
        break;
    case Accion::CajaCerrar:
        frm.close();
        break;
    case Accion::Esc:
        QTest::keyClick(&frm, Qt::Key_Escape);
        break;
    }
}

} // namespace

TEST(F_DARIZIDOM, CadaCasoConLosBytesDelINI) {
    // The first three rows open no window: n counts in either case and with spaces around it, and
    // so does an empty value. A missing key or file does open it. The answer goes to Mostrar, S
    // normally and N when the box was ticked; a key not there yet is added at the end of the
    // section, after Otra=1 for instance. With MostrarCheck=no the click on the box does not count
    // and S is written. Refused addresses still get Mostrar=S, plus one box told.
    const Caso casos[] = {
        {"Mostrar n", kSeccion + "Mostrar=n\r\n", "C", std::nullopt, false, std::nullopt, {}},
        {"Mostrar ' N '", kSeccion + "Mostrar= N \r\n", "C", std::nullopt, false, std::nullopt, {}},
        {"Mostrar vacío", kSeccion + "Mostrar=\r\n", "C", std::nullopt, false, std::nullopt, {}},
        {"sin fichero, Sí", std::nullopt, "C", Accion::Si, true, kSeccion + "Mostrar=S\r\n", {kCas}},
        {"sección en minúsculas, Sí",
         "[darizidom]\r\nMostrar=s\r\n",
         "",
         Accion::Si,
         true,
         "[darizidom]\r\nMostrar=S\r\n",
         {kCas}},
        {"marcar y Sí",
         kSeccion + "Mostrar=S\r\n",
         "C",
         Accion::MarcarYSi,
         true,
         kSeccion + "Mostrar=N\r\n",
         {kCas}},
        {"marcar con el texto y No",
         kSeccion + "Mostrar=S\r\n",
         "C",
         Accion::MarcarConTextoYNo,
         false,
         kSeccion + "Mostrar=N\r\n",
         {}},
        {"No", kSeccion + "Otra=1\r\n", "C", Accion::No, false, kSeccion + "Otra=1\r\nMostrar=S\r\n", {}},
        {"Esc es No", kSeccion + "Mostrar=S\r\n", "C", Accion::Esc, false, kSeccion + "Mostrar=S\r\n", {}},
        {"caja de cierre", kSeccion + "Mostrar=s\r\n", "C", Accion::CajaCerrar, false, std::nullopt, {}},
        {"check oculto escribe S",
         kSeccion + "MostrarCheck=no\r\n",
         "C",
         Accion::MarcarYSi,
         true,
         kSeccion + "MostrarCheck=no\r\nMostrar=S\r\n",
         {kCas}},
        {"euskera", kSeccion + "Mostrar=S\r\n", " e ", Accion::Si, true, std::nullopt, {kEus}},
        {"direcciones del INI",
         kSeccion + "WWWCas=https://otra.example/a b?x=1\r\nWWWEus=https://b.example/\r\n",
         "C",
         Accion::Si,
         true,
         kSeccion + "WWWCas=https://otra.example/a b?x=1\r\nWWWEus=https://b.example/\r\n"
                    "Mostrar=S\r\n",
         {"https://otra.example/a b?x=1"}},
        {"http rechazada",
         kSeccion + "WWWCas=http://otra.example/\r\n",
         "C",
         Accion::Si,
         false,
         kSeccion + "WWWCas=http://otra.example/\r\nMostrar=S\r\n",
         {},
         1},
        {"file rechazada",
         kSeccion + "WWWEus=file:///etc/passwd\r\n",
         "E",
         Accion::Si,
         false,
         kSeccion + "WWWEus=file:///etc/passwd\r\nMostrar=S\r\n",
         {},
         1},
        {"vacía rechazada",
         kSeccion + "WWWCas=\r\n",
         "C",
         Accion::Si,
         false,
         kSeccion + "WWWCas=\r\nMostrar=S\r\n",
         {},
         1},
        {"programa rechazado",
         kSeccion + "WWWCas=/usr/bin/xterm\r\n",
         "C",
         Accion::Si,
         false,
         kSeccion + "WWWCas=/usr/bin/xterm\r\nMostrar=S\r\n",
         {},
         1},
    };
    // Each row gets its own folder, script and window, so neither a file nor a recorded box or
    // address can pass from one row to the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir dir;
        const QString strIni = dir.filePath("PAZ83_2005.INI");
        if (c.ini) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strIni, *c.ini));
        }
        // Both scripts must be in place before the call, since they stand in for the message boxes
        // and for the document opener while it runs.
        Plataforma::GuionDialogosActivo guion;
        Plataforma::GuionAbridorActivo abridor;
        F_DARIZIDOM frm;
        bool booResultado = false;
        // The answer has to be registered before the call, which returns once the window has been
        // dealt with. Rows without an answer register none, as the call must come back by itself.
        if (c.accion) {
            ApoyoPre::AlAbrirse al("F_DARIZIDOM",
                                   [&](QWidget& w) { Actuar(static_cast<F_DARIZIDOM&>(w), *c.accion); });
            booResultado = frm.booConectarDariziDom(c.idioma, "", "", "", strIni);
        } else {
            booResultado = frm.booConectarDariziDom(c.idioma, "", "", "", strIni);
            EXPECT_FALSE(frm.isVisible());
        }
        EXPECT_EQ(booResultado, c.booResultado);
        // The public flag repeats the result and not the button: after Yes with an http address
        // both are false.
        EXPECT_EQ(frm.booSiPulsado, c.booResultado);
        QStringList abiertos;
        // toString gives the readable form of the address, so the space in "a b?x=1" compares
        // equal to the text in the INI.
        for (const QUrl& u : abridor->abiertos)
            abiertos << u.toString();
        EXPECT_EQ(abiertos, c.abiertos);
        // Falls back from iniDespues to the bytes before, and then to nothing when there was no
        // file. The close box row starts from a small s on purpose: had anything been written, it
        // would read S.
        const QByteArray esperado = c.iniDespues ? *c.iniDespues : c.ini.value_or(QByteArray());
        EXPECT_EQ(ZJTest::LeerBytes(strIni), esperado);
        EXPECT_EQ(static_cast<int>(guion->cajas.size()), c.intCajas)
            << Textos(guion.guion()).join('|').toStdString();
    }
}

TEST(F_DARIZIDOM, IdiomaTextosYDireccionQueNoSeAbre) {
    QTemporaryDir dir;
    const QString strIni = dir.filePath("PAZ83_2005.INI");
    // Both rounds use the same file. The first finds none and the second finds the Mostrar=S left
    // by the first, and the window opens in both. The small c also checks that the case of the
    // language does not matter.
    for (const char* idioma : {"E", "c"}) {
        const bool booEus = QString(idioma) == "E";
        Plataforma::GuionDialogosActivo guion;
        Plataforma::GuionAbridorActivo abridor;
        // The opener still records the address it is given but answers with a failure, so the test
        // can check both the address tried and the message that follows.
        abridor->lngResultadoAbrir = Plataforma::kShellSinAsociacion; // no browser
        F_DARIZIDOM frm;
        QStringList vistos;
        bool booCheck = false;
        {
            ApoyoPre::AlAbrirse al("F_DARIZIDOM", [&](QWidget& w) {
                auto& f = static_cast<F_DARIZIDOM&>(w);
                vistos << f.cmd(0).text() << f.cmd(1).text() << f.lblPregunta().text() << f.lblCheck().text()
                       << f.lblAviso().text() << f.windowTitle();
                // Noted inside the callback, because once the call has returned the window is
                // closed and its controls no longer count as visible.
                booCheck = f.chk().isVisible() && f.lblCheck().isVisible();
                EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                EXPECT_TRUE(f.lblPregunta().font().bold());
                QTest::keyClick(&f.cmd(0), Qt::Key_Return); // Enter: the default button, Yes
            });
            // An empty text keeps the built-in one.
            EXPECT_FALSE(
                frm.booConectarDariziDom(idioma, "Pregunta dada", "", booEus ? "Oharra" : "", strIni));
        }
        // The texts given replace the question and, in Basque, the notice. The text of the box was
        // passed empty in both rounds, so the built-in Spanish one stays even beside "&Bai" and
        // "&Ez".
        EXPECT_EQ(vistos, (QStringList{booEus ? "&Bai" : "&Sí", booEus ? "&Ez" : "&No", "Pregunta dada",
                                       "No volver a preguntar.",
                                       booEus ? "Oharra"
                                              : "Para transmitir por Internet, debe estar dado de alta en el "
                                                "sistema DariziDom",
                                       "DariziDom"}));
        EXPECT_TRUE(booCheck);
        ASSERT_EQ(abridor->abiertos.size(), 1u);
        EXPECT_EQ(abridor->abiertos[0].toString(), booEus ? kEus : kCas);
        // The failure is told in one box, in the window's language, and it names the address so
        // that the user can open it by hand.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_TRUE(guion->cajas[0].strTexto.contains(booEus ? kEus : kCas));
        EXPECT_TRUE(guion->cajas[0].strTexto.startsWith(booEus ? "Ezin izan da" : "No se ha podido abrir"));
        EXPECT_FALSE(frm.booSiPulsado);
        EXPECT_FALSE(frm.booActivo);
    }
    // Yes is remembered as S although the browser could not be opened: storing the answer does not
    // depend on the opening.
    EXPECT_EQ(ZJTest::LeerBytes(strIni), kSeccion + "Mostrar=S\r\n");
}

TEST(F_DARIZIDOM, SinFicheroDadoUsaElDeLaCarpetaDelPrograma) {
    QTemporaryDir dir;
    // The program folder is a setting shared by the whole process, so it is pointed at the
    // temporary folder here and put back at the end of the test.
    Plataforma::FijarCarpetaPrograma(dir.path());
    Plataforma::GuionDialogosActivo guion;
    Plataforma::GuionAbridorActivo abridor;
    ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath("DARIZIDOM.INI"), kSeccion + "Mostrar=N\r\n"));
    F_DARIZIDOM frm;
    // Returning false with no window shows that this file was read: with no file at all the window
    // would have opened, as in the "sin fichero" row.
    EXPECT_FALSE(frm.booConectarDariziDom("C", "", "", "", ""));
    EXPECT_EQ(frm.strFicheroConfiguracion(), dir.path() + "/DARIZIDOM.INI");
    EXPECT_TRUE(abridor->abiertos.empty());
    Plataforma::FijarCarpetaPrograma(QString());
}
