// The last steps of a certificate in-process: the computed values as the barcode record carries
// them, the barcode read back by an independent decoder, and the printed copies read back from
// the PDF file by independent tools.
#include "LecturaCodigo.h"
#include "ServiciosK4R.h"

#include "ClsProcesadorImpresion.h"

#include <QDir>
#include <QRegularExpression>

#include <map>
#include <set>

using namespace ZJTestK4R;

namespace {

Coleccion ColLineas(const QStringList& p_Lineas) {
    Coleccion c;
    for (const QString& s : p_Lineas)
        c.booAgregar(Variante(s));
    return c;
}

// A run's services that print on the "PDF" printer into a folder of the test's own.
struct Impresion : ServiciosK4R {
    // The constructor points ZJ_CARPETA_PDF at this folder. The variable belongs to the whole
    // process, so one Impresion has to end before the next begins, as the loops and the lambda
    // below see to by making one per pass.
    QTemporaryDir dirPDF;
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    explicit Impresion(const QString& p_strParametros, bool p_booBorrador = false)
        : ServiciosK4R(Leer(strPrnEtapa() + "/OBJ_PRO_K4R.TXT"), p_strParametros) {
        qputenv("ZJ_CARPETA_PDF", dirPDF.path().toLocal8Bit());
        // A failed load is reported with EXPECT because an ASSERT returns from its function and
        // does not compile in a constructor. The test goes on after it.
        EXPECT_TRUE(proc.booCargar(strPrnEtapa() + "/DEF_IMP_K4R.TXT"));
        if (p_booBorrador) proc.strBorradorWMF(kEtapa + "/_WMF/QXK4RBOR.BMP");
        proc.strImpresora("PDF");
        proc.strRutaArchivo(kEtapa + "/_WMF");
        proc.booInicializarImpresora();
    }
    // The variable goes before the members do, so nothing later in the process is pointed at a
    // folder that QTemporaryDir has already deleted.
    ~Impresion() { qunsetenv("ZJ_CARPETA_PDF"); }
    ZJMK4R05::clsMIK4R Cert(int32_t n = 1) {
        ZJMK4R05::clsMIK4R c = Certificado(n);
        // The certificate keeps a plain pointer to this object's processor and does not own it.
        // Declare it after the Impresion, as the tests do, so that it is destroyed first.
        c.ClsProcesadorImpresion = &proc;
        // QVSPDF.TXT, the copy of the barcode's record that the tests read back, is written in
        // this folder.
        c.strCarpetaModulo = dir.path();
        return c;
    }
    QStringList PDFs() const { return QDir(dirPDF.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
};

QString R01Con(const QString& p_strNif, const QString& p_strNombre, const QString& p_strCP) {
    QString s = R01(p_strNif, p_strNombre);
    // The postal code is the five characters before the last 38 of an R01 line. Pass exactly five
    // characters: the replacement takes out five whatever it puts in, so another length would
    // shift the 38 that follow.
    return s.replace(s.size() - 38 - 5, 5, p_strCP);
}

} // namespace

TEST(CodigoBarrasK4R, ValoresCalculadosEnElRegistro) {
    struct Caso {
        const char* szQvs;
        const char* szCP;
        QString strOrigen, strRango;
        int lngProvincia, lngNumero;
    };
    // QVS=S gives origin 1 and QVS=N origin 2, and the range starts with the same digit. The
    // postal code is split after its second digit: "05012" gives province 5 and number 12, "48001"
    // gives 48 and 1.
    const std::vector<Caso> casos = {
        {"S", "05012", "1", "1-2005", 5, 12},
        {"N", "48001", "2", "2-2005", 48, 1},
        {"S", "00000", "1", "1-2005", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCP);
        // With no copies asked nothing is printed, but the record is still formed and QVSPDF.TXT
        // written, which is all this test needs.
        Impresion s(QString("QVS=") + c.szQvs + "\r\nCOPIASADMINISTRACION=0\r\n");
        ZJMK4R05::clsMIK4R cert = s.Cert();
        Coleccion lineas = ColLineas({R01Con("12345678Z", "PEREZ LOPEZ JUAN", c.szCP), R04("REF-9"), R05()}),
                  errores;
        ASSERT_TRUE(cert.booProcesarDeclaracion(lineas, errores, "REF0000001"))
            << Entradas(errores).join('\n').toStdString();
        // The file is in the OEM page and is read here as ANSI. The fields compared below hold
        // plain letters, digits and punctuation, which are the same bytes in both pages.
        const QString strRegistro = Plataforma::strDesdeAnsi(Leer(s.dir.filePath("QVSPDF.TXT"))).trimmed();
        const auto campo = [&](const char* n) {
            return s.formatosPDF.strFTO_ExtraerCampo(strRegistro, n, QString(), 0, "PDFK4R").trimmed();
        };
        EXPECT_EQ(campo("ORIGEN"), c.strOrigen);
        EXPECT_EQ(campo("ORIGEN_RANGO"), c.strRango);
        EXPECT_EQ(campo("CP_PROVINCIA").toInt(), c.lngProvincia);
        EXPECT_EQ(campo("CP_NUMERO").toInt(), c.lngNumero);
        EXPECT_EQ(campo("MONEDA"), "E");
        // The origin comes back inside the version text: for QVS=S something like "V1.2 1-2002"
        // matches, with two or three numbers after the V.
        EXPECT_TRUE(QRegularExpression(QString("^V\\d+\\.\\d+(\\.\\d+)? %1-2002$").arg(c.strOrigen))
                        .match(campo("IMP_VERSION"))
                        .hasMatch())
            << campo("IMP_VERSION").toStdString();
        EXPECT_EQ(campo("NIF"), "12345678Z");
    }
}

TEST(CodigoBarrasK4R, ElCodigoLeidoEsElRegistroDeQVSPDF) {
    Impresion s("COPIASADMINISTRACION=0\r\n");
    ZJMK4R05::clsMIK4R cert = s.Cert();
    // The longest names and every box at its largest: it still fits one block.
    Coleccion v = s.Valores();
    // Seven times six characters is 42, cut to 40. The Ñ is there for the code page check further
    // down, since its byte differs between OEM and ANSI.
    s.Poner(v, "DECLARANTE", "NOMBRE", Variante(QString("ÑUÑEZ ").repeated(7).left(40)));
    s.Poner(v, "DECLARANTE", "RET_NOM", Variante(QString("W").repeated(40)));
    s.Poner(v, "DECLARANTE", "REP_NIF", Variante(QString("87654321X")));
    s.Poner(v, "DECLARANTE", "REP_NOM", Variante(QString("Q").repeated(40)));
    s.Poner(v, "DECK4R", "LOCALIDAD", Variante(QString("Z").repeated(30)));
    // Each amount has eleven digits and differs from the others (box 1 holds 99999999998, box 2
    // holds 99999999997), so two boxes exchanged would show. Boxes 28 and 31 take 2004 instead.
    for (int n = 1; n <= 45; ++n)
        s.Casilla(v, n, n == 28 || n == 31 ? 2004 : 99999999999LL - n);
    Coleccion pdf;
    ASSERT_TRUE(cert.booObtenerFicheroPDF(v, pdf));
    const QString strImagen = s.strLeer(v, "OTROS", "PDF_BMP_01");
    ASSERT_FALSE(strImagen.isEmpty());
    const QByteArray bytQvs = Leer(s.dir.filePath("QVSPDF.TXT"));
    EXPECT_TRUE(bytQvs.endsWith("\r\n"));
    EXPECT_EQ(bytQvs.count("\r\n"), 1);
    // 0xA5 is Ñ in the OEM page; in ANSI it would be 0xD1. The literal is in pieces because E is a
    // hexadecimal digit: written together, "\xA5EZ" would be read as one longer escape.
    EXPECT_TRUE(bytQvs.contains("\xA5"
                                "U"
                                "\xA5"
                                "EZ"))
        << "the record is in the OEM page";
    // The mask leaves out the owner's bits, so the test asks only that neither the group nor
    // others can read or write the copy.
    EXPECT_EQ(QFileInfo(s.dir.filePath("QVSPDF.TXT")).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                   QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // The returned record holds one OEM byte per character, so toLatin1 gives the bytes back
    // unchanged. The file differs from it just by the closing CR LF.
    EXPECT_EQ(pdf.Item("1").strCStr().toLatin1() + "\r\n", bytQvs);
    // The barcode carries a control record first and then the bytes of QVSPDF.TXT, CR LF included.
    // What the decoder reads has to be expanded before it can be compared.
    const QByteArray bytLeido = bytExpandir(bytLeerCodigo(QImage(strImagen)), s.dir);
    EXPECT_TRUE(bytLeido == bytRegistroControl(bytQvs, s.dir) + bytQvs) << bytLeido.toStdString();
    // Called directly, booObtenerFicheroPDF leaves the picture for its caller to delete. In a run
    // through booProcesarDeclaracion the picture is gone by the end, as the printing test checks.
    QFile::remove(strImagen);

    // A second certificate replaces the copy.
    Coleccion v2 = s.Valores(), pdf2;
    s.Poner(v2, "DECLARANTE", "NIF", Variante(QString("11111111H")));
    ASSERT_TRUE(cert.booObtenerFicheroPDF(v2, pdf2));
    const QByteArray bytQvs2 = Leer(s.dir.filePath("QVSPDF.TXT"));
    EXPECT_TRUE(bytQvs2.contains("11111111H"));
    EXPECT_FALSE(bytQvs2.contains("12345678Z"));
    EXPECT_TRUE(
        bytExpandir(bytLeerCodigo(QImage(s.strLeer(v2, "OTROS", "PDF_BMP_01"))), s.dir).endsWith(bytQvs2));
    QFile::remove(s.strLeer(v2, "OTROS", "PDF_BMP_01"));
}

TEST(CodigoBarrasK4R, UnRegistroQueNoSeFormaNoSeCodifica) {
    // A copy of the barcode format whose group the file texts do not have: the engine builds nothing.
    QByteArray b = Leer(strPrnEtapa() + "/F_PDF_K4R.TXT");
    // Without this check a change in the shipped format's text would make the replacement do
    // nothing, and the test would run with a good format.
    ASSERT_TRUE(b.contains("| TABLA_PARTIDAS "));
    b.replace("| TABLA_PARTIDAS ", "| TABLA_OTRAS   ");
    Impresion s("COPIASADMINISTRACION=0\r\n");
    Escribir(s.dir.filePath("F_PDF.TXT"), b);
    ASSERT_TRUE(s.formatosPDF.booFormatos_Cargar(s.dir.filePath("F_PDF.TXT")));
    Coleccion v = s.Valores(), pdf;
    s.Casilla(v, 1, 123456);
    // A path from before the call, so that a failure that stored a new path, or emptied this one,
    // would be seen.
    s.Poner(v, "OTROS", "PDF_BMP_01", Variante(QString("anterior.bmp")));
    ZJMK4R05::clsMIK4R cert = s.Cert();
    // A temporary folder of this test's own: other tests running at once make and remove their
    // own temporary files in the shared one.
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    const QString strTmp = s.dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTmp));
    qputenv("TMPDIR", QFile::encodeName(strTmp));
    const QStringList antes = QDir(QDir::tempPath()).entryList({"_$$*"}, QDir::Files);
    // From the change of TMPDIR to its restoring only EXPECT is used. An ASSERT would leave the
    // test at once, with the variable still naming a folder that is about to be deleted.
    EXPECT_FALSE(cert.booObtenerFicheroPDF(v, pdf));
    EXPECT_EQ(s.strLeer(v, "OTROS", "PDF_BMP_01"), "anterior.bmp") << "no path stored";
    EXPECT_FALSE(QFileInfo::exists(s.dir.filePath("QVSPDF.TXT"))) << "nothing written for an empty record";
    EXPECT_EQ(pdf.Count(), 0);
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({"_$$*"}, QDir::Files), antes) << "no temporary file left";
    // Confirms that the listings above looked at this test's own folder; in another one they would
    // prove nothing.
    EXPECT_EQ(QDir::tempPath(), strTmp);
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing. Testing for null puts back whichever it was.
    if (tmpAnterior.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAnterior);
    EXPECT_FALSE(s.guion->cajas.empty()) << "the failure is told";
}

