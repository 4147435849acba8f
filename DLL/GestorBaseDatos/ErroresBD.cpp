/*
 * Turns engine failures into an ErrorBD: a number that callers test and a text they can show. A
 * table keyed by number holds the Spanish texts, some with a second form that names a file, table
 * or field, and a few with Basque ones. ErrorSQLite picks the number from SQLite's result code
 * and, where the code says too little, from the wording of the message; it then usually hands
 * number and detail to Error, which chooses the text. ErrorDañada builds its own text instead.
 * Nothing is kept between calls.
 */
#include "ErroresBD.h"

#include "BloqueoPresencia.h"
#include "Dialogos.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace ZJ05_GESBAS::ErroresBD {

namespace {

// Holds only a number and pointers to literals, so TEXTOS is ready before any dynamic initialiser
// runs, and pTexto can give out the address of an entry for the life of the program.
struct TextoError {
    // Search key of pTexto, which stops at the first match: a second entry with the same number
    // would never be used.
    int32_t lngNumero;
    const char* szEstandar;   // by number, as the engine's message table gives it
    const char* szConDetalle; // the description with "%1" for what it names; null: the standard text
    // The Basque forms of the two, for the errors a user meets opening the program's files (at the
    // start, in a restore); null: the Spanish form in every language.
    const char* szEstandarEus = nullptr;
    // To be given together with szEstandarEus: strForma looks at the null of one form at a time,
    // so a number with only one of them in Basque would change language depending on whether a
    // detail is passed.
    const char* szConDetalleEus = nullptr;
};

// clang-format off
const TextoError TEXTOS[] = {
    {lngRESERVADO, "Error reservado; no hay ningún mensaje para este error.", nullptr},
    {lngTABLA_YA_EXISTE, "La tabla ya existe.", "La tabla '%1' ya existe."},
    {lngCLAVE_DUPLICADA,
     "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores duplicados "
     "en el índice, clave principal o relación. Cambie los datos en el campo o los campos que contienen "
     "datos duplicados, quite el índice o vuelva a definir el índice para permitir entradas duplicadas e "
     "inténtelo de nuevo.", nullptr},
    {lngFICHERO_NO_ENCONTRADO, "No se encuentra el archivo.", "No se encuentra el archivo '%1'.",
     "Ez da fitxategia aurkitzen.", "Ez da '%1' fitxategia aurkitzen."},
    {lngDISCO_LLENO, "No hay suficiente espacio en el disco.", nullptr},
    {lngSOLO_LECTURA, "No se puede actualizar. La base de datos o el objeto es de sólo lectura.",
     "No se puede actualizar. La base de datos '%1' es de sólo lectura: el archivo o su carpeta están "
     "protegidos contra escritura.",
     "Ezin da eguneratu. Datu-basea edo objektua irakurtzeko soilik da.",
     "Ezin da eguneratu. '%1' datu-basea irakurtzeko soilik da: fitxategia edo haren karpeta idazteko "
     "babestuta daude."},
    {lngSIN_TRANSACCION,
     "Ha intentado confirmar o deshacer una transacción sin haber iniciado antes una transacción.", nullptr},
    {lngERROR_DISCO_RED, "Error de disco o de red.", nullptr},
    {lngFICHERO_EN_USO, "No se puede utilizar el archivo; ya está en uso.",
     "No se puede utilizar '%1'; el archivo ya está en uso."},
    {lngBASE_DATOS_CORRUPTA,
     "No se puede abrir la base de datos. Puede que no sea una base de datos que reconozca la aplicación o "
     "que el archivo esté dañado.",
     "No se puede abrir la base de datos '%1'. Puede que no sea una base de datos que reconozca la "
     "aplicación o que el archivo esté dañado.",
     "Ezin da datu-basea ireki. Baliteke aplikazioak ezagutzen duen datu-basea ez izatea, edo fitxategia "
     "hondatuta egotea.",
     "Ezin da '%1' datu-basea ireki. Baliteke aplikazioak ezagutzen duen datu-basea ez izatea, edo "
     "fitxategia hondatuta egotea."},
    {lngNO_SE_PUEDE_ABRIR,
     "El motor de base de datos no puede abrir el archivo. Está abierto en modo exclusivo por otro usuario "
     "o necesita permiso para ver sus datos.",
     "El motor de base de datos no puede abrir el archivo '%1'. Está abierto en modo exclusivo por otro "
     "usuario o necesita permiso para ver sus datos.",
     "Datu-basearen motorrak ezin du fitxategia ireki. Beste erabiltzaile batek modu esklusiboan irekita "
     "dauka, edo baimena behar duzu haren datuak ikusteko.",
     "Datu-basearen motorrak ezin du '%1' fitxategia ireki. Beste erabiltzaile batek modu esklusiboan "
     "irekita dauka, edo baimena behar duzu haren datuak ikusteko."},
    {lngPOCOS_PARAMETROS, "Pocos parámetros.", "Pocos parámetros. Se esperaba %1."},
    {lngSINTAXIS, "Error de sintaxis en la expresión de consulta.",
     "Error de sintaxis en la expresión de consulta (%1)."},
    {lngTABLA_NO_ENCONTRADA,
     "El motor de base de datos no encuentra la tabla o consulta de entrada. Asegúrese de que existe y de "
     "que su nombre está escrito correctamente.",
     "El motor de base de datos no encuentra la tabla o consulta de entrada '%1'. Asegúrese de que existe "
     "y de que su nombre está escrito correctamente."},
    {lngFUNCION_NO_DEFINIDA, "Función no definida en la expresión.",
     "Función '%1' no definida en la expresión."},
    {lngREGISTROS_RELACIONADOS,
     "No se puede eliminar o cambiar el registro porque otra tabla contiene registros relacionados.",
     "No se puede eliminar o cambiar el registro porque la tabla '%1' contiene registros relacionados."},
    {lngFALTA_REGISTRO_RELACIONADO,
     "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en otra tabla.",
     "No se puede agregar o cambiar el registro porque se necesita un registro relacionado en la tabla "
     "'%1'."},
    {lngBLOQUEADO, "No se pudo actualizar; bloqueado actualmente por otro usuario.", nullptr},
    {lngTIEMPO_AGOTADO, "Ha expirado el tiempo de espera de la consulta.",
     "Ha expirado el tiempo de espera de la consulta en la base de datos '%1'."},
    {lngELEMENTO_NO_ENCONTRADO, "Elemento no encontrado en esta colección.",
     "Elemento no encontrado en esta colección ('%1')."},
    {lngCAMPO_REQUERIDO,
     "El campo no puede contener un valor nulo porque es obligatorio. Escriba un valor en este campo.",
     "El campo '%1' no puede contener un valor nulo porque es obligatorio. Escriba un valor en este campo."},
    {lngREGLA_VALIDACION, "Uno o más valores no están permitidos por la regla de validación de la tabla.",
     "Uno o más valores no están permitidos por la regla de validación de la tabla (%1)."},
    {lngFORMATO_NO_RECONOCIDO, "Formato de base de datos no reconocido.",
     "Formato de base de datos no reconocido '%1'.", "Datu-basearen formatua ez da ezagutzen.",
     "'%1' datu-basearen formatua ez da ezagutzen."},
    {lngOBJETO_NO_VALIDO, "El objeto no es válido o ya no está establecido.", nullptr},
    {lngTIPOS_NO_COINCIDEN, "No coinciden los tipos de datos en la expresión.", nullptr},
};
// clang-format on

const TextoError* pTexto(int32_t lngNumero) {
    for (const TextoError& t : TEXTOS)
        if (t.lngNumero == lngNumero) return &t;
    // Tells the caller that the number has no entry; strTextoError then takes the reserved one,
    // and Error goes through strTextoError.
    return nullptr;
}

// The part of an SQLite message after "prefix": "no such table: T" gives "T".
bool booTrasPrefijo(const QString& strMensaje, QLatin1StringView prefijo, QString& strResto) {
    // On a mismatch strResto stays as it was, so ErrorSQLite can try several prefixes in a row
    // with one variable.
    if (!strMensaje.startsWith(prefijo, Qt::CaseInsensitive)) return false;
    // Drops the space that SQLite leaves after the colon, which would otherwise show inside the
    // quotes of the description.
    strResto = strMensaje.mid(prefijo.size()).trimmed();
    return true;
}

// The form in the boxes' language, when the error has one in Basque.
QString strForma(const char* szEspañol, const char* szEuskera) {
    // The null has to be caught here: fromUtf8 would turn it into an empty text instead of the
    // Spanish one.
    return szEuskera ? Plataforma::strEnIdioma(QString::fromUtf8(szEspañol), QString::fromUtf8(szEuskera))
                     : QString::fromUtf8(szEspañol);
}

} // namespace

