// The certificates of the certificates' synthetic return (DatosCertificados.h): for every
// recipient its line code and years, and for every year the assembled certificate, its derivation
// and its lines of the data file, as a certificate run makes them. Floor: the same lines read by
// one prepared sqlite3 query and the same records written by the record format engine alone.
#include "Banco.h"
#include "DatosCertificados.h"
#include "Programa.h"
#include "BancoSqlite.h"
#include "ClsMK4R.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "Moneda.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Variante.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <string>

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

using namespace DatosCertificados;

// The managers the certificate record needs, as the program's start-up makes them.
bool booGestores(const QString& strLectura, const QString& strEscritura) {
    return Programa::booGestoresDelPrograma(strLectura, strEscritura);
}

// The floor: one prepared query over the same lines, and the same records built by the engine.
int lngSuelo(const QString& strBD, const QString& strFichero) {
    // Gives the number of rows turned into certificates, or -1 when the database does not open,
    // the query does not compile or the file is not written whole. All the records gather in one
    // byte array and reach the disk in a single write at the end.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(strBD.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT C.NIF, P.NOMBRE, C.EJ_DEVENGO, C.IMP_PERC_INT, C.RETEN_PRACT, C.GAS_SEG_SOC "
                           "FROM PERCEPTOR C JOIN PERSONAS P ON P.NIF = C.NIF WHERE C.NIF_RET = ? "
                           "ORDER BY C.NIF, C.COD_PER",
                           -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    // Bound with SQLITE_STATIC, so SQLite keeps the pointer and takes no copy: ret has to stay
    // alive and unchanged until the last step of the query.
    const QByteArray ret = strRet().toLatin1();
    sqlite3_bind_text(st, 1, ret.constData(), -1, SQLITE_STATIC);
    const auto& fic = *PAZ83::goFicherosK4R;
    QByteArray bytes;
    int n = 0;
    // A NULL column comes back from SQLite as a null pointer, which fromLatin1 turns into a null
    // string.
    auto txt = [](sqlite3_stmt* s, int c) {
        return QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
    };
    // The items carry no key, so their order counts: record name, box, sign, amount in cents. The
    // added half rounds before the cast cuts: 0.29 * 100 is 28.999... in a double, which would be
    // cut to 28, and with the half gives 29. Sign and rounding both take the amount to be zero or
    // more.
    auto caja = [&](int partida, double importe) {
        Coleccion col;
        col.booAgregar(Variante(QStringLiteral("P00IM")));
        col.booAgregar(Variante(QString::number(partida)));
        col.booAgregar(Variante(QStringLiteral("+")));
        col.booAgregar(Variante(QString::number(static_cast<qint64>(importe * 100 + 0.5))));
        bytes += fic.strCOL_FTO(QStringLiteral("P00IM"), col).toLatin1() + "\r\n";
    };
    // One row makes one certificate, so n can be held against two per recipient: three records
    // from the same collection, then three or four box lines.
    while (sqlite3_step(st) == SQLITE_ROW) {
        Coleccion mac;
        // A NULL year also reads as 0 here, and 0 stands for 2005 in K_2. The raw value is kept
        // because the choice of boxes below still depends on it.
        const int32_t lngAnio = sqlite3_column_int(st, 2);
        mac.booAgregar(Variante(QStringLiteral("K4R")), QStringLiteral("K_1"));
        mac.booAgregar(Variante(QString::number(lngAnio == 0 ? 2005 : lngAnio)), QStringLiteral("K_2"));
        mac.booAgregar(Variante(QStringLiteral("C")), QStringLiteral("K_3"));
        mac.booAgregar(Variante(QStringLiteral("BILBAO")), QStringLiteral("K_4"));
        mac.booAgregar(Variante(QStringLiteral("5")), QStringLiteral("K_5"));
        mac.booAgregar(Variante(QStringLiteral("MARZO")), QStringLiteral("K_6"));
        mac.booAgregar(Variante(QStringLiteral("2006")), QStringLiteral("K_7"));
        mac.booAgregar(Variante(QString()), QStringLiteral("K_24"));
        mac.booAgregar(Variante(strRet()), QStringLiteral("K_201"));
        mac.booAgregar(Variante(QStringLiteral("EMPRESA SA")), QStringLiteral("K_202"));
        mac.booAgregar(Variante(QString()), QStringLiteral("K_216"));
        mac.booAgregar(Variante(QString()), QStringLiteral("K_217"));
        mac.booAgregar(Variante(txt(st, 0)), QStringLiteral("K_401"));
        mac.booAgregar(Variante(txt(st, 1)), QStringLiteral("K_404"));
        mac.booAgregar(Variante(QString()), QStringLiteral("K_408"));
        for (const char* f : {"R01", "R04", "R05"})
            bytes += fic.strGenerarRegistro(QString::fromLatin1(f), mac).toLatin1() + "\r\n";
        const double imp = sqlite3_column_double(st, 3);
        // Boxes 1 and 3 both carry the whole amount of the row.
        caja(1, imp);
        caja(3, imp);
        caja(4, sqlite3_column_double(st, 4));
        // Only a row with a year of its own gets box 34: year 2004 gives four box lines, year 0
        // gives three.
        if (lngAnio != 0) caja(34, sqlite3_column_double(st, 5));
        ++n;
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one
    // open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    // WriteOnly truncates, so each repetition of the floor leaves one set of records and not
    // several in a row.
    QFile f(strFichero);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return -1;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, whose constructor picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(1);
    // Locals are destroyed in reverse order, so this one goes after the temporary folder and
    // before the application, which is still alive at that moment.
    const Programa::LiberarAlSalir liberar;
    QTemporaryDir dir;
    const QString strLectura = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
    const QString strEscritura = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
    if (!QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"), strLectura) ||
        !QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strEscritura)) {
        std::fprintf(stderr, "no staged databases in %s\n", ZJ_STAGE_DIR);
        return 1;
    }
    // QFile::copy carries the permissions of the source over, so a read-only staged file would
    // give a working database that cannot be written.
    QFile::setPermissions(strEscritura, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!booDatos(strEscritura) || !booGestores(strLectura, strEscritura)) {
        std::fprintf(stderr, "the synthetic return could not be prepared\n");
        return 1;
    }
    // A box would be a failure of the path measured.
    Plataforma::GuionDialogosActivo guion;

    const QString strDatos = dir.filePath(QStringLiteral("QVSDAT.TXT"));
    int lngHechos = 0;
    // Timed once, while the floor below takes the best of three.
    const double dblSeg = Banco::dblSegundos([&] { lngHechos = lngCertificados(strDatos); });
    const qint64 lngBytes = QFileInfo(strDatos).size();
    const QString strSuelo = dir.filePath(QStringLiteral("SUELO.TXT"));
    int lngSuelo2 = 0;
    const double dblSuelo = Banco::dblMejorDe(3, [&] { lngSuelo2 = lngSuelo(strEscritura, strSuelo); });
    // No time is reported unless both sides made two certificates per recipient and no box came
    // up: a run that stopped early would otherwise look fast.
    if (lngHechos != 2 * kPerceptores || lngSuelo2 != 2 * kPerceptores || !guion->cajas.empty()) {
        std::fprintf(stderr, "certificates %d, floor %d, boxes %zu%s%s\n", lngHechos, lngSuelo2, guion->cajas.size(),
                     guion->cajas.empty() ? "" : ": ",
                     guion->cajas.empty() ? "" : qPrintable(guion->cajas.front().strTexto));
        return 1;
    }
    // Sizes are whole kilobytes, rounded down: 2047 bytes show as 1 KB.
    const std::string strTamano = std::to_string(kPerceptores) + " perc., 2 lin., " +
                                  std::to_string(lngBytes / 1024) + " KB (suelo " +
                                  std::to_string(QFileInfo(strSuelo).size() / 1024) + " KB)";
    Banco::Fila("certificados K4R: años, composición, cálculo, fichero", strTamano, dblSeg, dblSuelo, 25.0);
    return 0;
}
