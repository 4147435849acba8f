#include "PropiedadesControl.h"

#include "IControlSiNo.h"
#include "IControlTextBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace ZJ05_GESPAN::PropiedadesControl {

namespace {

// The window itself, or the window shown inside an MDI area.
bool booEsVentana(const QObject& control) {
    const auto* w = qobject_cast<const QWidget*>(&control);
    if (w == nullptr || qobject_cast<const QMenu*>(w) != nullptr) return false;
    return w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr;
}

// An option button: a checkable button that is not a check box.
const QAbstractButton* pOpcion(const QObject& control) {
    const auto* b = qobject_cast<const QAbstractButton*>(&control);
    if (b == nullptr || qobject_cast<const QCheckBox*>(b) != nullptr || !b->isCheckable()) return nullptr;
    return b;
}

// The limit the program set, kept beside Qt's own.
const char* const szLONGITUD_MAXIMA = "zjLongitudMaxima";
const char* const szLIMITE_SEGUIDO = "zjLimiteSeguido";
constexpr int32_t kSinLimite = 32767;

int32_t lngLimite(QLineEdit& caja) {
    bool booBien = false;
    const int n = caja.property(szLONGITUD_MAXIMA).toInt(&booBien);
    if (booBien && n > 0) return n;
    // A box whose limit was set elsewhere keeps that one.
    caja.setProperty(szLONGITUD_MAXIMA, caja.maxLength());
    return caja.maxLength();
}

// Qt's limit is the program's, or the length of a longer text the box holds: the user may delete
// from such a text but not lengthen it. The limit follows the text as it shrinks.
void AjustarLimite(QLineEdit& caja, qsizetype lngLongitudTexto) {
    const int lngNuevo =
        int(std::max<qsizetype>(lngLimite(caja), std::min<qsizetype>(lngLongitudTexto, kSinLimite)));
    if (caja.maxLength() != lngNuevo) {
        // Changing Qt's limit puts the cursor at the end; the user's place is kept.
        const int lngCursor = caja.cursorPosition();
        const int lngInicio = caja.selectionStart();
        const int lngLargo = caja.selectionLength();
        caja.setMaxLength(lngNuevo);
        if (lngInicio >= 0)
            caja.setSelection(lngInicio, lngLargo);
        else
            caja.setCursorPosition(lngCursor);
    }
    if (caja.property(szLIMITE_SEGUIDO).toBool()) return;
    caja.setProperty(szLIMITE_SEGUIDO, true);
    QObject::connect(&caja, &QLineEdit::textChanged, &caja,
                     [pCaja = &caja](const QString& strTexto) { AjustarLimite(*pCaja, strTexto.size()); });
}

// The maximum length of a multi-line box, with the line edit's rule: it limits what the user types
// or pastes, never a text the program writes, which the user may then shorten but not lengthen.
// A change that takes the text past the limit loses the end of what it inserted. Qt makes that cut
// an undo step of its own (it joins no step to a typed one), so undo and redo take the cut and the
// change it cut together, and pass over a change that was cut whole: each undo or redo the user
// asks for shows a text the box really held, never the part that did not fit.
class LimiteMultilinea : public QObject {
public:
    LimiteMultilinea(QObject& caja, QTextDocument& doc)
        : QObject(&caja), m_doc(&doc), m_lngPasos(doc.availableUndoSteps()) {
        setObjectName(QStringLiteral("zjLimiteMultilinea"));
        connect(&doc, &QTextDocument::contentsChange, this,
                [this](int lngPos, int lngQuitados, int lngPuestos) {
                    m_lngPos = lngPos;
                    m_lngPuestos = lngPuestos;
                    m_lngAntes = lngLongitud() - lngPuestos + lngQuitados;
                    m_booPendiente = true;
                });
        // Emitted before the change is reported, for a new step only (not for undo or redo).
        connect(&doc, &QTextDocument::undoCommandAdded, this, [this] {
            m_booPasoNuevo = true;
            // A new step drops the steps that could have been redone, and their cuts.
            m_Recortes.erase(m_Recortes.lower_bound(m_doc->availableUndoSteps()), m_Recortes.end());
        });
        connect(&doc, &QTextDocument::contentsChanged, this, [this] { Cambiado(); });
    }
    int32_t lngMaximo = kSinLimite;
    bool booPrograma = false;

