// The certificate run's log: its numbered lines, the result texts in the window's language, the
// exit button, the empty menu that stands for the main window's while it is the active child.
#include "ApoyoRegistros.h"
#include "F_PROCESOK4R.h"
#include "PAZ83_MAIN.h"

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

using namespace ApoyoRegistros;

namespace {

class ProcesoK4R : public PruebaRegistros {
protected:
    QStringList Lineas(const PAZ83::F_PROCESOK4R& f) const {
        QStringList r;
        for (int i = 0; i < f.lstK4R()->count(); ++i)
            r << f.lstK4R()->item(i)->text();
        return r;
    }
};

TEST_F(ProcesoK4R, LineasDelRegistro) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        PAZ83::F_PROCESOK4R f;
        f.strIdioma = U(idioma);
        f.MostrarEnArea(nullptr);
        EXPECT_TRUE(f.booActivo);
        EXPECT_EQ(f.cmdSalir()->text(), U(*idioma == 'E' ? "&Irten" : "&Salir"));
        EXPECT_FALSE(f.cmdSalir()->isEnabled());
        const QString strCorrecto = PAZ83::ObtenerMensaje(U("VAL"), 9, U(idioma));
        const QString strError = PAZ83::ObtenerMensaje(U("VAL"), 10, U(idioma));
        ASSERT_FALSE(strCorrecto.isEmpty());
        ASSERT_NE(strCorrecto, strError);

        f.AgregarK4R(U("  ABC "));
        EXPECT_EQ(Lineas(f), QStringList({U("0001.ABC") + QString(37, u' ') + U(" ...")}));
        EXPECT_EQ(f.lstK4R()->currentRow(), 0);
        f.AsignarValidacion(true);
        // A name longer than the column is written whole.
        const QString strLargo = U("ABCDEFGHIJ").repeated(4) + U("KLMNO");
        f.AgregarK4R(strLargo);
        f.AsignarValidacion(false);
        f.AgregarK4R(U("X"));
        f.AsignarValidacion(true);
        EXPECT_EQ(Lineas(f), QStringList({U("0001.ABC") + QString(37, u' ') + U(" ... ") + strCorrecto,
                                          U("0002.") + strLargo + U(" ... ") + strError,
                                          U("0003.X") + QString(39, u' ') + U(" ... ") + strCorrecto}));
        EXPECT_TRUE(f.booMarcaError);
        f.FinValidacion();
        // The line reached last is the current one when the user is asked to look.
        EXPECT_EQ(f.lstK4R()->currentRow(), 2);
        EXPECT_TRUE(f.cmdSalir()->isEnabled());
        f.cmdSalir()->click();
        EXPECT_FALSE(f.booActivo);
    }
}

// A refused recipient's reasons go under its line, indented below the name; the recipients keep
// their own numbering and each result goes on its recipient's line.
TEST_F(ProcesoK4R, LosMotivosDeUnRechazadoVanBajoSuLinea) {
    PAZ83::F_PROCESOK4R f;
    f.MostrarEnArea(nullptr);
    const QString strCorrecto = PAZ83::ObtenerMensaje(U("VAL"), 9, U("C"));
    const QString strError = PAZ83::ObtenerMensaje(U("VAL"), 10, U("C"));
    f.AgregarK4R(U("ABC"));
    f.AsignarValidacion(false, {U("NIF: El NIF no es correcto. '1'"), U("2004: otro motivo")});
    f.AgregarK4R(U("DEF"));
    f.AsignarValidacion(true);
    f.AgregarK4R(U("GHI"));
    f.AsignarValidacion(false, {U("un motivo")});
    EXPECT_EQ(Lineas(f),
              QStringList({U("0001.ABC") + QString(37, u' ') + U(" ... ") + strError,
                           U("     NIF: El NIF no es correcto. '1'"), U("     2004: otro motivo"),
                           U("0002.DEF") + QString(37, u' ') + U(" ... ") + strCorrecto,
                           U("0003.GHI") + QString(37, u' ') + U(" ... ") + strError, U("     un motivo")}));
    EXPECT_TRUE(f.booMarcaError);
    f.FinValidacion();
    EXPECT_EQ(f.lstK4R()->currentRow(), 5) << "the last line in sight";

    // A reason longer than the list shows is broken at blanks, the rest two further in; a word
    // longer than a line stays whole.
    const QString strLargo = U("Abizenak eta izena edo sozietatearen izena: Derrigorrezko datua bete gabe "
                               "dago, eta hori ere esan behar da lerro bakar batean sartzen ez den arren.");
    const QString strPalabra = QString(80, u'X');
    f.AgregarK4R(U("JKL"));
    f.AsignarValidacion(false, {strLargo, strPalabra});
    const QStringList lineas = Lineas(f).mid(6);
    ASSERT_GE(lineas.size(), 4);
    EXPECT_TRUE(lineas[1].startsWith(U("     Abizenak"))) << lineas[1].toStdString();
    QString strReunido;
    int intPalabra = -1;
    for (int i = 1; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        if (l.trimmed() == strPalabra) {
            intPalabra = i;
            EXPECT_EQ(l, U("     ") + strPalabra);
            continue;
        }
        EXPECT_LE(l.size(), 70) << l.toStdString();
        if (i > 1) {
            EXPECT_TRUE(l.startsWith(U("       ")) && l.at(7) != u' ') << l.toStdString();
        }
        strReunido += (strReunido.isEmpty() ? QString() : U(" ")) + l.trimmed();
    }
    EXPECT_EQ(strReunido, strLargo) << "every word, in order";
    EXPECT_EQ(intPalabra, lineas.size() - 1) << "the second reason on a line of its own";
    f.Cerrar();
}

