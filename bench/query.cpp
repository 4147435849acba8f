// The recipients query of one withholder with 10,000 and with 100,000 recipients: a search of three
// criteria (the withholder, a name that half of them hold, a least amount) loaded into the result
// list with its totals, and its PDF listing. The floor of the search is sqlite3 running the same
// statement with the same values, every column of every row read once; the floor of the listing
// is the same rows read so and drawn by QPdfWriter and QPainter, one line a row of as many
// characters as the listing's (the row's columns fitted to it), pages of as many lines under a
// header of the titles and the column heads. Then every recipient
// loaded and the list sorted by a heading click, by an amount and by the name; the floor of a sort
// is std::sort of the same keys read beforehand.
#include "Banco.h"
#include "SueloImpresion.h"
#include "BaseDatos.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "PAZ83_MAIN.h"
#include "ValoresBD.h"
#include "clsConsultas.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "ctlTextBox.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace PAZ83 {
// The statement the engine builds, as the floor runs it.
struct AccesoPruebasConsultas {
    // Hands out the SQL text and its bound values as clsConsultas builds them for f, so the floors
    // run the very statement that was timed. It has to be called while the form still holds the
    // criteria.
    static bool booSentencia(clsConsultas& c, iFormularioConsulta& f, QString& strSQL,
                             std::vector<Plataforma::Variante>& valores) {
        clsConsultas::SentenciaConsulta s;
        const bool boo = c.booGenerarConsulta(f, s);
        strSQL = s.strSQL;
        valores = s.valores;
        return boo;
    }
};
} // namespace PAZ83

