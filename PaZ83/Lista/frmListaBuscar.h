#pragma once
// The list control's find dialog: a small modeless window that stays open while the user
// searches again and again. It only collects the request; the list control, waiting on its
// Estado, does the searching.
//
//   Estado 1 loading, 4 waiting for the user, 5 find first asked, 8 find next asked, 6 to be
//   closed.
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace PAZ83 {

class frmListaBuscar : public QDialog {
    Q_OBJECT
public:
    static constexpr int16_t intCARGANDO = 1;
    static constexpr int16_t intESPERANDO = 4;
    static constexpr int16_t intBUSCAR_PRIMERO = 5;
    static constexpr int16_t intCERRAR = 6;
    static constexpr int16_t intBUSCAR_SIGUIENTE = 8;

    explicit frmListaBuscar(QWidget* parent = nullptr);
    ~frmListaBuscar() override;

    int16_t Estado() const { return m_intEstado; }
    void setEstado(int16_t intEstado);
    int16_t intIdioma = 0;
    QString strTextoBusqueda;
    int16_t intIndexCampo = 0;
    int16_t intIndexCoincidir = 0;
    bool booBuscar = false;
    bool booBuscarSig = false;
    std::shared_ptr<Plataforma::Coleccion> colCampos;

    // The 0-based index in colCampos of the first column whose caption is exactly strEtiqueta;
    // 0 when none is.
    int16_t intIndiceCampo(const QString& strEtiqueta) const;

    QLineEdit& txtBuscar() const { return *m_txtBuscar; }
    QComboBox& cboBuscar(int i) const { return i == 0 ? *m_cboCampo : *m_cboCoincidir; }
    QPushButton& cmdBuscar(int i) const { return *m_cmdBuscar[i]; }
    QLabel& lblBuscar(int i) const { return *m_lblBuscar[i]; }
    bool booCargado() const { return m_booCargado; }

signals:
    void EstadoCambiado(int16_t intEstado);

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    void Cargar();
    // Controls as wide as their texts in the window's language.
    void AjustarATextos();
    void Pedir(bool booSiguiente);
    void ActualizarBotones();
    void RecuperarFoco();

    int16_t m_intEstado = 0;
    bool m_booCargado = false;
    QLabel* m_lblBuscar[3] = {};
    QLineEdit* m_txtBuscar = nullptr;
    QComboBox* m_cboCampo = nullptr;
    QComboBox* m_cboCoincidir = nullptr;
    QPushButton* m_cmdBuscar[3] = {};
};

} // namespace PAZ83
