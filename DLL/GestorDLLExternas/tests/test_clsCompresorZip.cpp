/*
 * Checks packing and unpacking of ZIP archives by comparing the classes with two independent
 * readers, libzip and Info-ZIP's unzip. In one direction clsCompresorZip packs files and the
 * helpers below read the archive; in the other, booEscribirZip makes an archive with arbitrary
 * entry names and the class extracts it. Much of the checking is about failure: a refused or
 * broken operation must leave the folders as they were, which the tests prove by listing files
 * before or after it. Refused names and links raise a box in Cajas(), while the other failures
 * checked for boxes are silent.
 */
#include "EntornoDLLExt.h"
#include "F_COMPRESOR.h"
#include "F_DESCOMPRESOR.h"
#include "clsCompresorZip.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

#include <zip.h>

namespace {

// One archive entry, used both to write and to read. A name ending in a slash is written as a
// folder and its contents are ignored.
struct Entrada {
    QByteArray nombre;
    QByteArray contenido;
    bool booGuardada = false; // stored, not deflated
};

// An archive written by libzip itself, with whatever names the test wants.
bool booEscribirZip(const QString& strRuta, const std::vector<Entrada>& entradas) {
    int intError = 0;
    // ZIP_TRUNCATE drops whatever archive was at the path, so a test can write the same file again
    // without keeping old entries.
    zip_t* pZip = zip_open(QFile::encodeName(strRuta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &intError);
    if (!pZip) return false;
    for (const Entrada& e : entradas) {
        zip_int64_t lngIndice;
        if (e.nombre.endsWith('/')) {
            lngIndice = zip_dir_add(pZip, e.nombre.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The final 0 leaves the buffer with the caller: libzip does not copy it and reads it
            // in zip_close, so the entries must stay alive and unchanged until then.
            zip_source_t* pOrigen = zip_source_buffer(pZip, e.contenido.constData(),
                                                      static_cast<zip_uint64_t>(e.contenido.size()), 0);
            lngIndice = zip_file_add(pZip, e.nombre.constData(), pOrigen, ZIP_FL_ENC_UTF_8);
            // zip_file_add takes over the source when it succeeds; after a failure it still
            // belongs to this function.
            if (lngIndice < 0) zip_source_free(pOrigen);
            // A stored entry keeps its bytes as they are, which lets a test find and alter them
            // inside the finished archive.
            if (lngIndice >= 0 && e.booGuardada)
                zip_set_file_compression(pZip, static_cast<zip_uint64_t>(lngIndice), ZIP_CM_STORE, 0);
        }
        if (lngIndice < 0) {
            zip_discard(pZip);
            return false;
        }
    }
    // The archive is really written here. If that fails the handle stays open, and zip_discard has
    // to release it.
    if (zip_close(pZip) < 0) {
        zip_discard(pZip);
        return false;
    }
    return true;
}

// What libzip's reader finds in an archive: names in order and contents. False when it cannot
// read an entry (with the password given, if any).
bool booLeerZip(const QString& strRuta, std::vector<Entrada>& entradas, const char* szPassword = nullptr,
                bool* pbooCifrado = nullptr) {
    entradas.clear();
    int intError = 0;
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive with disagreeing
    // headers is refused at once.
    zip_t* pZip = zip_open(QFile::encodeName(strRuta).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &intError);
    if (!pZip) return false;
    if (szPassword) zip_set_default_password(pZip, szPassword);
    bool booBien = true;
    const zip_int64_t n = zip_get_num_entries(pZip, 0);
    for (zip_int64_t i = 0; i < n && booBien; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(pZip, static_cast<zip_uint64_t>(i), 0, &st) < 0) {
            booBien = false;
            break;
        }
        // This is set before the entry is opened, so the caller learns of the encryption even when
        // the read then fails for want of a password. With several entries the last one examined
        // decides.
        if (pbooCifrado) *pbooCifrado = st.encryption_method != ZIP_EM_NONE;
        Entrada e;
        e.nombre = st.name;
        zip_file_t* pEntrada = zip_fopen_index(pZip, static_cast<zip_uint64_t>(i), 0);
        if (!pEntrada) {
            booBien = false;
            break;
        }
        char buf[8192];
        zip_int64_t leido;
        // zip_fread gives 0 at the end and a negative value on an error, such as a checksum that
        // does not match, so the loop's last value has to be checked afterwards.
        while ((leido = zip_fread(pEntrada, buf, sizeof buf)) > 0)
            e.contenido.append(buf, leido);
        if (leido < 0) booBien = false;
        if (zip_fclose(pEntrada) != 0) booBien = false;
        // The entry is added even after a failed read, possibly incomplete; the contents count
        // only when the function returns true.
        entradas.push_back(e);
    }
    // Nothing was changed, so the handle is dropped without the write that zip_close could
    // attempt.
    zip_discard(pZip);
    return booBien;
}

// Info-ZIP's own test of an archive.
bool booUnzipT(const QString& strRuta, const QStringList& lstOpciones = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("unzip"), lstOpciones + QStringList{QStringLiteral("-t"), strRuta});
    // This is also false when unzip cannot be started, so a missing program looks like a bad
    // archive; the packing test therefore looks for the program first.
    if (!p.waitForFinished(60000)) return false;
    const QString strSalida = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           strSalida.contains(QStringLiteral("No errors detected"));
}

// Every file under a folder, relative to it.
QStringList Ficheros(const QString& strCarpeta) {
    QStringList lst;
    // Hidden files are included so that leftovers with dotted names show up. Folders themselves
    // are not listed and linked folders are not entered; a folder that does not exist gives an
    // empty list.
    QDirIterator it(strCarpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        lst << QDir(strCarpeta).relativeFilePath(it.next());
    // The iterator promises no order, and the tests compare whole lists.
    lst.sort();
    return lst;
}

} // namespace

// Fixture with a temporary folder of its own for sources, archives and destinations, so that a
// listing of it contains what the test and the classes put there and nothing else. Trabajo gives a
// path without creating anything, and the folder itself for an empty name; Carpeta also creates
// the folder, with its parents, and may be called again for one that exists.
class ContenedorZip : public EntornoDLLExt {
protected:
    void SetUp() override {
        EntornoDLLExt::SetUp();
        ASSERT_TRUE(m_dirTrabajo.isValid());
    }
    QString Trabajo(const QString& strNombre) const { return m_dirTrabajo.filePath(strNombre); }
    QString Carpeta(const QString& strNombre) const {
        const QString strRuta = m_dirTrabajo.filePath(strNombre);
        QDir().mkpath(strRuta);
        return strRuta;
    }

private:
    QTemporaryDir m_dirTrabajo;
};

// Names are trimmed, put in upper case, accented letters included, and quoted with a blank between
// them. Of the four added, the blank and the empty one leave no trace.
TEST_F(ContenedorZip, ListaDeFicheros) {
    F_COMPRESOR compresor;
    EXPECT_EQ(F_COMPRESOR::strCAPTION, QStringLiteral("Formulario Compresion"));
    compresor.AddFile(QStringLiteral("  /datos/envío_a.txt "));
    compresor.AddFile(QStringLiteral("   "));
    compresor.AddFile(QString());
    compresor.AddFile(QStringLiteral("c:\\qvs\\b.txt"));
    EXPECT_EQ(compresor.strListaFiles(), QStringLiteral("\"/DATOS/ENVÍO_A.TXT\" \"C:\\QVS\\B.TXT\""));
    EXPECT_EQ(F_COMPRESOR().strListaFiles(), QString());
}

// The round trip: pack three files, compare them through libzip and unzip, then extract them with
// a second object that knows nothing of the first.
TEST_F(ContenedorZip, ComprimirYLeerConLibzipYUnzip) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty());
    const QByteArray texto = LineasAleatorias(20000, 1);
    // 6,291,459 bytes, an odd size, so it cannot be a whole number of even-sized buffers and a
    // lost last piece would be noticed.
    const QByteArray grande = BytesAleatorios(6 * 1024 * 1024 + 3, 2);
    const QString strCarpeta = Carpeta(QStringLiteral("origen"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strCarpeta + QStringLiteral("/envio_z83.txt"), texto));
    ASSERT_TRUE(ZJTest::EscribirBytes(strCarpeta + QStringLiteral("/Grande.Bin"), grande));
    ASSERT_TRUE(ZJTest::EscribirBytes(strCarpeta + QStringLiteral("/vacio.txt"), QByteArray()));
    const QString strZip = Trabajo(QStringLiteral("envio.zip"));

    clsCompresorZip zip;
    zip.AddFile(strCarpeta + QStringLiteral("/envio_z83.txt"));
    zip.AddFile(QStringLiteral("  ") + strCarpeta + QStringLiteral("/Grande.Bin  "));
    zip.AddFile(QStringLiteral(" "));
    zip.AddFile(strCarpeta + QStringLiteral("/vacio.txt"));
    // The list still holds the blank name; it is dropped while packing, which is why four names
    // become three entries.
    ASSERT_EQ(zip.colFiles().size(), 4);
    ASSERT_TRUE(zip.booComprimir(strZip));
    // Packing uses up the list, so a later archive needs its files added again.
    EXPECT_TRUE(zip.colFiles().isEmpty());

    std::vector<Entrada> entradas;
    ASSERT_TRUE(booLeerZip(strZip, entradas));
    ASSERT_EQ(entradas.size(), 3u);
    // Named as the list names them: upper case, without folders.
    EXPECT_EQ(entradas[0].nombre, QByteArray("ENVIO_Z83.TXT"));
    EXPECT_EQ(entradas[1].nombre, QByteArray("GRANDE.BIN"));
    EXPECT_EQ(entradas[2].nombre, QByteArray("VACIO.TXT"));
    EXPECT_EQ(entradas[0].contenido, texto);
    EXPECT_EQ(entradas[1].contenido, grande);
    EXPECT_EQ(entradas[2].contenido, QByteArray());
    EXPECT_TRUE(booUnzipT(strZip));
    // For the user alone, and nothing left beside it.
    EXPECT_EQ(QFileInfo(strZip).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // Upper case sorts before lower case, which puts Grande.Bin ahead of envio_z83.txt.
    EXPECT_EQ(Ficheros(Trabajo(QString())),
              (QStringList{QStringLiteral("envio.zip"), QStringLiteral("origen/Grande.Bin"),
                           QStringLiteral("origen/envio_z83.txt"), QStringLiteral("origen/vacio.txt")}));

    // Read back by the class itself.
    clsCompresorZip lector;
    const QString strDestino = Trabajo(QStringLiteral("extraido"));
    ASSERT_TRUE(lector.booDescomprimir(strZip, strDestino));
    EXPECT_EQ(lector.colFiles(), (QStringList{QStringLiteral("ENVIO_Z83.TXT"), QStringLiteral("GRANDE.BIN"),
                                              QStringLiteral("VACIO.TXT")}));
    // strArchivo counts from 1, while the list from colFiles counts from 0: number 1 is
    // colFiles()[0].
    EXPECT_EQ(ZJTest::LeerBytes(lector.strArchivo(1)), texto);
    EXPECT_EQ(ZJTest::LeerBytes(lector.strArchivo(2)), grande);
    EXPECT_EQ(QFileInfo(lector.strArchivo(3)).size(), 0);
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(ContenedorZip, SinFicherosNoHayArchivo) {
    const QString strFichero = Trabajo(QStringLiteral("a.txt"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "A"));
    const QString strZip = Trabajo(QStringLiteral("a.zip"));
    clsCompresorZip zip;
    zip.AddFile(strFichero);
    ASSERT_TRUE(zip.booComprimir(strZip));
    // Nothing added since: an empty list, which packs nothing; the old archive is gone.
    EXPECT_FALSE(zip.booComprimir(strZip));
    EXPECT_FALSE(QFileInfo::exists(strZip));
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(ContenedorZip, UnArchivoExistenteSeReemplaza) {
    const QString strZip = Trabajo(QStringLiteral("r.zip"));
    ASSERT_TRUE(booEscribirZip(strZip, {{"VIEJO.TXT", "viejo"}}));
    const QString strFichero = Trabajo(QStringLiteral("nuevo.txt"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "nuevo"));
    clsCompresorZip zip;
    zip.AddFile(strFichero);
    ASSERT_TRUE(zip.booComprimir(strZip));
    std::vector<Entrada> entradas;
    ASSERT_TRUE(booLeerZip(strZip, entradas));
    // Exactly one entry shows that the old archive was replaced; had it been opened for adding,
    // VIEJO.TXT would still be there.
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].nombre, QByteArray("NUEVO.TXT"));
    EXPECT_EQ(entradas[0].contenido, QByteArray("nuevo"));

    // Junk at the archive's path is replaced too, not read as an archive.
    ASSERT_TRUE(ZJTest::EscribirBytes(strZip, "esto no es un zip"));
    zip.AddFile(strFichero);
    ASSERT_TRUE(zip.booComprimir(strZip));
    EXPECT_TRUE(booUnzipT(strZip));
}

