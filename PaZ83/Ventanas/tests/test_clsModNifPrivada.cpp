// The program's configuration of the NIF change: the tables it registers (a NIF in use by the
// submitter is asked about, with the persons table's name), the working database it points the
// dialog at, the messages in the dialog's language, and its rule for a withholder's new NIF,
// also for a NIF holding a quote.
#include "ApoyoListaPerceptores.h"
#include "clsModNifPrivada.h"

#include <QLineEdit>

using namespace ApoyoListaPerceptores;
using PAZ83::clsModNifPrivada;
using PAZ83::F_NIF;
using Plataforma::BotonesDialogo;
using Plataforma::RespuestaDialogo;

namespace {

class ModNifPrivada : public PruebaListaPerceptores {
protected:
    void SetUp() override {
        PruebaListaPerceptores::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        Perceptor("33333333P", "GOMEZ SANZ LUIS", 1);
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('55555555K', 'SOLA PRESENTA ANE')")));
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '55555555K')")));
    }
    // The recipient list's settings for the recipient of line 1.
    static void Perceptor(clsModNifPrivada& mod, const char* idioma) {
        // The settings go straight into the dialog object that mod owns, so they must be in place
        // before ModificarNif is called.
        F_NIF& f = *mod.frmNif;
        f.strNif = U("33333333P");
        f.strIdioma = U(idioma);
        f.strTabla = U("PERCEPTOR");
        f.strCampo = U("NIF");
        f.strMensajeDup = PAZ83::ObtenerMensaje(U("CLS"), 2, U(idioma));
        f.booAgregarNif(U(szRETENEDOR));
        f.strMensajeProhibido = PAZ83::ObtenerMensaje(U("CLS"), 5, U(idioma));
        f.strcampoOpcional = U("COD_PER");
        f.varValorOpcional = Variante(int32_t{1});
    }
    using PruebaListaPerceptores::Perceptor;
};

TEST_F(ModNifPrivada, ConfiguraElDialogoYSusMensajesEnSuIdioma) {
    for (const char* idioma : {"C", "E"}) {
        clsModNifPrivada mod;
        ASSERT_TRUE(mod.frmNif);
        EXPECT_EQ(mod.frmNif->objModNifPrivada, &mod);
        EXPECT_EQ(QDir::cleanPath(mod.frmNif->strBaseDatos), QDir::cleanPath(strRutaW))
            << "the working database";
        EXPECT_EQ(mod.strIdioma(), U("C")) << "the dialog's own default";
        // strIdioma() follows the dialog's field, so the language has to be set before
        // booCargarMensajes, which loads the texts for it.
        mod.frmNif->strIdioma = U(idioma);
        EXPECT_EQ(mod.strIdioma(), U(idioma));
        ASSERT_TRUE(mod.booCargarMensajes());
        EXPECT_EQ(mod.frmNif->strMSG_NoSeModificoNif, Msg("VAL", 5, idioma));
        EXPECT_EQ(mod.frmNif->strMSG_NifIncorrecto, Msg("VAL", 1, idioma));
        EXPECT_EQ(mod.frmNif->objModNifPublica->strMSG_NifCoincidente, Msg("NIF", 1, idioma));
        EXPECT_EQ(mod.frmNif->objModNifPublica->strMSG_DeseaContinuar, Msg("NIF", 2, idioma));
        // Two empty strings would also compare equal, so this shows that the comparisons above
        // matched real text.
        EXPECT_FALSE(mod.frmNif->strMSG_NifIncorrecto.isEmpty());
    }
    EXPECT_NE(Msg("VAL", 5, "C"), Msg("VAL", 5, "E")) << "two languages";
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ModNifPrivada, NifDelPresentadorSePreguntaConSuNombre) {
    // Taken after SetUp and before any dialog runs, as the reference for the refused change.
    const QStringList antes = Contenido(*bd);
    ZJTest::GuionVentanas ventanas;
    QStringList vistos;
    // Runs against the open dialog: types the NIF with a small k, presses Cmd(0) and collects the
    // text of each message box recorded by then. A dialog still visible adds "(abierto)" and is
    // closed with Cmd(1), so that ModificarNif can return.
    auto Teclear = [&](QDialog& d) {
        auto& f = static_cast<F_NIF&>(d);
        f.txt()->setFocus();
        QTest::keyClicks(f.txt(), U("55555555k"));
        f.Cmd(0)->click();
        for (const auto& c : guion->cajas)
            vistos << c.strTexto;
        // Emptied so that the second run does not collect the first run's boxes again.
        guion->cajas.clear();
        if (f.isVisible()) {
            vistos << U("(abierto)");
            f.Cmd(1)->click();
        }
    };

    // No: nothing changes, the dialog stays open.
    {
        clsModNifPrivada mod;
        Perceptor(mod, "E");
        // The answer is queued before ModificarNif because the question comes up inside the click
        // made by Teclear.
        guion->EncolarRespuesta(RespuestaDialogo::No);
        ventanas.Agregar(U("F_NIF"), Teclear);
        mod.ModificarNif();
        EXPECT_FALSE(mod.frmNif->booModificado);
    }
    // Fatal, because the next checks index both entries: the question and the "(abierto)" mark.
    ASSERT_EQ(vistos.size(), 2);
    // The NIF typed as 55555555k shows up in capitals, followed by the name from PERSONAS.
    EXPECT_EQ(vistos[0],
              Msg("NIF", 1, "E") + U("\r\n\r\n55555555K - SOLA PRESENTA ANE\r\n\r\n") + Msg("NIF", 2, "E"));
    EXPECT_EQ(vistos[1], U("(abierto)"));
    EXPECT_EQ(Contenido(*bd), antes);

    // Yes: the recipient's line takes the NIF; the person row of the NIF stays as it was.
    vistos.clear();
    {
        clsModNifPrivada mod;
        Perceptor(mod, "C");
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        ventanas.Agregar(U("F_NIF"), Teclear);
        mod.ModificarNif();
        EXPECT_TRUE(mod.frmNif->booModificado);
        EXPECT_EQ(mod.frmNif->strNif, U("55555555K"));
    }
    // A single entry means the question was asked once and the dialog closed by itself, with no
    // "(abierto)" added.
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 1")), U("55555555K"));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF = '55555555K'")), U("SOLA PRESENTA ANE"));
    // SQLite returns one row per broken reference here, so an empty value means there is none.
    EXPECT_EQ(bd->Valor(U("PRAGMA foreign_key_check")), QString());
}

