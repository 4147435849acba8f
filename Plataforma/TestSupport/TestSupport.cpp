#include "TestSupport.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QFile>
#include <QTemporaryFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ZJTest {
QByteArray LeerBytes(const QString& strRuta) {
    QFile f(strRuta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool EscribirBytes(const QString& strRuta, const QByteArray& bytes) {
    QFile f(strRuta);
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
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &cabecera, datos) == 0;
}
bool booFijarCapacidades(__user_cap_data_struct (&datos)[2]) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &cabecera, datos) == 0;
}
constexpr unsigned kSaltarPermisos = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
} // namespace

PermisosComoUsuario::PermisosComoUsuario() {
    __user_cap_data_struct datos[2]{};
    if (!booLeerCapacidades(datos) || (datos[0].effective & kSaltarPermisos) == 0) return;
    m_efectivos[0] = datos[0].effective;
    m_efectivos[1] = datos[1].effective;
    datos[0].effective &= ~kSaltarPermisos;
    m_booRestaurar = booFijarCapacidades(datos);
}

PermisosComoUsuario::~PermisosComoUsuario() {
    if (!m_booRestaurar) return;
    __user_cap_data_struct datos[2]{};
    if (!booLeerCapacidades(datos)) return;
    datos[0].effective = m_efectivos[0];
    datos[1].effective = m_efectivos[1];
    booFijarCapacidades(datos);
}

bool booSePuedeEscribirEn(const QString& strCarpeta) {
    QTemporaryFile f(strCarpeta + QStringLiteral("/.prueba_escritura.XXXXXX"));
    return f.open();
}
Entorno::Entorno(const char* szNombre, const QByteArray& bytValor)
    : m_szNombre(szNombre), m_booHabia(qEnvironmentVariableIsSet(szNombre)), m_bytAntes(qgetenv(szNombre)) {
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
