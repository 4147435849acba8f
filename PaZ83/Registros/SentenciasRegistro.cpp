#include "SentenciasRegistro.h"

#include "DialectoSQL.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "FuncConversionYColeccionesSQL.h"
#include "ObjetosDeColumnas.h"
#include "PAZ83_MAIN.h"
#include "SentenciaBD.h"
#include "SentenciaLigada.h"
#include "Texto.h"
#include "ValoresBD.h"
#include "ValoresGrabables.h"
#include "clsConexion.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QHash>

#include <array>
#include <optional>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ErrorBD;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;
namespace ConvBAS = ZJ05_GESBAS::FuncConversionYColecciones;
namespace T = Plataforma::Texto;

using ApoyoRegistro::Informar;
using ZJ05_GesSQL::booFilaLegible;
using ZJ05_GesSQL::strSentenciaVisible;

namespace {

// A value read from a row, without the spaces around it (T::Trim): the text itself, with no copy,
// when it has none.
QString strRecortado(QString s) {
    const QStringView v = T::TrimVista(s);
    return v.size() == s.size() ? s : v.toString();
}

// The prepared statements of the one database they were prepared on, and the rules of its
// columns' values.
struct Preparadas {
    std::weak_ptr<BaseDatos> dtb;
    QHash<QString, std::shared_ptr<ZJ05_GESBAS::SentenciaBD>> sentencias;
    ZJ05_GESBAS::ReglasValores reglas;
    bool booCifras = false; // the digits of the program's fields are in reglas
};

Preparadas& Cache() {
    static Preparadas cache;
    return cache;
}

std::shared_ptr<BaseDatos> DtbCompartida() {
    if (!goInterfazAlmacEscritura) return {};
    return goInterfazAlmacEscritura->Dtb();
}

// What was kept of another database is let go.
void CambiarBD(Preparadas& c, BaseDatos& dtb) {
    const auto actual = c.dtb.lock();
    if (actual.get() == &dtb) return;
    c.sentencias.clear();
    c.reglas.Olvidar();
    c.booCifras = false;
    c.dtb = dtb.weak_from_this();
}

std::shared_ptr<ZJ05_GESBAS::SentenciaBD> Preparada(BaseDatos& dtb, const QString& strSQL, ErrorBD& error) {
    Preparadas& c = Cache();
    CambiarBD(c, dtb);
    auto it = c.sentencias.constFind(strSQL);
    if (it != c.sentencias.constEnd()) return *it;
    std::shared_ptr<ZJ05_GESBAS::SentenciaBD> s(dtb.Preparar(strSQL, error).release());
    if (s) c.sentencias.insert(strSQL, s);
    return s;
}

bool booEjecutarPreparada(const QString& strSQL, const std::vector<Variante>& valores, bool booMensajeError,
                          bool booMensajeSiDuplicado, SentenciasRegistro::Ejecucion& e) {
    e = {};
    ErrorBD error;
    const auto dtb = DtbCompartida();
    bool booBien = false;
    if (!dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    } else {
        // A statement left from before the database was closed and opened again is made anew.
        for (int intIntento = 0; intIntento < 2 && !booBien; ++intIntento) {
            auto s = Preparada(*dtb, strSQL, error);
            if (!s) break;
            booBien = s->booEjecutar(valores, error);
            if (booBien) e.lngFilas = s->lngFilasAfectadas();
            if (booBien || error.lngNumero != ErroresBD::lngOBJETO_NO_VALIDO || !dtb->booAbierta()) break;
            Cache().sentencias.remove(strSQL);
        }
    }
    if (booBien) return true;
    e.lngError = error.lngNumero;
    e.booDuplicada = error.lngNumero == ErroresBD::lngCLAVE_DUPLICADA;
    if (booMensajeError && (booMensajeSiDuplicado || !e.booDuplicada))
        Informar(ErroresBD::strTextoError(error.lngNumero) + QStringLiteral("\r\n\r\n") +
                     strSentenciaVisible(strSQL, valores),
                 QStringLiteral("Error de grabación en Base de Datos "));
    return false;
}

// The one table of a connection; null after a box when the mapping does not have it so.
const ZJ05_GesSQL::clsConexionTabla* TablaDe(const QString& strConexion, const QString& strTitulo) {
    if (!goGestorConexSQL || !goGestorObjetos) {
        Informar(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO), strTitulo);
        return nullptr;
    }
    return ZJ05_GesSQL::pTablaUnica(*goGestorConexSQL, strConexion, strTitulo);
}

