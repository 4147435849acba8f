// The attached-documents database put in place: copied whole only where it is missing; where it
// exists, the definition tables take the shipped rows (and a missing table is made) in one
// transaction while the user's documents stay as they are, also through an installation.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

// Both the input handed to the scripts and the reference the expected values are read from. The
// tests change copies of it and run only SELECTs on this file, because an edit here would alter
// what the other tests compare with.
const QString kEnviada = QStringLiteral(ZJ_BINARY_DIR "/data/_DA/DA.MDB");

// Runs the CMake script to its end and returns its exit code, or -1 when it cannot start or takes
// more than 60 s. In that case pSalida is left untouched.
int Poner(const QString& strDestino, QString* pSalida = nullptr) {
    QProcess p;
    // readAll reads standard output only, so the channels are merged to get CMake's error
    // messages, which go to standard error, into pSalida.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // CMake takes the -D values in order, so they have to stand before -P for the script to see
    // them.
    p.start(QStringLiteral(ZJ_CMAKE_COMMAND),
            {"-DSQLITE3=" ZJ_SQLITE3, "-DENVIADA=" + kEnviada, "-DDESTINO=" + strDestino, "-P",
             QStringLiteral(ZJ_DATA_CMAKE_DIR "/InstalarBaseDatosDA.cmake")});
    if (!p.waitForFinished(60000)) return -1;
    if (pSalida) *pSalida = QString::fromLocal8Bit(p.readAll());
    return p.exitCode();
}

// Runs the statements in the sqlite3 shell and returns what they print: a line a row, columns
// separated by '|', without the last line end. A non-zero exit code marks the test as failed, but
// the text is still returned.
QString Sqlite(const QString& strBase, const QString& strSQL) {
    QProcess p;
    p.start(QStringLiteral(ZJ_SQLITE3), {"-batch", strBase, strSQL});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// One row for each table of the user's documents. The columns are named, so the insertion also
// works on the older RECURSO that has only SECUENCIA, ORGANO and IMP_GARAN. The accent in 'Mío'
// shows whether the text keeps its encoding.
const char* kDocumentos = "INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO) VALUES (7, 'Mío');"
                          "INSERT INTO RECURSO (SECUENCIA, IMP_GARAN) VALUES (3, 12.5);"
                          "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Persona');";
// Reads back only columns that the older tables have too, so the same query serves before and
// after an update. With the rows above it prints 7|Mío, 3|12.5 and 12345678Z|Persona, provided
// that the shipped tables are empty.
const char* kLeerDocumentos =
    "SELECT SECUENCIA, ORGANO FROM REQUERIMIENTO; SELECT SECUENCIA, IMP_GARAN FROM RECURSO;"
    "SELECT NIF, NOMBRE FROM PERSONAS;";

} // namespace

// The _DA folder does not exist in the new temporary directory, so the script has to make it as
// well as the file.
TEST(BaseDatosDA, FaltaLaCopiaEntera) {
    QTemporaryDir dir;
    const QString strDestino = dir.filePath("_DA/DA.MDB");
    ASSERT_EQ(Poner(strDestino), 0);
    EXPECT_EQ(ZJTest::LeerBytes(strDestino), ZJTest::LeerBytes(kEnviada));
    EXPECT_EQ(Sqlite(strDestino, "PRAGMA integrity_check;"), "ok");
}

TEST(BaseDatosDA, ExistenteSoloCambiaLasDefiniciones) {
    QTemporaryDir dir;
    const QString strDestino = dir.filePath("DA.MDB");
    ASSERT_TRUE(QFile::copy(kEnviada, strDestino));
    // QFile::copy carries the source's permissions over; a read-only source would make the copy
    // refuse the changes below.
    QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
    // Three different differences: rows with another text, a row that is not shipped, and a
    // missing table. Adding the missing rows alone would leave the first two in place.
    Sqlite(strDestino,
           QString::fromUtf8(kDocumentos) +
               "UPDATE MENSAJES SET TXT_CAS='viejo'; INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO) "
               "VALUES ('VIEJO', 1, 'X', 'STR'); DROP TABLE LISTA_PERIODOS;");
    // Read before the script runs. The literal comparison further down proves that this text holds
    // the rows, since two empty readings would also be equal.
    const QString strDocumentos = Sqlite(strDestino, kLeerDocumentos);
    ASSERT_EQ(Poner(strDestino), 0);
    EXPECT_EQ(Sqlite(strDestino, kLeerDocumentos), strDocumentos) << "the documents are the user's";
    EXPECT_EQ(strDocumentos, QString::fromUtf8("7|Mío\n3|12.5\n12345678Z|Persona"));
    // Sorting by the first three columns makes the comparison independent of the order in which
    // rows were stored. A table added to this list needs at least three columns, or the ORDER BY
    // fails.
    for (const char* t : {"OBJETOS", "INTERFACES_BAS", "MENSAJES", "LISTA_PERIODOS", "MOD_EJ_PER"}) {
        const QString strSQL = QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3;").arg(t);
        EXPECT_EQ(Sqlite(strDestino, strSQL), Sqlite(kEnviada, strSQL)) << t;
    }
    EXPECT_EQ(Sqlite(strDestino, "PRAGMA integrity_check;"), "ok");
}

