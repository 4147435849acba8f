#pragma once
// The recipient record: one payment line of a withholder's recipients, identified by the
// withholder's NIF, the NIF written on the row (the legal representative's for a minor), the
// representative code COD_REP ("0" none, "1", "2" ... one per minor of that withholder and NIF)
// and the row number COD_PER, unique over the table. Stored in three parts: the row
// ("DATOS_PERCEPTOR"), the person of its NIF ("DATOS_PERSONA_PERCEPTOR") and the representative
// group ("DATOS_PERCEPTOR_REP"). Stateless; each save and delete is one transaction, in which the
// codes are allocated.
#include "Coleccion.h"

namespace ZJ05_GESBAS {
class BaseDatos;
}

#include <QString>
#include <cstdint>

namespace PAZ83 {

class clsPerceptor {
public:
    bool booNUEVO(Plataforma::Coleccion& p_Datos);
    // The row of the withholder, NIF, representative code and row number; a blank NIF, a code
    // before "0" or a row number of 0 or less give a new record and true.
    bool booBAS_MEM(Plataforma::Coleccion& p_Datos, const Plataforma::Coleccion& p_Retenedor,
                    QString p_strNif, QString p_strCodRep, int32_t p_lngCodPer);
    // Saves the set's "PERCEPTOR" row of its "RETENEDOR". On success the record holds the stored
    // COD_REP and (new row) COD_PER; after a failure it keeps the ones it had. p_booImportacion: the
    // caller holds a transaction that it undoes whole when this save fails (an import's withholder),
    // so the save opens no savepoint of its own.
    bool booMEM_BAS(Plataforma::Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion = false);
    // Deletes the row; its person stays. The recipient's saved certificates that no line is left
    // for go with it.
    bool booELIMINAR(Plataforma::Coleccion& p_Datos, const Plataforma::Coleccion& p_Retenedor,
                     const QString& p_strIdioma);
    // Deletes the saved certificates (table MK4R) of the withholder's recipients that have no
    // payment line left to be made from: of 2005 when the recipient has no line at all, of another
    // year when it has no line accrued in that year. An empty p_strNif means every recipient of
    // the withholder. To be run in the transaction that took the lines away, after the lines went.
    static bool booBorrarCertificadosSinLineas(const QString& p_strNifRet, const QString& p_strNif = {},
                                               const QString& p_strCodRep = {});
    // The same on a connection of the caller's, in its transaction (the NIF change's own), for the
    // recipient NIF p_strNif under every withholder and representative code: a line moved to
    // another NIF may have been the last of its year. False with the engine's description.
    static bool booBorrarCertificadosSinLineas(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strNif,
                                               QString& p_strMensaje);
    // A new "REG_PERCEPTOR" record: the identification of the row's line.
    bool booCalcularRegPerceptor(const Plataforma::Coleccion& p_Perceptor,
                                 Plataforma::Coleccion& p_RegPerceptor);
    // Appends the row's line of record "2"; nothing when it cannot be built.
    bool booObtenerRegistroPerceptor(const Plataforma::Coleccion& p_Retenedor,
                                     const Plataforma::Coleccion& p_Perceptor,
                                     const Plataforma::Coleccion& p_Otros,
                                     Plataforma::Coleccion& p_Registros);
    bool booValidar(Plataforma::Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // Only one of the two names is kept; a blank disability code becomes "0".
    void Calcular(Plataforma::Coleccion& p_Perceptor, const Plataforma::Coleccion& p_Retenedor);

private:
    // The highest representative code (as a number) of the withholder and NIF, "0" when none.
    bool lngMaxCodRepresentante(const QString& p_strNifRet, const QString& p_strNif, QString& p_strCodigo);
    bool booGenerarRegistro(const Plataforma::Coleccion& p_Retenedor,
                            const Plataforma::Coleccion& p_Perceptor, const Plataforma::Coleccion& p_Otros,
                            const Plataforma::Coleccion& p_RegPerceptor, Plataforma::Coleccion& p_Registros);
};

} // namespace PAZ83
