// The rules of the submitter's and the withholder's records, in the order they run.
#include "ApoyoGesVal.h"

#include <functional>

using namespace ApoyoGesVal;

namespace {

using Cambio = std::pair<const char*, Variante>;

// Decodes as UTF-8, so accents and emoji in the literals arrive whole. The text ends at the first
// NUL, so a value with a NUL inside has to be built from QChar instead.
Variante T(const char* s) {
    return Variante(QString::fromUtf8(s));
}
Variante N(int32_t n) {
    return Variante(n);
}

// Used both to build the records and to pick their entries out of the error list. The tests that
// initialise the validator again pass these same names, since entries are looked up under them.
const QString strPRE = QStringLiteral("PRESENTADOR");
const QString strRET = QStringLiteral("RETENEDOR");

// A natural person's NIF with its right letter. By the usual rule 12345678 mod 23 is 14, which is
// Z, so the cases can use 12345678A as the same number with a wrong letter.
QString Natural() {
    return NifConLetra(QStringLiteral("12345678"));
}
// A company's NIF. It changes the outcome of other rules: a name of one word is enough, and the
// holder cannot be its own contact.
QString Empresa() {
    return CifCorrecto(u'A', QStringLiteral("5881850"), false);
}

// One row of a table: the changes are laid over a valid record, and an empty esperados means that
// the check must pass.
struct Caso {
    const char* nombre;
    std::vector<Cambio> cambios;
    QStringList esperados; // "code FIELD", in order
};

} // namespace

// Presentador and Retenedor build records that pass as they stand, so the entries a case expects
// come from its own changes. Comprobar runs a table through a builder and a check given as
// functions, and the two Comprobar methods named after a record supply that pair.
class PresentadorRetenedor : public PruebaGesVal {
protected:
    // The defaults depend on each other: TIPO_CONTACTO P makes the submitter his own contact,
    // which only a natural person may be. A case that puts a company in NIF must also set the type
    // to O, or it gets 7 as well. NUMERO is 1, so a case without a street that wants no entry for
    // the number has to set it to 0.
    Coleccion Presentador(const std::vector<Cambio>& cambios) {
        Coleccion r = Registro(strPRE, {{"NIF", Variante(Natural())},
                                        {"NOMBRE", T("GARCIA LOPEZ JUAN")},
                                        {"SIGLAS", T("CL")},
                                        {"VIA", T("MAYOR")},
                                        {"NUMERO", N(1)},
                                        {"PROVINCIA", T("VIZCAYA")},
                                        {"PROVINCIA_COD", T("48")},
                                        {"MUNICIPIO", T("BILBAO")},
                                        {"CP", T("48001")},
                                        {"TIPO_CONTACTO", T("P")},
                                        {"NOM_CONTACTO", T("GARCIA JUAN")},
                                        {"TEL_CONTACTO", T("944000000")}});
        // Applied after the defaults, so that a case overrides them.
        for (const auto& [campo, valor] : cambios)
            Poner(strPRE, r, campo, valor);
        return r;
    }
    // A company with another person as contact. Here the type for being one's own contact is R,
    // not P as in the submitter's record. The representative's fields are not set, so the cases on
    // them add what they need.
    Coleccion Retenedor(const std::vector<Cambio>& cambios) {
        Coleccion r = Registro(strRET, {{"NIF", Variante(Empresa())},
                                        {"NOMBRE", T("ACME SA")},
                                        {"SIGLAS", T("CL")},
                                        {"VIA", T("MAYOR")},
                                        {"NUMERO", N(1)},
                                        {"PROVINCIA", T("VIZCAYA")},
                                        {"MUNICIPIO", T("BILBAO")},
                                        {"PROVINCIA_COD", T("48")},
                                        {"CP", T("48001")},
                                        {"TIPO_CONTACTO", T("O")},
                                        {"NOM_CONTACTO", T("GARCIA JUAN")},
                                        {"TEL_CONTACTO", T("944000000")}});
        for (const auto& [campo, valor] : cambios)
            Poner(strRET, r, campo, valor);
        return r;
    }

