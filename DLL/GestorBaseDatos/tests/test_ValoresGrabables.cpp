// The one rule of the values a working database holds: a value about to be bound is judged as the
// column will store it. The engine itself is the oracle: each value is bound through the storage
// layer into a column of each declared type, and the rule on what it stored (the check a restore
// makes) must give the same answer as the rule on the value before it was bound.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "MotorBD.h"
#include "ResultadoBD.h"
#include "Moneda.h"
#include "ValoresGrabables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sqlite3.h>

namespace {

using ApoyoBD::U;
using Plataforma::Variante;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ErrorBD;
using ZJ05_GESBAS::MotorBD;
using ZJ05_GESBAS::ReglasValores;
namespace ValoresBD = ZJ05_GESBAS::ValoresBD;
namespace VG = ZJ05_GESBAS::ValoresGrabables;
using M = ValoresBD::MotivoValor;

class ValoresGrabables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strBD = ApoyoBD::strCrearBD(dir, "v.db",
                                    "CREATE TABLE T (NIF TEXT(9), TEXTO TEXT(5), LIBRE TEXT, ENTERO INTEGER, "
                                    "IMPORTE NUMERIC, OTRO BLOB);");
        ErrorBD error;
        dtb = MotorBD().AbrirBaseDatos(strBD, false, false, error);
        ASSERT_TRUE(dtb) << error.strDescripcion.toStdString();
    }
    void TearDown() override {
        if (dtb) dtb->Cerrar();
    }
    // What the rule says of the value once the engine has stored it in the column.
    M MotivoGuardado(const QString& strColumna, const Variante& valor) {
        ErrorBD error;
        EXPECT_TRUE(dtb->booEjecutar("DELETE FROM T", error));
        EXPECT_TRUE(dtb->booEjecutar(
            QStringLiteral("INSERT INTO T (NIF, %1) VALUES ('X', ?)").arg(strColumna), {valor}, error))
            << error.strDescripcion.toStdString();
        ReglasValores reglas;
        const ZJ05_GESBAS::ReglasTabla* t = reglas.pTabla(*dtb, "T", error);
        EXPECT_TRUE(t);
        if (!t) return M::Ninguno;
        ZJ05_GESBAS::ReglasTabla una = ReglasValores::ReglasDe("T", {{strColumna, TipoDe(*t, strColumna)}});
        una.strColumnaNif = "NIF";
        bool booEncontrado = false;
        ValoresBD::ValorNoGrabable v;
        EXPECT_TRUE(ReglasValores::booBuscar(*dtb, "main", "T", una, booEncontrado, v, error))
            << error.strDescripcion.toStdString();
        return booEncontrado ? v.motivo : M::Ninguno;
    }
    static QString TipoDe(const ZJ05_GESBAS::ReglasTabla& t, const QString& strColumna) {
        const ValoresBD::ReglaValor* r = t.pRegla(strColumna);
        if (!r) return {};
        switch (r->tipo) {
        case ValoresBD::ReglaValor::Tipo::Texto:
            return r->lngLongitud ? QStringLiteral("TEXT(%1)").arg(r->lngLongitud) : QStringLiteral("TEXT");
        case ValoresBD::ReglaValor::Tipo::Entero:
            return QStringLiteral("INTEGER");
        case ValoresBD::ReglaValor::Tipo::Importe:
            return QStringLiteral("NUMERIC");
        case ValoresBD::ReglaValor::Tipo::Libre:
            break;
        }
        return QStringLiteral("BLOB");
    }

    QTemporaryDir dir;
    QString strBD;
    std::shared_ptr<BaseDatos> dtb;
};

