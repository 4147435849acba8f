/*
 * Asks for the location of a database file and closes as accepted only once the path in the box
 * exists and ends in the expected file name. The caller fills the public fields before showing the
 * dialog; showing it copies them into the widgets, and the three buttons then lead to browsing,
 * accepting or cancelling. strBDE plays two parts: until acceptance its file name is what the
 * choice is compared with, afterwards it holds the chosen path. Browsing just writes into the path
 * box, so typed and picked paths go through the same checks.
 */
#include "F_BUSCAR_BD.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "Dialogos.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace PAZ83 {

namespace {

// 6510 by 2805 twips at 96 dots an inch.
constexpr int intANCHO = ApoyoVentanas::Px(6510);
// Fifteen twips make one pixel at 96 dots an inch: 6510 / 15 = 434 wide and 2805 / 15 = 187 high.
// The height is a minimum.
constexpr int intALTO = ApoyoVentanas::Px(2805);

// The filter with its second pair (the database files) first: the file dialog starts on the
// first pair.
QString strFiltroBasesDatosPrimero(const QString& strFiltro) {
    // The default filter splits into four parts, description and pattern in turn; swapping 0 with
    // 2 and 1 with 3 puts "*.mdb" ahead of "*.*" without separating a pattern from its
    // description. With fewer than two pairs the filter is returned as it came.
    QStringList partes = strFiltro.split(u'|');
    if (partes.size() < 4) return strFiltro;
    partes.swapItemsAt(0, 2);
    partes.swapItemsAt(1, 3);
    return partes.join(u'|');
}

} // namespace

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_BUSCAR_BD"));
    setModal(true);

    auto* capa = new QVBoxLayout(this);
    m_marco = new QFrame(this);
    m_marco->setObjectName(QStringLiteral("Frame1"));
    m_marco->setFrameShape(QFrame::StyledPanel);
    auto* capaMarco = new QVBoxLayout(m_marco);

    m_lblMensaje = new QLabel(m_marco);
    m_lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    m_lblMensaje->setWordWrap(true);
    // The label is still empty when the constructor fixes the window's size, so room for two lines
    // is reserved here for the text that Cargar sets later.
    m_lblMensaje->setMinimumHeight(m_lblMensaje->fontMetrics().lineSpacing() * 2);
    capaMarco->addWidget(m_lblMensaje);

    m_lblNota =
        new QLabel(QString::fromUtf8("Nota: sólo podrá ejecutar este proceso en este momento."), m_marco);
    m_lblNota->setObjectName(QStringLiteral("lblNota"));
    QFont f = m_lblNota->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 0.85);
    m_lblNota->setFont(f);
    capaMarco->addWidget(m_lblNota);

    auto* capaRuta = new QHBoxLayout;
    m_txt = new QLineEdit(m_marco);
    m_txt->setObjectName(QStringLiteral("Txt"));
    capaRuta->addWidget(m_txt, 1);

    // The buttons report their index to PulsarBoton. They must exist before the layouts below
    // place them: 0 beside the path box, 1 and 2 at the two ends of the bottom row.
    m_cmd = ApoyoVentanas::CrearBotonesRuta(*this, *m_marco, *this, [this](int i) { PulsarBoton(i); });
    capaRuta->addWidget(m_cmd[0]);
    capaMarco->addLayout(capaRuta);
    capa->addWidget(m_marco);

    auto* capaBotones = new QHBoxLayout;
    capaBotones->addWidget(m_cmd[1]);
    capaBotones->addStretch(1);
    capaBotones->addWidget(m_cmd[2]);
    capa->addLayout(capaBotones);

    // Its own size, or taller when the texts (wrapped at that width) need more room.
    const int intAlto =
        layout()->hasHeightForWidth() ? layout()->heightForWidth(intANCHO) : sizeHint().height();
    setFixedSize(intANCHO, std::max(intALTO, intAlto));
}

