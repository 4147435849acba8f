// The amounts of a payment line by its key, subkey and accrual year, and the key against the
// person types of the recipient and the withholder. Every comparison is exact on the amounts'
// ten-thousandths; sums and percentages are formed in 128 bits so that nothing overflows.
#include "UtilGesVal.h"
#include "clsGesValZ83.h"

namespace ZJ05_GesVal {

using Plataforma::Coleccion;
using Plataforma::Moneda;

namespace {

const QString strIMP_PERC_INT = QStringLiteral("IMP_PERC_INT");
const QString strVAL_PERC_ESP = QStringLiteral("VAL_PERC_ESP");
const QString strING_CUEN_EFEC = QStringLiteral("ING_CUEN_EFEC");
const QString strING_CUEN_REP = QStringLiteral("ING_CUEN_REP");
const QString strTOTAL_DESCEND = QStringLiteral("TOTAL_DESCEND");
const QString strCANT_NO_INTEG = QStringLiteral("CANT_NO_INTEG");
const QString strRETEN_PRACT = QStringLiteral("RETEN_PRACT");
const QString strMARCAGASTOS = QStringLiteral("MARCAGASTOS");
const QString strGAS_SEG_SOC = QStringLiteral("GAS_SEG_SOC");
const QString strPENS_COMP_CONY = QStringLiteral("PENS_COMP_CONY");
const QString strEJ_DEVENGO = QStringLiteral("EJ_DEVENGO");
const QString strCLAVE_PER = QStringLiteral("CLAVE_PER");
const QString strSUBCLAVE = QStringLiteral("SUBCLAVE");

using Entero128 = __int128;

// Ten thousand million, the range of an amount of the line.
constexpr Moneda curRANGO = Moneda::DesdeDiezmilesimas(100000000000000);
// Exemption caps of key L, subkeys 12 and 15.
constexpr Moneda curTOPE_L12 = Moneda::DesdeDiezmilesimas(300506100);
// Expressed in ten-thousandths like the other limits: 601012100 stands for 60101.21, and the cap
// above it, 300506100, for 30050.61.
constexpr Moneda curTOPE_L15 = Moneda::DesdeDiezmilesimas(601012100);

bool booFueraRangoAbsoluto(Moneda m) {
    // The limits themselves are inside the range: exactly ten thousand million passes with either
    // sign.
    return m > curRANGO || m < Moneda::DesdeDiezmilesimas(-curRANGO.lngDiezmilesimas());
}

// Widens before any arithmetic. An amount out of range is reported but does not stop the checks,
// so it can still reach the products and sums below.
Entero128 x(Moneda m) {
    return m.lngDiezmilesimas();
}

// Keys under which descendants, amounts not to be included, expenses and pensions are admitted.
bool booGrupoW(char16_t k) {
    return k == u'A' || k == u'B' || k == u'C' || k == u'M';
}

} // namespace

// The key is handed over exactly as stored, because the checks use both that form and the trimmed
// one in capitals.
bool clsGesValZ83::booValidarImportes(const Coleccion& p_Perceptor, const Coleccion& p_Retenedor,
                                      ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    (void)p_Retenedor;
    const QString& o = m_strOBJ_PERCEPTOR;
    return booValidarImportesLeidos(p_Perceptor, strLeer(o, strCLAVE_PER, p_Perceptor),
                                    lngLeer(o, strSUBCLAVE, p_Perceptor), lngLeer(o, strEJ_DEVENGO, p_Perceptor),
                                    p_objListaErrores);
}

// There is no early exit: every rule is tried and the line collects all its errors, in the order
// of the checks. Later rules therefore cannot assume that the earlier ones passed, and they may
// meet negative or out-of-range amounts.
bool clsGesValZ83::booValidarImportesLeidos(const Coleccion& p_Perceptor, const QString& strGuardada,
                                            int32_t lngSub, int32_t lngAnio,
                                            ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const QString& o = m_strOBJ_PERCEPTOR;
    const Moneda curImp = curLeer(o, strIMP_PERC_INT, p_Perceptor);
    const Moneda curVal = curLeer(o, strVAL_PERC_ESP, p_Perceptor);
    const Moneda curEfec = curLeer(o, strING_CUEN_EFEC, p_Perceptor);
    const Moneda curRep = curLeer(o, strING_CUEN_REP, p_Perceptor);
    const int32_t lngDesc = lngLeer(o, strTOTAL_DESCEND, p_Perceptor);
    const Moneda curCni = curLeer(o, strCANT_NO_INTEG, p_Perceptor);
    const Moneda curRet = curLeer(o, strRETEN_PRACT, p_Perceptor);
    const QString strMarca = Util::strMayusRecortado(strLeer(o, strMARCAGASTOS, p_Perceptor));
    const Moneda curGss = curLeer(o, strGAS_SEG_SOC, p_Perceptor);
    const Moneda curPens = curLeer(o, strPENS_COMP_CONY, p_Perceptor);

    const QString strNormal = Util::strMayusRecortado(strGuardada);
    // The key as stored and trimmed in capitals, and the mark, as single characters.
    const char16_t g = Util::chrUnico(strGuardada);
    const char16_t n = Util::chrUnico(strNormal);
    const char16_t chrMarca = Util::chrUnico(strMarca);
    const Moneda cero;
    // Only an accrual year before 2005 other than 0 makes the line arrears, and only arrears may
    // carry negative amounts: -100 passes the sign rule with 2004 and gives error 36 with 2005 or
    // 0.
    const bool booAtrasos = lngAnio != 0 && lngAnio < 2005;
    const bool booL12 = n == u'L' && lngSub == 12;
    const bool booL15 = n == u'L' && lngSub == 15;
    const bool booSinIngresosCuenta =
        g == u'C' || g == u'L' || (g == u'B' && lngSub == 1);
    const bool booSinEspecie = n == u'C' || (n == u'B' && lngSub == 1) ||
                               (n == u'L' && (lngSub == 4 || lngSub == 6 || lngSub == 7 || lngSub == 13));
    const bool booMarcaS = chrMarca == u'S';

    bool booFallo = false;
    auto Error = [&](int32_t lngCodigo, const QString& strCampo) {
        AgregarError(p_objListaErrores, lngCodigo, o, strCampo);
        booFallo = true;
    };

    if (booFueraRangoAbsoluto(curImp)) Error(99, strIMP_PERC_INT);
    if (booL12 && curImp > curTOPE_L12) Error(37, strIMP_PERC_INT);
    else if (booL15 && curImp > curTOPE_L15) Error(38, strIMP_PERC_INT);
    // This rule and the one for error 43 keep money and pay in kind from having opposite signs,
    // which the sign rules alone would let through in arrears.
    if (curVal < cero && curImp > cero) Error(42, strIMP_PERC_INT);
    if (curImp < cero && !booAtrasos) Error(36, strIMP_PERC_INT);
    if (booFueraRangoAbsoluto(curVal)) Error(99, strVAL_PERC_ESP);
    if (curVal < cero && !booAtrasos) Error(34, strVAL_PERC_ESP);
    // One of the two amounts has to be filled in; a line paid only in kind is valid with the money
    // at zero.
    if (curImp == cero && curVal == cero) Error(33, strIMP_PERC_INT);
    if (curImp < cero && curVal > cero) Error(43, strVAL_PERC_ESP);
    // Where pay in kind is not admitted at all, any value other than zero is refused. The caps of
    // subkeys 12 and 15 are looked at only otherwise, and the three cases never overlap.
    if (booSinEspecie) {
        if (curVal != cero) Error(39, strVAL_PERC_ESP);
    } else if (booL12) {
        if (curVal > curTOPE_L12) Error(40, strVAL_PERC_ESP);
    } else if (booL15) {
        if (curVal > curTOPE_L15) Error(41, strVAL_PERC_ESP);
    }
    if (curRet > curRANGO) Error(99, strRETEN_PRACT);
    if (curCni > curRANGO) Error(99, strCANT_NO_INTEG);
    if (g == u'L') {
        if (curRet != cero) Error(32, strRETEN_PRACT);
        if (curCni != cero) Error(31, strCANT_NO_INTEG);
    }
    // The withholding must stay strictly below the payment: 100 out of 100 gives error 30 and
    // 99.99 passes. The test for a positive amount lets through a line with no withholding and no
    // money, as in pay only in kind.
    if (curRet > cero && curRet >= curImp) Error(30, strRETEN_PRACT);
    if (curEfec > cero && curEfec >= curVal) Error(29, strING_CUEN_EFEC);
    if (booSinIngresosCuenta && curEfec != cero) Error(44, strING_CUEN_EFEC);
    // Here equality is allowed, unlike in the two rules on withholding and payments on account:
    // the whole payment on account may be passed on.
    if (curRep > cero && curRep > curEfec) Error(28, strING_CUEN_REP);
    if (booSinIngresosCuenta && curRep != cero) Error(45, strING_CUEN_REP);
    if (lngDesc != 0) {
        if (!booGrupoW(g)) Error(98, strTOTAL_DESCEND);
        else if (lngDesc > 40) Error(46, strTOTAL_DESCEND);
    }

    // The part not to be included: at most a percentage of the payment, and with the withholding
    // or the payments on account no more than the payment itself.
    if (curCni > cero) {
        if (!booGrupoW(g)) {
            Error(98, strCANT_NO_INTEG);
        } else if (curImp != cero && curVal != cero) {
            // With both money and pay in kind there is no single base to measure the part against,
            // so the combination is refused before any percentage is worked out.
            Error(48, strCANT_NO_INTEG);
        } else {
            // If both amounts are zero the base stays at zero, and a positive part always exceeds
            // the percentage. The first error is then the one reported, and lngSegundo is never
            // used with its initial 0.
            Moneda curBase, curOtro;
            int32_t lngSegundo = 0;
            if (curImp != cero) {
                curBase = curImp;
                curOtro = curRet;
                lngSegundo = 50;
            } else if (curVal != cero) {
                curBase = curVal;
                curOtro = curEfec;
                lngSegundo = 51;
            }
            const bool booM = g == u'M';
            const int32_t lngPorcentaje = booM ? 65 : 75;
            const int32_t lngPrimero = booM ? 101 : 49;
            // CNI > base / 100 * percentage, without rounding: CNI * 100 > base * percentage. In
            // binary floating point the product can land a trifle off the exact limit, so that a
            // part of exactly 75 % (0.39 of 0.52) or 65 % (0.91 of 1.40) would be refused; here
            // only what is really above the limit is.
            if (x(curCni) * 100 > x(curBase) * lngPorcentaje) Error(lngPrimero, strCANT_NO_INTEG);
            else if (x(curCni) + x(curOtro) > x(curBase)) Error(lngSegundo, strCANT_NO_INTEG);
        }
    }

    if (booMarcaS && !(g == u'A' || g == u'M')) Error(53, strMARCAGASTOS);
    // The mark and an expense amount exclude each other. In the opposite direction, the next rule
    // requires one of the two under keys A and M when there is a positive payment outside arrears.
    if (booMarcaS && curGss != cero) Error(54, strMARCAGASTOS);
    if ((g == u'A' || g == u'M') && !booMarcaS && curGss == cero && curImp > cero &&
        !booAtrasos)
        Error(55, strMARCAGASTOS);
    if (curGss > curRANGO) Error(99, strGAS_SEG_SOC);
    if (curGss > cero) {
        if (!booGrupoW(g)) {
            Error(98, strGAS_SEG_SOC);
        } else {
            // The limit is all pay plus the payments on account not passed on: 1000 in money, 200
            // in kind, 40 on account and 10 passed on give 1230. Expenses of 1230 pass and 1230.01
            // gives error 56. A limit of zero or less, possible with negative arrears, has its own
            // error.
            const Entero128 s = x(curVal) + x(curImp) + x(curEfec) - x(curRep);
            if (s <= 0) Error(57, strGAS_SEG_SOC);
            else if (x(curGss) > s) Error(56, strGAS_SEG_SOC);
        }
    }
    if (curPens > curRANGO) Error(99, strPENS_COMP_CONY);
    // Tested on n, so a key stored in lower case is admitted here.
    if (curPens != cero && !booGrupoW(n)) Error(98, strPENS_COMP_CONY);
    return !booFallo;
}

bool clsGesValZ83::booValidarDatosAdicionales(const Coleccion& p_Perceptor,
                                              bool p_booComunidadBComunidadPAsociacionEntExtranj,
                                              bool p_booOrganismoEstatal,
                                              ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    return booValidarDatosAdicionalesLeidos(strLeer(m_strOBJ_PERCEPTOR, strCLAVE_PER, p_Perceptor),
                                            lngLeer(m_strOBJ_PERCEPTOR, strSUBCLAVE, p_Perceptor),
                                            p_booComunidadBComunidadPAsociacionEntExtranj, p_booOrganismoEstatal,
                                            p_objListaErrores);
}

// The two rules are independent and one call can add both errors: key C with the first flag set
// and the second not set gives 60 and 61.
bool clsGesValZ83::booValidarDatosAdicionalesLeidos(const QString& strClave, int32_t lngSub,
                                                    bool p_booComunidadBComunidadPAsociacionEntExtranj,
                                                    bool p_booOrganismoEstatal,
                                                    ZJ05_GESERR::clsListaErrores& p_objListaErrores) {
    const char16_t k = Util::chrUnico(Util::strMayusRecortado(strClave));
    bool booFallo = false;
    if (p_booComunidadBComunidadPAsociacionEntExtranj &&
        !(k == u'F' || k == u'G' || k == u'H' || k == u'I' || k == u'K' || k == u'L')) {
        AgregarError(p_objListaErrores, 60, m_strOBJ_PERCEPTOR, strCLAVE_PER);
        booFallo = true;
    }
    // Key B is restricted only with subkey 1, key C with any subkey.
    if (((k == u'B' && lngSub == 1) || k == u'C') && !p_booOrganismoEstatal) {
        AgregarError(p_objListaErrores, 61, m_strOBJ_PERCEPTOR, strCLAVE_PER);
        booFallo = true;
    }
    return !booFallo;
}

} // namespace ZJ05_GesVal
