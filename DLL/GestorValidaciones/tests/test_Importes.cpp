// The amount rules of a payment line and the key against the person types.
#include "ApoyoPerceptor.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

using namespace ApoyoGesVal;

namespace {

// One row of a table: what differs from the base recipient, and the entries that must result.
struct Caso {
    const char* nombre;
    // Applied in order on top of the base. A row must also undo whatever in the base would break a
    // rule it is not about, which is why so many rows set GAS_SEG_SOC to 0: the base's 50 of
    // expenses would add a 98 under keys that do not admit them.
    std::vector<std::pair<const char*, Variante>> cambios;
    // Entries as "code field", without the object, in the order the rules add them. An empty list
    // means that the record passes.
    QStringList esperado;
};

} // namespace

class Importes : public PruebaPerceptor {
protected:
    // Runs the amount rules once per row and holds the result, the entries and their order to the
    // row. The tests below consist of calls to this, so a new case needs no more than a name, its
    // changes and its expected entries.
    void Tabla(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            // Puts the row's name into the failure message, as the checks below are shared by all
            // the tables.
            SCOPED_TRACE(c.nombre);
            // The base: key A, 1000 of monetary payment and 50 of expenses, nothing else.
            Coleccion r = Perceptor({});
            // The record is rebuilt for every row, so these changes never reach the next one.
            for (const auto& [campo, valor] : c.cambios)
                Poner(QStringLiteral("PERCEPTOR"), r, campo, valor);
            // The list is shared by the whole test; without this the entries of earlier rows would
            // add up.
            lista->colErrores().Vaciar();
            // The result must be true exactly when no entry is expected: a rule that adds an entry
            // but still reports success fails here.
            EXPECT_EQ(val->booValidarImportes(r, Retenedor(), *lista), c.esperado.isEmpty());
            EXPECT_EQ(ErroresDe(QStringLiteral("PERCEPTOR")), c.esperado);
            // ErroresDe looks at PERCEPTOR alone. Comparing the total as well catches an entry
            // added under another object.
            EXPECT_EQ(Errores().size(), c.esperado.size());
        }
        EXPECT_TRUE(guion->cajas.empty());
    }
};

// The range limit of 10,000,000,000 is itself allowed, and one ten-thousandth more gives 99. Under
// L the caps depend on the subkey, 30050.61 for 12 and 60101.21 for 15, and hold separately for
// the payment (37, 38) and the valuation (40, 41). Subkey 1 has no cap: 99999 passes.
TEST_F(Importes, RangoYTopesDeLaClaveL) {
    // The smallest amount, -922337203685477.5808, is the lowest 64-bit integer counted in
    // ten-thousandths. Its absolute value does not fit in the same type, so a plain negation
    // before the range test would overflow. In the withholding row the payment is raised to
    // 20000000000 to keep the withholding below it; otherwise a 30 would join the two 99s.
    Tabla({
        {"base", {}, {}},
        {"payment at the range", {{"IMP_PERC_INT", C("10000000000")}}, {}},
        {"payment above the range", {{"IMP_PERC_INT", C("10000000000.0001")}}, {"99 IMP_PERC_INT"}},
        {"negative payment beyond the range, arrears",
         {{"IMP_PERC_INT", C("-10000000000.01")}, {"EJ_DEVENGO", N(2004)}, {"GAS_SEG_SOC", C("0")}},
         {"99 IMP_PERC_INT"}},
        {"smallest amount", {{"IMP_PERC_INT", C("-922337203685477.5808")}, {"EJ_DEVENGO", N(2000)},
                             {"GAS_SEG_SOC", C("0")}}, {"99 IMP_PERC_INT"}},
        {"L12 at the cap", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("30050.61")},
                            {"GAS_SEG_SOC", C("0")}}, {}},
        {"L12 one cent above", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("30050.62")},
                                {"GAS_SEG_SOC", C("0")}}, {"37 IMP_PERC_INT"}},
        {"l12 normalised", {{"CLAVE_PER", T(" l ")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("30050.6101")},
                            {"GAS_SEG_SOC", C("0")}}, {"37 IMP_PERC_INT"}},
        {"L15 at the cap", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(15)}, {"IMP_PERC_INT", C("60101.21")},
                            {"GAS_SEG_SOC", C("0")}}, {}},
        {"L15 one cent above", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(15)}, {"IMP_PERC_INT", C("60101.22")},
                                {"GAS_SEG_SOC", C("0")}}, {"38 IMP_PERC_INT"}},
        {"L12 at the 15 cap", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("60101.21")},
                               {"GAS_SEG_SOC", C("0")}}, {"37 IMP_PERC_INT"}},
        {"L other subkey", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(1)}, {"IMP_PERC_INT", C("99999")},
                            {"GAS_SEG_SOC", C("0")}}, {}},
        {"L12 valuation at the cap", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("0")},
                                      {"VAL_PERC_ESP", C("30050.61")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"L12 valuation above", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("0")},
                                 {"VAL_PERC_ESP", C("30050.62")}, {"GAS_SEG_SOC", C("0")}}, {"40 VAL_PERC_ESP"}},
        {"L15 valuation above", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(15)}, {"IMP_PERC_INT", C("0")},
                                 {"VAL_PERC_ESP", C("60101.22")}, {"GAS_SEG_SOC", C("0")}}, {"41 VAL_PERC_ESP"}},
        // No payment in kind under L4: 39 only, the caps are not looked at.
        {"L4 valuation", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(4)}, {"VAL_PERC_ESP", C("0.01")},
                          {"GAS_SEG_SOC", C("0")}}, {"39 VAL_PERC_ESP"}},
        {"c valuation", {{"CLAVE_PER", T("c")}, {"VAL_PERC_ESP", C("-5")}, {"EJ_DEVENGO", N(2003)}},
         {"42 IMP_PERC_INT", "39 VAL_PERC_ESP", "98 GAS_SEG_SOC"}},
        {"B1 valuation", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(1)}, {"VAL_PERC_ESP", C("1")}}, {"39 VAL_PERC_ESP"}},
        {"B2 valuation", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(2)}, {"VAL_PERC_ESP", C("1")}}, {}},
        {"valuation above the range", {{"VAL_PERC_ESP", C("10000000000.0001")}}, {"99 VAL_PERC_ESP"}},
        {"withholding above the range",
         {{"RETEN_PRACT", C("10000000000.0001")}, {"IMP_PERC_INT", C("20000000000")}},
         {"99 IMP_PERC_INT", "99 RETEN_PRACT"}},
        // Signed: a very negative withholding is not out of range.
        {"negative withholding", {{"RETEN_PRACT", C("-20000000000")}}, {}},
        {"not integrated above the range", {{"CANT_NO_INTEG", C("10000000000.0001")}},
         {"99 CANT_NO_INTEG", "49 CANT_NO_INTEG"}},
        {"expenses above the range", {{"GAS_SEG_SOC", C("10000000000.0001")}}, {"99 GAS_SEG_SOC", "56 GAS_SEG_SOC"}},
        {"pension above the range", {{"PENS_COMP_CONY", C("10000000000.0001")}}, {"99 PENS_COMP_CONY"}},
        {"pension at the range", {{"PENS_COMP_CONY", C("10000000000")}}, {}},
    });
}

