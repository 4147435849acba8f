/*
 * Lets the user pick a submission file, shows its records as a tree and opens the fields of the
 * selected one. showEvent prepares the window once and then loads the file remembered in the
 * settings; the search button leads to the same CargarElegido, which blocks closing while
 * CargarArbol empties the tree, unpacks an Internet file if need be and hands a line reader to
 * LeerLineas. The tree model keeps each record's byte position, not its text, so MostrarRegistro
 * reads the line again from the file named by strFicheroLectura. For an Internet file that is an
 * unpacked temporary copy, which has to stay on disk until another load, the closing or the
 * destructor removes it.
 */
#include "F_PANTALLA_VISOR.h"

#include "../GestorPresentaciones/BFG_BAS.h"
#include "../GestorPresentaciones/BFG_FOR.h"
#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "F_AVANCE.h"
#include "F_DatoFormat.h"
#include "F_DESCOMPRESOR.h"
#include "ImagenesVisor.h"
#include "LectorLineas.h"
#include "ModeloArbolVisor.h"
#include "Texto.h"
#include "clsCompresorZip.h"
#include "clsVisor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <zip.h>

namespace ZJ05_VISOR {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using ZJ05_GESPRE::B_Ventanas::Colocar;
using ZJ05_GESPRE::B_Ventanas::Px;

namespace {

// Stands in the file label while no file is chosen; PrimeraActivacion compares against it so as
// not to take it for a path.
const QString strSIN_FICHERO = QStringLiteral("...");
// Parent name that puts a record type at the top level of the tree, just as an empty parent name
// does.
const QString strRAIZ = QStringLiteral("RAIZ");
const QString strCARGAR_ARBOL = QStringLiteral("Cargar Arbol");
// Shortest time between two updates of the progress bar in LeerLineas.
constexpr qint64 lngINTERVALO_MS = 50;

// What an Internet file's archive holds, looked at before anything of it is unpacked.
struct ContenidoZip {
    bool booLeido = false; // the archive could be opened (else the unpacking says why)
    // Stays 0 both for an empty archive and for one that could not be opened; booLeido tells the
    // two apart.
    qint64 lngEntradas = 0;
    QString strPrimera; // the first entry's name
    bool booEnlace = false;
    bool booCarpeta = false;
};

// Looks at the directory of the archive and at its first entry only, without unpacking or needing
// the password. Each early doubt leaves the defaults, so a file that is no archive gives booLeido
// false and nothing else.
ContenidoZip InspeccionarZip(const QString& strRuta) {
    ContenidoZip c;
    int intError = 0;
    zip_t* z = zip_open(QFile::encodeName(strRuta).constData(), ZIP_RDONLY, &intError);
    if (!z) return c;
    c.booLeido = true;
    // libzip counts in a signed type and reports failure as a negative number, which is brought up
    // to 0 here.
    c.lngEntradas = std::max<zip_int64_t>(0, zip_get_num_entries(z, 0));
    if (c.lngEntradas > 0) {
        // The name can come back null; strPrimera then stays empty.
        if (const char* p = zip_get_name(z, 0, ZIP_FL_ENC_GUESS)) c.strPrimera = QString::fromUtf8(p);
        zip_uint8_t intSistema = 0;
        zip_uint32_t lngAtributos = 0;
        // Made on a system that keeps the kind of file: a link or a folder says so in its mode.
        if (zip_file_get_external_attributes(z, 0, 0, &intSistema, &lngAtributos) == 0 &&
            intSistema == ZIP_OPSYS_UNIX) {
            // For Unix entries the upper 16 bits of the attributes are the st_mode. Attributes
            // 0xA1FF0000 give 0xA1FF, octal 120777, a symbolic link; 0x41ED0000 gives octal 40755,
            // a folder.
            const auto modo = static_cast<mode_t>(lngAtributos >> 16);
            c.booEnlace = S_ISLNK(modo);
            c.booCarpeta = S_ISDIR(modo);
        }
        // By zip convention a folder's name ends in a slash, which also catches folders from
        // archives that carry no Unix mode.
        if (c.strPrimera.endsWith(u'/')) c.booCarpeta = true;
    }
    // Closes the archive without writing anything back; c holds copies, so nothing in it depends
    // on z afterwards.
    zip_discard(z);
    return c;
}

// The first bytes of a zip archive (a local entry, an empty archive's end, a spanned archive).
bool booEsZip(const QString& strFichero) {
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A file of fewer than four bytes gives a shorter array, which equals none of the signatures
    // and so is no zip.
    const QByteArray b = f.read(4);
    return b == QByteArrayLiteral("PK\x03\x04") || b == QByteArrayLiteral("PK\x05\x06") ||
           b == QByteArrayLiteral("PK\x07\x08");
}

// A caption as it reads: the "&" of its access letter is no character of it ("&&" is one "&").
QString strSinTeclaAcceso(const QString& strCaption) {
    QString r;
    for (qsizetype i = 0; i < strCaption.size(); ++i) {
        // Skips the marker and copies whatever follows it: "&Buscar" gives "Buscar", and "A && B"
        // gives "A & B". A lone "&" at the very end has nothing to mark and is kept, which also
        // keeps the index inside the text.
        if (strCaption[i] == u'&' && i + 1 < strCaption.size()) ++i;
        r += strCaption[i];
    }
    return r;
}

// A byte count grouped by thousands: "28.000.000".
QString strBytes(qint64 lngBytes) {
    return ZJ05_GESPRE::BFG_FOR::strIncorporarSeparadoresDeMiles(QString::number(lngBytes),
                                                                 QStringLiteral("."));
}

} // namespace

F_PANTALLA_VISOR::F_PANTALLA_VISOR(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_PANTALLA_VISOR"));
    setWindowIcon(ImagenesVisor::Ventana());
    resize(Px(8505), Px(4830));

    m_Fra = new QFrame(this);
    m_Fra->setObjectName(QStringLiteral("Fra"));
    m_Fra->setFrameShape(QFrame::StyledPanel);
    Colocar(*m_Fra, 60, 75, 8385, 4680);

    m_fraBotones = new QWidget(m_Fra);
    m_fraBotones->setObjectName(QStringLiteral("fraBotones"));
    Colocar(*m_fraBotones, 6585, 120, 1740, 4155);

    // Button index, label index, top of the button, left and top of its label, design caption, tag.
    const struct {
        int intBoton;
        int intEtiqueta;
        int lngArribaBoton;
        int lngIzquierdaEtiqueta;
        int lngArribaEtiqueta;
        const char* szCaption;
        const char* szTag;
    } botones[] = {{0, 0, 180, 450, 270, "Buscar_", "M_LBLBUSCAR"},
                   {1, 1, 705, 450, 795, "Mostrar_", "M_LBLMOSTRAR"},
                   {3, 2, 1215, 450, 1305, "Salir_", "M_LBLSALIR"},
                   {2, 3, 2160, 510, 2220, "Imprimir_", "M_LBLIMPRIMIR"}};
    // Ordered by button index, not by the rows of the table above: printing is button 2 and
    // leaving is button 3, though leaving comes first in the table. The indexes have to agree with
    // the cases of cmd_Click.
    const QIcon imagenes[] = {ImagenesVisor::Buscar(), ImagenesVisor::Mostrar(), ImagenesVisor::Imprimir(),
                              ImagenesVisor::Salir()};
    for (const auto& b : botones) {
        auto* boton = new QPushButton(m_fraBotones);
        boton->setObjectName(QStringLiteral("cmd"));
        boton->setProperty("Index", b.intBoton);
        Colocar(*boton, 0, b.lngArribaBoton, 375, 390);
        boton->setIcon(imagenes[b.intBoton]);
        boton->setIconSize(QSize(Px(330), Px(330)));
        // The index is copied into the lambda, because b refers to a local table that is gone by
        // the time of a click.
        connect(boton, &QPushButton::clicked, this, [this, i = b.intBoton] { cmd_Click(i); });
        m_cmd[b.intBoton] = boton;

        auto* etiqueta = new QLabel(QString::fromUtf8(b.szCaption), m_fraBotones);
        etiqueta->setObjectName(QStringLiteral("Lbl"));
        etiqueta->setProperty("Index", b.intEtiqueta);
        etiqueta->setProperty("Tag", QString::fromUtf8(b.szTag));
        etiqueta->move(Px(b.lngIzquierdaEtiqueta), Px(b.lngArribaEtiqueta));
        etiqueta->setMargin(2);
        etiqueta->adjustSize();
        // The caption's access letter presses its button.
        etiqueta->setBuddy(boton);
        // Sends the button's focus events through eventFilter, which highlights the label beside
        // it.
        boton->installEventFilter(this);
        m_Lbl[b.intEtiqueta] = etiqueta;
        // The same labels are reached by two numberings: m_Lbl by label index and m_LblDeBoton by
        // button index. Button 2, for instance, has label 3, so code that starts from a button
        // must use the second.
        m_LblDeBoton[b.intBoton] = etiqueta;
    }

    m_modelo = new ModeloArbolVisor(this);
    m_modelo->Imagen(ImagenesVisor::Registro());
    m_Arbol = new QTreeView(m_Fra);
    m_Arbol->setObjectName(QStringLiteral("Arbol"));
    Colocar(*m_Arbol, 120, 240, 6345, 4125);
    m_Arbol->setHeaderHidden(true);
    // Lets the view measure one row for all, which matters with many records; it holds as long as
    // the rows are equally high.
    m_Arbol->setUniformRowHeights(true);
    m_Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Arbol->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Arbol->setModel(m_modelo);

    m_lblFichero = new QLabel(strSIN_FICHERO, m_Fra);
    m_lblFichero->setObjectName(QStringLiteral("lblFichero"));
    Colocar(*m_lblFichero, 120, 4410, 6345, 165);
    m_lblFichero->setFont(ZJ05_GESPRE::B_Ventanas::FuenteProporcional(6.75));
    m_lblFichero->setAttribute(Qt::WA_TranslucentBackground);
    // Enter on a focused button presses it, as in every other window of the program.
    ZJ05_GESPRE::B_Ventanas::IntroPulsaBotones(*this);
}

// Covers a window destroyed without having been closed. After a normal close the path is already
// empty and the folder released, so the second call does nothing.
F_PANTALLA_VISOR::~F_PANTALLA_VISOR() {
    BorrarFicheroDescomprimido();
}

// Only "E", with blanks and case ignored, chooses Basque; any other language, or no visor yet,
// means Spanish.
bool F_PANTALLA_VISOR::booEuskera() const {
    return m_objVisor != nullptr && T::UCase(T::Trim(m_objVisor->strIdioma())) == QLatin1String("E");
}

// Shows one of the two texts according to the language and counts the message. CargarArbol
// compares that count before and after reading to know whether the user has already been told
// something, so a message of the load that is shown by other means does not count there.
void F_PANTALLA_VISOR::Aviso(const QString& strCas, const QString& strEus, const QString& strTitulo) const {
    ++m_lngAvisos;
    Plataforma::MsgBox(booEuskera() ? strEus : strCas, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, strTitulo);
}

// A type containing "IMPORTE", in capitals, gets a third more of its length, rounded down, plus
// one: 12 gives 12 + 4 + 1 = 17, and 2 gives 2 + 0 + 1 = 3. Other types keep their length.
int32_t F_PANTALLA_VISOR::lngLongitudCampo(const QString& p_strTipo, int32_t p_lngLongitud) const {
    if (p_strTipo.contains(QLatin1String("IMPORTE"))) return p_lngLongitud + p_lngLongitud / 3 + 1;
    return p_lngLongitud;
}

void F_PANTALLA_VISOR::EsperarCierre() {
    // Holds the caller in a nested event loop until closeEvent ends it. A window already closed
    // returns at once, since no further close would come to end the loop.
    if (!booActivo) return;
    QEventLoop espera;
    // Points to a local object, so it is valid only while exec runs and is cleared before the
    // method returns.
    m_espera = &espera;
    espera.exec();
    m_espera = nullptr;
}

QString F_PANTALLA_VISOR::strCarpetaZip() const {
    return m_carpetaZip ? m_carpetaZip->path() : QString();
}

// The file that the byte positions kept in the model refer to: the unpacked copy for an Internet
// file, else the path in the label. LeerLineas and MostrarRegistro must read the same one, or the
// positions would point into other content.
QString F_PANTALLA_VISOR::strFicheroLectura() const {
    return m_booFicheroInternet ? m_strFicheroDescomprimido : T::Trim(m_lblFichero->text());
}

QString F_PANTALLA_VISOR::strClaveZip() const {
    // With no settings file named, the default is used without trying to read one; otherwise it is
    // handed on as the fallback of the look-up.
    if (m_objVisor == nullptr || T::Trim(m_objVisor->strFicheroConfiguracion()).isEmpty())
        return strCLAVE_ZIP_DEFECTO;
    return BFG_FINI::strLeerFicheroINI(m_objVisor->strFicheroConfiguracion(), strSECCION,
                                       QStringLiteral("ClaveZip"), strCLAVE_ZIP_DEFECTO);
}

// ---------------------------------------------------------------- Load, activation, size

void F_PANTALLA_VISOR::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // must not prepare the window again; m_booCargado does the same for later shows by the
    // program.
    if (e->spontaneous() || m_booCargado) return;
    m_booCargado = true;
    Cargar();
    // Once the window is up, as its first activation.
    QTimer::singleShot(0, this, [this] { PrimeraActivacion(); });
}

