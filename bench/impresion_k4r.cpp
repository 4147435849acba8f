// The certificate module's last steps in-process: certificates taken from their data-file lines
// through every step (checks, loading, validation, computed values, barcode, printing) and each
// printed as one job, one file, on the "PDF" printer; 1,000 unless the first argument gives
// another count. Half of them Spanish, half Basque, so that both backgrounds are drawn. Each
// certificate full (its representative and every box filled), so that its page prints every field.
// Floor measured in the same run with the bare libraries, on the same pages and the same records:
// one PDF file a certificate by QPdfWriter and QPainter, its background (decoded once, lossless, in
// the format that suits a black-and-white form: 1-bit or 8-bit grey), its page's texts at their
// places in the face and size the module prints with, and its barcode: the record behind its control record
// imploded in memory by the compression library and drawn by zint into a 1-bit picture. The backgrounds are
// decoded once per run: after the first two certificates their files are removed from the run's picture
// folder, and every later page must still carry its background. Both print into folders that keep their
// files, as a user's PDF folder does from run to run: one row into an empty folder, one into a folder that
// already holds 10,000 PDFs (the module's and the floor's alike).
#include "Banco.h"
#include "BFG_IMP.h"
#include "SueloImpresion.h"
#include "SueloPDF417.h"
#include "CodePage.h"
#include "Coleccion.h"
#include "DCLPkware.h"
#include "Dialogos.h"
#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "VersionImpreso.h"
#include "clsCompresorPkware.h"
#include "../DLL/GestorModuloImpresion/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsInterfazAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"
#include "../MiK4R/clsDeclaracion.h"
#include "../MiK4R/clsMIK4R.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zint.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

using Banco::Escribir;
using Banco::Leer;

const QString kEtapa = QStringLiteral(ZJ_STAGE_DIR "/MK4R");
const QString kPrn = kEtapa + "/_PRN";
constexpr int kCertificadosDefecto = 1000;
// The barcode's symbol as the module asks for it: 24 rows, 10 % of its codewords for correction.
constexpr int kFilas = 24;
constexpr int kPorcentaje = 10;

// A recipient's number with the control letter the validator accepts.
QString strNif(int n) {
    const QString s = QString::number(10000000 + n);
    for (QChar c : QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE")) {
        ZJ05_ZERARUVI40::clsValNIF v;
        v.strValor(s + c);
        if (v.booVal_Correcto()) return s + c;
    }
    return s + u'T';
}

QString strIdioma(int n) {
    return n % 2 ? QStringLiteral("E") : QStringLiteral("C");
}

// A full certificate: its representative and every box of the page filled, so that the page
// prints every field it has. Boxes 28 and 31 hold a year, 46 to 49 a text, the others an amount.
enum class Casilla { Importe, Entero, Texto };
constexpr int kCasillas = 49;
Casilla TipoCasilla(int n) {
    if (n == 28 || n == 31) return Casilla::Entero;
    return n >= 46 ? Casilla::Texto : Casilla::Importe;
}
// Amounts falling from box to box (each at 0.6 of the one before), so that every box that must not
// exceed the ones before it (a part of an amount, the sum of two payments on account) keeps to it.
int64_t lngCentimos(int n) {
    double d = 9e11;
    for (int k = 1; k < n; ++k)
        d *= 0.6;
    return std::max<int64_t>(1, static_cast<int64_t>(d));
}
// The representative: a person, not a company.
QString strNifRepresentante() {
    return strNif(9999999);
}
QString strTextoCasilla(int n) {
    return QStringLiteral("CONCEPTO %1").arg(n);
}

