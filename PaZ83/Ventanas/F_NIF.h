#pragma once
// The NIF change dialog of a withholder or a recipient, and clsModNifPrivada, the program's
// configuration of it: the tables whose NIF may change, the person table, the working
// database and the messages.
//
//   clsModNifPrivada mod;                       // creates mod.frmNif
//   mod.frmNif->strNif = nif;  mod.frmNif->strIdioma = idioma;
//   mod.frmNif->strTabla = "RETENEDOR";  mod.frmNif->strCampo = "NIF";
//   mod.frmNif->strMensajeDup = ...;  mod.frmNif->strMensajeProhibido = ...;
//   mod.frmNif->booAgregarNif(nifDeUnPerceptor);   // for each forbidden NIF
//   mod.ModificarNif();                         // modal
//   if (mod.frmNif->booModificado) nuevo = mod.frmNif->strNif;
//
// Accept checks the new NIF (unchanged, forbidden, invalid, refused by booValidarNif) and then
// rewrites it through clsModNifPublica on a connection of the dialog's own, opened and closed
// for each attempt: the whole rewrite is one transaction of that connection, and the foreign
// keys of the working database carry a withholder's new NIF to its recipients. A new NIF that a
// column would not store is refused in the dialog's language; a recipient's line that leaves the
// old NIF takes with it, in the same transaction, the saved certificates that no line of their
// year is left for. The caller holds exclusive access to the lock database meanwhile.
#include "Variante.h"
#include "clsModNifPublica.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace PAZ83 {

class clsModNifPrivada;

class F_NIF : public QDialog {
    Q_OBJECT
public:
    explicit F_NIF(QWidget* parent = nullptr);
    ~F_NIF() override;

    QString strNombre = QStringLiteral("F_NIF");
    QString strIdioma = QStringLiteral("C");
    // Before: the current NIF. Emptied when the dialog loads; the new NIF after a change.
    QString strNif;
    QString strTabla;
    QString strCampo;
    QString strMensajeDup;
    QString strMensajeProhibido;
    QStringList colNifProhibido;
    // A further column that restricts the rows that change (blank: none) and its value.
    QString strcampoOpcional;
    Plataforma::Variante varValorOpcional;
    QString strBaseDatos;
    QString strMSG_NoSeModificoNif;
    QString strMSG_NifIncorrecto;
    clsModNifPrivada* objModNifPrivada = nullptr;
    std::unique_ptr<clsModNifPublica> objModNifPublica;
    bool booModificado = false;

    // Adds a NIF that the new NIF may not be.
    bool booAgregarNif(const QString& p_strCampoNif);

    // The buttons (0 accept, 1 cancel), as a click runs them.
    void Cmd_Click(int p_intIndex);

    QLineEdit* txt() const { return m_txt; }
    QPushButton* Cmd(int p_intIndex) const { return p_intIndex == 0 ? m_cmdAceptar : m_cmdCancelar; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Cargar();
    void txt_LostFocus();
    // The checks and the rewrite of an accept; false with the message to show (maybe empty).
    bool booAceptar(const QString& strNuevo, QString& strMensaje);

    bool m_booCargado = false;
    QString m_strNifAnterior;
    QLineEdit* m_txt = nullptr;
    QPushButton* m_cmdAceptar = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
};

class clsModNifPrivada {
public:
    clsModNifPrivada();
    ~clsModNifPrivada();
    clsModNifPrivada(const clsModNifPrivada&) = delete;
    clsModNifPrivada& operator=(const clsModNifPrivada&) = delete;

    std::unique_ptr<F_NIF> frmNif;

    // The language the caller gave the dialog.
    QString strIdioma() const { return frmNif ? frmNif->strIdioma : QString(); }

    // The texts of the question about a NIF in use and of the dialog's own messages, in the
    // dialog's language.
    bool booCargarMensajes();
    // Whether p_strNif may become the NIF of an object: for "RETENEDOR" not when a withholder
    // already has it, for "PERCEPTOR" always, for any other object never. The message is set
    // only when the NIF is refused.
    bool booValidarNif(const QString& p_strObjeto, const QString& p_strNif, QString& p_strMensaje);
    // Shows the dialog modally.
    void ModificarNif();
};

} // namespace PAZ83
