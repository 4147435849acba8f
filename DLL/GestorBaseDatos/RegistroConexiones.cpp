/*
 * Keeps one table for the whole process, from a file's key to the BaseDatos objects registered for
 * it, behind a single mutex. Registrar and Quitar use the key the object reports, while the
 * operations that take a path compute theirs with strClave, so both must give the same text for
 * one file. Counting, closing and reopening walk a copy of the list. Reopening finds its
 * connections through this same table, so a suspended one has to stay registered.
 */
#include "RegistroConexiones.h"

#include "BaseDatos.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <vector>

namespace ZJ05_GESBAS {

namespace {

struct Estado {
    QMutex mutex;
    QHash<QString, std::vector<BaseDatos*>> conexiones;
};

Estado& estado() {
    static Estado e;
    return e;
}

// Returns a copy, empty for an unknown key, so the mutex is free again before the caller touches a
// connection; it is not recursive, and Registrar or Quitar called under it would deadlock.
std::vector<BaseDatos*> Conexiones(const QString& strClave) {
    Estado& e = estado();
    QMutexLocker bloqueo(&e.mutex);
    return e.conexiones.value(strClave);
}

} // namespace

QString RegistroConexiones::strClave(const QString& strRutaBD) {
    const QFileInfo fi(strRutaBD);
    const QString strCanonica = fi.canonicalFilePath();
    if (!strCanonica.isEmpty()) return strCanonica;
    // A file that is gone for the moment (a restore replaces it): its folder decides.
    const QString strCarpeta = QFileInfo(fi.absolutePath()).canonicalFilePath();
    // With /datos a link to /disco/d and x.db missing, the key is /disco/d/x.db, the same as while
    // the file existed there.
    if (!strCarpeta.isEmpty()) return strCarpeta + u'/' + fi.fileName();
    return QDir::cleanPath(fi.absoluteFilePath());
}

void RegistroConexiones::Registrar(BaseDatos* dtb) {
    Estado& e = estado();
    QMutexLocker bloqueo(&e.mutex);
    e.conexiones[dtb->strClaveRegistro()].push_back(dtb);
    dtb->m_booRegistrada = true;
}

void RegistroConexiones::Quitar(BaseDatos* dtb) {
    Estado& e = estado();
    QMutexLocker bloqueo(&e.mutex);
    auto it = e.conexiones.find(dtb->strClaveRegistro());
    if (it != e.conexiones.end()) {
        std::erase(it.value(), dtb);
        if (it.value().empty()) e.conexiones.erase(it);
    }
    dtb->m_booRegistrada = false;
}

int32_t RegistroConexiones::lngConexiones(const QString& strRutaBD) {
    int32_t n = 0;
    for (BaseDatos* dtb : Conexiones(strClave(strRutaBD)))
        if (dtb->booAbierta()) ++n;
    return n;
}

bool RegistroConexiones::booCerrarConexiones(const QString& strRutaBD, int32_t& lngCerradas, ErrorBD& error) {
    error.Limpiar();
    lngCerradas = 0;
    const std::vector<BaseDatos*> lista = Conexiones(strClave(strRutaBD));
    // A pass of its own, before the first Suspender, so a refusal leaves the whole list as it was.
    for (BaseDatos* dtb : lista)
        if (dtb->booAbierta() && dtb->lngNivelTransaccion() > 0) {
            error = ErroresBD::Error(ErroresBD::lngRESERVADO,
                                     QStringLiteral("La base de datos '%1' tiene una transacción en curso; "
                                                    "no se puede cerrar ahora.")
                                         .arg(strRutaBD));
            return false;
        }
    for (BaseDatos* dtb : lista)
        if (dtb->booAbierta()) {
            dtb->Suspender();
            ++lngCerradas;
        }
    return true;
}

bool RegistroConexiones::booReabrirConexiones(const QString& strRutaBD, ErrorBD& error) {
    error.Limpiar();
    bool booTodas = true;
    for (BaseDatos* dtb : Conexiones(strClave(strRutaBD))) {
        if (!dtb->booSuspendida()) continue;
        ErrorBD e;
        // booReanudar stands first in the condition so that it runs even after a failure: if the
        // second and third of three fail, all are tried and error keeps the second's.
        if (!dtb->booReanudar(e) && booTodas) {
            booTodas = false;
            error = e;
        }
    }
    return booTodas;
}

} // namespace ZJ05_GESBAS
