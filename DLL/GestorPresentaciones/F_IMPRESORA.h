#pragma once
// The print-options dialog shown just before a run validates its selection and starts a print
// module. Print mode asks for the place and date of signature, the numbers of copies and the
// printer; Internet-file mode shows the submission file to be written and asks for the printer of
// its information sheet. The answers are a keyed record read through strValorParametro:
//
//   "LOC" place   "FEC" date (DD/MM/YYYY)   "IMP" printer   "INT" "ADM" copies   "FIN" Internet file
//   "APL" "DEU" "SUS" "COM" option boxes (shown only when enabled; no caller enables them)
//
// The place, the copies and the printer are remembered in "QVS.INI" of the Windows folder,
// section "OPCIONES IMPRESION", written at every accepted showing. The record and the public
// members keep their values between showings; every showing loads the controls afresh.
#include "Coleccion.h"
#include "OpcionesImpresion.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ZJ05_GESPRE {

class clsGesMSG;

class F_IMPRESORA : public QDialog {
public:
    // Today's date, for the date of signature and the century of a two-digit year.
    using FuncionHoy = std::function<QDate()>;
    explicit F_IMPRESORA(QWidget* parent = nullptr, FuncionHoy fnHoy = {});
    ~F_IMPRESORA() override;

    // The last showing ended with an Accept whose checks passed.
    bool booAceptarPulsado = false;
    // "C" Spanish, any other value Basque.
    QString strIdioma = QStringLiteral("C");
    // True: print mode; false: Internet-file mode.
    bool booImpresion = true;
    // Print mode shows the deferral and debt-acknowledgement boxes / the substitute and
    // complementary boxes.
    bool booHabilDeudaAplaza = false;
    bool booHabilCompleSustit = false;
    // True: copies for the interested party and for the administration; false: one count ("INT").
    bool booAdministracion = true;
    // The three message texts of the last showing, in order: wrong date, file exists, no copies.
    Plataforma::Coleccion colMensajes;
    // The presentation manager's message table: the refusal of a count that is not a whole number
    // from 0 to 99 ("M_COPIAS_NO_VALIDAS") is its text, in this window's language.
    const clsGesMSG* objGestorMensajes = nullptr;

    // The value under a key of the record (keys without regard to case). A key that is not one
    // of the ten is reported ("Get Parametros") and gives the empty text.
    QString strValorParametro(const QString& p_strClave) const;
    // Replaces the value under a key; a key that is not one of the ten is reported
    // ("Let Parametro") and nothing is stored.
    void strValorParametro(const QString& p_strClave, const QString& p_strValor);

    // "QVS.INI" in the Windows folder.
    static QString strFicheroOpciones();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    void Form_Load();
    // The width-bound controls laid out for a window lngExtra twips wider than designed.
    void Distribuir(int32_t lngExtra);
    void MostrarParametros();
    void RecogerParametros();
    bool booValidarOpciones();
    void Aceptar();
    void MarcarOpcion(int intIndice, bool booMarcada);
    bool booEspañol() const;
    QString strParametro(const char* szClave) const;
    void Parametro(const char* szClave, const QString& strValor);

    FuncionHoy m_fnHoy;
    clsOpcionesImpresion m_opciones;
    bool m_booCerrando = false;

    QFrame* m_fraImpresion;
    QFrame* m_fraInternet;
    QFrame* m_fraAplazamiento;
    QFrame* m_fraTipoDeclaracion;
    QLineEdit* m_txt[4];
    QLineEdit* m_txtFichero;
    QLabel* m_lbl[6];
    QComboBox* m_cboImpresoras;
    QPushButton* m_cmd[2];
    QCheckBox* m_chk[4];
};

} // namespace ZJ05_GESPRE
