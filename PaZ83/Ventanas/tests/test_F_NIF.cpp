// The NIF change dialog with its configuration class on a real working database: the keys of
// the NIF box, the checks of accept, the question about a NIF in use, a recipient's change
// restricted to its own line, and a rewrite that fails half-way leaving every row as it was.
#include "ApoyoListaRetenedores.h"
#include "F_NIF.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ApoyoListaRetenedores;
using PAZ83::clsModNifPrivada;
using PAZ83::F_NIF;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;

namespace {

// Each test prepares a clsModNifPrivada with the settings a list window would give it, queues an
// action for the dialog named F_NIF, and then calls ModificarNif, during which that action types
// and clicks. Outcomes are read in three places: the texts gathered in the test's list, the
// booModificado and strNif fields left in frmNif, and the rows of the working database. The
// fixture stores two withholders and three recipient lines with COD_PER 1, 2 and 3, and the
// expected rows rely on those numbers.
class DialogoNif : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the rows would be written to a database that may not be ready.
        if (HasFatalFailure()) return;
        GrabarRetenedor("12345678Z", "PEREZ PEREZ JUAN");
        GrabarRetenedor("11111111H", "ALONSO RUIZ ANA");
        // One recipient on two lines of the first withholder, another one on the second.
        GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 1);
        GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 2);
        GrabarPerceptor("11111111H", "44444444A", "LOPEZ MAS EVA", 3);
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // Expected texts come from the program's own message lookup, so rewording a message does not
    // break these tests, while picking the wrong number does.
    QString Msg(const char* grupo, int n, const char* idioma = "C") {
        return PAZ83::ObtenerMensaje(U(grupo), n, U(idioma));
    }
    // The recipient list's settings for the recipient 33333333P of line 1.
    void Perceptor(clsModNifPrivada& mod, const char* idioma = "C") {
        F_NIF& f = *mod.frmNif;
        f.strNif = U("33333333P");
        f.strIdioma = U(idioma);
        f.strTabla = U("PERCEPTOR");
        f.strCampo = U("NIF");
        f.strMensajeDup = Msg("CLS", 2, idioma);
        f.strMensajeProhibido = Msg("CLS", 5, idioma);
        f.strcampoOpcional = U("COD_PER");
        f.varValorOpcional = Variante(int32_t{1});
        // The withholder's NIF goes in as a forbidden one, answered with strMensajeProhibido. A
        // failed assertion here leaves this helper but does not stop the calling test.
        ASSERT_TRUE(f.booAgregarNif(U("12345678Z")));
    }
    // Types the text, presses accept and notes the boxes shown and whether the dialog stayed.
    void Probar(F_NIF& f, const QString& strTexto, QStringList& vistos) {
        f.txt()->setFocus();
        // Selecting first makes the typed text replace what an earlier attempt left in the box, so
        // Probar can be called several times on one dialog.
        f.txt()->selectAll();
        QTest::keyClicks(f.txt(), strTexto);
        f.Cmd(0)->click();
        for (const auto& c : guion->cajas)
            vistos << c.strTitulo + U(": ") + c.strTexto;
        // Emptied so that the next attempt notes just its own boxes. An accepted change that asks
        // nothing adds no entry at all, neither a box nor "(abierto)".
        guion->cajas.clear();
        if (f.isVisible()) vistos << U("(abierto)");
    }
};

