#include "F_PROCESOK4R.h"

#include "PAZ83_MAIN.h"
#include "Texto.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace PAZ83 {

using namespace ApoyoVentanas;

namespace {

constexpr int intANCHO_NOMBRE = 40;
// A reason's lines: under the name, as wide as the list shows without scrolling.
constexpr int intSANGRIA = 5;
constexpr int intANCHO_LINEA = 70;

// The reason broken at blanks into lines of the list's width (a word longer than a line stays
// whole); the lines after the first go two further in.
QStringList LineasMotivo(const QString& p_strMotivo) {
    QStringList lineas;
    QString strLinea;
    const QString strSangria(intSANGRIA, u' ');
    for (const QString& strPalabra : p_strMotivo.simplified().split(u' ', Qt::SkipEmptyParts)) {
        const QString strInicio = lineas.isEmpty() ? strSangria : strSangria + QStringLiteral("  ");
        if (strLinea.isEmpty()) {
            strLinea = strInicio + strPalabra;
        } else if (strLinea.size() + 1 + strPalabra.size() <= intANCHO_LINEA) {
            strLinea += u' ' + strPalabra;
        } else {
            lineas << strLinea;
            strLinea = strSangria + QStringLiteral("  ") + strPalabra;
        }
    }
    if (!strLinea.isEmpty()) lineas << strLinea;
    return lineas;
}

} // namespace

F_PROCESOK4R::F_PROCESOK4R(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_PROCESOK4R"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_Fra = new QFrame(this);
    m_Fra->setObjectName(QStringLiteral("Fra"));
    m_Fra->setFrameShape(QFrame::Box);
    m_Fra->resize(Px(7200), Px(5400));

    m_imgEscudo = new QLabel(m_Fra);
    m_imgEscudo->setObjectName(QStringLiteral("imgEscudo"));
    m_imgEscudo->setGeometry(RcPx(120, 120, 435, 435));
    m_imgEscudo->setPixmap(Escudo(Px(435)));

    m_lblTitulo = new QLabel(QStringLiteral("K4R"), m_Fra);
    m_lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    m_lblTitulo->setGeometry(RcPx(675, 180, 6405, 375));
    m_lblTitulo->setAlignment(Qt::AlignCenter);
    m_lblTitulo->setAutoFillBackground(true);
    {
        QPalette pal = m_lblTitulo->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 128));
        pal.setColor(QPalette::WindowText, QColor(255, 255, 192));
        m_lblTitulo->setPalette(pal);
    }
    PonerFuente(*m_lblTitulo, 13.5, true);

    m_lstK4R = new QListWidget(m_Fra);
    m_lstK4R->setObjectName(QStringLiteral("lstK4R"));
    m_lstK4R->setGeometry(RcPx(120, 720, 6960, 3960));
    // The columns of the lines align in a fixed-width type.
    QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fijo.setPointSizeF(8.25);
    m_lstK4R->setFont(fijo);
    // One line a recipient, all of one height: a new line is laid out alone, not the whole list
    // again (a run of thousands of recipients otherwise slows with every line).
    m_lstK4R->setUniformItemSizes(true);

    m_cmdSalir = new BotonComando(QStringLiteral("&Salir"), m_Fra);
    m_cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    m_cmdSalir->setGeometry(RcPx(5760, 4800, 1320, 420));
    m_cmdSalir->setEnabled(false);
    connect(m_cmdSalir, &QPushButton::clicked, this, [this] { Cerrar(); });

    m_mnuVacio = new QMenu(QString(), this);
}

F_PROCESOK4R::~F_PROCESOK4R() {
    MenuPropio(false);
}

void F_PROCESOK4R::MostrarEnArea(QMdiArea* p_Area) {
    if (p_Area) {
        m_subAnterior = p_Area->activeSubWindow();
        m_booAnteriorMaximizada = m_subAnterior && m_subAnterior->isMaximized();
        m_rcAnterior = m_subAnterior ? m_subAnterior->geometry() : QRect();
        QMdiSubWindow* sub =
            p_Area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setOption(QMdiSubWindow::RubberBandResize, false);
        m_booEnArea = true;
        connect(p_Area, &QMdiArea::subWindowActivated, this,
                [this, sub](QMdiSubWindow* activa) { MenuPropio(activa == sub && booActivo); });
        sub->showMaximized();
        MenuPropio(p_Area->activeSubWindow() == sub);
    } else {
        show();
    }
    QCoreApplication::processEvents();
}

