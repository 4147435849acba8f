/*
 * The tests open a list over an SQLite file made in a temporary directory and compare what it
 * gives with what the sqlite3 tool returns for the whole query. A list is opened with a statement,
 * an order and key fields; after that, records go by number from 1, and reading a window,
 * searching by key and walking from a record must agree on those numbers. Opening may make a
 * temporary copy of the keys in the connection, and booPorClaves tells whether the list reads
 * through it or by position. Several tests block, lose or invalidate that copy, and the numbering
 * must hold all the same.
 */
#include "clsConsultaLista.h"

#include "ApoyoLista.h"
#include "RegistroConexiones.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <map>

using namespace ApoyoLista;
using namespace Qt::Literals::StringLiterals;
using PAZ83::clsConsultaLista;
using PAZ83::ComparacionClave;
using PAZ83::CondicionClave;
using PAZ83::RegistroLista;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

namespace {

// Pads the number with zeros to eight digits and adds X, so 7 gives 00000007X. The padding makes
// text order agree with numeric order, on which the expected positions rely.
QString Nif(int32_t n) {
    return u"%1X"_s.arg(n, 8, 10, QChar(u'0'));
}

// The NIFs of records desde..hasta, read from the list.
QStringList Nifs(clsConsultaLista& c, int32_t desde, int32_t hasta) {
    std::vector<RegistroLista> regs;
    ErrorBD error;
    // A googletest ASSERT returns without a value and cannot be used in a function that returns
    // one, so a failed read is noted and the loop goes on with what was read.
    EXPECT_TRUE(c.booLeer(desde, hasta, regs, error)) << error.strDescripcion.toStdString();
    QStringList r;
    // A window that starts before the first record must begin at record 1: for -3..2 the numbers
    // expected are 1 and 2.
    int32_t esperado = std::max(desde, 1);
    for (const auto& reg : regs) {
        EXPECT_EQ(reg.lngNumero, esperado++);
        // A record that is gone still takes its place in the result, so the later ones stay
        // aligned with the expected list.
        r << (reg.booPresente ? reg.valores.at(0).strCStr() : QStringLiteral("<ausente>"));
    }
    return r;
}

// T has 1000 records and P a row for those whose COD is a multiple of 3. The left join therefore
// leaves APODO null in the rest of V, which gives an order by APODO many ties.
class ConsultaLista : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ruta = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
        strSqlite3(ruta, strTablaPrueba(1000) + QStringLiteral(R"(
CREATE TABLE P (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, APODO TEXT);
INSERT INTO P SELECT NIF, 'APODO ' || COD FROM T WHERE COD % 3 = 0;
CREATE VIEW V AS SELECT T.NIF, T.COD, T.NOMBRE, T.IMPORTE, P.APODO, T.COD % 10 AS GRUPO
  FROM T LEFT JOIN P ON P.NIF = T.NIF;
)"));
        dtb = Abrir(ruta);
    }

    // The NIFs of the whole query in its order, as the sqlite3 tool reads them.
    QStringList Oraculo(const QString& strSQL) { return Lineas(strSqlite3(ruta, strSQL + u';')); }

    // Declared before the connection, so it is destroyed after it: the fixture lets go of the
    // database before the directory is removed.
    QTemporaryDir dir;
    QString ruta;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb;
};

// A way of opening the list: the keys handed over and whether booPorClaves must then be true.
struct ModoApertura {
    const char* nombre;
    QStringList claves;
    bool booPorClaves;
};