// Four ways to fail: a missing source, two sources with one entry name, an archive in a folder
// that does not exist, and an archive path that is itself a folder. Entry names are in upper case
// without folders, so bueno.txt and otra/BUENO.TXT both become BUENO.TXT.
TEST_F(ContenedorZip, UnFalloNoDejaArchivoAMedias) {
    const QString strBueno = Trabajo(QStringLiteral("bueno.txt"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strBueno, BytesAleatorios(100000, 3)));
    const QString strZip = Trabajo(QStringLiteral("m.zip"));
    struct Caso {
        QStringList lstFicheros;
        QString strZip;
    };
    const Caso casos[] = {
        {{strBueno, Trabajo(QStringLiteral("falta.txt"))}, strZip},
        // Two files that would get the same entry name.
        {{strBueno, Carpeta(QStringLiteral("otra")) + QStringLiteral("/BUENO.TXT")}, strZip},
        {{strBueno}, Trabajo(QStringLiteral("no_hay/m.zip"))},
        {{strBueno}, Carpeta(QStringLiteral("soy_carpeta"))},
    };
    // This has to follow the table, because building the table is what creates the folder "otra".
    ASSERT_TRUE(ZJTest::EscribirBytes(Trabajo(QStringLiteral("otra/BUENO.TXT")), "otro"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lstFicheros.join(u',').toStdString());
        // The listing is taken before packing and compared after it, so a half-written archive or
        // a temporary file under any name is caught.
        const QStringList lstAntes = Ficheros(Trabajo(QString()));
        clsCompresorZip zip;
        for (const QString& f : c.lstFicheros)
            zip.AddFile(f);
        EXPECT_FALSE(zip.booComprimir(c.strZip));
        EXPECT_TRUE(zip.colFiles().isEmpty());
        // The last case names an existing folder, so the check is for a file and not for mere
        // existence.
        EXPECT_FALSE(QFileInfo(c.strZip).isFile());
        EXPECT_EQ(Ficheros(Trabajo(QString())), lstAntes);
    }
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(ContenedorZip, ConPassword) {
    const QByteArray datos = LineasAleatorias(5000, 4);
    const QString strFichero = Trabajo(QStringLiteral("secreto.txt"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, datos));
    const QString strZip = Trabajo(QStringLiteral("p.zip"));
    clsCompresorZip zip;
    zip.setStrPassword(QStringLiteral("Contraseña1"));
    zip.AddFile(strFichero);
    ASSERT_TRUE(zip.booComprimir(strZip));

    std::vector<Entrada> entradas;
    bool booCifrado = false;
    // The read fails for lack of a password, yet booCifrado is already filled in by then.
    EXPECT_FALSE(booLeerZip(strZip, entradas, nullptr, &booCifrado));
    EXPECT_TRUE(booCifrado);
    EXPECT_FALSE(booLeerZip(strZip, entradas, "otra"));
    // The password is used in its ANSI form, ñ as the single byte F1; UTF-8 would give two bytes
    // and another key. The literal is cut in two because the "a" after \xF1 would otherwise be
    // read as one more hexadecimal digit.
    ASSERT_TRUE(booLeerZip(strZip, entradas,
                           "Contrase\xF1"
                           "a1"));
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].contenido, datos);

    const QString strDestino = Trabajo(QStringLiteral("d"));
    clsCompresorZip lector;
    lector.setStrPassword(QStringLiteral("Contraseña1"));
    ASSERT_TRUE(lector.booDescomprimir(strZip, strDestino));
    EXPECT_EQ(ZJTest::LeerBytes(lector.strArchivo(1)), datos);
    // The good copy is removed so that the empty listings below say something about the failed
    // attempts.
    ASSERT_TRUE(QFile::remove(lector.strArchivo(1)));

    // A wrong password, or none: nothing extracted, no names.
    for (const QString& strPassword : {QStringLiteral("mala"), QString()}) {
        lector.setStrPassword(strPassword);
        EXPECT_FALSE(lector.booDescomprimir(strZip, strDestino));
        // The names of the earlier successful extraction are still in this object when the call
        // starts, so it has to clear them even though it fails.
        EXPECT_TRUE(lector.colFiles().isEmpty());
        EXPECT_EQ(lector.strArchivo(1), QString());
        EXPECT_TRUE(Ficheros(strDestino).isEmpty());
    }
    // Info-ZIP's test reads it with the password, and not with another one.
    const QString strZipAscii = Trabajo(QStringLiteral("ascii.zip"));
    clsCompresorZip zipAscii;
    zipAscii.setStrPassword(QStringLiteral("Clave2005"));
    zipAscii.AddFile(strFichero);
    ASSERT_TRUE(zipAscii.booComprimir(strZipAscii));
    EXPECT_TRUE(booUnzipT(strZipAscii, {QStringLiteral("-P"), QStringLiteral("Clave2005")}));
    EXPECT_FALSE(booUnzipT(strZipAscii, {QStringLiteral("-P"), QStringLiteral("otra")}));

    // A password given for an archive without one does no harm.
    const QString strSin = Trabajo(QStringLiteral("sin.zip"));
    ASSERT_TRUE(booEscribirZip(strSin, {{"LIBRE.TXT", "libre"}}));
    lector.setStrPassword(QStringLiteral("Contraseña1"));
    ASSERT_TRUE(lector.booDescomprimir(strSin, strDestino));
    EXPECT_EQ(ZJTest::LeerBytes(lector.strArchivo(1)), QByteArray("libre"));
    EXPECT_TRUE(Cajas().empty());
}