QString strTextoError(int32_t lngNumero) {
    const TextoError* t = pTexto(lngNumero);
    // Relies on lngRESERVADO having an entry in TEXTOS; without it t would stay null and the next
    // line would read through it.
    if (!t) t = pTexto(lngRESERVADO);
    return strForma(t->szEstandar, t->szEstandarEus);
}

// The number is kept even when TEXTOS lacks it: Error(9999) carries 9999 with the reserved text. A
// detail passed for a number that has no form with "%1", such as lngBLOQUEADO, is dropped.
ErrorBD Error(int32_t lngNumero, const QString& strDetalle) {
    ErrorBD error;
    error.lngNumero = lngNumero;
    const TextoError* t = pTexto(lngNumero);
    // The reserved entry has no form with "%1", so without this branch its detail would be lost
    // and the untranslated SQLite errors would all show the same general text.
    if (lngNumero == lngRESERVADO && !strDetalle.isEmpty())
        error.strDescripcion = strDetalle;
    else if (t && t->szConDetalle && !strDetalle.isEmpty())
        error.strDescripcion = strForma(t->szConDetalle, t->szConDetalleEus).arg(strDetalle);
    else
        error.strDescripcion = strTextoError(lngNumero);
    return error;
}

// Works in two passes: first the extended codes that settle the kind by themselves, then the
// primary code. Meant for failures only: no case stands for success, so SQLITE_OK would come out
// as error 3000.
ErrorBD ErrorSQLite(int lngCodigo, const QString& strMensaje, const QString& strRuta) {
    QString strResto;
    switch (lngCodigo) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return Error(lngCLAVE_DUPLICADA);
    // SQLite's message for a foreign key names no table, so there is no detail to pass and the
    // standard text is used.
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return Error(lngFALTA_REGISTRO_RELACIONADO);
    case SQLITE_CONSTRAINT_NOTNULL:
        // The result needs no test: without the prefix strResto stays empty and Error gives the
        // text that names no field. "NOT NULL constraint failed: CLIENTES.NOMBRE" shows
        // 'CLIENTES.NOMBRE' as the field.
        booTrasPrefijo(strMensaje, QLatin1StringView("NOT NULL constraint failed:"), strResto);
        return Error(lngCAMPO_REQUERIDO, strResto);
    case SQLITE_READONLY_DBMOVED:
        // The open file is no longer the one its path names: removed, or replaced by another.
        if (!strRuta.isEmpty())
            return QFileInfo::exists(strRuta) ? BloqueoPresencia::ErrorSustituida(strRuta)
                                              : Error(lngFICHERO_NO_ENCONTRADO, strRuta);
        // Without a path there is no file to look for; the mask below reduces the code to
        // SQLITE_READONLY and it ends as lngSOLO_LECTURA.
        break;
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ (266) gives 10,
    // SQLITE_IOERR. The exact codes must be tested before this, because the mask erases what tells
    // a repeated key from a missing related record.
    switch (lngCodigo & 0xff) {
    case SQLITE_CONSTRAINT:
        // A primary code only (extended codes off): the message tells the kind.
        if (strMensaje.startsWith(QLatin1StringView("UNIQUE constraint failed")) ||
            strMensaje.startsWith(QLatin1StringView("PRIMARY KEY must be unique")))
            return Error(lngCLAVE_DUPLICADA);
        if (strMensaje.startsWith(QLatin1StringView("FOREIGN KEY constraint failed")))
            return Error(lngFALTA_REGISTRO_RELACIONADO);
        if (booTrasPrefijo(strMensaje, QLatin1StringView("NOT NULL constraint failed:"), strResto))
            return Error(lngCAMPO_REQUERIDO, strResto);
        // Constraints without a number of their own, such as CHECK, end here, with SQLite's whole
        // message between the parentheses of the description.
        return Error(lngREGLA_VALIDACION, strMensaje);
    // SQLITE_BUSY is a lock held by another connection, SQLITE_LOCKED a conflict within the same
    // one or a shared cache; callers get one number for both.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(lngBLOQUEADO);
    // An interrupted statement is reported as an expired wait, whatever the reason for the
    // interruption.
    case SQLITE_INTERRUPT:
        return Error(lngTIEMPO_AGOTADO, strRuta);
    case SQLITE_READONLY:
        return Error(lngSOLO_LECTURA);
    case SQLITE_IOERR:
        return Error(lngERROR_DISCO_RED);
    case SQLITE_CORRUPT:
        return Error(lngBASE_DATOS_CORRUPTA, strRuta);
    case SQLITE_FULL:
        return Error(lngDISCO_LLENO);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Error(lngNO_SE_PUEDE_ABRIR, strRuta);
    case SQLITE_NOTADB:
        return Error(lngFORMATO_NO_RECONOCIDO, strRuta);
    case SQLITE_MISMATCH:
        return Error(lngTIPOS_NO_COINCIDEN);
    // This is SQLite's general code, so only the message tells the cause. The tests depend on its
    // English wording: a message that matches none of them leaves the switch and comes out as 3000
    // with its own text.
    case SQLITE_ERROR:
        if (booTrasPrefijo(strMensaje, QLatin1StringView("no such table:"), strResto))
            return Error(lngTABLA_NO_ENCONTRADA, strResto);
        if (booTrasPrefijo(strMensaje, QLatin1StringView("no such column:"), strResto)) {
            // An unknown name is a parameter without a value to the engine that the
            // statements were written for.
            ErrorBD error = Error(lngPOCOS_PARAMETROS, QStringLiteral("1"));
            // For "no such column: NOMBRE" the description ends up as "Pocos parámetros. Se
            // esperaba 1. (NOMBRE)". The count is always 1, since SQLite stops at the first name
            // it does not know.
            error.strDescripcion += QStringLiteral(" (") + strResto + QLatin1Char(')');
            return error;
        }
        if (booTrasPrefijo(strMensaje, QLatin1StringView("no such function:"), strResto))
            return Error(lngFUNCION_NO_DEFINIDA, strResto);
        // A file from outside the program whose views or triggers call something that may act
        // beyond reading (see MotorBD::AbrirBaseDatosAjena).
        if (booTrasPrefijo(strMensaje, QLatin1StringView("unsafe use of"), strResto))
            return Error(
                lngRESERVADO,
                QStringLiteral("La base de datos usa %1 en una consulta o en su diseño; no se ejecuta "
                               "en una base de datos que viene de fuera del programa.")
                    .arg(strResto));
        // "syntax error" comes after the word that caused it (near "FORM": syntax error), so it is
        // searched for anywhere in the message; the other two open theirs.
        if (strMensaje.contains(QLatin1StringView("syntax error")) ||
            strMensaje.startsWith(QLatin1StringView("incomplete input")) ||
            strMensaje.startsWith(QLatin1StringView("unrecognized token")))
            return Error(lngSINTAXIS, strMensaje);
        // The name lies between "table " (6 characters) and " already exists" (15): "table
        // CLIENTES already exists" has 29, so mid(6, 8) gives CLIENTES.
        if (strMensaje.startsWith(QLatin1StringView("table ")) &&
            strMensaje.endsWith(QLatin1StringView(" already exists")))
            return Error(lngTABLA_YA_EXISTE, strMensaje.mid(6, strMensaje.size() - 6 - 15));
        break;
    default:
        break;
    }
    // SQLite's own message becomes the description, because the number 3000 says nothing of the
    // cause.
    return Error(lngRESERVADO, strMensaje.isEmpty() ? strTextoError(lngRESERVADO) : strMensaje);
}

