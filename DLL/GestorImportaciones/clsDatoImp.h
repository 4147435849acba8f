#pragma once
// One record of an import file that the wizard's analysis accepted: its fields, as the record
// format engine gives them ("K_" followed by each field's counter), the entity it belongs to, its
// key and the key of its parent record (empty for an entity without parent).
#include "Coleccion.h"
#include "Variante.h"

#include <QString>
#include <memory>

namespace ZJ05_GESIMPORTACION {

class clsDatoImp : public Plataforma::ObjetoVariante {
public:
    clsDatoImp() : colMac(Plataforma::Coleccion::Nueva()) {}

    std::shared_ptr<Plataforma::Coleccion> colMac;
    QString strEntidad;
    QString strClave;
    QString strClavePadre;
    // The application found errors in it (it is imported all the same).
    bool booErroneo = false;
    // The stored record that strClavePadre names, while this one is held (see AlmacenDatosImp).
    std::shared_ptr<const clsDatoImp> padre;
};

} // namespace ZJ05_GESIMPORTACION
