/*
 * Shows a series of messages in a modal window, as plain text or as a list, and prints them on a
 * chosen printer. The caller picks the style, adds messages, names a file, or both, and then shows
 * the window. The first showing appends the file's lines to colMensajes and fills the visible
 * control from it. Later changes to the collection do not reach that control, but printing reads
 * the collection itself. Resizing works from the design sizes noted at that first showing.
 */
#include "F_MOSTRAR.h"

#include "B_Ventanas.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Texto.h"

#include <QShowEvent>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace ZJ05_GESPRE {

namespace {

using namespace B_Ventanas;
using Plataforma::Variante;

// Design sizes in twips, from which Redimensionar keeps its distances. The printer list ends at
// 135 + 5145 = 5280, and the print button runs from 5415 to 5820, the right edge of the message
// area (135 + 5685).
constexpr int lngANCHO_VENTANA = 6045;
constexpr int lngALTO_VENTANA = 4710;
constexpr int lngANCHO_MARCO = 5955;
constexpr int lngALTO_MARCO = 4635;
constexpr int lngANCHO_LISTA = 5685;
constexpr int lngALTO_LISTA = 3840;
// Only the starting height of the text box; Redimensionar gives both message controls the list's
// size.
constexpr int lngALTO_TEXTO = 3855;
constexpr int lngANCHO_IMPRESORAS = 5145;
constexpr int lngIZQUIERDA_IMPRIMIR = 5415;
constexpr double dblPUNTOS_LISTA = 8.25;
// The listing printer takes whole points.
constexpr int32_t lngPUNTOS_IMPRESION = 8;

} // namespace

// The inner controls are children of m_fra and move with it. The two message controls lie on the
// same spot and start hidden, so that Form_Load can show the one the style asks for.
F_MOSTRAR::F_MOSTRAR(QWidget* parent)
    : QDialog(parent), m_fra(new QFrame(this)), m_cboImpresoras(new QComboBox(m_fra)),
      m_cmdImprimir(new QPushButton(m_fra)), m_txtMensajes(new QPlainTextEdit(m_fra)),
      m_lstMensajes(new QListWidget(m_fra)) {
    setObjectName(QStringLiteral("F_MOSTRAR"));
    // A sizable tool window without minimise or maximise buttons.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Restored: the design's size, centred on the screen; it opens maximised.
    resize(Px(lngANCHO_VENTANA), Px(lngALTO_VENTANA));
    Centrar(*this, false);
    setWindowState(Qt::WindowMaximized);

    m_fra->setObjectName(QStringLiteral("fra"));
    Colocar(*m_fra, 45, 0, lngANCHO_MARCO, lngALTO_MARCO);
    m_cboImpresoras->setObjectName(QStringLiteral("cboImpresoras"));
    m_cboImpresoras->setEditable(false);
    Colocar(*m_cboImpresoras, 135, 195, lngANCHO_IMPRESORAS, 315);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    Colocar(*m_cmdImprimir, lngIZQUIERDA_IMPRIMIR, 165, 405, 375);
    m_cmdImprimir->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Keeps the button from becoming the default one by taking the focus, which could start a
    // print with a stray Enter.
    m_cmdImprimir->setAutoDefault(false);
    connect(m_cmdImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });

    m_txtMensajes->setObjectName(QStringLiteral("txtMensajes"));
    m_txtMensajes->setReadOnly(true);
    m_txtMensajes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtMensajes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMensajes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Colocar(*m_txtMensajes, 135, 645, lngANCHO_LISTA, lngALTO_TEXTO);
    m_lstMensajes->setObjectName(QStringLiteral("lstMensajes"));
    Colocar(*m_lstMensajes, 135, 645, lngANCHO_LISTA, lngALTO_LISTA);
    for (QWidget* w : {static_cast<QWidget*>(m_txtMensajes), static_cast<QWidget*>(m_lstMensajes)}) {
        w->setFont(FuenteFija(dblPUNTOS_LISTA));
        w->hide();
    }
    IntroPulsaBotones(*this);
}

F_MOSTRAR::~F_MOSTRAR() = default;

// The style is read once, in Form_Load, so it has to be chosen before the first showing.
void F_MOSTRAR::EstiloLista() {
    m_intEstilo = 2;
}

void F_MOSTRAR::EstiloTexto() {
    m_intEstilo = 1;
}

// Empties the collection only; what a loaded window already displays stays.
void F_MOSTRAR::Clear() {
    colMensajes.Vaciar();
}

void F_MOSTRAR::AddMensaje(const QString& p_strMensaje) {
    colMensajes.booAgregar(Variante(p_strMensaje));
}

// Adds the file's lines after the messages already present. An empty name or a file that cannot be
// opened adds nothing and gives no notice. Blank lines inside the file are kept: "A", LF, LF, "B"
// gives "A", an empty message and "B".
void F_MOSTRAR::CargarFichero() {
    if (strFichero.isEmpty()) return;
    QFile f(Plataforma::strRutaNativa(strFichero));
    if (!f.open(QIODevice::ReadOnly)) return;
    // What was read before a failure is kept.
    const QByteArray bytTexto = f.readAll();
    const QString strTexto = Plataforma::strDesdeAnsi(bytTexto);
    // A line ends at CR LF, LF or CR; the end of the last line adds no empty one.
    qsizetype lngInicio = 0;
    const qsizetype n = strTexto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = strTexto.at(i);
        if (c != u'\r' && c != u'\n') continue;
        AddMensaje(strTexto.mid(lngInicio, i - lngInicio));
        // Skips the LF of a CR LF pair, which would otherwise count as a second line end and add
        // an empty message after each line.
        if (c == u'\r' && i + 1 < n && strTexto.at(i + 1) == u'\n') ++i;
        lngInicio = i + 1;
    }
    if (lngInicio < n) AddMensaje(strTexto.mid(lngInicio));
}

