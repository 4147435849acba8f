// Draws a shipped picture (a form's background, a draft stamp, an icon) from its text
// description, so that every picture of the tree is built from a source a reviewer can read.
//
//   DibujarImpreso FONDO.txt SALIDA.PNG      (the output's extension picks the format: PNG, BMP, ICO)
//
// One instruction a line, fields split by '|', positions and sizes in twips (1/1440 inch) from
// the top left corner; '#' starts a comment line:
//   HOJA|ancho|alto|ppp[|bits]   the canvas, white, and its resolution in dots per inch; bits a dot
//                                of a PNG: 1 (black and white, texts without anti-aliasing), 8 (grey
//                                levels), none (colour)
//   CAJA|x|y|ancho|alto          a rectangle outline
//   GRIS|x|y|ancho|alto|nivel    a filled rectangle, grey level 0 (black) to 255 (white)
//   LINEA|x1|y1|x2|y2            a line
//   TEXTO|x|y|puntos|texto       text whose top left corner is at x, y
//   NEGRITA|x|y|puntos|texto     the same in bold
//   SELLO|x|y|puntos|nivel|texto text in the grey level
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

int Fallo(const QString& p_strTexto) {
    std::fprintf(stderr, "DibujarImpreso: %s\n", p_strTexto.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return Fallo(QStringLiteral("uso: DibujarImpreso DESCRIPCION SALIDA"));
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fallo(QStringLiteral("no se puede leer ") + f.fileName());
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QImage img;
    double dblEscala = 0; // pixels a twip
    int intBits = 0;      // 0: colour
    QPainter p;
    int lngLinea = 0;
    while (!in.atEnd()) {
        ++lngLinea;
        const QString strLinea = in.readLine().trimmed();
        if (strLinea.isEmpty() || strLinea.startsWith(u'#')) continue;
        const QStringList c = strLinea.split(u'|');
        const auto n = [&](int i) { return i < c.size() ? c.at(i).trimmed().toDouble() : 0.0; };
        const auto px = [&](int i) { return n(i) * dblEscala; };
        const QString strOrden = c.at(0).trimmed().toUpper();
        if (strOrden == u"HOJA") {
            dblEscala = n(3) / 1440.0;
            intBits = static_cast<int>(n(4));
            if (intBits != 0 && intBits != 1 && intBits != 8)
                return Fallo(QStringLiteral("bits por punto %1 en la línea %2").arg(intBits).arg(lngLinea));
            img = QImage(qRound(px(1)), qRound(px(2)), QImage::Format_RGB32);
            if (img.isNull()) return Fallo(QStringLiteral("hoja imposible en la línea %1").arg(lngLinea));
            img.fill(Qt::white);
            img.setDotsPerMeterX(qRound(n(3) / 0.0254));
            img.setDotsPerMeterY(qRound(n(3) / 0.0254));
            p.begin(&img);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, intBits != 1);
            p.setPen(QPen(Qt::black, qMax(1.0, 15 * dblEscala)));
            continue;
        }
        if (!p.isActive()) return Fallo(QStringLiteral("falta HOJA antes de la línea %1").arg(lngLinea));
        if (strOrden == u"CAJA") {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(px(1), px(2), px(3), px(4)));
        } else if (strOrden == u"GRIS") {
            const int g = static_cast<int>(n(5));
            p.fillRect(QRectF(px(1), px(2), px(3), px(4)), QColor(g, g, g));
        } else if (strOrden == u"LINEA") {
            p.drawLine(QPointF(px(1), px(2)), QPointF(px(3), px(4)));
        } else if (strOrden == u"TEXTO" || strOrden == u"NEGRITA" || strOrden == u"SELLO") {
            const bool booSello = strOrden == u"SELLO";
            QFont fuente(QStringLiteral("Sans Serif"));
            fuente.setPixelSize(qMax(1, qRound(n(3) * 20 * dblEscala)));
            fuente.setBold(strOrden != u"TEXTO");
            // Letters drawn for black and white are hinted to whole dots: thin strokes stay.
            if (intBits == 1) fuente.setStyleStrategy(QFont::NoAntialias);
            p.setFont(fuente);
            const int g = booSello ? static_cast<int>(n(4)) : 0;
            p.setPen(QColor(g, g, g));
            const QString strTexto = c.mid(booSello ? 5 : 4).join(u'|');
            p.drawText(QRectF(px(1), px(2), img.width(), img.height()), Qt::AlignLeft | Qt::AlignTop,
                       strTexto);
            p.setPen(QPen(Qt::black, qMax(1.0, 15 * dblEscala)));
        } else {
            return Fallo(QStringLiteral("orden desconocida '%1' en la línea %2").arg(strOrden).arg(lngLinea));
        }
    }
    if (!p.isActive()) return Fallo(QStringLiteral("la descripción no tiene HOJA"));
    p.end();
    const QString strSalida = QString::fromLocal8Bit(argv[2]);
    const QByteArray bytFormato = strSalida.section(u'.', -1).toUpper().toLatin1();
    // A bitmap of 8 bits a pixel keeps the draft small. A form's background is written in the bits it
    // asks for, each dot as drawn: a dot that does not fit them (a grey in black and white, a colour in
    // grey levels) is a fault of its description.
    QImage salida = img;
    if (bytFormato == "BMP") {
        salida = img.convertToFormat(QImage::Format_Indexed8);
    } else if (bytFormato == "PNG" && intBits != 0) {
        salida = intBits == 1 ? img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                              : img.convertToFormat(QImage::Format_Grayscale8);
        if (salida.convertToFormat(QImage::Format_RGB32) != img)
            return Fallo(QStringLiteral("%1 tiene puntos que no caben en %2 bits").arg(strSalida).arg(intBits));
        // Black as 0, white as 1: the order in which a PDF writer keeps it at a bit a dot.
        if (intBits == 1 && salida.color(0) != qRgb(0, 0, 0)) {
            salida.invertPixels();
            salida.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        }
    }
    if (!salida.save(strSalida, bytFormato.constData()))
        return Fallo(QStringLiteral("no se puede escribir ") + strSalida);
    return 0;
}
