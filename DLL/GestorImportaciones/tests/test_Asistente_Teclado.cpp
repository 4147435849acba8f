// The import wizard as a user without a mouse meets it, in both languages: where the focus is on
// each step, the order of the tabulator, Enter, Escape and the Alt letters, and texts that show
// whole in the space the window gives them.
#include "ApoyoAsistente.h"
#include "Teclado.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStyle>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QTest>

using namespace ApoyoAsi;

namespace {

class Teclado : public Asistente {
protected:
    // The wizard on its own window, active, so that keys reach the focused control.
    std::unique_ptr<F_IMPORTAR> AbrirActivo(clsGesImportacion& ges) {
        auto frm = Abrir(ges);
        frm->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        return frm;
    }
    static QString Foco() {
        QWidget* w = QApplication::focusWidget();
        if (w == nullptr) return U("(nada)");
        const QVariant indice = w->property("Index");
        return w->objectName() + (indice.isValid() ? u'(' + indice.toString() + u')' : QString());
    }
    // The names of the controls that the tabulator visits from the focus on, once round.
    static QStringList Vuelta(QWidget& ventana) {
        QStringList r;
        const QString strInicio = Foco();
        for (int i = 0; i < 30; ++i) {
            r << Foco();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &ventana,
                            Qt::Key_Tab);
            if (Foco() == strInicio) break;
        }
        return r;
    }
    // A key to the control with the focus, as the keyboard sends it.
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        if (w == nullptr) {
            ADD_FAILURE() << "no control has the focus; active window: "
                          << (QApplication::activeWindow()
                                  ? QApplication::activeWindow()->objectName().toStdString()
                                  : std::string("(none)"));
            return;
        }
        QTest::keyClick(w, tecla, mod);
    }
    // Alt and the letter of a button's text, as the user presses them; the button answers after
    // its click's short animation, so the test waits until hecho() holds.
    static void Alt(const QAbstractButton& boton, const std::function<bool()>& hecho) {
        const QChar letra = Letra(boton.text());
        ASSERT_FALSE(letra.isNull()) << boton.text().toStdString();
        Tecla(Qt::Key(letra.unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(hecho, 2000)) << "Alt+" << QString(letra).toStdString();
    }
    // The letter that Alt presses on a text ("&&" is no letter).
    static QChar Letra(const QString& strTexto) { return ZJTest::LetraAcceso(strTexto); }
    // Every visible, enabled button, and label that gives the focus to a control, on the window.
    static QMap<QChar, QStringList> Letras(QWidget& ventana) {
        QMap<QChar, QStringList> r;
        for (QAbstractButton* b : ventana.findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && !Letra(b->text()).isNull())
                r[Letra(b->text())] << b->objectName() + b->property("Index").toString();
        for (QLabel* l : ventana.findChildren<QLabel*>())
            if (l->isVisible() && l->buddy() != nullptr && l->buddy()->isEnabled() &&
                !Letra(l->text()).isNull())
                r[Letra(l->text())] << l->objectName() + l->property("Index").toString();
        return r;
    }
    // The visible texts of the window that do not fit their control, "name: text".
    static QStringList Cortados(QWidget& ventana) {
        QStringList r;
        for (QLabel* l : ventana.findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty()) continue;
            const QString strIndice = l->property("Index").toString();
            // The two headings with their dot leader are clipped by design.
            if (l->objectName() == U("lbl") && (strIndice == U("1") || strIndice == U("2"))) {
                const QString strSinPuntos = l->text().section(U(" . "), 0, 0);
                if (l->fontMetrics().horizontalAdvance(QString(strSinPuntos).remove(u'&')) > l->width())
                    r << l->objectName() + strIndice + U(": ") + strSinPuntos;
                continue;
            }
            const QString strTexto = QString(l->text()).remove(u'&');
            const bool booCabe = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                               : l->fontMetrics().horizontalAdvance(strTexto) <= l->width();
            if (!booCabe) r << l->objectName() + strIndice + U(": ") + l->text();
        }
        for (QPushButton* b : ventana.findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            const int intTexto = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
            if (intTexto + 8 > b->width())
                r << b->objectName() + b->property("Index").toString() + U(": ") + b->text() +
                         QStringLiteral(" (%1 > %2)").arg(intTexto + 8).arg(b->width());
        }
        // A list's chosen text beside its arrow.
        for (QComboBox* c : ventana.findChildren<QComboBox*>()) {
            if (!c->isVisible() || c->currentText().isEmpty()) continue;
            const int intTexto = c->fontMetrics().horizontalAdvance(c->currentText());
            const int intFlecha = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c);
            if (intTexto + intFlecha + 8 > c->width())
                r << c->objectName() + U(": ") + c->currentText() +
                         QStringLiteral(" (%1 > %2)").arg(intTexto + intFlecha + 8).arg(c->width());
        }
        return r;
    }
    // A withholder P that is already in the program, with a recipient C.
    QString FicheroConExistente() {
        RespuestaValidar existe;
        existe.booExiste = true;
        app->validar.insert(U("K_1"), existe);
        return Fichero({P("0001"), C("0001")});
    }
};

