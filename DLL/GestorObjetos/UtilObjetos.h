/*
 * Builds the Spanish sentences for failed look-ups of objects, properties and values, and shows a
 * text in a box with a single accept button. The builders only return text, so the caller picks
 * the title and hands both to Informar.
 */
#pragma once
// Small helpers of the object manager's own messages.
#include "Dialogos.h"

#include <QString>

namespace ZJ05_GESOBJ::Util {

// An information box with the given title.
inline void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

inline QString strObjetoNoEncontrado(const QString& strObjeto) {
    return QStringLiteral("No se encuentra el objeto '") + strObjeto +
           QStringLiteral("' en el diccionario de objetos.");
}
inline QString strSinDefinicion(const QString& strObjeto) {
    return QStringLiteral("No hay definición del objeto '") + strObjeto +
           QStringLiteral("' a la que preguntar.");
}
inline QString strPropiedadNoEncontrada(const QString& strPropiedad, const QString& strObjeto) {
    return QStringLiteral("El objeto '") + strObjeto + QStringLiteral("' no tiene la propiedad '") +
           strPropiedad + QStringLiteral("'.");
}
// Differs from strPropiedadNoEncontrada: here the definition may well know the property, but the
// record holds no item for it.
inline QString strValorNoEncontrado(const QString& strPropiedad, const QString& strObjeto) {
    return QStringLiteral("El registro del objeto '") + strObjeto +
           QStringLiteral("' no tiene valor para la propiedad '") + strPropiedad + QStringLiteral("'.");
}

} // namespace ZJ05_GESOBJ::Util
