#include "AyudasVozido.h"
#include "clsInformeErrores.h"
#include "clsInformeNota.h"
#include "clsProcesadorFicheros.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// A: type "A", two numbers. B: type "B", a counted number, a signed number without counter,
// a group of two rows of one counted number, an obligatory text at the end. No catch-all.
const QString strDEFINICION = QStringLiteral(" A | -  | TIPO | TXT   | 1 | A | S | Tipo       | S\r\n"
                                             " A | 1  | N1   | NUM   | 3 |   |   | Numero uno |\r\n"
                                             " A | 2  | N2   | NUM   | 2 |   |   | Numero dos |\r\n"
                                             "\r\n"
                                             " B | -  | TIPO | TXT   | 1 | B | S | Tipo       | S\r\n"
                                             " B | 12 | CANT | NUM   | 4 |   |   | Cantidad   |\r\n"
                                             " B | 0  | SIG  | NUM+- | 3 |   |   | Signo      |\r\n"
                                             " B | TAB| LIN  | 2     | 1\r\n"
                                             " B | 5  | V    | NUM   | 2 |   |   | Valor      |\r\n"
                                             " B | 6  | OBL  | TXT   | 3 |   |   | Obligado   | S\r\n");

// B: TIPO 1, CANT 2-5, SIG 6-8, V row 1 9-10, row 2 11-12, OBL 13-15.
const QString strB_BUENO = QStringLiteral("B0012+051122ABC");
const QString strB_DOS_FALTAS = QStringLiteral("B00X2+0511ZZABC");

QStringList Textos(const Coleccion& c) {
    QStringList l;
    for (const Variante& v : c)
        l << v.strValor();
    return l;
}

} // namespace

class Verificacion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Cargar(p, strDEFINICION, dir)); }
    QTemporaryDir dir;
    clsProcesadorFicheros p;
};

TEST_F(Verificacion, RegistroCorrectoYSinFormato) {
    GuionDialogosActivo g;
    Coleccion errores;
    EXPECT_TRUE(p.booFTO_Validar(strB_BUENO, errores));
    EXPECT_TRUE(p.booVerificarRegistro(QStringLiteral("A12345"), errores));
    EXPECT_EQ(errores.Count(), 0);

    QString strFormato = QStringLiteral("previo");
    EXPECT_FALSE(p.booFTO_Validar_Extendida(QStringLiteral("Z0000"), errores, strFormato));
    EXPECT_EQ(strFormato, QString());
    EXPECT_EQ(Textos(errores), QStringList({"El registro no pertenece a ninguno de los formatos posibles."}));
    EXPECT_FALSE(p.booFTO_Validar(QStringLiteral("Z0000"), errores));
    EXPECT_FALSE(p.booVerificarRegistro(QStringLiteral("Z0000"), errores));
    EXPECT_EQ(errores.Count(), 3);
    EXPECT_TRUE(g->cajas.empty()) << "a record of no format is no run-time error";
}

