#pragma once
// What the tests of the print library read back from a PDF, with poppler's tools: the words and
// their boxes (pdftotext -bbox), the page count, size and title (pdfinfo), the fonts (pdffonts),
// the pictures (pdfimages -list) and the colour of a point (pdftoppm).
#include <QColor>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace ApoyoPdf {

inline QString strSalida(const QString& strPrograma, const QStringList& lstArgumentos) {
    QProcess p;
    p.start(strPrograma, lstArgumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Palabra {
    int intPagina = 0; // from 1
    QString strTexto;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the page's top-left corner
};

inline std::vector<Palabra> Palabras(const QString& strPdf) {
    const QString strXml =
        strSalida(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), strPdf, QStringLiteral("-")});
    static const QRegularExpression re(QString::fromUtf8(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Palabra> v;
    int intPagina = 0;
    for (auto it = re.globalMatch(strXml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++intPagina;
            continue;
        }
        v.push_back({intPagina, m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                     m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return v;
}

// The words of one page, in the order the tool reads them.
inline QStringList TextosPagina(const std::vector<Palabra>& v, int intPagina) {
    QStringList lst;
    for (const Palabra& p : v)
        if (p.intPagina == intPagina) lst << p.strTexto;
    return lst;
}

inline const Palabra* pPalabra(const std::vector<Palabra>& v, const QString& strTexto, int intPagina = 1) {
    for (const Palabra& p : v)
        if (p.strTexto == strTexto && p.intPagina == intPagina) return &p;
    return nullptr;
}

// The text in the order it was drawn (pdftotext -raw), words separated by blanks.
inline QString strTextoEnOrden(const QString& strPdf) {
    return strSalida(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), strPdf, QStringLiteral("-")})
        .simplified();
}

inline QString strCampoInfo(const QString& strPdf, const QString& strCampo) {
    const QString s = strSalida(QStringLiteral("pdfinfo"), {strPdf});
    for (const QString& strLinea : s.split(u'\n'))
        if (strLinea.startsWith(strCampo + u':')) return strLinea.mid(strCampo.size() + 1).trimmed();
    return QString();
}

inline int intPaginas(const QString& strPdf) {
    return strCampoInfo(strPdf, QStringLiteral("Pages")).toInt();
}

// The names of the fonts, without their subset prefixes.
inline QStringList Fuentes(const QString& strPdf) {
    QStringList lst;
    const QStringList lineas = strSalida(QStringLiteral("pdffonts"), {strPdf}).split(u'\n');
    for (int i = 2; i < lineas.size(); ++i) {
        QString strNombre = lineas[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (strNombre.isEmpty()) continue;
        if (strNombre.size() > 7 && strNombre[6] == u'+') strNombre = strNombre.mid(7);
        lst << strNombre;
    }
    return lst;
}

struct ImagenPdf {
    int intPagina = 0;
    int intAncho = 0, intAlto = 0;
    int intObjeto = 0;
    int intPpiX = 0, intPpiY = 0;
};

inline std::vector<ImagenPdf> Imagenes(const QString& strPdf) {
    std::vector<ImagenPdf> v;
    const QStringList lineas =
        strSalida(QStringLiteral("pdfimages"), {QStringLiteral("-list"), strPdf}).split(u'\n');
    for (int i = 2; i < lineas.size(); ++i) {
        const QStringList c = lineas[i].split(u' ', Qt::SkipEmptyParts);
        if (c.size() < 14) continue;
        v.push_back({c[0].toInt(), c[3].toInt(), c[4].toInt(), c[10].toInt(), c[12].toInt(), c[13].toInt()});
    }
    return v;
}

inline int intImagenesPagina(const std::vector<ImagenPdf>& v, int intPagina) {
    int n = 0;
    for (const ImagenPdf& i : v)
        n += i.intPagina == intPagina;
    return n;
}

// The colour of the point (x, y) in points of page intPagina, rendered at 72 dots an inch.
inline QColor ColorEn(const QString& strPdf, int intPagina, int x, int y) {
    QProcess p;
    const QString strPagina = QString::number(intPagina);
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), strPagina,
             QStringLiteral("-l"), strPagina, QStringLiteral("-x"), QString::number(x), QStringLiteral("-y"),
             QString::number(y), QStringLiteral("-W"), QStringLiteral("1"), QStringLiteral("-H"),
             QStringLiteral("1"), strPdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QColor();
    const QByteArray ppm = p.readAllStandardOutput();
    // "P6\n1 1\n255\n" then three bytes.
    if (ppm.size() < 3 || !ppm.startsWith("P6")) return QColor();
    const QByteArray rgb = ppm.right(3);
    return QColor(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2]));
}

} // namespace ApoyoPdf
