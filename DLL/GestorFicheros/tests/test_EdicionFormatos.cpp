/*
 * Edits record formats held in memory and checks what stays in them: fields and groups inserted,
 * replaced and deleted, formats renamed and dropped, definitions saved and read back, reports
 * built. The fixture loads one definition text into a processor, and the tests act on it either
 * through the processor or straight on a format that the processor holds. Results are judged by
 * the keys of the collections, in order, and by the dialog boxes that the active script records in
 * g->cajas. Those boxes pile up until a test clears them, so each count covers what was raised
 * since the last clear().
 */
#include "AyudasVozido.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// F: fields A, B, C (real lengths 2, 8 and 1). G: fields K, L and a group.
// H: A and B, a one-row group of C and D, then E (for the numbering of field descriptions).
const QString strDEFINICION = QStringLiteral(" F | 1 | A | TXT | 2 |   |   | Primero |   | O | PA\r\n"
                                             " F | 2 | B | NUM | 8 |   |   | Segundo\r\n"
                                             " F | - | C | TXT | 1 | X | S | Tercero | S\r\n"
                                             "\r\n"
                                             " G | 3 | K | TXT | 1 | G | S | Tipo\r\n"
                                             " G | 4 | L | CENT+- | 6\r\n"
                                             " G | TAB | FILAS | 2 | 2\r\n"
                                             " G | - | M | TXT | 2 |   |   | Eme |   | F | M | OCULTO\r\n"
                                             " G | - | N | NUM | 3\r\n"
                                             " H | - | A | TXT | 1 | H | S\r\n"
                                             " H | - | B | TXT | 1\r\n"
                                             " H | TAB | T | 1 | 2\r\n"
                                             " H | - | C | TXT | 1\r\n"
                                             " H | - | D | TXT | 1\r\n"
                                             " H | - | E | TXT | 1\r\n");

// Collections count from 1, so the loop runs up to and including Count(). Comparing the keys in
// order checks the names and the places of the items at once.
QStringList Claves(const Coleccion& c) {
    QStringList l;
    for (int32_t i = 1; i <= c.Count(); ++i)
        l << c.strClave(i);
    return l;
}

// These are the keys under which the formats are filed, not the names that the formats hold
// themselves; the renaming test checks the two separately.
QStringList NombresFormatos(const clsProcesadorFicheros& p) {
    return Claves(p.colFormatos());
}

// A field line keyed by column name.
Coleccion Linea(const QString& strNombre, const QString& strTipo, const QString& strLongitud) {
    // The counter is fixed at 5, and ModificarCampo relies on that number to tell that a replaced
    // field took its counter from here.
    Coleccion c;
    // The values pair with the keys below by position, eleven of each. The loop is bounded by the
    // keys, so a key added without its value would read past the end of this list.
    const QStringList valores = {
        QStringLiteral("5"),     strNombre, strTipo,   strLongitud, QString(), QString(),
        QStringLiteral("Nuevo"), QString(), QString(), QString(),   QString()};
    const QStringList claves = {"CPO_CON", "CPO_NOM", "CPO_TIP", "CPO_LON", "CPO_CIE", "CPO_DEF",
                                "CPO_DES", "CPO_OBL", "CPO_OBJ", "CPO_PRO", "CPO_VIS"};
    for (int i = 0; i < claves.size(); ++i)
        c.booAgregar(Variante(valores[i]), claves[i]);
    return c;
}

// Names, types, lengths and groups of every item of every format, in order.
QStringList Estructura(const clsProcesadorFicheros& p) {
    // A group contributes its name and row count, then its fields by name alone, indented by two
    // blanks: FILAS of G gives "G.TAB FILASx2", "  M" and "  N". A change in the type or length of
    // a field inside a group therefore does not show in this list.
    QStringList l;
    for (const Variante& v : p.colFormatos()) {
        const ClsFormato* f = pObjetoComo<ClsFormato>(v);
        for (const Variante& e : f->colCampos()) {
            // The items of a format are fields and groups mixed in one collection, and the cast
            // that succeeds tells which one this is.
            if (const ClsCampo* c = pObjetoComo<ClsCampo>(e)) {
                l << f->strNombre() + u'.' + c->strNombreCampo() + u':' + c->strTipoCampo() + u':' +
                         QString::number(c->intLongCampo()) + u':' + c->strCampoCiego() + u':' +
                         c->strCampoDescripcion() + u':' + QString::number(c->lngContador()) + u':' +
                         c->strObjeto() + u'.' + c->strPropiedad() + u':' + c->strTipoVisor() +
                         (c->booObligatorio() ? QStringLiteral(":OBL") : QString()) +
                         (c->booDefineTipo() ? QStringLiteral(":DEF") : QString());
            } else if (const clsTabla* t = pObjetoComo<clsTabla>(e)) {
                l << f->strNombre() + QStringLiteral(".TAB ") + t->strNombre() + u'x' +
                         QString::number(t->lngFilas());
                for (const Variante& tc : t->colCampos())
                    l << QStringLiteral("  ") + pObjetoComo<ClsCampo>(tc)->strNombreCampo();
            }
        }
    }
    return l;
}

} // namespace

