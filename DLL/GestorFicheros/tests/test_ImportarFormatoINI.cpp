// Formats of a definition file carried over into formats kept in INI files.
#include "AyudasVozido.h"
#include "Ini.h"
#include "clsFPFichero.h"
#include "clsProcesadorFicheros.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// Four formats, A, T, B and C, each with a key field TIPO holding its own value: 01, T, 02 and 03.
// T has a TAB row, which makes it the one that cannot be imported. A mixes types and has a row
// marked OCULTO. Expected positions and lengths below derive from the sizes here, so changing a
// size breaks them.
const QString strDEFINICION =
    QStringLiteral(" A | -  | TIPO | NUM  | 2 | 01 | S | Tipo A    | S |  |  |\n"
                   " A | 1  | NIF  | TXT  | 9 |    |   | NIF       | S |  |  |\n"
                   " A | 2  | IMP  | CENT | 5 |    |   | Importe   |   |  |  |\n"
                   " A | 3  | OCU  | TXT  | 2 |    |   | Oculto    |   |  |  | OCULTO\n"
                   "\n"
                   " T | -  | TIPO | TXT  | 1 | T  | S | Tipo T    | S |  |  |\n"
                   " T | TAB| G    | 2    | 1 |\n"
                   " T | -  | F    | TXT  | 2 |    |   | F         |   |  |  |\n"
                   "\n"
                   " B | -  | TIPO | NUM  | 2 | 02 | S | Tipo B    | S |  |  |\n"
                   " B | 4  | NOM  | TXT  | 6 |    |   | Nombre    |   |  |  |\n"
                   "\n"
                   " C | -  | TIPO | NUM  | 2 | 03 | S | Tipo C    | S |  |  |\n");

// Each test gets two loaded processors: p with all four formats, and sinTablas with the three that
// can be imported. Tests that expect a clean import use the second, so that the notice about T
// does not get in the way.
class Importar : public ::testing::Test {
protected:
    void SetUp() override {
        // Dialogs raised while loading go to this script, which ends with SetUp. Each test opens
        // its own and starts with no boxes.
        GuionDialogosActivo g;
        ASSERT_TRUE(Cargar(p, strDEFINICION, dir));
        ASSERT_EQ(p.colFormatos().Count(), 4);
        // The same definitions without the format with a repeated group.
        QString s = strDEFINICION;
        QStringList lineas = s.split(u'\n');
        // A row belongs to the format named in its first column, so dropping the lines that start
        // with T after trimming removes that format whole. Blank separator lines stay.
        lineas.erase(std::remove_if(lineas.begin(), lineas.end(),
                                    [](const QString& l) { return l.trimmed().startsWith(u'T'); }),
                     lineas.end());
        ASSERT_TRUE(Cargar(sinTablas, lineas.join(u'\n'), dir, QStringLiteral("SIN.TXT")));
        ASSERT_EQ(sinTablas.colFormatos().Count(), 3);
    }
    // Names come in collection order, so comparing this list checks the order of import as well as
    // which formats arrived.
    QStringList Nombres(const clsFPFichero& f) const {
        QStringList l;
        for (const Variante& v : f.colFormatos())
            l << v.objComo<clsFPFormato>()->strNombre();
        return l;
    }
    // Declared before the processors and so destroyed after them; the folder and its files go when
    // the test ends.
    QTemporaryDir dir;
    clsProcesadorFicheros p;
    clsProcesadorFicheros sinTablas;
};

// The pointer is borrowed: the temporary owner dies with the return statement, so it stays good
// only while the collection of fic keeps the format.
clsFPFormato* Formato(clsFPFichero& fic, const QString& s) {
    return fic.colFormatos().Item(s).objComo<clsFPFormato>().get();
}
clsFPCampo* Campo(clsFPFormato* f, const QString& s) {
    return f->colCampos().Item(s).objComo<clsFPCampo>().get();
}

} // namespace

