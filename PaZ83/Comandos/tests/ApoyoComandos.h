#pragma once
// The main window's commands as the program runs them: the network manager on a shared work
// folder (another workstation is another process), the program's own connections to the working
// database, the messages of the program and the library windows answered by script.
#include "../../../DLL/GestorCopiasSeguridad/tests/ApoyoCopias.h"
#include "ApoyoListaRetenedores.h"
#include "ComandosMdi.h"
#include "Mdi.h"
#include "RegistroConexiones.h"
#include "clsGestorCopiaSeguridad.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace ApoyoComandos {

using namespace ApoyoListaRetenedores;
using ApoyoCopias::GuionInforme;
using Plataforma::RespuestaDialogo;
using ZJTest::Control;

// The main window over the record fixture, the shared work folder and a program folder with the
// definitions database and the data file's record formats.
class PruebaComandos : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strPrograma + "/PAZ83R05.MDB"));
        ASSERT_TRUE(QDir().mkpath(strPrograma + "/MODIMP/_PRN"));
        ASSERT_TRUE(
            QFile::copy(strStage() + "/MODIMP/_PRN/F_ENT.TXT", strPrograma + "/MODIMP/_PRN/F_ENT.TXT"));
        mdi = std::make_unique<PAZ83::Mdi>();
    }
    void TearDown() override {
        mdi.reset();
        PruebaLista::TearDown();
    }

    static QString Pan(int n) { return PAZ83::ObtenerMensaje("PAN", n, "C"); }
    void Disparar(const char* szMenu) {
        QAction* a = mdi->Menu(U(szMenu));
        ASSERT_TRUE(a && a->isEnabled()) << szMenu;
        a->trigger();
    }
    void ResponderGuardar(const QString& strNombre) {
        ventanas.Agregar("F_GUARDAR", [strNombre](QDialog& d) {
            auto* txt = d.findChild<QLineEdit*>("txtArchivo");
            txt->selectAll();
            QTest::keyClick(txt, Qt::Key_Delete);
            QTest::keyClicks(txt, strNombre);
            Control<QPushButton>(&d, "cmd", 0)->click();
        });
    }
    void ResponderElegir(const QString& strNombre) {
        ventanas.Agregar("F_ELEGIR", [strNombre](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>("Archivo");
            const auto items = lista->findItems(strNombre, Qt::MatchExactly);
            if (items.isEmpty())
                ADD_FAILURE() << strNombre.toStdString() << " is not offered";
            else
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(items.first()).center());
            Control<QPushButton>(&d, "cmd", 0)->click();
        });
    }
    // What the program's own storage object reads now (its connection must be open).
    static QStringList Leer(const QString& strSQL) {
        Coleccion datos;
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->booRecuperarDatosSQL(strSQL, datos));
        QStringList r;
        for (const Variante& v : datos)
            r << v.colValor()->Item(1).strCStr();
        return r;
    }
    QStringList Textos() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTexto;
        return r;
    }
    // The program is as it was before the command: its working database open, the access shared.
    void ExpectAbiertaYCompartida() {
        ASSERT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb());
        EXPECT_TRUE(PAZ83::goInterfazAlmacEscritura->Dtb()->booAbierta());
        EXPECT_EQ(ZJ05_GESBAS::RegistroConexiones::lngConexiones(strRutaW), 1);
        EXPECT_TRUE(PAZ83::goGestorRed->booConectado());
        EXPECT_FALSE(PAZ83::booProgramaOcupado());
        EXPECT_TRUE(mdi->menuBar()->isEnabled());
        EXPECT_TRUE(mdi->mdiArea()->isEnabled());
        // Another workstation can start and work.
        PuestoRemoto otro;
        QString r;
        ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_TRUE(r.endsWith(" 1")) << r.toStdString();
        EXPECT_TRUE(otro.booTerminar());
    }

    void GrabarPresentador() {
        ASSERT_TRUE(
            bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000009', 'GESTORIA')")));
        ASSERT_TRUE(
            bd->booEjecutar(U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TIPO_CONTACTO) "
                              "VALUES ('PRESENTADOR', 'A48000009', 'Perez, Juan', 'P')")));
    }
    // The main window shown, as the user has it, past its legal notice.
    void Mostrar() {
        ventanas.Agregar("F_ESCUDO", [](QDialog& d) { d.done(QDialog::Accepted); });
        mdi->show();
        ASSERT_TRUE(
            booEsperar([this] { return mdi->booAvisoMostrado() && !QApplication::activeModalWidget(); }));
        ventanas.vistas.clear();
    }
    // The main window's menus and child windows are disabled: no second command can start.
    bool booDeshabilitada() const { return !mdi->menuBar()->isEnabled() && !mdi->mdiArea()->isEnabled(); }
    // Whether another workstation starting now gets shared access ("1") or not ("0").
    QString strOtroPuestoConecta() {
        PuestoRemoto otro;
        QString r;
        if (!otro.booIniciar(strPrograma, strTrabajo, r)) return U("<no arranca: ") + r + u'>';
        EXPECT_TRUE(otro.booTerminar());
        return r.section(u' ', -1);
    }

    std::unique_ptr<PAZ83::Mdi> mdi;
    ZJTest::GuionVentanas ventanas;
};

} // namespace ApoyoComandos
