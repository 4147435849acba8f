#pragma once
// The sort-order dialog of the selection window: the sortable fields not yet in the order on the
// left, the order (main key first) on the right, and four arrows that move the selected field or
// all of them across. It edits the manager's colOrden in place; a field added goes last.
#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace ZJ05_GESPRE {

class clsGesPresentacion;

class F_ORDEN : public QDialog {
public:
    // The datum of a list entry: a position in colCampos (left) or in colOrden (right).
    static constexpr int intROL_DATO = Qt::UserRole;

    explicit F_ORDEN(QWidget* parent = nullptr);
    ~F_ORDEN() override;

    // The owner, set before the dialog is shown.
    clsGesPresentacion* objGesPresentacion = nullptr;
    // True once a click has added or removed a field.
    bool booDatosModificados = false;

    QListWidget& lst(int i) const { return *m_lst[static_cast<size_t>(i == 0 ? 0 : 1)]; }
    QPushButton& cmd(int i) const { return *m_cmd[static_cast<size_t>(i)]; }
    QPushButton& cmdSalir() const { return *m_cmdSalir; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Cargar();
    void CargarCamposDisponibles();
    void CargarCamposOrden();
    bool booCampoEnOrden(const QString& strNombre) const;
    void cmd_Click(int i);

    bool m_booCargado = false;
    std::array<QLabel*, 2> m_lbl;
    std::array<QListWidget*, 2> m_lst;
    std::array<QPushButton*, 4> m_cmd;
    QPushButton* m_cmdSalir;
};

} // namespace ZJ05_GESPRE