TEST_F(Importes, LimiteDeRangoEnCadaImporte) {
    // 10^10 itself passes everywhere; the payment and the valuation count by absolute value, the
    // others by signed value, so a hugely negative withholding or expense is not out of range.
    Tabla({
        {"payment -10^10, arrears", {{"IMP_PERC_INT", C("-10000000000")}, {"EJ_DEVENGO", N(2004)}, {"GAS_SEG_SOC", C("0")}},
         {}},
        {"payment below -10^10, arrears",
         {{"IMP_PERC_INT", C("-10000000000.0001")}, {"EJ_DEVENGO", N(2004)}, {"GAS_SEG_SOC", C("0")}},
         {"99 IMP_PERC_INT"}},
        {"valuation at 10^10", {{"VAL_PERC_ESP", C("10000000000")}}, {}},
        {"valuation -10^10, arrears", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("-10000000000")},
                                       {"EJ_DEVENGO", N(2004)}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"valuation below -10^10, arrears",
         {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("-10000000000.0001")}, {"EJ_DEVENGO", N(2004)},
          {"GAS_SEG_SOC", C("0")}},
         {"99 VAL_PERC_ESP"}},
        {"withholding at 10^10", {{"IMP_PERC_INT", C("20000000000")}, {"RETEN_PRACT", C("10000000000")}},
         {"99 IMP_PERC_INT"}},
        {"not integrated at 10^10, in kind", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("10000000000")},
                                              {"CANT_NO_INTEG", C("10000000000")}, {"GAS_SEG_SOC", C("0")}},
         {"49 CANT_NO_INTEG"}},
        {"negative not integrated", {{"CANT_NO_INTEG", C("-20000000000")}}, {}},
        {"expenses at 10^10", {{"IMP_PERC_INT", C("10000000000")}, {"GAS_SEG_SOC", C("10000000000")}}, {}},
        {"expenses above 10^10 within the payments",
         {{"IMP_PERC_INT", C("10000000000")}, {"VAL_PERC_ESP", C("10000000000")}, {"GAS_SEG_SOC", C("10000000000.0001")}},
         {"99 GAS_SEG_SOC"}},
        {"negative expenses", {{"GAS_SEG_SOC", C("-20000000000")}}, {}},
        {"negative pension", {{"PENS_COMP_CONY", C("-20000000000")}}, {}},
        {"L15 valuation at the cap", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(15)}, {"IMP_PERC_INT", C("0")},
                                      {"VAL_PERC_ESP", C("60101.21")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"L15 valuation at the 12 cap and above", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(15)}, {"IMP_PERC_INT", C("0")},
                                                   {"VAL_PERC_ESP", C("30050.62")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"L12 valuation a ten-thousandth above", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("0")},
                                                  {"VAL_PERC_ESP", C("30050.6101")}, {"GAS_SEG_SOC", C("0")}},
         {"40 VAL_PERC_ESP"}},
    });
}

