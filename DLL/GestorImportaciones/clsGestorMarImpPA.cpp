/*
 * Keeps a one-column table of identifiers and writes its contents out as a text file. Identifiers
 * pass through the same normalising step before they are compared, stored or written, so a plain
 * equality in SQL is enough to find a mark. Single statements run directly, while changes that
 * need two steps go through a helper that confirms them together or not at all. The table must
 * exist before marks are handled, which is what the check of the database's catalogue provides.
 * The export reads the table, prepares the bytes in memory, replaces the file and only then
 * records its path in the parameter file.
 */
#include "clsGestorMarImpPA.h"

#include "BFG_FINI.h"
#include "BaseDatos.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "ResultadoBD.h"
#include "Texto.h"
#include "TransaccionBD.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace ZJ05_GESIMPORTACION {

namespace T = Plataforma::Texto;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;
using Plataforma::Variante;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ErrorBD;

namespace {

// The table and its field as quoted names.
const QString strTABLA_SQL = QStringLiteral("[MARCAS_IMPORTACION]");
const QString strCAMPO_SQL = QStringLiteral("[IDENTIFICADOR]");
// Built from the two constants above, which must stay before it: objects in one source file are
// initialised in the order they are written.
const QString strBORRAR_IGUAL = QStringLiteral("DELETE FROM ") + strTABLA_SQL + QStringLiteral(" WHERE ") +
                                strCAMPO_SQL + QStringLiteral(" = ?");

void Informar(const QString& strTexto, const QString& strTitulo = QString()) {
    Plataforma::MsgBox(strTexto, BotonesDialogo::Aceptar, IconoDialogo::Informacion, strTitulo);
}

// Serves for a table name as the catalogue holds it, which may differ from the constant in case or
// in outer spaces.
QString strNombreEnSQL(const QString& strNombre) {
    return u'[' + strNombre + u']';
}

} // namespace

// " b12 " becomes "B12", and a text of blanks becomes empty, the case that the callers test for
// before they touch the table.
QString clsGestorMarImpPA::strNormalizar(const QString& p_strIdentificador) {
    return T::UCase(T::Trim(p_strIdentificador));
}

bool clsGestorMarImpPA::booEjecutarSQL(BaseDatos& p_Dtb, const QString& p_strSQL,
                                       const std::vector<Variante>& p_Valores) {
    // The error's description ends here, so callers learn only success or failure and any message
    // they show has a text of their own.
    ErrorBD error;
    return p_Dtb.booEjecutar(p_strSQL, p_Valores, error);
}

bool clsGestorMarImpPA::booEjecutarJuntas(BaseDatos& p_Dtb,
                                          const std::vector<SentenciaMarcas>& p_Sentencias) {
    ErrorBD error;
    ZJ05_GESBAS::TransaccionBD trans(p_Dtb, error);
    if (!trans.booActiva()) return false;
    // Leaving at the first failure skips the confirmation below, so the statements already run do
    // not stay.
    for (const SentenciaMarcas& s : p_Sentencias)
        if (!booEjecutarSQL(p_Dtb, s.strSQL, s.valores)) return false;
    return trans.booConfirmar(error);
}

// The table is created without a unique key, so deleting before inserting is what keeps one row
// per identifier. Marking "b12" and then "B12" leaves the single row "B12".
bool clsGestorMarImpPA::booMarcar(const QString& p_strIdentificador, BaseDatos& p_Dtb) {
    const QString strID = strNormalizar(p_strIdentificador);
    if (strID.isEmpty()) return true;
    // The column holds 50 characters; the engine would take more without a word.
    if (strID.size() > intLONGITUD_MAXIMA) return false;
    // The old mark goes only if the new one is written.
    return booEjecutarJuntas(p_Dtb, {{strBORRAR_IGUAL, {Variante(strID)}},
                                     {QStringLiteral("INSERT INTO ") + strTABLA_SQL + QStringLiteral(" (") +
                                          strCAMPO_SQL + QStringLiteral(") VALUES (?)"),
                                      {Variante(strID)}}});
}

// With the prefix "B12", length(?) is 3, so the rows "B12" and "B1234" go and "B21" stays. The
// same value is bound twice, once for each placeholder.
bool clsGestorMarImpPA::booDesMarcar(const QString& p_strIdentificador, BaseDatos& p_Dtb,
                                     bool p_booTodosLosQueComiencenPor) {
    const QString strID = strNormalizar(p_strIdentificador);
    if (strID.isEmpty()) return true;
    if (!p_booTodosLosQueComiencenPor) return booEjecutarSQL(p_Dtb, strBORRAR_IGUAL, {Variante(strID)});
    // A prefix compared as it is: no character of it can act as a pattern.
    return booEjecutarSQL(p_Dtb,
                          QStringLiteral("DELETE FROM ") + strTABLA_SQL + QStringLiteral(" WHERE substr(") +
                              strCAMPO_SQL + QStringLiteral(", 1, length(?)) = ?"),
                          {Variante(strID), Variante(strID)});
}

