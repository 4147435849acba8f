// The checks of a loaded certificate, on the shipped definitions and messages: the persons and
// their names, the model, the mandatory data, the place and date of signature and the amount
// rules, each with its exact entries in their order.
#include "ServiciosK4R.h"

using namespace ZJTestK4R;

namespace {

// The outcome of one check, with the entries flattened to text such as "005 GRV: ..." so that a
// test can compare the whole list, order included.
struct Resultado {
    bool booValido = false;
    QStringList entradas;
};

// Checks the values as certificate number 4 and requires every entry to carry that number and the
// certificate's own reference. The values go in by reference because the check writes into them:
// callers read IMP_FIRMA and the date properties from the same collection afterwards.
Resultado Validar(ServiciosK4R& s, Coleccion& v) {
    Coleccion errores;
    Resultado r;
    r.booValido = s.Declaracion(4).booValidar(v, errores);
    r.entradas = Entradas(errores);
    for (const Variante& e : errores) {
        EXPECT_EQ(e.colValor()->Item("CORRELATIVO").lngValor(), 4);
        EXPECT_EQ(e.colValor()->Item("REFERENCIA").strCStr(), s.strLeer(v, "DECK4R", "IMP_REFERENCIA"));
    }
    return r;
}

} // namespace

// Each case lays a few changes over a certificate that passes as it stands, which the first case
// proves by changing nothing. All the faults here are GRV, so a case is valid exactly when it
// expects no entry.
TEST(ValidacionK4R, IdentidadesNombresYModelo) {
    ServiciosK4R s;
    // The number beginning with K is well formed, yet the cases expect it to be refused with 163
    // as a representative's.
    const QString strMenor = strNifValido("K1234567");
    const QString strAdulto = strNifValido("87654321");
    const QString strX = strNifValido("X1234567"), strM = strNifValido("M1234567"),
                  strT = strNifValido("T1234567");
    // Messages 012, 013 and 005 are expected bare, while 161 to 164 end with the offending NIF,
    // and 164 puts a colon before it.
    const QString e012 = "012 GRV: " + s.strTexto("012"), e013 = "013 GRV: " + s.strTexto("013");
    const QString e005 = "005 GRV: " + s.strTexto("005");
    const QString strDesc = [&](const char* p) {
        return s.objetos.strDescripcion("DECLARANTE", p, "C");
    }("NOMBRE");
    struct Caso {
        const char* szNombre;
        // Object, property and value, written over the defaults in this order.
        std::vector<std::tuple<const char*, const char*, QString>> valores;
        QStringList esperadas;
    };
    // Names are counted in words, with runs of blanks and commas as one separator: " ,GARCIA ,,
    // LOPEZ,  " is two words and gives 012, while " GARCIA,,LOPEZ  JUAN," is three and passes.
    // NIFs beginning with X, M or T need two words, and one word gives 013. A refused NIF ends the
    // check of that person for the recipient and the representative, so PEREZ beside 12345678A
    // adds no 012. The withholder differs: its bad NIF gives 162 and its name is still checked. A
    // representative's name without a NIF is ignored.
    const std::vector<Caso> casos = {
        {"valido", {}, {}},
        {"perceptor sociedad anonima",
         {{"DECLARANTE", "NIF", "A48000004"}},
         {"161 GRV: " + s.strTexto("161") + "A48000004"}},
        {"perceptor comunidad de bienes", {{"DECLARANTE", "NIF", "E48000004"}}, {}},
        {"perceptor asociacion, comunidad de propietarios, no residente",
         {{"DECLARANTE", "NIF", "G48000004"}, {"DECLARANTE", "RET_NIF", "H48000004"}},
         {}},
        {"perceptor no residente", {{"DECLARANTE", "NIF", "N4800000D"}}, {}},
        {"perceptor NIF malo: sin mirar el nombre",
         {{"DECLARANTE", "NIF", "12345678A"}, {"DECLARANTE", "NOMBRE", "PEREZ"}},
         {"161 GRV: " + s.strTexto("161") + "12345678A"}},
        {"retenedor persona con NIF malo: su nombre tambien",
         {{"DECLARANTE", "RET_NIF", "12345678A"}},
         {"162 GRV: " + s.strTexto("162") + "12345678A", e012}},
        {"retenedor persona valida",
         {{"DECLARANTE", "RET_NIF", strAdulto}, {"DECLARANTE", "RET_NOM", "DE LA CRUZ,ANA"}},
         {}},
        {"representante menor",
         {{"DECLARANTE", "REP_NIF", strMenor}, {"DECLARANTE", "REP_NOM", "X"}},
         {"163 GRV: " + s.strTexto("163") + strMenor}},
        {"representante sociedad",
         {{"DECLARANTE", "REP_NIF", "A48000004"}, {"DECLARANTE", "REP_NOM", "EMPRESA SA"}},
         {"163 GRV: " + s.strTexto("163") + "A48000004"}},
        {"representante sin nombre",
         {{"DECLARANTE", "REP_NIF", strAdulto}},
         {"164 GRV: " + s.strTexto("164") + ": " + strAdulto}},
        {"representante con nombre corto",
         {{"DECLARANTE", "REP_NIF", strAdulto}, {"DECLARANTE", "REP_NOM", "ANA RUIZ"}},
         {e012}},
        {"nombre sin NIF del representante", {{"DECLARANTE", "REP_NOM", "ANA RUIZ"}}, {}},
        {"dos palabras por una coma, nacional", {{"DECLARANTE", "NOMBRE", "GARCIA,LOPEZ"}}, {e012}},
        {"blancos y comas de sobra", {{"DECLARANTE", "NOMBRE", " ,GARCIA ,, LOPEZ,  "}}, {e012}},
        {"tres palabras con comas y blancos", {{"DECLARANTE", "NOMBRE", " GARCIA,,LOPEZ  JUAN,"}}, {}},
        {"extranjero X dos palabras",
         {{"DECLARANTE", "NIF", strX}, {"DECLARANTE", "NOMBRE", "GARCIA,LOPEZ"}},
         {}},
        {"extranjero M dos palabras",
         {{"DECLARANTE", "NIF", strM}, {"DECLARANTE", "NOMBRE", "GARCIA,LOPEZ"}},
         {}},
        {"extranjero T dos palabras",
         {{"DECLARANTE", "NIF", strT}, {"DECLARANTE", "NOMBRE", "GARCIA,LOPEZ"}},
         {}},
        {"extranjero una palabra", {{"DECLARANTE", "NIF", strX}, {"DECLARANTE", "NOMBRE", "GARCIA"}}, {e013}},
        {"modelo en minusculas", {{"DECK4R", "MODELO", "k4r"}}, {e005}},
        {"modelo con un blanco delante", {{"DECK4R", "MODELO", " K4R"}}, {e005}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        // A fresh set for each case, as both the changes and what the check writes would otherwise
        // carry over into the next one.
        Coleccion v = s.Valores();
        for (const auto& [o, p, valor] : c.valores)
            s.Poner(v, o, p, Variante(valor));
        const Resultado r = Validar(s, v);
        EXPECT_EQ(r.entradas, c.esperadas);
        EXPECT_EQ(r.booValido, c.esperadas.isEmpty());
    }
    (void)strDesc;
    // The services are shared by all the cases, so one look at the end covers every one of them.
    EXPECT_TRUE(s.guion->cajas.empty()) << "a fault in the data is an entry, not a box";
}

// An empty mandatory property gives 095 and holds back the further checks of its own part, persons
// or certificate, without stopping the other part.
TEST(ValidacionK4R, DatosObligatoriosSuprimenSusComprobaciones) {
    ServiciosK4R s;
    // Builds the expected entry from the message and the property's description. The description
    // is trimmed before joining and the result again after, so padding at the end of a description
    // cannot upset the comparison.
    const auto e095 = [&](const char* o, const char* p) {
        return "095 GRV: " +
               (s.mensajes.strMensaje("095", "GRV", "C") + s.objetos.strDescripcion(o, p, "C").trimmed())
                   .trimmed();
    };
    {
        SCOPED_TRACE("perceptor: una por propiedad vacia, sin comprobar los NIF; el certificado si");
        Coleccion v = s.Valores();
        s.Poner(v, "DECLARANTE", "NOMBRE", Variante(QString()));
        s.Poner(v, "DECLARANTE", "RET_NIF", Variante(QString()));
        // On its own this NIF gives 161, and the representative's below gives 163. Neither may
        // appear here, because NOMBRE and RET_NIF are empty. The wrong model still gives 005,
        // which shows that the certificate's checks run regardless.
        s.Poner(v, "DECLARANTE", "NIF", Variante(QString("A48000004")));
        s.Poner(v, "DECLARANTE", "REP_NIF", Variante(strNifValido("K1234567")));
        s.Poner(v, "DECK4R", "MODELO", Variante(QString("k4r")));
        const Resultado r = Validar(s, v);
        EXPECT_FALSE(r.booValido);
        EXPECT_EQ(r.entradas, (QStringList{e095("DECLARANTE", "NOMBRE"), e095("DECLARANTE", "RET_NIF"),
                                           "005 GRV: " + s.strTexto("005")}));
        // The expected text comes from the same helper as the comparison, so this looks for the
        // description in the entry directly.
        EXPECT_TRUE(r.entradas.at(0).contains(s.objetos.strDescripcion("DECLARANTE", "NOMBRE", "C")));
    }
    {
        SCOPED_TRACE("certificado: sin modelo ni firma ni importes");
        Coleccion v = s.Valores();
        s.Poner(v, "DECK4R", "MODELO", Variante(QString()));
        // Box 2 above box 1 would give 165 if the amount rules ran, so its absence shows that the
        // empty model stopped them.
        s.Casilla(v, 1, 10);
        s.Casilla(v, 2, 20);
        const Resultado r = Validar(s, v);
        EXPECT_FALSE(r.booValido);
        EXPECT_EQ(r.entradas, QStringList{e095("DECK4R", "MODELO")});
        // The signature text stays empty too: it is composed in the part of the check that the
        // empty model skips.
        EXPECT_EQ(s.strLeer(v, "DECK4R", "IMP_FIRMA"), "");
    }
}

// One fault for each stage, to pin the sequence: recipient, withholder with its name,
// representative, model, language of the signature, refused negatives and last the comparisons
// between boxes. Box 4 at -1 therefore reports 174 before box 2 over box 1 reports 165, although
// its number is higher.
TEST(ValidacionK4R, OrdenDeLasEntradasDeVariasFaltas) {
    ServiciosK4R s;
    Coleccion v = s.Valores();
    s.Poner(v, "DECLARANTE", "NIF", Variante(QString("A48000004")));
    s.Poner(v, "DECLARANTE", "RET_NIF", Variante(QString("12345678A")));
    s.Poner(v, "DECLARANTE", "REP_NIF", Variante(strNifValido("K1234567")));
    s.Poner(v, "DECK4R", "MODELO", Variante(QString("K4r")));
    s.Poner(v, "DECK4R", "IDIOMA", Variante(QString("X")));
    s.Casilla(v, 1, 10);
    s.Casilla(v, 2, 20);
    s.Casilla(v, 4, -1);
    QStringList codigos;
    const Resultado r = Validar(s, v);
    // Seven characters keep the code and the severity, as in "161 GRV", and drop the text, which
    // other tests compare.
    for (const QString& e : r.entradas)
        codigos << e.left(7);
    EXPECT_EQ(codigos, (QStringList{"161 GRV", "162 GRV", "012 GRV", "163 GRV", "005 GRV", "002 AVI",
                                    "174 GRV", "165 GRV"}));
    EXPECT_FALSE(r.booValido);
}

// The signature is either composed whole into IMP_FIRMA or refused with a warning, and in neither
// case does the certificate become invalid.
TEST(ValidacionK4R, LugarYFechaDeLaFirma) {
    ServiciosK4R s;
    // Message 160 supplies the opening words of the composed text in both languages.
    const QString str160 = s.mensajes.strMensaje("160", "MEN", "C");
    const QString e026 = "026 AVI: " + s.strTexto("026", "AVI"),
                  e002 = "002 AVI: " + s.strTexto("002", "AVI");
    struct Caso {
        QString strDia, strMes, strAnyo, strLocalidad, strIdioma;
        QString strFirma; // empty: the four values cleared
        QStringList esperadas;
    };
    // The day must be a number from 1 to 31, whatever the month: 31 ABRIL passes, while 0, 32 and
    // 5A give 026. A two-digit year, a blank place or an empty month give it as well. The language
    // is judged after that, so X with an empty month gives 026 alone, without 002. An X or an
    // empty language warns with 002 and falls back to the Spanish text; a lower-case e gets the
    // Spanish text too, but without a warning.
    const std::vector<Caso> casos = {
        {"5", "MARZO", "2006", "BILBAO", "C", str160 + " BILBAO, a 5 de MARZO de 2006", {}},
        {"5", "MARTXOA", "2006", "BILBAO", "E", str160 + " BILBAO n, 2006.eko  MARTXOA aren  5(e)(a)n", {}},
        {"31", "ABRIL", "2006", "BILBAO", "C", str160 + " BILBAO, a 31 de ABRIL de 2006", {}},
        // The data file's day is zero-filled; the text says it as a number.
        {"05", "MARZO", "2006", "BILBAO", "X", str160 + " BILBAO, a 5 de MARZO de 2006", {e002}},
        {"05", "MARTXOA", "2006", "BILBAO", "E", str160 + " BILBAO n, 2006.eko  MARTXOA aren  5(e)(a)n", {}},
        {"10", "MARZO", "2006", "BILBAO", "C", str160 + " BILBAO, a 10 de MARZO de 2006", {}},
        {"5", "MARZO", "2006", "BILBAO", "", str160 + " BILBAO, a 5 de MARZO de 2006", {e002}},
        {"5", "MARZO", "2006", "BILBAO", "e", str160 + " BILBAO, a 5 de MARZO de 2006", {}},
        {"32", "MARZO", "2006", "BILBAO", "E", "", {e026}},
        {"0", "MARZO", "2006", "BILBAO", "C", "", {e026}},
        {"5", "MARZO", "06", "BILBAO", "C", "", {e026}},
        {"5", "MARZO", "2006", "  ", "C", "", {e026}},
        {"5", "", "2006", "BILBAO", "X", "", {e026}},
        {"5A", "MARZO", "2006", "BILBAO", "C", "", {e026}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.strDia + "/" + c.strMes + "/" + c.strAnyo + "/" + c.strLocalidad + "/" + c.strIdioma)
                         .toStdString());
        // The cases that fail blank the date and place in this collection, so it cannot be reused.
        Coleccion v = s.Valores();
        s.Poner(v, "DECK4R", "DIA", Variante(c.strDia));
        s.Poner(v, "DECK4R", "MES", Variante(c.strMes));
        s.Poner(v, "DECK4R", "ANYO", Variante(c.strAnyo));
        s.Poner(v, "DECK4R", "LOCALIDAD", Variante(c.strLocalidad));
        s.Poner(v, "DECK4R", "IDIOMA", Variante(c.strIdioma));
        const Resultado r = Validar(s, v);
        EXPECT_TRUE(r.booValido) << "a signature is only ever a warning";
        EXPECT_EQ(r.entradas, c.esperadas);
        EXPECT_EQ(s.strLeer(v, "DECK4R", "IMP_FIRMA"), c.strFirma);
        EXPECT_EQ(s.strLeer(v, "DECK4R", "IDIOMA"), c.strIdioma) << "the stored language stays";
        // A refused signature clears all four values, even those that were good by themselves. An
        // accepted one leaves the day as it came: "05" stays stored although the text says 5.
        if (c.strFirma.isEmpty())
            for (const char* p : {"DIA", "MES", "ANYO", "LOCALIDAD"})
                EXPECT_EQ(s.strLeer(v, "DECK4R", p), "") << p;
        else
            EXPECT_EQ(s.strLeer(v, "DECK4R", "DIA"), c.strDia);
    }
}

