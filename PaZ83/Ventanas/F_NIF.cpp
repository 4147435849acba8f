/*
 * Asks for a new NIF in a modal dialog and rewrites the old one in the database, with a companion
 * class that configures the dialog. clsModNifPrivada creates the form, registers the tables and
 * follow-up changes in the form's objModNifPublica, and leaves a pointer to itself there. The
 * caller fills in the form's fields before ModificarNif, because the first show moves strNif into
 * m_strNifAnterior. Accept normalises the box, runs the checks of booAceptar from the cheapest to
 * the database rewrite, and stays open on a refusal. The outcome is read from booModificado and
 * strNif once the dialog has closed.
 */
#include "F_NIF.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "BFG_FIC.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorMarImpPA.h"
#include "clsGestorPantallas.h"
#include "clsPerceptor.h"
#include "clsValNIF.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using ApoyoVentanas::Px;
using ApoyoVentanas::RcPx;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;

namespace {

// What leaving the NIF box does to its text: the validation library's automatic formatting.
QString strNormalizarNif(const QString& strTexto) {
    // Automatic formatting is switched on before the text goes in, and the result is read back
    // from the same object.
    ZJ05_ZERARUVI40::clsValNIF val;
    val.booAutoFormato(true);
    val.strValor(strTexto);
    return val.strValor();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// F_NIF

F_NIF::F_NIF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      objModNifPublica(std::make_unique<clsModNifPublica>()) {
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Modificar Nif_"));
    setModal(true);
    setFixedSize(Px(3915), Px(1440));

    auto* fra = new QFrame(this);
    fra->setObjectName(QStringLiteral("Fra"));
    fra->setFrameShape(QFrame::StyledPanel);
    fra->setFrameShadow(QFrame::Sunken);
    // Positions are in the units that RcPx and Px convert: 90 + 3735 = 3825, which leaves the same
    // margin of 90 at the right of the 3915 wide dialog.
    fra->setGeometry(RcPx(90, 60, 3735, 780));

    auto* lbl1 = new QLabel(QStringLiteral("Introduzca el nuevo Nif_"), fra);
    lbl1->setObjectName(QStringLiteral("Lbl"));
    lbl1->setProperty("Index", 1);
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setGeometry(RcPx(60, 75, 3615, 270));

    auto* lbl0 = new QLabel(QStringLiteral("Nif _"), fra);
    lbl0->setObjectName(QStringLiteral("Lbl"));
    lbl0->setProperty("Index", 0);
    lbl0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl0->setGeometry(RcPx(360, 405, 825, 300));

    m_txt = new QLineEdit(fra);
    m_txt->setObjectName(QStringLiteral("txt"));
    m_txt->setProperty("Index", 0);
    m_txt->setFrame(false);
    m_txt->setAlignment(Qt::AlignCenter);
    // The limit also cuts text set by the program, so a longer normalised text is shortened to
    // nine characters. Cmd_Click reads the box again after normalising, so what is checked is what
    // the user sees.
    m_txt->setMaxLength(9);
    m_txt->setGeometry(RcPx(1275, 405, 1650, 300));
    QFont f = m_txt->font();
    f.setBold(true);
    m_txt->setFont(f);
    m_txt->installEventFilter(this);

    m_cmdAceptar = new QPushButton(QStringLiteral("&Aceptar_"), this);
    m_cmdAceptar->setObjectName(QStringLiteral("Cmd"));
    m_cmdAceptar->setProperty("Index", 0);
    m_cmdAceptar->setGeometry(RcPx(765, 945, 1125, 375));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the box would
    // then press one.
    m_cmdAceptar->setAutoDefault(false);
    m_cmdCancelar = new QPushButton(QStringLiteral("&Cancelar_"), this);
    m_cmdCancelar->setObjectName(QStringLiteral("Cmd"));
    m_cmdCancelar->setProperty("Index", 1);
    m_cmdCancelar->setGeometry(RcPx(2025, 945, 1125, 375));
    m_cmdCancelar->setAutoDefault(false);
    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
    setTabOrder(m_txt, m_cmdAceptar);
    setTabOrder(m_cmdAceptar, m_cmdCancelar);

    // The dialog sees Enter before its controls: it moves the focus on, it never accepts.
    new B_Utilidades_Comun::clsEnterComoTab(*this);
}

F_NIF::~F_NIF() = default;

// The list is compared as exact text with the normalised new NIF, so the caller must add each NIF
// in that same form. Adding one twice does no harm.
bool F_NIF::booAgregarNif(const QString& p_strCampoNif) {
    colNifProhibido.append(p_strCampoNif);
    return true;
}

// Loading happens once per dialog object. A second show keeps the first m_strNifAnterior and the
// text in the box, so each change needs a new object.
void F_NIF::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
        if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect r = pantalla->availableGeometry();
            // Half of the free space goes on each side: a frame 300 wide on a screen of 1920
            // starts at (1920 - 300) / 2 = 810. Moving before QDialog::showEvent matters, since
            // that call centres a dialog that has not been placed yet.
            move(r.x() + (r.width() - frameGeometry().width()) / 2,
                 r.y() + (r.height() - frameGeometry().height()) / 2);
        }
    }
    QDialog::showEvent(evento);
    m_txt->setFocus();
}

