// The certificate run over several recipients: the certificates' synthetic return
// (DatosCertificados.h, 10,000 recipients, two certificates each) chosen whole, each recipient
// computed, checked year by year and logged in the process window, written to the data file, the
// parameter file and a print module that ends at once (a fake), the run files kept. Floor: the same
// certificates composed straight from the database with sqlite3's C API and written by snprintf,
// measured in the same run: per recipient its person, its years and its lines (prepared statements
// bound per recipient, as the run asks for each one), the amounts summed by certificate year, and
// for each certificate its three records and a line for every box that holds an amount, in the
// data file's widths.
#include "Banco.h"
#include "Carpetas.h"
#include "ClsPresentacion.h"
#include "DatosCertificados.h"
#include "Dialogos.h"
#include "F_PROCESOK4R.h"
#include "Programa.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

using namespace DatosCertificados;

namespace {

// A control of a window by its name and index.
template <class T> T* Control(QWidget* w, const char* nombre, int indice) {
    for (T* c : w->findChildren<T*>(QString::fromLatin1(nombre)))
        if (c->property("Index").isValid() && c->property("Index").toInt() == indice) return c;
    return nullptr;
}

// The run's windows answered as a user would: the print options (place, copies, date, the PDF
// printer) accepted; a log left waiting for its exit button is closed and counted.
class Usuario : public QObject {
public:
    int intRegistrosEsperando = 0;
    Usuario() {
        m_temporizador.setInterval(5);
        connect(&m_temporizador, &QTimer::timeout, this, [this] { Revisar(); });
        m_temporizador.start();
    }

private:
    void Revisar() {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            d && d->objectName() == u"F_IMPRESORA" && !d->property("zjRespondido").isValid()) {
            d->setProperty("zjRespondido", true);
            const char* valores[] = {"BILBAO", "1", "1", "05/03/2006"};
            for (int i = 0; i < 4; ++i)
                if (auto* t = Control<QLineEdit>(d, "Txt", i)) t->setText(QString::fromLatin1(valores[i]));
            if (auto* cbo = d->findChild<QComboBox*>(QStringLiteral("cboImpresoras")))
                cbo->setCurrentIndex(cbo->findText(QStringLiteral("PDF")));
            if (auto* b = Control<QPushButton>(d, "Cmd", 0)) b->click();
        }
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<PAZ83::F_PROCESOK4R*>(w);
                f && f->booActivo && f->cmdSalir()->isEnabled()) {
                ++intRegistrosEsperando;
                f->cmdSalir()->click();
            }
    }
    QTimer m_temporizador;
};

bool booCopiar(const QString& strDesde, const QString& strHasta) {
    if (!QDir().mkpath(strHasta)) return false;
    for (const QString& f : QDir(strDesde).entryList(QDir::Files))
        if (!QFile::copy(strDesde + u'/' + f, strHasta + u'/' + f)) return false;
    return true;
}

// ---- The floor: sqlite3 and snprintf

