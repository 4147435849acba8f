// The staged module's Internet file over a data file written here: the withholder's postal code
// in it is the province's two digits and the municipality's three, read back with unzip. A
// municipality code of more digits than its place in the code is a format problem of the
// withholder's record: the run makes no file rather than one with another code.
#include "ApoyoModulo.h"
#include "ApoyoRegistros.h"
#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>

using ZJTestModulo::Modulo;
using ZJTestRegistros::Campos;
using ZJTestRegistros::Registros;

namespace {

QByteArray bytFichero(const QStringList& p_lineas) {
    QByteArray b;
    for (const QString& s : p_lineas)
        b += Plataforma::bytAAnsi(s) + "\r\n";
    return b;
}

// The text of the archive's one entry, by unzip; empty when there is no archive.
QString strContenido(const QString& p_strZip) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), p_strZip});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return Plataforma::strDesdeAnsi(p.readAllStandardOutput());
}

} // namespace

TEST(ZJMZ8305CodigoPostal, ElCodigoPostalDelRetenedorEnElFicheroDeInternet) {
    struct Caso {
        const char* szMunicipio;
        const char* szProvincia;
        const char* szCodigo; // CODIGO_POSTAL of the file; null: no file
    };
    const Caso casos[] = {
        {"1", "48", "48001"},     {"999", "48", "48999"},  {"59", "1", "01059"},
        {"48020", "48", nullptr}, {"1000", "48", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szMunicipio);
        Registros r;
        Modulo m;
        const QString strZip = m.dir.filePath("ENVIO.Z83");
        Modulo::Escribir(m.strDatos,
                         bytFichero({r.Linea("1", {{"MUNICIPIO_COD", c.szMunicipio}, {"CP", "48001"}}),
                                     r.Linea("8", {{"PROVINCIA_COD", c.szProvincia},
                                                   {"TOT_PER", "1"},
                                                   {"IMP_TOT_PER_IMPORTE", "120000"},
                                                   {"IMP_TOT_RET_ING_CUENTA", "17000"}}),
                                     r.Linea("2")}));
        const ZJTest::Entorno pdf("ZJ_CARPETA_PDF", m.dir.filePath("pdf").toUtf8());
        m.EscribirParametros(m.strDatos, m.strErrores, "C", "FICHEROINTERNET=" + strZip + "\r\n");
        const Plataforma::ResultadoProceso run = m.Ejecutar();
        const QByteArray bytErrores = Modulo::Leer(m.strErrores);
        const std::vector<ZJTestModulo::Entrada> entradas = ZJTestModulo::Entradas(bytErrores);
        const QStringList codigos = ZJTestModulo::Codigos(entradas);
        if (c.szCodigo) {
            EXPECT_EQ(run.intCodigoSalida, 0) << bytErrores.toStdString() << run.baErrores.toStdString();
            const QString strTexto = strContenido(strZip);
            const QRegularExpressionMatch cp =
                QRegularExpression(QStringLiteral("<CMP ID='CODIGO_POSTAL'[^>]*>([^<]*)</CMP>"))
                    .match(strTexto);
            ASSERT_TRUE(cp.hasMatch()) << strTexto.toStdString();
            EXPECT_EQ(cp.captured(1), QString::fromLatin1(c.szCodigo));
            continue;
        }
        // No file, and the withholder's record is named with the code that does not fit.
        EXPECT_EQ(run.intCodigoSalida, 1) << bytErrores.toStdString();
        EXPECT_FALSE(QFileInfo::exists(strZip)) << strContenido(strZip).toStdString();
        ASSERT_TRUE(codigos.contains("050")) << bytErrores.toStdString();
        const QString strTexto = entradas[static_cast<size_t>(codigos.indexOf("050"))].strTexto;
        EXPECT_TRUE(strTexto.contains(QString::fromLatin1(c.szMunicipio))) << strTexto.toStdString();
        EXPECT_EQ(codigos.last(), "992") << bytErrores.toStdString();
    }
}