    // Runs a check on every case; a failed check always names its problems, a passed one none.
    void Comprobar(const QString& strObjeto, const std::vector<Caso>& casos,
                   const std::function<bool(const Coleccion&)>& validar,
                   const std::function<Coleccion(const std::vector<Cambio>&)>& crear) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            // The list is shared by all the cases of a table; left full, it would carry one case's
            // errors into the next.
            lista->colErrores().Vaciar();
            const Coleccion r = crear(c.cambios);
            const bool booValido = validar(r);
            EXPECT_EQ(ErroresDe(strObjeto), c.esperados);
            // ErroresDe sees one object only; comparing the total count catches an entry filed
            // under another.
            EXPECT_EQ(Errores().size(), c.esperados.size()) << "entries of another object";
            EXPECT_EQ(booValido, c.esperados.isEmpty());
            EXPECT_TRUE(guion->cajas.empty()) << Cajas().join(u'\n').toStdString();
            // Keeps a box from one case from being reported again in all those after it.
            guion->cajas.clear();
        }
    }
    void ComprobarPresentador(const std::vector<Caso>& casos,
                              const QString& strIdioma = QStringLiteral("C")) {
        // The lambdas capture by reference. That holds because Comprobar calls them before it
        // returns and does not keep them.
        Comprobar(
            strPRE, casos,
            [&](const Coleccion& r) { return val->booValidarPresentador(r, strIdioma, *lista); },
            [&](const std::vector<Cambio>& c) { return Presentador(c); });
    }
    void ComprobarRetenedor(const std::vector<Caso>& casos, const QString& strIdioma = QStringLiteral("C")) {
        Comprobar(
            strRET, casos, [&](const Coleccion& r) { return val->booValidarRetenedor(r, strIdioma, *lista); },
            [&](const std::vector<Cambio>& c) { return Retenedor(c); });
    }
};

// The name rule depends on the NIF. A natural person needs three words, so GARCIA JUAN gets 4,
// while a company passes with ACME. With an empty NIF only an empty name is refused, and then with
// 5 instead of 4.
TEST_F(PresentadorRetenedor, IdentidadDelPresentador) {
    ComprobarPresentador({
        {"valid", {}, {}},
        {"wrong control letter", {{"NIF", T("12345678A")}}, {"2 NIF"}},
        {"two-word name", {{"NOMBRE", T("GARCIA JUAN")}}, {"4 NOMBRE"}},
        {"company with a one-word name",
         {{"NIF", Variante(Empresa())}, {"NOMBRE", T("ACME")}, {"TIPO_CONTACTO", T("O")}},
         {}},
        // One mandatory error at most, and the rules after it still run: without NIF the
        // submitter is no natural person, so neither its own contact.
        {"no NIF", {{"NIF", T("")}}, {"1 NIF", "2 NIF", "7 NOM_CONTACTO"}},
        {"no NIF and no name",
         {{"NIF", T("")}, {"NOMBRE", T("")}, {"TIPO_CONTACTO", T("O")}},
         {"1 NIF", "2 NIF", "5 NOMBRE"}},
        {"blank name", {{"NOMBRE", T("   ")}}, {"1 NOMBRE", "4 NOMBRE"}},
    });
}

