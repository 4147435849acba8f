/*
 * Checks the 100-character control record that clsPDF builds for a data file, and the way the same
 * class later takes that record off and verifies it. The first group of tests calls
 * strRegistroControl and compares the whole string with a literal. The second group puts a record
 * in front of its data, sometimes altered, gives the file to booExtraerRC, and examines the
 * returned code and the bytes of the data file that comes back. Both groups also read Cajas(), the
 * boxes raised so far, so a silent failure and a reported one are told apart.
 */
#include "EntornoDLLExt.h"
#include "clsPDF.h"

#include <algorithm>
#include <cstring>

namespace {

// These two texts come as a pair, in this order, when a record cannot be built: first the length
// error, then the general failure.
const QString kErrorLongitud =
    QStringLiteral("Error de longitud en el área de datos al generar el registro de control.");
const QString kNoGenerado = QStringLiteral("No se pudo generar el registro de control del PDF");

// strchr also finds the terminating null of the set, so without the c != 0 test a zero byte in the
// data would be counted as a member.
qint64 Contar(const QByteArray& b, const char* conjunto) {
    return std::count_if(b.begin(), b.end(),
                         [conjunto](char c) { return c != 0 && std::strchr(conjunto, c); });
}

} // namespace

using RegistroControl = EntornoDLLExt;

// The layout is a 9-character marker, the 2-character type, the size in 9 digits, 77 blanks and
// the end mark QVS: 9 + 2 + 9 + 77 + 3 = 100.
TEST_F(RegistroControl, TipoA0) {
    const QString strFichero = Escribir(QStringLiteral("datos.txt"), LineasAleatorias(1234, 1));
    clsPDF pdf;
    const QString strRegistro = pdf.strRegistroControl(QStringLiteral("A0"), strFichero);
    EXPECT_EQ(strRegistro,
              QStringLiteral("QVSDORVELA0000001234") + QString(77, u' ') + QStringLiteral("QVS"));
    EXPECT_EQ(strRegistro.size(), 100);
    EXPECT_TRUE(Cajas().empty());
}

// After the type, A1 carries four 9-digit numbers: size, vowels, digits and blanks. The 10 bytes
// here, line end included, give 10, 2, 4 and 1. The filler shrinks to 50 blanks so the total stays
// at 11 + 36 + 50 + 3 = 100.
TEST_F(RegistroControl, TipoA1CuentaVocalesDigitosYBlancos) {
    // "Año 2005" in ANSI: the capital A and the o are vowels, the ñ is not.
    const QString strFichero = Escribir(QStringLiteral("anio.txt"), QByteArray("A\xF1o 2005\r\n"));
    clsPDF pdf;
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A1"), strFichero),
              QStringLiteral("QVSDORVELA1000000010000000002000000004000000001") + QString(50, u' ') +
                  QStringLiteral("QVS"));

    // Accented vowels do not count; a line far longer than 32,767 characters is counted whole.
    QByteArray bytLarga = LineasAleatorias(40000, 2);
    // Two characters replace two, so the length is unchanged while all the line ends vanish and
    // the data becomes a single line.
    bytLarga.replace("\r\n", "ae");
    // This adds five plain vowels and two blanks; the six accented letters and the y may add to
    // the size alone. The second short line shows that counting goes on after a line end.
    bytLarga += "\xE1\xE9\xED\xF3\xFA\xC1 IOU io\r\nxyz\r\n";
    const QString strLarga = Escribir(QStringLiteral("larga.txt"), bytLarga);
    const QString strEsperado = QStringLiteral("QVSDORVELA1") +
                                QString::number(bytLarga.size()).rightJustified(9, u'0') +
                                QString::number(Contar(bytLarga, "AEIOUaeiou")).rightJustified(9, u'0') +
                                QString::number(Contar(bytLarga, "0123456789")).rightJustified(9, u'0') +
                                QString::number(Contar(bytLarga, " ")).rightJustified(9, u'0') +
                                QString(50, u' ') + QStringLiteral("QVS");
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A1"), strLarga), strEsperado);
    EXPECT_TRUE(Cajas().empty());
}

// The type is matched with regard to case, so a0 and a1 fail just as B1 and an empty type do.
TEST_F(RegistroControl, TiposQueNoTienenRegistro) {
    const QString strFichero = Escribir(QStringLiteral("datos.txt"), "12345");
    clsPDF pdf;
    for (const QString& strTipo :
         {QStringLiteral("B1"), QStringLiteral("a1"), QStringLiteral("a0"), QString()}) {
        SCOPED_TRACE(strTipo.toStdString());
        // Boxes accumulate between calls; without this the second turn would find four instead of
        // two.
        Cajas().clear();
        EXPECT_TRUE(pdf.strRegistroControl(strTipo, strFichero).isEmpty());
        ASSERT_EQ(Cajas().size(), 2u);
        EXPECT_EQ(Cajas()[0].strTexto, kErrorLongitud);
        EXPECT_TRUE(Cajas()[0].strTitulo.isEmpty());
        EXPECT_EQ(Cajas()[1].strTexto, kNoGenerado);
        EXPECT_TRUE(Cajas()[1].strTitulo.isEmpty());
    }
}

