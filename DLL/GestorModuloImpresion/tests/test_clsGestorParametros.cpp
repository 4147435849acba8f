// The run parameters: the configuration file, the values read from a parameter file with their
// defaults, the checks, the shipped configurations joined to what the main program writes, and
// the dialog that stands for a missing parameter file.
#include "LineasTexto.h"
#include "clsGestorParametros.h"
#include "frmCargarParametros.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "Ini.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace ZJM05_GESMI;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;

namespace {

// Holds what the tests share: a temporary folder for the configuration and parameter files, and
// the list of message boxes opened while the test runs.
class Parametros : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Config(const QString& strTexto) {
        // The name is fixed, so a second call replaces the earlier configuration. A test that uses
        // several must load each one before writing the next.
        const QString s = dir.filePath("PAR_ENTRADA.TXT");
        EXPECT_TRUE(ZJTest::EscribirBytes(s, Plataforma::bytAAnsi(strTexto)));
        return s;
    }
    QString Ini(const QString& strTexto) {
        const QString s = dir.filePath("PAR.INI");
        EXPECT_TRUE(ZJTest::EscribirBytes(s, Plataforma::bytAAnsi(strTexto)));
        return s;
    }
    // A manager whose printers are the given ones (the first being the default).
    void Impresoras(clsGestorParametros& par, QStringList lst) {
        // Both functions keep their own copy of the list, so they stay valid after this helper
        // returns. An empty list also gives an empty default printer.
        par.fnImpresorasInstaladas = [lst] { return lst; };
        par.fnImpresoraPredeterminada = [lst] { return lst.isEmpty() ? QString() : lst.first(); };
    }
    QTemporaryDir dir;
    GuionDialogosActivo guion;
};

} // namespace

TEST(LineaDefinicion, ReglaUnicaDelSeparador) {
    struct Caso {
        const char* linea;
        int16_t campos;
        QStringList esperado;
    } casos[] = {
        {"S|TXT|Parametros|CLAVE|NOMBRE|1|",
         9,
         {"S", "TXT", "Parametros", "CLAVE", "NOMBRE", "1", "", "", ""}},
        {"a|b|", 9, {"a", "b", "", "", "", "", "", "", ""}},
        {"a||b", 0, {"a", "", "b"}},
        {" a \t|\tb c |", 0, {"a", "b c"}},
        {"1|2|3|4|5", 2, {"1", "2", "3", "4", "5"}},
        {"", 3, {"", "", ""}},
        {"|", 0, {""}},
    };
    // A separator at the end closes the last field and does not open another, so "|" is one empty
    // field. The count is a minimum: "a|b|" is filled up to nine fields, while five fields with a
    // count of 2 all stay. Blanks and tabs around a field are dropped.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        Coleccion col;
        // An element left from earlier shows that the collection is emptied before it is filled.
        col.booAgregar(Plataforma::Variante("restos de antes"));
        ASSERT_TRUE(booDescomponerLinea(QString::fromUtf8(c.linea), col, "|", c.campos));
        QStringList obtenido;
        for (const auto& v : col)
            obtenido << v.strCStr();
        EXPECT_EQ(obtenido, c.esperado);
    }
}

