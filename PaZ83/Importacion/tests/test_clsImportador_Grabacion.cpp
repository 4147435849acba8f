// The import object's import pass: what a withholder and its recipients leave in the working
// database (read back by the sqlite3 tool), the replacement of stored recipients, and the mends:
// every save looked at, one transaction for the pass with a savepoint for each withholder, so
// that a failure undoes that withholder alone and says so.
#include "ApoyoImportador.h"

using namespace ApoyoImportador;

namespace {

// Runs whole import passes against a working database and compares the rows, marks, listed texts
// and message boxes they leave. Entidades turns text lines into entity data, Pasada announces the
// pass with AntesDeImportar and hands the entities over in file order, and the cases then query
// the tables. Order matters: a recipient belongs to the withholder before it, and the call told
// that no entity follows is the one that closes the pass. Cases about stored data write it
// beforehand, and some failure cases install a trigger that refuses one NIF.
class GrabacionImportador : public PruebaImportador {
protected:
    // The entities of a file's lines ("1" withholders, "2" recipients of the one before), each
    // with its entity data set as the wizard hands it.
    struct Entrada {
        QString strEntidad;
        Coleccion datos;
    };
    // The list has to start with a "1" line: ret is null until one is met, and a recipient line
    // takes whatever ret holds at that moment. Lines "1", "2", "2", "1" give a withholder, two
    // recipients sharing its collection, and a second withholder.
    static std::vector<Entrada> Entidades(const QStringList& lineas) {
        std::vector<Entrada> r;
        std::shared_ptr<Coleccion> ret;
        for (const QString& l : lineas) {
            auto mac = Mac(l);
            if (l.startsWith(u'1')) {
                ret = mac;
                r.push_back({U("RETENEDOR"), Datos(ret)});
            } else {
                r.push_back({U("PERCEPTOR"), Datos(ret, mac)});
            }
        }
        return r;
    }
    // The import pass over them: each call's result, the texts listed.
    std::vector<bool> Pasada(std::vector<Entrada>& entradas, QStringList& textos,
                             bool booReemplazar = false) {
        F_IMPORTAR frm;
        // Called once for the pass, before its first entity, and not again between withholders.
        importador->AntesDeImportar(frm);
        std::vector<bool> r;
        for (size_t i = 0; i < entradas.size(); ++i) {
            // The import object learns from this name whether more entities are coming. It is
            // empty for the last one, which makes that call commit the pass; a name there would
            // leave the transaction open.
            const QString strSig = i + 1 < entradas.size() ? entradas[i + 1].strEntidad : QString();
            // The temporary byte arrays live until the whole expression ends, so both pointers
            // stay valid during the call.
            r.push_back(Importar(entradas[i].datos, entradas[i].strEntidad.toLatin1().constData(), textos,
                                 strSig.toLatin1().constData(), booReemplazar));
        }
        return r;
    }
    std::vector<bool> Pasada(const QStringList& lineas, QStringList& textos, bool booReemplazar = false) {
        // Kept in a named variable because the other overload takes a non-const reference, which a
        // temporary cannot bind to.
        auto e = Entidades(lineas);
        return Pasada(e, textos, booReemplazar);
    }
    // A recipient stored for a withholder, outside the import.
    void PerceptorGuardado(const char* nifRet, const char* nif, int codPer) {
        // The same person may be stored as recipient of several withholders. OR IGNORE lets the
        // second insertion pass and leaves the existing row and its name untouched.
        bd->booEjecutar(
            QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'GUARDADO')")
                .arg(U(nif)));
        // The apostrophe is doubled in the withholder's NIF alone, so nif must come without one.
        // COD_REP is fixed at '0', and codPer is chosen by the caller, who must keep it distinct
        // from the row numbers already used.
        bd->booEjecutar(QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER) "
                                       "VALUES ('%1', '%2', '0', %3, 'A')")
                            .arg(U(nifRet).replace(u'\'', U("''")), U(nif))
                            .arg(codPer));
    }
    // Builds the line listed for a withholder that was undone: message 40, its NIF in parentheses,
    // then message n as the reason. In these cases n is 41 when the withholder's own row is
    // refused and 44 when one of its recipients is.
    static QString Texto40(const char* nif, int n) {
        return Mensaje("IMPORTAR", 40) + U(" (") + U(nif) + U("): ") + Mensaje("IMPORTAR", n);
    }
};

