// The amounts of one recipient by payment key and subkey, and their conversion from the data
// file's hundredths into currency units with their signs applied.
#include "Texto.h"
#include "NombresObjetos.h"
#include "clsValidacionesZ83_Comun.h"

#include <optional>

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace Validaciones;

namespace {


// ESCALA / 100 is the number of ten-thousandths in a hundredth, so 3005061 yields 30050.61. This
// lets the limits below be written as whole hundredths and compared with converted amounts.
Moneda Centimos(int64_t p_lngCentimos) {
    return Moneda::DesdeDiezmilesimas(p_lngCentimos * (Moneda::ESCALA / 100));
}

// Checked arithmetic of the rules: an amount beyond the type is a run-time error of the rule.
Moneda Suma(Moneda a, Moneda b) {
    Moneda r;
    if (!a.booSumar(b, r)) throw ErrorRegla(QStringLiteral("Desbordamiento"));
    return r;
}
Moneda Resta(Moneda a, Moneda b) {
    Moneda r;
    if (!a.booRestar(b, r)) throw ErrorRegla(QStringLiteral("Desbordamiento"));
    return r;
}
// Used with a fraction as second factor: 1200 by 7500 ten-thousandths is 900.
Moneda Producto(Moneda a, Moneda b) {
    Moneda r;
    if (!a.booMultiplicar(b, r)) throw ErrorRegla(QStringLiteral("Desbordamiento"));
    return r;
}

// The match is exact; a key in lower case or with a blank beside it is not found.
bool booEnClaves(const QString& p_strClave, std::initializer_list<const char16_t*> p_claves) {
    for (const char16_t* c : p_claves)
        if (p_strClave == QStringView(c)) return true;
    return false;
}

} // namespace