// Gives each test a fresh processor loaded with strDEFINICION and a direct pointer to its format
// F, so edits made by one test cannot reach another.
class Edicion : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use f without
    // checking it for null.
    void SetUp() override {
        ASSERT_TRUE(Cargar(p, strDEFINICION, dir));
        f = p.pFormato(QStringLiteral("F"));
        ASSERT_NE(f, nullptr);
    }
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    // Points at the format inside p and is not freed here. It goes on pointing at the same format
    // when that one is renamed.
    ClsFormato* f = nullptr;
};

// A blank field is a placeholder filed under the key CPO_KKK until it gets its definition, and a
// format can hold one at a time.
TEST_F(Edicion, CampoVacio) {
    GuionDialogosActivo g;
    // The name given is the field to insert in front of, found in any case: "b" puts the
    // placeholder between A and B.
    f->AgregarCampoVacio(QStringLiteral("b"));
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "CPO_KKK", "B", "C"}));
    f->AgregarCampoVacio(QStringLiteral("C"));
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "CPO_KKK", "B", "C"}));
    // Attempts are counted, not placeholders: two calls were made and the second was refused, yet
    // the counter says 2.
    EXPECT_EQ(f->intCamposVacios, 2);
    // In front of no item: refused alike.
    p.InsertarCampoVacio(QStringLiteral("f"), QStringLiteral("NADA"));
    // One box comes from the second insertion in front of C, the other from the insertion in front
    // of NADA. The same text serves for both refusals.
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList(2, QStringLiteral("No puede insertar dos Campos vacíos a la vez")));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList(2, QStringLiteral("Agregar Vacío")));

    // An empty name stands for the placeholder in a format where a blank insertion was tried.
    EXPECT_TRUE(f->booBorrarCampo(QString()));
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "B", "C"}));
    g->cajas.clear();
    // The placeholder is gone, but the format still turns the empty name into CPO_KKK, as the
    // message shows.
    EXPECT_FALSE(f->booBorrarCampo(QString()));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTexto, QStringLiteral("No existe ' CPO_KKK' en la Colección de Formato"));
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Error del Campo"));

    // A format that never had a blank field tries the empty name.
    ClsFormato* h = p.pFormato(QStringLiteral("H"));
    // No blank insertion was tried on H yet, so the empty name is searched for as it is, and the
    // quotes of the message hold just the blank that precedes the name.
    EXPECT_FALSE(h->booBorrarCampo(QString()));
    EXPECT_EQ(g->cajas.back().strTexto, QStringLiteral("No existe ' ' en la Colección de Formato"));
    // A group goes whole.
    EXPECT_TRUE(h->booBorrarCampo(QStringLiteral("t")));
    // C and D lived inside the group T and left with it; E, which followed the group, moves up to
    // third place.
    EXPECT_EQ(Claves(h->colCampos()), QStringList({"A", "B", "E"}));
    // In front of no item of a format without blank fields: the box, nothing inserted, but
    // counted all the same.
    g->cajas.clear();
    p.InsertarCampoVacio(QStringLiteral("H"), QStringLiteral("NADA"));
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"No puede insertar dos Campos vacíos a la vez"});
    EXPECT_EQ(Claves(h->colCampos()), QStringList({"A", "B", "E"}));
    // Counted although nothing was inserted, so from now on an empty name given to H would be
    // taken for the placeholder.
    EXPECT_EQ(h->intCamposVacios, 1);

    // The missing format of an insertion: the run-time error, then the plain box.
    g->cajas.clear();
    p.InsertarCampoVacio(QStringLiteral("NADA"), QStringLiteral("A"));
    // A missing format raises two boxes in this order: the run-time error under the title of the
    // operation, then a plain message without title or icon.
    ASSERT_EQ(g->cajas.size(), 2u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Insertar Campo Vacio"));
    EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("No se encuentra el formato 'NADA'"));
    EXPECT_EQ(g->cajas[1].strTitulo, QString());
    EXPECT_EQ(g->cajas[1].icono, Plataforma::IconoDialogo::Ninguno);
}

