/*
 * Collects a search text, a column and a way of matching, and hands them on as public fields plus
 * a state; the searching is done elsewhere. Cargar fills the controls once, at the first show,
 * from those same fields, so they must be set before the dialog is shown. After that the buttons
 * lead to setEstado, which stores the state and emits EstadoCambiado. Closing is also asked for
 * through the state, so whoever follows the signal decides when the window goes.
 */
#include "frmListaBuscar.h"

#include "Twips.h"
#include "Recursos.h"
#include "clsControlLista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

namespace {

void Colocar(QWidget* w, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    w->setGeometry(Plataforma::Px(x), Plataforma::Px(y), Plataforma::Px(ancho), Plataforma::Px(alto));
}

} // namespace

frmListaBuscar::frmListaBuscar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(u"frmListaBuscar"_s);
    setModal(false);
    setFixedSize(Plataforma::Px(6420), Plataforma::Px(1425));
    const int32_t lblTop[] = {225, 630, 1050};
    for (int i = 0; i < 3; ++i) {
        m_lblBuscar[i] = new QLabel(this);
        m_lblBuscar[i]->setObjectName(u"lblBuscar"_s);
        m_lblBuscar[i]->setProperty("Index", i);
        Colocar(m_lblBuscar[i], 45, lblTop[i], 960, 225);
    }
    m_txtBuscar = new QLineEdit(this);
    m_txtBuscar->setObjectName(u"txtBuscar"_s);
    Colocar(m_txtBuscar, 1095, 180, 3585, 285);
    m_cboCampo = new QComboBox(this);
    m_cboCampo->setObjectName(u"cboBuscar"_s);
    m_cboCampo->setProperty("Index", 0);
    Colocar(m_cboCampo, 1095, 585, 2685, 315);
    m_cboCoincidir = new QComboBox(this);
    m_cboCoincidir->setObjectName(u"cboBuscar"_s);
    m_cboCoincidir->setProperty("Index", 1);
    Colocar(m_cboCoincidir, 1095, 1005, 2685, 315);
    const int32_t cmdTop[] = {165, 585, 1005};
    for (int i = 0; i < 3; ++i) {
        m_cmdBuscar[i] = new QPushButton(this);
        m_cmdBuscar[i]->setObjectName(u"cmdBuscar"_s);
        m_cmdBuscar[i]->setProperty("Index", i);
        // An auto-default button that gets the focus would take over Enter. With it off, Enter
        // stays with the default button, index 0.
        m_cmdBuscar[i]->setAutoDefault(false);
        Colocar(m_cmdBuscar[i], 4755, cmdTop[i], 1530, 315);
    }
    m_cmdBuscar[0]->setDefault(true);
    // Tab goes through the fields and the buttons in their order on the window.
    setTabOrder(m_txtBuscar, m_cboCampo);
    setTabOrder(m_cboCampo, m_cboCoincidir);
    setTabOrder(m_cboCoincidir, m_cmdBuscar[0]);
    setTabOrder(m_cmdBuscar[0], m_cmdBuscar[1]);
    setTabOrder(m_cmdBuscar[1], m_cmdBuscar[2]);

    connect(m_cmdBuscar[0], &QPushButton::clicked, this, [this] { Pedir(false); });
    connect(m_cmdBuscar[1], &QPushButton::clicked, this, [this] { Pedir(true); });
    connect(m_cmdBuscar[2], &QPushButton::clicked, this, [this] { setEstado(intCERRAR); });
    connect(m_txtBuscar, &QLineEdit::textChanged, this, [this] { ActualizarBotones(); });
    m_txtBuscar->installEventFilter(this);
}

frmListaBuscar::~frmListaBuscar() = default;

void frmListaBuscar::setEstado(int16_t intEstado) {
    // The field is set before the signal goes out, so a slot that calls Estado() reads the new
    // value. An unchanged state is sent too: two first searches in a row emit 5 twice.
    m_intEstado = intEstado;
    emit EstadoCambiado(intEstado);
}

