// Whole numbers between database, screen and value forms.
#include "Dialogos.h"
#include "FuncionesConversion.h"

#include <gtest/gtest.h>

using namespace DAZJ05::FuncionesConversion;

// A comma is the decimal sign and a dot groups thousands, so "1.234" is 1234 while "1.23" is no
// number and gives 0. Halves go to the even neighbour: "2,5" gives 2 and "3,5" gives 4. Zero is
// shown as an empty text.
TEST(FuncionesConversion, TextosANumero) {
    const struct {
        const char* texto;
        int32_t valor;
        const char* pantalla;
    } casos[] = {
        {" 42 ", 42, "42"}, {"", 0, ""},       {"   ", 0, ""},      {"abc", 0, ""},      {"0", 0, ""},
        {"-7", -7, "-7"},   {"2,5", 2, "2"},   {"3,5", 4, "4"},     {"1.234", 1234, "1234"},
        {"+8", 8, "8"},     {"12abc", 0, ""},  {"1.23", 0, ""},     {",", 0, ""},        {"-", 0, ""},
        {"2147483647", 2147483647, "2147483647"},
    };
    Plataforma::GuionDialogosActivo guion;
    for (const auto& c : casos) {
        EXPECT_EQ(lngBAS_VAL(QString::fromUtf8(c.texto)), c.valor) << c.texto;
        EXPECT_EQ(lngPAN_VAL(QString::fromUtf8(c.texto)), static_cast<double>(c.valor)) << c.texto;
        EXPECT_EQ(strLongBAS_PAN(QString::fromUtf8(c.texto)), QString::fromUtf8(c.pantalla)) << c.texto;
    }
    // Unreadable texts become 0 without a message box, unlike the overflow in the next test.
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(strLongVAL_PAN(0), QString());
    EXPECT_EQ(strLongVAL_PAN(-15), QStringLiteral("-15"));
}

TEST(FuncionesConversion, DesbordamientoConCajaYCero) {
    Plataforma::GuionDialogosActivo guion;
    // 99999999999 exceeds the int32_t maximum of 2147483647, so the result is 0 and one box names
    // the function.
    EXPECT_EQ(lngBAS_VAL(QStringLiteral("99999999999")), 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo,
              QStringLiteral("Funciones generales de conversión de formatos:lngBAS_VAL"));
    EXPECT_EQ(strLongBAS_PAN(QStringLiteral("99999999999")), QString());
}
