#pragma once
// One element of the Internet format file: a line "section|name|counter|default|object|property|
// processable|printable|format|length". Its section owns it.
#include <QString>
#include <cstdint>

namespace ZJM05_GESXML {

class clsCampo_XML {
public:
    QString strNombre;
    int32_t lngContador = 0;
    // Empty: the value comes from the data; "V": always empty; anything else: the value itself.
    QString strVDefecto;
    QString strObjeto;
    QString strPropiedad;
    bool booImprimible = false;
    bool booTratable = false;
    QString strFTO_XML;
    int32_t lngLongitud = 0;
};

} // namespace ZJM05_GESXML
