/*
 * Google Test cases that pin down how clsValMatricula splits a plate text into prefix, digits and
 * suffix, and what it then answers. Assigning strValor runs the analysis, and so does changing
 * strSeparadores_Validos; the getters report the outcome of the latest one. That outcome has two
 * levels: booFmt_Correcto says that the text could be split, booVal_Correcto that the parts also
 * form a known layout, with a known province where the layout has one. The tests go from a table
 * of single values to state kept between assignments, and end with a sweep over pairs of capitals.
 */
#include "clsValMatricula.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using ZJ05_ZERARUVI40::clsValMatricula;

namespace {
// Expected province codes, listed independently of the class so that a disagreement with it shows
// up as a failure. 39 have two letters and 13 have one; the sweep test checks both the total of 52
// and the 39, so those numbers must follow an edit here.
const std::vector<std::string> kProvincias = {
    "VI", "AB", "A",  "AL", "O",  "AV", "BA", "B",  "BU", "CC", "CA", "S",  "CS",
    "CR", "CO", "CU", "GI", "GR", "GU", "SS", "H",  "HU", "IB", "J",  "LE", "L",
    "LU", "M",  "MA", "MU", "NA", "OU", "P",  "GC", "PO", "LO", "SA", "TF", "SG",
    "SE", "SO", "T",  "TE", "TO", "V",  "VA", "BI", "ZA", "Z",  "CE", "ML", "C"};
} // namespace

TEST(clsValMatricula, TablaDeMatriculas) {
    // A row with an error other than 0 expects formato false and the four texts empty. A row with
    // formato true and valido false is a text that splits well but matches no layout, or no
    // province.
    struct Caso {
        const char* valor;
        const char* separadores;
        int error;
        bool formato;
        bool valido;
        const char* codigo;
        const char* provincia;
        const char* conSeparadores;
        const char* sinSeparadores;
    };
    // A one-letter province needs its blank on either side: "M -1234-AB" is valid, while
    // "M-1234-AB" splits but gets no layout code. Both separators must be the same sign, so
    // "MA-1234/AB" fails with 3 even when "-/" allows both.
    const std::vector<Caso> casos = {
        {"MA-1234-AB", "-", 0, true, true, "11", "MA", "MA-1234-AB", "MA1234AB"},
        {"MA1234AB", "-", 0, true, true, "11", "MA", "MA-1234-AB", "MA1234AB"},
        {"M -1234-AB", "-", 0, true, true, "11", "M", "M -1234-AB", "M 1234AB"},
        {" M1234AB", "-", 0, true, true, "11", "M", " M-1234-AB", " M1234AB"},
        {"M-1234-AB", "-", 0, true, false, "", "", "M-1234-AB", "M1234AB"},
        {"XX-1234-AB", "-", 0, true, false, "11", "", "XX-1234-AB", "XX1234AB"},
        {"MU-123456", "-", 0, true, true, "13", "MU", "MU-123456", "MU123456"},
        {"MU-12345-VE", "-", 0, true, true, "14", "MU", "MU-12345-VE", "MU12345VE"},
        {"MU-12345-R", "-", 0, true, true, "15", "MU", "MU-12345-R", "MU12345R"},
        {"MU-12345-A", "-", 0, true, true, "12", "MU", "MU-12345-A", "MU12345A"},
        {"MU-12345-AB", "-", 0, true, false, "", "", "MU-12345-AB", "MU12345AB"},
        {"MU-1234", "-", 0, true, false, "", "", "MU-1234", "MU1234"},
        {"1234BKL", "-", 0, true, true, "2N", "", "1234-BKL", "1234BKL"},
        {"E1234BKL", "-", 0, true, true, "2E", "", "E-1234-BKL", "E1234BKL"},
        {"E-1234-BKL", "-", 0, true, true, "2E", "", "E-1234-BKL", "E1234BKL"},
        {"R1234BKL", "-", 0, true, true, "2R", "", "R-1234-BKL", "R1234BKL"},
        {"C1234BKL", "-", 0, true, true, "2C", "", "C-1234-BKL", "C1234BKL"},
        {"E 1234BKL", "-", 0, true, false, "", "", "E -1234-BKL", "E 1234BKL"},
        {"X1234BKL", "-", 0, true, false, "", "", "X-1234-BKL", "X1234BKL"},
        {"1234BK L", "-", 4, false, false, "", "", "", ""},
        {"E12345BKL", "-", 0, true, false, "", "", "E-12345-BKL", "E12345BKL"},
        {"1234B L", "-", 0, true, false, "", "", "1234-B L", "1234B L"},
        {"1234", "-", 0, true, false, "", "", "1234", "1234"},
        {"E/1234/BKL", "/", 0, true, true, "2E", "", "E/1234/BKL", "E1234BKL"},
        {"1234-BKL", "-", 3, false, false, "", "", "", ""},
        {"-1234-BKL", "-", 1, false, false, "", "", "", ""},
        {" -1234-BKL", "-", 1, false, false, "", "", "", ""},
        {"1234 BKL", "-", 4, false, false, "", "", "", ""},
        {"ma-1234-ab", "-", 1, false, false, "", "", "", ""},
        {"MA/1234/AB", "-", 1, false, false, "", "", "", ""},
        {"MA/1234/AB", "", 0, true, true, "11", "MA", "MA/1234/AB", "MA1234AB"},
        {"MA/1234/AB", "-/", 0, true, true, "11", "MA", "MA/1234/AB", "MA1234AB"},
        {"MA-1234/AB", "-/", 3, false, false, "", "", "", ""},
        {"MA-1234/AB", "-", 3, false, false, "", "", "", ""},
        {"MA-1234-ABKL", "-", 4, false, false, "", "", "", ""},
        {"MU-1234567", "-", 3, false, false, "", "", "", ""},
        {"MAD1234", "-", 2, false, false, "", "", "", ""},
        {"MA 1234 AB", "-", 2, false, false, "", "", "", ""},
        {"MA-", "-", 2, false, false, "", "", "", ""},
        {"MA", "-", 2, false, false, "", "", "", ""},
        {"MA-1234-AB ", "-", 0, true, false, "", "", "MA-1234-AB ", "MA1234AB "},
        {"ÑA-1234-AB", "-", 1, false, false, "", "", "", ""},
        {"MA-1234-ÁB", "-", 3, false, false, "", "", "", ""},
        {"MA-1234-AB1", "-", 3, false, false, "", "", "", ""},
        {"MA1234-AB", "-", 3, false, false, "", "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("\"") + c.valor + "\" con \"" + c.separadores + "\"");
        clsValMatricula m;
        m.strSeparadores_Validos(QString::fromUtf8(c.separadores));
        // Decoding as UTF-8 matters for the rows with Ñ and Á, which take more than one byte in
        // the literal but must reach the class as one character.
        m.strValor(QString::fromUtf8(c.valor));
        EXPECT_EQ(m.intError(), c.error);
        EXPECT_EQ(m.booFmt_Correcto(), c.formato);
        EXPECT_EQ(m.booVal_Correcto(), c.valido);
        EXPECT_EQ(m.strFormato(), c.codigo);
        EXPECT_EQ(m.strProvincia(), c.provincia);
        EXPECT_EQ(m.strMatriculaS(), QString::fromUtf8(c.conSeparadores));
        EXPECT_EQ(m.strMatricula(), QString::fromUtf8(c.sinSeparadores));
        // The assigned text is kept as it came, even when the analysis fails and both rebuilt
        // plates are empty.
        EXPECT_EQ(m.strValor(), QString::fromUtf8(c.valor));
    }
}

