// An import of a data file into a fresh working database through the main program's import object:
// one withholder with 100,000 recipients, and 500 withholders with 200 recipients each (and the
// same shapes at 10,000 recipients, so that growth beyond linear shows). The wizard's analysis,
// which checks every entity with the form's rules, and its import pass, which saves them through
// the record classes: seconds and peak memory of each, the import in a process of its own.
// Floor: sqlite3 inserting the same rows (persons, withholders, recipients, marks) with one
// prepared statement a table in one transaction into a copy of the same fresh database.
#include "Banco.h"
#include "Programa.h"
#include "BancoSqlite.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "F_IMPORTAR.h"
#include "PAZ83_MAIN.h"
#include "PrepararImportacion.h"
#include "SentenciasRegistro.h"
#include "clsGesImportacion.h"
#include "clsGesValZ83.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsImportador.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using Plataforma::Coleccion;

namespace {

const QString strSTAGE = QStringLiteral(ZJ_STAGE_DIR);

// A natural person's NIF of that number, with its letter.
QString strNifPersona(int n) {
    static const char szLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(szLetras[n % 23]);
}

// A company's NIF "B" + seven digits + its control digit.
QString strNifSociedad(int n) {
    const QString d = QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int c = d.at(i).digitValue();
        suma += i % 2 == 0 ? (c * 2) / 10 + (c * 2) % 10 : c;
    }
    return QStringLiteral("B") + d + QString::number((10 - suma % 10) % 10);
}

// A record of the format with its defaults and those fields set.
QString strLinea(const ZJ05_VOZIDO::clsProcesadorFicheros& p, const char* tipo,
                 std::initializer_list<std::pair<const char*, QString>> valores) {
    const QString strTipo = QString::fromLatin1(tipo);
    QString strRegistro = p.strGenerarRegistroValDefecto(strTipo);
    for (const auto& [szCampo, strValor] : valores)
        p.booFTO_AsignarValor(strRegistro, strValor, QString::fromLatin1(szCampo), QString(), 0, strTipo);
    return strRegistro;
}

struct Forma {
    int lngRetenedores = 1;
    int lngPerceptores = 0; // of each withholder
    int lngTotal() const { return lngRetenedores * lngPerceptores; }
};

// The data file of that shape, as CP1252 lines ended by CR LF.
bool booFichero(const QString& strRuta, const Forma& f, const ZJ05_VOZIDO::clsProcesadorFicheros& p) {
    QFile fic(strRuta);
    if (!fic.open(QIODevice::WriteOnly)) return false;
    int k = 0;
    for (int r = 0; r < f.lngRetenedores; ++r) {
        const QString strRet = strNifSociedad(9500000 + r);
        fic.write(Plataforma::bytAAnsi(strLinea(p, "1",
                                                {{"MODELO_1", QStringLiteral("Z83")},
                                                 {"EJERCICIO_1", QStringLiteral("2005")},
                                                 {"NIF_RET_1", strRet},
                                                 {"NOMBRE_RET_1", QStringLiteral("EMPRESA %1 SA").arg(r)}})) +
                  "\r\n");
        for (int i = 0; i < f.lngPerceptores; ++i, ++k)
            fic.write(
                Plataforma::bytAAnsi(strLinea(p, "2",
                                              {{"MODELO_2", QStringLiteral("Z83")},
                                               {"EJERCICIO_2", QStringLiteral("2005")},
                                               {"NIF_RET_2", strRet},
                                               {"NIF_PER_2", strNifPersona(10000000 + k)},
                                               {"NOM_PER_2", QStringLiteral("GARCIA LOPEZ, ANA %1").arg(k)},
                                               {"COD_PRO", QStringLiteral("48")},
                                               {"CLAVE_PER", QStringLiteral("A")},
                                               {"EJER_DEVEN", QStringLiteral("2005")},
                                               {"IMP_PERC_INT", QStringLiteral("1234500")},
                                               {"RET_PRACT", QStringLiteral("185175")},
                                               {"GASTOS_SEG_SOC", QStringLiteral("78000")}})) +
                "\r\n");
    }
    return fic.flush();
}