// The number makes an entry of its own, so most cases that expect a single one set NUMERO to 0 in
// place of the default 1. With number 12 and no type, SIGLAS is named twice: once for the street,
// once for the number. With neither type nor street the number alone complains, and it names VIA.
TEST_F(PresentadorRetenedor, CalleDelPresentador) {
    ComprobarPresentador({
        {"street without type", {{"SIGLAS", T("")}, {"NUMERO", N(0)}}, {"86 SIGLAS"}},
        {"street without type, with number",
         {{"SIGLAS", T("")}, {"NUMERO", N(12)}},
         {"86 SIGLAS", "86 SIGLAS"}},
        {"type without street, with number", {{"VIA", T("")}, {"NUMERO", N(12)}}, {"86 VIA", "86 VIA"}},
        {"type without street", {{"VIA", T("")}, {"NUMERO", N(0)}}, {"86 VIA"}},
        {"only the number", {{"SIGLAS", T("")}, {"VIA", T("")}, {"NUMERO", N(12)}}, {"86 VIA"}},
        {"no street at all", {{"SIGLAS", T("")}, {"VIA", T("")}, {"NUMERO", N(0)}}, {}},
        {"unknown street type", {{"SIGLAS", T("ZZ")}}, {"64 SIGLAS"}},
        {"street type in lower case", {{"SIGLAS", T(" cl ")}}, {}},
        {"unknown type without street",
         {{"SIGLAS", T("ZZ")}, {"VIA", T("")}, {"NUMERO", N(0)}},
         {"64 SIGLAS", "86 VIA"}},
    });
}

// A short postal code is filled with zeros on the left up to five digits before its first two are
// looked up: 4801 becomes 04801 and passes as province 04, 123 becomes 00123 and fails with 87.
// The prefix need not agree with PROVINCIA_COD, which is still 48 in the first of these. Code 98
// is accepted as a province code but not as a postal prefix, and 00 likewise.
TEST_F(PresentadorRetenedor, ProvinciaYCodigoPostalDelPresentador) {
    ComprobarPresentador({
        {"province in other case", {{"PROVINCIA", T(" vizcaya ")}}, {}},
        {"unknown province", {{"PROVINCIA", T("NARNIA")}}, {"64 PROVINCIA"}},
        {"Basque name under Spanish", {{"PROVINCIA", T("BIZKAIA")}}, {}},
        // The description must name the province of a known code; an unknown code is 91 alone.
        {"province of another code", {{"PROVINCIA_COD", T("20")}}, {"64 PROVINCIA"}},
        {"Basque name of another code", {{"PROVINCIA", T("BIZKAIA")}, {"PROVINCIA_COD", T("01")}},
         {"64 PROVINCIA"}},
        {"no province", {{"PROVINCIA", T("")}}, {}},
        {"province code 00", {{"PROVINCIA_COD", T("00")}}, {}},
        {"no province code", {{"PROVINCIA_COD", T("")}}, {}},
        {"province code 99", {{"PROVINCIA_COD", T("99")}}, {"91 PROVINCIA_COD"}},
        {"province code 53", {{"PROVINCIA_COD", T("53")}}, {"91 PROVINCIA_COD"}},
        {"province code 98", {{"PROVINCIA", T("EXTRANJERO")}, {"PROVINCIA_COD", T("98")}}, {}},
        {"province code 1", {{"PROVINCIA", T("araba")}, {"PROVINCIA_COD", T("1")}}, {}},
        {"province code without province", {{"PROVINCIA", T("")}, {"PROVINCIA_COD", T("20")}}, {}},
        {"postal code 4801 is 04801", {{"CP", T("4801")}}, {}},
        {"postal code 123 is 00123", {{"CP", T("123")}}, {"87 CP"}},
        {"postal code with a letter", {{"CP", T("48A01")}}, {"88 CP"}},
        {"no postal code", {{"CP", T("")}}, {}},
        {"blank postal code", {{"CP", T("   ")}}, {}},
        {"postal code with blanks around", {{"CP", T(" 48001 ")}}, {}},
        {"postal code abroad", {{"CP", T("98001")}}, {"87 CP"}},
        {"postal code of no province", {{"CP", T("99001")}}, {"87 CP"}},
        {"postal code 00", {{"CP", T("00123")}}, {"87 CP"}},
        // A number, but no postal code.
        {"postal code with a point", {{"CP", T("4.801")}}, {"88 CP"}},
        {"postal code with an exponent", {{"CP", T("48E01")}}, {"88 CP"}},
        {"postal code with a sign", {{"CP", T("-4801")}}, {"88 CP"}},
    });
}

