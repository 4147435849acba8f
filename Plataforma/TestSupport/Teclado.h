#pragma once
// What a window offers the keyboard: the access letters of its controls (Alt and the underlined
// letter), and the controls that Tab reaches.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace ZJTest {

// The letter Alt presses on a text, in capitals ("&&" is no letter); none for a text without one.
inline QChar LetraAcceso(const QString& strTexto) {
    for (qsizetype i = 0; i + 1 < strTexto.size(); ++i) {
        if (strTexto[i] != u'&') continue;
        if (strTexto[i + 1] == u'&') {
            ++i;
            continue;
        }
        return strTexto[i + 1].toUpper();
    }
    return {};
}

// The access letters of the window's visible controls (buttons, labels that give the focus to a
// control, frames with a title), each with the controls that carry it as "name[index]: text".
inline QMap<QChar, QStringList> LetrasAcceso(const QWidget& ventana) {
    QMap<QChar, QStringList> r;
    auto anotar = [&r](const QWidget& w, const QString& strTexto) {
        const QChar c = LetraAcceso(strTexto);
        if (c.isNull()) return;
        QString strNombre = w.objectName();
        if (w.property("Index").isValid()) strNombre += u'[' + w.property("Index").toString() + u']';
        r[c] << strNombre + QStringLiteral(": ") + strTexto;
    };
    for (const QAbstractButton* b : ventana.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&ventana)) anotar(*b, b->text());
    for (const QLabel* l : ventana.findChildren<QLabel*>())
        if (l->isVisibleTo(&ventana) && l->buddy() != nullptr) anotar(*l, l->text());
    for (const QGroupBox* g : ventana.findChildren<QGroupBox*>())
        if (g->isVisibleTo(&ventana)) anotar(*g, g->title());
    return r;
}

// The letters that more than one visible control of the window carries, one line per letter;
// empty when every letter is the window's own.
inline QStringList LetrasRepetidas(const QWidget& ventana) {
    QStringList r;
    const QMap<QChar, QStringList> letras = LetrasAcceso(ventana);
    for (auto it = letras.cbegin(); it != letras.cend(); ++it)
        if (it.value().size() > 1)
            r << QString(it.key()) + QStringLiteral(" twice: ") + it.value().join(QStringLiteral(" | "));
    return r;
}

// The visible, enabled controls a user works (buttons, lists, boxes, combos) that Tab, pressed
// from the window's focused control round the whole window, never gives the focus to: one line
// each, "name[index] (class)"; empty when Tab reaches them all. The window must be shown and
// active.
inline QStringList FueraDelTabulador(QWidget& ventana) {
    auto operable = [&ventana](const QWidget* w) {
        return w->window() == &ventana && w->isVisibleTo(&ventana) && w->isEnabled() &&
               (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
                qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
                qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
                qobject_cast<const QTextEdit*>(w));
    };
    QList<const QWidget*> controles;
    for (const QWidget* c : ventana.findChildren<QWidget*>())
        if (operable(c)) controles << c;
    QList<const QWidget*> alcanzados;
    for (qsizetype i = 0; i < 2 * controles.size() + 2; ++i) {
        QWidget* foco = QApplication::focusWidget();
        if (foco == nullptr || foco->window() != &ventana) break;
        for (const QWidget* w = foco; w != nullptr && w != &ventana; w = w->parentWidget())
            if (controles.contains(w) && !alcanzados.contains(w)) alcanzados << w;
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    QStringList r;
    for (const QWidget* c : controles)
        if (!alcanzados.contains(c)) {
            QString strNombre = c->objectName();
            if (c->property("Index").isValid()) strNombre += u'[' + c->property("Index").toString() + u']';
            r << strNombre + QStringLiteral(" (") + QString::fromLatin1(c->metaObject()->className()) + u')';
        }
    return r;
}

} // namespace ZJTest
