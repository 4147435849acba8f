// The name of an Internet submission file: every kind of argument the runs may pass, in a
// temporary folder, with the boxes that tell a wrong one, the NIF reduced to its letters and digits,
// the first free counter of a collective file, and a folder with no counter left.
#include "ApoyoPresentaciones.h"
#include "Impresion.h"
#include "TestSupport.h"
#include "clsGesPresentacion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ZJ05_GESPRE;

namespace {

class NombreInternet : public ::testing::Test {
protected:
    QString Nombre(int16_t ejercicio, const QString& periodo, int16_t numero, int32_t declaraciones,
                   const QString& nif = "12345678Z", const QString& modelo = "Z83") {
        guion.guion().cajas.clear();
        const QString r =
            gp.strNombreFicheroInternet(ejercicio, periodo, numero, declaraciones, nif, modelo, dir.path());
        return r.startsWith(dir.path() + "/") ? r.mid(dir.path().size() + 1) : r;
    }
    QStringList Cajas() { return ApoyoPre::Textos(guion.guion()); }
    void Crear(const QString& strNombre) { ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath(strNombre), "x")); }
    QTemporaryDir dir;
    clsGesPresentacion gp;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(NombreInternet, PeriodosEjerciciosYNifs) {
    const QString strAño = QString::number(QDate::currentDate().year());
    struct Caso {
        int16_t ejercicio;
        const char* periodo;
        int16_t numero;
        int32_t declaraciones;
        const char* nif;
        const char* modelo;
        QString esperado;
        QString caja; // empty: none
    };
    const Caso casos[] = {
        {2005, "A", 0, 1, "12345678Z", "Z83", "2005A00i12345678.Z83", ""},
        {2005, "a", 0, 1, " 12345678z ", " z83 ", "2005A00i12345678.Z83", ""},
        {5, "A", 0, 1, "X1", "Z83", "0005A00iX1.Z83", ""},
        {-1, "A", 0, 1, "X1", "Z83", strAño + "A00iX1.Z83",
         "Ejercicio incorrecto '-1' se asume '" + strAño + "'"},
        {10000, "A", 0, 1, "X1", "Z83", strAño + "A00iX1.Z83",
         "Ejercicio incorrecto '10000' se asume '" + strAño + "'"},
        {2005, "q", 7, 1, "X1", "Z83", "2005X07iX1.Z83",
         "Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"},
        {2005, "A", 4, 1, "X1", "Z83", "2005A00iX1.Z83", ""},
        {2005, "T", 5, 1, "X1", "Z83", "2005T00iX1.Z83",
         QString::fromUtf8("Número de periodo erróneo '5' para una periodicidad 'T'.(Se asume 0).")},
        {2005, "T", 13, 1, "X1", "Z83", "2005T00iX1.Z83",
         QString::fromUtf8("Número de periodo erróneo '13' se asume 0")},
        {2005, "M", 0, 1, "X1", "Z83", "2005M00iX1.Z83",
         QString::fromUtf8("Número de periodo erróneo '0' para una periodicidad 'M'.(Se asume 0).")},
        {2005, "M", 12, 1, "X1", "Z83", "2005M12iX1.Z83", ""},
        {2005, "S", 2, 1, "X1", "Z83", "2005S02iX1.Z83", ""},
        {2005, "T", 4, 1, "X1", "Z83", "2005T04iX1.Z83", ""},
        {2005, "S", -1, 1, "X1", "Z83", "2005S00iX1.Z83",
         QString::fromUtf8("Número de periodo erróneo '-1' se asume 0")},
        {2005, "A", 0, 1, "123456789", "Z83", "2005A00i12345678.Z83", ""},
        // Only the NIF's letters and digits make the name: it cannot lead out of the folder.
        {2005, "A", 0, 1, "../X1", "Z83", "2005A00iX1.Z83", ""},
        {2005, "A", 0, 1, "A/B\\C*D?E F", "Z83", "2005A00iABCDEF.Z83", ""},
        {2005, "A", 0, 0, "12345678Z", "Z83", "2005A00cE000001.Z83", ""},
        {2005, "A", 0, 2, "12345678Z", "Z83", "2005A00cE000001.Z83", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(Nombre(c.ejercicio, c.periodo, c.numero, c.declaraciones, c.nif, c.modelo), c.esperado);
        EXPECT_EQ(Cajas(), c.caja.isEmpty() ? QStringList() : QStringList({c.caja}));
        if (!c.caja.isEmpty()) {
            // No title and no icon of their own.
            EXPECT_TRUE(guion.guion().cajas[0].strTitulo.isEmpty());
            EXPECT_EQ(guion.guion().cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
        }
    }
    // An individual name is not checked against the folder.
    Crear("2005A00iX1.Z83");
    EXPECT_EQ(Nombre(2005, "A", 0, 1, "X1"), "2005A00iX1.Z83");
    // An empty folder gives the bare name.
    EXPECT_EQ(gp.strNombreFicheroInternet(2005, "A", 0, 1, "X1", "Z83", ""), "2005A00iX1.Z83");
}

TEST_F(NombreInternet, ElPrimerContadorLibreYUnaCarpetaLlena) {
    Crear("2005A00cE000001.Z83");
    Crear("2005A00cE000002.Z83");
    EXPECT_EQ(Nombre(2005, "A", 0, 3), "2005A00cE000003.Z83");
    QFile::remove(dir.filePath("2005A00cE000002.Z83"));
    Crear("2005A00cE000003.Z83");
    EXPECT_EQ(Nombre(2005, "A", 0, 3), "2005A00cE000002.Z83");
    // Other forms and years do not count.
    EXPECT_EQ(Nombre(2006, "A", 0, 3), "2006A00cE000001.Z83");
    // Every counter taken: the user is told, and no existing file is handed back.
    for (int c = 1; c < 5000; ++c)
        Crear(QString("2005A00cE%1.Z83").arg(c, 6, 10, QChar('0')));
    EXPECT_EQ(Nombre(2005, "A", 0, 3), "");
    ASSERT_EQ(Cajas().size(), 1);
    EXPECT_TRUE(Cajas()[0].contains(dir.path())) << Cajas()[0].toStdString();
    EXPECT_TRUE(Cajas()[0].contains("4999"));
    gp.strIdioma("E");
    EXPECT_EQ(Nombre(2005, "A", 0, 3), "");
    EXPECT_TRUE(Cajas()[0].contains("karpetan")) << Cajas()[0].toStdString();
}