void frmListaBuscar::showEvent(QShowEvent* evento) {
    if (!m_booCargado) Cargar();
    QDialog::showEvent(evento);
}

void frmListaBuscar::Cargar() {
    m_booCargado = true;
    setEstado(intCARGANDO);
    const int16_t d = intIdioma;
    setWindowTitle(strCargarRecurso(105 + d));
    m_lblBuscar[0]->setText(strCargarRecurso(105 + d));
    m_lblBuscar[1]->setText(strCargarRecurso(106 + d));
    m_lblBuscar[2]->setText(strCargarRecurso(107 + d));
    m_cmdBuscar[0]->setText(strCargarRecurso(102 + d));
    m_cmdBuscar[1]->setText(strCargarRecurso(103 + d));
    m_cmdBuscar[2]->setText(strCargarRecurso(104 + d));

    {
        // textChanged is held back while the saved text goes in; the call after this block updates
        // the buttons once, whether or not there was a text.
        const QSignalBlocker bloqueo(m_txtBuscar);
        if (!strTextoBusqueda.trimmed().isEmpty()) {
            m_txtBuscar->setText(strTextoBusqueda);
            m_txtBuscar->setCursorPosition(0);
        }
    }
    ActualizarBotones();

    // Only the columns the user sees, by their captions.
    int lngElegida = -1;
    if (colCampos) {
        // n counts the entries of colCampos, hidden ones included, because intIndexCampo refers to
        // that collection and not to the combo. With columns A, B of width 0 and C, and
        // intIndexCampo 2, C becomes row 1 of the combo and lngElegida is 1. If the wanted column
        // is hidden, lngElegida stays -1 and row 0 is chosen.
        int32_t n = 0;
        for (const Plataforma::Variante& v : *colCampos) {
            auto col = v.objComo<clsControlLista>();
            if (col && !col->strEtiqueta.trimmed().isEmpty() && col->lngAncho > 0) {
                if (n == intIndexCampo) lngElegida = m_cboCampo->count();
                m_cboCampo->addItem(col->strEtiqueta);
            }
            ++n;
        }
    }
    // This order gives intIndexCoincidir its meaning: row 0 shows text 118, row 1 text 116 and row
    // 2 text 117.
    for (int32_t k : {118, 116, 117})
        m_cboCoincidir->addItem(strCargarRecurso(k + d));
    if (m_cboCampo->count() > 0) m_cboCampo->setCurrentIndex(lngElegida >= 0 ? lngElegida : 0);
    if (intIndexCoincidir >= 0 && intIndexCoincidir < m_cboCoincidir->count())
        m_cboCoincidir->setCurrentIndex(intIndexCoincidir);
    // The width must be final before the window is centred, since the position is worked out from
    // it.
    AjustarATextos();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.left() + (r.width() - width()) / 2,
             r.top() + (r.height() - height()) / 2 + Plataforma::Px(150));
    }
    setEstado(intESPERANDO);
}

void frmListaBuscar::AjustarATextos() {
    // The window keeps its design where the texts fit; a longer text (Basque ones are) widens its
    // control, and the controls to its right and the window move with it.
    using Plataforma::Px;
    int intEtiquetas = Px(960);
    for (QLabel* l : m_lblBuscar)
        intEtiquetas = std::max(intEtiquetas, l->sizeHint().width());
    for (QLabel* l : m_lblBuscar)
        l->resize(intEtiquetas, l->height());
    const int intCampos = Px(45) + intEtiquetas + Px(90);
    m_txtBuscar->move(intCampos, m_txtBuscar->y());
    int intDerecha = m_txtBuscar->geometry().right();
    for (QComboBox* c : {m_cboCampo, m_cboCoincidir}) {
        c->setGeometry(intCampos, c->y(), std::max(Px(2685), c->sizeHint().width()), c->height());
        intDerecha = std::max(intDerecha, c->geometry().right());
    }
    int intBotones = Px(1530);
    for (QPushButton* b : m_cmdBuscar)
        intBotones = std::max(intBotones, b->sizeHint().width());
    // In design units the text box ends at 1095 + 3585 = 4680, and 75 more gives the usual 4755.
    // Labels 200 wider move the fields to 1295, the buttons to 4955 and the window's width to 4955
    // + 1530 + 135 = 6620, rounding aside.
    const int intX = std::max(Px(4755), intDerecha + Px(75));
    for (QPushButton* b : m_cmdBuscar)
        b->setGeometry(intX, b->y(), intBotones, b->height());
    setFixedSize(std::max(Px(6420), intX + intBotones + Px(135)), height());
}

