#pragma once
// The outputs of a run in-process: declarations filled by the record classes from valid data
// lines, the "PDF" printer writing into a folder of the test's own, and the module folder, the
// diskette folder and the temporary folder the test's own too, so that what an output leaves
// behind can be seen. Pages print over blank backgrounds of the test's own.
#include "ApoyoRegistros.h"
#include "../../DLL/GestorImpresion/tests/ApoyoPdf.h"

#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "TestSupport.h"
#include "clsGestorProgreso.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <random>

namespace ZJTestSalida {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJTestRegistros::Campos;

// A valid personal NIF of the number.
inline QString strNif(int32_t lngNumero) {
    static const char* kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(lngNumero, 8, 10, QLatin1Char('0')) +
           QLatin1Char(kLetras[lngNumero % 23]);
}

struct Perceptor {
    QString strNif, strNombre;
    int64_t lngDineraria, lngEspecie, lngRetencion, lngCuenta; // hundredths
};

// n recipients with names and amounts of their own (a fixed seed: the same every run).
inline std::vector<Perceptor> Perceptores(int n, uint32_t semilla = 7) {
    std::mt19937 azar(semilla);
    std::vector<Perceptor> v;
    for (int i = 0; i < n; ++i) {
        QString strNombre = QStringLiteral("PEREZ ");
        for (int j = 0; j < 24; ++j)
            strNombre += (j % 8 == 7) ? QChar(u' ') : QChar(u'A' + static_cast<char16_t>(azar() % 26));
        const int64_t lngDineraria = 100000 + static_cast<int64_t>(azar() % 900000);
        // Payments on account below the payment in kind, as the rules ask.
        const int64_t lngEspecie = 1000 + static_cast<int64_t>(azar() % 20000);
        v.push_back({strNif(20000000 + i * 7 + 1), strNombre.trimmed(), lngDineraria, lngEspecie,
                     lngDineraria / 10, lngEspecie / 10});
    }
    return v;
}

struct Salida : ZJTestRegistros::Registros {
    QTemporaryDir dirSalida;
    QString strModulo = dirSalida.filePath("MODIMP");
    QString strPdf = dirSalida.filePath("pdf");
    QString strUnidad = dirSalida.filePath("unidad");
    QString strTemporal = dirSalida.filePath("tmp");
    ZJTest::Entorno carpetaPdf{"ZJ_CARPETA_PDF", strPdf.toUtf8()};
    ZJTest::Entorno impresora{"ZJ_IMPRESORA", QByteArray()};
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    ZJM05_GESPROG::clsGestorProgreso prog;
    Plataforma::GuionDialogosActivo guion;
    Coleccion colErrores;
    int intDeclaraciones = 0;