void F_PANTALLA_VISOR::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Activation may come before or after the timer set in showEvent. Whichever is first starts
    // the load and PrimeraActivacion ignores the other; m_booCargado makes sure that Cargar has
    // run before either.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_booCargado) PrimeraActivacion();
}

// The order counts: the message texts come first, then the labels are measured with them, then the
// sizes are recorded, and the remembered file is looked up last. Without a visor nothing is done
// and the sizes stay unrecorded, so resizeEvent moves nothing either.
void F_PANTALLA_VISOR::Cargar() {
    if (m_objVisor == nullptr) return;
    m_objVisor->objGesMsg().CargarMensajes(*this, QStringLiteral("M_FRM_ARCHIVOS"));
    for (QLabel* l : m_Lbl)
        l->adjustSize();
    // The buttons are pictures: each is named by the label beside it, for the keyboard's user.
    for (int i = 0; i < 4; ++i) {
        // Taken after the messages are loaded, so that the tip and the accessible name follow the
        // caption in use.
        const QString strNombre = strSinTeclaAcceso(m_LblDeBoton[i]->text());
        m_cmd[i]->setToolTip(strNombre);
        m_cmd[i]->setAccessibleName(strNombre);
        MarcarFoco(i, m_cmd[i]->hasFocus());
    }
    ZJ05_GESPRE::B_Ventanas::Centrar(*this, false);
    // The reference for every later resize. Until it is filled, its window size is invalid, which
    // is how resizeEvent knows to leave the controls where the constructor put them.
    m_inicial = {size(),           m_Fra->size(), m_Arbol->size(), m_fraBotones->size(), m_lblFichero->y(),
                 m_fraBotones->x()};
    const QString strFichero = T::Trim(BFG_FINI::strLeerFicheroINI(
        m_objVisor->strFicheroConfiguracion(), strSECCION, QStringLiteral("Fichero"), QString()));
    // A remembered file that no longer exists leaves the "..." in the label, and so nothing is
    // loaded at the first activation.
    if (BFG_FIC::booExisteFichero(strFichero)) m_lblFichero->setText(strFichero);
}

