// The main window with its child windows, driven from the keyboard as a clerk drives them: the
// access keys of the active child window's buttons in both languages (pressed before the menu bar
// sees them), the keyboard given back to a list when its child window closes, the main window's
// caption with the active list across a language switch and a move between lists, and the help
// that cannot be opened saying why.
#include "ApoyoListaRetenedores.h"
#include "F_PERCEPTOR.h"
#include "F_PERCEPTOR_LISTA.h"
#include "F_RETENEDOR.h"
#include "F_RETENEDOR_LISTA.h"
#include "Mdi.h"
#include "PAZ83_MAIN.h"
#include "Sistema.h"
#include "TestSupport.h"
#include "GuionVentanas.h"
#include "clsGestorPantallas.h"
#include "ctrlLista.h"
#include "frmListaBuscar.h"
#include "AnfitrionLista.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace ApoyoListaRetenedores;
using PAZ83::F_PERCEPTOR;
using PAZ83::F_PERCEPTOR_LISTA;
using PAZ83::F_RETENEDOR;
using PAZ83::F_RETENEDOR_LISTA;

namespace {

bool booFocoEn(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && w && (f == w || w->isAncestorOf(f));
}

class Escritorio : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        if (HasFatalFailure()) return;
        GrabarRetenedor("12345678Z", "PEREZ PEREZ JUAN");
        GrabarRetenedor("11111111H", "ALONSO RUIZ ANA");
        GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 1);
        // The legal notice of the main window's first activation is closed as it opens.
        CerrarAvisoLegal(aviso);
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        mdi.reset();
        aviso.stop();
        Plataforma::EstablecerIdiomaDialogos(U("C"));
        PruebaLista::TearDown();
    }

    void AbrirPrincipal(const char* idioma) {
        mdi.reset();
        mdi = std::make_unique<PAZ83::Mdi>();
        mdi->strIdioma(U(idioma));
        mdi->resize(1100, 800);
        mdi->show();
        mdi->activateWindow();
        // The legal notice of the first activation comes and goes; then the window is active again.
        ASSERT_TRUE(
            booEsperar([&] { return mdi->booAvisoMostrado() && !QApplication::activeModalWidget(); }));
        mdi->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    }
    // The withholder list as its menu entry opens it, on the first withholder.
    F_RETENEDOR_LISTA* AbrirLista() {
        Coleccion r = Registro("RETENEDOR", {{"NIF", Variante(U("12345678Z"))}});
        bool booSeleccionar = true;
        mdi->ListaRetenedores(r, booSeleccionar);
        F_RETENEDOR_LISTA* lista = nullptr;
        EXPECT_TRUE(booEsperar([&] {
            lista = Hija<F_RETENEDOR_LISTA>();
            if (!lista) return false;
            const auto sel = lista->grdRetenedores().colElementoSeleccionado();
            return sel && sel->Item(U("C010_NIF")).strCStr() == U("12345678Z");
        }));
        return lista;
    }
    // The visible child window of that class, or null.
    template <class T> T* Hija() const {
        for (QMdiSubWindow* s : mdi->mdiArea()->subWindowList())
            if (auto* w = qobject_cast<T*>(s->widget()); w && s->isVisible()) return w;
        return nullptr;
    }
    // An access key as the user presses it, where the keyboard is.
    static void Alt(char letra) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco) << "no control has the keyboard for Alt+" << letra;
        QTest::keyClick(foco, Qt::Key(Qt::Key_A + (letra - 'A')), Qt::AltModifier);
        QCoreApplication::processEvents();
    }
    // Runs accion once a record window of that class is up with the keyboard (its opener waits in
    // a loop of its own meanwhile); a window that never shows fails the test, and so does one that
    // the action left open (it is then cancelled, so that the test never waits on it).
    template <class T> void AlAbrirse(std::function<void(T&)> accion) {
        auto* t = new QTimer(mdi.get());
        auto reloj = std::make_shared<QElapsedTimer>();
        reloj->start();
        QObject::connect(t, &QTimer::timeout, t, [this, t, accion, reloj] {
            if (T* w = Hija<T>(); w && w->booActivo && booFocoEn(w)) {
                t->stop();
                t->deleteLater();
                ++intAbiertas;
                accion(*w);
                QPointer<T> abierta(w);
                QTimer::singleShot(5000, mdi.get(), [abierta] {
                    if (abierta.isNull() || !abierta->booActivo) return;
                    ADD_FAILURE() << "the record window stayed open";
                    for (auto* b : abierta->template findChildren<QPushButton*>())
                        if (b->objectName().compare(U("cmd"), Qt::CaseInsensitive) == 0 &&
                            b->property("Index").toInt() == 1)
                            b->click();
                });
            } else if (reloj->elapsed() > 15000) {
                t->stop();
                t->deleteLater();
                ADD_FAILURE() << "the record window did not open";
            }
        });
        t->start(10);
    }

    std::unique_ptr<PAZ83::Mdi> mdi;
    QTimer aviso;
    int intAbiertas = 0;
};