    static LimiteMultilinea* pDe(QObject& caja) {
        return caja.findChild<LimiteMultilinea*>(QStringLiteral("zjLimiteMultilinea"),
                                                 Qt::FindDirectChildrenOnly);
    }

private:
    int lngLongitud() const { return m_doc->characterCount() - 1; }
    int lngPasos() const { return m_doc->availableUndoSteps(); }
    bool booEsCorte(int lngPaso) const { return m_Recortes.count(lngPaso) != 0; }
    // A cut that took everything its change inserted: the pair shows no change at all.
    bool booCorteTotal(int lngPaso) const {
        const auto it = m_Recortes.find(lngPaso);
        return it != m_Recortes.end() && it->second;
    }

    // Qt reports the new count of undo steps, but not yet that of redo steps, with the change.
    void Cambiado() {
        const int lngPasosAntes = std::exchange(m_lngPasos, lngPasos());
        const bool booPasoNuevo = std::exchange(m_booPasoNuevo, false);
        if (!std::exchange(m_booPendiente, false) || m_booRepitiendo) return;
        if (booPrograma) {
            m_Recortes.clear(); // a written text starts a new history
            return;
        }
        if (m_lngPasos == lngPasosAntes - 1) {
            if (booEsCorte(lngPasosAntes)) Repetir(true, lngPasosAntes);
            return;
        }
        if (m_lngPasos < lngPasosAntes) {
            m_Recortes.clear(); // the history was emptied: a text set by the window itself
            return;
        }
        if (m_lngPasos == lngPasosAntes + 1 && !booPasoNuevo) {
            if (booEsCorte(m_lngPasos + 1)) Repetir(false, m_lngPasos + 1);
            return;
        }
        Recortar();
    }

    void Recortar() {
        const int lngAhora = lngLongitud();
        const int lngTope = std::max(lngMaximo, m_lngAntes);
        if (lngAhora <= lngTope) return;
        const int lngFin = std::clamp(m_lngPos + m_lngPuestos, 0, lngAhora);
        const int lngExceso = std::min(lngAhora - lngTope, m_lngPuestos);
        const bool booTotal = lngExceso >= m_lngPuestos && lngAhora - m_lngAntes == m_lngPuestos;
        QTextCursor c(m_doc);
        c.setPosition(std::max(0, lngFin - lngExceso));
        c.setPosition(lngFin, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        m_Recortes[lngPasos()] = booTotal;
    }

    // Once the undo or redo that Qt is running has finished (unless something else changed the
    // box first): the other half of the pair of the cut lngCorte, then, while what the user sees
    // has not changed, the next step in that direction.
    void Repetir(bool booDeshacer, int lngCorte) {
        const int lngEsperado = m_lngPasos;
        QMetaObject::invokeMethod(
            this,
            [this, booDeshacer, lngCorte, lngEsperado] {
                if (m_doc.isNull() || lngPasos() != lngEsperado) return;
                m_booRepitiendo = true;
                int lngPar = lngCorte;
                while (true) {
                    booDeshacer ? m_doc->undo() : m_doc->redo(); // the other half of the pair
                    if (!booCorteTotal(lngPar)) break;
                    // Nothing shown has changed yet: one more step, itself a pair when it is a cut.
                    if (booDeshacer ? !m_doc->isUndoAvailable() : !m_doc->isRedoAvailable()) break;
                    const int lngSiguiente = booDeshacer ? lngPasos() : lngPasos() + 2;
                    booDeshacer ? m_doc->undo() : m_doc->redo();
                    if (!booEsCorte(lngSiguiente)) break;
                    lngPar = lngSiguiente;
                }
                m_lngPasos = lngPasos();
                m_booRepitiendo = false;
            },
            Qt::QueuedConnection);
    }

    QPointer<QTextDocument> m_doc;
    std::map<int, bool> m_Recortes; // undo steps that are cuts, and whether each cut was total
    int m_lngPos = 0;
    int m_lngPuestos = 0;
    int m_lngAntes = 0;
    int m_lngPasos = 0;
    bool m_booPendiente = false;
    bool m_booPasoNuevo = false;
    bool m_booRepitiendo = false;
};

QTextDocument* pDocumento(QObject& control) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(&control)) return p->document();
    if (auto* p = qobject_cast<QTextEdit*>(&control)) return p->document();
    return nullptr;
}

// A multi-line box takes a text from the program whole, whatever its limit.
void EscribirMultilinea(QObject& control, const QString& strTexto) {
    LimiteMultilinea* limite = LimiteMultilinea::pDe(control);
    if (limite != nullptr) limite->booPrograma = true;
    if (auto* p = qobject_cast<QPlainTextEdit*>(&control))
        p->setPlainText(strTexto);
    else if (auto* p = qobject_cast<QTextEdit*>(&control))
        p->setPlainText(strTexto);
    if (limite != nullptr) limite->booPrograma = false;
}

