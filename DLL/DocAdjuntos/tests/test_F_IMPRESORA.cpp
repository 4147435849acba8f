// The library's print-options window driven by keys: what a showing offers (no remembered
// options, today's date in each language's layout, the default printer), the date box's keys,
// the checks of Accept with their messages and focus, the copies that cannot be 0, what reaches
// "QVS.INI" (nothing on Cancel), the options shared both ways with the presentation manager's
// window, the run routine that opens it, and captions that fit their places in both languages.
#include "BFG_IMP.h"
#include "Dialogos.h"
#include "F_IMPRESORA.h"
#include "GuionVentanas.h"
#include "Ini.h"
#include "OpcionesImpresion.h"
#include "PRINCIPAL.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The presentation manager's window of the same name, included by its path: the two headers
// share a name.
#include "../../GestorPresentaciones/F_IMPRESORA.h"

namespace {

using DAZJ05::F_IMPRESORA;
using ZJTest::Control;

const QString strSECCION = QStringLiteral("OPCIONES IMPRESION");
const QDate datHOY(2006, 3, 7);

QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

QString strFichero() {
    return ZJ05_GESPRE::clsOpcionesImpresion::strFicheroOpciones();
}

QString strOpcion(const char* szClave) {
    return Plataforma::strLeerIni(strFichero(), strSECCION, QLatin1String(szClave),
                                  QStringLiteral("<falta>"));
}

struct Ventana {
    explicit Ventana(const char* szIdioma) {
        dlg.strIdioma = QLatin1String(szIdioma);
        dlg.booAdministracion = false;
    }
    F_IMPRESORA dlg{nullptr, [] { return datHOY; }};
    QLineEdit* Txt(int i) { return Control<QLineEdit>(&dlg, "txt", i); }
    QLabel* Lbl(int i) { return Control<QLabel>(&dlg, "Lbl", i); }
    QPushButton* Cmd(int i) { return Control<QPushButton>(&dlg, "Cmd", i); }
    QComboBox* cbo() { return dlg.findChild<QComboBox*>("cboImpresoras"); }
    void Mostrar() {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    QWidget* Foco() { return QApplication::focusWidget(); }
    // Keys to the control that has the focus.
    void Teclas(const QString& s) { QTest::keyClicks(Foco(), s); }
    void Tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Foco(), k, m); }
    // An access key: the button it presses shows its press a moment before it acts.
    void Atajo(Qt::Key k) {
        QTest::keyClick(Foco(), k, Qt::AltModifier);
        QTest::qWait(250);
    }
    // Empties the focused box and types into it.
    void Escribir(const QString& s) {
        Tecla(Qt::Key_A, Qt::ControlModifier);
        Tecla(Qt::Key_Delete);
        Teclas(s);
    }
};

class OpcionesDA : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(strFichero());
        qunsetenv("ZJ_IMPRESORA");
    }
    void TearDown() override { QFile::remove(strFichero()); }
    std::string Cajas() {
        std::string r;
        for (const auto& c : guion->cajas)
            r += "[" + c.strTitulo.toStdString() + "] " + c.strTexto.toStdString() + "\n";
        return r;
    }
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(OpcionesDA, SinOpcionesRecordadasOfreceLoDeSiempreEnCadaIdioma) {
    struct Caso {
        const char *szIdioma, *szFecha, *szTitulo, *szCopias, *szAceptar, *szCancelar;
    } casos[] = {
        {"C", "07/03/2006", "Opciones de Impresión", "&Número de copias", "&Aceptar", "&Cancelar"},
        {"E", "2006/03/07", "Inprimatzeko aukerak", "Aldakien &Kopurua", "&Onartu", "&Ezeztatu"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szIdioma);
        Ventana v(c.szIdioma);
        v.Mostrar();
        EXPECT_EQ(v.dlg.windowTitle(), U(c.szTitulo));
        EXPECT_EQ(v.Txt(0)->text(), "");
        EXPECT_EQ(v.Txt(1)->text(), "1");
        EXPECT_EQ(v.Txt(3)->text(), c.szFecha) << "today's date";
        EXPECT_EQ(v.Lbl(1)->text(), U(c.szCopias));
        EXPECT_EQ(v.Cmd(0)->text(), c.szAceptar);
        EXPECT_EQ(v.Cmd(1)->text(), c.szCancelar);
        EXPECT_FALSE(v.Txt(2)->isVisible()) << "no copies for the administration in this library";
        EXPECT_FALSE(v.Lbl(2)->isVisible());
        EXPECT_EQ(v.cbo()->currentText(), ZJ05_GESPAN::BFG_IMP::clsImpresora::strImpresoraPredeterminada());
        EXPECT_GE(v.cbo()->findText("PDF"), 0);
        EXPECT_TRUE(v.Cmd(0)->isEnabled()) << "PDF is always there";
        EXPECT_EQ(v.Foco(), v.Txt(3)) << "the keyboard starts on the date";
        EXPECT_EQ(v.dlg.colMensajes.Count(), 3);
        // Esc: not accepted, nothing written.
        v.Tecla(Qt::Key_Escape);
        EXPECT_FALSE(v.dlg.isVisible());
        EXPECT_FALSE(v.dlg.booAceptarPulsado);
        EXPECT_FALSE(QFile::exists(strFichero()));
    }
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(OpcionesDA, LaFechaSeTecleaEnCifrasYLasBarrasLasPoneLaCaja) {
    struct Caso {
        const char *szIdioma, *szTeclas, *szQueda;
    } casos[] = {
        {"C", "31022006", "31/02/2006"},
        {"E", "20060231", "2006/02/31"},
        {"C", "0a7-0.3x2006", "07/03/2006"}, // anything but digits is dropped
        {"C", "123456789012", "12/34/5678"}, // ten characters at most
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szTeclas);
        Ventana v(c.szIdioma);
        v.Mostrar();
        ASSERT_EQ(v.Foco(), v.Txt(3));
        v.Tecla(Qt::Key_Delete);
        EXPECT_EQ(v.Txt(3)->text(), "") << "Delete empties the box";
        v.Teclas(QLatin1String(c.szTeclas));
        EXPECT_EQ(v.Txt(3)->text(), c.szQueda);
        // Backspace with the caret anywhere empties the whole box.
        v.Tecla(Qt::Key_Home);
        v.Tecla(Qt::Key_Right);
        v.Tecla(Qt::Key_Backspace);
        EXPECT_EQ(v.Txt(3)->text(), "");
        v.dlg.reject();
    }
}

