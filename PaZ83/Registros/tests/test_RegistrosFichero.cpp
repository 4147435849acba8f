// The data-file lines of a stored return: records "0" and "6" of the submitter, "1" and "8" of
// the withholder with its declaration, and "2" of each recipient row, against a golden file and
// against the field layout read from the definition file itself.
#include "ApoyoRegistros.h"
#include "clsDeclaracion.h"
#include "clsPerceptor.h"
#include "clsPresentador.h"
#include "clsRetenedor.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>

using namespace ApoyoRegistros;

namespace {

// Stores one complete return through the record classes and builds its file lines from what is
// read back, so the tests cover saving, loading and line building together. Tests that need a
// damaged or altered record load their own copy and change it in memory; the database keeps what
// SetUp stored.
class RegistrosFichero : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so the failure has to
        // be looked for here before anything is saved.
        if (HasFatalFailure()) return;
        // The return, saved through the record classes and loaded back.
        auto pre = Compartido(Registro("PRESENTADOR", {{"NIF", Variante(U("12345678Z"))},
                                                       {"NOMBRE", Variante(U("PEREZ PEREZ JUAN"))},
                                                       {"SIGLAS", Variante(U("CL"))},
                                                       {"VIA", Variante(U("GRAN VÍA"))},
                                                       {"NUMERO", Variante(int32_t{7})},
                                                       {"PISO", Variante(U("2"))},
                                                       {"MANO", Variante(U("IZ"))},
                                                       {"MUNICIPIO", Variante(U("BILBAO"))},
                                                       {"MUNICIPIO_COD", Variante(int32_t{20})},
                                                       {"PROVINCIA", Variante(U("VIZCAYA"))},
                                                       {"PROVINCIA_COD", Variante(U("48"))},
                                                       {"CP", Variante(U("48001"))},
                                                       {"TIPO_CONTACTO", Variante(U("O"))},
                                                       {"NOM_CONTACTO", Variante(U("RUIZ SANZ EVA"))},
                                                       {"TEL_CONTACTO", Variante(U("944000001"))}}));
        Coleccion setPre = Conjunto({{"PRESENTADOR", pre}});
        ASSERT_TRUE(PAZ83::clsPresentador().booMEM_BAS(setPre, true, U("C")));
        auto ret = Compartido(Registro("RETENEDOR", {{"NIF", Variante(U("A48000001"))},
                                                     {"NOMBRE", Variante(U("IBAÑEZ Y CÍA, S.L."))},
                                                     {"VIA", Variante(U("MAYOR"))},
                                                     {"NUMERO", Variante(int32_t{1})},
                                                     {"MUNICIPIO", Variante(U("GETXO"))},
                                                     {"MUNICIPIO_COD", Variante(int32_t{44})},
                                                     {"PROVINCIA_COD", Variante(U("48"))},
                                                     {"CP", Variante(U("48990"))},
                                                     {"TIPO", Variante(U("N"))},
                                                     {"TIPO_CONTACTO", Variante(U("P"))},
                                                     {"NIFREPRESENTK4R", Variante(U("11111111H"))},
                                                     {"NOMBREREPRESENTK4R", Variante(U("GOMEZ GIL LUIS"))}}));
        // The submitter is passed in because the withholder takes data from it: ret has no contact
        // name or telephone of its own, yet its record "8" is expected to carry RUIZ SANZ EVA and
        // 944000001. This runs before the save so that the stored record is already complete.
        PAZ83::clsRetenedor().Calcular(*pre, *ret);
        Coleccion setRet = Conjunto({{"RETENEDOR", ret}});
        ASSERT_TRUE(PAZ83::clsRetenedor().booMEM_BAS(setRet, true, U("C")));
        // A positive amount, a negative one and a single cent, so that sign and cents both count:
        // 1234.56 - 10.50 + 0.01 = 1224.07, the TOTAL expected in record "8".
        auto dec = Compartido(Registro("DEC_Z83", {{"ENERO", Variante(M("1234.56"))},
                                                   {"JUNIO", Variante(M("-10.5"))},
                                                   {"DICIEMBRE", Variante(M("0.01"))}}));
        PAZ83::clsDeclaracion().Calcular(*dec, false);
        Coleccion setDec = Conjunto({{"DEC_Z83", dec}, {"RETENEDOR", ret}});
        // Saved with false where the other records pass true for a new one: the months are columns
        // of the withholder's own row, so the withholder has to be stored first.
        ASSERT_TRUE(PAZ83::clsDeclaracion().booMEM_BAS(setDec, false, U("C")));
        // The two ways a recipient is identified. With COD_REP "0" the NIF and NOMBRE are the
        // recipient's own; with "1" the NIF belongs to the representative, NOMBRE stays empty and
        // the recipient's name goes in NOMBRE_REP.
        for (const auto& [nif, codRep, nombre, nombreRep] :
             {std::tuple{"22222222J", "0", "ARANA URIBE JON", ""},
              std::tuple{"11111111H", "1", "", "GOMEZ RUIZ ANE"}}) {
            auto per = Compartido(Registro("PERCEPTOR", {{"NIF", Variante(U(nif))},
                                                         {"COD_REP", Variante(U(codRep))},
                                                         {"NOMBRE", Variante(U(nombre))},
                                                         {"NOMBRE_REP", Variante(U(nombreRep))},
                                                         {"PROVINCIA_COD", Variante(U("48"))},
                                                         {"CLAVE_PER", Variante(U("L"))},
                                                         {"SUBCLAVE", Variante(int32_t{12})},
                                                         {"EJ_DEVENGO", Variante(int32_t{2004})},
                                                         {"IMP_PERC_INT", Variante(M("12345.67"))},
                                                         {"RETEN_PRACT", Variante(M("1234.5"))},
                                                         {"TOTAL_DESCEND", Variante(int32_t{2})}}));
            PAZ83::clsPerceptor().Calcular(*per, *ret);
            Coleccion setPer = Conjunto({{"PERCEPTOR", per}, {"RETENEDOR", ret}});
            // No recipient number is given to the save; the tests load these two back as 1 and 2,
            // in the order they are stored here.
            ASSERT_TRUE(PAZ83::clsPerceptor().booMEM_BAS(setPer, true, U("C")));
        }
        // Values of the submission that belong to no stored record. The totals are written by hand
        // and must follow the two recipients above: 2 x 12345.67 = 24691.34 and 2 x 1234.50 =
        // 2469. If an amount or the number of recipients changes, these change too.
        otros = Registro("OTROS", {{"MODELO", Variante(U("Z83"))},
                                   {"EJERCICIO", Variante(int32_t{2005})},
                                   {"IDIOMA", Variante(U("C"))},
                                   {"FIRMA_LOC", Variante(U("BILBAO"))},
                                   {"FIRMA_DIA", Variante(U("5"))},
                                   {"FIRMA_MES", Variante(U("MARZO"))},
                                   {"FIRMA_ANO", Variante(U("2006"))},
                                   {"SOPORTE", Variante(U("D"))},
                                   {"REF_6", Variante(U("12345678Z"))},
                                   {"REF_1", Variante(U("A48000001"))},
                                   {"IMP_TOT_PER_IMPORTE", Variante(M("24691.34"))},
                                   {"IMP_TOT_RET_ING_CUENTA", Variante(M("2469"))},
                                   {"TOT_PER", Variante(int32_t{2})},
                                   {"TOT_RETENEDORES", Variante(int32_t{1})},
                                   {"TOT_PERCEPTORES", Variante(int32_t{2})}});
        ASSERT_TRUE(Cajas().isEmpty());
    }

    // The lines as the submission run builds them, from the stored records.
    QStringList Lineas() {
        // One collection goes through all the builders, and each appends to it, so the order of
        // the calls is the order of the lines: "0" and "6", then "1" and "8", then a "2" for each
        // recipient. The checks here are EXPECT because an ASSERT cannot be used in a function
        // that returns a value.
        Coleccion lineas;
        Coleccion pre, ret, dec;
        EXPECT_TRUE(PAZ83::clsPresentador().booBAS_MEM(pre));
        EXPECT_TRUE(PAZ83::clsPresentador().booObtenerRegistros(pre, otros, lineas));
        EXPECT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, U("A48000001")));
        // The withholder must be loaded before this call, since the declaration is looked up
        // through it.
        EXPECT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(dec, ret));
        EXPECT_TRUE(PAZ83::clsRetenedor().booObtenerRegistros(ret, dec, otros, lineas));
        Coleccion filas;
        EXPECT_TRUE(PAZ83::clsDeclaracion().booObtenerPerceptores(U("A48000001"), filas));
        // Each row is itself a collection whose first three items are the key of a recipient: NIF,
        // COD_REP and number, in the order the load takes them. The NIF alone would not do, as a
        // representative's NIF stands for somebody else.
        for (const Variante& v : filas) {
            const auto f = v.colValor();
            Coleccion per;
            EXPECT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(per, ret, f->Item(1).strCStr(), f->Item(2).strCStr(),
                                                         f->Item(3).strCStr().toInt()));
            PAZ83::clsPerceptor().Calcular(per, ret);
            EXPECT_TRUE(PAZ83::clsPerceptor().booObtenerRegistroPerceptor(ret, per, otros, lineas));
        }
        QStringList r;
        for (const Variante& v : lineas)
            r << v.strCStr();
        return r;
    }

    // Kept in memory only and handed to every builder beside the stored records. Tests that need
    // other values change a copy.
    Coleccion otros;
};