void F_PANTALLA_VISOR::PrimeraActivacion() {
    if (m_booActivado || !booActivo) return;
    // Set before loading, not after: the progress window takes the activation and gives it back,
    // and that change would otherwise start a second load inside the first.
    m_booActivado = true;
    const QString strFichero = m_lblFichero->text();
    if (!strFichero.isEmpty() && strFichero != strSIN_FICHERO) CargarElegido(strFichero);
}

bool F_PANTALLA_VISOR::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        for (int i = 0; i < 4; ++i)
            if (objeto == m_cmd[i]) MarcarFoco(i, e->type() == QEvent::FocusIn);
    // The focus events are only observed; the base class's answer lets the button go on to handle
    // them itself.
    return QWidget::eventFilter(objeto, e);
}

// Paints the label in the selection colours while its button has the focus and in the window's
// colours otherwise. The fill is needed because a label does not paint its background role by
// itself.
void F_PANTALLA_VISOR::MarcarFoco(int intBoton, bool booFoco) {
    QLabel& l = *m_LblDeBoton[intBoton];
    l.setAutoFillBackground(booFoco);
    l.setBackgroundRole(booFoco ? QPalette::Highlight : QPalette::Window);
    l.setForegroundRole(booFoco ? QPalette::HighlightedText : QPalette::WindowText);
}

void F_PANTALLA_VISOR::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_inicial.ventana.isValid()) return;
    // Positive when the window has shrunk since it was recorded. Recorded 600 wide and now 700
    // gives dx = -100, so the frame and the tree become 100 wider and the buttons move 100 to the
    // right.
    const int dx = m_inicial.ventana.width() - width();
    const int dy = m_inicial.ventana.height() - height();
    // Sizes are worked out from the recorded ones, not from the current ones: a part held at 0 in
    // a very small window gets its right size back when the window grows again.
    m_Fra->resize(std::max(0, m_inicial.fra.width() - dx), std::max(0, m_inicial.fra.height() - dy));
    m_Arbol->resize(std::max(0, m_inicial.arbol.width() - dx), std::max(0, m_inicial.arbol.height() - dy));
    // Uses the tree's new width, so the tree has to be resized first.
    m_lblFichero->setGeometry(m_lblFichero->x(), m_inicial.intArribaFichero - dy, m_Arbol->width(),
                              m_lblFichero->height());
    m_fraBotones->setGeometry(m_inicial.intIzquierdaBotones - dx, m_fraBotones->y(), m_fraBotones->width(),
                              std::max(0, m_inicial.botones.height() - dy));
}

void F_PANTALLA_VISOR::closeEvent(QCloseEvent* e) {
    // Not while a file loads: its progress window still reads from it.
    if (m_booCargando) {
        e->ignore();
        return;
    }
    // The copy is removed at closing, not at destruction, because the window object may live on
    // after it has been closed.
    BorrarFicheroDescomprimido();
    // Cleared before the waiting loop is ended, so that whoever called EsperarCierre already finds
    // the window inactive. It also stops a first activation still pending from loading a file.
    booActivo = false;
    e->accept();
    if (m_espera != nullptr) m_espera->quit();
}

