/*
 * Lets the user tick recipients in a list and hands the ticked rows to the caller. The first show
 * runs Form_Load, which checks an order option; that option's toggled signal calls CargarLista,
 * which queries the rows and refills the list. m_lstElegir and m_colFilas are filled side by side,
 * so a line's number finds its row, and cmd_Click relies on this to copy the ticked ones. The
 * caller must set the language and the withholder before showing the window, as they are read at
 * load.
 */
#include "F_ELEGIR_PERCEPTORES.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "PAZ83_MAIN.h"
#include "Texto.h"
#include "clsInterfazAlmacDAO36.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>

#include <exception>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using ApoyoVentanas::Px;
using ApoyoVentanas::RcPx;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strCONSULTA = QStringLiteral("LISTA_PERCEPTORES_ORDEN_");
constexpr int intANCHO_NIF = 10;

// A row's values by position: NIF, COD_REP, name.
QString strValor(const Coleccion& p_Fila, int p_intPosicion) {
    // Positions count from 1; a row with fewer values gives an empty text instead of reaching past
    // its end.
    return p_Fila.Count() >= p_intPosicion ? p_Fila.Item(p_intPosicion).strCStr() : QString();
}

QString strClave(const Coleccion& p_Fila) {
    // NIF A1 with code 2 gives A1_2, so two lines of one NIF with different representative codes
    // keep separate ticks.
    return strValor(p_Fila, 1) + u'_' + strValor(p_Fila, 2);
}

// The hourglass while the list loads, the pointer put back on every path.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    // Not copyable: Qt stacks override cursors, and a copy would take off one more than was put
    // on.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace

F_ELEGIR_PERCEPTORES::F_ELEGIR_PERCEPTORES(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("#Elegir perceptores"));
    setModal(true);
    resize(Px(6600), Px(6000));

    m_fra[0] = new QFrame(this);
    m_fra[0]->setObjectName(QStringLiteral("Fra"));
    m_fra[0]->setProperty("Index", 0);
    m_fra[0]->setFrameShape(QFrame::StyledPanel);
    m_fra[0]->setGeometry(RcPx(60, 60, 6480, 480));
    m_lblRetenedor = new QLabel(QStringLiteral("#Retenedor"), m_fra[0]);
    m_lblRetenedor->setObjectName(QStringLiteral("lblRetenedor"));
    m_lblRetenedor->setGeometry(RcPx(120, 90, 6240, 300));

    m_fra[1] = new QFrame(this);
    m_fra[1]->setObjectName(QStringLiteral("Fra"));
    m_fra[1]->setProperty("Index", 1);
    m_fra[1]->setFrameShape(QFrame::StyledPanel);
    m_fra[1]->setGeometry(RcPx(60, 600, 6480, 4260));
    m_lstElegir = new QListWidget(m_fra[1]);
    m_lstElegir->setObjectName(QStringLiteral("LstElegir"));
    m_lstElegir->setGeometry(RcPx(120, 120, 6240, 4020));
    // The names align in a fixed-width type.
    QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fijo.setPointSizeF(8.25);
    m_lstElegir->setFont(fijo);

    const std::array<const char*, 2> opciones = {"#Ordenar por nombre", "#Ordenar por Nif"};
    const std::array<const char*, 2> etiquetas = {"NOMBRE", "NIF"};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(opciones[static_cast<size_t>(i)]), this);
        opt->setObjectName(QStringLiteral("Opt"));
        opt->setProperty("Index", i);
        opt->setProperty("Tag", QString::fromLatin1(etiquetas[static_cast<size_t>(i)]));
        opt->setGeometry(RcPx(120, 4980 + i * 330, 3600, 300));
        // Switching orders fires toggled on both buttons, once with false for the one left; the
        // test keeps the query to a single run. No option is checked here in the constructor, so
        // nothing loads before Form_Load.
        connect(opt, &QRadioButton::toggled, this, [this, opt](bool booMarcada) {
            try {
                if (booMarcada) CargarLista(opt->property("Tag").toString());
            } catch (const std::exception&) {
                // The order options ignore their errors.
            }
        });
        m_opt[static_cast<size_t>(i)] = opt;
    }
    const std::array<const char*, 3> botones = {"#&Aceptar", "#&Cancelar", "#&Seleccionar Todos"};
    const std::array<QRect, 3> sitios = {RcPx(3900, 5460, 1260, 405), RcPx(5280, 5460, 1260, 405),
                                         RcPx(4740, 4980, 1800, 405)};
    for (int i = 0; i < 3; ++i) {
        auto* cmd = new QPushButton(QString::fromUtf8(botones[static_cast<size_t>(i)]), this);
        cmd->setObjectName(QStringLiteral("Cmd"));
        cmd->setProperty("Index", i);
        cmd->setGeometry(sitios[static_cast<size_t>(i)]);
        // Keeps Enter in the list or the options from pressing a button, as QDialog does with
        // auto-default ones.
        cmd->setAutoDefault(false);
        connect(cmd, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        m_cmd[static_cast<size_t>(i)] = cmd;
    }
    setTabOrder(m_lstElegir, m_opt[0]);
    setTabOrder(m_opt[0], m_opt[1]);
    setTabOrder(m_opt[1], m_cmd[2]);
    setTabOrder(m_cmd[2], m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

F_ELEGIR_PERCEPTORES::~F_ELEGIR_PERCEPTORES() = default;

// Loads on the first show and not in the constructor, because the caller fills the public fields
// in between. The flag is raised before Form_Load, so a load that failed isn't tried again at the
// next show.
void F_ELEGIR_PERCEPTORES::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(evento);
}

void F_ELEGIR_PERCEPTORES::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    try {
        // Sizes set before the load, such as the constructor's, are passed over because
        // m_Manejador doesn't know the controls yet.
        if (m_booCargado) m_Manejador.Resize(*this);
    } catch (const std::exception&) {
        // The resizing ignores its errors.
    }
}

