// The identity rules: NIF by person type, word counts of names, contact person, telephone.
#include "ApoyoGesVal.h"

using namespace ApoyoGesVal;

namespace {

// Gives the same NIF a control letter that is sure to be wrong: a final A becomes B and whatever
// else becomes A, so "12345678Z" turns into "12345678A". A NIF that ended in a letter keeps its
// structure, which is how the tables tell the structure rules from the validity rules. The text
// must not be empty, since back() needs a last character.
QString ConLetraErronea(const QString& strNif) {
    QString s = strNif;
    s.back() = s.back() == u'A' ? u'B' : u'A';
    return s;
}

} // namespace

class Identidad : public PruebaGesVal {};

// The tables below build their NIFs with these helpers, so a wrong helper would spoil their
// expected values. 12345678 leaves 14 when divided by 23, which is the letter Z.
TEST_F(Identidad, OraculosDeLetraDeControl) {
    // Published examples, so that the test's own check characters are known to be right.
    EXPECT_EQ(NifConLetra(QStringLiteral("12345678")), QStringLiteral("12345678Z"));
    // The X counts as 0 in front of the digits: 1234567 leaves 19 when divided by 23, the letter
    // L.
    EXPECT_EQ(NifConLetra(QStringLiteral("X1234567")), QStringLiteral("X1234567L"));
    // By hand: 5, 8, 8 and 0 doubled, with their digits added, give 1 + 7 + 7 + 0 = 15; the other
    // digits give 8 + 1 + 5 = 14. The total 29 needs 1 to reach 30. With false the helper appends
    // this digit, with true the letter.
    EXPECT_EQ(CifCorrecto(u'A', QStringLiteral("5881850"), false), QStringLiteral("A58818501"));
}

