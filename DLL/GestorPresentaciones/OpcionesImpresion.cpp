/*
 * Holds print options as texts under keys fixed at construction, carries four of them between that
 * record and an INI file, and checks what is typed in the option windows. Reading and saving both
 * walk the RECORDADAS table, so an option added there takes part in both and needs its record key
 * among those given to the constructor. The free functions keep no state: they judge a count of
 * copies, refuse a field, fill the message list and interpret focus events for a window's event
 * filter.
 */
#include "OpcionesImpresion.h"

#include "BFG_FINI.h"
#include "B_Utilidades_Comun.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Ini.h"
#include "Texto.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <array>

namespace ZJ05_GESPRE {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Variante;

const QString strSECCION = QStringLiteral("OPCIONES IMPRESION");

// The remembered options: INI key, record key, value when the key is missing.
constexpr std::array<std::array<const char*, 3>, 4> RECORDADAS = {{{"Localidad", "LOC", ""},
                                                                   {"Interesado", "INT", "1"},
                                                                   {"Administracion", "ADM", "1"},
                                                                   {"Impresora", "IMP", ""}}};

QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

} // namespace

clsOpcionesImpresion::clsOpcionesImpresion(
    std::initializer_list<std::pair<const char*, const char*>> claves) {
    for (const auto& [szClave, szDefecto] : claves)
        m_colParametros.booAgregar(Variante(U(szDefecto)), U(szClave));
}

QString clsOpcionesImpresion::strFicheroOpciones() {
    return Plataforma::strResolverMayusculas(
        B_Utilidades_Comun::strRutaFichero(QStringLiteral("($WINDIR)"), QStringLiteral("QVS.INI")));
}

QString clsOpcionesImpresion::strParametro(const char* szClave) const {
    return m_colParametros.Item(QLatin1String(szClave)).strCStr();
}

void clsOpcionesImpresion::Parametro(const char* szClave, const QString& strValor) {
    m_colParametros.booAsignar(QLatin1String(szClave), Variante(strValor));
}

QString clsOpcionesImpresion::strValorParametro(const QString& p_strClave) const {
    const Variante* v = m_colParametros.pItem(p_strClave);
    if (v == nullptr) {
        B_Ventanas::MostrarInformacion(QStringLiteral("No existe la clave: ") + p_strClave,
                                       QStringLiteral("Get Parametros"));
        return {};
    }
    return v->strCStr();
}

void clsOpcionesImpresion::strValorParametro(const QString& p_strClave, const QString& p_strValor) {
    if (!m_colParametros.booExiste(p_strClave)) {
        B_Ventanas::MostrarInformacion(QStringLiteral("Intentaba insertar una Clave ") + p_strClave +
                                           QStringLiteral(" incorrecta"),
                                       QStringLiteral("Let Parametro"));
        return;
    }
    m_colParametros.booAsignar(p_strClave, Variante(p_strValor));
}

void clsOpcionesImpresion::LeerOpcionesImpresion() {
    for (const auto& r : RECORDADAS)
        Parametro(r[1], B_Utilidades_Comun::strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("QVS.INI"),
                                                       strSECCION, U(r[0]), U(r[2])));
}

// The file is loaded first and the values are set in that document in memory; booGuardar at the
// end does the writing. A return before it leaves the file as it was, even when a later value is
// refused after earlier ones were accepted.
void clsOpcionesImpresion::GuardarOpcionesImpresion() const {
    const QString strFichero = strFicheroOpciones();
    Plataforma::DocumentoIni ini;
    if (!ini.booCargar(strFichero)) {
        Plataforma::MsgBox(QStringLiteral("No se puede leer el fichero '") + strFichero +
                           QStringLiteral("'; no se guardan las opciones de impresión."));
        return;
    }
    for (const auto& r : RECORDADAS) {
        const QString strValor = strParametro(r[1]);
        if (!ini.booEscribir(strSECCION, U(r[0]), strValor)) {
            Plataforma::MsgBox(BFG_FINI::strMotivoFalloEscritura(strFichero, strSECCION, U(r[0]), strValor));
            return;
        }
    }
    // The save fails as a whole, but the message function takes one key and value, so the first
    // remembered option stands for all four.
    if (!ini.booGuardar(strFichero))
        Plataforma::MsgBox(BFG_FINI::strMotivoFalloEscritura(strFichero, strSECCION, U(RECORDADAS[0][0]),
                                                             strParametro(RECORDADAS[0][1])));
}

// The list is emptied first, so a second call replaces the texts instead of adding three more. The
// texts have no key and can be told apart only by position, so their order must stay.
void LlenarMensajesImpresion(Plataforma::Coleccion& colMensajes, bool e) {
    colMensajes.Vaciar();
    colMensajes.booAgregar(
        Variante(e ? QStringLiteral("Fecha incorrecta") : QStringLiteral("Data oker dago")));
    colMensajes.booAgregar(
        Variante(e ? U("El Fichero ya existe ¿Desea sobreescribirlo?")
                   : QStringLiteral("Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?")));
    colMensajes.booAgregar(Variante(e ? U("El número de copias no puede ser 0")
                                      : QStringLiteral("0 aldaki inprimatzeko eskatu duzu")));
}

QString strFaltaDatoObligatorio(bool e) {
    return e ? QStringLiteral("Falta dato obligatorio") : QStringLiteral("Nahitezko datuak falta dira");
}

// The result is false in every case, so a check can refuse a field and end in one return
// statement.
bool booRechazarOpcion(const QWidget& ventana, const QString& strTexto, QWidget& campo) {
    B_Ventanas::MostrarInformacion(strTexto, ventana.windowTitle());
    campo.setFocus(Qt::OtherFocusReason);
    return false;
}

// After trimming, at most two characters may remain and each must lie between '0' and '9', which
// also refuses the digits of other scripts and keeps toInt well inside int16_t. For example " 07 "
// reads 7, while "100" is refused by its length.
bool booNumeroCopias(const QString& strTexto, int16_t& p_intCopias) {
    const QString strCifras = T::Trim(strTexto);
    if (strCifras.size() > 2) return false;
    for (const QChar c : strCifras)
        if (c < u'0' || c > u'9') return false;
    p_intCopias = static_cast<int16_t>(strCifras.isEmpty() ? 0 : strCifras.toInt());
    return true;
}

QString strNumeroCopias(const QString& strTexto) {
    int16_t intCopias = 0;
    return booNumeroCopias(strTexto, intCopias) ? QString::number(intCopias) : T::Trim(strTexto);
}

// QLineEdit does not take ownership of a validator, so the box is made its parent and destroys it.
void SoloCifrasCopias(QLineEdit& txt) {
    txt.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), &txt));
}

bool booSalidaDeCaja(QLineEdit& txt, const QEvent& evento) {
    if (evento.type() == QEvent::FocusIn) {
        QLineEdit* p = &txt;
        // The box is the timer's context, so nothing runs if it is destroyed first. The focus is
        // tested again because it may have moved on before the timer fires.
        QTimer::singleShot(0, p, [p] {
            if (p->hasFocus()) p->selectAll();
        });
        return false;
    }
    if (evento.type() != QEvent::FocusOut) return false;
    // The cast relies on the type test above. Switching to another window gives
    // ActiveWindowFocusReason and opening a menu gives PopupFocusReason, whereas Tab or a click on
    // another control gives a reason that passes.
    const auto motivo = static_cast<const QFocusEvent&>(evento).reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

} // namespace ZJ05_GESPRE
