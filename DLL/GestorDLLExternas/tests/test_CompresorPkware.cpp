#include "DCLPkware.h"
#include "EntornoDLLExt.h"
#include "clsCompresorPkware.h"

#include <QBuffer>

namespace {

QByteArray Comprimir(const QByteArray& bytDatos, unsigned int intModo, unsigned int intDiccionario,
                     unsigned int* pResultado = nullptr) {
    QBuffer origen;
    origen.setData(bytDatos);
    origen.open(QIODevice::ReadOnly);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    const unsigned int r = DCLPkware::intComprimir(origen, destino, intModo, intDiccionario);
    if (pResultado) *pResultado = r;
    return destino.data();
}

unsigned int Expandir(const QByteArray& bytComprimido, QByteArray& bytDatos) {
    QBuffer origen;
    origen.setData(bytComprimido);
    origen.open(QIODevice::ReadOnly);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    const unsigned int r = DCLPkware::intExpandir(origen, destino);
    bytDatos = destino.data();
    return r;
}

} // namespace

// The published vector of the format: "AIAIAIAIAIAIA", binary mode, dictionary of 1024 bytes.
TEST(DCLPkware, VectorConocido) {
    unsigned int r = 99;
    const QByteArray bytComprimido = Comprimir("AIAIAIAIAIAIA", DCLPkware::CMP_BINARY, 1024, &r);
    EXPECT_EQ(r, DCLPkware::CMP_NO_ERROR);
    EXPECT_EQ(bytComprimido.toHex(' '), QByteArray("00 04 82 24 25 8f 80 7f"));
    QByteArray bytVuelta;
    EXPECT_EQ(Expandir(bytComprimido, bytVuelta), DCLPkware::CMP_NO_ERROR);
    EXPECT_EQ(bytVuelta, QByteArray("AIAIAIAIAIAIA"));
}

// Both modes and every dictionary size, on text, on bytes of every value and on data larger
// than the dictionary and the library's own buffers.
TEST(DCLPkware, IdaYVueltaEnCadaModoYDiccionario) {
    const QByteArray bytTexto = EntornoDLLExt::LineasAleatorias(300000, 7);
    const QByteArray bytBinario = EntornoDLLExt::BytesAleatorios(70000, 11);
    QByteArray bytRepetido;
    for (int i = 0; i < 5000; ++i)
        bytRepetido += "RETENEDOR 2005 ";
    const QByteArray bytUno("x");
    const QByteArray bytVacio;
    for (const unsigned int intModo : {DCLPkware::CMP_BINARY, DCLPkware::CMP_ASCII}) {
        for (const unsigned int intDiccionario : {1024u, 2048u, 4096u}) {
            for (const QByteArray* pDatos : std::initializer_list<const QByteArray*>{
                     &bytTexto, &bytBinario, &bytRepetido, &bytUno, &bytVacio}) {
                SCOPED_TRACE(testing::Message() << "modo " << intModo << " diccionario " << intDiccionario
                                                << " bytes " << pDatos->size());
                unsigned int r = 99;
                const QByteArray bytComprimido = Comprimir(*pDatos, intModo, intDiccionario, &r);
                ASSERT_EQ(r, DCLPkware::CMP_NO_ERROR);
                // The header names the mode and the dictionary (its size as a power of two, less 6).
                ASSERT_GE(bytComprimido.size(), 2);
                EXPECT_EQ(static_cast<unsigned char>(bytComprimido[0]), intModo);
                EXPECT_EQ(1024u << (static_cast<unsigned char>(bytComprimido[1]) - 4), intDiccionario);
                QByteArray bytVuelta;
                ASSERT_EQ(Expandir(bytComprimido, bytVuelta), DCLPkware::CMP_NO_ERROR);
                EXPECT_TRUE(bytVuelta == *pDatos);
            }
        }
    }
    // Repeated text really is compressed.
    EXPECT_LT(Comprimir(bytRepetido, DCLPkware::CMP_ASCII, 4096).size(), bytRepetido.size() / 10);
}

TEST(DCLPkware, DatosNoValidosSeRechazan) {
    QByteArray bytVuelta;
    EXPECT_NE(Expandir(QByteArray(), bytVuelta), DCLPkware::CMP_NO_ERROR);
    EXPECT_NE(Expandir(QByteArray("\x05\x09garbage", 9), bytVuelta), DCLPkware::CMP_NO_ERROR);
    EXPECT_NE(Expandir(QByteArray("\x01\x06\x12\x34", 4), bytVuelta), DCLPkware::CMP_NO_ERROR);
    // Cut before its end mark.
    const QByteArray bytComprimido =
        Comprimir(EntornoDLLExt::LineasAleatorias(5000, 3), DCLPkware::CMP_ASCII, 4096);
    EXPECT_NE(Expandir(bytComprimido.left(bytComprimido.size() / 2), bytVuelta), DCLPkware::CMP_NO_ERROR);
    // Settings the format does not have.
    unsigned int r = 0;
    Comprimir("abc", DCLPkware::CMP_ASCII, 3000, &r);
    EXPECT_EQ(r, DCLPkware::CMP_INVALID_DICTSIZE);
    Comprimir("abc", 7, 4096, &r);
    EXPECT_EQ(r, DCLPkware::CMP_INVALID_MODE);
}

using CompresorPkware = EntornoDLLExt;

