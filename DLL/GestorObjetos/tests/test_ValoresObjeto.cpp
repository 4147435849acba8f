// Value records: creation with defaults, typed reads and writes, tests, copies, listings, dump.
#include "ApoyoObjetos.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <functional>

using namespace ApoyoObjetos;
using Plataforma::GuionDialogosActivo;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using ZJ05_GESOBJ::clsgestorObjetos;

namespace {

// Builds an amount from whole ten-thousandths, so expected values are exact and need no decimal
// text: M(130000) is 13, M(-12345) is -1.2345 and M(1) is the smallest amount above zero.
Moneda M(int64_t diezmilesimas) {
    return Moneda::DesdeDiezmilesimas(diezmilesimas);
}

// Definition rows of one object, with a property of each of the four kinds (STR, LNG, CUR, BOO),
// one of a foreign kind, DAT, and a TXT whose kind is written " str " to show that blanks and case
// do not matter there. Row positions matter: other tests remove index 4 (FEC) or replace indexes 1
// and 2 (NUM and IMP), so a new row belongs at the end, and the expected key lists must follow it.
QList<QStringList> FilasObjeto() {
    return {
        Fila({{"OBJETO", "OBJ"},
              {"ORDEN", "1"},
              {"CAMPO", "Nif"},
              {"TIPO", "STR"},
              {"VAL_DEF", " X1 "},
              {"OBLIGATORIO", "S"},
              {"DES_CAS", "NIF"},
              {"DES_EUS", "IFZ"}}),
        Fila({{"OBJETO", "OBJ"},
              {"ORDEN", "2"},
              {"CAMPO", "NUM"},
              {"TIPO", "LNG"},
              {"VAL_DEF", "2.5"},
              {"CONTADOR", "7"},
              {"OBLIGATORIO", "s"}}),
        Fila({{"OBJETO", "OBJ"},
              {"ORDEN", "3"},
              {"CAMPO", "IMP"},
              {"TIPO", "CUR"},
              {"VAL_DEF", "12.5"},
              {"DECIMALES", "0"},
              {"OBLIGATORIO", "S"}}),
        Fila({{"OBJETO", "OBJ"},
              {"ORDEN", "4"},
              {"CAMPO", "MARCA"},
              {"TIPO", "BOO"},
              {"VAL_DEF", "S"},
              {"OBLIGATORIO", "S"}}),
        Fila({{"OBJETO", "OBJ"}, {"ORDEN", "5"}, {"CAMPO", "FEC"}, {"TIPO", "DAT"}}),
        Fila({{"OBJETO", "OBJ"}, {"ORDEN", "6"}, {"CAMPO", "TXT"}, {"TIPO", " str "}}),
    };
}

// Lists the keys in item order, counting from 1 as the collection does. Keys keep the case they
// were stored in, so comparing two lists checks order and spelling as well as presence.
QStringList Claves(const Coleccion& c) {
    QStringList r;
    for (int32_t i = 1; i <= c.Count(); ++i)
        r << c.strClave(i);
    return r;
}

} // namespace

TEST(ValoresObjeto, CrearObjetoVaciaElRegistroYPoneLosValoresPorDefecto) {
    // Boxes shown while g is in scope are collected in g->cajas. They pile up until cleared, which
    // is why the tests empty the list before a group of calls whose boxes they check.
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion rec;
    // One item with a key and one without: creation has to clear both, since the key list expected
    // below holds nothing but properties of OBJ.
    rec.booAgregar(Variante("viejo"), "VIEJO");
    rec.booAgregar(Variante("otro"));
    EXPECT_TRUE(o.booCrearObjeto("obj", rec)); // a type outside the four is no failure
    EXPECT_EQ(Cajas(g.guion()), QStringList({"Crear Objeto|Propiedad de tipo desconocido 'DAT'"}));
    // FEC gets no item because of its kind, the others follow ORDEN, and the key keeps the
    // spelling of CAMPO ("Nif") although the lookups below find it as "NIF".
    EXPECT_EQ(Claves(rec), QStringList({"Nif", "NUM", "IMP", "MARCA", "TXT"}));
    EXPECT_EQ(rec.Item("NIF"), Variante("X1"));
    // A whole-number default is rounded with halves going to the even neighbour, so 2.5 gives 2.
    // The amount on the next line rounds halves away from zero, so 12.5 with DECIMALES 0 gives 13.
    EXPECT_EQ(rec.Item("num"), Variante(int32_t{2}));
    EXPECT_EQ(rec.Item("IMP"), Variante(M(130000)));
    EXPECT_EQ(rec.Item("MARCA"), Variante(true));
    EXPECT_EQ(rec.Item("TXT"), Variante(QString()));

    // A second creation starts over.
    rec.booAsignar("NIF", Variante("cambiado"));
    g->cajas.clear();
    EXPECT_TRUE(o.booCrearObjeto("OBJ", rec));
    EXPECT_EQ(rec.Item("NIF"), Variante("X1"));
    EXPECT_EQ(rec.Count(), 5);

    // A missing object.
    g->cajas.clear();
    // Creation reports a missing object once, while the typed reads and writes tested further down
    // report it twice.
    EXPECT_FALSE(o.booCrearObjeto("NADA", rec));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Crear Objeto"}));
}

