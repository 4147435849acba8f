#pragma once
// The controls of one window, as the window's Controls collection offered them: every named widget
// and menu entry (QAction) of the window, found by name without regard to case and, for a member
// of a control array, by its index (the dynamic property "Index"). A control without an index
// is found by its name alone; a member of an array only with its index.
//
// Built once for a pass over many bindings, so that no pass scans the window once per control.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class QObject;
class QWidget;

namespace ZJ05_GESPAN {

class clsControlesVentana {
public:
    explicit clsControlesVentana(QWidget& p_Form);

    QWidget& Form() const { return *m_pForm; }
    // The control of that name (lngIndice < 0) or that member of the control array; nullptr when
    // the window has none.
    QObject* pControl(const QString& strNombre, int32_t lngIndice) const;
    // Every control, in the window's order.
    const QList<QObject*>& Lista() const { return m_lista; }

    // The control's name and its index in its control array (-1 outside one).
    static void ObtenerNombreIndice(const QObject& control, QString& strNombre, int32_t& lngIndice);
    // "el control 'cmd' de índice '1'", for messages.
    static QString strDescribir(const QString& strNombre, int32_t lngIndice);

private:
    static QString strClave(const QString& strNombre, int32_t lngIndice);
    QWidget* m_pForm;
    QHash<QString, QObject*> m_indice;
    QList<QObject*> m_lista;
};

} // namespace ZJ05_GESPAN
