#pragma once
// Text conventions shared by the checks of the validation library.
#include "Coleccion.h"

#include <QString>
#include <QStringView>
#include <memory>

namespace ZJ05_GesVal::Util {

// Without leading and trailing blanks, and in capitals.
QString strMayusRecortado(QStringView s);
// Empty after trimming.
bool booEnBlanco(QStringView s);
// The number formed by the text's leading characters (blanks skipped, sign, decimals, exponent);
// 0 for a text that does not begin with a number.
double dblValorNumerico(QStringView s);
// Every character a decimal digit, and at least one.
bool booSoloDigitos(QStringView s);

// The entry of a code list under a key, as a collection; null when the key is missing or the
// item is not a collection.
std::shared_ptr<Plataforma::Coleccion> colEntrada(const Plataforma::Coleccion& lista,
                                                  const QString& strClave);
// The text of an entry's item ("CODIGO", "DES_CAS" ...); false when the item is missing or has
// no text form.
bool booTextoEntrada(const Plataforma::Coleccion& entrada, const QString& strItem, QString& strValor);

// Descriptions of the problems that are not rules of the form.
QString strListaNoEncontrada(const QString& strLista);
QString strEntradaNoEncontrada(const QString& strClave);
QString strEntradaIncorrecta(const QString& strClave);
QString strObjetoNoDefinido(const QString& strObjeto);

} // namespace ZJ05_GesVal::Util
