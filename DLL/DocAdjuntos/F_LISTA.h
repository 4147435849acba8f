#pragma once
// The stored documents of one kind, to pick one to modify: a grid of the documents of the
// taxpayer or appellant the opener was handed (all of them when none), sorted by name or by NIF,
// that can be printed as a listing. Modify, a double click or Enter on the grid write the
// document's sequence into the opener's lngSecuencia and close; Leave closes and writes nothing.
// The grid is the screen manager's grid controller over the connection of the kind, its rows
// records of the list object of the same kind (at most eight values, the seventh SECUENCIA).
#include "VentanaDA.h"
#include "clsControladorGrid.h"

#include <array>
#include <memory>

class QPushButton;

namespace ZJ05_GESOBJ {
class clsOrigenDatosAlmac;
}
namespace ZJ05_GESPAN {
class ctrlGridFlex;
}

namespace DAZJ05 {

class F_DOCUMENTO;

class F_LISTA : public VentanaDA {
    Q_OBJECT
public:
    explicit F_LISTA(clsEjecucion& p_Ejecucion, QWidget* parent = nullptr);
    ~F_LISTA() override;

    // The kind listed: exactly one of them.
    bool booRequerimiento = false;
    bool booRectificacion = false;
    bool booRecurso = false;
    // The NIF whose documents are listed; blank: every document of the kind.
    QString strNif;
    // The opener, whose lngSecuencia receives the document picked.
    F_DOCUMENTO* frmOrigen = nullptr;

    ZJ05_GESPAN::ctrlGridFlex* grdLista() const { return m_grdLista; }
    QPushButton* cmd(int intIndice) const;
    // The grid's controller (its loaded records, its printer).
    ZJ05_GESPAN::clsControladorGrid& Controlador() { return *m_objGrid; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CargarLista(int32_t lngSeleccion);
    // The sequence of the selected document; 0 when there is none.
    int32_t lngSecuenciaElegida() const;
    void cmd_Click(int intIndice);
    void Modificar();
    void ImprimirLista();

    std::unique_ptr<ZJ05_GESOBJ::clsOrigenDatosAlmac> m_origen;
    std::unique_ptr<ZJ05_GESPAN::clsControladorGrid> m_objGrid;
    bool m_booCondicion = false;
    QString m_strOrden = QStringLiteral("NOMBRE");
    QString m_strConexion;
    QString m_strObjeto;
    ZJ05_GESPAN::ctrlGridFlex* m_grdLista;
    std::array<QPushButton*, 4> m_cmd{};
};

} // namespace DAZJ05
