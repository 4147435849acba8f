// The six sections of a certificate over the system's object definitions: which payment lines
// each takes and where their amounts go, case by case, exact to the ten-thousandth.
#include "ApoyoCertificados.h"
#include "clsgestorObjetos.h"

#include <map>
#include <string>
#include <vector>

using namespace ApoyoCertificados;
using PAZ83::ClsMK4R;

namespace {

// One row of the case table: the payment lines to feed in and the amounts that must come out. The
// amounts are written as text, not as floating-point literals, so that a sum such as 300.0003 can
// be compared exactly.
struct Caso {
    const char* nombre;
    // The year of the certificate, handed to the sections with each line. The accrual year of a
    // line (devengo) is judged against it: equal is current pay, earlier is arrears or exempt
    // remainder, later is taken by no section.
    int32_t ejercicio;
    // The order counts: arrears rows are numbered by the first appearance of their year, so 2003,
    // 2004, 2003 gives 2003 in row 1 and 2004 in row 2.
    std::vector<LineaPrueba> lineas;
    // The properties of the certificate that end other than 0; every other one must be 0.
    std::map<std::string, const char*> esperado;
};

// Componer runs the two phases of a certificate, collecting rows and then summing them.
// Diferencias compares the outcome with a case, including the properties the case does not
// mention.
class Apartados : public PruebaCertificados {
protected:
    // Every line to every section in order, then every section's sums into a new certificate.
    std::shared_ptr<Coleccion> Componer(ClsMK4R& k4r, const Caso& c,
                                        std::shared_ptr<Coleccion> dec = nullptr) {
        // Sections are not chosen here. Each line is offered to all of them and each decides for
        // itself, so a line may feed several: key L with pay 100 and expenses 10 gives both
        // MK4R_DIET and MK4R_COTIZ.
        for (const LineaPrueba& l : c.lineas) {
            Coleccion set = Conjunto({{"PERCEPTOR", Compartido(RegistroLinea(l))}});
            for (const auto& a : k4r.Apartados())
                EXPECT_TRUE(a->booAñadirRegistro(set, c.ejercicio));
        }
        // A certificate passed in is used as it stands, because a fresh one would lose the amounts
        // the sums must be added to.
        if (!dec) {
            dec = std::make_shared<Coleccion>();
            EXPECT_TRUE(k4r.booNUEVO(*dec));
        }
        // The set shares the certificate by pointer, so what the sections write is seen through
        // dec when it is returned.
        Coleccion set = Conjunto({{"DEC_K4R", dec}});
        for (const auto& a : k4r.Apartados()) {
            EXPECT_TRUE(a->booObtenerDatosK4R(set));
            // The sections live in k4r and keep their rows after summing. Without this, the next
            // certificate made with the same k4r would include the lines of this one.
            a->Registros.clear();
        }
        return dec;
    }
    // Every property of the certificate that differs from the case, "name=value".
    static QStringList Diferencias(const Coleccion& dec, const std::map<std::string, const char*>& esperado) {
        QStringList r;
        Coleccion propiedades;
        // The names come from the object definitions, not from the case, so an amount that lands
        // in an unexpected property is reported too.
        PAZ83::goGestorObjetos->ObtenerListaPropiedades(U("DEC_K4R"), propiedades);
        for (const Variante& p : propiedades) {
            const QString strProp = p.strValor();
            const std::string clave = strProp.toStdString();
            const auto it = esperado.find(clave);
            const QString strTipo = PAZ83::goGestorObjetos->strTipoMemoria(U("DEC_K4R"), strProp);
            // Amounts and arrears years are the two kinds compared; a property of neither kind is
            // passed over.
            if (strTipo == u"CUR") {
                const Moneda m = Importe(dec, "DEC_K4R", clave.c_str());
                const Moneda e = it == esperado.end() ? Moneda() : M(it->second);
                // Four decimals, so that a difference of one ten-thousandth shows in the failure
                // text.
                if (m != e) r << strProp + u'=' + m.strTextoFijo(4);
            } else if (strProp.startsWith(u"MK4R_AAD_")) {
                // Arrears years are whole numbers, with 0 for a row without a year, as when three
                // different years are merged into row 1.
                const int32_t n = Entero(dec, "DEC_K4R", clave.c_str());
                const int32_t e = it == esperado.end() ? 0 : QString::fromLatin1(it->second).toInt();
                if (n != e) r << strProp + u'=' + QString::number(n);
            }
        }
        return r;
    }
};

TEST_F(Apartados, CadaLineaVaASuApartadoYSusImportesASusCasillas) {
    // Some expected figures are derived. Reduced pay comes from the totals: (100 + 300) - (150 +
    // 50) = 200, whereas a floor of 0 on each line would give 250. In-kind payments on account
    // split into 10 charged and 30 - 10 = 20 not charged. Arrears join cash and kind: 400 + 50 -
    // 100 = 350, with 60 + 5 = 65 withheld.
    const std::vector<Caso> casos = {
        {"dineraria: las tres clases, cada una en su linea",
         2005,
         {{.imp = "900", .ret = "150"},
          {.imp = "500", .ret = "50", .cni = "100"},
          {.val = "80", .cni = "200"}},
         {{"MK4R_RI_1", "500"},
          {"MK4R_CNI_1", "100"},
          {"MK4R_RAI_1", "400"},
          {"MK4R_RET_1", "50"},
          {"MK4R_RI_2", "900"},
          {"MK4R_RAI_2", "900"},
          {"MK4R_RET_2", "150"},
          {"MK4R_CNI_3", "200"},
          {"MK4R_VAL_1", "80"}}},
        {"dineraria: solo normales, todo en la linea 1, exacto",
         2005,
         {{.imp = "100.0001", .ret = "10.5"}, {.clave = "C", .imp = "200.0002", .ret = "20.25"}},
         {{"MK4R_RI_1", "300.0003"}, {"MK4R_RAI_1", "300.0003"}, {"MK4R_RET_1", "30.75"}}},
        {"dineraria: normales y solo no integrada en las lineas 1 y 2",
         2005,
         {{.clave = "m", .imp = "100"}, {.val = "5", .cni = "30"}},
         {{"MK4R_RI_1", "100"}, {"MK4R_RAI_1", "100"}, {"MK4R_CNI_2", "30"}, {"MK4R_VAL_1", "5"}}},
        {"dineraria: a integrar sobre los totales y nunca bajo 0",
         2005,
         {{.imp = "100", .cni = "150"}, {.imp = "300", .cni = "50"}},
         {{"MK4R_RI_1", "400"}, {"MK4R_CNI_1", "200"}, {"MK4R_RAI_1", "200"}}},
        {"dineraria: no integrada mayor que la integra",
         2005,
         {{.imp = "100", .cni = "150"}},
         {{"MK4R_RI_1", "100"}, {"MK4R_CNI_1", "150"}}},
        {"dineraria: sin importe integro no hay fila", 2005, {{.ret = "30"}}, {}},
        {"especie y no integrada: la integra no llega a ninguna linea dineraria",
         2005,
         {{.imp = "300", .val = "80", .cni = "20"}, {.clave = "K", .imp = "40", .val = "10", .cni = "5"}},
         {{"MK4R_CNI_1", "25"}, {"MK4R_VAL_1", "80"}, {"MK4R_PR_DIN_IMP", "40"}, {"MK4R_PR_ESP_IMP", "10"}}},
        {"especie: una fila",
         2005,
         {{.val = "120", .ice = "30", .icr = "10"}},
         {{"MK4R_VAL_1", "120"}, {"MK4R_IACR_1", "10"}, {"MK4R_IACNR_1", "20"}}},
        {"especie: dos filas en las lineas 1 y 2",
         2005,
         {{.val = "100", .ice = "10"}, {.clave = "B", .val = "50", .ice = "5", .icr = "5"}},
         {{"MK4R_VAL_1", "100"}, {"MK4R_IACNR_1", "10"}, {"MK4R_VAL_2", "50"}, {"MK4R_IACR_2", "5"}}},
        {"especie: tres filas todas en la linea 1",
         2005,
         {{.val = "100", .ice = "10"},
          {.val = "50", .ice = "10"},
          {.clave = "F", .subclave = 1, .val = "25", .ice = "10"}},
         {{"MK4R_VAL_1", "175"}, {"MK4R_IACNR_1", "30"}}},
        {"atrasos: un ejercicio",
         2005,
         {{.devengo = 2004, .imp = "400", .ret = "60", .val = "50", .ice = "5", .cni = "100"}},
         {{"MK4R_AAD_1", "2004"}, {"MK4R_AIMP_1", "350"}, {"MK4R_ARET_1", "65"}}},
        {"atrasos: dos lineas del mismo ejercicio en una fila",
         2005,
         {{.devengo = 2004, .imp = "100", .ret = "10"},
          {.clave = "B", .devengo = 2004, .imp = "50", .ret = "5"}},
         {{"MK4R_AAD_1", "2004"}, {"MK4R_AIMP_1", "150"}, {"MK4R_ARET_1", "15"}}},
        {"atrasos: dos ejercicios en el orden en que aparecen",
         2005,
         {{.devengo = 2003, .imp = "100"}, {.devengo = 2004, .imp = "200"}, {.devengo = 2003, .imp = "10"}},
         {{"MK4R_AAD_1", "2003"}, {"MK4R_AIMP_1", "110"}, {"MK4R_AAD_2", "2004"}, {"MK4R_AIMP_2", "200"}}},
        {"atrasos: tres ejercicios en la linea 1 sin ejercicio",
         2005,
         {{.devengo = 2002, .imp = "10"}, {.devengo = 2003, .imp = "20"}, {.devengo = 2004, .imp = "30"}},
         {{"MK4R_AIMP_1", "60"}}},
        {"del mismo ejercicio no es atraso",
         2005,
         {{.devengo = 2005, .imp = "100"}},
         {{"MK4R_RI_1", "100"}, {"MK4R_RAI_1", "100"}}},
        {"un ejercicio posterior no lo toma nadie",
         2005,
         {{.devengo = 2006, .imp = "100", .val = "5", .cni = "1", .gas = "10"},
          {.clave = "L", .devengo = 2006, .imp = "5"},
          {.clave = "K", .devengo = 2006, .imp = "5"},
          {.clave = "G", .devengo = 2006, .imp = "5"}},
         {}},
        {"exentas: L del ejercicio subclave 1 y su cotizacion",
         2005,
         {{.clave = "L", .subclave = 1, .imp = "100", .gas = "10"}},
         {{"MK4R_COTIZ", "10"}, {"MK4R_DIET", "100"}}},
        {"exentas: L de un ejercicio anterior al resto, sin cotizacion",
         2005,
         {{.clave = "L", .subclave = 1, .devengo = 2004, .imp = "100", .gas = "10"},
          {.clave = "l", .subclave = 5, .devengo = 2004, .imp = "100"}},
         {{"MK4R_RESTO", "200"}}},
        {"exentas: subclave 5 indemnizacion, otra al resto, con la especie",
         2005,
         {{.clave = "L", .subclave = 5, .imp = "100", .val = "20"},
          {.clave = "L", .subclave = 3, .imp = "7"}},
         {{"MK4R_INDEM", "120"}, {"MK4R_RESTO", "7"}}},
        {"cotizaciones de la clave B", 2005, {{.clave = "B", .gas = "40"}}, {{"MK4R_COTIZ", "40"}}},
        {"premio con la clave ' k'; ' a' no es ninguna clave",
         2005,
         {{.clave = " k", .imp = "100", .ret = "19", .val = "50", .ice = "9"}, {.clave = " a", .imp = "100"}},
         {{"MK4R_PR_DIN_IMP", "100"},
          {"MK4R_PR_DIN_RET", "19"},
          {"MK4R_PR_ESP_IMP", "50"},
          {"MK4R_PR_ESP_RET", "9"}}},
        {"las tres subclaves de F",
         2005,
         {{.clave = "F", .subclave = 2, .imp = "100", .ret = "15", .val = "10", .ice = "1"},
          {.clave = "F", .subclave = 1, .imp = "200"},
          {.clave = "F", .subclave = 3, .imp = "300", .val = "3"}},
         {{"MK4R_PROF_IMP", "110"}, {"MK4R_PROF_RET", "16"}, {"MK4R_RI_1", "200"}, {"MK4R_RAI_1", "200"}}},
        {"actividades G, H e I",
         2005,
         {{.clave = "G", .imp = "10"},
          {.clave = "h", .imp = "20", .ret = "2"},
          {.clave = "I", .val = "30", .ice = "3"}},
         {{"MK4R_PROF_IMP", "10"},
          {"MK4R_AGRIC_IMP", "20"},
          {"MK4R_AGRIC_RET", "2"},
          {"MK4R_OTRAS_IMP", "30"},
          {"MK4R_OTRAS_RET", "3"}}},
        {"certificado de 2004: su ejercicio y los anteriores como atrasos",
         2004,
         {{.devengo = 2004, .imp = "100", .gas = "5"}, {.devengo = 2003, .imp = "50"}},
         {{"MK4R_RI_1", "100"},
          {"MK4R_RAI_1", "100"},
          {"MK4R_COTIZ", "5"},
          {"MK4R_AAD_1", "2003"},
          {"MK4R_AIMP_1", "50"}}},
    };
    // One object serves all the cases, so they also depend on Componer emptying the sections
    // between certificates.
    ClsMK4R k4r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto dec = Componer(k4r, c);
        // Comparing with an empty list makes a failure print all the wrong properties of the case
        // at once.
        EXPECT_EQ(Diferencias(*dec, c.esperado), QStringList());
    }
    // Lines that no section takes must not raise a message box either.
    EXPECT_TRUE(Cajas().isEmpty());
}

