#pragma once
// The sort-order dialog of a query screen: the sortable fields still available on the left
// (sorted by their text; a click on the heading turns the direction), the chosen order on the
// right (the main key first, each field marked ascending or descending), four buttons that move
// fields across (all, the selected ones, the selected ones back, all back), the direction menu
// that the first two buttons and the order list's context menu open, drag and drop between and
// within the lists, and a double click that turns the direction of the selected fields.
//
//   F_ORDENAR_CONSULTA dlg(&pantalla);
//   dlg.strIdioma = "E";
//   dlg.CamposOrdenables = &campos;        // "CAMPO", "DESCRIPCION"
//   dlg.Orden = &orden;                    // a saved order: "CAMPO", "TIPO_ORDEN" ("ASC", "DESC")
//   dlg.booOrdenEstablecido = true;
//   dlg.exec();
//   if (dlg.booAceptar) ... *dlg.Orden     // the order chosen, in priority order
//
// Its texts come from the screen definition "F_ORDENAR_CONSULTA"; the menu's from the language.
#include "Coleccion.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace PAZ83 {

class ListaOrdenacion;

class F_ORDENAR_CONSULTA : public QDialog {
    Q_OBJECT
public:
    explicit F_ORDENAR_CONSULTA(QWidget* parent = nullptr);
    ~F_ORDENAR_CONSULTA() override;

    QString strIdioma = QStringLiteral("C");
    const QString strNombre = QStringLiteral("F_ORDENAR_CONSULTA");
    // True once Accept has built the order.
    bool booAceptar = false;
    // In: the saved order; out: the order chosen. The dialog's own empty collection unless the
    // caller hands in one of its own.
    Plataforma::Coleccion* Orden = nullptr;
    // True when Orden holds a saved order when the dialog loads.
    bool booOrdenEstablecido = false;
    // The fields offered; the dialog's own empty collection unless the caller hands in one.
    const Plataforma::Coleccion* CamposOrdenables = nullptr;

    // The pictures of the image list: 1 the ascending mark, 2 the descending mark, 3 the heading
    // of a list sorted descending, 4 of one sorted ascending.
    static QIcon ImgLst(int intImagen);

    // The controls, for those who drive the dialog.
    QTreeWidget& lvCampos() const;
    QTreeWidget& lvOrden() const;
    QPushButton& cmdOrden(int intIndice) const { return *m_cmdOrden[static_cast<size_t>(intIndice)]; }
    QPushButton& cmd(int intIndice) const { return *m_cmd[static_cast<size_t>(intIndice)]; }
    QMenu& mnuOrden() const { return *m_mnuOrden; }
    // The direction mark of an item of the order list: 0 none, 1 ascending, 2 descending.
    static int intMarca(const QTreeWidgetItem& p_Item);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    friend class ListaOrdenacion;
    friend struct AccesoPruebasOrden;

    void CrearControles();
    void Form_Load();
    void cmd_Click(int intIndice);
    void cmdOrden_Click(int intIndice);
    void lvCampos_ColumnClick();
    // The direction menu at a place of the screen; intTipoOrden follows what was chosen.
    void MostrarMenu(const QPoint& posGlobal);
    // A drop of the text t on a list, on the item under the drop point (or none).
    void Soltar(ListaOrdenacion& p_Lista, const QString& t, QTreeWidgetItem* p_Debajo);
    void MenuContextual(const QPoint& posGlobal);
    void InvertirMarcas();

    bool booHaySeleccion(const QTreeWidget& p_Lista) const;
    void EliminarSeleccion(QTreeWidget& p_Lista);
    void ReordenarLista(int intDesde, int intHasta, QTreeWidget& p_Lista);
    QString strObtenerCampo(const QString& p_strDescripcion) const;
    bool booEstablecerOrden(const QString& p_strCampo, Plataforma::Coleccion& p_colOrden,
                            const QString& p_strTipoOrden);

    // The first item of the list whose text is t; null when none.
    static QTreeWidgetItem* Buscar(const QTreeWidget& p_Lista, const QString& t);
    void AgregarDisponible(const QString& t);
    void AgregarOrden(const QString& t, int intMarca);
    static void PonerMarca(QTreeWidgetItem& p_Item, int intMarca);

    Plataforma::Coleccion m_colOrdenPropia;
    Plataforma::Coleccion m_colCamposPropios;
    // One entry a sortable field, keyed by its description: "DESCRIPCION", "CAMPO_BD".
    Plataforma::Coleccion colCamposDescripcion;
    // The direction last chosen in the menu: 0 none yet, 1 ascending, 2 descending.
    int16_t intTipoOrden = 0;
    bool m_booCamposDescendente = false;
    bool m_booCargado = false;

    QWidget* fra = nullptr;
    std::array<QLabel*, 2> lbl{};
    ListaOrdenacion* m_lvCampos = nullptr;
    ListaOrdenacion* m_lvOrden = nullptr;
    std::array<QPushButton*, 4> m_cmdOrden{};
    std::array<QPushButton*, 2> m_cmd{};
    QMenu* m_mnuOrden = nullptr;
    std::array<QAction*, 3> mnuAscDesc{};
};

} // namespace PAZ83