TEST(ValoresObjeto, ValoresPorDefectoPorTipo) {
    // One default per case, with the three texts as a dictionary row holds them. An empty
    // DECIMALES works as 0, which is why "1.23456" without it gives 1.
    struct Caso {
        const char* tipo;
        const char* valDef;
        const char* decimales;
        Variante esperado;
    };
    // BOO is true for a capital S, not for "s", unlike OBLIGATORIO, where both count. Number texts
    // are read from the left, skipping blanks, up to the first character that does not fit: "1 2"
    // and "12abc" both give 12, and "abc" gives 0. Rounding 1.23456 directly to 1.2346 would fail
    // the four-decimal case.
    const Caso casos[] = {
        {"BOO", "S", "", Variante(true)},
        {"BOO", "s", "", Variante(false)},
        {"BOO", "N", "", Variante(false)},
        {"BOO", "X", "", Variante(false)},
        {"BOO", "", "", Variante(false)},
        {"LNG", "2.5", "", Variante(int32_t{2})},
        {"LNG", "3.5", "", Variante(int32_t{4})},
        {"LNG", "12abc", "", Variante(int32_t{12})},
        {"LNG", "1 2", "", Variante(int32_t{12})},
        {"LNG", "abc", "", Variante(int32_t{0})},
        {"LNG", "", "", Variante(int32_t{0})},
        {"LNG", "-7", "", Variante(int32_t{-7})},
        {"CUR", "12.5", "0", Variante(M(130000))},
        {"CUR", "-12.5", "0", Variante(M(-130000))},
        {"CUR", "1.23456", "", Variante(M(10000))},
        {"CUR", "1.23456", "4", Variante(M(12345))}, // decimals beyond the fourth are cut first
        {"CUR", "", "2", Variante(Moneda())},
        {"STR", "  Hola  ", "", Variante("Hola")},
        {"STR", "", "", Variante(QString())},
    };
    for (const auto& c : casos) {
        // A new script and manager for each case keep the boxes and definitions of one out of the
        // next; the check for an empty box list below depends on it.
        GuionDialogosActivo g;
        clsgestorObjetos o;
        Cargar(o, {Fila({{"OBJETO", "O"},
                         {"ORDEN", "1"},
                         {"CAMPO", "P"},
                         {"TIPO", c.tipo},
                         {"VAL_DEF", c.valDef},
                         {"DECIMALES", c.decimales}})});
        Coleccion rec;
        EXPECT_TRUE(o.booCrearObjeto("O", rec));
        EXPECT_EQ(rec.Item("P"), c.esperado) << c.tipo << " " << c.valDef;
        // Asking for the default on its own has to agree with what creation stored, though it
        // needs no record.
        EXPECT_EQ(o.varValorDefecto("O", "P"), c.esperado) << c.tipo << " " << c.valDef;
        // A text that is no number is not an error for a default: "abc" becomes 0 without a box.
        // Overflow, tested next, is treated differently.
        EXPECT_TRUE(g->cajas.empty()) << c.tipo << " " << c.valDef;
    }
    {
        // A default that does not fit: reported, the item still made with 0, and a false result.
        GuionDialogosActivo g;
        clsgestorObjetos o;
        // 99999999999 is beyond the 32-bit limit of 2147483647. Q comes after P to show that
        // creation carries on after the failure instead of stopping there.
        Cargar(o,
               {Fila({{"OBJETO", "O"},
                      {"ORDEN", "1"},
                      {"CAMPO", "P"},
                      {"TIPO", "LNG"},
                      {"VAL_DEF", "99999999999"}}),
                Fila({{"OBJETO", "O"}, {"ORDEN", "2"}, {"CAMPO", "Q"}, {"TIPO", "STR"}, {"VAL_DEF", "q"}})});
        Coleccion rec;
        EXPECT_FALSE(o.booCrearObjeto("O", rec));
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Crear Objeto"}));
        EXPECT_EQ(rec.Item("P"), Variante(int32_t{0}));
        EXPECT_EQ(rec.Item("Q"), Variante("q"));
        g->cajas.clear();
        // For this same default creation stores 0 but this call returns an empty text, so after a
        // failure a caller cannot count on a value of the property's kind.
        EXPECT_EQ(o.varValorDefecto("O", "P"), Variante(QString()));
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Valor por defecto"}));
        // An object or property that is not there.
        g->cajas.clear();
        // A missing object gives two boxes with the same title; a missing property of a known
        // object gives a single box with a different one.
        EXPECT_EQ(o.varValorDefecto("NADA", "P"), Variante(QString()));
        EXPECT_EQ(Titulos(g.guion()),
                  QStringList({"Valor Por defecto de una Propiedad", "Valor Por defecto de una Propiedad"}));
        g->cajas.clear();
        EXPECT_EQ(o.varValorDefecto("O", "NADA"), Variante(QString()));
        EXPECT_EQ(Titulos(g.guion()), QStringList({"Valor por defecto"}));
    }
}

