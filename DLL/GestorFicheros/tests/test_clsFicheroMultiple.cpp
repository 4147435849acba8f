// The multi-file container: exact bytes of its index lines, opening, adding, extracting, and
// refusal of names that would lead outside the extraction folder.
#include "AyudasVozido.h"
#include "B_FICHEROS_ESPECIALES.h"
#include "TestSupport.h"
#include "clsFicheroMultiple.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// Byte i is (semilla + 7 * i) modulo 251, so with 'a' the run starts 97, 104, 111 and reaches 0 at
// i = 22. As 251 is prime, a full run of 251 bytes holds every value from 0 to 250, line ends and
// braces included. A reader that searched the data for the next index line, instead of skipping it
// by its size, would go astray.
QByteArray Datos(int n, char semilla = 'a') {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((semilla + i * 7) % 251);
    return b;
}

// The index line as the container's readers expect it, written out independently.
QByteArray Linea(const QByteArray& registro) {
    // The number counts the record and its CRLF, but not itself or the space after it.
    // {12345},{a.txt},{Prueba} is 24 bytes long, so its line opens with 000000026 and takes 10 +
    // 26 = 36 bytes in all.
    return QByteArray::number(registro.size() + 2).rightJustified(9, '0') + ' ' + registro + "\r\n";
}

// Each test gets its own temporary folder, which QTemporaryDir deletes with its contents when the
// fixture is destroyed, so one test cannot meet the containers of another.
class Multiple : public ::testing::Test {
protected:
    QString Ruta(const QString& s) const { return dir.filePath(s); }
    // Checks with EXPECT because ASSERT needs a function that returns void. The path comes back
    // even after a failed write, and the failure is still reported.
    QString Escribir(const QString& strNombre, const QByteArray& bytes) const {
        const QString r = Ruta(strNombre);
        EXPECT_TRUE(ZJTest::EscribirBytes(r, bytes));
        return r;
    }
    QTemporaryDir dir;
};

} // namespace

TEST(RegistroEspecial, ComponerYDescomponer) {
    GuionDialogosActivo g;
    Coleccion c;
    EXPECT_EQ(strComponerRegistroEspecial(c), QString());
    c.booAgregar(Variante(QStringLiteral(" a.txt ")));
    c.booAgregar(Variante(int32_t(12345)));
    c.booAgregar(Variante(QString()));
    EXPECT_EQ(strComponerRegistroEspecial(c), QStringLiteral("{a.txt},{12345},{}"));
    c.booAgregar(Variante(Coleccion::Nueva()));
    // A collection inside the collection has no text form here: the whole record comes back empty,
    // with one box, rather than with that value left out.
    EXPECT_EQ(strComponerRegistroEspecial(c), QString());
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Componer Registro"});

    // What lies outside the braces is dropped. In the second text the x, the y and the blanks
    // around a go, {c} is lost because no comma parts it from {b}, and {d has no closing brace. An
    // opening brace inside a value is plain text, as in a{b, while {} gives one empty value and an
    // empty text gives none.
    const std::pair<const char*, QStringList> casos[] = {
        {"{12345},{a.txt},{Prueba}\r\n", {"12345", "a.txt", "Prueba"}},
        {"x{ a }y,{b}{c},{d", {"a", "b"}},
        {"{a{b},{c}}", {"a{b", "c"}},
        {"{uno} , {dos}", {"uno", "dos"}},
        {"", {}},
        {"{}", {""}},
    };
    for (const auto& [texto, esperado] : casos) {
        // Starts with an old value to show that the output is emptied first, even when the text
        // holds nothing to put in it.
        Coleccion v = Textos({"viejo"});
        EXPECT_TRUE(booDescomponerRegistroEspecial(QString::fromLatin1(texto), v));
        QStringList l;
        for (const Variante& x : v)
            l << x.strValor();
        EXPECT_EQ(l, esperado) << texto;
    }
}

