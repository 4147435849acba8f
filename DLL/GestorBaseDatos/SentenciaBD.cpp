/*
 * Runs a prepared statement again and again with fresh values, directly on SQLite's own handle
 * when the driver gives one, and through QSqlQuery when m_st is null. A run resets the statement,
 * binds the values and takes a first step; booEjecutar stops there, while booAbrir keeps the row
 * for booSiguiente to hand over. m_booFilaPendiente and m_booEnFila hold the reading position, and
 * the value readers answer only while the second is set. The bound texts live in members because
 * SQLite reads them in place.
 */
#include "SentenciaBD.h"

#include "ValoresBD.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace ZJ05_GESBAS {

namespace {

// The driver's handle is a QVariant that holds the pointer itself, so constData points to a
// pointer and is dereferenced once. A missing result or another type name gives null, which sends
// the statement down the driver route.
sqlite3_stmt* SentenciaMotor(const QSqlQuery& q) {
    if (!q.result()) return nullptr;
    const QVariant v = q.result()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0) return nullptr;
    return *static_cast<sqlite3_stmt* const*>(v.constData());
}

QString strMensajeMotor(sqlite3* h) {
    return h ? QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(h))) : QString();
}

// A text column of the current row as the driver reads it (in UTF-16). Text all of plain ASCII, as
// nearly every stored value is, is taken from the engine's own UTF-8 bytes, which are then the
// same characters, without the engine's conversion.
QString strTextoColumna(sqlite3_stmt* st, int i) {
    const auto* p = sqlite3_column_text(st, i);
    const int n = sqlite3_column_bytes(st, i);
    bool booAscii = true;
    for (int k = 0; k < n && booAscii; ++k)
        booAscii = p[k] < 0x80;
    if (booAscii) return QString::fromLatin1(reinterpret_cast<const char*>(p), n);
    // Asking for UTF-16 may convert the column and make p invalid, so p is not used from here on.
    // The size comes in bytes: AÑO takes 6, which gives 3 QChars.
    return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(st, i)),
                   sqlite3_column_bytes16(st, i) / static_cast<int>(sizeof(QChar)));
}

// A column of the current row as the driver hands it over: a whole number, a double, a text
// (read in UTF-16, as the driver reads it), bytes, or Null.
QVariant ValorColumna(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
    default:
        return QVariant(strTextoColumna(st, i));
    }
}

} // namespace

SentenciaBD::SentenciaBD(BaseDatos& dtb, std::unique_ptr<QSqlQuery> query, QString strSQLite)
    : m_dtb(&dtb), m_query(std::move(query)), m_strSQLite(std::move(strSQLite)) {
    m_st = m_query ? SentenciaMotor(*m_query) : nullptr;
    m_dtb->AgregarDependiente(this);
}

SentenciaBD::~SentenciaBD() {
    if (m_dtb) m_dtb->QuitarDependiente(this);
    Invalidar();
}

void SentenciaBD::Invalidar() {
    // The statement belongs to m_query and is finalized with it, so it is reset first and its
    // pointer dropped; kept, it would point to freed memory.
    if (m_st) sqlite3_reset(m_st);
    m_st = nullptr;
    m_query.reset();
    m_dtb = nullptr;
    m_booEnFila = false;
    m_booFilaPendiente = false;
    m_lngCampos = 0;
}

