// The document checks on records of the shipped object definitions: one error item per failed
// check with its code, group and property, and the edge cases of each rule.
#include "EntornoDA.h"
#include "Moneda.h"
#include "PRINCIPAL.h"
#include "clsValidaciones.h"

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Fixture shared by the tests below: each one gets a freshly initialised run and a validator built
// on that run's object manager. The tests fill a record, call one check, and read the outcome from
// the returned flag, the property name passed by reference and the error collection.
class Validaciones : public EntornoDA {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base preparation has to be invoked
        // explicitly, before the run is initialised.
        EntornoDA::SetUp();
        // A fatal assertion here leaves SetUp and keeps the test body from running, so no test
        // dereferences a null run or val.
        ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run));
        val = std::make_unique<clsValidaciones>(*run->goGestorObjetos);
    }
    // Supplies the fixture's own run. This name hides the base one, hence the qualified call
    // inside.
    Coleccion Nuevo(const QString& o, std::initializer_list<std::pair<const char*, Variante>> valores) {
        return EntornoDA::Nuevo(*run, o, valores);
    }
    // The one item of the collection as "TIP COD CMP1".
    static QString Item(const Coleccion& errores) {
        // Any count other than one becomes text, so "0 items" is the expected value for a record
        // that passes, and a check that adds two items fails with a readable difference.
        if (errores.Count() != 1) return QStringLiteral("%1 items").arg(errores.Count());
        const auto e = errores.Item(1).colValor();
        // Pins the item's layout as well: its first key must be COD, and CMP2 must be empty.
        EXPECT_EQ(e->strClave(1), "COD");
        EXPECT_EQ(e->Item("CMP2").strCStr(), "");
        return e->Item("TIP").strCStr() + " " + e->Item("COD").strCStr() + " " + e->Item("CMP1").strCStr();
    }
    // Declared before val, so it is destroyed after it; the validator is built on an object
    // belonging to this run.
    std::unique_ptr<clsEjecucion> run;
    std::unique_ptr<clsValidaciones> val;
};

} // namespace

TEST_F(Validaciones, SoloElPrimerObligatorioVacioYElAmbitoDelTag) {
    // An empty tag covers the whole object, while a tag narrows the check to its own properties,
    // ignoring case and outer blanks. With the header filled, F_CAB_REQ has nothing left to
    // report, but the empty tag moves on to CONT_CON_NIF. Only the first gap is reported, even on
    // a blank record.
    struct Caso {
        const char* pantalla;
        bool filled_header;
        const char* esperado;
    } casos[] = {{"", false, "GRV 1 CONT_ORGANO"},
                 {"F_REQ_PERSONAS", false, "GRV 1 CONT_CON_NIF"},
                 {" f_req_personas ", false, "GRV 1 CONT_CON_NIF"},
                 {"F_CAB_REQ", true, "0 items"},
                 {"", true, "GRV 1 CONT_CON_NIF"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pantalla);
        Coleccion rec = c.filled_header ? Nuevo("CONTESTACION", {{"CONT_ORGANO", Variante("O")},
                                                                 {"CONT_CONC_IMP", Variante("C")},
                                                                 {"CONT_EJERCICIO", Variante(int32_t(2005))},
                                                                 {"CONT_PERIODO", Variante("0")}})
                                        : Nuevo("CONTESTACION", {});
        Coleccion errores;
        // A marker value, to prove that a successful check leaves the argument alone.
        QString strProp = "sin tocar";
        const bool booBien = val->booCamposObligatorios("CONTESTACION", strProp, c.pantalla, rec, errores);
        EXPECT_EQ(Item(errores), c.esperado);
        EXPECT_EQ(booBien, errores.Count() == 0);
        // Section 2 onwards of "GRV 1 CONT_ORGANO" is "CONT_ORGANO", the property that must also
        // come back by reference.
        EXPECT_EQ(strProp, booBien ? QString("sin tocar") : QString(c.esperado).section(' ', 2));
    }
}