// Crosses three orders with three sets of keys. The expected list is built by wrapping the
// statement as a subquery and sorting that, so it does not depend on how the list reads its
// windows.
TEST_F(ConsultaLista, CadaVentanaEsLaDeLaConsultaEnteraEnSuOrden) {
    const QString sql = QStringLiteral("SELECT NIF, COD, NOMBRE, APODO FROM V WHERE COD > 10");
    const ModoApertura modos[] = {
        {"claves que identifican", {QStringLiteral("NIF"), QStringLiteral("COD")}, true},
        {"sin claves", {}, false},
        {"clave que la consulta no tiene", {QStringLiteral("NADA")}, false},
    };
    for (const QString& orden :
         {QString(), QStringLiteral("NOMBRE DESC"), QStringLiteral("APODO, NIF DESC")}) {
        for (const auto& modo : modos) {
            SCOPED_TRACE(std::string(modo.nombre) + " / " + orden.toStdString());
            // The keys break the ties of a given order when the statement has them; without an
            // order the statement's own stands.
            QStringList partes;
            if (!orden.isEmpty()) partes << orden;
            // For the order APODO, NIF DESC the expected sort becomes APODO, NIF DESC, NIF, COD. A
            // key that the statement lacks cannot be added here, as the tool would reject it.
            if (modo.booPorClaves && !orden.isEmpty()) partes << modo.claves;
            QString strOraculo = u"SELECT NIF FROM ("_s + sql + u')';
            if (!partes.isEmpty()) strOraculo += u" ORDER BY "_s + partes.join(u", "_s);
            const QStringList todos = Oraculo(strOraculo);
            // COD > 10 leaves 11 to 1000, which is 990 records.
            ASSERT_EQ(todos.size(), 990);
            clsConsultaLista c;
            ErrorBD error;
            ASSERT_TRUE(c.booAbrir(dtb, sql, orden, modo.claves, error))
                << error.strDescripcion.toStdString();
            EXPECT_EQ(c.booPorClaves(), modo.booPorClaves);
            EXPECT_EQ(c.lngNumRegistros(), 990);
            for (auto [desde, hasta] : {std::pair{1, 17}, {480, 496}, {975, 990}, {989, 1005}, {-3, 2}}) {
                // Windows are cut to the records there are: 989..1005 becomes 989..990, compared
                // with mid(988, 2), and -3..2 becomes 1..2, compared with mid(0, 2).
                const int32_t d = std::max(desde, 1), h = std::min(hasta, 990);
                EXPECT_EQ(Nifs(c, desde, hasta), todos.mid(d - 1, h - d + 1)) << desde << ".." << hasta;
            }
            EXPECT_EQ(c.Campos(), QStringList({"NIF", "COD", "NOMBRE", "APODO"}));
        }
    }
}

// Without an order of its own the list numbers the records as the view returns them: the keys
// must not impose theirs, with the keys' copy or without it.
TEST_F(ConsultaLista, SinOrdenDadoLasClavesNoCambianElOrdenDeLaVista) {
    strSqlite3(ruta, u"CREATE VIEW VO AS SELECT NIF, COD, NOMBRE FROM T ORDER BY NOMBRE DESC;"_s);
    const QStringList todos = Oraculo(u"SELECT NIF FROM VO"_s);
    ASSERT_EQ(todos.size(), 1000);
    // Makes sure that the view's order is the reverse of the keys' order; otherwise the test could
    // not tell one from the other.
    ASSERT_EQ(todos.first(), Nif(1000));
    for (const bool booBloquearCopia : {false, true}) {
        SCOPED_TRACE(booBloquearCopia ? "without the copy" : "with the copy");
        clsConsultaLista c;
        ErrorBD error;
        if (booBloquearCopia) {
            // The copy's name carries the address of the list object in hexadecimal, so it can be
            // worked out only once c exists and must be taken from that same object.
            const QString strNombre = u"ZJLISTA_"_s + QString::number(reinterpret_cast<quintptr>(&c), 16);
            ASSERT_TRUE(dtb->booEjecutar(u"CREATE TEMP VIEW ["_s + strNombre + u"] AS SELECT 1"_s, error));
        }
        ASSERT_TRUE(c.booAbrir(dtb, u"SELECT NIF, COD, NOMBRE FROM VO"_s, QString(), {"NIF", "COD"}, error))
            << error.strDescripcion.toStdString();
        EXPECT_EQ(c.booPorClaves(), !booBloquearCopia);
        EXPECT_EQ(c.lngNumRegistros(), 1000);
        EXPECT_EQ(Nifs(c, 1, 15), todos.mid(0, 15));
        EXPECT_EQ(Nifs(c, 990, 1000), todos.mid(989, 11));
        int32_t n = 0;
        ASSERT_TRUE(c.booBuscar({{u"NIF"_s, Variante(Nif(990)), ComparacionClave::Texto}}, n, error));
        // In descending order record 1 is 1000, so 990 has the number 1000 - 990 + 1 = 11.
        EXPECT_EQ(n, 11);
        QStringList recorridos;
        ASSERT_TRUE(c.booRecorrer(
            996,
            [&](const RegistroLista& r) {
                recorridos << r.valores.at(0).strCStr();
                return true;
            },
            error));
        EXPECT_EQ(recorridos, todos.mid(995));
        if (booBloquearCopia) {
            const QString strNombre = u"ZJLISTA_"_s + QString::number(reinterpret_cast<quintptr>(&c), 16);
            ASSERT_TRUE(dtb->booEjecutar(u"DROP VIEW temp.["_s + strNombre + u"]"_s, error));
        }
    }
}