// A missing file is reported before any record is attempted: a single box, titled with the
// method's name, and not the pair of length and failure texts.
TEST_F(RegistroControl, FicheroQueFalta) {
    clsPDF pdf;
    const QString strFalta = Datos(QStringLiteral("falta.txt"));
    EXPECT_TRUE(pdf.strRegistroControl(QStringLiteral("A0"), strFalta).isEmpty());
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("strRegistroControl"));
    EXPECT_EQ(Cajas()[0].strTexto,
              QStringLiteral("No se encuentra el archivo '") + strFalta + QStringLiteral("'."));
}

// The size field has nine digits. 999,999,999 fills it exactly; one byte more needs ten, which
// would make a record of 101 characters, so the result is empty.
TEST_F(RegistroControl, TamanoDeNueveCifrasComoMucho) {
    // Sparse files: the size is all that type A0 reads.
    const QString strFichero = Datos(QStringLiteral("grande.bin"));
    QFile f(strFichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(999999999));
    f.close();
    clsPDF pdf;
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A0"), strFichero),
              QStringLiteral("QVSDORVELA0999999999") + QString(77, u' ') + QStringLiteral("QVS"));
    ASSERT_TRUE(QFile::resize(strFichero, 1000000000));
    EXPECT_TRUE(pdf.strRegistroControl(QStringLiteral("A0"), strFichero).isEmpty());
    // The count covers both calls, so it also proves that the 999,999,999-byte file raised no box.
    ASSERT_EQ(Cajas().size(), 2u);
    EXPECT_EQ(Cajas()[0].strTexto, kErrorLongitud);
    EXPECT_EQ(Cajas()[1].strTexto, kNoGenerado);
}

// Fixture for the extraction tests. ConRegistro prepares a file with its record, Extraer runs the
// extraction on it, and both use the same clsPDF object. m_strSinRC keeps the path of the last
// data file produced, for tests that check where it is or whether it exists.
class ExtraerRC : public EntornoDLLExt {
protected:
    // A file with the record of its data in front.
    QString ConRegistro(const QString& strTipo, const QByteArray& bytDatos,
                        QByteArray* pbytRegistro = nullptr) {
        // The record is computed from a file on disk, so the data is written alone first, then
        // again behind its record under another name. Latin-1 gives one byte per character, which
        // keeps the record at 100 bytes.
        const QString strDatos = Escribir(QStringLiteral("datos.txt"), bytDatos);
        const QByteArray bytRegistro = m_pdf.strRegistroControl(strTipo, strDatos).toLatin1();
        EXPECT_EQ(bytRegistro.size(), 100);
        if (pbytRegistro) *pbytRegistro = bytRegistro;
        return Escribir(QStringLiteral("con-rc.txt"), bytRegistro + bytDatos);
    }
    // Runs booExtraerRC; the code, the data file's bytes and the result.
    bool Extraer(const QString& strFichero, QString& strCodigo, QByteArray& bytSinRC) {
        // Both outputs start with a value no extraction returns, so a path or code that
        // booExtraerRC leaves untouched makes the test fail.
        QString strSinRC = QStringLiteral("stale");
        strCodigo = QStringLiteral("stale");
        const bool booResultado = m_pdf.booExtraerRC(strFichero, strSinRC, strCodigo);
        // An empty path means that no data file was made. It yields empty bytes, the same as an
        // empty data file does, so tests that need the difference look at m_strSinRC.
        bytSinRC = strSinRC.isEmpty() ? QByteArray() : ZJTest::LeerBytes(strSinRC);
        m_strSinRC = strSinRC;
        return booResultado;
    }

    clsPDF m_pdf;
    QString m_strSinRC;
};

// Success is an empty code, and the data goes to a new file in the temporary folder whose name
// starts with LPD.
TEST_F(ExtraerRC, RegistroValidoDeCadaTipo) {
    const QByteArray bytDatos = LineasAleatorias(5000, 4);
    for (const QString& strTipo : {QStringLiteral("A0"), QStringLiteral("A1")}) {
        const QString strFichero = ConRegistro(strTipo, bytDatos);
        QString strCodigo;
        QByteArray bytSinRC;
        EXPECT_TRUE(Extraer(strFichero, strCodigo, bytSinRC));
        EXPECT_TRUE(strCodigo.isEmpty());
        EXPECT_TRUE(bytSinRC == bytDatos);
        EXPECT_EQ(QFileInfo(m_strSinRC).absolutePath(), Temporal());
        EXPECT_TRUE(QFileInfo(m_strSinRC).fileName().startsWith(QStringLiteral("LPD")));
    }
    EXPECT_TRUE(Cajas().empty());
}

