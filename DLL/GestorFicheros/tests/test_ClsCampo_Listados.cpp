/*
 * Checks how a field turns itself into text and lists: a grid row, a fixed-width summary, position
 * data, a report line, a listing grouped by object, its own definition line and its viewer
 * attributes. Fields are built from a '|' separated definition line, or from a keyed collection
 * when a text must hold the separator itself. A test then calls the output and compares the
 * collection or string it gets, with items counted from 1. Where a message box may appear,
 * GuionDialogosActivo records it in cajas, which keeps growing until the test clears it.
 */
#include "AyudasVozido.h"
#include "ClsCampo.h"

#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

// The row drops the definition's first column and joins the other eleven with tabs. Name and
// viewer type come back in upper case (importe gives IMPORTE), while the description keeps its
// case.
TEST(CampoListados, FilaDeRejilla) {
    auto c = Campo(QStringLiteral("1|-|importe|NUM+-|5|||Importe|S|RET|IMP|numero"));
    Coleccion lista;
    c->PropiedadesGrid(lista);
    ASSERT_EQ(lista.Count(), 1);
    const QStringList cols = Texto(lista, 1).split(u'\t');
    EXPECT_EQ(cols,
              QStringList({"-", "IMPORTE", "NUM+-", "5", "", " ", "Importe", "S", "RET", "IMP", "NUMERO"}));
    // This definition ends after seven columns, yet the row still has cells for the absent ones;
    // the obligatory cell holds one blank where the field above has S. The row is added behind the
    // first, hence item 2.
    auto d = Campo(QStringLiteral("1|12|TIPO|TXT|1|1|S"));
    d->PropiedadesGrid(lista);
    EXPECT_TRUE(Texto(lista, 2).startsWith(QStringLiteral("12\tTIPO\tTXT\t1\t1\tS\t\t \t\t\t")));
}

// Columns are cut or padded to fixed widths: 3 + 18 + 1 + 1 + 2 + 3 + 6 + 32 + 15 + 18 = 99
// characters, with nothing between them. Changing one width shifts every offset after it.
TEST(CampoListados, Resumen) {
    auto c = Campo(QStringLiteral("1|7|IMPORTE_TOTAL_DEL_PERCEPTOR|CENT|123|ABCDEFGH||Importe|S|PERCEPTOR_"
                                  "LARGO_X|PROPIEDAD_MUY_LARGA_X"));
    const QString s = c->strResumenPropiedades();
    EXPECT_EQ(s.size(), 99);
    EXPECT_EQ(s.mid(0, 3), QStringLiteral("7  "));
    EXPECT_EQ(s.mid(3, 18), QStringLiteral("IMPORTE_TOTAL_DEL_"));
    EXPECT_EQ(s.mid(21, 1), QStringLiteral("C"));
    EXPECT_EQ(s.mid(22, 1), QStringLiteral(" "));
    // Length 123 has room for two characters only, so it shows as 12. The counter 7 then appears a
    // second time, padded to three.
    EXPECT_EQ(s.mid(23, 2), QStringLiteral("12"));
    EXPECT_EQ(s.mid(25, 3), QStringLiteral("7  "));
    EXPECT_EQ(s.mid(28, 6), QStringLiteral("ABCDEF"));
    EXPECT_EQ(s.mid(34, 32), QStringLiteral("Importe").leftJustified(32));
    EXPECT_EQ(s.mid(66, 15), QStringLiteral("PERCEPTOR_LARGO"));
    EXPECT_EQ(s.mid(81, 18), QStringLiteral("PROPIEDAD_MUY_LARG"));
}

