/*
 * Gives numbered access to the rows of a SELECT, by window, by full walk or by search. Opening
 * copies the key fields into a temporary table whose rowid is the record number; the readers use
 * it while m_booPorClaves holds and otherwise run the ordered query itself. Once dropped for
 * positions, the copy does not return until the next opening. All readers share the connection,
 * the statement with its bound values and the order in force, so booAbrir must succeed before any
 * of them is called.
 */
#include "clsConsultaLista.h"

#include "ResultadoBD.h"
#include "ValoresBD.h"

#include <QVariant>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;
using ZJ05_GESBAS::ResultadoBD;

namespace {

// A field name as a bracketed name; false for a name that brackets cannot hold.
bool booNombre(const QString& strNombre, QString& strResultado) {
    const QString s = strNombre.trimmed();
    // The name becomes part of the SQL text and cannot be bound, so a bracket inside it would
    // break the quoting. " Serie " gives "[Serie]"; a blank name is refused.
    if (s.isEmpty() || s.contains(u'[') || s.contains(u']')) return false;
    strResultado = u'[' + s + u']';
    return true;
}

// A number to compare with: a whole number as such, anything else as a double.
bool booNumeroBuscado(const Variante& valor, Variante& numero) {
    double d = 0;
    if (!valor.booCDbl(d)) return false;
    // The range is tested before the cast because converting a double outside int32_t is
    // undefined. 12.0 becomes the whole number 12, while 12.5 and 3000000000 stay doubles.
    if (d >= -2147483648.0 && d <= 2147483647.0 && d == static_cast<double>(static_cast<int32_t>(d)))
        numero = Variante(static_cast<int32_t>(d));
    else
        numero = Variante(d);
    return true;
}

// The text a key value is compared as: a date as the database holds it, anything else in its
// text form.
bool booTextoBuscado(const Variante& valor, QString& s) {
    QVariant enlace;
    // A date that cannot be turned into its database form falls through to the ordinary text
    // conversion below.
    if (valor.booEs(Plataforma::TipoVariante::Fecha) && ZJ05_GESBAS::ValoresBD::booValorSQL(valor, enlace)) {
        s = enlace.toString();
        return true;
    }
    return valor.booCStr(s);
}

bool booIgualClave(const Variante& guardado, const CondicionClave& c) {
    // A stored Null or empty value matches no condition, unlike the join by keys, where IS lets
    // Null meet Null.
    if (guardado.booEsNulo() || guardado.booEsVacio()) return false;
    if (c.comparacion == ComparacionClave::Numero) {
        double a = 0, b = 0;
        return guardado.booCDbl(a) && c.valor.booCDbl(b) && a == b;
    }
    QString a, b;
    return booTextoBuscado(guardado, a) && booTextoBuscado(c.valor, b) &&
           a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

clsConsultaLista::clsConsultaLista() = default;

clsConsultaLista::~clsConsultaLista() {
    Cerrar();
}

void clsConsultaLista::Cerrar() {
    // The copy must go first: dropping it needs both the connection and m_booPorClaves, which the
    // next lines clear.
    BorrarCopiaClaves();
    m_dtb.reset();
    m_booAbierta = false;
    m_booPorClaves = false;
    m_lngNumRegistros = 0;
    m_campos.clear();
}

void clsConsultaLista::BorrarCopiaClaves() {
    // With the connection closed there is nothing to drop, since SQLite's temporary tables end
    // with their connection. The flag is cleared in either case, and a failed drop is ignored, so
    // callers can rely on leaving key mode.
    if (m_booPorClaves && m_dtb && m_dtb->booAbierta()) {
        ErrorBD ignorado;
        ++m_lngSentencias;
        m_dtb->booEjecutar(u"DROP TABLE IF EXISTS temp."_s + m_strTabla, ignorado);
    }
    m_booPorClaves = false;
}

std::vector<Variante> clsConsultaLista::Valores(std::initializer_list<Variante> mas) const {
    std::vector<Variante> v = m_valores;
    // Placeholders are bound by position. The statement's own come first because m_strSQL stands
    // before the added "?" in the SQL built around it.
    v.insert(v.end(), mas.begin(), mas.end());
    return v;
}

bool clsConsultaLista::booAbrir(std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb, const QString& strSQL,
                                const QString& strOrden, const QStringList& claves, ErrorBD& error) {
    return booAbrir(std::move(dtb), strSQL, {}, strOrden, claves, error);
}

bool clsConsultaLista::booAbrir(std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb, const QString& strSQL,
                                const std::vector<Variante>& valores, const QString& strOrden,
                                const QStringList& claves, ErrorBD& error) {
    // Closing comes before the database is checked, so even a call that fails leaves the former
    // list closed.
    Cerrar();
    error.Limpiar();
    if (!dtb) {
        error = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    m_dtb = std::move(dtb);
    m_strSQL = strSQL;
    m_valores = valores;
    m_claves = claves;
    // The object's address in hexadecimal keeps the tables of lists that live at the same time on
    // one connection apart.
    m_strTabla = u"[ZJLISTA_"_s + QString::number(reinterpret_cast<quintptr>(this), 16) + u']';

    // The keys break the ties of a given order, so that records equal in it keep one order;
    // without an order the statement's own stands (its ORDER BY, a view's), and the copy's rows
    // follow it.
    QStringList nombres;
    bool booClavesValidas = !m_claves.isEmpty();
    for (const QString& k : m_claves) {
        QString n;
        // After the first unusable name the rest are no longer converted; nombres is then
        // incomplete, but it is used only when every key is valid.
        booClavesValidas = booClavesValidas && booNombre(k, n);
        nombres << n;
    }
    const QString strOrdenDado = strOrden.trimmed();
    if (booClavesValidas) {
        // For the order "Fecha DESC" and the keys Serie and Numero this gives "Fecha DESC,
        // [Serie], [Numero]". It must be set before the copy is made, which sorts by it.
        m_strOrden = strOrdenDado.isEmpty() ? QString() : strOrdenDado + u", "_s + nombres.join(u", "_s);
        // A failed copy is not a failed opening, so its error is kept apart from the caller's.
        ErrorBD errorCopia;
        if (booCrearCopiaClaves(errorCopia)) {
            m_booAbierta = true;
            return true;
        }
        // Without the copy the keys still break the ties, when the statement has them.
        ErrorBD errorClaves;
        ++m_lngSentencias;
        // This one statement both proves that the query has all the key fields and gives the
        // number of records. If it fails, the keys are also left out of the order.
        auto r = m_dtb->AbrirResultado(u"SELECT COUNT(*) FROM (SELECT "_s + nombres.join(u", "_s) +
                                           u" FROM ("_s + m_strSQL + u"))"_s,
                                       Valores(), errorClaves);
        if (r) {
            m_lngNumRegistros = r->booEOF() ? 0 : r->Valor(0).lngCLng(0);
            m_booAbierta = true;
            return true;
        }
    }
    // Keys that the statement lacks: its order alone.
    m_strOrden = strOrdenDado;
    if (!booContar(error)) {
        m_dtb.reset();
        return false;
    }
    m_booAbierta = true;
    return true;
}

QString clsConsultaLista::strConsultaOrdenada() const {
    // Wrapping the statement as a subquery lets an order and a LIMIT be added after it even when
    // it has an ORDER BY of its own.
    QString s = u"SELECT * FROM ("_s + m_strSQL + u')';
    if (!m_strOrden.isEmpty()) s += u" ORDER BY "_s + m_strOrden;
    return s;
}

QString clsConsultaLista::strUnionClaves() const {
    QStringList partes;
    for (const QString& k : m_claves) {
        QString n;
        booNombre(k, n);
        // IS is used because "=" is never true for Null, and a record with a Null key would then
        // look as if it had left the query. The names were already checked when the copy was made,
        // so booNombre's result is not needed.
        partes << (u"q."_s + n + u" IS s."_s + n);
    }
    return partes.join(u" AND "_s);
}

bool clsConsultaLista::booCrearCopiaClaves(ErrorBD& error) {
    QStringList nombres;
    for (const QString& k : m_claves) {
        QString n;
        if (!booNombre(k, n)) return false;
        nombres << n;
    }
    ++m_lngSentencias;
    // When booLeer makes the copy again, a table of the same name may still be there and would
    // make the CREATE fail.
    if (!m_dtb->booEjecutar(u"DROP TABLE IF EXISTS temp."_s + m_strTabla, error)) return false;
    // SQLite numbers the rows of the new table from 1 as they are inserted, so inserting them in
    // the list's order makes each rowid the record number.
    const QString strCrear = u"CREATE TEMP TABLE "_s + m_strTabla + u" AS SELECT "_s + nombres.join(u", "_s) +
                             u" FROM ("_s + m_strSQL + u')' +
                             (m_strOrden.isEmpty() ? QString() : u" ORDER BY "_s + m_strOrden);
    ++m_lngSentencias;
    if (!m_dtb->booEjecutar(strCrear, Valores(), error)) return false;
    // The flag is set as soon as the table exists, because BorrarCopiaClaves does nothing without
    // it and the failure path below needs the drop.
    m_booPorClaves = true;
    ++m_lngSentencias;
    // With rowids running from 1 without gaps, the highest one is the count.
    auto r = m_dtb->AbrirResultado(u"SELECT MAX(rowid) FROM temp."_s + m_strTabla, error);
    if (!r) {
        BorrarCopiaClaves();
        return false;
    }
    m_lngNumRegistros = r->booEOF() ? 0 : r->Valor(0).lngCLng(0);
    return true;
}

bool clsConsultaLista::booContar(ErrorBD& error) {
    ++m_lngSentencias;
    auto r = m_dtb->AbrirResultado(u"SELECT COUNT(*) FROM ("_s + m_strSQL + u')', Valores(), error);
    if (!r) return false;
    m_lngNumRegistros = r->booEOF() ? 0 : r->Valor(0).lngCLng(0);
    return true;
}

void clsConsultaLista::PasarAPosicion() {
    BorrarCopiaClaves();
}

void clsConsultaLista::TomarCampos(const QStringList& campos, int lngSaltar) {
    // lngSaltar is 1 when the result starts with the copy's rowid, which is no field of the list,
    // and 0 when the query is read directly.
    m_campos = campos.mid(lngSaltar);
}

bool clsConsultaLista::booLeer(int32_t lngDesde, int32_t lngHasta, std::vector<RegistroLista>& registros,
                               ErrorBD& error) {
    registros.clear();
    error.Limpiar();
    if (!m_booAbierta || !m_dtb) {
        error = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    // With 20 records, a request for -3 to 50 reads 1 to 20. A window wholly outside the list
    // succeeds with no records.
    lngDesde = std::max(lngDesde, 1);
    lngHasta = std::min(lngHasta, m_lngNumRegistros);
    if (lngHasta < lngDesde) return true;
    if (m_booPorClaves) {
        bool booRepetidas = false;
        if (booLeerPorClaves(lngDesde, lngHasta, registros, booRepetidas, error)) return true;
        // Keys that repeat do not identify the records; a copy that vanished (the connection
        // was closed and reopened meanwhile) is made again once.
        registros.clear();
        if (!booRepetidas) {
            ErrorBD errorCopia;
            // A remade copy is accepted only if it has as many records as before, since the caller
            // works with the earlier count; otherwise that count is restored and the window is
            // read by position.
            const int32_t lngAntes = m_lngNumRegistros;
            if (booCrearCopiaClaves(errorCopia) && m_lngNumRegistros == lngAntes &&
                booLeerPorClaves(lngDesde, lngHasta, registros, booRepetidas, error))
                return true;
            registros.clear();
            if (m_lngNumRegistros != lngAntes) m_lngNumRegistros = lngAntes;
        }
        PasarAPosicion();
    }
    return booLeerPorPosicion(lngDesde, lngHasta, registros, error);
}

bool clsConsultaLista::booLeerPorClaves(int32_t lngDesde, int32_t lngHasta,
                                        std::vector<RegistroLista>& registros, bool& booRepetidas,
                                        ErrorBD& error) {
    booRepetidas = false;
    // SQLite does not reorder a CROSS JOIN, so the rowid range on the copy drives the reading and
    // the query is matched to those few rows.
    const QString strSQL = u"SELECT s.rowid, q.* FROM temp."_s + m_strTabla + u" AS s CROSS JOIN ("_s +
                           m_strSQL + u") AS q ON "_s + strUnionClaves() +
                           u" WHERE s.rowid BETWEEN ? AND ? ORDER BY s.rowid"_s;
    ++m_lngSentencias;
    auto r = m_dtb->AbrirResultado(strSQL, Valores({Variante(lngDesde), Variante(lngHasta)}), error);
    if (!r) return false;
    TomarCampos(r->Campos(), 1);
    const int32_t lngCampos = static_cast<int32_t>(m_campos.size());
    int32_t lngSiguiente = lngDesde;
    // Adds placeholders with Null values up to, but not including, lngLimite, so that the window
    // keeps one entry per number. For 11 to 15, if only 11 and 13 come back, 12 is filled in
    // before 13, and 14 and 15 after the loop.
    auto ausentesHasta = [&](int32_t lngLimite) {
        for (; lngSiguiente < lngLimite; ++lngSiguiente) {
            RegistroLista reg;
            reg.lngNumero = lngSiguiente;
            reg.booPresente = false;
            reg.valores.assign(static_cast<size_t>(lngCampos), Variante::Nulo());
            registros.push_back(std::move(reg));
        }
    };
    while (!r->booEOF()) {
        const int32_t n = r->Valor(0).lngCLng(0);
        // Rowids must rise strictly. If records 1 and 2 share their keys, each copied row joins
        // both and the result runs 1, 1, 2, 2; the second 1 is below the expected 2 and reveals
        // the repetition.
        if (n < lngSiguiente) {
            booRepetidas = true;
            error = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngRESERVADO,
                                                  QStringLiteral("Claves repetidas en la lista."));
            return false;
        }
        ausentesHasta(n);
        RegistroLista reg;
        reg.lngNumero = n;
        reg.valores.reserve(static_cast<size_t>(lngCampos));
        for (int32_t i = 1; i <= lngCampos; ++i)
            reg.valores.push_back(r->Valor(i));
        registros.push_back(std::move(reg));
        lngSiguiente = n + 1;
        if (!r->booMoverSiguiente(error)) return false;
    }
    ausentesHasta(lngHasta + 1);
    return true;
}

bool clsConsultaLista::booLeerPorPosicion(int32_t lngDesde, int32_t lngHasta,
                                          std::vector<RegistroLista>& registros, ErrorBD& error) {
    ++m_lngSentencias;
    auto r =
        m_dtb->AbrirResultado(strConsultaOrdenada() + u" LIMIT ? OFFSET ?"_s,
                              Valores({Variante(lngHasta - lngDesde + 1), Variante(lngDesde - 1)}), error);
    if (!r) return false;
    TomarCampos(r->Campos(), 0);
    const int32_t lngCampos = static_cast<int32_t>(m_campos.size());
    int32_t n = lngDesde;
    while (!r->booEOF()) {
        RegistroLista reg;
        reg.lngNumero = n++;
        reg.valores.reserve(static_cast<size_t>(lngCampos));
        for (int32_t i = 0; i < lngCampos; ++i)
            reg.valores.push_back(r->Valor(i));
        registros.push_back(std::move(reg));
        if (!r->booMoverSiguiente(error)) return false;
    }
    return true;
}

bool clsConsultaLista::booRecorrer(int32_t lngDesde, const std::function<bool(const RegistroLista&)>& fn,
                                   ErrorBD& error) {
    error.Limpiar();
    if (!m_booAbierta || !m_dtb) {
        error = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    lngDesde = std::max(lngDesde, 1);
    // The next number to deliver is kept outside the key branch, so that the reading by position
    // can carry on from it.
    int32_t lngSiguiente = lngDesde;
    if (m_booPorClaves) {
        const QString strSQL = u"SELECT s.rowid, q.* FROM temp."_s + m_strTabla + u" AS s CROSS JOIN ("_s +
                               m_strSQL + u") AS q ON "_s + strUnionClaves() +
                               u" WHERE s.rowid >= ? ORDER BY s.rowid"_s;
        ++m_lngSentencias;
        auto r = m_dtb->AbrirResultado(strSQL, Valores({Variante(lngDesde)}), error);
        if (r) {
            TomarCampos(r->Campos(), 1);
            const int32_t lngCampos = static_cast<int32_t>(m_campos.size());
            bool booRepetidas = false;
            while (!r->booEOF()) {
                const int32_t n = r->Valor(0).lngCLng(0);
                if (n < lngSiguiente) {
                    booRepetidas = true;
                    break;
                }
                for (; lngSiguiente < n; ++lngSiguiente) {
                    RegistroLista reg;
                    reg.lngNumero = lngSiguiente;
                    reg.booPresente = false;
                    reg.valores.assign(static_cast<size_t>(lngCampos), Variante::Nulo());
                    // Stopping at the callback's wish counts as success, here and at the other
                    // calls of fn.
                    if (!fn(reg)) return true;
                }
                RegistroLista reg;
                reg.lngNumero = n;
                for (int32_t i = 1; i <= lngCampos; ++i)
                    reg.valores.push_back(r->Valor(i));
                lngSiguiente = n + 1;
                if (!fn(reg)) return true;
                if (!r->booMoverSiguiente(error)) return false;
            }
            if (!booRepetidas) {
                // Records missing at the end have no later row to reveal them, so they are
                // delivered as absent up to the known count.
                for (; lngSiguiente <= m_lngNumRegistros; ++lngSiguiente) {
                    RegistroLista reg;
                    reg.lngNumero = lngSiguiente;
                    reg.booPresente = false;
                    reg.valores.assign(static_cast<size_t>(lngCampos), Variante::Nulo());
                    if (!fn(reg)) return true;
                }
                return true;
            }
        }
        PasarAPosicion();
    }
    ++m_lngSentencias;
    // SQLite needs a LIMIT before OFFSET, and -1 means no limit. If repeated keys ended the walk
    // above after record 2, lngSiguiente is 3 and OFFSET 2 continues without delivering anything
    // twice.
    auto r = m_dtb->AbrirResultado(strConsultaOrdenada() + u" LIMIT -1 OFFSET ?"_s,
                                   Valores({Variante(lngSiguiente - 1)}), error);
    if (!r) return false;
    TomarCampos(r->Campos(), 0);
    const int32_t lngCampos = static_cast<int32_t>(m_campos.size());
    while (!r->booEOF()) {
        RegistroLista reg;
        reg.lngNumero = lngSiguiente++;
        for (int32_t i = 0; i < lngCampos; ++i)
            reg.valores.push_back(r->Valor(i));
        if (!fn(reg)) return true;
        if (!r->booMoverSiguiente(error)) return false;
    }
    return true;
}

bool clsConsultaLista::booBuscar(const std::vector<CondicionClave>& condiciones, int32_t& lngNumero,
                                 ErrorBD& error) {
    lngNumero = 0;
    error.Limpiar();
    if (!m_booAbierta || !m_dtb) {
        error = ZJ05_GESBAS::ErroresBD::Error(ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    // Success with lngNumero at 0 means "not found"; false is kept for errors.
    if (condiciones.empty() || m_lngNumRegistros == 0) return true;

    // The values to compare with, by kind; a value that cannot be a number finds nothing.
    std::vector<Variante> valores;
    QStringList partes;
    bool booEnCopia = m_booPorClaves;
    for (const CondicionClave& c : condiciones) {
        QString n;
        if (!booNombre(c.strCampo, n)) return true;
        // The copy holds only the key fields, so a condition on any other field sends the search
        // to the query itself.
        if (!m_claves.contains(c.strCampo.trimmed(), Qt::CaseInsensitive)) booEnCopia = false;
        if (c.comparacion == ComparacionClave::Numero) {
            Variante num;
            if (!booNumeroBuscado(c.valor, num)) return true;
            valores.push_back(num);
            partes << (n + u" = ?"_s);
        } else {
            QString s;
            if (!booTextoBuscado(c.valor, s)) return true;
            valores.push_back(Variante(s));
            // The cast lets a key stored as the number 12 match the text "12".
            partes << (u"CAST("_s + n + u" AS TEXT) = ? COLLATE NOCASE"_s);
        }
    }

    if (booEnCopia) {
        ++m_lngSentencias;
        // Only the search values are bound, because m_strSQL and its placeholders are not part of
        // this statement.
        auto r = m_dtb->AbrirResultado(u"SELECT rowid FROM temp."_s + m_strTabla + u" WHERE "_s +
                                           partes.join(u" AND "_s) + u" ORDER BY rowid LIMIT 1"_s,
                                       valores, error);
        if (r) {
            if (!r->booEOF()) lngNumero = r->Valor(0).lngCLng(0);
            return true;
        }
        PasarAPosicion();
    }

    // Without the copy: the query itself, in order, compared here.
    QStringList campos;
    for (const CondicionClave& c : condiciones) {
        QString n;
        booNombre(c.strCampo, n);
        campos << n;
    }
    QString strSQL = u"SELECT "_s + campos.join(u", "_s) + u" FROM ("_s + m_strSQL + u')';
    if (!m_strOrden.isEmpty()) strSQL += u" ORDER BY "_s + m_strOrden;
    ++m_lngSentencias;
    auto r = m_dtb->AbrirResultado(strSQL, Valores(), error);
    if (!r) return false;
    int32_t n = 1;
    while (!r->booEOF()) {
        bool booIgual = true;
        // Result columns follow the order of the conditions, so column i is compared with
        // condition i, stopping at the first difference.
        for (size_t i = 0; i < condiciones.size() && booIgual; ++i)
            booIgual = booIgualClave(r->Valor(static_cast<int32_t>(i)), condiciones[i]);
        if (booIgual) {
            lngNumero = n;
            return true;
        }
        // n counts the rows passed in the list's order, which makes it the same record number that
        // booLeer uses.
        ++n;
        if (!r->booMoverSiguiente(error)) return false;
    }
    return true;
}

} // namespace PAZ83
