// The error tree: groups by key, entries against the maximum, the pruning of empty groups, and
// the window it opens.
#include "ApoyoPresentaciones.h"
#include "Coleccion.h"
#include "F_ARBOL_ERRORES.h"
#include "GuionVentanas.h"
#include "clsArbolErrores.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTreeWidget>

#include <stdexcept>

using namespace ZJ05_GESPRE;
using ApoyoPre::Textos;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// A list of entries, each a collection of the texts given.
Coleccion Entradas(const std::vector<QStringList>& entradas) {
    Coleccion col;
    for (const QStringList& e : entradas) {
        auto c = Coleccion::Nueva();
        for (const QString& t : e)
            c->booAgregar(Variante(t));
        // Each entry is a collection of its own inside the list. After a call a test can reach it
        // with Item(n).colValor(), n counting from 1, and see what the tree added to it.
        col.booAgregar(Variante(c));
    }
    return col;
}

// The keys of the tree's groups, in order.
QStringList Claves(const clsArbolErrores& a) {
    QStringList l;
    // Follows the order of the tree's collection, so comparing the result with a list checks the
    // order of the groups as well as their presence.
    for (const auto& e : *a.colErrores())
        l << e.valor.strClave();
    return l;
}

// A group holds its children as keys, not as groups; to reach a child, its key has to be looked up
// in the tree's collection.
QStringList Hijos(const clsGrupoErrores& g) {
    QStringList l;
    for (const auto& e : g.colHijos())
        l << e.valor;
    return l;
}

// The reference is to the group inside the tree, so it shows entries added later, but it must not
// be used once the group has been pruned. A missing key throws, which fails the test with the
// key's name instead of going through a null pointer.
const clsGrupoErrores& Grupo(const clsArbolErrores& a, const QString& k) {
    const clsGrupoErrores* g = a.colErrores()->pItem(k);
    if (g == nullptr) throw std::runtime_error(("no group " + k).toStdString());
    return *g;
}

