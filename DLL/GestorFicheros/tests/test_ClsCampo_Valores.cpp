#include "AyudasVozido.h"
#include "ClsCampo.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {
std::shared_ptr<Coleccion> Objeto(std::initializer_list<std::pair<const char*, const char*>> props) {
    auto c = Coleccion::Nueva();
    for (const auto& [k, v] : props)
        c->booAgregar(Variante(QString::fromUtf8(v)), QString::fromLatin1(k));
    return c;
}
} // namespace

TEST(CampoValores, PorContador) {
    GuionDialogosActivo g;
    auto c = Campo(QStringLiteral("F|7|IMPORTE|CENT|8|||Importe||PERCEPTOR|IMPORTE"));
    Coleccion mac;
    mac.booAgregar(Variante(QStringLiteral("12.5")), QStringLiteral("K_7"));
    bool ok = false;
    EXPECT_EQ(c->strValorFichero_PorContador(mac, ok), QStringLiteral("00001250"));
    EXPECT_TRUE(ok);
    // Numbers in the collection are taken by their plain text.
    Coleccion macNum;
    macNum.booAgregar(Variante(int32_t(3)), QStringLiteral("k_7"));
    EXPECT_EQ(c->strValorFichero_PorContador(macNum, ok), QStringLiteral("00000300"));
    EXPECT_TRUE(g->cajas.empty());

    // Collections whose texts sit elsewhere, or another key where the last one was: the text is
    // always the counter's.
    Coleccion movida;
    movida.booAgregar(Variante(QStringLiteral("1")), QStringLiteral("K_8"));
    movida.booAgregar(Variante(QStringLiteral("4")), QStringLiteral("K_7"));
    EXPECT_EQ(c->strValorFichero_PorContador(movida, ok), QStringLiteral("00000400"));
    Coleccion cambiada;
    cambiada.booAgregar(Variante(QStringLiteral("9")), QStringLiteral("K_7"));
    cambiada.booAgregar(Variante(QStringLiteral("5")), QStringLiteral("K_70"));
    EXPECT_EQ(c->strValorFichero_PorContador(cambiada, ok), QStringLiteral("00000900"));
    EXPECT_EQ(c->strValorFichero_PorContador(mac, ok), QStringLiteral("00001250"));
    EXPECT_TRUE(g->cajas.empty());

    // Missing counter: no value (never the default's zeros), a failure, and the box naming
    // counter and object.
    Coleccion otra;
    otra.booAgregar(Variante(QStringLiteral("1")), QStringLiteral("K_8"));
    EXPECT_EQ(c->strValorFichero_PorContador(otra, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList{"No se encuentra el contador '7' en el objeto 'PERCEPTOR'."});
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Valor Fichero"});

    // An obligatory field: the obligatory box first.
    g->cajas.clear();
    auto o = Campo(QStringLiteral("F|7|NOMBRE|TXT|4||||S|PERCEPTOR|NOMBRE"));
    ok = true;
    EXPECT_EQ(o->strValorFichero_PorContador(otra, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList({"El campo NOMBREes obligatorio. No tiene valor",
                           "No se encuentra el contador '7' en el objeto 'PERCEPTOR'."}));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Carga Maestro", "Valor Fichero"}));
    // A found empty value of an obligatory field shows both boxes too, and fails; so does an
    // empty obligatory amount, which would otherwise go to the file as zeros.
    g->cajas.clear();
    Coleccion vacia;
    vacia.booAgregar(Variante(QString()), QStringLiteral("K_7"));
    ok = true;
    EXPECT_EQ(o->strValorFichero_PorContador(vacia, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(g->cajas.size(), 2u);
    auto importe = Campo(QStringLiteral("F|7|IMPORTE|CENT+-|8||||S|PERCEPTOR|IMPORTE"));
    ok = true;
    EXPECT_EQ(importe->strValorFichero_PorContador(vacia, ok), QString());
    EXPECT_FALSE(ok);

    // A field without counter takes its default, silently.
    g->cajas.clear();
    auto s = Campo(QStringLiteral("F|0|TIPO|TXT|1|2"));
    EXPECT_EQ(s->strValorFichero_PorContador(mac, ok), QStringLiteral("2"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(g->cajas.empty());

    // A value the field refuses is a failure the caller sees.
    Coleccion mala;
    mala.booAgregar(Variante(QStringLiteral("12,50")), QStringLiteral("K_7"));
    c->strValorFichero_PorContador(mala, ok);
    EXPECT_FALSE(ok);
}

// A record's field appended in turn from the collections of a file's lines gives what a field
// that saw none of them before gives: the same string again, an equal text, another text, a
// number, the key elsewhere, the key missing, an empty obligatory value after an empty one was
// rendered by another road, and the field given another counter over the same collection.
TEST(CampoValores, AnadidoPorContadorComoElDeUnCampoNuevo) {
    GuionDialogosActivo g;
    const QString strLinea = QStringLiteral("F|7|NOMBRE|TXT|6||||S|PERCEPTOR|NOMBRE");
    const auto Mac = [](std::initializer_list<std::pair<const char*, Variante>> items) {
        auto c = std::make_shared<Coleccion>();
        for (const auto& [k, v] : items)
            c->booAgregar(v, QString::fromLatin1(k));
        return c;
    };
    const auto una = Mac({{"K_1", Variante(QStringLiteral("X"))}, {"K_7", Variante(QStringLiteral("ANA"))}});
    const auto igual =
        Mac({{"K_1", Variante(QStringLiteral("Y"))}, {"K_7", Variante(QStringLiteral("ANA"))}});
    const auto otra = Mac({{"K_1", Variante(QStringLiteral("X"))}, {"K_7", Variante(QStringLiteral("EVA"))}});
    const auto numero = Mac({{"K_1", Variante(QStringLiteral("X"))}, {"K_7", Variante(int32_t{42})}});
    const auto movida =
        Mac({{"K_7", Variante(QStringLiteral("EVA"))}, {"K_1", Variante(QStringLiteral("X"))}});
    const auto falta =
        Mac({{"K_1", Variante(QStringLiteral("X"))}, {"K_8", Variante(QStringLiteral("EVA"))}});
    const auto vacia = Mac({{"K_1", Variante(QStringLiteral("X"))}, {"K_7", Variante(QString())}});
    const auto c = Campo(strLinea);
    for (const auto& mac :
         {una, una, igual, otra, una, numero, movida, movida, falta, una, vacia, vacia, una}) {
        if (mac == vacia) {
            // The last text rendered is now the empty one, which this field must still refuse here.
            bool booValido = false;
            c->strFormatearValorFichero(QString(), booValido);
        }
        g->cajas.clear();
        bool booEsperado = false;
        const QString strEsperado = Campo(strLinea)->strValorFichero_PorContador(*mac, booEsperado);
        const QStringList cajasEsperadas = TextosCajas(g.guion());
        g->cajas.clear();
        QString strRegistro = QStringLiteral("ab");
        bool booValido = !booEsperado;
        c->AnadirValorFichero_PorContador(*mac, strRegistro, booValido);
        EXPECT_EQ(booValido, booEsperado);
        EXPECT_EQ(strRegistro, QStringLiteral("ab") + strEsperado);
        EXPECT_EQ(TextosCajas(g.guion()), cajasEsperadas);
    }
    // Another counter over the very collection read last.
    const auto dos =
        Mac({{"K_7", Variante(QStringLiteral("ANA"))}, {"K_9", Variante(QStringLiteral("LUIS"))}});
    QString strRegistro;
    bool booValido = false;
    c->AnadirValorFichero_PorContador(*dos, strRegistro, booValido);
    EXPECT_EQ(strRegistro, QStringLiteral("ANA   "));
    c->AsignarPropiedades(Columnas(QStringLiteral("F|9|NOMBRE|TXT|6||||S|PERCEPTOR|NOMBRE")), false);
    strRegistro.clear();
    c->AnadirValorFichero_PorContador(*dos, strRegistro, booValido);
    EXPECT_TRUE(booValido);
    EXPECT_EQ(strRegistro, QStringLiteral("LUIS  "));
}

TEST(CampoValores, PorObjetoYPropiedad) {
    GuionDialogosActivo g;
    auto c = Campo(QStringLiteral("F|1|NIF|TXT|9||||S|PERCEPTOR|NIF"));
    Coleccion mao;
    mao.booAgregar(Variante(Objeto({{"NIF", "12345678Z"}})), QStringLiteral("PERCEPTOR"));
    bool ok = false;
    EXPECT_EQ(c->strValorFichero_PorObjetoyPropiedad(mao, ok), QStringLiteral("12345678Z"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(g->cajas.empty());

    // A property the collection lacks fails the field, even with a default of its own.
    auto falta = Campo(QStringLiteral("F|1|NOMBRE|TXT|3|XYZ|||N|PERCEPTOR|NOMBRE"));
    EXPECT_EQ(falta->strValorFichero_PorObjetoyPropiedad(mao, ok), QString());
    EXPECT_FALSE(ok);
    ASSERT_EQ(g->cajas.size(), 2u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Valor Fichero"));
    EXPECT_EQ(g->cajas[1].strTexto,
              QStringLiteral("No se encuentra la propiedad 'NOMBRE' en el objeto 'PERCEPTOR'."));

    // An obligatory property given empty fails too.
    g->cajas.clear();
    Coleccion maoVacio;
    maoVacio.booAgregar(Variante(Objeto({{"NIF", ""}})), QStringLiteral("PERCEPTOR"));
    ok = true;
    EXPECT_EQ(c->strValorFichero_PorObjetoyPropiedad(maoVacio, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Carga Maestro", "Valor Fichero"}));

    // No binding: the default, without a message.
    g->cajas.clear();
    auto libre = Campo(QStringLiteral("F|0|RELLENO|TXT|2"));
    EXPECT_EQ(libre->strValorFichero_PorObjetoyPropiedad(mao, ok), QStringLiteral("  "));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(g->cajas.empty());
}

TEST(CampoValores, PorPosicionDefectoYNombre) {
    GuionDialogosActivo g;
    auto c = Campo(QStringLiteral("F|0|CANT|NUM|3|9"));
    const Coleccion col = Textos({"1", "2"});
    bool ok = false;
    EXPECT_EQ(c->strValorFichero_Col(col, 2, ok), QStringLiteral("002"));
    // Beyond the end: the default, silently; but an obligatory field needs its value.
    EXPECT_EQ(c->strValorFichero_Col(col, 3, ok), QStringLiteral("009"));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(g->cajas.empty());
    auto obl = Campo(QStringLiteral("F|0|NOM|TXT|3||||S"));
    EXPECT_EQ(obl->strValorFichero_Col(col, 3, ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"El campo NOMes obligatorio. No tiene valor"});
    g->cajas.clear();
    ok = true;
    EXPECT_EQ(c->strValorFichero_ValDefect(ok), QStringLiteral("009"));

    Coleccion fila;
    fila.booAgregar(Variante(QStringLiteral("4")), QStringLiteral("cant"));
    EXPECT_EQ(c->strValorFichero_PorNombre(fila, ok), QStringLiteral("004"));
    EXPECT_TRUE(g->cajas.empty());
    // An empty row keeps the default without a lookup.
    EXPECT_EQ(c->strValorFichero_PorNombre(Coleccion(), ok), QStringLiteral("009"));
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_TRUE(ok);
    // A row that lacks the field fails it.
    Coleccion otra;
    otra.booAgregar(Variante(QStringLiteral("4")), QStringLiteral("OTRO"));
    EXPECT_EQ(c->strValorFichero_PorNombre(otra, ok), QString());
    EXPECT_FALSE(ok);
    ASSERT_EQ(g->cajas.size(), 2u);
    EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("No se encuentra el Campo 'CANT' en el objeto ''."));
}

TEST(CampoValores, Cargadores) {
    GuionDialogosActivo g;
    auto a = Campo(QStringLiteral("F|5|A|NE+|2||||S|O1|P1"), 1);
    auto b = Campo(QStringLiteral("F|6|B|TXT|3||||N|O1|P2"), 7);
    auto s = Campo(QStringLiteral("F|0|S|TXT|2"), 10);
    const QString r = QStringLiteral("*@+12#b  xy");

    Coleccion mao;
    EXPECT_TRUE(a->booCargar_Maestro(r, 0, mao, QStringLiteral("MAO")));
    EXPECT_TRUE(b->booCargar_Maestro(r, 0, mao, QStringLiteral("MAO")));
    EXPECT_TRUE(s->booCargar_Maestro(r, 0, mao, QStringLiteral("MAO")));
    ASSERT_EQ(mao.Count(), 1);
    auto o1 = mao.Item(QStringLiteral("O1")).colValor();
    EXPECT_EQ(Texto(*o1, QStringLiteral("P1")), QStringLiteral("*@+12#"));
    EXPECT_EQ(Texto(*o1, QStringLiteral("P2")), QStringLiteral("b  "));
    // The same property twice collides.
    EXPECT_FALSE(a->booCargar_Maestro(r, 0, mao, QStringLiteral("MAO")));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Carga Maestro"});

    Coleccion map;
    EXPECT_TRUE(a->booCargar_Maestro(r, 0, map, QStringLiteral("MAP")));
    EXPECT_TRUE(s->booCargar_Maestro(r, 0, map, QStringLiteral("MAP")));
    ASSERT_EQ(map.Count(), 1);
    EXPECT_EQ(Texto(*map.Item(1).colValor(), QStringLiteral("OBJETO")), QStringLiteral("O1"));
    EXPECT_EQ(Texto(*map.Item(1).colValor(), QStringLiteral("PROPIEDAD")), QStringLiteral("P1"));
    EXPECT_EQ(Texto(*map.Item(1).colValor(), QStringLiteral("VALOR")), QStringLiteral("*@+12#"));

    Coleccion mac;
    EXPECT_TRUE(a->booCargar_Maestro(r, 0, mac, QStringLiteral("MAC")));
    EXPECT_TRUE(s->booCargar_Maestro(r, 0, mac, QStringLiteral("MAC")));
    EXPECT_EQ(mac.Count(), 1);
    EXPECT_EQ(Texto(mac, QStringLiteral("K_5")), QStringLiteral("*@+12#"));
    // Any other mode (compared exactly) adds nothing.
    Coleccion otra;
    EXPECT_TRUE(a->booCargar_Maestro(r, 0, otra, QStringLiteral("mac")));
    EXPECT_EQ(otra.Count(), 0);
}

TEST(CampoValores, ObligatorioAusenteConservaPosiciones) {
    GuionDialogosActivo g;
    auto a = Campo(QStringLiteral("F|0|A|TXT|2"), 1);
    auto b = Campo(QStringLiteral("F|0|B|TXT|2||||S"), 3);
    auto c = Campo(QStringLiteral("F|0|C|TXT|2"), 5);
    const QString r = QStringLiteral("aa"); // ends before B
    Coleccion col;
    EXPECT_TRUE(a->booLlenarColeccion(r, 0, col));
    EXPECT_FALSE(b->booLlenarColeccion(r, 0, col));
    EXPECT_TRUE(c->booLlenarColeccion(r, 0, col));
    // B keeps its place (empty), so C is still item 3.
    ASSERT_EQ(col.Count(), 3);
    EXPECT_EQ(Texto(col, 1), QStringLiteral("aa"));
    EXPECT_EQ(Texto(col, 2), QString());
    EXPECT_EQ(Texto(col, 3), QString());
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"El campo Bes obligatorio. No tiene valor"});
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Carga Maestro"});

    g->cajas.clear();
    Coleccion cv;
    EXPECT_FALSE(b->booFTO_CamposValoresCOL(r, 0, cv));
    EXPECT_TRUE(a->booFTO_CamposValoresCOL(QStringLiteral("aabbccddeeff"), 3, cv));
    ASSERT_EQ(cv.Count(), 2);
    EXPECT_EQ(Texto(*cv.Item(1).colValor(), QStringLiteral("CAMPO")), QStringLiteral("B"));
    EXPECT_EQ(Texto(*cv.Item(1).colValor(), QStringLiteral("VALOR")), QString());
    EXPECT_EQ(Texto(*cv.Item(2).colValor(), QStringLiteral("CAMPO")), QStringLiteral("A3"));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Carga Maestro Campos Valores"});
}