// Replacing a field keeps its position in the format, whether or not its name changes. Each step
// below starts from the fields that the step before it left.
TEST_F(Edicion, ModificarCampo) {
    GuionDialogosActivo g;
    // Same name (any case, blanks around): the field takes the new definition in its place.
    EXPECT_TRUE(
        f->booModificarCampo(QStringLiteral("b"), Linea(QStringLiteral(" B "), QStringLiteral("TXT"), "4")));
    // B was NUM of length 8 and becomes TXT of length 4 without moving. The key stays "B" because
    // the blanks around the new name are dropped.
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "B", "C"}));
    EXPECT_EQ(f->pCampo(QStringLiteral("B"))->strTipoCampo(), QStringLiteral("TXT"));
    EXPECT_EQ(f->pCampo(QStringLiteral("B"))->intLongCampo(), 4);
    // A new name: a new field in the old one's place.
    EXPECT_TRUE(
        f->booModificarCampo(QStringLiteral("B"), Linea(QStringLiteral("x"), QStringLiteral("NUM"), "3")));
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "X", "C"}));
    // The counter is the 5 that Linea supplies, not the 2 that B had in the definition: the new
    // field keeps nothing of the old one but its place.
    EXPECT_EQ(f->pCampo(QStringLiteral("X"))->lngContador(), 5);
    EXPECT_TRUE(g->cajas.empty());
    // The name of another field: refused, nothing changes.
    EXPECT_FALSE(
        f->booModificarCampo(QStringLiteral("X"), Linea(QStringLiteral("C"), QStringLiteral("NUM"), "3")));
    // C is already a key of the collection, so the replacement is refused with the duplicate-key
    // error and X is still in second place.
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "X", "C"}));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Agregar Campo"));
    EXPECT_TRUE(g->cajas[0].strTexto.startsWith(QStringLiteral("Esta clave ya está asociada")));

    // Through the processor: add at the end, change, delete.
    g->cajas.clear();
    // One call does three jobs. An empty field name adds at the end, a field name with false
    // replaces that field, and a field name with true deletes it, in which case the definition may
    // be an empty collection.
    EXPECT_TRUE(p.booABM_Campo(QStringLiteral("f"), QString(),
                               Linea(QStringLiteral("Z"), QStringLiteral("TXT"), "2"), false));
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"A", "X", "C", "Z"}));
    EXPECT_TRUE(p.booABM_Campo(QStringLiteral("F"), QStringLiteral("Z"),
                               Linea(QStringLiteral("Y"), QStringLiteral("TXT"), "2"), false));
    EXPECT_TRUE(p.booABM_Campo(QStringLiteral("F"), QStringLiteral("A"), Coleccion(), true));
    // The three calls in turn: Z is added after C, Z becomes Y in the same place, and A is removed
    // from the front.
    EXPECT_EQ(Claves(f->colCampos()), QStringList({"X", "C", "Y"}));
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_FALSE(p.booABM_Campo(QStringLiteral("NADA"), QString(),
                                Linea(QStringLiteral("Q"), QStringLiteral("TXT"), "2"), false));
    // A single box here, unlike InsertarCampoVacio, which puts a run-time error before the same
    // message.
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTexto, QStringLiteral("No se encuentra el formato 'NADA'"));
    EXPECT_EQ(g->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
}

