#pragma once
// "Cargar Parámetros": the run parameters of a print module started without a parameter file. One
// input row a configured parameter (a text box, a text box with a file chooser, or a list of the
// printers), offering the values accepted last time, kept in "~FicPar.ini" in the module's
// folder under the same sections and keys as a print parameter file, so that the file can be
// read as one.
//
//   frmCargarParametros frm;
//   frm.booValdef = true;
//   frm.colPlantillaForm = colConfiguracion;   // rows keyed by parameter name, fields from 1
//   if (!frm.booCrearControles()) ...          // the reason has been shown
//   frm.exec();
//   if (frm.booAceptar) ... read frm.strFicheroINI as the parameter file
//
// Fields of a row: 3 section, 4 key (and the row's label), 5 parameter name, 8 default,
// 9 kind: "TXT" text, "SFC" text and "...", "PRI" printer; other kinds get no row.
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ZJM05_GESMI {

class frmCargarParametros : public QDialog {
public:
    static inline const QString strNOMBRE_INI = QStringLiteral("~FicPar.ini");
    // Rows are 500 twips apart and every place a 16-bit number of twips: 64 rows at most.
    static constexpr int32_t lngMAX_FILAS = 64;

    explicit frmCargarParametros(QWidget* parent = nullptr);
    ~frmCargarParametros() override;

    std::shared_ptr<Plataforma::Coleccion> colPlantillaForm;
    bool booAceptar = false;
    QString strFicheroINI;
    bool booValdef = false;

    // Builds the rows; false, after a box titled "booCrearControles", when they cannot be built.
    bool booCrearControles();

    // Accepting writes every row's value into the INI file; a value that cannot be written is
    // said, and the window stays open.
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // The file chooser of row p_intIndice.
    void cmdEscogerFichero_Click(int p_intIndice);

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    void reject() override;

private:
    QLabel* m_lblPlantilla;
    QLineEdit* m_txtPlantilla;
    QComboBox* m_cboPlantilla;
    QPushButton* m_cmdPlantilla;
};

} // namespace ZJM05_GESMI
