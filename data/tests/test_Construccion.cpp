// The build steps that make the staged data: a database from its scripts, and a UTF-8 text
// turned into CP1252 with CR LF. Both must fail loudly and leave nothing half made.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

// Runs the build's CMake scripts as child processes on small inputs and checks their exit code,
// their messages and the files they leave. ConstruirBase and ConvertirTexto put together the
// command lines and Ejecutar runs them, returning a Resultado whose code stays -1 if the program
// did not start, ran out of time or crashed. The Construccion fixture gives each test a temporary
// folder with "guiones" for the SQL scripts and "stage" for the output. Tests write their inputs
// first, run the step, and then look at the whole content of "stage", so leftovers count as
// failures.
struct Resultado {
    int intCodigo = -1;
    QString strSalida; // standard output and error together
};

Resultado Ejecutar(const QString& strPrograma, const QStringList& argumentos,
                   const QByteArray& entrada = {}) {
    QProcess p;
    // Puts error messages into the same text as normal output, where the tests look for the script
    // name or the line at fault.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(strPrograma, argumentos);
    if (!p.waitForStarted(30000)) return {};
    if (!entrada.isEmpty()) p.write(entrada);
    // The child sees the end of its input at once; otherwise a program that reads standard input
    // could wait until the time limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // child is still running.
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

// CMake takes -D definitions into account only when they come before -P, so the order of these
// arguments matters.
Resultado ConstruirBase(const QString& strCarpeta, const QString& strSalida) {
    return Ejecutar(QStringLiteral(ZJ_CMAKE_COMMAND),
                    {"-DSQLITE3=" ZJ_SQLITE3, "-DCARPETA=" + strCarpeta, "-DSALIDA=" + strSalida, "-P",
                     QStringLiteral(ZJ_DATA_CMAKE_DIR "/ConstruirBaseDatos.cmake")});
}

Resultado ConvertirTexto(const QString& strEntrada, const QString& strSalida) {
    return Ejecutar(QStringLiteral(ZJ_CMAKE_COMMAND),
                    {"-DICONV=" ZJ_ICONV, "-DENTRADA=" + strEntrada, "-DSALIDA=" + strSalida, "-P",
                     QStringLiteral(ZJ_DATA_CMAKE_DIR "/ConvertirTextoAnsi.cmake")});
}

// Asks through the sqlite3 program. Its error text would be part of the returned string, so a
// failed query shows up in the caller's comparison.
QString Consultar(const QString& strBase, const QString& strSQL) {
    return Ejecutar(QStringLiteral(ZJ_SQLITE3), {"-batch", strBase, strSQL}).strSalida.trimmed();
}

// Hidden files are included so that a temporary file whose name begins with a dot is also noticed.
// Subfolders are not listed.
QStringList FicherosDe(const QString& strCarpeta) {
    return QDir(strCarpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class Construccion : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without its
    // folders.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("guiones"));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("stage"));
    }
    QString Guion(const QString& strNombre, const QByteArray& sql) {
        const QString strRuta = m_dir.filePath("guiones/" + strNombre);
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        EXPECT_TRUE(ZJTest::EscribirBytes(strRuta, sql));
        return strRuta;
    }
    QString Carpeta() const { return m_dir.filePath("guiones"); }
    QString Stage() const { return m_dir.filePath("stage"); }
    QString Salida() const { return m_dir.filePath("stage/X.MDB"); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Construccion, LosGuionesSeAplicanEnOrdenDeNombre) {
    // The rows come after the schema only because of the names' order, not the order of writing.
    Guion("100_filas.sql", "INSERT INTO T (C) VALUES ('a');\nINSERT INTO T (C) VALUES ('b');\n");
    Guion("000_esquema.sql", "CREATE TABLE T (C TEXT COLLATE NOCASE PRIMARY KEY);\n");
    const auto r = ConstruirBase(Carpeta(), Salida());
    ASSERT_EQ(r.intCodigo, 0) << r.strSalida.toStdString();
    EXPECT_EQ(Consultar(Salida(), "SELECT group_concat(C, ',') FROM T"), "a,b");
    EXPECT_EQ(Consultar(Salida(), "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(FicherosDe(Stage()), QStringList({"X.MDB"}));
}

TEST_F(Construccion, UnGuionQueFallaParaLaConstruccionSinDejarBase) {
    Guion("000_esquema.sql", "CREATE TABLE T (C TEXT COLLATE NOCASE PRIMARY KEY);\n");
    Guion("100_filas.sql", "INSERT INTO T (C) VALUES ('a');\n");
    // The column ignores case, so 'X' repeats the key 'x'. The two earlier scripts and the first
    // insert of this one succeed, yet no database may remain.
    Guion("200_repetida.sql", "INSERT INTO T (C) VALUES ('x');\nINSERT INTO T (C) VALUES ('X');\n");
    const auto r = ConstruirBase(Carpeta(), Salida());
    EXPECT_NE(r.intCodigo, 0);
    EXPECT_TRUE(r.strSalida.contains("200_repetida.sql")) << r.strSalida.toStdString();
    EXPECT_TRUE(FicherosDe(Stage()).isEmpty()) << FicherosDe(Stage()).join(' ').toStdString();
}

TEST_F(Construccion, UnFalloDejaIntactaLaBaseAnterior) {
    Guion("000_esquema.sql", "CREATE TABLE T (C TEXT PRIMARY KEY);\nINSERT INTO T VALUES ('antes');\n");
    ASSERT_EQ(ConstruirBase(Carpeta(), Salida()).intCodigo, 0);
    const QByteArray anterior = ZJTest::LeerBytes(Salida());
    // The first insert is valid and the second names a table that does not exist, so the failure
    // comes after data was written. The message must name this script, which means that
    // 000_esquema.sql ran again without error; it could not if it were applied to the earlier
    // database, where T already exists.
    Guion("100_error.sql", "INSERT INTO T VALUES ('nueva');\nINSERT INTO NO_EXISTE VALUES (1);\n");
    const auto r = ConstruirBase(Carpeta(), Salida());
    EXPECT_NE(r.intCodigo, 0);
    EXPECT_TRUE(r.strSalida.contains("100_error.sql")) << r.strSalida.toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(Salida()), anterior);
    EXPECT_EQ(FicherosDe(Stage()), QStringList({"X.MDB"}));
}

TEST_F(Construccion, UnaReferenciaRotaParaLaConstruccion) {
    Guion("000_esquema.sql", "CREATE TABLE P (K TEXT PRIMARY KEY);\n"
                             "CREATE TABLE H (K TEXT REFERENCES P (K));\n");
    // SQLite accepts this orphan row by default, since it enforces REFERENCES only where foreign
    // keys are switched on. The build itself has to ask for the check.
    Guion("100_filas.sql", "INSERT INTO H VALUES ('huerfana');\n");
    EXPECT_NE(ConstruirBase(Carpeta(), Salida()).intCodigo, 0);
    EXPECT_FALSE(QFile::exists(Salida()));
}

TEST_F(Construccion, UnaCarpetaSinGuionesEsUnError) {
    EXPECT_NE(ConstruirBase(Carpeta(), Salida()).intCodigo, 0);
    EXPECT_FALSE(QFile::exists(Salida()));
}

TEST_F(Construccion, TextoUtf8PasaACP1252ConCRLF) {
    struct Caso {
        const char* nombre;
        QByteArray fuente;
        QByteArray esperado;
    };
    // The literals are split after \x91 and \xD1 because a hex escape takes in every hex digit
    // that follows, and the next letter, A, is one. The cases also fix that a missing final line
    // end is added, that CR LF is not doubled and that an empty text stays empty.
    const std::vector<Caso> casos = {
        {"lf",
         "01|A CORU\xC3\x91"
         "A\n02|\xE2\x82\xAC y \xC2\xBA\n",
         "01|A CORU\xD1"
         "A\r\n02|\x80 y \xBA\r\n"},
        {"sin_fin_de_linea", "A|B\nC|D", "A|B\r\nC|D\r\n"},
        {"ya_crlf", "A|B\r\nC|D\r\n", "A|B\r\nC|D\r\n"},
        {"lineas_vacias", "A\n\n\nB\n", "A\r\n\r\n\r\nB\r\n"},
        {"vacio", "", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString strEntrada = m_dir.filePath(QString::fromLatin1(caso.nombre) + ".txt");
        const QString strSalida = Stage() + "/" + caso.nombre + ".TXT";
        ASSERT_TRUE(ZJTest::EscribirBytes(strEntrada, caso.fuente));
        const auto r = ConvertirTexto(strEntrada, strSalida);
        ASSERT_EQ(r.intCodigo, 0) << r.strSalida.toStdString();
        EXPECT_EQ(ZJTest::LeerBytes(strSalida), caso.esperado);
    }
}

TEST_F(Construccion, TodoCaracterDeCP1252IdaYVuelta) {
    // Every character the code page defines survives: Qt's decoder is the oracle for iconv.
    QByteArray cp1252;
    for (int b = 0x20; b <= 0xFF; ++b) {
        // CP1252 assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D, and 0x7F is the DEL
        // control. As 0x7F and 0x8F skip the line break below, the bytes 0x70 to 0x9F form a
        // single line.
        if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        cp1252.append(char(b));
        if (b % 16 == 15) cp1252.append("\r\n");
    }
    cp1252.append("\r\n");
    QStringDecoder dec("windows-1252");
    const QString str = dec.decode(cp1252);
    ASSERT_FALSE(dec.hasError());
    QString strLf = str;
    // The input gets plain LF, so the CR LF in the expected bytes must come from the conversion.
    strLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString strEntrada = m_dir.filePath("todos.txt");
    ASSERT_TRUE(ZJTest::EscribirBytes(strEntrada, strLf.toUtf8()));
    const auto r = ConvertirTexto(strEntrada, Stage() + "/TODOS.TXT");
    ASSERT_EQ(r.intCodigo, 0) << r.strSalida.toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(Stage() + "/TODOS.TXT"), cp1252);
}

TEST_F(Construccion, UnCaracterFueraDeCP1252ParaLaConstruccionYNombraLaLinea) {
    struct Caso {
        const char* nombre;
        QByteArray fuente;
        const char* linea;
    };
    // Each linea is the text expected right after the file name, so the first case must report
    // "flecha.txt:3:". In the last case \xC3 opens a two-byte sequence, but "(" cannot continue
    // it.
    const std::vector<Caso> casos = {
        {"flecha", "A|B\nC|D\nE|\xE2\x86\x92\n", ":3:"}, // U+2192, no CP1252 byte
        {"bom",
         "\xEF\xBB\xBF"
         "A|B\n",
         ":1:"},                                    // a byte-order mark
        {"utf8_invalido", "A|B\nC|\xC3(\n", ":2:"}, // not UTF-8 at all
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString strEntrada = m_dir.filePath(QString::fromLatin1(caso.nombre) + ".txt");
        const QString strSalida = Stage() + "/" + caso.nombre + ".TXT";
        ASSERT_TRUE(ZJTest::EscribirBytes(strEntrada, caso.fuente));
        // An earlier output is put in place first, so that the checks below can tell an untouched
        // file from one that was emptied or replaced.
        ASSERT_TRUE(ZJTest::EscribirBytes(strSalida, "anterior\r\n"));
        const auto r = ConvertirTexto(strEntrada, strSalida);
        EXPECT_NE(r.intCodigo, 0);
        EXPECT_TRUE(r.strSalida.contains(QString::fromLatin1(caso.nombre) + ".txt" + caso.linea))
            << r.strSalida.toStdString();
        // The earlier output stays whole, and no temporary file is left beside it.
        EXPECT_EQ(ZJTest::LeerBytes(strSalida), QByteArray("anterior\r\n"));
        EXPECT_EQ(FicherosDe(Stage()), QStringList({QString::fromLatin1(caso.nombre) + ".TXT"}));
        // The next case expects only its own file in the folder.
        QFile::remove(strSalida);
    }
}