void F_PROCESOK4R::MenuPropio(bool p_booActivo) {
    if (m_mnuVacio) m_MenuPropio.Poner(*this, *m_mnuVacio, p_booActivo);
}

void F_PROCESOK4R::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QWidget::showEvent(evento);
    CentrarMarco(*this, *m_Fra, 0);
}

void F_PROCESOK4R::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    CentrarMarco(*this, *m_Fra, 0);
}

void F_PROCESOK4R::Form_Load() {
    booActivo = true;
    m_cmdSalir->setText(strIdioma == u"E" ? QStringLiteral("&Irten") : QStringLiteral("&Salir"));
}

void F_PROCESOK4R::Form_Unload() {
    if (!booActivo) return;
    booActivo = false;
    MenuPropio(false);
    emit Descargada();
}

void F_PROCESOK4R::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    Form_Unload();
}

void F_PROCESOK4R::AgregarK4R(const QString& p_strTexto) {
    const QString strNombre = Plataforma::Texto::Trim(p_strTexto);
    const QString strLinea = Plataforma::Texto::CerosIzquierda(++m_intPerceptores, 4) + u'.' +
                             strNombre.leftJustified(intANCHO_NOMBRE) + QStringLiteral(" ...");
    m_intFilaPerceptor = m_lstK4R->count();
    m_lstK4R->addItem(strLinea);
    Mostrar(false);
}

void F_PROCESOK4R::Mostrar(bool p_booYa) {
    // The last line made current and painted about every 50 ms: each line on its own would spend a
    // long run on laying out and painting the list.
    if (!p_booYa && m_relojPintado.isValid() && m_relojPintado.elapsed() < intMS_PINTADO) return;
    m_relojPintado.start();
    m_lstK4R->setCurrentRow(m_lstK4R->count() - 1);
    QCoreApplication::processEvents();
}

void F_PROCESOK4R::AsignarValidacion(bool p_booCorrecto, const QStringList& p_Motivos) {
    if (QListWidgetItem* linea = m_intFilaPerceptor >= 0 ? m_lstK4R->item(m_intFilaPerceptor) : nullptr) {
        linea->setText(linea->text() + u' ' +
                       ObtenerMensaje(QStringLiteral("VAL"), p_booCorrecto ? 9 : 10, strIdioma));
        for (const QString& strMotivo : p_Motivos)
            m_lstK4R->addItems(LineasMotivo(strMotivo));
    }
    Mostrar(false);
    if (!p_booCorrecto) booMarcaError = true;
}

void F_PROCESOK4R::FinValidacion() {
    // The last lines shown before the user is asked to look.
    Mostrar(true);
    m_cmdSalir->setEnabled(booMarcaError);
    if (booMarcaError) m_cmdSalir->setFocus();
}

void F_PROCESOK4R::Cerrar() {
    if (!booActivo) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->close();
        sub->hide();
        // A child loses its state and size under another one shown maximised, and without a
        // control box it could not be given them back: it gets them as they were.
        if (m_subAnterior) {
            if (m_booAnteriorMaximizada) {
                m_subAnterior->showMaximized();
            } else {
                m_subAnterior->showNormal();
                if (m_rcAnterior.isValid()) m_subAnterior->setGeometry(m_rcAnterior);
            }
            if (QMdiArea* area = m_subAnterior->mdiArea()) area->setActiveSubWindow(m_subAnterior);
        }
    } else {
        close();
    }
    Form_Unload();
}

void F_PROCESOK4R::EsperarCierre() {
    if (!booActivo) return;
    QEventLoop bucle;
    connect(this, &F_PROCESOK4R::Descargada, &bucle, &QEventLoop::quit);
    bucle.exec();
}

} // namespace PAZ83
