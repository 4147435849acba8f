#include "ImpresoraPaginas.h"

#include "B_GENERALES.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ZJM05_GESIMP {

namespace {

constexpr double dblPUNTOS_PULGADA_DEFECTO = 96.0;
constexpr double dblMETROS_PULGADA = 0.0254;

uint32_t lngLittle(const QByteArray& b, qsizetype i) {
    return static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8 |
           static_cast<uint8_t>(b[i + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[i + 3])) << 24;
}

uint32_t lngBig(const QByteArray& b, qsizetype i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << 24 | static_cast<uint8_t>(b[i + 1]) << 16 |
           static_cast<uint8_t>(b[i + 2]) << 8 | static_cast<uint8_t>(b[i + 3]);
}

// Dots an inch in each direction that the file gives for itself; false when it gives none.
bool booResolucionFichero(const QByteArray& b, double& dblX, double& dblY) {
    dblX = dblY = 0;
    if (b.size() >= 46 && b.startsWith("BM") && lngLittle(b, 14) >= 40) {
        const auto x = static_cast<int32_t>(lngLittle(b, 38));
        const auto y = static_cast<int32_t>(lngLittle(b, 42));
        if (x > 0 && y > 0) {
            dblX = x * dblMETROS_PULGADA;
            dblY = y * dblMETROS_PULGADA;
            return true;
        }
        return false;
    }
    if (b.size() >= 8 && b.startsWith("\x89PNG\r\n\x1a\n")) {
        qsizetype i = 8;
        while (i + 8 <= b.size()) {
            const uint32_t lngLargo = lngBig(b, i);
            const QByteArray strTipo = b.mid(i + 4, 4);
            if (strTipo == "IDAT" || strTipo == "IEND") break;
            if (strTipo == "pHYs" && lngLargo >= 9 && i + 8 + 9 <= b.size()) {
                const uint32_t x = lngBig(b, i + 8);
                const uint32_t y = lngBig(b, i + 12);
                // Only a unit of metres gives a resolution; otherwise it is an aspect ratio.
                if (b[i + 16] == 1 && x > 0 && y > 0) {
                    dblX = x * dblMETROS_PULGADA;
                    dblY = y * dblMETROS_PULGADA;
                    return true;
                }
                return false;
            }
            if (lngLargo > static_cast<uint32_t>(b.size())) break;
            i += 12 + static_cast<qsizetype>(lngLargo);
        }
    }
    return false;
}

QString strRect(const QRectF& rc) {
    return u"%1,%2,%3,%4"_s.arg(rc.x()).arg(rc.y()).arg(rc.width()).arg(rc.height());
}

// A picture of black and white dots in the one form the PDF writer keeps at a bit a dot: 1 bit,
// most significant first, black as 0 and white as 1. Any other picture is written at three bytes
// a dot: a barcode block saved with white as 0 would be 24 times its size, and deflated as such.
// The same dots either way; a picture of other colours is left as it is.
QImage imgBlancoYNegro(QImage img) {
    if (img.depth() != 1 || img.colorCount() != 2) return img;
    const QRgb negro = qRgb(0, 0, 0), blanco = qRgb(255, 255, 255);
    const QRgb c0 = img.color(0) | 0xff000000u, c1 = img.color(1) | 0xff000000u;
    if (!((c0 == negro && c1 == blanco) || (c0 == blanco && c1 == negro))) return img;
    if (img.format() != QImage::Format_Mono) img = img.convertToFormat(QImage::Format_Mono);
    if (c0 == blanco) {
        img.invertPixels();
        img.setColorTable({negro, blanco});
    } else if (img.color(0) != negro || img.color(1) != blanco) {
        img.setColorTable({negro, blanco});
    }
    // The bits after a row's last dot go into the PDF with it: white, not what the decoder left
    // there, so that one picture always gives the same file.
    if (const int lngResto = img.width() % 8; lngResto != 0) {
        const auto chRelleno = static_cast<uchar>(0xFFu >> lngResto);
        const qsizetype lngUltimo = img.width() / 8;
        for (int y = 0; y < img.height(); ++y)
            img.scanLine(y)[lngUltimo] |= chRelleno;
    }
    return img;
}

} // namespace

double dblPuntosPulgadaFichero(const QByteArray& bytCabecera) {
    double dblX = 0, dblY = 0;
    return booResolucionFichero(bytCabecera, dblX, dblY) ? dblX : 0.0;
}