// Callers reset the statement first, since SQLite refuses to bind to one in mid-run. A failure
// halfway leaves the earlier parameters bound, and callers then return without a step.
bool SentenciaBD::booEnlazar(const std::vector<Plataforma::Variante>& valores, ErrorBD& error) {
    if (!m_st) return BaseDatos::booEnlazar(*m_query, valores, error);
    // A reset does not clear bindings, so a parameter left out would keep the value of the
    // previous run; hence the exact count.
    const int lngEsperados = sqlite3_bind_parameter_count(m_st);
    if (lngEsperados != static_cast<int>(valores.size())) {
        error = ErroresBD::Error(ErroresBD::lngPOCOS_PARAMETROS, QString::number(lngEsperados));
        return false;
    }
    m_textos.clear();
    m_textos.reserve(valores.size());
    // Texts of plain ASCII go to the engine as the UTF-8 it stores (the same bytes, with no
    // conversion of its own), from one buffer that does not move while they are bound.
    size_t lngAscii = 0;
    // Adds up the length of every text, which is at least what the ASCII ones need: CASA and AÑO
    // reserve 7 bytes and use 4. With that room push_back never reallocates, which would leave the
    // pointers already bound dangling.
    for (const Plataforma::Variante& valor : valores)
        if (valor.Tipo() == Plataforma::TipoVariante::Texto) lngAscii += static_cast<size_t>(valor.strValor().size());
    m_ascii.clear();
    m_ascii.reserve(lngAscii);
    for (size_t i = 0; i < valores.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const Plataforma::TipoVariante tipo = valores[i].Tipo();
        if (tipo == Plataforma::TipoVariante::Vacio || tipo == Plataforma::TipoVariante::Nulo) {
            const int r = sqlite3_bind_null(m_st, n);
            if (r != SQLITE_OK) {
                error = m_dtb->ErrorDe(r, strMensajeMotor(m_dtb->m_h), m_strSQLite, {});
                return false;
            }
            continue;
        }
        if (tipo == Plataforma::TipoVariante::Texto) {
            const QString t = valores[i].strValor();
            // A null text is left for the general path below, which binds Null. An empty one that
            // is not null stays here and is bound as a text of length 0.
            bool booAscii = !t.isNull();
            for (QChar c : t)
                if (c.unicode() >= 0x80) {
                    booAscii = false;
                    break;
                }
            if (booAscii) {
                const size_t lngInicio = m_ascii.size();
                for (QChar c : t)
                    m_ascii.push_back(static_cast<char>(c.unicode()));
                const int r = sqlite3_bind_text(m_st, n, m_ascii.data() + lngInicio, static_cast<int>(t.size()),
                                                SQLITE_STATIC);
                if (r != SQLITE_OK) {
                    error = m_dtb->ErrorDe(r, strMensajeMotor(m_dtb->m_h), m_strSQLite, {});
                    return false;
                }
                continue;
            }
        }
        QVariant v;
        if (!ValoresBD::booValorSQL(valores[i], v)) {
            error = ErroresBD::Error(ErroresBD::lngTIPOS_NO_COINCIDEN);
            return false;
        }
        int r = SQLITE_OK;
        // A null text is bound as Null, as the driver binds it.
        if (v.isNull() ||
            (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull())) {
            r = sqlite3_bind_null(m_st, n);
        } else if (v.typeId() == QMetaType::Int) {
            r = sqlite3_bind_int(m_st, n, v.toInt());
        } else if (v.typeId() == QMetaType::Double) {
            r = sqlite3_bind_double(m_st, n, v.toDouble());
        } else {
            // SQLITE_STATIC makes SQLite keep the pointer and not a copy, and v ends with this
            // turn of the loop, so m_textos holds the text. Amounts, booleans, dates and non-ASCII
            // texts come this way.
            m_textos.push_back(v.toString());
            const QString& t = m_textos.back();
            r = sqlite3_bind_text16(m_st, n, t.utf16(), static_cast<int>(t.size() * sizeof(QChar)),
                                    SQLITE_STATIC);
        }
        if (r != SQLITE_OK) {
            error = m_dtb->ErrorDe(r, strMensajeMotor(m_dtb->m_h), m_strSQLite, {});
            return false;
        }
    }
    return true;
}

// Returns SQLITE_ROW or SQLITE_DONE with the statement left where it stopped. With another code,
// error is filled and the statement is already reset, so callers just return.
int SentenciaBD::lngPaso(ErrorBD& error) {
    int r = sqlite3_step(m_st);
    if (r == SQLITE_ROW || r == SQLITE_DONE) return r;
    QString strMensaje;
    if (r == SQLITE_ERROR) {
        // SQLITE_ERROR is generic and the reset may return a more exact code, so the message is
        // read after it. For other codes the message is copied before the reset.
        r = sqlite3_reset(m_st);
        strMensaje = strMensajeMotor(m_dtb->m_h);
    } else {
        strMensaje = strMensajeMotor(m_dtb->m_h);
        sqlite3_reset(m_st);
    }
    sqlite3_stmt* st = m_st;
    // Repeats the run from the start and tells whether it got as far as a row or the end. Bound
    // values survive a reset, so it uses the same ones.
    error = m_dtb->ErrorDe(r, strMensaje, m_strSQLite, [st] {
        sqlite3_reset(st);
        const int p = sqlite3_step(st);
        sqlite3_reset(st);
        return p == SQLITE_ROW || p == SQLITE_DONE;
    });
    return r;
}