// One certificate's data-file lines, as the main program writes them: the three records and a
// line for every box.
Coleccion Lineas(const QString& p_strNif, const QString& p_strIdioma) {
    QStringList l = {
        "R01K4R2005" + p_strNif.leftJustified(9) + QStringLiteral("PEREZ LOPEZ JUAN").leftJustified(40) +
            QStringLiteral("B48000004") + QStringLiteral("EMPRESA SA").leftJustified(40) +
            strNifRepresentante() + QStringLiteral("GOMEZ RUIZ ANA").leftJustified(40) + "48001" +
            QString(38, u' '),
        "R04" + p_strNif.leftJustified(13) + QStringLiteral("BILBAO").leftJustified(30) + "15" +
            QStringLiteral("MARZO").leftJustified(10) + "2006" + QString(38, u' '),
        "R05" + p_strIdioma + QString(96, u' '),
    };
    for (int n = 1; n <= kCasillas; ++n) {
        const QString strPartida = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        switch (TipoCasilla(n)) {
        case Casilla::Importe:
            l << "P00IM" + strPartida + u'+' + QString::number(lngCentimos(n)).rightJustified(13, u'0');
            break;
        case Casilla::Entero:
            l << "P00FE" + strPartida + QString::number(2004).rightJustified(9, u'0');
            break;
        case Casilla::Texto:
            l << "P00TX" + strPartida + strTextoCasilla(n).leftJustified(60);
            break;
        }
    }
    Coleccion c;
    for (const QString& s : l)
        c.booAgregar(Variante(s));
    return c;
}

// The run's services from the shipped definitions, printing on "PDF".
struct Servicios {
    ZJM05_GESMI::clsGestorParametros par;
    ZJ05_VOZIDO::clsProcesadorFicheros formatos;
    ZJ05_VOZIDO::clsProcesadorFicheros formatosPDF;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos objetos;
    ZJM05_GESMI::ClsGestorErrores errores;
    ZJM05_GESMI::clsGestorMensajes mensajes;
    ZJM05_GESPROG::clsGestorProgreso progreso{false};
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    QString strCarpeta;
    bool booListo = true;

    Servicios(const QString& p_strCarpeta, const QString& p_strImagenes) : strCarpeta(p_strCarpeta) {
        booListo = par.booCargar_FicConfiguracion(kPrn + "/PAR_ENTRADA_K4R.TXT") && booListo;
        par.strFicheroParametros = QDir(strCarpeta).filePath("PAR.INI");
        Escribir(par.strFicheroParametros,
                 "[Parametros]\r\nQVS=S\r\nFICHERODATOS=x\r\nFICHEROERRORES=y\r\nIDIOMA=C\r\n"
                 "IMPRESORA=PDF\r\nCOPIASADMINISTRACION=1\r\n");
        bool booAceptado = false;
        booListo = par.booCargar_FicParametros(par.strFicheroParametros, booAceptado, false) && booListo;
        booListo = formatos.booFormatos_Cargar(kPrn + "/F_ENT_K4R.TXT") && booListo;
        booListo = formatosPDF.booFormatos_Cargar(kPrn + "/F_PDF_K4R.TXT") && booListo;
        almac.strFicheroObjetos(kPrn + "/OBJ_OBJ_K4R.TXT");
        almac.strFicheroPropiedades(kPrn + "/OBJ_PRO_K4R.TXT");
        booListo = objetos.booCargarGestorObjetos(almac) && booListo;
        booListo = errores.booInicializar(kPrn + "/F_LOG_K4R.TXT") && booListo;
        mensajes.strFicheroMensajes(kPrn + "/MENSAJES_K4R.TXT");
        booListo = mensajes.booCargarTabla() && booListo;
        booListo = proc.booCargar(kPrn + "/DEF_IMP_K4R.TXT") && booListo;
        proc.strImpresora(QStringLiteral("PDF"));
        proc.strRutaArchivo(p_strImagenes);
        booListo = proc.booInicializarImpresora() && booListo;
    }

    ZJMK4R05::clsMIK4R Certificado(int32_t n) {
        ZJMK4R05::clsMIK4R c;
        c.ClsProcesadorImpresion = &proc;
        c.clsProcesadorFicheros = &formatos;
        c.clsProcesadorPDF = &formatosPDF;
        c.clsGestorObjetos = &objetos;
        c.clsGestorParametros = &par;
        c.clsGestorErrores = &errores;
        c.clsGestorMensajes = &mensajes;
        c.clsGestorProgreso = &progreso;
        c.strCarpetaModulo = strCarpeta;
        c.intNumeroDeclaracionProceso(n);
        return c;
    }
    ZJMK4R05::clsDeclaracion Declaracion(int32_t n) {
        ZJMK4R05::clsDeclaracion d;
        d.clsGestorErrores = &errores;
        d.clsGestorMensajes = &mensajes;
        d.clsGestorObjetos = &objetos;
        d.clsGestorParametros = &par;
        d.intNumeroDeclaracionProceso(n);
        return d;
    }
    void Poner(Coleccion& v, const QString& o, const QString& p, const Variante& x) {
        booListo = objetos.AsignarValor(o, p, x, *v.Item(o).colValor()) && booListo;
    }
};

