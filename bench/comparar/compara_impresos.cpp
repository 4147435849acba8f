// Not a benchmark: the printed outputs of one build over a fixed set of runs, every file they write
// kept in a folder, so that two builds' pages can be compared by their renders (compara_paginas):
//   compara_impresos OUT [STAGE]     (STAGE: the build's staged program folder, absolute)
// - the annual summary's printed route (in process, under a fixed seal): a collective submission
//   of three declarations (3, 40 and 300 recipients: a barcode of one block and Macro sequences),
//   both copies and the diskette labels; one declaration in Basque with two interested copies;
// - the staged certificate module: four certificates in both languages, one with every box filled;
// - the print processor in process: every page of both modules' definitions as a test page over
//   the draft stamp;
// - the listing printer: a listing of several pages, sizes and bold lines.
// Each run's folder holds its PDF files (pdf/), its errors file, its diskette volumes (UNIDAD/),
// the module's copy of the barcode data, its exit status and output, and the temporary files left.
#include "../../MiZ83/tests/DefinicionesRegistros.h"
#include "BFG_IMP.h"
#include "ClsProcesadorImpresion.h"
#include "Proceso.h"
#include "clsGestorProgreso.h"
#include "Dialogos.h"
#include "Sistema.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using ZJTestRegistros::booEscribir;
using ZJTestRegistros::Campos;

namespace {

// The staged programs and pictures printed with; the record definitions are the build's own.
QString kEtapa = QStringLiteral(ZJ_STAGE_DIR);

QString strNif(int n) {
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[n % 23]);
}

// A declaration of n recipients of varied names and amounts, its totals from them.
QStringList Declaracion(ZJTestRegistros::ServiciosRegistros& s, int r, int n) {
    const QString strRet = strNif(30000000 + r);
    QStringList l2;
    int64_t imp = 0, ret = 0;
    for (int i = 0; i < n; ++i) {
        QString strNombre = QStringLiteral("ETXEBERRIA ");
        for (int j = 0; j < 20; ++j)
            strNombre += j % 7 == 6 ? QChar(u' ') : QChar(u'A' + (i * 13 + j * j * 5 + r) % 26);
        // Payments on account only beside a payment in kind, and below it.
        const int64_t p = 100000 + 37 * i, e = i % 3 ? 0 : 2500, rp = 15000 + i, ic = e && i % 2 ? 300 : 0;
        l2 << s.Linea("2", {{"NIF_RET_2", strRet},
                            {"NIF_PER_2", strNif(r * 100000 + i * 7 + 1)},
                            {"NOM_PER_2", strNombre.trimmed()},
                            {"IMP_PERC_INT", QString::number(p)},
                            {"VAL_PER_ESP", QString::number(e)},
                            {"RET_PRACT", QString::number(rp)},
                            {"ING_CUEN_EFECT", QString::number(ic)}});
        imp += p + e;
        ret += rp + ic;
    }
    return QStringList{s.Linea("1", {{"NIF_RET_1", strRet}}),
                       s.Linea("8", {{"NIF_RET_8", strRet},
                                     {"REF_8", QStringLiteral("DECL%1").arg(r, 9, 10, QLatin1Char('0'))},
                                     {"TOT_PER", QString::number(n)},
                                     {"IMP_TOT_PER_IMPORTE", QString::number(imp)},
                                     {"IMP_TOT_RET_ING_CUENTA", QString::number(ret)}})} +
           l2;
}

QByteArray bytAnsi(const QStringList& lineas) {
    QByteArray b;
    for (const QString& l : lineas)
        b += Plataforma::bytAAnsi(l) + "\r\n";
    return b;
}

// A module folder of the run: the staged program, its definitions and its pictures.
QString strModulo(const QString& d, const QString& strEtapa, const QString& strPrograma) {
    const QString m = d + "/" + QFileInfo(strEtapa).fileName();
    for (const QString& c : {QStringLiteral("_PRN"), QStringLiteral("_WMF")}) {
        QDir().mkpath(m + "/" + c);
        for (const QFileInfo& fi : QDir(strEtapa + "/" + c).entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), m + "/" + c + "/" + fi.fileName());
    }
    QFile::copy(strEtapa + "/" + strPrograma, m + "/" + strPrograma);
    QFile(m + "/" + strPrograma).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return m;
}