TEST(clsValMatricula, Partes) {
    clsValMatricula m;
    m.strValor("M -1234-AB");
    // The blank counts as part of the prefix, hence 2 characters here, although strProvincia gives
    // a bare "M" for this same text.
    EXPECT_EQ(m.strPrefijo(), "M ");
    EXPECT_EQ(m.intNum_Car_Prefijo(), 2);
    EXPECT_TRUE(m.booHay_Espacio_Prefijo());
    EXPECT_EQ(m.strDigitos(), "1234");
    EXPECT_EQ(m.intNum_Digitos(), 4);
    EXPECT_EQ(m.strSufijo(), "AB");
    EXPECT_EQ(m.intNum_Car_Sufijo(), 2);
    EXPECT_FALSE(m.booHay_Espacio_Sufijo());
    EXPECT_TRUE(m.booHay_Separador());
    EXPECT_EQ(m.strSeparador(), "-");

    m.strValor("MA1234AB");
    EXPECT_FALSE(m.booHay_Separador());
    // "0" stands for a text that was split without separators; the empty string is left for a text
    // that could not be split and for no value at all.
    EXPECT_EQ(m.strSeparador(), "0");
    EXPECT_FALSE(m.booHay_Espacio_Prefijo());

    m.strValor("MA-1234-AB ");
    EXPECT_TRUE(m.booHay_Espacio_Sufijo());
    EXPECT_EQ(m.strSufijo(), "AB ");

    m.strValor("MA-1234/AB");
    // The object still held "MA", four digits and "AB " from the previous value, so empty parts
    // here show that a failed analysis clears them.
    EXPECT_EQ(m.strSeparador(), "");
    EXPECT_EQ(m.strPrefijo(), "");
    EXPECT_EQ(m.intNum_Digitos(), 0);
    EXPECT_FALSE(m.booHay_Separador());
}