// Result and output flag are compared separately, because a rule can accept a NIF and still answer
// that it is not of the kind asked about.
TEST_F(Identidad, MatrizDeTiposDePersona) {
    struct Caso {
        QString nif;
        bool valido;                 // booValidarNif
        // Accepted with the flag up for E, G, H and N, accepted with the flag down for a valid
        // natural person, refused for A, B, P, Q and S.
        bool comAso, flagComAso;     // booValidarNifComunidadAsociacionEntidad
        bool organismo;              // booValidarNifOrganismoEstatal
        // The result follows booValidarNif in every row, so a company passes too; the flag is what
        // tells a natural person apart.
        bool pfValido, flagPf;       // booValidarNifPersonaFisica
        // A wrong control letter leaves this true, but a missing one does not: "12345678" is no
        // natural person.
        bool fisica;                 // booPersonaFisica (structure only)
        // True for X, M and T, even with a wrong letter. K and L are natural persons but not
        // foreign ones.
        bool extranjero;             // booNifExtranjero (structure only)
        // The flag needs both the K and the right letter. The other valid NIFs pass with the flag
        // down, companies and state bodies included.
        bool menorValido, flagMenor; // booNifMenorEdad
    };
    const QString strNatural = NifConLetra(QStringLiteral("12345678"));
    const QString strMenor = NifConLetra(QStringLiteral("K1234567"));
    const QString strX = NifConLetra(QStringLiteral("X7654321"));
    // The second row makes the rules themselves trim and upper-case the NIF. Among the legal
    // persons, A, E and G come with the control digit and B, H and N with the letter; both forms
    // are accepted there.
    const Caso casos[] = {
        {strNatural, true, true, false, false, true, true, true, false, true, false},
        {U(" 12345678z "), true, true, false, false, true, true, true, false, true, false},
        // A wrong control letter: invalid, but still the structure of a natural person.
        {ConLetraErronea(strNatural), false, false, false, false, false, false, true, false, false, false},
        {strMenor, true, true, false, false, true, true, true, false, true, true},
        {ConLetraErronea(strMenor), false, false, false, false, false, false, true, false, false, false},
        {strX, true, true, false, false, true, true, true, true, true, false},
        {ConLetraErronea(strX), false, false, false, false, false, false, true, true, false, false},
        {NifConLetra(QStringLiteral("M1234567")), true, true, false, false, true, true, true, true, true,
         false},
        {NifConLetra(QStringLiteral("T1234567")), true, true, false, false, true, true, true, true, true,
         false},
        {NifConLetra(QStringLiteral("L1234567")), true, true, false, false, true, true, true, false, true,
         false},
        // Companies: valid, refused as recipients' kinds, not state bodies.
        {CifCorrecto(u'A', QStringLiteral("5881850"), false), true, false, false, false, true, false, false,
         false, true, false},
        {CifCorrecto(u'B', QStringLiteral("1234567"), true), true, false, false, false, true, false, false,
         false, true, false},
        // Communities, associations, owners' communities, non-resident entities.
        {CifCorrecto(u'E', QStringLiteral("2345678"), false), true, true, true, false, true, false, false,
         false, true, false},
        {CifCorrecto(u'G', QStringLiteral("3456789"), false), true, true, true, false, true, false, false,
         false, true, false},
        {CifCorrecto(u'H', QStringLiteral("4567890"), true), true, true, true, false, true, false, false,
         false, true, false},
        {CifCorrecto(u'N', QStringLiteral("0012345"), true), true, true, true, false, true, false, false,
         false, true, false},
        // State and local bodies.
        {CifCorrecto(u'P', QStringLiteral("4800000"), true), true, false, false, true, true, false, false,
         false, true, false},
        {CifCorrecto(u'Q', QStringLiteral("2000000"), true), true, false, false, true, true, false, false,
         false, true, false},
        {CifCorrecto(u'S', QStringLiteral("0100000"), true), true, false, false, true, true, false, false,
         false, true, false},
        // A state body's NIF takes only the control letter.
        {CifCorrecto(u'P', QStringLiteral("4800000"), false), false, false, false, false, false, false, false,
         false, false, false},
        {ConLetraErronea(CifCorrecto(u'G', QStringLiteral("3456789"), true)), false, false, false, false,
         false, false, false, false, false, false},
        // Eight digits without the letter: never completed.
        {U("12345678"), false, false, false, false, false, false, false, false, false, false},
        {QString(), false, false, false, false, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif.toStdString());
        EXPECT_EQ(Acceso::Nif(*val, c.nif), c.valido);
        // Starts at true, so the rows that expect false prove that the rule clears the flag even
        // when it refuses the NIF.
        bool f = true;
        EXPECT_EQ(Acceso::ComunidadAsociacionEntidad(*val, c.nif, f), c.comAso);
        EXPECT_EQ(f, c.flagComAso);
        EXPECT_EQ(Acceso::OrganismoEstatal(*val, c.nif), c.organismo);
        f = true;
        EXPECT_EQ(Acceso::NifPersonaFisica(*val, c.nif, f), c.pfValido);
        EXPECT_EQ(f, c.flagPf);
        // Starts at the opposite of the expected answer: a rule that left the flag untouched would
        // fail in every row.
        f = !c.fisica;
        // This rule returns true even for an empty or invalid NIF, so the flag alone carries the
        // answer.
        EXPECT_TRUE(Acceso::PersonaFisica(*val, c.nif, f));
        EXPECT_EQ(f, c.fisica);
        f = !c.extranjero;
        EXPECT_TRUE(Acceso::Extranjero(*val, c.nif, f));
        EXPECT_EQ(f, c.extranjero);
        // Set again because the flag still holds the previous rule's answer; outside the K row
        // with the right letter it must come back false.
        f = true;
        EXPECT_EQ(Acceso::MenorEdad(*val, c.nif, f), c.menorValido);
        EXPECT_EQ(f, c.flagMenor);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// A natural person needs three words, a foreign one two, and the rest just a name that is not
// blank; codes 4, 3 and 5 say which minimum was missed. The kind is taken from the structure, so a
// wrong control letter does not relax the minimum.
TEST_F(Identidad, PalabrasDelNombreSegunElTipoDePersona) {
    const QString strNatural = NifConLetra(QStringLiteral("12345678"));
    const QString strX = NifConLetra(QStringLiteral("X7654321"));
    const QString strEmpresa = CifCorrecto(u'A', QStringLiteral("5881850"), false);
    struct Caso {
        QString nif;
        const char* nombre;
        int codigo; // 0: passes
    } const casos[] = {
        {strNatural, "GARCIA LOPEZ JUAN", 0},
        {strNatural, "GARCIA   LOPEZ    JUAN", 0}, // runs of blanks separate like one
        {strNatural, "GARCIA\tLOPEZ JUAN", 4},     // only the blank separates words
        {strNatural, "  GARCIA LOPEZ  ", 4},
        {strNatural, "GARCIA JUAN", 4},
        {ConLetraErronea(strNatural), "GARCIA JUAN", 4}, // wrong letter: still a natural person
        {NifConLetra(QStringLiteral("K1234567")), "GARCIA JUAN", 4},
        {strX, "SMITH JOHN", 0},
        {strX, "SMITH", 3},
        {ConLetraErronea(strX), "SMITH", 3},
        {NifConLetra(QStringLiteral("M1234567")), "SMITH", 3},
        {NifConLetra(QStringLiteral("T1234567")), "SMITH JOHN", 0},
        {strEmpresa, "ACME", 0},
        {strEmpresa, "", 5},
        {strEmpresa, "   ", 5},
        {QString(), "ACME", 0}, // a blank NIF is not a natural person
        {QString(), "", 5},
        {U("12345678"), "ACME", 0}, // nor is one without the letter
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif.toStdString() + " / " + c.nombre);
        // Errores() reads the whole list, so an entry left by an earlier row would be counted
        // against this one.
        lista->colErrores().Vaciar();
        EXPECT_EQ(Acceso::Nombre(*val, c.nif, U(c.nombre), QStringLiteral("RETENEDOR"),
                                 QStringLiteral("NOMBRE"), *lista),
                  c.codigo == 0);
        // A failing row leaves exactly one entry, such as "4 RETENEDOR.NOMBRE": the code, then the
        // object and field names passed in.
        EXPECT_EQ(Errores(), c.codigo == 0 ? QStringList()
                                           : QStringList({QString::number(c.codigo) + " RETENEDOR.NOMBRE"}));
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// Two words are enough here and no NIF is involved. Outer and repeated blanks do not count as
// words.
TEST_F(Identidad, NombreDeContacto) {
    // The pair type is spelled out because nested braces give the loop nothing to deduce it from.
    for (const auto& [nombre, pasa] : std::initializer_list<std::pair<const char*, bool>>{
             {"LOPEZ ANA", true}, {" LOPEZ   ANA ", true}, {"LOPEZ", false}, {"", false}, {"   ", false}}) {
        SCOPED_TRACE(nombre);
        lista->colErrores().Vaciar();
        EXPECT_EQ(Acceso::NombreContacto(*val, U(nombre), QStringLiteral("PRESENTADOR"), *lista), pasa);
        // The caller names the object, but the field NOM_CONTACTO comes from the rule itself.
        EXPECT_EQ(Errores(), pasa ? QStringList() : QStringList({"6 PRESENTADOR.NOM_CONTACTO"}));
    }
}

// The NIF matters just when the contact type, trimmed and upper-cased, equals the code passed in;
// it must then have the structure of a natural person. Another type, or a blank one, passes even
// for a company.
TEST_F(Identidad, TipoDeContacto) {
    const QString strNatural = NifConLetra(QStringLiteral("12345678"));
    const QString strEmpresa = CifCorrecto(u'A', QStringLiteral("5881850"), false);
    struct Caso {
        const char* objeto;
        // The type that sets off the check. "P" under RETENEDOR passes for a company because the
        // code there is "R".
        const char* codigo;
        const char* tipo;
        QString nif;
        bool pasa;
    } const casos[] = {
        {"PRESENTADOR", "P", " p ", strEmpresa, false},
        {"PRESENTADOR", "P", "P", strNatural, true},
        {"PRESENTADOR", "P", "P", ConLetraErronea(strNatural), true}, // the structure decides
        {"PRESENTADOR", "P", "O", strEmpresa, true},
        {"PRESENTADOR", "P", "", strEmpresa, true},
        {"RETENEDOR", "R", "R", strEmpresa, false},
        {"RETENEDOR", "R", "r ", strNatural, true},
        {"RETENEDOR", "R", "P", strEmpresa, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.objeto) + " " + c.tipo + " " + c.nif.toStdString());
        const Coleccion r =
            Registro(U(c.objeto), {{"NIF", Variante(c.nif)}, {"TIPO_CONTACTO", Variante(U(c.tipo))}});
        EXPECT_EQ(Acceso::TipoContacto(*val, r, U(c.codigo), U(c.objeto)), c.pasa);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

// Valid are nine digits exactly, or nothing at all; a prefix sign, a letter or an inner blank
// fails.
TEST_F(Identidad, Telefono) {
    struct Caso {
        const char* telefono;
        bool pasa;
        // The text left in the argument after the call: outer blanks are removed in place, inner
        // ones stay.
        const char* queda;
    } const casos[] = {
        {" 944123456 ", true, "944123456"},
        {"000000000", true, "000000000"},
        {"", true, ""},
        {"   ", true, ""},
        {"94412345", false, "94412345"},
        {"94412345A", false, "94412345A"},
        {"944 12345", false, "944 12345"},
        {"9441234567", false, "9441234567"},
        {"+34944123", false, "+34944123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.telefono);
        // A named variable, fresh for each row, because the rule writes the trimmed text back into
        // it.
        QString t = U(c.telefono);
        EXPECT_EQ(Acceso::Telefono(*val, t), c.pasa);
        EXPECT_EQ(t, U(c.queda));
    }
}

// The public analysis of one NIF that the print module's identity rules share with this library.
TEST(AnalisisNif, TiposYTextoNormalizado) {
    struct Caso {
        // Two texts are kept: strNif is trimmed only, strNormalizado is upper-cased as well. For
        // the first row they are "x1234567l" and "X1234567L".
        QString nif, normalizado;
        // The kinds overlap: H is both pj and entidad, P both pj and organismo. A wrong letter
        // clears correcto but leaves pf set.
        bool correcto, pf, pj, entidad, organismo, extranjero;
    };
    const QString nie = NifConLetra(QStringLiteral("X1234567"));
    const Caso casos[] = {
        {" " + nie.toLower() + " ", nie, true, true, false, false, false, true},
        {NifConLetra(QStringLiteral("12345678")), "12345678Z", true, true, false, false, false, false},
        {ConLetraErronea(QStringLiteral("12345678Z")), "12345678A", false, true, false, false, false, false},
        {CifCorrecto(u'B', QStringLiteral("1234567"), false),
         CifCorrecto(u'B', QStringLiteral("1234567"), false), true, false, true, false, false, false},
        {CifCorrecto(u'H', QStringLiteral("1234567"), false),
         CifCorrecto(u'H', QStringLiteral("1234567"), false), true, false, true, true, false, false},
        {CifCorrecto(u'P', QStringLiteral("1234567"), true),
         CifCorrecto(u'P', QStringLiteral("1234567"), true), true, false, true, false, true, false},
        {"", "", false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        const ZJ05_GesVal::ResumenNif r = ZJ05_GesVal::AnalizarNif(c.nif);
        EXPECT_EQ(r.strNif, c.nif.trimmed()) << c.nif.toStdString();
        EXPECT_EQ(r.strNormalizado, c.normalizado) << c.nif.toStdString();
        EXPECT_EQ(r.booCorrecto, c.correcto) << c.nif.toStdString();
        EXPECT_EQ(r.booPF, c.pf) << c.nif.toStdString();
        EXPECT_EQ(r.booPJ, c.pj) << c.nif.toStdString();
        EXPECT_EQ(r.booEntidad, c.entidad) << c.nif.toStdString();
        EXPECT_EQ(r.booOrganismo, c.organismo) << c.nif.toStdString();
        EXPECT_EQ(r.booExtranjero, c.extranjero) << c.nif.toStdString();
    }
}
