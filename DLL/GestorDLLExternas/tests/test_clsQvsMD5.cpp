#include "EntornoDLLExt.h"
#include "ReferenciaMD5.h"
#include "clsQvsMD5.h"
#include "BFG_FIC_DLLExt.h"
#include "Ini.h"

namespace R = ReferenciaMD5;

namespace {

QByteArray LineaSello(const QString& strDigest) {
    return QByteArrayLiteral("Z") + strDigest.toLatin1() + QByteArrayLiteral("\r\n");
}

// The seal digest of a data part with the default key, computed by the tests.
QString SelloEsperado(const QByteArray& datos) {
    const QByteArray flujo = R::BloqueClave(clsQvsMD5::strCLAVE_DEFECTO) + datos;
    return R::booComoRfc(flujo.size(), datos.size()) ? R::DeQt(flujo) : R::Sistema(flujo, datos.size());
}

} // namespace

using SelloMD5 = EntornoDLLExt;

TEST_F(SelloMD5, ClavePorDefecto) {
    EXPECT_EQ(clsQvsMD5::strCLAVE_DEFECTO.size(), 22);
    for (const QChar ch : clsQvsMD5::strCLAVE_DEFECTO)
        EXPECT_TRUE((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch == u' ');
    const clsQvsMD5 sello;
    EXPECT_TRUE(sello.booUtilizarTemporal());
    EXPECT_EQ(sello.strMD5(), QString());
    EXPECT_EQ(sello.strMarcaFichero(), QString());
    EXPECT_EQ(sello.strFicheroCodificado(), QString());
    EXPECT_EQ(sello.intError(), 0);
}

TEST_F(SelloMD5, SellarEnCopiaYComprobar) {
    for (qsizetype n : {0, 1, 35, 55, 56, 57, 63, 64, 65, 127, 128, 129, 200, 1000, 4096}) {
        SCOPED_TRACE(n);
        const QByteArray datos = LineasAleatorias(n, 70 + static_cast<quint32>(n));
        const QString strRuta = Escribir(QStringLiteral("datos.txt"), datos);
        clsQvsMD5 sello;
        ASSERT_TRUE(sello.booCodificarFichero(strRuta));
        EXPECT_EQ(sello.intError(), 0);
        EXPECT_EQ(sello.strMD5(), SelloEsperado(datos));
        // Qt's MD5 of key block and data where the closing agrees with RFC 1321.
        if (n == 0 || (n % 64 >= 1 && n % 64 <= 55)) {
            EXPECT_EQ(sello.strMD5(), R::DeQt(R::BloqueClave(clsQvsMD5::strCLAVE_DEFECTO) + datos));
        }
        // The file stays as it was; the copy in the temporary folder carries the line.
        EXPECT_EQ(ZJTest::LeerBytes(strRuta), datos);
        const QFileInfo fiCopia(sello.strFicheroCodificado());
        EXPECT_EQ(fiCopia.absolutePath(), Temporal());
        EXPECT_TRUE(fiCopia.fileName().startsWith(QStringLiteral("QVS")));
        EXPECT_EQ(fiCopia.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions());
        EXPECT_EQ(ZJTest::LeerBytes(sello.strFicheroCodificado()), datos + LineaSello(sello.strMD5()));
        EXPECT_EQ(Temporales().size(), 1);

        clsQvsMD5 comprobador;
        EXPECT_TRUE(comprobador.booDeCodificarFichero(sello.strFicheroCodificado()));
        EXPECT_EQ(comprobador.strMD5(), sello.strMD5());
        EXPECT_EQ(comprobador.strMarcaFichero(), sello.strMD5());
        sello.DestruirFicheroTemporal();
        EXPECT_FALSE(QFileInfo::exists(sello.strFicheroCodificado()));
        EXPECT_TRUE(Temporales().isEmpty());
    }
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(SelloMD5, SellarEnElPropioFichero) {
    const QByteArray datos = LineasAleatorias(777, 3);
    const QString strRuta = Escribir(QStringLiteral("propio.txt"), datos);
    clsQvsMD5 sello;
    sello.setBooUtilizarTemporal(false);
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    EXPECT_EQ(sello.strFicheroCodificado(), strRuta);
    EXPECT_EQ(QFileInfo(strRuta).size(), datos.size() + 35);
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), datos + LineaSello(SelloEsperado(datos)));
    EXPECT_TRUE(Temporales().isEmpty());
    EXPECT_TRUE(sello.booDeCodificarFichero(strRuta));

    // A file sealed in place is never deleted, not even when the object turns to copies later.
    sello.DestruirFicheroTemporal();
    EXPECT_TRUE(QFileInfo::exists(strRuta));
    sello.setBooUtilizarTemporal(true);
    sello.DestruirFicheroTemporal();
    EXPECT_TRUE(QFileInfo::exists(strRuta));

    // Sealed again: a second line, against which the file checks.
    sello.setBooUtilizarTemporal(false);
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    EXPECT_EQ(QFileInfo(strRuta).size(), datos.size() + 70);
    EXPECT_EQ(sello.strMD5(), SelloEsperado(datos + LineaSello(SelloEsperado(datos))));
    EXPECT_TRUE(sello.booDeCodificarFichero(strRuta));
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(SelloMD5, UnByteCambiadoSeDetecta) {
    // 1000 bytes: 1000 mod 64 = 40, every byte enters the digest.
    const QByteArray datos = LineasAleatorias(1000, 8);
    const QString strRuta = Escribir(QStringLiteral("s.txt"), datos);
    clsQvsMD5 sello;
    sello.setBooUtilizarTemporal(false);
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    const QByteArray sellado = ZJTest::LeerBytes(strRuta);
    for (qsizetype i : {0, 1, 500, 998, 999}) {
        SCOPED_TRACE(i);
        QByteArray cambiado = sellado;
        cambiado[i] = static_cast<char>(cambiado.at(i) ^ 0x01);
        const QString strCambiado = Escribir(QStringLiteral("cambiado.txt"), cambiado);
        clsQvsMD5 comprobador;
        EXPECT_FALSE(comprobador.booDeCodificarFichero(strCambiado));
        EXPECT_EQ(comprobador.intError(), -2);
        EXPECT_TRUE(comprobador.booClaveIncorrecta());
        EXPECT_EQ(comprobador.strError(),
                  QStringLiteral("La clave del fichero no coincide con su contenido."));
        EXPECT_EQ(comprobador.strMarcaFichero(), sello.strMD5());
        EXPECT_NE(comprobador.strMD5(), sello.strMD5());
    }
    // The digest written in lower case does not match (the comparison is exact).
    QByteArray minusculas = sellado;
    const QByteArray digest = minusculas.mid(1001, 32).toLower();
    ASSERT_NE(digest, minusculas.mid(1001, 32));
    minusculas.replace(1001, 32, digest);
    clsQvsMD5 comprobador;
    EXPECT_FALSE(comprobador.booDeCodificarFichero(Escribir(QStringLiteral("min.txt"), minusculas)));
    EXPECT_TRUE(comprobador.booClaveIncorrecta());
    // Sealed with another key.
    comprobador.setStrClave(QStringLiteral("OTRA CLAVE"));
    EXPECT_FALSE(comprobador.booDeCodificarFichero(strRuta));
    EXPECT_TRUE(comprobador.booClaveIncorrecta());
    // The first byte of the line and its line end are not examined.
    QByteArray otraLinea = sellado;
    otraLinea[1000] = 'Y';
    otraLinea[1033] = 'X';
    otraLinea[1034] = 'Y';
    EXPECT_TRUE(clsQvsMD5().booDeCodificarFichero(Escribir(QStringLiteral("y.txt"), otraLinea)));
}

TEST_F(SelloMD5, BytesQueNoEntranEnElDigest) {
    // A data part of 128 bytes: its last 64 bytes never enter; one of 1020 bytes (60 past the
    // last whole block): its last 4 never enter. A change there still checks.
    for (const auto& [n, i] : {std::pair<qsizetype, qsizetype>{128, 100}, {1020, 1017}}) {
        SCOPED_TRACE(n);
        const QByteArray datos = LineasAleatorias(n, 12);
        const QString strRuta = Escribir(QStringLiteral("d.txt"), datos);
        clsQvsMD5 sello;
        sello.setBooUtilizarTemporal(false);
        ASSERT_TRUE(sello.booCodificarFichero(strRuta));
        QByteArray cambiado = ZJTest::LeerBytes(strRuta);
        cambiado[i] = static_cast<char>(cambiado.at(i) ^ 0x20);
        EXPECT_TRUE(clsQvsMD5().booDeCodificarFichero(Escribir(QStringLiteral("d2.txt"), cambiado)));
    }
}

TEST_F(SelloMD5, SoloLaLineaDelSello) {
    // 35 bytes: the digest of the key block alone.
    const QByteArray bloque = R::BloqueClave(clsQvsMD5::strCLAVE_DEFECTO);
    const QString strRuta = Escribir(QStringLiteral("l.txt"), LineaSello(R::DeQt(bloque)));
    clsQvsMD5 sello;
    EXPECT_TRUE(sello.booDeCodificarFichero(strRuta));
    EXPECT_EQ(sello.strMD5(), R::DeQt(bloque));
    // Shorter than a line: the file layer's error, not a wrong key.
    const QString strCorto = Escribir(QStringLiteral("corto.txt"), QByteArray(34, 'x'));
    EXPECT_FALSE(sello.booDeCodificarFichero(strCorto));
    EXPECT_GT(sello.intError(), 0);
    EXPECT_FALSE(sello.booClaveIncorrecta());
}

TEST_F(SelloMD5, Claves) {
    const QByteArray datos = LineasAleatorias(300, 4);
    const QString strRuta = Escribir(QStringLiteral("k.txt"), datos);
    clsQvsMD5 sello;
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    const QString strConClave = sello.strMD5();
    sello.DestruirFicheroTemporal();

    // Too long: refused with a message; the key in force stays.
    sello.setStrClave(QString(65, u'x'));
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("QVS"));
    EXPECT_EQ(Cajas()[0].strTexto,
              QStringLiteral("La longitud de la clave no puede ser superior a 64 caracteres."));
    EXPECT_EQ(Cajas()[0].icono, Plataforma::IconoDialogo::Informacion);
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    EXPECT_EQ(sello.strMD5(), strConClave);
    sello.DestruirFicheroTemporal();

    // Empty: the plain digest of the file.
    sello.setStrClave(QString());
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    EXPECT_EQ(sello.strMD5(), R::DeQt(datos));
    clsQvsMD5 conClave;
    EXPECT_FALSE(conClave.booDeCodificarFichero(sello.strFicheroCodificado()));
    EXPECT_TRUE(conClave.booClaveIncorrecta());
    clsQvsMD5 sinClave;
    sinClave.setStrClave(QString());
    EXPECT_TRUE(sinClave.booDeCodificarFichero(sello.strFicheroCodificado()));
    sello.DestruirFicheroTemporal();

    // 64 characters are taken as they are; a shorter key is padded with blanks.
    sello.setStrClave(QStringLiteral("CORTA"));
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    const QString strCorta = sello.strMD5();
    sello.DestruirFicheroTemporal();
    sello.setStrClave(QStringLiteral("CORTA").leftJustified(64, u' '));
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    EXPECT_EQ(sello.strMD5(), strCorta);
    EXPECT_EQ(strCorta, R::DeQt(R::BloqueClave(QStringLiteral("CORTA")) + datos));
    sello.DestruirFicheroTemporal();
    EXPECT_EQ(Cajas().size(), 1u);
}