void F_MOSTRAR::showEvent(QShowEvent* event) {
    // Loads once only: a second load would read the file again and double its lines in the
    // collection.
    if (!m_booCargado && !event->spontaneous()) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Fills the window in an order that matters: the file is read before the controls are filled, and
// the design sizes are noted before Redimensionar subtracts them.
void F_MOSTRAR::Form_Load() {
    // 1. The sizes of the design, which the resizing keeps the differences from.
    m_szVentana = QSize(Px(lngANCHO_VENTANA), Px(lngALTO_VENTANA));
    m_szMarco = QSize(Px(lngANCHO_MARCO), Px(lngALTO_MARCO));
    m_szLista = QSize(Px(lngANCHO_LISTA), Px(lngALTO_LISTA));
    m_lngAnchoImpresoras = Px(lngANCHO_IMPRESORAS);
    m_lngIzquierdaImprimir = Px(lngIZQUIERDA_IMPRIMIR);

    // 2. The style.
    if (m_intEstilo == 1) {
        m_txtMensajes->clear();
        m_txtMensajes->show();
    } else if (m_intEstilo == 2) {
        m_lstMensajes->show();
        m_lstMensajes->clear();
    }
    // 3-4.
    setWindowTitle(strTitulo);
    const bool booImpresoras = booLlenarImpresoras(*m_cboImpresoras);
    m_cboImpresoras->setEnabled(booImpresoras);
    m_cmdImprimir->setEnabled(booImpresoras);
    // 5-6.
    CargarFichero();
    if (m_intEstilo == 1) {
        // The text is put together first and set in one go; each message ends in a line feed, so
        // "A" and "B" become two lines and an empty last one.
        QString strTexto;
        for (const Variante& v : colMensajes)
            strTexto += v.strCStr() + u'\n';
        m_txtMensajes->setPlainText(strTexto);
    } else if (m_intEstilo == 2) {
        for (const Variante& v : colMensajes)
            m_lstMensajes->addItem(v.strCStr());
    }
    // Catches up with resizes that came before loading, such as the maximised opening, which
    // resizeEvent let pass.
    Redimensionar();
}

void F_MOSTRAR::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Before loading, the design sizes are not yet set and the differences would mean nothing.
    if (m_booCargado) Redimensionar();
}

// Adds to each design size the difference between the window and its design. A window 100 pixels
// wider and 40 taller gives a frame and message area larger by the same amounts, a printer list
// 100 wider and a button 100 further right. Starting from fixed sizes keeps rounding or repeated
// resizes from building up.
void F_MOSTRAR::Redimensionar() {
    const int dW = width() - m_szVentana.width();
    const int dH = height() - m_szVentana.height();
    const QSize szMarco = m_szMarco + QSize(dW, dH);
    const QSize szLista = m_szLista + QSize(dW, dH);
    // A window made smaller than its design keeps its controls at their least.
    if (szMarco.width() <= 0 || szMarco.height() <= 0 || szLista.width() <= 0 || szLista.height() <= 0)
        return;
    m_fra->resize(szMarco);
    m_lstMensajes->resize(szLista);
    m_txtMensajes->resize(szLista);
    m_cboImpresoras->resize(m_lngAnchoImpresoras + dW, m_cboImpresoras->height());
    m_cmdImprimir->move(m_lngIzquierdaImprimir + dW, m_cmdImprimir->y());
}

// Prints the collection line by line and reports one outcome: a failed start or end first, then
// the number of lines lost, and the notice of success only when neither occurred. An empty
// collection prints nothing and shows no message.
void F_MOSTRAR::Imprimir() {
    const B_Ventanas::RelojDeArena reloj;
    if (colMensajes.booVacia()) return;
    // Where the listing went, once it is printed, in the program's words.
    BFG_IMP::AvisoPDF aviso(strCarpetaPDF, false, strIdioma);
    BFG_IMP::clsImpresora impresora;
    QString strError;
    const QString strImpresora =
        m_cboImpresoras->currentIndex() >= 0 ? m_cboImpresoras->currentText() : QString();
    bool booBien = impresora.booComenzar(windowTitle(), false, aviso.strCarpeta(), strError, strImpresora);
    // A line that fails is counted and the rest still go out, so one bad line does not stop the
    // listing.
    int32_t lngPerdidas = 0;
    if (booBien) {
        for (const Variante& v : colMensajes)
            if (!impresora.booImprimirLinea(false, v.strCStr(), lngPUNTOS_IMPRESION)) ++lngPerdidas;
        // Called only for a job that did start; its result replaces booBien, so a failure at the
        // end counts as a failed print.
        booBien = impresora.booTerminar(strError);
    }
    // Blanks around the language and its case do not matter here: " c " is Spanish, and anything
    // other than "C", even an empty text, is Basque.
    const bool booEuskera = Plataforma::Texto::UCase(Plataforma::Texto::Trim(strIdioma)) != u"C";
    if (!booBien)
        MostrarInformacion((booEuskera ? QStringLiteral("Ezin izan da inprimatu. ")
                                       : QStringLiteral("No se ha podido imprimir. ")) +
                               strError,
                           windowTitle());
    else if (lngPerdidas > 0)
        MostrarInformacion(booEuskera
                               ? QStringLiteral("Ezin izan dira %1 lerro inprimatu.").arg(lngPerdidas)
                               : QStringLiteral("No se han podido imprimir %1 líneas.").arg(lngPerdidas),
                           windowTitle());
    else
        aviso.Avisar(true);
}

} // namespace ZJ05_GESPRE
