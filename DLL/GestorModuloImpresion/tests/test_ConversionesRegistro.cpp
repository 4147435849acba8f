// The record text conversions of the print runs: the HOST conversion over every byte of the ANSI
// code page (golden files), its OEM form checked against iconv, the data-file text conversions,
// the run copies, the word count and the version text.
#include "CodePage.h"
#include "Dialogos.h"
#include "FuncConversionYColeccionesFIC.h"
#include "FuncionesBasicasMI.h"
#include "NumeroPalabras.h"
#include "PrincipalMI.h"
#include "Sistema.h"
#include "TestSupport.h"
#include "VersionImpreso.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace FB = ZJM05_GESMI::FuncionesBasicas;
namespace FC = ZJM05_GESMI::FuncConversionYColecciones;
using Plataforma::Moneda;

namespace {

// Source literals are UTF-8, so the accents, the euro and the emoji of the tables reach the
// functions as characters and not as loose bytes.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Every byte of the ANSI code page once, in order, as text.
QString TodosLosBytes() {
    // The array gets its full size first, then each byte takes its own index as its value, so the
    // position in the text is the byte's code and a converted text can be compared with a golden
    // file index by index.
    QByteArray byt(256, '\0');
    for (int i = 0; i < 256; ++i)
        byt[i] = char(i);
    return Plataforma::strDesdeAnsi(byt);
}

// A wrong size is reported but does not stop the test: whatever was read is returned, and the
// comparison in the caller then fails as well.
QByteArray Golden(const char* nombre) {
    const QByteArray byt = ZJTest::LeerBytes(QStringLiteral(ZJ_TEST_DATA "/") + QLatin1String(nombre));
    EXPECT_EQ(byt.size(), 256) << nombre;
    return byt;
}

// The differences of two 256-byte tables, "code: got / expected".
std::string Diferencias(const QByteArray& obtenido, const QByteArray& esperado) {
    std::string s;
    // The bounds stop at the shorter table, so a short golden file cannot cause a read past its
    // end. The casts to uchar print codes above 127 as 128 to 255 and not as negative numbers.
    for (int i = 0; i < 256 && i < obtenido.size() && i < esperado.size(); ++i)
        if (obtenido[i] != esperado[i])
            s += std::to_string(i) + ": " + std::to_string(uchar(obtenido[i])) + " / " +
                 std::to_string(uchar(esperado[i])) + "\n";
    return s;
}

// Pipes the bytes through the iconv program of the system, which gives the tests a conversion
// independent of the code they check. The program must be on the path; if it cannot be started,
// the failure is recorded and an empty array returned.
QByteArray Iconv(const QByteArray& entrada, const char* desde, const char* hacia) {
    QProcess p;
    p.start(QStringLiteral("iconv"),
            {QStringLiteral("-f"), QLatin1String(desde), QStringLiteral("-t"), QLatin1String(hacia)});
    if (!p.waitForStarted()) {
        ADD_FAILURE() << "iconv cannot be started";
        return {};
    }
    p.write(entrada);
    // Closing the channel is what tells iconv that its input has ended. Without it the program
    // would go on waiting for more and the 30 second wait below would run out.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    // The exit code matters as much as the output, because iconv fails on a character that the
    // target code page does not have.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

} // namespace

TEST(ConversionHOST, CadaByteDeLaPaginaAnsiConYSinOpciones) {
    struct Caso {
        const char* golden;
        bool booAsterisco;
        bool booAngulos;
    } const casos[] = {{"HOST_COMPLETO.golden", true, true}, {"HOST_BASICO.golden", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        QString s = TodosLosBytes();
        // The conversion works in place, so each case starts from a fresh text with all 256 codes.
        ASSERT_TRUE(ZJM05_GESMI::booConvertir_Cadena_HOST(s, c.booAsterisco, c.booAngulos));
        // One character out for each one in is a condition of the comparison below: a single one
        // lost or added would shift all the codes after it.
        ASSERT_EQ(s.size(), 256);
        bool booExacto = false;
        const QByteArray byt = Plataforma::bytAAnsi(s, &booExacto);
        EXPECT_TRUE(booExacto) << "the result is ANSI text";
        const QByteArray esperado = Golden(c.golden);
        EXPECT_EQ(byt, esperado) << Diferencias(byt, esperado);
    }
    // The named forms are those two.
    QString completo = TodosLosBytes();
    QString basico = TodosLosBytes();
    EXPECT_TRUE(FB::booConvertirHOSTCompleto(completo));
    EXPECT_TRUE(FB::booConvertirHOSTBasico(basico));
    EXPECT_EQ(Plataforma::bytAAnsi(completo), Golden("HOST_COMPLETO.golden"));
    EXPECT_EQ(Plataforma::bytAAnsi(basico), Golden("HOST_BASICO.golden"));
    // Each option alone.
    QString s = U("<A*B>");
    // With the first option alone the asterisk becomes a blank and the angle signs stay; the
    // second alone does the reverse. This shows that the two are not tied to each other.
    ZJM05_GESMI::booConvertir_Cadena_HOST(s, true, false);
    EXPECT_EQ(s, U("<A B>"));
    s = U("<A*B>");
    ZJM05_GESMI::booConvertir_Cadena_HOST(s, false, true);
    EXPECT_EQ(s, U(" A*B "));
}

TEST(ConversionHOST, TextosYCaracteresFueraDeLaPagina) {
    struct Caso {
        const char* texto;
        const char* resultado;
    } const casos[] = {
        {"Peña, Ibáñez & Cía.", "PEÑA, IBAÑEZ & CIA."},
        {"d'Ors «Müller» Ltd", "D ORS  MULLER  LTD"},
        {"<A*B>", " A B "},
        {"uno\tdos\nfin\r", "UNO DOS FIN "},
        {"Œuvre Š€", " UVRE  E"},
        // Outside the page: one blank for each character the text holds (a pair of halves, two).
        {"ā😀z", "   Z"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QString s = U(c.texto);
        // The length is taken before the call because the text is overwritten. It counts UTF-16
        // units: "ā😀z" has four, one for the first letter, two for the emoji and one for the z, so
        // the result is three blanks and "Z".
        const qsizetype lngAntes = s.size();
        EXPECT_TRUE(FB::booConvertirHOSTCompleto(s));
        EXPECT_EQ(s, U(c.resultado));
        EXPECT_EQ(s.size(), lngAntes);
    }
}

TEST(ConversionHOST, FormaOEMDeLosCodigosDeBarras) {
    QString s = U("Año <*>");
    // There are two results: the argument is left in its basic HOST form, and the returned text
    // carries each OEM byte as the ANSI character of the same code. Taking that text back to ANSI
    // bytes therefore gives the OEM bytes, with the Ñ as A5.
    const QString oem = FB::strCadenaHOST_OEM(s);
    EXPECT_EQ(s, U("AÑO <*>")) << "converted in place, the signs kept";
    EXPECT_EQ(Plataforma::bytAAnsi(oem), QByteArray("\x41\xA5\x4F <*>"));
    // The same bytes by iconv.
    EXPECT_EQ(Plataforma::bytAAnsi(oem), Iconv(QStringLiteral("AÑO <*>").toUtf8(), "UTF-8", "CP850"));
    // Over every byte: the OEM bytes of the basic conversion, as iconv gives them.
    QString todos = TodosLosBytes();
    const QByteArray bytOem = Plataforma::bytAAnsi(FB::strCadenaHOST_OEM(todos));
    // The golden bytes are CP1252, so they go to UTF-8 first and from there to CP850. The inner
    // call must succeed for the outer one to have any input.
    EXPECT_EQ(bytOem, Iconv(Iconv(Golden("HOST_BASICO.golden"), "CP1252", "UTF-8"), "UTF-8", "CP850"));
}

TEST(ConversionesFIC, TextosDelFicheroAValores) {
    struct Importe {
        const char* texto;
        int64_t diezmilesimas;
    } const importes[] = {
        {"1234.56", 12345600},
        {"-0012.345", -123500},
        {"12345", 123450000},
        {"0000001234.5", 12345000},
        {"+7", 70000},
        {"", 0},
        {"   ", 0},
        {" 12.344 ", 123400},
        {"0.005", 100},
        {"-0.005", -100},
        {"1,5", 15000},
        {"12a3.4", 1234000},
    };
    // Amounts are counted in ten-thousandths but rounded to two decimals, halves away from zero:
    // "-0012.345" becomes -12.35, which is -123500. A comma also works as the decimal sign, and a
    // letter in the middle is skipped, so "12a3.4" reads as 123.4.
    for (const Importe& i : importes) {
        SCOPED_TRACE(i.texto);
        EXPECT_EQ(FC::curFIC_MEM_Currency(U(i.texto)), Moneda::DesdeDiezmilesimas(i.diezmilesimas));
    }
    struct Booleano {
        const char* texto;
        bool valor;
    } const booleanos[] = {{" x ", true}, {"s", true},  {"S", true}, {"X", true},
                           {"N", false},  {"1", false}, {"", false}, {"SS", false}};
    // Only a single S or X, in either case and with blanks around it allowed, is true; "SS" and
    // "1" are false.
    for (const Booleano& b : booleanos)
        EXPECT_EQ(FC::booFIC_MEM_Boolean(U(b.texto)), b.valor) << b.texto;
    EXPECT_EQ(FC::strFIC_MEM_String(U("  ACME S.A.  ")), U("ACME S.A."));
    EXPECT_EQ(FC::strFIC_MEM_String(U("")), U(""));

    // Collects the message boxes that the calls open, so it has to exist before the conversions to
    // long, the last of which opens one.
    Plataforma::GuionDialogosActivo dialogos;
    struct Entero {
        const char* texto;
        int32_t valor;
    } const enteros[] = {{"00042", 42}, {" 42abc", 42}, {"2.5", 2}, {"3.5", 4},
                         {"-7", -7},    {"abc", 0},     {"", 0},    {"2147483647", 2147483647}};
    // Halves go to the even number here, unlike the amounts: "2.5" gives 2 and "3.5" gives 4.
    // Reading stops at the first letter, so "42abc" gives 42, and a text without a number gives 0
    // with no box.
    for (const Entero& e : enteros)
        EXPECT_EQ(FC::lngFIC_MEM_Long(U(e.texto)), e.valor) << e.texto;
    EXPECT_TRUE(dialogos->cajas.empty());
    // The value is beyond the 2147483647 that an int32_t can hold, so the result is 0 and, this
    // time, the user is told.
    EXPECT_EQ(FC::lngFIC_MEM_Long(U("99999999999")), 0);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("PAN->MEM (long)"));
}

TEST(CopiaDeLaEjecucion, CopiaSustituyeYDiceLoQueFalla) {
    Plataforma::GuionDialogosActivo dialogos;
    QTemporaryDir dir;
    const QString origen = dir.filePath(U("QVS1.tmp"));
    const QString destino = dir.filePath(U("QVSPAR.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(origen, "[Parametros]\r\nQVS=S\r\n"));
    // The target exists beforehand with other contents, since replacing it is the point:
    // QFile::copy by itself refuses to write over an existing file.
    ASSERT_TRUE(ZJTest::EscribirBytes(destino, "antes"));
    EXPECT_TRUE(ZJM05_GESMI::Principal::booRealizarCopia(origen, destino));
    EXPECT_EQ(ZJTest::LeerBytes(destino), QByteArray("[Parametros]\r\nQVS=S\r\n"));
    // The same text: nothing is done, even for a file that is not there.
    const QString falta = dir.filePath(U("NO_ESTA.TXT"));
    EXPECT_TRUE(ZJM05_GESMI::Principal::booRealizarCopia(falta, falta));
    EXPECT_FALSE(QFile::exists(falta));
    EXPECT_TRUE(dialogos->cajas.empty());
    // A source that is not there: told, false, the target as it was.
    EXPECT_FALSE(ZJM05_GESMI::Principal::booRealizarCopia(falta, destino));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Realizar Copia"));
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_FALSE(dialogos->cajas[0].strTexto.isEmpty());
    // A failed copy must not have removed or emptied the target on its way to finding out that the
    // source is missing.
    EXPECT_EQ(ZJTest::LeerBytes(destino), QByteArray("[Parametros]\r\nQVS=S\r\n"));
    // A target whose folder is not there.
    EXPECT_FALSE(ZJM05_GESMI::Principal::booRealizarCopia(origen, dir.filePath(U("NO/QVSPAR.TXT"))));
    // The list was not cleared after the previous failure, so two boxes mean one for each failed
    // copy.
    EXPECT_EQ(dialogos->cajas.size(), 2u);
}

TEST(NumeroPalabras, CarrerasSinBlancosNiComas) {
    struct Caso {
        const char* texto;
        int16_t palabras;
    } const casos[] = {
        {"", 0},      {"   ", 0},     {",,", 0},   {"JUAN", 1}, {" JUAN ", 1}, {"DE LA CRUZ,JUAN", 4},
        {"A,B C", 3}, {"A  ,  B", 2}, {"S.A.", 1}, {"A-B", 1}};
    // A word is a run of characters between blanks and commas, so "DE LA CRUZ,JUAN" has four and
    // "A  ,  B" two. Dots and hyphens do not separate.
    for (const Caso& c : casos)
        EXPECT_EQ(ZJM05_GESMI::ObtenerNumeroPalabras(U(c.texto)), c.palabras) << c.texto;
}

TEST(VersionImpreso, NumerosOrigenYSufijo) {
    // Stands in for the parameter manager, so the origin can be switched by a plain field without
    // loading any file.
    struct Parametros : ZJM05_GESMI::iParametrosQvs {
        bool booQvs = true;
        bool BooQvs() override { return booQvs; }
    } parametros;
    struct Caso {
        int major, minor, revision;
        bool booQvs;
        const char* sufijo;
        const char* texto;
    } const casos[] = {
        {1, 1, 0, true, "2003", "V1.1 1-2003"},
        {1, 1, 0, false, "2003", "V1.1 2-2003"},
        {1, 1, 2, true, "2003", "V1.1.2 1-2003"},
        {1, 0, 0, true, "2002", "V1.0 1-2002"},
        {1, 1, 0, true, "", "V1.1 1"},
        {1, 1, 0, true, "  ", "V1.1 1"},
        {1, 1, 0, false, " 2003 ", "V1.1 2- 2003 "},
        {12, 3, 0, true, "X", "V12.3 1-X"},
    };
    // The program version is shared by the whole process. It is kept here and put back at the end
    // so that other tests do not see the versions set in the loop.
    const Plataforma::VersionPrograma antes = Plataforma::Version();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Plataforma::EstablecerVersion({c.major, c.minor, c.revision});
        parametros.booQvs = c.booQvs;
        // The revision is written only when it is not 0, then comes 1 or 2 for a true or false
        // BooQvs, then a hyphen and the suffix. A suffix of blanks counts as none, but the blanks
        // of any other are kept, as in "V1.1 2- 2003 ".
        EXPECT_EQ(ZJM05_GESMI::strVersionImpreso(parametros, U(c.sufijo)), U(c.texto));
    }
    Plataforma::EstablecerVersion(antes);
}
