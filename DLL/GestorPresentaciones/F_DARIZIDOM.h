#pragma once
// The offer, after an Internet submission file, to open the login page of the online filing
// service in the browser, in the user's language. A check box switches the offer off for good
// (key "Mostrar" of section "DariziDom" of the configuration file); the configuration may hide
// that box ("MostrarCheck") or replace the two login addresses ("WWWCas", "WWWEus").
//
//   F_DARIZIDOM frm;
//   bool booAceptada = frm.booConectarDariziDom(idioma, pregunta, check, aviso, ini);
//
// The call waits, processing events, until the window closes. Only an absolute https address
// is opened; one that is refused or cannot be opened is told to the user and the offer counts
// as not accepted.
#include <QDialog>
#include <QString>

class QCheckBox;
class QEventLoop;
class QLabel;
class QPushButton;

namespace ZJ05_GESPRE {

class F_DARIZIDOM : public QDialog {
public:
    // Until the authority's real addresses are known: the reserved domain "example", which
    // opens nothing real. The keys "WWWCas" and "WWWEus" replace them.
    static inline const QString strDIRECCION_CAS_DEFECTO =
        QStringLiteral("https://darizidom.example/es/acceso");
    static inline const QString strDIRECCION_EUS_DEFECTO =
        QStringLiteral("https://darizidom.example/eu/sarbidea");
    static inline const QString strSECCION = QStringLiteral("DariziDom");

    explicit F_DARIZIDOM(QWidget* parent = nullptr);
    ~F_DARIZIDOM() override;

    // True from creation until the window is unloaded.
    bool booActivo = true;
    // True once the user accepted the offer and the page was opened.
    bool booSiPulsado = false;

    // Makes the offer when "Mostrar" allows it, and waits for the answer; true only when the user
    // accepted it. Empty texts keep the built-in ones; an empty file name keeps "DARIZIDOM.INI"
    // in the program folder.
    bool booConectarDariziDom(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                              const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                              const QString& p_strFicheroConfiguracion);

    // The Basque address for "E", the Spanish one otherwise.
    QString strDireccionWWW() const;
    const QString& strFicheroConfiguracion() const { return m_strFichero; }
    const QString& strIdioma() const { return m_strIdioma; }

    QLabel& lblPregunta() const { return *m_lblPregunta; }
    QLabel& lblAviso() const { return *m_lblAviso; }
    QLabel& lblCheck() const { return *m_lblCheck; }
    QLabel& Img() const { return *m_Img; }
    QCheckBox& chk() const { return *m_chk; }
    QPushButton& cmd(int i) const { return i == 0 ? *m_cmdSi : *m_cmdNo; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void Cargar();
    void cmd_Click(int intIndice);
    void Descargar();
    bool booAbrirConProgramaAsociado(const QString& strDireccion);
    QString strLeerValorINI(const QString& strClave, const QString& strDefecto) const;
    void EscribirValorINI(const QString& strClave, const QString& strValor) const;

    QString m_strFichero;
    QString m_strPregunta;
    QString m_strCheck;
    QString m_strAviso;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strDireccionCas = strDIRECCION_CAS_DEFECTO;
    QString m_strDireccionEus = strDIRECCION_EUS_DEFECTO;
    bool m_booMostrarCheck = true;
    QEventLoop* m_espera = nullptr;

    QLabel* m_Img;
    QLabel* m_lblPregunta;
    QLabel* m_lblAviso;
    QPushButton* m_cmdSi;
    QPushButton* m_cmdNo;
    QCheckBox* m_chk;
    QLabel* m_lblCheck;
};

} // namespace ZJ05_GESPRE