// Having no record is not an error: the result is true, the code empty and the copy complete. 99
// bytes is one short of a record, and a marker without QVS at the end of the first 100 bytes is
// plain data.
TEST_F(ExtraerRC, FicheroSinRegistroSeCopiaEntero) {
    const QByteArray casos[] = {
        QByteArray("short file"),
        LineasAleatorias(99, 5),
        LineasAleatorias(3000, 6),                          // no marker
        QByteArray("QVSDORVEL") + LineasAleatorias(200, 7), // marker but no end mark
        QByteArray(),
    };
    for (const QByteArray& bytDatos : casos) {
        SCOPED_TRACE(bytDatos.size());
        QString strCodigo;
        QByteArray bytSinRC;
        EXPECT_TRUE(Extraer(Escribir(QStringLiteral("sin.txt"), bytDatos), strCodigo, bytSinRC));
        EXPECT_TRUE(strCodigo.isEmpty());
        EXPECT_TRUE(bytSinRC == bytDatos);
        // For the empty input this is what tells a real, empty file from no file at all.
        EXPECT_TRUE(QFileInfo(m_strSinRC).isFile());
    }
    EXPECT_TRUE(Cajas().empty());
}

// The codes seen here are V when the rebuilt record differs from the stored one, L when the size
// does not match, and F when the type or size field is unusable. The fixed start of the data gives
// the test a known vowel to change.
TEST_F(ExtraerRC, RegistroQueNoCuadra) {
    const QByteArray bytDatos = QByteArray("RETENEDOR 2005 ") + LineasAleatorias(2000, 8);
    QByteArray bytRegistro;
    ConRegistro(QStringLiteral("A1"), bytDatos, &bytRegistro);

    struct Caso {
        const char* nombre;
        QByteArray bytFichero;
        const char* codigo;
        size_t intCajas;
    };
    QByteArray bytCambiado = bytDatos;
    bytCambiado[1] = 'X'; // the E of RETENEDOR: one vowel less, same size
    QByteArray bytTipoB = bytRegistro;
    // Offset 9 is the type letter, right after the marker; the size digits take offsets 11 to 19,
    // so offset 15 below falls among them.
    bytTipoB[9] = 'B';
    QByteArray bytTamanoNoNumerico = bytRegistro;
    bytTamanoNoNumerico[15] = ' ';
    QByteArray bytMinusculas = bytRegistro;
    bytMinusculas[9] = 'a';
    const Caso casos[] = {
        {"count changed", bytRegistro + bytCambiado, "V", 0},
        {"data cut short", bytRegistro + bytDatos.left(bytDatos.size() - 10), "L", 0},
        {"data grown", bytRegistro + bytDatos + "x", "L", 0},
        {"unknown type", bytTipoB + bytDatos, "F", 0},
        {"size not a number", bytTamanoNoNumerico + bytDatos, "F", 0},
        // Passes the table (keys without regard to case) but cannot be rebuilt.
        {"lower-case type", bytMinusculas + bytDatos, "V", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Cajas().clear();
        QString strCodigo;
        QByteArray bytSinRC;
        EXPECT_FALSE(Extraer(Escribir(QStringLiteral("malo.txt"), c.bytFichero), strCodigo, bytSinRC));
        EXPECT_EQ(strCodigo, QString::fromLatin1(c.codigo));
        // Even when the record is wrong, what follows its 100 bytes is handed over in full.
        EXPECT_TRUE(bytSinRC == c.bytFichero.mid(100));
        ASSERT_EQ(Cajas().size(), c.intCajas);
        // The two boxes come from the attempt to rebuild a record of type a1, which
        // strRegistroControl refuses.
        if (c.intCajas == 2) {
            EXPECT_EQ(Cajas()[0].strTexto, kErrorLongitud);
            EXPECT_EQ(Cajas()[1].strTexto, kNoGenerado);
        }
    }
}

// A missing input has its own code, "-", and must leave neither a path nor a temporary file. Its
// box has no title, unlike the one strRegistroControl raises.
TEST_F(ExtraerRC, FicheroQueFalta) {
    const QString strFalta = Datos(QStringLiteral("falta.txt"));
    QString strCodigo;
    QByteArray bytSinRC;
    EXPECT_FALSE(Extraer(strFalta, strCodigo, bytSinRC));
    EXPECT_EQ(strCodigo, QStringLiteral("-"));
    EXPECT_TRUE(m_strSinRC.isEmpty());
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_TRUE(Cajas()[0].strTitulo.isEmpty());
    EXPECT_EQ(Cajas()[0].strTexto, QStringLiteral("No se encontró el fichero para extraer el RC: '") +
                                       strFalta + QStringLiteral("'."));
    EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(ExtraerRC, SinSitioParaLosDatos) {
    const QString strFichero = ConRegistro(QStringLiteral("A0"), LineasAleatorias(500, 12));
    // Qt takes its temporary folder from TMPDIR on Unix. It is changed after the input file is
    // written, so the extraction is the step that meets the missing folder.
    qputenv("TMPDIR", QFile::encodeName(Datos(QStringLiteral("no-existe"))));
    QString strCodigo;
    QByteArray bytSinRC;
    EXPECT_FALSE(Extraer(strFichero, strCodigo, bytSinRC));
    EXPECT_EQ(strCodigo, QStringLiteral("C"));
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_TRUE(Cajas()[0].strTexto.contains(QStringLiteral("fichero temporal")));
}
