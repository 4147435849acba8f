// The withholder's records "1" and "8": their order against the submitter and each other, the
// value records, the statistical mark and the additional-record flag.
#include "ApoyoRegistros.h"

using namespace ZJMZ8305;
using namespace ZJTestRegistros;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// strObjeto selects both the object's definition and its value record in the declaration. The
// result of the read is not looked at, so a read that fails shows up only as a wrong text in the
// caller's comparison.
QString strValor(Registros& r, const clsDeclaracion& dec, const QString& strObjeto,
                 const QString& strPropiedad) {
    QString s;
    r.gestor.RecuperarValor(strObjeto, strPropiedad, s,
                            *dec.objDeclarante.colValores.Item(strObjeto).colValor());
    return s;
}

} // namespace

// Follows one good pair of records step by step: the "1" gives the NIF but no reference yet, and
// the "8" adds the reference and sets booAdicionalCargado.
TEST(ZJMZ8305Declarante, UnoYOchoLlenanLosDosRegistrosDeValores) {
    Registros r;
    r.CargarPresentador();
    auto dec = r.NuevaDeclaracion();
    Coleccion colErrores;
    bool booOK = true;
    Plataforma::GuionDialogosActivo guion;
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("1"), colErrores, "1", booOK));
    EXPECT_FALSE(dec->objDeclarante.booAdicionalCargado);
    // Positions in the collection start at 1, and the withholder's record comes before the
    // summary's.
    EXPECT_EQ(dec->objDeclarante.colValores.strClave(1), "RETENEDOR");
    EXPECT_EQ(dec->objDeclarante.colValores.strClave(2), "DEC_Z83");
    EXPECT_EQ(dec->strNIFDeclarante(), "A48000004");
    // The reference comes with the "8".
    EXPECT_EQ(dec->strReferencia(), "");
    ASSERT_TRUE(
        dec->objDeclarante.booCargarRegistro(*dec, r.Linea("8", {{"TOT_PER", "3"}}), colErrores, "8", booOK));
    EXPECT_TRUE(dec->objDeclarante.booAdicionalCargado);
    EXPECT_TRUE(booOK);
    EXPECT_EQ(dec->objDeclarante.colRegistros.Count(), 2);
    // The line is kept exactly as it was read, beside the values converted from it.
    EXPECT_EQ(dec->objDeclarante.colRegistros.Item(2).strValor(), r.Linea("8", {{"TOT_PER", "3"}}));
    EXPECT_EQ(dec->strReferencia(), "DECL000000001");
    EXPECT_EQ(strValor(r, *dec, "RETENEDOR", "NOMBRE_RET_8"), "TALLERES UNIDOS SA");
    EXPECT_EQ(strValor(r, *dec, "RETENEDOR", "VIA"), "LIBERTAD");
    int32_t lngPer = 0;
    r.gestor.RecuperarValor("DEC_Z83", "TOT_PER", lngPer,
                            *dec->objDeclarante.colValores.Item("DEC_Z83").colValor());
    EXPECT_EQ(lngPer, 3);
    EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
    EXPECT_TRUE(guion->cajas.empty());
}

TEST(ZJMZ8305Declarante, OrdenFrenteAlPresentadorYAlRetenedor) {
    struct Caso {
        const char* szNombre;
        int intRegistrosPresentador;
        QStringList lstTipos;
        std::vector<bool> resultados;
        int intGuardados;
        bool booAdicional;
        QStringList lstCodigos;
    };
    // A submitter with no records at all is let through, while one with only its first record
    // refuses both lines with 805. The refused "1" is not stored, so the "8" behind it also gets
    // 804, as an "8" alone does. A second "8" is not stored either, but it turns
    // booAdicionalCargado off although the first had set it.
    const std::vector<Caso> casos = {
        {"el 8 sin el 1", 2, {"8"}, {false}, 0, false, {"804"}},
        {"presentador sin registros", 0, {"1", "8"}, {true, true}, 2, true, {}},
        {"presentador con un registro", 1, {"1", "8"}, {false, false}, 0, false, {"805", "805", "804"}},
        {"un segundo 8", 2, {"1", "8", "8"}, {true, true, false}, 2, false, {"804"}},
        {"un segundo 1", 2, {"1", "1"}, {true, false}, 1, false, {"804"}},
    };
    Registros r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        r.NuevaPresentacion();
        bool booOK = true;
        Coleccion colErrores;
        for (int i = 0; i < c.intRegistrosPresentador; ++i)
            ASSERT_TRUE(r.pres->objPresentador.booCargarRegistro(*r.pres, r.Linea(i == 0 ? "0" : "6"),
                                                                 colErrores, i == 0 ? "0" : "6", booOK));
        auto dec = r.NuevaDeclaracion();
        Plataforma::GuionDialogosActivo guion;
        for (int i = 0; i < c.lstTipos.size(); ++i)
            EXPECT_EQ(dec->objDeclarante.booCargarRegistro(*dec, r.Linea(c.lstTipos[i]), colErrores,
                                                           c.lstTipos[i], booOK),
                      c.resultados[i])
                << i;
        EXPECT_EQ(dec->objDeclarante.colRegistros.Count(), c.intGuardados);
        EXPECT_EQ(dec->objDeclarante.booAdicionalCargado, c.booAdicional);
        EXPECT_EQ(Codigos(colErrores), c.lstCodigos);
        for (const Variante& v : colErrores)
            EXPECT_EQ(v.colValor()->Item("CORRELATIVO").intValor(), 1);
        // Records out of order are refused through the return value; booOK is left as it was.
        EXPECT_TRUE(booOK);
    }
}

