#pragma once
// What the programs that run the main program's submission (bench/presentacion_z83.cpp,
// bench/comparar/compara_presentacion.cpp) share: its program folder in a temporary folder
// (copies of the staged definitions, working database, INI file and print definitions, and a
// print module that ends well and writes nothing), the presentation manager over it, and the
// print options answered as a user would.
#include "Programa.h"

#include "Carpetas.h"
#include "Coleccion.h"
#include "PAZ83_MAIN.h"
#include "Variante.h"
#include "clsGesPresentacion.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

namespace Programa {

struct CarpetaPresentacion {
    QString strPrograma;
    QString strLectura; // the definitions database, in the program folder
    QString strW;       // the working database, in the work folder
};

// The folder in dir; the program's folder, the work folder and the temporary folder set to it.
// False when a copy failed.
inline bool booCarpetaPresentacion(const QTemporaryDir& dir, CarpetaPresentacion& c) {
    c.strPrograma = dir.filePath(QStringLiteral("programa"));
    c.strLectura = c.strPrograma + QStringLiteral("/PAZ83R05.MDB");
    c.strW = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
    const QString strIni = c.strPrograma + QStringLiteral("/PAZ83_2005.INI");
    bool ok = QDir().mkpath(c.strPrograma + QStringLiteral("/MODIMP/_PRN")) &&
              QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"), c.strLectura) &&
              QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), c.strW) &&
              QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83_2005.INI"), strIni);
    for (const QString& f : QDir(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN")).entryList(QDir::Files))
        ok = ok && QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/") + f,
                               c.strPrograma + QStringLiteral("/MODIMP/_PRN/") + f);
    QFile modulo(c.strPrograma + QStringLiteral("/MODIMP/ZJMZ8305"));
    ok = ok && modulo.open(QIODevice::WriteOnly) && modulo.write("#!/bin/sh\nexit 0\n") > 0;
    modulo.close();
    ok =
        ok && modulo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(c.strW, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(strIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Plataforma::FijarCarpetaPrograma(c.strPrograma);
    PAZ83::gstrCarpetaTrabajo = dir.path();
    qputenv("TMPDIR", dir.path().toUtf8());
    return ok;
}

// The presentation manager of a run over the folder, in Spanish.
inline bool booConfigurarGestor(ZJ05_GESPRE::clsGesPresentacion& gp, const CarpetaPresentacion& c) {
    gp.strIdioma(QStringLiteral("C"));
    gp.strModelo(QStringLiteral("Z83"));
    gp.strBD(c.strW);
    gp.strCaption(QStringLiteral("Presentación"));
    gp.strConsulta(QStringLiteral("LST03"));
    gp.strFicConfiguracion(c.strPrograma + QStringLiteral("/PAZ83_2005.INI"));
    return gp.booCargarConfiguracion(c.strLectura);
}

// The selection rows of n withholders as the selection window hands them: the NIFs of companies
// B4800000, B4800001... (with their control digits) and the year.
inline Plataforma::Coleccion FilasRetenedores(int n) {
    Plataforma::Coleccion filas;
    for (int i = 0; i < n; ++i) {
        auto f = Plataforma::Coleccion::Nueva();
        f->booAgregar(Plataforma::Variante(strCif('B', 4800000 + i)), QStringLiteral("NIF"));
        f->booAgregar(Plataforma::Variante(QStringLiteral("2005")), QStringLiteral("EJERCICIO"));
        filas.booAgregar(Plataforma::Variante(f));
    }
    return filas;
}

// The print options accepted on the "PDF" printer; for printing, the place, the copies and the
// date typed first.
inline void AceptarOpciones(QDialog& d, bool booImpresion) {
    if (booImpresion) {
        const char* const textos[] = {"BILBAO", "1", "2", "05/03/2006"};
        for (QLineEdit* t : d.findChildren<QLineEdit*>()) {
            const int i = t->property("Index").toInt();
            if (t->objectName() == u"Txt" && i >= 0 && i < 4) t->setText(QString::fromLatin1(textos[i]));
        }
    }
    if (auto* cbo = d.findChild<QComboBox*>(QStringLiteral("cboImpresoras")))
        cbo->setCurrentIndex(cbo->findText(QStringLiteral("PDF")));
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->objectName() == u"Cmd" && b->property("Index").toInt() == 0) b->click();
}

} // namespace Programa
