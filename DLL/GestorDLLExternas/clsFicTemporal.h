#pragma once
// The temporary folder and the reservation of temporary files named "QVS....tmp". Whoever
// reserves a file deletes it.
#include <QString>

class clsFicTemporal {
public:
    // The temporary folder, ending in "/"; the empty text when it cannot be known.
    QString strGetTempPath() const;
    // Full path of a new, empty file (created exclusively, for the user alone) with the prefix
    // "QVS" in the temporary folder; the empty text when none could be reserved.
    QString strCrear() const;
};
