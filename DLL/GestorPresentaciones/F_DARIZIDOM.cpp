/*
 * Asks whether to open the DariziDom page and, on Yes, opens it in the browser.
 * booConectarDariziDom runs the whole exchange: it reads the settings from an INI file, shows the
 * window without making it modal and waits in a local event loop for the answer. Buttons, Esc and
 * the close box all end in Descargar, which hides the window and stops that loop. The buttons, and
 * Esc acting as No, also write the Mostrar setting, which decides whether a later call shows the
 * window at all.
 */
#include "F_DARIZIDOM.h"

#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Sistema.h"
#include "Texto.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using B_Ventanas::Px;

namespace {

// These three defaults are Spanish and stay in use for each text the caller leaves empty, whatever
// the language; only the button captions follow it.
const QString strPREGUNTA_DEFECTO =
    QStringLiteral("¿Desea Acceder a la página de DariziDom para realizar la transmisión de la declaración?");
const QString strCHECK_DEFECTO = QStringLiteral("No volver a preguntar.");
const QString strAVISO_DEFECTO =
    QStringLiteral("Para transmitir por Internet, debe estar dado de alta en el sistema DariziDom");

// The service's picture: a globe.
QPixmap ImagenServicio() {
    const int lado = Px(480);
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 keeps the outline inside the picture. With a side of 32 pixels the circle
    // is 29 wide, and the inner ellipse, cut by 30% on both sides, is 29 x 0.4 = 11.6 wide.
    const QRectF rc(1.5, 1.5, lado - 3, lado - 3);
    p.setPen(QPen(QColor(0x10, 0x40, 0x90), 1.5));
    p.setBrush(QColor(0x50, 0x90, 0xE0));
    p.drawEllipse(rc);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rc.adjusted(rc.width() * 0.3, 0, -rc.width() * 0.3, 0));
    p.drawLine(QPointF(rc.left(), rc.center().y()), QPointF(rc.right(), rc.center().y()));
    p.drawLine(QPointF(rc.center().x(), rc.top()), QPointF(rc.center().x(), rc.bottom()));
    return pm;
}

} // namespace