// The access key of a button of the active child window presses it, in the language of the
// window, even where the main window's menu bar has an entry of the same key (Alt+A "Ayuda");
// when a record window closes, saved or cancelled, the list it came from has the keyboard again.
TEST_F(Escritorio, TeclasDeAccesoDeLaVentanaHijaYFocoDeVueltaEnLaLista) {
    const struct {
        const char* idioma;
        char modificar, aceptar, cancelar, perceptores, nuevo;
    } casos[] = {{"C", 'M', 'A', 'C', 'P', 'N'}, {"E", 'A', 'O', 'U', 'H', 'R'}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        AbrirPrincipal(c.idioma);
        F_RETENEDOR_LISTA* lista = AbrirLista();
        ASSERT_TRUE(lista);
        ASSERT_TRUE(booEsperar([&] { return booFocoEn(lista); }));
        intAbiertas = 0;

        // Change, then accept by its key: saved, closed, the list has the keyboard.
        AlAbrirse<F_RETENEDOR>([&](F_RETENEDOR&) {
            Alt(c.aceptar);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        });
        Alt(c.modificar);
        EXPECT_EQ(intAbiertas, 1);
        EXPECT_EQ(Hija<F_RETENEDOR>(), nullptr) << "closed by its accept key";
        EXPECT_TRUE(booFocoEn(&lista->grdRetenedores())) << "the list takes the keyboard again";
        EXPECT_TRUE(Cajas().isEmpty());

        // Again, cancelled by its key.
        AlAbrirse<F_RETENEDOR>([&](F_RETENEDOR&) { Alt(c.cancelar); });
        Alt(c.modificar);
        EXPECT_EQ(intAbiertas, 2);
        EXPECT_EQ(Hija<F_RETENEDOR>(), nullptr);
        EXPECT_TRUE(booFocoEn(&lista->grdRetenedores()));

        // The recipients' command: the recipient list takes the withholder list's place.
        QPointer<F_RETENEDOR_LISTA> anterior(lista);
        Alt(c.perceptores);
        F_PERCEPTOR_LISTA* perceptores = nullptr;
        ASSERT_TRUE(booEsperar([&] { return (perceptores = Hija<F_PERCEPTOR_LISTA>()) != nullptr; }));
        EXPECT_TRUE(booEsperar([&] { return anterior.isNull(); }));
        ASSERT_TRUE(booEsperar([&] { return booFocoEn(perceptores); }));

        // A new recipient: its accept key validates (the empty record is refused with a box, the
        // help menu stays shut), its cancel key closes it.
        AlAbrirse<F_PERCEPTOR>([&](F_PERCEPTOR&) {
            Alt(c.aceptar);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
            EXPECT_FALSE(Cajas().isEmpty()) << "accept refused the empty recipient";
            Alt(c.cancelar);
        });
        Alt(c.nuevo);
        EXPECT_EQ(intAbiertas, 3);
        EXPECT_EQ(Hija<F_PERCEPTOR>(), nullptr);
        EXPECT_TRUE(booFocoEn(&perceptores->grdPerceptores()))
            << "the recipient list takes the keyboard again";
        EXPECT_TRUE(Cajas().isEmpty());
        mdi.reset();
    }
}