// The rules between boxes, with the certificate's year as a second input because arrears depend on
// it.
TEST(ValidacionK4R, ReglasDeLosImportes) {
    // Box 2 of a copy of the definitions admits negatives.
    QByteArray bytPropiedades = Leer(strPrnEtapa() + "/OBJ_PRO_K4R.TXT");
    const QByteArray bytCasilla2 = "|CUR||0|13||102|2||IMPORTE|2|P00IM|13|TXT|14||0|";
    // Replacing a row that is not there would change nothing and say nothing, and the cases with a
    // negative box 2 would then fail for no visible reason. The whole row is matched so that no
    // other box is altered.
    ASSERT_TRUE(bytPropiedades.contains(bytCasilla2));
    bytPropiedades.replace(bytCasilla2, "|CUR||0|13||102|2||IMPORTE|2|P00IM|13|TXT|14|S|0|");
    // Built from the altered bytes, so it has to come after the replacement.
    ServiciosK4R s(bytPropiedades);
    // The pieces follow the message text directly, so each one brings its own leading blank and
    // closing parenthesis.
    const auto e = [&](const char* c, const QString& piezas) {
        return QString(c) + " GRV: " + s.strTexto(c) + piezas;
    };
    struct Caso {
        const char* szNombre;
        // Box number and amount. The order of the pairs does not matter to the entries: the last
        // case sets box 44 before box 2, yet the 165 for boxes 2 and 1 precedes the 171 for 45 and
        // 44.
        std::vector<std::pair<int, int64_t>> casillas;
        int32_t lngEjercicio;
        QStringList esperadas;
    };
    // Boxes 1 to 12 go in fours, the second against the first (165) and the fourth against the
    // third (166); equal amounts pass. In kind, the two parts must add up to less than the
    // valuation: 60 + 40 against 100 gives 167, 60 + 39 passes, and a valuation of zero is not
    // compared. Arrears must be of a year before the certificate's, or 168 follows. In a 2004
    // certificate 176 names the first box with a value. A refused negative still takes part in the
    // comparisons: -1 in box 6 exceeds -5 in box 5.
    const std::vector<Caso> casos = {
        {"sin importes", {}, 2005, {}},
        {"casilla 2 sola no abre el grupo", {{2, 100}}, 2005, {}},
        {"grupo 1: 2 > 1 y 4 > 3",
         {{1, 10}, {2, 20}, {3, 5}, {4, 6}},
         2005,
         {e("165", " 02 > 01 )"), e("166", " 04 > 03 )")}},
        {"grupo 5 abierto por la casilla 8",
         {{6, 1}, {8, 1}},
         2005,
         {e("165", " 06 > 05 )"), e("166", " 08 > 07 )")}},
        {"grupo 9 iguales", {{9, 7}, {10, 7}, {11, 7}, {12, 7}}, 2005, {}},
        {"suma igual a la casilla 13",
         {{13, 100}, {14, 60}, {15, 40}},
         2005,
         {e("167", " (14 + 15) > 13 )")}},
        {"suma menor", {{13, 100}, {14, 60}, {15, 39}}, 2005, {}},
        {"casilla 13 a cero", {{14, 60}, {15, 40}}, 2005, {}},
        {"sumas 16, 19 y 22",
         {{16, 1}, {17, 1}, {19, 5}, {21, 9}, {22, 3}, {23, 1}, {24, 1}},
         2005,
         {e("167", " (17 + 18) > 16 )"), e("167", " (20 + 21) > 19 )")}},
        {"atrasos de 2004 en un certificado de 2005", {{28, 2004}, {29, 40}, {30, 30}}, 2005, {}},
        {"atrasos en un certificado de 2004",
         {{28, 2004}, {29, 40}, {30, 30}},
         2004,
         {e("176", " 28 )"), e("168", " 28 )")}},
        {"otro ejercicio nombra la primera casilla con valor", {{32, 5}}, 2004, {e("176", " 32 )")}},
        {"retencion de atrasos mayor", {{28, 2003}, {29, 40}, {30, 50}}, 2005, {e("169", " 30 > 29 )")}},
        {"ejercicio de devengo posterior", {{31, 2006}}, 2005, {e("168", " 31 )")}},
        {"casilla 30 a cero", {{29, 40}}, 2005, {}},
        {"actividades y premios en su orden",
         {{37, 1}, {39, 1}, {41, 1}, {43, 1}, {45, 1}},
         2005,
         {e("171", " 43 > 42 )"), e("170", " 37 > 36 )"), e("171", " 45 > 44 )"), e("170", " 39 > 38 )"),
          e("170", " 41 > 40 )")}},
        {"negativo admitido", {{2, -5}}, 2005, {}},
        {"negativo admitido en un grupo abierto", {{1, 5}, {2, -5}}, 2005, {}},
        {"negativos rehusados y las reglas siguen",
         {{5, -5}, {6, -1}, {44, -2}, {2, 3}, {1, 2}},
         2005,
         {e("174", " 05 )"), e("174", " 06 )"), e("174", " 44 )"), e("165", " 02 > 01 )"),
          e("165", " 06 > 05 )"), e("171", " 45 > 44 )")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Coleccion v = s.Valores();
        // Set for each case, since the same boxes 28 to 30 pass in a 2005 certificate and give 176
        // and 168 in one of 2004.
        s.Poner(v, "DECK4R", "EJERCICIO", Variante(c.lngEjercicio));
        for (const auto& [n, valor] : c.casillas)
            s.Casilla(v, n, valor);
        const Resultado r = Validar(s, v);
        // Compares the lists whole, so an extra entry, a missing one or a changed order fails
        // alike.
        EXPECT_EQ(r.entradas, c.esperadas);
        EXPECT_EQ(r.booValido, c.esperadas.isEmpty());
    }
    EXPECT_TRUE(s.guion->cajas.empty());
}
