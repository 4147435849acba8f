/*
 * Creates the value records of a certificate and gathers their texts for the barcode or the
 * printed page. The work on each record is done by the object manager, which the caller must set
 * first; this code walks the record names in a fixed order, passes each record on and stops at the
 * first failure. Failures are returned as false, and exceptions are caught and shown in a box, so
 * they do not reach the caller.
 */
#include "clsDeclaracion.h"

#include "Dialogos.h"
#include "Texto.h"
#include "clsgestorObjetos.h"

#include <exception>

namespace ZJMK4R05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

void Informar(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

const QString strSIN_GESTOR = QStringLiteral("No se ha indicado el gestor de objetos.");

// The record of the set under that name; a box and null when it is missing.
std::shared_ptr<Coleccion> Registro(const Coleccion& p_Valores, const QString& p_strObjeto,
                                    const QString& p_strTitulo) {
    // Asking booExiste first turns a missing name into a null pointer instead of reading an entry
    // that is not there.
    std::shared_ptr<Coleccion> rec = p_Valores.booExiste(p_strObjeto) ? p_Valores.Item(p_strObjeto).colValor()
                                                                      : std::shared_ptr<Coleccion>();
    if (!rec)
        Informar(QStringLiteral("No hay registro del objeto '") + p_strObjeto +
                     QStringLiteral("' entre los valores."),
                 p_strTitulo);
    return rec;
}

} // namespace

// These names are also the keys of the records in a certificate's set, so changing one here makes
// existing sets fail the search in Registro. The list is built once, on the first call.
const QStringList& clsDeclaracion::lstObjetos() {
    static const QStringList lst = {QStringLiteral("DECLARANTE"), QStringLiteral("DECK4R"),
                                    QStringLiteral("OTROS")};
    return lst;
}

// p_Declaracion is not emptied first, and records added before a failure stay in it: if "DECK4R"
// is refused, "DECLARANTE" is already there.
bool clsDeclaracion::booNuevo(Coleccion& p_Declaracion) {
    try {
        for (const QString& strObjeto : lstObjetos())
            if (!booAgregarObjeto(strObjeto, p_Declaracion)) return false;
        return true;
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), QStringLiteral("Nuevo"));
        return false;
    }
}

bool clsDeclaracion::booAgregarObjeto(const QString& p_strObjeto, Coleccion& p_Declaracion) {
    const QString strTitulo = QStringLiteral("Agregar Objeto");
    try {
        if (!clsGestorObjetos) {
            Informar(strSIN_GESTOR, strTitulo);
            return false;
        }
        // The key is normalised, so " deck4r " is stored as "DECK4R", the form the other methods
        // look up.
        const QString strNombre = T::UCase(T::Trim(p_strObjeto));
        auto rec = Coleccion::Nueva();
        // The record is filled before it is added, so a refused one never enters the certificate.
        if (!clsGestorObjetos->booCrearObjeto(strNombre, *rec)) return false;
        return p_Declaracion.booAgregar(Variante(rec), strNombre);
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        return false;
    }
}

bool clsDeclaracion::booObtenerMAC_FIC(const Coleccion& p_ValoresDeclaracion, Coleccion& p_MAC_FIC) {
    const QString strTitulo = QStringLiteral("Obtener MAC FIC");
    try {
        // Emptied before any check, so an early failure cannot leave the texts of a previous call.
        p_MAC_FIC.Vaciar();
        if (!clsGestorObjetos) {
            Informar(strSIN_GESTOR, strTitulo);
            return false;
        }
        for (const QString& strObjeto : lstObjetos()) {
            const auto rec = Registro(p_ValoresDeclaracion, strObjeto, strTitulo);
            // The null test must come first, since the call dereferences rec. All records write
            // into the same collection.
            if (!rec || !clsGestorObjetos->booObtenerMAC_FIC(*rec, strObjeto, p_MAC_FIC, false)) return false;
        }
        // The box table is gathered in a second pass into its own collection and added as a single
        // entry only once every record has succeeded.
        auto tabla = Coleccion::Nueva();
        for (const QString& strObjeto : lstObjetos()) {
            const auto rec = Registro(p_ValoresDeclaracion, strObjeto, strTitulo);
            if (!rec || !clsGestorObjetos->booObtenerTablaPartidas(*rec, strObjeto, *tabla, false))
                return false;
        }
        return p_MAC_FIC.booAgregar(Variante(tabla), QStringLiteral("TABLA_PARTIDAS"));
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        return false;
    }
}

// Takes one pass and adds no box table. If a later record fails, the texts of earlier ones remain
// in p_MAC_IMP, so the result is complete only when this returns true.
bool clsDeclaracion::booObtenerMAC_IMP(const Coleccion& p_ValoresDeclaracion, Coleccion& p_MAC_IMP) {
    const QString strTitulo = QStringLiteral("Obtener MAC IMP");
    try {
        p_MAC_IMP.Vaciar();
        if (!clsGestorObjetos) {
            Informar(strSIN_GESTOR, strTitulo);
            return false;
        }
        // The printed amounts follow one style whatever the certificate's language.
        for (const QString& strObjeto : lstObjetos()) {
            const auto rec = Registro(p_ValoresDeclaracion, strObjeto, strTitulo);
            if (!rec ||
                !clsGestorObjetos->booObtenerMAC_IMP(*rec, strObjeto, p_MAC_IMP, false, QStringLiteral("C")))
                return false;
        }
        return true;
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        return false;
    }
}

} // namespace ZJMK4R05