// The language does not narrow the names accepted: bizkaia and VIZCAYA both pass under E. The
// record keeps code 48, so GUIPUZCOA, a real province, still gets 64 because it is not the one
// with that code.
TEST_F(PresentadorRetenedor, ProvinciaEnEuskera) {
    ComprobarPresentador({{"Basque name", {{"PROVINCIA", T("bizkaia")}}, {}},
                          {"Spanish name under Basque", {{"PROVINCIA", T("VIZCAYA")}}, {}},
                          {"Spanish name of another code", {{"PROVINCIA", T("GUIPUZCOA")}}, {"64 PROVINCIA"}},
                          {"no province in either language", {{"PROVINCIA", T("NARNIA")}}, {"64 PROVINCIA"}}},
                         QStringLiteral("E"));
}

// A contact's name needs two words. The type is read trimmed and in any case, so " p " still means
// the submitter himself. A telephone is optional; if given it must have nine digits, else 64, and
// nine zeros have the right form but get 62.
TEST_F(PresentadorRetenedor, ContactoYTelefonoDelPresentador) {
    ComprobarPresentador({
        // The submitter himself as contact must be a natural person; his name then is not judged.
        {"company as its own contact",
         {{"NIF", Variante(Empresa())}, {"NOMBRE", T("ACME")}, {"NOM_CONTACTO", T("LOPEZ")}},
         {"7 NOM_CONTACTO"}},
        {"company with another contact",
         {{"NIF", Variante(Empresa())},
          {"NOMBRE", T("ACME")},
          {"TIPO_CONTACTO", T("O")},
          {"NOM_CONTACTO", T("LOPEZ")}},
         {"6 NOM_CONTACTO"}},
        {"contact type in lower case",
         {{"NIF", Variante(Empresa())}, {"NOMBRE", T("ACME")}, {"TIPO_CONTACTO", T(" p ")}},
         {"7 NOM_CONTACTO"}},
        {"one-word contact", {{"NOM_CONTACTO", T("LOPEZ")}}, {"6 NOM_CONTACTO"}},
        {"no contact", {{"NOM_CONTACTO", T("")}}, {"6 NOM_CONTACTO"}},
        {"nine zeros", {{"TEL_CONTACTO", T("000000000")}}, {"62 TEL_CONTACTO"}},
        {"eight digits", {{"TEL_CONTACTO", T("94400000")}}, {"64 TEL_CONTACTO"}},
        {"a letter", {{"TEL_CONTACTO", T("94400000X")}}, {"64 TEL_CONTACTO"}},
        {"no telephone", {{"TEL_CONTACTO", T("")}}, {}},
        {"telephone with blanks around", {{"TEL_CONTACTO", T(" 944000000 ")}}, {}},
    });
}

// No failing rule stops those after it, and the list fixes their sequence. The street gives three
// entries: ZZ is unknown (64), the type has no street (86), and number 5 has none either (86
// again). The contact type is O, so that the name X is judged and gets 6.
TEST_F(PresentadorRetenedor, TodasLasReglasDelPresentadorEnSuOrden) {
    ComprobarPresentador({{"everything wrong",
                           {{"NIF", T("12345678A")},
                            {"NOMBRE", T("GARCIA")},
                            {"SIGLAS", T("ZZ")},
                            {"VIA", T("")},
                            {"NUMERO", N(5)},
                            {"PROVINCIA", T("NARNIA")},
                            {"PROVINCIA_COD", T("99")},
                            {"CP", T("98001")},
                            {"TIPO_CONTACTO", T("O")},
                            {"NOM_CONTACTO", T("X")},
                            {"TEL_CONTACTO", T("000000000")}},
                           {"2 NIF", "4 NOMBRE", "64 SIGLAS", "86 VIA", "86 VIA", "64 PROVINCIA",
                            "91 PROVINCIA_COD", "87 CP", "6 NOM_CONTACTO", "62 TEL_CONTACTO"}}});
}