TEST_F(RegistrosFichero, LineasDeUnaDeclaracionGrabada) {
    const QStringList lineas = Lineas();
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    ASSERT_EQ(lineas.size(), 6);
    // The comparison is by bytes, as the file is written: windows-1252 with CR LF after each line.
    // In that code page a letter such as Ñ takes one byte, so the length of a line in characters
    // is also its length in the file.
    QByteArray bytes;
    for (const QString& l : lineas)
        bytes += QStringEncoder("windows-1252").encode(l) + "\r\n";
    const QString strGolden = QStringLiteral(ZJ_TEST_DATA "/registros_Z83.golden");
    // With this variable set the golden file is rewritten from the current lines, so the
    // comparison below then passes by construction; only the field checks further down still judge
    // the content.
    if (qEnvironmentVariableIsSet("ZJ_ACTUALIZAR_GOLDEN")) {
        // The inner block matters: the destructor closes the file and flushes it before the same
        // path is opened for reading.
        QFile g(strGolden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bytes);
    }
    QFile g(strGolden);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << strGolden.toStdString();
    EXPECT_EQ(g.readAll(), bytes);

    // The same fields read at the places the definition file gives them.
    const auto d = Disposicion(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT"));
    // The record type of each line, in the order Lineas() builds them; the index ties a line to
    // its layout in the checks below.
    const char* const tipos[] = {"0", "6", "1", "8", "2", "2"};
    for (int i = 0; i < 6; ++i) {
        int lon = 0;
        // The length of a record is where its furthest field ends: a field starting at 90 with a
        // length of 10 asks for a line of 100 characters. Taking the maximum makes the order of
        // the fields in the map irrelevant.
        for (const auto& [ini, l] : d[U(tipos[i])])
            lon = std::max(lon, ini + l);
        EXPECT_EQ(lineas[i].size(), lon) << tipos[i];
        EXPECT_EQ(lineas[i].left(1), U(tipos[i]));
    }
    // Cuts a field out of line i by its name in the definition file; starts count from 0, as mid()
    // does. An unknown name gives a visible text instead of an empty one, because some checks
    // expect an empty field and would otherwise pass on a misspelt name.
    const auto campo = [&](int i, const char* nombre) {
        const auto [ini, l] = d[U(tipos[i])].value(U(nombre), {-1, 0});
        return ini < 0 ? U("<sin campo>") : lineas[i].mid(ini, l);
    };
    EXPECT_EQ(campo(0, "NIF_PRE_0"), U("12345678Z"));
    // Numbers are filled with zeros on the left up to the width of the field, so 7 becomes 00007.
    // Texts are filled with blanks, which is why they are trimmed before comparing.
    EXPECT_EQ(campo(0, "NUMERO"), U("00007"));
    EXPECT_EQ(campo(0, "VIA").trimmed(), U("GRAN VÍA"));
    EXPECT_EQ(campo(1, "TEL_PRE_6"), U("944000001"));
    EXPECT_EQ(campo(1, "TEL_CONTACTO"), U("944000001")) << "the copy of the telephone";
    EXPECT_EQ(campo(1, "FIRMA_DIA_6"), U("05"));
    EXPECT_EQ(campo(1, "TOT_PERCEPTORES"), U("000000002"));
    EXPECT_EQ(campo(2, "NOMBRE_RET_1").trimmed(), U("IBAÑEZ Y CÍA, S.L."));
    EXPECT_EQ(campo(2, "CP"), U("48990"));
    EXPECT_EQ(campo(3, "NOM_CONTACTO").trimmed(), U("RUIZ SANZ EVA")) << "the submitter's contact";
    EXPECT_EQ(campo(3, "TEL_CONTACTO"), U("944000001"));
    // The sign takes the first place and the cents follow without a decimal point: 1234.56 gives
    // 123456, filled to 13 digits. TOTAL has one digit more, and IMP_TOT_PER_IMPORTE has no sign.
    EXPECT_EQ(campo(3, "ENERO"), U("+0000000123456")) << "amounts in cents";
    EXPECT_EQ(campo(3, "JUNIO"), U("-0000000001050"));
    EXPECT_EQ(campo(3, "TOTAL"), U("+00000000122407"));
    EXPECT_EQ(campo(3, "TIPO_RESUMEN"), U("S"));
    EXPECT_EQ(campo(3, "IMP_TOT_PER_IMPORTE"), U("000000002469134"));
    EXPECT_EQ(campo(3, "REF_8").trimmed(), U("A48000001"));
    // By name: ARANA first, then the minor GOMEZ under the representative's NIF.
    EXPECT_EQ(campo(4, "NIF_PER_2"), U("22222222J"));
    EXPECT_EQ(campo(4, "NIF_REP_2").trimmed(), QString());
    EXPECT_EQ(campo(4, "NOM_PER_2").trimmed(), U("ARANA URIBE JON"));
    EXPECT_EQ(campo(4, "IMP_PERC_INT"), U("0000001234567"));
    EXPECT_EQ(campo(4, "RET_PRACT"), U("+0000000123450"));
    EXPECT_EQ(campo(4, "SUBCLAVE"), U("12"));
    EXPECT_EQ(campo(4, "EJER_DEVEN"), U("2004"));
    // SetUp never gives this field a value; the line must still carry a 0 there.
    EXPECT_EQ(campo(4, "DISCAPACIDAD"), U("0"));
    // The row saved with COD_REP "1": the recipient's own NIF goes out blank, the stored NIF moves
    // to the representative's field, and the name printed is the one saved as NOMBRE_REP.
    EXPECT_EQ(campo(5, "NIF_PER_2").trimmed(), QString());
    EXPECT_EQ(campo(5, "NIF_REP_2"), U("11111111H"));
    EXPECT_EQ(campo(5, "NOM_PER_2").trimmed(), U("GOMEZ RUIZ ANE"));
    EXPECT_EQ(campo(5, "NIF_RET_2"), U("A48000001"));
}

// Lines built one after another while the records beside them change in place, or others come
// between them, are the lines each builds alone (after lines of another kind, built from nothing):
// a file's recipients, and withholders' lines (whose telephone is copied to a second place).
TEST_F(RegistrosFichero, LineasSeguidasConRegistrosCambiados) {
    Coleccion ret, dec, otra;
    ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, U("A48000001")));
    ASSERT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(dec, ret));
    // A second withholder that differs from the first only in its NIF, so a line that kept the
    // earlier NIF would show up in the comparison.
    otra = ret;
    Poner(otra, "RETENEDOR", "NIF", Variante(U("B48000002")));
    Coleccion per1, per2;
    ASSERT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(per1, ret, U("22222222J"), U("0"), 1));
    ASSERT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(per2, ret, U("11111111H"), U("1"), 2));
    Coleccion otros2 = otros;
    Poner(otros2, "OTROS", "EJERCICIO", Variante(int32_t{2006}));
    using Lineas = std::function<bool(Coleccion&)>;
    // The returned function holds references to the records, not copies, so a step that changes
    // ret, per1 or dec is seen by every build that runs after it. The records must therefore
    // outlive the table of steps.
    const auto Perceptor = [&](const Coleccion& r, const Coleccion& p, const Coleccion& o) -> Lineas {
        return [&r, &p, &o](Coleccion& l) { return PAZ83::clsPerceptor().booObtenerRegistroPerceptor(r, p, o, l); };
    };
    const auto Retenedor = [&](const Coleccion& r, const Coleccion& o) -> Lineas {
        return [&r, &dec, &o](Coleccion& l) { return PAZ83::clsRetenedor().booObtenerRegistros(r, dec, o, l); };
    };
    const auto Nada = [] {};
    // Each step is a change to make first and the lines to build after it. The changes add up: the
    // name set in the third step is still there in the last. Steps 0 to 6 build recipient lines
    // and 7 to 11 withholder lines, a split the loop below relies on.
    const std::vector<std::pair<std::function<void()>, Lineas>> pasos = {
        {Nada, Perceptor(ret, per1, otros)},
        {Nada, Perceptor(ret, per2, otros)},
        {[&] { Poner(ret, "RETENEDOR", "NOMBRE", Variante(U("OTRO NOMBRE SA"))); }, Perceptor(ret, per1, otros)},
        {[&] { Poner(per1, "PERCEPTOR", "RETEN_PRACT", Variante(M("-77.7"))); }, Perceptor(ret, per1, otros)},
        {Nada, Perceptor(otra, per2, otros)},
        {Nada, Perceptor(ret, per2, otros2)},
        {[&] { Poner(ret, "RETENEDOR", "TEL_CONTACTO", Variante(U("943111222"))); }, Perceptor(ret, per2, otros2)},
        {Nada, Retenedor(ret, otros)},
        {[&] { Poner(ret, "RETENEDOR", "TEL_CONTACTO", Variante(U("943333444"))); }, Retenedor(ret, otros)},
        {Nada, Retenedor(otra, otros)},
        {[&] { Poner(dec, "DEC_Z83", "MARZO", Variante(M("-5.25"))); }, Retenedor(otra, otros2)},
        {Nada, Retenedor(ret, otros2)},
    };
    for (size_t i = 0; i < pasos.size(); ++i) {
        SCOPED_TRACE(i);
        pasos[i].first();
        const Lineas& lineas = pasos[i].second;
        // The same lines built three times: seguidas right after those of the previous step, solas
        // after lines of the other kind, and otra_vez right after an identical build. Anything
        // wrongly kept from an earlier line makes seguidas or otra_vez differ from solas.
        Coleccion seguidas, solas, otra_vez;
        ASSERT_TRUE(lineas(seguidas));
        // Lines of the other kind first: these are built from nothing.
        Coleccion antes;
        // The 7 is the index of the first withholder step. A recipient step inserted above it must
        // raise this number, or lines of the same kind would be built here and solas would no
        // longer start from nothing.
        ASSERT_TRUE(i < 7 ? Retenedor(ret, otros)(antes) : Perceptor(ret, per1, otros)(antes));
        ASSERT_TRUE(lineas(solas));
        ASSERT_TRUE(lineas(otra_vez));
        // Without this, two empty results would be equal and the comparison below would check
        // nothing.
        ASSERT_GT(solas.Count(), 0);
        ASSERT_EQ(seguidas.Count(), solas.Count());
        for (int32_t j = 1; j <= solas.Count(); ++j) {
            EXPECT_EQ(seguidas.Item(j).strCStr(), solas.Item(j).strCStr());
            EXPECT_EQ(otra_vez.Item(j).strCStr(), solas.Item(j).strCStr());
        }
    }
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(RegistrosFichero, UnRegistroQueNoSePuedeFormarNoAñadeNada) {
    Coleccion ret, dec;
    ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, U("A48000001")));
    ASSERT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(dec, ret));
    Coleccion lineas;
    // A line already there before the failing calls: the count must stay at 1, which shows both
    // that nothing was added and that nothing earlier was removed.
    lineas.booAgregar(Variante(U("anterior")));
    // A postal code that the numeric field refuses: neither "1" nor "8".
    Poner(ret, "RETENEDOR", "CP", Variante(U("48A90")));
    EXPECT_FALSE(PAZ83::clsRetenedor().booObtenerRegistros(ret, dec, otros, lineas));
    // This builder makes two lines, "1" and "8", and the bad field must keep out both: one of them
    // alone would leave the count at 2.
    EXPECT_EQ(lineas.Count(), 1);
    EXPECT_FALSE(Cajas().isEmpty()) << "the engine says which field";

    Coleccion per;
    ASSERT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(per, ret, U("22222222J"), U("0"), 1));
    // A letter in a field that goes out as a digit: the recipient builder has to refuse it as the
    // withholder's does.
    Poner(per, "PERCEPTOR", "DISCAPACIDAD", Variante(U("X")));
    EXPECT_FALSE(PAZ83::clsPerceptor().booObtenerRegistroPerceptor(ret, per, otros, lineas));
    EXPECT_EQ(lineas.Count(), 1);
    // Reading the boxes also takes them out of the list, so those of the refused recipient do not
    // carry over to the submitter's case.
    Cajas();

    Coleccion pre;
    ASSERT_TRUE(PAZ83::clsPresentador().booBAS_MEM(pre));
    Poner(pre, "PRESENTADOR", "PROVINCIA_COD", Variante(U("4X")));
    EXPECT_FALSE(PAZ83::clsPresentador().booObtenerRegistros(pre, otros, lineas));
    EXPECT_EQ(lineas.Count(), 1);
}

