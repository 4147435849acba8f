/*
 * Lays out, in code, a fixed-size modal dialog holding the start position and the length of one
 * import field. The constructor creates the controls with Spanish captions and gives the
 * translatable ones a tag. The first showing runs Form_Load, which hands the whole dialog to the
 * manager's message object so that the tagged texts are replaced. From then on an event filter
 * watches the two boxes and tidies their contents as focus comes and goes. The manager has to be
 * set before the first showing, and closing through done drops it.
 */
#include "F_MOD_CAMPO.h"

#include "B_Ventanas.h"
#include "Dialogos.h"
#include "Texto.h"
#include "Variante.h"
#include "clsGesImportacion.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <exception>

namespace ZJ05_GESIMPORTACION {

namespace {

using ZJ05_GESPRE::B_Ventanas::Colocar;
using ZJ05_GESPRE::B_Ventanas::FuenteProporcional;
using ZJ05_GESPRE::B_Ventanas::Px;

// Point size of each font built here, so the bold and underlined labels keep the same size as the
// dialog's own text.
constexpr double dblPUNTOS = 8.25;

// Position and size are in twips, as passed to Colocar. szTag is null for the data labels, which
// get no "Tag" property and so keep their caption until it is set from outside.
struct Etiqueta {
    int intIzquierda, intArriba, intAncho, intAlto;
    const char* szCaption;
    const char* szTag;
};

// lbl(0) to lbl(6), in twips of the frame.
const Etiqueta ETIQUETAS[7] = {
    {120, 300, 1140, 255, "$Registro", "M_REGISTRO"},
    {120, 630, 1140, 255, "$Campo", "M_CAMPO"},
    {120, 1500, 1740, 255, "$Posición inicial", "M_POSICION_INICIAL"},
    {120, 2280, 1740, 255, "$Longitud", "M_LONGITUD"},
    {2940, 1380, 2100, 780,
     "$(La primera posicón derá la 1. Si no desea importar este campo consigne 0 en la posición inicial).",
     "M_AVISO_POSICION"},
    {2940, 2280, 1320, 255, "$Longitud máxima", "M_LONGITUD_MAXIMA"},
    {120, 2760, 4920, 255, "$La longitud de este campo no es modificable", "M_AVISO_LONGITUD"},
};

} // namespace

// The controls are created with the dialog or the frame as parent, so Qt deletes them with it; the
// raw pointers kept in the arrays own nothing.
F_MOD_CAMPO::F_MOD_CAMPO(QWidget* parent) : QDialog(parent), m_fra(new QFrame(this)) {
    setObjectName(QStringLiteral("F_MOD_CAMPO"));
    // A fixed dialog border without minimise or maximise buttons, off the task bar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(FuenteProporcional(dblPUNTOS));
    setFixedSize(Px(5400), Px(4260));

    m_fra->setObjectName(QStringLiteral("Fra"));
    m_fra->setFrameShape(QFrame::Box);
    m_fra->setFrameShadow(QFrame::Sunken);
    Colocar(*m_fra, 120, 60, 5160, 3480);

    // Controls of one group share an object name and are told apart by their "Index" property,
    // which equals their position in the array.
    for (int i = 0; i < 7; ++i) {
        const Etiqueta& e = ETIQUETAS[i];
        m_lbl[i] = new QLabel(QString::fromUtf8(e.szCaption), m_fra);
        m_lbl[i]->setObjectName(QStringLiteral("lbl"));
        m_lbl[i]->setProperty("Index", i);
        m_lbl[i]->setProperty("Tag", QString::fromLatin1(e.szTag));
        Colocar(*m_lbl[i], e.intIzquierda, e.intArriba, e.intAncho, e.intAlto);
    }
    // The notice about the start position is far longer than its 2100 twips, so it wraps over
    // several lines from the top of its area.
    m_lbl[4]->setWordWrap(true);
    m_lbl[4]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont fSubrayada = FuenteProporcional(dblPUNTOS);
    fSubrayada.setUnderline(true);
    m_lbl[6]->setFont(fSubrayada);

    const Etiqueta DATOS[4] = {
        {1320, 300, 3720, 255, "Descripción del registro", nullptr},
        {1320, 630, 3720, 255, "Descripción del campo", nullptr},
        {120, 1080, 4920, 255, "Obligatoriedad", nullptr},
        {4320, 2280, 720, 255, "Cantidad", nullptr},
    };
    QFont fNegrita = FuenteProporcional(dblPUNTOS, true);
    QFont fNegritaSubrayada = fNegrita;
    fNegritaSubrayada.setUnderline(true);
    for (int i = 0; i < 4; ++i) {
        const Etiqueta& e = DATOS[i];
        m_lblDato[i] = new QLabel(QString::fromUtf8(e.szCaption), m_fra);
        m_lblDato[i]->setObjectName(QStringLiteral("lblDato"));
        m_lblDato[i]->setProperty("Index", i);
        // The record and field descriptions (0 and 1) are plain bold; the mandatory mark and the
        // maximum length (2 and 3) are underlined as well.
        m_lblDato[i]->setFont(i < 2 ? fNegrita : fNegritaSubrayada);
        Colocar(*m_lblDato[i], e.intIzquierda, e.intArriba, e.intAncho, e.intAlto);
    }
    m_lblDato[3]->setAlignment(Qt::AlignCenter);

    const int intArribaLinea[2] = {1005, 180};
    for (int i = 0; i < 2; ++i) {
        m_line1[i] = new QFrame(m_fra);
        m_line1[i]->setObjectName(QStringLiteral("Line1"));
        m_line1[i]->setProperty("Index", i);
        m_line1[i]->setFrameShape(QFrame::HLine);
        m_line1[i]->setFrameShadow(QFrame::Sunken);
        Colocar(*m_line1[i], 60, intArribaLinea[i], 5040, 30);
    }

    const int intArribaTxt[2] = {1470, 2250};
    for (int i = 0; i < 2; ++i) {
        m_txt[i] = new QLineEdit(m_fra);
        m_txt[i]->setObjectName(QStringLiteral("txt"));
        m_txt[i]->setProperty("Index", i);
        m_txt[i]->setAlignment(Qt::AlignCenter);
        Colocar(*m_txt[i], 1920, intArribaTxt[i], 900, 315);
        m_txt[i]->installEventFilter(this);
    }

    const char* CAPTIONS[2] = {"&Aceptar", "&Cancelar"};
    const char* TAGS[2] = {"M_ACEPTAR", "M_CANCELAR"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(QString::fromLatin1(CAPTIONS[i]), this);
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        m_cmd[i]->setProperty("Index", i);
        m_cmd[i]->setProperty("Tag", QString::fromLatin1(TAGS[i]));
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in
        // one of the boxes would press a button.
        m_cmd[i]->setAutoDefault(false);
        Colocar(*m_cmd[i], 2760 + i * 1320, 3690, 1215, 390);
    }
}

F_MOD_CAMPO::~F_MOD_CAMPO() = default;

void F_MOD_CAMPO::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when the window is
    // restored, and must not load again. The flag is set before Form_Load so that a show event
    // arriving while its message box is up does not start a second load.
    if (!m_booCargado && !event->spontaneous()) {
        m_booCargado = true;
        Form_Load();
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, false);
    }
    QDialog::showEvent(event);
}

