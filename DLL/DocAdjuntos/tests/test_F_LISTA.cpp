// The stored documents list over a real run: an empty list, the NIF filter, the sort that keeps
// the selected document at the top, the sequence handed to the opener by Modify, a double click
// or Enter (and nothing by Leave), the document window carrying on with the picked document, the
// columns of each language and kind, and the printed listing read back with pdftotext.
#include "EntornoDA.h"
#include "F_DOCUMENTO.h"
#include "F_LISTA.h"
#include "GuionVentanas.h"
#include "PRINCIPAL.h"
#include "Twips.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "ctrlGridFlex.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace DAZJ05;
using ZJ05_GESPAN::ctrlGridFlex;
using ZJTest::Control;

namespace {

QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

// The fixture opens a run on top of the environment of EntornoDA and keeps it in run, which the
// tests pass to the windows. Its helpers write rows straight into the database through Sqlite, so
// a test has to add its documents and persons before it opens F_LISTA.
class ListaDA : public EntornoDA {
protected:
    void SetUp() override {
        EntornoDA::SetUp();
        ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run));
    }
    void TearDown() override {
        // The run ends before the base class takes down the environment it was opened in. The test
        // that finalizes run itself comes through here too, so this call has to accept a run that
        // is already finished.
        PRINCIPAL::Finalizar(run);
        EntornoDA::TearDown();
    }
    // Documents of a kind's table: sequence, NIF, period code; the persons with their names.
    void Documentos(const char* szTabla, const char* szColumnaNif,
                    std::initializer_list<std::tuple<int, const char*, const char*>> filas) {
        QString s;
        // The arg calls fill the markers from the lowest number up: table and NIF column, then the
        // sequence in both its places, then period and NIF. A new marker must keep to that order.
        // The tuple {4, "11111111H", "1"} gives SECUENCIA 4 with the text 'Texto 4', which a later
        // test reads back. Values are pasted between single quotes, so they must not contain one.
        for (const auto& [n, nif, periodo] : filas)
            s += QStringLiteral(
                     "INSERT INTO %1 (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, %2, ALEGACION) VALUES "
                     "(%3, 'Resumen anual (Z83)', 2005, '%4', '%5', 'Texto %3');")
                     .arg(QLatin1String(szTabla), QLatin1String(szColumnaNif))
                     .arg(n)
                     .arg(QLatin1String(periodo), QLatin1String(nif));
        Sqlite(s);
    }
    void Personas(std::initializer_list<std::pair<const char*, const char*>> personas) {
        QString s;
        for (const auto& [nif, nombre] : personas)
            s += QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2');")
                     .arg(QLatin1String(nif), U(nombre));
        Sqlite(s);
    }
    // The sequences of the grid's rows, in order (the seventh column).
    static QStringList Secuencias(const F_LISTA& f) {
        // Row 0 is the header, so reading starts at 1. A list without documents still has one
        // blank row and therefore gives {""}, not an empty list.
        QStringList r;
        for (int32_t i = 1; i < f.grdLista()->Rows(); ++i)
            r << f.grdLista()->TextMatrix(i, 6);
        return r;
    }
    static QList<int> Habilitados(const F_LISTA& f) {
        QList<int> r;
        for (int i = 0; i < 4; ++i)
            if (f.cmd(i)->isEnabled()) r << i;
        return r;
    }
    // A point of the viewport on a grid row.
    static QPoint PuntoFila(const ctrlGridFlex& g, int32_t lngFila) {
        // Walks down the viewport near its left edge until the grid reports the wanted row, then
        // goes two pixels further so the point is not on the row's very edge. A row scrolled out
        // of view is reported as a failure, but the caller goes on with a null point.
        for (int y = 0; y < g.viewport()->height(); ++y)
            if (g.lngFilaEn(QPoint(5, y)) == lngFila) return QPoint(5, y + 2);
        ADD_FAILURE() << "row " << lngFila << " is not shown";
        return {};
    }
    static void Mostrar(F_LISTA& f) {
        f.show();
        f.activateWindow();
        // Focus and access keys need an active window, hence the wait. A failed ASSERT here leaves
        // only this helper: the test is marked failed, but its body still continues.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    std::unique_ptr<clsEjecucion> run;
};

} // namespace