TEST_F(Teclado, LosCuatroPasosConElTecladoEnLosDosIdiomas) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        app = std::make_shared<AppGuion>();
        const QString strRuta = FicheroConExistente();
        auto ges = Gestor(EntidadesPC(), idioma);
        auto frm = AbrirActivo(*ges);

        // Step 0: the path first, then the chooser, the two lists and the buttons that act.
        EXPECT_EQ(Foco(), U("txt(0)"));
        EXPECT_EQ(Vuelta(*frm), (QStringList{U("txt(0)"), U("cmdBuscar"), U("cboFormato"), U("cboJuego"),
                                             U("cmd(1)"), U("cmd(2)")}));
        QTest::keyClicks(&frm->txt(0), strRuta);
        // Enter goes on from field to field, past the chooser, to the next button.
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Foco(), U("cboFormato"));
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Foco(), U("cboJuego"));
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Foco(), U("cmd(1)"));
        EXPECT_EQ(frm->lngPaso(), 0);
        // Enter on the next button: the analysis, and the focus where the user goes on.
        Tecla(Qt::Key_Return);
        ASSERT_EQ(frm->lngPaso(), 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get())) << "the keyboard back on the wizard";
        EXPECT_EQ(frm->lblCorrectos(0)->text(), U("1"));
        EXPECT_TRUE(frm->cmd(1).isEnabled());
        EXPECT_EQ(Foco(), U("cmd(1)"));

        // Step 2: the focus on the options; the arrows move between them, the space chooses, and
        // once one is chosen the arrows choose.
        Tecla(Qt::Key_Return);
        ASSERT_EQ(frm->lngPaso(), 2);
        EXPECT_EQ(Foco(), U("opt(0)"));
        Tecla(Qt::Key_Down);
        EXPECT_EQ(Foco(), U("opt(1)"));
        Tecla(Qt::Key_Space);
        EXPECT_TRUE(frm->opt(1).isChecked());
        Tecla(Qt::Key_Up);
        EXPECT_TRUE(frm->opt(0).isChecked());
        EXPECT_FALSE(frm->opt(1).isChecked());
        // Alt and the letter of the back button: step 1 again, then the next one back to step 2.
        Alt(frm->cmd(0), [&] { return frm->lngPaso() == 1; });
        ASSERT_EQ(frm->lngPaso(), 1);
        Alt(frm->cmd(1), [&] { return frm->lngPaso() == 2; });
        ASSERT_EQ(frm->lngPaso(), 2);
        EXPECT_FALSE(frm->opt(0).isChecked());
        EXPECT_EQ(Foco(), U("opt(0)"));
        Tecla(Qt::Key_Space);
        EXPECT_TRUE(frm->opt(0).isChecked());

        // The import: only the exit button is left, and it has the focus.
        Alt(frm->cmd(1), [&] { return frm->lngPaso() == 3; });
        ASSERT_EQ(frm->lngPaso(), 3);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get())) << "the keyboard back on the wizard";
        EXPECT_EQ(app->De("Importar").size(), 2);
        EXPECT_EQ(Foco(), U("cmd(2)"));
        EXPECT_TRUE(dialogos->cajas.empty()) << dialogos->cajas[0].strTexto.toStdString();
        // Escape closes step 3 without a question.
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(frm->booActivo());
        EXPECT_TRUE(dialogos->cajas.empty());
    }
}

