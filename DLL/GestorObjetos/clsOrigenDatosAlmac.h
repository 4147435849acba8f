#pragma once
// The storage object of a database as a source of dictionary rows.
#include "IOrigenDatos.h"
#include "clsInterfazAlmacDAO36.h"

namespace ZJ05_GESOBJ {

class clsOrigenDatosAlmac : public IOrigenDatos {
public:
    // The storage object stays its owner's and must outlive this adapter.
    explicit clsOrigenDatosAlmac(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac) : m_almac(almac) {}

    bool booRecuperarDatos(const Plataforma::Coleccion& p_Campos, const Plataforma::Coleccion& p_Tablas,
                           const Plataforma::Coleccion& p_Opciones,
                           const Plataforma::Coleccion& p_CamposOrdenacion,
                           Plataforma::Coleccion& p_Datos) override;
    bool booRecuperarDatosSQL(const QString& p_strSQL, Plataforma::Coleccion& p_Datos,
                              bool p_booIndexar) override;

private:
    ZJ05_GESBAS::clsInterfazAlmacDAO36& m_almac;
};

} // namespace ZJ05_GESOBJ
