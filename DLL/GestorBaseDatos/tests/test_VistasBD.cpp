// Stored queries kept as a script and applied to a database, and the guarded opening of a file
// that came from outside the program; the files are read back by the sqlite3 tool.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "MotorBD.h"
#include "ResultadoBD.h"
#include "VistasBD.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace ApoyoBD;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::DefinicionVista;
using ZJ05_GESBAS::ErrorBD;
using ZJ05_GESBAS::MotorBD;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;

namespace {

// Holds what a naive cut at each semicolon would get wrong: both kinds of SQL comment, a statement
// over two lines, and a semicolon inside the literal 'x;y'.
const char* const GUION = R"sql(
-- The people.
CREATE VIEW V_UNO AS
  SELECT A, 'x;y' AS B FROM T;
/* Older names. */
CREATE VIEW V_DOS AS SELECT A FROM T WHERE A > 1;
)sql";

// The digest covers the whole content, so equal values before and after a step mean that no byte
// of the file changed. A file that cannot be opened gives an empty array.
QByteArray Huella(const QString& strFichero) {
    QFile f(strFichero);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5)
                                       : QByteArray();
}

// Line ends within a view's text are replaced first, because the tool's output is then split at
// line ends; without that a view written over two lines would come out as two entries. ORDER BY
// name puts V_DOS before V_UNO, whichever was created first.
QStringList Vistas(const QString& strBD) {
    // One line a view, its line ends as "|".
    return strSqlite3(strBD, "SELECT name || '=' || replace(sql, char(10), '|') FROM sqlite_master "
                             "WHERE type='view' ORDER BY name;")
        .split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(VistasBD, ElGuionDaSusVistasEnOrdenYRechazaLoDemas) {
    std::vector<DefinicionVista> vistas;
    ErrorBD error;
    ASSERT_TRUE(ZJ05_GESBAS::booLeerVistas(U(GUION), vistas, error)) << error.strDescripcion.toStdString();
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[0].strNombre, "V_UNO");
    // The stored text keeps the inner line break, its indentation and the quoted semicolon; the
    // closing semicolon and the comments before the statement are left out.
    EXPECT_EQ(vistas[0].strSQL, "CREATE VIEW V_UNO AS\n  SELECT A, 'x;y' AS B FROM T");
    EXPECT_EQ(vistas[1].strNombre, "V_DOS");
    EXPECT_EQ(vistas[1].strSQL, "CREATE VIEW V_DOS AS SELECT A FROM T WHERE A > 1");

    // One script for each ground of refusal: a statement that creates something else, two names
    // that differ only in case, a view whose SELECT does not parse, and a change of data. In the
    // second script both statements are valid alone; only the pair is refused.
    for (const char* malo : {"CREATE TABLE T (A);", "CREATE VIEW V AS SELECT 1; CREATE VIEW v AS SELECT 2;",
                             "CREATE VIEW V AS SELEC 1;", "INSERT INTO T VALUES (1);"}) {
        SCOPED_TRACE(malo);
        EXPECT_FALSE(ZJ05_GESBAS::booLeerVistas(U(malo), vistas, error));
        // On the first pass the vector still holds the two views read above, so finding it empty
        // shows that a refused script also clears what was there.
        EXPECT_TRUE(vistas.empty());
        EXPECT_TRUE(error.strDescripcion.startsWith(U("El guion de las consultas almacenadas no es válido")))
            << error.strDescripcion.toStdString();
    }
    // An empty script is valid and gives no views, so a caller needs no special case for it.
    EXPECT_TRUE(ZJ05_GESBAS::booLeerVistas(QString(), vistas, error));
    EXPECT_TRUE(vistas.empty());
}

