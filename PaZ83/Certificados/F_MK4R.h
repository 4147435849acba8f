#pragma once
// The certificate window: the withholding certificate (form K4R) of one recipient for one year,
// with the identification of the recipient, the withholder and its representative, and the
// amounts of every section. The user corrects the amounts, saves the certificate or prints it as
// shown. The 59 boxes are bound to the "PERCEPTOR", "RETENEDOR" and "DEC_K4R" records by the
// screen "F_MK4R", which also gives the captions in the user's language.
//
// Opened modally by the recipient window:
//
//   F_MK4R frm;
//   frm.strIdioma = "E";
//   frm.booAlta = true;                                    // no certificate stored yet
//   frm.Datos.booAgregar(Variante(retenedor), "RETENEDOR"); // the opener's own records
//   frm.Datos.booAgregar(Variante(perceptor), "PERCEPTOR");
//   frm.Datos.booAgregar(Variante(dec), "DEC_K4R");        // read only, at load
//   frm.exec();
//   frm.booAceptar                                         // closed after a successful save
//
// The two identification records are shared with the opener: the name rule of a recipient with a
// representative code, and the values read back from the screen, reach it.
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace PAZ83 {

class ClsMK4R;
class ctlTextBox;

class F_MK4R : public QDialog {
    Q_OBJECT
public:
    explicit F_MK4R(QWidget* parent = nullptr);
    ~F_MK4R() override;

    QString strIdioma = QStringLiteral("C");
    const QString strNombre = QStringLiteral("F_MK4R");
    // "RETENEDOR", "PERCEPTOR" and "DEC_K4R".
    Plataforma::Coleccion Datos;
    // Part of the data window convention; this window leaves it empty.
    std::shared_ptr<Plataforma::Coleccion> DatosGrabados;
    // True when no certificate of the recipient, representation code and year is stored.
    bool booAlta = false;
    // True when the window closed after a successful save.
    bool booAceptar = false;

    static constexpr int intCAJAS = 59;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CrearControles();
    void Form_Load();
    void cmd_Click(int p_intIndice);
    void txt_LostFocus();

    void MEM_PAN(const Plataforma::Coleccion& p_Datos);
    // A new set built from the screen: a fresh "DEC_K4R" and the opener's two records.
    void PAN_MEM(Plataforma::Coleccion& p_Datos);
    void CalcularDatos(Plataforma::Coleccion& p_Datos);
    void HabilitarControl(const QString& p_strObjeto, const QString& p_strPropiedad, bool p_booHabilitar);

    std::unique_ptr<ClsMK4R> m_MK4R;
    bool booModificado = false;
    bool m_booCargado = false;
    bool m_booCargando = false;
    bool m_booEnAccion = false;

    std::array<ctlTextBox*, intCAJAS> txt{};
    std::array<QPushButton*, 3> cmd{};
};

} // namespace PAZ83
