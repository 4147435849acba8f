/*
 * Common base of the library's dialogs: a modal window of fixed size whose layout is given in
 * twips. Its factory methods create a control, name it, place it and return it; the parent widget
 * owns it, so the caller must not delete it. The first showing runs Form_Load once, and
 * InicializarPantalla then lets the run's managers set up the window. The run is held by reference
 * and must outlive the window.
 */
#include "VentanaDA.h"

#include "B_Utilidades_Comun.h"
#include "BFG_FIC.h"
#include "PRINCIPAL.h"
#include "Twips.h"
#include "clsDefinicionPantalla.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace DAZJ05 {

using Plataforma::Px;

namespace {

// The design's font: small and proportional, so that the twips layout holds its texts.
QFont Fuente() {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

// A negative index marks a control that stands alone; from 0 up it is kept as the "Index"
// property, which tells apart controls created under the same name.
void Nombrar(QObject& o, const QString& strNombre, int intIndice) {
    o.setObjectName(strNombre);
    if (intIndice >= 0) o.setProperty("Index", intIndice);
}

// Positions count from the parent's corner, so a control inside a frame is placed relative to that
// frame, not to the window.
void Colocar(QWidget& w, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    w.setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
}

} // namespace

// CustomizeWindowHint turns off the default title bar, so only the listed parts appear: title,
// system menu and close button, with none to minimise or maximise.
VentanaDA::VentanaDA(clsEjecucion& p_Ejecucion, const QString& strNombre, int32_t lngAncho, int32_t lngAlto,
                     bool booEnterComoTab, QWidget* parent)
    : QDialog(parent ? parent : Propietaria(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                   Qt::MSWindowsFixedSizeDialogHint),
      m_run(p_Ejecucion) {
    setObjectName(strNombre);
    setModal(true);
    setFont(Fuente());
    setFixedSize(Px(lngAncho), Px(lngAlto));
    if (booEnterComoTab) new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

VentanaDA::~VentanaDA() = default;

// The modal window comes first so that a dialog opened from another dialog belongs to it and stays
// above it. With no active window the result is null and the new dialog has no owner.
QWidget* VentanaDA::Propietaria() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

bool VentanaDA::booVasco() const {
    return PRINCIPAL::strLetraIdioma(strIdioma) == QLatin1String("E");
}

// Loading waits for the first showing because by then the derived window is fully constructed and
// values set after construction, such as strIdioma, are in place. The flag is raised before
// Form_Load, so a show event arriving during it, or after a later hide, does not load again.
void VentanaDA::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(evento);
}

// A null padre puts the control directly on the window; the other factories follow the same rule.
QGroupBox* VentanaDA::Marco(QWidget* padre, const QString& strNombre, int intIndice, int32_t x, int32_t y,
                            int32_t w, int32_t h) {
    auto* c = new QGroupBox(padre ? padre : this);
    Nombrar(*c, strNombre, intIndice);
    Colocar(*c, x, y, w, h);
    return c;
}

QLabel* VentanaDA::Etiqueta(QWidget* padre, const QString& strNombre, int intIndice, const QString& strTexto,
                            int32_t x, int32_t y, int32_t w, int32_t h) {
    auto* c = new QLabel(strTexto, padre ? padre : this);
    Nombrar(*c, strNombre, intIndice);
    // Above its box: the text from the top, clear of the box below it.
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(*c, x, y, w, h);
    return c;
}

QPushButton* VentanaDA::Boton(QWidget* padre, const QString& strNombre, int intIndice,
                              const QString& strTexto, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto* c = new QPushButton(strTexto, padre ? padre : this);
    Nombrar(*c, strNombre, intIndice);
    // Enter presses the button that has the focus (from a field it moves on instead).
    c->setAutoDefault(true);
    Colocar(*c, x, y, w, h);
    return c;
}

QPushButton* VentanaDA::BotonImagen(QWidget* padre, const QString& strNombre, int intIndice,
                                    const QString& strFichero, const QString& strAyuda, int32_t x, int32_t y,
                                    int32_t w, int32_t h) {
    // Built through Boton with no text, so naming, placing and the Enter key work as on any other
    // button.
    QPushButton* c = Boton(padre, strNombre, intIndice, QString(), x, y, w, h);
    const QString strRuta = BFG_FIC::strComponerRuta(m_run.strRutaImagenes, strFichero);
    if (QFile::exists(strRuta)) {
        c->setIcon(QIcon(strRuta));
        // Eight pixels less than the button each way leaves a margin of about four on every side
        // of the picture.
        c->setIconSize(QSize(Px(w) - 8, Px(h) - 8));
    } else {
        // Without its picture the button still says what it does.
        c->setText(strAyuda.left(3));
    }
    // Set in both cases: a button with a picture has no text, and this name is what a screen
    // reader can announce.
    c->setToolTip(strAyuda);
    c->setAccessibleName(strAyuda);
    return c;
}

PAZ83::ctlTextBox* VentanaDA::Caja(QWidget* padre, const QString& strNombre, int intIndice, int32_t x,
                                   int32_t y, int32_t w, int32_t h) {
    auto* c = new PAZ83::ctlTextBox(padre ? padre : this);
    Nombrar(*c, strNombre, intIndice);
    // The screen manager gives the focus to the control, which hands it to its inner box.
    c->setFocusPolicy(Qt::StrongFocus);
    // The height has a floor of 19 pixels: a design height that converts to 17 gives a box
    // reaching 2 pixels lower than designed.
    c->setGeometry(Px(x), Px(y), Px(w), std::max(Px(h), 19));
    return c;
}

QCheckBox* VentanaDA::Casilla(QWidget* padre, const QString& strNombre, int intIndice,
                              const QString& strTexto, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto* c = new QCheckBox(strTexto, padre ? padre : this);
    Nombrar(*c, strNombre, intIndice);
    Colocar(*c, x, y, w, h);
    return c;
}

QComboBox* VentanaDA::Lista(QWidget* padre, const QString& strNombre, int intIndice, int32_t x, int32_t y,
                            int32_t w, int32_t h) {
    auto* c = new QComboBox(padre ? padre : this);
    Nombrar(*c, strNombre, intIndice);
    c->setEditable(false);
    Colocar(*c, x, y, w, h);
    return c;
}

// Needs a run whose screen manager is still alive, since it is used without a test. A screen with
// no definition skips the first step but can still get its interface, which also requires the
// object manager.
void VentanaDA::InicializarPantalla(const QString& strPantalla, bool booInterfaz) {
    auto& gp = *m_run.goGestorPantallas;
    if (const auto def = gp.Definicion(strPantalla)) def->booInicializarPantalla(*this, strIdioma, false);
    if (booInterfaz && m_run.goGestorObjetos)
        gp.InicializarInterfaz(*this, *m_run.goGestorObjetos, strPantalla, strIdioma);
}

// Callers pass null for an exception that is not a std::exception; the box then shows the fixed
// text.
void VentanaDA::InformarError(const QString& strTitulo, const std::exception* e) const {
    PRINCIPAL::Informar(e ? QString::fromUtf8(e->what()) : QStringLiteral("Error inesperado."), strTitulo);
}

} // namespace DAZJ05