TEST_F(ListaDA, SinDocumentosUnaFilaVaciaYSoloSalir) {
    clsRequerimiento doc;
    F_REQUER origen(*run, doc);
    // The opener starts at 0 and must still hold 0 at the end, which shows that neither the double
    // click nor Enter on the blank row handed anything over.
    origen.lngSecuencia = 0;
    F_LISTA f(*run);
    f.booRequerimiento = true;
    f.frmOrigen = &origen;
    Mostrar(f);
    EXPECT_EQ(f.grdLista()->Rows(), 2) << "the header and one empty row";
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(f.grdLista()->TextMatrix(1, c), "") << c;
    EXPECT_EQ(f.grdLista()->TextMatrix(0, 1), U("Nombre o razón social"));
    // With nothing to list, print, sort and modify are disabled and only button 3, the one that
    // leaves, can be used.
    EXPECT_EQ(Habilitados(f), (QList<int>{3}));
    QTest::mouseDClick(f.grdLista()->viewport(), Qt::LeftButton, {}, PuntoFila(*f.grdLista(), 1));
    QTest::keyClick(f.grdLista(), Qt::Key_Return);
    EXPECT_TRUE(f.isVisible()) << "nothing to pick";
    QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 3000));
    EXPECT_EQ(origen.lngSecuencia, 0);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

