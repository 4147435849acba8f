/*
 * Exercises the loading of import marks by clsGestorMarImpMI with real files: a parameter file
 * whose [QVS] section names a marks file, and a marks file with one identifier per line. Most
 * tests write both, load them with booCargarFicheroMarcas and then look at the resulting set
 * through booMarcado and colIdentificadores. Cajas() collects the message boxes raised, which is
 * how the tests tell a silent load from a reported failure.
 */
#include "EntornoDLLExt.h"
#include "clsGestorMarImpMI.h"

#include "TestSupport.h"

#include <QElapsedTimer>

namespace {

// The wanted key sits between another section and another key, so the reader has to pick it by
// section and name and stop at the end of its line.
QByteArray Parametros(const QString& strMarcas) {
    return QByteArrayLiteral("[Parametros]\r\nMODELO=Z83\r\n[QVS]\r\nFicheroMarcasImportacion=") +
           strMarcas.toUtf8() + QByteArrayLiteral("\r\nOtra=1\r\n");
}

} // namespace

class MarcasImportacion : public EntornoDLLExt {
protected:
    // A parameter file naming a marks file with the given bytes.
    QString Preparar(const QByteArray& bytMarcas, const QString& strNombre = QStringLiteral("QVSMAR.TXT")) {
        // The marks file comes first because its path becomes the value in the parameter file,
        // whose own path is what the caller gets back.
        const QString strMarcas = Escribir(strNombre, bytMarcas);
        return Escribir(QStringLiteral("QVSPAR.TXT"), Parametros(strMarcas));
    }
};

TEST_F(MarcasImportacion, UnIdentificadorPorLinea) {
    clsGestorMarImpMI marcas;
    // Seven lines give four marks: the first two are equal once trimmed and upper-cased, the empty
    // and the blank one add nothing, a lone CR parts A11111111 from c22222222, and the last needs
    // no line end.
    const QString strParametros =
        Preparar("  b12345678  \r\nB12345678\r\n\r\n   \r\nA11111111\rc22222222\r\nd33333333");
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(strParametros));
    EXPECT_EQ(marcas.colIdentificadores().Count(), 4);
    // Positions start at 1, and both the item and its key hold the normalised form, not the text
    // as written.
    const Plataforma::Variante* pPrimero = marcas.colIdentificadores().pItem(1);
    ASSERT_TRUE(pPrimero && pPrimero->pTexto());
    EXPECT_EQ(*pPrimero->pTexto(), QStringLiteral("B12345678"));
    EXPECT_EQ(marcas.colIdentificadores().strClave(1), QStringLiteral("B12345678"));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("b12345678")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("  B12345678 ")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("a11111111")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("C22222222")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("D33333333")));
    // The beginning of a stored mark is not a match, and blank text is never marked.
    EXPECT_FALSE(marcas.booMarcado(QStringLiteral("B1234567")));
    EXPECT_FALSE(marcas.booMarcado(QString()));
    EXPECT_FALSE(marcas.booMarcado(QStringLiteral("   ")));
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(MarcasImportacion, FinesDeLineaSoloLF) {
    // Written by another tool: a lone LF ends a line too.
    clsGestorMarImpMI marcas;
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(Preparar("X1\nX2\n\nX3\n")));
    EXPECT_EQ(marcas.colIdentificadores().Count(), 3);
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("x2")));
}

TEST_F(MarcasImportacion, TextoAnsi) {
    clsGestorMarImpMI marcas;
    // Byte 0xF1 is ñ in the ANSI code page. The literal is split because a1 would otherwise be
    // read as more digits of the hex escape.
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(Preparar("pe\xF1"
                                                       "a1\r\n")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("PEÑA1")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("peña1")));
}

TEST_F(MarcasImportacion, SegundaCargaReemplaza) {
    clsGestorMarImpMI marcas;
    // COMUN is in both files: a count of 2 after the second load shows that the set was replaced,
    // not merged.
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(Preparar("PRIMERO\r\nCOMUN\r\n", QStringLiteral("uno.txt"))));
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(Preparar("SEGUNDO\r\nCOMUN\r\n", QStringLiteral("dos.txt"))));
    EXPECT_FALSE(marcas.booMarcado(QStringLiteral("PRIMERO")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("SEGUNDO")));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("COMUN")));
    EXPECT_EQ(marcas.colIdentificadores().Count(), 2);
}

TEST_F(MarcasImportacion, AgregarIdentificador) {
    clsGestorMarImpMI marcas;
    // Adding by hand follows the same rules as loading: blank text is dropped, and " x9 " and "X9"
    // are one mark.
    marcas.AgregarIdentificador(QString());
    marcas.AgregarIdentificador(QStringLiteral("    "));
    EXPECT_EQ(marcas.colIdentificadores().Count(), 0);
    marcas.AgregarIdentificador(QStringLiteral(" x9 "));
    marcas.AgregarIdentificador(QStringLiteral("X9"));
    EXPECT_EQ(marcas.colIdentificadores().Count(), 1);
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("x9")));
}