TEST_F(Multiple, CrearVacio) {
    GuionDialogosActivo g;
    const QString strRuta = Escribir(QStringLiteral("C.MUL"), "contenido anterior");
    clsFicheroMultiple m;
    // Creating over an existing file cuts it to zero bytes: an empty container has no header, and
    // its first bytes are those of the first index line added.
    ASSERT_TRUE(m.booCrear(strRuta));
    EXPECT_EQ(m.strNombre(), strRuta);
    EXPECT_EQ(m.lngItemNumero(), 0);
    EXPECT_EQ(QFileInfo(strRuta).size(), 0);
    // Asking for an entry out of range, here 1 and 0 in an empty container, gives an empty name or
    // a size of 0 and raises no box.
    EXPECT_EQ(m.strItemNombre(1), QString());
    EXPECT_EQ(m.lngItemTamaño(0), 0);
    m.Cerrar();
    EXPECT_TRUE(m.strNombre().isEmpty());
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Multiple, BytesExactosDelIndiceYPosiciones) {
    GuionDialogosActivo g;
    const QByteArray a = Datos(12345);
    const QByteArray b = Datos(5000, 'q');
    const QString strA = Escribir(QStringLiteral("a.txt"), a);
    const QString strB = Escribir(QStringLiteral("b.bin"), b);
    const QString strVacio = Escribir(QStringLiteral("vacío.txt"), QByteArray());
    const QString strRuta = Ruta(QStringLiteral("M.MUL"));
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(strRuta));
    ASSERT_TRUE(m.booAgregarFichero(u' ' + strA + u' ', QStringLiteral("  Prueba  ")));
    const QByteArray linea1 = "000000026 {12345},{a.txt},{Prueba}\r\n";
    ASSERT_EQ(linea1.size(), 36);
    // The container is read back while m still has it open, so an addition must have reached the
    // file by the time it returns.
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), linea1 + a);
    EXPECT_EQ(m.lngItemNumero(), 1);
    EXPECT_EQ(m.lngItemPosicion(1), 37);
    EXPECT_EQ(m.lngItemTamaño(1), 12345);
    EXPECT_EQ(m.strItemNombre(1), QStringLiteral("a.txt"));
    EXPECT_EQ(m.strItemDescripcion(1), QStringLiteral("Prueba"));

    // The second index line follows the first file's data; a file of one full block adds no
    // empty block; an empty file adds its index line only.
    ASSERT_TRUE(m.booAgregarFichero(strB, QStringLiteral("Bloque justo")));
    ASSERT_TRUE(m.booAgregarFichero(strVacio, QString()));
    const QByteArray linea2 = Linea("{5000},{b.bin},{Bloque justo}");
    // In ANSI the í is one byte, so the record has 18 bytes and the count is 20; in UTF-8 it would
    // take two bytes and the count would be 21.
    const QByteArray linea3 = Linea(Plataforma::bytAAnsi(QStringLiteral("{0},{vacío.txt},{}")));
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), linea1 + a + linea2 + b + linea3);
    EXPECT_EQ(linea3.left(10), QByteArray("000000020 ")) << "the line length counts ANSI bytes";
    ASSERT_EQ(m.lngItemNumero(), 3);
    EXPECT_EQ(ZJTest::LeerBytes(strRuta).mid(12381, linea2.size()), linea2);
    EXPECT_EQ(m.lngItemPosicion(2), 12382 + linea2.size());
    EXPECT_EQ(m.lngItemTamaño(2), 5000);
    EXPECT_EQ(m.lngItemTamaño(3), 0);
    // An empty entry still has a position, here one past the end of the file: 12381 + 41 + 5000 +
    // 30 + 1 = 17453.
    EXPECT_EQ(m.lngItemPosicion(3), 12381 + linea2.size() + 5000 + linea3.size() + 1);
    EXPECT_EQ(m.strItemNombre(3), QStringLiteral("vacío.txt"));
    EXPECT_TRUE(g->cajas.empty());

    // Opened again, the index reads the same.
    clsFicheroMultiple otro;
    ASSERT_TRUE(otro.booAbrir(strRuta));
    ASSERT_EQ(otro.lngItemNumero(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(otro.strItemNombre(i), m.strItemNombre(i));
        EXPECT_EQ(otro.lngItemPosicion(i), m.lngItemPosicion(i));
        EXPECT_EQ(otro.lngItemTamaño(i), m.lngItemTamaño(i));
        EXPECT_EQ(otro.strItemDescripcion(i), m.strItemDescripcion(i));
    }
}

