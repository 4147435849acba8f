/*
 * Shows one record of a submission file split into its fields, with name, length and value in a
 * grid and the total length above it. The caller supplies the viewer, the record and its name
 * before the first show, because Cargar runs then and only once. Cargar gets the format and the
 * values from the viewer's engine and hands them to CargarGridValorCampo. AnchoParaLosValores
 * comes last, as it measures the columns that method has filled. The margins taken at the start of
 * Cargar are what later keeps the grid in step with the window.
 */
#include "F_DatoFormat.h"

#include "../GestorPresentaciones/BFG_FOR.h"
#include "BFG_STR.h"
#include "B_Ventanas.h"
#include "Texto.h"
#include "Twips.h"
#include "clsVisor.h"
#include "ctrlGridFlex.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QShowEvent>

#include <algorithm>

namespace ZJ05_VISOR {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESPRE::B_Ventanas::Colocar;
using ZJ05_GESPRE::B_Ventanas::Px;

namespace {

// The grid's alignment codes: left and centred in height, centred at the top.
constexpr int16_t intIZQUIERDA_CENTRO = 1;
constexpr int16_t intCENTRO_ARRIBA = 3;

} // namespace

F_DatoFormat::F_DatoFormat(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_DatoFormat"));
    setSizeGripEnabled(true);
    resize(Px(6150), Px(6405));

    m_lblLongitud = new QLabel(QStringLiteral("#"), this);
    m_lblLongitud->setObjectName(QStringLiteral("lblLongitud"));
    m_lblLongitud->setProperty("Tag", QStringLiteral("M_FRM_DATOF_LBL"));
    Colocar(*m_lblLongitud, 315, 150, 5715, 225);

    m_Grid = new ZJ05_GESPAN::ctrlGridFlex(this);
    m_Grid->setObjectName(QStringLiteral("GridValorCampo"));
    Colocar(*m_Grid, 240, 450, 5790, 5505);
    m_Grid->setCols(3);
    // One fixed row for the headers and one blank data row. LimpiarGrid and CargarGridValorCampo
    // both count on this two-row minimum.
    m_Grid->setRows(2);
    m_Grid->setFixedRows(1);
}

void F_DatoFormat::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They and later shows must not load again, or the total would be appended to the
    // label a second time.
    if (e->spontaneous() || m_booCargado) return;
    // Set before Cargar because that can resize the window, and resizeEvent must already follow
    // it.
    m_booCargado = true;
    Cargar();
}

void F_DatoFormat::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Before the load the margins have not been measured, so the grid keeps its design size.
    if (!m_booCargado) return;
    // Keeps the distances to the right and bottom edges. With a right margin of 20, a window
    // widened to 500 gives a grid of 480, and a window smaller than the margin gives 0 instead of
    // a negative size.
    m_Grid->resize(std::max(0, width() - m_intMargenDerecho), std::max(0, height() - m_intMargenInferior));
}

void F_DatoFormat::Cargar() {
    // Measured while window and grid still have their design sizes. It has to come before anything
    // that may resize the window, since resizeEvent already uses these values.
    m_intMargenDerecho = width() - m_Grid->width();
    m_intMargenInferior = height() - m_Grid->height();
    if (parentWidget() != nullptr) ZJ05_GESPRE::B_Ventanas::Centrar(*this, true);
    if (m_objVisor == nullptr) return;
    m_objVisor->objGesMsg().CargarMensajes(*this, QStringLiteral("M_FRM_DATOF"));
    // The name is added after the messages are loaded, so that it follows the title in place by
    // then.
    setWindowTitle(windowTitle() + u' ' + m_strNombre);
    Coleccion valores;
    Coleccion formato;
    const QString strFormato = m_objVisor->strObtenerFormato(m_strRegistro);
    // With no format of its own the engine finds the record's format for the values; the
    // descriptions of an empty name would be a fault of their own.
    if (!strFormato.isEmpty()) m_objVisor->VozIdoheros().ObtenerDatosFormato(strFormato, formato);
    // When the values cannot be obtained the grid stays without rows of data, and the width step
    // below then has only empty texts to measure.
    if (m_objVisor->VozIdoheros().booFTO_CamposValoresCOL(m_strRegistro, valores, strFormato))
        CargarGridValorCampo(valores, formato);
    AnchoParaLosValores();
}