TEST(ValoresObjeto, LeerYEscribirCompruebanElTipoExacto) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion rec;
    o.booCrearObjeto("OBJ", rec);
    g->cajas.clear();

    // A 16-bit integer is no 32-bit integer: refused, the variable keeps its value.
    Variante v(int16_t{5});
    // The kind the Variante holds at the time of the call is what gets compared with LNG. The
    // value 5 would fit, but no widening is done.
    EXPECT_FALSE(o.RecuperarValor("OBJ", "NUM", v, rec));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, "Recuperar Valor");
    EXPECT_EQ(g->cajas[0].strTexto,
              "Intenta recuperar la propiedad 'NUM' del objeto 'OBJ' una variable que no es "
              "del tipo 'LNG'");
    EXPECT_EQ(v, Variante(int16_t{5}));

    // A text to an amount: refused, the record as it was.
    g->cajas.clear();
    // A successful write moves the property to the end of the record, so comparing key order with
    // this copy would also reveal a refusal that came after the item had already been taken out.
    const Coleccion antes = rec;
    // The box repeats the names as the caller wrote them, "imp" and "obj", not as the definitions
    // spell them.
    EXPECT_FALSE(o.AsignarValor("obj", "imp", Variante("12"), rec));
    EXPECT_EQ(Cajas(g.guion()),
              QStringList({"Asignar Valor|Intenta asignar a la propiedad 'imp' del objeto 'obj' "
                           "una variable que no es del tipo 'CUR'"}));
    EXPECT_EQ(Claves(rec), Claves(antes));
    Moneda cur;
    EXPECT_TRUE(o.RecuperarValor("OBJ", "IMP", cur, rec));
    EXPECT_EQ(cur, M(130000));

    // A double is no amount either; an amount is.
    g->cajas.clear();
    EXPECT_FALSE(o.AsignarValor("OBJ", "IMP", Variante(12.5), rec));
    // M(-5) is -0.0005: a write keeps the fourth decimal, and the DECIMALES of 0 that rounded the
    // default to 13 plays no part.
    EXPECT_TRUE(o.AsignarValor("OBJ", "IMP", Variante(M(-5)), rec));
    EXPECT_TRUE(o.RecuperarValor("OBJ", "IMP", cur, rec));
    EXPECT_EQ(cur, M(-5));
    EXPECT_EQ(g->cajas.size(), 1u);

    // A property the record lacks is never added.
    g->cajas.clear();
    // FEC is defined for OBJ, but creation skipped it for its kind, so the record has no item to
    // replace.
    EXPECT_FALSE(o.AsignarValor("OBJ", "FEC", Variante("x"), rec));
    EXPECT_FALSE(rec.booExiste("FEC"));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Asignar Valor"}));

    // A missing object is reported twice; the record stays.
    g->cajas.clear();
    EXPECT_FALSE(o.AsignarValor("NADA", "NIF", Variante("x"), rec));
    EXPECT_FALSE(o.RecuperarValor("NADA", "NIF", v, rec));
    EXPECT_EQ(Titulos(g.guion()),
              QStringList({"Asignar Valor", "Asignar Valor", "Recuperar Valor", "Recuperar Valor"}));
    EXPECT_EQ(rec.Item("NIF"), Variante("X1"));

    // Every kind by its typed read.
    g->cajas.clear();
    EXPECT_TRUE(o.AsignarValor("OBJ", "NIF", Variante("B9"), rec));
    EXPECT_TRUE(o.AsignarValor("OBJ", "NUM", Variante(int32_t{-3}), rec));
    EXPECT_TRUE(o.AsignarValor("OBJ", "MARCA", Variante(false), rec));
    // The variables start with values other than the ones written (empty against B9, 0 against -3,
    // true against false), so a read that answered true without storing anything would show.
    QString s;
    int32_t n = 0;
    bool b = true;
    EXPECT_TRUE(o.RecuperarValor("OBJ", "NIF", s, rec));
    EXPECT_TRUE(o.RecuperarValor("OBJ", "NUM", n, rec));
    EXPECT_TRUE(o.RecuperarValor("OBJ", "MARCA", b, rec));
    EXPECT_EQ(s, "B9");
    EXPECT_EQ(n, -3);
    EXPECT_FALSE(b);
    EXPECT_TRUE(g->cajas.empty());
}

