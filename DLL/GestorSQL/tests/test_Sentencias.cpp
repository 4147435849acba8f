// Statement texts, literals, the filtered query and the row copy.
#include "ApoyoSQL.h"
#include "SentenciaLigada.h"

#include <memory>

using namespace ApoyoSQL;
using Plataforma::GuionDialogosActivo;
using Plataforma::Moneda;
using ZJ05_GESOBJ::clsgestorObjetos;
using ZJ05_GesSQL::clsGestorConexSQL;

namespace {

// The argument counts ten-thousandths, so M(123400) is 12.34 and M(-13000) is -1.3.
Moneda M(int64_t diezmilesimas) {
    return Moneda::DesdeDiezmilesimas(diezmilesimas);
}

// NUM is the length limit of a text and the number of decimals of an amount: V keeps three
// characters, IMP1 one decimal. The expected literals show two edges: TXT0 with NUM 0 is not cut
// at all, and IMP9 with NUM 9 stays at four decimals. A NUM changed here changes what several
// tests must expect.
QList<QStringList> FilasObjetos() {
    return {
        Fila({{"OBJETO", "OBJ"}, {"ORDEN", "1"}, {"CAMPO", "A"}, {"TIPO", "LNG"}}),
        Fila({{"OBJETO", "OBJ"}, {"ORDEN", "2"}, {"CAMPO", "B"}, {"TIPO", "STR"}, {"NUM", "2"}}),
        Fila({{"OBJETO", "OBJ"}, {"ORDEN", "3"}, {"CAMPO", "C"}, {"TIPO", "STR"}, {"NUM", "10"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "1"}, {"CAMPO", "V"}, {"TIPO", "STR"}, {"NUM", "3"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "2"}, {"CAMPO", "IMP1"}, {"TIPO", "CUR"}, {"NUM", "1"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "3"}, {"CAMPO", "IMP0"}, {"TIPO", "CUR"}, {"NUM", "0"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "4"}, {"CAMPO", "IMP9"}, {"TIPO", "CUR"}, {"NUM", "9"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "5"}, {"CAMPO", "TXT0"}, {"TIPO", "STR"}, {"NUM", "0"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "6"}, {"CAMPO", "L"}, {"TIPO", "LNG"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "7"}, {"CAMPO", "BO"}, {"TIPO", "BOO"}}),
        Fila({{"OBJETO", "VAL"}, {"ORDEN", "8"}, {"CAMPO", "FECHA"}, {"TIPO", "STR"}, {"NUM", "10"}}),
    };
}

// Each row reads connection, table, column, key mark, object, property and column kind. An "S" in
// the fourth place puts the column in the WHERE; an empty text leaves it among the plain ones. The
// rows stand sorted by connection, table and column, the order in which the expected statements
// list their columns. The kind decides how the literal is written, apart from the type of the
// property: LIT_NUM and LIT_TXT both read V, which is a text.
QList<QStringList> FilasMapeo() {
    return {
        {"CONSULTA_T", "T", "A", "S", "OBJ", "A", "NUM"},
        {"CONSULTA_T", "T", "B", "S", "OBJ", "B", "TXT"},
        {"CONSULTA_T", "T", "C", "", "OBJ", "C", "TXT"},
        {"DOS", "T1", "A", "S", "OBJ", "A", "NUM"},
        {"DOS", "T1", "C", "", "OBJ", "C", "TXT"},
        {"DOS", "T2", "B", "S", "OBJ", "B", "TXT"},
        {"LIT_FEC", "L", "X", "S", "VAL", "FECHA", "FEC"},
        {"LIT_NUM", "L", "X", "S", "VAL", "V", "NUM"},
        {"LIT_TXT", "L", "X", "S", "VAL", "V", "TXT"},
        {"MEZCLA", "M", "A", "S", "OBJ", "A", "NUM"},
        {"MEZCLA", "M", "B", "", "VAL", "IMP1", "NUM"},
        {"MEZCLA", "M", "C", "", "OBJ", "C", "TXT"},
        {"SIN_CLAVE", "T", "A", "", "OBJ", "A", "NUM"},
        {"SIN_CLAVE", "T", "C", "", "OBJ", "C", "TXT"},
        {"SOLO_CLAVES", "T", "A", "S", "OBJ", "A", "NUM"},
        {"SOLO_CLAVES", "T", "B", "S", "OBJ", "B", "TXT"},
        {"T_SOLO", "T", "A", "S", "OBJ", "A", "NUM"},
        {"T_SOLO", "T", "B", "S", "OBJ", "B", "TXT"},
        {"T_SOLO", "T", "C", "", "OBJ", "C", "TXT"},
        {"VALORES", "V", "BO", "", "VAL", "BO", "TXT"},
        {"VALORES", "V", "FECHA", "S", "VAL", "FECHA", "FEC"},
        {"VALORES", "V", "IMP0", "", "VAL", "IMP0", "NUM"},
        {"VALORES", "V", "IMP1", "", "VAL", "IMP1", "NUM"},
        {"VALORES", "V", "IMP9", "", "VAL", "IMP9", "NUM"},
        {"VALORES", "V", "L", "", "VAL", "L", "NUM"},
        {"VALORES", "V", "TXT0", "", "VAL", "TXT0", "TXT"},
        {"VALORES", "V", "V", "", "VAL", "V", "TXT"},
    };
}

// One complete setting for a test. The set valores holds the same two records that obj and val
// point to, so a value assigned through either pointer is what the next statement reads. Each test
// builds its own, so nothing assigned in one reaches another.
struct Entorno {
    clsgestorObjetos objetos;
    clsGestorConexSQL sql;
    std::shared_ptr<Coleccion> obj = Coleccion::Nueva();
    std::shared_ptr<Coleccion> val = Coleccion::Nueva();
    Coleccion valores;
    // The definitions are loaded before booCrearObjeto makes the records by name, and the set is
    // put together last, from the finished records. A mapping that does not load is noted as a
    // failure, but the constructor goes on.
    explicit Entorno(const QList<QStringList>& mapeo = FilasMapeo()) {
        Cargar(objetos, FilasObjetos());
        OrigenMapeo origen;
        origen.filas = mapeo;
        EXPECT_TRUE(sql.booCargarConexiones(origen));
        objetos.booCrearObjeto("OBJ", *obj);
        objetos.booCrearObjeto("VAL", *val);
        valores = Conjunto({{"OBJ", obj}, {"VAL", val}});
    }
    // Assigns through the object manager, with the definitions loaded in the constructor, rather
    // than writing into the record. VAL is left as it was.
    void Obj(Variante a, Variante b, Variante c) {
        objetos.AsignarValor("OBJ", "A", a, *obj);
        objetos.AsignarValor("OBJ", "B", b, *obj);
        objetos.AsignarValor("OBJ", "C", c, *obj);
    }
    // Takes the generator as a member pointer, so one helper serves INSERT, UPDATE, DELETE and
    // SELECT, which share a signature. The list starts empty at each call; tests that check what
    // happens to statements already in a list call the generator directly.
    QStringList Generar(bool (clsGestorConexSQL::*generador)(const QString&, const Coleccion&,
                                                             const clsgestorObjetos&, Coleccion&) const,
                        const char* conexion, bool booCorrecto = true) {
        Coleccion sentencias;
        EXPECT_EQ((sql.*generador)(conexion, valores, objetos, sentencias), booCorrecto) << conexion;
        return Textos(sentencias);
    }
};

using G = clsGestorConexSQL;

} // namespace

