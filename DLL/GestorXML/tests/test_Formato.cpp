// The Internet format file and the element lines it gives: defaults, "V", the special names, missing
// values with and without booDesarrollo, CMP flags, blanks, RP… names, and files that fail to load.
#include "ApoyoXML.h"

using namespace ZJM05_GESXML;
using namespace ApoyoXML;

namespace {

// Fields run: section, name, counter, default, object, property, two S/N flags, type, length. The
// rows cover the edge cases: a default of "V", even with blanks around it, gives an empty element,
// a tab or blanks around a name are dropped, and the last RP rows have one field too many and far
// too few.
const char* const szCASOS = "RC|FCREAC|0|V\r\n"
                            "RC|HCREAC|0| V \r\n"
                            "RC|HASH|0|V\r\n"
                            "R0|MODELO|0|Z83\r\n"
                            "RI|CON_DATO|1\r\n"
                            "RI|SIN_DATO|2\r\n"
                            "RI|CONSTANTE|1|FIJO\r\n"
                            "RI|VACIO_V|1|V\r\n"
                            "RI|BLANCOS|3\r\n"
                            "RI|SOLO_BLANCOS|4\r\n"
                            "\tRI | TRES |5\r\n"
                            "RP|MARCA|1||OBJ|PROP|N|s|STR|3|SOBRA\r\n"
                            "RP|TRES|5\r\n";

class Formato : public Carpeta {
protected:
    // Returns the plain copy that Nuevo directs to QVSNET.TXT, so the text can be compared without
    // unzipping. The declaration has to be added before the file is generated.
    QByteArray Generar(bool booDesarrollo) {
        EXPECT_TRUE(ZJTest::EscribirBytes(Ruta("CASOS.TXT"), szCASOS));
        auto x = Nuevo(Ruta("CASOS.TXT"));
        x->booDesarrollo(booDesarrollo);
        // K_2 is left out on purpose: SIN_DATO has counter 2 and so finds no value. K_4 exists but
        // holds blanks, which is a different case.
        x->AddDeclaracion(Datos({{1, "UNO"}, {3, "  A B  "}, {4, "   "}, {5, "CINCO"}}), Registros({}),
                          false);
        EXPECT_TRUE(x->booGenerarFichero(Ruta("F.Z83"), Datos({}), false));
        return ZJTest::LeerBytes(Ruta("QVSNET.TXT"));
    }
};

} // namespace

TEST_F(Formato, LineasDeCadaElemento) {
    // The text must be the same in both modes; what booDesarrollo changes is whether a missing
    // value is told in a box.
    for (const bool booDesarrollo : {false, true}) {
        SCOPED_TRACE(booDesarrollo);
        guion->cajas.clear();
        const QByteArray t = Generar(booDesarrollo);
        // The "V" default wins over the special names, so no date, time or digest appears here and
        // the expected text is fixed.
        EXPECT_TRUE(
            t.startsWith("<ENVIO>\r\n<RC>\r\n<FCREAC />\r\n<HCREAC />\r\n<HASH />\r\n</RC>\r\n<R0>\r\n"
                         "<MODELO>Z83</MODELO>\r\n</R0>\r\n"))
            << t.toStdString();
        // CONSTANTE has counter 1, yet its default FIJO beats the value UNO. Blanks around a value
        // survive, but a value of blanks alone gives an empty element. For MARCA the row's flags
        // "N|s" come out as PRC='N' and IMP='S': the first is PRC, the second IMP, and lower case
        // counts.
        EXPECT_TRUE(t.contains("<DECLAR NAME='1'>\r\n<RI>\r\n"
                               "<CON_DATO>UNO</CON_DATO>\r\n"
                               "<SIN_DATO />\r\n"
                               "<CONSTANTE>FIJO</CONSTANTE>\r\n"
                               "<VACIO_V />\r\n"
                               "<BLANCOS>  A B  </BLANCOS>\r\n"
                               "<SOLO_BLANCOS />\r\n"
                               "<TRES>CINCO</TRES>\r\n"
                               "</RI>\r\n<RP>\r\n"
                               "<CMP ID='MARCA' IMP='S' PRC='N'>UNO</CMP>\r\n"
                               "<CMP ID='TRES' IMP='N' PRC='N'>CINCO</CMP>\r\n"
                               "</RP>\r\n</DECLAR>\r\n</RD>\r\n"))
            << t.toStdString();
        if (booDesarrollo) {
            EXPECT_TRUE(guion->cajas.empty());
        } else {
            // One box, for SIN_DATO: neither a "V" default nor a value of blanks counts as
            // missing.
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_EQ(guion->cajas[0].strTexto, "Elemento no tratado:SIN_DATO");
            EXPECT_EQ(guion->cajas[0].strTitulo, "Generar Sección");
            EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
        }
    }
}

