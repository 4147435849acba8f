// The backup library's own folder routines: listings, the name without extension, the emptying and
// the deletion of a folder, the comparison of files, and links that are never followed.
#include "BFG_FIC_CS.h"

#include "ApoyoCopias.h"
#include "TestSupport.h"

using namespace ApoyoCopias;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Keeps the collection's own order; the tests sort the result wherever the order of files within
// one folder is not part of what they check.
QStringList Lista(const Coleccion& c) {
    QStringList r;
    for (const Variante& v : c)
        r << v.strCStr();
    return r;
}

// Each test works in a temporary folder of its own, and guion records the message boxes in cajas,
// so a test can check that a call was silent or which message it gave.
class FicherosCS : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString F(const QString& s) const { return dir.filePath(s); }
    // Missing parent folders are made first: "F/S/b" creates F and F/S before the file. A failed
    // ASSERT here leaves this helper only; the calling test goes on, already marked as failed.
    void Escribir(const QString& s, const QByteArray& b = "x") {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(F(s)).absolutePath()));
        ASSERT_TRUE(ZJTest::EscribirBytes(F(s), b));
    }
    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo guion;
};

TEST_F(FicherosCS, ListasDeFicherosYCarpetas) {
    Escribir("F/a");
    Escribir("F/S/b");
    Escribir("F/c.QVS");
    Escribir("F/.oculto");
    ASSERT_TRUE(QDir().mkpath(F("F/.oculta")));
    Coleccion c;
    // An entry put in beforehand tells replacing from appending: the plain listing must drop it,
    // the recursive one further down must keep it.
    c.booAgregar(Variante(QStringLiteral("antes")));
    ASSERT_TRUE(BFG_FIC::booObtenerListaArchivos(F("F"), "", c, false));
    QStringList l = Lista(c);
    l.sort();
    EXPECT_EQ(l, QStringList({"a", "c.QVS"}));
    // The lower-case pattern has to find c.QVS, so case does not count; the empty pattern above
    // let every visible file through.
    ASSERT_TRUE(BFG_FIC::booObtenerListaArchivos(F("F"), "*.qvs", c, false));
    EXPECT_EQ(Lista(c), QStringList{"c.QVS"});
    // Recursive: the earlier entries stay at the head, each subfolder's files come first.
    c.Vaciar();
    c.booAgregar(Variante(QStringLiteral("antes")));
    ASSERT_TRUE(BFG_FIC::booObtenerListaArchivos(F("F"), "*.*", c, true));
    l = Lista(c);
    // Four entries: "antes", b, a and c.QVS, with .oculto left out. The ASSERT also guards the
    // indexes below.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], "antes");
    // Recursive entries are full paths, where the plain listing gave bare names.
    EXPECT_EQ(l[1], F("F/S/b"));
    QStringList resto = l.mid(2);
    resto.sort();
    EXPECT_EQ(resto, QStringList({F("F/a"), F("F/c.QVS")}));
    // Subfolders: hidden ones left out; none at all gives an empty list.
    ASSERT_TRUE(BFG_FIC::booObtenerListaCarpetas(F("F"), c));
    // The four entries of the recursive listing are still in c before this call, so "S" alone
    // shows that they are replaced.
    EXPECT_EQ(Lista(c), QStringList{"S"});
    ASSERT_TRUE(BFG_FIC::booObtenerListaCarpetas(F("F/S"), c));
    EXPECT_TRUE(c.booVacia());
    EXPECT_TRUE(guion->cajas.empty());
    // A missing folder fails with a message, unlike the empty result above, which is a silent
    // success.
    EXPECT_FALSE(BFG_FIC::booObtenerListaCarpetas(F("no"), c));
    EXPECT_EQ(ApoyoBD::Titulos(guion.guion()),
              QStringList{"Funciones generales de ficheros:Obtener lista carpetas"});
}

TEST_F(FicherosCS, NombreSinExtension) {
    // Only the last extension goes, so "copia.tmp.QVS" gives "copia.tmp". Blanks around the name
    // are trimmed, both kinds of slash separate folders, and a name that is all extension gives an
    // empty text.
    const std::pair<const char*, const char*> casos[] = {{"/x/copia.tmp.QVS", "copia.tmp"},
                                                         {"/x/copia", "copia"},
                                                         {"/x/.QVS", ""},
                                                         {" /x/ copia .QVS ", "copia"},
                                                         {"C:\\X\\copia.tmp.QVS", "copia.tmp"}};
    for (const auto& [ruta, nombre] : casos)
        EXPECT_EQ(BFG_FIC::strExtraerNombreSinExtension(U(ruta)), U(nombre)) << ruta;
}