TEST_F(Importar, TodosEnOrdenInversoConSusCampos) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    ASSERT_TRUE(fic.booImportarFormato(sinTablas));
    // Without a list the source is walked from last to first: A, B, C arrives as C, B, A.
    EXPECT_EQ(Nombres(fic), QStringList({"C", "B", "A"}));
    EXPECT_TRUE(g->cajas.empty()) << "every type kept";

    clsFPFormato* a = Formato(fic, QStringLiteral("A"));
    // An imported format stays at 0; a number appears only after saving and loading, as the round
    // trip test shows with 3.
    EXPECT_EQ(a->lngNumero(), 0) << "not renumbered";
    EXPECT_EQ(a->strDescripcionCAS(), QString());
    // The sum of the field sizes: 2 + 9 + 5 + 2 = 18.
    EXPECT_EQ(a->lnglongitud(), 18);
    ASSERT_EQ(a->colCampos().Count(), 4);
    clsFPCampo* tipo = Campo(a, QStringLiteral("TIPO"));
    EXPECT_TRUE(tipo->booClave());
    EXPECT_FALSE(tipo->booModificable());
    EXPECT_TRUE(tipo->booObligatorio());
    EXPECT_EQ(tipo->strTipo(), QStringLiteral("NUM"));
    EXPECT_EQ(tipo->strValorDefecto(), QStringLiteral("01")) << "kept as the blind value";
    EXPECT_EQ(tipo->lngPosicionInicial(), 1);
    EXPECT_EQ(tipo->lnglongitud(), 2);
    EXPECT_EQ(tipo->strDescripcionCAS(), QStringLiteral("Tipo A"));
    EXPECT_EQ(tipo->strDescripcionEUS(), QStringLiteral("@"));
    EXPECT_EQ(tipo->lngLongitudMaxima(), -1);
    EXPECT_EQ(tipo->lngNumero(), 1);
    clsFPCampo* nif = Campo(a, QStringLiteral("NIF"));
    EXPECT_FALSE(nif->booClave());
    EXPECT_TRUE(nif->booModificable());
    EXPECT_TRUE(nif->booImportable());
    // Positions count from 1 and follow the sizes: TIPO takes 1 to 2, NIF starts at 3 and takes 9,
    // so IMP starts at 12.
    EXPECT_EQ(nif->lngPosicionInicial(), 3);
    EXPECT_EQ(nif->lngContador(), 1);
    EXPECT_EQ(nif->strTipo(), QStringLiteral("TXT"));
    EXPECT_EQ(Campo(a, QStringLiteral("IMP"))->strTipo(), QStringLiteral("NUM"));
    EXPECT_EQ(Campo(a, QStringLiteral("IMP"))->lngPosicionInicial(), 12);
    // The OCULTO mark of the definition row arrives as a field that is not importable; the field
    // itself is kept and still counts in the length.
    EXPECT_FALSE(Campo(a, QStringLiteral("OCU"))->booImportable());
    EXPECT_EQ(Campo(a, QStringLiteral("OCU"))->lngNumero(), 4);

    // The blind value 01 still identifies records by its comparable form.
    for (const char* r : {"01", "1 ", " 1", "01xxxxxxxx"})
        EXPECT_TRUE(a->booIdentificarRegistro(QString::fromLatin1(r))) << r;
    EXPECT_FALSE(a->booIdentificarRegistro(QStringLiteral("02")));
    fic.GenerarDatosCalculados();
    Coleccion col;
    QString strFormato;
    // Two characters of TIPO plus six of NOM. The 02 selects B, and the value keeps its trailing
    // blanks.
    EXPECT_TRUE(fic.booRecuperarValoresRegistro(QStringLiteral("02Ane   "), col, strFormato, true));
    EXPECT_EQ(strFormato, QStringLiteral("B"));
    EXPECT_EQ(col.Item(QStringLiteral("NOM")).strValor(), QStringLiteral("Ane   "));
}

TEST_F(Importar, PorListaDeNombresYPosiciones) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Coleccion lista;
    // Names are matched without regard to case, and a number is a position in the source counted
    // from 1, so 1 means A. With a list, the result follows the list's order, not the reverse one.
    lista.booAgregar(Variante(QStringLiteral("b")));
    lista.booAgregar(Variante(int32_t(1)));
    ASSERT_TRUE(fic.booImportarFormato(sinTablas, &lista));
    EXPECT_EQ(Nombres(fic), QStringList({"B", "A"}));
}