// ---------------------------------------------------------------- Commands

void F_PANTALLA_VISOR::cmd_Click(int intIndice) {
    if (m_objVisor == nullptr) return;
    switch (intIndice) {
    case 0: {
        const QString strRuta = BuscarArchivo(m_lblFichero->text());
        // An empty answer leaves the label, the tree and the unpacked copy as they were.
        if (strRuta.isEmpty()) return;
        // Has to come before the load and stay in step with it, since strFicheroLectura takes the
        // path of a plain file from this label.
        m_lblFichero->setText(strRuta);
        CargarElegido(strRuta);
        break;
    }
    case 1:
        MostrarRegistro();
        break;
    case 2:
        // With no record published there is nothing to print, and the button does nothing.
        if (m_modelo->lngPublicados() > 0) Imprimir();
        break;
    case 3:
        close();
        break;
    default:
        break;
    }
}

void F_PANTALLA_VISOR::CargarElegido(const QString& strRuta) {
    // Raised before any progress window can let a close request through; closeEvent refuses to
    // close as long as it is set.
    m_booCargando = true;
    // Disabling the controls takes the focus away; it comes back to the records when there are
    // some, else to where it was.
    QWidget* enfoque = focusWidget();
    Coleccion colEstados;
    // The states saved here and restored below bracket CargarArbol, so the controls come back
    // whichever of its early exits it takes.
    ZJ05_GESPRE::BFG_BAS::GuardarEstadoFormulario(*this, colEstados, true);
    CargarArbol(strRuta);
    ZJ05_GESPRE::BFG_BAS::RecuperarEstadoFormulario(*this, colEstados);
    m_booCargando = false;
    // The progress window had the activation: it comes back here.
    if (isVisible()) activateWindow();
    if (m_modelo->lngPublicados() > 0) {
        // The first record under the keyboard's cursor, not selected: Show still asks for a choice.
        if (!m_Arbol->currentIndex().isValid())
            m_Arbol->selectionModel()->setCurrentIndex(m_modelo->index(0, 0), QItemSelectionModel::NoUpdate);
        m_Arbol->setFocus();
    } else if (enfoque != nullptr && enfoque->isEnabled()) {
        enfoque->setFocus();
    }
}

QString F_PANTALLA_VISOR::BuscarArchivo(const QString& p_strRutaActual) {
    QString strCarpeta = BFG_FIC::strExtraerRuta(p_strRutaActual);
    if (strCarpeta.isEmpty()) strCarpeta = Plataforma::strCarpetaPrograma();
    const ZJ05_GESPRE::clsGesMSG& msg = m_objVisor->objGesMsg();
    const QString strInternet = m_objVisor->strMascaraFicInternet();
    const QString strDisquete = m_objVisor->strMascaraFicDisquete();
    Plataforma::PeticionFichero peticion;
    peticion.strCarpetaInicial = strCarpeta;
    // Two pairs of description and mask joined by bars. With the masks "*.abc" and "*.txt" it
    // reads "text (*.abc)|*.abc|text (*.txt)|*.txt"; the mask is repeated because the first one is
    // only part of what the user reads.
    peticion.strFiltro = msg.strMensaje(QStringLiteral("M_TIPO_INT")) + QStringLiteral(" (") + strInternet +
                         QStringLiteral(")|") + strInternet + u'|' +
                         msg.strMensaje(QStringLiteral("M_TIPO_DIS")) + QStringLiteral(" (") + strDisquete +
                         QStringLiteral(")|") + strDisquete;
    peticion.intIndiceFiltro = 2;
    return Plataforma::Dialogos().AbrirFichero(peticion);
}

void F_PANTALLA_VISOR::MostrarRegistro() {
    // Goes by the selection and not by the current row: after a load the cursor stands on the
    // first record without the user having chosen it.
    const QModelIndexList seleccion = m_Arbol->selectionModel()->selectedIndexes();
    // No selection is turned into -1, so that it shares the path of an index without a node.
    const int32_t lngNodo = seleccion.isEmpty() ? -1 : m_modelo->lngNodo(seleccion.first());
    if (lngNodo < 0) {
        Plataforma::MsgBox(m_objVisor->objGesMsg().strMensaje(QStringLiteral("M_ERR_TREE")),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           windowTitle());
        m_Arbol->setFocus();
        return;
    }
    const QString strTitulo = QStringLiteral("Click Boton");
    LectorLineas lector;
    QString strError;
    QByteArray bytLinea;
    qint64 lngPosicion = 0;
    if (!lector.booAbrir(strFicheroLectura(), strError, m_objVisor->strIdioma())) {
        Plataforma::MsgBox(strError, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, strTitulo);
        m_Arbol->setFocus();
        return;
    }
    // The model's positions count from 1 and the reader's from 0: a record that starts the file is
    // kept as 1 and sought at 0. The seek or the read fails, for example, when the file has become
    // shorter since it was loaded.
    if (!lector.booIrA(m_modelo->lngPosicion(lngNodo) - 1) || !lector.booSiguiente(bytLinea, lngPosicion)) {
        Aviso(
            QStringLiteral(
                "No se puede leer el registro en el fichero '%1': el fichero ha cambiado desde que "
                "se cargó.")
                .arg(strFicheroLectura()),
            QStringLiteral("Ezin da erregistroa irakurri '%1' fitxategian: fitxategia aldatu egin da kargatu "
                           "zenetik.")
                .arg(strFicheroLectura()),
            strTitulo);
        m_Arbol->setFocus();
        return;
    }
    // Closed before the modal window opens, so the file is not held open for as long as the user
    // looks at the record.
    lector.Cerrar();
    QString strRegistro = Plataforma::strDesdeAnsi(bytLinea);
    if (m_booFicheroInternet) {
        bool booValido = false;
        // Unwrapped as it was in the load, so that the fields are cut from the same text that gave
        // the record its type.
        strRegistro = strRegistroXML(strRegistro, booValido);
    }
    F_DatoFormat frm(this);
    frm.objVisor(m_objVisor);
    frm.strNombre(m_modelo->strTexto(lngNodo));
    frm.strRegistro(strRegistro);
    frm.exec();
    activateWindow();
    m_Arbol->setFocus();
}

// ---------------------------------------------------------------- Loading the tree