// A fresh working database with its submitter, as the installation leaves it and the user fills it.
bool booBaseNueva(const QString& strRuta) {
    QFile::remove(strRuta);
    if (!QFile::copy(strSTAGE + QStringLiteral("/PAZ83W05.MDB"), strRuta)) return false;
    QFile::setPermissions(strRuta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(strRuta.toUtf8().constData(), &db) != SQLITE_OK) return false;
    const bool boo =
        Banco::booEjecutar(db, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000009', 'GESTORIA')") &&
        Banco::booEjecutar(db, "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, "
                               "TIPO_CONTACTO) VALUES ('PRESENTADOR', 'A48000009', 'PEREZ JUAN', 'P')");
    sqlite3_close(db);
    return boo;
}

// The floor: the same rows by bare sqlite3, one prepared statement a table, one transaction.
double dblSuelo(const QString& strRuta, const Forma& f) {
    if (!booBaseNueva(strRuta)) return 0;
    sqlite3* db = nullptr;
    if (sqlite3_open(strRuta.toUtf8().constData(), &db) != SQLITE_OK) return 0;
    const double dbl = Banco::dblSegundos([&] {
        Banco::booEjecutar(db, "BEGIN");
        sqlite3_stmt* per = nullptr;
        sqlite3_stmt* ret = nullptr;
        sqlite3_stmt* rec = nullptr;
        sqlite3_stmt* mar = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES (?, ?, ?, ?)", -1,
                           &per, nullptr);
        sqlite3_prepare_v2(
            db, "INSERT INTO RETENEDOR (NIF, TIPO, TIPO_CONTACTO, EJERCICIO) VALUES (?, 'N', 'O', 2005)", -1,
            &ret, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, EJ_DEVENGO, "
                           "IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC, DISCAPACIDAD) "
                           "VALUES (?, ?, '0', ?, 'A', 2005, 12345, 1851.75, 780, '0')",
                           -1, &rec, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (?)", -1, &mar,
                           nullptr);
        auto Texto = [](sqlite3_stmt* s, int i, const QString& t) {
            const QByteArray b = t.toUtf8();
            sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        };
        auto Paso = [&](sqlite3_stmt* s) {
            if (sqlite3_step(s) != SQLITE_DONE) std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
            sqlite3_reset(s);
        };
        int k = 0;
        for (int r = 0; r < f.lngRetenedores; ++r) {
            const QString strRet = strNifSociedad(9500000 + r);
            Texto(per, 1, strRet);
            Texto(per, 2, QStringLiteral("EMPRESA %1 SA").arg(r));
            sqlite3_bind_null(per, 3);
            sqlite3_bind_null(per, 4);
            Paso(per);
            Texto(ret, 1, strRet);
            Paso(ret);
            Texto(mar, 1, strRet);
            Paso(mar);
            for (int i = 0; i < f.lngPerceptores; ++i, ++k) {
                const QString strNif = strNifPersona(10000000 + k);
                Texto(per, 1, strNif);
                Texto(per, 2, QStringLiteral("GARCIA LOPEZ ANA %1").arg(k));
                Texto(per, 3, QStringLiteral("48"));
                Texto(per, 4, QStringLiteral("VIZCAYA"));
                Paso(per);
                Texto(rec, 1, strRet);
                Texto(rec, 2, strNif);
                sqlite3_bind_int(rec, 3, k + 1);
                Paso(rec);
            }
        }
        for (sqlite3_stmt* s : {per, ret, rec, mar})
            sqlite3_finalize(s);
        Banco::booEjecutar(db, "COMMIT");
    });
    sqlite3_close(db);
    return dbl;
}

// The program's shared objects over the definitions and that working database.
bool booObjetos(const QString& strLectura, const QString& strEscritura) {
    return Programa::booGestoresDelPrograma(strLectura, strEscritura, PAZ83::gstrTITULO);
}

