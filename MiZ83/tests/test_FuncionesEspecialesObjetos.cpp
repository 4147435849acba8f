// The value helpers of the print run: records from field texts, amount texts, box texts and the
// label address.
#include "ApoyoObjetos.h"
#include "Dialogos.h"
#include "FuncionesEspecialesObjetos.h"
#include "clsDeclaracion.h"
#include "clsPresentacion.h"

using namespace ZJMZ8305;
using namespace ZJMZ8305::FuncionesEspecialesObjetos;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// A record is filed under its object's name. The padded lower-case "  dec_z83 " must be found as
// "DEC_Z83", so spelling the name differently cannot create a second record.
TEST(ZJMZ8305Objetos, AgregarObjetoUnaVezPorNombre) {
    ZJTestObjetos::Objetos o;
    Coleccion col;
    EXPECT_TRUE(booAgregarObjeto(o.gestor, "  dec_z83 ", col));
    EXPECT_TRUE(col.booExiste("DEC_Z83"));
    // Installed only now, so the box count belongs to the repeated add below: a duplicate is
    // refused with one message, not silently.
    Plataforma::GuionDialogosActivo guion;
    EXPECT_FALSE(booAgregarObjeto(o.gestor, "DEC_Z83", col));
    EXPECT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas.front().strTitulo, "Agregar Objeto");
    EXPECT_FALSE(booAgregarObjeto(o.gestor, "NO_EXISTE", col));
    // Neither the duplicate nor the unknown name may leave an entry behind.
    EXPECT_EQ(col.Count(), 1);
}

