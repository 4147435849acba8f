// The staged module on folders of its own: how each start-up failure ends, and what a run leaves.
#include "ApoyoK4R.h"

#include <functional>

using namespace ZJTestK4R;

namespace {

const QFileDevice::Permissions kSoloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Qt reports the owner's rights twice, as Owner and as User bits. Dropping the read and write User
// bits lets the result be compared with kSoloUsuario; a right for the group or for others would
// still show and fail the comparison.
QFileDevice::Permissions Permisos(const QString& p_strRuta) {
    return QFile(p_strRuta).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser);
}

} // namespace

TEST(ZJMK4R05Arranque, FicheroVacioUnRegistroDeInicioYLasTresCopias) {
    Modulo m("CON BLANCOS/PARAMETROS DE LA EJECUCION.INI");
    Escribir(m.strErrores, "registros de otra ejecucion\r\n");
    // The argument is one path, blanks included, whether or not it came split.
    for (const QStringList& args :
         {QStringList{"--headless", m.strParametros}, m.strParametros.split(u' ')}) {
        // The second list has no --headless and cuts the path at its blanks. The file's name alone
        // has four, so at least five pieces must be joined again before the file can be found.
        const auto r = m.Ejecutar(args);
        ASSERT_TRUE(r.booTerminado) << r.strError.toStdString();
        EXPECT_EQ(r.intCodigoSalida, 0) << r.baErrores.toStdString();
        const auto v = m.Errores();
        // Exactly one record, on the second pass too: neither the old text nor the first run's
        // record may remain. It is an ASSERT because v[0] is read below.
        ASSERT_EQ(v.size(), 1u) << Leer(m.strErrores).toStdString();
        // Number 0 and the row of dashes go with a record of the run itself, not of a certificate.
        EXPECT_EQ(v[0].lngNumero, 0);
        EXPECT_EQ(v[0].strReferencia, "----------");
        EXPECT_EQ(v[0].strCodigo, "094");
        EXPECT_EQ(v[0].strTipo, "MEN");
        EXPECT_TRUE(v[0].strDescripcion.startsWith(
            QString::fromUtf8("Inicio del proceso de impresión de certificados: ")))
            << v[0].strDescripcion.toStdString();
        EXPECT_TRUE(v[0].strDescripcion.endsWith(" " + m.strDatos)) << v[0].strDescripcion.toStdString();
        const std::vector<std::pair<QString, QString>> copias = {
            {"QVSPAR.TXT", m.strParametros}, {"QVSDAT.TXT", m.strDatos}, {"QVSERR.TXT", m.strErrores}};
        for (const auto& [copia, original] : copias) {
            SCOPED_TRACE(copia.toStdString());
            // Compared once the run has ended, so QVSERR.TXT must match the errors file in its
            // final state, not as it stood at some earlier step.
            EXPECT_EQ(Leer(m.strModulo + "/" + copia), Leer(original));
            EXPECT_EQ(Permisos(m.strModulo + "/" + copia), kSoloUsuario);
        }
        EXPECT_EQ(Permisos(m.strErrores), kSoloUsuario);
    }
}

