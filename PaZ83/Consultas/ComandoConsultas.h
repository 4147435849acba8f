#pragma once
// The main window's command "mnuConsultas": the recipients query screen over the definitions
// database of the program folder and the working database of the work folder, which it opens
// itself, read-only. With no withholder recorded it only says so. While the screen is open the
// main window is disabled and busy (it refuses to close); afterwards it comes back maximised.
namespace PAZ83 {

class Mdi;

void ComandoConsultas(Mdi& mdi);

} // namespace PAZ83
