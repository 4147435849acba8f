/*
 * Google Test cases for clsValNIF, which decides whether a tax number belongs to a person or an
 * entity and whether its control character is right. A value can enter through strValor, which
 * considers both classes, or through strValorNIF and strValorCIF, which consider one; the getters
 * then describe the last analysis. Expected results come from tables and from small helpers that
 * compute the control characters independently of the class. Several tests are about state: which
 * setters analyse the stored text again, and what remains from an earlier value.
 */
#include "clsValNIF.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using ZJ05_ZERARUVI40::clsValNIF;

namespace {

// Public rule of the DNI/NIE letter: the number modulo 23 indexes this table.
QChar LetraDni(int64_t n) {
    // For 12345678 the remainder is 14, which picks "Z"; for 1234567 it is 19, which picks "L".
    // The number must not be negative, or the index would fall before the table.
    return QChar(QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[n % 23]));
}

// Public rule of the CIF control: over the seven digits, the digits at 2nd, 4th and 6th place
// added, those at 1st, 3rd, 5th and 7th doubled with the digits of the product added.
int DigitoCif(const std::string& siete) {
    int pares = 0, impares = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = siete[i] - '0';
        // The index starts at 0 and the rule counts places from 1, so indexes 1, 3 and 5 are the
        // even places.
        if ((i + 1) % 2 == 0) {
            pares += d;
        } else {
            impares += (2 * d) / 10 + (2 * d) % 10;
        }
    }
    // 1234567 gives 2+4+6 = 12 at the even places and 2+6+1+5 = 14 at the odd ones; 26 ends in 6,
    // so the control is 4. The outer modulo turns a 10 into 0 when the total is a multiple of ten.
    return (10 - (pares + impares) % 10) % 10;
}
QChar LetraCif(int d) {
    // The letter stands for the same control as the digit: 4 is "D", and 0 is "J". Only 0 to 9 may
    // be passed.
    return QChar(QLatin1Char("JABCDEFGHI"[d]));
}

// Returns text and not a number so that leading zeros survive and the length is exactly n. Each
// call moves the shared generator on, so the order of the calls decides which numbers a test sees.
std::string Digitos(std::mt19937& rng, int n) {
    std::uniform_int_distribution<int> dist(0, 9);
    std::string s;
    for (int i = 0; i < n; ++i)
        s += char('0' + dist(rng));
    return s;
}

// The four answers that tell one analysis from another, copied out so that the validator itself
// can go away.
struct Resultado {
    bool correcto;
    int16_t error;
    bool pf;
    bool pj;
};

// Runs one value through a new validator: modo 0 uses the general property, 1 the person one and 2
// the entity one.
Resultado Analizar(const QString& valor, int modo = 0, bool autoFormato = false) {
    clsValNIF v;
    // This has to come before the value, because changing the setting does not touch a text
    // already stored.
    v.booAutoFormato(autoFormato);
    if (modo == 0) v.strValor(valor);
    if (modo == 1) v.strValorNIF(valor);
    if (modo == 2) v.strValorCIF(valor);
    return {v.booVal_Correcto(), v.intError(), v.booPF(), v.booPJ()};
}

} // namespace

TEST(clsValNIF, NifDePersonaCorrectoEIncorrecto) {
    clsValNIF v;
    v.strValor("12345678Z");
    EXPECT_TRUE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    EXPECT_TRUE(v.booPFNormal());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strLetra_Control(), "Z");
    // A person has only a control letter, so the digit stays empty.
    EXPECT_EQ(v.strDigito_Control(), "");
    EXPECT_EQ(v.intError(), 0);

    v.strValor("12345678A");
    EXPECT_TRUE(v.booPF());
    EXPECT_TRUE(v.booPFNormal());
    EXPECT_FALSE(v.booVal_Correcto());
    // The getter gives the letter that the number calls for, not the one typed, so a caller can
    // show the right one.
    EXPECT_EQ(v.strLetra_Control(), "Z");
    EXPECT_EQ(v.intError(), 0) << "a control letter that does not match sets no code";
}

