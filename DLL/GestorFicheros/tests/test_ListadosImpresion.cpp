#include "AyudasVozido.h"
#include "Carpetas.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;
using ZJTest::Entorno;

namespace {

// The text of a PDF as pdftotext reads it; empty when it could not be read.
QString TextoPdf(const QString& strRuta) {
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), strRuta, QStringLiteral("-")});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return QString();
    return QString::fromUtf8(proc.readAllStandardOutput());
}

QString FuentesPdf(const QString& strRuta) {
    QProcess proc;
    proc.start(QStringLiteral("pdffonts"), {strRuta});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return QString();
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// Documents go to the "PDF" printer, as numbered files of a folder: the documents started so
// far, in order, each by the name it has once ended (an open one is still its ".part").
struct ImpresoraPdf {
    explicit ImpresoraPdf(const QString& strCarpeta)
        : carpeta(strCarpeta), impresora("ZJ_IMPRESORA", "PDF"), pdf("ZJ_CARPETA_PDF", strCarpeta.toUtf8()) {}
    QStringList rutas() const {
        QStringList r;
        for (QString s : QDir(carpeta).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.pdf.part")},
                                                 QDir::Files, QDir::Name)) {
            if (s.endsWith(QStringLiteral(".part"))) s.chop(5);
            if (!r.contains(QDir(carpeta).filePath(s))) r << QDir(carpeta).filePath(s);
        }
        return r;
    }
    QString carpeta;
    Entorno impresora, pdf;
};

// Holds the address space to what is mapped now plus p_lngMargen bytes, while it lives.
class LimiteMemoria {
public:
    explicit LimiteMemoria(qint64 p_lngMargen) {
        QFile statm(QStringLiteral("/proc/self/statm"));
        bool booOk = false;
        qint64 lngPaginas = 0;
        if (statm.open(QIODevice::ReadOnly))
            lngPaginas = statm.readAll().split(' ').value(0).toLongLong(&booOk);
        if (!booOk || getrlimit(RLIMIT_AS, &m_anterior) != 0) return;
        struct rlimit limite = m_anterior;
        const rlim_t lngTope = rlim_t(lngPaginas * sysconf(_SC_PAGESIZE) + p_lngMargen);
        if (limite.rlim_cur == RLIM_INFINITY || limite.rlim_cur > lngTope) limite.rlim_cur = lngTope;
        m_booPuesto = setrlimit(RLIMIT_AS, &limite) == 0;
    }
    ~LimiteMemoria() {
        if (m_booPuesto) setrlimit(RLIMIT_AS, &m_anterior);
    }
    LimiteMemoria(const LimiteMemoria&) = delete;
    LimiteMemoria& operator=(const LimiteMemoria&) = delete;

private:
    struct rlimit m_anterior {};
    bool m_booPuesto = false;
};

// Record types in their first field, as the listing of a data file follows them.
const QString strDEF_DATOS = QStringLiteral(" INI | - | TIPO | TXT | 3 | INI | S | Tipo | S\r\n"
                                            " INI | 1 | EJ   | NUM | 4 |     |   | Ejercicio |\r\n"
                                            " DEC | - | TIPO | TXT | 3 | DEC | S | Tipo | S\r\n"
                                            " DEC | 2 | NIF  | TXT | 4 |     |   | NIF |\r\n"
                                            " DET | - | TIPO | TXT | 3 | DET | S | Tipo | S\r\n"
                                            " DET | 3 | IMP  | NUM | 4 |     |   | Importe |\r\n"
                                            " FIR | - | TIPO | TXT | 3 | FIR | S | Tipo | S\r\n"
                                            " FIR | 4 | N    | NUM | 4 |     |   | Registros |\r\n");

} // namespace

class Listados : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(p.booFormatos_Cargar(FicheroPrueba(QStringLiteral("FORMATOS_PRUEBA.TXT"))));
    }
    QString Ruta(const QString& n) const { return dir.filePath(n); }
    QTemporaryDir dir;
    clsProcesadorFicheros p;
};