// The plain case on empty tables, where recipient rows are numbered from 1. The two kinds of name
// are formatted differently: the withholder's is put in capitals and keeps its comma ("ACME,
// S.A."), while a recipient's loses it ("Ruiz Gil, Pedro" becomes "RUIZ GIL PEDRO").
TEST_F(GrabacionImportador, UnRetenedorNuevoConSuDeclaracionSuMarcaYSusPerceptores) {
    Perceptor p1;
    Perceptor p2;
    p2.strNifPer = U("22222222J");
    p2.strNombre = U("Ruiz Gil, Pedro");
    QStringList textos;
    const auto r = Pasada(
        {LineaRetenedor(U("B95000001"), U("Acme, S.A.")), LineaPerceptor(p1), LineaPerceptor(p2)}, textos);
    EXPECT_EQ(r, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(textos.isEmpty()) << textos.join(u'\n').toStdString();
    EXPECT_TRUE(Cajas().isEmpty());
    // With no complementary or substitutive mark the type is N, and with no contact name on the
    // line the contact type is O.
    EXPECT_EQ(Filas("SELECT NIF, TIPO, TIPO_CONTACTO, EJERCICIO, DESTINO FROM RETENEDOR"),
              QStringList{U("B95000001|N|O|2005|-")});
    EXPECT_EQ(Filas("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'B95000001'"), QStringList{U("ACME, S.A.")});
    EXPECT_EQ(Filas("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION"), QStringList{U("B95000001")});
    EXPECT_EQ(Filas("SELECT P.NIF_RET, P.NIF, P.COD_REP, P.COD_PER, S.NOMBRE, P.CLAVE_PER, P.SUBCLAVE, "
                    "P.IMP_PERC_INT, P.RETEN_PRACT, S.PRO_COD, S.PRO_DES FROM PERCEPTOR P JOIN PERSONAS S "
                    "ON S.NIF = P.NIF ORDER BY P.COD_PER"),
              (QStringList{U("B95000001|11111111H|0|1|GARCIA LOPEZ ANA|B|2|1000|150|48|VIZCAYA"),
                           U("B95000001|22222222J|0|2|RUIZ GIL PEDRO|B|2|1000|150|48|VIZCAYA")}));
}

// The complementary mark is looked at first, so "C" with "S" gives C. Both marks count in capitals
// only: "c" with "S" falls through to S, and a lone "s" leaves the normal type N.
TEST_F(GrabacionImportador, ElTipoDeLaDeclaracionPorComplementariaYSustitutiva) {
    struct Caso {
        const char* complementaria;
        const char* sustitutiva;
        const char* tipo;
    } casos[] = {
        {"C", "", "C"}, {"C", "S", "C"}, {"c", "S", "S"}, {"", "S", "S"}, {"", "s", "N"}, {"", "", "N"},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.complementaria) + "/" + c.sustitutiva);
        // A fresh NIF for each case, because a withholder already stored is not written again and
        // would keep the type of the case before.
        const QString strNif = QStringLiteral("B9500000%1").arg(++i);
        QStringList textos;
        Pasada({LineaRetenedor(strNif, U("ACME"),
                               {{"COMPLEMENTARIA", U(c.complementaria)}, {"SUSTITUTIVA", U(c.sustitutiva)}})},
               textos);
        EXPECT_TRUE(textos.isEmpty());
        EXPECT_EQ(
            Sqlite3(strRutaW, QStringLiteral("SELECT TIPO FROM RETENEDOR WHERE NIF = '%1'").arg(strNif)),
            QStringList{U(c.tipo)});
    }
}

// The contact person: the withholder itself when its formatted contact name is its name, the
// submitter's when it is the submitter's contact name, another one otherwise. The data file's
// withholder line carries no contact name: this line has one.
TEST_F(GrabacionImportador, ElContactoDelRetenedorEsElMismoElDelPresentadorUOtro) {
    struct Caso {
        const char* nombre;
        const char* contacto;
        const char* tipo;
    } casos[] = {
        {"ACME SA", "acme  sa", "R"},
        {"ACME SA", "perez juan", "P"}, // the submitter's "Perez, Juan"
        {"ACME SA", "LOPEZ ANA", "O"},
        {"ACME SA", "", "O"},
    };
    // Items are keyed by their position, so the key of the contact name is worked out from the
    // field's counter instead of being written here as a fixed number.
    const QString strContacto =
        QStringLiteral("K_%1").arg(PAZ83::goGestorObjetos->lngContador(U("RETENEDOR"), U("NOM_CONTACTO")));
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contacto);
        const QString strNif = QStringLiteral("B9500000%1").arg(++i);
        auto mac = Mac(LineaRetenedor(strNif, U(c.nombre)));
        // Added before Datos builds the entity, so that the data handed to the pass includes the
        // contact. Names are compared once formatted: "acme  sa", with its two spaces and small
        // letters, still equals "ACME SA" and gives R.
        mac->booAgregar(Variante(U(c.contacto)), strContacto);
        std::vector<Entrada> e;
        e.push_back({U("RETENEDOR"), Datos(mac)});
        QStringList textos;
        Pasada(e, textos);
        EXPECT_EQ(Sqlite3(strRutaW,
                          QStringLiteral("SELECT TIPO_CONTACTO FROM RETENEDOR WHERE NIF = '%1'").arg(strNif)),
                  QStringList{U(c.tipo)});
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

