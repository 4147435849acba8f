// Not a benchmark: imports of a varied set of data files through the wizard and the main program's
// import object, as the import command sets them up, every output written to a folder so that two
// builds can be compared byte for byte:
//   compara_importacion OUT          (each case in a process of its own, in OUT/<case>)
// Cases: withholders with their recipients (representatives, signed amounts, provinces, accented
// names) with the expenses question answered no and yes; the faults of a clerk's file (wrong NIFs,
// an unsigned signed field, a letter in a number, a recipient of another withholder, an orphan,
// records of no entity, lines too short and too long, a withholder without NIF refusing the rest);
// withholders already stored, their recipients added to or replaced; the DOS character set; a
// withholder twice in one file; and one large enough for every limit of the window (grids, log,
// list). OUT/<case>/SALIDA.TXT: what each step showed (counters, buttons, grids), every box, the
// import's list and last line, and the error tree as its window shows it (groups that hold
// errors); LOG_n.TXT: the log of refused lines; MARCAS.TXT: the import marks file;
// PAZ83W05.MDB: the working database, dumped by compara_importacion.sh with the sqlite3 tool.
#include "../Programa.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "F_IMPORTAR.h"
#include "PrepararImportacion.h"
#include "clsArbolErrores.h"
#include "clsGesImportacion.h"
#include "clsGestorMarImpPA.h"
#include "clsImportador.h"
#include "ctrlGridFlex.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace Programa;
using ZJ05_GESIMPORTACION::F_IMPORTAR;
using ZJ05_VOZIDO::clsProcesadorFicheros;

namespace {

const QString strSTAGE = QStringLiteral(ZJ_STAGE_DIR);

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// A record of the data file with its defaults and those fields set.
QString Linea(const clsProcesadorFicheros& p, const char* tipo,
              std::initializer_list<std::pair<const char*, QString>> valores) {
    const QString strTipo = QString::fromLatin1(tipo);
    QString r = p.strGenerarRegistroValDefecto(strTipo);
    for (const auto& [campo, valor] : valores)
        p.booFTO_AsignarValor(r, valor, QString::fromLatin1(campo), QString(), 0, strTipo);
    return r;
}

QString Retenedor(const clsProcesadorFicheros& p, const QString& nif, const QString& nombre,
                  std::initializer_list<std::pair<const char*, QString>> otros = {}) {
    QString r = Linea(p, "1",
                      {{"MODELO_1", U("Z83")}, {"EJERCICIO_1", U("2005")}, {"NIF_RET_1", nif},
                       {"NOMBRE_RET_1", nombre}});
    for (const auto& [campo, valor] : otros)
        p.booFTO_AsignarValor(r, valor, QString::fromLatin1(campo), QString(), 0, U("1"));
    return r;
}

// Recipient i of a withholder: its fields vary with i (keys, provinces, signs, representatives).
QString Perceptor(const clsProcesadorFicheros& p, const QString& nifRet, int i,
                  std::initializer_list<std::pair<const char*, QString>> otros = {}) {
    static const char* const nombres[] = {"GARCIA LOPEZ, ANA", "Muñoz Ibáñez, José", "ETXEBERRIA, IKER",
                                          "Peña Güell, Íñigo", "O'NEILL RUIZ, MARÍA", "LOPEZ, MIREN"};
    static const char* const claves[] = {"A", "B", "E", "F", "G", "H", "L", "M"};
    static const char* const provincias[] = {"48", "20", "01", "99", "28"};
    QString r = Linea(p, "2",
                      {{"MODELO_2", U("Z83")},
                       {"EJERCICIO_2", U("2005")},
                       {"NIF_RET_2", nifRet},
                       {"NIF_PER_2", i % 11 == 4 ? QString() : strNif(i)},
                       {"NIF_REP_2", i % 11 == 4 || i % 13 == 6 ? strNif(50000 + i) : QString()},
                       {"NOM_PER_2", U(nombres[i % 6]) + u' ' + QString::number(i)},
                       {"COD_PRO", U(provincias[i % 5])},
                       {"CLAVE_PER", U(claves[i % 8])},
                       {"EJER_DEVEN", i % 7 == 3 ? U("2004") : U("2005")},
                       {"SIGNO_PERC_INT", i % 9 == 2 ? U("N") : QString()},
                       {"IMP_PERC_INT", QString::number(100000 + 37 * i)},
                       {"VAL_PER_ESP", QString::number(i % 4 == 0 ? 0 : 2500 + i)},
                       {"RET_PRACT", QString::number(15000 + 11 * i)},
                       {"GASTOS_SEG_SOC", QString::number(i % 3 == 0 ? 0 : 6000 + i)},
                       {"DISCAPACIDAD", i % 5 == 1 ? U("2") : QString()},
                       {"TOT_DESCEN", QString::number(i % 4)}});
    for (const auto& [campo, valor] : otros)
        p.booFTO_AsignarValor(r, valor, QString::fromLatin1(campo), QString(), 0, U("2"));
    return r;
}

// Writes a field's text as it stands into a record, whatever its type (a fault the engine refuses
// to write).
void Sobrescribir(QString& linea, int lngPosicion, const QString& texto) {
    linea.replace(lngPosicion - 1, texto.size(), texto);
}

bool booFichero(const QString& ruta, const QStringList& lineas, bool booOem = false) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytAnsi = Plataforma::bytAAnsi(lineas.join(U("\r\n")) + U("\r\n"));
    f.write(booOem ? Plataforma::bytAnsiAOem(bytAnsi) : bytAnsi);
    return f.flush();
}

