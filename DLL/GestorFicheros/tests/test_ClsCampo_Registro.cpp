/*
 * Checks how a field reads, writes and verifies its own stretch of a fixed-width record, alone or
 * repeated in the rows of a group. Positions count from 1; row 0 means a field outside a group,
 * and rows of a group start at 1. Verification adds its messages to a collection and, when given a
 * clsInformeErrores, also leaves notes there and changes that report's corrected copy of the
 * record. The report must be started with Inicializar on the same record before the fields are
 * verified, and InformeModificaciones then turns the corrected notes into notices.
 */
#include "AyudasVozido.h"
#include "ClsCampo.h"
#include "clsInformeErrores.h"
#include "clsInformeNota.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

TEST(CampoRegistro, ExtraerValor) {
    // Length 5 counts only the digits; prefix and suffix are read as well, so nine characters are
    // taken from position 3. A record that ends sooner gives what is left of them, or an empty
    // string.
    auto c = CampoTipo(QStringLiteral("NE+"), 5, 3);
    EXPECT_EQ(c->strExtraerValor(QStringLiteral("ab*@+00012#zz"), 0), QStringLiteral("*@+00012#"));
    EXPECT_EQ(c->strExtraerValor(QStringLiteral("ab*@+0"), 0), QStringLiteral("*@+0"));
    EXPECT_EQ(c->strExtraerValor(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(c->strExtraerValor(QString(), 0), QString());
    // Blanks are kept as they stand.
    auto t = CampoTipo(QStringLiteral("TXT"), 4, 2);
    EXPECT_EQ(t->strExtraerValor(QStringLiteral("x    y"), 0), QStringLiteral("    "));
}

TEST(CampoRegistro, AsignarValor) {
    GuionDialogosActivo g;
    auto c = CampoTipo(QStringLiteral("NUM"), 3, 4);
    QString r = QStringLiteral("ABCxyzDEF");
    // The value is padded to the field's length before it replaces positions 4 to 6, so 12 goes in
    // as 012 and the text on both sides stays put.
    EXPECT_TRUE(c->BooAsignarValor(r, QStringLiteral("12"), 0));
    EXPECT_EQ(r, QStringLiteral("ABC012DEF"));
    // A record shorter than the field's start gets the text right after its end.
    QString corto = QStringLiteral("AB");
    EXPECT_TRUE(c->BooAsignarValor(corto, QStringLiteral("5"), 0));
    EXPECT_EQ(corto, QStringLiteral("AB005"));
    // A record ending inside the field.
    QString medio = QStringLiteral("ABCx");
    EXPECT_TRUE(c->BooAsignarValor(medio, QStringLiteral("7"), 0));
    EXPECT_EQ(medio, QStringLiteral("ABC007"));
    EXPECT_TRUE(g->cajas.empty());

    // A value the field refuses leaves the record as it was and says so: an amount never
    // silently becomes zero.
    QString r2 = QStringLiteral("ABC123DEF");
    // Four digits do not fit in a length of 3. The value is refused rather than cut, and the box
    // gives both sizes.
    EXPECT_FALSE(c->BooAsignarValor(r2, QStringLiteral("1234"), 0));
    EXPECT_EQ(r2, QStringLiteral("ABC123DEF"));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(
        g->cajas[0].strTexto,
        QStringLiteral("Intenta asignar un valor de 4 cifras '1234' en el campo 'CAMPO', que tiene 3."));
}

TEST(CampoRegistro, AsignarValorEnGrupo) {
    GuionDialogosActivo g;
    ClsCampo c;
    c.AsignarPropiedades(Columnas(QStringLiteral("F|0|X|NUM|2")), false);
    int32_t p = 3;
    // Places the field in a group whose rows are 5 characters apart, the first at position 3. Row
    // n starts at 3 + (n - 1) * 5, so row 2 is at 8 (bb) and row 3 at 13 (cc).
    c.booAgregar_LngIni_Campos(true, p, 5);
    QString r = QStringLiteral("..aa...bb...cc...");
    EXPECT_TRUE(c.BooAsignarValor(r, QStringLiteral("7"), 2));
    EXPECT_EQ(r, QStringLiteral("..aa...07...cc..."));
    EXPECT_EQ(c.strExtraerValor(r, 3), QStringLiteral("cc"));
    // Row 0 cannot be placed.
    EXPECT_FALSE(c.BooAsignarValor(r, QStringLiteral("7"), 0));
    EXPECT_EQ(r, QStringLiteral("..aa...07...cc..."));
    // The failed write leaves three boxes, the last from the assignment itself. The list is
    // compared before the next read, which also asks for row 0.
    EXPECT_EQ(TitulosCajas(g.guion()),
              QStringList({"Posición Inicial", "Posición Inicial", "Asignar Valor"}));
    EXPECT_EQ(c.strExtraerValor(r, 0), QString());
}

// The field starts at 2, behind the x, and that position closes the format messages. Blanks count
// as a value: they satisfy an obligatory TXT, yet fail in a NUM even when it is optional. Only a
// record that ends before the field makes it missing. Signed types need the sign first, and DEC3
// needs a point before its three decimals, as in 0012.500.
TEST(CampoRegistro, VerificarRegistro) {
    struct Caso {
        const char* tipo;
        int L;
        const char* registro;
        bool obligatorio;
        QStringList errores;
    } casos[] = {
        {"NUM", 3, "x   ", false, {"Contenido Alfanumerico en un Campo numérico CAMPO 2"}},
        {"NUM", 3, "x   ", true, {"Contenido Alfanumerico en un Campo numérico CAMPO 2"}},
        {"NUM", 3, "x012", false, {}},
        {"TXT", 3, "x   ", true, {}},
        {"CENT", 3, "x   ", false, {}},
        {"CENT", 3, "x", true, {"El campo CAMPO es obligatorio. No tiene valor."}},
        {"NE+", 5, "x*@+00012#", false, {}},
        {"NE+", 5, "x*@+0001A#", false, {"Contenido Alfanumerico en un Campo numérico CAMPO 2"}},
        {"NE+", 5, "x*@-00012#", false, {"El prefijo de campo no es correcto CAMPO 2"}},
        {"NE+", 5, "x*@+00012 ", false, {"El sufijo de campo no es correcto CAMPO 2"}},
        {"NUM+-", 5, "x00012", false, {"Contenido Erróneo en un Campo numérico con signo CAMPO 2"}},
        {"NUM+-", 5, "x+0012", false, {}},
        {"DEC3+-", 9, "x+0012.500", false, {}},
        {"DEC3+-", 9, "x+00012500", false, {"Contenido Erróneo en un Campo numérico con 3 decimales CAMPO 2"}},
        {"DEC3", 8, "x0012.500", false, {}},
        {"DEC3", 8, "x00012500", false, {"Contenido Erróneo en un Campo numérico con 3 decimales CAMPO 2"}},
        // Every check runs: a record ending before a prefixed obligatory field fails three of them.
        {"NE+",
         5,
         "x",
         true,
         {"El campo CAMPO es obligatorio. No tiene valor.", "El prefijo de campo no es correcto CAMPO 2",
          "El sufijo de campo no es correcto CAMPO 2"}},
    };
    for (const auto& k : casos) {
        auto c = Campo(QStringLiteral("F|0|campo|%1|%2||||%3")
                           .arg(QString::fromLatin1(k.tipo))
                           .arg(k.L)
                           .arg(k.obligatorio ? "S" : "N"),
                       2);
        Coleccion errores;
        // Without a report the messages go only to the collection, and the result is true exactly
        // when none was added.
        const bool ok = c->booVerificarRegistro(QString::fromLatin1(k.registro), 0, errores, nullptr);
        // Set before the expectations so that a failure names the type and record of its case.
        SCOPED_TRACE(std::string(k.tipo) + " [" + k.registro + "]");
        EXPECT_EQ(ok, k.errores.isEmpty());
        QStringList obtenidos;
        for (const Variante& v : errores)
            obtenidos << v.strValor();
        EXPECT_EQ(obtenidos, k.errores);
    }
}

// Notes of a correction report, per row, with their codes and the corrected record.
TEST(CampoRegistro, NotasDeCorreccion) {
    GuionDialogosActivo g;
    ClsCampo num;
    num.AsignarPropiedades(Columnas(QStringLiteral("F|4|CANT|NUM|3||||S||||")), false);
    ClsCampo pre;
    pre.AsignarPropiedades(Columnas(QStringLiteral("F|0|MARCA|NE+|2|||Marca")), false);
    // Each call moves p past the field it places: CANT takes 1 to 3, so MARCA starts at 4 and
    // takes 2 + 4 = 6 characters. Together they fill the row width of 9, so the fields must be
    // added in record order.
    int32_t p = 1;
    num.booAgregar_LngIni_Campos(true, p, 9);
    pre.booAgregar_LngIni_Campos(true, p, 9);
    //                 row 1      row 2
    const QString r = QStringLiteral("12A*@+01#0x3*@-01 ");
    clsInformeErrores inf;
    inf.Inicializar(QStringLiteral("1"), r);
    Coleccion errores;
    // Both fields are verified row by row, and the notes keep that order: CANT of row 1, CANT of
    // row 2, then two for MARCA of row 2, whose sign and closing # are both wrong.
    for (int fila = 1; fila <= 2; ++fila) {
        num.booVerificarRegistro(r, fila, errores, &inf);
        pre.booVerificarRegistro(r, fila, errores, &inf);
    }
    ASSERT_EQ(inf.colNotas.Count(), 4);
    struct Esperada {
        const char* campo;
        int fila;
        const char* valor;
        int error;
        const char* des;
        const char* corregido;
    } esperadas[] = {
        {"CANT", 1, "12A", 2, "Contenido incorrecto en campo numérico", "000"},
        {"CANT", 2, "0x3", 2, "Contenido incorrecto en campo numérico", "000"},
        {"MARCA", 2, "01", 3, "El prefijo del campo no es correcto", "*@+00#"},
        {"MARCA", 2, "01", 3, "El sufijo del campo no es correcto", "*@+00#"},
    };
    for (int i = 0; i < 4; ++i) {
        const auto n = inf.colNotas.Item(i + 1).objComo<clsInformeNota>();
        ASSERT_TRUE(n);
        EXPECT_EQ(n->strCampo, QString::fromLatin1(esperadas[i].campo));
        EXPECT_EQ(n->lngFila, esperadas[i].fila);
        EXPECT_EQ(n->strValor, QString::fromLatin1(esperadas[i].valor));
        EXPECT_EQ(n->lngError, esperadas[i].error);
        // The descriptions hold accented letters, which take two bytes in UTF-8; reading them as
        // Latin-1 would give two characters for each and the comparison would fail.
        EXPECT_EQ(n->strDesCas, QString::fromUtf8(esperadas[i].des));
        EXPECT_EQ(n->strDesEus, QStringLiteral("@"));
        EXPECT_TRUE(n->booCorregido);
        EXPECT_EQ(n->strValorCorregido, QString::fromLatin1(esperadas[i].corregido));
    }
    EXPECT_EQ(inf.colNotas.Item(1).objComo<clsInformeNota>()->lngContador, 4);
    // Row 1 of the prefixed field was sound and stays; row 2 is corrected to the default,
    // with its prefix rendered once.
    EXPECT_EQ(inf.strRegistro, r);
    EXPECT_EQ(inf.strRegistroCorregido, QStringLiteral("000*@+01#000*@+00#"));
    // Counts notes, not places: the two notes for MARCA in row 2 correct the same six characters,
    // so three changed places give 4.
    EXPECT_EQ(inf.lngCorregidos(), 4);
    EXPECT_TRUE(g->cajas.empty());

    // Every correction is reported, the field without counter too, each with its own reason.
    Coleccion avisos;
    // Each notice joins the note's reason with the value assumed in its place. CANT has no
    // description in its definition, so that text stays empty.
    inf.InformeModificaciones(avisos);
    ASSERT_EQ(avisos.Count(), 4);
    auto a = avisos.Item(1).colValor();
    EXPECT_EQ(Texto(*a, QStringLiteral("ERROR_DESCRIPCION")),
              QStringLiteral("Contenido incorrecto en campo numérico, se asume '000'."));
    EXPECT_EQ(Texto(*a, QStringLiteral("CAMPO_DESCRIPCION")), QString());
    EXPECT_EQ(Texto(*a, QStringLiteral("CAMPO_VALOR")), QStringLiteral("12A"));
    a = avisos.Item(3).colValor();
    EXPECT_EQ(Texto(*a, QStringLiteral("ERROR_DESCRIPCION")),
              QStringLiteral("El prefijo del campo no es correcto, se asume '*@+00#'."));
    EXPECT_EQ(Texto(*a, QStringLiteral("CAMPO_DESCRIPCION")), QStringLiteral("Marca"));
    EXPECT_EQ(Texto(*a, QStringLiteral("CAMPO_VALOR")), QStringLiteral("01"));
    // The notices are added to what the collection already holds, so a second call gives 4 + 4 =
    // 8.
    inf.InformeModificaciones(avisos);
    EXPECT_EQ(avisos.Count(), 8);

    // A second start forgets the notes.
    inf.Inicializar(QStringLiteral("1"), QStringLiteral("abc"));
    EXPECT_EQ(inf.colNotas.Count(), 0);
    EXPECT_EQ(inf.strRegistroCorregido, QStringLiteral("abc"));
}

TEST(CampoRegistro, NotaDeObligatorioNoCorrige) {
    // The field starts at 5 and the record has three characters, so the value is missing
    // altogether. That gives a single note with code 1 and no second one about numeric content.
    auto c = Campo(QStringLiteral("F|3|NIF|NUM|9|||NIF del perceptor|S"), 5);
    clsInformeErrores inf;
    inf.Inicializar(QString(), QStringLiteral("abc"));
    Coleccion errores;
    EXPECT_FALSE(c->booVerificarRegistro(QStringLiteral("abc"), 0, errores, &inf));
    ASSERT_EQ(inf.colNotas.Count(), 1);
    const auto n = inf.colNotas.Item(1).objComo<clsInformeNota>();
    EXPECT_EQ(n->lngError, 1);
    EXPECT_EQ(n->strDesCas, QStringLiteral("Falta dato obligatorio"));
    EXPECT_EQ(n->strDescripcionCampo, QStringLiteral("NIF del perceptor"));
    // A missing obligatory value has no replacement: the corrected record stays equal to the
    // original, and the note is left out of the notices because they list corrections only.
    EXPECT_FALSE(n->booCorregido);
    EXPECT_TRUE(n->strValorCorregido.isEmpty());
    EXPECT_EQ(inf.strRegistroCorregido, QStringLiteral("abc"));
    EXPECT_EQ(inf.lngCorregidos(), 0);
    Coleccion avisos;
    inf.InformeModificaciones(avisos);
    EXPECT_EQ(avisos.Count(), 0);
}

TEST(CampoRegistro, InformeConMotivoReal) {
    // Codes 2 and 3 on fields with counters: each entry names its own fault.
    auto num = Campo(QStringLiteral("F|1|A|NUM|2|||Cantidad"), 1);
    // NNE+ works with the prefix *&+ where NE+ has *@+. With length 1 it fills positions 3 to 7;
    // here the last is a blank instead of #, so only the suffix fails.
    auto pre = Campo(QStringLiteral("F|2|B|NNE+|1|||Marca"), 3);
    const QString r = QStringLiteral("1x*&+5 ");
    clsInformeErrores inf;
    inf.Inicializar(QString(), r);
    Coleccion errores;
    num->booVerificarRegistro(r, 0, errores, &inf);
    pre->booVerificarRegistro(r, 0, errores, &inf);
    // The whole field is rewritten with its default, digits included: the 5 becomes 0 although
    // only the suffix was wrong. The notice still gives 5 as the value found.
    EXPECT_EQ(inf.strRegistroCorregido, QStringLiteral("00*&+0#"));
    Coleccion avisos;
    inf.InformeModificaciones(avisos);
    ASSERT_EQ(avisos.Count(), 2);
    EXPECT_EQ(Texto(*avisos.Item(1).colValor(), QStringLiteral("ERROR_DESCRIPCION")),
              QStringLiteral("Contenido incorrecto en campo numérico, se asume '00'."));
    EXPECT_EQ(Texto(*avisos.Item(2).colValor(), QStringLiteral("ERROR_DESCRIPCION")),
              QStringLiteral("El sufijo del campo no es correcto, se asume '*&+0#'."));
    EXPECT_EQ(Texto(*avisos.Item(2).colValor(), QStringLiteral("CAMPO_DESCRIPCION")),
              QStringLiteral("Marca"));
    EXPECT_EQ(Texto(*avisos.Item(2).colValor(), QStringLiteral("CAMPO_VALOR")), QStringLiteral("5"));
}