bool booFalta(const QObject& control, const char* szPropiedad, QString& strError) {
    strError = strNoAdmite(control, QString::fromLatin1(szPropiedad));
    return false;
}

} // namespace

QString strNoAdmite(const QObject& control, const QString& strPropiedad) {
    return QStringLiteral("El control '") + control.objectName() +
           QStringLiteral("' no admite la propiedad '") + strPropiedad + QStringLiteral("'.");
}

bool booLeerText(const QObject& control, QString& strTexto, QString& strError) {
    if (const auto* p = dynamic_cast<const IControlTextBox*>(&control)) {
        strTexto = p->Text();
    } else if (const auto* p = dynamic_cast<const IControlSiNo*>(&control)) {
        strTexto = p->Text();
    } else if (const auto* p = qobject_cast<const QLineEdit*>(&control)) {
        strTexto = p->text();
    } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(&control)) {
        strTexto = p->toPlainText();
    } else if (const auto* p = qobject_cast<const QTextEdit*>(&control)) {
        strTexto = p->toPlainText();
    } else if (const auto* p = qobject_cast<const QComboBox*>(&control)) {
        strTexto = p->currentText();
    } else {
        return booFalta(control, "Text", strError);
    }
    return true;
}

bool booEscribirText(QObject& control, const QString& strTexto, QString& strError) {
    if (auto* p = dynamic_cast<IControlTextBox*>(&control)) {
        p->setText(strTexto);
    } else if (auto* p = dynamic_cast<IControlSiNo*>(&control)) {
        p->setText(strTexto);
    } else if (auto* p = qobject_cast<QLineEdit*>(&control)) {
        EscribirTextoSinCortar(*p, strTexto);
    } else if (pDocumento(control) != nullptr) {
        EscribirMultilinea(control, strTexto);
    } else if (auto* p = qobject_cast<QComboBox*>(&control)) {
        if (p->isEditable()) {
            p->setCurrentText(strTexto);
        } else if (strTexto.isEmpty()) {
            p->setCurrentIndex(-1);
        } else {
            const int i = p->findText(strTexto, Qt::MatchFixedString);
            if (i < 0) {
                strError = QStringLiteral("La lista '") + control.objectName() +
                           QStringLiteral("' no tiene ningún elemento '") + strTexto + QStringLiteral("'.");
                return false;
            }
            p->setCurrentIndex(i);
        }
    } else {
        return booFalta(control, "Text", strError);
    }
    return true;
}

bool booLeerCaption(const QObject& control, QString& strTexto, QString& strError) {
    if (const auto* p = qobject_cast<const QLabel*>(&control)) {
        strTexto = p->text();
    } else if (const auto* p = qobject_cast<const QAbstractButton*>(&control)) {
        strTexto = p->text();
    } else if (const auto* p = qobject_cast<const QGroupBox*>(&control)) {
        strTexto = p->title();
    } else if (const auto* p = qobject_cast<const QAction*>(&control)) {
        strTexto = p->text();
    } else if (const auto* p = qobject_cast<const QMenu*>(&control)) {
        strTexto = p->title();
    } else if (booEsVentana(control)) {
        strTexto = static_cast<const QWidget&>(control).windowTitle();
    } else {
        return booFalta(control, "Caption", strError);
    }
    return true;
}

bool booEscribirCaption(QObject& control, const QString& strTexto, QString& strError) {
    if (auto* p = qobject_cast<QLabel*>(&control)) {
        p->setText(strTexto);
    } else if (auto* p = qobject_cast<QAbstractButton*>(&control)) {
        p->setText(strTexto);
    } else if (auto* p = qobject_cast<QGroupBox*>(&control)) {
        p->setTitle(strTexto);
    } else if (auto* p = qobject_cast<QAction*>(&control)) {
        p->setText(strTexto);
    } else if (auto* p = qobject_cast<QMenu*>(&control)) {
        p->setTitle(strTexto);
    } else if (booEsVentana(control)) {
        static_cast<QWidget&>(control).setWindowTitle(strTexto);
    } else {
        return booFalta(control, "Caption", strError);
    }
    return true;
}

bool booEscribirToolTipText(QObject& control, const QString& strTexto, QString& strError) {
    auto* w = qobject_cast<QWidget*>(&control);
    if (w == nullptr || qobject_cast<QMenu*>(w) != nullptr || booEsVentana(control))
        return booFalta(control, "ToolTipText", strError);
    w->setToolTip(strTexto);
    return true;
}

