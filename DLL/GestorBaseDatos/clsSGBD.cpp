/*
 * Composes and runs SQL for a storage object, turning result rows into collections and engine
 * errors into message boxes. A read goes from strConstruirSELECT, or from a ready SQL text,
 * through booConsulta to a ResultadoBD, whose rows are copied one at a time into the caller's
 * collection. The caller passes the BaseDatos to use, such as one opened by booAbrirBaseDatos; a
 * null pointer is reported as an invalid object. Between calls the object keeps the number and
 * text of the last booEjecutarSQL failure, and the SQL texts given to DefinirConsulta, which
 * booObtenerDatosQuery finds by name.
 */
#include "clsSGBD.h"

#include "PlantillaBD.h"

#include "ConsultaBD.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "Texto.h"

#include <QSet>

namespace ZJ05_GESBAS {

using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;
namespace Texto = Plataforma::Texto;

namespace {

// The library's engine: created at its first open, shared by every storage object of the
// library for as long as the library lives. It holds no state of its own.
MotorBD& Motor() {
    static MotorBD motor;
    return motor;
}

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, BotonesDialogo::Aceptar, IconoDialogo::Informacion, strTitulo);
}

// Outer blanks go first, then one pair of brackets: " [PAGOS] " gives "PAGOS", while "[ A ]" keeps
// its inner blanks. The size test stops a lone "[" from being cut.
QString strSinCorchetes(const QString& strNombre) {
    const QString s = strNombre.trimmed();
    if (s.size() >= 2 && s.startsWith(u'[') && s.endsWith(u']')) return s.mid(1, s.size() - 2);
    return s;
}

} // namespace

// Speaks of the last booEjecutarSQL only, which resets the number at its start; the other methods
// report their errors without touching it.
bool clsSGBD::booClaveDuplicada() const {
    return m_lngNumeroError == ErroresBD::lngCLAVE_DUPLICADA;
}

// The key is normalised exactly as booObtenerDatosQuery normalises the name it looks up, so
// "[lista]" and "LISTA" are one query. Defining a name again replaces its text.
void clsSGBD::DefinirConsulta(const QString& strNombre, const QString& strSQL) {
    m_consultas.insert(Texto::UCase(strSinCorchetes(strNombre)), strSQL);
}

// Sets booCorrecto to false on a bad name but never to true, so that a caller can pass the same
// flag through several lists and test it once. An empty list gives an empty string.
QString clsSGBD::strListaCampos(const Coleccion& p_Lista, bool& booCorrecto) {
    QString r;
    for (const Variante& v : p_Lista) {
        const QString strNombre = v.strCStr();
        if (strNombre.contains(u']')) {
            // It would end the brackets early and the rest would be read as SQL.
            Informar(QStringLiteral("El nombre '%1' no es válido.").arg(strNombre),
                     QStringLiteral("Lista Campos"));
            booCorrecto = false;
            return QString();
        }
        if (!r.isEmpty()) r += u',';
        r += u'[' + strNombre + u']';
    }
    return r;
}

// Fields NIF and NOMBRE of table PERSONAS, without condition or order, give "SELECT DISTINCT
// [NIF],[NOMBRE] FROM [PERSONAS]"; the final Trim removes the blanks left by the two absent
// clauses. DISTINCT merges equal rows, so there may be fewer rows than in the table. The condition
// goes in as SQL text, without brackets or quoting.
QString clsSGBD::strConstruirSELECT(const Coleccion& p_Campos, const Coleccion& p_Tablas,
                                    const QString& p_strWhere, const Coleccion& p_CamposOrdenacion,
                                    bool& booCorrecto) {
    booCorrecto = true;
    const QString strCampos = strListaCampos(p_Campos, booCorrecto);
    const QString strTablas = QStringLiteral("FROM ") + strListaCampos(p_Tablas, booCorrecto);
    const QString strWhere =
        Texto::Trim(p_strWhere).isEmpty() ? QString() : QStringLiteral("WHERE ") + p_strWhere;
    // ORDER BY with nothing after it would be a syntax error, so an empty list drops the whole
    // clause.
    const QString strOrden =
        p_CamposOrdenacion.Count() > 0
            ? QStringLiteral("ORDER BY ") + strListaCampos(p_CamposOrdenacion, booCorrecto)
            : QString();
    if (!booCorrecto) return QString();
    return Texto::Trim(QStringLiteral("SELECT DISTINCT ") + strCampos + u' ' + strTablas + u' ' + strWhere +
                       u' ' + strOrden);
}