// Runs one record through the four statements and the filtered query. A and B are the keys of
// T_SOLO and C its plain column, so UPDATE sets only C, while INSERT and SELECT list all three.
TEST(Sentencias, LosTextosDeLosEjemplos) {
    GuionDialogosActivo g;
    Entorno e;
    e.Obj(Variante(int32_t{5}), Variante("X1"), Variante("O'NEILL"));
    // The connection is written in lower case here and in upper case below: it is found either
    // way. The quote inside O'NEILL is doubled, or the literal would end at it.
    EXPECT_EQ(e.Generar(&G::booGenerarINSERT, "t_solo"),
              QStringList({"INSERT INTO [T] ([A], [B], [C]) VALUES (5, 'X1', 'O''NEILL')"}));
    EXPECT_EQ(e.Generar(&G::booGenerarSELECT, "T_SOLO"),
              QStringList({"SELECT [A], [B], [C] FROM [T] WHERE [A]=5 AND [B]='X1'"}));
    EXPECT_EQ(e.Generar(&G::booGenerarDELETE, "T_SOLO"),
              QStringList({"DELETE FROM [T] WHERE [A]=5 AND [B]='X1'"}));
    // A null QString in a plain column is written as NULL without quotes; a key without a value
    // would make booGenerarUPDATE refuse.
    e.objetos.AsignarValor("OBJ", "C", Variante(QString()), *e.obj);
    EXPECT_EQ(e.Generar(&G::booGenerarUPDATE, "T_SOLO"),
              QStringList({"UPDATE [T] SET [C]=NULL WHERE [A]=5 AND [B]='X1'"}));

    // The filtered query: one condition on C, the plain order list B, C.
    e.objetos.AsignarValor("OBJ", "C", Variante("Z"), *e.obj);
    // An order given as a bare text gets ASC added, while one given as a collection brings its own
    // direction, as the later query test shows.
    Coleccion orden, condiciones;
    orden.booAgregar(Variante("B"));
    orden.booAgregar(Variante("C"));
    // PROPIEDAD names the property whose current value goes to the right of the operator, so 'Z'
    // comes from the record and not from the condition.
    auto cond = Coleccion::Nueva();
    cond->booAgregar(Variante("C"), "CAMPO");
    cond->booAgregar(Variante("="), "OPERADOR");
    cond->booAgregar(Variante("C"), "PROPIEDAD");
    condiciones.booAgregar(Variante(cond));
    QString strSQL;
    EXPECT_TRUE(e.sql.booGenerarCONSULTA("CONSULTA_T", e.valores, orden, condiciones, e.objetos, strSQL));
    EXPECT_EQ(strSQL, "SELECT DISTINCT [A], [B], [C] FROM [T] WHERE C = 'Z' ORDER BY B ASC, C ASC");
    // The script object catches the message boxes, so an empty cajas proves that none of the calls
    // above complained; if one did, its text is printed.
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
}