TEST_F(Validaciones, NifDelContribuyenteYDelRepresentante) {
    struct Caso {
        const char* con;
        const char* rep;
        // True makes the taxpayer's NIF mandatory: empty fails with code 2, just like a wrong
        // letter. False looks at the representative's, where empty is accepted. 12345678 leaves 14
        // on division by 23, which gives Z, so the A is rejected.
        bool contribuyente;
        const char* esperado;
    } casos[] = {
        {"12345678Z", "", true, "0 items"},           {"12345678A", "", true, "GRV 2 RECT_CON_NIF"},
        {"", "", true, "GRV 2 RECT_CON_NIF"},         {"12345678Z", "", false, "0 items"},
        {"12345678Z", "87654321X", false, "0 items"}, {"12345678Z", "8765432", false, "GRV 2 RECT_REP_NIF"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.con) + "/" + c.rep);
        Coleccion rec =
            Nuevo("RECTIFICACION", {{"RECT_CON_NIF", Variante(c.con)}, {"RECT_REP_NIF", Variante(c.rep)}});
        Coleccion errores;
        QString strProp;
        val->booNIF_Correcto("RECTIFICACION", strProp, rec, errores, c.contribuyente);
        EXPECT_EQ(Item(errores), c.esperado);
    }
}

TEST_F(Validaciones, DatosDelRepresentante) {
    // A complete representative, from which the cases below depart.
    const std::initializer_list<std::pair<const char*, Variante>> completo = {
        {"RECU_REC_NIF", Variante("12345678Z")},    {"RECU_REP_NIF", Variante("87654321X")},
        {"RECU_REP_NOM", Variante("Gestor")},       {"RECU_REP_VIA", Variante("Kalea")},
        {"RECU_REP_CPO", Variante(int32_t(48001))}, {"RECU_REP_MUN", Variante("Bilbao")},
        {"RECU_REP_PRO", Variante("Bizkaia")}};
    // Staircase and door alone do not count as having a representative, but a telephone or
    // postcode does, and then the NIF is the first thing demanded. Blanks and a postcode of 0
    // count as empty. Two gaps, name and province, still give one item, for the name.
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, Variante>> cambios;
        bool completo;
        const char* esperado;
    } casos[] = {
        {"no representative at all", {}, false, "0 items"},
        {"only the staircase and the door",
         {{"RECU_REP_ESC", Variante("2")}, {"RECU_REP_PTA", Variante("B")}},
         false,
         "0 items"},
        {"only the telephone", {{"RECU_REP_TEL", Variante("944000000")}}, false, "GRV 1 RECU_REP_NIF"},
        {"only the postcode", {{"RECU_REP_CPO", Variante(int32_t(1))}}, false, "GRV 1 RECU_REP_NIF"},
        {"complete", {}, true, "0 items"},
        {"the appellant's NIF in other case and blanks",
         {{"RECU_REC_NIF", Variante("x1234567l")}, {"RECU_REP_NIF", Variante("  X1234567L ")}},
         true,
         "GRV 6 RECU_REP_NIF"},
        {"no street", {{"RECU_REP_VIA", Variante("  ")}}, true, "GRV 1 RECU_REP_VIA"},
        {"postcode 0", {{"RECU_REP_CPO", Variante(int32_t(0))}}, true, "GRV 1 RECU_REP_CPO"},
        {"no name and no province",
         {{"RECU_REP_NOM", Variante("")}, {"RECU_REP_PRO", Variante("")}},
         true,
         "GRV 1 RECU_REP_NOM"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Coleccion rec = c.completo ? Nuevo("RECURSO", completo) : Nuevo("RECURSO", {});
        // Applied after the base record is built, so a change replaces the complete value of the
        // same property.
        for (const auto& [p, v] : c.cambios)
            run->goGestorObjetos->AsignarValor("RECURSO", p, v, rec);
        Coleccion errores;
        QString strProp;
        const bool booBien = val->booDatosRepresentanteCorrectos("RECURSO", strProp, rec, errores);
        EXPECT_EQ(Item(errores), c.esperado);
        EXPECT_EQ(booBien, errores.Count() == 0);
    }
    // Checked after the loop, so it covers all the cases: the errors go to the collection and
    // nothing is added to cajas.
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Validaciones, DatosBancarios) {
    // All blank or all zeros means no account and passes; a single nonzero digit in any part
    // demands a full valid one. For 2100 0418 the weighted sum is 95, remainder 7 by 11, digit 4;
    // for 0200051332 it is 105, remainder 6, digit 5. Hence 45 passes and 44 fails.
    struct Caso {
        const char *ent, *suc, *dc, *cta;
        bool bien;
    } casos[] = {{"", "", "", "", true},
                 {"0000", "0000", "00", "0000000000", true},
                 {"2100", "0418", "45", "0200051332", true},
                 {"2100", "0418", "44", "0200051332", false},
                 {"", "", "", "1", false},
                 {"0000", "0001", "", "", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ent) + c.suc + c.dc + c.cta);
        Coleccion rec = Nuevo("RECURSO", {{"RECU_REC_CODENT", Variante(c.ent)},
                                          {"RECU_REC_CODSUC", Variante(c.suc)},
                                          {"RECU_REC_DIGCON", Variante(c.dc)},
                                          {"RECU_REC_NUMCTA", Variante(c.cta)}});
        Coleccion errores;
        QString strProp;
        EXPECT_EQ(val->booDatosBancarios_Correctos("RECURSO", strProp, rec, errores), c.bien);
        // The item names the account number whichever part is at fault.
        EXPECT_EQ(Item(errores), c.bien ? "0 items" : "GRV 3 RECU_REC_NUMCTA");
    }
}