TEST_F(Listados, FicheroDeLineas) {
    GuionDialogosActivo g;
    const Coleccion tres = Textos({"uno", "Año dos", "tres "});
    const QString f = Ruta(QStringLiteral("SALIDA.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(f, QByteArray(500, 'x')));
    EXPECT_TRUE(p.booCOL_FTX(f, tres));
    EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("uno\r\nA\xF1o dos\r\ntres \r\n"));
    EXPECT_TRUE(p.booCOL_FTX(f, tres, true));
    EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("uno\r\nA\xF1o dos\r\ntres "));
    EXPECT_TRUE(p.booGenerarFichero(f, Textos({"solo"})));
    EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("solo\r\n"));

    const QString vacio = Ruta(QStringLiteral("VACIO.TXT"));
    EXPECT_TRUE(p.booCOL_FTX(vacio, Coleccion(), true));
    EXPECT_TRUE(QFileInfo::exists(vacio));
    EXPECT_EQ(QFileInfo(vacio).size(), 0);
    EXPECT_TRUE(g->cajas.empty());

    // A folder that is not there: the box, and nothing written.
    const QString mal = Ruta(QStringLiteral("NO/EXISTE.TXT"));
    EXPECT_FALSE(p.booCOL_FTX(mal, tres));
    EXPECT_FALSE(QFileInfo::exists(mal));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("COL_FXT"));

    // A line that is no text leaves the file as it was.
    Coleccion mezcla = Textos({"a"});
    mezcla.booAgregar(Variante(Coleccion::Nueva()));
    EXPECT_FALSE(p.booCOL_FTX(f, mezcla));
    EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("solo\r\n"));
    EXPECT_FALSE(p.booGenerarFichero(f, mezcla));
    EXPECT_EQ(g->cajas.size(), 3u);
}

// A character the file's code page cannot hold would make its line shorter or longer than the
// record: the file is refused whole, the box naming the line, and the file left as it was.
TEST_F(Listados, FicheroSinCaracteresQueSuJuegoNoTiene) {
    const QString f = Ruta(QStringLiteral("REGISTROS.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(f, "antes\r\n"));
    for (const char* linea : {"NOMBRE 😀 FIN", "CALLE 大街", "x\U00010428"}) {
        SCOPED_TRACE(linea);
        GuionDialogosActivo g;
        EXPECT_FALSE(p.booCOL_FTX(f, Textos({"primera", linea, "tercera"})));
        EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("antes\r\n"));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("COL_FXT"));
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("2"))) << g->cajas[0].strTexto.toStdString();
    }
    // What CP1252 holds is written, one byte per character (the euro sign is 0x80).
    GuionDialogosActivo g;
    EXPECT_TRUE(p.booCOL_FTX(f, Textos({"Ñ€ç"})));
    EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("\xD1\x80\xE7\r\n"));
    EXPECT_TRUE(g->cajas.empty());
}

