/*
 * Loads the rows of one query into a flex grid and keeps the grid, its selection and the window's
 * dependent controls in step. The Add methods only collect settings in keyed collections;
 * InicializarCon then stores the collaborators, completes the conditions with their database
 * columns and applies the column settings. CargarGrid drives a load: booCargaLista turns
 * conditions into SQL and rows into records in Datos, CargarFlexGrid formats those records, and
 * lngBuscarFilaSeleccion looks in Datos for the record to select. Positions in Datos count from 1
 * and grid rows and columns from 0, so the code converts between them using the number of fixed
 * rows.
 */
#include "clsControladorGrid.h"
#include "InformarPan.h"

#include "Dialogos.h"
#include "PropiedadesControl.h"
#include "Texto.h"
#include "clsControlesVentana.h"
#include "clsDefinicionObjeto.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"

namespace ZJ05_GESPAN {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::TipoVariante;
using Plataforma::Variante;

const QString strTIT_COLUMNAS = QStringLiteral("Columnas del grid");
const QString strTIT_INICIALIZAR = QStringLiteral("Inicialización del Grid ...");
const QString strTIT_CARGAR = QStringLiteral("Cargar Grid");
const QString strTIT_CARGA_LISTA = QStringLiteral("Carga de una lista");

// Keys of the small collections that hold each setting. The conditions are handed whole to
// booGenerarCONSULTA, so their keys are also part of what the SQL manager receives.
const QString strPROPIEDAD = QStringLiteral("PROPIEDAD");
const QString strOPERADOR = QStringLiteral("OPERADOR");
const QString strVALOR = QStringLiteral("VALOR");
const QString strCAMPO = QStringLiteral("CAMPO");
const QString strCOLUMNA = QStringLiteral("COLUMNA");
const QString strANCHO = QStringLiteral("ANCHO");
const QString strALINEACION = QStringLiteral("ALINEACION");
const QString strNOMBRE = QStringLiteral("NOMBRE");
const QString strINDEX = QStringLiteral("INDEX");

using Interno::Informar;

QString strSinInicializar() {
    return QStringLiteral(
        "El controlador del grid no está inicializado: la ventana no ha llamado a Inicializar.");
}

// Values compare as values: numbers (Booleans among them) numerically, texts exactly, and a
// number never equals a text. Empty stands for 0 beside a number and for "" beside a text.
bool booIgualesSeleccion(const Variante& a, const Variante& b) {
    auto booNumerico = [](const Variante& v) { return v.booEsNumero() || v.booEs(TipoVariante::Booleano); };
    if (a.booEsVacio() && b.booEsVacio()) return true;
    // Empty counts as text only when the other side is text. The number 5 against the text "5"
    // makes just one side text, so the next test gives false without converting either.
    const bool booTextoA = a.booEs(TipoVariante::Texto) || (a.booEsVacio() && b.booEs(TipoVariante::Texto));
    const bool booTextoB = b.booEs(TipoVariante::Texto) || (b.booEsVacio() && a.booEs(TipoVariante::Texto));
    if (booTextoA || booTextoB) return booTextoA && booTextoB && a.strCStr() == b.strCStr();
    const bool booNumA = booNumerico(a) || a.booEsVacio();
    const bool booNumB = booNumerico(b) || b.booEsVacio();
    if (booNumA && booNumB) {
        // One Double is enough to compare both as doubles; other numbers go through Moneda. A
        // value that fails to convert makes the pair different.
        if (a.booEs(TipoVariante::Doble) || b.booEs(TipoVariante::Doble)) {
            double x = 0, y = 0;
            return a.booCDbl(x) && b.booCDbl(y) && x == y;
        }
        Plataforma::Moneda x, y;
        return a.booCCur(x) && b.booCCur(y) && x == y;
    }
    // Reached only when at least one side is neither text, number, Boolean nor Empty.
    return a.booIdentico(b);
}

// The record under the item's name, as the SQL manager and the screen interface take it.
Coleccion Valores(const std::shared_ptr<Coleccion>& registro, const QString& strItem) {
    // booCargaLista relies on this wrapper referring to the same record: booBAS_MEM writes through
    // it, and the record itself is then stored in the list.
    Coleccion valores;
    valores.booAgregar(Variante(registro), strItem);
    return valores;
}

// Redraw off for the time of one fill, and back as it was.
class SinRedibujar {
public:
    // The previous state is read before redraw is turned off, so a grid that was already not
    // redrawing stays that way afterwards.
    explicit SinRedibujar(ctrlGridFlex& grid) : m_grid(grid), m_booAntes(grid.Redraw()) {
        grid.setRedraw(false);
    }
    // Being a destructor, it restores the state on any way out of the block, an exception
    // included. The grid must outlive this object.
    ~SinRedibujar() { m_grid.setRedraw(m_booAntes); }
    SinRedibujar(const SinRedibujar&) = delete;
    SinRedibujar& operator=(const SinRedibujar&) = delete;

private:
    ctrlGridFlex& m_grid;
    bool m_booAntes;
};

} // namespace