// The rules of the values of a table of the working database (ValoresGrabables.h), read once per
// database; null after a box under the title when they cannot be read.
const ZJ05_GESBAS::ReglasTabla* ReglasDe(const QString& strTabla, const QString& strTitulo) {
    ErrorBD error;
    const auto dtb = DtbCompartida();
    const ZJ05_GESBAS::ReglasTabla* t = nullptr;
    if (!dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    } else {
        Preparadas& c = Cache();
        CambiarBD(c, *dtb);
        // The digits of the whole numbers, as the definitions' fields declare them: the same
        // source as the windows, the import and the restore.
        if (!c.booCifras) {
            ZJ05_GESBAS::CifrasColumnas cifras;
            const auto& dtbDefiniciones = goInterfazAlmacLectura ? goInterfazAlmacLectura->Dtb() : nullptr;
            if (!dtbDefiniciones)
                error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
            else if (cifras.booLeer(*dtbDefiniciones, error))
                c.booCifras = true;
            if (c.booCifras) c.reglas.EstablecerCifras(cifras);
        }
        if (c.booCifras) t = c.reglas.pTabla(*dtb, strTabla, error);
    }
    if (!t) Informar(error.strDescripcion, strTitulo);
    return t;
}

// A value the column would not keep as it is: a text longer than its property allows (it would be
// cut), an amount that the column's numbers give back as another one, or what the column's rule
// refuses once the value is bound (the rule every road into the working database follows: the
// length of its texts, characters of the code page only, whole numbers and amounts where numbers
// go). The box names the field in the user's language; nothing is bound.
bool booValorGrabable(const ZJ05_GesSQL::clsConexionCampo& campo, const Variante& valor,
                      const QString& strTexto, int32_t lngLongitud, const QString& strIdioma,
                      const ZJ05_GESBAS::ReglasTabla& reglas) {
    using M = ZJ05_GESBAS::ValoresBD::MotivoValor;
    int32_t lngMensaje = 0;
    QString strDetalle;
    // Trimming only shortens: a text within its length as it stands needs no trimmed copy.
    if (valor.Tipo() == Plataforma::TipoVariante::Texto && lngLongitud > 0 &&
        valor.strValor().size() > lngLongitud && T::Trim(valor.strValor()).size() > lngLongitud) {
        lngMensaje = 22;
        strDetalle = QStringLiteral(" (%1 > %2)").arg(T::Trim(valor.strValor()).size()).arg(lngLongitud);
    } else if (valor.Tipo() == Plataforma::TipoVariante::Moneda && !strTexto.isEmpty() &&
               !ZJ05_GESBAS::ValoresBD::booImporteSeLeeIgual(strTexto)) {
        lngMensaje = 23;
        strDetalle = QStringLiteral(": ") + valor.curValor().strTexto();
    } else if (const auto* regla = reglas.pRegla(campo.strNombre()); regla && !strTexto.isEmpty()) {
        // As it is bound: a date as the database writes dates.
        const QString strEnlazado =
            campo.strTipo() == QLatin1String("FEC") ? ConvBAS::strFechaMEM_BAS(strTexto) : strTexto;
        switch (ZJ05_GESBAS::ValoresGrabables::MotivoEnlazado(*regla, strEnlazado)) {
        case M::Ninguno:
            break;
        case M::Longitud:
            lngMensaje = 22;
            strDetalle = QStringLiteral(" (%1 > %2)").arg(strEnlazado.size()).arg(regla->lngLongitud);
            break;
        case M::Cifras:
            // A whole number with more digits than its field holds is longer than it admits.
            lngMensaje = 22;
            strDetalle = QStringLiteral(": %1 (> %2)")
                             .arg(ZJ05_GESBAS::ValoresGrabables::strMostrable(strEnlazado))
                             .arg(regla->lngCifras);
            break;
        case M::Importe:
            lngMensaje = 23;
            strDetalle = QStringLiteral(": ") + ZJ05_GESBAS::ValoresGrabables::strMostrable(strEnlazado);
            break;
        case M::Caracter:
            lngMensaje = 24;
            strDetalle = QStringLiteral(": ") + ZJ05_GESBAS::ValoresGrabables::strMostrable(strEnlazado);
            break;
        case M::Tipo:
            lngMensaje = 25;
            strDetalle = QStringLiteral(": ") + ZJ05_GESBAS::ValoresGrabables::strMostrable(strEnlazado);
            break;
        }
    }
    if (lngMensaje == 0) return true;
    Informar(ObtenerMensaje(QStringLiteral("CLS"), lngMensaje, strIdioma) + QStringLiteral("\r\n") +
                 goGestorObjetos->strDescripcion(campo.strObjeto(), campo.strPropiedad(), strIdioma) +
                 strDetalle,
             gstrTITULO);
    return false;
}

