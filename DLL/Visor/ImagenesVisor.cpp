/*
 * Draws the viewer's icons in code, so that no image files are needed. Each public function hands
 * Icono a side in pixels and a drawing function; Icono prepares a transparent pixmap, runs the
 * drawing on it and wraps the result as an icon. Coordinates and pen widths are fractions of the
 * side, so a drawing keeps its proportions when its size is changed. Nothing is cached: each call
 * paints anew, and because it uses a QPixmap it needs the GUI application to exist already.
 */
#include "ImagenesVisor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ZJ05_VISOR::ImagenesVisor {

namespace {

const QColor colTINTA(0x30, 0x30, 0x30);
const QColor colPAPEL(0xFF, 0xFF, 0xF4);
const QColor colLINEA(0x60, 0x70, 0x90);

// A transparent square of that side, painted by the function given.
template <class Dibujo> QIcon Icono(int intLado, Dibujo dibujo) {
    QPixmap pm(intLado, intLado);
    // A new pixmap has undefined contents, so without this the parts left unpainted could show
    // rubbish.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    dibujo(p, static_cast<double>(intLado));
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pm);
}

// A sheet with a folded corner and lines of text, in the square of side l at (x, y).
void Hoja(QPainter& p, double x, double y, double l) {
    // l is the height of the sheet; its width is 0.72 of that, and d is how far the corner is cut
    // along the top and right edges.
    const double w = l * 0.72;
    const double d = l * 0.22;
    QPainterPath hoja;
    hoja.moveTo(x, y);
    hoja.lineTo(x + w - d, y);
    hoja.lineTo(x + w, y + d);
    hoja.lineTo(x + w, y + l);
    hoja.lineTo(x, y + l);
    hoja.closeSubpath();
    p.setPen(QPen(colTINTA, l / 16.0));
    p.setBrush(colPAPEL);
    p.drawPath(hoja);
    p.setPen(QPen(colLINEA, l / 16.0));
    for (int i = 0; i < 4; ++i) {
        // The lines lie at 0.38, 0.53, 0.68 and 0.83 of the height: the first is below the cut
        // corner, which ends at 0.22, and the last is clear of the bottom edge.
        const double yl = y + l * (0.38 + 0.15 * i);
        p.drawLine(QPointF(x + l * 0.12, yl), QPointF(x + w - l * 0.12, yl));
    }
}

// A magnifying glass whose lens is centred at c with radius r.
void Lupa(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(0x50, 0x40, 0x20), r * 0.45, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about one radius from the centre, on the rim, and is painted before the
    // lens so that the lens covers its inner end. It reaches 1.8 r right of and below the centre,
    // which callers must leave room for.
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.8, r * 1.8));
    p.setPen(QPen(colTINTA, r * 0.25));
    // The glass is about three quarters opaque, so the lines of the sheet beneath still show
    // through.
    p.setBrush(QColor(0xB0, 0xD8, 0xF0, 0xC0));
    p.drawEllipse(c, r, r);
}

} // namespace

QIcon Registro() {
    return Icono(16, [](QPainter& p, double l) { Hoja(p, l * 0.14, l * 0.04, l * 0.92); });
}

QIcon Buscar() {
    return Icono(24, [](QPainter& p, double l) {
        p.setPen(QPen(QColor(0x80, 0x60, 0x10), l / 20.0));
        p.setBrush(QColor(0xE8, 0xC0, 0x50));
        // The back of the folder with its tab, then its open front leaning forward.
        QPainterPath fondo;
        fondo.moveTo(l * 0.06, l * 0.22);
        fondo.lineTo(l * 0.38, l * 0.22);
        fondo.lineTo(l * 0.46, l * 0.30);
        fondo.lineTo(l * 0.86, l * 0.30);
        fondo.lineTo(l * 0.86, l * 0.84);
        fondo.lineTo(l * 0.06, l * 0.84);
        fondo.closeSubpath();
        p.drawPath(fondo);
        p.setBrush(QColor(0xF6, 0xD8, 0x70));
        // Painted after the back and sharing its lower left corner and bottom line, so that it
        // hides most of the back and leaves the tab and a strip in view.
        QPainterPath frente;
        frente.moveTo(l * 0.20, l * 0.44);
        frente.lineTo(l * 0.97, l * 0.44);
        frente.lineTo(l * 0.84, l * 0.84);
        frente.lineTo(l * 0.06, l * 0.84);
        frente.closeSubpath();
        p.drawPath(frente);
    });
}