// Runs the module on its parameter file with the run's PDF and temporary folders; keeps its exit
// status, its output and the temporary files it left.
bool booEjecutar(const QString& d, const QString& strPrograma, const QStringList& argumentos) {
    QDir().mkpath(d + "/pdf");
    QDir().mkpath(d + "/tmp");
    qputenv("ZJ_CARPETA_PDF", QFile::encodeName(d + "/pdf"));
    qputenv("TMPDIR", QFile::encodeName(d + "/tmp"));
    Plataforma::OpcionesProceso op;
    op.booCapturarSalida = true;
    op.intLimiteMs = 600000;
    const auto res = Plataforma::EjecutarProceso(strPrograma, argumentos, op);
    qunsetenv("TMPDIR");
    booEscribir(d + "/SALIDA.TXT", QByteArray::number(res.intCodigoSalida) + "\n" + res.baSalida + res.baErrores +
                                       "\ntemporales: " + QDir(d + "/tmp").entryList(QDir::Files).join(' ').toUtf8() +
                                       "\n");
    QDir(d + "/tmp").removeRecursively();
    std::printf("%s: %d\n", qPrintable(QFileInfo(d).fileName()), res.intCodigoSalida);
    return res.booTerminado;
}

// The annual summary's printed route in process, as the module runs it after reading its data
// file, under a fixed seal (the module draws a new one every run, and prints it and codes it in
// every barcode): the records through the record classes, then the diskette volumes and the forms.
bool booZ83(ZJTestRegistros::ServiciosRegistros& s, const QString& d, const std::vector<int>& declaraciones,
            const char* szIdioma, int intAdm, int intInt) {
    for (const QString& c : {QStringLiteral("/UNIDAD"), QStringLiteral("/pdf"), QStringLiteral("/tmp"),
                             QStringLiteral("/MODIMP")})
        QDir().mkpath(d + c);
    QStringList lineas;
    int intPer = 0;
    for (int n : declaraciones)
        intPer += n;
    const bool booPresentador = declaraciones.size() > 1;
    if (booPresentador)
        lineas << s.Linea("0")
               << s.Linea("6", {{"TOT_RETENEDORES", QString::number(declaraciones.size())},
                                {"TOT_PERCEPTORES", QString::number(intPer)}});
    for (size_t r = 0; r < declaraciones.size(); ++r)
        lineas << Declaracion(s, static_cast<int>(r) + 1, declaraciones[r]);
    booEscribir(d + "/DATOS.TXT", bytAnsi(lineas));
    booEscribir(d + "/PARAMETROS.INI",
                Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + d + "/DATOS.TXT\r\nFICHEROERRORES=" +
                                     d + "/ERRORES.TXT\r\nIDIOMA=" + szIdioma + "\r\nIMPRESORA=PDF\r\nUNIDAD=" + d +
                                     "/UNIDAD\r\nCOPIASADMINISTRACION=" + QString::number(intAdm) +
                                     "\r\nCOPIASINTERESADO=" + QString::number(intInt) + "\r\n"));
    s.NuevaPresentacion();
    bool booAceptado = false;
    bool booBien = s.par.booCargar_FicParametros(d + "/PARAMETROS.INI", booAceptado, false);
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    ZJM05_GESPROG::clsGestorProgreso prog{false};
    booBien = proc.booCargar(ZJTestRegistros::kPrn + "/DEF_IMP.TXT") && booBien;
    proc.strImpresora(QStringLiteral("PDF"));
    proc.strRutaArchivo(kEtapa + "/MODIMP/_WMF");
    booBien = proc.booInicializarImpresora() && booBien;
    s.pres->clsProcesadorImpresion = &proc;
    s.pres->clsGestorProgreso = &prog;
    Plataforma::Coleccion colErrores;
    bool booOK = true;
    std::shared_ptr<ZJMZ8305::clsDeclaracion> dec;
    for (const QString& l : lineas) {
        const QString t = l.left(1);
        if (t == u"0" || t == u"6") {
            booBien = s.pres->objPresentador.booCargarRegistro(*s.pres, l, colErrores, t, booOK) && booBien;
        } else if (t == u"1") {
            if (dec) booBien = dec->booValidarDeclaracion(colErrores) && booBien;
            dec = s.NuevaDeclaracion();
            booBien = dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK) &&
                      dec->booGuardarRegistro(l, t) && booBien;
        } else if (t == u"8") {
            booBien = dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK) && booBien;
        } else {
            booBien = dec->objGrupoPerceptor.booValidar(l, colErrores) && dec->booGuardarRegistro(l, t) && booBien;
        }
    }
    if (dec) booBien = dec->booValidarDeclaracion(colErrores) && booBien;
    if (booPresentador) booBien = s.pres->booValidar(colErrores) && booBien;
    qputenv("ZJ_CARPETA_PDF", QFile::encodeName(d + "/pdf"));
    qputenv("TMPDIR", QFile::encodeName(d + "/tmp"));
    Plataforma::FijarCarpetaPrograma(d + "/MODIMP");
    bool booCancelado = true;
    const bool booDisco = s.pres->booSeleccionarUnidad(booCancelado) && !booCancelado;
    const bool booSalidas = booDisco && s.pres->booObtenerSalidas(booPresentador, colErrores);
    s.err.strFicheroErrores = d + "/ERRORES.TXT";
    s.err.booGrabarListaErrores(colErrores);
    s.pres->Terminar();
    qunsetenv("TMPDIR");
    Plataforma::FijarCarpetaPrograma(QStringLiteral(ZJ_STAGE_DIR "/MODIMP"));
    QFile::rename(d + "/MODIMP/QVSPDF.txt", d + "/QVSPDF.txt");
    booEscribir(d + "/SALIDA.TXT", QByteArray::number(booDisco) + " " + QByteArray::number(booSalidas) +
                                       "\ntemporales: " +
                                       QDir(d + "/tmp").entryList(QDir::Files).join(' ').toUtf8() + "\n" +
                                       QDir(d + "/MODIMP").entryList(QDir::Files).join(' ').toUtf8() + "\n");
    QDir(d + "/tmp").removeRecursively();
    QDir(d + "/MODIMP").removeRecursively();
    std::printf("%s: %d %d, %d entries\n", qPrintable(QFileInfo(d).fileName()), booDisco, booSalidas,
                colErrores.Count());
    return booBien && booSalidas;
}

