// Records of formats kept in INI files: extraction, validation, identification, reading by
// name and by counter, building records and data rows.
#include "AyudasVozido.h"
#include "clsFPFichero.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// The four leading members have no default, so a brace list may stop after longitud. Positions
// count from 1: a field {start 2, length 9} covers characters 2 to 10 of the record.
struct DefCampo {
    const char* nombre;
    const char* tipo;
    int32_t inicio;
    int32_t longitud;
    bool obligatorio = false;
    bool clave = false;
    // For a key field this is also the content that identifies a record of the format; the
    // building of records ignores it.
    const char* defecto = "";
    // When false, a reading keeps the field's key but gives it an empty value, unless hidden
    // content is asked for.
    bool importable = true;
    // Zero means no counter, which leaves the field out of readings keyed K_n.
    int32_t contador = 0;
};

std::shared_ptr<clsFPCampo> Campo(const DefCampo& d) {
    auto c = std::make_shared<clsFPCampo>();
    c->strNombre(QString::fromUtf8(d.nombre));
    c->strTipo(QString::fromLatin1(d.tipo));
    c->lngPosicionInicial(d.inicio);
    c->lnglongitud(d.longitud);
    c->booObligatorio(d.obligatorio);
    c->booClave(d.clave);
    c->strValorDefecto(QString::fromUtf8(d.defecto));
    c->booImportable(d.importable);
    c->lngContador(d.contador);
    return c;
}

// Fields go in under their own names and in list order, which later sets the order of values,
// messages and rows. The calculated data is generated last, when the positions and lengths are
// known.
std::shared_ptr<clsFPFormato> Formato(const char* szNombre, std::initializer_list<DefCampo> campos) {
    auto f = std::make_shared<clsFPFormato>();
    f->strNombre(QString::fromLatin1(szNombre));
    for (const DefCampo& d : campos) {
        auto c = Campo(d);
        f->colCampos().booAgregar(Variante(c), c->strNombre());
    }
    f->GenerarDatosCalculados();
    return f;
}

// Order of adding matters, because a record goes to the first format that recognises it. The
// calculated data is generated again after each addition, so a test can use the file, add a format
// and go on using it.
void Agregar(clsFPFichero& fic, const std::shared_ptr<clsFPFormato>& f) {
    fic.colFormatos().booAgregar(Variante(f), f->strNombre());
    fic.GenerarDatosCalculados();
}

// Values are read as UTF-8 so that accented text survives; keys are read as Latin-1 and so must be
// plain ASCII here.
Coleccion Valores(std::initializer_list<std::pair<const char*, const char*>> valores) {
    Coleccion c;
    for (const auto& [k, v] : valores)
        c.booAgregar(Variante(QString::fromUtf8(v)), QString::fromLatin1(k));
    return c;
}

// Joins key and value in collection order, counting from 1, so one comparison checks keys,
// contents and order together.
QStringList Claves(const Coleccion& c) {
    QStringList l;
    for (int32_t i = 1; i <= c.Count(); ++i)
        l << c.strClave(i) + u'=' + c.Item(i).strValor();
    return l;
}

QStringList Textos(const Coleccion& c) {
    QStringList l;
    for (const Variante& v : c)
        l << v.strValor();
    return l;
}

// Header "1" + NIF (2-10, obligatory, counter 1) + hidden mark (11, not importable, counter 3);
// detail "2" + amount (2-6, counter 2) + name (7-12).
void Fichero(clsFPFichero& fic) {
    Agregar(fic, Formato("CABECERA", {{"TIPO", "NUM", 1, 1, true, true, "1", true, 0},
                                      {"NIF", "TXT", 2, 9, true, false, "", true, 1},
                                      {"MARCA", "TXT", 11, 1, false, false, "", false, 3}}));
    // NOMBRE carries counter 4, so a reading by counter of "200042Pedro " gives K_2=00042 and
    // K_4="Pedro ", with TIPO left out.
    Agregar(fic, Formato("DETALLE", {{"TIPO", "NUM", 1, 1, true, true, "2", true, 0},
                                     {"IMPORTE", "NUM", 2, 5, true, false, "", true, 2},
                                     {"NOMBRE", "TXT", 7, 6, false, false, "", true, 4}}));
}

} // namespace

