#pragma once
// The start screen: a borderless window in the middle of the screen while the program starts,
// with the council's name, the application and year, and a line naming the step under way.
//
//   auto inicio = ...;  inicio->strAplicacion = ...;  inicio->strEjercicio = "2005";
//   inicio->show();  inicio->strMensaje("Abriendo la base de datos");  ...  inicio->Descargar();
//
// The three texts are read once, when the window is first shown.
#include <QString>
#include <QWidget>

class QLabel;
class QFrame;

namespace ZJ05_GESPAN {

class F_INICIO : public QWidget {
public:
    explicit F_INICIO(QWidget* parent = nullptr);

    QString strCaption;
    QString strAplicacion;
    QString strEjercicio;

    // The message line becomes the text, a blank and "..."; pending window events run so that it
    // is painted before the caller's next step.
    void strMensaje(const QString& p_strMensaje);
    // What the message line shows.
    QString strMensajeMostrado() const;
    void Descargar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    bool m_booCargado = false;
    QFrame* m_fraInicio;
    QLabel* m_Image1;
    QLabel* m_lblCaption;
    QLabel* m_lblAplicacion;
    QLabel* m_lblMensaje;
};

} // namespace ZJ05_GESPAN
