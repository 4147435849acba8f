/*
 * Exercises temporary-file reservation, cutting a head off a file, copying, deleting and clearing
 * read-only, and a digits-only check on strings. The file tests run on the EntornoDLLExt fixture
 * under two alias names and work in the folders it hands out through Datos() and Temporal(). They
 * check two channels together: the return value, and the message boxes gathered in Cajas(), since
 * some failures must show a box and others must stay silent. Where boxes are read by index, the
 * order of the failing calls decides which entry is which.
 */
#include "BFG_FIC_DLLExt.h"
#include "BFG_STR_DLLExt.h"
#include "EntornoDLLExt.h"
#include "clsFicTemporal.h"

#include <set>

namespace {

// Every permission bit for group and others. Masking a file's permissions with it and getting an
// empty set proves that the owner alone can reach the file.
constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

using FicherosTemporales = EntornoDLLExt;

// The prefix is trimmed, put in upper case and cut to three characters, so "  pdf  " gives PDF and
// "LPDF" gives LPD. An empty or blank prefix falls back to "_$$".
TEST_F(FicherosTemporales, PrefijoDelNombre) {
    struct Caso {
        QString strPrefijo;
        QString strInicio;
    };
    const Caso casos[] = {
        {QStringLiteral("  pdf  "), QStringLiteral("PDF")}, {QString(), QStringLiteral("_$$")},
        {QStringLiteral("   "), QStringLiteral("_$$")},     {QStringLiteral("LPDF"), QStringLiteral("LPD")},
        {QStringLiteral("qv"), QStringLiteral("QV")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strPrefijo.toStdString());
        const QString strRuta = BFG_FIC::strFicheroTemporal(c.strPrefijo);
        ASSERT_FALSE(strRuta.isEmpty());
        const QFileInfo fi(strRuta);
        EXPECT_EQ(fi.absolutePath(), Temporal());
        // A short prefix is not padded: "qv" gives a name of 2 + 8 = 10 characters, four for the
        // number and four for ".tmp", while PDF gives 11.
        EXPECT_TRUE(fi.fileName().startsWith(c.strInicio));
        // Only the first three characters of the prefix, then the unique number and ".tmp".
        EXPECT_EQ(fi.fileName().size(), c.strInicio.size() + 8);
        EXPECT_TRUE(fi.fileName().endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive));
        // The call creates the empty file as well as returning its name; that is what keeps the
        // name taken until the caller writes to it.
        EXPECT_TRUE(fi.isFile());
        EXPECT_EQ(fi.size(), 0);
        EXPECT_EQ(fi.permissions() & kAjenos, QFileDevice::Permissions());
    }
    EXPECT_TRUE(Cajas().empty());
}

// Alternates the two ways of reserving a file. Both produce names starting with QVS in the same
// folder, so they compete for the same numbers and a clash between them would show as a failed
// insert into the set.
TEST_F(FicherosTemporales, CadaReservaEsUnFicheroNuevo) {
    const clsFicTemporal temporal;
    EXPECT_EQ(QDir(temporal.strGetTempPath()).absolutePath(), Temporal());
    EXPECT_TRUE(temporal.strGetTempPath().endsWith(u'/'));
    std::set<QString> nombres;
    for (int i = 0; i < 200; ++i) {
        const QString strRuta =
            i % 2 ? temporal.strCrear() : BFG_FIC::strFicheroTemporal(QStringLiteral("QVS"));
        ASSERT_FALSE(strRuta.isEmpty());
        EXPECT_TRUE(QFileInfo(strRuta).fileName().startsWith(QStringLiteral("QVS")));
        EXPECT_TRUE(nombres.insert(strRuta).second) << strRuta.toStdString();
    }
    // Every reserved file is on disk: a later reservation never takes an earlier name.
    EXPECT_EQ(Temporales().size(), 200);
}

// With TMPDIR naming a folder that does not exist, both ways return an empty path, but only
// strFicheroTemporal tells the user. The check for no boxes has to sit between the two calls to
// tell them apart.
TEST_F(FicherosTemporales, CarpetaQueNoPuedeReservar) {
    qputenv("TMPDIR", QFile::encodeName(Datos(QStringLiteral("no-existe"))));
    EXPECT_TRUE(clsFicTemporal().strCrear().isEmpty());
    EXPECT_TRUE(Cajas().empty());
    EXPECT_TRUE(BFG_FIC::strFicheroTemporal(QStringLiteral("PDF")).isEmpty());
    // An ASSERT, because the next line indexes the first box and must not run on an empty list.
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_TRUE(Cajas()[0].strTexto.contains(QStringLiteral("fichero temporal")));
}

