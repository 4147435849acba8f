/*
 * Shows the form of payment a declaration will be filed with, direct debit from an account or a
 * payment letter, and lets the user accept it, change it or cancel. The caller fills the members
 * before showing the window; showEvent then sets the captions, and MEM_PAN draws the current
 * choice. Buttons and Escape all end in Pulsar, which leaves the answer in booAceptar. A change
 * made in F_CAMBIARFP is copied back into the same members and drawn again, with booModificado as
 * its mark.
 */
#include "F_AVISOFORMAPAGO.h"

#include "B_Ventanas.h"
#include "F_CAMBIARFP.h"
#include "Texto.h"

#include <QShowEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace ZJ05_GESPRE {

namespace {

namespace T = Plataforma::Texto;
using namespace B_Ventanas;

// These values index m_cmd and are what Pulsar receives, so they must keep the order of the button
// positions in the constructor.
enum { kACEPTAR = 0, kCAMBIAR = 1, kCANCELAR = 2 };

} // namespace

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* parent)
    : QDialog(parent), m_lbl{new QLabel(this), new QLabel(this), new QLabel(this), new QLabel(this)},
      m_Image1(new QLabel(this)), m_cmd{new QPushButton(this), new QPushButton(this), new QPushButton(this)} {
    setObjectName(QStringLiteral("F_AVISOFORMAPAGO"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setModal(true);
    setFont(FuenteProporcional(8.25));
    setFixedSize(Px(5820), Px(2550));

    const int lugares[4][4] = {
        {435, 240, 4845, 300}, {870, 840, 1815, 330}, {2745, 840, 2925, 330}, {870, 1260, 4230, 690}};
    for (int i = 0; i < 4; ++i) {
        m_lbl[i]->setObjectName(QStringLiteral("Lbl"));
        m_lbl[i]->setProperty("Index", i);
        Colocar(*m_lbl[i], lugares[i][0], lugares[i][1], lugares[i][2], lugares[i][3]);
    }
    m_lbl[1]->setFont(FuenteProporcional(8.25, true));
    m_lbl[2]->setFont(FuenteProporcional(8.25, true));
    // The note takes three lines in the fonts of this system: it is given the room down to the buttons.
    m_lbl[3]->setWordWrap(true);
    m_lbl[3]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    Colocar(*m_Image1, 210, 855, 480, 480);
    m_Image1->setScaledContents(true);
    m_Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Px(480), Px(480)));

    const int botones[3][2] = {{600, 1350}, {2055, 1890}, {4065, 1350}};
    for (int i = 0; i < 3; ++i) {
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty("Index", i);
        Colocar(*m_cmd[i], botones[i][0], 1995, botones[i][1], 450);
        // With no automatic default button, Enter does not press the focused one; accepting takes
        // a click, Space or the caption's shortcut.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
}

F_AVISOFORMAPAGO::~F_AVISOFORMAPAGO() = default;

// Without a presentation object the texts are Spanish. A code other than "C" selects Basque in the
// callers.
QString F_AVISOFORMAPAGO::strIdioma() const {
    return objGesPresentacion != nullptr ? objGesPresentacion->strIdioma() : QStringLiteral("C");
}

void F_AVISOFORMAPAGO::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as on restoring a minimised window, and must
    // not reload or recentre it. Each show by the program does reload, so new member values are
    // picked up.
    if (!event->spontaneous()) {
        Form_Load();
        Centrar(*this, false);
    }
    QDialog::showEvent(event);
}

void F_AVISOFORMAPAGO::Form_Load() {
    const bool e = strIdioma() == QLatin1String("C");
    setWindowTitle(e ? QStringLiteral("Forma de Pago") : QStringLiteral("Ordainketa Mota"));
    m_cmd[kACEPTAR]->setText(e ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
    m_cmd[kCAMBIAR]->setText(e ? QStringLiteral("Cambiar &Forma de Pago")
                               : QStringLiteral("&Aldatu Ordainketa Mota"));
    m_cmd[kCANCELAR]->setText(e ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
    m_lbl[0]->setText(e ? QStringLiteral("La Declaración será tramitada con la siguiente forma de pago")
                        : QStringLiteral("Aitorpena ordainbide honen bidez bideratuko dute"));
    m_cmd[kCAMBIAR]->setEnabled(!booNoCambiarFP);
    MEM_PAN();
}

// Labels 2 and 3 exclude each other, and both branches set both, because a change can switch the
// form of payment while the window is open. Parts "1234 ", "0001", "06" and "0123456789" appear as
// "1234-0001-06-0123456789"; empty parts still leave their dashes.
void F_AVISOFORMAPAGO::MEM_PAN() {
    const bool e = strIdioma() == QLatin1String("C");
    if (booDomiciliacion) {
        m_lbl[1]->setText(e ? QStringLiteral("Domiciliación") : QStringLiteral("Banku Helbideraketa"));
        m_lbl[2]->setText(T::Trim(strEntidad) + u'-' + T::Trim(strSucursal) + u'-' + T::Trim(strDC) + u'-' +
                          T::Trim(strCuenta));
        m_lbl[2]->show();
        m_lbl[3]->hide();
    } else {
        m_lbl[1]->setText(e ? QStringLiteral("Carta de Pago") : QStringLiteral("Ordain gutuna"));
        m_lbl[3]->setText(
            e ? QStringLiteral("NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no "
                               "podrán anularse ni solicitar aplazamiento telemático.")
              : QStringLiteral("OHARRA: Ordain-gutuna duten aitorpenak, behin bidaliz gero ezin dira ez "
                               "ezeztatu, ez gerorapen telematikoa eskatu."));
        m_lbl[2]->hide();
        m_lbl[3]->show();
    }
}

void F_AVISOFORMAPAGO::Pulsar(int intIndice) {
    // Cleared on every press, so only Accept leaves it true.
    booAceptar = false;
    switch (intIndice) {
    case kACEPTAR:
        booAceptar = true;
        accept();
        break;
    case kCANCELAR:
        // The base class is named on purpose: this class's own reject() calls Pulsar(kCANCELAR),
        // and a plain call would recurse without end.
        QDialog::reject();
        break;
    case kCAMBIAR:
        CambiarFormaPago();
        break;
    default:
        break;
    }
}

// Works on copies held by the second dialog, so leaving that one without accepting changes nothing
// here. Once accepted, the new values stay even if this window is then cancelled; the caller has
// to read booAceptar as well as booModificado.
void F_AVISOFORMAPAGO::CambiarFormaPago() {
    F_CAMBIARFP frmCambiar(this);
    frmCambiar.booDomiciliacion = booDomiciliacion;
    frmCambiar.strCuenta = strCuenta;
    frmCambiar.strEntidad = strEntidad;
    frmCambiar.strDC = strDC;
    frmCambiar.strSucursal = strSucursal;
    frmCambiar.strNif = strNif;
    frmCambiar.objGesPresentacion = objGesPresentacion;
    frmCambiar.exec();
    if (!frmCambiar.booAceptar) return;
    booModificado = true;
    strCuenta = frmCambiar.strCuenta;
    strEntidad = frmCambiar.strEntidad;
    strSucursal = frmCambiar.strSucursal;
    strDC = frmCambiar.strDC;
    booDomiciliacion = frmCambiar.booDomiciliacion;
    MEM_PAN();
}

// Goes through Pulsar rather than straight to QDialog, so booAceptar is cleared on this path too.
void F_AVISOFORMAPAGO::reject() {
    // Escape is Cancel.
    Pulsar(kCANCELAR);
}

} // namespace ZJ05_GESPRE
