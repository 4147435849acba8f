#pragma once
// Checks a Spanish bank account code (CCC): bank (4 digits), branch (4), two check digits and
// account number (10). The check digits follow the weighted modulo-11 rule of that code; the
// first covers bank and branch, the second the account number.
#include <QString>

namespace ZJ05_ZERARUVI40 {

class clsValBanco {
public:
    // Each let writes a whole number of digits (blanks around allowed) with at least its
    // part's width, zeros in front; leading zeros beyond the width are dropped (00123 as bank
    // gives 0123). Any other text, the empty one included, is stored unchanged.
    void strEntidad(const QString& p_strEntidad);
    void strSucursal(const QString& p_strSucursal);
    void strDC(const QString& p_strDC);
    void strCuenta(const QString& p_strCuenta);
    QString strEntidad() const { return m_strEntidad; }
    QString strSucursal() const { return m_strSucursal; }
    QString strDC() const { return m_strDC; }
    QString strCuenta() const { return m_strCuenta; }

    // False when the bank or the account reads as the number 0 (all zeros, empty, not a
    // number), or when a part is not exactly its width of digits (a letter, a longer number:
    // no account code); otherwise True exactly when the computed check digits equal strDC.
    bool booValidar() const;

private:
    bool booCalcularDC(QString& p_strDC) const;

    QString m_strEntidad = QStringLiteral("0000");
    QString m_strSucursal = QStringLiteral("0000");
    QString m_strDC = QStringLiteral("00");
    QString m_strCuenta = QStringLiteral("0000000000");
};

} // namespace ZJ05_ZERARUVI40
