// The error window: its nodes and pictures, the 1000-group limit with its notice, the listing's
// lines, and the listing printed on the "PDF" printer and read back with pdftotext.
#include "ApoyoPresentaciones.h"
#include "F_ARBOL_ERRORES.h"
#include "Texto.h"
#include "VentanaPrincipal.h"
#include "clsArbolErrores.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QHeaderView>

#include <functional>

using namespace ZJ05_GESPRE;
using ApoyoPre::Textos;
namespace T = Plataforma::Texto;

namespace {

// Fixture for the tree tests. googletest builds a new one for each test, so the folder, the tree
// and the recorded dialogs start empty every time. The tests fill arbol first, then call Ventana,
// because the window is loaded from the tree as it stands at that moment.
class ArbolVentana : public ::testing::Test {
protected:
    void SetUp() override {
        // When this ASSERT fails in SetUp, googletest does not run the test body, so no test
        // prints without a folder. PaginasPDF looks for the printed file in this same folder.
        ASSERT_TRUE(carpetaPDF.isValid());
        qputenv("ZJ_CARPETA_PDF", carpetaPDF.path().toUtf8());
    }
    // The variable belongs to the whole process and the folder goes away with the fixture, so a
    // value left set would point the next tests at a folder that no longer exists.
    void TearDown() override { qunsetenv("ZJ_CARPETA_PDF"); }

    // The window over the tree, loaded.
    std::unique_ptr<F_ARBOL_ERRORES> Ventana(clsGesMSG& msg) {
        // The model, the messages and the errors are all set before Cargar, which builds the nodes
        // from them. The window is handed the address of msg and the fixture's own collection, so
        // callers declare their messages before the window and the window is destroyed first.
        auto frm = std::make_unique<F_ARBOL_ERRORES>();
        frm->objGestorMensajes(&msg);
        frm->colErrores(arbol.colErrores());
        // The blanks around the model matter: the header tests expect "Modelo Z83" and "Eredua
        // Z83" with one blank between the words.
        frm->strModelo(" Z83 ");
        frm->Cargar();
        return frm;
    }

    // The pages of the one PDF printed, as pdftotext lays them out.
    QList<QStringList> PaginasPDF() {
        const QStringList pdfs = QDir(carpetaPDF.path()).entryList({"*.pdf"}, QDir::Files);
        // An ASSERT cannot be used in a function that returns a value, so the check is an EXPECT
        // followed by an early return. With no file or several, the caller gets an empty list and
        // its own page count fails.
        EXPECT_EQ(pdfs.size(), 1) << pdfs.join(',').toStdString();
        if (pdfs.size() != 1) return {};
        const QString strPrograma = QStandardPaths::findExecutable("pdftotext");
        EXPECT_FALSE(strPrograma.isEmpty()) << "pdftotext no está instalado";
        QProcess p;
        // The final "-" sends the text to standard output, and -layout keeps each printed line on
        // a line of its own, which the tests rely on when they index lines.
        p.start(strPrograma, {"-layout", "-enc", "UTF-8", QDir(carpetaPDF.path()).filePath(pdfs[0]), "-"});
        EXPECT_TRUE(p.waitForFinished(60000));
        QList<QStringList> paginas;
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page. It has no lines and is dropped below.
        for (const QString& pagina : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f')) {
            QStringList lineas;
            // Blank lines are left out, so the line numbers in the tests count printed lines only.
            // A blank separator line of the listing would not appear here either.
            for (const QString& l : pagina.split(u'\n'))
                if (!l.trimmed().isEmpty()) lineas << l;
            if (!lineas.isEmpty()) paginas << lineas;
        }
        return paginas;
    }

    // The ASSERTs here leave only this function, not the test that called it. Each caller
    // therefore checks afterwards that a box or a PDF really came out.
    void Imprimir(F_ARBOL_ERRORES& frm) {
        frm.cboImpresoras().setCurrentText("PDF");
        ASSERT_EQ(frm.cboImpresoras().currentText(), "PDF");
        ASSERT_TRUE(frm.cmdImprimir().isEnabled());
        // click() runs the connected code before it returns, so the file can be read straight
        // after this call.
        frm.cmdImprimir().click();
    }