TEST_F(SelloMD5, FicheroQueNoExiste) {
    const QString strRuta = Escribir(QStringLiteral("e.txt"), QByteArray("abc"));
    clsQvsMD5 sello;
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    const QString strAnterior = sello.strMD5();
    sello.DestruirFicheroTemporal();
    const QString strFalta = Datos(QStringLiteral("falta.txt"));
    EXPECT_FALSE(sello.booCodificarFichero(strFalta));
    EXPECT_EQ(sello.intError(), clsMD5::intERR_NO_ARCHIVO);
    EXPECT_EQ(sello.strError(), QStringLiteral("No se encontró el archivo"));
    EXPECT_EQ(sello.strMD5(), strAnterior);
    EXPECT_EQ(sello.strFicheroCodificado(), QString());
    EXPECT_FALSE(sello.booDeCodificarFichero(strFalta));
    EXPECT_EQ(sello.intError(), clsMD5::intERR_NO_ARCHIVO);
    EXPECT_EQ(sello.strMD5(), strAnterior);
    // Nothing left behind in the temporary folder.
    EXPECT_TRUE(Temporales().isEmpty());
    // Nothing to delete: no box.
    sello.DestruirFicheroTemporal();
    EXPECT_TRUE(Cajas().empty());

    sello.MsgBoxError();
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("MD5"));
    EXPECT_EQ(Cajas()[0].strTexto, QStringLiteral("No se encontró el archivo"));
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    sello.MsgBoxError();
    EXPECT_EQ(Cajas().size(), 1u);
    sello.DestruirFicheroTemporal();
}

