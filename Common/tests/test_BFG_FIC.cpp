/*
 * Pins how BFG_FIC joins, splits, finds and creates paths. The pure text functions run on tables
 * of literals, while those that touch the disk use a fixture that gives each test its own
 * temporary folder. Paths with "\" are accepted and come back with "/", and the case of names is
 * kept, so the expectations need a file system that tells cases apart. One test also changes the
 * QVS_WINDIR environment variable, which belongs to the whole process and has to be put back.
 */
#include "BFG_FIC.h"

#include "Dialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace BFG_FIC;

namespace {

// A work folder with blanks and mixed case in its name, as users' folders are.
class BFG_FIC_Carpeta : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can rely on the base
    // folder existing.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path() + QStringLiteral("/Mis Datos ZJ");
        ASSERT_TRUE(QDir().mkpath(base));
    }
    // Makes a one-byte file; the QFile closes and flushes it when it goes out of scope. A failed
    // ASSERT leaves just this helper, and the calling test goes on with the failure recorded.
    static void Crear(const QString& ruta) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Removes the folder and its contents when the fixture is destroyed, so whatever a test
    // creates under base needs no cleaning up.
    QTemporaryDir tmp;
    QString base;
};

} // namespace

TEST(BFG_FIC, ComponerRuta) {
    struct Caso {
        const char* carpeta;
        const char* nombre;
        const char* resultado;
    };
    // With a folder, exactly one separator stands between the parts: "C:\A" and "C:\A\" both give
    // "C:/A/B.TXT". Without a folder nothing is added or dropped, so "\B.TXT" keeps its separator
    // and becomes "/B.TXT". An empty name still leaves the folder ending in "/".
    const Caso casos[] = {
        {"C:\\A", "B.TXT", "C:/A/B.TXT"},
        {"C:\\A\\", "\\B.TXT", "C:/A/B.TXT"},
        {"C:\\A", "", "C:/A/"},
        {"  C:\\A  ", "  B.TXT  ", "C:/A/B.TXT"},
        {"", "\\B.TXT", "/B.TXT"},
        {"", "  b.txt ", "b.txt"},
        {"C:\\A", "\\\\B", "C:/A//B"},        // only one leading separator dropped
        {"C:\\A", "\\  B.TXT", "C:/A/B.TXT"}, // trimmed again after the drop
        {"/home/Ana Pérez/ZJ", "PAZ83_2005.INI", "/home/Ana Pérez/ZJ/PAZ83_2005.INI"},
        {"/home/x/", "/Datos/PaZ83W05.mdb", "/home/x/Datos/PaZ83W05.mdb"},
        {"/opt/zj", "MODIMP\\_PRN\\Hoja.TXT", "/opt/zj/MODIMP/_PRN/Hoja.TXT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carpeta);
        EXPECT_EQ(strComponerRuta(QString::fromUtf8(c.carpeta), QString::fromUtf8(c.nombre)),
                  QString::fromUtf8(c.resultado));
    }
}

TEST(BFG_FIC, ExtraerRutaYNombre) {
    // The folder part keeps its final separator, so a name can be appended directly. A bare name
    // has no folder part and gives an empty text; null and empty QStrings compare equal, so either
    // one passes.
    EXPECT_EQ(strExtraerRuta(QStringLiteral("C:\\A\\B.TXT")), QStringLiteral("C:/A/"));
    EXPECT_EQ(strExtraerRuta(QStringLiteral("B.TXT")), QString());
    EXPECT_EQ(strExtraerRuta(QStringLiteral("  /home/Mi Carpeta/Fich.TXT  ")),
              QStringLiteral("/home/Mi Carpeta/"));
    EXPECT_EQ(strExtraerRuta(QStringLiteral("/a/b\\c.txt")), QStringLiteral("/a/b/"));
    EXPECT_EQ(strExtraerRuta(QString()), QString());

    EXPECT_EQ(strExtraerNombreFichero(QStringLiteral("C:\\A\\B.TXT")), QStringLiteral("B.TXT"));
    EXPECT_EQ(strExtraerNombreFichero(QStringLiteral("B.TXT")), QStringLiteral("B.TXT"));
    EXPECT_EQ(strExtraerNombreFichero(QStringLiteral("C:\\A\\")), QString());
    EXPECT_EQ(strExtraerNombreFichero(QStringLiteral(" /x/Mi Fichero.Txt ")),
              QStringLiteral("Mi Fichero.Txt"));
    // The name is trimmed again after the cut: " /x/ y " leaves " y" behind the last separator,
    // and the result is "y".
    EXPECT_EQ(strExtraerNombreFichero(QStringLiteral("/x/ y ")), QStringLiteral("y"));
    EXPECT_EQ(strExtraerNombreFichero(QString()), QString());

    // The extension is what follows the last dot of the name. A name without a dot comes back
    // whole, and a dot in a folder does not count: "/x.y/SINPUNTO" gives "SINPUNTO". For
    // "/x/a.tar.z83" the last dot wins and the result is "z83".
    const struct {
        const char* ruta;
        const char* extension;
    } casos[] = {{"C:\\Envio\\DATOS.Z83", "Z83"},
                 {" /x/a.tar.z83 ", "z83"},
                 {"*.Z83", "Z83"},
                 {"/x.y/SINPUNTO", "SINPUNTO"},
                 {"/x/FIN.", ""},
                 {"/x/", ""},
                 {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(strExtraerExtension(QString::fromUtf8(c.ruta)), QString::fromUtf8(c.extension)) << c.ruta;
}

TEST_F(BFG_FIC_Carpeta, ExistenciaDeFicherosYCarpetas) {
    const QString fichero = base + QStringLiteral("/Declaración Año 2005.MDB");
    Crear(fichero);
    EXPECT_TRUE(booExisteFichero(fichero));
    EXPECT_TRUE(booExisteFichero(QStringLiteral("  ") + fichero + QStringLiteral("  ")));
    // On Linux "\" is an ordinary character in a file name, so this passes only if the function
    // turns it into "/" before looking.
    EXPECT_TRUE(booExisteFichero(QString(fichero).replace(u'/', u'\\')));
    // Names keep their case: another case is another file here.
    EXPECT_FALSE(booExisteFichero(fichero.toUpper()));
    EXPECT_FALSE(booExisteFichero(QString()));
    EXPECT_FALSE(booExisteFichero(base)); // a folder is no file
    EXPECT_FALSE(booExisteFichero(base + QStringLiteral("/no.txt")));

    EXPECT_TRUE(booExisteDirectorio(base));
    EXPECT_TRUE(booExisteDirectorio(base + u'/'));
    EXPECT_FALSE(booExisteDirectorio(fichero)); // a file is no folder
    EXPECT_FALSE(booExisteDirectorio(base + QStringLiteral("/Nada")));
    EXPECT_FALSE(booExisteDirectorio(QString()));
    EXPECT_FALSE(booExisteDirectorio(base + QStringLiteral("  "))); // not trimmed
}

TEST_F(BFG_FIC_Carpeta, CrearDirectorioYCarpeta) {
    const QString nueva = base + QStringLiteral("/Nueva Carpeta");
    EXPECT_TRUE(booCrearDirectorio(nueva));
    EXPECT_TRUE(QFileInfo(nueva).isDir());
    EXPECT_FALSE(booCrearDirectorio(nueva));                                // exists already
    EXPECT_FALSE(booCrearDirectorio(base + QStringLiteral("/Falta/Hija"))); // missing parent
    // Just one level is made per call: with "Falta" absent, the attempt fails and leaves no parent
    // behind. Whole chains are the work of booCrearRuta.
    EXPECT_FALSE(QFileInfo(base + QStringLiteral("/Falta")).exists());

    // The outcome is looked up on disk because CrearCarpeta gives the test no result to check.
    CrearCarpeta(base + QStringLiteral("\\Otra Más"));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Otra Más")).isDir());
    CrearCarpeta(base + QStringLiteral("/Otra Más")); // failure ignored
    CrearCarpeta(base + QStringLiteral("/X/Y"));
    EXPECT_FALSE(QFileInfo(base + QStringLiteral("/X")).exists());
}

TEST_F(BFG_FIC_Carpeta, CrearRuta) {
    // An empty path has no level to make and counts as success.
    EXPECT_TRUE(booCrearRuta(QString()));

    const QString cadena = base + QStringLiteral("/Datos Red/Año 2005/Copia");
    EXPECT_TRUE(booCrearRuta(cadena));
    EXPECT_TRUE(QFileInfo(cadena).isDir());
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Datos Red")).isDir());
    // An existing chain: true, nothing new.
    const auto antes = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The final "/" adds no empty level, and the listing of base taken before the call must match
    // the one taken after it.
    EXPECT_TRUE(booCrearRuta(cadena + u'/'));
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);

    // The system's own form, with "\".
    EXPECT_TRUE(booCrearRuta(base + QStringLiteral("\\Win Style\\Sub")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Win Style/Sub")).isDir());
    // Doubled separators name no empty level.
    EXPECT_TRUE(booCrearRuta(base + QStringLiteral("//Doble//Barra")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Doble/Barra")).isDir());
    // Case is kept: a level in another case is a new folder.
    EXPECT_TRUE(booCrearRuta(base + QStringLiteral("/datos red/x")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/datos red/x")).isDir());
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Datos Red")).isDir());
}

TEST_F(BFG_FIC_Carpeta, CrearRutaParaEnElPrimerNivelQueFalla) {
    // A file where a level should be: that level cannot be made, and nothing below is tried.
    Crear(base + QStringLiteral("/Ocupado"));
    EXPECT_FALSE(booCrearRuta(base + QStringLiteral("/Ocupado/Hija/Nieta")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Ocupado")).isFile());
    EXPECT_FALSE(QFileInfo(base + QStringLiteral("/Ocupado/Hija")).exists());

    // The levels made before the failing one remain.
    EXPECT_FALSE(booCrearRuta(base + QStringLiteral("/Primero/Segundo/../../Ocupado/Z")));
    // The path is walked as written, not simplified first. Primero and Segundo are made, the two
    // ".." lead back to base, and the walk ends at the file Ocupado. Had the path been reduced to
    // "Ocupado/Z" beforehand, Primero would not exist.
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/Primero/Segundo")).isDir());
}

TEST_F(BFG_FIC_Carpeta, CarpetasDelSistemaNoSeCambianDeMayusculas) {
    const QByteArray anterior = qgetenv("QVS_WINDIR");
    const QString windows = base + QStringLiteral("/Windows Mixto");
    // The variable is in force for the two calls alone and is put back before the checks, so other
    // tests in the process do not see this folder.
    qputenv("QVS_WINDIR", windows.toUtf8());
    const QString dirWindows = strDirectorioWindows();
    const QString dirSystem = strDirectorioSystem();
    qputenv("QVS_WINDIR", anterior);

    EXPECT_EQ(dirWindows, windows);
    // The test never creates "Windows Mixto", so asking for the folder has to bring it into being.
    // The same holds for the system folder below it.
    EXPECT_TRUE(QFileInfo(dirWindows).isDir());
    EXPECT_TRUE(dirSystem.startsWith(windows + u'/'));
    EXPECT_TRUE(QFileInfo(dirSystem).isDir());
}

TEST_F(BFG_FIC_Carpeta, RutaCorta) {
    const QString fichero = base + QStringLiteral("/Datos Año Anterior.MDB");
    Crear(fichero);
    // For a path that exists, the result is the same path with "/" as separator, long name and
    // blanks included. A path that does not exist gives an empty text, which lets a caller tell
    // the two apart.
    EXPECT_EQ(strRutaCorta(fichero), fichero);
    EXPECT_EQ(strRutaCorta(QString(fichero).replace(u'/', u'\\')), fichero);
    EXPECT_EQ(strRutaCorta(base), base);
    EXPECT_EQ(strRutaCorta(base + QStringLiteral("/No Existe.MDB")), QString());
    EXPECT_EQ(strRutaCorta(QString()), QString());
}
