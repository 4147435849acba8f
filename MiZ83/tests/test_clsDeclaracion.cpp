// One declaration: its totals against its recipients, and the two temporary files it fills.
#include "ApoyoRegistros.h"

#include <QDir>
#include <QFileInfo>

using namespace ZJMZ8305;
using namespace ZJTestRegistros;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

// Recipients' amounts in hundredths: payments in money, in kind, withholding, payment on account.
struct Importes {
    // Each amount is the text of a whole number of hundredths, so "250050" is 2500.50.
    const char *szImp, *szVal, *szRet, *szCuenta;
};
// The expected totals of the tests come from these rows. Payments add money and kind: 120000 +
// 250050 + 5000 = 375050. Withholdings add the payment on account: 17000 + 30000 + 100 = 47100. A
// change here must be carried into those totals.
const Importes kPerceptores[] = {
    {"100000", "20000", "15000", "2000"},
    {"250050", "0", "30000", "0"},
    {"5000", "0", "100", "0"},
};
const char* kNifs[] = {"11111111H", "22222222J", "33333333P"};

// colErrores lives for the whole test and gathers the errors of every call it is passed to, so a
// test that builds several declarations and expects clean readings has to empty it in between.
struct ZJMZ8305Declaracion : ::testing::Test {
    Registros r;
    Coleccion colErrores;

    void SetUp() override { r.CargarPresentador(); }

    // The same index gives the same text each time, so a test can build the line again to compare
    // it with what a file holds.
    QString Perceptor(int i) {
        const Importes& m = kPerceptores[i];
        return r.Linea("2", {{"NIF_PER_2", kNifs[i]},
                             {"IMP_PERC_INT", m.szImp},
                             {"VAL_PER_ESP", m.szVal},
                             {"RET_PRACT", m.szRet},
                             {"ING_CUEN_EFECT", m.szCuenta}});
    }
    // A declaration read as the reading does: "1" stored, "8", then each recipient checked and stored.
    std::shared_ptr<clsDeclaracion> Declaracion(const QString& strTotPer, const QString& strPercepciones,
                                                const QString& strRetenciones, int intPerceptores) {
        // The "8" is loaded for its totals but not passed to booGuardarRegistro. The checks are
        // EXPECT because an ASSERT returns without a value, which does not compile in a function
        // that returns one.
        auto dec = r.NuevaDeclaracion();
        bool booOK = true;
        const QString str1 = r.Linea("1");
        EXPECT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK));
        EXPECT_TRUE(dec->booGuardarRegistro(str1, "1"));
        EXPECT_TRUE(
            dec->objDeclarante.booCargarRegistro(*dec,
                                                 r.Linea("8", {{"TOT_PER", strTotPer},
                                                               {"IMP_TOT_PER_IMPORTE", strPercepciones},
                                                               {"IMP_TOT_RET_ING_CUENTA", strRetenciones}}),
                                                 colErrores, "8", booOK));
        for (int i = 0; i < intPerceptores; ++i) {
            const QString str2 = Perceptor(i);
            EXPECT_TRUE(dec->objGrupoPerceptor.booValidar(str2, colErrores));
            EXPECT_TRUE(dec->booGuardarRegistro(str2, "2"));
        }
        // Declared totals that do not match the recipients raise nothing up to this point: they
        // are compared only in booValidarDeclaracion.
        EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
        return dec;
    }
    // The shipped barcode formats but one.
    bool booCargarSin(ZJ05_VOZIDO::clsProcesadorFicheros& proc, const char* szFormato) {
        // Drops each line whose first text after any blanks is szFormato and writes the rest to a
        // file in the test's own folder, so the shipped file is left as it is.
        QByteArray bytFormatos;
        for (const QByteArray& l : bytLeer(kPrn + "/F_PDF.TXT").split('\n'))
            if (!l.trimmed().startsWith(szFormato)) bytFormatos += l + '\n';
        const QString strFichero = r.dir.filePath(QStringLiteral("F_PDF_SIN_%1.TXT").arg(szFormato));
        ZJTest::EscribirBytes(strFichero, bytFormatos);
        return proc.booFormatos_Cargar(strFichero);
    }
};

} // namespace

