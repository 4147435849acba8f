// The validation walk of a submission run: declarations never saved, withholders without
// recipients, the totals and signs of the lines, errors in the first or the second withholder,
// the groups numbered by the counter and kept only when they hold errors (also in a full tree),
// a cancelled run, a run without a submitter, and a withholder with more recipients than a
// 16-bit group counter could number.
#include "ApoyoPresentacion.h"

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");
const QString strRET2 = QStringLiteral("B12345674");

// Adds to the base fixture a reset between cases and the checks shared by runs that end in the
// error tree. An ASSERT that fails inside one of these void helpers leaves only the helper, and
// the test that called it carries on.
class RecorridoPresentacion : public PruebaPresentacion {
protected:
    // No withholder, no recipient (the submitter stays).
    void Olvidar() {
        // Lines go first, then withholders, then the persons they name by NIF. The submitter's
        // person is spared because PRESENTADOR is left untouched, so a test that alters the
        // submitter must undo it itself.
        ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERCEPTOR")));
        ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
        ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERSONAS WHERE NIF NOT IN (SELECT NIF FROM PRESENTADOR)")));
    }
    QString Pan(int n) const { return PAZ83::ObtenerMensaje("PAN", n, "C"); }
    // A run whose tree is shown: nothing reaches the print module.
    void NadaAlModulo() {
        // To be called after the run. The data file is not checked here, because lines written
        // before an error may stay in it; only the parameter file must be empty. The stamp is
        // checked for strRET1 alone, not for a second withholder.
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
    // The first case shows that the access mark is accepted in lower case and with a trailing
    // blank. The other two break one condition each: no mark gives message 24, no recipient line
    // gives 25.
    const std::vector<Caso> casos = {
        {"ACCESO en minúscula con blanco", "s ", true, 0},
        {"ACCESO vacío", "", true, 24},
        {"sin perceptores", "S", false, 25},
    };
    // Saved once, outside the loop, since Olvidar keeps the submitter.
    GrabarPresentador();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Olvidar();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."), "N", c.acceso);
        if (c.booPerceptor) GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        // The first case does run the print module, and the later ones assert that it did not, so
        // what was seen must be cleared before each run.
        OlvidarVisto();
        Gestor();
        ResponderImpresion();
        // The tree's answer is prepared only for the cases that are expected to show it.
        if (c.intMensaje) ResponderArbol();
        bool booRefresh = false;
        // The result and the refresh flag go together: both are true when the run goes through and
        // both stay false when it stops at the tree.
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
    // Two lines of opposite sign, so that the total (100 - 300 = -200) takes the sign of the
    // second while the first recipient stays positive.
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"), "100", 2005, "10");
    GrabarLinea(strRET1, Nif(33333333), U("BILBAO GOIKOA ANE"), "-300", 2004, "-30");
    Gestor();
    ResponderImpresion();
    EXPECT_TRUE(Ejecutar("P", Filas({strRET1}))) << Cajas().join(u'\n').toStdString();
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
    // The order fixes the indexes used below: 0 is the withholder, 1 its totals, 2 and 3 the
    // recipients. It is asserted because a shorter file would make those accesses run out of
    // range.
    ASSERT_EQ(Tipos(lineas), "1822");
    // The complementary mark as stored; the total -200 as its sign and 200.
    EXPECT_EQ(ent.Campo(lineas[0], "COMPLEMENTARIA"), U("c"));
    EXPECT_EQ(ent.Campo(lineas[0], "SUSTITUTIVA"), U(" "));
    EXPECT_EQ(ent.Campo(lineas[1], "IMP_TOT_PER_SIGNO"), U("N"));
    // Amounts are written in cents, so 200.00 reads as 20000 and the minus is carried by the sign
    // field alone.
    EXPECT_EQ(ent.Campo(lineas[1], "IMP_TOT_PER_IMPORTE").toLongLong(), 20000);
    // Withholdings keep their sign in the total: 10 - 30.
    EXPECT_EQ(ent.Campo(lineas[1], "IMP_TOT_RET_ING_CUENTA").toLongLong(), -2000);
    // Each recipient: its own sign; the accrual year of the return written as 0.
    EXPECT_EQ(ent.Campo(lineas[2], "SIGNO_PERC_INT"), U(" "));
    EXPECT_EQ(ent.Campo(lineas[2], "IMP_PERC_INT").toLongLong(), 10000);
    EXPECT_EQ(ent.Campo(lineas[2], "EJER_DEVEN").toInt(), 0);
    EXPECT_EQ(ent.Campo(lineas[3], "SIGNO_PERC_INT"), U("N"));
    EXPECT_EQ(ent.Campo(lineas[3], "IMP_PERC_INT").toLongLong(), 30000);
    // 2004 is not the year of the return, so it is written as it stands.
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
    // With two withholders the submitter has its own record and takes K_1. The first withholder is
    // K_2, its recipients' group K_3, its one recipient K_4, and the second withholder K_5. The
    // lines kept follow the same walk: "06" before the first withholder, then "182" for its
    // record, its totals and its recipient.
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
        // Each entry reads key|caption|messages. Taking everything from the third field on and
        // comparing it with one message also proves that there is no second one.
        EXPECT_EQ(gruposArbol[0].section(u'|', 0, 0), U(c.grupo));
        EXPECT_EQ(gruposArbol[0].section(u'|', 2), Pan(24));
        QList<QByteArray> lineas;
        ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
        EXPECT_EQ(Tipos(lineas), c.tipos);
        NadaAlModulo();
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(RecorridoPresentacion, LosGruposSiguenAlContadorYSoloQuedanLosQueGuardanErrores) {
    const QString pre = PAZ83::ObtenerMensaje("GRP", 1, "C") + ": ";
    const QString ret = PAZ83::ObtenerMensaje("GRP", 2, "C") + ": ";
    const QString pers = PAZ83::ObtenerMensaje("GRP", 3, "C");
    const QString per = PAZ83::ObtenerMensaje("GRP", 4, "C") + ": ";
    GrabarPresentador();
    {
        SCOPED_TRACE("todos los registros con errores");
        // Two withholders of one recipient each: every group is kept, numbered as the counter goes.
        GrabarDeclarante(strRET1, U("ARRIBA S.A."), "N", "");
        GrabarDeclarante(strRET2, U("BEHEAN S.L."), "N", "");
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
        // An all-zero phone damages the submitter and the key 'Z' every recipient, as neither
        // update has a WHERE. The withholders already fail through their empty access mark.
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PRESENTADOR SET TEL_CONTACTO = '000000000'")));
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET CLAVE_PER = 'Z'")));
        Gestor();
        ResponderImpresion();
        ResponderArbol();
        EXPECT_FALSE(Ejecutar("P", Filas({strRET1, strRET2})));
        // Each entry reads key|parent|type|caption; a root group has an empty parent, hence the
        // double bar.
        EXPECT_EQ(Grupos(), QStringList({"K_1||INFORMATIVO|" + pre + "PEREZ PEREZ JUAN",
                                         "K_2||INFORMATIVO|" + ret + "ARRIBA S.A.", "K_3|K_2|GRUPO|" + pers,
                                         "K_4|K_3|INFORMATIVO|" + per + "ARANA URIBE JON",
                                         "K_5||INFORMATIVO|" + ret + "BEHEAN S.L.", "K_6|K_5|GRUPO|" + pers,
                                         "K_7|K_6|INFORMATIVO|" + per + "BILBAO GOIKOA ANE"}));
        // The window showed them all, each withholder with its message and each recipient with its
        // own errors.
        ASSERT_EQ(gruposArbol.size(), 7);
        // Positions count from 0 and keys from 1, so 1 and 4 are the withholders K_2 and K_5.
        for (const int i : {1, 4})
            EXPECT_EQ(gruposArbol[i].section(u'|', 2), Pan(24)) << i;
        // One bar only separates key and caption; more than one means at least one message
        // follows.
        for (const int i : {0, 3, 6})
            EXPECT_GT(gruposArbol[i].count(u'|'), 1) << i;
        // The recipients' groups hold no message of their own. They are kept because a group below
        // them does.
        for (const int i : {2, 5})
            EXPECT_EQ(gruposArbol[i].count(u'|'), 1) << i;
        NadaAlModulo();
    }
    {
        SCOPED_TRACE("un perceptor con errores entre dos válidos");
        Olvidar();
        // Olvidar leaves the submitter as the block above damaged it, so its phone is made valid
        // again here.
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PRESENTADOR SET TEL_CONTACTO = '944000001'")));
        GrabarDeclarante(strRET1, U("ARRIBA S.A."));
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        GrabarLinea(strRET1, Nif(33333333), U("BILBAO GOIKOA ANE"));
        GrabarLinea(strRET1, Nif(44444444), U("URIBE ZABALA MIREN"));
        ASSERT_TRUE(
            bd->booEjecutar(U("UPDATE PERCEPTOR SET CLAVE_PER = 'Z' WHERE NIF = '%1'").arg(Nif(33333333))));
        Gestor();
        ResponderImpresion();
        ResponderArbol();
        EXPECT_FALSE(Ejecutar("P", Filas({strRET1})));
        // The valid recipients' numbers (K_3, K_5) are used, their groups not kept.
        EXPECT_EQ(Grupos(), QStringList({"K_1||INFORMATIVO|" + ret + "ARRIBA S.A.", "K_2|K_1|GRUPO|" + pers,
                                         "K_4|K_2|INFORMATIVO|" + per + "BILBAO GOIKOA ANE"}));
        const auto& grupos = *gp->objArbolErrores()->colErrores();
        ASSERT_NE(grupos.pItem(U("K_2")), nullptr);
        QStringList hijos;
        // A dropped group must also leave its parent's list of children, or K_2 would still point
        // to K_3 and K_5, which are no longer in the collection.
        for (const auto& h : grupos.pItem(U("K_2"))->colHijos())
            hijos << h.valor;
        EXPECT_EQ(hijos, QStringList({"K_4"}));
        // The count of a group takes in the groups below it, which it looks up in the collection
        // passed. K_1 is the only root here, so its count must equal the tree's total.
        EXPECT_EQ(grupos.pItem(U("K_1"))->lngNumeroErrores(grupos), gp->objArbolErrores()->lngNumErrores());
        EXPECT_GT(gp->objArbolErrores()->lngNumErrores(), 0);
        NadaAlModulo();
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(RecorridoPresentacion, UnArbolLlenoNoGuardaGruposParaLosErroresQueRechaza) {
    // 300 recipients, each with errors: the tree stores its 500 entries and keeps the groups of the
    // recipients they went to, in order, and none for the recipients whose entries it refused.
    constexpr int intPerceptores = 300;
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    // One error per recipient would give only 300 of the 500 entries, so filling the tree depends
    // on the damaged key raising more than one error for the average recipient.
    Perceptores(strRET1, intPerceptores);
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET CLAVE_PER = 'Z'")));
    Gestor();
    ResponderImpresion();
    ResponderArbol();
    EXPECT_FALSE(Ejecutar("P", Filas({strRET1})));
    const ZJ05_GESPRE::clsArbolErrores& arbol = *gp->objArbolErrores();
    EXPECT_TRUE(arbol.booDemasiadosErrores());
    EXPECT_EQ(arbol.lngNumErrores(), ZJ05_GESPRE::clsArbolErrores::lngMAXIMO_DEFECTO);
    const QStringList grupos = Grupos();
    ASSERT_GT(grupos.size(), 3);
    // Two groups for the withholder and its recipients plus one per recipient would make 302;
    // fewer proves that some recipients got none.
    EXPECT_LT(grupos.size(), 2 + intPerceptores);
    EXPECT_EQ(grupos.mid(0, 2),
              QStringList({"K_1||INFORMATIVO|" + PAZ83::ObtenerMensaje("GRP", 2, "C") + ": ARRIBA S.A.",
                           "K_2|K_1|GRUPO|" + PAZ83::ObtenerMensaje("GRP", 3, "C")}));
    int32_t lngEntradas = 0;
    int i = 0;
    for (const auto& g : *arbol.colErrores()) {
        if (i >= 2) {
            // Every recipient fails until the tree is full, so here no number is skipped and
            // position i holds K_(i+1): the first recipient, at position 2, is K_3.
            EXPECT_EQ(g.valor.strClave(), U("K_%1").arg(i + 1));
            EXPECT_EQ(g.valor.strClavePadre(), U("K_2"));
            EXPECT_FALSE(g.valor.colErrores().empty()) << g.valor.strClave().toStdString();
        }
        // Summed over all the groups, the first two included, so that the total can be compared
        // with the tree's own count: no stored entry may lack its group.
        lngEntradas += static_cast<int32_t>(g.valor.colErrores().size());
        ++i;
    }
    EXPECT_EQ(lngEntradas, arbol.lngNumErrores());
    EXPECT_EQ(gruposArbol.size(), grupos.size());
    NadaAlModulo();
}

TEST_F(RecorridoPresentacion, OpcionesCanceladasDejanCuatroFicherosVacios) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    // The files are filled beforehand so that finding them empty proves that the cancelled run
    // cleared them.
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
    // The language is set both in the manager and in the presentation, and the message expected
    // below is the one in "E".
    presentacion.strIdioma = U("E");
    bool booVentana = false;
    // The handler closes the window itself, as nobody is there to answer it. It captures
    // booVentana by reference, so the flag must outlive the run.
    ventanas.Agregar(U("F_PRESENTADOR"), [&](QDialog& d) {
        booVentana = true;
        d.done(QDialog::Rejected);
    });
    EXPECT_FALSE(Ejecutar("P", Filas({strRET1})));
    EXPECT_TRUE(booVentana);
    EXPECT_EQ(Cajas(), QStringList({PAZ83::gstrTITULO + ": " + PAZ83::ObtenerMensaje("PAN", 23, "E")}));
    EXPECT_TRUE(Temporales().isEmpty());
    // Unlike a cancelled run, which leaves four empty files, this one leaves none.
    EXPECT_TRUE(QDir(strPrograma).entryList({U("QVS*")}).isEmpty());
}

TEST_F(RecorridoPresentacion, CuarentaMilPerceptoresDeUnRetenedor) {
    constexpr int intPerceptores = 40000;
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    // This line is the template for the copies below. It must be the only one in PERCEPTOR at that
    // point, since the insert joins every row there with every number.
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    // The same list serves as the target columns and, with "p." put before each name, as the
    // source. The separator must stay exactly ", " because the replacement looks for it.
    const char* columnas = "NOMBRE_REP, PRO_DES_REP, PRO_COD_REP, CLAVE_PER, SUBCLAVE, DISCAPACIDAD, CEUTAMELILLA, "
                           "EJ_DEVENGO, IMP_PERC_INT, SIGNO_PERC_INT, VAL_PERC_ESP, SIGNO_PERC_ESP, ING_CUEN_EFEC, "
                           "ING_CUEN_REP, TOTAL_DESCEND, CANT_NO_INTEG, RETEN_PRACT, MARCAGASTOS, GAS_SEG_SOC, "
                           "PENS_COMP_CONY";
    // The numbers run from 2 to 40000, giving 39999 copies that make 40000 lines with the
    // template. Each copy takes its number as COD_PER, so the last one can be singled out by 40000
    // further down.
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
    // One record for the withholder, one for its totals and one per recipient: 40002 lines.
    EXPECT_EQ(lineas.size(), 2 + intPerceptores);
    ASSERT_GE(lineas.size(), 2);
    EXPECT_EQ(ent.Campo(lineas[1], "TOT_PER").toInt(), intPerceptores);
    // The third field of the stamp holds the mode of the run.
    EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("I"));
    // All valid: no group kept, however many records.
    EXPECT_TRUE(Grupos().isEmpty());

    // The last recipient failing: its group numbered past 32,767.
    ASSERT_TRUE(
        bd->booEjecutar(U("UPDATE PERCEPTOR SET CLAVE_PER = 'Z' WHERE COD_PER = %1").arg(intPerceptores)));
    Gestor();
    ResponderInternet();
    ResponderArbol();
    EXPECT_FALSE(Ejecutar("I", Filas({strRET1})));
    const QStringList grupos = Grupos();
    ASSERT_EQ(grupos.size(), 3);
    EXPECT_EQ(grupos[0].section(u'|', 0, 1), U("K_1|"));
    EXPECT_EQ(grupos[1].section(u'|', 0, 1), U("K_2|K_1"));
    // K_1 and K_2 come first and recipient n takes K_(n+2), so the last is K_40002. The valid
    // recipients use up their numbers though their groups are dropped. A signed 16-bit counter
    // would hold -25534 there.
    EXPECT_EQ(grupos[2].section(u'|', 0, 1), U("K_%1|K_2").arg(2 + intPerceptores));
}

} // namespace
