// The print module of the annual summary by the Internet route, as the build stages it: a data file
// of 100 withholders with 1,000 recipients each (a file holds at most 101 declarations, the
// submitter's own among them) read, checked and written as the sealed Internet file with its sheet.
// Floor, measured in the same run: the data file read, and the same bytes through md5sum and zip.
// Besides the seconds, the module's peak memory and the archive's size beside zip's; and the Internet
// output alone, in this process, on the same declarations loaded by the record classes.
// For profiling: a first argument gives another number of withholders, and ZJ_BANCO_ENVOLTORIO a
// command (with its arguments, split at blanks) that runs the module, such as a profiler.
#include "Banco.h"
#include "SueloLineas.h"
#include "../MiZ83/tests/DefinicionesRegistros.h"
#include "ClsProcesadorImpresion.h"
#include "Proceso.h"
#include "clsGestorProgreso.h"
#include "clsGestor_XML.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Not constant because main replaces it from the first argument, and must do so before booDatos
// runs: the data file, the totals of its record "6" and the labels of the rows are all worked out
// from it.
int kRetenedores = 100;
constexpr int kPerceptores = 1000; // each

// Pads the number to eight digits and adds the letter found at its remainder by 23: 1 gives
// 00000001R, and 30000000 leaves 19 and gives 30000000L. booSuelo refuses a record whose NIF is
// not valid, so the letter has to be right.
QString strNif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// The data file the main program would write: "0", "6", then each withholder's "1", "8" and its "2".
bool booDatos(ZJTestRegistros::ServiciosRegistros& s, const QString& strFichero) {
    QFile f(strFichero);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Ends each line with CR and LF, the two bytes that booSalidaSola cuts off again when it reads
    // the file.
    auto Escribir = [&](const QString& l) { return f.write(Plataforma::bytAAnsi(l) + "\r\n") > 0; };
    bool ok = Escribir(s.Linea("0")) &&
              Escribir(s.Linea("6", {{"TOT_RETENEDORES", QString::number(kRetenedores)},
                                     {"TOT_PERCEPTORES", QString::number(kRetenedores * kPerceptores)}}));
    // Built once and copied for each recipient, with only the two NIFs changed. All recipients
    // therefore carry the same amounts, which have to add up to the totals that record "8" states
    // below.
    const QString strPlantilla2 = s.Linea("2");
    for (int r = 0; ok && r < kRetenedores; ++r) {
        // Withholders count from 30000000 and recipients from 1, so with the default 100
        // withholders (recipients 1 to 100000) the two ranges do not meet.
        const QString strRet = strNif(30000000 + r);
        // The totals of "8" are written before the recipients they sum: 1,000 recipients at 120000
        // make 120000000, and at 17000 they make 17000000. If the amounts of the "2" template
        // change, these two factors must change with them, or the floor's check of the totals
        // fails.
        ok = Escribir(s.Linea("1", {{"NIF_RET_1", strRet}})) &&
             Escribir(
                 s.Linea("8", {{"NIF_RET_8", strRet},
                               {"REF_8", QStringLiteral("DECL%1").arg(r + 1, 9, 10, QLatin1Char('0'))},
                               {"TOT_PER", QString::number(kPerceptores)},
                               {"IMP_TOT_PER_IMPORTE", QString::number(int64_t{kPerceptores} * 120000)},
                               {"IMP_TOT_RET_ING_CUENTA", QString::number(int64_t{kPerceptores} * 17000)}}));
        for (int p = 0; ok && p < kPerceptores; ++p) {
            QString l = strPlantilla2;
            // The number goes on from one withholder to the next, so no recipient's NIF is
            // repeated: the first of the third withholder (r = 2, p = 0) is 2001.
            ok = s.procDatos.booFTO_AsignarValor(l, strRet, "NIF_RET_2", QString(), 0, "2") &&
                 s.procDatos.booFTO_AsignarValor(l, strNif(r * kPerceptores + p + 1), "NIF_PER_2", QString(),
                                                 0, "2") &&
                 Escribir(l);
        }
    }
    // Writes are buffered, so an error such as a full disk may show only at the flush.
    return ok && f.flush();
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
    // The presentation is handed the addresses of three locals of this function, so they must
    // outlive its use of them; Terminar is called below while they still exist.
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
        // Removes CR and LF, so that the record classes get the record at its own width.
        b.chop(2);
        const QString l = Plataforma::strDesdeAnsi(b);
        const QString t = l.left(1);
        if (t == u"0" || t == u"6") {
            booBien = s.pres->objPresentador.booCargarRegistro(*s.pres, l, colErrores, t, booOK);
        } else if (t == u"1") {
            // A declaration can be validated only once its recipients are in, and the sign of that
            // is the next "1". The last one has no "1" after it and is validated after the loop:
            // of 100 withholders, 99 here and one there.
            if (dec) booBien = dec->booValidarDeclaracion(colErrores);
            dec = s.NuevaDeclaracion();
            booBien = booBien && dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK) &&
                      dec->booGuardarRegistro(l, t);
        } else if (t == u"8") {
            // Here and for "2", dec is already set because booDatos writes each withholder's "1"
            // before its "8" and its recipients. Another order of records would reach a null
            // pointer.
            booBien = dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK);
        } else {
            booBien = dec->objGrupoPerceptor.booValidar(l, colErrores) && dec->booGuardarRegistro(l, t);
        }
    }
    if (dec && booBien) booBien = dec->booValidarDeclaracion(colErrores);
    // Errors gathered in the collection count as a failure even when each call returned true, so
    // nothing is timed on declarations with errors.
    if (!booBien || !colErrores.booVacia()) return false;
    // Only the making of the output is timed; reading, loading and validating are already done.
    // The lambda leaves the call's result in booBien, which is returned after Terminar.
    dblSeg = Banco::dblSegundos([&] { booBien = s.pres->booObtenerInternet(colErrores); });
    s.pres->Terminar();
    return booBien && QFileInfo(strZip).isFile();
}