// A certificate's data-file lines: its records and n amount boxes.
QStringList Certificado(int i, const QString& strIdioma, int n) {
    const QString strNif = ::strNif(12000000 + i);
    QStringList l = {"R01K4R2005" + strNif + QStringLiteral("ARANA GOIKOA MIREN %1").arg(i).leftJustified(40) +
                         "B48000004" + QStringLiteral("EMPRESA DEL NORTE SA").leftJustified(40) + QString(9, u' ') +
                         QString(40, u' ') + "48001" + QString(38, u' '),
                     "R04" + strNif.leftJustified(13) + QStringLiteral("BILBAO").leftJustified(30) + "15" +
                         (strIdioma == u"E" ? QStringLiteral("MARTXOA") : QStringLiteral("MARZO")).leftJustified(10) +
                         "2006" + QString(38, u' '),
                     "R05" + strIdioma + QString(96, u' ')};
    // Each box below the one before it: no part exceeds the whole it is part of.
    for (int c = 1; c <= n; ++c)
        l << QStringLiteral("P00IM%1+%2").arg(c, 3, 10, QLatin1Char('0')).arg(90000000 / c + 7919 * i, 13, 10,
                                                                              QLatin1Char('0'));
    return l;
}

bool booK4R(const QString& d) {
    QDir().mkpath(d);
    QStringList lineas;
    lineas << Certificado(1, "C", 3) << Certificado(2, "E", 3) << Certificado(3, "C", 12) << Certificado(4, "E", 12);
    booEscribir(d + "/DATOS K4R.TXT", bytAnsi(lineas));
    const QString m = strModulo(d, kEtapa + "/MK4R", "ZJMK4R05");
    QFile::copy(kEtapa + "/MK4R/qvsK4R.ico", m + "/qvsK4R.ico");
    booEscribir(d + "/PARAMETROS.INI",
                Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + d +
                                     "/DATOS K4R.TXT\r\nFICHEROERRORES=" + d +
                                     "/ERRORES K4R.TXT\r\nIDIOMA=C\r\nIMPRESORA=PDF\r\nTIPO_CARACTERES=ANSI\r\n"));
    const bool booBien = booEjecutar(d, m + "/ZJMK4R05", {"--headless", d + "/PARAMETROS.INI"});
    QFile::copy(m + "/QVSPDF.TXT", d + "/QVSPDF.TXT");
    QDir(m).removeRecursively();
    return booBien;
}