// Each test starts with a new tree, and guion records the message boxes in its cajas list, where
// their number, texts, titles and icons can be checked.
class ArbolErrores : public ::testing::Test {
protected:
    clsArbolErrores arbol;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(ArbolErrores, NuevoVacioConMaximo500) {
    EXPECT_EQ(arbol.lngNumeroMaximoErrores(), 500);
    EXPECT_EQ(arbol.lngNumErrores(), 0);
    EXPECT_FALSE(arbol.booDemasiadosErrores());
    EXPECT_TRUE(arbol.colErrores()->booVacia());
}

// The key is trimmed and put in capitals when the group is stored, so " k_1 " becomes "K_1". A
// later lookup ignores case but not blanks: "k_1" finds the group and " k_1" does not. The texts
// of an entry are trimmed, whereas the description and the type of a group keep their blanks.
TEST_F(ArbolErrores, ClavesRecortadasEnMayusculasYBusquedaConLaClaveTalCual) {
    arbol.AgregarGrupo("  Texto tal cual ", " k_1 ", "", true, " grupo ");
    ASSERT_EQ(Claves(arbol), QStringList{"K_1"});
    const clsGrupoErrores& g = Grupo(arbol, "K_1");
    EXPECT_EQ(g.strDescripcion(), "  Texto tal cual ");
    EXPECT_EQ(g.strTipoGrupo(), " grupo ");
    // The type keeps its blanks when read back, yet it is compared without them and without case:
    // " grupo " still gets picture 2.
    EXPECT_EQ(g.intImagen(), 2);
    EXPECT_TRUE(g.booDesplegado());
    EXPECT_TRUE(arbol.booAgregarError("k_1", " m ", " c ", " v "));
    EXPECT_EQ(g.colErrores().size(), 1u);
    EXPECT_EQ(g.colErrores()[0].strMensaje, "m");
    EXPECT_EQ(g.colErrores()[0].strCampo, "c");
    EXPECT_EQ(g.colErrores()[0].strValor, "v");

    // False means that the group does not exist. The box quotes the key as it was passed, leading
    // blank included, and the count stays at the one entry stored before.
    EXPECT_FALSE(arbol.booAgregarError(" k_1", "m", "", ""));
    EXPECT_EQ(Textos(guion.guion()), QStringList{"No existe el grupo de errores ' k_1'"});
    EXPECT_EQ(guion->cajas[0].strTitulo, "");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
    EXPECT_EQ(arbol.lngNumErrores(), 1);

    // The list stops at the entry that finds no group.
    guion->cajas.clear();
    // Two entries go to a key with a leading blank. One box instead of two shows that the second
    // entry was never tried.
    Coleccion col = Entradas({{"a"}, {"b"}});
    arbol.AgregarColeccionErrores(" K_1", col);
    EXPECT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(arbol.lngNumErrores(), 1);
}

TEST_F(ArbolErrores, CasosDeLosGruposYLasEntradas) {
    // Entries shorter than three texts are filled in the caller's list; longer ones keep three.
    arbol.AgregarGrupo("G", "K_1", "", true, "INFORMATIVO");
    // One text, four texts and none. The tree appends empty texts up to three, so the counts end
    // as 3, 4 and 3: the fourth text stays in the caller's list but is not stored. The entry
    // without texts is still stored, as an error with an empty message.
    Coleccion col = Entradas({{" uno "}, {"m", "c", "v", "sobra"}, {}});
    arbol.AgregarColeccionErrores("K_1", col);
    const auto& e = Grupo(arbol, "K_1").colErrores();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].strMensaje, "uno");
    EXPECT_EQ(e[0].strCampo, "");
    EXPECT_EQ(e[0].strValor, "");
    EXPECT_EQ(e[1].strValor, "v");
    EXPECT_EQ(e[2].strMensaje, "");
    EXPECT_EQ(col.Item(1).colValor()->Count(), 3);
    EXPECT_EQ(col.Item(2).colValor()->Count(), 4);
    EXPECT_EQ(col.Item(3).colValor()->Count(), 3);

    // A repeated key is told and leaves the first group as it was.
    arbol.AgregarGrupo("Otro", "k_1", "", false, "GRUPO");
    // The description is still "G" and not "Otro": adding a group under a key in use does not
    // overwrite it.
    EXPECT_EQ(Grupo(arbol, "K_1").strDescripcion(), "G");
    // An orphan stays filed, listed by no one.
    arbol.AgregarGrupo("Huérfano", "K_2", "K_9", true, "GRUPO");
    // K_9 does not exist, but K_2 enters the collection all the same; a missing parent brings a
    // box and not a refusal.
    EXPECT_EQ(Claves(arbol), (QStringList{"K_1", "K_2"}));
    EXPECT_TRUE(Hijos(Grupo(arbol, "K_1")).isEmpty());
    // A group without key cannot be found again: refused.
    arbol.AgregarGrupo("Sin clave", "  ", "", true, "GRUPO");
    EXPECT_EQ(arbol.colErrores()->Count(), 2);
    // One box for each of the three faulty groups, in the order they were added: repeated key,
    // missing parent, blank key. The first quotes the key as stored, 'K_1', although 'k_1' was
    // passed.
    ASSERT_EQ(guion->cajas.size(), 3u);
    EXPECT_EQ(guion->cajas[0].strTexto, "Ya existe un grupo de errores con la clave 'K_1'");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
    EXPECT_EQ(guion->cajas[1].strTexto, "No se encuentra el grupo padre 'K_9'.");
    EXPECT_EQ(guion->cajas[1].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_EQ(guion->cajas[1].strTitulo, "");

    // Pictures by type.
    struct Imagen {
        const char* tipo;
        int16_t n;
    };
    // The counter goes up before use, so the keys run from K_11 to K_16 and cannot meet K_1 or K_2
    // from above.
    int i = 10;
    // Blanks and case do not matter in the type, and a type with no picture of its own, such as
    // "AVISO" or an empty one, gives 0.
    for (const Imagen c : {Imagen{"INFORMATIVO", 3}, Imagen{" informativo ", 3}, Imagen{"Grupo", 2},
                           Imagen{"ERROR", 1}, Imagen{"AVISO", 0}, Imagen{"", 0}}) {
        const QString k = "K_" + QString::number(++i);
        arbol.AgregarGrupo("x", k, "", true, c.tipo);
        EXPECT_EQ(Grupo(arbol, k).intImagen(), c.n) << c.tipo;
    }
}