TEST(clsValNIF, TablaDeValores) {
    struct Caso {
        const char* valor;
        int modo;
        bool autoFormato;
        bool correcto;
        int error;
        bool pf;
        bool pj;
    };
    // The code depends on the property used as well as on the text: "1234567AZ" gives 3 through
    // strValor and 5 through strValorNIF, and an entity with a wrong control gives 4 through
    // strValor but 0 through strValorCIF. In the last row "B1234" is filled to "B00001234"; the
    // digits 0000123 add up to 10, so the control should be 0 and the 4 is refused.
    const std::vector<Caso> casos = {
        // persons
        {"12345678Z", 0, false, true, 0, true, false},
        {"  12345678z ", 0, false, true, 0, true, false},
        {"X1234567L", 0, false, true, 0, true, false},
        {"X1234567L", 1, false, true, 0, true, false},
        {"K1234567L", 0, false, true, 0, true, false},
        {"L1234567L", 0, false, true, 0, true, false},
        {"M1234567L", 0, false, true, 0, true, false},
        {"T1234567L", 0, false, true, 0, true, false},
        {"W1234567L", 0, false, true, 0, true, false},
        {"X1234567T", 0, false, false, 0, true, false},
        {"00000000T", 0, false, true, 0, true, false},
        {"00000023T", 0, false, true, 0, true, false},
        {"99999999R", 0, false, true, 0, true, false},
        // the number 1 has its letter like any other
        {"00000001R", 0, false, true, 0, true, false},
        {"X0000001R", 0, false, true, 0, true, false},
        {"00000001T", 0, false, false, 0, true, false},
        // entities: digit or letter, P Q S and N the letter only
        {"B12345674", 0, false, true, 0, false, true},
        {"B1234567D", 0, false, true, 0, false, true},
        {"B12345674", 2, false, true, 0, false, true},
        {"B12345670", 0, false, false, 4, false, true},
        {"B12345670", 2, false, false, 0, false, true},
        {"P1234567D", 0, false, true, 0, false, true},
        {"P12345674", 0, false, false, 4, false, true},
        {"Q1234567D", 2, false, true, 0, false, true},
        {"Q12345674", 2, false, false, 0, false, true},
        {"S12345674", 2, false, false, 0, false, true},
        {"N1234567D", 0, false, true, 0, false, true},
        {"N12345674", 0, false, false, 4, false, true},
        {"W12345674", 2, false, true, 0, false, true},
        // error codes
        {"123456789A", 0, false, false, 1, false, false},
        {"B123456740", 2, false, false, 1, false, false},
        {"1234567Z", 0, false, false, 2, false, false},
        {"1234567Z", 1, false, false, 2, false, false},
        {"B1234567", 2, false, false, 2, false, false},
        {"1234567AZ", 0, false, false, 3, false, false},
        {"1234567AZ", 1, false, false, 5, false, false},
        {"12345678Z", 2, false, false, 3, false, false},
        {"Z12345678", 0, false, false, 4, false, false},
        {"B12345674", 1, false, false, 4, false, false},
        {"X12A4567L", 0, false, false, 4, false, false},
        {"K1234A67L", 0, false, false, 4, false, false},
        {"W1234A67L", 0, false, false, 5, false, false},
        {"B1234A674", 0, false, false, 5, false, false},
        {"B1234A674", 2, false, false, 5, false, false},
        {"X12A4567L", 1, false, false, 5, false, false},
        {"ñ12345678", 0, false, false, 4, false, false},
        // zero fill
        {" 1234567z ", 0, true, false, 0, true, false},
        {" 1234567l ", 0, true, true, 0, true, false},
        {"1234567", 0, true, false, 2, false, false},
        {"x123456l", 0, true, false, 0, true, false},
        {"x123456s", 0, true, true, 0, true, false},
        {"1234567Z", 0, false, false, 2, false, false},
        {"B1234", 0, true, false, 4, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " modo " + std::to_string(c.modo));
        const Resultado r = Analizar(QString::fromUtf8(c.valor), c.modo, c.autoFormato);
        EXPECT_EQ(r.correcto, c.correcto);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.pf, c.pf);
        EXPECT_EQ(r.pj, c.pj);
    }
}

TEST(clsValNIF, RellenoConCeros) {
    struct Caso {
        const char* entrada;
        const char* guardado;
    };
    // The fill goes between a leading letter and the digits. Texts ending in a letter are brought
    // to nine characters, as "5Z" to "00000005Z", but bare digits only to eight, which leaves the
    // place of the letter open. Longer texts are neither filled nor cut.
    const std::vector<Caso> casos = {
        {" 1234567z ", "01234567Z"}, {"1234567", "01234567"},      {"x123456l", "X0123456L"},
        {"5", "00000005"},           {"5Z", "00000005Z"},          {"X", "X00000000"},
        {"B1234", "B00001234"},      {"12345678", "12345678"},     {"12345678Z", "12345678Z"},
        {"123456789", "123456789"},  {"1234567890", "1234567890"},
    };
    for (const Caso& c : casos) {
        clsValNIF v;
        v.booAutoFormato(true);
        v.strValor(c.entrada);
        EXPECT_EQ(v.strValor(), c.guardado) << c.entrada;
    }
    // With the setting off, blanks are still trimmed and the letter is still raised to a capital.
    clsValNIF sin;
    sin.strValor(" 1234567z ");
    EXPECT_EQ(sin.strValor(), "1234567Z");
}

