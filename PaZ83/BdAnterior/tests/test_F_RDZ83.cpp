// The recovery of last year's data into this year's working database.
#include "ApoyoBdAnterior.h"
#include "BaseDatos.h"
#include "DanosBD.h"
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "BuscarBdAnterior.h"
#include "F_RDZ83.h"
#include "GuionVentanas.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <memory>

using PAZ83::F_RDZ83;
using Plataforma::BotonesDialogo;
using Plataforma::GuionDialogosActivo;
using Plataforma::IconoDialogo;
using ZJTest::Control;

namespace {

// Decodes the literal as UTF-8, which the accented and Basque texts of these tests need.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The rows of a query, each as its values joined by "|", NULL as "~".
QStringList Filas(const QString& strRuta, const QString& strSQL) {
    QStringList filas;
    // A fresh connection name for each call, so that a query cannot replace a connection still in
    // use elsewhere in the process.
    const QString strCon = QUuid::createUuid().toString();
    {
        // The connection and the query live in an inner block because Qt requires both to be gone
        // before removeDatabase; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strCon);
        db.setDatabaseName(strRuta);
        // Read-only, so that looking at a database can neither change it nor create a missing one.
        // It has to be set before opening.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // A failed statement is recorded and yields no rows, so the caller gets an empty list. A
        // test that expects an empty list still fails, because of this check.
        EXPECT_TRUE(q.exec(strSQL)) << strSQL.toStdString();
        while (q.next()) {
            QStringList v;
            // NULL gets a mark of its own so that it is not confused with an empty text: a row of
            // 'A', NULL and '' reads "A|~|".
            for (int i = 0; i < q.record().count(); ++i)
                v << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
            filas << v.join(u'|');
        }
    }
    QSqlDatabase::removeDatabase(strCon);
    return filas;
}

// Compared before and after a recovery to prove that the file was not altered by a single byte.
QByteArray Huella(const QString& strRuta) {
    return QCryptographicHash::hash(ZJTest::LeerBytes(strRuta), QCryptographicHash::Sha256);
}

// Sorted by key so that the rows can be compared as a list. The persons' columns are named, and CP
// is among them because last year's table lacks it; the other three queries take the whole row, so
// an unexpected value in any column shows.
const QString strSQL_PERSONAS = QStringLiteral("SELECT NIF, NOMBRE, VIA, CP FROM PERSONAS ORDER BY NIF");
const QString strSQL_PRESENTADOR = QStringLiteral("SELECT * FROM PRESENTADOR ORDER BY NIF");
const QString strSQL_RETENEDOR = QStringLiteral("SELECT * FROM RETENEDOR ORDER BY NIF");
const QString strSQL_PERCEPTOR = QStringLiteral("SELECT * FROM PERCEPTOR ORDER BY NIF_RET, NIF");

const QString strTEXTO_40 =
    U("No se han podido recuperar los datos del ejercicio anterior. El programa se cerrará.");

// The system's definitions database, whose fields give the digits of the whole numbers copied:
// built once for the whole run.
QString strDefiniciones() {
    // Both statics are set up on the first call and kept until the process ends, when the folder
    // is deleted; later calls just return the path.
    static QTemporaryDir dir;
    static const QString strRuta = [] {
        const QString r = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
        PruebaDefiniciones::Construir(r);
        return r;
    }();
    return strRuta;
}

// Prepares this year's database with rows of its own and a form pointed at it. Last year's
// database is only given a path: each test creates it, or leaves it missing, according to what it
// wants to see.
class Recuperar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The connection stays open for the whole test, because the form keeps only a plain
        // pointer to the database it holds.
        ASSERT_TRUE(definiciones.booConectar(strDefiniciones(), false, true));
        // A folder name that would end a quoted path early, and blanks.
        strCarpeta = QDir(dir.path()).canonicalPath() + QStringLiteral("/datos de O'Neill; año");
        ASSERT_TRUE(QDir().mkpath(strCarpeta));
        strAnterior = strCarpeta + QStringLiteral("/PAZ83W04.MDB");
        strDestino = strCarpeta + QStringLiteral("/PAZ83W05.MDB");
        // This year's database already holds a submitter and a withholder of its own.
        ApoyoBdAnterior::CrearActual(
            strDestino,
            {QStringLiteral("INSERT INTO PRESENTADOR VALUES ('PRESENTADOR', '44444444A', 'VIEJO', '1', 'F')"),
             QStringLiteral(
                 "INSERT INTO RETENEDOR (NIF, TIPO, EJERCICIO, FECHA, HORA, DESTINO, ACCESO) VALUES "
                 "('55555555K', 'C', 2004, '01-01-2005', '09:00:00', 'P', 'S')")});
        // Created after the databases, and not shown here, so that each test can still change its
        // properties before the window appears.
        frm = std::make_unique<F_RDZ83>();
        frm->strBaseDatosAnterior = strAnterior;
        frm->strBaseDestino = strDestino;
        frm->pDefiniciones = definiciones.Dtb().get();
    }

    // Button 0 copies everything, 1 copies the recipients' identification without their amounts
    // and 2 recovers nothing. The window is shown first, also when it already was, and the whole
    // recovery runs inside the click: when this returns, the result can be checked.
    void Pulsar(int i) {
        frm->show();
        QPushButton* b = Control<QPushButton>(frm.get(), QStringLiteral("Cmd"), i);
        ASSERT_NE(b, nullptr);
        b->click();
    }

    // Nothing of last year reached this year's database.
    void ComprobarSinCambios() {
        // The comparison is with the rows SetUp inserted. The withholder matters most: a recovery
        // resets it to 2005, "-" and "N", so finding 2004, "P" and "C" shows that the reset did
        // not stay either.
        EXPECT_TRUE(Filas(strDestino, strSQL_PERSONAS).isEmpty());
        EXPECT_EQ(Filas(strDestino, strSQL_PRESENTADOR),
                  QStringList{QStringLiteral("PRESENTADOR|44444444A|VIEJO|1|F")});
        EXPECT_EQ(Filas(strDestino, QStringLiteral("SELECT NIF, EJERCICIO, DESTINO, TIPO FROM RETENEDOR")),
                  QStringList{QStringLiteral("55555555K|2004|P|C")});
    }

    ZJ05_GESBAS::clsInterfazAlmacDAO36 definiciones;
    QTemporaryDir dir;
    QString strCarpeta, strAnterior, strDestino;
    GuionDialogosActivo dialogos;
    // Declared last and so destroyed first, while the definitions connection it points to is still
    // open.
    std::unique_ptr<F_RDZ83> frm;
};

