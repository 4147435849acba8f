// An import of a data file into a fresh working database through the main program's import object:
// one withholder with 100,000 recipients, and 500 withholders with 200 recipients each (and the
// same shapes at 10,000 recipients, so that growth beyond linear shows). The wizard's analysis,
// which checks every entity with the form's rules, and its import pass, which saves them through
// the record classes: seconds of each and of both, and peak memory; each shape in a process of
// its own, and the peak of 1 x 100,000 beside that of 1 x 10,000 (it must not grow with the file).
// Floor: the same file read and its lines cut at the places F_ENT.TXT gives, every NIF checked, and
// the values cut inserted by sqlite3 (persons, withholders, recipients, marks), one prepared
// statement a table in one transaction, into a copy of the same fresh database; the rows of each
// table must be as many as the import's.
#include "Banco.h"
#include "Programa.h"
#include "BancoSqlite.h"
#include "SueloLineas.h"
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

// The provinces' names by code, as the definitions give them (read before the floor's clock runs).
QHash<QByteArray, QByteArray> Provincias(const QString& strLectura) {
    QHash<QByteArray, QByteArray> h;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(strLectura.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT printf('%02d', CODIGO), TXT_CAS FROM LISTA_PROVINCIAS", -1, &st,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            h.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                     reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return h;
}

// The floor: the file cut by hand, its NIFs checked, its values inserted by bare sqlite3, one
// prepared statement a table, one transaction. Zero seconds when a line is refused.
double dblSuelo(const QString& strRuta, const QString& strFichero, const QString& strLectura) {
    SueloLineas::Formatos fmt;
    if (!fmt.booCargar(strSTAGE + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT")) || !booBaseNueva(strRuta)) return 0;
    using SueloLineas::bytCorte;
    const auto tipo = fmt.campo("1", "TIPO_REG");
    const auto nifRet1 = fmt.campo("1", "NIF_RET_1"), nombreRet = fmt.campo("1", "NOMBRE_RET_1");
    const auto nifRet2 = fmt.campo("2", "NIF_RET_2"), nifPer = fmt.campo("2", "NIF_PER_2"),
               nombrePer = fmt.campo("2", "NOM_PER_2"), provincia = fmt.campo("2", "COD_PRO"),
               clave = fmt.campo("2", "CLAVE_PER"), devengo = fmt.campo("2", "EJER_DEVEN"),
               percepcion = fmt.campo("2", "IMP_PERC_INT"), retencion = fmt.campo("2", "RET_PRACT"),
               gastos = fmt.campo("2", "GASTOS_SEG_SOC"), discapacidad = fmt.campo("2", "DISCAPACIDAD");
    const QHash<QByteArray, QByteArray> provincias = Provincias(strLectura);
    sqlite3* db = nullptr;
    if (sqlite3_open(strRuta.toUtf8().constData(), &db) != SQLITE_OK) return 0;
    bool booBien = true;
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
                           "VALUES (?, ?, '0', ?, ?, ?, ?, ?, ?, ?)",
                           -1, &rec, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (?)", -1, &mar,
                           nullptr);
        // The file's text (of the ANSI code page) as the database's UTF-8.
        auto Texto = [](sqlite3_stmt* s, int i, const QByteArray& bytAnsi) {
            const QByteArray b = QString::fromLatin1(bytAnsi).toUtf8();
            sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        };
        auto Importe = [](sqlite3_stmt* s, int i, const QByteArray& b) {
            sqlite3_bind_double(s, i, b.toDouble() / 100);
        };
        auto Paso = [&](sqlite3_stmt* s) {
            if (sqlite3_step(s) != SQLITE_DONE) {
                std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
                booBien = false;
            }
            sqlite3_reset(s);
        };
        int k = 0;
        booBien = SueloLineas::booLeerLineas(strFichero, [&](const QByteArray& l) {
            const QByteArray t = bytCorte(l, tipo);
            if (t == "1") {
                const QByteArray nif = bytCorte(l, nifRet1);
                if (!SueloLineas::booNifValido(nif)) return false;
                Texto(per, 1, nif);
                Texto(per, 2, bytCorte(l, nombreRet));
                sqlite3_bind_null(per, 3);
                sqlite3_bind_null(per, 4);
                Paso(per);
                Texto(ret, 1, nif);
                Paso(ret);
                Texto(mar, 1, nif);
                Paso(mar);
            } else if (t == "2") {
                const QByteArray nif = bytCorte(l, nifPer);
                if (!SueloLineas::booNifValido(nif) || !SueloLineas::booNifValido(bytCorte(l, nifRet2)))
                    return false;
                const QByteArray pro = bytCorte(l, provincia);
                Texto(per, 1, nif);
                Texto(per, 2, bytCorte(l, nombrePer).replace(',', ""));
                Texto(per, 3, pro);
                Texto(per, 4, provincias.value(pro));
                Paso(per);
                Texto(rec, 1, bytCorte(l, nifRet2));
                Texto(rec, 2, nif);
                sqlite3_bind_int(rec, 3, ++k);
                Texto(rec, 4, bytCorte(l, clave));
                sqlite3_bind_int(rec, 5, bytCorte(l, devengo).toInt());
                Importe(rec, 6, bytCorte(l, percepcion));
                Importe(rec, 7, bytCorte(l, retencion));
                Importe(rec, 8, bytCorte(l, gastos));
                Texto(rec, 9, bytCorte(l, discapacidad));
                Paso(rec);
            }
            return booBien;
        });
        for (sqlite3_stmt* s : {per, ret, rec, mar})
            sqlite3_finalize(s);
        Banco::booEjecutar(db, "COMMIT");
    });
    sqlite3_close(db);
    return booBien ? dbl : 0;
}

