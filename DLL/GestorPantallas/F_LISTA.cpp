/*
 * Shows a code list in a grid, lets the user sort and choose, and leaves the outcome in public
 * members. The constructor builds the controls; the first show event runs Cargar, which reads the
 * opener's members, fills and sorts the grid, selects the initial entry and fits the window to its
 * columns. Sorting and the search for the initial entry share booMenorGenerico, so both agree on
 * which codes are equal. Pulsar handles both buttons and the double click. Resizes reach
 * m_Manejador only once Cargar has registered the controls with it.
 */
#include "F_LISTA.h"

#include "Dialogos.h"
#include "Texto.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ZJ05_GESPAN {

namespace {

// The window was designed in twips.
using Plataforma::Px;

// A field the record lacks gives an empty text, so an incomplete record still gets its row.
QString strCampo(const Plataforma::Coleccion& registro, const char* szCampo) {
    QString s;
    if (const Plataforma::Variante* v = registro.pItem(QLatin1String(szCampo))) v->booCStr(s);
    return s;
}

// "007" reads as 7 and "1e3" as 1000, while "12,5" is no number here and sorts as text.
bool booNumero(const QString& s, double& dbl) {
    bool booBien = false;
    dbl = s.trimmed().toDouble(&booBien); // C locale: no machine setting changes the order
    // "nan" and "inf" read as numbers but would break the order: they sort as texts.
    return booBien && std::isfinite(dbl);
}

} // namespace

F_LISTA::F_LISTA(QWidget* parent)
    : QDialog(parent), m_grdLista(new QTableWidget(1, 2, this)), m_opt{new QRadioButton(this), new QRadioButton(this)},
      m_cmd{new QPushButton(this), new QPushButton(this)} {
    setObjectName(QStringLiteral("F_LISTA"));
    setWindowTitle(QStringLiteral("Lista"));
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    resize(Px(5460), Px(3540));
    setMinimumSize(Px(5460) / 2, Px(3540) / 2);

    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    m_grdLista->setGeometry(Px(105), Px(90), Px(5265), Px(2805));
    m_grdLista->horizontalHeader()->hide();
    m_grdLista->verticalHeader()->hide();
    m_grdLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdLista->setWordWrap(true);
    m_grdLista->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Tab leaves the grid for the next control instead of moving from cell to cell.
    m_grdLista->setTabKeyNavigation(false);
    QFont fGrid = m_grdLista->font();
    fGrid.setPointSizeF(8.25);
    m_grdLista->setFont(fGrid);

    QFont fOpt = font();
    fOpt.setPointSizeF(7.0);
    const int arribaOpt[2] = {2910, 3180};
    for (int i = 0; i < 2; ++i) {
        // Both radio buttons share one object name and are told apart by the Index property, as
        // are the two push buttons below.
        m_opt[i]->setObjectName(QStringLiteral("opt"));
        m_opt[i]->setProperty("Index", i);
        m_opt[i]->setGeometry(Px(120), Px(arribaOpt[i]) - 2, Px(2490) + 20, Px(300));
        m_opt[i]->setFont(fOpt);
        // clicked fires on user action but not on setChecked, so checking a button in code does
        // not sort; Cargar therefore calls Ordenar itself.
        connect(m_opt[i], &QRadioButton::clicked, this, [this, i] { Ordenar(i); });
    }
    m_opt[0]->setChecked(true);
    const int izqCmd[2] = {2970, 4185};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        m_cmd[i]->setProperty("Index", i);
        m_cmd[i]->setGeometry(Px(izqCmd[i]), Px(3000), Px(1155), Px(435));
        // An auto-default button would take over Enter when focused; with this off, button 0
        // remains the default one.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    m_cmd[0]->setDefault(true);
    connect(m_grdLista, &QTableWidget::cellDoubleClicked, this, [this] { Pulsar(0); });
}

F_LISTA::~F_LISTA() = default;

