#pragma once
// The payment-form notice: shows how a declaration will be paid (direct debit with its account,
// or a payment letter with its warning) and lets the user accept it, cancel, or change it in a
// change dialog of its own.
//
// The caller sets the account data, strNif and, if wanted, booNoCambiarFP; shows the notice
// modally; then reads booAceptar, booModificado and the account data. The notice never sets
// booModificado back to false: a caller that shows it again does.
#include "iPresentacionFormaPago.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ZJ05_GESPRE {

class F_AVISOFORMAPAGO : public QDialog {
public:
    explicit F_AVISOFORMAPAGO(QWidget* parent = nullptr);
    ~F_AVISOFORMAPAGO() override;

    // Language source, handed on to the change dialog.
    iPresentacionFormaPago* objGesPresentacion = nullptr;
    bool booDomiciliacion = false;
    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    // Disables the change button.
    bool booNoCambiarFP = false;
    // Closed with Accept.
    bool booAceptar = false;
    // A change was accepted (and stored) from this notice.
    bool booModificado = false;

    // The manager's language, "C" without a manager.
    QString strIdioma() const;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void MEM_PAN();
    void Pulsar(int intIndice);
    void CambiarFormaPago();

    QLabel* m_lbl[4];
    QLabel* m_Image1;
    QPushButton* m_cmd[3];
};

} // namespace ZJ05_GESPRE
