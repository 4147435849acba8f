// The staged module reading data files built from valid records: what each fault of the file
// leaves in the errors file, and that every run without an output says so and ends with status 1.
#include "ApoyoModulo.h"
#include "ApoyoRegistros.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

using ZJTestModulo::Entrada;
using ZJTestModulo::Modulo;
using ZJTestRegistros::Campos;
using ZJTestRegistros::Registros;

namespace {

// The codes only the reading adds: none may follow the start of the outputs.
const QStringList kCodigosLectura = {"094", "1000", "826", "050",  "803", "804",
                                     "806", "809",  "812", "1001", "111"};

// The withholder's record "8" that declares the one default recipient (1200.00 paid, 170.00 withheld).
const Campos kUnPerceptor = {
    {"TOT_PER", "1"}, {"IMP_TOT_PER_IMPORTE", "120000"}, {"IMP_TOT_RET_ING_CUENTA", "17000"}};

struct ZJMZ8305Lectura : ::testing::Test {
    Registros r;

    QString L1() { return r.Linea("1"); }
    QString L8() { return r.Linea("8", kUnPerceptor); }
    QString L2() { return r.Linea("2"); }
    QStringList Declaracion() { return {L1(), L8(), L2()}; }

    static QByteArray bytFichero(const QStringList& p_lineas) {
        QByteArray b;
        for (const QString& s : p_lineas)
            b += Plataforma::bytAAnsi(s) + "\r\n";
        return b;
    }
    // Where the engine writes the field: the first place two of its values make the lines differ.
    qsizetype intPosicion(const QString& p_strTipo, const Campos& p_a, const Campos& p_b) {
        const QString a = r.Linea(p_strTipo, p_a), b = r.Linea(p_strTipo, p_b);
        for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) return i;
        ADD_FAILURE() << "the field is nowhere";
        return 0;
    }

    struct Corrida {
        Plataforma::ResultadoProceso r;
        std::vector<Entrada> entradas;
        QByteArray bytErrores;
    };
    static Corrida Correr(Modulo& m, const QByteArray& p_bytDatos, const QString& p_strMas = QString(),
                          const QString& p_strIdioma = "C") {
        Modulo::Escribir(m.strDatos, p_bytDatos);
        // The printed route's volumes go to a folder of the test, never to a drive dialog.
        QDir().mkpath(m.dir.filePath("UNIDAD"));
        m.EscribirParametros(m.strDatos, m.strErrores, p_strIdioma,
                             "UNIDAD=" + m.dir.filePath("UNIDAD") + "\r\n" + p_strMas);
        Corrida c;
        c.r = m.Ejecutar();
        c.bytErrores = Modulo::Leer(m.strErrores);
        c.entradas = ZJTestModulo::Entradas(c.bytErrores);
        return c;
    }
};

// A run that made no output: its outcome "103" and then exactly one serious entry "992"; status 1.
void ComprobarSinSalida(const ZJMZ8305Lectura::Corrida& c) {
    EXPECT_EQ(c.r.intCodigoSalida, 1);
    ASSERT_GE(c.entradas.size(), 2u);
    EXPECT_EQ(c.entradas.back().strCodigo, "992");
    EXPECT_EQ(c.entradas.back().strTipo, "GRV");
    EXPECT_EQ(ZJTestModulo::Codigos(c.entradas).count("992"), 1);
}

// A run whose reading passed: after the expected entries only the outputs' own, and its outcome
// agrees with its status (status 0 only with "102" last and no "992").
void ComprobarLlegaALasSalidas(const ZJMZ8305Lectura::Corrida& c, const QStringList& p_prefijo) {
    const QStringList codigos = ZJTestModulo::Codigos(c.entradas);
    ASSERT_GE(codigos.size(), p_prefijo.size() + 1) << codigos.join(' ').toStdString();
    EXPECT_EQ(codigos.mid(0, p_prefijo.size()), p_prefijo) << codigos.join(' ').toStdString();
    for (const QString& s : codigos.mid(p_prefijo.size()))
        EXPECT_FALSE(kCodigosLectura.contains(s)) << codigos.join(' ').toStdString();
    const bool booExito = codigos.last() == u"102";
    EXPECT_EQ(c.r.intCodigoSalida, booExito ? 0 : 1) << codigos.join(' ').toStdString();
    EXPECT_EQ(codigos.contains("992"), !booExito);
    if (!booExito) ComprobarSinSalida(c);
}

} // namespace