// Strict order, as std::stable_sort requires: "9" < "10" < "A1". Equal values such as "01" and "1"
// are not less than each other in either direction, which intFilaInicial uses as its test for
// equality. An empty text is no number, so it falls after the numbers and ahead of other texts.
bool F_LISTA::booMenorGenerico(const QString& a, const QString& b) {
    double da = 0;
    double db = 0;
    const bool na = booNumero(a, da);
    const bool nb = booNumero(b, db);
    if (na && nb) return da < db;
    if (na != nb) return na; // numbers before texts
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void F_LISTA::showEvent(QShowEvent* event) {
    if (!m_booCargado) {
        // The list is loaded on the first show only; hiding the dialog and showing it again keeps
        // the rows and their order.
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_LISTA::Cargar() {
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    setWindowTitle(QStringLiteral(" ") + strTitulo);

    // Only an exact "E" selects Basque; any other value gives Spanish captions and descriptions.
    const bool booEuskera = strIdioma == QLatin1String("E");
    m_strCampoDescripcion = booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
    m_cmd[0]->setText(booEuskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_cmd[1]->setText(booEuskera ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar"));
    const QString strOpt1 = booEuskera ? QStringLiteral("Ordenatu kodearen arabera")
                                       : QString::fromUtf8("Ordenar por código");
    const QString strOpt2 = booEuskera ? QStringLiteral("Ordenatu deskripzioaren arabera")
                                       : QString::fromUtf8("Ordenar por descripción");
    m_opt[0]->setText(strDescripcionOption1.trimmed().isEmpty() ? strOpt1 : strDescripcionOption1);
    m_opt[1]->setText(strDescripcionOption2.trimmed().isEmpty() ? strOpt2 : strDescripcionOption2);

    // Description column: at least 3500 twips, wider for a description that needs it in capitals.
    const QFontMetrics fm(m_grdLista->font());
    int lngAnchoDes = Px(3500);
    const int32_t n = Lista ? Lista->Count() : 0;
    std::vector<std::pair<QString, QString>> filas;
    filas.reserve(static_cast<size_t>(n));
    // The collection counts from 1. Entries that are not records are reported and skipped, so a
    // grid row number does not correspond to a position in Lista, even before sorting.
    for (int32_t i = 1; i <= n; ++i) {
        const std::shared_ptr<Plataforma::Coleccion> reg = Lista->Item(i).colValor();
        if (!reg) {
            Plataforma::MsgBox(QStringLiteral("La entrada ") + QString::number(i) +
                                   QStringLiteral(" de la lista no es un registro de código."),
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                               QStringLiteral("Load"));
            continue;
        }
        const QString strDes = strCampo(*reg, m_strCampoDescripcion.toLatin1().constData());
        lngAnchoDes = std::max(lngAnchoDes, fm.horizontalAdvance(strDes.trimmed().toUpper()) + 8);
        filas.emplace_back(strCampo(*reg, "CODIGO"), strDes);
    }
    m_grdLista->setColumnWidth(0, Px(1000));
    m_grdLista->setColumnWidth(1, lngAnchoDes);

    m_grdLista->setUpdatesEnabled(false);
    // An empty list keeps one row without items, which is why later code checks each item pointer
    // for null.
    m_grdLista->setRowCount(filas.empty() ? 1 : static_cast<int>(filas.size()));
    for (size_t i = 0; i < filas.size(); ++i) {
        auto* cod = new QTableWidgetItem(filas[i].first);
        cod->setTextAlignment(Qt::AlignCenter);
        auto* des = new QTableWidgetItem(filas[i].second);
        des->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_grdLista->setItem(static_cast<int>(i), 0, cod);
        m_grdLista->setItem(static_cast<int>(i), 1, des);
    }
    m_grdLista->setUpdatesEnabled(true);
    if (filas.empty()) {
        m_cmd[0]->setEnabled(false);
        m_grdLista->setEnabled(false);
    }

    m_opt[0]->setVisible(booOrdenable);
    m_opt[1]->setVisible(booOrdenable);
    m_opt[0]->setChecked(true);
    // Sorts by code even when booOrdenable is false; that flag only hides the radio buttons. It
    // must precede the initial selection, since Ordenar moves rows and selects the first.
    Ordenar(0);
    // On the value the box holds: accepting at once keeps it.
    if (const int intFila = intFilaInicial(); intFila >= 0) {
        m_grdLista->setCurrentCell(intFila, 0);
        m_grdLista->selectRow(intFila);
        m_grdLista->scrollToItem(m_grdLista->item(intFila, 0), QAbstractItemView::PositionAtCenter);
    }
    // The designed empty row of an empty list is nothing to choose: no highlight on it.
    if (filas.empty()) m_grdLista->clearSelection();

    m_Manejador.InicializarFormularioNormal(*this);
    m_Manejador.AsignarControlAdaptable(*m_grdLista, true, true, false, false, 1, 1);
    m_Manejador.AsignarControlAdaptable(*m_opt[0], false, false, false, true, 1, 1);
    m_Manejador.AsignarControlAdaptable(*m_opt[1], false, false, false, true, 1, 1);
    m_Manejador.AsignarControlAdaptable(*m_cmd[0], false, false, true, true, 1, 1);
    m_Manejador.AsignarControlAdaptable(*m_cmd[1], false, false, true, true, 1, 1);
    // Set after the registrations and before the resizes below, so that resizeEvent passes those
    // on to m_Manejador.
    m_booManejadorIniciado = true;

    // Sizes below the minimum are raised to it, half the designed size; 0 leaves that dimension
    // alone.
    if (lngAncho != 0) resize(std::max(Px(lngAncho), minimumWidth()), height());
    if (lngAlto != 0) resize(width(), std::max(Px(lngAlto), minimumHeight()));
    // Every description shown whole: a list narrower than its columns widens the window (the list
    // follows it), up to the screen.
    const int intColumnas = m_grdLista->columnWidth(0) + m_grdLista->columnWidth(1) +
                            2 * m_grdLista->frameWidth() +
                            m_grdLista->verticalScrollBar()->sizeHint().width();
    // The shortfall of the grid is added to the window: columns needing 700 pixels in a grid of
    // 600 widen the window by 100.
    if (const int intFalta = intColumnas - m_grdLista->width(); intFalta > 0) {
        int intAncho = width() + intFalta;
        if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect r = pantalla->availableGeometry();
            // At most 95% of the available width, 1824 of 1920 pixels. The max below keeps a
            // window that is already wider from shrinking.
            intAncho = std::min(intAncho, r.width() * 19 / 20);
            resize(std::max(intAncho, width()), height());
            move(r.x() + (r.width() - width()) / 2, y());
        }
        // Wider than the screen: the longest descriptions take more lines.
        const int intDisponible = m_grdLista->width() - 2 * m_grdLista->frameWidth() -
                                  m_grdLista->verticalScrollBar()->sizeHint().width() -
                                  m_grdLista->columnWidth(0);
        // The row heights are recomputed after the column is narrowed, because the wrapped text
        // now needs more lines.
        if (m_grdLista->columnWidth(1) > intDisponible) {
            m_grdLista->setColumnWidth(1, intDisponible);
            m_grdLista->resizeRowsToContents();
        }
    }
    if (filas.empty())
        m_cmd[1]->setFocus();
    else
        m_grdLista->setFocus();
}

// Works in two steps: find the wanted code in Lista, then find that code's row in the grid, whose
// order differs after sorting. With strValorInicial "1" and a record coded "01", the first step
// yields "01" and the second returns its row.
int F_LISTA::intFilaInicial() const {
    const QString strValor = strValorInicial.trimmed();
    if (strValor.isEmpty() || !Lista) return -1;
    // The code itself ("01" and "1" are one code), else the code of that description.
    auto booMismo = [](const QString& a, const QString& b) {
        return !booMenorGenerico(a.trimmed(), b.trimmed()) && !booMenorGenerico(b.trimmed(), a.trimmed());
    };
    QString strCodigoBuscado;
    // Each field is tried over the whole list before the next one, so a matching code anywhere
    // wins over a matching description in an earlier record.
    for (const char* szCampo : {"CODIGO", "DES_CAS", "DES_EUS"}) {
        for (const Plataforma::Variante& v : *Lista) {
            const auto reg = v.colValor();
            if (reg && booMismo(strCampo(*reg, szCampo), strValor)) {
                strCodigoBuscado = strCampo(*reg, "CODIGO");
                break;
            }
        }
        // A match whose code is empty does not count, and the search goes on with the next field.
        if (!strCodigoBuscado.isEmpty()) break;
    }
    if (strCodigoBuscado.isEmpty()) return -1;
    for (int f = 0; f < m_grdLista->rowCount(); ++f)
        if (const QTableWidgetItem* cod = m_grdLista->item(f, 0); cod && booMismo(cod->text(), strCodigoBuscado))
            return f;
    return -1;
}

// Sorts copies of the texts as pairs, so a code stays with its description, and writes them back
// into the existing items, which keep their alignment. The sort is stable: ordering by description
// after ordering by code leaves equal descriptions in code order.
void F_LISTA::Ordenar(int lngIndice) {
    const int nFilas = m_grdLista->rowCount();
    std::vector<std::pair<QString, QString>> filas;
    filas.reserve(static_cast<size_t>(nFilas));
    for (int f = 0; f < nFilas; ++f) {
        const QTableWidgetItem* a = m_grdLista->item(f, 0);
        const QTableWidgetItem* b = m_grdLista->item(f, 1);
        filas.emplace_back(a ? a->text() : QString(), b ? b->text() : QString());
    }
    std::stable_sort(filas.begin(), filas.end(), [lngIndice](const auto& x, const auto& y) {
        return lngIndice == 0 ? booMenorGenerico(x.first, y.first) : booMenorGenerico(x.second, y.second);
    });
    for (int f = 0; f < nFilas; ++f) {
        if (QTableWidgetItem* a = m_grdLista->item(f, 0)) a->setText(filas[static_cast<size_t>(f)].first);
        if (QTableWidgetItem* b = m_grdLista->item(f, 1)) b->setText(filas[static_cast<size_t>(f)].second);
    }
    // The selection does not follow its entry through a sort; it returns to the top row.
    if (nFilas > 0) {
        m_grdLista->setCurrentCell(0, 0);
        m_grdLista->selectRow(0);
    }
}

void F_LISTA::Pulsar(int lngIndice) {
    // Cleared first, so that cancelling leaves no code from an earlier choice.
    booAceptar = false;
    strCodigo.clear();
    strDescripcion.clear();
    if (lngIndice == 0) {
        if (!m_cmd[0]->isEnabled()) return; // an empty list: nothing to accept
        const int fila = m_grdLista->currentRow();
        if (fila >= 0) {
            const QTableWidgetItem* a = m_grdLista->item(fila, 0);
            const QTableWidgetItem* b = m_grdLista->item(fila, 1);
            strCodigo = a ? a->text() : QString();
            strDescripcion = b ? b->text() : QString();
        }
        // The results are set before accept(), which closes the dialog and lets the opener read
        // them. strDescripcion holds the text in the language shown.
        booAceptar = true;
        accept();
        return;
    }
    reject();
}

void F_LISTA::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resizes before the controls are registered, such as the constructor's own, stop at the base
    // class.
    if (m_booManejadorIniciado) m_Manejador.Resize(*this);
}

} // namespace ZJ05_GESPAN