// The row already in PRESENTADOR has the same key as last year's, so it must be replaced and not
// joined by a second one. In RETENEDOR the old row 55555555K stays beside the new one, but its
// year, destination, type, date, time and access are reset.
TEST_F(Recuperar, CopiaExactaPorNombreDeColumna) {
    ApoyoBdAnterior::CrearAnterior(strAnterior);
    // Taken before the form touches the file; the last check compares with it.
    const QByteArray huella = Huella(strAnterior);
    Pulsar(0);

    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_FALSE(frm->booActivo);
    // False lets the start-up go on; booActivo false says that the window has finished its work.
    // The two are independent, and a failed recovery ends with this one true.
    EXPECT_FALSE(frm->booTerminarPrograma);
    EXPECT_FALSE(frm->isVisible());

    // Values by name, not position; what last year lacked takes this year's default.
    EXPECT_EQ(Filas(strDestino, strSQL_PERSONAS),
              (QStringList{QStringLiteral("11111111H|PRESENTADORA SL|KALE NAGUSIA|00000"),
                           QStringLiteral("22222222J|RETENEDOR SA|PLAZA BERRIA|00000"),
                           QStringLiteral("33333333P|PERCEPTOR UNO|ERREKA|00000")}));
    // The submitter replaced.
    EXPECT_EQ(Filas(strDestino, strSQL_PRESENTADOR),
              QStringList{QStringLiteral("PRESENTADOR|11111111H|ANE|944000000|T")});
    // Withholders: four columns only, and every row (also the one there before) reset.
    EXPECT_EQ(Filas(strDestino, strSQL_RETENEDOR),
              (QStringList{QStringLiteral("22222222J|N|F|MIKEL|943111111|~|2005|~|~|-|~"),
                           QStringLiteral("55555555K|N|~|~|~|~|2005|~|~|-|~")}));
    // Recipients whole.
    EXPECT_EQ(Filas(strDestino, strSQL_PERCEPTOR),
              QStringList{QStringLiteral("22222222J|33333333P|2|7|REP|48|BIZKAIA|S|A|123456|n")});
    // Last year's database was only read.
    EXPECT_EQ(Huella(strAnterior), huella);
}

TEST_F(Recuperar, SoloIdentificacionDeLosPerceptores) {
    ApoyoBdAnterior::CrearAnterior(strAnterior);
    Pulsar(1);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->booTerminarPrograma);
    // Against the exact copy, the columns that held S, A and 123456 now hold N, NULL and 0. The
    // key, the codes and the province are the same in both options.
    EXPECT_EQ(Filas(strDestino, strSQL_PERCEPTOR),
              QStringList{QStringLiteral("22222222J|33333333P|2|7|REP|48|BIZKAIA|N|~|0|n")});
    // Only the recipients are cut down: persons and withholders arrive just as they do with button
    // 0.
    EXPECT_EQ(Filas(strDestino, strSQL_PERSONAS).size(), 3);
    EXPECT_EQ(Filas(strDestino, strSQL_RETENEDOR).first(),
              QStringLiteral("22222222J|N|F|MIKEL|943111111|~|2005|~|~|-|~"));
}

TEST_F(Recuperar, NoRecuperarNoTocaNada) {
    // Last year's database is there and could be copied, so the absence of changes comes from the
    // choice and not from a lack of data.
    ApoyoBdAnterior::CrearAnterior(strAnterior);
    Pulsar(2);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->booTerminarPrograma);
    EXPECT_FALSE(frm->isVisible());
    ComprobarSinCambios();
}

