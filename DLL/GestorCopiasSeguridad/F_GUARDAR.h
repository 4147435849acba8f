#pragma once
// The save dialog of the backup library: a folder chooser and the name of the file, to which the
// backup extension ".QVS" is forced (everything from the first "." on is replaced). Captions in
// Spanish, or in Basque for exactly "E".
//
//   F_GUARDAR frm;
//   frm.strIdioma = idioma;  frm.strPathDefecto = carpeta;  frm.strArchivoDefecto = nombre;
//   frm.exec();
//   if (frm.booAceptar) use(frm.strArchivoEscogido());
#include <QDialog>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;

namespace ZJ05_GESCS {

class SelectorCarpeta;

class F_GUARDAR : public QDialog {
    Q_OBJECT
public:
    explicit F_GUARDAR(QWidget* parent = nullptr);
    ~F_GUARDAR() override;

    bool booAceptar = false;
    QString strPathDefecto;
    QString strArchivoDefecto;
    QString strIdioma = QStringLiteral("C");

    // The chosen folder and name, with the backup extension; empty after a cancel.
    QString strArchivoEscogido() const;
    // The name with the backup extension forced: "copia", "copia.bak", "copia.old.qvs" give
    // "copia.QVS"; ".x" gives ".QVS".
    static QString strConExtension(const QString& strNombre);

    static inline const QString strEXTENSION = QStringLiteral(".QVS");

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void Pulsar(int intIndice);

    SelectorCarpeta* m_carpeta = nullptr;
    QLineEdit* m_txtArchivo = nullptr;
    std::array<QPushButton*, 2> m_cmd{};
    QString m_strCarpetaEscogida;
    QString m_strArchivoEscogido;
    bool m_booCargado = false;
};

} // namespace ZJ05_GESCS