// A value that an obligatory field of the file lacks never goes out as blanks or zeros: the line
// is not built, the builder fails, and nothing is added.
TEST_F(RegistrosFichero, UnDatoObligatorioVacioNoSaleComoCeros) {
    const struct {
        const char* objeto;
        const char* campo;
        Variante valor;
    } casos[] = {
        {"RETENEDOR", "NOMBRE", Variante(QString())}, // text: would go out as blanks
        {"OTROS", "EJERCICIO", Variante(QString())},  // number: would go out as zeros
    };
    // The records are loaded again for each case, so the field emptied in one is whole in the
    // next, and a refusal can only come from the field under test.
    for (const auto& caso : casos) {
        Coleccion ret, dec;
        ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, U("A48000001")));
        ASSERT_TRUE(PAZ83::clsDeclaracion().booBAS_MEM(dec, ret));
        Coleccion otrosAqui = otros;
        // The two ways a value can be lacking: a field present but empty, and a field that is not
        // in the record at all. The names are compared through QLatin1String because == on two
        // const char* would compare addresses, not texts.
        if (QLatin1String(caso.objeto) == QLatin1String("OTROS")) {
            // The value record is left without the value itself.
            ASSERT_TRUE(otrosAqui.booQuitar(U(caso.campo))) << caso.campo;
        } else {
            Poner(ret, caso.objeto, caso.campo, caso.valor);
        }
        Coleccion lineas;
        lineas.booAgregar(Variante(U("anterior")));
        EXPECT_FALSE(PAZ83::clsRetenedor().booObtenerRegistros(ret, dec, otrosAqui, lineas)) << caso.campo;
        EXPECT_EQ(lineas.Count(), 1) << caso.campo;
        EXPECT_FALSE(Cajas().isEmpty()) << "the engine says which field";
    }
}

} // namespace
