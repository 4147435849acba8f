// The width helpers, the test texts, the type letters, the font size rule and the resolution a
// picture file gives for itself.
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "ImpresoraPaginas.h"
#include "Impresion.h"
#include "clsCampoImpresion.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

using namespace ZJM05_GESIMP;

TEST(B_Impresion, AnchosRellenoCorteYCentrado) {
    struct Caso {
        const char* letra;
        const char* texto;
        int16_t ancho;
        const char* esperado;
    };
    // With d as width minus length, the centred rows put d / 2 blanks on the right, halves rounded
    // to the even number, and the rest on the left. "abc" in 10 has d = 7: 3.5 gives 4 right and 3
    // left. "abcde" in 10 has d = 5: 2.5 gives 2 right and 3 left. Width 0 empties the text, while
    // -1 leaves it whole.
    const Caso casos[] = {
        {"I", "abc", 5, "abc  "},
        {"I", "abc", 2, "ab"},
        {"D", "abc", 5, "  abc"},
        {"D", "abc", 2, "bc"},
        {"C", "abc", 10, "   abc    "},
        {"C", "abcde", 10, "   abcde  "},
        {"C", "abcde", 3, "abc"},
        {"C", "abcd", 5, " abcd"}, // d = 1: the blank on the left
        {"C", "ab", 5, " ab  "},
        {"c", "a", 8, "   a    "}, // d = 3 and d = 7
        {"D", "12,50", 8, "   12,50"},
        {" d ", "12,50", 5, "12,50"},
        {"X", "12,50", 8, "12,50"},
        {"", "12,50", 8, "12,50"},
        {"I", "abc", 0, ""},
        {"I", "abc", -1, "abc"},
        {"D", "", 3, "   "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(B_Impresion::strAlinear(c.letra, c.texto, c.ancho), QString::fromUtf8(c.esperado))
            << c.letra << " '" << c.texto << "' " << c.ancho;
    // The helpers called directly must agree with the table's rows for I, D and C.
    EXPECT_EQ(B_Impresion::strRellenarTexto("abc", 5), "abc  ");
    EXPECT_EQ(B_Impresion::strRellenarTextoDerecha("abc", 2), "bc");
    EXPECT_EQ(B_Impresion::strCentrarTexto("abc", 10), "   abc    ");
}

TEST(clsCampoImpresion, TextoDePruebaYLetrasDeTipo) {
    struct Caso {
        int32_t contador, longitud;
        const char* esperado;
    };
    // The counter's digits come first and X fills up to the length. A counter longer than the
    // field is not cut but replaced by X throughout: 123 in 2 gives "XX".
    const Caso casos[] = {{7, 4, "7XXX"}, {45, 2, "45"}, {123, 2, "XX"}, {5, 0, ""}, {5, 9, "5XXXXXXXX"}};
    for (const Caso& c : casos) {
        clsCampoImpresion campo;
        campo.lngContador = c.contador;
        campo.lngLongitud = c.longitud;
        EXPECT_EQ(campo.StrDatoPrueba(), c.esperado) << c.contador << "/" << c.longitud;
    }
    {
        // Boxes shown while this object lives are collected in cajas. The size is asserted before
        // the first one is read, since indexing an empty list would be undefined.
        Plataforma::GuionDialogosActivo guion;
        clsCampoImpresion campo;
        campo.lngLongitud = -1;
        EXPECT_EQ(campo.StrDatoPrueba(), "");
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "Valor Prueba");
    }
    // Several letters share one type, and blanks and case do not matter. An unknown letter gives
    // an empty type.
    const std::pair<const char*, const char*> tipos[] = {{"T", "TXT"}, {"n", "NUM"},   {"%", "NUM"},
                                                         {"Q", "NUM"}, {" i ", "IMP"}, {"$", "IMP"},
                                                         {"B", "BMP"}, {"Z", ""},      {"", ""}};
    for (const auto& [letra, tipo] : tipos)
        EXPECT_EQ(clsCampoImpresion::strTipoDeLetra(letra), tipo) << letra;
}

TEST(clsCampoImpresion, ValorAlineadoYClaveQueFalta) {
    Plataforma::GuionDialogosActivo guion;
    clsCampoImpresion campo;
    campo.lngContador = 5;
    campo.lngLongitud = 8;
    campo.strAlineacion = "D";
    Plataforma::Coleccion datos;
    // A field finds its value under "K_" plus its counter, so counter 5 reads this entry and
    // counter 6 finds none.
    datos.booAgregar(Plataforma::Variante("12,50"), "K_5");
    EXPECT_EQ(campo.strValor(datos), "   12,50");
    campo.strTipo = "BMP";
    EXPECT_EQ(campo.strValor(datos), "12,50") << "a picture's path is never aligned";
    EXPECT_TRUE(guion->cajas.empty());

    campo.lngContador = 6;
    EXPECT_EQ(campo.strValor(datos), "");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Valor Campo");
    EXPECT_TRUE(guion->cajas[0].strTexto.endsWith("Contador '6'")) << guion->cajas[0].strTexto.toStdString();
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);

    // Back to the counter that has a value, so that the second box can come only from the length:
    // 40000 is above 32767, the largest 16-bit signed number.
    campo.lngContador = 5;
    campo.strTipo = "TXT";
    campo.lngLongitud = 40000; // beyond a 16-bit width
    EXPECT_EQ(campo.strValor(datos), "");
    EXPECT_EQ(guion->cajas.size(), 2u);
}

