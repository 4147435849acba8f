// Whole runs of the staged module: the division of the data file into certificates, the
// references of their records, the errors file's bytes and the OEM data files.
#include "ApoyoK4R.h"
#include "TestSupport.h"

#include <QProcess>
#include <QThread>

using namespace ZJTestK4R;

namespace {

QStringList Referencias(const std::vector<Registro>& p_Registros) {
    QStringList l;
    for (const Registro& r : p_Registros)
        l << QString::number(r.lngNumero) + " " + r.strCodigo + " [" + r.strReferencia + "]";
    return l;
}

} // namespace

TEST(ZJMK4R05Ejecucion, LineasAntesDelPrimerR01SonUnGrupoPropio) {
    Modulo m;
    QStringList lineas = {"", R05(), "   "};
    lineas << Certificado("11111111H") << "" << Certificado("22222222J");
    m.Datos(lineas);
    const auto r = m.Ejecutar();
    ASSERT_TRUE(r.booTerminado);
    EXPECT_EQ(r.intCodigoSalida, 1) << "the group before the first certificate fails the run";
    EXPECT_EQ(Resumen(m.Errores()), (QStringList{"0 094 MEN", "1 148 GRV", "1 099 MEN", "2 098 MEN",
                                                 "3 098 MEN"}));
    EXPECT_EQ(Referencias(m.Errores()).mid(1),
              (QStringList{"1 148 [REF0000001]", "1 099 [REF0000001]", "2 098 [11111111H]",
                           "3 098 [22222222J]"}));
    EXPECT_TRUE(m.Errores()[1].strDescripcion.endsWith("debe ser de tipo R01."))
        << m.Errores()[1].strDescripcion.toStdString();
}

TEST(ZJMK4R05Ejecucion, ReferenciasDeLosRegistros) {
    Modulo m;
    const QString strBlancos(13, u' ');
    const QString strMalo = QString(R01()).replace(6, 4, "20X5");
    m.Datos(QStringList{R01(), R05()}                                      // no R04: the run's reference
            << QStringList{R01(), R04(""), R05(), R05()}                   // blank: the blanks after step 1
            << QStringList{strMalo, R04(""), R05()}                        // blank, format fault: the run's
            << QStringList{R01(), R04("PRIMERA"), R04("SEGUNDA"), R05()}); // two: the first
    const auto r = m.Ejecutar();
    ASSERT_TRUE(r.booTerminado);
    const QStringList l = Referencias(m.Errores());
    ASSERT_GE(l.size(), 7) << l.join('\n').toStdString();
    // Without an R04 the certificate has no place and date of signature: a warning, with the
    // certificate's own (empty) reference.
    EXPECT_EQ(l.mid(1, 2), (QStringList{"1 026 []", "1 098 [REF0000001]"}));
    EXPECT_EQ(l.mid(3, 2), (QStringList{"2 148 []", "2 099 []"}));
    EXPECT_TRUE(l.at(5).startsWith("3 050 [REF0000003]")) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains("3 099 [REF0000003]"));
    EXPECT_EQ(l.mid(l.size() - 1), (QStringList{"4 098 [PRIMERA]"}));
    // The blank reference reaches the file as the blanks it is.
    const QByteArray b = Leer(m.strErrores);
    EXPECT_TRUE(b.contains(" " + QByteArray(20, ' ') + " 148  ")) << b.toStdString();
}