TEST(VistasBD, CreaLasQueFaltanSustituyeLasDistintasYNoEscribeSiNoHaceFalta) {
    QTemporaryDir dir;
    // V_UNO is missing, and v_dos is there in lower case without its WHERE clause: one view to
    // create and one to replace.
    const QString strBD = strCrearBD(dir, "W.MDB",
                                     "CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1), (2);"
                                     "CREATE VIEW v_dos AS SELECT A FROM T;");
    std::vector<DefinicionVista> vistas;
    ErrorBD error;
    ASSERT_TRUE(ZJ05_GESBAS::booLeerVistas(U(GUION), vistas, error));
    {
        // The inner block ends the connection before the sqlite3 tool reads the file.
        auto dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
        ASSERT_TRUE(dtb);
        // Starts at a value no count can have, so the checks below hold only if the call itself
        // sets it.
        int32_t lngCambiadas = -1;
        ASSERT_TRUE(dtb->booAsegurarVistas(vistas, lngCambiadas, error))
            << error.strDescripcion.toStdString();
        // One created and one replaced make 2.
        EXPECT_EQ(lngCambiadas, 2);
    }
    // Just two entries: V_DOS took the place of v_dos, since SQLite compares names without case
    // and could not hold both. Only the first view has a line end to turn into the bar that Vistas
    // writes.
    EXPECT_EQ(Vistas(strBD), QStringList({"V_DOS=" + vistas[1].strSQL,
                                          "V_UNO=" + QString(vistas[0].strSQL).replace('\n', '|')}));
    // T holds 1 and 2. The old view gave both rows; the new one, with A > 1, gives only 2.
    EXPECT_EQ(strSqlite3(strBD, "SELECT * FROM V_DOS;").trimmed(), "2");
    ComprobarIntegridad(strBD);

    // Everything in place: nothing is written, not even on a read-only connection.
    const QByteArray huella = Huella(strBD);
    // The same call on a writable and then on a read-only connection: with both views already
    // equal to the script, it succeeds with a count of 0 on either.
    for (bool booSoloLectura : {false, true}) {
        auto dtb = MotorBD().AbrirBaseDatos(strBD, false, booSoloLectura, error);
        ASSERT_TRUE(dtb);
        int32_t lngCambiadas = -1;
        EXPECT_TRUE(dtb->booAsegurarVistas(vistas, lngCambiadas, error))
            << error.strDescripcion.toStdString();
        EXPECT_EQ(lngCambiadas, 0);
    }
    EXPECT_EQ(Huella(strBD), huella);
}

// Two cases in which the views cannot be put in place. Both report an error, and the file is left
// as it was.
TEST(VistasBD, UnaTablaConElNombreOUnaBaseDeSoloLecturaNoCambianNada) {
    QTemporaryDir dir;
    std::vector<DefinicionVista> vistas;
    ErrorBD error;
    ASSERT_TRUE(ZJ05_GESBAS::booLeerVistas(U(GUION), vistas, error));

    // V_DOS is taken by a table, while V_UNO, which comes first in the script, is free.
    const QString strTabla = strCrearBD(dir, "T.MDB", "CREATE TABLE T (A); CREATE TABLE V_DOS (A);");
    const QByteArray huella = Huella(strTabla);
    {
        auto dtb = MotorBD().AbrirBaseDatos(strTabla, false, false, error);
        ASSERT_TRUE(dtb);
        int32_t lngCambiadas = -1;
        EXPECT_FALSE(dtb->booAsegurarVistas(vistas, lngCambiadas, error));
        EXPECT_EQ(error.lngNumero, ErroresBD::lngTABLA_YA_EXISTE);
        EXPECT_EQ(lngCambiadas, 0);
    }
    // The unchanged digest shows that the call is all or nothing: V_UNO is not left behind
    // although only V_DOS clashed.
    EXPECT_EQ(Huella(strTabla), huella);

    const QString strLectura = strCrearBD(dir, "L.MDB", "CREATE TABLE T (A);");
    {
        auto dtb = MotorBD().AbrirBaseDatos(strLectura, false, true, error);
        ASSERT_TRUE(dtb);
        int32_t lngCambiadas = -1;
        // Here both views are missing, so there is something to write and the read-only connection
        // fails. With the views in place the same call succeeds, as the test above shows.
        EXPECT_FALSE(dtb->booAsegurarVistas(vistas, lngCambiadas, error));
        EXPECT_EQ(error.lngNumero, ErroresBD::lngSOLO_LECTURA) << error.strDescripcion.toStdString();
    }
    EXPECT_TRUE(Vistas(strLectura).isEmpty());
}