// ARANA sorts before ZUBIA, so without a filter document 2 comes first, then 1 and 3, which share
// a person. A NIF of blanks filters no more than an empty one, and an unknown NIF leaves the
// single blank row.
TEST_F(ListaDA, ElNifEligeLosDocumentosYElNombreLosOrdena) {
    Personas({{"11111111H", "ZUBIA LETE, JON"}, {"22222222J", "ARANA ETXE, MIREN"}});
    Documentos("REQUERIMIENTO", "CON_NIF",
               {{1, "11111111H", "1"}, {2, "22222222J", "0"}, {3, "11111111H", "5"}});
    Documentos("RECURSO", "REC_NIF", {{1, "22222222J", "2"}});
    struct Caso {
        const char* szNif;
        bool booRecurso;
        QStringList secuencias;
    } casos[] = {
        {"", false, {"2", "1", "3"}}, {"   ", false, {"2", "1", "3"}}, {"11111111H", false, {"1", "3"}},
        {"99999999R", false, {""}},   {"22222222J", true, {""}}, // the appeals' seventh column is hidden, but
                                                                 // holds its number
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNif);
        F_LISTA f(*run);
        f.booRequerimiento = !c.booRecurso;
        f.booRecurso = c.booRecurso;
        f.strNif = QLatin1String(c.szNif);
        Mostrar(f);
        if (c.booRecurso) {
            // lngFilas counts documents without the header, whereas Rows on the grid includes it.
            // The filter finds appeal 1 through REC_NIF, and its period code 2 is shown as a
            // description.
            EXPECT_EQ(f.Controlador().lngFilas(), 1);
            EXPECT_EQ(f.grdLista()->TextMatrix(1, 1), "ARANA ETXE, MIREN");
            EXPECT_EQ(f.grdLista()->TextMatrix(1, 4), "Segundo trimestre");
        } else {
            EXPECT_EQ(Secuencias(f), c.secuencias);
        }
        f.reject();
    }
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(ListaDA, OrdenarDejaElDocumentoElegidoArriba) {
    QString s;
    // 40 documents whose name order and NIF order differ: NIF i, name of (41 - i).
    for (int i = 1; i <= 40; ++i)
        s += QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'NOMBRE %2');"
                            "INSERT INTO RECTIFICACION (SECUENCIA, CON_NIF) VALUES (%3, '%1');")
                 .arg(QStringLiteral("%1X").arg(i, 8, 10, QLatin1Char('0')))
                 .arg(41 - i, 2, 10, QLatin1Char('0'))
                 .arg(100 + i);
    Sqlite(s);
    F_LISTA f(*run);
    f.booRectificacion = true;
    Mostrar(f);
    // The caption may be broken over lines, so line breaks and blanks are dropped before
    // comparing. The ampersand stays, which checks the access key as well.
    EXPECT_EQ(f.cmd(1)->text().remove(u'\n').remove(u' '), "&OrdenarporNIF");
    EXPECT_EQ(f.grdLista()->TextMatrix(1, 6), "140") << "name order first";
    // The keyboard picks the 30th row: the document 111, 30th in name order and 11th by NIF.
    ASSERT_EQ(QApplication::focusWidget(), f.grdLista());
    // The selection starts on row 1, so 29 presses reach row 30.
    for (int i = 1; i < 30; ++i)
        QTest::keyClick(f.grdLista(), Qt::Key_Down);
    ASSERT_EQ(f.Controlador().lngFilaSeleccionada(), 30);
    ASSERT_EQ(f.grdLista()->TextMatrix(30, 6), "111");
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    // Sequence 101 has the lowest NIF, so its arrival in row 1 tells that the grid has been filled
    // again in the new order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.grdLista()->TextMatrix(1, 6) == "101"; }, 3000));
    EXPECT_EQ(f.cmd(1)->text().remove(u'\n').remove(u' '), "&Ordenarpornombre");
    const int32_t lngFila = f.Controlador().lngFilaSeleccionada();
    EXPECT_EQ(f.grdLista()->TextMatrix(lngFila, 6), "111") << "the same document stays selected";
    EXPECT_EQ(lngFila, 11);
    EXPECT_EQ(f.grdLista()->TopRow(), lngFila) << "and is scrolled to the top";
    // Back to name order, the caption back too; near the end the grid scrolls as far as it goes.
    f.cmd(1)->click();
    EXPECT_EQ(f.Controlador().lngFilaSeleccionada(), 30);
    EXPECT_EQ(f.grdLista()->TextMatrix(30, 6), "111");
    EXPECT_TRUE(f.grdLista()->RowIsVisible(30));
    // Row 30 of 40 may be too near the end to become the top row, so the test only asks that it is
    // visible and that the grid has scrolled at all.
    EXPECT_GT(f.grdLista()->TopRow(), 1);
    EXPECT_EQ(f.cmd(1)->text().remove(u'\n').remove(u' '), "&OrdenarporNIF");
    f.reject();
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(ListaDA, ModificarDobleClicEIntroEntreganLaSecuenciaYSalirNada) {
    Personas({{"11111111H", "ZUBIA LETE, JON"}, {"22222222J", "ARANA ETXE, MIREN"}});
    Documentos("REQUERIMIENTO", "CON_NIF", {{4, "11111111H", "1"}, {9, "22222222J", "0"}});
    // The first three ways must hand over the selected document, the last two must leave the
    // opener as it was. The key in each case is used only by the two access key modes, since the
    // letters change with the language.
    enum Modo { kAtajoModificar, kDobleClic, kIntro, kAtajoSalir, kEsc };
    struct Caso {
        Modo m;
        const char* szIdioma;
        Qt::Key tecla; // the access key of the button
    } casos[] = {{kAtajoModificar, "C", Qt::Key_M},
                 {kAtajoModificar, "E", Qt::Key_A},
                 {kDobleClic, "C", {}},
                 {kIntro, "E", {}},
                 {kAtajoSalir, "C", Qt::Key_S},
                 {kAtajoSalir, "E", Qt::Key_I},
                 {kEsc, "C", {}}};
    for (const Caso& c : casos) {
        const Modo m = c.m;
        SCOPED_TRACE(std::to_string(m) + c.szIdioma);
        clsRequerimiento doc;
        F_REQUER origen(*run, doc);
        // 77 is the sequence of neither document, so finding it afterwards proves that leaving
        // wrote nothing.
        origen.lngSecuencia = 77;
        F_LISTA f(*run);
        f.strIdioma = QLatin1String(c.szIdioma);
        f.booRequerimiento = true;
        f.frmOrigen = &origen;
        Mostrar(f);
        // By name the first row is document 9 and the second is 4. Moving down first means that a
        // window which handed over its first row, whatever was selected, would fail.
        QTest::keyClick(f.grdLista(), Qt::Key_Down); // the second row: document 4 (ZUBIA)
        switch (m) {
        case kAtajoModificar:
        case kAtajoSalir:
            QTest::keyClick(&f, c.tecla, Qt::AltModifier);
            break;
        case kDobleClic:
            QTest::mouseDClick(f.grdLista()->viewport(), Qt::LeftButton, {}, PuntoFila(*f.grdLista(), 2));
            break;
        case kIntro:
            QTest::keyClick(f.grdLista(), Qt::Key_Return);
            break;
        case kEsc:
            QTest::keyClick(f.grdLista(), Qt::Key_Escape);
            break;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 3000));
        EXPECT_EQ(origen.lngSecuencia, m == kAtajoSalir || m == kEsc ? 77 : 4);
    }
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