// Normalising the key once for all the rules would change these results. With a stored " L",
// subkey 12, the cap still applies (37), while the withholding of 1 brings no 32 and the amount
// not integrated brings 98 without 31. The payments on account are -1 on purpose: being below the
// valuation and not above each other, they leave 29 and 28 silent, so 44 and 45 can be seen alone.
TEST_F(Importes, ClaveGuardadaFrenteAClaveNormalizada) {
    // Rules 2, 9, 26 and the additional data take the key trimmed and upper-cased; rules 12, 15,
    // 17, 18, 19, 20, 22 and 24 take it as stored. A stored " B" with subkey 1 is therefore a key
    // without payment in kind (normalised), but not one without payments on account, nor one of
    // the keys that admit descendants, amounts not to be included or expenses (stored).
    Tabla({
        {"' B' 1 valuation", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(1)}, {"VAL_PERC_ESP", C("1")}, {"GAS_SEG_SOC", C("0")}},
         {"39 VAL_PERC_ESP"}},
        {"' B' 1 payments on account", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(1)}, {"ING_CUEN_EFEC", C("-1")},
                                        {"ING_CUEN_REP", C("-1")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"'B' 1 payments on account", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(1)}, {"ING_CUEN_EFEC", C("-1")},
                                       {"ING_CUEN_REP", C("-1")}, {"GAS_SEG_SOC", C("0")}},
         {"44 ING_CUEN_EFEC", "45 ING_CUEN_REP"}},
        {"' B' descendants", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(2)}, {"TOTAL_DESCEND", N(1)}, {"GAS_SEG_SOC", C("0")}},
         {"98 TOTAL_DESCEND"}},
        {"' B' not integrated", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(2)}, {"CANT_NO_INTEG", C("900")},
                                 {"GAS_SEG_SOC", C("0")}}, {"98 CANT_NO_INTEG"}},
        {"' B' expenses", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(2)}}, {"98 GAS_SEG_SOC"}},
        {"' B' pension", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(2)}, {"GAS_SEG_SOC", C("0")}, {"PENS_COMP_CONY", C("1")}},
         {}},
        {"' B' mark", {{"CLAVE_PER", T(" B")}, {"SUBCLAVE", N(2)}, {"GAS_SEG_SOC", C("0")}, {"MARCAGASTOS", T("S")}},
         {"53 MARCAGASTOS"}},
        {"'b' descendants", {{"CLAVE_PER", T("b")}, {"SUBCLAVE", N(2)}, {"TOTAL_DESCEND", N(1)}, {"GAS_SEG_SOC", C("0")}},
         {"98 TOTAL_DESCEND"}},
        // Without the expenses the stored " A" is not held to rule 22, and its mark is refused.
        {"' A' no expenses, no mark", {{"CLAVE_PER", T(" A")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"' A' mark", {{"CLAVE_PER", T(" A")}, {"GAS_SEG_SOC", C("0")}, {"MARCAGASTOS", T("S")}}, {"53 MARCAGASTOS"}},
        {"'a' no expenses", {{"CLAVE_PER", T("a")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"' M' not integrated", {{"CLAVE_PER", T(" M")}, {"CANT_NO_INTEG", C("700")}, {"GAS_SEG_SOC", C("0")}},
         {"98 CANT_NO_INTEG"}},
        {"'M' not integrated", {{"CLAVE_PER", T("M")}, {"CANT_NO_INTEG", C("700")}}, {"101 CANT_NO_INTEG"}},
        {"' L' 12 payment, withholding and not integrated",
         {{"CLAVE_PER", T(" L")}, {"SUBCLAVE", N(12)}, {"IMP_PERC_INT", C("30050.62")}, {"RETEN_PRACT", C("1")},
          {"CANT_NO_INTEG", C("1")}, {"ING_CUEN_EFEC", C("-1")}, {"GAS_SEG_SOC", C("0")}},
         {"37 IMP_PERC_INT", "98 CANT_NO_INTEG"}},
        {"'l' 15 payment", {{"CLAVE_PER", T("l")}, {"SUBCLAVE", N(15)}, {"IMP_PERC_INT", C("60101.22")}, {"GAS_SEG_SOC", C("0")}},
         {"38 IMP_PERC_INT"}},
        {"'l' 4 valuation", {{"CLAVE_PER", T("l")}, {"SUBCLAVE", N(4)}, {"VAL_PERC_ESP", C("1")}, {"GAS_SEG_SOC", C("0")}},
         {"39 VAL_PERC_ESP"}},
        {"' C' payments on account and valuation",
         {{"CLAVE_PER", T(" C")}, {"VAL_PERC_ESP", C("1")}, {"ING_CUEN_EFEC", C("-1")}, {"GAS_SEG_SOC", C("0")}},
         {"39 VAL_PERC_ESP"}},
    });
}

// The checks on CANT_NO_INTEG run in a fixed order and stop at the first that fails: key group
// (98), both kinds of payment at once (48), percentage (49, or 101 under M), and then the sum with
// the withholding (50) or with the payments on account (51). The expenses work alike: key (98),
// then no positive sum to set them against (57), then expenses above the sum (56).
TEST_F(Importes, PasosExcluyentesDeLaReduccionYDeLosGastos) {
    // For the expenses the sum is payment + valuation + payments on account made - those passed
    // on. So 40 + 20 + 10 - 10 = 60 refuses 60.01, and 0 + 10 - 10 = 0 gives 57, while 0 + 10 -
    // 9.99 = 0.01 admits expenses of 0.01. In the reduction, withholding 500 with 800 not
    // integrated breaks both limits, 750 and 1000, but reports 49 alone. With a base of -1000 the
    // limit is -750, so even 0.01 is too much.
    Tabla({
        // 48 stops the rule: no percentage, no sum.
        {"both payments, far above", {{"VAL_PERC_ESP", C("200")}, {"RETEN_PRACT", C("500")}, {"CANT_NO_INTEG", C("900")}},
         {"48 CANT_NO_INTEG"}},
        // A key outside the group stops it too.
        {"E, far above", {{"CLAVE_PER", T("E")}, {"CANT_NO_INTEG", C("900")}, {"GAS_SEG_SOC", C("0")}},
         {"98 CANT_NO_INTEG"}},
        // The percentage comes first; the sum is only tested below it.
        {"above the percentage and the sum", {{"RETEN_PRACT", C("500")}, {"CANT_NO_INTEG", C("800")}},
         {"49 CANT_NO_INTEG"}},
        {"at the sum", {{"RETEN_PRACT", C("250")}, {"CANT_NO_INTEG", C("750")}}, {}},
        {"a cent above the sum", {{"RETEN_PRACT", C("250.01")}, {"CANT_NO_INTEG", C("750")}}, {"50 CANT_NO_INTEG"}},
        {"M at the sum", {{"CLAVE_PER", T("M")}, {"RETEN_PRACT", C("350")}, {"CANT_NO_INTEG", C("650")}}, {}},
        {"M a cent above the sum", {{"CLAVE_PER", T("M")}, {"RETEN_PRACT", C("350.01")}, {"CANT_NO_INTEG", C("650")}},
         {"50 CANT_NO_INTEG"}},
        {"in kind, 75 percent and a cent", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1000")},
                                            {"CANT_NO_INTEG", C("750.01")}, {"GAS_SEG_SOC", C("0")}},
         {"49 CANT_NO_INTEG"}},
        {"in kind, M, 65 percent", {{"CLAVE_PER", T("M")}, {"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1000")},
                                    {"CANT_NO_INTEG", C("650")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"in kind, M, 65 percent and a cent", {{"CLAVE_PER", T("M")}, {"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1000")},
                                               {"CANT_NO_INTEG", C("650.01")}, {"GAS_SEG_SOC", C("0")}},
         {"101 CANT_NO_INTEG"}},
        {"in kind, at the sum", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1000")}, {"ING_CUEN_EFEC", C("300")},
                                 {"CANT_NO_INTEG", C("700")}, {"GAS_SEG_SOC", C("0")}}, {}},
        // A negative base (arrears) leaves every positive amount above its percentage.
        {"negative base", {{"IMP_PERC_INT", C("-1000")}, {"EJ_DEVENGO", N(2004)}, {"CANT_NO_INTEG", C("0.01")},
                           {"GAS_SEG_SOC", C("0")}}, {"49 CANT_NO_INTEG"}},
        // Expenses under a key outside the group: 98 only, the sum is not formed.
        {"E expenses without payment", {{"CLAVE_PER", T("E")}, {"IMP_PERC_INT", C("0")}},
         {"33 IMP_PERC_INT", "98 GAS_SEG_SOC"}},
        // 57 excludes 56.
        {"expenses, payments on account passed on", {{"IMP_PERC_INT", C("40")}, {"VAL_PERC_ESP", C("20")},
                                                     {"ING_CUEN_EFEC", C("10")}, {"ING_CUEN_REP", C("10")},
                                                     {"GAS_SEG_SOC", C("60.01")}}, {"56 GAS_SEG_SOC"}},
        {"sum exactly 0", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("10")}, {"ING_CUEN_EFEC", C("-10")},
                           {"GAS_SEG_SOC", C("0.01")}},
         {"57 GAS_SEG_SOC"}},
        {"sum a cent", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("10")}, {"ING_CUEN_EFEC", C("-9.99")},
                        {"GAS_SEG_SOC", C("0.01")}},
         {}},
        {"sum a cent, expenses above", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("10")}, {"ING_CUEN_EFEC", C("-9.99")},
                                        {"GAS_SEG_SOC", C("0.0101")}},
         {"56 GAS_SEG_SOC"}},
        {"passed on lowers the sum", {{"IMP_PERC_INT", C("50")}, {"VAL_PERC_ESP", C("10")}, {"ING_CUEN_EFEC", C("5")},
                                      {"ING_CUEN_REP", C("5")}, {"GAS_SEG_SOC", C("60")}}, {}},
        {"passed on lowers the sum, a cent above", {{"IMP_PERC_INT", C("50")}, {"VAL_PERC_ESP", C("10")},
                                                    {"ING_CUEN_EFEC", C("5")}, {"ING_CUEN_REP", C("5")},
                                                    {"GAS_SEG_SOC", C("60.01")}}, {"56 GAS_SEG_SOC"}},
    });
}

