#pragma once
// The progress window of a query's load: a small borderless window above its owner with a
// raised frame, the message ("lbl", index 0) and a progress bar ("pgb"). It advances one step
// a row and repaints at most every tenth of a second, so a long load pays little for it.
#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace PAZ83 {

class F_MENSAJES : public QWidget {
    Q_OBJECT
public:
    // Centred on its owner when it has one.
    explicit F_MENSAJES(QWidget* p_Propietario = nullptr);

    void strMensaje(const QString& p_strValor);
    void lngMaximo(int32_t p_lngValor);
    // One step more; never beyond the maximum.
    void Incrementar();
    // Shows the window and paints it at once (the load does not return to the event loop).
    void Mostrar();

    int32_t lngValor() const { return m_lngValor; }
    QProgressBar* Barra() const { return m_pgb; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Repintar();

    QLabel* m_lbl = nullptr;
    QProgressBar* m_pgb = nullptr;
    QWidget* m_propietario = nullptr;
    int32_t m_lngValor = 0;
    int32_t m_lngMaximo = 0;
    QElapsedTimer m_reloj;
};

} // namespace PAZ83