// Accept's checks with booAdministracion False, each one in Spanish and in Basque, by keys only:
// the date box, Tab, the place, Tab, the copies, then the access key of Accept (which leaves the
// focus where it is, so a 0 typed last is still 0 when the checks run).
TEST_F(OpcionesDA, AceptarCompruebaLugarFechaYCopias) {
    struct Caso {
        const char *szCaso, *szIdioma, *szFecha, *szLugar, *szCopias;
        const char* szMensaje; // "" accepted
        int intFoco;
    } casos[] = {
        {"31 February", "C", "31022006", "Bilbao", "2", "Fecha incorrecta", 3},
        {"31 February year first", "E", "20060231", "Bilbo", "2", "Data oker dago", 3},
        {"place of blanks", "C", "07032006", "   ", "2", "Falta dato obligatorio", 0},
        {"no place", "E", "20060307", "", "2", "Nahitezko datuak falta dira", 0},
        {"no date", "C", "", "Bilbao", "2", "Falta dato obligatorio", 3},
        {"half a date", "C", "0703", "Bilbao", "2", "Fecha incorrecta", 3},
        {"0 copies", "C", "07032006", "Bilbao", "0", "El número de copias no puede ser 0", 1},
        {"0 copies Basque", "E", "20060307", "Bilbo", "0", "0 aldaki inprimatzeko eskatu duzu", 1},
        {"29 February of a leap year", "C", "29022008", "Getxo", "3", "", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        QFile::remove(strFichero());
        guion->cajas.clear();
        Ventana v(c.szIdioma);
        v.Mostrar();
        v.Escribir(QLatin1String(c.szFecha));
        v.Tecla(Qt::Key_Tab);
        ASSERT_EQ(v.Foco(), v.Txt(0));
        v.Escribir(QLatin1String(c.szLugar));
        v.Tecla(Qt::Key_Tab);
        ASSERT_EQ(v.Foco(), v.Txt(1));
        v.Escribir(QLatin1String(c.szCopias));
        v.Atajo(c.szIdioma[0] == 'E' ? Qt::Key_O : Qt::Key_A);
        const bool booAceptado = *c.szMensaje == '\0';
        EXPECT_EQ(v.dlg.booAceptarPulsado, booAceptado);
        EXPECT_EQ(v.dlg.isVisible(), !booAceptado);
        if (booAceptado) {
            EXPECT_TRUE(guion->cajas.empty()) << Cajas();
            EXPECT_EQ(v.dlg.strValorParametro("FEC"), "29/02/2008");
            EXPECT_EQ(v.dlg.strValorParametro("LOC"), "GETXO");
            EXPECT_EQ(strOpcion("Interesado"), "3");
            continue;
        }
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto, U(c.szMensaje));
        EXPECT_EQ(guion->cajas[0].strTitulo, v.dlg.windowTitle());
        EXPECT_EQ(v.Foco(), v.Txt(c.intFoco));
        EXPECT_FALSE(QFile::exists(strFichero())) << "a refused Accept remembers nothing";
        v.dlg.reject();
    }
}