TEST(Sentencias, LiteralesPorTipoDeColumna) {
    GuionDialogosActivo g;
    Entorno e;
    // Cuts the bare literal out of a generated SELECT. These connections have X as their one
    // column and key, so what follows "WHERE [X]=", ten characters long, is the literal and
    // nothing else. SELECT fits because it still gives a statement when the key is NULL. The
    // comparison with a QString looks at the text, not at the pointers.
    auto literal = [&](const char* conexion, const Variante& v) {
        e.objetos.AsignarValor("VAL", conexion == QString("LIT_FEC") ? "FECHA" : "V", v, *e.val);
        const auto s = e.Generar(&G::booGenerarSELECT, conexion);
        return s.isEmpty() ? QString() : s[0].mid(s[0].indexOf("WHERE [X]=") + 10);
    };
    // The limit of three applies before the quote is doubled, so O'N survives whole though four
    // characters stand between the outer quotes.
    EXPECT_EQ(literal("LIT_TXT", Variante("O'N")), "'O''N'");
    EXPECT_EQ(literal("LIT_TXT", Variante(" ab")), "'ab'");
    EXPECT_EQ(literal("LIT_TXT", Variante("abcdef")), "'abc'"); // cut to NUM 3
    EXPECT_EQ(literal("LIT_TXT", Variante("ab cd")), "'ab'");   // cut, then trimmed again
    EXPECT_EQ(literal("LIT_TXT", Variante("   ")), "NULL");
    // In a NUM column a text that reads as a number goes out bare, with its sign or decimals; the
    // others below fall back to a quoted literal.
    EXPECT_EQ(literal("LIT_NUM", Variante("-12")), "-12");
    EXPECT_EQ(literal("LIT_NUM", Variante("1.5")), "1.5");
    EXPECT_EQ(literal("LIT_NUM", Variante("1a")), "'1a'");
    // The four characters are cut to three, the blank now at the end is trimmed, and the quote
    // that remains is doubled inside the outer ones.
    EXPECT_EQ(literal("LIT_NUM", Variante("'; x")), "''';'");
    EXPECT_EQ(literal("LIT_NUM", Variante("1..")), "'1..'");
    EXPECT_EQ(literal("LIT_NUM", Variante("1.2.3")), "1.2"); // cut to NUM 3 first
    // Dates are held day first and written year first. 1/2/05 is read as the first of February,
    // with the year widened to 2005, and 31-02-2005 is no real date, so it gives NULL without a
    // message box.
    EXPECT_EQ(literal("LIT_FEC", Variante("31-12-2005")), "'2005-12-31'");
    EXPECT_EQ(literal("LIT_FEC", Variante("1/2/05")), "'2005-02-01'");
    EXPECT_EQ(literal("LIT_FEC", Variante("31-02-2005")), "NULL");
    EXPECT_EQ(literal("LIT_FEC", Variante("")), "NULL");
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // Each kind of value by the memory type of its property; zero, empty and invalid are NULL.
    e.objetos.AsignarValor("VAL", "FECHA", Variante("31-12-2005"), *e.val);
    // V is cut to three characters by its NUM, while TXT0 keeps all eight.
    e.objetos.AsignarValor("VAL", "V", Variante("abcdefgh"), *e.val);
    e.objetos.AsignarValor("VAL", "TXT0", Variante("abcdefgh"), *e.val);
    // The same 12.34 gives 12.3 in IMP1 and 12 in IMP0. IMP9 asks for nine decimals and gets
    // -12.3400.
    e.objetos.AsignarValor("VAL", "IMP1", Variante(M(123400)), *e.val);
    e.objetos.AsignarValor("VAL", "IMP0", Variante(M(123400)), *e.val);
    e.objetos.AsignarValor("VAL", "IMP9", Variante(M(-123400)), *e.val);
    e.objetos.AsignarValor("VAL", "L", Variante(int32_t{-7}), *e.val);
    e.objetos.AsignarValor("VAL", "BO", Variante(true), *e.val);
    // Columns come out in the order of the mapping rows, not in that of the assignments above. BO
    // is a boolean in a TXT column and is written as 'S' or 'N'.
    EXPECT_EQ(e.Generar(&G::booGenerarINSERT, "VALORES"),
              QStringList({"INSERT INTO [V] ([BO], [FECHA], [IMP0], [IMP1], [IMP9], [L], [TXT0], [V]) VALUES "
                           "('S', '2005-12-31', 12, 12.3, -12.3400, -7, 'abcdefgh', 'abc')"}));
    // A zero amount, a zero integer and an empty text turn into NULL, but false does not: it is
    // the value 'N'. FECHA, IMP0, IMP9 and V are not assigned again, so their literals repeat.
    e.objetos.AsignarValor("VAL", "IMP1", Variante(Moneda()), *e.val);
    e.objetos.AsignarValor("VAL", "L", Variante(int32_t{0}), *e.val);
    e.objetos.AsignarValor("VAL", "BO", Variante(false), *e.val);
    e.objetos.AsignarValor("VAL", "TXT0", Variante(""), *e.val);
    EXPECT_EQ(e.Generar(&G::booGenerarUPDATE, "VALORES"),
              QStringList(
                  {"UPDATE [V] SET [BO]='N', [IMP0]=12, [IMP1]=NULL, [IMP9]=-12.3400, [L]=NULL, [TXT0]=NULL, "
                   "[V]='abc' WHERE [FECHA]='2005-12-31'"}));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
}