namespace {

// The same NIF is spelled out in the SQL texts of booCrearDatos and SueloOrden; changing it here
// alone would leave the search without rows.
const char* const szRETENEDOR = "A11111111";

// The least form the query accepts: a widget that is its own Formulario, a row of text boxes and
// an empty table view. booMedir types the criteria straight into cajas.
class Pantalla : public QWidget, public PAZ83::iFormularioConsulta {
public:
    Pantalla() {
        setObjectName(QStringLiteral("F_CONSULTA_PER"));
        resize(631, 515);
        // The bound is inclusive, which gives 25 boxes. They share one object name and differ by
        // Index, and as they are appended in order, cajas[8] is the box whose Index is 8.
        for (int i = 0; i <= 24; ++i) {
            // The form is the Qt parent and deletes the boxes; cajas only points at them.
            auto* t = new PAZ83::ctlTextBox(this);
            t->setObjectName(QStringLiteral("Txt"));
            t->setProperty("Index", i);
            cajas.push_back(t);
        }
        lista = new QTableView(this);
    }
    QWidget& Formulario() override { return *this; }
    bool booDesarrollo() const override { return false; }
    std::vector<PAZ83::ctlTextBox*> cajas;
    QTableView* lista = nullptr;
};

// Runs SQL that returns no rows. False lets the && chains of booCrearDatos stop at the first
// statement that fails, which is printed with sqlite3's message.
bool booEjecutar(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::fprintf(stderr, "%s: %s\n", sql, error ? error : "?");
    // sqlite3_exec allocates the message, so sqlite3's own function has to release it.
    sqlite3_free(error);
    return false;
}

// The withholder and n recipients, in one transaction.
bool booCrearDatos(const QString& strRuta, int n) {
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(strRuta).constData(), &db) != SQLITE_OK) return false;
    // Without BEGIN each insert would be a transaction with its own commit, two for every
    // recipient.
    bool boo = booEjecutar(db, "BEGIN") &&
               booEjecutar(
                   db, "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) VALUES ('A11111111', 'EMPRESA', '48')") &&
               booEjecutar(db, "INSERT INTO RETENEDOR (NIF) VALUES ('A11111111')");
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* perceptor = nullptr;
    // Both statements are prepared once and bound again for each recipient. After an earlier
    // failure they stay null, which sqlite3_finalize accepts.
    boo = boo &&
          sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) VALUES (?, ?, '48')", -1,
                             &persona, nullptr) == SQLITE_OK &&
          sqlite3_prepare_v2(
              db,
              "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, SUBCLAVE,"
              " CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, VAL_PERC_ESP, ING_CUEN_EFEC,"
              " ING_CUEN_REP, CANT_NO_INTEG, PENS_COMP_CONY, GAS_SEG_SOC)"
              " VALUES ('A11111111', ?, '0', ?, 'A', 0, 0, 0, ?, ?, ?, ?, 0, 0, 0, ?)",
              -1, &perceptor, nullptr) == SQLITE_OK;
    for (int i = 1; boo && i <= n; ++i) {
        char nif[16], nombre[48];
        // Eight digits and a fixed letter: recipient 1 is 00000001Z. The counter keeps the NIFs
        // distinct, and PERSONAS and PERCEPTOR are joined by the same text.
        std::snprintf(nif, sizeof nif, "%08dZ", i);
        // Odd numbers are GARCIA and even ones LOPEZ, so the name criterion keeps exactly half of
        // an even n.
        std::snprintf(nombre, sizeof nombre, "%s APELLIDO NOMBRE %d", i % 2 ? "GARCIA" : "LOPEZ", i);
        sqlite3_bind_text(persona, 1, nif, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(persona, 2, nombre, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(perceptor, 1, nif, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(perceptor, 2, i);
        // Amounts run from 0.25 to 7498.75 and repeat every 5000 recipients. A minimum of 1000 is
        // first met at i % 5000 = 667 (1000.75, while 666 gives 999.25), which leaves 2167 GARCIA
        // rows in each 5000: 4334 of 10,000 recipients and 43,340 of 100,000.
        sqlite3_bind_double(perceptor, 3, (i % 5000) * 1.5 + 0.25);
        sqlite3_bind_double(perceptor, 4, (i % 700) * 0.15);
        sqlite3_bind_double(perceptor, 5, (i % 13) * 10.0);
        sqlite3_bind_double(perceptor, 6, (i % 11) * 1.05);
        sqlite3_bind_double(perceptor, 7, (i % 17) * 3.5);
        // The recipient is inserted only if its person was, and a failure of either ends the loop.
        boo = sqlite3_step(persona) == SQLITE_DONE && sqlite3_step(perceptor) == SQLITE_DONE;
        // A statement that has been stepped must be reset before it takes new values; otherwise
        // the next binds are refused.
        sqlite3_reset(persona);
        sqlite3_reset(perceptor);
    }
    // Statements are finalized before the close, because sqlite3_close refuses a connection that
    // still has some.
    sqlite3_finalize(persona);
    sqlite3_finalize(perceptor);
    // After a failure COMMIT is skipped, and closing the connection rolls the open transaction
    // back.
    boo = boo && booEjecutar(db, "COMMIT");
    sqlite3_close(db);
    return boo;
}

// The statement's values bound as the engine binds them: numbers as numbers, the rest as texts.
void Ligar(sqlite3_stmt* s, const std::vector<Plataforma::Variante>& valores) {
    for (size_t i = 0; i < valores.size(); ++i) {
        const Plataforma::Variante& v = valores[i];
        // sqlite3 numbers parameters from 1, so valores[0] goes to parameter 1.
        const int p = static_cast<int>(i) + 1;
        if (v.booEs(Plataforma::TipoVariante::Doble))
            sqlite3_bind_double(s, p, v.dblValor());
        else if (v.booEs(Plataforma::TipoVariante::Long))
            sqlite3_bind_int(s, p, v.lngValor());
        else
            sqlite3_bind_text(s, p, v.strCStr().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
}

// sqlite3 alone: the statement prepared, the values bound, every column of every row read.
double dblSuelo(const QString& strRuta, const QString& strSQL,
                const std::vector<Plataforma::Variante>& valores, int& intFilas) {
    // The connection is opened once, outside the timing; each of the three rounds prepares, binds
    // and reads again, and the best one counts.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(strRuta).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const double dbl = Banco::dblMejorDe(3, [&] {
        sqlite3_stmt* s = nullptr;
        const QByteArray sql = strSQL.toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
        Ligar(s, valores);
        // Set back in every round, or the count would be three times the rows and fail the
        // comparison in booMedir.
        intFilas = 0;
        size_t lngBytes = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++intFilas;
            // Asking for text makes sqlite3 convert numbers too. A NULL column gives a null
            // pointer and is skipped.
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                if (const unsigned char* t = sqlite3_column_text(s, c)) lngBytes += t[0];
        }
        sqlite3_finalize(s);
        // Uses the sum, so the compiler cannot drop the reads that feed it.
        if (lngBytes == 1) std::fprintf(stderr, " ");
    });
    sqlite3_close(db);
    return dbl;
}

// The listing's floor: the rows of the statement read by sqlite3 and drawn one line each, 70
// characters (the listing's portrait width), 22 lines of each page left to its header, foot and
// margin as the listing leaves them; the rows drawn, -1 on a failure.
int lngSueloListado(const QString& strRuta, const QString& strSQL, const std::vector<Plataforma::Variante>& valores,
                    const QString& strPdf) {
    constexpr int W = 70;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(strRuta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, strSQL.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
        // Needed after a failed open as well, since sqlite3 normally hands back a handle even
        // then; closing a null one does nothing.
        sqlite3_close(db);
        return -1;
    }
    Ligar(s, valores);
    SueloImpresion::Documento d(strPdf, QStringLiteral("Perceptores del retenedor"));
    const double dblAlto = d.dblAltoLinea();
    // A line height of 240 would give 70 - 22 = 48 rows a page. At least one is kept because the
    // page test below is an equality: with 0, k would pass it after the first row and no second
    // page would start.
    const int lngLineas = std::max(1, static_cast<int>(16838 / dblAlto) - 22);
    const int lngColumnas = sqlite3_column_count(s);
    // Integer division: 12 columns get 5 characters each. The inner max avoids dividing by zero,
    // the outer one keeps a character for each column when there are more than 70.
    const int lngAncho = std::max(1, W / std::max(1, lngColumnas));
    // k starts as a full page, so the first row opens page one and its header; an empty result
    // draws nothing.
    int n = 0, k = lngLineas;
    double y = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (k == lngLineas) {
            d.NuevaPagina();
            y = 0;
            const QString strCabeza[] = {QString(W, QChar(0x00AF)), QStringLiteral("Modelo Z83"),
                                         QStringLiteral("Perceptores del retenedor"), QString(W, QChar(0x00AF))};
            for (const QString& t : strCabeza) {
                d.Texto(QPointF(0, y), t);
                y += dblAlto;
            }
            QString strTitulos = QStringLiteral(" ");
            // The last argument cuts longer titles, so every column takes exactly lngAncho
            // characters and the heads stand over the values below.
            for (int c = 0; c < lngColumnas; ++c)
                strTitulos += QString::fromUtf8(sqlite3_column_name(s, c)).leftJustified(lngAncho, u' ', true);
            d.Texto(QPointF(0, y), strTitulos.left(W));
            y += dblAlto;
            k = 0;
        }
        QString strLinea = QStringLiteral(" ");
        // A NULL value becomes an empty string and is padded with blanks, which keeps the later
        // columns in place.
        for (int c = 0; c < lngColumnas; ++c)
            strLinea += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)))
                            .leftJustified(lngAncho, u' ', true);
        // The leading blank can push the line past W: 14 columns of 5 make 71 characters, and the
        // last is cut.
        d.Texto(QPointF(0, y), strLinea.left(W));
        y += dblAlto;
        ++k;
        ++n;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return d.booTerminar() ? n : -1;
}

