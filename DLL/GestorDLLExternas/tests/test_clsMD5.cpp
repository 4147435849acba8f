#include "EntornoDLLExt.h"
#include "ReferenciaMD5.h"
#include "clsMD5.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <unistd.h>

namespace R = ReferenciaMD5;

namespace {

QByteArray Texto(qsizetype n, quint32 semilla) {
    static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;";
    QRandomGenerator gen(semilla);
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b)
        c = kLetras[gen.bounded(static_cast<int>(sizeof(kLetras) - 1))];
    return b;
}

// A file of the given size that takes no room: its bytes read as zeros.
bool booFicheroDisperso(const QString& strRuta, qint64 lngTamano) {
    const int fd = ::open(QFile::encodeName(strRuta).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool booBien = ::ftruncate(fd, lngTamano) == 0;
    ::close(fd);
    return booBien;
}

} // namespace

using MD5 = EntornoDLLExt;

TEST(MD5Referencia, LaCompresionDeLasPruebasEsLaDeMD5) {
    // The tests' own compression must agree with Qt's MD5 before it can judge anything.
    for (qsizetype n = 0; n <= 200; ++n) {
        const QByteArray b = EntornoDLLExt::BytesAleatorios(n, 7 + static_cast<quint32>(n));
        ASSERT_EQ(R::Rfc(b), R::DeQt(b)) << n;
        if (R::booComoRfc(n)) {
            ASSERT_EQ(R::Sistema(b), R::DeQt(b)) << n;
        }
    }
}

TEST_F(MD5, VectoresDeRfc1321) {
    struct Caso {
        const char* szTexto;
        const char* szDigest;
    };
    const Caso casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    clsMD5 md5;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szTexto);
        EXPECT_EQ(md5.DigestStrToHexStr(QString::fromLatin1(c.szTexto)), QLatin1String(c.szDigest));
        EXPECT_EQ(QLatin1String(c.szDigest), R::DeQt(QByteArray(c.szTexto)));
        // The same vectors as files without key or mark.
        const QString strRuta = Escribir(QStringLiteral("rfc.bin"), QByteArray(c.szTexto));
        EXPECT_EQ(md5.DigestFileToHexStr(strRuta), QLatin1String(c.szDigest));
        EXPECT_TRUE(md5.booProcesoOK());
    }
}

TEST_F(MD5, VectoresPropiosDelCierre) {
    clsMD5 md5;
    // 56 bytes: no 0x80 byte; 121 bytes: the last one never enters.
    EXPECT_EQ(md5.DigestStrToHexStr(QString(56, u'a')), QStringLiteral("959729528C4D3149AAED8B0ACA8859BB"));
    EXPECT_NE(R::DeQt(QByteArray(56, 'a')), QStringLiteral("959729528C4D3149AAED8B0ACA8859BB"));
    EXPECT_EQ(md5.DigestStrToHexStr(QString(121, u'a')), QStringLiteral("5F2AA09B083787F31CFC627C7902789C"));
    EXPECT_EQ(md5.DigestStrToHexStr(QString(120, u'a') + u'b'),
              QStringLiteral("5F2AA09B083787F31CFC627C7902789C"));

    // A file of 64 bytes: its piece is overwritten by the closing, whatever it holds.
    for (quint32 semilla : {1u, 2u, 3u}) {
        const QString strRuta = Escribir(QStringLiteral("64.bin"), BytesAleatorios(64, semilla));
        EXPECT_EQ(md5.DigestFileToHexStr(strRuta), QStringLiteral("E03F5782CD04D3C197C9945FCD973CE3"));
    }
    // 128 bytes: the first 64 closed with the length of 128.
    const QByteArray b128 = BytesAleatorios(128, 9);
    R::Estado e;
    e.Bloques(b128.left(64) + char(0x80) + QByteArray(55, '\0') + R::CampoLongitud(128));
    EXPECT_EQ(md5.DigestFileToHexStr(Escribir(QStringLiteral("128.bin"), b128)), e.Hex());
    EXPECT_EQ(R::Sistema(b128, 128), e.Hex());
}