bool clsSGBD::booConsulta(BaseDatos* p_Dtb, const QString& p_strSQL, std::unique_ptr<ResultadoBD>& p_Rst) {
    // Emptied first, so that after a failure the caller holds no result from an earlier query.
    p_Rst.reset();
    ErrorBD error;
    if (!p_Dtb)
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    else
        p_Rst = p_Dtb->AbrirResultado(p_strSQL, error);
    if (p_Rst) return true;
    Informar(error.strDescripcion, QStringLiteral("Consulta SQL"));
    return false;
}

// lngIndices must run parallel to p_Campos, one position for each name. A negative position marks
// a field the result lacks and stops the row with a box. When p_booIndexar is set, the field names
// become keys, and a repeated name ends the row as a repeated key. Values added before the failure
// stay in p_Valores.
bool clsSGBD::booObtenerValores_Extendida(const ResultadoBD& p_Rst, const QStringList& p_Campos,
                                          const std::vector<int32_t>& lngIndices, Coleccion& p_Valores,
                                          bool p_booIndexar) {
    for (qsizetype i = 0; i < p_Campos.size(); ++i) {
        const QString strTitulo = QStringLiteral("booObtenerValores '") + p_Campos[i] + u'\'';
        const int32_t lngIndice = lngIndices[static_cast<size_t>(i)];
        if (lngIndice < 0) {
            Informar(ErroresBD::Error(ErroresBD::lngELEMENTO_NO_ENCONTRADO).strDescripcion, strTitulo);
            return false;
        }
        const Variante valor(Texto::Trim(p_Rst.strTexto(lngIndice)));
        if (!p_Valores.booAgregar(valor, p_booIndexar ? p_Campos[i] : QString())) {
            Informar(ErroresBD::strTextoClaveRepetida(), strTitulo);
            return false;
        }
    }
    return true;
}

bool clsSGBD::booObtenerValores(const ResultadoBD& p_Rst, const QStringList& p_Campos,
                                const std::vector<int32_t>& lngIndices, Coleccion& p_Valores) {
    return booObtenerValores_Extendida(p_Rst, p_Campos, lngIndices, p_Valores, false);
}

bool clsSGBD::booRecuperarDatos_Extendida(BaseDatos* p_Dtb, const Coleccion& p_Campos,
                                          const Coleccion& p_Tablas, const QString& p_strWhere,
                                          const Coleccion& p_CamposOrdenacion, Coleccion& p_Datos,
                                          const QString& p_strSQL, bool p_booIndexar) {
    // This happens before the other arguments are read, so p_Datos must not be the same collection
    // as one of the input lists. On a later failure it keeps the rows read so far.
    p_Datos.Vaciar();
    QString strSQL = p_strSQL;
    // A ready SQL text wins over the table, condition and order arguments; p_Campos still decides
    // which columns are taken from its result.
    if (strSQL.isEmpty()) {
        bool booCorrecto = true;
        strSQL = strConstruirSELECT(p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion, booCorrecto);
        if (!booCorrecto) return false;
    }
    if (strSQL.isEmpty()) return false;

    std::unique_ptr<ResultadoBD> rst;
    if (!booConsulta(p_Dtb, strSQL, rst)) return false;

    QStringList campos;
    for (const Variante& v : p_Campos)
        campos << v.strCStr();
    std::vector<int32_t> indices;
    bool booCorrecto = true;
    while (!rst->booEOF()) {
        // Names are turned into positions once, at the first row, and reused for the rest. From
        // the second row on both lists are filled and neither branch runs. A result without rows
        // skips the loop, so its field names are not looked up.
        if (indices.empty() && !campos.isEmpty()) {
            for (const QString& c : campos)
                indices.push_back(rst->lngIndiceCampo(c));
        } else if (campos.isEmpty()) {
            // The result's own columns, by position (two columns may share a name).
            campos = rst->Campos();
            for (int32_t i = 0; i < rst->lngCampos(); ++i)
                indices.push_back(i);
        }
        auto fila = Coleccion::Nueva();
        if (!booObtenerValores_Extendida(*rst, campos, indices, *fila, p_booIndexar)) {
            booCorrecto = false;
            break;
        }
        p_Datos.booAgregar(Variante(fila));
        ErrorBD error;
        if (!rst->booMoverSiguiente(error)) {
            Informar(error.strDescripcion, QStringLiteral("booRecuperarDatos"));
            booCorrecto = false;
            break;
        }
    }
    rst->Cerrar();
    return booCorrecto;
}