TEST(clsValNIF, GettersDeClaseYTipo) {
    struct Caso {
        const char* valor;
        int modo;
        const char* tipo;
    };
    // The same seven digits serve most rows, so the persons among them end in "L" and the entities
    // in 4 or "D". N, P, Q and S take "D" because they accept no digit, and the W entity needs the
    // entity property because strValor reads a W as a person.
    const std::vector<Caso> casos = {
        {"12345678Z", 0, "PFNormal"},
        {"K1234567L", 0, "PFMenorDeEdad"},
        {"L1234567L", 0, "PFResidenteEnExtranjero"},
        {"X1234567L", 0, "PFExtranjeroConNie"},
        {"M1234567L", 0, "PFExtranjeroConNieNoResidente"},
        {"T1234567L", 0, "PFExtranjeroSinNie"},
        {"W1234567L", 0, "PFProvisionalQvs"},
        {"A12345674", 0, "PJSociedadAnonima"},
        {"B12345674", 0, "PJSociedadLimitada"},
        {"C12345674", 0, "PJSociedadColectiva"},
        {"D12345674", 0, "PJSociedadComanditaria"},
        {"E12345674", 0, "PJComunidadDeBienes"},
        {"F12345674", 0, "PJSociedadCooperativa"},
        {"G12345674", 0, "PJAsociacion"},
        {"H12345674", 0, "PJComunidadDePropietarios"},
        {"N1234567D", 0, "PJEntidadNoResidente"},
        {"P1234567D", 0, "PJCorporacionLocal"},
        {"Q1234567D", 0, "PJOrganismoAutonomo"},
        {"S1234567D", 0, "PJOrganoDeLaAdministracion"},
        {"W1234567D", 2, "PJProvisionalQvs"},
    };
    // The names must match the tipo texts above letter for letter, as they are compared as
    // strings. booPJOrganismoEstatalLocal is left out because it is true together with another
    // getter and would break the rule of one true answer per value.
    const std::vector<std::pair<const char*, std::function<bool(const clsValNIF&)>>> getters = {
        {"PFNormal", &clsValNIF::booPFNormal},
        {"PFMenorDeEdad", &clsValNIF::booPFMenorDeEdad},
        {"PFResidenteEnExtranjero", &clsValNIF::booPFResidenteEnExtranjero},
        {"PFExtranjeroConNie", &clsValNIF::booPFExtranjeroConNie},
        {"PFExtranjeroConNieNoResidente", &clsValNIF::booPFExtranjeroConNieNoResidente},
        {"PFExtranjeroSinNie", &clsValNIF::booPFExtranjeroSinNie},
        {"PFProvisionalQvs", &clsValNIF::booPFProvisionalQvs},
        {"PJSociedadAnonima", &clsValNIF::booPJSociedadAnonima},
        {"PJSociedadLimitada", &clsValNIF::booPJSociedadLimitada},
        {"PJSociedadColectiva", &clsValNIF::booPJSociedadColectiva},
        {"PJSociedadComanditaria", &clsValNIF::booPJSociedadComanditaria},
        {"PJComunidadDeBienes", &clsValNIF::booPJComunidadDeBienes},
        {"PJSociedadCooperativa", &clsValNIF::booPJSociedadCooperativa},
        {"PJAsociacion", &clsValNIF::booPJAsociacion},
        {"PJComunidadDePropietarios", &clsValNIF::booPJComunidadDePropietarios},
        {"PJEntidadNoResidente", &clsValNIF::booPJEntidadNoResidente},
        {"PJCorporacionLocal", &clsValNIF::booPJCorporacionLocal},
        {"PJOrganismoAutonomo", &clsValNIF::booPJOrganismoAutonomo},
        {"PJOrganoDeLaAdministracion", &clsValNIF::booPJOrganoDeLaAdministracion},
        {"PJProvisionalQvs", &clsValNIF::booPJProvisionalQvs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        clsValNIF v;
        if (c.modo == 0)
            v.strValor(c.valor);
        else
            v.strValorCIF(c.valor);
        EXPECT_TRUE(v.booVal_Correcto());
        // A search limited to position 0 works as a test for the prefix "PF".
        const bool esPersona = std::string(c.tipo).rfind("PF", 0) == 0;
        EXPECT_EQ(v.booPF(), esPersona);
        EXPECT_EQ(v.booPJ(), !esPersona);
        // Asking all the getters about each value shows that the right one says yes and also that
        // the others say no.
        for (const auto& [nombre, getter] : getters)
            EXPECT_EQ(getter(v), std::string(nombre) == c.tipo) << nombre;
        // The group getter must be true for the kinds with initials P, Q and S and false for the
        // other rows.
        const bool estatal = std::string(c.tipo) == "PJCorporacionLocal" ||
                             std::string(c.tipo) == "PJOrganismoAutonomo" ||
                             std::string(c.tipo) == "PJOrganoDeLaAdministracion";
        EXPECT_EQ(v.booPJOrganismoEstatalLocal(), estatal);
    }
    // A value that failed its format answers no kind at all.
    clsValNIF mal;
    mal.strValor("X12A4567L");
    for (const auto& [nombre, getter] : getters)
        EXPECT_FALSE(getter(mal)) << nombre;
}

TEST(clsValNIF, WSegunLaPropiedad) {
    clsValNIF v;
    v.strValor("W1234567L");
    // The digits are the same in both halves of this test; the property decides the class, and
    // with it which control letter is right: "L" for the person and "D" for the entity.
    EXPECT_TRUE(v.booPFProvisionalQvs());
    EXPECT_FALSE(v.booPJProvisionalQvs());
    clsValNIF c;
    c.strValorCIF("W1234567D");
    EXPECT_TRUE(c.booPJProvisionalQvs());
    EXPECT_FALSE(c.booPFProvisionalQvs());
    EXPECT_TRUE(c.booVal_Correcto());
}

TEST(clsValNIF, ElMismoTextoPorOtraPropiedadNoAnalizaDeNuevo) {
    clsValNIF v;
    v.strValor("12345678Z");
    // A new object given this text through strValorCIF reports error 3, as the table shows. Here
    // the text equals the stored one, so the result for a person stays.
    v.strValorCIF("12345678Z");
    EXPECT_TRUE(v.booPF());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    // A different text through the entity property is analysed as an entity only.
    v.strValorCIF("12345678A");
    EXPECT_FALSE(v.booPF());
    EXPECT_EQ(v.intError(), 3);
}

TEST(clsValNIF, ValorVacioOBlanco) {
    for (const char* valor : {"", "   "}) {
        clsValNIF v;
        // A valid value goes in first, so that the checks show its class, letter and result being
        // cleared. Blanks alone end up as an empty text with error 0, not as a text that is too
        // short.
        v.strValor("12345678Z");
        v.strValor(valor);
        EXPECT_EQ(v.strValor(), "");
        EXPECT_FALSE(v.booVal_Correcto());
        EXPECT_FALSE(v.booPF());
        EXPECT_FALSE(v.booPJ());
        EXPECT_FALSE(v.booPFNormal());
        EXPECT_EQ(v.strLetra_Control(), "");
        EXPECT_EQ(v.intError(), 0);
    }
}

TEST(clsValNIF, DesconocidoAnalizaDeNuevoYNoRellena) {
    clsValNIF v;
    v.strValor("ABC");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 2);
    // Changing the flag analyses the stored text at once: "ABC" becomes valid without belonging to
    // any class, and clearing the flag below brings error 2 back.
    v.booDesconocido(true);
    EXPECT_TRUE(v.booDesconocido());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    EXPECT_EQ(v.strValor(), "ABC");
    v.booDesconocido(false);
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 2);

    // Unknown: no zero fill; known again: the stored text is completed and analysed.
    clsValNIF r;
    r.booAutoFormato(true);
    r.booDesconocido(true);
    r.strValor("1234567l");
    // Capitals are still applied while the value is unknown; only the zeros are held back.
    EXPECT_EQ(r.strValor(), "1234567L");
    EXPECT_TRUE(r.booVal_Correcto());
    r.booDesconocido(false);
    EXPECT_EQ(r.strValor(), "01234567L");
    EXPECT_TRUE(r.booVal_Correcto());
    EXPECT_TRUE(r.booPFNormal());

    // An unknown value that passes the analysis keeps its class.
    clsValNIF p;
    p.booDesconocido(true);
    p.strValor("12345678A");
    // The right letter would be "Z", so it is the flag that makes this value valid.
    EXPECT_TRUE(p.booVal_Correcto());
    EXPECT_TRUE(p.booPF());

    // The class mode chosen through the entity property is not kept by the re-analysis.
    clsValNIF m;
    m.strValorCIF("12345678Z");
    EXPECT_EQ(m.intError(), 3);
    // Turning the flag on and off forces a new analysis, which goes the general way and so finds
    // the person that the entity property had refused.
    m.booDesconocido(true);
    m.booDesconocido(false);
    EXPECT_TRUE(m.booVal_Correcto());
    EXPECT_TRUE(m.booPF());
}

