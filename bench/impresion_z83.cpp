// The printed route of the annual summary's print module in-process: a collective submission of
// 1,000 declarations of 100 recipients each (unless the first argument gives another count),
// read by the record classes, then written to diskette volumes in a folder and printed on the
// "PDF" printer: the administration copy (submitter page, each declaration's page and barcode
// page, the labels) and one interested party's copy.
// Floor measured in the same run with the bare libraries: the same three files (the same pages,
// each with its background and its fields' texts at their places) drawn by QPdfWriter and
// QPainter, each background decoded once in the format that suits a black-and-white form, and
// each barcode page's blocks made from its declaration's data by the compression library and zint
// into 1-bit pictures. Besides pages a second, the PDF bytes and the picture objects of both.
#include "Banco.h"
#include "BFG_IMP.h"
#include "../MiZ83/tests/DefinicionesRegistros.h"

#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "Sistema.h"
#include "clsGestorProgreso.h"
#include "clsPDF.h"
#include "SueloImpresion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

constexpr int kDeclaracionesDefecto = 1000;
constexpr int kPerceptores = 100;

QString strNif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// One declaration of five recipients: false when a record was refused or the totals disagree.
bool booDeclaracion(ZJTestRegistros::ServiciosRegistros& s, int n) {
    auto dec = s.NuevaDeclaracion();
    Coleccion colErrores;
    bool booOK = true;
    const QString strRet = strNif(30000000 + n);
    const QString str1 = s.Linea("1", {{"NIF_RET_1", strRet}});
    bool booBien = dec->objDeclarante.booCargarRegistro(*dec, str1, colErrores, "1", booOK) &&
                   dec->booGuardarRegistro(str1, "1") &&
                   dec->objDeclarante.booCargarRegistro(
                       *dec,
                       s.Linea("8", {{"NIF_RET_8", strRet},
                                     {"REF_8", QStringLiteral("DECL%1").arg(n, 9, 10, QLatin1Char('0'))},
                                     {"TOT_PER", QString::number(kPerceptores)},
                                     {"IMP_TOT_PER_IMPORTE", QString::number(kPerceptores * 120000)},
                                     {"IMP_TOT_RET_ING_CUENTA", QString::number(kPerceptores * 17000)}}),
                       colErrores, "8", booOK);
    for (int i = 0; booBien && i < kPerceptores; ++i) {
        const QString str2 =
            s.Linea("2", {{"NIF_RET_2", strRet}, {"NIF_PER_2", strNif(40000000 + n * 10 + i)}});
        booBien = dec->objGrupoPerceptor.booValidar(str2, colErrores) && dec->booGuardarRegistro(str2, "2");
    }
    return booBien && dec->booValidarDeclaracion(colErrores) && colErrores.booVacia();
}

struct Pdfs {
    qint64 lngBytes = 0;
    int lngPaginas = 0;
    qsizetype lngImagenes = 0;
};

