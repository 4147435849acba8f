// The certificate run over several recipients: the certificates' synthetic return
// (DatosCertificados.h, 10,000 recipients, two certificates each) chosen whole, each recipient
// computed, checked year by year and logged in the process window, written to the data file, the
// parameter file and a print module that ends at once (a fake), the run files kept. Floor: the
// composition of the same certificates alone (years, certificate, derivation, data-file lines),
// measured in the same run.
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

#include <cstdio>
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
    const double dblSuelo = Banco::dblMejorDe(2, [&] {
        QFile::remove(strSuelo);
        lngSuelo = lngCertificados(strSuelo);
    });
    if (!booBien || lngCertificadosRun != 2 * kPerceptores || lngSuelo != 2 * kPerceptores ||
        usuario.intRegistrosEsperando != 0 || !guion->cajas.empty()) {
        std::fprintf(stderr, "run %s, certificates %lld, floor %d, logs waiting %d, boxes %zu%s%s\n",
                     booBien ? "ended well" : "failed", static_cast<long long>(lngCertificadosRun), lngSuelo,
                     usuario.intRegistrosEsperando, guion->cajas.size(), guion->cajas.empty() ? "" : ": ",
                     guion->cajas.empty() ? "" : qPrintable(guion->cajas.front().strTexto));
        return 1;
    }
    const std::string strTamano = std::to_string(kPerceptores) + " perc., " +
                                  std::to_string(2 * kPerceptores) + " cert., " +
                                  std::to_string(bytDatos.size() / 1024) + " KB";
    Banco::Fila("certificados K4R: ejecucion de varios perceptores", strTamano, dblSeg, dblSuelo, 1.5);
    return 0;
}