F_DARIZIDOM::F_DARIZIDOM(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_strFichero(
          BFG_FIC::strComponerRuta(Plataforma::strCarpetaPrograma(), QStringLiteral("DARIZIDOM.INI"))),
      m_strPregunta(strPREGUNTA_DEFECTO), m_strCheck(strCHECK_DEFECTO), m_strAviso(strAVISO_DEFECTO) {
    setObjectName(QStringLiteral("F_DARIZIDOM"));
    setWindowTitle(QStringLiteral("DariziDom"));
    setFixedSize(Px(6900), Px(2685));

    m_Img = new QLabel(this);
    m_Img->setObjectName(QStringLiteral("Img"));
    B_Ventanas::Colocar(*m_Img, 240, 540, 480, 480);
    m_Img->setPixmap(ImagenServicio());

    m_lblPregunta = new QLabel(this);
    m_lblPregunta->setObjectName(QStringLiteral("lblPregunta"));
    B_Ventanas::Colocar(*m_lblPregunta, 810, 420, 5625, 585);
    m_lblPregunta->setAlignment(Qt::AlignCenter);
    m_lblPregunta->setWordWrap(true);
    QFont negrita = m_lblPregunta->font();
    negrita.setBold(true);
    m_lblPregunta->setFont(negrita);

    // Two lines high: the notice fills more than one line in either language.
    m_lblAviso = new QLabel(this);
    m_lblAviso->setObjectName(QStringLiteral("lblAviso"));
    B_Ventanas::Colocar(*m_lblAviso, 810, 1035, 5625, 540);
    m_lblAviso->setAlignment(Qt::AlignCenter);
    m_lblAviso->setWordWrap(true);

    m_cmdSi = new QPushButton(this);
    m_cmdSi->setObjectName(QStringLiteral("cmd"));
    m_cmdSi->setProperty("Index", 0);
    B_Ventanas::Colocar(*m_cmdSi, 2220, 1650, 1125, 465);
    // Enter means Yes, unless the focus is on the No button.
    m_cmdSi->setDefault(true);
    connect(m_cmdSi, &QPushButton::clicked, this, [this] { cmd_Click(0); });

    m_cmdNo = new QPushButton(this);
    m_cmdNo->setObjectName(QStringLiteral("cmd"));
    m_cmdNo->setProperty("Index", 1);
    B_Ventanas::Colocar(*m_cmdNo, 3870, 1650, 1125, 465);
    connect(m_cmdNo, &QPushButton::clicked, this, [this] { cmd_Click(1); });

    m_chk = new QCheckBox(this);
    m_chk->setObjectName(QStringLiteral("chk"));
    B_Ventanas::Colocar(*m_chk, 180, 2250, 195, 225);

    m_lblCheck = new QLabel(this);
    m_lblCheck->setObjectName(QStringLiteral("lblCheck"));
    B_Ventanas::Colocar(*m_lblCheck, 450, 2265, 4500, 225);
    // The check box has no text of its own; its caption is this separate label, so clicks on it
    // have to be caught in eventFilter to work the box.
    m_lblCheck->installEventFilter(this);
}

F_DARIZIDOM::~F_DARIZIDOM() = default;

QString F_DARIZIDOM::strLeerValorINI(const QString& strClave, const QString& strDefecto) const {
    return BFG_FINI::strLeerFicheroINI(m_strFichero, strSECCION, strClave, strDefecto);
}

void F_DARIZIDOM::EscribirValorINI(const QString& strClave, const QString& strValor) const {
    // A write that cannot be done says why (the choice would be lost without a word).
    BFG_FINI::EscribirFicheroINI(m_strFichero, strSECCION, strClave, strValor);
}

QString F_DARIZIDOM::strDireccionWWW() const {
    return m_strIdioma == QLatin1String("E") ? m_strDireccionEus : m_strDireccionCas;
}

// Returns true only if the user pressed Yes and the page was opened. False covers No, a closed
// window, a page that could not be opened and a notice switched off in the INI file.
bool F_DARIZIDOM::booConectarDariziDom(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                       const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                       const QString& p_strFicheroConfiguracion) {
    // Has to be settled before the first read below, since the reads and the later write all use
    // m_strFichero.
    if (!p_strFicheroConfiguracion.isEmpty()) m_strFichero = p_strFicheroConfiguracion;
    // Reduced to two values, so later tests can compare exactly: " e " becomes "E", and anything
    // else, the empty text included, becomes "C".
    m_strIdioma =
        T::UCase(T::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    if (!p_strMensajePregunta.isEmpty()) m_strPregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.isEmpty()) m_strCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.isEmpty()) m_strAviso = p_strMensajeAviso;
    // A missing key counts as "S", so without an INI file both the notice and its check box
    // appear.
    m_booMostrarCheck =
        T::UCase(T::Trim(strLeerValorINI(QStringLiteral("MostrarCheck"), QStringLiteral("S")))) ==
        QLatin1String("S");
    const bool booMostrar =
        T::UCase(T::Trim(strLeerValorINI(QStringLiteral("Mostrar"), QStringLiteral("S")))) ==
        QLatin1String("S");
    // The present address is passed as the default, so a missing key leaves it as it is.
    m_strDireccionCas = strLeerValorINI(QStringLiteral("WWWCas"), m_strDireccionCas);
    m_strDireccionEus = strLeerValorINI(QStringLiteral("WWWEus"), m_strDireccionEus);
    // Reset before the early return, so that an answer from an earlier call is not reported again.
    booSiPulsado = false;
    if (!booMostrar) return false;

    Cargar();
    show();
    B_Ventanas::Centrar(*this, false);
    raise();
    activateWindow();
    // Descargar clears booActivo. If the window has been closed by this point the wait is skipped,
    // because nothing would be left to stop the loop.
    if (booActivo) {
        QEventLoop espera;
        m_espera = &espera;
        espera.exec();
        // The loop is a local object, so the pointer must not outlive it; Descargar tests it for
        // null.
        m_espera = nullptr;
    }
    return booSiPulsado;
}

