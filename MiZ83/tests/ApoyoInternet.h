#pragma once
// The Internet output's test fixture: a run of the record classes on the shipped definitions,
// with the Internet file library, the print processor on the "PDF" printer of a folder of the test
// and a progress manager without a user; and the archive read back by unzip.
#include "ApoyoRegistros.h"
#include "ClsProcesadorImpresion.h"
#include "ConversionesRegistro.h"
#include "clsGestorProgreso.h"
#include "clsGestor_XML.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <map>

namespace ZJTestInternet {

using ZJTestRegistros::Campos;

struct Salida {
    int codigo = -1;
    QByteArray out;
};
inline Salida Ejecutar(const QString& strPrograma, const QStringList& args) {
    QProcess p;
    p.start(strPrograma, args);
    if (!p.waitForStarted() || !p.waitForFinished(120000)) return {};
    return {p.exitCode(), p.readAllStandardOutput() + p.readAllStandardError()};
}

// A valid personal NIF from a number.
inline QString NifPersona(int n) {
    const QString strNumero = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    return strNumero + QChar(u"TRWAGMYFPDXBNJZSQVHLCKE"[strNumero.toInt() % 23]);
}
inline QString NifRetenedor(int i) {
    return NifPersona(20000000 + i);
}

// A size as the sheet prints it: digits grouped by three from the right with ".".
inline QString Miles(qint64 n) {
    QString s = QString::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, u'.');
    return s;
}

// The archive's text: for each DECLAR its CMP elements by ID, for each REG its records.
struct Archivo {
    QString texto;
    std::vector<std::map<QString, QString>> declaraciones;
    std::vector<QStringList> registros;
};

inline Archivo LeerArchivo(const QString& strZip) {
    Archivo a;
    const Salida t = Ejecutar("unzip", {"-t", strZip});
    EXPECT_EQ(t.codigo, 0) << t.out.toStdString();
    const Salida p = Ejecutar("unzip", {"-p", strZip});
    EXPECT_EQ(p.codigo, 0);
    a.texto = Plataforma::strDesdeAnsi(p.out);
    static const QRegularExpression reCmp(QStringLiteral("^<CMP ID='([^']*)'[^>]*?(?: />|>([^<]*)</CMP>)$"));
    static const QRegularExpression reSub(QStringLiteral("^<SUBREG ORDEN='\\d+'>(.*)</SUBREG>$"));
    for (const QString& strLinea : a.texto.split(QStringLiteral("\r\n"))) {
        if (strLinea.startsWith(QStringLiteral("<DECLAR "))) a.declaraciones.emplace_back();
        if (strLinea.startsWith(QStringLiteral("<REG "))) a.registros.emplace_back();
        if (const auto m = reCmp.match(strLinea); m.hasMatch() && !a.declaraciones.empty())
            a.declaraciones.back()[m.captured(1)] = m.captured(2);
        if (const auto m = reSub.match(strLinea); m.hasMatch() && !a.registros.empty())
            a.registros.back() << m.captured(1);
    }
    return a;
}

