/*
 * Reads the schema of an SQLite database into a list of objects, compares it with a template's
 * list, and turns the differences into messages or repairs. The template's script is run in a
 * database in memory and read back by the same booLeer that reads a real file, so both sides are
 * described by the engine in the same terms. Diferencias compares the two lists, and booSubsanable
 * parts what can be remade from what makes the database be refused. BaseDatos::booComprobarDiseño
 * drives it: the template must be loaded first, and the repairs go in one transaction.
 */
#include "PlantillaBD.h"

#include "BaseDatos.h"
#include "Dialogos.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace ZJ05_GESBAS {

namespace {

// An SQL NULL gives a null QString. The text is asked for before its length, because
// sqlite3_column_bytes then counts the bytes of that UTF-8 form.
QString strColumnaTexto(sqlite3_stmt* st, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, i)) : QString();
}

QString strMensaje(sqlite3* h) {
    return QString::fromUtf8(sqlite3_errmsg(h));
}

// Both values go in one call to arg, so a "%2" inside the path is left as it is and not taken for
// the place of the detail.
ErrorBD ErrorDiseño(const QString& strRuta, const QString& strDetalle) {
    return ErroresBD::Error(ErroresBD::lngRESERVADO,
                            QString::fromUtf8("No se puede leer el diseño de la base de datos '%1': %2")
                                .arg(strRuta, strDetalle));
}

