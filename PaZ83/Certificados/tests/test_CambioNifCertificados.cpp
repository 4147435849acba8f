// A recipient's NIF change through the NIF change dialog, set as the recipient list sets it,
// takes the recipient's saved certificates with it: when its last line leaves the old NIF, in the
// same transaction; a clash with the certificates of the new NIF refuses the whole change. A line
// of another accrual year that leaves, while others stay, takes away its year's certificate when
// no line of that year is left.
#include "ApoyoListaRetenedores.h"
#include "F_NIF.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ApoyoListaRetenedores;
using PAZ83::clsModNifPrivada;
using PAZ83::F_NIF;
using Plataforma::RespuestaDialogo;

namespace {

class CambioNifCertificados : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        if (HasFatalFailure()) return;
        GrabarRetenedor("12345678Z", "PEREZ PEREZ JUAN");
        GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 1);
        GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 2);
        GrabarPerceptor("12345678Z", "44444444A", "LOPEZ MAS EVA", 3);
        // The certificate of 2004 is made from the second line, accrued that year.
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET EJ_DEVENGO = 2004 WHERE COD_PER = 2")));
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, MK4R_RI_1) "
              "VALUES ('12345678Z', '33333333P', '0', 2005, 100), "
              "('12345678Z', '33333333P', '0', 2004, 50), "
              "('12345678Z', '44444444A', '0', 2005, 7)")));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    // The certificates as "recipient/year/full pay", in order.
    QStringList Certificados() const {
        QStringList r;
        for (const auto& f : bd->Filas(U("SELECT MK4R_PER_NIF, EJERCICIO, MK4R_RI_1 FROM MK4R "
                                         "ORDER BY MK4R_PER_NIF, EJERCICIO")))
            r << f.join(u'/');
        return r;
    }
    // Changes the NIF of one line as the recipient list does; the boxes seen come back.
    QStringList Cambiar(const char* nif, int32_t lngCodPer, const char* nuevo, bool booEnUso,
                        bool& booModificado) {
        clsModNifPrivada mod;
        F_NIF& f = *mod.frmNif;
        f.strNif = U(nif);
        f.strIdioma = U("C");
        f.strTabla = U("PERCEPTOR");
        f.strCampo = U("NIF");
        f.strMensajeDup = PAZ83::ObtenerMensaje(U("CLS"), 2, U("C"));
        f.strMensajeProhibido = PAZ83::ObtenerMensaje(U("CLS"), 5, U("C"));
        f.booAgregarNif(U("12345678Z"));
        f.strcampoOpcional = U("COD_PER");
        f.varValorOpcional = Variante(lngCodPer);
        ZJTest::GuionVentanas ventanas;
        QStringList vistos;
        ventanas.Agregar(U("F_NIF"), [&](QDialog& d) {
            auto& dlg = static_cast<F_NIF&>(d);
            dlg.txt()->setFocus();
            QTest::keyClicks(dlg.txt(), U(nuevo));
            // A new NIF in use is asked about: the user goes on.
            if (booEnUso) guion->EncolarRespuesta(RespuestaDialogo::Si);
            dlg.Cmd(0)->click();
            if (dlg.isVisible()) dlg.Cmd(1)->click();
        });
        mod.ModificarNif();
        booModificado = f.booModificado;
        for (const auto& c : guion->cajas)
            if (c.icono != Plataforma::IconoDialogo::Pregunta) vistos << c.strTitulo + U(": ") + c.strTexto;
        guion->cajas.clear();
        return vistos;
    }
};

TEST_F(CambioNifCertificados, LosCertificadosSiguenALaUltimaLinea) {
    bool booModificado = false;
    EXPECT_EQ(Cambiar("33333333P", 1, "55555555K", false, booModificado), QStringList());
    EXPECT_TRUE(booModificado);
    EXPECT_EQ(Certificados(),
              (QStringList{U("33333333P/2004/50"), U("33333333P/2005/100"), U("44444444A/2005/7")}))
        << "a line is left under the old NIF: its certificates stay";

    EXPECT_EQ(Cambiar("33333333P", 2, "55555555K", true, booModificado), QStringList());
    EXPECT_TRUE(booModificado);
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR WHERE NIF = '33333333P'")), U("0"));
    EXPECT_EQ(Certificados(),
              (QStringList{U("44444444A/2005/7"), U("55555555K/2004/50"), U("55555555K/2005/100")}))
        << "the last line takes them";
}

// The list's one-line change of the line of 2004 while the line of 2005 stays: the certificate of
// 2004 goes in the same change, so that a new line of 2004 under the old NIF is not composed with
// the amounts saved for the line that left.
TEST_F(CambioNifCertificados, UnaLineaDeOtroEjercicioSeLlevaElCertificadoDeSuEjercicio) {
    bool booModificado = false;
    EXPECT_EQ(Cambiar("33333333P", 2, "55555555K", false, booModificado), QStringList());
    EXPECT_TRUE(booModificado);
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 2")), U("55555555K"));
    EXPECT_EQ(Certificados(), (QStringList{U("33333333P/2005/100"), U("44444444A/2005/7")}))
        << "the line of 2005 keeps its certificate; the one of 2004 had no line left";
    GrabarPerceptor("12345678Z", "33333333P", "GOMEZ SANZ LUIS", 4);
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET EJ_DEVENGO = 2004 WHERE COD_PER = 4")));
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM MK4R WHERE MK4R_PER_NIF = '33333333P' AND EJERCICIO = 2004")),
              U("0"))
        << "nothing saved for the new line to be composed with";
}

// A failure of the removal undoes the whole change.
TEST_F(CambioNifCertificados, SiLosCertificadosNoSePuedenQuitarNoCambiaNada) {
    ASSERT_TRUE(bd->booEjecutar(
        U("CREATE TRIGGER zz_no BEFORE DELETE ON MK4R BEGIN SELECT RAISE(ABORT, 'no'); END")));
    bool booModificado = true;
    const QStringList cajas = Cambiar("33333333P", 2, "55555555K", false, booModificado);
    EXPECT_FALSE(booModificado);
    ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 2")), U("33333333P"));
    EXPECT_EQ(Certificados(),
              (QStringList{U("33333333P/2004/50"), U("33333333P/2005/100"), U("44444444A/2005/7")}));
}

TEST_F(CambioNifCertificados, UnChoqueConLosCertificadosDelNuevoNifRechazaTodoElCambio) {
    bool booModificado = false;
    ASSERT_EQ(Cambiar("33333333P", 1, "44444444A", true, booModificado), QStringList());
    ASSERT_TRUE(booModificado);
    // The last line would take a certificate of 2005 to a NIF that has one already.
    EXPECT_EQ(Cambiar("33333333P", 2, "44444444A", true, booModificado),
              QStringList{U("Modificar NIF: ") + PAZ83::ObtenerMensaje(U("CLS"), 2, U("C"))});
    EXPECT_FALSE(booModificado);
    EXPECT_EQ(bd->Valor(U("SELECT NIF FROM PERCEPTOR WHERE COD_PER = 2")), U("33333333P"))
        << "the line as it was";
    EXPECT_EQ(Certificados(),
              (QStringList{U("33333333P/2004/50"), U("33333333P/2005/100"), U("44444444A/2005/7")}));
}

} // namespace