// The certificates of the withholder's recipients written to strFichero; how many, -1 on a failure.
int lngCertificadosPlanos(const QString& strBD, const QString& strFichero) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* ejercicios = nullptr;
    sqlite3_stmt* lineas = nullptr;
    bool ok =
        sqlite3_prepare_v2(db, "SELECT NOMBRE, PRO_COD FROM PERSONAS WHERE NIF=?", -1, &persona, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT EJ_DEVENGO, GAS_SEG_SOC FROM PERCEPTOR WHERE NIF_RET=? AND NIF=? AND "
                           "COD_REP='0' ORDER BY COD_PER",
                           -1, &ejercicios, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC FROM PERCEPTOR WHERE "
                           "NIF_RET=? AND NIF=? AND COD_REP='0' ORDER BY COD_PER",
                           -1, &lineas, nullptr) == SQLITE_OK;
    FILE* f = ok ? std::fopen(QFile::encodeName(strFichero).constData(), "wb") : nullptr;
    const QByteArray ret = strRet().toLatin1();
    char buf[512];
    int lngHechos = 0;
    const auto Importe = [](double d) { return static_cast<long long>(d * 100.0 + (d < 0 ? -0.5 : 0.5)); };
    for (int i = 0; f && ok && i < kPerceptores; ++i) {
        const QByteArray nif = strNif(i).toLatin1();
        sqlite3_bind_text(persona, 1, nif.constData(), -1, SQLITE_STATIC);
        std::string strNombre, strProvincia;
        if (sqlite3_step(persona) == SQLITE_ROW) {
            strNombre = reinterpret_cast<const char*>(sqlite3_column_text(persona, 0));
            strProvincia = reinterpret_cast<const char*>(sqlite3_column_text(persona, 1));
        }
        sqlite3_reset(persona);
        // The certificate's years: 2005, and each year of a line with contributions.
        std::map<int, double[3]> sumas;
        sumas[2005][0] = 0;
        sqlite3_bind_text(ejercicios, 1, ret.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ejercicios, 2, nif.constData(), -1, SQLITE_STATIC);
        while (sqlite3_step(ejercicios) == SQLITE_ROW)
            if (sqlite3_column_double(ejercicios, 1) != 0) {
                const int a = sqlite3_column_int(ejercicios, 0);
                (void)sumas[a == 0 ? 2005 : a];
            }
        sqlite3_reset(ejercicios);
        sqlite3_bind_text(lineas, 1, ret.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(lineas, 2, nif.constData(), -1, SQLITE_STATIC);
        while (sqlite3_step(lineas) == SQLITE_ROW) {
            const int a = sqlite3_column_int(lineas, 0);
            double* s = sumas.count(a == 0 ? 2005 : a) ? sumas[a == 0 ? 2005 : a] : sumas[2005];
            for (int k = 0; k < 3; ++k)
                s[k] += sqlite3_column_double(lineas, 1 + k);
        }
        sqlite3_reset(lineas);
        for (const auto& [a, s] : sumas) {
            std::fprintf(f, "R01K4R%04d%-9s%-40.40s%-9s%-40.40s%-9s%-40s%2.2s000%38s\r\n", a, nif.constData(),
                         strNombre.c_str(), ret.constData(), "EMPRESA SA", "", "", strProvincia.c_str(), "");
            std::fprintf(f, "R04%-13s%-30s%-2s%-10s%-4s%38s\r\n", nif.constData(), "BILBAO", "05", "MARZO",
                         "2006", "");
            std::fprintf(f, "R05C%96s\r\n", "");
            // Boxes 1 and 3 the whole amount, 4 the withholding, 40 the contributions.
            const std::pair<int, long long> casillas[] = {
                {1, Importe(s[0])}, {3, Importe(s[0])}, {4, Importe(s[1])}, {40, Importe(s[2])}};
            for (const auto& [c, v] : casillas)
                if (v != 0) {
                    std::snprintf(buf, sizeof buf, "P00IM%03d%c%013lld\r\n", c, v < 0 ? '-' : '+',
                                  v < 0 ? -v : v);
                    std::fputs(buf, f);
                }
            ++lngHechos;
        }
    }
    if (f && std::fclose(f) != 0) ok = false;
    sqlite3_finalize(persona);
    sqlite3_finalize(ejercicios);
    sqlite3_finalize(lineas);
    sqlite3_close(db);
    return ok && f ? lngHechos : -1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(1);
    const Programa::LiberarAlSalir liberar;
    QTemporaryDir dir;
    // The program folder: the definitions database, the certificate module's definitions and a
    // module that ends well at once; the working database beside it.
    const QString strPrograma = dir.path();
    const QString strLectura = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
    const QString strEscritura = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
    const QString strModulo = dir.filePath(QStringLiteral("MK4R/ZJMK4R05"));
    if (!QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"), strLectura) ||
        !QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strEscritura) ||
        !booCopiar(QStringLiteral(ZJ_STAGE_DIR "/MK4R/_PRN"), dir.filePath(QStringLiteral("MK4R/_PRN")))) {
        std::fprintf(stderr, "no staged databases or certificate module in %s\n", ZJ_STAGE_DIR);
        return 1;
    }
    {
        QFile f(strModulo);
        if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\nexit 0\n") < 0) return 1;
    }
    QFile::setPermissions(strModulo,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(strEscritura, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Plataforma::FijarCarpetaPrograma(strPrograma);
    PAZ83::gstrCarpetaTrabajo = strPrograma;
    if (!booDatos(strEscritura) || !Programa::booGestoresDelPrograma(strLectura, strEscritura)) {
        std::fprintf(stderr, "the synthetic return could not be prepared\n");
        return 1;
    }
    // A box would be a failure of the path measured.
    Plataforma::GuionDialogosActivo guion;
    Usuario usuario;

    // Every recipient, as the choice of recipients hands them over.
    Coleccion elegidos;
    for (int i = 0; i < kPerceptores; ++i) {
        auto f = Coleccion::Nueva();
        f->booAgregar(Variante(strNif(i)), QStringLiteral("NIF_PER"));
        f->booAgregar(Variante(QStringLiteral("PERCEPTOR NUMERO %1").arg(i)), QStringLiteral("NOMBRE"));
        f->booAgregar(Variante(QStringLiteral("0")), QStringLiteral("COD_REP"));
        f->booAgregar(Variante(strRet()), QStringLiteral("NIF_RET"));
        f->booAgregar(Variante(QStringLiteral("EMPRESA SA")), QStringLiteral("NOMBRE_RET"));
        elegidos.booAgregar(Variante(f));
    }
    bool booBien = false;
    const double dblSeg = Banco::dblSegundos([&] {
        PAZ83::ClsPresentacion presentacion;
        bool booRefresh = false;
        booBien = presentacion.booRealizarPresentacionMK4R(elegidos, QStringLiteral("C"), booRefresh);
    });
    QByteArray bytDatos;
    {
        QFile f(dir.filePath(QStringLiteral("QVSDAT.TXT")));
        if (f.open(QIODevice::ReadOnly)) bytDatos = f.readAll();
    }
    const qsizetype lngCertificadosRun = bytDatos.count("R01K4R");

    const QString strSuelo = dir.filePath(QStringLiteral("SUELO.TXT"));
    int lngSuelo = 0;
    const double dblSuelo =
        Banco::dblMejorDe(2, [&] { lngSuelo = lngCertificadosPlanos(strEscritura, strSuelo); });
    const qsizetype lngLineasRun = bytDatos.count('\n');
    const qsizetype lngLineasSuelo = Banco::Leer(strSuelo).count('\n');
    std::printf("certificados_k4r: %lld lineas en el fichero de datos (suelo %lld)\n",
                static_cast<long long>(lngLineasRun), static_cast<long long>(lngLineasSuelo));
    // The floor writes as many lines as the run: the same certificates and boxes.
    if (!booBien || lngCertificadosRun != 2 * kPerceptores || lngSuelo != 2 * kPerceptores ||
        lngLineasSuelo != lngLineasRun || usuario.intRegistrosEsperando != 0 || !guion->cajas.empty()) {
        std::fprintf(stderr, "run %s, certificates %lld, floor %d, logs waiting %d, boxes %zu%s%s\n",
                     booBien ? "ended well" : "failed", static_cast<long long>(lngCertificadosRun), lngSuelo,
                     usuario.intRegistrosEsperando, guion->cajas.size(), guion->cajas.empty() ? "" : ": ",
                     guion->cajas.empty() ? "" : qPrintable(guion->cajas.front().strTexto));
        return 1;
    }
    const std::string strTamano = std::to_string(kPerceptores) + " perc., " +
                                  std::to_string(2 * kPerceptores) + " cert., " +
                                  std::to_string(bytDatos.size() / 1024) + " KB";
    Banco::Fila("certificados K4R: ejecucion de varios perceptores", strTamano, dblSeg, dblSuelo, 3.0);
    return 0;
}
