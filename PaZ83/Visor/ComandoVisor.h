#pragma once
// The main window's command "MnuVisor": the submission-file viewer over the files of the program
// folder ("Visor.ini", "Visor.MDB", the print module's record formats). It reads files only: no
// exclusive access is asked for; the main window stays disabled, and cannot close, while the
// viewer is open.
namespace PAZ83 {

class Mdi;

void ComandoVisor(Mdi& mdi);

} // namespace PAZ83