// Extraction cuts by position without trimming or failing: what lies outside the record is just
// missing from the result.
TEST(CampoINI, ExtraerValor) {
    struct Caso {
        int32_t inicio, longitud;
        const char* registro;
        const char* esperado;
    };
    // Start 3 with length 4 takes characters 3 to 6, "CDEF". A start or length below 1, or a start
    // past the end, gives the empty text; 7 with length 4 runs over the end of eight characters
    // and gives the two that exist, "GH". Blanks inside the cut are kept.
    const Caso casos[] = {
        {3, 4, "ABCDEFGH", "CDEF"}, {0, 4, "ABCDEFGH", ""}, {3, 0, "ABCDEFGH", ""},
        {-1, 2, "ABCDEFGH", ""},    {9, 2, "ABCDEFGH", ""}, {7, 4, "ABCDEFGH", "GH"},
        {8, 1, "ABCDEFGH", "H"},    {2, 3, "A  D", "  D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        clsFPCampo f;
        f.lngPosicionInicial(c.inicio);
        f.lnglongitud(c.longitud);
        f.strTipo(QStringLiteral("NUM")); // the type plays no part
        EXPECT_EQ(f.strExtraerValor(QString::fromLatin1(c.registro)), QString::fromLatin1(c.esperado))
            << c.inicio << "," << c.longitud;
    }
}

// The two output flags are independent, one for an empty obligatory value and one for wrong
// content, and the result is true when neither is set.
TEST(CampoINI, ValidarUnValor) {
    struct Caso {
        const char* tipo;
        bool obligatorio;
        const char* valor;
        bool obl, tipoMal;
    };
    // An obligatory number counts as empty unless it starts with a number above zero. "12A" reads
    // as 12 and has just the type fault, while "0A5" reads as 0 and has both. An obligatory text
    // is empty at length zero, so three blanks pass. Types other than the exact "NUM" and "TXT"
    // are not checked, which is why lower-case "num" accepts "abc".
    const Caso casos[] = {
        {"NUM", true, "0000", true, false},  {"NUM", true, "", true, false},
        {"NUM", true, "12A", false, true},   {"NUM", true, "A", true, true},
        {"NUM", true, "0A5", true, true},    {"NUM", true, "-5", true, true},
        {"NUM", true, "0120", false, false}, {"NUM", false, "0000", false, false},
        {"NUM", false, "1 2", false, true},  {"TXT", true, "   ", false, false},
        {"TXT", true, "", true, false},      {"TXT", false, "", false, false},
        {"FEC", true, "", false, false},     {"num", true, "abc", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " '" + c.valor + "'");
        clsFPCampo f;
        f.strTipo(QString::fromLatin1(c.tipo));
        f.booObligatorio(c.obligatorio);
        // Both start as true, so a flag the call fails to reset shows up in the cases that expect
        // false.
        bool obl = true, tipo = true;
        EXPECT_EQ(f.booValidar(QString::fromLatin1(c.valor), obl, tipo), !c.obl && !c.tipoMal);
        EXPECT_EQ(obl, c.obl);
        EXPECT_EQ(tipo, c.tipoMal);
    }
}

// This is the form in which key contents can be compared. Numbers lose leading zeros, inner blanks
// and whatever follows the number, so "01A" becomes "1" and "1 2" becomes "12"; text without
// digits becomes "0". Texts are trimmed and put in upper case, and another type gives the empty
// text.
TEST(CampoINI, FormaComparable) {
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"NUM", "0012", "12"}, {"NUM", " 12", "12"},    {"NUM", "", "0"},    {"NUM", "ABC", "0"},
        {"NUM", "01A", "1"},   {"NUM", "1 2", "12"},    {"NUM", "-0", "0"},  {"NUM", "12.50", "12.5"},
        {"NUM", "-7", "-7"},   {"TXT", " abc ", "ABC"}, {"TXT", "ñu", "ÑU"}, {"FEC", "x", ""},
    };
    for (const auto& [tipo, valor, esperado] : casos) {
        clsFPCampo f;
        f.strTipo(QString::fromLatin1(tipo));
        EXPECT_EQ(f.strValorClave(QString::fromUtf8(valor)), QString::fromUtf8(esperado))
            << tipo << " " << valor;
    }
}