// Every page of a definition as a test page over the draft stamp, one file each.
bool booPruebas(const QString& d, const QString& strModulo, const QString& strDefinicion, const QString& strBorrador) {
    QDir().mkpath(d + "/pdf");
    qputenv("ZJ_CARPETA_PDF", QFile::encodeName(d + "/pdf"));
    ZJM05_GESIMP::ClsProcesadorImpresion proc;
    if (!proc.booCargar(kEtapa + "/" + strModulo + "/_PRN/" + strDefinicion)) return false;
    proc.strImpresora(QStringLiteral("PDF"));
    proc.strRutaArchivo(kEtapa + "/" + strModulo + "/_WMF");
    proc.strBorradorWMF(kEtapa + "/" + strModulo + "/_WMF/" + strBorrador);
    if (!proc.booInicializarImpresora()) return false;
    bool booBien = true;
    for (int16_t i = 1; i <= proc.lngNumPaginas(); ++i)
        booBien = proc.ImprimirDePrueba(proc.strCodigoPagina(i)) && booBien;
    std::printf("%s: %d pages\n", qPrintable(strModulo), proc.lngNumPaginas());
    return booBien;
}

bool booListado(const QString& d) {
    QDir().mkpath(d + "/pdf");
    qunsetenv("ZJ_CARPETA_PDF");
    BFG_IMP::clsImpresora imp;
    QString strError;
    if (!imp.booComenzar(QStringLiteral("Listado"), false, d + "/pdf", strError, QStringLiteral("PDF"))) return false;
    for (int i = 1; i <= 400; ++i) {
        int32_t lngTama = i < 200 ? 7 : 9;
        BFG_IMP::ImprimirCadena(imp, i % 25 == 1,
                                QStringLiteral("%1. %2 ETXEBERRIA GOIKOA %3 %4,50").arg(i, 5).arg(strNif(i)).arg(
                                    QString(i % 17, u'*'), QString::number(i * 37 % 100000).rightJustified(9)),
                                lngTama);
        if (i == 300) imp.booNuevaPagina();
    }
    return imp.booTerminar(strError);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_impresos OUT [STAGE] (absolute paths)\n");
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    if (argc > 2) kEtapa = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(strOut);
    Plataforma::EstablecerSinUsuario(true);
    Plataforma::GuionDialogosActivo guion;
    ZJTestRegistros::ServiciosRegistros s;
    if (!s.lstFallos.isEmpty()) {
        std::fprintf(stderr, "definitions: %s\n", qPrintable(s.lstFallos.join(", ")));
        return 1;
    }
    int intFallos = 0;
    intFallos += !booZ83(s, strOut + "/z83_colectiva", {3, 40, 300}, "C", 1, 1);
    intFallos += !booZ83(s, strOut + "/z83_euskera", {5}, "E", 1, 2);
    intFallos += !booK4R(strOut + "/k4r");
    intFallos += !booPruebas(strOut + "/pruebas_z83", "MODIMP", "DEF_IMP.TXT", "QXZ83BOR.BMP");
    intFallos += !booPruebas(strOut + "/pruebas_k4r", "MK4R", "DEF_IMP_K4R.TXT", "QXK4RBOR.BMP");
    intFallos += !booListado(strOut + "/listado");
    // The boxes the runs in process showed, with their texts.
    QByteArray bytCajas;
    for (const auto& c : guion->cajas)
        bytCajas += c.strTexto.toUtf8() + "\n";
    booEscribir(strOut + "/CAJAS.TXT", bytCajas);
    return intFallos;
}