// With the default maximum of 500, a list of 501 entries stores 500 and sets booDemasiadosErrores.
// The maximum is for the whole tree, not for each group: once K_1 has used it up, K_2 can take
// nothing.
TEST_F(ArbolErrores, LaEntrada501NoSeGuardaYLaListaSigue) {
    arbol.AgregarGrupo("A", "K_1", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "K_2", "", true, "GRUPO");
    std::vector<QStringList> muchas(501, QStringList{"m"});
    Coleccion col = Entradas(muchas);
    arbol.AgregarColeccionErrores("K_1", col);
    EXPECT_EQ(arbol.lngNumErrores(), 500);
    EXPECT_TRUE(arbol.booDemasiadosErrores());
    EXPECT_EQ(Grupo(arbol, "K_1").colErrores().size(), 500u);
    // The 501st entry was made with one text. Finding three in it shows that the loop does not
    // stop when the tree is full, unlike when the group is missing.
    EXPECT_EQ(col.Item(501).colValor()->Count(), 3) << "the refused entry was still gone through";
    // The result is true although nothing is stored, so a caller cannot take true as proof that
    // the entry was kept; booDemasiadosErrores tells that.
    EXPECT_TRUE(arbol.booAgregarError("K_2", "m", "", ""));
    EXPECT_TRUE(arbol.booAgregarError("NO_EXISTE", "m", "", "")) << "a full tree looks no group up";
    EXPECT_TRUE(Grupo(arbol, "K_2").colErrores().empty());
    EXPECT_TRUE(guion->cajas.empty());

    // A maximum lowered below the count refuses every later entry.
    clsArbolErrores otro;
    otro.AgregarGrupo("A", "K_1", "", true, "GRUPO");
    // Five entries go in under the default maximum, which is lowered to 3 only afterwards. The
    // stored ones are not cut back: the count stays at 5 and only the sixth is refused.
    for (int i = 0; i < 5; ++i)
        otro.booAgregarError("K_1", "m", "", "");
    otro.lngNumeroMaximoErrores(3);
    EXPECT_TRUE(otro.booAgregarError("K_1", "m", "", ""));
    EXPECT_EQ(otro.lngNumErrores(), 5);
    EXPECT_TRUE(otro.booDemasiadosErrores());

    // Inicializar empties the tree and keeps the maximum and the form.
    otro.strModelo("Z83");
    // The count and the flag have to go back along with the groups, or the emptied tree would go
    // on refusing entries.
    otro.Inicializar();
    EXPECT_TRUE(otro.colErrores()->booVacia());
    EXPECT_EQ(otro.lngNumErrores(), 0);
    EXPECT_FALSE(otro.booDemasiadosErrores());
    EXPECT_EQ(otro.lngNumeroMaximoErrores(), 3);
    EXPECT_EQ(otro.strModelo(), "Z83");
}

