// What this library writes, the submission-file viewer reads back: its records in a tree, nothing
// else of the file taken for a record.
#include "ApoyoXML.h"
#include "../../Visor/tests/ApoyoVisor.h"

using namespace ApoyoXML;

namespace {

class LecturaVisor : public Carpeta {
protected:
    // The base SetUp runs first because the later steps work inside the folder it prepares.
    // ASSERT_TRUE stops the test here if the viewer cannot initialise, before any window is given
    // it.
    void SetUp() override {
        Carpeta::SetUp();
        c.Configurar(visor);
        ASSERT_TRUE(visor.booInicializar());
    }
    // Members are destroyed in reverse order, so visor goes before the c that configured it.
    ApoyoVisor::Carpeta c;
    ZJ05_VISOR::clsVisor visor;
};

} // namespace

TEST_F(LecturaVisor, ElVisorLeeLosRegistrosDeCadaDeclaracion) {
    using namespace ApoyoVisor;
    auto x = Nuevo();
    x->strNomRegistroP("RPZ83");
    x->booDesarrollo(true);
    x->AddDeclaracion(
        Datos({{1, "B22222222"}, {2, "ACEROS DEL NORTE & CÍA"}}),
        Registros({R1(visor, "ACEROS DEL NORTE"), R8(visor, "ACEROS DEL NORTE", "8300000000001"),
                   R2(visor, "PÉREZ GARCÍA, JUAN"), R2(visor, "MUÑOZ, ÇÉSAR")}),
        false);
    // A second declaration with its own R1 record shows that the tree starts a new branch at level
    // 0 instead of hanging everything from the first.
    x->AddDeclaracion(Datos({{1, "B33333333"}}),
                      Registros({R1(visor, "BIDASOA COOP"), R8(visor, "BIDASOA COOP", "8300000000002"),
                                 R2(visor, "ZUBIRI, ANE")}),
                      false);
    const QString zip = c.Ruta("ENVIO.Z83");
    ASSERT_TRUE(x->booGenerarFichero(zip, Datos({{1, "2005"}}), false));

    auto frm = std::make_unique<ZJ05_VISOR::F_PANTALLA_VISOR>();
    frm->objVisor(&visor);
    frm->show();
    QCoreApplication::processEvents();
    // The path is queued before the click, so that it is already waiting when the window asks for
    // a file.
    guion->EncolarFichero(zip);
    frm->cmd_Click(0);
    EXPECT_TRUE(frm->booFicheroInternet());
    std::vector<std::pair<int, QString>> vistos;
    for (const Nodo& n : Arbol(*frm))
        vistos.emplace_back(n.nivel, n.texto);
    // Four records and then three give exactly seven nodes, in file order. The declaration data,
    // such as "ACEROS DEL NORTE & CÍA", must not appear: only the record's own "ACEROS DEL NORTE"
    // does.
    EXPECT_EQ(vistos, (std::vector<std::pair<int, QString>>{{0, "Retenedor: ACEROS DEL NORTE"},
                                                            {1, "Declaración: 8300000000001"},
                                                            {1, "Perceptor: PÉREZ GARCÍA, JUAN"},
                                                            {1, "Perceptor: MUÑOZ, ÇÉSAR"},
                                                            {0, "Retenedor: BIDASOA COOP"},
                                                            {1, "Declaración: 8300000000002"},
                                                            {1, "Perceptor: ZUBIRI, ANE"}}));
    // The message is built even when the check passes, so the emptiness test keeps cajas[0] from
    // being read on an empty list.
    EXPECT_TRUE(guion->cajas.empty()) << (guion->cajas.empty() ? "" : guion->cajas[0].strTexto.toStdString());
    // The entry unpacked is the plain copy.
    EXPECT_EQ(ZJTest::LeerBytes(frm->strFicheroDescomprimido()), ZJTest::LeerBytes(Ruta("QVSNET.TXT")));
    frm->close();
}
