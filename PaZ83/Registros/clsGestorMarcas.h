#pragma once
// The table from an error code of the recipient check to the mark its row shows in the
// recipient list; codes without an entry take strMarcaDefecto.
//
//   clsGestorMarcas marcas;
//   marcas.AgregarMarca(2, "*");          // incorrect NIF
//   marcas.strObtenerMarca(2) == "*";  marcas.strObtenerMarca(17) == "@";
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace PAZ83 {

class clsGestorMarcas {
public:
    QString strMarcaDefecto = QStringLiteral("@");

    // Adds the mark of a code; a code added twice is reported in a box and keeps its first mark.
    void AgregarMarca(int32_t p_lngCodigo, const QString& p_strMarca);
    // The code's mark, or strMarcaDefecto when it has none.
    QString strObtenerMarca(int32_t p_lngCodigo) const;

private:
    static QString strClave(int32_t lngCodigo) { return QStringLiteral("K_") + QString::number(lngCodigo); }
    Plataforma::Coleccion m_colMarcas;
};

} // namespace PAZ83
