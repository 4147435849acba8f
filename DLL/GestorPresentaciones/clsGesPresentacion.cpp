/*
 * Runs one presentation: it loads fields, combos and messages from a definition database, keeps
 * the filters and the sort order, builds the list's statement and shows the windows around it.
 * booCargarConfiguracion comes first, once the name, language and database path are set; it also
 * applies the user's saved settings and opens the working database. strSQL_SELECT and
 * booCargarDeclaraciones then work from m_colCampos and m_colOrden, which share their field
 * objects with the combos. Cerrar saves the settings and releases windows and collections; after
 * it the manager refuses to load or to show the selection.
 */
#include "clsGesPresentacion.h"

#include "BFG_BAS.h"
#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "BFG_FOR.h"
#include "B_Utilidades_Comun.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_AVANCE.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_DARIZIDOM.h"
#include "F_IMPRESORA.h"
#include "F_MOSTRAR.h"
#include "F_SELECCION.h"
#include "Ini.h"
#include "MotorBD.h"
#include "Texto.h"
#include "VentanaPrincipal.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using B_Ventanas::MostrarInformacion;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// These names are the format of the settings file, shared by loading and saving: changing one cuts
// users off from what they have saved. The blank at the end of "Campo Ordenacion " separates it
// from the number, as in "Campo Ordenacion 1".
const QString strSECCION_PRINCIPAL = QStringLiteral("Gestion de Presentaciones");
const QString strCLAVE_NUMERO_CAMPOS = QStringLiteral("Numero Campos");
const QString strCLAVE_NUMERO_ORDEN = QStringLiteral("Numero Campos Ordenacion");
const QString strCLAVE_CAMPO_ORDEN = QStringLiteral("Campo Ordenacion ");
const QString strCLAVE_NOMBRE = QStringLiteral("Nombre");
const QString strCLAVE_VALOR = QStringLiteral("Valor Seleccion");

// The bound is exclusive: file counters run from 1 to 4999.
constexpr int32_t lngMAXIMO_CONTADOR = 5000;

// The column list of a set of fields, joined by a comma.
QString strListaCampos(const ColeccionCampos& campos) {
    QStringList l;
    for (const auto& c : campos)
        l << c->strCampoTabla();
    return l.join(u',');
}

// The leading number of a setting ("12 campos" 12), 0 when it has none or does not fit.
int32_t lngNumeroINI(const QString& strValor) {
    // A negative number becomes 0 as well, so the loops that count up to it do not run.
    int32_t lng = 0;
    return T::booValLong(strValor, lng) ? std::max<int32_t>(lng, 0) : 0;
}

// A box with an OK button, no icon and no title of its own.
void Avisar(const QString& strTexto) {
    Plataforma::MsgBox(strTexto);
}

} // namespace

clsGesPresentacion::clsGesPresentacion() {
    m_strFicConfiguracion =
        BFG_FIC::strComponerRuta(Plataforma::strCarpetaPrograma(), QStringLiteral("ZJ05_GESPRE.INI"));
    m_frmImpresora = std::make_unique<F_IMPRESORA>();
    m_frmAvance = std::make_unique<F_AVANCE>();
    m_frmAvisoCartaPago = std::make_unique<F_AVISOFORMAPAGO>();
    m_frmAvisoCartaPago->objGesPresentacion = this;
    m_frmCambiarFP = std::make_unique<F_CAMBIARFP>();
    m_frmCambiarFP->objGesPresentacion = this;
    m_objArbolErrores = std::make_unique<clsArbolErrores>();
    m_objArbolErrores->strModelo(m_strModelo);
    m_objGestorMensajes = std::make_unique<clsGesMSG>();
    // The window only borrows the message table, so Cerrar has to release the window before the
    // table.
    m_frmImpresora->objGestorMensajes = m_objGestorMensajes.get();
}

F_SELECCION* clsGesPresentacion::frmSeleccion() const {
    // Null until the selection is first shown and again once its window is gone.
    return m_frmSeleccion.data();
}

clsGesPresentacion::~clsGesPresentacion() {
    Cerrar();
}