// The rows of each table the import fills, as one text ("PERSONAS 100001, ...").
QString strFilas(const QString& strRuta) {
    QString s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strRuta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return s;
    for (const char* t : {"PERSONAS", "RETENEDOR", "PERCEPTOR", "MARCAS_IMPORTACION"}) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + t;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            s += QStringLiteral("%1 %2, ").arg(QString::fromLatin1(t)).arg(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return s;
}

// The program's shared objects over the definitions and that working database.
bool booObjetos(const QString& strLectura, const QString& strEscritura) {
    return Programa::booGestoresDelPrograma(strLectura, strEscritura, PAZ83::gstrTITULO);
}

// One shape, in this process: the file, the floor, then the wizard over the import command's
// manager and object; false after a failure, said on stderr.
bool booMedir(const Forma& f, const QString& strCarpeta) {
    const QString strPrograma = strCarpeta + QStringLiteral("/PROGRAMA");
    const QString strTrabajo = strCarpeta + QStringLiteral("/TRABAJO");
    QDir().mkpath(strPrograma + QStringLiteral("/MODIMP/_PRN"));
    QDir().mkpath(strTrabajo);
    const QString strLectura = strPrograma + QStringLiteral("/PAZ83R05.MDB");
    QFile::copy(strSTAGE + QStringLiteral("/PAZ83R05.MDB"), strLectura);
    QFile::copy(strSTAGE + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"),
                strPrograma + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"));
    Plataforma::FijarCarpetaPrograma(strPrograma);
    PAZ83::gstrCarpetaTrabajo = strTrabajo;
    const QString strW = strTrabajo + QStringLiteral("/PAZ83W05.MDB");
    char szTamano[64];
    std::snprintf(szTamano, sizeof szTamano, "%dx%d", f.lngRetenedores, f.lngPerceptores);

    ZJ05_VOZIDO::clsProcesadorFicheros proc;
    if (!proc.booFormatos_Cargar(strSTAGE + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"))) return false;
    const QString strFichero = strCarpeta + QStringLiteral("/DATOS.TXT");
    if (!booFichero(strFichero, f, proc)) return false;
    const QString strSuelo = strCarpeta + QStringLiteral("/SUELO.MDB");
    const double dblFloor = dblSuelo(strSuelo, strFichero, strLectura);
    const double dblPicoSuelo = Banco::dblPicoMB();
    if (dblFloor <= 0) {
        std::fprintf(stderr, "%s: the floor refused a line\n", szTamano);
        return false;
    }

    const Programa::LiberarAlSalir liberar;
    if (!booBaseNueva(strW) || !booObjetos(strLectura, strW)) {
        std::fprintf(stderr, "no se cargan los objetos del programa\n");
        return false;
    }
    std::shared_ptr<PAZ83::clsImportador> imp;
    auto ges = PAZ83::CrearGestorImportacion(QStringLiteral("C"), imp);
    if (!ges) return false;
    double dblAnalisis = 0;
    double dblImportacion = 0;
    double dblPico = 0;
    {
        ZJ05_GESIMPORTACION::F_IMPORTAR frm;
        frm.objGesImportacion = ges.get();
        frm.show();
        frm.findChild<QLineEdit*>(QStringLiteral("txt"))->setText(strFichero);
        dblAnalisis = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        frm.cmd(1).click(); // no withholder is stored yet: straight on
        dblImportacion = Banco::dblSegundos([&] { frm.cmd(1).click(); });
        dblPico = Banco::dblPicoMB();
    }
    ges.reset();
    imp.reset();
    const bool booObjetivo = f.lngTotal() == 100000;
    Banco::Fila("importador: analisis", szTamano, dblAnalisis, dblFloor);
    Banco::Fila("importador: importacion", szTamano, dblImportacion, dblFloor);
    Banco::Fila("importador: analisis e importacion", szTamano, dblAnalisis + dblImportacion, dblFloor,
                booObjetivo ? 3.0 : 0.0, dblPico);
    Banco::Fila("importador: suelo (cortar, NIF, sqlite3)", szTamano, dblFloor, dblFloor, 0.0, dblPicoSuelo);
    // What came in, by the working database itself, beside what the floor inserted.
    PAZ83::SentenciasRegistro::LiberarSentencias();
    const QString strImportadas = strFilas(strW), strSueloFilas = strFilas(strSuelo);
    if (strImportadas.isEmpty() || strImportadas != strSueloFilas ||
        !strImportadas.contains(QStringLiteral("PERCEPTOR %1,").arg(f.lngTotal()))) {
        std::fprintf(stderr, "%s: stored %s; the floor %s\n", szTamano, qPrintable(strImportadas),
                     qPrintable(strSueloFilas));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plataforma::EstablecerDialogos(std::make_unique<Plataforma::DialogosSinUsuario>());
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    qputenv("QVS_WINDIR", dir.path().toUtf8());
    if (argc == 3) return booMedir({std::atoi(argv[1]), std::atoi(argv[2])}, dir.path()) ? 0 : 1;
    // Each shape in a process of its own, so that its peak memory is its own; the four rows of
    // each shape and the memory's growth.
    const std::vector<Forma> formas = {{1, 10000}, {1, 100000}, {50, 200}, {500, 200}};
    Banco::Filas(static_cast<int>(formas.size()) * 4 + 1);
    bool booBien = true;
    double dblPicoPequeno = 0, dblPicoGrande = 0, dblSeg = 0;
    for (const Forma& f : formas) {
        const double dbl = Banco::dblSegundos([&] {
            booBien = Banco::booEjecutarseCon({QString::number(f.lngRetenedores), QString::number(f.lngPerceptores)}) &&
                      booBien;
        });
        // The largest peak of the children so far: the first's, then the larger of the first two.
        if (f.lngRetenedores == 1 && f.lngPerceptores == 10000) dblPicoPequeno = Banco::dblPicoHijosMB();
        if (f.lngRetenedores == 1 && f.lngPerceptores == 100000) {
            dblPicoGrande = Banco::dblPicoHijosMB();
            dblSeg = dbl;
        }
    }
    if (booBien)
        Banco::Fila("importador: memoria de 1x100000 (al lado, la de 1x10000: " +
                        std::to_string(static_cast<int>(dblPicoPequeno)) + " MB)",
                    "1x100000", dblSeg, 0.0, 0.0, dblPicoGrande, Banco::dblPicoSinCrecer(dblPicoPequeno));
    return booBien ? 0 : 1;
}