TEST(ClsProcesadorImpresion, TamañoDeLetraConComaOPuntoSeaCualSeaElIdioma) {
    const QLocale antes;
    // German uses the comma for decimals and the point for grouping, so "8.5" would not survive a
    // parse that followed the default locale. The default is shared by the whole process and is
    // put back after the loop for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Caso {
        const char* texto;
        double esperado;
    };
    const Caso casos[] = {{"8,5", 8.5}, {"8.5", 8.5},   {" 10 ", 10},  {"", 0},
                          {"abc", 0},   {"1.234,5", 0}, {"7,25", 7.25}};
    for (const Caso& c : casos) {
        ClsProcesadorImpresion proc;
        proc.TamañoLetra("3"); // a size before, which a text that is no number keeps
        proc.TamañoLetra(c.texto);
        // A 0 in the table stands for "refused" unless the text is empty: "abc" must keep the
        // earlier 3, while "" really sets 0.
        const double esperado = c.esperado == 0 && *c.texto != 0 ? 3 : c.esperado;
        EXPECT_DOUBLE_EQ(proc.dblTamañoLetra(), esperado) << c.texto;
    }
    QLocale::setDefault(antes);
    // A new processor starts with COURIER NEW, but a blank name sets COURIER, so clearing the font
    // is not the same as never setting it.
    ClsProcesadorImpresion proc;
    EXPECT_DOUBLE_EQ(proc.dblTamañoLetra(), 8);
    EXPECT_EQ(proc.strTipoLetra(), "COURIER NEW");
    proc.TipoLetra("   ");
    EXPECT_EQ(proc.strTipoLetra(), "COURIER");
    proc.TipoLetra("  Arial ");
    EXPECT_EQ(proc.strTipoLetra(), "Arial");
    proc.strImpresora("  PDF ");
    EXPECT_EQ(proc.strImpresora(), "PDF");
    proc.Copias("");
    EXPECT_EQ(proc.lngCopias(), 0);
    proc.Copias("3");
    EXPECT_EQ(proc.lngCopias(), 3);
}

namespace {
QByteArray Fichero(const char* formato, int intDpm) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(intDpm);
    img.setDotsPerMeterY(intDpm);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, formato);
    return b;
}
} // namespace

TEST(ImpresoraPaginas, ResolucionQueDaElFichero) {
    // The files store whole dots per metre: 7874 x 0.0254 = 199.9996 and 11811 x 0.0254 =
    // 299.9994, hence the tolerance.
    EXPECT_NEAR(dblPuntosPulgadaFichero(Fichero("BMP", 7874)), 200, 0.01);
    EXPECT_NEAR(dblPuntosPulgadaFichero(Fichero("PNG", 11811)), 300, 0.01);
    QByteArray sin = Fichero("BMP", 7874);
    // Bytes 38 to 45 of a BMP hold the horizontal and vertical resolution, four bytes each.
    for (int i = 38; i < 46; ++i)
        sin[i] = 0;
    EXPECT_EQ(dblPuntosPulgadaFichero(sin), 0) << "a bitmap without a resolution";
    // The PNG's pHYs chunk taken out: 4 bytes of length, 4 of type, 9 of data, 4 of CRC.
    QByteArray png = Fichero("PNG", 11811);
    // The search finds the chunk's type, which follows its length, so the cut starts 4 bytes
    // earlier. The assertion stops the test when nothing is found, before a negative position is
    // used.
    const qsizetype i = png.indexOf("pHYs");
    ASSERT_GT(i, 4);
    png.remove(i - 4, 21);
    // The picture must still decode, so that the 0 below comes from the missing chunk and not from
    // a spoiled file.
    EXPECT_FALSE(QImage::fromData(png).isNull());
    EXPECT_EQ(dblPuntosPulgadaFichero(png), 0) << "a PNG without pHYs";
    EXPECT_EQ(dblPuntosPulgadaFichero("GIF89a"), 0);
    EXPECT_EQ(dblPuntosPulgadaFichero(QByteArray()), 0);
}