clsControladorGrid::clsControladorGrid() = default;
clsControladorGrid::~clsControladorGrid() = default;

// Values pair up by order with the fields given to AddCampoSeleccion: the first value is for the
// first field, and so on.
void clsControladorGrid::ValoresSeleccion_ADD(const Variante& p_varValor) {
    m_colValoresSeleccion.booAgregar(p_varValor);
}

// Clears the values but not the fields. Without it, values from successive loads pile up: one
// field with two values no longer matches in number, and lngBuscarFilaSeleccion finds nothing.
void clsControladorGrid::ValoresSeleccion_RESET() {
    m_colValoresSeleccion.Vaciar();
}

// Columns count from 1 here. The setting is only stored; InicializarCon applies it through
// AplicarColumnas, so columns are added before that call.
void clsControladorGrid::AddColumna(int32_t p_lngColumna, int32_t p_lngAncho, int32_t p_lngAlineacion) {
    auto columna = Coleccion::Nueva();
    columna->booAgregar(Variante(p_lngColumna), strCOLUMNA);
    columna->booAgregar(Variante(p_lngAncho), strANCHO);
    columna->booAgregar(Variante(p_lngAlineacion), strALINEACION);
    m_colColumnas.booAgregar(Variante(columna));
}

void clsControladorGrid::InicializarCon(clsGestorPantallas& p_GestorPantallas,
                                        std::unique_ptr<IGestorConexionesSQL> p_GestorSQL,
                                        ZJ05_GESOBJ::IOrigenDatos& p_GestorAlmacenamiento,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, QWidget& p_Form,
                                        const QString& p_strConexion, const QString& p_strItem,
                                        const QString& p_strIdioma, ctrlGridFlex& p_Grid) {
    // The language is the caller's to set afterwards (strIdioma).
    (void)p_strIdioma;
    m_GestorPantallas = &p_GestorPantallas;
    // The controller owns this adapter, but the adapter only refers to the caller's SQL manager.
    m_GestorSQL = std::move(p_GestorSQL);
    m_GestorAlmacenamiento = &p_GestorAlmacenamiento;
    m_GestorObjetos = &p_GestorObjetos;
    m_Form = &p_Form;
    m_Grid = &p_Grid;
    m_strConexion = p_strConexion;
    m_strItem = p_strItem;

    // The database column of every condition added so far.
    for (const Variante& v : m_colCondiciones) {
        const std::shared_ptr<Coleccion> condicion = v.colValor();
        if (!condicion) continue;
        const QString strPropiedadCond = condicion->Item(strPROPIEDAD).strCStr();
        const QString strCampo = m_GestorSQL->strNombreCampoBas(m_strConexion, m_strItem, strPropiedadCond);
        // A condition that already has a column, given by the caller or by an earlier
        // initialisation, keeps it and is reported. Conditions added after this loop carry only
        // the column their caller passes.
        if (condicion->booExiste(strCAMPO)) {
            Informar(QStringLiteral("La condición sobre la propiedad '") + strPropiedadCond +
                         QStringLiteral("' ya tiene su columna '") + condicion->Item(strCAMPO).strCStr() +
                         QStringLiteral("': se queda con ella."),
                     strTIT_INICIALIZAR);
            continue;
        }
        condicion->booAgregar(Variante(strCampo), strCAMPO);
    }

    // The grid has a column for every property of the item, so that the settings reach them.
    Coleccion propiedades;
    // An item without a definition leaves the list empty, so the column count stays as it was.
    if (m_GestorObjetos->pDefinicion(m_strItem) != nullptr)
        m_GestorObjetos->ObtenerListaPropiedades(m_strItem, propiedades);
    // Columns are only added, never removed, and this comes before AplicarColumnas because a width
    // cannot be set on a column the grid does not have.
    if (p_Grid.Cols() < propiedades.Count()) p_Grid.setCols(propiedades.Count());
    AplicarColumnas();
}

