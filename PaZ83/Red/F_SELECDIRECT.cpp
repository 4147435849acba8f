/*
 * Lets the user pick a folder from a list of mounted volumes and a tree, or create a new one.
 * m_strUnidad is the volume at the top of the tree and m_strCarpeta the current folder; booMoverA
 * is the one place that changes the latter, and selecting copies it to strPath. Because
 * QFileSystemModel reads folders in the background, SeñalarCarpeta is run again as they arrive,
 * for as long as m_booSiguiendo is true. The first showing loads the starting folder, so
 * strArchivoDefecto and strIdioma must be set before it.
 */
#include "F_SELECDIRECT.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "General.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <cerrno>
#include <unistd.h>

namespace PAZ83 {

using ZJ05_ZERARUVI40::General;

namespace {

const QString strRAIZ = QStringLiteral("/");

void MostrarError(const QString& strDescripcion, const QString& strTitulo) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico,
                       strTitulo);
}

QString strRutaNoEncontrada(const QString& strRuta) {
    return QStringLiteral("No se ha encontrado la ruta de acceso: ") + strRuta;
}

// Volumes that hold user folders; the kernel's own file systems and single mounted files are left
// out.
bool booUnidadUtil(const QStorageInfo& volumen) {
    if (!volumen.isValid() || !volumen.isReady()) return false;
    const QString strRaiz = volumen.rootPath();
    // The root is left out because LlenarUnidades has already put it first. The folder test drops
    // single files mounted over others.
    if (strRaiz == strRAIZ || !QFileInfo(strRaiz).isDir()) return false;
    static const QStringList lstSistema = {QStringLiteral("/proc"), QStringLiteral("/sys"),
                                           QStringLiteral("/dev"),  QStringLiteral("/boot"),
                                           QStringLiteral("/snap"), QStringLiteral("/run")};
    // The added '/' keeps a folder such as "/devel" from passing for "/dev". Inside these trees
    // only what lies below /run/media/ or /run/user/ is kept: "/run/media/usuario/USB" is listed,
    // "/boot/efi" is not. The type test below is then not reached.
    for (const QString& s : lstSistema)
        if (strRaiz == s || strRaiz.startsWith(s + u'/'))
            return strRaiz.startsWith(QStringLiteral("/run/media/")) ||
                   strRaiz.startsWith(QStringLiteral("/run/user/"));
    const QByteArray tipo = volumen.fileSystemType();
    return tipo != "tmpfs" && tipo != "devtmpfs" && tipo != "squashfs";
}

} // namespace

F_SELECDIRECT::F_SELECDIRECT(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("F_SELECDIRECT"));

    m_marco = new QFrame(this);
    m_marco->setObjectName(QStringLiteral("Frame"));
    m_marco->setFrameShape(QFrame::StyledPanel);
    auto* capaMarco = new QVBoxLayout(m_marco);
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = new QLabel(m_marco);
        m_lbl[i]->setObjectName(QStringLiteral("Lbl"));
        m_lbl[i]->setProperty("Index", i);
    }
    QFont fuentePequeña = m_lbl[1]->font();
    fuentePequeña.setPointSizeF(fuentePequeña.pointSizeF() * 0.85);
    m_lbl[1]->setFont(fuentePequeña);
    // The label fits its text; the window does not grow with it.
    m_lbl[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_modelo = new QFileSystemModel(this);
    // Folders only. QDir::Hidden is not among the filters, so hidden folders are not part of the
    // normal listing.
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Keeps the tree from renaming, moving or deleting folders on disk.
    m_modelo->setReadOnly(true);
    m_dir = new QTreeView(m_marco);
    m_dir->setObjectName(QStringLiteral("Dir"));
    m_dir->setModel(m_modelo);
    m_dir->setHeaderHidden(true);
    // Column 0 holds the name; size, type and date are hidden.
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        m_dir->hideColumn(c);
    m_dir->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dir->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_unidades = new QComboBox(m_marco);
    m_unidades->setObjectName(QStringLiteral("DriveListBox"));
    LlenarUnidades();

    capaMarco->addWidget(m_lbl[0]);
    capaMarco->addWidget(m_lbl[1]);
    capaMarco->addWidget(m_dir, 1);
    capaMarco->addWidget(m_lbl[2]);
    capaMarco->addWidget(m_unidades);

    auto* capaBotones = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty("Index", i);
        // With automatic defaults, Enter would press whichever button had the focus. Without them
        // it goes to button 0, the default set below.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { PulsarBoton(i); });
        capaBotones->addWidget(m_cmd[i]);
        if (i == 1) capaBotones->addSpacing(12);
    }
    m_cmd[0]->setDefault(true);
    capaBotones->addStretch(1);

    auto* capa = new QHBoxLayout(this);
    capa->addWidget(m_marco, 1);
    capa->addLayout(capaBotones);

    // activated is sent for the user's choices only, so the calls to setCurrentIndex in Cargar and
    // CambiarUnidad do not come back here.
    connect(m_unidades, &QComboBox::activated, this, &F_SELECDIRECT::CambiarUnidad);
    connect(m_dir, &QTreeView::clicked, this, &F_SELECDIRECT::PulsarCarpeta);
    // The list fills and sorts itself in the background: until the user scrolls it, it is opened
    // down to the current folder again as the folders on the way are read and sorted.
    connect(m_modelo, &QFileSystemModel::directoryLoaded, this, [this](const QString& strCarpeta) {
        // The current folder is shown again only if the folder just read is that folder or lies
        // above it. The closing '/' makes the comparison work by whole names: reading "/mnt/da"
        // does not concern "/mnt/datos".
        const QString strPrefijo = strCarpeta.endsWith(u'/') ? strCarpeta : strCarpeta + u'/';
        if (m_booSiguiendo && (m_strCarpeta == strCarpeta || m_strCarpeta.startsWith(strPrefijo)))
            SeñalarCarpeta();
    });
    connect(m_modelo, &QFileSystemModel::layoutChanged, this, [this] {
        if (m_booSiguiendo) SeñalarCarpeta();
    });
    // actionTriggered comes from the user's handling of the bar, not from scrollTo, so
    // SeñalarCarpeta does not switch off its own following. booMoverA switches it on again.
    connect(m_dir->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { m_booSiguiendo = false; });

    // Gives the labels and buttons a first text. Cargar repeats the call, as strIdioma may have
    // been set after construction.
    PonerTextos();
    setFixedSize(460, 340);
}

bool F_SELECDIRECT::booEspañol() const {
    // "C", in either case and with or without spaces around it, selects Spanish; other values give
    // the Basque texts.
    return strIdioma.trimmed().toUpper() == QLatin1StringView("C");
}

void F_SELECDIRECT::PonerTextos() {
    const bool es = booEspañol();
    setWindowTitle(es ? QStringLiteral("Seleccionar directorio") : QStringLiteral("Aukeratu Direktorioa"));
    m_lbl[0]->setText(es ? QStringLiteral("Unidad o carpeta destino:")
                         : QStringLiteral("Destinoko unitatea edo karpeta:"));
    m_lbl[2]->setText(es ? QStringLiteral("Unidades") : QStringLiteral("Unitateak"));
    m_cmd[0]->setText(es ? QStringLiteral("Seleccionar") : QStringLiteral("Aukeratu"));
    m_cmd[1]->setText(es ? QStringLiteral("Cancelar") : QStringLiteral("Utzi"));
    m_cmd[2]->setText(es ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
}

void F_SELECDIRECT::LlenarUnidades() {
    m_unidades->clear();
    // Each entry carries the plain path as its data, because the visible text may have the
    // volume's name added. The other methods read the data, never the text. The root is entry 0,
    // which intUnidadDe relies on as its fallback.
    m_unidades->addItem(strRAIZ, strRAIZ);
    QStringList lstVistas{strRAIZ};
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes()) {
        if (!booUnidadUtil(volumen)) continue;
        const QString strRaiz = QDir::cleanPath(volumen.rootPath());
        // A mount point can be reported more than once, when one volume is mounted over another;
        // it is listed a single time.
        if (lstVistas.contains(strRaiz)) continue;
        lstVistas << strRaiz;
        const QString strNombre = volumen.name();
        m_unidades->addItem(strNombre.isEmpty() ? strRaiz : strRaiz + QStringLiteral(" [") + strNombre + u']',
                            strRaiz);
    }
}

