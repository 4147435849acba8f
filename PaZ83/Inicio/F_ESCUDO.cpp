/*
 * Shows a bilingual notice over a painted background, at most once for each flag the caller keeps.
 * booMostrarAvisoLegal creates the dialog, sets its text fields and runs it; the first show event
 * makes Cargar copy those fields into the labels, so texts must be set before the dialog is shown.
 * The constructor does the whole layout in twips through Px, and the picture is drawn once, at the
 * window's exact size.
 */
#include "F_ESCUDO.h"

#include "ApoyoVentanas.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace PAZ83 {

using ApoyoVentanas::AjustarFuente;
using ApoyoVentanas::DibujarEscudo;
using ApoyoVentanas::IgualarFuentes;
using ApoyoVentanas::Px;

namespace {

constexpr int lngANCHO = 9090;
constexpr int lngALTO = 6135;

// The picture behind the notice: a light grey ground with a blue band at the top carrying a
// shield and the name of the return; the panels and the button lie over its lower part.
QPixmap Imagen(int ancho, int alto) {
    QPixmap pix(ancho, alto);
    pix.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    // The band ends at 2160 twips and the panel titles start at 2370, so a taller band would run
    // under them.
    const int altoBanda = Px(2160);
    QLinearGradient degradado(0, 0, 0, altoBanda);
    degradado.setColorAt(0.0, QColor(0x1F, 0x3F, 0x7A));
    degradado.setColorAt(1.0, QColor(0x3C, 0x64, 0xA8));
    p.fillRect(QRect(0, 0, ancho, altoBanda), degradado);
    p.fillRect(QRect(0, altoBanda, ancho, 3), QColor(0xC8, 0xA0, 0x3C));

    // Shield: a rounded-bottom escutcheon quartered in the band's colours.
    const double w = Px(1140), h = Px(1380);
    // Centres the shield in the band: (2160 - 1380) / 2 leaves 390 twips above and below. Its
    // right edge is at 1740, clear of the text that starts at 2100.
    const double x = Px(600), y = (altoBanda - h) / 2.0;
    DibujarEscudo(p, QRectF(x, y, w, h), 3);

    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(20);
    f.setBold(true);
    p.setFont(f);
    const QRect texto(Px(2100), Px(420), ancho - Px(2400), Px(780));
    p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Darizido Tavru Pernosta"));
    f.setPointSizeF(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0xE6, 0xEC, 0xF6));
    p.drawText(QRect(Px(2100), Px(1200), ancho - Px(2400), Px(540)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Z83 · 2005"));

    // The window has no frame of its own.
    p.setPen(QColor(0x60, 0x60, 0x60));
    // The outline takes one less than each dimension because drawRect puts the right and bottom
    // edges at x plus width and y plus height, which would run past the pixmap.
    p.drawRect(QRect(0, 0, ancho - 1, alto - 1));
    return pix;
}

} // namespace

// With no title bar there is no close box: the button or the Escape key, which QDialog handles
// itself, ends the notice.
F_ESCUDO::F_ESCUDO(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_ESCUDO"));
    setModal(true);
    setFixedSize(Px(lngANCHO), Px(lngALTO));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Has to be the first child created: later siblings stack above earlier ones, and a picture
    // made after the panels would cover them.
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setGeometry(0, 0, Px(lngANCHO), Px(lngALTO));
    imagen->setPixmap(Imagen(Px(lngANCHO), Px(lngALTO)));

    // Basque at the left, Spanish at the right.
    const int lngX[2] = {240, 4665};
    // Two panels of 4185 at 240 and 4665 leave 240 twips at each side and between them, which adds
    // up to the window's 9090. Changing one of these figures means changing the rest.
    const int lngAnchoPanel = 4185;
    for (int i = 0; i < 2; ++i) {
        auto* titulo = new QLabel(this);
        titulo->setObjectName(QStringLiteral("lblTitulo"));
        titulo->setProperty("Index", i);
        titulo->setGeometry(Px(lngX[i]), Px(2370), Px(lngAnchoPanel), Px(360));
        titulo->setAlignment(Qt::AlignCenter);
        titulo->setWordWrap(true);
        QFont f = titulo->font();
        f.setBold(true);
        titulo->setFont(f);
        m_lblTitulo[static_cast<size_t>(i)] = titulo;

        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("fraPanel"));
        panel->setProperty("Index", i);
        panel->setGeometry(Px(lngX[i]), Px(2790), Px(lngAnchoPanel), Px(2520));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        QPalette pp = panel->palette();
        pp.setColor(QPalette::Window, QColor(0xC8, 0xC8, 0xC8));
        panel->setPalette(pp);
        panel->setAutoFillBackground(true);

        for (int j = 0; j < 2; ++j) {
            auto* msg = new QLabel(panel);
            msg->setObjectName(QStringLiteral("lblMsg"));
            msg->setProperty("Index", i * 2 + j);
            // Coordinates are relative to the panel, the label's parent. The two boxes span 120 to
            // 1140 and 1380 to 2400 within its height of 2520.
            msg->setGeometry(Px(120), Px(j == 0 ? 120 : 1380), Px(lngAnchoPanel - 240), Px(1020));
            msg->setAlignment(Qt::AlignHCenter | (j == 0 ? Qt::AlignVCenter : Qt::AlignTop));
            msg->setWordWrap(true);
            if (j == 1) {
                QFont fi = msg->font();
                fi.setItalic(true);
                msg->setFont(fi);
            }
            // Messages are stored by language first: 0 and 1 are the Basque pair, 2 and 3 the
            // Spanish one. Cargar relies on this order when it hands out the texts.
            m_lblMsg[static_cast<size_t>(i * 2 + j)] = msg;
        }
    }