// Negative amounts are accepted for arrears only. An accrual year of 2005 is treated as the year
// itself, while 2004 and 1999 count as arrears. Opposite signs are refused even then, as the last
// row shows.
TEST_F(Importes, SignosYAtrasos) {
    // Mixed signs are reported on a different field each way: 42 on the payment when the valuation
    // is the negative one, 43 on the valuation when the payment is. The mixed-sign rule and the
    // sign rule do not exclude each other, so a valuation of -1 in the year gives both 42 and 34.
    // The rows without expenses bring no 55, because the mark is not asked for when the monetary
    // payment is zero or negative.
    Tabla({
        {"negative payment in the year", {{"IMP_PERC_INT", C("-1")}, {"GAS_SEG_SOC", C("0")}}, {"36 IMP_PERC_INT"}},
        {"negative payment 2005", {{"IMP_PERC_INT", C("-1")}, {"EJ_DEVENGO", N(2005)}, {"GAS_SEG_SOC", C("0")}},
         {"36 IMP_PERC_INT"}},
        {"negative payment 2004", {{"IMP_PERC_INT", C("-1")}, {"EJ_DEVENGO", N(2004)}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"negative valuation in the year", {{"VAL_PERC_ESP", C("-1")}},
         {"42 IMP_PERC_INT", "34 VAL_PERC_ESP"}},
        {"negative valuation, arrears, no payment",
         {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("-1")}, {"EJ_DEVENGO", N(1999)}, {"GAS_SEG_SOC", C("0")}},
         {}},
        {"nothing paid", {{"IMP_PERC_INT", C("0")}, {"GAS_SEG_SOC", C("0")}}, {"33 IMP_PERC_INT"}},
        {"negative payment, positive valuation",
         {{"IMP_PERC_INT", C("-1")}, {"VAL_PERC_ESP", C("1")}, {"EJ_DEVENGO", N(2004)}, {"GAS_SEG_SOC", C("0")}},
         {"43 VAL_PERC_ESP"}},
    });
}