// A container written by hand in tests/data: read, extracted, and built again byte for byte.
TEST_F(Multiple, ContenedorPatron) {
    GuionDialogosActivo g;
    const QString strRuta = Ruta(QStringLiteral("PATRON.MUL"));
    ASSERT_TRUE(QFile::copy(FicheroPrueba(QStringLiteral("MULTIPLE.golden")), strRuta));
    QFile::setPermissions(strRuta, QFile::ReadOwner | QFile::WriteOwner);
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booAbrir(strRuta));
    ASSERT_EQ(m.lngItemNumero(), 2);
    EXPECT_EQ(m.strItemNombre(1), QStringLiteral("DATOS.TXT"));
    EXPECT_EQ(m.strItemDescripcion(1), QStringLiteral("Fichero de datos"));
    EXPECT_EQ(m.lngItemTamaño(1), 11);
    // The first index line takes 10 + 37 = 47 bytes, so its 11 bytes of data fill positions 48 to
    // 58. The second line, 10 + 45 bytes, follows at once and puts its data at 114.
    EXPECT_EQ(m.lngItemPosicion(1), 48);
    EXPECT_EQ(m.lngItemPosicion(2), 58 + 10 + 45 + 1);
    EXPECT_EQ(m.strItemNombre(2), QStringLiteral("ERRORES.TXT"));
    EXPECT_EQ(m.strItemDescripcion(2), QStringLiteral("Errores de la impresión"));
    EXPECT_EQ(m.lngItemTamaño(2), 6);

    QDir(dir.path()).mkdir(QStringLiteral("salida"));
    // Number 0 stands for every entry, so both files are expected although strNuevo names just
    // one.
    int32_t n = 0;
    QString strCarpeta = u' ' + Ruta(QStringLiteral("salida")) + u' ';
    QString strNuevo = QStringLiteral("IGNORADO.TXT");
    ASSERT_TRUE(m.booExtraerFichero(n, strCarpeta, strNuevo));
    EXPECT_EQ(strCarpeta, Ruta(QStringLiteral("salida"))) << "trimmed and written back";
    EXPECT_EQ(ZJTest::LeerBytes(Ruta(QStringLiteral("salida/DATOS.TXT"))), QByteArray("C12345678Z\n"));
    // CR, LF and a byte above 127 must come out untouched: extraction may not convert line ends or
    // encoding.
    EXPECT_EQ(ZJTest::LeerBytes(Ruta(QStringLiteral("salida/ERRORES.TXT"))), QByteArray("E01\r\n\xD1"));
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("salida/IGNORADO.TXT"))))
        << "a new name applies only to a single entry";

    // Built again from the extracted files.
    const QString strNueva = Ruta(QStringLiteral("NUEVA.MUL"));
    clsFicheroMultiple c;
    ASSERT_TRUE(c.booCrear(strNueva));
    ASSERT_TRUE(
        c.booAgregarFichero(Ruta(QStringLiteral("salida/DATOS.TXT")), QStringLiteral("Fichero de datos")));
    ASSERT_TRUE(c.booAgregarFichero(Ruta(QStringLiteral("salida/ERRORES.TXT")),
                                    QStringLiteral("Errores de la impresión")));
    EXPECT_EQ(ZJTest::LeerBytes(strNueva),
              ZJTest::LeerBytes(FicheroPrueba(QStringLiteral("MULTIPLE.golden"))));
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Multiple, Extraer) {
    GuionDialogosActivo g;
    const QString strRuta = Ruta(QStringLiteral("E.MUL"));
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(strRuta));
    QDir(dir.path()).mkdir(QStringLiteral("origen"));
    const QByteArray uno = Datos(25001, 'u');
    const QByteArray dos = Datos(10000, 'd');
    ASSERT_TRUE(m.booAgregarFichero(Escribir(QStringLiteral("origen/uno.dat"), uno), QStringLiteral("Uno")));
    ASSERT_TRUE(m.booAgregarFichero(Escribir(QStringLiteral("origen/dos.dat"), dos), QStringLiteral("Dos")));
    // Moving the source folder away proves that extraction takes the bytes from the container and
    // not from the files first added.
    QDir(dir.path()).rename(QStringLiteral("origen"), QStringLiteral("fuera"));

    // Entry 1 with an empty folder: beside the container.
    int32_t n = 1;
    QString strCarpeta;
    QString strNuevo;
    ASSERT_TRUE(m.booExtraerFichero(n, strCarpeta, strNuevo));
    // The empty folder is replaced with the container's own, ending in a slash, and the next
    // extraction reuses that value.
    EXPECT_EQ(strCarpeta, dir.path() + u'/');
    EXPECT_EQ(ZJTest::LeerBytes(Ruta(QStringLiteral("uno.dat"))), uno);
    // A single entry under a new name, over a file already there.
    n = 2;
    strNuevo = QStringLiteral("copia.dat");
    Escribir(QStringLiteral("copia.dat"), "lo que había antes, más largo que nada");
    ASSERT_TRUE(m.booExtraerFichero(n, strCarpeta, strNuevo));
    EXPECT_EQ(ZJTest::LeerBytes(Ruta(QStringLiteral("copia.dat"))), dos);
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("dos.dat"))));
    EXPECT_TRUE(g->cajas.empty());

    // An entry that is not there, and a folder that is not there.
    n = 3;
    EXPECT_FALSE(m.booExtraerFichero(n, strCarpeta, strNuevo));
    n = 0;
    strCarpeta = Ruta(QStringLiteral("no/existe"));
    EXPECT_FALSE(m.booExtraerFichero(n, strCarpeta, strNuevo));
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"", ""}));
    EXPECT_FALSE(QFileInfo::exists(Ruta(QStringLiteral("no"))));

    // Never over the container itself.
    n = 1;
    // An empty folder means the container's, so the new name E.MUL leads to the very file being
    // read, and writing there would destroy the source of the copy.
    strCarpeta.clear();
    strNuevo = QStringLiteral("E.MUL");
    const QByteArray bytContenedor = ZJTest::LeerBytes(strRuta);
    EXPECT_FALSE(m.booExtraerFichero(n, strCarpeta, strNuevo));
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytContenedor);
    EXPECT_TRUE(g->cajas.back().strTexto.contains(QStringLiteral("propio archivo múltiple")));

    // With no container open there is nothing to extract.
    clsFicheroMultiple cerrado;
    n = 0;
    strCarpeta = dir.path();
    EXPECT_TRUE(cerrado.booExtraerFichero(n, strCarpeta, strNuevo));
}