TEST(CodigoBarrasK4R, UnaTablaMasLargaQueElGrupoGuardaSusPrimerasFilas) {
    // The same certificate through the shipped format and through one whose group has two rows.
    const QByteArray bytFormato = Leer(strPrnEtapa() + "/F_PDF_K4R.TXT");
    QByteArray b = bytFormato;
    ASSERT_TRUE(b.contains("| TABLA_PARTIDAS                  |    45 |"));
    b.replace("| TABLA_PARTIDAS                  |    45 |", "| TABLA_PARTIDAS                  |     2 |");
    // Each call builds a full set of services, ended before the next call. The lambda returns a
    // QString, so it can only use EXPECT: an ASSERT returns nothing and would not compile here.
    const auto Registro = [&](const QByteArray& p_bytFormato) {
        Impresion s("COPIASADMINISTRACION=0\r\n");
        Escribir(s.dir.filePath("F_PDF.TXT"), p_bytFormato);
        EXPECT_TRUE(s.formatosPDF.booFormatos_Cargar(s.dir.filePath("F_PDF.TXT")));
        Coleccion v = s.Valores(), pdf;
        // Boxes 3, 4 and 44 fall outside a group of two rows, so the short format drops rows that
        // hold data, not just empty ones.
        for (const int n : {1, 2, 3, 4, 44})
            s.Casilla(v, n, 1000 + n);
        ZJMK4R05::clsMIK4R cert = s.Cert();
        EXPECT_TRUE(cert.booObtenerFicheroPDF(v, pdf));
        QFile::remove(s.strLeer(v, "OTROS", "PDF_BMP_01"));
        return pdf.Count() == 1 ? pdf.Item("1").strCStr() : QString();
    };
    const QString strEntero = Registro(bytFormato), strCorto = Registro(b);
    constexpr int intFila = 3 + 14; // box number and value
    // 45 rows of 17 characters are 765. An empty text, which the lambda returns when there is not
    // exactly one record, also stops here.
    ASSERT_GT(strEntero.size(), 45 * intFila);
    // The short record lacks 43 rows, 731 characters. The next check, that it is a prefix of the
    // long one, holds because the table is the last thing in the record.
    EXPECT_EQ(strCorto.size(), strEntero.size() - 43 * intFila);
    EXPECT_EQ(strCorto, strEntero.left(strCorto.size())) << "the first rows, the rest dropped";
}

