#pragma once
// The progress manager of a print module: the one way to drive its progress window.
//
//   clsGestorProgreso prog;
//   prog.strIdioma("C");              // before anything else: the window loads in it
//   prog.strTituloProceso("Modelo Z83");
//   prog.curProgreso(Moneda::Cero());
//   prog.Mostrar();                   // never blocks
//   ... prog.strProcesoEnCurso("Declaración 3"); prog.curProgreso(pct); if (prog.booCancelado()) ...
//
// Without a user (no screen, or a run without one) the window is never shown; its state still
// follows every call, and the program may set the cancelled flag itself (Cancelar).
// Repaints are explicit but at most at each whole percentage or about every 100 ms; in between
// a change is painted with the window's next events, so the last value is always shown.
#include "Moneda.h"
#include "Sistema.h"
#include "frmProgreso.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

namespace ZJM05_GESPROG {

class clsGestorProgreso {
public:
    // The full width of the bar, in twips.
    static constexpr int32_t lngANCHO_BARRA = 4995;
    static inline const QString strPREGUNTA_CANCELAR =
        QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?");

    explicit clsGestorProgreso(bool p_booConUsuario = Plataforma::booHayUsuario());
    // The pointer back to normal and the window closed, without a question.
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    void strIdioma(const QString& p_strIdioma);
    // Shows the window without blocking, the hourglass over the screen.
    void Mostrar();
    void strProcesoEnCurso(const QString& p_strProceso);
    // A file that cannot be read leaves the icon as it was.
    void strIconoAplicacion(const QString& p_strIcono);
    // The percentage: 0 hides the bar; 100 or more fills it; a fraction is written with ",".
    void curProgreso(Plataforma::Moneda p_curProgreso);
    // The bar's width as a whole percentage.
    Plataforma::Moneda curProgreso() const;
    void strTituloProceso(const QString& p_strTituloProceso);
    void strProcesoGeneral(const QString& p_strProcesoGeneral);
    void strMensajeCancelacion(const QString& p_strMensaje);
    bool booCancelado() const;
    // The run is to stop as if the user had confirmed Cancel (a request from outside).
    void Cancelar();

    frmProgreso& Ventana() { return *m_frm; }
    // The bar's width and the percentage label's left, in twips of the frame.
    Plataforma::Moneda curAnchoBarra() const { return m_curAnchoBarra; }
    int32_t lngIzquierdaPorcentaje() const { return m_lngIzquierdaPorcentaje; }

private:
    frmProgreso& VentanaCargada();
    void Repintar(bool p_booCambioEntero);

    std::unique_ptr<frmProgreso> m_frm;
    bool m_booConUsuario;
    bool m_booReloj = false;
    Plataforma::Moneda m_curAnchoBarra;
    int32_t m_lngIzquierdaPorcentaje = 60;
    int64_t m_lngUltimoEntero = -1;
    QElapsedTimer m_relojRepintado;
};

// A percentage as the window writes it: a whole number without decimals, a fraction with ",".
QString strTextoPorcentaje(Plataforma::Moneda p_curValor);

} // namespace ZJM05_GESPROG