bool clsGestorMarImpPA::booMarcado(const QString& p_strIdentificador, BaseDatos& p_Dtb) {
    const QString strID = strNormalizar(p_strIdentificador);
    if (strID.isEmpty()) return false;
    ErrorBD error;
    const std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = p_Dtb.AbrirResultado(
        QStringLiteral("SELECT ") + strCAMPO_SQL + QStringLiteral(" FROM ") + strTABLA_SQL +
            QStringLiteral(" WHERE ") + strCAMPO_SQL + QStringLiteral(" = ?"),
        {Variante(strID)}, error);
    if (!rst) {
        Informar(error.strDescripcion, QStringLiteral("booMarcado"));
        return false;
    }
    // Read before the result is closed; one row is enough to answer, so no value is fetched.
    const bool booHay = rst->booHayFilas();
    rst->Cerrar();
    return booHay;
}

bool clsGestorMarImpPA::booTrasladarMarca(const QString& p_strAnterior, const QString& p_strNuevo,
                                          BaseDatos& p_Dtb) {
    const QString strAnterior = strNormalizar(p_strAnterior);
    const QString strNuevo = strNormalizar(p_strNuevo);
    // Equal identifiers must stop here. With "B12" for both, the DELETE below would remove the
    // mark and the UPDATE would then find no row to rename, so the mark would be lost.
    if (strAnterior.isEmpty() || strNuevo.isEmpty() || strAnterior == strNuevo) return true;
    if (strNuevo.size() > intLONGITUD_MAXIMA) return false;
    // The new identifier's row goes first so that the renamed one does not become a second row
    // with the same value. If the old identifier has no mark the UPDATE changes nothing, yet the
    // DELETE still counts.
    return booEjecutarJuntas(
        p_Dtb, {{strBORRAR_IGUAL, {Variante(strNuevo)}},
                {QStringLiteral("UPDATE ") + strTABLA_SQL + QStringLiteral(" SET ") + strCAMPO_SQL +
                     QStringLiteral(" = ? WHERE ") + strCAMPO_SQL + QStringLiteral(" = ?"),
                 {Variante(strNuevo), Variante(strAnterior)}}});
}

bool clsGestorMarImpPA::booComprobarBD(BaseDatos& p_Dtb) {
    const QString strTitulo = QStringLiteral("booComprobarBD");
    ErrorBD error;
    // The database's own catalogue: names compared trimmed and upper-cased.
    QString strTablaOtroDiseno;
    // Stays false when no table of that name is found, and the code then goes straight to creating
    // it without a question.
    bool booOtroDiseno = false;
    {
        // The enclosing block ends the life of both result sets before the transaction starts.
        // SQLite refuses to drop a table while a query is still reading, so they must not outlive
        // it.
        const std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = p_Dtb.AbrirResultado(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), error);
        if (!rst) {
            Informar(error.strDescripcion, strTitulo);
            return false;
        }
        QStringList tablas;
        while (!rst->booEOF()) {
            const QString strNombre = rst->strTexto(0);
            // The name is kept as stored, not normalised, because the field query and the DROP
            // below need the table's real name.
            if (strNormalizar(strNombre) == strTABLA) tablas << strNombre;
            if (!rst->booMoverSiguiente(error)) {
                Informar(error.strDescripcion, strTitulo);
                return false;
            }
        }
        for (const QString& strNombre : tablas) {
            const std::unique_ptr<ZJ05_GESBAS::ResultadoBD> campos = p_Dtb.AbrirResultado(
                QStringLiteral("SELECT name FROM pragma_table_info(?)"), {Variante(strNombre)}, error);
            if (!campos) {
                Informar(error.strDescripcion, strTitulo);
                return false;
            }
            while (!campos->booEOF()) {
                if (strNormalizar(campos->strTexto(0)) == strCAMPO) return true;
                if (!campos->booMoverSiguiente(error)) {
                    Informar(error.strDescripcion, strTitulo);
                    return false;
                }
            }
            // Reached only when every field of this table was read without finding the wanted one.
            booOtroDiseno = true;
            strTablaOtroDiseno = strNombre;
        }
    }

    // Dropping the old table and creating the new one go together: a table that cannot be
    // created leaves the old one as it was.
    ZJ05_GESBAS::TransaccionBD trans(p_Dtb, error);
    if (!trans.booActiva()) {
        Informar(error.strDescripcion, strTitulo);
        return false;
    }
    if (booOtroDiseno) {
        // A refusal returns before any statement has run, with no further message since the user
        // has just decided.
        if (Plataforma::MsgBox(
                QStringLiteral("Ya existe la tabla '") + strTABLA + QStringLiteral("' ¿Desea eliminarla?"),
                BotonesDialogo::SiNo, IconoDialogo::Pregunta) != Plataforma::RespuestaDialogo::Si)
            return false;
        if (!booEjecutarSQL(p_Dtb, QStringLiteral("DROP TABLE ") + strNombreEnSQL(strTablaOtroDiseno))) {
            Informar(QStringLiteral("No se pudo eliminar la tabla existente '") + strTABLA +
                     QStringLiteral("'."));
            return false;
        }
    }
    // The confirmation is tried only if the CREATE worked. If either fails, the DROP above is
    // undone with it.
    if (!booEjecutarSQL(p_Dtb, QStringLiteral("CREATE TABLE ") + strTABLA_SQL + QStringLiteral(" (") +
                                   strCAMPO_SQL + QStringLiteral(" TEXT(50))")) ||
        !trans.booConfirmar(error)) {
        Informar(QStringLiteral("No se pudo crear la tabla de marcas de importación."));
        return false;
    }
    return true;
}