// The collection holds just two items, the NIF under K_201 and the name under K_202, and the
// import still takes it as a withholder. The name is trimmed and put in capitals. The contact type
// is not derived on this path: it comes out as P, where a full line without a contact gives O.
TEST_F(GrabacionImportador, UnRetenedorEnFormaCortaTomaNifYNombrePorPosicion) {
    auto mac = Coleccion::Nueva();
    mac->booAgregar(Variante(U("B95000001")), U("K_201"));
    mac->booAgregar(Variante(U("  acme, s.a.  ")), U("K_202"));
    std::vector<Entrada> e;
    e.push_back({U("RETENEDOR"), Datos(mac)});
    QStringList textos;
    EXPECT_EQ(Pasada(e, textos), std::vector<bool>{true});
    EXPECT_EQ(Filas("SELECT R.NIF, S.NOMBRE, R.TIPO, R.TIPO_CONTACTO FROM RETENEDOR R JOIN PERSONAS S ON "
                    "S.NIF = R.NIF"),
              QStringList{U("B95000001|ACME, S.A.|N|P")}); // TIPO and TIPO_CONTACTO at their defaults
}

// Each case alters one default recipient, imports it under its own withholder and evaluates an SQL
// expression on the stored row. Amounts on the line carry two implied decimals, so "15000" is
// stored as 150 and "1234" as 12.34, before the sign is applied.
TEST_F(GrabacionImportador, LosValoresDeUnPerceptorComoLosGuarda) {
    struct Caso {
        const char* nombre;
        std::function<void(Perceptor&)> cambio;
        // An SQL expression, not just a column name: it is placed as it stands between SELECT and
        // FROM PERCEPTOR.
        const char* consulta;
        const char* esperado;
    } casos[] = {
        {"blank disability", [](Perceptor& p) { p.strDiscapacidad.clear(); }, "DISCAPACIDAD", "0"},
        {"Ceuta 2", [](Perceptor& p) { p.strCeuta = U("2"); }, "IFNULL(CEUTAMELILLA, 0)",
         "0"}, // a zero is kept as NULL
        {"Ceuta 1", [](Perceptor& p) { p.strCeuta = U("1"); }, "CEUTAMELILLA", "1"},
        {"sign n",
         [](Perceptor& p) {
             // A small "n" negates the amount as a capital one does, and the sign column keeps the
             // letter as it came: 15000 with "n" is read back as "-150 n".
             p.strSignoInt = U("n");
             p.strImporteInt = U("15000");
         },
         "IMP_PERC_INT || ' ' || SIGNO_PERC_INT", "-150 n"},
        {"sign of the kind",
         [](Perceptor& p) {
             p.strSignoEsp = U("N");
             p.strImporteEsp = U("1234");
         },
         "VAL_PERC_ESP", "-12.34"},
        {"unknown province", [](Perceptor& p) { p.strProvincia = U("77"); },
         "(SELECT PRO_COD || '/' || IFNULL(PRO_DES, '') FROM PERSONAS WHERE NIF = PERCEPTOR.NIF)", "77/"},
        {"representative only",
         [](Perceptor& p) {
             // With no NIF of its own, the recipient is stored under the representative's NIF with
             // COD_REP 1, and the formatted name goes to NOMBRE_REP.
             p.strNifPer.clear();
             p.strNifRep = U("33333333P");
             p.strNombre = U("Ruiz, Ana");
         },
         "NIF || '|' || COD_REP || '|' || NOMBRE_REP", "33333333P|1|RUIZ ANA"},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString strNif = QStringLiteral("B9500000%1").arg(++i);
        Perceptor p;
        p.strNifRet = strNif;
        c.cambio(p);
        QStringList textos;
        const auto r = Pasada({LineaRetenedor(strNif, U("ACME")), LineaPerceptor(p)}, textos);
        EXPECT_EQ(r, (std::vector<bool>{true, true})) << textos.join(u'\n').toStdString();
        // Read straight after its own pass. The recipients of the first six cases share one NIF
        // and so one PERSONAS row, which a later import rewrites: the sixth case finds province 77
        // there where the earlier ones had left 48.
        EXPECT_EQ(Sqlite3(strRutaW, QStringLiteral("SELECT %1 FROM PERCEPTOR WHERE NIF_RET = '%2'")
                                        .arg(U(c.consulta), strNif)),
                  QStringList{U(c.esperado)});
        EXPECT_TRUE(Cajas().isEmpty());
    }
    // Row numbers one after another over the table.
    EXPECT_EQ(Filas("SELECT group_concat(COD_PER) FROM (SELECT COD_PER FROM PERCEPTOR ORDER BY COD_PER)"),
              QStringList{U("1,2,3,4,5,6,7")});
}