// Works in numbered stages, each skipped once an earlier one has failed, though a single stage may
// record several errors. Stages 1 to 3 see hundredths without sign and stage 4 converts, so the
// later ones see signed units. The order must hold, and the method must run once per reading of a
// recipient, because the converted amounts replace those read.
bool clsValidacionesZ83::booValidar_Importes(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Importes del Perceptor"), [&] {
        // The values are read from this one entry and the converted amounts go back into it.
        const auto per = colEntrada(p_colDatos, kPERCEPTOR);
        const auto Leer = [&](const QString& p_strPropiedad) {
            return curValor(*per, kPERCEPTOR, p_strPropiedad);
        };
        const auto Entero = [&](const QString& p_strPropiedad) {
            return lngValor(*per, kPERCEPTOR, p_strPropiedad);
        };
        const auto Texto = [&](const QString& p_strPropiedad) {
            return strValor(*per, kPERCEPTOR, p_strPropiedad);
        };
        const int32_t lngDevengo = Entero(QStringLiteral("EJER_DEVEN"));
        const int32_t lngEjercicio = Entero(QStringLiteral("EJERCICIO_2"));
        const QString strClave = Texto(QStringLiteral("CLAVE_PER"));
        const int32_t lngSubclave = Entero(QStringLiteral("SUBCLAVE"));
        const int32_t lngCeutaMelilla = Entero(QStringLiteral("CEUTA_MELILLA"));
        const int32_t lngDescendientes = Entero(QStringLiteral("TOT_DESCEN"));
        const QString strInt = Texto(QStringLiteral("SIGNO_PERC_INT"));
        // Until stage 4 this is the bare magnitude; its sign is apart, in strInt. VAL and strEsp
        // work the same way.
        Moneda IMP = Leer(QStringLiteral("IMP_PERC_INT"));
        const QString strEsp = Texto(QStringLiteral("SIGNO_PERC_ESP"));
        Moneda VAL = Leer(QStringLiteral("VAL_PER_ESP"));
        Moneda RET = Leer(QStringLiteral("RET_PRACT"));
        Moneda EFECT = Leer(QStringLiteral("ING_CUEN_EFECT"));
        Moneda REP = Leer(QStringLiteral("ING_CUEN_REP"));
        Moneda CANT = Leer(QStringLiteral("CANT_NO_INTEG"));
        Moneda GASTOS = Leer(QStringLiteral("GASTOS_SEG_SOC"));
        Moneda PENSION = Leer(QStringLiteral("PENSION_COMP_CONY"));
        // The NIF of the details, read at the first entry.
        std::optional<QString> strNif;

        bool booFallo = false;
        // The argument is the condition that breaks the rule, not the one that keeps it: true
        // records the code and sets booFallo, which closes the later stages.
        const auto Regla = [&](bool booFalla, const char* szCodigo) {
            if (!booFalla) return;
            if (!strNif) strNif = strNifPerceptor(p_colDatos);
            Grave(QLatin1String(szCodigo), p_colErrores, strDetalleNif(*strNif));
            booFallo = true;
        };
        const Moneda cero;
        const bool booIntNegativo = strInt == u"N";
        const bool booEspNegativo = strEsp == u"N";

        // 1. No negative payment in its own accrual year (0: none given, or the form's year).
        if (lngDevengo == lngEjercicio || lngDevengo == 0) {
            // Both signs are tested, so 947 and 948 can come together. A negative payment gets
            // past this stage only with another accrual year, such as 2004 in a form for 2005.
            Regla(booIntNegativo, "947");
            Regla(booEspNegativo, "948");
        }
        // 2. Some amount present.
        if (!booFallo) Regla(IMP.booEsCero() && VAL.booEsCero(), "950");
        // 3. Consistent signs.
        if (!booFallo)
            Regla((booIntNegativo && T::Trim(strEsp).isEmpty() && VAL > cero) ||
                      (booEspNegativo && T::Trim(strInt).isEmpty() && IMP > cero),
                  "951");
        // 4. The conversion, written back for everything that reads the recipient after this.
        if (!booFallo) {
            // Both signs are applied before the first write below, so an overflow here leaves the
            // whole entry in hundredths.
            if (booIntNegativo && !IMP.booNegar(IMP)) throw ErrorRegla(QStringLiteral("Desbordamiento"));
            if (booEspNegativo && !VAL.booNegar(VAL)) throw ErrorRegla(QStringLiteral("Desbordamiento"));
            // Each property is paired with the address of its local variable, since the loop has
            // to update both: the entry for later readers, the local for stages 5 to 12. A wrong
            // pairing would store one amount under another's name.
            const std::pair<QString, Moneda*> importes[] = {
                {QStringLiteral("IMP_PERC_INT"), &IMP},      {QStringLiteral("VAL_PER_ESP"), &VAL},
                {QStringLiteral("RET_PRACT"), &RET},         {QStringLiteral("ING_CUEN_EFECT"), &EFECT},
                {QStringLiteral("ING_CUEN_REP"), &REP},      {QStringLiteral("CANT_NO_INTEG"), &CANT},
                {QStringLiteral("GASTOS_SEG_SOC"), &GASTOS}, {QStringLiteral("PENSION_COMP_CONY"), &PENSION}};
            for (const auto& [strPropiedad, pImporte] : importes) {
                Moneda curUnidades;
                pImporte->booDividir(int64_t{100}, curUnidades);
                *pImporte = curUnidades;
                // A field text that reads as 0 already holds its converted value: only the others
                // are written.
                const Variante* pActual = per->pItem(strPropiedad);
                // Only a zero held as text is left alone; a zero of another type, or one without
                // an item, is still written.
                if (curUnidades.booEsCero() && pActual && pActual->pTexto()) continue;
                Guardar(*per, kPERCEPTOR, strPropiedad, Variante(curUnidades));
            }
        }
        // 5. Key L: nothing withheld, then the subkeys' limits.
        if (!booFallo && strClave == u"L") {
            // Each of the four amounts has its own code, so all that are present are reported. The
            // subkey limits are looked at only when none is.
            Regla(!RET.booEsCero(), "952");
            Regla(!EFECT.booEsCero(), "953");
            Regla(!REP.booEsCero(), "954");
            Regla(!CANT.booEsCero(), "955");
            if (!booFallo) {
                if (lngSubclave == 4 || lngSubclave == 6 || lngSubclave == 7 || lngSubclave == 13) {
                    Regla(!VAL.booEsCero(), "960");
                } else if (lngSubclave == 12) {
                    // The limit itself is allowed: 30050.61 passes and 30050.62 gives 956. Each
                    // kind of payment is measured separately, not their sum.
                    Regla(IMP > Centimos(3005061), "956");
                    Regla(VAL > Centimos(3005061), "957");
                } else if (lngSubclave == 15) {
                    // The same test with 60101.21 as the highest amount allowed.
                    Regla(IMP > Centimos(6010121), "958");
                    Regla(VAL > Centimos(6010121), "959");
                }
            }
        }
        // 6. Key B with subkey 1, and key C.
        if (!booFallo && ((strClave == u"B" && lngSubclave == 1) || strClave == u"C")) {
            // These keys admit neither payments in kind nor payments on account; the codes are
            // shared with key L.
            Regla(!VAL.booEsCero(), "960");
            Regla(!EFECT.booEsCero(), "953");
            Regla(!REP.booEsCero(), "954");
        }
        // 7. Ceuta or Melilla.
        if (!booFallo) Regla(lngCeutaMelilla == 1 && booEnClaves(strClave, {u"H", u"I", u"K", u"L"}), "961");
        // Shared by the descendants' stage and by stage 11, so a change to this list alters both.
        const bool booClaveTrabajo = booEnClaves(strClave, {u"A", u"B", u"C", u"M"});
        // 8. Descendants.
        if (!booFallo && lngDescendientes != 0) {
            // A count of 0 never gets here. Under these keys 1 to 40 pass, and 41 or -1 gives 962;
            // under another key any count gives 963.
            if (booClaveTrabajo)
                Regla(lngDescendientes < 0 || lngDescendientes > 40, "962");
            else
                Regla(true, "963");
        }
        // 9. The withholding below a positive monetary amount.
        if (!booFallo) Regla(RET > cero && (booIntNegativo || RET >= IMP), "964");
        // 10. Payments on account.
        if (!booFallo) {
            // REP may equal EFECT, but EFECT must stay below VAL: with VAL 200, an EFECT of 200
            // gives 966 and 199 passes.
            Regla(REP > EFECT, "965");
            Regla(EFECT > cero && (booEspNegativo || EFECT >= VAL), "966");
        }
        // 11. What only the keys of employment may carry, and the cap of the amount not integrated.
        if (!booFallo) {
            Regla(GASTOS > cero && !booClaveTrabajo, "967");
            Regla(CANT > cero && !booClaveTrabajo, "968");
            const Moneda curPercepciones = Suma(IMP, VAL);
            // The cap is 75 % of both payments together: with IMP 1000 and VAL 200, CANT may reach
            // 900 and not exceed it. The product is computed only if the tests before it leave the
            // matter open, so it cannot overflow for a recipient without CANT.
            Regla(strClave != u"M" && CANT > cero &&
                      (booIntNegativo || CANT > Producto(curPercepciones, Moneda::DesdeDiezmilesimas(7500))),
                  "969");
            // Key M has a cap of 65 %, 780 for the same payments. The two tests exclude each other
            // by key.
            Regla(strClave == u"M" && CANT > cero &&
                      (booIntNegativo || CANT > Producto(curPercepciones, Moneda::DesdeDiezmilesimas(6500))),
                  "973");
            Regla(PENSION > cero && !booClaveTrabajo, "970");
        }
        // 12. Totals.
        if (!booFallo) {
            // What is taken off may equal the payments but not exceed them: RET 170, EFECT 30 and
            // CANT 900 make 1100, within 1200.
            const Moneda S = Suma(Suma(RET, EFECT), CANT);
            Regla(S > cero && S > Suma(IMP, VAL), "971");
            if (!GASTOS.booEsCero()) {
                // IMP 1000, VAL 200, EFECT 30 and REP 30 give D 1200, the most GASTOS may be. When
                // D is zero or negative, any GASTOS other than zero fails.
                const Moneda D = Resta(Suma(Suma(IMP, VAL), EFECT), REP);
                Regla(D <= cero || GASTOS > D, "972");
            }
        }
        // After a failure in stage 5 or later the entry stays converted; one in stages 1 to 3
        // leaves it as read.
        return !booFallo;
    });
}

} // namespace ZJMZ8305
