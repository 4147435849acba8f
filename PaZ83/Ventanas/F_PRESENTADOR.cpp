/*
 * Shows the dialog in which a submitter's identification, address and contact are edited, and
 * returns the stored record in DatosGrabados. The constructor only builds the controls; the data
 * in Datos is loaded at the first showing, completed by Calcular and painted by MEM_PAN. Edits
 * travel back through PAN_MEM, which builds a fresh record from the screen, so leaving a changed
 * box or picking a contact option makes a round trip of both and shows the derived values.
 * Accepting reads the screen once more, then validates and stores it through clsPresentador. The
 * flags booCargando, booCambiado and booNifCambiado tell the user's edits from the program's own
 * filling.
 */
#include "F_PRESENTADOR.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "ClsPersona.h"
#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "Variante.h"
#include "clsDefinicionPantalla.h"
#include "clsGesValZ83.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsPresentador.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace PAZ83 {

using ApoyoVentanas::strDescripcion;
using ApoyoVentanas::strERR_SIN_OBJETO;
using Plataforma::Coleccion;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

// Besides being the record's key in the collections, this text is written by PAN_MEM as the value
// of COD_PRESENTADOR, so changing it changes the data that is stored.
const QString strPRESENTADOR = QStringLiteral("PRESENTADOR");
const QString strPROVINCIAS = QStringLiteral("PROVINCIAS");
// The contact's name is always formatted as a natural person's: a valid NIF of one.
const QString strNIF_PERSONA_FISICA = QStringLiteral("00000002W");

// Boxes the code reaches by index.
constexpr int intNIF = 0;
// These numbers must agree with the ones given to Poner and NuevaCaja in ConstruirControles. No
// box is built with index 9, so a loop over Txt has to allow for an empty slot.
constexpr int intSIGLAS = 2;
constexpr int intPROVINCIA = 10;
constexpr int intCP = 11;
constexpr int intNOM_CONTACTO = 13;
constexpr int intTEL_CONTACTO = 14;

// A postal code as it is stored: one non-zero digit gets a leading zero; four or more characters
// are zero-filled on the left to five, three or fewer on the right.
QString strCompletarCP(const QString& strCP) {
    // Examples: "8" becomes "08" and then "08000"; "28" gives "28000"; "280" gives "28000"; "8001"
    // gives "08001". A lone "0" skips the first step and ends as "00000". Empty text would also
    // give "00000", which is why PAN_MEM calls this only when something was typed.
    QString s = strCP;
    if (s.size() == 1 && T::Val(s) != 0) s = QLatin1Char('0') + s;
    if (s.size() >= 4) return T::RellenarIzquierda(s, 5, u'0');
    return s + T::String(5 - static_cast<int32_t>(s.size()), u'0');
}

} // namespace

