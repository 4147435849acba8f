/*
 * Small helpers that tests use to read and write raw files, compare running times, change the
 * process's surroundings and find captions that do not fit. Entorno and PermisosComoUsuario save a
 * setting in the constructor, change it, and put it back in the destructor, so the change lasts
 * exactly one scope. The caption check takes each visible child of a window by its kind and
 * compares font measurements with the room the control has at that moment. Failures come back as
 * values (empty bytes, false, a failed assertion), so the calling test decides what they mean.
 */
#include "TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ZJTest {
QByteArray LeerBytes(const QString& strRuta) {
    QFile f(strRuta);
    // An unreadable file and an empty one give the same empty array, so a test that must tell them
    // apart has to check existence itself.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool EscribirBytes(const QString& strRuta, const QByteArray& bytes) {
    QFile f(strRuta);
    // Opening already drops the old content, so a write that fails afterwards does not leave the
    // earlier bytes in place.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QString CarpetaStage() {
    return qEnvironmentVariable("ZJ_STAGE_DIR");
}

::testing::AssertionResult CreceLinealmente(int n, const std::function<void(int)>& fn) {
    QElapsedTimer reloj;
    const auto nanosegundos = [&](int lngTamano) {
        reloj.start();
        fn(lngTamano);
        // A run too short for the clock counts as one microsecond.
        return std::max<qint64>(reloj.nsecsElapsed(), 1000);
    };
    // The one-microsecond floor also sets the smallest limit: if fn(n) is too quick to measure,
    // fn(10 n) may still take 20 microseconds. A first run of 2 ms allows 40 ms for the second.
    const qint64 lngPoco = nanosegundos(n);
    const qint64 lngMucho = nanosegundos(10 * n);
    const auto texto = [&] {
        return QStringLiteral("%1: %2 ms, %3: %4 ms")
            .arg(n)
            .arg(lngPoco / 1e6, 0, 'f', 1)
            .arg(10 * n)
            .arg(lngMucho / 1e6, 0, 'f', 1)
            .toStdString();
    };
    if (lngMucho <= 20 * lngPoco) return ::testing::AssertionSuccess() << texto();
    return ::testing::AssertionFailure()
           << "more than twenty times the time for ten times the data: " << texto();
}

namespace {
// The capabilities of the calling thread (no library of the system has a wrapper for them).
bool booLeerCapacidades(__user_cap_data_struct (&datos)[2]) {
    // Process id 0 means the calling thread. Version 3 of the call spreads the capability bits
    // over two 32-bit words, hence the array of two.
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &cabecera, datos) == 0;
}
bool booFijarCapacidades(__user_cap_data_struct (&datos)[2]) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &cabecera, datos) == 0;
}
// Both capabilities have numbers below 32, so their bits lie in the first word and datos[1] needs
// no mask.
constexpr unsigned kSaltarPermisos = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
} // namespace

PermisosComoUsuario::PermisosComoUsuario() {
    __user_cap_data_struct datos[2]{};
    // Without either right in force there is nothing to set aside; m_booRestaurar stays false and
    // the destructor does nothing.
    if (!booLeerCapacidades(datos) || (datos[0].effective & kSaltarPermisos) == 0) return;
    m_efectivos[0] = datos[0].effective;
    m_efectivos[1] = datos[1].effective;
    // Only the effective set is reduced. The permitted set keeps both rights, and that is what
    // allows the destructor to raise them again.
    datos[0].effective &= ~kSaltarPermisos;
    m_booRestaurar = booFijarCapacidades(datos);
}

PermisosComoUsuario::~PermisosComoUsuario() {
    if (!m_booRestaurar) return;
    __user_cap_data_struct datos[2]{};
    // The sets are read afresh so that capset gets the current permitted and inheritable words
    // back unchanged; only the effective words return to their saved values.
    if (!booLeerCapacidades(datos)) return;
    datos[0].effective = m_efectivos[0];
    datos[1].effective = m_efectivos[1];
    booFijarCapacidades(datos);
}