// With the name of the copy taken, the list must read by position and still use the keys to break
// ties in the given order.
TEST_F(ConsultaLista, SinCopiaDeClavesLasClavesSiguenOrdenando) {
    clsConsultaLista c;
    ErrorBD error;
    // Something of the copy's name that is not a table keeps the copy from being made.
    const QString strNombre = u"ZJLISTA_"_s + QString::number(reinterpret_cast<quintptr>(&c), 16);
    ASSERT_TRUE(dtb->booEjecutar(u"CREATE TEMP VIEW ["_s + strNombre + u"] AS SELECT 1"_s, error));
    // Records 501 to 1000 now share a name. IGUAL sorts before NOMBRE, so in descending order they
    // come after the 500 names left untouched.
    strSqlite3(ruta, u"UPDATE T SET NOMBRE = 'IGUAL' WHERE COD > 500;"_s);
    ASSERT_TRUE(
        c.booAbrir(dtb, u"SELECT NIF, COD, NOMBRE FROM T"_s, u"NOMBRE DESC"_s, {"NIF", "COD"}, error));
    EXPECT_FALSE(c.booPorClaves());
    EXPECT_EQ(c.lngNumRegistros(), 1000);
    // Names 500 down to 1 first, then the equal names in the keys' order.
    EXPECT_EQ(Nifs(c, 1, 2), QStringList({Nif(500), Nif(499)}));
    // Number 500 is the last of the distinct names, record 1; number 501 starts the tie, which the
    // keys sort upwards from 501.
    EXPECT_EQ(Nifs(c, 500, 503), QStringList({Nif(1), Nif(501), Nif(502), Nif(503)}));
    int32_t n = 0;
    // The key is given with a small x and must still match. Record 7 stands at 500 - 7 + 1 = 494
    // among the descending names.
    ASSERT_TRUE(c.booBuscar({{u"NIF"_s, Variante(Nif(7).toLower()), ComparacionClave::Texto}}, n, error));
    EXPECT_EQ(n, 494);
}

// GRUPO is COD % 10, so each of its ten values is shared by 100 records and cannot identify one.
// The list must notice this and go over to reading by position.
TEST_F(ConsultaLista, ClavesRepetidasSeLeenPorPosicionSinPerderRegistros) {
    const QString sql = QStringLiteral("SELECT NIF, GRUPO FROM V");
    const QStringList todos = Oraculo(u"SELECT NIF FROM ("_s + sql + u") ORDER BY GRUPO, NIF"_s);
    clsConsultaLista c;
    ErrorBD error;
    ASSERT_TRUE(c.booAbrir(dtb, sql, QStringLiteral("GRUPO, NIF"), {QStringLiteral("GRUPO")}, error));
    // Opening does not reject the repeated keys; the change comes with the first window, whose 15
    // records all have GRUPO 0.
    EXPECT_TRUE(c.booPorClaves());
    EXPECT_EQ(Nifs(c, 1, 15), todos.mid(0, 15));
    EXPECT_FALSE(c.booPorClaves()) << "the repeated keys were seen";
    EXPECT_EQ(Nifs(c, 500, 520), todos.mid(499, 21));
    // The walk from a record gives every record once, in order.
    QStringList recorridos;
    ASSERT_TRUE(c.booRecorrer(
        990,
        [&](const RegistroLista& r) {
            recorridos << r.valores.at(0).strCStr();
            return true;
        },
        error));
    EXPECT_EQ(recorridos, todos.mid(989));
}

