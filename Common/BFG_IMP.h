#pragma once
// Printing of listings: whole lines of text in a fixed-pitch font, one under another from the
// top of the printable area, a new page when a page is full; no margins, page numbers or
// repeated headers. The one printer of every listing of the system: the list control's, the grid
// controller's, the record format engine's and the print library's.
//
//   BFG_IMP::clsImpresora imp;
//   if (!imp.booComenzar("Listado", false, carpetaPDF, error)) ...   // error in the user's words
//   int32_t lngTama = 7;
//   BFG_IMP::ImprimirCadena(imp, true, "cabecera", lngTama);
//   if (!imp.booTerminar(error)) ...                                   // the job goes out now
//
// The printer is the queue named by the environment variable ZJ_IMPRESORA when it is set, else
// the system's default queue, else "PDF". The "PDF" printer is always there beside the system's
// queues: a job sent to it becomes one PDF file named with the next free number and the job's
// title, in the PDF folder (ZJ_CARPETA_PDF when set, else the installation's that the program set,
// Plataforma::FijarCarpetaPDF, else the folder the caller gives), created
// for the user alone and under its name only once the job has ended well. The numbers of a folder
// are given one at a time to every program that prints into it, whatever the job's title, in the
// order the jobs start: a small file of the folder (strFICHERO_NUMERACION) keeps the last one, so
// that the folder is not read through for every job. A job for a queue is
// printed into a temporary file and handed to the queue when it ends: booTerminar then says
// whether the queue took it, in the printing system's words when not.
//
// Page coordinates are twips (Twips.h), turned into device units by one scale on the painter;
// "Courier New" is printed with its metric-compatible Liberation Mono.
//
// A job of whole sheets (booComenzarHojas: the forms) paints where its caller says through the
// job's painter, in twips from the paper's corner.
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

class QPainter;
class QPaintDevice;

namespace BFG_IMP {

// The file of a PDF folder that keeps its numbering (hidden; it holds no personal data).
inline const QString strFICHERO_NUMERACION = QStringLiteral(".NUMERACION_PDF");

class clsImpresora {
public:
    static inline const QString strIMPRESORA_PDF = QStringLiteral("PDF");

    clsImpresora();
    // A job left open is given up: nothing half-printed is left under a file's name.
    ~clsImpresora();
    clsImpresora(const clsImpresora&) = delete;
    clsImpresora& operator=(const clsImpresora&) = delete;

    // The printers offered: "PDF" first, then the system's queues.
    static QStringList lstImpresoras();
    // The printer a job goes to when none is chosen.
    static QString strImpresoraPredeterminada();
    // The PDF folder: ZJ_CARPETA_PDF when set, else the installation's, else strCarpetaDefecto.
    static QString strCarpetaPDF(const QString& strCarpetaDefecto);

    // Whether a job on the printer (empty: the default one) could start: the queue is installed,
    // or the PDF folder exists or can be made. False, with the reason a job would give, when not.
    static bool booImpresoraDisponible(const QString& strImpresora, const QString& strCarpetaPDFDefecto,
                                       QString& strError);
    // Starts a job on the printer (empty: the default one), titled strTrabajo, in landscape or
    // portrait. False, with the reason in strError, when it cannot be started.
    bool booComenzar(const QString& strTrabajo, bool booApaisado, const QString& strCarpetaPDFDefecto,
                     QString& strError, const QString& strImpresora = QString());
    // The same for a job of whole sheets: the painter's origin is the paper's corner, not that of
    // the printable area, and the "PDF" printer's sheets are A4.
    bool booComenzarHojas(const QString& strTrabajo, bool booApaisado, const QString& strCarpetaPDFDefecto,
                          QString& strError, const QString& strImpresora = QString());
    // The painter of the job, in twips (nullptr without a job), and the printer it paints on
    // (for the metrics of a font on the printer).
    QPainter* pPintor();
    QPaintDevice* pDispositivo();
    // Turns the page of a job of sheets, its orientation first when it is to change.
    bool booNuevaHoja(bool booApaisado);
    // One line at the size in points (7 when not above 0), bold as asked. False when there is
    // no job or the page could not be turned.
    bool booImprimirLinea(bool booNegrita, const QString& strTexto, int32_t lngTamaño);
    // Starts a new page now (a listing with page headers of its own); the next line goes at the
    // top of it. False when there is no job or the page could not be turned.
    bool booNuevaPagina();
    // How many characters of the listing's font at that size (7 when not above 0) fit across
    // the page of the job: at least 1; 0 when there is no job. A caller that must not lose the
    // end of a long line breaks it there.
    int32_t lngCaracteresLinea(int32_t lngTamaño) const;
    // Lines of the listing's font at that size (points, 7 when not above 0) that the page's height
    // holds, to the nearest whole number (halves to the even one); 0 when there is no job.
    int32_t lngLineasPagina(int32_t lngTamaño) const;
    // How far down a line of the listing's font at that size (7 when not above 0) moves the
    // next one, twips.
    static double dblAltoLinea(int32_t lngTamaño, bool booNegrita = false);
    // Jobs print at the printer's high resolution unless asked otherwise before booComenzar.
    void EstablecerAltaCalidad(bool booAltaCalidad) { m_booAltaCalidad = booAltaCalidad; }
    bool booAltaCalidad() const { return m_booAltaCalidad; }
    // Ends the job, which sends it to the printer (a PDF file takes its name now).
    bool booTerminar(QString& strError);
    // Gives the job up: nothing is printed and no file is left.
    void Abandonar();