QIcon Mostrar() {
    return Icono(24, [](QPainter& p, double l) {
        Hoja(p, l * 0.06, l * 0.04, l * 0.80);
        // The lens goes on after the sheet, to lie over it. The handle ends at 0.56 + 1.8 * 0.19,
        // about 0.90 of the side, so it stays inside the icon.
        Lupa(p, QPointF(l * 0.56, l * 0.56), l * 0.19);
    });
}

QIcon Salir() {
    return Icono(24, [](QPainter& p, double l) {
        // The door frame, the open door, and an arrow leaving to the right.
        p.setPen(QPen(colTINTA, l / 20.0));
        p.setBrush(QColor(0xD8, 0xD8, 0xD8));
        p.drawRect(QRectF(l * 0.08, l * 0.08, l * 0.46, l * 0.84));
        p.setBrush(QColor(0x9A, 0x60, 0x30));
        // The left edge is the hinge, on the frame; the free edge is set lower, which makes the
        // door look swung open.
        QPainterPath puerta;
        puerta.moveTo(l * 0.08, l * 0.08);
        puerta.lineTo(l * 0.38, l * 0.18);
        puerta.lineTo(l * 0.38, l * 0.98);
        puerta.lineTo(l * 0.08, l * 0.92);
        puerta.closeSubpath();
        p.drawPath(puerta);
        p.setPen(QPen(QColor(0x20, 0x80, 0x30), l / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The three strokes meet at the tip (0.92, 0.50), where the round caps close the joint.
        p.drawLine(QPointF(l * 0.52, l * 0.50), QPointF(l * 0.92, l * 0.50));
        p.drawLine(QPointF(l * 0.78, l * 0.36), QPointF(l * 0.92, l * 0.50));
        p.drawLine(QPointF(l * 0.78, l * 0.64), QPointF(l * 0.92, l * 0.50));
    });
}

QIcon Imprimir() {
    return Icono(24, [](QPainter& p, double l) {
        p.setPen(QPen(colTINTA, l / 20.0));
        // The sheet going in, the body, and the sheet coming out.
        p.setBrush(colPAPEL);
        p.drawRect(QRectF(l * 0.26, l * 0.06, l * 0.48, l * 0.30));
        p.setBrush(QColor(0x90, 0x98, 0xA8));
        // The order gives the depth: the body covers the lower end of the first sheet, and the
        // second sheet is then painted over the lower part of the body.
        p.drawRoundedRect(QRectF(l * 0.06, l * 0.34, l * 0.88, l * 0.38), l * 0.06, l * 0.06);
        p.setBrush(colPAPEL);
        p.drawRect(QRectF(l * 0.22, l * 0.60, l * 0.56, l * 0.34));
        p.setPen(QPen(colLINEA, l / 20.0));
        p.drawLine(QPointF(l * 0.30, l * 0.74), QPointF(l * 0.70, l * 0.74));
        p.drawLine(QPointF(l * 0.30, l * 0.84), QPointF(l * 0.62, l * 0.84));
        // The light is only about one pixel in radius at this size, and an outline would swell it
        // and hide its colour.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0xC0, 0x40));
        p.drawEllipse(QPointF(l * 0.82, l * 0.46), l * 0.04, l * 0.04);
    });
}

QIcon Ventana() {
    return Icono(32, [](QPainter& p, double l) {
        Hoja(p, l * 0.04, l * 0.02, l * 0.84);
        Lupa(p, QPointF(l * 0.58, l * 0.58), l * 0.18);
    });
}

} // namespace ZJ05_VISOR::ImagenesVisor