// The keys are fixed on opening but the values are read with each window. The order is by COD, so
// at first a record's number equals its COD.
TEST_F(ConsultaLista, UnRegistroQueSaleDeLaConsultaConservaSuNumero) {
    clsConsultaLista c;
    ErrorBD error;
    ASSERT_TRUE(c.booAbrir(dtb, QStringLiteral("SELECT NIF, COD, NOMBRE FROM T"), QStringLiteral("COD"),
                           {QStringLiteral("NIF"), QStringLiteral("COD")}, error));
    strSqlite3(ruta, QStringLiteral(
                         "DELETE FROM T WHERE COD IN (5, 7); UPDATE T SET NOMBRE = 'NUEVO' WHERE COD = 6;"));
    std::vector<RegistroLista> regs;
    ASSERT_TRUE(c.booLeer(4, 8, regs, error));
    ASSERT_EQ(regs.size(), 5u);
    EXPECT_EQ(c.lngNumRegistros(), 1000) << "the records were fixed when the list was opened";
    EXPECT_TRUE(regs[0].booPresente);
    // Record 5 was deleted: its place stays in the window, marked as not present, with null values
    // that can still be asked for by index.
    EXPECT_FALSE(regs[1].booPresente);
    EXPECT_TRUE(regs[1].valores.at(0).booEsNulo());
    EXPECT_EQ(regs[2].valores.at(2).strCStr(), QStringLiteral("NUEVO")) << "values are read when shown";
    EXPECT_FALSE(regs[3].booPresente);
    EXPECT_EQ(regs[4].lngNumero, 8);
    // Number 8 is still COD 8: the numbers do not close up over the two deleted records.
    EXPECT_EQ(regs[4].valores.at(1).lngCLng(), 8);
}

TEST_F(ConsultaLista, BuscaPorClavesConValoresEnlazados) {
    strSqlite3(ruta, QStringLiteral("UPDATE T SET NIF = 'O''BRIEN' WHERE COD = 321;"));
    const QString sql = QStringLiteral("SELECT NIF, COD, NOMBRE FROM T");
    // The conditions given to the search and the number it must return, where 0 means that no
    // record meets them.
    struct Caso {
        const char* nombre;
        std::vector<CondicionClave> condiciones;
        int32_t esperado;
    };
    // Conditions are joined: the NIF of record 500 with COD 501 finds nothing. A number may come
    // as text, and text that is no number matches no record but is not an error.
    const Caso casos[] = {
        {"texto con comilla", {{"NIF", Variante("O'BRIEN"), ComparacionClave::Texto}}, 321},
        {"sin distinguir mayúsculas", {{"NIF", Variante("o'brien"), ComparacionClave::Texto}}, 321},
        {"número dado como texto",
         {{"NIF", Variante("00000500X"), ComparacionClave::Texto},
          {"COD", Variante("500"), ComparacionClave::Numero}},
         500},
        {"número", {{"COD", Variante(int32_t{999}), ComparacionClave::Numero}}, 999},
        {"clave de otro registro",
         {{"NIF", Variante("00000500X"), ComparacionClave::Texto},
          {"COD", Variante(int32_t{501}), ComparacionClave::Numero}},
         0},
        {"número que no es número", {{"COD", Variante("abc"), ComparacionClave::Numero}}, 0},
        {"inyección", {{"NIF", Variante("x' OR '1'='1"), ComparacionClave::Texto}}, 0},
    };
    for (bool booConClaves : {true, false}) {
        clsConsultaLista c;
        ErrorBD error;
        ASSERT_TRUE(c.booAbrir(dtb, sql, QStringLiteral("COD"),
                               booConClaves ? QStringList{"NIF", "COD"} : QStringList{}, error));
        ASSERT_EQ(c.booPorClaves(), booConClaves);
        for (const auto& caso : casos) {
            // Starts at a value the search cannot give as an answer, so an expected 0 must have
            // been written by the call.
            int32_t n = -1;
            EXPECT_TRUE(c.booBuscar(caso.condiciones, n, error)) << caso.nombre;
            EXPECT_EQ(n, caso.esperado) << caso.nombre << (booConClaves ? " (claves)" : " (posición)");
        }
    }
}