TEST_F(Teclado, EscapeSegunElPaso) {
    const QString strRuta = FicheroConExistente();
    auto ges = Gestor(EntidadesPC());
    auto frm = AbrirActivo(*ges);
    frm->txt(0).setText(strRuta);
    frm->cmd(1).setFocus();
    Tecla(Qt::Key_Return);
    ASSERT_EQ(frm->lngPaso(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    // Step 1 asks; No leaves the window where it was, with the focus where it was.
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, Texto(*ges, "M_CONFIRMAR"));
    EXPECT_TRUE(frm->booActivo());
    EXPECT_EQ(frm->lngPaso(), 1);
    EXPECT_EQ(Foco(), U("cmd(1)"));
    // Yes closes it.
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(frm->booActivo());

    // Step 0 closes without a question.
    dialogos->cajas.clear();
    auto frm0 = AbrirActivo(*ges);
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(frm0->booActivo());
    EXPECT_TRUE(dialogos->cajas.empty());
}

// A refused step 0 by keyboard: the box, and the focus back on the field to mend.
TEST_F(Teclado, Paso0RechazadoDejaElFocoEnElFichero) {
    auto ges = Gestor(EntidadesPC());
    auto frm = AbrirActivo(*ges);
    QTest::keyClicks(&frm->txt(0), dir.filePath(U("NO_ESTA.TXT")));
    Alt(frm->cmd(1), [&] { return !dialogos->cajas.empty(); });
    EXPECT_EQ(frm->lngPaso(), 0);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, Texto(*ges, "M_ERROR_FICHERO_NO_ENCONTRADO"));
    EXPECT_EQ(Foco(), U("txt(0)"));
    // Alt and the letter of each heading reach its field.
    struct Caso {
        QLabel* etiqueta;
        const char* foco;
    } const casos[] = {{&frm->lbl(1), "cboFormato"}, {&frm->lbl(2), "cboJuego"}, {&frm->lbl(0), "txt(0)"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.foco);
        const QChar letra = Letra(c.etiqueta->text());
        ASSERT_FALSE(letra.isNull()) << c.etiqueta->text().left(40).toStdString();
        Tecla(Qt::Key(letra.unicode()), Qt::AltModifier);
        EXPECT_EQ(Foco(), U(c.foco));
    }
}

// On every step, in each language: each Alt letter names one control, and every text shows whole.
TEST_F(Teclado, LetrasUnicasYTextosEnterosEnCadaPaso) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        app = std::make_shared<AppGuion>();
        RespuestaValidar error;
        error.booError = true;
        error.booExiste = true;
        app->validar.insert(U("K_1"), error);
        const QString strRuta = Fichero({P("0001"), C("0001"), U("X RECHAZADA")});
        auto ges = Gestor(EntidadesPC(), idioma, 0);
        // A description as long as the program's own format's.
        ASSERT_TRUE(ges->booAgregarFormato(U("LARGO"), QStringLiteral(ZJ_TEST_DATA "/IMPORTAR.TXT"),
                                           U("Z83 urteko laburpenaren testu-fitxategia (aurkezpen-formatua)"),
                                           false));
        auto frm = AbrirActivo(*ges);
        frm->txt(0).setText(strRuta);
        for (int intPaso = 0; intPaso < 4; ++intPaso) {
            SCOPED_TRACE(intPaso);
            ASSERT_EQ(frm->lngPaso(), intPaso);
            const QMap<QChar, QStringList> letras = Letras(*frm);
            for (auto it = letras.cbegin(); it != letras.cend(); ++it)
                EXPECT_EQ(it.value().size(), 1)
                    << QString(it.key()).toStdString() << ": " << it.value().join(u' ').toStdString();
            EXPECT_EQ(Cortados(*frm), QStringList());
            if (intPaso == 2) frm->opt(0).setChecked(true);
            if (intPaso < 3) frm->cmd(1).click();
        }
    }
}

} // namespace
