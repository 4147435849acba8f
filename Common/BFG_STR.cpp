#include "BFG_STR.h"

#include "Dialogos.h"
#include "Texto.h"

namespace BFG_STR {

namespace {

namespace T = Plataforma::Texto;

const QString strERROR_CLAVE_REPETIDA =
    QStringLiteral("Esta clave ya está asociada a un elemento de esta colección");
const QString strERROR_ARGUMENTO = QStringLiteral("Llamada a procedimiento o argumento no válidos");

void MostrarError(const QString& strDescripcion, const char* szRutina) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion,
                       strTITULO_MODULO + QLatin1Char(':') + QLatin1String(szRutina));
}

QChar SeparadorEfectivo(const QString& strSeparador) {
    return strSeparador.isEmpty() ? QChar(u'|') : strSeparador.front();
}

// One step of the split over a view; the same rule as DividirCadena.
bool DividirVista(QStringView texto, QChar chSeparador, QStringView& cabeza, QStringView& cola) {
    if (texto.isEmpty()) {
        cabeza = {};
        cola = {};
        return false;
    }
    const qsizetype p = texto.indexOf(chSeparador);
    if (p < 0) {
        cabeza = texto;
        cola = {};
    } else {
        cabeza = texto.first(p);
        cola = texto.sliced(p + 1);
    }
    return true;
}

} // namespace

bool DividirCadena(const QString& strTexto, const QString& strSeparador, QString& strCabeza, QString& strCola,
                   bool booTrim) {
    QStringView cabeza, cola;
    const bool booResultado = DividirVista(strTexto, SeparadorEfectivo(strSeparador), cabeza, cola);
    if (booTrim) {
        cabeza = T::TrimVista(cabeza);
        cola = T::TrimVista(cola);
    }
    // Both copied before either is assigned: a caller may pass its text as head or tail.
    QString strH = cabeza.toString(), strT = cola.toString();
    strCabeza = std::move(strH);
    strCola = std::move(strT);
    return booResultado;
}

void DescomponerCadena(const QString& strTexto, const QString& strSeparador, Plataforma::Coleccion& col,
                       int16_t intMinimo, bool booTrim, bool booClave) {
    col.Vaciar();
    const QChar chSeparador = SeparadorEfectivo(strSeparador);
    // Views over the one text: each step costs only its part, so a long list stays linear.
    QStringView resto = strTexto;
    QStringView parte, cola;
    while (DividirVista(resto, chSeparador, parte, cola)) {
        if (booTrim) {
            parte = T::TrimVista(parte);
            cola = T::TrimVista(cola);
        }
        resto = cola;
        const QString strParte = parte.toString();
        if (!col.booAgregar(Plataforma::Variante(strParte), booClave ? strParte : QString()))
            MostrarError(strERROR_CLAVE_REPETIDA, "DescomponerCadena");
    }
    // The fill items carry no key (an empty key is none), so the fill always ends.
    while (col.Count() < intMinimo)
        col.booAgregar(Plataforma::Variante(QString()));
}

QString strJustificar(const QString& strTexto, int16_t intTipo, int16_t intAlineacion, int32_t lngAncho) {
    const bool booNumerico = intTipo == intJUSTIFICAR_NUMERICO;
    QString strResultado = T::Trim(strTexto);
    if (booNumerico && !strResultado.isEmpty() &&
        (strResultado.front() == u'+' || strResultado.front() == u'-')) {
        strResultado[0] = u' ';
        strResultado = T::Trim(strResultado);
    }
    if (lngAncho < 0) {
        // The cut and the fill cannot take a negative width: the text comes back as it is.
        MostrarError(strERROR_ARGUMENTO, "strJustificar");
        return strResultado;
    }
    if (strResultado.size() > lngAncho) {
        strResultado = booNumerico ? T::Right(strResultado, lngAncho) : T::Left(strResultado, lngAncho);
        strResultado = T::Trim(strResultado);
    }
    if (strResultado.size() >= lngAncho) return strResultado;

    const int32_t lngFalta = lngAncho - static_cast<int32_t>(strResultado.size());
    const QChar chRelleno = booNumerico ? QChar(u'0') : QChar(u' ');
    switch (intAlineacion) {
    case intALINEAR_DERECHA:
        return T::String(lngFalta, chRelleno) + strResultado;
    case intALINEAR_IZQUIERDA:
        return strResultado + T::String(lngFalta, chRelleno);
    case intALINEAR_CENTRO: {
        const int32_t lngDelante = lngFalta / 2;
        return T::String(lngDelante, chRelleno) + strResultado + T::String(lngFalta - lngDelante, chRelleno);
    }
    default:
        return strResultado;
    }
}

int32_t strBurcarCaracterDesdeElFinal(const QString& strTexto, const QString& strCaracter) {
    if (strCaracter.isEmpty()) return 0;
    return static_cast<int32_t>(strTexto.lastIndexOf(strCaracter.front()) + 1);
}

} // namespace BFG_STR