// A key matches when the extracted content and the field's default value have the same comparable
// form, so "0001", "1   " and "01A " match a default of "1". "A001" reads as 0 and does not.
TEST(FormatoINI, Identificacion) {
    auto num = Formato("N", {{"T", "NUM", 1, 4, false, true, "1"}});
    for (const char* r : {"0001", "1   ", "01A ", "1"})
        EXPECT_TRUE(num->booIdentificarRegistro(QString::fromLatin1(r))) << r;
    for (const char* r : {"0002", "", "A001"})
        EXPECT_FALSE(num->booIdentificarRegistro(QString::fromLatin1(r))) << r;
    // T covers characters 2 to 6, so "x ABC 0" yields " ABC ", which equals "abc" once trimmed and
    // in upper case. U sits at 7 and must match too: one key that differs rejects the record.
    auto txt = Formato("T", {{"T", "TXT", 2, 5, false, true, "abc"}, {"U", "NUM", 7, 1, false, true, "0"}});
    EXPECT_TRUE(txt->booIdentificarRegistro(QStringLiteral("x ABC 0")));
    EXPECT_TRUE(txt->booIdentificarRegistro(QStringLiteral("xabc  "))) << "a missing numeric key reads as 0";
    EXPECT_FALSE(txt->booIdentificarRegistro(QStringLiteral("x ABD 0")));
    EXPECT_FALSE(txt->booIdentificarRegistro(QStringLiteral("x ABC 1")));
    // Without a key field there is nothing to compare, and the format recognises no record instead
    // of accepting them all.
    auto sinClave = Formato("S", {{"T", "TXT", 1, 1}});
    EXPECT_FALSE(sinClave->booIdentificarRegistro(QStringLiteral("1")));
    EXPECT_FALSE(sinClave->booIdentificarRegistro(QString()));
}

// The third argument reveals the content of fields that are not importable, and the fourth chooses
// names instead of K_n as keys. Both default to false.
TEST(FormatoINI, ObtenerValoresPorNombreYPorContador) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Fichero(fic);
    // The raw pointer is usable because the file's collection keeps the format alive for the whole
    // test.
    auto* cab = fic.colFormatos().Item(1).objComo<clsFPFormato>().get();
    const QString r = QStringLiteral("112345678ZX");
    Coleccion col = Valores({{"VIEJO", "x"}});
    // The collection is refilled, not extended: VIEJO is gone afterwards. MARCA stays present but
    // empty, so a caller can still find its key.
    cab->ObtenerValores(r, col, false, true);
    EXPECT_EQ(Claves(col), QStringList({"TIPO=1", "NIF=12345678Z", "MARCA="}));
    cab->ObtenerValores(r, col, true, true);
    EXPECT_EQ(Claves(col), QStringList({"TIPO=1", "NIF=12345678Z", "MARCA=X"}));
    cab->ObtenerValores(r, col);
    EXPECT_EQ(Claves(col), QStringList({"K_1=12345678Z", "K_3="}));
    cab->ObtenerValores(r, col, true);
    EXPECT_EQ(Claves(col), QStringList({"K_1=12345678Z", "K_3=X"}));
    EXPECT_TRUE(g->cajas.empty());

    // Two fields with one counter: the second is reported and left out.
    auto doble = Formato(
        "D", {{"A", "TXT", 1, 1, false, false, "", true, 5}, {"B", "TXT", 2, 1, false, false, "", true, 5}});
    doble->ObtenerValores(QStringLiteral("ab"), col);
    EXPECT_EQ(Claves(col), QStringList({"K_5=a"}));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Obtener Valores"});
}