void clsControladorGrid::AplicarColumnas() {
    if (!m_Grid) return;
    for (const Variante& v : m_colColumnas) {
        const std::shared_ptr<Coleccion> columna = v.colValor();
        if (!columna) continue;
        const int32_t lngColumna = columna->Item(strCOLUMNA).lngValor();
        const int32_t lngAncho = columna->Item(strANCHO).lngValor();
        const int32_t lngAlineacion = columna->Item(strALINEACION).lngValor();
        // Settings count columns from 1 and the grid from 0: column 1 is set as grid column 0.
        if (!m_Grid->setColWidth(lngColumna - 1, lngAncho)) {
            Informar(QStringLiteral("No se puede dar el ancho ") + QString::number(lngAncho) +
                         QStringLiteral(" a la columna ") + QString::number(lngColumna) +
                         QStringLiteral(": el grid tiene ") + QString::number(m_Grid->Cols()) +
                         QStringLiteral(" columnas."),
                     strTIT_COLUMNAS);
            // Skips the alignment too, so a column that does not exist is reported once and not
            // twice.
            continue;
        }
        // The range is tested before narrowing to 16 bits; otherwise 65537 would become 1 and pass
        // as a valid alignment.
        if (lngAlineacion < 0 || lngAlineacion > 9 ||
            !m_Grid->setColAlignment(lngColumna - 1, static_cast<int16_t>(lngAlineacion)))
            Informar(QStringLiteral("La alineación ") + QString::number(lngAlineacion) +
                         QStringLiteral(" de la columna ") + QString::number(lngColumna) +
                         QStringLiteral(" no es ninguna de las del grid (0 a 9)."),
                     strTIT_COLUMNAS);
    }
}

// Gives 0 when there is no grid, which is no position in Datos, since those start at 1.
int32_t clsControladorGrid::lngFilaSeleccionada() const {
    return m_Grid ? m_Grid->RowSel() : 0;
}

void clsControladorGrid::AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                                              const Variante& p_varValor, const QString& p_strCampo) {
    auto condicion = Coleccion::Nueva();
    condicion->booAgregar(Variante(p_strCampoItem), strPROPIEDAD);
    condicion->booAgregar(Variante(p_strOperando), strOPERADOR);
    condicion->booAgregar(p_varValor, strVALOR);
    // The key is left out rather than stored empty, because InicializarCon tests its presence to
    // decide whether to look up the column.
    if (!p_strCampo.isEmpty()) condicion->booAgregar(Variante(p_strCampo), strCAMPO);
    m_colCondiciones.booAgregar(Variante(condicion));
}

// Removes only the first condition whose property name matches exactly, case included. Two
// conditions on one property need two calls. It returns at once, since the removal shifts the
// positions the loop is counting.
void clsControladorGrid::RemoveCondicionConsulta(const QString& p_strCampoItem) {
    for (int32_t i = 1; i <= m_colCondiciones.Count(); ++i) {
        const std::shared_ptr<Coleccion> condicion = m_colCondiciones.Item(i).colValor();
        if (condicion && condicion->Item(strPROPIEDAD).strCStr() == p_strCampoItem) {
            m_colCondiciones.booQuitar(i);
            return;
        }
    }
}

void clsControladorGrid::AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex) {
    auto control = Coleccion::Nueva();
    control->booAgregar(Variante(p_strNombre), strNOMBRE);
    control->booAgregar(Variante(p_intIndex), strINDEX);
    m_colControlesDependientes.booAgregar(Variante(control));
}

// The number is the property's position in the record, not a grid column set by AddColumna.
void clsControladorGrid::AddCampoSeleccion(int16_t p_intNumero) {
    m_colCamposSeleccion.booAgregar(Variante(p_intNumero));
}

void clsControladorGrid::CargarGrid(const Coleccion& p_CamposOrden, bool p_booFilaTopRow) {
    if (m_booCargando) return;
    m_booCargando = true;
    // Clears the loading flag on every way out, the early return included; left set, it would make
    // all later loads be ignored.
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{m_booCargando};

    // Emptied before the checks, so a load that cannot start leaves no records of the previous
    // one.
    Datos = Coleccion();
    if (!m_Grid || !m_GestorObjetos || !m_GestorSQL || !m_GestorAlmacenamiento || !m_GestorPantallas) {
        Informar(strSinInicializar(), strTIT_CARGAR);
        HabilitarControlesDependientes(false);
        return;
    }
    // A failed query has shown why; the list then comes out empty or short.
    booCargaLista(Datos, p_CamposOrden);
    // Runs whatever the load returned, so the grid always shows exactly what Datos holds. It
    // selects the first data row, which is why the search for the requested record comes after it.
    CargarFlexGrid(*m_Grid, Datos, *m_GestorObjetos, m_strItem, strIdioma);
    if (Datos.Count() > 0) {
        const int32_t lngFila = lngBuscarFilaSeleccion();
        if (lngFila > 0) {
            SeleccionarFilaGrid(*m_Grid, lngFila);
            // Turns a position in Datos into a grid row: position 3 is row 3 with one fixed row
            // and row 4 with two. SeleccionarFilaGrid does the same sum itself, so it takes the
            // position.
            const int32_t lngFilaGrid = lngFila + m_Grid->FixedRows() - 1;
            if (p_booFilaTopRow && !m_Grid->RowIsVisible(lngFilaGrid)) m_Grid->setTopRow(lngFilaGrid);
        }
    }
    HabilitarControlesDependientes(Datos.Count() > 0);
}