void clsGesPresentacion::Cerrar() {
    if (m_booCerrado) return;
    // Set before any work, so that a call arriving while the window is being closed returns at
    // once. It also makes the destructor's call do nothing after an explicit Cerrar.
    m_booCerrado = true;
    // Only a completely loaded configuration is saved; after a failed load an incomplete set of
    // fields would replace the user's settings. It has to happen before the collections are
    // emptied below.
    if (m_booConfiguracionCargada) GuardarConfiguracionPersonal();
    // A window still running (the run called this from inside its handler) is closed, and goes
    // once its handler has returned.
    if (m_frmSeleccion) {
        F_SELECCION* frm = m_frmSeleccion.data();
        // Cleared before the window is unloaded, so that frmSeleccion already gives null to code
        // that runs meanwhile.
        m_frmSeleccion.clear();
        frm->booDescargar(true);
        // With deleteLater the window can outlive this call and even the manager, so it must not
        // keep a pointer back.
        frm->objGesPresentacion = nullptr;
        if (m_booMostrando)
            frm->deleteLater();
        else
            delete frm;
    }
    // Combos and sort order share ownership of the fields, so emptying this collection alone does
    // not yet destroy those they still hold.
    m_colCampos.Vaciar();
    m_colCombos.Vaciar();
    m_colDeclaraciones.Vaciar();
    m_colOrden.Vaciar();
    m_objPresentacion.reset();
    m_objGrabDatosBanco.reset();
    m_frmImpresora.reset();
    m_frmAvance.reset();
    m_frmAvisoCartaPago.reset();
    m_frmCambiarFP.reset();
    m_objGestorMensajes.reset();
    m_objArbolErrores.reset();
    // The database is closed but the pointer is kept, so a test for null does not tell whether it
    // can be used; booCargarDeclaraciones asks booAbierta too.
    if (m_dtbW) m_dtbW->Cerrar();
}

QString clsGesPresentacion::strSeccionPrincipal() const {
    // For a definition named "LISTA" this gives "Gestion de Presentaciones - LISTA", so several
    // definitions can share one settings file.
    return strSECCION_PRINCIPAL + QStringLiteral(" - ") + m_strNombre;
}

bool clsGesPresentacion::booCargarConfiguracion(const QString& p_strBDL) {
    const QString strTitulo = QStringLiteral("Cargar Configuracion Gestor de Presentacion");
    const B_Ventanas::RelojDeArena reloj;
    // A failure is noted instead of returned at once: the steps that depend on it are skipped, but
    // the definition database still gets closed and the working one opened.
    bool booFallo = false;
    if (m_booCerrado) {
        MostrarInformacion(QStringLiteral("El gestor de presentaciones ya está cerrado."), strTitulo);
        return false;
    }
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtbL = motor.AbrirBaseDatos(p_strBDL, false, true, error);
    if (!dtbL) {
        MostrarInformacion(error.strDescripcion, strTitulo);
        booFallo = true;
    }
    // The definition's name makes the names of its tables.
    if (!booFallo && !clsGesMSG::booNombreSQLValido(m_strNombre)) {
        MostrarInformacion(QStringLiteral("El nombre de la definición '%1' no es válido (sólo admite letras, "
                                          "cifras y '_').")
                               .arg(m_strNombre),
                           strTitulo);
        booFallo = true;
    }
    bool booMensajes = false;
    if (!booFallo) {
        // The language and table name are passed on here because both may have been set after the
        // constructor made the message table.
        m_objGestorMensajes->strIdioma(m_strIdioma);
        m_objGestorMensajes->strTabla(m_strNombre + QStringLiteral("_MENSAJES"));
        m_objGestorMensajes->strCampoCas(QStringLiteral("DES_CAS"));
        m_objGestorMensajes->strCampoEus(QStringLiteral("DES_EUS"));
        booMensajes = m_objGestorMensajes->booCargar(*dtbL);
        if (!booMensajes) booFallo = true;
    }
    if (!booFallo && !booCargarCampos(*dtbL)) booFallo = true;
    // The fields have to be in place by now: each combo looks up its code and description field
    // among them, and an unknown name fails the load.
    if (!booFallo && !booCargarCombos(*dtbL)) booFallo = true;
    if (!booFallo) m_objArbolErrores->strModelo(m_strModelo);
    if (!booFallo) {
        // The definition's order goes in first as the default; the saved settings replace it only
        // if they hold an order of their own.
        CargarOrdenacionInicial();
        CargarConfiguracionPersonal();
        m_booConfiguracionCargada = true;
    }
    if (dtbL) dtbL->Cerrar();

    // The working database, also after a failed definition.
    if (m_dtbW) m_dtbW->Cerrar();
    // The earlier database is closed before this one opens, so a repeated load does not hold both.
    // On failure the pointer is null, which CargarValores checks for.
    m_dtbW = motor.AbrirBaseDatos(m_strBD, m_booExclusivo, false, error);
    if (!m_dtbW) {
        MostrarInformacion(error.strDescripcion, strTitulo);
        booFallo = true;
    }
    // The entries can be read only now that the working database is open. The loop also runs after
    // a failure, since a combo still needs its entry for all values.
    for (const auto& combo : m_colCombos)
        combo->CargarValores();
    // Without a message table each look-up would only say that the text is missing.
    if (booMensajes) {
        // Kept for booMostrarConexionDariziDom. They are taken in the language set at this moment;
        // a later change of language does not translate them.
        m_strMensajePregunta = m_objGestorMensajes->strMensaje(QStringLiteral("M_DARIZIDOM_PREGUNTA"));
        m_strMensajeCheck = m_objGestorMensajes->strMensaje(QStringLiteral("M_DARIZIDOM_CHECK"));
        m_strMensajeAviso = m_objGestorMensajes->strMensaje(QStringLiteral("M_DARIZIDOM_AVISO"));
    }
    return !booFallo;
}