// A fresh working database with its submitter.
bool booBaseNueva(const QString& strRuta) {
    QFile::remove(strRuta);
    if (!QFile::copy(strSTAGE + U("/PAZ83W05.MDB"), strRuta)) return false;
    QFile::setPermissions(strRuta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(strRuta.toUtf8().constData(), &db) != SQLITE_OK) return false;
    const bool boo =
        sqlite3_exec(db,
                     "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000009', 'GESTORIA');"
                     "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TIPO_CONTACTO) "
                     "VALUES ('PRESENTADOR', 'A48000009', 'Perez, Juan', 'P');",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return boo;
}

// One import of a case: the file, its character set, the answers to the boxes, the option of step
// 2 (-1: none chosen).
struct Importacion {
    QStringList lineas;
    bool booAscii = false;
    std::vector<Plataforma::RespuestaDialogo> respuestas;
    int intOpcion = -1;
};

struct Caso {
    const char* szNombre;
    std::function<std::vector<Importacion>(const clsProcesadorFicheros&)> importaciones;
};

// What the user sees of one block of the entity area and its grid.
void EscribirPaso(QTextStream& s, F_IMPORTAR& frm) {
    s << "paso " << frm.lngPaso() << "\n";
    for (int k = 0; k < 10; ++k) {
        QLabel* l = frm.lblProcesados(k);
        if (!l) continue;
        s << "  bloque " << k << " " << frm.lblEntidad(k)->text() << ": " << l->text() << '/'
          << frm.lblCorrectos(k)->text() << '/' << frm.lblErroneos(k)->text() << '/' << frm.lblRechazados(k)->text()
          << "\n";
        const ZJ05_GESPAN::ctrlGridFlex* g = frm.GrdEntidad(k);
        s << "  rejilla " << k << ": " << g->Rows() << " filas\n";
        for (int32_t f = 0; f < g->Rows(); ++f) {
            QStringList celdas;
            for (int32_t c = 0; c < g->Cols(); ++c)
                if (!g->TextMatrix(f, c).isEmpty()) celdas << g->TextMatrix(f, c);
            s << "    " << celdas.join(u'|') << "\n";
        }
    }
    if (QLabel* o = frm.lblRechazados(F_IMPORTAR::intOTROS)) s << "  otros " << o->text() << "\n";
    s << "  botones";
    for (int i = 0; i < 5; ++i)
        s << ' ' << i << (frm.cmd(i).isVisible() ? "v" : "-") << (frm.cmd(i).isEnabled() ? "e" : "-");
    s << "\n";
}

// The tree as its window shows it: the groups that hold errors, themselves or below.
void EscribirArbol(QTextStream& s, const ZJ05_GESPRE::clsArbolErrores& arbol) {
    const auto& grupos = *arbol.colErrores();
    s << "arbol: " << arbol.lngNumErrores() << " errores" << (arbol.booDemasiadosErrores() ? ", demasiados" : "")
      << "\n";
    std::function<void(const ZJ05_GESPRE::clsGrupoErrores&, int)> Grupo =
        [&](const ZJ05_GESPRE::clsGrupoErrores& g, int nivel) {
            if (g.lngNumeroErrores(grupos) == 0) return;
            s << QString(2 * nivel, u' ') << g.strClave() << " [" << g.strTipoGrupo() << (g.booDesplegado() ? "+" : "")
              << "] " << g.strDescripcion() << "\n";
            for (const auto& e : g.colErrores())
                s << QString(2 * nivel + 2, u' ') << "* " << e.strMensaje << " | " << e.strCampo << " | " << e.strValor
                  << "\n";
            for (const auto& h : g.colHijos())
                if (const auto* hijo = grupos.pItem(h.valor)) Grupo(*hijo, nivel + 1);
        };
    for (const auto& e : grupos)
        if (e.valor.strClavePadre().isEmpty()) Grupo(e.valor, 0);
}

bool booCaso(const Caso& caso, const QString& strSalida) {
    const QString strCarpeta = strSalida + u'/' + U(caso.szNombre);
    const QString strPrograma = strCarpeta + U("/PROGRAMA");
    QDir(strCarpeta).removeRecursively();
    QDir().mkpath(strPrograma + U("/MODIMP/_PRN"));
    const QString strLectura = strPrograma + U("/PAZ83R05.MDB");
    const QString strW = strCarpeta + U("/PAZ83W05.MDB");
    if (!QFile::copy(strSTAGE + U("/PAZ83R05.MDB"), strLectura) ||
        !QFile::copy(strSTAGE + U("/MODIMP/_PRN/F_ENT.TXT"), strPrograma + U("/MODIMP/_PRN/F_ENT.TXT")) ||
        !booBaseNueva(strW))
        return false;
    Plataforma::FijarCarpetaPrograma(strPrograma);
    PAZ83::gstrCarpetaTrabajo = strCarpeta;
    clsProcesadorFicheros proc;
    if (!proc.booFormatos_Cargar(strSTAGE + U("/MODIMP/_PRN/F_ENT.TXT"))) return false;

    const LiberarAlSalir liberar;
    if (!booGestoresDelPrograma(strLectura, strW, PAZ83::gstrTITULO)) return false;
    QFile fSalida(strCarpeta + U("/SALIDA.TXT"));
    if (!fSalida.open(QIODevice::WriteOnly)) return false;
    QTextStream s(&fSalida);
    const std::vector<Importacion> importaciones = caso.importaciones(proc);
    int n = 0;
    for (const Importacion& imp : importaciones) {
        ++n;
        const QString strDatos = strCarpeta + U("/DATOS_%1.TXT").arg(n);
        if (!booFichero(strDatos, imp.lineas, imp.booAscii)) return false;
        auto guion = std::make_unique<Plataforma::DialogosGuion>();
        Plataforma::DialogosGuion* pGuion = guion.get();
        for (const auto r : imp.respuestas)
            guion->EncolarRespuesta(r);
        auto anterior = Plataforma::EstablecerDialogos(std::move(guion));
        s << "== importacion " << n << " (" << imp.lineas.size() << " lineas)\n";
        std::shared_ptr<PAZ83::clsImportador> app;
        auto ges = PAZ83::CrearGestorImportacion(U("C"), app);
        if (!ges) return false;
        // As the import command shows it: the questions of the import object go through the wizard.
        bool booHecho = false;
        std::function<void()> Pasos = [&] {
            F_IMPORTAR* pFrm = ges->frmImportar();
            // Once the window has loaded (its lists filled): the timer may fire inside the load.
            if (!pFrm || pFrm->cboFormato().count() == 0) {
                QTimer::singleShot(10, Pasos);
                return;
            }
            F_IMPORTAR& frm = *pFrm;
            frm.txt(0).setText(strDatos);
            frm.cboJuego().setCurrentIndex(imp.booAscii ? 1 : 0);
            frm.cmd(1).click();
            EscribirPaso(s, frm);
            EscribirArbol(s, *ges->objArbolErrores());
            QFile::copy(frm.strFicheroLog(), strCarpeta + U("/LOG_%1.TXT").arg(n));
            if (frm.cmd(1).isEnabled()) {
                frm.cmd(1).click();
                s << "paso " << frm.lngPaso() << " opciones " << frm.opt(0).isEnabled() << frm.opt(1).isEnabled()
                  << "\n";
                if (imp.intOpcion >= 0 && frm.opt(imp.intOpcion).isEnabled()) frm.opt(imp.intOpcion).setChecked(true);
                frm.cmd(1).click();
                s << "paso " << frm.lngPaso() << ": " << frm.lbl(9).text() << "\n";
                for (int i = 0; i < frm.lstErrores().count(); ++i)
                    s << "  " << frm.lstErrores().item(i)->text() << "\n";
            }
            booHecho = frm.lngPaso() == 3;
            frm.cmd(2).click();
        };
        QTimer::singleShot(0, Pasos);
        ges->MostrarVentana();
        if (!booHecho) {
            std::fprintf(stderr, "%s: import %d did not reach its last step\n", caso.szNombre, n);
            return false;
        }
        ges.reset();
        app.reset();
        for (const auto& c : pGuion->cajas)
            s << "caja [" << c.strTitulo << "] " << int(c.icono) << '/' << int(c.botones) << ": " << c.strTexto << "\n";
        Plataforma::EstablecerDialogos(std::move(anterior));
    }
    s.flush();
    ZJ05_GESIMPORTACION::clsGestorMarImpPA marcas;
    if (!marcas.booGenerarFicheroMarcas(*PAZ83::SentenciasRegistro::Dtb(), strCarpeta + U("/MARCAS.TXT"),
                                        strCarpeta + U("/PARAMETROS.INI")))
        return false;
    return true;
}

// The faults a clerk's file brings, in one file.
std::vector<Importacion> Errores(const clsProcesadorFicheros& p) {
    const QString retA = strCif('B', 9500000);
    const QString retMal = strCif('B', 9500001).left(8) + U("X");
    QStringList l;
    l << Perceptor(p, retA, 1);                   // before any withholder
    l << Linea(p, "0", {}) << Linea(p, "6", {}); // records of no entity
    l << Retenedor(p, retA, U("CONSTRUCCIONES AÑORGA, S.L."));
    l << Perceptor(p, retA, 2);
    QString malNif = Perceptor(p, retA, 3);
    Sobrescribir(malNif, 18, U("12345678A"));
    l << malNif;
    QString sinSigno = Perceptor(p, retA, 5);
    Sobrescribir(sinSigno, 115, U("00000000185175"));
    l << sinSigno;
    QString letra = Perceptor(p, retA, 7);
    Sobrescribir(letra, 102, U("00000012A4500"));
    l << letra;
    l << Perceptor(p, strCif('B', 9500002), 8); // of another withholder
    l << Perceptor(p, retA, 9).left(200);      // too short
    l << Perceptor(p, retA, 10) + U("XX");     // too long
    l << Perceptor(p, retA, 12).left(240);     // short by its filler only
    l << Linea(p, "8", {});
    l << Retenedor(p, retMal, U("EMPRESA CON ERRORES SA"), {{"CP", U("4800")}, {"MUNICIPIO", U("BILBAO")}});
    l << Perceptor(p, retMal, 13) << Perceptor(p, retMal, 14);
    l << Retenedor(p, QString(), U("SIN NIF"));
    l << Perceptor(p, retA, 15) << Retenedor(p, strCif('B', 9500003), U("DESPUES"));
    return {{l, false, {Plataforma::RespuestaDialogo::No}, -1}};
}

QStringList Retenedores(const clsProcesadorFicheros& p, int lngRetenedores, int lngPerceptores, int lngPrimero) {
    QStringList l;
    int k = 0;
    for (int r = 0; r < lngRetenedores; ++r) {
        const QString nif = strCif('B', 9500100 + lngPrimero + r);
        l << Retenedor(p, nif, U("EMPRESA %1 SA").arg(lngPrimero + r),
                       {{"SIGLAS", U("CL")}, {"VIA", U("MAYOR")}, {"NUMERO", U("7")}, {"MUNICIPIO", U("BILBAO")},
                        {"CP", U("48001")}, {"COMPLEMENTARIA", r % 3 == 1 ? U("C") : QString()},
                        {"SUSTITUTIVA", r % 3 == 2 ? U("S") : QString()}});
        for (int i = 0; i < lngPerceptores; ++i, ++k)
            l << Perceptor(p, nif, 100 * lngPrimero + k);
    }
    return l;
}

const std::vector<Caso>& Casos() {
    using R = Plataforma::RespuestaDialogo;
    static const std::vector<Caso> casos = {
        {"basico", [](const auto& p) { return std::vector<Importacion>{{Retenedores(p, 3, 9, 0), false, {R::No}, -1}}; }},
        {"gastos_si",
         [](const auto& p) { return std::vector<Importacion>{{Retenedores(p, 3, 9, 0), false, {R::Si}, -1}}; }},
        {"errores", Errores},
        {"existentes_sustituir",
         [](const auto& p) {
             QStringList segundo = Retenedores(p, 2, 4, 1);
             segundo << Retenedores(p, 1, 3, 7);
             return std::vector<Importacion>{{Retenedores(p, 2, 5, 0), false, {R::Si}, -1}, {segundo, false, {R::Si}, 1}};
         }},
        {"existentes_agregar",
         [](const auto& p) {
             return std::vector<Importacion>{{Retenedores(p, 2, 5, 0), false, {R::No}, -1},
                                             {Retenedores(p, 2, 4, 1), false, {R::No}, 0}};
         }},
        {"ascii", [](const auto& p) { return std::vector<Importacion>{{Retenedores(p, 2, 6, 0), true, {R::Si}, -1}}; }},
        {"repetido",
         [](const auto& p) {
             QStringList l = Retenedores(p, 2, 3, 0);
             l << Retenedores(p, 1, 2, 0);
             return std::vector<Importacion>{{Retenedores(p, 1, 2, 0), false, {R::No}, -1}, {l, false, {R::No}, 1}};
         }},
        {"grande",
         [](const auto& p) {
             QStringList l = Retenedores(p, 2, 700, 0);
             for (int i = 0; i < 620; ++i)
                 l << Linea(p, "6", {});
             l << Retenedores(p, 1, 20, 5);
             return std::vector<Importacion>{{l, false, {R::Si}, -1}};
         }},
    };
    return casos;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_importacion OUT\n");
        return 2;
    }
    const QString strSalida = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(strSalida);
    qputenv("QVS_WINDIR", strSalida.toUtf8());
    if (argc == 3) {
        for (const Caso& c : Casos())
            if (qstrcmp(c.szNombre, argv[2]) == 0) return booCaso(c, strSalida) ? 0 : 1;
        return 2;
    }
    bool booBien = true;
    for (const Caso& c : Casos())
        booBien = Banco::booEjecutarseCon({strSalida, QString::fromLatin1(c.szNombre)}) && booBien;
    return booBien ? 0 : 1;
}