// The limits differ at equality. The withholding must stay below the payment and the payments on
// account below the valuation, so equal amounts give 30 and 29; the part passed on may equal the
// part made, and 28 starts above it. Amounts of zero are left out of these comparisons, or the
// base itself, with no valuation and no payments on account, would report 29.
TEST_F(Importes, RetencionesEIngresosACuenta) {
    // Under L any withholding gives 32, and 30 is still tested afterwards, so a withholding equal
    // to the payment leaves both entries. Keys C and B/1 refuse payments on account whatever their
    // sign. B/1 with -1 made and nothing passed on reports 44 alone: the zero is not taken as
    // passing on more than was made.
    Tabla({
        {"withholding below", {{"RETEN_PRACT", C("999.99")}}, {}},
        {"withholding equal", {{"RETEN_PRACT", C("1000")}}, {"30 RETEN_PRACT"}},
        {"L withholding", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(1)}, {"RETEN_PRACT", C("1")}, {"GAS_SEG_SOC", C("0")}},
         {"32 RETEN_PRACT"}},
        {"L withholding equal", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(1)}, {"RETEN_PRACT", C("1000")},
                                 {"GAS_SEG_SOC", C("0")}}, {"32 RETEN_PRACT", "30 RETEN_PRACT"}},
        // Rule 12 takes the key as stored.
        {"l withholding", {{"CLAVE_PER", T("l")}, {"SUBCLAVE", N(1)}, {"RETEN_PRACT", C("1")}, {"GAS_SEG_SOC", C("0")}},
         {}},
        {"L not integrated", {{"CLAVE_PER", T("L")}, {"SUBCLAVE", N(1)}, {"CANT_NO_INTEG", C("1")},
                              {"GAS_SEG_SOC", C("0")}}, {"31 CANT_NO_INTEG", "98 CANT_NO_INTEG"}},
        {"payments on account equal to the valuation",
         {{"VAL_PERC_ESP", C("100")}, {"ING_CUEN_EFEC", C("100")}}, {"29 ING_CUEN_EFEC"}},
        {"payments on account below", {{"VAL_PERC_ESP", C("100")}, {"ING_CUEN_EFEC", C("99.99")}}, {}},
        {"passed on equal to made", {{"VAL_PERC_ESP", C("100")}, {"ING_CUEN_EFEC", C("50")},
                                     {"ING_CUEN_REP", C("50")}}, {}},
        {"passed on above made", {{"VAL_PERC_ESP", C("100")}, {"ING_CUEN_EFEC", C("50")},
                                  {"ING_CUEN_REP", C("50.01")}}, {"28 ING_CUEN_REP"}},
        {"C payments on account", {{"CLAVE_PER", T("C")}, {"ING_CUEN_EFEC", C("-1")}, {"ING_CUEN_REP", C("-1")}},
         {"44 ING_CUEN_EFEC", "45 ING_CUEN_REP"}},
        {"B1 payments on account", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(1)}, {"ING_CUEN_EFEC", C("-1")}},
         {"44 ING_CUEN_EFEC"}},
        {"b1 stored lower case", {{"CLAVE_PER", T("b")}, {"SUBCLAVE", N(1)}, {"ING_CUEN_EFEC", C("-1")},
                                  {"GAS_SEG_SOC", C("0")}}, {}},
    });
}