bool clsGesPresentacion::booCargarCampos(ZJ05_GESBAS::BaseDatos& dtb) {
    Coleccion filas;
    // ORDEN decides the order of the fields, and with it the order of the columns in the statement
    // and the numbering of the field sections in the settings file.
    if (!BFG_BAS::booBAS_CargarColeccion(
            dtb, filas,
            QStringLiteral("SELECT * FROM ") + m_strNombre + QStringLiteral("_CAMPOS ORDER BY ORDEN"), 0))
        return false;
    bool booBien = true;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        auto campo = std::make_shared<clsCampoConsulta>();
        campo->objGesPresentacion = this;
        // A faulty row is left out and the reading goes on, so the faults of several rows are told
        // in one run. The result is false all the same.
        if (!fila || !campo->booCargar(*fila)) {
            booBien = false;
            continue;
        }
        // The name is the key by which combos, sort order and saved settings find the field, so a
        // second field with the same name is refused and the first stays.
        if (!m_colCampos.booAgregar(campo, campo->strNombre)) {
            MostrarInformacion(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() + QStringLiteral(" (campo '") +
                                   campo->strNombre + QStringLiteral("')"),
                               QStringLiteral("Cargar Campos"));
            booBien = false;
        }
    }
    return booBien;
}

bool clsGesPresentacion::booCargarCombos(ZJ05_GESBAS::BaseDatos& dtb) {
    Coleccion filas;
    if (!BFG_BAS::booBAS_CargarColeccion(
            dtb, filas,
            QStringLiteral("SELECT * FROM ") + m_strNombre + QStringLiteral("_COMBOS ORDER BY ORDEN"), 0))
        return false;
    bool booBien = true;
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        auto combo = std::make_shared<clsComboConsulta>();
        combo->objGesPresentacion = this;
        // A combo whose code or description field is unknown fails here, so those that enter the
        // collection have both pointers set.
        if (!fila || !combo->booCargar(*fila)) {
            booBien = false;
            continue;
        }
        if (!m_colCombos.booAgregar(combo, combo->strNombre)) {
            MostrarInformacion(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida() + QStringLiteral(" (combo '") +
                                   combo->strNombre + QStringLiteral("')"),
                               QStringLiteral("Cargar Combos"));
            booBien = false;
        }
    }
    return booBien;
}

void clsGesPresentacion::CargarOrdenacionInicial() {
    m_colOrden.Vaciar();
    // For each position the first field that asks for it; equal positions keep the first only.
    std::vector<std::shared_ptr<clsCampoConsulta>> posiciones(static_cast<size_t>(m_colCampos.Count()) + 1);
    // Index 0 stays unused so that position i is index i. With fields A, B and C asking for 2, 1
    // and 2, B takes position 1, A takes 2 and C is left out: the order is B, A. Positions below 1
    // or above the number of fields are ignored.
    for (const auto& c : m_colCampos) {
        const int i = c->intOrdenInicial;
        if (i >= 1 && i <= m_colCampos.Count() && !posiciones[static_cast<size_t>(i)])
            posiciones[static_cast<size_t>(i)] = c;
    }
    // Gaps close up here: positions 1 and 3 alone give an order of two fields.
    for (const auto& c : posiciones)
        if (c) m_colOrden.booAgregar(c, c->strNombre);
}

