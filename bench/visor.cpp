// The submission-file viewer over a return of 100,000 records (one submitter, 100 withholders of
// 1000 recipients each, about 25 MB as a diskette file, 28 MB as the Internet file's text): the
// tree's load, its memory per record (the tree holds a position and a short text, never the
// record), and its clearing; beside each, the floor: a bare read of the same lines (buffered
// reads, line ends found, nothing else). The Internet file's load counts from its unpacked text.
#include "Banco.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "F_PANTALLA_VISOR.h"
#include "ModeloArbolVisor.h"
#include "clsCompresorZip.h"
#include "clsVisor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(4);
    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    const QString strStage = QStringLiteral(ZJ_STAGE_DIR);
    clsVisor visor;
    visor.strFicheroConfiguracion(dir.filePath("Visor.ini"));
    visor.strBDL(strStage + "/Visor.MDB");
    visor.strFicFormatoEntrada(strStage + "/MODIMP/_PRN/F_ENT.TXT");
    visor.strMascaraFicDisquete("*.*");
    visor.strMascaraFicInternet("*.Z83");
    if (!visor.booInicializar()) {
        std::fprintf(stderr, "the viewer does not load\n");
        return 1;
    }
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
    double dblBytesRegistro = 0;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        const double dblAntes = dblResidente();
        dblCarga = std::min(dblCarga, Banco::dblSegundos([&] { Cargar(rutaDisquete); }));
        // The first load only: the second reuses what the first one freed.
        if (vuelta == 0) dblBytesRegistro = (dblResidente() - dblAntes) / n;
        if (frm.Modelo().lngNodos() != n) {
            std::fprintf(stderr, "%d nodes for %d records\n", frm.Modelo().lngNodos(), n);
            return 1;
        }
        dblLimpieza = std::min(dblLimpieza, Banco::dblSegundos([&] { Cargar(dir.filePath("NO_EXISTE")); }));
    }
    Banco::Fila("visor: cargar fichero de disquete",
                strTamaño + ", " + std::to_string(bytDisquete.size() / 1000000) + " MB", dblCarga,
                dblSueloDisquete);
    Banco::Fila("visor: memoria del arbol",
                strTamaño + ", " + std::to_string(static_cast<long>(dblBytesRegistro)) +
                    " bytes por registro de " + std::to_string(registros[2].size()),
                dblCarga, dblSueloDisquete);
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