// What a format keeps of its fields to read every line (which fields tell the type, where they
// lie, the record length, the objects of MAO) follows a field changed in place, a field added and
// a format added, as the fields themselves tell it.
TEST_F(Edicion, LosRegistrosSiguenALosCamposCambiados) {
    GuionDialogosActivo g;
    // Starts from Linea and overwrites the entries that make a field tell the record type or feed
    // an object. The type flag is set just when a blind value is given, so passing an empty
    // strCiego yields an ordinary field.
    const auto Campo = [](const QString& strNombre, const QString& strTipo, const char* szLongitud,
                          const QString& strCiego, const QString& strObjeto, const QString& strPropiedad) {
        Coleccion c = Linea(strNombre, strTipo, QString::fromLatin1(szLongitud));
        c.booAsignar(QStringLiteral("CPO_CIE"), Variante(strCiego));
        c.booAsignar(QStringLiteral("CPO_DEF"), Variante(strCiego.isEmpty() ? QString() : QStringLiteral("s")));
        c.booAsignar(QStringLiteral("CPO_OBJ"), Variante(strObjeto));
        c.booAsignar(QStringLiteral("CPO_PRO"), Variante(strPropiedad));
        return c;
    };
    // A takes 2 characters, B 8 and C 1, so the type character is the eleventh, here X. G and H
    // look at the first character, which is "a", and do not match.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa12345678X")), f);
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa12345678x")), f) << "in capitals";
    EXPECT_EQ(f->lnglongitud(), 11);
    // The type field's blind value changed in place.
    ASSERT_TRUE(f->booModificarCampo(QStringLiteral("C"),
                                     Campo(QStringLiteral("C"), QStringLiteral("TXT"), "1", QStringLiteral("ñ"),
                                           QString(), QString())));
    // The old value X must stop matching at once; a format that kept its earlier type value would
    // still claim this line.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa12345678X")), nullptr);
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa12345678ñ")), f);
    // The comparison in capitals covers letters outside ASCII as well: ñ and Ñ both match.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa12345678Ñ")), f);
    // A shorter field, once the positions are laid out again: the type is read where it now lies.
    ASSERT_TRUE(f->booModificarCampo(QStringLiteral("B"), Linea(QStringLiteral("B"), QStringLiteral("NUM"), "4")));
    // The record length follows the change straight away, 2 + 4 + 1 = 7, while the start positions
    // of the fields wait for booAgregar_LngIni_Campos below.
    EXPECT_EQ(f->lnglongitud(), 7);
    ASSERT_TRUE(f->booAgregar_LngIni_Campos());
    // With B at 4 characters the type field C lies at position 7, where this line has Ñ.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa1234Ñ")), f);
    // Position 7 of the old, longer line holds the digit 5, so the line no longer belongs to F.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa12345678Ñ")), nullptr);
    // A second type field added at the end.
    ASSERT_TRUE(f->booAgregarCampo(Campo(QStringLiteral("D"), QStringLiteral("TXT"), "2", QStringLiteral(" z "),
                                         QStringLiteral("OTRO"), QStringLiteral("DE")),
                                   true));
    ASSERT_TRUE(f->booAgregar_LngIni_Campos());
    EXPECT_EQ(f->lnglongitud(), 9);
    // Both type fields must agree. This line ends at position 7 and has nothing where D should be.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa1234Ñ")), nullptr);
    // D was given " z " as its blind value and matches "Z " in its two characters: the blanks
    // around the value and its case do not count.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("aa1234ÑZ ")), f);
    // MAO: each object's properties in its own collection, whatever lies between them.
    ASSERT_TRUE(f->booModificarCampo(QStringLiteral("C"),
                                     Campo(QStringLiteral("C"), QStringLiteral("TXT"), "1", QStringLiteral("ñ"),
                                           QStringLiteral("O"), QStringLiteral("PC"))));
    // A feeds O.PA, C feeds O.PC and D feeds OTRO.DE, while B, lying between A and C, has no
    // object. PA and PC must still end up in one collection under O.
    Coleccion mao;
    QString strFormato;
    ASSERT_TRUE(p.booFTO_MAO(QStringLiteral("aa1234ÑZ "), mao, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("F"));
    EXPECT_EQ(Claves(mao), QStringList({"O", "OTRO"}));
    EXPECT_EQ(Claves(*mao.Item(QStringLiteral("O")).colValor()), QStringList({"PA", "PC"}));
    EXPECT_EQ(mao.Item(QStringLiteral("O")).colValor()->Item(QStringLiteral("PC")).strValor(), QStringLiteral("Ñ"));
    // The value keeps the trailing blank of its two-character field.
    EXPECT_EQ(mao.Item(QStringLiteral("OTRO")).colValor()->Item(QStringLiteral("DE")).strValor(), QStringLiteral("Z "));
    // A format added after the first lines were read is tried too.
    ASSERT_TRUE(p.booAgregarFormato(QStringLiteral("NUEVO")));
    // The lines read above have already made the processor look through its formats, so this
    // checks that its list of candidates is renewed when a format arrives.
    ClsFormato* nuevo = p.pFormato(QStringLiteral("NUEVO"));
    ASSERT_NE(nuevo, nullptr);
    ASSERT_TRUE(nuevo->booAgregarCampo(Campo(QStringLiteral("T"), QStringLiteral("TXT"), "1", QStringLiteral("9"),
                                             QString(), QString()),
                                       true));
    ASSERT_TRUE(nuevo->booAgregar_LngIni_Campos());
    // A line of one character is enough, since the new format has a single type field of length 1.
    EXPECT_EQ(p.pFormatoDeRegistro(QStringLiteral("9")), nuevo);
    EXPECT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'|').toStdString();
}