TEST(CodigoBarrasK4R, CopiasImpresasEnPDF) {
    struct Caso {
        const char* szCopias;
        QString strIdioma;
        int intPaginas; // 0: no file
        QString strTextoFirma;
    };
    // Only a capital "E" gives the Basque signature text and file name; the lower case "e" prints
    // the Spanish ones.
    const std::vector<Caso> casos = {
        {"2", "E", 2, "BILBAO n, 2006.eko  MARZO aren  15(e)(a)n"},
        {"1", "e", 1, "BILBAO, a 15 de MARZO de 2006"},
        {"0", "C", 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCopias);
        Impresion s(QString("COPIASADMINISTRACION=") + c.szCopias + "\r\n");
        ZJMK4R05::clsMIK4R cert = s.Cert();
        Coleccion lineas = ColLineas(
                      {R01(), R04("REF-7"), R05(c.strIdioma), P00IM(1, "1234567"), P00IM(3, "100")}),
                  errores;
        // The barcode pictures go to a temporary folder of this case's own, to see that none stays.
        const QByteArray tmpAnterior = qgetenv("TMPDIR");
        const QString strTmp = s.dir.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(strTmp));
        qputenv("TMPDIR", QFile::encodeName(strTmp));
        // The result is kept and asserted only after TMPDIR is restored, since a failed ASSERT
        // here would skip the restoring.
        const bool booProcesado = cert.booProcesarDeclaracion(lineas, errores, "REF0000001");
        const QStringList imagenesQuedan = QDir(strTmp).entryList({"QVS*"}, QDir::Files);
        if (tmpAnterior.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpAnterior);
        ASSERT_TRUE(booProcesado) << Entradas(errores).join('\n').toStdString();
        EXPECT_EQ(imagenesQuedan, QStringList()) << "the picture goes, printed or not";
        const QStringList pdfs = s.PDFs();
        if (c.intPaginas == 0) {
            EXPECT_TRUE(pdfs.isEmpty()) << pdfs.join(' ').toStdString();
            continue;
        }
        ASSERT_EQ(pdfs.size(), 1) << "one job, one file";
        const QString strPDF = s.dirPDF.filePath(pdfs.at(0));
        const QString strInfo = strHerramienta("pdfinfo", {strPDF});
        EXPECT_TRUE(strInfo.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(c.intPaginas))))
            << strInfo.toStdString();
        EXPECT_TRUE(
            pdfs.at(0).contains(c.strIdioma == "E" ? "Administrazioa" : QString::fromUtf8("Administración")))
            << pdfs.at(0).toStdString();
        const QString strTexto = strHerramienta("pdftotext", {"-layout", strPDF, "-"});
        EXPECT_EQ(strTexto.count("12345678Z"), c.intPaginas);
        // Both texts are simplified because -layout pads with blanks to keep the page's columns,
        // and the expected text itself has double blanks.
        EXPECT_EQ(strTexto.simplified().count(c.strTextoFirma.simplified()), c.intPaginas)
            << strTexto.toStdString();
        // Each page: its background and its barcode.
        const QStringList imagenes =
            strHerramienta("pdfimages", {"-list", strPDF}).split('\n', Qt::SkipEmptyParts);
        // The list opens with two heading lines, hence the 2 taken off. Two copies have to leave
        // four pictures.
        EXPECT_EQ(imagenes.size() - 2, 2 * c.intPaginas) << imagenes.join('\n').toStdString();
        // The printed barcode says what the copy says.
        strHerramienta("pdftoppm",
                       {"-r", "300", "-png", "-f", "1", "-l", "1", strPDF, s.dirPDF.filePath("pag")});
        // pdftoppm adds the page number to the name it is given, so the picture is looked for by
        // pattern.
        const QStringList pngs = QDir(s.dirPDF.path()).entryList({"pag*.png"}, QDir::Files);
        ASSERT_EQ(pngs.size(), 1);
        const QByteArray bytQvs = Leer(s.dir.filePath("QVSPDF.TXT"));
        EXPECT_TRUE(bytExpandir(bytLeerCodigo(QImage(s.dirPDF.filePath(pngs.at(0)))), s.dir) ==
                    bytRegistroControl(bytQvs, s.dir) + bytQvs);
    }
}

