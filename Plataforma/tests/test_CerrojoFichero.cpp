#include "CerrojoFichero.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Plataforma;

namespace {

mode_t ModoDe(const QString& strRuta) {
    struct stat st {};
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

OpcionesCerrojo Byte(int64_t lng, bool booEscritura) {
    OpcionesCerrojo op;
    op.lngDesde = lng;
    op.lngLongitud = 1;
    op.booEscritura = booEscritura;
    return op;
}

} // namespace

// A folder takes read locks only. They do not exclude each other, but each holder finds the
// others' (never its own) through lngOtroTitular, and not once they are released.
TEST(CerrojoFichero, UnaCarpetaDiceQuienTieneSusBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The higher byte taken first: the first byte is told, not the first lock taken.
    CerrojoFichero a, b, c;
    ASSERT_EQ(b.Tomar(dir.path(), Byte(1009, false)), ResultadoCerrojo::Tomado);
    ASSERT_EQ(c.Tomar(dir.path(), Byte(1009, false)), ResultadoCerrojo::Tomado) << "read locks share";
    ASSERT_EQ(a.Tomar(dir.path(), Byte(1005, false)), ResultadoCerrojo::Tomado);
    CerrojoFichero escritura;
    EXPECT_EQ(escritura.Tomar(dir.path(), Byte(2000, true)), ResultadoCerrojo::Error);

    struct Caso {
        const CerrojoFichero* quien;
        int64_t desde, longitud;
        bool booEscritura;
        int64_t esperado;
    };
    const Caso casos[] = {
        {&a, 1000, 100, true, 1009}, // b's and c's, not its own
        {&b, 1000, 100, true, 1005}, // a's first
        {&b, 1006, 100, true, 1009}, // c's: the same byte as its own
        {&a, 1010, 0, true, -1},     // to the end: nothing past them
        {&a, 1000, 100, false, -1},  // a read lock is refused by no read lock
        {&escritura, 1000, 100, true, -1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.desde << "+" << k.longitud << (k.booEscritura ? " w" : " r"));
        EXPECT_EQ(k.quien->lngOtroTitular(k.desde, k.longitud, k.booEscritura), k.esperado);
    }
    b.Soltar();
    c.Soltar();
    EXPECT_EQ(a.lngOtroTitular(1000, 100, true), -1);
}

// A file made by the lock gets exactly the mode asked for, whatever the umask; one that was there
// keeps its own. Files of personal data are the user's, or the group's too in a folder its group
// may write.
TEST(CerrojoFichero, ModoDeLosFicherosQueCrea) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const mode_t umaskAnterior = ::umask(022);
    struct Caso {
        mode_t carpeta;
        int modo;
    };
    const Caso casos[] = {{0755, 0600}, {0700, 0600}, {0775, 0660}, {02770, 0660}, {0757, 0600}};
    int i = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.carpeta);
        const QString strCarpeta = dir.filePath(QStringLiteral("c%1").arg(++i));
        ASSERT_EQ(::mkdir(QFile::encodeName(strCarpeta).constData(), 0700), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(strCarpeta).constData(), k.carpeta), 0);
        EXPECT_EQ(intModoDatosPersonales(strCarpeta), k.modo);
        OpcionesCerrojo op = Byte(0, true);
        op.booCrear = true;
        op.intModo = intModoDatosPersonales(strCarpeta);
        CerrojoFichero cerrojo;
        ASSERT_EQ(cerrojo.Tomar(strCarpeta + QStringLiteral("/nuevo"), op), ResultadoCerrojo::Tomado);
        EXPECT_EQ(ModoDe(strCarpeta + QStringLiteral("/nuevo")), mode_t(k.modo));
    }
    EXPECT_EQ(intModoDatosPersonales(dir.filePath(QStringLiteral("no hay"))), 0600);

    const QString strExistente = dir.filePath(QStringLiteral("existente"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strExistente, "x"));
    ASSERT_EQ(::chmod(QFile::encodeName(strExistente).constData(), 0640), 0);
    OpcionesCerrojo op = Byte(0, true);
    op.booCrear = true;
    op.intModo = 0600;
    CerrojoFichero cerrojo;
    ASSERT_EQ(cerrojo.Tomar(strExistente, op), ResultadoCerrojo::Tomado);
    EXPECT_EQ(ModoDe(strExistente), mode_t(0640));
    // Without a mode: 0666 less the umask, as before.
    OpcionesCerrojo porDefecto = Byte(0, true);
    porDefecto.booCrear = true;
    CerrojoFichero otro;
    ASSERT_EQ(otro.Tomar(dir.filePath(QStringLiteral("defecto")), porDefecto), ResultadoCerrojo::Tomado);
    EXPECT_EQ(ModoDe(dir.filePath(QStringLiteral("defecto"))), mode_t(0644));
    ::umask(umaskAnterior);
}
