#pragma once
// The submitter window: identification, address and contact person of the one submitter of the
// working database. Modal; its opener hands it the submitter's record and reads nothing back.
//
//   F_PRESENTADOR frm(padre);
//   frm.strIdioma = "E";
//   frm.Datos.booAgregar(Variante(registro), "PRESENTADOR");   // the submitter as loaded
//   frm.exec();                                                // saves on Accept
//
// Captions come from the screen definition "F_PRESENTADOR", the boxes are bound to the record's
// properties by the screen interface of the same name. The boxes are the control array "Txt"
// (0 NIF, 1 name, 2 street type, 3 street, 4 number, 12 letter, 5 staircase, 6 floor, 7 door,
// 10 province, 8 municipality, 11 postal code, 13 contact name, 14 telephone), each with its
// caption "Lbl" of the same index; "cmdL" 0 and 1 open the street types and the provinces,
// "Opt" 0 and 1 choose the contact (the submitter itself, another person), "Cmd" 0 and 1 are
// Accept and Cancel. A box left after a change shows the record as it will be saved.
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace PAZ83 {

class ctlTextBox;
class clsPresentador;

class F_PRESENTADOR : public QDialog {
    Q_OBJECT
public:
    explicit F_PRESENTADOR(QWidget* parent = nullptr);
    ~F_PRESENTADOR() override;

    // Language of the window: "C" Spanish, "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // The screen name: key of the screen definition and interface.
    const QString strNombre = QStringLiteral("F_PRESENTADOR");
    // The records handed in ("PRESENTADOR").
    Plataforma::Coleccion Datos;
    // The record set as saved by the last Accept; null until a save succeeded.
    std::shared_ptr<Plataforma::Coleccion> DatosGrabados;

    // Load runs on the first show, before the window is laid out in its language.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* evento) override;

private:
    static constexpr int intCAJAS = 15;
    // Fields of up to this many characters are short: as wide as their text or caption.
    static constexpr int intCORTO = 9;

    void Form_Load();
    void Form_Activate();
    void Cmd_Click(int intIndice);
    void cmdL_Click(int intIndice);
    void Opt_Click(int intIndice);
    void Txt_Change(int intIndice);
    void Txt_LostFocus(int intIndice);

    void MEM_PAN(const Plataforma::Coleccion& p_Datos);
    // Fills an empty set with a submitter record built from the screen, derived fields included.
    void PAN_MEM(Plataforma::Coleccion& p_Datos);
    void Calcular(Plataforma::Coleccion& p_Datos);
    bool booRecuperarDatosPersonaExistente(const QString& p_strNif);
    // The screen as a new set, shown again (formatted names, postal code, contact).
    void RefrescarPantalla();

    void ConstruirControles();
    ctlTextBox* NuevaCaja(int intIndice, int intCaracteres, const QString& strEtiqueta);
    void AjustarAnchos();

    bool booCargando = true;
    bool booCambiado = false;
    bool booRegistroNuevo = false;
    bool booNifCambiado = false;
    bool booActivado = false;
    QString strNifOriginal;
    bool m_booCargado = false;
    std::unique_ptr<clsPresentador> m_objPresentador;

    std::array<ctlTextBox*, intCAJAS> Txt{};
    std::array<QLabel*, intCAJAS> Lbl{};
    std::array<QPushButton*, 2> cmdL{};
    std::array<QRadioButton*, 2> Opt{};
    std::array<QPushButton*, 2> Cmd{};
    std::array<QGroupBox*, 2> Fra{};
};

} // namespace PAZ83