TEST_F(ModNifPrivada, ReglaDelNuevoNifDeUnRetenedorTambienConComilla) {
    // The doubled quotes are SQL escapes: the stored values are X'123456 and O'NEILL SA.
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('X''123456', 'O''NEILL SA')")));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF) VALUES ('X''123456')")));
    clsModNifPrivada mod;
    mod.frmNif->strIdioma = U("E");
    // A RETENEDOR is refused a NIF already in that table, whatever its case: x'123456 matches
    // X'123456, while the shorter X'12345 does not. 55555555K passes because it is only a person
    // and submitter here. PERCEPTOR accepts even the withholder's NIF or an empty one, and
    // PRESENTADOR is refused with a fixed text.
    struct Caso {
        const char* objeto;
        const char* nif;
        bool booAceptado;
        QString mensaje;
    } casos[] = {
        {"RETENEDOR", "X'123456", false, Msg("CLS", 1, "E")},
        {"RETENEDOR", "x'123456", false, Msg("CLS", 1, "E")},
        {"RETENEDOR", szRETENEDOR, false, Msg("CLS", 1, "E")},
        {"RETENEDOR", "X'12345", true, U("(previo)")},
        {"RETENEDOR", "55555555K", true, U("(previo)")},
        {"PERCEPTOR", szRETENEDOR, true, U("(previo)")},
        {"PERCEPTOR", "", true, U("(previo)")},
        {"PRESENTADOR", "55555555K", false, U("No se puede modificar Nif del objeto 'PRESENTADOR'.")}};
    for (const Caso& c : casos) {
        // An accepted NIF leaves the caller's message as it was.
        QString m = U("(previo)");
        EXPECT_EQ(mod.booValidarNif(U(c.objeto), U(c.nif), m), c.booAceptado) << c.objeto << " " << c.nif;
        EXPECT_EQ(m, c.mensaje) << c.objeto << " " << c.nif;
    }
    // A quote left unescaped in the lookup would break its SQL, so the absence of boxes matters as
    // much as the results above.
    EXPECT_TRUE(Cajas().isEmpty()) << "no lookup failed";
}

} // namespace
