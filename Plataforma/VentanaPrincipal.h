#pragma once
// The program's main window, its caption, and the main window as the owner of the top-level windows its commands and libraries open.
//
// A window with an owner is a transient window of it: the window manager keeps it in front of its
// owner (a click on the owner does not bury it) and minimises it with it. The program sets its main
// window once it exists; every window that would otherwise be a top-level window of its own (a
// library's screen, the query screen) is given it before it is shown:
//
//   Plataforma::EstablecerVentanaPrincipal(&mdi);     // at start-up
//   auto frm = std::make_unique<F_PANTALLA>();
//   Plataforma::AsignarPropietaria(*frm);              // in front of the main window from now on
//   frm->show();
//
// Without a main window (a test, a program that sets none) a window stays as it is. Message
// boxes and file dialogs keep taking the active window as their owner (Dialogos).
#include <QString>
#include <QWidget>

namespace Plataforma {

// The main window; none forgets it (as does its destruction).
void EstablecerVentanaPrincipal(QWidget* ventana);
// The main window in force, or nullptr.
QWidget* pVentanaPrincipal();

// The program's caption: the main window's own (without the name of a child window shown in it),
// which titles the boxes that speak for the program as a whole. The application's name until set.
void EstablecerTituloPrograma(const QString& strTitulo);
QString strTituloPrograma();

// Makes the window a transient window of the main window, keeping its caption, frame buttons,
// size and place. Nothing for the main window itself, for a window that is not a top-level one,
// or without a main window. True when the window has the main window as its owner afterwards.
bool AsignarPropietaria(QWidget& ventana);

} // namespace Plataforma