// The field texts of a data-file record, keyed by property, read into the property's kind by the
// standard conversion; a text that is no number is shown and leaves the variable as it was.
TEST(ValoresObjeto, TextosDeCampoLeidosComoValoresDelTipo) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    g->cajas.clear();
    // lng and cur are what the variables hold after the read. For a refused text they repeat the
    // starting values, 99 and 99.0000.
    struct Caso {
        const char* szTexto;
        bool booLeido;
        int32_t lng;
        int64_t cur; // ten-thousandths
    };
    // Zero padding, a sign and outer blanks are accepted; blanks alone and trailing letters are
    // not. This is stricter than the reading of a default, where "12abc" gives 12.
    const Caso casos[] = {
        {"0000012345", true, 12345, 123450000},
        {"-000000042", true, -42, -420000},
        {"+000000007", true, 7, 70000},
        {"  15  ", true, 15, 150000},
        {"    ", false, 99, 990000},
        {"12A", false, 99, 990000},
    };
    for (const Caso& c : casos) {
        Coleccion mao;
        // The items are texts whatever the property's kind. One text under three keys shows that
        // the definitions decide the conversion: "0000012345" gives 12345 for NUM, the amount
        // 12345.0000 for IMP and itself for Nif.
        mao.booAgregar(Variante(c.szTexto), "NUM");
        mao.booAgregar(Variante(c.szTexto), "IMP");
        mao.booAgregar(Variante(c.szTexto), "Nif");
        int32_t n = 99;
        Moneda cur = M(990000);
        QString s;
        g->cajas.clear();
        EXPECT_EQ(o.RecuperarValor("OBJ", "NUM", n, mao), c.booLeido) << c.szTexto;
        EXPECT_EQ(o.RecuperarValor("OBJ", "IMP", cur, mao), c.booLeido) << c.szTexto;
        // A text property takes the text as it is, so this read succeeds for blanks too, and "  15
        // " is not trimmed.
        EXPECT_TRUE(o.RecuperarValor("OBJ", "Nif", s, mao));
        EXPECT_EQ(n, c.lng) << c.szTexto;
        EXPECT_EQ(cur, M(c.cur)) << c.szTexto;
        EXPECT_EQ(s, c.szTexto);
        EXPECT_EQ(g->cajas.size(), c.booLeido ? 0u : 2u) << c.szTexto;
    }
    // The variable must still be of the property's kind: a text into a text property is no amount.
    Coleccion mao;
    mao.booAgregar(Variante("12"), "Nif");
    Moneda cur;
    g->cajas.clear();
    // "12" could be converted to an amount, so the refusal comes from Nif being STR and not from
    // its contents.
    EXPECT_FALSE(o.RecuperarValor("OBJ", "Nif", cur, mao));
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Recuperar Valor"}));
}

TEST(ValoresObjeto, CadaEscrituraLlevaLaPropiedadAlFinal) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion rec;
    o.booCrearObjeto("OBJ", rec);
    // The effect is that of taking the item out and adding it again under its stored key: the
    // first of five goes last. Code that walks a record by position must not count on definition
    // order after a write.
    EXPECT_TRUE(o.AsignarValor("OBJ", "nif", Variante("Z"), rec));
    EXPECT_EQ(Claves(rec), QStringList({"NUM", "IMP", "MARCA", "TXT", "Nif"})); // the key stays as created
    EXPECT_TRUE(o.AsignarValor("OBJ", "NIF", Variante("W"), rec));
    EXPECT_EQ(Claves(rec).last(), "Nif");
    EXPECT_EQ(rec.Item("NIF"), Variante("W"));
}