// Registers the controls, fits the heading and then loads the list. Checking m_opt[0] loads it
// through toggled; when that option is already checked no signal would come, so CargarLista is
// called directly.
void F_ELEGIR_PERCEPTORES::Form_Load() {
    try {
        ApoyoVentanas::booPonerPantalla(*this, strNombre, strIdioma, QStringLiteral("Form Load"));
        m_Manejador.InicializarFormularioNormal(*this);
        m_Manejador.AsignarControlAdaptable(*m_fra[0], true, false, false, false, 1, 1);
        m_Manejador.AsignarControlAdaptable(*m_fra[1], true, true, false, false, 1, 1);
        m_Manejador.AsignarControlAdaptable(*m_lstElegir, true, true, false, false, 1, 1);
        for (QWidget* w : {static_cast<QWidget*>(m_opt[0]), static_cast<QWidget*>(m_opt[1]),
                           static_cast<QWidget*>(m_cmd[2])})
            m_Manejador.AsignarControlAdaptable(*w, false, false, false, true, 1, 1);
        m_Manejador.AsignarControlAdaptable(*m_cmd[0], false, false, true, true, 1, 1);
        m_Manejador.AsignarControlAdaptable(*m_cmd[1], false, false, true, true, 1, 1);
        m_Manejador.AsignarControlAdaptable(*m_lblRetenedor, true, false, false, false, 1, 1);
        m_lblRetenedor->setText(ObtenerMensaje(QStringLiteral("GRP"), 2, strIdioma) + QStringLiteral("  ") +
                                strNifRetenedor + QStringLiteral(" - ") + strNombreRetenedor);
        // The withholder's line whole: the window widens for a long name, within the screen, and
        // its frame and label follow.
        if (const int intFalta = m_lblRetenedor->sizeHint().width() - m_lblRetenedor->width(); intFalta > 0) {
            const QScreen* pantalla = screen();
            int intAncho = width() + intFalta;
            // At most nine tenths of the usable width: 440 pixels with 160 lacking give 600, but a
            // screen 640 wide stops it at 576.
            if (pantalla) intAncho = std::min(intAncho, pantalla->availableGeometry().width() * 9 / 10);
            resize(intAncho, height());
            // Centred on its owner, as it opens.
            const QWidget* propietario = parentWidget() ? parentWidget()->window() : nullptr;
            const QRect zona = propietario ? propietario->frameGeometry()
                                           : (pantalla ? pantalla->availableGeometry() : QRect());
            // move() sets the top left corner, so half the window is taken off the centre: for a
            // centre at 960, 540 and a window of 600 by 400 it lands at 661, 341.
            if (zona.isValid()) move(zona.center() - rect().center());
        }
        // By name at every opening.
        if (m_opt[0]->isChecked())
            CargarLista(QStringLiteral("NOMBRE"));
        else
            m_opt[0]->setChecked(true);
    } catch (const std::exception& e) {
        Informar(ApoyoVentanas::strDescripcion(e), QStringLiteral("Form Load"));
    }
}