// The address is all or nothing. Once any part is filled, even just PISO or NUMERO, the type,
// street, province, municipality and postal code are all required, and each one missing gets its
// own 86. PROVINCIA_COD does not count as a part: the case without any address keeps the default
// 48 and passes. Unlike the submitter's, this record may have a postal code abroad such as 98001.
TEST_F(PresentadorRetenedor, DireccionDelRetenedor) {
    ComprobarRetenedor({
        {"valid", {}, {}},
        {"no address at all",
         {{"SIGLAS", T("")},
          {"VIA", T("")},
          {"NUMERO", N(0)},
          {"PROVINCIA", T("")},
          {"MUNICIPIO", T("")},
          {"CP", T("")}},
         {}},
        {"only the floor",
         {{"SIGLAS", T("")},
          {"VIA", T("")},
          {"NUMERO", N(0)},
          {"PROVINCIA", T("")},
          {"MUNICIPIO", T("")},
          {"CP", T("")},
          {"PISO", T("2")}},
         {"86 SIGLAS", "86 VIA", "86 PROVINCIA", "86 MUNICIPIO", "86 CP"}},
        {"only the number",
         {{"SIGLAS", T("")},
          {"VIA", T("")},
          {"NUMERO", N(7)},
          {"PROVINCIA", T("")},
          {"MUNICIPIO", T("")},
          {"CP", T("")}},
         {"86 SIGLAS", "86 VIA", "86 PROVINCIA", "86 MUNICIPIO", "86 CP"}},
        {"only the postal code",
         {{"SIGLAS", T("")}, {"VIA", T("")}, {"NUMERO", N(0)}, {"PROVINCIA", T("")}, {"MUNICIPIO", T("")}},
         {"86 SIGLAS", "86 VIA", "86 PROVINCIA", "86 MUNICIPIO"}},
        {"no street", {{"VIA", T("")}}, {"86 VIA"}},
        {"no municipality", {{"MUNICIPIO", T(" ")}}, {"86 MUNICIPIO"}},
        {"unknown street type", {{"SIGLAS", T("ZZ")}}, {"64 SIGLAS"}},
        {"unknown province", {{"PROVINCIA", T("NARNIA")}}, {"64 PROVINCIA"}},
        {"province code 99", {{"PROVINCIA_COD", T("99")}}, {"91 PROVINCIA_COD"}},
        {"province code 00", {{"PROVINCIA_COD", T("00")}}, {}},
        {"postal code abroad", {{"CP", T("98001")}}, {}},
        {"postal code 4801", {{"CP", T("4801")}}, {}},
        {"postal code with a letter", {{"CP", T("48A01")}}, {"88 CP"}},
        {"postal code of no province", {{"CP", T("99001")}}, {"87 CP"}},
    });
}

// With type R a company gets 8 and its contact name X is left alone; a natural person may be his
// own contact, and then X is judged and gets 6.
TEST_F(PresentadorRetenedor, ContactoYTelefonoDelRetenedor) {
    ComprobarRetenedor({
        {"company as its own contact",
         {{"TIPO_CONTACTO", T("R")}, {"NOM_CONTACTO", T("X")}},
         {"8 NOM_CONTACTO"}},
        {"natural person as own contact",
         {{"NIF", Variante(Natural())},
          {"NOMBRE", T("GARCIA LOPEZ JUAN")},
          {"TIPO_CONTACTO", T("R")},
          {"NOM_CONTACTO", T("X")}},
         {"6 NOM_CONTACTO"}},
        {"the submitter's contact", {{"TIPO_CONTACTO", T("P")}}, {}},
        {"nine zeros", {{"TEL_CONTACTO", T("000000000")}}, {"62 TEL_CONTACTO"}},
        {"eight digits", {{"TEL_CONTACTO", T("94400000")}}, {"64 TEL_CONTACTO"}},
        {"no telephone", {{"TEL_CONTACTO", T("")}}, {}},
    });
}