bool SentenciaBD::booEjecutar(const std::vector<Plataforma::Variante>& valores, ErrorBD& error) {
    error.Limpiar();
    m_lngFilas = 0;
    if (!m_query || !m_dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    // A read-only statement needs the database only to be available. One without an engine handle
    // cannot be asked, so it is held to the writable check whatever it does.
    if (m_st && sqlite3_stmt_readonly(m_st) ? !m_dtb->booDisponible(error) : !m_dtb->booEscribible(error))
        return false;
    m_booEnFila = false;
    m_booFilaPendiente = false;
    m_lngCampos = 0;
    if (!m_st) {
        if (!BaseDatos::booEnlazar(*m_query, valores, error)) return false;
        if (!m_query->exec()) {
            QSqlQuery& q = *m_query;
            error = m_dtb->ErrorDe(q.lastError(), m_strSQLite, [&q] { return q.exec(); });
            q.finish();
            return false;
        }
        m_lngFilas = m_query->numRowsAffected();
        m_query->finish();
        return true;
    }
    sqlite3_reset(m_st);
    if (!booEnlazar(valores, error)) return false;
    // One step is enough for a write: SQLite carries out the whole INSERT, UPDATE or DELETE in it.
    const int r = lngPaso(error);
    if (r != SQLITE_ROW && r != SQLITE_DONE) return false;
    // The count belongs to the connection, not to the statement, so it is taken before another
    // statement can run.
    m_lngFilas = sqlite3_changes(m_dtb->m_h);
    sqlite3_reset(m_st);
    return true;
}

bool SentenciaBD::booAbrir(const std::vector<Plataforma::Variante>& valores, ErrorBD& error) {
    error.Limpiar();
    m_booEnFila = false;
    m_booFilaPendiente = false;
    m_lngCampos = 0;
    if (!m_query || !m_dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (!m_dtb->booDisponible(error)) return false;
    if (!m_st) {
        m_query->finish();
        if (!BaseDatos::booEnlazar(*m_query, valores, error)) return false;
        if (!m_query->exec()) {
            error = m_dtb->ErrorDe(m_query->lastError(), m_strSQLite, {});
            m_query->finish();
            return false;
        }
        m_lngCampos = m_query->record().count();
        return true;
    }
    sqlite3_reset(m_st);
    if (!booEnlazar(valores, error)) return false;
    // The first row is stepped at once, as the driver does: a statement that fails, fails here.
    const int r = lngPaso(error);
    if (r != SQLITE_ROW && r != SQLITE_DONE) return false;
    m_lngCampos = sqlite3_column_count(m_st);
    // With no row, both position flags stay false, so the first booSiguiente reports the end
    // without stepping.
    m_booFilaPendiente = r == SQLITE_ROW;
    if (r == SQLITE_DONE) sqlite3_reset(m_st);
    return true;
}

// With two rows, booAbrir has already stepped to the first: call 1 hands it over without a step,
// call 2 steps to the second, call 3 gets SQLITE_DONE and resets, and call 4 stops at the
// m_booEnFila test.
bool SentenciaBD::booSiguiente(bool& booFila, ErrorBD& error) {
    error.Limpiar();
    booFila = false;
    if (!m_query || !m_dtb) {
        m_booEnFila = false;
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (!m_st) {
        if (m_query->isActive() && m_query->next()) {
            m_booEnFila = booFila = true;
            return true;
        }
        m_booEnFila = false;
        const QSqlError e = m_query->lastError();
        m_query->finish(); // at the end: SQLite's statement is reset, its preparation kept
        if (e.type() != QSqlError::NoError) {
            error = m_dtb->ErrorDe(e, m_strSQLite, {});
            return false;
        }
        return true;
    }
    if (m_booFilaPendiente) {
        m_booFilaPendiente = false;
        m_booEnFila = booFila = true;
        return true;
    }
    // Stepping the statement after its reset would start the query again from its first row.
    if (!m_booEnFila) return true; // after the end, or before any run
    const int r = lngPaso(error);
    if (r == SQLITE_ROW) {
        booFila = true;
        return true;
    }
    m_booEnFila = false;
    if (r != SQLITE_DONE) return false;
    sqlite3_reset(m_st); // at the end: the statement is let go, its preparation kept
    return true;
}

bool SentenciaBD::booLeible(int32_t lngIndice) const {
    return m_query && m_booEnFila && lngIndice >= 0 && lngIndice < m_lngCampos;
}

Plataforma::Variante SentenciaBD::Valor(int32_t lngIndice) const {
    if (!booLeible(lngIndice)) return Plataforma::Variante::Nulo();
    return ValoresBD::Valor(m_st ? ValorColumna(m_st, lngIndice) : m_query->value(lngIndice));
}

QString SentenciaBD::strTexto(int32_t lngIndice) const {
    if (!booLeible(lngIndice)) return QString();
    // Texts, whole numbers and NULL, the columns of nearly every row, as ValoresBD::strTexto gives
    // them, without a QVariant between.
    if (m_st) {
        switch (sqlite3_column_type(m_st, lngIndice)) {
        case SQLITE_TEXT:
            return strTextoColumna(m_st, lngIndice);
        case SQLITE_INTEGER:
            return QString::number(static_cast<qlonglong>(sqlite3_column_int64(m_st, lngIndice)));
        case SQLITE_NULL:
            return QString();
        default:
            break;
        }
    }
    return ValoresBD::strTexto(m_st ? ValorColumna(m_st, lngIndice) : m_query->value(lngIndice));
}

} // namespace ZJ05_GESBAS