QString clsGesPresentacion::strSQL_SELECT(std::vector<Variante>& valores) const {
    // Emptied first, so that values left from an earlier call cannot shift the ones bound to this
    // statement.
    valores.clear();
    if (!clsGesMSG::booNombreSQLValido(m_strConsulta)) {
        MostrarInformacion(
            QStringLiteral("El origen de la lista '%1' no es un nombre válido (sólo admite letras, "
                           "cifras y '_').")
                .arg(m_strConsulta),
            QStringLiteral("strSQL_SELECT"));
        // The empty text tells booCargarDeclaraciones that there is no statement to run.
        return {};
    }
    QStringList condiciones;
    // A condition and its value are added in the same turn, which keeps the n-th "?" matched to
    // the n-th value. Fields without a usable filter add neither.
    for (const auto& c : m_colCampos) {
        Variante v;
        if (!c->booValorFiltro(v)) continue;
        condiciones << c->strCampoTabla() + QStringLiteral("=?");
        valores.push_back(v);
    }
    // With fields NIF and IMPORTE, a filter on NIF and the order IMPORTE, the result is "SELECT
    // NIF,IMPORTE FROM" the source, "WHERE NIF=? ORDER BY IMPORTE,NIF".
    QString strSQL =
        QStringLiteral("SELECT ") + strListaCampos(m_colCampos) + QStringLiteral(" FROM ") + m_strConsulta;
    if (!condiciones.isEmpty())
        strSQL += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // The fields not in the chosen order break its ties: the rows, each told apart by its fields,
    // come in one order whatever plan the engine picks (an index of the database may change it),
    // and so do the declarations of a run. Without a chosen order the query's own holds.
    if (!m_colOrden.booVacia()) {
        QStringList orden;
        for (const auto& c : m_colOrden)
            orden << c->strCampoTabla();
        for (const auto& c : m_colCampos)
            if (!m_colOrden.Item(c->strNombre)) orden << c->strCampoTabla();
        strSQL += QStringLiteral(" ORDER BY ") + orden.join(u',');
    }
    return strSQL;
}

void clsGesPresentacion::CargarConfiguracionPersonal() {
    const QString strTitulo = QStringLiteral("Cargar Configuracion Personal");
    const QString strSeccion = strSeccionPrincipal();
    const QString& f = m_strFicConfiguracion;
    // A missing count is read as 0 and leaves the order from the definition untouched.
    const int32_t n =
        lngNumeroINI(BFG_FINI::strLeerFicheroINI(f, strSeccion, strCLAVE_NUMERO_ORDEN, QStringLiteral("0")));
    if (n > 0) {
        m_colOrden.Vaciar();
        for (int32_t i = 1; i <= n; ++i) {
            const QString strCampo = BFG_FINI::strLeerFicheroINI(
                f, strSeccion, strCLAVE_CAMPO_ORDEN + QString::number(i), QString());
            const std::shared_ptr<clsCampoConsulta> c = m_colCampos.Item(strCampo);
            // An unknown field ends the whole load: the order keeps the fields read so far and the
            // saved filters further down are not applied.
            if (!c) {
                MostrarInformacion(
                    QStringLiteral("El campo de ordenación '%1' no es un campo de la lista.").arg(strCampo),
                    strTitulo);
                return;
            }
            if (!m_colOrden.booAgregar(c, c->strNombre)) {
                MostrarInformacion(
                    QStringLiteral("El campo '%1' figura dos veces en la ordenación.").arg(strCampo),
                    strTitulo);
                return;
            }
        }
    }
    const int32_t m =
        lngNumeroINI(BFG_FINI::strLeerFicheroINI(f, strSeccion, strCLAVE_NUMERO_CAMPOS, QStringLiteral("0")));
    for (int32_t i = 1; i <= m; ++i) {
        const QString strSeccionCampo = m_strNombre + QStringLiteral(" - Campo ") + QString::number(i);
        const QString strCampo = BFG_FINI::strLeerFicheroINI(f, strSeccionCampo, strCLAVE_NOMBRE, QString());
        const QString strValor = BFG_FINI::strLeerFicheroINI(f, strSeccionCampo, strCLAVE_VALOR, QString());
        // The field is found by the name stored in the section, not by the section's number, so a
        // filter still reaches its field after the definition has been reordered.
        const std::shared_ptr<clsCampoConsulta> c = m_colCampos.Item(strCampo);
        if (!c) {
            MostrarInformacion(QStringLiteral("El campo '%1' no es un campo de la lista.").arg(strCampo),
                               strTitulo);
            return;
        }
        // Taken over unchecked; booValorFiltro decides at each use whether the text can serve as a
        // filter.
        c->strValorSeleccion = strValor;
    }
}

