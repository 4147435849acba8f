#pragma once
// The support dialog of the help menu: where to turn with questions on the tax and on the
// program, with office hours, telephone and e-mail for each. Every text comes from the screen
// definition "F_ATTCON" in the user's language; a text whose tag the program's INI file names in
// section "Atencion" ("<tag>_<language>", else "<tag>") shows that value instead.
//
//   F_ATTCON dlg;  dlg.strIdioma = "E";  dlg.exec();
//
// The texts are set when the window is first shown.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;

namespace ZJ05_GESPAN {
class clsGestorPantallas;
}

namespace PAZ83 {

class F_ATTCON : public QDialog {
    Q_OBJECT
public:
    explicit F_ATTCON(QWidget* parent = nullptr);

    // "C" Spanish, "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // One row of office hours per block (the Friday rows hidden and the rows below closed up).
    bool booModoLV = true;
    // The screen manager whose definition captions the window; null takes the program's own
    // (goGestorPantallas).
    ZJ05_GESPAN::clsGestorPantallas* pGestorPantallas = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void PonerDatosInstalacion();

    bool m_booCargado = false;
    const QString m_strPantalla = QStringLiteral("F_ATTCON");
    std::array<QLabel*, 12> m_Lbl{};
    std::array<QLabel*, 8> m_LblDat{};
};

} // namespace PAZ83