// Entries are numbered in archive order, and a folder entry takes a number like any other: VACIA/
// is 2, so SUB/B.TXT is 3. SUB has no entry of its own and is created because files inside it need
// it.
TEST_F(ContenedorZip, DescomprimirConCarpetas) {
    const QString strZip = Trabajo(QStringLiteral("c.zip"));
    ASSERT_TRUE(booEscribirZip(
        strZip,
        {{"A.TXT", "a"}, {"VACIA/", {}}, {"SUB/B.TXT", "b"}, {"SUB/C.TXT", "c"}, {"año/Ñ.txt", "ñ"}}));
    clsCompresorZip zip;
    // Neither level exists yet; the extraction has to make both.
    const QString strDestino = Trabajo(QStringLiteral("nueva/destino"));
    ASSERT_TRUE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_EQ(zip.colFiles(),
              (QStringList{QStringLiteral("A.TXT"), QStringLiteral("VACIA/"), QStringLiteral("SUB/B.TXT"),
                           QStringLiteral("SUB/C.TXT"), QStringLiteral("año/Ñ.txt")}));
    EXPECT_EQ(zip.strArchivo(1), strDestino + QStringLiteral("/A.TXT"));
    EXPECT_EQ(ZJTest::LeerBytes(zip.strArchivo(3)), QByteArray("b"));
    EXPECT_EQ(ZJTest::LeerBytes(zip.strArchivo(4)), QByteArray("c"));
    EXPECT_EQ(ZJTest::LeerBytes(zip.strArchivo(5)), QByteArray("ñ"));
    EXPECT_TRUE(QFileInfo(zip.strArchivo(2)).isDir());
    // Valid numbers here are 1 to 5; one outside them gives an empty path, not an error.
    EXPECT_EQ(zip.strArchivo(0), QString());
    EXPECT_EQ(zip.strArchivo(6), QString());
    EXPECT_EQ(zip.strArchivo(-1), QString());
    EXPECT_EQ(Ficheros(strDestino), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("SUB/B.TXT"),
                                                 QStringLiteral("SUB/C.TXT"), QStringLiteral("año/Ñ.txt")}));
    // For the user alone: the files, and every folder the extraction created.
    constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& strRuta : {zip.strArchivo(1), zip.strArchivo(2), strDestino + QStringLiteral("/SUB"),
                                   strDestino, Trabajo(QStringLiteral("nueva"))}) {
        EXPECT_EQ(QFileInfo(strRuta).permissions() & kAjenos, QFileDevice::Permissions())
            << strRuta.toStdString();
    }

    // A failed extraction afterwards leaves no names behind.
    const QString strMalo = Trabajo(QStringLiteral("malo.zip"));
    // The junk begins with PK so that a look at the first two letters would not be enough to
    // refuse it.
    ASSERT_TRUE(ZJTest::EscribirBytes(strMalo, "PK esto no es un zip"));
    EXPECT_FALSE(zip.booDescomprimir(strMalo, strDestino));
    EXPECT_TRUE(zip.colFiles().isEmpty());
    EXPECT_EQ(zip.strArchivo(1), QString());
    EXPECT_FALSE(zip.booDescomprimir(Trabajo(QStringLiteral("no_existe.zip")), strDestino));
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(ContenedorZip, ArchivoSinEntradas) {
    // The end record alone: a valid archive without entries.
    const QString strZip = Trabajo(QStringLiteral("vacio.zip"));
    // The end record of a ZIP file is 22 bytes: a 4-byte signature and 18 more, where zeros mean
    // no entries, no directory and no comment.
    ASSERT_TRUE(ZJTest::EscribirBytes(strZip, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')));
    F_DESCOMPRESOR descompresor;
    descompresor.setStrArchivoZip(strZip);
    // Zero is a real count; an archive that cannot be read gives -1. Extracting nothing likewise
    // counts as success.
    EXPECT_EQ(descompresor.lngNumeroArchivos(), 0);
    clsCompresorZip zip;
    const QString strDestino = Trabajo(QStringLiteral("d"));
    EXPECT_TRUE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_TRUE(zip.colFiles().isEmpty());
    EXPECT_EQ(zip.strArchivo(1), QString());
}

TEST_F(ContenedorZip, RecuentoEInformacion) {
    const QString strZip = Trabajo(QStringLiteral("i.zip"));
    ASSERT_TRUE(booEscribirZip(strZip, {{"UNO.TXT", "1"}, {"DOS.TXT", "2"}}));
    F_DESCOMPRESOR descompresor;
    EXPECT_EQ(F_DESCOMPRESOR::strCAPTION, QStringLiteral("Formulario descompresión"));
    descompresor.setStrArchivoZip(strZip);
    EXPECT_EQ(descompresor.lngNumeroArchivos(), 2);
    // Positions here start at 0, unlike those of strArchivo, so 1 is the second entry and 2 is
    // already past the end.
    ASSERT_TRUE(descompresor.booInformacionArchivo(1));
    EXPECT_EQ(descompresor.strNombreArchivo(), QStringLiteral("DOS.TXT"));
    EXPECT_FALSE(descompresor.booInformacionArchivo(2));
    EXPECT_FALSE(descompresor.booInformacionArchivo(-1));
    descompresor.setStrArchivoZip(Trabajo(QStringLiteral("falta.zip")));
    // The count must follow the new path and not remain at the earlier 2.
    EXPECT_EQ(descompresor.lngNumeroArchivos(), -1);
    EXPECT_NE(descompresor.lngResultado(), 0);
}

// A single forbidden name refuses the whole archive before anything is written, and a box says so.
// The names step up with "..", start at the root, use backslashes or a drive letter, contain empty
// or "." parts, begin with a blank, or hold a line break.
TEST_F(ContenedorZip, NombresHostilesSeRechazan) {
    const QString strFuera = Carpeta(QStringLiteral("fuera"));
    const QString strAbsoluto = Trabajo(QStringLiteral("absoluto.txt"));
    const std::vector<QByteArray> hostiles = {
        "../fuera.txt",
        "../fuera/x.txt",
        "sub/../../fuera.txt",
        strAbsoluto.toUtf8(),
        "..\\fuera.txt",
        "SUB\\C.TXT",
        "\\fuera.txt",
        "C:/fuera.txt",
        "C:fuera.txt",
        "sub//x.txt",
        "./x.txt",
        "sub/./x.txt",
        "..",
        " delante.txt",
        "nueva\nlinea.txt",
    };
    for (const QByteArray& nombre : hostiles) {
        SCOPED_TRACE(nombre.toStdString());
        const QString strZip = Trabajo(QStringLiteral("h.zip"));
        // A harmless entry first: nothing at all is written.
        ASSERT_TRUE(booEscribirZip(strZip, {{"BUENO.TXT", "bueno"}, {nombre, "malo"}}));
        // The destination lies one level down so that a name such as ../fuera.txt would land in
        // "destino", where the listing below would show it.
        const QString strDestino = Carpeta(QStringLiteral("destino/interior"));
        clsCompresorZip zip;
        Cajas().clear();
        EXPECT_FALSE(zip.booDescomprimir(strZip, strDestino));
        EXPECT_TRUE(zip.colFiles().isEmpty());
        EXPECT_EQ(zip.strArchivo(1), QString());
        EXPECT_TRUE(Ficheros(Trabajo(QStringLiteral("destino"))).isEmpty());
        EXPECT_TRUE(Ficheros(strFuera).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Trabajo(QStringLiteral("fuera.txt"))));
        EXPECT_FALSE(QFileInfo::exists(strAbsoluto));
        ASSERT_EQ(Cajas().size(), 1u);
        EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("Descomprimir"));
        EXPECT_TRUE(Cajas()[0].strTexto.contains(QStringLiteral("no permitido")));
    }
    EXPECT_FALSE(F_DESCOMPRESOR::booNombreSeguro(QString()));
    // Two dots inside a longer part are ordinary characters; they matter when they are the whole
    // part. A final slash is accepted because folder entries have one.
    EXPECT_TRUE(F_DESCOMPRESOR::booNombreSeguro(QStringLiteral("a..b.txt")));
    EXPECT_TRUE(F_DESCOMPRESOR::booNombreSeguro(QStringLiteral("SUB/")));
}