TEST_F(ZJMZ8305Declaracion, TotalesFrenteALosPerceptores) {
    // The three recipients: payments 1200.00 + 2500.50 + 50.00, withholdings 170.00 + 300.00 + 1.00.
    struct Caso {
        const char* szNombre;
        const char *szTotPer, *szPercepciones, *szRetenciones;
        QStringList lstCodigos;
    };
    // The wrong amounts are off by a single hundredth, in both directions, so a comparison that
    // rounded or allowed a tolerance would fail here. Code 801 stands for the count, 840 for the
    // payments and 842 for the withholdings.
    const Caso casos[] = {
        {"todo cuadra", "3", "375050", "47100", {}},
        {"un perceptor de mas declarado", "4", "375050", "47100", {"801"}},
        {"un centimo de mas en percepciones", "3", "375051", "47100", {"840"}},
        {"un centimo de menos en retenciones", "3", "375050", "47099", {"842"}},
        {"los tres", "4", "375049", "47101", {"801", "840", "842"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        // The submitter loaded in SetUp belongs to the previous submission, so the new one needs
        // its own before any declaration is read.
        r.NuevaPresentacion();
        r.CargarPresentador();
        colErrores.Vaciar();
        auto dec = Declaracion(c.szTotPer, c.szPercepciones, c.szRetenciones, 3);
        Plataforma::GuionDialogosActivo guion;
        EXPECT_EQ(dec->booValidarDeclaracion(colErrores), c.lstCodigos.isEmpty());
        EXPECT_EQ(Codigos(colErrores), c.lstCodigos);
        // The number is 1 for all three errors of the last case too, so it does not count the
        // errors.
        for (const Variante& v : colErrores) {
            EXPECT_EQ(v.colValor()->Item("REFERENCIA").strValor(), "DECL000000001");
            EXPECT_EQ(v.colValor()->Item("TIPO").strValor(), "GRV");
            EXPECT_EQ(v.colValor()->Item("CORRELATIVO").intValor(), 1);
        }
        // Totals that do not match are reported through colErrores alone, without a dialog.
        EXPECT_TRUE(guion->cajas.empty());
    }
}

TEST_F(ZJMZ8305Declaracion, UnPerceptorDeMenosYOtrosImportes) {
    // Two recipients where three and their amounts were declared.
    auto dec = Declaracion("3", "375050", "47100", 2);
    // All three comparisons fail: 2 recipients against 3, 370050 against 375050 and 47000 against
    // 47100.
    EXPECT_FALSE(dec->booValidarDeclaracion(colErrores));
    EXPECT_EQ(Codigos(colErrores), (QStringList{"801", "840", "842"}));
}

TEST_F(ZJMZ8305Declaracion, FicherosTemporales) {
    // The counter belongs to the class, not to one declaration, so only the difference across the
    // reading means anything.
    const int64_t lngAperturas = Principal::Anexador::lngAperturas();
    auto dec = Declaracion("3", "375050", "47100", 3);
    // One stream a file for all its lines.
    EXPECT_EQ(Principal::Anexador::lngAperturas() - lngAperturas, 2);
    // Until the close the barcode file holds the recipients' records only.
    EXPECT_EQ(LineasFichero(dec->strFicheroPDF).size(), 3);
    // This call also closes the files: it adds the declaration's own barcode record, which takes
    // that file from three lines to the four expected below.
    ASSERT_TRUE(dec->booValidarDeclaracion(colErrores));
    for (const auto& [strFichero, szPrefijo] :
         {std::pair{dec->strFicheroDisco, "QVD"}, {dec->strFicheroPDF, "QVP"}}) {
        SCOPED_TRACE(szPrefijo);
        const QFileInfo fi(strFichero);
        ASSERT_TRUE(fi.isFile());
        EXPECT_TRUE(fi.fileName().startsWith(szPrefijo));
        EXPECT_EQ(fi.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        // Qt may report the current user's rights besides the owner's, so those two bits are
        // masked out. What is left must be read and write for the owner alone; a group, other or
        // execute bit fails the check.
        EXPECT_EQ(QFile(strFichero).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(LineasFichero(strFichero).size(), 4);
    }
    const QList<QByteArray> disco = LineasFichero(dec->strFicheroDisco);
    // The record "1" stamped; the records "2" as read. The "8" is not written.
    const QString str1 = Plataforma::strDesdeAnsi(disco[0]);
    EXPECT_EQ(r.Campo(str1, "ORIGEN_FIC"), "V");
    EXPECT_EQ(r.Campo(str1, "SOPORTE"), "D");
    EXPECT_EQ(r.Campo(str1, "SELLO"), "QVS A1B2C3D4E");
    EXPECT_EQ(r.Campo(str1, "NIF_RET_1"), "A48000004");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(disco[i + 1], Plataforma::bytAAnsi(Perceptor(i)));

    const QList<QByteArray> pdf = LineasFichero(dec->strFicheroPDF);
    // The declaration's record stands first although it is written last, once the recipients'
    // records are already in the file.
    EXPECT_EQ(pdf[0].left(1), "1");
    QString strFormato = "S02";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pdf[i + 1].left(1), "2");
        // The two files differ in code page: the diskette lines are decoded from ANSI, the barcode
        // lines from OEM.
        const QString s = Plataforma::strDesdeOem(pdf[i + 1]);
        EXPECT_EQ(r.procPDF.strFTO_ExtraerCampo(s, "NIF_PER", QString(), 0, strFormato).trimmed(), kNifs[i]);
        // Its box amount: the payments in money as a whole number, in hundredths as the line has them.
        EXPECT_EQ(r.procPDF.strFTO_ExtraerCampo(s, "IMP_PERC_INT", QString(), 0, strFormato).toLongLong(),
                  QString(kPerceptores[i].szImp).toLongLong());
    }

    // The paths are copied first, so the checks do not depend on what Terminar leaves in the
    // members.
    const QString strDisco = dec->strFicheroDisco, strPDF = dec->strFicheroPDF;
    Plataforma::GuionDialogosActivo guion;
    dec->Terminar();
    EXPECT_FALSE(QFileInfo::exists(strDisco));
    EXPECT_FALSE(QFileInfo::exists(strPDF));
    // A second call, with the files already gone, must pass without a dialog.
    dec->Terminar();
    EXPECT_TRUE(guion->cajas.empty());
}

// The steps of Declaracion are written out here so that the barcode file can be looked at between
// the "1" and the "8", and the withholder's name changed before the close. The changed name turns
// up in the S01, which shows that it is built at the close from the value records and not from the
// line stored earlier.
TEST_F(ZJMZ8305Declaracion, RegistroS01) {
    auto dec = r.NuevaDeclaracion();
    bool booOK = true;
    const QString str1 = r.Linea("1");
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK));
    ASSERT_TRUE(dec->booGuardarRegistro(str1, "1"));
    // The totals come with the "8", after the "1" was stored.
    EXPECT_TRUE(LineasFichero(dec->strFicheroPDF).isEmpty());
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(
        *dec,
        r.Linea("8", {{"TOT_PER", "3"}, {"IMP_TOT_PER_IMPORTE", "375050"}, {"IMP_TOT_RET_ING_CUENTA", "47100"}}),
        colErrores, "8", booOK));
    for (int i = 0; i < 3; ++i) {
        const QString str2 = Perceptor(i);
        ASSERT_TRUE(dec->objGrupoPerceptor.booValidar(str2, colErrores));
        ASSERT_TRUE(dec->booGuardarRegistro(str2, "2"));
    }
    // A name with "Año" in it as the withholder's.
    ASSERT_TRUE(r.gestor.AsignarValor("RETENEDOR", "NOMBRE_RET_1", Variante(QString("Talleres del Año")),
                                      *dec->objDeclarante.colValores.Item("RETENEDOR").colValor()));
    ASSERT_TRUE(dec->booValidarDeclaracion(colErrores));
    const QList<QByteArray> pdf = LineasFichero(dec->strFicheroPDF);
    // One S01 and three recipients. The name was set in mixed case and is expected in capitals in
    // the barcode record.
    ASSERT_EQ(pdf.size(), 4);
    // "Año" in the OEM code page.
    EXPECT_TRUE(pdf[0].contains("DEL \x41\xA5\x4F ")) << pdf[0].toHex().toStdString();
    const QString s = Plataforma::strDesdeOem(pdf[0]);
    QString strFormato = "S01";
    // Extracts a field of the S01 without its padding, so numbers and texts can be compared
    // directly.
    const auto Campo = [&](const char* sz) {
        return r.procPDF.strFTO_ExtraerCampo(s, sz, QString(), 0, strFormato).trimmed();
    };
    EXPECT_EQ(strFormato, "S01");
    // The declared totals: boxes 2 and 3 in hundredths as the record "8" has them, as the
    // recipients' boxes are, no cent rounded away; and the count.
    EXPECT_EQ(Campo("IMP_TOT_PER_IMPORTE").toLongLong(), 375050);
    EXPECT_EQ(Campo("IMP_TOT_RET_ING_CUENTA").toLongLong(), 47100);
    EXPECT_EQ(Campo("TOT_PER").toLongLong(), 3);
    EXPECT_EQ(Campo("NIF_RET"), "A48000004");
    EXPECT_EQ(Campo("MUNICIPIO"), "BILBAO");
    EXPECT_EQ(Campo("SELLO"), "QVS A1B2C3D4E");
    EXPECT_EQ(Campo("NIF_PRE"), "12345678Z");
    // The recipients' records behind it, as they were written.
    for (int i = 0; i < 3; ++i) {
        QString strS02 = "S02";
        EXPECT_EQ(r.procPDF.strFTO_ExtraerCampo(Plataforma::strDesdeOem(pdf[i + 1]), "NIF_PER", QString(), 0, strS02)
                      .trimmed(),
                  kNifs[i]);
    }
}

