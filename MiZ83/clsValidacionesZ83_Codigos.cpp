// The coded values against the form's lists: provinces (with the submitter's postal code), the
// recipient's subkey, disability code and payment key, and its accrual year.
#include "Texto.h"
#include "NombresObjetos.h"
#include "clsValidacionesZ83_Comun.h"

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace Validaciones;

namespace {


} // namespace

bool clsValidacionesZ83::booValidar_CodigoProvincia(Coleccion& p_colDatos, Coleccion& p_colErrores,
                                                    const QString& p_strObjeto,
                                                    const QString& p_strTipoRegistro) {
    // One table row selects message, property and treatment of zero, and the code is then looked
    // up in the province list held by the submission. That list does not go through pLista and
    // must already be there.
    return booRegla(QStringLiteral("Validar Provincia"), [&] {
        // By record type: the message, the province property and whether 0 (none) is accepted.
        struct Forma {
            const char16_t* szTipo;
            const char16_t* szCodigo;
            const char16_t* szPropiedad;
            bool booAdmiteCero;
        };
        static constexpr Forma formas[] = {{u"0", u"831", u"PROVINCIA_COD", true},
                                           {u"6", u"831", u"COD_PRO_6", false},
                                           {u"8", u"830", u"PROVINCIA_COD", true},
                                           {u"2", u"829", u"COD_PRO", false}};
        const Forma* pForma = nullptr;
        // The row pointer stays null for a type outside the table. The throw below then makes the
        // rule fail as a run-time error, without adding an entry to p_colErrores.
        for (const Forma& f : formas)
            if (p_strTipoRegistro == QStringView(f.szTipo)) pForma = &f;
        if (!pForma)
            throw ErrorRegla(QStringLiteral("Tipo de registro desconocido: '") + p_strTipoRegistro + u'\'');
        const QString strCodigo = QString::fromUtf16(pForma->szCodigo);
        const QString strPropiedad = QString::fromUtf16(pForma->szPropiedad);
        const bool booAdmiteCero = pForma->booAdmiteCero;
        if (!objPresentacion || !objPresentacion->clsProvincias)
            throw ErrorRegla(QStringLiteral("La presentación no tiene la lista de provincias."));
        const clsLstDescrip* pProvincias = objPresentacion->clsProvincias;

        const int32_t lngProvincia = lngLeer(p_colDatos, p_strObjeto, strPropiedad);
        // The list is keyed by two digits, so 8 is looked up as "08". Zero never reaches the list:
        // it passes for types "0" and "8" and fails for "6" and "2".
        bool booBien = lngProvincia == 0 ? booAdmiteCero : booEnLista(pProvincias, strCeros(lngProvincia, 2));
        if (p_strTipoRegistro == u"0") {
            // The postal code's province need not be the province code's.
            const int32_t lngCP = lngLeer(p_colDatos, p_strObjeto, QStringLiteral("CP"));
            // Padding to five digits restores the zero lost in the number: 8001 becomes "08001"
            // and its province "08". Without it the lookup would use "80". A postal code of 0
            // counts as not given.
            if (lngCP != 0 && !booEnLista(pProvincias, strCeros(lngCP, 5).left(2))) booBien = false;
        }
        // Added once at the end, so a record with both a bad province and a bad postal code gets a
        // single entry.
        if (!booBien) Grave(strCodigo, p_colErrores);
        return booBien;
    });
}

bool clsValidacionesZ83::booValidarMunicipio(Coleccion& p_colDatos, Coleccion&, const QString& p_strObjeto,
                                             const QString& p_strTipoRegistro) {
    // The module has no municipality list: the code is read and not judged.
    return booRegla(QStringLiteral("Validar Municipio"), [&] {
        // The value is dropped, but the read still throws when the object has no entry, and that
        // is the one way this body can fail the rule.
        lngLeer(p_colDatos, p_strObjeto, QStringLiteral("COD_MUN_") + p_strTipoRegistro);
        return true;
    });
}

bool clsValidacionesZ83::booValidarSubclaves(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Subclave"), [&] {
        // After a failed load this is null, so each record goes on to get its own "945" entry even
        // though the message box appears only once.
        const clsLstDescrip* pSubclaves = pLista(m_Subclaves);
        const QString strClave = strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("CLAVE_PER"));
        // The subkey is padded to two digits to form the list key: "B" with 1 gives "B01".
        const int32_t lngSubclave = lngLeer(p_colDatos, kPERCEPTOR, QStringLiteral("SUBCLAVE"));
        // A key without subkeys is listed with "00".
        if (booEnLista(pSubclaves, strClave + strCeros(lngSubclave, 2))) return true;
        Grave(QStringLiteral("945"), p_colErrores, strDetalleNif(strNifPerceptor(p_colDatos)));
        return false;
    });
}

bool clsValidacionesZ83::booValidarDiscapacidad(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Discapacidad"), [&] {
        const clsLstDescrip* pDiscapacidad = pLista(m_Discapacidad);
        const QString strClave = strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("CLAVE_PER"));
        const int32_t lngDiscapacidad = lngLeer(p_colDatos, kPERCEPTOR, QStringLiteral("DISCAPACIDAD"));
        // Here the number is joined without padding, unlike the subkey: "A" with 0 is looked up as
        // "A0". The two lists therefore need differently built keys.
        if (booEnLista(pDiscapacidad, T::Trim(strClave + QString::number(lngDiscapacidad)))) return true;
        Grave(QStringLiteral("999"), p_colErrores, strDetalleNif(strNifPerceptor(p_colDatos)));
        return false;
    });
}

bool clsValidacionesZ83::booValidarClavePercepcion(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Clave de Percepción"), [&] {
        static const QStringList claves = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                           QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"),
                                           QStringLiteral("H"), QStringLiteral("I"), QStringLiteral("K"),
                                           QStringLiteral("L"), QStringLiteral("M")};
        const QString strClave = strLeer(p_colDatos, kPERCEPTOR, QStringLiteral("CLAVE_PER"));
        // Lower case is accepted, but the whole text must match one entry, so an empty key fails.
        if (claves.contains(T::UCase(strClave))) return true;
        Grave(QStringLiteral("818"), p_colErrores, strDetalleNif(strNifPerceptor(p_colDatos)));
        return false;
    });
}

// Accepts 0 and the years 1995 to 2004 unchanged, and 2005 by turning it into 0. Later years get
// "946"; earlier ones, negative numbers included, get "926".
bool clsValidacionesZ83::booValidarEjDevengo(Coleccion& p_colDatos, Coleccion& p_colErrores) {
    return booRegla(QStringLiteral("Validar Ejercicio de Devengo"), [&] {
        const int32_t lngEjercicio = lngLeer(p_colDatos, kPERCEPTOR, QStringLiteral("EJER_DEVEN"));
        if (lngEjercicio > 2005) {
            Grave(QStringLiteral("946"), p_colErrores);
            return false;
        }
        // The form's own year counts as none for everything after this rule.
        if (lngEjercicio == 2005) {
            // This changes the caller's data, so rules that depend on the accrual year must run
            // after this one. A second run finds 0 and passes; a refused write throws and fails
            // the rule.
            Escribir(p_colDatos, kPERCEPTOR, QStringLiteral("EJER_DEVEN"), Variante(int32_t{0}));
            return true;
        }
        if (lngEjercicio != 0 && lngEjercicio < 1995) {
            Grave(QStringLiteral("926"), p_colErrores);
            return false;
        }
        return true;
    });
}

} // namespace ZJMZ8305