// With both fields empty there is no representative and nothing is checked. Otherwise the NIF is
// judged first and the name after it, whatever the NIF gave: a minor called GARCIA gets 92 and
// then 4. A company gets 96 only, since one word is enough for its name.
TEST_F(PresentadorRetenedor, RepresentanteDeLosCertificados) {
    // The prefix decides the name rule as well: with K a single word is refused with 4, as for an
    // ordinary natural person, while with X the two words SMITH JOHN pass.
    const QString strMenor = NifConLetra(QStringLiteral("K1234567"));
    const QString strExtranjero = NifConLetra(QStringLiteral("X7654321"));
    ComprobarRetenedor({
        {"none", {{"NIFREPRESENTK4R", T("")}, {"NOMBREREPRESENTK4R", T("")}}, {}},
        {"natural person",
         {{"NIFREPRESENTK4R", Variante(Natural())}, {"NOMBREREPRESENTK4R", T("GARCIA LOPEZ JUAN")}},
         {}},
        {"foreigner with two words",
         {{"NIFREPRESENTK4R", Variante(strExtranjero)}, {"NOMBREREPRESENTK4R", T("SMITH JOHN")}},
         {}},
        // A name without NIF: 86, then the name rule of an empty NIF (one word suffices).
        {"name without NIF", {{"NOMBREREPRESENTK4R", T("GARCIA")}}, {"86 NIFREPRESENTK4R"}},
        {"company",
         {{"NIFREPRESENTK4R", Variante(Empresa())}, {"NOMBREREPRESENTK4R", T("ACME")}},
         {"96 NIFREPRESENTK4R"}},
        {"minor",
         {{"NIFREPRESENTK4R", Variante(strMenor)}, {"NOMBREREPRESENTK4R", T("GARCIA LOPEZ JUAN")}},
         {"92 NIFREPRESENTK4R"}},
        {"minor with a short name",
         {{"NIFREPRESENTK4R", Variante(strMenor)}, {"NOMBREREPRESENTK4R", T("GARCIA")}},
         {"92 NIFREPRESENTK4R", "4 NOMBREREPRESENTK4R"}},
        {"invalid NIF",
         {{"NIFREPRESENTK4R", T("12345678A")}, {"NOMBREREPRESENTK4R", T("GARCIA")}},
         {"2 NIFREPRESENTK4R", "4 NOMBREREPRESENTK4R"}},
        {"NIF without name", {{"NIFREPRESENTK4R", Variante(Natural())}}, {"4 NOMBREREPRESENTK4R"}},
        // Blanks count as filled.
        {"blank NIF", {{"NIFREPRESENTK4R", T("   ")}}, {"2 NIFREPRESENTK4R", "5 NOMBREREPRESENTK4R"}},
        {"blank name", {{"NOMBREREPRESENTK4R", T(" ")}}, {"86 NIFREPRESENTK4R", "5 NOMBREREPRESENTK4R"}},
    });
}