    m_cmd = new QPushButton(QStringLiteral("Onartu/Aceptar"), this);
    m_cmd->setObjectName(QStringLiteral("cmd"));
    m_cmd->setGeometry(Px((lngANCHO - 1815) / 2), Px(5490), Px(1815), Px(420));
    m_cmd->setDefault(true);
    m_cmd->setAutoDefault(true);
    connect(m_cmd, &QPushButton::clicked, this, &QDialog::accept);
}

void F_ESCUDO::showEvent(QShowEvent* evento) {
    // Texts are copied once; changing the string fields after the first show does not reach the
    // labels.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(evento);
}

void F_ESCUDO::Cargar() {
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The screen's own origin is added so that the window centres on its monitor and not on
        // the first one. On a screen starting at 1920 and 1920 wide, a window of 600 goes to 1920
        // + 660 = 2580.
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    m_lblTitulo[0]->setText(strTituloEus);
    m_lblMsg[0]->setText(strMsgEus1);
    m_lblMsg[1]->setText(strMsgEus2);
    m_lblTitulo[1]->setText(strTituloCas);
    m_lblMsg[2]->setText(strMsgCas1);
    m_lblMsg[3]->setText(strMsgCas2);
    // A caller's longer text shrinks its type rather than being cut off.
    for (QLabel* l : m_lblTitulo)
        AjustarFuente(*l, 11.0);
    // Fitting comes after the texts are set and before the sizes are made equal, since each label
    // may need a different reduction.
    for (QLabel* l : m_lblMsg)
        AjustarFuente(*l, 10.0);
    // Both languages in the same type.
    IgualarFuentes({m_lblTitulo.begin(), m_lblTitulo.end()});
    IgualarFuentes({m_lblMsg.begin(), m_lblMsg.end()});
    // Gives the button the keyboard from the start, so the notice can be answered without the
    // mouse.
    m_cmd->setFocus();
}

bool booMostrarAvisoLegal(bool& booAvisoMostrado, QWidget* padre) {
    // The caller owns the flag: it decides how long "already shown" lasts, and clearing it brings
    // the notice back. False means nothing was displayed this time.
    if (booAvisoMostrado) return false;
    // Set before the dialog runs, because exec processes events and a call made from one of them
    // would otherwise open a second notice.
    booAvisoMostrado = true;
    {
        F_ESCUDO aviso(padre);
        aviso.strMsgCas1 = QStringLiteral("Este programa ha sido elaborado con la finalidad") +
                           QString::fromUtf8(" de facilitarle la confección de su declaración de ") +
                           QStringLiteral("Retenciones e ingresos a Cuenta");
        aviso.strMsgEus1 = QStringLiteral("Programa hau, atxikipenen eta konturako sarreren") +
                           QStringLiteral(" aitorpena egiten laguntzeko prestatu dugu.");
        aviso.strTituloCas = QStringLiteral("RETENCIONES E INGRESOS A CUENTA");
        // The second message of each language is not set here and keeps the dialog's default.
        aviso.strTituloEus = QStringLiteral("ATXIKIPENAK ETA KONTURAKO SARRERAK");
        // How the notice was closed is not looked at; the true returned below says only that it
        // was shown.
        aviso.exec();
        // Lets pending events run, among them the repainting of what the notice covered, before
        // the caller goes on.
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace PAZ83
