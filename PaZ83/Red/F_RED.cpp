/*
 * Builds the frame shared by the installation windows and the window that asks for the kind of
 * installation. CrearMarcoInstalacion lays out the border and the band and hands back an empty
 * layout, which the F_RED and F_RUTA_BD constructors fill with their own controls. Both windows
 * centre themselves when shown. In F_RED the button leads to Continuar, which stores the choice in
 * booRed before closing, so the caller reads it once exec() has returned.
 */
#include "F_RED.h"

#include "ApoyoVentanas.h"
#include "Dialogos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace PAZ83 {

QWidget* CrearBandaInstalacion(QWidget* padre) {
    auto* banda = new QFrame(padre);
    banda->setObjectName(QStringLiteral("Banda"));
    ApoyoVentanas::ColoresTitulo(*banda);
    auto* capa = new QHBoxLayout(banda);
    capa->setContentsMargins(8, 4, 8, 4);
    auto* icono = new QLabel(banda);
    QIcon ico = QApplication::windowIcon();
    // Without an icon set for the application the band would have an empty pixmap, so the style's
    // network drive icon stands in.
    if (ico.isNull()) ico = banda->style()->standardIcon(QStyle::SP_DriveNetIcon);
    icono->setPixmap(ico.pixmap(24, 24));
    auto* texto = new QLabel(Plataforma::strEnIdioma(QStringLiteral("Instalación en Red"), QStringLiteral("Sareko instalazioa")),
                             banda);
    texto->setObjectName(QStringLiteral("LblBanda"));
    QFont fuente = texto->font();
    fuente.setBold(true);
    texto->setFont(fuente);
    capa->addWidget(icono);
    capa->addWidget(texto, 1);
    return banda;
}

void CentrarEnPantalla(QWidget& ventana) {
    const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    if (!pantalla) return;
    const QRect area = pantalla->availableGeometry();
    // The window's size must be final before this runs; both windows fix theirs in the
    // constructor. With a free area of 1920 x 1080 at the origin, whose centre is (959, 539), a
    // window of 340 x 200 goes to (789, 439).
    ventana.move(area.center() - QPoint(ventana.width() / 2, ventana.height() / 2));
}

QFrame* CrearMarcoInstalacion(QDialog& ventana, QVBoxLayout*& capaContenido) {
    auto* capaVentana = new QVBoxLayout(&ventana);
    capaVentana->setContentsMargins(0, 0, 0, 0);
    // Without a title bar the window draws its own border.
    auto* marco = new QFrame(&ventana);
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(1);
    capaVentana->addWidget(marco);
    auto* capaMarco = new QVBoxLayout(marco);
    capaMarco->setContentsMargins(1, 1, 1, 1);
    capaMarco->setSpacing(0);
    capaMarco->addWidget(CrearBandaInstalacion(marco));
    // Created without a parent; addLayout below hands it over to the frame's layout, which then
    // owns it. The caller must not delete it, and creates its controls as children of the returned
    // frame.
    capaContenido = new QVBoxLayout;
    capaContenido->setContentsMargins(16, 12, 16, 12);
    capaContenido->setSpacing(8);
    capaMarco->addLayout(capaContenido, 1);
    return marco;
}

F_RED::F_RED(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_RED"));
    QVBoxLayout* capa = nullptr;
    QFrame* marco = CrearMarcoInstalacion(*this, capa);

    m_lbl = new QLabel(
        Plataforma::strEnIdioma(QStringLiteral("Seleccione el tipo de Instalación"), QStringLiteral("Hautatu instalazio mota")),
        marco);
    m_lbl->setObjectName(QStringLiteral("Lbl"));
    capa->addWidget(m_lbl);
    auto* grupo = new QButtonGroup(this);
    const QString textos[2] = {
        Plataforma::strEnIdioma(QStringLiteral("Instalación NO de Red"), QStringLiteral("Sarekoa EZ den instalazioa")),
        Plataforma::strEnIdioma(QStringLiteral("Instalación en Red"), QStringLiteral("Sareko instalazioa"))};
    // Position, "Index" property and group id agree: 0 is local and 1 is network, the order on
    // which Continuar relies.
    for (int i = 0; i < 2; ++i) {
        m_optRed[i] = new QRadioButton(textos[i], marco);
        m_optRed[i]->setObjectName(QStringLiteral("optRed"));
        m_optRed[i]->setProperty("Index", i);
        grupo->addButton(m_optRed[i], i);
        capa->addWidget(m_optRed[i]);
    }
    // One option is checked from the start, so "Continuar" has an answer even if the user touches
    // nothing.
    m_optRed[0]->setChecked(true);

    m_cmd = new QPushButton(Plataforma::strEnIdioma(QStringLiteral("Continuar"), QStringLiteral("Jarraitu")), marco);
    m_cmd->setObjectName(QStringLiteral("Cmd"));
    m_cmd->setDefault(true);
    connect(m_cmd, &QPushButton::clicked, this, &F_RED::Continuar);
    auto* capaBoton = new QHBoxLayout;
    capaBoton->addStretch(1);
    capaBoton->addWidget(m_cmd);
    capa->addSpacing(4);
    capa->addLayout(capaBoton);
    // expandedTo takes the larger value in each direction: at least 340 wide, and as high as the
    // contents ask, since the 0 sets no minimum.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

void F_RED::showEvent(QShowEvent* evento) {
    CentrarEnPantalla(*this);
    QDialog::showEvent(evento);
}

void F_RED::Continuar() {
    booRed = m_optRed[1]->isChecked();
    accept();
}

} // namespace PAZ83