TEST(Sentencias, TablasSoloDeClavesOSinClaves) {
    GuionDialogosActivo g;
    Entorno e;
    e.Obj(Variante(int32_t{5}), Variante("X1"), Variante("c"));
    // With no column to join, the list leaves its place empty in the text: two blanks stand
    // between SET and WHERE. The comparison is exact, so a change of spacing shows here.
    EXPECT_EQ(e.Generar(&G::booGenerarUPDATE, "SOLO_CLAVES"),
              QStringList({"UPDATE [T] SET  WHERE [A]=5 AND [B]='X1'"}));
    EXPECT_EQ(e.Generar(&G::booGenerarUPDATE, "SIN_CLAVE"),
              QStringList({"UPDATE [T] SET [A]=5, [C]='c' WHERE "}));
    EXPECT_EQ(e.Generar(&G::booGenerarDELETE, "SIN_CLAVE"), QStringList({"DELETE FROM [T] WHERE "}));
    EXPECT_EQ(e.Generar(&G::booGenerarSELECT, "SIN_CLAVE"), QStringList({"SELECT [A], [C] FROM [T] WHERE "}));
    EXPECT_TRUE(g->cajas.empty());
}

// Two pairs of keys by two generators make four refusals. In each pair just one key lacks its
// value, which shows that one missing part is enough.
TEST(Sentencias, UnaClaveSinValorNoGeneraUpdateNiDelete) {
    GuionDialogosActivo g;
    Entorno e;
    // A zero integer key and an empty text key would both be [KEY]=NULL, which matches nothing.
    for (const auto& [a, b] :
         {std::pair{Variante(int32_t{0}), Variante("X1")}, std::pair{Variante(int32_t{5}), Variante(" ")}}) {
        e.Obj(a, b, Variante("c"));
        for (auto generador : {&G::booGenerarUPDATE, &G::booGenerarDELETE}) {
            g->cajas.clear();
            Coleccion sentencias;
            // A statement already in the list shows that a refusal adds nothing and takes nothing
            // away.
            sentencias.booAgregar(Variante("previa"));
            EXPECT_FALSE((e.sql.*generador)("T_SOLO", e.valores, e.objetos, sentencias));
            EXPECT_EQ(Textos(sentencias), QStringList({"previa"}));
            // ASSERT rather than EXPECT, because cajas[0] is read next and an empty list has no
            // such element.
            ASSERT_EQ(g->cajas.size(), 1u);
            EXPECT_TRUE(g->cajas[0].strTitulo == "Generar Update" ||
                        g->cajas[0].strTitulo == "Generar Delete");
            EXPECT_TRUE(g->cajas[0].strTexto.contains("[T]"));
        }
    }
    // The SELECT of such a key still reads (it finds nothing, and loses nothing).
    g->cajas.clear();
    // The record still holds the last pair of the loop, A with 5 and B blank, hence [B]=NULL.
    EXPECT_EQ(e.Generar(&G::booGenerarSELECT, "T_SOLO"),
              QStringList({"SELECT [A], [B], [C] FROM [T] WHERE [A]=5 AND [B]=NULL"}));
    EXPECT_TRUE(g->cajas.empty());
}

