// The search for last year's working database and its dialog.
#include "ApoyoBdAnterior.h"
#include "BFG_FIC.h"
#include "BuscarBdAnterior.h"
#include "Dialogos.h"
#include "F_BUSCAR_BD.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "Ini.h"
#include "PAZ83_MAIN.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using PAZ83::clsObtenerBdAnterior;
using PAZ83::F_BUSCAR_BD;
using Plataforma::BotonesDialogo;
using Plataforma::GuionDialogosActivo;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using ZJTest::Control;
using ZJTest::GuionVentanas;

namespace {

// Decodes a narrow literal as UTF-8, so that accented captions keep their letters when they are
// compared with the program's text.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Compared in full by the tests that reach the question, so a change in its wording or its line
// break shows in several of them at once.
const QString strPREGUNTA = U("No se ha encontrado la instalación del programa del ejercicio anterior.\n"
                              "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?");

// Any earlier content is dropped by Truncate, and the file is closed when f goes out of scope, so
// the bytes are on disk before the code under test opens it. A failed ASSERT_TRUE returns from
// this helper alone; the calling test goes on.
void EscribirFichero(const QString& strRuta, const QByteArray& bytes) {
    QFile f(strRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QLineEdit* Txt(QWidget& w) {
    return Control<QLineEdit>(&w, QStringLiteral("Txt"));
}
// The index is that of the button in the window: 0 browses, 1 accepts and 2 cancels, as the
// caption tests below confirm.
QPushButton* Cmd(QWidget& w, int i) {
    return Control<QPushButton>(&w, QStringLiteral("Cmd"), i);
}

// Each test gets its own temporary folder and its own search object, but "QVS.INI" lies outside
// that folder, at the path the program itself works out. That is why it is removed both before and
// after each test: codes left in it would be found by the next search.
class BuscarBd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // One canonical spelling of the temporary folder, without symbolic links, is the root of
        // the paths the tests build and later compare as plain strings.
        strBase = QDir(dir.path()).canonicalPath();
        strQVS = BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("QVS.INI"));
        QFile::remove(strQVS);
        // This is the file name the search looks for in the folder of an installed program, and
        // the name the dialog proposes when nothing is found.
        buscar.strBaseDatosEscritura = QStringLiteral("PAZ83W04.MDB");
        // Read inside the installed program's folder to learn whether its data live there or in a
        // network folder.
        buscar.StrFicheroINI = QStringLiteral("PAZ83_2004.INI");
        // No separator at the end: the proposal is expected as this folder, a slash and the
        // database name. The folder is never created, since a proposal need not exist.
        buscar.strRutaInstalacionDefecto = strBase + QStringLiteral("/defecto");
        buscar.strTituloAplicacion = QStringLiteral("Modelo Z83");
    }
    void TearDown() override { QFile::remove(strQVS); }

    // Last year's program installed in its own folder, listed in "QVS.INI" under strCodigo.
    QString Instalar(const QString& strCodigo, const QString& strCarpeta) {
        QDir().mkpath(strCarpeta);
        // The listed value is the folder plus a last part, "PAZ83_2004", and the tests expect the
        // database beside that part, not beneath it. EXPECT_TRUE is used because the ASSERT forms
        // need a function that returns void.
        EXPECT_TRUE(Plataforma::booEscribirIni(strQVS, QStringLiteral("PROGRAMAS DE AYUDA"), strCodigo,
                                               strCarpeta + QStringLiteral("/PAZ83_2004")));
        return strCarpeta;
    }
    // Appends in the order given, which is the order of the search. Each code looked up is taken
    // out of the collection, so the count left afterwards tells how far the search went.
    void Codigos(const QStringList& codigos) {
        for (const QString& c : codigos)
            buscar.colCodigos.booAgregar(Plataforma::Variante(c));
    }

    QTemporaryDir dir;
    QString strBase;
    QString strQVS;
    // Stands in for the message boxes: it records each one in cajas and answers from a queue, so a
    // test must enqueue its answer before the call that asks.
    GuionDialogosActivo dialogos;
    clsObtenerBdAnterior buscar;
};