// Enter on a list's focused picture button presses it, as Space does: the find button opens the
// find dialog, in either language.
TEST_F(Escritorio, IntroPulsaElBotonDeImagenEnfocadoDeLaLista) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        AbrirPrincipal(idioma);
        F_RETENEDOR_LISTA* lista = AbrirLista();
        ASSERT_TRUE(lista);
        PAZ83::ctrlLista& control = lista->grdRetenedores();
        auto* buscar = control.findChild<QToolButton*>(U("cmdBuscar"));
        ASSERT_TRUE(buscar);
        buscar->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(booEsperar([&] { return QApplication::focusWidget() == buscar; }));
        bool booAbierta = false;
        {
            AnfitrionLista::GuionBusqueda busqueda(control);
            busqueda.Agregar([&](PAZ83::frmListaBuscar& d) {
                booAbierta = true;
                d.setEstado(PAZ83::frmListaBuscar::intCERRAR);
            });
            QTest::keyClick(buscar, Qt::Key_Return);
            ASSERT_TRUE(booEsperar([&] { return booAbierta && !control.frmBusqueda(); }));
        }
        EXPECT_TRUE(booAbierta);
        EXPECT_TRUE(Cajas().isEmpty());
        mdi.reset();
    }
}

// The caption: the main window's, and the active list's in brackets; it follows a language switch
// made with a list open, loses the list's when it closes and shows the next list's.
TEST_F(Escritorio, TituloDeLaVentanaPrincipalConLaListaActiva) {
    AbrirPrincipal("E");
    const QString strBaseE = mdi->windowTitle();
    EXPECT_TRUE(strBaseE.startsWith(U("Darizido Tavru Pernosta - Z83 Eredua 2005")))
        << strBaseE.toStdString();
    F_RETENEDOR_LISTA* lista = AbrirLista();
    ASSERT_TRUE(lista);
    const QString strSufijoE = U(" - [Atxikitzaileen zerrenda]");
    EXPECT_TRUE(booEsperar([&] { return mdi->windowTitle() == strBaseE + strSufijoE; }))
        << mdi->windowTitle().toStdString();

    mdi->CambiarIdioma(U("C"));
    EXPECT_TRUE(booEsperar([&] {
        return mdi->windowTitle().startsWith(U("Darizido Tavru Pernosta - Modelo Z83 2005")) &&
               mdi->windowTitle().endsWith(strSufijoE);
    })) << mdi->windowTitle().toStdString();
    const QString strBaseC = mdi->windowTitle().chopped(strSufijoE.size());
    EXPECT_EQ(strBaseC.count(U(" - [")), 0);

    QPointer<F_RETENEDOR_LISTA> p(lista);
    lista->Cmd(4)->click();
    ASSERT_TRUE(booEsperar([&] { return p.isNull(); }));
    EXPECT_TRUE(booEsperar([&] { return mdi->windowTitle() == strBaseC; }))
        << mdi->windowTitle().toStdString();

    lista = AbrirLista();
    ASSERT_TRUE(lista);
    EXPECT_TRUE(booEsperar([&] { return mdi->windowTitle() == strBaseC + U(" - [Lista de Declarantes]"); }))
        << mdi->windowTitle().toStdString();
    lista->Cmd(6)->click();
    EXPECT_TRUE(booEsperar([&] { return mdi->windowTitle() == strBaseC + U(" - [Lista de Perceptores]"); }))
        << mdi->windowTitle().toStdString();
    EXPECT_TRUE(Cajas().isEmpty());
}

