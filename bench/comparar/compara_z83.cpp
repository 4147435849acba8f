// Not a benchmark: the record classes and the staged module over a varied set of data files (valid
// runs, one and three declarations, both languages, and a recipient broken in each way the checks
// know), every output written to a folder so that two builds can be compared byte for byte:
//   compara_z83 OUT MODIMP     (MODIMP: the staged module's folder, absolute)
// In process, every record goes through the record classes whatever the one before gave: the
// errors, the QVD and QVP files and the totals; then the module by the Internet route: its errors
// file, the archive and the sheet. bench/comparar/compara.sh compares two such folders.
#include "../../MiZ83/tests/DefinicionesRegistros.h"
#include "Proceso.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using ZJTestRegistros::Campos;

namespace {

// Pads n to eight digits and adds the check letter picked by n % 23. For n = 1001 the remainder is
// 12, which gives "00001001N". n must not be negative, as it indexes the letter table, and must
// stay below 100000000 to keep the width.
QString strNif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// A declaration: its withholder and its recipients' changes; totals from the valid amounts unless told.
QStringList Declaracion(ZJTestRegistros::ServiciosRegistros& s, int r, const std::vector<Campos>& pers,
                        const Campos& c8 = {}, bool booTotales = true) {
    const QString strRet = strNif(30000000 + r);
    QStringList l;
    l << s.Linea("1", {{"NIF_RET_1", strRet}});
    int64_t imp = 0, ret = 0;
    QStringList lp;
    int i = 0;
    for (const Campos& p : pers) {
        // The number is r * 1000 plus the recipient's place, so the first recipient of declaration
        // 2 is "00002001T". Numbers stay distinct between declarations while each has fewer than
        // 1000 recipients.
        Campos c = {{"NIF_RET_2", strRet}, {"NIF_PER_2", strNif(r * 1000 + ++i)}};
        // The case's own changes go after the two defaults. A case such as nif_ret therefore names
        // NIF_RET_2 twice in the list, with its own value last.
        c.insert(c.end(), p.begin(), p.end());
        const QString linea = s.Linea("2", c);
        lp << linea;
        // Amounts are read back from the finished line, not from the list of changes, so fields
        // left at the record's defaults count in the totals too. Text that is no number, such as
        // 12A4, adds 0.
        auto num = [&](const char* f) { return s.Campo(linea, f).trimmed().toLongLong(); };
        // Only "N" makes an amount negative; a blank or any other sign counts as positive.
        auto sg = [&](const char* f) { return s.Campo(linea, f).trimmed() == "N" ? -1 : 1; };
        imp += sg("SIGNO_PERC_INT") * num("IMP_PERC_INT") + sg("SIGNO_PERC_ESP") * num("VAL_PER_ESP");
        ret += num("RET_PRACT") + num("ING_CUEN_EFECT");
    }
    Campos t = {{"NIF_RET_8", strRet}, {"REF_8", QStringLiteral("DECL%1").arg(r, 9, 10, QLatin1Char('0'))}};
    if (booTotales)
        t.insert(t.end(), {{"TOT_PER", QString::number(pers.size())},
                           {"IMP_TOT_PER_IMPORTE", QString::number(imp)},
                           {"IMP_TOT_RET_ING_CUENTA", QString::number(ret)}});
    // These follow the computed totals, so the totales case can put its TOT_PER of 3 after the
    // computed 6.
    t.insert(t.end(), c8.begin(), c8.end());
    // The type 8 line goes ahead of the recipients although it is built after them, because its
    // totals need their amounts.
    l << s.Linea("8", t) << lp;
    return l;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which chooses its platform plugin when it is built; with
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "compara_z83 OUT MODIMP (absolute paths)\n");
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    const QString strEtapa = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(strOut);
    ZJTestRegistros::ServiciosRegistros s;
    // Without every record definition the lines cannot be built as meant, so the run stops before
    // any case.
    if (!s.lstFallos.isEmpty()) {
        std::fprintf(stderr, "definitions: %s\n", qPrintable(s.lstFallos.join(", ")));
        return 1;
    }
    // These fill declarations 1 and 3 of the three-declaration cases, so a change here alters the
    // output of nearly the whole table. An empty entry is a recipient with the record's defaults.
    const std::vector<Campos> varios = {
        {},
        {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"RET_PRACT", "0"}, {"ING_CUEN_EFECT", "0"}},
        {{"CLAVE_PER", "M"}, {"EJER_DEVEN", "2005"}, {"CANT_NO_INTEG", "100"}},
        {{"CLAVE_PER", "A"}, {"EJER_DEVEN", "2001"}, {"IMP_PERC_INT", "777705"}, {"RET_PRACT", "123456"}},
        {{"CLAVE_PER", "A"}, {"DISCAPACIDAD", "1"}, {"TOT_DESCEN", "2"}, {"GASTOS_SEG_SOC", "5000"}},
        {{"NOM_PER_2", "ÑANDU IBARRA MIKEL"}, {"SIGNO_PERC_ESP", "N"}, {"SIGNO_PERC_INT", "N"}, {"EJER_DEVEN", "2003"}, {"RET_PRACT", "0"}, {"ING_CUEN_EFECT", "0"}},
    };
    const std::vector<Campos> malos = {
        {},
        {{"CLAVE_PER", "B"}, {"SUBCLAVE", "1"}, {"VAL_PER_ESP", "0"}, {"ING_CUEN_EFECT", "0"}},
        {{"CLAVE_PER", "L"}, {"SUBCLAVE", "12"}, {"RET_PRACT", "0"}, {"ING_CUEN_EFECT", "0"}},
        {{"CLAVE_PER", "M"}, {"EJER_DEVEN", "2005"}, {"CANT_NO_INTEG", "100"}},
        {{"CLAVE_PER", "H"}, {"EJER_DEVEN", "2001"}, {"SIGNO_PERC_INT", "N"}},
        {{"CLAVE_PER", "A"}, {"DISCAPACIDAD", "1"}, {"TOT_DESCEN", "2"}, {"GASTOS_SEG_SOC", "5000"}},
        {{"CLAVE_PER", "C"}, {"VAL_PER_ESP", "0"}, {"ING_CUEN_EFECT", "0"}, {"NOM_PER_2", "ÑANDU IBARRA"}},
    };
    // One row of the table. The name is also the output folder, so it must be unique. The language
    // reaches only the module's PARAMETROS.INI; the in-process pass gets the same parameters for
    // every case.
    struct Caso {
        const char* szNombre;
        std::vector<Campos> pers;
        Campos c8;
        bool booTotales;
        const char* szIdioma;
        int intDeclaraciones;
        // The defaults keep most rows to a name and its recipients: no changes to the type 8 line,
        // computed totals, language C and three declarations.
        Caso(const char* n, std::vector<Campos> p, Campos c = {}, bool t = true, const char* i = "C", int d = 3)
            : szNombre(n), pers(std::move(p)), c8(std::move(c)), booTotales(t), szIdioma(i), intDeclaraciones(d) {}
    };
    std::vector<Caso> casos = {
        {"bien", varios},
        {"sola", varios, {}, true, "C", 1},
        {"bien_eu", varios, {}, true, "E"},
        {"malos", malos},
        {"malos_eu", malos, {}, true, "E"},
        {"provincia", {{}, {{"COD_PRO", "99"}}}},
        {"clave", {{{"CLAVE_PER", "Z"}}}},
        {"subclave", {{{"CLAVE_PER", "B"}, {"SUBCLAVE", "77"}}}},
        {"discapacidad", {{{"DISCAPACIDAD", "9"}}}},
        {"devengo_futuro", {{{"EJER_DEVEN", "2010"}}}},
        {"devengo_viejo", {{{"EJER_DEVEN", "1990"}}}},
        {"negativo", {{{"SIGNO_PERC_INT", "N"}}}},
        {"ceros", {{{"IMP_PERC_INT", "0"}, {"VAL_PER_ESP", "0"}}}},
        {"nif_ret", {{{"NIF_RET_2", "B48000001"}}}},
        {"ejercicio", {{{"EJERCICIO_2", "2004"}}}},
        {"obligatorio", {{{"NOM_PER_2", " "}}}},
        {"clave_l", {{{"CLAVE_PER", "L"}, {"SUBCLAVE", "4"}}}},
        {"gastos", {{{"CLAVE_PER", "H"}, {"GASTOS_SEG_SOC", "100"}, {"PENSION_COMP_CONY", "5"}}}},
        {"retencion", {{{"RET_PRACT", "999999"}}}},
        {"totales", varios, {{"TOT_PER", "3"}, {"IMP_TOT_PER_IMPORTE", "5"}}, true},
        {"formato", {{{"IMP_PERC_INT", "12A4"}}}},
        {"varios_eu", {{{"CLAVE_PER", "L"}, {"SUBCLAVE", "15"}, {"RET_PRACT", "7"}, {"CANT_NO_INTEG", "9"}}},
         {}, true, "E"},
    };
    int intFallos = 0;
    for (const Caso& c : casos) {
        const QString d = strOut + "/" + c.szNombre;
        QDir().mkpath(d);
        s.Parametros("S", "C");
        QStringList lineas;
        // With three declarations the first and third hold varios, so malos gives 2 * 6 + 7 = 19.
        // The formula fits one or three declarations, no other number.
        const size_t n = c.intDeclaraciones == 1 ? c.pers.size() : 2 * varios.size() + c.pers.size();
        // A file with a single declaration starts directly at its type 1 line, without the 0 and 6
        // records.
        if (c.intDeclaraciones > 1)
            lineas << s.Linea("0")
                   << s.Linea("6", {{"TOT_RETENEDORES", QString::number(c.intDeclaraciones)},
                                    {"TOT_PERCEPTORES", QString::number(n)}});
        // Only the second declaration takes the case's recipients and type 8 changes, so a fault
        // has a normal declaration on each side. With one declaration the recipients are varios,
        // whatever the row says.
        for (int r = 1; r <= c.intDeclaraciones; ++r)
            lineas << Declaracion(s, r, r == 2 ? c.pers : varios, r == 2 ? c.c8 : Campos{}, c.booTotales);
        QByteArray bytDatos;
        for (QString l : lineas) {
            // A format fault that the engine would not write: the text put in by hand.
            bytDatos += Plataforma::bytAAnsi(l) + "\r\n";
        }
        ZJTestRegistros::booEscribir(d + "/DATOS.TXT", bytDatos);

        // In process: every record through the record classes, whatever the one before gave.
        s.NuevaPresentacion();
        s.err.strFicheroErrores = d + "/ERRORES_PROCESO.TXT";
        // A file left by an earlier run would otherwise pass for this run's output when no errors
        // are written.
        QFile::remove(s.err.strFicheroErrores);
        Plataforma::Coleccion colErrores;
        // Kept across records and not handed to the recipient branch, so the second figure on a
        // recipient's row in RESULTADOS.TXT is the one the last 0, 6, 1 or 8 record left.
        bool booOK = true;
        std::shared_ptr<ZJMZ8305::clsDeclaracion> dec;
        // Keeps every declaration alive after dec moves on, since its totals and files are read
        // once all the records are through.
        std::vector<std::shared_ptr<ZJMZ8305::clsDeclaracion>> decs;
        QByteArray bytResultados;
        for (const QString& l : lineas) {
            const QString t = l.left(1);
            bool b = true;
            if (t == u"0" || t == u"6") {
                b = s.pres->objPresentador.booCargarRegistro(*s.pres, l, colErrores, t, booOK);
            } else if (t == u"1") {
                // A new type 1 line is the only sign that the previous declaration has ended, so
                // that one is validated here, before dec is replaced.
                if (dec) b = dec->booValidarDeclaracion(colErrores);
                dec = s.NuevaDeclaracion();
                decs.push_back(dec);
                b = dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK) &&
                    dec->booGuardarRegistro(l, t) && b;
            } else if (t == u"8") {
                b = dec->objDeclarante.booCargarRegistro(*dec, l, colErrores, t, booOK);
            } else {
                // Relies on a type 1 line having come first, as Declaracion guarantees; dec is
                // null until then.
                b = dec->objGrupoPerceptor.booValidar(l, colErrores);
                // The call stands first in the condition, so a recipient that failed its check is
                // still stored while its row shows 0. The type 1 branch differs: there a failed
                // load skips the storing.
                b = dec->booGuardarRegistro(l, t) && b;
            }
            bytResultados += t.toLatin1() + (b ? " 1" : " 0") + (booOK ? " 1\n" : " 0\n");
        }
        // No type 1 line follows the last declaration, so it is closed here.
        if (dec) bytResultados += dec->booValidarDeclaracion(colErrores) ? "fin 1\n" : "fin 0\n";
        bytResultados += "valido " + QByteArray(s.pres->booValidar(colErrores) ? "1" : "0") + "\n";
        // Written after the last validations, so that their errors are in the list as well.
        s.err.booGrabarListaErrores(colErrores);
        int k = 0;
        for (const auto& x : decs) {
            ++k;
            // The reference and the NIF go in through one arg call, so a percent mark inside the
            // reference is not taken for a placeholder.
            bytResultados += QString("dec %1 per %2 perc %3 ret %4 ref %5 nif %6\n")
                                 .arg(k)
                                 .arg(x->objGrupoPerceptor.lngTotalPerceptores)
                                 .arg(x->objGrupoPerceptor.curTotal_Percepciones.strTexto())
                                 .arg(x->objGrupoPerceptor.curTotal_Retenciones.strTexto())
                                 .arg(x->strReferencia(), x->strNIFDeclarante())
                                 .toUtf8();
            // QFile::copy does not replace an existing file, so the output folder is expected to
            // start without these copies.
            QFile::copy(x->strFicheroDisco, d + QString("/QVD_%1").arg(k));
            QFile::copy(x->strFicheroPDF, d + QString("/QVP_%1").arg(k));
        }
        ZJTestRegistros::booEscribir(d + "/RESULTADOS.TXT", bytResultados);
        s.pres->Terminar();

        // The staged module by the Internet route.
        const QString strModulo = d + "/MODIMP";
        QDir().mkpath(strModulo + "/_PRN");
        QFile::copy(strEtapa + "/ZJMZ8305", strModulo + "/ZJMZ8305");
        // The copy must be executable by its owner to be started below; this call sets the whole
        // permission set, not just one bit.
        QFile(strModulo + "/ZJMZ8305").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        for (const QFileInfo& fi : QDir(strEtapa + "/_PRN").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), strModulo + "/_PRN/" + fi.fileName());
        // Linked, not copied. A relative target would be resolved from the link's own folder,
        // which is why the module's folder has to be absolute.
        QFile::link(strEtapa + "/_WMF", strModulo + "/_WMF");
        QFile::copy(strEtapa + "/qvs.ico", strModulo + "/qvs.ico");
        ZJTestRegistros::booEscribir(
            d + "/PARAMETROS.INI",
            Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + d + "/DATOS.TXT" +
                                 "\r\nFICHEROERRORES=" + d + "/ERRORES.TXT\r\nFICHEROINTERNET=" + d +
                                 "/ENVIO.Z83\r\nIDIOMA=" + c.szIdioma + "\r\nIMPRESORA=PDF\r\n"));
        // Set anew for each case before the module starts, as a child process takes its
        // environment at launch.
        qputenv("ZJ_CARPETA_PDF", (d + "/pdf").toUtf8());
        Plataforma::OpcionesProceso op;
        op.booCapturarSalida = true;
        const auto res = Plataforma::EjecutarProceso(strModulo + "/ZJMZ8305", {d + "/PARAMETROS.INI"}, op);
        // The first line is the exit code, followed by all the standard output and then all the
        // error output, not interleaved as they were produced.
        ZJTestRegistros::booEscribir(d + "/SALIDA.TXT", QByteArray::number(res.intCodigoSalida) + "\n" +
                                                            res.baSalida + res.baErrores);
        // Only a run that did not finish counts as a failure. A non-zero exit code is a result to
        // compare, and many cases hold bad data on purpose.
        if (!res.booTerminado) ++intFallos;
        std::printf("%s: %d\n", c.szNombre, res.intCodigoSalida);
    }
    return intFallos;
}