QString F_PANTALLA_VISOR::strRegistroXML(const QString& p_strLinea, bool& p_booValido) {
    p_booValido = false;
    const QString strLinea = T::Trim(p_strLinea);
    // The first ">" ends the opening tag, whatever attributes it has. In "<SUBREG>AB</SUBREG>" it
    // is at 7 and the closing tag at 10, so two characters are taken from 8: "AB".
    const qsizetype lngApertura = strLinea.indexOf(u'>');
    if (lngApertura < 0) return {};
    // The writer does not escape the text: only the closing tag ends it.
    const qsizetype lngCierre = strLinea.lastIndexOf(QLatin1String("</SUBREG>"), -1, Qt::CaseInsensitive);
    // Covers a missing closing tag, which gives -1, and a line that is only a closing tag, where
    // it starts at 0 and the first ">" is at 8. An empty record is still valid: in
    // "<SUBREG></SUBREG>" the positions are 7 and 8.
    if (lngCierre <= lngApertura) return {};
    p_booValido = true;
    return strLinea.mid(lngApertura + 1, lngCierre - lngApertura - 1);
}

bool F_PANTALLA_VISOR::booRegistroDeLinea(const QByteArray& bytLinea, qint64 lngPosicion,
                                          QString& strRegistro, QString& strTipo, const QString& strCasFin,
                                          const QString& strEusFin) const {
    // Three outcomes: true with a type is a record, true with an empty type is a line to skip, and
    // false ends the load after a message. strCasFin and strEusFin close that message with what
    // the caller does next.
    strTipo.clear();
    strRegistro = Plataforma::strDesdeAnsi(bytLinea);
    if (m_booFicheroInternet) {
        // Only a record's own line: the tags and the control section hold none.
        if (T::UCase(T::Trim(T::Left(strRegistro, 7))) != QLatin1String("<SUBREG")) {
            strRegistro.clear();
            return true;
        }
        bool booValido = false;
        strRegistro = strRegistroXML(strRegistro, booValido);
        if (!booValido) {
            Aviso(QStringLiteral("La línea que empieza en el byte %1 del fichero no es un registro completo "
                                 "(falta \"</SUBREG>\"); ")
                          .arg(lngPosicion + 1) +
                      strCasFin,
                  QStringLiteral("Fitxategiaren %1. bytean hasten den lerroa ez da erregistro osoa "
                                 "(\"</SUBREG>\" falta da); ")
                          .arg(lngPosicion + 1) +
                      strEusFin,
                  QStringLiteral("Registro XML"));
            return false;
        }
    }
    // An empty record, from a blank line or from tags with nothing between them, is not asked for
    // its format and is skipped by the caller.
    if (!strRegistro.isEmpty()) strTipo = m_objVisor->strObtenerFormato(strRegistro);
    return true;
}

void F_PANTALLA_VISOR::BorrarFicheroDescomprimido() {
    // May be called at any time and repeatedly: each step does nothing when there is no file or
    // folder. The path is cleared too, so it does not go on naming a deleted file.
    if (!m_strFicheroDescomprimido.isEmpty()) QFile::remove(m_strFicheroDescomprimido);
    m_strFicheroDescomprimido.clear();
    // The private folder goes with whatever it holds.
    m_carpetaZip.reset();
}

void F_PANTALLA_VISOR::LimpiarArbol() {
    // An empty tree needs no clearing, and so no progress window flashes up at the first load.
    if (m_modelo->lngNodos() == 0) return;
    const ZJ05_GESPRE::clsGesMSG& msg = m_objVisor->objGesMsg();
    ZJ05_GESPRE::F_AVANCE avance;
    avance.strTitulo(msg.strMensaje(QStringLiteral("M_VACIADO_PANTALLA")));
    avance.strCancelar(msg.strMensaje(QStringLiteral("M_CANCELAR")));
    // Emptying cannot be stopped halfway, as the tree would be left with part of the old file. The
    // bar runs back and forth because there is no count to show.
    avance.booHabilitarCancelar = false;
    avance.lngMinimo = 1;
    avance.lngMaximo = 100;
    avance.lngIncremento = 50;
    avance.booAutoIncremento = true;
    avance.booAutoReverse = true;
    avance.Mostrar();
    avance.Avanzar(msg.strMensaje(QStringLiteral("M_ESPERE")));
    m_modelo->Vaciar();
    avance.Descargar(true);
    // Handles the pending events, repaints among them, before the load goes on; a close request
    // among them is refused by closeEvent.
    QCoreApplication::processEvents();
}

