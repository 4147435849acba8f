/*
 * Shows the stored documents of one kind in a grid and hands the sequence of the chosen one to the
 * window that opened it. Form_Load turns the kind flags into a query and an object name, describes
 * the columns to the grid controller, and CargarLista then runs the query. The controller's
 * selected row is the state that the rest shares: the print, order and modify actions first read
 * its sequence through lngSecuenciaElegida. The kind flags, the language, strNif and frmOrigen
 * must therefore be set before the window loads.
 */
#include "F_LISTA.h"

#include "BFG_IMP.h"
#include "B_Ventanas.h"
#include "F_DOCUMENTO.h"
#include "FuncionesConversion.h"
#include "Twips.h"
#include "clsOrigenDatosAlmac.h"
#include "ctrlGridFlex.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Px;
using Plataforma::Variante;

namespace {

// The grid's alignment codes: left and right, vertically centred.
constexpr int32_t lngIZQUIERDA = 1;
constexpr int32_t lngDERECHA = 7;
// The room the replies' seventh column takes.
constexpr int32_t lngANCHO_COLUMNA_7 = 1500;

} // namespace

F_LISTA::F_LISTA(clsEjecucion& p_Ejecucion, QWidget* parent)
    : VentanaDA(p_Ejecucion, QStringLiteral("F_LISTA"), 9135, 5190, false, parent),
      m_objGrid(std::make_unique<ZJ05_GESPAN::clsControladorGrid>()) {
    m_grdLista = new ZJ05_GESPAN::ctrlGridFlex(this);
    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    m_grdLista->setGeometry(Px(120), Px(120), Px(8985), Px(4395));
    m_grdLista->setCols(8);
    m_grdLista->setRows(2);
    m_grdLista->setFixedRows(1);
    m_grdLista->setSelectionMode(1);
    m_grdLista->setFocusRect(0);
    // Keys arrive at the grid itself but mouse events at its viewport, so eventFilter has to watch
    // both.
    m_grdLista->installEventFilter(this);
    m_grdLista->viewport()->installEventFilter(this);
    // Moving the current cell selects its whole row. An exception is dropped here because it must
    // not pass through Qt's signal.
    connect(m_grdLista, &ZJ05_GESPAN::ctrlGridFlex::RowColChange, this, [this] {
        try {
            ZJ05_GESPAN::clsControladorGrid::SeleccionarFilaGrid(*m_grdLista, m_grdLista->Row());
        } catch (...) {
        }
    });

    const char* captions[4] = {"&Imprimir listado_", "&Ordenar por NIF _", "&Modificar_", "&Salir_"};
    const int32_t izquierdas[4] = {240, 1820, 6585, 7800};
    const int32_t anchos[4] = {1560, 1560, 1200, 1200};
    // The position in these arrays is the index that cmd_Click switches on: 0 prints, 1 changes
    // the order, 2 modifies and 3 leaves.
    for (int i = 0; i < 4; ++i) {
        m_cmd[static_cast<size_t>(i)] = Boton(this, QStringLiteral("cmd"), i, QString::fromUtf8(captions[i]),
                                              izquierdas[i], 4620, anchos[i], 495);
        connect(m_cmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // The grid first, then the buttons in their reading order.
    setTabOrder(m_grdLista, m_cmd[0]);
    for (size_t i = 1; i < m_cmd.size(); ++i)
        setTabOrder(m_cmd[i - 1], m_cmd[i]);
}

F_LISTA::~F_LISTA() = default;

// An index outside the buttons gives null.
QPushButton* F_LISTA::cmd(int intIndice) const {
    return intIndice >= 0 && intIndice < static_cast<int>(m_cmd.size())
               ? m_cmd[static_cast<size_t>(intIndice)]
               : nullptr;
}

void F_LISTA::Form_Load() {
    Protegido(QStringLiteral("Carga Formulario"), [&] {
        InicializarPantalla(QStringLiteral("F_LISTA"), false);
        // The first true flag wins. The two names belong together: the connection gives the rows
        // and the object name is used later to read SECUENCIA from them and to print.
        if (booRequerimiento) {
            m_strConexion = QStringLiteral("LISTA_REQUERIMIENTO");
            m_strObjeto = QStringLiteral("LST_REQ");
        } else if (booRectificacion) {
            m_strConexion = QStringLiteral("LISTA_RECTIFICACION");
            m_strObjeto = QStringLiteral("LST_RECT");
        } else if (booRecurso) {
            m_strConexion = QStringLiteral("LISTA_RECURSO");
            m_strObjeto = QStringLiteral("LST_RECU");
        }
        ZJ05_GESPAN::clsControladorGrid& grid = *m_objGrid;
        // CargarLista's selection value, a document's sequence, is matched against this field.
        grid.AddCampoSeleccion(7);
        // The exit button is left out, as it must work with no row selected.
        for (int i : {2, 0, 1})
            grid.AddControlDependiente(QStringLiteral("cmd"), static_cast<int16_t>(i));
        const bool booCastellano = strIdioma == QLatin1String("C");
        grid.AddColumna(1, 1000, lngIZQUIERDA);
        grid.AddColumna(2, 3000, lngIZQUIERDA);
        grid.AddColumna(3, 2000, lngIZQUIERDA);
        grid.AddColumna(4, 1000, lngIZQUIERDA);
        // Columns 5 and 6 take the same place, one for each language, and a width of 0 hides the
        // other. In Spanish the visible widths add up to 1000 + 3000 + 2000 + 1000 + 1700 = 8700,
        // which fits the grid's 8985.
        grid.AddColumna(5, booCastellano ? 1700 : 0, booCastellano ? lngIZQUIERDA : lngDERECHA);
        grid.AddColumna(6, booCastellano ? 0 : 1700, booCastellano ? lngDERECHA : lngIZQUIERDA);
        grid.AddColumna(7, booRequerimiento ? lngANCHO_COLUMNA_7 : 0, lngDERECHA);
        grid.AddColumna(8, 0, lngDERECHA);
        // Kept as a member so that it lives on for the later loads of the grid.
        m_origen = std::make_unique<ZJ05_GESOBJ::clsOrigenDatosAlmac>(*m_run.goInterfazAlmac);
        grid.Inicializar(*m_run.goGestorPantallas, *m_run.goGestorConexSQL, *m_origen, *m_run.goGestorObjetos,
                         *this, m_strConexion, m_strObjeto, strIdioma, *m_grdLista);
        // Message 3 goes with the order by name and message 4 with the order by NIF; cmd_Click
        // swaps them.
        m_cmd[1]->setText(m_run.goGestorMensajes->strMensaje(QStringLiteral("PAN"), 3, strIdioma));
        // A caption longer than its button takes a second line.
        for (QPushButton* b : m_cmd)
            ZJ05_GESPRE::B_Ventanas::AjustarTextoBoton(*b);
        // The window and the grid grow by the width of the extra column, and the two right-hand
        // buttons move by the same amount to keep their distance from the edge. In design units
        // Modify goes from 6585 to 8085 and Exit from 7800 to 9300.
        if (booRequerimiento) {
            setFixedSize(width() + Px(lngANCHO_COLUMNA_7), height());
            m_grdLista->resize(m_grdLista->width() + Px(lngANCHO_COLUMNA_7), m_grdLista->height());
            for (size_t i : {size_t{3}, size_t{2}})
                m_cmd[i]->move(m_cmd[i]->x() + Px(lngANCHO_COLUMNA_7), m_cmd[i]->y());
        }
    });
    CargarLista(0);
    m_grdLista->setFocus();
}

// Runs the query in the current order. A sequence above 0 is selected again after the load; 0 asks
// for no particular row. The old selection values are cleared first, so that an earlier sequence
// does not linger. A blank NIF adds no condition to the query.
void F_LISTA::CargarLista(int32_t lngSeleccion) {
    Protegido(QStringLiteral("Cargar Grid"), [&] {
        Coleccion orden;
        orden.booAgregar(Variante(m_strOrden));
        ZJ05_GESPAN::clsControladorGrid& grid = *m_objGrid;
        grid.ValoresSeleccion_RESET();
        grid.strIdioma = strIdioma;
        // The records hold the sequence as a whole number: so is the value compared with it.
        if (lngSeleccion > 0) grid.ValoresSeleccion_ADD(Variante(lngSeleccion));
        // Added once: the NIF does not change while the window is open.
        if (!strNif.trimmed().isEmpty() && !m_booCondicion) {
            grid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), Variante(strNif.trimmed()),
                                      QStringLiteral("NIF"));
            m_booCondicion = true;
        }
        grid.CargarGrid(orden, false);
        // Scrolls the selected row to the top, as a new order may have moved it out of view. The
        // comparison with the fixed rows leaves out the heading and the case of no selection.
        if (lngSeleccion > 0 && grid.lngFilas() > 0) {
            const int32_t lngFila = grid.lngFilaSeleccionada();
            if (lngFila >= m_grdLista->FixedRows()) m_grdLista->setTopRow(lngFila);
        }
        // Runs the pending events, repaints and queued clicks included, before returning.
        QApplication::processEvents();
    });
}

