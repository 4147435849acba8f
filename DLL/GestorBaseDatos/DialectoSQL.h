#pragma once
// The system's statements are written in the dialect of the engine it was designed for. SQLite
// takes most of it as it stands ([names], '' inside quotes, IIf); what differs is rewritten here,
// once, before any statement reaches SQLite:
//   a & b               a || b        (concatenation)
//   "text"              'text'        (double quotes delimit texts, not names)
//   Like '*a?b'         LIKE '%a_b'   (with ESCAPE '\' when the pattern holds % or _ as such;
//                                      [*] [?] [#] stand for the character itself; # (a digit)
//                                      becomes _ (any character))
//   SELECT TOP n ...    SELECT ... LIMIT n
//   DISTINCTROW         DISTINCT
//   Val(x)              CAST(x AS NUMERIC)
//   UCase( LCase( Len( Mid(   upper( lower( length( substr(
// Texts in quotes and names in brackets are never touched. SQL that SQLite already reads the
// same way passes unchanged.
#include <QString>
#include <QStringList>

namespace ZJ05_GESBAS::DialectoSQL {

QString strSQLite(const QString& strSQL);

// Named parameters ":NAME" (outside quotes and brackets) replaced by "?"; their names, as
// written and in order of appearance, in nombres (a name used twice appears twice).
QString strParametrosPosicionales(const QString& strSQL, QStringList& nombres);

// A text as an SQL literal: in single quotes, each single quote inside doubled.
QString strLiteral(const QString& strTexto);

// The table that an INSERT, UPDATE or DELETE writes to, without brackets or quotes; its verb
// ("INSERT", "UPDATE", "DELETE") in strVerbo. Empty for any other statement.
QString strTablaDestino(const QString& strSQL, QString& strVerbo);

} // namespace ZJ05_GESBAS::DialectoSQL
