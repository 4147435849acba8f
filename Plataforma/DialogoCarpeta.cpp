/*
 * Builds a modal window around a folder chooser, with a label under it that follows the chooser's
 * change signal. The chooser alone holds the marked folder: strCarpeta and booIrA pass straight to
 * it, so the label is only a view of that state.
 */
#include "DialogoCarpeta.h"

#include "Dialogos.h"
#include "SelectorCarpeta.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Plataforma {

namespace {

// A path that may break after each "/" so that a long one shows whole on several lines.
QString strRutaPartible(const QString& strRuta) {
    // U+200B is a zero-width space, which gives the label's word wrap a place to break. The
    // changed text is for showing only: strCarpeta reads the chooser, so these marks never reach a
    // caller.
    return QString(strRuta).replace(u'/', QStringLiteral("/\u200B"));
}

} // namespace

DialogoCarpeta::DialogoCarpeta(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DialogoCarpeta"));
    setModal(true);
    m_carpeta = new SelectorCarpeta(this);
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    m_lblCarpeta = new QLabel(this);
    m_lblCarpeta->setObjectName(QStringLiteral("lblCarpeta"));
    m_lblCarpeta->setWordWrap(true);
    m_lblCarpeta->setTextFormat(Qt::PlainText);
    auto* botones = new QDialogButtonBox(this);
    m_cmdAceptar =
        botones->addButton(u'&' + strTextoBoton(RespuestaDialogo::Aceptar), QDialogButtonBox::AcceptRole);
    m_cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    m_cmdAceptar->setDefault(true);
    m_cmdCancelar =
        botones->addButton(u'&' + strTextoBoton(RespuestaDialogo::Cancelar), QDialogButtonBox::RejectRole);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // With this off, Enter goes to the default button, Accept, even while Cancel has the focus.
    m_cmdCancelar->setAutoDefault(false);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_carpeta, 1);
    capa->addWidget(m_lblCarpeta);
    capa->addWidget(botones);
    resize(440, 460);

    connect(m_carpeta, &SelectorCarpeta::CarpetaCambiada, this,
            [this](const QString& strCarpeta) { m_lblCarpeta->setText(strRutaPartible(strCarpeta)); });
    // The connection brings only later changes, so the chooser's starting folder is written here
    // once.
    m_lblCarpeta->setText(strRutaPartible(m_carpeta->strCarpeta()));
    m_carpeta->setFocus();
}

QString DialogoCarpeta::strCarpeta() const {
    return m_carpeta->strCarpeta();
}

bool DialogoCarpeta::booIrA(const QString& strCarpeta) {
    return m_carpeta->booIrA(strCarpeta);
}

} // namespace Plataforma