void clsGesPresentacion::GuardarConfiguracionPersonal() {
    const QString strTitulo = QStringLiteral("Guardar Configuracion Personal");
    const QString strFichero = Plataforma::strResolverMayusculas(m_strFicConfiguracion);
    Plataforma::DocumentoIni ini;
    // A file that exists but cannot be read is not rewritten: its other settings would be lost.
    if (!ini.booCargar(strFichero)) {
        MostrarInformacion(QStringLiteral("No se puede leer el fichero '%1'; no se guardan los filtros ni la "
                                          "ordenación de la lista.")
                               .arg(strFichero),
                           strTitulo);
        return;
    }
    const QString strSeccion = strSeccionPrincipal();
    // The first value that cannot be written ends the pass; what was written before it is saved.
    bool booBien = true;
    auto escribir = [&](const QString& s, const QString& k, const QString& v) {
        if (!booBien) return;
        if (!ini.booEscribir(s, k, v)) {
            MostrarInformacion(
                QStringLiteral("El valor '%1' no se puede guardar en la clave '%2' de la sección "
                               "'%3' (saltos de línea o caracteres que el fichero no admite).")
                    .arg(v, k, s),
                strTitulo);
            booBien = false;
        }
    };
    escribir(strSeccion, strCLAVE_NUMERO_CAMPOS, QString::number(m_colCampos.Count()));
    int32_t i = 0;
    // Fields without a filter are written too, with an empty value, so that a filter the user has
    // removed does not come back from the file.
    for (const auto& c : m_colCampos) {
        const QString strSeccionCampo = m_strNombre + QStringLiteral(" - Campo ") + QString::number(++i);
        escribir(strSeccionCampo, strCLAVE_NOMBRE, c->strNombre);
        escribir(strSeccionCampo, strCLAVE_VALOR, c->strValorSeleccion);
    }
    // The count limits what the next load reads: when the order shrinks from three fields to one,
    // keys 2 and 3 left in the file are not looked at.
    escribir(strSeccion, strCLAVE_NUMERO_ORDEN, QString::number(m_colOrden.Count()));
    i = 0;
    for (const auto& c : m_colOrden)
        escribir(strSeccion, strCLAVE_CAMPO_ORDEN + QString::number(++i), c->strNombre);
    if (!ini.booGuardar(strFichero))
        MostrarInformacion(
            QStringLiteral("No se ha podido escribir el fichero '%1' (la carpeta no existe, o el "
                           "fichero o la carpeta son de solo lectura).")
                .arg(strFichero),
            strTitulo);
}

bool clsGesPresentacion::booCargarDeclaraciones() {
    const QString strTitulo = QStringLiteral("Cargar Declaraciones");
    // Emptied before the checks, so a failure does not leave the rows of an earlier run on show.
    m_colDeclaraciones.Vaciar();
    if (!m_dtbW || !m_dtbW->booAbierta()) {
        MostrarInformacion(QStringLiteral("La base de datos de las declaraciones no está abierta."),
                           strTitulo);
        return false;
    }
    std::vector<Variante> valores;
    const QString strSQL = strSQL_SELECT(valores);
    if (strSQL.isEmpty()) return false;
    // The result is held back until the end, so that rows which did arrive get their amounts
    // formatted even if the reading reports a failure.
    const bool booBien = BFG_BAS::booBAS_CargarColeccion(*m_dtbW, m_colDeclaraciones, strSQL, valores, 0);
    // Amounts in their screen form, each in its own place.
    QStringList importes;
    for (const auto& c : m_colCampos)
        if (c->strFormateo == u"IMPORTE") importes << c->strCampoTabla();
    if (!importes.isEmpty()) {
        const QString strEuro = QStringLiteral("E");
        // From here on these columns hold text for the screen instead of the database's value;
        // code that calculates with them has to convert them back.
        for (Variante& v : m_colDeclaraciones) {
            const std::shared_ptr<Coleccion> fila = v.colValor();
            if (!fila) continue;
            for (const QString& strColumna : importes)
                if (const Variante* valor = fila->pItem(strColumna))
                    fila->booAsignar(strColumna,
                                     Variante(BFG_FOR::strCurrencyBAS_PAN(valor->strValor(), strEuro)));
        }
    }
    return booBien;
}

