#pragma once
// Small helpers shared by the classes of the error catalogue library.
#include <QString>
#include <QStringView>

namespace ZJ05_GESERR::Util {

// Trimmed (blanks only) and upper-cased: the form in which names are compared. A text already in
// that form (plain ASCII, no small letter, no blank around) comes back itself, shared.
QString strNormalizar(QStringView s);
QString strNormalizar(const QString& s);
// True when the text holds nothing but blanks.
bool booEnBlanco(QStringView s);
// An information box with the OK button.
void Informar(const QString& strTexto, const QString& strTitulo);
// The description of a run-time error that stopped a routine: an absent definition used.
QString strErrorObjetoNoEstablecido();

inline const QString strGENERAL = QStringLiteral("$GENERAL");
inline const QString strAVISO = QStringLiteral("$AVISO");
// True for the pseudo-fields "$GENERAL" and "$AVISO" (any case, blanks around).
bool booPseudoCampo(QStringView strCampo);

} // namespace ZJ05_GESERR::Util
