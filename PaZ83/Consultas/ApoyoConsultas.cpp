/*
 * Sorts query definition values and window controls for the rest of the query engine. Definition
 * values arrive as text or rows and leave trimmed, checked or converted, with a neutral result
 * instead of an error. Controls are classified by trying casts in a fixed order, and nothing is
 * remembered between calls.
 */
#include "ApoyoConsultas.h"

#include "Twips.h"
#include "IControlTextBox.h"
#include "Texto.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace PAZ83::ApoyoConsultas {

using Plataforma::Variante;
namespace T = Plataforma::Texto;

bool booTipoDatoValido(const QString& strTipo) {
    return strTipo == strTIPO_TXT || strTipo == strTIPO_FEC || strTipo == strTIPO_NUM ||
           strTipo == strTIPO_IMP || strTipo == strTIPO_CUR4;
}

bool booOperadorValido(const QString& strOperador) {
    static const QStringList lst{QStringLiteral("="),   QStringLiteral("<>"), QStringLiteral("<"),
                                 QStringLiteral("<="),  QStringLiteral(">"),  QStringLiteral(">="),
                                 QStringLiteral("LIKE")};
    // The whole text must match once its case is raised: "like" passes, "= " with a trailing blank
    // does not.
    return lst.contains(T::UCase(strOperador));
}

QString strCampo(const Variante& fila, int32_t lngPosicion) {
    const auto col = fila.colValor();
    // A row that holds no collection reads the same as an empty value.
    return col ? T::Trim(col->Item(lngPosicion).strCStr()) : QString();
}

QString strClaveSeleccion(int32_t lngIndice) {
    return QStringLiteral("K_") + QString::number(lngIndice);
}

int32_t lngEntero(const QString& strTexto) {
    int32_t n = 0;
    // The number counts only if the conversion succeeded, so "0" and "abc" give the same result.
    return Variante(T::Trim(strTexto)).booCLng(n) ? n : 0;
}

QString strTextoControl(const QObject& control) {
    if (const auto* caja = dynamic_cast<const ZJ05_GESPAN::IControlTextBox*>(&control)) return caja->Text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    return QString();
}

TipoControl Tipo(const QObject& control) {
    if (qobject_cast<const QAbstractItemView*>(&control)) return TipoControl::Lista;
    if (dynamic_cast<const ZJ05_GESPAN::IControlTextBox*>(&control)) return TipoControl::CajaFormateada;
    if (qobject_cast<const QLabel*>(&control)) return TipoControl::Etiqueta;
    if (qobject_cast<const QLineEdit*>(&control)) return TipoControl::CajaTexto;
    if (qobject_cast<const QRadioButton*>(&control)) return TipoControl::Opcion;
    if (qobject_cast<const QCheckBox*>(&control)) return TipoControl::Casilla;
    if (qobject_cast<const QPushButton*>(&control)) return TipoControl::Boton;
    if (qobject_cast<const QGroupBox*>(&control)) return TipoControl::Marco;
    if (qobject_cast<const QComboBox*>(&control)) return TipoControl::Combo;
    // Compared by exact class, because a cast to QFrame or QWidget would also accept the widgets
    // derived from them.
    const QMetaObject* clase = control.metaObject();
    if (clase == &QFrame::staticMetaObject || clase == &QWidget::staticMetaObject) return TipoControl::Imagen;
    return TipoControl::Otro;
}

bool booParteDeControl(const QObject& control, const QWidget& form) {
    // The walk starts at the parent, so a combo itself gives false while the edit box inside it
    // gives true. It ends at the form.
    for (const QObject* p = control.parent(); p != nullptr && p != &form; p = p->parent())
        if (dynamic_cast<const ZJ05_GESPAN::IControlTextBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

} // namespace PAZ83::ApoyoConsultas
