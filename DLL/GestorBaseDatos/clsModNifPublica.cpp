/*
 * Moves the rows of a table from one NIF to another and copies a person's row when the new NIF has
 * none. Before booModificacionNif, the caller sets the table and column names and the texts, and
 * registers the tables to search and any associated changes. The call first checks names and
 * values, then searches for the new NIF and may ask the user, and only then opens a transaction
 * for the writes. A statement's error is sorted into a few outcomes, and a missing person row
 * leads to a copy and one second try. Registered tables and associated changes stay in the object
 * and serve later calls too.
 */
#include "clsModNifPublica.h"

#include "BFG_BAS.h"
#include "DialectoSQL.h"
#include "Dialogos.h"
#include "ResultadoBD.h"
#include "Texto.h"
#include "TransaccionBD.h"

#include <QStringList>

using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ErrorBD;
using ZJ05_GESBAS::DialectoSQL::strLiteral;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;
namespace Texto = Plataforma::Texto;

namespace {

// A name goes into the statements in square brackets: a "]" in it would close them early and
// the rest would be read as SQL.
bool booNombreValido(const QString& strNombre) {
    return !strNombre.contains(u']');
}

QString strNombreNoValido(const QString& strNombre) {
    return QStringLiteral("El nombre '%1' no es válido.").arg(strNombre);
}

// The table is "%2" although it stands first in the text. Both values go in with a single arg
// call, so a "%2" inside the NIF is not replaced in turn.
QString strSinPersonaAnterior(const QString& strNif, const QString& strTabla) {
    return QStringLiteral("No se puede cambiar el NIF: el NIF nuevo necesita sus datos en la tabla '%2' y el "
                          "NIF anterior '%1' no los tiene para copiarlos.")
        .arg(strNif, strTabla);
}

} // namespace

// Stores the pair as given: its names are checked for "]" later, in booModificacionNif, where one
// bad pair stops the change whatever table it concerns.
bool clsModNifPublica::booAgregarTabla(const QString& p_strTabla, const QString& p_strCampoNif) {
    auto registro = Coleccion::Nueva();
    registro->booAgregar(Variante(p_strTabla), QStringLiteral("TABLA"));
    registro->booAgregar(Variante(p_strCampoNif), QStringLiteral("CAMPO"));
    if (!colTablas.booAgregar(Variante(registro))) {
        Plataforma::MsgBox(ErroresBD::strTextoClaveRepetida(), BotonesDialogo::Aceptar,
                           IconoDialogo::Informacion, QStringLiteral("Agregar Tabla"));
        return false;
    }
    return true;
}

// An empty function is dropped here, because calling it later would throw in the middle of the
// transaction. Several functions may be added for one table, and they run in the order they were
// added.
void clsModNifPublica::AgregarCambioAsociado(const QString& p_strTabla, CambioAsociado p_fCambio) {
    if (p_fCambio) m_asociados.push_back({p_strTabla, std::move(p_fCambio)});
}

// Runs a statement and sorts its failure by the engine's error number, so that the caller can
// answer a duplicate key with its own text and a missing related row with a copy of the person.
// strDescripcion is written on every failure and left alone on success.
clsModNifPublica::Resultado clsModNifPublica::EjecutarCambio(BaseDatos& dtb, const QString& strSQL,
                                                             QString& strDescripcion) {
    ErrorBD error;
    if (dtb.booEjecutar(strSQL, error)) return Resultado::Correcto;
    strDescripcion = error.strDescripcion;
    if (error.lngNumero == ErroresBD::lngCLAVE_DUPLICADA) return Resultado::Duplicado;
    if (error.lngNumero == ErroresBD::lngFALTA_REGISTRO_RELACIONADO) return Resultado::FaltaPersona;
    return Resultado::Otro;
}