TEST_F(ValoresGrabables, UnValorSeJuzgaComoLoGuardaLaColumna) {
    struct Caso {
        const char* columna;
        Variante valor;
        M motivo;
    };
    const Caso casos[] = {
        {"TEXTO", Variante(U("ABCDE")), M::Ninguno},
        {"TEXTO", Variante(U("ABCDEF")), M::Longitud},
        {"TEXTO", Variante(U("Ñ€Œ")), M::Ninguno},
        {"TEXTO", Variante(U("A\tB")), M::Caracter},
        {"TEXTO", Variante(QString(QStringLiteral("A") + QChar(0) + QStringLiteral("B"))), M::Caracter},
        {"TEXTO", Variante(U("中")), M::Caracter},
        {"TEXTO", Variante(int32_t(12345)), M::Ninguno}, // kept as its text
        {"TEXTO", Variante(int32_t(123456)), M::Longitud},
        {"TEXTO", Variante(), M::Ninguno},
        {"TEXTO", Variante::Nulo(), M::Ninguno},
        {"LIBRE", Variante(QString(300, u'x')), M::Ninguno},
        {"ENTERO", Variante(U("12")), M::Ninguno}, // a text that reads as a number is stored as one
        {"ENTERO", Variante(U(" 12 ")), M::Ninguno},
        {"ENTERO", Variante(U("+7")), M::Ninguno},
        {"ENTERO", Variante(U("3.0e+2")), M::Ninguno}, // a whole number however written
        {"ENTERO", Variante(U("12.5")), M::Tipo},
        {"ENTERO", Variante(U("12a")), M::Tipo},
        {"ENTERO", Variante(U("0x10")), M::Tipo},
        {"ENTERO", Variante(U("2147483648")), M::Tipo},
        {"ENTERO", Variante(U("-2147483648")), M::Ninguno},
        {"ENTERO", Variante(U("99999999999999999999")), M::Tipo},
        {"ENTERO", Variante(2.0), M::Ninguno},
        {"IMPORTE", Variante(U("1234.5678")), M::Ninguno},
        {"IMPORTE", Variante(U("-9999999999.9999")), M::Ninguno},
        {"IMPORTE", Variante(U("99999999999.9999")), M::Ninguno},
        {"IMPORTE", Variante(U("9999999999999.99")), M::Ninguno},
        {"IMPORTE", Variante(U("00012.5")), M::Ninguno},
        {"IMPORTE", Variante(U("12.")), M::Ninguno},
        {"IMPORTE", Variante(U("-")), M::Tipo},
        {"IMPORTE", Variante(U("1.5e3")), M::Ninguno},
        {"IMPORTE", Variante(U("1234.56789")), M::Importe},
        {"IMPORTE", Variante(U("1e300")), M::Importe},
        {"IMPORTE", Variante(U("1e400")), M::Importe},
        {"IMPORTE", Variante(U("922337203685477")), M::Ninguno},
        {"IMPORTE", Variante(U("922337203685478")), M::Importe},
        {"IMPORTE", Variante(U("muchos")), M::Tipo},
        {"IMPORTE", Variante(U(".5")), M::Ninguno},
        {"IMPORTE", Variante(U("5.")), M::Ninguno},
        {"IMPORTE", Variante(0.1), M::Ninguno},
        {"OTRO", Variante(U("\t")), M::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.columna) + " " + c.valor.strCStr().toStdString());
        ErrorBD error;
        ReglasValores reglas;
        ValoresBD::ValorNoGrabable v;
        ASSERT_TRUE(reglas.booComprobar(*dtb, "T", U(c.columna), c.valor, v, error));
        EXPECT_EQ(v.motivo, c.motivo);
        EXPECT_EQ(MotivoGuardado(U(c.columna), c.valor), c.motivo)
            << "the engine stored something else than the rule expected";
        if (c.motivo != M::Ninguno) {
            EXPECT_EQ(v.strColumna, U(c.columna));
            EXPECT_FALSE(VG::strMotivo(v, {}).isEmpty());
        }
    }
}

