// The withholding certificate's sections.
#include "ApoyoPerceptor.h"

#include <vector>

using namespace ApoyoGesVal;

// Runs the certificate check over a table of cases, each with a name, the values that differ from
// the defaults and the errors expected in order.
class Certificado : public PruebaPerceptor {
protected:
    void Tabla(const std::vector<std::tuple<const char*, std::vector<std::pair<const char*, Variante>>, QStringList>>& casos) {
        for (const auto& [nombre, valores, esperado] : casos) {
            SCOPED_TRACE(nombre);
            // Each case starts from a new record at its defaults, and the list is emptied before
            // the call, so no value or entry carries over from the case before.
            Coleccion r = Registro(QStringLiteral("DEC_K4R"), {});
            for (const auto& [campo, valor] : valores)
                Poner(QStringLiteral("DEC_K4R"), r, campo, valor);
            lista->colErrores().Vaciar();
            // The result and the list must agree: true exactly when no error is expected.
            EXPECT_EQ(val->booValidarMK4R(r, QStringLiteral("C"), *lista), esperado.isEmpty());
            EXPECT_EQ(Errores(), esperado);
        }
        // Checked once after all the cases, as none of them may show a box.
        EXPECT_TRUE(guion->cajas.empty()) << Cajas().join(u'\n').toStdString();
    }
};

// The sections run in order: negative amounts, monetary pay, pay in kind, arrears, activities,
// prizes. A section with errors lists all of them and stops the later ones, which is why a case
// can hold wrong values further on that are not expected.
TEST_F(Certificado, Secciones) {
    // The cases sit on the limits of the rules. With gross 10, a non-integrated 10.01 raises 27,
    // but gross 0 skips that rule. Withholding equal to its base passes and a cent more fails. Pay
    // in kind is stricter: with a valuation of 10, payments of 4 + 6 raise 25 and 4 + 5.99 pass.
    // Arrears of 2004 pass and those of 2005 raise 24.
    Tabla({
        {"all zero", {}, {}},
        {"a negative amount only", {{"MK4R_RI_1", C("-1")}, {"MK4R_RET_2", C("5")}, {"MK4R_PROF_RET", C("1")}},
         {"100 DEC_K4R.MK4R_RI_1"}},
        {"two lines of monetary pay, later sections skipped",
         {{"MK4R_RET_2", C("1")}, {"MK4R_RET_3", C("1")}, {"MK4R_VAL_1", C("1")}, {"MK4R_IACR_1", C("1")},
          {"MK4R_PROF_RET", C("1")}},
         {"26 DEC_K4R.MK4R_RET_2", "26 DEC_K4R.MK4R_RET_3"}},
        {"not integrated above gross", {{"MK4R_RI_1", C("10")}, {"MK4R_CNI_1", C("10.01")}, {"MK4R_RAI_1", C("1")}},
         {"27 DEC_K4R.MK4R_CNI_1"}},
        {"not integrated, gross 0", {{"MK4R_CNI_2", C("10")}}, {}},
        {"withholding at the amount to integrate", {{"MK4R_RAI_3", C("10")}, {"MK4R_RET_3", C("10")}}, {}},
        {"both rules on a line", {{"MK4R_RI_2", C("1")}, {"MK4R_CNI_2", C("2")}, {"MK4R_RET_2", C("0.01")}},
         {"27 DEC_K4R.MK4R_CNI_2", "26 DEC_K4R.MK4R_RET_2"}},
        {"valuation 0", {{"MK4R_IACR_1", C("5")}, {"MK4R_IACNR_1", C("5")}}, {}},
        {"payments on account equal", {{"MK4R_VAL_4", C("10")}, {"MK4R_IACR_4", C("4")}, {"MK4R_IACNR_4", C("6")}},
         {"25 DEC_K4R.MK4R_IACR_4"}},
        {"payments on account below", {{"MK4R_VAL_2", C("10")}, {"MK4R_IACR_2", C("4")}, {"MK4R_IACNR_2", C("5.99")}},
         {}},
        {"arrears 2004", {{"MK4R_AAD_1", N(2004)}}, {}},
        {"arrears 2005 and 2006", {{"MK4R_AAD_1", N(2005)}, {"MK4R_AAD_2", N(2006)}},
         {"24 DEC_K4R.MK4R_AAD_1", "24 DEC_K4R.MK4R_AAD_2"}},
        {"arrears year 0 and negative", {{"MK4R_AAD_1", N(0)}, {"MK4R_AAD_2", N(-3)}}, {}},
        {"arrears withholding above 0", {{"MK4R_ARET_2", C("0.01")}}, {"23 DEC_K4R.MK4R_ARET_2"}},
        {"arrears withholding equal", {{"MK4R_ARET_1", C("7")}, {"MK4R_AIMP_1", C("7")}}, {}},
        {"arrears before activities", {{"MK4R_AAD_2", N(2005)}, {"MK4R_OTRAS_RET", C("1")}}, {"24 DEC_K4R.MK4R_AAD_2"}},
        {"activity equal", {{"MK4R_AGRIC_IMP", C("3")}, {"MK4R_AGRIC_RET", C("3")}}, {}},
        {"activities and prizes a cent above",
         {{"MK4R_PROF_IMP", C("3")}, {"MK4R_PROF_RET", C("3.01")}, {"MK4R_OTRAS_RET", C("0.01")},
          {"MK4R_PR_ESP_RET", C("0.01")}},
         {"21 DEC_K4R.MK4R_PROF_RET", "21 DEC_K4R.MK4R_OTRAS_RET"}},
        {"prizes", {{"MK4R_PR_DIN_RET", C("0.01")}, {"MK4R_PR_ESP_IMP", C("1")}, {"MK4R_PR_ESP_RET", C("1.01")}},
         {"21 DEC_K4R.MK4R_PR_DIN_RET", "21 DEC_K4R.MK4R_PR_ESP_RET"}},
    });
}
