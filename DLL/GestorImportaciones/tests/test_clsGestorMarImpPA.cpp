// The marks of imported withholders on a working database made and read back by sqlite3: marking,
// unmarking (exact and by prefix, with the pattern characters of SQL and of the system standing
// for themselves), moving a mark to a new NIF, ensuring the table, and the import marks file to
// the byte, read back by the print module's reader.
#include "ApoyoImportacion.h"
#include "BaseDatos.h"
#include "CodePage.h"
#include "DiscoPequeno.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "TransaccionBD.h"
#include "clsGestorMarImpMI.h"
#include "clsGestorMarImpPA.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

using namespace ApoyoImp;
using Plataforma::RespuestaDialogo;
using ZJ05_GESIMPORTACION::clsGestorMarImpPA;

namespace {

// Each test starts from its own folder and database. Marks are written or read outside the class
// under test by sqlite3, so a fault shared by its writing and its reading cannot hide itself.
class MarcasImportacion : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test dereferences a null
    // dtb.
    void SetUp() override {
        strBD = strCrearBD(dir, U("PAZ83W05.MDB"),
                           U("CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50));"));
        dtb = Abrir(strBD);
        ASSERT_TRUE(dtb);
    }
    // The marks, in order, as sqlite3 reads them.
    QStringList Marcas() {
        // The handle is closed while sqlite3 works on the file, then dtb is replaced. A reference
        // to the former *dtb must not outlive this call, and neither must a transaction opened on
        // it.
        dtb->Cerrar();
        const QString s = Sqlite3(strBD, U("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1;"));
        dtb = Abrir(strBD);
        // The piece after the last line break is dropped, so an empty table gives an empty list. A
        // NULL or empty identifier would print a blank line and not be counted either.
        return s.split(u'\n', Qt::SkipEmptyParts);
    }
    // Replaces the whole table and stores the values as given, neither trimmed nor put in
    // capitals. Quotes are doubled for the SQL literal: O'NEIL is sent as 'O''NEIL'.
    void Poner(const QStringList& marcas) {
        dtb->Cerrar();
        QString s = U("DELETE FROM MARCAS_IMPORTACION;");
        for (const QString& m : marcas)
            s +=
                U("INSERT INTO MARCAS_IMPORTACION VALUES ('") + QString(m).replace(u'\'', U("''")) + U("');");
        Sqlite3(strBD, s);
        dtb = Abrir(strBD);
    }

    // Declared before dtb, and so destroyed after it: the database handle is released before the
    // folder is removed.
    QTemporaryDir dir;
    QString strBD;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb;
    // Keeps the message boxes for inspection and hands out queued answers, so a test can also
    // prove that nothing was shown.
    Plataforma::GuionDialogosActivo dialogos;
    clsGestorMarImpPA marcas;
};

} // namespace

