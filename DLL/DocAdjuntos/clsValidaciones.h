#pragma once
// The checks of the attached documents. Each reads properties of one document value record
// (CONTESTACION, RECTIFICACION or RECURSO) through the run's object manager and, when the data
// are wrong, appends an error item to the caller's error collection, names the property at fault
// in p_strProp and returns false. The class keeps nothing between calls.
//
// Error item (a keyed collection, appended without key): "COD" the code (also the message
// number), "OBJ" the object, "CMP1" the property concerned or "", "CMP2" "", "TIP" "GRV" for an
// error or "AVI" for a warning (also the message group).
#include "Coleccion.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <cstdint>

namespace DAZJ05 {

class clsValidaciones {
public:
    explicit clsValidaciones(const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos)
        : m_objetos(p_GestorObjetos) {}

    // The first property in definition order that is in scope (p_strForm empty, or its TAG equal
    // to p_strForm without regard to case) and required and empty: GRV 1.
    bool booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                               const Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // p_strProp (input) required and empty: GRV 1.
    bool booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp,
                             const Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // The taxpayer's (always) or the representative's (when given) NIF: GRV 2.
    bool booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp,
                         const Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                         bool p_booContribuyente);
    // The appellant's bank account, when any of its four parts begins with a number above 0: GRV 3.
    bool booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                     const Plataforma::Coleccion& p_colDatos,
                                     Plataforma::Coleccion& p_colErrores);
    // Allegations or documentation filled in, else the warning AVI 1.
    bool booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp,
                            const Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // The representative: data without NIF GRV 1; the taxpayer's NIF GRV 6; a required field GRV 1.
    bool booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                        const Plataforma::Coleccion& p_colDatos,
                                        Plataforma::Coleccion& p_colErrores);
    // Exactly one kind of appealed act marked ("S"; "X" counted only without any "S"): GRV 4.
    bool booActoRecurrido(QString& p_strProp, const Plataforma::Coleccion& p_colDatos,
                          Plataforma::Coleccion& p_colErrores);
    // A marked guarantee kind needs an amount other than 0: GRV 5.
    bool booGarantia(QString& p_strProp, const Plataforma::Coleccion& p_colDatos,
                     Plataforma::Coleccion& p_colErrores);

    // The properties of a document that the checks name; empty texts for an unknown object.
    struct Nombres {
        QString strNifContribuyente, strPrefijoRepresentante, strAlegaciones, strDocumentacion;
    };
    static Nombres NombresDe(const QString& p_strObjeto);

private:
    static void AnadirError(int32_t lngCodigo, const QString& strObjeto, const QString& strTipo,
                            Plataforma::Coleccion& colErrores, const QString& strCampo1 = QString(),
                            const QString& strCampo2 = QString());
    // True when the field is missing (GRV 1 appended): the opposite sense of the public checks.
    bool booCampoRepresentante(const QString& strPropiedad, const QString& strObjeto,
                               const Plataforma::Coleccion& colDatos,
                               Plataforma::Coleccion& colErrores) const;
    bool booExisteDatoRepresentante(const QString& strObjeto, const QString& strPrefijo,
                                    const Plataforma::Coleccion& colDatos) const;
    QString strTexto(const QString& strObjeto, const QString& strPropiedad,
                     const Plataforma::Coleccion& col) const;
    int32_t lngEntero(const QString& strObjeto, const QString& strPropiedad,
                      const Plataforma::Coleccion& col) const;

    const ZJ05_GESOBJ::clsgestorObjetos& m_objetos;
};

} // namespace DAZJ05
