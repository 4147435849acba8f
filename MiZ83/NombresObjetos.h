#pragma once
// The names of the run's value records, as the object definitions and the data-file formats name them.
#include <QString>

namespace ZJMZ8305 {

inline const QString kPRESENTADOR = QStringLiteral("PRESENTADOR");
inline const QString kRETENEDOR = QStringLiteral("RETENEDOR");
inline const QString kDEC_Z83 = QStringLiteral("DEC_Z83");
inline const QString kPERCEPTOR = QStringLiteral("PERCEPTOR");

} // namespace ZJMZ8305