TEST(Sentencias, ValoresQueFaltanYConexionesQueNoEstan) {
    GuionDialogosActivo g;
    Entorno e;
    e.Obj(Variante(int32_t{5}), Variante("X1"), Variante("c"));
    // A record missing from the set: NULL after two messages, and the statement is still made.
    Coleccion soloVal = Conjunto({{"VAL", e.val}});
    Coleccion sentencias;
    // Both messages come for each column, so three columns without a record make six boxes. INSERT
    // accepts NULL in the key columns A and B, where UPDATE and DELETE refuse a key without a
    // value.
    EXPECT_TRUE(e.sql.booGenerarINSERT("T_SOLO", soloVal, e.objetos, sentencias));
    EXPECT_EQ(Textos(sentencias), QStringList({"INSERT INTO [T] ([A], [B], [C]) VALUES (NULL, NULL, NULL)"}));
    EXPECT_EQ(g->cajas.size(), 6u);
    EXPECT_EQ(g->cajas[0].strTitulo, "strValorBAS");

    g->cajas.clear();
    // Generar checks the false result itself through its third argument; the empty list shows that
    // no partial text is left.
    EXPECT_EQ(e.Generar(&G::booGenerarINSERT, "NO_EXISTE", false), QStringList());
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Generar SQL"}));
    g->cajas.clear();
    // An unknown connection leaves the caller's text untouched, unlike a refused condition or
    // order, which empties it.
    QString strSQL = "queda";
    EXPECT_FALSE(
        e.sql.booGenerarCONSULTA("NO_EXISTE", e.valores, Coleccion(), Coleccion(), e.objetos, strSQL));
    EXPECT_EQ(strSQL, "queda");
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Generar CONSULTA"}));
    g->cajas.clear();
    // This call reports twice under the same title, where the generators above report an unknown
    // connection once.
    EXPECT_FALSE(e.sql.booBAS_MEM("NO_EXISTE", Coleccion(), e.valores, e.objetos));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"BAS->MEM", "BAS->MEM"}));
}

TEST(Sentencias, DosTablasDanDosSentenciasEnOrden) {
    GuionDialogosActivo g;
    Entorno e;
    e.Obj(Variante(int32_t{5}), Variante("X1"), Variante("c"));
    // The list is added to, not replaced: previa stays in front and the tables follow in mapping
    // order, T1 before T2. Each table gets just its own columns, though both read the one OBJ
    // record.
    Coleccion sentencias;
    sentencias.booAgregar(Variante("previa"));
    EXPECT_TRUE(e.sql.booGenerarINSERT("DOS", e.valores, e.objetos, sentencias));
    EXPECT_EQ(Textos(sentencias), QStringList({"previa", "INSERT INTO [T1] ([A], [C]) VALUES (5, 'c')",
                                               "INSERT INTO [T2] ([B]) VALUES ('X1')"}));
    // The second table fails: the first one's statement stays.
    e.objetos.AsignarValor("OBJ", "B", Variante(""), *e.obj);
    // B is the key of T2 and is now empty, so that UPDATE is refused after the one of T1 was
    // added. A false result therefore does not mean an empty list, and a caller must look at the
    // result before using what the list holds.
    Coleccion otras;
    EXPECT_FALSE(e.sql.booGenerarUPDATE("DOS", e.valores, e.objetos, otras));
    EXPECT_EQ(Textos(otras), QStringList({"UPDATE [T1] SET [C]='c' WHERE [A]=5"}));
    // Queries and row copies need one table.
    g->cajas.clear();
    QString strSQL;
    // The number of tables is what stops both calls: the empty lists and the empty row bring no
    // message of their own.
    EXPECT_FALSE(e.sql.booGenerarCONSULTA("DOS", e.valores, Coleccion(), Coleccion(), e.objetos, strSQL));
    EXPECT_FALSE(e.sql.booBAS_MEM("DOS", Coleccion(), e.valores, e.objetos));
    EXPECT_EQ(
        Cajas(g.guion()),
        QStringList(
            {"Desarrollo|Solo pueden efectuarse consultas sobre conexiones con una sola tabla.",
             "Desarrollo|Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."}));
}

