#pragma once
// The printer of the list control's listings: whole lines of text in a fixed-pitch font, one
// under another from the top of the printable area, a new page when a page is full.
//
// The printer is the program's current one: the queue named by the environment variable
// ZJ_IMPRESORA when it is set, else the system's default queue, else "PDF". The "PDF" printer
// is always offered beside the system's queues: a job sent to it becomes one PDF file, named
// with the next free number and the job's title, in the PDF folder (ZJ_CARPETA_PDF when set,
// else the folder the caller gives). The file is created for the user alone and appears under
// its name only once the job has ended well.
//
// Page coordinates are twips (1440 an inch), turned into device units by one scale on the
// painter.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QPrinter;
class QPainter;

namespace PAZ83 {

class clsImpresoraLista {
public:
    static inline const QString strIMPRESORA_PDF = QStringLiteral("PDF");

    clsImpresoraLista();
    // A job left open is ended, and so printed.
    ~clsImpresoraLista();
    clsImpresoraLista(const clsImpresoraLista&) = delete;
    clsImpresoraLista& operator=(const clsImpresoraLista&) = delete;

    // The printers offered: "PDF" first, then the system's queues.
    static QStringList lstImpresoras();
    // The printer a job goes to when none is chosen.
    static QString strImpresoraPredeterminada();
    // The PDF folder: ZJ_CARPETA_PDF when set, else strCarpetaDefecto.
    static QString strCarpetaPDF(const QString& strCarpetaDefecto);

    // Starts a job on the printer (empty: the current one), titled strTrabajo, in landscape or
    // portrait. False, with the reason in the user's words, when it cannot be started.
    bool booComenzar(const QString& strTrabajo, bool booApaisado, const QString& strCarpetaPDFDefecto,
                     QString& strError, const QString& strImpresora = QString());
    // One line in "Courier New" (printed with its metric-compatible Liberation Mono) at the
    // size in points, bold as asked; errors are ignored.
    void ImprimirCadena(bool booNegrita, const QString& strTexto, int16_t intTamaño);
    // Ends the job, which sends it to the printer (a PDF file takes its name now).
    bool booTerminar(QString& strError);
    // Gives the job up: nothing is printed and no file is left.
    void Abandonar();

    bool booComenzado() const { return m_doc != nullptr; }
    // The PDF file of the job last started on the "PDF" printer (empty for a queue).
    QString strFicheroPDF() const { return m_strFicheroPDF; }
    // Lines printed and pages begun by the job.
    int32_t lngLineas() const { return m_lngLineas; }
    int32_t lngPaginas() const { return m_lngPaginas; }

private:
    struct Documento;
    bool booReservarFichero(const QString& strCarpeta, const QString& strTrabajo, QString& strError);
    void BorrarFicheros();

    std::unique_ptr<Documento> m_doc;
    QString m_strFicheroPDF;
    QString m_strTemporal;
    int32_t m_lngLineas = 0;
    int32_t m_lngPaginas = 0;
};

} // namespace PAZ83