// Loading waits for the show because the caller sets the fields after construction. It is repeated
// at a later show, which also clears an earlier acceptance.
void F_BUSCAR_BD::showEvent(QShowEvent* evento) {
    Cargar();
    QDialog::showEvent(evento);
}

void F_BUSCAR_BD::Cargar() {
    booAceptado = false;
    if (booRecuperarAñoAnterior) {
        m_lblMensaje->setText(QString::fromUtf8("Indique la ubicación del archivo ") +
                              BFG_FIC::strExtraerNombreFichero(strBDE) +
                              QStringLiteral(" si desea importar los datos que tenía grabados en la versión "
                                             "anterior."));
        setWindowTitle(strAplicacion + QString::fromUtf8(" - Recuperación de datos de la versión anterior."));
        m_lblNota->setVisible(true);
        m_cmd[0]->setText(QStringLiteral("Examinar"));
        m_cmd[1]->setText(QStringLiteral("&Aceptar"));
        m_cmd[2]->setText(QStringLiteral("&Cancelar"));
    } else {
        m_lblMensaje->setText(strMensaje);
        setWindowTitle(strTitulo);
        m_lblNota->setVisible(false);
        // Exactly "E" gives the Basque captions; any other value falls back to Spanish. The
        // recovery mode does not look at the language.
        const bool booEuskera = strIdioma == QLatin1String("E");
        m_cmd[0]->setText(booEuskera ? QStringLiteral("&Bilatu") : QStringLiteral("Examinar"));
        m_cmd[1]->setText(booEuskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
        m_cmd[2]->setText(booEuskera ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar"));
    }
    m_txt->setText(strBDE);
    m_txt->setFocus();
}

void F_BUSCAR_BD::PulsarBoton(int intIndice) {
    ApoyoVentanas::PulsarBotonRuta(
        *this, intIndice, booAceptado, [this] { Examinar(); }, [this] { Aceptar(); });
}

// The file dialog starts from what the path box holds now, not from strBDE, so a folder typed by
// hand is respected.
void F_BUSCAR_BD::Examinar() {
    Plataforma::PeticionFichero peticion;
    peticion.strTitulo = windowTitle();
    peticion.strCarpetaInicial = BFG_FIC::strExtraerRuta(m_txt->text());
    peticion.strNombreInicial = BFG_FIC::strExtraerNombreFichero(m_txt->text());
    peticion.strFiltro = strFiltroBasesDatosPrimero(strFiltro);
    const QString strElegido = Plataforma::Dialogos().AbrirFichero(peticion);
    // An empty answer means that nothing was chosen, and the text already in the box stays.
    if (!strElegido.isEmpty()) m_txt->setText(strElegido);
}

// Both checks leave the dialog open on failure, with the focus back on the path box and strBDE
// untouched, so the user can try again against the same expected name.
void F_BUSCAR_BD::Aceptar() {
    const QString strTexto = m_txt->text();
    auto avisar = [this](const QString& strAviso) {
        Plataforma::MsgBox(strAviso, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, windowTitle());
        m_txt->setFocus();
    };
    if (!BFG_FIC::booExisteFichero(strTexto)) {
        avisar(strErrorFicheroInexistente);
        return;
    }
    // Only the file names are compared, without regard to case or outer blanks: with
    // "PAZ83W04.MDB" expected, "Paz83w04.mdb" in another folder passes and "PAZ83W05.MDB" is
    // refused with the expected name in the message.
    const QString strEsperado = BFG_FIC::strExtraerNombreFichero(strBDE).trimmed().toUpper();
    if (BFG_FIC::strExtraerNombreFichero(strTexto).trimmed().toUpper() != strEsperado) {
        avisar(strErrorNombreFichero + QStringLiteral(" '") + strEsperado + QStringLiteral("'"));
        return;
    }
    // The result is stored before accept() closes the dialog, since the caller reads both fields
    // as soon as exec() returns.
    strBDE = strTexto;
    booAceptado = true;
    accept();
}

} // namespace PAZ83