// What floor (a) paints and floor (b) encodes for one language: the certificate's values as the
// module holds them before printing, its page texts, its barcode record and its picture.
struct Modelo {
    QString strNif;
    Coleccion mac;
    QString strRegistro;
    QString strImagen;
};

Modelo ModeloDe(Servicios& s, const QString& p_strIdioma) {
    Modelo m;
    m.strNif = strNif(0);
    ZJMK4R05::clsDeclaracion dec = s.Declaracion(1);
    Coleccion v;
    if (!dec.booNuevo(v)) s.booListo = false;
    const QString D = QStringLiteral("DECLARANTE"), K = QStringLiteral("DECK4R"), O = QStringLiteral("OTROS");
    s.Poner(v, D, "NIF", QString(m.strNif));
    s.Poner(v, D, "NOMBRE", QStringLiteral("PEREZ LOPEZ JUAN"));
    s.Poner(v, D, "RET_NIF", QStringLiteral("B48000004"));
    s.Poner(v, D, "RET_NOM", QStringLiteral("EMPRESA SA"));
    s.Poner(v, D, "CP", Variante(static_cast<int32_t>(48001)));
    s.Poner(v, K, "IMP_REFERENCIA", QString(m.strNif));
    s.Poner(v, K, "IDIOMA", QString(p_strIdioma));
    s.Poner(v, K, "DIA", QStringLiteral("15"));
    s.Poner(v, K, "MES", QStringLiteral("MARZO"));
    s.Poner(v, K, "ANYO", QStringLiteral("2006"));
    s.Poner(v, K, "LOCALIDAD", QStringLiteral("BILBAO"));
    s.Poner(v, D, "REP_NIF", strNifRepresentante());
    s.Poner(v, D, "REP_NOM", QStringLiteral("GOMEZ RUIZ ANA"));
    for (int n = 1; n <= kCasillas; ++n) {
        QString o, p;
        if (!s.objetos.booObtenerObjetoyPropiedadPorPartida(n, o, p)) s.booListo = false;
        switch (TipoCasilla(n)) {
        case Casilla::Importe:
            s.Poner(v, o, p, Variante(Moneda::DesdeDiezmilesimas(lngCentimos(n) * (Moneda::ESCALA / 100))));
            break;
        case Casilla::Entero:
            s.Poner(v, o, p, Variante(static_cast<int32_t>(2004)));
            break;
        case Casilla::Texto:
            s.Poner(v, o, p, Variante(strTextoCasilla(n)));
            break;
        }
    }
    Coleccion faltas;
    if (!dec.booValidar(v, faltas)) s.booListo = false;
    s.Poner(v, O, "ORIGEN", QStringLiteral("1"));
    s.Poner(v, O, "ORIGEN_RANGO", QStringLiteral("1-2005"));
    s.Poner(v, O, "CP_PROVINCIA", Variante(static_cast<int32_t>(48)));
    s.Poner(v, O, "CP_NUMERO", Variante(static_cast<int32_t>(1)));
    s.Poner(v, O, "MONEDA", QStringLiteral("E"));
    s.Poner(v, K, "IMP_VERSION", ZJM05_GESMI::strVersionImpreso(s.par, QStringLiteral("2002")));
    Coleccion pdf;
    ZJMK4R05::clsMIK4R cert = s.Certificado(1);
    if (!cert.booObtenerFicheroPDF(v, pdf)) s.booListo = false;
    m.strRegistro = pdf.Item("1").strCStr();
    s.objetos.RecuperarValor(O, QStringLiteral("PDF_BMP_01"), m.strImagen, *v.Item(O).colValor());
    if (!dec.booObtenerMAC_IMP(v, m.mac)) s.booListo = false;
    return m;
}

// ---- Floor (b): the bare compression library and the bare encoder

// The lowest level whose added codewords reach the percentage of the largest symbol of the rows.
int intNivel() {
    const int intColumnas = std::min(30, 928 / kFilas);
    const int intNecesarios = (kPorcentaje * kFilas * intColumnas + 99) / 100;
    int l = 0;
    while (l < 8 && (2 << l) < intNecesarios)
        ++l;
    return l;
}

