// The import wizard over a data file of one withholder and 100,000 recipients (and of 10,000, so
// that growth beyond linear shows): the analysis with an application object that accepts every
// record, then the import pass with one that does nothing; lines per second and peak memory.
// Floors, by hand with Qt's file and byte arrays over the same lines: for the analysis, each line
// read, its format known by its type, brought to the format's length, every field cut at the place
// F_ENT.TXT gives into its text and checked for its kind (digits, a sign and digits) and its mark
// (mandatory), the line kept; for the import pass, the lines read again and cut into their texts.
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
#include <QHash>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// A format of the format file ("format | counter | field | type | length | blind value | defines
// the type | description | mandatory | ..." a line; "|" opens a comment): its fields in order.
struct CampoPlano {
    int intInicio = 0;
    int intLongitud = 0;
    char chrTipo = 'T'; // T text, N digits, S a sign and digits
    bool booObligatorio = false;
};
struct FormatoPlano {
    int intLongitud = 0;
    std::vector<CampoPlano> campos;
};

QHash<char, FormatoPlano> FormatosPlanos(const QString& strFichero) {
    QHash<char, FormatoPlano> h;
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return h;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.trimmed().isEmpty() || l.startsWith('|')) continue;
        const QList<QByteArray> c = l.split('|');
        if (c.size() < 9 || c[0].trimmed().size() != 1) continue;
        bool booNumero = false;
        const int intLongitud = c[4].trimmed().toInt(&booNumero);
        if (!booNumero) continue;
        FormatoPlano& fmt = h[c[0].trimmed().at(0)];
        const QByteArray tipo = c[3].trimmed();
        fmt.campos.push_back({fmt.intLongitud, intLongitud,
                              tipo == "NUM"     ? 'N'
                              : tipo == "NUM+-" ? 'S'
                                                : 'T',
                              c[8].trimmed() == "S"});
        fmt.intLongitud += intLongitud;
    }
    return h;
}

// Each line of the file without its CR LF, its format (null when none) and the line as long as
// the format, to the function.
template <class F>
void LeerLineas(const QString& strRuta, const QHash<char, FormatoPlano>& formatos, F&& fn) {
    QFile f(strRuta);
    if (!f.open(QIODevice::ReadOnly)) return;
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        while (l.endsWith('\n') || l.endsWith('\r'))
            l.chop(1);
        const auto it = l.isEmpty() ? formatos.constEnd() : formatos.constFind(l.at(0));
        if (it == formatos.constEnd()) {
            fn(l, nullptr);
            continue;
        }
        if (l.size() < it->intLongitud)
            l.append(it->intLongitud - l.size(), ' ');
        else
            l.truncate(it->intLongitud);
        fn(l, &*it);
    }
}

bool booCifras(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// The analysis by hand: every line cut into its fields' texts and checked, and kept for the
// import pass; the lines refused in p_lngMalas.
double dblSueloAnalisis(const QString& strRuta, const QHash<char, FormatoPlano>& formatos, long& p_lngMalas) {
    return Banco::dblMejorDe(3, [&] {
        std::vector<QByteArray> lineas;
        std::vector<QString> campos;
        p_lngMalas = 0;
        LeerLineas(strRuta, formatos, [&](const QByteArray& l, const FormatoPlano* fmt) {
            if (!fmt) {
                ++p_lngMalas;
                return;
            }
            campos.clear();
            bool booBien = true;
            for (const CampoPlano& c : fmt->campos) {
                const QByteArray v =
                    QByteArray::fromRawData(l.constData() + c.intInicio, c.intLongitud).trimmed();
                if (c.booObligatorio && v.isEmpty()) booBien = false;
                if (c.chrTipo == 'N' && !booCifras(v.constData(), int(v.size()))) booBien = false;
                if (c.chrTipo == 'S' && !v.isEmpty() &&
                    !((v.at(0) == '-' || v.at(0) == '+' || v.at(0) == ' ' ||
                       (v.at(0) >= '0' && v.at(0) <= '9')) &&
                      booCifras(v.constData() + 1, int(v.size()) - 1)))
                    booBien = false;
                campos.push_back(QString::fromLatin1(v));
            }
            if (!booBien) ++p_lngMalas;
            lineas.push_back(l);
        });
    });
}

// The import pass by hand: the lines read again and cut into their fields' texts.
double dblSueloImportacion(const QString& strRuta, const QHash<char, FormatoPlano>& formatos,
                           long& p_lngLeidos) {
    return Banco::dblMejorDe(3, [&] {
        p_lngLeidos = 0;
        LeerLineas(strRuta, formatos, [&](const QByteArray& l, const FormatoPlano* fmt) {
            if (!fmt) return;
            std::vector<QString> campos;
            campos.reserve(fmt->campos.size());
            for (const CampoPlano& c : fmt->campos)
                campos.push_back(QString::fromLatin1(
                    QByteArray::fromRawData(l.constData() + c.intInicio, c.intLongitud).trimmed()));
            p_lngLeidos += !campos.empty();
        });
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
    const QHash<char, FormatoPlano> formatos = FormatosPlanos(strFORMATOS);
    long lngMalas = 0, lngLeidos = 0;
    const double dblFloorAnalisis = dblSueloAnalisis(strRuta, formatos, lngMalas);
    const double dblFloorImportacion = dblSueloImportacion(strRuta, formatos, lngLeidos);
    if (lngMalas != 0 || lngLeidos != n + 1) {
        std::fprintf(stderr, "%d lineas: the floor refused %ld and read %ld\n", n + 1, lngMalas, lngLeidos);
        return;
    }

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
        Banco::Fila("importacion: analisis", strTamano(n, dblAnalisis), dblAnalisis, dblFloorAnalisis, 3.0);
        frm.cmd(1).click(); // the question about existing records: none
        dblImportacion = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        Banco::Fila("importacion: importacion", strTamano(n, dblImportacion), dblImportacion,
                    dblFloorImportacion, 3.0);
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
