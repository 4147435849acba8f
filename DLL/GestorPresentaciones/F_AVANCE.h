#pragma once
// The small progress window shown while a long task runs: a bold title, a message line, a
// Cancel button and a progress bar along the bottom. It stays above the other windows, may
// advance by itself on a timer, start again when full, and run quickly to its end before it
// closes.
//
//   F_AVANCE frm;
//   frm.lngMaximo = n;
//   frm.strTitulo("Validando");
//   frm.Mostrar();                      // never blocks
//   for (...) frm.Avanzar("Registro 1");
//   frm.Descargar(true);                // the bar runs to its end, then the window closes
//
// The eight plain members are read when the window is loaded (shown), except lngIncremento,
// booAutoReverse and booAutoIncremento, which count at every step.
#include "IntervaloEventos.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ZJ05_GESPRE {

class F_AVANCE : public QWidget {
public:
    // The message text that leaves the current message as it is.
    static inline const QString strSIN_MENSAJE = QStringLiteral("@@##~%");

    explicit F_AVANCE(QWidget* parent = nullptr);

    int32_t lngMinimo = 1;
    int32_t lngMaximo = 100;
    int32_t lngIncremento = 1; // taken as 1 when below
    bool booHabilitarCancelar = false;
    bool booAutoReverse = false;
    bool booAutoIncremento = false;
    double dblSegundos = 0.3;
    bool booCancelarPulsado = false;

    // Stored; shown at once when the window is loaded.
    void strTitulo(const QString& v);
    void strCancelar(const QString& v);
    void strMensaje(const QString& v);

    // Loads and shows the window without blocking: above every other window, centred across,
    // one window height above the middle of the screen.
    void Mostrar();
    void Avanzar(const QString& p_strMensaje);
    // Nothing on a window that is not loaded. The message (unless strSIN_MENSAJE) becomes the
    // message line; a full bar goes back to its minimum with booAutoReverse; the value goes up
    // by p_lngValor but never past the maximum.
    void Incrementar(int32_t p_lngValor, const QString& p_strMensaje);
    // With p_booAvanceRapido the Cancel button is disabled and the bar advances step by step to
    // its maximum; then the window closes.
    void Descargar(bool p_booAvanceRapido);
    // The members back to their defaults, the texts empty, the loaded flag cleared; the labels
    // and the bar are left as they are.
    void Clear();

    bool booCargado() const { return m_booCargado; }
    int32_t lngValor() const;

    QLabel& lblTitulo() const { return *m_lblTitulo; }
    QLabel& lblMensaje() const { return *m_lblMensaje; }
    QPushButton& cmdCancelar() const { return *m_cmdCancelar; }
    QProgressBar& Pgb() const { return *m_pgb; }
    QTimer& Timer() { return m_timer; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Descargar();

    QLabel* m_lblTitulo;
    QLabel* m_lblMensaje;
    QPushButton* m_cmdCancelar;
    QProgressBar* m_pgb;
    QTimer m_timer;
    IntervaloEventos m_eventos;
    QString m_strTitulo;
    QString m_strCancelar;
    QString m_strMensaje;
    bool m_booCargado = false;
    bool m_booDescargando = false;
};

} // namespace ZJ05_GESPRE