TEST(CampoListados, DatosEInforme) {
    // The field starts at 10 and is 10 long, so its last position, item 3, is 10 + 10 - 1 = 19.
    auto c = Campo(QStringLiteral("1|0|NIF|TXT|10|||NIF|S|||oculto"), 10);
    Coleccion datos;
    c->ObtenerDatosCampo(int16_t(4), 0, datos);
    ASSERT_EQ(datos.Count(), 12);
    // The int16_t argument must arrive as an Entero variant, since the type is part of what the
    // caller gets.
    EXPECT_TRUE(datos.Item(1).booEs(Plataforma::TipoVariante::Entero));
    EXPECT_EQ(datos.Item(1).intValor(), 4);
    EXPECT_EQ(datos.Item(2).lngValor(), 10);
    EXPECT_EQ(datos.Item(3).lngValor(), 19);
    EXPECT_EQ(datos.Item(4).intValor(), 10);
    EXPECT_EQ(Texto(datos, 5), QStringLiteral("TXT"));
    EXPECT_EQ(Texto(datos, 7), QStringLiteral("NIF"));
    EXPECT_TRUE(datos.Item(9).booValor());
    EXPECT_FALSE(datos.Item(10).booValor());
    EXPECT_EQ(Texto(datos, 12), QStringLiteral("OCULTO"));

    // A NE+ field takes four characters more than its length, three of prefix and one of suffix.
    // Starting at 3 with length 5 it fills 9 positions and ends at 3 + 9 - 1 = 11, while the
    // length column still says 5.
    auto n = Campo(QStringLiteral("1|0|CANTIDAD|NE+|5|7"), 3);
    Coleccion informe;
    n->ObtenerInforme(0, informe, int16_t(2));
    const QString l = Texto(informe, 1);
    EXPECT_EQ(l.size(), 85);
    EXPECT_EQ(l, QStringLiteral("    2     3    11     5       NE+  7         CANTIDAD") + QString(32, u' '));
}

TEST(CampoListados, ListaPorObjetos) {
    GuionDialogosActivo g;
    auto a = Campo(QStringLiteral("1|0|A|TXT|2|||||O1|P1"));
    auto b = Campo(QStringLiteral("1|0|B|TXT|2|||||O1|P2"));
    auto c = Campo(QStringLiteral("1|0|C|TXT|2|||||O2|P3"));
    auto libre = Campo(QStringLiteral("1|0|D|TXT|2"));
    Coleccion mao;
    // The variants in mao share o1 and o2 with the test, so what the listing takes out can be seen
    // through these pointers afterwards.
    auto o1 = Coleccion::Nueva();
    o1->booAgregar(Variante(QStringLiteral("va")), QStringLiteral("P1"));
    o1->booAgregar(Variante(QStringLiteral("vb")), QStringLiteral("P2"));
    auto o2 = Coleccion::Nueva();
    o2->booAgregar(Variante(QStringLiteral("vc")), QStringLiteral("P3"));
    mao.booAgregar(Variante(o1), QStringLiteral("O1"));
    mao.booAgregar(Variante(o2), QStringLiteral("O2"));
    Coleccion lst;
    // Carries the current object from call to call, so it must be the same variable throughout.
    // Field b finds O1 already there and adds its line without a second heading; c brings O2 and
    // starts a new block.
    QString strObjeto;
    for (const auto& f : {a, b, libre, c})
        EXPECT_TRUE(f->booLstbox_Maestro(mao, lst, strObjeto));
    QStringList lineas;
    for (const Variante& v : lst)
        lineas << v.strValor();
    // The field without object or property adds no line and no message, so it leaves no trace
    // between the blocks of O1 and O2.
    EXPECT_EQ(lineas, QStringList({" ", "    Objeto: O1", " ", "    Propiedad  P1 va", "    Propiedad  P2 vb",
                                   " ", "    Objeto: O2", " ", "    Propiedad  P3 vc"}));
    // Each line takes the first item of its object out.
    EXPECT_EQ(o1->Count(), 0);
    EXPECT_TRUE(g->cajas.empty());
    // An empty collection: the message, and still true.
    Coleccion vacia;
    EXPECT_TRUE(a->booLstbox_Maestro(vacia, lst, strObjeto));
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"La colección esta incompleta ,faltan datos"});
}

