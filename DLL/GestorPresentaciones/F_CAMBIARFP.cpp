/*
 * Lets the user choose between direct debit and payment letter, checks the account and stores the
 * choice before closing. Each show that the program itself asks for reloads the screen from the
 * public fields: Form_Load sets the texts and selects the option, which runs Opcion, and MEM_PAN
 * then fills the boxes. Accept goes the other way: it reads the boxes, validates them for a direct
 * debit, hands them to the bank-data object and copies them to the public fields only after that
 * object reports success. Leaving through reject() changes no public field but booAceptar.
 */
#include "F_CAMBIARFP.h"

#include "B_Ventanas.h"
#include "Texto.h"
#include "clsValBanco.h"

#include <QShowEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace ZJ05_GESPRE {

namespace {

namespace T = Plataforma::Texto;
using namespace B_Ventanas;

// Positions in m_txt; the labels and the constructor's tables follow the same order, so they must
// change together.
enum { kENTIDAD = 0, kSUCURSAL = 1, kDC = 2, kCUENTA = 3 };

const QString strTITULO_VALIDACION = QStringLiteral("Darizido Tavru Pernosta");

// The colours of a box with the focus (white on blue) and without it (black on white).
void Colorear(QLineEdit& txt, bool booFoco) {
    QPalette p = txt.palette();
    p.setColor(QPalette::Base, booFoco ? QColor(Qt::blue) : QColor(Qt::white));
    p.setColor(QPalette::Text, booFoco ? QColor(Qt::white) : QColor(Qt::black));
    txt.setPalette(p);
}

} // namespace

// m_fra is declared before the other pointers in the class, so it is created first and can be the
// parent of the options, labels and boxes. Sharing that parent also makes the two radio buttons
// exclude each other.
F_CAMBIARFP::F_CAMBIARFP(QWidget* parent)
    : QDialog(parent), m_fra(new QFrame(this)), m_opt{new QRadioButton(m_fra), new QRadioButton(m_fra)},
      m_lbl{new QLabel(m_fra), new QLabel(m_fra), new QLabel(m_fra), new QLabel(m_fra)},
      m_txt{new QLineEdit(m_fra), new QLineEdit(m_fra), new QLineEdit(m_fra), new QLineEdit(m_fra)},
      m_cmd{new QPushButton(this), new QPushButton(this)} {
    setObjectName(QStringLiteral("F_CAMBIARFP"));
    // A fixed border without a control box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setModal(true);
    setFont(FuenteProporcional(8.25));
    setFixedSize(Px(4200), Px(2490));

    m_fra->setObjectName(QStringLiteral("Fra"));
    m_fra->setFrameShape(QFrame::Box);
    m_fra->setFrameShadow(QFrame::Sunken);
    // Positions are in twips: the frame ends at 150 + 1725 = 1875, above the buttons at 1965,
    // which end at 1965 + 420 = 2385 in a window 2490 high.
    Colocar(*m_fra, 210, 150, 3885, 1725);
    const int izqOpt[2] = {135, 105};
    const int arribaOpt[2] = {225, 1155};
    for (int i = 0; i < 2; ++i) {
        m_opt[i]->setObjectName(QStringLiteral("Opt"));
        m_opt[i]->setProperty("Index", i);
        Colocar(*m_opt[i], izqOpt[i], arribaOpt[i], 2400, 255);
        connect(m_opt[i], &QRadioButton::toggled, this, [this, i](bool b) {
            // Choosing one option switches the other off, which emits toggled as well; only the
            // one switched on is handled.
            if (b) Opcion(i);
        });
    }
    const int izqLbl[4] = {435, 1110, 1845, 2265};
    const int anchoLbl[4] = {660, 720, 405, 1500};
    const int izqTxt[4] = {525, 1200, 1890, 2535};
    const int anchoTxt[4] = {405, 405, 225, 930};
    // Bank, branch, check digits and account number: 4 + 4 + 2 + 10 = 20 digits. Texts loaded from
    // the public fields are cut to these lengths too.
    const int longitud[4] = {4, 4, 2, 10};
    const auto* soloCifras =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int i = 0; i < 4; ++i) {
        m_lbl[i]->setObjectName(QStringLiteral("Lbl"));
        m_lbl[i]->setProperty("Index", i);
        Colocar(*m_lbl[i], izqLbl[i], 510, anchoLbl[i], 210);
        m_txt[i]->setObjectName(QStringLiteral("Txt"));
        m_txt[i]->setProperty("Index", i);
        Colocar(*m_txt[i], izqTxt[i], 765, anchoTxt[i], 210);
        m_txt[i]->setFrame(false);
        m_txt[i]->setMaxLength(longitud[i]);
        // Only digits: typed, pasted or dropped.
        m_txt[i]->setValidator(soloCifras);
        m_txt[i]->installEventFilter(this);
        Colorear(*m_txt[i], false);
    }
    const int izqCmd[2] = {1815, 3015};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        m_cmd[i]->setProperty("Index", i);
        Colocar(*m_cmd[i], izqCmd[i], 1965, 1095, 420);
        // Without auto-default, Enter in an account box does not press a button.
        m_cmd[i]->setAutoDefault(false);
    }
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] {
        QCoreApplication::processEvents();
        reject();
    });
}