TEST_F(ZJMZ8305Declaracion, RegistroS01QueNoSeConstruyeNoSeEscribe) {
    // A barcode processor without the declaration's format; the files in a folder of their own.
    ZJ05_VOZIDO::clsProcesadorFicheros procSoloS02;
    ASSERT_TRUE(booCargarSin(procSoloS02, "S01"));
    const QString strTmp = r.dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTmp));
    // Being a destructor, the clean-up also runs when an ASSERT leaves the test early. It matters
    // because procSoloS02 is local while the submission belongs to the fixture, and because TMPDIR
    // would otherwise stay changed for later tests. The old value is read when the object is made,
    // before the qputenv below; a null array means the variable was not set, which is not the same
    // as empty.
    struct Restaurar {
        Registros& r;
        QByteArray bytTmp = qgetenv("TMPDIR");
        ~Restaurar() {
            r.pres->clsProcesadorPDF = &r.procPDF;
            if (bytTmp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", bytTmp);
        }
    } restaurar{r};
    // Set before the declaration is made, because its two temporary files are created along with
    // it.
    qputenv("TMPDIR", QFile::encodeName(strTmp));
    r.pres->clsProcesadorPDF = &procSoloS02;
    // The totals match the single recipient, 100000 + 20000 and 15000 + 2000, so the refusal below
    // cannot come from them; the empty colErrores confirms it.
    auto dec = Declaracion("1", "120000", "17000", 1);
    const QByteArray bytAntes = bytLeer(dec->strFicheroPDF);
    ASSERT_EQ(LineasFichero(dec->strFicheroPDF).size(), 1);
    {
        Plataforma::GuionDialogosActivo guion;
        EXPECT_FALSE(dec->booValidarDeclaracion(colErrores));
        EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
    }
    // No S01, nothing half-written, no other file left beside the declaration's two.
    EXPECT_EQ(bytLeer(dec->strFicheroPDF), bytAntes);
    // Hidden files are counted as well, so a working file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(strTmp).entryList(QDir::Files | QDir::Hidden).size(), 2);
    dec->Terminar();
    EXPECT_TRUE(QDir(strTmp).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A failed stamp does not stop the diskette record: it is still written, with the stamps that
// could be made. The barcode record is held back, both now and at the close.
TEST_F(ZJMZ8305Declaracion, SelloQueFallaGuardaElRegistroSinCodigoDeBarras) {
    auto dec = r.NuevaDeclaracion();
    bool booOK = true;
    const QString str1 = r.Linea("1");
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK));
    // The mark cannot be read: ORIGEN_FIC cannot be stamped.
    ASSERT_TRUE(dec->objDeclarante.colValores.Item("RETENEDOR").colValor()->booQuitar("MARCA_ESTADISTICA"));
    Plataforma::GuionDialogosActivo guion;
    EXPECT_FALSE(dec->booGuardarRegistro(str1, "1"));
    const QList<QByteArray> disco = LineasFichero(dec->strFicheroDisco);
    // The false result above does not mean that nothing was stored.
    ASSERT_EQ(disco.size(), 1);
    const QString strGuardado = Plataforma::strDesdeAnsi(disco[0]);
    EXPECT_EQ(r.Campo(strGuardado, "SOPORTE"), "D");
    EXPECT_EQ(r.Campo(strGuardado, "SELLO"), "QVS A1B2C3D4E");
    EXPECT_EQ(r.Campo(strGuardado, "NIF_RET_1"), "A48000004");
    EXPECT_TRUE(LineasFichero(dec->strFicheroPDF).isEmpty());
    // Nor at the close.
    dec->booValidarDeclaracion(colErrores);
    EXPECT_TRUE(LineasFichero(dec->strFicheroPDF).isEmpty());
}

