// The library run: a start that builds the six managers, every failing start leaving nothing
// held, one run at a time, the draft picture of a test build only, and the document's number.
#include "EntornoDA.h"
#include "PRINCIPAL.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"

#include <QFile>

using namespace DAZJ05;

namespace {
// Starts and ends library runs, checking what a good start hands over and what a failed one leaves
// behind. PRINCIPAL::booInicializar, or a document's booIniciar, fills a unique_ptr with the run,
// which then holds both the database and the single place for an open run. Finalizar or a plain
// reset gives both back. The tests therefore release a run before they use the sqlite3 tool,
// expect booLibre to succeed or start another one.
class Ejecucion : public EntornoDA {};
} // namespace

TEST_F(Ejecucion, UnArranqueCreaLosSeisGestoresYElFinalLosSuelta) {
    std::unique_ptr<clsEjecucion> run;
    ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run));
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->goInterfazAlmac && run->goGestorMensajes && run->goGestorPantallas &&
                run->goGestorObjetos && run->goGestorConexSQL && run->goProcesadorImpresion);
    EXPECT_TRUE(run->goGestorObjetos->pDefinicion("RECURSO"));
    EXPECT_EQ(run->goGestorConexSQL->lngNumeroConexiones(), 22);
    for (const char* p : {"1", "2", "3", "4", "11", "12", "13", "14"})
        EXPECT_TRUE(run->goProcesadorImpresion->pPagina(p)) << p;
    EXPECT_EQ(run->goProcesadorImpresion->strBorradorWMF(), "") << "no draft without the test flag";
    EXPECT_EQ(run->goProcesadorImpresion->strRutaArchivo(), tmp.path() + "/_DA/_WMF");
    // The language goes with the request: a run started in "C" still answers in Basque when asked
    // for "E".
    EXPECT_EQ(run->goGestorMensajes->strMensaje("GRV", 2, "E"), "IFZa ez da zuzena");
    EXPECT_FALSE(booLibre()) << "the run holds its database";
    // Takes the pointer by reference and leaves it empty, with the database released.
    PRINCIPAL::Finalizar(run);
    EXPECT_FALSE(run);
    EXPECT_TRUE(booLibre());
    EXPECT_TRUE(guion->cajas.empty());

    // Starting again in the same test also shows that Finalizar freed the place for a run. This
    // time the flag is true, so the draft's path is expected.
    ASSERT_TRUE(PRINCIPAL::booInicializar(true, "C", run));
    EXPECT_EQ(run->goProcesadorImpresion->strBorradorWMF(), strBorrador);
}

// Each case spoils one thing a start needs, so together they stop it at different stages, some
// with the database perhaps already open. Whatever the stage, the caller gets false, an empty
// pointer and a box.
TEST_F(Ejecucion, CadaArranqueFallidoNoDejaNadaRetenido) {
    struct Caso {
        const char* nombre;
        std::function<void()> estropear;
    } casos[] = {
        {"sin DA.MDB", [&] { ASSERT_TRUE(QFile::remove(strBD)); }},
        {"definición de impresión mala",
         [&] {
             // The whole definition is replaced by a single field line. The file closes as the
             // lambda returns, so the start reads the finished text.
             QFile f(strDefinicion);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("C@1@100@100@@1@@@T@I@N@@@5@Campo sin página@\r\n");
         }},
        {"sin definición de impresión", [&] { ASSERT_TRUE(QFile::remove(strDefinicion)); }},
        {"sin tabla OBJETOS", [&] { Sqlite("DROP TABLE OBJETOS;"); }},
        {"sin tabla INTERFACES_BAS", [&] { Sqlite("DROP TABLE INTERFACES_BAS;"); }},
        {"sin tabla MENSAJES", [&] { Sqlite("DROP TABLE MENSAJES;"); }},
        {"sin tabla DEFINICIONES_PAN", [&] { Sqlite("DROP TABLE DEFINICIONES_PAN;"); }},
    };
    // Both files are read while still intact, because the cases delete or rewrite them.
    const QByteArray bd = [&] {
        QFile f(strBD);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QByteArray def = [&] {
        QFile f(strDefinicion);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.estropear();
        guion->cajas.clear();
        std::unique_ptr<clsEjecucion> run;
        EXPECT_FALSE(PRINCIPAL::booInicializar(false, "C", run));
        EXPECT_FALSE(run);
        EXPECT_FALSE(clsEjecucion::booAbierta()) << "the next run may start";
        EXPECT_FALSE(guion->cajas.empty()) << "the failure is said";
        // The case that deletes DA.MDB has no file to try the lock on.
        if (QFile::exists(strBD)) {
            EXPECT_TRUE(booLibre()) << "no lock left on the database";
        }
        // Back to the shipped files for the next case.
        QFile::remove(strBD);
        // Both files are replaced whichever one the case spoiled. Being declared inside the loop,
        // b and d are closed and flushed before the next case runs.
        QFile::remove(strDefinicion);
        QFile b(strBD), d(strDefinicion);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly) && d.open(QIODevice::WriteOnly));
        b.write(bd);
        d.write(def);
    }
}

