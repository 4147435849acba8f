/*
 * Walks a query's rows one by one and hands out the current row's fields by position or name. The
 * constructor copies the field names, and booIniciar then fetches the first row, which must happen
 * before a value can be read because m_booEOF starts true. Later calls to booMoverSiguiente
 * advance the query or end it. The value readers pass through booLeible, so past the end, or once
 * closed, they find no row.
 */
#include "ResultadoBD.h"

#include "ValoresBD.h"

#include <QSqlRecord>

namespace ZJ05_GESBAS {

using Plataforma::Variante;

ResultadoBD::ResultadoBD(BaseDatos& dtb, std::unique_ptr<QSqlQuery> query)
    : m_dtb(&dtb), m_query(std::move(query)) {
    m_dtb->AgregarDependiente(this);
    const QSqlRecord registro = m_query->record();
    m_nombres.reserve(registro.count());
    for (int i = 0; i < registro.count(); ++i)
        m_nombres << registro.fieldName(i);
}

ResultadoBD::~ResultadoBD() {
    Cerrar();
}

void ResultadoBD::Invalidar() {
    m_query.reset();
    m_dtb = nullptr;
    m_booEOF = true;
}

void ResultadoBD::Cerrar() {
    // Leaves the database's list while m_dtb is still set, since Invalidar clears it. A second
    // call finds it null and skips this.
    if (m_dtb) m_dtb->QuitarDependiente(this);
    Invalidar();
}

bool ResultadoBD::booIniciar(ErrorBD& error) {
    m_booHayFilas = false;
    if (!booMoverSiguiente(error)) return false;
    m_booHayFilas = !m_booEOF;
    return true;
}

bool ResultadoBD::booMoverSiguiente(ErrorBD& error) {
    if (!m_query) {
        m_booEOF = true;
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    if (m_query->next()) {
        m_booEOF = false;
        return true;
    }
    m_booEOF = true;
    // Reaching the end and failing both make next() return false; only lastError tells them apart.
    // It is copied before finish, which clears it.
    const QSqlError e = m_query->lastError();
    if (e.type() != QSqlError::NoError) {
        error = m_dtb->ErrorDe(e, m_query->lastQuery(), {});
        m_query->finish();
        return false;
    }
    m_query->finish(); // at the end: release SQLite's statement at once
    return true;
}

QString ResultadoBD::strNombreCampo(int32_t lngIndice) const {
    return lngIndice >= 0 && lngIndice < lngCampos() ? m_nombres[lngIndice] : QString();
}

int32_t ResultadoBD::lngIndiceCampo(const QString& strNombre) const {
    for (int32_t i = 0; i < lngCampos(); ++i)
        if (m_nombres[i].compare(strNombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool ResultadoBD::booLeible(int32_t lngIndice) const {
    return m_query && !m_booEOF && lngIndice >= 0 && lngIndice < lngCampos();
}

bool ResultadoBD::booEsNulo(int32_t lngIndice) const {
    return !booLeible(lngIndice) || m_query->isNull(lngIndice);
}

Variante ResultadoBD::Valor(int32_t lngIndice) const {
    if (!booLeible(lngIndice)) return Variante::Nulo();
    return ValoresBD::Valor(m_query->value(lngIndice));
}

QString ResultadoBD::strTexto(int32_t lngIndice) const {
    if (!booLeible(lngIndice)) return QString();
    return ValoresBD::strTexto(m_query->value(lngIndice));
}

bool ResultadoBD::booValor(const QString& strNombre, Variante& valor, ErrorBD& error) const {
    const int32_t i = lngIndiceCampo(strNombre);
    if (i < 0) {
        error = ErroresBD::Error(ErroresBD::lngELEMENTO_NO_ENCONTRADO, strNombre);
        return false;
    }
    // The field exists but there is no current row: an error here, while Valor gives a Null for
    // the same case. valor keeps what it held.
    if (!booLeible(i)) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    valor = Valor(i);
    return true;
}

} // namespace ZJ05_GESBAS