QString clsGesPresentacion::strListaOrdenacion() const {
    QStringList l;
    for (const auto& c : m_colOrden)
        l << c->strDescripcion;
    return l.join(QStringLiteral(", "));
}

bool clsGesPresentacion::booComprobarCampoComun(const QString& p_strCampo,
                                                const Coleccion& p_colDeclaraciones) const {
    // With no row or a single one there is nothing to disagree, so the answer is true even if the
    // field does not exist.
    if (p_colDeclaraciones.Count() < 2) return true;
    auto valor = [&](const Variante& v, QString& s) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        const Variante* p = fila ? fila->pItem(p_strCampo) : nullptr;
        if (p == nullptr) return false;
        // Values are compared trimmed and in upper case: " ab" and "AB" count as equal.
        s = T::UCase(T::Trim(p->strCStr()));
        return true;
    };
    QString strPrimero;
    bool booPrimero = true;
    for (const Variante& v : p_colDeclaraciones) {
        QString s;
        if (!valor(v, s)) {
            MostrarInformacion(QStringLiteral("Una declaración no tiene el campo '%1'.").arg(p_strCampo));
            return false;
        }
        // A flag marks the first row, because the first value may itself be the empty text and
        // could not serve as the mark.
        if (booPrimero) {
            strPrimero = s;
            booPrimero = false;
        } else if (s != strPrimero) {
            return false;
        }
    }
    return true;
}

void clsGesPresentacion::MostrarFormularioAvance() {
    if (!m_frmAvance) return;
    if (m_objGestorMensajes) {
        // The texts are fetched at each showing, so the window follows a change of language.
        m_frmAvance->strTitulo(m_objGestorMensajes->strMensaje(QStringLiteral("M_TRANSMISION")));
        m_frmAvance->strCancelar(m_objGestorMensajes->strMensaje(QStringLiteral("M_CANCELAR")));
    }
    m_frmAvance->Mostrar();
}

void clsGesPresentacion::MostrarFormularioImpresion() {
    if (m_frmImpresora) m_frmImpresora->exec();
}

void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) {
    // The calling window is hidden while the notice is open; exec returns when the notice closes,
    // and the caller is then shown again.
    if (p_Formulario != nullptr) p_Formulario->setVisible(false);
    if (m_frmAvisoCartaPago) m_frmAvisoCartaPago->exec();
    if (p_Formulario != nullptr) p_Formulario->setVisible(true);
}

void clsGesPresentacion::MostrarFormularioCambiarFP() {
    if (m_frmCambiarFP) m_frmCambiarFP->exec();
}

void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(int16_t p_intDomi, int16_t p_intCP,
                                                              bool& p_booCancelado, QWidget* p_Formulario) {
    if (p_Formulario != nullptr) p_Formulario->setVisible(false);
    // With both counts at 0 no question is asked and the answer stays "not cancelled".
    p_booCancelado = false;
    auto mensaje = [this](const char* szCodigo) {
        return m_objGestorMensajes ? m_objGestorMensajes->strMensaje(QString::fromLatin1(szCodigo))
                                   : QString();
    };
    const QString strTitulo = mensaje("M_MENTITULO");
    QString strTexto;
    // Counts of 2 and 1 give two lines, the first text followed by 2 and the second followed by 1;
    // a count of 0 leaves its line out.
    if (p_intDomi > 0) strTexto = mensaje("M_MENSAJE1") + QString::number(p_intDomi) + QStringLiteral("\r\n");
    if (p_intCP > 0) strTexto += mensaje("M_MENSAJE2") + QString::number(p_intCP);
    if (p_intDomi != 0 || p_intCP != 0) {
        if (Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::AceptarCancelar,
                               Plataforma::IconoDialogo::Informacion,
                               strTitulo) == Plataforma::RespuestaDialogo::Cancelar)
            p_booCancelado = true;
    }
    if (p_Formulario != nullptr) p_Formulario->setVisible(true);
}

