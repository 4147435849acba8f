// The import object's checks during the analysis of a data file: which entities it refuses, what
// it hangs in the import error tree, the question about recipients without social-security
// expenses and the mark it leaves for the import pass.
#include "ApoyoImportador.h"

using namespace ApoyoImportador;

namespace {

class ComprobacionImportador : public PruebaImportador {
protected:
    // The texts of a group's entries, "message|field|value".
    static QStringList Entradas(const ZJ05_GESPRE::clsGrupoErrores* g) {
        QStringList r;
        if (g)
            for (const auto& e : g->colErrores())
                r << e.strMensaje + u'|' + e.strCampo + u'|' + e.strValor;
        return r;
    }
    static QStringList Hijos(const ZJ05_GESPRE::clsGrupoErrores* g) {
        QStringList r;
        if (g)
            for (const auto& h : g->colHijos())
                r << h.strClave;
        return r;
    }
    int lngGrupos() const { return ges->objArbolErrores()->colErrores()->Count(); }
    // How many boxes carried the expenses question.
    int lngPreguntas() {
        int n = 0;
        for (const auto& c : guion->cajas)
            if (c.strTexto == Mensaje("PAN", 54)) ++n;
        return n;
    }
};

TEST_F(ComprobacionImportador, UnRetenedorSinNifRechazaElRestoDelFicheroSinNodo) {
    auto mac = Mac(LineaRetenedor(U("         "), U("SIN NIF")));
    Coleccion datos = Datos(mac);
    const Validado v = Validar(datos, "RETENEDOR", U("K_1"));
    EXPECT_TRUE(v.booResultado);
    EXPECT_TRUE(v.booRechazar);
    EXPECT_FALSE(v.booExiste);
    EXPECT_TRUE(importador->booRechazarTodo);
    EXPECT_EQ(lngGrupos(), 0);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ComprobacionImportador, NodosDelRetenedorYDeSuPerceptorConSusTextos) {
    // The withholder's line carries no contact person nor province (they travel in record "8",
    // which is no import entity): its result follows the rules of the form, not looked at here.
    auto macRet = Mac(LineaRetenedor(U("B95000006"), U("acme,  s.a.")));
    Coleccion datosRet = Datos(macRet);
    Validado v = Validar(datosRet, "RETENEDOR", U("K_1"));
    EXPECT_FALSE(v.booRechazar);
    EXPECT_FALSE(v.booExiste);
    EXPECT_FALSE(importador->booRechazarTodo);

    Perceptor p;
    p.strNifRet = U("B95000006");
    p.strNombre = U("garcia   lopez, ana");
    auto macPer = Mac(LineaPerceptor(p));
    Coleccion datosPer = Datos(macRet, macPer);
    v = Validar(datosPer, "PERCEPTOR", U("K_2"), U("K_1"));
    EXPECT_TRUE(v.booResultado) << Entradas(Grupo(*ges, U("K_2"))).join(u'\n').toStdString();
    EXPECT_FALSE(v.booRechazar);
    // A recipient without errors leaves no line: the error window would show none for it.
    EXPECT_EQ(Grupo(*ges, U("K_2")), nullptr);
    // One with an error has its line, under its withholder's recipients.
    p.strProvincia = U("99");
    auto macMal = Mac(LineaPerceptor(p));
    Coleccion datosMal = Datos(macRet, macMal);
    v = Validar(datosMal, "PERCEPTOR", U("K_3"), U("K_1"));
    EXPECT_FALSE(v.booResultado);
    EXPECT_FALSE(v.booRechazar);

    // The withholder's name formatted for a company (its commas stay), the recipient's for a
    // natural person.
    const auto* ret = Grupo(*ges, U("K_1"));
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->strDescripcion(), Mensaje("GRP", 2) + U(": ACME, S.A."));
    EXPECT_EQ(ret->strTipoGrupo(), U("INFORMATIVO"));
    EXPECT_TRUE(ret->booDesplegado());
    EXPECT_EQ(Hijos(ret), (QStringList{U("K_1_PER"), U("K_1_GAS")}));
    const auto* per = Grupo(*ges, U("K_1_PER"));
    const auto* gas = Grupo(*ges, U("K_1_GAS"));
    ASSERT_TRUE(per && gas);
    EXPECT_EQ(per->strDescripcion(), Mensaje("GRP", 3) + U(": "));
    EXPECT_EQ(gas->strDescripcion(), Mensaje("GRP", 5) + U(": "));
    EXPECT_EQ(gas->strDescripcion(), U("Perceptores sin gastos de Seguridad Social: "));
    EXPECT_EQ(per->strTipoGrupo(), U("GRUPO"));
    EXPECT_EQ(Hijos(per), QStringList{U("K_3")});
    const auto* rec = Grupo(*ges, U("K_3"));
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->strDescripcion(), Mensaje("GRP", 4) + U(": GARCIA LOPEZ ANA"));
    EXPECT_EQ(rec->strTipoGrupo(), U("INFORMATIVO"));
    EXPECT_TRUE(rec->booDesplegado());
    EXPECT_FALSE(Entradas(rec).isEmpty());
    EXPECT_TRUE(Cajas().isEmpty());

    // Once the withholder is stored, both say so.
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000006", "ACME"));
    auto importador2 = std::make_shared<PAZ83::clsImportador>();
    importador = importador2;
    ges->objArbolErrores()->Inicializar();
    EXPECT_TRUE(Validar(datosRet, "RETENEDOR", U("K_1")).booExiste);
    EXPECT_TRUE(Validar(datosPer, "PERCEPTOR", U("K_2"), U("K_1")).booExiste);
}

