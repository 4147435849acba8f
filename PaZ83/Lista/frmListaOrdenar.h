#pragma once
// The list control's sort dialog: the columns available for sorting (alphabetically) beside
// the columns the list is sorted by (in priority order, each marked ascending or descending).
// Columns move by the four arrow buttons or by dragging; sort keys are reordered by dragging
// and change direction by the popup menu or a double click. Nothing reaches the list unless
// the user accepts.
//
// Marks (the images of ImgLst, by number): 1 ascending key, 2 descending key, 3 and 4 the
// header of the available list sorted descending and ascending.
#include "Coleccion.h"

#include <QCollator>
#include <QDialog>
#include <QIcon>
#include <QPoint>
#include <QString>
#include <QTreeWidget>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace PAZ83 {

// The pictures of the sort-order dialogs.
namespace ImagenesOrden {
// 1 and 2 an arrow up and down (a key's direction), 3 and 4 a small triangle down and up (the
// available list's order).
QIcon Marca(int intMarca);
// The arrows of the move buttons: 0 all right, 1 right, 2 left, 3 all left.
QIcon Flecha(int intIndex);
} // namespace ImagenesOrden

// A list view in report view with one column, whose items can be dragged by their text to a
// place of the dialog; the dialog decides what a drop means.
class VistaListaOrdenar : public QTreeWidget {
    Q_OBJECT
public:
    explicit VistaListaOrdenar(QWidget* parent = nullptr);

signals:
    // A mouse button pressed on the list (after the list has handled it): 1 left, 2 right.
    void Pulsado(int intBoton);
    void DobleClic();
    // An item's text dragged and let go at a point of the screen.
    void Soltado(const QString& strTexto, const QPoint& ptGlobal);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void TerminarArrastre();

    QString m_strArrastrado;
    QPoint m_ptInicio;
    bool m_booPulsado = false;
    bool m_booArrastrando = false;
};

class frmListaOrdenar : public QDialog {
    Q_OBJECT
public:
    explicit frmListaOrdenar(QWidget* parent = nullptr);
    ~frmListaOrdenar() override;

    // Set before showing, read after closing.
    int16_t intIdioma = 0;
    std::shared_ptr<Plataforma::Coleccion> colDefinicion;
    std::shared_ptr<Plataforma::Coleccion> CamposOrdenables;
    std::shared_ptr<Plataforma::Coleccion> Orden;
    bool booOrdenEstablecido = false;
    bool booAceptar = false;

    VistaListaOrdenar& lvCampos() const { return *m_lvCampos; }
    VistaListaOrdenar& lvOrden() const { return *m_lvOrden; }
    QToolButton& cmdOrden(int i) const { return *m_cmdOrden[i]; }
    QPushButton& cmdOrdenar(int i) const { return *m_cmdOrdenar[i]; }
    QLabel& lblOrdenar(int i) const { return *m_lblOrdenar[i]; }
    QMenu& mnuOrden() const { return *m_mnuOrden; }
    QAction& mnuAscDesc(int i) const { return *m_mnuAscDesc[i]; }
    int16_t intIconoOrden() const { return m_intIconoOrden; }
    bool booCamposAscendente() const { return m_booCamposAscendente; }
    // The mark of an entry (0 none).
    static int16_t intMarca(const QTreeWidgetItem* item);
    // The texts of a list, from the top.
    static QStringList lstTextos(const QTreeWidget& lista);

    // The routines behind the controls.
    void cmdOrden_Click(int intIndex);
    void cmdOrdenar_Click(int intIndex);
    void SoltarEn(VistaListaOrdenar& destino, const QString& strTexto, const QPoint& ptLocal);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    // Heading bands as tall as their texts in the window's language.
    void AjustarCabeceras();
    bool booCampoOrdenable(const QString& strEtiqueta);
    bool booHaySeleccion(const QTreeWidget& lista);
    void EliminarSeleccion(QTreeWidget& lista);
    void ReordenarLista(int lngDesde, int lngHasta, QTreeWidget& lista);
    void MostrarMenuDireccion();
    // The first entry whose text is exactly strTexto; -1 when none is.
    static int lngBuscar(const QTreeWidget& lista, const QString& strTexto);
    void AgregarCampo(const QString& strTexto);
    void AgregarOrden(const QString& strTexto, int16_t intMarcaOrden);
    void OrdenarCampos();
    void PonerMarca(QTreeWidgetItem* item, int16_t intMarcaOrden) const;
    void ClicCabeceraCampos();
    void PulsadoEnCampos(int intBoton);
    void PulsadoEnOrden(int intBoton);
    void DobleClicEnOrden();
    void Soltado(const QString& strTexto, const QPoint& ptGlobal);
    bool booEnVista(const VistaListaOrdenar& vista, const QPoint& ptGlobal, QPoint& ptLocal) const;

    bool m_booCargado = false;
    int16_t m_intIconoOrden = 0;
    bool m_booCamposAscendente = true;
    Plataforma::Coleccion m_colDatosCampos;
    QIcon m_imgLst[5];
    QCollator m_collator;

    QFrame* m_fra = nullptr;
    QLabel* m_lblOrdenar[2] = {};
    VistaListaOrdenar* m_lvCampos = nullptr;
    VistaListaOrdenar* m_lvOrden = nullptr;
    QToolButton* m_cmdOrden[4] = {};
    QPushButton* m_cmdOrdenar[2] = {};
    QMenu* m_mnuOrden = nullptr;
    QAction* m_mnuAscDesc[3] = {};
};

} // namespace PAZ83