TEST_F(MD5, TextoDeCadaLongitud) {
    // Where the closing agrees with RFC 1321 Qt's MD5 is the oracle; elsewhere the table of
    // last blocks, and the two must then really differ.
    clsMD5 md5;
    int intDistintos = 0;
    for (qsizetype n = 0; n <= 330; ++n) {
        const QByteArray b = Texto(n, 100 + static_cast<quint32>(n));
        const QString strDigest = md5.DigestStrToHexStr(QString::fromLatin1(b));
        if (R::booComoRfc(n)) {
            EXPECT_EQ(strDigest, R::DeQt(b)) << n;
        } else {
            ++intDistintos;
            EXPECT_EQ(strDigest, R::Sistema(b)) << n;
            EXPECT_NE(strDigest, R::DeQt(b)) << n;
        }
    }
    // 56, 120, 184, 248, 312 and 121..127, 185..191, 249..255, 313..319.
    EXPECT_EQ(intDistintos, 5 + 4 * 7);
}

TEST_F(MD5, TextoEnCp1252) {
    clsMD5 md5;
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("Año €")), R::DeQt(QByteArray("A\xF1o \x80")));
}

TEST_F(MD5, FicheroSinClaveDeCadaLongitud) {
    clsMD5 md5;
    for (qsizetype n = 0; n <= 330; ++n) {
        const QByteArray b = BytesAleatorios(n, 500 + static_cast<quint32>(n));
        const QString strRuta = Escribir(QStringLiteral("f.bin"), b);
        const QString strDigest = md5.DigestFileToHexStr(strRuta, 0);
        ASSERT_TRUE(md5.booProcesoOK()) << n;
        EXPECT_EQ(md5.strMarcaFichero(), QString());
        if (R::booComoRfc(n, n)) {
            EXPECT_EQ(strDigest, R::DeQt(b)) << n;
        } else {
            EXPECT_EQ(strDigest, R::Sistema(b, n)) << n;
        }
    }
}

TEST_F(MD5, FicheroConClave) {
    clsMD5 md5;
    const QString claves[] = {QString(), QStringLiteral("CLAVE"), QStringLiteral("Año € ñ"),
                              QString(70, u'x') + QStringLiteral("no cuenta")};
    for (const QString& strClave : claves) {
        SCOPED_TRACE(strClave.toStdString());
        const QByteArray bloque = R::BloqueClave(strClave);
        for (qsizetype n = 0; n <= 200; ++n) {
            const QByteArray b = BytesAleatorios(n, 900 + static_cast<quint32>(n));
            const QString strRuta = Escribir(QStringLiteral("c.bin"), b);
            const QString strDigest = md5.DigestFileToHexStr(strRuta, 0, strClave);
            ASSERT_TRUE(md5.booProcesoOK());
            const bool booRfc = n == 0 || (n % 64 >= 1 && n % 64 <= 55);
            EXPECT_EQ(booRfc, R::booComoRfc(64 + n, n)) << n;
            if (booRfc) {
                EXPECT_EQ(strDigest, R::DeQt(bloque + b)) << n;
            } else {
                EXPECT_EQ(strDigest, R::Sistema(bloque + b, n)) << n;
            }
        }
    }
    // A key longer than 64 characters counts with its first 64.
    const QString strRuta = Escribir(QStringLiteral("k.bin"), QByteArray("datos"));
    EXPECT_EQ(md5.DigestFileToHexStr(strRuta, 0, QString(64, u'x') + u'y'),
              md5.DigestFileToHexStr(strRuta, 0, QString(64, u'x')));
    // An empty key given is a block of blanks; no key is no block.
    const QString strVacia = md5.DigestFileToHexStr(strRuta, 0, QString());
    const QString strSin = md5.DigestFileToHexStr(strRuta, 0);
    EXPECT_NE(strVacia, strSin);
    EXPECT_EQ(strVacia, R::DeQt(QByteArray(64, ' ') + "datos"));
    EXPECT_EQ(strSin, R::DeQt("datos"));
    // The key's characters give their low 8 bits ("€" is U+20AC: 0xAC), not their ANSI byte.
    EXPECT_EQ(md5.DigestFileToHexStr(strRuta, 0, QStringLiteral("€")),
              R::DeQt(QByteArray("\xAC") + QByteArray(63, ' ') + "datos"));
}