TEST(BaseDatosAjena, SoloLecturaYSinFuncionesQueNoSeanInocuasEnSusConsultas) {
    QTemporaryDir dir;
    // upper() is a function SQLite counts as harmless in a view, and fts5_source_id() is one it
    // does not. Creating the second view works because SQLite looks up a view's functions only
    // when the view is used.
    const QString strBD = strCrearBD(dir, "A.MDB",
                                     "CREATE TABLE T (A); INSERT INTO T VALUES (1);"
                                     "CREATE VIEW V_INOCUA AS SELECT upper('a') AS X, A FROM T;"
                                     "CREATE VIEW V_PELIGRO AS SELECT fts5_source_id() AS X FROM T;");
    const QByteArray huella = Huella(strBD);
    ErrorBD error;
    // The program's own files may use what they like.
    {
        auto propia = MotorBD().AbrirBaseDatos(strBD, false, true, error);
        ASSERT_TRUE(propia);
        // Also shows that the function exists in this engine, so the refusal further down comes
        // from the way the file is opened and not from an unknown name.
        EXPECT_TRUE(propia->AbrirResultado("SELECT * FROM V_PELIGRO", error))
            << error.strDescripcion.toStdString();
    }
    auto dtb = MotorBD().AbrirBaseDatosAjena(strBD, false, error);
    ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
    EXPECT_TRUE(dtb->booAjena());
    EXPECT_TRUE(dtb->booSoloLectura());
    auto r = dtb->AbrirResultado("SELECT * FROM V_INOCUA", error);
    ASSERT_TRUE(r) << error.strDescripcion.toStdString();
    EXPECT_EQ(r->strTexto(0), "A");
    // Releases the result, so that none is still open when the connection is closed below.
    r.reset();
    // The refusal comes when the view is queried, not when the file is opened: the opening
    // succeeded and V_INOCUA could be read.
    EXPECT_FALSE(dtb->AbrirResultado("SELECT * FROM V_PELIGRO", error));
    EXPECT_TRUE(error.strDescripcion.contains("fts5_source_id()")) << error.strDescripcion.toStdString();
    EXPECT_TRUE(error.strDescripcion.contains(U("fuera del programa"))) << error.strDescripcion.toStdString();
    EXPECT_FALSE(dtb->booEjecutar("INSERT INTO T VALUES (2)", error));
    dtb->Cerrar();
    // Opening, reading, and the refused INSERT leave every byte as it was.
    EXPECT_EQ(Huella(strBD), huella);

    // Exclusive: refused while another connection has the file, and keeps others out.
    auto otra = MotorBD().AbrirBaseDatos(strBD, false, true, error);
    ASSERT_TRUE(otra);
    EXPECT_FALSE(MotorBD().AbrirBaseDatosAjena(strBD, true, error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngFICHERO_EN_USO);
    // The other connection has to go first; the same exclusive request then succeeds.
    otra.reset();
    auto exclusiva = MotorBD().AbrirBaseDatosAjena(strBD, true, error);
    ASSERT_TRUE(exclusiva) << error.strDescripcion.toStdString();
    // Even an ordinary read-only opening is refused while the exclusive one is held.
    EXPECT_FALSE(MotorBD().AbrirBaseDatos(strBD, false, true, error));
}

TEST(BaseDatosAjena, UnFicheroDañadoNoSeAbre) {
    QTemporaryDir dir;
    QString strGuion = "CREATE TABLE T (A TEXT); BEGIN;";
    // 400 rows of 60 characters are 24000 bytes of text, more than five pages of 4096 (20480), so
    // there is a page in the middle to damage. The single transaction spares a commit for each
    // row.
    for (int i = 0; i < 400; ++i)
        strGuion += QStringLiteral("INSERT INTO T VALUES ('%1');").arg(QString(60, QChar(u'a' + i % 26)));
    strGuion += "COMMIT;";
    const QString strBD = strCrearBD(dir, "D.MDB", strGuion);
    // A leaf page in the middle of the table: its cells point outside the page.
    const int lngTamaño = strSqlite3(strBD, "PRAGMA page_size;").trimmed().toInt();
    QFile f(strBD);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 5 * lngTamaño);
    // Skips three whole pages and the 8-byte header of a leaf page, to land on its array of
    // two-byte cell pointers. With pages of 4096 bytes that is offset 12296. The 64 bytes of 0xFF
    // turn 32 pointers into 65535, far beyond the page's end.
    ASSERT_TRUE(f.seek(3 * lngTamaño + 8));
    f.write(QByteArray(64, '\xff'));
    f.close();
    ErrorBD error;
    // The engine alone opens it, and would only find out row by row.
    ASSERT_TRUE(MotorBD().AbrirBaseDatos(strBD, false, true, error));
    EXPECT_FALSE(MotorBD().AbrirBaseDatosAjena(strBD, false, error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
    EXPECT_TRUE(error.strDescripcion.contains(strBD)) << error.strDescripcion.toStdString();

    const QString strTexto = dir.filePath("X.MDB");
    QFile x(strTexto);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    // As long as a common page but without SQLite's header, so it is no database at all. The test
    // asks only for some error number, not a given one.
    x.write(QByteArray(4096, 'x'));
    x.close();
    EXPECT_FALSE(MotorBD().AbrirBaseDatosAjena(strTexto, false, error));
    EXPECT_NE(error.lngNumero, 0);
    EXPECT_FALSE(MotorBD().AbrirBaseDatosAjena(dir.filePath("NO_ESTA.MDB"), false, error));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngFICHERO_NO_ENCONTRADO);
}

namespace {

// 400 rows of a text column and its index: several pages of each.
QString strBDConIndice(const QTemporaryDir& dir, const char* szNombre) {
    QString strGuion = "CREATE TABLE T (A TEXT, B TEXT); CREATE INDEX I ON T (A); BEGIN;";
    // A runs through the 26 letters while B counts down from 400 to 1: the first row is 'aaa...'
    // with '400', the last 'jjj...' with '1'. The two columns therefore sort differently, which
    // matters when the index is later made to claim B.
    for (int i = 0; i < 400; ++i)
        strGuion += QStringLiteral("INSERT INTO T VALUES ('%1', '%2');")
                        .arg(QString(60, QChar(u'a' + i % 26)), QString::number(400 - i));
    strGuion += "COMMIT;";
    return strCrearBD(dir, szNombre, strGuion);
}

// Whether the sqlite3 tool's quick check sees damage: it either lists problems or stops at once
// with "malformed", depending on where the damage lies.
bool booDañoVisibleParaLaHerramienta(const QString& strBD) {
    QProcess p;
    p.start(strSqlite3(), {QStringLiteral("-batch"), strBD, QStringLiteral("PRAGMA quick_check;")});
    // A tool that does not start or finish within 60 seconds counts as no damage seen, so the
    // caller's assertion fails instead of passing on no evidence.
    if (!p.waitForFinished(60000)) return false;
    return p.exitCode() != 0 ||
           QString::fromUtf8(p.readAllStandardOutput()).trimmed() != QStringLiteral("ok");
}

// The quick check alone, whatever the file's size, for the time of a test.
struct SoloComprobacionRapida {
    SoloComprobacionRapida() : lngAntes(BaseDatos::lngTamañoComprobacionCompleta()) {
        BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    }
    ~SoloComprobacionRapida() { BaseDatos::EstablecerTamañoComprobacionCompleta(lngAntes); }
    qint64 lngAntes;
};

} // namespace

TEST(BaseDatosAjena, LaComprobacionCompletaVeLoQueLaRapidaNo) {
    QTemporaryDir dir;
    const QString strBD = strBDConIndice(dir, "I.MDB");
    // The index now claims another column than the one its entries hold.
    strSqlite3(strBD, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE INDEX I ON T (B)' "
                      "WHERE name='I';");
    // These two checks pin down the premise: quick_check does not compare index entries with the
    // table's rows, and integrity_check does.
    ASSERT_EQ(strSqlite3(strBD, "PRAGMA quick_check;").trimmed(), "ok");
    ASSERT_NE(strSqlite3(strBD, "PRAGMA integrity_check;").trimmed(), "ok");
    const SoloComprobacionRapida rapida;
    ErrorBD error;
    EXPECT_TRUE(MotorBD().AbrirBaseDatosAjena(strBD, false, error)) << error.strDescripcion.toStdString();
    // The last argument asks for the full check whatever the limit says. The quick opening just
    // before must not count as having done it.
    EXPECT_FALSE(MotorBD().AbrirBaseDatosAjena(strBD, false, error, true));
    EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
    EXPECT_TRUE(error.strDescripcion.contains("index I")) << error.strDescripcion.toStdString();
}

// A file checked through and through is not read again while it stays the same; once its bytes
// change, even with its size and its time of change put back, it is checked again.
TEST(BaseDatosAjena, UnFicheroComprobadoQueCambiaSeCompruebaOtraVez) {
    // The first pass lets the file's modification time move on; the second puts it back, so that
    // neither it nor the size gives the change away.
    for (const bool booTiempoRepuesto : {false, true}) {
        SCOPED_TRACE(booTiempoRepuesto ? "time of change put back" : "time of change new");
        QTemporaryDir dir;
        const QString strBD = strBDConIndice(dir, "C.MDB");
        // Only a file whose times are behind the clock is remembered as checked.
        QThread::msleep(250);
        const SoloComprobacionRapida rapida;
        ErrorBD error;
        // The full check that gets the file remembered; the plain opening after it still succeeds.
        ASSERT_TRUE(MotorBD().AbrirBaseDatosAjena(strBD, true, error, true))
            << error.strDescripcion.toStdString();
        ASSERT_TRUE(MotorBD().AbrirBaseDatosAjena(strBD, false, error)) << error.strDescripcion.toStdString();

        // Taken before the damage, to have the times to restore and the size to compare.
        struct stat antes {};
        ASSERT_EQ(::stat(QFile::encodeName(strBD).constData(), &antes), 0);
        // A leaf page of the table: its cells point outside the page.
        const int lngTamaño = strSqlite3(strBD, "PRAGMA page_size;").trimmed().toInt();
        QFile f(strBD);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(3 * lngTamaño + 8));
        ASSERT_EQ(f.write(QByteArray(64, '\xff')), 64);
        f.close();
        if (booTiempoRepuesto) {
            // timespec carries nanoseconds, so the modification time is restored exactly. The
            // inode's change time, st_ctim, cannot be set this way: the call itself moves it on.
            const struct timespec tiempos[2] = {antes.st_atim, antes.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(strBD).constData(), tiempos, 0), 0);
        }
        // The 64 bytes were overwritten in place, so the size cannot differ.
        ASSERT_EQ(QFileInfo(strBD).size(), antes.st_size);
        // Makes sure the quick check can see this damage; otherwise an accepted file below would
        // not tell a skipped check from a blind one.
        ASSERT_TRUE(booDañoVisibleParaLaHerramienta(strBD));
        EXPECT_FALSE(MotorBD().AbrirBaseDatosAjena(strBD, false, error));
        EXPECT_EQ(error.lngNumero, ErroresBD::lngBASE_DATOS_CORRUPTA);
    }
}
