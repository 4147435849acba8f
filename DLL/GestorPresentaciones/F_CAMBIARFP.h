#pragma once
// The payment-form change dialog: direct debit from a bank account (bank, branch, check digits
// and account number, validated by their check digits) or a payment letter. An accepted choice
// is stored through the bank-data object of the presentation manager before the dialog closes.
//
// The caller sets the account data, strNif and, for a read-only view, BooDeshabilitado; shows the
// dialog modally; then reads booAceptar and the account data, which are replaced only by a choice
// that was stored.
#include "iPresentacionFormaPago.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ZJ05_GESPRE {

class F_CAMBIARFP : public QDialog {
public:
    explicit F_CAMBIARFP(QWidget* parent = nullptr);
    ~F_CAMBIARFP() override;

    // Language source and owner of the bank-data object; without one the texts are Spanish
    // and no choice can be stored.
    iPresentacionFormaPago* objGesPresentacion = nullptr;
    // True: direct debit from the account; false: payment letter (the four texts empty).
    bool booDomiciliacion = false;
    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    // A read-only view: only Cancel can be used.
    bool BooDeshabilitado = false;
    // The dialog was closed with Accept once the choice had been stored.
    bool booAceptar = false;

    // The manager's language, "C" without a manager.
    QString strIdioma() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    void Form_Load();
    void MEM_PAN();
    void Opcion(int intIndice);
    bool booValidarDatosBancarios(const QString& p_strEntidad, const QString& p_strSucursal,
                                  const QString& p_strDC, const QString& p_strCuenta);
    void Aceptar();

    QFrame* m_fra;
    QRadioButton* m_opt[2];
    QLabel* m_lbl[4];
    QLineEdit* m_txt[4];
    QPushButton* m_cmd[2];
};

} // namespace ZJ05_GESPRE
