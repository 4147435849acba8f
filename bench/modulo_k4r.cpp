// The certificate print module's run over a large data file: the division into certificates, the
// record checks, the loading and the errors file, beside the record format engine alone verifying
// and splitting the same lines and writing the same errors-file bytes in one pass.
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
constexpr int kCertificados = 100000;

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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::EstablecerSinUsuario(true);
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
        if (!f.open(QIODevice::WriteOnly)) return 1;
        for (int i = 1; i <= kCertificados; ++i)
            f.write(bytCertificado(i));
    }
    Escribir(strPar, ("[Parametros]\r\nQVS=S\r\nFICHERODATOS=" + strDatos +
                      "\r\nFICHEROERRORES=" + strErrores + "\r\nIDIOMA=C\r\nIMPRESORA=PDF\r\n")
                         .toLocal8Bit());

    const double dblModulo = Banco::dblSegundos([&] {
        ZJM05_GESPROG::clsGestorProgreso progreso(false);
        ZJMK4R05::clsMain driver(strModulo, strPar);
        driver.booRealizarDeclaraciones(progreso);
        if (driver.lngContadorDeclaraciones() != kCertificados)
            std::fprintf(stderr, "modulo_k4r: %d certificados de %d\n", driver.lngContadorDeclaraciones(),
                         kCertificados);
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
                0.0, dblPico);
    std::printf("modulo_k4r: %.0f certificados por segundo, pico %.1f MB, fichero de errores %lld bytes\n",
                kCertificados / dblModulo, dblPico, static_cast<long long>(bytErrores.size()));
    return 0;
}
