#pragma once
// Funciones generales de colecciones: text containment, emptying a keyed collection and
// testing whether a key is taken.
#include "Coleccion.h"

#include <QString>

namespace BFG_COL {

// True when strParte occurs in strTexto (exact comparison). An empty part occurs in every
// non-empty text; nothing occurs in an empty text.
bool booContieneTexto(const QString& strTexto, const QString& strParte);

// Removes the first item until the collection is empty.
void VaciarColeccion(Plataforma::Coleccion& col);

// True when the collection holds an item under the key (trimmed and upper-cased first;
// the collection compares keys without regard to case). The collection is left as it was.
bool booExisteClave(const QString& strClave, const Plataforma::Coleccion& col);

} // namespace BFG_COL