// The check types and formats a recipient's record once and the import saves it as checked: the
// same rows as a recipient typed by the import itself, whatever the line holds.
TEST_F(GrabacionImportador, UnPerceptorComprobadoSeGuardaComoSinComprobar) {
    // The last one meets the expenses question, answered yes; its twin without the check carries
    // the mark in its line.
    const std::vector<std::function<void(Perceptor&, bool)>> cambios = {
        [](Perceptor&, bool) {},
        [](Perceptor& p, bool) {
            p.strSignoInt = U("n");
            p.strSignoEsp = U("N");
            p.strImporteEsp = U("1234");
        },
        [](Perceptor& p, bool) {
            p.strNifPer.clear();
            p.strNifRep = U("33333333P");
            p.strNombre = U("Ruiz, Ana");
        },
        [](Perceptor& p, bool) {
            p.strDiscapacidad.clear();
            p.strCeuta = U("2");
            p.strProvincia = U("77");
        },
        [](Perceptor& p, bool booComprobado) {
            p.strClave = U("A");
            p.strSubclave.clear();
            // The unchecked twin is never asked the question, so its mark has to come in the line
            // for both rows to end up equal.
            if (!booComprobado) p.strMarcaGastos = U("S");
        },
    };
    // Each recipient under a withholder of its own, without the check and then after it.
    QStringList lineas;
    // The unchecked recipients go under B95000000 to B95000004 and the checked ones under
    // B95000010 to B95000014. Sorting by the withholder's NIF therefore gives two blocks of five
    // in the same order of changes, which the comparison below relies on.
    for (int conCheck = 0; conCheck < 2; ++conCheck)
        for (size_t i = 0; i < cambios.size(); ++i) {
            Perceptor p;
            p.strNifRet = QStringLiteral("B950000%1%2").arg(conCheck).arg(i);
            cambios[i](p, conCheck == 1);
            lineas << LineaRetenedor(p.strNifRet, U("ACME")) << LineaPerceptor(p);
        }
    std::vector<Entrada> e = Entidades(lineas);
    ConAsistente([&](F_IMPORTAR&) {
        // One answer is enough: of the five checked recipients, just the last leads to the
        // question.
        guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
        // There are 20 entities, a withholder and a recipient for each of ten pairs, so the
        // checked half starts at index 10. Withholders fall on even indexes and recipients on odd
        // ones, which is why a recipient's parent key is K_ followed by k - 1.
        for (size_t k = e.size() / 2; k < e.size(); ++k) {
            const bool booPerceptor = e[k].strEntidad == u"PERCEPTOR";
            EXPECT_FALSE(Validar(e[k].datos, booPerceptor ? "PERCEPTOR" : "RETENEDOR", QStringLiteral("K_%1").arg(k),
                                 booPerceptor ? QStringLiteral("K_%1").arg(k - 1) : QString())
                             .booRechazar);
        }
    });
    EXPECT_EQ(guion->RespuestasPendientes(), 0u) << "the question was asked";
    QStringList textos;
    // The pass gets the same entries that were checked, not rebuilt ones, so whatever the check
    // left in them reaches the import.
    EXPECT_EQ(Pasada(e, textos), std::vector<bool>(e.size(), true)) << textos.join(u'\n').toStdString();
    // Every column of the recipient's row and of its person, but the withholder and the row number.
    QStringList columnas;
    // The column list is read from the table itself, so a column added later joins the comparison
    // without a change here. NIF_RET and COD_PER are left out because they differ between twins by
    // construction.
    for (const QString& c : Filas("SELECT name FROM pragma_table_info('PERCEPTOR')"))
        if (c != u"NIF_RET" && c != u"COD_PER") columnas << U("P.") + c;
    const QStringList filas = Sqlite3(strRutaW, U("SELECT ") + columnas.join(u',') +
                                                    U(", S.* FROM PERCEPTOR P JOIN PERSONAS S ON S.NIF = P.NIF "
                                                      "ORDER BY P.NIF_RET"));
    ASSERT_EQ(filas.size(), 2 * qsizetype(cambios.size()));
    // Rows 5 to 9, the checked ones, against rows 0 to 4, their unchecked twins.
    EXPECT_EQ(filas.mid(qsizetype(cambios.size())), filas.mid(0, qsizetype(cambios.size())));
    EXPECT_EQ(Filas("SELECT MARCAGASTOS FROM PERCEPTOR WHERE CLAVE_PER = 'A' ORDER BY NIF_RET"),
              (QStringList{U("S"), U("S")}));
    const QStringList cajas = Cajas();
    // Stops the case here on a wrong count, since the next line reads the first box.
    ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
    EXPECT_TRUE(cajas[0].endsWith(Mensaje("PAN", 54))) << "only the question";
}