// On true the copy's path is in m_strFicheroDescomprimido and its folder is kept for later reads;
// on false neither remains. The content is checked twice: by the archive's directory before
// unpacking and by the file itself afterwards.
bool F_PANTALLA_VISOR::booDescomprimir(const QString& strRuta) {
    // QTemporaryDir replaces the X's with random characters, so two viewers open at once do not
    // share a folder.
    m_carpetaZip =
        std::make_unique<QTemporaryDir>(Plataforma::strCarpetaTemporal() + QStringLiteral("ZJVisor-XXXXXX"));
    if (!m_carpetaZip->isValid()) {
        m_carpetaZip.reset();
        Aviso(QStringLiteral("No se puede crear la carpeta temporal en la que leer el fichero '%1'.")
                  .arg(strRuta),
              QStringLiteral("Ezin da sortu '%1' fitxategia irakurtzeko aldi baterako karpeta.").arg(strRuta),
              strCARGAR_ARBOL);
        return false;
    }
    // What cannot be an Internet file's one text file is told by its name before it is unpacked.
    const ContenidoZip contenido = InspeccionarZip(strRuta);
    if (contenido.booLeido && contenido.lngEntradas > 0 && (contenido.booEnlace || contenido.booCarpeta)) {
        m_carpetaZip.reset();
        // Asked before the folder: an entry can have both flags, being a link by its mode with a
        // name that ends in a slash, and it is then reported as a link.
        if (contenido.booEnlace)
            Aviso(QStringLiteral(
                      "El fichero '%1' no es un fichero de Internet válido: lo que contiene, '%2', es un "
                      "enlace simbólico y no un fichero; no se ha leído.")
                      .arg(strRuta, contenido.strPrimera),
                  QStringLiteral("'%1' fitxategia ez da baliozko Interneteko fitxategia: duen '%2' esteka "
                                 "sinbolikoa da, ez fitxategia; ez da irakurri.")
                      .arg(strRuta, contenido.strPrimera),
                  strCARGAR_ARBOL);
        else
            Aviso(
                QStringLiteral(
                    "El fichero '%1' no es un fichero de Internet válido: lo que contiene, '%2', es una "
                    "carpeta y no un fichero; no se ha leído.")
                    .arg(strRuta, contenido.strPrimera),
                QStringLiteral("'%1' fitxategia ez da baliozko Interneteko fitxategia: duen '%2' karpeta da, "
                               "ez fitxategia; ez da irakurri.")
                    .arg(strRuta, contenido.strPrimera),
                strCARGAR_ARBOL);
        return false;
    }
    // Kept for CargarArbol, which mentions the number of files if the one read turns out to have
    // no record.
    m_lngEntradasZip = contenido.lngEntradas;
    clsCompresorZip zip;
    zip.setStrPassword(strClaveZip());
    // The limits and the password must be set before unpacking starts. One entry is enough, as an
    // Internet file holds a single file; the size limit keeps a small archive from filling the
    // disk.
    zip.setLngEntradasMaximas(1);
    zip.setLngTamañoMaximo(lngMaximoDescomprimido);
    const bool booHecho = zip.booDescomprimir(strRuta, m_carpetaZip->path());
    // The path is asked for by number, from 1, while the name below comes from a list that counts
    // from 0. Both mean the first file unpacked.
    if (booHecho) m_strFicheroDescomprimido = zip.strArchivo(1);
    if (booHecho && !m_strFicheroDescomprimido.isEmpty()) {
        const QString strNombre = zip.colFiles().value(0);
        const QFileInfo fi(m_strFicheroDescomprimido);
        if (fi.isFile() && fi.size() == 0) {
            Aviso(QStringLiteral(
                      "El fichero '%1' no contiene ningún registro: el fichero que contiene, '%2', está "
                      "vacío.")
                      .arg(strRuta, strNombre),
                  QStringLiteral("'%1' fitxategiak ez du erregistrorik: duen '%2' fitxategia hutsik dago.")
                      .arg(strRuta, strNombre),
                  strCARGAR_ARBOL);
        } else if (booEsZip(m_strFicheroDescomprimido)) {
            Aviso(QStringLiteral(
                      "El fichero '%1' no es un fichero de Internet válido: lo que contiene, '%2', es otro "
                      "fichero comprimido y no el fichero de la presentación; no se ha leído.")
                      .arg(strRuta, strNombre),
                  QStringLiteral(
                      "'%1' fitxategia ez da baliozko Interneteko fitxategia: duen '%2' beste fitxategi "
                      "konprimitu bat da, ez aurkezpenaren fitxategia; ez da irakurri.")
                      .arg(strRuta, strNombre),
                  strCARGAR_ARBOL);
        } else {
            return true;
        }
        BorrarFicheroDescomprimido();
        return false;
    }
    // Whole megabytes for the message: a limit of 104857600 bytes reads as 100.
    const QString strMB = QString::number(lngMaximoDescomprimido / (1024 * 1024));
    // Unpacking that succeeded but produced no file is treated as result 0, the archive with
    // nothing to read. Otherwise the unpacker's result chooses the message, and codes without a
    // case of their own mean that the file could not be read as an archive.
    switch (booHecho ? 0 : zip.lngResultado()) {
    case 0:
        Aviso(QStringLiteral("El fichero '%1' no contiene ningún fichero que leer.").arg(strRuta),
              QStringLiteral("'%1' fitxategiak ez du irakurtzeko fitxategirik.").arg(strRuta),
              strCARGAR_ARBOL);
        break;
    case F_DESCOMPRESOR::lngNOMBRE_PROHIBIDO:
        break; // the extraction has said why
    case F_DESCOMPRESOR::lngDESTINO:
        Aviso(
            QStringLiteral("No se ha podido descomprimir el fichero '%1' en la carpeta temporal.")
                .arg(strRuta),
            QStringLiteral("Ezin izan da '%1' fitxategia aldi baterako karpetan deskonprimitu.").arg(strRuta),
            strCARGAR_ARBOL);
        break;
    case F_DESCOMPRESOR::lngLECTURA:
    case F_DESCOMPRESOR::lngENTRADA:
        Aviso(
            QStringLiteral("No se puede leer el contenido del fichero '%1': está dañado o protegido con una "
                           "contraseña distinta de la configurada.")
                .arg(strRuta),
            QStringLiteral(
                "Ezin da '%1' fitxategiaren edukia irakurri: hondatuta dago, edo konfiguratutakoa ez "
                "den pasahitz batekin babestuta.")
                .arg(strRuta),
            strCARGAR_ARBOL);
        break;
    case F_DESCOMPRESOR::lngTAMAÑO:
        Aviso(
            QStringLiteral("El contenido del fichero '%1' ocupa más de %2 MB una vez descomprimido; no se ha "
                           "leído.")
                .arg(strRuta, strMB),
            QStringLiteral(
                "'%1' fitxategiaren edukiak %2 MB baino gehiago hartzen ditu deskonprimituta; ez da "
                "irakurri.")
                .arg(strRuta, strMB),
            strCARGAR_ARBOL);
        break;
    default:
        Aviso(QStringLiteral(
                  "El fichero '%1' no es un fichero de Internet válido: no se puede leer como fichero "
                  "comprimido.")
                  .arg(strRuta),
              QStringLiteral(
                  "'%1' fitxategia ez da baliozko Interneteko fitxategia: ezin da fitxategi konprimitu "
                  "gisa irakurri.")
                  .arg(strRuta),
              strCARGAR_ARBOL);
        break;
    }
    BorrarFicheroDescomprimido();
    return false;
}