TEST(Sentencias, ConsultaFiltradaYOrdenada) {
    GuionDialogosActivo g;
    Entorno e;
    // A is zero and C is empty, so only B can give a condition its value.
    e.Obj(Variante(int32_t{0}), Variante("X1"), Variante(""));
    // There is no PROPIEDAD here, unlike in the first test: the value is then taken from the
    // property mapped to the column, so a condition on b finds X1.
    const auto condicion = [](const char* campo, const char* operador) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(campo), "CAMPO");
        c->booAgregar(Variante(operador), "OPERADOR");
        return Variante(c);
    };
    // TIPO_ORDEN carries the direction, which is copied as written: "asc" stays in lower case in
    // the query.
    const auto orden = [](const char* campo, const char* tipo) {
        auto c = Coleccion::Nueva();
        c->booAgregar(Variante(campo), "CAMPO");
        c->booAgregar(Variante(tipo), "TIPO_ORDEN");
        return Variante(c);
    };
    QString strSQL;
    // No conditions and no order.
    EXPECT_TRUE(
        e.sql.booGenerarCONSULTA("CONSULTA_T", e.valores, Coleccion(), Coleccion(), e.objetos, strSQL));
    EXPECT_EQ(strSQL, "SELECT DISTINCT [A], [B], [C] FROM [T]");
    // Conditions whose value is zero or empty drop out; when all do, there is no WHERE.
    Coleccion conds, ordenes;
    // The column name is matched without regard to case, yet goes into the text as the caller
    // wrote it, as b <> 'X1' below shows.
    conds.booAgregar(condicion("a", ">="));
    conds.booAgregar(condicion("C", "LIKE"));
    EXPECT_TRUE(e.sql.booGenerarCONSULTA("CONSULTA_T", e.valores, ordenes, conds, e.objetos, strSQL));
    EXPECT_EQ(strSQL, "SELECT DISTINCT [A], [B], [C] FROM [T]");
    // The two conditions without a value are still in the list and still drop out, so the third
    // one opens the WHERE with no AND before it.
    conds.booAgregar(condicion("b", "<>"));
    ordenes.booAgregar(orden("C", "DESC"));
    ordenes.booAgregar(orden("a", "asc"));
    EXPECT_TRUE(e.sql.booGenerarCONSULTA("CONSULTA_T", e.valores, ordenes, conds, e.objetos, strSQL));
    EXPECT_EQ(strSQL, "SELECT DISTINCT [A], [B], [C] FROM [T] WHERE b <> 'X1' ORDER BY C DESC, a asc");
    // An order without direction: the column alone, wherever it stands.
    for (const char* sinDireccion : {"", "  "}) {
        // An empty or blank TIPO_ORDEN adds nothing, neither ASC nor a blank before the comma. A
        // bare text in the order list does get ASC.
        Coleccion sinTipo;
        sinTipo.booAgregar(orden("B", sinDireccion));
        sinTipo.booAgregar(orden("C", "DESC"));
        sinTipo.booAgregar(orden("A", sinDireccion));
        EXPECT_TRUE(
            e.sql.booGenerarCONSULTA("CONSULTA_T", e.valores, sinTipo, Coleccion(), e.objetos, strSQL));
        EXPECT_EQ(strSQL, "SELECT DISTINCT [A], [B], [C] FROM [T] ORDER BY B, C DESC, A");
    }
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();

    // A condition on a column the table lacks, an operator that is no comparison, an order that is
    // no column or no direction: refused, the query empty.
    const std::pair<Coleccion, Coleccion> malos[] = {
        {[&] {
             // CONSULTA_T maps A, B and C, so D stands for no column.
             Coleccion c;
             c.booAgregar(condicion("D", "="));
             return c;
         }(),
         Coleccion()},
        {[&] {
             Coleccion c;
             // Operators and column names go into the query outside any quotes, so they are
             // checked as a whole; the quoting that protects values would do nothing for them.
             c.booAgregar(condicion("B", "= 'X' OR 1=1 OR B ="));
             return c;
         }(),
         Coleccion()},
        {Coleccion(),
         [&] {
             Coleccion c;
             // The text starts with a real column but is not one as a whole.
             c.booAgregar(Variante("B; DROP TABLE T"));
             return c;
         }()},
        {Coleccion(),
         [&] {
             Coleccion c;
             // Here the column is right and the direction is not; one bad part is enough to refuse
             // the order.
             c.booAgregar(orden("B", "ASC, (SELECT 1)"));
             return c;
         }()},
    };
    for (const auto& [c, o] : malos) {
        g->cajas.clear();
        strSQL = "queda";
        // Each pair holds conditions first and orders second, while booGenerarCONSULTA takes the
        // orders first, hence o before c. strSQL starts with a text so that its emptying can be
        // seen.
        EXPECT_FALSE(e.sql.booGenerarCONSULTA("CONSULTA_T", e.valores, o, c, e.objetos, strSQL));
        EXPECT_EQ(strSQL, "");
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Generar CONSULTA"}));
    }
}