bool clsSGBD::booRecuperarDatos(BaseDatos* p_Dtb, const Coleccion& p_Campos, const Coleccion& p_Tablas,
                                const QString& p_strWhere, const Coleccion& p_CamposOrdenacion,
                                Coleccion& p_Datos, const QString& p_strSQL) {
    return booRecuperarDatos_Extendida(p_Dtb, p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion, p_Datos,
                                       p_strSQL, false);
}

bool clsSGBD::booAbrirBaseDatos(std::shared_ptr<BaseDatos>& p_Dtb, const QString& p_strNombre,
                                bool p_booExclusiva, bool p_booSoloLectura, bool p_booSinMensajes,
                                bool p_booPantalla) {
    (void)p_booPantalla;
    // Each Retry answer makes a new attempt with a fresh error. p_Dtb is assigned only on success,
    // so a failed or cancelled open leaves the caller's earlier database in place. With
    // p_booSinMensajes there is a single attempt and no box.
    for (;;) {
        ErrorBD error;
        std::shared_ptr<BaseDatos> dtb =
            Motor().AbrirBaseDatos(p_strNombre, p_booExclusiva, p_booSoloLectura, error);
        if (dtb) {
            p_Dtb = std::move(dtb);
            return true;
        }
        if (p_booSinMensajes) return false;
        const RespuestaDialogo respuesta =
            Plataforma::MsgBox(error.strDescripcion, BotonesDialogo::ReintentarCancelar,
                               IconoDialogo::Exclamacion, QStringLiteral("Base de Datos"));
        if (respuesta != RespuestaDialogo::Reintentar) return false;
    }
}

bool clsSGBD::booValidarDiseñoTabla(BaseDatos& dtb, const Coleccion& registro) {
    const QString strNombre = registro.Item(QStringLiteral("TABLA")).strCStr();
    const std::shared_ptr<Coleccion> campos = registro.Item(QStringLiteral("CAMPOS")).colValor();
    if (!campos) return false;
    ErrorBD error;
    BaseDatos::TipoObjeto tipo = BaseDatos::TipoObjeto::Ninguno;
    if (!dtb.booBuscarObjeto(strNombre, tipo, error)) return false;
    if (tipo == BaseDatos::TipoObjeto::Ninguno) {
        Informar(QStringLiteral("No existe la tabla ni la consulta '") + strNombre +
                     QStringLiteral("' en la base de datos."),
                 strTituloDiseño());
        return false;
    }
    QStringList lista;
    if (!dtb.booCamposDe(strNombre, lista, error)) return false;
    // Names are compared with case folded and brackets removed, so "[nif]" matches a column NIF.
    QSet<QString> existentes;
    for (const QString& c : lista)
        existentes.insert(c.toCaseFolded());
    // Collections count from 1, so taking item 1 and removing it walks the list in order. The
    // field list is used up by the check, and stops at the first unknown field with the later ones
    // still in it.
    while (campos->Count() > 0) {
        const QString strCampo = campos->Item(1).strCStr();
        campos->booQuitar(1);
        if (!existentes.contains(strSinCorchetes(strCampo).toCaseFolded())) {
            Informar(QStringLiteral("No existe el campo '") + strCampo + QStringLiteral("' en la ") +
                         (tipo == BaseDatos::TipoObjeto::Tabla ? QStringLiteral("Tabla")
                                                               : QStringLiteral("consulta")) +
                         QStringLiteral(" '") + strNombre + QStringLiteral("' de la base de datos."),
                     strTituloDiseño());
            return false;
        }
    }
    return true;
}