// Renaming changes the key in the processor's collection and the name inside the format together,
// and leaves the format in its place.
TEST_F(Edicion, RenombrarFormato) {
    GuionDialogosActivo g;
    EXPECT_TRUE(p.booModificarFormato(QStringLiteral("f"), QStringLiteral(" nuevo ")));
    EXPECT_EQ(NombresFormatos(p), QStringList({"NUEVO", "G", "H"}));
    // f was taken before the renaming and still reads the right object, so the format was renamed
    // and not replaced by a copy.
    EXPECT_EQ(f->strNombre(), QStringLiteral("NUEVO"));
    EXPECT_EQ(p.pFormato(QStringLiteral("F")), nullptr);
    EXPECT_TRUE(g->cajas.empty());

    // The name of another format, or its own: the format keeps its name and place.
    for (const char* nuevo : {"H", "nuevo", " NUEVO "}) {
        // H belongs to another format, and the other two are the current name of this one in
        // another case or with blanks. A format's own name counts as taken too.
        SCOPED_TRACE(nuevo);
        g->cajas.clear();
        EXPECT_FALSE(p.booModificarFormato(QStringLiteral("NUEVO"), QString::fromLatin1(nuevo)));
        EXPECT_EQ(NombresFormatos(p), QStringList({"NUEVO", "G", "H"}));
        EXPECT_EQ(f->strNombre(), QStringLiteral("NUEVO"));
        ASSERT_EQ(g->cajas.size(), 2u);
        EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Modificar Formato"));
        EXPECT_EQ(g->cajas[1].strTitulo, QStringLiteral("Error del Formato"));
        // The message quotes the new name as it was passed, with its case and blanks, so the
        // expected text is built from the raw argument.
        EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("El Formato ") + QString::fromLatin1(nuevo) +
                                            QStringLiteral(" definido existe"));
    }
    g->cajas.clear();
    EXPECT_FALSE(p.booModificarFormato(QStringLiteral("NADA"), QStringLiteral("OTRO")));
    // A missing format also gives two boxes, the same pair of messages as a refused name but with
    // another first text.
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList({"No se encuentra el formato 'NADA'.", "El Formato OTRO definido existe"}));
    EXPECT_FALSE(p.booModificarFormato(QStringLiteral("G"), QStringLiteral("   ")));
    // A name made of blanks is refused, and G keeps its key and its place.
    EXPECT_EQ(NombresFormatos(p), QStringList({"NUEVO", "G", "H"}));

    g->cajas.clear();
    EXPECT_TRUE(p.booBorrarFormato(QStringLiteral("g")));
    EXPECT_EQ(NombresFormatos(p), QStringList({"NUEVO", "H"}));
    EXPECT_FALSE(p.booBorrarFormato(QStringLiteral("G")));
    EXPECT_EQ(TextosCajas(g.guion()), QStringList({"No existe G' en la Colección de Formatos"}));
}

// The round trip is checked twice over: the structure read back equals the original, and a second
// save gives the same bytes as the first.
TEST_F(Edicion, GuardarCargarGuardar) {
    GuionDialogosActivo g;
    const QString f1 = dir.filePath(QStringLiteral("UNO.TXT"));
    const QString f2 = dir.filePath(QStringLiteral("DOS.TXT"));
    ASSERT_TRUE(p.booFicheroFor_Guardar(f1));
    const QByteArray b1 = ZJTest::LeerBytes(f1);
    // A blank line before each format, and every line ended.
    EXPECT_TRUE(b1.startsWith(" \r\n F    |     1 | A"));
    // These are the separators in front of G and H. The one before F opens the file, with no line
    // end ahead of it, and is covered by the startsWith above.
    EXPECT_EQ(b1.count("\r\n \r\n"), 2);
    EXPECT_TRUE(b1.endsWith("\r\n"));

    clsProcesadorFicheros q;
    ASSERT_TRUE(q.booFormatos_Cargar(f1));
    EXPECT_EQ(Estructura(q), Estructura(p));
    // K has 1 character and L has 6; the group has 2 rows of M and N, 2 + 3 characters each, so
    // the record is 17 long.
    EXPECT_EQ(q.pFormato(QStringLiteral("G"))->lnglongitud(), 1 + 6 + 2 * 5);
    ASSERT_TRUE(q.booFormatos_Guardar(f2));
    EXPECT_EQ(ZJTest::LeerBytes(f2), b1);

    // Saving the changes rewrites the file that was loaded.
    ASSERT_TRUE(q.booABM_Campo(QStringLiteral("H"), QStringLiteral("E"), Coleccion(), true));
    // The target is f1, the file q was loaded from, although q was last saved to f2: saving to
    // another path does not change where the changes go.
    ASSERT_TRUE(q.booFicheroFor_GuardarCambios());
    clsProcesadorFicheros r;
    ASSERT_TRUE(r.booFormatos_Cargar(f1));
    // E was the last item of H, so the group T now closes the format.
    EXPECT_EQ(Claves(r.pFormato(QStringLiteral("H"))->colCampos()), QStringList({"A", "B", "T"}));
    EXPECT_TRUE(g->cajas.empty());

    // No formats: an empty file.
    clsProcesadorFicheros vacio;
    ASSERT_TRUE(vacio.booFormatos_Guardar(f2));
    EXPECT_EQ(QFileInfo(f2).size(), 0);
}