TEST_F(ContenedorZip, UnEnlaceEnElCaminoSeRechaza) {
    // A link already in the folder, pointing outside, is never followed.
    const QString strFuera = Carpeta(QStringLiteral("fuera"));
    const QString strDestino = Carpeta(QStringLiteral("destino"));
    // The first argument is the target and the second the link, so destino/enlace leads to
    // "fuera". The entry name alone has nothing forbidden; the refusal depends on what is already
    // on disk.
    ASSERT_TRUE(QFile::link(strFuera, strDestino + QStringLiteral("/enlace")));
    const QString strZip = Trabajo(QStringLiteral("e.zip"));
    ASSERT_TRUE(booEscribirZip(strZip, {{"enlace/x.txt", "malo"}}));
    clsCompresorZip zip;
    EXPECT_FALSE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_TRUE(Ficheros(strFuera).isEmpty());
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("Descomprimir"));

    // A link under an entry's own name is replaced, not written through.
    const QString strObjetivo = strFuera + QStringLiteral("/objetivo.txt");
    // The target holds known text, so writing through the link would show up as changed contents
    // outside the destination.
    ASSERT_TRUE(ZJTest::EscribirBytes(strObjetivo, "intacto"));
    ASSERT_TRUE(QFile::link(strObjetivo, strDestino + QStringLiteral("/X.TXT")));
    ASSERT_TRUE(booEscribirZip(strZip, {{"X.TXT", "nuevo"}}));
    // The object that has just failed is used again, so a refusal must not leave it unable to
    // extract.
    ASSERT_TRUE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_EQ(ZJTest::LeerBytes(strObjetivo), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo(strDestino + QStringLiteral("/X.TXT")).isSymLink());
    EXPECT_EQ(ZJTest::LeerBytes(strDestino + QStringLiteral("/X.TXT")), QByteArray("nuevo"));
}