TEST_F(CompresorPkware, FicheroComprimidoConDiccionario4096YModoAscii) {
    const QByteArray bytDatos = LineasAleatorias(123457, 5);
    const QString strOrigen = Escribir(QStringLiteral("datos.txt"), bytDatos);
    const QString strComprimido = Datos(QStringLiteral("datos.pk"));
    const QString strVuelta = Datos(QStringLiteral("vuelta.txt"));
    const clsCompresorPkware compresor;
    ASSERT_TRUE(compresor.bPKWCompress(strOrigen, strComprimido));
    const QByteArray bytComprimido = ZJTest::LeerBytes(strComprimido);
    ASSERT_GE(bytComprimido.size(), 2);
    EXPECT_EQ(bytComprimido.left(2), QByteArray("\x01\x06", 2));
    EXPECT_LT(bytComprimido.size(), bytDatos.size());
    // The compressed data are the taxpayer's: for the user alone.
    EXPECT_EQ(QFileInfo(strComprimido).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                        QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // The expansion is the library's own: an existing target is replaced.
    ASSERT_TRUE(ZJTest::EscribirBytes(strVuelta, "old contents"));
    ASSERT_TRUE(compresor.bPKWExtract(strComprimido, strVuelta));
    EXPECT_TRUE(ZJTest::LeerBytes(strVuelta) == bytDatos);
    EXPECT_TRUE(ZJTest::LeerBytes(strOrigen) == bytDatos);

    // An empty file goes through too.
    const QString strVacio = Escribir(QStringLiteral("vacio.txt"), QByteArray());
    ASSERT_TRUE(compresor.bPKWCompress(strVacio, strComprimido));
    ASSERT_TRUE(compresor.bPKWExtract(strComprimido, strVuelta));
    EXPECT_TRUE(ZJTest::LeerBytes(strVuelta).isEmpty());
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(CompresorPkware, FallosNoDejanFicherosAMedias) {
    const QByteArray bytDatos = LineasAleatorias(20000, 9);
    const QString strOrigen = Escribir(QStringLiteral("datos.txt"), bytDatos);
    const clsCompresorPkware compresor;

    // Destination folder missing: false, the source untouched, nothing created.
    const QString strSinCarpeta = Datos(QStringLiteral("no/existe/datos.pk"));
    EXPECT_FALSE(compresor.bPKWCompress(strOrigen, strSinCarpeta));
    EXPECT_FALSE(QFileInfo::exists(strSinCarpeta));
    EXPECT_TRUE(ZJTest::LeerBytes(strOrigen) == bytDatos);

    // Missing source: false, and an existing destination keeps its contents.
    const QString strDestino = Escribir(QStringLiteral("destino.pk"), "previous");
    EXPECT_FALSE(compresor.bPKWCompress(Datos(QStringLiteral("falta.txt")), strDestino));
    EXPECT_EQ(ZJTest::LeerBytes(strDestino), QByteArray("previous"));

    // Damaged compressed data: false, the target keeps what it had.
    ASSERT_TRUE(compresor.bPKWCompress(strOrigen, strDestino));
    QByteArray bytComprimido = ZJTest::LeerBytes(strDestino);
    const QString strCortado =
        Escribir(QStringLiteral("cortado.pk"), bytComprimido.left(bytComprimido.size() / 2));
    const QString strSalida = Escribir(QStringLiteral("salida.txt"), "keep me");
    EXPECT_FALSE(compresor.bPKWExtract(strCortado, strSalida));
    EXPECT_EQ(ZJTest::LeerBytes(strSalida), QByteArray("keep me"));
    EXPECT_FALSE(compresor.bPKWExtract(strOrigen, strSalida)); // not compressed at all
    EXPECT_EQ(ZJTest::LeerBytes(strSalida), QByteArray("keep me"));

    // No temporary file is left beside the targets.
    EXPECT_EQ(QDir(Datos(QString())).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

// The binary mode, on request; the expansion reads the mode from the data. A limit on the expanded
// size stops the expansion as soon as it is passed.
TEST_F(CompresorPkware, ModoBinarioYExpansionConLimite) {
    const QByteArray bytDatos = BytesAleatorios(50000, 4) + LineasAleatorias(80000, 2);
    const QString strOrigen = Escribir(QStringLiteral("datos.bin"), bytDatos);
    const QString strComprimido = Datos(QStringLiteral("datos.pk"));
    const clsCompresorPkware compresor;
    ASSERT_TRUE(compresor.bPKWCompress(strOrigen, strComprimido, clsCompresorPkware::intMODO_BINARIO));
    EXPECT_EQ(ZJTest::LeerBytes(strComprimido).left(2), QByteArray("\x00\x06", 2));

    struct Caso {
        qint64 lngMaximo;
        bool booBien;
    };
    for (const Caso& c : {Caso{bytDatos.size(), true}, Caso{bytDatos.size() + 1000, true},
                          Caso{bytDatos.size() - 1, false}, Caso{0, false}, Caso{-1, false}}) {
        SCOPED_TRACE(c.lngMaximo);
        QFile origen(strComprimido);
        ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
        QBuffer destino;
        destino.open(QIODevice::WriteOnly);
        EXPECT_EQ(compresor.bPKWExtract(origen, destino, c.lngMaximo), c.booBien);
        if (c.booBien) {
            EXPECT_TRUE(destino.data() == bytDatos);
        }
        // Never more than the limit.
        EXPECT_LE(destino.data().size(), std::max<qint64>(c.lngMaximo, 0));
    }
    // The ASCII mode's data expand the same way.
    ASSERT_TRUE(compresor.bPKWCompress(strOrigen, strComprimido));
    QFile origen(strComprimido);
    ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    EXPECT_TRUE(compresor.bPKWExtract(origen, destino, bytDatos.size()));
    EXPECT_TRUE(destino.data() == bytDatos);
}