// Takes the ticks and current line from the old rows, empties the list and m_colFilas, then
// refills both from one query. If the query fails both stay empty, and the next load finds no
// ticks to keep.
void F_ELEGIR_PERCEPTORES::CargarLista(const QString& p_strOrden) {
    const QString strTitulo = QStringLiteral("Cargar Lista de K4R");
    try {
        // What the user had: the current line and the ticks, by NIF and representative code.
        QString strNifActual, strCodRepActual;
        bool booConActual = false;
        // currentRow() counts from 0 and is -1 with no line chosen, while Item counts from 1,
        // hence fila + 1.
        if (const int fila = m_lstElegir->currentRow(); fila >= 0 && fila < m_colFilas.Count()) {
            if (const auto f = m_colFilas.Item(fila + 1).colValor()) {
                strNifActual = strValor(*f, 1);
                strCodRepActual = strValor(*f, 2);
                booConActual = true;
            }
        }
        QSet<QString> marcadas;
        for (int i = 0; i < m_lstElegir->count() && i < m_colFilas.Count(); ++i)
            if (m_lstElegir->item(i)->checkState() == Qt::Checked)
                if (const auto f = m_colFilas.Item(i + 1).colValor()) marcadas.insert(strClave(*f));

        m_colFilas.Vaciar();
        // Declared inside the try, so it is destroyed before the catch runs and the message
        // appears with the normal pointer.
        const CursorEspera cursor;
        Coleccion parametros;
        {
            auto p = Coleccion::Nueva();
            p->booAgregar(Variante(QStringLiteral("P1")), QStringLiteral("PARAMETRO"));
            p->booAgregar(Variante(strNifRetenedor), QStringLiteral("VALOR"));
            parametros.booAgregar(Variante(p));
        }
        m_lstElegir->clear();
        m_lstElegir->setCurrentRow(-1);
        Coleccion resultado;
        if (!goInterfazAlmacEscritura ||
            !goInterfazAlmacEscritura->booObtenerDatosQuery(strCONSULTA + p_strOrden, parametros, resultado))
            return;
        int intActual = -1;
        int32_t lngCodRepActual = 0;
        // Codes that both read as numbers are compared as numbers, so 1 and 01 can match;
        // otherwise their texts must be equal. The ticks use the exact text of strClave instead.
        const bool booCodRepNumero = T::booValLong(strCodRepActual, lngCodRepActual);
        for (const Variante& v : resultado) {
            const auto q = v.colValor();
            if (!q) continue;
            // The row: NIF, COD_REP, name, in this order.
            auto fila = Coleccion::Nueva();
            fila->booAgregar(Variante(q->Item(QStringLiteral("NIF")).strCStr()), QStringLiteral("NIF"));
            fila->booAgregar(Variante(q->Item(QStringLiteral("COD_REP")).strCStr()),
                             QStringLiteral("COD_REP"));
            fila->booAgregar(Variante(q->Item(QStringLiteral("NOMBRE")).strCStr()), QStringLiteral("NOMBRE"));
            const QString strNif = strValor(*fila, 1);
            // The NIF is cut or padded to 10 characters so the names start in one column; a NIF of
            // 9 gets one space. The row keeps it whole.
            auto* item = new QListWidgetItem(strNif.left(intANCHO_NIF).leftJustified(intANCHO_NIF) +
                                             strValor(*fila, 3));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const QString strK = strClave(*fila);
            // remove() tells whether the key was there and takes it out, so of two rows with the
            // same key just the first gets the tick back.
            item->setCheckState(marcadas.remove(strK) ? Qt::Checked : Qt::Unchecked);
            m_lstElegir->addItem(item);
            if (booConActual && intActual < 0) {
                int32_t lngCodRep = 0;
                const bool booIgual = booCodRepNumero && T::booValLong(strValor(*fila, 2), lngCodRep)
                                          ? lngCodRep == lngCodRepActual
                                          : strValor(*fila, 2) == strCodRepActual;
                if (booIgual && strNif == strNifActual) intActual = m_lstElegir->count() - 1;
            }
            // One row for each item, in the same order: item i belongs to Item(i + 1), which the
            // ticks and cmd_Click depend on.
            m_colFilas.booAgregar(Variante(fila));
        }
        // Still -1 when the former line isn't in the new list, which leaves no line current.
        m_lstElegir->setCurrentRow(intActual);
    } catch (const std::exception& e) {
        Informar(ApoyoVentanas::strDescripcion(e), strTitulo);
    }
}

void F_ELEGIR_PERCEPTORES::cmd_Click(int p_intIndice) {
    try {
        // Cleared at every click, so it ends true just when Accept finds a ticked line.
        booAceptado = false;
        switch (p_intIndice) {
        case 0: {
            // Emptied first, or a second Accept would add to the rows of the one before.
            colNifsSeleccionados.Vaciar();
            for (int i = 0; i < m_lstElegir->count() && i < m_colFilas.Count(); ++i)
                if (m_lstElegir->item(i)->checkState() == Qt::Checked)
                    colNifsSeleccionados.booAgregar(m_colFilas.Item(i + 1));
            // With nothing ticked the window stays open and booAceptado stays false.
            if (colNifsSeleccionados.Count() == 0) {
                Informar(ObtenerMensaje(QStringLiteral("PAN"), 39, strIdioma), windowTitle());
                return;
            }
            booAceptado = true;
            accept();
            break;
        }
        case 1:
            reject();
            break;
        case 2:
            // Changes the ticks alone; the rows are gathered at Accept.
            for (int i = 0; i < m_lstElegir->count(); ++i)
                m_lstElegir->item(i)->setCheckState(Qt::Checked);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        Informar(ApoyoVentanas::strDescripcion(e), QString());
    }
}

} // namespace PAZ83