// The whole road from the document window: the list filtered by the taxpayer handed in, the
// picked document's parts all enabled and stored by update; a later cancelled pick keeps it.
TEST_F(ListaDA, LaVentanaDelDocumentoSigueConElDocumentoElegido) {
    Personas({{"11111111H", "ZUBIA LETE, JON"}, {"22222222J", "ARANA ETXE, MIREN"}});
    Documentos("REQUERIMIENTO", "CON_NIF",
               {{4, "11111111H", "1"}, {5, "22222222J", "1"}, {6, "11111111H", "2"}});
    // TearDown finalizes run once more after this.
    PRINCIPAL::Finalizar(run); // the show method opens its own run
    // The scripts below run inside MostrarRequerimiento, each when a window of its name opens.
    // F_LISTA has two, used in the order they were added: the first picks a document, the second
    // leaves. They capture by reference, so the variables they fill are declared before that call
    // and outlive it.
    ZJTest::GuionVentanas ventanas;
    clsRequerimiento doc;
    doc.AsignarNIF(false, "11111111H");
    QList<int> trasElegir, trasCancelar;
    QStringList listadas;
    QString strTexto;
    // Hides the fixture's helper of the same name: this one looks at the document window's buttons
    // 0 to 7 and skips an index that has no button.
    auto Habilitados = [](QWidget& w) {
        QList<int> r;
        for (int i = 0; i < 8; ++i)
            if (auto* b = Control<QPushButton>(&w, "cmd", i); b && b->isEnabled()) r << i;
        return r;
    };
    ventanas.Agregar("F_REQUER", [&](QDialog& d) {
        // The click has to return only after the list's script has closed the list, because the
        // enabled buttons are read right after it.
        Control<QPushButton>(&d, "cmd", 6)->click();
        trasElegir = Habilitados(d);
        Control<QPushButton>(&d, "cmd", 2)->click(); // the picked document's allegations
        Control<QPushButton>(&d, "cmd", 6)->click(); // the list again, left without a pick
        trasCancelar = Habilitados(d);
        Control<QPushButton>(&d, "cmd", 5)->click();
    });
    ventanas.Agregar("F_LISTA", [&](QDialog& d) {
        auto& f = static_cast<F_LISTA&>(d);
        listadas = Secuencias(f);
        // The filter leaves documents 4 and 6, so one step down from the first row picks 6.
        QTest::keyClick(f.grdLista(), Qt::Key_Down);
        QTest::keyClick(f.grdLista(), Qt::Key_Return);
    });
    ventanas.Agregar("F_ALEG_DOCU", [&](QDialog& d) {
        auto* memo = d.findChild<QPlainTextEdit*>("txtMemo");
        strTexto = memo->toPlainText();
        memo->setPlainText("Nuevo texto");
        Control<QPushButton>(&d, "cmd", 0)->click();
    });
    ventanas.Agregar("F_LISTA", [&](QDialog& d) {
        auto& f = static_cast<F_LISTA&>(d);
        // Document 6 is open by now, yet the list starts on 4. Leaving from there must not swap
        // the open document for the selected row.
        EXPECT_EQ(f.grdLista()->TextMatrix(f.Controlador().lngFilaSeleccionada(), 6), "4")
            << "opened on the first row again";
        f.cmd(3)->click();
    });
    doc.MostrarRequerimiento("C", "Z83", false);
    EXPECT_EQ(listadas, (QStringList{"4", "6"})) << "only the taxpayer handed in";
    EXPECT_EQ(trasElegir, (QList<int>{0, 1, 2, 3, 4, 5, 6})) << "every part of the picked document, print too";
    EXPECT_EQ(strTexto, "Texto 6");
    EXPECT_EQ(trasCancelar, trasElegir);
    EXPECT_EQ(doc.lngSecuencia, 6);
    // Three rows with only the text of 6 changed show that the window updated the picked record
    // and touched no other.
    EXPECT_EQ(Sqlite("SELECT SECUENCIA, ALEGACION FROM REQUERIMIENTO ORDER BY 1"),
              "4|Texto 4\n5|Texto 5\n6|Nuevo texto")
        << "stored by update, no new row";
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(ListaDA, ColumnasYAnchoPorIdiomaYTipo) {
    Personas({{"11111111H", "ZUBIA LETE, JON"}});
    // Only rectifications are stored, so the replies are shown as an empty list and the cell texts
    // are checked for rectifications alone.
    Documentos("RECTIFICACION", "CON_NIF", {{1, "11111111H", "1"}});
    struct Caso {
        const char* szIdioma;
        bool booRequerimiento;
        int intPeriodoVisible; // grid column (from 0) of the period shown
    } casos[] = {{"C", true, 4}, {"E", true, 5}, {"C", false, 4}, {"E", false, 5}};
    int lngAnchoOtros = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szIdioma) + (c.booRequerimiento ? " replies" : " rectifications"));
        F_LISTA f(*run);
        f.strIdioma = QLatin1String(c.szIdioma);
        f.booRequerimiento = c.booRequerimiento;
        f.booRectificacion = !c.booRequerimiento;
        Mostrar(f);
        const ctrlGridFlex& g = *f.grdLista();
        EXPECT_EQ(g.ColWidth(c.intPeriodoVisible), 1700);
        // The two period columns are 4 and 5, so 9 minus the visible one gives the hidden one: 9 -
        // 4 = 5.
        EXPECT_EQ(g.ColWidth(9 - c.intPeriodoVisible), 0) << "the other language's period is hidden";
        EXPECT_EQ(g.ColWidth(6), c.booRequerimiento ? 1500 : 0);
        EXPECT_EQ(g.ColWidth(7), 0);
        if (!c.booRequerimiento) {
            EXPECT_EQ(g.TextMatrix(1, 4), "Primer trimestre");
            EXPECT_EQ(g.TextMatrix(1, 5), "Lehen hiruhilekoa");
            EXPECT_EQ(g.TextMatrix(0, 0), c.szIdioma[0] == 'E' ? "IFZ" : "NIF");
            lngAnchoOtros = f.width();
            EXPECT_EQ(f.cmd(3)->x(), Plataforma::Px(7800));
        } else {
            // Replies show the sequence column, 1500 twips wide. The window, the grid and the
            // buttons checked here grow or move by as much. The two widths are converted
            // separately and then added, as converting their sum could round to another pixel.
            EXPECT_EQ(f.width(), Plataforma::Px(9135) + Plataforma::Px(1500));
            EXPECT_EQ(g.width(), Plataforma::Px(8985) + Plataforma::Px(1500));
            EXPECT_EQ(f.cmd(3)->x(), Plataforma::Px(7800) + Plataforma::Px(1500));
            EXPECT_EQ(f.cmd(2)->x(), Plataforma::Px(6585) + Plataforma::Px(1500));
        }
        EXPECT_EQ(f.windowTitle(), c.szIdioma[0] == 'E' ? "Grabatutako agiriak" : "Documentos grabados");
        // Every button's caption inside it.
        for (int i = 0; i < 4; ++i) {
            const QFontMetrics fm(f.cmd(i)->font());
            // The ampersand is removed because it is not drawn as a character, and each line of a
            // caption is measured on its own.
            for (const QString& l : f.cmd(i)->text().remove(u'&').split(u'\n'))
                EXPECT_LT(fm.horizontalAdvance(l), f.cmd(i)->width()) << l.toStdString();
        }
        f.reject();
    }
    // Set only by the rectification cases, so the starting 0 would fail here if none had run.
    EXPECT_EQ(lngAnchoOtros, Plataforma::Px(9135));
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(ListaDA, ElListadoImpresoOmiteLasColumnasOcultasYCuentaLosDocumentos) {
    Personas({{"11111111H", "ZUBIA LETE, JON"}, {"22222222J", "ARANA ETXE, MIREN"}});
    // Periods 1 and 5 supply the words searched for in the printout: the Spanish case looks for
    // the description of period 1, the Basque case for that of period 5, and each expects the
    // other language's description to be missing.
    Documentos("REQUERIMIENTO", "CON_NIF",
               {{1, "11111111H", "1"}, {2, "22222222J", "5"}, {3, "11111111H", "0"}});
    const QString strCarpeta = tmp.filePath("PDF");
    qputenv("ZJ_CARPETA_PDF", strCarpeta.toUtf8());
    qputenv("ZJ_IMPRESORA", "PDF");
    struct Caso {
        const char *szIdioma, *szTitulo, *szSubtitulo, *szVisible, *szOculto;
    } casos[] = {
        {"C", "CONTESTACIONES A REQUERIMIENTOS GRABADAS", "NÚMERO DE CONTESTACIONES: 3", "Primer trimestre",
         "Lehen hiruhilekoa"},
        {"E", "GRABATUTAKO AGINDEIEN ERANTZUNAK", "ERANTZUN KOPURUA: 3", "Urtarrila", "Enero"},
    };
    QGuiApplication::setApplicationDisplayName("Programa");
    // The name is read before printing and compared after it, because the print may change it for
    // its job but has to restore it.
    const QString strTituloAntes = QGuiApplication::applicationDisplayName();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szIdioma);
        // Emptied for each language, so that the one PDF expected below can only come from this
        // pass.
        QDir(strCarpeta).removeRecursively();
        clsRequerimiento doc;
        F_REQUER origen(*run, doc);
        F_LISTA f(*run);
        f.strIdioma = QLatin1String(c.szIdioma);
        f.booRequerimiento = true;
        f.frmOrigen = &origen;
        Mostrar(f);
        f.cmd(0)->click();
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), strTituloAntes) << "the title is given back";
        const QStringList pdfs = QDir(strCarpeta).entryList({"*.pdf", "*.PDF"}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1) << Cajas();
        QProcess p;
        // The final dash sends the text to standard output, and the layout option keeps each row's
        // columns side by side. The encoding matches the fromUtf8 below, which the accented titles
        // need.
        p.start("pdftotext", {"-layout", "-enc", "UTF-8", QDir(strCarpeta).filePath(pdfs[0]), "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString strTexto = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(strTexto.contains(U(c.szTitulo))) << strTexto.toStdString();
        EXPECT_TRUE(strTexto.contains(U(c.szSubtitulo))) << strTexto.toStdString();
        EXPECT_TRUE(strTexto.contains(U(c.szVisible)));
        EXPECT_FALSE(strTexto.contains(U(c.szOculto))) << "a hidden column is not printed";
        EXPECT_TRUE(strTexto.contains("ARANA ETXE, MIREN"));
        f.reject();
    }
    // Environment variables and the display name belong to the whole process, so they are cleared
    // for the tests that run after this one.
    qunsetenv("ZJ_CARPETA_PDF");
    qunsetenv("ZJ_IMPRESORA");
    QGuiApplication::setApplicationDisplayName(QString());
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}
