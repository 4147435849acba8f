#pragma once
// The legal notice shown when the main window is first activated: the title of the return, what
// the program is for and the notice that the regulations in force prevail, side by side in Basque
// (left) and Spanish (right). Not captioned by the screen manager: the same texts in any language.
//
//   F_ESCUDO aviso;  aviso.strTituloCas = ...;  aviso.exec();
//
// The six texts are copied into the labels when the window is first shown.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace PAZ83 {

class F_ESCUDO : public QDialog {
    Q_OBJECT
public:
    explicit F_ESCUDO(QWidget* parent = nullptr);

    QString strTituloEus = QStringLiteral("Ereduaren Descripzioa - XXX");
    QString strMsgEus1 = QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.");
    QString strMsgEus2 =
        QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.");
    QString strTituloCas = QStringLiteral("Descripción Modelo - XXX");
    QString strMsgCas1 = QStringLiteral("Este programa ha sido elaborado con la finalidad de facilitarle la "
                                        "confección de su declaración de .... - Modelo ....");
    QString strMsgCas2 = QStringLiteral("Conviene señalar que en el supuesto de diferencias con la normativa "
                                        "vigente, en todo caso, prevalecerá esta.");

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();

    bool m_booCargado = false;
    std::array<QLabel*, 2> m_lblTitulo{};
    std::array<QLabel*, 4> m_lblMsg{};
    QPushButton* m_cmd = nullptr;
};

// The main window's notice: when booAvisoMostrado is false, sets it, shows F_ESCUDO modally with
// the texts of this return and releases it once pending events have run. True when it was shown.
bool booMostrarAvisoLegal(bool& booAvisoMostrado, QWidget* padre);

} // namespace PAZ83
