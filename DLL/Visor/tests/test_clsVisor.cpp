// The viewer's public class: the settings check and its messages, the load of messages, formats
// and record types (and what a failure leaves unloaded), the record type of a line with and
// without a fallback format, and the shipped database against the shipped record formats.
#include "ApoyoVisor.h"
#include "BDPrueba.h"

using namespace ZJ05_VISOR;
using ApoyoVisor::Carpeta;
using ApoyoVisor::Registro;

namespace {

// Fixture of the viewer tests. Boxes raised by the code under test are read from guion->cajas
// instead of being answered by a user, so a test can check how many there were, their titles and
// their texts.
class Visor : public ::testing::Test {
protected:
    Plataforma::GuionDialogosActivo guion;
    // GoogleTest builds a new fixture for each test, so several tests can create their own V.MDB
    // here without finding each other's tables.
    QTemporaryDir dir;
};

// A valid record of each shipped format, its mandatory fields filled.
QString Registro1(const clsVisor& v) {
    return Registro(v, "1",
                    {{"MODELO_1", "Z83"},
                     {"EJERCICIO_1", "2005"},
                     {"NIF_RET_1", "B12345678"},
                     {"NOMBRE_RET_1", "ACEROS DEL NORTE SA"}});
}

} // namespace

// Each case starts from a complete configuration and spoils part of it. The first three show the
// order of the checks, formats file, then masks, then database, and that the first failure ends
// them: with all three wrong, only the formats message appears. The last two show that one mask is
// enough.
TEST_F(Visor, ComprobacionDeLosAjustes) {
    Carpeta c;
    // cambio runs after Configurar, so a case overrides only the settings it names and keeps the
    // rest valid.
    struct Caso {
        const char* nombre;
        std::function<void(clsVisor&)> cambio;
        QString texto; // the only box, titled "QVS"; empty: none
    };
    // Kept in variables because the expected messages quote the full path between apostrophes.
    const QString strSinFormatos = c.Ruta("NO/F_ENT.TXT");
    const QString strSinBase = c.Ruta("NO.MDB");
    const std::vector<Caso> casos = {
        {"sin formatos, ni mascaras, ni base",
         [&](clsVisor& v) {
             v.strFicFormatoEntrada(strSinFormatos);
             v.strMascaraFicDisquete("  ");
             v.strMascaraFicInternet("");
             v.strBDL(strSinBase);
         },
         "Falta (o no existe) el Fichero de Formatos de Entrada.'" + strSinFormatos + "'"},
        {"mascaras en blanco",
         [&](clsVisor& v) {
             v.strMascaraFicDisquete("  ");
             v.strMascaraFicInternet(" ");
             // The database is missing here too, yet the expected text speaks only of the masks,
             // because they are checked first.
             v.strBDL(strSinBase);
         },
         QString::fromUtf8("Debe consignar al menos una de las máscaras.")},
        {"sin base", [&](clsVisor& v) { v.strBDL(strSinBase); },
         "Falta (o no existe) la base de datos de lectura.'" + strSinBase + "'"},
        {"solo la mascara de disquete", [&](clsVisor& v) { v.strMascaraFicInternet(" "); }, ""},
        {"solo la de internet", [&](clsVisor& v) { v.strMascaraFicDisquete(""); }, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // All cases share one list of boxes; without emptying it, the count of one below would
        // include boxes of earlier cases.
        guion->cajas.clear();
        clsVisor v;
        c.Configurar(v);
        k.cambio(v);
        EXPECT_EQ(v.booInicializar(), k.texto.isEmpty());
        if (k.texto.isEmpty()) {
            EXPECT_TRUE(guion->cajas.empty());
            continue;
        }
        // ASSERT rather than EXPECT: with no box, reading cajas[0] would go past the end of the
        // list.
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "QVS");
        EXPECT_EQ(guion->cajas[0].strTexto, k.texto);
        // The settings are checked before anything is loaded, so a refusal leaves formats and
        // types empty.
        EXPECT_EQ(v.VozIdoheros().colFormatos().Count(), 0);
        EXPECT_EQ(v.objGesTipos().colTipos().Count(), 0);
    }
}

// The record types table is good and only VISOR_MENSAJES is missing. Messages are loaded first, so
// their failure must stop the load before formats and types, with a single box.
TEST_F(Visor, SinTablaDeMensajesNoSeCargaNadaMas) {
    const QString strBD = dir.filePath("V.MDB");
    PruebaBD::Ejecutar(
        strBD, {"CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, "
                "PADRE_INDIVIDUAL TEXT, EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, "
                "DES_CAS TEXT, DES_EUS TEXT)",
                "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1','RAIZ','RAIZ','N','NIF_RET_1','R','R')"});
    Carpeta c(strBD);
    clsVisor v;
    c.Configurar(v);
    EXPECT_FALSE(v.booInicializar());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "booBAS_CargarColeccion");
    EXPECT_EQ(v.VozIdoheros().colFormatos().Count(), 0);
    EXPECT_EQ(v.objGesTipos().colTipos().Count(), 0);
}