// The statement of a connection with "?" and the values in their order; a value the column would
// not keep as it is is refused (booValorGrabable).
bool booConstruir(const ZJ05_GesSQL::clsConexionTabla& tabla, SentenciasRegistro::Sentencia tipo,
                  const Coleccion& p_Valores, QString& strSQL, std::vector<Variante>& valores,
                  const QString& strTitulo, const QString& strIdioma) {
    using SentenciasRegistro::Sentencia;
    const auto t = tipo == Sentencia::Insertar     ? ZJ05_GesSQL::TipoLigada::Insertar
                   : tipo == Sentencia::Actualizar ? ZJ05_GesSQL::TipoLigada::Actualizar
                                                   : ZJ05_GesSQL::TipoLigada::Eliminar;
    const ZJ05_GESBAS::ReglasTabla* reglas = ReglasDe(tabla.strNombre(), strTitulo);
    if (!reglas) return false;
    ZJ05_GesSQL::SentenciaLigada s;
    const bool booBien = ZJ05_GesSQL::booConstruirLigada(
        tabla, t, p_Valores, *goGestorObjetos, s, strTitulo,
        [&](const ZJ05_GesSQL::clsConexionCampo& c, const Variante& v, const QString& strTexto, int32_t lng) {
            return booValorGrabable(c, v, strTexto, lng, strIdioma, *reglas);
        });
    strSQL = std::move(s.strSQL);
    valores = std::move(s.valores);
    return booBien;
}

QString strTituloGenerar(SentenciasRegistro::Sentencia tipo) {
    switch (tipo) {
    case SentenciasRegistro::Sentencia::Insertar:
        return QStringLiteral("Generar INSERT");
    case SentenciasRegistro::Sentencia::Actualizar:
        return QStringLiteral("Generar UPDATE");
    case SentenciasRegistro::Sentencia::Eliminar:
        return QStringLiteral("Generar DELETE");
    }
    return {};
}

// The text of the statement that loads several connections at once depends only on their tables:
// made once per list of connections, and known again while each table holds the very same names
// and keys (their texts are kept here, so that no other name can take their place).
struct FormaCarga {
    QStringList conexiones;
    std::vector<const ZJ05_GesSQL::clsConexionTabla*> tablas;
    std::vector<QString> nombres; // each table's name, then its columns' names
    std::vector<bool> claves;
    QString strSQL;
};

bool booMismoTexto(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

bool booFormaVigente(const FormaCarga& f, const QStringList& conexiones,
                     const std::vector<const ZJ05_GesSQL::clsConexionTabla*>& tablas) {
    if (f.tablas != tablas || f.conexiones != conexiones) return false;
    size_t k = 0, j = 0;
    for (const auto* t : tablas) {
        if (k >= f.nombres.size() || !booMismoTexto(f.nombres[k++], t->strNombreSQL())) return false;
        for (int32_t i = 0; i < t->lngNumeroCampos(); ++i) {
            const auto& c = t->Campo(i);
            if (k >= f.nombres.size() || !booMismoTexto(f.nombres[k++], c.strNombreSQL()) ||
                f.claves[j++] != c.booClave())
                return false;
        }
    }
    return k == f.nombres.size();
}

// SELECT T1.col, ... FROM table1 AS T1, ... WHERE T1.key=? AND ... LIMIT 1, the keys in the order
// of the tables and their columns.
const QString& strSQLCarga(const QStringList& conexiones,
                           const std::vector<const ZJ05_GesSQL::clsConexionTabla*>& tablas) {
    thread_local std::array<FormaCarga, 4> formas;
    thread_local size_t lngSiguiente = 0;
    for (const FormaCarga& f : formas)
        if (booFormaVigente(f, conexiones, tablas)) return f.strSQL;
    FormaCarga& f = formas[lngSiguiente++ % formas.size()];
    f = {};
    QString strCampos, strTablas, strCondiciones;
    int32_t lngAlias = 0;
    for (const auto* tabla : tablas) {
        const QString strAlias = QStringLiteral("T%1").arg(++lngAlias);
        f.nombres.push_back(tabla->strNombreSQL());
        for (int32_t i = 0; i < tabla->lngNumeroCampos(); ++i) {
            const auto& c = tabla->Campo(i);
            f.nombres.push_back(c.strNombreSQL());
            f.claves.push_back(c.booClave());
            if (!strCampos.isEmpty()) strCampos += QStringLiteral(", ");
            strCampos += strAlias + u'.' + c.strNombreSQL();
            if (!c.booClave()) continue;
            if (!strCondiciones.isEmpty()) strCondiciones += QStringLiteral(" AND ");
            strCondiciones += strAlias + u'.' + c.strNombreSQL() + QStringLiteral("=?");
        }
        if (!strTablas.isEmpty()) strTablas += QStringLiteral(", ");
        strTablas += tabla->strNombreSQL() + QStringLiteral(" AS ") + strAlias;
    }
    f.conexiones = conexiones;
    f.tablas = tablas;
    f.strSQL = QStringLiteral("SELECT ") + strCampos + QStringLiteral(" FROM ") + strTablas +
               QStringLiteral(" WHERE ") + strCondiciones + QStringLiteral(" LIMIT 1");
    return f.strSQL;
}

} // namespace

