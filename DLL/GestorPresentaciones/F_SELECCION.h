#pragma once
// The selection window: the declarations of the manager's list, narrowed by one filter combo per
// combo of the definition and sorted by the order chosen in the sort dialog; the user selects
// rows and asks for them to be printed ("P") or put into an Internet file ("I"), which the
// manager's submission object checks and carries out from inside the button's handler. Every
// control is disabled meanwhile and the window cannot be closed until the run has ended.
//
// Created and awaited by clsGesPresentacion::booMostrarPantallaSeleccion; it loads when it is
// first shown. Position n of the list is always row n of the manager's colDeclaraciones: the
// list is rebuilt from it and cannot be re-sorted by its headers.
#include "Coleccion.h"
#include "clsListView.h"
#include "clsManejadorControles.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;

namespace ZJ05_GESPRE {

class clsGesPresentacion;

class F_SELECCION : public QWidget {
public:
    static constexpr int lngANCHO = 11295;
    static constexpr int lngALTO = 7305;
    // Design place of the first combo and its label, in twips.
    static constexpr int lngCOMBO_IZQUIERDA = 180;
    static constexpr int lngCOMBO_ARRIBA = 480;
    static constexpr int lngCOMBO_ANCHO = 1515;
    static constexpr int lngCOMBO_ALTO = 315;
    static constexpr int lngETIQUETA_IZQUIERDA = 210;
    static constexpr int lngETIQUETA_ARRIBA = 240;
    static constexpr int lngETIQUETA_ANCHO = 1605;
    static constexpr int lngSEPARACION_COMBOS = 100;

    explicit F_SELECCION(QWidget* parent = nullptr);
    ~F_SELECCION() override;

    // The owner, set before the window is shown; null once the owner has let it go.
    clsGesPresentacion* objGesPresentacion = nullptr;
    // True from creation until the window is unloaded.
    bool booActivo = true;

    // Prints every row of the list (selected or not) as a plain listing, landscape.
    void ImprimirLista();
    // Returns once the window is unloaded, processing events meanwhile.
    void EsperarDescarga();
    // Unloads the window unless a run is in progress (then false, and it stays). With
    // booForzar it is unloaded all the same (its owner is closing).
    bool booDescargar(bool booForzar = false);

    bool booEnProceso() const { return m_booEnProceso; }
    QTableView& lstPresentacion() const { return *m_lstPresentacion; }
    clsListView& objListView() { return m_objListView; }
    // Elements of the control arrays; null for an index that is not there.
    QComboBox* cboSeleccion(int i) const;
    QLabel* lblCombo(int i) const;
    QPushButton* cmd(int i) const;
    QLabel* lbl(int i) const;
    QPushButton& cmdSelAll() const { return *m_cmdSelAll; }
    QPushButton& cmdImprimirLista() const { return *m_cmdImprimirLista; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Cargar();
    void InicializarSeleccion();
    void CargarLista();
    // The buttons that act on rows (print, Internet file, payment form), with their labels,
    // enabled exactly when the list has rows.
    void HabilitarSegunFilas();
    // Wider, within the screen, when the list's columns do not fit it.
    void AnchoParaLasColumnas();
    void RecargarCombos();
    void cboSeleccion_Click(int i);
    void cmd_Click(int i);
    void Presentar(const QString& strOpcion);
    void ModificarFormaPago();
    QString strCabeceraImpresion() const;
    QString strLineaImpresion(const Plataforma::Coleccion& fila) const;
    QString strMensaje(const QString& strCodigo) const;

    bool m_booCargado = false;
    bool m_booCargando = false;
    bool m_booEnProceso = false;
    Plataforma::Coleccion m_colSeleccion;
    clsListView m_objListView;
    clsManejadorControles m_objManejadorControles;
    QEventLoop* m_espera = nullptr;

    QFrame* m_fra;
    QTableView* m_lstPresentacion;
    std::vector<QComboBox*> m_cboSeleccion;
    std::vector<QLabel*> m_lblCombo;
    QPushButton* m_cmdSelAll;
    QPushButton* m_cmdImprimirLista;
    std::array<QPushButton*, 5> m_cmd;
    std::array<QLabel*, 5> m_lbl;
};

} // namespace ZJ05_GESPRE