// A filter's values are bound in every statement that reads the query, however the list is
// read: with the keys' copy, by position, with the copy refused, with keys that repeat.
TEST_F(ConsultaLista, UnFiltroConValoresEnlazadosValeEnCadaSentencia) {
    const QString sql = u"SELECT NIF, COD, NOMBRE, GRUPO FROM V WHERE COD > ? AND NOMBRE <> ?"_s;
    // No name equals the second value, so its condition lets every name through and COD > 500
    // alone decides: 500 records. Were the quotes read as SQL, the count would change.
    const std::vector<Variante> valores = {Variante(int32_t{500}), Variante(u"x' OR '1'='1"_s)};
    const QStringList todos = Oraculo(u"SELECT NIF FROM V WHERE COD > 500 ORDER BY COD"_s);
    ASSERT_EQ(todos.size(), 500);
    struct Modo {
        const char* nombre;
        QStringList claves;
        QString orden;
        bool booBloquearCopia;
    };
    const Modo modos[] = {{"claves", {"NIF", "COD"}, u"COD"_s, false},
                          {"sin claves", {}, u"COD"_s, false},
                          {"sin copia", {"NIF", "COD"}, u"COD"_s, true},
                          {"claves repetidas", {"GRUPO"}, u"COD"_s, false}};
    for (const Modo& m : modos) {
        SCOPED_TRACE(m.nombre);
        clsConsultaLista c;
        ErrorBD error;
        const QString strCopia = u"ZJLISTA_"_s + QString::number(reinterpret_cast<quintptr>(&c), 16);
        if (m.booBloquearCopia) {
            ASSERT_TRUE(dtb->booEjecutar(u"CREATE TEMP VIEW ["_s + strCopia + u"] AS SELECT 1"_s, error));
        }
        ASSERT_TRUE(c.booAbrir(dtb, sql, valores, m.orden, m.claves, error))
            << error.strDescripcion.toStdString();
        EXPECT_EQ(c.lngNumRegistros(), 500);
        EXPECT_EQ(Nifs(c, 1, 3), todos.mid(0, 3));
        // Eleven consecutive values of COD cover ten groups, so with GRUPO as the key this window
        // holds a repeated key, while 1..3 does not.
        EXPECT_EQ(Nifs(c, 250, 260), todos.mid(249, 11));
        QStringList recorridos;
        ASSERT_TRUE(c.booRecorrer(
            498,
            [&](const RegistroLista& r) {
                recorridos << r.valores.at(0).strCStr();
                return true;
            },
            error))
            << error.strDescripcion.toStdString();
        EXPECT_EQ(recorridos, todos.mid(497));
        int32_t n = 0;
        ASSERT_TRUE(c.booBuscar({{u"NIF"_s, Variante(Nif(700)), ComparacionClave::Texto}}, n, error));
        // The filter starts the list at 501, so record 700 has the number 700 - 500 = 200.
        EXPECT_EQ(n, 200);
        ASSERT_TRUE(c.booBuscar({{u"NIF"_s, Variante(Nif(100)), ComparacionClave::Texto}}, n, error));
        EXPECT_EQ(n, 0) << "filtered out";
        if (m.booBloquearCopia) {
            // The view belongs to the connection and outlives the list. It is dropped because the
            // next list may be built at the same address and need the name.
            ASSERT_TRUE(dtb->booEjecutar(u"DROP VIEW temp.["_s + strCopia + u"]"_s, error));
        }
    }

    // A value short of the statement's "?" is an error, not a wider list.
    clsConsultaLista c;
    ErrorBD error;
    EXPECT_FALSE(c.booAbrir(dtb, sql, {Variante(int32_t{500})}, QString(), {}, error));
    EXPECT_FALSE(error.strDescripcion.isEmpty());
    EXPECT_FALSE(c.booAbierta());
}

// Counts statements around each read. The windows jump forwards and back, and 985..1001 runs past
// the last record, yet none may cost a second statement.
TEST_F(ConsultaLista, CadaLecturaEsUnaSentencia) {
    clsConsultaLista c;
    ErrorBD error;
    ASSERT_TRUE(c.booAbrir(dtb, QStringLiteral("SELECT NIF, COD FROM V"), QString(), {"NIF", "COD"}, error));
    std::vector<RegistroLista> regs;
    for (int32_t desde : {1, 400, 985, 17}) {
        const int32_t antes = c.lngSentencias();
        ASSERT_TRUE(c.booLeer(desde, desde + 16, regs, error));
        EXPECT_EQ(c.lngSentencias() - antes, 1);
    }
}

