#pragma once
// The import wizard, opened by clsGesImportacion::MostrarVentana, which waits while booActivo()
// is true. What the manager reaches of it: the language and the manager handed in, whether it
// is still active, and its yes/no question, through which the application's import object asks
// the user while the wizard runs (clsGesImportacion::PreguntaSiNo).
#include <QDialog>
#include <QString>
#include <cstdint>

namespace ZJ05_GESIMPORTACION {

class clsGesImportacion;

class F_IMPORTAR : public QDialog {
public:
    explicit F_IMPORTAR(QWidget* parent = nullptr);
    ~F_IMPORTAR() override;

    QString strIdioma = QStringLiteral("C");
    // The manager that opened the window; it outlives the window.
    clsGesImportacion* objGesImportacion = nullptr;

    // True from creation until the window unloads.
    bool booActivo() const { return m_booActivo; }

    // p_strMensaje in a question box with Yes and No, titled with the window's caption: 6 for
    // yes, 7 for no.
    int32_t MensajeSiNo(const QString& p_strMensaje);

    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();

    bool m_booActivo = true;
    bool m_booCargado = false;
};

} // namespace ZJ05_GESIMPORTACION