// The reasons in the words the caller gives, the program's Spanish for any it cannot give.
TEST_F(ValoresGrabables, ElMotivoEnPalabras) {
    ValoresBD::ValorNoGrabable v;
    v.motivo = M::Longitud;
    v.regla = ValoresBD::ReglaValor::De("TEXT(40)");
    v.strValor = VG::strMostrable(QString(46, u'N') + QStringLiteral("\t"));
    EXPECT_EQ(v.strValor, QString(30, u'N') + U("…"));
    EXPECT_EQ(VG::strMotivo(v, {}), U("tiene un texto de más de 40 caracteres (%1)").arg(v.strValor));
    const auto fnEuskera = [](int32_t n) {
        return n == VG::lngMSG_LONGITUD ? U("%1 karaktere baino gehiagoko testu bat dauka (%2)") : QString();
    };
    EXPECT_EQ(VG::strMotivo(v, fnEuskera),
              U("40 karaktere baino gehiagoko testu bat dauka (%1)").arg(v.strValor));
    v.motivo = M::Caracter;
    v.strValor = VG::strMostrable(U("A\tB"));
    EXPECT_EQ(VG::strMotivo(v, fnEuskera), U("tiene caracteres que el programa no admite (A?B)"));
    EXPECT_EQ(VG::strSustituir(U("%1 y %2, %3"), {U("%2"), U("b")}), U("%2 y b, %3"));
    EXPECT_EQ(VG::strColumnaNif({U("MK4R_RET_NIF"), U("EJERCICIO")}), U("MK4R_RET_NIF"));
    EXPECT_EQ(VG::strColumnaNif({U("A"), U("nif")}), U("nif"));
}

// A whole number holds no more digits than the program's field of its column declares: the
// definitions' mapping of the column to its properties gives them (the largest of its properties;
// none when one of them declares none, or when the property is not a whole number), for a value
// about to be bound and for one stored alike.
TEST_F(ValoresGrabables, LosEnterosDentroDeLasCifrasDeSuCampo) {
    const QString strDef = ApoyoBD::strCrearBD(
        dir, "def.db",
        "CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE, CAMPO TEXT COLLATE NOCASE, TIPO TEXT, NUM "
        "INTEGER);"
        "CREATE TABLE INTERFACES_BAS (TABLA TEXT COLLATE NOCASE, CAMPO TEXT COLLATE NOCASE, "
        "OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE);"
        "INSERT INTO OBJETOS VALUES ('A', 'MUNICIPIO_COD', 'LNG', 3), ('B', 'MUNICIPIO_COD', 'LNG', 3),"
        " ('A', 'NUMERO', ' lng ', 5), ('B', 'NUMERO', 'LNG', 2), ('A', 'SIN', 'LNG', 0), ('B', 'SIN', "
        "'LNG', 4),"
        " ('A', 'TEXTO', 'STR', 2);"
        "INSERT INTO INTERFACES_BAS VALUES ('p', 'mun_cod', 'a', 'municipio_cod'), "
        "('P', 'MUN_COD', 'B', 'MUNICIPIO_COD'), ('P', 'NUMERO', 'A', 'NUMERO'), ('P', 'NUMERO', 'B', "
        "'NUMERO'),"
        " ('P', 'SIN', 'A', 'SIN'), ('P', 'SIN', 'B', 'SIN'), ('P', 'TEXTO', 'A', 'TEXTO');");
    ErrorBD error;
    ZJ05_GESBAS::CifrasColumnas cifras;
    ASSERT_TRUE(cifras.booLeer(strDef, error)) << error.strDescripcion.toStdString();
    EXPECT_EQ(cifras.lngCifras("P", "MUN_COD"), 3);
    EXPECT_EQ(cifras.lngCifras("p", "numero"), 5);
    EXPECT_EQ(cifras.lngCifras("P", "SIN"), 0);
    EXPECT_EQ(cifras.lngCifras("P", "TEXTO"), 0);
    ZJ05_GESBAS::CifrasColumnas ninguna;
    EXPECT_TRUE(ninguna.booLeer(QString(), error));
    EXPECT_TRUE(ninguna.booVacias());
    EXPECT_FALSE(ninguna.booLeer(dir.filePath("no hay.db"), error));

    ASSERT_TRUE(dtb->booEjecutar("CREATE TABLE P (NIF TEXT(9), MUN_COD INTEGER, NUMERO INTEGER, "
                                 "SIN INTEGER, TEXTO TEXT(5))",
                                 error));
    struct Caso {
        const char* columna;
        Variante valor;
        M motivo;
    };
    const Caso casos[] = {
        {"MUN_COD", Variante(48020), M::Cifras},     {"MUN_COD", Variante(U("48020")), M::Cifras},
        {"MUN_COD", Variante(999), M::Ninguno},      {"MUN_COD", Variante(U(" 999 ")), M::Ninguno},
        {"MUN_COD", Variante(-999), M::Ninguno},     {"MUN_COD", Variante(-1000), M::Cifras},
        {"MUN_COD", Variante(1000.0), M::Cifras},    {"NUMERO", Variante(99999), M::Ninguno},
        {"NUMERO", Variante(100000), M::Cifras},     {"SIN", Variante(2147483647), M::Ninguno},
        {"TEXTO", Variante(U("48020")), M::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.columna) + " " + c.valor.strCStr().toStdString());
        // Bound: the rule on the value given.
        ReglasValores reglas;
        reglas.EstablecerCifras(cifras);
        ValoresBD::ValorNoGrabable v;
        ASSERT_TRUE(reglas.booComprobar(*dtb, "P", U(c.columna), c.valor, v, error))
            << error.strDescripcion.toStdString();
        EXPECT_EQ(v.motivo, c.motivo);
        // Stored: the rule of the restore on what the engine kept.
        ASSERT_TRUE(dtb->booEjecutar("DELETE FROM P", error));
        ASSERT_TRUE(dtb->booEjecutar(
            QStringLiteral("INSERT INTO P (NIF, %1) VALUES ('12345678Z', ?)").arg(U(c.columna)), {c.valor},
            error));
        bool booEncontrado = false;
        const ZJ05_GESBAS::ReglasTabla* t = reglas.pTabla("P");
        ASSERT_TRUE(t);
        ASSERT_TRUE(ReglasValores::booBuscar(*dtb, "main", "P", *t, booEncontrado, v, error));
        EXPECT_EQ(booEncontrado, c.motivo != M::Ninguno);
        if (booEncontrado) {
            EXPECT_EQ(v.strClave, U("12345678Z"));
            EXPECT_EQ(v.strColumna, U(c.columna));
            EXPECT_EQ(v.motivo, M::Cifras);
        }
    }
    ValoresBD::ValorNoGrabable v;
    v.motivo = M::Cifras;
    v.regla = ValoresBD::ReglaValor::De("INTEGER");
    v.regla.lngCifras = 3;
    v.strValor = U("48020");
    EXPECT_EQ(VG::strMotivo(v, {}), U("tiene un número de más de 3 cifras (48020)"));
    EXPECT_EQ(VG::strMotivo(v,
                            [](int32_t n) {
                                return n == VG::lngMSG_CIFRAS
                                           ? U("%1 zifra baino gehiagoko zenbaki bat dauka (%2)")
                                           : QString();
                            }),
              U("3 zifra baino gehiagoko zenbaki bat dauka (48020)"));
}

} // namespace

