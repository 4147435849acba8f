#pragma once
// The viewer's pictures, drawn here: the record of the tree (the first and only picture of its
// image list), the four command buttons and the window's icon.
#include <QIcon>

namespace ZJ05_VISOR::ImagenesVisor {

// A sheet with lines of text.
QIcon Registro();
// An open folder (Browse).
QIcon Buscar();
// A magnifying glass over a sheet (Show).
QIcon Mostrar();
// A door with an arrow going out (Exit).
QIcon Salir();
// A printer (Print).
QIcon Imprimir();
// The window: a sheet under a magnifying glass.
QIcon Ventana();

} // namespace ZJ05_VISOR::ImagenesVisor
