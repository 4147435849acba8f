// The code-description lists: their lines, their refusals, and the four shipped lists against the
// keys the rules look up and the definitions database's own lists.
#include "clsLstDescrip.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "Impresion.h"

#include <gtest/gtest.h>

using Plataforma::GuionDialogosActivo;
using ZJMZ8305::clsLstDescrip;

namespace {

// As every loader of the module sets it.
void Preparar(clsLstDescrip& lst) {
    // Lines are read as code, bar, description. The two positions count from 1, so position 1 is
    // the text before the first bar.
    lst.strSeparador = "|";
    lst.intNumeroCampos = 2;
    lst.intPosicionClave = 1;
    lst.intPosicionDescripcion = 2;
}

// Each test starts with its own temporary directory, an empty list and a script that collects
// message boxes in guion->cajas, so a refusal can be checked by the boxes it raised.
class Listas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Preparar(lst);
    }
    // The counter makes a new name for each call, starting with LISTA1.TXT. CodigoRepetidoYRecarga
    // expects that first name at the end of a box's text, so a change of naming or an earlier call
    // there breaks it.
    QString Fichero(const QByteArray& bytes) {
        const QString s = dir.filePath(QString("LISTA%1.TXT").arg(++n));
        EXPECT_TRUE(ZJTest::EscribirBytes(s, bytes));
        return s;
    }
    // Folds the result and the output text into one string. A code stored with an empty
    // description gives "", while an absent one gives "(no está)"; a lookup that succeeded without
    // writing would show as "sin tocar".
    QString Descripcion(const char* clave) {
        QString s = "sin tocar";
        return lst.booObtenerDescripcion(clave, s) ? s : QString("(no está)");
    }
    QTemporaryDir dir;
    int n = 0;
    GuionDialogosActivo guion;
    clsLstDescrip lst;
};

QString Prn(const char* fichero) {
    return QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/") + QString::fromLatin1(fichero);
}

// The first column of a query on the definitions database.
QStringList Consulta(const QString& strSQL) {
    // The connection is named after its query, so two different queries never share one. The same
    // query can run again because its connection is removed at the end.
    const QString strConexion = "lst_" + strSQL;
    QStringList l;
    {
        // The database and query objects live in an inner block because Qt wants both destroyed
        // before removeDatabase; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", strConexion);
        db.setDatabaseName(ZJ_STAGE_DIR "/PAZ83R05.MDB");
        // Read only, so the staged database can't be changed, and a missing file makes open fail
        // instead of being created empty.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(strSQL)) << strSQL.toStdString();
        while (q.next())
            l << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(strConexion);
    return l;
}

QStringList Codigos(const QString& strTabla) {
    return Consulta("SELECT CODIGO FROM " + strTabla + " ORDER BY CODIGO");
}

} // namespace

// Codes are matched without outer blanks and without regard to case, Ñ included: " AB " is found
// as "ab" and "Ñ1" as "ñ1". A third field is ignored, and "02", which has no bar, is stored with
// an empty description.
TEST_F(Listas, Lineas) {
    ASSERT_TRUE(lst.booCargar_FicDescripciones(Fichero(Plataforma::bytAAnsi(
        QString::fromUtf8("01|Alpha|extra\r\n02\r\n\r\n   \r\n AB | Beta \tdos \r\nÑ1|Eñe\r\n")))));
    EXPECT_EQ(Descripcion("01"), "Alpha");
    EXPECT_EQ(Descripcion("02"), "");
    EXPECT_EQ(Descripcion("ab"), "Beta dos");
    EXPECT_EQ(Descripcion("ñ1"), QString::fromUtf8("Eñe"));
    EXPECT_EQ(Descripcion(""), "(no está)") << "blank lines add nothing";
    EXPECT_EQ(Descripcion("03"), "(no está)");
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Listas, FinesDeLinea) {
    ASSERT_TRUE(lst.booCargar_FicDescripciones(Fichero("01|Uno\r02|Dos\r03|Tres")));
    EXPECT_EQ(Descripcion("02"), "Dos") << "CR alone ends a line";
    EXPECT_EQ(Descripcion("03"), "Tres") << "a last line without an end";
    // LF alone ends nothing: the file is one line, whose line feeds are dropped.
    ASSERT_TRUE(lst.booCargar_FicDescripciones(Fichero("01|Uno\n02|Dos\n")));
    // Without its line feeds the file reads "01|Uno02|Dos": code "01", description "Uno02", and a
    // third field that is not used.
    EXPECT_EQ(Descripcion("01"), "Uno02");
    EXPECT_EQ(Descripcion("02"), "(no está)");
}

