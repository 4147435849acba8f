#pragma once
// The working database's full check as the user meets it. A working database too large to be
// checked at every start (BaseDatos::lngTamañoComprobacionCompleta) is checked before the first
// write after the start, and that write waits for it: seconds at a million recipients. Meanwhile
// the busy cursor shows at once and, past half a second, the program's progress window
// (ZJ05_GESPRE::F_AVANCE) naming the check in the user's language; nothing the user does reaches a
// window until the wait ends, and the main window does not close.
//
// In a local installation the check starts in the background as soon as the main window shows, on a
// read-only connection in a thread of its own (ZJ05_GESBAS::ComprobacionEnHilo), so that the first
// save usually finds it made. Not in a network installation: it would hold a read lock on the shared
// file for seconds at every start of every workstation, and the others' saves would wait for it.
// A switch to exclusive access, a backup, a restore and the shut-down stop it; the next write then
// makes it.
#include <QString>
#include <cstdint>

namespace PAZ83 {

// How long a write waits before the progress window shows.
constexpr int64_t lngMS_ANTES_VENTANA_COMPROBACION = 500;

// The program's observer of the waits (ZJ05_GESBAS::EsperaComprobacion), from now on / no longer.
// Nothing without a widget application.
void InstalarEsperaComprobacion();
void QuitarEsperaComprobacion();

// Starts the full check of the working database in the background, unless the file's check is
// known already or being made.
void IniciarComprobacionFondo(const QString& p_strRutaBD);
// Stops it (interrupted, its thread waited for), the file's check given back for the next write to
// make; nothing when none runs.
void DetenerComprobacionFondo();
// A check started by IniciarComprobacionFondo that has not ended.
bool booComprobacionFondoEnCurso();

} // namespace PAZ83