TEST_F(ZJMZ8305Declaracion, CodigoDeBarrasQueNoSeConstruyeNoSeEscribe) {
    // A barcode processor without the recipients' format.
    ZJ05_VOZIDO::clsProcesadorFicheros procSoloS01;
    ASSERT_TRUE(booCargarSin(procSoloS01, "S02"));
    r.pres->clsProcesadorPDF = &procSoloS01;
    auto dec = r.NuevaDeclaracion();
    bool booOK = true;
    const QString str1 = r.Linea("1");
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK));
    ASSERT_TRUE(dec->booGuardarRegistro(str1, "1"));
    Plataforma::GuionDialogosActivo guion;
    // The recipient's line has reached the diskette file by the time this returns false; only its
    // barcode line is lost, and a dialog tells of it.
    EXPECT_FALSE(dec->booGuardarRegistro(Perceptor(0), "2"));
    EXPECT_FALSE(guion->cajas.empty());
    // The withholder's record and the recipient's.
    EXPECT_EQ(LineasFichero(dec->strFicheroDisco).size(), 2);
    // No empty or partial line for the recipient: after the close, the S01 alone.
    EXPECT_TRUE(LineasFichero(dec->strFicheroPDF).isEmpty());
    dec->booValidarDeclaracion(colErrores);
    const QList<QByteArray> pdf = LineasFichero(dec->strFicheroPDF);
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_EQ(pdf[0].left(1), "1");
    r.pres->clsProcesadorPDF = &r.procPDF;
}

