/*
 * Takes, tests and releases the presence lock of one database file, and keeps a process-wide list
 * of the objects that hold one. booTomar drops the object's own lock, asks the list whether the
 * path now names another file, and then locks one byte of the database, or the sidecar where range
 * locks are not supported. Exclusion guards the list, which booTomar and Soltar change.
 * booSustituida locks that same non-recursive mutex, so it has to be called with the mutex free.
 */
#include "BloqueoPresencia.h"

#include "Dialogos.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace ZJ05_GESBAS {

using Plataforma::OpcionesCerrojo;
using Plataforma::ResultadoCerrojo;

namespace {

// The presence locks held in this process.
std::mutex& Exclusion() {
    static std::mutex m;
    return m;
}

// Holds bare pointers, so an object must leave the list before it dies; the destructor sees to
// that through Soltar. Read or change it with Exclusion() held.
std::vector<const BloqueoPresencia*>& Tomados() {
    static std::vector<const BloqueoPresencia*> v;
    return v;
}

// When stat fails both outputs keep their values, so members that were (0, 0) stay so.
bool booIdentidad(const QString& strRuta, quint64& lngDispositivo, quint64& lngNodo) {
    struct stat st {};
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return false;
    lngDispositivo = quint64(st.st_dev);
    lngNodo = quint64(st.st_ino);
    return true;
}

QString strAbsoluta(const QString& strRuta) {
    return QFileInfo(strRuta).absoluteFilePath();
}

} // namespace

BloqueoPresencia::~BloqueoPresencia() {
    Soltar();
}

void BloqueoPresencia::Soltar() {
    if (!m_cerrojo.booTomado()) return;
    {
        std::lock_guard<std::mutex> guarda(Exclusion());
        // Off the list before the lock goes, or booSustituida on another thread could test an
        // entry whose lock is being released.
        std::erase(Tomados(), this);
    }
    m_cerrojo.Soltar();
    m_lngDispositivoBD = m_lngNodoBD = 0;
}

bool BloqueoPresencia::booVigente() const {
    if (!m_cerrojo.booVigente()) return false;
    // With (0, 0) the lock lies on the database file itself and the test above is enough.
    // Otherwise the file now at the path must have the noted device and inode.
    if (m_lngNodoBD == 0 && m_lngDispositivoBD == 0) return true;
    quint64 lngDispositivo = 0, lngNodo = 0;
    return booIdentidad(m_strRutaBD, lngDispositivo, lngNodo) && lngDispositivo == m_lngDispositivoBD &&
           lngNodo == m_lngNodoBD;
}

bool BloqueoPresencia::booSustituida(const QString& strRutaBD) {
    const QString strRuta = strAbsoluta(strRutaBD);
    if (!QFileInfo::exists(strRuta)) return false; // a missing file is said as such
    std::lock_guard<std::mutex> guarda(Exclusion());
    return std::any_of(Tomados().begin(), Tomados().end(), [&](const BloqueoPresencia* b) {
        return b->m_strRutaBD == strRuta && !b->booVigente();
    });
}

ErrorBD BloqueoPresencia::ErrorSustituida(const QString& strRutaBD) {
    return ErroresBD::Error(
        ErroresBD::lngRESERVADO,
        Plataforma::strEnIdioma(
            QString::fromUtf8("La base de datos '%1' ha sido sustituida por otro archivo mientras el "
                              "programa la tenía abierta. Cierre el programa en todos los puestos que "
                              "la usan y vuelva a abrirlo."),
            QString::fromUtf8("'%1' datu-basea beste fitxategi batekin ordezkatu da programak irekita "
                              "zuen bitartean. Itxi programa hura erabiltzen duten postu guztietan, "
                              "eta ireki berriro."))
            .arg(strRutaBD));
}

bool BloqueoPresencia::booTomar(const QString& strRutaBD, Clase clase, bool booSoloLectura, ErrorBD& error) {
    Soltar();
    const QString strRuta = strAbsoluta(strRutaBD);
    // Asked after Soltar, so this object's own former lock cannot cause the refusal; a lock held
    // by another object can.
    if (booSustituida(strRuta)) {
        error = ErrorSustituida(strRutaBD);
        return false;
    }
    const bool booExclusivo = clase == Clase::Exclusivo;
    OpcionesCerrojo op;
    op.lngDesde = lngBYTE_PRESENCIA;
    op.lngLongitud = 1;
    op.booEscritura = booExclusivo;
    ResultadoCerrojo r = m_cerrojo.Tomar(strRutaBD, op);
    bool booLateral = false;
    if (r == ResultadoCerrojo::SinSoporte) {
        // No range locks here: the whole sidecar file, as flock keeps it.
        OpcionesCerrojo lateral;
        lateral.booEscritura = booExclusivo;
        lateral.booCrear = true;
        lateral.booFicheroEnteroSiFalta = true;
        r = m_cerrojo.Tomar(strRutaBloqueo(strRutaBD), lateral);
        // Success without a lock: booTomado() stays false and the object is not listed, so Soltar
        // has nothing to undo.
        if (r == ResultadoCerrojo::Error && booSoloLectura && !booExclusivo)
            return true; // nobody writes there
        booLateral = true;
    }
    switch (r) {
    case ResultadoCerrojo::Tomado: {
        m_strRutaBD = strRuta;
        // The sidecar's lock says nothing of the database file: which one it was is kept apart.
        if (booLateral && !booIdentidad(strRuta, m_lngDispositivoBD, m_lngNodoBD)) {
            m_cerrojo.Soltar();
            error = ErroresBD::Error(ErroresBD::lngFICHERO_NO_ENCONTRADO, strRutaBD);
            return false;
        }
        // Listed once the path and identity are set, because other threads read both through
        // booSustituida.
        std::lock_guard<std::mutex> guarda(Exclusion());
        Tomados().push_back(this);
        return true;
    }
    case ResultadoCerrojo::Ocupado:
        error = ErroresBD::Error(ErroresBD::lngFICHERO_EN_USO, strRutaBD);
        return false;
    case ResultadoCerrojo::SinSoporte:
    case ResultadoCerrojo::Error:
        break;
    }
    error = ErroresBD::Error(m_cerrojo.intErrno() == ENOENT ? ErroresBD::lngFICHERO_NO_ENCONTRADO
                                                            : ErroresBD::lngNO_SE_PUEDE_ABRIR,
                             strRutaBD);
    return false;
}

} // namespace ZJ05_GESBAS
