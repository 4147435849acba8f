// The certificate window on the system's definitions database and a real working database: its
// captions and bindings in both languages, the name of a represented recipient, the
// recomputation as an amount is left, the fields it protects, the keyboard, saving, and printing
// a certificate as shown through the certificate run and a fake print module.
#include "ApoyoPresentacionK4R.h"
#include "F_MK4R.h"

#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsRetenedor.h"
#include "ctlTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ApoyoPresentacion;
using namespace ApoyoRegistros::Ventanas;
using PAZ83::F_MK4R;

namespace {

// Boxes by the property they show, as the screen definition binds them.
constexpr int intEJERCICIO = 0;
constexpr int intNOMBRE_PER = 2;
constexpr int intRI_1 = 10;
constexpr int intCNI_1 = 11;
constexpr int intRAI_1 = 12;
constexpr int intRET_1 = 13;
constexpr int intRI_2 = 14;

class VentanaK4R : public PruebaPresentacionK4R {
protected:
    void TearDown() override {
        frm.reset();
        PruebaPresentacionK4R::TearDown();
    }

    // The window as the recipient window opens it, for the recipient's certificate of that year.
    F_MK4R& Abrir(const QString& strNif, int32_t lngEjercicio, const char* idioma = "C") {
        ret = std::make_shared<Coleccion>();
        EXPECT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(*ret, strRET));
        per = std::make_shared<Coleccion>();
        int32_t lngCodPer = 0;
        PAZ83::ClsMK4R k4r;
        EXPECT_TRUE(k4r.booCodPer(strRET, strNif, U("0"), lngCodPer));
        EXPECT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(*per, *ret, strNif, U("0"), lngCodPer));
        dec = std::make_shared<Coleccion>();
        booGuardado = k4r.Componer(*dec, *ret, *per, lngEjercicio, QStringLiteral("C")).estado ==
                      PAZ83::ComposicionK4R::Guardado;
        return Mostrar(idioma, !booGuardado);
    }
    F_MK4R& Mostrar(const char* idioma, bool booAlta) {
        frm = std::make_unique<F_MK4R>();
        frm->strIdioma = U(idioma);
        frm->booAlta = booAlta;
        frm->Datos.booAgregar(Variante(ret), U("RETENEDOR"));
        frm->Datos.booAgregar(Variante(per), U("PERCEPTOR"));
        frm->Datos.booAgregar(Variante(dec), U("DEC_K4R"));
        // Shown without waiting on it (the recipient window's exec() is its own test): the test is
        // its user, and the windows the test script answers are the ones it opens.
        frm->setWindowModality(Qt::NonModal);
        frm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        QCoreApplication::processEvents();
        return *frm;
    }
    int Guardados() const { return bd->Valor(U("SELECT COUNT(*) FROM MK4R")).toInt(); }

    std::shared_ptr<Coleccion> ret, per, dec;
    bool booGuardado = false;
    std::unique_ptr<F_MK4R> frm;
};

// Every caption comes from the screen definition in the window's language: none of the built-in
// ones (each ends with "_") is left, and the 59 boxes are bound one to one.
TEST_F(VentanaK4R, TextosYEnlacesEnLosDosIdiomas) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* imprimir;
        const char* fila;
    };
    for (const Caso& c : {Caso{"C", "Modelo K4R", "&Imprimir certificado", "Trabajador"},
                          Caso{"E", "K4R eredua", "&Ziurtagiria inprimatu", "Langilea"}}) {
        SCOPED_TRACE(c.idioma);
        F_MK4R& w = Abrir(Nif(11111111), 2005, c.idioma);
        EXPECT_TRUE(w.windowTitle().startsWith(U(c.titulo))) << w.windowTitle().toStdString();
        EXPECT_EQ(Boton(w, "cmd", 2)->text(), U(c.imprimir));
        EXPECT_EQ(ZJTest::Control<QLabel>(&w, U("lblFila"), 1)->text(), U(c.fila));
        QStringList sinTraducir;
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (l->text().endsWith(u'_'))
                sinTraducir << l->objectName() + QString::number(l->property("Index").toInt());
        for (const QGroupBox* g : w.findChildren<QGroupBox*>())
            if (g->title().endsWith(u'_'))
                sinTraducir << g->objectName() + QString::number(g->property("Index").toInt());
        EXPECT_TRUE(sinTraducir.isEmpty()) << sinTraducir.join(u' ').toStdString();
        // Each box shows one property, and each binding reaches a box.
        const auto interfaz = PAZ83::goGestorPantallas->Interfaz(U("F_MK4R"));
        ASSERT_TRUE(interfaz);
        EXPECT_EQ(interfaz->Controles.Count(), F_MK4R::intCAJAS);
        QSet<int> indices;
        for (const Variante& v : interfaz->Controles) {
            const auto fila = v.colValor();
            QObject* control = nullptr;
            EXPECT_TRUE(PAZ83::goGestorPantallas->booObtenerReferenciaControl(
                w, U("F_MK4R"), fila->Item(2).strValor(), fila->Item(3).strValor(), control));
            if (control) indices.insert(control->property("Index").toInt());
        }
        EXPECT_EQ(indices.size(), F_MK4R::intCAJAS);
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        frm.reset();
    }
}

