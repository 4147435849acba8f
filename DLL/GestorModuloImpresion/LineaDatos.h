#pragma once
// What a print module checks of each line of its data file beyond what its record format checks
// (the format engine, which also serves the viewer and the import, stays blind to length): the
// line is as long as its format, and it holds no control character; and the count of copies the
// run asks for.
//
//   QStringList faltas = LineaDatos::lstFaltasControl(strLeida, booEuskera);   // before HOST
//   faltas += LineaDatos::lstFaltasLongitud(formatos, strLinea, booEuskera);
//   int16_t intCopias; if (!LineaDatos::booCopias(strParametro, intCopias)) ...
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ZJ05_VOZIDO {
class clsProcesadorFicheros;
}

namespace ZJM05_GESMI::LineaDatos {

// One text per control character of the line as read (before any conversion would blank it),
// with its position from 1; a run of the same one is one text with its first and last positions.
QStringList lstFaltasControl(const QString& p_strLinea, bool p_booEuskera);
// One text when the line's length is not that of the format that identifies it; none when no
// format identifies it (the format check says so).
QStringList lstFaltasLongitud(const ZJ05_VOZIDO::clsProcesadorFicheros& p_formatos, const QString& p_strLinea,
                              bool p_booEuskera);
// A count of copies: digits only (trimmed), 0 to 99. "", ".5", "-1", "1e1" and "100" are none.
bool booCopias(const QString& p_strTexto, int16_t& p_intCopias);
// The next line of the device as QIODevice::readLine() gives it (its line break kept) into
// p_bytLinea, whose room serves line after line; false, and p_bytLinea empty, when nothing was
// read (the end, or an error the device tells).
bool booLeerLinea(QIODevice& p_dispositivo, QByteArray& p_bytLinea);

} // namespace ZJM05_GESMI::LineaDatos