namespace {

// An amount stored as a double is judged as the program reads it (its text, read as an amount of at
// most four decimals, that reads back the same): the quick reckoning of small amounts gives what
// the texts give, over amounts of every number of decimals, near the limit and beyond.
TEST(ValoresGrabablesImportes, ElCalculoRapidoDaLoQueDanLosTextos) {
    const auto Textos = [](double d) {
        Plataforma::Moneda cur;
        return Plataforma::Moneda::booDesdeTexto(Variante(d).strCStr(), cur) &&
                       ValoresBD::booImporteSeLeeIgual(cur.strTexto())
                   ? M::Ninguno
                   : M::Importe;
    };
    const ValoresBD::ReglaValor regla = ValoresBD::ReglaValor::De("NUMERIC");
    std::vector<double> valores = {
        0.0,  -0.0,       0.0001,        0.00005, 0.00001,         1e-7,
        0.1,  0.12345,    1000.5,        -35.1,   9999999999.9999, 9999999999.99995,
        1e10, 1e10 + 0.5, 12345678.1234, 0.0002,  0.0009,          1.0 / 3};
    uint64_t x = 88172645463325252ULL;
    for (int i = 0; i < 200000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const int64_t n = static_cast<int64_t>(x % 200000000000000ULL) - 100000000000000LL;
        const int k = static_cast<int>((x >> 50) % 7); // 0 to 6 decimals
        valores.push_back(static_cast<double>(n) / std::pow(10.0, k + (i % 3 == 0 ? 4 : 0)));
    }
    for (const double d : valores) {
        SCOPED_TRACE(QString::number(d, 'g', 17).toStdString());
        ASSERT_EQ(ValoresBD::MotivoDe(regla, SQLITE_FLOAT, nullptr, 0, 0, d), Textos(d));
    }
}

} // namespace