TEST(ValoresObjeto, VacioObligatorioYContador) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion rec;
    o.booCrearObjeto("OBJ", rec);
    g->cajas.clear();
    EXPECT_FALSE(o.booVacio("OBJ", "MARCA", rec)); // a boolean is never empty
    o.AsignarValor("OBJ", "MARCA", Variante(false), rec);
    EXPECT_FALSE(o.booVacio("OBJ", "MARCA", rec));
    EXPECT_FALSE(o.booVacio("OBJ", "IMP", rec));
    // For numbers, zero is what counts as empty: the default of 13 is not, 0 is, and 0.0001 is
    // not.
    o.AsignarValor("OBJ", "IMP", Variante(Moneda()), rec);
    EXPECT_TRUE(o.booVacio("OBJ", "IMP", rec));
    o.AsignarValor("OBJ", "IMP", Variante(M(1)), rec);
    EXPECT_FALSE(o.booVacio("OBJ", "IMP", rec));
    // Blanks alone are empty, so a text is judged without its outer blanks.
    o.AsignarValor("OBJ", "NIF", Variante("   "), rec);
    EXPECT_TRUE(o.booVacio("OBJ", "NIF", rec));
    EXPECT_FALSE(o.booVacio("OBJ", "NUM", rec));
    // NUM stays at 0 from here on, as NIF stays blank: the mandatory checks below rely on both
    // being empty.
    o.AsignarValor("OBJ", "NUM", Variante(int32_t{0}), rec);
    EXPECT_TRUE(o.booVacio("OBJ", "NUM", rec));
    EXPECT_TRUE(g->cajas.empty());

    // Mandatory ("S" only, any case once trimmed) and empty.
    EXPECT_TRUE(o.booErrorDatoObligatorio("OBJ", "NIF", rec));
    EXPECT_TRUE(o.booErrorDatoObligatorio("OBJ", "NUM", rec)); // "s"
    // TXT is empty but not mandatory; MARCA on the next line is mandatory but cannot be empty. An
    // error needs both conditions.
    EXPECT_FALSE(o.booErrorDatoObligatorio("OBJ", "TXT", rec));
    EXPECT_FALSE(o.booErrorDatoObligatorio("OBJ", "MARCA", rec));
    EXPECT_TRUE(g->cajas.empty());

    // A type outside the four, and a missing object.
    EXPECT_FALSE(o.booVacio("OBJ", "FEC", rec));
    EXPECT_EQ(Cajas(g.guion()),
              QStringList({"Gestor de Objetos|La propiedad 'FEC' del objeto 'OBJ' tiene un tipo "
                           "desconocido 'DAT'"}));
    g->cajas.clear();
    // False means that no error was found, not that the field is filled. With a missing object the
    // box is what tells the difference.
    EXPECT_FALSE(o.booErrorDatoObligatorio("NADA", "NIF", rec));
    EXPECT_EQ(Titulos(g.guion()), QStringList({U("Comprobar campo vacío")}));

    // Counters.
    g->cajas.clear();
    // A marker text shows whether the call wrote to the variable. NUM has CONTADOR 7 and gives
    // K_7; NIF has no CONTADOR, so the answer is false, the marker stays and no box appears.
    QString strClave = "sin cambiar";
    EXPECT_TRUE(o.booContador("OBJ", "NUM", rec, strClave));
    EXPECT_EQ(strClave, "K_7");
    strClave = "sin cambiar";
    EXPECT_FALSE(o.booContador("OBJ", "NIF", rec, strClave));
    EXPECT_EQ(strClave, "sin cambiar");
    EXPECT_TRUE(g->cajas.empty());
}

TEST(ValoresObjeto, CopiarYAgregarAColecciones) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion origen;
    o.booCrearObjeto("OBJ", origen);
    // Four values are moved away from their defaults (X1, 2, 13 and true), so a destination that
    // was created but not filled from the source would differ.
    o.AsignarValor("OBJ", "NIF", Variante("A'1"), origen);
    o.AsignarValor("OBJ", "NUM", Variante(int32_t{42}), origen);
    o.AsignarValor("OBJ", "IMP", Variante(M(-12345)), origen);
    o.AsignarValor("OBJ", "MARCA", Variante(false), origen);
    g->cajas.clear();

    Coleccion destino;
    // The copy starts by creating the destination, which clears this item; that is also why the
    // first box expected below carries creation's title.
    destino.booAgregar(Variante("basura"), "BASURA");
    EXPECT_TRUE(o.booCopiarObjeto("OBJ", origen, destino));
    EXPECT_EQ(Cajas(g.guion()),
              QStringList({"Crear Objeto|Propiedad de tipo desconocido 'DAT'",
                           "Copiar Objeto|La propiedad 'FEC' del objeto 'OBJ' tiene un tipo no "
                           "tratable 'DAT'."}));
    EXPECT_EQ(Claves(destino), QStringList({"Nif", "NUM", "IMP", "MARCA", "TXT"}));
    for (const char* p : {"NIF", "NUM", "IMP", "MARCA", "TXT"})
        EXPECT_EQ(destino.Item(p), origen.Item(p)) << p;

    // Onto itself, the record keeps its values.
    EXPECT_TRUE(o.booCopiarObjeto("OBJ", destino, destino));
    // Creation clears the destination, which here is the source as well. Were the values not kept
    // beforehand, IMP would read 13, its default, instead of -1.2345.
    EXPECT_EQ(destino.Item("IMP"), Variante(M(-12345)));

    // An object that is not loaded.
    g->cajas.clear();
    EXPECT_FALSE(o.booCopiarObjeto("NADA", origen, destino));
    ASSERT_EQ(g->cajas.size(), 2u);
    EXPECT_EQ(g->cajas[0].strTitulo, "Copiar Objeto");
    EXPECT_EQ(g->cajas[1].strTexto, "No se encuentra el objeto 'NADA' en la lista de objetos.");
    EXPECT_EQ(g->cajas[1].strTitulo, "");
    EXPECT_EQ(g->cajas[1].icono, Plataforma::IconoDialogo::Ninguno);
    // The failed copy still empties the destination, so a caller cannot fall back on what it held
    // before.
    EXPECT_EQ(destino.Count(), 0);

    // Into a collection of records keyed by object name.
    Coleccion colOrigen, colDestino;
    colOrigen.booAgregar(Variante(std::make_shared<Coleccion>(origen)), "OBJ");
    g->cajas.clear();
    EXPECT_TRUE(o.booAgregarObjeto_Col("OBJ", colOrigen, colDestino));
    ASSERT_TRUE(colDestino.Item("obj").colValor());
    EXPECT_EQ(colDestino.Item("OBJ").colValor()->Item("NUM"), Variante(int32_t{42}));
    EXPECT_NE(colDestino.Item("OBJ").colValor().get(), colOrigen.Item("OBJ").colValor().get()); // a copy
    // Keeping the pointer lets the check after the second addition tell the original record from
    // an equal one put in its place.
    const auto primero = colDestino.Item("OBJ").colValor();
    g->cajas.clear();
    // The copy is made before the key is found to be taken, so a refused addition also shows the
    // boxes of creating and copying.
    EXPECT_FALSE(o.booAgregarObjeto_Col("OBJ", colOrigen, colDestino));
    ASSERT_EQ(g->cajas.size(), 4u); // the creation and copy messages, then the two of the addition
    EXPECT_EQ(g->cajas[3].strTitulo, "Agregar Objeto");
    EXPECT_TRUE(g->cajas[3].strTexto.startsWith("No se puedo agregar el objeto 'OBJ'"));
    EXPECT_TRUE(g->cajas[3].strTexto.contains("\r\nCompruebe que no le ha agregado antes."));
    EXPECT_EQ(colDestino.Count(), 1);
    EXPECT_EQ(colDestino.Item("OBJ").colValor().get(), primero.get());
    g->cajas.clear();
    EXPECT_FALSE(o.booAgregarObjeto_Col("OTRO", colOrigen, colDestino));
    ASSERT_EQ(g->cajas.size(), 2u);
    EXPECT_TRUE(g->cajas[1].strTexto.startsWith("No se encuentra el objeto 'OTRO' en la colección origen de "
                                                "objetos.\r\nCompruebe que lo ha insertado"));
}