TEST(ZJMK4R05Ejecucion, BytesDelFicheroDeErrores) {
    // A run record whose text runs past the description field, and a certificate's records.
    Modulo m;
    const QString strDatos = "NO_EXISTE_EL_FICHERO_DE_DATOS_DE_CERTIFICADOS_DE_LA_PRUEBA.TXT";
    m.EscribirParametros(strDatos, m.strErrores);
    m.Ejecutar();
    const QByteArray bytInicio = Leer(m.strErrores);
    const QByteArray bytEsperado =
        "0000000000 ----------           990   GRV   El m\xF3"
        "dulo de impresi\xF3"
        "n de certificados no ha podido "
        "iniciarse: No se puede leer el fichero de datos \r\n"
        "0000000000 ----------           000   ----- de los certificados "
        "(NO_EXISTE_EL_FICHERO_DE_DATOS_DE_CERTIFICADOS_DE_LA_PRUEBA.TXT)                \r\n";
    EXPECT_EQ(bytInicio, bytEsperado);

    m.EscribirParametros(m.strDatos, m.strErrores);
    m.Datos({R05(), R01()});
    m.Ejecutar();
    QList<QByteArray> lineas = Leer(m.strErrores).split('\n');
    ASSERT_GE(lineas.size(), 6);
    EXPECT_TRUE(lineas[0].startsWith(
        "0000000000 ----------           094   MEN   Inicio del proceso de impresi\xF3n"));
    EXPECT_TRUE(lineas.last().isEmpty()) << "every line ends with CR LF";
    // The run's first record and the continuation its long path may take.
    lineas.removeFirst();
    while (!lineas.isEmpty() && lineas[0].startsWith("0000000000 ----------           000   -----"))
        lineas.removeFirst();
    EXPECT_EQ(lineas.join('\n'),
              "0000000001 REF0000001           148   GRV   Error en los datos del certificado: el primer "
              "registro del certificado debe ser de tipo R01.        \r\n"
              "0000000001 REF0000001           099   MEN   El certificado tiene errores y no se ha impreso.  "
              "                                                  \r\n"
              "0000000002 REF0000002           148   GRV   Error en los datos del certificado: el "
              "certificado debe tener un \xFA"
              "nico registro de tipo R05.        \r\n"
              "0000000002 REF0000002           099   MEN   El certificado tiene errores y no se ha impreso.  "
              "                                                  \r\n");
}

TEST(ZJMK4R05Ejecucion, FicheroOEMDaLosRegistrosDeSuGemeloANSI) {
    // Reference bytes in the OEM page: Ç ñ Ñ é and a letter to keep.
    const QByteArray bytOEM = QByteArray("R04") +
                              QByteArray("\x80\x87\xA4\xA5\x82-OEM").leftJustified(13, ' ') +
                              QByteArray("BILBAO").leftJustified(30, ' ') + "15" +
                              QByteArray("MARZO").leftJustified(10, ' ') + "2006" + QByteArray(38, ' ');
    Modulo oem, ansi;
    const QByteArray bytDatosOEM =
        Plataforma::bytAAnsi(R01()) + "\r\n" + bytOEM + "\r\n" + Plataforma::bytAAnsi(R05()) + "\r\n";
    Escribir(oem.strDatos, bytDatosOEM);
    oem.EscribirParametros(oem.strDatos, oem.strErrores, "C", "ascii");
    // The twin in the ANSI page, by a converter nobody here wrote.
    QProcess iconv;
    iconv.start("iconv", {"-f", "CP850", "-t", "CP1252", oem.strDatos});
    ASSERT_TRUE(iconv.waitForFinished(30000));
    ASSERT_EQ(iconv.exitCode(), 0) << iconv.readAllStandardError().toStdString();
    Escribir(ansi.strDatos, iconv.readAllStandardOutput());
    ASSERT_EQ(Leer(ansi.strDatos).mid(205, 7), QByteArray("\xC7\xE7\xF1\xD1\xE9-O"));
    oem.Ejecutar();
    ansi.Ejecutar();
    const auto v = oem.Errores();
    const auto w = ansi.Errores();
    ASSERT_EQ(v.size(), w.size());
    ASSERT_GE(v.size(), 2u);
    for (size_t i = 1; i < v.size(); ++i) {
        EXPECT_EQ(v[i].strReferencia, w[i].strReferencia);
        EXPECT_EQ(v[i].strCodigo, w[i].strCodigo);
    }
    EXPECT_EQ(v[1].strReferencia, QString::fromUtf8("CCÑÑE-OEM"));
}

TEST(ZJMK4R05Ejecucion, SIGTERMEsUnaCancelacionConfirmada) {
    Modulo m;
    QStringList lineas;
    for (int i = 1; i <= 20000; ++i)
        lineas << R01() << R04(QString("T%1").arg(i)) << R05();
    m.Datos(lineas);
    QProcess p;
    p.start(m.strModulo + "/ZJMK4R05", {"--headless", m.strParametros});
    ASSERT_TRUE(p.waitForStarted(30000));
    // The data file is copied just before it is read: the reading is under way from then on.
    for (int i = 0; i < 3000 && !QFileInfo::exists(m.strModulo + "/QVSDAT.TXT"); ++i)
        QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(m.strModulo + "/QVSDAT.TXT"));
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "the signal is taken, not suffered";
    EXPECT_EQ(p.exitCode(), 1);
    const auto v = m.Errores();
    ASSERT_GE(v.size(), 2u);
    EXPECT_LT(v.back().lngNumero, 20000) << "the run stopped";
    bool booCancelado = false;
    for (const Registro& r : v)
        booCancelado = booCancelado || r.strCodigo == "111" || r.strCodigo == "995";
    EXPECT_TRUE(booCancelado) << "the file says the run was stopped";
    EXPECT_EQ(Leer(m.strModulo + "/QVSERR.TXT"), Leer(m.strErrores));
}

