// Storing and loading the three documents through every named connection, with the rows read
// back by the sqlite3 tool: insert then update of the one row, duplicate parts, existing
// persons, values too long, an update that finds no row, the load's stop rules and apostrophes.
#include "EntornoDA.h"
#include "Moneda.h"
#include "PRINCIPAL.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// One kind of document under test. The factory gives a new object on each call, so no state passes
// from one test to another. The role is the middle part of the taxpayer's property names, set
// between the document's prefix and the field, as in prefix + REC_ + NIF.
struct Documento {
    const char* nombre;
    std::function<std::unique_ptr<clsDocumentoDA>()> crear;
    const char* rolContribuyente; // CON_ or REC_
};

// Each test below runs through this whole table, so an entry added here goes through all of them.
// They tell the appeal apart by its object name, RECURSO, and treat any other entry like the first
// two.
const Documento DOCUMENTOS[] = {
    {"reply", [] { return std::make_unique<clsRequerimiento>(); }, "CON_"},
    {"rectification", [] { return std::make_unique<clsRectificacion>(); }, "CON_"},
    {"appeal", [] { return std::make_unique<clsRecurso>(); }, "REC_"},
};

// Abrir comes first, then the values are set with Poner or Rellenar, then the parts are stored.
// The set holds the same record that rec points to, so a value set after Abrir is seen by the next
// store without adding the record again.
class Registros : public EntornoDA {
protected:
    // A document and its run; its value record set holds one new record.
    void Abrir(const Documento& d) {
        doc = d.crear();
        ASSERT_TRUE(doc->booIniciar(false, "C", run));
        o = doc->Def().strObjeto;
        pre = doc->Def().strPrefijo;
        rol = QString::fromLatin1(d.rolContribuyente);
        rec = Coleccion::Nueva();
        ASSERT_TRUE(doc->booNuevo(*run, *rec));
        // The fixture serves several documents in one test, so the set starts empty each time. The
        // record goes in under the object's name, the key by which it is looked up later.
        set = Coleccion();
        set.booAgregar(Variante(rec), o);
    }
    // A wrong property name or a refused value fails here, at the assignment. The fatal check only
    // leaves this helper; the test that called it goes on.
    void Poner(const QString& strPropiedad, const Variante& v) {
        ASSERT_TRUE(run->goGestorObjetos->AsignarValor(o, strPropiedad, v, *rec))
            << strPropiedad.toStdString();
    }
    // Every part filled, apostrophes in NIFs and texts.
    void Rellenar() {
        Poner(pre + "ORGANO", Variante(QString::fromUtf8("Hacienda d'Araba")));
        Poner(pre + "CONC_IMP", Variante("Retenciones Z83"));
        Poner(pre + "EJERCICIO", Variante(int32_t(2005)));
        Poner(pre + "PERIODO", Variante("3"));
        Poner(pre + rol + "NIF", Variante("O'1"));
        Poner(pre + rol + "NOM", Variante("O'Brien, Sean"));
        Poner(pre + rol + "VIA", Variante("Kale Nagusia"));
        Poner(pre + rol + "CPO", Variante("01001"));
        Poner(pre + "REP_NIF", Variante("R'2"));
        Poner(pre + "REP_NOM", Variante("Gestoria L'Ola"));
        // A number here, while the taxpayer's postal code is a text with a leading zero; both must
        // reach the database unchanged, as 48001 and 01001.
        Poner(pre + "REP_CPO", Variante(int32_t(48001)));
        if (o == "RECURSO") {
            Poner("RECU_REC_NUMCTA", Variante("0123456789"));
            Poner("RECU_EMBARGOS", Variante("S"));
            Poner("RECU_AVAL", Variante("S"));
            // The amount is built from ten-thousandths: 15005000 is 1500.5, the value read back
            // from the table.
            Poner("RECU_IMP_GARAN", Variante(Plataforma::Moneda::DesdeDiezmilesimas(15005000)));
            Poner("RECU_ALEGACION", Variante("Alegaci'on"));
            Poner("RECU_DOC", Variante("Doc'umentos"));
        } else {
            Poner(pre + "CON_ALEG", Variante("Alegaci'on"));
            Poner(pre + "CON_DOC", Variante("Doc'umentos"));
        }
    }
    // The document's connections stored as the windows store them: the first one inserts.
    void GrabarTodo() {
        const QStringList& c = doc->Def().lstConexiones;
        const qsizetype lngPersonas = c.size() - 2;
        // The order of the connections matters. The first inserts the document's row, the
        // following ones update that same row, and the last two store persons, which are always
        // inserts in another table. The fifth argument asks for an insert and the sixth marks a
        // person.
        for (qsizetype i = 0; i < c.size(); ++i)
            ASSERT_TRUE(doc->booMEM_BAS(*run, set, "C", c[i], i == 0 || i >= lngPersonas, i >= lngPersonas))
                << c[i].toStdString();
    }
    QString Tabla() const { return doc->Def().strTabla; }