// Upper case applies to the file name's prefix only. The folder must come back exactly as TMPDIR
// spells it, plus a final slash, or the path would miss on a case-sensitive disk.
TEST_F(FicherosTemporales, CarpetaTemporalConservaMayusculas) {
    const QString strMixta = Datos(QStringLiteral("Temp Mixta"));
    ASSERT_TRUE(QDir().mkpath(strMixta));
    qputenv("TMPDIR", QFile::encodeName(strMixta));
    EXPECT_EQ(BFG_FIC::strDirectorioTemporal(), strMixta + u'/');
    const QString strRuta = BFG_FIC::strFicheroTemporal(QStringLiteral("pdf"));
    EXPECT_EQ(QFileInfo(strRuta).absolutePath(), strMixta);
}

using FicherosDLLExt = EntornoDLLExt;

// The first n bytes go to the string and the rest to the destination, but only when the file has
// at least n bytes. With n = 100, a file of 250 leaves 150, one of exactly 100 leaves an empty
// destination, and one of 99 is copied whole with an empty string. None of these counts as a
// failure.
TEST_F(FicherosDLLExt, ExtraerCadenaFichero) {
    struct Caso {
        qsizetype lngTamano;
        qint64 n;
        qsizetype lngCabeza;
    };
    const Caso casos[] = {
        {250, 100, 100}, {60, 100, 0}, {200, 100, 100}, {100, 100, 100},    {99, 100, 0},
        {0, 100, 0},     {250, 0, 0},  {0, 0, 0},       {200000, 100, 100}, {1, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.lngTamano << " bytes, n " << c.n);
        const QByteArray bytDatos = LineasAleatorias(c.lngTamano, static_cast<quint32>(c.lngTamano));
        const QString strOrigen = Escribir(QStringLiteral("origen.txt"), bytDatos);
        const QString strDestino = Escribir(QStringLiteral("destino.txt"), "earlier contents");
        // Starts with text in it so that the cases without a head prove the output is cleared, not
        // just left alone.
        QString strTexto = QStringLiteral("stale");
        ASSERT_TRUE(BFG_FIC::booExtraerCadenaFichero(strOrigen, strDestino, c.n, strTexto));
        EXPECT_EQ(strTexto, QString::fromLatin1(bytDatos.left(c.lngCabeza)));
        EXPECT_TRUE(ZJTest::LeerBytes(strDestino) == bytDatos.mid(c.lngCabeza));
        EXPECT_TRUE(QFileInfo(strDestino).isFile());
    }
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(FicherosDLLExt, ExtraerCadenaDeBytesAnsi) {
    // The head is ANSI text: every byte comes back as its character.
    QByteArray bytDatos;
    for (int i = 0; i < 256; ++i)
        bytDatos += static_cast<char>(i);
    const QString strOrigen = Escribir(QStringLiteral("bytes.bin"), bytDatos);
    QString strTexto;
    ASSERT_TRUE(
        BFG_FIC::booExtraerCadenaFichero(strOrigen, Datos(QStringLiteral("resto.bin")), 256, strTexto));
    ASSERT_EQ(strTexto.size(), 256);
    EXPECT_EQ(strTexto.at(0xF1), QChar(u'ñ'));
    // This byte tells Windows-1252 from Latin-1: the first maps 0x80 to the euro sign, the second
    // to a control character. The ñ at 0xF1 is the same in both.
    EXPECT_EQ(strTexto.at(0x80), QChar(0x20AC));
    EXPECT_TRUE(ZJTest::LeerBytes(Datos(QStringLiteral("resto.bin"))).isEmpty());
}

TEST_F(FicherosDLLExt, ExtraerCadenaDeFicheroQueFalta) {
    const QString strDestino = Escribir(QStringLiteral("destino.txt"), "x");
    QString strTexto;
    EXPECT_FALSE(
        BFG_FIC::booExtraerCadenaFichero(Datos(QStringLiteral("falta.txt")), strDestino, 100, strTexto));
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("booExtraerCadenaFichero"));
    EXPECT_EQ(Cajas()[0].strTexto, QStringLiteral("No se encontró el archivo"));
    EXPECT_FALSE(QFileInfo::exists(Datos(QStringLiteral("falta.txt")))); // never created by the read
}