// An empty path means that there is nothing to recover. Even the exact copy then ends quietly,
// without a box and without closing the program, unlike a path that cannot be opened.
TEST_F(Recuperar, SinBaseAnteriorNoSeCopiaNada) {
    frm->strBaseDatosAnterior.clear();
    Pulsar(0);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(frm->booTerminarPrograma);
    ComprobarSinCambios();
}

TEST_F(Recuperar, ClaveRepetidaDeshaceTodaLaCopia) {
    ApoyoBdAnterior::CrearAnterior(strAnterior);
    // The same pair of NIFs as last year's only recipient, so the copy of PERCEPTOR runs into a
    // repeated key.
    PruebaBD::Ejecutar(
        strDestino,
        {QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF) VALUES ('22222222J', '33333333P')")});
    Pulsar(0);
    // First the cause, then the announcement that the program is closing.
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Recuperar Año Anterior"));
    EXPECT_TRUE(dialogos->cajas[0].strTexto.startsWith(
        U("No se han podido copiar los datos de la tabla PERCEPTOR. No se ha recuperado ningún dato")))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Informacion);
    EXPECT_EQ(dialogos->cajas[1].strTexto, strTEXTO_40);
    // The closing box takes its title from the heading label of the window, so it follows the
    // language of the window.
    EXPECT_EQ(dialogos->cajas[1].strTitulo, Control<QLabel>(frm.get(), QStringLiteral("LblDat"), 0)->text());
    EXPECT_EQ(dialogos->cajas[1].icono, IconoDialogo::Informacion);
    EXPECT_TRUE(frm->booTerminarPrograma);
    EXPECT_FALSE(frm->booActivo);
    // Undone as a whole: the submitter is the old one, the withholder not reset, no persons.
    ComprobarSinCambios();
    // The one row is the one inserted above, which was there before the copy and survives the
    // rollback.
    EXPECT_EQ(Filas(strDestino, QStringLiteral("SELECT COUNT(*) FROM PERCEPTOR")),
              QStringList{QStringLiteral("1")});
}

