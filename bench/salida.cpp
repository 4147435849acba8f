// The submission files of a return of 100,000 recipient records of 250 characters: the Internet
// file (one declaration of 100,000 records, and 101 declarations) beside md5sum and zip run over the
// same text (zip at its best compression, as the archive is made: the authority limits its size),
// and the diskette volumes of the 25 MB diskette file beside cat copying it and syncing the copy
// (each volume is on the disk when the copy says it is written).
#include "Banco.h"
#include "Coleccion.h"
#include "clsFicherosSalida.h"
#include "clsGestor_XML.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int intREGISTROS = 100000;

QString Registro(int i) {
    return (QStringLiteral("2Z832005B22222222") + QStringLiteral("%1").arg(i, 9, 10, QChar('0')) +
            QStringLiteral("PERCEPTOR DE PRUEBA ") + QString::number(i))
        .leftJustified(250, QChar(' '));
}

// Whether a floor's command failed: the run then fails.
bool booFalloOrden = false;

double dblProceso(const QString& strOrden) {
    return Banco::dblSegundos([&] {
        QProcess p;
        p.start(QStringLiteral("sh"), {QStringLiteral("-c"), strOrden});
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "the floor's command failed: %s\n", qPrintable(strOrden));
            booFalloOrden = true;
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(3);
    QTemporaryDir dir;
    qputenv("TMPDIR", dir.path().toUtf8());
    const QString strFormato = dir.filePath(QStringLiteral("F_XML.TXT"));
    {
        QFile f(strFormato);
        f.open(QIODevice::WriteOnly);
        f.write("RC|FCREAC|0\r\nRC|HCREAC|0\r\nRC|HASH|0\r\nR0|MODELO|0|Z83\r\nR0|EJERCICIO|1\r\n"
                "RI|NIF|1\r\nRI|NOMBRE|2\r\nRP|IMPORTE|3||||S|S|CUR|15\r\nRP|NUMERO|4||||S|S|NUM|9\r\n");
    }
    for (const int intDeclaraciones : {1, 101}) {
        const QString strZip = dir.filePath(QStringLiteral("ENVIO.Z83"));
        const QString strTexto = dir.filePath(QStringLiteral("QVSNET.TXT"));
        double dblSeg = 0;
        {
            // The records built before the clock starts: the caller has them already.
            std::vector<std::shared_ptr<Plataforma::Coleccion>> listas(intDeclaraciones);
            for (int i = 0; i < intREGISTROS; ++i) {
                auto& l = listas[static_cast<size_t>(i % intDeclaraciones)];
                if (!l) l = std::make_shared<Plataforma::Coleccion>();
                l->booAgregar(Registro(i));
            }
            dblSeg = Banco::dblSegundos([&] {
                ZJM05_GESXML::clsGestor_XML x;
                x.strQVSNET(strTexto);
                x.lngMaxDeclaraciones(101);
                x.lngMaxTamaño(1 << 30);
                x.booDesarrollo(true);
                x.booCargarFormato(strFormato);
                Plataforma::Coleccion datos;
                datos.booAgregar(QStringLiteral("B22222222"), QStringLiteral("K_1"));
                for (auto& l : listas)
                    x.AddDeclaracion(datos, l, false);
                if (!x.booGenerarFichero(strZip, datos, false)) std::fprintf(stderr, "no file\n");
            });
        }
        const double dblSuelo =
            dblProceso(QStringLiteral("md5sum '%1' > /dev/null && rm -f '%2' && zip -q -9 '%2' '%1'")
                           .arg(strTexto, dir.filePath(QStringLiteral("suelo.zip"))));
        Banco::Fila("Internet file, " + std::to_string(intDeclaraciones) + " declaration(s)",
                    std::to_string(intREGISTROS) + " records", dblSeg, dblSuelo, 3.0);
    }

    // The diskette file: 25 MB of lines of 250 characters.
    const QString strDisco = dir.filePath(QStringLiteral("DISCO.TXT"));
    auto Escribir = [&] {
        QFile f(strDisco);
        f.open(QIODevice::WriteOnly);
        QByteArray b;
        for (int i = 0; i < intREGISTROS; ++i)
            b += Registro(i).toLatin1() + "\r\n";
        f.write(b);
    };
    Escribir();
    const QString strDestino = dir.filePath(QStringLiteral("destino"));
    QDir().mkpath(strDestino);
    const double dblSuelo =
        dblProceso(QStringLiteral("cat '%1' > '%2/copia' && sync '%2/copia'").arg(strDisco, strDestino));
    QFile::remove(strDestino + QStringLiteral("/copia"));
    ZJM05_GESSALIDA::clsFicherosSalida salida;
    salida.strFicheroDisco(strDisco);
    salida.strFicheroSalida(QStringLiteral("RT2005"));
    salida.strIdioma(QStringLiteral("C"));
    int16_t intDiscos = 0;
    const double dblSeg = Banco::dblSegundos([&] { salida.booMostrar(intDiscos, strDestino); });
    Banco::Fila("Diskette volumes (" + std::to_string(intDiscos) + ")", "25 MB", dblSeg, dblSuelo, 3.0);
    return booFalloOrden ? 1 : 0;
}
