#pragma once
// The printer on which the engine prints its lists of lines: the program's current printer
// (the system's default one unless the program chose another). One document at a time stays
// open across calls, lines following one another down the page and onto new pages, until it
// is ended, which releases it to the printer.
//
// Page coordinates are twips (1440 an inch); one scale on the painter turns them into device
// units.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace ZJ05_VOZIDO {

class clsImpresoraListados {
public:
    // Makes the printer of a new document; nullptr when there is none to print on.
    using FabricaImpresora = std::function<std::unique_ptr<QPrinter>()>;

    clsImpresoraListados();
    // An open document is ended, and so printed, as the program's printer does at its end.
    ~clsImpresoraListados();
    clsImpresoraListados(const clsImpresoraListados&) = delete;
    clsImpresoraListados& operator=(const clsImpresoraListados&) = delete;
    clsImpresoraListados(clsImpresoraListados&&) noexcept;
    clsImpresoraListados& operator=(clsImpresoraListados&&) noexcept;

    // Chooses the printer of the documents started from now on; an empty factory goes back
    // to the default one.
    void EstablecerFabrica(FabricaImpresora p_fabrica);
    // The font of the lines printed from now on. The fonts of the period are printed with
    // their metric-compatible Liberation fonts.
    void EstablecerFuente(const QString& p_strNombre, double p_dblPuntos);
    // Prints a line under the previous one, starting a document when none is open and a new
    // page when the line does not fit. False, with the reason in p_strError, when it could
    // not be printed.
    bool booImprimirLinea(const QString& p_strLinea, QString& p_strError);
    // Ends the open document; nothing to do when none is open.
    bool booFinalizarDocumento(QString& p_strError);
    bool booDocumentoAbierto() const;

    // The system's default printer; without one installed, a PDF file numbered in the folder
    // "PDF" of the program folder.
    static std::unique_ptr<QPrinter> ImpresoraPorDefecto();
    // The family's name of the font that stands for a font of the period.
    static QString strFuenteEquivalente(const QString& p_strNombre);

private:
    struct Documento;
    bool booAbrir(QString& p_strError);

    FabricaImpresora m_fabrica;
    QString m_strFuente;
    double m_dblPuntos = 8.0;
    std::unique_ptr<Documento> m_doc;
};

} // namespace ZJ05_VOZIDO
