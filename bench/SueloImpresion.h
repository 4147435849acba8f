#pragma once
// The floors of the printed paths, with the bare libraries: a PDF drawn page by page by QPdfWriter
// and QPainter in twips with lossless pictures, a form's background in the format that suits a
// black-and-white form, texts in a fixed-pitch face, and PDF417 symbols from zint as 1-bit pictures.
#include "SueloPDF417.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <cstring>
#include <utility>
#include <vector>

namespace SueloImpresion {

// A background decoded once: 1-bit when every dot of it is black or white, else 8-bit grey; its
// place in twips at the page's corner (its size from its resolution, 96 dots an inch when the
// file gives none).
struct Fondo {
    QImage img;
    QRectF rc;
};

inline Fondo FondoDe(const QString& strRuta) {
    Fondo f;
    const QImage img(strRuta);
    if (img.isNull()) return f;
    const double dblX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : 96.0;
    const double dblY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : 96.0;
    f.rc = QRectF(0, 0, img.width() * 1440.0 / dblX, img.height() * 1440.0 / dblY);
    const QImage gris = img.convertToFormat(QImage::Format_Grayscale8);
    bool booBlancoYNegro = true;
    for (int y = 0; booBlancoYNegro && y < gris.height(); ++y) {
        const uchar* p = gris.constScanLine(y);
        for (int x = 0; x < gris.width(); ++x)
            if (p[x] != 0 && p[x] != 255) {
                booBlancoYNegro = false;
                break;
            }
    }
    f.img = booBlancoYNegro ? gris.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither) : gris;
    // The writer keeps a picture at one bit a dot only with black as 0 and white as 1.
    if (booBlancoYNegro && f.img.color(0) != qRgb(0, 0, 0)) {
        f.img.invertPixels();
        f.img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    }
    return f;
}

// A PDF417 symbol of the bytes at that level and rows, as a 1-bit picture of 200 dots an inch
// made from zint's rows; a null picture when zint refuses them.
inline QImage imgPDF417(const QByteArray& datos, int intNivel, int intFilas) {
    std::vector<unsigned char> bits;
    int w = 0, h = 0, lngFila = 0;
    if (!SueloPDF417::booSimbolo(datos, intNivel, intFilas, 4, bits, w, h, lngFila)) return {};
    // Black as 0, white as 1: the form the writer keeps at one bit a dot (zint's dark dots are 1).
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.setDotsPerMeterX(7874);
    img.setDotsPerMeterY(7874);
    const qsizetype n = std::min<qsizetype>(lngFila, img.bytesPerLine());
    for (int y = 0; y < h; ++y) {
        const unsigned char* p = &bits[static_cast<size_t>(y) * lngFila];
        uchar* q = img.scanLine(y);
        for (qsizetype k = 0; k < n; ++k)
            q[k] = static_cast<uchar>(~p[k]);
    }
    return img;
}

// What a page holds: its background, its texts and its pictures, each at its place in twips.
struct Pagina {
    const Fondo* fondo = nullptr;
    std::vector<std::pair<QPointF, QString>> textos;
    std::vector<std::pair<QPointF, QImage>> imagenes;
};

// A PDF file of A4 pages drawn in twips, as the print library draws a form: the writer's own
// resolution, pictures lossless, the texts at 8 points in a fixed-pitch face.
class Documento {
public:
    Documento(const QString& strFichero, const QString& strTitulo) : Documento(strFichero, strTitulo, Fuente()) {}
    // With the texts in the face given (the one the module prints with, for a like-for-like floor).
    Documento(const QString& strFichero, const QString& strTitulo, const QFont& fuente) : m_w(strFichero) {
        m_w.setPageSize(QPageSize(QPageSize::A4));
        m_w.setPageMargins(QMarginsF(0, 0, 0, 0));
        m_w.setTitle(strTitulo);
        m_booAbierto = m_p.begin(&m_w);
        const double dblEscala = m_w.resolution() / 1440.0;
        m_p.scale(dblEscala, dblEscala);
        m_p.setRenderHint(QPainter::LosslessImageRendering);
        m_p.setFont(fuente);
        const QFontMetricsF m(fuente, &m_w);
        m_dblAscenso = m.ascent();
        m_dblAlto = m.height();
    }
    // 8 points in twips, fixed-pitch.
    static QFont Fuente() {
        QFont fuente(QStringLiteral("Courier New"));
        fuente.setStyleHint(QFont::TypeWriter);
        fuente.setPixelSize(160);
        return fuente;
    }
    QPainter& Pintor() { return m_p; }
    // The page after the last one (the first needs none).
    void Dibujar(const Pagina& p) {
        NuevaPagina();
        if (p.fondo && !p.fondo->img.isNull()) m_p.drawImage(p.fondo->rc, p.fondo->img);
        for (const auto& [pt, s] : p.textos)
            Texto(pt, s);
        for (const auto& [pt, img] : p.imagenes)
            Imagen(pt, img);
    }
    // A picture on the current page at its own resolution (96 dots an inch when it has none), its
    // corner at the place.
    void Imagen(const QPointF& pt, const QImage& img) {
        const double dblX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : 96.0;
        const double dblY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : 96.0;
        m_p.drawImage(QRectF(pt, QSizeF(img.width() * 1440.0 / dblX, img.height() * 1440.0 / dblY)), img);
    }
    // The line with the top of its text at the place.
    void Texto(const QPointF& pt, const QString& s) { m_p.drawText(QPointF(pt.x(), pt.y() + m_dblAscenso), s); }
    // A new page (the first needs none).
    void NuevaPagina() {
        if (m_lngPaginas++ > 0) m_w.newPage();
    }
    // The height of a line of the texts, in twips.
    double dblAltoLinea() const { return m_dblAlto; }
    // False when the file could not be written whole.
    bool booTerminar() { return m_booAbierto && m_p.end(); }
    int lngPaginas() const { return m_lngPaginas; }

private:
    QPdfWriter m_w;
    QPainter m_p;
    bool m_booAbierto = false;
    double m_dblAscenso = 0;
    double m_dblAlto = 0;
    int m_lngPaginas = 0;
};

} // namespace SueloImpresion