TEST_F(ArbolErrores, NumeroDeErroresDelGrupoYSusDescendientes) {
    arbol.AgregarGrupo("A", "K_A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "K_B", "K_A", true, "GRUPO");
    arbol.AgregarGrupo("C", "K_C", "K_B", true, "GRUPO");
    arbol.booAgregarError("K_A", "1", "", "");
    arbol.booAgregarError("K_B", "1", "", "");
    arbol.booAgregarError("K_B", "2", "", "");
    for (const char* m : {"1", "2", "3"})
        arbol.booAgregarError("K_C", m, "", "");
    // The count goes down through the children: 1 in K_A, 2 in K_B and 3 in K_C make 6, while K_C
    // alone gives 3. The tree's collection is passed in because a group knows its children only by
    // key.
    EXPECT_EQ(Grupo(arbol, "K_A").lngNumeroErrores(*arbol.colErrores()), 6);
    EXPECT_EQ(Grupo(arbol, "K_C").lngNumeroErrores(*arbol.colErrores()), 3);
    // Only the direct child is listed; K_C is reached through K_B.
    EXPECT_EQ(Hijos(Grupo(arbol, "K_A")), QStringList{"K_B"});

    // A child key that names no group gives 0.
    clsGrupoErrores suelto;
    // This group belongs to no tree and names a child that the tree lacks. The count takes the
    // child as 0 and goes on, leaving a box with the method's name as title.
    suelto.colHijos().booAgregar("K_X", "K_X");
    EXPECT_EQ(suelto.lngNumeroErrores(*arbol.colErrores()), 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "lngNumeroErrores");
}

// The first pass removes the empty groups without children, C and E. That leaves B without
// children, so a second pass is needed to remove it. A has no entry of its own but stays because
// D, which holds one, is still under it.
TEST_F(ArbolErrores, PodaEnDosPasadasYGuardaElOrden) {
    // A (top), B under A, C under B, D under A, one entry in D; E under D is empty too; F a
    // second top-level group holding an entry.
    arbol.AgregarGrupo("A", "K_A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "K_B", "K_A", true, "GRUPO");
    arbol.AgregarGrupo("C", "K_C", "K_B", true, "GRUPO");
    arbol.AgregarGrupo("D", "K_D", "K_A", true, "GRUPO");
    arbol.AgregarGrupo("E", "K_E", "K_D", true, "GRUPO");
    arbol.AgregarGrupo("F", "K_F", "", true, "GRUPO");
    arbol.booAgregarError("K_D", "m", "", "");
    arbol.booAgregarError("K_F", "m", "", "");
    ApoyoPre::MensajesPrueba mensajes;
    arbol.EliminarNodosVacios(mensajes.msg());
    EXPECT_EQ(Claves(arbol), (QStringList{"K_A", "K_D", "K_F"}));
    // A removed group must also leave its parent's list of children. A key left behind would keep
    // the parent from counting as empty and would name a group that is gone.
    EXPECT_EQ(Hijos(Grupo(arbol, "K_A")), QStringList{"K_D"});
    EXPECT_TRUE(Hijos(Grupo(arbol, "K_D")).isEmpty());
    EXPECT_TRUE(guion->cajas.empty()) << Textos(guion.guion()).join('|').toStdString();
    EXPECT_EQ(ApoyoPre::VentanaVisible("F_AVANCE"), nullptr) << "the progress window is closed";
}

TEST_F(ArbolErrores, UnPadreQueNoEstaAcabaLaPodaTrasLaPasada) {
    arbol.AgregarGrupo("A", "K_A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "K_B", "K_A", true, "GRUPO");
    arbol.AgregarGrupo("Huérfano", "K_H", "K_NO", true, "GRUPO");
    ApoyoPre::MensajesPrueba mensajes;
    // Adding the orphan has already raised a box about its missing parent; it is cleared so that
    // the one counted below comes from the pruning.
    guion->cajas.clear();
    arbol.EliminarNodosVacios(mensajes.msg());
    // The first pass removed B and the orphan; A, empty now, waits for a pass that never runs.
    EXPECT_EQ(Claves(arbol), QStringList{"K_A"});
    ASSERT_EQ(guion->cajas.size(), 1u);
    // The box appears when the orphan is removed and its parent K_NO, whose list of children
    // should lose the key, is not found.
    EXPECT_EQ(guion->cajas[0].strTitulo, "Eliminar Nodos Vacios");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("K_NO"));
}

TEST_F(ArbolErrores, SinGruposNoSeAbreNada) {
    ApoyoPre::MensajesPrueba mensajes;
    ZJTest::GuionVentanas ventanas; // none may open
    for (bool booPodar : {false, true})
        arbol.MostrarVentana(mensajes.msg(), booPodar);
    EXPECT_TRUE(ventanas.vistas.isEmpty());
    EXPECT_TRUE(guion->cajas.empty());
}

// Compare with the test above: a tree that never had groups opens no window, but one whose groups
// are all pruned away does, with an empty list. Whether there are groups is therefore decided
// before the pruning.
TEST_F(ArbolErrores, TodosVaciosSePodanYLaVentanaAbreVacia) {
    arbol.strModelo("Z83");
    arbol.AgregarGrupo("A", "K_A", "", true, "GRUPO");
    arbol.AgregarGrupo("B", "K_B", "K_A", true, "GRUPO");
    arbol.AgregarGrupo("C", "K_C", "", true, "INFORMATIVO");
    ApoyoPre::MensajesPrueba mensajes;
    // Starts at a value that no item count can give, so a window that never opened is not mistaken
    // for an empty one.
    int intNodos = -1;
    QString strTitulo;
    {
        ZJTest::GuionVentanas ventanas;
        // Runs while the window is open. The values are copied out here and checked after
        // MostrarVentana returns; the cast relies on the name given to Agregar being that of this
        // class.
        ventanas.Agregar("F_ARBOL_ERRORES", [&](QDialog& w) {
            auto& frm = static_cast<F_ARBOL_ERRORES&>(w);
            intNodos = frm.Arbol().topLevelItemCount();
            strTitulo = frm.windowTitle();
            frm.cmdSalir().click();
        });
        arbol.MostrarVentana(mensajes.msg(), true);
    }
    EXPECT_EQ(intNodos, 0);
    EXPECT_EQ(strTitulo, "Lista de errores");
    EXPECT_TRUE(arbol.colErrores()->booVacia());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer is given back";
}

TEST_F(ArbolErrores, LaVentanaRecibeLosGruposDelArbol) {
    arbol.AgregarGrupo("Retenedor", "K_1", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "Falta", "NIF", "");
    arbol.AgregarGrupo("Vacío", "K_2", "", true, "INFORMATIVO");
    ApoyoPre::MensajesPrueba mensajes;
    QStringList textos;
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_ARBOL_ERRORES", [&](QDialog& w) {
            auto& frm = static_cast<F_ARBOL_ERRORES&>(w);
            // Each group comes first and its direct children after it. The entry with field "NIF"
            // and message "Falta" is shown as "NIF: Falta", and its empty value adds nothing to
            // the line.
            for (int i = 0; i < frm.Arbol().topLevelItemCount(); ++i) {
                textos << frm.Arbol().topLevelItem(i)->text(0);
                for (int j = 0; j < frm.Arbol().topLevelItem(i)->childCount(); ++j)
                    textos << frm.Arbol().topLevelItem(i)->child(j)->text(0);
            }
            w.close();
        });
        // Without pruning, the group with no entries reaches the window too; with true, K_2 would
        // be removed first.
        arbol.MostrarVentana(mensajes.msg(), false);
    }
    EXPECT_EQ(textos, (QStringList{"Retenedor", "NIF: Falta", "Vacío"}));
    EXPECT_EQ(arbol.colErrores()->Count(), 2) << "the groups stay after the window closes";
}