bool booSePuedeEscribirEn(const QString& strCarpeta) {
    QTemporaryFile f(strCarpeta + QStringLiteral("/.prueba_escritura.XXXXXX"));
    return f.open();
}
namespace {

// The text as the control shows it: an access letter's "&" is no character of it.
QString TextoVisible(const QString& s) {
    QString r = s;
    // A doubled "&&" stands for a real ampersand, so it is parked as U+0001 while the single ones
    // are removed: "&Guardar && salir" becomes "Guardar & salir".
    r.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return r;
}

bool booEtiquetaEntera(const QLabel& l) {
    if (l.text().isEmpty() || l.textFormat() == Qt::RichText || !l.pixmap().isNull()) return true;
    // QLabel takes "&" as an access-letter mark only when it has a buddy; otherwise the character
    // is drawn and must be measured.
    const QString strTexto = l.buddy() ? TextoVisible(l.text()) : l.text();
    const QFontMetrics fm(l.font());
    const int intAncho = l.contentsRect().width() - 2 * l.margin();
    if (!l.wordWrap()) {
        for (const QString& strLinea : strTexto.split(u'\n'))
            if (fm.horizontalAdvance(strLinea) > intAncho) return false;
        // Two pixels of height are forgiven: three lines with a spacing of 15 need 45, and a
        // height of 43 still passes.
        return fm.lineSpacing() * (strTexto.count(u'\n') + 1) <= l.contentsRect().height() + 2;
    }
    for (const QString& strPalabra : strTexto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(strPalabra) > intAncho) return false;
    // heightForWidth answers for the whole widget, so it is compared with the full height and not
    // with the contents rectangle.
    return l.heightForWidth(l.width()) <= l.height();
}

// The window manager draws a window's title in the frame beside its icon and buttons, in a font
// of its own: the usual one (sans, bold, 8 points) with some 110 pixels for the rest.
bool booTituloEntero(const QWidget& w) {
    if (!w.isWindow() || w.windowTitle().isEmpty()) return true;
    QFont fuente(QStringLiteral("Sans"), 8);
    fuente.setBold(true);
    return QFontMetrics(fuente).horizontalAdvance(w.windowTitle()) + 110 <= w.width();
}

} // namespace

QStringList TextosCortados(const QWidget& ventana) {
    QStringList cortados;
    auto Anotar = [&cortados](const QWidget& w, const QString& strTexto) {
        // The three texts go into one arg() call, which substitutes them in a single pass, so a
        // caption that itself holds "%2" is kept as it is. A control without an "Index" property
        // leaves that place blank.
        cortados << QStringLiteral("%1 %2: %3").arg(w.objectName(), w.property("Index").toString(), strTexto);
    };
    if (!booTituloEntero(ventana)) Anotar(ventana, ventana.windowTitle());
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the check also works while the window
        // itself has not been shown.
        if (!w->isVisibleTo(&ventana)) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (!booEtiquetaEntera(*l)) Anotar(*w, l->text());
        } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            const auto* b = static_cast<const QAbstractButton*>(w);
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) Anotar(*w, b->text());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16 > g->width()) Anotar(*w, g->title());
        } else if (const auto* b = qobject_cast<const QPushButton*>(w);
                   b && QLatin1String(b->metaObject()->className()) == QLatin1String("QPushButton") &&
                   !b->text().contains(u'\n')) {
            // A one-line caption beside its icon, within the button's frame.
            QStyleOptionButton opcion;
            // The option carries the button's current rectangle and state, from which the style
            // works out the contents area.
            opcion.initFrom(b);
            const int intDisponible = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, b).width();
            const int intIcono = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            if (QFontMetrics(b->font()).horizontalAdvance(TextoVisible(b->text())) + intIcono > intDisponible)
                Anotar(*w, b->text());
        }
    }
    return cortados;
}

Entorno::Entorno(const char* szNombre, const QByteArray& bytValor)
    : m_szNombre(szNombre), m_booHabia(qEnvironmentVariableIsSet(szNombre)), m_bytAntes(qgetenv(szNombre)) {
    // Null and empty differ here: QByteArray() unsets the variable, QByteArray("") sets it to an
    // empty value.
    if (bytValor.isNull())
        qunsetenv(szNombre);
    else
        qputenv(szNombre, bytValor);
}

Entorno::~Entorno() {
    if (m_booHabia)
        qputenv(m_szNombre, m_bytAntes);
    else
        qunsetenv(m_szNombre);
}

} // namespace ZJTest