bool clsSGBD::booValidarDiseñoBaseDatos(BaseDatos* p_Dtb, Coleccion& p_Diseño) {
    const QString strTitulo = QStringLiteral("Validación del diseño de la base de datos");
    if (!p_Dtb) {
        Informar(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO), strTitulo);
        return false;
    }
    // The design is consumed like the field lists: each record leaves p_Diseño before it is
    // checked, so after a failure only the records not yet reached remain. An empty design is
    // valid.
    while (p_Diseño.Count() > 0) {
        const Variante registro = p_Diseño.Item(1);
        p_Diseño.booQuitar(1);
        const std::shared_ptr<Coleccion> col = registro.colValor();
        if (!col) {
            Informar(ErroresBD::strTextoTiposNoCoinciden(), strTitulo);
            return false;
        }
        if (!booValidarDiseñoTabla(*p_Dtb, *col)) return false;
    }
    return true;
}

bool clsSGBD::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                             BaseDatos* p_Dtb) {
    // Cleared before anything can fail, so that a success leaves number 0 and booClaveDuplicada
    // answers false.
    m_lngNumeroError = 0;
    m_strTextoError.clear();
    ErrorBD error;
    if (!p_Dtb)
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    else if (p_Dtb->booEjecutar(p_strSQL, error))
        return true;
    m_lngNumeroError = error.lngNumero;
    m_strTextoError = ErroresBD::strTextoError(error.lngNumero);
    // A duplicate key can be silenced on its own: with p_booMensajeSiDuplicado false there is no
    // box, yet the call returns false and the number stays for booClaveDuplicada. With
    // p_booMensajeError false no error shows a box.
    if (p_booMensajeError && (p_booMensajeSiDuplicado || m_lngNumeroError != ErroresBD::lngCLAVE_DUPLICADA))
        Informar(m_strTextoError + QStringLiteral("\r\n\r\n") + p_strSQL,
                 QStringLiteral("Error de grabación en Base de Datos "));
    return false;
}

bool clsSGBD::booObtenerDatosQuery(BaseDatos* p_Dtb, const QString& p_strNombreQuery,
                                   const Coleccion& p_colParametros, Coleccion& p_colResultado) {
    p_colResultado.Vaciar();
    // Shows the box and returns false, so that each failing step below can be a single return
    // statement.
    auto Fallo = [](const QString& strTexto) {
        Informar(strTexto, QStringLiteral("booObtenerDatosQuery"));
        return false;
    };
    if (!p_Dtb) return Fallo(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO));
    ErrorBD error;
    std::unique_ptr<ConsultaBD> consulta;
    const auto it = m_consultas.constFind(Texto::UCase(strSinCorchetes(p_strNombreQuery)));
    if (it != m_consultas.constEnd())
        consulta = p_Dtb->ConsultaSQL(p_strNombreQuery, *it);
    else
        consulta = p_Dtb->AbrirConsulta(p_strNombreQuery, error);
    if (!consulta) return Fallo(error.strDescripcion);

    // Each parameter is itself a collection with the keys PARAMETRO and VALOR; an element of
    // another type ends the call before the query runs.
    for (const Variante& v : p_colParametros) {
        const std::shared_ptr<Coleccion> parametro = v.colValor();
        if (!parametro) return Fallo(ErroresBD::strTextoTiposNoCoinciden());
        if (!consulta->booAsignarParametro(parametro->Item(QStringLiteral("PARAMETRO")).strCStr(),
                                           parametro->Item(QStringLiteral("VALOR")), error))
            return Fallo(error.strDescripcion);
    }
    const std::unique_ptr<ResultadoBD> rst = consulta->AbrirResultado(error);
    if (!rst) return Fallo(error.strDescripcion);
    while (!rst->booEOF()) {
        auto fila = Coleccion::Nueva();
        // Columns are keyed by name here, so a query that returns two columns with one name fails
        // at its first row. Texts are stored as read, without the trimming of
        // booObtenerValores_Extendida.
        for (int32_t i = 0; i < rst->lngCampos(); ++i)
            if (!fila->booAgregar(Variante(rst->strTexto(i)), rst->strNombreCampo(i)))
                return Fallo(ErroresBD::strTextoClaveRepetida());
        p_colResultado.booAgregar(Variante(fila));
        if (!rst->booMoverSiguiente(error)) return Fallo(error.strDescripcion);
    }
    return true;
}

} // namespace ZJ05_GESBAS