TEST(Sentencias, CopiaDeUnaFilaALosRegistros) {
    GuionDialogosActivo g;
    Entorno e;
    // Builds a row without keys: booBAS_MEM matches texts to columns by position alone.
    auto fila = [](const QStringList& textos) {
        Coleccion c;
        for (const QString& t : textos)
            c.booAgregar(Variante(t));
        return c;
    };
    // Columns in name order: BO, FECHA, IMP0, IMP1, IMP9, L, TXT0, V.
    EXPECT_TRUE(e.sql.booBAS_MEM(
        " valores ", fila({"s", "2005-12-31", "12.5", "-1.25", "1.23456", "42.5", " x ", "abcdef"}),
        e.valores, e.objetos));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    // A lower case "s" counts as true.
    EXPECT_EQ(e.val->Item("BO"), Variante(true));
    EXPECT_EQ(e.val->Item("FECHA"), Variante("31-12-2005"));
    // Amounts are rounded to the decimals of their property, a half going away from zero: 12.5
    // becomes 13 and -1.25 becomes -1.3.
    EXPECT_EQ(e.val->Item("IMP0"), Variante(M(130000)));
    EXPECT_EQ(e.val->Item("IMP1"), Variante(M(-13000)));
    // 1.23456 ends as 1.2345, so the fifth decimal is dropped; rounding would have given 1.2346.
    EXPECT_EQ(e.val->Item("IMP9"), Variante(M(12345))); // four decimals at most
    EXPECT_EQ(e.val->Item("L"), Variante(int32_t{42}));
    EXPECT_EQ(e.val->Item("TXT0"), Variante("x"));
    EXPECT_EQ(e.val->Item("V"), Variante("abc"));
    // A date column whose text is not ten characters long gives an empty text.
    EXPECT_TRUE(
        e.sql.booBAS_MEM("VALORES", fila({"", "20051231", "", "", "", "", "", ""}), e.valores, e.objetos));
    EXPECT_EQ(e.val->Item("FECHA"), Variante(""));
    // Empty texts overwrite what the first row left: true turns into false and the 13 of IMP0 into
    // zero. A column without data does not keep its former value.
    EXPECT_EQ(e.val->Item("BO"), Variante(false));
    EXPECT_EQ(e.val->Item("IMP0"), Variante(Moneda()));
    // A short row, and a record missing from the set.
    g->cajas.clear();
    // One text for eight columns gives a single message, not one for each column that lacks its
    // text.
    EXPECT_FALSE(e.sql.booBAS_MEM("VALORES", fila({"S"}), e.valores, e.objetos));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"BAS->MEM"}));
    g->cajas.clear();
    Coleccion sinVal = Conjunto({{"OBJ", e.obj}});
    EXPECT_FALSE(e.sql.booBAS_MEM("VALORES", fila({"", "", "", "", "", "", "", ""}), sinVal, e.objetos));
    // A missing record, unlike a short row, is reported for each of the eight columns.
    EXPECT_EQ(g->cajas.size(), 8u);
}

// A row whose columns go from one object to another and back: each value lands in its own
// object's record, and a record missing from the set stops only its own columns.
TEST(Sentencias, FilaDeColumnasDeVariosObjetos) {
    GuionDialogosActivo g;
    Entorno e;
    // MEZCLA takes A and C from OBJ and B, between them, from IMP1 of VAL, so the copy changes
    // record twice in three columns.
    Coleccion fila;
    for (const char* t : {"7", "-1.25", " xyz "})
        fila.booAgregar(Variante(QString::fromLatin1(t)));
    EXPECT_TRUE(e.sql.booBAS_MEM("MEZCLA", fila, e.valores, e.objetos));
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    EXPECT_EQ(e.obj->Item("A"), Variante(int32_t{7}));
    EXPECT_EQ(e.val->Item("IMP1"), Variante(M(-13000)));
    EXPECT_EQ(e.obj->Item("C"), Variante("xyz"));

    // A new record is needed, since the one in e already holds 7 and xyz from the first copy and
    // would pass the checks below without being written.
    auto obj = Coleccion::Nueva();
    e.objetos.booCrearObjeto("OBJ", *obj);
    Coleccion soloObj = Conjunto({{"OBJ", obj}});
    EXPECT_FALSE(e.sql.booBAS_MEM("MEZCLA", fila, soloObj, e.objetos));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"BAS->MEM"}));
    // The false result undoes nothing: A, before the failing column, and C, after it, both hold
    // the values of the row.
    EXPECT_EQ(obj->Item("A"), Variante(int32_t{7}));
    EXPECT_EQ(obj->Item("C"), Variante("xyz"));

    // Only the amount column's text must read as an amount, whichever object comes before it.
    const auto* tabla = ZJ05_GesSQL::pTablaUnica(e.sql, "MEZCLA", "Prueba");
    // The table is dereferenced in the loop below, so a null pointer has to end the test here.
    ASSERT_NE(tabla, nullptr);
    struct Caso {
        QStringList fila;
        // A pointer, because the cases use two different sets, both of which outlive the loop.
        Coleccion* valores;
        bool booLegible;
        size_t lngCajas;
    };
    // In the first row 1,5 falls in C, a text column, so its comma does not matter. The x for the
    // integer A is not checked either, and an empty amount passes. 1x in B fails with one message.
    // In the fourth row the columns start at index 3, so 1.5 is the amount. In the last one the
    // amount reads well, but VAL is missing from the set.
    const std::vector<Caso> casos = {
        {{"7", "-1.25", "1,5"}, &e.valores, true, 0},
        {{"x", "", "y"}, &e.valores, true, 0},
        {{"7", "1x", "1.5"}, &e.valores, false, 1},
        {{"desde", "", "", "7", "1.5", "z"}, &e.valores, true, 0},
        {{"7", "-1.25", "z"}, &soloObj, false, 1},
    };
    for (const Caso& c : casos) {
        g->cajas.clear();
        // The long row has three other texts in front; lngDesde tells where the columns of the
        // table begin.
        const int32_t lngDesde = c.fila.size() > 3 ? 3 : 0;
        EXPECT_EQ(ZJ05_GesSQL::booFilaLegible(*tabla, c.fila, lngDesde, *c.valores, "Prueba"), c.booLegible)
            << c.fila.join('|').toStdString();
        EXPECT_EQ(g->cajas.size(), c.lngCajas) << c.fila.join('|').toStdString();
    }
}

