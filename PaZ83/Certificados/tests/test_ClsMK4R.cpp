// The certificate record on a real working database: the years list, the lines each year's
// certificate takes, the derivation, a certificate never saved and one saved, its saving with
// the duplicate and the change of a row no longer there, a line that cannot be loaded, two
// compositions in a row, a NIF with an apostrophe, and its validation.
#include "ApoyoCertificados.h"
#include "clsgestorObjetos.h"

using namespace ApoyoCertificados;
using PAZ83::ClsMK4R;

namespace {

// Each test stores recipient lines with Grabar, lets ClsMK4R compose a certificate for one year,
// and reads the resulting collection back by property name. To validate or save, Set wraps that
// collection with the withholder and the recipient into the one set that booValidar, Calcular and
// booMEM_BAS work on. The working database and the message boxes are shared state: a test's later
// steps build on the rows its earlier steps left. Cajas() hands over the boxes shown since it was
// last read, so each refusal is compared with its own message alone.
class Certificado : public PruebaCertificados {
protected:
    // The years keep the order of the collection, so a comparison with the result checks the order
    // as well as the content.
    static QList<int32_t> Ejercicios(const Coleccion& col) {
        QList<int32_t> r;
        for (const Variante& v : col)
            r << v.lngValor();
        return r;
    }
    // Fixed on language "C"; a check made in "E" asks ObtenerMensaje for its text itself.
    QString Msg(int n) { return PAZ83::ObtenerMensaje(U("CLS"), n, U("C")); }
    // The certificate's set as the certificate window saves it.
    Coleccion Set(const Coleccion& dec, const QString& strNif, const QString& strCodRep = U("0")) {
        // The withholder is the fixture's own record, while the recipient is built anew from the
        // NIF and the representative code.
        return Conjunto({{"DEC_K4R", Compartido(dec)},
                         {"RETENEDOR", retenedor},
                         {"PERCEPTOR", Compartido(Perceptor(strNif, strCodRep))}});
    }
    // Every property of the record as "name=value".
    static QStringList Valores(const Coleccion& dec) {
        QStringList r;
        Coleccion propiedades;
        // The names come from the object definitions and not from the collection, so two records
        // are compared over the same properties in the same order.
        PAZ83::goGestorObjetos->ObtenerListaPropiedades(U("DEC_K4R"), propiedades);
        for (const Variante& p : propiedades) {
            const Variante* v = dec.pItem(p.strValor());
            QString s;
            // A property that is missing, or has no text form, is left out. One missing on a
            // single side makes the lists differ; one missing on both sides goes unnoticed.
            if (v && v->booCStr(s)) r << p.strValor() + u'=' + s;
        }
        return r;
    }
};

// 2005 is expected first in every case, with or without contributions. An earlier year joins it
// once if at least one of its lines has contributions: in the third case 0.01 is enough for 2004.
// The last case stores 2004, 2003, 2004 and 2006 and expects 2005, 2004, 2003: newest first, no
// repeats, and no 2006, whose line has no contributions.
TEST_F(Certificado, EjerciciosDelPerceptor) {
    struct Caso {
        const char* nif;
        std::vector<std::pair<int32_t, const char*>> lineas; // accrual year, contributions
        QList<int32_t> esperado;
    } const casos[] = {
        {"11111111H", {{0, ""}, {2005, "10"}, {0, "5"}}, {2005}},
        {"22222222J", {{2004, ""}, {2004, ""}}, {2005}},
        {"33333333P", {{2004, ""}, {2004, "0.01"}}, {2005, 2004}},
        {"44444444A", {{2004, "3"}, {2003, "1"}, {2004, "2"}, {2006, ""}}, {2005, 2004, 2003}},
    };
    // One object and one database serve all the cases; only the NIF keeps their lines apart.
    ClsMK4R k4r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif);
        for (const auto& [devengo, gas] : c.lineas)
            Grabar(U(c.nif), {.devengo = devengo, .imp = "1", .gas = gas});
        Coleccion col;
        ASSERT_TRUE(k4r.booObtenerEjerciciosII(U(strRET), U(c.nif), U("0"), col));
        EXPECT_EQ(Ejercicios(col), c.esperado);
        EXPECT_EQ(col.Item(U("K_2005")).lngValor(), 2005) << "kept under K_ and the year";
    }
    // A list that already holds 2005 keeps one; a recipient without lines adds only 2005.
    Coleccion col;
    // Passing 0 seeds the list with the 2005 that the two readings below must not add again.
    ClsMK4R::AgregarEjercicio(0, col);
    ASSERT_TRUE(k4r.booObtenerEjerciciosII(U(strRET), U("33333333P"), U("0"), col));
    // This reading adds to the collection it is given. Had it emptied the list first, the 2004
    // from the reading before would be missing below.
    ASSERT_TRUE(k4r.booObtenerEjerciciosII(U(strRET), U("99999999R"), U("0"), col));
    EXPECT_EQ(Ejercicios(col), (QList<int32_t>{2005, 2004}));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Certificado, CadaCertificadoTomaLasLineasDeSuEjercicio) {
    // 2004 has a certificate of its own (contributions); 2003 has none and goes to 2005 as
    // arrears; 2006 is offered to 2005 and taken by no section.
    Grabar(U("11111111H"), {.imp = "1000", .ret = "100"});
    Grabar(U("11111111H"), {.devengo = 2004, .imp = "200", .gas = "10"});
    Grabar(U("11111111H"), {.devengo = 2003, .imp = "50"});
    // Its 70 and its contribution of 1 differ from the other amounts, so they would show in the
    // sums or in MK4R_COTIZ if a section took the line.
    Grabar(U("11111111H"), {.devengo = 2006, .imp = "70", .gas = "1"});
    // This line has no contributions itself, but its year already has a certificate through the
    // line of 200, so it goes there too: 200 + 5 = 205.
    Grabar(U("11111111H"), {.devengo = 2004, .imp = "5"});
    ClsMK4R k4r;
    bool booBien = true;
    const Coleccion d2005 = Componer(k4r, U("11111111H"), 2005, booBien);
    EXPECT_FALSE(booBien) << "never saved";
    EXPECT_EQ(Entero(d2005, "DEC_K4R", "EJERCICIO"), 2005);
    EXPECT_EQ(Importe(d2005, "DEC_K4R", "MK4R_RI_1"), M("1000"));
    EXPECT_EQ(Importe(d2005, "DEC_K4R", "MK4R_RET_1"), M("100"));
    EXPECT_EQ(Entero(d2005, "DEC_K4R", "MK4R_AAD_1"), 2003);
    EXPECT_EQ(Importe(d2005, "DEC_K4R", "MK4R_AIMP_1"), M("50"));
    EXPECT_EQ(Entero(d2005, "DEC_K4R", "MK4R_AAD_2"), 0) << "2004 has its own certificate";
    // Neither the 10 of 2004 nor the 1 of 2006 may reach this certificate.
    EXPECT_EQ(Importe(d2005, "DEC_K4R", "MK4R_COTIZ"), M("0"));

    const Coleccion d2004 = Componer(k4r, U("11111111H"), 2004, booBien);
    EXPECT_EQ(Entero(d2004, "DEC_K4R", "EJERCICIO"), 2004);
    EXPECT_EQ(Importe(d2004, "DEC_K4R", "MK4R_RI_1"), M("205"));
    EXPECT_EQ(Importe(d2004, "DEC_K4R", "MK4R_COTIZ"), M("10"));
    EXPECT_EQ(Entero(d2004, "DEC_K4R", "MK4R_AAD_1"), 0) << "2003 belongs to the certificate of 2005";

    // Without contributions, the lines of 2004 go to the certificate of 2005 as arrears.
    Grabar(U("22222222J"), {.devengo = 2004, .imp = "300"});
    // The same year 2004 that had its own certificate for the other recipient is arrears here,
    // because the choice depends on the contributions of this recipient's lines.
    const Coleccion d = Componer(k4r, U("22222222J"), 2005, booBien);
    EXPECT_EQ(Entero(d, "DEC_K4R", "MK4R_AAD_1"), 2004);
    EXPECT_EQ(Importe(d, "DEC_K4R", "MK4R_AIMP_1"), M("300"));
    EXPECT_TRUE(Cajas().isEmpty());
    // The sections stay inside k4r after the composition, so records left in them would still be
    // there when the next certificate is composed.
    for (const auto& a : k4r.Apartados())
        EXPECT_TRUE(a->Registros.empty());
}