// Needs the collaborators that CargarGrid has already checked. On false, the list is empty if the
// query failed, or holds the rows converted before the faulty one.
bool clsControladorGrid::booCargaLista(Coleccion& p_Lista, const Coleccion& p_CamposOrden) {
    p_Lista.Vaciar();
    const ZJ05_GESOBJ::clsgestorObjetos& objetos = *m_GestorObjetos;

    // The query record: every property at its default, then the conditions' values.
    auto consulta = Coleccion::Nueva();
    if (!objetos.booCrearObjeto(m_strItem, *consulta)) return false;
    for (const Variante& v : m_colCondiciones) {
        const std::shared_ptr<Coleccion> condicion = v.colValor();
        if (condicion)
            objetos.AsignarValor(m_strItem, condicion->Item(strPROPIEDAD).strCStr(),
                                 condicion->Item(strVALOR), *consulta);
    }
    QString strSQL;
    if (!m_GestorSQL->booGenerarCONSULTA(m_strConexion, Valores(consulta, m_strItem), p_CamposOrden,
                                         m_colCondiciones, objetos, strSQL))
        return false;
    Coleccion filas;
    if (!m_GestorAlmacenamiento->booRecuperarDatosSQL(strSQL, filas, false)) return false;

    // One record per row, converted by the SQL manager. A row that does not convert stops the
    // load: the same fault would repeat on every row, and a list with wrong values is no list.
    Coleccion plantilla;
    // Built once and copied for each row, so every record is a separate collection and a property
    // that booBAS_MEM does not set keeps its default.
    if (!objetos.booCrearObjeto(m_strItem, plantilla)) return false;
    int32_t lngFila = 0;
    for (const Variante& v : filas) {
        ++lngFila;
        const std::shared_ptr<Coleccion> fila = v.colValor();
        auto registro = std::make_shared<Coleccion>(plantilla);
        Coleccion valores = Valores(registro, m_strItem);
        // The null test comes first because the row is dereferenced in the same condition.
        if (!fila || !m_GestorSQL->booBAS_MEM(m_strConexion, *fila, valores, objetos)) {
            Informar(QStringLiteral("La fila ") + QString::number(lngFila) + QStringLiteral(" de ") +
                         QString::number(filas.Count()) +
                         QStringLiteral(" no se ha podido leer; la lista se queda en las filas anteriores."),
                     strTIT_CARGA_LISTA);
            return false;
        }
        p_Lista.booAgregar(Variante(registro));
    }
    return true;
}

