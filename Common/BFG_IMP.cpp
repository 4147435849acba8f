#include "BFG_IMP.h"

#include "Carpetas.h"
#include "CerrojoFichero.h"
#include "Dialogos.h"
#include "Sistema.h"
#include "Twips.h"
#include "VentanaPrincipal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace BFG_IMP {

namespace {

constexpr int32_t lngTAMAÑO_DEFECTO = 7;

// A job's title as a file name: no folder separators, no control characters.
QString strNombreDeTrabajo(const QString& strTrabajo) {
    QString s = strTrabajo.trimmed();
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
            c == u'>' || c == u'|' || c.category() == QChar::Other_Control)
            c = u'_';
    if (s.startsWith(u'.')) s[0] = u'_';
    s = s.left(120).trimmed();
    return s.isEmpty() ? u"Listado"_s : s;
}

// The fixed-pitch font of the listings: "Courier New" through its metric-compatible family,
// "Courier" when that is missing too.
QFont FuenteListado(int32_t lngTamaño, bool booNegrita) {
    const QString strCourierNew = u"Courier New"_s;
    QFont fuente = FuenteTwips(strCourierNew, lngTamaño, booNegrita);
    if (!booFuenteDelNombre(fuente, strCourierNew)) fuente = FuenteTwips(u"Courier"_s, lngTamaño, booNegrita);
    return fuente;
}

// A PDF file that ends with its trailer ("%%EOF", perhaps with a line end after it), synced.
bool booFicheroPdfEntero(const QString& strRuta) {
    const int fd = ::open(QFile::encodeName(strRuta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool booEntero = false;
    const off_t lngFin = ::lseek(fd, 0, SEEK_END);
    if (lngFin > 0) {
        char buf[32] = {};
        const off_t lngDesde =
            lngFin > static_cast<off_t>(sizeof buf) ? lngFin - static_cast<off_t>(sizeof buf) : 0;
        const ssize_t n = ::pread(fd, buf, static_cast<size_t>(lngFin - lngDesde), lngDesde);
        booEntero = n > 0 && QByteArray(buf, static_cast<qsizetype>(n)).trimmed().endsWith("%%EOF") &&
                    ::fsync(fd) == 0;
    }
    ::close(fd);
    return booEntero;
}

} // namespace

struct clsImpresora::Documento {
    std::unique_ptr<QPrinter> impresora;
    QPainter pintor;
    double dblAltoPagina = 0;  // twips
    double dblAnchoPagina = 0; // twips
    double dblY = 0;           // top of the next line, twips
    bool booFuente = false;
    bool booNegrita = false;
    int32_t lngTamaño = 0;
    double dblAltoLinea = 0;
    double dblAscenso = 0;

    ~Documento() {
        if (pintor.isActive()) pintor.end();
    }
};

clsImpresora::clsImpresora() = default;

clsImpresora::~clsImpresora() {
    Abandonar();
}

QStringList clsImpresora::lstImpresoras() {
    QStringList lst{strIMPRESORA_PDF};
    for (const QString& s : QPrinterInfo::availablePrinterNames())
        if (s.compare(strIMPRESORA_PDF, Qt::CaseInsensitive) != 0) lst << s;
    return lst;
}

QString clsImpresora::strImpresoraPredeterminada() {
    const QString strElegida = qEnvironmentVariable("ZJ_IMPRESORA").trimmed();
    if (!strElegida.isEmpty()) return strElegida;
    const QString strSistema = QPrinterInfo::defaultPrinterName();
    return strSistema.isEmpty() ? strIMPRESORA_PDF : strSistema;
}

QString clsImpresora::strCarpetaPDF(const QString& strCarpetaDefecto) {
    const QString strEntorno = qEnvironmentVariable("ZJ_CARPETA_PDF").trimmed();
    if (!strEntorno.isEmpty()) return strEntorno;
    const QString strInstalacion = Plataforma::strCarpetaPDFFijada();
    return strInstalacion.isEmpty() ? strCarpetaDefecto : strInstalacion;
}

namespace {

bool booCarpetaPDF(const QString& strCarpeta, QString& strError) {
    if (!strCarpeta.trimmed().isEmpty() && QDir().mkpath(strCarpeta)) return true;
    strError = Plataforma::strEnIdioma(u"No se puede crear la carpeta de los ficheros PDF '%1'."_s,
                                       u"Ezin da PDF fitxategien '%1' karpeta sortu."_s)
                   .arg(strCarpeta);
    return false;
}

// The queue of that name, or false with the reason; p_info receives it when given.
bool booColaInstalada(const QString& strNombre, QString& strError, QPrinterInfo* p_info = nullptr) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(strNombre);
    if (!info.isNull()) {
        if (p_info) *p_info = info;
        return true;
    }
    strError = Plataforma::strEnIdioma(u"La impresora '%1' no está instalada."_s,
                                       u"'%1' inprimagailua ez dago instalatuta."_s)
                   .arg(strNombre);
    return false;
}

} // namespace

