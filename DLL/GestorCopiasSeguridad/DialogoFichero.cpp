/*
 * Builds the common part of a modal file dialog and carries it from first show to answer. The
 * constructor lays out the folder chooser and the two buttons, the first show runs the derived
 * class's Cargar, and a button press stores or clears the choice before closing the dialog.
 * Derived classes supply the name to take and the widening of their own controls.
 */
#include "DialogoFichero.h"

#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "SelectorCarpeta.h"
#include "Twips.h"

#include <QPushButton>

namespace ZJ05_GESCS {

DialogoFichero::DialogoFichero(const QString& strNombre, int32_t lngAncho, int32_t lngAlto,
                               const std::array<int32_t, 2>& izquierdaBotones,
                               const std::array<int32_t, 2>& arribaBotones, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(strNombre);
    setModal(true);
    setFixedSize(Plataforma::Px(lngAncho), Plataforma::Px(lngAlto));
    m_carpeta = new SelectorCarpeta(this);
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        m_cmd[i]->setProperty("Index", i);
        // Qt makes a dialog's buttons auto-default, so a focused one would take Enter; with this
        // off, Enter goes to the button the derived class sets as default.
        m_cmd[i]->setAutoDefault(false);
        Colocar(m_cmd[i], izquierdaBotones[i], arribaBotones[i], 1335, 435);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
}

void DialogoFichero::Colocar(QWidget* w, int32_t x, int32_t y, int32_t lngAncho, int32_t lngAlto) {
    w->setGeometry(Plataforma::Px(x), Plataforma::Px(y), Plataforma::Px(lngAncho), Plataforma::Px(lngAlto));
}

void DialogoFichero::Desplazar(QWidget* w, int intDerecha, int intMasAncho) {
    w->setGeometry(w->x() + intDerecha, w->y(), w->width() + intMasAncho, w->height());
}

void DialogoFichero::PonerTextos(const QString& strTituloCas, const QString& strTituloEus) {
    setWindowTitle(booEuskera() ? strTituloEus : strTituloCas);
    // A window 300 pixels wide whose caption needs 340 gives 40: the controls shift by 40 and the
    // width becomes 340. A later call measures from the new width, so it adds only what is still
    // short.
    if (const int intFalta = Plataforma::intAnchoParaTitulo(windowTitle()) - width(); intFalta > 0) {
        Ensanchar(intFalta);
        setFixedSize(width() + intFalta, height());
    }
    m_cmd[0]->setText(booEuskera() ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_cmd[1]->setText(booEuskera() ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
}

void DialogoFichero::IrACarpetaDefecto() {
    // An empty default path ends here without trying the chooser and without a box.
    if (strPathDefecto.isEmpty() || m_carpeta->booIrA(Plataforma::strRutaNativa(strPathDefecto))) return;
    Plataforma::MsgBox(QStringLiteral("No se encontró la ruta de acceso: '") + strPathDefecto + u'\'',
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Form Load"));
}

QString DialogoFichero::strCarpetaConBarra() const {
    QString strCarpeta = m_strCarpetaEscogida;
    // A root folder such as "/" already ends in the bar and gets no second one.
    if (!strCarpeta.isEmpty() && !strCarpeta.endsWith(u'/')) strCarpeta += u'/';
    return strCarpeta;
}

void DialogoFichero::showEvent(QShowEvent* evento) {
    // The load waits for the first show because Cargar is virtual and uses fields the caller sets
    // after construction. Centring follows it, since the caption may have widened the window.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, true);
    }
    QDialog::showEvent(evento);
}

void DialogoFichero::Pulsar(int intIndice) {
    booAceptar = intIndice == 0;
    if (booAceptar) {
        m_strArchivoEscogido = strNombreElegido();
        m_strCarpetaEscogida = m_carpeta->strCarpeta();
        accept();
    } else {
        m_strCarpetaEscogida.clear();
        m_strArchivoEscogido.clear();
        reject();
    }
}

} // namespace ZJ05_GESCS