// The copies box takes digits only, two at most, from the keyboard or a paste; a count that is not
// a whole number from 0 to 99 (remembered from an earlier print) is refused at Accept with its
// message in the window's language and the focus on the box, and the run is given whole copies.
TEST_F(OpcionesDA, LasCopiasSonUnNumeroEnteroDe0A99) {
    struct Tecleo {
        const char *szTeclas, *szQueda;
    } tecleos[] = {{".5", "5"}, {"-1", "1"}, {"1.5", "15"}, {"a2b", "2"}, {"123", "12"}, {" 7", "7"}};
    for (const Tecleo& t : tecleos) {
        SCOPED_TRACE(t.szTeclas);
        Ventana v("C");
        v.Mostrar();
        v.Tecla(Qt::Key_Tab);
        v.Tecla(Qt::Key_Tab);
        ASSERT_EQ(v.Foco(), v.Txt(1));
        v.Escribir(QLatin1String(t.szTeclas));
        EXPECT_EQ(v.Txt(1)->text(), t.szQueda);
        v.dlg.reject();
    }
    // Pasted text is judged as typed.
    {
        Ventana v("C");
        v.Mostrar();
        v.Txt(1)->setFocus();
        QApplication::clipboard()->setText(".5");
        v.Tecla(Qt::Key_A, Qt::ControlModifier);
        v.Tecla(Qt::Key_V, Qt::ControlModifier);
        EXPECT_NE(v.Txt(1)->text(), ".5");
        v.dlg.reject();
    }
    struct Recordado {
        const char *szIdioma, *szInteresado, *szMensaje;
    } recordados[] = {
        {"C", ".5", "El número de copias ha de ser un número entero de 0 a 99."},
        {"E", "1.5", "Aldaki kopuruak 0tik 99ra bitarteko zenbaki osoa izan behar du."},
        {"C", "100", "El número de copias ha de ser un número entero de 0 a 99."},
    };
    for (const Recordado& r : recordados) {
        SCOPED_TRACE(r.szInteresado);
        guion->cajas.clear();
        Plataforma::booEscribirIni(strFichero(), strSECCION, "Localidad", "BILBAO");
        Plataforma::booEscribirIni(strFichero(), strSECCION, "Interesado", QLatin1String(r.szInteresado));
        Ventana v(r.szIdioma);
        v.Mostrar();
        v.Atajo(r.szIdioma[0] == 'E' ? Qt::Key_O : Qt::Key_A);
        EXPECT_FALSE(v.dlg.booAceptarPulsado);
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto, U(r.szMensaje));
        EXPECT_EQ(v.Foco(), v.Txt(1));
        v.dlg.reject();
    }
}

TEST_F(OpcionesDA, CeroCopiasSeMuestraComoUnaYSeGuardaUna) {
    Ventana v("E");
    v.Mostrar();
    v.Tecla(Qt::Key_Tab);
    v.Escribir("donostia");
    EXPECT_EQ(v.Txt(0)->text(), "DONOSTIA") << "letters go in as capitals";
    v.Tecla(Qt::Key_Tab);
    v.Escribir("0");
    v.Tecla(Qt::Key_Return); // Enter moves on, as Tab does
    EXPECT_EQ(v.Foco(), v.cbo());
    EXPECT_EQ(v.Txt(1)->text(), "1") << "0 copies shows as 1 once the box is left";
    v.Tecla(Qt::Key_Return);
    EXPECT_EQ(v.Foco(), v.Cmd(0));
    v.Tecla(Qt::Key_Return); // on a button, Enter presses it
    ASSERT_TRUE(v.dlg.booAceptarPulsado);
    EXPECT_EQ(v.dlg.strValorParametro("INT"), "1");
    EXPECT_EQ(v.dlg.strValorParametro("FEC"), "2006/03/07") << "the year-first date is kept as shown";
    EXPECT_EQ(strOpcion("Interesado"), "1");
    EXPECT_EQ(strOpcion("Localidad"), "DONOSTIA");
    EXPECT_EQ(strOpcion("Impresora"), v.cbo()->currentText());
    EXPECT_EQ(strOpcion("Administracion"), "1");
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

// What one window remembers the other offers, both ways.
TEST_F(OpcionesDA, LasOpcionesSeCompartenConLaVentanaDelGestorDePresentaciones) {
    {
        Ventana v("C");
        v.Mostrar();
        v.Tecla(Qt::Key_Tab);
        v.Escribir("Vitoria");
        v.Tecla(Qt::Key_Tab);
        v.Escribir("4");
        v.Atajo(Qt::Key_A);
        ASSERT_TRUE(v.dlg.booAceptarPulsado) << Cajas();
    }
    {
        ZJ05_GESPRE::F_IMPRESORA pm(nullptr, [] { return datHOY; });
        pm.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pm));
        EXPECT_EQ(Control<QLineEdit>(&pm, "Txt", 0)->text(), "VITORIA");
        EXPECT_EQ(Control<QLineEdit>(&pm, "Txt", 1)->text(), "4");
        EXPECT_EQ(pm.findChild<QComboBox*>("cboImpresoras")->currentText(), strOpcion("Impresora"));
        Control<QLineEdit>(&pm, "Txt", 0)->setText("ERMUA");
        Control<QLineEdit>(&pm, "Txt", 1)->setText("7");
        Control<QPushButton>(&pm, "Cmd", 0)->click();
        ASSERT_TRUE(pm.booAceptarPulsado) << Cajas();
    }
    Ventana v("E");
    v.Mostrar();
    EXPECT_EQ(v.Txt(0)->text(), "ERMUA");
    EXPECT_EQ(v.Txt(1)->text(), "7");
    EXPECT_EQ(v.Txt(3)->text(), "2006/03/07") << "the date is never remembered";
    v.dlg.reject();
    EXPECT_EQ(strOpcion("Localidad"), "ERMUA") << "Cancel writes nothing";
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
}

