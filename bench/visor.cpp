// The submission-file viewer over a return of 100,000 records (one submitter, 100 withholders of
// 1000 recipients each, about 25 MB as a diskette file, 28 MB as the Internet file's text): the
// tree's load and its clearing, beside a bare read of the same lines (buffered reads, line ends
// found, nothing else); the Internet file's load counts from its unpacked text. The tree's memory
// (it holds a position and a short text, never the record) is the peak of a process of its own
// that loads the diskette file into the shown window, beside the peak of one that, with the same
// window shown, reads the same lines bare and keeps of each what a tree's node holds (its parent,
// row, position, type and its content field's text): a tenth and 16 MB more at most.
#include "Banco.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "F_PANTALLA_VISOR.h"
#include "ModeloArbolVisor.h"
#include "SueloLineas.h"
#include "clsCompresorZip.h"
#include "clsVisor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <malloc.h>
#include <unistd.h>
#include <zip.h>

using namespace ZJ05_VISOR;

namespace {

constexpr int intRETENEDORES = 100;
constexpr int intPERCEPTORES = 1000;

// Resident memory of the process now, in bytes, once the allocator has given back what it holds
// free.
double dblResidente() {
    malloc_trim(0);
    std::ifstream f("/proc/self/statm");
    long paginas = 0, residentes = 0;
    f >> paginas >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// This process's own peak resident memory in MB: the peak of its image since it started, where the
// kernel's figure for a child (Banco::dblPicoMB) still counts the parent it was forked from.
double dblPicoPropioMB() {
    std::ifstream f("/proc/self/status");
    std::string strLinea;
    while (std::getline(f, strLinea))
        if (strLinea.rfind("VmHWM:", 0) == 0) return std::atof(strLinea.c_str() + 6) / 1024.0;
    return Banco::dblPicoMB();
}

QString Registro(const clsVisor& v, const QString& strFormato,
                 const std::vector<std::pair<QString, QString>>& campos) {
    QString r = v.VozIdoheros().strGenerarRegistroValDefecto(strFormato);
    for (const auto& [c, valor] : campos)
        v.VozIdoheros().booFTO_AsignarValor(r, valor, c, QString(), 0, strFormato);
    return r;
}

// The records of the return, in file order.
QStringList Registros(const clsVisor& v) {
    QStringList l;
    l << Registro(v, "0",
                  {{"MODELO_0", "Z83"},
                   {"EJERCICIO_0", "2005"},
                   {"NIF_PRE_0", "A11111111"},
                   {"NOMBRE_PRE", "ASESORIA DE PRUEBA"}});
    l << Registro(v, "6",
                  {{"EJERCICIO_6", "2005"}, {"NIF_PRE_6", "A11111111"}, {"NOM_CONTACTO", "CONTACTO"}});
    for (int r = 0; r < intRETENEDORES; ++r) {
        const QString strNombre = QStringLiteral("RETENEDOR %1").arg(r);
        l << Registro(v, "1",
                      {{"MODELO_1", "Z83"},
                       {"EJERCICIO_1", "2005"},
                       {"NIF_RET_1", "B22222222"},
                       {"NOMBRE_RET_1", strNombre}});
        l << Registro(v, "8",
                      {{"EJERCICIO_8", "2005"},
                       {"NIF_RET_8", "B22222222"},
                       {"NOMBRE_RET_8", strNombre},
                       {"REF_8", QStringLiteral("83%1").arg(r, 11, 10, QChar(u'0'))}});
        for (int p = 0; p < intPERCEPTORES; ++p)
            l << Registro(v, "2",
                          {{"MODELO_2", "Z83"},
                           {"EJERCICIO_2", "2005"},
                           {"NIF_RET_2", "B22222222"},
                           {"NOM_PER_2", QStringLiteral("PERCEPTOR %1 %2").arg(r).arg(p)},
                           {"CLAVE_PER", "A"},
                           {"IMP_PERC_INT", QString::number(100000 + p)}});
    }
    return l;
}

bool booEscribir(const QString& strRuta, const QByteArray& bytes) {
    QFile f(strRuta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The floor: the lines read and their ends found, in pieces of the size the viewer reads.
double dblLecturaPura(const QString& strRuta, long& lngLineas) {
    return Banco::dblMejorDe(3, [&] {
        std::FILE* f = std::fopen(QFile::encodeName(strRuta).constData(), "rb");
        if (!f) return;
        std::vector<char> buf(256 * 1024);
        long n = 0;
        size_t leido;
        while ((leido = std::fread(buf.data(), 1, buf.size(), f)) > 0)
            for (const char* p = buf.data();
                 (p = static_cast<const char*>(std::memchr(p, '\n', leido - (p - buf.data())))); ++p)
                ++n;
        std::fclose(f);
        lngLineas = n;
    });
}

// The viewer over the staged files, its settings in dir.
bool booPrepararVisor(clsVisor& visor, const QTemporaryDir& dir) {
    const QString strStage = QStringLiteral(ZJ_STAGE_DIR);
    visor.strFicheroConfiguracion(dir.filePath("Visor.ini"));
    visor.strBDL(strStage + "/Visor.MDB");
    visor.strFicFormatoEntrada(strStage + "/MODIMP/_PRN/F_ENT.TXT");
    visor.strMascaraFicDisquete("*.*");
    visor.strMascaraFicInternet("*.Z83");
    if (visor.booInicializar()) return true;
    std::fprintf(stderr, "the viewer does not load\n");
    return false;
}

// The line by which the floor's process says its peak to the parent.
constexpr const char* szPICO_SUELO = "visor: pico del suelo del arbol (MB) ";

// What the floor keeps of a record: what a tree's node holds.
struct NodoPlano {
    int32_t lngPadre;
    int32_t lngFila;
    qint64 lngPosicion;
    uint16_t intTipo;
    int32_t lngHijos;
    QString strValor;
};

// The floor's memory: the lines of the file read bare, each kept as a node under the latest record
// of its parent's type, the content field's text cut at its format's place; the number of nodes.
long lngNodosPlanos(const QString& strRuta) {
    SueloLineas::Formatos formatos;
    if (!formatos.booCargar(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT"))) return -1;
    struct Tipo {
        SueloLineas::Campo campo;
        char chPadre;
    };
    std::map<char, Tipo> tipos = {{'0', {formatos.campo("0", "NOMBRE_PRE"), 0}},
                                  {'6', {formatos.campo("6", "NOM_CONTACTO"), '0'}},
                                  {'1', {formatos.campo("1", "NOMBRE_RET_1"), '0'}},
                                  {'8', {formatos.campo("8", "REF_8"), '1'}},
                                  {'2', {formatos.campo("2", "NOM_PER_2"), '1'}}};
    std::vector<NodoPlano> nodos;
    std::vector<std::vector<int32_t>> hijos;
    std::map<char, int32_t> ultimo;
    qint64 lngPosicion = 0;
    const bool ok = SueloLineas::booLeerLineas(strRuta, [&](const QByteArray& l) {
        ++lngPosicion;
        const auto t = l.isEmpty() ? tipos.end() : tipos.find(l[0]);
        if (t == tipos.end()) return true;
        int32_t lngPadre = -1;
        if (const auto u = ultimo.find(t->second.chPadre); u != ultimo.end()) lngPadre = u->second;
        const auto lngNodo = static_cast<int32_t>(nodos.size());
        int32_t lngFila = 0;
        if (lngPadre >= 0) {
            NodoPlano& padre = nodos[static_cast<size_t>(lngPadre)];
            if (padre.lngHijos < 0) {
                padre.lngHijos = static_cast<int32_t>(hijos.size());
                hijos.emplace_back();
            }
            auto& h = hijos[static_cast<size_t>(padre.lngHijos)];
            lngFila = static_cast<int32_t>(h.size());
            h.push_back(lngNodo);
        }
        nodos.push_back({lngPadre, lngFila, lngPosicion, static_cast<uint16_t>(t->first), -1,
                         QString::fromLatin1(SueloLineas::bytCorte(l, t->second.campo))});
        ultimo[t->first] = lngNodo;
        return true;
    });
    return ok ? static_cast<long>(nodos.size()) : -1;
}

// A process of its own ("suelo" or "arbol", the file, its records, the floor's peak MB): the
// window shown, then the file's lines kept bare, or the file loaded into the tree and its row
// printed.
int intMemoria(const QString& strModo, const QString& strRuta, long lngRegistros, double dblPicoSuelo) {
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    clsVisor visor;
    if (!booPrepararVisor(visor, dir)) return 1;
    F_PANTALLA_VISOR frm;
    frm.objVisor(&visor);
    frm.show();
    QCoreApplication::processEvents();
    if (strModo == u"suelo") {
        const long n = lngNodosPlanos(strRuta);
        if (n != lngRegistros) {
            std::fprintf(stderr, "the floor kept %ld nodes for %ld records\n", n, lngRegistros);
            return 1;
        }
        std::printf("%s%.1f\n", szPICO_SUELO, dblPicoPropioMB());
        return 0;
    }
    const double dblAntes = dblResidente();
    guion->EncolarFichero(strRuta);
    const double dblCarga = Banco::dblSegundos([&] { frm.cmd_Click(0); });
    const double dblBytesRegistro = (dblResidente() - dblAntes) / static_cast<double>(lngRegistros);
    if (frm.Modelo().lngNodos() != lngRegistros) {
        std::fprintf(stderr, "%d nodes for %ld records\n", frm.Modelo().lngNodos(), lngRegistros);
        return 1;
    }
    Banco::Fila("visor: memoria del arbol",
                std::to_string(lngRegistros) + " registros, " +
                    std::to_string(static_cast<long>(dblBytesRegistro)) + " bytes por registro, suelo " +
                    std::to_string(static_cast<long>(dblPicoSuelo)) + " MB",
                dblCarga, 0.0, 0.0, dblPicoPropioMB(), Banco::dblPicoSinCrecer(dblPicoSuelo));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5)
        return intMemoria(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                          std::atol(argv[3]), std::atof(argv[4]));
    Banco::Filas(4);
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    clsVisor visor;
    if (!booPrepararVisor(visor, dir)) return 1;
    const QStringList registros = Registros(visor);
    const int n = static_cast<int>(registros.size());
    QString strDisquete, strInternet;
    for (int i = 0; i < n; ++i) {
        strDisquete += registros[i] + QStringLiteral("\r\n");
        strInternet +=
            QStringLiteral("<SUBREG ORDEN='%1'>").arg(i + 1) + registros[i] + QStringLiteral("</SUBREG>\r\n");
    }
    strInternet = QStringLiteral("<ENVIO>\r\n") + strInternet + QStringLiteral("</ENVIO>\r\n");
    const QByteArray bytDisquete = Plataforma::bytAAnsi(strDisquete);
    const QByteArray bytInternet = Plataforma::bytAAnsi(strInternet);
    const QString rutaDisquete = dir.filePath("DISQUETE.DAT");
    const QString rutaTexto = dir.filePath("QVSNET.TXT");
    const QString rutaZip = dir.filePath("ENVIO.Z83");
    if (!booEscribir(rutaDisquete, bytDisquete) || !booEscribir(rutaTexto, bytInternet)) return 1;
    {
        int e = 0;
        zip_t* z = zip_open(QFile::encodeName(rutaZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &e);
        zip_source_t* s = z ? zip_source_file(z, QFile::encodeName(rutaTexto).constData(), 0, -1) : nullptr;
        if (!s || zip_file_add(z, "QVSNET.TXT", s, 0) < 0 || zip_close(z) < 0) return 1;
    }

    long lngLineas = 0;
    const double dblSueloDisquete = dblLecturaPura(rutaDisquete, lngLineas);
    const double dblSueloInternet = dblLecturaPura(rutaTexto, lngLineas);
    const std::string strTamaño = std::to_string(n) + " registros";

    F_PANTALLA_VISOR frm;
    frm.objVisor(&visor);
    frm.show();
    QCoreApplication::processEvents();
    auto Cargar = [&](const QString& strRuta) {
        guion->EncolarFichero(strRuta);
        frm.cmd_Click(0);
    };
    // The diskette file: loaded twice (the second load clears the first), the better kept.
    double dblCarga = 1e300, dblLimpieza = 1e300;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        dblCarga = std::min(dblCarga, Banco::dblSegundos([&] { Cargar(rutaDisquete); }));
        if (frm.Modelo().lngNodos() != n) {
            std::fprintf(stderr, "%d nodes for %d records\n", frm.Modelo().lngNodos(), n);
            return 1;
        }
        dblLimpieza = std::min(dblLimpieza, Banco::dblSegundos([&] { Cargar(dir.filePath("NO_EXISTE")); }));
    }
    Banco::Fila("visor: cargar fichero de disquete",
                strTamaño + ", " + std::to_string(bytDisquete.size() / 1000000) + " MB", dblCarga,
                dblSueloDisquete);
    // The floor's process first, which says its peak.
    const QString strN = QString::number(n);
    QByteArray bytSuelo;
    if (!Banco::booEjecutarseCon({QStringLiteral("suelo"), rutaDisquete, strN, QStringLiteral("0")},
                                 &bytSuelo))
        return 1;
    double dblPicoSuelo = 0;
    for (const QByteArray& l : bytSuelo.split('\n'))
        if (l.startsWith(szPICO_SUELO))
            dblPicoSuelo = l.mid(static_cast<qsizetype>(std::strlen(szPICO_SUELO))).toDouble();
    if (dblPicoSuelo <= 0) {
        std::fprintf(stderr, "the floor's process said no peak\n");
        return 1;
    }
    if (!Banco::booEjecutarseCon(
            {QStringLiteral("arbol"), rutaDisquete, strN, QString::number(dblPicoSuelo)}))
        return 1;
    Banco::Fila("visor: vaciar el arbol", strTamaño, dblLimpieza, dblSueloDisquete);

    // The Internet file: its unpacking apart, the load of its unpacked text.
    const double dblInternet = Banco::dblSegundos([&] { Cargar(rutaZip); });
    if (frm.Modelo().lngNodos() != n) return 1;
    // What the window does before it reads: the first entry unpacked into a folder.
    const double dblUnzip = Banco::dblSegundos([&] {
        QTemporaryDir carpeta;
        clsCompresorZip zip;
        zip.setLngEntradasMaximas(1);
        zip.booDescomprimir(rutaZip, carpeta.path());
    });
    Banco::Fila("visor: cargar fichero de Internet (sin descomprimir)",
                strTamaño + ", " + std::to_string(bytInternet.size() / 1000000) + " MB",
                std::max(0.0, dblInternet - dblUnzip), dblSueloInternet);
    frm.close();
    return 0;
}