namespace SentenciasRegistro {

BaseDatos* Dtb() {
    return DtbCompartida().get();
}

bool booEjecutarConexion(const QString& p_strConexion, Sentencia p_Tipo, const Coleccion& p_Valores,
                         bool p_booMensajeError, bool p_booMensajeSiDuplicado, Ejecucion& p_Ejecucion,
                         const QString& p_strIdioma) {
    p_Ejecucion = {};
    const QString strTitulo = strTituloGenerar(p_Tipo);
    const auto* tabla = TablaDe(p_strConexion, strTitulo);
    if (!tabla) return false;
    QString strSQL;
    std::vector<Variante> valores;
    if (!booConstruir(*tabla, p_Tipo, p_Valores, strSQL, valores, strTitulo, p_strIdioma)) return false;
    return booEjecutarPreparada(strSQL, valores, p_booMensajeError, p_booMensajeSiDuplicado, p_Ejecucion);
}

bool booCargarConexion(const QString& p_strConexion, Coleccion& p_Valores, const QString& p_strTitulo,
                       bool* p_booSinFila) {
    const QString strTitulo = QStringLiteral("Generar SELECT");
    if (p_booSinFila) *p_booSinFila = false;
    const auto* tabla = TablaDe(p_strConexion, strTitulo);
    if (!tabla) return false;
    // Only the keys' values are read: an empty key finds nothing (no row, without a message).
    ZJ05_GesSQL::SentenciaLigada sel;
    if (!ZJ05_GesSQL::booConstruirLigada(*tabla, ZJ05_GesSQL::TipoLigada::Seleccionar, p_Valores,
                                         *goGestorObjetos, sel, strTitulo))
        return false;
    std::vector<QStringList> filas;
    if (!booConsultar(sel.strSQL, sel.valores, filas, p_strTitulo)) return false;
    if (filas.empty()) {
        if (p_booSinFila) *p_booSinFila = true;
        return false;
    }
    if (!booFilaLegible(*tabla, filas.front(), 0, p_Valores, p_strTitulo)) return false;
    Coleccion fila;
    for (const QString& s : filas.front())
        fila.booAgregar(Variante(s));
    return goGestorConexSQL->booBAS_MEM(p_strConexion, fila, p_Valores, *goGestorObjetos);
}

bool booCargarConexiones(const QStringList& p_Conexiones, Coleccion& p_Valores, const QString& p_strTitulo) {
    const QString strTitulo = QStringLiteral("Generar SELECT");
    // One statement over the tables of all the connections (each a single-row lookup by its
    // keys): one parse instead of one per part.
    std::vector<Variante> valores;
    std::vector<std::pair<const QString*, const ZJ05_GesSQL::clsConexionTabla*>> partes;
    std::vector<const ZJ05_GesSQL::clsConexionTabla*> tablas;
    partes.reserve(static_cast<size_t>(p_Conexiones.size()));
    tablas.reserve(static_cast<size_t>(p_Conexiones.size()));
    // The records and definitions of the keys' objects, once the managers are known to be there.
    std::optional<ZJ05_GesSQL::ObjetosDeColumnas> objetos;
    for (const QString& strConexion : p_Conexiones) {
        const auto* tabla = TablaDe(strConexion, strTitulo);
        if (!tabla) return false;
        if (!objetos) objetos.emplace(p_Valores, *goGestorObjetos);
        for (int32_t i = 0; i < tabla->lngNumeroCampos(); ++i) {
            const auto& c = tabla->Campo(i);
            if (!c.booClave()) continue;
            Variante v;
            if (!ZJ05_GesSQL::booValorColumna(*objetos, c, p_Valores, *goGestorObjetos, v, strTitulo))
                return false;
            // A key still empty may be one that an earlier part fills: one by one then.
            if (v.booEsVacio()) {
                for (const QString& strUna : p_Conexiones)
                    if (!booCargarConexion(strUna, p_Valores, p_strTitulo)) return false;
                return true;
            }
            valores.push_back(std::move(v));
        }
        partes.emplace_back(&strConexion, tabla);
        tablas.push_back(tabla);
    }
    const QString& strSQL = strSQLCarga(p_Conexiones, tablas);
    std::vector<QStringList> filas;
    if (!booConsultar(strSQL, valores, filas, p_strTitulo)) return false;
    if (filas.empty()) {
        // Some part is missing: the parts before it are loaded, as one by one.
        for (const QString& strConexion : p_Conexiones)
            if (!booCargarConexion(strConexion, p_Valores, p_strTitulo)) return false;
        return true;
    }
    const QStringList& fila = filas.front();
    int32_t lngDesde = 0;
    for (const auto& [pConexion, tabla] : partes) {
        if (!booFilaLegible(*tabla, fila, lngDesde, p_Valores, p_strTitulo)) return false;
        lngDesde += tabla->lngNumeroCampos();
    }
    lngDesde = 0;
    bool booBien = true;
    // Each part's values in a collection of its own kept from the last load, its items written over.
    thread_local std::vector<Coleccion> colPartes;
    if (colPartes.size() < partes.size()) colPartes.resize(partes.size());
    for (size_t k = 0; k < partes.size(); ++k) {
        const auto& [pConexion, tabla] = partes[k];
        const int32_t lngCampos = tabla->lngNumeroCampos();
        Coleccion& parte = colPartes[k];
        if (parte.Count() != lngCampos) {
            parte.Vaciar();
            for (int32_t i = 0; i < lngCampos; ++i)
                parte.booAgregar(Variante(fila.value(lngDesde + i)));
        } else {
            int32_t i = lngDesde;
            for (Variante& v : parte)
                v = Variante(fila.value(i++));
        }
        lngDesde += lngCampos;
        if (!goGestorConexSQL->booBAS_MEM(*pConexion, parte, p_Valores, *goGestorObjetos)) booBien = false;
    }
    return booBien;
}

bool booConsultarConexion(const QString& p_strConexion, const QString& p_strCondicion,
                          const std::vector<Variante>& p_Valores, std::vector<QStringList>& p_Filas,
                          const QString& p_strTitulo) {
    p_Filas.clear();
    const auto* tabla = TablaDe(p_strConexion, QStringLiteral("Generar SELECT"));
    if (!tabla) return false;
    QString strSQL = QStringLiteral("SELECT ");
    for (int32_t i = 0; i < tabla->lngNumeroCampos(); ++i) {
        if (i > 0) strSQL += QStringLiteral(", ");
        strSQL += tabla->Campo(i).strNombreSQL();
    }
    strSQL += QStringLiteral(" FROM ") + tabla->strNombreSQL() + QStringLiteral(" WHERE ") + p_strCondicion;
    return booConsultar(strSQL, p_Valores, p_Filas, p_strTitulo);
}

bool booEjecutarSQL(const QString& p_strSQL, const std::vector<Variante>& p_Valores, bool p_booMensajeError,
                    bool p_booMensajeSiDuplicado, Ejecucion& p_Ejecucion) {
    return booEjecutarPreparada(p_strSQL, p_Valores, p_booMensajeError, p_booMensajeSiDuplicado, p_Ejecucion);
}

bool booConsultar(const QString& p_strSQL, const std::vector<Variante>& p_Valores,
                  std::vector<QStringList>& p_Filas, const QString& p_strTitulo) {
    p_Filas.clear();
    ErrorBD error;
    const auto dtb = DtbCompartida();
    if (!dtb) {
        Informar(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO), p_strTitulo);
        return false;
    }
    // The query is prepared once and read again with other values (a load per row of a batch).
    bool booBien = false;
    for (int intIntento = 0; intIntento < 2 && !booBien; ++intIntento) {
        p_Filas.clear();
        auto s = Preparada(*dtb, p_strSQL, error);
        if (!s) break;
        booBien = s->booAbrir(p_Valores, error);
        const int32_t n = s->lngCampos();
        bool booFila = false;
        while (booBien && (booBien = s->booSiguiente(booFila, error)) && booFila) {
            QStringList fila;
            fila.reserve(n);
            for (int32_t i = 0; i < n; ++i)
                fila << strRecortado(s->strTexto(i));
            p_Filas.push_back(std::move(fila));
        }
        // A statement left from before the database was closed and opened again is made anew.
        if (booBien || error.lngNumero != ErroresBD::lngOBJETO_NO_VALIDO || !dtb->booAbierta()) break;
        Cache().sentencias.remove(p_strSQL);
    }
    if (booBien) return true;
    p_Filas.clear();
    Informar(error.strDescripcion, p_strTitulo);
    return false;
}

