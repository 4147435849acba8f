// A recipient's NIF change through the NIF change dialog, set as the recipient list sets it,
// takes the recipient's saved certificates with it: when its last line leaves the old NIF, in the
// same transaction; a clash with the certificates of the new NIF refuses the whole change.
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
