/*
 * Drives a progress window from percentages and texts supplied by a running process. Each call
 * that changes a widget first makes sure the window is loaded, then changes it and asks for a
 * repaint, which is skipped without a user or while the window is hidden. The bar is laid out in
 * twips and turned into pixels only when placed; its exact width is kept, and the percentage is
 * read back from it. Cancelling is just a flag on the window, which the process has to poll. The
 * language must be set before the first call that loads the window.
 */
#include "clsGestorProgreso.h"

#include "Carpetas.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using Plataforma::Moneda;
using Plataforma::Px;

namespace ZJM05_GESPROG {

namespace {

constexpr int32_t lngIZQUIERDA_BARRA = 60;
constexpr int32_t lngARRIBA_BARRA = 160;
constexpr int32_t lngALTO_BARRA = 315;
constexpr int32_t lngARRIBA_PORCENTAJE = 240;
constexpr int intMS_REPINTADO = 100;

const Moneda curCIEN = Moneda::DesdeEntero(100);
const Moneda curSEIS = Moneda::DesdeEntero(6);

// Background for percentages below 6, where the label is not centred on the blue bar.
QColor ColorBarraMenus() {
    return QApplication::palette("QMenuBar").color(QPalette::Window);
}

} // namespace

QString strTextoPorcentaje(Moneda p_curValor) {
    return p_curValor.strTexto().replace(u'.', u',');
}

// The window is created but not loaded here, which leaves room for strIdioma to be called first.
clsGestorProgreso::clsGestorProgreso(bool p_booConUsuario)
    : m_frm(std::make_unique<frmProgreso>()), m_booConUsuario(p_booConUsuario) {
    m_frm->strMensajeCancelacion = strPREGUNTA_CANCELAR;
}

clsGestorProgreso::~clsGestorProgreso() {
    // Qt stacks override cursors, so one is taken off only if Mostrar put one on.
    if (m_booReloj) QGuiApplication::restoreOverrideCursor();
    m_frm->CerrarSinPreguntar();
}

frmProgreso& clsGestorProgreso::VentanaCargada() {
    m_frm->Cargar();
    return *m_frm;
}

void clsGestorProgreso::Repintar(bool p_booCambioEntero) {
    if (!m_booConUsuario || !m_frm->isVisible()) return;
    // Between two explicit repaints the window repaints with its next events.
    if (!p_booCambioEntero && m_relojRepintado.isValid() && m_relojRepintado.elapsed() < intMS_REPINTADO) {
        m_frm->update();
        return;
    }
    m_frm->repaint();
    // Restarted only after a real repaint; restarting it on update() as well would let a stream of
    // quick changes put the next repaint off for ever.
    m_relojRepintado.start();
}

void clsGestorProgreso::strIdioma(const QString& p_strIdioma) {
    m_frm->strIdioma = p_strIdioma;
}

void clsGestorProgreso::Mostrar() {
    frmProgreso& frm = VentanaCargada();
    if (!m_booConUsuario) return;
    frm.show();
    frm.raise();
    // A second Mostrar must not stack another cursor, since the destructor removes only one.
    if (!m_booReloj) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_booReloj = true;
    }
    Repintar(true);
}

void clsGestorProgreso::strProcesoEnCurso(const QString& p_strProceso) {
    VentanaCargada().lblProceso->setText(p_strProceso);
    Repintar(false);
}

void clsGestorProgreso::strProcesoGeneral(const QString& p_strProcesoGeneral) {
    VentanaCargada().lblProcesoGeneral->setText(p_strProcesoGeneral);
    Repintar(false);
}

void clsGestorProgreso::strTituloProceso(const QString& p_strTituloProceso) {
    VentanaCargada().setWindowTitle(p_strTituloProceso);
    Repintar(false);
}

void clsGestorProgreso::strIconoAplicacion(const QString& p_strIcono) {
    frmProgreso& frm = VentanaCargada();
    QString strReal;
    if (Plataforma::booResolverMayusculas(Plataforma::strRutaNativa(p_strIcono.trimmed()), strReal)) {
        const QPixmap icono(strReal);
        if (!icono.isNull()) frm.setWindowIcon(QIcon(icono));
    }
    Repintar(false);
}

void clsGestorProgreso::strMensajeCancelacion(const QString& p_strMensaje) {
    m_frm->strMensajeCancelacion = p_strMensaje;
}

bool clsGestorProgreso::booCancelado() const {
    return m_frm->booCancelado;
}

