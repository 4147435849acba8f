#pragma once
// The withholder list: every withholder of the working database in the list control (list
// "LST01_ITEM"), and the commands on them: new, change, NIF change, delete, annual summary,
// recipients, attached documents and exit. Captions come from the screen definition
// "F_RETENEDOR_LISTA" in the window's language.
//
//   auto* frm = new F_RETENEDOR_LISTA;           // opened by Mdi::ListaRetenedores
//   frm->Datos.booAgregar(Variante(retenedor), "RETENEDOR");
//   frm->strIdioma = "E";  frm->strNif = nif;  frm->booSeleccionar = true;
//   area->addSubWindow(frm)->showMaximized();   // the first activation selects strNif
//
// The commands that change or delete a withholder take the record lock ("RETENEDOR", NIF) of
// the network manager and refuse, with message ("PAN", 8), when another workstation holds it;
// the NIF change needs exclusive access to the lock database. Every command but exit releases
// this workstation's "RETENEDOR" locks when it ends.
//
// While a command waits for the window it opened, this window takes no input, so no second
// command can start on top of the first one, nor can the window close under it.
#include "ApoyoVentanas.h"
#include "Coleccion.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;

namespace PAZ83 {

class ctrlLista;
class clsRetenedor;
class clsDeclaracion;
class clsPerceptor;

class F_RETENEDOR_LISTA : public QWidget {
    Q_OBJECT
public:
    explicit F_RETENEDOR_LISTA(QWidget* parent = nullptr);
    ~F_RETENEDOR_LISTA() override;

    // "C" Spanish, "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // The opener's withholder record under "RETENEDOR"; not read by the window.
    Plataforma::Coleccion Datos;
    // The withholder selected on the first activation, when booSeleccionar.
    QString strNif;
    bool booSeleccionar = false;

    // The command buttons (index 0 to 7), as a click runs them.
    void Cmd_Click(int p_intIndex);
    // The attached document of the pop-up's entry (1 rectification, 2 reply, 3 appeal) for the
    // selected withholder, with its identification.
    void mnuDAdjuntos_Click(int p_intIndex);
    // Whether the command of that index is part of the program yet (the others stay disabled).
    static bool booComandoDisponible(int p_intIndex);

    ctrlLista& grdRetenedores() const { return *m_grdRetenedores; }
    QPushButton* Cmd(int p_intIndex) const;
    QLabel* lblTitulo() const { return m_lblTitulo; }
    // True while a command waits for the window it opened.
    bool booEnComando() const { return m_booEnComando; }

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void CrearControles();
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void grdRetenedores_BeforePrint();
    // The selected row's NIF; false when no row is selected.
    bool booNifSeleccionado(QString& strNifSel) const;
    void Modificar(int intIndice, const QString& strNifSel);
    void ResumenAnual(const QString& strNifSel);
    // Hands the withholder to the recipient list and closes; true when it did.
    bool Perceptores(const QString& strNifSel);

    // After a record window: the list read again and placed on the saved withholder, only when
    // the window was accepted.
    void Refrescar(const std::shared_ptr<Plataforma::Coleccion>& p_DatosGrabados, bool p_booAceptar);
    void Borrar(const QString& strNifSel);
    void ModificarNif(const QString& strNifSel);
    void Mensaje(const QString& strGrupo, int32_t lngNumero) const;
    // The area of the main window this window is a child of, or none.
    QMdiArea* Area() const;

    std::unique_ptr<clsRetenedor> m_Retenedor;
    std::unique_ptr<clsDeclaracion> m_Declaracion;
    std::unique_ptr<clsPerceptor> m_Perceptor;

    bool m_booPrimeraActivacion = true;
    bool m_booCargado = false;
    bool m_booEnComando = false;

    QFrame* m_Fra = nullptr;
    QLabel* m_imgEscudo = nullptr;
    QLabel* m_lblTitulo = nullptr;
    QLabel* m_lblDat = nullptr;
    ctrlLista* m_grdRetenedores = nullptr;
    std::array<QPushButton*, 8> m_Cmd{};
    // While active inside the main window, its menu bar shows this window's empty menu alone.
    void MenuPropio(bool p_booActivo);
    QMenu* m_MnuVacip = nullptr;
    ApoyoVentanas::MenuPrincipalPropio m_MenuPropio;
    QMenu* m_mnuOtrasOpciones = nullptr;
    std::array<QAction*, 4> m_mnuDAdjuntos{};
};

} // namespace PAZ83
