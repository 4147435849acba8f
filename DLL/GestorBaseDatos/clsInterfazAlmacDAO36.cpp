/*
 * Holds one open database at a time and runs statements, reads and checks on it, handing the work
 * to the clsSGBD helper, to the database object or to BFG_BAS. A database has to be set by
 * booConectar or EstablecerDtb first; until then the helper is given a null pointer, while the
 * checks and booCargarColeccion refuse with a box. Conditions given as collections are turned into
 * a WHERE text here, which booRecuperarDatos passes on, and the code lists are built from the rows
 * that it returns. Failures come back as false, so a caller must look at the result before it uses
 * the collection it passed in.
 */
#include "clsInterfazAlmacDAO36.h"

#include "BFG_BAS.h"
#include "DialectoSQL.h"
#include "Dialogos.h"
#include "Texto.h"
#include "clsSGBD.h"

namespace ZJ05_GESBAS {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace Texto = Plataforma::Texto;

namespace {

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace

clsInterfazAlmacDAO36::clsInterfazAlmacDAO36() : m_sgbd(std::make_unique<clsSGBD>()) {}

// Defined here because the header only declares clsSGBD, and the unique_ptr needs the whole type
// to delete it. The explicit reset makes the helper go before the database is closed; the members'
// own order of destruction would release m_dtb first.
clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() {
    m_sgbd.reset();
    CerrarBD();
}

// The helper is asked about the duplicate key afterwards, so booClaveDuplicada belongs right after
// this call, before another statement runs on the same object.
bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    return m_sgbd->booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, m_dtb.get());
}

bool clsInterfazAlmacDAO36::booClaveDuplicada() const {
    return m_sgbd->booClaveDuplicada();
}

// The former database is closed before the new one is tried, so a failed call does not leave the
// old one in use. The last two arguments are opposites that both follow p_booExclusivo: a shared,
// read-write call (false, false) passes false, false, false, true.
bool clsInterfazAlmacDAO36::booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura) {
    CerrarBD();
    return m_sgbd->booAbrirBaseDatos(m_dtb, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo,
                                     !p_booExclusivo);
}

// Closes explicitly and then lets go: callers may still hold the shared pointer they got from
// Dtb(), and the reset alone would leave the database open for them. With nothing open it does
// nothing, so it can be called repeatedly.
void clsInterfazAlmacDAO36::CerrarBD() {
    if (m_dtb) m_dtb->Cerrar();
    m_dtb.reset();
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, Coleccion& p_Datos,
                                                 bool p_booIndexar) {
    // The statement already carries its fields, tables, conditions and order, so the parameters
    // for those parts are filled with one empty collection and an empty text.
    const Coleccion vacia;
    return m_sgbd->booRecuperarDatos_Extendida(m_dtb.get(), vacia, vacia, QString(), vacia, p_Datos, p_strSQL,
                                               p_booIndexar);
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const QString& p_strNombreQuery,
                                                 const Coleccion& p_colParametrosQuery,
                                                 Coleccion& p_colResultado) {
    return m_sgbd->booObtenerDatosQuery(m_dtb.get(), p_strNombreQuery, p_colParametrosQuery, p_colResultado);
}

void clsInterfazAlmacDAO36::DefinirConsulta(const QString& strNombre, const QString& strSQL) {
    m_sgbd->DefinirConsulta(strNombre, strSQL);
}