// A long run's entries wait for the end outside memory, in a temporary file without a name: the
// errors file holds every certificate's entries in their order, the run's first and last around
// them, and nothing is left in the temporary folder.
TEST(ZJMK4R05Ejecucion, LasEntradasDeMuchosCertificadosEnSuOrdenSinNadaQueQuede) {
    Modulo m;
    const QString strTemporal = m.dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTemporal));
    ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTemporal));
    constexpr int kCertificados = 200;
    QStringList lineas;
    for (int i = 1; i <= kCertificados; ++i) {
        // Every third one prints; the others' recipients have an NIF with the wrong letter.
        QStringList c = Certificado(QStringLiteral("REF%1").arg(i));
        if (i % 3 != 0) c[0] = R01(QString::number(10000000 + i) + "TRWAGMYFPDXBNJZSQVHLCKE"[(10000000 + i + 1) % 23]);
        lineas += c;
    }
    m.Datos(lineas);
    m.Ejecutar();
    const std::vector<Registro> v = m.Errores();
    ASSERT_GE(v.size(), size_t{2});
    EXPECT_EQ(v.front().strCodigo, "094");
    QStringList esperado, leido;
    for (int i = 1; i <= kCertificados; ++i)
        if (i % 3 != 0)
            esperado << QStringLiteral("%1 161 REF%1").arg(i) << QStringLiteral("%1 099 REF%1").arg(i);
        else
            esperado << QStringLiteral("%1 098 REF%1").arg(i);
    for (const Registro& r : v)
        if (r.lngNumero > 0) leido << QString("%1 %2 %3").arg(r.lngNumero).arg(r.strCodigo, r.strReferencia);
    EXPECT_EQ(leido, esperado);
    // (Qt's own runtime folder aside.)
    EXPECT_TRUE(QDir(strTemporal).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(strTemporal).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    EXPECT_EQ(Leer(m.strModulo + "/QVSERR.TXT"), Leer(m.strErrores));
}

namespace {

// A certificate of p_lngLineas amount lines, identical once the control character each holds at
// position 13 is blanked: codes 1, 2, 1, 2 ... from line to line.
QStringList CertificadoConControles(int32_t p_lngLineas) {
    QStringList l{R01(), R04(), R05()};
    for (int32_t i = 0; i < p_lngLineas; ++i) {
        QString s = P00IM(1, "1234567");
        s[12] = QChar(1 + i % 2);
        l << s;
    }
    return l;
}

} // namespace

// Each line's faults are told once, for that line: identical lines are as many lines, not one line
// told as many times as there are lines like it.
TEST(ZJMK4R05Ejecucion, LasFaltasDeLineasRepetidasUnaVezPorLinea) {
    Modulo m;
    m.Datos(CertificadoConControles(10));
    const auto r = m.Ejecutar();
    ASSERT_TRUE(r.booTerminado);
    EXPECT_EQ(r.intCodigoSalida, 1);
    const std::vector<Registro> v = m.Errores();
    QStringList faltas;
    for (const Registro& x : v)
        if (x.strCodigo == "050") faltas << x.strDescripcion;
    QStringList esperado;
    for (int i = 0; i < 10; ++i)
        esperado << QString::fromUtf8("carácter de control (código %1) en la posición 13").arg(1 + i % 2)
                 << QString::fromUtf8("Contenido Alfanumerico en un Campo numérico IMPORTE 10");
    EXPECT_EQ(faltas, esperado);
    EXPECT_EQ(v.size(), size_t{22}) << Resumen(v).join(',').toStdString();
    EXPECT_EQ(Resumen(v).last(), "1 099 MEN");
}

// Ten times the lines, ten times the records, and no more than about ten times the time.
TEST(ZJMK4R05Ejecucion, LasFaltasDeLineasRepetidasSinCosteCuadratico) {
    Modulo m;
    EXPECT_TRUE(ZJTest::CreceLinealmente(100, [&](int n) {
        m.Datos(CertificadoConControles(n));
        const auto r = m.Ejecutar();
        EXPECT_EQ(r.intCodigoSalida, 1);
        EXPECT_EQ(m.Errores().size(), static_cast<size_t>(2 * n + 2));
    }));
}
