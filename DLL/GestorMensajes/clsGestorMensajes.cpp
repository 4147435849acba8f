/*
 * Finds message texts by object, code and language in a database table, with two levels of memory
 * in front of the queries. Initialising opens the database and loads the messages of two objects
 * whole, one as the global table and one as the local table. A request is answered from whichever
 * of them bears the object's name; for another object a single message is queried and its text
 * kept in a bounded cache. Names are trimmed and upper-cased on the way in, so that comparisons
 * and cache keys agree. Database failures are shown in a dialog and come back as false or an empty
 * text.
 */
#include "clsGestorMensajes.h"

#include "BaseDatos.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "ResultadoBD.h"
#include "Texto.h"

namespace ZJ05_GESMES {

namespace {

QString strNormalizar(const QString& s) {
    return Plataforma::Texto::UCase(Plataforma::Texto::Trim(s));
}

// Doubles each apostrophe so that the name cannot end the SQL literal early: D'A becomes D''A. The
// caller adds the enclosing quotes.
QString strLiteral(const QString& s) {
    QString r = s;
    return r.replace(QLatin1Char('\''), QLatin1String("''"));
}

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

const QString strNULO = QStringLiteral("Uso no válido de Null");

// The library's database engine, made when first needed.
ZJ05_GESBAS::MotorBD& Motor() {
    // A function static, so one engine serves all instances of the class and outlasts each
    // database they close.
    static ZJ05_GESBAS::MotorBD motor;
    return motor;
}

// A statement opened as a forward-only, read-only result; the engine's error otherwise (also
// when no database is open).
std::unique_ptr<ZJ05_GESBAS::ResultadoBD> AbrirResultado(ZJ05_GESBAS::BaseDatos* pDtb, const QString& strSQL,
                                                         QString& strError) {
    ZJ05_GESBAS::ErrorBD error;
    if (!pDtb) {
        strError = ZJ05_GESBAS::ErroresBD::strTextoError(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO);
        return nullptr;
    }
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = pDtb->AbrirResultado(strSQL, error);
    // The error text is written only on failure, so callers read it only after a null result.
    if (!rst) strError = error.strDescripcion;
    return rst;
}

// The description of a number column that gives no 32-bit integer.
QString strErrorNumero(const Plataforma::Variante& varCodigo) {
    // Null is ruled out first. A value that is numeric yet failed to convert must be out of range:
    // 3000000000 gives the overflow text, while "abc" gives the type mismatch.
    if (varCodigo.booEsNulo()) return strNULO;
    if (varCodigo.booEsNumero() || Plataforma::Texto::booIsNumeric(varCodigo.strCStr()))
        return QStringLiteral("Desbordamiento");
    return QStringLiteral("No coinciden los tipos");
}

} // namespace

clsGestorMensajes::clsGestorMensajes() = default;

clsGestorMensajes::~clsGestorMensajes() {
    CerrarBD();
}

// Builds the cache key from normalised parts, so " abc ", 12 and "c" give ABC_000012_C. Storing
// and searching must both build it here, or stored texts would not be found.
QString clsGestorMensajes::strClaveInmediata(const QString& strObjeto, int32_t lngCodigo,
                                             const QString& strIdioma) {
    return strNormalizar(strNormalizar(strObjeto) + QLatin1Char('_') +
                         Plataforma::Texto::CerosIzquierda(lngCodigo, 6) + QLatin1Char('_') +
                         strNormalizar(strIdioma));
}

// The connection comes first because both loads read through it. One unusable row in the global
// table is enough to return false before the local table is loaded.
bool clsGestorMensajes::booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                                       const QString& p_strTablaLocal) {
    const QString strGlobal = strNormalizar(p_strTablaGlobal);
    const QString strLocal = strNormalizar(p_strTablaLocal);
    if (!booConectarServidor(p_strBaseDatos)) return false;
    if (!booCargarTabla(strGlobal, m_tablaGlobal)) return false;
    if (!booCargarTabla(strLocal, m_tablaLocal)) return false;
    // Texts cached from an earlier database would otherwise go on answering for the new one.
    m_colInmediatos.Vaciar();
    return true;
}