TEST_F(DialogoNif, TeclasDelNifYTextosEnLosDosIdiomas) {
    for (const char* idioma : {"C", "E"}) {
        clsModNifPrivada mod;
        Perceptor(mod, idioma);
        ZJTest::GuionVentanas ventanas;
        QStringList observado;
        ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
            auto& f = static_cast<F_NIF&>(d);
            observado << d.windowTitle() << ZJTest::Control<QLabel>(&d, U("Lbl"), 1)->text()
                      << ZJTest::Control<QLabel>(&d, U("Lbl"), 0)->text() << f.Cmd(0)->text()
                      << f.Cmd(1)->text();
            // The box starts empty although strNif held 33333333P before the dialog was shown.
            observado << (f.txt()->text().isEmpty() ? U("vacio") : f.txt()->text());
            // Lower case becomes capitals; Enter moves on and formats, it does not accept.
            f.txt()->setFocus();
            QTest::keyClicks(f.txt(), U("1234567l"));
            observado << f.txt()->text();
            // Enter pads the number to eight digits: 1234567L becomes 01234567L.
            QTest::keyClick(f.txt(), Qt::Key_Return);
            observado << f.txt()->text() << (d.isVisible() ? U("abierto") : U("cerrado"))
                      << (f.txt()->hasFocus() ? U("foco en el NIF") : U("foco fuera"));
            // Getting the focus back selects the whole text.
            f.txt()->setFocus();
            // Lets pending events run, so that the selection made on gaining the focus is in place
            // before it is read.
            QTest::qWait(20);
            observado << f.txt()->selectedText();
            f.Cmd(1)->click();
        });
        mod.ModificarNif();
        // The language is a char pointer, so it is compared as text; a plain == would compare
        // addresses.
        const bool booE = QLatin1String(idioma) == QLatin1String("E");
        EXPECT_EQ(observado, (QStringList{booE ? U("IFZa aldatu") : U("Modificar NIF"),
                                          booE ? U("Idatzi IFZ berria") : U("Introduzca el nuevo NIF"),
                                          booE ? U("IFZ") : U("NIF"), booE ? U("&Onartu") : U("&Aceptar"),
                                          booE ? U("&Utzi") : U("&Cancelar"), U("vacio"), U("1234567L"),
                                          U("01234567L"), U("abierto"), U("foco fuera"), U("01234567L")}));
        EXPECT_FALSE(mod.frmNif->booModificado);
        EXPECT_EQ(mod.frmNif->strNif, QString()) << "emptied at load, empty after cancel";
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(DialogoNif, CambioDeUnPerceptorSoloEnSuLinea) {
    const QStringList antes = Contenido(*bd);
    clsModNifPrivada mod;
    Perceptor(mod);
    // The Perceptor helper does not set the database path, so this checks the value frmNif already
    // has.
    EXPECT_EQ(mod.frmNif->strBaseDatos, strRutaW);
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
        auto& f = static_cast<F_NIF&>(d);
        // Its withholder's NIF is forbidden before anything else is checked.
        Probar(f, U("12345678z"), vistos);
        // The recipient's present NIF, typed in lower case, is still recognised as no change and
        // refused with VAL 5.
        Probar(f, U("33333333p"), vistos);
        // A wrong check letter: 55555555 leaves 21 when divided by 23, which gives K and not A.
        Probar(f, U("55555555A"), vistos);
        EXPECT_EQ(Contenido(*bd), antes);
        Probar(f, U("55555555k"), vistos);
    });
    mod.ModificarNif();
    // Three refusals give two entries apiece; the fourth attempt, 55555555k, succeeds and adds
    // none.
    EXPECT_EQ(vistos, (QStringList{U("Modificar NIF: ") + Msg("CLS", 5), U("(abierto)"),
                                   U("Modificar NIF: ") + Msg("VAL", 5), U("(abierto)"),
                                   U("Modificar NIF: ") + Msg("VAL", 1), U("(abierto)")}));
    EXPECT_TRUE(mod.frmNif->booModificado);
    EXPECT_EQ(mod.frmNif->strNif, U("55555555K"));
    EXPECT_EQ(
        bd->Filas(U("SELECT COD_PER, NIF FROM PERCEPTOR ORDER BY COD_PER")),
        (QList<QStringList>{{U("1"), U("55555555K")}, {U("2"), U("33333333P")}, {U("3"), U("44444444A")}}));
    EXPECT_EQ(
        bd->Filas(U("SELECT NIF, NOMBRE FROM PERSONAS WHERE NIF IN ('33333333P', '55555555K') ORDER BY NIF")),
        (QList<QStringList>{{U("33333333P"), U("GOMEZ SANZ LUIS")}, {U("55555555K"), U("GOMEZ SANZ LUIS")}}));
}

