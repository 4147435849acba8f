#include "ApoyoPantallas.h"
#include "clsFormato.h"

using namespace ApoyoPantallas;
using ZJ05_GESPAN::clsFormato;

namespace {

// The properties of a format as one text, for table comparisons.
QString Resumen(const clsFormato& f) {
    auto b = [](bool x) { return x ? QStringLiteral("1") : QStringLiteral("0"); };
    // A tag followed by its value, with 1 or 0 for the flags: "L10|D0|sig1" reads as length 10, no
    // decimals, sign set. The expected texts in the tables below depend on this exact order and
    // spelling, so a new property means changing them too.
    return f.strFormato + "|" + f.strFormatoGenerico + "|L" + QString::number(f.lngLongitud) + "|D" +
           QString::number(f.lngDecimales) + "|sig" + b(f.booSigno) + "|mil" + b(f.booSeparadoresMiles) +
           "|pc" + b(f.booPuntoComa) + "|cero" + b(f.booMostrarCero) + "|izq" + b(f.booCerosIZQ) + "|der" +
           b(f.booCerosDER) + "|may" + b(f.booMayusculas) + "|cual" + b(f.booCualquierCaracter) + "|alf" +
           b(f.booAlfabeticos) + "|dig" + b(f.booDigitos) + "|esp" + b(f.booEspacios) + "|otros[" +
           f.strOtrosCaracteres + "]|proh[" + f.strProhibidos + "]|max" +
           QString::number(f.lngNumeroMaximoDigitos);
}

// Every option column set, so that a format shows which columns it reads.
Columnas Todo() {
    // The cells differ from the creation values on purpose: SIGNO and CUALQUIER_CARACTER are "N"
    // because both flags start true, the other flags are "S" because they start false. A cell
    // equal to the starting value couldn't show whether its column was read. The blanks around
    // "-/" show that the cell is trimmed.
    return {{"SEPARADORES_MILES", "S"}, {"SIGNO", "N"},
            {"LONGITUD", "7"},          {"DECIMALES", "3"},
            {"CEROS_IZQUIERDA", "S"},   {"CEROS_DERECHA", "S"},
            {"MAYUSCULAS", "S"},        {"MOSTRAR_CERO", "S"},
            {"PUNTO_COMA", "S"},        {"CUALQUIER_CARACTER", "N"},
            {"ALFABETICOS", "S"},       {"DIGITOS", "S"},
            {"ESPACIOS", "S"},          {"OTROS_CARACTERES", " -/ "},
            {"PROHIBIDOS", "*"}};
}

} // namespace

// Sign and "any character" start true; the other flags start false, the numbers 0 and the texts
// empty. Columns that a generic format doesn't read keep these values, so the next tests build on
// them.
TEST(Formato, ValoresDeCreacion) {
    const clsFormato f;
    EXPECT_EQ(Resumen(f),
              "||L0|D0|sig1|mil0|pc0|cero0|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0");
}

// From the same full row, a date and a time take fixed lengths 10 and 8, an amount takes 2
// decimals instead of the 3 in the row, a number takes the 3, and a text ignores the length 7 and
// stays at 0.
TEST(Formato, CadaFormatoGenericoLeeSusColumnas) {
    struct Caso {
        const char* szGenerico;
        const char* szResumen;
    };
    const Caso casos[] = {
        {"FECHA",
         "F|FECHA|L10|D0|sig1|mil0|pc0|cero0|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0"},
        {"HORA", "F|HORA|L8|D0|sig1|mil0|pc0|cero0|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0"},
        {"IMPORTE",
         "F|IMPORTE|L7|D2|sig0|mil1|pc1|cero1|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0"},
        {"NUMERO",
         "F|NUMERO|L7|D3|sig0|mil1|pc1|cero1|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0"},
        // A code reads no sign.
        {"CODIGO",
         "F|CODIGO|L7|D3|sig1|mil0|pc0|cero1|izq1|der1|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0"},
        {"TEXTO",
         "F|TEXTO|L0|D0|sig1|mil0|pc0|cero0|izq0|der0|may1|cual0|alf1|dig1|esp1|otros[-/]|proh[*]|max0"},
        {" fecha ",
         "F|FECHA|L10|D0|sig1|mil0|pc0|cero0|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0"},
    };
    for (const Caso& c : casos) {
        Plataforma::GuionDialogosActivo dialogos;
        clsFormato f;
        // The name " f " is stored as "F", and the generic " fecha " is recognised as FECHA: both
        // are trimmed and upper-cased on loading.
        EXPECT_TRUE(f.booCargar(FilaFormato(" f ", c.szGenerico, Todo()))) << c.szGenerico;
        EXPECT_EQ(Resumen(f), U(c.szResumen)) << c.szGenerico;
        EXPECT_TRUE(dialogos->cajas.empty()) << c.szGenerico;
    }
}

