// The engine as a whole: its definitions, their initialisation and the saved sort order.
#include "clsConsultas.h"

#include "ApoyoConsultas.h"
#include "B_Utilidades_Comun.h"
#include "BaseDatos.h"
#include "ErroresBD.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "Twips.h"
#include "clsControlesVentana.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsModeloConsulta.h"

#include "DialectoSQL.h"

#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;
using namespace ApoyoConsultas;

// The additional totals start as an empty collection, not as a null pointer, and the row model
// exists from construction on, so Modelo() can dereference it without a test.
clsConsultas::clsConsultas()
    : colTotalesAdicionales(Coleccion::Nueva()), m_modelo(std::make_unique<clsModeloConsulta>()) {
    // The clock is a replaceable function: a caller that needs a fixed date and time in the page
    // headers assigns its own.
    Reloj = [] { return QDateTime::currentDateTime(); };
}

clsConsultas::~clsConsultas() {
    colCamposSeleccion.Vaciar();
    colCamposSalida.Vaciar();
    colResultadoConsulta.Vaciar();
    colOrdenConsulta.Vaciar();
    colCamposOrdenables.Vaciar();
    // Either pointer may still be null if the screen never opened that database. Closing acts on
    // the shared object, so another holder of the pointer finds it closed too.
    if (DtbEscritura) DtbEscritura->Cerrar();
    if (DtbLectura) DtbLectura->Cerrar();
}

clsModeloConsulta& clsConsultas::Modelo() {
    return *m_modelo;
}

// Hands out the stored definition itself, not a copy: what is changed through the pointer changes
// colCamposSalida.
std::shared_ptr<Coleccion> clsConsultas::Salida(int32_t lngPosicion) const {
    return colCamposSalida.Item(lngPosicion).colValor();
}

bool clsConsultas::booExisteCampoSeleccion(int32_t p_intIndice) const {
    return colCamposSeleccion.booExiste(strClaveSeleccion(p_intIndice));
}