// Records hold personal data: a new file is the user's alone; an existing one keeps its mode.
TEST_F(Listados, FicheroNuevoSoloParaElUsuario) {
    const QString f = Ruta(QStringLiteral("NUEVO.TXT"));
    ASSERT_TRUE(p.booCOL_FTX(f, Textos({"dato"})));
    EXPECT_EQ(QFile::permissions(f) & 0x0777u, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QFile::permissions(f) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const QString g = Ruta(QStringLiteral("EXISTE.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(g, "x"));
    ASSERT_TRUE(QFile::setPermissions(g, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(p.booCOL_FTX(g, Textos({"dato"})));
    EXPECT_TRUE(QFile::permissions(g) & QFileDevice::ReadOther);
}

// More lines than a 16-bit count holds: a large output file of records is written whole.
TEST_F(Listados, FicheroDeMuchasLineas) {
    Coleccion lineas;
    for (int i = 0; i < 40000; ++i)
        lineas.booAgregar(Variante(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))));
    const QString f = Ruta(QStringLiteral("GRANDE.TXT"));
    ASSERT_TRUE(p.booCOL_FTX(f, lineas, true));
    const QByteArray b = ZJTest::LeerBytes(f);
    EXPECT_EQ(b.size(), 40000 * 10 - 2);
    EXPECT_TRUE(b.startsWith("00000000\r\n00000001\r\n"));
    EXPECT_TRUE(b.endsWith("\r\n00039999"));

    // One long line ahead of many short ones: room is not guessed from the first line. With
    // memory overcommitted a wrong guess of gigabytes may still be granted, so the address
    // space is held to what the file really needs, and a good deal more, while it is written.
    Coleccion desiguales;
    desiguales.booAgregar(Variante(QString(300000, u'L')));
    for (int i = 0; i < 30000; ++i)
        desiguales.booAgregar(Variante(QStringLiteral("c")));
    const QString strDesigual = Ruta(QStringLiteral("DESIGUAL.TXT"));
    bool booEscrito = false;
    {
        LimiteMemoria limite(qint64{1} << 31);
        booEscrito = p.booCOL_FTX(strDesigual, desiguales);
    }
    ASSERT_TRUE(booEscrito);
    const QByteArray d = ZJTest::LeerBytes(strDesigual);
    EXPECT_EQ(d.size(), 300002 + 30000 * 3);
    EXPECT_EQ(d.left(300002), QByteArray(300000, 'L') + "\r\n");
    EXPECT_EQ(d.count("c\r\n"), 30000);
}

TEST_F(Listados, InformeDeFormatosAFichero) {
    GuionDialogosActivo g;
    const QString f = Ruta(QStringLiteral("INFORME.TXT"));
    ASSERT_TRUE(p.booFormato_A_Fichero(QStringLiteral(" w "), f));
    const QString texto = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(f));
    QStringList lineas = texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.takeLast(), QString()) << "every line ended";
    // Heading, A, B, G (2 rows of X, Y), C, empty line, foot.
    ASSERT_EQ(lineas.size(), 3 + 2 + 4 + 1 + 2);
    EXPECT_EQ(lineas[0], QString(100, u'-'));
    EXPECT_EQ(lineas[1], QStringLiteral("    Formato: W"));
    EXPECT_EQ(lineas[2], QString(100, u'-'));
    QStringList numeros;
    for (int i = 3; i < 10; ++i)
        numeros << lineas[i].left(5).trimmed();
    EXPECT_EQ(numeros, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(lineas[8].contains(QStringLiteral(" Y"))) << qPrintable(lineas[8]);
    EXPECT_EQ(lineas[10], QString());
    EXPECT_EQ(lineas[11], QStringLiteral("    Formato: W  tiene longitud de Registro 16"));

    // All formats, one after another.
    ASSERT_TRUE(p.booFormato_A_Fichero(QString(), f));
    const QString todos = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(f));
    EXPECT_EQ(todos.count(QStringLiteral("    Formato: ")), 6);
    EXPECT_LT(todos.indexOf(QStringLiteral("Formato: C\r")), todos.indexOf(QStringLiteral("Formato: T\r")));
    EXPECT_LT(todos.indexOf(QStringLiteral("Formato: T\r")), todos.indexOf(QStringLiteral("Formato: W\r")));

    // A name no format has: an empty file.
    ASSERT_TRUE(p.booFormato_A_Fichero(QStringLiteral("NADA"), f));
    EXPECT_EQ(QFileInfo(f).size(), 0);
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Listados, DocumentoAbiertoEntreLlamadas) {
    GuionDialogosActivo g;
    ImpresoraPdf imp(dir.path());
    ASSERT_TRUE(p.booCOL_IMP(Textos({"Primera linea del listado", "Segunda linea"}), false));
    ASSERT_EQ(imp.rutas().size(), 1);
    ASSERT_TRUE(p.booGenerarImpreso(Textos({"Tercera y ultima"}), true));
    ASSERT_EQ(imp.rutas().size(), 1) << "the second call adds to the same document";
    const QString texto = TextoPdf(imp.rutas()[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("Primera linea del listado"))) << qPrintable(texto);
    EXPECT_LT(texto.indexOf(QStringLiteral("Segunda linea")),
              texto.indexOf(QStringLiteral("Tercera y ultima")));
    EXPECT_TRUE(FuentesPdf(imp.rutas()[0]).contains(QStringLiteral("LiberationMono")));

    // The next lines start a new document.
    ASSERT_TRUE(p.booCOL_IMP(Textos({"Otro documento"}), true));
    ASSERT_EQ(imp.rutas().size(), 2);
    EXPECT_TRUE(TextoPdf(imp.rutas()[1]).contains(QStringLiteral("Otro documento")));
    EXPECT_TRUE(g->cajas.empty());
}

// A document left open is released when the processor ends, as the program's printer does.
TEST_F(Listados, DocumentoAbiertoAlTerminar) {
    ImpresoraPdf imp(dir.path());
    {
        clsProcesadorFicheros q;
        ASSERT_TRUE(q.booCOL_IMP(Textos({"Linea sin terminar el documento"}), false));
    }
    ASSERT_EQ(imp.rutas().size(), 1);
    EXPECT_TRUE(TextoPdf(imp.rutas()[0]).contains(QStringLiteral("Linea sin terminar el documento")));
}

// Without a printer chosen and none installed, each document is a numbered PDF file in the
// folder "PDF" of the program folder, under the listing printer's rules.
TEST_F(Listados, ImpresoraPorDefectoSinImpresoras) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    Plataforma::FijarCarpetaPrograma(dir.path());
    {
        clsProcesadorFicheros q;
        EXPECT_TRUE(q.booCOL_IMP(Textos({"Documento uno"}), true));
        EXPECT_TRUE(q.booCOL_IMP(Textos({"Documento dos"}), true));
    }
    Plataforma::FijarCarpetaPrograma(QString());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("PDF"))).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("0001 Listado.pdf"), QStringLiteral("0002 Listado.pdf")}));
    EXPECT_TRUE(TextoPdf(dir.filePath(QStringLiteral("PDF/0001 Listado.pdf")))
                    .contains(QStringLiteral("Documento uno")));
    EXPECT_TRUE(TextoPdf(dir.filePath(QStringLiteral("PDF/0002 Listado.pdf")))
                    .contains(QStringLiteral("Documento dos")));
}