TEST_F(Ejecucion, UnSegundoArranqueSeRechazaEnElIdiomaDelUsuario) {
    std::unique_ptr<clsEjecucion> run, otra;
    ASSERT_TRUE(PRINCIPAL::booInicializar(false, "EUS", run));
    EXPECT_FALSE(PRINCIPAL::booInicializar(false, "EUS", otra));
    EXPECT_FALSE(otra);
    // Exactly one box: the first start showed nothing and the refusal spoke once.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.startsWith("Dokumentu erantsi bat irekita"))
        << guion->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(run->goInterfazAlmac->Dtb()) << "the open run is untouched";
    // Deliberately without Finalizar: destroying the run must be enough to free the place.
    run.reset();
    EXPECT_TRUE(PRINCIPAL::booInicializar(false, "C", otra)) << "a run freed any way lets the next one start";
}

TEST_F(Ejecucion, NumeracionDeCadaDocumento) {
    struct Caso {
        clsDocumentoDA* doc;
        const char* tabla;
    };
    // The documents outlive the loop's runs, and each is started twice, so the second start must
    // work its number out again instead of keeping the first.
    clsRequerimiento req;
    clsRectificacion rect;
    clsRecurso recu;
    for (const Caso& c :
         {Caso{&req, "REQUERIMIENTO"}, Caso{&rect, "RECTIFICACION"}, Caso{&recu, "RECURSO"}}) {
        SCOPED_TRACE(c.tabla);
        std::unique_ptr<clsEjecucion> run;
        ASSERT_TRUE(c.doc->booIniciar(false, "C", run));
        EXPECT_EQ(c.doc->lngSecuencia, 1) << "an empty table";
        // Releases the database before the sqlite3 tool writes to it.
        run.reset();
        // The highest value is neither first nor last: 41 + 1 gives 42, while the last row would
        // give 8 and the row count 4.
        Sqlite(QStringLiteral("INSERT INTO %1 (SECUENCIA) VALUES (3), (41), (7);").arg(c.tabla));
        ASSERT_TRUE(c.doc->booIniciar(false, "C", run));
        EXPECT_EQ(c.doc->lngSecuencia, 42);
        // One run at a time, so the next document could not start while this one is held.
        run.reset();
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Ejecucion, UnaNumeracionFallidaRechazaElArranque) {
    // Every number used up: the next would not fit.
    Sqlite("INSERT INTO RECURSO (SECUENCIA) VALUES (2147483647);");
    clsRecurso recu;
    // A nonzero start value, so the 0 expected below proves that the failed start cleared the
    // number.
    recu.lngSecuencia = 5;
    std::unique_ptr<clsEjecucion> run;
    EXPECT_FALSE(recu.booIniciar(false, "E", run));
    EXPECT_FALSE(run);
    EXPECT_EQ(recu.lngSecuencia, 0);
    EXPECT_TRUE(booLibre());
    ASSERT_FALSE(guion->cajas.empty());
    // The last box is compared, which leaves room for an earlier one giving the cause.
    EXPECT_EQ(guion->cajas.back().strTexto,
              "Ezin izan da agiri berriaren zenbakia lortu. Agiria ez da irekiko.");
}