// "Ayuda" → "Instrucciones" on a desktop without a browser: xdg-open ends with "no tool", and the
// user is told, in the window's language, which page could not be opened and that a web browser
// is needed.
TEST_F(Escritorio, InstruccionesSinNavegadorDicenPorQue) {
    QTemporaryDir bin;
    const QString strSustituto = bin.filePath(U("xdg-open"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strSustituto, "#!/bin/sh\nexit 3\n"));
    QFile::setPermissions(strSustituto, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QDir().mkpath(strPrograma + U("/_html")));
    const struct {
        const char* idioma;
        QString strCaja;
    } casos[] = {
        {"C",
         U("Ayuda: No se ha podido abrir la página de ayuda \"") + strPrograma +
             U("/_html/Normativa_C.HTML\". Para ver la ayuda se necesita un navegador web: instale uno, o "
               "compruebe que el que tiene abre las páginas HTML.")},
        {"E", U("Laguntza: Ezin izan da \"") + strPrograma +
                  U("/_html/Normativa_E.HTML\" laguntza-orria ireki. Laguntza ikusteko web-nabigatzaile bat "
                    "behar da: instalatu bat, edo egiaztatu daukazunak HTML orriak irekitzen dituela.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + U("/_html/Normativa_") + U(c.idioma) + U(".HTML"),
                                          "<html></html>"));
        auto escritorio = std::make_unique<Plataforma::AbridorDocumentosEscritorio>();
        escritorio->strPrograma = strSustituto;
        auto anterior = Plataforma::EstablecerAbridorDocumentos(std::move(escritorio));
        AbrirPrincipal(c.idioma);
        QAction* instrucciones = mdi->Menu(U("mnuAyInd"));
        ASSERT_TRUE(instrucciones);
        instrucciones->trigger();
        Plataforma::EstablecerAbridorDocumentos(std::move(anterior));
        EXPECT_EQ(Cajas(), QStringList{c.strCaja});
    }
}