// MK4R_RAI_n is MK4R_RI_n less MK4R_CNI_n and never below 0. The three lines give 1000 - 1200,
// held at 0, then 1000 - 250 = 750, and 500.5 - 500.5 = 0.
TEST_F(Certificado, CalcularDerivaLasTresLineas) {
    ClsMK4R k4r;
    auto dec = std::make_shared<Coleccion>();
    ASSERT_TRUE(k4r.booNUEVO(*dec));
    const char* const datos[3][2] = {{"1000", "1200"}, {"1000", "250"}, {"500.5", "500.5"}};
    for (int n = 1; n <= 3; ++n) {
        const std::string ri = "MK4R_RI_" + std::to_string(n), cni = "MK4R_CNI_" + std::to_string(n),
                          rai = "MK4R_RAI_" + std::to_string(n);
        Poner(*dec, "DEC_K4R", ri.c_str(), Variante(M(datos[n - 1][0])));
        Poner(*dec, "DEC_K4R", cni.c_str(), Variante(M(datos[n - 1][1])));
        // The 99 is there to be overwritten. Two of the expected results are 0, which could not be
        // told from an untouched default without it.
        Poner(*dec, "DEC_K4R", rai.c_str(), Variante(M("99")));
    }
    // The derivation gets by with the certificate alone: no withholder or recipient is in the set.
    // The set shares the record with dec, so the results are read from dec afterwards.
    Coleccion set = Conjunto({{"DEC_K4R", dec}});
    k4r.Calcular(set);
    EXPECT_EQ(Importe(*dec, "DEC_K4R", "MK4R_RAI_1"), M("0"));
    EXPECT_EQ(Importe(*dec, "DEC_K4R", "MK4R_RAI_2"), M("750"));
    EXPECT_EQ(Importe(*dec, "DEC_K4R", "MK4R_RAI_3"), M("0"));
    // Lines the sections left at their defaults are derived too.
    auto vacio = std::make_shared<Coleccion>();
    ASSERT_TRUE(k4r.booNUEVO(*vacio));
    // Only the derived amount is set, so the 7 must give way to 0 - 0 = 0.
    Poner(*vacio, "DEC_K4R", "MK4R_RAI_3", Variante(M("7")));
    Coleccion set2 = Conjunto({{"DEC_K4R", vacio}});
    k4r.Calcular(set2);
    EXPECT_EQ(Importe(*vacio, "DEC_K4R", "MK4R_RAI_3"), M("0"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// One certificate goes through its states in a fixed order, and each step needs the row as the
// step before left it: absent, inserted, refused as a duplicate, changed, deleted.
TEST_F(Certificado, NuncaGrabadoGrabadoRepetidoCambiadoYDesaparecido) {
    Grabar(U("11111111H"), {.imp = "1000", .ret = "100"});
    ClsMK4R k4r;
    // It starts as true so that the false checked below has to come from the composition.
    bool booBien = true;
    Coleccion dec = Componer(k4r, U("11111111H"), 2005, booBien);
    EXPECT_FALSE(booBien);
    EXPECT_EQ(Importe(dec, "DEC_K4R", "MK4R_RI_1"), M("1000")) << "composed in full all the same";
    EXPECT_TRUE(Cajas().isEmpty()) << "a certificate never saved is no message";

    // The user corrects it and saves it: every property, amounts, years and texts.
    Poner(dec, "DEC_K4R", "MK4R_RI_1", Variante(M("999.99")));
    // Four decimals, to show that the amount comes back from the database without being rounded to
    // cents.
    Poner(dec, "DEC_K4R", "MK4R_DIET", Variante(M("12.3456")));
    Poner(dec, "DEC_K4R", "MK4R_AAD_2", Variante(int32_t{2001}));
    Poner(dec, "DEC_K4R", "MK4R_DES_1", Variante(U("VEHÍCULO D'EMPRESA")));
    Poner(dec, "DEC_K4R", "MK4R_ADES_2", Variante(U("ATRASOS CONVENIO")));
    Coleccion set = Set(dec, U("11111111H"));
    // The derived amount has to follow the corrected one before saving: with nothing in
    // MK4R_CNI_1, MK4R_RAI_1 becomes 999.99, the second amount in the row read below.
    k4r.Calcular(set);
    // The second argument chooses the kind of saving: true inserts a new row, false changes the
    // stored one.
    ASSERT_TRUE(k4r.booMEM_BAS(set, true, U("C"))) << Cajas().join(u'\n').toStdString();
    // Taken from the set after saving and before the record is changed further down, so it holds
    // what was written.
    const Coleccion guardado = *set.Item(U("DEC_K4R")).colValor();
    EXPECT_EQ(
        bd->Valor(U("SELECT MK4R_RET_NIF || '/' || MK4R_PER_NIF || '/' || MK4R_COD_REP || '/' || EJERCICIO "
                    "|| '/' || MK4R_RI_1 || '/' || MK4R_RAI_1 || '/' || MK4R_DES_1 FROM MK4R")),
        U("A48000001/11111111H/0/2005/999.99/999.99/VEHÍCULO D'EMPRESA"));

    // The recipient's line still says 1000, so equal values here also show that the saved row is
    // preferred to the sums.
    Coleccion cargado = Componer(k4r, U("11111111H"), 2005, booBien);
    EXPECT_TRUE(booBien);
    EXPECT_EQ(Valores(cargado), Valores(guardado)) << "the saved values in every column";

    // Saved again as new: refused, the stored row unchanged.
    const auto antes = bd->Filas(U("SELECT * FROM MK4R"));
    // The 1 makes a wrong write visible in the comparison of rows, and it is the value that the
    // change further down then stores.
    Poner(*set.Item(U("DEC_K4R")).colValor(), "DEC_K4R", "MK4R_RI_1", Variante(M("1")));
    EXPECT_FALSE(k4r.booMEM_BAS(set, true, U("E")));
    EXPECT_EQ(Cajas(),
              QStringList{U("Darizido Tavru Pernosta: ") + PAZ83::ObtenerMensaje(U("CLS"), 8, U("E"))});
    EXPECT_EQ(bd->Filas(U("SELECT * FROM MK4R")), antes);

    // A change is written in place.
    ASSERT_TRUE(k4r.booMEM_BAS(set, false, U("C")));
    // The count shows that the row was updated and not joined by a second one; the maximum shows
    // that it took the new amount.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) || '/' || MAX(MK4R_RI_1) FROM MK4R")), U("1/1"));

    // A change of a certificate that is no longer stored writes nothing and says so.
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM MK4R")));
    EXPECT_FALSE(k4r.booMEM_BAS(set, false, U("C")));
    EXPECT_EQ(Cajas(), QStringList{U("Darizido Tavru Pernosta: ") + Msg(20)});
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM MK4R")), U("0"));
}

// The database itself keeps certificates tied to their withholder: a new NIF in RETENEDOR is
// carried into MK4R, and deleting the withholder deletes its certificates.
TEST_F(Certificado, LasFilasSiguenASuRetenedor) {
    Grabar(U("11111111H"), {.imp = "10"});
    ClsMK4R k4r;
    bool booBien = true;
    Coleccion set = Set(Componer(k4r, U("11111111H"), 2005, booBien), U("11111111H"));
    ASSERT_TRUE(k4r.booMEM_BAS(set, true, U("C")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B48000002', 'EMPRESA SA')")));
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET NIF = 'B48000002' WHERE NIF = 'A48000001'")));
    EXPECT_EQ(bd->Valor(U("SELECT MK4R_RET_NIF FROM MK4R")), U("B48000002"));
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM MK4R")), U("0"));
    // A certificate of a withholder that is not stored is refused by the database.
    EXPECT_FALSE(k4r.booMEM_BAS(set, true, U("C")));
    EXPECT_EQ(Cajas().size(), 1);
}

TEST_F(Certificado, UnaLineaQueNoSeCargaNoSeOfreceYNadaQuedaParaElSiguiente) {
    // A line whose code is no number (a damaged row) cannot be loaded.
    Grabar(U("11111111H"), {.imp = "100", .ret = "1"});
    // Written with direct SQL, because the code 'x' has to get into the column as text.
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, IMP_PERC_INT) "
                          "VALUES ('A48000001', '11111111H', '0', 'x', 'A', 500)")));
    Grabar(U("22222222J"), {.imp = "7"});
    // Even a saved certificate is no answer for a recipient whose lines cannot be read.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, "
                                  "MK4R_RI_1) VALUES ('A48000001', '11111111H', '0', 2005, 900)")));
    ClsMK4R k4r;
    // The second pass also shows that a failed composition leaves k4r in a state that fails the
    // same way again, in the other language.
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Coleccion malo;
        const PAZ83::ResultadoK4R r =
            k4r.Componer(malo, *retenedor, Perceptor(U("11111111H")), 2005, U(idioma));
        EXPECT_EQ(r.estado, PAZ83::ComposicionK4R::NoCalculado);
        // Said by its caller, in the user's language: the composition shows nothing.
        EXPECT_EQ(r.strMotivo, PAZ83::ObtenerMensaje(U("CLS"), 40, U(idioma)).replace(U("%1"), U("2005")));
        EXPECT_TRUE(r.strMotivo.contains(U("2005")));
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        // Neither the 900 of the saved row nor the 100 of the readable line may appear: a part of
        // the sums would look like a valid certificate.
        EXPECT_EQ(Importe(malo, "DEC_K4R", "MK4R_RI_1"), M("0")) << "no sums of a composition that failed";
        for (const auto& a : k4r.Apartados())
            EXPECT_TRUE(a->Registros.empty());
    }
    bool booBien = true;
    // The same k4r is used after two failures; 107 or a withholding of 1 would mean that the first
    // recipient's line had stayed in the sections.
    const Coleccion bueno = Componer(k4r, U("22222222J"), 2005, booBien);
    EXPECT_EQ(Importe(bueno, "DEC_K4R", "MK4R_RI_1"), M("7")) << "nothing of the other recipient";
    EXPECT_EQ(Importe(bueno, "DEC_K4R", "MK4R_RET_1"), M("0"));
    // A reading that fails as a whole fails the composition the same way; the storage says why.
    ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERCEPTOR WHERE COD_PER = 'x'")));
    ASSERT_TRUE(bd->booEjecutar(U("ALTER TABLE PERCEPTOR RENAME COLUMN CANT_NO_INTEG TO CNI")));
    Coleccion dec;
    const PAZ83::ResultadoK4R r = k4r.Componer(dec, *retenedor, Perceptor(U("11111111H")), 2005, U("C"));
    EXPECT_EQ(r.estado, PAZ83::ComposicionK4R::NoCalculado);
    // Message 41 stands for a reading that failed, message 40 for a line that could not be loaded.
    // Here the storage shows one box of its own, while the damaged line showed none.
    EXPECT_EQ(r.strMotivo, PAZ83::ObtenerMensaje(U("CLS"), 41, U("C")).replace(U("%1"), U("2005")));
    EXPECT_EQ(Cajas().size(), 1);
}

