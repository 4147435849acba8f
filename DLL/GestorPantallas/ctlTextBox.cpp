#include "ctlTextBox.h"

#include "BFG_FOR.h"
#include "PropiedadesControl.h"
#include "Texto.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>

namespace PAZ83 {

namespace T = Plataforma::Texto;

namespace {

constexpr int32_t lngBLANCO = 0xFFFFFF;
constexpr int32_t lngNEGRO = 0x000000;
constexpr int32_t lngAZUL = 0xFF0000; // 0x00BBGGRR

QColor ColorDe(int32_t lngColor) {
    return QColor(lngColor & 0xFF, (lngColor >> 8) & 0xFF, (lngColor >> 16) & 0xFF);
}

int32_t lngDeColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

const QString& strDIGITOS() {
    static const QString s = QStringLiteral("0123456789");
    return s;
}

const QString& strLETRAS() {
    static const QString s = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    return s;
}

// Characters a key press never gives: they break the texts the system writes (quotes in its SQL
// texts, delimiters of its file records), and line breaks in a one-line field.
bool booCaracterVetado(char16_t c) {
    switch (c) {
    case u'<':
    case u'>':
    case u'[':
    case u']':
    case u'\'':
    case u'"':
    case u'|':
    case u'*':
    case u'\n':
    case u'\r':
        return true;
    default:
        return false;
    }
}

// What QLineEdit would insert of a key event on its own (its test of acceptable input).
bool booInsertariaQt(const QKeyEvent& e) {
    const QString s = e.text();
    if (s.isEmpty()) return false;
    const QChar c = s.front();
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

} // namespace

// The inner box: every path by which text enters it goes through the control's filter.
class CajaTextoFiltrada : public QLineEdit {
public:
    explicit CajaTextoFiltrada(ctlTextBox& control) : QLineEdit(&control), m_control(control) {}

    bool booConFoco = false;