TEST_F(Parametros, ValoresYDefectos) {
    // The value has 310 characters, longer than a customary 255 character buffer, so a reader that
    // cuts long values would be noticed.
    const QString strLarga = QString(300, u'x') + "/datos.txt";
    clsGestorParametros par;
    Impresoras(par, {});
    // In each row the third and fourth fields are the section and key of the INI file, the fifth
    // the name the program uses, the sixth a number and the eighth the default. The row of blanks
    // is skipped, unlike in the message table, where a blank line stops the loading.
    ASSERT_TRUE(
        par.booCargar_FicConfiguracion(Config("S|TXT|Parametros|FICHERODATOS|F_DATOS|1|||SFC\r\n"
                                              "N|TXT|Parametros|IDIOMA|IDIOMA|2||C|TXT\r\n"
                                              "   \r\n"
                                              "N|TXT|Parametros|UNIDAD|UNIDAD|3||A:|TXT\r\n"
                                              "N|TXT|Parametros|IMPRESORA|IMPRESORA|4|| $(printer) |PRI\r\n"
                                              "N|TXT|Otra|SIETE|SIETE|5.0|-\r\n"
                                              "N|NUM|Parametros|COPIAS|COP|6||1|TXT\r\n")));
    bool booAceptado = false;
    const bool booValDef = false;
    // Sections and keys are written in another case than in the configuration and must still be
    // found. QVS has no row there and is read all the same.
    ASSERT_TRUE(
        par.booCargar_FicParametros(Ini("[parametros]\r\nficherodatos=" + strLarga +
                                        "\r\nIdioma=\r\nQVS=s\r\nCOPIAS=3\r\n[OTRA]\r\nSiete=siete\r\n"),
                                    booAceptado, booValDef));
    EXPECT_TRUE(booAceptado);
    EXPECT_EQ(par.strFicheroParametros, dir.filePath("PAR.INI"));
    EXPECT_EQ(par.strParametro("f_datos"), strLarga) << "the whole value, however long";
    EXPECT_EQ(par.strParametro("IDIOMA"), "C") << "present but empty: the default";
    EXPECT_EQ(par.strParametro("Unidad"), "A:") << "missing: the default";
    EXPECT_EQ(par.strParametro("IMPRESORA"), "") << "no printer installed";
    EXPECT_EQ(par.strParametro("SIETE"), "siete");
    EXPECT_EQ(par.lngParametro("COP"), 3);
    EXPECT_EQ(par.strParametro(" qvs "), "S");
    EXPECT_TRUE(par.BooQvs());
    EXPECT_EQ(par.strParametroCont(5), "siete") << "field 6 written with decimals";
    EXPECT_EQ(par.strParametroCont(2), "C");
    EXPECT_TRUE(guion->cajas.empty());
    // A lookup by number stays silent when there is no such row, while a lookup by an unknown name
    // opens a box, as the next lines show.
    EXPECT_EQ(par.strParametroCont(99), "");
    EXPECT_TRUE(guion->cajas.empty()) << "no row with that number is no error";

    // Not configured: said, and nothing.
    EXPECT_EQ(par.strParametro("NADA"), "");
    // IDIOMA exists but holds "C", so the number is 0 and a box tells of it. Callers cannot tell
    // this 0 from a real one by the result alone.
    EXPECT_EQ(par.lngParametro("IDIOMA"), 0) << "not a number";
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "strParametro");
    EXPECT_EQ(guion->cajas[1].strTitulo, "lngParametro");

    // With printers the default printer stands for "$(PRINTER)"; a changed value goes last.
    Impresoras(par, {"Laser de la oficina", "PDF"});
    // The same file is loaded again after the printers change, and IMPRESORA goes from empty to
    // the first printer of the list. The mark "$(printer)" is recognised in any case and with
    // blanks around it.
    ASSERT_TRUE(par.booCargar_FicParametros(dir.filePath("PAR.INI"), booAceptado, booValDef));
    EXPECT_EQ(par.strParametro("IMPRESORA"), "Laser de la oficina");
    par.strParametro("IDIOMA", "E");
    EXPECT_EQ(par.strParametro("idioma"), "E");
}

TEST_F(Parametros, DefectosCambiadosAntesDeCargar) {
    clsGestorParametros par;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(Config("S|TXT|Parametros|FICHERODATOS|F_DATOS|1|||SFC\r\n"
                                                      "S|TXT|Parametros|FICHEROERRORES|F_ERRORES|2|\r\n")));
    // The new defaults are set after the configuration, which creates the names, and before the
    // parameters, which use them. The name may be written in any case.
    par.FicheroDatosDefecto("/tmp/datos.txt", "f_datos");
    par.FicheroLOGDefecto("/tmp/errores.txt", "F_ERRORES");
    bool booAceptado = false;
    // A parameter file that does not exist is no error when a path is given: the load succeeds and
    // each value is its default.
    ASSERT_TRUE(par.booCargar_FicParametros(dir.filePath("no_existe.ini"), booAceptado, false));
    EXPECT_EQ(par.strParametro("F_DATOS"), "/tmp/datos.txt");
    EXPECT_EQ(par.strParametro("F_ERRORES"), "/tmp/errores.txt");
    EXPECT_TRUE(guion->cajas.empty());
    // With no row of that name there is no default to change, so a box is opened.
    par.FicheroDatosDefecto("x", "OTRO");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8("Establecer valor Parámetro"));
}

