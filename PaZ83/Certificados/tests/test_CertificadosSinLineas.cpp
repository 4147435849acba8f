// A saved certificate lives as long as the payment lines it is made from: it goes, in the same
// transaction, with the last line of its recipient (for 2005) or of its accrual year (for any
// other), deleted or moved to another year; while lines remain it keeps winning over their sums.
#include "ApoyoCertificados.h"
#include "clsPerceptor.h"

using namespace ApoyoCertificados;
using PAZ83::ClsMK4R;
using PAZ83::ComposicionK4R;

namespace {

class CertificadosSinLineas : public PruebaCertificados {
protected:
    // A certificate saved for the recipient and year with that full pay, as the user saves it.
    void Guardar(const QString& strNif, int32_t lngEjercicio, const char* importe,
                 const QString& strCodRep = QStringLiteral("0")) {
        ClsMK4R k4r;
        auto dec = Compartido(Coleccion());
        const auto r = k4r.Componer(*dec, *retenedor, Perceptor(strNif, strCodRep), lngEjercicio, U("C"));
        ASSERT_EQ(r.estado, ComposicionK4R::SinGuardar) << r.strMotivo.toStdString();
        Poner(*dec, "DEC_K4R", "MK4R_RI_1", Variante(M(importe)));
        Coleccion set = Conjunto({{"DEC_K4R", dec},
                                  {"RETENEDOR", retenedor},
                                  {"PERCEPTOR", Compartido(Perceptor(strNif, strCodRep))}});
        ASSERT_TRUE(k4r.booMEM_BAS(set, true, U("C"))) << Cajas().join(u'\n').toStdString();
    }
    // The line as the recipient list loads it before it deletes it.
    Coleccion Linea(const QString& strNif, int32_t lngCodPer,
                    const QString& strCodRep = QStringLiteral("0")) {
        Coleccion per;
        EXPECT_TRUE(PAZ83::clsPerceptor().booBAS_MEM(per, *retenedor, strNif, strCodRep, lngCodPer));
        return per;
    }
    bool Borrar(const QString& strNif, int32_t lngCodPer, const QString& strCodRep = QStringLiteral("0")) {
        Coleccion per = Linea(strNif, lngCodPer, strCodRep);
        return PAZ83::clsPerceptor().booELIMINAR(per, *retenedor, U("C"));
    }
    // The saved certificates as "recipient/representative/year/full pay", in order.
    QStringList Guardados() const {
        QStringList r;
        for (const auto& f : bd->Filas(U("SELECT MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO, MK4R_RI_1 FROM MK4R "
                                         "ORDER BY MK4R_PER_NIF, MK4R_COD_REP, EJERCICIO")))
            r << f.join(u'/');
        return r;
    }
};

// The fault as a user meets it: a certificate saved with 1,000, its line deleted, a new line of
// 5,000 for the same recipient; the certificate composed again is the new line's.
TEST_F(CertificadosSinLineas, UnCertificadoGuardadoNoSobreviveASusLineas) {
    const int32_t lngLinea = Grabar(U("11111111H"), {.imp = "1000"});
    Guardar(U("11111111H"), 2005, "1000");
    ASSERT_EQ(Guardados(), QStringList{U("11111111H/0/2005/1000")});
    ASSERT_TRUE(Borrar(U("11111111H"), lngLinea)) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(Guardados(), QStringList());
    Grabar(U("11111111H"), {.imp = "5000"});
    ClsMK4R k4r;
    Coleccion dec;
    EXPECT_EQ(k4r.Componer(dec, *retenedor, Perceptor(U("11111111H")), 2005, U("C")).estado,
              ComposicionK4R::SinGuardar);
    EXPECT_EQ(Importe(dec, "DEC_K4R", "MK4R_RI_1"), M("5000"));
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// Each delete in turn: a certificate stays while a line it is made from remains, and the saved
// amounts keep winning over the sums meanwhile.
TEST_F(CertificadosSinLineas, CadaCertificadoSeVaConSuUltimaLinea) {
    const int32_t a = Grabar(U("11111111H"), {.imp = "1000"});
    const int32_t b = Grabar(U("11111111H"), {.imp = "300"});
    const int32_t c = Grabar(U("11111111H"), {.devengo = 2004, .imp = "500", .gas = "40"});
    const int32_t m = Grabar(U("11111111H"), {.imp = "70"}, U("1"), U(strRET), U("MENOR GIL ANA"));
    Grabar(U("22222222J"), {.imp = "90"});
    Guardar(U("11111111H"), 2005, "111");
    Guardar(U("11111111H"), 2004, "222");
    Guardar(U("11111111H"), 2005, "444", U("1"));
    Guardar(U("22222222J"), 2005, "333");
    struct Paso {
        const char* nombre;
        int32_t lngCodPer;
        const char* codRep;
        QStringList quedan;
    } const pasos[] = {
        {"una de las dos líneas de 2005",
         a,
         "0",
         {U("11111111H/0/2004/222"), U("11111111H/0/2005/111"), U("11111111H/1/2005/444"),
          U("22222222J/0/2005/333")}},
        {"la única línea de 2004; quedan las de 2005",
         c,
         "0",
         {U("11111111H/0/2005/111"), U("11111111H/1/2005/444"), U("22222222J/0/2005/333")}},
        {"la última línea del perceptor; el menor del mismo NIF tiene las suyas",
         b,
         "0",
         {U("11111111H/1/2005/444"), U("22222222J/0/2005/333")}},
        {"la línea del menor", m, "1", {U("22222222J/0/2005/333")}},
    };
    ClsMK4R k4r;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        ASSERT_TRUE(Borrar(U("11111111H"), p.lngCodPer, U(p.codRep))) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(Guardados(), p.quedan);
        if (p.lngCodPer == a) {
            Coleccion dec;
            EXPECT_EQ(k4r.Componer(dec, *retenedor, Perceptor(U("11111111H")), 2005, U("C")).estado,
                      ComposicionK4R::Guardado);
            EXPECT_EQ(Importe(dec, "DEC_K4R", "MK4R_RI_1"), M("111")) << "the user's amounts, not the sums";
        }
    }
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// A line saved with another accrual year leaves its former year: that year's certificate goes when
// it was the last, whatever else the recipient has.
TEST_F(CertificadosSinLineas, UnaLineaQueCambiaDeEjercicioSeLlevaElCertificado) {
    Grabar(U("11111111H"), {.imp = "1000"});
    const int32_t c = Grabar(U("11111111H"), {.devengo = 2004, .imp = "500", .gas = "40"});
    Guardar(U("11111111H"), 2005, "111");
    Guardar(U("11111111H"), 2004, "222");
    auto per = Compartido(Linea(U("11111111H"), c));
    Poner(*per, "PERCEPTOR", "RETEN_PRACT", Variante(M("5")));
    Coleccion set = Conjunto({{"PERCEPTOR", per}, {"RETENEDOR", retenedor}});
    ASSERT_TRUE(PAZ83::clsPerceptor().booMEM_BAS(set, false, U("C")));
    EXPECT_EQ(Guardados(), (QStringList{U("11111111H/0/2004/222"), U("11111111H/0/2005/111")}))
        << "a change that keeps the year keeps the certificates";
    Poner(*per, "PERCEPTOR", "EJ_DEVENGO", Variante(int32_t{2005}));
    ASSERT_TRUE(PAZ83::clsPerceptor().booMEM_BAS(set, false, U("C")));
    EXPECT_EQ(Guardados(), QStringList{U("11111111H/0/2005/111")});
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// The line and its certificate go together or not at all.
TEST_F(CertificadosSinLineas, LaLineaYSuCertificadoEnUnaTransaccion) {
    const int32_t a = Grabar(U("11111111H"), {.imp = "1000"});
    Guardar(U("11111111H"), 2005, "111");
    ASSERT_TRUE(bd->booEjecutar(U("ALTER TABLE MK4R RENAME TO MK4R_APARTE")));
    EXPECT_FALSE(Borrar(U("11111111H"), a));
    EXPECT_EQ(Cajas().size(), 1) << "the storage says why";
    EXPECT_EQ(bd->Valor(U("SELECT COUNT(*) FROM PERCEPTOR WHERE COD_PER = %1").arg(a)), U("1"))
        << "the line is still there";
    ASSERT_TRUE(bd->booEjecutar(U("ALTER TABLE MK4R_APARTE RENAME TO MK4R")));
    ASSERT_TRUE(Borrar(U("11111111H"), a));
    EXPECT_EQ(Guardados(), QStringList());
}

} // namespace