// The shortest route: one code, listed in "QVS.INI", with a valid database in its folder. Neither
// the question nor the dialog may appear.
TEST_F(BuscarBd, InstalacionLocalSinPreguntar) {
    const QString strCarpeta = Instalar(QStringLiteral("ZJ04"), strBase + QStringLiteral("/Z83 2004"));
    const QString strBD = strCarpeta + QStringLiteral("/PAZ83W04.MDB");
    ApoyoBdAnterior::CrearAnterior(strBD);
    Codigos({QStringLiteral("ZJ04")});
    // Starts with rubbish to prove that the result is overwritten and not merely left as it was.
    QString strEncontrada = QStringLiteral("basura");
    EXPECT_TRUE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_EQ(strEncontrada, strBD);
    EXPECT_TRUE(dialogos->cajas.empty());
    // The single code was consumed by the successful lookup, so the count goes from 1 to 0.
    EXPECT_EQ(buscar.colCodigos.Count(), 0);
}

TEST_F(BuscarBd, InstalacionEnRed) {
    const QString strCarpeta = Instalar(QStringLiteral("ZJ04"), strBase + QStringLiteral("/programa"));
    const QString strRed = strBase + QStringLiteral("/red compartida");
    QDir().mkpath(strRed);
    const QString strIni = strCarpeta + QStringLiteral("/PAZ83_2004.INI");
    // Lower case and blanks around the word are deliberate: " red " must count as a network
    // installation just as "RED" does.
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"),
                                           QStringLiteral("TipoInstalacion"), QStringLiteral(" red ")));
    ASSERT_TRUE(Plataforma::booEscribirIni(strIni, QStringLiteral("Instalacion"),
                                           QStringLiteral("CarpetaRed"), strRed));
    // A copy in the install folder must not be taken: the data live in the network folder.
    ApoyoBdAnterior::CrearAnterior(strCarpeta + QStringLiteral("/PAZ83W04.MDB"));
    // Both copies are valid databases with the same name, so only the choice of folder can decide
    // the result.
    ApoyoBdAnterior::CrearAnterior(strRed + QStringLiteral("/PAZ83W04.MDB"));
    Codigos({QStringLiteral("ZJ04")});
    QString strEncontrada;
    EXPECT_TRUE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_EQ(strEncontrada, strRed + QStringLiteral("/PAZ83W04.MDB"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(BuscarBd, CodigoNoListadoORedSinCarpetaPasaAlSiguiente) {
    // ZJ03 is not listed; ZJ04 declares a network installation without its folder; XX04 is
    // a local installation with its database.
    const QString strRedMal = Instalar(QStringLiteral("ZJ04"), strBase + QStringLiteral("/malred"));
    // The file says "RED" but has no "CarpetaRed" key, so there is no folder to look in. This must
    // count as not found and let the search go on, not end it.
    ASSERT_TRUE(Plataforma::booEscribirIni(strRedMal + QStringLiteral("/PAZ83_2004.INI"),
                                           QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"),
                                           QStringLiteral("RED")));
    const QString strBueno = Instalar(QStringLiteral("XX04"), strBase + QStringLiteral("/bueno"));
    ApoyoBdAnterior::CrearAnterior(strBueno + QStringLiteral("/PAZ83W04.MDB"));
    // Three of the four codes are consumed: ZJ03 and ZJ04 fail, XX04 succeeds and the search stops
    // there. YY04 must be left, so the count is 4 - 3 = 1.
    Codigos({QStringLiteral("ZJ03"), QStringLiteral("ZJ04"), QStringLiteral("XX04"), QStringLiteral("YY04")});
    QString strEncontrada;
    EXPECT_TRUE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_EQ(strEncontrada, strBueno + QStringLiteral("/PAZ83W04.MDB"));
    // Fatal on purpose, because the next line reads the first element; the collection counts from
    // 1.
    ASSERT_EQ(buscar.colCodigos.Count(), 1);
    EXPECT_EQ(buscar.colCodigos.Item(1).strCStr(), QStringLiteral("YY04"));
}

// Unlike a code that is not listed, a listed program whose folder lacks the database stops the
// lookups. The next step is the question to the user, not the next code.
TEST_F(BuscarBd, ProgramaListadoSinBaseDeDatosTerminaLaBusqueda) {
    Instalar(QStringLiteral("ZJ04"), strBase + QStringLiteral("/vacio"));
    const QString strOtro = Instalar(QStringLiteral("XX04"), strBase + QStringLiteral("/otro"));
    // XX04 is given a valid database, so the test would find it and fail if the search went past
    // ZJ04.
    ApoyoBdAnterior::CrearAnterior(strOtro + QStringLiteral("/PAZ83W04.MDB"));
    Codigos({QStringLiteral("ZJ04"), QStringLiteral("XX04")});
    dialogos->EncolarRespuesta(RespuestaDialogo::No);
    QString strEncontrada = QStringLiteral("basura");
    EXPECT_FALSE(buscar.booObtenerBdEjAnterior(strEncontrada));
    // A failed search must leave the path empty, so that a caller cannot go on with an old value.
    EXPECT_TRUE(strEncontrada.isEmpty());
    // XX04 was never looked up; the question followed.
    EXPECT_EQ(buscar.colCodigos.Count(), 1);
    // Must hold before the box is indexed below.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, strPREGUNTA);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Darizido Tavru Pernosta"));
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Pregunta);
    EXPECT_EQ(dialogos->cajas[0].botones, BotonesDialogo::SiNo);
}

TEST_F(BuscarBd, SinFicheroQVSNiCodigos) {
    // No "QVS.INI" at all: the code reads as not installed.
    Codigos({QStringLiteral("ZJ04")});
    // With this set, a search that finds nothing returns false at once, without the question and
    // so without the dialog.
    buscar.booOmitirPregunta = true;
    QString strEncontrada;
    EXPECT_FALSE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_TRUE(dialogos->cajas.empty());

    // Nothing to look up: straight to the question; No ends it.
    clsObtenerBdAnterior otra;
    // The second object keeps its default settings and has no codes, which shows that the question
    // is asked unless it is switched off. The list of boxes was still empty, so exactly one is
    // expected.
    dialogos->EncolarRespuesta(RespuestaDialogo::No);
    EXPECT_FALSE(otra.booObtenerBdEjAnterior(strEncontrada));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, strPREGUNTA);
}

