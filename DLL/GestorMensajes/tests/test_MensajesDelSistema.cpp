// The messages that the programs ask for by address are in the definitions database, in both
// languages, and the catalogue loads that database as the main program does.
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "clsGestorMensajes.h"

#include <QDir>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

using namespace ZJ05_GESMES;

namespace {

struct Direccion {
    const char* szGrupo;
    int32_t lngCodigo;
};

// Every address the main program and its libraries use.
const Direccion direcciones[] = {
    {"PAN", 1},      {"PAN", 3},       {"PAN", 4},       {"PAN", 5},      {"PAN", 7},      {"PAN", 8},
    {"PAN", 15},     {"PAN", 16},      {"PAN", 17},      {"PAN", 18},     {"PAN", 19},     {"PAN", 22},
    {"PAN", 23},     {"PAN", 24},      {"PAN", 25},      {"PAN", 26},     {"PAN", 27},     {"PAN", 28},
    {"PAN", 29},     {"PAN", 31},      {"PAN", 32},      {"PAN", 33},     {"PAN", 34},     {"PAN", 35},
    {"PAN", 36},     {"PAN", 37},      {"PAN", 38},      {"PAN", 39},     {"PAN", 40},     {"PAN", 47},
    {"PAN", 50},     {"PAN", 51},      {"PAN", 52},      {"PAN", 61},     {"PAN", 62},     {"PAN", 63},
    {"PAN", 64},     {"PAN", 65},      {"PAN", 66},      {"PAN", 67},     {"PAN", 68},     {"PAN", 69},
    {"CLS", 1},      {"CLS", 2},       {"CLS", 4},       {"CLS", 5},      {"CLS", 7},      {"CLS", 8},
    {"GRP", 1},      {"GRP", 2},       {"GRP", 3},       {"GRP", 4},      {"GRP", 7},      {"GRP", 8},
    {"VAL", 1},      {"VAL", 3},       {"VAL", 5},       {"VAL", 6},      {"VAL", 7},      {"VAL", 8},
    {"VAL", 9},      {"VAL", 10},      {"NIF", 1},       {"NIF", 2},      {"LIS", 1},      {"LIS", 2},
    {"LIS", 3},      {"IMPORTAR", 1},  {"IMPORTAR", 2},  {"IMPORTAR", 3}, {"IMPORTAR", 4}, {"IMPORTAR", 6},
    {"IMPORTAR", 8}, {"IMPORTAR", 10}, {"IMPORTAR", 11},
};

} // namespace

// None of the addresses belongs to CON, the one group preloaded here, so each text asked for below
// goes through the read on demand.
TEST(MensajesDelSistema, CadaDireccionTieneSusDosTextos) {
    // The directory is declared before the catalogue, so it is destroyed after it, when the
    // database file is no longer held open.
    QTemporaryDir dir;
    const QString strRuta = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
    PruebaDefiniciones::Construir(strRuta);
    // A fatal assertion inside a called function ends only that function; without this check the
    // test would go on with a half-built database.
    if (HasFatalFailure()) return;

    Plataforma::GuionDialogosActivo guion;
    clsGestorMensajes gm;
    ASSERT_TRUE(gm.booInicializar(strRuta, QStringLiteral("CON"), QStringLiteral("CON")));
    for (const Direccion& d : direcciones) {
        const QString strCas =
            gm.strMensaje(QString::fromLatin1(d.szGrupo), d.lngCodigo, QStringLiteral("C"));
        const QString strEus =
            gm.strMensaje(QString::fromLatin1(d.szGrupo), d.lngCodigo, QStringLiteral("E"));
        // An absent message read on demand gives an empty text and no box, so emptiness has to be
        // checked for each address here.
        EXPECT_FALSE(strCas.isEmpty()) << d.szGrupo << " " << d.lngCodigo;
        EXPECT_FALSE(strEus.isEmpty()) << d.szGrupo << " " << d.lngCodigo;
        // Equal texts would mean an untranslated message or the same column read for both
        // languages.
        EXPECT_NE(strCas, strEus) << d.szGrupo << " " << d.lngCodigo << ": " << strCas.toStdString();
    }
    // Catches what the texts alone do not explain, such as a null text, which is reported in a
    // box.
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(MensajesDelSistema, LosTextosNoLlevanBlancosAlrededorNiSaltos) {
    QTemporaryDir dir;
    const QString strRuta = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
    PruebaDefiniciones::Construir(strRuta);
    if (HasFatalFailure()) return;
    // A fresh name keeps this connection apart from others in the process, since Qt replaces an
    // existing connection that has the same name.
    const QString strConexion = QUuid::createUuid().toString();
    {
        // The handle and the query live in this inner block because Qt requires both to be gone
        // before removeDatabase is called for their connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConexion);
        db.setDatabaseName(strRuta);
        ASSERT_TRUE(db.open());
        QSqlQuery q(QStringLiteral("SELECT OBJETO, CODIGO, TXT_CAS, TXT_EUS FROM MENSAJES"), db);
        int lngFilas = 0;
        while (q.next()) {
            ++lngFilas;
            // Positions 2 and 3 of the SELECT are TXT_CAS and TXT_EUS.
            for (int i : {2, 3}) {
                const QString s = q.value(i).toString();
                EXPECT_EQ(s, s.trimmed()) << q.value(0).toString().toStdString() << q.value(1).toInt();
                EXPECT_FALSE(s.contains(QLatin1Char('\n'))) << q.value(0).toString().toStdString();
            }
            // Group names are written as the programs ask for them.
            EXPECT_EQ(q.value(0).toString(), q.value(0).toString().trimmed().toUpper());
        }
        // Without a minimum count an empty table would pass, as the loop would check nothing.
        EXPECT_GE(lngFilas, static_cast<int>(std::size(direcciones)));
    }
    QSqlDatabase::removeDatabase(strConexion);
}