// MK4R_RI_1 goes from 10 to 110. MK4R_RAI_1 held nothing and still ends at 110, not 100, which
// shows that it is worked out from the accumulated total and not from the new rows alone.
TEST_F(Apartados, LasSumasSeAnadenALoQueYaTieneElCertificado) {
    ClsMK4R k4r;
    auto dec = std::make_shared<Coleccion>();
    ASSERT_TRUE(k4r.booNUEVO(*dec));
    Poner(*dec, "DEC_K4R", "MK4R_RI_1", Variante(M("10")));
    Poner(*dec, "DEC_K4R", "MK4R_COTIZ", Variante(M("1.5")));
    // Componer reads only the year and the lines of a case, so the name and the expected amounts
    // stay empty here.
    Componer(k4r, {"", 2005, {{.imp = "100", .gas = "2"}}, {}}, dec);
    EXPECT_EQ(Diferencias(*dec, {{"MK4R_RI_1", "110"}, {"MK4R_RAI_1", "110"}, {"MK4R_COTIZ", "3.5"}}),
              QStringList());
}

// The result of booAñadirRegistro says whether something failed, not whether the line was taken;
// only Registros tells that.
TEST_F(Apartados, UnaLineaPosteriorNoDejaFilasYNoEsFallo) {
    ClsMK4R k4r;
    // The keys and the filled amounts are spread so that the different sections would have
    // something to take if the year allowed it.
    for (const char* clave : {"A", "B", "F", "G", "K", "L"}) {
        Coleccion set = Conjunto({{"PERCEPTOR", Compartido(RegistroLinea({.clave = clave,
                                                                          .subclave = 1,
                                                                          .devengo = 2006,
                                                                          .imp = "1",
                                                                          .val = "1",
                                                                          .cni = "1",
                                                                          .gas = "1"}))}});
        for (const auto& a : k4r.Apartados())
            EXPECT_TRUE(a->booAñadirRegistro(set, 2005)) << clave;
    }
    // Nothing is summed or cleared before this point, so a row left by any of the six keys would
    // still be here.
    for (const auto& a : k4r.Apartados())
        EXPECT_TRUE(a->Registros.empty());
}

