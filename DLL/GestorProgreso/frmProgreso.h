#pragma once
// The progress window of a print module: the current step, a bar with its percentage, the
// overall process and a Cancel button that asks before it sets the cancelled flag. Modeless, on
// top, out of the task bar; driven only through clsGestorProgreso.
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace ZJM05_GESPROG {

class frmProgreso : public QDialog {
public:
    explicit frmProgreso(QWidget* parent = nullptr);

    // The language in which the window loads ("C" Spanish, anything else Basque).
    QString strIdioma;
    QString strMensajeCancelacion;
    // Once set, it stays set.
    bool booCancelado = false;

    // The load at the first use: the button's caption by language, the window centred, the
    // texts empty and the bar at 0.
    void Cargar();
    bool booCargado() const { return m_booCargado; }
    // Closed by the program: nothing is asked.
    void CerrarSinPreguntar();
    // The Cancel button: asks the cancel question; Yes sets the flag.
    void cmdCancelar_Click();

    QLabel* lblProceso;
    QFrame* fraEtiqueta;
    QLabel* lblProgreso;
    QLabel* lblPorcentajeProgreso;
    QLabel* lblProcesoGeneral;
    QPushButton* cmdCancelar;

protected:
    // From the title bar or the system menu: the same question; No keeps the window open.
    void closeEvent(QCloseEvent* e) override;
    // Esc: as the Cancel button.
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    bool booPreguntar();

    bool m_booCargado = false;
    bool m_booCerrandoPrograma = false;
};

} // namespace ZJM05_GESPROG