// The process's processor time so far, in seconds: beside the wall clock, what a run spent waiting
// (the module syncs every PDF it saves to the disk; the floor leaves its files to the system).
double dblCpu() {
    struct timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Picture objects of a PDF file (each page: its background and its barcode).
qsizetype lngImagenes(const QString& strPdf) {
    return Leer(strPdf).count("/Subtype /Image");
}

// A folder of lngLlenos finished PDFs numbered from 1, every name the one file strModelo (so that
// they cost the disk nothing), or an empty folder; its path.
QString strCarpetaCon(const QString& strCarpeta, int lngLlenos, const QString& strModelo) {
    QDir().mkpath(strCarpeta);
    const QByteArray bytModelo = QFile::encodeName(strModelo);
    for (int i = 1; i <= lngLlenos; ++i) {
        const QString s =
            QStringLiteral("%1/%2 Mod. K4R - Administración .pdf").arg(strCarpeta).arg(i, 4, 10, QChar(u'0'));
        if (::link(bytModelo.constData(), QFile::encodeName(s).constData()) != 0) return QString();
    }
    return strCarpeta;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int intN = argc > 1 ? std::max(1, std::atoi(argv[1])) : kCertificadosDefecto;
    constexpr int kLlenos = 10000;
    Banco::Filas(2);
    Plataforma::EstablecerSinUsuario(true);
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    qputenv("ZJ_CARPETA_PDF", dir.filePath("calentamiento").toLocal8Bit());
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    QDir().mkpath(dir.filePath("tmp"));
    // The pictures in a folder of the run's own, so that the backgrounds can be taken away.
    const QString strImagenes = dir.filePath("_WMF");
    QDir().mkpath(strImagenes);
    QStringList lstFondos;
    for (const QFileInfo& fi : QDir(kEtapa + "/_WMF").entryInfoList(QDir::Files)) {
        QFile::copy(fi.filePath(), strImagenes + "/" + fi.fileName());
        lstFondos << strImagenes + "/" + fi.fileName();
    }

    Servicios s(dir.path(), strImagenes);
    if (!s.booListo) {
        std::fprintf(stderr, "impresion_k4r: services not loaded\n");
        return 1;
    }
    std::vector<QString> nifs;
    nifs.reserve(static_cast<size_t>(intN) + 3);
    for (int i = 0; i <= intN + 2; ++i)
        nifs.push_back(strNif(i));

    // One certificate through every step; its file stays in the folder.
    int intFallos = 0;
    const auto Certificar = [&](int i) {
        ZJMK4R05::clsMIK4R cert = s.Certificado(i);
        Coleccion lineas = Lineas(nifs[static_cast<size_t>(i)], strIdioma(i)), errores;
        if (!cert.booProcesarDeclaracion(lineas, errores,
                                         QStringLiteral("REF%1").arg(i, 7, 10, QLatin1Char('0'))))
            ++intFallos;
    };
    // Fonts, PDF engine and both backgrounds warmed up by two certificates; then the backgrounds
    // leave the folder: every later page draws the copy decoded then, or none.
    Certificar(intN + 1);
    Certificar(intN + 2);
    const QString strModeloPdf = s.proc.Impresora().strFicheroPDF();
    const qsizetype lngImagenesAntes = lngImagenes(strModeloPdf);
    for (const QString& f : lstFondos)
        QFile::remove(f);
    intFallos = 0;

    // The module's rows: an empty folder, and one that holds kLlenos PDFs.
    struct Corrida {
        int lngLlenos = 0;
        double dblModulo = 0, dblSuelo = 0, dblPico = 0;
        double dblCpuModulo = 0, dblCpuSuelo = 0;
        int32_t lngPaginas = 0;
        qsizetype lngImagenesUltimo = 0, lngImagenesSuelo = 0;
        qint64 lngBytesPdf = 0, lngBytesSuelo = 0;
        bool booNumeros = false;
    };
    Corrida corridas[2];
    corridas[1].lngLlenos = kLlenos;
    for (Corrida& c : corridas) {
        const QString strPdf =
            strCarpetaCon(dir.filePath(QStringLiteral("pdf%1").arg(c.lngLlenos)), c.lngLlenos, strModeloPdf);
        qputenv("ZJ_CARPETA_PDF", QFile::encodeName(strPdf));
        const double dblCpuAntes = dblCpu();
        c.dblModulo = Banco::dblSegundos([&] {
            for (int i = 1; i <= intN; ++i)
                Certificar(i);
        });
        c.dblCpuModulo = dblCpu() - dblCpuAntes;
        c.dblPico = Banco::dblPicoMB();
        c.lngPaginas = s.proc.Impresora().lngPaginasUltimoTrabajo();
        const QString strUltimoPdf = s.proc.Impresora().strFicheroPDF();
        c.lngImagenesUltimo = lngImagenes(strUltimoPdf);
        c.lngBytesPdf = QFileInfo(strUltimoPdf).size();
        // Every certificate's file kept, numbered after those the folder held.
        c.booNumeros =
            QFileInfo(strUltimoPdf)
                .fileName()
                .startsWith(QStringLiteral("%1 ").arg(c.lngLlenos + intN, 4, 10, QChar(u'0'))) &&
            QDir(strPdf).entryList({QStringLiteral("*.pdf")}, QDir::Files).size() == c.lngLlenos + intN;
        QDir(strPdf).removeRecursively();
    }
    const size_t lngCajas = guion->cajas.size();

    // The floors' material, from the pictures put back.
    for (const QFileInfo& fi : QDir(kEtapa + "/_WMF").entryInfoList(QDir::Files))
        QFile::copy(fi.filePath(), strImagenes + "/" + fi.fileName());
    Modelo modelos[2] = {ModeloDe(s, QStringLiteral("C")), ModeloDe(s, QStringLiteral("E"))};
    if (!s.booListo || modelos[0].strRegistro.isEmpty() || modelos[1].strRegistro.isEmpty()) {
        std::fprintf(stderr, "impresion_k4r: floor material not built\n");
        return 1;
    }

    // The floor's pages: each language's texts at their places, those that hold the NIF marked;
    // the barcode at the place of the page's picture field.
    struct Plan {
        SueloImpresion::Fondo fondo;
        SueloImpresion::Pagina pagina;
        std::vector<size_t> conNif;
        QPointF ptBarras;
    };
    Plan planes[2];
    for (int l = 0; l < 2; ++l) {
        const ZJM05_GESIMP::clsPagina* pag =
            s.proc.pPagina(l ? QStringLiteral("1002") : QStringLiteral("1001"));
        if (!pag) continue;
        planes[l].fondo = SueloImpresion::FondoDe(kEtapa + "/_WMF/" + pag->strFichero);
        planes[l].pagina.fondo = &planes[l].fondo;
        for (const auto& c : pag->Campos()) {
            if (c->strTipo == u"BMP") {
                planes[l].ptBarras = QPointF(c->lngPx, c->lngPy);
                continue;
            }
            const QString t = c->strValor(modelos[l].mac);
            if (t.trimmed().isEmpty()) continue;
            if (t.contains(modelos[l].strNif)) planes[l].conNif.push_back(planes[l].pagina.textos.size());
            planes[l].pagina.textos.emplace_back(QPointF(c->lngPx, c->lngPy), t);
        }
    }
    const qsizetype lngTextosSuelo = planes[0].pagina.textos.size();
    bool booSuelo = !planes[0].fondo.img.isNull() && !planes[1].fondo.img.isNull();
    const QString strFondos =
        QStringLiteral("%1 y %2 bits").arg(planes[0].fondo.img.depth()).arg(planes[1].fondo.img.depth());
    // The face and size the module prints its fields with.
    const QFont fuente = BFG_IMP::FuenteTwips(s.proc.strTipoLetra(), s.proc.dblTamañoLetra(), false);
    // The floor's files go into a folder like the module's, and stay there as the module's do.
    for (Corrida& c : corridas) {
        const QString strSuelo = strCarpetaCon(dir.filePath(QStringLiteral("suelo%1").arg(c.lngLlenos)),
                                               c.lngLlenos, strModeloPdf);
        const double dblCpuAntes = dblCpu();
        c.dblSuelo = Banco::dblSegundos([&] {
            for (int i = 1; i <= intN; ++i) {
                const int l = i % 2;
                const QString& strNifI = nifs[static_cast<size_t>(i)];
                SueloImpresion::Pagina p = planes[l].pagina;
                for (size_t k : planes[l].conNif)
                    p.textos[k].second.replace(modelos[l].strNif, strNifI);
                QString r = modelos[l].strRegistro;
                r.replace(modelos[l].strNif, strNifI);
                const QImage img = SueloImpresion::imgPDF417(
                    SueloPDF417::bytComprimido(Plataforma::bytAAnsi(r) + "\r\n"), intNivel(), kFilas);
                booSuelo = !img.isNull() && booSuelo;
                const QString strPdf = strSuelo + QStringLiteral("/suelo%1.pdf").arg(i);
                {
                    SueloImpresion::Documento d(strPdf,
                                                l ? QStringLiteral("Mod. K4R - Administrazioa ")
                                                  : QStringLiteral("Mod. K4R - Administración "),
                                                fuente);
                    d.Dibujar(p);
                    d.Imagen(planes[l].ptBarras, img);
                    booSuelo = d.booTerminar() && booSuelo;
                }
                if (i == intN) {
                    c.lngBytesSuelo = QFileInfo(strPdf).size();
                    c.lngImagenesSuelo = lngImagenes(strPdf);
                }
            }
        });
        c.dblCpuSuelo = dblCpu() - dblCpuAntes;
        QDir(strSuelo).removeRecursively();
    }
    for (const Modelo& m : modelos)
        QFile::remove(m.strImagen);

    bool booBien = intFallos == 0 && booSuelo && lngCajas == 0 && planes[0].conNif.size() > 0 &&
                   planes[1].conNif.size() > 0;
    for (const Corrida& c : corridas) {
        const std::string strCarpeta = c.lngLlenos ? "carpeta con " + std::to_string(c.lngLlenos) + " PDF"
                                                   : std::string("carpeta vacia");
        Banco::Fila("impresion_k4r: certificados en PDF con codigo de barras (clsMIK4R, pasos 6-10)",
                    std::to_string(intN) + " certificados, " + strCarpeta + ", " +
                        std::to_string(c.lngPaginas) + " pag./fichero, " +
                        std::to_string(c.lngBytesPdf / 1024) + " KB (suelo " +
                        std::to_string(c.lngBytesSuelo / 1024) + " KB, fondos de " + strFondos.toStdString() +
                        ", " + std::to_string(lngTextosSuelo) + " textos)",
                    c.dblModulo, c.dblSuelo, 1.5, c.dblPico);
        std::printf("impresion_k4r: %s: %.0f certificados por segundo (suelo %.0f), pico %.1f MB\n",
                    strCarpeta.c_str(), intN / c.dblModulo, intN / c.dblSuelo, c.dblPico);
        std::printf("impresion_k4r: %s: %.2f s de procesador (suelo %.2f s, %.2fx)\n", strCarpeta.c_str(),
                    c.dblCpuModulo, c.dblCpuSuelo, c.dblCpuSuelo > 0 ? c.dblCpuModulo / c.dblCpuSuelo : 0.0);
        std::printf(
            "impresion_k4r: fondos decodificados una vez: %lld imagenes en el PDF de calentamiento, %lld "
            "en el ultimo tras retirar los ficheros de fondo\n",
            static_cast<long long>(lngImagenesAntes), static_cast<long long>(c.lngImagenesUltimo));
        if (!c.booNumeros || c.lngImagenesUltimo != lngImagenesAntes || c.lngImagenesUltimo < 2 ||
            c.lngImagenesSuelo != c.lngImagenesUltimo) {
            std::fprintf(stderr, "impresion_k4r: %s: numbers %d, pictures %lld/%lld (floor %lld)\n",
                         strCarpeta.c_str(), c.booNumeros, static_cast<long long>(c.lngImagenesUltimo),
                         static_cast<long long>(lngImagenesAntes),
                         static_cast<long long>(c.lngImagenesSuelo));
            booBien = false;
        }
    }
    if (!booBien) {
        std::fprintf(stderr, "impresion_k4r: %d failed, floor %d, boxes %zu\n", intFallos, booSuelo,
                     lngCajas);
        for (size_t k = 0; k < lngCajas && k < 3; ++k)
            std::fprintf(stderr, "  %s\n", guion->cajas[k].strTexto.toStdString().c_str());
        return 1;
    }
    return 0;
}
