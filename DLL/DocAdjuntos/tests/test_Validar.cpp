// Validating a document screen by screen and whole: the first error's message with its field's
// description, the focus on that field's control (none without a window), the warning asked as a
// question, and the print marks of the appeal.
#include "EntornoDA.h"
#include "Moneda.h"
#include "PRINCIPAL.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;

namespace {

// Gives the tests an open run and a bare window with two boxes. A test passes &ventana to see
// where the focus lands, or nullptr to validate with no window at all. The same box serves
// different properties depending on the screen named in the call.
class Validar : public EntornoDA {
protected:
    // The binding rows are written before the run is opened, so the run sees them whether it reads
    // them on opening or later. The base SetUp goes first, because Sqlite needs the database it
    // prepares.
    void SetUp() override {
        EntornoDA::SetUp();
        // The test window stands in for the screens: their bindings go to its two boxes.
        Sqlite(
            "DELETE FROM INTERFACES_PAN WHERE PANTALLA IN ('F_REQ_PERSONAS', 'F_SOL_SUSPENSION', "
            "'F_IDENTIFICACION');"
            "INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, "
            "ALINEACION) VALUES "
            "('F_REQ_PERSONAS', 'CONTESTACION', 'CONT_CON_NIF', 'txtNIF', -1, 'TEXTBOX', '', ''),"
            "('F_REQ_PERSONAS', 'CONTESTACION', 'CONT_REP_NIF', 'txtRepNIF', -1, 'TEXTBOX', '', ''),"
            "('F_REQ_PERSONAS', 'CONTESTACION', 'CONT_CON_MUN', 'txtRepNIF', -1, 'TEXTBOX', '', ''),"
            "('F_SOL_SUSPENSION', 'RECURSO', 'RECU_IMP_GARAN', 'txtRepNIF', -1, 'TEXTBOX', '', ''),"
            "('F_IDENTIFICACION', 'RECURSO', 'RECU_LIQ_ING_DEV', 'txtNIF', -1, 'TEXTBOX', '', '');");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may
        // dereference run without checking it.
        ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run));
        // The object names repeat the CONTROL values of the rows above; they tie a property to its
        // box, so the two must change together.
        txtNIF = new QLineEdit(&ventana); // owned by the window
        txtNIF->setObjectName("txtNIF");
        txtRepNIF = new QLineEdit(&ventana);
        txtRepNIF->setObjectName("txtRepNIF");
        // With no layout both boxes would sit at the window's origin, one over the other.
        txtRepNIF->move(0, 40);
    }
    // hasFocus is true only inside the active window, so a test that checks the focus calls this
    // first. The ASSERT leaves just this helper: if activation fails, the test is marked failed
    // but goes on running.
    void Mostrar() {
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    // Hides the base's Nuevo and supplies the fixture's run, which must already be open.
    Coleccion Nuevo(const QString& o, std::initializer_list<std::pair<const char*, Variante>> valores) {
        return EntornoDA::Nuevo(*run, o, valores);
    }
    // Declared before the window: members are destroyed in reverse order, so the window and its
    // boxes go while the run still exists.
    std::unique_ptr<clsEjecucion> run;
    QWidget ventana;
    QLineEdit* txtNIF = nullptr;
    QLineEdit* txtRepNIF = nullptr;
};

// A reply that passes the persons screen, used as the base that cases alter. The NIF's letter is
// right: 12345678 leaves 14 when divided by 23, and 14 stands for Z. Neither the allegations nor
// the documentation is filled in, which is what raises the question when the whole document is
// validated.
const std::initializer_list<std::pair<const char*, Variante>> REPLY_VALIDA = {
    {"CONT_ORGANO", Variante("Hacienda")},       {"CONT_CONC_IMP", Variante("Z83")},
    {"CONT_EJERCICIO", Variante(int32_t(2005))}, {"CONT_PERIODO", Variante("0")},
    {"CONT_CON_NIF", Variante("12345678Z")},     {"CONT_CON_NOM", Variante("Nombre")},
    {"CONT_CON_VIA", Variante("Kalea")},         {"CONT_CON_CPO", Variante("48001")},
    {"CONT_CON_MUN", Variante("Bilbao")},        {"CONT_CON_PRO", Variante("Bizkaia")}};

} // namespace

