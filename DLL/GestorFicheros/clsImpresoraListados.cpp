#include "clsImpresoraListados.h"

#include "Carpetas.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ZJ05_VOZIDO {

namespace {

constexpr double dblTWIPS_PULGADA = 1440.0;
constexpr double dblTWIPS_PUNTO = 20.0;

} // namespace

struct clsImpresoraListados::Documento {
    std::unique_ptr<QPrinter> impresora;
    QPainter pintor;
    double dblAltoPagina = 0; // twips
    double dblY = 0;          // top of the next line, twips
    QString strFuente;
    double dblPuntos = 0;

    ~Documento() {
        if (pintor.isActive()) pintor.end();
    }
};

clsImpresoraListados::clsImpresoraListados()
    : m_strFuente(strFuenteEquivalente(QStringLiteral("Courier New"))) {}

clsImpresoraListados::~clsImpresoraListados() = default;
clsImpresoraListados::clsImpresoraListados(clsImpresoraListados&&) noexcept = default;
clsImpresoraListados& clsImpresoraListados::operator=(clsImpresoraListados&&) noexcept = default;

void clsImpresoraListados::EstablecerFabrica(FabricaImpresora p_fabrica) {
    m_fabrica = std::move(p_fabrica);
}

QString clsImpresoraListados::strFuenteEquivalente(const QString& p_strNombre) {
    const QString n = p_strNombre.trimmed().toUpper();
    if (n == u"COURIER NEW" || n == u"COURIER") return QStringLiteral("Liberation Mono");
    if (n == u"ARIAL" || n == u"MS SANS SERIF" || n == u"HELVETICA") return QStringLiteral("Liberation Sans");
    if (n == u"TIMES NEW ROMAN" || n == u"TIMES") return QStringLiteral("Liberation Serif");
    return p_strNombre.trimmed();
}

void clsImpresoraListados::EstablecerFuente(const QString& p_strNombre, double p_dblPuntos) {
    m_strFuente = strFuenteEquivalente(p_strNombre);
    if (p_dblPuntos > 0) m_dblPuntos = p_dblPuntos;
}

bool clsImpresoraListados::booDocumentoAbierto() const {
    return m_doc != nullptr;
}

std::unique_ptr<QPrinter> clsImpresoraListados::ImpresoraPorDefecto() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    const QString strCarpeta = Plataforma::strCarpetaPrograma() + QStringLiteral("/PDF");
    if (!QDir().mkpath(strCarpeta)) return nullptr;
    for (int n = 1; n <= 9999; ++n) {
        const QString strRuta =
            strCarpeta + QStringLiteral("/Listado_%1.pdf").arg(n, 4, 10, QLatin1Char('0'));
        if (QFileInfo::exists(strRuta)) continue;
        auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setOutputFileName(strRuta);
        impresora->setDocName(QStringLiteral("Listado %1").arg(n));
        return impresora;
    }
    return nullptr;
}

bool clsImpresoraListados::booAbrir(QString& p_strError) {
    auto doc = std::make_unique<Documento>();
    doc->impresora = m_fabrica ? m_fabrica() : ImpresoraPorDefecto();
    if (!doc->impresora) {
        p_strError = QStringLiteral("No hay ninguna impresora disponible.");
        return false;
    }
    QPrinter& imp = *doc->impresora;
    if (!imp.isValid() || !doc->pintor.begin(&imp)) {
        const QString strNombre =
            imp.outputFormat() == QPrinter::PdfFormat ? imp.outputFileName() : imp.printerName();
        p_strError = QStringLiteral("No se puede imprimir en '") + strNombre + QStringLiteral("'.");
        return false;
    }
    const double dblEscala = imp.resolution() / dblTWIPS_PULGADA;
    doc->pintor.scale(dblEscala, dblEscala);
    const QRect rect = imp.pageLayout().paintRectPixels(imp.resolution());
    doc->dblAltoPagina = rect.height() / dblEscala;
    m_doc = std::move(doc);
    return true;
}

bool clsImpresoraListados::booImprimirLinea(const QString& p_strLinea, QString& p_strError) {
    if (!m_doc && !booAbrir(p_strError)) return false;
    Documento& d = *m_doc;
    if (d.strFuente != m_strFuente || d.dblPuntos != m_dblPuntos) {
        // The font is sized in twips, so the painter's one scale gives its size on the page.
        QFont fuente(m_strFuente);
        fuente.setPixelSize(qMax(1, qRound(m_dblPuntos * dblTWIPS_PUNTO)));
        fuente.setStyleHint(QFont::TypeWriter);
        fuente.setHintingPreference(QFont::PreferNoHinting);
        d.pintor.setFont(fuente);
        d.strFuente = m_strFuente;
        d.dblPuntos = m_dblPuntos;
    }
    const QFontMetricsF metricas(d.pintor.font());
    const double dblAlto = metricas.height();
    if (d.dblY > 0 && d.dblY + dblAlto > d.dblAltoPagina) {
        if (!d.impresora->newPage()) {
            p_strError = QStringLiteral("No se puede pasar a una página nueva.");
            return false;
        }
        d.dblY = 0;
    }
    d.pintor.drawText(QPointF(0, d.dblY + metricas.ascent()), p_strLinea);
    d.dblY += dblAlto;
    return true;
}

bool clsImpresoraListados::booFinalizarDocumento(QString& p_strError) {
    if (!m_doc) return true;
    std::unique_ptr<Documento> doc = std::move(m_doc);
    if (!doc->pintor.end()) {
        p_strError = QStringLiteral("No se ha podido terminar el documento.");
        return false;
    }
    return true;
}

} // namespace ZJ05_VOZIDO