TEST_F(BuscarBd, FicheroQueNoEsBaseDeDatosNoSeUsa) {
    const QString strCarpeta = Instalar(QStringLiteral("ZJ04"), strBase + QStringLiteral("/falsa"));
    // The name and the folder are right and only the contents are wrong, so existence alone cannot
    // be what the search accepts.
    EscribirFichero(strCarpeta + QStringLiteral("/PAZ83W04.MDB"), "no soy una base de datos\n");
    Codigos({QStringLiteral("ZJ04")});
    buscar.booOmitirPregunta = true;
    QString strEncontrada;
    EXPECT_FALSE(buscar.booObtenerBdEjAnterior(strEncontrada));
    // The rejected path must not leak out to the caller, even though the file was found.
    EXPECT_TRUE(strEncontrada.isEmpty());
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(BuscarBd, ElUsuarioEligeElFicheroEnElDialogo) {
    // Lower case, while the expected name is in capitals: the dialog must accept the name in any
    // case and hand back the path as chosen.
    const QString strElegida = strBase + QStringLiteral("/en otra carpeta/paz83w04.mdb");
    QDir().mkpath(strBase + QStringLiteral("/en otra carpeta"));
    ApoyoBdAnterior::CrearAnterior(strElegida);
    dialogos->EncolarRespuesta(RespuestaDialogo::Si);
    GuionVentanas ventanas;
    QString strPropuesta, strTitulo;
    // The handler runs while the search is waiting in the dialog, so whatever the test wants to
    // check must be copied out of the window here, before the click on button 1 closes it.
    ventanas.Agregar(QStringLiteral("F_BUSCAR_BD"), [&](QDialog& d) {
        strPropuesta = Txt(d)->text();
        strTitulo = d.windowTitle();
        Txt(d)->setText(strElegida);
        Cmd(d, 1)->click();
    });
    QString strEncontrada;
    EXPECT_TRUE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_EQ(strEncontrada, strElegida);
    // The proposal was in the text box before the handler replaced it: default folder, slash,
    // database name.
    EXPECT_EQ(strPropuesta, strBase + QStringLiteral("/defecto/PAZ83W04.MDB"));
    EXPECT_EQ(strTitulo, U("Modelo Z83 - Recuperación de datos de la versión anterior."));
    EXPECT_EQ(dialogos->cajas.size(), 1u);
}

// The start-up's search proposes last year's database in the family's data folder of this
// machine (the user's home, or the folder "QVS.INI" names), not in a folder of another system's
// drive.
TEST_F(BuscarBd, ElArranqueProponeLaCarpetaDeDatosDeLaFamilia) {
    // Four settings of the data folder. An absent key and one of blanks both give the home folder;
    // a slash at the end is dropped, so "/datos qvs/" gives "/datos qvs"; backslashes are turned
    // into slashes.
    const struct {
        std::optional<QString> valor; // key "Datos" of section "Carpetas"; none: not written
        QString strCarpeta;
    } casos[] = {{std::nullopt, QDir::homePath()},
                 {QStringLiteral("   "), QDir::homePath()},
                 {strBase + QStringLiteral("/datos qvs/"), strBase + QStringLiteral("/datos qvs")},
                 {QString(strBase + QStringLiteral("/otros")).replace(u'/', u'\\'),
                  strBase + QStringLiteral("/otros")}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.strCarpeta.toStdString());
        // The case without a value has to stay first: "QVS.INI" is not removed between passes, so
        // once a later case has written the key it remains there until the next case overwrites
        // it.
        if (c.valor) {
            ASSERT_TRUE(Plataforma::booEscribirIni(strQVS, U("Carpetas"), U("Datos"), *c.valor));
        }
        dialogos->EncolarRespuesta(RespuestaDialogo::Si);
        // A new script for each pass, so that its only handler belongs to the dialog this pass
        // opens.
        GuionVentanas ventanas;
        QString strPropuesta;
        ventanas.Agregar(QStringLiteral("F_BUSCAR_BD"), [&](QDialog& d) {
            strPropuesta = Txt(d)->text();
            Cmd(d, 2)->click();
        });
        // True here means that the start-up may continue, not that data were recovered: the
        // handler cancels in every pass.
        EXPECT_TRUE(PAZ83::RecuperarDatosEjercicioAnterior(U("C"))) << "cancelled: the start goes on";
        EXPECT_EQ(strPropuesta, c.strCarpeta + QStringLiteral("/PAZ83W04.MDB"));
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].strTexto, strPREGUNTA);
        // The boxes pile up in the shared script; without this the second pass would count two.
        dialogos->cajas.clear();
    }
}

