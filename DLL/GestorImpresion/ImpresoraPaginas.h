#pragma once
// The printer that the print processor, its pages and its fields print on together: the printer
// chosen, the orientation, the font, the current position and the pictures of the page under
// construction, over one job of the listing printer (BFG_IMP::clsImpresora) at a time.
//
// - A job begins with the first output after the last job ended, on the current printer, titled
//   with the application's title at that moment (the PDF file's name and title), and ends with
//   FinDocumento, which tells whether the job was made whole: started, every page turned, and
//   handed to its queue or saved as a whole PDF file; if not, with the system's reason, and
//   nothing of it is left. What a job delivered (its file, or its queue and number) is told at
//   its end, for a run of several jobs to take back, or name, when a later one fails.
// - Positions are twips from the paper's corner.
// - A page break takes effect at the next output, and a page with nothing on it is never turned:
//   a break followed by the end of the job adds no blank sheet.
// - Pictures are decoded once per file and drawn from that one copy, so that a PDF holds each
//   of them once; a picture is as large as its pixels over its resolution (96 dots an inch when
//   the file gives none).
#include "BFG_IMP.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ZJM05_GESIMP {

// How a picture is combined with the page: copied over it, or ANDed with it bit by bit (white
// parts of the picture leave the page as it was, dark ones darken it).
enum class OperacionRaster { Copia, Y };

class ImpresoraPaginas {
public:
    ImpresoraPaginas();
    // A job still open is ended: its pages go to the printer (a failed one's are given up).
    ~ImpresoraPaginas();
    ImpresoraPaginas(const ImpresoraPaginas&) = delete;
    ImpresoraPaginas& operator=(const ImpresoraPaginas&) = delete;

    // ---- Printers ----
    // The printers installed, in the system's order: the shared printer list unless another
    // source is given (tests; an empty function goes back to the shared list).
    void ImpresorasInstaladas(std::function<QStringList()> fnImpresoras);
    QStringList lstImpresoras() const;
    // The current printer: the default one of the shared list until another is chosen.
    QString strActual() const;
    void Seleccionar(const QString& strNombre);
    // 1 portrait, 2 landscape; false for any other code. Takes effect from the next page.
    bool booOrientacion(int32_t lngCodigo);
    int32_t lngOrientacion() const { return m_lngOrientacion; }
    // The folder of the "PDF" printer's files, when ZJ_CARPETA_PDF does not name one.
    void CarpetaPDF(const QString& strCarpeta) { m_strCarpetaPDF = strCarpeta; }
    const QString& strCarpetaPDF() const { return m_strCarpetaPDF; }

    // Whether a job on the current printer could start now; false, with the reason its job would
    // give, when the printer is not installed or the PDF folder cannot be made.
    bool booDisponible(QString& strError) const;

    // ---- Text ----
    void FuenteTransparente(bool booTransparente) { m_booTransparente = booTransparente; }
    void Negrita(bool booNegrita);
    void NombreFuente(const QString& strNombre);
    void TamañoFuente(double dblPuntos);
    double dblTamañoFuente() const { return m_dblPuntos; }
    // The font as the printer holds it (its family is the one the system gave for the name).
    const QFont& Fuente() const { return m_fuente; }
    // The family the system gave for the font's name.
    const QString& strFamiliaDada() const { return m_strFamiliaDada; }
    // The height of a line of the text in the current font on the printer, in twips.
    double dblAltoTexto(const QString& strTexto);
    // The current position, in twips; a printed text moves it to the start of the next line.
    double dblX = 0;
    double dblY = 0;
    // Prints the text with the top of its line at the current position.
    void Imprimir(const QString& strTexto);

    // ---- Pictures ----
    // Paints the picture file at its own size with its top-left corner at (X, Y). False, with
    // the reason in the user's words, when it cannot be read. A picture to be reused (a page's
    // background) is decoded once and kept; any other (a barcode of one form) is let go.
    bool booPintarImagen(const QString& strRuta, double dblXTwips, double dblYTwips,
                         OperacionRaster operacion, bool booReutilizar, QString& strError);