// Messages come in field order, and for one field the obligatory message precedes the type
// message. The third argument includes fields that are not importable; the fourth, when false,
// silences the obligatory messages.
TEST(FormatoINI, ValidarUnRegistro) {
    GuionDialogosActivo g;
    auto f = Formato(
        "F",
        {{"A", "NUM", 1, 3, true}, {"B", "TXT", 4, 2, true}, {"C", "NUM", 6, 2, false, false, "", false}});
    Coleccion err;
    EXPECT_TRUE(f->booValidar(Valores({{"A", "012"}, {"B", "  "}, {"C", "zz"}}), err));
    EXPECT_TRUE(err.booVacia());
    // Not importable: validated only when asked.
    EXPECT_FALSE(f->booValidar(Valores({{"A", "012"}, {"B", "  "}, {"C", "zz"}}), err, true));
    EXPECT_EQ(Textos(err), QStringList{"El campo 'C' es númerico, pero tiene contenido alfanumérico: 'zz'."});
    err.Vaciar();
    // "A" reads as zero and is not numeric, hence two messages for one field. C has no value here
    // and that raises nothing, since a field that is not importable is skipped.
    EXPECT_FALSE(f->booValidar(Valores({{"A", "A"}, {"B", ""}}), err));
    EXPECT_EQ(Textos(err), QStringList({"Campo obligatorio vacío: 'A'.",
                                        "El campo 'A' es númerico, pero tiene contenido alfanumérico: 'A'.",
                                        "Campo obligatorio vacío: 'B'."}));
    // Without the obligatory messages the record still fails.
    err.Vaciar();
    EXPECT_FALSE(f->booValidar(Valores({{"A", "000"}, {"B", "x"}}), err, false, false));
    EXPECT_TRUE(err.booVacia());
    EXPECT_TRUE(g->cajas.empty());
    // A value missing from the collection fails the record, with a box and a line.
    EXPECT_FALSE(f->booValidar(Valores({{"A", "1"}}), err));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Validar Registro Tipo 'F'."});
    EXPECT_EQ(Textos(err), QStringList{"Falta el valor del campo 'B'."});
}

// The format name works both ways. Empty on entry, it asks for identification and receives the
// name found; filled, it selects the format without regard to case.
TEST(FicheroINI, RecuperarValoresDeUnRegistro) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Fichero(fic);
    // A later format with the same key: the first that recognises a record reads it.
    Agregar(fic, Formato("OTRO", {{"TIPO", "NUM", 1, 1, true, true, "2", true, 0},
                                  {"RESTO", "TXT", 2, 11, false, false, "", true, 5}}));
    Coleccion col = Valores({{"X", "sin tocar"}});
    Coleccion err;
    QString strFormato;
    // No format recognises it: the given collection receives the message.
    EXPECT_FALSE(fic.booRecuperarValoresRegistro(QStringLiteral("9"), col, strFormato, true, false, &err));
    EXPECT_TRUE(strFormato.isEmpty());
    // When no format recognises the record, the values collection keeps its former content.
    EXPECT_EQ(Claves(col), QStringList{"X=sin tocar"});
    EXPECT_EQ(Textos(err), QStringList{"El registro no pertenece a ninguno de los formatos posibles"});
    // Without an errors collection the result still tells.
    EXPECT_FALSE(fic.booRecuperarValoresRegistro(QStringLiteral("9"), col, strFormato, true));

    err.Vaciar();
    EXPECT_TRUE(
        fic.booRecuperarValoresRegistro(QStringLiteral("200042Pedro "), col, strFormato, true, false, &err));
    // OTRO would match the leading "2" as well, but DETALLE was added before it.
    EXPECT_EQ(strFormato, QStringLiteral("DETALLE"));
    EXPECT_EQ(Claves(col), QStringList({"TIPO=2", "IMPORTE=00042", "NOMBRE=Pedro "}));
    EXPECT_TRUE(err.booVacia());

    // A named format reads the record whatever its keys hold.
    strFormato = QStringLiteral("cabecera");
    EXPECT_TRUE(fic.booRecuperarValoresRegistro(QStringLiteral("200042Pedro "), col, strFormato, false));
    EXPECT_EQ(Claves(col), QStringList({"TIPO=2", "NIF=00042Pedr", "MARCA="}));

    // A detail with a non-numeric, empty amount fails validation with its messages.
    strFormato.clear();
    EXPECT_FALSE(
        fic.booRecuperarValoresRegistro(QStringLiteral("2 0 0 Ana"), col, strFormato, true, false, &err));
    // Characters 2 to 6 are " 0 0 ": they read as zero, which an obligatory number treats as
    // empty, and the blanks between digits make them non-numeric.
    EXPECT_EQ(Textos(err),
              QStringList({"Campo obligatorio vacío: 'IMPORTE'.",
                           "El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: ' 0 0 '."}));
    EXPECT_TRUE(g->cajas.empty());

    // An unknown name is reported with a box, unlike a record that no format recognises, which
    // leaves just a message in the errors collection.
    strFormato = QStringLiteral("NINGUNO");
    EXPECT_FALSE(fic.booRecuperarValoresRegistro(QStringLiteral("1"), col, strFormato, false));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Validar Registro"});
}