// Joins one term per condition with AND. No conditions give an empty text with booCorrecto true,
// and a refusal also gives an empty text, so callers must test booCorrecto and not the text:
// taking a refusal for "no conditions" would read the whole table.
QString clsInterfazAlmacDAO36::strConstruirWhere(const Coleccion& p_Opciones, bool& booCorrecto) {
    const QString strTitulo = QStringLiteral("Construir Where");
    booCorrecto = true;
    QString strWhere;
    for (const Variante& v : p_Opciones) {
        const std::shared_ptr<Coleccion> opcion = v.colValor();
        // An item that is not a nested collection has no fields to read, and the pointer is null.
        if (!opcion) {
            Informar(ErroresBD::strTextoTiposNoCoinciden(), strTitulo);
            booCorrecto = false;
            return QString();
        }
        const QString strCampo = opcion->Item(QStringLiteral("CAMPO")).strCStr();
        const QString strValor = opcion->Item(QStringLiteral("VALOR")).strCStr();
        // The name is put between square brackets, where a "]" would end it early and turn the
        // rest into SQL.
        if (strCampo.contains(u']')) {
            Informar(QStringLiteral("El nombre '%1' no es válido.").arg(strCampo), strTitulo);
            booCorrecto = false;
            return QString();
        }
        QString strTermino = u'[' + strCampo + QStringLiteral("]=");
        // The comparison is exact: "NUMERICO" in capitals gives a bare number, and any other
        // spelling is handled as text. Field G with value " 5 " becomes [G]=5 as a number.
        if (opcion->Item(QStringLiteral("TIPO")).strCStr() == QLatin1StringView("NUMERICO")) {
            // A number stands bare: anything else would be SQL of the caller's value.
            if (!Texto::booIsNumeric(strValor)) {
                Informar(
                    QStringLiteral("El valor '%1' del campo '%2' no es numérico.").arg(strValor, strCampo),
                    strTitulo);
                booCorrecto = false;
                return QString();
            }
            strTermino += Texto::Trim(strValor);
        } else {
            strTermino += DialectoSQL::strLiteral(strValor);
        }
        // The separator is added only once there is a term before it, so neither end of the text
        // carries a stray AND.
        if (!strWhere.isEmpty()) strWhere += QStringLiteral(" AND ");
        strWhere += strTermino;
    }
    return strWhere;
}

// When a condition is refused the query is not run, and p_Datos is emptied so that the caller does
// not take rows of an earlier call for the answer.
bool clsInterfazAlmacDAO36::booRecuperarDatos(const Coleccion& p_Campos, const Coleccion& p_Tablas,
                                              const Coleccion& p_Opciones,
                                              const Coleccion& p_CamposOrdenacion, Coleccion& p_Datos) {
    bool booCorrecto = true;
    const QString strWhere = strConstruirWhere(p_Opciones, booCorrecto);
    if (!booCorrecto) {
        p_Datos.Vaciar();
        return false;
    }
    return m_sgbd->booRecuperarDatos(m_dtb.get(), p_Campos, p_Tablas, strWhere, p_CamposOrdenacion, p_Datos,
                                     QString());
}

// Fills lista with one entry per row of the table, sorted by strCampoOrden. The rows are read by
// position: 1 is the code, 2 and 3 the descriptions, and 4 the order field, which is selected only
// when it is to form the key. A failure halfway leaves the entries already added in lista.
bool clsInterfazAlmacDAO36::booCrearLista(Coleccion& lista, const QString& strCampoCodigo,
                                          bool booCodigoNumerico, const QString& strCampoDesCas,
                                          const QString& strCampoDesEus, const QString& strCampoOrden,
                                          const QString& strTabla, bool booKeyOrden) {
    Coleccion campos;
    campos.booAgregar(Variante(strCampoCodigo));
    campos.booAgregar(Variante(strCampoDesCas));
    campos.booAgregar(Variante(strCampoDesEus));
    if (booKeyOrden) campos.booAgregar(Variante(strCampoOrden));
    Coleccion tablas;
    tablas.booAgregar(Variante(strTabla));
    Coleccion orden;
    orden.booAgregar(Variante(strCampoOrden));
    Coleccion datos;
    if (!booRecuperarDatos(campos, tablas, Coleccion(), orden, datos)) return false;

    for (const Variante& v : datos) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        QString strCodigo = Texto::UCase(Texto::Trim(fila->Item(1).strCStr()));
        if (booCodigoNumerico)
            strCodigo = Texto::Trim(Variante(Texto::Val(strCodigo)).strCStr()); // "007" is 7
        auto entrada = Coleccion::Nueva();
        entrada->booAgregar(Variante(strCodigo), QStringLiteral("CODIGO"));
        entrada->booAgregar(fila->Item(2), QStringLiteral("DES_CAS"));
        entrada->booAgregar(fila->Item(3), QStringLiteral("DES_EUS"));
        // The key uses the normalised code, so with numeric codes the rows "007" and "7" both give
        // "K_7" and the second one makes the whole list fail. With booKeyOrden the order value
        // takes its place and must be unique in the same way.
        const QString strClave = QStringLiteral("K_") + (booKeyOrden ? fila->Item(4).strCStr() : strCodigo);
        if (!lista.booAgregar(Variante(entrada), strClave)) {
            Informar(ErroresBD::strTextoClaveRepetida(), QStringLiteral("Crear Lista"));
            return false;
        }
    }
    return true;
}