// The field line as written back to a definition file.
TEST(CampoListados, LineaDeDefinicion) {
    // Columns are padded when written: NIF gets 29 blanks and IMPORTE below gets 25, both making
    // 32. With no viewer type the line ends at the property, without a twelfth column.
    auto c = Campo(QStringLiteral("1|-|NIF|TXT|9||||S|RETENEDOR|NIF"));
    Coleccion lineas;
    EXPECT_TRUE(c->booFicheroFormato(QStringLiteral("1"), QStringLiteral("|"), lineas));
    const QString esperada =
        QStringLiteral(" 1    |  -    | NIF") + QString(29, u' ') + QStringLiteral("| TXT | ") +
        QString(4, u' ') + QStringLiteral("9 | ") + QString(7, u' ') + QStringLiteral("| ") +
        QString(2, u' ') + QStringLiteral("| ") + QString(2, u' ') + QStringLiteral(" | S | RETENEDOR | NIF");
    ASSERT_EQ(lineas.Count(), 1);
    EXPECT_EQ(Texto(lineas, 1), esperada);

    // With a counter, and a viewer type that is kept.
    auto d = Campo(QStringLiteral("Z|12|IMPORTE|CENT|11||S|Importe|N|PER|IMP|importe, oculto"));
    // The N of the obligatory column is written as a blank, and the viewer type is added at the
    // end in upper case.
    EXPECT_EQ(d->strCadenaFormato(QStringLiteral("Z"), QStringLiteral("|")),
              QStringLiteral(" Z    |    12 | IMPORTE") + QString(25, u' ') +
                  QStringLiteral("| CENT|    11 | ") + QString(7, u' ') +
                  QStringLiteral("| S | Importe |   | PER | IMP| IMPORTE, OCULTO"));

    // The written line reads back into the same field.
    ClsCampo e;
    // The written columns carry padding, so each is trimmed before it is assigned. They have no
    // keys, and false makes AsignarPropiedades take them by position.
    Coleccion cols;
    for (const QString& s : d->strCadenaFormato(QStringLiteral("Z"), QStringLiteral("|")).split(u'|'))
        cols.booAgregar(Variante(s.trimmed()));
    e.AsignarPropiedades(cols, false);
    EXPECT_EQ(e.strCadenaFormato(QStringLiteral("Z"), QStringLiteral("|")),
              d->strCadenaFormato(QStringLiteral("Z"), QStringLiteral("|")));
    EXPECT_EQ(e.strTipoVisor(), QStringLiteral("IMPORTE, OCULTO"));

    GuionDialogosActivo g;
    // A length of 0 stops the line: the call returns false, shows one box and leaves the target
    // collection empty.
    auto mala = Campo(QStringLiteral("1|-|NIF|TXT|0"));
    Coleccion otras;
    EXPECT_FALSE(mala->booFicheroFormato(QStringLiteral("1"), QStringLiteral("|"), otras));
    EXPECT_EQ(otras.Count(), 0);
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"CPO_LON - La longitud de un campo no puede ser 0"});
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Campo"});

    // A text holding the separator would read back as more columns: no line is written.
    g->cajas.clear();
    // The description must contain '|', which a definition line would split into two columns. The
    // properties therefore go in under their CPO_ keys, and true makes AsignarPropiedades read
    // them by key.
    Coleccion colCampo;
    colCampo.booAgregar(Variante(QStringLiteral("1")), QStringLiteral("CPO_CON"));
    colCampo.booAgregar(Variante(QStringLiteral("NIF")), QStringLiteral("CPO_NOM"));
    colCampo.booAgregar(Variante(QStringLiteral("TXT")), QStringLiteral("CPO_TIP"));
    colCampo.booAgregar(Variante(QStringLiteral("9")), QStringLiteral("CPO_LON"));
    colCampo.booAgregar(Variante(QString()), QStringLiteral("CPO_CIE"));
    colCampo.booAgregar(Variante(QString()), QStringLiteral("CPO_DEF"));
    colCampo.booAgregar(Variante(QStringLiteral("NIF | CIF")), QStringLiteral("CPO_DES"));
    colCampo.booAgregar(Variante(QStringLiteral("N")), QStringLiteral("CPO_OBL"));
    colCampo.booAgregar(Variante(QString()), QStringLiteral("CPO_OBJ"));
    colCampo.booAgregar(Variante(QString()), QStringLiteral("CPO_PRO"));
    colCampo.booAgregar(Variante(QStringLiteral("oculto;filler")), QStringLiteral("CPO_VIS"));
    ClsCampo conBarra;
    conBarra.AsignarPropiedades(colCampo, true);
    EXPECT_EQ(conBarra.strCampoDescripcion(), QStringLiteral("NIF | CIF"));
    EXPECT_TRUE(conBarra.strCadenaFormato(QStringLiteral("1"), QStringLiteral("|")).isEmpty());
    EXPECT_FALSE(conBarra.booFicheroFormato(QStringLiteral("1"), QStringLiteral("|"), otras));
    EXPECT_EQ(otras.Count(), 0);
    // The usual separator is refused whatever the line is written with, and so is the one used.
    EXPECT_TRUE(conBarra.strCadenaFormato(QStringLiteral("1"), QStringLiteral(";")).isEmpty());
    // Three refused calls, one box each. The last was asked to use ';', which the viewer type
    // contains, but the description's '|' is reported first and ends the check.
    EXPECT_EQ(TextosCajas(g.guion()), QStringList({"CPO_DES - El texto no puede contener el separador '|'",
                                                   "CPO_DES - El texto no puede contener el separador '|'",
                                                   "CPO_DES - El texto no puede contener el separador '|'"}));
    // With '|' gone from the description, only the ';' in the viewer type is left. The same field
    // can now be written with '|' but is refused with ';'.
    colCampo.booAsignar(QStringLiteral("CPO_DES"), Variante(QStringLiteral("NIF o CIF")));
    ClsCampo conPuntoYComa;
    conPuntoYComa.AsignarPropiedades(colCampo, true);
    g->cajas.clear();
    EXPECT_FALSE(conPuntoYComa.strCadenaFormato(QStringLiteral("1"), QStringLiteral("|")).isEmpty());
    EXPECT_TRUE(conPuntoYComa.strCadenaFormato(QStringLiteral("1"), QStringLiteral(";")).isEmpty());
    EXPECT_EQ(TextosCajas(g.guion()), QStringList{"CPO_VIS - El texto no puede contener el separador ';'"});
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Campo"});
}