TEST(BaseDatosDA, UnaTablaDeDocumentosAntiguaRecibeLasColumnasQueLeFaltan) {
    QTemporaryDir dir;
    const QString strDestino = dir.filePath("DA.MDB");
    ASSERT_TRUE(QFile::copy(kEnviada, strDestino));
    QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
    // A file of the design before the appealed act's number and amount (and before the lists' views).
    Sqlite(strDestino, "DROP VIEW DOCUMENTOS_RECURSO; CREATE TABLE VIEJO AS SELECT SECUENCIA, ORGANO, "
                       "IMP_GARAN FROM RECURSO; DROP TABLE RECURSO;"
                       "ALTER TABLE VIEJO RENAME TO RECURSO;"
                       "INSERT INTO RECURSO (SECUENCIA, ORGANO, IMP_GARAN) VALUES (3, 'Mío', 12.5);");
    ASSERT_EQ(Poner(strDestino), 0);
    // The shell prints NULL and an empty text alike, so IS NULL is asked for: the two 1s say that
    // the added columns hold no value in the old row.
    EXPECT_EQ(Sqlite(strDestino,
                     "SELECT SECUENCIA, ORGANO, IMP_GARAN, NUM_LIQ IS NULL, IMPORTE IS NULL FROM RECURSO;"),
              QString::fromUtf8("3|Mío|12.5|1|1"));
    EXPECT_EQ(Sqlite(strDestino, "SELECT count(*) FROM pragma_table_info('RECURSO');"),
              Sqlite(kEnviada, "SELECT count(*) FROM pragma_table_info('RECURSO');"));
}

// A file from before the stored documents lists gets their views; an older form of one is
// replaced; the documents are listed through them.
TEST(BaseDatosDA, LasVistasDeLasListasSeCreanOSeRenuevan) {
    QTemporaryDir dir;
    const QString strDestino = dir.filePath("DA.MDB");
    ASSERT_TRUE(QFile::copy(kEnviada, strDestino));
    QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
    // One view is missing and the other exists with a different body, so creating views only where
    // the name is free would leave the column VIEJA in place.
    Sqlite(strDestino, QString::fromUtf8(kDocumentos) +
                           "UPDATE REQUERIMIENTO SET CON_NIF = '12345678Z', PERIODO = '1';"
                           "DROP VIEW DOCUMENTOS_REQUERIMIENTO; DROP VIEW DOCUMENTOS_RECURSO;"
                           "CREATE VIEW DOCUMENTOS_RECURSO AS SELECT 1 AS VIEJA;");
    ASSERT_EQ(Poner(strDestino), 0);
    // sqlite_master keeps the text of each CREATE VIEW, so the views must be made with the shipped
    // wording, not just give the same rows.
    const QString strVistas = "SELECT name, sql FROM sqlite_master WHERE type = 'view' ORDER BY name;";
    EXPECT_EQ(Sqlite(strDestino, strVistas), Sqlite(kEnviada, strVistas));
    EXPECT_EQ(Sqlite(strDestino, "SELECT NIF, NOMBRE, PER_CAS, SECUENCIA FROM DOCUMENTOS_REQUERIMIENTO;"),
              "12345678Z|Persona|Primer trimestre|7");
    // The row of RECURSO was inserted without any person's NIF, and the list must show it all the
    // same.
    EXPECT_EQ(Sqlite(strDestino, "SELECT SECUENCIA FROM DOCUMENTOS_RECURSO;"), "3");
}

