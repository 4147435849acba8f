#pragma once
// The messages of the backup library kept in the definitions database (group "CS" of its
// MENSAJES), "%1", "%2" ... standing for what each names.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ZJ05_GESCS {

namespace MensajesCS {
constexpr int32_t lngDISEÑO = 1;   // the backup is not of the program's design: %1 what differs
constexpr int32_t lngVALOR = 2;    // %1 table, %2 the row's NIF, %3 column, %4 why (ValoresGrabables::lngMSG_*)
constexpr int32_t lngTIEMPO = 7;   // %1 seconds
// The working database would not restore: its backup is not made.
constexpr int32_t lngDISEÑO_SALVAR = 8; // %1 what differs from the program's design
constexpr int32_t lngVALOR_SALVAR = 9;  // as lngVALOR
} // namespace MensajesCS

// The title of the restore's boxes in the language of the boxes.
QString strTituloRestaurar();
// The title of the backup's refusals in the language of the boxes.
QString strTituloSalvar();

// The message in the user's language ("E" Basque, anything else Spanish) with its parts put in.
// When the definitions database cannot give it (none named, or a damaged one), the parts alone,
// joined by " / ": what the user is told still names what it is about. Shows no box.
QString strMensajeCS(const QString& strBDLectura, int32_t lngCodigo, const QString& strIdioma,
                     const QStringList& partes);
// The message's text as the definitions database holds it ("%n" not replaced); empty when it
// cannot be had.
QString strTextoCS(const QString& strBDLectura, int32_t lngCodigo, const QString& strIdioma);

} // namespace ZJ05_GESCS