// Up to 40 descendants pass under the keys that admit them. The amount not integrated may reach 75
// percent of its base, or 65 percent under M, and together with the withholding it may reach the
// payment but not exceed it: 400 + 600 passes against 1000, 500 + 600 does not. When the payment
// is in kind, the valuation is the base and the payments on account take the place of the
// withholding, with 51 for 50.
TEST_F(Importes, DescendientesYCantidadNoIntegrable) {
    // The percentages have to be compared exactly, for instance by multiplying out in
    // ten-thousandths: for 0.39 against 0.52, 3900 x 100 equals 5200 x 75, and for 0.0003 against
    // 0.0003, 300 exceeds 225. In the last row the payment is the largest 64-bit value, so the
    // product with 75 and the sum of withholding and reduction both exceed that type; a sum that
    // wrapped round would lose the 50. The withholding is one ten-thousandth below the payment to
    // avoid 30.
    Tabla({
        {"40 descendants B", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(2)}, {"TOTAL_DESCEND", N(40)}}, {}},
        {"41 descendants", {{"TOTAL_DESCEND", N(41)}}, {"46 TOTAL_DESCEND"}},
        {"descendants E", {{"CLAVE_PER", T("E")}, {"TOTAL_DESCEND", N(1)}, {"GAS_SEG_SOC", C("0")}},
         {"98 TOTAL_DESCEND"}},
        {"descendants ' A' stored", {{"CLAVE_PER", T(" A")}, {"TOTAL_DESCEND", N(1)}, {"GAS_SEG_SOC", C("0")}},
         {"98 TOTAL_DESCEND"}},
        {"75 percent", {{"CANT_NO_INTEG", C("750")}}, {}},
        {"75 percent and a cent", {{"CANT_NO_INTEG", C("750.01")}}, {"49 CANT_NO_INTEG"}},
        {"75 percent and a ten-thousandth", {{"CANT_NO_INTEG", C("750.0001")}}, {"49 CANT_NO_INTEG"}},
        {"65 percent M", {{"CLAVE_PER", T("M")}, {"CANT_NO_INTEG", C("650")}}, {}},
        {"65 percent M and a cent", {{"CLAVE_PER", T("M")}, {"CANT_NO_INTEG", C("650.01")}}, {"101 CANT_NO_INTEG"}},
        {"with the withholding above", {{"RETEN_PRACT", C("500")}, {"CANT_NO_INTEG", C("600")}}, {"50 CANT_NO_INTEG"}},
        {"with the withholding equal", {{"RETEN_PRACT", C("400")}, {"CANT_NO_INTEG", C("600")}}, {}},
        {"both payments", {{"VAL_PERC_ESP", C("200")}, {"CANT_NO_INTEG", C("10")}}, {"48 CANT_NO_INTEG"}},
        {"in kind, 75 percent", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1000")}, {"CANT_NO_INTEG", C("750")},
                                 {"GAS_SEG_SOC", C("0")}}, {}},
        {"in kind, with payments on account",
         {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1000")}, {"ING_CUEN_EFEC", C("300")},
          {"CANT_NO_INTEG", C("700.01")}, {"GAS_SEG_SOC", C("0")}}, {"51 CANT_NO_INTEG"}},
        {"no base", {{"IMP_PERC_INT", C("0")}, {"CANT_NO_INTEG", C("0.0001")}, {"GAS_SEG_SOC", C("0")}},
         {"33 IMP_PERC_INT", "49 CANT_NO_INTEG"}},
        {"not integrated under E", {{"CLAVE_PER", T("E")}, {"CANT_NO_INTEG", C("1")}, {"GAS_SEG_SOC", C("0")}},
         {"98 CANT_NO_INTEG"}},
        // A percentage that doubles cannot hold: 0.0003 x 75 / 100 is 0.000225 exactly.
        {"odd base, exact", {{"IMP_PERC_INT", C("0.0003")}, {"CANT_NO_INTEG", C("0.0002")}, {"GAS_SEG_SOC", C("0")},
                             {"MARCAGASTOS", T("S")}},
         {}},
        {"odd base, above", {{"IMP_PERC_INT", C("0.0003")}, {"CANT_NO_INTEG", C("0.0003")}, {"GAS_SEG_SOC", C("0")},
                             {"MARCAGASTOS", T("S")}},
         {"49 CANT_NO_INTEG"}},
        // Exactly 75 % and 65 % where the product in doubles comes out a trifle below the limit
        // (0.52 / 100 * 75 < 0.39): the exact comparison lets them pass.
        {"exact 75 percent of 0.52", {{"IMP_PERC_INT", C("0.52")}, {"CANT_NO_INTEG", C("0.39")}, {"GAS_SEG_SOC", C("0")},
                                      {"MARCAGASTOS", T("S")}}, {}},
        {"exact 65 percent of 1.40", {{"CLAVE_PER", T("M")}, {"IMP_PERC_INT", C("1.4")}, {"CANT_NO_INTEG", C("0.91")},
                                      {"GAS_SEG_SOC", C("0")}, {"MARCAGASTOS", T("S")}}, {}},
        {"exact 75 percent of 1.16 in kind", {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1.16")},
                                              {"CANT_NO_INTEG", C("0.87")}, {"GAS_SEG_SOC", C("0")}}, {}},
        {"75 percent of 1.16 in kind and a ten-thousandth",
         {{"IMP_PERC_INT", C("0")}, {"VAL_PERC_ESP", C("1.16")}, {"CANT_NO_INTEG", C("0.8701")}, {"GAS_SEG_SOC", C("0")}},
         {"49 CANT_NO_INTEG"}},
        {"65 percent of 1.40 and a ten-thousandth",
         {{"CLAVE_PER", T("M")}, {"IMP_PERC_INT", C("1.4")}, {"CANT_NO_INTEG", C("0.9101")}, {"GAS_SEG_SOC", C("0")},
          {"MARCAGASTOS", T("S")}}, {"101 CANT_NO_INTEG"}},
        // The largest amounts do not overflow the percentage nor the sum.
        {"huge amounts", {{"IMP_PERC_INT", C("922337203685477.5807")}, {"RETEN_PRACT", C("922337203685477.5806")},
                          {"CANT_NO_INTEG", C("1")}, {"GAS_SEG_SOC", C("0")}, {"MARCAGASTOS", T("S")}},
         {"99 IMP_PERC_INT", "99 RETEN_PRACT", "50 CANT_NO_INTEG"}},
    });
}

