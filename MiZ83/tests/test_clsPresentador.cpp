// The submitter's records "0" and "6": their order, the stamp of the "0" and the value record.
#include "ApoyoRegistros.h"

using namespace ZJMZ8305;
using namespace ZJTestRegistros;
using Plataforma::Coleccion;

TEST(ZJMZ8305Presentador, OrdenDeLosRegistros) {
    // The only accepted order is one "0" and then one "6"; anything else is refused with 805. In
    // the third case the first two records are kept and the second "0" is turned away, so the
    // stored count stays at 2.
    struct Caso {
        const char* szNombre;
        QStringList lstTipos; // loaded in this order
        std::vector<bool> resultados;
        int intGuardados;
        QStringList lstCodigos;
    };
    const std::vector<Caso> casos = {
        {"el 6 primero", {"6"}, {false}, 0, {"805"}},
        {"0 y 6", {"0", "6"}, {true, true}, 2, {}},
        {"un segundo 0", {"0", "6", "0"}, {true, true, false}, 2, {"805"}},
        {"0 dos veces", {"0", "0"}, {true, false}, 1, {"805"}},
        {"un tercero", {"0", "6", "6"}, {true, true, false}, 2, {"805"}},
    };
    Registros r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        // Starts each case with a new submission, so records stored by the previous one don't
        // count.
        r.NuevaPresentacion();
        Coleccion colErrores;
        Plataforma::GuionDialogosActivo guion;
        for (int i = 0; i < c.lstTipos.size(); ++i) {
            // Two separate answers: the return value tells whether the record was taken in its
            // place, booOK whether its data passed. A record out of order returns false but leaves
            // booOK true.
            bool booOK = true;
            EXPECT_EQ(r.pres->objPresentador.booCargarRegistro(*r.pres, r.Linea(c.lstTipos[i]), colErrores,
                                                               c.lstTipos[i], booOK),
                      c.resultados[i]);
            EXPECT_TRUE(booOK);
        }
        EXPECT_EQ(r.pres->objPresentador.colRegistros.Count(), c.intGuardados);
        EXPECT_EQ(Codigos(colErrores), c.lstCodigos);
        for (const Plataforma::Variante& v : colErrores) {
            EXPECT_EQ(v.colValor()->Item("TIPO").strValor(), "GRV");
            // Before the "6" the submission has no reference yet.
            EXPECT_EQ(v.colValor()->Item("REFERENCIA").strValor(),
                      c.intGuardados == 2 ? QString("PRES000000001") : QString());
        }
        EXPECT_TRUE(guion->cajas.empty());
    }
}

TEST(ZJMZ8305Presentador, RegistrosGuardadosYValores) {
    Registros r;
    const QString str0 = r.Linea("0"), str6 = r.Linea("6");
    // The loaded line has a blank here, so the "D" found below can only come from the loading.
    ASSERT_EQ(r.Campo(str0, "SOPORTE"), " ");
    r.CargarPresentador();
    const Coleccion& reg = r.pres->objPresentador.colRegistros;
    ASSERT_EQ(reg.Count(), 2);
    // Items count from 1, so the "0" is item 1 and the "6" item 2.
    const QString strGuardado0 = reg.Item(1).strValor();
    EXPECT_EQ(r.Campo(strGuardado0, "SOPORTE"), "D");
    EXPECT_EQ(r.Campo(strGuardado0, "SELLO"), "QVS A1B2C3D4E");
    // A stamp must fill its field without changing the length, or the fields after it would shift.
    EXPECT_EQ(strGuardado0.size(), str0.size());
    // Only the two stamped fields differ.
    QString strRestaurado = strGuardado0;
    // Puts both stamped fields back as they were and compares the whole line, which also proves
    // that no other field was touched.
    r.procDatos.booFTO_AsignarValor(strRestaurado, " ", "SOPORTE", QString(), 0, "0");
    r.procDatos.booFTO_AsignarValor(strRestaurado, "", "SELLO", QString(), 0, "0");
    EXPECT_EQ(strRestaurado, str0);
    EXPECT_EQ(reg.Item(2).strValor(), str6);

    // The value record holds both records' values, typed.
    const auto col = r.pres->objPresentador.colValores.Item("PRESENTADOR").colValor();
    QString strNif, strMunicipio;
    int32_t lngRetenedores = 0;
    EXPECT_TRUE(r.gestor.RecuperarValor("PRESENTADOR", "NIF_PRE_0", strNif, *col));
    EXPECT_TRUE(r.gestor.RecuperarValor("PRESENTADOR", "MUNICIPIO", strMunicipio, *col));
    EXPECT_TRUE(r.gestor.RecuperarValor("PRESENTADOR", "TOT_RETENEDORES", lngRetenedores, *col));
    EXPECT_EQ(strNif, "12345678Z");
    EXPECT_EQ(strMunicipio, "VILLA DEL AÑO");
    EXPECT_EQ(lngRetenedores, 2);
    EXPECT_EQ(r.pres->strReferencia(), "PRES000000001");
}

TEST(ZJMZ8305Presentador, DatoObligatorioQueFaltaNoHaceFallarLaCarga) {
    Registros r;
    Coleccion colErrores;
    bool booOK = true;
    // The opposite of a record out of order: a "0" without its name is stored and returns true,
    // while booOK turns false and 095 is noted.
    EXPECT_TRUE(r.pres->objPresentador.booCargarRegistro(*r.pres, r.Linea("0", {{"NOMBRE_PRE", ""}}),
                                                         colErrores, "0", booOK));
    EXPECT_FALSE(booOK);
    EXPECT_EQ(Codigos(colErrores), QStringList{"095"});
    EXPECT_EQ(r.pres->objPresentador.colRegistros.Count(), 1);
}
