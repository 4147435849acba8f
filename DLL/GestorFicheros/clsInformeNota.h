#pragma once
// One note of a correction report: a fault found in one field of a record and, when it was
// corrected, the text written in its place.
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

class clsInformeNota : public Plataforma::ObjetoVariante {
public:
    QString strFormato;          // not filled by the engine
    QString strCampo;            // field name
    QString strDescripcionCampo; // field description
    int32_t lngContador = 0;     // field counter
    int32_t lngFila = 0;         // row inside the repeated group; 0 for a field of the format
    QString strValor;            // the text that caused the note
    int32_t lngError = 0;        // 1 obligatory without value, 2 content, 3 prefix or suffix
    QString strDesCas;           // description in Spanish
    QString strDesEus;           // description in Basque
    bool booCorregido = false;
    QString strValorCorregido; // text written into the corrected record
};

} // namespace ZJ05_VOZIDO
