/*
 * Loads the error catalogue from a database into keyed collections and answers lookups from them.
 * The table names and the path have to be set before booInicializar, which opens the database,
 * loads the errors and then the objects with their fields, and closes it again; lookups afterwards
 * work from memory. Failures are shown in an information box titled after the step concerned, and
 * the caller gets false or an empty pointer. The manager also makes the error lists, handing each
 * a shared pointer to itself.
 */
#include "clsGestorErrores.h"

#include "BFG_BAS.h"
#include "BFG_COL.h"
#include "BaseDatos.h"
#include "Carpetas.h"
#include "MotorBD.h"
#include "Texto.h"
#include "UtilErrores.h"
#include "clsListaErrores.h"

#include <QFileInfo>

namespace ZJ05_GESERR {

namespace {

const QString strTIT_ABRIR = QStringLiteral("Abrir Base Datos");
const QString strTIT_ERRORES = QStringLiteral("Cargar Errores");
const QString strTIT_OBJETOS = QStringLiteral("Cargar Objetos - Campos");
const QString strTIT_CAMPOS = QStringLiteral("Cargar Campos");

// A column read as a 32-bit integer, by the platform's conversion; the box of the loading
// routine when it is no number.
bool booLeerEntero(const QString& strTexto, const QString& strTitulo, int32_t& lngValor) {
    if (Plataforma::Variante(strTexto).booCLng(lngValor)) return true;
    // Numeric text that fails to convert is reported as an overflow, other text as a type
    // mismatch: "3000000000" is a number but exceeds the 32-bit limit of 2147483647.
    Util::Informar(Plataforma::Texto::booIsNumeric(strTexto) ? QStringLiteral("Desbordamiento")
                                                             : QStringLiteral("No coinciden los tipos"),
                   strTitulo);
    return false;
}

QString strLiteral(const QString& strTexto) {
    QString s = strTexto;
    // Doubles each quote so that the text stays inside its SQL literal: D'A becomes D''A.
    return s.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString strConsultaFallida(const QString& strSQL) {
    return QStringLiteral("No se ha podido ejecutar la consulta [ ") + strSQL +
           QStringLiteral(" ] en la base de datos");
}

// The library's database engine, made at its first use.
ZJ05_GESBAS::MotorBD& Motor() {
    // A local static is built once, on the first call, and lives until the program's static
    // objects are destroyed, so later openings reuse the same engine.
    static ZJ05_GESBAS::MotorBD motor;
    return motor;
}

// The rows of a statement as the row helper reads them; a failure shows the helper's box and
// then the catalogue's.
bool booLeerFilas(ZJ05_GESBAS::BaseDatos& dtb, const QString& strSQL, const QString& strTitulo,
                  Plataforma::Coleccion& colFilas) {
    if (BFG_BAS::booBAS_CargarColeccion(dtb, colFilas, strSQL, 0)) return true;
    Util::Informar(strConsultaFallida(strSQL), strTitulo);
    return false;
}

// A value of a row, by position (1 = the first column).
QString strValor(const Plataforma::Variante& varFila, int32_t lngColumna) {
    const std::shared_ptr<Plataforma::Coleccion> colFila = varFila.colValor();
    // A row value that holds no collection reads as empty text.
    return colFila ? colFila->Item(lngColumna).strValor() : QString();
}

} // namespace

clsGestorErrores::clsGestorErrores() = default;
clsGestorErrores::~clsGestorErrores() = default;

void clsGestorErrores::strBDL(const QString& v) {
    m_strBDL = v;
    // The path is also kept in its own letter case, because booInicializar upper-cases m_strBDL
    // and the exact spelling matters on a case-sensitive file system.
    m_strRutaDada = Plataforma::Texto::Trim(v);
}

std::shared_ptr<clsDefError> clsGestorErrores::objDefError(int32_t p_lngCodigoError) const {
    std::shared_ptr<clsDefError> objDef;
    // The key is the code in decimal text, the same form under which booCargarErrores stores it.
    if (const Plataforma::Variante* pItem = m_colErrores.pItem(QString::number(p_lngCodigoError)))
        objDef = pItem->objComo<clsDefError>();
    if (!objDef)
        Util::Informar(QStringLiteral("No existe el error con código ") + QString::number(p_lngCodigoError) +
                           QStringLiteral(" en la tabla de errores ") +
                           Util::strNormalizar(m_strTablaErrores),
                       QStringLiteral("Propiedad Obtener Error"));
    return objDef;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(QString& p_strNombreObjeto) const {
    // The caller's string is changed too, so it holds the normalised name whether or not the
    // object is found.
    p_strNombreObjeto = Util::strNormalizar(p_strNombreObjeto);
    std::shared_ptr<clsDefObjeto> objDef;
    if (const Plataforma::Variante* pItem = m_colObjetos.pItem(p_strNombreObjeto))
        objDef = pItem->objComo<clsDefObjeto>();
    if (!objDef)
        Util::Informar(QStringLiteral("No existe el objeto ") + p_strNombreObjeto +
                           QStringLiteral(" en la tabla de objetos ") +
                           Util::strNormalizar(m_strTablaObjetos),
                       QStringLiteral("Propiedad Obtener Objeto"));
    return objDef;
}

std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(QString& p_strNombreObjeto,
                                                           QString& p_strNombreCampo) const {
    p_strNombreObjeto = Util::strNormalizar(p_strNombreObjeto);
    // Done before the object is looked up, so the caller gets both names normalised even when the
    // object does not exist.
    p_strNombreCampo = Util::strNormalizar(p_strNombreCampo);
    const std::shared_ptr<clsDefObjeto> objObjeto = objDefObjeto(p_strNombreObjeto);
    // objDefObjeto has already shown its box, so no second one about the field follows.
    if (!objObjeto) return nullptr;
    return objObjeto->objCampo(p_strNombreCampo);
}

bool clsGestorErrores::booInicializar() {
    m_strTablaErrores = Util::strNormalizar(m_strTablaErrores);
    m_strTablaObjetos = Util::strNormalizar(m_strTablaObjetos);
    m_strTablaMaestroObjetos = Util::strNormalizar(m_strTablaMaestroObjetos);
    m_strBDL = Util::strNormalizar(m_strBDL);

    // Without an open database neither loader may run, since both use m_dtb without testing it.
    if (!booAbrirBD()) return false;
    bool booBien = booCargarErrores();
    // The objects are loaded even when the errors failed, so one run reports the problems of both,
    // and the database is closed on either outcome.
    if (!booCargarObjetos()) booBien = false;
    CerrarBD();
    return booBien;
}

bool clsGestorErrores::booAbrirBD() {
    // The path as it was set; when that names no file, the upper-cased path resolved against the
    // folders without regard to case.
    QString strRuta = Plataforma::strRutaNativa(m_strRutaDada);
    if (strRuta.isEmpty() || !QFileInfo(strRuta).isFile())
        strRuta = Plataforma::strResolverMayusculas(Plataforma::strRutaNativa(m_strBDL));
    ZJ05_GESBAS::ErrorBD error;
    m_dtb = Motor().AbrirBaseDatos(strRuta, false, true, error);
    if (!m_dtb) {
        // The engine's own description is shown as it came.
        Util::Informar(error.strDescripcion, strTIT_ABRIR);
        return false;
    }
    return true;
}

void clsGestorErrores::CerrarBD() {
    if (m_dtb) m_dtb->Cerrar();
    // The pointer is dropped after closing, so m_dtb is set only while the database is open.
    m_dtb.reset();
}

bool clsGestorErrores::booCargarErrores() {
    const QString strTabla = Util::strNormalizar(m_strTablaErrores);
    if (!BFG_BAS::booExisteTabla(*m_dtb, m_strTablaErrores)) {
        Util::Informar(QStringLiteral("No existe la tabla de errores ") + strTabla +
                           QStringLiteral(" en la base de datos"),
                       strTIT_ERRORES);
        return false;
    }
    const QString strSQL = QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM ") +
                           m_strTablaErrores + QStringLiteral(" ORDER BY ORDEN");
    Plataforma::Coleccion filas;
    if (!booLeerFilas(*m_dtb, strSQL, strTIT_ERRORES, filas)) return false;

    // A bad number does not end the loop: later rows are still read so that their faults are
    // reported too. If row 3 has a bad order, rows 1 and 2 stay in the collection, and row 4
    // onwards is checked but not added.
    bool booBien = true;
    for (const Plataforma::Variante& fila : filas) {
        auto objDef = std::make_shared<clsDefError>();
        int32_t lngNumero = 0;
        if (booLeerEntero(strValor(fila, 1), strTIT_ERRORES, lngNumero))
            objDef->lngCodigo(lngNumero);
        else
            booBien = false;
        objDef->strDesCas(strValor(fila, 2));
        objDef->strDesEus(strValor(fila, 3));
        lngNumero = 0;
        if (booLeerEntero(strValor(fila, 5), strTIT_ERRORES, lngNumero))
            objDef->lngOrden(lngNumero);
        else
            booBien = false;

        Plataforma::Variante varTipo(strValor(fila, 4));
        // An unknown type, unlike a bad number, ends the load at once; rows added before it stay.
        if (!objDef->booValidarTipoError(varTipo)) {
            Util::Informar(QStringLiteral("El tipo de error ") + Util::strNormalizar(strValor(fila, 4)) +
                               QStringLiteral(" es inválido"),
                           strTIT_ERRORES);
            return false;
        }
        // Read again from the row, because the check above has replaced varTipo with its
        // normalised form, while the definition keeps the text as read.
        objDef->strTipo(strValor(fila, 4));

        if (!booBien) continue; // after a bad number no row is added
        const QString strClave = QString::number(objDef->lngCodigo());
        // Tested before adding so that the box can name the repeated code. Rows skipped after a
        // bad number do not get this far, so their repeats go unreported.
        if (BFG_COL::booExisteClave(strClave, m_colErrores)) {
            Util::Informar(QStringLiteral("El error con código ") + strClave +
                               QStringLiteral(" ya existe en la tabla de errores ") + strTabla +
                               QStringLiteral(" de la base de datos"),
                           strTIT_ERRORES);
            return false;
        }
        m_colErrores.booAgregar(Plataforma::Variante(objDef), strClave);
    }
    return booBien;
}

bool clsGestorErrores::booCargarObjetos() {
    const QString strTabla = Util::strNormalizar(m_strTablaMaestroObjetos);
    if (!BFG_BAS::booExisteTabla(*m_dtb, m_strTablaMaestroObjetos)) {
        Util::Informar(QStringLiteral("No existe la tabla maestro ") + strTabla +
                           QStringLiteral(" en la base de datos"),
                       strTIT_OBJETOS);
        return false;
    }
    const QString strSQL = QStringLiteral("SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM ") +
                           m_strTablaMaestroObjetos + QStringLiteral(" ORDER BY ORDEN");
    Plataforma::Coleccion filas;
    if (!booLeerFilas(*m_dtb, strSQL, strTIT_OBJETOS, filas)) return false;

    bool booBien = true;
    for (const Plataforma::Variante& fila : filas) {
        auto objDef = std::make_shared<clsDefObjeto>();
        objDef->strNombre = strValor(fila, 1);
        objDef->strDesCas = strValor(fila, 2);
        objDef->strDesEus = strValor(fila, 3);
        int32_t lngOrden = 0;
        if (booLeerEntero(strValor(fila, 4), strTIT_OBJETOS, lngOrden))
            objDef->lngOrden = lngOrden;
        else
            booBien = false;

        // One query per object. It runs even after a bad object order, so that faults among the
        // fields are shown as well.
        std::unique_ptr<Plataforma::Coleccion> colCampos = colCargarCampos(objDef->strNombre);
        if (!colCampos) return false; // colCargarCampos has said why
        // Takes over the contents; the emptied holder is destroyed at the end of the pass.
        objDef->colCampos = std::move(*colCampos);

        // As with the errors, nothing is added from the first bad order onwards, while the objects
        // already loaded stay.
        if (!booBien) continue;
        if (BFG_COL::booExisteClave(objDef->strNombre, m_colObjetos)) {
            Util::Informar(QStringLiteral("El objeto ") + objDef->strNombre +
                               QStringLiteral(" ya existe en la tabla de maestro ") + strTabla +
                               QStringLiteral(" de la base de datos"),
                           strTIT_OBJETOS);
            return false;
        }
        m_colObjetos.booAgregar(Plataforma::Variante(objDef), objDef->strNombre);
    }
    return booBien;
}

std::unique_ptr<Plataforma::Coleccion> clsGestorErrores::colCargarCampos(const QString& strObjetoLeido) {
    const QString strObjeto = Util::strNormalizar(strObjetoLeido);
    auto colCampos = std::make_unique<Plataforma::Coleccion>();
    // Tested on each call, that is once per object read; with an empty object master a missing
    // field table is not noticed.
    if (!BFG_BAS::booExisteTabla(*m_dtb, m_strTablaObjetos)) {
        Util::Informar(QStringLiteral("No existe la tabla de objetos ") +
                           Util::strNormalizar(m_strTablaObjetos) + QStringLiteral(" en la base de datos"),
                       strTIT_CAMPOS);
        return nullptr;
    }
    // The normalised object name is compared with the column, not the name as it was read.
    const QString strSQL = QStringLiteral("SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM ") + m_strTablaObjetos +
                           QStringLiteral(" WHERE OBJETO = '") + strLiteral(strObjeto) + QStringLiteral("'") +
                           QStringLiteral(" ORDER BY ORDEN");
    Plataforma::Coleccion filas;
    // An object without rows is no failure: it gets an empty collection. A null result is kept for
    // failures, after their box has been shown.
    if (!booLeerFilas(*m_dtb, strSQL, strTIT_CAMPOS, filas)) return nullptr;

    bool booBien = true;
    for (const Plataforma::Variante& fila : filas) {
        auto objCampo = std::make_shared<clsDefCampo>();
        objCampo->strNombre = strValor(fila, 1);
        objCampo->strDesCas = strValor(fila, 2);
        objCampo->strDesEus = strValor(fila, 3);
        int32_t lngOrden = 0;
        if (booLeerEntero(strValor(fila, 4), strTIT_CAMPOS, lngOrden))
            objCampo->lngOrden = lngOrden;
        else
            booBien = false;
        // A field with a bad order also reaches this test and is added, unlike in the other two
        // loaders, so repeated names are still found after a bad number.
        if (BFG_COL::booExisteClave(objCampo->strNombre, *colCampos)) {
            Util::Informar(
                QStringLiteral("El campo ") + objCampo->strNombre + QStringLiteral(" del objeto ") +
                    strObjeto + QStringLiteral(" ya existe en la tabla de objetos ") +
                    Util::strNormalizar(m_strTablaObjetos) + QStringLiteral(" de la base de datos"),
                strTIT_CAMPOS);
            return nullptr;
        }
        colCampos->booAgregar(Plataforma::Variante(objCampo), objCampo->strNombre);
    }
    // One bad order discards all the fields of the object, and booCargarObjetos then stops.
    if (!booBien) return nullptr;
    return colCampos;
}

std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores() {
    // The lock gives nothing when no shared_ptr owns the manager, for instance one made on the
    // stack. That case ends in a box, where shared_from_this would throw.
    std::shared_ptr<clsGestorErrores> objYo = weak_from_this().lock();
    if (!objYo) {
        Util::Informar(QStringLiteral("El gestor de errores no se ha creado como objeto compartido"),
                       QStringLiteral("Crear Lista Errores"));
        return nullptr;
    }
    // The list receives a shared pointer, moved in to spare a change of the reference count.
    return std::make_shared<clsListaErrores>(std::move(objYo));
}

} // namespace ZJ05_GESERR