// The provinces of the recipient and the withholder, stored in Spanish, show in the window's
// language from the start, and every caption shows whole at the window's size (Basque ones are the
// longest).
TEST_F(VentanaK4R, ProvinciasEnSuIdiomaYTextosEnteros) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERSONAS SET PRO_DES = 'VIZCAYA', PRO_COD = '48'")));
    constexpr int intPROVINCIA_PER = 3, intPROVINCIA_RET = 6;
    for (const auto& [idioma, provincia] : {std::pair{"C", "VIZCAYA"}, std::pair{"E", "BIZKAIA"}}) {
        SCOPED_TRACE(idioma);
        F_MK4R& w = Abrir(Nif(11111111), 2005, idioma);
        for (int intCaja : {intPROVINCIA_PER, intPROVINCIA_RET})
            EXPECT_EQ(TextoCaja(w, intCaja), U(provincia)) << intCaja;
        const QStringList cortados = ZJTest::TextosCortados(w);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        frm.reset();
    }
}

// A recipient with a representation code shows its NOMBRE_REP as its name, and the opener's
// record gets it too; one without keeps its NOMBRE.
TEST_F(VentanaK4R, NombreSegunElCodigoDeRepresentante) {
    struct Caso {
        const char* codRep;
        const char* esperado;
    };
    for (const Caso& c :
         {Caso{"0", "TUTOR TUTOR PEDRO"}, Caso{"1", "MENOR MENOR LUIS"}, Caso{"2", "MENOR MENOR LUIS"}}) {
        SCOPED_TRACE(c.codRep);
        ret = std::make_shared<Coleccion>();
        ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(*ret, strRET));
        per = Compartido(Registro("PERCEPTOR", {{"NIF", Variante(Nif(12345678))},
                                                {"COD_REP", Variante(U(c.codRep))},
                                                {"NOMBRE", Variante(U("TUTOR TUTOR PEDRO"))},
                                                {"NOMBRE_REP", Variante(U("MENOR MENOR LUIS"))}}));
        dec = std::make_shared<Coleccion>();
        ASSERT_TRUE(PAZ83::ClsMK4R().booNUEVO(*dec));
        F_MK4R& w = Mostrar("C", true);
        EXPECT_EQ(TextoCaja(w, intNOMBRE_PER), U(c.esperado));
        EXPECT_EQ(Texto(*per, "PERCEPTOR", "NOMBRE"), U(c.esperado));
        EXPECT_EQ(TextoCaja(w, intEJERCICIO), U("2005"));
        frm.reset();
    }
}

// Leaving a changed amount shows the certificate as it would be saved; what the opener handed in
// keeps the values it had.
TEST_F(VentanaK4R, ElImporteCambiadoRecalculaSinTocarLosDatos) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    F_MK4R& w = Abrir(Nif(11111111), 2005);
    EXPECT_EQ(TextoCaja(w, intRI_1), U("1.000,00"));
    EXPECT_EQ(TextoCaja(w, intRAI_1), U("1.000,00"));
    Escribir(w, intRI_1, U("5000"));
    Escribir(w, intCNI_1, U("1200,50"));
    EXPECT_EQ(TextoCaja(w, intRAI_1), U("3.799,50"));
    // More not integrated than full pay: nothing to integrate, never below 0.
    Escribir(w, intCNI_1, U("6000"));
    EXPECT_EQ(TextoCaja(w, intRAI_1), U(""));
    EXPECT_EQ(Importe(*dec, "DEC_K4R", "MK4R_RI_1"), M("1000"));
    EXPECT_EQ(Guardados(), 0);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// The identification and the computed amounts are shown, never edited; every other amount is a