TEST_F(Importar, UnFormatoConTablasSeSalta) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    // Skipping a format with tables is no failure: the answer stays true and only the box tells
    // that T was left out.
    EXPECT_TRUE(fic.booImportarFormato(p));
    EXPECT_EQ(Nombres(fic), QStringList({"C", "B", "A"}));
    EXPECT_TRUE(TextosCajas(g.guion()).contains(
        QStringLiteral("No se puede importar el formato 'T' ya que contiene tablas.")));
}

TEST_F(Importar, NombreRepetidoOEntradaSinFormato) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    Coleccion lista;
    lista.booAgregar(Variante(QStringLiteral("B")));
    ASSERT_TRUE(fic.booImportarFormato(sinTablas, &lista));
    // Taken before the second import, to show that the repeated name does not replace what the
    // collection holds.
    const auto antes = fic.colFormatos().Item(QStringLiteral("B")).objValor();
    g->cajas.clear();
    lista.booAgregar(Variante(QStringLiteral("C")));
    // The list is now B and C. B is already there, which makes the answer false, yet C is still
    // added: one bad entry does not stop the rest.
    EXPECT_FALSE(fic.booImportarFormato(sinTablas, &lista));
    EXPECT_EQ(Nombres(fic), QStringList({"B", "C"}));
    EXPECT_EQ(fic.colFormatos().Item(QStringLiteral("B")).objValor(), antes)
        << "the existing format untouched";
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Importar Formato"});

    g->cajas.clear();
    Coleccion malas;
    malas.booAgregar(Variante(QStringLiteral("NINGUNO")));
    // The source has three formats, so position 9 matches none. This entry and the unknown name
    // give one box each, and A, last in the list, still goes in.
    malas.booAgregar(Variante(int32_t(9)));
    malas.booAgregar(Variante(QStringLiteral("A")));
    EXPECT_FALSE(fic.booImportarFormato(sinTablas, &malas));
    EXPECT_EQ(Nombres(fic), QStringList({"B", "C", "A"}));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Importar Formato", "Importar Formato"}));
}

TEST_F(Importar, GuardadoYLeidoDeVuelta) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    ASSERT_TRUE(fic.booImportarFormato(sinTablas));
    const QString strRuta = dir.filePath(QStringLiteral("IMPORTADO.INI"));
    ASSERT_TRUE(fic.booGuardar(strRuta));
    // Descriptions never given leave no key.
    EXPECT_FALSE(Plataforma::booExisteClave(strRuta, QStringLiteral("Formato01"), QStringLiteral("DES_CAS")));
    EXPECT_FALSE(Plataforma::booExisteClave(strRuta, QStringLiteral("Formato01"), QStringLiteral("DES_EUS")));
    EXPECT_FALSE(Plataforma::booExisteClave(strRuta, QStringLiteral("General"), QStringLiteral("DES_CAS")));
    // Sections are numbered in collection order, so A, imported last of three, is Formato03, and
    // its first field is TIPO.
    EXPECT_TRUE(
        Plataforma::booExisteClave(strRuta, QStringLiteral("Formato03_Campo01"), QStringLiteral("TAG")));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato03"), QStringLiteral("NOMBRE")),
              QStringLiteral("A"));
    // A separate object, so that what is checked next can only come from the file.
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(strRuta));
    EXPECT_EQ(Nombres(leido), QStringList({"C", "B", "A"}));
    clsFPFormato* a = Formato(leido, QStringLiteral("A"));
    EXPECT_EQ(a->strDescripcionCAS(), QString());
    EXPECT_EQ(a->strDescripcionEUS(), QStringLiteral("@"));
    EXPECT_EQ(a->lngNumero(), 3);
    // The blind value is held in its comparable form once read back.
    EXPECT_EQ(Campo(a, QStringLiteral("TIPO"))->strValorDefecto(), QStringLiteral("1"));
    Coleccion filasAntes, filasDespues;
    Formato(fic, QStringLiteral("B"))->ObtenerDatosFormato(filasAntes);
    Formato(leido, QStringLiteral("B"))->ObtenerDatosFormato(filasDespues);
    // Equal counts are required first, since the loop reads the same row number from both
    // collections.
    ASSERT_EQ(filasAntes.Count(), filasDespues.Count());
    for (int32_t i = 1; i <= filasAntes.Count(); ++i) {
        for (int32_t j = 3; j <= 13; ++j) {
            if (j == 7) continue; // the default value, in its comparable form after the load
            EXPECT_EQ(filasAntes.Item(i).colValor()->Item(j), filasDespues.Item(i).colValor()->Item(j))
                << i << "," << j;
        }
    }
}

