#pragma once
// A query that takes parameters by name before it is opened: a stored query of the database
// (a view; a parameter named after one of its columns is a condition "column = value") or an
// SQL text that its caller keeps, with ":NAME" for each parameter.
#include "BaseDatos.h"

#include <QHash>
#include <memory>
#include <utility>
#include <vector>

namespace ZJ05_GESBAS {

class ConsultaBD {
public:
    // A stored query (view) with its columns.
    ConsultaBD(std::weak_ptr<BaseDatos> dtb, QString strNombre, QStringList columnas);
    // An SQL text with named parameters.
    ConsultaBD(std::weak_ptr<BaseDatos> dtb, QString strNombre, const QString& strSQL);

    const QString& strNombre() const { return m_strNombre; }
    // The parameters that the query takes (compared without regard to case).
    const QStringList& Parametros() const { return m_parametros; }

    // An unknown parameter is error 3265 and changes nothing.
    bool booAsignarParametro(const QString& strParametro, const Plataforma::Variante& valor, ErrorBD& error);
    // Opens the query; a parameter of an SQL text without a value is error 3061.
    std::unique_ptr<ResultadoBD> AbrirResultado(ErrorBD& error);

private:
    std::weak_ptr<BaseDatos> m_dtb;
    QString m_strNombre;
    bool m_booVista;
    QStringList m_parametros;
    QString m_strSQL;                               // text form: "?" in place of each ":NAME"
    QStringList m_nombresPosicion;                  // text form: the name at each "?"
    QHash<QString, Plataforma::Variante> m_valores; // by upper-cased name
    std::vector<std::pair<QString, Plataforma::Variante>> m_condiciones; // view form, in order
};

} // namespace ZJ05_GESBAS
