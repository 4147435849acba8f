#pragma once
// The open dialog of the backup library: a folder chooser, the files of the chosen folder that
// match the chosen type, and Accept (enabled once a file has been clicked) and Cancel. Captions in
// Spanish, or in Basque for exactly "E".
//
//   F_ELEGIR frm;
//   frm.strIdioma = idioma;  frm.strPathDefecto = carpeta;
//   frm.AddExtension("*.QVS", "Copia de seguridad", "Segurtasun  kopia");
//   frm.exec();
//   if (frm.booAceptar) use(frm.strArchivoEscogido());
//
// The file types are those added, then always "Todos los archivos (*.*)".
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QListWidget;
class QPushButton;

namespace ZJ05_GESCS {

class SelectorCarpeta;

class F_ELEGIR : public QDialog {
    Q_OBJECT
public:
    explicit F_ELEGIR(QWidget* parent = nullptr);
    ~F_ELEGIR() override;

    bool booAceptar = false;
    QString strPathDefecto;
    QString strIdioma = QStringLiteral("C");

    // A file type: its pattern and its descriptions. Added before the window shows.
    void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus);
    // The chosen folder and file joined; empty after a cancel.
    QString strArchivoEscogido() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void PonerTextos();
    void ElegirTipo(int intLinea);
    void MostrarFicheros();
    void Pulsar(int intIndice);
    bool booEuskera() const { return strIdioma == QLatin1StringView("E"); }

    SelectorCarpeta* m_carpeta = nullptr;
    QListWidget* m_archivo = nullptr;
    QComboBox* m_cboExtension = nullptr;
    std::array<QPushButton*, 2> m_cmd{};
    Plataforma::Coleccion m_colExtensiones;
    QString m_strPatron = QStringLiteral("*.*");
    QString m_strCarpetaEscogida;
    QString m_strArchivoEscogido;
    bool m_booCargado = false;
};

} // namespace ZJ05_GESCS