TEST_F(Formato, ElementoDeTresCamposYCamposSobrantes) {
    ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("CASOS.TXT"), szCASOS));
    auto x = Nuevo(Ruta("CASOS.TXT"));
    // Asked for in lower case, though the sections are kept under upper case names.
    const auto* ri = x->pSeccion("ri");
    ASSERT_TRUE(ri);
    ASSERT_EQ(ri->size(), 7u);
    // Elements keep the file's order, so the last one is the row with the tab and three fields;
    // what it lacks stays empty or false.
    const clsCampo_XML& tres = ri->back();
    EXPECT_EQ(tres.strNombre, "TRES");
    EXPECT_EQ(tres.lngContador, 5);
    EXPECT_TRUE(tres.strVDefecto.isEmpty());
    EXPECT_FALSE(tres.booImprimible);
    EXPECT_FALSE(tres.booTratable);
    const auto* rp = x->pSeccion("RP");
    ASSERT_TRUE(rp);
    const clsCampo_XML& marca = rp->front();
    EXPECT_EQ(marca.strObjeto, "OBJ");
    EXPECT_EQ(marca.strPropiedad, "PROP");
    EXPECT_EQ(marca.strFTO_XML, "STR");
    // The eleventh field, SOBRA, is ignored and leaves the length at 3.
    EXPECT_EQ(marca.lngLongitud, 3);
    EXPECT_TRUE(marca.booImprimible);
    EXPECT_FALSE(marca.booTratable);
}

TEST_F(Formato, FicherosQueNoCargan) {
    struct Caso {
        const char* nombre;
        const char* contenido; // nullptr: no file
        const char* texto;
    };
    const std::vector<Caso> casos = {
        {"a section in two runs", "R0|A|1\r\nRI|B|1\r\nR0|C|1\r\n", "'R0'"},
        {"no file", nullptr, "MAL.TXT"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        guion->cajas.clear();
        // Removes the file of the case before, so that the nullptr case really finds none.
        QFile::remove(Ruta("MAL.TXT"));
        if (k.contenido) {
            ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("MAL.TXT"), k.contenido));
        }
        // Built directly, because Nuevo expects its load to succeed.
        clsGestor_XML x;
        EXPECT_FALSE(x.booCargarFormato(Ruta("MAL.TXT")));
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar formatos");
        EXPECT_TRUE(guion->cajas[0].strTexto.contains(k.texto)) << guion->cajas[0].strTexto.toStdString();
    }
}

TEST_F(Formato, UnaSeccionQueFaltaHaceFallarElFichero) {
    auto x = Nuevo();
    // Keeps the missing values of the empty declarations from adding boxes to the count below.
    x->booDesarrollo(true);
    x->strNomRegistroP("RPX");
    x->AddDeclaracion(Datos({}), Registros({}), false);
    // A second declaration with the same missing section must not repeat the warning: the two
    // boxes expected are one for RPX and one for the failed generation.
    x->AddDeclaracion(Datos({}), Registros({}), false);
    EXPECT_FALSE(x->booGenerarFichero(Ruta("S.Z83"), Datos({}), false));
    EXPECT_FALSE(QFile::exists(Ruta("S.Z83")));
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Generar sección");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("'RPX'"));
    EXPECT_EQ(guion->cajas[1].strTitulo, "Generar fichero");
}