// The check and the import work on separately built entity data: d0 and d1 are gone when the pass
// begins. The answer must therefore reach the import by something that outlives them, not by the
// data object the check was given.
TEST_F(GrabacionImportador, ElSiALaPreguntaDeGastosSeGuardaComoMarca) {
    auto macRet = Mac(LineaRetenedor(U("B95000001"), U("ACME")));
    Perceptor p;
    p.strClave = U("A");
    p.strSubclave.clear();
    auto macPer = Mac(LineaPerceptor(p));
    ConAsistente([&](F_IMPORTAR&) {
        guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
        Coleccion d0 = Datos(macRet);
        Validar(d0, "RETENEDOR", U("K_1"));
        Coleccion d1 = Datos(macRet, macPer);
        Validar(d1, "PERCEPTOR", U("K_2"), U("K_1"));
    });
    std::vector<Entrada> e;
    e.push_back({U("RETENEDOR"), Datos(macRet)});
    e.push_back({U("PERCEPTOR"), Datos(macRet, macPer)});
    QStringList textos;
    EXPECT_EQ(Pasada(e, textos), (std::vector<bool>{true, true}));
    EXPECT_EQ(Filas("SELECT MARCAGASTOS FROM PERCEPTOR"), QStringList{U("S")});
}

// A stored withholder is reported with a text but counts as a success, so the call returns true
// and the mark is written. Its name stays the stored one. The recipients of B95000002 are there to
// show that a replacement is limited to the withholder in the file, even where both have the same
// recipient NIF.
TEST_F(GrabacionImportador, UnRetenedorQueYaEstaNoSeGrabaPeroSeMarcaYSusPerceptoresSeSustituyen) {
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000001", "ANTIGUO"));
    PerceptorGuardado("B95000001", "44444444A", 7);
    PerceptorGuardado("B95000001", "55555555K", 8);
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000002", "OTRO"));
    PerceptorGuardado("B95000002", "44444444A", 9);
    const QStringList antes = Contenido(*bd);

    // Adding goes first because it leaves recipients 7 and 8 in place, and the replacing round
    // needs them there to delete.
    for (const bool booReemplazar : {false, true}) {
        SCOPED_TRACE(booReemplazar ? "replace" : "add");
        // A new import object, so that nothing kept from the first pass about this withholder
        // bears on the second. The marks are emptied for the same reason: the one found afterwards
        // must come from this pass.
        importador = std::make_shared<PAZ83::clsImportador>();
        bd->booEjecutar(U("DELETE FROM MARCAS_IMPORTACION"));
        QStringList textos;
        const auto r = Pasada({LineaRetenedor(U("B95000001"), U("NUEVO NOMBRE"))}, textos, booReemplazar);
        EXPECT_EQ(r, std::vector<bool>{true});
        EXPECT_EQ(textos, QStringList{Mensaje("CLS", 1) + U(" (B95000001)")});
        EXPECT_EQ(Filas("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION"), QStringList{U("B95000001")});
        EXPECT_EQ(Filas("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'B95000001'"), QStringList{U("ANTIGUO")});
        // Replacing removes rows 7 and 8 even though the file brings no recipient to take their
        // place; row 9, of the other withholder, stays.
        EXPECT_EQ(Filas("SELECT NIF_RET, COD_PER FROM PERCEPTOR ORDER BY COD_PER"),
                  booReemplazar ? QStringList{U("B95000002|9")}
                                : (QStringList{U("B95000001|7"), U("B95000001|8"), U("B95000002|9")}));
        EXPECT_TRUE(Cajas().isEmpty());
        if (!booReemplazar) {
            QStringList ahora = Contenido(*bd);
            // The mark is the one row the pass may add. With it taken out, the contents must match
            // the snapshot exactly.
            ahora.removeAll(U("MARCAS_IMPORTACION:B95000001"));
            EXPECT_EQ(ahora, antes) << "nothing of its data is written";
        }
    }
}

// Replacing a withholder's recipients replaces their saved certificates too: the recipient the
// file brings again with the same NIF gets the certificate of its new lines, not the one saved
// for the lines replaced. Adding keeps them, as it keeps the lines.
TEST_F(GrabacionImportador, SustituirLosPerceptoresSeLlevaSusCertificadosGuardados) {
    for (const bool booReemplazar : {false, true}) {
        SCOPED_TRACE(booReemplazar ? "replace" : "add");
        bd->booEjecutar(U("DELETE FROM PERCEPTOR"));
        bd->booEjecutar(U("DELETE FROM RETENEDOR"));
        bd->booEjecutar(U("DELETE FROM MARCAS_IMPORTACION"));
        std::shared_ptr<Coleccion> guardado;
        ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000001", "ANTIGUO"));
        PerceptorGuardado("B95000001", "44444444A", 7);
        ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000002", "OTRO"));
        PerceptorGuardado("B95000002", "44444444A", 9);
        // Both certificates are for the same recipient and year and differ by withholder. The
        // values 999 and 7 tell them apart, so a deletion made by recipient alone would show up as
        // the loss of the 7.
        ASSERT_TRUE(bd->booEjecutar(
            U("INSERT INTO MK4R (MK4R_RET_NIF, MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, MK4R_RI_1) VALUES "
              "('B95000001', '44444444A', '0', 2005, 999), ('B95000002', '44444444A', '0', 2005, 7)")));
        importador = std::make_shared<PAZ83::clsImportador>();
        Perceptor p;
        // The same NIF as the stored recipient, so a certificate left behind would match the new
        // line.
        p.strNifPer = U("44444444A");
        QStringList textos;
        EXPECT_EQ(
            Pasada({LineaRetenedor(U("B95000001"), U("ACME")), LineaPerceptor(p)}, textos, booReemplazar),
            (std::vector<bool>{true, true}));
        EXPECT_EQ(Filas("SELECT MK4R_RET_NIF || '/' || MK4R_RI_1 FROM MK4R ORDER BY 1"),
                  booReemplazar ? QStringList{U("B95000002/7")}
                                : (QStringList{U("B95000001/999"), U("B95000002/7")}));
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    }
}