bool clsGestorMarImpPA::booGenerarFicheroMarcas(BaseDatos& p_Dtb, const QString& p_strFicheroMarcas,
                                                const QString& p_strFicheroParametros) {
    const QString strTitulo = QStringLiteral("booGenerarFicheroMarcas");
    ErrorBD error;
    QStringList marcas;
    {
        const std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst =
            p_Dtb.AbrirResultado(QStringLiteral("SELECT ") + strCAMPO_SQL + QStringLiteral(" FROM ") +
                                     strTABLA_SQL + QStringLiteral(" ORDER BY ") + strCAMPO_SQL,
                                 error);
        if (!rst) {
            Informar(error.strDescripcion, strTitulo);
            return false;
        }
        while (!rst->booEOF()) {
            // Null and blank rows are left out, as they would give empty lines in the file.
            if (!rst->booEsNulo(0)) {
                const QString strID = strNormalizar(rst->strTexto(0));
                if (!strID.isEmpty()) marcas << strID;
            }
            // A read that breaks off halfway ends here, before the file is touched, so a partial
            // list is not written.
            if (!rst->booMoverSiguiente(error)) {
                Informar(error.strDescripcion, strTitulo);
                return false;
            }
        }
    }
    // Ascending as written, whatever case the rows were stored in; each once.
    std::sort(marcas.begin(), marcas.end());
    // std::unique removes only neighbours that are equal, so it depends on the sort above. Rows
    // "A1", "B2", "a1" are normalised to A1, B2, A1, sorted to A1, A1, B2 and reduced to A1, B2.
    marcas.erase(std::unique(marcas.begin(), marcas.end()), marcas.end());

    QString strTexto;
    for (const QString& strID : marcas)
        strTexto += strID + QStringLiteral("\r\n");
    bool booExacto = true;
    const QByteArray bytTexto = Plataforma::bytAAnsi(strTexto, &booExacto);
    // Tested before the file is opened, so marks that cannot be converted exactly leave the
    // existing file alone.
    if (!booExacto) {
        Informar(
            QStringLiteral("Una marca de importación tiene caracteres que el fichero de marcas no admite."),
            strTitulo);
        return false;
    }

    // Written beside its place, checked whole and put there: a failure leaves what was there. The
    // identifiers are NIFs: a new file is for the user alone.
    const QString strRuta = Plataforma::strRutaNativa(p_strFicheroMarcas);
    Plataforma::FicheroEntero fichero(strRuta);
    if (!fichero.booAbrir(Plataforma::PermisosAlReemplazar(strRuta))) {
        Informar(QStringLiteral("No se puede crear el fichero de marcas de importación '") +
                     p_strFicheroMarcas + QStringLiteral("': ") + fichero.strError(),
                 strTitulo);
        return false;
    }
    // The file is finished only after a complete write; a failure of either step gives the same
    // message, with the file object's own reason.
    if (!fichero.booEscribir(bytTexto) || !fichero.booTerminar()) {
        Informar(QStringLiteral("No se pudo escribir el fichero de marcas de importación '") +
                     p_strFicheroMarcas + QStringLiteral("': ") + fichero.strError(),
                 strTitulo);
        return false;
    }
    // A print run that could not be told where the marks are would take them as none.
    return BFG_FINI::EscribirFicheroINI(p_strFicheroParametros, QStringLiteral("QVS"),
                                        QStringLiteral("FicheroMarcasImportacion"), p_strFicheroMarcas);
}

} // namespace ZJ05_GESIMPORTACION