TEST_F(Parametros, ConfiguracionesRechazadas) {
    struct Caso {
        const char* nombre;
        const char* texto;
        const char* caja;
    } casos[] = {
        {"QVS as a name", "N|TXT|Parametros|A|A|1\r\nN|TXT|Parametros|QVS| qvs |2\r\n",
         "No se puede utilizar QVS como parametro"},
        {"a name twice", "N|TXT|Parametros|A|F_DATOS|1\r\nN|TXT|Parametros|B|f_datos|2\r\n", "repetido"},
    };
    // Names are compared trimmed and without regard to case: " qvs " clashes with the reserved
    // QVS, and "f_datos" repeats "F_DATOS". Either one makes the whole load fail with a single
    // box.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion->cajas.clear();
        clsGestorParametros par;
        EXPECT_FALSE(par.booCargar_FicConfiguracion(Config(QString::fromUtf8(c.texto))));
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_TRUE(guion->cajas[0].strTexto.contains(QString::fromUtf8(c.caja)))
            << guion->cajas[0].strTexto.toStdString();
    }
    clsGestorParametros par;
    guion->cajas.clear();
    // A missing configuration is an error, in contrast to a missing parameter file, because
    // without its rows there are no names or defaults to work with.
    EXPECT_FALSE(par.booCargar_FicConfiguracion(dir.filePath("no_existe.txt")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8("Cargar Configuración"));
}

TEST_F(Parametros, Validacion) {
    const QString strMayor = QString::fromUtf8("Error en Fichero de Parámetros. Se espera un valor numérico "
                                               "mayor que 0 en la entrada 'K' de la sección 'S'");
    const QString strNumero = QString::fromUtf8(
        "Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'K' de la sección 'S'");
    const QString strValor = QString::fromUtf8(
        "Error en Fichero de Parámetros. Se espera un valor en la entrada 'K' de la sección 'S'");
    struct Caso {
        const char* fila;
        const char* valor;
        QString error;
    } casos[] = {
        {"S|NUM|S|K|P|1", "0", strMayor},     {"S|NUM|S|K|P|1", "-3", strMayor},
        {"S|NUM|S|K|P|1", "", strMayor},      {"S|num|S|K|P|1", "7", QString()},
        {"S|NUM|S|K|P|1", "5abc", strNumero}, {"N|NUM|S|K|P|1", "5abc", strNumero},
        {"N|NUM|S|K|P|1", "", QString()},     {"N|NUM|S|K|P|1", "0", QString()},
        {"S|TXT|S|K|P|1", "", strValor},      {" S |TXT|S|K|P|1", "x", QString()},
        {"N|TXT|S|K|P|1", "", QString()},     {"S|OTRO|S|K|P|1", "", QString()},
    };
    // The first field S makes a value required. A required NUM must be above 0, so "", "0" and
    // "-3" give the same message, while "5abc" is refused as not numeric even when optional. An
    // empty optional number passes, and a type other than NUM or TXT passes even when required and
    // empty.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fila) + " = '" + c.valor + "'");
        clsGestorParametros par;
        ASSERT_TRUE(par.booCargar_FicConfiguracion(Config(QString::fromUtf8(c.fila) + "\r\n")));
        bool booAceptado = false;
        // Loading accepts any value, good or bad. The rules are applied only by
        // booValidarParametros, so a caller that skips it works with unchecked values.
        ASSERT_TRUE(par.booCargar_FicParametros(Ini("[S]\r\nK=" + QString::fromUtf8(c.valor) + "\r\n"),
                                                booAceptado, false));
        // The text starts out filled to show that a successful check empties it and does not leave
        // an old error behind.
        QString strError = "antes";
        EXPECT_EQ(par.booValidarParametros(strError), c.error.isEmpty());
        EXPECT_EQ(strError, c.error);
    }
    // The errors of the check come back in the text only; showing them is left to the caller.
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Parametros, QvsAntesDeCargar) {
    clsGestorParametros par;
    // Asked too early, the answer is false plus a box, the same false as for a run that is not
    // QVS. The parameters must therefore be loaded before anything depends on it.
    EXPECT_FALSE(par.BooQvs());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, "No se puede recupera Qvs antes de cargar el fichero de parámetros");
    EXPECT_TRUE(guion->cajas[0].strTitulo.isEmpty());
    // A run started by hand reads "N".
    bool booAceptado = false;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(Config("N|TXT|Parametros|IDIOMA|IDIOMA|1||C|TXT\r\n")));
    // The file has no QVS entry, so the value is "N" and BooQvs is false, now without another box.
    ASSERT_TRUE(par.booCargar_FicParametros(Ini("[Parametros]\r\nIDIOMA=E\r\n"), booAceptado, false));
    EXPECT_FALSE(par.BooQvs());
    EXPECT_EQ(par.strParametro("QVS"), "N");
}

