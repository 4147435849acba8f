/*
 * Holds small stateless helpers for the list: number limits, an error box, text fitting, date
 * recovery and a wait cursor tied to an object's lifetime. They are independent, except that
 * strAjustar reports a negative length through MostrarError.
 */
#include "basLista.h"

#include "BFG_STR.h"
#include "Texto.h"

#include "Dialogos.h"

#include <QCursor>
#include <QDate>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83::basLista {

int32_t lngMax(int32_t a, int32_t b) {
    return b > a ? b : a;
}

int32_t lngMin(int32_t a, int32_t b) {
    return b < a ? b : a;
}

void MostrarError(const QString& strDescripcion, const QString& strRutina) {
    Plataforma::MsgBox(strDescripcion + u"\nen "_s + strRutina + u".\n"_s,
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Error"));
}

QString strAjustar(const QString& strTexto, int16_t intTipo, int16_t intAlineacion, int32_t lngLongitud) {
    if (lngLongitud < 0) {
        MostrarError(u"Argumento o llamada a procedimiento no válida"_s, u"basLista.strAjustar"_s);
        return Plataforma::Texto::Trim(strTexto);
    }
    return BFG_STR::strJustificar(strTexto, intTipo, intAlineacion, lngLongitud);
}

Plataforma::Variante ValorDeColumna(const Plataforma::Variante& valor, int16_t intClase) {
    if (intClase != 2 || !valor.booEs(Plataforma::TipoVariante::Texto)) return valor;
    const QString s = valor.strValor().trimmed();
    // Only the first ten characters decide the date, so "2024-03-05 14:30:00" gives that day at
    // 14:30:00. Text that is no valid date returns unchanged, while an unreadable time becomes
    // midnight.
    const QDate d = QDate::fromString(s.left(10), u"yyyy-MM-dd"_s);
    if (!d.isValid()) return valor;
    const QTime t = s.size() > 10 ? QTime::fromString(s.mid(11), u"HH:mm:ss"_s) : QTime(0, 0);
    return Plataforma::Variante::FechaConHora(d, t.isValid() ? t : QTime(0, 0));
}

RelojArena::RelojArena() {
    // Qt stacks override cursors, so objects may nest, and each constructor's push needs its
    // destructor's one pop.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

RelojArena::~RelojArena() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace PAZ83::basLista