// No data is touched here. Datos and strIdioma are first read by Form_Load, when the window is
// shown, so whoever opens the window can set them between construction and showing.
F_PRESENTADOR::F_PRESENTADOR(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_objPresentador(std::make_unique<clsPresentador>()) {
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Datos del Presentador_"));
    ConstruirControles();
    // Enter in a box moves to the next one, as a Tab would.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

// Defined here, where clsPresentador is a complete type, because the unique_ptr member needs that
// to delete its object.
F_PRESENTADOR::~F_PRESENTADOR() = default;

// Creates a box with its caption, records both under the same index and connects the box's
// signals. It places neither in a layout; that is left to the caller. An index used twice would
// overwrite the first pair in Txt and Lbl, so each must be unique.
ctlTextBox* F_PRESENTADOR::NuevaCaja(int intIndice, int intCaracteres, const QString& strEtiqueta) {
    auto* caja = new ctlTextBox(this);
    caja->setObjectName(QStringLiteral("Txt"));
    // The boxes all share the object name "Txt"; this property is what tells one from another.
    // Captions, frames, options and buttons follow the same scheme.
    caja->setProperty("Index", intIndice);
    // The screen manager gives the focus to the control itself, which hands it to its inner box.
    caja->setFocusPolicy(Qt::StrongFocus);
    // Room for the field's characters in capitals; a short field is no wider than that or than
    // its caption (fitted again once the captions are in the window's language).
    const QChar chMuestra = intCaracteres <= intCORTO ? QLatin1Char('W') : QLatin1Char('N');
    // Width and shortness are kept as properties on the box so that AjustarAnchos can fit it again
    // later without knowing its number of characters.
    caja->setProperty("zjAncho",
                      caja->fontMetrics().horizontalAdvance(QString(intCaracteres, chMuestra)) + 10);
    caja->setProperty("zjCorto", intCaracteres <= intCORTO);
    caja->setMinimumWidth(caja->property("zjAncho").toInt());
    Txt[intIndice] = caja;
    auto* lbl = new QLabel(strEtiqueta, this);
    lbl->setObjectName(QStringLiteral("Lbl"));
    lbl->setProperty("Index", intIndice);
    lbl->setBuddy(caja);
    Lbl[intIndice] = lbl;
    connect(caja, &ctlTextBox::Change, this, [this, intIndice] { Txt_Change(intIndice); });
    connect(caja, &ctlTextBox::LostFocus, this, [this, intIndice] { Txt_LostFocus(intIndice); });
    return caja;
}

// Caps the width of the short boxes; the long ones keep stretching with their columns. It needs
// the captions and cmdL[0] to exist, and must run again whenever caption texts change, as
// Form_Load does after applying the screen definition.
void F_PRESENTADOR::AjustarAnchos() {
    for (int i = 0; i < intCAJAS; ++i) {
        if (!Txt[i] || !Txt[i]->property("zjCorto").toBool()) continue;
        // The larger of the two widths wins. For the box with a button, say its own width is 40,
        // its caption 80 and the button 30: 80 - 30 - 2 leaves 48, so the box gets 48 and, with
        // the button and the gap of 2 set in ConBoton, fills exactly the caption's width.
        int intAncho = std::max(Txt[i]->property("zjAncho").toInt(), Lbl[i]->sizeHint().width());
        // A box with its list button shares the caption's width with it.
        if (i == intSIGLAS)
            intAncho = std::max(Txt[i]->property("zjAncho").toInt(), intAncho - cmdL[0]->maximumWidth() - 2);
        Txt[i]->setMaximumWidth(intAncho);
    }
}

// The order matters: the frames come before the grids laid on them, the boxes and list buttons
// before AjustarAnchos measures them, and the tab order last, when every control exists.
void F_PRESENTADOR::ConstruirControles() {
    // A box beside its list button.
    auto ConBoton = [this](ctlTextBox* caja, int intBoton) {
        // The row has no parent yet. Poner hands it to the grid, which takes ownership and moves
        // the box and the button into the frame.
        auto* fila = new QHBoxLayout;
        fila->setSpacing(2);
        fila->addWidget(caja, 1);
        auto* boton = new QPushButton(QStringLiteral("..."), this);
        boton->setObjectName(QStringLiteral("cmdL"));
        boton->setProperty("Index", intBoton);
        // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could
        // then press it instead of moving on to the next box.
        boton->setAutoDefault(false);
        // Tab stops on it; Enter goes from box to box past it. A click takes the focus, so that the
        // box being left has its leave-field check.
        boton->setFocusPolicy(Qt::StrongFocus);
        B_Utilidades_Comun::FueraDelOrdenIntro(*boton);
        boton->setFixedWidth(boton->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 14);
        boton->setFixedHeight(caja->sizeHint().height());
        connect(boton, &QPushButton::clicked, this, [this, intBoton] { cmdL_Click(intBoton); });
        cmdL[intBoton] = boton;
        fila->addWidget(boton);
        // Takes the room left over once a box has reached its maximum width, so that the button
        // stays next to it.
        fila->addStretch(0);
        return fila;
    };

    for (int i = 0; i < 2; ++i) {
        Fra[i] = new QGroupBox(this);
        Fra[i]->setObjectName(QStringLiteral("Fra"));
        Fra[i]->setProperty("Index", i);
    }
    Fra[1]->setTitle(QStringLiteral("Persona de Contacto _"));

    // Identification and address: each caption above its box, on a grid of six columns.
    auto* rejilla = new QGridLayout(Fra[0]);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(2);
    // Each logical row takes two grid rows, the caption in 2n and the box in 2n + 1: Provincia, in
    // row 3, has its caption in grid row 6 and its box in row 7. An intBoton of -1 means no list
    // button. Within this function the lambda hides the other Poner, the one that Form_Load and
    // PAN_MEM use to put a record in a collection.
    auto Poner = [&](int intIndice, int intCaracteres, const QString& strEtiqueta, int intFila,
                     int intColumna, int intColumnas, int intBoton = -1) {
        ctlTextBox* caja = NuevaCaja(intIndice, intCaracteres, strEtiqueta);
        rejilla->addWidget(Lbl[intIndice], intFila * 2, intColumna, 1, intColumnas);
        if (intBoton < 0)
            rejilla->addWidget(caja, intFila * 2 + 1, intColumna, 1, intColumnas);
        else
            rejilla->addLayout(ConBoton(caja, intBoton), intFila * 2 + 1, intColumna, 1, intColumnas);
    };
    // The first number is the box's identity, not its position: Letra is 12 but stands between 4
    // and 5, and Provincia (10) comes before Municipio (8). A box may be moved on the grid freely,
    // but renumbering it also affects the constants above and the tab order.
    Poner(0, 9, QStringLiteral("Nif_"), 0, 0, 1);
    Poner(1, 40, QString::fromUtf8("Apellidos y Nombre o Razón Social_"), 0, 1, 5);
    Poner(2, 2, QStringLiteral("Siglas_"), 1, 0, 1, 0);
    Poner(3, 30, QString::fromUtf8("Vía Pública_"), 1, 1, 5);
    Poner(4, 5, QString::fromUtf8("Número_"), 2, 0, 1);
    Poner(12, 1, QStringLiteral("Letra_"), 2, 1, 1);
    Poner(5, 2, QStringLiteral("Escalera_"), 2, 2, 1);
    Poner(6, 2, QStringLiteral("Piso_"), 2, 3, 1);
    Poner(7, 2, QStringLiteral("Mano_"), 2, 4, 1);
    Poner(10, 22, QStringLiteral("Provincia_"), 3, 0, 2, 1);
    Poner(8, 24, QStringLiteral("Municipio_"), 3, 2, 3);
    Poner(11, 5, QString::fromUtf8("Código Postal_"), 3, 5, 1);
    // The odd grid rows, 1 to 7, hold boxes. The even ones from 2 on hold captions and get 8 extra
    // pixels to set each pair apart from the one above.
    for (int f = 1; f < 8; f += 2)
        rejilla->setRowMinimumHeight(f, Txt[0]->sizeHint().height());
    for (int f = 2; f < 8; f += 2)
        rejilla->setRowMinimumHeight(f, Lbl[0]->sizeHint().height() + 8);
    // Columns 0 and 5, with Nif and the postal code, keep the width of their contents; the four
    // between share the spare room.
    for (int c = 1; c <= 4; ++c)
        rejilla->setColumnStretch(c, 1);

    // Contact: the two options, then the name and the telephone.
    auto* capaContacto = new QGridLayout(Fra[1]);
    capaContacto->setHorizontalSpacing(10);
    capaContacto->setVerticalSpacing(2);
    auto* filaOpciones = new QHBoxLayout;
    filaOpciones->setSpacing(24);
    const QString textosOpt[2] = {QStringLiteral("Es el presentador_"), QStringLiteral("Es otra persona_")};
    // The positions carry meaning: option 0 is stored as "P" and makes the submitter its own
    // contact, option 1 is stored as "O". MEM_PAN, PAN_MEM and Opt_Click all rely on this.
    for (int i = 0; i < 2; ++i) {
        Opt[i] = new QRadioButton(textosOpt[i], Fra[1]);
        Opt[i]->setObjectName(QStringLiteral("Opt"));
        Opt[i]->setProperty("Index", i);
        // A change of choice, by the user or by the screen being filled (then ignored).
        connect(Opt[i], &QRadioButton::toggled, this, [this, i](bool booMarcado) {
            // The two options share a parent and so exclude each other, which makes a switch emit
            // toggled from both. Reacting only to the one turned on keeps Opt_Click from running
            // twice.
            if (booMarcado) Opt_Click(i);
        });
        filaOpciones->addWidget(Opt[i]);
    }
    filaOpciones->addStretch(1);
    capaContacto->addLayout(filaOpciones, 0, 0, 1, 2);
    capaContacto->setRowMinimumHeight(1, 8);
    // Poner is not used for these two because it places boxes on the grid of the other frame.
    NuevaCaja(13, 40, QStringLiteral("Apellidos y Nombre _"));
    NuevaCaja(14, 9, QString::fromUtf8("Teléfono_"));
    capaContacto->addWidget(Lbl[13], 2, 0);
    capaContacto->addWidget(Lbl[14], 2, 1);
    capaContacto->addWidget(Txt[13], 3, 0);
    capaContacto->addWidget(Txt[14], 3, 1);
    capaContacto->setColumnStretch(0, 1);

    auto* filaBotones = new QHBoxLayout;
    filaBotones->addStretch(1);
    const QString textosCmd[2] = {QStringLiteral("&Aceptar_"), QStringLiteral("&Cancelar_")};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(textosCmd[i], this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        Cmd[i]->setProperty("Index", i);
        Cmd[i]->setAutoDefault(false);
        // Measured on the same word for both buttons, so they share one minimum width whatever
        // their own captions.
        Cmd[i]->setMinimumWidth(Cmd[i]->fontMetrics().horizontalAdvance(QStringLiteral("Cancelar")) + 40);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        filaBotones->addWidget(Cmd[i]);
    }

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(12, 12, 12, 12);
    capa->setSpacing(10);
    capa->addWidget(Fra[0]);
    capa->addWidget(Fra[1]);
    capa->addLayout(filaBotones);
    // Sized by its contents in the window's language; no resizing.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    AjustarAnchos();

    // Tab order: the boxes as they read, each list button after its box, then the contact.
    QWidget* orden[] = {Txt[0], Txt[1],  Txt[2], cmdL[0], Txt[3], Txt[4], Txt[12], Txt[5],  Txt[6],  Txt[7],
                        Txt[10], cmdL[1], Txt[8], Txt[11], Opt[0], Opt[1], Txt[13], Txt[14], Cmd[0], Cmd[1]};
    // Each call links just two widgets, so the pairs must be taken from first to last to form one
    // chain. A new control has to be added to the array at its reading position.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

// Loads the data before the window appears and sets the focus after, since Form_Activate does
// nothing while the window is hidden. The loaded mark is set before Form_Load runs, so a further
// call made during the load, or a later showing, does not load again.
void F_PRESENTADOR::setVisible(bool visible) {
    if (visible && !m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::setVisible(visible);
    if (visible) Form_Activate();
}

// A second way into Form_Activate, for an activation that arrives apart from setVisible. Whichever
// call first finds the window visible does the work.
bool F_PRESENTADOR::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(evento);
}

// Prepares the screen and then the data: texts and layout first, then the interface that MEM_PAN
// will ask for by the same screen name, then the record itself. A failure is reported and the
// window still opens with whatever could be prepared.
void F_PRESENTADOR::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    // Each step is attempted even when the one before failed.
    try {
        std::shared_ptr<ZJ05_GESPAN::clsDefinicionPantalla> def =
            goGestorPantallas ? goGestorPantallas->Definicion(strNombre) : nullptr;
        if (def) {
            def->booInicializarPantalla(*this, strIdioma, false);
            AjustarAnchos();
        } else
            Informar(QStringLiteral("No existe la definición de la pantalla '") + strNombre +
                         QStringLiteral("'."),
                     strTitulo);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    try {
        if (goGestorPantallas && goGestorObjetos)
            goGestorPantallas->InicializarInterfaz(*this, *goGestorObjetos, strNombre, strIdioma);
        else
            Informar(strERR_SIN_OBJETO, strTitulo);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    try {
        if (!Registro(Datos, strPRESENTADOR) && goGestorObjetos) {
            // Nothing handed in: a new submitter at its defaults.
            auto rec = std::make_shared<Coleccion>();
            m_objPresentador->booNUEVO(*rec);
            Poner(Datos, strPRESENTADOR, rec);
        }
        const auto rec = Registro(Datos, strPRESENTADOR);
        // The NIF decides how the record will be stored. With one, it is remembered in
        // strNifOriginal for Cmd_Click to compare; without one, or without a record at all, the
        // data counts as new.
        const QString strNif = rec ? strLeer(strPRESENTADOR, QStringLiteral("NIF"), *rec) : QString();
        if (!strNif.isEmpty())
            strNifOriginal = strNif;
        else
            booRegistroNuevo = true;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    // Derived values are worked out before painting, so that the first view already shows them.
    // Both calls report their own errors and therefore stand outside the try blocks.
    Calcular(Datos);
    MEM_PAN(Datos);
}

// Puts the focus on the NIF box once in the window's life. A call made while the window is hidden
// leaves booActivado unset, so that the chance is kept for a later one.
void F_PRESENTADOR::Form_Activate() {
    if (booActivado || !isVisible()) return;
    booActivado = true;
    if (goGestorPantallas)
        goGestorPantallas->Enfocar(strPRESENTADOR, QStringLiteral("NIF"), *this, strNombre);
}

// Paints a collection on the screen. While booCargando is set, Txt_Change and Opt_Click ignore
// what the filling triggers; without it, checking an option here would blank the contact just
// painted and start another refresh from inside this one.
void F_PRESENTADOR::MEM_PAN(const Coleccion& p_Datos) {
    booCargando = true;
    try {
        if (goGestorPantallas && goGestorObjetos) {
            if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
                interfaz->booMEM_PAN(*this, p_Datos, *goGestorObjetos, strIdioma);
        }
        const auto rec = Registro(p_Datos, strPRESENTADOR);
        // Saved in a session of the other language, shown in this one.
        if (rec) ApoyoVentanas::ProvinciaEnIdioma(*this, strNombre, strPRESENTADOR, *rec, strIdioma);
        // Upper-cased, so "p" counts as "P". With a value other than P or O, or with no record,
        // both options stay as they were.
        const QString strTipo =
            rec ? T::UCase(strLeer(strPRESENTADOR, QStringLiteral("TIPO_CONTACTO"), *rec)) : QString();
        if (strTipo == u"P")
            Opt[0]->setChecked(true);
        else if (strTipo == u"O")
            Opt[1]->setChecked(true);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("MEM->PAN"));
    }
    // Placed after the catch, so the handlers are freed even when painting failed. What is now on
    // screen counts as unedited, including the NIF, so merely leaving a box triggers no refresh or
    // lookup.
    booCargando = false;
    booCambiado = false;
    booNifCambiado = false;
}

// Builds the record anew from the defaults and lays the screen on top; a submitter record already
// in p_Datos is replaced, not updated. Values that are not on the screen come from the defaults or
// from the steps below.
void F_PRESENTADOR::PAN_MEM(Coleccion& p_Datos) {
    try {
        if (!goGestorObjetos || !goGestorPantallas) {
            Informar(strERR_SIN_OBJETO, QStringLiteral("PAN->MEM"));
            return;
        }
        auto rec = std::make_shared<Coleccion>();
        m_objPresentador->booNUEVO(*rec);
        Poner(p_Datos, strPRESENTADOR, rec);
        if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
            interfaz->booPAN_MEM(*this, p_Datos, *goGestorObjetos, strIdioma);

        // With neither option checked this stores "O".
        booAsignar(strPRESENTADOR, QStringLiteral("TIPO_CONTACTO"),
                   Variante(QString(Opt[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("O"))), *rec);
        booAsignar(strPRESENTADOR, QStringLiteral("COD_PRESENTADOR"), Variante(strPRESENTADOR), *rec);
        // The submitter may be a person or a company, so its own NIF goes along with its name when
        // formatting; the contact's name below gets the fixed one instead.
        const QString strNif = strLeer(strPRESENTADOR, QStringLiteral("NIF"), *rec);
        booAsignar(
            strPRESENTADOR, QStringLiteral("NOMBRE"),
            Variante(strFormatearNombre(strLeer(strPRESENTADOR, QStringLiteral("NOMBRE"), *rec), strNif)),
            *rec);
        booAsignar(strPRESENTADOR, QStringLiteral("NOM_CONTACTO"),
                   Variante(strFormatearNombre(strLeer(strPRESENTADOR, QStringLiteral("NOM_CONTACTO"), *rec),
                                               strNIF_PERSONA_FISICA)),
                   *rec);

        // The province's code when the description names one.
        QString strProvincia = strLeer(strPRESENTADOR, QStringLiteral("PROVINCIA"), *rec);
        bool booCorrecta = false;
        int32_t lngCodigo = 0;
        const auto lista = Lista(strPROVINCIAS);
        if (goValidaciones && lista)
            goValidaciones->booValidarProvincia(*lista, strProvincia, booCorrecta, strIdioma, lngCodigo,
                                                false);
        // Two digits, so code 8 is stored as "08". An unknown province, a code of 0 or a missing
        // list stores an empty text, and a description that is not recognised therefore carries no
        // code.
        booAsignar(strPRESENTADOR, QStringLiteral("PROVINCIA_COD"),
                   Variante(booCorrecta && lngCodigo != 0 ? T::CerosIzquierda(lngCodigo, 2) : QString()),
                   *rec);

        // The municipality code is the last three digits of the completed postal code: "28013"
        // gives 13, "8001" becomes "08001" and gives 1, and "28" becomes "28000" and gives 0.
        // Digits that cannot be read as a number also give 0. With an empty postal code neither
        // field is assigned here.
        const QString strCP = T::Trim(strLeer(strPRESENTADOR, QStringLiteral("CP"), *rec));
        if (!strCP.isEmpty()) {
            const QString strCompleto = strCompletarCP(strCP);
            booAsignar(strPRESENTADOR, QStringLiteral("CP"), Variante(strCompleto), *rec);
            int32_t lngMunicipio = 0;
            if (!T::booValLong(T::Right(strCompleto, 3), lngMunicipio)) lngMunicipio = 0;
            booAsignar(strPRESENTADOR, QStringLiteral("MUNICIPIO_COD"), Variante(lngMunicipio), *rec);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("PAN->MEM"));
    }
    // Reached even after an exception above, but not when the managers are missing, as that case
    // returns early.
    Calcular(p_Datos);
}

// Has the submitter's derived values worked out on the record itself. A collection without that
// record is left as it is.
void F_PRESENTADOR::Calcular(Coleccion& p_Datos) {
    try {
        if (const auto rec = Registro(p_Datos, strPRESENTADOR)) m_objPresentador->Calcular(*rec);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Calcular"));
    }
}

// Reads the screen into a temporary collection and paints it back, which brings completed and
// derived values into view: a postal code typed as "28" returns as "28000". Datos is not touched,
// and MEM_PAN clears the edit flags at the end.
void F_PRESENTADOR::RefrescarPantalla() {
    Coleccion col;
    PAN_MEM(col);
    MEM_PAN(col);
}

// The NIF has a flag of its own because only a change in that box calls for formatting and the
// search for an existing person.
void F_PRESENTADOR::Txt_Change(int intIndice) {
    if (booCargando) return;
    booCambiado = true;
    if (intIndice == intNIF) booNifCambiado = true;
}

// The contact is blanked before the refresh, so that PAN_MEM does not pick up the previous
// person's data. With option 1 the boxes stay empty, ready for typing.
void F_PRESENTADOR::Opt_Click(int intIndice) {
    if (booCargando) return;
    try {
        Txt[intNOM_CONTACTO]->setText(QString());
        Txt[intTEL_CONTACTO]->setText(QString());
        // The submitter itself: its name is shown as the contact's.
        if (intIndice == 0) RefrescarPantalla();
    } catch (const std::exception&) {
    }
}

void F_PRESENTADOR::Txt_LostFocus(int intIndice) {
    // A window that is closing loses its focus too: nothing to check then.
    if (!isVisible()) return;
    try {
        ctlTextBox& caja = *Txt[intIndice];
        // Done only if the NIF was edited since the last painting. It is formatted first, so that
        // the comparison with the value held on entering the box is made on the formatted text and
        // a mere difference in layout does not start a search.
        if (intIndice == intNIF && booNifCambiado) {
            ZJ05_ZERARUVI40::clsValNIF nif;
            nif.booAutoFormato(true);
            nif.strValor(caja.Text());
            caja.setText(nif.strValor());
            if (caja.Text() != caja.strValorGotFocus && booRecuperarDatosPersonaExistente(caja.Text()))
                goGestorPantallas->Enfocar(strPRESENTADOR, QStringLiteral("NIF"), *this, strNombre);
            // Cleared even when nobody was found or the offer was declined, so that leaving the
            // box again unedited does not repeat the question.
            booNifCambiado = false;
        } else if (intIndice == intPROVINCIA) {
            QString strTexto = caja.Text();
            // The whole box must match, whatever its case and surrounding blanks; the replacement
            // is made before the search below.
            if (T::UCase(T::Trim(strTexto)) == u"SALVENA") strTexto = QStringLiteral("SALVERA");
            int32_t lngCodigo = 0;
            // The code found is not kept, since PAN_MEM works it out again from the description;
            // only the text goes back to the box.
            BuscarProvincia(strTexto, strIdioma, lngCodigo);
            caja.setText(strTexto);
        } else if (intIndice == intCP) {
            // "00000" and text without a leading number both have the value 0 and are blanked.
            // This must come before the refresh, because PAN_MEM would complete them as if they
            // were a code.
            if (T::Val(T::Trim(caja.Text())) == 0) caja.setText(QString());
        }
        // Applies to every box, not just the three above. After a person's data has been accepted,
        // MEM_PAN has already cleared the flag and no second refresh is made.
        if (booCambiado) RefrescarPantalla();
    } catch (const std::exception&) {
    }
}

// Offers to fill the screen from a person already stored under this NIF. It returns true only when
// the user accepted and the data was painted; an empty NIF, nobody found, a refusal or an error
// all give false.
bool F_PRESENTADOR::booRecuperarDatosPersonaExistente(const QString& p_strNif) {
    try {
        if (T::Trim(p_strNif).isEmpty()) return false;
        ClsPersona objPersona;
        Coleccion colPersona;
        if (!objPersona.booBAS_MEM(colPersona, p_strNif)) return false;
        // A stored person without a name is not worth offering, so the user is not asked.
        if (T::Trim(strLeer(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), colPersona)).isEmpty())
            return false;
        if (Plataforma::MsgBox(ObtenerMensaje(QStringLiteral("CLS"), 4, strIdioma),
                               Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Informacion,
                               windowTitle()) != Plataforma::RespuestaDialogo::Si)
            return false;
        // The current screen is read first, so that the person's data is laid over a complete
        // record and not over an empty collection.
        Coleccion col;
        PAN_MEM(col);
        objPersona.TraspasarDatosPersonales(colPersona, col, strPRESENTADOR);
        // The contact as it will be saved (the submitter's name when it is its own contact).
        Calcular(col);
        MEM_PAN(col);
        return true;
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Recuperar datos persona existente"));
        return false;
    }
}

// Opens the list for one of the two boxes with a button: index 0 is Siglas, the other is the
// province. The box is found through the screen manager by its property name, not through Txt, and
// nothing happens if the manager cannot supply it.
void F_PRESENTADOR::cmdL_Click(int intIndice) {
    try {
        const QString strLista = intIndice == 0 ? QStringLiteral("SIGLAS") : strPROVINCIAS;
        const QString strPropiedad = intIndice == 0 ? QStringLiteral("SIGLAS") : QStringLiteral("PROVINCIA");
        const auto lista = Lista(strLista);
        if (!goGestorPantallas || !lista) {
            Informar(strERR_SIN_OBJETO, QString());
            return;
        }
        QObject* control = nullptr;
        if (!goGestorPantallas->booObtenerReferenciaControl(*this, strNombre, strPRESENTADOR, strPropiedad,
                                                            control))
            return;
        auto* caja = qobject_cast<ctlTextBox*>(control);
        if (!caja) return;
        // Opened on the box's value.
        QString strCodigo = caja->Text(), strDescripcion;
        if (!goGestorPantallas->booDesplegarListaDescripciones(
                lista, strIdioma, strCodigo, strDescripcion, gstrTITULO, 0, 0, true, QString(), QString())) {
            // Nothing chosen: the keyboard goes on from the box, not from the list button.
            caja->Enfocar();
            return;
        }
        // Siglas shows the code itself, while the province shows its description; in both cases
        // the code is also kept in the box.
        caja->setText(intIndice == 0 ? strCodigo : strDescripcion);
        caja->setstrCodigo(strCodigo);
        caja->Enfocar();
    } catch (const std::exception& e) {
        // Here strDescripcion is the function again: the local text of that name, which hides it
        // above, ended with the try block.
        Informar(strDescripcion(e), QString());
    }
}

// Button 0 stores and button 1 cancels. The window closes on accepting only if the data was
// stored; after a failed validation or an error it stays open for correction.
void F_PRESENTADOR::Cmd_Click(int intIndice) {
    // Pressed by its access key the button takes the focus first, so that the box being left
    // has its checks and derived values done, as with a click.
    if (QWidget* foco = focusWidget(); foco && foco != Cmd[intIndice] && isActiveWindow())
        Cmd[intIndice]->setFocus(Qt::ShortcutFocusReason);
    // Lets pending events run, among them those left by the change of focus, before the screen is
    // read or the window closed.
    QCoreApplication::processEvents();
    if (intIndice == 1) {
        reject();
        return;
    }
    const QString strTitulo = QString::fromUtf8("Acción");
    // A new collection, so that Datos stays as it was handed in. It is shared because
    // DatosGrabados keeps it after a successful save.
    auto col = std::make_shared<Coleccion>();
    bool booFallo = false;
    bool booGrabado = false;
    try {
        PAN_MEM(*col);
        const auto rec = Registro(*col, strPRESENTADOR);
        if (!rec) {
            // A NIF other than the one loaded is stored as a new record. When the window was
            // opened without a NIF, strNifOriginal is empty and any NIF typed differs from it.
            booFallo = true;
        } else if (strLeer(strPRESENTADOR, QStringLiteral("NIF"), *rec) != strNifOriginal) {
            booRegistroNuevo = true;
        }
        if (!booFallo) {
            QString strPropiedad;
            // When validation names the field at fault, the focus goes to it; with no name the
            // focus stays where it is.
            if (!m_objPresentador->booValidar(*col, strPropiedad, strIdioma)) {
                booFallo = true;
                if (!T::Trim(strPropiedad).isEmpty() && goGestorPantallas)
                    goGestorPantallas->Enfocar(strPRESENTADOR, strPropiedad, *this, strNombre);
            }
        }
        if (!booFallo) booGrabado = m_objPresentador->booMEM_BAS(*col, booRegistroNuevo, strIdioma, false);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
        booGrabado = false;
    }
    // Emptied on each attempt to accept, so that it never holds data from an earlier one; it is
    // filled again only when this attempt was stored.
    DatosGrabados.reset();
    if (booGrabado) {
        DatosGrabados = col;
        accept();
    }
}

} // namespace PAZ83