void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje) {
    if (!m_objGestorMensajes) return;
    // The parameter is a message code, not the text to show.
    MostrarInformacion(m_objGestorMensajes->strMensaje(T::Trim(p_strMensaje)),
                       m_objGestorMensajes->strMensaje(QStringLiteral("M_MENTITULO2")));
}

bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strComando) {
    int32_t lngCodigoSalida = -1;
    // For callers that need no exit code: it is received here and dropped.
    return booLlamarModuloImpresion(p_strComando, lngCodigoSalida);
}

bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strComando, int32_t& lngCodigoSalida) {
    // The windows keep painting during a long print run, but none takes a click or a key.
    const B_Ventanas::VentanasDeshabilitadas ventanas;
    return B_Utilidades_Comun::booLanzarProceso(p_strComando, true, lngCodigoSalida, m_strIdioma);
}

bool clsGesPresentacion::booLlamarModuloImpresion(const QString& p_strComando, int32_t& lngCodigoSalida,
                                                  QString& p_strMotivo) {
    // The object needs a name: it keeps the windows disabled until the function returns, whereas
    // an unnamed temporary would end on this very line.
    const B_Ventanas::VentanasDeshabilitadas ventanas;
    return B_Utilidades_Comun::booLanzarProceso(p_strComando, true, lngCodigoSalida, m_strIdioma,
                                                &p_strMotivo);
}

void clsGesPresentacion::booMostrarFichero(const QString& p_strFichero) {
    F_MOSTRAR frm;
    frm.strFichero = p_strFichero;
    frm.strIdioma = m_strIdioma;
    frm.EstiloTexto();
    frm.exec();
}

void clsGesPresentacion::booActivarFormularioSeleccion() {
    if (!m_frmSeleccion) return;
    // show alone does not bring forward a window that is already visible; raise and activateWindow
    // do that.
    m_frmSeleccion->show();
    m_frmSeleccion->raise();
    m_frmSeleccion->activateWindow();
}

void clsGesPresentacion::ActivarFormularioSeleccion() {
    booActivarFormularioSeleccion();
}

bool clsGesPresentacion::booMostrarConexionDariziDom() {
    F_DARIZIDOM frm;
    return frm.booConectarDariziDom(m_strIdioma, m_strMensajePregunta, m_strMensajeCheck, m_strMensajeAviso,
                                    m_strFicConfiguracion);
}

bool clsGesPresentacion::booMostrarPantallaSeleccion() {
    if (m_booCerrado) {
        MostrarInformacion(QStringLiteral("El gestor de presentaciones ya está cerrado."),
                           QStringLiteral("Mostrar Pantalla Seleccion"));
        return false;
    }
    // A window left from an earlier showing is removed first, so there is one selection window at
    // a time. Deleting a null pointer does nothing.
    delete m_frmSeleccion.data();
    m_frmSeleccion = new F_SELECCION();
    m_frmSeleccion->objGesPresentacion = this;
    // In front of the program's main window, which a click must not raise over it.
    Plataforma::AsignarPropietaria(*m_frmSeleccion);
    // Cerrar may clear the member while the window runs. This second pointer still follows the
    // window and turns null only when it is deleted, which is tested after show.
    const QPointer<F_SELECCION> frm = m_frmSeleccion;
    // While this is set, Cerrar leaves the window to deleteLater instead of deleting it under its
    // own running code. The flag is reset after the wait, so the manager itself must outlive this
    // call.
    m_booMostrando = true;
    frm->show();
    if (frm) frm->EsperarDescarga();
    m_booMostrando = false;
    return true;
}