    // ---- Pages and jobs ----
    void NuevaPagina();
    // Ends the job. False when the job since the last end failed: it could not be started (the
    // printer is not installed, the PDF folder cannot be made), a page could not be turned, or
    // it could not be handed to the printer or saved whole; strErrorTrabajo then says why. A job
    // with no output at all is no failure.
    bool booFinDocumento();
    // The job since the last end has failed already: what it prints is lost.
    bool booTrabajoFallido() const { return m_booFalloTrabajo; }
    // Gives up the job since the last end for the caller's reason (a page asked for that could not
    // be made whole): nothing of it is printed or left, every output until its end is dropped and
    // its end fails with that reason. Told in a box unless the caller has told it already.
    void AbandonarTrabajo(const QString& strError, bool booMostrar);
    // Why the last job ended by booFinDocumento failed; empty when it did not.
    const QString& strErrorTrabajo() const { return m_strErrorTrabajo; }
    bool booTrabajoAbierto() const { return m_impresora.booComenzado(); }
    // The PDF file of the last job ended on the "PDF" printer, and the pages of that job.
    const QString& strFicheroPDF() const { return m_strFicheroPDF; }
    int32_t lngPaginasUltimoTrabajo() const { return m_lngPaginasUltimo; }

    // What the last booFinDocumento delivered, for a run of several jobs to keep: the PDF file it
    // saved, or the queue that took it and the job's number there, under the job's title. Empty
    // after a call that delivered nothing (a failed job, a job with no output).
    struct Entrega {
        QString strTitulo;
        QString strFicheroPDF;
        QString strCola;
        int32_t lngTrabajoCola = 0;
        bool booVacia() const { return strFicheroPDF.isEmpty() && strCola.isEmpty(); }
    };
    const Entrega& UltimaEntrega() const { return m_entrega; }

private:
    struct Imagen {
        QImage imagen;
        QRectF rcTwips;  // at (0, 0)
        QString strReal; // the file as it is on disk
    };
    struct Pintada {
        QString strClave;
        QImage imagen;
        QRectF rcTwips;
    };

    // The job for an output, started or its page turned as needed; nullptr when it cannot be had.
    QPainter* pPintorParaSalida();
    // The job failed: told once, and every output until its end is dropped.
    void FalloTrabajo(const QString& strError);
    bool booImagen(const QString& strRuta, bool booGuardar, Imagen& img, QString& strError);
    QImage ImagenY(const QString& strClave, const Imagen& sello, const QRectF& rc);
    void RehacerFuente();
    void Medir();

    BFG_IMP::clsImpresora m_impresora;
    std::function<QStringList()> m_fnImpresoras;
    QString m_strActual;
    int32_t m_lngOrientacion = 1;
    QString m_strCarpetaPDF;

    QString m_strNombreFuente;
    double m_dblPuntos = 8;
    bool m_booNegrita = false;
    bool m_booTransparente = true;
    QFont m_fuente;
    QString m_strFamiliaDada;
    // The metrics of the font, on the device they were measured on.
    bool m_booMetricas = false;
    const QPaintDevice* m_pDispositivoMetricas = nullptr;
    double m_dblAscenso = 0;
    double m_dblAltoLinea = 0;

    bool m_booPaginaConSalida = false;
    bool m_booSaltoPendiente = false;
    bool m_booFalloTrabajo = false;      // shown once until the job's end
    QString m_strErrorFallo;             // its reason, until the job's end
    QString m_strErrorTrabajo;           // the reason of the last job that failed
    std::vector<Pintada> m_pintadas;     // the pictures of the page, in the order painted
    QHash<QString, Imagen> m_imagenes;   // pictures kept, by the path asked for
    QHash<QString, QString> m_reales;    // the path asked for of each file kept
    QHash<QString, QImage> m_combinadas; // ANDed pictures by what they were combined with

    QString m_strFicheroPDF;
    int32_t m_lngPaginasUltimo = 0;
    // The title the open job was started under.
    QString m_strTituloTrabajo;
    Entrega m_entrega;
};

// The resolution a picture file gives for itself, in dots an inch (0 when it gives none): the
// header of a Windows bitmap, the "pHYs" chunk of a PNG.
double dblPuntosPulgadaFichero(const QByteArray& bytCabecera);

} // namespace ZJM05_GESIMP
