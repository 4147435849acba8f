// The wizard's import pass: the calls to the application in file order with every ancestor, the
// next datum, the datum the application imported with the one before, the list of its texts, the
// progress, and the mend: a failure of the application neither stops the listing nor ends as if
// all had gone well.
#include "ApoyoAsistente.h"

using namespace ApoyoAsi;

namespace {

class Importacion : public Asistente {
protected:
    // The wizard taken through the analysis of those lines and into the import.
    std::unique_ptr<F_IMPORTAR> Importar(clsGesImportacion& ges, const QStringList& lineas) {
        auto frm = Abrir(ges);
        Analizar(*frm, Fichero(lineas));
        frm->cmd(1).click();
        EXPECT_EQ(frm->lngPaso(), 2);
        frm->cmd(1).click();
        EXPECT_EQ(frm->lngPaso(), 3);
        return frm;
    }
};

} // namespace

TEST_F(Importacion, CadaDatoEnOrdenConSusAntepasadosYElSiguiente) {
    auto ges = Gestor(EntidadesGPC());
    app->importar[U("0003")].booSiguienteTratado = true; // datum 4 goes with it
    auto frm = Importar(*ges, {G("0001"), P("0002"), C("0003"), C("0004"), P("0005"), C("0006"), G("0007")});
    // The analysis hands the ancestors the stored records name.
    EXPECT_EQ(app->De("Validar")[2], U("Validar C K_3 K_2 C:0003,P:0002,G:0001"));
    const QStringList importadas = app->llamadas.mid(app->llamadas.indexOf(U("AntesDeImportar")));
    EXPECT_EQ(importadas, (QStringList{
                              U("AntesDeImportar"),
                              U("Importar G:0001 sig P P:0002,G:0001"),
                              U("Importar P:0002,G:0001 sig C C:0003,P:0002,G:0001"),
                              U("Importar C:0003,P:0002,G:0001 sig C C:0004,P:0002,G:0001"),
                              U("Importar P:0005,G:0001 sig C C:0006,P:0005,G:0001"),
                              U("Importar C:0006,P:0005,G:0001 sig G G:0007"),
                              U("Importar G:0007 sig  "),
                          }));
    EXPECT_EQ(app->frmAntes, frm.get());
    EXPECT_EQ(app->De("AntesDeImportar").size(), 1);
    EXPECT_EQ(frm->lbl(9).text(), Texto(*ges, "M_FINAL_IMPORTACION"));
    EXPECT_EQ(frm->lstErrores().count(), 0);
    EXPECT_TRUE(dialogos->cajas.empty());
    EXPECT_EQ(frm->colDatosImportados().Count(), 7) << "the data stay with the window";
}

TEST_F(Importacion, UnSoloDatoYElUltimoTratandoElSiguiente) {
    auto ges = Gestor(EntidadesPC());
    app->importar[U("0001")].booSiguienteTratado = true;
    bool booVisto = false;
    app->importar[U("0001")].accion = [&] {
        ZJ05_GESPRE::F_AVANCE* avance = Avance();
        ASSERT_NE(avance, nullptr);
        EXPECT_EQ(avance->lblMensaje().text(), U("1/1"));
        EXPECT_EQ(avance->lblTitulo().text(), Texto(*ges, "M_IMPORTANDO"));
        EXPECT_FALSE(avance->cmdCancelar().isEnabled());
        booVisto = true;
    };
    auto frm = Importar(*ges, {P("0001")});
    EXPECT_TRUE(booVisto);
    EXPECT_EQ(app->De("Importar"), QStringList{U("Importar P:0001 sig  ")});
    EXPECT_EQ(frm->lbl(9).text(), Texto(*ges, "M_FINAL_IMPORTACION"));
}

TEST_F(Importacion, ElAvanceDiceCuantosVanYLaListaGuardaQuinientosTextos) {
    auto ges = Gestor(EntidadesPC());
    QStringList lineas;
    QString strMensaje3;
    QString strTituloPaso;
    for (int i = 1; i <= 10; ++i) {
        lineas << P(Id(i).toLatin1().constData());
        RespuestaImportar& r = app->importar[Id(i)];
        // 60 texts a datum: 600 in all.
        for (int t = 1; t <= 60; ++t)
            r.textos << QStringLiteral("dato %1 texto %2").arg(i).arg(t);
    }
    app->importar[Id(3)].accion = [&] {
        strMensaje3 = Avance() != nullptr ? Avance()->lblMensaje().text() : QString();
        strTituloPaso = app->frmAntes->lbl(9).text();
    };
    auto frm = Importar(*ges, lineas);
    EXPECT_EQ(strMensaje3, U("3/10"));
    EXPECT_EQ(strTituloPaso, Texto(*ges, "M_IMPORTANDO"));
    ASSERT_EQ(frm->lstErrores().count(), 500);
    EXPECT_EQ(frm->lstErrores().item(0)->text(), U("dato 1 texto 1"));
    EXPECT_EQ(frm->lstErrores().item(499)->text(), U("dato 9 texto 20"));
    EXPECT_EQ(frm->lstErrores().currentRow(), 499) << "the last one added is selected";
    EXPECT_EQ(Avance(), nullptr) << "the progress window is gone";
}

TEST_F(Importacion, UnFalloDeLaAplicacionNoDetieneLaListaYSeCuentanLosDatosQueFallan) {
    auto ges = Gestor(EntidadesPC());
    QStringList lineas;
    for (int i = 1; i <= 6; ++i) {
        lineas << P(Id(i).toLatin1().constData());
        app->importar[Id(i)].textos << QStringLiteral("texto %1").arg(i);
    }
    app->importar[Id(4)].booLanzar = true;
    app->importar[Id(6)].booResultado = false;
    auto frm = Importar(*ges, lineas);
    // One box for the failure; every datum handed over.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Realizar Importación"));
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("fallo de la importación"));
    EXPECT_EQ(app->De("Importar").size(), 6);
    QStringList textos;
    for (int i = 0; i < frm->lstErrores().count(); ++i)
        textos << frm->lstErrores().item(i)->text();
    EXPECT_EQ(textos, (QStringList{U("texto 1"), U("texto 2"), U("texto 3"), U("texto 4"), U("texto 5"),
                                   U("texto 6")}));
    // The end says how many data failed: the one that broke off and the one refused.
    EXPECT_EQ(frm->lbl(9).text(), Texto(*ges, "M_FINAL_IMPORTACION") + u' ' +
                                      Texto(*ges, "M_DATOS_FALLIDOS").replace(U("%1"), U("2")));
}

TEST_F(Importacion, ReemplazarSoloConExistentesYLaSegundaOpcion) {
    // The choice is read only when the analysis met an existing record.
    for (bool booExiste : {false, true}) {
        SCOPED_TRACE(booExiste);
        app = std::make_shared<AppGuion>();
        auto ges = Gestor(EntidadesPC());
        app->validar[U("K_1")].booExiste = booExiste;
        auto frm = Abrir(*ges);
        Analizar(*frm, Fichero({P("0001"), C("0002")}));
        frm->cmd(1).click();
        frm->opt(1).setChecked(true);
        frm->cmd(1).click();
        ASSERT_EQ(frm->lngPaso(), 3);
        EXPECT_EQ(app->De("Importar"),
                  (QStringList{
                      U("Importar P:0001 sig C C:0002,P:0001") + (booExiste ? U(" reemplazar") : QString()),
                      U("Importar C:0002,P:0001 sig  ") + (booExiste ? U(" reemplazar") : QString())}));
    }
}