TEST_F(DialogoNif, NifEnUsoSePreguntaYNoSeguirDejaElDialogoAbierto) {
    const QStringList antes = Contenido(*bd);
    clsModNifPrivada mod;
    Perceptor(mod);
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
        auto& f = static_cast<F_NIF&>(d);
        // The answer has to be queued before accept is pressed, as the question is asked during
        // that click.
        guion->EncolarRespuesta(RespuestaDialogo::No);
        Probar(f, U("44444444A"), vistos);
        EXPECT_EQ(Contenido(*bd), antes);
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        Probar(f, U("44444444A"), vistos);
    });
    mod.ModificarNif();
    // The question names the holder of the NIF between two messages and has a title of its own,
    // unlike the refusals, which use the dialog's title.
    const QString pregunta = U("Darizido Tavru Pernosta: ") + Msg("NIF", 1) +
                             U("\r\n\r\n44444444A - LOPEZ MAS EVA\r\n\r\n") + Msg("NIF", 2);
    // After No the dialog stays open; after Yes the second question is the last entry, so the
    // dialog has closed.
    EXPECT_EQ(vistos, (QStringList{pregunta, U("(abierto)"), pregunta}))
        << "declining shows no message of its own";
    EXPECT_TRUE(mod.frmNif->booModificado);
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 1")), U("44444444A"));
}

TEST_F(DialogoNif, UnFalloAMitadDeCambioLoDejaTodoComoEstaba) {
    // The line refuses the new NIF once its person row exists: after the copy of the person.
    ASSERT_TRUE(bd->booEjecutar(
        U("CREATE TRIGGER RECHAZO BEFORE UPDATE OF NIF ON PERCEPTOR "
          "WHEN NEW.NIF = '66666666Q' AND EXISTS (SELECT 1 FROM PERSONAS WHERE NIF = NEW.NIF) "
          "BEGIN SELECT RAISE(ABORT, 'cambio rechazado'); END")));
    // Taken with the trigger already in place. The trigger fires only when the new person row
    // exists, so an order that updated the line first would go through and fail this test.
    const QStringList antes = Contenido(*bd);
    clsModNifPrivada mod;
    Perceptor(mod);
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
        auto& f = static_cast<F_NIF&>(d);
        Probar(f, U("66666666Q"), vistos);
        // The failed change leaves the dialog open, so the action closes it by cancelling.
        f.Cmd(1)->click();
    });
    mod.ModificarNif();
    // Fatal on purpose: the checks below index both entries.
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_TRUE(vistos[0].startsWith(U("Modificar NIF: ")));
    // The box carries the database's own error text, so a part of it is looked for and not the
    // whole.
    EXPECT_TRUE(vistos[0].contains(U("cambio rechazado"))) << vistos[0].toStdString();
    EXPECT_EQ(vistos[1], U("(abierto)"));
    EXPECT_EQ(Contenido(*bd), antes) << "the person row copied on the way is gone again";
    EXPECT_FALSE(mod.frmNif->booModificado);
    EXPECT_EQ(mod.frmNif->strNif, QString());
}

