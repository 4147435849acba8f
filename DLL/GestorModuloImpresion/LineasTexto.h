#pragma once
// The reading and splitting of the print modules' definition text files: CP1252 text, one entry a
// line, "|" between fields.
//
//   QStringList lineas;
//   QString strError;
//   if (!booLeerLineasAnsi(strFichero, lineas, strError)) ...   // strError says why, in Spanish
//   Coleccion col;
//   booDescomponerLinea(lineas.at(0), col, "|", 9);             // fields from 1, trimmed
#include "Coleccion.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace ZJM05_GESMI {

// The lines of a CP1252 text file as the system's line input reads them: a line ends at a
// carriage return, with or without a line feed after it; a line feed alone ends nothing (it stays
// in the line, and the splitters drop it). A last line without an end counts; nothing follows a
// final line end. False, with the reason, when the file cannot be read or a line holds a control
// character (but the tab and line feed the splitters drop): a damaged file.
bool booLeerLineasAnsi(const QString& p_strFichero, QStringList& p_lineas, QString& p_strError);

// The one splitter of the definition files (that of the record format engine): tab, LF and CR
// dropped; each separator closes a field, appended trimmed (an empty one too); the last field
// only when not empty; then filled with empty texts up to p_intCampos (when above 0), never cut.
bool booDescomponerLinea(const QString& p_strLinea, Plataforma::Coleccion& p_colCampos,
                         const QString& p_strSeparador, int16_t p_intCampos);

} // namespace ZJM05_GESMI