// A statement of one connection, finalized when it goes.
class Consulta {
public:
    // A statement that cannot be prepared leaves m_st null, which callers must ask with
    // booPreparada before stepping; finalizing null does nothing, so the destructor needs no test.
    Consulta(sqlite3* h, const char* szSQL) : m_h(h) {
        if (sqlite3_prepare_v2(h, szSQL, -1, &m_st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_st);
            m_st = nullptr;
        }
    }
    ~Consulta() { sqlite3_finalize(m_st); }
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    bool booPreparada() const { return m_st != nullptr; }
    // Reset first: the engine refuses to bind a value to a statement that is in the middle of its
    // rows.
    void Enlazar(const QString& strValor) {
        sqlite3_reset(m_st);
        m_bytValor = strValor.toUtf8();
        sqlite3_bind_text(m_st, 1, m_bytValor.constData(), static_cast<int>(m_bytValor.size()),
                          SQLITE_STATIC);
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int lngPaso() { return sqlite3_step(m_st); }
    QString strTexto(int i) const { return strColumnaTexto(m_st, i); }
    int lngEntero(int i) const { return sqlite3_column_int(m_st, i); }
    QString strError() const { return strMensaje(m_h); }

private:
    sqlite3* m_h;
    sqlite3_stmt* m_st = nullptr;
    // The bytes of the bound value. SQLITE_STATIC tells the engine not to copy them, so they must
    // live as long as the statement uses them; the destructor finalizes the statement before the
    // members go.
    QByteArray m_bytValor;
};

// The kinds as sqlite_master writes them in its type column.
ClaseObjetoBD Clase(const QString& strTipo) {
    if (strTipo == QLatin1StringView("table")) return ClaseObjetoBD::Tabla;
    if (strTipo == QLatin1StringView("view")) return ClaseObjetoBD::Vista;
    if (strTipo == QLatin1StringView("index")) return ClaseObjetoBD::Indice;
    if (strTipo == QLatin1StringView("trigger")) return ClaseObjetoBD::Disparador;
    return ClaseObjetoBD::Otra;
}

// The columns and references of a table; false when the engine cannot describe it.
bool booLeerTabla(sqlite3* h, ObjetoBD& t) {
    // table_xinfo also lists the hidden and generated columns, which table_info leaves out. Its pk
    // is the column's place in the primary key, counted from 1, and 0 outside it.
    Consulta columnas(h, "SELECT name, type, pk, hidden FROM pragma_table_xinfo(?1, 'main') ORDER BY cid");
    if (!columnas.booPreparada()) return false;
    columnas.Enlazar(t.strNombre);
    int r;
    while ((r = columnas.lngPaso()) == SQLITE_ROW) {
        ColumnaBD c{columnas.strTexto(0), columnas.strTexto(1), columnas.lngEntero(2)};
        // A generated or hidden column is not a column of the program's kind.
        if (columnas.lngEntero(3) != 0) c.strTipo += QStringLiteral(" (oculta)");
        t.columnas.push_back(std::move(c));
    }
    if (r != SQLITE_DONE) return false;

    Consulta claves(h, "SELECT id, \"table\", \"from\", \"to\", on_update, on_delete "
                       "FROM pragma_foreign_key_list(?1, 'main') ORDER BY id, seq");
    if (!claves.booPreparada()) return false;
    claves.Enlazar(t.strNombre);
    // A reference of several columns comes as one row per column with the same id, so the rows are
    // gathered by id before the text is made. Columns A, B pointing at X, Y of T give "A,B>T ON
    // UPDATE NO ACTION ON DELETE CASCADE(X,Y)". A reference that names no target columns has NULL
    // there and ends in "()".
    std::map<int, std::pair<QStringList, QStringList>> porId;
    std::map<int, QString> destino;
    while ((r = claves.lngPaso()) == SQLITE_ROW) {
        const int id = claves.lngEntero(0);
        porId[id].first << claves.strTexto(2).toUpper();
        porId[id].second << claves.strTexto(3).toUpper();
        destino[id] = claves.strTexto(1).toUpper() + QStringLiteral(" ON UPDATE ") + claves.strTexto(4) +
                      QStringLiteral(" ON DELETE ") + claves.strTexto(5);
    }
    if (r != SQLITE_DONE) return false;
    for (const auto& [id, par] : porId)
        t.referencias << par.first.join(u',') + u'>' + destino[id] + u'(' + par.second.join(u',') + u')';
    // The engine's ids follow the declarations; sorted, two tables with the same references in
    // another order compare equal.
    t.referencias.sort();
    return true;
}

// The columns and references of every table the list names, read in two statements; false (nothing
// filled) when the engine cannot describe one of them.
bool booLeerTablas(sqlite3* h, std::map<QString, ObjetoBD*>& tablas) {
    Consulta columnas(
        h, "SELECT m.name, p.name, p.type, p.pk, p.hidden FROM main.sqlite_master m "
           "JOIN pragma_table_xinfo(m.name, 'main') p WHERE m.type = 'table' ORDER BY m.rowid, p.cid");
    if (!columnas.booPreparada()) return false;
    int r;
    // The rows wait here until both statements have reached their end, so a failure halfway leaves
    // the objects as they were.
    std::vector<std::pair<ObjetoBD*, ColumnaBD>> leidas;
    while ((r = columnas.lngPaso()) == SQLITE_ROW) {
        const auto it = tablas.find(columnas.strTexto(0));
        // Tables left out of the map are passed over: the engine's own, and those whose design was
        // copied from the reference.
        if (it == tablas.end()) continue;
        ColumnaBD c{columnas.strTexto(1), columnas.strTexto(2), columnas.lngEntero(3)};
        if (columnas.lngEntero(4) != 0) c.strTipo += QStringLiteral(" (oculta)");
        leidas.emplace_back(it->second, std::move(c));
    }
    if (r != SQLITE_DONE) return false;
    Consulta claves(h, "SELECT m.name, p.id, p.\"table\", p.\"from\", p.\"to\", p.on_update, p.on_delete "
                       "FROM main.sqlite_master m JOIN pragma_foreign_key_list(m.name, 'main') p "
                       "WHERE m.type = 'table' ORDER BY m.rowid, p.id, p.seq");
    if (!claves.booPreparada()) return false;
    struct Clave {
        QStringList desde, hacia;
        QString strDestino;
    };
    // Ids start again at 0 in each table, so the key needs the table too. The pointers hold
    // because the list of objects does not grow while this runs.
    std::map<std::pair<ObjetoBD*, int>, Clave> porId;
    while ((r = claves.lngPaso()) == SQLITE_ROW) {
        const auto it = tablas.find(claves.strTexto(0));
        if (it == tablas.end()) continue;
        Clave& k = porId[{it->second, claves.lngEntero(1)}];
        k.desde << claves.strTexto(3).toUpper();
        k.hacia << claves.strTexto(4).toUpper();
        k.strDestino = claves.strTexto(2).toUpper() + QStringLiteral(" ON UPDATE ") + claves.strTexto(5) +
                       QStringLiteral(" ON DELETE ") + claves.strTexto(6);
    }
    if (r != SQLITE_DONE) return false;
    for (auto& [pTabla, c] : leidas)
        pTabla->columnas.push_back(std::move(c));
    // The same text as booLeerTabla makes, which must stay so: references read by one way are
    // compared with those read by the other.
    for (const auto& [id, k] : porId)
        id.first->referencias << k.desde.join(u',') + u'>' + k.strDestino + u'(' + k.hacia.join(u',') + u')';
    for (auto& [strNombre, pTabla] : tablas)
        pTabla->referencias.sort();
    return true;
}

// Which of the indexes are simple (ObjetoBD::booIndiceSimple), in one statement; false when the
// engine cannot tell.
bool booLeerIndices(sqlite3* h, std::vector<ObjetoBD>& objetos) {
    // Simple means not unique, not partial, and with key columns that are plain columns under a
    // built-in collation. A negative cid marks the rowid or an expression. The condition key = 1
    // leaves out the columns the engine appends to reach the row. A unique index could refuse rows
    // that the program writes, and a collation of one's own may be unknown to a connection.
    Consulta q(h, "SELECT m.name, l.\"unique\", l.partial, "
                  "(SELECT count(*) FROM pragma_index_xinfo(m.name, 'main') x WHERE x.key = 1 "
                  "AND (x.cid < 0 OR upper(x.coll) NOT IN ('BINARY', 'NOCASE', 'RTRIM'))) "
                  "FROM main.sqlite_master m JOIN pragma_index_list(m.tbl_name, 'main') l ON l.name = m.name "
                  "WHERE m.type = 'index'");
    if (!q.booPreparada()) return false;
    std::map<QString, bool> simples;
    int r;
    while ((r = q.lngPaso()) == SQLITE_ROW)
        simples[q.strTexto(0)] = q.lngEntero(1) == 0 && q.lngEntero(2) == 0 && q.lngEntero(3) == 0;
    if (r != SQLITE_DONE) return false;
    for (ObjetoBD& o : objetos)
        if (o.clase == ClaseObjetoBD::Indice) {
            // An index that the statement did not return counts as not simple.
            const auto it = simples.find(o.strNombre);
            o.booIndiceSimple = it != simples.end() && it->second;
        }
    return true;
}

// Whether the statement names strNombre: as a word outside quotes, or as a quoted name ("...",
// [...], `...`); a text in '...' names nothing. Letter case aside.
bool booNombra(const QString& strSQL, const QString& strNombre) {
    // One pass from left to right: a quoted stretch is taken whole, a word is taken whole, and any
    // other character is skipped.
    const qsizetype n = strSQL.size();
    const auto booLetra = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < n;) {
        const QChar c = strSQL.at(i);
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const QChar cierre = c == u'[' ? QChar(u']') : c;
            QString strDentro;
            ++i;
            while (i < n) {
                const QChar x = strSQL.at(i++);
                if (x == cierre) {
                    // A doubled closing quote is one quote inside the name: "a""b" reads as a"b.
                    // Brackets have no such escape, so the first "]" ends the name.
                    if (cierre != u']' && i < n && strSQL.at(i) == cierre) {
                        strDentro += strSQL.at(i++);
                        continue;
                    }
                    break;
                }
                strDentro += x;
            }
            if (c != u'\'' && strDentro.compare(strNombre, Qt::CaseInsensitive) == 0) return true;
        } else if (booLetra(c)) {
            // Whole words are compared, so CLIENTES2 does not name CLIENTES.
            const qsizetype j = i;
            while (i < n && booLetra(strSQL.at(i)))
                ++i;
            if (QStringView(strSQL).mid(j, i - j).compare(strNombre, Qt::CaseInsensitive) == 0) return true;
        } else {
            ++i;
        }
    }
    return false;
}