    QTemporaryDir carpetaPDF;
    clsArbolErrores arbol;
    // The boxes the program would show are collected in guion->cajas while this object lives, and
    // the tests read their number, titles and texts from there.
    Plataforma::GuionDialogosActivo guion;
};

// Texts, pictures and keys of the tree's nodes, depth first.
struct NodoVisto {
    QString texto;
    int imagen;
    // 0 for a node at the top, one more for each parent above it.
    int nivel;
    bool desplegado;
};
std::vector<NodoVisto> Nodos(const QTreeWidget& t) {
    std::vector<NodoVisto> v;
    // The walk needs a std::function because a lambda held in an auto variable cannot call itself
    // by name.
    std::function<void(QTreeWidgetItem*, int)> rec = [&](QTreeWidgetItem* i, int n) {
        // A node is stored before its children, so the positions in the result follow the tree as
        // read from top to bottom.
        v.push_back({i->text(0), i->data(0, F_ARBOL_ERRORES::intROL_IMAGEN).toInt(), n, i->isExpanded()});
        for (int k = 0; k < i->childCount(); ++k)
            rec(i->child(k), n + 1);
    };
    for (int k = 0; k < t.topLevelItemCount(); ++k)
        rec(t.topLevelItem(k), 0);
    return v;
}

} // namespace

TEST_F(ArbolVentana, TextosDeLosErroresPorSusPartes) {
    struct Caso {
        const char* campo;
        const char* mensaje;
        const char* valor;
        const char* texto;
    };
    // The colon belongs to the field and stays even when nothing follows it, as in "F:". The
    // quotes belong to the value, and an absent part leaves no stray blank: field and value alone
    // give "F: 'V'".
    for (const Caso& c : {Caso{"F", "M", "V", "F: M 'V'"}, Caso{"F", "", "", "F:"}, Caso{"", "M", "", "M"},
                          Caso{"F", "", "V", "F: 'V'"}, Caso{"", "M", "V", "M 'V'"}, Caso{"", "", "V", "'V'"},
                          Caso{"", "", "", ""}}) {
        // The error is filled as message, field, value, while Caso lists the field first. Swapping
        // them would still compile, as all three are texts.
        EXPECT_EQ(F_ARBOL_ERRORES::strTextoError({c.mensaje, c.campo, c.valor}), c.texto)
            << c.campo << "|" << c.mensaje << "|" << c.valor;
    }
}

TEST_F(ArbolVentana, NodosConSusImagenesPorTipoYNivel) {
    // The arguments are the text, the node's key, the parent's key (empty for the top), whether it
    // starts unfolded, and the type. For booAgregarError they are the group's key, the message,
    // the field and the value.
    arbol.AgregarGrupo("Inf arriba", "K_1", "", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "M", "F", "V");
    arbol.booAgregarError("K_1", "", "", ""); // no node
    arbol.AgregarGrupo("Otro debajo", "K_2", "K_1", false, "AVISO");
    arbol.AgregarGrupo("Inf debajo", "K_3", "K_2", true, "INFORMATIVO");
    arbol.booAgregarError("K_3", "Solo mensaje", "", "");
    arbol.AgregarGrupo("Otro arriba", "K_4", "", true, "AVISO");
    arbol.AgregarGrupo("Grupo arriba", "K_5", "", true, "GRUPO");
    arbol.AgregarGrupo("Error debajo", "K_6", "K_5", true, "ERROR");
    ApoyoPre::MensajesPrueba mensajes;
    auto frm = Ventana(mensajes.msg());
    const auto v = Nodos(frm->Arbol());
    // Six groups and three errors were added, and the error with all its parts empty gets no node:
    // 6 + 2 = 8.
    ASSERT_EQ(v.size(), 8u);
    struct Esperado {
        const char* texto;
        int imagen, nivel;
    };
    // The picture depends on type and level together. AVISO has 0 at the top and 2 below it,
    // INFORMATIVO has 3 at both, and the errors themselves have 1 at any depth tried here.
    const Esperado esperados[] = {{"Inf arriba", 3, 0},   {"F: M 'V'", 1, 1},     {"Otro debajo", 2, 1},
                                  {"Inf debajo", 3, 2},   {"Solo mensaje", 1, 3}, {"Otro arriba", 0, 0},
                                  {"Grupo arriba", 2, 0}, {"Error debajo", 1, 1}};
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].texto, esperados[i].texto) << i;
        EXPECT_EQ(v[i].imagen, esperados[i].imagen) << i;
        EXPECT_EQ(v[i].nivel, esperados[i].nivel) << i;
    }
    // "Otro debajo" is the one group added with false as its fourth argument, so it must start
    // folded while its parent is unfolded.
    EXPECT_FALSE(v[2].desplegado);
    EXPECT_TRUE(v[0].desplegado);
    EXPECT_EQ(frm->windowTitle(), "Lista de errores");
    EXPECT_EQ(frm->cmdSalir().text(), "&Salir");
    EXPECT_TRUE(frm->cboImpresoras().findText("PDF") >= 0);
    EXPECT_TRUE(frm->cmdImprimir().isEnabled());
    EXPECT_TRUE(guion->cajas.empty()) << Textos(guion.guion()).join('|').toStdString();
    // Loading must leave no progress window on the screen once it has finished.
    EXPECT_EQ(ApoyoPre::VentanaVisible("F_AVANCE"), nullptr);
}

