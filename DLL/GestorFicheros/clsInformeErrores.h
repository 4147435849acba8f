#pragma once
// The correction report of one record: receives a note for every fault that a record check
// finds, corrects the faulty field to its default value in its own copy of the record, and
// reports the changes.
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class ClsCampo;

class clsInformeErrores {
public:
    QString strFormato;
    QString strRegistro;
    QString strRegistroCorregido;
    Plataforma::Coleccion colNotas; // clsInformeNota, in the order of the check

    void Inicializar(const QString& p_strFormato, const QString& p_strRegistro);
    // Records one fault; a fault other than a missing obligatory value (code 1) is corrected.
    void AgregarNota(const ClsCampo& p_objCampo, int32_t p_lngFila, const QString& p_strValor,
                     int32_t p_lngError, const QString& p_strDesCas, const QString& p_strDesEus);
    int32_t lngCorregidos() const;
    // Appends one entry (ERROR_DESCRIPCION, CAMPO_DESCRIPCION, CAMPO_VALOR) per corrected note,
    // with or without a counter.
    void InformeModificaciones(Plataforma::Coleccion& p_colAvisos) const;
};

} // namespace ZJ05_VOZIDO