// An element of a section of the Internet format file.
struct Elemento {
    // strDefecto is the constant to write, with "V" standing for an empty value. strPropiedad,
    // when not empty, names the record field whose content replaces that constant.
    QByteArray strSeccion, strNombre, strDefecto, strPropiedad;
    bool booTratable = false, booImprimible = false;
};

// Keeps the elements in the order of the file, which is the order Seccion writes them in. Blank
// lines, lines starting with a bar and lines of fewer than eight columns are passed over. Trimming
// also takes off the CR that splitting at LF may leave on the last column, without which "S" would
// not match. A file that cannot be opened gives an empty list, which booSuelo takes as a failure.
std::vector<Elemento> ElementosXML(const QString& strFichero) {
    std::vector<Elemento> v;
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return v;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.trimmed().isEmpty() || l.startsWith('|')) continue;
        const QList<QByteArray> c = l.split('|');
        if (c.size() < 8) continue;
        v.push_back({c[0].trimmed(), c[1].trimmed(), c[3].trimmed(), c[5].trimmed(), c[6].trimmed() == "S",
                     c[7].trimmed() == "S"});
    }
    return v;
}

// The floor's text, digest and archive; false when a line is refused or a total disagrees.
bool booSuelo(const QString& strDatos, const QString& strTexto, const QString& strZip) {
    SueloLineas::Formatos fmt;
    const std::vector<Elemento> elementos = ElementosXML(ZJTestRegistros::kPrn + "/F_XML.TXT");
    if (!fmt.booCargar(ZJTestRegistros::kPrn + "/F_ENT.TXT") || elementos.empty()) return false;
    using SueloLineas::bytCorte;
    // The places of the fields are looked up once, before the reading, so that each of the 100,000
    // or so lines costs only the cutting of its bytes.
    const auto tipo = fmt.campo("0", "TIPO_REG"), nifPre = fmt.campo("0", "NIF_PRE_0"),
               soporte0 = fmt.campo("0", "SOPORTE"), soporte1 = fmt.campo("1", "SOPORTE"),
               nifRet1 = fmt.campo("1", "NIF_RET_1"), nifRet2 = fmt.campo("2", "NIF_RET_2"),
               nifPer = fmt.campo("2", "NIF_PER_2"), percepcion = fmt.campo("2", "IMP_PERC_INT"),
               especie = fmt.campo("2", "VAL_PER_ESP"), retencion = fmt.campo("2", "RET_PRACT"),
               ingreso = fmt.campo("2", "ING_CUEN_EFECT"), totPer = fmt.campo("8", "TOT_PER"),
               totPercepcion = fmt.campo("8", "IMP_TOT_PER_IMPORTE"),
               totRetencion = fmt.campo("8", "IMP_TOT_RET_ING_CUENTA"),
               totRetenedores = fmt.campo("6", "TOT_RETENEDORES"), totPerceptores = fmt.campo("6", "TOT_PERCEPTORES");

    // A declaration: its records "1" (or "0") and "8", the lines that go into its SUBREG, and its
    // count and totals (money and in kind; withheld and paid on account).
    struct Declaracion {
        // The submitter's declaration, opened by record "0", has no "8" and leaves reg8 empty;
        // that is why the check of totals starts at the second declaration.
        QByteArray reg1, reg8;
        std::vector<QByteArray> lineas;
        long long lngPerceptores = 0, lngPercepcion = 0, lngRetencion = 0;
    };
    std::vector<Declaracion> decs;
    QByteArray reg6;
    bool booBien = SueloLineas::booLeerLineas(strDatos, [&](const QByteArray& l) {
        if (l.trimmed().isEmpty()) return true;
        const QByteArray t = bytCorte(l, tipo);
        if (t == "0" || t == "1") {
            if (!SueloLineas::booNifValido(bytCorte(l, t == "0" ? nifPre : nifRet1))) return false;
            QByteArray r = l;
            // Only the copy that goes into lineas gets the 'I'; reg1 keeps the line as read, and
            // the section values and the comparison of NIFs are cut from it.
            r[(t == "0" ? soporte0 : soporte1).intInicio] = 'I';
            decs.push_back({l, {}, {r}, 0, 0, 0});
        } else if (t == "6") {
            reg6 = l;
        } else if (t == "8") {
            if (decs.empty()) return false;
            decs.back().reg8 = l;
        } else if (t == "2") {
            // A recipient belongs to the last declaration opened, so its withholder's NIF must be
            // the one in that declaration's "1".
            if (decs.empty() || !SueloLineas::booNifValido(bytCorte(l, nifPer)) ||
                bytCorte(l, nifRet2) != bytCorte(decs.back().reg1, nifRet1))
                return false;
            Declaracion& d = decs.back();
            ++d.lngPerceptores;
            // toLongLong gives 0 for text that is not a number, so such a field adds nothing to
            // the sum and is not refused here.
            d.lngPercepcion += bytCorte(l, percepcion).toLongLong() + bytCorte(l, especie).toLongLong();
            d.lngRetencion += bytCorte(l, retencion).toLongLong() + bytCorte(l, ingreso).toLongLong();
            d.lineas.push_back(l);
        }
        return true;
    });
    long long lngPerceptores = 0;
    // Skips the submitter's declaration at 0 and sets each withholder's sums against its "8",
    // adding up the recipients for the check against "6".
    for (size_t i = 1; booBien && i < decs.size(); ++i) {
        const Declaracion& d = decs[i];
        booBien = d.lngPerceptores == bytCorte(d.reg8, totPer).toLongLong() &&
                  d.lngPercepcion == bytCorte(d.reg8, totPercepcion).toLongLong() &&
                  d.lngRetencion == bytCorte(d.reg8, totRetencion).toLongLong();
        lngPerceptores += d.lngPerceptores;
    }
    // The submitter is not counted as a withholder: 100 withholders make 101 declarations, and "6"
    // must say 100 and 100000.
    booBien = booBien && decs.size() > 1 &&
              bytCorte(reg6, totRetenedores).toLongLong() == static_cast<long long>(decs.size()) - 1 &&
              bytCorte(reg6, totPerceptores).toLongLong() == lngPerceptores;
    if (!booBien) return false;

    // An element's line: plain, or as a CMP of the RP section.
    auto Linea = [](QByteArray& b, const Elemento& e, const QByteArray& v) {
        if (e.strSeccion.startsWith("RP")) {
            b += "<CMP ID='" + e.strNombre + "' IMP='" + (e.booImprimible ? "S" : "N") + "' PRC='" +
                 (e.booTratable ? "S" : "N") + "'";
            b += v.isEmpty() ? QByteArray(" />\r\n") : ">" + v + "</CMP>\r\n";
        } else {
            b += v.isEmpty() ? "<" + e.strNombre + " />\r\n" : "<" + e.strNombre + ">" + v + "</" + e.strNombre + ">\r\n";
        }
    };
    // A section, its values the fields of the records named by its properties, or its constants.
    auto Seccion = [&](QByteArray& b, const char* szSeccion, const Declaracion* d, const QByteArray& hash) {
        b += QByteArray("<") + szSeccion + ">\r\n";
        // The value is settled in steps, each overriding the one before: the constant, then the
        // date, time or digest for the three names that take them, then the record field. Without
        // a declaration, as for RC, the last step is left out.
        for (const Elemento& e : elementos) {
            if (e.strSeccion != szSeccion) continue;
            QByteArray v = e.strDefecto == "V" ? QByteArray() : e.strDefecto;
            if (e.strNombre == "FCREAC") v = QDate::currentDate().toString(u"yyyyMMdd").toLatin1();
            if (e.strNombre == "HCREAC") v = QTime::currentTime().toString(u"HHmmss").toLatin1();
            if (e.strNombre == "HASH") v = hash;
            // The record formats are tried in the order "1", "0", "8", and the first that has the
            // property gives the value. The first two are both cut from reg1, which holds either a
            // "1" or a "0".
            if (d && !e.strPropiedad.isEmpty())
                for (const auto& [f, r] : {std::pair{"1", &d->reg1}, {"0", &d->reg1}, {"8", &d->reg8}})
                    if (const auto c = fmt.campo(f, e.strPropiedad.constData()); c.intLongitud > 0) {
                        v = bytCorte(*r, c);
                        break;
                    }
            Linea(b, e, v);
        }
        b += QByteArray("</") + szSeccion + ">\r\n";
    };
    QByteArray datos;
    // A tenth more than the data file, so that appending line by line seldom has to move a text of
    // this size.
    datos.reserve(QFileInfo(strDatos).size() * 11 / 10);
    // The values of R0 come from the first withholder's declaration, not from the submitter's at
    // 0.
    Seccion(datos, "R0", decs.size() > 1 ? &decs[1] : nullptr, {});
    // Counts the submitter's too: 101 for 100 withholders.
    datos += "<RD NUMERO='" + QByteArray::number(static_cast<qint64>(decs.size())) + "'>\r\n";
    for (size_t i = 0; i < decs.size(); ++i) {
        datos += "<DECLAR NAME='" + QByteArray::number(static_cast<qint64>(i + 1)) + "'>\r\n";
        Seccion(datos, "RI", &decs[i], {});
        Seccion(datos, "RP", &decs[i], {});
        datos += "</DECLAR>\r\n";
    }
    datos += "</RD>\r\n<DATOS>\r\n";
    // A second pass over the same list, numbered from 1 like the first, so that REG and DECLAR of
    // the same number are the same declaration.
    for (size_t i = 0; i < decs.size(); ++i) {
        datos += "<REG NAME='" + QByteArray::number(static_cast<qint64>(i + 1)) + "'>\r\n";
        qint64 n = 0;
        for (const QByteArray& l : decs[i].lineas)
            datos += "<SUBREG ORDEN='" + QByteArray::number(++n) + "'>" + l + "</SUBREG>\r\n";
        datos += "</REG>\r\n";
    }
    // No line end here: the digest covers datos exactly as it stands now, and the CR and LF that
    // follow are added outside it.
    datos += "</DATOS>";
    QCryptographicHash md5(QCryptographicHash::Md5);
    // The key is filled with blanks to 64 bytes, the size of an MD5 block, and goes in before the
    // data; another order or width would give another digest.
    md5.addData(QByteArray("CLAVE DE SELLO DEL QVS").leftJustified(64, ' '));
    md5.addData(datos);
    // The RC section carries the digest of datos yet stands before it in the file, so it needs a
    // buffer of its own, filled once datos is complete.
    QByteArray texto = "<ENVIO>\r\n";
    Seccion(texto, "RC", nullptr, md5.result().toHex().toUpper());
    texto += datos + "\r\n</ENVIO>\r\n";
    QFile f(strTexto);
    // The text must be wholly on disk before the archive is made, since libzip reads it from the
    // file and not from this buffer.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size() || !f.flush())
        return false;
    f.close();
    QFile::remove(strZip);
    int intError = 0;
    zip_t* z = zip_open(QFile::encodeName(strZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &intError);
    zip_source_t* src = z ? zip_source_file(z, QFile::encodeName(strTexto).constData(), 0, -1) : nullptr;
    const zip_int64_t i = src ? zip_file_add(z, "QVSNET.TXT", src, 0) : -1;
    // Any failed step above ends here with i at -1. libzip takes over the source only when the
    // file is added, so until then it is freed by hand; zip_discard drops the archive without
    // writing it.
    if (i < 0) {
        if (src) zip_source_free(src);
        if (z) zip_discard(z);
        return false;
    }
    zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
    // libzip reads and compresses the text only on closing, so this result tells whether the
    // archive was written, and that work falls within the floor's time.
    return zip_close(z) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform when built; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number gives 0, which is raised to 1.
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
    // The module runs from a copy, so the QVSNET.TXT it leaves beside itself, measured further
    // down, is not written in the stage folder.
    if (!Banco::booCopiarCarpeta(QStringLiteral(ZJ_STAGE_DIR "/MODIMP"), strModulo) || !booDatos(s, strDatos)) {
        std::fprintf(stderr, "the module folder or the data file could not be made\n");
        return 1;
    }
    QFile(strModulo + "/ZJMZ8305")
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ZJTestRegistros::booEscribir(
        strParametros, Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + strDatos +
                                            "\r\nFICHEROERRORES=" + strErrores + "\r\nFICHEROINTERNET=" +
                                            strZip + "\r\nIDIOMA=C\r\nIMPRESORA=PDF\r\n"));
    // Set before the module starts, because a child process gets its environment on starting.
    // booSalidaSola uses the same folder.
    qputenv("ZJ_CARPETA_PDF", s.dir.filePath("pdf").toUtf8());
    const qint64 lngBytes = QFileInfo(strDatos).size();
    Banco::Filas(3);

    Plataforma::OpcionesProceso op;
    op.booCapturarSalida = true;
    Plataforma::ResultadoProceso res;
    // The wrapper's words go before the module and its parameters, and the first word of the whole
    // is the program to run. With "tool -x" it is tool, given -x, the module and the INI file;
    // with the variable unset it is the module itself.
    QStringList lstOrden = QString::fromLocal8Bit(qgetenv("ZJ_BANCO_ENVOLTORIO")).split(u' ', Qt::SkipEmptyParts);
    lstOrden << strModulo + "/ZJMZ8305" << strParametros;
    const QString strPrograma = lstOrden.takeFirst();
    const double dbl =
        Banco::dblSegundos([&] { res = Plataforma::EjecutarProceso(strPrograma, lstOrden, op); });
    const double dblPico = Banco::dblPicoHijosMB();
    if (!res.booCorrecto() || !QFileInfo(strZip).isFile()) {
        std::fprintf(stderr, "the module did not make the file (%d): %s\n%s\n", res.intCodigoSalida,
                     qPrintable(res.strError), ZJTestRegistros::bytLeer(strErrores).constData());
        return 1;
    }

    // The floor: the same work by hand and the bare libraries.
    const QString strZipSuelo = s.dir.filePath("SUELO.zip"), strTextoSuelo = s.dir.filePath("SUELO.TXT");
    bool booSueloBien = true;
    // booSuelo stands first in the condition so that it runs in all the repetitions, and one
    // failure among them stays recorded.
    const double dblSuelo = Banco::dblMejorDe(3, [&] { booSueloBien = booSuelo(strDatos, strTextoSuelo, strZipSuelo) && booSueloBien; });
    const qint64 lngTexto = QFileInfo(strModulo + "/QVSNET.TXT").size(), lngTextoSuelo = QFileInfo(strTextoSuelo).size();
    // The two texts may differ by up to one per cent of the module's: 50,000,000 bytes allow
    // 500,000. More would mean that the floor did other work and its time is no measure. A missing
    // module text has size 0, so whatever the floor wrote is then too much.
    if (!booSueloBien || std::abs(lngTexto - lngTextoSuelo) * 100 > lngTexto) {
        std::fprintf(stderr, "the floor %s: its text %lld bytes, the module's %lld\n",
                     booSueloBien ? "made its file" : "refused the data", static_cast<long long>(lngTextoSuelo),
                     static_cast<long long>(lngTexto));
        return 1;
    }

    double dblSola = 0;
    // Reads the same DATOS.TXT from the folder of s, so the three times are for the same
    // declarations.
    if (!booSalidaSola(s, s.dir.filePath("SOLA.Z83"), dblSola)) {
        std::fprintf(stderr, "the Internet output alone did not make the file\n");
        return 1;
    }

    const std::string strTam = std::to_string(kRetenedores * kPerceptores);
    Banco::Fila("internet_z83: modulo, " + std::to_string(kRetenedores) + " retenedores x " +
                    std::to_string(kPerceptores) + " perceptores",
                strTam, dbl, dblSuelo, 3.0, dblPico);
    Banco::Fila("internet_z83: salida de Internet sola (en proceso)", strTam, dblSola, dblSuelo, 3.0);
    // This row compares sizes in bytes, not seconds: the module's archive and the floor's zip.
    Banco::Fila("internet_z83: tamano del archivo (bytes)", std::to_string(lngBytes),
                static_cast<double>(QFileInfo(strZip).size()),
                static_cast<double>(QFileInfo(strZipSuelo).size()));
    return 0;
}