// The first value that cannot be read or written stops the copy: nothing after it is copied,
// nothing more is said, and the copy and the addition that uses it fail.
TEST(ValoresObjeto, CopiaQueFallaSeDetieneEnElPrimerFallo) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion base;
    o.booCrearObjeto("OBJ", base);
    // IMP comes after NUM in the definitions and now differs from its default of 13, which makes
    // it the witness: a copy that went on past NUM would bring -1.2345 to the destination.
    o.AsignarValor("OBJ", "IMP", Variante(M(-12345)), base);
    // estropear damages NUM in a copy of the base record, and titulo is the title of the box that
    // this damage has to lead to.
    const struct {
        const char* caso;
        std::function<void(Coleccion&)> estropear;
        const char* titulo; // of the one box about the failure
    } casos[] = {
        // NUM holds a text: it is read, and the destination refuses it.
        {"escritura", [](Coleccion& c) { c.booAsignar(QStringLiteral("NUM"), Variante("no es un número")); },
         "Asignar Valor"},
        // NUM is missing from the source.
        {"lectura", [](Coleccion& c) { c.booQuitar(QStringLiteral("NUM")); }, "Recuperar Valor"},
    };
    for (const auto& c : casos) {
        Coleccion origen = base;
        // The damage goes through the collection itself, because AsignarValor would refuse a text
        // for an LNG property.
        c.estropear(origen);
        // A newly created record supplies the default to compare with. Its own DAT box is cleared
        // before the copy, so that it does not count among the two expected.
        Coleccion defecto;
        o.booCrearObjeto("OBJ", defecto);
        g->cajas.clear();
        Coleccion destino;
        EXPECT_FALSE(o.booCopiarObjeto("OBJ", origen, destino)) << c.caso;
        // Creation's own note, then the one failure; IMP, after NUM, keeps its default.
        const QStringList cajas = Cajas(g.guion());
        ASSERT_EQ(cajas.size(), 2) << c.caso << ": " << cajas.join(u'\n').toStdString();
        EXPECT_TRUE(cajas[1].startsWith(QLatin1String(c.titulo) + u'|')) << cajas[1].toStdString();
        // Guards the next check: were source and default equal, an IMP that had been copied would
        // pass as untouched.
        EXPECT_NE(defecto.Item("IMP"), origen.Item("IMP"));
        EXPECT_EQ(destino.Item("IMP"), defecto.Item("IMP")) << c.caso;

        Coleccion colOrigen, colDestino;
        colOrigen.booAgregar(Variante(std::make_shared<Coleccion>(origen)), "OBJ");
        // A half-filled record must not get into colDestino: after the failed copy the key is
        // still free and the count 0.
        EXPECT_FALSE(o.booAgregarObjeto_Col("OBJ", colOrigen, colDestino)) << c.caso;
        EXPECT_EQ(colDestino.Count(), 0) << c.caso;
    }
}