// Fails in the last step of the load, after messages and formats. What was loaded before the
// failure stays: nothing is rolled back.
TEST_F(Visor, UnTipoRepetidoHaceFallarLaCarga) {
    const QString strBD = dir.filePath("V.MDB");
    PruebaBD::Ejecutar(
        strBD, {"CREATE TABLE VISOR_MENSAJES (TAG TEXT, DES_CAS TEXT, DES_EUS TEXT)",
                "INSERT INTO VISOR_MENSAJES VALUES ('M_FRM_ARCHIVOS','Visor','Ikustailea')",
                "CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, "
                "PADRE_INDIVIDUAL TEXT, EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, "
                "DES_CAS TEXT, DES_EUS TEXT)",
                "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1','RAIZ','RAIZ','N','NIF_RET_1','R','R'),"
                "('2','1','1','N','NIF_PER_2','P','H'), ('1','RAIZ','RAIZ','N','NIF_RET_1','R','R')"});
    Carpeta c(strBD);
    clsVisor v;
    // Language "E" takes the text from DES_EUS, hence "Ikustailea" and not "Visor" below.
    c.Configurar(v, "E");
    EXPECT_FALSE(v.booInicializar());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar");
    EXPECT_EQ(v.objGesMsg().strMensaje("M_FRM_ARCHIVOS"), "Ikustailea");
    // The formats come from the formats file, not from this database, which names only two types.
    EXPECT_EQ(v.VozIdoheros().colFormatos().Count(), 5);
    // Rows 1 and 2 went in before the third repeated type 1, so two types remain.
    EXPECT_EQ(v.objGesTipos().colTipos().Count(), 2);
}

