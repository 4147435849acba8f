#pragma once
// The save dialog of the backup library: a folder chooser and the name of the file, to which the
// backup extension ".QVS" is forced (everything from the first "." on is replaced). Captions in
// Spanish, or in Basque for exactly "E".
//
//   F_GUARDAR frm;
//   frm.strIdioma = idioma;  frm.strPathDefecto = carpeta;  frm.strArchivoDefecto = nombre;
//   frm.exec();
//   if (frm.booAceptar) use(frm.strArchivoEscogido());
#include "DialogoFichero.h"

#include <QString>

class QLineEdit;

namespace ZJ05_GESCS {

class F_GUARDAR : public DialogoFichero {
    Q_OBJECT
public:
    explicit F_GUARDAR(QWidget* parent = nullptr);
    ~F_GUARDAR() override;

    QString strArchivoDefecto;

    // The chosen folder and name, with the backup extension; empty after a cancel.
    QString strArchivoEscogido() const;
    // The name with the backup extension forced: "copia", "copia.bak", "copia.old.qvs" give
    // "copia.QVS"; ".x" gives ".QVS".
    static QString strConExtension(const QString& strNombre);

    static inline const QString strEXTENSION = QStringLiteral(".QVS");

private:
    void Cargar() override;
    QString strNombreElegido() const override;
    void Ensanchar(int intPixeles) override;

    QLineEdit* m_txtArchivo = nullptr;
};

} // namespace ZJ05_GESCS
