// The validation walk of a submission run: declarations never saved, withholders without
// recipients, the totals and signs of the lines, errors in the first or the second withholder,
// a cancelled run, a run without a submitter, and a withholder with more recipients than a
// 16-bit group counter could number.
#include "ApoyoPresentacion.h"

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");
const QString strRET2 = QStringLiteral("B12345674");

class RecorridoPresentacion : public PruebaPresentacion {
protected:
    // No withholder, no recipient (the submitter stays).
    void Olvidar() {
        ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERCEPTOR")));
        ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
        ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERSONAS WHERE NIF NOT IN (SELECT NIF FROM PRESENTADOR)")));
    }
    QString Pan(int n) const { return PAZ83::ObtenerMensaje("PAN", n, "C"); }
    // A run whose tree is shown: nothing reaches the print module.
    void NadaAlModulo() {
        EXPECT_FALSE(Visto().booEjecutado);
        EXPECT_TRUE(Guardado("QVSPAR.TXT").isEmpty());
        EXPECT_EQ(Sello(strRET1), SinSello());
    }
};

TEST_F(RecorridoPresentacion, DeclaracionesSinGrabarYSinPerceptores) {
    struct Caso {
        const char* nombre;
        const char* acceso;
        bool booPerceptor;
        int intMensaje; // ("PAN", n) in the withholder's group; 0: the run goes through
    };
    const std::vector<Caso> casos = {
        {"ACCESO en minúscula con blanco", "s ", true, 0},
        {"ACCESO vacío", "", true, 24},
        {"sin perceptores", "S", false, 25},
    };
    GrabarPresentador();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Olvidar();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."), "N", c.acceso);
        if (c.booPerceptor) GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        OlvidarVisto();
        Gestor();
        ResponderImpresion();
        if (c.intMensaje) ResponderArbol();
        bool booRefresh = false;
        EXPECT_EQ(Ejecutar("P", Filas({strRET1}), &booRefresh), c.intMensaje == 0) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(booRefresh, c.intMensaje == 0);
        if (c.intMensaje == 0) {
            EXPECT_TRUE(Visto().booEjecutado);
            continue;
        }
        // Only the withholder's group holds errors: that entry alone.
        EXPECT_EQ(gruposArbol, QStringList({"K_1|" + PAZ83::ObtenerMensaje("GRP", 2, "C") + ": ARRIBA S.A.|" +
                                            Pan(c.intMensaje)}));
        NadaAlModulo();
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(RecorridoPresentacion, ImportesNegativosSignosYEjercicioDeDevengo) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."), "c");
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"), "100", 2005, "10");
    GrabarLinea(strRET1, Nif(33333333), U("BILBAO GOIKOA ANE"), "-300", 2004, "-30");
    Gestor();
    ResponderImpresion();
    EXPECT_TRUE(Ejecutar("P", Filas({strRET1}))) << Cajas().join(u'\n').toStdString();
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
    ASSERT_EQ(Tipos(lineas), "1822");
    // The complementary mark as stored; the total -200 as its sign and 200.
    EXPECT_EQ(ent.Campo(lineas[0], "COMPLEMENTARIA"), U("c"));
    EXPECT_EQ(ent.Campo(lineas[0], "SUSTITUTIVA"), U(" "));
    EXPECT_EQ(ent.Campo(lineas[1], "IMP_TOT_PER_SIGNO"), U("N"));
    EXPECT_EQ(ent.Campo(lineas[1], "IMP_TOT_PER_IMPORTE").toLongLong(), 20000);
    // Withholdings keep their sign in the total: 10 - 30.
    EXPECT_EQ(ent.Campo(lineas[1], "IMP_TOT_RET_ING_CUENTA").toLongLong(), -2000);
    // Each recipient: its own sign; the accrual year of the return written as 0.
    EXPECT_EQ(ent.Campo(lineas[2], "SIGNO_PERC_INT"), U(" "));
    EXPECT_EQ(ent.Campo(lineas[2], "IMP_PERC_INT").toLongLong(), 10000);
    EXPECT_EQ(ent.Campo(lineas[2], "EJER_DEVEN").toInt(), 0);
    EXPECT_EQ(ent.Campo(lineas[3], "SIGNO_PERC_INT"), U("N"));
    EXPECT_EQ(ent.Campo(lineas[3], "IMP_PERC_INT").toLongLong(), 30000);
    EXPECT_EQ(ent.Campo(lineas[3], "EJER_DEVEN").toInt(), 2004);
}

