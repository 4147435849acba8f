#pragma once
// The open dialog of the backup library: a folder chooser, the files of the chosen folder that
// match the chosen type, and Accept (enabled while a file is chosen) and Cancel. Captions in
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
#include "DialogoFichero.h"

#include <QString>

class QComboBox;
class QListWidget;

namespace ZJ05_GESCS {

class F_ELEGIR : public DialogoFichero {
    Q_OBJECT
public:
    explicit F_ELEGIR(QWidget* parent = nullptr);
    ~F_ELEGIR() override;

    // A file type: its pattern and its descriptions. Added before the window shows.
    void AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas, const QString& p_StrDes_Eus);
    // The chosen folder and file joined; empty after a cancel.
    QString strArchivoEscogido() const;

private:
    void Cargar() override;
    QString strNombreElegido() const override;
    void Ensanchar(int intPixeles) override;
    void ElegirTipo(int intLinea);
    void MostrarFicheros();
    // Accept enabled exactly while a file of the list is chosen.
    void HabilitarAceptar();

    QListWidget* m_archivo = nullptr;
    QComboBox* m_cboExtension = nullptr;
    Plataforma::Coleccion m_colExtensiones;
    QString m_strPatron = QStringLiteral("*.*");
};

} // namespace ZJ05_GESCS
