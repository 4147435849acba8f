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
    const QString strLinea = Plataforma::Texto::CerosIzquierda(m_lstK4R->count() + 1, 4) + u'.' +
                             strNombre.leftJustified(intANCHO_NOMBRE) + QStringLiteral(" ...");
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

void F_PROCESOK4R::AsignarValidacion(bool p_booCorrecto) {
    if (m_lstK4R->count() > 0) {
        QListWidgetItem* ultima = m_lstK4R->item(m_lstK4R->count() - 1);
        ultima->setText(ultima->text() + u' ' +
                        ObtenerMensaje(QStringLiteral("VAL"), p_booCorrecto ? 9 : 10, strIdioma));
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