// The previous copy and tree go first, so a file that fails to load leaves an empty tree and not
// the records of the one before. After that each failure returns early, and CargarElegido goes by
// the number of published nodes.
void F_PANTALLA_VISOR::CargarArbol(const QString& p_strRuta) {
    BorrarFicheroDescomprimido();
    const QString strRuta = T::Trim(p_strRuta);
    LimpiarArbol();
    if (!BFG_FIC::booExisteFichero(strRuta)) return;
    // Remembered before it is known whether the file can be read; Cargar finds it here the next
    // time the window opens.
    BFG_FINI::EscribirFicheroINI(m_objVisor->strFicheroConfiguracion(), strSECCION, QStringLiteral("Fichero"),
                                 strRuta);
    m_booFicheroInternet = false;
    m_lngEntradasZip = 0;
    const QString strExtension =
        T::UCase(T::Trim(BFG_FIC::strExtraerExtension(m_objVisor->strMascaraFicInternet())));
    // Both extensions pass through the same steps, so a mask "*.abc" matches "FILE.ABC". A mask
    // without an extension makes no file an Internet file, where otherwise a name without one
    // would match it.
    const bool booInternet =
        !strExtension.isEmpty() && T::UCase(T::Trim(BFG_FIC::strExtraerExtension(strRuta))) == strExtension;
    QString strLectura = strRuta;
    if (booInternet) {
        if (!booDescomprimir(strRuta)) return;
        strLectura = m_strFicheroDescomprimido;
        // Set only once the unpacking has succeeded. From here on booRegistroDeLinea expects each
        // record between its tags and strFicheroLectura gives the copy.
        m_booFicheroInternet = true;
    }
    // Back to individual before reading: LeerLineas only ever switches this on, so the value from
    // a collective file would otherwise decide the parents in the next one.
    m_objVisor->objGesTipos().booFicheroColectivo(false);
    LectorLineas lector;
    QString strError;
    if (!lector.booAbrir(strLectura, strError, m_objVisor->strIdioma())) {
        Plataforma::MsgBox(strError, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, strCARGAR_ARBOL);
        return;
    }
    // If LeerLineas shows a message of its own, such as the one about lines that are too long, the
    // count has changed below and no second message follows.
    const uint64_t lngAvisos = m_lngAvisos;
    const bool booCompleto = LeerLineas(lector);
    // A file read to its end without a record, and without a word of why, says so.
    if (!booCompleto || m_modelo->lngNodos() > 0 || m_lngAvisos != lngAvisos) return;
    const QString strNombre = QFileInfo(strLectura).fileName();
    if (!m_booFicheroInternet)
        Aviso(QStringLiteral("El fichero '%1' no contiene ningún registro de la declaración.").arg(strRuta),
              QStringLiteral("'%1' fitxategiak ez du aitorpenaren erregistrorik.").arg(strRuta),
              strCARGAR_ARBOL);
    else if (m_lngEntradasZip > 1)
        Aviso(QStringLiteral(
                  "El fichero '%1' no contiene ningún registro de la declaración: se ha leído '%2', el "
                  "primero de los %3 ficheros que contiene, y un fichero de Internet contiene uno solo.")
                  .arg(strRuta, strNombre)
                  .arg(m_lngEntradasZip),
              QStringLiteral("'%1' fitxategiak ez du aitorpenaren erregistrorik: '%2' irakurri da, dituen %3 "
                             "fitxategietatik lehena, eta Interneteko fitxategiak bakarra izaten du.")
                  .arg(strRuta, strNombre)
                  .arg(m_lngEntradasZip),
              strCARGAR_ARBOL);
    else
        Aviso(QStringLiteral(
                  "El fichero '%1' no contiene ningún registro de la declaración: '%2', el fichero que "
                  "contiene, no tiene ninguno.")
                  .arg(strRuta, strNombre),
              QStringLiteral("'%1' fitxategiak ez du aitorpenaren erregistrorik: duen '%2' fitxategiak ez du "
                             "bat ere.")
                  .arg(strRuta, strNombre),
              strCARGAR_ARBOL);
    // Nothing to show or print: nothing of it is kept.
    BorrarFicheroDescomprimido();
}