// With an empty reply several required fields fail at once; a single box shows that validation
// stops at the first one.
TEST_F(Validar, PantallaDePersonasConElNifVacio) {
    clsRequerimiento req;
    Coleccion rec = Nuevo("CONTESTACION", {});
    Mostrar();
    // The focus starts on the other box, so finding it on txtNIF afterwards can only be the work
    // of booValidar.
    txtRepNIF->setFocus();
    EXPECT_FALSE(req.booValidar(*run, rec, "C", &ventana, "F_REQ_PERSONAS"));
    ASSERT_EQ(guion->cajas.size(), 1u) << "nothing further is shown";
    EXPECT_EQ(guion->cajas[0].strTexto, "Falta un dato obligatorio:\nNIF del contribuyente");
    EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8("Contestación a Requerimiento"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(txtNIF->hasFocus());

    // Without a window: the same message, no focus anywhere.
    guion->cajas.clear();
    // Put back on the box that the error does not concern: with no window it has to be still there
    // after the call.
    txtRepNIF->setFocus();
    EXPECT_FALSE(req.booValidar(*run, rec, "E", nullptr, "F_REQ_PERSONAS"));
    ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
    EXPECT_EQ(guion->cajas[0].strTexto, "Nahitaezko datu bat falta da:\nIFZ (zergaduna)");
    EXPECT_EQ(guion->cajas[0].strTitulo, "Agindei erantzuna");
    EXPECT_TRUE(txtRepNIF->hasFocus());
}

// Table of single changes to a valid reply, each expected to give one message or none.
TEST_F(Validar, PantallaDePersonasPorOrden) {
    clsRequerimiento req;
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, Variante>> cambios;
        const char* mensaje; // "" passes
    };
    Mostrar();
    // The lower-case z of the third failing case shows that the two NIF are compared without
    // regard to case: 12345678z is the same person as 12345678Z. A representative left out
    // altogether is accepted, as the first case has none.
    const Caso casos[] = {
        {"valid persons", {}, ""},
        {"bad taxpayer NIF",
         {{"CONT_CON_NIF", Variante("12345678A")}},
         "El NIF no es correcto:\nNIF del contribuyente"},
        {"bad representative NIF",
         {{"CONT_REP_NIF", Variante("1")}},
         "El NIF no es correcto:\nNIF del representante"},
        {"representative is the taxpayer",
         {{"CONT_REP_NIF", Variante("12345678z")}},
         "El NIF del representante no puede ser el del contribuyente o recurrente:\nNIF del representante"},
        {"required field of the screen",
         {{"CONT_CON_MUN", Variante("")}},
         "Falta un dato obligatorio:\nMunicipio del contribuyente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Built anew for each case, so a change made by one does not reach the next.
        Coleccion rec = Nuevo("CONTESTACION", REPLY_VALIDA);
        for (const auto& [p, v] : c.cambios)
            run->goGestorObjetos->AsignarValor("CONTESTACION", p, v, rec);
        // The script lives as long as the test, so the box of an earlier failing case would
        // otherwise be counted here.
        guion->cajas.clear();
        const bool booBien = req.booValidar(*run, rec, "C", &ventana, "F_REQ_PERSONAS");
        EXPECT_EQ(booBien, QString(c.mensaje).isEmpty());
        if (booBien) {
            EXPECT_TRUE(guion->cajas.empty()) << Cajas();
        } else {
            // Guards the index below; being fatal, it also ends the loop, and the cases after a
            // failing one are not run.
            ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
            EXPECT_EQ(guion->cajas[0].strTexto, QString::fromUtf8(c.mensaje));
        }
    }
}

// An empty screen name asks for the whole document. The absence of texts is then a question and
// not an error, and the user's answer becomes the result.
TEST_F(Validar, DocumentoEnteroPreguntaPorLosTextos) {
    clsRequerimiento req;
    Coleccion rec = Nuevo("CONTESTACION", REPLY_VALIDA);
    // The persons checks are not run on the whole document: a wrong NIF passes here.
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_NIF", Variante("12345678A"), rec);
    // The answer is queued before the call because the question is answered while booValidar is
    // still running. No gives false.
    guion->EncolarRespuesta(RespuestaDialogo::No);
    EXPECT_FALSE(req.booValidar(*run, rec, "C", nullptr, ""));
    ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(
        guion->cajas[0].strTexto,
        QString::fromUtf8("No ha rellenado las alegaciones ni la documentación aportada. ¿Desea continuar?"));
    // The same record with Yes gives true. No pending answers afterwards proves that the question
    // was put again and took this one.
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    EXPECT_TRUE(req.booValidar(*run, rec, "C", nullptr, ""));
    EXPECT_EQ(guion->RespuestasPendientes(), 0u);
    guion->cajas.clear();
    // One of the two texts is enough: the allegations are still empty, yet nothing is asked, and
    // no answer is queued.
    run->goGestorObjetos->AsignarValor("CONTESTACION", "CONT_CON_DOC", Variante("Facturas"), rec);
    EXPECT_TRUE(req.booValidar(*run, rec, "C", nullptr, ""));
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(Validar, RecursoPorPantallas) {
    clsRecurso recu;
    // Valid as a whole appeal but wrong on purpose for the persons screen: the NIF carries A where
    // Z is due, and the account number is a lone 1. RECU_EMBARGOS is the one act marked.
    const std::initializer_list<std::pair<const char*, Variante>> valido = {
        {"RECU_ORGANO", Variante("Hacienda")},
        {"RECU_CONC_IMP", Variante("Z83")},
        {"RECU_EJERCICIO", Variante(int32_t(2005))},
        {"RECU_PERIODO", Variante("0")},
        {"RECU_REC_NIF", Variante("12345678A")},
        {"RECU_REC_NOM", Variante("Nombre")},
        {"RECU_REC_VIA", Variante("Kalea")},
        {"RECU_REC_CPO", Variante("48001")},
        {"RECU_REC_MUN", Variante("Bilbao")},
        {"RECU_REC_PRO", Variante("Bizkaia")},
        {"RECU_REC_CODENT", Variante("2100")},
        {"RECU_REC_NUMCTA", Variante("1")},
        {"RECU_EMBARGOS", Variante("S")},
        {"RECU_ALEGACION", Variante("Texto")}};
    Mostrar();
    {
        // Whole appeal: act and guarantee checked, the persons checks (NIF, bank) not.
        Coleccion rec = Nuevo("RECURSO", valido);
        EXPECT_TRUE(recu.booValidar(*run, rec, "C", &ventana, ""));
        EXPECT_TRUE(guion->cajas.empty()) << Cajas();
        // A second act beside RECU_EMBARGOS: two marks are refused just as none is.
        run->goGestorObjetos->AsignarValor("RECURSO", "RECU_SANCION", Variante("S"), rec);
        EXPECT_FALSE(recu.booValidar(*run, rec, "C", &ventana, ""));
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto, QString::fromUtf8("Debe marcar un único tipo de acto recurrido"));
        EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8("Recurso de Reposición"));
    }
    {
        // Identification screen without any act: the message, and the focus stays where it was.
        Coleccion rec = Nuevo("RECURSO", valido);
        // Unmarks the only act. On this screen txtNIF is bound to RECU_LIQ_ING_DEV, so an error
        // that moved the focus to that act would take it away from txtRepNIF.
        run->goGestorObjetos->AsignarValor("RECURSO", "RECU_EMBARGOS", Variante("N"), rec);
        txtRepNIF->setFocus();
        guion->cajas.clear();
        EXPECT_FALSE(recu.booValidar(*run, rec, "E", &ventana, "F_IDENTIFICACION"));
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTitulo, "Berraztertzeko errekurtsoa");
        EXPECT_TRUE(txtRepNIF->hasFocus());
    }
    {
        // Suspension screen: a guarantee without amount, focused on the amount.
        Coleccion rec = Nuevo("RECURSO", valido);
        // RECU_IMP_GARAN is bound to txtRepNIF on this screen, hence the focus starts on the other
        // box.
        run->goGestorObjetos->AsignarValor("RECURSO", "RECU_DEPOSITO", Variante("S"), rec);
        txtNIF->setFocus();
        guion->cajas.clear();
        EXPECT_FALSE(recu.booValidar(*run, rec, "C", &ventana, "F_SOL_SUSPENSION"));
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto,
                  "Ha marcado una garantía sin indicar el importe garantizado:\nImporte garantizado");
        EXPECT_TRUE(txtRepNIF->hasFocus());
        // A negative amount, -10000 ten-thousandths or -1, counts as given: the rule looks for an
        // amount other than zero, not for a positive one.
        run->goGestorObjetos->AsignarValor("RECURSO", "RECU_IMP_GARAN",
                                           Variante(Plataforma::Moneda::DesdeDiezmilesimas(-10000)), rec);
        EXPECT_TRUE(recu.booValidar(*run, rec, "C", &ventana, "F_SOL_SUSPENSION"));
    }
    {
        // Persons screen: the bank account after the representative's checks.
        Coleccion rec = Nuevo("RECURSO", valido);
        // The NIF has to be put right first, or its error would be reported before the bank
        // account is reached.
        run->goGestorObjetos->AsignarValor("RECURSO", "RECU_REC_NIF", Variante("12345678Z"), rec);
        guion->cajas.clear();
        EXPECT_FALSE(recu.booValidar(*run, rec, "C", nullptr, "F_RECU_PERSONAS"));
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto,
                  "Los datos de la cuenta bancaria no son correctos:\nNúmero de cuenta");
    }
}