// Gives 0 whenever there is no usable sequence: an empty list, no selected row, a missing record,
// or a value that cannot be read. Callers need only test for a positive number.
int32_t F_LISTA::lngSecuenciaElegida() const {
    const ZJ05_GESPAN::clsControladorGrid& grid = *m_objGrid;
    const int32_t lngFila = grid.lngFilaSeleccionada();
    // Row 0 is the heading, so the data rows and the items of Datos share the same numbers from 1.
    if (grid.lngFilas() == 0 || lngFila < 1 || lngFila > grid.lngFilas()) return 0;
    const auto registro = grid.Datos.Item(lngFila).colValor();
    if (!registro) return 0;
    // Read as the whole number it is, then as text, as the screen shows it.
    Variante varSecuencia{int32_t{0}};
    if (!m_run.goGestorObjetos->RecuperarValor(m_strObjeto, QStringLiteral("SECUENCIA"), varSecuencia,
                                               *registro))
        return 0;
    const double dbl = std::round(FuncionesConversion::lngPAN_VAL(varSecuencia.strCStr()));
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined. Written as a negation it also refuses NaN. So 12 gives 12, while 0 and 3000000000
    // give 0.
    if (!(dbl >= 1 && dbl <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(dbl);
}

// Exit is handled before the sequence is read, so it works on an empty list. The other buttons do
// nothing without a selected document, printing included.
void F_LISTA::cmd_Click(int intIndice) {
    Protegido(QStringLiteral("CMD_CLICK"), [&] {
        if (intIndice == 3) {
            reject();
            return;
        }
        const int32_t lngSecuencia = lngSecuenciaElegida();
        if (lngSecuencia <= 0) return;
        switch (intIndice) {
        case 0:
            ImprimirLista();
            break;
        case 1: {
            // Any order other than NOMBRE changes to NOMBRE. The sequence was read before this
            // reload, so the same document stays selected in its new place.
            const bool booNombre = m_strOrden == QLatin1String("NOMBRE");
            m_strOrden = booNombre ? QStringLiteral("NIF") : QStringLiteral("NOMBRE");
            m_cmd[1]->setText(
                m_run.goGestorMensajes->strMensaje(QStringLiteral("PAN"), booNombre ? 4 : 3, strIdioma));
            ZJ05_GESPRE::B_Ventanas::AjustarTextoBoton(*m_cmd[1]);
            CargarLista(lngSecuencia);
            break;
        }
        case 2:
            // The sequence is written before the window closes, because the opener applies it once
            // the list has gone. Without an opener the choice is only signalled by booAceptar.
            if (frmOrigen) frmOrigen->lngSecuencia = lngSecuencia;
            booAceptar = true;
            accept();
            break;
        default:
            break;
        }
    });
}

// Takes the same path as the Modify button. It is called from eventFilter, so no exception may
// leave it.
void F_LISTA::Modificar() {
    try {
        cmd_Click(2);
    } catch (...) {
    }
}

bool F_LISTA::eventFilter(QObject* objeto, QEvent* evento) {
    // A double click on a row modifies that document (the press before it selected the row).
    if (objeto == m_grdLista->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // Row 1 is the first data row, so a double click on the heading is passed on as an
        // ordinary event.
        if (raton->button() == Qt::LeftButton && m_grdLista->lngFilaEn(raton->position().toPoint()) >= 1) {
            ZJ05_GESPAN::clsControladorGrid::SeleccionarFilaGrid(
                *m_grdLista, m_grdLista->lngFilaEn(raton->position().toPoint()));
            Modificar();
            return true;
        }
    }
    // Enter on the grid is the keyboard's double click.
    if (objeto == m_grdLista && evento->type() == QEvent::KeyPress) {
        const int intTecla = static_cast<QKeyEvent*>(evento)->key();
        // Return is the main key and Enter the keypad's. Consuming the key keeps it from also
        // reaching the dialog's default button.
        if (intTecla == Qt::Key_Return || intTecla == Qt::Key_Enter) {
            Modificar();
            return true;
        }
    }
    return VentanaDA::eventFilter(objeto, evento);
}

void F_LISTA::ImprimirLista() {
    Protegido(QStringLiteral("Imprimir Lista"), [&] {
        // Titles and subtitles are pairs of consecutive messages: 5 and 6 for replies, 7 and 8 for
        // rectifications, 9 and 10 for appeals.
        int32_t lngTitulo = 9;
        if (booRectificacion)
            lngTitulo = 7;
        else if (booRequerimiento)
            lngTitulo = 5;
        ZJ05_GESMES::clsGestorMensajes& mensajes = *m_run.goGestorMensajes;
        const QString strTitulo = mensajes.strMensaje(QStringLiteral("PAN"), lngTitulo, strIdioma);
        // The subtitle ends with the number of documents: Rows() includes the heading, so 6 rows
        // print as 5.
        const QString strSubtitulo = mensajes.strMensaje(QStringLiteral("PAN"), lngTitulo + 1, strIdioma) +
                                     u' ' + QString::number(m_grdLista->Rows() - 1);
        ZJ05_GESPAN::clsControladorGrid& grid = *m_objGrid;
        Coleccion registros;
        // Stops at the shorter of the grid and the records, so a grid row without a record never
        // asks for an item that is not there.
        for (int32_t i = 1; i <= m_grdLista->Rows() - 1 && i <= grid.Datos.Count(); ++i)
            registros.booAgregar(grid.Datos.Item(i));
        // The program's title names the listing and its document kind while it prints.
        const BFG_IMP::TituloTrabajo titulo(
            (booVasco() ? QStringLiteral("Zerrenda") : QStringLiteral("Listado")) + u' ' +
            (frmOrigen ? frmOrigen->windowTitle() : QString()));
        grid.ImprimirFlexGrid(strTitulo, strSubtitulo, *m_grdLista, registros, *m_run.goGestorObjetos,
                              m_strObjeto, strIdioma, Coleccion(), true, 7);
    });
}

} // namespace DAZJ05
