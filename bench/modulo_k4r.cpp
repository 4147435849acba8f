// The certificate print module's run over a large data file: the division into certificates, the
// record checks, the loading and the errors file, beside the record format engine alone verifying
// and splitting the same lines and writing the same errors-file bytes in one pass. 10,000 and
// 100,000 certificates (most of them failing their checks: their NIFs' letters are wrong), each in
// a process of its own: the peak memory of the larger beside the smaller's must not grow.
#include "Banco.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "clsGestorProgreso.h"
#include "clsProcesadorFicheros.h"
#include "../MiK4R/clsMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using Banco::Escribir;
using Banco::Leer;

const QString kEtapa = QStringLiteral(ZJ_STAGE_DIR "/MK4R");

// One certificate: its three record lines and ten boxes.
QByteArray bytCertificado(int n) {
    const QString strNif = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + u'Z';
    QStringList l;
    l << "R01K4R2005" + strNif + QStringLiteral("PEREZ LOPEZ JUAN").leftJustified(40) + "B48000001" +
             QStringLiteral("EMPRESA SA").leftJustified(40) + QString(9, u' ') + QString(40, u' ') + "48001" +
             QString(38, u' ');
    l << "R04" + strNif.leftJustified(13) + QStringLiteral("BILBAO").leftJustified(30) + "15" +
             QStringLiteral("MARZO").leftJustified(10) + "2006" + QString(38, u' ');
    l << "R05C" + QString(96, u' ');
    for (int c = 1; c <= 10; ++c)
        l << "P00IM" + QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')) + u'+' +
                 QString::number(100000 + n + c).rightJustified(13, u'0');
    QByteArray b;
    for (const QString& s : l)
        b += Plataforma::bytAAnsi(s) + "\r\n";
    return b;
}

// One run of n certificates in this process, its row's peak goal p_dblObjetivoPico MB (0: none).
bool booMedir(int kCertificados, double p_dblObjetivoPico) {
    QTemporaryDir dir;
    const QString strModulo = dir.filePath("MK4R");
    QDir().mkpath(strModulo + "/_PRN");
    for (const QFileInfo& fi : QDir(kEtapa + "/_PRN").entryInfoList(QDir::Files))
        QFile::copy(fi.filePath(), strModulo + "/_PRN/" + fi.fileName());
    const QString strDatos = dir.filePath("DATOS.TXT");
    const QString strErrores = dir.filePath("ERRORES.TXT");
    const QString strPar = dir.filePath("PAR.INI");
    {
        QFile f(strDatos);
        if (!f.open(QIODevice::WriteOnly)) return false;
        for (int i = 1; i <= kCertificados; ++i)
            f.write(bytCertificado(i));
    }
    Escribir(strPar, ("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + strDatos +
                      "\r\nFICHEROERRORES=" + strErrores + "\r\nIDIOMA=C\r\nIMPRESORA=PDF\r\n")
                         .toLocal8Bit());

    bool booBien = true;
    const double dblModulo = Banco::dblSegundos([&] {
        ZJM05_GESPROG::clsGestorProgreso progreso(false);
        ZJMK4R05::clsMain driver(strModulo, strPar);
        driver.booRealizarDeclaraciones(progreso);
        if (driver.lngContadorDeclaraciones() != kCertificados) {
            std::fprintf(stderr, "modulo_k4r: %d certificados de %d\n", driver.lngContadorDeclaraciones(),
                         kCertificados);
            booBien = false;
        }
    });
    const double dblPico = Banco::dblPicoMB();
    const QByteArray bytErrores = Leer(strErrores);

    // The floor: every line verified and split by the engine, and the errors file written at once.
    ZJ05_VOZIDO::clsProcesadorFicheros formatos;
    formatos.booFormatos_Cargar(strModulo + "/_PRN/F_ENT_K4R.TXT");
    const double dblSuelo = Banco::dblSegundos([&] {
        QFile f(strDatos);
        if (!f.open(QIODevice::ReadOnly)) return;
        Plataforma::Coleccion faltas, valores;
        while (!f.atEnd()) {
            QByteArray b = f.readLine();
            b.chop(2);
            const QString s = Plataforma::strDesdeAnsi(b);
            formatos.booVerificarRegistro(s, faltas);
            if (formatos.strFTO_ExtraerCampo(s, QStringLiteral("TIPO_REG"), QString(), 0).startsWith(u'P'))
                formatos.booFTO_COL(s, valores);
            else
                formatos.booFTO_MAP(s, valores);
        }
        Escribir(dir.filePath("ERRORES_SUELO.TXT"), bytErrores);
    });
    Banco::Fila("modulo_k4r_ejecucion", std::to_string(kCertificados) + " certificados", dblModulo, dblSuelo,
                0.0, dblPico, p_dblObjetivoPico);
    std::printf("modulo_k4r: %.0f certificados por segundo, pico %.1f MB, fichero de errores %lld bytes\n",
                kCertificados / dblModulo, dblPico, static_cast<long long>(bytErrores.size()));
    return booBien;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::EstablecerSinUsuario(true);
    // A run: the certificates and the peak goal.
    if (argc == 3) return booMedir(std::atoi(argv[1]), std::atof(argv[2])) ? 0 : 1;
    Banco::Filas(2);
    QByteArray bytSalida;
    const bool booPequeno = Banco::booEjecutarseCon({QStringLiteral("10000"), QStringLiteral("0")}, &bytSalida);
    const double dblObjetivo = Banco::dblPicoSinCrecer(Banco::dblPicoUltimaFila(bytSalida));
    const bool booGrande = Banco::booEjecutarseCon({QStringLiteral("100000"), QString::number(dblObjetivo)});
    return booPequeno && booGrande ? 0 : 1;
}
