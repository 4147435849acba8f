// The certificate print module's run over a large data file: the division into certificates, the
// record checks, the loading and the errors file. Its floor does the same work on the same lines in
// plain C++ (fixed-width fields cut at their places, the recipient's and the withholder's NIFs and
// the boxes that must not exceed others checked, each record of the errors file written by
// snprintf in its widths), and its errors file must be the module's byte for byte but for the
// run's date. 10,000 and 100,000 certificates (every one failing its checks: their NIFs' letters
// are wrong), each in a process of its own: the peak memory of the larger beside the smaller's
// must not grow.
#include "Banco.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "clsGestorProgreso.h"
#include "../MiK4R/clsMain.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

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

// ---- The floor: the same checks and records in plain C++

// The module's messages by code, in Spanish, as the file holds them (CP1252 bytes).
std::map<std::string, std::string> Mensajes(const QString& strFichero) {
    std::map<std::string, std::string> m;
    const QByteArray b = Leer(strFichero);
    for (const QByteArray& l : b.split('\n')) {
        const QList<QByteArray> c = l.trimmed().split('|');
        if (c.size() >= 3) m[c[0].toStdString()] = c[2].toStdString();
    }
    return m;
}

// An NIF of a natural person: eight digits and their control letter.
bool booNifPersona(const char* p) {
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        n = n * 10 + (p[i] - '0');
    }
    return p[8] == "TRWAGMYFPDXBNJZSQVHLCKE"[n % 23];
}

// An entity's NIF: its kind's letter, seven digits and their control digit.
bool booNifEntidad(const char* p) {
    if (std::strchr("ABCDEFGHJNPQRSUVW", p[0]) == nullptr || p[0] == 0) return false;
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const char c = p[1 + i];
        if (c < '0' || c > '9') return false;
        const int d = c - '0';
        suma += i % 2 == 0 ? (d * 2) / 10 + (d * 2) % 10 : d;
    }
    return p[8] == '0' + (10 - suma % 10) % 10;
}