TEST_F(ArbolVentana, MilGruposYUnaNotaDeLosQueNoSeMuestran) {
    for (int i = 1; i <= 1002; ++i)
        arbol.AgregarGrupo("G" + QString::number(i), "K_" + QString::number(i), "", true, "GRUPO");
    struct Caso {
        const char* idioma;
        int grupos;
        const char* nota;
    };
    // Fewer groups at each case: the groups beyond are removed from the end.
    for (const Caso& c : {Caso{"C", 1002, "No se muestran otros 2 grupos de errores."},
                          Caso{"E", 1002, "Beste 2 akats-talde ez dira erakusten."},
                          Caso{"C", 1001, "No se muestra otro grupo de errores."},
                          Caso{"E", 1001, "Beste akats-talde bat ez da erakusten."}}) {
        // The last group goes first, so G1 to G1000 keep their places and the check on the
        // thousandth node holds in every case.
        while (arbol.colErrores()->Count() > c.grupos)
            arbol.colErrores()->booQuitar(std::prev(arbol.colErrores()->end())->strClave);
        ApoyoPre::MensajesPrueba mensajes(c.idioma);
        auto frm = Ventana(mensajes.msg());
        // 1000 groups plus the note, which is a top node itself. With 1002 groups the note speaks
        // of 2 in the plural, with 1001 it uses the singular sentence.
        ASSERT_EQ(frm->Arbol().topLevelItemCount(), 1001) << c.grupos;
        EXPECT_EQ(frm->Arbol().topLevelItem(999)->text(0), "G1000");
        EXPECT_EQ(frm->Arbol().topLevelItem(1000)->text(0), c.nota);
        // The note also closes the listing, so the paper tells of the groups left out as the
        // window does.
        EXPECT_EQ(frm->LineasListado().back(), c.nota);
    }
    // Exactly 1000: no note.
    while (arbol.colErrores()->Count() > 1000)
        arbol.colErrores()->booQuitar(std::prev(arbol.colErrores()->end())->strClave);
    ApoyoPre::MensajesPrueba mensajes;
    // The temporary window lives until the end of this statement, long enough for the reference
    // returned by Arbol() to be read.
    EXPECT_EQ(Ventana(mensajes.msg())->Arbol().topLevelItemCount(), 1000);
}

TEST_F(ArbolVentana, UnGrupoSinSuPadreSeMuestraArribaConSusErrores) {
    // No group has the key "K_NO". Loading must not lose the group or its error: it goes to the
    // top and one box reports the trouble.
    arbol.AgregarGrupo("Huérfano", "K_1", "K_NO", true, "INFORMATIVO");
    arbol.booAgregarError("K_1", "M", "", "");
    // Boxes recorded while the tree was being filled are discarded, so the count below is that of
    // the loading alone.
    guion->cajas.clear();
    ApoyoPre::MensajesPrueba mensajes;
    auto frm = Ventana(mensajes.msg());
    const auto v = Nodos(frm->Arbol());
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].texto, "Huérfano");
    EXPECT_EQ(v[1].texto, "M");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Form Load");
}