// Each type of the definition file becomes the INI type that accepts what its records hold: the
// unsigned amounts are digits and are checked as numbers; the signed ones and the rest stay text.
TEST_F(Importar, TiposDeLosCampos) {
    // NE+ shows that the type decides and not the value: 00042 is all digits, yet the field
    // becomes text.
    const struct {
        const char* tipo;
        const char* valor; // a value of that type as a record holds it
        const char* esperado;
    } casos[] = {
        {"NUM", "00042", "NUM"},   {"TXT", "ab c ", "TXT"},    {"CENT", "01250", "NUM"},
        {"CENT3", "01250", "NUM"}, {"CENT+-", "-0125", "TXT"}, {"CENT3+-", "+0125", "TXT"},
        {"NUM+-", "-0042", "TXT"}, {"DEC3", "1.250", "TXT"},   {"DEC3+-", "+1.250", "TXT"},
        {"NE+", "00042", "TXT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Dialogs, processor and target are new in each round, so no box or format carries over
        // from the type before.
        GuionDialogosActivo g;
        clsProcesadorFicheros proc;
        ASSERT_TRUE(Cargar(proc,
                           QStringLiteral(" X | -  | TIPO | TXT | 1 | X | S | Tipo | S |  |  |\n"
                                          " X | 1  | V    | %1 | 6 |   |   | Valor |   |  |  |\n")
                               .arg(QLatin1String(c.tipo)),
                           dir, QStringLiteral("TIPOS.TXT")));
        // Boxes from loading the definition are dropped, so the count below covers the import
        // alone.
        g->cajas.clear();
        clsFPFichero fic;
        ASSERT_TRUE(fic.booImportarFormato(proc));
        clsFPFormato* x = Formato(fic, QStringLiteral("X"));
        ASSERT_NE(x, nullptr);
        const QString strTipo = Campo(x, QStringLiteral("V"))->strTipo();
        EXPECT_EQ(strTipo, QLatin1String(c.esperado));
        // Only a type turned into text is reported.
        const bool booAviso = strTipo == u"TXT" && QLatin1String(c.tipo) != u"TXT";
        ASSERT_EQ(g->cajas.size(), booAviso ? 1u : 0u);
        if (booAviso) {
            EXPECT_EQ(g->cajas[0].strTexto,
                      QStringLiteral("Campo de tipo no convertible '") + QLatin1String(c.tipo) +
                          QStringLiteral("' , se asume TEXTO.\r\n Formato: X\r\n Campo: V"));
        }

        // A record of that type passes the imported format's checks; letters in a numeric one
        // do not.
        Coleccion datos, errores;
        datos.booAgregar(Variante(QStringLiteral("X")), QStringLiteral("TIPO"));
        datos.booAgregar(Variante(QLatin1String(c.valor)), QStringLiteral("V"));
        EXPECT_TRUE(x->booValidar(datos, errores))
            << (errores.Count() ? errores.Item(1).strValor().toStdString() : "");
        Coleccion malos;
        malos.booAgregar(Variante(QStringLiteral("X")), QStringLiteral("TIPO"));
        malos.booAgregar(Variante(QStringLiteral("12A45")), QStringLiteral("V"));
        // Emptied so that the second validation does not start with errors left by the first.
        errores = Coleccion();
        // 12A45 is accepted where V became text and refused where it became NUM, that is for NUM,
        // CENT and CENT3.
        EXPECT_EQ(x->booValidar(malos, errores), strTipo == u"TXT");
    }
}
