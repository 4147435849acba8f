#pragma once
// A small progress window of an import of declarations: how many declarants of how many have
// been treated, above a bar for the operations of the current declarant. The caller sets the
// four counters and moves them on; the window resets nothing by itself and ignores errors.
//
//   F_CONVER frm;
//   frm.lngDeclarantes = n; frm.show();
//   for (...) { frm.lngOpe = 0; frm.lngOperaciones = k; ...; frm.IncOperacion(); ...; frm.IncDeclarante(); }
//   frm.Descargar();
//
// Controls: "lblDeclarante" ("0 de 0"), the grey panel "picProgreso" holding the blue bar
// "lblProgreso" and over it the percentage "Label1".
#include <QString>
#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;

namespace PAZ83 {

class F_CONVER : public QWidget {
    Q_OBJECT
public:
    explicit F_CONVER(QWidget* parent = nullptr);
    ~F_CONVER() override;

    int32_t lngDec = 0;
    int32_t lngDeclarantes = 0;
    int32_t lngOpe = 0;
    int32_t lngOperaciones = 0;
    QString strIdioma = QStringLiteral("C");

    void IncDeclarante();
    void IncOperacion();
    void Actualizar();
    void Descargar();

    // Load runs on the first show.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Load();

    int32_t lngAnchoTotal = 0;
    bool m_booCargado = false;
    bool m_booDescargando = false;
    QLabel* lblDeclarante = nullptr;
    QFrame* picProgreso = nullptr;
    QLabel* lblProgreso = nullptr;
    QLabel* Label1 = nullptr;
};

} // namespace PAZ83