TEST_F(BuscarBd, CancelarElDialogoNoPreguntaOtraVez) {
    dialogos->EncolarRespuesta(RespuestaDialogo::Si);
    GuionVentanas ventanas;
    ventanas.Agregar(QStringLiteral("F_BUSCAR_BD"), [](QDialog& d) { Cmd(d, 2)->click(); });
    QString strEncontrada = QStringLiteral("basura");
    EXPECT_FALSE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_TRUE(strEncontrada.isEmpty());
    // One box, the question before the dialog. Cancelling is taken as the final answer, and the
    // next line confirms that the dialog was opened only once.
    EXPECT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(ventanas.vistas, QStringList{QStringLiteral("F_BUSCAR_BD")});
}

TEST_F(BuscarBd, FicheroDeOtroDisenoSeRechazaYSePideOtraVez) {
    // Right name, wrong contents: an SQLite file without the recipients' table.
    const QString strOtra = strBase + QStringLiteral("/PAZ83W04.MDB");
    // The file opens as SQLite and has a PERSONAS table, so it gets as far as the check of the
    // design. PRESENTADOR is missing, and the box is expected to name it.
    PruebaBD::Ejecutar(strOtra, {QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY)")});
    // A single answer is enough: the second opening of the dialog follows the rejection box
    // directly, without the question again.
    dialogos->EncolarRespuesta(RespuestaDialogo::Si);
    GuionVentanas ventanas;
    QString strSegunda;
    // Handlers are used in the order they were added: this one serves the first opening and
    // accepts the bad file.
    ventanas.Agregar(QStringLiteral("F_BUSCAR_BD"), [&](QDialog& d) {
        Txt(d)->setText(strOtra);
        Cmd(d, 1)->click();
    });
    // The second opening shows what the dialog kept from the first. Closing the window counts as
    // cancelling and ends the loop.
    ventanas.Agregar(QStringLiteral("F_BUSCAR_BD"), [&](QDialog& d) {
        strSegunda = Txt(d)->text();
        d.close();
    });
    QString strEncontrada;
    EXPECT_FALSE(buscar.booObtenerBdEjAnterior(strEncontrada));
    EXPECT_TRUE(strEncontrada.isEmpty());
    EXPECT_EQ(strSegunda, strOtra);
    // The question and the rejection, and nothing after the second dialog was closed.
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[1].strTitulo, QStringLiteral("Salverako Tavru Pernosta"));
    EXPECT_TRUE(dialogos->cajas[1].strTexto.startsWith(
        QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior")));
    EXPECT_TRUE(dialogos->cajas[1].strTexto.contains(QStringLiteral("PRESENTADOR")));
    EXPECT_EQ(dialogos->cajas[1].icono, IconoDialogo::Informacion);
}

TEST(ComprobarBdAnterior, SoloUnaBaseDeDatosDeEsteDiseno) {
    QTemporaryDir dir;
    const QString b = dir.path();
    ApoyoBdAnterior::CrearAnterior(b + QStringLiteral("/buena.mdb"));
    // The text contains the names of the tables, so a check that merely looked for them in the
    // bytes would be deceived.
    EscribirFichero(b + QStringLiteral("/texto.mdb"), "PERSONAS;PRESENTADOR;RETENEDOR;PERCEPTOR\r\n");
    // SQLite itself opens a file of no bytes as a new, empty database, so this one has to be
    // refused as not being a database at all.
    EscribirFichero(b + QStringLiteral("/vacio.mdb"), QByteArray());
    // A file that begins like a database and is none.
    EscribirFichero(b + QStringLiteral("/cabecera.mdb"),
                    QByteArray("SQLite format 3\0", 16) + QByteArray(100, 'x'));
    // The first three statements of the schema leave out the PERCEPTOR table, the one the expected
    // reason names.
    PruebaBD::Ejecutar(b + QStringLiteral("/sinperceptor.mdb"), ApoyoBdAnterior::EsquemaAnterior().mid(0, 3));
    // Here the table exists but has no NIF_RET column, which tests the check of columns apart from
    // that of tables.
    PruebaBD::Ejecutar(b + QStringLiteral("/sinclave.mdb"),
                       ApoyoBdAnterior::EsquemaAnterior().mid(0, 3) +
                           QStringList{QStringLiteral("CREATE TABLE PERCEPTOR (NIF TEXT, NOMBRE TEXT)")});
    // The view offers both NIF_RET and NIF, so it can only be refused for not being a table.
    PruebaBD::Ejecutar(
        b + QStringLiteral("/vista.mdb"),
        ApoyoBdAnterior::EsquemaAnterior().mid(0, 3) +
            QStringList{QStringLiteral("CREATE VIEW PERCEPTOR AS SELECT NIF AS NIF_RET, NIF FROM PERSONAS")});
    // A folder with a database's name: it exists on disk, yet must be reported as a missing file.
    QDir().mkpath(b + QStringLiteral("/carpeta.mdb"));

    // The reason is compared by its beginning, as what follows may vary. "cabecera.mdb" holds the
    // 16 bytes of an SQLite header, the final NUL included, and then 100 letters: it passes a look
    // at the header and fails only when it is read.
    struct Caso {
        const char* szFichero;
        bool booValida;
        const char* szMotivo;
    } casos[] = {
        {"buena.mdb", true, ""},
        {"texto.mdb", false, "El fichero no es una base de datos."},
        {"vacio.mdb", false, "El fichero no es una base de datos."},
        {"cabecera.mdb", false, "No se puede"},
        {"sinperceptor.mdb", false, "No tiene la tabla PERCEPTOR."},
        {"sinclave.mdb", false, "La tabla PERCEPTOR no tiene la columna NIF_RET."},
        {"vista.mdb", false, "No tiene la tabla PERCEPTOR."},
        {"carpeta.mdb", false, "No existe el fichero."},
        {"falta.mdb", false, "No existe el fichero."},
    };
    // Active for the whole loop to prove that both functions report through their results and
    // never show a box.
    GuionDialogosActivo dialogos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szFichero);
        QString strMotivo;
        QString strRuta = b + u'/' + QString::fromLatin1(c.szFichero);
        EXPECT_EQ(PAZ83::booComprobarBdAnterior(strRuta, strMotivo), c.booValida);
        // Both functions must agree on every file; this one gives the verdict without the reason.
        EXPECT_EQ(PAZ83::booValidarBdAnterior(strRuta), c.booValida);
        if (c.booValida)
            EXPECT_TRUE(strMotivo.isEmpty()) << strMotivo.toStdString();
        else
            EXPECT_TRUE(strMotivo.startsWith(U(c.szMotivo))) << strMotivo.toStdString();
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

// The dialog itself.
class BuscarBdDialogo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strBase = QDir(dir.path()).canonicalPath();
        // Nothing is created at this path, so tests that accept must type another one.
        strEsperada = strBase + QStringLiteral("/propuesta/PAZ83W04.MDB");
    }
    // The expected path is set before the window is shown, because showing it is what fills the
    // text box. Tests set their titles, mode and language before calling this for the same reason.
    void Mostrar() {
        frm.strBDE = strEsperada;
        frm.show();
    }
    QLabel* Etiqueta(const char* szNombre) { return frm.findChild<QLabel*>(QString::fromLatin1(szNombre)); }

    QTemporaryDir dir;
    QString strBase;
    QString strEsperada;
    GuionDialogosActivo dialogos;
    F_BUSCAR_BD frm;
};