bool booEscribirMaxLength(QObject& control, int32_t lngMaxLength, QString& strError) {
    auto* p = qobject_cast<QLineEdit*>(&control);
    QTextDocument* doc = pDocumento(control);
    if (p == nullptr && doc == nullptr) return booFalta(control, "MaxLength", strError);
    if (lngMaxLength < 0) {
        strError = QStringLiteral("Valor de propiedad no válido: MaxLength ") +
                   QString::number(lngMaxLength) + QStringLiteral(" en el control '") + control.objectName() +
                   QStringLiteral("'.");
        return false;
    }
    if (p != nullptr) {
        FijarLongitudMaxima(*p, lngMaxLength);
        return true;
    }
    LimiteMultilinea* limite = LimiteMultilinea::pDe(control);
    if (limite == nullptr) limite = new LimiteMultilinea(control, *doc); // owned by the box
    limite->lngMaximo = lngMaxLength <= 0 || lngMaxLength > kSinLimite ? kSinLimite : lngMaxLength;
    return true;
}

void FijarLongitudMaxima(QLineEdit& caja, int32_t lngMaxLength) {
    const int32_t lngTope = lngMaxLength <= 0 || lngMaxLength > kSinLimite ? kSinLimite : lngMaxLength;
    caja.setProperty(szLONGITUD_MAXIMA, lngTope);
    AjustarLimite(caja, caja.text().size());
}

void EscribirTextoSinCortar(QLineEdit& caja, const QString& strTexto) {
    AjustarLimite(caja, strTexto.size());
    caja.setText(strTexto);
}

bool booEscribirAlignment(QObject& control, int16_t intAlineacion, QString& strError) {
    const Qt::Alignment horizontal = intAlineacion == 1   ? Qt::AlignRight
                                     : intAlineacion == 2 ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    if (auto* p = qobject_cast<QLineEdit*>(&control)) {
        p->setAlignment(horizontal | Qt::AlignVCenter);
    } else if (QTextDocument* doc = pDocumento(control)) {
        // Every paragraph, those of texts written later included.
        QTextOption opcion = doc->defaultTextOption();
        opcion.setAlignment(horizontal);
        doc->setDefaultTextOption(opcion);
    } else {
        return booFalta(control, "Alignment", strError);
    }
    return true;
}

bool booLeerValorCasilla(const QObject& control, int32_t& lngValor, QString& strError) {
    const auto* p = qobject_cast<const QCheckBox*>(&control);
    if (p == nullptr) return booFalta(control, "Value", strError);
    lngValor = p->checkState() == Qt::Checked ? 1 : p->checkState() == Qt::PartiallyChecked ? 2 : 0;
    return true;
}