TEST_F(ArbolVentana, LineasDelListado) {
    // Level 1 entry of 150 characters with its first colon at column 10.
    const QString strLarga = "CAMPO_X: " + T::Trim(QString("palabra ").repeated(17)) + " fin";
    arbol.AgregarGrupo("Grupo", "K_1", "", true, "GRUPO");
    arbol.AgregarGrupo("Sub", "K_2", "K_1", true, "GRUPO");
    arbol.booAgregarError("K_2", "hoja", "", "");
    arbol.AgregarGrupo(QString(150, u'x'), "K_3", "", true, "GRUPO");
    arbol.AgregarGrupo("Otro", "K_4", "", true, "GRUPO");
    // mid(9) takes off "CAMPO_X: ", nine characters, and the window puts it back from the field.
    // The node's text is thus strLarga again.
    arbol.booAgregarError("K_4", strLarga.mid(9), "CAMPO_X", "");
    ApoyoPre::MensajesPrueba mensajes;
    auto frm = Ventana(mensajes.msg());
    const QStringList l = frm->LineasListado();
    ASSERT_GE(l.size(), 9);
    EXPECT_EQ(l[0], "Grupo");
    // Each level is indented by two blanks.
    EXPECT_EQ(l[1], "  Sub");
    EXPECT_EQ(l[2], "    hoja");
    // The separator line holds one blank and is not empty. It comes when the listing returns from
    // a deeper level to the top; between "xxx" and "Otro", both at the top, there is none.
    EXPECT_EQ(l[3], " ") << "back from level 2 to the top";
    EXPECT_EQ(l[4], QString(110, u'x')) << "no colon, no blank: cut at 110";
    EXPECT_EQ(l[5], QString(40, u'x'));
    EXPECT_EQ(l[6], "Otro");
    const QString strLinea = "  " + strLarga;
    ASSERT_EQ(strLinea.size(), 150);
    ASSERT_EQ(strLinea.indexOf(u':') + 1, 10);
    // The line is cut after the last blank among its first 110 characters. Here the text starts at
    // position 11 and each "palabra " takes 8, so twelve words end at 107: the first line has 107
    // characters and 43 are left for the next.
    const int intCorte = strLinea.left(110).lastIndexOf(u' ') + 1;
    EXPECT_EQ(l[7], strLinea.left(intCorte));
    QString strResto;
    for (int i = 8; i < l.size(); ++i) {
        // Continuation lines hang under the text that follows the colon: the colon is at column 10
        // and one blank follows, so they start with exactly 11 blanks.
        EXPECT_TRUE(l[i].startsWith(QString(11, u' '))) << l[i].toStdString();
        EXPECT_NE(l[i][11], u' ');
        EXPECT_LT(l[i].size(), 110);
        strResto += l[i].mid(11) + u' ';
    }
    // The pieces put together again must give the rest of the line, which shows up any word lost
    // or repeated at a cut.
    EXPECT_EQ(T::Trim(strResto), T::Trim(strLinea.mid(intCorte)));
}