ConsultaPorFilas::ConsultaPorFilas(const QString& p_strSQL, const std::vector<Variante>& p_Valores,
                                   const QString& p_strTitulo)
    : m_dtb(DtbCompartida()), m_strTitulo(p_strTitulo) {
    if (!m_dtb) {
        Fallar(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO));
        return;
    }
    ErrorBD error;
    m_sentencia = m_dtb->Preparar(p_strSQL, error);
    if (!m_sentencia || !m_sentencia->booAbrir(p_Valores, error)) Fallar(error.strDescripcion);
}

ConsultaPorFilas::~ConsultaPorFilas() = default;

void ConsultaPorFilas::Fallar(const QString& strDescripcion) {
    m_booFallo = true;
    m_sentencia.reset();
    Informar(strDescripcion, m_strTitulo);
}

bool ConsultaPorFilas::booSiguiente(QStringList& p_Fila) {
    p_Fila.clear();
    if (!m_sentencia) return false;
    ErrorBD error;
    bool booFila = false;
    if (!m_sentencia->booSiguiente(booFila, error)) {
        Fallar(error.strDescripcion);
        return false;
    }
    if (!booFila) {
        m_sentencia.reset();
        return false;
    }
    const int32_t n = m_sentencia->lngCampos();
    p_Fila.reserve(n);
    for (int32_t i = 0; i < n; ++i)
        p_Fila << strRecortado(m_sentencia->strTexto(i));
    return true;
}