TEST_F(MD5, LaMarcaNoEntraEnElDigest) {
    clsMD5 md5;
    for (qsizetype n : {0, 1, 20, 55, 56, 57, 63, 64, 65, 100, 127, 128, 129, 200}) {
        SCOPED_TRACE(n);
        const QByteArray datos = BytesAleatorios(n, 33 + static_cast<quint32>(n));
        const QByteArray marca = "Z0123456789ABCDEF0123456789abcdef\r\n";
        ASSERT_EQ(marca.size(), 35);
        const QString strSolo = Escribir(QStringLiteral("solo.bin"), datos);
        const QString strConMarca = Escribir(QStringLiteral("marca.bin"), datos + marca);
        for (const std::optional<QString>& clave :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("K"))}) {
            const QString strEsperado = md5.DigestFileToHexStr(strSolo, 0, clave);
            EXPECT_EQ(md5.strMarcaFichero(), QString());
            EXPECT_EQ(md5.DigestFileToHexStr(strConMarca, 35, clave), strEsperado);
            EXPECT_TRUE(md5.booProcesoOK());
            EXPECT_EQ(md5.strMarcaFichero(), QStringLiteral("0123456789ABCDEF0123456789abcdef"));
        }
    }
    // The mark's text is read as ANSI and loses its first character and its last two.
    const QString strRuta = Escribir(QStringLiteral("m.bin"), QByteArray("datosXa\xF1"
                                                                         "bc\r\n"));
    md5.DigestFileToHexStr(strRuta, 7);
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ(md5.strMarcaFichero(), QStringLiteral("añbc"));
    // A mark as long as the file: the digest of nothing.
    EXPECT_EQ(md5.DigestFileToHexStr(strRuta, 12), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(md5.strMarcaFichero(), QStringLiteral("atosXañbc"));
}