TEST_F(SelloMD5, CopiaBorradaUnaSolaVez) {
    const QString strRuta = Escribir(QStringLiteral("u.txt"), QByteArray("uno"));
    clsQvsMD5 sello;
    ASSERT_TRUE(sello.booCodificarFichero(strRuta));
    const QString strCopia = sello.strFicheroCodificado();
    sello.DestruirFicheroTemporal();
    EXPECT_FALSE(QFileInfo::exists(strCopia));
    // A file that later takes the same name is not the seal's to delete.
    ASSERT_TRUE(ZJTest::EscribirBytes(strCopia, "de otro"));
    sello.DestruirFicheroTemporal();
    EXPECT_TRUE(QFileInfo::exists(strCopia));
    EXPECT_TRUE(Cajas().empty());
}

// The key is a setting of the family INI file; without it the default holds.
TEST(clsQvsMD5Clave, LaClaveSaleDeQvsIni) {
    const QString ini = BFG_FIC::strFicheroINIQvs();
    ASSERT_TRUE(Plataforma::booBorrarClaveIni(ini, QStringLiteral("SELLO"), QStringLiteral("Clave")));
    EXPECT_EQ(clsQvsMD5::strClaveConfigurada(), clsQvsMD5::strCLAVE_DEFECTO);
    ASSERT_TRUE(Plataforma::booEscribirIni(ini, QStringLiteral("SELLO"), QStringLiteral("Clave"),
                                           QStringLiteral("OTRA CLAVE DE PRUEBAS")));
    EXPECT_EQ(clsQvsMD5::strClaveConfigurada(), QStringLiteral("OTRA CLAVE DE PRUEBAS"));
    ASSERT_TRUE(Plataforma::booBorrarClaveIni(ini, QStringLiteral("SELLO"), QStringLiteral("Clave")));
}