// booFallo gathers the outcome of the steps. A failure skips the steps that rely on sound
// definitions, but the sortable fields and the saved order are still rebuilt before false is
// returned.
bool clsConsultas::booInicializar(iFormularioConsulta& p_Form, QTableView& p_objListView) {
    const QString strTitulo = QStringLiteral("Inicializar");
    QWidget& form = p_Form.Formulario();
    const QString strNombre = form.objectName();
    bool booFallo = false;

    // 1. The design size, which the layout keeps as its least.
    intAltoMinimo = intAltoAnterior = Plataforma::lngTwips(form.height());
    intAnchoMinimo = intAnchoAnterior = Plataforma::lngTwips(form.width());

    // 2. The selection fields, keyed by column name too.
    const QString strPantalla = ZJ05_GESBAS::DialectoSQL::strLiteral(strNombre);
    // Without the interface the failure set here also keeps step 4 from dereferencing the null
    // pointer.
    if (!goInterfazAlmacLectura) {
        Informar(strERR_SIN_OBJETO, strTitulo);
        booFallo = true;
    } else {
        goInterfazAlmacLectura->booRecuperarDatosSQL(
            QStringLiteral("SELECT NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL, OPERADOR"
                           " FROM CONSULTA_CAMPOS_SELECCION WHERE NOMBRE_PANTALLA = ") +
                strPantalla,
            colCamposSeleccion, true);
    }

    // 3. Each under "K_" and its box's index, in the order read.
    if (!booFallo) {
        // The rows are added again to a second collection because their keys depend on a value
        // inside each row. Walking and rekeying the same collection at once would disturb the
        // loop.
        Coleccion colClaves;
        for (const Variante& v : colCamposSeleccion) {
            int16_t intIndice = 0;
            if (!Variante(strCampo(v, intSEL_INDICE)).booCInt(intIndice)) {
                Informar(ZJ05_GESBAS::ErroresBD::strTextoTiposNoCoinciden(), strTitulo);
                booFallo = true;
                // The loop goes on after a bad index, so one run reports every faulty row.
                continue;
            }
            // Two rows with the same index would share one criteria box; the second is refused,
            // reported and left out.
            if (!colClaves.booAgregar(v, strClaveSeleccion(intIndice))) {
                Informar(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
                booFallo = true;
            }
        }
        colCamposSeleccion = std::move(colClaves);
    }

    // 4. The output columns in their order.
    if (!booFallo) {
        goInterfazAlmacLectura->booRecuperarDatosSQL(
            QStringLiteral(
                "SELECT NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR,"
                " ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP,"
                " TOTALIZAR, INVISIBLE, ORDEN FROM CONSULTA_CAMPOS_SALIDA WHERE NOMBRE_PANTALLA = ") +
                strPantalla + QStringLiteral(" ORDER BY ORDEN"),
            colCamposSalida, false);
    }

    // 5. The list's column of each visible one.
    if (!booFallo) {
        // Hidden columns take no number: definitions that are visible, hidden, visible get 1, 0
        // and 2.
        int16_t intColumna = 1;
        for (const Variante& v : colCamposSalida) {
            const auto def = v.colValor();
            if (!def) continue;
            const bool booVisible = strCampo(v, intSAL_INVISIBLE).isEmpty();
            // Any earlier number is removed first, since a key already present would make the
            // addition fail.
            def->booQuitar(strCOL_LIS);
            def->booAgregar(Variante(booVisible ? intColumna : int16_t{0}), strCOL_LIS);
            if (booVisible) ++intColumna;
        }
    }

    // 6. Special criteria stay out of sight outside development. A box that is missing is told
    // by the check below.
    if (!booFallo && !p_Form.booDesarrollo()) {
        const ZJ05_GESPAN::clsControlesVentana controles(form);
        for (const Variante& v : colCamposSeleccion) {
            if (strCampo(v, intSEL_ESPECIAL).isEmpty()) continue;
            int16_t intIndice = 0;
            // The result needs no test: step 3 has already converted each index, and a failure
            // there skips this step.
            Variante(strCampo(v, intSEL_INDICE)).booCInt(intIndice);
            if (auto* w = qobject_cast<QWidget*>(controles.pControl(strTXT, intIndice))) w->setVisible(false);
        }
    }

    // 7. The definitions against the data source and the screen.
    if (!booFallo && !booComprobarCampos(p_Form)) booFallo = true;

    // 8, 9. Always: the sortable fields and the saved sort order.
    ObtenerCamposOrdenarPor();
    // The form's object name picks the INI section, so each screen keeps its own order.
    LeerOrdenConsulta(QStringLiteral("Consultas_") + strNombre);

    // 10. The list's columns.
    if (!booFallo) ConfigurarListView(p_Form, p_objListView);
    return !booFallo;
}

void clsConsultas::LeerOrdenConsulta(const QString& p_strSeccion) {
    colOrdenConsulta.Vaciar();
    const QString strCarpeta = strCarpetaPrograma();
    // A missing key reads as "0", so a file without "NumeroCampos" gives an empty order.
    auto leer = [&](const QString& strClave) {
        return B_Utilidades_Comun::strLeerINI(strCarpeta, StrFicheroINI, p_strSeccion, strClave,
                                              QStringLiteral("0"));
    };
    int16_t intNumero = 0;
    // A count that is no number (a damaged file) is no saved order.
    if (!Variante(T::Trim(leer(QStringLiteral("NumeroCampos")))).booCInt(intNumero)) intNumero = 0;
    // With a count of 2 this reads Campo_1, Orden_1, Campo_2 and Orden_2; the order of the entries
    // is the sort priority. A zero or negative count reads nothing.
    for (int16_t n = 1; n <= intNumero; ++n) {
        auto entrada = Coleccion::Nueva();
        entrada->booAgregar(Variante(leer(QStringLiteral("Campo_%1").arg(n))), strCAMPO);
        entrada->booAgregar(Variante(leer(QStringLiteral("Orden_%1").arg(n))), strTIPO_ORDEN);
        colOrdenConsulta.booAgregar(Variante(entrada));
    }
}

// Emptying first lets it be called again without doubling entries. It needs colCamposSalida loaded
// and strIdioma set.
void clsConsultas::ObtenerCamposOrdenarPor() {
    colCamposOrdenables.Vaciar();
    for (const Variante& v : colCamposSalida) {
        if (!strCampo(v, intSAL_INVISIBLE).isEmpty()) continue;
        auto campo = Coleccion::Nueva();
        campo->booAgregar(Variante(strCampo(v, intSAL_NOMBRE_BD)), strCAMPO);
        // A language other than "C" or "E" leaves the entry without a description.
        if (strIdioma == u"C")
            campo->booAgregar(Variante(strCampo(v, intSAL_DES_CAS)), strDESCRIPCION);
        else if (strIdioma == u"E")
            campo->booAgregar(Variante(strCampo(v, intSAL_DES_EUS)), strDESCRIPCION);
        colCamposOrdenables.booAgregar(Variante(campo));
    }
}

// The inverse of the numbering done at initialisation: with definitions visible, hidden, visible,
// list column 2 gives position 3. Hidden definitions carry 0, so p_intColumna must be at least 1
// to find a visible one.
int16_t clsConsultas::intIdxColSalida(int16_t p_intColumna) const {
    int16_t intPosicion = 0;
    for (const Variante& v : colCamposSalida) {
        // Counted before the null test, so the result stays a valid position for Salida() even
        // after an entry without a definition.
        ++intPosicion;
        const auto def = v.colValor();
        if (def && def->Item(strCOL_LIS).intValor() == p_intColumna) return intPosicion;
    }
    return -1;
}

} // namespace PAZ83
