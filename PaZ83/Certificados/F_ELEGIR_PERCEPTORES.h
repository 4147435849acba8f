#pragma once
// The choice of recipients whose certificates are printed together: the withholder's recipients
// (one line a NIF with its representative code) with a tick box each, ordered by name or by NIF;
// changing the order keeps the ticks and the current line. Modal:
//
//   F_ELEGIR_PERCEPTORES frm;
//   frm.strIdioma = "E"; frm.strNifRetenedor = nif; frm.strNombreRetenedor = nombre;
//   frm.exec();
//   if (frm.booAceptado) for (row : frm.colNifsSeleccionados) ...  // rows: NIF, COD_REP, name
//
// The rows come from the working database's stored queries "LISTA_PERCEPTORES_ORDEN_NOMBRE" and
// "LISTA_PERCEPTORES_ORDEN_NIF" (parameter "P1", the withholder's NIF).
#include "Coleccion.h"
#include "clsManejadorControles.h"

#include <QDialog>
#include <QString>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace PAZ83 {

class F_ELEGIR_PERCEPTORES : public QDialog {
    Q_OBJECT
public:
    explicit F_ELEGIR_PERCEPTORES(QWidget* parent = nullptr);
    ~F_ELEGIR_PERCEPTORES() override;

    QString strIdioma = QStringLiteral("C");
    QString strNifRetenedor;
    QString strNombreRetenedor;
    // After Accept: the ticked rows in list order, each a collection of NIF, COD_REP and name
    // (keyed "NIF", "COD_REP", "NOMBRE", in that order).
    Plataforma::Coleccion colNifsSeleccionados;
    bool booAceptado = false;

    // The list anew from the query of that order ("NOMBRE" or "NIF"), ticks and current line kept.
    void CargarLista(const QString& p_strOrden);

    QListWidget* LstElegir() const { return m_lstElegir; }

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Form_Load();
    void cmd_Click(int p_intIndice);

    const QString strNombre = QStringLiteral("F_ELEGIR_PERCEPTORES");
    Plataforma::Coleccion m_colFilas;
    clsManejadorControles m_Manejador;
    bool m_booCargado = false;
    std::array<QFrame*, 2> m_fra{};
    QLabel* m_lblRetenedor = nullptr;
    QListWidget* m_lstElegir = nullptr;
    std::array<QRadioButton*, 2> m_opt{};
    std::array<QPushButton*, 3> m_cmd{};
};

} // namespace PAZ83