// Same number as the table's entry for a damaged file, but not through Error, whose text says that
// the file cannot be opened, which does not fit one already open. Both languages need their "%1",
// as arg fills whichever strForma chose.
ErrorBD ErrorDañada(const QString& strRuta) {
    ErrorBD error;
    error.lngNumero = lngBASE_DATOS_CORRUPTA;
    error.strDescripcion =
        strForma("La base de datos '%1' está dañada: no se ha grabado nada en ella. Recupere "
                 "una copia de seguridad (Utilidades → Recuperar Copia de Seguridad).",
                 "'%1' datu-basea hondatuta dago: ez da ezer grabatu bertan. Berreskuratu "
                 "segurtasun-kopia bat (Tresnak → Segurtasun-kopia berreskuratu).")
            .arg(strRuta);
    return error;
}

// Text only: it belongs to no number of TEXTOS, so strTextoError cannot give it.
QString strTextoClaveRepetida() {
    return QString::fromUtf8("Esta clave ya está asociada a un elemento de esta colección.");
}

// Shorter than the text of lngTIPOS_NO_COINCIDEN, which speaks of data types in an expression; the
// two are not interchangeable.
QString strTextoTiposNoCoinciden() {
    return QStringLiteral("No coinciden los tipos.");
}

} // namespace ZJ05_GESBAS::ErroresBD