// The same recipient gives the three outcomes in turn: no row, a readable row, and a row with an
// unreadable amount.
TEST_F(Certificado, UnCertificadoGuardadoQueNoSeLeeNoSeMuestra) {
    Grabar(U("11111111H"), {.imp = "100"});
    ClsMK4R k4r;
    Coleccion dec;
    EXPECT_EQ(k4r.Componer(dec, *retenedor, Perceptor(U("11111111H")), 2005, U("C")).estado,
              PAZ83::ComposicionK4R::SinGuardar);
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, "
                                  "MK4R_RI_1) VALUES ('A48000001', '11111111H', '0', 2005, 250)")));
    EXPECT_EQ(k4r.Componer(dec, *retenedor, Perceptor(U("11111111H")), 2005, U("C")).estado,
              PAZ83::ComposicionK4R::Guardado);
    // 250 is the stored amount; the recipient's line would have given 100.
    EXPECT_EQ(Importe(dec, "DEC_K4R", "MK4R_RI_1"), M("250"));
    EXPECT_TRUE(Cajas().isEmpty());
    // A stored amount that is no number: neither its zeros nor the sums stand for it.
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE MK4R SET MK4R_RI_1 = 'abc'")));
    const PAZ83::ResultadoK4R r = k4r.Componer(dec, *retenedor, Perceptor(U("11111111H")), 2005, U("E"));
    EXPECT_EQ(r.estado, PAZ83::ComposicionK4R::NoCalculado);
    EXPECT_EQ(r.strMotivo, PAZ83::ObtenerMensaje(U("CLS"), 41, U("E")).replace(U("%1"), U("2005")));
    EXPECT_FALSE(Cajas().isEmpty()) << "the storage says which value";
}