// A run ready for its Internet output: the submitter loaded, the declarations added one by one.
class RunInternet : public ::testing::Test {
protected:
    ZJTestRegistros::Registros r;
    ZJTest::Entorno carpetaPDF{"ZJ_CARPETA_PDF", r.dir.filePath("pdf").toUtf8()};
    ZJTest::Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    std::unique_ptr<ZJM05_GESXML::clsGestor_XML> xml;
    ZJM05_GESIMP::ClsProcesadorImpresion imp;
    ZJM05_GESPROG::clsGestorProgreso prog{false};
    Plataforma::GuionDialogosActivo guion;
    Plataforma::Coleccion colErrores;
    QString strFicheroInternet;

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(r.dir.filePath("_WMF")));
        ASSERT_TRUE(QDir().mkpath(r.dir.filePath("pdf")));
        ASSERT_TRUE(imp.booCargar(ZJTestRegistros::kPrn + "/DEF_IMP.TXT"));
        // A blank background: the sheet's own picture is not what is checked here.
        QImage blanco(100, 100, QImage::Format_RGB32);
        blanco.fill(Qt::white);
        ASSERT_TRUE(blanco.save(r.dir.filePath("_WMF/" + imp.pPagina("Z8306")->strFichero), "PNG"));
        imp.strRutaArchivo(r.dir.filePath("_WMF"));
        imp.strImpresora("PDF");
        imp.Impresora().CarpetaPDF(r.dir.filePath("pdf"));
        ASSERT_TRUE(imp.booInicializarImpresora());
        prog.strIdioma("C");
        Reiniciar();
    }

    // A new run: the submitter's records "0" and "6" with the changes, loaded as the reading does.
    void Reiniciar(const Campos& c0 = {}, const Campos& c6 = {}) {
        r.NuevaPresentacion();
        xml = std::make_unique<ZJM05_GESXML::clsGestor_XML>();
        xml->strQVSNET(r.dir.filePath("QVSNET.TXT"));
        xml->lngMaxDeclaraciones(101);
        xml->lngMaxTamaño(5000000);
        ASSERT_TRUE(xml->booCargarFormato(ZJTestRegistros::kPrn + "/F_XML.TXT"));
        r.pres->clsGestorXML = xml.get();
        r.pres->clsProcesadorImpresion = &imp;
        r.pres->clsGestorProgreso = &prog;
        colErrores.Vaciar();
        for (const QString& s : QDir(r.dir.filePath("pdf")).entryList(QDir::Files))
            QFile::remove(r.dir.filePath("pdf/" + s));
        FicheroInternet(r.dir.filePath("ENVIO2005.Z83"));
        bool booOK = true;
        for (const auto& [strTipo, cambios] :
             {std::pair{QStringLiteral("0"), &c0}, {QStringLiteral("6"), &c6}}) {
            QString strLinea = r.Linea(strTipo, *cambios);
            ASSERT_TRUE(
                r.pres->objPresentador.booCargarRegistro(*r.pres, strLinea, colErrores, strTipo, booOK))
                << strTipo.toStdString() << ": "
                << ZJTestRegistros::Codigos(colErrores).join(',').toStdString() << Cajas().toStdString();
        }
        EXPECT_TRUE(colErrores.booVacia()) << ZJTestRegistros::Codigos(colErrores).join(',').toStdString();
    }

    void FicheroInternet(const QString& strRuta) {
        if (!strFicheroInternet.isEmpty()) QFile::remove(strFicheroInternet);
        strFicheroInternet = strRuta;
        QFile::remove(strFicheroInternet);
        r.par.strParametro("F_INTERNET", strFicheroInternet);
    }

    // Declaration i of the run: its records "1", "8" and one recipient, read and stored as the
    // reading does, and closed.
    std::shared_ptr<ZJMZ8305::clsDeclaracion> Declaracion(int i, const Campos& c1 = {},
                                                          const Campos& c8 = {}) {
        auto dec = r.NuevaDeclaracion();
        const QString strNif = NifRetenedor(i);
        const QString strRef = QStringLiteral("DECL%1").arg(i + 1, 9, 10, QLatin1Char('0'));
        Campos cambios1{{"NIF_RET_1", strNif}};
        cambios1.insert(cambios1.end(), c1.begin(), c1.end());
        Campos cambios8{{"NIF_RET_8", strNif},
                        {"REF_8", strRef},
                        {"TOT_PER", "1"},
                        {"IMP_TOT_PER_IMPORTE", "120000"},
                        {"IMP_TOT_RET_ING_CUENTA", "17000"}};
        cambios8.insert(cambios8.end(), c8.begin(), c8.end());
        bool booOK = true;
        const QString str1 = r.Linea("1", cambios1);
        EXPECT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK));
        EXPECT_TRUE(dec->booGuardarRegistro(str1, "1"));
        EXPECT_TRUE(
            dec->objDeclarante.booCargarRegistro(*dec, r.Linea("8", cambios8), colErrores, "8", booOK));
        const QString str2 = r.Linea("2", {{"NIF_RET_2", strNif}});
        EXPECT_TRUE(dec->objGrupoPerceptor.booValidar(str2, colErrores));
        EXPECT_TRUE(dec->booGuardarRegistro(str2, "2"));
        EXPECT_TRUE(dec->booValidarDeclaracion(colErrores));
        EXPECT_TRUE(colErrores.booVacia()) << ZJTestRegistros::Codigos(colErrores).join(',').toStdString();
        colErrores.Vaciar();
        return dec;
    }

    bool Obtener() { return r.pres->booObtenerInternet(colErrores); }
    Archivo Leer() const { return LeerArchivo(strFicheroInternet); }
    QStringList PDFs() const {
        QStringList l;
        for (const QString& s : QDir(r.dir.filePath("pdf")).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            l << r.dir.filePath("pdf/" + s);
        return l;
    }
    QString Cajas() {
        QString s;
        for (const auto& c : guion->cajas)
            s += c.strTitulo + ": " + c.strTexto + "\n";
        return s;
    }
};

} // namespace ZJTestInternet
