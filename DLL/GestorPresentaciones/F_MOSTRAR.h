#pragma once
// The window that shows a list of messages, one a line, in a fixed-pitch font, and prints them on
// the printer chosen in its list. The messages are those added by the opener, followed by the
// lines of a text file (CP1252) named before the window is shown. The opener configures it (style,
// file, messages, title), shows it modally and releases it; messages added once it has been
// shown are not displayed.
#include "Coleccion.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <cstdint>

class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace ZJ05_GESPRE {

class F_MOSTRAR : public QDialog {
public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);
    ~F_MOSTRAR() override;

    // The caption, applied when the window is shown.
    QString strTitulo;
    // The messages, in display order (texts).
    Plataforma::Coleccion colMensajes;
    // A text file whose lines are added to the messages when the window is shown; empty: none.
    QString strFichero;
    // Where a job on the "PDF" printer is written; empty: "PDF" in the program folder.
    QString strCarpetaPDF;
    // Language of the window's own messages: "C" Spanish, any other Basque.
    QString strIdioma = QStringLiteral("C");

    // The style, chosen before the window is shown: the lines of a multi-line text (the
    // default) or the entries of a list.
    void EstiloLista();
    void EstiloTexto();
    void Clear();
    void AddMensaje(const QString& p_strMensaje);
    // Appends the lines of strFichero. A file that cannot be opened adds none, without a message;
    // a read failure keeps the lines read until then.
    void CargarFichero();

    // The print button: every message, one a line, on the printer chosen in the list. Nothing is
    // printed (and no document started) without messages; a printer that fails is reported.
    void Imprimir();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What the window does when it is first shown; a window of another library built on this one
    // may add its own last step.
    virtual void Form_Load();

private:
    void Redimensionar();

    int16_t m_intEstilo = 1;
    bool m_booCargado = false;
    QSize m_szVentana;
    QSize m_szMarco;
    QSize m_szLista;
    int m_lngAnchoImpresoras = 0;
    int m_lngIzquierdaImprimir = 0;

    QFrame* m_fra;
    QComboBox* m_cboImpresoras;
    QPushButton* m_cmdImprimir;
    QPlainTextEdit* m_txtMensajes;
    QListWidget* m_lstMensajes;
};

} // namespace ZJ05_GESPRE
