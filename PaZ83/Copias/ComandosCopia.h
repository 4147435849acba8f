#pragma once
// The main window's backup and restore commands (menu entries "MnuHacerCopia" and
// "MnuRecuperarCopia"). Each runs under the busy mark, with exclusive access to the shared work
// folder and every connection of the program to the working database closed (through the
// connection registry, so the storage objects, the lists and the record classes' prepared
// statements find it open again afterwards); on every path the connections are reopened and the
// access is shared again. Messages ("PAN", 15 to 19, 70) are titled with the main window's caption.
//
// One function a command, its steps in order, so that a frame of commands can take it as it is.
namespace PAZ83 {

class Mdi;

// Saves the working database into a backup file that the user names.
void MnuHacerCopia(Mdi& p_Mdi);
// Restores the working database from a backup file that the user picks, after its contents
// report; refused while any child window is open. A restore ends as the start-up does: the
// import-marks table and the stored queries of the working database are made to exist.
void MnuRecuperarCopia(Mdi& p_Mdi);

} // namespace PAZ83