TEST(ZJMZ8305Objetos, TextosDelRegistroAValoresPorTipo) {
    ZJTestObjetos::Objetos o;
    Coleccion col;
    ASSERT_TRUE(booAgregarObjeto(o.gestor, "DEC_Z83", col));
    // Texts are nested two deep: property name to text in here, then object name to this set in
    // colMAO. booMAO_MEM pairs both levels with the record of the same names in col.
    auto mao = Coleccion::Nueva();
    mao->booAgregar(Variante("0000001234.5"), "IMP_TOT_PER");
    mao->booAgregar(Variante(" 42abc"), "TOT_PER");
    mao->booAgregar(Variante(" x "), "COMPLEMENTARIA");
    mao->booAgregar(Variante("  ACME  "), "OBS");
    Coleccion colMAO;
    colMAO.booAgregar(Variante(mao), "DEC_Z83");
    // Found, property missing, and whole object missing: the last two must both answer false,
    // without the object's absence being an error.
    EXPECT_TRUE(booExisteValorMAO("DEC_Z83", "OBS", colMAO));
    EXPECT_FALSE(booExisteValorMAO("DEC_Z83", "IMP_TOT_RET", colMAO));
    EXPECT_FALSE(booExisteValorMAO("RETENEDOR", "OBS", colMAO));
    // This is a handle on the record held in col, not a copy: what booMAO_MEM writes through col
    // is read back through it below.
    auto rec = col.Item("DEC_Z83").colValor();
    // IMP_TOT_RET has no text in mao. The 9 is put there beforehand because a fresh record could
    // not show whether the field was left alone or reset to zero.
    ASSERT_TRUE(o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_RET", Variante(Moneda::DesdeEntero(9)), *rec));
    EXPECT_TRUE(booMAO_MEM(o.gestor, colMAO, col, "DEC_Z83"));
    Moneda cur;
    int32_t lng = 0;
    bool boo = false;
    QString str;
    ASSERT_TRUE(o.gestor.RecuperarValor("DEC_Z83", "IMP_TOT_PER", cur, *rec));
    // Amounts count ten-thousandths: 1234.5 x 10000 = 12345000.
    EXPECT_EQ(cur, Moneda::DesdeDiezmilesimas(12345000));
    ASSERT_TRUE(o.gestor.RecuperarValor("DEC_Z83", "IMP_TOT_RET", cur, *rec));
    EXPECT_EQ(cur, Moneda::DesdeEntero(9)); // no text: kept
    ASSERT_TRUE(o.gestor.RecuperarValor("DEC_Z83", "TOT_PER", lng, *rec));
    // The blank before the digits is skipped and reading stops at the first letter, so " 42abc"
    // gives 42.
    EXPECT_EQ(lng, 42);
    ASSERT_TRUE(o.gestor.RecuperarValor("DEC_Z83", "COMPLEMENTARIA", boo, *rec));
    EXPECT_TRUE(boo);
    ASSERT_TRUE(o.gestor.RecuperarValor("DEC_Z83", "OBS", str, *rec));
    EXPECT_EQ(str, "ACME");
}

// Amount texts of zeros with or without a sign, and their neighbours, give through a record what
// the text conversion gives; the property list read once serves any number of records.
TEST(ZJMZ8305Objetos, ImportesDeCerosComoLaConversion) {
    ZJTestObjetos::Objetos o;
    // Read outside the loop and passed to each booMAO_MEM call, which must not depend on which
    // record the list was read for.
    const auto propiedades = PropiedadesMemoria(o.gestor, "DEC_Z83");
    ASSERT_FALSE(propiedades.empty());
    for (const char* sz : {"0", "0000000000000", "+0000000000000", "-0000", "+", "-", "", " 000", "+0001", "-10",
                           "000,5", "0.50"}) {
        Coleccion col;
        ASSERT_TRUE(booAgregarObjeto(o.gestor, "DEC_Z83", col));
        auto rec = col.Item("DEC_Z83").colValor();
        // Starting from 9 makes a skipped write visible. An empty text is still a text: it has to
        // overwrite the 9 with zero, unlike a property with no text at all, which keeps its value.
        ASSERT_TRUE(o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_PER", Variante(Moneda::DesdeEntero(9)), *rec));
        auto mao = Coleccion::Nueva();
        mao->booAgregar(Variante(QString::fromUtf8(sz)), "IMP_TOT_PER");
        Coleccion colMAO;
        colMAO.booAgregar(Variante(mao), "DEC_Z83");
        EXPECT_TRUE(booMAO_MEM(o.gestor, colMAO, col, "DEC_Z83", propiedades));
        Moneda cur;
        ASSERT_TRUE(o.gestor.RecuperarValor("DEC_Z83", "IMP_TOT_PER", cur, *rec));
        // Compared with the conversion itself, so the two paths cannot drift apart; the absolute
        // values are pinned in TextosDeLosDatos.
        EXPECT_EQ(cur, curFIC_MEM_Currency(QString::fromUtf8(sz))) << sz;
    }
}

TEST(ZJMZ8305Objetos, TextosDeLosDatos) {
    struct CasoBoo {
        const char* sz;
        bool boo;
    };
    // Only an x or an s counts as true here, in either case for the s and with blanks around it
    // ignored; "1" is false.
    for (const CasoBoo& c : std::vector<CasoBoo>{{" x ", true}, {"s", true}, {"S", true}, {"N", false}, {"1", false},
                                                 {"", false}})
        EXPECT_EQ(booFIC_MEM_Boolean(c.sz), c.boo) << c.sz;
    struct CasoCur {
        const char* sz;
        int64_t lngDiezmilesimas;
    };
    // The point is explicit in these texts, so "12345" is 12345 whole units. Decimals are rounded
    // to cents: -12.345 becomes -12.35, that is -123500 ten-thousandths.
    for (const CasoCur& c : std::vector<CasoCur>{{"0000001234.5", 12345000}, {"+7", 70000}, {"", 0},
                                                 {"-0012.345", -123500}, {"12345", 123450000}})
        EXPECT_EQ(curFIC_MEM_Currency(c.sz), Moneda::DesdeDiezmilesimas(c.lngDiezmilesimas)) << c.sz;
    struct CasoFic {
        const char *szTipo, *szTexto, *szEsperado;
    };
    // Here the point is implied: for IMPORTE, whatever its case or surrounding blanks, the last
    // two digits are the cents. "1234567" becomes "12345.67" and "12" becomes ".12" with no
    // leading zero, while all zeros give "0.00". Other types pass through unchanged.
    for (const CasoFic& c : std::vector<CasoFic>{{"IMPORTE", "1234567", "12345.67"},
                                                 {"importe", "12", ".12"},
                                                 {" Importe ", "000", "0.00"},
                                                 {"NUMERO", "1234567", "1234567"},
                                                 {"", "12", "12"}})
        EXPECT_EQ(strConvertirValorFIC(c.szTipo, c.szTexto), c.szEsperado) << c.szTipo << " " << c.szTexto;
    // One digit is too short to split off two decimals: the text comes back as it was, and a
    // message tells of it.
    Plataforma::GuionDialogosActivo guion;
    EXPECT_EQ(strConvertirValorFIC("IMPORTE", "7"), "7");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas.front().strTitulo, "Convertir valor FIC");
}

TEST(ZJMZ8305Objetos, ImportesDeLasCasillas) {
    ZJTestObjetos::Objetos o;
    Coleccion col;
    ASSERT_TRUE(booAgregarObjeto(o.gestor, "DEC_Z83", col));
    auto rec = col.Item("DEC_Z83").colValor();
    // Both amounts sit exactly on a half, 1234.5 and -2.5, to fix the rounding: rounding halves to
    // even would give 1234 and -2 instead of 1235 and -3.
    ASSERT_TRUE(o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_PER", Variante(Moneda::DesdeDiezmilesimas(12345000)), *rec));
    ASSERT_TRUE(o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_RET", Variante(Moneda::DesdeDiezmilesimas(-25000)), *rec));
    Coleccion salida;
    EXPECT_TRUE(booObtenerImportesEspeciales(o.gestor, col, "DEC_Z83", salida));
    ASSERT_EQ(salida.Count(), 2);
    EXPECT_EQ(salida.Item("K_27").strValor(), "1235"); // box 27, halves away from zero
    EXPECT_EQ(salida.Item("K_28").strValor(), "-3");
    ASSERT_TRUE(o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_PER", Variante(Moneda::Cero()), *rec));
    Coleccion salida2;
    EXPECT_TRUE(booObtenerImportesEspeciales(o.gestor, col, "DEC_Z83", salida2));
    // A zero amount leaves its box blank instead of printing "0".
    EXPECT_EQ(salida2.Item("K_27").strValor(), "");
    // Counted in hundredths: every cent kept, the sign too; an amount too large for that is told.
    ASSERT_TRUE(
        o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_PER", Variante(Moneda::DesdeDiezmilesimas(37505000)), *rec));
    Coleccion enCentimos;
    EXPECT_TRUE(booObtenerImportesEspeciales(o.gestor, col, "DEC_Z83", enCentimos, true));
    EXPECT_EQ(enCentimos.Item("K_27").strValor(), "375050");
    EXPECT_EQ(enCentimos.Item("K_28").strValor(), "-250");
    {
        // This amount fits a 64-bit count of ten-thousandths, but a hundred times it does not, so
        // it cannot be turned into hundredths.
        ASSERT_TRUE(o.gestor.AsignarValor("DEC_Z83", "IMP_TOT_PER",
                                          Variante(Moneda::DesdeDiezmilesimas(INT64_MAX / 10)), *rec));
        Coleccion demasiado;
        Plataforma::GuionDialogosActivo guion;
        EXPECT_FALSE(booObtenerImportesEspeciales(o.gestor, col, "DEC_Z83", demasiado, true));
        // The box that failed is left out rather than given a wrong figure. Since K_28 is still
        // filled, a caller must go by the returned value and not by whether the output is empty.
        EXPECT_FALSE(demasiado.booExiste("K_27"));
        EXPECT_EQ(demasiado.Item("K_28").strValor(), "-250") << "the other boxes still given";
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas.front().strTitulo, "ObtenerImportesEspeciales");
    }
    // No record of the object: told, and nothing made up for its boxes; an object without
    // box-numbered properties has nothing to give.
    Coleccion sinRegistro, salida3;
    Plataforma::GuionDialogosActivo guion;
    EXPECT_FALSE(booObtenerImportesEspeciales(o.gestor, sinRegistro, "DEC_Z83", salida3));
    EXPECT_TRUE(salida3.booVacia());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas.front().strTitulo, "ObtenerImportesEspeciales");
    // The missing record does not matter here, as there are no boxes to fill: the call succeeds
    // and the message count stays at one.
    EXPECT_TRUE(booObtenerImportesEspeciales(o.gestor, sinRegistro, "PRESENTADOR", salida3));
    EXPECT_TRUE(salida3.booVacia());
    EXPECT_EQ(guion->cajas.size(), 1u);
}

TEST(ZJMZ8305Objetos, DireccionDeLasEtiquetas) {
    struct Caso {
        const char *szSiglas, *szVia;
        int32_t lngNumero, lngCP;
        const char *szMunicipio, *szEsperado;
    };
    // The label holds 23 characters. A number or postal code that does not fit whole is dropped,
    // while the town is cut: "AVDE LA CONSTITUCION" takes 20, " 120" would make 24 and ",10001"
    // 26, so both go and ",VI" fills the 23. After "CLMAYOR DE ARRIBA 1234", 22 long, only a comma
    // would fit, so nothing is added. Zero number or code is omitted, a number without a street
    // too, and the code is padded to five digits.
    const std::vector<Caso> casos = {
        {"CL", "MAYOR", 7, 1234, "VILLANUEVA DEL RIO", "CLMAYOR 7,01234,VILLANU"},
        {"CL", "MAYOR", 0, 0, "VILLA", "CLMAYOR,VILLA"},
        {"AV", "DE LA CONSTITUCION", 120, 10001, "VILLA", "AVDE LA CONSTITUCION,VI"},
        {"CL", "MAYOR DE ARRIBA", 1234, 10001, "VILLA", "CLMAYOR DE ARRIBA 1234"},
        {"", "", 5, 10001, "VILLA", "10001,VILLA"},
        {" CL ", "MAYOR", 7, 48001, "  BILBAO  ", "CLMAYOR 7,48001,BILBAO"},
    };
    // The same address must give the same label from either source: the submitter's own record, or
    // the declarant's record in a declaration.
    for (const bool booPresentador : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.szEsperado) + (booPresentador ? " presentador" : " retenedor"));
            ZJTestObjetos::Objetos o;
            clsPresentacion pres;
            // Only a pointer is kept, so o is declared before pres and outlives it.
            pres.clsGestorObjetos = &o.gestor;
            const QString strObjeto = booPresentador ? "PRESENTADOR" : "RETENEDOR";
            Coleccion* pDestino = &pres.objPresentador.colValores;
            std::shared_ptr<clsDeclaracion> dec;
            if (!booPresentador) {
                dec = std::make_shared<clsDeclaracion>();
                // The collection shares dec, so the address filled in afterwards through pDestino
                // is the one the presentation sees.
                pres.colDeclaraciones.booAgregar(Variante(dec));
                pDestino = &dec->objDeclarante.colValores;
            }
            ASSERT_TRUE(booAgregarObjeto(o.gestor, strObjeto, *pDestino));
            auto rec = pDestino->Item(strObjeto).colValor();
            o.gestor.AsignarValor(strObjeto, "SIGLAS", Variante(c.szSiglas), *rec);
            o.gestor.AsignarValor(strObjeto, "VIA", Variante(c.szVia), *rec);
            o.gestor.AsignarValor(strObjeto, "NUMERO", Variante(c.lngNumero), *rec);
            o.gestor.AsignarValor(strObjeto, "CP", Variante(c.lngCP), *rec);
            o.gestor.AsignarValor(strObjeto, "MUNICIPIO", Variante(c.szMunicipio), *rec);
            EXPECT_EQ(strCalcularDireccionEtiquetas(pres, booPresentador), c.szEsperado);
        }
    }
}
