/*
 * Loads the viewer's record types from a database table into a collection keyed by code, and
 * answers questions about them. booCargar checks the table name, then the columns of the first
 * row, and only then turns the rows into ClsTipo objects in m_colTipos. The public lookups of a
 * type's data go through pTipoConAviso, which asks pTipo and shows a box when the code is unknown.
 * The language must be set before loading, since the description is picked then, while the
 * collective flag is read at each parent lookup and can change later.
 */
#include "ClsGestorTipos.h"

#include "BFG_BAS.h"
#include "B_Ventanas.h"
#include "ErroresBD.h"
#include "Texto.h"
#include "clsGesMSG.h"

namespace ZJ05_VISOR {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESPRE::B_Ventanas::MostrarInformacion;

namespace {

const QString strCARGAR = QStringLiteral("Cargar");

// The columns every row must have, in the table's order.
const QStringList lstCOLUMNAS = {QStringLiteral("TIPO_REG"),         QStringLiteral("PADRE_COLECTIVA"),
                                 QStringLiteral("PADRE_INDIVIDUAL"), QStringLiteral("EXCLUSIVO_COLECTIVAS"),
                                 QStringLiteral("CAMPO_CONTENIDO"),  QStringLiteral("DES_CAS"),
                                 QStringLiteral("DES_EUS")};

// Gives an empty text when the column is absent, so the caller cannot tell that from an empty
// value. booCargar therefore checks the columns before it relies on this.
QString strColumna(const Coleccion& fila, const QString& strNombre) {
    const Variante* v = fila.pItem(strNombre);
    return v != nullptr ? v->strValor() : QString();
}

} // namespace

ClsGestorTipos::ClsGestorTipos() = default;

// Ignores case and outer spaces, so " e " also counts as Basque. It decides only the language of
// the boxes.
bool ClsGestorTipos::booEuskera() const {
    return T::UCase(T::Trim(m_strIdioma)) == QLatin1String("E");
}

bool ClsGestorTipos::booCargar(ZJ05_GESBAS::BaseDatos& p_Dtb) {
    const QString strTabla = m_strNombre + QStringLiteral("_REGISTROS_TRATABLES");
    // The name goes into the statement as it stands: nothing but a plain name may.
    if (!ZJ05_GESPRE::clsGesMSG::booNombreSQLValido(strTabla)) {
        MostrarInformacion(
            booEuskera()
                ? QStringLiteral("Erregistro motak ezin dira kargatu: '%1' taularen izena ez da "
                                 "baliozkoa (letrak, zifrak eta '_' bakarrik).")
                      .arg(strTabla)
                : QStringLiteral("No se pueden cargar los tipos de registro: el nombre de tabla '%1' "
                                 "no es válido (sólo admite letras, cifras y '_').")
                      .arg(strTabla),
            strCARGAR);
        return false;
    }
    Coleccion filas;
    if (!BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas, QStringLiteral("SELECT * FROM ") + strTabla, 0))
        return false;

    // Every row of the statement has the same columns: a missing one is told once.
    if (const Variante* pPrimera = filas.pItem(1)) {
        const std::shared_ptr<Coleccion> primera = pPrimera->colValor();
        bool booCompleta = primera != nullptr;
        for (const QString& strColumnaFalta : lstCOLUMNAS) {
            // No early exit: each missing column gets its own box, so all are known after one
            // attempt. If the row holds no collection, all seven count as missing.
            if (primera && primera->booExiste(strColumnaFalta)) continue;
            booCompleta = false;
            MostrarInformacion(
                booEuskera()
                    ? QStringLiteral("'%1' taulak ez du '%2' zutabea.").arg(strTabla, strColumnaFalta)
                    : QStringLiteral("La tabla '%1' no tiene la columna '%2'.")
                          .arg(strTabla, strColumnaFalta),
                strCARGAR);
        }
        // Nothing has been added to m_colTipos at this point, so an incomplete table leaves the
        // collection as it was.
        if (!booCompleta) return false;
    }

