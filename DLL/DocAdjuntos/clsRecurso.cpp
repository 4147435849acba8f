/*
 * Sets up the appeal document on top of clsDocumentoDA and adds what this document has beyond the
 * shared behaviour. Before printing, Tratar rewrites the stored kind flags of the record as print
 * marks and then hands over to the base class. While the user fills in the screens,
 * booValidarPropios runs the bank, act and guarantee checks of clsValidaciones that belong to the
 * screen in question.
 */
#include "clsRecurso.h"

#include "F_DOCUMENTO.h"

#include "Texto.h"

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

clsRecurso::clsRecurso()
    : clsDocumentoDA(
          Definicion{QStringLiteral("RECURSO"),
                     QStringLiteral("RECU_"),
                     QStringLiteral("RECURSO"),
                     {QStringLiteral("RECURSO_REPOSICION"), QStringLiteral("RECURSO_IDENTIFICACION"),
                      QStringLiteral("RECURSO_SOLICITUD"), QStringLiteral("RECURSO_ALEGACION"),
                      QStringLiteral("RECURSO_DOCUMENTACION"), QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
                      QStringLiteral("PERSONA_REPRESENTANTE_RECURSO")},
                     QStringLiteral("F_RECU_PERSONAS"),
                     QStringLiteral("RECU_REC_NIF"),
                     QStringLiteral("RECU_REC_NOM"),
                     QStringLiteral("RECU_REP_NIF"),
                     QString::fromUtf8("Recurso de Reposición"),
                     QStringLiteral("Berraztertzeko errekurtsoa"),
                     {QStringLiteral("RECU_ALEGACION"), QStringLiteral("RECU_DOC")}}) {}

// Built once, on the first call, and shared afterwards. Seven kinds of act come first, then four
// of guarantee; clsValidaciones.cpp lists the same names in lstACTOS and lstGARANTIAS, so a new
// kind must be added in both files.
const QStringList& clsRecurso::lstMarcas() {
    static const QStringList lst = {
        QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("RECU_PROV_APRE"), QStringLiteral("RECU_EMBARGOS"),
        QStringLiteral("RECU_VALORACION"),  QStringLiteral("RECU_COMPENSA"),  QStringLiteral("RECU_SANCION"),
        QStringLiteral("RECU_OTROS"),       QStringLiteral("RECU_DEPOSITO"),  QStringLiteral("RECU_AVAL"),
        QStringLiteral("RECU_FIANZA"),      QStringLiteral("RECU_SEGURO")};
    return lst;
}

// The mark replaces the flag in the record itself: " s " becomes "X", "N" becomes "". As "X" is
// not read as "S", a second pass over the same record would clear the mark.
void clsRecurso::BooleanToCheck(clsEjecucion& p_Ejecucion, const QString& strPropiedad,
                                Coleccion& colRegistro) {
    if (!p_Ejecucion.goGestorObjetos) return;
    QString strValor;
    // A value that cannot be read is printed unmarked.
    p_Ejecucion.goGestorObjetos->RecuperarValor(Def().strObjeto, strPropiedad, strValor, colRegistro);
    const QString strMarca =
        T::UCase(T::Trim(strValor)) == QLatin1String("S") ? QStringLiteral("X") : QString();
    p_Ejecucion.goGestorObjetos->AsignarValor(Def().strObjeto, strPropiedad, Variante(strMarca), colRegistro);
}

void clsRecurso::Tratar(clsEjecucion& p_Ejecucion, Coleccion& colValores, const QString& strIdioma) {
    // Without a record the marks are skipped, but the base treatment still runs.
    if (const auto rec = Registro(colValores))
        for (const QString& p : lstMarcas())
            BooleanToCheck(p_Ejecucion, p, *rec);
    clsDocumentoDA::Tratar(p_Ejecucion, colValores, strIdioma);
}

// Stops at the first check that fails, so one call adds at most one of these errors.
bool clsRecurso::booValidarPropios(clsValidaciones& val, const Coleccion& colRegistro,
                                   const QString& strPantalla, Coleccion& colErrores, bool& booEnfocar) {
    QString strProp;
    // A blank screen name asks for the whole document, which brings in the act and guarantee
    // checks whatever the screen.
    const bool booTodo = T::Trim(strPantalla).isEmpty();
    if (booEsPantalla(strPantalla, Def().strPantallaPersonas) &&
        !val.booDatosBancarios_Correctos(Def().strObjeto, strProp, colRegistro, colErrores))
        return false;
    if ((booTodo || booEsPantalla(strPantalla, QStringLiteral("F_IDENTIFICACION"))) &&
        !val.booActoRecurrido(strProp, colRegistro, colErrores)) {
        // The act error concerns a group of marks and its item names no property, so the caller is
        // told not to move the focus.
        booEnfocar = false;
        return false;
    }
    if ((booTodo || booEsPantalla(strPantalla, QStringLiteral("F_SOL_SUSPENSION"))) &&
        !val.booGarantia(strProp, colRegistro, colErrores))
        return false;
    return true;
}

std::unique_ptr<F_DOCUMENTO> clsRecurso::NuevaVentana(clsEjecucion& p_Ejecucion) {
    return std::make_unique<F_RECURSO>(p_Ejecucion, *this);
}

} // namespace DAZJ05
