#pragma once
// Window placement helpers of the submission-file output.
class QWidget;

namespace ZJM05_GESSALIDA::BFG_WIN {

// Puts the window above every other window without moving or resizing it; errors ignored.
void PonerVentanaPrimerPlano(QWidget* p_Ventana);

} // namespace ZJM05_GESSALIDA::BFG_WIN