// Runs on each call that shows the window, after the language, texts and settings are known,
// because the constructor leaves the captions empty.
void F_DARIZIDOM::Cargar() {
    m_lblPregunta->setText(m_strPregunta);
    m_lblCheck->setText(m_strCheck);
    const bool booEuskera = m_strIdioma == QLatin1String("E");
    m_cmdSi->setText(booEuskera ? QStringLiteral("&Bai") : QStringLiteral("&Sí"));
    m_cmdNo->setText(booEuskera ? QStringLiteral("&Ez") : QStringLiteral("&No"));
    m_chk->setVisible(m_booMostrarCheck);
    m_lblCheck->setVisible(m_booMostrarCheck);
    m_lblAviso->setText(m_strAviso);
}

bool F_DARIZIDOM::booAbrirConProgramaAsociado(const QString& strDireccion) {
    const bool booEuskera = m_strIdioma == QLatin1String("E");
    const QString strTexto = T::Trim(strDireccion);
    // Only a web page: the address comes from a file the user may write, and anything else
    // (a program, a local file, another scheme) is no login page.
    const QUrl url(strTexto, QUrl::TolerantMode);
    // A bare host name without a scheme is refused too, since its scheme is empty, and so is an
    // https address that names no host.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty()) {
        Plataforma::MsgBox(
            booEuskera ? QStringLiteral("DariziDom-en helbidea ('%1') ez da https helbide osoa; "
                                        "ez da orria ireki.")
                             .arg(strTexto)
                       : QStringLiteral("La dirección de DariziDom ('%1') no es una dirección https "
                                        "completa; no se ha abierto la página.")
                             .arg(strTexto),
            Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion, windowTitle());
        return false;
    }
    // Results above 32 mean success, the convention of ShellExecute; 32 or less leads to the
    // message below.
    if (Plataforma::lngAbrirDocumento(strTexto) > 32) return true;
    Plataforma::MsgBox(
        booEuskera ? QStringLiteral("Ezin izan da '%1' orria nabigatzailean ireki. Egiaztatu "
                                    "nabigatzaile bat instalatuta eta lehenetsita dagoela.")
                         .arg(strTexto)
                   : QStringLiteral("No se ha podido abrir la página '%1' en el navegador. Compruebe "
                                    "que hay un navegador instalado y elegido como predeterminado.")
                         .arg(strTexto),
        Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion, windowTitle());
    return false;
}

void F_DARIZIDOM::cmd_Click(int intIndice) {
    if (intIndice == 0) {
        // The window stays on top of others, so it is hidden first to keep it from covering the
        // browser or an error message.
        hide();
        // If the page cannot be opened the answer stays false, although Yes was pressed.
        if (booAbrirConProgramaAsociado(strDireccionWWW())) booSiPulsado = true;
    }
    // A hidden check box always writes "S".
    EscribirValorINI(QStringLiteral("Mostrar"),
                     m_booMostrarCheck && m_chk->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    // Comes last because it ends the wait: the answer and the setting must be in place before
    // booConectarDariziDom returns. The tick counts with either button, so No with the box ticked
    // writes "N" and the next call returns false without showing anything.
    Descargar();
}

void F_DARIZIDOM::Descargar() {
    booActivo = false;
    hide();
    if (m_espera != nullptr) m_espera->quit();
}

void F_DARIZIDOM::keyPressEvent(QKeyEvent* e) {
    // Esc is the No button, which writes its answer like a click on it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Left to QDialog, Esc would end in reject(), which closes the window without writing the
        // setting.
        m_cmdNo->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void F_DARIZIDOM::closeEvent(QCloseEvent* e) {
    // The close box answers nothing and writes nothing.
    e->accept();
    Descargar();
}

// Replaces the base method, which would hide the window but leave the event loop waiting.
void F_DARIZIDOM::reject() {
    Descargar();
}

bool F_DARIZIDOM::eventFilter(QObject* o, QEvent* e) {
    // The caption is hidden together with the check box, so a box that is not shown cannot be
    // toggled this way.
    if (o == m_lblCheck && e->type() == QEvent::MouseButtonRelease && m_chk->isEnabled()) {
        m_chk->toggle();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace ZJ05_GESPRE
