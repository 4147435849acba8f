#pragma once
// The background picture of a printed page read as ink or paper, for the tests that check where
// the fields of a page print against it: whether ink lies under a rectangle, the box a rectangle
// prints in (the white area around it up to the first ink), and whether ink lies near the sheet's
// edges. Rectangles are in twips from the sheet's corner; the picture's own resolution (its dots
// an inch) gives the scale.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QtMath>

#include <cstdint>
#include <deque>
#include <vector>

namespace ZJTest {

class LaminaImpresa {
public:
    static constexpr double dblTWIPS_PULGADA = 1440.0;

    explicit LaminaImpresa(const QImage& p_img)
        : gris(p_img.convertToFormat(QImage::Format_Grayscale8)),
          dblEscala(p_img.dotsPerMeterX() * 0.0254 / dblTWIPS_PULGADA) {}

    QImage gris;
    double dblEscala = 0; // pixels a twip

    bool booTinta(int x, int y) const { return gris.constScanLine(y)[x] < 128; }

    // The pixels a rectangle in twips covers.
    QRect rcPixeles(const QRectF& p_rcTwips) const {
        return QRect(QPoint(qFloor(p_rcTwips.left() * dblEscala), qFloor(p_rcTwips.top() * dblEscala)),
                     QPoint(qCeil(p_rcTwips.right() * dblEscala), qCeil(p_rcTwips.bottom() * dblEscala)));
    }
    // A pixel rectangle back in twips.
    QRectF rcTwips(const QRect& p_rcPixeles) const {
        return QRectF(p_rcPixeles.left() / dblEscala, p_rcPixeles.top() / dblEscala,
                      (p_rcPixeles.width()) / dblEscala, (p_rcPixeles.height()) / dblEscala);
    }

    // The first ink under the rectangle (twips), as a pixel; false when there is none. What lies
    // off the picture counts as paper.
    bool booTintaEn(const QRectF& p_rcTwips, QPoint& p_ptTinta) const {
        const QRect rc = rcPixeles(p_rcTwips) & gris.rect();
        for (int y = rc.top(); y <= rc.bottom(); ++y)
            for (int x = rc.left(); x <= rc.right(); ++x)
                if (booTinta(x, y)) {
                    p_ptTinta = QPoint(x, y);
                    return true;
                }
        return false;
    }

    // The paper around the rectangle (twips) up to the first ink, as a pixel rectangle; empty,
    // with the reason, when the rectangle itself holds ink or the paper runs further than
    // p_dblHolgura around it (no box closes around it).
    QRect rcCaja(const QRectF& p_rcTwips, double p_dblHolgura, QString& p_strPorQue) const {
        const QRect rc = rcPixeles(p_rcTwips);
        const int h = qCeil(p_dblHolgura * dblEscala);
        const QRect rcTope = rc.adjusted(-h, -h, h, h);
        if (!gris.rect().contains(rcTope)) {
            p_strPorQue = QStringLiteral("the field is too near the sheet's edge");
            return {};
        }
        return rcInundar(p_rcTwips, rcTope, p_strPorQue);
    }
    // The same for a box of any size: empty when the paper around the rectangle reaches the
    // sheet's edge.
    QRect rcCajaCerrada(const QRectF& p_rcTwips, QString& p_strPorQue) const {
        return rcInundar(p_rcTwips, gris.rect().adjusted(1, 1, -1, -1), p_strPorQue);
    }

    // Ink within p_dblMargen twips of the sheet's edges; false when there is none.
    bool booTintaJuntoAlBorde(double p_dblMargen, QPoint& p_ptTinta) const {
        const double dblAncho = gris.width() / dblEscala, dblAlto = gris.height() / dblEscala;
        for (const QRectF& rc :
             {QRectF(0, 0, dblAncho, p_dblMargen), QRectF(0, dblAlto - p_dblMargen, dblAncho, p_dblMargen),
              QRectF(0, 0, p_dblMargen, dblAlto), QRectF(dblAncho - p_dblMargen, 0, p_dblMargen, dblAlto)})
            if (booTintaEn(rc, p_ptTinta)) return true;
        return false;
    }

private:
    QRect rcInundar(const QRectF& p_rcTwips, const QRect& rcTope, QString& p_strPorQue) const {
        const QRect rc = rcPixeles(p_rcTwips);
        QPoint pt;
        if (booTintaEn(p_rcTwips, pt)) {
            p_strPorQue = QStringLiteral("ink of the picture where the field prints, at pixel %1,%2")
                              .arg(pt.x())
                              .arg(pt.y());
            return {};
        }
        const auto w = static_cast<size_t>(gris.width());
        std::vector<uint8_t> visto(w * static_cast<size_t>(gris.height()));
        std::deque<QPoint> cola{rc.center()};
        visto[static_cast<size_t>(rc.center().y()) * w + static_cast<size_t>(rc.center().x())] = 1;
        QRect rcPapel(rc.center(), rc.center());
        while (!cola.empty()) {
            const QPoint q = cola.front();
            cola.pop_front();
            if (!rcTope.contains(q)) {
                p_strPorQue = QStringLiteral("no box closes around the field");
                return {};
            }
            rcPapel |= QRect(q, q);
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = q + d;
                if (!gris.rect().contains(n) || booTinta(n.x(), n.y())) continue;
                uint8_t& v = visto[static_cast<size_t>(n.y()) * w + static_cast<size_t>(n.x())];
                if (v) continue;
                v = 1;
                cola.push_back(n);
            }
        }
        return rcPapel;
    }
};

} // namespace ZJTest