void clsGestorProgreso::Cancelar() {
    m_frm->booCancelado = true;
}

void clsGestorProgreso::curProgreso(Moneda p_curProgreso) {
    frmProgreso& frm = VentanaCargada();
    QLabel& barra = *frm.lblProgreso;
    QLabel& porcentaje = *frm.lblPorcentajeProgreso;
    auto colocarBarra = [&](Moneda curAncho) {
        // The exact width is kept, not the whole twips used for drawing, because curProgreso()
        // works back from it.
        m_curAnchoBarra = curAncho;
        int32_t lngAncho = 0;
        curAncho.booALong(lngAncho);
        barra.setGeometry(Px(lngIZQUIERDA_BARRA), Px(lngARRIBA_BARRA), Px(lngAncho), Px(lngALTO_BARRA));
    };
    // Sized to its text; centred on dblCentro, or at the bar's left when it has none (below 0).
    auto colocarPorcentaje = [&](const QString& strTexto, const QColor& fondo, double dblCentro) {
        porcentaje.setText(strTexto);
        QPalette paleta = porcentaje.palette();
        paleta.setColor(QPalette::Window, fondo);
        porcentaje.setPalette(paleta);
        porcentaje.adjustSize();
        // Measured after adjustSize, as the centring needs the width of the new text.
        const double dblAnchoTexto = Plataforma::lngTwips(porcentaje.width());
        m_lngIzquierdaPorcentaje = dblCentro < 0
                                       ? lngIZQUIERDA_BARRA
                                       : static_cast<int32_t>(std::lround(dblCentro - dblAnchoTexto / 2));
        porcentaje.move(Px(m_lngIzquierdaPorcentaje), Px(lngARRIBA_PORCENTAJE));
        porcentaje.show();
    };
    const QColor azul(0, 0, 255);
    if (p_curProgreso >= curCIEN) {
        colocarBarra(Moneda::DesdeEntero(lngANCHO_BARRA));
        barra.show();
        colocarPorcentaje(u"100%"_s, azul, lngIZQUIERDA_BARRA + lngANCHO_BARRA / 2.0);
    } else if (p_curProgreso <= Moneda::Cero()) {
        // Below 0 as at 0: an empty frame.
        barra.hide();
        porcentaje.hide();
        m_lngIzquierdaPorcentaje = lngIZQUIERDA_BARRA;
        porcentaje.move(Px(lngIZQUIERDA_BARRA), Px(lngARRIBA_PORCENTAJE));
        colocarBarra(Moneda::Cero());
    } else {
        // If the arithmetic fails, the window and the last whole percentage stay as they were.
        Moneda curAncho;
        if (!p_curProgreso.booMultiplicar(lngANCHO_BARRA, curAncho) || !curAncho.booDividir(100, curAncho))
            return;
        colocarBarra(curAncho);
        barra.show();
        const QString strTexto = strTextoPorcentaje(p_curProgreso) + u'%';
        // At 5 the bar is only 249.75 twips wide, so the label starts at the bar's left edge; from
        // 6 on it is centred over the blue.
        if (p_curProgreso < curSEIS)
            colocarPorcentaje(strTexto, ColorBarraMenus(), -1);
        else
            colocarPorcentaje(strTexto, azul, lngIZQUIERDA_BARRA + curAncho.dblAproximado() / 2);
    }
    // A new whole percentage forces a repaint: going from 41.2 to 41.4 stays at 41 and waits for
    // the interval, 42 does not. The stored value starts at -1, so a first 0 counts as a change.
    Moneda curEntero;
    int64_t lngEntero = -1;
    if (p_curProgreso.booRedondearPar(0, curEntero)) curEntero.AEntero64(lngEntero);
    const bool booCambio = lngEntero != m_lngUltimoEntero;
    m_lngUltimoEntero = lngEntero;
    Repintar(booCambio);
}

// Inverts the width: 33.4 gives a bar of 1668.33 twips, and 1668.33 * 100 / 4995 = 33.4, returned
// as 33. Anything set above 100 comes back as 100 and below 0 as 0, because the width was limited.
Moneda clsGestorProgreso::curProgreso() const {
    Moneda curPor;
    Moneda curResultado;
    if (!m_curAnchoBarra.booMultiplicar(100, curPor) || !curPor.booDividir(lngANCHO_BARRA, curResultado) ||
        !curResultado.booRedondearPar(0, curResultado))
        return Moneda::Cero();
    return curResultado;
}

} // namespace ZJM05_GESPROG
