/*
 * Lets the user pick where the volumes go and gives the answer as one destination string. The list
 * holds it: an entry shows a text and carries its destination as data, so strDestino() reads a
 * drive letter and a chosen folder in the same way. A folder from the chooser becomes one more
 * entry and is selected, after which Accept treats it like a drive. Accept and Cancel leave their
 * answer in BooAceptar, which can still be read once the dialog has closed.
 */
#include "frmSeleccionarUnidad.h"

#include "BFG_WIN.h"
#include "Dialogos.h"
#include "Texto.h"
#include "Unidades.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace ZJM05_GESSALIDA {

namespace T = Plataforma::Texto;

frmSeleccionarUnidad::frmSeleccionarUnidad(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSeleccionarUnidad"));
    setModal(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    m_cboUnidad = new QComboBox(this);
    m_cboUnidad->setObjectName(QStringLiteral("cboUnidad"));
    m_cboUnidad->setEditable(false);
    m_cboUnidad->setMinimumContentsLength(28);
    for (const EntradaUnidad& e : colUnidades())
        m_cboUnidad->addItem(e.strTexto, e.strDestino);
    // With no entry the index stays at -1, and strDestino() gives an empty text until a folder is
    // chosen.
    if (m_cboUnidad->count() > 0) m_cboUnidad->setCurrentIndex(0);

    m_cmdCarpeta = new QPushButton(QStringLiteral("..."), this);
    m_cmdCarpeta->setObjectName(QStringLiteral("cmdCarpeta"));
    // The text stops at the slash; the total is appended from outside, giving "1/2" for two
    // diskettes.
    m_lblTotalDiscos = new QLabel(QStringLiteral("1.44 MB Diskette 1/"), this);
    m_lblTotalDiscos->setObjectName(QStringLiteral("lblTotalDiscos"));
    m_lblTotalDiscos->setAlignment(Qt::AlignCenter);
    const QIcon icono[2] = {style()->standardIcon(QStyle::SP_DriveFDIcon),
                            style()->standardIcon(QStyle::SP_DialogSaveButton)};
    for (int i = 0; i < 2; ++i) {
        m_imgIcono[i] = new QLabel(this);
        m_imgIcono[i]->setObjectName(QStringLiteral("imgIcono"));
        // Both labels have the same object name; Index tells them apart.
        m_imgIcono[i]->setProperty("Index", i);
        m_imgIcono[i]->setPixmap(icono[i].pixmap(32, 32));
    }
    m_cmdAceptar = new QPushButton(this);
    m_cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    m_cmdAceptar->setDefault(true);
    m_cmdCancelar = new QPushButton(this);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Enter presses the button that has the focus ("..." opens the chooser, Cancelar cancels), as in
    // every window of the program; from the drive list it presses Aceptar.

    auto* rejilla = new QGridLayout(this);
    auto* iconos = new QHBoxLayout;
    iconos->addWidget(m_imgIcono[0]);
    iconos->addWidget(m_imgIcono[1]);
    iconos->addStretch();
    rejilla->addLayout(iconos, 0, 0, 1, 2);
    rejilla->addWidget(m_cboUnidad, 1, 0);
    rejilla->addWidget(m_cmdCarpeta, 1, 1);
    rejilla->addWidget(m_lblTotalDiscos, 2, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_cmdAceptar);
    botones->addWidget(m_cmdCancelar);
    rejilla->addLayout(botones, 3, 0, 1, 2);
    // The window follows the layout's size hint, so button texts set after this constructor still
    // fit.
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(m_cmdCarpeta, &QPushButton::clicked, this, [this] { ElegirCarpeta(); });
    QApplication::restoreOverrideCursor();
}

QString frmSeleccionarUnidad::strDestino() const {
    if (m_cboUnidad->currentIndex() < 0) return {};
    return m_cboUnidad->currentData().toString();
}

void frmSeleccionarUnidad::SeleccionarCarpeta(const QString& p_strCarpeta) {
    // An empty path leaves the list and its selection as they were.
    if (p_strCarpeta.isEmpty()) return;
    // The search is on the data, not the text shown; a folder already listed is selected again,
    // not added twice.
    int i = m_cboUnidad->findData(p_strCarpeta);
    if (i < 0) {
        m_cboUnidad->addItem(p_strCarpeta, p_strCarpeta);
        i = m_cboUnidad->count() - 1;
    }
    m_cboUnidad->setCurrentIndex(i);
}

void frmSeleccionarUnidad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_booColocado) return;
    // Set before the window is touched, so that a show event caused by the calls below returns at
    // once. Later shows do not centre the window again.
    m_booColocado = true;
    BFG_WIN::PonerVentanaPrimerPlano(this);
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The frame, title bar included, is what gets centred; move() also takes the frame's
        // corner.
        QRect r = frameGeometry();
        r.moveCenter(pantalla->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmSeleccionarUnidad::Aceptar() {
    // Nothing chosen (no drive on this machine and no folder yet): say so rather than end the
    // output with nothing written and no word why.
    if (T::Trim(strDestino()).isEmpty()) {
        Plataforma::MsgBox(strTextoSinDestino, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Exclamacion, windowTitle());
        m_cmdCarpeta->setFocus();
        return;
    }
    BooAceptar = true;
    hide();
    accept();
}

// Escape and the close box reach QDialog's reject() without passing here; BooAceptar then keeps
// the false it was created with.
void frmSeleccionarUnidad::Cancelar() {
    BooAceptar = false;
    hide();
    reject();
}

void frmSeleccionarUnidad::ElegirCarpeta() {
    Plataforma::PeticionFichero peticion;
    peticion.strTitulo = windowTitle();
    peticion.strCarpetaInicial = strDestino();
    SeleccionarCarpeta(Plataforma::Dialogos().ElegirCarpeta(peticion));
}

} // namespace ZJM05_GESSALIDA