// Values keyed by counter are validated by field name: a sound record passes, a faulty one
// gets its messages by name.
TEST(FicheroINI, ValidarValoresPorContador) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Fichero(fic);
    Coleccion col, err;
    QString strFormato;
    // TIPO is obligatory but has no counter, so it is absent from the K_n values. Checking those
    // values directly would report it as missing; the empty list of boxes at the end shows that
    // this does not happen.
    EXPECT_TRUE(fic.booFTO_MAC(QStringLiteral("200042Pedro "), col, strFormato, true, false, &err));
    EXPECT_EQ(strFormato, QStringLiteral("DETALLE"));
    EXPECT_EQ(Claves(col), QStringList({"K_2=00042", "K_4=Pedro "}));
    EXPECT_TRUE(err.booVacia());
    // Cleared so that the next record is identified; otherwise it would be read as DETALLE.
    strFormato.clear();
    // Blanks are content in a text field: the header is sound.
    EXPECT_TRUE(fic.booRecuperarValoresRegistro(QStringLiteral("1         X"), col, strFormato, true, false,
                                                &err, true));
    EXPECT_EQ(strFormato, QStringLiteral("CABECERA"));
    // The nine blanks at 2 to 10 come back untrimmed, and the X at 11 is withheld because MARCA is
    // not importable.
    EXPECT_EQ(Claves(col), QStringList({"K_1=         ", "K_3="}));
    EXPECT_TRUE(err.booVacia());
    strFormato.clear();
    EXPECT_FALSE(fic.booFTO_MAC(QStringLiteral("1"), col, strFormato, true, false, &err));
    // The record ends before position 2, so NIF is extracted as the empty text, which fails where
    // nine blanks passed.
    EXPECT_EQ(Textos(err), QStringList{"Campo obligatorio vacío: 'NIF'."});
    err.Vaciar();
    strFormato.clear();
    EXPECT_FALSE(fic.booFTO_MAC(QStringLiteral("2ABCDE"), col, strFormato, true, false, &err));
    EXPECT_EQ(Textos(err),
              QStringList({"Campo obligatorio vacío: 'IMPORTE'.",
                           "El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: 'ABCDE'."}));
    EXPECT_TRUE(g->cajas.empty());
}

