#pragma once
// A field format: how a bound value looks on the screen and what may be typed into its control.
// One row of INTERFACES_PAN_FORMATOS, read by booCargar; the screen interface works on a fresh
// copy per binding, completed from the property's definition, and never changes the loaded one.
//
//   generic format  columns read (the others keep their creation values)
//   FECHA           length fixed at 10
//   HORA            length fixed at 8
//   IMPORTE         SEPARADORES_MILES, SIGNO, PUNTO_COMA, LONGITUD (21 when 0), decimals fixed at 2,
//   MOSTRAR_CERO NUMERO          SIGNO, SEPARADORES_MILES, LONGITUD, PUNTO_COMA, MOSTRAR_CERO, DECIMALES
//   CODIGO          CEROS_DERECHA, CEROS_IZQUIERDA, LONGITUD, MOSTRAR_CERO, DECIMALES
//   TEXTO           MAYUSCULAS, length fixed at 0, CUALQUIER_CARACTER, then ALFABETICOS, DIGITOS,
//                   ESPACIOS, OTROS_CARACTERES when any character is off; PROHIBIDOS always
//
// Option cells read "S" or "X" as yes, "N" or empty as no (any case, blanks ignored), and otherwise
// as a Boolean literal or a number (not 0 is yes); anything else is no.
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESPAN {

class clsFormato : public Plataforma::ObjetoVariante {
public:
    QString strFormato;
    QString strFormatoGenerico;
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    int32_t lngNumeroMaximoDigitos = 0;
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;
    int32_t lngLongitud = 0;
    int32_t lngDecimales = 0;
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // Reads one row, its values keyed by column name. True when every column it needed was there;
    // a row with an unknown generic format or a contradictory text option is still loaded.
    bool booCargar(const Plataforma::Coleccion& p_Valores);

    // Copies every property of p_Origen but lngNumeroMaximoDigitos, which only a working format
    // gets (from the property's definition).
    void CopiarPropiedades(const clsFormato& p_Origen);

    // The reading of an option cell.
    static bool booSiNo(const QString& p_strValor);
};

} // namespace ZJ05_GESPAN