TEST_F(PresentadorRetenedor, UnaListaQueFaltaFallaLaComprobacion) {
    // Without the street-type list the rule cannot be made: the check fails with its box.
    auto listas = Coleccion::Nueva();
    // Only the provinces go in, so the search for the street types finds no list.
    listas->booAgregar(Sis().listas->Item(QStringLiteral("PROVINCIAS")), QStringLiteral("PROVINCIAS"));
    ASSERT_TRUE(val->booInicializar(Sis().objetos, listas, strPRE, strRET, "DEC_Z83", "PERCEPTOR", "DEC_K4R",
                                    "OTROS", "Titulo"));
    // False without any error entry marks a check that could not be carried out, as opposed to a
    // record that breaks a rule; the box is the only sign of it.
    EXPECT_FALSE(val->booValidarPresentador(Presentador({}), QStringLiteral("C"), *lista));
    EXPECT_TRUE(Errores().isEmpty());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Validar Presentador"));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(QStringLiteral("SIGLAS")));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    // A record without street type does not need the list.
    guion->cajas.clear();
    // The street and the number have to be emptied along with the type, or the missing type would
    // be an error in itself.
    EXPECT_TRUE(val->booValidarPresentador(Presentador({{"SIGLAS", T("")}, {"VIA", T("")}, {"NUMERO", N(0)}}),
                                           QStringLiteral("C"), *lista));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(PresentadorRetenedor, UnaListaDeProvinciasRotaNoDaPorBuenoElCodigoPostal) {
    // A province list with a gap: no code after it can be looked up, and none passes for found.
    auto provincias =
        std::make_shared<Coleccion>(*Sis().listas->Item(QStringLiteral("PROVINCIAS")).colValor());
    // The entry is taken out of a copy, and the outer collection is copied too before its list is
    // replaced, so the collections in Sis(), which the other tests use, are not the ones changed.
    ASSERT_TRUE(provincias->booQuitar(QStringLiteral("K_10")));
    auto listas = std::make_shared<Coleccion>(*Sis().listas);
    listas->booAsignar(QStringLiteral("PROVINCIAS"), Variante(provincias));
    ASSERT_TRUE(val->booInicializar(Sis().objetos, listas, strPRE, strRET, "DEC_Z83", "PERCEPTOR", "DEC_K4R",
                                    "OTROS", "Titulo"));
    EXPECT_FALSE(val->booValidarRetenedor(Retenedor({}), QStringLiteral("C"), *lista));
    // The record's province is 48, which lies beyond the gap at 10. The name, the code and the
    // postal prefix are then all refused, although the same record passes with the whole list.
    EXPECT_EQ(Errores(),
              QStringList({"64 RETENEDOR.PROVINCIA", "91 RETENEDOR.PROVINCIA_COD", "87 RETENEDOR.CP"}));
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Validar Codigo Postal"));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(QStringLiteral("K_10")));
    // Codes before the gap are still found.
    lista->colErrores().Vaciar();
    guion->cajas.clear();
    // Code 1 is reached before the gap at 10, so the same broken list gives neither an error nor a
    // box.
    EXPECT_TRUE(val->booValidarRetenedor(
        Retenedor({{"PROVINCIA", T("ALAVA")}, {"PROVINCIA_COD", T("01")}, {"CP", T("01001")}}),
        QStringLiteral("C"), *lista));
    EXPECT_TRUE(guion->cajas.empty());
}

// Text the data file's code page cannot hold, or control characters, would break the fixed-width
// lines of the return: refused on the field, as error 108.
TEST_F(PresentadorRetenedor, TextosQueElFicheroNoPuedeGuardar) {
    // The passing case marks the border: the euro sign is not in ISO 8859-1, so the test of what
    // the file can hold is wider than that set. The refused controls are not only those below 32,
    // as U+0085 shows. In the literal with \x01 the blank after it matters, because a hexadecimal
    // escape takes in every hexadecimal digit that follows.
    const std::vector<Caso> casos = {
        {"accents and the euro sign pass", {{"VIA", T("ÁVILA Ñ €")}}, {}},
        {"an emoji", {{"NOMBRE", T("ACME 😀 SA")}}, {"108 NOMBRE"}},
        {"Chinese characters", {{"VIA", T("MAYOR 大街")}}, {"108 VIA"}},
        {"a NUL",
         {{"MUNICIPIO", Variante(QStringLiteral("BIL") + QChar(u'\0') + QStringLiteral("BAO"))}},
         {"108 MUNICIPIO"}},
        {"a control character", {{"NOM_CONTACTO", T("GARCIA\x01 JUAN")}}, {"108 NOM_CONTACTO"}},
        {"a tab", {{"VIA", T("MAYOR\tALTA")}}, {"108 VIA"}},
        {"a C1 control", {{"VIA", Variante(QStringLiteral("MAYOR") + QChar(char16_t(0x85)))}}, {"108 VIA"}},
    };
    ComprobarRetenedor(casos);
    // One case is enough here to show that the submitter's check applies the text rule too.
    ComprobarPresentador({{"an emoji in the submitter", {{"VIA", T("MAYOR 😀")}}, {"108 VIA"}}});
}