TEST_F(Listados, PaginasNuevasAlLlenarse) {
    ImpresoraPdf imp(dir.path());
    Coleccion lineas;
    for (int i = 1; i <= 200; ++i)
        lineas.booAgregar(Variante(QStringLiteral("Linea numero %1 fin").arg(i, 3, 10, QLatin1Char('0'))));
    ASSERT_TRUE(p.booCOL_IMP(lineas, true));
    const QString texto = TextoPdf(imp.rutas().value(0));
    // 8-point lines: a letter or A4 page holds some 80, so 200 lines take three pages.
    EXPECT_EQ(texto.count(u'\f'), 3);
    for (int i = 1; i <= 200; ++i)
        ASSERT_TRUE(texto.contains(QStringLiteral("Linea numero %1 fin").arg(i, 3, 10, QLatin1Char('0'))))
            << i;
}

// The lines are printed in 8-point monospaced type, one under the other: the scale from twips
// to the device is right when the words come out that size on the page (in points).
TEST_F(Listados, TamanoDeLetraEnLaPagina) {
    ImpresoraPdf imp(dir.path());
    ASSERT_TRUE(p.booCOL_IMP(Textos({"WWWWWWWWWW", "iiiiiiiiii"}), true));
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), imp.rutas().value(0), QStringLiteral("-")});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString html = QString::fromUtf8(proc.readAllStandardOutput());
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<QRegularExpressionMatch> palabras;
    for (auto it = re.globalMatch(html); it.hasNext();)
        palabras << it.next();
    ASSERT_EQ(palabras.size(), 2) << qPrintable(html);
    auto ancho = [&](int i) {
        return palabras[i].captured(3).toDouble() - palabras[i].captured(1).toDouble();
    };
    auto arriba = [&](int i) { return palabras[i].captured(2).toDouble(); };
    // Ten characters of a monospaced 8-point font are 10 x 0.6 x 8 = 48 points wide, whatever the letter.
    EXPECT_NEAR(ancho(0), 48.0, 1.0);
    EXPECT_NEAR(ancho(1), 48.0, 1.0);
    // One line's height further down: some 9 points for 8-point type.
    EXPECT_NEAR(arriba(1) - arriba(0), 9.0, 0.6);
}

