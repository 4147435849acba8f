#pragma once
// The printer on which the engine prints its lists of lines: the system's listing printer
// (BFG_IMP.h), on the printer the program chose or else the default one. One document at a
// time stays open across calls, lines following one another down the page and onto new pages,
// until it is ended, which releases it to the printer. On the "PDF" printer each document is a
// numbered file "Listado" in the PDF folder (by default the folder "PDF" of the program folder).
#include <QString>
#include <memory>

namespace BFG_IMP {
class clsImpresora;
}

namespace ZJ05_VOZIDO {

class clsImpresoraListados {
public:
    clsImpresoraListados();
    // An open document is ended, and so printed, as the program's printer does at its end.
    ~clsImpresoraListados();
    clsImpresoraListados(const clsImpresoraListados&) = delete;
    clsImpresoraListados& operator=(const clsImpresoraListados&) = delete;
    clsImpresoraListados(clsImpresoraListados&&) noexcept;
    clsImpresoraListados& operator=(clsImpresoraListados&&) noexcept;

    // The printer of the documents started from now on (a queue or "PDF"); empty: the default one.
    void EstablecerImpresora(const QString& p_strImpresora);
    // Prints a line under the previous one in the listing font at its size in points, starting a
    // document when none is open and a new page when the line does not fit. False, with the
    // reason in p_strError, when it could not be printed.
    bool booImprimirLinea(const QString& p_strLinea, int32_t p_lngPuntos, QString& p_strError);
    // Ends the open document; nothing to do when none is open.
    bool booFinalizarDocumento(QString& p_strError);
    bool booDocumentoAbierto() const;

private:
    QString m_strImpresora;
    std::unique_ptr<BFG_IMP::clsImpresora> m_imp; // the open document's
};

} // namespace ZJ05_VOZIDO
