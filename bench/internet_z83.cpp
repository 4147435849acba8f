// The print module of the annual summary by the Internet route, as the build stages it: a data file
// of 100 withholders with 1,000 recipients each (a file holds at most 101 declarations, the
// submitter's own among them) read, checked and written as the sealed Internet file with its sheet.
// Floor, measured in the same run: the data file read, and the same bytes through md5sum and zip.
// Besides the seconds, the module's peak memory and the archive's size beside zip's; and the Internet
// output alone, in this process, on the same declarations loaded by the record classes.
// For profiling: a first argument gives another number of withholders, and ZJ_BANCO_ENVOLTORIO a
// command (with its arguments, split at blanks) that runs the module, such as a profiler.
#include "Banco.h"
#include "../MiZ83/tests/DefinicionesRegistros.h"
#include "ClsProcesadorImpresion.h"
#include "Proceso.h"
#include "clsGestorProgreso.h"
#include "clsGestor_XML.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int kRetenedores = 100;
constexpr int kPerceptores = 1000; // each

QString strNif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// The data file the main program would write: "0", "6", then each withholder's "1", "8" and its "2".
bool booDatos(ZJTestRegistros::ServiciosRegistros& s, const QString& strFichero) {
    QFile f(strFichero);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    auto Escribir = [&](const QString& l) { return f.write(Plataforma::bytAAnsi(l) + "\r\n") > 0; };
    bool ok = Escribir(s.Linea("0")) &&
              Escribir(s.Linea("6", {{"TOT_RETENEDORES", QString::number(kRetenedores)},
                                     {"TOT_PERCEPTORES", QString::number(kRetenedores * kPerceptores)}}));
    const QString strPlantilla2 = s.Linea("2");
    for (int r = 0; ok && r < kRetenedores; ++r) {
        const QString strRet = strNif(30000000 + r);
        ok = Escribir(s.Linea("1", {{"NIF_RET_1", strRet}})) &&
             Escribir(
                 s.Linea("8", {{"NIF_RET_8", strRet},
                               {"REF_8", QStringLiteral("DECL%1").arg(r + 1, 9, 10, QLatin1Char('0'))},
                               {"TOT_PER", QString::number(kPerceptores)},
                               {"IMP_TOT_PER_IMPORTE", QString::number(int64_t{kPerceptores} * 120000)},
                               {"IMP_TOT_RET_ING_CUENTA", QString::number(int64_t{kPerceptores} * 17000)}}));
        for (int p = 0; ok && p < kPerceptores; ++p) {
            QString l = strPlantilla2;
            ok = s.procDatos.booFTO_AsignarValor(l, strRet, "NIF_RET_2", QString(), 0, "2") &&
                 s.procDatos.booFTO_AsignarValor(l, strNif(r * kPerceptores + p + 1), "NIF_PER_2", QString(),
                                                 0, "2") &&
                 Escribir(l);
        }
    }
    return ok && f.flush();
}

bool booCopiarCarpeta(const QString& strOrigen, const QString& strDestino) {
    if (!QDir().mkpath(strDestino)) return false;
    for (const QFileInfo& fi :
         QDir(strOrigen).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString strA = strDestino + "/" + fi.fileName();
        if (fi.isDir() ? !booCopiarCarpeta(fi.filePath(), strA) : !QFile::copy(fi.filePath(), strA))
            return false;
    }
    return true;
}