bool clsGestorMensajes::booConectarServidor(const QString& strBaseDatos) {
    // The previous database is closed before the new one is tried, so after a failed opening none
    // is left open.
    CerrarBD();
    QString strRuta = Plataforma::strRutaNativa(Plataforma::Texto::Trim(strBaseDatos));
    strRuta = Plataforma::strResolverMayusculas(strRuta);
    ZJ05_GESBAS::ErrorBD error;
    m_dtb = Motor().AbrirBaseDatos(strRuta, false, true, error);
    if (!m_dtb) {
        Informar(error.strDescripcion, QStringLiteral("Conectar Servidor de Mensajes"));
        return false;
    }
    return true;
}

void clsGestorMensajes::CerrarBD() {
    if (m_dtb) m_dtb->Cerrar();
    // The null pointer is what AbrirResultado tests for, and it makes a second call harmless.
    m_dtb.reset();
}

// Empties and renames the table before querying, so old rows never mix with new ones. False does
// not mean an empty table: the good rows read are kept.
bool clsGestorMensajes::booCargarTabla(const QString& strNombre, clsTablaMensajes& tabla) {
    const QString strTitulo = QStringLiteral("Cargar Tabla");
    tabla.Inicializar();
    tabla.strNombre(strNormalizar(strNombre));
    const QString strSQL = QStringLiteral("SELECT * ") + QStringLiteral("FROM ") + m_strTabla +
                           QStringLiteral(" ") + QStringLiteral("WHERE ") + m_strCampoObjeto +
                           QStringLiteral("='") + strLiteral(tabla.strNombre()) + QStringLiteral("'");
    QString strError;
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = AbrirResultado(m_dtb.get(), strSQL, strError);
    if (!rst) {
        Informar(strError, strTitulo);
        return false;
    }
    bool booBien = true;
    // Declared outside the loop because it is examined after it, to tell a failed advance from a
    // normal end.
    ZJ05_GESBAS::ErrorBD errorLectura;
    for (; !rst->booEOF(); rst->booMoverSiguiente(errorLectura)) {
        ZJ05_GESBAS::ErrorBD error;
        Plataforma::Variante varCodigo, varCas, varEus;
        // An unreadable row is reported and skipped, and the loop still advances, so three bad
        // rows show three dialogs.
        if (!rst->booValor(m_strCampoCodigo, varCodigo, error) ||
            !rst->booValor(m_strCampoCas, varCas, error) || !rst->booValor(m_strCampoEus, varEus, error)) {
            Informar(error.strDescripcion, strTitulo);
            booBien = false;
            continue;
        }
        int32_t lngCodigo = 0;
        QString strCas, strEus;
        if (!varCodigo.booCLng(lngCodigo)) {
            Informar(strErrorNumero(varCodigo), strTitulo);
            booBien = false;
            continue;
        }
        // A Null in either language discards the whole row, including the text that was readable.
        if (!varCas.booCStr(strCas) || !varEus.booCStr(strEus)) {
            Informar(strNULO, strTitulo);
            booBien = false;
            continue;
        }
        if (!tabla.booAgregarMensaje(lngCodigo, strCas, strEus)) booBien = false;
    }
    if (errorLectura.booHay()) {
        // Reading stopped before the end.
        Informar(errorLectura.strDescripcion, strTitulo);
        booBien = false;
    }
    rst->Cerrar();
    return booBien;
}

// Replaces only the local table. An empty name is refused with that table untouched, and the name
// already held returns true without querying again.
bool clsGestorMensajes::booCargarTablaMensajes(const QString& p_strNombre) {
    const QString strNombre = strNormalizar(p_strNombre);
    if (strNombre.isEmpty()) return false;
    if (strNombre == m_tablaLocal.strNombre()) return true;
    return booCargarTabla(strNombre, m_tablaLocal);
}