TEST(ZJMK4R05Arranque, FicheroDeDatosQueNoSePuedeLeer) {
    struct Caso {
        QString strDatos;
        QString strIdioma;
        QString strCaja;
    };
    const QString strTitulo = "[Darizido Tavru Pernosta K4R -2005 (Test V.1.1)] ";
    // A data file given as "-" is reported without a name, while a path that does not exist is
    // added in brackets. The third case repeats the second in the other language, where only the
    // text changes.
    const std::vector<Caso> casos = {
        {"-", "C", "No se puede leer el fichero de datos de los certificados"},
        {"/no/existe/DATOS.TXT", "C",
         "No se puede leer el fichero de datos de los certificados (/no/existe/DATOS.TXT)"},
        {"/no/existe/DATOS.TXT", "E", "Ezin da ziurtagirien datu-fitxategia irakurri (/no/existe/DATOS.TXT)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strDatos.toStdString() + " " + c.strIdioma.toStdString());
        Modulo m;
        Escribir(m.strErrores, "registros de otra ejecucion\r\n");
        m.EscribirParametros(c.strDatos, m.strErrores, c.strIdioma);
        const auto r = m.Ejecutar();
        ASSERT_TRUE(r.booTerminado);
        EXPECT_EQ(r.intCodigoSalida, 1);
        // The line break straight after the text matters: for "-" it proves that no bracketed name
        // follows the message.
        EXPECT_TRUE(QString::fromUtf8(r.baErrores).contains(strTitulo + c.strCaja + "\n"))
            << r.baErrores.toStdString();
        EXPECT_FALSE(m.booHayCopias());
        const auto v = m.Errores();
        ASSERT_EQ(v.size(), 1u) << Leer(m.strErrores).toStdString();
        EXPECT_EQ(Resumen(v), QStringList{"0 990 GRV"});
        // The record must end with the same text as the message on the error output, in the run's
        // language.
        EXPECT_TRUE(v[0].strDescripcion.endsWith(c.strCaja)) << v[0].strDescripcion.toStdString();
    }
}

TEST(ZJMK4R05Arranque, CadaFicheroDeDefinicionRotoParaEnSuPaso) {
    struct Caso {
        const char* szNombre;
        std::function<void(Modulo&)> fnRomper;
        bool booErroresConocido; // the errors file is named by then: the old one is gone
        bool booRegistro;        // and holds the one serious record
    };
    // Both helpers return a function that keeps only the pointers to its texts, so they must be
    // given literals or texts that outlive the cases.
    const auto Quitar = [](const char* f) { return [f](Modulo& m) { QFile::remove(m.strPrn + "/" + f); }; };
    const auto Anadir = [](const char* f, const char* linea) {
        return [f, linea](Modulo& m) {
            QFile fi(m.strPrn + "/" + f);
            // Leaves only this function when it fails; the case then runs with the file unbroken,
            // and the expectations below fail as well.
            ASSERT_TRUE(fi.open(QIODevice::Append));
            fi.write(linea);
        };
    };
    // Two rows stand apart. Without PAR_ENTRADA_K4R the run ends before the errors file is known,
    // so its old text stays. With no ERROR format in F_LOG_K4R the file is known and emptied, but
    // no record is written.
    const std::vector<Caso> casos = {
        {"sin PAR_ENTRADA_K4R", Quitar("PAR_ENTRADA_K4R.TXT"), false, false},
        {"parametros no validos", [](Modulo& m) { m.EscribirParametros("", m.strErrores); }, true, true},
        {"sin OBJ_OBJ_K4R", Quitar("OBJ_OBJ_K4R.TXT"), true, true},
        {"propiedad de un objeto desconocido",
         Anadir("OBJ_PRO_K4R.TXT", "OTRO|1|X|x|x|STR|||1||99|||TEXTO||TXT|1|TXT|1||0|\r\n"), true, true},
        {"sin F_ENT_K4R", Quitar("F_ENT_K4R.TXT"), true, true},
        {"sin F_PDF_K4R", Quitar("F_PDF_K4R.TXT"), true, true},
        {"F_LOG_K4R sin ERROR",
         [](Modulo& m) { Escribir(m.strPrn + "/F_LOG_K4R.TXT", " OTRO|  -  | A | TXT | 5 |\r\n"); }, true,
         false},
        {"sin DEF_IMP_K4R", Quitar("DEF_IMP_K4R.TXT"), true, true},
        {"mensaje de cinco campos", Anadir("MENSAJES_K4R.TXT", "999|MEN|a|b|c\r\n"), true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        // A certificate is supplied so that the broken definition is the only thing in the way.
        // The break comes last, so that nothing written in the set-up can undo it.
        m.Datos(Certificado());
        Escribir(m.strErrores, "registros de otra ejecucion\r\n");
        c.fnRomper(m);
        const auto r = m.Ejecutar();
        ASSERT_TRUE(r.booTerminado) << r.strError.toStdString();
        EXPECT_EQ(r.intCodigoSalida, 1);
        EXPECT_TRUE(r.baErrores.contains("[Inicializar Objetos] Error en la inicialización de objetos"))
            << r.baErrores.toStdString();
        EXPECT_FALSE(m.booHayCopias());
        const QByteArray bytErrores = Leer(m.strErrores);
        // The old text must be there exactly when the errors file was not yet known: finding it in
        // the other cases, or missing it in this one, fails.
        EXPECT_EQ(bytErrores.contains("otra ejecucion"), !c.booErroresConocido) << bytErrores.toStdString();
        // What is left is the old line of text, not records, so there is nothing to summarise.
        if (!c.booErroresConocido) continue;
        if (c.booRegistro)
            EXPECT_EQ(Resumen(m.Errores()), QStringList{"0 990 GRV"}) << bytErrores.toStdString();
        else
            EXPECT_TRUE(bytErrores.isEmpty()) << bytErrores.toStdString();
    }
}

TEST(ZJMK4R05Arranque, SinFicheroDeParametrosNiUsuarioNoTocaNada) {
    Modulo m;
    Escribir(m.strErrores, "registros de otra ejecucion\r\n");
    // Both passes share one module, so the old errors file and the lack of copies are checked
    // after each.
    for (const QStringList& args : {QStringList{}, QStringList{"--headless"}}) {
        const auto r = m.Ejecutar(args);
        ASSERT_TRUE(r.booTerminado);
        // Code 2 tells a run given no parameter file from the start-up failures in the other
        // tests, which end with 1.
        EXPECT_EQ(r.intCodigoSalida, 2);
        EXPECT_TRUE(r.baErrores.contains("fichero de parámetros")) << r.baErrores.toStdString();
        EXPECT_EQ(Leer(m.strErrores), "registros de otra ejecucion\r\n");
        EXPECT_FALSE(m.booHayCopias());
    }
}

TEST(ZJMK4R05Arranque, ElFicheroDeErroresNoSigueUnEnlace) {
    Modulo m;
    const QString strDestino = m.dir.filePath("AJENO.TXT");
    Escribir(strDestino, "ajeno\r\n");
    // The name has to be free first, because QFile::link does not replace an existing file.
    QFile::remove(m.strErrores);
    ASSERT_TRUE(QFile::link(strDestino, m.strErrores));
    const auto r = m.Ejecutar();
    EXPECT_EQ(r.intCodigoSalida, 1);
    // Opening the errors file for writing through the link would have emptied or changed this
    // target.
    EXPECT_EQ(Leer(strDestino), "ajeno\r\n");
    EXPECT_FALSE(m.booHayCopias());
}

TEST(ZJMK4R05Arranque, ElFicheroDeErroresNoPuedeSerUnaEntrada) {
    struct Caso {
        const char* szNombre;
        std::function<QString(Modulo&)> fnErrores; // the errors file's name, given the run's files
        QString strIdioma;
        QString strCaja;
    };
    const QString strES =
        QString::fromUtf8("El fichero de errores no puede ser el de datos ni el de parámetros: ");
    const QString strEU = "Akatsen fitxategia ezin da datu-fitxategia edo parametroen fitxategia izan: ";
    const std::vector<Caso> casos = {
        {"el de datos", [](Modulo& m) { return m.strDatos; }, "C", strES},
        {"el de parametros", [](Modulo& m) { return m.strParametros; }, "E", strEU},
        {"un enlace al de datos",
         [](Modulo& m) {
             // The link has a path of its own, so comparing the names as text would not show that
             // it leads to the data file.
             const QString strEnlace = m.dir.filePath("ENLACE.TXT");
             EXPECT_TRUE(QFile::link(m.strDatos, strEnlace));
             return strEnlace;
         },
         "C", strES},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        m.Datos(Certificado());
        // Asked for before the parameters are written, because they must carry this name and the
        // third case creates its link here.
        const QString strErrores = c.fnErrores(m);
        m.EscribirParametros(m.strDatos, strErrores, c.strIdioma);
        // Read after EscribirParametros, which rewrites the parameter file, and before the run, so
        // that any difference later comes from the module.
        const QByteArray bytDatos = Leer(m.strDatos), bytParametros = Leer(m.strParametros);
        const auto r = m.Ejecutar();
        ASSERT_TRUE(r.booTerminado);
        EXPECT_EQ(r.intCodigoSalida, 1);
        // The message gives the name as the parameters have it: for the link, the link's own path
        // and not the data file's.
        EXPECT_TRUE(QString::fromUtf8(r.baErrores).contains(c.strCaja + strErrores))
            << r.baErrores.toStdString();
        EXPECT_EQ(Leer(m.strDatos), bytDatos) << "the data file is kept";
        EXPECT_EQ(Leer(m.strParametros), bytParametros) << "the parameter file is kept";
        EXPECT_FALSE(m.booHayCopias());
    }
}