// The output text is fitted to the field by type: numbers align right with zeros, texts align left
// with blanks, and other types are trimmed but neither padded nor cut.
TEST(CampoINI, ValorDeSalida) {
    struct Caso {
        const char* tipo;
        int32_t longitud;
        const char* valor; // nullptr: no value in the collection
        const char* esperado;
        // Digits quoted in the message before padding. An empty string still expects a message,
        // with no digits in it.
        const char* digitosAviso; // nullptr: no message
    };
    // Too long a number loses its left end, so 1234567 in five places becomes 34567, while a text
    // loses its right end. Digits are taken up to the first character that is not one: "12.50"
    // gives 12 and then 00012, and "-7" gives none and then 00000. Just those two cases raise a
    // box, since blanks around a number are trimmed and a missing value counts as zero.
    const Caso casos[] = {
        {"NUM", 5, "42", "00042", nullptr},      {"NUM", 5, "1234567", "34567", nullptr},
        {"NUM", 5, "", "00000", nullptr},        {"NUM", 5, nullptr, "00000", nullptr},
        {"NUM", 5, " 42 ", "00042", nullptr},    {"NUM", 5, "12.50", "00012", "12"},
        {"NUM", 5, "-7", "00000", ""},           {"TXT", 5, "abc", "abc  ", nullptr},
        {"TXT", 5, "abcdefg", "abcde", nullptr}, {"TXT", 5, "  ab  ", "ab   ", nullptr},
        {"TXT", 5, nullptr, "     ", nullptr},   {"FEC", 3, " 20051231 ", "20051231", nullptr},
        {"TXT", 0, "abc", "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + (c.valor ? c.valor : "(none)"));
        // A new script for each case starts with no boxes, so the count of one below belongs to
        // this case alone.
        GuionDialogosActivo g;
        clsFPCampo f;
        f.strNombre(QStringLiteral("Campo"));
        f.strTipo(QString::fromLatin1(c.tipo));
        f.lnglongitud(c.longitud);
        Coleccion col;
        // The key is in lower case while the field is called "Campo", so the lookup must ignore
        // case.
        if (c.valor) col.booAgregar(Variante(QString::fromLatin1(c.valor)), QStringLiteral("campo"));
        EXPECT_EQ(f.strObtenerValorSalida(col), QString::fromLatin1(c.esperado));
        if (c.digitosAviso) {
            ASSERT_EQ(g->cajas.size(), 1u);
            EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Fichero con Formato Personalizado"));
            EXPECT_EQ(g->cajas[0].strTexto,
                      QStringLiteral("Intenta asignar un valor no numérico '%1' al campo 'Campo'.\r\n"
                                     "El valor que será asignado será: '%2'")
                          .arg(QString::fromLatin1(c.valor).trimmed(), QString::fromLatin1(c.digitosAviso)));
        } else {
            EXPECT_TRUE(g->cajas.empty());
        }
    }
    // A number of its own kind is read as its text.
    clsFPCampo n;
    n.strNombre(QStringLiteral("N"));
    n.strTipo(QStringLiteral("NUM"));
    n.lnglongitud(4);
    Coleccion col;
    col.booAgregar(Variante(int32_t(42)), QStringLiteral("N"));
    EXPECT_EQ(n.strObtenerValorSalida(col), QStringLiteral("0042"));
}

TEST(FicheroINI, GenerarRegistro) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    // A fills 1 to 3 and B 7 to 9; positions 4 to 6 belong to no field and come out as blanks.
    Agregar(fic, Formato("HUECO", {{"A", "TXT", 1, 3}, {"B", "NUM", 7, 3}}));
    // B overlaps A at 3 and 4. A writes "aaaa", then B writes "bb  " from 3, which leaves "aabb
    // "; position 7 is a gap and C starts at 8.
    Agregar(fic, Formato("SOLAPE",
                         {{"A", "TXT", 1, 4}, {"B", "TXT", 3, 4}, {"C", "FEC", 8, 2, false, false, "zz"}}));
    // The format name is trimmed and compared without regard to case, and so are the value keys as
    // to case: "a" feeds field A.
    EXPECT_EQ(fic.strGenerarRegistro(QStringLiteral(" hueco "), Valores({{"a", "xy"}, {"B", "5"}})),
              QStringLiteral("xy    005"));
    // Values absent: zeros and blanks; the default value plays no part.
    EXPECT_EQ(fic.strGenerarRegistro(QStringLiteral("HUECO"), Coleccion()), QStringLiteral("      000"));
    // The later field wins; a value of another type longer than its field is cut at the field.
    EXPECT_EQ(fic.strGenerarRegistro(QStringLiteral("SOLAPE"),
                                     Valores({{"A", "aaaa"}, {"B", "bb"}, {"C", "12345"}})),
              QStringLiteral("aabb   12"));
    // C's value is not padded by the field itself, yet the record keeps its full nine characters:
    // the unused position 9 stays blank.
    EXPECT_EQ(
        fic.strGenerarRegistro(QStringLiteral("SOLAPE"), Valores({{"A", "aaaa"}, {"B", "bb"}, {"C", "1"}})),
        QStringLiteral("aabb   1 "));
    EXPECT_TRUE(g->cajas.empty());

    // Fields that cannot be placed, and a missing format, give the empty text.
    Agregar(fic, Formato("CERO", {{"A", "TXT", 0, 3}}));
    // B has no length. One field that cannot be placed voids the whole record, although A would
    // fit.
    Agregar(fic, Formato("FUERA", {{"A", "TXT", 1, 3}, {"B", "TXT", 4, 0}}));
    EXPECT_EQ(fic.strGenerarRegistro(QStringLiteral("CERO"), Valores({{"A", "x"}})), QString());
    EXPECT_EQ(fic.strGenerarRegistro(QStringLiteral("FUERA"), Valores({{"A", "x"}})), QString());
    EXPECT_EQ(fic.strGenerarRegistro(QStringLiteral("OTRO"), Coleccion()), QString());
    EXPECT_EQ(TitulosCajas(g.guion()),
              QStringList({"Generar Registro", "Generar Registro", "Generar Registro"}));
}