void LiberarSentencias() {
    Cache().sentencias.clear();
    Cache().reglas.Olvidar();
    Cache().dtb.reset();
}

} // namespace SentenciasRegistro

TransaccionRegistro::TransaccionRegistro(const QString& strTitulo) : m_strTitulo(strTitulo) {
    BaseDatos* dtb = SentenciasRegistro::Dtb();
    ErrorBD error;
    if (!dtb) {
        Informar(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO), m_strTitulo);
        return;
    }
    m_trans = std::make_unique<ZJ05_GESBAS::TransaccionBD>(*dtb, error);
    if (!m_trans->booActiva()) Informar(error.strDescripcion, m_strTitulo);
}

TransaccionRegistro::~TransaccionRegistro() = default;

bool TransaccionRegistro::booConfirmar() {
    if (!booActiva()) return false;
    ErrorBD error;
    if (m_trans->booConfirmar(error)) return true;
    Informar(error.strDescripcion, m_strTitulo);
    return false;
}

namespace ApoyoRegistro {

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

std::shared_ptr<Coleccion> Registro(const Coleccion& p_Set, const QString& p_strObjeto) {
    const Variante* v = p_Set.pItem(p_strObjeto);
    return v ? v->colValor() : nullptr;
}

void Poner(Coleccion& p_Set, const QString& p_strObjeto, std::shared_ptr<Coleccion> p_Rec) {
    if (p_Set.booExiste(p_strObjeto))
        p_Set.booAsignar(p_strObjeto, Variante(std::move(p_Rec)));
    else
        p_Set.booAgregar(Variante(std::move(p_Rec)), p_strObjeto);
}

QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const Coleccion& p_Rec) {
    QString s;
    if (goGestorObjetos) goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, s, p_Rec);
    return s;
}

int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const Coleccion& p_Rec) {
    int32_t n = 0;
    if (goGestorObjetos) goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, n, p_Rec);
    return n;
}

bool booAsignar(const QString& p_strObjeto, const QString& p_strPropiedad, const Variante& p_Valor,
                Coleccion& p_Rec) {
    return goGestorObjetos && goGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, p_Valor, p_Rec);
}