TEST(clsValNIF, AutoFormatoNoAnalizaDeNuevo) {
    clsValNIF v;
    v.strValor("1234567L");
    EXPECT_EQ(v.intError(), 2);
    v.booAutoFormato(true);
    EXPECT_EQ(v.strValor(), "1234567L");
    EXPECT_EQ(v.intError(), 2);
    // The same characters do take effect this time: with the fill on they become "01234567L",
    // which is no longer the stored text.
    v.strValor("1234567L");
    EXPECT_EQ(v.strValor(), "01234567L");
    EXPECT_TRUE(v.booVal_Correcto());
}

// Against the public rules over generated numbers: exactly one of the 23 letters (and for an
// entity one digit and one letter) is accepted, and it is the one the rule gives.
TEST(clsValNIF, LetrasYDigitosContraLasReglasPublicas) {
    // A fixed seed makes a failure repeatable with the same standard library; the distribution may
    // give other numbers with another one.
    std::mt19937 rng(20050101);
    const QString letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (int i = 0; i < 3000; ++i) {
        const std::string ocho = Digitos(rng, 8);
        // The conversion reads base ten even with leading zeros, so "00000023" is 23 and its
        // letter is "T".
        const QChar esperada = LetraDni(std::stoll(ocho));
        clsValNIF v;
        v.strValorNIF(QString::fromStdString(ocho) + esperada);
        ASSERT_TRUE(v.booVal_Correcto()) << ocho;
        ASSERT_EQ(v.strLetra_Control(), QString(esperada));
        // Trying all 23 letters is done for one number in ten, which keeps the cost down: 300
        // numbers and 6900 analyses.
        if (i % 10 == 0) {
            int aceptadas = 0;
            for (QChar l : letras) {
                clsValNIF w;
                w.strValor(QString::fromStdString(ocho) + l);
                aceptadas += w.booVal_Correcto();
            }
            ASSERT_EQ(aceptadas, 1) << ocho;
        }
        const std::string siete = Digitos(rng, 7);
        // The initial takes no part in the remainder: only the seven digits are passed to
        // LetraDni, whichever of these letters stands in front.
        for (char ini : std::string("XKLMTW")) {
            clsValNIF n;
            n.strValor(QString(QChar(ini)) + QString::fromStdString(siete) + LetraDni(std::stoll(siete)));
            ASSERT_TRUE(n.booVal_Correcto()) << ini << siete;
            ASSERT_TRUE(n.booPF());
        }
        const int d = DigitoCif(siete);
        // W appears in this list and in the one for persons; here it is read as an entity because
        // the value goes in through strValorCIF.
        for (char ini : std::string("ABCDEFGHNPQSW")) {
            const QString base = QString(QChar(ini)) + QString::fromStdString(siete);
            const bool soloLetra = ini == 'N' || ini == 'P' || ini == 'Q' || ini == 'S';
            clsValNIF conLetra;
            conLetra.strValorCIF(base + LetraCif(d));
            ASSERT_TRUE(conLetra.booVal_Correcto()) << base.toStdString();
            ASSERT_EQ(conLetra.strLetra_Control(), QString(LetraCif(d)));
            clsValNIF conDigito;
            conDigito.strValorCIF(base + QChar(u'0' + d));
            ASSERT_EQ(conDigito.booVal_Correcto(), !soloLetra) << base.toStdString();
            // P, Q and S still report the digit they would have, although they refuse it as a
            // control; N reports none.
            ASSERT_EQ(conDigito.strDigito_Control(), ini == 'N' ? QString() : QString::number(d));
            clsValNIF otro;
            // The next digit, with 9 going round to 0, differs from the right one and is still a
            // digit, so the refusal can only come from its value.
            otro.strValorCIF(base + QChar(u'0' + (d + 1) % 10));
            ASSERT_FALSE(otro.booVal_Correcto()) << base.toStdString();
            clsValNIF otraLetra;
            // A shift of three within ten different letters can't land on the right one: with d =
            // 8 the right letter is "H" and "A" is tried.
            otraLetra.strValorCIF(base + LetraCif((d + 3) % 10));
            ASSERT_FALSE(otraLetra.booVal_Correcto()) << base.toStdString();
        }
    }
}