// The table a reference of ObjetoBD::referencias points at.
QString strTablaReferida(const QString& strReferencia) {
    // In "COD>CLIENTES ON UPDATE ..." i is 3 and j is 12, so mid(4, 8) gives "CLIENTES". It
    // depends on the layout that booLeerTabla and booLeerTablas write.
    const qsizetype i = strReferencia.indexOf(u'>');
    const qsizetype j = strReferencia.indexOf(QStringLiteral(" ON UPDATE "), i + 1);
    return i < 0 || j < 0 ? QString() : strReferencia.mid(i + 1, j - i - 1);
}

// Blanks and letter case do not make another type: "varchar (50)" and "VARCHAR(50)" both give
// "VARCHAR(50)".
QString strTipoPlegado(const QString& strTipo) {
    QString s;
    for (QChar c : strTipo)
        if (!c.isSpace()) s += c.toUpper();
    return s;
}

// The key's columns in key order, not table order: with A second and B first in the key it gives
// B, A. The same columns in another key order are therefore another key.
QStringList ClavePrimaria(const ObjetoBD& t) {
    std::vector<std::pair<int32_t, QString>> v;
    for (const ColumnaBD& c : t.columnas)
        if (c.lngClave > 0) v.emplace_back(c.lngClave, c.strNombre.toUpper());
    std::sort(v.begin(), v.end());
    QStringList r;
    for (const auto& [n, s] : v)
        r << s;
    return r;
}

