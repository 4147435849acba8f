// The object definitions from text files: which file a request reads, the rows it gives, and the
// object manager loading through it.
#include "clsInterfazAlmac.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "TestSupport.h"
#include "clsgestorObjetos.h"

#include <QTemporaryDir>
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace ZJM05_GESMI;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// The tests vary only the count: 1 asks for the objects, 2 or 22 for the properties, and 0 is
// refused.
Coleccion Campos(int n) {
    Coleccion c;
    for (int i = 1; i <= n; ++i)
        c.booAgregar(Variante(QString("CAMPO%1").arg(i)));
    return c;
}

// Turns rows into string lists so that a failed comparison prints them whole. Each element must
// itself hold a collection, because colValor() is dereferenced.
QList<QStringList> Filas(const Coleccion& col) {
    QList<QStringList> filas;
    for (const Variante& v : col) {
        QStringList f;
        for (const Variante& c : *v.colValor())
            f << c.strCStr();
        filas << f;
    }
    return filas;
}

// Pads with null strings up to n fields and returns a longer list unchanged. In Qt a null QString
// equals an empty one, so the padding matches both.
QStringList Fila(QStringList inicio, int n) {
    while (inicio.size() < n)
        inicio << QString();
    return inicio;
}

class Almac : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        almac.strFicheroObjetos(Escribir("OBJ_OBJ.TXT", "PRESENTADOR|extra\r\n\r\n RETENEDOR \r\n"));
        // Ten fields, the eighth empty, with a tab and outer blanks in the fourth. The loop adds
        // 11 to 20, which leaves the line two fields short of the 22 requested.
        QString strVeinte = "RETENEDOR|1|NIF_RET| NIF del\tretenedor |IFZ|STR|S||9|1";
        for (int i = 11; i <= 20; ++i)
            strVeinte += "|" + QString::number(i);
        almac.strFicheroPropiedades(Escribir("OBJ_PRO.TXT", strVeinte + "\r\n\r\n"));
    }
    // Writes the text as ANSI bytes in the temporary folder and returns the full path. It uses
    // EXPECT because gtest's ASSERT cannot stand in a function that returns a value.
    QString Escribir(const char* nombre, const QString& texto) {
        const QString s = dir.filePath(nombre);
        EXPECT_TRUE(ZJTest::EscribirBytes(s, Plataforma::bytAAnsi(texto)));
        return s;
    }
    QTemporaryDir dir;
    GuionDialogosActivo guion;
    clsInterfazAlmac almac;
    Coleccion vacia;
};

} // namespace

TEST_F(Almac, UnCampoLeeLosObjetosYMasLasPropiedades) {
    Coleccion col;
    ASSERT_TRUE(almac.booRecuperarDatos(Campos(1), vacia, vacia, vacia, col));
    EXPECT_EQ(Filas(col), (QList<QStringList>{{"PRESENTADOR", "extra"}, {""}, {"RETENEDOR"}}))
        << "an empty line is kept";

    // The same collection: the properties follow. A 20-field line gives 22; blanks and tabs go.
    ASSERT_TRUE(almac.booRecuperarDatos(Campos(22), vacia, vacia, vacia, col));
    const QList<QStringList> filas = Filas(col);
    // Three object rows from the first request plus two property rows, the second of them from the
    // blank line.
    ASSERT_EQ(filas.size(), 5);
    QStringList veinte = {"RETENEDOR", "1", "NIF_RET", "NIF delretenedor", "IFZ", "STR", "S", "", "9", "1"};
    for (int i = 11; i <= 20; ++i)
        veinte << QString::number(i);
    EXPECT_EQ(filas[3], Fila(veinte, 22));
    EXPECT_EQ(filas[4], Fila({}, 22));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Almac, PeticionesFallidas) {
    Coleccion col;
    EXPECT_FALSE(almac.booRecuperarDatos(Campos(0), vacia, vacia, vacia, col));
    almac.strFicheroPropiedades(dir.filePath("no_existe.txt"));
    EXPECT_FALSE(almac.booRecuperarDatos(Campos(2), vacia, vacia, vacia, col));
    // Neither failed request leaves a row behind, and each one shows its own box.
    EXPECT_EQ(col.Count(), 0);
    ASSERT_EQ(guion->cajas.size(), 2u);
    for (const auto& c : guion->cajas)
        EXPECT_EQ(c.strTitulo, "Recuperar Datos");
}

TEST_F(Almac, ElGestorDeObjetosCargaDeLosFicheros) {
    almac.strFicheroObjetos(Escribir("O.TXT", "OTROS\r\n"));
    // Each line ends in a separator, so its 22nd field is present but empty. CUR, checked below,
    // is the sixth field of the TOTAL line.
    almac.strFicheroPropiedades(
        Escribir("P.TXT", "OTROS|1|SELLO|Sello|Zigilua|STR|N||13|1|0|0||TEXTO|0|TXT|13|TXT|13|N|0|\r\n"
                          "OTROS|2|TOTAL|Total|Guztira|CUR|N|0|15|1|24|0||IMPORTE|2|NUM|15|NUM|15|S|0|\r\n"));
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ASSERT_TRUE(gestor.booCargarGestorObjetos(almac));
    EXPECT_EQ(gestor.strTipoMemoria("OTROS", "TOTAL"), "CUR");
    EXPECT_EQ(gestor.lngNumero("OTROS", "SELLO"), 13);
    Coleccion obj;
    ASSERT_TRUE(gestor.booCrearObjeto("OTROS", obj));
    EXPECT_EQ(obj.Count(), 2);
    // gtest evaluates the streamed text only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
}
