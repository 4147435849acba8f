#pragma once
// The attached-documents library's print-options window: the place and date of signature, the
// number of copies and the printer asked for just before a document is printed. It shares with
// the presentation manager's window of the same name the keyed record of options
// (strValorParametro), the options remembered in "QVS.INI" (same file, section and keys, so
// either window offers what the other chose), the checks' messages and the focus habits; it has
// its own five options, layout, keys and date layout:
//
//   "LOC" place   "FEC" date (DD/MM/YYYY; YYYY/MM/DD in Basque)   "IMP" printer
//   "INT" copies for the interested party   "ADM" copies for the administration
//
// The date box takes digits only and writes the separators itself; Backspace or Delete empty it.
// Every showing fills the options again (the date from the clock, the rest remembered).
#include "Coleccion.h"
#include "OpcionesImpresion.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace DAZJ05 {

class F_IMPRESORA : public QDialog {
    Q_OBJECT
public:
    // Today's date, for the date of signature and the century of a two-digit year.
    using FuncionHoy = std::function<QDate()>;
    explicit F_IMPRESORA(QWidget* parent = nullptr, FuncionHoy fnHoy = {});
    ~F_IMPRESORA() override;

    // "C" Spanish; any other value Basque, and "E" also the year-first date.
    QString strIdioma = QStringLiteral("C");
    // Shows the box for the administration's copies.
    bool booAdministracion = true;
    // The last showing ended with an Accept whose checks passed.
    bool booAceptarPulsado = false;
    // The three message texts of the last showing: wrong date, file exists, no copies.
    Plataforma::Coleccion colMensajes;

    QString strValorParametro(const QString& p_strClave) const {
        return m_opciones.strValorParametro(p_strClave);
    }
    void strValorParametro(const QString& p_strClave, const QString& p_strValor) {
        m_opciones.strValorParametro(p_strClave, p_strValor);
    }

    // Cancel, Esc and the close box: not accepted.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void MostrarParametros();
    void RecogerParametros();
    bool booValidarOpciones();
    void Aceptar();
    bool booEspañol() const;
    bool booAñoPrimero() const;
    void FechaCambiada(const QString& strTexto);
    // A step under its error title: a run-time error is shown and the next step runs.
    template <class F> void Protegido(const char* szTitulo, F&& paso);

    FuncionHoy m_fnHoy;
    ZJ05_GESPRE::clsOpcionesImpresion m_opciones;
    bool m_booCerrando = false;

    QFrame* m_fra;
    QLineEdit* m_txt[4];
    QLabel* m_lbl[4];
    QComboBox* m_cboImpresoras;
    QPushButton* m_cmd[2];
};

} // namespace DAZJ05