// The Internet output alone, in this process, on the same declarations loaded by the record classes
// as the reading loads them; false when a record was refused or the file was not made.
bool booSalidaSola(ZJTestRegistros::ServiciosRegistros& s, const QString& strZip, double& dblSeg) {
    s.NuevaPresentacion();
    ZJM05_GESXML::clsGestor_XML xml;
    xml.strQVSNET(s.dir.filePath("QVSNET_SOLA.TXT"));
    xml.lngMaxDeclaraciones(101);
    xml.lngMaxTamaño(5000000);
    ZJM05_GESIMP::ClsProcesadorImpresion imp;
    ZJM05_GESPROG::clsGestorProgreso prog(false);
    if (!xml.booCargarFormato(ZJTestRegistros::kPrn + "/F_XML.TXT") ||
        !imp.booCargar(ZJTestRegistros::kPrn + "/DEF_IMP.TXT"))
        return false;
    imp.strRutaArchivo(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_WMF"));
    imp.strImpresora("PDF");
    imp.Impresora().CarpetaPDF(s.dir.filePath("pdf"));
    imp.booInicializarImpresora();
    s.pres->clsGestorXML = &xml;
    s.pres->clsProcesadorImpresion = &imp;
    s.pres->clsGestorProgreso = &prog;
    s.par.strParametro("F_INTERNET", strZip);
    QFile f(s.dir.filePath("DATOS.TXT"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    Plataforma::Coleccion colErrores;
    bool booOK = true, booBien = true;
    std::shared_ptr<ZJMZ8305::clsDeclaracion> dec;
    while (booBien && !f.atEnd()) {
        QByteArray b = f.readLine();
        b.chop(2);
        const QString l = Plataforma::strDesdeAnsi(b);
        const QString t = l.left(1);
        if (t == u"0" || t == u"6") {
            booBien = s.pres->objPresentador.booCargarRegistro(*s.pres, l, colErrores, t, booOK);
        } else if (t == u"1") {
            if (dec) booBien = dec->booValidarDeclaracion(colErrores);
            dec = s.NuevaDeclaracion();
            booBien = booBien && dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK) &&
                      dec->booGuardarRegistro(l, t);
        } else if (t == u"8") {
            booBien = dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK);
        } else {
            booBien = dec->objGrupoPerceptor.booValidar(l, colErrores) && dec->booGuardarRegistro(l, t);
        }
    }
    if (dec && booBien) booBien = dec->booValidarDeclaracion(colErrores);
    if (!booBien || !colErrores.booVacia()) return false;
    dblSeg = Banco::dblSegundos([&] { booBien = s.pres->booObtenerInternet(colErrores); });
    s.pres->Terminar();
    return booBien && QFileInfo(strZip).isFile();
}

double dblPicoHijosMB() {
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1) kRetenedores = std::max(1, std::atoi(argv[1]));
    ZJTestRegistros::ServiciosRegistros s;
    if (!s.lstFallos.isEmpty()) {
        std::fprintf(stderr, "definitions: %s\n", qPrintable(s.lstFallos.join(", ")));
        return 1;
    }
    const QString strModulo = s.dir.filePath("MODIMP");
    const QString strDatos = s.dir.filePath("DATOS.TXT");
    const QString strErrores = s.dir.filePath("ERRORES.TXT");
    const QString strZip = s.dir.filePath("ENVIO2005.Z83");
    const QString strParametros = s.dir.filePath("PARAMETROS.INI");
    if (!booCopiarCarpeta(QStringLiteral(ZJ_STAGE_DIR "/MODIMP"), strModulo) || !booDatos(s, strDatos)) {
        std::fprintf(stderr, "the module folder or the data file could not be made\n");
        return 1;
    }
    QFile(strModulo + "/ZJMZ8305")
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ZJTestRegistros::booEscribir(
        strParametros, Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + strDatos +
                                            "\r\nFICHEROERRORES=" + strErrores + "\r\nFICHEROINTERNET=" +
                                            strZip + "\r\nIDIOMA=C\r\nIMPRESORA=PDF\r\n"));
    qputenv("ZJ_CARPETA_PDF", s.dir.filePath("pdf").toUtf8());
    const qint64 lngBytes = QFileInfo(strDatos).size();

    Plataforma::OpcionesProceso op;
    op.booCapturarSalida = true;
    Plataforma::ResultadoProceso res;
    QStringList lstOrden = QString::fromLocal8Bit(qgetenv("ZJ_BANCO_ENVOLTORIO")).split(u' ', Qt::SkipEmptyParts);
    lstOrden << strModulo + "/ZJMZ8305" << strParametros;
    const QString strPrograma = lstOrden.takeFirst();
    const double dbl =
        Banco::dblSegundos([&] { res = Plataforma::EjecutarProceso(strPrograma, lstOrden, op); });
    const double dblPico = dblPicoHijosMB();
    if (!res.booCorrecto() || !QFileInfo(strZip).isFile()) {
        std::fprintf(stderr, "the module did not make the file (%d): %s\n%s\n", res.intCodigoSalida,
                     qPrintable(res.strError), ZJTestRegistros::bytLeer(strErrores).constData());
        return 1;
    }

    // The floor: the same bytes read, digested and compressed by the bare tools.
    const QString strZipSuelo = s.dir.filePath("SUELO.zip");
    const double dblSuelo = Banco::dblMejorDe(3, [&] {
        QFile::remove(strZipSuelo);
        QFile f(strDatos);
        if (f.open(QIODevice::ReadOnly)) (void)f.readAll();
        Plataforma::EjecutarProceso("md5sum", {strDatos}, op);
        Plataforma::EjecutarProceso("zip", {"-q", "-j", strZipSuelo, strDatos}, op);
    });

    double dblSola = 0;
    if (!booSalidaSola(s, s.dir.filePath("SOLA.Z83"), dblSola)) {
        std::fprintf(stderr, "the Internet output alone did not make the file\n");
        return 1;
    }

    const std::string strTam = std::to_string(kRetenedores * kPerceptores);
    Banco::Fila("internet_z83: modulo, " + std::to_string(kRetenedores) + " retenedores", strTam, dbl, dblSuelo,
                3.0, dblPico);
    Banco::Fila("internet_z83: salida de Internet sola (en proceso)", strTam, dblSola, dblSuelo, 3.0);
    Banco::Fila("internet_z83: tamano del archivo (bytes)", std::to_string(lngBytes),
                static_cast<double>(QFileInfo(strZip).size()),
                static_cast<double>(QFileInfo(strZipSuelo).size()));
    return 0;
}