// Asks for the type of each line twice, first without and then with a fallback format. To be given
// its own type, a line needs a format that matches its beginning, fields that verify and a row in
// the types table.
TEST_F(Visor, TipoDeRegistroDeUnaLinea) {
    const QString strBD = dir.filePath("V.MDB");
    // Types 1 and 2 only: a record 8 verifies but is no record type.
    PruebaBD::Ejecutar(
        strBD, {"CREATE TABLE VISOR_MENSAJES (TAG TEXT, DES_CAS TEXT, DES_EUS TEXT)",
                "CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, "
                "PADRE_INDIVIDUAL TEXT, EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, "
                "DES_CAS TEXT, DES_EUS TEXT)",
                "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1','RAIZ','RAIZ','N','NIF_RET_1','R','R'),"
                "('2','1','1','N','NOM_PER_2','P','H')"});
    Carpeta c(strBD);
    clsVisor v;
    c.Configurar(v);
    ASSERT_TRUE(v.booInicializar());
    const QString r1 = Registro1(v);
    const QString r8 = Registro(
        v, "8",
        {{"EJERCICIO_8", "2005"}, {"NIF_RET_8", "B12345678"}, {"NOMBRE_RET_8", "ACEROS DEL NORTE SA"}});
    const QString r2 = Registro(v, "2",
                                {{"MODELO_2", "Z83"},
                                 {"EJERCICIO_2", "2005"},
                                 {"NIF_RET_2", "B12345678"},
                                 {"NOM_PER_2", "PEREZ"},
                                 {"CLAVE_PER", "A"}});
    // Offset 4 skips the one-character record type and the three characters of "Z83", so exactly
    // the year changes, from "2005" to "20X5".
    QString r1Mal = r1;
    r1Mal.replace(4, 4, "20X5"); // EJERCICIO_1 is numeric
    // Built from r2 so that only the first character is wrong and the other fields still verify as
    // a record 2.
    QString rOtro = r2;
    rOtro[0] = u'X'; // no format begins so
    const struct {
        QString linea;
        QString sinRespaldo;
        QString conRespaldo; // strFormatoDesconocido "2"
    } casos[] = {
        {r1, "1", "1"},   {r8, "", ""}, // verifies, but is no type: the fallback is not tried
        {r1Mal, "", ""},                // its format is found, a field fails; as a record 2 it fails too
        {rOtro, "", "2"},               // no format; with its first character as the fallback's, a record 2
        {"", "", ""},
    };
    for (const auto& k : casos) {
        // The viewer is shared by all lines and keeps its fallback, so it must be emptied again
        // before each first question.
        v.strFormatoDesconocido("");
        EXPECT_EQ(v.strObtenerFormato(k.linea), k.sinRespaldo) << k.linea.toStdString();
        v.strFormatoDesconocido("2");
        EXPECT_EQ(v.strObtenerFormato(k.linea), k.conRespaldo) << k.linea.toStdString();
    }
    // A fallback of blanks is not taken as empty: an unidentified line gets the three blanks back
    // unchanged.
    v.strFormatoDesconocido("   ");
    EXPECT_EQ(v.strObtenerFormato(rOtro), "   ");
    // Unidentified and invalid lines are reported only through the returned text, never with a
    // box. The count of one box further down relies on this.
    EXPECT_TRUE(guion->cajas.empty());

    // Trimmed so that blanks filling the field to its width do not matter.
    EXPECT_EQ(v.strObtenerValorCampo(r1, "NOMBRE_RET_1").trimmed(), "ACEROS DEL NORTE SA");
    // The fallback is still the three blanks set above, not "2", so the field cannot be read as
    // that of a record 2.
    EXPECT_EQ(v.strObtenerValorCampo(rOtro, "NOM_PER_2"), ""); // no format identifies it
    Plataforma::Coleccion col;
    EXPECT_TRUE(v.booFTO_CamposValoresCOL(r2, col));
    // Items count from 1, and each is itself a collection describing one field; "CAMPO" holds the
    // field's name.
    EXPECT_EQ(col.Item(1).colValor()->Item("CAMPO").strValor(), "TIPO_REG");
    // Type 8 has no row in this database. Here an unknown type gives false and also a box, unlike
    // strObtenerFormato.
    EXPECT_FALSE(v.booExclusivoColectivas("8"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Exclusivo Colectivas");
}

// Cross-checks the installed database with the installed formats file, once per language with a
// new viewer. A message, type or format added to one side only makes it fail.
TEST_F(Visor, LaBaseInstaladaDescribeLosFormatosInstalados) {
    Carpeta c;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsVisor v;
        c.Configurar(v, idioma);
        ASSERT_TRUE(v.booInicializar());
        // The boxes are not cleared between languages, so one raised in the first pass would fail
        // the second as well.
        EXPECT_TRUE(guion->cajas.empty());
        // Every code the windows ask for, in both languages.
        const QStringList codigos = {
            "M_FRM_ARCHIVOS", "M_LBLBUSCAR", "M_LBLMOSTRAR",    "M_LBLSALIR",     "M_LBLIMPRIMIR",
            "M_TIPO_INT",     "M_TIPO_DIS",  "M_CONFIGURACION", "M_CANCELAR",     "M_VACIADO_PANTALLA",
            "M_ESPERE",       "M_ERR_TREE",  "M_FRM_DATOF",     "M_FRM_DATOF_LBL"};
        // The listed codes are distinct, so an equal count and a text for each mean that the table
        // holds these codes and no others.
        EXPECT_EQ(v.objGesMsg().colMensajes()->Count(), codigos.size());
        for (const QString& m : codigos)
            EXPECT_FALSE(v.objGesMsg().strMensaje(m).trimmed().isEmpty()) << m.toStdString();
        // Every type is a format of the file, its content field a field of that format, its
        // parents types or the top of the tree; only the submitter's first record is exclusive.
        const Plataforma::Coleccion& tipos = v.objGesTipos().colTipos();
        // Together with the search for each type's format below, and since a repeated type fails
        // the load, equal counts pair types and formats one to one.
        EXPECT_EQ(tipos.Count(), v.VozIdoheros().colFormatos().Count());
        for (const Plataforma::Variante& t : tipos) {
            const auto tipo = t.objComo<ClsTipo>();
            ASSERT_TRUE(tipo);
            SCOPED_TRACE(tipo->strTipo.toStdString());
            ASSERT_NE(v.VozIdoheros().pFormato(tipo->strTipo), nullptr);
            Plataforma::Coleccion datos;
            v.VozIdoheros().ObtenerDatosFormato(tipo->strTipo, datos);
            QStringList campos;
            // The eighth entry of each row is the field name, which the type's content field is
            // compared with.
            for (const Plataforma::Variante& d : datos)
                campos << d.colValor()->Item(8).strValor();
            EXPECT_TRUE(campos.contains(tipo->strCampoContenido));
            // "RAIZ" is the top of the tree and not a type, so pTipo is not asked for it.
            for (const QString& p : {tipo->strTipoPadreColectivo, tipo->strTipoPadreIndividual})
                EXPECT_TRUE(p == "RAIZ" || v.objGesTipos().pTipo(p) != nullptr) << p.toStdString();
            // Comparing the two conditions checks both directions: "0" must be exclusive and the
            // others must not be.
            EXPECT_EQ(tipo->booExclusivoColectivas, tipo->strTipo == "0");
            EXPECT_FALSE(tipo->strDescripcion.trimmed().isEmpty());
        }
        // Asked before booFicheroColectivo(false), so the order matters: the three questions after
        // that call follow the individual parents, where 2 and 8 hang from 1, and 1 from the top.
        EXPECT_EQ(v.objGesTipos().strObtenerTipoPadre("6"), "0");
        v.objGesTipos().booFicheroColectivo(false);
        EXPECT_EQ(v.objGesTipos().strObtenerTipoPadre("1"), "RAIZ");
        EXPECT_EQ(v.objGesTipos().strObtenerTipoPadre("8"), "1");
        EXPECT_EQ(v.objGesTipos().strObtenerTipoPadre("2"), "1");
    }
}
