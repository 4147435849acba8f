/*
 * Asks for the shared folder and gives back an absolute path to a folder that exists. The text
 * comes from the keyboard or, through Examinar, from F_SELECDIRECT; either way only Aceptar checks
 * it and fills strRuta. The caller tests booAceptado after exec() and uses strRuta only if it is
 * true.
 */
#include "F_RUTA_BD.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "F_RED.h"
#include "F_SELECDIRECT.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace PAZ83 {

namespace {
const QString strTITULO = QStringLiteral("Buscar Base de Datos");
}

F_RUTA_BD::F_RUTA_BD(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_RUTA_BD"));
    QVBoxLayout* capa = nullptr;
    QFrame* marco = CrearMarcoInstalacion(*this, capa);

    m_lbl = new QLabel(
        QStringLiteral("Indique la Carpeta de Red donde el programa ubicará los datos compartidos"), marco);
    m_lbl->setObjectName(QStringLiteral("Lbl"));
    m_lbl->setWordWrap(true);
    capa->addWidget(m_lbl);

    auto* capaRuta = new QHBoxLayout;
    m_txt = new QLineEdit(marco);
    m_txt->setObjectName(QStringLiteral("Txt"));
    m_txt->setProperty("Index", 0);
    capaRuta->addWidget(m_txt, 1);
    // The three buttons are created together and placed here: 0 beside the text box, 1 and 2 in
    // the bottom row. Their clicks arrive in PulsarBoton with the index.
    m_cmd = ApoyoVentanas::CrearBotonesRuta(*this, *marco, *marco, [this](int i) { PulsarBoton(i); });
    capaRuta->addWidget(m_cmd[0]);
    capa->addLayout(capaRuta);

    auto* capaBotones = new QHBoxLayout;
    capaBotones->addStretch(1);
    capaBotones->addWidget(m_cmd[1]);
    capaBotones->addWidget(m_cmd[2]);
    capa->addLayout(capaBotones);
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

void F_RUTA_BD::showEvent(QShowEvent* evento) {
    CentrarEnPantalla(*this);
    m_txt->setFocus();
    QDialog::showEvent(evento);
}

void F_RUTA_BD::PulsarBoton(int intIndice) {
    // The shared helper receives the window, booAceptado and the two actions particular to this
    // window, and acts on the index.
    ApoyoVentanas::PulsarBotonRuta(
        *this, intIndice, booAceptado, [this] { Examinar(); }, [this] { Aceptar(); });
}

void F_RUTA_BD::Examinar() {
    F_SELECDIRECT frm(this);
    frm.exec();
    // Leaving the chooser without accepting keeps whatever had been typed.
    if (frm.booAceptado) m_txt->setText(frm.strPath.trimmed());
}

// Each failed check shows its message and returns with the window still open and booAceptado
// untouched, so the user can correct the text.
void F_RUTA_BD::Aceptar() {
    QString strCarpeta = m_txt->text().trimmed();
    if (strCarpeta.isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe especificar la ruta."), Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, QString());
        m_txt->setFocus();
        return;
    }
    // The path is put into native form before its end is examined, because the next step looks for
    // '/' only. So "/red/datos/" becomes "/red/datos", while "/" has a size of 1 and is kept.
    strCarpeta = Plataforma::strRutaNativa(strCarpeta);
    // One trailing separator goes; the root stays the root.
    if (strCarpeta.size() > 1 && strCarpeta.endsWith(u'/')) strCarpeta.chop(1);
    // Every workstation starts from its own folder: a relative path would name a different
    // folder on each.
    if (QDir::isRelativePath(strCarpeta)) strCarpeta = QDir::current().absoluteFilePath(strCarpeta);
    // The folder must exist once the creation has been tried; the caller goes on to copy files
    // into it.
    if (!BFG_FIC::booCrearRuta(strCarpeta) || !BFG_FIC::booExisteDirectorio(strCarpeta)) {
        Plataforma::MsgBox(QStringLiteral("No se ha podido crear la carpeta ") + strCarpeta,
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           strTITULO);
        return;
    }
    // Both results are set before accept(), which ends the caller's exec().
    booAceptado = true;
    strRuta = strCarpeta;
    accept();
}

} // namespace PAZ83