    bool booComenzado() const { return m_doc != nullptr; }
    // The PDF file of the job last started on the "PDF" printer (empty for a queue).
    QString strFicheroPDF() const { return m_strFicheroPDF; }
    // The queue that took the last job ended and the job's number there (empty and 0 when it
    // went to a PDF file or no queue took it): a job handed over cannot be taken back.
    const QString& strColaEntregada() const { return m_strColaEntregada; }
    int32_t lngTrabajoCola() const { return m_lngTrabajoCola; }
    int32_t lngLineas() const { return m_lngLineas; }
    int32_t lngPaginas() const { return m_lngPaginas; }

private:
    struct Documento;
    bool booIniciar(const QString& strTrabajo, bool booApaisado, const QString& strCarpetaPDFDefecto,
                    QString& strError, const QString& strImpresora, bool booHojas);
    bool booReservarFichero(const QString& strCarpeta, const QString& strTrabajo, QString& strError);
    // The job's file handed to its queue, which tells whether it took it; the file goes.
    bool booEntregarCola(QString& strError);
    void BorrarFicheros();

    std::unique_ptr<Documento> m_doc;
    // A job for the "PDF" printer: its folder, its file and the file it is printed into.
    QString m_strCarpetaTrabajo;
    QString m_strFicheroPDF;
    QString m_strTemporal;
    // A job for a queue: the file it is printed into, the queue, the job's title there.
    QString m_strTemporalCola;
    QString m_strCola;
    QString m_strTituloCola;
    QString m_strColaEntregada;
    int32_t m_lngTrabajoCola = 0;
    int32_t m_lngLineas = 0;
    int32_t m_lngPaginas = 0;
    bool m_booAltaCalidad = true;
};

// The family a font name of the period prints with: "Courier New" and "Courier" with the
// metric-compatible Liberation Mono, "Arial" and "MS Sans Serif" with Liberation Sans, "Times New
// Roman" with Liberation Serif; any other name as it stands. (The font system names families its
// own way: a name asked for is found again under this one.)
QString strFamiliaImpresa(const QString& strNombre);
// A font of that name for a painter in twips: its size (points) given in twips.
QFont FuenteTwips(const QString& strNombre, double dblPuntos, bool booNegrita);
// Whether a family the system gave for a font is the one of that name: the family, in capitals,
// begins with the name or with the family the name prints with.
bool booFamiliaDelNombre(const QString& strFamilia, const QString& strNombre);
// The same for the family the system gives for the font.
bool booFuenteDelNombre(const QFont& fuente, const QString& strNombre);

// The program's title changed to a listing's for the time of its print (the job is queued, and
// its boxes titled, under it), then given back. A title the program never set is given back as
// none: no desktop then adds the program's name to the captions of its windows.
class TituloTrabajo {
public:
    // An empty title leaves the program's as it is.
    explicit TituloTrabajo(const QString& strTitulo);
    ~TituloTrabajo();
    TituloTrabajo(const TituloTrabajo&) = delete;
    TituloTrabajo& operator=(const TituloTrabajo&) = delete;

private:
    QString m_strAnterior;
    bool m_booCambiado = false;
};

// The width of the record numbers of a listing of so many records: four digits, as many more as
// the count has, so that no number is cut.
int32_t lngCifrasNumero(int32_t lngRegistros);

// What a road that prints says at the end of its run about the "PDF" printer's files: one box, in
// the road's language ("C" Spanish, "E" Basque; empty: the boxes' own, Plataforma::strIdiomaDialogos), titled by the program's caption
// (Plataforma::strTituloPrograma), that says where the files the run made are (the file, or the
// folder of several). The run's files are the ones that appear in the PDF folder while the notice
// lives, so the jobs of a print module started meanwhile count too. A run whose jobs were not all
// made whole says nothing of files (it has told why), and a run that printed on a queue left none.
// With the offer, the box asks whether to open them (the file, or the folder) on the desktop.
//
//   BFG_IMP::AvisoPDF aviso(strCarpetaPDFDefecto);   // before the first job
//   const bool booBien = ...;                         // the run: one job or many
//   aviso.Avisar(booBien);                            // once, after the last one
class AvisoPDF {
public:
    // The PDF folder is the one the run's jobs use with that default (empty: "PDF" in the program
    // folder, as the libraries' listings take it).
    explicit AvisoPDF(const QString& strCarpetaPDFDefecto = QString(), bool booOfrecerAbrir = false,
                      const QString& strIdioma = QString());

    const QString& strCarpeta() const { return m_strCarpeta; }
    // The PDF files made in the folder since the notice began, in name (that is, number) order.
    QStringList lstFicherosNuevos() const;
    // Tells once, on the first call: true when a box was shown.
    bool Avisar(bool booCompleto);

private:
    QString m_strCarpeta;
    std::set<QString> m_antes;
    bool m_booOfrecerAbrir = false;
    QString m_strIdioma;
    bool m_booAvisado = false;
};

// The one call for a road: runs the print run (true when every job of it was made whole) under an
// AvisoPDF and tells at its end. Gives back what the run gave.
bool booImprimirConAvisoPDF(const std::function<bool()>& fnImpresion,
                            const QString& strCarpetaPDFDefecto = QString(), bool booOfrecerAbrir = false,
                            const QString& strIdioma = QString());

// Prints the text as one line on the printer, in "Courier New" (else "Courier") at the size in
// points, bold as asked. A line that cannot be printed is lost, as the listings always allowed.
void ImprimirCadena(clsImpresora& p_Impresora, bool p_booNegrita, const QString& p_strTexto,
                    int32_t& p_lngTama);

} // namespace BFG_IMP

// The name under which the screen manager first offered it.
namespace ZJ05_GESPAN {
namespace BFG_IMP = ::BFG_IMP;
} // namespace ZJ05_GESPAN