// The shipped configurations against the parameter files the main program writes: key by key
// into a new file, FICHEROINTERNET left out of a printed run, no copies for an Internet file.
TEST_F(Parametros, ConfiguracionesInstaladasYFicherosDelProgramaPrincipal) {
    using Par = std::vector<std::pair<const char*, const char*>>;
    // The keys are those written to the INI file, the expected values those read back by parameter
    // name: COPIASINTERESADO=2 comes back as COP_INT "2". Names expected without a key, such as
    // TIPO_CARACTERES with "ANSI", show the defaults of the shipped configuration.
    struct Caso {
        const char* nombre;
        const char* config;
        Par claves;
        Par esperado;
    } casos[] = {
        {"printed run",
         "MODIMP/_PRN/PAR_ENTRADA.TXT",
         {{"FICHERODATOS", "/t/QVSA1.tmp"},
          {"FICHEROERRORES", "/t/QVSA2.tmp"},
          {"COPIASINTERESADO", "2"},
          {"COPIASADMINISTRACION", "1"},
          {"IMPRESORA", "PDF"},
          {"QVS", "S"},
          {"IDIOMA", "E"},
          {"TIPO_ORIGEN", "C"}},
         {{"F_DATOS", "/t/QVSA1.tmp"},
          {"F_ERRORES", "/t/QVSA2.tmp"},
          {"F_INTERNET", ""},
          {"IMPRESORA", "PDF"},
          {"IDIOMA", "E"},
          {"COP_INT", "2"},
          {"COP_ADM", "1"},
          {"TIPO_CARACTERES", "ANSI"},
          {"TIPO_ORIGEN", "C"},
          {"UNIDAD", ""}}},
        {"Internet run",
         "MODIMP/_PRN/PAR_ENTRADA.TXT",
         {{"FICHERODATOS", "/t/QVSB1.tmp"},
          {"FICHEROERRORES", "/t/QVSB2.tmp"},
          {"FICHEROINTERNET", "/u/Z83.Z83"},
          {"COPIASINTERESADO", "0"},
          {"COPIASADMINISTRACION", "0"},
          {"IMPRESORA", "PDF"},
          {"QVS", "S"},
          {"IDIOMA", "C"},
          {"TIPO_ORIGEN", "I"}},
         {{"F_DATOS", "/t/QVSB1.tmp"},
          {"F_ERRORES", "/t/QVSB2.tmp"},
          {"F_INTERNET", "/u/Z83.Z83"},
          {"IMPRESORA", "PDF"},
          {"IDIOMA", "C"},
          {"COP_INT", "0"},
          {"COP_ADM", "0"},
          {"TIPO_CARACTERES", "ANSI"},
          {"TIPO_ORIGEN", "I"},
          {"UNIDAD", ""}}},
        {"certificate run",
         "MK4R/_PRN/PAR_ENTRADA_K4R.TXT",
         {{"FICHERODATOS", "/t/QVSC1.tmp"},
          {"FICHEROERRORES", "/t/QVSC2.tmp"},
          {"COPIASINTERESADO", "1"},
          {"COPIASADMINISTRACION", "1"},
          {"IMPRESORA", "PDF"},
          {"QVS", "S"},
          {"IDIOMA", "C"}},
         {{"F_DATOS", "/t/QVSC1.tmp"},
          {"F_ERRORES", "/t/QVSC2.tmp"},
          {"IMPRESORA", "PDF"},
          {"IDIOMA", "C"},
          {"COP_INT", "1"},
          {"COP_ADM", "1"},
          {"TIPO_CARACTERES", "ANSI"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case has its own file, since keys are added one at a time and those of one run
        // would otherwise remain for the next.
        const QString strIni = dir.filePath(QString::fromUtf8(c.nombre) + ".ini");
        for (const auto& [clave, valor] : c.claves)
            ASSERT_TRUE(Plataforma::booEscribirIni(strIni, "Parametros", clave, valor));
        clsGestorParametros par;
        ASSERT_TRUE(
            par.booCargar_FicConfiguracion(QStringLiteral(ZJ_STAGE_DIR "/") + QString::fromUtf8(c.config)));
        bool booAceptado = false;
        ASSERT_TRUE(par.booCargar_FicParametros(strIni, booAceptado, false));
        QString strError;
        // The Internet run has 0 copies and must still pass, so the shipped rows for the copies
        // cannot be required numbers, which have to be above 0.
        EXPECT_TRUE(par.booValidarParametros(strError)) << strError.toStdString();
        for (const auto& [nombre, valor] : c.esperado)
            EXPECT_EQ(par.strParametro(nombre), QString::fromUtf8(valor)) << nombre;
        EXPECT_TRUE(par.BooQvs());
        EXPECT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
    }
}

// Without a parameter file the dialog asks for the values and its own INI file is read.
TEST_F(Parametros, SinFicheroElDialogo) {
    const QString strDialogo = dir.filePath("~FicPar.ini");
    for (const bool booAceptar : {true, false}) {
        SCOPED_TRACE(booAceptar ? "accepted" : "cancelled");
        clsGestorParametros par;
        ASSERT_TRUE(par.booCargar_FicConfiguracion(Config("S|TXT|Parametros|FICHERODATOS|F_DATOS|1|||SFC\r\n"
                                                          "N|TXT|Parametros|IDIOMA|IDIOMA|2||C|TXT\r\n")));
        bool booVisto = false;
        // Loading with an empty path opens a modal dialog and does not return until it is closed.
        // The timer runs inside the dialog's own event loop and plays the user there, so it has to
        // be started before the load.
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* frm = dynamic_cast<frmCargarParametros*>(QApplication::activeModalWidget());
            // The first ticks may come before the dialog is up; they do nothing and the timer
            // tries again 10 ms later.
            if (frm == nullptr) return;
            // Stopped before any click so that no further tick acts on a dialog that is already
            // closing.
            t.stop();
            booVisto = true;
            if (!booAceptar) {
                frm->cmdCancelar->click();
                return;
            }
            // The path is changed before accepting, so the dialog's INI file goes to the temporary
            // folder and not beside the program, where it would be by default.
            frm->strFicheroINI = strDialogo;
            // The entry boxes share one object name, and the Tag property tells which parameter
            // each one holds. Only F_DATOS is filled in; IDIOMA keeps its default, checked below
            // as "C".
            for (QLineEdit* txt : frm->findChildren<QLineEdit*>("txtEntradaParametro"))
                if (txt->property("Tag").toString() == "F_DATOS") txt->setText("/datos/QVSDAT.TXT");
            frm->cmdAceptar->click();
        });
        t.start();
        // Starts as the opposite of the expected answer, so the check below fails if the load
        // leaves it untouched.
        bool booAceptado = !booAceptar;
        // The load returns true even when the user cancels; only booAceptado tells the two apart,
        // so a caller has to look at both.
        ASSERT_TRUE(par.booCargar_FicParametros(QString(), booAceptado, false));
        EXPECT_TRUE(booVisto);
        EXPECT_EQ(booAceptado, booAceptar);
        if (booAceptar) {
            EXPECT_EQ(par.strFicheroParametros, strDialogo);
            EXPECT_EQ(par.strParametro("F_DATOS"), "/datos/QVSDAT.TXT");
            EXPECT_EQ(par.strParametro("IDIOMA"), "C");
        } else {
            // After a cancel the path is still the default one beside the program, so a path that
            // is filled in does not mean that the file was written or read.
            EXPECT_EQ(par.strFicheroParametros, QApplication::applicationDirPath() + "/~FicPar.ini");
        }
    }
}
