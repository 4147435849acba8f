/*
 * Builds a fixed-size splash window in code: a gradient picture with labels over it for the title,
 * the application text and a progress line. The constructor lays out placeholder texts; the first
 * show event copies the public members into the labels, so they must be set before show(). After
 * that, strMensaje replaces the progress line and lets pending events run. Each label goes through
 * AjustarFuente whenever its final text is set, so a wide text shrinks.
 */
#include "F_INICIO.h"

#include "Dialogos.h"
#include "Twips.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace ZJ05_GESPAN {

namespace {

// The window was laid out in twips.
using Plataforma::Px;

// Largest point size not above dblPuntos at which every line of the text fits the width.
void AjustarFuente(QLabel& label, double dblPuntos, int lngAncho) {
    // Works down in half points and measures width only, not height. If nothing fits, the last
    // size tried stays: 6.0 when starting from 18.0, 6.25 when starting from 14.25.
    QFont f = label.font();
    for (double p = dblPuntos; p >= 6.0; p -= 0.5) {
        f.setPointSizeF(p);
        const QFontMetrics fm(f);
        bool booCabe = true;
        for (const QString& linea : label.text().split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(linea.trimmed()) > lngAncho - 4) booCabe = false;
        if (booCabe) break;
    }
    label.setFont(f);
}

QPixmap Fondo(int ancho, int alto) {
    QPixmap pix(ancho, alto);
    QPainter pintor(&pix);
    QLinearGradient degradado(0, 0, 0, alto);
    degradado.setColorAt(0.0, QColor(0xE8, 0xEE, 0xF6));
    degradado.setColorAt(1.0, QColor(0xB8, 0xC8, 0xDE));
    pintor.fillRect(pix.rect(), degradado);
    pintor.setPen(QColor(0x6A, 0x82, 0xA6));
    // A one-pixel pen draws the right and bottom edges one pixel past the rectangle's size, so it
    // is shrunk by one to keep the border inside the pixmap.
    pintor.drawRect(pix.rect().adjusted(0, 0, -1, -1));
    return pix;
}

} // namespace

F_INICIO::F_INICIO(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      strCaption(QStringLiteral("Darizido Tavru Pernosta")),
      m_fraInicio(new QFrame(this)),
      m_Image1(new QLabel(m_fraInicio)),
      m_lblCaption(new QLabel(m_fraInicio)),
      m_lblAplicacion(new QLabel(m_fraInicio)),
      m_lblMensaje(new QLabel(m_fraInicio)) {
    setObjectName(QStringLiteral("F_INICIO"));
    setFixedSize(Px(4395), Px(4905));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    m_fraInicio->setObjectName(QStringLiteral("fraInicio"));
    // The frame starts 60 twips above the window and is 60 taller, so both bottoms meet: -60 +
    // 4965 = 4905. Label positions count from the frame, not from the window.
    m_fraInicio->setGeometry(0, Px(-60), Px(4395), Px(4965));
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setGeometry(Px(60), Px(150), Px(4245), Px(4740));
    m_Image1->setPixmap(Fondo(Px(4245), Px(4740)));

    m_lblCaption->setObjectName(QStringLiteral("lblCaption"));
    m_lblCaption->setGeometry(Px(90), Px(180), Px(4155), Px(555));
    m_lblCaption->setAlignment(Qt::AlignCenter);
    m_lblCaption->setText(QStringLiteral("Darizido Tavru Pernosta"));
    m_lblCaption->setFont(QFont(QStringLiteral("Liberation Sans"), 18));

    m_lblAplicacion->setObjectName(QStringLiteral("lblAplicacion"));
    m_lblAplicacion->setGeometry(Px(150), Px(1260), Px(4035), Px(2535));
    m_lblAplicacion->setAlignment(Qt::AlignCenter);
    m_lblAplicacion->setWordWrap(true);
    m_lblAplicacion->setText(QStringLiteral("APLICACION"));
    QFont fAplicacion(QStringLiteral("Liberation Sans"));
    fAplicacion.setPointSizeF(14.25);
    m_lblAplicacion->setFont(fAplicacion);

    m_lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    m_lblMensaje->setGeometry(Px(60), Px(4710) - 2, Px(4245), Px(195) + 2);
    m_lblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Clear of the picture's border line.
    m_lblMensaje->setIndent(4);
    m_lblMensaje->setText(QStringLiteral("Mensaje ..."));
    QFont fMensaje = m_lblMensaje->font();
    fMensaje.setPointSizeF(8.0);
    m_lblMensaje->setFont(fMensaje);
}

void F_INICIO::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        // Raised before loading because Cargar ends in strMensaje, which runs pending events; a
        // show event arriving then must not load again.
        m_booCargado = true;
        Cargar();
    }
    QWidget::showEvent(event);
}

void F_INICIO::Cargar() {
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    m_lblCaption->setText(strCaption);
    AjustarFuente(*m_lblCaption, 18.0, m_lblCaption->width());
    // The application text may carry CR LF; a label breaks on LF alone.
    QString strTexto = strAplicacion + QStringLiteral("\r\n") + strEjercicio;
    // CR LF pairs go first; replacing lone CRs first would turn each pair into two line breaks.
    strTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    strTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lblAplicacion->setText(strTexto);
    AjustarFuente(*m_lblAplicacion, 14.25, m_lblAplicacion->width());
    // Replaces any message set before the window was shown.
    strMensaje(Plataforma::strEnIdioma(QString::fromUtf8("Iniciando Aplicación"),
                                       QStringLiteral("Aplikazioa abiarazten")));
}

void F_INICIO::strMensaje(const QString& p_strMensaje) {
    m_lblMensaje->setText(p_strMensaje + QStringLiteral(" ..."));
    // Starts again from 8 points each time, so a short message after a long one regains full size.
    AjustarFuente(*m_lblMensaje, 8.0, m_lblMensaje->width() - m_lblMensaje->indent());
    // Other handlers may run here, before the caller continues.
    QCoreApplication::processEvents();
}

QString F_INICIO::strMensajeMostrado() const {
    return m_lblMensaje->text();
}

void F_INICIO::Descargar() {
    close();
}

} // namespace ZJ05_GESPAN