void F_DatoFormat::AnchoParaLosValores() {
    // The names' column has grown to show them whole: the window grows with it, so that the
    // values beside them are in sight too (as far as the screen allows; the grid scrolls beyond).
    const QFontMetrics fm(m_Grid->font());
    int intValores = 0;
    // Starts at row 1: the header "Valor" does not count, only the values.
    for (int32_t f = 1; f < m_Grid->Rows(); ++f)
        intValores = std::max(intValores, fm.horizontalAdvance(m_Grid->TextMatrix(f, 2)));
    // The style's horizontal margin plus one pixel, on both sides of the text, so that a value
    // that just fits is not cut short.
    const int intMargen = 2 * (m_Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_Grid) + 1);
    // The grid's frame and headers around its cells, and room for its vertical scroll bar.
    int intRejilla = m_Grid->width() - m_Grid->viewport()->width();
    // When the bar is hidden its width is not yet part of the difference above. It is reserved
    // because the bar may appear later and would cover the end of the values.
    if (!m_Grid->verticalScrollBar()->isVisible()) intRejilla += m_Grid->verticalScrollBar()->sizeHint().width();
    const int intNecesario = m_Grid->columnWidth(0) + m_Grid->columnWidth(1) + intValores + intMargen + intRejilla;
    // Only ever widens. If the columns and frame need 600 and the right margin is 20, the window
    // wants 620; on a screen with 600 available it gets 600.
    int intAncho = std::max(width(), intNecesario + m_intMargenDerecho);
    if (const QScreen* pantalla = screen()) intAncho = std::min(intAncho, pantalla->availableGeometry().width());
    if (intAncho <= width()) return;
    // This triggers resizeEvent, which widens the grid by the same amount, so the grid is not
    // resized here. The window is centred again because it grew to one side.
    resize(intAncho, height());
    if (parentWidget() != nullptr) ZJ05_GESPRE::B_Ventanas::Centrar(*this, true);
}

void F_DatoFormat::LimpiarGrid() {
    // All the texts are cleared first, headers included, because the two rows kept below would
    // otherwise hold old contents.
    for (int32_t f = 0; f < m_Grid->Rows(); ++f)
        for (int32_t c = 0; c < m_Grid->Cols(); ++c)
            m_Grid->setTextMatrix(f, c, QString());
    // Row 1 is removed repeatedly, the rows below moving up, until the header and one data row are
    // left. With five rows this runs three times.
    while (m_Grid->Rows() > 2)
        m_Grid->RemoveItem(1);
}

void F_DatoFormat::ConfigurarColumna(int32_t lngColumna, int32_t lngAncho, int16_t intAlineacion,
                                     const QString& strTitulo) {
    // setText writes to the current cell, so the column and row 0 have to be selected first. This
    // moves the grid's current cell, which CargarGridValorCampo sets again when it ends.
    m_Grid->setCol(lngColumna);
    m_Grid->setRow(0);
    m_Grid->setText(strTitulo);
    m_Grid->setColAlignment(lngColumna, intAlineacion);
    m_Grid->setColWidth(lngColumna, lngAncho);
}