TEST_F(Listados, FormatosAImpresora) {
    GuionDialogosActivo g;
    ImpresoraPdf imp(dir.path());
    ASSERT_TRUE(p.booFormato_A_Impresora(QString()));
    ASSERT_EQ(imp.rutas().size(), 3) << "one document per format";
    const QStringList nombres = {"C", "T", "W"};
    for (int i = 0; i < 3; ++i) {
        // The layout of the text is pdftotext's guess: blanks are compared as one.
        const QString texto = TextoPdf(imp.rutas()[i]).simplified();
        EXPECT_TRUE(
            texto.contains(QStringLiteral("Formato: ") + nombres[i] + QStringLiteral(" tiene longitud")))
            << qPrintable(texto);
        EXPECT_EQ(texto.count(QStringLiteral("Formato: ")), 2);
    }
    ASSERT_TRUE(p.booFormato_A_Impresora(QStringLiteral("t")));
    ASSERT_EQ(imp.rutas().size(), 4);
    EXPECT_TRUE(TextoPdf(imp.rutas()[3])
                    .simplified()
                    .contains(QStringLiteral("Formato: T tiene longitud de Registro 22")));
    EXPECT_TRUE(g->cajas.empty());
}

// A format without a name, put in by hand, is printed as itself when all are printed.
TEST_F(Listados, FormatoSinNombreAImpresora) {
    GuionDialogosActivo g;
    clsProcesadorFicheros q;
    ASSERT_TRUE(q.colFormatos().booAgregar(Variante(std::make_shared<ClsFormato>()), QStringLiteral("X")));
    ImpresoraPdf imp(dir.path());
    EXPECT_TRUE(q.booFormato_A_Impresora(QString()));
    ASSERT_EQ(imp.rutas().size(), 1);
    EXPECT_TRUE(TextoPdf(imp.rutas()[0]).simplified().contains(QStringLiteral("Formato:")));
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Listados, SinImpresora) {
    GuionDialogosActivo g;
    p.EstablecerImpresora(QStringLiteral("NO_INSTALADA_ZJ"));
    EXPECT_FALSE(p.booCOL_IMP(Textos({"x"}), true));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("COL_IMP"));
    EXPECT_EQ(g->cajas[0].strTexto, QStringLiteral("La impresora 'NO_INSTALADA_ZJ' no está instalada."));
    // One format failing does not stop the others, and the answer is false.
    EXPECT_FALSE(p.booFormato_A_Impresora(QString()));
    EXPECT_EQ(g->cajas.size(), 4u);
    // Nothing to print is no failure.
    EXPECT_TRUE(p.booCOL_IMP(Coleccion(), true));
}

TEST_F(Listados, FicheroDeDatos) {
    GuionDialogosActivo g;
    clsProcesadorFicheros q;
    ASSERT_TRUE(Cargar(q, strDEF_DATOS, dir));
    const QString f = Ruta(QStringLiteral("DATOS.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(f, "INI2005\r\nDECA123\r\n   \r\nDET0001\r\nDET0002\r\nFIR0005\r\n"));
    Coleccion lista;
    lista.booAgregar(Variante(QStringLiteral("de antes")));
    q.TratarFicheroDatos(f, lista);
    ASSERT_EQ(lista.Count(), 12);
    const QString guiones(100, u'-');
    const QStringList tipos = {"INI", "DEC", "FIR"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lista.Item(4 * i + 1).strValor(), guiones);
        EXPECT_EQ(lista.Item(4 * i + 2).strValor(), QStringLiteral("    Formato: ") + tipos[i]);
        EXPECT_EQ(lista.Item(4 * i + 3).strValor(), guiones);
        const auto reg = lista.Item(4 * i + 4).colValor();
        ASSERT_TRUE(reg);
        EXPECT_EQ(reg->Item(1).strValor(), tipos[i]);
    }
    EXPECT_EQ(lista.Item(8).colValor()->Item(2).strValor(), QStringLiteral("A123"));
    EXPECT_EQ(lista.Item(12).colValor()->Item(2).strValor(), QStringLiteral("0005"));
    EXPECT_TRUE(g->cajas.empty());

    // A record of no format ends the listing: what follows is not listed.
    ASSERT_TRUE(ZJTest::EscribirBytes(f, "INI2005\r\nXXX\r\nDEC0001\r\nFIR0001"));
    q.TratarFicheroDatos(f, lista);
    EXPECT_EQ(lista.Count(), 4);

    q.TratarFicheroDatos(Ruta(QStringLiteral("NOHAY.TXT")), lista);
    EXPECT_EQ(lista.Count(), 0);
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Tratamiento Datos"));
}