    // Each loop releases the run before Abrir replaces the document, and the members are destroyed
    // in reverse order, so a run does not outlive the document that started it.
    std::unique_ptr<clsDocumentoDA> doc;
    std::unique_ptr<clsEjecucion> run;
    QString o, pre, rol;
    std::shared_ptr<Coleccion> rec;
    Coleccion set;
};

} // namespace

TEST_F(Registros, GrabarYCargarPorCadaConexion) {
    for (const Documento& d : DOCUMENTOS) {
        SCOPED_TRACE(d.nombre);
        // The three kinds share the table of persons and use the same NIFs, so rows left by the
        // previous turn would change the outcome of this one.
        Sqlite("DELETE FROM PERSONAS;");
        guion->cajas.clear();
        Abrir(d);
        Rellenar();
        // The flag starts true and turns false once persons have been stored, not when the
        // document's own row is.
        EXPECT_TRUE(doc->booPrimeraVez);
        GrabarTodo();
        EXPECT_FALSE(doc->booPrimeraVez) << "the persons are stored";
        EXPECT_EQ(Sqlite("SELECT COUNT(*) FROM " + Tabla()), "1")
            << "one row, inserted once and then updated";
        // The appeal's table names the taxpayer's column after its own role.
        const QString strNifCol = o == "RECURSO" ? "REC_NIF" : "CON_NIF";
        // The sqlite3 tool separates columns with a bar. Each apostrophe must come back single:
        // one doubled for the SQL must not stay doubled in the row.
        EXPECT_EQ(Sqlite("SELECT SECUENCIA, ORGANO, EJERCICIO, PERIODO, " + strNifCol +
                         ", REP_NIF, ALEGACION, DOCUMENTACION FROM " + Tabla()),
                  QString::fromUtf8("1|Hacienda d'Araba|2005|3|O'1|R'2|Alegaci'on|Doc'umentos"));
        EXPECT_EQ(Sqlite("SELECT NIF, NOMBRE, CP FROM PERSONAS ORDER BY NIF"),
                  "O'1|O'Brien, Sean|01001\nR'2|Gestoria L'Ola|48001");
        if (o == "RECURSO") {
            EXPECT_EQ(Sqlite("SELECT NUMCTA, EMBARGOS, AVAL, IMP_GARAN FROM RECURSO"),
                      "0123456789|S|S|1500.5");
        }
        EXPECT_TRUE(guion->cajas.empty()) << Cajas();

        // Loaded back into a new set: every stored property as it was written.
        Coleccion set2;
        ASSERT_TRUE(doc->booBAS_MEM(*run, set2));
        const auto rec2 = set2.Item(o).colValor();
        ASSERT_TRUE(rec2);
        Coleccion props;
        run->goGestorObjetos->ObtenerListaPropiedades(o, props);
        for (const Variante& p : props) {
            const QString n = p.strCStr();
            if (n.endsWith("PER_DES") || n.endsWith("FIRMA_FEC")) continue;
            EXPECT_EQ(rec2->Item(n).strCStr(), rec->Item(n).strCStr()) << n.toStdString();
            // Compared as well because the text alone cannot tell the number 2005 from the text
            // 2005.
            EXPECT_EQ(rec2->Item(n).Tipo(), rec->Item(n).Tipo()) << n.toStdString();
        }
        QString strNif, strNombre;
        // Of the two persons stored, the taxpayer is the one that identifies the document, not the
        // representative.
        doc->RecuperarDatosIdentificativos(*run, set2, strNif, strNombre);
        EXPECT_EQ(strNif, "O'1");
        EXPECT_EQ(strNombre, "O'Brien, Sean");
        EXPECT_FALSE(doc->booBAS_MEM(*run, set2)) << "the set holds the record already";
        run.reset();
    }
}