bool clsImpresora::booImpresoraDisponible(const QString& strImpresora, const QString& strCarpetaPDFDefecto,
                                          QString& strError) {
    const QString strNombre =
        strImpresora.trimmed().isEmpty() ? strImpresoraPredeterminada() : strImpresora.trimmed();
    if (strNombre.compare(strIMPRESORA_PDF, Qt::CaseInsensitive) == 0)
        return booCarpetaPDF(strCarpetaPDF(strCarpetaPDFDefecto), strError);
    return booColaInstalada(strNombre, strError);
}

namespace {

// The folder's modification time, to the nanosecond where the file system keeps it.
struct MarcaCarpeta {
    int64_t lngSegundos = 0;
    int64_t lngNanos = 0;
    bool operator==(const MarcaCarpeta&) const = default;
};

bool booMarcaCarpeta(const QByteArray& bytCarpeta, MarcaCarpeta& marca) {
    struct stat st {};
    if (::stat(bytCarpeta.constData(), &st) != 0) return false;
    marca = {static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
    return true;
}

// The number of a job's file of the folder ("0012 Listado.pdf", finished or not: ".pdf.part"); 0
// for any other name.
int lngNumeroDeFichero(const char* szNombre) {
    int lngNumero = 0, lngCifras = 0;
    const char* p = szNombre;
    for (; *p >= '0' && *p <= '9'; ++p, ++lngCifras)
        if (lngCifras < 9) lngNumero = lngNumero * 10 + (*p - '0');
    if (lngCifras < 4 || lngCifras > 9 || *p != ' ') return 0;
    const size_t lngLargo = std::strlen(p);
    const auto termina = [&](const char* szFin) {
        const size_t n = std::strlen(szFin);
        return lngLargo >= n && ::strcasecmp(p + lngLargo - n, szFin) == 0;
    };
    return termina(".pdf") || termina(".pdf.part") ? lngNumero : 0;
}

// The highest number of the folder's job files (0 when none), read from the folder once through.
int lngMayorNumeroCarpeta(const QByteArray& bytCarpeta) {
    DIR* d = ::opendir(bytCarpeta.constData());
    if (d == nullptr) return 0;
    int lngMayor = 0;
    while (const dirent* e = ::readdir(d))
        lngMayor = std::max(lngMayor, lngNumeroDeFichero(e->d_name));
    ::closedir(d);
    return lngMayor;
}

// The numbering shared by every program that prints into one PDF folder (the main program, the
// print modules, the workstations of a network installation): a small file of the folder holds the
// last number given there and the folder's modification time right after the last change that one
// of them made, and its lock lets one of them at a time give a number. The number read under the
// lock is the last given, whatever the file system's clock and caches say of the folder; the
// folder is read through again only when its time is not the one recorded (a file copied in, or
// left by a program that could not take the lock). Without the lock (a file system that keeps
// none, a folder the file cannot be made in) every number comes from reading the folder through.
// Folders whose numbering lock a holder kept past the wait (a stopped program, a stalled share):
// the rest of this process tries it there without waiting, reading the folder through when it is
// still held, so that each job does not wait as long again.
std::mutex g_mtxSinEspera;
std::set<QByteArray> g_carpetasSinEspera;

class NumeracionCarpeta {
    // The record's width: the number, the folder's time and blanks to fill it.
    static constexpr int lngANCHO_NUMERACION = 48;

public:
    explicit NumeracionCarpeta(const QString& strCarpeta)
        : m_bytCarpeta(QFile::encodeName(strCarpeta)),
          m_bytFichero(QFile::encodeName(QDir(strCarpeta).filePath(strFICHERO_NUMERACION))) {
        Plataforma::OpcionesCerrojo op;
        op.booEscritura = true;
        op.booCrear = true;
        op.intModo = Plataforma::intModoDatosPersonales(strCarpeta);
        op.booFicheroEnteroSiFalta = true;
        bool booSinEspera = false;
        {
            const std::lock_guard<std::mutex> guarda(g_mtxSinEspera);
            booSinEspera = g_carpetasSinEspera.count(m_bytCarpeta) != 0;
        }
        // Held for a few calls at a time: a longer wait is a holder that hangs.
        op.intEsperaMs = booSinEspera ? 0 : 10000;
        const Plataforma::ResultadoCerrojo r = m_cerrojo.Tomar(QFile::decodeName(m_bytFichero), op);
        if (r != Plataforma::ResultadoCerrojo::Tomado) {
            if (r == Plataforma::ResultadoCerrojo::Ocupado && !booSinEspera) {
                const std::lock_guard<std::mutex> guarda(g_mtxSinEspera);
                g_carpetasSinEspera.insert(m_bytCarpeta);
            }
            return;
        }
        // Read through a descriptor of its own: the lock is the open file description's, not the
        // process's, so closing this one leaves it held.
        m_fd = ::open(m_bytFichero.constData(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0) {
            m_cerrojo.Soltar();
            return;
        }
        char buf[lngANCHO_NUMERACION + 1] = {};
        const ssize_t n = ::pread(m_fd, buf, lngANCHO_NUMERACION, 0);
        long long lngUltimo = 0, lngSegundos = 0, lngNanos = 0;
        char chFin = 0;
        m_booLeida = n > 0 &&
                     std::sscanf(buf, "%lld %lld %lld%c", &lngUltimo, &lngSegundos, &lngNanos, &chFin) == 4 &&
                     chFin == '\n' && lngUltimo >= 0 && lngUltimo < 1000000000;
        if (m_booLeida) {
            m_lngUltimo = static_cast<int>(lngUltimo);
            m_marca = {lngSegundos, lngNanos};
        }
    }
    ~NumeracionCarpeta() {
        if (m_fd >= 0) ::close(m_fd);
    }
    NumeracionCarpeta(const NumeracionCarpeta&) = delete;
    NumeracionCarpeta& operator=(const NumeracionCarpeta&) = delete;

    bool booTomada() const { return m_fd >= 0; }
    // Nobody but the programs that share the numbering has changed the folder since it was recorded.
    bool booVigente() const {
        MarcaCarpeta ahora;
        return booTomada() && m_booLeida && booMarcaCarpeta(m_bytCarpeta, ahora) && ahora == m_marca;
    }
    // The last number given in the folder (0 when none is recorded).
    int lngUltimo() const { return m_booLeida ? m_lngUltimo : 0; }
    // The last number given, with the folder as it is now. Written over the record before it at a
    // width of its own, never cut first: a record that cannot be written whole (a full disk) is
    // one no reader takes, and the next number comes from reading the folder through.
    void Guardar(int lngUltimo) {
        MarcaCarpeta ahora;
        if (!booTomada() || !booMarcaCarpeta(m_bytCarpeta, ahora)) return;
        char buf[lngANCHO_NUMERACION + 1];
        const int n =
            std::snprintf(buf, sizeof buf, "%d %lld %lld\n", lngUltimo,
                          static_cast<long long>(ahora.lngSegundos), static_cast<long long>(ahora.lngNanos));
        if (n <= 0 || n >= lngANCHO_NUMERACION) return;
        std::memset(buf + n, ' ', static_cast<size_t>(lngANCHO_NUMERACION - n));
        if (::pwrite(m_fd, buf, lngANCHO_NUMERACION, 0) != lngANCHO_NUMERACION) {
            m_booLeida = false;
            return;
        }
        m_lngUltimo = lngUltimo;
        m_marca = ahora;
        m_booLeida = true;
    }
    // A change of this program's to the folder that gives no number (a file taking its name, a job
    // given up): recorded as its own, unless someone else had changed the folder before it. The
    // number of a job given up goes back when it is still the last one given, as it did when every
    // number came from reading the folder.
    void CambioPropio(const std::function<void()>& fnCambio, int lngDevuelto = 0) {
        const bool booAntes = booVigente();
        fnCambio();
        if (booAntes) Guardar(lngDevuelto > 0 && lngDevuelto == m_lngUltimo ? m_lngUltimo - 1 : m_lngUltimo);
    }

private:
    QByteArray m_bytCarpeta;
    QByteArray m_bytFichero;
    Plataforma::CerrojoFichero m_cerrojo;
    int m_fd = -1;
    bool m_booLeida = false;
    int m_lngUltimo = 0;
    MarcaCarpeta m_marca;
};

} // namespace

bool clsImpresora::booReservarFichero(const QString& strCarpeta, const QString& strTrabajo,
                                      QString& strError) {
    if (!booCarpetaPDF(strCarpeta, strError)) return false;
    NumeracionCarpeta numeracion(strCarpeta);
    // The next number after the highest one given, or in the folder finished or not.
    const int lngSiguiente =
        (numeracion.booVigente()
             ? numeracion.lngUltimo()
             : std::max(numeracion.lngUltimo(), lngMayorNumeroCarpeta(QFile::encodeName(strCarpeta)))) +
        1;
    const QString strNombre = strNombreDeTrabajo(strTrabajo);
    for (int n = lngSiguiente; n < lngSiguiente + 1000; ++n) {
        const QString strFinal =
            QDir(strCarpeta).filePath(u"%1 %2.pdf"_s.arg(n, 4, 10, QChar(u'0')).arg(strNombre));
        const QString strParcial = strFinal + u".part"_s;
        if (QFileInfo::exists(strFinal)) continue;
        // The listing holds personal data: the file is the user's alone from its creation.
        const int fd =
            ::open(QFile::encodeName(strParcial).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            break;
        }
        ::close(fd);
        numeracion.Guardar(n);
        m_strCarpetaTrabajo = strCarpeta;
        m_strFicheroPDF = strFinal;
        m_strTemporal = strParcial;
        return true;
    }
    strError = Plataforma::strEnIdioma(u"No se puede crear un fichero PDF en la carpeta '%1'."_s,
                                       u"Ezin da PDF fitxategirik sortu '%1' karpetan."_s)
                   .arg(strCarpeta);
    return false;
}

void clsImpresora::BorrarFicheros() {
    if (!m_strTemporal.isEmpty()) {
        NumeracionCarpeta numeracion(m_strCarpetaTrabajo);
        numeracion.CambioPropio(
            [&] { QFile::remove(m_strTemporal); },
            lngNumeroDeFichero(QFile::encodeName(QFileInfo(m_strTemporal).fileName()).constData()));
    }
    m_strTemporal.clear();
    m_strFicheroPDF.clear();
    if (!m_strTemporalCola.isEmpty()) QFile::remove(m_strTemporalCola);
    m_strTemporalCola.clear();
    m_strCola.clear();
}

bool clsImpresora::booEntregarCola(QString& strError) {
    const QString strCola = m_strCola;
    bool booBien = booFicheroPdfEntero(m_strTemporalCola);
    if (!booBien) {
        strError =
            Plataforma::strEnIdioma(u"No se ha podido preparar entero el trabajo para la impresora '%1'."_s,
                                    u"Ezin izan da '%1' inprimagailurako lana osorik prestatu."_s)
                .arg(strCola);
    } else if (const int lngTrabajo = cupsPrintFile2(CUPS_HTTP_DEFAULT, strCola.toLocal8Bit().constData(),
                                                     QFile::encodeName(m_strTemporalCola).constData(),
                                                     m_strTituloCola.toLocal8Bit().constData(), 0, nullptr);
               lngTrabajo == 0) {
        // The system's own words for the refusal.
        strError = Plataforma::strEnIdioma(u"La impresora '%1' no ha aceptado el trabajo: %2"_s,
                                           u"'%1' inprimagailuak ez du lana onartu: %2"_s)
                       .arg(strCola, QString::fromLocal8Bit(cupsLastErrorString()));
        booBien = false;
    } else {
        m_strColaEntregada = strCola;
        m_lngTrabajoCola = lngTrabajo;
    }
    BorrarFicheros();
    return booBien;
}

bool clsImpresora::booComenzar(const QString& strTrabajo, bool booApaisado,
                               const QString& strCarpetaPDFDefecto, QString& strError,
                               const QString& strImpresora) {
    return booIniciar(strTrabajo, booApaisado, strCarpetaPDFDefecto, strError, strImpresora, false);
}

bool clsImpresora::booComenzarHojas(const QString& strTrabajo, bool booApaisado,
                                    const QString& strCarpetaPDFDefecto, QString& strError,
                                    const QString& strImpresora) {
    return booIniciar(strTrabajo, booApaisado, strCarpetaPDFDefecto, strError, strImpresora, true);
}

bool clsImpresora::booIniciar(const QString& strTrabajo, bool booApaisado,
                              const QString& strCarpetaPDFDefecto, QString& strError,
                              const QString& strImpresora, bool booHojas) {
    Abandonar();
    m_strFicheroPDF.clear();
    m_strTemporal.clear();
    m_strTemporalCola.clear();
    m_strCola.clear();
    m_strColaEntregada.clear();
    m_lngTrabajoCola = 0;
    m_lngLineas = 0;
    m_lngPaginas = 0;
    const QString strNombre =
        strImpresora.trimmed().isEmpty() ? strImpresoraPredeterminada() : strImpresora.trimmed();
    auto doc = std::make_unique<Documento>();
    if (strNombre.compare(strIMPRESORA_PDF, Qt::CaseInsensitive) == 0) {
        if (!booReservarFichero(strCarpetaPDF(strCarpetaPDFDefecto), strTrabajo, strError)) return false;
        doc->impresora = std::make_unique<QPrinter>(m_booAltaCalidad ? QPrinter::HighResolution
                                                                     : QPrinter::ScreenResolution);
        doc->impresora->setOutputFormat(QPrinter::PdfFormat);
        doc->impresora->setOutputFileName(m_strTemporal);
        if (booHojas) doc->impresora->setPageSize(QPageSize(QPageSize::A4));
    } else {
        QPrinterInfo info;
        if (!booColaInstalada(strNombre, strError, &info)) return false;
        doc->impresora = std::make_unique<QPrinter>(info, m_booAltaCalidad ? QPrinter::HighResolution
                                                                           : QPrinter::ScreenResolution);
        // Printed into a file of the user's alone and handed to the queue at the end: the system's
        // own handover never tells whether the queue took the job.
        if (!Plataforma::booCrearFicheroTemporal(Plataforma::strCarpetaTemporal(), u"ZJI"_s,
                                                 m_strTemporalCola)) {
            strError = Plataforma::strEnIdioma(u"No se puede preparar el trabajo para la impresora '%1'."_s,
                                               u"Ezin da '%1' inprimagailurako lana prestatu."_s)
                           .arg(strNombre);
            return false;
        }
        m_strCola = info.printerName();
        m_strTituloCola = strTrabajo.trimmed().isEmpty() ? QCoreApplication::applicationName() : strTrabajo;
        const QPageLayout disposicion = doc->impresora->pageLayout();
        doc->impresora->setOutputFormat(QPrinter::PdfFormat);
        doc->impresora->setOutputFileName(m_strTemporalCola);
        doc->impresora->setPageLayout(disposicion);
    }
    QPrinter& imp = *doc->impresora;
    imp.setFullPage(booHojas);
    imp.setPageOrientation(booApaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
    imp.setDocName(strTrabajo.trimmed().isEmpty() ? QCoreApplication::applicationName() : strTrabajo);
    imp.setCreator(QCoreApplication::applicationName());
    if (!imp.isValid() || !doc->pintor.begin(&imp)) {
        strError = Plataforma::strEnIdioma(u"No se puede imprimir en '%1'."_s,
                                           u"Ezin da '%1' inprimagailuan inprimatu."_s)
                       .arg(strNombre);
        doc.reset();
        BorrarFicheros();
        return false;
    }
    const double dblEscala = Plataforma::dblEscalaTwips(imp.resolution());
    doc->pintor.scale(dblEscala, dblEscala);
    doc->pintor.setBackgroundMode(Qt::TransparentMode);
    // Barcodes and line-art forms: a lossy picture blurs the bars and is larger than a lossless one.
    doc->pintor.setRenderHint(QPainter::LosslessImageRendering);
    const QRect rcPagina = imp.pageLayout().paintRectPixels(imp.resolution());
    doc->dblAltoPagina = rcPagina.height() / dblEscala;
    doc->dblAnchoPagina = rcPagina.width() / dblEscala;
    m_doc = std::move(doc);
    m_lngPaginas = 1;
    return true;
}

bool clsImpresora::booImprimirLinea(bool booNegrita, const QString& strTexto, int32_t lngTamaño) {
    if (!m_doc) return false;
    Documento& d = *m_doc;
    if (lngTamaño <= 0) lngTamaño = lngTAMAÑO_DEFECTO;
    if (!d.booFuente || d.booNegrita != booNegrita || d.lngTamaño != lngTamaño) {
        const QFont fuente = FuenteListado(lngTamaño, booNegrita);
        d.pintor.setFont(fuente);
        const QFontMetricsF m(fuente);
        d.dblAltoLinea = m.height();
        d.dblAscenso = m.ascent();
        d.booNegrita = booNegrita;
        d.lngTamaño = lngTamaño;
        d.booFuente = true;
    }
    if (d.dblY > 0 && d.dblY + d.dblAltoLinea > d.dblAltoPagina) {
        if (!d.impresora->newPage()) return false;
        ++m_lngPaginas;
        d.dblY = 0;
    }
    if (!strTexto.isEmpty()) d.pintor.drawText(QPointF(0, d.dblY + d.dblAscenso), strTexto);
    d.dblY += d.dblAltoLinea;
    ++m_lngLineas;
    return true;
}

int32_t clsImpresora::lngCaracteresLinea(int32_t lngTamaño) const {
    if (!m_doc) return 0;
    if (lngTamaño <= 0) lngTamaño = lngTAMAÑO_DEFECTO;
    // A fixed-pitch face: every character, bold or not, takes the width of one.
    const double dblAncho = QFontMetricsF(FuenteListado(lngTamaño, false)).horizontalAdvance(u'M');
    if (dblAncho <= 0) return 1;
    return std::max<int32_t>(1, static_cast<int32_t>(m_doc->dblAnchoPagina / dblAncho));
}

bool clsImpresora::booNuevaPagina() {
    if (!m_doc) return false;
    if (!m_doc->impresora->newPage()) return false;
    ++m_lngPaginas;
    m_doc->dblY = 0;
    return true;
}

int32_t clsImpresora::lngLineasPagina(int32_t lngTamaño) const {
    if (!m_doc) return 0;
    const double dblAlto =
        QFontMetricsF(FuenteListado(lngTamaño > 0 ? lngTamaño : lngTAMAÑO_DEFECTO, false)).height();
    return dblAlto > 0 ? static_cast<int32_t>(std::nearbyint(m_doc->dblAltoPagina / dblAlto)) : 0;
}

double clsImpresora::dblAltoLinea(int32_t lngTamaño, bool booNegrita) {
    return QFontMetricsF(FuenteListado(lngTamaño > 0 ? lngTamaño : lngTAMAÑO_DEFECTO, booNegrita)).height();
}

QPainter* clsImpresora::pPintor() {
    return m_doc ? &m_doc->pintor : nullptr;
}

QPaintDevice* clsImpresora::pDispositivo() {
    return m_doc ? m_doc->impresora.get() : nullptr;
}

bool clsImpresora::booNuevaHoja(bool booApaisado) {
    if (!m_doc) return false;
    const QPageLayout::Orientation orientacion = booApaisado ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_doc->impresora->pageLayout().orientation() != orientacion)
        m_doc->impresora->setPageOrientation(orientacion);
    return booNuevaPagina();
}

bool clsImpresora::booTerminar(QString& strError) {
    if (!m_doc) return true;
    std::unique_ptr<Documento> doc = std::move(m_doc);
    const bool booFin = doc->pintor.end();
    doc.reset();
    if (!booFin) {
        strError = Plataforma::strEnIdioma(u"No se ha podido terminar el documento."_s,
                                           u"Ezin izan da dokumentua amaitu."_s);
        BorrarFicheros();
        return false;
    }
    if (!m_strTemporalCola.isEmpty()) return booEntregarCola(strError);
    if (m_strTemporal.isEmpty()) return true;
    // The PDF writer does not tell a failed write (a full disk): the file is whole when it ends
    // with its trailer, and on the disk before it takes its name.
    if (!booFicheroPdfEntero(m_strTemporal)) {
        strError = Plataforma::strEnIdioma(u"No se ha podido escribir entero el fichero PDF '%1'."_s,
                                           u"Ezin izan da '%1' PDF fitxategia osorik idatzi."_s)
                       .arg(m_strFicheroPDF);
        BorrarFicheros();
        return false;
    }
    // Under its name only when complete, and never over another file.
    bool booNombrado = false;
    {
        NumeracionCarpeta numeracion(m_strCarpetaTrabajo);
        numeracion.CambioPropio([&] {
            booNombrado = ::link(QFile::encodeName(m_strTemporal).constData(),
                                 QFile::encodeName(m_strFicheroPDF).constData()) == 0;
            if (booNombrado) QFile::remove(m_strTemporal);
        });
    }
    if (!booNombrado) {
        strError = Plataforma::strEnIdioma(u"No se ha podido guardar el fichero PDF '%1'."_s,
                                           u"Ezin izan da '%1' PDF fitxategia gorde."_s)
                       .arg(m_strFicheroPDF);
        BorrarFicheros();
        return false;
    }
    m_strTemporal.clear();
    return true;
}

void clsImpresora::Abandonar() {
    if (!m_doc) return;
    m_doc.reset();
    // Nothing was handed to a queue yet: the files are all there is of the job.
    BorrarFicheros();
}

QString strFamiliaImpresa(const QString& strNombre) {
    const QString strClave = strNombre.trimmed().toUpper();
    if (strClave == u"COURIER NEW"_s || strClave == u"COURIER"_s) return u"Liberation Mono"_s;
    if (strClave == u"ARIAL"_s || strClave == u"MS SANS SERIF"_s) return u"Liberation Sans"_s;
    if (strClave == u"TIMES NEW ROMAN"_s) return u"Liberation Serif"_s;
    return strNombre.trimmed();
}

QFont FuenteTwips(const QString& strNombre, double dblPuntos, bool booNegrita) {
    QFont fuente;
    const QString strFamilia = strFamiliaImpresa(strNombre);
    if (strFamilia.compare(strNombre.trimmed(), Qt::CaseInsensitive) == 0)
        fuente.setFamilies({strFamilia});
    else
        fuente.setFamilies({strFamilia, strNombre.trimmed()});
    if (strFamilia == u"Liberation Mono"_s) {
        fuente.setStyleHint(QFont::TypeWriter);
        fuente.setFixedPitch(true);
    }
    fuente.setHintingPreference(QFont::PreferNoHinting);
    fuente.setBold(booNegrita);
    // Sized in twips: the painter's one scale gives its size on the page.
    fuente.setPixelSize(std::max(1, static_cast<int>(std::lround(Plataforma::dblTwipsDePuntos(dblPuntos)))));
    return fuente;
}

bool booFamiliaDelNombre(const QString& strFamilia, const QString& strNombre) {
    const QString strDada = strFamilia.trimmed().toUpper();
    return strDada.startsWith(strNombre.trimmed().toUpper()) ||
           strDada.startsWith(strFamiliaImpresa(strNombre).toUpper());
}

bool booFuenteDelNombre(const QFont& fuente, const QString& strNombre) {
    return booFamiliaDelNombre(QFontInfo(fuente).family(), strNombre);
}

TituloTrabajo::TituloTrabajo(const QString& strTitulo) {
    if (strTitulo.trimmed().isEmpty()) return;
    // Qt gives the program's name for a title never set; once set, even to that name, the
    // desktop adds it to every caption. An empty title is as good as none there.
    const QString strActual = QGuiApplication::applicationDisplayName();
    m_strAnterior = strActual == QCoreApplication::applicationName() ? QString(u""_s) : strActual;
    m_booCambiado = true;
    QGuiApplication::setApplicationDisplayName(strTitulo);
}

TituloTrabajo::~TituloTrabajo() {
    if (m_booCambiado) QGuiApplication::setApplicationDisplayName(m_strAnterior);
}

namespace {

// The finished PDF files of a folder, by name.
std::set<QString> FicherosPDF(const QString& strCarpeta) {
    std::set<QString> ficheros;
    for (const QString& s : QDir(strCarpeta).entryList({u"*.pdf"_s}, QDir::Files))
        if (s.endsWith(u".pdf"_s, Qt::CaseInsensitive)) ficheros.insert(s);
    return ficheros;
}

struct TextosAviso {
    const char* szUno;    // %1 the file
    const char* szVarios; // %1 the folder, %2 how many
    const char* szAbrirUno;
    const char* szAbrirVarios;
    const char* szNoAbierto; // %1 what could not be opened
};

const TextosAviso& Textos(const QString& strIdioma) {
    static const TextosAviso castellano{"El fichero PDF se ha guardado en:\n%1",
                                        "Los %2 ficheros PDF se han guardado en la carpeta:\n%1",
                                        "\n\n¿Desea abrirlo ahora?", "\n\n¿Desea abrir la carpeta ahora?",
                                        "No se ha podido abrir con el programa del escritorio. Está en:\n%1"};
    static const TextosAviso euskera{"PDF fitxategia hemen gorde da:\n%1",
                                     "%2 PDF fitxategiak karpeta honetan gorde dira:\n%1",
                                     "\n\nOrain ireki nahi duzu?", "\n\nKarpeta orain ireki nahi duzu?",
                                     "Ezin izan da mahaigaineko programarekin ireki. Hemen dago:\n%1"};
    const QString strElegido = strIdioma.trimmed().isEmpty() ? Plataforma::strIdiomaDialogos() : strIdioma;
    return strElegido.trimmed().compare(u"E"_s, Qt::CaseInsensitive) == 0 ? euskera : castellano;
}

} // namespace

AvisoPDF::AvisoPDF(const QString& strCarpetaPDFDefecto, bool booOfrecerAbrir, const QString& strIdioma)
    : m_strCarpeta(clsImpresora::strCarpetaPDF(strCarpetaPDFDefecto.trimmed().isEmpty()
                                                   ? Plataforma::strCarpetaPrograma() + u"/PDF"_s
                                                   : strCarpetaPDFDefecto)),
      m_antes(FicherosPDF(m_strCarpeta)), m_booOfrecerAbrir(booOfrecerAbrir), m_strIdioma(strIdioma) {}

QStringList AvisoPDF::lstFicherosNuevos() const {
    QStringList lst;
    for (const QString& s : FicherosPDF(m_strCarpeta))
        if (!m_antes.count(s)) lst << QDir(m_strCarpeta).filePath(s);
    return lst;
}

bool AvisoPDF::Avisar(bool booCompleto) {
    if (m_booAvisado) return false;
    m_booAvisado = true;
    if (!booCompleto) return false;
    const QStringList nuevos = lstFicherosNuevos();
    if (nuevos.isEmpty()) return false;
    const TextosAviso& t = Textos(m_strIdioma);
    const bool booUno = nuevos.size() == 1;
    const QString strDonde = QDir::toNativeSeparators(booUno ? nuevos.first() : m_strCarpeta);
    // Both at once: a path may hold a "%".
    QString strTexto = booUno ? QString::fromUtf8(t.szUno).arg(strDonde)
                              : QString::fromUtf8(t.szVarios).arg(strDonde, QString::number(nuevos.size()));
    const QString strTitulo = Plataforma::strTituloPrograma();
    if (!m_booOfrecerAbrir) {
        Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, strTitulo);
        return true;
    }
    strTexto += QString::fromUtf8(booUno ? t.szAbrirUno : t.szAbrirVarios);
    if (Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Informacion,
                           strTitulo) == Plataforma::RespuestaDialogo::Si &&
        Plataforma::lngAbrirDocumento(booUno ? nuevos.first() : m_strCarpeta) <= 32)
        Plataforma::MsgBox(QString::fromUtf8(t.szNoAbierto).arg(strDonde),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           strTitulo);
    return true;
}

bool booImprimirConAvisoPDF(const std::function<bool()>& fnImpresion, const QString& strCarpetaPDFDefecto,
                            bool booOfrecerAbrir, const QString& strIdioma) {
    AvisoPDF aviso(strCarpetaPDFDefecto, booOfrecerAbrir, strIdioma);
    const bool booBien = fnImpresion && fnImpresion();
    aviso.Avisar(booBien);
    return booBien;
}

int32_t lngCifrasNumero(int32_t lngRegistros) {
    return std::max<int32_t>(4, static_cast<int32_t>(QString::number(lngRegistros).size()));
}

void ImprimirCadena(clsImpresora& p_Impresora, bool p_booNegrita, const QString& p_strTexto,
                    int32_t& p_lngTama) {
    p_Impresora.booImprimirLinea(p_booNegrita, p_strTexto, p_lngTama);
}

} // namespace BFG_IMP