// Numbers wider than their column (a counter of six digits, a group of 1,000 rows and 100
// fields) widen it, as texts do: what is saved reads back the same and saves to the same bytes.
TEST(EdicionAnchos, GuardarCargarGuardarConNumerosAnchos) {
    GuionDialogosActivo g;
    QTemporaryDir dir;
    // The counter 123456, the length 12345, the 1000 rows and the 100 fields are the wide numbers;
    // each must survive being laid out in columns.
    QString strTexto = QStringLiteral(" W | 123456 | A | TXT | 2 |   | S\r\n"
                                      " W | 7 | B | TXT | 12345\r\n"
                                      " W | TAB | FILAS | 1000 | 100\r\n");
    // The TAB line announces 100 fields, and these are the lines that supply them.
    for (int i = 1; i <= 100; ++i)
        strTexto += QStringLiteral(" W | - | C%1 | TXT | 1\r\n").arg(i);
    clsProcesadorFicheros p;
    ASSERT_TRUE(Cargar(p, strTexto, dir));
    ASSERT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'\n').toStdString();
    const QStringList original = Estructura(p);
    // Makes sure the group was really loaded, so that the comparison further down is not between
    // two lists that lack it.
    ASSERT_TRUE(original.contains(QStringLiteral("W.TAB FILASx1000")));

    const QString f1 = dir.filePath(QStringLiteral("UNO.TXT"));
    const QString f2 = dir.filePath(QStringLiteral("DOS.TXT"));
    ASSERT_TRUE(p.booFicheroFor_Guardar(f1));
    clsProcesadorFicheros q;
    ASSERT_TRUE(q.booFormatos_Cargar(f1));
    EXPECT_EQ(Estructura(q), original);
    const ClsFormato* w = q.pFormato(QStringLiteral("W"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lngContadorCampo(QStringLiteral("A")), 123456);
    EXPECT_EQ(w->pTabla(QStringLiteral("FILAS"))->lngFilas(), 1000);
    EXPECT_EQ(w->pTabla(QStringLiteral("FILAS"))->intCampos(), 100);
    // 2 for A, 12345 for B and 1000 rows of 100 one-character fields make 112347.
    EXPECT_EQ(w->lnglongitud(), 2 + 12345 + 1000 * 100);
    ASSERT_TRUE(q.booFormatos_Guardar(f2));
    EXPECT_EQ(ZJTest::LeerBytes(f2), ZJTest::LeerBytes(f1));
    EXPECT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'\n').toStdString();
}

// Three saves that must not happen: no file loaded before, no file name, and a definition that is
// not complete.
TEST_F(Edicion, GuardarRechazado) {
    GuionDialogosActivo g;
    clsProcesadorFicheros nuevo;
    EXPECT_FALSE(nuevo.booFicheroFor_GuardarCambios());
    EXPECT_EQ(TextosCajas(g.guion()),
              QStringList({"No se pueden guardar los cambios si no se ha cargado previamente el formato"}));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Guardar Cambios"}));
    g->cajas.clear();
    EXPECT_FALSE(p.booFicheroFor_Guardar(QString()));
    EXPECT_EQ(TextosCajas(g.guion()), QStringList({"No se pueden abrir el fichero ' ' nombre Vacío"}));

    // A blank field still waiting for its definition cannot be written: the file stays as it was.
    const QString fichero = dir.filePath(QStringLiteral("DEF.TXT"));
    // The bytes before the attempt, to compare with afterwards, since saving the changes is what
    // would rewrite this file.
    const QByteArray antes = ZJTest::LeerBytes(fichero);
    f->AgregarCampoVacio(QStringLiteral("B"));
    g->cajas.clear();
    EXPECT_FALSE(p.booFicheroFor_GuardarCambios());
    EXPECT_EQ(ZJTest::LeerBytes(fichero), antes);
    ASSERT_FALSE(g->cajas.empty());
    // Just the last box is looked at; it names CPO_NOM, the field name that the placeholder does
    // not have yet.
    EXPECT_EQ(g->cajas.back().strTitulo, QStringLiteral("Campo"));
    EXPECT_EQ(g->cajas.back().strTexto, QStringLiteral("CPO_NOM - Falta Dato Obligatorio"));
}