TEST_F(MD5, ErroresDelFichero) {
    clsMD5 md5;
    const QString strBueno = Escribir(QStringLiteral("bueno.bin"), QByteArray("abc"));
    const QString strLargo = Escribir(QStringLiteral("largo.bin"), QByteArray(100, 'x'));
    struct Caso {
        QString strRuta;
        qint32 lngMarca;
        qint16 intError;
    };
    const Caso casos[] = {
        {Datos(QStringLiteral("no_existe.bin")), 0, clsMD5::intERR_NO_ARCHIVO},
        {Datos(QStringLiteral("no_hay/carpeta.bin")), 0, clsMD5::intERR_NO_RUTA},
        {Temporal(), 0, clsMD5::intERR_ACCESO},
        {QString(), 0, clsMD5::intERR_NOMBRE_ARCHIVO},
        // Shorter than its mark: the mark cannot be placed.
        {strBueno, 4, clsMD5::intERR_REGISTRO},
        {strLargo, 65, clsMD5::intERR_SUBINDICE},
        {strBueno, -1, clsMD5::intERR_ARGUMENTO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strRuta.toStdString() + " " + std::to_string(c.lngMarca));
        md5.DigestFileToHexStr(c.strRuta, c.lngMarca);
        EXPECT_FALSE(md5.booProcesoOK());
        EXPECT_EQ(md5.intError(), c.intError);
        EXPECT_FALSE(md5.strError().isEmpty());
        // The next good digest clears the error.
        EXPECT_EQ(md5.DigestFileToHexStr(strBueno), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
        EXPECT_TRUE(md5.booProcesoOK());
        EXPECT_EQ(md5.strError(), QString());
    }
    md5.DigestFileToHexStr(Datos(QStringLiteral("no_existe.bin")));
    EXPECT_EQ(md5.strError(), QStringLiteral("No se encontró el archivo"));
    // A mark of exactly 64 bytes is still read.
    md5.DigestFileToHexStr(strLargo, 64);
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ(md5.strMarcaFichero(), QString(61, u'x'));
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(MD5, DesbordamientoDeLaLongitud) {
    // From 2^28 bytes on (key block included) the length field overflows: refused at once,
    // without reading the file.
    clsMD5 md5;
    const QString strRuta = Datos(QStringLiteral("disperso.bin"));
    ASSERT_TRUE(booFicheroDisperso(strRuta, clsMD5::lngMAX_BYTES));
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(md5.DigestFileToHexStr(strRuta), QString());
    EXPECT_EQ(md5.intError(), clsMD5::intERR_DESBORDAMIENTO);
    EXPECT_EQ(md5.strError(), QStringLiteral("Desbordamiento"));
    ASSERT_TRUE(booFicheroDisperso(strRuta, clsMD5::lngMAX_BYTES - 64));
    md5.DigestFileToHexStr(strRuta, 0, QStringLiteral("K"));
    EXPECT_EQ(md5.intError(), clsMD5::intERR_DESBORDAMIENTO);
    // The count is that of the data part, without the mark.
    ASSERT_TRUE(booFicheroDisperso(strRuta, clsMD5::lngMAX_BYTES + 35));
    md5.DigestFileToHexStr(strRuta, 35);
    EXPECT_EQ(md5.intError(), clsMD5::intERR_DESBORDAMIENTO);
    EXPECT_LT(reloj.elapsed(), 1000);
}

TEST_F(MD5, FicheroGrandePorTrozos) {
    clsMD5 md5;
    // 5 MiB and 17 bytes: the closing agrees with RFC 1321.
    const QByteArray grande = BytesAleatorios(5 * 1024 * 1024 + 17, 42);
    const QString strGrande = Escribir(QStringLiteral("grande.bin"), grande);
    EXPECT_EQ(md5.DigestFileToHexStr(strGrande), R::DeQt(grande));
    EXPECT_EQ(md5.DigestFileToHexStr(strGrande, 0, QStringLiteral("K")),
              R::DeQt(R::BloqueClave(QStringLiteral("K")) + grande));
    // 3 MiB exactly: its last 64 bytes are left out, the count keeps them.
    const QByteArray justo = grande.left(3 * 1024 * 1024);
    const QString strJusto = Escribir(QStringLiteral("justo.bin"), justo);
    const QString strDigest = md5.DigestFileToHexStr(strJusto);
    EXPECT_EQ(strDigest, R::Sistema(justo, justo.size()));
    QByteArray cambiado = justo;
    cambiado[cambiado.size() - 1] = static_cast<char>(cambiado.at(cambiado.size() - 1) ^ 0x55);
    EXPECT_EQ(md5.DigestFileToHexStr(Escribir(QStringLiteral("justo2.bin"), cambiado)), strDigest);
    // 3 MiB and 60 bytes (past 56 in the last block): the first 56 of the last 60 only.
    const QByteArray pasado = grande.left(3 * 1024 * 1024 + 60);
    EXPECT_EQ(md5.DigestFileToHexStr(Escribir(QStringLiteral("pasado.bin"), pasado)),
              R::Sistema(pasado, pasado.size()));
}

TEST_F(MD5, DigestPorPiezas) {
    clsMD5 md5;
    md5.MD5Init();
    EXPECT_EQ(md5.GetValues(), QStringLiteral("0123456789ABCDEFFEDCBA9876543210"));
    EXPECT_EQ(md5.RegisterA(), QStringLiteral("1732584193"));
    EXPECT_EQ(md5.RegisterB(), QStringLiteral("-271733879"));
    EXPECT_EQ(md5.RegisterC(), QStringLiteral("-1732584194"));
    EXPECT_EQ(md5.RegisterD(), QStringLiteral("271733878"));

    // Any cut of the text gives the digest of the whole.
    const QByteArray b = Texto(1000, 5);
    for (int intPaso : {1, 7, 63, 64, 65, 300}) {
        md5.MD5Init();
        for (qsizetype i = 0; i < b.size(); i += intPaso)
            md5.MD5Update(static_cast<qint32>(std::min<qsizetype>(intPaso, b.size() - i)), b.mid(i, intPaso));
        ASSERT_TRUE(md5.MD5Final());
        EXPECT_EQ(md5.GetValues(), R::DeQt(b)) << intPaso;
    }
    // A negative length adds nothing and lowers the count.
    md5.MD5Init();
    md5.MD5Update(10, QByteArray(10, 'x'));
    md5.MD5Update(-10, QByteArray());
    ASSERT_TRUE(md5.MD5Final());
    EXPECT_EQ(md5.GetValues(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // Never more than the array holds.
    md5.MD5Init();
    md5.MD5Update(100, QByteArray("abc"));
    ASSERT_TRUE(md5.MD5Final());
    EXPECT_EQ(md5.GetValues(), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
}

TEST(MD5Rotacion, LongLeftRotate) {
    struct Caso {
        quint32 valor;
        qint32 bits;
        quint32 esperado;
    };
    const Caso casos[] = {
        {1, 1, 2},
        {0x80000000u, 1, 1},
        {0x12345678u, 4, 0x23456781u},
        {0x12345678u, 36, 0x23456781u},
        {0x12345678u, 32, 0x12345678u},
        {0x12345678u, 0, 0x12345678u},
        {0x12345678u, -4, 0x12345678u},
        {0xF0000001u, 31, 0xF8000000u},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(static_cast<quint32>(clsMD5::LongLeftRotate(static_cast<qint32>(c.valor), c.bits)),
                  c.esperado)
            << std::hex << c.valor << " " << std::dec << c.bits;
}
