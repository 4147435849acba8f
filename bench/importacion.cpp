// The import wizard over a data file of one withholder and 100,000 recipients (and of 10,000, so
// that growth beyond linear shows): the analysis with an application object that accepts every
// record, then the import pass with one that does nothing; lines per second and peak memory.
// Floor: the record format engine alone identifying, correcting, verifying and splitting the same
// lines, as the analysis asks it to.
#include "Banco.h"
#include "Carpetas.h"
#include "Coleccion.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "F_IMPORTAR.h"
#include "Variante.h"
#include "clsGesImportacion.h"
#include "clsProcesadorFicheros.h"
#include "iAppImportacion.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESIMPORTACION::clsGesImportacion;
using ZJ05_GESIMPORTACION::F_IMPORTAR;

namespace {

const QString strFORMATOS = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT");
const QString strDEFINICIONES = QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB");

// Accepts every record, imports nothing.
class AppAceptar : public ZJ05_GESIMPORTACION::iAppImportacion {
public:
    void CargarFormato(QString&) override {}
    bool booIdentificarRegistrosEspeciales(QString&, QString&, bool, QString&) override { return false; }
    bool booValidar(Coleccion&, const QString&, clsGesImportacion&, QString&, QString&, bool&, bool&,
                    Coleccion&) override {
        return true;
    }
    void AntesDeImportar(F_IMPORTAR&) override {}
    bool booImportar(Coleccion&, const QString&, Coleccion&, QString&, bool&, bool&, bool,
                     Coleccion&) override {
        ++lngImportados;
        return true;
    }
    long lngImportados = 0;
};

// A record of the format with its defaults and those fields set.
QString strLinea(const ZJ05_VOZIDO::clsProcesadorFicheros& p, const char* tipo,
                 std::initializer_list<std::pair<const char*, QString>> valores) {
    const QString strTipo = QString::fromLatin1(tipo);
    QString strRegistro = p.strGenerarRegistroValDefecto(strTipo);
    for (const auto& [szCampo, strValor] : valores)
        p.booFTO_AsignarValor(strRegistro, strValor, QString::fromLatin1(szCampo), QString(), 0, strTipo);
    return strRegistro;
}

// A withholder and n recipients of it, as CP1252 lines ended by CR LF.
bool booFichero(const QString& strRuta, int n, const ZJ05_VOZIDO::clsProcesadorFicheros& p) {
    QFile f(strRuta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QString strRet = QStringLiteral("A48000001");
    f.write(Plataforma::bytAAnsi(strLinea(p, "1",
                                          {{"MODELO_1", QStringLiteral("Z83")},
                                           {"EJERCICIO_1", QStringLiteral("2005")},
                                           {"NIF_RET_1", strRet},
                                           {"NOMBRE_RET_1", QStringLiteral("EMPRESA DE PRUEBA SA")}})) +
            "\r\n");
    for (int i = 0; i < n; ++i) {
        const QString strNif = QStringLiteral("%1T").arg(10000000 + i, 8, 10, QLatin1Char('0'));
        f.write(Plataforma::bytAAnsi(
                    strLinea(p, "2",
                             {{"MODELO_2", QStringLiteral("Z83")},
                              {"EJERCICIO_2", QStringLiteral("2005")},
                              {"NIF_RET_2", strRet},
                              {"NIF_PER_2", strNif},
                              {"NOM_PER_2", QStringLiteral("PERSONA DE PRUEBA ") + QString::number(i)},
                              {"CLAVE_PER", QStringLiteral("A")},
                              {"IMP_PERC_INT", QStringLiteral("0000001234500")}})) +
                "\r\n");
    }
    return f.flush();
}

// The engine alone: the calls the analysis makes of it for each line.
double dblSuelo(const QString& strRuta, const ZJ05_VOZIDO::clsProcesadorFicheros& p) {
    return Banco::dblMejorDe(3, [&] {
        QFile f(strRuta);
        if (!f.open(QIODevice::ReadOnly)) return;
        Coleccion mac;
        while (!f.atEnd()) {
            QByteArray byt = f.readLine();
            if (byt.endsWith('\n')) byt.chop(1);
            if (byt.endsWith('\r')) byt.chop(1);
            QString strLinea = Plataforma::strDesdeAnsi(byt);
            QString strFormato = p.strFormato(strLinea);
            if (strFormato.isEmpty()) continue;
            Coleccion modificaciones;
            Coleccion errores;
            const QString strCorregida = p.strCorregirErroresFormato(strLinea, strFormato, modificaciones);
            if (!strCorregida.isEmpty()) strLinea = strCorregida;
            p.booVerificarRegistro_Extendida(strLinea, errores, strFormato);
            p.booFTO_MAC(strLinea, mac, strFormato);
        }
    });
}

std::string strTamano(int n, double dblSeg) {
    char sz[64];
    std::snprintf(sz, sizeof sz, "%d (%.0f l/s)", n + 1, dblSeg > 0 ? (n + 1) / dblSeg : 0.0);
    return sz;
}

void Medir(int n, QTemporaryDir& dir) {
    ZJ05_VOZIDO::clsProcesadorFicheros proc;
    if (!proc.booFormatos_Cargar(strFORMATOS)) {
        std::fprintf(stderr, "no se cargan los formatos %s\n", qPrintable(strFORMATOS));
        return;
    }
    const QString strRuta = dir.filePath(QStringLiteral("DATOS_%1.TXT").arg(n));
    if (!booFichero(strRuta, n, proc)) return;
    const double dblFloor = dblSuelo(strRuta, proc);

    auto app = std::make_shared<AppAceptar>();
    clsGesImportacion ges;
    ges.StrFicheroINI(dir.filePath(QStringLiteral("PAZ83_2005.INI")));
    if (!ges.booInicializar(strDEFINICIONES) ||
        !ges.booAgregarFormato(QStringLiteral("OGZ2004"), strFORMATOS, QStringLiteral("2004"), false)) {
        std::fprintf(stderr, "no se inicializa el gestor de importaciones\n");
        return;
    }
    ges.objAppImportacion(app);
    double dblAnalisis = 0;
    double dblImportacion = 0;
    int lngDatos = 0;
    {
        F_IMPORTAR frm;
        frm.objGesImportacion = &ges;
        frm.show();
        frm.findChild<QLineEdit*>(QStringLiteral("txt"))->setText(strRuta);
        dblAnalisis = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        lngDatos = frm.colDatosImportados().Count();
        Banco::Fila("importacion: analisis", strTamano(n, dblAnalisis), dblAnalisis, dblFloor, 3.0);
        frm.cmd(1).click(); // the question about existing records: none
        dblImportacion = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        Banco::Fila("importacion: importacion", strTamano(n, dblImportacion), dblImportacion, dblFloor, 1.0);
    }
    if (lngDatos != n + 1 || app->lngImportados != n + 1)
        std::fprintf(stderr, "%d lineas: %d datos, %ld importados\n", n + 1, lngDatos, app->lngImportados);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(4);
    Plataforma::EstablecerDialogos(std::make_unique<Plataforma::DialogosSinUsuario>());
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    qputenv("QVS_WINDIR", dir.path().toUtf8());
    // The log of refused lines, if any, goes there too.
    Plataforma::FijarCarpetaPrograma(dir.path());
    for (int n : {10000, 100000})
        Medir(n, dir);
    return 0;
}