TEST_F(Edicion, LineasDeDefinicion) {
    Coleccion lineas;
    ClsFormato vacio;
    vacio.strNombre(QStringLiteral("V"));
    // A format without items still gives its separating line, a single blank.
    EXPECT_TRUE(vacio.booFicheroFormato(QStringLiteral("|"), lineas));
    EXPECT_EQ(lineas.Count(), 1);
    EXPECT_EQ(lineas.Item(1).strValor(), QStringLiteral(" "));
    const ClsFormato* gf = p.pFormato(QStringLiteral("G"));
    EXPECT_TRUE(gf->booFicheroFormato(QStringLiteral("|"), lineas));
    // The lines are appended: 1 from V, then for G a blank line, K and L, the TAB line, and M and
    // N, which makes 7.
    ASSERT_EQ(lineas.Count(), 1 + 1 + 2 + 1 + 2);
    EXPECT_EQ(lineas.Item(2).strValor(), QStringLiteral(" "));
    EXPECT_TRUE(lineas.Item(5).strValor().contains(QStringLiteral("| TAB ")));
}

TEST_F(Edicion, ListasDeFormatos) {
    GuionDialogosActivo g;
    Coleccion datos;
    // An old entry that the call must throw away: afterwards the count is 3, not 4.
    datos.booAgregar(Variante(QStringLiteral("viejo")));
    p.ColeccionFormato(datos);
    EXPECT_EQ(Texto(datos, 1) + Texto(datos, 2) + Texto(datos, 3), QStringLiteral("FGH"));
    EXPECT_EQ(datos.Count(), 3);

    ASSERT_TRUE(p.booFormat_Con_Sin_Tabla(datos));
    ASSERT_EQ(datos.Count(), 3);
    // Each entry is itself a collection, filed under the format's name, and its second item is
    // "TAB" if the format has a group and empty if not.
    EXPECT_EQ(Texto(*datos.Item(QStringLiteral("F")).colValor(), 2), QString());
    EXPECT_EQ(Texto(*datos.Item(QStringLiteral("G")).colValor(), 2), QStringLiteral("TAB"));
    ASSERT_TRUE(p.booAgregarFormato(QStringLiteral("SIN")));
    EXPECT_FALSE(p.booFormat_Con_Sin_Tabla(datos)) << "a format without items";
    EXPECT_EQ(datos.Count(), 3);

    p.ListaTiposDeCampo(datos);
    EXPECT_EQ(datos.Count(), 14);
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Edicion, RejillaYResumen) {
    GuionDialogosActivo g;
    Coleccion lista;
    lista.booAgregar(Variante(QStringLiteral("antes")));
    ASSERT_TRUE(p.booGridCampos_Formato(QStringLiteral("f"), lista));
    // The entry already there plus one row for each of F's three fields. Rows are added after what
    // the list holds, unlike the format lists above.
    EXPECT_EQ(lista.Count(), 4) << "appended";
    EXPECT_TRUE(Texto(lista, 2).startsWith(QStringLiteral("1\tA\tTXT\t2")));
    // A group among the items: its message, once, and the fields' rows.
    EXPECT_FALSE(p.booGridCampos_Formato(QStringLiteral("G"), lista));
    // The call returns false because of FILAS, yet the rows of K and L are added to the four
    // already there.
    EXPECT_EQ(lista.Count(), 6);
    EXPECT_EQ(TextosCajas(g.guion()), QStringList({"Esta intentando cargar una Tabla en un Grid Campos"}));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Carga de Campos"}));

    // Two formats of three and two fields give five rows.
    ASSERT_TRUE(p.booBorrarFormato(QStringLiteral("H")));
    ASSERT_TRUE(p.pFormato(QStringLiteral("G"))->booBorrarCampo(QStringLiteral("FILAS")));
    p.ResumenFormatos(lista);
    // F gives three rows and G, now without its group, two. The six older rows are gone, so this
    // call replaces the list instead of adding to it.
    EXPECT_EQ(lista.Count(), 5);

    g->cajas.clear();
    EXPECT_FALSE(p.booGridCampos_Formato(QStringLiteral("NADA"), lista));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Grid Campos"}));
}