F_CAMBIARFP::~F_CAMBIARFP() = default;

QString F_CAMBIARFP::strIdioma() const {
    return objGesPresentacion != nullptr ? objGesPresentacion->strIdioma() : QStringLiteral("C");
}

void F_CAMBIARFP::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as a restore after minimising;
    // reloading then would overwrite what the user has typed.
    if (!event->spontaneous()) {
        Form_Load();
        Centrar(*this, false);
    }
    QDialog::showEvent(event);
}

void F_CAMBIARFP::Form_Load() {
    const bool e = strIdioma() == QLatin1String("C");
    setWindowTitle(e ? QStringLiteral("Forma de Pago") : QStringLiteral("Ordainketa Mota"));
    m_cmd[0]->setText(e ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
    m_cmd[1]->setText(e ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
    m_opt[0]->setText(e ? QStringLiteral("Domiciliación") : QStringLiteral("Helbideratxea"));
    m_opt[1]->setText(e ? QStringLiteral("Carta de Pago") : QStringLiteral("Ordain gutuna"));
    m_lbl[0]->setText(e ? QStringLiteral("Entidad") : QStringLiteral("Entitatea"));
    m_lbl[1]->setText(e ? QStringLiteral("Sucursal") : QStringLiteral("Bulegoa"));
    m_lbl[2]->setText(e ? QStringLiteral("D.C.") : QStringLiteral("K.D."));
    m_lbl[3]->setText(e ? QStringLiteral("Numero de Cuenta") : QStringLiteral("Kontuaren Zenbakia"));

    // Selecting runs the option's handling, also when it was selected already.
    const int intOpcion = booDomiciliacion ? 0 : 1;
    // setChecked emits nothing when the state stays the same, so on a later show with the same
    // option Opcion has to be called directly.
    if (m_opt[intOpcion]->isChecked())
        Opcion(intOpcion);
    else
        m_opt[intOpcion]->setChecked(true);
    // Disabling the frame also disables the options and boxes inside it; Cancel lies outside and
    // stays usable.
    m_fra->setEnabled(!BooDeshabilitado);
    m_cmd[0]->setEnabled(!BooDeshabilitado);
    // Must come after the option is selected: Opcion(1) clears the boxes and would wipe texts
    // loaded before it.
    MEM_PAN();
}

void F_CAMBIARFP::MEM_PAN() {
    m_txt[kENTIDAD]->setText(strEntidad);
    m_txt[kSUCURSAL]->setText(strSucursal);
    m_txt[kDC]->setText(strDC);
    m_txt[kCUENTA]->setText(strCuenta);
}

// Going back from payment letter to direct debit enables the boxes but does not bring the cleared
// numbers back; the public fields still hold the old ones until an Accept succeeds.
void F_CAMBIARFP::Opcion(int intIndice) {
    const bool booDomiciliar = intIndice == 0;
    for (QLineEdit* t : m_txt) {
        if (!booDomiciliar) t->clear();
        t->setEnabled(booDomiciliar);
    }
}

// Tells the user itself when the data is refused, so the calling method only has to stop.
bool F_CAMBIARFP::booValidarDatosBancarios(const QString& p_strEntidad, const QString& p_strSucursal,
                                           const QString& p_strDC, const QString& p_strCuenta) {
    ZJ05_ZERARUVI40::clsValBanco valBanco;
    valBanco.strCuenta(p_strCuenta);
    valBanco.strDC(p_strDC);
    valBanco.strSucursal(p_strSucursal);
    valBanco.strEntidad(p_strEntidad);
    if (valBanco.booValidar()) return true;
    MostrarInformacion(strIdioma() == QLatin1String("C") ? QStringLiteral("Datos Bancarios Incorrectos")
                                                         : QStringLiteral("Banku-Datuak oker daude"),
                       strTITULO_VALIDACION);
    return false;
}

void F_CAMBIARFP::Aceptar() {
    QCoreApplication::processEvents();
    // Cleared first, so that each early return below leaves the answer as not accepted.
    booAceptar = false;
    // The choice on the screen; the public fields take it only once it has been stored, so a
    // refused or failed Accept followed by Cancel gives the caller back what it set.
    const bool booDomiciliar = m_opt[0]->isChecked();
    // The digit validator limits what the user enters, not what setText loads, so a value from the
    // caller may still carry spaces. For a payment letter the four values are empty whatever the
    // boxes hold.
    const QString strE = booDomiciliar ? T::Trim(m_txt[kENTIDAD]->text()) : QString();
    const QString strS = booDomiciliar ? T::Trim(m_txt[kSUCURSAL]->text()) : QString();
    const QString strD = booDomiciliar ? T::Trim(m_txt[kDC]->text()) : QString();
    const QString strC = booDomiciliar ? T::Trim(m_txt[kCUENTA]->text()) : QString();
    if (booDomiciliar && !booValidarDatosBancarios(strE, strS, strD, strC)) return;

    iGrabDatosBanco* banco =
        objGesPresentacion != nullptr ? objGesPresentacion->objGrabDatosBanco() : nullptr;
    if (banco == nullptr) {
        MostrarInformacion(
            QStringLiteral("No hay dónde guardar la forma de pago: la presentación no tiene objeto "
                           "de datos bancarios."),
            QStringLiteral("Clik Botón"));
        return;
    }
    banco->strNif(strNif);
    banco->strCuenta(strC);
    banco->strDC(strD);
    banco->strEntidad(strE);
    banco->strSucursal(strS);
    banco->strIdioma(strIdioma());
    // On failure the dialog stays open with its boxes untouched, so the user can try again or
    // cancel.
    if (!banco->boomem_bas()) return;

    booDomiciliacion = booDomiciliar;
    strEntidad = strE;
    strSucursal = strS;
    strDC = strD;
    strCuenta = strC;
    booAceptar = true;
    accept();
}

// Esc arrives here as well as Cancel. The flag is cleared because the same object may have been
// accepted on an earlier show.
void F_CAMBIARFP::reject() {
    booAceptar = false;
    QDialog::reject();
}

bool F_CAMBIARFP::eventFilter(QObject* objeto, QEvent* evento) {
    auto* txt = qobject_cast<QLineEdit*>(objeto);
    if (txt != nullptr && evento->type() == QEvent::FocusIn) {
        Colorear(*txt, true);
        // Selecting is put off until pending events have run: the mouse press that gives the focus
        // would otherwise place the cursor and drop the selection. With txt as the context, the
        // timer does nothing if the box is destroyed first, and hasFocus() covers a focus that has
        // already moved on.
        QTimer::singleShot(0, txt, [txt] {
            if (txt->hasFocus()) txt->selectAll();
        });
    } else if (txt != nullptr && evento->type() == QEvent::FocusOut) {
        txt->deselect();
        Colorear(*txt, false);
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace ZJ05_GESPRE
