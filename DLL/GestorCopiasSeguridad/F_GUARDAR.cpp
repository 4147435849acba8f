#include "F_GUARDAR.h"

#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "SelectorCarpeta.h"
#include "Texto.h"
#include "ctrlGridFlex.h"

#include <QLineEdit>
#include <QPushButton>

namespace ZJ05_GESCS {

namespace {

namespace T = Plataforma::Texto;

int Px(int32_t lngTwips) {
    return ZJ05_GESPAN::ctrlGridFlex::lngPixeles(lngTwips);
}

void Colocar(QWidget* w, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
}

} // namespace

F_GUARDAR::F_GUARDAR(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_GUARDAR"));
    setModal(true);
    setFixedSize(Px(5565), Px(3720));

    m_carpeta = new SelectorCarpeta(this);
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    Colocar(m_carpeta, 210, 150, 3675, 3015);

    m_txtArchivo = new QLineEdit(this);
    m_txtArchivo->setObjectName(QStringLiteral("txtArchivo"));
    Colocar(m_txtArchivo, 210, 3300, 3675, 285);

    const int32_t arriba[2] = {150, 630};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        m_cmd[i]->setProperty("Index", i);
        m_cmd[i]->setAutoDefault(false);
        Colocar(m_cmd[i], 4080, arriba[i], 1335, 435);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    m_cmd[0]->setDefault(true);
    connect(m_txtArchivo, &QLineEdit::textChanged, this,
            [this](const QString& strTexto) { m_cmd[0]->setEnabled(!T::Trim(strTexto).isEmpty()); });
}

F_GUARDAR::~F_GUARDAR() = default;

void F_GUARDAR::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, true);
    }
    QDialog::showEvent(evento);
}

void F_GUARDAR::Cargar() {
    if (!strPathDefecto.isEmpty() && !m_carpeta->booIrA(Plataforma::strRutaNativa(strPathDefecto)))
        Plataforma::MsgBox(QStringLiteral("No se encontró la ruta de acceso: '") + strPathDefecto + u'\'',
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Form Load"));
    if (!strArchivoDefecto.isEmpty()) m_txtArchivo->setText(strArchivoDefecto);
    if (strIdioma == QLatin1StringView("E")) {
        setWindowTitle(QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena"));
        m_cmd[0]->setText(QStringLiteral("&Onartu"));
        m_cmd[1]->setText(QStringLiteral("&Ezeztatu"));
    } else {
        setWindowTitle(QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
        m_cmd[0]->setText(QStringLiteral("&Aceptar"));
        m_cmd[1]->setText(QStringLiteral("&Cancelar"));
    }
    m_txtArchivo->setFocus();
}

void F_GUARDAR::Pulsar(int intIndice) {
    if (intIndice == 0) {
        m_strArchivoEscogido = T::Trim(m_txtArchivo->text());
        m_strCarpetaEscogida = m_carpeta->strCarpeta();
        booAceptar = true;
        accept();
    } else {
        m_strCarpetaEscogida.clear();
        m_strArchivoEscogido.clear();
        booAceptar = false;
        reject();
    }
}

QString F_GUARDAR::strConExtension(const QString& strNombre) {
    const qsizetype p = strNombre.indexOf(u'.');
    return (p < 0 ? strNombre : strNombre.left(p)) + strEXTENSION;
}

QString F_GUARDAR::strArchivoEscogido() const {
    QString strCarpeta = m_strCarpetaEscogida;
    if (!strCarpeta.isEmpty() && !strCarpeta.endsWith(u'/')) strCarpeta += u'/';
    if (m_strArchivoEscogido.isEmpty()) return strCarpeta;
    return strCarpeta + strConExtension(m_strArchivoEscogido);
}

} // namespace ZJ05_GESCS