// Adds one node per recognised record, under the latest record of its parent type, and returns
// true only when the end of the file was reached without error. However it stops, the nodes added
// so far are published and shown.
bool F_PANTALLA_VISOR::LeerLineas(LectorLineas& lector) {
    const ZJ05_GESPRE::clsGesMSG& msg = m_objVisor->objGesMsg();
    ClsGestorTipos& tipos = m_objVisor->objGesTipos();
    const qint64 lngTotal = lector.lngTamaño();
    // The bar counts in units that fit its range.
    const qint64 lngUnidad = lngTotal / INT32_MAX + 1;
    ZJ05_GESPRE::F_AVANCE avance;
    avance.strTitulo(msg.strMensaje(QStringLiteral("M_CONFIGURACION")));
    avance.strCancelar(msg.strMensaje(QStringLiteral("M_CANCELAR")));
    avance.lngMinimo = 1;
    // With 5000000000 bytes the unit is 5000000000 / 2147483647 + 1 = 3, and the maximum
    // 1666666666 fits 32 bits; files under 2 GB count in single bytes. An empty file still gets a
    // maximum of 1, equal to the minimum.
    avance.lngMaximo = static_cast<int32_t>(std::max<qint64>(1, lngTotal / lngUnidad));
    avance.booHabilitarCancelar = true;
    avance.Mostrar();

    qint64 lngLeidos = 0;
    qint64 lngAvisados = 0;
    QElapsedTimer reloj;
    reloj.start();
    // The bar and its message move on a time slice, not at every line: the load spends its time
    // on the records.
    auto Informar = [&] {
        // The difference of two quotients, not the quotient of the difference, so that no
        // remainder is lost between updates. With a unit of 3, going from 2 to 4 bytes gives 1 - 0
        // = 1, where (4 - 2) / 3 would give 0.
        avance.Incrementar(static_cast<int32_t>(lngLeidos / lngUnidad - lngAvisados / lngUnidad),
                           strBytes(lngLeidos) + QStringLiteral(" / ") + strBytes(lngTotal) +
                               QStringLiteral(" Bytes."));
        lngAvisados = lngLeidos;
        reloj.restart();
    };

    // Each node keeps its value; the description of its type stands before it when it is shown.
    QStringList lstPrefijos;
    for (const Plataforma::Variante& v : tipos.colTipos()) {
        const std::shared_ptr<ClsTipo> t = v.objComo<ClsTipo>();
        // One prefix for each entry, even if it holds no type: nodes know their type by its
        // position in this collection, and leaving one out would shift the descriptions of those
        // after it.
        lstPrefijos << (t ? t->strDescripcion : QString()) + QStringLiteral(": ");
    }
    m_modelo->Prefijos(lstPrefijos);

    QByteArray bytLinea;
    qint64 lngPosicion = 0;
    int32_t lngContador = 0;
    bool booFin = false;
    while (!avance.booCancelarPulsado) {
        if (!lector.booSiguiente(bytLinea, lngPosicion)) {
            // A failed read means either the end of the file or an error; only the first counts as
            // complete.
            booFin = !lector.booError();
            if (lector.booError())
                Aviso(QStringLiteral(
                          "Error al leer el fichero; se muestran los registros leídos hasta ese punto."),
                      QStringLiteral("Errorea fitxategia irakurtzean; ordura arte irakurritako erregistroak "
                                     "erakusten dira."),
                      strCARGAR_ARBOL);
            break;
        }
        // Held at the size taken at the start, so a file that grows meanwhile does not push the
        // bar past its maximum.
        lngLeidos = std::min(lector.lngPosicion(), lngTotal);
        if (reloj.elapsed() >= lngINTERVALO_MS) Informar();

        QString strLinea, strTipo;
        if (!booRegistroDeLinea(bytLinea, lngPosicion, strLinea, strTipo,
                                QStringLiteral("se muestran los registros anteriores."),
                                QStringLiteral("aurreko erregistroak erakusten dira.")))
            break;
        // Lines that are no record are passed over without a word and without counting as the
        // first record.
        if (strTipo.isEmpty()) continue;
        ClsTipo* tipo = tipos.pTipo(strTipo);
        if (tipo == nullptr) {
            // The fallback format of the settings is no record type.
            m_objVisor->booExclusivoColectivas(strTipo);
            break;
        }
        // Only the first recognised record decides whether the file is collective. It is settled
        // before the parent is chosen below, so that record already gets its parent by the right
        // rule.
        if (lngContador == 0 && tipo->booExclusivoColectivas) tipos.booFicheroColectivo(true);
        ++lngContador;

        // The content field, cut by the format just found (a record of the fallback format as the
        // engine finds it); with no field named, no look-up, which would complain at every record.
        const QString& strCampo = tipo->strCampoContenido;
        QString strValor;
        if (!T::Trim(strCampo).isEmpty())
            strValor = strTipo == m_objVisor->strFormatoDesconocido()
                           ? m_objVisor->strObtenerValorCampo(strLinea, strCampo)
                           : m_objVisor->VozIdoheros().strFTO_ExtraerCampo(strLinea, strCampo, QString(), 0,
                                                                           strTipo);
        const QString strPadre =
            tipos.booFicheroColectivo() ? tipo->strTipoPadreColectivo : tipo->strTipoPadreIndividual;
        // Stays at the root when the type names no parent, names "RAIZ", or names one with no
        // record so far.
        int32_t lngPadre = ModeloArbolVisor::lngRAIZ;
        if (!strPadre.isEmpty() && strPadre != strRAIZ) {
            const ClsTipo* padre = tipos.pTipo(strPadre);
            if (padre == nullptr) {
                Aviso(
                    QStringLiteral("El tipo de registro '%1' tiene como padre '%2', que no es ningún tipo de "
                                   "registro; se muestran los registros anteriores.")
                        .arg(strTipo, strPadre),
                    QStringLiteral(
                        "'%1' erregistro motaren gurasoa '%2' da, eta hori ez da erregistro mota bat; "
                        "aurreko erregistroak erakusten dira.")
                        .arg(strTipo, strPadre),
                    strCARGAR_ARBOL);
                break;
            }
            // The latest record of the parent type in this load; a record whose parent type has
            // had none yet stands at the top of the tree.
            const int32_t lngUltimo = ModeloArbolVisor::lngDeClave(padre->strUltimoValorIns);
            // The parent's last key may be left over from an earlier load, as it is not cleared
            // here. A key for node 12 when there are 5 nodes fails the range test. If the node
            // exists and has the parent's type, it was added in this load and its key was
            // rewritten then, so passing both tests means the latest one.
            const auto intTipoPadre = static_cast<uint16_t>(tipos.colTipos().lngPosicion(strPadre));
            if (lngUltimo >= 0 && lngUltimo < m_modelo->lngNodos() &&
                m_modelo->intTipo(lngUltimo) == intTipoPadre)
                lngPadre = lngUltimo;
        }
        // The position is kept counting from 1: a line at offset 120 is stored as 121, and
        // MostrarRegistro subtracts the 1 again.
        const int32_t lngNodo = m_modelo->lngAgregar(
            lngPadre, lngPosicion + 1, static_cast<uint16_t>(tipos.colTipos().lngPosicion(strTipo)),
            T::Trim(strValor));
        // Makes this record the one that later records of its child types hang from; it needs the
        // node's number, and so comes after the node is added.
        tipo->strUltimoValorIns = ModeloArbolVisor::strClave(lngNodo);
    }
    // The time slice may have left the last lines unreported, so the bar is brought up to date
    // before it goes.
    if (lngLeidos > lngAvisados) Informar();
    const qint64 lngLargas = lector.lngLineasLargas();
    lector.Cerrar();
    avance.Descargar(false);
    // The tree is laid out once, with every node it got.
    m_modelo->Publicar();
    // Comes after publishing, since the view can only expand rows that the model has already
    // announced.
    m_Arbol->expandAll();
    // Skipped lines do not stop the load and are reported once, at the end. In the text, arg fills
    // the lowest number first, so the count goes to %1 and the size to %2 although %2 may stand
    // before it.
    if (lngLargas > 0)
        Aviso(QStringLiteral("Se han pasado por alto las líneas de más de %2 KB (%1), que no pueden ser "
                             "registros del fichero.")
                  .arg(lngLargas)
                  .arg(LectorLineas::lngLINEA_MAXIMA / 1024),
              QStringLiteral("%2 KB baino luzeagoak diren lerroak (%1) ez dira kontuan hartu: ezin dira "
                             "fitxategiaren erregistroak izan.")
                  .arg(lngLargas)
                  .arg(LectorLineas::lngLINEA_MAXIMA / 1024),
              strCARGAR_ARBOL);
    // False after a cancel, a read error, an incomplete record or a type that could not be placed;
    // CargarArbol then adds no message about a file without records.
    return booFin;
}

} // namespace ZJ05_VISOR