TEST_F(ArbolVentana, SetentaYNueveLineasEnDosPaginasConCabeceraEnEspanol) {
    // The numbers have two digits with a leading zero, giving "Grupo 01" to "Grupo 79". All the
    // groups are at the top, so no separator line upsets the count of lines.
    for (int i = 1; i <= 79; ++i)
        arbol.AgregarGrupo(QString("Grupo %1").arg(i, 2, 10, QChar(u'0')), "K_" + QString::number(i), "",
                           true, "GRUPO");
    ApoyoPre::MensajesPrueba mensajes;
    auto frm = Ventana(mensajes.msg());
    Imprimir(*frm);
    // Where the file went, in the program's words and under its caption.
    ASSERT_EQ(guion->cajas.size(), 1u) << Textos(guion.guion()).join('|').toStdString();
    const QStringList pdfs = QDir(carpetaPDF.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(guion->cajas[0].strTexto,
              "El fichero PDF se ha guardado en:\n" +
                  QDir::toNativeSeparators(QDir(carpetaPDF.path()).filePath(pdfs[0])));
    EXPECT_EQ(guion->cajas[0].strTitulo, Plataforma::strTituloPrograma());
    const auto paginas = PaginasPDF();
    ASSERT_EQ(paginas.size(), 2);
    // Both pages must carry the whole six-line header: a rule, the date, the title with the time,
    // the page, the model and another rule.
    for (int p = 0; p < 2; ++p) {
        const QStringList& l = paginas[p];
        SCOPED_TRACE(p);
        ASSERT_GE(l.size(), 6);
        EXPECT_TRUE(l[0].trimmed().startsWith("____")) << l[0].toStdString();
        EXPECT_TRUE(l[1].contains(QRegularExpression(R"(Fecha \d\d/\d\d/\d\d\d\d$)"))) << l[1].toStdString();
        EXPECT_TRUE(l[2].contains(QRegularExpression(R"(^\s*Lista de errores\s+Hora \d\d:\d\d:\d\d$)")))
            << l[2].toStdString();
        EXPECT_TRUE(l[3].trimmed() == QString("Página %1/2").arg(p + 1)) << l[3].toStdString();
        EXPECT_TRUE(l[4].trimmed() == "Modelo Z83") << l[4].toStdString();
        EXPECT_TRUE(l[5].trimmed().startsWith("____"));
    }
    QStringList grupos;
    for (const auto& pagina : paginas)
        for (const QString& l : pagina.mid(6))
            grupos << l.trimmed();
    ASSERT_EQ(grupos.size(), 79);
    // A page holds 78 lines of listing under its 6 of header, so 79 groups leave just one for the
    // second page.
    EXPECT_EQ(paginas[0].size(), 6 + 78);
    EXPECT_EQ(grupos.first(), "Grupo 01");
    EXPECT_EQ(paginas[1].mid(6), QStringList{"Grupo 79"});
}

TEST_F(ArbolVentana, CabeceraEnEuskeraYLineasLargasImpresas) {
    const QString strLarga = "CAMPO_X: " + T::Trim(QString("hitza ").repeated(25)) + " amaiera";
    arbol.AgregarGrupo("Taldea", "K_1", "", true, "GRUPO");
    // With its field and indent the line has 168 characters, above the limit of 110. The first
    // piece takes 107 and the second the other 61, which with the group's line makes the three
    // lines expected below.
    arbol.booAgregarError("K_1", strLarga.mid(9), "CAMPO_X", "");
    ApoyoPre::MensajesPrueba mensajes("E");
    auto frm = Ventana(mensajes.msg());
    // The boxes of the program speak Spanish here: the notice speaks the window's language.
    Plataforma::EstablecerIdiomaDialogos("C");
    Imprimir(*frm);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.startsWith("PDF fitxategia hemen gorde da:\n"))
        << guion->cajas[0].strTexto.toStdString();
    const auto paginas = PaginasPDF();
    ASSERT_EQ(paginas.size(), 1);
    const QStringList& l = paginas[0];
    ASSERT_GE(l.size(), 6);
    EXPECT_TRUE(l[1].contains(QRegularExpression(R"(Data \d\d/\d\d/\d\d\d\d$)"))) << l[1].toStdString();
    EXPECT_TRUE(l[2].contains(QRegularExpression(R"(^\s*Akatsen zerrenda\s+Ordua \d\d:\d\d:\d\d$)")))
        << l[2].toStdString();
    EXPECT_EQ(l[3].trimmed(), "Orria 1/1");
    EXPECT_EQ(l[4].trimmed(), "Eredua Z83");
    // The listing's lines, as the window built them, each on a line of its own.
    QStringList impresas;
    // Both sides are trimmed because the page margin and the indents come back from pdftotext as
    // blanks.
    for (const QString& s : l.mid(6))
        impresas << s.trimmed();
    QStringList esperadas;
    for (const QString& s : frm->LineasListado())
        esperadas << s.trimmed();
    EXPECT_EQ(esperadas.size(), 3) << "the long line is broken in two";
    EXPECT_EQ(impresas, esperadas);
}