// The list is built apart and joins p_Listas only when complete, so a failed read adds nothing
// there. Its key is the name trimmed and in capitals: " paises " is stored as "PAISES", and a
// second list under that key is refused.
bool clsInterfazAlmacDAO36::booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                            bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                            const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                            const QString& p_strTabla, Coleccion& p_Listas,
                                            bool p_booKeyOrden) {
    auto lista = Coleccion::Nueva();
    if (!booCrearLista(*lista, p_strCampoCodigo, p_booCodigoNumerico, p_strCampoDesCas, p_strCampoDesEus,
                       p_strCampoOrden, p_strTabla, p_booKeyOrden))
        return false;
    if (!p_Listas.booAgregar(Variante(lista), Texto::UCase(Texto::Trim(p_strNombre)))) {
        Informar(ErroresBD::strTextoClaveRepetida(), QStringLiteral("Agregar Lista"));
        return false;
    }
    return true;
}

// Having no open database and failing the engine's check end in the same box; only a passed check
// returns early.
bool clsInterfazAlmacDAO36::booComprobarIntegridad() {
    ErrorBD error;
    if (!m_dtb)
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    else if (m_dtb->booComprobarIntegridad(error))
        return true;
    Plataforma::MsgBox(error.strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Critico,
                       Plataforma::strEnIdioma(QStringLiteral("Base de Datos"), QStringLiteral("Datu-basea")));
    return false;
}

// The null check has to come before the static form, which takes a reference to the database.
bool clsInterfazAlmacDAO36::booComprobarDiseño(const PlantillaBD& plantilla, const QStringList& tablasAparte,
                                               const QString& strIdioma, bool booAdmitirAñadidos) {
    if (m_dtb) return booComprobarDiseño(*m_dtb, plantilla, tablasAparte, strIdioma, booAdmitirAñadidos);
    Plataforma::MsgBox(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico,
                       strTituloDiseño());
    return false;
}

// The count of changes that the database reports is dropped here; callers learn only whether the
// design was accepted.
bool clsInterfazAlmacDAO36::booComprobarDiseño(BaseDatos& dtb, const PlantillaBD& plantilla,
                                               const QStringList& tablasAparte, const QString& strIdioma,
                                               bool booAdmitirAñadidos) {
    ErrorBD error;
    int32_t lngCambios = 0;
    // A template that could not be read holds nothing: nothing would be refused.
    if (plantilla.Objetos().empty())
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    else if (dtb.booComprobarDiseño(plantilla, tablasAparte, strIdioma, lngCambios, error,
                                    booAdmitirAñadidos))
        return true;
    Plataforma::MsgBox(error.strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Critico, strTituloDiseño());
    return false;
}

bool clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(Coleccion& p_Diseño) {
    return m_sgbd->booValidarDiseñoBaseDatos(m_dtb.get(), p_Diseño);
}

// Without an open database there is nothing to dereference, so the refusal is made here. The
// collection is emptied first, always taking item 1 because the rest move up, and the caller is
// left with no old rows.
bool clsInterfazAlmacDAO36::booCargarColeccion(Coleccion& p_Col, const QString& p_strSQL,
                                               int32_t p_lngMaximo) {
    if (!m_dtb) {
        while (p_Col.Count() > 0)
            p_Col.booQuitar(1);
        Plataforma::MsgBox(ErroresBD::strTextoError(ErroresBD::lngOBJETO_NO_VALIDO),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("booBAS_CargarColeccion"));
        return false;
    }
    return BFG_BAS::booBAS_CargarColeccion(*m_dtb, p_Col, p_strSQL, p_lngMaximo);
}

} // namespace ZJ05_GESBAS