TEST_F(ContenedorZip, EntradaDanadaNoExtraeNada) {
    const QByteArray contenido = LineasAleatorias(3000, 9);
    const QString strZip = Trabajo(QStringLiteral("x.zip"));
    // Both entries are stored, so the text appears unchanged in the archive and can be searched
    // for.
    ASSERT_TRUE(booEscribirZip(strZip, {{"PRIMERO.TXT", "primero", true}, {"SEGUNDO.TXT", contenido, true}}));
    QByteArray bytes = ZJTest::LeerBytes(strZip);
    const qsizetype lngPos = bytes.indexOf(contenido.left(100));
    // A local header comes before the contents, so position 0 is as wrong as the -1 of a failed
    // search.
    ASSERT_GT(lngPos, 0);
    // One flipped bit leaves sizes and headers intact, so the entry's checksum is what gives the
    // damage away.
    bytes[lngPos + 50] = static_cast<char>(bytes.at(lngPos + 50) ^ 0x01);
    ASSERT_TRUE(ZJTest::EscribirBytes(strZip, bytes));
    // This confirms that the damage is real before the class is judged by it.
    EXPECT_FALSE(booUnzipT(strZip));

    const QString strDestino = Trabajo(QStringLiteral("d"));
    clsCompresorZip zip;
    EXPECT_FALSE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_TRUE(zip.colFiles().isEmpty());
    // Not even the sound first entry, and no temporary names left.
    EXPECT_TRUE(Ficheros(strDestino).isEmpty());
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(ContenedorZip, UnNombreQueNoSePuedePonerDeshaceLosPuestos) {
    // "B" is a file of the archive and, by "B/C.TXT", a folder too: its name cannot be given once
    // the folder is made, after "A.TXT" already has its own. Files in the way were the user's.
    const QString strZip = Trabajo(QStringLiteral("choque.zip"));
    ASSERT_TRUE(booEscribirZip(strZip, {{"A.TXT", "nuevo a"}, {"B", "fichero b"}, {"B/C.TXT", "c"}}));
    const QString strDestino = Carpeta(QStringLiteral("destino"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strDestino + QStringLiteral("/A.TXT"), "el a del usuario"));
    // A file that the archive does not mention, to show that undoing leaves its neighbours alone.
    ASSERT_TRUE(ZJTest::EscribirBytes(strDestino + QStringLiteral("/OTRO.TXT"), "otro"));
    clsCompresorZip zip;
    EXPECT_FALSE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_TRUE(zip.colFiles().isEmpty());
    // The folder as it was: the user's files back with their contents, nothing of the archive,
    // no temporary names, no folder the extraction made.
    EXPECT_EQ(Ficheros(strDestino), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("OTRO.TXT")}));
    EXPECT_EQ(ZJTest::LeerBytes(strDestino + QStringLiteral("/A.TXT")), QByteArray("el a del usuario"));
    // Ficheros leaves folders out, so an empty B left behind would go unseen in the listing above
    // and needs its own check.
    EXPECT_FALSE(QFileInfo::exists(strDestino + QStringLiteral("/B")));
    EXPECT_TRUE(Cajas().empty());

    // The same archive without the clash puts every name, replacing the user's A.TXT.
    ASSERT_TRUE(booEscribirZip(strZip, {{"A.TXT", "nuevo a"}, {"B/C.TXT", "c"}}));
    ASSERT_TRUE(zip.booDescomprimir(strZip, strDestino));
    EXPECT_EQ(Ficheros(strDestino),
              (QStringList{QStringLiteral("A.TXT"), QStringLiteral("B/C.TXT"), QStringLiteral("OTRO.TXT")}));
    EXPECT_EQ(ZJTest::LeerBytes(strDestino + QStringLiteral("/A.TXT")), QByteArray("nuevo a"));
}