// The Internet route prints no barcode: the declarations write no barcode records, not even one
// that could not be built; the diskette file is as on the printed route.
TEST_F(ZJMZ8305Declaracion, SinCodigosDeBarrasEnLaRutaDeInternet) {
    // The diskette lines of the printed route, taken with the complete formats and before the
    // settings change, serve as the reference for the second declaration.
    const QList<QByteArray> discoImpreso = [&] {
        auto dec = Declaracion("3", "375050", "47100", 3);
        EXPECT_TRUE(dec->booValidarDeclaracion(colErrores));
        return LineasFichero(dec->strFicheroDisco);
    }();
    // Without the S02 format, an attempt to build a recipient's barcode would fail and open a
    // dialog, so the empty list of dialogs below shows that none was attempted.
    ZJ05_VOZIDO::clsProcesadorFicheros procSinS02;
    ASSERT_TRUE(booCargarSin(procSinS02, "S02"));
    r.pres->clsProcesadorPDF = &procSinS02;
    // The flag has to be off before the reading starts, since recipients' barcode records are
    // written while they are read and not at the close.
    r.pres->booRegistrosCodigos = false;
    Plataforma::GuionDialogosActivo guion;
    auto dec = Declaracion("3", "375050", "47100", 3);
    EXPECT_TRUE(dec->booValidarDeclaracion(colErrores));
    EXPECT_TRUE(colErrores.booVacia());
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(LineasFichero(dec->strFicheroDisco), discoImpreso);
    EXPECT_EQ(discoImpreso.size(), 4);
    EXPECT_TRUE(LineasFichero(dec->strFicheroPDF).isEmpty());
    r.pres->clsProcesadorPDF = &r.procPDF;
    r.pres->booRegistrosCodigos = true;
}

TEST_F(ZJMZ8305Declaracion, LosFicherosSeVanConLaDeclaracion) {
    QString strDisco, strPDF;
    {
        // Made directly and not through r.NuevaDeclaracion, so this pointer is the only owner and
        // the end of the block destroys the declaration. The files exist from construction, before
        // any record is stored.
        auto dec = std::make_shared<clsDeclaracion>();
        strDisco = dec->strFicheroDisco;
        strPDF = dec->strFicheroPDF;
        ASSERT_TRUE(QFileInfo::exists(strDisco));
        ASSERT_TRUE(QFileInfo::exists(strPDF));
    }
    EXPECT_FALSE(QFileInfo::exists(strDisco));
    EXPECT_FALSE(QFileInfo::exists(strPDF));
    // The submission object's end takes every declaration's files.
    auto dec = Declaracion("3", "375050", "47100", 1);
    strDisco = dec->strFicheroDisco;
    strPDF = dec->strFicheroPDF;
    // This gives up only the test's own reference; the files are checked after the submission
    // ends. The totals declared for three recipients do not matter, as this declaration is never
    // validated.
    dec.reset();
    r.pres->Terminar();
    EXPECT_FALSE(QFileInfo::exists(strDisco));
    EXPECT_FALSE(QFileInfo::exists(strPDF));
}