void F_NIF::Cargar() {
    booModificado = false;
    // The old NIF is kept before strNif is emptied; from then on strNif stays blank until a change
    // succeeds, so a cancelled dialog returns no NIF.
    m_strNifAnterior = strNif;
    strNif.clear();
    ApoyoVentanas::booPonerPantalla(*this, strNombre, strIdioma, QStringLiteral("Form load"));
    // The user always types the new NIF from scratch.
    m_txt->clear();
}

bool F_NIF::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != m_txt) return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString strTexto = tecla->text();
        // A typed "x" goes in as "X" through insert, which replaces the selection and respects the
        // length limit; returning true stops the original key from arriving as well. Ctrl and Alt
        // combinations pass through so that shortcuts and access keys keep working.
        if (strTexto.size() == 1 && strTexto[0].isLower() &&
            !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_txt->insert(strTexto.toUpper());
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, m_txt, [t = m_txt] {
            // The timer fires on a later turn of the event loop, when the focus may already be
            // elsewhere. With the box as its context object, it is dropped if the box is destroyed
            // first.
            if (t->hasFocus()) t->selectAll();
        });
        break;
    case QEvent::FocusOut:
        txt_LostFocus();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void F_NIF::txt_LostFocus() {
    const QString strTexto = strNormalizarNif(m_txt->text());
    // Setting the text moves the cursor and clears the undo history, so an already normalised text
    // is left alone.
    if (strTexto != m_txt->text()) m_txt->setText(strTexto);
}

void F_NIF::Cmd_Click(int p_intIndex) {
    QCoreApplication::processEvents();
    // The previous attempt's result is wiped before anything else, so Cancel and a refused Accept
    // both end with booModificado false and strNif empty.
    booModificado = false;
    strNif.clear();
    // The box as leaving it leaves it, also when the button was pressed by its access key.
    txt_LostFocus();
    const QString strNuevo = m_txt->text();
    // The messages are loaded at each press, in the language the dialog has then. Without a
    // configuration object booCorrecto is false, which also keeps booAceptar from being reached
    // with a null objModNifPrivada.
    bool booCorrecto = objModNifPrivada != nullptr && objModNifPrivada->booCargarMensajes();

    if (p_intIndex == 1) {
        reject();
        return;
    }
    if (p_intIndex != 0) return;

    QString strMensaje;
    if (booCorrecto) booCorrecto = booAceptar(strNuevo, strMensaje);
    if (booCorrecto) {
        // Both results are set before accept(), which ends the modal loop the caller is waiting
        // in.
        strNif = strNuevo;
        booModificado = true;
        accept();
        return;
    }
    // A refusal may come without a text; then nothing is shown and the focus simply returns to the
    // box for another try.
    if (!strMensaje.isEmpty()) Informar(strMensaje, windowTitle());
    m_txt->setFocus();
}

bool F_NIF::booAceptar(const QString& strNuevo, QString& strMensaje) {
    if (strNuevo == m_strNifAnterior) {
        strMensaje = strMSG_NoSeModificoNif;
        return false;
    }
    if (colNifProhibido.contains(strNuevo)) {
        strMensaje = strMensajeProhibido;
        return false;
    }
    {
        // This validator is not asked for automatic formatting: the text has been normalised
        // already and is judged as it stands in the box.
        ZJ05_ZERARUVI40::clsValNIF val;
        val.strValor(strNuevo);
        if (!val.booVal_Correcto()) {
            strMensaje = strMSG_NifIncorrecto;
            return false;
        }
    }
    if (!objModNifPrivada->booValidarNif(strTabla, strNuevo, strMensaje)) return false;

    // A connection of the dialog's own, closed whatever happens.
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    const std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb =
        motor.AbrirBaseDatos(strBaseDatos, false, false, error);
    if (!dtb) {
        strMensaje = error.strDescripcion;
        return false;
    }
    // The destructor closes the connection on every way out, exceptions included. It is declared
    // after dtb, so it runs while the connection object still exists.
    struct Cierre {
        ZJ05_GESBAS::BaseDatos& dtb;
        ~Cierre() { dtb.Cerrar(); }
    } cierre{*dtb};
    bool booExistente = false;
    return objModNifPublica->booModificacionNif(strTabla, strCampo, strMensajeDup, m_strNifAnterior, strNuevo,
                                                *dtb, strMensaje, true, true, true, strcampoOpcional,
                                                varValorOpcional, booExistente);
}

