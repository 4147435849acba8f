#pragma once
// Modal dialog that locates a database file of an expected name: a path box with a browse
// button, "&Aceptar" and "&Cancelar". In the recovery mode (the default) its texts are those of
// last year's data recovery; in the general mode the caller gives caption and prompt.
//
//   F_BUSCAR_BD frm(this);
//   frm.strAplicacion = "Modelo Z83";
//   frm.strBDE = strPropuesta;          // its file name is the one the chosen file must bear
//   frm.exec();
//   if (frm.booAceptado) use(frm.strBDE);
//
// The buttons form the array "Cmd": 0 browse, 1 accept, 2 cancel; the path box is "Txt".
#include <QDialog>
#include <QString>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace PAZ83 {

class F_BUSCAR_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);

    // In: the expected path (first text of the path box). Out: the chosen path as typed.
    QString strBDE;
    // True only when closed by accepting an existing file of the expected name.
    bool booAceptado = false;
    // Application title, in the recovery mode's caption.
    QString strAplicacion;
    bool booRecuperarAñoAnterior = true;
    // General mode: caption and prompt.
    QString strTitulo;
    QString strMensaje;
    // Descriptions and patterns alternating, separated by "|".
    QString strFiltro = QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb");
    QString strErrorNombreFichero = QStringLiteral("Nombre de Fichero incorrecto.");
    QString strErrorFicheroInexistente = QStringLiteral("No existe el fichero.");
    // "C" Spanish, "E" Basque (button captions of the general mode).
    QString strIdioma = QStringLiteral("C");

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void PulsarBoton(int intIndice);
    void Examinar();
    void Aceptar();

    QFrame* m_marco = nullptr;
    QLabel* m_lblMensaje = nullptr;
    QLabel* m_lblNota = nullptr;
    QLineEdit* m_txt = nullptr;
    std::array<QPushButton*, 3> m_cmd{};
};

} // namespace PAZ83