TEST_F(BuscarBdDialogo, ModoRecuperacionEnCastellanoSiempre) {
    frm.strAplicacion = QStringLiteral("Modelo Z83");
    // Basque is asked for and must be ignored: in recovery mode the texts stay in Spanish. The
    // general mode below shows the same letter taking effect.
    frm.strIdioma = QStringLiteral("E");
    Mostrar();
    EXPECT_EQ(frm.windowTitle(), U("Modelo Z83 - Recuperación de datos de la versión anterior."));
    EXPECT_EQ(
        Etiqueta("lblMensaje")->text(),
        U("Indique la ubicación del archivo PAZ83W04.MDB si desea importar los datos que tenía grabados en "
          "la versión anterior."));
    EXPECT_TRUE(Etiqueta("lblNota")->isVisible());
    EXPECT_EQ(Etiqueta("lblNota")->text(), U("Nota: sólo podrá ejecutar este proceso en este momento."));
    EXPECT_EQ(Cmd(frm, 0)->text(), QStringLiteral("Examinar"));
    EXPECT_EQ(Cmd(frm, 1)->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(Cmd(frm, 2)->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(Txt(frm)->text(), strEsperada);
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Showing the window is not accepting it; the flag changes only when the accept button passes
    // its checks.
    EXPECT_FALSE(frm.booAceptado);
}

TEST_F(BuscarBdDialogo, ModoGeneralEnEuskera) {
    // Recovery is the default mode, so it has to be switched off here. The caller's own title and
    // message are then used, and the note about running the process only now is hidden.
    frm.booRecuperarAñoAnterior = false;
    frm.strTitulo = QStringLiteral("Importar");
    frm.strMensaje = QStringLiteral("Indique la base de datos");
    frm.strIdioma = QStringLiteral("E");
    Mostrar();
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Importar"));
    EXPECT_EQ(Etiqueta("lblMensaje")->text(), QStringLiteral("Indique la base de datos"));
    EXPECT_FALSE(Etiqueta("lblNota")->isVisible());
    EXPECT_EQ(Cmd(frm, 0)->text(), QStringLiteral("&Bilatu"));
    EXPECT_EQ(Cmd(frm, 1)->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(Cmd(frm, 2)->text(), QStringLiteral("&Utzi"));
}

TEST_F(BuscarBdDialogo, AceptarCompruebaExistenciaYNombre) {
    frm.booRecuperarAñoAnterior = false;
    frm.strTitulo = QStringLiteral("Buscar");
    Mostrar();
    const QString strOtroNombre = strBase + QStringLiteral("/OTRA.MDB");
    // One letter is enough, since the dialog looks at the existence and the name of the file and
    // never at its contents.
    EscribirFichero(strOtroNombre, "x");
    struct Caso {
        QString strTexto;
        QString strAviso;
    } casos[] = {
        {strBase + QStringLiteral("/no existe/PAZ83W04.MDB"), QStringLiteral("No existe el fichero.")},
        {strBase, QStringLiteral("No existe el fichero.")},
        {strOtroNombre, QStringLiteral("Nombre de Fichero incorrecto. 'PAZ83W04.MDB'")},
    };
    // Every refusal must leave the window open, the flag false and strBDE at the expected path.
    // The second case is a folder that exists, and it still gets the missing-file message.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strTexto.toStdString());
        dialogos->cajas.clear();
        Txt(frm)->setText(c.strTexto);
        Cmd(frm, 1)->click();
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].strTexto, c.strAviso);
        EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Buscar"));
        EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Informacion);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_FALSE(frm.booAceptado);
        EXPECT_EQ(frm.strBDE, strEsperada);
    }
    // Own messages of the caller.
    frm.strErrorFicheroInexistente = QStringLiteral("Falta.");
    dialogos->cajas.clear();
    Txt(frm)->setText(strBase + QStringLiteral("/nada"));
    // The message was changed while the window was already on show, so it is read at the click and
    // not when the window opens.
    Cmd(frm, 1)->click();
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, QStringLiteral("Falta."));

    // The expected name in any folder and any case; the path as typed.
    const QString strBuena = strBase + QStringLiteral("/paz83w04.Mdb");
    EscribirFichero(strBuena, "x");
    dialogos->cajas.clear();
    // The blank at the end is ignored when the file is looked for, but it is kept in strBDE, which
    // returns the text exactly as typed.
    Txt(frm)->setText(strBuena + QStringLiteral(" "));
    Cmd(frm, 1)->click();
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_TRUE(frm.booAceptado);
    EXPECT_EQ(frm.strBDE, strBuena + QStringLiteral(" "));
    EXPECT_FALSE(frm.isVisible());
}

