#pragma once
// Certificates as the program makes them: the record classes' managers over the system's
// definitions and a copy of the staged working database, the certificate's record formats loaded,
// one stored withholder, and payment lines written straight into its tables.
#include "ApoyoRegistros.h"
#include "ClsMK4R.h"
#include "clsProcesadorFicheros.h"

#include <QString>

namespace ApoyoCertificados {

using namespace ApoyoRegistros;

// One payment line; amounts as texts, "" for 0.
struct LineaPrueba {
    const char* clave = "A";
    int32_t subclave = 0;
    int32_t devengo = 0;
    const char* imp = "";
    const char* ret = "";
    const char* val = "";
    const char* ice = "";
    const char* icr = "";
    const char* cni = "";
    const char* gas = "";
};

inline Moneda Importe0(const char* s) {
    return *s ? M(s) : Moneda();
}

// An SQL text literal, for the test's own statements.
inline QString Lit(const QString& s) {
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
}

class PruebaCertificados : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        PAZ83::goFicherosK4R = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
        ASSERT_TRUE(PAZ83::goFicherosK4R->booFormatos_Cargar(
            QStringLiteral(ZJ_STAGE_DIR "/MK4R/_PRN/F_ENT_K4R.TXT")));
        ASSERT_TRUE(booRetenedorGrabado(retenedor, strRET, "EMPRESA SA"));
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        PAZ83::goFicherosK4R.reset();
        PruebaRegistros::TearDown();
    }

    // A "PERCEPTOR" record of one line, as the sections read it.
    static Coleccion RegistroLinea(const LineaPrueba& l) {
        return Registro("PERCEPTOR", {{"CLAVE_PER", Variante(U(l.clave))},
                                      {"SUBCLAVE", Variante(l.subclave)},
                                      {"EJ_DEVENGO", Variante(l.devengo)},
                                      {"IMP_PERC_INT", Variante(Importe0(l.imp))},
                                      {"RETEN_PRACT", Variante(Importe0(l.ret))},
                                      {"VAL_PERC_ESP", Variante(Importe0(l.val))},
                                      {"ING_CUEN_EFEC", Variante(Importe0(l.ice))},
                                      {"ING_CUEN_REP", Variante(Importe0(l.icr))},
                                      {"CANT_NO_INTEG", Variante(Importe0(l.cni))},
                                      {"GAS_SEG_SOC", Variante(Importe0(l.gas))}});
    }

    // Writes a payment line of the recipient (and its person); its COD_PER comes back.
    int32_t Grabar(const QString& strNif, const LineaPrueba& l,
                   const QString& strCodRep = QStringLiteral("0"),
                   const QString& strNifRet = QString::fromLatin1(strRET), const QString& strNombreRep = {}) {
        const int32_t lngCodPer = ++m_lngCodPer;
        auto num = [](const char* s) { return *s ? QString::fromLatin1(s) : QStringLiteral("0"); };
        bd->booEjecutar(U("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES (%1, %2)")
                            .arg(Lit(strNif), Lit(U("NOMBRE DE ") + strNif)));
        bd->booEjecutar(
            U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, CLAVE_PER, SUBCLAVE, "
              "EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, VAL_PERC_ESP, ING_CUEN_EFEC, ING_CUEN_REP, "
              "CANT_NO_INTEG, GAS_SEG_SOC) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, "
              "%13, %14, %15)")
                .arg(Lit(strNifRet), Lit(strNif), Lit(strCodRep), QString::number(lngCodPer),
                     Lit(strNombreRep), Lit(U(l.clave)), QString::number(l.subclave),
                     QString::number(l.devengo), num(l.imp))
                .arg(num(l.ret), num(l.val), num(l.ice), num(l.icr), num(l.cni), num(l.gas)));
        return lngCodPer;
    }

    // The recipient's record as a window holds it: its NIF and representative code.
    static Coleccion Perceptor(const QString& strNif, const QString& strCodRep = QStringLiteral("0")) {
        return Registro("PERCEPTOR", {{"NIF", Variante(strNif)}, {"COD_REP", Variante(strCodRep)}});
    }

    // The certificate of that recipient and year; p_booBien receives the composition's answer.
    Coleccion Componer(PAZ83::ClsMK4R& k4r, const QString& strNif, int32_t lngEjercicio, bool& p_booBien,
                       const QString& strCodRep = QStringLiteral("0")) {
        Coleccion dec;
        p_booBien =
            k4r.Componer(dec, *retenedor, Perceptor(strNif, strCodRep), lngEjercicio, QStringLiteral("C"))
                .estado == PAZ83::ComposicionK4R::Guardado;
        return dec;
    }

    static constexpr const char* strRET = "A48000001";
    std::shared_ptr<Coleccion> retenedor;

private:
    int32_t m_lngCodPer = 0;
};

} // namespace ApoyoCertificados