ImpresoraPaginas::ImpresoraPaginas() : m_strCarpetaPDF(Plataforma::strCarpetaPrograma() + u"/PDF"_s) {
    m_strNombreFuente = u"Courier New"_s;
    RehacerFuente();
}

ImpresoraPaginas::~ImpresoraPaginas() {
    if (!m_impresora.booComenzado()) return;
    // A failed job's pages are not sent anywhere.
    if (m_booFalloTrabajo) {
        m_impresora.Abandonar();
        return;
    }
    QString strError;
    m_impresora.booTerminar(strError);
}

void ImpresoraPaginas::ImpresorasInstaladas(std::function<QStringList()> fnImpresoras) {
    m_fnImpresoras = std::move(fnImpresoras);
}

QStringList ImpresoraPaginas::lstImpresoras() const {
    return m_fnImpresoras ? m_fnImpresoras() : BFG_IMP::clsImpresora::lstImpresoras();
}

QString ImpresoraPaginas::strActual() const {
    return m_strActual.isEmpty() ? BFG_IMP::clsImpresora::strImpresoraPredeterminada() : m_strActual;
}

void ImpresoraPaginas::Seleccionar(const QString& strNombre) {
    m_strActual = strNombre;
}

bool ImpresoraPaginas::booDisponible(QString& strError) const {
    return BFG_IMP::clsImpresora::booImpresoraDisponible(m_strActual, m_strCarpetaPDF, strError);
}

bool ImpresoraPaginas::booOrientacion(int32_t lngCodigo) {
    if (lngCodigo != 1 && lngCodigo != 2) return false;
    m_lngOrientacion = lngCodigo;
    return true;
}

void ImpresoraPaginas::Negrita(bool booNegrita) {
    if (booNegrita == m_booNegrita) return;
    m_booNegrita = booNegrita;
    RehacerFuente();
}

void ImpresoraPaginas::NombreFuente(const QString& strNombre) {
    if (strNombre == m_strNombreFuente) return;
    m_strNombreFuente = strNombre;
    RehacerFuente();
}

void ImpresoraPaginas::TamañoFuente(double dblPuntos) {
    if (dblPuntos == m_dblPuntos) return;
    m_dblPuntos = dblPuntos;
    RehacerFuente();
}

void ImpresoraPaginas::RehacerFuente() {
    m_fuente = BFG_IMP::FuenteTwips(m_strNombreFuente, m_dblPuntos, m_booNegrita);
    m_strFamiliaDada = QFontInfo(m_fuente).family();
    m_booMetricas = false;
}

void ImpresoraPaginas::Medir() {
    const QPaintDevice* pDispositivo = m_impresora.pDispositivo();
    if (m_booMetricas && pDispositivo == m_pDispositivoMetricas) return;
    // On the printer when a job is open; the font is sized in twips, so without one the
    // measure is the same but for the printer's own rounding.
    const QFontMetricsF m = pDispositivo != nullptr
                                ? QFontMetricsF(m_fuente, const_cast<QPaintDevice*>(pDispositivo))
                                : QFontMetricsF(m_fuente);
    m_dblAscenso = m.ascent();
    m_dblAltoLinea = m.height();
    m_pDispositivoMetricas = pDispositivo;
    m_booMetricas = true;
}

double ImpresoraPaginas::dblAltoTexto(const QString& strTexto) {
    Medir();
    const auto lngLineas = std::max<qsizetype>(1, strTexto.count(u'\n') + 1);
    return m_dblAltoLinea * static_cast<double>(lngLineas);
}