TEST_F(DialogoNif, LaMarcaDeImportacionSigueAlRetenedorEnSuCambioDeNif) {
    // Both withholders are marked, so that the test also shows the other one's mark staying put.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MARCAS_IMPORTACION VALUES ('12345678Z'), ('11111111H')")));
    // The withholder list's settings for the withholder 12345678Z.
    auto Retenedor = [&](clsModNifPrivada& mod) {
        // No optional field and no forbidden NIF are set here, unlike for a recipient: the change
        // covers the withholder as a whole.
        F_NIF& f = *mod.frmNif;
        f.strNif = U("12345678Z");
        f.strIdioma = U("C");
        f.strTabla = U("RETENEDOR");
        f.strCampo = U("NIF");
        f.strMensajeDup = Msg("CLS", 1);
        f.strMensajeProhibido = Msg("CLS", 7);
    };
    {
        clsModNifPrivada mod;
        Retenedor(mod);
        ZJTest::GuionVentanas ventanas;
        QStringList vistos;
        ventanas.Agregar(U("F_NIF"),
                         [&](QDialog& d) { Probar(static_cast<F_NIF&>(d), U("55555555K"), vistos); });
        mod.ModificarNif();
        EXPECT_TRUE(vistos.isEmpty()) << vistos.join(U(" | ")).toStdString();
        EXPECT_TRUE(mod.frmNif->booModificado);
    }
    EXPECT_EQ(bd->Filas(U("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1")),
              (QList<QStringList>{{U("11111111H")}, {U("55555555K")}}));
    // Both recipient lines of the old NIF now point to the new one through NIF_RET.
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF_RET = '55555555K'")), U("2"));

    // A mark that cannot follow undoes the whole change.
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER NO_MARCA BEFORE UPDATE ON MARCAS_IMPORTACION "
                                  "BEGIN SELECT RAISE(ABORT, 'marca rechazada'); END")));
    // The state to return to is the one after the first change, where the withholder is already
    // 55555555K.
    const QStringList antes = Contenido(*bd);
    clsModNifPrivada mod;
    Retenedor(mod);
    // Retenedor fills in 12345678Z, which the first change replaced, so the current NIF is put
    // over it.
    mod.frmNif->strNif = U("55555555K");
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
        auto& f = static_cast<F_NIF&>(d);
        Probar(f, U("66666666Q"), vistos);
        f.Cmd(1)->click();
    });
    mod.ModificarNif();
    // A mark that cannot be updated is reported with message CLS 31 and without the trigger's
    // text.
    EXPECT_EQ(vistos, (QStringList{U("Modificar NIF: ") + Msg("CLS", 31), U("(abierto)")}));
    EXPECT_FALSE(mod.frmNif->booModificado);
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM RETENEDOR WHERE NIF = '55555555K'")), U("1"));
}

TEST_F(DialogoNif, ValidarNifSegunElObjeto) {
    clsModNifPrivada mod;
    QString m = U("x");
    // 11111111H is a stored withholder, so it is refused for RETENEDOR, yet the same NIF is
    // accepted below for PERCEPTOR.
    EXPECT_FALSE(mod.booValidarNif(U("RETENEDOR"), U("11111111H"), m));
    EXPECT_EQ(m, Msg("CLS", 1));
    // Accepted: no message of its own.
    QString libre;
    // A fresh string is used because m still holds the refusal from the call before.
    EXPECT_TRUE(mod.booValidarNif(U("RETENEDOR"), U("55555555K"), libre));
    EXPECT_EQ(libre, QString());
    EXPECT_TRUE(mod.booValidarNif(U("PERCEPTOR"), U("11111111H"), m));
    // An object name the check does not handle is refused with a text that names it, whatever the
    // NIF.
    EXPECT_FALSE(mod.booValidarNif(U("PRESENTADOR"), U("11111111H"), m));
    EXPECT_EQ(m, U("No se puede modificar Nif del objeto 'PRESENTADOR'."));
    // Forbidden NIFs are kept in the order added, repeats included.
    ASSERT_TRUE(mod.frmNif->booAgregarNif(U("A")));
    // Adding the same NIF again also returns true, and "A" shows that the format is not checked at
    // this point.
    ASSERT_TRUE(mod.frmNif->booAgregarNif(U("A")));
    EXPECT_EQ(mod.frmNif->colNifProhibido, (QStringList{U("A"), U("A")}));
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace
