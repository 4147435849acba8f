#include "F_ELEGIR.h"

#include "SelectorCarpeta.h"
#include "Texto.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace ZJ05_GESCS {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

F_ELEGIR::F_ELEGIR(QWidget* parent)
    : DialogoFichero(QStringLiteral("F_ELEGIR"), 6705, 3795, {3540, 5130}, {3270, 3270}, parent) {
    // The folder chooser stands where the drive list and the folder list stood.
    Colocar(m_carpeta, 210, 150, 3030, 3015);

    m_archivo = new QListWidget(this);
    m_archivo->setObjectName(QStringLiteral("Archivo"));
    m_archivo->setSelectionMode(QAbstractItemView::SingleSelection);
    Colocar(m_archivo, 3480, 150, 3000, 3015);

    m_cboExtension = new QComboBox(this);
    m_cboExtension->setObjectName(QStringLiteral("cboExtension"));
    m_cboExtension->setEditable(false);
    Colocar(m_cboExtension, 210, 3270, 3015, 315);

    // The keyboard goes as the eye does: folder, files, file type, Accept, Cancel; Enter accepts
    // once a file is chosen.
    setTabOrder(m_carpeta, m_archivo);
    setTabOrder(m_archivo, m_cboExtension);
    setTabOrder(m_cboExtension, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);
    m_cmd[0]->setDefault(true);

    connect(m_carpeta, &SelectorCarpeta::CarpetaCambiada, this, [this] { MostrarFicheros(); });
    connect(m_cboExtension, &QComboBox::currentIndexChanged, this, &F_ELEGIR::ElegirTipo);
    // Accept is enabled while a file is chosen, by the mouse or the keyboard: another folder or
    // type empties the choice, and Accept (Enter as well) waits for a file again.
    connect(m_archivo, &QListWidget::itemSelectionChanged, this, &F_ELEGIR::HabilitarAceptar);
    // The keyboard's cursor on a file chooses it, as a click does: the list's first file is under
    // the cursor as soon as the list has the focus, and arrows cannot choose it in a list of one.
    connect(m_archivo, &QListWidget::currentItemChanged, this, [](QListWidgetItem* actual, QListWidgetItem*) {
        if (actual && !actual->isSelected()) actual->setSelected(true);
    });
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
    IrACarpetaDefecto();
    MostrarFicheros();
    PonerTextos(QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"),
                QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"));
}

void F_ELEGIR::Ensanchar(int intPixeles) {
    // The folders and the files share the room; the buttons stay at the right edge.
    const int intCarpeta = intPixeles / 2;
    Desplazar(m_carpeta, 0, intCarpeta);
    Desplazar(m_cboExtension, 0, intCarpeta);
    Desplazar(m_archivo, intCarpeta, intPixeles - intCarpeta);
    for (QPushButton* b : m_cmd)
        Desplazar(b, intPixeles, 0);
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
    // Emptying the list tells no change of its choice.
    HabilitarAceptar();
}

void F_ELEGIR::HabilitarAceptar() {
    m_cmd[0]->setEnabled(!m_archivo->selectedItems().isEmpty());
}

QString F_ELEGIR::strNombreElegido() const {
    const QList<QListWidgetItem*> elegidos = m_archivo->selectedItems();
    return elegidos.isEmpty() ? QString() : elegidos.first()->text();
}

QString F_ELEGIR::strArchivoEscogido() const {
    return T::Trim(T::Trim(strCarpetaConBarra()) + T::Trim(m_strArchivoEscogido));
}

} // namespace ZJ05_GESCS