// The figures of one size: times in seconds, peaks in MB. intFilas counts the rows that meet the
// three criteria, intFilasOrden the rows of the list that is sorted.
struct Medida {
    double dblBusqueda = 0, dblListado = 0, dblSuelo = 0, dblSueloListado = 0, dblPicoBusqueda = 0,
           dblPicoListado = 0;
    int intFilas = 0;
    double dblOrdenImporte = 0, dblOrdenNombre = 0, dblSueloImporte = 0, dblSueloNombre = 0;
    int intFilasOrden = 0;
};

// std::sort of the row positions by keys read beforehand: the amounts as ten-thousandths and the
// names, as sqlite3 gives them.
void SueloOrden(const QString& strRuta, Medida& m) {
    std::vector<long long> importes;
    std::vector<QString> nombres;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(strRuta).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Scaling and rounding turn the amounts into whole numbers, 1.75 into 17500, so the sort
    // compares integers.
    sqlite3_prepare_v2(db,
                       "SELECT CAST(round(IMP_PERC_INT * 10000) AS INTEGER), NOMBRE FROM CONSULTA_PER_CAS"
                       " WHERE NIF_RET = 'A11111111'",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        importes.push_back(sqlite3_column_int64(s, 0));
        nombres.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    std::vector<int> orden(importes.size());
    m.dblSueloImporte = Banco::dblMejorDe(3, [&] {
        // Every round starts again from the reading order; otherwise the second and third would
        // sort a sorted list and the best time would be theirs.
        std::iota(orden.begin(), orden.end(), 0);
        // Equal amounts keep their reading order. They are common here: among 100,000 recipients
        // each amount occurs 20 times.
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return importes[a] < importes[b]; });
    });
    m.dblSueloNombre = Banco::dblMejorDe(3, [&] {
        std::iota(orden.begin(), orden.end(), 0);
        // QString's < compares code units, without language rules or numeric order: "GARCIA
        // APELLIDO NOMBRE 11" comes before "GARCIA APELLIDO NOMBRE 3".
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return nombres[a] < nombres[b]; });
    });
}

