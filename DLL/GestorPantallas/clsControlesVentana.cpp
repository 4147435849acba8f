#include "clsControlesVentana.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace ZJ05_GESPAN {

namespace {

// A control of the window, not of another window it holds: a child dialog, or a child window
// open in its multiple-document area, whose controls may bear the same names. The popups of its
// menus belong to it. Qt's own inner parts ("qt_...") are not controls.
bool booEsControl(const QWidget& form, const QObject& obj) {
    const QString strNombre = obj.objectName();
    if (strNombre.isEmpty() || strNombre.startsWith(QLatin1String("qt_"))) return false;
    if (qobject_cast<const QWidget*>(&obj) == nullptr && qobject_cast<const QAction*>(&obj) == nullptr)
        return false;
    for (const QObject* p = &obj; p != nullptr && p != &form; p = p->parent()) {
        const auto* w = qobject_cast<const QWidget*>(p);
        if (w == nullptr) continue;
        if (w->isWindow() && qobject_cast<const QMenu*>(w) == nullptr) return false;
        if (qobject_cast<const QMdiSubWindow*>(w) != nullptr) return false;
    }
    return true;
}

} // namespace

clsControlesVentana::clsControlesVentana(QWidget& p_Form) : m_pForm(&p_Form) {
    const QList<QObject*> hijos = p_Form.findChildren<QObject*>();
    m_lista.reserve(hijos.size());
    for (QObject* obj : hijos) {
        if (!booEsControl(p_Form, *obj)) continue;
        m_lista.push_back(obj);
        QString strNombre;
        int32_t lngIndice = -1;
        ObtenerNombreIndice(*obj, strNombre, lngIndice);
        const QString strK = strClave(strNombre, lngIndice);
        if (!m_indice.contains(strK)) m_indice.insert(strK, obj);
    }
}

QObject* clsControlesVentana::pControl(const QString& strNombre, int32_t lngIndice) const {
    return m_indice.value(strClave(strNombre, lngIndice < 0 ? -1 : lngIndice), nullptr);
}

void clsControlesVentana::ObtenerNombreIndice(const QObject& control, QString& strNombre,
                                              int32_t& lngIndice) {
    strNombre = control.objectName();
    lngIndice = -1;
    const QVariant v = control.property("Index");
    bool booBien = false;
    const int i = v.isValid() ? v.toInt(&booBien) : -1;
    if (booBien && i >= 0) lngIndice = i;
}

QString clsControlesVentana::strDescribir(const QString& strNombre, int32_t lngIndice) {
    QString s = QStringLiteral("el control '") + strNombre + QLatin1Char('\'');
    if (lngIndice >= 0) s += QStringLiteral(" de índice '") + QString::number(lngIndice) + QLatin1Char('\'');
    return s;
}

QString clsControlesVentana::strClave(const QString& strNombre, int32_t lngIndice) {
    return strNombre.toCaseFolded() + u'\x1f' + QString::number(lngIndice);
}

} // namespace ZJ05_GESPAN