// The viewer type is split at commas; parts are trimmed, put in upper case and dropped when blank,
// so ' numero , , filler ,' gives two attributes. IMPORTACION_OCULTO has no comma and stays one
// attribute. An empty viewer type gives none and leaves the field importable.
TEST(CampoListados, AtributosDeVisor) {
    GuionDialogosActivo g;
    struct Caso {
        const char* visor;
        QStringList atributos;
        bool importable;
    } casos[] = {
        {"NUMERO,OCULTO", {"NUMERO", "OCULTO"}, false},
        {"IMPORTACION_OCULTO", {"IMPORTACION_OCULTO"}, false},
        {"importe", {"IMPORTE"}, true},
        {"", {}, true},
        {" numero , , filler ,", {"NUMERO", "FILLER"}, false},
    };
    for (const auto& k : casos) {
        auto c = Campo(QStringLiteral("1|-|X|TXT|2|||||||") + QString::fromLatin1(k.visor));
        Coleccion atr;
        c->ObtenerAtributosTipoVisor(atr);
        QStringList l;
        for (const Variante& v : atr)
            l << v.strValor();
        EXPECT_EQ(l, k.atributos) << k.visor;
        EXPECT_EQ(c->booImportable(), k.importable) << k.visor;
    }
    EXPECT_TRUE(g->cajas.empty());
    // A repeated attribute is kept once and reported. The box ends with the field name, the whole
    // viewer type and the attribute that collided.
    auto d = Campo(QStringLiteral("1|-|X|TXT|2|||||||NUMERO,NUMERO"));
    Coleccion atr;
    d->ObtenerAtributosTipoVisor(atr);
    EXPECT_EQ(atr.Count(), 1);
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Obtener Atributos Tipo Visor"));
    EXPECT_TRUE(g->cajas[0].strTexto.endsWith(QStringLiteral("\nX(NUMERO,NUMERO|NUMERO)")));
}
