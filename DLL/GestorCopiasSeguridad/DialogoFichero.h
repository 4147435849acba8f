#pragma once
// What the library's two file dialogs share: their folder chooser, their Accept and Cancel buttons
// ("cmd" 0 and 1) with the captions of the language, their load at the first show (centred on the
// window that opened them) and the folder and name chosen at acceptance, both empty after a cancel
// or a close by the window's frame.
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QPushButton;

namespace Plataforma {
class SelectorCarpeta;
}

namespace ZJ05_GESCS {

using Plataforma::SelectorCarpeta;

class DialogoFichero : public QDialog {
    Q_OBJECT
public:
    bool booAceptar = false;
    QString strPathDefecto;
    QString strIdioma = QStringLiteral("C");

protected:
    // The window of that name and size in twips; the buttons at their left and top, in twips.
    DialogoFichero(const QString& strNombre, int32_t lngAncho, int32_t lngAlto,
                   const std::array<int32_t, 2>& izquierdaBotones,
                   const std::array<int32_t, 2>& arribaBotones, QWidget* parent);

    // Places a control at left, top, width and height in twips.
    static void Colocar(QWidget* w, int32_t x, int32_t y, int32_t lngAncho, int32_t lngAlto);
    // Basque for exactly "E".
    bool booEuskera() const { return strIdioma == QLatin1StringView("E"); }
    // The window's caption in the language, and the buttons'. The window widens for a caption
    // the window manager would cut (Ensanchar gives the room to the controls).
    void PonerTextos(const QString& strTituloCas, const QString& strTituloEus);
    // The controls laid out for a window so many pixels wider than designed.
    virtual void Ensanchar(int intPixeles) = 0;
    // Moves a control right and widens it, by pixels.
    static void Desplazar(QWidget* w, int intDerecha, int intMasAncho);
    // The folder chooser to strPathDefecto, when set; a folder that is not there is shown in a box
    // titled "Form Load" and the chooser stays where it was.
    void IrACarpetaDefecto();
    // The dialog's own load, at its first show.
    virtual void Cargar() = 0;
    // The file name that Accept takes.
    virtual QString strNombreElegido() const = 0;
    // The chosen folder with one "/" at its end (empty when none was chosen).
    QString strCarpetaConBarra() const;

    void showEvent(QShowEvent* evento) override;

    SelectorCarpeta* m_carpeta = nullptr;
    std::array<QPushButton*, 2> m_cmd{};
    QString m_strCarpetaEscogida;
    QString m_strArchivoEscogido;

private:
    void Pulsar(int intIndice);
    bool m_booCargado = false;
};

} // namespace ZJ05_GESCS
