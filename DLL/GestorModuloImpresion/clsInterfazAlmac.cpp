/*
 * Turns the lines of a text file into rows by splitting them at "|", and appends them to the
 * caller's collection. The number of fields asked for is the only choice made: the origin, options
 * and order are ignored, so rows keep the file's order.
 */
#include "clsInterfazAlmac.h"

#include "B_GENERALES.h"
#include "LineasTexto.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace ZJM05_GESMI {

bool clsInterfazAlmac::booRecuperarDatos(const Coleccion& p_colCamposRecuperar,
                                         const Coleccion& p_colOrigen_Campos, const Coleccion& p_colOpciones,
                                         const Coleccion& p_colOrden_Campos, Coleccion& x_colValores) {
    (void)p_colOrigen_Campos;
    (void)p_colOpciones;
    (void)p_colOrden_Campos;
    const QString strTitulo = u"Recuperar Datos"_s;
    auto informar = [&](const QString& strTexto) {
        ZJ05_VOZIDO::MostrarInformacion(strTitulo, strTexto);
        return false;
    };
    const int32_t lngCampos = p_colCamposRecuperar.Count();
    if (lngCampos == 0) return informar(u"No se ha pedido ningún campo de las definiciones de objetos."_s);
    // The count goes to the splitter as a 16-bit number, where 32768 would turn into -32768.
    if (lngCampos > std::numeric_limits<int16_t>::max())
        return informar(u"Se han pedido demasiados campos de las definiciones de objetos."_s);
    const QString strFichero = lngCampos == 1 ? m_strFicheroObjetos : m_strFicheroPropiedades;
    QStringList lineas;
    QString strError;
    if (!booLeerLineasAnsi(strFichero, lineas, strError)) return informar(strError);
    for (const QString& strLinea : lineas) {
        auto fila = Coleccion::Nueva();
        const bool booPartida = booDescomponerLinea(strLinea, *fila, u"|"_s, static_cast<int16_t>(lngCampos));
        // Appended before the result is looked at: after a failure x_colValores keeps the rows so
        // far, the failed one last.
        x_colValores.booAgregar(Variante(fila));
        if (!booPartida) return false;
    }
    return true;
}

} // namespace ZJM05_GESMI