TEST_F(ProcesoK4R, SinErroresLaSalidaQuedaDeshabilitadaYLoCierraQuienLoAbrio) {
    PAZ83::F_PROCESOK4R f;
    f.MostrarEnArea(nullptr);
    f.AgregarK4R(U("ABC"));
    f.AsignarValidacion(true);
    f.FinValidacion();
    EXPECT_FALSE(f.booMarcaError);
    EXPECT_FALSE(f.cmdSalir()->isEnabled());
    f.Cerrar();
    EXPECT_FALSE(f.booActivo);
    EXPECT_FALSE(f.isVisible());
    // Waiting on a closed log returns at once.
    f.EsperarCierre();
}

TEST_F(ProcesoK4R, HijaDeLaVentanaPrincipalConSuMenuVacio) {
    QMainWindow principal;
    auto* menu = principal.menuBar()->addMenu(U("&Archivo"));
    menu->addAction(U("&Salir"));
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(900, 700);
    principal.show();
    auto visibles = [&] {
        int n = 0;
        for (QAction* a : principal.menuBar()->actions())
            n += a->isVisible() && !a->text().isEmpty();
        return n;
    };
    ASSERT_EQ(visibles(), 1);
    // The window the run starts from (the recipient list), without a control box: maximised, as
    // the lists open, or at a size and place of its own.
    for (const bool booMaximizada : {true, false}) {
        SCOPED_TRACE(booMaximizada ? "maximised" : "at its own size and place");
        QMdiSubWindow* subLista = area->addSubWindow(
            new QLabel(U("lista")), Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        const QRect rcLista(30, 20, 500, 400);
        if (booMaximizada) {
            subLista->showMaximized();
        } else {
            subLista->show();
            subLista->setGeometry(rcLista);
        }
        QCoreApplication::processEvents();
        {
            auto* f = new PAZ83::F_PROCESOK4R();
            f->MostrarEnArea(area);
            auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
            ASSERT_TRUE(sub);
            EXPECT_TRUE(sub->isMaximized());
            EXPECT_EQ(visibles(), 0);
            f->AgregarK4R(U("ABC"));
            f->AsignarValidacion(false);
            f->FinValidacion();
            // The wait is a local event loop that the exit button ends.
            QTimer::singleShot(20, f, [f] { f->cmdSalir()->click(); });
            f->EsperarCierre();
            EXPECT_FALSE(f->booActivo);
            EXPECT_EQ(visibles(), 1);
            delete sub;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{subLista});
        // Given back as it was: its user has no control box to restore it.
        EXPECT_EQ(subLista->isMaximized(), booMaximizada);
        EXPECT_FALSE(subLista->isMinimized());
        if (!booMaximizada) {
            EXPECT_EQ(subLista->geometry(), rcLista);
        }
        EXPECT_EQ(area->activeSubWindow(), subLista);
        delete subLista;
    }
}

} // namespace