// A withholder the user left out of the import (already there, not to be imported) keeps its
// stored recipients even with the replace choice: nothing of it changes, and it is not marked.
TEST_F(GrabacionImportador, UnRetenedorNoImportableNoSustituyeNiSeMarca) {
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000001", "ANTIGUO"));
    PerceptorGuardado("B95000001", "44444444A", 1);
    const QStringList antes = Contenido(*bd);
    auto e = Entidades({LineaRetenedor(U("B95000001"), U("ACME"))});
    F_IMPORTAR frm;
    importador->AntesDeImportar(frm);
    Coleccion sig, errores;
    QString strSig;
    bool booTratado = false, booReemplazar = true;
    // The false argument is what marks the entity as not to be imported. The empty next name makes
    // this the last call too, so the pass is closed before the contents are compared.
    EXPECT_TRUE(importador->booImportar(e[0].datos, U("RETENEDOR"), sig, strSig, booTratado, booReemplazar,
                                        false, errores));
    EXPECT_TRUE(errores.booVacia());
    EXPECT_EQ(Contenido(*bd), antes);
    EXPECT_TRUE(Cajas().isEmpty());
}

// Having no recipients to delete is not a failure: the call succeeds and the single text listed is
// the notice for a withholder already stored.
TEST_F(GrabacionImportador, SustituirSinPerceptoresGuardadosNoCambiaNada) {
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000001", "ANTIGUO"));
    QStringList textos;
    EXPECT_EQ(Pasada({LineaRetenedor(U("B95000001"), U("ACME"))}, textos, true), std::vector<bool>{true});
    EXPECT_EQ(textos.size(), 1);
    EXPECT_TRUE(Cajas().isEmpty());
}

// The withholder met twice in one file: the second occurrence keeps what the first brought.
TEST_F(GrabacionImportador, UnRetenedorRepetidoEnElFicheroConservaLosPerceptoresQueTrajo) {
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000001", "ANTIGUO"));
    PerceptorGuardado("B95000001", "44444444A", 1);
    Perceptor p1;
    Perceptor p2;
    p2.strNifPer = U("22222222J");
    QStringList textos;
    // The first occurrence deletes 44444444A and p1 comes in. If the second one replaced again, p1
    // would be lost and just p2 would remain.
    Pasada({LineaRetenedor(U("B95000001"), U("ACME")), LineaPerceptor(p1),
            LineaRetenedor(U("B95000001"), U("ACME")), LineaPerceptor(p2)},
           textos, true);
    EXPECT_EQ(Filas("SELECT NIF FROM PERCEPTOR ORDER BY COD_PER"),
              (QStringList{U("11111111H"), U("22222222J")}));
}

// Pasted unquoted into an SQL literal, B95'00001 would end at the apostrophe and read as B95. A
// withholder with exactly that NIF is stored to catch it: its recipient must survive the
// replacement, and the new recipient must be stored under the full NIF.
TEST_F(GrabacionImportador, UnNifConApostrofoLlegaALaBaseComoValor) {
    const QString strNif = U("B95'00001");
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95'00001", "ANTIGUO"));
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95", "OTRO"));
    PerceptorGuardado("B95'00001", "44444444A", 1);
    PerceptorGuardado("B95", "44444444A", 2);
    Perceptor p;
    p.strNifRet = strNif;
    QStringList textos;
    const auto r = Pasada({LineaRetenedor(strNif, U("ACME")), LineaPerceptor(p)}, textos, true);
    EXPECT_EQ(r, (std::vector<bool>{true, true}));
    EXPECT_EQ(textos, QStringList{Mensaje("CLS", 1) + U(" (B95'00001)")});
    EXPECT_EQ(Filas("SELECT NIF_RET || '/' || NIF FROM PERCEPTOR ORDER BY COD_PER"),
              (QStringList{U("B95/44444444A"), U("B95'00001/11111111H")}));
    EXPECT_EQ(Filas("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION"), QStringList{U("B95'00001")});
}

// ---------------------------------------------------------------- Faults