int F_SELECDIRECT::intUnidadDe(const QString& strCarpeta) const {
    // The volume whose root is the longest leading part of the folder.
    int intMejor = 0;
    qsizetype lngLargo = 0;
    // With the entries "/" and "/mnt/datos", the folder "/mnt/datos/x" matches both, and the
    // second wins with 10 characters against 1. "/mnt/datos2" matches only "/", because the
    // comparison includes the separator.
    for (int i = 0; i < m_unidades->count(); ++i) {
        const QString strRaiz = m_unidades->itemData(i).toString();
        const bool booDentro =
            strRaiz == strRAIZ || strCarpeta == strRaiz || strCarpeta.startsWith(strRaiz + u'/');
        if (booDentro && strRaiz.size() > lngLargo) {
            intMejor = i;
            lngLargo = strRaiz.size();
        }
    }
    return intMejor;
}

void F_SELECDIRECT::showEvent(QShowEvent* evento) {
    // Only the first showing places the window and loads the folder. A later one keeps the
    // position and the folder that the user had reached.
    if (!m_booCargado) {
        m_booCargado = true;
        if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = pantalla->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        Cargar();
    }
    QDialog::showEvent(evento);
}

void F_SELECDIRECT::Cargar() {
    PonerTextos();
    // The layout is applied now because MostrarRuta measures the frame's width, which would
    // otherwise not be final before the window appears.
    if (layout()) layout()->activate();
    QString strInicio = strRAIZ;
    const QString strDefecto = strArchivoDefecto.trimmed();
    if (!strDefecto.isEmpty()) {
        // Made absolute and cleaned so that it can be compared with the volumes' roots, which are
        // clean paths too.
        const QString strNativo =
            QDir::cleanPath(QFileInfo(Plataforma::strRutaNativa(strDefecto)).absoluteFilePath());
        // A default that is not an existing folder is reported, and the chooser then opens at the
        // root.
        if (QFileInfo(strNativo).isDir())
            strInicio = strNativo;
        else
            MostrarError(strRutaNoEncontrada(strNativo), QStringLiteral("Form Load"));
    }
    const int intUnidad = intUnidadDe(strInicio);
    m_unidades->setCurrentIndex(intUnidad);
    m_strUnidad = m_unidades->itemData(intUnidad).toString();
    // setRootPath starts the reading of the volume and returns its index for the tree. It has to
    // come before booMoverA, whose walk up the tree ends at this root.
    m_dir->setRootIndex(m_modelo->setRootPath(m_strUnidad));
    booMoverA(strInicio);
}

void F_SELECDIRECT::CambiarUnidad(int intIndice) {
    const QString strUnidad = m_unidades->itemData(intIndice).toString();
    // Choosing the same volume again leaves the current folder alone instead of going back to the
    // volume's root.
    if (strUnidad == m_strUnidad) return;
    const QByteArray ruta = QFile::encodeName(strUnidad);
    errno = 0;
    // Reading permission is needed to list the folder and execution permission to enter it.
    const bool booLegible = ::access(ruta.constData(), R_OK | X_OK) == 0;
    // Kept at once, since the QFileInfo call below may change errno. If access() succeeded but the
    // path is not a folder, the value is still 0 and the message is the one for an unavailable
    // device.
    const int intError = errno;
    if (!booLegible || !QFileInfo(strUnidad).isDir()) {
        const QString strDescripcion = intError == EACCES
                                           ? QStringLiteral("Permiso denegado: ") + strUnidad
                                           : QStringLiteral("Dispositivo no disponible: ") + strUnidad;
        MostrarError(strDescripcion, QStringLiteral("Drive Change "));
        // The list stays where it was.
        m_unidades->setCurrentIndex(intUnidadDe(m_strUnidad));
        return;
    }
    // Reached only when the volume can be used. Until here m_strUnidad still names the old one,
    // which is how the refusal above puts the list back.
    m_strUnidad = strUnidad;
    m_dir->setRootIndex(m_modelo->setRootPath(m_strUnidad));
    booMoverA(m_strUnidad);
}

void F_SELECDIRECT::PulsarCarpeta(const QModelIndex& indice) {
    const QString strCarpeta = m_modelo->filePath(indice);
    // The folder may have vanished since the tree was read. The error is shown and the previous
    // folder remains the current one.
    if (!booMoverA(strCarpeta)) MostrarError(strRutaNoEncontrada(strCarpeta), QStringLiteral("Dir List Box"));
}