// Clearing read-only must give back the owner's write bit without opening the file to group or
// others. Deleting works directly on a read-only file. A missing file, an empty path or a folder
// just returns false, with no box.
TEST_F(FicherosDLLExt, BorrarYQuitarAtributos) {
    const QString strRuta = Escribir(QStringLiteral("solo-lectura.txt"), "data");
    ASSERT_TRUE(QFile::setPermissions(strRuta, QFileDevice::ReadOwner));
    EXPECT_TRUE(BFG_FIC::booQuitarAtributos(strRuta));
    EXPECT_TRUE(QFileInfo(strRuta).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(strRuta).permissions() & kAjenos, QFileDevice::Permissions());
    ASSERT_TRUE(QFile::setPermissions(strRuta, QFileDevice::ReadOwner));
    EXPECT_TRUE(BFG_FIC::booBorrarFichero(strRuta));
    EXPECT_FALSE(QFileInfo::exists(strRuta));
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(strRuta));
    EXPECT_FALSE(BFG_FIC::booQuitarAtributos(strRuta));
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(QString()));
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(Datos(QString()))); // a folder is no file
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(FicherosDLLExt, CopiarFichero) {
    const QByteArray bytDatos = BytesAleatorios(300000, 21);
    const QString strOrigen = Escribir(QStringLiteral("origen.bin"), bytDatos);
    const QString strDestino = Escribir(QStringLiteral("destino.bin"), "old");
    // The old destination is read-only, so the copy has to get past that as well as replace the
    // contents.
    ASSERT_TRUE(QFile::setPermissions(strDestino, QFileDevice::ReadOwner));
    ASSERT_TRUE(BFG_FIC::booCopiarFichero(strOrigen, strDestino));
    EXPECT_TRUE(ZJTest::LeerBytes(strDestino) == bytDatos);
    EXPECT_EQ(QFileInfo(strDestino).permissions() & kAjenos, QFileDevice::Permissions());
    EXPECT_TRUE(Cajas().empty());

    const QString strFalta = Datos(QStringLiteral("falta.bin"));
    // A missing source and a missing destination folder fail with different texts, checked below
    // in this order. Neither may disturb the destination copied earlier.
    EXPECT_FALSE(BFG_FIC::booCopiarFichero(strFalta, strDestino));
    const QString strSinCarpeta = Datos(QStringLiteral("no/hay/copia.bin"));
    EXPECT_FALSE(BFG_FIC::booCopiarFichero(strOrigen, strSinCarpeta));
    ASSERT_EQ(Cajas().size(), 2u);
    EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("Funciones generales de ficheros:booCopiarFichero"));
    EXPECT_EQ(Cajas()[0].strTexto, QStringLiteral("Origen: ") + strFalta + QStringLiteral("\r\nDestino: ") +
                                       strDestino + QStringLiteral("\r\nError: No se encontró el archivo"));
    EXPECT_EQ(Cajas()[1].strTexto, QStringLiteral("Origen: ") + strOrigen + QStringLiteral("\r\nDestino: ") +
                                       strSinCarpeta +
                                       QStringLiteral("\r\nError: No se encontró la ruta de acceso"));
    EXPECT_EQ(Cajas()[1].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(ZJTest::LeerBytes(strDestino) == bytDatos);
}

TEST_F(FicherosDLLExt, FicheroIniDeLaFamilia) {
    EXPECT_EQ(BFG_FIC::strFicheroINIQvs(), Windows(QStringLiteral("QVS.INI")));
}

// An empty string counts as all digits, so a caller that needs a number must test for emptiness
// itself. Nothing is trimmed: a leading or trailing space, a sign or a decimal point gives false.
// The full-width case rules out a plain QChar::isDigit, which accepts any Unicode decimal digit.
TEST(BFG_STR_DLLExt, TodoDigitos) {
    struct Caso {
        const char16_t* strTexto;
        bool booEsperado;
    };
    const Caso casos[] =
        {
            {u"", true},           {u"000001234", true}, {u"0", true},    {u"00000123 ", false},
            {u" 00000123", false}, {u"12a", false},      {u"-12", false}, {u"1.5", false},
            {u"１２", false}, // full-width digits are not the record's digits
            {u"+1", false},
        };
    for (const Caso& c : casos)
        EXPECT_EQ(BFG_STR::booTodoDigitos(QString::fromUtf16(c.strTexto)), c.booEsperado);
}