// The order is A, B, A, B with one object. Without a fresh start B would show 107 with A's 4 and
// 3, and the second pass would show A added to itself.
TEST_F(Certificado, DosComposicionesSeguidasEmpiezanVacias) {
    Grabar(U("11111111H"), {.imp = "100", .val = "4", .gas = "3"});
    Grabar(U("22222222J"), {.imp = "7"});
    ClsMK4R k4r;
    bool booBien = true;
    for (int i = 0; i < 2; ++i) {
        const Coleccion a = Componer(k4r, U("11111111H"), 2005, booBien);
        EXPECT_EQ(Importe(a, "DEC_K4R", "MK4R_RI_1"), M("100"));
        EXPECT_EQ(Importe(a, "DEC_K4R", "MK4R_VAL_1"), M("4"));
        EXPECT_EQ(Importe(a, "DEC_K4R", "MK4R_COTIZ"), M("3"));
        const Coleccion b = Componer(k4r, U("22222222J"), 2005, booBien);
        EXPECT_EQ(Importe(b, "DEC_K4R", "MK4R_RI_1"), M("7"));
        EXPECT_EQ(Importe(b, "DEC_K4R", "MK4R_VAL_1"), M("0"));
        EXPECT_EQ(Importe(b, "DEC_K4R", "MK4R_COTIZ"), M("0"));
    }
}