TEST_F(Multiple, ContenedoresQueNoSeAbren) {
    GuionDialogosActivo g;
    clsFicheroMultiple m;
    // Too short to hold an entry: refused without a message.
    EXPECT_FALSE(m.booAbrir(Escribir(QStringLiteral("CINCO.MUL"), "12345")));
    EXPECT_TRUE(m.strNombre().isEmpty());
    EXPECT_TRUE(g->cajas.empty());
    EXPECT_FALSE(m.booAbrir(Ruta(QStringLiteral("NO_EXISTE.MUL"))));
    EXPECT_TRUE(m.strNombre().isEmpty());
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Cargar"});

    // Damaged: an entry announcing more data than the file holds, a line length beyond the
    // end, a record without its three values, garbage.
    const QByteArray casos[] = {
        Linea("{100},{a.txt},{}") + "corto", QByteArray("000009999 {1},{a.txt},{}\r\nx"),
        Linea("{1},{a.txt}") + "x",          QByteArray("esto no es un contenedor"),
        Linea("{-1},{a.txt},{}") + "x",
    };
    for (const QByteArray& b : casos) {
        g->cajas.clear();
        // m is reused after each refusal, so a failed opening has to leave it closed, with no name
        // and no entries.
        EXPECT_FALSE(m.booAbrir(Escribir(QStringLiteral("MAL.MUL"), b))) << b.constData();
        EXPECT_TRUE(m.strNombre().isEmpty());
        EXPECT_EQ(m.lngItemNumero(), 0);
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("dañado")))
            << g->cajas[0].strTexto.toStdString();
    }
    // Adding needs an open container.
    g->cajas.clear();
    EXPECT_FALSE(m.booAgregarFichero(Escribir(QStringLiteral("x.txt"), "x"), QString()));
    EXPECT_EQ(g->cajas.size(), 1u);
}