// Changes nothing and returns false if the path is empty or not a folder; the caller decides which
// message to show. On success the tree, the label and m_strCarpeta agree again, and the following
// of background loading is resumed.
bool F_SELECDIRECT::booMoverA(const QString& strCarpeta) {
    const QFileInfo fi(strCarpeta);
    if (strCarpeta.isEmpty() || !fi.isDir()) return false;
    m_strCarpeta = QDir::cleanPath(fi.absoluteFilePath());
    m_booSiguiendo = true;
    SeñalarCarpeta();
    MostrarRuta(m_strCarpeta);
    return true;
}

void F_SELECDIRECT::SeñalarCarpeta() {
    const QModelIndex indice = m_modelo->index(m_strCarpeta);
    // The model may have no entry for the folder; the selection then stays as it is.
    if (!indice.isValid()) return;
    // Opens the folders above, from the nearest one up to the root shown, which is not itself a
    // row of the tree. Repeating this does no harm, which the calls made during loading depend on.
    for (QModelIndex i = indice.parent(); i.isValid() && i != m_dir->rootIndex(); i = i.parent())
        m_dir->expand(i);
    m_dir->setCurrentIndex(indice);
    m_dir->expand(indice);
    m_dir->scrollTo(indice);
}

// Replaces leading folders one by one with ".." until booCabe accepts the text. If nothing fitted,
// "/datos/red/paz" would become "/../red/paz" and then "/../../paz", where it stops: the last name
// is always kept whole, even if too wide. A path without '/' is returned unchanged.
QString F_SELECDIRECT::strRutaAbreviada(const QString& strRuta,
                                        const std::function<bool(const QString&)>& booCabe) {
    const qsizetype lngSeparador = strRuta.indexOf(u'/');
    if (lngSeparador < 0) return strRuta;
    QString strCabeza = strRuta.left(lngSeparador + 1);
    QString strResto = strRuta.mid(lngSeparador + 1);
    QString strTexto = strCabeza + strResto;
    while (!booCabe(strTexto) && strResto.contains(u'/')) {
        strCabeza += QStringLiteral("../");
        strResto = strResto.mid(strResto.indexOf(u'/') + 1);
        strTexto = strCabeza + strResto;
    }
    return strTexto;
}

void F_SELECDIRECT::MostrarRuta(const QString& strRuta) {
    const QFontMetrics fm(m_lbl[1]->font());
    // The space inside the frame's two borders, less a fixed allowance.
    const int intAncho = m_marco->width() - 2 * m_marco->frameWidth() - 12;
    m_lbl[1]->setText(
        strRutaAbreviada(strRuta, [&](const QString& s) { return fm.horizontalAdvance(s) <= intAncho; }));
    // The label may be shortened, so the tooltip keeps the full path.
    m_lbl[1]->setToolTip(strRuta);
}

void F_SELECDIRECT::PulsarBoton(int intIndice) {
    switch (intIndice) {
    case 0:
        // The results are stored before accept() ends the caller's exec(). Cancelling stores
        // nothing, so booAceptado keeps its earlier value.
        booAceptado = true;
        strPath = m_strCarpeta;
        accept();
        break;
    case 1:
        reject();
        break;
    case 2: {
        const bool es = booEspañol();
        const QString strNombre =
            Plataforma::InputBox(es ? QStringLiteral("Escriba el nombre de la nueva carpeta")
                                    : QStringLiteral("Idatzi karpeta berriaren izena"),
                                 es ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
        // An empty name leaves the chooser as it was, with no folder created and no message.
        if (General::booStrVacio(strNombre)) break;
        const QString strNueva = General::strAddBS(m_strCarpeta) + strNombre.trimmed();
        BFG_FIC::CrearCarpeta(strNueva);
        // Success is judged by whether the folder can be entered, not by what CrearCarpeta
        // reports. A name that already exists as a folder is therefore simply opened, while a
        // failed creation shows the error and leaves the current folder unchanged.
        if (!booMoverA(strNueva)) MostrarError(strRutaNoEncontrada(strNueva), QStringLiteral("Click Boton"));
        break;
    }
    default:
        break;
    }
}

} // namespace PAZ83