// The mark states that there are no expenses. It is required under A and M when the expenses are 0
// and the payment of the year is positive (55), refused next to expenses (54) and refused under
// other keys (53). Arrears need no mark. The text is trimmed and upper-cased, so " s " counts as
// S.
TEST_F(Importes, GastosYMarca) {
    // The pension has a key group of its own, which includes B; under E even -1 is refused, so the
    // test is for an amount other than zero. In the last row the normalised key admits the
    // pension, while the stored " a" is not A for the mark rule and therefore brings no 55.
    // Expenses equal to the sum pass: 50 against 50, and 60 against 40 + 20 + 10 - 10.
    Tabla({
        {"expenses at the payment", {{"IMP_PERC_INT", C("50")}}, {}},
        {"expenses a cent above", {{"IMP_PERC_INT", C("50")}, {"GAS_SEG_SOC", C("50.01")}}, {"56 GAS_SEG_SOC"}},
        {"expenses with payments on account",
         {{"IMP_PERC_INT", C("40")}, {"VAL_PERC_ESP", C("20")}, {"ING_CUEN_EFEC", C("10")}, {"ING_CUEN_REP", C("10")},
          {"GAS_SEG_SOC", C("60")}}, {}},
        {"expenses without payment", {{"IMP_PERC_INT", C("0")}, {"GAS_SEG_SOC", C("0.01")}},
         {"33 IMP_PERC_INT", "57 GAS_SEG_SOC"}},
        {"expenses under E", {{"CLAVE_PER", T("E")}}, {"98 GAS_SEG_SOC"}},
        {"no expenses, no mark", {{"GAS_SEG_SOC", C("0")}}, {"55 MARCAGASTOS"}},
        {"no expenses, mark", {{"GAS_SEG_SOC", C("0")}, {"MARCAGASTOS", T(" s ")}}, {}},
        {"no expenses, M", {{"CLAVE_PER", T("M")}, {"GAS_SEG_SOC", C("0")}}, {"55 MARCAGASTOS"}},
        {"no expenses, arrears", {{"GAS_SEG_SOC", C("0")}, {"EJ_DEVENGO", N(2004)}}, {}},
        {"no expenses, arrears year 2005", {{"GAS_SEG_SOC", C("0")}, {"EJ_DEVENGO", N(2005)}}, {"55 MARCAGASTOS"}},
        {"mark with expenses", {{"MARCAGASTOS", T("S")}}, {"54 MARCAGASTOS"}},
        {"mark under B", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(2)}, {"MARCAGASTOS", T("S")}, {"GAS_SEG_SOC", C("0")}},
         {"53 MARCAGASTOS"}},
        {"pension under B", {{"CLAVE_PER", T("B")}, {"SUBCLAVE", N(2)}, {"PENS_COMP_CONY", C("1")}}, {}},
        {"pension under E", {{"CLAVE_PER", T("E")}, {"GAS_SEG_SOC", C("0")}, {"PENS_COMP_CONY", C("-1")}},
         {"98 PENS_COMP_CONY"}},
        // Rule 26 takes the key normalised.
        {"pension under ' a'", {{"CLAVE_PER", T(" a")}, {"GAS_SEG_SOC", C("0")}, {"PENS_COMP_CONY", C("1")}}, {}},
    });
}

// The order is that of the rules, not of the fields: 30 on the withholding comes after 31 on the
// amount not integrated. Reordering the rules breaks this test even if the same entries appear. In
// the second case the payments add up to -10000000000.0001 + 10000000000.0001 = 0, hence 57 and
// not 56, and 48 keeps the percentage from being tested. In the first, the key L stops the
// reduction at 98, so no 48 follows although both payments are present.
TEST_F(Importes, EntradasEnElOrdenDeLasReglas) {
    // One line breaking many rules at once: the entries come in the rules' order.
    Tabla({{"all at once",
            {{"CLAVE_PER", T("L")},
             {"SUBCLAVE", N(12)},
             {"IMP_PERC_INT", C("30050.62")},
             {"VAL_PERC_ESP", C("30050.62")},
             {"RETEN_PRACT", C("40000")},
             {"CANT_NO_INTEG", C("1")},
             {"ING_CUEN_EFEC", C("40000")},
             {"ING_CUEN_REP", C("40000.01")},
             {"TOTAL_DESCEND", N(1)},
             {"MARCAGASTOS", T("S")},
             {"GAS_SEG_SOC", C("1")},
             {"PENS_COMP_CONY", C("1")}},
            {"37 IMP_PERC_INT", "40 VAL_PERC_ESP", "32 RETEN_PRACT", "31 CANT_NO_INTEG", "30 RETEN_PRACT",
             "29 ING_CUEN_EFEC", "44 ING_CUEN_EFEC", "28 ING_CUEN_REP", "45 ING_CUEN_REP", "98 TOTAL_DESCEND",
             "98 CANT_NO_INTEG", "53 MARCAGASTOS", "54 MARCAGASTOS", "98 GAS_SEG_SOC", "98 PENS_COMP_CONY"}},
           // The range rules among the others, under a key that admits everything.
           {"all ranges at once",
            {{"IMP_PERC_INT", C("-10000000000.0001")},
             {"VAL_PERC_ESP", C("10000000000.0001")},
             {"RETEN_PRACT", C("10000000000.0001")},
             {"CANT_NO_INTEG", C("10000000000.0001")},
             {"TOTAL_DESCEND", N(41)},
             {"MARCAGASTOS", T("S")},
             {"GAS_SEG_SOC", C("10000000000.0001")},
             {"PENS_COMP_CONY", C("10000000000.0001")}},
            {"99 IMP_PERC_INT", "36 IMP_PERC_INT", "99 VAL_PERC_ESP", "43 VAL_PERC_ESP", "99 RETEN_PRACT",
             "99 CANT_NO_INTEG", "30 RETEN_PRACT", "46 TOTAL_DESCEND", "48 CANT_NO_INTEG", "54 MARCAGASTOS",
             "99 GAS_SEG_SOC", "57 GAS_SEG_SOC", "99 PENS_COMP_CONY"}},
           {"signs and payments on account",
            {{"CLAVE_PER", T("C")},
             {"VAL_PERC_ESP", C("-1")},
             {"ING_CUEN_EFEC", C("1")},
             {"ING_CUEN_REP", C("2")},
             {"GAS_SEG_SOC", C("0")},
             {"PENS_COMP_CONY", C("1")}},
            {"42 IMP_PERC_INT", "34 VAL_PERC_ESP", "39 VAL_PERC_ESP", "29 ING_CUEN_EFEC", "44 ING_CUEN_EFEC",
             "28 ING_CUEN_REP", "45 ING_CUEN_REP"}},
           {"nothing paid, M without expenses",
            {{"CLAVE_PER", T("M")}, {"IMP_PERC_INT", C("0")}, {"CANT_NO_INTEG", C("1")}, {"GAS_SEG_SOC", C("0")}},
            {"33 IMP_PERC_INT", "101 CANT_NO_INTEG"}},
           {"M without expenses, pension",
            {{"CLAVE_PER", T("M")}, {"GAS_SEG_SOC", C("0")}, {"TOTAL_DESCEND", N(2)}, {"PENS_COMP_CONY", C("1")},
             {"RETEN_PRACT", C("1000")}},
            {"30 RETEN_PRACT", "55 MARCAGASTOS"}}});
}

