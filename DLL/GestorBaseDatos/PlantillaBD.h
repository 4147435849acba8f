#pragma once
// The design of a database: its tables (their columns, declared types, primary keys and
// references to other tables), views, indexes and triggers, SQLite's own objects (sqlite_...)
// aside. The design of a template is read from its schema script (the CREATE statements of the
// database that the build makes from data/, built into the program); the design of a database
// from the database itself. One check compares the two, for every database the program opens:
//
//   PlantillaBD plantilla;
//   plantilla.booCargar(strEsquema, error);      // the template, read by SQLite in memory
//   dtb.booComprobarDiseño(plantilla, {}, "C", lngCambios, error);
//
// What the check refuses: an object the template does not have; a table of the template that
// is missing, that is a view (or anything else), or whose columns, declared types, primary key or
// references differ (a table brought up to date by adding columns keeps its columns in another
// order, which does not count); an index or trigger whose definition differs (blanks, comments
// and letter case outside quotes aside). What it mends, on a database it may write: a view whose
// text differs is replaced by the template's, a missing view, index or trigger is created, all in
// one transaction. A database opened read-only is not mended: what the check would mend is let be
// (the program never writes there, nor goes by the file's queries), the rest refused.
//
// Where the caller admits them (the working database, which a later build of the program may share),
// the additions that cannot change what the program's statements do or return are let be: a
// non-unique index, without a condition, on plain columns of a table with the engine's own
// collations, and a plain table that names no other and that no view, trigger or reference of another
// table names (booAñadidoInocuo). Everything else of its own stays refused: a view, a trigger, a
// unique index, an index on an expression, with a condition or another collation, a reference, a
// table that references another or that a view or trigger reads. The program never reads what it
// lets be; only the row order of a statement without ORDER BY could change with such an index, and
// every statement whose order reaches an output or a window has its ORDER BY.
//
// Check constraints, collations, NOT NULL and defaults of the columns are not compared: the
// installation of the documents' database adds columns without them.
#include "ErroresBD.h"
#include "VistasBD.h"

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace ZJ05_GESBAS {

// The title of the design check's boxes, in the language of the boxes.
QString strTituloDiseño();

enum class ClaseObjetoBD { Tabla, Vista, Indice, Disparador, Otra };

struct ColumnaBD {
    QString strNombre;
    QString strTipo;      // the declared type, as written ("TEXT(9)", "INTEGER", "NUMERIC")
    int32_t lngClave = 0; // its place in the primary key (1, 2 ...), 0 outside it
};

struct ObjetoBD {
    ClaseObjetoBD clase = ClaseObjetoBD::Otra;
    QString strNombre;
    QString strTabla; // of an index or a trigger
    QString strSQL;   // the statement as the database holds it
    // Tables: their columns and references (each "COLUMN>TABLE.COLUMN ON UPDATE ... ON DELETE ...",
    // sorted); a table whose columns cannot be read (a virtual table of a module not loaded here)
    // has none and differs from every table.
    std::vector<ColumnaBD> columnas;
    QStringList referencias;
    bool booLegible = true;
    // Views, indexes and triggers: the statement with blanks and comments folded.
    QString strForma;
    // Indexes: not unique, without a condition, and every key a column of its table with one of
    // the engine's own collations (BINARY, NOCASE, RTRIM).
    bool booIndiceSimple = false;
};

// One way in which a database differs from its template.
struct DiferenciaDiseño {
    enum class Clase {
        Sobra,        // the database holds an object the template does not
        Falta,        // the template's object is not in the database
        OtraClase,    // the name is of another kind of object there (a view where a table is)
        FaltaColumna, // strColumna: a column of the template's table
        SobraColumna, // strColumna: a column the template's table does not have
        TipoColumna,  // strColumna: declared with another type (strTipo; the template's strTipoPlantilla)
        Clave,        // the table's primary key is another
        Referencias,  // its references to other tables are others
        Texto,        // a view, index or trigger whose definition is another
    };
    Clase clase = Clase::Sobra;
    ClaseObjetoBD objeto = ClaseObjetoBD::Otra;     // in the template (in the database for Sobra)
    ClaseObjetoBD objetoReal = ClaseObjetoBD::Otra; // in the database, for OtraClase
    QString strNombre;
    QString strColumna;
    QString strTipo;
    QString strTipoPlantilla;

    // Whether the check can put it right by itself on a database it may write: a view replaced
    // or created, an index or trigger created.
    bool booSubsanable() const;
};

class PlantillaBD {
public:
    // From a script of CREATE statements (nothing else), run by SQLite in a database in memory: the
    // names and texts as any database that ran the script holds them.
    bool booCargar(const QString& strGuion, ErrorBD& error);
    // The same from a file of that script (a resource built into the program, ":/esquemas/...").
    bool booCargarFichero(const QString& strRuta, ErrorBD& error);

    const std::vector<ObjetoBD>& Objetos() const { return m_objetos; }
    // The object of that name, as the engine finds one: the name as it stands (a blank is part of
    // it), the letters A-Z without regard to case and every other character as it is; null when
    // there is none.
    const ObjetoBD* pObjeto(const QString& strNombre) const;
    // Whether two names are one name to the engine (as pObjeto compares them).
    static bool booMismoNombre(QStringView a, QStringView b);
    // The views, in the template's order, as booAsegurarVistas takes them.
    std::vector<DefinicionVista> Vistas() const;

    // How the database whose design is `real` differs from this template, the template's objects
    // in its order first, then what the database has of its own. The tables of tablasAparte are
    // left to whoever keeps them (neither missing nor different counts); with booAdmitirAñadidos,
    // so are the database's harmless additions (booAñadidoInocuo).
    std::vector<DiferenciaDiseño> Diferencias(const PlantillaBD& real, const QStringList& tablasAparte = {},
                                              bool booAdmitirAñadidos = false) const;

    // Whether o, an object of the database `real` that this template lacks, is an addition that
    // cannot change what the program's statements do or return: a simple index (booIndiceSimple) on a
    // table of the template or on such a table of the database's own; or a table of the database's
    // own that booTablaIndependiente.
    bool booAñadidoInocuo(const ObjetoBD& o, const PlantillaBD& real) const;
    // Whether the table of that name is, in this design, a plain table (not a virtual one) that names
    // no other table and that no view, trigger or reference of another table names.
    bool booTablaIndependiente(const QString& strNombre) const;

    // A difference in the user's language ("E" Basque, anything else Spanish): "falta la tabla
    // 'MK4R'", "la consulta 'PERSONAS' ocupa el lugar de la tabla del programa" ...
    static QString strDescribir(const DiferenciaDiseño& d, const QString& strIdioma);
    // The refusal of a database for the differences given (the first few of them).
    static QString strDescribirRechazo(const QString& strRuta,
                                       const std::vector<DiferenciaDiseño>& diferencias,
                                       const QString& strIdioma);

private:
    friend class BaseDatos;
    // Every object of the schema "main" of an open connection.
    // A table of the reference (when given) with the very same text takes its columns from it.
    bool booLeer(sqlite3* h, const QString& strRuta, const PlantillaBD* pReferencia, ErrorBD& error);

    std::vector<ObjetoBD> m_objetos;
};

// A statement with its comments taken out, every run of blanks made one and letters upper-cased,
// except inside quotes ('...', "...", [...], `...`): two texts of one definition fold alike.
QString strSQLPlegado(const QString& strSQL);

} // namespace ZJ05_GESBAS