QPainter* ImpresoraPaginas::pPintorParaSalida() {
    if (m_booFalloTrabajo) return nullptr;
    if (!m_impresora.booComenzado()) {
        QString strError;
        m_strTituloTrabajo = QGuiApplication::applicationDisplayName();
        if (!m_impresora.booComenzarHojas(m_strTituloTrabajo, m_lngOrientacion == 2, m_strCarpetaPDF,
                                          strError, m_strActual)) {
            // Once for the job, not once for every field that would have printed.
            FalloTrabajo(strError);
            return nullptr;
        }
        m_booSaltoPendiente = false;
        m_pintadas.clear();
    } else if (m_booSaltoPendiente) {
        if (!m_impresora.booNuevaHoja(m_lngOrientacion == 2)) {
            // A job short of a page is no job: given up, nothing of it is left. On the "PDF" printer
            // the page could not be written to its file (a full disk): the file is named.
            const QString strFichero = m_impresora.strFicheroPDF();
            m_impresora.Abandonar();
            FalloTrabajo(
                strFichero.isEmpty()
                    ? Plataforma::strEnIdioma(u"No se puede pasar a la página siguiente del documento."_s,
                                              u"Ezin da dokumentuaren hurrengo orrira pasatu."_s)
                    : Plataforma::strEnIdioma(u"No se ha podido escribir entero el fichero PDF '%1'."_s,
                                              u"Ezin izan da '%1' PDF fitxategia osorik idatzi."_s)
                          .arg(strFichero));
            return nullptr;
        }
        m_booSaltoPendiente = false;
        m_pintadas.clear();
    }
    m_booPaginaConSalida = true;
    return m_impresora.pPintor();
}

void ImpresoraPaginas::Imprimir(const QString& strTexto) {
    QPainter* p = pPintorParaSalida();
    if (p == nullptr) return;
    Medir();
    if (!m_booTransparente)
        p->fillRect(QRectF(dblX, dblY, QFontMetricsF(m_fuente).horizontalAdvance(strTexto), m_dblAltoLinea),
                    Qt::white);
    p->setFont(m_fuente);
    p->setPen(Qt::black);
    p->drawText(QPointF(dblX, dblY + m_dblAscenso), strTexto);
    dblX = 0;
    dblY += m_dblAltoLinea;
}

bool ImpresoraPaginas::booImagen(const QString& strRuta, bool booGuardar, Imagen& img, QString& strError) {
    const QString strNativa = Plataforma::strRutaNativa(strRuta.trimmed());
    if (const auto it = m_imagenes.constFind(strNativa); it != m_imagenes.constEnd()) {
        img = *it;
        return true;
    }
    QString strReal;
    if (strNativa.isEmpty() || !Plataforma::booResolverMayusculas(strNativa, strReal) ||
        !QFileInfo(strReal).isFile()) {
        strError =
            ZJ05_VOZIDO::ErrorEjecucion::strFICHERO_NO_ENCONTRADO + u" '"_s + strRuta.trimmed() + u'\'';
        return false;
    }
    // The same file under another spelling is the same picture, decoded once.
    if (const auto it = m_reales.constFind(strReal); booGuardar && it != m_reales.constEnd()) {
        img = m_imagenes.value(*it);
        m_imagenes.insert(strNativa, img);
        return true;
    }
    QFile f(strReal);
    QByteArray bytDatos;
    if (f.open(QIODevice::ReadOnly)) bytDatos = f.readAll();
    // A bitmap cut short still decodes, its missing rows made up: it is not the picture.
    const bool booCorta =
        bytDatos.size() >= 6 && bytDatos.startsWith("BM") && lngLittle(bytDatos, 2) > bytDatos.size();
    if (!booCorta) img.imagen = imgBlancoYNegro(QImage::fromData(bytDatos));
    if (img.imagen.isNull()) {
        strError = Plataforma::strEnIdioma(u"La imagen no es válida '%1'"_s, u"Irudia ez da baliozkoa '%1'"_s)
                       .arg(strRuta.trimmed());
        return false;
    }
    double dblX = 0, dblY = 0;
    if (!booResolucionFichero(bytDatos, dblX, dblY)) dblX = dblY = dblPUNTOS_PULGADA_DEFECTO;
    img.rcTwips = QRectF(0, 0, img.imagen.width() * Plataforma::lngTWIPS_PULGADA / dblX,
                         img.imagen.height() * Plataforma::lngTWIPS_PULGADA / dblY);
    img.strReal = strReal;
    if (booGuardar) {
        m_imagenes.insert(strNativa, img);
        m_reales.insert(strReal, strNativa);
    }
    return true;
}