// The PDF files of the folder, measured and removed.
Pdfs Medir(const QString& strCarpeta) {
    static const QRegularExpression rePagina(QStringLiteral("/Type\\s*/Page[^s]"));
    Pdfs p;
    for (const QFileInfo& fi : QDir(strCarpeta).entryInfoList({"*.pdf"}, QDir::Files)) {
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray b = f.readAll();
        p.lngBytes += b.size();
        p.lngPaginas += static_cast<int>(QString::fromLatin1(b).count(rePagina));
        p.lngImagenes += b.count("/Subtype /Image");
        f.close();
        QFile::remove(fi.filePath());
    }
    return p;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int intN = argc > 1 ? std::max(2, std::atoi(argv[1])) : kDeclaracionesDefecto;
    Banco::Filas(1);
    Plataforma::EstablecerSinUsuario(true);
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    const QString strPdf = dir.filePath("pdf"), strUnidad = dir.filePath("unidad"),
                  strModulo = dir.filePath("MODIMP"), strWmf = dir.filePath("MODIMP/_WMF");
    for (const QString& c : {strPdf, strUnidad, strWmf, dir.filePath("tmp")})
        QDir().mkpath(c);
    qputenv("ZJ_CARPETA_PDF", strPdf.toLocal8Bit());

    ZJTestRegistros::ServiciosRegistros s;
    if (!s.lstFallos.isEmpty()) {
        std::fprintf(stderr, "impresion_z83: definitions: %s\n", qPrintable(s.lstFallos.join(", ")));
        return 1;
    }
    // The staged form pictures, or blank A4 sheets where the module has none yet.
    const QString strEtapaWmf = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_WMF");
    static const QRegularExpression reFondo(QStringLiteral("^P@[^@]*@[^@]*@([^@]+)@"),
                                            QRegularExpression::MultilineOption);
    for (auto it = reFondo.globalMatch(
             QString::fromLatin1(ZJTestRegistros::bytLeer(ZJTestRegistros::kPrn + "/DEF_IMP.TXT")));
         it.hasNext();) {
        const QString strNombre = it.next().captured(1);
        if (QFile::copy(strEtapaWmf + "/" + strNombre, strWmf + "/" + strNombre)) continue;
        QImage img(1654, 2339, QImage::Format_RGB32); // A4 at 200 dots an inch
        img.fill(Qt::white);
        img.setDotsPerMeterX(7874);
        img.setDotsPerMeterY(7874);
        img.save(strWmf + "/" + strNombre, "PNG");
    }
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    ZJM05_GESPROG::clsGestorProgreso prog{false};
    bool booListo = proc.booCargar(ZJTestRegistros::kPrn + "/DEF_IMP.TXT");
    proc.strImpresora(QStringLiteral("PDF"));
    proc.strRutaArchivo(strWmf);
    booListo = proc.booInicializarImpresora() && booListo;
    s.pres->clsProcesadorImpresion = &proc;
    s.pres->clsGestorProgreso = &prog;
    const QString strIni = s.dir.filePath("PARAMETROS_Z83.INI");
    ZJTestRegistros::booEscribir(
        strIni, Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=x\r\nFICHEROERRORES=y\r\n"
                                     "IDIOMA=C\r\nIMPRESORA=PDF\r\nCOPIASADMINISTRACION=1\r\n"
                                     "COPIASINTERESADO=1\r\nUNIDAD=" +
                                     strUnidad + "\r\n"));
    bool booAceptado = false;
    booListo = s.par.booCargar_FicParametros(strIni, booAceptado, false) && booListo;

    // The submission, read as the reading does.
    Coleccion colErrores;
    bool booOK = true;
    booListo =
        s.pres->objPresentador.booCargarRegistro(*s.pres, s.Linea("0"), colErrores, "0", booOK) && booListo;
    booListo = s.pres->objPresentador.booCargarRegistro(
                   *s.pres,
                   s.Linea("6", {{"TOT_RETENEDORES", QString::number(intN)},
                                 {"TOT_PERCEPTORES", QString::number(intN * kPerceptores)}}),
                   colErrores, "6", booOK) &&
               booListo;
    for (int n = 1; n <= intN; ++n)
        booListo = booDeclaracion(s, n) && booListo;
    booListo = s.pres->booValidar(colErrores) && booListo;
    if (!booListo || !colErrores.booVacia()) {
        std::fprintf(stderr, "impresion_z83: submission not built (%d entries)\n", colErrores.Count());
        return 1;
    }
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    Plataforma::FijarCarpetaPrograma(strModulo);

    bool booModulo = true;
    double dblDisco = 0;
    const double dblModulo = Banco::dblSegundos([&] {
        bool booCancelado = true;
        dblDisco = Banco::dblSegundos(
            [&] { booModulo = s.pres->booSeleccionarUnidad(booCancelado) && !booCancelado; });
        booModulo = s.pres->booObtenerSalidas(true, colErrores) && booModulo;
    });
    const double dblPico = Banco::dblPicoMB();
    const Pdfs modulo = Medir(strPdf);
    const qsizetype lngCajas = static_cast<qsizetype>(guion->cajas.size());

    // The floor's material: each page's texts as the module printed them, the blocks made once.
    const auto& g = s.gestor;
    const auto rec = [](const Coleccion& c, const QString& k) { return c.Item(k).colValor(); };
    const auto presentador = rec(s.pres->objPresentador.colValores, "PRESENTADOR");
    Coleccion colPDF;
    g.booCrearObjeto("PDFZ83", colPDF);
    const auto primera = s.pres->colDeclaraciones.Item(1).objComo<ZJMZ8305::clsDeclaracion>();
    clsPDF bloques;
    bloques.setBooBorrarBMPsCreados(true);
    bloques.setIntNum_Maximo_Bloques(8);
    bloques.setStrNF_Origen(primera->strFicheroPDF);
    bool booRC = true;
    const bool booBloques = bloques.booGenerar(booRC);
    for (qint16 i = 1; i <= bloques.intNum_Bloques(); ++i)
        g.AsignarValor("PDFZ83", QStringLiteral("PDF_BMP_%1").arg(i, 2, 10, QLatin1Char('0')),
                       Variante(bloques.strNF_Bloque(i)), colPDF);
    Coleccion colHoja;
    g.booCrearObjeto("DEC_Z83", colHoja);
    Coleccion macPresentador, macEtiqueta;
    g.booObtenerMAC_IMP(*presentador, "PRESENTADOR", macPresentador, false, "C");
    g.booObtenerMAC_IMP(colHoja, "DEC_Z83", macPresentador, false, "C");
    g.booObtenerMAC_IMP(*presentador, "PRESENTADOR", macEtiqueta, false, "C");
    g.booObtenerMAC_IMP(*rec(s.pres->colOtros, "OTROS"), "OTROS", macEtiqueta, false, "C");
    std::vector<Coleccion> macAdm, macInt;
    for (const Variante& v : s.pres->colDeclaraciones) {
        const auto dec = v.objComo<ZJMZ8305::clsDeclaracion>();
        Coleccion a, i;
        for (Coleccion* m : {&a, &i}) {
            g.booObtenerMAC_IMP(*rec(dec->objDeclarante.colValores, "RETENEDOR"), "RETENEDOR", *m, false,
                                "C");
            g.booObtenerMAC_IMP(*rec(dec->objDeclarante.colValores, "DEC_Z83"), "DEC_Z83", *m, false, "C");
        }
        g.booObtenerMAC_IMP(colPDF, "PDFZ83", a, false, "C");
        g.booObtenerMAC_IMP(*presentador, "PRESENTADOR", a, false, "C");
        macAdm.push_back(std::move(a));
        macInt.push_back(std::move(i));
    }
    // Each page's texts and places, as the page's fields give them; the barcode page's blocks at
    // the places of its picture fields, drawn by the floor itself from each declaration's data.
    const QString strAdm = QStringLiteral("Modelo Z83. Ejemplar Administración"),
                  strInt = QStringLiteral("Modelo Z83. Ejemplar Interesado");
    std::map<QString, SueloImpresion::Fondo> fondos;
    const auto Plan = [&](const char* szPagina, const Coleccion& mac) {
        SueloImpresion::Pagina p;
        const ZJM05_GESIMP::clsPagina* pag = proc.pPagina(QString::fromLatin1(szPagina));
        if (!pag) return p;
        auto [it, booNuevo] = fondos.try_emplace(pag->strCodigo);
        if (booNuevo) it->second = SueloImpresion::FondoDe(strWmf + "/" + pag->strFichero);
        p.fondo = &it->second;
        for (const auto& c : pag->Campos()) {
            if (c->strTipo == u"BMP") continue;
            const QString t = c->strValor(mac);
            if (!t.trimmed().isEmpty()) p.textos.emplace_back(QPointF(c->lngPx, c->lngPy), t);
        }
        return p;
    };
    std::vector<QPointF> posBloques;
    if (const ZJM05_GESIMP::clsPagina* pag = proc.pPagina(QStringLiteral("Z8302")))
        for (const auto& c : pag->Campos())
            if (c->strTipo == u"BMP") posBloques.emplace_back(c->lngPx, c->lngPy);
    const int intBloques = bloques.intNum_Bloques();
    const SueloImpresion::Pagina pagPresentador = Plan("Z8311", macPresentador),
                                 pagEtiqueta = Plan("Z8303", macEtiqueta);
    std::vector<SueloImpresion::Pagina> pagAdm, pagBarras, pagInt;
    std::vector<QByteArray> datosBarras;
    for (size_t k = 0; k < macAdm.size(); ++k) {
        pagAdm.push_back(Plan("Z8301", macAdm[k]));
        pagBarras.push_back(Plan("Z8302", macAdm[k]));
        pagInt.push_back(Plan("Z8301", macInt[k]));
        datosBarras.push_back(
            ZJTestRegistros::bytLeer(s.pres->colDeclaraciones.Item(static_cast<int32_t>(k) + 1)
                                         .objComo<ZJMZ8305::clsDeclaracion>()
                                         ->strFicheroPDF));
    }
    // The floor: the three files by QPdfWriter, each barcode page's blocks imploded and encoded
    // by zint in its turn (the symbol of 58 rows at level 6, as the module asks for it).
    bool booSuelo = booBloques && intBloques >= 1 && intBloques <= static_cast<int>(posBloques.size()) &&
                    !fondos.empty();
    // The face and size the module prints its fields with.
    const QFont fuente = BFG_IMP::FuenteTwips(proc.strTipoLetra(), proc.dblTamañoLetra(), false);
    const double dblSuelo = Banco::dblSegundos([&] {
        {
            SueloImpresion::Documento d(strPdf + "/suelo_adm.pdf", strAdm, fuente);
            d.Dibujar(pagPresentador);
            for (size_t k = 0; k < pagAdm.size(); ++k) {
                d.Dibujar(pagAdm[k]);
                d.Dibujar(pagBarras[k]);
                const QByteArray comprimido = SueloPDF417::bytComprimido(datosBarras[k]);
                const qsizetype lngTramo = (comprimido.size() + intBloques - 1) / intBloques;
                for (int b = 0; b < intBloques; ++b) {
                    const QImage img = SueloImpresion::imgPDF417(comprimido.mid(b * lngTramo, lngTramo), 6, 58);
                    booSuelo = !img.isNull() && booSuelo;
                    d.Imagen(posBloques[static_cast<size_t>(b)], img);
                }
            }
            booSuelo = d.booTerminar() && booSuelo;
        }
        {
            SueloImpresion::Documento d(strPdf + "/suelo_etiquetas.pdf", QStringLiteral("Etiquetas Modelo Z83"),
                                        fuente);
            for (int k = 0; k < s.pres->intDiscos(); ++k)
                d.Dibujar(pagEtiqueta);
            booSuelo = d.booTerminar() && booSuelo;
        }
        SueloImpresion::Documento d(strPdf + "/suelo_int.pdf", strInt, fuente);
        d.Dibujar(pagPresentador);
        for (const SueloImpresion::Pagina& p : pagInt)
            d.Dibujar(p);
        booSuelo = d.booTerminar() && booSuelo;
    });
    const Pdfs suelo = Medir(strPdf);
    bloques.Borrar();

    Banco::Fila("impresion_z83: ruta impresa (disquetes, ejemplares con codigos de barras, etiquetas)",
                std::to_string(intN) + " declaraciones x " + std::to_string(kPerceptores) + " perceptores, " +
                    std::to_string(modulo.lngPaginas) + " pag., " + std::to_string(modulo.lngBytes / 1024) +
                    " KB (suelo " + std::to_string(suelo.lngPaginas) + " pag., " +
                    std::to_string(suelo.lngBytes / 1024) + " KB)",
                dblModulo, dblSuelo, 2.0, dblPico);
    std::printf("impresion_z83: disquetes %.3f s, impresos %.3f s\n", dblDisco, dblModulo - dblDisco);
    std::printf("impresion_z83: %.0f paginas por segundo (suelo %.0f); PDF %lld KB, %lld objetos de imagen "
                "(suelo %lld KB, %lld)\n",
                modulo.lngPaginas / dblModulo, suelo.lngPaginas / dblSuelo,
                static_cast<long long>(modulo.lngBytes / 1024), static_cast<long long>(modulo.lngImagenes),
                static_cast<long long>(suelo.lngBytes / 1024), static_cast<long long>(suelo.lngImagenes));
    if (!booModulo || !booSuelo || lngCajas != 0 || !colErrores.booVacia() ||
        modulo.lngPaginas != suelo.lngPaginas) {
        std::fprintf(stderr, "impresion_z83: module %d, floor %d, boxes %lld, entries %d, pages %d/%d\n",
                     booModulo, booSuelo, static_cast<long long>(lngCajas), colErrores.Count(),
                     modulo.lngPaginas, suelo.lngPaginas);
        for (qsizetype k = 0; k < lngCajas && k < 3; ++k)
            std::fprintf(stderr, "  %s\n", qPrintable(guion->cajas[static_cast<size_t>(k)].strTexto));
        return 1;
    }
    return 0;
}