TEST(ValoresObjeto, ListaDeValores) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    Coleccion rec;
    o.booCrearObjeto("OBJ", rec);
    // This write moves Nif to the end of the record, yet the listing shows it first: rows follow
    // the definitions, not the record.
    o.AsignarValor("OBJ", "NIF", Variante("  12345678Z "), rec);
    o.AsignarValor("OBJ", "IMP", Variante(M(-12345000)), rec);
    g->cajas.clear();
    Coleccion lista;
    lista.booAgregar(Variante("viejo"));
    // The list comes back through the third argument, which loses its old item, while the returned
    // value is an empty Variante. "E" picks DES_EUS for the description, hence IFZ and not NIF.
    EXPECT_EQ(o.ListaValores("OBJ", rec, lista, "E"), Variante());
    ASSERT_EQ(lista.Count(), 6);
    // Reads one cell as text: a row of the list is itself a collection, found by position from 1
    // and then by column key.
    const auto item = [&](int i, const char* k) { return lista.Item(i).colValor()->Item(k).strCStr(); };
    EXPECT_EQ(item(1, "PROPIEDAD"), "NIF");
    EXPECT_EQ(item(1, "DESCRIPCION"), "IFZ");
    EXPECT_EQ(item(1, "VALOR"), "12345678Z");
    EXPECT_EQ(item(2, "VALOR"), "2");
    // Amounts get a decimal comma, no thousands mark and no trailing zeros: -12345000
    // ten-thousandths is -1234,5. DECIMALES 0 does not round it.
    EXPECT_EQ(item(3, "VALOR"), "-1234,5");
    EXPECT_EQ(item(4, "VALOR"), "True");
    EXPECT_EQ(item(5, "PROPIEDAD"), "FEC");
    EXPECT_EQ(item(5, "VALOR"), ""); // no item of its own
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Lista Valores"}));
}

TEST(ValoresObjeto, VolcadoDeUnRegistroAFichero) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    auto filas = FilasObjeto();
    filas.removeAt(4); // without the property of an unknown type
    Cargar(o, filas);
    Coleccion rec;
    o.booCrearObjeto("OBJ", rec);
    // The trailing blank has to reach the file: the dump writes the text untrimmed, whereas the
    // listing trims it.
    o.AsignarValor("OBJ", "NIF", Variante(U("IBAÑEZ ")), rec);
    o.AsignarValor("OBJ", "IMP", Variante(M(12345000)), rec);
    o.AsignarValor("OBJ", "NUM", Variante(int32_t{-42}), rec);
    QTemporaryDir dir;
    const QString fichero = dir.filePath("QVS_OBJ.TXT");
    ASSERT_TRUE(ZJTest::EscribirBytes(fichero, "contenido anterior, más largo que el nuevo\r\n"));
    o.MostrarValoresObjeto(dir.path(), rec, "OBJ");
    // Lines follow the definitions even though three properties were written in another order and
    // now sit at the end of the record. Ñ is the single byte D1. The literal is split after it
    // because the E that follows is a hexadecimal digit and would be taken into the escape.
    EXPECT_EQ(ZJTest::LeerBytes(fichero),
              QByteArray("Nif=IBA\xD1"
                         "EZ \r\nNUM=-42\r\nIMP=1234,5\r\nMARCA=True\r\nTXT=\r\n"));
    // Neither the group nor others may read the file; the mask leaves the owner's permissions out
    // of the check.
    EXPECT_EQ(QFileInfo(fichero).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(g->cajas.empty());

    // Writing stops at the first value the record lacks.
    rec.booQuitar("IMP");
    // The file shrinks from five lines to two, so this also shows that a dump replaces the old
    // contents instead of writing over their start.
    o.MostrarValoresObjeto(dir.path(), rec, "OBJ");
    EXPECT_EQ(ZJTest::LeerBytes(fichero), QByteArray("Nif=IBA\xD1"
                                                     "EZ \r\nNUM=-42\r\n"));

    // A missing object leaves an empty file.
    const QString otro = dir.filePath("QVS_NADA.TXT");
    o.MostrarValoresObjeto(dir.path(), rec, "NADA");
    EXPECT_TRUE(QFile::exists(otro));
    EXPECT_EQ(ZJTest::LeerBytes(otro), QByteArray());
    // The list was empty before the partial dump and has not been cleared since, so this single
    // box also shows that stopping at the absent IMP was silent.
    EXPECT_EQ(Titulos(g.guion()), QStringList({"Obtener Lista Propiedades"}));

    // A folder that cannot be written: nothing happens.
    g->cajas.clear();
    o.MostrarValoresObjeto(dir.filePath("no/existe"), rec, "OBJ");
    EXPECT_FALSE(QFile::exists(dir.filePath("no/existe/QVS_OBJ.TXT")));
}

