#pragma once
// One entry of an error list: an error code of the catalogue, the object and field it
// concerns, and the texts that go with it. Entries are not changed after they are added.
#include "clsCampoRegError.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESERR {

class clsGestorErrores;

class clsRegError {
public:
    int32_t lngCodigo = 0;
    QString strObjeto;
    int32_t lngObjetoNdx = 0;
    QString strTextoComplementario;
    clsCampoRegError objCampo;
    // Empty (no name, index 0, no value) when the entry has no extra field.
    clsCampoRegError objCampoAdicional;

    // The text of the message box for the entry, in Basque when p_strIdioma is exactly "E":
    //   a field:    "Campo: <field's description>" CR "Error: <error's text>"
    //   "$GENERAL": "Error: <error's text>"      "$AVISO": "Aviso: <error's text>"
    // with ". <complementary text>" after the error's text when there is one. A real field's
    // name goes into p_strCampo. The empty text when a definition is missing.
    QString strMsgBox(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma,
                      QString& p_strCampo) const;
};

} // namespace ZJ05_GESERR
