#include "F_ELEGIR.h"

#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "SelectorCarpeta.h"
#include "Texto.h"
#include "ctrlGridFlex.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace ZJ05_GESCS {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

int Px(int32_t lngTwips) {
    return ZJ05_GESPAN::ctrlGridFlex::lngPixeles(lngTwips);
}

void Colocar(QWidget* w, int32_t x, int32_t y, int32_t ancho, int32_t alto) {
    w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
}

} // namespace

F_ELEGIR::F_ELEGIR(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_ELEGIR"));
    setModal(true);
    setFixedSize(Px(6705), Px(3795));

    // The folder chooser stands where the drive list and the folder list stood.
    m_carpeta = new SelectorCarpeta(this);
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    Colocar(m_carpeta, 210, 150, 3030, 3015);

    m_archivo = new QListWidget(this);
    m_archivo->setObjectName(QStringLiteral("Archivo"));
    m_archivo->setSelectionMode(QAbstractItemView::SingleSelection);
    Colocar(m_archivo, 3480, 150, 3000, 3015);

    m_cboExtension = new QComboBox(this);
    m_cboExtension->setObjectName(QStringLiteral("cboExtension"));
    m_cboExtension->setEditable(false);
    Colocar(m_cboExtension, 210, 3270, 3015, 315);

    const int32_t izquierda[2] = {3540, 5130};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        m_cmd[i]->setProperty("Index", i);
        m_cmd[i]->setAutoDefault(false);
        Colocar(m_cmd[i], izquierda[i], 3270, 1335, 435);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }

    connect(m_carpeta, &SelectorCarpeta::CarpetaCambiada, this, [this] { MostrarFicheros(); });
    connect(m_cboExtension, &QComboBox::currentIndexChanged, this, &F_ELEGIR::ElegirTipo);
    // A file chosen, by the mouse or the keyboard, enables Accept; nothing disables it again.
    connect(m_archivo, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_archivo->selectedItems().isEmpty()) m_cmd[0]->setEnabled(true);
    });
    PonerTextos();
}

F_ELEGIR::~F_ELEGIR() = default;

void F_ELEGIR::AddExtension(const QString& p_strWildCard, const QString& p_strDes_Cas,
                            const QString& p_StrDes_Eus) {
    auto registro = Coleccion::Nueva();
    registro->booAgregar(Variante(p_strWildCard), QStringLiteral("EXT"));
    registro->booAgregar(Variante(p_strDes_Cas), QStringLiteral("CAS"));
    registro->booAgregar(Variante(p_StrDes_Eus), QStringLiteral("EUS"));
    m_colExtensiones.booAgregar(Variante(registro));
}

void F_ELEGIR::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, true);
    }
    QDialog::showEvent(evento);
}

void F_ELEGIR::Cargar() {
    AddExtension(QStringLiteral("*.*"), QStringLiteral("Todos los archivos"),
                 QStringLiteral("Artxivo Guztiak"));
    {
        const QSignalBlocker bloqueo(m_cboExtension);
        for (const Variante& v : m_colExtensiones) {
            const Coleccion& r = *v.colValor();
            m_cboExtension->addItem(
                r.Item(booEuskera() ? QStringLiteral("EUS") : QStringLiteral("CAS")).strCStr() +
                QStringLiteral(" (") + r.Item(QStringLiteral("EXT")).strCStr() + u')');
        }
    }
    if (m_cboExtension->count() > 0) {
        m_cboExtension->setCurrentIndex(0);
        ElegirTipo(0);
    }
    if (!strPathDefecto.isEmpty() && !m_carpeta->booIrA(Plataforma::strRutaNativa(strPathDefecto)))
        Plataforma::MsgBox(QStringLiteral("No se encontró la ruta de acceso: '") + strPathDefecto + u'\'',
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           QStringLiteral("Form Load"));
    MostrarFicheros();
    m_cmd[0]->setEnabled(false);
    PonerTextos();
}

void F_ELEGIR::PonerTextos() {
    if (booEuskera()) {
        setWindowTitle(QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"));
        m_cmd[0]->setText(QStringLiteral("&Onartu"));
        m_cmd[1]->setText(QStringLiteral("&Ezeztatu"));
    } else {
        setWindowTitle(QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
        m_cmd[0]->setText(QStringLiteral("&Aceptar"));
        m_cmd[1]->setText(QStringLiteral("&Cancelar"));
    }
}

void F_ELEGIR::ElegirTipo(int intLinea) {
    const Variante* v = m_colExtensiones.pItem(intLinea + 1);
    if (!v || !v->colValor()) return;
    m_strPatron = v->colValor()->Item(QStringLiteral("EXT")).strCStr();
    MostrarFicheros();
}

void F_ELEGIR::MostrarFicheros() {
    m_archivo->clear();
    const QDir carpeta(m_carpeta->strCarpeta());
    QDir::Filters filtro = QDir::Files | QDir::Readable;
    // Names are compared without regard to case; "*.*" is every file, with a dot or not.
    const QStringList patrones =
        m_strPatron == QLatin1StringView("*.*") ? QStringList{QStringLiteral("*")} : QStringList{m_strPatron};
    QDir buscar(carpeta);
    buscar.setNameFilters(patrones);
    buscar.setFilter(filtro);
    buscar.setSorting(QDir::Name | QDir::IgnoreCase);
    m_archivo->addItems(buscar.entryList());
}

void F_ELEGIR::Pulsar(int intIndice) {
    if (intIndice == 0) {
        const QList<QListWidgetItem*> elegidos = m_archivo->selectedItems();
        m_strArchivoEscogido = elegidos.isEmpty() ? QString() : elegidos.first()->text();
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

QString F_ELEGIR::strArchivoEscogido() const {
    QString strCarpeta = T::Trim(m_strCarpetaEscogida);
    if (!strCarpeta.isEmpty() && !strCarpeta.endsWith(u'/')) strCarpeta += u'/';
    return T::Trim(strCarpeta + T::Trim(m_strArchivoEscogido));
}

} // namespace ZJ05_GESCS