// One shape, in this process: the file, the floor, then the wizard over the import command's
// manager and object.
int Medir(const Forma& f, const QString& strCarpeta) {
    const QString strPrograma = strCarpeta + QStringLiteral("/PROGRAMA");
    const QString strTrabajo = strCarpeta + QStringLiteral("/TRABAJO");
    QDir().mkpath(strPrograma + QStringLiteral("/MODIMP/_PRN"));
    QDir().mkpath(strTrabajo);
    QFile::copy(strSTAGE + QStringLiteral("/PAZ83R05.MDB"), strPrograma + QStringLiteral("/PAZ83R05.MDB"));
    QFile::copy(strSTAGE + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"),
                strPrograma + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"));
    Plataforma::FijarCarpetaPrograma(strPrograma);
    PAZ83::gstrCarpetaTrabajo = strTrabajo;
    const QString strW = strTrabajo + QStringLiteral("/PAZ83W05.MDB");

    ZJ05_VOZIDO::clsProcesadorFicheros proc;
    if (!proc.booFormatos_Cargar(strSTAGE + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"))) return 1;
    const QString strFichero = strCarpeta + QStringLiteral("/DATOS.TXT");
    if (!booFichero(strFichero, f, proc)) return 1;
    const double dblFloor = dblSuelo(strCarpeta + QStringLiteral("/SUELO.MDB"), f);
    const double dblPicoSuelo = Banco::dblPicoMB();

    if (!booBaseNueva(strW) || !booObjetos(strPrograma + QStringLiteral("/PAZ83R05.MDB"), strW)) {
        std::fprintf(stderr, "no se cargan los objetos del programa\n");
        return 1;
    }
    std::shared_ptr<PAZ83::clsImportador> imp;
    auto ges = PAZ83::CrearGestorImportacion(QStringLiteral("C"), imp);
    if (!ges) return 1;
    char szTamano[64];
    std::snprintf(szTamano, sizeof szTamano, "%dx%d", f.lngRetenedores, f.lngPerceptores);
    double dblAnalisis = 0;
    double dblImportacion = 0;
    {
        ZJ05_GESIMPORTACION::F_IMPORTAR frm;
        frm.objGesImportacion = ges.get();
        frm.show();
        frm.findChild<QLineEdit*>(QStringLiteral("txt"))->setText(strFichero);
        dblAnalisis = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        Banco::Fila("importador: analisis", szTamano, dblAnalisis, dblFloor);
        frm.cmd(1).click(); // no withholder is stored yet: straight on
        dblImportacion = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        Banco::Fila("importador: importacion", szTamano, dblImportacion, dblFloor);
        Banco::Fila("importador: suelo sqlite3", szTamano, dblFloor, dblFloor, 0.0, dblPicoSuelo);
    }
    ges.reset();
    imp.reset();
    // What came in, by the working database itself.
    std::vector<QStringList> filas;
    PAZ83::SentenciasRegistro::booConsultar(QStringLiteral("SELECT count(*) FROM PERCEPTOR"), {}, filas,
                                            QString());
    const int lngGuardados = filas.empty() ? -1 : filas.front().value(0).toInt();
    if (lngGuardados != f.lngTotal())
        std::fprintf(stderr, "%s: %d recipients stored of %d\n", szTamano, lngGuardados, f.lngTotal());
    PAZ83::SentenciasRegistro::LiberarSentencias();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::EstablecerDialogos(std::make_unique<Plataforma::DialogosSinUsuario>());
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    qputenv("QVS_WINDIR", dir.path().toUtf8());
    if (argc == 3) return Medir({std::atoi(argv[1]), std::atoi(argv[2])}, dir.path());
    // Each shape in a process of its own, so that its peak memory is its own.
    const std::vector<Forma> formas = {{1, 10000}, {1, 100000}, {50, 200}, {500, 200}};
    for (const Forma& f : formas) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QString::number(f.lngRetenedores), QString::number(f.lngPerceptores)});
        p.waitForFinished(-1);
    }
    return 0;
}
