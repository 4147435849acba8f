/*
 * Checks the validator of bank account codes, made of bank, branch, two check digits and account.
 * The expected check digits come from a separate calculation in this test, which is compared with
 * the validator over fixed cases and pseudo-random codes. Further cases cover the zero-filling of
 * short parts and the refusal of parts that are empty, too long or not numeric.
 */
#include "clsValBanco.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using ZJ05_ZERARUVI40::clsValBanco;

namespace {

bool Validar(const QString& entidad, const QString& sucursal, const QString& dc, const QString& cuenta) {
    clsValBanco b;
    b.strEntidad(entidad);
    b.strSucursal(sucursal);
    b.strDC(dc);
    b.strCuenta(cuenta);
    return b.booValidar();
}

// The published rule: each check digit over ten digits ("00" + bank + branch, and the
// account) weighted 1 2 4 8 5 10 9 7 3 6, eleven minus the remainder, 10 -> 1, 11 -> 0.
char DigitoOraculo(const std::string& diez) {
    // Needs at least ten digits, since the loop reads ten positions. For "0021000418" the sum is 8
    // + 8 + 28 + 3 + 48 = 95, the remainder by 11 is 7 and the digit is 4.
    static const int pesos[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += (diez[i] - '0') * pesos[i];
    const int d = 11 - suma % 11;
    return char('0' + (d == 11 ? 0 : d == 10 ? 1 : d));
}

} // namespace

TEST(clsValBanco, ValoresIniciales) {
    clsValBanco b;
    EXPECT_EQ(b.strEntidad(), "0000");
    EXPECT_EQ(b.strSucursal(), "0000");
    EXPECT_EQ(b.strDC(), "00");
    EXPECT_EQ(b.strCuenta(), "0000000000");
    EXPECT_FALSE(b.booValidar());
}

TEST(clsValBanco, EjemploPublicado) {
    EXPECT_TRUE(Validar("2100", "0418", "45", "0200051332"));
    for (const char* dc : {"44", "54", "46", "00", "4", ""})
        EXPECT_FALSE(Validar("2100", "0418", dc, "0200051332")) << dc;
    // One more in the account's last digit raises its sum from 105 to 111, and the second check
    // digit from 5 to 1 by the 10 -> 1 case.
    EXPECT_FALSE(Validar("2100", "0418", "45", "0200051333"));
    EXPECT_FALSE(Validar("2100", "0419", "45", "0200051332"));
}

TEST(clsValBanco, CasosDeLaRegla) {
    // Bank and branch add up to 231, a multiple of 11, so 11 becomes 0; the account adds up to
    // 280, remainder 5, which gives 6. A lone "6" is stored as "06" and passes too.
    EXPECT_TRUE(Validar("1234", "5678", "06", "1234567890"));
    EXPECT_TRUE(Validar("1234", "5678", "6", "1234567890"));
    EXPECT_FALSE(Validar("1234", "5678", "60", "1234567890"));
    EXPECT_TRUE(Validar("1234", "5678", "01", "1000000000"));
    // An all-zero account has sum 0 and check digit 0, so "00" would satisfy the arithmetic in the
    // first case; the zero account must be refused by itself.
    for (const char* dc : {"00", "01", "06", "10", "99"}) {
        EXPECT_FALSE(Validar("1234", "5678", dc, "0000000000")) << dc;
        EXPECT_FALSE(Validar("0000", "5678", dc, "1234567890")) << dc;
        EXPECT_FALSE(Validar("", "5678", dc, "1234567890")) << dc;
        EXPECT_FALSE(Validar("ABCD", "5678", dc, "1234567890")) << dc;
        EXPECT_FALSE(Validar("1234", "5678", dc, "")) << dc;
    }
    // Branch 0000 is allowed: bank 1234 alone gives 4+16+15+40 = 75, 11 - 9 = 2.
    EXPECT_TRUE(Validar("1234", "0000", "26", "1234567890"));
    // A letter would count as 0 in the sums ("12A4" weighs like "1204"), and a longer part
    // would be weighed by its first digits: neither is an account code. Each value below has
    // the check digits that the sums alone would give it.
    auto dc = [](const char* bancoSucursal, const char* cuenta) {
        return QString::fromStdString(
            {DigitoOraculo(std::string("00") + bancoSucursal), DigitoOraculo(cuenta)});
    };
    EXPECT_TRUE(Validar("1204", "5678", dc("12045678", "1234567890"), "1234567890"));
    EXPECT_FALSE(Validar("12A4", "5678", dc("12045678", "1234567890"), "1234567890"));
    EXPECT_FALSE(Validar("1204", "56 8", dc("12045608", "1234567890"), "1234567890"));
    EXPECT_FALSE(Validar("1204", "5678", dc("12045678", "1234567800"), "12345678X0"));
    // The branch is filled to "0678", so the joined text is "120450678" and its first eight digits
    // are the 12045067 used here.
    EXPECT_FALSE(Validar("12045", "678", dc("12045067", "1234567890"), "1234567890"));
    EXPECT_FALSE(Validar("1204", "5678", dc("12045678", "1234567890"), "12345678901"));
}

TEST(clsValBanco, RellenoDeLasPartes) {
    clsValBanco b;
    // Digits are fitted to the part's width by adding or dropping leading zeros, but significant
    // digits are not cut: "00123" becomes "0123" while "123456" stays. Outer blanks go, and an
    // empty or non-numeric text is not filled.
    b.strEntidad("7");
    EXPECT_EQ(b.strEntidad(), "0007");
    b.strEntidad("00123");
    EXPECT_EQ(b.strEntidad(), "0123");
    b.strEntidad("123456");
    EXPECT_EQ(b.strEntidad(), "123456");
    b.strEntidad(" 21 ");
    EXPECT_EQ(b.strEntidad(), "0021");
    b.strEntidad("");
    EXPECT_EQ(b.strEntidad(), "");
    b.strEntidad("-5");
    EXPECT_EQ(b.strEntidad(), "-5");
    b.strEntidad("1.5");
    EXPECT_EQ(b.strEntidad(), "1.5");
    b.strSucursal("418");
    EXPECT_EQ(b.strSucursal(), "0418");
    b.strDC("5");
    EXPECT_EQ(b.strDC(), "05");
    b.strDC("000");
    EXPECT_EQ(b.strDC(), "00");
    b.strCuenta("1234567");
    EXPECT_EQ(b.strCuenta(), "0001234567");
    // Thirty digits exceed a 64-bit integer and the precision of a double, so the text must
    // survive without passing through either.
    b.strCuenta("123456789012345678901234567890");
    EXPECT_EQ(b.strCuenta(), "123456789012345678901234567890");
    // The check digits are computed from the stored, zero-filled text.
    EXPECT_TRUE(Validar("2100", "418", "45", "200051332"));
}

TEST(clsValBanco, ContraLaReglaPublicada) {
    std::mt19937 rng(2005);
    std::uniform_int_distribution<int> dig(0, 9);
    auto digitos = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + dig(rng));
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        // The fixed first digits keep bank and account from being all zeros, which would be
        // refused whatever the check digits.
        const std::string entidad = "1" + digitos(3);
        const std::string sucursal = digitos(4);
        const std::string cuenta = "9" + digitos(9);
        const std::string dc = {DigitoOraculo("00" + entidad + sucursal), DigitoOraculo(cuenta)};
        const QString e = QString::fromStdString(entidad), s = QString::fromStdString(sucursal),
                      c = QString::fromStdString(cuenta);
        ASSERT_TRUE(Validar(e, s, QString::fromStdString(dc), c)) << entidad << sucursal << dc << cuenta;
        // Adding one modulo 10 gives a different digit in every case, 9 turning into 0, so the
        // second check digit is wrong while the first stays right.
        const std::string otro = {dc[0], char('0' + (dc[1] - '0' + 1) % 10)};
        ASSERT_FALSE(Validar(e, s, QString::fromStdString(otro), c));
    }
}