TEST(ZJMZ8305Declarante, MarcaEstadistica) {
    struct Caso {
        const char *szQvs, *szOrigen;
        bool booEnMarcas;
        const char* szMarca;
    };
    // With "S", the origin and the presence in the list choose among four marks: U and V for "C",
    // W and X for "I", the first of each pair when the NIF is listed. With "N" the mark is M, even
    // for a listed NIF.
    const Caso casos[] = {
        {"S", "C", true, "U"},  {"S", "C", false, "V"}, {"S", "I", true, "W"},
        {"S", "I", false, "X"}, {"N", "C", true, "M"},
    };
    Registros r;
    const QString strMarcas = r.dir.filePath("MARCAS.TXT");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szQvs) + c.szOrigen + (c.booEnMarcas ? "+" : "-"));
        // The withholder's NIF is listed in small letters while the record has it in capitals, so
        // the match must ignore case. The other NIF is there in both variants, so the list is
        // never empty.
        ZJTest::EscribirBytes(strMarcas, c.booEnMarcas ? "B48000005\r\na48000004\r\n" : "B48000005\r\n");
        r.Parametros(c.szQvs, c.szOrigen, strMarcas);
        r.NuevaPresentacion();
        r.CargarPresentador();
        auto dec = r.NuevaDeclaracion();
        Coleccion colErrores;
        bool booOK = true;
        // The "1" alone is enough to set the mark.
        ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("1"), colErrores, "1", booOK));
        EXPECT_EQ(strValor(r, *dec, "RETENEDOR", "MARCA_ESTADISTICA"), c.szMarca);
    }
}

TEST(ZJMZ8305Declarante, LaMarcaSeEscribeAunqueFalleUnaConversion) {
    Registros r;
    r.CargarPresentador();
    auto dec = r.NuevaDeclaracion();
    Coleccion colErrores;
    bool booOK = true;
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("1"), colErrores, "1", booOK));
    ASSERT_EQ(strValor(r, *dec, "RETENEDOR", "MARCA_ESTADISTICA"), "V");
    // The summary's value record gone: the "8" cannot convert into it.
    ASSERT_TRUE(dec->objDeclarante.colValores.booQuitar("DEC_Z83"));
    // The new origin would give X where the "1" left V, so the mark read below tells whether the
    // failing "8" worked it out again.
    r.Parametros("S", "I");
    Plataforma::GuionDialogosActivo guion;
    EXPECT_FALSE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("8"), colErrores, "8", booOK));
    EXPECT_FALSE(guion->cajas.empty());
    EXPECT_EQ(strValor(r, *dec, "RETENEDOR", "MARCA_ESTADISTICA"), "X");
    // The withholder's part of the "8" was converted even though the summary's had nowhere to go.
    EXPECT_EQ(strValor(r, *dec, "RETENEDOR", "REF_8"), "DECL000000001");
    EXPECT_FALSE(dec->objDeclarante.booAdicionalCargado);
    // Stored before the failure, and counted by the reading.
    EXPECT_EQ(dec->objDeclarante.colRegistros.Count(), 2);
}

TEST(ZJMZ8305Declarante, DatoObligatorioQueFaltaNoHaceFallarLaCarga) {
    Registros r;
    r.CargarPresentador();
    auto dec = r.NuevaDeclaracion();
    Coleccion colErrores;
    bool booOK = true;
    // A missing mandatory field works the opposite way to a record out of order: the load returns
    // true, and the fault is told by booOK and the error 095.
    EXPECT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("1", {{"NOMBRE_RET_1", ""}}), colErrores,
                                                     "1", booOK));
    EXPECT_FALSE(booOK);
    EXPECT_EQ(Codigos(colErrores), QStringList{"095"});
}

TEST(ZJMZ8305Declarante, LasReglasDeLaDeclaracionEsperanAlOcho) {
    // A complementary mark that is not "C": the record "1" carries it, the "8" finds it.
    Registros r;
    r.CargarPresentador();
    auto dec = r.NuevaDeclaracion();
    Coleccion colErrores;
    bool booOK = true;
    ASSERT_TRUE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("1", {{"COMPLEMENTARIA", "X"}}), colErrores,
                                                     "1", booOK));
    EXPECT_TRUE(colErrores.booVacia()) << Codigos(colErrores).join(',').toStdString();
    // The rule looks at a value that came with the "1" but runs only once the "8" is in, so the
    // refusal falls on a line that is itself correct.
    EXPECT_FALSE(dec->objDeclarante.booCargarRegistro(*dec, r.Linea("8"), colErrores, "8", booOK));
    EXPECT_EQ(Codigos(colErrores), QStringList{"837"});
    EXPECT_FALSE(dec->objDeclarante.booAdicionalCargado);
    // The refused "8" stays stored, unlike one refused for its order, while booAdicionalCargado
    // remains false.
    EXPECT_EQ(dec->objDeclarante.colRegistros.Count(), 2);
    EXPECT_TRUE(booOK);
}