bool booEscribirValorCasilla(QObject& control, int32_t lngValor, QString& strError) {
    auto* p = qobject_cast<QCheckBox*>(&control);
    if (p == nullptr) return booFalta(control, "Value", strError);
    if (lngValor < 0 || lngValor > 2) {
        strError = QStringLiteral("Valor de propiedad no válido: Value ") + QString::number(lngValor) +
                   QStringLiteral(" en el control '") + control.objectName() + QStringLiteral("'.");
        return false;
    }
    if (lngValor == 2) p->setTristate(true);
    p->setCheckState(lngValor == 1 ? Qt::Checked : lngValor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    return true;
}

bool booLeerValorOpcion(const QObject& control, bool& booValor, QString& strError) {
    const QAbstractButton* p = pOpcion(control);
    if (p == nullptr) return booFalta(control, "Value", strError);
    booValor = p->isChecked();
    return true;
}

bool booEscribirValorOpcion(QObject& control, bool booValor, QString& strError) {
    auto* p = const_cast<QAbstractButton*>(pOpcion(control));
    if (p == nullptr) return booFalta(control, "Value", strError);
    if (booValor || !p->isChecked()) {
        p->setChecked(booValor);
        return true;
    }
    // Qt keeps the checked button of an exclusive group checked; the system's option buttons
    // could all be cleared.
    QButtonGroup* grupo = p->group();
    const bool booGrupoExclusivo = grupo != nullptr && grupo->exclusive();
    const bool booAutoExclusivo = p->autoExclusive();
    if (booGrupoExclusivo) grupo->setExclusive(false);
    p->setAutoExclusive(false);
    p->setChecked(false);
    p->setAutoExclusive(booAutoExclusivo);
    if (booGrupoExclusivo) grupo->setExclusive(true);
    return true;
}

bool booLeerListIndex(const QObject& control, int32_t& lngIndice, QString& strError) {
    const auto* p = qobject_cast<const QComboBox*>(&control);
    if (p == nullptr) return booFalta(control, "ListIndex", strError);
    lngIndice = p->currentIndex();
    return true;
}

bool booEscribirListIndex(QObject& control, int32_t lngIndice, QString& strError) {
    auto* p = qobject_cast<QComboBox*>(&control);
    if (p == nullptr) return booFalta(control, "ListIndex", strError);
    if (lngIndice < -1 || lngIndice >= p->count()) {
        strError = QStringLiteral("Valor de propiedad no válido: ListIndex ") + QString::number(lngIndice) +
                   QStringLiteral(" en la lista '") + control.objectName() + QStringLiteral("'.");
        return false;
    }
    p->setCurrentIndex(lngIndice);
    return true;
}

bool booLeerListCount(const QObject& control, int32_t& lngCuenta, QString& strError) {
    const auto* p = qobject_cast<const QComboBox*>(&control);
    if (p == nullptr) return booFalta(control, "ListCount", strError);
    lngCuenta = p->count();
    return true;
}

bool booLeerItemData(const QObject& control, int32_t lngIndice, int32_t& lngCodigo, QString& strError) {
    const auto* p = qobject_cast<const QComboBox*>(&control);
    if (p == nullptr) return booFalta(control, "ItemData", strError);
    if (lngIndice < 0 || lngIndice >= p->count()) {
        strError = QStringLiteral("El índice ") + QString::number(lngIndice) +
                   QStringLiteral(" está fuera de la lista '") + control.objectName() + QStringLiteral("'.");
        return false;
    }
    // An item without a code has the code 0, as a new item had.
    const QVariant v = p->itemData(lngIndice, Qt::UserRole);
    bool booBien = false;
    const qlonglong n = v.isValid() ? v.toLongLong(&booBien) : 0;
    lngCodigo =
        booBien && n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()
            ? static_cast<int32_t>(n)
            : 0;
    return true;
}

bool booLeerEnabled(const QObject& control, bool& booValor, QString& strError) {
    if (const auto* w = qobject_cast<const QWidget*>(&control)) {
        booValor = !w->testAttribute(Qt::WA_ForceDisabled);
    } else if (const auto* a = qobject_cast<const QAction*>(&control)) {
        booValor = a->isEnabled();
    } else {
        return booFalta(control, "Enabled", strError);
    }
    return true;
}

bool booEscribirEnabled(QObject& control, bool booValor, QString& strError) {
    if (auto* w = qobject_cast<QWidget*>(&control)) {
        w->setEnabled(booValor);
    } else if (auto* a = qobject_cast<QAction*>(&control)) {
        a->setEnabled(booValor);
    } else {
        return booFalta(control, "Enabled", strError);
    }
    return true;
}

bool booEscribirTabStop(QObject& control, bool booValor, QString& strError) {
    auto* w = qobject_cast<QWidget*>(&control);
    // A composite control takes the focus through its inner box.
    if (w != nullptr && w->focusProxy() != nullptr) w = w->focusProxy();
    if (w == nullptr || w->focusPolicy() == Qt::NoFocus || booEsVentana(*w))
        return booFalta(control, "TabStop", strError);
    w->setFocusPolicy(booValor ? Qt::StrongFocus : Qt::ClickFocus);
    return true;
}

bool booEscribirBackColor(QObject& control, int32_t lngColor, QString& strError) {
    auto* p = dynamic_cast<IControlTextBox*>(&control);
    if (p == nullptr) return booFalta(control, "lngBackColor", strError);
    p->setlngBackColor(lngColor);
    return true;
}

QString strNombreClase(const QObject& control) {
    if (dynamic_cast<const IControlTextBox*>(&control) != nullptr) return QStringLiteral("CTLTEXTBOX");
    if (qobject_cast<const QLineEdit*>(&control) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) != nullptr)
        return QStringLiteral("TEXTBOX");
    if (qobject_cast<const QLabel*>(&control) != nullptr) return QStringLiteral("LABEL");
    if (qobject_cast<const QComboBox*>(&control) != nullptr) return QStringLiteral("COMBOBOX");
    if (qobject_cast<const QCheckBox*>(&control) != nullptr) return QStringLiteral("CHECKBOX");
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) return QStringLiteral("OPTIONBUTTON");
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr) return QStringLiteral("COMMANDBUTTON");
    if (qobject_cast<const QGroupBox*>(&control) != nullptr) return QStringLiteral("FRAME");
    if (qobject_cast<const QAction*>(&control) != nullptr || qobject_cast<const QMenu*>(&control) != nullptr)
        return QStringLiteral("MENU");
    return QString::fromLatin1(control.metaObject()->className()).toUpper();
}

} // namespace ZJ05_GESPAN::PropiedadesControl