TEST_F(ComprobacionImportador, LosTextosDelArbolEnEuskera) {
    importador->strIdioma = U("E");
    auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
    Coleccion datos = Datos(macRet);
    Validar(datos, "RETENEDOR", U("K_1"));
    ASSERT_NE(Grupo(*ges, U("K_1_GAS")), nullptr);
    EXPECT_EQ(Grupo(*ges, U("K_1"))->strDescripcion(), U("Atxikitzailea: ACME"));
    EXPECT_EQ(Grupo(*ges, U("K_1_GAS"))->strDescripcion(),
              U("Gizarte Segurantzako gasturik gabeko hartzaileak: "));
}

TEST_F(ComprobacionImportador, ElPerceptorEsDeSuRetenedorSiElNifSoloDifiereEnMayusculasYBlancos) {
    struct Caso {
        const char* retenedor;
        const char* perceptor;
        bool booSuyo;
    } casos[] = {
        {"B95000001", "B95000001", true},  {"B95000001", "b95000001", true},
        {"B9500001", " b9500001", true}, // blanks around
        {"B95000001", "B95000002", false}, {"B95000001", "", false},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.retenedor) + " / " + c.perceptor);
        ges->objArbolErrores()->Inicializar();
        auto macRet = Mac(LineaRetenedor(U(c.retenedor), U("ACME")));
        Coleccion datosRet = Datos(macRet);
        const QString strRet = QStringLiteral("K_%1").arg(++k);
        Validar(datosRet, "RETENEDOR", strRet);
        Perceptor p;
        p.strNifRet = U(c.perceptor);
        p.strProvincia = U("99"); // an error, so that one of its own shows in the tree
        auto macPer = Mac(LineaPerceptor(p));
        Coleccion datosPer = Datos(macRet, macPer);
        const QString strPer = QStringLiteral("K_%1").arg(++k);
        const Validado v = Validar(datosPer, "PERCEPTOR", strPer, strRet);
        EXPECT_EQ(v.booResultado, !c.booSuyo) << "another withholder's recipient is no error";
        EXPECT_EQ(v.booRechazar, !c.booSuyo);
        EXPECT_EQ(Grupo(*ges, strPer) != nullptr, c.booSuyo);
        // Another withholder's recipient is not an error: no box, and the file goes on.
        EXPECT_FALSE(importador->booRechazarTodo);
        EXPECT_TRUE(Cajas().isEmpty());
    }
}

TEST_F(ComprobacionImportador, UnPerceptorSinNifSeRechazaSinNodo) {
    auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
    Coleccion datosRet = Datos(macRet);
    Validar(datosRet, "RETENEDOR", U("K_1"));
    Perceptor p;
    p.strNifPer.clear();
    auto macPer = Mac(LineaPerceptor(p));
    Coleccion datosPer = Datos(macRet, macPer);
    const Validado v = Validar(datosPer, "PERCEPTOR", U("K_2"), U("K_1"));
    EXPECT_TRUE(v.booResultado);
    EXPECT_TRUE(v.booRechazar);
    EXPECT_EQ(Grupo(*ges, U("K_2")), nullptr);
}