TEST_F(ZJMZ8305Lectura, FallosDelFicheroParanLaLecturaConSuEntrada) {
    struct Caso {
        const char* szNombre;
        QStringList lineas;
        QStringList codigos; // every entry, in order
        int intNumero;       // of the reading's own entry (the second)
        QString strReferencia;
    };
    const QString strRef = "DECL000000001";
    const std::vector<Caso> casos = {
        {"recipient before any withholder", {L2()}, {"094", "803", "103", "992"}, 0, ""},
        {"additional record before any withholder", {L8()}, {"094", "803", "103", "992"}, 0, ""},
        {"recipient without the additional record", {L1(), L2()}, {"094", "804", "103", "992"}, 1, ""},
        {"a second additional record", {L1(), L8(), L8(), L2()}, {"094", "803", "103", "992"}, 1, strRef},
        {"declaration without recipients, at the next one",
         {L1(), L8(), L1(), L8(), L2()},
         {"094", "806", "103", "992"},
         1,
         strRef},
        {"declaration without recipients, at the end", {L1(), L8()}, {"094", "806", "103", "992"}, 1, strRef},
        {"submitter without declarations", {r.Linea("0"), r.Linea("6")}, {"094", "812", "103", "992"}, 0, ""},
        {"two declarations without submitter",
         Declaracion() + Declaracion(),
         {"094", "1001", "103", "992"},
         2,
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        const Corrida run = Correr(m, bytFichero(c.lineas));
        ASSERT_TRUE(run.r.booTerminado);
        EXPECT_EQ(ZJTestModulo::Codigos(run.entradas), c.codigos) << run.bytErrores.toStdString();
        ComprobarSinSalida(run);
        ASSERT_GE(run.entradas.size(), 2u);
        EXPECT_EQ(run.entradas[1].strTipo, "GRV");
        EXPECT_EQ(run.entradas[1].intNumero, c.intNumero);
        EXPECT_EQ(run.entradas[1].strReferencia, c.strReferencia);
    }
}

TEST_F(ZJMZ8305Lectura, FicheroVacioYNombreDeInternet) {
    struct Caso {
        const char* szNombre;
        QByteArray bytDatos;
        QString strInternet;
        QStringList codigos; // empty: the reading passes and the outputs run
    };
    const QByteArray bytValido = bytFichero(Declaracion());
    const std::vector<Caso> casos = {
        {"empty file", "", "", {"094", "826", "103", "992"}},
        {"blank lines only", "\r\n   \r\n\r\n", "", {}},
        {"one declaration between blank lines", "\r\n" + bytValido + "  \r\n", "", {}},
        {"Internet name in capitals", bytValido, "SALIDA.Z83", {}},
        {"Internet name in small letters", bytValido, "SALIDA.z83", {"094", "1000", "103", "992"}},
        {"Internet name of another extension", bytValido, "SALIDA.Z84", {"094", "1000", "103", "992"}},
        {"Internet name without a point", bytValido, "Z83", {"094", "1000", "103", "992"}},
        {"empty file and a wrong Internet name", "", "SALIDA", {"094", "1000", "826", "103", "992"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        const QString strMas =
            c.strInternet.isEmpty() ? QString() : "FICHEROINTERNET=" + m.dir.filePath(c.strInternet) + "\r\n";
        const Corrida run = Correr(m, c.bytDatos, strMas);
        ASSERT_TRUE(run.r.booTerminado);
        if (c.codigos.isEmpty()) {
            ComprobarLlegaALasSalidas(run, {"094"});
        } else {
            EXPECT_EQ(ZJTestModulo::Codigos(run.entradas), c.codigos) << run.bytErrores.toStdString();
            ComprobarSinSalida(run);
        }
    }
}

TEST_F(ZJMZ8305Lectura, UnRegistroMalFormadoDaUnaEntradaPorProblemaYNadaMas) {
    // Two fields broken in the withholder record; what follows is never looked at, even a worse line.
    QString strMal = L1();
    strMal[intPosicion("1", {{"CP", "48005"}}, {{"CP", "48006"}})] = u'X';
    strMal[intPosicion("1", {{"EJERCICIO_1", "2005"}}, {{"EJERCICIO_1", "2004"}})] = u'Y';
    QString strMal2 = L2();
    strMal2[intPosicion("2", {{"RET_PRACT", "15000"}}, {{"RET_PRACT", "15001"}})] = u'Z';
    struct Caso {
        const char* szNombre;
        QStringList lineas;
        int intProblemas;
    };
    const std::vector<Caso> casos = {
        {"two broken fields", {strMal, L8(), L2()}, 2},
        {"one broken field, then an unknown line", {strMal2, "QQQQ"}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        QStringList lineas = c.lineas;
        if (c.intProblemas == 1) lineas = QStringList{L1(), L8()} + lineas;
        const Corrida run = Correr(m, bytFichero(lineas));
        QStringList esperados{"094"};
        for (int i = 0; i < c.intProblemas; ++i)
            esperados << "050";
        esperados << "103"
                  << "992";
        EXPECT_EQ(ZJTestModulo::Codigos(run.entradas), esperados) << run.bytErrores.toStdString();
        ComprobarSinSalida(run);
        for (int i = 1; i <= c.intProblemas && i < int(run.entradas.size()); ++i) {
            EXPECT_TRUE(run.entradas[i].strTexto.startsWith("Formato de registro incorrecto: "))
                << run.entradas[i].strTexto.toStdString();
            EXPECT_GT(run.entradas[i].strTexto.size(), QString("Formato de registro incorrecto: ").size());
        }
    }
}

// A line longer or shorter than its format, or holding a control character, is a format problem:
// its "050" says which, the reading ends, nothing is output.
TEST_F(ZJMZ8305Lectura, LineasDeOtraLongitudOConCaracteresDeControl) {
    const QString str1 = L1(), str8 = L8(), str2 = L2();
    QString strControl = str8;
    strControl[intPosicion("8", {{"NOMBREREPRESENTK4R", "ANA"}}, {{"NOMBREREPRESENTK4R", "BNA"}})] = QChar(1);
    QString str2SinBlancos = str2;
    while (str2SinBlancos.endsWith(u' '))
        str2SinBlancos.chop(1);
    ASSERT_LT(str2SinBlancos.size(), str2.size()) << "the recipient's line ends in blanks";
    struct Caso {
        const char* szNombre;
        QStringList lineas;
        QString strTexto;
    };
    const std::vector<Caso> casos = {
        {"ten characters too many", {str1 + QString(10, u'0'), str8, str2}, "demasiado larga"},
        {"cut at 95", {str1.left(95), str8, str2}, "demasiado corta"},
        {"trailing blanks stripped", {str1, str8, str2SinBlancos}, "demasiado corta"},
        {"a control character in a text", {str1, strControl, str2}, "carácter de control (código 1)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        const Corrida run = Correr(m, bytFichero(c.lineas));
        const QStringList codigos = ZJTestModulo::Codigos(run.entradas);
        ASSERT_TRUE(codigos.contains("050")) << run.bytErrores.toStdString();
        EXPECT_EQ(codigos.mid(codigos.indexOf("050") + 1), (QStringList{"103", "992"}))
            << run.bytErrores.toStdString();
        EXPECT_TRUE(run.entradas[static_cast<size_t>(codigos.indexOf("050"))].strTexto.contains(c.strTexto))
            << run.bytErrores.toStdString();
        ComprobarSinSalida(run);
        EXPECT_EQ(QDir(m.dir.filePath("UNIDAD")).entryList(QDir::Files), QStringList()) << "no volume";
    }
    // The same records whole pass.
    Modulo m;
    ComprobarLlegaALasSalidas(Correr(m, bytFichero({str1, str8, str2})), {"094"});
}

// A line between records that holds NULs, alone, after a CR or among blanks, is no blank line: a
// format problem ("050") that says so, the reading ends, nothing is output. Truly blank lines
// (nothing, or blanks only) are passed over and the run goes on to its outputs.
TEST_F(ZJMZ8305Lectura, UnaLineaDeNulosNoEsUnaLineaEnBlanco) {
    const QByteArray bytNulos(4, '\0');
    struct Caso {
        const char* szNombre;
        QByteArray bytLinea; // between the withholder's records, before its line end
        bool booBlanca;
    };
    const Caso casos[] = {
        {"NULs alone", bytNulos, false},
        {"NULs after a CR", "\r" + bytNulos, false},
        {"NULs among blanks", "   " + bytNulos + "   ", false},
        {"one NUL", QByteArray(1, '\0'), false},
        {"an empty line", "", true},
        {"blanks only", "      ", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        const QByteArray bytDatos = bytFichero({L1(), L8()}) + c.bytLinea + "\r\n" + bytFichero({L2()});
        const Corrida run = Correr(m, bytDatos);
        if (c.booBlanca) {
            ComprobarLlegaALasSalidas(run, {"094"});
            continue;
        }
        // One "050" for each run of control characters (the CR, the NULs), then the end.
        QStringList codigos = ZJTestModulo::Codigos(run.entradas);
        QString strTextos;
        for (const ZJTestModulo::Entrada& e : run.entradas)
            if (e.strCodigo == u"050") strTextos += e.strTexto + u'\n';
        codigos.removeAll("050");
        EXPECT_EQ(codigos, (QStringList{"094", "103", "992"})) << run.bytErrores.toStdString();
        EXPECT_TRUE(strTextos.contains("de control (código 0)")) << run.bytErrores.toStdString();
        ComprobarSinSalida(run);
        EXPECT_EQ(QDir(m.dir.filePath("UNIDAD")).entryList(QDir::Files), QStringList()) << "no volume";
    }
}

TEST_F(ZJMZ8305Lectura, TipoDeRegistroDesconocido) {
    // A line of no known format is told by its format check alone; a record of a format whose type
    // the reading does not take (a module whose formats hold one more, "5") gets "809".
    QString s = L2();
    s[0] = u'5';
    struct Caso {
        const char* szNombre;
        bool booFormatoCinco;
        QString strCodigo;
    };
    for (const Caso& c : {Caso{"no format", false, "050"}, Caso{"a format of type 5", true, "809"}}) {
        SCOPED_TRACE(c.szNombre);
        Modulo m;
        if (c.booFormatoCinco) {
            // The recipient's format again, under the type "5".
            QByteArray bytFormatos = Modulo::Leer(m.strPrn + "/F_ENT.TXT");
            for (const QByteArray& l : bytFormatos.split('\n'))
                if (l.startsWith(" 2    |")) {
                    QByteArray otra = l;
                    otra[1] = '5';
                    if (otra.contains("| TIPO_REG ")) otra.replace("| 2      |", "| 5      |");
                    bytFormatos += otra + '\n';
                }
            Modulo::Escribir(m.strPrn + "/F_ENT.TXT", bytFormatos);
        }
        const Corrida run = Correr(m, bytFichero({L1(), L8(), s, L2()}));
        EXPECT_EQ(ZJTestModulo::Codigos(run.entradas), (QStringList{"094", c.strCodigo, "103", "992"}))
            << run.bytErrores.toStdString();
        ComprobarSinSalida(run);
        ASSERT_GE(run.entradas.size(), 2u);
        // Its number: the declarations read so far; no reference.
        EXPECT_EQ(run.entradas[1].intNumero, c.booFormatoCinco ? 1 : 0);
        EXPECT_TRUE(run.entradas[1].strReferencia.isEmpty());
    }
}

TEST_F(ZJMZ8305Lectura, CaracteresOEMSoloConASCII) {
    // The recipient's name ends in a word of "Á": read as ANSI its OEM byte is no letter, the name keeps
    // two words and fails its rule.
    const QString strNombre = "GARCIA LOPEZ ÁÁ";
    QByteArray bytDatos;
    for (const QString& s : {L1(), L8(), r.Linea("2", {{"NOM_PER_2", strNombre}})})
        bytDatos += Plataforma::bytAOem(s) + "\r\n";
    struct Caso {
        const char* szTipo;
        bool booConvierte;
    };
    for (const Caso& c : {Caso{"ASCII", true}, Caso{"ascii", true}, Caso{"Ascii", true}, Caso{"ANSI", false},
                          Caso{"", false}}) {
        SCOPED_TRACE(c.szTipo);
        Modulo m;
        const Corrida run = Correr(m, bytDatos, QStringLiteral("TIPO_CARACTERES=%1\r\n").arg(c.szTipo));
        if (c.booConvierte) {
            ComprobarLlegaALasSalidas(run, {"094"});
        } else {
            const QStringList codigos = ZJTestModulo::Codigos(run.entradas);
            EXPECT_EQ(codigos.value(1), "012") << run.bytErrores.toStdString();
            EXPECT_EQ(codigos.mid(codigos.size() - 2), (QStringList{"103", "992"}));
            ComprobarSinSalida(run);
        }
    }
}

TEST_F(ZJMZ8305Lectura, FicheroDeErroresDeUnaEjecucionConFallos) {
    // A second additional record, in Basque: the whole errors file.
    Modulo m;
    const Corrida run = Correr(m, bytFichero({L1(), L8(), L8(), L2()}), QString(), "E");
    ASSERT_TRUE(run.r.booTerminado);
    EXPECT_EQ(run.r.intCodigoSalida, 1);
    const QList<QByteArray> lineas = run.bytErrores.split('\n');
    ASSERT_FALSE(lineas.isEmpty());
    // The start: its date in one fixed form and the data file's path.
    const QRegularExpression reInicio("^00000 {22}094   MEN   Inprimatze-prozesuaren hasiera: "
                                      "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d (.*)\\r$");
    const auto mInicio = reInicio.match(QString::fromLatin1(lineas[0]));
    ASSERT_TRUE(mInicio.hasMatch()) << lineas[0].toStdString();
    EXPECT_EQ(mInicio.captured(1).trimmed(), m.strDatos);
    const QByteArray bytResto = run.bytErrores.mid(lineas[0].size() + 1);
    const QByteArray bytEsperado =
        ZJTestRegistros::bytLeer(QStringLiteral(ZJ_TEST_DATA "/ERRORES_OCHO_REPETIDO.TXT"));
    ASSERT_FALSE(bytEsperado.isEmpty());
    EXPECT_EQ(bytResto, bytEsperado) << bytResto.toStdString();
}

TEST_F(ZJMZ8305Lectura, SIGTERMDuranteLaLectura) {
    // Many declarations; stopped from outside once the reading began (its copy of the data file is
    // made just before). The run ends at its next declaration: the declaration cut short is told,
    // then the cancel and the run's serious entry; no outcome "103".
    QByteArray bytDatos;
    const QByteArray bytDeclaracion = bytFichero(Declaracion());
    const int intDeclaraciones = 4000;
    for (int i = 0; i < intDeclaraciones; ++i)
        bytDatos += bytDeclaracion;
    Modulo m;
    Modulo::Escribir(m.strDatos, bytDatos);
    QDir().mkpath(m.dir.filePath("UNIDAD"));
    m.EscribirParametros(m.strDatos, m.strErrores, "C", "UNIDAD=" + m.dir.filePath("UNIDAD") + "\r\n");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(m.strModulo + "/ZJMZ8305", {"--headless", m.strParametros});
    ASSERT_TRUE(p.waitForStarted(30000));
    QElapsedTimer reloj;
    reloj.start();
    const QString strCopia = m.strModulo + "/QVSDAT.TXT";
    while (!QFileInfo::exists(strCopia) && reloj.elapsed() < 60000 && p.state() == QProcess::Running)
        QThread::msleep(5);
    ASSERT_EQ(p.state(), QProcess::Running);
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const std::vector<Entrada> entradas = ZJTestModulo::Entradas(Modulo::Leer(m.strErrores));
    const QStringList codigos = ZJTestModulo::Codigos(entradas);
    EXPECT_EQ(codigos, (QStringList{"094", "806", "111", "992"})) << codigos.join(' ').toStdString();
    ASSERT_EQ(entradas.size(), 4u);
    // Cut short: fewer declarations than the file holds.
    EXPECT_GE(entradas[1].intNumero, 1);
    EXPECT_LT(entradas[1].intNumero, intDeclaraciones);
    EXPECT_EQ(entradas[2].strTipo, "MEN");
    EXPECT_EQ(entradas[3].strTipo, "GRV");
}
