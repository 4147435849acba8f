#pragma once
// One column of the backup contents report, loaded from a row of COPIASEGURIDAD_CAMPOS (a
// collection of texts keyed by field name).
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESCS {

class clsCampoConsulta : public Plataforma::ObjetoVariante {
public:
    QString strNombre;       // CAMPO, trimmed, in capitals: the column's key
    QString strTipo;         // TIPO, trimmed, in capitals: "IM..." an amount
    int32_t lngLongitud = 0; // LONGITUD: the width in twips
    QString strAlinecion;    // ALINEACION, trimmed, in capitals: "C" centre, "D" right, else left
    QString strDescripcion;  // DES_CAS for the language "C", else DES_EUS, as stored
    QString strValorSeleccion;
    QString strTitulo; // TIT_CAS for the language "C", else TIT_EUS, as stored
    bool booVisible = false;
    QString strIdioma; // set before loading
    QString strCampoTablaCas;
    QString strCampoTablaEus;

    QString strCampoTabla() const;

    // Sets the members in their order from the row. A missing field is shown (box "Cargar Valores
    // de Campo"), the other members are still set, and the result is false.
    bool booCargar(const Plataforma::Coleccion& p_Valores);

    // The selected value as an SQL literal: "NULL" when blank; for the type "STR" a text in single
    // quotes with every quote inside doubled; otherwise the trimmed value.
    QString strValorSQL() const;

    // 2 centre, 1 right, 0 left: the list's alignment codes.
    int32_t lngColAlignment() const;

    // The value fitted to lngLongitud characters with the column's alignment.
    QString strValorFormateado(const QString& p_strValor) const;
};

} // namespace ZJ05_GESCS