// Temporary tables vanish with their connection, so the next read has to make the copy again, in
// the descending order given on opening.
TEST_F(ConsultaLista, LaCopiaDeClavesSeRehaceSiLaConexionSeCerro) {
    clsConsultaLista c;
    ErrorBD error;
    ASSERT_TRUE(c.booAbrir(dtb, QStringLiteral("SELECT NIF, COD FROM T"), QStringLiteral("COD DESC"),
                           {"NIF", "COD"}, error));
    // A backup closes every connection to the file and opens them again: temporary tables go.
    int32_t cerradas = 0;
    ASSERT_TRUE(ZJ05_GESBAS::RegistroConexiones::booCerrarConexiones(ruta, cerradas, error))
        << error.strDescripcion.toStdString();
    ASSERT_TRUE(ZJ05_GESBAS::RegistroConexiones::booReabrirConexiones(ruta, error));
    // Taken after reopening, so the difference covers just the first read: the copy made again and
    // then the window.
    const int32_t antes = c.lngSentencias();
    EXPECT_EQ(Nifs(c, 1, 3), QStringList({"00001000X", "00000999X", "00000998X"}));
    EXPECT_TRUE(c.booPorClaves());
    EXPECT_GT(c.lngSentencias() - antes, 1) << "the copy was made again";
}

TEST_F(ConsultaLista, UnaConsultaQueNoSePuedeAbrirDaSuError) {
    clsConsultaLista c;
    ErrorBD error;
    EXPECT_FALSE(c.booAbrir(dtb, QStringLiteral("SELECT NIF FROM NO_EXISTE"), QString(), {"NIF"}, error));
    EXPECT_TRUE(error.booHay());
    EXPECT_FALSE(error.strDescripcion.isEmpty());
    EXPECT_FALSE(c.booAbierta());
    std::vector<RegistroLista> regs;
    // Reading a list that did not open is a failure, not an empty window.
    EXPECT_FALSE(c.booLeer(1, 10, regs, error));
}

// Both databases are built before anything is measured, so filling them does not count in the
// growth.
TEST(ConsultaListaGrande, CienMilRegistrosSeAbrenYLeenSinCosteCuadratico) {
    QTemporaryDir dir;
    std::map<int, std::shared_ptr<ZJ05_GESBAS::BaseDatos>> bases;
    for (int n : {10000, 100000}) {
        const QString ruta = dir.filePath(QStringLiteral("W%1.MDB").arg(n));
        strSqlite3(ruta, strTablaPrueba(n) + QStringLiteral(R"(
CREATE TABLE P (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, APODO TEXT);
INSERT INTO P SELECT NIF, 'APODO ' || COD FROM T;
CREATE VIEW V AS SELECT T.NIF, T.COD, T.NOMBRE, T.IMPORTE, P.APODO FROM T LEFT JOIN P ON P.NIF = T.NIF;
)"));
        bases[n] = Abrir(ruta);
    }
    // Opened and read in five windows spread over the list, the last rows included.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int n) {
        clsConsultaLista c;
        ErrorBD error;
        // bases[n] gives an empty pointer for a size not in the map, so the sizes built above must
        // be those the measurement runs with.
        ASSERT_TRUE(c.booAbrir(bases[n], QStringLiteral("SELECT NIF, COD, NOMBRE, IMPORTE, APODO FROM V"),
                               QString(), {"NIF", "COD"}, error));
        EXPECT_EQ(c.lngNumRegistros(), n);
        // For n = 10000 the windows start at 1, 5000, 9985, 7777 and 2; the third ends at 10001,
        // one past the last record. value(0) gives an empty text when nothing was read, so that
        // case fails the comparison without an index out of range.
        for (int32_t desde : {1, n / 2, n - 15, n * 7 / 9, 2})
            EXPECT_EQ(Nifs(c, desde, desde + 16).value(0),
                      QStringLiteral("%1X").arg(desde, 8, 10, QChar(u'0')));
    }));
}

} // namespace