TEST_F(ComprobacionImportador, UnMenorSeNombraPorSuRepresentante) {
    auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
    Coleccion datosRet = Datos(macRet);
    Validar(datosRet, "RETENEDOR", U("K_1"));
    Perceptor p;
    p.strNifPer.clear();
    p.strNifRep = U("22222222J");
    p.strNombre = U("Ruiz Gil, Pedro");
    p.strProvincia = U("99"); // an error, so that its line shows in the tree
    auto macPer = Mac(LineaPerceptor(p));
    Coleccion datosPer = Datos(macRet, macPer);
    const Validado v = Validar(datosPer, "PERCEPTOR", U("K_2"), U("K_1"));
    EXPECT_FALSE(v.booRechazar);
    ASSERT_NE(Grupo(*ges, U("K_2")), nullptr);
    EXPECT_EQ(Grupo(*ges, U("K_2"))->strDescripcion(), Mensaje("GRP", 4) + U(": RUIZ GIL PEDRO"));
}

TEST_F(ComprobacionImportador, LasCorreccionesDeLaLineaYLasReglasHacenErroneaLaEntidad) {
    auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
    Coleccion datosRet = Datos(macRet);
    Validar(datosRet, "RETENEDOR", U("K_1"));

    // A correction of the record format engine: erroneous though the record passes its rules.
    Coleccion modificaciones;
    auto m = Coleccion::Nueva();
    m->booAgregar(Variante(U("Valor corregido")), U("ERROR_DESCRIPCION"));
    m->booAgregar(Variante(U("Subclave")), U("CAMPO_DESCRIPCION"));
    m->booAgregar(Variante(U("02")), U("CAMPO_VALOR"));
    modificaciones.booAgregar(Variante(m));
    Perceptor p;
    auto macPer = Mac(LineaPerceptor(p));
    Coleccion datosPer = Datos(macRet, macPer);
    Validado v = Validar(datosPer, "PERCEPTOR", U("K_2"), U("K_1"), modificaciones);
    EXPECT_FALSE(v.booResultado);
    EXPECT_FALSE(v.booRechazar);
    EXPECT_EQ(Entradas(Grupo(*ges, U("K_2"))), QStringList{U("Valor corregido|Subclave|02")});
    EXPECT_EQ(modificaciones.Count(), 1);

    // A recipient that breaks a rule of the form: its errors under its node.
    p.strNifPer = U("12345678A");
    auto macMal = Mac(LineaPerceptor(p));
    Coleccion datosMal = Datos(macRet, macMal);
    v = Validar(datosMal, "PERCEPTOR", U("K_3"), U("K_1"));
    EXPECT_FALSE(v.booResultado);
    EXPECT_FALSE(Entradas(Grupo(*ges, U("K_3"))).isEmpty());
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ComprobacionImportador, OtraEntidadNoSeReconoce) {
    auto mac = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
    Coleccion datos;
    datos.booAgregar(Variante(mac), U("OTROS"));
    const Validado v = Validar(datos, "OTROS", U("K_1"));
    EXPECT_TRUE(v.booResultado);
    EXPECT_FALSE(v.booRechazar);
    EXPECT_EQ(Cajas(), QStringList{PAZ83::gstrTITULO + U(": Objeto no reconocido")});
    EXPECT_EQ(lngGrupos(), 0);
}