TEST_F(Edicion, InformeYDescripciones) {
    GuionDialogosActivo g;
    Coleccion informe;
    informe.booAgregar(Variante(QStringLiteral("antes")));
    f->ObtenerInforme(informe);
    // One entry from before, three heading lines, one line per field of F, then an empty line and
    // the one with the record length: 9 in total.
    ASSERT_EQ(informe.Count(), 1 + 3 + 3 + 2);
    EXPECT_EQ(Texto(informe, 3), QStringLiteral("    Formato: F"));
    EXPECT_EQ(Texto(informe, 8), QString());
    EXPECT_EQ(Texto(informe, 9), QStringLiteral("    Formato: F  tiene longitud de Registro 11"));

    ClsFormato vacio;
    vacio.strNombre(QStringLiteral("V"));
    Coleccion iv;
    vacio.ObtenerInforme(iv);
    // Without fields what remains is the heading of three lines and the two closing ones.
    EXPECT_EQ(iv.Count(), 5);
    EXPECT_EQ(Texto(iv, 5), QStringLiteral("    Formato: V  tiene longitud de Registro 0"));

    // Numbers of the descriptions, in order across the group: the viewer and the import
    // manager tell the fields apart by them.
    Coleccion desc;
    desc.booAgregar(Variante(QStringLiteral("antes")));
    // Success is told by an empty return value, and the descriptions are added after what desc
    // already holds.
    EXPECT_TRUE(p.ObtenerDatosFormato(QStringLiteral("h"), desc).booEsVacio());
    ASSERT_EQ(desc.Count(), 6);
    QStringList numeros;
    // Item 1 is the entry from before, so the five fields of H are items 2 to 6. In each one, item
    // 1 is the format name, item 2 the number and item 8 the field name.
    for (int i = 2; i <= 6; ++i) {
        const auto c = desc.Item(i).colValor();
        ASSERT_TRUE(c);
        EXPECT_EQ(Texto(*c, 1), QStringLiteral("H"));
        numeros << Texto(*c, 8) + u'=' + c->Item(2).strCStr();
    }
    // The numbers start at 0 and do not restart inside the group: C and D take 2 and 3, and E goes
    // on with 4.
    EXPECT_EQ(numeros, QStringList({"A=0", "B=1", "C=2", "D=3", "E=4"}));
    EXPECT_TRUE(g->cajas.empty());
    p.ObtenerDatosFormato(QStringLiteral("NADA"), desc);
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Obtener Datos Formato"}));

    // The summary stops at the first group.
    Coleccion resumen;
    p.pFormato(QStringLiteral("G"))->ObtenerResumen(resumen);
    // Three heading lines plus K and L. FILAS ends the listing, so neither the group nor M and N
    // appear.
    ASSERT_EQ(resumen.Count(), 3 + 2);
    EXPECT_TRUE(Texto(resumen, 4).startsWith(QStringLiteral("    3  K")));
}

// Lists the values of a record object by object, under a heading with the format's name.
TEST_F(Edicion, ListaConValores) {
    GuionDialogosActivo g;
    QTemporaryDir d;
    clsProcesadorFicheros q;
    // TOT names no object, so it has no line in the listing expected below.
    ASSERT_TRUE(Cargar(q,
                       QStringLiteral(" R | 1 | NIF | TXT | 9 | | | NIF | | RET | NIF\r\n"
                                      " R | 2 | NOM | TXT | 9 | | | Nombre | | RET | NOMBRE\r\n"
                                      " R | 3 | TOT | NUM | 9\r\n"),
                       d));
    // Builds the nested shape that the listing reads: a collection keyed by object name whose
    // value is another collection, keyed by property name.
    auto mao = [](const char* nif, const char* nombre) {
        auto ret = Coleccion::Nueva();
        ret->booAgregar(Variante(QString::fromLatin1(nif)), QStringLiteral("NIF"));
        ret->booAgregar(Variante(QString::fromLatin1(nombre)), QStringLiteral("NOMBRE"));
        Coleccion c;
        c.booAgregar(Variante(ret), QStringLiteral("RET"));
        return c;
    };
    Coleccion lineas;
    // A leftover line that the first call must discard, since the comparison below allows eight
    // lines and no more.
    lineas.booAgregar(Variante(QStringLiteral("de otra vez")));
    Coleccion m1 = mao("11111111H", "PRIMERO");
    ASSERT_TRUE(q.booLstbox_Maestro_For(QStringLiteral("r"), m1, lineas));
    const QStringList esperadas = {QString(100, u'-'),
                                   "    Formato: R",
                                   QString(100, u'-'),
                                   " ",
                                   "    Objeto: RET",
                                   " ",
                                   "    Propiedad  NIF 11111111H",
                                   "    Propiedad  NOMBRE PRIMERO"};
    QStringList leidas;
    for (const Variante& v : lineas)
        leidas << v.strValor();
    EXPECT_EQ(leidas, esperadas);
    // A second record replaces the lines of the first.
    Coleccion m2 = mao("22222222J", "SEGUNDO");
    // Still eight lines afterwards: the second record does not pile up under the first.
    ASSERT_TRUE(q.booLstbox_Maestro_For(QStringLiteral("R"), m2, lineas));
    EXPECT_EQ(lineas.Count(), 8);
    EXPECT_EQ(Texto(lineas, 7), QStringLiteral("    Propiedad  NIF 22222222J"));
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_FALSE(q.booLstbox_Maestro_For(QStringLiteral("NADA"), m2, lineas));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Listbox_MAO"}));
}
