#pragma once
// The ANSI (CP1252) and OEM (CP850) code pages.
//
// Decoding maps every byte to one character: the five bytes CP1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) decode to the C1 control of the same number (U+0081 ...), so any file read as
// ANSI text is written back byte for byte. Encoding maps every character the code page holds to
// its byte (those C1 controls included for CP1252); a character it does not hold becomes '?', one
// '?' per character (a character outside the BMP counts as one).
#include <QByteArray>
#include <QString>

namespace Plataforma {

// CP1252 bytes to text.
QString strDesdeAnsi(const QByteArray& bytTexto);
// Text to CP1252 bytes; '?' for characters CP1252 cannot hold. pbooExacto (when given) is set to
// false when any character was replaced.
QByteArray bytAAnsi(const QString& strTexto, bool* pbooExacto = nullptr);
// True when every character of the text has a CP1252 byte.
bool booRepresentableAnsi(const QString& strTexto);

// CP850 bytes to text.
QString strDesdeOem(const QByteArray& bytTexto);
// Text to CP850 bytes; '?' for characters CP850 cannot hold.
QByteArray bytAOem(const QString& strTexto, bool* pbooExacto = nullptr);

// OemToCharA: OEM bytes to ANSI bytes, byte for byte ('?' where the ANSI page lacks the character).
QByteArray bytOemAAnsi(const QByteArray& bytOem);
// CharToOemA: ANSI bytes to OEM bytes, byte for byte ('?' where the OEM page lacks the character).
QByteArray bytAnsiAOem(const QByteArray& bytAnsi);

// The same on texts that stand for ANSI strings: the text is taken as its CP1252 bytes, converted,
// and read back as CP1252. One character for each character of the text.
QString strOemAAnsi(const QString& strTexto);
QString strAnsiAOem(const QString& strTexto);

} // namespace Plataforma
