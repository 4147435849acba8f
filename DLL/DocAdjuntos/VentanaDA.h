#pragma once
// What every window of the attached-documents library shares: a modal dialog over the active
// window, of a fixed size (the windows cannot be resized nor maximised), laid out in twips; Enter
// moving to the next control where the window asks for it, Esc closing without accepting; its
// controls named as the screen definitions address them (a name and, in a control array, an index);
// and the library's error convention: a step that fails shows why under its title and the next
// step runs.
#include "VARGLOBAL.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <exception>
#include <type_traits>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace PAZ83 {
class ctlTextBox;
}

namespace DAZJ05 {

class VentanaDA : public QDialog {
    Q_OBJECT
public:
    // lngAncho x lngAlto twips of inner area. booEnterComoTab: Enter in a field moves to the next
    // control (a button keeps it and is pressed).
    VentanaDA(clsEjecucion& p_Ejecucion, const QString& strNombre, int32_t lngAncho, int32_t lngAlto,
              bool booEnterComoTab, QWidget* parent = nullptr);
    ~VentanaDA() override;

    // Language letter: "E" Basque, anything else Spanish.
    QString strIdioma = QStringLiteral("C");
    // True only once the window has done what its accept does.
    bool booAceptar = false;

    // The active window of the program, the owner of a window that opens now.
    static QWidget* Propietaria();

protected:
    bool booVasco() const;
    // Runs once, when the window is first shown, before the user can act.
    virtual void Form_Load() = 0;
    void showEvent(QShowEvent* evento) override;

    // Controls at left, top, width x height in twips of their parent (the window or a frame).
    QGroupBox* Marco(QWidget* padre, const QString& strNombre, int intIndice, int32_t x, int32_t y, int32_t w,
                     int32_t h);
    QLabel* Etiqueta(QWidget* padre, const QString& strNombre, int intIndice, const QString& strTexto,
                     int32_t x, int32_t y, int32_t w, int32_t h);
    QPushButton* Boton(QWidget* padre, const QString& strNombre, int intIndice, const QString& strTexto,
                       int32_t x, int32_t y, int32_t w, int32_t h);
    // A picture button (the picture from the library's pictures folder) with its tool tip.
    QPushButton* BotonImagen(QWidget* padre, const QString& strNombre, int intIndice,
                             const QString& strFichero, const QString& strAyuda, int32_t x, int32_t y,
                             int32_t w, int32_t h);
    PAZ83::ctlTextBox* Caja(QWidget* padre, const QString& strNombre, int intIndice, int32_t x, int32_t y,
                            int32_t w, int32_t h);
    QCheckBox* Casilla(QWidget* padre, const QString& strNombre, int intIndice, const QString& strTexto,
                       int32_t x, int32_t y, int32_t w, int32_t h);
    QComboBox* Lista(QWidget* padre, const QString& strNombre, int intIndice, int32_t x, int32_t y, int32_t w,
                     int32_t h);

    // The screen definition's captions in the window's language, then (booInterfaz) the bound
    // controls prepared from their formats.
    void InicializarPantalla(const QString& strPantalla, bool booInterfaz);

    // Runs one step; a run-time error in it is shown under strTitulo. False when it threw or
    // returned false.
    template <class F> bool Protegido(const QString& strTitulo, F&& paso) const {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                paso();
                return true;
            } else {
                return static_cast<bool>(paso());
            }
        } catch (const std::exception& e) {
            InformarError(strTitulo, &e);
        } catch (...) {
            InformarError(strTitulo, nullptr);
        }
        return false;
    }

    clsEjecucion& m_run;

private:
    void InformarError(const QString& strTitulo, const std::exception* e) const;
    bool m_booCargado = false;
};

} // namespace DAZJ05
