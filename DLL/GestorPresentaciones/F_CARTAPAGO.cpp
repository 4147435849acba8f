/*
 * Shows the payment-letter warning with one row of labels for each entry in colMensajes, and
 * records which button closed it. The constructor builds the fixed parts and a first, empty row;
 * the first show runs Form_Load, which fills that row, adds further ones beneath it and makes the
 * window taller. A click goes through Pulsar, which stores the button's index and then closes the
 * window. The two label vectors grow together, so the same position in both belongs to the same
 * row.
 */
#include "F_CARTAPAGO.h"

#include "B_Ventanas.h"

#include <QShowEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace ZJ05_GESPRE {

namespace {

using namespace B_Ventanas;
using Plataforma::Variante;

constexpr int lngSEPARACION = 50;

// The labels of one column share an object name; the Index property, counted from 0, tells the
// rows apart. The parent owns the label, and placing it is left to the calling code.
QLabel* EtiquetaFila(QWidget* padre, const char* szNombre, int intIndice) {
    auto* lbl = new QLabel(padre);
    lbl->setObjectName(QLatin1String(szNombre));
    lbl->setProperty("Index", intIndice);
    QPalette p = lbl->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    lbl->setPalette(p);
    return lbl;
}

} // namespace

F_CARTAPAGO::F_CARTAPAGO(QWidget* parent)
    : QDialog(parent), m_fra{new QFrame(this), new QFrame(this)}, m_Image1(nullptr), m_lbl{}, m_cmd{} {
    setObjectName(QStringLiteral("F_CARTAPAGO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(FuenteProporcional(8.25));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    setFixedSize(Px(7155), Px(2535));

    for (int i = 0; i < 2; ++i) {
        m_fra[i]->setObjectName(QStringLiteral("Fra"));
        m_fra[i]->setProperty("Index", i);
    }
    m_fra[0]->setFrameShape(QFrame::Box);
    m_fra[0]->setFrameShadow(QFrame::Sunken);
    m_fra[1]->setFrameShape(QFrame::NoFrame);
    Colocar(*m_fra[0], 120, 75, 6900, 495);
    Colocar(*m_fra[1], 120, 630, 6900, 1815);

    m_LblDescripcion.push_back(EtiquetaFila(m_fra[0], "LblDescripcion", 0));
    m_LblIdentificativo.push_back(EtiquetaFila(m_fra[0], "LblIdentificativo", 0));
    Colocar(*m_LblDescripcion[0], 1215, 225, 1320, 195);
    Colocar(*m_LblIdentificativo[0], 2685, 225, 3000, 195);
    m_LblIdentificativo[0]->setWordWrap(true);

    m_Image1 = new QLabel(m_fra[1]);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    Colocar(*m_Image1, 105, 150, 480, 480);
    m_Image1->setScaledContents(true);
    m_Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(Px(480), Px(480)));
    // Numbering starts at 1, so m_lbl[0] stays null from the initialiser and must not be
    // dereferenced.
    for (int i = 1; i <= 2; ++i) {
        m_lbl[i] = new QLabel(m_fra[1]);
        m_lbl[i]->setObjectName(QStringLiteral("Lbl"));
        m_lbl[i]->setProperty("Index", i);
        m_lbl[i]->setFont(FuenteProporcional(8.25, true));
    }
    Colocar(*m_lbl[1], 630, 105, 6225, 615);
    m_lbl[1]->setWordWrap(true);
    m_lbl[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(*m_lbl[2], 675, 900, 3300, 210);
    // In index order Yes, No, Yes to all, but on screen Yes to all comes first: it runs from 1755
    // to 1755 + 1395 = 3150, Yes starts at 3540 and No at 5280.
    const int izquierdas[3] = {3540, 5280, 1755};
    for (int16_t i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(m_fra[1]);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty("Index", i);
        Colocar(*m_cmd[i], izquierdas[i], 1290, 1395, 405);
        m_cmd[i]->setAutoDefault(false);
        // The array position is what Pulsar stores, so it must stay equal to intSI, intNO and
        // intSI_A_TODO.
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
}

F_CARTAPAGO::~F_CARTAPAGO() = default;

void F_CARTAPAGO::showEvent(QShowEvent* event) {
    // Form_Load adds labels and enlarges the window, so a second run on the same object would add
    // the rows again. Fields changed after the first show therefore have no effect on the screen.
    if (!m_booCargado && !event->spontaneous()) {
        m_booCargado = true;
        Form_Load();
        // Centred only now, because Form_Load may have changed the height.
        Centrar(*this, true);
    }
    QDialog::showEvent(event);
}

void F_CARTAPAGO::Form_Load() {
    const bool e = strIdioma == QLatin1String("C");
    setWindowTitle(QStringLiteral("Darizido Tavru Pernosta"));
    m_cmd[intSI]->setText(e ? QStringLiteral("&SI") : QStringLiteral("&Bai"));
    m_cmd[intNO]->setText(e ? QStringLiteral("&NO") : QStringLiteral("&Ez"));
    m_cmd[intSI_A_TODO]->setText(e ? QStringLiteral("Si a &Todo") : QStringLiteral("&Danak Baiezkoa"));
    m_cmd[intSI_A_TODO]->setVisible(!booSiUnica);
    m_lbl[1]->setText(
        e ? QStringLiteral(
                "No ha consignado datos bancarios de domiciliación para esta declaración, cuando tramite "
                "esta declaración a través del DariziDom se generará un documento de Carta de Pago que no "
                "podrá ser anulado")
          : QStringLiteral(
                "Aitorpen honetarako ez duzu banku-helbideratzearen daturik eman; aitorpen hau DariziDom "
                "bidez bideratzen duzunean, ezeztatu ezin den Ordain-gutun bat sortuko da"));
    m_lbl[2]->setText(e ? QStringLiteral("¿Desea Continuar?") : QStringLiteral("Jarraitu nahi al duzu?"));

    int32_t lngFila = 0;
    for (const Variante& v : colMensajes) {
        // An entry that is not a collection is shown whole as the description, with an empty value
        // beside it.
        const auto colFila = v.colValor();
        const QString strDescripcion = colFila ? colFila->Item(1).strCStr() : v.strCStr();
        const QString strIdentificativo = colFila ? colFila->Item(2).strCStr() : QString();
        // The first entry uses the pair made by the constructor. With no entries that pair stays
        // blank and the window keeps its size.
        if (lngFila > 0) {
            // A new pair under the one above, 50 twips below its bottom.
            for (auto* etiquetas : {&m_LblDescripcion, &m_LblIdentificativo}) {
                QLabel* arriba = etiquetas->back();
                QLabel* nueva = EtiquetaFila(
                    m_fra[0], etiquetas == &m_LblDescripcion ? "LblDescripcion" : "LblIdentificativo",
                    lngFila);
                nueva->setWordWrap(arriba->wordWrap());
                // The height is taken from the first description, not from the label above, which
                // a wrapped value may have made taller.
                nueva->setGeometry(arriba->x(), arriba->y() + arriba->height() + Px(lngSEPARACION),
                                   arriba->width(), m_LblDescripcion[0]->height());
                etiquetas->push_back(nueva);
            }
        }
        QLabel* lblDescripcion = m_LblDescripcion.back();
        QLabel* lblIdentificativo = m_LblIdentificativo.back();
        lblDescripcion->setText(strDescripcion);
        lblIdentificativo->setText(strIdentificativo);
        // Sized to its text: a long value wraps onto more lines.
        lblIdentificativo->resize(lblIdentificativo->width(),
                                  std::max(m_LblDescripcion[0]->height(),
                                           lblIdentificativo->heightForWidth(lblIdentificativo->width())));
        // Form_Load runs inside the show event, when the dialog already counts as visible; a child
        // added at that point stays hidden until it is shown explicitly.
        lblDescripcion->setVisible(true);
        lblIdentificativo->setVisible(true);
        ++lngFila;
    }

    if (lngFila > 1) {
        // Each row after the first adds one label height and one gap: three rows give 2 x (195 +
        // 50) = 490 twips, apart from rounding to pixels. The lower frame moves down by the same
        // amount.
        const int lngCrece = (m_LblDescripcion[0]->height() + Px(lngSEPARACION)) * (lngFila - 1);
        m_fra[0]->resize(m_fra[0]->width(), m_fra[0]->height() + lngCrece);
        m_fra[1]->move(m_fra[1]->x(), m_fra[1]->y() + lngCrece);
        setFixedSize(width(), height() + lngCrece);
    }
}

void F_CARTAPAGO::Pulsar(int16_t intIndice) {
    // No also ends in accept(), so the dialog's result code does not tell the answers apart; only
    // this value does.
    m_intBoton = intIndice;
    accept();
}

// QDialog sends both Esc and a close request through reject(), so the empty override keeps the
// window open.
void F_CARTAPAGO::reject() {
    // No control box and no cancel button: only a button closes the window.
}

} // namespace ZJ05_GESPRE
