#pragma once
// The annual-summary declaration of a withholder: the twelve monthly amounts, their total and
// the summary mark, kept in the withholder's row (connection "DATOS_DEC_Z83", keyed by the
// "RETENEDOR" record's NIF), and the list of the withholder's recipients. Stateless.
#include "Coleccion.h"
#include "SentenciasRegistro.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace PAZ83 {

class clsDeclaracion {
public:
    bool booNUEVA(Plataforma::Coleccion& p_Datos);
    // The declaration of the withholder record's NIF; false (defaults kept) when not found.
    bool booBAS_MEM(Plataforma::Coleccion& p_Datos, const Plataforma::Coleccion& p_Retenedor);
    // Updates the withholder's row from the set's "DEC_Z83" and "RETENEDOR" records.
    bool booMEM_BAS(Plataforma::Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    bool booValidar(Plataforma::Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // TOTAL as the exact sum of the months; with p_booSinMarca false an empty TIPO_RESUMEN
    // becomes "S" when some month is not zero.
    void Calcular(Plataforma::Coleccion& p_Datos, bool p_booSinMarca);
    // One row per recipient line of the withholder, by name: NIF, COD_REP, COD_PER, NOMBRE,
    // CLAVE_PER and SUBCLAVE as texts.
    bool booObtenerPerceptores(const QString& p_strNifRet, Plataforma::Coleccion& p_Datos);

    // The same rows read one at a time, each as one item of booObtenerPerceptores, holding only
    // the current row (a run over a million recipients keeps no list of them).
    class PerceptoresPorFilas {
    public:
        explicit PerceptoresPorFilas(const QString& p_strNifRet);
        // The next row into p_Fila; false at the end and after a failure (shown; booFallo tells).
        bool booSiguiente(Plataforma::Coleccion& p_Fila);
        bool booFallo() const { return m_booFallo || m_consulta.booFallo(); }

    private:
        SentenciasRegistro::ConsultaPorFilas m_consulta; // the rows' numbers, in order
        QString m_strNifRet;
        QStringList m_fila;
        std::vector<QStringList> m_filas; // the current row, read by its number
        bool m_booFallo = false;
    };
};

} // namespace PAZ83