TEST_F(BuscarBdDialogo, Examinar) {
    Mostrar();
    // Cancelled: nothing changes, nothing shown.
    Cmd(frm, 0)->click();
    // No file was enqueued, and the script answers such a request as cancelled.
    ASSERT_EQ(dialogos->peticiones.size(), 1u);
    EXPECT_EQ(dialogos->peticiones[0].strNombreInicial, QStringLiteral("PAZ83W04.MDB"));
    // Cleaned before comparing, so a separator at the end of the folder makes no difference.
    EXPECT_EQ(QDir::cleanPath(dialogos->peticiones[0].strCarpetaInicial),
              strBase + QStringLiteral("/propuesta"));
    // The database files' pair comes first, so that the dialog starts on it.
    EXPECT_TRUE(
        dialogos->peticiones[0].strFiltro.startsWith(QStringLiteral("Archivos de Base de Datos |*.mdb|")));
    EXPECT_TRUE(dialogos->peticiones[0].strFiltro.contains(QStringLiteral("Todos los archivos (*.*)|*.*")));
    EXPECT_EQ(Txt(frm)->text(), strEsperada);
    EXPECT_TRUE(dialogos->cajas.empty());

    dialogos->EncolarFichero(strBase + QStringLiteral("/elegida/PAZ83W04.MDB"));
    Cmd(frm, 0)->click();
    EXPECT_EQ(Txt(frm)->text(), strBase + QStringLiteral("/elegida/PAZ83W04.MDB"));
    // Choosing a file only fills the text box; the user still has to accept, and the checks run
    // then.
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.booAceptado);
}

TEST_F(BuscarBdDialogo, CancelarYCerrar) {
    Mostrar();
    Cmd(frm, 2)->click();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.booAceptado);
    EXPECT_EQ(frm.result(), QDialog::Rejected);

    // A second window, because the first already has a result. Closing from the title bar must end
    // just like the cancel button.
    F_BUSCAR_BD otro;
    otro.show();
    otro.close();
    EXPECT_FALSE(otro.booAceptado);
    EXPECT_EQ(otro.result(), QDialog::Rejected);
}

} // namespace