TEST_F(MarcasImportacion, MarcarUnaVezRecortadoYEnMayusculas) {
    // The first two calls reduce to the same A1234567Z, so three successful markings leave two
    // rows.
    EXPECT_TRUE(marcas.booMarcar(U("  a1234567z "), *dtb));
    EXPECT_TRUE(marcas.booMarcar(U("A1234567Z"), *dtb));
    EXPECT_TRUE(marcas.booMarcar(U("o'neill"), *dtb));
    EXPECT_EQ(Marcas(), (QStringList{U("A1234567Z"), U("O'NEILL")}));
    EXPECT_TRUE(marcas.booMarcado(U(" a1234567Z"), *dtb));
    EXPECT_TRUE(marcas.booMarcado(U("O'Neill"), *dtb));
    EXPECT_FALSE(marcas.booMarcado(U("A1234567"), *dtb));

    // Nothing to mark, nothing to unmark, nothing marked.
    EXPECT_TRUE(marcas.booMarcar(U("   "), *dtb));
    EXPECT_TRUE(marcas.booDesMarcar(QString(), *dtb));
    // Taken as a pattern, an empty prefix would match every mark and empty the table, so the blank
    // has to be caught after trimming.
    EXPECT_TRUE(marcas.booDesMarcar(U(" "), *dtb, true)) << "an empty prefix removes nothing";
    EXPECT_FALSE(marcas.booMarcado(U(""), *dtb));
    EXPECT_EQ(Marcas().size(), 2);

    // The column's 50 characters and no more.
    EXPECT_TRUE(marcas.booMarcar(QString(50, u'x'), *dtb));
    // A longer identifier is refused, not cut: the list below holds the 50 X and no row of Y.
    EXPECT_FALSE(marcas.booMarcar(QString(51, u'y'), *dtb));
    EXPECT_FALSE(marcas.booMarcado(QString(51, u'y'), *dtb));
    EXPECT_EQ(Marcas(), (QStringList{U("A1234567Z"), U("O'NEILL"), QString(50, u'X')}));

    EXPECT_TRUE(marcas.booDesMarcar(U("o'neill "), *dtb));
    EXPECT_FALSE(marcas.booMarcado(U("O'NEILL"), *dtb));
    EXPECT_TRUE(marcas.booDesMarcar(U("O'NEILL"), *dtb)) << "no mark to remove is no failure";
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(MarcasImportacion, DesmarcarExactoOPorElPrincipio) {
    // Each special character has neighbours that would fall with it if it were a wildcard. With
    // "A%" read as a LIKE pattern, all eleven marks beginning with A would go; taken literally,
    // only A%B and A%BC do.
    const QStringList todas = {U("A%B"),     U("A%BC"),   U("AXBC"), U("A_1"), U("AB1"),
                               U("A*1"),     U("A?2"),    U("AZ2"),  U("AB"),  U("O'NEIL"),
                               U("O'NEILL"), U("OXNEIL"), U("A[1]"), U("A1]")};
    // quitadas names just the marks that must go; all the others must survive. The exact case
    // "A%B" also guards against LIKE, which would take AB as well, and "ZZ" shows that a prefix
    // matching nothing still succeeds.
    struct Caso {
        const char* id;
        bool booPrefijo;
        QStringList quitadas;
    } const casos[] = {
        {"AB", false, {U("AB")}},
        {"ab", true, {U("AB"), U("AB1")}},
        {"A%", true, {U("A%B"), U("A%BC")}},
        {"A_", true, {U("A_1")}},
        {"A*", true, {U("A*1")}},
        {"A?", true, {U("A?2")}},
        {"A[", true, {U("A[1]")}},
        {"o'neil", true, {U("O'NEIL"), U("O'NEILL")}},
        {"O'NEIL", false, {U("O'NEIL")}},
        {"A%B", false, {U("A%B")}},
        {"ZZ", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.id) + (c.booPrefijo ? " prefix" : " exact"));
        // The full list is restored for each case, since the previous one removed marks from it.
        Poner(todas);
        EXPECT_TRUE(marcas.booDesMarcar(U(c.id), *dtb, c.booPrefijo));
        QStringList quedan = todas;
        for (const QString& q : c.quitadas)
            quedan.removeAll(q);
        // todas is not in order, so both lists are sorted the same way before they are compared.
        quedan.sort();
        QStringList leidas = Marcas();
        leidas.sort();
        EXPECT_EQ(leidas, quedan);
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(MarcasImportacion, UnaSentenciaQueFallaNoCambiaNadaYNoDiceNada) {
    Poner({U("A1")});
    dtb->Cerrar();
    // no_alta refuses every insert, while no_baja refuses only the deletion of B2, so other marks
    // can still be removed.
    Sqlite3(strBD,
            U("CREATE TRIGGER no_alta BEFORE INSERT ON MARCAS_IMPORTACION BEGIN "
              "SELECT RAISE(ABORT, 'rechazada'); END;"
              "CREATE TRIGGER no_baja BEFORE DELETE ON MARCAS_IMPORTACION WHEN OLD.IDENTIFICADOR = 'B2' "
              "BEGIN SELECT RAISE(ABORT, 'rechazada'); END;"));
    dtb = Abrir(strBD);
    // Marking again deletes before inserting: the insert refused, the old mark stays.
    EXPECT_FALSE(marcas.booMarcar(U("a1"), *dtb));
    // RAISE(ABORT) undoes only the statement that failed. The deletion made just before it comes
    // back only if both steps are undone together.
    EXPECT_EQ(Marcas(), QStringList{U("A1")});
    dtb->Cerrar();
    // no_alta has to go before B2 can be inserted; no_baja stays for the three refusals that
    // follow.
    Sqlite3(strBD, U("DROP TRIGGER no_alta; INSERT INTO MARCAS_IMPORTACION VALUES ('B2');"));
    dtb = Abrir(strBD);
    EXPECT_FALSE(marcas.booDesMarcar(U("B2"), *dtb));
    EXPECT_FALSE(marcas.booDesMarcar(U("B"), *dtb, true));
    // The only trigger left guards B2, so the refusal comes from removing the mark already held by
    // the new NIF. A1 must then keep its own.
    EXPECT_FALSE(marcas.booTrasladarMarca(U("A1"), U("B2"), *dtb));
    EXPECT_EQ(Marcas(), (QStringList{U("A1"), U("B2")}));
    EXPECT_TRUE(dialogos->cajas.empty());

    // Inside the caller's transaction, undone with it.
    {
        ZJ05_GESBAS::ErrorBD error;
        // Nothing confirms this transaction, so leaving the block undoes it. The marking calls
        // must work within it without closing it, or A1 would be lost and C3 would stay.
        ZJ05_GESBAS::TransaccionBD trans(*dtb, error);
        ASSERT_TRUE(trans.booActiva());
        EXPECT_TRUE(marcas.booDesMarcar(U("A1"), *dtb));
        EXPECT_TRUE(marcas.booMarcar(U("C3"), *dtb));
        // The same connection already sees its own pending deletion.
        EXPECT_FALSE(marcas.booMarcado(U("A1"), *dtb));
    }
    // Read after the block because Marcas() closes the handle that the transaction refers to.
    EXPECT_EQ(Marcas(), (QStringList{U("A1"), U("B2")}));
}

TEST_F(MarcasImportacion, LaMarcaSigueAlNifQueCambia) {
    // After a move the new NIF is marked only if the old one was. With both marked, one row
    // remains; with equal names after trimming and capitals, the mark must not be deleted as its
    // own destination; an empty old NIF changes nothing.
    struct Caso {
        QStringList antes;
        const char* anterior;
        const char* nuevo;
        QStringList despues;
    } const casos[] = {
        {{U("A1"), U("C3")}, "a1", " b2 ", {U("B2"), U("C3")}},
        {{U("A1"), U("B2")}, "A1", "B2", {U("B2")}},
        {{U("B2"), U("C3")}, "A1", "B2", {U("C3")}}, // a mark left under the new NIF goes
        {{U("A1")}, "A1", "a1", {U("A1")}},
        {{U("A1")}, "", "B2", {U("A1")}},
        {{U("O'N")}, "o'n", "P'N", {U("P'N")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.anterior) + " -> " + c.nuevo);
        Poner(c.antes);
        EXPECT_TRUE(marcas.booTrasladarMarca(U(c.anterior), U(c.nuevo), *dtb));
        // despues is written in sorted order, as Marcas() returns it.
        EXPECT_EQ(Marcas(), c.despues);
    }
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(MarcasImportacion, ComprobarLaTabla) {
    // Drops the table whatever the case of its name, as SQLite ignores it, then runs the script.
    // An empty script leaves no marks table. OTRA, made by the first call, stays to the end and so
    // appears in every schema below.
    auto Tabla = [&](const QString& strGuion) {
        dtb->Cerrar();
        Sqlite3(strBD, U("DROP TABLE IF EXISTS MARCAS_IMPORTACION;") + strGuion);
        dtb = Abrir(strBD);
    };
    // Lists the table names, then each column as name|type, then the row count. The names sort by
    // byte, so MARCAS_IMPORTACION comes before OTRA but marcas_importacion after it.
    auto Esquema = [&] {
        dtb->Cerrar();
        const QString s = Sqlite3(strBD, U("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY 1;"
                                           "SELECT name, type FROM pragma_table_info('MARCAS_IMPORTACION');"
                                           "SELECT COUNT(*) FROM MARCAS_IMPORTACION;"));
        dtb = Abrir(strBD);
        return s.split(u'\n', Qt::SkipEmptyParts);
    };
    // The final 0 shows that the table is new and empty; a kept row would make it 1.
    const QStringList NUEVA = {U("MARCAS_IMPORTACION"), U("OTRA"), U("IDENTIFICADOR|TEXT(50)"), U("0")};

    // No table: made without a question.
    Tabla(U("CREATE TABLE OTRA (IDENTIFICADOR TEXT);"));
    EXPECT_TRUE(marcas.booComprobarBD(*dtb));
    EXPECT_EQ(Esquema(), NUEVA);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_TRUE(marcas.booMarcar(U("x"), *dtb));

    // In order, whatever the case of its names and its other fields.
    Tabla(U("CREATE TABLE marcas_importacion (otro INTEGER, \"identificador\" VARCHAR); "
            "INSERT INTO marcas_importacion VALUES (1, 'A1');"));
    EXPECT_TRUE(marcas.booComprobarBD(*dtb));
    EXPECT_TRUE(dialogos->cajas.empty());
    // The lower-case name, the extra field and the count of 1 prove that the table was accepted as
    // it stood and not remade.
    EXPECT_EQ(Esquema(), (QStringList{U("OTRA"), U("marcas_importacion"), U("otro|INTEGER"),
                                      U("identificador|VARCHAR"), U("1")}));

    // Of another design: No leaves it as it is, Yes makes it anew.
    Tabla(U("CREATE TABLE marcas_importacion (NIF TEXT); INSERT INTO marcas_importacion VALUES ('A1');"));
    const QStringList otra = Esquema();
    const QString strPregunta = U("Ya existe la tabla 'MARCAS_IMPORTACION' ¿Desea eliminarla?");
    dialogos->EncolarRespuesta(RespuestaDialogo::No);
    EXPECT_FALSE(marcas.booComprobarBD(*dtb));
    // Cajas() must also empty the list of boxes: the counts further on include only those shown
    // since the last reading.
    EXPECT_EQ(Cajas(dialogos.guion()), QStringList{U(": ") + strPregunta});
    EXPECT_EQ(Esquema(), otra);
    dialogos->EncolarRespuesta(RespuestaDialogo::Si);
    EXPECT_TRUE(marcas.booComprobarBD(*dtb));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Pregunta);
    // The box was examined directly and not through Cajas(), so it is cleared by hand before the
    // next count.
    dialogos->cajas.clear();
    EXPECT_EQ(Esquema(), NUEVA);

    // A database that cannot be written keeps its table, or stays without one.
    Tabla(U("CREATE TABLE MARCAS_IMPORTACION (NIF TEXT); INSERT INTO MARCAS_IMPORTACION VALUES ('A1');"));
    const QStringList antes = Esquema();
    dtb->Cerrar();
    dtb = Abrir(strBD, true);
    // The user agrees, but the table cannot be dropped: the question is followed by the failure,
    // and the old row remains.
    dialogos->EncolarRespuesta(RespuestaDialogo::Si);
    EXPECT_FALSE(marcas.booComprobarBD(*dtb));
    EXPECT_EQ(Cajas(dialogos.guion()),
              (QStringList{U(": ") + strPregunta,
                           U(": No se pudo eliminar la tabla existente 'MARCAS_IMPORTACION'.")}));
    EXPECT_EQ(Esquema(), antes);
    Tabla(QString());
    // Tabla() leaves the database open for writing, so it has to be reopened read-only. With no
    // table there is no question, only the failure to create one.
    dtb->Cerrar();
    dtb = Abrir(strBD, true);
    EXPECT_FALSE(marcas.booComprobarBD(*dtb));
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList{U(": No se pudo crear la tabla de marcas de importación.")});
}

TEST_F(MarcasImportacion, FicheroDeMarcasByteAByte) {
    dtb->Cerrar();
    // Inserted directly because booMarcar would tidy the values. Of these eight rows, the NULL,
    // the blank and the empty one give nothing and the repeated A1234567L counts once, which
    // leaves four identifiers.
    Sqlite3(strBD, U("INSERT INTO MARCAS_IMPORTACION VALUES ('b2345678z'), ('A1234567L'), (NULL), ('   '), "
                     "(' c3 '), ('ñ4'), ('A1234567L'), ('');"));
    dtb = Abrir(strBD);
    const QString strMarcas = dir.filePath(U("QVS1234.TMP"));
    const QString strParametros = dir.filePath(U("QVSPAR.TMP"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strParametros, "[Parametros]\r\nMODELO=Z83\r\n"));
    ASSERT_TRUE(marcas.booGenerarFicheroMarcas(*dtb, strMarcas, strParametros));
    EXPECT_EQ(ZJTest::LeerBytes(strMarcas), ZJTest::LeerBytes(QStringLiteral(ZJ_TEST_DATA "/MARCAS.golden")));
    const QFileDevice::Permissions permisos = QFileInfo(strMarcas).permissions();
    EXPECT_TRUE(permisos.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                             QFileDevice::WriteOther))
        << "NIFs, for the user alone";
    // The existing section is kept untouched and the new one is added after it, with the path in
    // ANSI bytes.
    EXPECT_EQ(ZJTest::LeerBytes(strParametros),
              QByteArray("[Parametros]\r\nMODELO=Z83\r\n[QVS]\r\nFicheroMarcasImportacion=") +
                  Plataforma::bytAAnsi(strMarcas) + "\r\n");
    // What the print module reads of it.
    clsGestorMarImpMI lector;
    // The reader is given only the parameter file, so it has to find the marks file through the
    // key just written.
    ASSERT_TRUE(lector.booCargarFicheroMarcas(strParametros));
    EXPECT_EQ(lector.colIdentificadores().Count(), 4);
    for (const char* id : {"a1234567l", "B2345678Z", "C3", "Ñ4"})
        EXPECT_TRUE(lector.booMarcado(U(id))) << id;
    EXPECT_TRUE(dialogos->cajas.empty());

    // No marks: no bytes, and the key all the same.
    Poner({});
    const QString strVacio = dir.filePath(U("VACIO.TMP"));
    // The same parameter file is used again, and its last line must now name the new path.
    ASSERT_TRUE(marcas.booGenerarFicheroMarcas(*dtb, strVacio, strParametros));
    EXPECT_TRUE(QFile::exists(strVacio));
    EXPECT_EQ(QFileInfo(strVacio).size(), 0);
    EXPECT_TRUE(ZJTest::LeerBytes(strParametros)
                    .endsWith("FicheroMarcasImportacion=" + Plataforma::bytAAnsi(strVacio) + "\r\n"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(MarcasImportacion, UnFicheroDeMarcasQueNoSePuedeEscribirNoTocaNada) {
    Poner({U("A1")});
    const QString strParametros = dir.filePath(U("QVSPAR.TMP"));
    const QByteArray bytParametros = "[Parametros]\r\nMODELO=Z83\r\n";
    ASSERT_TRUE(ZJTest::EscribirBytes(strParametros, bytParametros));

    // A folder that is not there.
    EXPECT_FALSE(marcas.booGenerarFicheroMarcas(*dtb, dir.filePath(U("NO_ESTA/QVS1.TMP")), strParametros));
    QStringList cajas = Cajas(dialogos.guion());
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(U("booGenerarFicheroMarcas: "))) << cajas[0].toStdString();
    // The parameter file may name the marks file only once that has been written, so a failure
    // leaves it byte for byte the same.
    EXPECT_EQ(ZJTest::LeerBytes(strParametros), bytParametros);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(U("NO_ESTA"))));

    // An identifier that the file's code page cannot hold: the former file stays whole.
    const QString strMarcas = dir.filePath(U("QVS2.TMP"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strMarcas, "ANTERIOR\r\n"));
    // A1 can be written and the Cyrillic one cannot, so writing straight over the former file
    // could leave it half replaced.
    Poner({U("A1"), U("ЖУК")});
    EXPECT_FALSE(marcas.booGenerarFicheroMarcas(*dtb, strMarcas, strParametros));
    cajas = Cajas(dialogos.guion());
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(U("booGenerarFicheroMarcas: ")));
    EXPECT_EQ(ZJTest::LeerBytes(strMarcas), QByteArray("ANTERIOR\r\n"));
    EXPECT_EQ(ZJTest::LeerBytes(strParametros), bytParametros);

    // No table to read.
    dtb->Cerrar();
    Sqlite3(strBD, U("DROP TABLE MARCAS_IMPORTACION;"));
    dtb = Abrir(strBD);
    EXPECT_FALSE(marcas.booGenerarFicheroMarcas(*dtb, strMarcas, strParametros));
    EXPECT_EQ(Cajas(dialogos.guion()).size(), 1);
    EXPECT_EQ(ZJTest::LeerBytes(strMarcas), QByteArray("ANTERIOR\r\n"));
    EXPECT_EQ(ZJTest::LeerBytes(strParametros), bytParametros);
}