TEST_F(ContenedorZip, LimitesDeEntradasYDeTamano) {
    // A first entry of 10,000 bytes, then one whose name would be refused.
    const QByteArray datos(10000, 'x');
    const QString strZip = Trabajo(QStringLiteral("l.zip"));
    ASSERT_TRUE(booEscribirZip(strZip, {{"PRIMERO.TXT", datos}, {"../fuera.txt", "malo"}}));
    const QString strDestino = Carpeta(QStringLiteral("l"));
    // Zero means no limit for either value: the second row sets no size limit and extracts all
    // 10,000 bytes. The entry limit cuts the archive short without failing, whereas passing the
    // size limit is an error.
    struct Caso {
        qint32 entradas;
        qint64 tamano;
        bool bien;
        qint32 resultado;
    } casos[] = {
        {0, 0, false, F_DESCOMPRESOR::lngNOMBRE_PROHIBIDO}, // every entry: the second name is refused
        {1, 0, true, 0},                                    // the first only: the second is not looked at
        {1, 10000, true, 0},                                // exactly the limit
        {1, 9999, false, F_DESCOMPRESOR::lngTAMAÑO},        // one byte past it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.entradas) + " " + std::to_string(c.tamano));
        Cajas().clear();
        clsCompresorZip zip;
        zip.setLngEntradasMaximas(c.entradas);
        zip.setLngTamañoMaximo(c.tamano);
        EXPECT_EQ(zip.booDescomprimir(strZip, strDestino), c.bien);
        EXPECT_EQ(zip.lngResultado(), c.resultado);
        if (c.bien) {
            EXPECT_EQ(zip.colFiles(), QStringList{QStringLiteral("PRIMERO.TXT")});
            EXPECT_EQ(ZJTest::LeerBytes(zip.strArchivo(1)), datos);
            // The file is removed so that the next turn starts with an empty folder and the
            // listing below holds for good and bad rows alike.
            EXPECT_TRUE(QFile::remove(zip.strArchivo(1)));
        }
        EXPECT_TRUE(Ficheros(strDestino).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Trabajo(QStringLiteral("fuera.txt"))));
    }
    // An archive whose headers understate its entry (a stored entry, its sizes rewritten to 100
    // bytes in both headers) gives no file either.
    const QString strMentira = Trabajo(QStringLiteral("m.zip"));
    // Storing makes the compressed and the expanded size equal, so one byte pattern finds both.
    ASSERT_TRUE(booEscribirZip(strMentira, {{"M.TXT", datos, true}}));
    QByteArray bytes = ZJTest::LeerBytes(strMentira);
    // 10,000 is 0x2710, written low byte first as 10 27 00 00. The length is given because the
    // pattern contains zero bytes, at which a plain C string would end.
    const QByteArray tam(reinterpret_cast<const char*>("\x10\x27\x00\x00"), 4); // 10000, little-endian
    // With any other count the replacement would miss a size or touch something else; the data is
    // all "x" and cannot contain the pattern.
    ASSERT_EQ(bytes.count(tam), 4); // compressed and expanded size, local and central headers
    bytes.replace(tam, QByteArray("\x64\x00\x00\x00", 4));
    ASSERT_TRUE(ZJTest::EscribirBytes(strMentira, bytes));
    clsCompresorZip zip;
    // The false size of 100 is under this limit and the real 10,000 is over it, so trusting the
    // header would let the entry through.
    zip.setLngTamañoMaximo(1000);
    EXPECT_FALSE(zip.booDescomprimir(strMentira, strDestino));
    // The exact result is left open: it is enough that the extraction fails with some code and
    // writes no file.
    EXPECT_NE(zip.lngResultado(), 0);
    EXPECT_TRUE(Ficheros(strDestino).isEmpty());
}
