// The print module of the annual summary: its start-up up to the reading of the data file,
// beside an empty Qt program started the same way; and the HOST conversion of the data-file
// lines, beside reading them alone.
#include "Banco.h"
#include "FuncionesBasicasMI.h"
#include "Proceso.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

namespace {

using Banco::Escribir;

const QString kEtapa = QStringLiteral(ZJ_STAGE_DIR "/MODIMP");

// A module folder of its own with the shipped definitions; the smallest loadable stand-ins for
// any the folder does not ship yet.
QString strPrepararModulo(const QTemporaryDir& dir) {
    const QString strModulo = dir.filePath("MODIMP");
    QDir().mkpath(strModulo + "/_PRN");
    QFile::copy(kEtapa + "/ZJMZ8305", strModulo + "/ZJMZ8305");
    QFile(strModulo + "/ZJMZ8305").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QFileInfo& fi : QDir(kEtapa + "/_PRN").entryInfoList(QDir::Files))
        QFile::copy(fi.filePath(), strModulo + "/_PRN/" + fi.fileName());
    const std::pair<const char*, const char*> minimas[] = {
        {"OBJ_OBJ.TXT", "OTROS\r\n"},
        {"OBJ_PRO.TXT", "OTROS|1|SELLO|Sello|Zigilua|STR|N||13|1|0|0||TEXTO|0|TXT|13|TXT|13|N|0|\r\n"},
        {"F_PDF.TXT", "S01|    1 | SELLO | TXT | 13 |  |   | Sello |   | OTROS | SELLO\r\n"},
        {"F_XML.TXT", "RC|FCREAC|0\r\nRC|VERSION|0|1.00\r\n"},
        {"DEF_IMP.TXT", "P@Z8301@Formulario@FONDO.PNG@S@\r\nC@Z8301@1200@800@@1@@@T@I@S@@@13@Sello@\r\n"},
    };
    for (const auto& [nombre, texto] : minimas)
        if (!QFileInfo::exists(strModulo + "/_PRN/" + nombre)) Escribir(strModulo + "/_PRN/" + nombre, texto);
    Escribir(dir.filePath("DATOS.TXT"), "0Z832005\r\n");
    Escribir(dir.filePath("PAR.INI"), ("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + dir.filePath("DATOS.TXT") +
                                       "\r\nFICHEROERRORES=" + dir.filePath("ERR.TXT") + "\r\nIMPRESORA=PDF\r\n")
                                          .toLocal8Bit());
    return strModulo + "/ZJMZ8305";
}

} // namespace

int main(int argc, char** argv) {
    // The floor: a Qt program that starts its application object and ends.
    if (argc > 1 && std::strcmp(argv[1], "--vacio") == 0) {
        QApplication app(argc, argv);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(2);
    QTemporaryDir dir;
    const QString strModulo = strPrepararModulo(dir);
    const QString strPar = dir.filePath("PAR.INI");
    const QString strYo = QCoreApplication::applicationFilePath();
    // The module refuses the one line it reads (status 1, the run's end told in the errors file);
    // the empty program ends well. Anything else (a crash, another status) fails the run.
    bool booBien = true;
    const auto Ejecutar = [&](const QString& strPrograma, const QStringList& lstArgumentos, int intEsperado) {
        QFile::remove(dir.filePath("ERR.TXT"));
        const Plataforma::ResultadoProceso r = Plataforma::EjecutarProceso(strPrograma, lstArgumentos);
        const bool booEsperado = r.booIniciado && r.booTerminado && !r.booAbortado && r.intCodigoSalida == intEsperado &&
                                 (intEsperado == 0 || Banco::Leer(dir.filePath("ERR.TXT")).contains(" 103 "));
        if (!booEsperado) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(strPrograma), qPrintable(r.strError));
            booBien = false;
        }
    };
    const double dblModulo = Banco::dblMejorDe(5, [&] { Ejecutar(strModulo, {"--headless", strPar}, 1); });
    const double dblVacio = Banco::dblMejorDe(5, [&] { Ejecutar(strYo, {"--vacio"}, 0); });
    if (!booBien) return 1;
    Banco::Fila("modulo_z83_arranque", "1 ejecucion", dblModulo, dblVacio, 3.0);

    // 100,000 data-file lines of 250 characters with accents, lower case and signs to convert.
    const QString strFichero = dir.filePath("LINEAS.TXT");
    {
        QByteArray bytLinea = QStringLiteral("2Z832005A48000004 Peña, Ibáñez & Cía. d'Ors «Müller» <x*y> ")
                                  .toLatin1()
                                  .leftJustified(250, 'a');
        bytLinea += "\r\n";
        QFile f(strFichero);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        for (int i = 0; i < 100000; ++i) f.write(bytLinea);
    }
    const auto Leer = [&](bool booConvertir) {
        QFile f(strFichero);
        if (!f.open(QIODevice::ReadOnly)) return;
        while (!f.atEnd()) {
            QString s = QString::fromLatin1(f.readLine());
            if (booConvertir) ZJM05_GESMI::FuncionesBasicas::booConvertirHOSTCompleto(s);
        }
    };
    const double dblConvertir = Banco::dblMejorDe(3, [&] { Leer(true); });
    const double dblLeer = Banco::dblMejorDe(3, [&] { Leer(false); });
    Banco::Fila("modulo_z83_host", "100000 lineas", dblConvertir, dblLeer);
    return 0;
}