// The code -1 of a script that did not run would also pass as non-zero; finding the path in the
// output shows that the script ran and named the file.
TEST(BaseDatosDA, UnFicheroQueNoEsBaseDeDatosQuedaComoEstaba) {
    QTemporaryDir dir;
    const QString strDestino = dir.filePath("DA.MDB");
    ASSERT_TRUE(ZJTest::EscribirBytes(strDestino, "esto no es una base de datos"));
    QString strSalida;
    EXPECT_NE(Poner(strDestino, &strSalida), 0);
    EXPECT_TRUE(strSalida.contains(strDestino)) << strSalida.toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(strDestino), "esto no es una base de datos");
}

TEST(BaseDatosDA, UnaInstalacionGuardaLosDocumentos) {
    QTemporaryDir dir;
    // Called twice on the same folder: first as a new installation, then over the user's changed
    // files. It installs what is already built, so the build must be complete before the test.
    auto Instalar = [&] {
        QProcess p;
        p.start(QStringLiteral(ZJ_CMAKE_COMMAND),
                {"--install", QStringLiteral(ZJ_BINARY_DIR), "--prefix", dir.path()});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    Instalar();
    const QString strDestino = dir.filePath("_DA/DA.MDB");
    EXPECT_EQ(ZJTest::LeerBytes(strDestino), ZJTest::LeerBytes(kEnviada));
    // The databases that become the user's data are the user's alone.
    const QString strTrabajo = dir.filePath("PAZ83W05.MDB"), strBloqueos = dir.filePath("PAZ83N05.MDB");
    // Qt reports the owner's rights again as those of the current user, hence both pairs. Equality
    // also fails on any right for group or others.
    for (const QString& f : {strDestino, strTrabajo, strBloqueos})
        EXPECT_EQ(QFile::permissions(f),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << f.toStdString();
    Sqlite(strDestino, kDocumentos);
    // The user's working data, older than the staged template (as after an update that rebuilt it).
    Sqlite(strTrabajo, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Persona');");
    const QByteArray bytTrabajo = ZJTest::LeerBytes(strTrabajo);
    {
        // The date is set back so that an installation that goes by file times would take the file
        // for outdated and replace it. setFileTime needs the file open.
        QFile f(strTrabajo);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2006, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
    // The installation's choices, written by the program at its first start, older than the
    // shipped defaults.
    const QString strIni = dir.filePath("PAZ83_2005.INI");
    ASSERT_TRUE(QFile::exists(strIni)) << "a new installation gets the shipped defaults";
    const QByteArray bytIni =
        "[Opciones]\r\nIdioma=E\r\n[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=RED\r\n"
        "CarpetaRed=/srv/compartida\r\n";
    ASSERT_TRUE(ZJTest::EscribirBytes(strIni, bytIni));
    {
        QFile f(strIni);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2006, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    }
    Instalar();
    // Compared by rows and not by bytes, because the definition tables of this file may be
    // rewritten; the next two files must stay identical byte for byte.
    EXPECT_EQ(Sqlite(strDestino, kLeerDocumentos), QString::fromUtf8("7|Mío\n3|12.5\n12345678Z|Persona"));
    EXPECT_EQ(ZJTest::LeerBytes(strTrabajo), bytTrabajo) << "the working database is the user's";
    EXPECT_EQ(ZJTest::LeerBytes(strIni), bytIni) << "the installation's choices are the user's";
    EXPECT_TRUE(QFile::exists(dir.filePath("_DA/_PRN/DEF_IMP_DA.TXT")));
    EXPECT_TRUE(QFile::exists(dir.filePath("_DA/_WMF/BOR.BMP")));
}

// `make run` over a run folder laid out before an update: the attached documents' definition file
// and pictures are the new ones, and their database gets the shipped definitions (and the columns
// its documents lack) with the user's documents kept, as an installation gives them. The user's
// databases that a run folder gets when it is made are the user's alone.
TEST(BaseDatosDA, PrepararLaEjecucionPoneAlDiaLosDocumentosAdjuntos) {
    QTemporaryDir dir;
    const QString strStage = dir.filePath("stage"), strRun = dir.filePath("run");
    const QString strVieja = dir.filePath("vieja.MDB");
    // The shipped database before the update: older messages, the appeal without the act's number
    // and amount.
    ASSERT_TRUE(QFile::copy(kEnviada, strVieja));
    QFile::setPermissions(strVieja, QFile::ReadOwner | QFile::WriteOwner);
    Sqlite(strVieja,
           "UPDATE MENSAJES SET TXT_CAS='viejo'; DROP VIEW DOCUMENTOS_RECURSO;"
           "CREATE TABLE VIEJO AS SELECT SECUENCIA, ORGANO, IMP_GARAN FROM RECURSO; DROP TABLE RECURSO;"
           "ALTER TABLE VIEJO RENAME TO RECURSO;");
    // Lays out the folder that prepare-run copies from. The second call writes over the same paths
    // with the new contents. "plantilla" is enough for PAZ83W05.MDB, since only its permissions
    // are checked.
    auto Escenificar = [&](const QByteArray& bytDefiniciones, const QByteArray& bytDibujo,
                           const QString& strBase) {
        ASSERT_TRUE(QDir().mkpath(strStage + "/_DA/_PRN"));
        ASSERT_TRUE(QDir().mkpath(strStage + "/_DA/_WMF"));
        ASSERT_TRUE(ZJTest::EscribirBytes(strStage + "/_DA/_PRN/DEF_IMP_DA.TXT", bytDefiniciones));
        ASSERT_TRUE(ZJTest::EscribirBytes(strStage + "/_DA/_WMF/DA_RECU1_C.PNG", bytDibujo));
        // Written from bytes because QFile::copy refuses a destination that exists, as it does on
        // the second call.
        ASSERT_TRUE(ZJTest::EscribirBytes(strStage + "/_DA/DA.MDB", ZJTest::LeerBytes(strBase)));
        ASSERT_TRUE(ZJTest::EscribirBytes(strStage + "/PAZ83W05.MDB", "plantilla"));
        // Readable by group and others on purpose: a plain copy would carry these rights into the
        // run folder and fail the check against soloUsuario.
        for (const char* f : {"/_DA/DA.MDB", "/PAZ83W05.MDB"})
            ASSERT_TRUE(QFile::setPermissions(strStage + f, QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ReadGroup | QFile::ReadOther));
    };
    auto Preparar = [&](const QString& strEnviada) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"),
                {QStringLiteral(ZJ_DATA_SOURCE_DIR "/../scripts/prepare-run"), strStage, strRun, strEnviada});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    };
    auto Modo = [](const QString& f) { return QFile::permissions(f); };
    const auto soloUsuario = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

    // An ASSERT inside a lambda leaves only the lambda; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(Escenificar("definiciones viejas", "dibujo viejo", strVieja));
    ASSERT_NO_FATAL_FAILURE(Preparar(strVieja));
    const QString strDA = strRun + "/_DA/DA.MDB";
    EXPECT_EQ(Modo(strDA), soloUsuario);
    EXPECT_EQ(Modo(strRun + "/PAZ83W05.MDB"), soloUsuario);
    // The documents go in between the two preparations, so the second one meets a database already
    // in use.
    Sqlite(strDA, kDocumentos);
    const QString strDocumentos = Sqlite(strDA, kLeerDocumentos);
    ASSERT_EQ(strDocumentos, QString::fromUtf8("7|Mío\n3|12.5\n12345678Z|Persona"));

    ASSERT_NO_FATAL_FAILURE(Escenificar("definiciones nuevas", "dibujo nuevo", kEnviada));
    ASSERT_NO_FATAL_FAILURE(Preparar(kEnviada));
    EXPECT_EQ(ZJTest::LeerBytes(strRun + "/_DA/_PRN/DEF_IMP_DA.TXT"), QByteArray("definiciones nuevas"));
    EXPECT_EQ(ZJTest::LeerBytes(strRun + "/_DA/_WMF/DA_RECU1_C.PNG"), QByteArray("dibujo nuevo"));
    EXPECT_EQ(Sqlite(strDA, kLeerDocumentos), strDocumentos) << "the documents are the user's";
    for (const char* t : {"OBJETOS", "INTERFACES_BAS", "INTERFACES_PAN", "MENSAJES", "LISTA_PERIODOS"}) {
        const QString strSQL = QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3;").arg(t);
        EXPECT_EQ(Sqlite(strDA, strSQL), Sqlite(kEnviada, strSQL)) << t;
    }
    // Names are sorted and in capitals, because a column added to an existing table goes to the
    // end, while the shipped table may have it elsewhere.
    EXPECT_EQ(Sqlite(strDA, "SELECT upper(name) FROM pragma_table_info('RECURSO') ORDER BY 1;"),
              Sqlite(kEnviada, "SELECT upper(name) FROM pragma_table_info('RECURSO') ORDER BY 1;"));
    EXPECT_EQ(Sqlite(strDA, "PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(Modo(strDA), soloUsuario) << "an existing file keeps its mode";
}