TEST_F(Registros, ParteDuplicadaPersonaExistenteDatoLargoYModificacionSinFila) {
    for (const Documento& d : DOCUMENTOS) {
        SCOPED_TRACE(d.nombre);
        Sqlite("DELETE FROM PERSONAS;");
        Abrir(d);
        Rellenar();
        const QStringList& c = doc->Def().lstConexiones;
        // The part that holds the office: the header, or the appeal's identification.
        const QString strCabecera = o == "RECURSO" ? c[1] : c[0];
        ASSERT_TRUE(doc->booMEM_BAS(*run, set, "C", c[0], true, false));
        // In the appeal the first connection does not hold the office, so its row needs this
        // update before ORGANO can be checked further down. In the other two the insert has
        // already stored it.
        if (strCabecera != c[0]) {
            ASSERT_TRUE(doc->booMEM_BAS(*run, set, "C", strCabecera, false, false));
        }
        guion->cajas.clear();

        // The same part inserted again: CLS 1 titled "QVS".
        EXPECT_FALSE(doc->booMEM_BAS(*run, set, "E", c[1], true, false));
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTitulo, "QVS");
        EXPECT_EQ(guion->cajas[0].strTexto,
                  "Agiriaren zati honetako datuak grabatuta zeuden lehendik. Ez dira berriro grabatu.");
        EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);

        // A person already stored is left as it is, and the persons count as stored.
        Sqlite("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''1', 'Nombre anterior');");
        guion->cajas.clear();
        EXPECT_TRUE(doc->booPrimeraVez);
        EXPECT_TRUE(doc->booMEM_BAS(*run, set, "C", c[c.size() - 2], true, true));
        EXPECT_FALSE(doc->booPrimeraVez);
        EXPECT_EQ(Sqlite("SELECT NOMBRE FROM PERSONAS WHERE NIF='O''1'"), "Nombre anterior");
        EXPECT_TRUE(guion->cajas.empty()) << Cajas();

        // Too long for its property: refused before the database, naming the field.
        doc->booPrimeraVez = true;
        // The assignment accepts 41 characters; the limit of 40 is applied only when the part is
        // stored. A caller therefore learns of a long value from booMEM_BAS, not while filling the
        // record.
        Poner(pre + "REP_NOM", Variante(QString(41, u'n')));
        EXPECT_FALSE(doc->booMEM_BAS(*run, set, "C", c.back(), true, true));
        EXPECT_TRUE(doc->booPrimeraVez);
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_TRUE(guion->cajas[0].strTexto.startsWith(
            QString::fromUtf8("El dato es más largo de lo que se puede grabar. No se ha grabado nada.:\n")))
            << guion->cajas[0].strTexto.toStdString();
        EXPECT_TRUE(guion->cajas[0].strTexto.contains("del representante (41 > 40)"));
        EXPECT_EQ(Sqlite("SELECT COUNT(*) FROM PERSONAS WHERE NIF='R''2'"), "0");
        // The same limit check on an update: 61 characters are refused and the row keeps the
        // office it had.
        Poner(pre + "ORGANO", Variante(QString(61, u'o')));
        guion->cajas.clear();
        EXPECT_FALSE(doc->booMEM_BAS(*run, set, "C", strCabecera, false, false));
        EXPECT_EQ(Sqlite("SELECT ORGANO FROM " + Tabla()), QString::fromUtf8("Hacienda d'Araba"));

        // An update of a document that has no row stores nothing and says so.
        Poner(pre + "ORGANO", Variante("Otro"));
        // The sequence number chooses the row to update; no row has 99, and the update must not
        // create one.
        doc->lngSecuencia = 99;
        guion->cajas.clear();
        EXPECT_FALSE(doc->booMEM_BAS(*run, set, "C", strCabecera, false, false));
        ASSERT_EQ(guion->cajas.size(), 1u) << Cajas();
        EXPECT_EQ(guion->cajas[0].strTexto,
                  QString::fromUtf8("No se ha encontrado el documento cuyos datos se querían modificar. "
                                    "No se ha grabado nada."));
        EXPECT_EQ(Sqlite("SELECT COUNT(*) FROM " + Tabla() + " WHERE SECUENCIA=99"), "0");
        run.reset();
    }
}