bool clsModNifPublica::booModificacionNif(const QString& p_strTabla, const QString& p_strCampoNif,
                                          const QString& p_strMensajeDup, const QString& p_strNifAnterior,
                                          const QString& p_strNifNuevo, BaseDatos& p_Dtb,
                                          QString& p_strMensaje, bool p_booTMP1, bool p_booTMP2,
                                          bool p_booTMP3, const QString& p_strCampo,
                                          const Variante& p_varValor, bool& p_booExistente) {
    (void)p_booTMP1;
    (void)p_booTMP2;
    (void)p_booTMP3;
    // Both outputs are reset first, so every later exit reports only what this call found. An exit
    // that leaves p_strMensaje empty means that the user declined or that a box has already been
    // shown.
    p_strMensaje.clear();
    p_booExistente = false;
    // The new NIF as a quoted literal, built once for the statements below that search for it or
    // write it.
    const QString strNuevo = strLiteral(p_strNifNuevo);
    ErrorBD error;

    // Every name is checked before any statement runs.
    QStringList nombres{p_strTabla,       p_strCampoNif,       p_strCampo,
                        strTablaPersonas, strCampoNifPersonas, strCampoNombrePersonas};
    // The registered names end up in the search statements, so they are checked together with the
    // caller's. An empty p_strCampo passes the check and means that there is no extra condition.
    for (const Variante& v : colTablas) {
        const std::shared_ptr<Coleccion> registro = v.colValor();
        nombres << registro->Item(QStringLiteral("TABLA")).strCStr()
                << registro->Item(QStringLiteral("CAMPO")).strCStr();
    }
    for (const QString& strNombre : nombres)
        if (!booNombreValido(strNombre)) {
            p_strMensaje = strNombreNoValido(strNombre);
            return false;
        }

    // The new NIF goes into the table's column and, when it needs a person row, into the persons':
    // each must store it as it is (the registered tables are only searched).
    {
        // The persons' column is checked even though its row may turn out not to be needed: that
        // is known only after the first UPDATE, inside the transaction.
        const std::pair<QString, QString> columnas[] = {{p_strTabla, p_strCampoNif},
                                                        {strTablaPersonas, strCampoNifPersonas}};
        ZJ05_GESBAS::ReglasValores reglas;
        for (const auto& [strTabla, strCampo] : columnas) {
            ZJ05_GESBAS::ValoresBD::ValorNoGrabable v;
            // Two different answers: false means that the check itself could not be made, with the
            // reason in error, while a refused value comes back as true with its reason in
            // v.motivo.
            if (!reglas.booComprobar(p_Dtb, strTabla, strCampo, Variante(p_strNifNuevo), v, error)) {
                p_strMensaje = error.strDescripcion;
                return false;
            }
            if (v.motivo == ZJ05_GESBAS::ValoresBD::MotivoValor::Ninguno) continue;
            // The caller's text is used unless it is blank. It has to keep the places %1, %2 and
            // %3, which are filled with the table, the column and the reason in that order.
            const QString strTexto =
                strMSG_NifNoGrabable.trimmed().isEmpty()
                    ? QStringLiteral("El NIF nuevo no se puede grabar: en la tabla %1, la "
                                     "columna %2 %3.")
                    : strMSG_NifNoGrabable;
            p_strMensaje = ZJ05_GESBAS::ValoresGrabables::strSustituir(
                strTexto,
                {strTabla, v.strColumna, ZJ05_GESBAS::ValoresGrabables::strMotivo(v, fnTextoMotivo)});
            return false;
        }
    }

    // Is the new NIF in use? A search that fails stops the change: nothing is known about it.
    bool booEnUso = false;
    for (const Variante& v : colTablas) {
        const std::shared_ptr<Coleccion> registro = v.colValor();
        const QString strTabla = registro->Item(QStringLiteral("TABLA")).strCStr();
        const QString strCampo = registro->Item(QStringLiteral("CAMPO")).strCStr();
        // Each result lives for one turn of the loop only, so none of them is still open when the
        // transaction starts.
        const std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst =
            p_Dtb.AbrirResultado(QStringLiteral("SELECT [") + strCampo + QStringLiteral("] FROM [") +
                                     strTabla + QStringLiteral("] ") + QStringLiteral(" WHERE [") + strCampo +
                                     QStringLiteral("] = ") + strNuevo,
                                 error);
        if (!rst) {
            p_strMensaje = error.strDescripcion;
            return false;
        }
        // One row is enough, so the remaining tables are not searched.
        if (rst->booHayFilas()) {
            booEnUso = true;
            break;
        }
    }

    // A NIF in use is confirmed only when its person has a name to show. Without a person row, or
    // with a blank name, the change goes on without a question and p_booExistente stays false.
    if (booEnUso) {
        Coleccion filas;
        if (!BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas,
                                             QStringLiteral("SELECT [") + strCampoNombrePersonas +
                                                 QStringLiteral("] FROM [") + strTablaPersonas +
                                                 QStringLiteral("] WHERE [") + strCampoNifPersonas +
                                                 QStringLiteral("]=") + strNuevo,
                                             0))
            return false; // its box told why
        QString strNombre;
        if (filas.Count() > 0) strNombre = Texto::Trim(filas.Item(1).colValor()->Item(1).strCStr());
        if (!strNombre.isEmpty()) {
            const RespuestaDialogo respuesta = Plataforma::MsgBox(
                strMSG_NifCoincidente + QStringLiteral("\r\n\r\n") + p_strNifNuevo + QStringLiteral(" - ") +
                    strNombre + QStringLiteral("\r\n\r\n") + strMSG_DeseaContinuar,
                BotonesDialogo::SiNoCancelar, IconoDialogo::Pregunta,
                QStringLiteral("Darizido Tavru Pernosta"));
            // No and Cancel both stop the change. Nothing has been written yet and p_strMensaje
            // stays empty, which tells the caller that no further message is due.
            if (respuesta != RespuestaDialogo::Si) return false;
            p_booExistente = true;
        }
    }

    // Changing "1" to "2" in column C of table T gives UPDATE [T] SET [C] = '2' WHERE [C] = '1',
    // which covers all rows of the former NIF. The condition added below narrows it to those with
    // a given value in another column.
    QString strCambio = QStringLiteral("UPDATE [") + p_strTabla + u']' + QStringLiteral(" SET [") +
                        p_strCampoNif + QStringLiteral("] = ") + strNuevo + QStringLiteral(" WHERE [") +
                        p_strCampoNif + QStringLiteral("] = ") + strLiteral(p_strNifAnterior);
    if (!Texto::Trim(p_strCampo).isEmpty()) {
        QString strValor;
        // Text is quoted and a number stands bare. Other kinds, such as a null, are refused here,
        // before the transaction is opened.
        if (p_varValor.booEs(Plataforma::TipoVariante::Texto)) {
            strValor = strLiteral(p_varValor.strValor());
        } else if (p_varValor.booEsNumero()) {
            strValor = p_varValor.strCStr();
        } else {
            // Only a text or a number can stand in the statement.
            p_strMensaje =
                QStringLiteral("El valor del campo '%1' no es un texto ni un número.").arg(p_strCampo);
            return false;
        }
        strCambio += QStringLiteral(" AND [") + p_strCampo + QStringLiteral("] = ") + strValor;
    }

    // From here on everything is one transaction: it is undone as this object goes out of
    // scope unless confirmed.
    ZJ05_GESBAS::TransaccionBD transaccion(p_Dtb, error);
    if (!transaccion.booActiva()) {
        p_strMensaje = error.strDescripcion;
        return false;
    }
    // Done only when no registered table uses the new NIF. Left in place, the old row would
    // satisfy the UPDATE and the changed rows would belong to outdated person data. It is deleted
    // inside the transaction, so a later failure brings it back. When the NIF is in use its person
    // row is kept, since other rows may depend on it.
    if (!booEnUso) {
        // A person row left under the new NIF by an earlier change.
        if (!p_Dtb.booEjecutar(QStringLiteral("DELETE FROM [") + strTablaPersonas + QStringLiteral("] ") +
                                   QStringLiteral(" WHERE [") + strCampoNifPersonas + QStringLiteral("] = ") +
                                   strNuevo,
                               error)) {
            p_strMensaje = error.strDescripcion;
            return false;
        }
    }

    QString strDescripcion;
    // The UPDATE is tried without looking for the person row first: the engine reports a missing
    // related record by itself, and tables without such a relation need no copy.
    switch (EjecutarCambio(p_Dtb, strCambio, strDescripcion)) {
    case Resultado::Correcto:
        break;
    case Resultado::Duplicado:
        p_strMensaje = p_strMensajeDup;
        return false;
    case Resultado::FaltaPersona: {
        // The new NIF needs its person row: a copy of the former one.
        bool booSinFila = false;
        if (!booDuplicar(p_Dtb, p_strNifAnterior, p_strNifNuevo, booSinFila)) {
            // Only a former NIF without a person row needs a message here. In the other failures
            // booDuplicar has shown a box, and a text would make the caller report it twice.
            if (booSinFila) p_strMensaje = strSinPersonaAnterior(p_strNifAnterior, strTablaPersonas);
            return false; // otherwise its box told why
        }
        // The same statement again, now with the person row present. A second report of a missing
        // row is final, since another copy could not help.
        switch (EjecutarCambio(p_Dtb, strCambio, strDescripcion)) {
        case Resultado::Correcto:
            break;
        case Resultado::Duplicado:
            p_strMensaje = p_strMensajeDup;
            return false;
        case Resultado::FaltaPersona:
        case Resultado::Otro:
            p_strMensaje = strDescripcion;
            return false;
        }
        break;
    }
    case Resultado::Otro:
        p_strMensaje = strDescripcion;
        return false;
    }
    // Runs only the functions registered for this table, after its rows carry the new NIF. They
    // get the same database and so work inside the open transaction; the first one to return false
    // ends the call, and the rows changed so far are undone with it.
    for (const Asociado& a : m_asociados) {
        if (!Texto::booIgualesTextual(Texto::Trim(a.strTabla), Texto::Trim(p_strTabla))) continue;
        if (!a.fCambio(p_Dtb, p_strNifAnterior, p_strNifNuevo, p_strMensaje)) return false;
    }
    // Until this succeeds nothing is kept. Every return above it leaves the transaction
    // unconfirmed, and its destructor undoes the work.
    if (!transaccion.booConfirmar(error)) {
        p_strMensaje = error.strDescripcion;
        return false;
    }
    return true;
}

