#pragma once
// Module routines of the record format library: column layout of listings and definition
// lines, the order of record types in a data file, and the library's message boxes.
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_VOZIDO {

// The text left-aligned in a column: padded with blanks, cut to the width when booCortar.
QString strAjustarTexto(int32_t intAncho, const QString& strTexto, bool booCortar);
// The number right-aligned in a column; 0 is written as blanks only; a longer number widens
// the column, as a text does.
QString strAjustarNumero(int32_t lngNumero, int32_t intAncho);
// Follows the block structure INI ... FIR of a listed data file; strEstado is " ", "I" or "D".
bool booSecuenciaRegistro(const QString& strTipoRegistro, QString& strEstado);

// Descriptions of the run-time errors the engine reports, in the wording of the platform.
namespace ErrorEjecucion {
inline const QString strCLAVE_DUPLICADA =
    QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");
inline const QString strARGUMENTO_NO_VALIDO = QStringLiteral("Argumento o llamada a procedimiento no válida");
inline const QString strSUBINDICE = QStringLiteral("Subíndice fuera del intervalo");
inline const QString strTIPOS = QStringLiteral("No coinciden los tipos");
inline const QString strDESBORDAMIENTO = QStringLiteral("Desbordamiento");
inline const QString strFICHERO_NO_ENCONTRADO = QStringLiteral("No se ha encontrado el archivo");
inline const QString strFICHERO_NO_LEIDO = QStringLiteral("Error de entrada/salida en el archivo");
} // namespace ErrorEjecucion

// An information box with a title of its own.
void MostrarInformacion(const QString& strTitulo, const QString& strTexto);
// A plain box: OK button, no icon, the program's own title.
void MostrarMensaje(const QString& strTexto);
// The text shown when a record type is asked for by a name the engine does not hold.
QString strFormatoNoEncontrado(const QString& strFormato);

// A collection item read as text by the platform's conversion (numbers in their plain form);
// false for a missing item, a nested collection, an object or Null.
bool booTextoDe(const Plataforma::Variante* pValor, QString& strTexto);

} // namespace ZJ05_VOZIDO