// Reading back gives the contents as stored, not as supplied: 1234 returns as 01234 and "Ane"
// returns with three trailing blanks.
TEST(FicheroINI, ConstruirYLeerDeVuelta) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Fichero(fic);
    const QString r = fic.strGenerarRegistro(
        QStringLiteral("DETALLE"), Valores({{"TIPO", "2"}, {"IMPORTE", "1234"}, {"NOMBRE", "Ane"}}));
    EXPECT_EQ(r, QStringLiteral("201234Ane   "));
    Coleccion col;
    QString strFormato;
    ASSERT_TRUE(fic.booRecuperarValoresRegistro(r, col, strFormato, true));
    EXPECT_EQ(strFormato, QStringLiteral("DETALLE"));
    EXPECT_EQ(Claves(col), QStringList({"TIPO=2", "IMPORTE=01234", "NOMBRE=Ane   "}));
    EXPECT_TRUE(g->cajas.empty());
}

// One row of 13 cells is appended per field, after whatever the collection already held: "antes"
// plus three fields makes four items.
TEST(FicheroINI, FilasDeDatos) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Fichero(fic);
    Coleccion filas;
    filas.booAgregar(Variante(QStringLiteral("antes")));
    fic.ObtenerDatosFormato(QStringLiteral("cabecera"), filas);
    ASSERT_EQ(filas.Count(), 4);
    // Starts at 2 because item 1 is the earlier entry; cell 2 holds the field's order from 1,
    // hence i - 1. Cell 1 holds the stored name, not the lower-case one asked for.
    for (int32_t i = 2; i <= 4; ++i) {
        const auto fila = filas.Item(i).colValor();
        ASSERT_TRUE(fila);
        ASSERT_EQ(fila->Count(), 13);
        EXPECT_EQ(fila->Item(1).strValor(), QStringLiteral("CABECERA"));
        EXPECT_TRUE(fila->Item(2).booEs(Plataforma::TipoVariante::Long));
        EXPECT_EQ(fila->Item(2).lngValor(), i - 1);
    }
    // Cells 3 to 5 are start, end and length, where the end is 2 + 9 - 1 = 10.
    const auto nif = filas.Item(3).colValor();
    EXPECT_EQ(nif->Item(3).lngValor(), 2);
    EXPECT_EQ(nif->Item(4).lngValor(), 10);
    EXPECT_EQ(nif->Item(5).lngValor(), 9);
    EXPECT_EQ(nif->Item(6).strValor(), QStringLiteral("TXT"));
    EXPECT_EQ(nif->Item(8).strValor(), QStringLiteral("NIF"));
    EXPECT_TRUE(nif->Item(10).booEs(Plataforma::TipoVariante::Booleano));
    EXPECT_TRUE(nif->Item(10).booValor());
    EXPECT_FALSE(nif->Item(11).booValor());
    EXPECT_EQ(nif->Item(12).lngValor(), 9);
    EXPECT_EQ(nif->Item(13).strValor(), QString());
    const auto tipo = filas.Item(2).colValor();
    EXPECT_EQ(tipo->Item(7).strValor(), QStringLiteral("1"));
    EXPECT_TRUE(tipo->Item(11).booValor());
    // The last cell marks a field that is not importable; for NIF it is empty.
    EXPECT_EQ(filas.Item(4).colValor()->Item(13).strValor(), QStringLiteral("IMPORTACION_OCULTO"));
    EXPECT_TRUE(g->cajas.empty());
    // The file does not trim the name.
    fic.ObtenerDatosFormato(QStringLiteral(" CABECERA"), filas);
    // The leading blank makes the name unknown: no rows are added and a box is raised, whereas the
    // building of a record accepts " hueco ".
    EXPECT_EQ(filas.Count(), 4);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Obtener datos Formato"});
}
