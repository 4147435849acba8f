/*
 * Lets the user edit one long text in a modal box and hands it back through strTexto. Form_Load
 * converts the opener's text to line feeds for the box, Limitar cuts it at lngMAXIMO after a
 * change, and cmd_Click converts it back to CR LF when accepted. The opener sets strTexto,
 * booAlegacion and strIdioma before running the window and reads booAceptar afterwards; on cancel
 * strTexto keeps what was handed in.
 */
#include "F_ALEG_DOCU.h"
#include "Twips.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

namespace DAZJ05 {

namespace {
// The box holds line feeds; the stored texts and their printing break lines with CR LF.
QString strAlmacenado(const QString& strCaja) {
    QString s = strCaja;
    // Existing pairs are reduced to a line feed first; otherwise the next step would turn their LF
    // into a second pair and leave CR CR LF.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}
QString strEnCaja(const QString& strAlmacenado) {
    QString s = strAlmacenado;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pairs are gone by now, so a CR found here stood alone and becomes one break, not two.
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
} // namespace

F_ALEG_DOCU::F_ALEG_DOCU(clsEjecucion& p_Ejecucion, QWidget* parent)
    : VentanaDA(p_Ejecucion, QStringLiteral("F_ALEG_DOCU"), 8895, 4290, false, parent) {
    setWindowTitle(QStringLiteral("Alegaciones/Documentacion_"));
    m_txtMemo = new QPlainTextEdit(this);
    m_txtMemo->setObjectName(QStringLiteral("txtMemo"));
    m_txtMemo->setProperty("Index", 0);
    m_txtMemo->setGeometry(Plataforma::Px(120), Plataforma::Px(120), Plataforma::Px(8655),
                           Plataforma::Px(3495));
    m_txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text for the buttons: the keyboard alone can accept.
    m_txtMemo->setTabChangesFocus(true);
    connect(m_txtMemo, &QPlainTextEdit::textChanged, this, [this] { Limitar(); });
    auto* aceptar = Boton(this, QStringLiteral("cmd"), 0, QStringLiteral("Aceptar_"), 6315, 3720, 1215, 495);
    auto* cancelar =
        Boton(this, QStringLiteral("cmd"), 1, QStringLiteral("Cancelar_"), 7560, 3720, 1215, 495);
    connect(aceptar, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(cancelar, &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

void F_ALEG_DOCU::Form_Load() {
    Protegido(QStringLiteral("Form load"), [&] {
        const bool e = booVasco();
        setWindowTitle(booAlegacion ? (e ? QStringLiteral("Alegazioak") : QStringLiteral("Alegaciones"))
                                    : (e ? QStringLiteral("Agiria") : QString::fromUtf8("Documentación")));
        for (QPushButton* b : findChildren<QPushButton*>(QStringLiteral("cmd"))) {
            const bool booAceptarBoton = b->property("Index").toInt() == 0;
            b->setText(booAceptarBoton ? (e ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"))
                                       : (e ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar")));
        }
        m_txtMemo->setPlainText(strEnCaja(strTexto));
        m_txtMemo->moveCursor(QTextCursor::End);
        m_txtMemo->setFocus();
    });
}

void F_ALEG_DOCU::Limitar() {
    // characterCount also counts the closing paragraph mark, so an empty box gives 1. A break
    // counts as one character here and two once stored: 65000 characters with 10 breaks come back
    // as 65010.
    if (m_txtMemo->document()->characterCount() - 1 <= lngMAXIMO) return;
    // Typing or pasting stops at the limit: what goes beyond it is cut.
    const QSignalBlocker bloqueo(m_txtMemo);
    // setPlainText moves the cursor to the start, so its position is taken first and put back, no
    // further than the new end. The blocked signals keep the replacement from calling Limitar
    // again.
    QTextCursor c = m_txtMemo->textCursor();
    const int intPosicion = std::min(c.position(), lngMAXIMO);
    m_txtMemo->setPlainText(m_txtMemo->toPlainText().left(lngMAXIMO));
    c = m_txtMemo->textCursor();
    c.setPosition(intPosicion);
    m_txtMemo->setTextCursor(c);
}

void F_ALEG_DOCU::cmd_Click(int intIndice) {
    if (intIndice == 0) {
        strTexto = strAlmacenado(m_txtMemo->toPlainText());
        booAceptar = true;
        accept();
    } else {
        booAceptar = false;
        reject();
    }
}

} // namespace DAZJ05