// field of the keyboard's walk.
TEST_F(VentanaK4R, CamposProtegidosYDeIdentificacion) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    F_MK4R& w = Abrir(Nif(11111111), 2005);
    const QSet<int> protegidos = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, intRAI_1, 16, 20};
    for (int i = 0; i < F_MK4R::intCAJAS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Caja(w, i)->isEnabled(), !protegidos.contains(i));
    }
    // The first field the user may change has the focus.
    EXPECT_EQ(CajaConFoco(w), intRI_1);
}

// Enter moves to the next field, over the protected ones, and does not reach the box.
TEST_F(VentanaK4R, IntroPasaAlCampoSiguiente) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_MK4R& w = Abrir(Nif(11111111), 2005, idioma);
        const struct {
            int desde, hasta;
        } casos[] = {{intRI_1, intCNI_1}, {intCNI_1, intRET_1}, {intRET_1, intRI_2}};
        for (const auto& c : casos) {
            Interior(w, c.desde)->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QTest::keyClick(Interior(w, c.desde), Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_EQ(CajaConFoco(w), c.hasta) << c.desde;
        }
        EXPECT_TRUE(w.isVisible());
        frm.reset();
    }
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// Accept with an error: it is told, the focus goes to its field, nothing is saved and the window
// stays open. Without one: saved (a new row, or the stored one changed) and closed.
TEST_F(VentanaK4R, AceptarValidaYGraba) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    F_MK4R& w = Abrir(Nif(11111111), 2005);
    Escribir(w, intRET_1, U("-5"));
    Interior(w, intRI_2)->setFocus();
    QTest::mouseClick(Boton(w, "cmd", 0), Qt::LeftButton);
    EXPECT_FALSE(Cajas().isEmpty());
    EXPECT_EQ(CajaConFoco(w), intRET_1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.booAceptar);
    EXPECT_EQ(Guardados(), 0);

    for (const char* importe : {"150", "175,25"}) {
        SCOPED_TRACE(importe);
        F_MK4R& v = Abrir(Nif(11111111), 2005);
        EXPECT_EQ(v.booAlta, Guardados() == 0);
        Escribir(v, intRET_1, U(importe));
        QTest::mouseClick(Boton(v, "cmd", 0), Qt::LeftButton);
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        EXPECT_TRUE(v.booAceptar);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(Guardados(), 1);
        EXPECT_EQ(
            bd->Valor(U("SELECT MK4R_PER_NIF || '|' || EJERCICIO || '|' || MK4R_RET_1 || '|' || MK4R_RAI_1 "
                        "FROM MK4R")),
            Nif(11111111) + U("|2005|") + QString(U(importe)).replace(u',', u'.') + U("|1000"));
    }
}

// Printing hands the print module the certificate as shown, with its own year, and saves
// nothing; Cancel afterwards saves nothing either.
TEST_F(VentanaK4R, ImprimirUnCertificadoNuncaGrabado) {
    Perceptor(11111111, U("ARANA URIBE JON"), true);
    F_MK4R& w = Abrir(Nif(11111111), 2004);
    EXPECT_FALSE(booGuardado);
    EXPECT_EQ(TextoCaja(w, intEJERCICIO), U("2004"));
    Escribir(w, intRET_1, U("77"));
    ResponderImpresion();
    QTest::mouseClick(Boton(w, "cmd", 2), Qt::LeftButton);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Certificados(), QStringList({Nif(11111111) + U("|2004")}));
    // The changed withholding (box 4 of the form, in cents) is what went to the print.
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(Visto().bytDatos, lineas));
    QStringList casilla4;
    for (const QByteArray& l : lineas)
        if (l.startsWith("P00IM") && l.mid(5, 3).toInt() == 4)
            casilla4 << QString::fromLatin1(l.mid(8).trimmed());
    ASSERT_EQ(casilla4.size(), 1) << Visto().bytDatos.toStdString();
    EXPECT_EQ(casilla4[0].toLongLong(), 7700) << casilla4[0].toStdString();
    EXPECT_EQ(Guardados(), 0);
    QTest::mouseClick(Boton(w, "cmd", 1), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.booAceptar);
    EXPECT_EQ(Guardados(), 0);
}

} // namespace