using SelloMD5Ajuste = EntornoDLLExt;

// What a new seal object does with the configured key: uses it; an empty value or one that is
// too long leaves the default in force (the latter with the key-length message), never no key.
TEST_F(SelloMD5Ajuste, ElObjetoUsaLaClaveConfigurada) {
    const QByteArray datos = LineasAleatorias(300, 6);
    const QString strRuta = Escribir(QStringLiteral("a.txt"), datos);
    const QString ini = BFG_FIC::strFicheroINIQvs();
    struct Caso {
        QString strValor;
        QString strClaveUsada;
        size_t intCajas;
    };
    const Caso casos[] = {
        {QStringLiteral("OTRA CLAVE DE PRUEBAS"), QStringLiteral("OTRA CLAVE DE PRUEBAS"), 0},
        {QString(), clsQvsMD5::strCLAVE_DEFECTO, 0},
        {QString(65, u'k'), clsQvsMD5::strCLAVE_DEFECTO, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strValor.toStdString());
        Cajas().clear();
        ASSERT_TRUE(
            Plataforma::booEscribirIni(ini, QStringLiteral("SELLO"), QStringLiteral("Clave"), c.strValor));
        clsQvsMD5 sello;
        ASSERT_EQ(Cajas().size(), c.intCajas);
        if (c.intCajas) {
            EXPECT_EQ(Cajas()[0].strTexto,
                      QStringLiteral("La longitud de la clave no puede ser superior a 64 caracteres."));
        }
        ASSERT_TRUE(sello.booCodificarFichero(strRuta));
        EXPECT_EQ(sello.strMD5(), R::DeQt(R::BloqueClave(c.strClaveUsada) + datos));
        sello.DestruirFicheroTemporal();
    }
}