// Pictures in Basque, when ZJ_CAPTURAS names a folder: the main window with the withholder list,
// the code list of payment keys and a question box. Every text fits.
TEST_F(Escritorio, CapturasEnEuskera) {
    AbrirPrincipal("E");
    F_RETENEDOR_LISTA* lista = AbrirLista();
    ASSERT_TRUE(lista);
    QTest::qWait(100);
    ApoyoRegistros::Ventanas::Guardar(*mdi, U("MDI_F_RETENEDOR_LISTA_E"));
    // The record counter whole inside the list control, its texts inside it.
    PAZ83::ctrlLista& control = lista->grdRetenedores();
    auto* contador = control.findChild<QFrame*>(U("fraNumReg"));
    ASSERT_TRUE(contador);
    EXPECT_TRUE(control.rect().contains(contador->geometry()))
        << contador->geometry().bottom() << " > " << control.rect().bottom();
    for (QLabel* l : contador->findChildren<QLabel*>()) {
        EXPECT_TRUE(contador->rect().contains(l->geometry())) << l->text().toStdString();
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    }
    // Every text a label, a field list or a button of a dialog shows, whole.
    auto Caben = [](QWidget& d) {
        for (QLabel* l : d.findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
            } else {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            }
        }
        for (QComboBox* c : d.findChildren<QComboBox*>())
            for (int i = 0; i < c->count(); ++i)
                EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(c->itemText(i)) + 24)
                    << c->itemText(i).toStdString();
        for (QAbstractButton* b : d.findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 8)
                    << b->text().toStdString();
            }
        }
    };
    // The find dialog.
    {
        AnfitrionLista::GuionBusqueda busqueda(control);
        busqueda.Agregar([&](PAZ83::frmListaBuscar& d) {
            QCoreApplication::processEvents();
            Caben(d);
            ApoyoRegistros::Ventanas::Guardar(d, U("frmListaBuscar_E"));
            d.setEstado(PAZ83::frmListaBuscar::intCERRAR);
        });
        control.cmdBuscar_Click();
    }
    // The sort dialog.
    {
        QTimer t;
        bool booVisto = false;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || booVisto || d->objectName() != U("frmListaOrdenar")) return;
            booVisto = true;
            QCoreApplication::processEvents();
            Caben(*d);
            ApoyoRegistros::Ventanas::Guardar(*d, U("frmListaOrdenar_E"));
            d->reject();
        });
        t.start(10);
        control.cmdOrden_Click();
        EXPECT_TRUE(booVisto);
    }

    const Variante* claves = PAZ83::gcolListas->pItem(U("CLAVEPERCEPCION"));
    ASSERT_TRUE(claves && claves->colValor());
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar(U("F_LISTA"), [](QDialog& d) {
            QCoreApplication::processEvents();
            auto* grd = d.findChild<QTableWidget*>(U("grdLista"));
            ASSERT_TRUE(grd);
            // Every description whole: in its column, on as many lines as it needs.
            EXPECT_FALSE(grd->horizontalScrollBar()->isVisible());
            // The room a cell gives its text, as the style draws it.
            const int intMargen =
                2 * (grd->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grd) + 1);
            for (int f = 0; f < grd->rowCount(); ++f) {
                if (const QTableWidgetItem* it = grd->item(f, 1)) {
                    const QRect rc = grd->fontMetrics().boundingRect(
                        QRect(0, 0, grd->columnWidth(1) - intMargen, 10000), Qt::TextWordWrap, it->text());
                    EXPECT_LE(rc.height(), grd->rowHeight(f)) << f << " " << it->text().toStdString();
                }
            }
            ApoyoRegistros::Ventanas::Guardar(d, U("F_LISTA_claves_E"));
            d.reject();
        });
        QString strCodigo, strDescripcion;
        PAZ83::goGestorPantallas->booDesplegarListaDescripciones(claves->colValor(), U("E"), strCodigo,
                                                                 strDescripcion, U("Ordainketa-gakoak"), 8250,
                                                                 0, true, QString(), QString());
        EXPECT_EQ(ventanas.vistas, QStringList{U("F_LISTA")});
    }

    // A question, as the desktop shows it.
    Plataforma::DialogosQt qt;
    QTimer sondeo;
    QElapsedTimer reloj;
    reloj.start();
    bool booVista = false;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && reloj.elapsed() > 10000)
            d->reject(); // never wait on a window
        if (!box || booVista) return;
        booVista = true;
        QCoreApplication::processEvents();
        QStringList textos;
        for (QAbstractButton* b : box->buttons()) {
            textos << b->text().remove(u'&');
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().remove(u'&')));
        }
        textos.sort();
        EXPECT_EQ(textos, (QStringList{U("Bai"), U("Ez")}));
        ApoyoRegistros::Ventanas::Guardar(*box, U("MsgBox_E"));
        box->button(QMessageBox::No)->click();
    });
    sondeo.start(10);
    EXPECT_EQ(qt.Mostrar({U("Atxikitzaileen zerrenda - Ezabatu"), PAZ83::ObtenerMensaje(U("PAN"), 1, U("E")),
                          Plataforma::IconoDialogo::Pregunta, Plataforma::BotonesDialogo::SiNo}),
              Plataforma::RespuestaDialogo::No);
    EXPECT_TRUE(booVista);
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace

// "Declarante" → "Abrir" gives one list at a time: over the recipient list it goes back to the
// withholders as the list's exit does, over the withholder list it keeps that one; and a list the
// user does not see in front takes no access key meant for the menu bar.
TEST_F(Escritorio, UnaSolaListaALaVezYSinTeclasParaLaQueNoSeVe) {
    // A submitter: the entry opens lists, not the submitter window.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('99999999R', 'GESTORIA SA')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PRESENTADOR VALUES ('PRESENTADOR', '99999999R', 'ANE GARCIA', "
                                  "'944000001', 'O')")));
    AbrirPrincipal("E");
    QAction* abrir = mdi->Menu(U("MnuRet"), 1);
    ASSERT_TRUE(abrir);
    auto hijas = [&] { return mdi->mdiArea()->subWindowList().size(); };
    F_RETENEDOR_LISTA* lista = AbrirLista();
    ASSERT_TRUE(lista);
    abrir->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(hijas(), 1);
    EXPECT_EQ(Hija<F_RETENEDOR_LISTA>(), lista);

    lista->Cmd(6)->click();
    F_PERCEPTOR_LISTA* perceptores = nullptr;
    ASSERT_TRUE(booEsperar([&] { return (perceptores = Hija<F_PERCEPTOR_LISTA>()) != nullptr && hijas() == 1; }));
    QPointer<F_PERCEPTOR_LISTA> pPerceptores(perceptores);
    abrir->trigger();
    ASSERT_TRUE(booEsperar([&] { return pPerceptores.isNull() && Hija<F_RETENEDOR_LISTA>() != nullptr; }));
    EXPECT_EQ(hijas(), 1);
    // On the withholder the recipient list was opened for.
    const auto sel = Hija<F_RETENEDOR_LISTA>()->grdRetenedores().colElementoSeleccionado();
    ASSERT_TRUE(sel);
    EXPECT_EQ(sel->Item(U("C010_NIF")).strCStr(), U("12345678Z"));

    // The recipient list still the active child window but hidden behind another one: Alt+R
    // ("Berria") opens no recipient.
    Hija<F_RETENEDOR_LISTA>()->Cmd(6)->click();
    ASSERT_TRUE(booEsperar([&] { return (perceptores = Hija<F_PERCEPTOR_LISTA>()) != nullptr && hijas() == 1; }));
    QMdiSubWindow* sub = mdi->mdiArea()->subWindowList().first();
    QMdiSubWindow* tapa = mdi->mdiArea()->addSubWindow(new QLabel(U("delante")));
    tapa->showMaximized();
    mdi->mdiArea()->setActiveSubWindow(sub);
    tapa->raise();
    QCoreApplication::processEvents();
    ASSERT_EQ(mdi->mdiArea()->activeSubWindow(), sub);
    ASSERT_EQ(mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), tapa);
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    int intNuevos = 0;
    QObject::connect(perceptores->Cmd(0), &QPushButton::clicked, [&] { ++intNuevos; });
    // A record window opened by mistake is cancelled, so that the test never waits on it.
    QTimer cancelar;
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
        if (F_PERCEPTOR* w = Hija<F_PERCEPTOR>(); w && w->booActivo) w->close();
    });
    cancelar.start(10);
    QTest::keyClick(mdi.get(), Qt::Key_R, Qt::AltModifier);
    QCoreApplication::processEvents();
    cancelar.stop();
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    EXPECT_EQ(intNuevos, 0);
    EXPECT_EQ(Hija<F_PERCEPTOR>(), nullptr);
    // Seen again, its key is its own.
    delete tapa;
    sub->showMaximized();
    mdi->mdiArea()->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    AlAbrirse<F_PERCEPTOR>([&](F_PERCEPTOR&) { Alt('U'); });
    perceptores->grdPerceptores().setFocus();
    QCoreApplication::processEvents();
    Alt('R');
    EXPECT_EQ(intNuevos, 1);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(U(" | ")).toStdString();
}