    void InsertarFiltrado(const QString& strTexto) {
        if (isReadOnly()) return;
        const QString s = m_control.strFiltrarInsercion(strTexto, text().size(), selectedText().size());
        // Character by character, as typed: a digit that a number has no room for stays out.
        for (QChar c : s)
            if (booCabe(c)) insert(QString(c));
    }
    // The text with the character typed where the cursor or the selection is, within the digits
    // of the field's number.
    bool booCabe(QChar c) const {
        QString t = text();
        if (hasSelectedText())
            t.replace(selectionStart(), selectedText().size(), c);
        else
            t.insert(cursorPosition(), c);
        return m_control.booCabenDigitos(t);
    }
    void PegarFiltrado() { InsertarFiltrado(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int intTecla = e->key();
        // Keys that insert nothing: Delete edits, the others the window may answer (next field,
        // default button, cancel).
        if (intTecla == Qt::Key_Return || intTecla == Qt::Key_Enter || intTecla == Qt::Key_Escape ||
            intTecla == Qt::Key_Delete) {
            QLineEdit::keyPressEvent(e);
            return;
        }

        // The character code of the key, as the platform gave it: Ctrl with a letter is its
        // control code whatever text the event carries.
        const Qt::KeyboardModifiers m = e->modifiers();
        const bool booCtrlLetra = (m & Qt::ControlModifier) && !(m & Qt::AltModifier) &&
                                  intTecla >= Qt::Key_A && intTecla <= Qt::Key_Z;
        int intCodigo = -1;
        if (booCtrlLetra) {
            intCodigo = intTecla - Qt::Key_A + 1;
        } else if (intTecla == Qt::Key_Backspace) {
            intCodigo = 8;
        } else if (booInsertariaQt(*e)) {
            if (e->text().size() > 1) {
                InsertarFiltrado(e->text());
                e->accept();
                return;
            }
            intCodigo = e->text().front().unicode();
        } else if (!e->text().isEmpty() && e->text().front().unicode() < 32) {
            intCodigo = e->text().front().unicode();
        }

        if (intCodigo < 0) {
            // No character: moves and deletions, or a paste key without one (Shift+Insert).
            if (e->matches(QKeySequence::Paste)) {
                PegarFiltrado();
                e->accept();
                return;
            }
            QLineEdit::keyPressEvent(e);
            return;
        }

        QChar ch(static_cast<char16_t>(intCodigo));
        if (!m_control.booAceptarCaracter(ch, text().size(), hasSelectedText())) {
            e->accept();
            return;
        }
        if (intCodigo < 32) {
            // An accepted control code does what it does in any box; a paste is filtered.
            if (e->matches(QKeySequence::Paste))
                PegarFiltrado();
            else
                QLineEdit::keyPressEvent(e);
            e->accept();
            return;
        }
        if (booCabe(ch)) insert(QString(ch));
        e->accept();
    }

    void inputMethodEvent(QInputMethodEvent* e) override {
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        const QString s =
            m_control.strFiltrarInsercion(e->commitString(), text().size(), selectedText().size());
        QInputMethodEvent filtrado(e->preeditString(), e->attributes());
        filtrado.setCommitString(s, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&filtrado);
        e->accept();
    }

    void dragEnterEvent(QDragEnterEvent* e) override {
        // A text of which nothing would enter is no drop target.
        if (e->source() != this && e->mimeData() != nullptr && e->mimeData()->hasText() &&
            m_control.strFiltrarInsercion(e->mimeData()->text(), text().size(), 0).isEmpty()) {
            e->ignore();
            return;
        }
        QLineEdit::dragEnterEvent(e);
    }

    void dropEvent(QDropEvent* e) override {
        // Text moved within the box is already there.
        if (e->source() == this || e->mimeData() == nullptr || !e->mimeData()->hasText()) {
            QLineEdit::dropEvent(e);
            return;
        }
        const QString strOriginal = e->mimeData()->text();
        const QString s =
            isReadOnly() ? QString() : m_control.strFiltrarInsercion(strOriginal, text().size(), 0);
        if (s.isEmpty()) {
            e->ignore();
            return;
        }
        QMimeData datos;
        datos.setText(s);
        // A source must not delete what was only partly taken.
        const Qt::DropActions acciones = s == strOriginal ? e->possibleActions() : Qt::CopyAction;
        QDropEvent filtrado(e->position(), acciones, &datos, e->buttons(), e->modifiers(), e->type());
        QLineEdit::dropEvent(&filtrado);
        e->setDropAction(filtrado.dropAction());
        e->setAccepted(filtrado.isAccepted());
    }

    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu(); // a child of the box, deleted on close
        for (QAction* a : menu->actions()) {
            // Qt names the entry, or at least captions it as its own.
            if (a->objectName() == QLatin1String("edit-paste") ||
                a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) {
                QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                QObject::connect(a, &QAction::triggered, this, [this] { PegarFiltrado(); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        e->accept();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            setCursorPosition(cursorPositionAt(e->position().toPoint()));
            e->accept();
            return;
        }
        QLineEdit::mousePressEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            InsertarFiltrado(QGuiApplication::clipboard()->text(QClipboard::Selection));
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
        // The click that brought the focus keeps the whole text selected, unless it selected some.
        if (m_booSeleccionarTrasClic && e->button() == Qt::LeftButton) {
            m_booSeleccionarTrasClic = false;
            if (!hasSelectedText()) setSelection(0, int(text().size()));
        }
    }

    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // Coming back to an active window is no new visit of the box.
        if (booConFoco) return;
        booConFoco = true;
        m_booSeleccionarTrasClic = e->reason() == Qt::MouseFocusReason;
        m_control.AlRecibirFoco();
        emit m_control.GotFocus();
    }

    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        // A menu or another window taking the focus for a while does not leave the box.
        if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
        if (!booConFoco) return;
        booConFoco = false;
        m_booSeleccionarTrasClic = false;
        m_control.AlPerderFoco();
        emit m_control.LostFocus();
    }

private:
    ctlTextBox& m_control;
    bool m_booSeleccionarTrasClic = false;
};

ctlTextBox::ctlTextBox(QWidget* parent) : QWidget(parent) {
    txt = new CajaTextoFiltrada(*this); // owned by the control
    txt->setObjectName(QStringLiteral("txt"));
    txt->setFrame(false);
    auto* capa = new QVBoxLayout(this); // owned by the control
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(txt);
    // The inner box fills the control, which sizes like a one-line box in a host's layout.
    txt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(txt);
    txt->setFocusPolicy(Qt::StrongFocus);
    ZJ05_GESPAN::PropiedadesControl::FijarLongitudMaxima(*txt, 0);
    Colorear(lngBLANCO, lngNEGRO);
    // 2760 x 345 twips.
    resize(184, 23);
    connect(txt, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

ctlTextBox::~ctlTextBox() = default;

bool ctlTextBox::booTabStop() const {
    return (txt->focusPolicy() & Qt::TabFocus) != 0;
}

void ctlTextBox::setbooTabStop(bool p_booTabStop) {
    txt->setFocusPolicy(p_booTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

QString ctlTextBox::strCaracteresAceptados() const {
    if (m_strFormato == QLatin1String("NUMERO") || m_strFormato == QLatin1String("IMPORTE"))
        return strDIGITOS() + QStringLiteral(",.") + (m_booSigno ? QStringLiteral("-") : QString());
    if (m_strFormato == QLatin1String("CODIGO")) return strDIGITOS();
    if (m_strFormato == QLatin1String("TEXTO")) {
        if (booCualquierCaracter) return {};
        QString s;
        if (booDigitos) s += strDIGITOS();
        if (booAlfabeticos) s += strLETRAS();
        if (booEspacios) s += u' ';
        return s + strOtrosCaracteres;
    }
    return {}; // FECHA, HORA
}

bool ctlTextBox::booAceptarCaracter(QChar& chCaracter, qsizetype lngLongitud, bool booSeleccion) const {
    const char16_t c = chCaracter.unicode();
    if (c == 8 || c == 9) return true;
    if (c < 127) {
        if (booCaracterVetado(c)) return false;
    } else if (c != u'ñ' && c != u'Ñ') {
        return false;
    }
    if (lngLongitud >= m_lngMaxLength && !booSeleccion) return false;
    if (m_strFormato == QLatin1String("TEXTO") && m_booMayusculas) chCaracter = chCaracter.toUpper();
    const QString strAceptados = strCaracteresAceptados();
    if (!strAceptados.isEmpty() && !strAceptados.contains(chCaracter)) return false;
    if (!strProhibidos.isEmpty() && strProhibidos.contains(chCaracter)) return false;
    return true;
}

QString ctlTextBox::strFiltrarInsercion(const QString& strTexto, qsizetype lngLongitud,
                                        qsizetype lngSeleccion) const {
    QString r;
    r.reserve(strTexto.size());
    bool booSeparador = false;
    bool booTexto = false;
    for (QChar c : strTexto) {
        // Control characters of an inserted text are no keys (a tab or a line break in a field
        // would reach the data file); but a run of tabs and line breaks between words parted them
        // (cells of a sheet, lines of a text): it becomes one blank. At either end it is dropped.
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            booSeparador = booTexto;
            continue;
        }
        if (c.unicode() < 32) continue;
        booTexto = true;
        if (booSeparador) {
            booSeparador = false;
            QChar blanco(u' ');
            if (booAceptarCaracter(blanco, lngLongitud, lngSeleccion > 0)) {
                if (lngSeleccion > 0) {
                    lngLongitud -= lngSeleccion;
                    lngSeleccion = 0;
                }
                ++lngLongitud;
                r += blanco;
            }
        }
        if (!booAceptarCaracter(c, lngLongitud, lngSeleccion > 0)) continue;
        if (lngSeleccion > 0) {
            lngLongitud -= lngSeleccion;
            lngSeleccion = 0;
        }
        ++lngLongitud;
        r += c;
    }
    return r;
}

bool ctlTextBox::booCabenDigitos(const QString& strTexto) const {
    if (m_strFormato != QLatin1String("IMPORTE") && m_strFormato != QLatin1String("NUMERO")) return true;
    const int32_t lngLimiteEnteros = lngNumeroMaximoDigitos - std::max(lngDecimales, int32_t{0});
    if (lngNumeroMaximoDigitos <= 0 || lngLimiteEnteros <= 0) return true;
    QString strSigno, strEnteros, strDecimales;
    if (!BFG_FOR::booTrocearNumero(strTexto, strSigno, strEnteros, strDecimales)) return true;
    // Zeros in front add nothing to the number.
    qsizetype n = 0;
    while (n < strEnteros.size() && strEnteros.at(n) == u'0')
        ++n;
    return strEnteros.size() - n <= lngLimiteEnteros;
}

QString ctlTextBox::strTextoMasLargo() const {
    if (m_strFormato != QLatin1String("IMPORTE") && m_strFormato != QLatin1String("NUMERO")) return {};
    const int32_t lngDec = std::max(lngDecimales, int32_t{0});
    const int32_t lngEnteros = lngNumeroMaximoDigitos - lngDec;
    if (lngNumeroMaximoDigitos <= 0 || lngEnteros <= 0) return {};
    QString r;
    for (int32_t i = 0; i < lngEnteros; ++i) {
        if (i > 0 && (lngEnteros - i) % 3 == 0) r += u'.';
        r += u'9';
    }
    if (lngDec > 0) r += u',' + QString(lngDec, u'9');
    return m_booSigno ? u'-' + r : r;
}

void ctlTextBox::Enfocar() {
    txt->setFocus(Qt::OtherFocusReason);
    AlRecibirFoco();
    QCoreApplication::processEvents();
}

void ctlTextBox::setstrCodigo(const QString& p_strCodigo) {
    m_strCodigo = T::UCase(T::Trim(p_strCodigo));
}

int32_t ctlTextBox::lngCodigo() const {
    int32_t n = 0;
    return T::booValLong(m_strCodigo, n) ? n : 0;
}

QString ctlTextBox::Text() const {
    return T::Trim(txt->text());
}

void ctlTextBox::setText(const QString& p_strTexto) {
    ZJ05_GESPAN::PropiedadesControl::EscribirTextoSinCortar(*txt, T::Trim(p_strTexto));
}

void ctlTextBox::setlngMaxLength(int32_t p_lngMaxLength) {
    if (p_lngMaxLength < 0) return;
    m_lngMaxLength = p_lngMaxLength;
    ZJ05_GESPAN::PropiedadesControl::FijarLongitudMaxima(*txt, p_lngMaxLength);
}

void ctlTextBox::setstrToolTipText(const QString& p_strToolTipText) {
    txt->setToolTip(p_strToolTipText);
}

void ctlTextBox::setintAlineacion(int16_t p_intAlineacion) {
    Qt::Alignment horizontal;
    switch (p_intAlineacion) {
    case 0:
        horizontal = Qt::AlignLeft;
        break;
    case 1:
        horizontal = Qt::AlignRight;
        break;
    case 2:
        horizontal = Qt::AlignHCenter;
        break;
    default:
        return;
    }
    txt->setAlignment(horizontal | Qt::AlignVCenter);
}

void ctlTextBox::setstrFormato(const QString& p_strFormato) {
    const QString s = T::UCase(T::Trim(p_strFormato));
    static const QStringList formatos = {QStringLiteral("FECHA"),   QStringLiteral("HORA"),
                                         QStringLiteral("TEXTO"),   QStringLiteral("NUMERO"),
                                         QStringLiteral("IMPORTE"), QStringLiteral("CODIGO")};
    m_strFormato = formatos.contains(s) ? s : QStringLiteral("TEXTO");
}

void ctlTextBox::setbooSigno(bool p_booSigno) {
    m_booSigno = p_booSigno;
}

void ctlTextBox::setbooMayusculas(bool p_booMayusculas) {
    m_booMayusculas = p_booMayusculas;
}

bool ctlTextBox::Enabled() const {
    return txt->isEnabled();
}

int32_t ctlTextBox::lngBackColor() const {
    return lngDeColor(txt->palette().color(QPalette::Active, QPalette::Base));
}

void ctlTextBox::setlngBackColor(int32_t p_lngBackColor) {
    // System colours (high bit set) are not painted here.
    if ((p_lngBackColor & ~0xFFFFFF) != 0) return;
    QPalette p = txt->palette();
    p.setColor(QPalette::Base, ColorDe(p_lngBackColor));
    txt->setPalette(p);
}

void ctlTextBox::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::EnabledChange) return;
    // A box whose window is disabled for a while (a print) keeps its visit, and the colours of it:
    // a white background under its white text would show it blank until the focus moves.
    if (txt->booConFoco)
        Colorear(lngAZUL, lngBLANCO);
    else
        setlngBackColor(lngBLANCO);
}

void ctlTextBox::Colorear(int32_t lngFondo, int32_t lngTexto) {
    QPalette p = txt->palette();
    p.setColor(QPalette::Base, ColorDe(lngFondo));
    p.setColor(QPalette::Active, QPalette::Text, ColorDe(lngTexto));
    p.setColor(QPalette::Inactive, QPalette::Text, ColorDe(lngTexto));
    txt->setPalette(p);
}

void ctlTextBox::AlRecibirFoco() {
    strValorGotFocus = txt->text();
    txt->setSelection(0, int(txt->text().size()));
    Colorear(lngAZUL, lngBLANCO);
}

void ctlTextBox::AlPerderFoco() {
    txt->deselect();
    txt->setCursorPosition(0);
    Colorear(lngBLANCO, lngNEGRO);
    RecortarDigitos();
}

void ctlTextBox::RecortarDigitos() {
    if (m_strFormato != QLatin1String("IMPORTE") && m_strFormato != QLatin1String("NUMERO")) return;
    const QString strTexto = T::Trim(txt->text());
    if (strTexto.isEmpty()) return;
    QString strSigno, strEnteros, strDecimales;
    if (!BFG_FOR::booTrocearNumero(strTexto, strSigno, strEnteros, strDecimales)) return;
    const int32_t lngLimiteEnteros = lngNumeroMaximoDigitos - lngDecimales;
    const qsizetype lngLimiteDecimales = lngDecimales > 0 ? lngDecimales : 0;
    if (lngLimiteEnteros <= 0) return;
    if (strEnteros.size() <= lngLimiteEnteros && strDecimales.size() <= lngLimiteDecimales) return;
    strEnteros = strEnteros.right(lngLimiteEnteros);
    strDecimales = strDecimales.left(lngLimiteDecimales);
    QString r = strSigno + (strEnteros.isEmpty() ? QStringLiteral("0") : strEnteros);
    if (!strDecimales.isEmpty()) r += u',' + strDecimales;
    ZJ05_GESPAN::PropiedadesControl::EscribirTextoSinCortar(*txt, r);
}

} // namespace PAZ83
