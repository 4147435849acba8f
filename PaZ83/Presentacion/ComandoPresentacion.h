#pragma once
// The main window's submission command (menu entry "mnuImpresion"): the presentation manager's
// selection window over the declarations, with the program's submission object, under the busy
// mark and exclusive access to the shared work folder for the whole use; on every path the
// manager is closed and the access shared again. Messages ("PAN", 19 and 22) are titled as the
// main window's other commands title them.
//
// One function a command, its steps in order, so that a frame of commands can take it as it is.
namespace PAZ83 {

class Mdi;

void MnuImpresion(Mdi& p_Mdi);

} // namespace PAZ83