void Nuevo(const QString& p_strObjeto, Coleccion& p_Rec) {
    // A known object's record is made over the old one, reusing its room; an unknown one's
    // record is left empty (and the manager says why).
    if (!goGestorObjetos || !goGestorObjetos->pDefinicion(p_strObjeto)) p_Rec.Vaciar();
    if (goGestorObjetos) goGestorObjetos->booCrearObjeto(p_strObjeto, p_Rec);
}

std::shared_ptr<Coleccion> Lista(const QString& p_strNombre) {
    const Variante* v = gcolListas ? gcolListas->pItem(p_strNombre) : nullptr;
    return v ? v->colValor() : nullptr;
}

bool booGestores(const QString& p_strTitulo) {
    if (goGestorObjetos && goGestorConexSQL && goInterfazAlmacEscritura) return true;
    Informar(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO), p_strTitulo);
    return false;
}

bool booNuevoRegistro(const QString& p_strObjeto, const QString& p_strTitulo, Coleccion& p_Rec) {
    if (!goGestorObjetos) {
        booGestores(p_strTitulo);
        return false;
    }
    Nuevo(p_strObjeto, p_Rec);
    return true;
}

namespace {

// The file texts of the last lines built, with what they were built from: the next lines of the
// same objects (a file's recipients, each beside the same withholder and run) convert again only
// the records whose stamp changed, into the same places. Kept only while the object manager, its
// dictionary and the objects asked for stay the same, and only from a conversion that showed no
// box (so no key was refused: every object's texts have keys of their own).
struct MemoTextosFichero {
    const ZJ05_GESOBJ::clsgestorObjetos* pGestor = nullptr;
    Coleccion::Sello selloDiccionario;
    std::vector<std::pair<QString, bool>> objetos;   // name, amounts converted
    std::vector<Coleccion::Sello> sellos;            // of each object's record
    std::vector<std::pair<int32_t, int32_t>> tramos; // each object's texts: first position, count
    std::vector<std::vector<int32_t>> importes;      // each object's amount texts: positions
    std::vector<std::pair<int32_t, int32_t>> copias; // duplicated texts: source and copy positions
    Coleccion mac;
    bool booValido = false;
};

bool booMismosObjetos(const MemoTextosFichero& m, const std::vector<ObjetoFichero>& p_Objetos) {
    if (!m.booValido || m.pGestor != goGestorObjetos.get() ||
        !(m.selloDiccionario == goGestorObjetos->Objetos().sello()) || m.objetos.size() != p_Objetos.size())
        return false;
    for (size_t i = 0; i < p_Objetos.size(); ++i)
        if (m.objetos[i].first != p_Objetos[i].strObjeto || m.objetos[i].second != p_Objetos[i].booImportes)
            return false;
    return true;
}

// The texts made again as the procedures make them, and where each object's texts and copies went.
void ConstruirTextos(MemoTextosFichero& m, const std::vector<ObjetoFichero>& p_Objetos) {
    const uint64_t lngCajas = Plataforma::lngCajasMostradas();
    m.booValido = false;
    m.pGestor = goGestorObjetos.get();
    m.selloDiccionario = goGestorObjetos->Objetos().sello();
    m.objetos.clear();
    m.sellos.clear();
    m.tramos.clear();
    m.importes.clear();
    m.copias.clear();
    m.mac.Vaciar();
    for (const ObjetoFichero& o : p_Objetos) {
        const int32_t lngPrimero = m.mac.Count() + 1;
        goGestorObjetos->booObtenerMAC_FIC(o.rec, o.strObjeto, m.mac, false);
        m.objetos.emplace_back(o.strObjeto, o.booImportes);
        m.sellos.push_back(o.rec.sello());
        m.tramos.emplace_back(lngPrimero, m.mac.Count() - lngPrimero + 1);
    }
    for (const ObjetoFichero& o : p_Objetos)
        if (o.booImportes) ConvertirImportes(m.mac, *goGestorObjetos, o.strObjeto);
    const int32_t lngConvertidos = m.mac.Count();
    for (const ObjetoFichero& o : p_Objetos)
        AgregarDatosDuplicados(m.mac, *goGestorObjetos, o.strObjeto);
    if (Plataforma::lngCajasMostradas() != lngCajas) return;
    for (size_t i = 0; i < p_Objetos.size(); ++i) {
        std::vector<int32_t>& posiciones = m.importes.emplace_back();
        if (!p_Objetos[i].booImportes) continue;
        const QStringList* claves = pImportesFichero(*goGestorObjetos, p_Objetos[i].strObjeto);
        if (!claves) return;
        const auto [lngPrimero, lngCuantos] = m.tramos[i];
        for (const QString& strClave : *claves) {
            const int32_t lngPosicion = m.mac.lngPosicion(strClave);
            if (lngPosicion == 0) continue;
            if (lngPosicion < lngPrimero || lngPosicion >= lngPrimero + lngCuantos) return;
            posiciones.push_back(lngPosicion);
        }
    }
    for (const ObjetoFichero& o : p_Objetos) {
        const auto* duplicados = pDuplicadosFichero(*goGestorObjetos, o.strObjeto);
        if (!duplicados) return;
        for (const auto& [strClave, copias] : *duplicados) {
            const int32_t lngOrigen = m.mac.lngPosicion(strClave);
            if (lngOrigen == 0) continue;
            for (const QString& strCopia : copias)
                m.copias.emplace_back(lngOrigen, m.mac.lngPosicion(strCopia));
        }
    }
    // Every copy accounted for, each after the converted texts.
    if (static_cast<int32_t>(m.copias.size()) != m.mac.Count() - lngConvertidos) return;
    for (const auto& [lngOrigen, lngCopia] : m.copias)
        if (lngOrigen > lngConvertidos || lngCopia <= lngConvertidos) return;
    m.booValido = true;
}

// The changed records' texts put in their places; false when they did not come out as before (the
// texts are then made again whole).
bool booActualizarTextos(MemoTextosFichero& m, const std::vector<ObjetoFichero>& p_Objetos) {
    const uint64_t lngCajas = Plataforma::lngCajasMostradas();
    std::vector<bool> cambiados(p_Objetos.size(), false);
    for (size_t i = 0; i < p_Objetos.size(); ++i) {
        const ObjetoFichero& o = p_Objetos[i];
        if (m.sellos[i] == o.rec.sello()) continue;
        cambiados[i] = true;
        const auto [lngPrimero, lngCuantos] = m.tramos[i];
        const ZJ05_GESOBJ::clsDefinicionObjeto* d = goGestorObjetos->pDefinicion(o.strObjeto);
        if (!d || !d->booActualizarMAC_FIC(o.rec, m.mac, lngPrimero, lngCuantos, false)) return false;
        for (const int32_t lngPosicion : m.importes[i])
            m.mac.booAsignar(lngPosicion, ImporteFichero(*std::as_const(m.mac).pItem(lngPosicion)));
        m.sellos[i] = o.rec.sello();
    }
    for (const auto& [lngOrigen, lngCopia] : m.copias) {
        size_t i = 0;
        while (i + 1 < m.tramos.size() && lngOrigen >= m.tramos[i + 1].first)
            ++i;
        if (cambiados[i]) m.mac.booAsignar(lngCopia, *std::as_const(m.mac).pItem(lngOrigen));
    }
    // A record that said something is converted whole next time, to say it again the same way.
    m.booValido = Plataforma::lngCajasMostradas() == lngCajas;
    return true;
}

} // namespace