void F_DatoFormat::CargarGridValorCampo(const Coleccion& p_Valores, const Coleccion& p_Formato) {
    const bool booEuskera = m_objVisor->strIdioma() == QLatin1String("E");
    // Drawing stays off until all rows and widths are set, so every way out of the loop must reach
    // setRedraw(true) below.
    m_Grid->setRedraw(false);
    LimpiarGrid();
    ConfigurarColumna(0, 1600, intIZQUIERDA_CENTRO,
                      booEuskera ? QStringLiteral("Eremua") : QStringLiteral("Campo"));
    ConfigurarColumna(1, 1600, intCENTRO_ARRIBA,
                      booEuskera ? QStringLiteral("Luzera") : QStringLiteral("Longitud"));
    ConfigurarColumna(2, 20100, intIZQUIERDA_CENTRO,
                      booEuskera ? QStringLiteral("Balioa") : QStringLiteral("Valor"));
    int64_t lngTotal = 0;
    int32_t lngIndice = 0;
    for (const Variante& v : p_Valores) {
        ++lngIndice;
        // Values and format entries are paired by position, from 1: the third value takes its name
        // and length from the third entry.
        const std::shared_ptr<Coleccion> campo = p_Formato.Item(lngIndice).colValor();
        const std::shared_ptr<Coleccion> valor = v.colValor();
        // Items 5, 9 and 13 of the entry are read below, so one with fewer than 13 cannot be used.
        // The loop stops at the first such field, but the rows already added stay and the total
        // covers only those.
        if (!campo || campo->Count() < 13 || !valor) {
            ZJ05_GESPRE::B_Ventanas::MostrarInformacion(
                booEuskera ? QStringLiteral("Erregistroaren %1. eremua ez dago bere formatuan deskribatuta.")
                                 .arg(lngIndice)
                           : QStringLiteral("El campo %1 del registro no está descrito en su formato.")
                                 .arg(lngIndice),
                QStringLiteral("Cargar Grid Valor Campo"));
            break;
        }
        Coleccion partes;
        // Item 13 is a comma-separated list. One part equal to "OCULTO", in upper or lower case,
        // is enough to hide the field's name and value.
        BFG_STR::DescomponerCadena(campo->Item(13).strValor(), QStringLiteral(","), partes, 10, true, false);
        bool booOculto = false;
        for (const Variante& p : partes)
            if (T::UCase(p.strValor()) == QLatin1String("OCULTO")) booOculto = true;
        const QString strTexto = valor->Item(QStringLiteral("VALOR")).strValor();
        // Taken before AddItem, the row count is the index of the row about to be added: with the
        // header and the blank row, the first field goes to row 2.
        const int32_t lngFila = m_Grid->Rows();
        m_Grid->AddItem(QString());
        m_Grid->setTextMatrix(lngFila, 0, booOculto ? QString() : campo->Item(9).strValor());
        // A hidden field still shows how long it is.
        m_Grid->setTextMatrix(lngFila, 1, QString::number(strTexto.size()));
        m_Grid->setTextMatrix(lngFila, 2, booOculto ? QString() : strTexto);
        // The total adds the lengths given by the format, while column 1 shows the length of the
        // actual value, so the two need not add up to the same.
        lngTotal += campo->Item(5).lngCLng(0);
    }
    // Drops the blank row the fields were added after, so the first field moves up to row 1. With
    // no fields it stays, keeping a data row for the selection below.
    if (m_Grid->Rows() > 2) m_Grid->RemoveItem(1);
    // The field names whole: their column as wide as the longest, never below its design width.
    const QFontMetrics fm(m_Grid->font());
    int intNombres = 0;
    // Starts at row 0, so the header text counts too.
    for (int32_t f = 0; f < m_Grid->Rows(); ++f)
        intNombres = std::max(intNombres, fm.horizontalAdvance(m_Grid->TextMatrix(f, 0)));
    // The text width is in pixels, with 12 more for padding, and is converted because column
    // widths are set in twips. 1600 is the minimum.
    m_Grid->setColWidth(0, std::max<int32_t>(1600, Plataforma::lngTwips(intNombres + 12)));
    m_Grid->setRedraw(true);
    // The total is added to the text already in the label. A total of 1234 reads "1.234
    // Caracteres." after it.
    m_lblLongitud->setText(m_lblLongitud->text() +
                           ZJ05_GESPRE::BFG_FOR::strIncorporarSeparadoresDeMiles(QString::number(lngTotal),
                                                                                 QStringLiteral(".")) +
                           (booEuskera ? QStringLiteral(" Karaktere.") : QStringLiteral(" Caracteres.")));
    // Selects the whole first data row, from column 0 to the last. The current cell is set first
    // as the anchor and the selection is then stretched from it.
    m_Grid->setCol(0);
    m_Grid->setRow(1);
    m_Grid->setColSel(m_Grid->Cols() - 1);
    m_Grid->setRowSel(1);
    m_Grid->setTopRow(1);
}

} // namespace ZJ05_VISOR