QString clsGesPresentacion::strNombreFicheroInternet(int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                                     int16_t p_intNumeroPeriodo,
                                                     int32_t p_lngNumDeclaraciones, const QString& p_strNif,
                                                     const QString& p_strModelo,
                                                     const QString& p_strRuta) const {
    QString strPeriodo = T::UCase(T::Trim(p_strPeriodicidad));
    int32_t lngEjercicio = p_intEjercicio;
    // The name has four places for the year, so anything outside 0 to 9999 is replaced by the
    // current year, and the user is told.
    if (lngEjercicio < 0 || lngEjercicio > 9999) {
        const int intActual = QDate::currentDate().year();
        Avisar(QStringLiteral("Ejercicio incorrecto '") + QString::number(lngEjercicio) +
               QStringLiteral("' se asume '") + QString::number(intActual) + u'\'');
        lngEjercicio = intActual;
    }
    const bool booIndividual = p_lngNumDeclaraciones == 1;
    QString strNif;
    if (booIndividual) {
        // The NIF becomes part of a path: only its letters and digits may.
        for (const QChar c : T::UCase(T::Trim(p_strNif)))
            if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) strNif += c;
        // Eight characters are kept after the filtering: "12345678-Z" becomes "12345678".
        strNif = T::Left(strNif, 8);
    }
    const QString strModelo = T::UCase(T::Trim(p_strModelo));
    if (strPeriodo != u"M" && strPeriodo != u"T" && strPeriodo != u"S" && strPeriodo != u"A") {
        Avisar(QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: '") +
               strPeriodo + u'\'');
        // "X" stands in for an unknown periodicity so that a name can still be built; its period
        // number is only held to 0 to 12.
        strPeriodo = QStringLiteral("X");
    }
    int32_t n = p_intNumeroPeriodo;
    if (n < 0 || n > 12) {
        Avisar(QStringLiteral("Número de periodo erróneo '") + QString::number(n) +
               QStringLiteral("' se asume 0"));
        n = 0;
    } else if (strPeriodo == u"A") {
        // A yearly submission has no period, so whatever number came in is dropped without a
        // message.
        n = 0;
    } else if (strPeriodo != u"X") {
        // The limit is 12 for "M", 4 for "T" and 2 for "S". Period 5 with "T" is told and becomes
        // 0.
        const int32_t lngMaximo = strPeriodo == u"M" ? 12 : strPeriodo == u"T" ? 4 : 2;
        if (n < 1 || n > lngMaximo) {
            Avisar(QStringLiteral("Número de periodo erróneo '") + QString::number(n) + QStringLiteral("' ") +
                   QStringLiteral("para una periodicidad '") + strPeriodo +
                   QStringLiteral("'.(Se asume 0)."));
            n = 0;
        }
    }
    // Year 2024, "T", period 2 and model "110" give "2024T02i12345678.110" for a single
    // declaration with that NIF, and "2024T02cE000001.110" for the first file with several.
    const QString strRaiz = T::CerosIzquierda(lngEjercicio, 4) + strPeriodo + T::CerosIzquierda(n, 2) +
                            (booIndividual ? QStringLiteral("i") : QStringLiteral("c"));
    const QString strExtension = u'.' + strModelo;
    if (booIndividual) return BFG_FIC::strComponerRuta(p_strRuta, strRaiz + strNif + strExtension);
    // The first free number is taken, so gaps are filled: with E000001 and E000003 in the folder
    // the result is E000002.
    for (int32_t c = 1; c < lngMAXIMO_CONTADOR; ++c) {
        const QString strCandidato =
            BFG_FIC::strComponerRuta(p_strRuta, strRaiz + u'E' + T::CerosIzquierda(c, 6) + strExtension);
        if (!BFG_FIC::booExisteFichero(strCandidato)) return strCandidato;
    }
    // Handing back a file that exists would have the run write over an earlier submission.
    const bool booEuskera = m_strIdioma != u"C";
    // Both languages are written out here, so this message does not depend on the message table.
    // The empty path returned afterwards tells the caller that there is no name to write to.
    MostrarInformacion(
        booEuskera
            ? QStringLiteral("'%1' karpetan ez dago Interneterako fitxategiaren zenbaki librerik: %2 "
                             "fitxategiak badaude jada. Eraman edo ezabatu horietako batzuk eta saiatu "
                             "berriro.")
                  .arg(p_strRuta, QString::number(lngMAXIMO_CONTADOR - 1))
            : QStringLiteral("En la carpeta '%1' no queda ningún número libre para el fichero de Internet: "
                             "ya existen sus %2 ficheros. Mueva o borre alguno y vuelva a intentarlo.")
                  .arg(p_strRuta, QString::number(lngMAXIMO_CONTADOR - 1)),
        booEuskera ? QStringLiteral("Interneterako fitxategia") : QStringLiteral("Fichero de Internet"));
    return {};
}

} // namespace ZJ05_GESPRE
