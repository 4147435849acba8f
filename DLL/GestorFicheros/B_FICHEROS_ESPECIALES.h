#pragma once
// The record of an index line of the multi-file container: values between braces joined
// with commas, "{12345},{a.txt},{Prueba}".
#include "Coleccion.h"

#include <QString>

namespace ZJ05_VOZIDO {

// Each value as text, trimmed, between "{" and "}", joined with ","; the empty text for an
// empty collection or after a failure.
QString strComponerRegistroEspecial(const Plataforma::Coleccion& p_colValores);
// Empties the collection and adds the values between braces, trimmed. Characters outside
// braces are skipped; a value not closed before the end is dropped; nothing is escaped, so
// a "}" ends the value it stands in.
bool booDescomponerRegistroEspecial(const QString& p_strRegistro, Plataforma::Coleccion& p_colValores);

} // namespace ZJ05_VOZIDO