// A container deleted behind its back is not made anew holding only the file added.
TEST_F(Multiple, ContenedorBorradoTrasAbrirlo) {
    GuionDialogosActivo g;
    const QString strRuta = Ruta(QStringLiteral("BORRADO.MUL"));
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(strRuta));
    ASSERT_TRUE(QFile::remove(strRuta));
    EXPECT_FALSE(m.booAgregarFichero(Escribir(QStringLiteral("x.txt"), "x"), QString()));
    EXPECT_EQ(g->cajas.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(strRuta));
}

// The index has no escapes: a name or description that would break it is refused, and the
// container stays as it was.
TEST_F(Multiple, NombresYDescripcionesQueRomperianElIndice) {
    GuionDialogosActivo g;
    const QString strRuta = Ruta(QStringLiteral("I.MUL"));
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(strRuta));
    ASSERT_TRUE(m.booAgregarFichero(Escribir(QStringLiteral("bien.txt"), "ok"), QStringLiteral("Bien")));
    const QByteArray bytAntes = ZJTest::LeerBytes(strRuta);
    // The index parts its values with braces and commas and stores ANSI bytes, so it cannot hold
    // these characters or Cyrillic letters. The name a..b is refused for its two dots although it
    // has no folder part.
    const std::pair<const char*, const char*> casos[] = {
        {"a}b.txt", "x"},          {"a{b.txt", "x"},          {"a,b.txt", "x"},       {"a..b", "x"},
        {"ok.txt", "con } llave"}, {"ok.txt", "con { llave"}, {"ok.txt", "uno, dos"}, {"ok.txt", "Жук"},
    };
    for (const auto& [nombre, desc] : casos) {
        g->cajas.clear();
        // The file is really written under the odd name, so that the refusal comes from the name
        // or the description and not from a missing file.
        const QString strFichero = Escribir(QString::fromUtf8(nombre), "datos");
        EXPECT_FALSE(m.booAgregarFichero(strFichero, QString::fromUtf8(desc))) << nombre << " " << desc;
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo,
                  QStringLiteral("Agregar Archivo: '") + strFichero + QStringLiteral("'."));
        EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);
        EXPECT_EQ(m.lngItemNumero(), 1);
    }
    // A file that cannot be read adds nothing.
    g->cajas.clear();
    EXPECT_FALSE(m.booAgregarFichero(Ruta(QStringLiteral("no_existe.txt")), QString()));
    EXPECT_FALSE(m.booAgregarFichero(dir.path(), QString()));
    EXPECT_EQ(g->cajas.size(), 2u);
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);
}

