/*
 * Checks how clsValidacion keeps a text together with the verdicts on it. A different text clears
 * the format and value verdicts and the error, while the same text leaves them alone unless the
 * changed flag is set. The setters depend on each other: booFormato_Correcto(true) has to come
 * before booValor_Correcto(true), or the value verdict is not taken. The last test checks the
 * message box and the number that MostrarErrorInterno gives for a thrown ErrorEjecucion.
 */
#include "clsValidacion.h"

#include "Dialogos.h"

#include <gtest/gtest.h>

using ZJ05_ZERARUVI40::clsValidacion;
using ZJ05_ZERARUVI40::ErrorEjecucion;

TEST(clsValidacion, NuevoNoTieneValorNiVeredictos) {
    clsValidacion v;
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_FALSE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_FALSE(v.booProvincia_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.intTag(), 0);
    EXPECT_EQ(v.strTag(), QString());
}

TEST(clsValidacion, ElMismoTextoNoEsCambioYOtraCajaSi) {
    clsValidacion v;
    v.strValor("A");
    EXPECT_TRUE(v.booValor_Iniciado());
    EXPECT_TRUE(v.booValor_Cambiado());
    // The flag is cleared first because, while it is true, even the same text is handled as a new
    // one.
    v.booValor_Cambiado(false);
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    v.strValor("A");
    EXPECT_FALSE(v.booValor_Cambiado());
    EXPECT_TRUE(v.booValor_Correcto()) << "the same text keeps the verdicts";
    // The comparison is case-sensitive, so "a" after "A" is a change and drops both verdicts.
    v.strValor("a");
    EXPECT_TRUE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_EQ(v.strValor(), "a");
}

TEST(clsValidacion, CambioForzadoAnalizaElMismoTexto) {
    clsValidacion v;
    v.strValor("X");
    v.booValor_Cambiado(false);
    v.booFormato_Correcto(true);
    v.intError(7);
    // Setting the flag by hand forces the next assignment of the same "X" to clear the old format
    // verdict and error 7.
    v.booValor_Cambiado(true);
    v.strValor("X");
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booValor_Cambiado());
}

TEST(clsValidacion, TextoVacioDejaSinValor) {
    clsValidacion v;
    v.strValor("12");
    v.booValor_Cambiado(false);
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    v.booProvincia_Correcto(true);
    v.intError(3);
    // An empty text also clears the province verdict, which a change to another non-empty text
    // leaves standing.
    v.strValor("");
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_FALSE(v.booProvincia_Correcto());
    EXPECT_EQ(v.intError(), 0);
}

TEST(clsValidacion, InvariantesDeLosSetters) {
    clsValidacion v;
    v.strValor("B");
    v.booValor_Correcto(true);
    EXPECT_FALSE(v.booValor_Correcto()) << "no verdict without a passed format";
    v.booFormato_Correcto(true);
    v.intError(5);
    // Accepted now that the format has passed; a true verdict also resets error 5 to 0.
    v.booValor_Correcto(true);
    EXPECT_TRUE(v.booValor_Correcto());
    EXPECT_EQ(v.intError(), 0);
    v.booFormato_Correcto(false);
    EXPECT_FALSE(v.booFormato_Correcto());
    v.booFormato_Correcto(true);
    EXPECT_FALSE(v.booValor_Correcto()) << "a failed format also failed the value";
    v.intError(9);
    v.booProvincia_Correcto(true);
    EXPECT_TRUE(v.booProvincia_Correcto());
    EXPECT_EQ(v.intError(), 0);
    // The province verdict survives a new value; its owner sets it.
    v.strValor("C");
    v.booFormato_Correcto(true);
    EXPECT_TRUE(v.booProvincia_Correcto());
}

TEST(clsValidacion, CajaDeErrorInterno) {
    Plataforma::GuionDialogosActivo guion;
    int32_t lngNumero = 0;
    try {
        throw ErrorEjecucion::Desbordamiento();
    } catch (...) {
        // Only the title is passed, so the error comes from the exception being handled and the
        // call has to stay inside the catch block.
        lngNumero = clsValidacion::MostrarErrorInterno("[ValNif] Analizar");
    }
    EXPECT_EQ(lngNumero, 6);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "[ValNif] Analizar");
    EXPECT_EQ(guion->cajas[0].strTexto, "[6]:Desbordamiento");
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::Aceptar);
}
