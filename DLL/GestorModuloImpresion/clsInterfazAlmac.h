#pragma once
// The object definitions of a print module, from two text files of its "_PRN" folder instead of
// a database: the objects file (one object a line, its name first) and the properties file (one
// property a line, the 22 fields of an object definition row, already in object and order).
//
//   clsInterfazAlmac almac;
//   almac.strFicheroObjetos(strPrn + "/OBJ_OBJ.TXT");
//   almac.strFicheroPropiedades(strPrn + "/OBJ_PRO.TXT");
//   gestorObjetos.booCargarGestorObjetos(almac);
//
// A request of one field reads the objects file, of more the properties file; each line becomes a
// row of as many fields as were asked (more when the line has more), appended to the result.
#include "IOrigenDatos.h"

#include <QString>

namespace ZJM05_GESMI {

class clsInterfazAlmac : public ZJ05_GESOBJ::IOrigenDatos {
public:
    void strFicheroObjetos(const QString& p_strFicheroObjetos) { m_strFicheroObjetos = p_strFicheroObjetos; }
    void strFicheroPropiedades(const QString& p_strFicheroPropiedades) {
        m_strFicheroPropiedades = p_strFicheroPropiedades;
    }

    bool booRecuperarDatos(const Plataforma::Coleccion& p_colCamposRecuperar,
                           const Plataforma::Coleccion& p_colOrigen_Campos,
                           const Plataforma::Coleccion& p_colOpciones,
                           const Plataforma::Coleccion& p_colOrden_Campos,
                           Plataforma::Coleccion& x_colValores) override;

private:
    QString m_strFicheroObjetos;
    QString m_strFicheroPropiedades;
};

} // namespace ZJM05_GESMI