TEST(CodigoBarrasK4R, BorradorEnCadaPagina) {
    Impresion s("COPIASADMINISTRACION=2\r\n", true);
    ZJMK4R05::clsMIK4R cert = s.Cert();
    Coleccion lineas = ColLineas({R01(), R04("REF-7"), R05("C")}), errores;
    ASSERT_TRUE(cert.booProcesarDeclaracion(lineas, errores, "REF0000001"));
    ASSERT_EQ(s.PDFs().size(), 1);
    const QString strTexto = strHerramienta("pdftotext", {s.dirPDF.filePath(s.PDFs().at(0)), "-"});
    // The notice is found as text, not as part of a picture, once for each of the two copies.
    EXPECT_EQ(strTexto.count(QString::fromUtf8("Ejemplar no válido para su presentación.")), 2)
        << strTexto.toStdString();
}

// A certificate's pictures in its PDF are black and white at one bit a dot, the form's
// background as well as the barcode, and the background is one picture that every copy's page
// shows, not one picture a page.
TEST(CodigoBarrasK4R, ImagenesAUnBitYElFondoUnaVezEnElFichero) {
    Impresion s("COPIASADMINISTRACION=3\r\n");
    ZJMK4R05::clsMIK4R cert = s.Cert();
    Coleccion lineas = ColLineas({R01(), R04("REF-7"), R05("C"), P00IM(1, "1234567")}), errores;
    ASSERT_TRUE(cert.booProcesarDeclaracion(lineas, errores, "REF0000001"))
        << Entradas(errores).join('\n').toStdString();
    ASSERT_EQ(s.PDFs().size(), 1);
    const QString strPDF = s.dirPDF.filePath(s.PDFs().at(0));
    const QString strLista = strHerramienta("pdfimages", {"-list", strPDF});
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QStringList lineasLista = strLista.split('\n', Qt::SkipEmptyParts).mid(2);
    // Three pages with a background and a barcode each. Later checks rely on this list having a
    // line per use of a picture, even when pages share the object.
    ASSERT_EQ(lineasLista.size(), 6) << strLista.toStdString();
    std::map<int, std::set<QString>> objetosPorAncho; // the pictures told apart by their width
    std::set<QString> paginas;
    for (const QString& l : lineasLista) {
        const QStringList c = l.split(' ', Qt::SkipEmptyParts);
        // Makes sure that the columns read below exist; the highest is 10, the object number.
        ASSERT_GE(c.size(), 12) << l.toStdString();
        paginas.insert(c[0]);
        EXPECT_EQ(c[5], "gray") << l.toStdString();
        EXPECT_EQ(c[6], "1") << l.toStdString();
        EXPECT_EQ(c[7], "1") << "bits a dot: " << l.toStdString();
        objetosPorAncho[c[3].toInt()].insert(c[10]);
    }
    EXPECT_EQ(paginas.size(), 3u);
    // Two widths, the background's and the barcode's. The map is ordered by width, so its last
    // entry is the widest picture, and a single object number there means that the three pages
    // share it.
    ASSERT_EQ(objetosPorAncho.size(), 2u) << strLista.toStdString();
    // The widest is the A4 background.
    EXPECT_EQ(objetosPorAncho.rbegin()->second.size(), 1u) << strLista.toStdString();
}