    // From here a faulty row makes the result false but does not stop the load, so false can come
    // with most types in place.
    bool booRes = true;
    const QString strColumnaDes =
        m_strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS");
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        if (!fila) continue;
        auto tipo = std::make_shared<ClsTipo>();
        tipo->strTipo = strColumna(*fila, QStringLiteral("TIPO_REG"));
        tipo->strTipoPadreColectivo = strColumna(*fila, QStringLiteral("PADRE_COLECTIVA"));
        tipo->strTipoPadreIndividual = strColumna(*fila, QStringLiteral("PADRE_INDIVIDUAL"));
        // Only "S", in either case and with or without outer spaces, means yes. Anything else, an
        // empty value included, means no.
        tipo->booExclusivoColectivas =
            T::UCase(T::Trim(strColumna(*fila, QStringLiteral("EXCLUSIVO_COLECTIVAS")))) ==
            QLatin1String("S");
        tipo->strCampoContenido = strColumna(*fila, QStringLiteral("CAMPO_CONTENIDO"));
        tipo->strDescripcion = strColumna(*fila, strColumnaDes);
        // A type never hangs from itself.
        if (tipo->strTipoPadreColectivo == tipo->strTipo) tipo->strTipoPadreColectivo.clear();
        if (tipo->strTipoPadreIndividual == tipo->strTipo) tipo->strTipoPadreIndividual.clear();
        if (tipo->strTipo.isEmpty()) {
            // A type without a code could never be found.
            MostrarInformacion(booEuskera() ? QStringLiteral("'%1' taulako errenkada batek ez du erregistro "
                                                             "motaren koderik (TIPO_REG).")
                                                  .arg(strTabla)
                                            : QStringLiteral("Una fila de la tabla '%1' no tiene código de "
                                                             "tipo de registro (TIPO_REG).")
                                                  .arg(strTabla),
                               strCARGAR);
            booRes = false;
            continue;
        }
        // The collection refuses a key it already holds, so the first row with a code wins and the
        // later one is dropped with its object.
        if (!m_colTipos.booAgregar(Variante(tipo), tipo->strTipo)) {
            MostrarInformacion(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() +
                                   (booEuskera() ? QStringLiteral(" (erregistro mota: '%1')")
                                                 : QStringLiteral(" (tipo de registro '%1')"))
                                       .arg(tipo->strTipo),
                               strCARGAR);
            booRes = false;
        }
    }
    return booRes;
}

ClsTipo* ClsGestorTipos::pTipo(const QString& p_strTipo) const {
    const Variante* v = m_colTipos.pItem(p_strTipo);
    // The temporary shared pointer ends with this line, but the collection holds its own. The
    // plain pointer is therefore good only while the type stays in m_colTipos, and callers must
    // not delete it.
    return v != nullptr ? v->objComo<ClsTipo>().get() : nullptr;
}

// A const method that hands out a modifiable type: the collection does not change, but the object
// it points to can. strValorUltimaInsercion depends on this to store its value.
ClsTipo* ClsGestorTipos::pTipoConAviso(const QString& p_strTipo, const QString& p_strTitulo) const {
    ClsTipo* t = pTipo(p_strTipo);
    if (t == nullptr)
        MostrarInformacion(booEuskera()
                               ? QStringLiteral("Ez dago '%1' erregistro motarik.").arg(p_strTipo)
                               : QStringLiteral("No existe el tipo de registro '%1'.").arg(p_strTipo),
                           p_strTitulo);
    return t;
}

// An empty answer has two meanings, a type without a parent or an unknown code, and only the
// second shows a box. The flag is read at each call, so the same type can give different parents
// for different files.
QString ClsGestorTipos::strObtenerTipoPadre(const QString& p_strTipo) const {
    const ClsTipo* t = pTipoConAviso(p_strTipo, QStringLiteral("Obtener Tipo Padre"));
    if (t == nullptr) return {};
    return m_booFicheroColectivo ? t->strTipoPadreColectivo : t->strTipoPadreIndividual;
}

QString ClsGestorTipos::strObtenerCampoContenido(const QString& p_strTipo) const {
    const ClsTipo* t = pTipoConAviso(p_strTipo, QStringLiteral("Obtener Campo Contenido"));
    return t != nullptr ? t->strCampoContenido : QString();
}

QString ClsGestorTipos::strObtenerDescripcion(const QString& p_strTipo) const {
    const ClsTipo* t = pTipoConAviso(p_strTipo, QStringLiteral("Obtener Campo Contenido"));
    return t != nullptr ? t->strDescripcion : QString();
}

bool ClsGestorTipos::booExclusivoColectivas(const QString& p_strTipo) const {
    const ClsTipo* t = pTipoConAviso(p_strTipo, QString());
    // An unknown code answers false, the same as a type that is not exclusive. The null test comes
    // first so that t is not read when there is none.
    return t != nullptr && t->booExclusivoColectivas;
}

// Overwrites the previous value, so only the latest is kept. An unknown code stores nothing and
// shows a box.
void ClsGestorTipos::strValorUltimaInsercion(const QString& p_strTipo, const QString& p_strValor) {
    if (ClsTipo* t = pTipoConAviso(p_strTipo, QStringLiteral("Actualizar Valor")))
        t->strUltimoValorIns = p_strValor;
}

// Empty until a value has been stored for the type, and also for an unknown code, after its box.
QString ClsGestorTipos::strValorUltimaInsercion(const QString& p_strTipo) const {
    const ClsTipo* t = pTipoConAviso(p_strTipo, QStringLiteral("Actualizar Valor"));
    return t != nullptr ? t->strUltimoValorIns : QString();
}

} // namespace ZJ05_VISOR