TEST_F(Listas, CodigoRepetidoYRecarga) {
    // The second "01" stops the load at the third line, so "02" is kept and "03" is never reached.
    EXPECT_FALSE(lst.booCargar_FicDescripciones(Fichero("01|Uno\r\n02|Dos\r\n01|Otro\r\n03|Tres\r\n")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Fichero Descripciones");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_TRUE(guion->cajas[0].strTexto.endsWith(": " + dir.filePath("LISTA1.TXT")));
    EXPECT_EQ(Descripcion("02"), "Dos") << "entries before the fault stay";
    EXPECT_EQ(Descripcion("03"), "(no está)");

    ASSERT_TRUE(lst.booCargar_FicDescripciones(Fichero("04|Cuatro\r\n")));
    EXPECT_EQ(Descripcion("01"), "(no está)") << "a new load replaces the list";
    EXPECT_EQ(Descripcion("04"), "Cuatro");

    guion->cajas.clear();
    EXPECT_FALSE(lst.booCargar_FicDescripciones(dir.filePath("no_existe.txt")));
    EXPECT_EQ(guion->cajas.size(), 1u);
    // The line "05|Cinco" has only two fields, so position 3 can't be met. The box count runs on
    // from the missing file above, hence 2.
    lst.intPosicionDescripcion = 3;
    EXPECT_FALSE(lst.booCargar_FicDescripciones(Fichero("05|Cinco\r\n")));
    EXPECT_EQ(guion->cajas.size(), 2u) << "a field beyond the line's";
}

// The keys the rules build: provinces as two digits; key and two-digit subkey, with "00" after
// a key without subkeys; key and disability digit; months 01 to 12 named as the declaration's
// month properties.
TEST(ListasInstaladas, ClavesDeLasReglas) {
    GuionDialogosActivo guion;
    clsLstDescrip lst;
    Preparar(lst);
    QString d;

    ASSERT_TRUE(lst.booCargar_FicDescripciones(Prn("PROVINCIAS.TXT")));
    for (const QString& c : Codigos("LISTA_PROVINCIAS")) {
        // Pads the code to two digits, so a code 1 is looked up as "01".
        const QString strClave = QString("%1").arg(c.toInt(), 2, 10, QChar(u'0'));
        // A description made only of blanks counts as missing.
        EXPECT_TRUE(lst.booObtenerDescripcion(strClave, d) && !d.trimmed().isEmpty())
            << strClave.toStdString();
    }
    EXPECT_TRUE(lst.booObtenerDescripcion("48", d));
    EXPECT_FALSE(lst.booObtenerDescripcion("00", d));

    const QStringList claves = Codigos("LISTA_CLAVEPERCEPCION");
    EXPECT_EQ(claves, (QStringList{"A", "B", "C", "E", "F", "G", "H", "I", "K", "L", "M"}));
    ASSERT_TRUE(lst.booCargar_FicDescripciones(Prn("SUBCLAVE.TXT")));
    // In LIKE an underscore stands for any character, so the pattern may match more names than
    // meant; the exact comparison by contains below settles it.
    const QStringList conSubclaves =
        Consulta("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'LISTA_SUBCLAVE_%'");
    // With no subkey tables found, every key would fall back to "00" and the real subkeys would go
    // unchecked.
    ASSERT_FALSE(conSubclaves.isEmpty());
    for (const QString& k : claves) {
        const QStringList sub =
            conSubclaves.contains("LISTA_SUBCLAVE_" + k) ? Codigos("LISTA_SUBCLAVE_" + k) : QStringList{"00"};
        for (const QString& s : sub) {
            // A subkey 1 of key B is looked up as "B01".
            const QString strClave = k + QString("%1").arg(s.toInt(), 2, 10, QChar(u'0'));
            EXPECT_TRUE(lst.booObtenerDescripcion(strClave, d) && !d.trimmed().isEmpty())
                << strClave.toStdString();
        }
    }
    EXPECT_FALSE(lst.booObtenerDescripcion("B00", d)) << "B has subkeys";

    ASSERT_TRUE(lst.booCargar_FicDescripciones(Prn("DISCAPACIDAD.TXT")));
    for (const QString& k : claves) {
        // Keys A, B, C and M are tried with each disability code of the database, the others only
        // with 0, as in "E0". The substring test works because keys are single letters.
        const QStringList grados =
            QString("ABCM").contains(k) ? Codigos("LISTA_DISCAPACIDAD") : QStringList{"0"};
        for (const QString& g : grados)
            EXPECT_TRUE(lst.booObtenerDescripcion(k + QString::number(g.toInt()), d) &&
                        !d.trimmed().isEmpty())
                << (k + g).toStdString();
    }

    // The month properties of the declaration, as the data file's record "8" binds them.
    QStringList propiedades;
    for (const QString& l : Plataforma::strDesdeAnsi(ZJTest::LeerBytes(Prn("F_ENT.TXT"))).split("\r\n")) {
        const QStringList c = l.split(u'|');
        // The size test comes first because the property name is the eleventh field, c[10], and
        // shorter lines don't have it.
        if (c.size() > 10 && c[0].trimmed() == "8" && c[9].trimmed() == "DEC_Z83")
            propiedades << c[10].trimmed();
    }
    ASSERT_TRUE(lst.booCargar_FicDescripciones(Prn("MESES.TXT")));
    for (int m = 1; m <= 12; ++m) {
        const QString strClave = QString("%1").arg(m, 2, 10, QChar(u'0'));
        // Stops at the first missing month, since d would still hold the previous month's name and
        // the next check would pass on it.
        ASSERT_TRUE(lst.booObtenerDescripcion(strClave, d)) << m;
        EXPECT_TRUE(propiedades.contains(d.trimmed().toUpper())) << d.toStdString();
    }
    // The streamed text is evaluated only when the check fails, that is, when there is a front box
    // to read.
    EXPECT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
}
