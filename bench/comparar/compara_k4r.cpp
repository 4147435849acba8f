// Not a benchmark: the staged certificate print module over a varied set of data files (valid
// certificates, NIFs with the wrong letter, amounts out of their rules, lines before the first
// "R01", a short line and a control character, a missing "R05", a long run of them all mixed, the
// OEM code page, both languages, a data file that cannot be read), every output kept in a folder
// so that two builds can be compared:
//   compara_k4r OUT MK4R     (MK4R: the staged module's folder, absolute)
// Each case's folder holds DATOS.TXT, ERRORES.TXT, the copy QVSERR.TXT, SALIDA.TXT (the exit status
// and what the module wrote) and pdf/ (the certificates printed). bench/comparar/compara_k4r.sh
// compares two such folders.
#include "../Banco.h"
#include "CodePage.h"
#include "Proceso.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <vector>

namespace {

QString strNif(int n, bool booBien) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) +
           QLatin1Char(letras[(n + (booBien ? 0 : 1)) % 23]);
}

// One certificate's lines: its recipient, reference, language and amount boxes.
QStringList Certificado(int n, bool booNifBien, const QString& strIdioma = QStringLiteral("C"),
                        bool booImportesBien = true) {
    QStringList l;
    l << "R01K4R2005" + strNif(n, booNifBien) +
             (n % 5 == 0 ? QStringLiteral("IBÁÑEZ MUÑOA JOSÉ") : QStringLiteral("PEREZ LOPEZ JUAN"))
                 .leftJustified(40) +
             "B48000004" + QStringLiteral("EMPRESA SA").leftJustified(40) + QString(9, u' ') +
             QString(40, u' ') + "48001" + QString(38, u' ');
    l << "R04" + QStringLiteral("REF%1").arg(n, 6, 10, QLatin1Char('0')).leftJustified(13) +
             QStringLiteral("BILBAO").leftJustified(30) + "15" + QStringLiteral("MARZO").leftJustified(10) +
             "2006" + QString(38, u' ');
    l << "R05" + strIdioma + QString(96, u' ');
    // The payment, the amount to integrate and the withholding below it (above it: refused).
    const QString strImporte = QString::number(1000000 + n * 7).rightJustified(13, u'0');
    const QString strRetencion =
        QString::number(booImportesBien ? 100000 + n : 2000000 + n).rightJustified(13, u'0');
    l << "P00IM001+" + strImporte << "P00IM003+" + strImporte << "P00IM004+" + strRetencion;
    return l;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "compara_k4r OUT MK4R (absolute paths)\n");
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    const QString strEtapa = QString::fromLocal8Bit(argv[2]);
    struct Caso {
        const char* szNombre;
        QStringList lineas;
        const char* szIdioma = "C";
        const char* szCaracteres = "ANSI";
        bool booSinDatos = false;
    };
    std::vector<Caso> casos;
    casos.push_back({"bien", Certificado(1, true) + Certificado(2, true) + Certificado(3, true)});
    casos.push_back({"nif_mal", Certificado(1, false) + Certificado(2, false)});
    casos.push_back({"importes", Certificado(1, true, QStringLiteral("C"), false) + Certificado(2, true)});
    {
        QStringList l = QStringList{QStringLiteral("R05C") + QString(96, u' ')} + Certificado(1, true);
        QStringList corto = Certificado(2, true);
        corto[1].chop(20);
        QStringList control = Certificado(3, false);
        control[0][30] = QChar(7);
        QStringList sinR05 = Certificado(4, true);
        sinR05.removeAt(2);
        casos.push_back({"formatos", l + corto + control + sinR05 + Certificado(5, true)});
    }
    {
        QStringList l;
        for (int i = 1; i <= 300; ++i)
            l += Certificado(i, i % 3 != 0, i % 7 == 0 ? QStringLiteral("E") : QStringLiteral("C"),
                             i % 11 != 0);
        casos.push_back({"muchos", l});
    }
    casos.push_back({"euskera", Certificado(1, false, QStringLiteral("E")) + Certificado(2, true), "E"});
    casos.push_back({"oem", Certificado(1, false) + Certificado(2, true), "C", "ASCII"});
    casos.push_back({"sin_datos", {}, "C", "ANSI", true});
    int intFallos = 0;
    for (const Caso& c : casos) {
        const QString d = strOut + "/" + c.szNombre;
        const QString strModulo = d + "/MK4R";
        QDir().mkpath(strModulo + "/_PRN");
        QFile::copy(strEtapa + "/ZJMK4R05", strModulo + "/ZJMK4R05");
        QFile(strModulo + "/ZJMK4R05").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        for (const QFileInfo& fi : QDir(strEtapa + "/_PRN").entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), strModulo + "/_PRN/" + fi.fileName());
        QFile::link(strEtapa + "/_WMF", strModulo + "/_WMF");
        QFile::copy(strEtapa + "/qvsK4R.ico", strModulo + "/qvsK4R.ico");
        QByteArray bytDatos;
        for (const QString& l : c.lineas)
            bytDatos +=
                (QByteArray(c.szCaracteres) == "ASCII" ? Plataforma::bytAOem(l) : Plataforma::bytAAnsi(l)) +
                "\r\n";
        const QString strDatos = c.booSinDatos ? d + "/NO_EXISTE.TXT" : d + "/DATOS.TXT";
        if (!c.booSinDatos) Banco::Escribir(strDatos, bytDatos);
        Banco::Escribir(
            d + "/PARAMETROS.INI",
            Plataforma::bytAAnsi("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + strDatos +
                                 "\r\nFICHEROERRORES=" + d + "/ERRORES.TXT\r\nIDIOMA=" + c.szIdioma +
                                 "\r\nIMPRESORA=PDF\r\nTIPO_CARACTERES=" + c.szCaracteres + "\r\n"));
        qputenv("ZJ_CARPETA_PDF", (d + "/pdf").toUtf8());
        Plataforma::OpcionesProceso op;
        op.booCapturarSalida = true;
        op.intLimiteMs = 600000;
        const auto res =
            Plataforma::EjecutarProceso(strModulo + "/ZJMK4R05", {"--headless", d + "/PARAMETROS.INI"}, op);
        Banco::Escribir(d + "/SALIDA.TXT",
                        QByteArray::number(res.intCodigoSalida) + "\n" + res.baSalida + res.baErrores);
        QFile::copy(strModulo + "/QVSERR.TXT", d + "/QVSERR.TXT");
        if (!res.booTerminado) ++intFallos;
        std::printf("%s: %d\n", c.szNombre, res.intCodigoSalida);
    }
    return intFallos;
}