// First the conversion of one mark, then Tratar over a whole appeal.
TEST_F(Validar, MarcasDeImpresionDelRecurso) {
    clsRecurso recu;
    struct Caso {
        const char* valor;
        const char* marca;
    } casos[] = {{"S", "X"}, {"s", "X"}, {" S ", "X"}, {"N", ""}, {"", ""}, {"SI", ""}};
    // The table shows the rule: blanks around the value and its case are ignored, but it must be
    // the single letter S. So " S " gives X, while "SI" gives an empty mark. The value is replaced
    // inside the record.
    for (const auto& c : casos) {
        Coleccion rec = Nuevo("RECURSO", {{"RECU_OTROS", Variante(c.valor)}});
        recu.BooleanToCheck(*run, "RECU_OTROS", rec);
        EXPECT_EQ(rec.Item("RECU_OTROS").strCStr(), c.marca) << "'" << c.valor << "'";
    }
    Coleccion set;
    // Held by a shared pointer, so that set and this test look at the same record and the changes
    // made by Tratar can be read here.
    auto rec = std::make_shared<Coleccion>(Nuevo("RECURSO", {{"RECU_PERIODO", Variante("2")}}));
    for (const QString& p : clsRecurso::lstMarcas())
        run->goGestorObjetos->AsignarValor("RECURSO", p, Variante("N"), *rec);
    // One mark among the N values: after Tratar it must be the lone X, the others being emptied
    // and not left as N.
    run->goGestorObjetos->AsignarValor("RECURSO", "RECU_EMBARGOS", Variante("S"), *rec);
    set.booAgregar(Variante(rec), "RECURSO");
    // Besides the marks, Tratar puts the period's name in RECU_PER_DES in the language asked:
    // period 2 in Basque is the second quarter.
    recu.Tratar(*run, set, "E");
    for (const QString& p : clsRecurso::lstMarcas())
        EXPECT_EQ(rec->Item(p).strCStr(), p == "RECU_EMBARGOS" ? "X" : "") << p.toStdString();
    EXPECT_EQ(rec->Item("RECU_PER_DES").strCStr(), "Bigarren hiruhilekoa");
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}