TEST_F(GrabacionImportador, UnRetenedorRechazadoNoDejaNadaSuyoYElRestoSeImporta) {
    bd->booEjecutar(U("CREATE TRIGGER NO_B2 BEFORE INSERT ON RETENEDOR WHEN NEW.NIF = 'B95000002' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Perceptor p;
    QStringList lineas;
    for (const char* nif : {"B95000001", "B95000002", "B95000003"}) {
        p.strNifRet = U(nif);
        lineas << LineaRetenedor(U(nif), U("ACME"));
        p.strNifPer = U("11111111H");
        lineas << LineaPerceptor(p);
        p.strNifPer = U("22222222J");
        lineas << LineaPerceptor(p);
    }
    QStringList textos;
    const auto r = Pasada(lineas, textos);
    EXPECT_EQ(r, (std::vector<bool>{true, true, true, false, false, false, true, true, true}));
    EXPECT_EQ(textos, QStringList{Texto40("B95000002", 41)});
    // The record class said why, once; its recipients brought no box of their own.
    EXPECT_EQ(Cajas().size(), 1);
    EXPECT_EQ(Filas("SELECT NIF FROM RETENEDOR ORDER BY NIF"), (QStringList{U("B95000001"), U("B95000003")}));
    EXPECT_EQ(Filas("SELECT DISTINCT NIF_RET FROM PERCEPTOR ORDER BY NIF_RET"),
              (QStringList{U("B95000001"), U("B95000003")}));
    EXPECT_EQ(Filas("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1"),
              (QStringList{U("B95000001"), U("B95000003")}));
    // The person's row is undone along with the withholder, so it has to be written inside the
    // same savepoint.
    EXPECT_EQ(Filas("SELECT count(*) FROM PERSONAS WHERE NIF = 'B95000002'"), QStringList{U("0")});
}

// A withholder handed to the import pass with a value its record cannot hold (no check refused it
// first): nothing of it nor of its recipients is saved, the list names it and the field, and the
// others come in.
TEST_F(GrabacionImportador, UnValorQueNoCabeNoSeGrabaNiSeCorta) {
    Perceptor p;
    QStringList lineas;
    for (const char* nif : {"B95000001", "B95000002", "B95000003"}) {
        p.strNifRet = U(nif);
        // Wrapped in a QByteArray so that the characters are compared; == on two plain char
        // pointers would compare addresses. Code 00020 is stored as 20, while 48020 is the value
        // the record cannot hold.
        lineas << LineaRetenedor(U(nif), U("ACME"),
                                 {{"MUNICIPIO_COD", U(QByteArray(nif) == "B95000002" ? "48020" : "00020")}});
        p.strNifPer = U("11111111H");
        lineas << LineaPerceptor(p);
    }
    QStringList textos;
    const auto r = Pasada(lineas, textos);
    EXPECT_EQ(r, (std::vector<bool>{true, true, false, false, true, true}));
    ASSERT_EQ(textos.size(), 1) << textos.join(u'\n').toStdString();
    for (const QString& s : {Mensaje("GRP", 2) + U(" B95000002"), U("Código de municipio"), U("48020")})
        EXPECT_TRUE(textos[0].contains(s)) << textos[0].toStdString();
    // No box, unlike a row refused by the database: here the refusal is told through the list
    // alone.
    EXPECT_TRUE(Cajas().isEmpty());
    // The pattern B% keeps the recipients' persons out, since their NIF starts with a digit.
    EXPECT_EQ(Filas("SELECT NIF || '|' || MUN_COD FROM PERSONAS WHERE NIF LIKE 'B%' ORDER BY NIF"),
              (QStringList{U("B95000001|20"), U("B95000003|20")}));
    EXPECT_EQ(Filas("SELECT DISTINCT NIF_RET FROM PERCEPTOR ORDER BY NIF_RET"),
              (QStringList{U("B95000001"), U("B95000003")}));
    EXPECT_EQ(Filas("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1"),
              (QStringList{U("B95000001"), U("B95000003")}));
}

// The failure comes at the second of three recipients, when the first has already been saved. Both
// results from there on are false: the third recipient, which the trigger would accept, is not
// saved either, because its withholder has been undone.
TEST_F(GrabacionImportador, UnFalloEnMedioNoDejaRetenedorAMedias) {
    std::shared_ptr<Coleccion> guardado;
    ASSERT_TRUE(booRetenedorGrabado(guardado, "B95000002", "YA ESTABA"));
    PerceptorGuardado("B95000002", "44444444A", 1);
    bd->booEjecutar(U("CREATE TRIGGER NO_J BEFORE INSERT ON PERCEPTOR WHEN NEW.NIF = '22222222J' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList antes = Contenido(*bd);
    Perceptor p;
    QStringList lineas;
    for (const char* nif : {"B95000001", "B95000002"}) {
        p.strNifRet = U(nif);
        lineas << LineaRetenedor(U(nif), U("ACME"));
        p.strNifPer = U("11111111H");
        lineas << LineaPerceptor(p);
        p.strNifPer = U("22222222J");
        lineas << LineaPerceptor(p);
        p.strNifPer = U("33333333P");
        lineas << LineaPerceptor(p);
    }
    QStringList textos;
    // Replacement is on, so for B95000002 the stored recipient is deleted before the failure and
    // has to be brought back by the undo.
    const auto r = Pasada(lineas, textos, true);
    EXPECT_EQ(r, (std::vector<bool>{true, true, false, false, true, true, false, false}));
    // The notice that B95000002 was already stored remains listed before its failure text: undoing
    // the rows does not withdraw texts given earlier.
    EXPECT_EQ(textos, (QStringList{Texto40("B95000001", 44), Mensaje("CLS", 1) + U(" (B95000002)"),
                                   Texto40("B95000002", 44)}));
    EXPECT_EQ(Cajas().size(), 2) << "one box of the record class for each refused recipient";
    // Neither withholder left anything: the new one no row, no mark, no recipient; the stored
    // one keeps the recipient the replacement had deleted.
    EXPECT_EQ(Contenido(*bd), antes);
}

// Makes the calls by hand instead of through Pasada, so that the database can be looked at between
// them. The first call names a following PERCEPTOR and leaves the transaction open; the second
// passes an empty name and commits both rows together.
TEST_F(GrabacionImportador, UnaPasadaEsUnaTransaccionQueSoloConfirmaSuUltimaLlamada) {
    Perceptor p;
    auto e = Entidades({LineaRetenedor(U("B95000001"), U("ACME")), LineaPerceptor(p)});
    F_IMPORTAR frm;
    importador->AntesDeImportar(frm);
    QStringList textos;
    EXPECT_TRUE(Importar(e[0].datos, "RETENEDOR", textos, "PERCEPTOR"));
    // Another reader sees nothing of the pass while it runs.
    EXPECT_EQ(Filas("SELECT count(*) FROM RETENEDOR"), QStringList{U("0")});
    EXPECT_TRUE(Importar(e[1].datos, "PERCEPTOR", textos, ""));
    EXPECT_EQ(Filas("SELECT count(*) FROM RETENEDOR"), QStringList{U("1")});
    EXPECT_EQ(Filas("SELECT count(*) FROM PERCEPTOR"), QStringList{U("1")});
    EXPECT_TRUE(textos.isEmpty());
}

TEST_F(GrabacionImportador, SoltarElObjetoConLaPasadaAbiertaLaDeshace) {
    const QStringList antes = Contenido(*bd);
    Perceptor p;
    // Three entities are prepared and just two are handed over, both naming a PERCEPTOR to follow,
    // so no call ever closes the pass.
    auto e = Entidades({LineaRetenedor(U("B95000001"), U("ACME")), LineaPerceptor(p), LineaPerceptor(p)});
    {
        F_IMPORTAR frm;
        importador->AntesDeImportar(frm);
        QStringList textos;
        EXPECT_TRUE(Importar(e[0].datos, "RETENEDOR", textos, "PERCEPTOR"));
        EXPECT_TRUE(Importar(e[1].datos, "PERCEPTOR", textos, "PERCEPTOR"));
    }
    // Nothing asks for a rollback: it has to come from releasing the import object while its
    // transaction is open.
    ges.reset();
    importador.reset();
    EXPECT_EQ(Contenido(*bd), antes);
    // The database takes other work afterwards.
    std::shared_ptr<Coleccion> guardado;
    EXPECT_TRUE(booRetenedorGrabado(guardado, "B95000009", "DESPUES"));
    // The later withholder is found and the abandoned one is not. Had the old transaction stayed
    // open, the new row would not be visible to another reader.
    EXPECT_EQ(Filas("SELECT NIF FROM RETENEDOR"), QStringList{U("B95000009")});
}

// The recipient is handed over as not to be imported, yet it is also the last entity. The call
// must still close the pass: it writes no recipient, but the withholder saved by the call before
// is committed, as the counts 0 and 1 show.
TEST_F(GrabacionImportador, UnPerceptorNoImportableNoEscribeNada) {
    Perceptor p;
    auto e = Entidades({LineaRetenedor(U("B95000001"), U("ACME")), LineaPerceptor(p)});
    F_IMPORTAR frm;
    importador->AntesDeImportar(frm);
    QStringList textos;
    EXPECT_TRUE(Importar(e[0].datos, "RETENEDOR", textos, "PERCEPTOR"));
    Coleccion sig, errores;
    QString strSig;
    bool booTratado = false, booReemplazar = false;
    EXPECT_TRUE(importador->booImportar(e[1].datos, U("PERCEPTOR"), sig, strSig, booTratado, booReemplazar,
                                        false, errores));
    EXPECT_TRUE(errores.booVacia());
    EXPECT_EQ(Filas("SELECT count(*) FROM PERCEPTOR"), QStringList{U("0")});
    EXPECT_EQ(Filas("SELECT count(*) FROM RETENEDOR"), QStringList{U("1")});
}

} // namespace