bool booRegistrosFichero(const std::vector<ObjetoFichero>& p_Objetos, const QStringList& p_Formatos,
                         const QString& p_strTitulo, Coleccion& p_Registros) {
    if (!goGestorObjetos || !goFicherosZ83) {
        booGestores(p_strTitulo);
        return false;
    }
    static MemoTextosFichero memo;
    if (!booMismosObjetos(memo, p_Objetos) || !booActualizarTextos(memo, p_Objetos))
        ConstruirTextos(memo, p_Objetos);
    QStringList lineas;
    for (const QString& strFormato : p_Formatos)
        lineas << goFicherosZ83->strMAC_FTO(strFormato, memo.mac);
    for (const QString& l : std::as_const(lineas))
        if (l.isEmpty()) return false;
    for (const QString& l : std::as_const(lineas))
        p_Registros.booAgregar(Variante(l));
    return true;
}

bool booMostrarValidacion(const std::function<bool(ZJ05_GESERR::clsListaErrores&)>& p_Validar,
                          const QString& p_strIdioma, QString& p_strProp) {
    const auto lista = goGestorErrores ? goGestorErrores->objCrearListaErrores() : nullptr;
    if (!lista) return false;
    if (p_Validar(*lista)) return true;
    MostrarError(*lista, p_strIdioma, gstrTITULO, p_strProp);
    return false;
}

} // namespace ApoyoRegistro

} // namespace PAZ83