TEST_F(RecorridoPresentacion, UnErrorEnElPrimerOEnElSegundoRetenedor) {
    struct Caso {
        const char* nombre;
        const char* acceso1;
        const char* acceso2;
        QByteArray tipos;    // the lines kept in the data file
        const char* grupo;   // the group of the error
    };
    const std::vector<Caso> casos = {
        {"error en el primero", "", "S", "06", "K_2"},
        {"error en el segundo", "S", "", "06182", "K_5"},
    };
    GrabarPresentador();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Olvidar();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."), "N", c.acceso1);
        GrabarDeclarante(strRET2, U("BEHEAN S.L."), "N", c.acceso2);
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
        Gestor();
        ResponderImpresion();
        ResponderArbol();
        EXPECT_FALSE(Ejecutar("P", Filas({strRET1, strRET2})));
        // Both are validated; the lines written before the error stay, no later one is.
        ASSERT_EQ(gruposArbol.size(), 1);
        EXPECT_EQ(gruposArbol[0].section(u'|', 0, 0), U(c.grupo));
        EXPECT_EQ(gruposArbol[0].section(u'|', 2), Pan(24));
        QList<QByteArray> lineas;
        ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
        EXPECT_EQ(Tipos(lineas), c.tipos);
        NadaAlModulo();
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(RecorridoPresentacion, OpcionesCanceladasDejanCuatroFicherosVacios) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT", "QVSMAR.TXT"})
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/" + f, "de la ejecución anterior"));
    Gestor();
    CancelarOpciones();
    bool booRefresh = false;
    EXPECT_FALSE(Ejecutar("P", Filas({strRET1}), &booRefresh));
    EXPECT_FALSE(booRefresh);
    // No tree, no progress window, nothing said.
    EXPECT_TRUE(Grupos().isEmpty());
    EXPECT_TRUE(Cajas().isEmpty());
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT", "QVSMAR.TXT"}) {
        EXPECT_TRUE(QFile::exists(strPrograma + "/" + f)) << f;
        EXPECT_TRUE(Guardado(f).isEmpty()) << f;
    }
    EXPECT_TRUE(Temporales().isEmpty());
    EXPECT_FALSE(Visto().booEjecutado);
}

TEST_F(RecorridoPresentacion, SinPresentadorSuVentanaEnLugarDeLaEjecucion) {
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    Gestor("E");
    presentacion.strIdioma = U("E");
    bool booVentana = false;
    ventanas.Agregar(U("F_PRESENTADOR"), [&](QDialog& d) {
        booVentana = true;
        d.done(QDialog::Rejected);
    });
    EXPECT_FALSE(Ejecutar("P", Filas({strRET1})));
    EXPECT_TRUE(booVentana);
    EXPECT_EQ(Cajas(), QStringList({PAZ83::gstrTITULO + ": " + PAZ83::ObtenerMensaje("PAN", 23, "E")}));
    EXPECT_TRUE(Temporales().isEmpty());
    EXPECT_TRUE(QDir(strPrograma).entryList({U("QVS*")}).isEmpty());
}

TEST_F(RecorridoPresentacion, CuarentaMilPerceptoresDeUnRetenedor) {
    constexpr int intPerceptores = 40000;
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    const char* columnas = "NOMBRE_REP, PRO_DES_REP, PRO_COD_REP, CLAVE_PER, SUBCLAVE, DISCAPACIDAD, CEUTAMELILLA, "
                           "EJ_DEVENGO, IMP_PERC_INT, SIGNO_PERC_INT, VAL_PERC_ESP, SIGNO_PERC_ESP, ING_CUEN_EFEC, "
                           "ING_CUEN_REP, TOTAL_DESCEND, CANT_NO_INTEG, RETEN_PRACT, MARCAGASTOS, GAS_SEG_SOC, "
                           "PENS_COMP_CONY";
    ASSERT_TRUE(bd->booEjecutar(
        U("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
          "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, %2) "
          "SELECT p.NIF_RET, p.NIF, p.COD_REP, n.i, %3 FROM PERCEPTOR p, n")
            .arg(intPerceptores)
            .arg(U(columnas), U(columnas).replace(U(", "), U(", p.")).prepend(U("p.")))));
    Gestor();
    ResponderInternet();
    EXPECT_TRUE(Ejecutar("I", Filas({strRET1}))) << Cajas().join(u'\n').toStdString();
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
    EXPECT_EQ(lineas.size(), 2 + intPerceptores);
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(ent.Campo(lineas[1], "TOT_PER").toInt(), intPerceptores);
    // Each recipient its group, numbered past 32,767.
    EXPECT_EQ(Grupos().size(), 2 + intPerceptores);
    EXPECT_EQ(Grupos().back().section(u'|', 0, 1), U("K_%1|K_2").arg(2 + intPerceptores));
    EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("I"));
}

} // namespace