// Two recipients of key A with income and no expenses: one question for the pair.
TEST_F(ComprobacionImportador, LaPreguntaDeGastosUnaVezYSuRespuestaParaTodos) {
    for (const bool booSi : {true, false}) {
        SCOPED_TRACE(booSi ? "yes" : "no");
        importador = std::make_shared<PAZ83::clsImportador>();
        ges->objAppImportacion(importador);
        ges->objArbolErrores()->Inicializar();
        guion->cajas.clear();
        auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
        Perceptor p;
        p.strClave = U("A");
        p.strSubclave.clear();
        auto mac1 = Mac(LineaPerceptor(p));
        p.strNifPer = U("22222222J");
        auto mac2 = Mac(LineaPerceptor(p));
        const QString strClaveMarca =
            QStringLiteral("K_%1").arg(PAZ83::goGestorObjetos->lngContador(U("PERCEPTOR"), U("MARCAGASTOS")));
        ASSERT_EQ(strClaveMarca, U("K_424"));
        ASSERT_TRUE(mac1->booExiste(strClaveMarca)) << "every line carries the mark";
        ConAsistente([&](F_IMPORTAR&) {
            guion->EncolarRespuesta(booSi ? Plataforma::RespuestaDialogo::Si
                                          : Plataforma::RespuestaDialogo::No);
            Coleccion datosRet = Datos(macRet);
            Validar(datosRet, "RETENEDOR", U("K_1"));
            Coleccion d1 = Datos(macRet, mac1);
            Coleccion d2 = Datos(macRet, mac2);
            EXPECT_FALSE(Validar(d1, "PERCEPTOR", U("K_2"), U("K_1")).booRechazar);
            EXPECT_FALSE(Validar(d2, "PERCEPTOR", U("K_3"), U("K_1")).booRechazar);
        });
        EXPECT_EQ(lngPreguntas(), 1);
        EXPECT_EQ(mac1->Item(strClaveMarca).strCStr().trimmed(), booSi ? U("S") : QString());
        EXPECT_EQ(mac2->Item(strClaveMarca).strCStr().trimmed(), booSi ? U("S") : QString());
    }
}

TEST_F(ComprobacionImportador, SinPreguntaDeGastosFueraDelCaso) {
    struct Caso {
        const char* nombre;
        std::function<void(Perceptor&)> cambio;
    } casos[] = {
        {"accrual year 2004", [](Perceptor& p) { p.strDevengo = U("2004"); }},
        {"negative income", [](Perceptor& p) { p.strSignoInt = U("N"); }},
        {"key B", [](Perceptor& p) { p.strClave = U("B"); }},
        {"expenses", [](Perceptor& p) { p.strGastos = U("1000"); }},
        {"key a in lower case", [](Perceptor& p) { p.strClave = U("a"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        importador = std::make_shared<PAZ83::clsImportador>();
        ges->objAppImportacion(importador);
        ges->objArbolErrores()->Inicializar();
        guion->cajas.clear();
        auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
        Perceptor p;
        p.strClave = U("A");
        p.strSubclave.clear();
        c.cambio(p);
        auto mac = Mac(LineaPerceptor(p));
        ConAsistente([&](F_IMPORTAR&) {
            Coleccion datosRet = Datos(macRet);
            Validar(datosRet, "RETENEDOR", U("K_1"));
            Coleccion d = Datos(macRet, mac);
            Validar(d, "PERCEPTOR", U("K_2"), U("K_1"));
        });
        EXPECT_EQ(lngPreguntas(), 0);
    }
}

// The fixed rule of amounts that the data file does not carry in cents: "." separates the
// decimals whatever the machine's language.
TEST_F(ComprobacionImportador, UnImporteSinTagDeFicheroSeLeeConPunto) {
    // A definition of the test's own beside the system's: one amount without the file's tag.
    const QString strDef = dir.filePath(U("DEFS.MDB"));
    ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strDef));
    Sqlite3(strDef, U("SELECT 1")); // readable
    {
        QProcess p;
        p.start(
            QStandardPaths::findExecutable(U("sqlite3")),
            {strDef,
             U("INSERT INTO OBJETOS SELECT 'PRUEBA', ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, "
               "VAL_DEF, NUM, '', 900 + ORDEN, NULL, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, "
               "TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD FROM OBJETOS WHERE "
               "OBJETO = 'PERCEPTOR' AND CAMPO IN ('IMP_PERC_INT', 'EJ_DEVENGO')")});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    ASSERT_TRUE(almac.booConectar(strDef, false, true));
    auto objetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
    {
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(almac);
        ASSERT_TRUE(objetos->booCargarGestorObjetos(origen));
    }
    const QString strImporte =
        QStringLiteral("K_%1").arg(objetos->lngContador(U("PRUEBA"), U("IMP_PERC_INT")));
    const QString strAno = QStringLiteral("K_%1").arg(objetos->lngContador(U("PRUEBA"), U("EJ_DEVENGO")));
    std::swap(PAZ83::goGestorObjetos, objetos);
    const QLocale local = QLocale();
    QLocale::setDefault(QLocale(QLocale::Basque, QLocale::Spain));
    struct Caso {
        const char* importe;
        const char* ano;
        const char* esperado;
        int32_t lngAno;
    } casos[] = {
        {"1234.56", "2005", "1234.56", 2005},
        {" -7.5 ", "2004.5", "-7.5", 2004}, // halves to the even year
        {"", "2005.5", "0", 2006},
        {"12", "abc", "12", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        Coleccion mac;
        mac.booAgregar(Variante(U(c.importe)), strImporte);
        mac.booAgregar(Variante(U(c.ano)), strAno);
        Coleccion rec;
        ASSERT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("PRUEBA"), rec));
        EXPECT_TRUE(importador->booObtenerObjetoDesdeMAC(mac, rec, U("PRUEBA")));
        EXPECT_EQ(Importe(rec, "PRUEBA", "IMP_PERC_INT"), M(c.esperado));
        EXPECT_EQ(Entero(rec, "PRUEBA", "EJ_DEVENGO"), c.lngAno);
    }
    // One that is no amount: told, the property keeps its value.
    Coleccion mac;
    mac.booAgregar(Variante(U("1.234,56")), strImporte);
    Coleccion rec;
    ASSERT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("PRUEBA"), rec));
    EXPECT_FALSE(importador->booObtenerObjetoDesdeMAC(mac, rec, U("PRUEBA")));
    EXPECT_EQ(Importe(rec, "PRUEBA", "IMP_PERC_INT"), M("0"));
    EXPECT_EQ(Cajas(), QStringList{U("Obtener Objeto desde MAC: ") + Mensaje("IMPORTAR", 47) +
                                   U(": IMP_PERC_INT = '1.234,56'")});
    QLocale::setDefault(local);
    std::swap(PAZ83::goGestorObjetos, objetos);
    almac.CerrarBD();
}

} // namespace