// The names held in variables (the very texts asked again, as the checks and the import do) get
// what names made afresh for every call get: the same results, values, boxes and item order, on
// records of several shapes read and written in turn, and after the definitions are loaded again
// with other kinds.
TEST(ValoresObjeto, NombresRepetidosDanLoMismoQueNombresNuevos) {
    GuionDialogosActivo g;
    clsgestorObjetos o;
    Cargar(o, FilasObjeto());
    const QString strObj = U("OBJ");
    // FEC has a foreign kind and NADA is not defined, so refusals are compared along with
    // successes.
    const QStringList lstProps = {U("Nif"), U("NUM"), U("IMP"), U("MARCA"), U("TXT"), U("FEC"), U("NADA")};
    // Each record twice: read by the held names and by fresh ones.
    auto Registros = [&] {
        std::vector<Coleccion> v(3);
        o.booCrearObjeto(strObj, v[0]);
        // A data-file record: its own keys, another order, no amount.
        v[1].booAgregar(Variante("7"), QString::fromLatin1("num"));
        v[1].booAgregar(Variante(" B1 "), QString::fromLatin1("NIF"));
        v[1].booAgregar(Variante("x"), QString::fromLatin1("TXT"));
        o.booCrearObjeto(strObj, v[2]);
        v[2].booQuitar(U("MARCA"));
        return v;
    };
    // The second round keeps the same manager but changes its definitions, so a kind remembered
    // for a held name and not dropped would show as a difference.
    for (int lngCarga = 0; lngCarga < 2; ++lngCarga) {
        SCOPED_TRACE(lngCarga);
        if (lngCarga == 1) {
            // Another dictionary: IMP an integer and NUM an amount.
            QList<QStringList> filas = FilasObjeto();
            filas[1] = Fila({{"OBJETO", "OBJ"}, {"ORDEN", "2"}, {"CAMPO", "NUM"}, {"TIPO", "CUR"}});
            filas[2] = Fila({{"OBJETO", "OBJ"}, {"ORDEN", "3"}, {"CAMPO", "IMP"}, {"TIPO", "LNG"}});
            clsgestorObjetos otro;
            // otro only serves to turn the rows into definitions; it goes out of scope at the end
            // of this block, while o goes on using what it was given.
            Cargar(otro, filas);
            o.EstablecerObjetos(otro.Objetos());
            // Without the new kinds the second round would merely repeat the first, so the test
            // ends here if they did not arrive.
            ASSERT_EQ(o.strTipoMemoria(strObj, U("IMP")), "LNG");
        }
        std::vector<Coleccion> repetidos = Registros(), nuevos = Registros();
        // A fixed seed gives the same sequence in every run, so a failure can be found again from
        // its n.
        uint32_t semilla = 5;
        for (int n = 0; n < 400; ++n) {
            // Unsigned arithmetic wraps at 32 bits by definition. The choices below use higher
            // bits because the lowest ones of such a generator repeat quickly. From 5 the first
            // value is 1222621274: r is 2, the property index 4 (TXT) and op 1, a read into an
            // int32_t that is refused in the first round because TXT is STR.
            semilla = semilla * 1103515245u + 12345u;
            const size_t r = (semilla >> 8) % 3;
            const QString& strProp = lstProps[int((semilla >> 12) % uint32_t(lstProps.size()))];
            const uint32_t op = (semilla >> 20) % 6;
            // One call, by the given names, on one record; what it answered and showed.
            auto Hacer = [&](const QString& o1, const QString& p1, Coleccion& rec) {
                g->cajas.clear();
                QString s;
                switch (op) {
                case 0: {
                    QString v;
                    s = QString::number(o.RecuperarValor(o1, p1, v, rec)) + v;
                    break;
                }
                case 1: {
                    int32_t v = -1;
                    s = QString::number(o.RecuperarValor(o1, p1, v, rec)) + QString::number(v);
                    break;
                }
                case 2: {
                    Moneda v;
                    s = QString::number(o.RecuperarValor(o1, p1, v, rec)) +
                        QString::number(v.lngDiezmilesimas());
                    break;
                }
                case 3:
                    s = QString::number(o.AsignarValor(o1, p1, Variante(QStringLiteral("v%1").arg(n)), rec));
                    break;
                case 4:
                    s = QString::number(o.AsignarValor(o1, p1, Variante(M(n)), rec));
                    break;
                default:
                    s = QString::number(o.booErrorDatoObligatorio(o1, p1, rec)) +
                        QString::number(o.booVacio(o1, p1, rec));
                    break;
                }
                return QStringList{s} + Cajas(g.guion()) + Claves(rec);
            };
            // The held names are passed as they are. For the other set both names are built from
            // characters, because a plain copy of a QString would share its buffer with the
            // original.
            const QStringList lstRepetido = Hacer(strObj, strProp, repetidos[r]);
            const QStringList lstNuevo =
                Hacer(QString::fromLatin1("OBJ"), QString(strProp.constData(), strProp.size()), nuevos[r]);
            // An assertion, because after a first difference the two records may no longer match
            // and later comparisons would mean little.
            ASSERT_EQ(lstRepetido, lstNuevo) << n << " " << op << " " << strProp.toStdString() << " " << r;
        }
        // The calls compared key order but not the values left in the record; matching them by
        // position here catches a wrong value stored under the right key.
        for (size_t r = 0; r < 3; ++r) {
            ASSERT_EQ(Claves(repetidos[r]), Claves(nuevos[r])) << r;
            for (int32_t i = 1; i <= nuevos[r].Count(); ++i)
                EXPECT_EQ(repetidos[r].Item(i), nuevos[r].Item(i)) << r << " " << i;
        }
    }
}