// Loading goes from the document's row to the persons it names and stops where a NIF is missing.
// The persons' connections are not used for storing here, so the rows hold just what each case
// needs.
TEST_F(Registros, ReglasDeParadaDeLaCarga) {
    for (const Documento& d : DOCUMENTOS) {
        SCOPED_TRACE(d.nombre);
        Sqlite("DELETE FROM PERSONAS;");
        Abrir(d);
        const QStringList& c = doc->Def().lstConexiones;
        const QString strAleg = o == "RECURSO" ? "RECU_ALEGACION" : pre + "CON_ALEG";
        // Document 1: no taxpayer; only the document's own parts load.
        Poner(strAleg, Variante("Solo el texto"));
        // The bound leaves out the last two connections, those of the persons.
        for (qsizetype i = 0; i + 2 < c.size(); ++i)
            ASSERT_TRUE(doc->booMEM_BAS(*run, set, "C", c[i], i == 0, false));
        // Document 2: a taxpayer without representative; the taxpayer's person row loads too.
        doc->lngSecuencia = 2;
        Poner(pre + rol + "NIF", Variante("12345678Z"));
        for (qsizetype i = 0; i + 2 < c.size(); ++i)
            ASSERT_TRUE(doc->booMEM_BAS(*run, set, "C", c[i], i == 0, false));
        Sqlite("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Guardada');");

        // Document 1 has no NIF, so its name stays empty and the load still succeeds. Document 2
        // takes its name from the table of persons. Number 7 has no row, and only that makes the
        // load fail.
        struct Caso {
            int32_t secuencia;
            bool resultado;
            const char* aleg;
            const char* nombre;
        } casos[] = {
            {1, true, "Solo el texto", ""}, {2, true, "Solo el texto", "Guardada"}, {7, false, "", ""}};
        for (const auto& k : casos) {
            SCOPED_TRACE(k.secuencia);
            doc->lngSecuencia = k.secuencia;
            // A new set for each case, because a load is refused when the set already holds the
            // record.
            Coleccion s;
            EXPECT_EQ(doc->booBAS_MEM(*run, s), k.resultado);
            const auto r = s.Item(o).colValor();
            ASSERT_TRUE(r) << "the record is in the set even after a failed load";
            EXPECT_EQ(r->Item(strAleg).strCStr(), k.aleg);
            EXPECT_EQ(r->Item(pre + rol + "NOM").strCStr(), k.nombre);
            // None of the cases has a representative, so this name stays empty even where the
            // taxpayer's was loaded.
            EXPECT_EQ(r->Item(pre + "REP_NOM").strCStr(), "");
        }
        EXPECT_TRUE(guion->cajas.empty()) << "a document without its row fails without a box";
        run.reset();
    }
}