// A recipient whose field holds what its property cannot (a text longer than its property, a
// negative number where none is admitted, an amount of more digits than its property keeps) is
// refused alone, with the reason naming the recipient, the field and the value; within the limits
// it is taken. The shipped layout cannot carry such values: the fields are changed after the engine.
TEST_F(ComprobacionImportador, UnPerceptorConUnValorQueNoCabeSeRechazaDiciendoPorQue) {
    auto macRet = Mac(LineaRetenedor(U("B95000006"), U("ACME, S.A.")));
    Coleccion datosRet = Datos(macRet);
    Validar(datosRet, "RETENEDOR", U("K_1"));
    struct Caso {
        const char* szNombre;
        const char* szClave;
        QString strValor;
        bool booCabe;
        const char* szCampo; // the property's description
    };
    const Caso casos[] = {
        {"name of 40", "K_503", QString(40, u'A'), true, ""},
        {"name of 41", "K_503", QString(41, u'A'), false, "nombre o razón social del perceptor"},
        {"subkey of two digits", "K_410", U("12"), true, ""},
        {"subkey negative", "K_410", U("-1"), false, "Subclave"},
        {"subkey of three digits", "K_410", U("123"), false, "Subclave"},
        {"pay of 13 digits", "K_414", U("9999999999999"), true, ""},
        {"pay of 14 digits", "K_414", U("12345678901234"), false, "Percepción dineraria"},
    };
    int k = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Perceptor p;
        p.strNifRet = U("B95000006");
        auto mac = Mac(LineaPerceptor(p));
        ASSERT_TRUE(mac->booAsignar(U(c.szClave), Variante(c.strValor)));
        Coleccion datos = Datos(macRet, mac);
        importador->strMotivoRechazo.clear();
        const Validado v = Validar(datos, "PERCEPTOR", U("K_%1").arg(k++), U("K_1"));
        EXPECT_EQ(v.booRechazar, !c.booCabe) << importador->strMotivoRechazo.toStdString();
        if (c.booCabe) {
            EXPECT_TRUE(importador->strMotivoRechazo.isEmpty()) << importador->strMotivoRechazo.toStdString();
            continue;
        }
        EXPECT_TRUE(v.booResultado);
        const QString strMotivo = importador->strMotivoRechazo;
        for (const QString& s : {Mensaje("GRP", 4) + U(" 11111111H"), U(c.szCampo), c.strValor})
            EXPECT_TRUE(strMotivo.contains(s)) << s.toStdString() << "\n" << strMotivo.toStdString();
    }
    EXPECT_FALSE(importador->booRechazarTodo);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}