// Measures one size on a database copy of its own. The search and the listing are timed first,
// then their floors with the same statement, then the sorts. It also returns false when a floor
// read a different number of rows from the search, since the times would not compare.
bool booMedir(const QString& strCarpeta, int n, Medida& m) {
    const QString strW = QDir(strCarpeta).filePath(QStringLiteral("W%1.MDB").arg(n));
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(strW);
    if (!QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strW)) return false;
    // The copy takes over the permissions of the shipped file, which may be read-only, and the
    // inserts need to write.
    QFile::setPermissions(strW, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!booCrearDatos(strW, n)) return false;

    PAZ83::goInterfazAlmacEscritura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
    if (!PAZ83::goInterfazAlmacEscritura->booConectar(strW, false, false)) return false;

    // The form is declared before the query object and so outlives it.
    Pantalla p;
    PAZ83::clsConsultas c;
    c.strIdioma = QStringLiteral("C");
    c.strConsultaDatos = QStringLiteral("CONSULTA_PER_CAS");
    c.StrFicheroINI = QStringLiteral("PAZ83_2005.INI");
    c.strTituloImpreso = QStringLiteral("Perceptores del retenedor");
    c.strTituloNumRegs = QStringLiteral("Registros:");
    c.strTituloModelo = QStringLiteral("Modelo Z83");
    ZJ05_GESBAS::ErrorBD error;
    c.DtbEscritura = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strW, false, true, error);
    c.DtbLectura = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"), false,
                                                         true, error);
    // The query is initialised only once both databases are open.
    if (!c.DtbEscritura || !c.DtbLectura || !c.booInicializar(p, *p.lista)) return false;
    // The withholder, part of the name and the least amount, the latter typed in Spanish format:
    // 1.000,00 is one thousand.
    p.cajas[0]->setText(QString::fromLatin1(szRETENEDOR));
    p.cajas[2]->setText(QStringLiteral("GARCIA"));
    p.cajas[8]->setText(QStringLiteral("1.000,00"));

    bool booBien = true;
    m.dblBusqueda = Banco::dblSegundos([&] { booBien = c.booCargarListView(p, *p.lista, -1, false); });
    // Read before the listing runs, so that its memory is not counted in the search's peak.
    m.dblPicoBusqueda = Banco::dblPicoMB();
    m.intFilas = p.lista->model()->rowCount();
    if (!booBien) return false;
    m.dblListado = Banco::dblSegundos([&] { booBien = c.booImprimirListView(p, *p.lista); });
    m.dblPicoListado = Banco::dblPicoMB();
    if (!booBien || c.strFicheroImpreso().isEmpty()) return false;
    QFile::remove(c.strFicheroImpreso());

    QString strSQL;
    std::vector<Plataforma::Variante> valores;
    // Taken before the boxes are cleared further down, so the statement carries the three
    // criteria.
    PAZ83::AccesoPruebasConsultas::booSentencia(c, p, strSQL, valores);
    int intFilasSuelo = 0;
    m.dblSuelo = dblSuelo(strW, strSQL, valores, intFilasSuelo);
    int intFilasListado = 0;
    const QString strPdfSuelo = QDir(strCarpeta).filePath(QStringLiteral("suelo.pdf"));
    m.dblSueloListado = Banco::dblMejorDe(3, [&] { intFilasListado = lngSueloListado(strW, strSQL, valores, strPdfSuelo); });
    QFile::remove(strPdfSuelo);
    // Also catches the -1 of a floor that failed.
    if (intFilasListado != m.intFilas) {
        std::fprintf(stderr, "listing floor: %d rows of %d\n", intFilasListado, m.intFilas);
        return false;
    }

    // Every recipient, sorted by a click on the heading of the amount (list column 10), then of
    // the name (column 2).
    p.cajas[2]->setText(QString());
    // Box 0 keeps the withholder, so the list now loads all n recipients.
    p.cajas[8]->setText(QString());
    if (!c.booCargarListView(p, *p.lista, -1, false)) return false;
    m.intFilasOrden = p.lista->model()->rowCount();
    m.dblOrdenImporte = Banco::dblSegundos([&] { c.OrdenarList(p, *p.lista, 10); });
    // This sort starts from the order the amount sort left, whereas its floor starts from the
    // reading order.
    m.dblOrdenNombre = Banco::dblSegundos([&] { c.OrdenarList(p, *p.lista, 2); });
    SueloOrden(strW, m);
    PAZ83::goInterfazAlmacEscritura->CerrarBD();
    PAZ83::goInterfazAlmacEscritura.reset();
    return intFilasSuelo == m.intFilas;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The number of Fila calls below; keep both in step.
    Banco::Filas(8);
    Plataforma::GuionDialogosActivo guion;
    // Holds the database copies and the PDF folder, and is deleted when main ends.
    QTemporaryDir dir;
    qputenv("ZJ_IMPRESORA", "PDF");
    qputenv("ZJ_CARPETA_PDF", dir.filePath(QStringLiteral("PDF")).toUtf8());
    Plataforma::FijarCarpetaPrograma(dir.path());

    const QString strR = QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB");
    PAZ83::goInterfazAlmacLectura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
    PAZ83::goGestorMensajes = std::make_unique<ZJ05_GESMES::clsGestorMensajes>();
    if (!PAZ83::goInterfazAlmacLectura->booConectar(strR, false, true) ||
        !PAZ83::goGestorMensajes->booInicializar(strR, QStringLiteral("CON"), QStringLiteral("CON"))) {
        std::fprintf(stderr, "no se pudieron abrir las definiciones\n");
        return 1;
    }

    Medida m10, m100;
    // The small size goes first, so its peaks cannot include memory of the large one; a failure
    // there skips the large one.
    if (!booMedir(dir.path(), 10000, m10) || !booMedir(dir.path(), 100000, m100)) {
        std::fprintf(stderr, "la consulta no se pudo medir\n");
        for (const auto& c : guion->cajas)
            std::fprintf(stderr, "%s: %s\n", qPrintable(c.strTitulo), qPrintable(c.strTexto));
        return 1;
    }
    auto tam = [](const Medida& m, int n) {
        return std::to_string(n) + " perceptores, " + std::to_string(m.intFilas) + " filas";
    };
    Banco::Fila("consulta: busqueda de tres criterios", tam(m10, 10000), m10.dblBusqueda, m10.dblSuelo, 0.0,
                m10.dblPicoBusqueda);
    Banco::Fila("consulta: busqueda de tres criterios", tam(m100, 100000), m100.dblBusqueda, m100.dblSuelo,
                0.0, m100.dblPicoBusqueda);
    Banco::Fila("consulta: listado PDF", tam(m10, 10000), m10.dblListado, m10.dblSueloListado, 0.0,
                m10.dblPicoListado);
    Banco::Fila("consulta: listado PDF", tam(m100, 100000), m100.dblListado, m100.dblSueloListado, 0.0,
                m100.dblPicoListado);
    const std::string strOrden = std::to_string(m100.intFilasOrden) + " filas";
    Banco::Fila("consulta: orden por columna de importe", strOrden, m100.dblOrdenImporte,
                m100.dblSueloImporte);
    Banco::Fila("consulta: orden por columna de nombre", strOrden, m100.dblOrdenNombre, m100.dblSueloNombre);
    // Growth: ten times the recipients, at most about twenty times the time.
    Banco::Fila("consulta: busqueda crecimiento x10", "10000->100000", m100.dblBusqueda, m10.dblBusqueda,
                20.0);
    // The time of the small run takes the floor's place, so the ratio is the growth: 0.02 s
    // against 0.30 s would be 15, within the 20.
    Banco::Fila("consulta: listado crecimiento x10", "10000->100000", m100.dblListado, m10.dblListado, 20.0);
    // The globals are released here, while the QApplication still exists, and not after main among
    // the static objects.
    PAZ83::goGestorMensajes.reset();
    PAZ83::goInterfazAlmacLectura->CerrarBD();
    PAZ83::goInterfazAlmacLectura.reset();
    return 0;
}