TEST_F(MarcasImportacion, SinFicheroDeMarcas) {
    // No key, an empty value, a parameter file that is missing: nobody is marked, success.
    const QByteArray casos[] = {
        QByteArrayLiteral("[QVS]\r\nOtra=1\r\n"),
        QByteArrayLiteral("[QVS]\r\nFicheroMarcasImportacion=\r\n"),
        QByteArrayLiteral("[QVS]\r\nFicheroMarcasImportacion=    \r\n"),
        QByteArrayLiteral("[Parametros]\r\nFicheroMarcasImportacion=X.TXT\r\n"),
    };
    for (const QByteArray& bytParametros : casos) {
        clsGestorMarImpMI marcas;
        // A mark set beforehand proves that the load empties the set even when there is no marks
        // file to read.
        marcas.AgregarIdentificador(QStringLiteral("ANTES"));
        ASSERT_TRUE(marcas.booCargarFicheroMarcas(Escribir(QStringLiteral("p.ini"), bytParametros)));
        EXPECT_EQ(marcas.colIdentificadores().Count(), 0);
        EXPECT_FALSE(marcas.booMarcado(QStringLiteral("ANTES")));
    }
    clsGestorMarImpMI marcas;
    EXPECT_TRUE(marcas.booCargarFicheroMarcas(Datos(QStringLiteral("no_existe.ini"))));
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(MarcasImportacion, FicheroDeMarcasQueFalta) {
    const QString strFalta = Datos(QStringLiteral("QVSMAR_NO.TXT"));
    const QString strParametros = Escribir(QStringLiteral("QVSPAR.TXT"), Parametros(strFalta));
    clsGestorMarImpMI marcas;
    marcas.AgregarIdentificador(QStringLiteral("ANTES"));
    // A failed load also leaves the set empty, so earlier marks do not survive it.
    EXPECT_FALSE(marcas.booCargarFicheroMarcas(strParametros));
    EXPECT_EQ(marcas.colIdentificadores().Count(), 0);
    // Stops the test here if no box was raised, since the next checks index the first one.
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].strTexto,
              QStringLiteral("No se puede acceder al fichero '") + strFalta + QStringLiteral("'."));
    EXPECT_EQ(Cajas()[0].strTitulo, QString());
    EXPECT_EQ(Cajas()[0].icono, Plataforma::IconoDialogo::Informacion);
    // A folder is no marks file.
    Cajas().clear();
    EXPECT_FALSE(
        marcas.booCargarFicheroMarcas(Escribir(QStringLiteral("QVSPAR.TXT"), Parametros(Temporal()))));
    EXPECT_EQ(Cajas().size(), 1u);
}

TEST_F(MarcasImportacion, RutaLargaEntera) {
    // A path longer than a fixed 256-character buffer is read whole.
    const QString strCarpeta = Datos(QString(120, u'c')) + u'/' + QString(120, u'd');
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    const QString strMarcas = strCarpeta + QStringLiteral("/QVSMAR.TXT");
    // The two folders and the file name add up to 252 characters, so the root from Datos must
    // supply the rest; this guards the premise of the test.
    ASSERT_GT(strMarcas.size(), 256);
    ASSERT_TRUE(ZJTest::EscribirBytes(strMarcas, "LARGO\r\n"));
    clsGestorMarImpMI marcas;
    ASSERT_TRUE(marcas.booCargarFicheroMarcas(Escribir(QStringLiteral("QVSPAR.TXT"), Parametros(strMarcas))));
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("largo")));
}

TEST_F(MarcasImportacion, CienMilMarcas) {
    // Lookups by key: a scan of the set per withholder would cost a hundred times for ten times.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int n) {
        QByteArray bytMarcas;
        // Each line takes 11 bytes, nine of identifier and two of line end, so the buffer does not
        // grow while it is filled.
        bytMarcas.reserve(n * 12);
        for (int i = 0; i < n; ++i)
            bytMarcas += QByteArray::number(i).rightJustified(8, '0').prepend(i % 2 ? "b" : "B") + "\r\n";
        const QString strParametros = Preparar(bytMarcas);
        clsGestorMarImpMI marcas;
        ASSERT_TRUE(marcas.booCargarFicheroMarcas(strParametros));
        EXPECT_EQ(marcas.colIdentificadores().Count(), n);
        int intMarcados = 0;
        // Twice as many lookups as marks: the first n must hit and the rest miss. The letter's
        // case follows i % 3 here but i % 2 in the file, so they often differ, as for i = 2: B in
        // the file, b in the lookup.
        for (int i = 0; i < 2 * n; ++i) {
            const QString strID = (i % 3 ? QStringLiteral("b") : QStringLiteral("B")) +
                                  QString::number(i).rightJustified(8, u'0');
            if (marcas.booMarcado(strID)) ++intMarcados;
        }
        EXPECT_EQ(intMarcados, n);
    }));
}
