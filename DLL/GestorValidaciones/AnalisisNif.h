#pragma once
// What the identity rules of the annual summary ask of one NIF, from one fresh NIF validator given
// the trimmed text (never zero-filled). Shared by this library's checks and the print module's
// re-validation, so that the kinds of a NIF are worked out in one place.
//
//   const ZJ05_GesVal::ResumenNif nif = ZJ05_GesVal::AnalizarNif(" x1234567l ");
//   if (nif.booCorrecto && nif.booPF && nif.booExtranjero) ...   // nif.strNormalizado "X1234567L"
#include <QString>

namespace ZJ05_GesVal {

struct ResumenNif {
    QString strNif;         // trimmed, as given
    QString strNormalizado; // as the validator holds it (trimmed, in capitals)
    bool booCorrecto = false;
    bool booPF = false;         // natural-person structure, whatever the control character
    bool booPJ = false;         // legal-person structure, whatever the control character
    bool booEntidad = false;    // association, community of goods or owners, non-resident entity
    bool booOrganismo = false;  // state or local public body
    bool booExtranjero = false; // foreign natural person (X, M or T)
};

ResumenNif AnalizarNif(const QString& p_strNif);

} // namespace ZJ05_GesVal