void F_MOD_CAMPO::Form_Load() {
    // The caption stays; every control with a tag takes the text of its tag.
    if (!objGestorImportacion || !objGestorImportacion->objGestorMensajes()) {
        // The dialog still opens after this box, with the captions given in the constructor.
        Plataforma::MsgBox(QStringLiteral("El editor de campos no tiene gestor de importación."),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Form Load"));
        return;
    }
    objGestorImportacion->objGestorMensajes()->CargarMensajes(*this, QString());
}

bool F_MOD_CAMPO::eventFilter(QObject* objeto, QEvent* evento) {
    auto* txt = qobject_cast<QLineEdit*>(objeto);
    // The cast gives null for an object that is not a line edit, and m_txt[1] is itself still null
    // while the first box is being built; the null test keeps the two from matching.
    if (txt != nullptr && (txt == m_txt[0] || txt == m_txt[1])) {
        if (evento->type() == QEvent::FocusIn) {
            // After the click that gave the focus, which would place the cursor instead.
            QTimer::singleShot(0, txt, [txt] { txt->selectAll(); });
        } else if (evento->type() == QEvent::FocusOut) {
            // The filter runs before the box handles the event itself, so the number is in place
            // by the time focus has gone. setText also clears the undo history, so the text as
            // typed cannot be brought back.
            txt->setText(Plataforma::Variante(Plataforma::Texto::Val(txt->text())).strCStr());
        }
    }
    // The event is passed on in each case: the filter only adds to the box's normal focus
    // handling.
    return QDialog::eventFilter(objeto, evento);
}

void F_MOD_CAMPO::done(int r) {
    // The base class hides the dialog and emits finished first, so a handler of that signal can
    // still use the manager. m_booCargado stays true, so a later showing keeps the texts already
    // loaded.
    QDialog::done(r);
    objGestorImportacion.reset();
}

} // namespace ZJ05_GESIMPORTACION