TEST_F(ArbolVentana, ElListadoSeCortaTrasCincoMilNodos) {
    // The tree's own limit is raised above the 5000 errors added, so that the limit of the listing
    // is the one reached.
    arbol.lngNumeroMaximoErrores(10000);
    arbol.AgregarGrupo("Grupo", "K_1", "", true, "GRUPO");
    for (int i = 1; i <= 5000; ++i)
        arbol.booAgregarError("K_1", "Error " + QString::number(i), "", "");
    ApoyoPre::MensajesPrueba mensajes;
    auto frm = Ventana(mensajes.msg());
    const QStringList l = frm->LineasListado();
    // The tree has 5001 nodes. The listing takes the group and 4999 errors, 5000 in all, and then
    // the line that says it was cut; "Error 5000" is left out.
    ASSERT_EQ(l.size(), 5001);
    EXPECT_EQ(l[4999], "  Error 4999");
    EXPECT_EQ(l[5000], F_ARBOL_ERRORES::strLINEA_TRUNCADO);
    Imprimir(*frm);
    const auto paginas = PaginasPDF();
    // 5001 lines at 78 a page fill 64 pages with 4992, and the last 9 go on page 65.
    ASSERT_EQ(paginas.size(), 65);
    EXPECT_EQ(paginas.back()[3].trimmed(), "Página 65/65");
    EXPECT_EQ(paginas.back().back().trimmed(), F_ARBOL_ERRORES::strLINEA_TRUNCADO);
    EXPECT_EQ(paginas.back()[paginas.back().size() - 2].trimmed(), "Error 4999");
}