// ---------------------------------------------------------------------------------------------
// clsModNifPrivada

clsModNifPrivada::clsModNifPrivada() : frmNif(std::make_unique<F_NIF>()) {
    clsModNifPublica& pub = *frmNif->objModNifPublica;
    for (const char* tabla : {"PRESENTADOR", "RETENEDOR", "PERCEPTOR"})
        pub.booAgregarTabla(QString::fromLatin1(tabla), QStringLiteral("NIF"));
    pub.strTablaPersonas = QStringLiteral("PERSONAS");
    pub.strCampoNifPersonas = QStringLiteral("NIF");
    pub.strCampoNombrePersonas = QStringLiteral("NOMBRE");
    // A recipient's line that leaves its NIF takes away what a saved certificate of its year was
    // made from, when no other line of that year stays there.
    pub.AgregarCambioAsociado(QStringLiteral("PERCEPTOR"), [](ZJ05_GESBAS::BaseDatos& dtb, const QString& a,
                                                              const QString&, QString& strMensaje) {
        return clsPerceptor::booBorrarCertificadosSinLineas(dtb, a, strMensaje);
    });
    // A withholder's import mark follows its NIF.
    pub.AgregarCambioAsociado(
        QStringLiteral("RETENEDOR"),
        [this](ZJ05_GESBAS::BaseDatos& dtb, const QString& a, const QString& n, QString& strMensaje) {
            // Capturing this is sound because the function is kept by an object that the form
            // owns, and this object owns the form. Returning false reports the failure with the
            // message set here.
            if (ZJ05_GESIMPORTACION::clsGestorMarImpPA().booTrasladarMarca(a, n, dtb)) return true;
            strMensaje = ObtenerMensaje(QStringLiteral("CLS"), 31, strIdioma());
            return false;
        });
    // The path is composed when the object is built, so the working folder global must have its
    // value by then.
    frmNif->strBaseDatos = BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, gstrBD_ESCRITURA);
    frmNif->objModNifPrivada = this;
}

clsModNifPrivada::~clsModNifPrivada() {
    // The form is a member and is destroyed after this body; clearing its pointer first keeps it
    // from calling a configuration that is going away.
    if (frmNif) frmNif->objModNifPrivada = nullptr;
}

bool clsModNifPrivada::booCargarMensajes() {
    if (!frmNif) return false;
    const QString& strIdioma = frmNif->strIdioma;
    frmNif->objModNifPublica->strMSG_NifCoincidente = ObtenerMensaje(QStringLiteral("NIF"), 1, strIdioma);
    frmNif->objModNifPublica->strMSG_DeseaContinuar = ObtenerMensaje(QStringLiteral("NIF"), 2, strIdioma);
    frmNif->objModNifPublica->strMSG_NifNoGrabable = ObtenerMensaje(QStringLiteral("NIF"), 3, strIdioma);
    // The function keeps its own copy of the language, not the reference. A later change of
    // language reaches it when Cmd_Click loads the messages again.
    frmNif->objModNifPublica->fnTextoMotivo = [strIdioma](int32_t n) {
        return ObtenerMensaje(QStringLiteral("CS"), n, strIdioma);
    };
    frmNif->strMSG_NoSeModificoNif = ObtenerMensaje(QStringLiteral("VAL"), 5, strIdioma);
    frmNif->strMSG_NifIncorrecto = ObtenerMensaje(QStringLiteral("VAL"), 1, strIdioma);
    return true;
}

bool clsModNifPrivada::booValidarNif(const QString& p_strObjeto, const QString& p_strNif,
                                     QString& p_strMensaje) {
    // The object name is compared in its trimmed, upper-case form, while the refusal below quotes
    // it as the caller wrote it.
    const QString strObjeto = Plataforma::Texto::UCase(Plataforma::Texto::Trim(p_strObjeto));
    if (strObjeto == QLatin1String("RETENEDOR")) {
        // A lookup that fails finds no withholder.
        if (ExisteRetenedor(p_strNif)) {
            p_strMensaje = ObtenerMensaje(QStringLiteral("CLS"), 1, strIdioma());
            return false;
        }
        return true;
    }
    if (strObjeto == QLatin1String("PERCEPTOR")) return true;
    p_strMensaje =
        QStringLiteral("No se puede modificar Nif del objeto '") + p_strObjeto + QStringLiteral("'.");
    return false;
}

void clsModNifPrivada::ModificarNif() {
    if (frmNif) frmNif->exec();
}

} // namespace PAZ83