// Two independent rules on the key. For an entity, F, K and L pass and the other keys tried here,
// the empty one included, give 60. For a recipient that is not a state body, C and B/1 give 61.
// Both can fall on one line, 60 first, as "c" shows.
TEST_F(Importes, DatosAdicionales) {
    struct CasoAd {
        const char* clave;
        // Matters for B alone among these rows: B/1 is refused where B/2 passes.
        int32_t subclave;
        // Passed to the rule as an argument, as is organismo; the kind is not worked out here from
        // the recipient's NIF.
        bool entidad;
        // Lifts 61 but not 60: B/1 with both flags set still reports 60.
        bool organismo;
        QStringList esperado;
    } const casos[] = {
        {"A", 0, true, false, {"60 CLAVE_PER"}}, {"F", 0, true, false, {}},  {" l ", 0, true, false, {}},
        {"K", 0, true, true, {}},                {"C", 0, false, false, {"61 CLAVE_PER"}},
        {"C", 0, false, true, {}},               {"c", 0, true, false, {"60 CLAVE_PER", "61 CLAVE_PER"}},
        {"B", 1, false, false, {"61 CLAVE_PER"}}, {"B", 2, false, false, {}}, {"A", 0, false, false, {}},
        // The key normalised: " B" with subkey 1 is B/1, " k " is K.
        {" B", 1, false, false, {"61 CLAVE_PER"}}, {" k ", 0, true, false, {}}, {"B", 1, true, true, {"60 CLAVE_PER"}},
        {"", 0, true, true, {"60 CLAVE_PER"}},
    };
    for (const CasoAd& c : casos) {
        // The subkey is part of the message because B appears with both 1 and 2.
        SCOPED_TRACE(std::string(c.clave) + " " + std::to_string(c.subclave));
        // Needed before every call, as the rule adds to the list and the comparison below expects
        // this row's entries alone.
        lista->colErrores().Vaciar();
        EXPECT_EQ(val->booValidarDatosAdicionales(Perceptor({{"CLAVE_PER", T(c.clave)}, {"SUBCLAVE", N(c.subclave)}}),
                                                  c.entidad, c.organismo, *lista),
                  c.esperado.isEmpty());
        EXPECT_EQ(ErroresDe("PERCEPTOR"), c.esperado);
    }
}

// Validates whole recipients, not just their amounts, and compares the time of both sizes. A rule
// whose cost grew with the number of recipients already seen would make the larger run far more
// than ten times slower.
TEST_F(Importes, CienMilPerceptoresSinCosteCuadratico) {
    // Both model records and the withholder are built once, outside the measured function, so that
    // their construction does not weigh on the timing.
    const Coleccion bueno = Perceptor({});
    // Fails on the cap of L/12, a cent above 30050.61, so the measured time also includes adding
    // entries and not just the path without errors.
    const Coleccion malo = Perceptor({{"CLAVE_PER", T("L")},
                                      {"SUBCLAVE", N(12)},
                                      {"IMP_PERC_INT", C("30050.62")},
                                      {"GAS_SEG_SOC", C("0")},
                                      {"SIGNO_PERC_INT", T("X")}});
    const Coleccion retenedor = Retenedor();
    // 10,000 recipients, then 100,000.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int n) {
        std::vector<Coleccion> perceptores;
        // Avoids moving the records again and again as the vector grows, which would blur the
        // measurement.
        perceptores.reserve(n);
        // Every tenth record is the bad one, starting with the first, so the paths with and
        // without errors are mixed throughout the run.
        for (int i = 0; i < n; ++i)
            perceptores.push_back(i % 10 == 0 ? malo : bueno);
        int lngValidos = 0;
        for (const Coleccion& r : perceptores) {
            // A list of its own for each recipient: with a shared one the entries would pile up,
            // and the cost of the list would be measured along with the rules.
            auto l = Sis().errores->objCrearListaErrores();
            if (val->booValidarPerceptor(r, retenedor, QStringLiteral("C"), *l)) ++lngValidos;
        }
        // Exact because both sizes are multiples of 10: of 100,000 recipients, 10,000 are bad and
        // 90,000 must pass. It also proves that the timed calls really told good from bad.
        EXPECT_EQ(lngValidos, n / 10 * 9);
    }));
    // Checked once after both runs, so a single box raised by any of the recipients is enough to
    // fail.
    EXPECT_TRUE(guion->cajas.empty());
}