    Salida() {
        for (const QString& s : {strModulo + "/_WMF", strPdf, strUnidad, strTemporal})
            EXPECT_TRUE(QDir().mkpath(s));
        // A blank A4 sheet for every page the definition names.
        QImage img(165, 234, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setDotsPerMeterX(787); // 20 dots an inch
        img.setDotsPerMeterY(787);
        static const QRegularExpression re(QStringLiteral("^P@[^@]*@[^@]*@([^@]+)@"),
                                           QRegularExpression::MultilineOption);
        const QString strDef =
            QString::fromLatin1(ZJTestRegistros::bytLeer(ZJTestRegistros::kPrn + "/DEF_IMP.TXT"));
        for (auto it = re.globalMatch(strDef); it.hasNext();)
            EXPECT_TRUE(img.save(strModulo + "/_WMF/" + it.next().captured(1), "PNG"));
        EXPECT_TRUE(proc.booCargar(ZJTestRegistros::kPrn + "/DEF_IMP.TXT"));
        proc.strImpresora(QStringLiteral("PDF"));
        proc.strRutaArchivo(strModulo + "/_WMF");
        EXPECT_TRUE(proc.booInicializarImpresora());
        pres->clsProcesadorImpresion = &proc;
        pres->clsGestorProgreso = &prog;
        Copias("1", "0", strUnidad);
    }

    // The run's parameters: the copies and the diskette destination.
    void Copias(const QString& strAdministracion, const QString& strInteresado, const QString& strDestino,
                const QString& strIdioma = QStringLiteral("C")) {
        const QString strIni = dir.filePath("PARAMETROS_SALIDA.INI");
        ZJTestRegistros::booEscribir(
            strIni, Plataforma::bytAAnsi(
                        "[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + dir.filePath("DATOS.TXT") +
                        "\r\nFICHEROERRORES=" + dir.filePath("ERRORES.TXT") +
                        "\r\nIDIOMA=" + strIdioma + "\r\nIMPRESORA=PDF\r\nCOPIASADMINISTRACION=" + strAdministracion +
                        "\r\nCOPIASINTERESADO=" + strInteresado + "\r\nUNIDAD=" + strDestino + "\r\n"));
        bool booAceptado = false;
        EXPECT_TRUE(par.booCargar_FicParametros(strIni, booAceptado, false));
    }

    // A declaration read as the reading does: "1" stored, "8" with the recipients' totals, each
    // recipient checked and stored, then closed.
    std::shared_ptr<ZJMZ8305::clsDeclaracion> Declaracion(const std::vector<Perceptor>& perceptores,
                                                          const Campos& cambios1 = {}) {
        ++intDeclaraciones;
        const QString strNifRet =
            intDeclaraciones == 1 ? QStringLiteral("A48000004") : strNif(9000000 + intDeclaraciones);
        const QString strRef = QStringLiteral("DECL%1").arg(intDeclaraciones, 9, 10, QLatin1Char('0'));
        auto dec = NuevaDeclaracion();
        bool booOK = true;
        Campos c1 = {{"NIF_RET_1", strNifRet}};
        c1.insert(c1.end(), cambios1.begin(), cambios1.end());
        const QString str1 = Linea("1", c1);
        EXPECT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK));
        EXPECT_TRUE(dec->booGuardarRegistro(str1, "1"));
        int64_t lngPer = 0, lngRet = 0;
        for (const Perceptor& p : perceptores) {
            lngPer += p.lngDineraria + p.lngEspecie;
            lngRet += p.lngRetencion + p.lngCuenta;
        }
        EXPECT_TRUE(dec->objDeclarante.booCargarRegistro(
            *dec,
            Linea("8", {{"NIF_RET_8", strNifRet},
                        {"REF_8", strRef},
                        {"TOT_PER", QString::number(perceptores.size())},
                        {"IMP_TOT_PER_IMPORTE", QString::number(lngPer)},
                        {"IMP_TOT_RET_ING_CUENTA", QString::number(lngRet)}}),
            colErrores, "8", booOK));
        for (const Perceptor& p : perceptores) {
            const QString str2 = Linea("2", {{"NIF_RET_2", strNifRet},
                                             {"NIF_PER_2", p.strNif},
                                             {"NOM_PER_2", p.strNombre},
                                             {"IMP_PERC_INT", QString::number(p.lngDineraria)},
                                             {"VAL_PER_ESP", QString::number(p.lngEspecie)},
                                             {"RET_PRACT", QString::number(p.lngRetencion)},
                                             {"ING_CUEN_EFECT", QString::number(p.lngCuenta)}});
            EXPECT_TRUE(dec->objGrupoPerceptor.booValidar(str2, colErrores));
            EXPECT_TRUE(dec->booGuardarRegistro(str2, "2"));
        }
        EXPECT_TRUE(dec->booValidarDeclaracion(colErrores));
        EXPECT_TRUE(colErrores.booVacia()) << ZJTestRegistros::Codigos(colErrores).join(',').toStdString();
        return dec;
    }

    std::shared_ptr<Coleccion> Registro(const ZJMZ8305::clsDeclaracion& dec, const QString& strObjeto) {
        return dec.objDeclarante.colValores.Item(strObjeto).colValor();
    }
    void Poner(const std::shared_ptr<Coleccion>& rec, const QString& strObjeto, const QString& strPropiedad,
               const Variante& v) {
        ASSERT_TRUE(rec);
        ASSERT_TRUE(gestor.AsignarValor(strObjeto, strPropiedad, v, *rec)) << strPropiedad.toStdString();
    }
    std::shared_ptr<Coleccion> Presentador() {
        return pres->objPresentador.colValores.Item("PRESENTADOR").colValor();
    }

    // The output steps with the module folder and the temporary folder the test's own.
    bool booDisco(bool& booCancelado) {
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTemporal));
        Plataforma::FijarCarpetaPrograma(strModulo);
        return pres->booSeleccionarUnidad(booCancelado);
    }
    // What the printed route does before its first output: the copies and the barcodes.
    bool booPreparar(QString& strMotivo) {
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTemporal));
        Plataforma::FijarCarpetaPrograma(strModulo);
        return pres->booPrepararSalidas(colErrores, strMotivo);
    }
    bool booImpresos(bool booPresentador) {
        const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTemporal));
        Plataforma::FijarCarpetaPrograma(strModulo);
        return pres->booObtenerSalidas(booPresentador, colErrores);
    }
    QStringList PDFs() const { return QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    QString Pdf(int i) const { return strPdf + "/" + PDFs().value(i); }
    QStringList Temporales() const { return QDir(strTemporal).entryList(QDir::Files | QDir::Hidden); }
    // The words of a page of a PDF, with a blank between them.
    static QString strTextoPagina(const QString& strFichero, int intPagina) {
        return ApoyoPdf::TextosPagina(ApoyoPdf::Palabras(strFichero), intPagina).join(u' ');
    }
    QStringList Cajas() {
        QStringList l;
        for (const auto& c : guion->cajas)
            l << c.strTitulo + ": " + c.strTexto;
        return l;
    }
};

} // namespace ZJTestSalida