// With the recipient list open in the main window, Alt and the letter of each title of the menu
// bar reaches the menu bar, in either language: a menu opens, a command entry starts its command
// (whose window is closed here), and no button of the list is pressed.
TEST_F(Escritorio, LaListaDePerceptoresDejaSusLetrasALaBarraDeMenus) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        AbrirPrincipal(idioma);
        F_RETENEDOR_LISTA* lista = AbrirLista();
        ASSERT_TRUE(lista);
        lista->Cmd(6)->click();
        F_PERCEPTOR_LISTA* perceptores = nullptr;
        ASSERT_TRUE(booEsperar([&] { return (perceptores = Hija<F_PERCEPTOR_LISTA>()) != nullptr; }));
        ASSERT_TRUE(booEsperar([&] { return booFocoEn(perceptores); }));
        int intPulsados = 0;
        for (QAbstractButton* b : perceptores->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, [&] { ++intPulsados; });
        // Whatever a command opens (the query screen, the submitter window) is closed at once.
        QTimer cerrar;
        QObject::connect(&cerrar, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w == mdi.get() || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        cerrar.start(10);
        const QList<QAction*> titulos = mdi->menuBar()->actions();
        ASSERT_GE(titulos.size(), 7);
        for (QAction* titulo : titulos) {
            if (!titulo->isVisible() || titulo->text().isEmpty()) continue;
            const QKeySequence letra = QKeySequence::mnemonic(titulo->text());
            SCOPED_TRACE(titulo->text().toStdString());
            ASSERT_FALSE(letra.isEmpty());
            mdi->activateWindow();
            perceptores->grdPerceptores().setFocus();
            ASSERT_TRUE(booEsperar([&] { return booFocoEn(&perceptores->grdPerceptores()); }));
            int intDisparos = 0;
            const auto c = QObject::connect(titulo, &QAction::triggered, [&] { ++intDisparos; });
            QWidget* foco = QApplication::focusWidget();
            ASSERT_TRUE(foco);
            QTest::keyClick(foco, letra[0].key(), Qt::AltModifier);
            QCoreApplication::processEvents();
            if (QMenu* menu = titulo->menu()) {
                EXPECT_EQ(QApplication::activePopupWidget(), menu);
                menu->close();
                QCoreApplication::processEvents();
            } else {
                EXPECT_EQ(intDisparos, 1);
                ASSERT_TRUE(booEsperar(
                    [&] { return !QApplication::activeModalWidget() && !PAZ83::booProgramaOcupado(); }));
            }
            QObject::disconnect(c);
            EXPECT_EQ(intPulsados, 0);
        }
        cerrar.stop();
        Cajas();
        mdi.reset();
    }
}

// The withholder list's Tab order reads the window: the list's picture buttons from left to right,
// its rows, then the commands from top to bottom, and round again.
TEST_F(Escritorio, ElTabuladorRecorreLaListaDeRetenedoresComoSeLee) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        AbrirPrincipal(idioma);
        F_RETENEDOR_LISTA* lista = AbrirLista();
        ASSERT_TRUE(lista);
        PAZ83::ctrlLista& control = lista->grdRetenedores();
        auto* primero = control.findChild<QToolButton*>(U("cmdBuscar"));
        ASSERT_TRUE(primero);
        primero->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(booEsperar([&] { return QApplication::focusWidget() == primero; }));
        QList<QWidget*> paradas;
        for (int i = 0; i < 40 && (paradas.isEmpty() || QApplication::focusWidget() != primero); ++i) {
            paradas << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), primero) << "Tab comes round to the first stop";
        // Where each stop is in the window.
        QList<QRect> rc;
        for (QWidget* w : paradas)
            rc << QRect(w->mapTo(lista, QPoint(0, 0)), w->size());
        int intBotones = 0, intRejilla = -1;
        for (qsizetype i = 0; i < paradas.size(); ++i) {
            if (control.isAncestorOf(paradas[i]) && !qobject_cast<QToolButton*>(paradas[i]))
                intRejilla = int(i);
            if (qobject_cast<QPushButton*>(paradas[i])) ++intBotones;
        }
        ASSERT_EQ(intRejilla, 3) << "three picture buttons, then the rows";
        for (int i = 1; i < 3; ++i)
            EXPECT_GT(rc[i].left(), rc[i - 1].left()) << "picture buttons left to right";
        EXPECT_GT(rc[3].top(), rc[2].top());
        EXPECT_EQ(intBotones, 8) << "every command of the window";
        for (qsizetype i = 5; i < paradas.size(); ++i)
            EXPECT_GT(rc[i].top(), rc[i - 1].top())
                << "commands top to bottom: "
                << static_cast<QAbstractButton*>(paradas[i])->text().toStdString();
        EXPECT_GT(rc[4].left(), rc[3].right()) << "the commands right of the list";
        mdi.reset();
    }
}