// The errors file of the data file's certificates; false when a line is not one of the floor's.
bool booErroresPlanos(const QString& strDatos, const QString& strErrores,
                      const std::map<std::string, std::string>& mensajes) {
    FILE* f = std::fopen(QFile::encodeName(strDatos).constData(), "rb");
    if (f == nullptr) return false;
    std::string salida;
    char reg[256];
    // A description longer than its field goes on in lines of code "000", broken at a blank.
    const auto Registro = [&](int n, const char* ref, const char* codigo, const char* tipo,
                              std::string desc) {
        for (bool booPrimera = true;; booPrimera = false) {
            std::string strTrozo = desc;
            desc.clear();
            if (strTrozo.size() > 100) {
                const size_t lngCorte = strTrozo.rfind(' ', 100);
                const bool booBlanco = lngCorte != std::string::npos && lngCorte > 0;
                desc = strTrozo.substr(booBlanco ? lngCorte + 1 : 100);
                strTrozo.resize(booBlanco ? lngCorte : 100);
            }
            std::snprintf(reg, sizeof reg, "%010d %-20.20s %-5.5s %-5.5s %-100.100s\r\n", n, ref,
                          booPrimera ? codigo : "000", booPrimera ? tipo : "-----", strTrozo.c_str());
            salida += reg;
            if (desc.empty()) break;
        }
    };
    const auto Texto = [&](const char* codigo) {
        const auto it = mensajes.find(codigo);
        return it == mensajes.end() ? std::string() : it->second;
    };
    Registro(
        0, "----------", "094", "MEN",
        Texto("094") + ' ' +
            QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString() +
            ' ' + QFile::encodeName(strDatos).toStdString());
    char linea[512];
    int n = 0, intFallos = 0;
    char ref[14] = {}, nifPer[10] = {}, nifRet[10] = {};
    long long casillas[11] = {};
    bool booBien = true;
    const auto Cerrar = [&] {
        if (n == 0) return;
        if (!booNifPersona(nifPer)) {
            Registro(n, ref, "161", "GRV", Texto("161") + nifPer);
            ++intFallos;
        }
        if (!booNifEntidad(nifRet)) {
            Registro(n, ref, "162", "GRV", Texto("162") + nifRet);
            ++intFallos;
        }
        for (int k = 1; k <= 5; ++k)
            if (casillas[2 * k] > casillas[2 * k - 1]) {
                char cas[32];
                std::snprintf(cas, sizeof cas, " %02d > %02d )", 2 * k, 2 * k - 1);
                Registro(n, ref, k % 2 ? "165" : "166", "GRV", Texto(k % 2 ? "165" : "166") + cas);
                ++intFallos;
            }
        Registro(n, ref, intFallos ? "099" : "098", "MEN", Texto(intFallos ? "099" : "098"));
    };
    while (std::fgets(linea, sizeof linea, f)) {
        const size_t lngLargo = std::strcspn(linea, "\r\n");
        linea[lngLargo] = 0;
        if (std::strncmp(linea, "R01", 3) == 0 && lngLargo >= 78) {
            Cerrar();
            ++n;
            intFallos = 0;
            std::memset(casillas, 0, sizeof casillas);
            std::memcpy(nifPer, linea + 10, 9);
            std::memcpy(nifRet, linea + 59, 9);
        } else if (std::strncmp(linea, "R04", 3) == 0 && lngLargo >= 16) {
            std::memcpy(ref, linea + 3, 13);
            for (int i = 12; i >= 0 && ref[i] == ' '; --i)
                ref[i] = 0;
        } else if (std::strncmp(linea, "P00IM", 5) == 0 && lngLargo == 22) {
            const int c = std::atoi(std::string(linea + 5, 3).c_str());
            long long v = 0;
            for (int i = 9; i < 22; ++i) {
                if (linea[i] < '0' || linea[i] > '9') booBien = false;
                v = v * 10 + (linea[i] - '0');
            }
            if (c >= 1 && c <= 10) casillas[c] = linea[8] == '-' ? -v : v;
        } else if (std::strncmp(linea, "R05", 3) != 0) {
            booBien = false;
        }
    }
    Cerrar();
    std::fclose(f);
    Escribir(strErrores, QByteArray::fromStdString(salida));
    return booBien;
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

    // The floor, and its errors file beside the module's (the run's date aside).
    const auto mensajes = Mensajes(strModulo + "/_PRN/MENSAJES_K4R.TXT");
    const QString strSuelo = dir.filePath("ERRORES_SUELO.TXT");
    bool booSuelo = false;
    const double dblSuelo =
        Banco::dblSegundos([&] { booSuelo = booErroresPlanos(strDatos, strSuelo, mensajes); });
    const QByteArray bytSuelo = Leer(strSuelo);
    const auto DesdeElPrimero = [](const QByteArray& b) { return b.mid(b.indexOf("\r\n0000000001 ")); };
    if (!booSuelo || DesdeElPrimero(bytSuelo) != DesdeElPrimero(bytErrores) ||
        bytSuelo.count('\n') != bytErrores.count('\n')) {
        std::fprintf(stderr, "modulo_k4r: the floor's errors file (%lld bytes) is not the module's (%lld)\n",
                     static_cast<long long>(bytSuelo.size()), static_cast<long long>(bytErrores.size()));
        booBien = false;
    }
    Banco::Fila("modulo_k4r_ejecucion", std::to_string(kCertificados) + " certificados", dblModulo, dblSuelo,
                3.0, dblPico, p_dblObjetivoPico);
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
    const bool booPequeno =
        Banco::booEjecutarseCon({QStringLiteral("10000"), QStringLiteral("0")}, &bytSalida);
    const double dblObjetivo = Banco::dblPicoSinCrecer(Banco::dblPicoUltimaFila(bytSalida));
    const bool booGrande = Banco::booEjecutarseCon({QStringLiteral("100000"), QString::number(dblObjetivo)});
    return booPequeno && booGrande ? 0 : 1;
}