// A crafted container whose names lead outside the folder extracts nothing.
TEST_F(Multiple, NombresQueEscapanDeLaCarpeta) {
    QDir(dir.path()).mkdir(QStringLiteral("dentro"));
    const QString strCarpeta = Ruta(QStringLiteral("dentro"));
    // On a POSIX system, where this test runs, a backslash or C: is plain text in a name, yet
    // those forms must be refused too, as must .. by itself and the empty name.
    const char* nombres[] = {"../fuera.txt",      "..\\fuera.txt", "..",
                             "/tmp/zj_fuera.txt", "sub/x.txt",     "sub\\x.txt",
                             "C:fuera.txt",       "\\fuera.txt",   ""};
    for (const char* nombre : nombres) {
        SCOPED_TRACE(nombre);
        GuionDialogosActivo g;
        const QByteArray bytNombre(nombre);
        const QByteArray bytContenedor =
            Linea("{2},{bien.txt},{}") + "ok" + Linea("{4},{" + bytNombre + "},{}") + "MALO";
        const QString strRuta = Escribir(QStringLiteral("CRAFT.MUL"), bytContenedor);
        clsFicheroMultiple m;
        ASSERT_TRUE(m.booAbrir(strRuta));
        ASSERT_EQ(m.lngItemNumero(), 2);
        // With 0 the sound first entry is not written either, so the names have to be checked
        // before the first byte goes out. With 2 only the bad entry is asked for.
        for (int32_t entrada : {0, 2}) {
            int32_t n = entrada;
            QString strDestino = strCarpeta;
            QString strNuevo;
            EXPECT_FALSE(m.booExtraerFichero(n, strDestino, strNuevo));
        }
        EXPECT_EQ(g->cajas.size(), 2u);
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("no válido")));
        // Nothing written, neither inside nor outside.
        EXPECT_TRUE(
            QDir(strCarpeta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("fuera.txt"))));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/zj_fuera.txt")));
        // The sound entry alone can still be taken out.
        int32_t n = 1;
        QString strDestino = strCarpeta;
        QString strNuevo;
        EXPECT_TRUE(m.booExtraerFichero(n, strDestino, strNuevo));
        EXPECT_EQ(ZJTest::LeerBytes(strCarpeta + QStringLiteral("/bien.txt")), QByteArray("ok"));
        // Removed so that the next name again finds the folder empty.
        QFile::remove(strCarpeta + QStringLiteral("/bien.txt"));
    }
}

// When the copy into the container fails half way, the container is cut back: it never
// announces data it does not hold.
TEST_F(Multiple, UnaCopiaFallidaNoDejaElContenedorCorrupto) {
    const QString strRuta = Ruta(QStringLiteral("F.MUL"));
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(strRuta));
    ASSERT_TRUE(
        m.booAgregarFichero(Escribir(QStringLiteral("primero.txt"), Datos(3000)), QStringLiteral("1")));
    const QByteArray bytAntes = ZJTest::LeerBytes(strRuta);
    const QString strGrande = Escribir(QStringLiteral("grande.bin"), Datos(60000));

    // Writes beyond 20000 bytes fail in this process while the limit is in force.
    struct rlimit anterior {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    // Passing the limit sends SIGXFSZ, whose default action ends the process; with the signal
    // ignored, the write fails with an error that the code can handle.
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = anterior;
    // Only the soft limit goes down, so an ordinary user may raise it again. The container has
    // 3036 bytes and the new index line takes 36, so the copy breaks after some 16900 of the 60000
    // bytes.
    limite.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    // The result is kept and checked once the limit and the signal are back, since an ASSERT that
    // failed in between would return early and leave both in force for the tests that follow.
    bool booAgregado = true;
    {
        GuionDialogosActivo g;
        booAgregado = m.booAgregarFichero(strGrande, QStringLiteral("2"));
        EXPECT_EQ(g->cajas.size(), 1u);
    }
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senal);

    EXPECT_FALSE(booAgregado);
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);
    EXPECT_EQ(m.lngItemNumero(), 1);
    clsFicheroMultiple otro;
    ASSERT_TRUE(otro.booAbrir(strRuta));
    EXPECT_EQ(otro.lngItemNumero(), 1);
    // And the next addition works as before.
    GuionDialogosActivo g;
    // m goes on without being opened again, so its entries in memory must have stayed in step with
    // the file that was cut back.
    ASSERT_TRUE(m.booAgregarFichero(strGrande, QStringLiteral("2")));
    EXPECT_EQ(m.lngItemTamaño(2), 60000);
}