TEST(Formato, LongitudesYDecimales) {
    struct Caso {
        const char* szGenerico;
        const char* szLongitud;
        const char* szDecimales;
        int32_t lngLongitud;
        int32_t lngDecimales;
    };
    // An amount whose length is empty or 0 gets 21, but a negative length becomes 0 and not 21.
    // Text is read up to its leading number, so "12abc" gives 12 and "abc" gives 0. Decimals round
    // halves to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    const Caso casos[] = {
        {"IMPORTE", "", "4", 21, 2}, {"IMPORTE", "0", "", 21, 2},       {"IMPORTE", "-3", "", 0, 2},
        {"NUMERO", "-3", "1", 0, 1}, {"NUMERO", "12abc", "2.5", 12, 2}, {"NUMERO", "abc", "3.5", 0, 4},
        {"CODIGO", " 9 ", "", 9, 0}, {"TEXTO", "30", "3", 0, 0},        {"FECHA", "30", "3", 10, 0},
        {"HORA", "3", "3", 8, 0},
    };
    for (const Caso& c : casos) {
        Plataforma::GuionDialogosActivo dialogos;
        clsFormato f;
        f.booCargar(
            FilaFormato("X", c.szGenerico, {{"LONGITUD", c.szLongitud}, {"DECIMALES", c.szDecimales}}));
        EXPECT_EQ(f.lngLongitud, c.lngLongitud) << c.szGenerico << " " << c.szLongitud;
        EXPECT_EQ(f.lngDecimales, c.lngDecimales) << c.szGenerico << " " << c.szDecimales;
    }
    // A length beyond 32 bits is the data layer's overflow, read as 0.
    Plataforma::GuionDialogosActivo dialogos;
    clsFormato f;
    // 99999999999 is far above 2147483647, the largest 32-bit signed value. The load goes on with
    // length 0 after one message, whose title comes from the conversion and not from the format.
    f.booCargar(FilaFormato("X", "NUMERO", {{"LONGITUD", "99999999999"}}));
    EXPECT_EQ(f.lngLongitud, 0);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "(long) BAS -> MEM");
}

// Case and surrounding blanks don't matter. S and X mean yes, a number means yes unless it is 0,
// and the words True and VERDADERO count as well. "Si" and "SN" are no: starting with S is not
// enough.
TEST(Formato, CasillasDeOpcion) {
    const std::pair<const char*, bool> casos[] = {
        {"S", true},    {"s", true},      {" x ", true},       {"X", true},   {"N", false},  {" n ", false},
        {"", false},    {"   ", false},   {"1", true},         {"-1", true},  {"0", false},  {"2.5", true},
        {"True", true}, {"false", false}, {"VERDADERO", true}, {"Si", false}, {"SN", false}, {"?", false}};
    for (const auto& [sz, boo] : casos)
        EXPECT_EQ(clsFormato::booSiNo(U(sz)), boo) << sz;
    // Through a row: the thousands separators of a number.
    clsFormato f;
    f.booCargar(FilaFormato("X", "NUMERO", {{"SEPARADORES_MILES", "x"}}));
    EXPECT_TRUE(f.booSeparadoresMiles);
    // Loading into the same object again turns the flag off, so booCargar writes a "no" as well as
    // a "yes" and leaves nothing of the previous row in this property.
    f.booCargar(FilaFormato("X", "NUMERO", {{"SEPARADORES_MILES", " n "}}));
    EXPECT_FALSE(f.booSeparadoresMiles);
}

// "Any character" contradicts a list of other characters. The load shows one message but still
// returns true, keeps the flag, and leaves "áé" out, while the prohibited "<>" are kept.
TEST(Formato, TextoConCualquierCaracterYOtrasOpciones) {
    Plataforma::GuionDialogosActivo dialogos;
    clsFormato f;
    EXPECT_TRUE(f.booCargar(FilaFormato(
        "nombre", "TEXTO", {{"CUALQUIER_CARACTER", "S"}, {"OTROS_CARACTERES", "áé"}, {"PROHIBIDOS", "<>"}})));
    EXPECT_EQ(
        Resumen(f),
        "NOMBRE|TEXTO|L0|D0|sig1|mil0|pc0|cero0|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[<>]|max0");
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, "Cargar Formato");
    EXPECT_EQ(
        dialogos->cajas[0].strTexto,
        U("Error al cargar el formato de pantalla 'NOMBRE'\r\nEn un campo del tipo 'TEXTO' si ha marcado la "
          "opción 'Cualquier Caracter', no puede utilizar ninguna de las siguientes opciones: "
          "'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'."));

    // Any character alone is no contradiction; an empty cell is no "any character".
    dialogos->cajas.clear();
    f = clsFormato();
    // A cell of blanks counts as empty, so it doesn't raise the contradiction that "áé" raised
    // above.
    f.booCargar(FilaFormato("LIBRE", "TEXTO", {{"CUALQUIER_CARACTER", "S"}, {"OTROS_CARACTERES", "   "}}));
    EXPECT_TRUE(f.booCualquierCaracter);
    f = clsFormato();
    // The flag starts true but ends false here, so for a TEXTO an empty CUALQUIER_CARACTER
    // overwrites the creation value.
    f.booCargar(FilaFormato("CLAVE", "TEXTO", {{"DIGITOS", "S"}}));
    EXPECT_FALSE(f.booCualquierCaracter);
    EXPECT_TRUE(f.booDigitos);
    EXPECT_TRUE(dialogos->cajas.empty());

    // The other generic formats do not read the character options.
    f = clsFormato();
    f.booCargar(FilaFormato("N", "NUMERO", {{"CUALQUIER_CARACTER", "N"}, {"DIGITOS", "S"}}));
    EXPECT_TRUE(f.booCualquierCaracter);
    EXPECT_FALSE(f.booDigitos);
}