// A disk already full where the marks file goes: a few marks would once wait in a write buffer and
// be lost unseen, the run told of a file that holds none. The failure is told with the system's
// reason, the former file stays whole and the parameter file does not name it.
TEST_F(MarcasImportacion, UnDiscoLlenoNoDejaUnFicheroDeMarcasVacio) {
    Poner({U("A1234567L"), U("B2345678Z")});
    const QString strDisco = dir.filePath(U("disco"));
    // With pages of 4 KiB, 16k holds four: the former marks file takes one and the 12 KiB of OTRO
    // the other three, so no page is left for new contents.
    ZJTest::DiscoPequeno disco(strDisco, "16k");
    if (!disco.booMontado())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
    const QString strMarcas = strDisco + U("/QVS1.TMP");
    ASSERT_TRUE(ZJTest::EscribirBytes(strMarcas, "ANTERIOR\r\n"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strDisco + U("/OTRO"), QByteArray(12 * 1024, 'r')));
    const QString strParametros = dir.filePath(U("QVSPAR.TMP"));
    const QByteArray bytParametros = "[Parametros]\r\nMODELO=Z83\r\n";
    ASSERT_TRUE(ZJTest::EscribirBytes(strParametros, bytParametros));
    EXPECT_FALSE(marcas.booGenerarFicheroMarcas(*dtb, strMarcas, strParametros));
    const QStringList cajas = Cajas(dialogos.guion());
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << cajas[0].toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(strMarcas), QByteArray("ANTERIOR\r\n"));
    EXPECT_EQ(ZJTest::LeerBytes(strParametros), bytParametros);
    // Hidden files are listed too, so that a temporary file left behind by the failed writing
    // would show.
    EXPECT_EQ(QDir(strDisco).entryList(QDir::Files | QDir::Hidden), (QStringList{U("OTRO"), U("QVS1.TMP")}));
}
