#pragma once
// Checks the shape of an intra-community VAT number of an EU member state: the number, without
// its two-letter country prefix, must have one of the lengths allowed for the country and, for
// most countries, be digits only. No control digit is computed; there is no error code.
#include <QString>

namespace ZJ05_ZERARUVI40 {

class ClsValNifIntra {
public:
    // True when the number fits the rule of the country code (both trimmed; the code is
    // compared exactly, in upper case). An unknown code ("ES", "GR", "dk") answers False.
    bool booValidarNifIntracomunitario() const;

    void strCodPais(const QString& p_strCodPais) { m_strCodPais = p_strCodPais; }
    QString strCodPais() const { return m_strCodPais; }
    void strNifIntraComunitario(const QString& p_strNif) { m_strNifIntraComunitario = p_strNif; }
    QString strNifIntraComunitario() const { return m_strNifIntraComunitario; }

private:
    QString m_strCodPais = QStringLiteral("DK");
    QString m_strNifIntraComunitario;
};

} // namespace ZJ05_ZERARUVI40