// An unknown generic name is a message, not a failure: the load returns true, stores both names
// and leaves the rest at the creation values. A missing column does make it return false.
TEST(Formato, GenericoDesconocidoYColumnasQueFaltan) {
    Plataforma::GuionDialogosActivo dialogos;
    clsFormato f;
    // "FECHA1" begins with a known name and is still unknown, so the whole name is compared and
    // not a prefix.
    EXPECT_TRUE(f.booCargar(FilaFormato("raro", "FECHA1", Todo())));
    EXPECT_EQ(
        Resumen(f),
        "RARO|FECHA1|L0|D0|sig1|mil0|pc0|cero0|izq0|der0|may0|cual1|alf0|dig0|esp0|otros[]|proh[]|max0");
    f = clsFormato();
    EXPECT_TRUE(f.booCargar(FilaFormato("vacio", "")));
    EXPECT_EQ(Cajas(dialogos.guion()), QStringList({"Cargar Formatos|Formato Genérico desconocido: 'FECHA1'",
                                                    "Cargar Formatos|Formato Genérico desconocido: ''"}));

    // A row without some columns: each one is reported, the others are read.
    dialogos->cajas.clear();
    // Built by hand, keyed by column name, so that columns are truly absent and not just empty.
    Coleccion fila;
    fila.booAgregar(Variante(QString("IMP")), "FORMATO");
    fila.booAgregar(Variante(QString("IMPORTE")), "FORMATO_GENERICO");
    fila.booAgregar(Variante(QString("S")), "PUNTO_COMA");
    fila.booAgregar(Variante(QString("9")), "LONGITUD");
    f = clsFormato();
    EXPECT_FALSE(f.booCargar(fila));
    EXPECT_TRUE(f.booPuntoComa);
    EXPECT_EQ(f.lngLongitud, 9);
    // DECIMALES is absent as well, yet gives no message below: an amount takes 2 decimals without
    // reading that column.
    EXPECT_EQ(f.lngDecimales, 2);
    EXPECT_EQ(Cajas(dialogos.guion()),
              QStringList({"Cargar|La fila del formato 'IMP' no tiene la columna 'SEPARADORES_MILES'.",
                           "Cargar|La fila del formato 'IMP' no tiene la columna 'SIGNO'.",
                           "Cargar|La fila del formato 'IMP' no tiene la columna 'MOSTRAR_CERO'."}));
}

TEST(Formato, LaCopiaNoLlevaLosDigitosMaximos) {
    clsFormato origen;
    origen.booCargar(FilaFormato("NIF", "TEXTO",
                                 {{"MAYUSCULAS", "S"},
                                  {"CUALQUIER_CARACTER", "N"},
                                  {"ALFABETICOS", "S"},
                                  {"ESPACIOS", "S"},
                                  {"OTROS_CARACTERES", "-"},
                                  {"PROHIBIDOS", "Ñ"}}));
    // 9 in the source against 4 in the target: if the copy carried this property, the target would
    // end with 9.
    origen.lngNumeroMaximoDigitos = 9;
    clsFormato copia;
    copia.lngNumeroMaximoDigitos = 4;
    copia.CopiarPropiedades(origen);
    // Evens out the one property that is not copied. Both now print "max4", so the comparison
    // covers the others and also proves that the target kept its own 4.
    origen.lngNumeroMaximoDigitos = 4;
    EXPECT_EQ(Resumen(copia), Resumen(origen));
    clsFormato importe;
    importe.booCargar(FilaFormato("IMP", "IMPORTE", Todo()));
    copia.CopiarPropiedades(importe);
    // The target still holds 4 and the new source 0, so "max0" is rewritten to "max4" on both
    // sides. The rest must match the amount exactly, with nothing left of the text format copied
    // before.
    EXPECT_EQ(Resumen(copia).replace("max0", "max4"), Resumen(importe).replace("max0", "max4"));
}
