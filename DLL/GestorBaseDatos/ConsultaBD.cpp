/*
 * Collects parameter values by name and turns them into an SQL text with "?" marks plus a list of
 * values in the same order, which BaseDatos then opens. The view form builds a WHERE clause from
 * the columns that were given a value; the text form is rewritten once in the constructor and
 * looks up its values when opened. Names are matched through their upper-case form.
 */
#include "ConsultaBD.h"

#include "DialectoSQL.h"
#include "ResultadoBD.h"
#include "ValoresBD.h"

#include <QSet>

namespace ZJ05_GESBAS {

using Plataforma::Variante;

ConsultaBD::ConsultaBD(std::weak_ptr<BaseDatos> dtb, QString strNombre, QStringList columnas)
    : m_dtb(std::move(dtb)), m_strNombre(std::move(strNombre)), m_booVista(true),
      m_parametros(std::move(columnas)) {}

ConsultaBD::ConsultaBD(std::weak_ptr<BaseDatos> dtb, QString strNombre, const QString& strSQL)
    : m_dtb(std::move(dtb)), m_strNombre(std::move(strNombre)), m_booVista(false) {
    m_strSQL = DialectoSQL::strParametrosPosicionales(strSQL, m_nombresPosicion);
    // A name used twice is one parameter but keeps both positions: ":ID" and ":id" give two
    // entries in m_nombresPosicion and one, "ID", in m_parametros.
    QSet<QString> vistos;
    for (const QString& n : m_nombresPosicion)
        if (!vistos.contains(n.toUpper())) {
            vistos.insert(n.toUpper());
            m_parametros << n;
        }
}

bool ConsultaBD::booAsignarParametro(const QString& strParametro, const Variante& valor, ErrorBD& error) {
    QString strNombre = strParametro.trimmed();
    // "[Fecha]" and "Fecha" name the same parameter.
    if (strNombre.startsWith(u'[') && strNombre.endsWith(u']'))
        strNombre = strNombre.mid(1, strNombre.size() - 2);
    const QString strClave = strNombre.toUpper();
    QString strColumna;
    for (const QString& p : m_parametros)
        if (p.toUpper() == strClave) strColumna = p;
    if (strColumna.isEmpty()) {
        error = ErroresBD::Error(ErroresBD::lngELEMENTO_NO_ENCONTRADO, strParametro);
        return false;
    }
    QVariant comprobado;
    // The conversion serves as a test; the value stored below is the caller's own, not the
    // converted one.
    if (!ValoresBD::booValorSQL(valor, comprobado)) {
        error = ErroresBD::Error(ErroresBD::lngTIPOS_NO_COINCIDEN);
        return false;
    }
    m_valores.insert(strClave, valor);
    if (m_booVista) {
        // A second value for the same column replaces the first in its place, so the column does
        // not appear twice in the WHERE clause.
        for (auto& c : m_condiciones)
            if (c.first.toUpper() == strClave) {
                c.second = valor;
                return true;
            }
        m_condiciones.emplace_back(strColumna, valor);
    }
    return true;
}

std::unique_ptr<ResultadoBD> ConsultaBD::AbrirResultado(ErrorBD& error) {
    // The strong reference keeps the database alive until the query has been opened.
    const std::shared_ptr<BaseDatos> dtb = m_dtb.lock();
    if (!dtb) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return nullptr;
    }
    std::vector<Variante> valores;
    QString strSQL;
    if (m_booVista) {
        // With values for A and then B this gives "SELECT * FROM [V] WHERE [A] = ? AND [B] = ?";
        // columns without a value add no condition.
        strSQL = QStringLiteral("SELECT * FROM [") + m_strNombre + u']';
        for (size_t i = 0; i < m_condiciones.size(); ++i) {
            strSQL += (i == 0 ? QStringLiteral(" WHERE [") : QStringLiteral(" AND [")) +
                      m_condiciones[i].first + QStringLiteral("] = ?");
            valores.push_back(m_condiciones[i].second);
        }
    } else {
        // A set, so a missing name that stands at two positions counts once in the error.
        QSet<QString> faltan;
        for (const QString& n : m_nombresPosicion) {
            const auto it = m_valores.constFind(n.toUpper());
            if (it == m_valores.constEnd())
                faltan.insert(n.toUpper());
            else
                valores.push_back(*it);
        }
        if (!faltan.isEmpty()) {
            error = ErroresBD::Error(ErroresBD::lngPOCOS_PARAMETROS, QString::number(faltan.size()));
            return nullptr;
        }
        strSQL = m_strSQL;
    }
    return dtb->AbrirResultado(strSQL, valores, error);
}

} // namespace ZJ05_GESBAS
