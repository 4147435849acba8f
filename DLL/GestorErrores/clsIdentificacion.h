#pragma once
// The identification of a record: values keyed by the name of their key field, both trimmed
// and upper-cased; a key is held once.
#include "Coleccion.h"

#include <QString>

namespace ZJ05_GESERR {

class clsIdentificacion {
public:
    // False after the box "La clave ... ya existe en la lista de claves".
    bool booAgregarClave(QString& p_strCampo, QString& p_strValorCampo);
    // The value under the key, or the empty text after the box "La clave ... no existe ...".
    QString strValorClave(QString& p_strCampo) const;

private:
    Plataforma::Coleccion m_colClaves;
};

} // namespace ZJ05_GESERR