// Points into t.columnas, so it holds only while that list is unchanged; null when there is no
// such column.
const ColumnaBD* pColumna(const ObjetoBD& t, const QString& strNombre) {
    for (const ColumnaBD& c : t.columnas)
        if (c.strNombre.compare(strNombre, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

bool booEnLista(const QStringList& l, const QString& s) {
    for (const QString& x : l)
        if (x.trimmed().compare(s.trimmed(), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The differences of one table of the template with the table of that name.
void CompararTabla(const ObjetoBD& p, const ObjetoBD& r, std::vector<DiferenciaDiseño>& d) {
    // Gives back a reference to the element just added so that the caller can fill in the rest.
    // The next addition may move the vector, so it must be used before Nueva is called again.
    auto Nueva = [&](DiferenciaDiseño::Clase clase) -> DiferenciaDiseño& {
        DiferenciaDiseño x;
        x.clase = clase;
        x.objeto = ClaseObjetoBD::Tabla;
        x.objetoReal = ClaseObjetoBD::Tabla;
        x.strNombre = r.strNombre;
        d.push_back(std::move(x));
        return d.back();
    };
    // With no columns to compare, one difference stands for the whole table; Texto on a table is
    // not repairable, so the database is refused.
    if (!r.booLegible) {
        Nueva(DiferenciaDiseño::Clase::Texto);
        return;
    }
    // Columns are matched by name, so their order in the table makes no difference.
    for (const ColumnaBD& c : p.columnas) {
        const ColumnaBD* cr = pColumna(r, c.strNombre);
        if (!cr) {
            Nueva(DiferenciaDiseño::Clase::FaltaColumna).strColumna = c.strNombre;
        } else if (strTipoPlegado(cr->strTipo) != strTipoPlegado(c.strTipo)) {
            DiferenciaDiseño& x = Nueva(DiferenciaDiseño::Clase::TipoColumna);
            // The name and type go as the real table writes them, not folded, since they are shown
            // in the message.
            x.strColumna = cr->strNombre;
            x.strTipo = cr->strTipo;
            x.strTipoPlantilla = c.strTipo;
        }
    }
    for (const ColumnaBD& c : r.columnas)
        if (!pColumna(p, c.strNombre)) Nueva(DiferenciaDiseño::Clase::SobraColumna).strColumna = c.strNombre;
    if (ClavePrimaria(p) != ClavePrimaria(r)) Nueva(DiferenciaDiseño::Clase::Clave);
    if (p.referencias != r.referencias) Nueva(DiferenciaDiseño::Clase::Referencias);
}

// The words of the messages, by kind of object: Spanish with its article, and Basque.
struct Palabras {
    const char* szCas;    // "la tabla"
    const char* szDeCas;  // "de la tabla"
    const char* szUnaCas; // "una tabla"
    const char* szEus;    // "taula"
    const char* szUnaEus; // "taula bat"
};

// The sets are static, so the reference returned outlives the call. A kind without words of its
// own gets those of "objeto".
const Palabras& PalabrasDe(ClaseObjetoBD clase) {
    static const Palabras tabla{"la tabla", "de la tabla", "una tabla", "taula", "taula bat"};
    static const Palabras vista{"la consulta", "de la consulta", "una consulta", "kontsulta",
                                "kontsulta bat"};
    static const Palabras indice{"el índice", "del índice", "un índice", "indizea", "indize bat"};
    static const Palabras disparador{"el disparador", "del disparador", "un disparador", "abiarazlea",
                                     "abiarazle bat"};
    static const Palabras otra{"el objeto", "del objeto", "un objeto", "objektua", "objektu bat"};
    switch (clase) {
    case ClaseObjetoBD::Tabla:
        return tabla;
    case ClaseObjetoBD::Vista:
        return vista;
    case ClaseObjetoBD::Indice:
        return indice;
    case ClaseObjetoBD::Disparador:
        return disparador;
    case ClaseObjetoBD::Otra:
        break;
    }
    return otra;
}

// "E", trimmed and in any case, selects Basque; any other text, the empty one included, gives
// Spanish.
bool booEuskera(const QString& strIdioma) {
    return strIdioma.trimmed().toUpper() == QLatin1StringView("E");
}

} // namespace

// Views, indexes and triggers hold no rows of their own, so a missing one can be made from the
// template. Of those that differ, only a view is repaired: booComprobarDiseño drops with DROP
// VIEW, and letting another kind through here would need its own drop there. Differences of tables
// and surplus objects are not repairable.
bool DiferenciaDiseño::booSubsanable() const {
    if (clase == Clase::Falta)
        return objeto == ClaseObjetoBD::Vista || objeto == ClaseObjetoBD::Indice ||
               objeto == ClaseObjetoBD::Disparador;
    return clase == Clase::Texto && objeto == ClaseObjetoBD::Vista;
}

bool PlantillaBD::booLeer(sqlite3* h, const QString& strRuta, const PlantillaBD* pReferencia,
                          ErrorBD& error) {
    error.Limpiar();
    m_objetos.clear();
    // The "_" is a wildcard of LIKE and is escaped to mean itself, so the engine's own sqlite_
    // names are left out but a name like "sqlitex" is not. The order by rowid keeps the order of
    // creation, on which the repair relies.
    Consulta q(h, "SELECT type, name, tbl_name, sql FROM main.sqlite_master "
                  "WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY rowid");
    if (!q.booPreparada()) {
        error = ErrorDiseño(strRuta, strMensaje(h));
        return false;
    }
    int r;
    while ((r = q.lngPaso()) == SQLITE_ROW) {
        ObjetoBD o;
        o.clase = Clase(q.strTexto(0));
        o.strNombre = q.strTexto(1);
        o.strTabla = q.strTexto(2);
        o.strSQL = q.strTexto(3);
        // The folded text is what indexes and triggers are compared by; tables are compared by
        // their columns and leave it empty.
        if (o.clase != ClaseObjetoBD::Tabla) o.strForma = strSQLPlegado(o.strSQL);
        m_objetos.push_back(std::move(o));
    }
    if (r != SQLITE_DONE) {
        error = ErrorDiseño(strRuta, q.strError());
        m_objetos.clear();
        return false;
    }
    if (!booLeerIndices(h, m_objetos)) {
        error = ErrorDiseño(strRuta, strMensaje(h));
        m_objetos.clear();
        return false;
    }
    // Pointers into m_objetos are taken from here on, which is possible because no object is added
    // after this point.
    std::map<QString, ObjetoBD*> tablas;
    for (ObjetoBD& o : m_objetos) {
        if (o.clase != ClaseObjetoBD::Tabla) continue;
        // A table of the very text of the reference's is of its design: its columns are not read.
        if (pReferencia) {
            const ObjetoBD* p = pReferencia->pObjeto(o.strNombre);
            // The text must match to the letter, not folded: that is a cheap test, and one that
            // fails merely means the columns are read from the engine.
            if (p && p->clase == ClaseObjetoBD::Tabla && p->strSQL == o.strSQL) {
                o.columnas = p->columnas;
                o.referencias = p->referencias;
                o.booLegible = p->booLegible;
                continue;
            }
        }
        tablas[o.strNombre] = &o;
    }
    // All at once; table by table when one of them cannot be described (a virtual table of a module
    // not loaded here), which is then unreadable.
    if (tablas.empty() || booLeerTablas(h, tablas)) return true;
    // An unreadable table does not make the reading fail: it stays in the list with booLegible
    // false, and CompararTabla reports it.
    for (auto& [strNombre, pTabla] : tablas) {
        pTabla->columnas.clear();
        pTabla->referencias.clear();
        if (!booLeerTabla(h, *pTabla)) {
            pTabla->booLegible = false;
            pTabla->columnas.clear();
            pTabla->referencias.clear();
        }
    }
    return true;
}

bool PlantillaBD::booCargar(const QString& strGuion, ErrorBD& error) {
    error.Limpiar();
    m_objetos.clear();
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        // The engine may hand over a connection even when the open fails, so it is closed here
        // too; closing null does nothing.
        sqlite3_close(h);
        error = ErroresBD::Error(ErroresBD::lngRESERVADO,
                                 QStringLiteral("No se puede abrir una base de datos en memoria."));
        return false;
    }
    // Closes the connection on each return below. booLeer has finalized its statements by then, as
    // sqlite3_close needs: with one pending it would refuse to close.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> cierre(h, sqlite3_close);
    char* szError = nullptr;
    // In one transaction: the schema is written once, not after every statement.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    // The second call is not made when the first fails, so szError holds at most one message to
    // free. The script must not carry its own BEGIN or COMMIT: a BEGIN inside this transaction is
    // an error, and a COMMIT would leave none for the one made here.
    if (sqlite3_exec(h, strGuion.toUtf8().constData(), nullptr, nullptr, &szError) != SQLITE_OK ||
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, &szError) != SQLITE_OK) {
        error = ErroresBD::Error(ErroresBD::lngRESERVADO, QString::fromUtf8(szError ? szError : ""));
        sqlite3_free(szError);
        return false;
    }
    return booLeer(h, QStringLiteral(":memory:"), nullptr, error);
}

bool PlantillaBD::booCargarFichero(const QString& strRuta, ErrorBD& error) {
    QFile f(strRuta);
    // Whatever keeps the file from being opened is reported as not found, and the template is left
    // empty rather than with its former objects.
    if (!f.open(QIODevice::ReadOnly)) {
        m_objetos.clear();
        error = ErroresBD::Error(ErroresBD::lngFICHERO_NO_ENCONTRADO, strRuta);
        return false;
    }
    return booCargar(QString::fromUtf8(f.readAll()), error);
}

// Names as the engine compares them: "Clientes" equals "CLIENTES", but "é" and "É" are two names.
bool PlantillaBD::booMismoNombre(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    // The engine folds ASCII letters only: to Unicode's folding "ſ" would be an "s".
    const auto mayuscula = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (mayuscula(a[i].unicode()) != mayuscula(b[i].unicode())) return false;
    return true;
}

// The pointer is into m_objetos and ends with the next booLeer or booCargar of this object.
const ObjetoBD* PlantillaBD::pObjeto(const QString& strNombre) const {
    for (const ObjetoBD& o : m_objetos)
        if (booMismoNombre(o.strNombre, strNombre)) return &o;
    return nullptr;
}

std::vector<DefinicionVista> PlantillaBD::Vistas() const {
    std::vector<DefinicionVista> v;
    for (const ObjetoBD& o : m_objetos)
        if (o.clase == ClaseObjetoBD::Vista) v.push_back({o.strNombre, o.strSQL});
    return v;
}

// Whether the table could be there without touching anything else: it has no references, nobody
// refers to it, and no view or trigger names it. The folded text must begin with CREATE TABLE,
// which keeps out virtual tables, whose text begins with CREATE VIRTUAL TABLE.
bool PlantillaBD::booTablaIndependiente(const QString& strNombre) const {
    const ObjetoBD* t = pObjeto(strNombre);
    if (!t || t->clase != ClaseObjetoBD::Tabla || !t->booLegible || !t->referencias.isEmpty() ||
        !strSQLPlegado(t->strSQL).startsWith(QLatin1StringView("CREATE TABLE")))
        return false;
    for (const ObjetoBD& o : m_objetos) {
        // Its own text names it, of course, so it is not looked at.
        if (&o == t) continue;
        switch (o.clase) {
        case ClaseObjetoBD::Tabla:
            for (const QString& r : o.referencias)
                if (strTablaReferida(r).compare(t->strNombre, Qt::CaseInsensitive) == 0) return false;
            break;
        case ClaseObjetoBD::Vista:
        case ClaseObjetoBD::Disparador:
        case ClaseObjetoBD::Otra:
            if (booNombra(o.strSQL, t->strNombre)) return false;
            break;
        // An index belongs to one table and ties it to no other.
        case ClaseObjetoBD::Indice:
            break;
        }
    }
    return true;
}

bool PlantillaBD::booAñadidoInocuo(const ObjetoBD& o, const PlantillaBD& real) const {
    // An object with a name of the template is no addition; Diferencias compares it in its first
    // pass.
    if (pObjeto(o.strNombre)) return false;
    switch (o.clase) {
    case ClaseObjetoBD::Tabla:
        return real.booTablaIndependiente(o.strNombre);
    case ClaseObjetoBD::Indice: {
        if (!o.booIndiceSimple) return false;
        // On a table of the template a simple index is admitted. On a table that the template
        // lacks, it follows the fate of that table.
        const ObjetoBD* t = pObjeto(o.strTabla);
        if (t) return t->clase == ClaseObjetoBD::Tabla;
        return real.booTablaIndependiente(o.strTabla);
    }
    // Added views and triggers are not admitted, even when additions are.
    case ClaseObjetoBD::Vista:
    case ClaseObjetoBD::Disparador:
    case ClaseObjetoBD::Otra:
        break;
    }
    return false;
}

std::vector<DiferenciaDiseño> PlantillaBD::Diferencias(const PlantillaBD& real,
                                                       const QStringList& tablasAparte,
                                                       bool booAdmitirAñadidos) const {
    std::vector<DiferenciaDiseño> d;
    // Indexes and triggers are set apart with the table they belong to. In sqlite_master a view
    // carries its own name as its table, so it is set apart by that name.
    auto Aparte = [&](const ObjetoBD& o) {
        return booEnLista(tablasAparte, o.clase == ClaseObjetoBD::Tabla ? o.strNombre : o.strTabla);
    };
    for (const ObjetoBD& p : m_objetos) {
        if (Aparte(p)) continue;
        const ObjetoBD* r = real.pObjeto(p.strNombre);
        DiferenciaDiseño x;
        x.objeto = p.clase;
        // The name as the real database writes it, when it has the object; the repair drops the
        // view by this name.
        x.strNombre = r ? r->strNombre : p.strNombre;
        if (!r) {
            x.clase = DiferenciaDiseño::Clase::Falta;
        } else if (r->clase != p.clase) {
            x.clase = DiferenciaDiseño::Clase::OtraClase;
            x.objetoReal = r->clase;
        } else if (p.clase == ClaseObjetoBD::Tabla) {
            // CompararTabla adds its own differences, none or several, so the single one prepared
            // here is dropped.
            CompararTabla(p, *r, d);
            continue;
        } else if (p.clase == ClaseObjetoBD::Vista ? r->strSQL != p.strSQL : r->strForma != p.strForma) {
            // A view is put back with the template's very text: any other text is another.
            x.clase = DiferenciaDiseño::Clase::Texto;
        } else {
            continue;
        }
        d.push_back(std::move(x));
    }
    // The second pass looks for what the template does not have. Its differences come after those
    // of the first, which follow the template's order.
    for (const ObjetoBD& r : real.m_objetos) {
        if (pObjeto(r.strNombre) || Aparte(r) || (booAdmitirAñadidos && booAñadidoInocuo(r, real))) continue;
        DiferenciaDiseño x;
        x.clase = DiferenciaDiseño::Clase::Sobra;
        x.objeto = r.clase;
        x.strNombre = r.strNombre;
        d.push_back(std::move(x));
    }
    return d;
}

QString PlantillaBD::strDescribir(const DiferenciaDiseño& d, const QString& strIdioma) {
    using C = DiferenciaDiseño::Clase;
    // The words follow the template's kind of object; for OtraClase the real kind is looked up
    // apart, from objetoReal.
    const Palabras& w = PalabrasDe(d.objeto);
    const QString n = d.strNombre;
    if (booEuskera(strIdioma)) {
        // Basque puts the name before the kind of object and Spanish after it. The numbered places
        // let both languages, and sentences that name the column first, pass the arguments in the
        // same order.
        const QString o = QStringLiteral("'%1' %2").arg(n, QString::fromUtf8(w.szEus));
        switch (d.clase) {
        case C::Sobra:
            return o + QStringLiteral(" ez da programarena");
        case C::Falta:
            return o + QStringLiteral(" falta da");
        case C::OtraClase:
            return QStringLiteral("'%1' %2 da, eta programan %3 da")
                .arg(n, QString::fromUtf8(PalabrasDe(d.objetoReal).szUnaEus), QString::fromUtf8(w.szUnaEus));
        case C::FaltaColumna:
            return QStringLiteral("'%1' taulari '%2' zutabea falta zaio").arg(n, d.strColumna);
        case C::SobraColumna:
            return QStringLiteral("'%1' taulako '%2' zutabea ez da programarena").arg(n, d.strColumna);
        case C::TipoColumna:
            return QStringLiteral("'%1' taulako '%2' zutabea %3 motakoa da, eta programan %4 motakoa")
                .arg(n, d.strColumna, d.strTipo, d.strTipoPlantilla);
        case C::Clave:
            return QStringLiteral("'%1' taularen gako nagusia ez da programarena").arg(n);
        case C::Referencias:
            return QStringLiteral("'%1' taulak beste tauletarako dituen erreferentziak ez dira programarenak")
                .arg(n);
        case C::Texto:
            return o + QStringLiteral(" ez dago programan bezala definituta");
        }
        return o;
    }
    const QString o = QStringLiteral("%1 '%2'").arg(QString::fromUtf8(w.szCas), n);
    switch (d.clase) {
    case C::Sobra:
        return o + QStringLiteral(" no es del programa");
    case C::Falta:
        return QStringLiteral("falta ") + o;
    case C::OtraClase:
        return QString::fromUtf8("'%1' es %2 y en el programa es %3")
            .arg(n, QString::fromUtf8(PalabrasDe(d.objetoReal).szUnaCas), QString::fromUtf8(w.szUnaCas));
    case C::FaltaColumna:
        return QStringLiteral("a la tabla '%1' le falta la columna '%2'").arg(n, d.strColumna);
    case C::SobraColumna:
        return QStringLiteral("la columna '%2' de la tabla '%1' no es del programa").arg(n, d.strColumna);
    case C::TipoColumna:
        return QStringLiteral("la columna '%2' de la tabla '%1' es de tipo %3 y en el programa de tipo %4")
            .arg(n, d.strColumna, d.strTipo, d.strTipoPlantilla);
    case C::Clave:
        return QStringLiteral("la clave principal de la tabla '%1' no es la del programa").arg(n);
    case C::Referencias:
        return QStringLiteral("las referencias de la tabla '%1' a otras tablas no son las del programa")
            .arg(n);
    case C::Texto:
        return QString::fromUtf8("la definición %1 '%2' no es la del programa")
            .arg(QString::fromUtf8(w.szDeCas), n);
    }
    return o;
}

QString PlantillaBD::strDescribirRechazo(const QString& strRuta,
                                         const std::vector<DiferenciaDiseño>& diferencias,
                                         const QString& strIdioma) {
    constexpr size_t lngMAXIMO = 5;
    QStringList partes;
    // At most five are described and the rest counted: with 7 differences the list ends in "y 2
    // más".
    for (size_t i = 0; i < diferencias.size() && i < lngMAXIMO; ++i)
        partes << strDescribir(diferencias[i], strIdioma);
    const bool booEus = booEuskera(strIdioma);
    if (diferencias.size() > lngMAXIMO) {
        const auto lngResto = static_cast<qulonglong>(diferencias.size() - lngMAXIMO);
        partes << (booEus ? QStringLiteral("eta beste %1").arg(lngResto)
                          : QString::fromUtf8("y %1 más").arg(lngResto));
    }
    return booEus ? QStringLiteral("'%1' datu-baseak ez du programaren diseinua: %2. Ez da erabiliko.")
                        .arg(strRuta, partes.join(QStringLiteral("; ")))
                  : QString::fromUtf8(
                        "La base de datos '%1' no tiene el diseño del programa: %2. No se utilizará.")
                        .arg(strRuta, partes.join(QStringLiteral("; ")));
}

// Folds a statement so that two writings of it compare equal: capitals outside quotes, comments
// taken as blanks, and blanks kept just where they part two words. "create view V -- x", a new
// line and "as select a ( b )" give "CREATE VIEW V AS SELECT A(B)".
QString strSQLPlegado(const QString& strSQL) {
    QString r;
    r.reserve(strSQL.size());
    bool booBlanco = false;
    const qsizetype n = strSQL.size();
    // Blanks stay, as one, only between two words: "a ( b" and "a(b" fold alike.
    const auto booPalabra = [](QChar c) {
        // Quotes count as word characters so that a blank beside them stays. Without it, 'x' 'y'
        // would fold to 'x''y', which is a single text with a quote inside.
        return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'\'' || c == u'"' || c == u'[' ||
               c == u']' || c == u'`';
    };
    // A blank is noted when found and written once the next character is known, so those at the
    // start and the end disappear.
    auto Poner = [&](QChar c) {
        if (booBlanco && !r.isEmpty() && booPalabra(r.back()) && booPalabra(c)) r += u' ';
        booBlanco = false;
        r += c;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = strSQL.at(i);
        if (c == u'-' && i + 1 < n && strSQL.at(i + 1) == u'-') {
            // Stops at the line's end without taking it; the next turn takes it as a blank.
            while (i < n && strSQL.at(i) != u'\n')
                ++i;
            booBlanco = true;
        } else if (c == u'/' && i + 1 < n && strSQL.at(i + 1) == u'*') {
            const qsizetype f = strSQL.indexOf(QStringLiteral("*/"), i + 2);
            // A comment left open runs to the end of the text, as the engine reads it.
            i = f < 0 ? n : f + 2;
            booBlanco = true;
        } else if (c.isSpace()) {
            booBlanco = true;
            ++i;
        } else if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            // Inside quotes the characters are copied as they are, case and blanks included,
            // because there they are part of the value or the name. Just the opening quote goes
            // through Poner, to settle a pending blank before it.
            const QChar cierre = c == u'[' ? QChar(u']') : c;
            Poner(c);
            ++i;
            while (i < n) {
                const QChar x = strSQL.at(i++);
                r += x;
                if (x == cierre) {
                    // A doubled quote stands for itself, inside the same quotes.
                    if (cierre != u']' && i < n && strSQL.at(i) == cierre) {
                        r += strSQL.at(i++);
                        continue;
                    }
                    break;
                }
            }
        } else {
            Poner(c.toUpper());
            ++i;
        }
    }
    return r;
}

QString strTituloDiseño() {
    return Plataforma::strEnIdioma(QString::fromUtf8("Comprobación del diseño de la Base de Datos"),
                                   QStringLiteral("Datu-basearen diseinuaren egiaztapena"));
}

} // namespace ZJ05_GESBAS

namespace ZJ05_GESBAS {

// The connection is asked for its availability first, and then for an open handle, since the
// reading goes straight to the engine. With pReferencia, tables whose text is the same as the
// reference's are not described again.
bool BaseDatos::booLeerDiseño(PlantillaBD& diseño, ErrorBD& error, const PlantillaBD* pReferencia) {
    error.Limpiar();
    if (!booDisponible(error)) return false;
    if (!m_h) {
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
        return false;
    }
    return diseño.booLeer(m_h, m_strRuta, pReferencia, error);
}

bool BaseDatos::booComprobarDiseño(const PlantillaBD& plantilla, const QStringList& tablasAparte,
                                   const QString& strIdioma, int32_t& lngCambios, ErrorBD& error,
                                   bool booAdmitirAñadidos) {
    // Counts the objects made. It stays 0 when the design already matches, when the database is
    // refused, and when the repair is undone.
    lngCambios = 0;
    PlantillaBD real;
    if (!booLeerDiseño(real, error, &plantilla)) return false;
    const std::vector<DiferenciaDiseño> diferencias =
        plantilla.Diferencias(real, tablasAparte, booAdmitirAñadidos);
    // One difference beyond repair refuses the whole database before anything is written. The
    // message lists just those, not the ones that could have been remade.
    std::vector<DiferenciaDiseño> rechazos;
    for (const DiferenciaDiseño& d : diferencias)
        if (!d.booSubsanable()) rechazos.push_back(d);
    if (!rechazos.empty()) {
        error = ErroresBD::Error(ErroresBD::lngRESERVADO,
                                 PlantillaBD::strDescribirRechazo(m_strRuta, rechazos, strIdioma));
        return false;
    }
    // What only speeds or shapes the program's reads: a database opened to be read keeps it as it is.
    if (diferencias.empty() || m_booSoloLectura) return true;

    // The views that differ go first; then what is missing or went is made, in the template's
    // order (a view may read another).
    if (!booIniciarTransaccion(error)) return false;
    // Dropping and making go in the same transaction, so a failure halfway gives back the views
    // that had been dropped.
    bool booBien = true;
    for (const DiferenciaDiseño& d : diferencias) {
        if (!booBien) break;
        // What remains of this class here is views: booSubsanable has turned away a differing text
        // of any other kind. Quotes in the name are doubled, so a view named a"b is dropped as
        // "a""b".
        if (d.clase == DiferenciaDiseño::Clase::Texto) {
            QString strNombre = d.strNombre;
            strNombre.replace(u'"', QStringLiteral("\"\""));
            booBien = booEjecutarInterno(QStringLiteral("DROP VIEW \"%1\"").arg(strNombre), error);
        }
    }
    // Goes through the template's objects and not the differences, to make them in the order in
    // which the template's script created them.
    for (const ObjetoBD& o : plantilla.Objetos()) {
        if (!booBien) break;
        for (const DiferenciaDiseño& d : diferencias)
            if (d.strNombre.compare(o.strNombre, Qt::CaseInsensitive) == 0) {
                // The template's text is run unchanged, since a view is later compared to the
                // letter; a rewritten one would differ again at the next check. The break makes
                // the object once, however many differences carry its name.
                booBien = booEjecutarInterno(o.strSQL, error);
                ++lngCambios;
                break;
            }
    }
    // A failed confirmation is undone as well, so that the connection is not left inside a
    // transaction; the count returns to 0 because nothing made here remains.
    if (!booBien || !booConfirmarTransaccion(error)) {
        DeshacerTransaccion();
        lngCambios = 0;
        return false;
    }
    return true;
}

} // namespace ZJ05_GESBAS