TEST_F(Recuperar, BaseAnteriorQueNoSeAbreTerminaElPrograma) {
    // Two ways of failing to open: a file that exists and is no database, and a path where neither
    // file nor folder exists. The name of each case is also the name of its folder.
    struct Caso {
        const char* szNombre;
        QByteArray contenido;
        bool booCrear;
    } casos[] = {{"no es base de datos", "esto no es una base de datos", true},
                 {"no existe", QByteArray(), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        dialogos->cajas.clear();
        const QString strRuta = strCarpeta + QStringLiteral("/") + QString::fromLatin1(c.szNombre) +
                                QStringLiteral("/PAZ83W04.MDB");
        if (c.booCrear) {
            QDir().mkpath(QFileInfo(strRuta).path());
            ASSERT_TRUE(ZJTest::EscribirBytes(strRuta, c.contenido));
        }
        // A form that has finished is not used again; each case starts with a new one and has to
        // be given its paths and its definitions anew.
        frm = std::make_unique<F_RDZ83>();
        frm->strBaseDatosAnterior = strRuta;
        frm->strBaseDestino = strDestino;
        frm->pDefiniciones = definiciones.Dtb().get();
        Pulsar(1);
        // The storage object's own retry-or-cancel box (cancelled), then the end.
        ASSERT_EQ(dialogos->cajas.size(), 2u);
        // No answer was enqueued, and the script then cancels the retry. Without that the attempt
        // to open would be repeated.
        EXPECT_EQ(dialogos->cajas[0].botones, BotonesDialogo::ReintentarCancelar);
        EXPECT_EQ(dialogos->cajas[1].strTexto, strTEXTO_40);
        EXPECT_TRUE(frm->booTerminarPrograma);
        EXPECT_FALSE(frm->booActivo);
        ComprobarSinCambios();
    }
}

// This year's working database of the program's design, too large for the full check at the start
// and damaged: the recovery writes nothing into it, says that it is damaged and that a backup is to
// be restored, and the program ends.
TEST(RecuperarEnBaseDanada, NoSeEscribeNada) {
    // The words searched for in the box below are Spanish, so the language of the dialogs is fixed
    // here and not left to whatever an earlier test chose.
    Plataforma::EstablecerIdiomaDialogos(U("C"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strAnterior = dir.filePath(QStringLiteral("PAZ83W04.MDB"));
    const QString strDestino = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
    for (const QString& f : {strAnterior, strDestino}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), f));
        // A copy takes over the permissions of its source, and a staged template may be read-only;
        // the inserts below need to write.
        QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Last year's database is healthy and has rows to bring, so a recovery that ignored the damage
    // would certainly write something.
    PruebaBD::Ejecutar(strAnterior,
                       {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('33333333P', 'TRES')"),
                        QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('33333333P')")});
    // Filled while still healthy, so that the damage falls on tables with rows. The withholder's
    // NIF is the one passed to the list of damages below.
    PruebaBD::Ejecutar(
        strDestino,
        {QStringLiteral(
             "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'UNO'), ('22222222J', 'DOS')"),
         QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')"),
         QStringLiteral("INSERT INTO RETENEDOR (NIF) VALUES ('11111111H')"),
         QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES "
                        "('11111111H', '22222222J', '0', 1), ('11111111H', '11111111H', '0', 2)")});
    // The healthy bytes are put back before each damage, so that the damages do not add up.
    const QByteArray bytSana = ZJTest::LeerBytes(strDestino);
    // The limit belongs to the class and not to one connection, so it is kept here and restored at
    // the end for the tests that follow.
    const qint64 lngLimite = ZJ05_GESBAS::BaseDatos::lngTamañoComprobacionCompleta();
    // With a limit of 0 even this small file counts as too large for the full check at the start,
    // which leads to the route this test is about.
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    for (const DanosBD::Dano& d : DanosBD::DanosBaseTrabajo("11111111H")) {
        SCOPED_TRACE(d.nombre);
        ASSERT_TRUE(ZJTest::EscribirBytes(strDestino, bytSana));
        d.danar(strDestino);
        // Confirms that the damage took hold. Without this, a damage that did nothing would make
        // the rest of the pass meaningless.
        EXPECT_NE(DanosBD::Comprobacion(strDestino, true), QStringLiteral("ok"));
        // Read after the damage: this is the state that must still be there, byte for byte, once
        // the recovery has refused.
        const QByteArray bytDanada = ZJTest::LeerBytes(strDestino);
        GuionDialogosActivo dialogos;
        ZJ05_GESBAS::clsInterfazAlmacDAO36 definiciones;
        ASSERT_TRUE(definiciones.booConectar(strDefiniciones(), false, true));
        F_RDZ83 frm;
        frm.strBaseDatosAnterior = strAnterior;
        frm.strBaseDestino = strDestino;
        frm.pDefiniciones = definiciones.Dtb().get();
        frm.show();
        Control<QPushButton>(&frm, QStringLiteral("Cmd"), 0)->click();
        EXPECT_EQ(ZJTest::LeerBytes(strDestino), bytDanada) << "nothing is written into a damaged file";
        EXPECT_TRUE(frm.booTerminarPrograma);
        // At least two: the cause comes first and the closing announcement last, whatever may be
        // shown between them.
        ASSERT_GE(dialogos->cajas.size(), 2u);
        EXPECT_EQ(dialogos->cajas.back().strTexto, strTEXTO_40);
        // Damage that the quick check already sees may be reported in other words, so the full
        // explanation is required only where the quick check misses it: the path, the word for
        // damaged, that nothing was written and where to restore a backup.
        if (!d.booLoVeLaRapida) {
            const QString& strCausa = dialogos->cajas.front().strTexto;
            for (const QString& s : {strDestino, U("dañada"), U("no se ha grabado nada"),
                                     U("Utilidades → Recuperar Copia de Seguridad")})
                EXPECT_TRUE(strCausa.contains(s)) << strCausa.toStdString();
        }
    }
    // Restores the limit kept above; left at 0 it would change how later tests open their
    // databases.
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(lngLimite);
}

TEST_F(Recuperar, SinTablaDePerceptoresSeCopiaElResto) {
    // The first three statements of both lists create and fill the other tables and leave out
    // PERCEPTOR.
    PruebaBD::Ejecutar(strAnterior, ApoyoBdAnterior::EsquemaAnterior().mid(0, 3) +
                                        ApoyoBdAnterior::DatosAnterior().mid(0, 3));
    Pulsar(0);
    // A missing recipients' table is a notice and not a failure: there is one box, the rest is
    // copied and the program continues.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Recuperar Año Anterior"));
    EXPECT_EQ(
        dialogos->cajas[0].strTexto,
        U("La base de datos del ejercicio anterior no tiene la tabla PERCEPTOR: sus datos no se recuperan."));
    EXPECT_FALSE(frm->booTerminarPrograma);
    EXPECT_FALSE(frm->booActivo);
    EXPECT_EQ(Filas(strDestino, strSQL_PERSONAS).size(), 3);
    EXPECT_EQ(Filas(strDestino, strSQL_PRESENTADOR),
              QStringList{QStringLiteral("PRESENTADOR|11111111H|ANE|944000000|T")});
    // The withholder brought from last year and the one SetUp had inserted.
    EXPECT_EQ(Filas(strDestino, strSQL_RETENEDOR).size(), 2);
    EXPECT_TRUE(Filas(strDestino, strSQL_PERCEPTOR).isEmpty());
}

TEST_F(Recuperar, SoloLosBotonesCierranLaVentana) {
    frm->show();
    EXPECT_FALSE(frm->windowFlags() & Qt::WindowCloseButtonHint);
    // The window ignores a request to close. Were it accepted, the start-up would go on without an
    // answer from the user.
    frm->close();
    EXPECT_TRUE(frm->isVisible());
    // Escape rejects a QDialog by default, so it needs blocking separately from closing.
    QTest::keyClick(frm.get(), Qt::Key_Escape);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(frm->booActivo);
    // finished() tells a waiting start-up that the window is done.
    bool booTerminada = false;
    // Connected before the click, because the signal is emitted during it.
    QObject::connect(frm.get(), &QDialog::finished, [&] { booTerminada = true; });
    Pulsar(2);
    EXPECT_TRUE(booTerminada);
    EXPECT_FALSE(frm->booActivo);
}

// With the system's definitions database: captions and messages in the user's language.
class RecuperarTextos : public Recuperar {
protected:
    // Runs once for each suite that uses this fixture, including those of derived fixtures, and
    // s_strBD stays valid until the folder is deleted at the end of the suite.
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        s_strBD = s_dir->filePath(QStringLiteral("PAZ83R05.MDB"));
        PruebaDefiniciones::Construir(s_strBD);
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    void SetUp() override {
        // First, because it creates the form that the lines below complete.
        Recuperar::SetUp();
        ASSERT_TRUE(almac.booConectar(s_strBD, false, true));
        // The screens' manager loads from the connection just opened, so the order of these two
        // lines matters; the messages' manager opens the same file by its path.
        ASSERT_TRUE(gp.booCargarGestorPantallas(almac));
        ASSERT_TRUE(gm.booInicializar(s_strBD, QStringLiteral("PAN"), QStringLiteral("PAN")));
        // Handed over before the window is shown, as the captions are taken from them at that
        // moment.
        frm->pGestorPantallas = &gp;
        frm->pGestorMensajes = &gm;
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline QString s_strBD;
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    ZJ05_GESPAN::clsGestorPantallas gp;
    ZJ05_GESMES::clsGestorMensajes gm;
};

TEST_F(RecuperarTextos, EnEuskera) {
    // Must precede show(), which is when the labels get their text.
    frm->strIdioma = QStringLiteral("E");
    frm->show();
    EXPECT_EQ(Control<QLabel>(frm.get(), QStringLiteral("LblDat"), 0)->text(),
              QStringLiteral("Aurreko ekitaldiko datuak berreskuratzea"));
    EXPECT_EQ(Control<QLabel>(frm.get(), QStringLiteral("Lbl"), 3)->text(),
              QStringLiteral("EZ ditut berreskuratu nahi."));
    EXPECT_EQ(Control<QLabel>(frm.get(), QStringLiteral("Lbl"), 0)->text(),
              QStringLiteral("Aurreko ekitaldiko datuak berreskuratu nahi dituzu?"));
    EXPECT_TRUE(dialogos->cajas.empty());
    // Every text fits its label at the window's size.
    for (QLabel* l : frm->findChildren<QLabel*>()) {
        // A label without text has nothing to cut off, so it is not measured.
        if (l->text().isEmpty()) continue;
        SCOPED_TRACE(l->text().toStdString());
        // heightForWidth gives -1 for a label that does not wrap its lines, and sizeHint is used
        // for those. For a wrapped one, the height is that needed at its present width.
        EXPECT_GE(l->height(),
                  l->heightForWidth(l->width()) > 0 ? l->heightForWidth(l->width()) : l->sizeHint().height());
    }

    // The end of the program announced in Basque, titled with the band's text.
    frm->strBaseDatosAnterior = strCarpeta + QStringLiteral("/no existe.MDB");
    Pulsar(0);
    // The storage object's box comes first, cancelled by the script; only the second belongs to
    // the form.
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(
        dialogos->cajas[1].strTexto,
        QStringLiteral("Ezin izan dira aurreko ekitaldiko datuak berreskuratu. Programa itxi egingo da."));
    EXPECT_EQ(dialogos->cajas[1].strTitulo, QStringLiteral("Aurreko ekitaldiko datuak berreskuratzea"));
    EXPECT_TRUE(frm->booTerminarPrograma);
}

// Last year's database and this year's of the program's own design: a value this year's program
// would not store fails its table's copy, the box names the table, the row's NIF and the column in
// the user's language, and nothing of last year is kept.
class RecuperarValores : public RecuperarTextos {
protected:
    void SetUp() override {
        RecuperarTextos::SetUp();
        // A failed ASSERT in the inherited SetUp returns only from there. Without this line the
        // set-up would go on with a form or a manager that may not exist.
        if (HasFatalFailure()) return;
        const QString strPlantilla = QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB");
        ASSERT_TRUE(QFile::exists(strPlantilla));
        for (const QString& f : {strAnterior, strDestino}) {
            // QFile::copy does not overwrite. The inherited SetUp has already created this year's
            // file, while for last year's there is nothing to remove, which does no harm.
            QFile::remove(f);
            ASSERT_TRUE(QFile::copy(strPlantilla, f));
            QFile(f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // One valid row chain: the submitter, the withholder and the recipient each have their NIF
        // in PERSONAS. Each case then spoils or changes values in it, so a refusal can be traced
        // to that change. The amount 12000.5 is itself acceptable.
        PruebaBD::Ejecutar(
            strAnterior,
            {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADORA SL'), "
                            "('22222222J', 'RETENEDOR SA'), ('33333333P', 'PERCEPTOR UNO')"),
             QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO) VALUES "
                            "('PRESENTADOR', '11111111H', 'ANE')"),
             QStringLiteral("INSERT INTO RETENEDOR (NIF, NOM_CONTACTO, TEL_CONTACTO) VALUES "
                            "('22222222J', 'MIKEL', '943111111')"),
             QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, CLAVE_PER, "
                            "IMP_PERC_INT) VALUES ('22222222J', '33333333P', '0', 1, 'UNO', 'A', 12000.5)")});
    }
    // Nothing of last year is in this year's database.
    void ComprobarVacia() {
        // The template starts with these tables empty, so here "nothing kept" means zero rows. The
        // check of the base fixture would not do, as it expects the rows that were in the other
        // database.
        for (const char* t : {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR"})
            EXPECT_EQ(Filas(strDestino, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1StringView(t))),
                      QStringList{QStringLiteral("0")})
                << t;
    }
};

TEST_F(RecuperarValores, UnValorQueElProgramaNoGrabaDeshaceLaRecuperacion) {
    // A case is one change to last year's database, the button to press and, for a refusal, the
    // table, NIF and column that the box must name.
    struct Caso {
        const char* nombre;
        const char* sql;
        int opcion;
        const char* tabla; // null: the recovery goes through
        const char* nif;
        const char* columna;
    };
    // The cases come in pairs where the limit is fine. MUN_COD 48020 is refused and 999 passes;
    // EJ_DEVENGO 20040 is refused and 2004 passes. The amount 0.12345 is refused with button 0 but
    // passes with button 1, which leaves that column behind. The printf call in the first case
    // builds a text of 46 letters, and char(20013) is a Chinese character, which the program's
    // code page lacks.
    const Caso casos[] = {
        {"nombre de 46 caracteres",
         "UPDATE PERSONAS SET NOMBRE = printf('%.*c', 46, 'N') WHERE NIF = '33333333P'", 0, "PERSONAS",
         "33333333P", "NOMBRE"},
        {"NUL en el contacto", "UPDATE PRESENTADOR SET NOM_CONTACTO = 'A' || char(0) || 'NE'", 1,
         "PRESENTADOR", "11111111H", "NOM_CONTACTO"},
        {"tabulador en el teléfono", "UPDATE RETENEDOR SET TEL_CONTACTO = '943' || char(9) || '111'", 0,
         "RETENEDOR", "22222222J", "TEL_CONTACTO"},
        {"carácter fuera de la página de códigos", "UPDATE PERCEPTOR SET NOMBRE_REP = 'UNO ' || char(20013)",
         1, "PERCEPTOR", "33333333P", "NOMBRE_REP"},
        {"importe con cinco decimales", "UPDATE PERCEPTOR SET IMP_PERC_INT = 0.12345", 0, "PERCEPTOR",
         "33333333P", "IMP_PERC_INT"},
        {"texto donde va un número", "UPDATE PERCEPTOR SET EJ_DEVENGO = 'x'", 0, "PERCEPTOR", "33333333P",
         "EJ_DEVENGO"},
        {"código de municipio de cinco cifras", "UPDATE PERSONAS SET MUN_COD = 48020 WHERE NIF = '22222222J'",
         1, "PERSONAS", "22222222J", "MUN_COD"},
        {"ejercicio de devengo de cinco cifras", "UPDATE PERCEPTOR SET EJ_DEVENGO = 20040", 0, "PERCEPTOR",
         "33333333P", "EJ_DEVENGO"},
        // What the copy does not bring cannot fail it.
        {"importe que no se trae", "UPDATE PERCEPTOR SET IMP_PERC_INT = 0.12345", 1, nullptr, nullptr,
         nullptr},
        {"resumen que no se trae", "UPDATE RETENEDOR SET ENERO = 0.12345", 0, nullptr, nullptr, nullptr},
        // Within the digits of the program's fields.
        {"código de municipio de tres cifras",
         "UPDATE PERSONAS SET MUN_COD = 999, NUMERO = 99999; UPDATE PERCEPTOR SET EJ_DEVENGO = 2004", 0,
         nullptr, nullptr, nullptr},
    };
    // Clean copies of both databases are kept aside, so that each case starts from the same rows
    // and carries only its own change.
    const QString strAnteriorLimpia = strCarpeta + QStringLiteral("/limpia.MDB");
    ASSERT_TRUE(QFile::copy(strAnterior, strAnteriorLimpia));
    const QString strDestinoLimpia = strCarpeta + QStringLiteral("/destino.MDB");
    ASSERT_TRUE(QFile::copy(strDestino, strDestinoLimpia));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removed first because QFile::copy refuses to write over an existing file.
        for (const QString& f : {strAnterior, strDestino})
            QFile::remove(f);
        ASSERT_TRUE(QFile::copy(strAnteriorLimpia, strAnterior));
        ASSERT_TRUE(QFile::copy(strDestinoLimpia, strDestino));
        // The list takes one statement per element, so a case with two is split at the semicolon
        // and the blank after it.
        PruebaBD::Ejecutar(strAnterior, QString::fromUtf8(c.sql).split(QStringLiteral("; ")));
        dialogos->cajas.clear();
        frm = std::make_unique<F_RDZ83>();
        frm->strBaseDatosAnterior = strAnterior;
        frm->strBaseDestino = strDestino;
        frm->pDefiniciones = definiciones.Dtb().get();
        frm->pGestorPantallas = &gp;
        frm->pGestorMensajes = &gm;
        Pulsar(c.opcion);
        EXPECT_FALSE(frm->booActivo);
        // These cases prove that the checks do not go too far: the recovery ends without boxes and
        // the recipient is in place.
        if (!c.tabla) {
            // The text after the condition is evaluated only when the check fails, that is, when
            // there is a first box to read.
            EXPECT_TRUE(dialogos->cajas.empty()) << dialogos->cajas.front().strTexto.toStdString();
            EXPECT_FALSE(frm->booTerminarPrograma);
            EXPECT_EQ(Filas(strDestino, QStringLiteral("SELECT COUNT(*) FROM PERCEPTOR")),
                      QStringList{QStringLiteral("1")});
            continue;
        }
        ASSERT_EQ(dialogos->cajas.size(), 2u);
        EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Recuperar Año Anterior"));
        const QString strTexto = dialogos->cajas[0].strTexto;
        // The box is checked in two parts, because the description of the bad value that follows
        // the column is different in each case.
        EXPECT_TRUE(
            strTexto.startsWith(U("No se han podido copiar los datos de la tabla %1.").arg(U(c.tabla))))
            << strTexto.toStdString();
        // The blank after the column's name keeps a longer name with the same beginning from
        // matching.
        EXPECT_TRUE(
            strTexto.contains(U("en la tabla %1, en la fila del NIF %2, un dato que el programa no graba: "
                                "la columna %3 ")
                                  .arg(U(c.tabla), U(c.nif), U(c.columna))))
            << strTexto.toStdString();
        EXPECT_EQ(dialogos->cajas[1].strTexto, strTEXTO_40);
        EXPECT_TRUE(frm->booTerminarPrograma);
        // Also needed when the bad row is in the last table: what was copied into the others has
        // to be gone as well.
        ComprobarVacia();
    }
}

TEST_F(RecuperarValores, LaNegativaEnElIdiomaDelUsuario) {
    // One bad value serves both languages. The failed recovery changes neither database, so the
    // second pass can use the same files without preparing them again.
    PruebaBD::Ejecutar(
        strAnterior,
        {QStringLiteral("UPDATE PERSONAS SET NOMBRE = printf('%.*c', 46, 'N') WHERE NIF = '33333333P'")});
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    // The texts are compared whole. They show the limit, 40 characters against the 46 stored, and
    // that the value is quoted shortened, with an ellipsis at the end. Table, column and NIF stay
    // the same in both languages.
    const Caso casos[] = {
        {"C", "No se han podido copiar los datos de la tabla PERSONAS. No se ha recuperado ningún dato del "
              "ejercicio "
              "anterior.\n\nLa base de datos del ejercicio anterior tiene en la tabla PERSONAS, en la fila "
              "del NIF "
              "33333333P, un dato que el programa no graba: la columna NOMBRE tiene un texto de más de 40 "
              "caracteres "
              "(NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN…)."},
        {"E",
         "Ezin izan dira PERSONAS taulako datuak kopiatu. Ez da aurreko ekitaldiko daturik berreskuratu.\n\n"
         "Aurreko ekitaldiko datu-baseak programak grabatzen ez duen datu bat dauka PERSONAS taulan, "
         "33333333P "
         "IFZaren errenkadan: NOMBRE zutabeak 40 karaktere baino gehiagoko testu bat dauka "
         "(NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN…)."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        dialogos->cajas.clear();
        frm = std::make_unique<F_RDZ83>();
        // Set before the click, since Pulsar shows the window and the language is applied from
        // then on.
        frm->strIdioma = U(c.idioma);
        frm->strBaseDatosAnterior = strAnterior;
        frm->strBaseDestino = strDestino;
        frm->pDefiniciones = definiciones.Dtb().get();
        frm->pGestorPantallas = &gp;
        frm->pGestorMensajes = &gm;
        Pulsar(0);
        ASSERT_EQ(dialogos->cajas.size(), 2u);
        EXPECT_EQ(dialogos->cajas[0].strTexto, U(c.texto));
        ComprobarVacia();
    }
}

TEST_F(RecuperarTextos, EnCastellano) {
    // No language is set, so this also checks that Spanish is the default.
    frm->show();
    EXPECT_EQ(Control<QLabel>(frm.get(), QStringLiteral("Lbl"), 1)->text(),
              U("SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior."));
    EXPECT_EQ(frm->windowTitle(), U("Recuperación de datos del ejercicio anterior"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

} // namespace

namespace {

// Into a copy of the staged working-database template, from last year's database of the same
// design.
TEST(RecuperarPlantilla, EnLaBaseDeTrabajoDelPrograma) {
    const QString strPlantilla = QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB");
    // The order of the two conditions matters: Filas would record failures on a file that cannot
    // be opened, so it is reached only when the template exists. One without the PERCEPTOR table
    // is skipped too.
    if (!QFile::exists(strPlantilla) ||
        Filas(strPlantilla, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'PERCEPTOR'"))
            .isEmpty())
        GTEST_SKIP() << "sin plantilla de la base de trabajo";
    QTemporaryDir dir;
    const QString strAnterior = dir.filePath(QStringLiteral("PAZ83W04.MDB"));
    ASSERT_TRUE(QFile::copy(strPlantilla, strAnterior));
    // The copy may have inherited read-only permissions from the staged file, and the rows are
    // about to be inserted.
    QFile(strAnterior).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The withholder carries a year, a destination, a type and totals, and the recipient carries
    // amounts and an expenses mark. These are the values by which the two options, and the reset
    // of the withholder, can be told apart.
    PruebaBD::Ejecutar(
        strAnterior,
        {QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRESENTADORA SL'), "
                        "('22222222J', 'RETENEDOR SA'), ('33333333P', 'PERCEPTOR UNO')"),
         QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO) VALUES "
                        "('PRESENTADOR', '11111111H', 'ANE')"),
         QStringLiteral(
             "INSERT INTO RETENEDOR (NIF, NOM_CONTACTO, EJERCICIO, DESTINO, TIPO, ENERO, TOTAL) VALUES "
             "('22222222J', 'MIKEL', 2004, 'I', 'C', 1000, 1000)"),
         QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, IMP_PERC_INT, "
                        "RETEN_PRACT, MARCAGASTOS) VALUES ('22222222J', '33333333P', '0', 1, 'A', 12000.5, "
                        "1500, 'S')")});
    QString strMotivo;
    // The check the search applies must accept a database of the program's real design, not just
    // the small schemas of the other tests.
    EXPECT_TRUE(PAZ83::booComprobarBdAnterior(strAnterior, strMotivo)) << strMotivo.toStdString();

    // Each option writes into its own copy, "PAZ83W05_0.MDB" or "PAZ83W05_1.MDB", so the second
    // pass does not meet the keys of the first. Both read the same database of last year, which a
    // recovery leaves unchanged.
    for (int intOpcion : {0, 1}) {
        SCOPED_TRACE(intOpcion);
        const QString strDestino = dir.filePath(QStringLiteral("PAZ83W05_%1.MDB").arg(intOpcion));
        ASSERT_TRUE(QFile::copy(strPlantilla, strDestino));
        QFile(strDestino).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Declared before the form and new in each pass, so the boxes counted below belong to this
        // option alone.
        GuionDialogosActivo dialogos;
        ZJ05_GESBAS::clsInterfazAlmacDAO36 definiciones;
        ASSERT_TRUE(definiciones.booConectar(strDefiniciones(), false, true));
        F_RDZ83 frm;
        frm.strBaseDatosAnterior = strAnterior;
        frm.strBaseDestino = strDestino;
        frm.pDefiniciones = definiciones.Dtb().get();
        frm.show();
        Control<QPushButton>(&frm, QStringLiteral("Cmd"), intOpcion)->click();
        // No box is expected. Each one is reported with its own text, which tells more than a
        // count would.
        for (const auto& c : dialogos->cajas)
            ADD_FAILURE() << c.strTexto.toStdString();
        EXPECT_FALSE(frm.booTerminarPrograma);
        EXPECT_EQ(Filas(strDestino, QStringLiteral("SELECT COUNT(*) FROM PERSONAS")),
                  QStringList{QStringLiteral("3")});
        EXPECT_EQ(Filas(strDestino, QStringLiteral("SELECT NIF, NOM_CONTACTO FROM PRESENTADOR")),
                  QStringList{QStringLiteral("11111111H|ANE")});
        // The declaration's amounts stay behind.
        EXPECT_EQ(Filas(strDestino,
                        QStringLiteral("SELECT NIF, NOM_CONTACTO, EJERCICIO, DESTINO, TIPO, ENERO, TOTAL "
                                       "FROM RETENEDOR")),
                  QStringList{QStringLiteral("22222222J|MIKEL|2005|-|N|~|~")});
        // With option 0 the recipient keeps A, 12000.5 and S; with option 1 the key and the two
        // codes are the same, but the first two become NULL and the mark becomes N.
        EXPECT_EQ(Filas(strDestino,
                        QStringLiteral("SELECT NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, IMP_PERC_INT, "
                                       "MARCAGASTOS FROM PERCEPTOR")),
                  QStringList{intOpcion == 0 ? QStringLiteral("22222222J|33333333P|0|1|A|12000.5|S")
                                             : QStringLiteral("22222222J|33333333P|0|1|~|~|N")});
        EXPECT_TRUE(Filas(strDestino, QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
    }
}

} // namespace