TEST_F(OpcionesDA, LaRutinaDeLaEjecucionDevuelveLasOpcionesSoloAlAceptar) {
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar("F_IMPRESORA", [](QDialog& d) {
        Control<QLineEdit>(&d, "txt", 3)->setText("01/12/2005");
        Control<QLineEdit>(&d, "txt", 0)->setText("Irun");
        Control<QLineEdit>(&d, "txt", 1)->setText("2");
        Control<QPushButton>(&d, "Cmd", 0)->click();
    });
    ventanas.Agregar("F_IMPRESORA", [](QDialog& d) { Control<QPushButton>(&d, "Cmd", 1)->click(); });
    QString strLugar = "x", strFecha = "x", strImpresora = "x";
    int16_t intCopias = -1;
    ASSERT_TRUE(
        DAZJ05::PRINCIPAL::booRecuperarDatosImpresion("C", strLugar, strFecha, strImpresora, intCopias))
        << Cajas();
    EXPECT_EQ(strLugar, "IRUN");
    EXPECT_EQ(strFecha, "01/12/2005");
    EXPECT_EQ(strImpresora, ZJ05_GESPAN::BFG_IMP::clsImpresora::strImpresoraPredeterminada());
    EXPECT_EQ(intCopias, 2);
    strLugar = strFecha = strImpresora = "sin tocar";
    intCopias = -1;
    EXPECT_FALSE(
        DAZJ05::PRINCIPAL::booRecuperarDatosImpresion("C", strLugar, strFecha, strImpresora, intCopias));
    EXPECT_EQ(strLugar + strFecha + strImpresora, "sin tocarsin tocarsin tocar");
    EXPECT_EQ(intCopias, -1);
    EXPECT_EQ(ventanas.vistas.size(), 2);
}

// Every caption inside its place and the date inside its box, in both languages and layouts.
TEST_F(OpcionesDA, LosTextosCabenEnSuSitio) {
    for (const char* szIdioma : {"C", "E"})
        for (bool booAdministracion : {false, true}) {
            SCOPED_TRACE(std::string(szIdioma) + (booAdministracion ? " two counts" : " one count"));
            Ventana v(szIdioma);
            v.dlg.booAdministracion = booAdministracion;
            v.Mostrar();
            for (int i = 0; i < 4; ++i) {
                QLabel* l = v.Lbl(i);
                if (!l->isVisible()) continue;
                const QFontMetrics fm(l->font());
                EXPECT_LE(fm.horizontalAdvance(QString(l->text()).remove(u'&')), l->contentsRect().width())
                    << l->text().toStdString();
                EXPECT_LE(fm.height(), l->height()) << l->text().toStdString();
                EXPECT_LE(l->geometry().right(), v.Txt(i)->geometry().left() + (i == 1 || i == 2 ? 0 : 10000))
                    << "the copies' captions end before their boxes";
            }
            for (int i = 0; i < 2; ++i) {
                const QFontMetrics fm(v.Cmd(i)->font());
                EXPECT_LT(fm.horizontalAdvance(QString(v.Cmd(i)->text()).remove(u'&')), v.Cmd(i)->width());
            }
            const QFontMetrics fm(v.Txt(3)->font());
            EXPECT_LE(fm.horizontalAdvance(QStringLiteral("0000/00/00")),
                      v.Txt(3)->contentsRect().width() - 4);
            v.dlg.reject();
        }
}