TEST_F(Validaciones, ActoRecurrido) {
    // The seven kinds, in their order, as one text of marks ("." leaves the kind empty).
    struct Caso {
        // One S is enough, whatever X or N marks go with it, as in "XS.X..."; two S fail. Without
        // an S there must be exactly one X. A lower-case s does not count.
        const char* marcas;
        bool bien;
    } casos[] = {{"..S....", true}, {"S.....S", false}, {"....X..", true},  {"X...X..", false},
                 {"S...X..", true}, {"XS.X...", true},  {".......", false}, {"..s....", false},
                 {"NNSNNNN", true}, {"SNNNNNS", false}};
    // Position i of the marks goes to entry i here, so both must keep the same order and length.
    const char* actos[] = {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                           "RECU_COMPENSA",    "RECU_SANCION",   "RECU_OTROS"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marcas);
        Coleccion rec = Nuevo("RECURSO", {});
        for (int i = 0; i < 7; ++i)
            run->goGestorObjetos->AsignarValor(
                "RECURSO", actos[i], Variante(c.marcas[i] == '.' ? QString() : QString(QChar(c.marcas[i]))),
                rec);
        Coleccion errores;
        QString strProp;
        EXPECT_EQ(val->booActoRecurrido(strProp, rec, errores), c.bien);
        // The trailing blank is deliberate: CMP1 is empty because the fault belongs to the group,
        // yet strProp still names the first kind.
        EXPECT_EQ(Item(errores), c.bien ? "0 items" : "GRV 4 ");
        if (!c.bien) {
            EXPECT_EQ(strProp, "RECU_LIQ_ING_DEV");
        }
    }
}

TEST_F(Validaciones, GarantiaYAlegaciones) {
    struct Caso {
        const char* aval;
        // Ten-thousandths of a unit, so 10000 is 1. Only zero counts as a missing amount, since
        // -10000 passes; S and X both require one, and an amount without a mark is accepted.
        int64_t diezmilesimas;
        bool bien;
    } casos[] = {{"S", 0, false},   {"S", 10000, true}, {"S", -10000, true}, {"", 0, true},
                 {"", 50000, true}, {"X", 0, false},    {"N", 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.aval) + " " + std::to_string(c.diezmilesimas));
        Coleccion rec =
            Nuevo("RECURSO",
                  {{"RECU_AVAL", Variante(c.aval)},
                   {"RECU_IMP_GARAN", Variante(Plataforma::Moneda::DesdeDiezmilesimas(c.diezmilesimas))}});
        Coleccion errores;
        QString strProp;
        EXPECT_EQ(val->booGarantia(strProp, rec, errores), c.bien);
        EXPECT_EQ(Item(errores), c.bien ? "0 items" : "GRV 5 RECU_IMP_GARAN");
    }
    // Three blanks count as no allegations. The item is an AVI with empty CMP1, but the check
    // still returns false and gives the property through strProp.
    Coleccion rec = Nuevo("CONTESTACION", {{"CONT_CON_ALEG", Variante("   ")}});
    Coleccion errores;
    QString strProp;
    EXPECT_FALSE(val->booAlegDocRellenas("CONTESTACION", strProp, rec, errores));
    EXPECT_EQ(Item(errores), "AVI 1 ");
    EXPECT_EQ(strProp, "CONT_CON_ALEG");
    Coleccion rec2 = Nuevo("RECURSO", {{"RECU_DOC", Variante("Facturas")}});
    // A separate collection, because the first still holds its warning and would spoil the count.
    Coleccion errores2;
    EXPECT_TRUE(val->booAlegDocRellenas("RECURSO", strProp, rec2, errores2));
    EXPECT_EQ(errores2.Count(), 0);
}