void frmListaBuscar::ActualizarBotones() {
    const bool booTexto = !m_txtBuscar->text().trimmed().isEmpty();
    m_cmdBuscar[0]->setEnabled(booTexto);
    m_cmdBuscar[1]->setEnabled(booTexto);
}

int16_t frmListaBuscar::intIndiceCampo(const QString& strEtiqueta) const {
    if (!colCampos) return 0;
    int16_t n = 0;
    for (const Plataforma::Variante& v : *colCampos) {
        auto col = v.objComo<clsControlLista>();
        if (col && col->strEtiqueta == strEtiqueta) return n;
        ++n;
    }
    return 0;
}

void frmListaBuscar::Pedir(bool booSiguiente) {
    // A button disabled while the text is blank can still be reached by Enter.
    if (m_txtBuscar->text().trimmed().isEmpty()) return;
    // The request is stored whole before setEstado, because directly connected slots run inside
    // that call and may read it. A combo with no row chosen reports -1, which is stored as 0. This
    // class raises the two flags but does not lower them.
    strTextoBusqueda = m_txtBuscar->text();
    intIndexCampo = intIndiceCampo(m_cboCampo->currentText());
    intIndexCoincidir = static_cast<int16_t>(std::max(0, m_cboCoincidir->currentIndex()));
    if (booSiguiente)
        booBuscarSig = true;
    else
        booBuscar = true;
    setEstado(booSiguiente ? intBUSCAR_SIGUIENTE : intBUSCAR_PRIMERO);
}

bool frmListaBuscar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_txtBuscar && evento->type() == QEvent::FocusIn) {
        // The filter runs before the line edit handles the event, so this is the position from
        // before Qt changes it. The later selection goes from here to the end of the text: with
        // "casa" and the cursor at 2, "sa" is selected. Qt cuts the excess length.
        const int lngInicio =
            m_txtBuscar->hasSelectedText() ? m_txtBuscar->selectionStart() : m_txtBuscar->cursorPosition();
        // After Qt's own focus handling, which may select or move the cursor.
        QTimer::singleShot(0, m_txtBuscar, [this, lngInicio] {
            m_txtBuscar->setSelection(lngInicio, static_cast<int>(m_txtBuscar->text().size()));
        });
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmListaBuscar::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        m_txtBuscar->setFocus(Qt::ActiveWindowFocusReason);
    else
        RecuperarFoco();
}

void frmListaBuscar::RecuperarFoco() {
    // The dialog keeps the focus while it is open; a modal box or a menu shown meanwhile
    // keeps it until it goes.
    QTimer::singleShot(0, this, [this] {
        // These tests run when the timer fires, once the change of window has settled. In the
        // closing state the dialog lets the focus go.
        if (m_intEstado == intCERRAR || !isVisible() || isActiveWindow()) return;
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
        raise();
        activateWindow();
    });
}

void frmListaBuscar::closeEvent(QCloseEvent* evento) {
    // The list control unloads the dialog; closing it any other way asks it to.
    if (m_intEstado != intCERRAR) {
        evento->ignore();
        setEstado(intCERRAR);
        return;
    }
    QDialog::closeEvent(evento);
}

void frmListaBuscar::reject() {
    // QDialog calls reject for Escape. The base version is not called, so the window is not hidden
    // here; only the state changes.
    setEstado(intCERRAR);
}

} // namespace PAZ83