TEST_F(Verificacion, IdentificadoConDosFaltas) {
    GuionDialogosActivo g;
    Coleccion errores;
    errores.booAgregar(Variante(QStringLiteral("de antes")));
    QString strFormato;
    EXPECT_FALSE(p.booVerificarRegistro_Extendida(strB_DOS_FALTAS, errores, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("B"));
    // The faults of both the counted field and row 2 of the group (position 11), after what was there.
    EXPECT_EQ(Textos(errores), QStringList({"de antes", "Contenido Alfanumerico en un Campo numérico CANT 2",
                                            "Contenido Alfanumerico en un Campo numérico V 11"}));

    // By name: the same faults, then the not-belonging text.
    Coleccion porNombre;
    EXPECT_FALSE(p.booFTO_VerificarRegistro(strB_DOS_FALTAS, porNombre, QStringLiteral("b")));
    EXPECT_EQ(Textos(porNombre),
              QStringList({"Contenido Alfanumerico en un Campo numérico CANT 2",
                           "Contenido Alfanumerico en un Campo numérico V 11",
                           "El registro no pertenece a ninguno de los formatos posibles."}));
    Coleccion bueno;
    EXPECT_TRUE(p.booFTO_VerificarRegistro(strB_BUENO, bueno, QStringLiteral("B")));
    EXPECT_EQ(bueno.Count(), 0);

    // Two calls collect the faults of both records.
    Coleccion ambos;
    EXPECT_FALSE(p.booFTO_Validar(strB_DOS_FALTAS, ambos));
    EXPECT_FALSE(p.booFTO_Validar(QStringLiteral("A1x3yy"), ambos));
    EXPECT_EQ(ambos.Count(), 4);
    EXPECT_EQ(ambos.Item(3).strValor(), QStringLiteral("Contenido Alfanumerico en un Campo numérico N1 2"));
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Verificacion, FormatoDadoPorNombre) {
    GuionDialogosActivo g;
    Coleccion errores;
    // A given name is used as it stands: the record is checked against that format, not identified.
    QString strFormato = QStringLiteral("a");
    EXPECT_FALSE(p.booVerificarRegistro_Extendida(strB_BUENO, errores, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("a"));
    EXPECT_EQ(Textos(errores), QStringList({"Contenido Alfanumerico en un Campo numérico N2 5"}));
    errores.Vaciar();

    strFormato = QStringLiteral("NADA");
    EXPECT_FALSE(p.booVerificarRegistro_Extendida(strB_BUENO, errores, strFormato));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("booVerificarRegistro_Extendida: 'NADA'"));
    EXPECT_EQ(g->cajas[0].strTexto, QStringLiteral("No se encuentra el formato 'NADA'."));
    EXPECT_EQ(g->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_EQ(errores.Count(), 0);

    EXPECT_FALSE(p.booFTO_VerificarRegistro(strB_BUENO, errores, QStringLiteral(" B ")));
    ASSERT_EQ(g->cajas.size(), 2u);
    EXPECT_EQ(g->cajas[1].strTitulo, QStringLiteral("FTO_VerificarRegistro"));
    EXPECT_EQ(Textos(errores), QStringList({"El registro no pertenece a ninguno de los formatos posibles."}));
}

// The format's own check: every item, with and without a report.
TEST_F(Verificacion, ChequeoDelFormato) {
    GuionDialogosActivo g;
    const ClsFormato* b = p.pFormato(QStringLiteral("B"));
    ASSERT_NE(b, nullptr);
    Coleccion errores;
    // Three faulty fields, one of them twice (row 1 and row 2), and a missing obligatory text.
    EXPECT_FALSE(b->booVerificarRegistro(QStringLiteral("BX012+X5AABB"), errores, nullptr));
    EXPECT_GE(errores.Count(), 4);
    EXPECT_EQ(Textos(errores).filter(QStringLiteral(" V ")).size(), 2);
    EXPECT_EQ(Textos(errores).filter(QStringLiteral("OBL")).size(), 1);

    clsInformeErrores informe;
    informe.Inicializar(QStringLiteral("B"), strB_DOS_FALTAS);
    Coleccion sinUso;
    EXPECT_FALSE(b->booVerificarRegistro(strB_DOS_FALTAS, sinUso, &informe));
    ASSERT_EQ(informe.colNotas.Count(), 2);
    const auto nota2 = informe.colNotas.Item(2).objComo<clsInformeNota>();
    ASSERT_TRUE(nota2);
    EXPECT_EQ(nota2->strCampo, QStringLiteral("V"));
    EXPECT_EQ(nota2->lngFila, 2);
    EXPECT_EQ(nota2->strValor, QStringLiteral("ZZ"));
    EXPECT_EQ(nota2->lngError, 2);
    EXPECT_TRUE(g->cajas.empty());
}

TEST_F(Verificacion, Correccion) {
    GuionDialogosActivo g;
    Coleccion mods;
    // Without faults: the record itself, nothing reported.
    EXPECT_EQ(p.strCorregirErroresFormato(strB_BUENO, QStringLiteral("B"), mods), strB_BUENO);
    EXPECT_EQ(mods.Count(), 0);

    // The counted field and row 2 of the group take their defaults; row 1 is left alone.
    EXPECT_EQ(p.strCorregirErroresFormato(strB_DOS_FALTAS, QStringLiteral("b"), mods),
              QStringLiteral("B0000+051100ABC"));
    ASSERT_EQ(mods.Count(), 2);
    const auto e1 = mods.Item(1).colValor();
    ASSERT_TRUE(e1);
    EXPECT_TRUE(Texto(*e1, QStringLiteral("ERROR_DESCRIPCION")).contains(QStringLiteral("'0000'")));
    EXPECT_EQ(Texto(*e1, QStringLiteral("CAMPO_DESCRIPCION")), QStringLiteral("Cantidad"));
    EXPECT_EQ(Texto(*e1, QStringLiteral("CAMPO_VALOR")), QStringLiteral("00X2"));
    const auto e2 = mods.Item(2).colValor();
    ASSERT_TRUE(e2);
    EXPECT_TRUE(Texto(*e2, QStringLiteral("ERROR_DESCRIPCION")).contains(QStringLiteral("'00'")));
    EXPECT_EQ(Texto(*e2, QStringLiteral("CAMPO_VALOR")), QStringLiteral("ZZ"));

    // A field without counter is corrected and reported like any other; a second record's
    // entries follow.
    EXPECT_EQ(p.strCorregirErroresFormato(QStringLiteral("B0012+X51122ABC"), QStringLiteral("B"), mods),
              QStringLiteral("B0012+001122ABC"));
    ASSERT_EQ(mods.Count(), 3);
    const auto e3 = mods.Item(3).colValor();
    EXPECT_TRUE(Texto(*e3, QStringLiteral("ERROR_DESCRIPCION")).contains(QStringLiteral("'+00'")))
        << Texto(*e3, QStringLiteral("ERROR_DESCRIPCION")).toStdString();
    EXPECT_EQ(Texto(*e3, QStringLiteral("CAMPO_DESCRIPCION")), QStringLiteral("Signo"));
    EXPECT_EQ(Texto(*e3, QStringLiteral("CAMPO_VALOR")), QStringLiteral("+X5"));
    EXPECT_EQ(p.strCorregirErroresFormato(QStringLiteral("B001Z+051122ABC"), QStringLiteral("B"), mods),
              QStringLiteral("B0000+051122ABC"));
    ASSERT_EQ(mods.Count(), 4);
    EXPECT_EQ(Texto(*mods.Item(4).colValor(), QStringLiteral("CAMPO_VALOR")), QStringLiteral("001Z"));

    // Cut short before the obligatory text: noted, not corrected, nothing reported.
    EXPECT_EQ(p.strCorregirErroresFormato(QStringLiteral("B0012+051122"), QStringLiteral("B"), mods),
              QStringLiteral("B0012+051122"));
    EXPECT_EQ(mods.Count(), 4);
    EXPECT_TRUE(g->cajas.empty());

    EXPECT_EQ(p.strCorregirErroresFormato(strB_DOS_FALTAS, QStringLiteral("NADA"), mods), QString());
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("strCorregirErroresFormato"));
    EXPECT_EQ(mods.Count(), 4);
}

TEST_F(Verificacion, LineaDeCampo) {
    GuionDialogosActivo g;
    auto linea = [](const char* nom, const char* lon) {
        Coleccion c;
        c.booAgregar(Variante(QStringLiteral("B")), QStringLiteral("FOR_NOM"));
        c.booAgregar(Variante(QStringLiteral("7")), QStringLiteral("CPO_CON"));
        c.booAgregar(Variante(QString::fromLatin1(nom)), QStringLiteral("CPO_NOM"));
        c.booAgregar(Variante(QStringLiteral("NUM")), QStringLiteral("CPO_TIP"));
        c.booAgregar(Variante(QString::fromLatin1(lon)), QStringLiteral("CPO_LON"));
        c.booAgregar(Variante(QString()), QStringLiteral("CPO_CIE"));
        c.booAgregar(Variante(QString()), QStringLiteral("CPO_OBJ"));
        c.booAgregar(Variante(QString()), QStringLiteral("CPO_PRO"));
        return c;
    };
    Coleccion errores;
    EXPECT_TRUE(p.booValidarCampo(linea("CANT", "4"), errores, QStringLiteral("CANT")));
    EXPECT_EQ(errores.Count(), 0);
    // The same line is judged alike for a field of the format and for a name it does not hold.
    for (const char* campo : {"CANT", "", "NUEVO"}) {
        SCOPED_TRACE(campo);
        errores.booAgregar(Variante(QStringLiteral("vaciada")));
        EXPECT_FALSE(p.booValidarCampo(linea("CANT", "x"), errores, QString::fromLatin1(campo)));
        ASSERT_EQ(errores.Count(), 1);
        EXPECT_EQ(Texto(*errores.Item(1).colValor(), QStringLiteral("CAMPO")), QStringLiteral("CPO_LON"));
    }
    // No format name, or a format that is not there: false without a box.
    Coleccion sinFormato = linea("CANT", "4");
    sinFormato.booQuitar(QStringLiteral("FOR_NOM"));
    EXPECT_FALSE(p.booValidarCampo(sinFormato, errores, QStringLiteral("CANT")));
    Coleccion otroFormato = linea("CANT", "4");
    otroFormato.booAsignar(QStringLiteral("FOR_NOM"), Variante(QStringLiteral("NADA")));
    EXPECT_FALSE(p.booValidarCampo(otroFormato, errores, QStringLiteral("CANT")));
    EXPECT_TRUE(g->cajas.empty());
}