TEST_F(ArbolVentana, AlCrecerLaVentanaCrecenElArbolYElMarco) {
    arbol.AgregarGrupo("Grupo", "K_1", "", true, "GRUPO");
    ApoyoPre::MensajesPrueba mensajes;
    auto frm = Ventana(mensajes.msg());
    frm->show();
    const QSize tam = frm->size();
    const QRect arbolAntes = frm->Arbol().geometry();
    const QRect salirAntes = frm->cmdSalir().geometry();
    const QRect listaAntes = frm->cboImpresoras().geometry();
    // processEvents lets the new size reach the controls before they are measured.
    frm->resize(tam + QSize(100, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(frm->Arbol().size(), arbolAntes.size() + QSize(100, 60));
    // The exit button keeps its distance to the right and bottom edges, so it moves with the
    // corner. The printer list moves down and takes up the extra width instead.
    EXPECT_EQ(frm->width() - frm->cmdSalir().geometry().right(), tam.width() - salirAntes.right());
    EXPECT_EQ(frm->height() - frm->cmdSalir().geometry().bottom(), tam.height() - salirAntes.bottom());
    EXPECT_EQ(frm->cboImpresoras().width(), listaAntes.width() + 100);
    EXPECT_EQ(frm->cboImpresoras().y(), listaAntes.y() + 60);
    frm->close();
}

// A long message of a recipient goes on as many lines as the tree's width needs at the window's
// own size, in both languages: no node's text is cut.
TEST_F(ArbolVentana, LosMensajesLargosSeVenEnterosAlTamanoDeLaVentana) {
    struct Caso {
        const char* szIdioma;
        const char* szCampo;
        const char* szMensaje;
    };
    for (const Caso& c : {Caso{"C", "Sin gastos de Seguridad Social",
                               "Debe consignar los gastos deducibles o indicar que no los hay."},
                          Caso{"E", "Gizarte Segurantzaren gasturik gabe",
                               "Gastu kengarriak adierazi behar dira, edo ez dagoela adierazi."}}) {
        SCOPED_TRACE(c.szIdioma);
        // Each language builds its own tree in place of the fixture's, so the keys K_1 to K_3 are
        // not added twice to the same one.
        clsArbolErrores errores;
        errores.AgregarGrupo("Retenedor: SUMINISTROS INDUSTRIALES DEL NORTE S.A.", "K_1", "", true,
                             "INFORMATIVO");
        errores.AgregarGrupo("Perceptores", "K_2", "K_1", true, "GRUPO");
        errores.AgregarGrupo("Perceptor: ARANA URIBE JON", "K_3", "K_2", true, "INFORMATIVO");
        errores.booAgregarError("K_3", QString::fromUtf8(c.szMensaje), QString::fromUtf8(c.szCampo), "");
        errores.booAgregarError("K_3", "Corto", "", "");
        ApoyoPre::MensajesPrueba mensajes(c.szIdioma);
        F_ARBOL_ERRORES frm;
        frm.objGestorMensajes(&mensajes.msg());
        frm.colErrores(errores.colErrores());
        // Cargar is not called here: the nodes read below are there after show(). The window must
        // also be visible for the rows to have their real heights.
        frm.show();
        QCoreApplication::processEvents();
        const QTreeWidget& t = frm.Arbol();
        const QFontMetrics fm(t.font());
        const QTreeWidgetItem* perceptor = t.topLevelItem(0)->child(0)->child(0);
        ASSERT_EQ(perceptor->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const QTreeWidgetItem* error = perceptor->child(i);
            const QRect rc = t.visualItemRect(error);
            // The room beside the picture, less the item's margins.
            const int intAncho = rc.width() - t.iconSize().width() - 12;
            // The height the text needs when wrapped at that width; the 10000 only leaves it room
            // to grow downwards. A row lower than this would cut the message.
            const QRect necesario =
                fm.boundingRect(QRect(0, 0, intAncho, 10000), Qt::TextWordWrap, error->text(0));
            EXPECT_LE(necesario.height(), rc.height()) << error->text(0).toStdString();
            EXPECT_LE(rc.right(), t.viewport()->width()) << "inside the tree, no scrolling sideways";
        }
        // Checks the premise: a text that fitted on one line would pass the tests above without
        // any wrapping.
        EXPECT_GT(fm.horizontalAdvance(perceptor->child(0)->text(0)), t.viewport()->width())
            << "a message longer than the tree is wide";
        EXPECT_GT(t.visualItemRect(perceptor->child(0)).height(),
                  t.visualItemRect(perceptor->child(1)).height());
    }
}

// Keyboard alone: Enter in the tree neither prints nor closes; on the print button it prints, on
// the exit button it closes; Tab walks the tree, the printer list and the two buttons.
TEST_F(ArbolVentana, SoloConElTeclado) {
    ApoyoPre::MensajesPrueba m;
    arbol.AgregarGrupo("Retenedor B0000001B", "K_1", "", true, "INFORMATIVO");
    ASSERT_TRUE(arbol.booAgregarError("K_1", "Falta dato obligatorio", "NIF", ""));
    auto frm = Ventana(m.msg());
    frm->show();
    frm->activateWindow();
    // Until the window is active QApplication::focusWidget() may be null, and the loop below uses
    // it without asking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    frm->cboImpresoras().setCurrentText("PDF");
    frm->Arbol().setFocus();
    QStringList cadena;
    // The loop ends when the focus is back in the tree. Six is only a ceiling, in case the Tab
    // chain never returns there; the round expected takes four steps.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        cadena << QApplication::focusWidget()->objectName();
        if (QApplication::focusWidget() == &frm->Arbol()) break;
    }
    // The names are the controls' objectName values, so renaming a control in the window breaks
    // this check.
    EXPECT_EQ(cadena, QStringList({"cboImpresoras", "cmdImprimir", "cmdSalir", "Arbol"}));
    QTest::keyClick(&frm->Arbol(), Qt::Key_Return);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(QDir(carpetaPDF.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
    frm->cmdImprimir().setFocus();
    QTest::keyClick(&frm->cmdImprimir(), Qt::Key_Return);
    // Reading the pages also checks that there is exactly one PDF, so Enter printed once and the
    // earlier Enter in the tree printed nothing.
    const QList<QStringList> paginas = PaginasPDF();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].join('\n').contains("NIF: Falta dato obligatorio"));
    EXPECT_TRUE(frm->isVisible());
    frm->cmdSalir().setFocus();
    QTest::keyClick(&frm->cmdSalir(), Qt::Key_Return);
    EXPECT_FALSE(frm->isVisible());
}