TEST_F(Apartados, UnDesbordamientoSeDiceYLasDemasSumasSiguen) {
    ClsMK4R k4r;
    auto dec = std::make_shared<Coleccion>();
    ASSERT_TRUE(k4r.booNUEVO(*dec));
    // With the property already at the largest amount, adding 1 must overflow.
    Poner(*dec, "DEC_K4R", "MK4R_PR_DIN_IMP", Variante(Moneda::Maximo()));
    Coleccion set =
        Conjunto({{"PERCEPTOR", Compartido(RegistroLinea({.clave = "K", .imp = "1", .ret = "0.5"}))}});
    // The prizes section is the last one. It is called directly because Componer expects each sum
    // to succeed.
    auto& premios = *k4r.Apartados().back();
    // Adding the row works, as it holds just 1 and 0.5; the overflow comes when the row is added
    // to the certificate.
    ASSERT_TRUE(premios.booAñadirRegistro(set, 2005));
    Coleccion cert = Conjunto({{"DEC_K4R", dec}});
    EXPECT_FALSE(premios.booObtenerDatosK4R(cert));
    EXPECT_EQ(Cajas(), QStringList{U("ClsPremios:ObtenerDatosK4R: Desbordamiento")});
    EXPECT_EQ(Importe(*dec, "DEC_K4R", "MK4R_PR_DIN_IMP"), Moneda::Maximo()) << "left as it was";
    // The withheld amount is written although the call returned false, so a false result does not
    // mean that the certificate is unchanged.
    EXPECT_EQ(Importe(*dec, "DEC_K4R", "MK4R_PR_DIN_RET"), M("0.5"));
}

} // namespace