QImage ImpresoraPaginas::ImagenY(const QString& strClave, const Imagen& sello, const QRectF& rc) {
    // What lies under the picture on this page: the pictures painted before it.
    QString strCombinada = u"Y|"_s + strClave + u'|' + strRect(rc);
    std::vector<const Pintada*> debajo;
    for (const Pintada& p : m_pintadas)
        if (p.rcTwips.intersects(rc)) {
            debajo.push_back(&p);
            strCombinada += u'|' + p.strClave + u'@' + strRect(p.rcTwips);
        }
    // On a white page the AND is the picture itself.
    if (debajo.empty()) return sello.imagen;
    if (const auto it = m_combinadas.constFind(strCombinada); it != m_combinadas.constEnd()) return *it;
    QImage lienzo(sello.imagen.size(), QImage::Format_RGB32);
    lienzo.fill(Qt::white);
    {
        QPainter q(&lienzo);
        q.scale(lienzo.width() / rc.width(), lienzo.height() / rc.height());
        q.translate(-rc.x(), -rc.y());
        for (const Pintada* p : debajo)
            q.drawImage(p->rcTwips, p->imagen);
        q.resetTransform();
        q.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        q.drawImage(0, 0, sello.imagen.convertToFormat(QImage::Format_RGB32));
    }
    m_combinadas.insert(strCombinada, lienzo);
    return lienzo;
}

bool ImpresoraPaginas::booPintarImagen(const QString& strRuta, double dblXTwips, double dblYTwips,
                                       OperacionRaster operacion, bool booReutilizar, QString& strError) {
    Imagen img;
    if (!booImagen(strRuta, booReutilizar, img, strError)) return false;
    QPainter* p = pPintorParaSalida();
    if (p == nullptr) return true; // the job's failure has been told
    const QRectF rc(dblXTwips, dblYTwips, img.rcTwips.width(), img.rcTwips.height());
    if (operacion == OperacionRaster::Copia) {
        p->drawImage(rc, img.imagen);
        m_pintadas.push_back({img.strReal, img.imagen, rc});
    } else {
        const QImage combinada = ImagenY(img.strReal, img, rc);
        p->drawImage(rc, combinada);
        m_pintadas.push_back({u"Y|"_s + img.strReal + u'|' + strRect(rc), combinada, rc});
    }
    return true;
}

void ImpresoraPaginas::NuevaPagina() {
    if (!m_impresora.booComenzado() || !m_booPaginaConSalida) return;
    m_booSaltoPendiente = true;
    m_booPaginaConSalida = false;
}

void ImpresoraPaginas::FalloTrabajo(const QString& strError) {
    m_booFalloTrabajo = true;
    m_strErrorFallo = strError;
    ZJ05_VOZIDO::MostrarInformacion(
        Plataforma::strEnIdioma(u"Imprimir Documento"_s, u"Dokumentua inprimatu"_s), strError);
}

void ImpresoraPaginas::AbandonarTrabajo(const QString& strError, bool booMostrar) {
    if (m_booFalloTrabajo) return;
    if (m_impresora.booComenzado()) m_impresora.Abandonar();
    if (booMostrar) {
        FalloTrabajo(strError);
    } else {
        m_booFalloTrabajo = true;
        m_strErrorFallo = strError;
    }
}

bool ImpresoraPaginas::booFinDocumento() {
    m_booSaltoPendiente = false;
    m_booPaginaConSalida = false;
    m_pintadas.clear();
    m_strErrorTrabajo.clear();
    m_entrega = Entrega();
    if (m_booFalloTrabajo) {
        // A job that failed while still open is no job either: nothing of it is left.
        m_impresora.Abandonar();
        m_booFalloTrabajo = false;
        m_strErrorTrabajo = std::exchange(m_strErrorFallo, QString());
        m_lngPaginasUltimo = 0;
        m_strFicheroPDF.clear();
        return false;
    }
    if (!m_impresora.booComenzado()) return true;
    m_lngPaginasUltimo = m_impresora.lngPaginas();
    QString strError;
    const bool booBien = m_impresora.booTerminar(strError);
    if (!booBien) {
        m_lngPaginasUltimo = 0;
        m_strErrorTrabajo = strError;
        ZJ05_VOZIDO::MostrarInformacion(
            Plataforma::strEnIdioma(u"Finalizar Documento"_s, u"Dokumentua amaitu"_s), strError);
    }
    m_strFicheroPDF = m_impresora.strFicheroPDF();
    if (booBien) {
        m_entrega.strTitulo = m_strTituloTrabajo;
        m_entrega.strFicheroPDF = m_strFicheroPDF;
        m_entrega.strCola = m_impresora.strColaEntregada();
        m_entrega.lngTrabajoCola = m_impresora.lngTrabajoCola();
    }
    return booBien;
}

} // namespace ZJM05_GESIMP