// Entries refused by a full tree are told by a last line of the window and of its listing.
TEST_F(ArbolErrores, LaVentanaDiceQueHayMasErroresQueLosGuardados) {
    // Of three entries, two are stored and the third is refused, though booAgregarError answers
    // true for it as well. The 2 in the expected notes is this maximum.
    arbol.lngNumeroMaximoErrores(2);
    arbol.AgregarGrupo("Retenedor", "K_1", "", true, "INFORMATIVO");
    for (const char* campo : {"NIF", "Nombre", "Importe"})
        ASSERT_TRUE(arbol.booAgregarError("K_1", "Falta", campo, ""));
    ASSERT_TRUE(arbol.booDemasiadosErrores());
    // The same tree is shown twice, once in each language; only the messages object changes
    // between the turns.
    for (const auto& [idioma, nota] : std::vector<std::pair<QString, QString>>{
             {"C", QString::fromUtf8("Hay más de 2 errores: sólo se han guardado los 2 primeros.")},
             {"E", "2 akats baino gehiago daude: lehenengo 2ak bakarrik gorde dira."}}) {
        ApoyoPre::MensajesPrueba mensajes(idioma);
        QStringList arriba;
        QString strUltimaLinea;
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_ARBOL_ERRORES", [&](QDialog& w) {
            auto& frm = static_cast<F_ARBOL_ERRORES&>(w);
            for (int i = 0; i < frm.Arbol().topLevelItemCount(); ++i)
                arriba << frm.Arbol().topLevelItem(i)->text(0);
            strUltimaLinea = frm.LineasListado().back();
            w.close();
        });
        arbol.MostrarVentana(mensajes.msg(), false);
        // The note is a top-level item of its own after the groups, not a child of the group whose
        // entry was refused.
        EXPECT_EQ(arriba, QStringList({"Retenedor", nota})) << idioma.toStdString();
        EXPECT_EQ(strUltimaLinea, nota);
    }
}

// Pruning a run's groups one by one costs time in proportion to their number.
TEST(ArbolErroresTiempo, PodaSinCosteCuadratico) {
    Plataforma::GuionDialogosActivo guion;
    ApoyoPre::MensajesPrueba mensajes;
    // Builds a new tree with n groups under K_2 and times its pruning. Only K_P7 holds an entry,
    // so n has to be greater than 7; K_1, K_2 and K_P7 are the three that remain.
    auto Medir = [&](int n) {
        clsArbolErrores a;
        a.AgregarGrupo("Retenedor", "K_1", "", true, "INFORMATIVO");
        a.AgregarGrupo("Perceptores", "K_2", "K_1", true, "GRUPO");
        for (int i = 0; i < n; ++i)
            a.AgregarGrupo("P", "K_P" + QString::number(i), "K_2", true, "INFORMATIVO");
        a.booAgregarError("K_P7", "m", "", "");
        QElapsedTimer t;
        // The clock starts after the tree is built, so the cost of adding the groups stays out of
        // the measure.
        t.start();
        a.EliminarNodosVacios(mensajes.msg());
        const qint64 ns = t.nsecsElapsed();
        EXPECT_EQ(a.colErrores()->Count(), 3);
        return static_cast<double>(ns);
    };
    Medir(500); // warm-up
    const double dblPoco = Medir(5000);
    const double dblMucho = Medir(50000);
    // Ten times the groups should take about ten times as long; a quadratic cost would take about
    // a hundred. The limit of 20 leaves room for noise and still tells the two apart.
    EXPECT_LT(dblMucho, 20 * dblPoco) << dblPoco / 1e6 << " ms against " << dblMucho / 1e6 << " ms";
}