QString clsGestorMensajes::strMensaje(const QString& p_strObjeto, int32_t p_lngCodigo,
                                      const QString& p_strIdioma) {
    const QString strObjeto = strNormalizar(p_strObjeto);
    // Any language other than E falls back to C: " e " gives E, while "X" or an empty text gives
    // C.
    const QString strIdioma =
        strNormalizar(p_strIdioma) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    QString strTexto;
    // The global table wins if both bear the same name. A code missing from the matching table is
    // not looked up in the database.
    if (strObjeto == m_tablaGlobal.strNombre())
        strTexto = m_tablaGlobal.strMensaje(p_lngCodigo, strIdioma);
    else if (strObjeto == m_tablaLocal.strNombre())
        strTexto = m_tablaLocal.strMensaje(p_lngCodigo, strIdioma);
    else
        strTexto = strMensajeInmediato(strObjeto, p_lngCodigo, strIdioma);
    return Plataforma::Texto::Trim(strTexto);
}

QString clsGestorMensajes::strMensajeInmediato(const QString& p_strObjeto, int32_t p_lngCodigo,
                                               const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("Mensaje Inmediato");
    const QString strObjeto = strNormalizar(p_strObjeto);
    const QString strIdioma = strNormalizar(p_strIdioma);
    QString strTexto = strBuscarInmediato(strObjeto, p_lngCodigo, strIdioma);
    // Empty stands for "not cached", since empty texts are never stored; a message without text is
    // therefore queried on each request.
    if (!strTexto.isEmpty()) return strTexto;

    const QString strSQL = QStringLiteral("SELECT * ") + QStringLiteral("FROM ") + m_strTabla +
                           QStringLiteral(" ") + QStringLiteral("WHERE ") + m_strCampoObjeto +
                           QStringLiteral("='") + strLiteral(strObjeto) + QStringLiteral("' AND ") +
                           m_strCampoCodigo + QStringLiteral("=") + QString::number(p_lngCodigo);
    QString strError;
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = AbrirResultado(m_dtb.get(), strSQL, strError);
    if (!rst) {
        Informar(strError, strTitulo);
        return QString();
    }
    // No row is not an error: the text stays empty and no dialog appears.
    if (rst->booHayFilas()) {
        Plataforma::Variante varTexto;
        ZJ05_GESBAS::ErrorBD error;
        // Only the requested language's column is read, so a Null in the other does no harm here,
        // unlike in booCargarTabla.
        if (!rst->booValor(strIdioma == QLatin1String("E") ? m_strCampoEus : m_strCampoCas, varTexto,
                           error)) {
            Informar(error.strDescripcion, strTitulo);
            return QString();
        }
        if (!varTexto.booCStr(strTexto)) {
            Informar(strNULO, strTitulo);
            return QString();
        }
    }
    rst->Cerrar();
    strTexto = Plataforma::Texto::Trim(strTexto);
    if (!strTexto.isEmpty()) GuardarInmediato(strObjeto, p_lngCodigo, strIdioma, strTexto);
    return strTexto;
}

QString clsGestorMensajes::strBuscarInmediato(const QString& strObjeto, int32_t lngCodigo,
                                              const QString& strIdioma) const {
    const Plataforma::Variante* pTexto =
        m_colInmediatos.pItem(strClaveInmediata(strObjeto, lngCodigo, strIdioma));
    return pTexto ? Plataforma::Texto::Trim(pTexto->strValor()) : QString();
}

// Room is made before adding, so the count stays within lngMAX_INMEDIATOS. The caller stores only
// after a failed search, so the key is new.
void clsGestorMensajes::GuardarInmediato(const QString& strObjeto, int32_t lngCodigo,
                                         const QString& strIdioma, const QString& strTexto) {
    // First stored, first dropped: a lookup does not move a text.
    if (m_colInmediatos.Count() >= lngMAX_INMEDIATOS) m_colInmediatos.booQuitar(1);
    m_colInmediatos.booAgregar(Plataforma::Variante(Plataforma::Texto::Trim(strTexto)),
                               strClaveInmediata(strObjeto, lngCodigo, strIdioma));
}

} // namespace ZJ05_GESMES