// The bound statements of a table, built again and again and for a mapping loaded anew in which
// the same names change their keys: each time the texts of the mapping in force.
TEST(Sentencias, LigadasRepetidasYDeUnMapeoNuevo) {
    using ZJ05_GesSQL::TipoLigada;
    GuionDialogosActivo g;
    struct Caso {
        TipoLigada tipo;
        const char* sql;
        size_t lngValores;
    };
    // A failed ASSERT leaves only this lambda and not the test, so the round with the other
    // mapping still runs.
    const auto Comprobar = [](Entorno& e, const std::vector<Caso>& casos, const char* ronda) {
        const auto* tabla = ZJ05_GesSQL::pTablaUnica(e.sql, "T_SOLO", "Prueba");
        ASSERT_NE(tabla, nullptr);
        // The second pass builds each kind again after the other kinds were built from the same
        // table, so a text kept from the wrong kind would show.
        for (int k = 0; k < 2; ++k) {
            for (const Caso& c : casos) {
                ZJ05_GesSQL::SentenciaLigada s;
                ASSERT_TRUE(ZJ05_GesSQL::booConstruirLigada(*tabla, c.tipo, e.valores, e.objetos, s, "Prueba"))
                    << ronda << " " << c.sql;
                EXPECT_EQ(s.strSQL, QString::fromLatin1(c.sql)) << ronda << " vez " << k;
                // One value for each question mark: the UPDATE has one in SET and two in WHERE.
                // The 1 of LIMIT 1 is part of the text and is not bound.
                EXPECT_EQ(s.valores.size(), c.lngValores) << ronda << " " << c.sql;
            }
        }
    };
    // Held by pointer so that the whole setting can be destroyed and built again with another
    // mapping.
    auto e = std::make_unique<Entorno>();
    e->Obj(Variante(int32_t{5}), Variante("X1"), Variante("Z"));
    Comprobar(*e,
              {{TipoLigada::Insertar, "INSERT INTO [T] ([A], [B], [C]) VALUES (?, ?, ?)", 3},
               {TipoLigada::Actualizar, "UPDATE [T] SET [C]=? WHERE [A]=? AND [B]=?", 3},
               {TipoLigada::Eliminar, "DELETE FROM [T] WHERE [A]=? AND [B]=?", 2},
               {TipoLigada::Seleccionar, "SELECT [A], [B], [C] FROM [T] WHERE [A]=? AND [B]=? LIMIT 1", 2}},
              "primer mapeo");
    // For T_SOLO the key mark moves from B to C: the row of B gets an empty mark, those of A and C
    // an "S". Names and order stay the same, so only the marks tell the two mappings apart.
    QList<QStringList> mapeo = FilasMapeo();
    for (QStringList& f : mapeo)
        if (f[0] == "T_SOLO") f[3] = f[2] == "B" ? "" : "S";
    // Without this reset the assignment would build the new setting while the old one was still
    // alive; destroyed first, the old tables cannot be what the new statements lean on.
    e.reset();
    e = std::make_unique<Entorno>(mapeo);
    e->Obj(Variante(int32_t{5}), Variante("X1"), Variante("Z"));
    // WHERE now names A and C, and SET only B. INSERT is left out of this round, as its text lists
    // all columns whichever are keys.
    Comprobar(*e,
              {{TipoLigada::Actualizar, "UPDATE [T] SET [B]=? WHERE [A]=? AND [C]=?", 3},
               {TipoLigada::Eliminar, "DELETE FROM [T] WHERE [A]=? AND [C]=?", 2},
               {TipoLigada::Seleccionar, "SELECT [A], [B], [C] FROM [T] WHERE [A]=? AND [C]=? LIMIT 1", 2}},
              "segundo mapeo");
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
}