TEST_F(Certificado, NifConApostrofo) {
    // The values reach the database bound: an apostrophe is one more character.
    const QString strRet = U("B4800'002"), strNif = U("X'1' OR 1");
    ASSERT_TRUE(
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (%1, 'OTRA SA')").arg(Lit(strRet))));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF) VALUES (%1)").arg(Lit(strRet))));
    Grabar(strNif, {.imp = "10"}, U("0"), strRet);
    Grabar(strNif, {.devengo = 2004, .imp = "20", .gas = "1"}, U("0"), strRet);
    // A line of another withholder and recipient: its 99 would turn the expected 10 into 109 if
    // the selection let it in.
    Grabar(U("11111111H"), {.imp = "99"});
    ClsMK4R k4r;
    Coleccion col;
    ASSERT_TRUE(k4r.booObtenerEjerciciosII(strRet, strNif, U("0"), col));
    EXPECT_EQ(Ejercicios(col), (QList<int32_t>{2005, 2004}));
    // It starts at 0, so the 1 checked below has to come from the call.
    int32_t lngCodPer = 0;
    ASSERT_TRUE(k4r.booCodPer(strRet, strNif, U("0"), lngCodPer));
    EXPECT_EQ(lngCodPer, 1);
    auto ret = Compartido(Registro("RETENEDOR", {{"NIF", Variante(strRet)}}));
    Coleccion dec;
    EXPECT_FALSE(k4r.Componer(dec, *ret, Perceptor(strNif), 2005, QStringLiteral("C")).estado ==
                 PAZ83::ComposicionK4R::Guardado);
    // Only the line of 2005 counts; the 20 of 2004 has contributions and so belongs to a
    // certificate of its own.
    EXPECT_EQ(Importe(dec, "DEC_K4R", "MK4R_RI_1"), M("10"));
    Coleccion set = Conjunto(
        {{"DEC_K4R", Compartido(dec)}, {"RETENEDOR", ret}, {"PERCEPTOR", Compartido(Perceptor(strNif))}});
    ASSERT_TRUE(k4r.booMEM_BAS(set, true, U("C")));
    // Composed again into the same collection: the row just saved must be found by the same NIFs,
    // quotes included.
    EXPECT_TRUE(k4r.Componer(dec, *ret, Perceptor(strNif), 2005, QStringLiteral("C")).estado ==
                PAZ83::ComposicionK4R::Guardado);
    EXPECT_EQ(bd->Valor(U("SELECT MK4R_RET_NIF || '|' || MK4R_PER_NIF FROM MK4R")), strRet + u'|' + strNif);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Certificado, ValidarMuestraElPrimerErrorYDevuelveSuCampo) {
    ClsMK4R k4r;
    Coleccion dec;
    ASSERT_TRUE(k4r.booNUEVO(dec));
    Coleccion set = Set(dec, U("11111111H"));
    // The starting text is no property name, so the MK4R_RET_2 checked below must come from the
    // failed validation.
    QString strProp = U("sin tocar");
    EXPECT_TRUE(k4r.booValidar(set, strProp, U("C")));
    // This is the record inside the set, so the values put into it are the ones the next
    // validation sees.
    auto rec = set.Item(U("DEC_K4R")).colValor();
    Poner(*rec, "DEC_K4R", "MK4R_RI_2", Variante(M("100")));
    Poner(*rec, "DEC_K4R", "MK4R_RAI_2", Variante(M("100")));
    // One cent over the 100 of the same line is enough for the refusal. The line's other two
    // amounts agree with each other, which leaves the withholding as the field to report.
    Poner(*rec, "DEC_K4R", "MK4R_RET_2", Variante(M("100.01")));
    EXPECT_FALSE(k4r.booValidar(set, strProp, U("E")));
    EXPECT_EQ(strProp, U("MK4R_RET_2"));
    // Read from the script directly, because Cajas() gives only title and text and the icon is
    // checked too.
    const auto cajas = guion->cajas;
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas.front().strTitulo, U("Darizido Tavru Pernosta"));
    EXPECT_EQ(cajas.front().icono, Plataforma::IconoDialogo::Exclamacion);
    guion->cajas.clear();
}

} // namespace
