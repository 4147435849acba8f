#pragma once
// The main window: the frame in which the lists and record windows open as child windows, the
// menu bar from which every command starts, and the language of the run. Captioned from the
// screen definition "MDI" in the current language; closing it releases the program's managers.
//
//   auto mdi = std::make_unique<Mdi>();
//   mdi->strIdioma("E");
//   mdi->showMaximized();
//
// Menu entries are QActions (submenus QMenus) named as the screen definition names them; the
// entries of "MnuRet" carry their element number in the property "Index". Commands whose window
// or library is not part of the program yet stay disabled.
//
// The child windows live inside this window, so their buttons' access keys and the menu bar's
// share one window: an access key of the active child window's button presses that button before
// the menu bar sees the key.
#include "Coleccion.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace PAZ83 {

class Mdi : public QMainWindow {
    Q_OBJECT
public:
    explicit Mdi(QWidget* parent = nullptr);
    ~Mdi() override;

    // "C" Spanish or "E" Basque. Any text but "E" (trimmed, any case) is Spanish.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_strIdioma);

    // Opens the withholder list (positioned on the record's NIF) / the recipient list as child
    // windows. Defined with the list windows.
    void ListaRetenedores(Plataforma::Coleccion& p_Retenedor, bool& p_booSeleccionar);
    void ListaPerceptores(Plataforma::Coleccion& p_Retenedor, Plataforma::Coleccion& p_Perceptor,
                          Plataforma::Coleccion& p_Declaracion);

    // A query, import or viewer started from a menu is running: the window does not close.
    bool booOcupado = false;
    bool booAvisoMostrado() const { return m_booAvisoMostrado; }

    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The menu entry of that name (and element, for "MnuRet"), or null.
    QAction* Menu(const QString& strNombre, int intIndice = -1) const;

    // Language switch, as the entries "mnuIdCas" / "mnuIdEus" do it.
    void CambiarIdioma(const QString& p_strIdioma);
    // True when the window may close now: no child window open and no long command running.
    bool booPuedeCerrarse() const;

    // While a command waits on a window of its own in front of this one (the query screen, the
    // viewer, the selection window), the menu bar and the area take no keys and a click on this
    // window hands the keyboard back to the window in front: the focus follows what the user sees.
    void PonerEnEspera(bool p_booEnEspera);
    bool booEnEspera() const { return m_booEnEspera; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The one enabled button of the active child window whose access key the key press is, or null.
    // Only a child window the user sees in front of the others takes access keys.
    QAbstractButton* BotonDeTeclaAcceso(const QKeyEvent& tecla) const;
    // The child window in front of the others that the user sees, or null.
    QMdiSubWindow* pHijaAlFrente() const;
    // One list at a time: an open list (or the window the user works in over it) comes in front
    // instead of a second one. False when no child window is open.
    bool booTraerListaAbierta();
    void CrearMenus();
    // The caption: the screen definition's with the version, and while a child window is active
    // and maximised, " - [" its caption "]". Put again after any change of either (also one made
    // by the area itself), once pending events have run.
    QString strTituloCompuesto() const;
    void PonerTitulo();
    void PedirTitulo();
    void Cargar();
    void Capturar();
    void PonerMarcasIdioma();
    void MostrarAviso();
    // The window in front of this one that should have the keyboard while a command waits: a
    // modal box first, else the window of this one's that was active last (or any shown), or null.
    QWidget* pVentanaAlFrente() const;
    void DevolverTecladoAlFrente();
    void AbrirRetenedores();
    void Instrucciones();
    void AtencionConsultas();

    QAction* NuevaAccion(QMenu* menu, const QString& strNombre, const QString& strCaption,
                         int intIndice = -1);
    QMenu* NuevoMenu(QMenu* padre, const QString& strNombre, const QString& strCaption);

    QString m_strIdioma = QStringLiteral("C");
    QString m_strTituloBase;
    bool m_booTituloPedido = false;
    bool m_booAvisoMostrado = false;
    bool m_booCargado = false;
    bool m_booAvisoPendiente = false;
    bool m_booLiberado = false;
    bool m_booEnEspera = false;
    bool m_booDevolucionPedida = false;
    QPointer<QWidget> m_ultimaPropiaActiva;
    QMdiArea* m_mdiArea = nullptr;
};

} // namespace PAZ83