TEST(clsValMatricula, ValorVacio) {
    clsValMatricula m;
    // The first round looks at a new object, the second at one emptied after a valid plate; both
    // must give the same answers.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        if (vuelta == 1) {
            m.strValor("MA-1234-AB");
            // Without a valid plate to start from, the checks below could pass without showing
            // that anything was cleared.
            ASSERT_TRUE(m.booVal_Correcto());
            m.strValor("");
        }
        EXPECT_FALSE(m.booFmt_Correcto());
        EXPECT_FALSE(m.booVal_Correcto());
        EXPECT_EQ(m.intError(), 0);
        EXPECT_EQ(m.strValor(), "");
        EXPECT_EQ(m.strMatriculaS(), "");
        EXPECT_EQ(m.strMatricula(), "");
        EXPECT_EQ(m.strPrefijo(), "");
        EXPECT_EQ(m.strSeparador(), "");
        EXPECT_EQ(m.intNum_Car_Prefijo(), 0);
        EXPECT_FALSE(m.booHay_Separador());
        EXPECT_EQ(m.strFormato(), "");
        EXPECT_EQ(m.strProvincia(), "");
    }
}

TEST(clsValMatricula, CambioDeSeparadoresAnalizaDeNuevo) {
    clsValMatricula m;
    EXPECT_EQ(m.strSeparadores_Validos(), "-");
    m.strValor("MA/1234/AB");
    EXPECT_EQ(m.intError(), 1);
    m.strSeparadores_Validos("-");
    EXPECT_EQ(m.intError(), 1);
    // An empty list accepts "/" as well, and the stored value becomes valid without being assigned
    // again.
    m.strSeparadores_Validos("");
    EXPECT_EQ(m.strSeparadores_Validos(), "");
    EXPECT_TRUE(m.booVal_Correcto());
    EXPECT_EQ(m.strSeparador(), "/");
    m.strSeparadores_Validos("-");
    EXPECT_EQ(m.intError(), 1);
    EXPECT_FALSE(m.booFmt_Correcto());
    EXPECT_EQ(m.strFormato(), "");
    // The order of the signs in the list does not matter: "/" is accepted from "/-" here as it is
    // from "-/" in the table.
    m.strSeparadores_Validos("/-");
    EXPECT_EQ(m.strFormato(), "11");
    // Same value twice: analysed once, still correct.
    m.strValor("MA/1234/AB");
    EXPECT_TRUE(m.booVal_Correcto());
}

// Every province code in every provincial layout, one-letter codes with the blank on either
// side; every other pair of capitals keeps the layout code but no province.
TEST(clsValMatricula, TodosLosCodigosDeProvincia) {
    // After five digits the suffix decides the code: "R" gives 15 and "VE" gives 14, while "A"
    // gives 12.
    const std::vector<std::pair<std::string, std::string>> disposiciones = {
        {"-1234-AB", "11"}, {"-12345-A", "12"}, {"-123456", "13"}, {"-12345-VE", "14"}, {"-12345-R", "15"}};
    std::set<std::string> validos;
    for (const std::string& p : kProvincias) {
        std::vector<std::string> prefijos;
        if (p.size() == 2) {
            prefijos = {p};
        } else {
            // "M" is tried as "M " and as " M", which is why the province is compared with p and
            // not with the prefix.
            prefijos = {p + " ", " " + p};
        }
        for (const std::string& prefijo : prefijos) {
            validos.insert(prefijo);
            for (const auto& [resto, codigo] : disposiciones) {
                clsValMatricula m;
                m.strValor(QString::fromStdString(prefijo + resto));
                EXPECT_TRUE(m.booVal_Correcto()) << prefijo << resto;
                EXPECT_EQ(m.strFormato(), QString::fromStdString(codigo));
                EXPECT_EQ(m.strProvincia(), QString::fromStdString(p));
            }
        }
    }
    // 39 prefixes of two letters plus 13 codes in two forms make 65 prefixes, each tried in five
    // layouts: 325 analyses.
    EXPECT_EQ(kProvincias.size(), 52u);
    int invalidos = 0;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            const std::string prefijo = {a, b};
            // The forms with a blank in the set can't match a pair of capitals, so this skips the
            // two-letter codes alone.
            if (validos.count(prefijo)) continue;
            clsValMatricula m;
            m.strValor(QString::fromStdString(prefijo + "1234AB"));
            EXPECT_FALSE(m.booVal_Correcto()) << prefijo;
            EXPECT_EQ(m.strFormato(), "11");
            EXPECT_EQ(m.strProvincia(), "");
            EXPECT_EQ(m.intError(), 0);
            ++invalidos;
        }
    }
    int dosLetras = 0;
    for (const std::string& p : kProvincias)
        dosLetras += p.size() == 2;
    EXPECT_EQ(dosLetras, 39);
    // 676 pairs less 39 leaves 637. A two-letter code listed twice would break the equality, since
    // the set holds it once but dosLetras counts it twice.
    EXPECT_EQ(invalidos, 26 * 26 - dosLetras);
    // Two blanks fit the length of a prefix, so the layout is recognised, but they name no
    // province and the plate is refused.
    clsValMatricula blancos;
    blancos.strValor("  1234AB");
    EXPECT_TRUE(blancos.booFmt_Correcto());
    EXPECT_FALSE(blancos.booVal_Correcto());
    EXPECT_EQ(blancos.strFormato(), "11");
}