TEST_F(FicherosCS, CompararFicheros) {
    QByteArray b5000(5000, 'a'), b10000(10000, 'b');
    Escribir("v1", "");
    Escribir("v2", "");
    Escribir("a1", b5000);
    Escribir("a2", b5000);
    Escribir("b1", b10000);
    Escribir("b2", b10000);
    QByteArray otro = b10000;
    // Only the last of the 10000 bytes differs, so a comparison that stops early would take b1 and
    // b3 for equal. The write detaches otro from b10000, which b4 still needs unchanged.
    otro[9999] = 'c';
    Escribir("b3", otro);
    // b4 begins with all of b1 and has one byte more: only the length tells them apart.
    Escribir("b4", b10000 + "x");
    EXPECT_TRUE(BFG_FIC::booCompararFicheros(F("v1"), F("v2")));
    EXPECT_TRUE(BFG_FIC::booCompararFicheros(F("a1"), F("a2")));
    EXPECT_TRUE(BFG_FIC::booCompararFicheros(F("b1"), F("b2")));
    EXPECT_FALSE(BFG_FIC::booCompararFicheros(F("b1"), F("b3")));
    EXPECT_FALSE(BFG_FIC::booCompararFicheros(F("b1"), F("b4")));
    EXPECT_FALSE(BFG_FIC::booCompararFicheros(F("a1"), F("b1")));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(FicherosCS, VaciarYEliminarCarpetas) {
    Escribir("T/a");
    Escribir("T/.oculto");
    Escribir("T/S/b");
    // Emptying takes the visible files directly in the folder and leaves hidden files and
    // subfolders.
    BFG_FIC::VaciarCarpeta(F("T"));
    EXPECT_FALSE(QFileInfo::exists(F("T/a")));
    EXPECT_TRUE(QFileInfo::exists(F("T/.oculto")));
    EXPECT_TRUE(QFileInfo::exists(F("T/S/b")));
    // The hidden file stops the removal of its folder, named in the message.
    EXPECT_FALSE(BFG_FIC::booEliminarCarpeta(F("T")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, "No se pudo borrar la carpeta '" + F("T") + "'");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Critico);
    // A failed deletion is not undone: S and its file are already gone although the call returned
    // false.
    EXPECT_FALSE(QFileInfo::exists(F("T/S")));
    QFile::remove(F("T/.oculto"));
    EXPECT_TRUE(BFG_FIC::booEliminarCarpeta(F("T")));
    EXPECT_FALSE(QFileInfo::exists(F("T")));
}

// Links are deleted as links: what they name, a file or a folder elsewhere, stays.
TEST_F(FicherosCS, LosEnlacesNoSeSiguen) {
    Escribir("fuera/dato", "keep");
    Escribir("fuera/sub/otro", "keep");
    ASSERT_TRUE(QDir().mkpath(F("T")));
    ASSERT_TRUE(QFile::link(F("fuera"), F("T/carpeta")));
    ASSERT_TRUE(QFile::link(F("fuera/dato"), F("T/fichero")));
    Coleccion c;
    ASSERT_TRUE(BFG_FIC::booObtenerListaCarpetas(F("T"), c));
    EXPECT_TRUE(c.booVacia());
    BFG_FIC::VaciarCarpeta(F("T"));
    // The System and Hidden filters make even a broken link count as a leftover.
    EXPECT_TRUE(QDir(F("T")).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
    // The emptying removed the first link, so a new one is needed to put the deletion of a whole
    // folder to the same test.
    ASSERT_TRUE(QFile::link(F("fuera"), F("T/carpeta")));
    EXPECT_TRUE(BFG_FIC::booEliminarCarpeta(F("T")));
    EXPECT_FALSE(QFileInfo::exists(F("T")));
    // A folder given through a link is not entered.
    ASSERT_TRUE(QFile::link(F("fuera"), F("enlace")));
    EXPECT_FALSE(BFG_FIC::booEliminarCarpeta(F("enlace")));
    BFG_FIC::VaciarCarpeta(F("enlace"));
    // VaciarCarpeta returns nothing, so the untouched contents are the proof for all the calls
    // above.
    EXPECT_EQ(ZJTest::LeerBytes(F("fuera/dato")), QByteArray("keep"));
    EXPECT_EQ(ZJTest::LeerBytes(F("fuera/sub/otro")), QByteArray("keep"));
}

} // namespace