// The header comes from p_strObjeto and p_GestorObjetos, but the cells are formatted with the item
// and object manager given to Inicializar. Both must list the same properties in the same order,
// or the headings will not match their columns.
void clsControladorGrid::CargarFlexGrid(ctrlGridFlex& p_Grid, const Coleccion& p_Datos,
                                        const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                        const QString& p_strObjeto, const QString& p_strIdioma) {
    // The whole fill is shown at once, in one reset of the grid's model.
    {
        SinRedibujar sinRedibujar(p_Grid);
        // The header needs a fixed row, and the grid must have at least one row before one can be
        // fixed.
        if (p_Grid.FixedRows() < 1) {
            if (p_Grid.Rows() < 1) p_Grid.setRows(1);
            p_Grid.setFixedRows(1);
        }
        const int32_t lngFijas = p_Grid.FixedRows();
        // One non-fixed row is left over while the rows go in before it.
        p_Grid.setRows(lngFijas + 1);

        Coleccion propiedades;
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        if (p_Grid.Cols() < propiedades.Count()) p_Grid.setCols(propiedades.Count());

        const std::shared_ptr<clsInterfazPantalla> interfaz =
            m_GestorPantallas ? m_GestorPantallas->Interfaz(m_strItem) : nullptr;
        // Reported once before the loop, not per record. The rows still go in with empty text, so
        // the grid keeps one row per record.
        if (p_Datos.Count() > 0 && (!interfaz || !m_GestorObjetos))
            Informar(m_GestorPantallas ? QStringLiteral("No hay ninguna interfaz de pantalla '") + m_strItem +
                                             QStringLiteral("' con la que mostrar las filas del grid.")
                                       : strSinInicializar(),
                     strTIT_CARGAR);
        int32_t i = 0;
        for (const Variante& v : p_Datos) {
            ++i;
            QString strFila;
            if (interfaz && m_GestorObjetos)
                strFila = interfaz->strMEM_GRID(Valores(v.colValor(), m_strItem), *m_GestorObjetos,
                                                m_GestorPantallas, p_strIdioma);
            // With one fixed row, record 1 goes in at row 1 and record 2 at row 2, each pushing
            // the spare row down, so it ends up last.
            p_Grid.AddItem(strFila, i + lngFijas - 1);
        }

        // Header: the properties' descriptions in the language asked.
        p_Grid.setRow(0);
        const ZJ05_GESOBJ::clsDefinicionObjeto* definicion = p_GestorObjetos.pDefinicion(p_strObjeto);
        int32_t k = 0;
        for (const Variante& v : propiedades) {
            ++k;
            p_Grid.setCol(k - 1);
            p_Grid.setText(definicion ? definicion->strDescripcion(v.strCStr(), p_strIdioma) : QString());
        }

        // Three records under one fixed row make five rows, and the spare one, row 4, is removed.
        // With no records the spare row is the only data row, so it stays and is blanked to clear
        // any earlier text.
        if (p_Grid.Rows() > lngFijas + 1) {
            p_Grid.RemoveItem(p_Grid.Rows() - 1);
        } else if (p_Datos.Count() == 0) {
            for (int32_t c = 0; c < p_Grid.Cols(); ++c)
                p_Grid.setTextMatrix(lngFijas, c, QString());
        }
        // Shown when the grid draws again.
        SeleccionarFilaGrid(p_Grid, 1);
    }
}

void clsControladorGrid::SeleccionarFilaGrid(ctrlGridFlex& p_Grid, int32_t p_lngNum) {
    const int32_t lngFila = p_lngNum + p_Grid.FixedRows() - 1;
    p_Grid.setCol(0);
    // A row the grid does not accept ends the call before the selection is extended; the current
    // column has already moved to 0.
    if (!p_Grid.setRow(lngFila)) return;
    p_Grid.setColSel(p_Grid.Cols() - 1);
    p_Grid.setRowSel(lngFila);
}

// Gives the position in Datos, from 1, of the first record whose chosen fields all match, or -1.
int32_t clsControladorGrid::lngBuscarFilaSeleccion() const {
    const int32_t lngCampos = m_colCamposSeleccion.Count();
    // With no fields, or a different number of values, there is nothing to search for, and
    // CargarGrid leaves the first row selected.
    if (lngCampos == 0 || m_colValoresSeleccion.Count() != lngCampos) return -1;
    int32_t r = 0;
    for (const Variante& v : Datos) {
        // Counted before the null test, so a skipped record still takes up its position.
        ++r;
        const std::shared_ptr<Coleccion> registro = v.colValor();
        if (!registro) continue;
        bool booCoincide = true;
        for (int32_t j = 1; j <= lngCampos && booCoincide; ++j) {
            const Variante* valor =
                registro->pItem(static_cast<int32_t>(m_colCamposSeleccion.Item(j).intValor()));
            // Fields 1 and 3 with values "A" and 7 match a record whose first property is "A" and
            // third is 7. A field number for which the record gives no value counts as no match.
            booCoincide = valor != nullptr && booIgualesSeleccion(*valor, m_colValoresSeleccion.Item(j));
        }
        if (booCoincide) return r;
    }
    return -1;
}

void clsControladorGrid::HabilitarControlesDependientes(bool p_booHabilitar) {
    if (!m_Form || m_colControlesDependientes.booVacia()) return;
    const clsControlesVentana controles(*m_Form);
    for (const Variante& v : m_colControlesDependientes) {
        const std::shared_ptr<Coleccion> registro = v.colValor();
        if (!registro) continue;
        const QString strNombre = registro->Item(strNOMBRE).strCStr();
        const int32_t lngIndice = registro->Item(strINDEX).intValor();
        // A single control is found by its name alone, whatever index the window gave it.
        QObject* control = controles.pControl(strNombre, lngIndice);
        if (control == nullptr) control = controles.pControl(strNombre, -1);
        QString strError;
        // A control that is not found, or that has no Enabled property, is passed over without a
        // message, and the rest are still set.
        if (control != nullptr) PropiedadesControl::booEscribirEnabled(*control, p_booHabilitar, strError);
    }
}

} // namespace ZJ05_GESPAN