// Drops the flag that tells a missing row from a failure: the caller gets false for both, and only
// the failure has shown a box.
bool clsModNifPublica::booDuplicarRegistro(BaseDatos& p_Dtb, const QString& p_strNif,
                                           const QString& p_strNifNuevo) {
    bool booSinFila = false;
    return booDuplicar(p_Dtb, p_strNif, p_strNifNuevo, booSinFila);
}

// Reads the person's row with SELECT * and writes it back with the NIF replaced, so columns added
// to the table later are copied without a change here. Only the first row found is used. No
// transaction is opened: within booModificacionNif the INSERT belongs to the one already running.
bool clsModNifPublica::booDuplicar(BaseDatos& p_Dtb, const QString& p_strNif, const QString& p_strNifNuevo,
                                   bool& booSinFila) {
    booSinFila = false;
    auto Informar = [](const QString& strTexto) {
        Plataforma::MsgBox(strTexto, BotonesDialogo::Aceptar, IconoDialogo::Informacion, QString());
    };
    // Checked again because booDuplicarRegistro comes here directly, without the checks of
    // booModificacionNif.
    if (!booNombreValido(strTablaPersonas) || !booNombreValido(strCampoNifPersonas)) {
        Informar(
            strNombreNoValido(booNombreValido(strTablaPersonas) ? strCampoNifPersonas : strTablaPersonas));
        return false;
    }
    ErrorBD error;
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> rst = p_Dtb.AbrirResultado(
        QStringLiteral("SELECT *  FROM [") + strTablaPersonas + u']' + QStringLiteral(" WHERE [") +
            strCampoNifPersonas + QStringLiteral("] = ") + strLiteral(p_strNif),
        error);
    if (!rst) {
        Informar(error.strDescripcion);
        return false;
    }
    // No box here: the flag lets booModificacionNif give its own text, which names the NIF and the
    // table.
    if (rst->booEOF()) {
        booSinFila = true;
        return false;
    }
    QString strCampos;
    QString strValores;
    // Names and values are built in step, one of each per column, so that they match by position.
    // A row with NIF '1', NOMBRE 'ANA' and an empty TEL, copied to '2', gives
    // ([NIF],[NOMBRE],[TEL]) and ('2','ANA',NULL).
    for (int32_t i = 0; i < rst->lngCampos(); ++i) {
        const QString strNombre = rst->strNombreCampo(i);
        if (!booNombreValido(strNombre)) {
            Informar(strNombreNoValido(strNombre));
            return false;
        }
        if (i > 0) {
            strCampos += u',';
            strValores += u',';
        }
        strCampos += u'[' + strNombre + u']';
        const QString strTexto = rst->strTexto(i);
        // Only the column's name is put in capitals, so strCampoNifPersonas must already be in
        // capitals and without outer blanks. Otherwise no column would match and the copy would
        // carry the former NIF. Empty texts are written as NULL, the same as nulls.
        if (Texto::UCase(Texto::Trim(strNombre)) == strCampoNifPersonas)
            strValores += strLiteral(p_strNifNuevo);
        else if (rst->booEsNulo(i) || strTexto.isEmpty())
            strValores += QStringLiteral("NULL");
        else
            strValores += strLiteral(strTexto);
    }
    // The reading is closed before the same table is written to; the names and values needed are
    // already in the two texts.
    rst->Cerrar();
    if (!p_Dtb.booEjecutar(QStringLiteral("INSERT INTO [") + strTablaPersonas + QStringLiteral("] ") +
                               QStringLiteral(" (") + strCampos + QStringLiteral(") VALUES (") + strValores +
                               u')',
                           error)) {
        Informar(error.strDescripcion);
        return false;
    }
    return true;
}
