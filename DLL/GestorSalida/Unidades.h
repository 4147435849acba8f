#pragma once
// Destinations of the diskette volumes. A drive letter ("A:") stands for the mount point that the
// settings name for it (file "QVS.INI", section "UNIDADES", key the letter), none by default; any
// text of two characters or more that is no drive letter is a folder, used as it stands.
#include <QString>
#include <vector>

namespace ZJM05_GESSALIDA {

// "A:" … "Z:" (any case).
bool booEsLetraUnidad(const QString& p_strDestino);
// The folder the volumes of a destination go to: the mount point of a drive letter (empty when
// none is configured), the destination itself otherwise.
QString strCarpetaDestino(const QString& p_strDestino);
// A drive holds a disk when its mount point is configured, is the root of a mounted volume and
// that volume is ready; a folder that is not mounted there is no disk.
bool booUnidadPreparada(const QString& p_strDestino);

struct EntradaUnidad {
    QString strTexto;   // what the list shows
    QString strDestino; // what booMostrar writes to
};
// The configured drive letters with their mount points, then the mounted removable volumes.
std::vector<EntradaUnidad> colUnidades();

} // namespace ZJM05_GESSALIDA
