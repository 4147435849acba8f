/*
 * Runs a four-step import wizard: choice of file, analysis, a question about records already
 * present, and the import. The buttons reach cmd_Click, which checks the step with booValidarPaso
 * and moves through CambiarPaso, which shows the new step and does its work. The analysis turns
 * each line into a record, has the application's object check it and keeps the accepted ones in
 * m_colDatosImportados; the import reads them back in order and hands them over with their
 * ancestors. Both passes process events as they run, so m_booProcesando holds off closing
 * meanwhile. objGesImportacion supplies texts, settings, entities and formats and must be set
 * before the first showing.
 */
#include "F_IMPORTAR.h"

#include "Excepciones.h"
#include "BFG_BAS.h"
#include "BFG_FIC.h"
#include "BFG_FIC_DLLExt.h"
#include "BFG_STR.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_AVANCE.h"
#include "F_MOSTRAR.h"
#include "FicherosDLLExt.h"
#include "FuncConversionYColecciones.h"
#include "FuncionesBasicasMI.h"
#include "Texto.h"
#include "Twips.h"
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "clsDatoImp.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesImportacion.h"
#include "clsTabla.h"
#include "ctrlGridFlex.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <vector>

namespace ZJ05_GESIMPORTACION {

namespace T = Plataforma::Texto;
using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::RespuestaDialogo;
using Plataforma::Variante;
using ZJ05_GESPAN::ctrlGridFlex;
using ZJ05_GESPRE::B_Ventanas::FuenteProporcional;
using ZJ05_VOZIDO::clsProcesadorFicheros;

namespace {

constexpr double dblPUNTOS = 8.25;

// The design, in twips.
constexpr int32_t lngANCHO_VENTANA = 9600;
constexpr int32_t lngALTO_VENTANA = 7200;
constexpr int32_t lngALTO_CENTRAL = 5400;
// These distances are in twips like the positions in CrearControles; CargarDatosImportar adds them
// up before anything is turned into pixels.
constexpr int32_t lngSEPARACION = 30;    // between two blocks of the entity area
constexpr int32_t lngSUBIDA = 110;       // 5.5 points: the first activation lifts the window
constexpr int32_t lngANCHO_MINIMO = 500; // of a column of an entity grid
// ConfigurarGrid gives each grid this many columns and sets the width of those without a field to
// 0.
constexpr int32_t lngCOLUMNAS_GRID = 100;
// A line longer than this (no record is) is analysed by its first part; the rest is skipped.
constexpr qint64 lngMAXIMO_LINEA = 32768;
// Least time between two repaints of the progress, used by the analysis and by the import.
constexpr qint64 lngMS_REFRESCO = 100;

// Written in the log for each line that is left once the application has set booRechazarTodo.
const QString strRECHAZAR_TODO =
    QStringLiteral("No se tratan más registros debido un error graves en el fichero.");
const QString strTITULO_PROCESAR = QStringLiteral("Procesar Fichero");
const QString strINI_FICHERO = QStringLiteral("Fichero");
const QString strINI_JUEGO = QStringLiteral("Juego Caracteres");
const QString strINI_FORMATO = QStringLiteral("Formato Importacion");

// Each control keeps its place and size in twips, so that moving blocks by twips adds up exactly.
const char* const szTWIPS = "zjTwips";

// Sets the twips and the pixels together. Arriba and Alto go through here too; a control moved by
// setGeometry alone would keep its old twips and jump back at the next move.
void Colocar(QWidget& w, int32_t lngIzquierda, int32_t lngArriba, int32_t lngAncho, int32_t lngAlto) {
    w.setProperty(szTWIPS, QRect(lngIzquierda, lngArriba, lngAncho, lngAlto));
    w.setGeometry(Plataforma::Px(lngIzquierda), Plataforma::Px(lngArriba), Plataforma::Px(lngAncho),
                  Plataforma::Px(lngAlto));
}

// A control that Colocar has not placed has no stored rectangle, so its pixels are converted
// instead, with the rounding that this brings.
QRect RectTwips(const QWidget& w) {
    const QVariant v = w.property(szTWIPS);
    if (v.isValid()) return v.toRect();
    const QRect g = w.geometry();
    return QRect(Plataforma::lngTwips(g.x()), Plataforma::lngTwips(g.y()), Plataforma::lngTwips(g.width()),
                 Plataforma::lngTwips(g.height()));
}

int32_t lngArriba(const QWidget& w) {
    return RectTwips(w).y();
}

void Arriba(QWidget& w, int32_t lngNuevo) {
    const QRect r = RectTwips(w);
    Colocar(w, r.x(), lngNuevo, r.width(), r.height());
}

void Alto(QWidget& w, int32_t lngNuevo) {
    const QRect r = RectTwips(w);
    Colocar(w, r.x(), r.y(), r.width(), lngNuevo);
}

// Names the control and, from index 0 up, gives it an "Index" property, so that several controls
// can share one name. The default of -1 means that the control stands alone.
template <class W> W* Nombrar(W* w, const char* szNombre, int intIndice = -1) {
    w->setObjectName(QLatin1String(szNombre));
    if (intIndice >= 0) w->setProperty("Index", intIndice);
    return w;
}

QLabel* Etiqueta(QWidget* padre, const char* szNombre, int intIndice, const char* szCaption,
                 const char* szTag = nullptr) {
    auto* l = Nombrar(new QLabel(QString::fromUtf8(szCaption), padre), szNombre, intIndice);
    // The tag is a message code: MostrarPaso, for one, reads the tag of button 1 to get its normal
    // caption back.
    if (szTag != nullptr) l->setProperty("Tag", QLatin1String(szTag));
    return l;
}

// A number with its digits grouped by three ("###,###,###,##0").
QString strAgrupado(qint64 lngValor) {
    return ::FuncConversionYColecciones::strPonerSeparadoresMiles(QString::number(lngValor));
}

// A failure of the application's import object: its description.
QString strDescripcionExcepcion(const std::exception_ptr& e) {
    return Plataforma::strDescripcionExcepcion(
        e, QStringLiteral("Error inesperado en el objeto de importación de la aplicación."));
}

// Calls the application; false, with its description, when it fails.
template <class F> bool booLlamar(F&& llamada, QString& strError) {
    // Results come back through variables that the lambda captures. When the call throws they keep
    // what they had, so callers give them a value that means failure beforehand. strError is not
    // touched on success.
    try {
        llamada();
        return true;
    } catch (...) {
        strError = strDescripcionExcepcion(std::current_exception());
        return false;
    }
}

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, BotonesDialogo::Aceptar, IconoDialogo::Informacion, strTitulo);
}

// One line of the data file into p_bytLinea, without its end (LF, or CR LF); p_lngBytes the bytes
// it took, its end included. 1 a line, 0 the end of the file, -1 a read failure.
int intLeerLinea(QFile& p_Fichero, QByteArray& p_bytLinea, qint64& p_lngBytes) {
    p_bytLinea.clear();
    p_lngBytes = 0;
    if (p_Fichero.atEnd()) return 0;
    bool booPrimero = true;
    for (;;) {
        // Each call takes at most lngMAXIMO_LINEA bytes, so a long line comes in pieces. Only the
        // first piece is kept, but all are read and counted: a line of 70,000 bytes comes in three
        // pieces, yields the first 32,768 bytes and adds the full 70,000 to p_lngBytes. Without
        // reading on, the rest would be taken for new lines.
        const QByteArray bytTrozo = p_Fichero.readLine(lngMAXIMO_LINEA);
        if (bytTrozo.isEmpty()) {
            if (p_Fichero.error() != QFileDevice::NoError) return -1;
            break;
        }
        p_lngBytes += bytTrozo.size();
        if (booPrimero) p_bytLinea = bytTrozo;
        booPrimero = false;
        if (bytTrozo.endsWith('\n') || p_Fichero.atEnd()) break;
    }
    // The LF goes first, since a CR before it is the last byte only after that.
    if (p_bytLinea.endsWith('\n')) p_bytLinea.chop(1);
    if (p_bytLinea.endsWith('\r')) p_bytLinea.chop(1);
    return 1;
}

} // namespace

// ---------------------------------------------------------------- What the analysis keeps

struct F_IMPORTAR::Analisis {
    // State of one analysis, made in ProcesarFichero and passed down to each line and record. The
    // processor splits and checks lines by format; objApp is the application's judge of each
    // record.
    std::shared_ptr<clsProcesadorFicheros> objProcesador;
    std::shared_ptr<iAppImportacion> objApp;
    QString strFicheroFormato;
    bool booAscii = false;
    // Set through Error below. The line loop looks at it before each line, so an error ends the
    // analysis after the line in hand and leaves it marked as incomplete.
    bool booError = false;
    // True once an accepted record was erroneous or came with corrections; it enables the button
    // of the error list.
    bool booListaErrores = false;
    // Number given to each refused line in the log; it also decides whether the log button is
    // enabled.
    int32_t lngRechazadas = 0;
    // Source of the "K_n" keys. It goes up for each record identified, refused or not, so the
    // stored keys may have gaps but do not repeat.
    int32_t lngNumeroRegistro = 0;
    // The key of the latest record identified of each entity, by entity name.
    QHash<QString, QString> hashUltimas;
    // The block of the first entity of each record format.
    QHash<QString, int> hashTipos;
    // The position found in hashTipos is used both here and, in ProcesarRegistro, as the index in
    // m_bloques.
    std::vector<std::shared_ptr<clsEntidad>> vEntidades;
    // Looked up once: a text missing from the table is told once.
    QString strNoTratable;
    QString strErrorAsociar;
    // In both texts %1 stands for the length of the line and %2 for the length that the format
    // asks for.
    QString strCorto, strLargo;

    void Error(const QString& strDescripcion) {
        Informar(strDescripcion, strTITULO_PROCESAR);
        booError = true;
    }
};

// ---------------------------------------------------------------- Creation

F_IMPORTAR::F_IMPORTAR(QWidget* parent)
    : QDialog(parent), m_colDatosImportados(std::make_unique<AlmacenDatosImp>()) {
    // The manager is not used here: Form_Load reads it at the first showing, which leaves the
    // owner time to set it after construction.
    setObjectName(QStringLiteral("F_IMPORTAR"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_strFicheroLog = BFG_FIC::strComponerRuta(Plataforma::strCarpetaPrograma(), strNOMBRE_LOG);
    CrearControles();
}

// Builds the controls of all four steps once, placed in twips on a design of 9600 by 7200. Blocks
// 0 and intOTROS are made here; CargarBloque adds the others when the entities are known.
void F_IMPORTAR::CrearControles() {
    setFont(FuenteProporcional(dblPUNTOS));
    setFixedSize(Plataforma::Px(lngANCHO_VENTANA), Plataforma::Px(lngALTO_VENTANA));
    const QFont fNegrita = FuenteProporcional(dblPUNTOS, true);

    // The top band: what the current step does.
    m_fraFondoFijo = Nombrar(new QFrame(this), "fraFondoFijo");
    m_fraFondoFijo->setAutoFillBackground(true);
    QPalette pal = m_fraFondoFijo->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_fraFondoFijo->setPalette(pal);
    Colocar(*m_fraFondoFijo, 0, 0, lngANCHO_VENTANA, 1020);
    m_lblTitulo =
        Etiqueta(m_fraFondoFijo, "lblMensajePasoTitulo", -1, "Título de lo que se realiza en cada paso");
    m_lblTitulo->setFont(fNegrita);
    Colocar(*m_lblTitulo, 240, 120, 9120, 300);
    m_lblExplicacion = Etiqueta(m_fraFondoFijo, "lblMensajePasoExplicacion", -1,
                                "Explicación de lo que se realiza en cada paso.");
    m_lblExplicacion->setWordWrap(true);
    m_lblExplicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(*m_lblExplicacion, 480, 450, 8880, 510);

    // The four steps, one at a time in the central frame.
    m_fraCentral = Nombrar(new QStackedWidget(this), "fraCentral");
    Colocar(*m_fraCentral, 120, 1140, 9360, lngALTO_CENTRAL);
    // The position of each page in the stack is the number of its step, which is how MostrarPaso
    // picks it.
    for (int i = 0; i < 4; ++i) {
        m_fra[size_t(i)] = Nombrar(new QFrame(m_fraCentral), "Fra", i);
        m_fra[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        m_fraCentral->addWidget(m_fra[size_t(i)]);
    }

    // Step 0: the file, its format and its character set.
    QFrame* f0 = m_fra[0];
    m_lbl[0] = Etiqueta(f0, "lbl", 0, "Fichero que contiene los datos a importar _", "M_FICH");
    Colocar(*m_lbl[0], 360, 480, 8640, 255);
    m_txt = Nombrar(new QLineEdit(f0), "txt", 0);
    Colocar(*m_txt, 360, 780, 7080, 315);
    // The filter selects the whole path when the box gets the focus.
    m_txt->installEventFilter(this);
    m_cmdBuscar = Nombrar(new QPushButton(QStringLiteral("&Buscar _"), f0), "cmdBuscar");
    m_cmdBuscar->setProperty("Tag", QStringLiteral("M_BUSCAR"));
    Colocar(*m_cmdBuscar, 7560, 750, 1440, 375);
    connect(m_cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    m_lbl[1] = Etiqueta(f0, "lbl", 1, "Formato del fichero _", "M_FTO");
    Colocar(*m_lbl[1], 360, 1560, 2400, 255);
    m_cboFormato = Nombrar(new QComboBox(f0), "cboFormato");
    // As wide as the path's box and its button: a format's description is long.
    Colocar(*m_cboFormato, 2880, 1530, 6120, 315);
    m_lbl[2] = Etiqueta(f0, "lbl", 2, "Juego de Caracteres _", "M_JUEGO");
    Colocar(*m_lbl[2], 360, 2160, 2400, 255);
    m_cboJuego = Nombrar(new QComboBox(f0), "cboJuego");
    Colocar(*m_cboJuego, 2880, 2130, 1680, 315);
    // This signal also fires while CargarCombos fills the list; m_booCargando keeps those changes
    // from being saved.
    connect(m_cboJuego, &QComboBox::currentIndexChanged, this, [this] { cboJuego_Click(); });

    // Step 1: the file, the progress, and one block per entity with the others row below.
    QFrame* f1 = m_fra[1];
    m_lbl[4] = Etiqueta(f1, "lbl", 4, "Fichero de datos", "M_FICHERO_DATOS");
    Colocar(*m_lbl[4], 240, 180, 1680, 255);
    m_lblFichero = Etiqueta(f1, "lblFichero", -1, "");
    Colocar(*m_lblFichero, 1980, 180, 5400, 255);
    m_lblTama = Etiqueta(f1, "lblTama", -1, "0 bytes.");
    m_lblTama->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(*m_lblTama, 7440, 180, 1800, 255);
    m_lblProgreso = Etiqueta(f1, "lblProgreso", -1, "0%");
    m_lblProgreso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Colocar(*m_lblProgreso, 7440, 480, 1800, 255);
    m_lblProgreso->hide();
    struct Columna {
        // Position in m_lbl and also the "Index" of the label; the order on screen comes from
        // lngIzquierda.
        int intIndice;
        const char* szCaption;
        const char* szTag;
        int32_t lngIzquierda;
    } const columnas[] = {{3, "Procesados _", "M_PROCESADOS", 3720},
                          {5, "Correctos _", "M_CORRECTOS", 5100},
                          {6, "Erróneos _", "M_ERRONEOS", 6480},
                          {7, "Rechazados _", "M_RECHAZADOS", 7860}};
    for (const Columna& c : columnas) {
        QLabel* l = Etiqueta(f1, "lbl", c.intIndice, c.szCaption, c.szTag);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Colocar(*l, c.lngIzquierda, 780, 1320, 255);
        m_lbl[size_t(c.intIndice)] = l;
    }
    auto Contador = [&](const char* szNombre, int i, int32_t lngIzquierda, int32_t lngArribaT) {
        QLabel* l = Etiqueta(f1, szNombre, i, "0");
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Colocar(*l, lngIzquierda, lngArribaT, 1320, 255);
        return l;
    };
    // Block 0 serves the first entity and is also the model from which CargarBloque copies sizes,
    // fonts and alignment, so it has to exist for the life of the window.
    Bloque& b0 = m_bloques[0];
    b0.shaRectangulo = Nombrar(new QFrame(f1), "shaRectangulo", 0);
    b0.shaRectangulo->setFrameShape(QFrame::Box);
    Colocar(*b0.shaRectangulo, 120, 1080, 9120, 1500);
    b0.shaRectangulo->hide(); // the measure of a block, never shown
    b0.lblEntidad = Etiqueta(f1, "lblEntidad", 0, "Entidad");
    b0.lblEntidad->setFont(fNegrita);
    Colocar(*b0.lblEntidad, 240, 1140, 3360, 255);
    b0.lblProcesados = Contador("lblProcesados", 0, 3720, 1140);
    b0.lblCorrectos = Contador("lblCorrectos", 0, 5100, 1140);
    b0.lblErroneos = Contador("lblErroneos", 0, 6480, 1140);
    b0.lblRechazados = Contador("lblRechazados", 0, 7860, 1140);
    b0.GrdEntidad = Nombrar(new ctrlGridFlex(f1), "GrdEntidad", 0);
    Colocar(*b0.GrdEntidad, 240, 1440, 8880, 1080);
    b0.GrdEntidad->setCols(lngCOLUMNAS_GRID);
    b0.GrdEntidad->setRows(2);
    b0.GrdEntidad->setFixedRows(1);
    b0.GrdEntidad->setFixedCols(0);
    // The row for all the refused lines has a heading and a single count, without a grid or the
    // other counters; EscribirContadores therefore treats it apart.
    Bloque& otros = m_bloques[intOTROS];
    otros.shaRectangulo = Nombrar(new QFrame(f1), "shaRectangulo", intOTROS);
    otros.shaRectangulo->setFrameShape(QFrame::Box);
    Colocar(*otros.shaRectangulo, 120, 2610, 9120, 315);
    otros.shaRectangulo->hide();
    otros.lblEntidad = Etiqueta(f1, "lblEntidad", intOTROS, "Otros", "M_OTROS");
    otros.lblEntidad->setFont(fNegrita);
    Colocar(*otros.lblEntidad, 240, 2660, 3360, 255);
    otros.lblRechazados = Contador("lblRechazados", intOTROS, 7860, 2660);

    // Step 2: the question about the records already in the program.
    QFrame* f2 = m_fra[2];
    const char* const frases[4] = {
        "Alguno de los retenedores del fichero ya existe en el programa _",
        "¿Que desea hacer en el caso de que alguno de estos retenedores tenga perceptores asociados en el "
        "programa? _",
        "Deseo agregar los perceptores del fichero a los que tengo en el programa. _",
        "Deseo sustituir los perceptores que tengo en el prorgama por los que tengo en el fichero. _"};
    const int32_t lngIzqFrase[4] = {360, 360, 960, 960};
    const int32_t lngArribaFrase[4] = {360, 960, 1680, 2340};
    const int32_t lngAnchoFrase[4] = {8640, 8640, 8040, 8040};
    m_grpOpciones = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QLabel* l = Etiqueta(f2, "lblFrase", i, frases[i]);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Colocar(*l, lngIzqFrase[i], lngArribaFrase[i], lngAnchoFrase[i], 480);
        // Lets a click on an answer's text choose the option beside it.
        l->installEventFilter(this);
        m_lblFrase[size_t(i)] = l;
    }
    // Option i stands beside phrase 2 + i: 0 adds to what is in the program and 1 replaces it,
    // which is the one that RealizarImportacion looks at.
    for (int i = 0; i < 2; ++i) {
        m_opt[size_t(i)] = Nombrar(new QRadioButton(f2), "opt", i);
        Colocar(*m_opt[size_t(i)], 600, lngArribaFrase[2 + i], 285, 255);
        m_grpOpciones->addButton(m_opt[size_t(i)], i);
    }
    m_lblNotaPaso2 = Etiqueta(f2, "lblNotaPaso2", -1, "Nota: Los registros ....");
    QFont fNota = FuenteProporcional(12, true);
    m_lblNotaPaso2->setFont(fNota);
    QPalette palNota = m_lblNotaPaso2->palette();
    palNota.setColor(QPalette::WindowText, Qt::blue);
    m_lblNotaPaso2->setPalette(palNota);
    m_lblNotaPaso2->setWordWrap(true);
    m_lblNotaPaso2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(*m_lblNotaPaso2, 360, 3240, 8640, 1200);

    // Step 3: the import's texts.
    QFrame* f3 = m_fra[3];
    m_lbl[9] = Etiqueta(f3, "lbl", 9, "Importando Datos _");
    m_lbl[9]->setFont(fNegrita);
    Colocar(*m_lbl[9], 360, 240, 8640, 255);
    m_lstErrores = Nombrar(new QListWidget(f3), "lstErrores");
    Colocar(*m_lstErrores, 360, 600, 8640, 4560);

    // The button row.
    struct Boton {
        // Position in m_cmd and number that cmd_Click receives: 0 back, 1 next, 2 exit, 3 the
        // refused records and 4 the error list.
        int intIndice;
        const char* szCaption;
        const char* szTag;
        int32_t lngIzquierda;
        int32_t lngAncho;
    } const botones[] = {{3, "&Registros Rechazados", "M_LST_RECHAZADOS", 120, 2115},
                         {4, "&Lista de Errores", "M_LST_ERRORES", 2295, 2115},
                         {0, "< &Anterior _", "M_ANTERIOR", 4800, 1455},
                         {1, "Si&guiente > _", "M_SIGUIENTE", 6360, 1455},
                         {2, "&Salir _", "M_SALIR", 8025, 1455}};
    for (const Boton& b : botones) {
        auto* c = Nombrar(new QPushButton(QString::fromUtf8(b.szCaption), this), "cmd", b.intIndice);
        c->setProperty("Tag", QLatin1String(b.szTag));
        // In a QDialog an auto-default button can take the Enter key. Here Enter moves between
        // fields instead, in keyPressEvent.
        c->setAutoDefault(false);
        Colocar(*c, b.lngIzquierda, 6660, b.lngAncho, 390);
        const int i = b.intIndice;
        connect(c, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        m_cmd[size_t(i)] = c;
    }
    m_cmdBuscar->setAutoDefault(false);
    // The headings' Alt letters reach their fields.
    m_lbl[0]->setBuddy(m_txt);
    m_lbl[1]->setBuddy(m_cboFormato);
    m_lbl[2]->setBuddy(m_cboJuego);
    setTabOrder(m_txt, m_cmdBuscar);
    setTabOrder(m_cmdBuscar, m_cboFormato);
    setTabOrder(m_cboFormato, m_cboJuego);
}

F_IMPORTAR::~F_IMPORTAR() {
    // A small window that moves by itself while the data of the window go.
    ZJ05_GESPRE::F_AVANCE frmAvance;
    // The progress window runs by itself, to and fro between 1 and 100, because there is no count
    // of how much is left to release.
    frmAvance.lngMinimo = 1;
    frmAvance.lngMaximo = 100;
    frmAvance.lngIncremento = 1;
    frmAvance.booAutoIncremento = true;
    frmAvance.booAutoReverse = true;
    // The texts are fetched now, as the manager is let go a few lines below.
    if (objGesImportacion != nullptr) {
        frmAvance.strTitulo(objGesImportacion->strTexto(QStringLiteral("M_DESCARGA"), QString()));
        frmAvance.strCancelar(objGesImportacion->strTexto(QStringLiteral("M_CANCELAR"), QString()));
    }
    frmAvance.Mostrar();
    objGesImportacion = nullptr;
    // Destroying the store also closes and removes its temporary file; it is done by hand here so
    // that it happens while the progress window is up.
    m_colDatosImportados.reset();
    frmAvance.Descargar(true);
    m_eventos.ProcesarYa();
}

// ---------------------------------------------------------------- Controls by index

QLineEdit& F_IMPORTAR::txt(int i) const {
    (void)i;
    // There is one text box, so the index makes no difference.
    return *m_txt;
}

template <class W> W* F_IMPORTAR::pElemento(int i, W* Bloque::*pMiembro) const {
    // Looks the block up with find, because operator[] would add an empty block for an index that
    // does not exist. The pointer to member chooses the control, which lets one method serve all
    // the accessors below.
    const auto it = m_bloques.find(i);
    return it != m_bloques.end() ? it->second.*pMiembro : nullptr;
}

// This accessor and those that follow return null when there is no block of that index, so the
// result has to be checked for an entity without a block.
QLabel* F_IMPORTAR::lblEntidad(int i) const {
    return pElemento(i, &Bloque::lblEntidad);
}
QLabel* F_IMPORTAR::lblProcesados(int i) const {
    return pElemento(i, &Bloque::lblProcesados);
}
QLabel* F_IMPORTAR::lblCorrectos(int i) const {
    return pElemento(i, &Bloque::lblCorrectos);
}
QLabel* F_IMPORTAR::lblErroneos(int i) const {
    return pElemento(i, &Bloque::lblErroneos);
}
QLabel* F_IMPORTAR::lblRechazados(int i) const {
    return pElemento(i, &Bloque::lblRechazados);
}
QFrame* F_IMPORTAR::shaRectangulo(int i) const {
    return pElemento(i, &Bloque::shaRectangulo);
}
ctrlGridFlex* F_IMPORTAR::GrdEntidad(int i) const {
    return pElemento(i, &Bloque::GrdEntidad);
}

// ---------------------------------------------------------------- Load, activation, keys

void F_IMPORTAR::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // must not load again. The flag is set before Form_Load because that processes events.
    if (!m_booCargado && !event->spontaneous()) {
        m_booCargado = true;
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, false);
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Text of a message code, or an empty string without a manager, so callers can use it at any time.
QString F_IMPORTAR::strTexto(const QString& p_strCodigo) const {
    if (objGesImportacion == nullptr || !objGesImportacion->objGestorMensajes()) return QString();
    return objGesImportacion->objGestorMensajes()->strMensaje(p_strCodigo);
}

void F_IMPORTAR::Form_Load() {
    if (objGesImportacion == nullptr || !objGesImportacion->objGestorMensajes()) {
        Informar(QStringLiteral("El asistente de importación no tiene gestor de importación."),
                 QStringLiteral("Form Load"));
        return;
    }
    // The design heights are noted before anything stretches block 0; CargarDatosImportar starts
    // from them.
    m_lngAltoGrid = RectTwips(*m_bloques[0].GrdEntidad).height();
    m_lngAltoRectangulo = RectTwips(*m_bloques[0].shaRectangulo).height();
    objGesImportacion->objGestorMensajes()->CargarMensajes(*this, QStringLiteral("M_CAPTION"));

    // The question of step 2 in the words of the last entity that checks for existing records.
    for (const Variante& v : *objGesImportacion->colEntidades()) {
        // The texts are replaced whole at each entity that checks, so the last one stays.
        // colFrases counts from 1, the labels from 0.
        const auto entidad = v.objComo<clsEntidad>();
        if (!entidad || !entidad->booComprobarExistencia()) continue;
        for (int k = 0; k < 4; ++k)
            m_lblFrase[size_t(k)]->setText(entidad->colFrases.Item(k + 1).strCStr());
    }
    // Kept before MostrarPaso runs, because that writes another text over this label while no
    // existing record has been found.
    m_strFraseExistentes = m_lblFrase[0]->text();
    const QString strNota = objGesImportacion->strNotaPaso2();
    m_lblNotaPaso2->setVisible(!strNota.isEmpty());
    m_lblNotaPaso2->setText(strNota);

    MostrarPaso();

    // While this is set, filling the lists does not write the character set back to the settings.
    m_booCargando = true;
    CargarCombos();
    m_txt->setText(objGesImportacion->strParametroIni(strINI_FICHERO));
    m_booCargando = false;
    // Without a usable saved position the first format is offered, so that a format is chosen
    // whenever there is one.
    if (m_cboFormato->currentIndex() < 0 && m_cboFormato->count() > 0) m_cboFormato->setCurrentIndex(0);
    EnfocarPaso();
    m_booPrimeraActivacion = true;
}

void F_IMPORTAR::CargarCombos() {
    // A setting that is not a position of its list leaves the default.
    auto Posicion = [this](const QString& strClave, int intCuenta) {
        // Gives the saved position if it is a number inside the list, else -1. With the two
        // character sets "1" chooses ASCII, while "2", "-1" or an empty setting give -1 and leave
        // ANSI.
        bool booNumero = false;
        const int i = T::Trim(objGesImportacion->strParametroIni(strClave)).toInt(&booNumero);
        return booNumero && i >= 0 && i < intCuenta ? i : -1;
    };
    m_cboJuego->clear();
    m_cboJuego->addItems({QStringLiteral("ANSI"), QStringLiteral("ASCII")});
    m_cboJuego->setCurrentIndex(0);
    const int intJuego = Posicion(strINI_JUEGO, m_cboJuego->count());
    if (intJuego >= 0) m_cboJuego->setCurrentIndex(intJuego);

    m_cboFormato->clear();
    for (const Variante& v : *objGesImportacion->colFormatosImportacion())
        if (const auto f = v.objComo<clsFtoImportacion>()) m_cboFormato->addItem(f->strDescripcion);
    // Here -1 leaves the list without a choice, which Form_Load then turns into the first format.
    m_cboFormato->setCurrentIndex(Posicion(strINI_FORMATO, m_cboFormato->count()));
}

bool F_IMPORTAR::event(QEvent* e) {
    // Done once, at the first activation after the load; later ones leave the window where the
    // user has put it.
    if (e->type() == QEvent::WindowActivate && m_booPrimeraActivacion) {
        m_booPrimeraActivacion = false;
        move(x(), y() - Plataforma::Px(lngSUBIDA));
    }
    return QDialog::event(e);
}

void F_IMPORTAR::keyPressEvent(QKeyEvent* e) {
    // Enter moves to the next field; on a button it presses it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // The focused button is pressed by code because its own handling of Enter was switched off
        // with setAutoDefault. A disabled one does nothing.
        if (auto* boton = qobject_cast<QPushButton*>(focusWidget())) {
            if (boton->isEnabled()) boton->click();
        } else {
            // From the path on to the format: the chooser is only for who asks for it.
            focusNextChild();
            if (focusWidget() == m_cmdBuscar) focusNextChild();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

bool F_IMPORTAR::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_txt && evento->type() == QEvent::FocusIn) {
        // After the click that gave the focus, which would place the cursor instead.
        QTimer::singleShot(0, m_txt, [t = m_txt] { t->selectAll(); });
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        // Phrases 2 and 3 are the answers, for options 0 and 1. A disabled phrase is ignored, so a
        // click cannot choose an option that is greyed out. The event itself goes on as usual.
        for (int i = 2; i < 4; ++i)
            if (objeto == m_lblFrase[size_t(i)] && m_lblFrase[size_t(i)]->isEnabled())
                m_opt[size_t(i - 2)]->setChecked(true);
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- Steps

void F_IMPORTAR::MostrarPaso() {
    // Brings captions, buttons and labels in line with m_lngPaso without changing any data.
    // CambiarPaso calls it before the step's work, so what the passes later do to the buttons
    // prevails.
    const int32_t n = m_lngPaso;
    const QString strPaso = QStringLiteral("M_MSG_PASO_") + QString::number(n);
    m_lblTitulo->setText(strTexto(strPaso + QStringLiteral("_TITULO")));
    m_lblExplicacion->setText(strTexto(strPaso + QStringLiteral("_EXPLICACION")));
    m_fraCentral->setCurrentIndex(n);

    // Going back is possible from step 2 alone, to look at the analysis again. Step 0 is not
    // reached a second time.
    m_cmd[0]->setEnabled(n == 2);
    m_cmd[1]->setEnabled(n < int32_t(m_fra.size()) - 1);
    m_cmd[4]->setVisible(n == 1);

    const QString strRuta = m_txt->text();
    // More than a caption: ProcesarFichero and lngLineasFichero take the path to open from this
    // label, not from the text box.
    m_lblFichero->setText(strRuta);
    m_lblTama->clear();
    const QFileInfo fi(Plataforma::strRutaNativa(T::Trim(strRuta)));
    if (!T::Trim(strRuta).isEmpty() && fi.isFile())
        m_lblTama->setText(strAgrupado(fi.size()) + u' ' + strTexto(QStringLiteral("M_BYTES")));

    // Greyed, the step says that nothing of the file is in the program yet.
    m_lblFrase[0]->setText(m_booHayExistentes ? m_strFraseExistentes
                                              : strTexto(QStringLiteral("M_SIN_EXISTENTES")));
    for (QLabel* l : m_lblFrase)
        l->setEnabled(m_booHayExistentes);
    for (QRadioButton* o : m_opt)
        o->setEnabled(m_booHayExistentes);
    // With existing records the manager has the last word on option 0 and its phrase; option 1
    // stays enabled.
    if (m_booHayExistentes && objGesImportacion != nullptr) {
        m_opt[0]->setEnabled(objGesImportacion->BooHabilitarOpt());
        m_lblFrase[2]->setEnabled(objGesImportacion->BooHabilitarOpt());
    }

    // On step 2 the next step is the import itself, and the button says so. On the others its own
    // caption comes back by its tag.
    m_cmd[1]->setText(n == 2 ? strTexto(QStringLiteral("M_IMPORTAR"))
                             : strTexto(m_cmd[1]->property("Tag").toString()));
    if (n == 1) {
        m_cmd[3]->setText(strTexto(QStringLiteral("M_REGISTROS_RECHAZADOS")));
        m_cmd[3]->setVisible(true);
    } else {
        m_cmd[3]->setVisible(false);
    }
    if (n == 0) {
        // The labels clip what does not fit.
        const QString strPuntos = QStringLiteral(" .").repeated(100);
        // The dots lead the eye from the heading to its list. They are added to the present text,
        // which is right because step 0 is shown once.
        m_lbl[1]->setText(m_lbl[1]->text() + strPuntos);
        m_lbl[2]->setText(m_lbl[2]->text() + strPuntos);
    }
    // Draws the new step now, since the caller may start a long pass straight after.
    m_eventos.ProcesarYa();
}

void F_IMPORTAR::cmd_Click(int intIndice) {
    // Without its manager (told at the load) the window can only be closed.
    if (objGesImportacion == nullptr && intIndice != 2) return;
    switch (intIndice) {
    case 0:
        --m_lngPaso;
        CambiarPaso(false);
        break;
    case 1:
        // The step number moves after the check has passed, so a refused step stays as it is.
        if (!booValidarPaso()) return;
        ++m_lngPaso;
        CambiarPaso(true);
        break;
    case 2:
        // reject ends in done, where closing may still be refused.
        reject();
        break;
    case 3:
        if (m_lngPaso > 0) MostrarFicheroLog();
        break;
    case 4:
        if (objGesImportacion != nullptr && objGesImportacion->objGestorMensajes())
            objGesImportacion->objArbolErrores()->MostrarVentana(*objGesImportacion->objGestorMensajes(),
                                                                 true);
        break;
    default:
        break;
    }
}

// Shows the step and runs what belongs to it: the analysis on step 1, cleared options on step 2
// and the import on step 3. All of it runs inside this call, with m_booProcesando set so that done
// does not close the window beneath it.
void F_IMPORTAR::CambiarPaso(bool booSiguiente) {
    m_lngPaso = std::clamp<int32_t>(m_lngPaso, 0, int32_t(m_fra.size()) - 1);
    MostrarPaso();
    m_booProcesando = true;
    // The file is analysed when step 1 is reached going forward. Coming back from step 2 shows the
    // results already there and keeps the stored records.
    if (m_lngPaso == 1 && booSiguiente) {
        CargarDatosImportar();
        ProcesarFichero();
    } else if (m_lngPaso == 2) {
        LimpiarOpciones();
    } else if (m_lngPaso == 3) {
        Coleccion colEstados;
        ZJ05_GESPRE::BFG_BAS::GuardarEstadoFormulario(*this, colEstados, true);
        RealizarImportacion();
        ZJ05_GESPRE::BFG_BAS::RecuperarEstadoFormulario(*this, colEstados);
    }
    m_booProcesando = false;
    EnfocarPaso();
}

void F_IMPORTAR::EnfocarPaso() {
    // Where the user goes on from: the step's field, else the first button that acts.
    QWidget* foco = nullptr;
    if (m_lngPaso == 0) {
        foco = m_txt;
    } else if (m_lngPaso == 2) {
        for (QRadioButton* o : m_opt)
            if (foco == nullptr && o->isEnabled()) foco = o;
    }
    // The order is a preference: next, refused records, error list, exit. The first one that is
    // visible and enabled gets the focus if the step gave no field.
    for (int i : {1, 3, 4, 2})
        if (foco == nullptr && m_cmd[size_t(i)]->isVisible() && m_cmd[size_t(i)]->isEnabled())
            foco = m_cmd[size_t(i)];
    // The windows of a pass take the activation with them when they close.
    if (isVisible() && !isActiveWindow()) activateWindow();
    if (foco != nullptr) foco->setFocus(Qt::OtherFocusReason);
}

// Says whether the user may leave the present step by the next button. On a refusal it has already
// told the reason and put the focus where that applies.
bool F_IMPORTAR::booValidarPaso() {
    auto Rechazar = [this](const QString& strCodigo, QWidget* foco) {
        Informar(strTexto(strCodigo), windowTitle());
        if (foco != nullptr) foco->setFocus();
        return false;
    };
    switch (m_lngPaso) {
    case 0: {
        const QString strRuta = m_txt->text();
        if (T::Trim(strRuta).isEmpty()) return Rechazar(QStringLiteral("M_ERROR_FALTA_FICHERO"), m_txt);
        if (!BFG_FIC::booExisteFichero(strRuta))
            return Rechazar(QStringLiteral("M_ERROR_FICHERO_NO_ENCONTRADO"), m_txt);
        // Saved as soon as the file is known to exist, before the format is checked, so the path
        // is remembered even when the format is missing.
        objGesImportacion->strParametroIni(strINI_FICHERO, strRuta);
        if (m_cboFormato->currentIndex() < 0)
            return Rechazar(QStringLiteral("M_SELECCIONAR_FORMATO"), m_cboFormato);
        return true;
    }
    case 1: {
        // An analysis that stopped early would import the file's head only: asked first.
        if (m_booAnalisisCompleto) return true;
        // The whole file is read to count its lines for this question, a cost met just when the
        // analysis stopped early. For instance, a user who cancelled sees how many lines were
        // analysed out of how many.
        const QString strPregunta = strTexto(QStringLiteral("M_ANALISIS_INCOMPLETO"))
                                        .replace(QStringLiteral("%1"), strAgrupado(m_lngLineasAnalizadas))
                                        .replace(QStringLiteral("%2"), strAgrupado(lngLineasFichero()));
        return MensajeSiNo(strPregunta) == 6;
    }
    case 2:
        // When nothing of the file is in the program MostrarPaso has disabled both options, and
        // the step passes without an answer.
        for (QRadioButton* o : m_opt)
            if (!o->isEnabled() || o->isChecked()) return true;
        Informar(strTexto(QStringLiteral("M_ERROR_SELECCION")), windowTitle());
        return false;
    default:
        return true;
    }
}

void F_IMPORTAR::LimpiarOpciones() {
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for a
    // moment. Step 2 then starts with no answer chosen and the user has to give one.
    m_grpOpciones->setExclusive(false);
    for (QRadioButton* o : m_opt)
        o->setChecked(false);
    m_grpOpciones->setExclusive(true);
}

void F_IMPORTAR::cmdBuscar_Click() {
    if (objGesImportacion == nullptr) return;
    Plataforma::PeticionFichero peticion;
    // The dialog starts in the folder of the path now in the box.
    peticion.strCarpetaInicial = BFG_FIC::strExtraerRuta(m_txt->text());
    peticion.strFiltro = strTexto(QStringLiteral("M_TODOS")) + QStringLiteral("|*.*|") +
                         strTexto(QStringLiteral("M_TEXTO")) + QStringLiteral("|*.txt;*.TXT");
    const QString strElegido = Plataforma::Dialogos().AbrirFichero(peticion);
    // An empty answer leaves the path and its setting as they were.
    if (strElegido.isEmpty()) return;
    m_txt->setText(strElegido);
    objGesImportacion->strParametroIni(strINI_FICHERO, strElegido);
}

void F_IMPORTAR::cboJuego_Click() {
    if (m_booCargando || objGesImportacion == nullptr) return;
    // Saves the position in the list, 0 for ANSI and 1 for ASCII, which is what CargarCombos reads
    // back.
    objGesImportacion->strParametroIni(strINI_JUEGO, QString::number(m_cboJuego->currentIndex()));
}

void F_IMPORTAR::MostrarFicheroLog() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    F_MOSTRAR frm(this);
    frm.strFichero = m_strFicheroLog;
    // The caption of the button without its Alt mark is the title of the window.
    frm.strTitulo = m_cmd[3]->text().remove(u'&');
    frm.exec();
    // Takes off all the override cursors in force, not just the one set above, so that the normal
    // pointer is back whatever was stacked meanwhile.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- Closing

void F_IMPORTAR::done(int r) {
    // Never while a pass runs; on the steps whose work is not imported yet, only when confirmed.
    if (m_booProcesando) return;
    // Exit, the Escape key and the close button of the window all end here, because QDialog takes
    // them through reject. The 6 is the Yes of MensajeSiNo.
    if ((m_lngPaso == 1 || m_lngPaso == 2) && MensajeSiNo(strTexto(QStringLiteral("M_CONFIRMAR"))) != 6)
        return;
    m_booActivo = false;
    QDialog::done(r);
}

// Asks a yes or no question and returns 6 for Yes and 7 for anything else. A visible progress
// window is hidden meanwhile so that it does not cover the question; the QPointer turns null if
// that window is destroyed while the question is open.
int32_t F_IMPORTAR::MensajeSiNo(const QString& p_strMensaje) {
    const QPointer<ZJ05_GESPRE::F_AVANCE> avance = m_frmAvance;
    const bool booAvanceVisible = avance && avance->isVisible();
    if (booAvanceVisible) avance->hide();
    const RespuestaDialogo respuesta =
        Plataforma::MsgBox(p_strMensaje, BotonesDialogo::SiNo, IconoDialogo::Pregunta, windowTitle());
    if (booAvanceVisible && avance) avance->show();
    return respuesta == RespuestaDialogo::Si ? 6 : 7;
}

// Message box driven by numbers: the low three bits of p_lngParametros choose the buttons and the
// bits of 0x70 the icon. 36 is 4 + 32, so it shows Yes and No with the question icon, and Yes
// returns 6.
int32_t F_IMPORTAR::lngMsgBox(const QString& p_strCaption, int32_t p_lngParametros,
                              const QString& p_strTitulo) {
    BotonesDialogo botones = BotonesDialogo::Aceptar;
    switch (p_lngParametros & 7) {
    case 1:
        botones = BotonesDialogo::AceptarCancelar;
        break;
    case 2:
        botones = BotonesDialogo::AbortarReintentarIgnorar;
        break;
    case 3:
        botones = BotonesDialogo::SiNoCancelar;
        break;
    case 4:
        botones = BotonesDialogo::SiNo;
        break;
    case 5:
        botones = BotonesDialogo::ReintentarCancelar;
        break;
    // The remaining values keep the single accept button.
    default:
        break;
    }
    IconoDialogo icono = IconoDialogo::Ninguno;
    switch (p_lngParametros & 0x70) {
    case 16:
        icono = IconoDialogo::Critico;
        break;
    case 32:
        icono = IconoDialogo::Pregunta;
        break;
    case 48:
        icono = IconoDialogo::Exclamacion;
        break;
    case 64:
        icono = IconoDialogo::Informacion;
        break;
    default:
        break;
    }
    switch (Plataforma::MsgBox(p_strCaption, botones, icono, p_strTitulo)) {
    case RespuestaDialogo::Aceptar:
        return 1;
    case RespuestaDialogo::Cancelar:
        return 2;
    case RespuestaDialogo::Abortar:
        return 3;
    case RespuestaDialogo::Reintentar:
        return 4;
    case RespuestaDialogo::Ignorar:
        return 5;
    case RespuestaDialogo::Si:
        return 6;
    case RespuestaDialogo::No:
        return 7;
    }
    return 0;
}

// ---------------------------------------------------------------- Entity area

void F_IMPORTAR::CargarDatosImportar() {
    // Lays out one block per entity, one below another, with the row for the others last. The
    // order matters: block 0 goes back to its design height, is stretched, and then serves as the
    // model for the rest.
    Bloque& b0 = m_bloques[0];
    Bloque& otros = m_bloques[intOTROS];
    Alto(*b0.GrdEntidad, m_lngAltoGrid);
    Alto(*b0.shaRectangulo, m_lngAltoRectangulo);
    auto BajarOtros = [&](int32_t lngCuanto) {
        Arriba(*otros.shaRectangulo, lngArriba(*otros.shaRectangulo) + lngCuanto);
        Arriba(*otros.lblEntidad, lngArriba(*otros.lblEntidad) + lngCuanto);
        Arriba(*otros.lblRechazados, lngArriba(*otros.lblEntidad));
    };
    // The row for the others goes back to just below block 0 before it is pushed down again, so
    // its place does not depend on an earlier layout.
    Arriba(*otros.shaRectangulo,
           lngArriba(*b0.shaRectangulo) + RectTwips(*b0.shaRectangulo).height() + lngSEPARACION);
    Arriba(*otros.lblEntidad, lngArriba(*otros.shaRectangulo) + 50);
    Arriba(*otros.lblRechazados, lngArriba(*otros.lblEntidad));

    // The blocks share the free height of the frame equally.
    const int32_t n = objGesImportacion->colEntidades()->Count();
    // Height left for the blocks: what is below the top of block 0, less the last row with its gap
    // and 60 twips of margin. With the design figures it is 5400 - 1080 - 345 - 60 = 3915.
    const int32_t lngLibre = RectTwips(*m_fraCentral).height() - lngArriba(*b0.shaRectangulo) -
                             (RectTwips(*otros.shaRectangulo).height() + lngSEPARACION) - 60;
    if (lngLibre > 0 && n > 0) {
        // Each block gets an equal part less the gap after it. Two entities give 3915 / 2 - 30 =
        // 1927.5, rounded to 1928, so the 1500 of the design grow by 428. Three give 1275, less
        // than the design, and the blocks keep their 1500.
        const auto lngParte =
            static_cast<int32_t>(std::nearbyint(double(lngLibre) / double(n) - double(lngSEPARACION)));
        const int32_t lngCrecer = lngParte - RectTwips(*b0.shaRectangulo).height();
        if (lngCrecer >= 1) {
            Alto(*b0.shaRectangulo, RectTwips(*b0.shaRectangulo).height() + lngCrecer);
            // The grid grows by as much as its frame, so the margins inside the block stay the
            // same.
            Alto(*b0.GrdEntidad, RectTwips(*b0.GrdEntidad).height() + lngCrecer);
            BajarOtros(lngCrecer);
        }
    }

    // Blocks left from an earlier layout go before new ones are made; otherwise CargarBloque would
    // overwrite their pointers and leave the old controls on the page.
    QuitarBloques();
    otros.lngRechazados = 0;
    m_lngOtros = 0;
    otros.lblRechazados->setText(QStringLiteral("0"));

    const int32_t lngBloque = RectTwips(*b0.shaRectangulo).height();
    for (int k = 0; k < n; ++k) {
        // The manager counts entities from 1, the blocks from 0.
        const auto entidad = objGesImportacion->Entidad(k + 1);
        if (!entidad) continue;
        Bloque& b = k == 0 ? b0 : CargarBloque(k);
        b.lblEntidad->setText(entidad->strDescripcionPlural);
        if (k > 0) {
            // Each block is placed from the one before it, so all of them keep the same height and
            // gap. The row for the others moves down by one block each time.
            const Bloque& anterior = m_bloques[k - 1];
            const int32_t lngArribaEntidad = lngArriba(*anterior.lblEntidad) + lngBloque + lngSEPARACION;
            for (QLabel* l : {b.lblEntidad, b.lblProcesados, b.lblCorrectos, b.lblErroneos, b.lblRechazados})
                Arriba(*l, lngArribaEntidad);
            Arriba(*b.shaRectangulo, lngArriba(*anterior.shaRectangulo) + lngBloque + lngSEPARACION);
            b.shaRectangulo->hide();
            Arriba(*b.GrdEntidad, lngArriba(*anterior.GrdEntidad) + lngBloque + lngSEPARACION);
            BajarOtros(lngBloque + lngSEPARACION);
        }
        b.lngProcesados = b.lngCorrectos = b.lngErroneos = b.lngRechazados = 0;
        for (QLabel* l : {b.lblProcesados, b.lblCorrectos, b.lblErroneos, b.lblRechazados})
            l->setText(QStringLiteral("0"));
        ConfigurarGrid(*b.GrdEntidad, *entidad);
        // Tells AgregarFilaGrid that row 1 is the blank one left by ConfigurarGrid, to be removed
        // when the first record arrives.
        b.booFilaVacia = true;
    }
}

F_IMPORTAR::Bloque& F_IMPORTAR::CargarBloque(int k) {
    // This reference is held while the next line inserts a block, and CargarDatosImportar holds
    // others across the same call, so m_bloques has to be a container whose references survive an
    // insertion.
    const Bloque& b0 = m_bloques[0];
    Bloque& b = m_bloques[k];
    // A new element of each control array, with the size and look of element 0.
    auto Copia = [k](QLabel* origen) {
        auto* l = new QLabel(origen->parentWidget());
        l->setObjectName(origen->objectName());
        l->setProperty("Index", k);
        l->setFont(origen->font());
        l->setAlignment(origen->alignment());
        const QRect r = RectTwips(*origen);
        Colocar(*l, r.x(), r.y(), r.width(), r.height());
        // A child made after its parent is on screen stays hidden until it is shown explicitly.
        l->show();
        return l;
    };
    b.lblEntidad = Copia(b0.lblEntidad);
    b.lblProcesados = Copia(b0.lblProcesados);
    b.lblCorrectos = Copia(b0.lblCorrectos);
    b.lblErroneos = Copia(b0.lblErroneos);
    b.lblRechazados = Copia(b0.lblRechazados);
    b.shaRectangulo = Nombrar(new QFrame(b0.shaRectangulo->parentWidget()), "shaRectangulo", k);
    b.shaRectangulo->setFrameShape(b0.shaRectangulo->frameShape());
    const QRect rs = RectTwips(*b0.shaRectangulo);
    Colocar(*b.shaRectangulo, rs.x(), rs.y(), rs.width(), rs.height());
    b.GrdEntidad = Nombrar(new ctrlGridFlex(b0.GrdEntidad->parentWidget()), "GrdEntidad", k);
    b.GrdEntidad->setFont(b0.GrdEntidad->font());
    const QRect rg = RectTwips(*b0.GrdEntidad);
    Colocar(*b.GrdEntidad, rg.x(), rg.y(), rg.width(), rg.height());
    // The grid needs the same explicit show as the labels; the rectangle above is left out because
    // it just serves as a measure.
    b.GrdEntidad->show();
    return b;
}

void F_IMPORTAR::QuitarBloques() {
    // Blocks 0 and intOTROS belong to CrearControles and stay. For the others the controls are
    // deleted first, which also takes them off the page, and then the entry is erased; erase gives
    // the next position, so the loop does not step on by itself.
    for (auto it = m_bloques.begin(); it != m_bloques.end();) {
        if (it->first == 0 || it->first == intOTROS) {
            ++it;
            continue;
        }
        Bloque& b = it->second;
        for (QWidget* w :
             std::initializer_list<QWidget*>{b.lblEntidad, b.lblProcesados, b.lblCorrectos, b.lblErroneos,
                                             b.lblRechazados, b.shaRectangulo, b.GrdEntidad})
            delete w;
        it = m_bloques.erase(it);
    }
}

// Sets the numbers to zero and then the labels, for the start of an analysis.
void F_IMPORTAR::InicializarContadores() {
    for (auto& [k, b] : m_bloques)
        b.lngProcesados = b.lngCorrectos = b.lngErroneos = b.lngRechazados = 0;
    m_lngOtros = 0;
    EscribirContadores();
}

// Copies the counters to their labels. The analysis changes the numbers alone and calls this from
// time to time, because a repaint for each line would slow it down.
void F_IMPORTAR::EscribirContadores() {
    for (auto& [k, b] : m_bloques) {
        if (k == intOTROS) {
            b.lblRechazados->setText(QString::number(m_lngOtros));
            continue;
        }
        b.lblProcesados->setText(QString::number(b.lngProcesados));
        b.lblCorrectos->setText(QString::number(b.lngCorrectos));
        b.lblErroneos->setText(QString::number(b.lngErroneos));
        b.lblRechazados->setText(QString::number(b.lngRechazados));
    }
}

// ---------------------------------------------------------------- Grids

void F_IMPORTAR::ConfigurarGrid(ctrlGridFlex& p_Grid, const clsEntidad& p_Entidad) {
    // Prepares a grid for the records of one entity: headings, widths and alignment from the
    // fields of the chosen format. Drawing is off meanwhile, so the many changes give a single
    // repaint.
    p_Grid.setRedraw(false);
    p_Grid.setCols(lngCOLUMNAS_GRID);
    p_Grid.setFixedCols(0);
    // One heading row and one blank row, which booFilaVacia stands for.
    p_Grid.setRows(2);
    p_Grid.setFixedRows(1);
    for (int32_t c = 0; c < lngCOLUMNAS_GRID; ++c) {
        p_Grid.setTextMatrix(0, c, QString());
        p_Grid.setTextMatrix(1, c, QString());
    }
    // Stays empty without a usable format; the loop below then finds no field and hides all the
    // columns.
    Coleccion colCampos;
    const auto formato = objGesImportacion->Formato(m_cboFormato->currentIndex() + 1);
    if (formato && formato->objVozIdoheros)
        formato->objVozIdoheros->ObtenerDatosFormato(p_Entidad.strTipoRegistro, colCampos);
    // The letter's own width, whole pixels up, so that a row of them is no wider than the column.
    const int32_t lngAnchoX =
        Plataforma::lngTwips(int(std::ceil(QFontMetricsF(font()).horizontalAdvance(u'X'))));
    const QFontMetricsF metricasGrid(p_Grid.font());
    auto lngAnchoTexto = [&](const QString& t) {
        return Plataforma::lngTwips(int(std::ceil(metricasGrid.horizontalAdvance(t))));
    };
    // The grid draws a cell's text inside a margin on each side: a field as long as its length
    // shows whole.
    const int32_t lngMargen = Plataforma::lngTwips(
        2 * (p_Grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &p_Grid) + 1));
    for (int32_t c = 0; c < lngCOLUMNAS_GRID; ++c) {
        // Null beyond the last field, as the columns outnumber the fields. Column c belongs to
        // field c + 1, and AgregarFilaGrid fills its cells in the same order.
        const Variante* p = colCampos.pItem(c + 1);
        const auto campo = p != nullptr ? p->colValor() : nullptr;
        // A field that is not shown keeps its column with width 0. Leaving the column out would
        // shift the cells of the fields after it.
        int32_t lngAncho = 0;
        if (campo && booCampoMostrable(*campo)) {
            // A field is itself a collection read by position: 5 gives the length used for the
            // width, 6 the class compared with NUM, 8 the name by which its text is extracted, 9
            // the heading and 13 the mark that can hide it. A length of 20, with an X of 90 twips
            // and a margin of 60, asks for 20 * 90 + 60 = 1860 twips, unless the heading is wider.
            const QString strDescripcion = campo->Item(9).strCStr();
            p_Grid.setTextMatrix(0, c, strDescripcion);
            // The heading shows whole too, in the grid's own font.
            if (!strDescripcion.isEmpty())
                lngAncho = std::max({lngANCHO_MINIMO, campo->Item(5).lngCLng(0) * lngAnchoX + lngMargen,
                                     lngAnchoTexto(strDescripcion) + lngMargen});
            const bool booNumero = T::UCase(T::Trim(campo->Item(6).strCStr())) == u"NUM";
            p_Grid.setColAlignment(c, booNumero ? 7 : 1);
        }
        p_Grid.setColWidth(c, lngAncho);
    }
    p_Grid.setRedraw(true);
}

// Two marks hide a field. The decision affects heading and width; AgregarFilaGrid still extracts
// the text into the hidden column.
bool F_IMPORTAR::booCampoMostrable(const Coleccion& p_colCampo) const {
    const QString strVisor = p_colCampo.Item(13).strCStr();
    return strVisor != u"IMPORTACION_OCULTO" && strVisor != u"FILLER";
}

void F_IMPORTAR::AgregarFilaGrid(const QString& p_strLinea, const QString& p_strFormato, Bloque& p_Bloque) {
    ctrlGridFlex& grid = *p_Bloque.GrdEntidad;
    // The grid is a sample of the file: once it is full, further records are still counted and
    // stored but not listed. The heading counts as a row, hence the comparison with greater than.
    if (grid.Rows() > lngMAXIMO_FILAS_GRID) return;
    const auto formato = objGesImportacion->Formato(m_cboFormato->currentIndex() + 1);
    if (!formato || !formato->objVozIdoheros) return;
    const clsProcesadorFicheros& proc = *formato->objVozIdoheros;
    Coleccion colCampos;
    proc.ObtenerDatosFormato(p_strFormato, colCampos);
    QString strFila;
    // One cell per field, each closed by a tab, also when the item holds no collection, so that
    // the cells stay under their headings.
    for (const Variante& v : colCampos) {
        const auto campo = v.colValor();
        if (campo)
            strFila +=
                proc.strFTO_ExtraerCampo(p_strLinea, campo->Item(8).strCStr(), QString(), 0, p_strFormato);
        strFila += u'\t';
    }
    grid.AddItem(strFila);
    // The empty row that the set-up left goes with the first record (by itself, not by its text:
    // a record whose first field is blank stays).
    if (p_Bloque.booFilaVacia && grid.Rows() >= 3) {
        // Row 0 is the heading, so the blank row is 1. It goes after the new row has been added,
        // which keeps at least one row below the heading at all times.
        grid.RemoveItem(1);
        p_Bloque.booFilaVacia = false;
    }
}

// ---------------------------------------------------------------- Analysis

void F_IMPORTAR::ProcesarFichero() {
    // Analyses the whole file. It first gathers what it needs and reports what is missing, then
    // reads line by line until the end, an error or a cancel, and last sets the buttons by the
    // result. Its results are the store, the counters, the log and the flags m_booHayExistentes,
    // m_booHayAceptados and m_booAnalisisCompleto.
    Analisis a;
    m_booHayExistentes = false;
    m_booHayAceptados = false;
    m_booAnalisisCompleto = false;
    m_lngLineasAnalizadas = 0;
    // A new store for each analysis; the old one goes with its temporary file, and keys start
    // again from K_1 without meeting earlier ones.
    m_colDatosImportados = std::make_unique<AlmacenDatosImp>();

    const auto formato = objGesImportacion->Formato(m_cboFormato->currentIndex() + 1);
    if (!formato || !formato->objVozIdoheros) {
        // The checks go on after a failure, so that the user is told about several missing things
        // at once. The return further down is what stops the analysis.
        a.Error(QStringLiteral("No se ha elegido ningún formato de importación."));
    } else {
        a.strFicheroFormato = formato->strFichero;
        a.objProcesador = formato->objVozIdoheros;
    }
    objGesImportacion->objArbolErrores()->Inicializar();
    a.objApp = objGesImportacion->objAppImportacion();
    QString strError;
    if (!a.objApp)
        a.Error(QStringLiteral("La importación no tiene objeto de importación de la aplicación."));
    else if (!booLlamar([&] { a.objApp->CargarFormato(a.strFicheroFormato); }, strError))
        a.Error(strError);

    const QString strRuta = Plataforma::strRutaNativa(T::Trim(m_lblFichero->text()));
    qint64 lngTamano = 0;
    qint64 lngPosicion = 0;
    if (!a.booError) {
        // The log is appended to line by line, so the one of an earlier analysis has to go first.
        BFG_FIC::booBorrarFichero(m_strFicheroLog);
        const QFileInfo fi(strRuta);
        if (!fi.isFile())
            a.Error(DLLExt::strDescripcionErrorLectura(strRuta));
        else
            lngTamano = fi.size();
        InicializarContadores();
    }

    for (const Variante& v : *objGesImportacion->colEntidades()) {
        const auto entidad = v.objComo<clsEntidad>();
        if (!entidad) continue;
        const int k = int(a.vEntidades.size());
        a.vEntidades.push_back(entidad);
        // An empty key means an entity that is known but has had no record yet. ProcesarRegistro
        // tells this from a parent name that is no entity at all, which is not in the table.
        a.hashUltimas.insert(entidad->strNombre, QString());
        // When several entities share a record format the first one takes its lines.
        if (!a.hashTipos.contains(entidad->strTipoRegistro)) a.hashTipos.insert(entidad->strTipoRegistro, k);
    }
    if (a.booError) return;

    a.booAscii = T::UCase(T::Trim(m_cboJuego->currentText())) == u"ASCII";
    // The texts used for refused lines are fetched once before the loop.
    a.strNoTratable = strTexto(QStringLiteral("M_FORMATO_NO_TRATABLE"));
    a.strErrorAsociar = strTexto(QStringLiteral("M_ERROR_ASOCIAR"));
    a.strCorto = strTexto(QStringLiteral("M_REGISTRO_CORTO"));
    a.strLargo = strTexto(QStringLiteral("M_REGISTRO_LARGO"));

    ZJ05_GESPRE::B_Ventanas::RelojDeArena reloj;
    // The loop processes events, so without this a click on a button could start another step in
    // the middle of the analysis.
    for (QPushButton* c : m_cmd)
        c->setEnabled(false);
    m_lblProgreso->setText(QStringLiteral("0%"));
    m_lblProgreso->show();
    // The object outlives an analysis; a request to refuse everything left from an earlier one
    // would refuse this file from its first line.
    a.objApp->booRechazarTodo = false;
    {
        ZJ05_GESPRE::F_AVANCE frmAvance;
        QFile fichero(strRuta);
        if (!fichero.open(QIODevice::ReadOnly)) {
            a.Error(DLLExt::strDescripcionErrorLectura(strRuta));
        } else {
            frmAvance.strTitulo(strTexto(QStringLiteral("M_CAPTION")));
            frmAvance.lngMinimo = 1;
            // The bar counts bytes. The maximum is kept at 1 or more for an empty file and cut to
            // what an int32_t holds for a very large one.
            frmAvance.lngMaximo = static_cast<int32_t>(std::clamp<qint64>(lngTamano, 1, INT32_MAX));
            frmAvance.booHabilitarCancelar = true;
            frmAvance.strCancelar(strTexto(QStringLiteral("M_CANCELAR")));
            frmAvance.Mostrar();
            // Known to MensajeSiNo from here on, so that a question can hide the progress window.
            m_frmAvance = &frmAvance;

            // The captions are written about every 100 ms (and at the end), not at every line.
            qint64 lngAvance = 0;
            auto Refrescar = [&] {
                // The bar takes steps, not positions: lngAvance is what has been read since the
                // last refresh and starts again from 0.
                frmAvance.Incrementar(static_cast<int32_t>(std::min<qint64>(lngAvance, INT32_MAX)),
                                      strAgrupado(lngPosicion) + QStringLiteral(" / ") +
                                          strAgrupado(lngTamano) + QStringLiteral(" Bytes."));
                lngAvance = 0;
                // Starts at 1 so that an empty file, where there is nothing to divide by, shows as
                // complete.
                Plataforma::Moneda curRazon = Plataforma::Moneda::DesdeEntero(1);
                Plataforma::Moneda curPosicion;
                if (lngTamano >= 1 && Plataforma::Moneda::booDesdeEntero(lngPosicion, curPosicion))
                    curPosicion.booDividir(int64_t{lngTamano}, curRazon);
                Plataforma::Moneda curPorcentaje;
                // The ratio is worked out first and has four decimals, so the percentage has two:
                // 1,000,000 bytes of 3,000,000 give 0.3333 and then 33.33.
                curRazon.booMultiplicar(int64_t{100}, curPorcentaje);
                m_lblProgreso->setText(
                    ::FuncConversionYColecciones::strMEM_PAN_Currency(curPorcentaje, true, 2, true) + u'%');
                EscribirContadores();
                m_relojContadores.start();
            };
            m_relojContadores.start();
            QByteArray bytLinea;
            while (!a.booError) {
                // Tested before the cancel button, so a cancel that comes when the last line is
                // already done still counts as a complete analysis.
                if (fichero.atEnd()) {
                    m_booAnalisisCompleto = true;
                    break;
                }
                // Leaves m_booAnalisisCompleto false, and booValidarPaso will ask before going on
                // with part of the file. The records accepted so far stay in the store.
                if (frmAvance.booCancelarPulsado) break;
                qint64 lngBytes = 0;
                const int intLeida = intLeerLinea(fichero, bytLinea, lngBytes);
                if (intLeida < 0) {
                    a.Error(DLLExt::strDescripcionError(fichero));
                    break;
                }
                if (intLeida == 0) {
                    m_booAnalisisCompleto = true;
                    break;
                }
                ++m_lngLineasAnalizadas;
                // Held at the size taken at the start, so the percentage does not pass 100 if the
                // file grows meanwhile.
                lngPosicion = std::min(lngPosicion + lngBytes, lngTamano);
                lngAvance += lngBytes;
                if (m_relojContadores.elapsed() >= lngMS_REFRESCO) Refrescar();
                // Lets the progress window repaint and notice a click on its cancel button.
                m_eventos.Procesar();
                // "ASCII": the OEM bytes as the ANSI page has them.
                QString strLinea =
                    Plataforma::strDesdeAnsi(a.booAscii ? Plataforma::bytOemAAnsi(bytLinea) : bytLinea);
                ProcesarLinea(a, strLinea);
            }
            // Writes the figures of the last lines, which may have come less than 100 ms after the
            // refresh before.
            Refrescar();
            fichero.close();
            frmAvance.Descargar(false);
        }
    }
    // All buttons are enabled and then the exceptions are set: no way back, the two lists just
    // when they have something to show, and next if at least one record was accepted.
    for (QPushButton* c : m_cmd)
        c->setEnabled(true);
    m_cmd[0]->setEnabled(false);
    m_cmd[3]->setEnabled(a.lngRechazadas > 0);
    m_cmd[4]->setEnabled(a.booListaErrores);
    m_cmd[1]->setEnabled(m_booHayAceptados);
    EscribirContadores();
    m_lblProgreso->hide();
}

void F_IMPORTAR::ProcesarLinea(Analisis& a, QString& strLinea) {
    ZJM05_GESMI::FuncionesBasicas::booConvertirHOSTCompleto(strLinea);
    Coleccion colMensajes;
    Coleccion colModificaciones;
    bool booVerificado = false;
    bool booEncontrado = false;
    QString strFormato;
    // Once the application has asked for it, the remaining lines are not examined: each goes to
    // the log with this reason.
    if (a.objApp->booRechazarTodo) {
        colMensajes.booAgregar(Variante(strRECHAZAR_TODO));
    } else {
        bool booEspecial = false;
        QString strError;
        // The application may recognise a line by itself and name its format. If it does not, or
        // the call fails, whatever it left in strFormato is dropped and the processor finds the
        // format from the line.
        if (!booLlamar(
                [&] {
                    booEspecial = a.objApp->booIdentificarRegistrosEspeciales(strLinea, strFormato, false,
                                                                              a.strFicheroFormato);
                },
                strError))
            a.Error(strError);
        if (!booEspecial) strFormato.clear();
        if (strFormato.isEmpty()) strFormato = a.objProcesador->strFormato(strLinea);
        const ZJ05_VOZIDO::ClsFormato* formato =
            strFormato.isEmpty() ? nullptr : a.objProcesador->pFormato(strFormato);
        // The length comes first because the checks after it take the fields by position. It may
        // also pad strLinea, so the line checked from here on has its full width.
        if (!strFormato.isEmpty() && booLongitudDelFormato(a, strLinea, formato, colMensajes)) {
            // A line that passes the check has nothing to correct: the engine corrects faults
            // only. Any other is corrected and the corrected line checked, as always.
            Coleccion colFaltas;
            // The faults of this first check go to a collection of their own: if the line can be
            // corrected they must not appear as reasons for a refusal. Without a format object the
            // line takes the longer way below.
            booVerificado =
                formato != nullptr &&
                a.objProcesador->booVerificarRegistro_Extendida(strLinea, colFaltas, strFormato) &&
                colFaltas.booVacia();
            if (!booVerificado) {
                const QString strCorregida =
                    a.objProcesador->strCorregirErroresFormato(strLinea, strFormato, colModificaciones);
                // An empty result does not replace the line, which is then checked as it was. From
                // here on the faults do count and go to colMensajes.
                if (!strCorregida.isEmpty()) strLinea = strCorregida;
                booVerificado =
                    a.objProcesador->booVerificarRegistro_Extendida(strLinea, colMensajes, strFormato);
            }
        }
    }
    if (booVerificado) {
        // The format is looked up trimmed and in upper case, while the entities' record types were
        // entered in the table as they came, so those have to be in that form to be found.
        const auto it = a.hashTipos.constFind(T::UCase(T::Trim(strFormato)));
        if (it != a.hashTipos.cend()) {
            booEncontrado = true;
            ProcesarRegistro(a, *it, *a.vEntidades[size_t(*it)], strLinea, strFormato, colMensajes,
                             colModificaciones);
        }
    }
    // Covers each way of not reaching an entity: no format, wrong length, failed check, or a
    // format that no entity uses.
    if (!booEncontrado) colMensajes.booAgregar(Variante(a.strNoTratable));
    // A message from any of the steps above, or from ProcesarRegistro, makes the line a refused
    // one: it is counted and written to the log with all its reasons.
    if (!colMensajes.booVacia()) {
        ++a.lngRechazadas;
        ++m_lngOtros;
        GrabarLog(a.lngRechazadas, strLinea, colMensajes);
    }
}

// Checks the width of the line against its format and, where nothing is lost by it, pads a short
// line with blanks. True means that strLinea now has the width of the format, or that there is no
// format object to compare with.
bool F_IMPORTAR::booLongitudDelFormato(const Analisis& a, QString& strLinea,
                                       const ZJ05_VOZIDO::ClsFormato* formato, Coleccion& colMensajes) const {
    if (!formato) return true;
    const int32_t lngAncho = formato->lnglongitud();
    const qsizetype lngLinea = strLinea.size();
    if (lngLinea == lngAncho) return true;
    auto Rechazar = [&](const QString& strTexto) {
        // The marks are replaced in a copy, so the text in Analisis can serve the next line.
        colMensajes.booAgregar(Variante(QString(strTexto)
                                            .replace(QStringLiteral("%1"), QString::number(lngLinea))
                                            .replace(QStringLiteral("%2"), QString::number(lngAncho))));
        return false;
    };
    if (lngLinea > lngAncho) return Rechazar(a.strLargo);
    // Short only by its trailing blanks (an editor's habit) when nothing but text fields lie
    // beyond its end: blanks are what they would hold. A number or a group cut off is data lost.
    int64_t lngPosicion = 0;
    // lngPosicion is the end of each field, and a field that ends beyond the line has been cut.
    // Take two fields of 60 and 40 and a line of 75: the second ends at 100, so as text the line
    // is padded to 100, and as a number it is refused with 75 and 100 in the message. A table is
    // refused the same way, since campo is null for it.
    for (const Variante& v : formato->colCampos()) {
        const auto* campo = ZJ05_VOZIDO::pObjetoComo<ZJ05_VOZIDO::ClsCampo>(v);
        const auto* tabla = ZJ05_VOZIDO::pObjetoComo<ZJ05_VOZIDO::clsTabla>(v);
        const int64_t lngLongitud = campo ? campo->lngLongRealCampo() : tabla ? tabla->lngLongRealTabla() : 0;
        lngPosicion += lngLongitud;
        if (lngPosicion > lngLinea && lngLongitud > 0 &&
            (!campo || campo->Clase() != ZJ05_VOZIDO::ClaseFormato::TXT))
            return Rechazar(a.strCorto);
    }
    // Reached when each cut field is text, so blanks complete the line.
    strLinea = strLinea.leftJustified(lngAncho, u' ');
    return true;
}

void F_IMPORTAR::ProcesarRegistro(Analisis& a, int k, const clsEntidad& entidad, const QString& strLinea,
                                  const QString& strFormato, Coleccion& colMensajes,
                                  Coleccion& colModificaciones) {
    // Takes a verified line through to the store: key, parent, fields, the application's opinion,
    // storing and display. Each way out raises one of the correct, erroneous or refused counters
    // of the block, and reasons for a refusal are added to colMensajes for the log.
    Bloque& b = m_bloques[k];
    ++b.lngProcesados;
    ++a.lngNumeroRegistro;
    const QString strClave = QStringLiteral("K_") + QString::number(a.lngNumeroRegistro);
    QString strClavePadre;
    bool booPadre = true;
    // An entity that names itself as its parent is at the top and has no parent key.
    if (entidad.strPadre != entidad.strNombre) {
        const auto it = a.hashUltimas.constFind(entidad.strPadre);
        // The parent's name is no entity, so no record of this kind could ever be placed. This
        // ends the analysis, while a parent that has had no record yet gives an empty key and
        // refuses just this record.
        if (it == a.hashUltimas.cend()) {
            a.Error(QStringLiteral("La entidad de importación '") + entidad.strNombre +
                    QStringLiteral("' depende de '") + entidad.strPadre +
                    QStringLiteral("', que no es ninguna entidad de importación."));
            booPadre = false;
        } else {
            strClavePadre = *it;
        }
    }
    // Noted before the record is accepted. If parent K_4 is refused, its child K_5 still looks for
    // K_4, does not find it in the store and is refused as well, instead of being hung from an
    // earlier parent.
    a.hashUltimas.insert(entidad.strNombre, strClave);

    auto colMac = Coleccion::Nueva();
    QString strFormatoMac = strFormato;
    a.objProcesador->booFTO_MAC(strLinea, *colMac, strFormatoMac);
    Coleccion colDatos;
    if (!booPadre || !booAsociarDatos(colDatos, entidad, colMac, strClavePadre)) {
        ++b.lngRechazados;
        colMensajes.booAgregar(Variante(a.strErrorAsociar));
    } else {
        bool booRechazar = false;
        bool booExiste = false;
        bool booCorrecto = false;
        // The application receives copies that it can change, and what comes back is what is
        // stored; strClave itself stays as it was noted in hashUltimas.
        QString strClaveVuelta = strClave;
        QString strPadreVuelta = strClavePadre;
        QString strError;
        // Emptied before the call, so that a reason left by an earlier record is not given for
        // this one.
        a.objApp->strMotivoRechazo.clear();
        if (!booLlamar(
                [&] {
                    booCorrecto =
                        a.objApp->booValidar(colDatos, entidad.strNombre, *objGesImportacion, strClaveVuelta,
                                             strPadreVuelta, booRechazar, booExiste, colModificaciones);
                },
                strError)) {
            // A record whose check broke off is not taken: refused, with the failure as its reason.
            a.Error(strError);
            ++b.lngRechazados;
            colMensajes.booAgregar(Variante(strError));
        } else if (booRechazar) {
            ++b.lngRechazados;
            // The general text of the entity comes first and then the application's own reason, if
            // it gave one.
            colMensajes.booAgregar(Variante(entidad.strMensajeRechazo));
            if (!T::Trim(a.objApp->strMotivoRechazo).isEmpty())
                colMensajes.booAgregar(Variante(a.objApp->strMotivoRechazo));
        } else if (bool booSeguir = true; !booAlmacenarDato(colMac, entidad, strClaveVuelta, strPadreVuelta,
                                                            !booCorrecto, strError, booSeguir)) {
            // A repeated key refuses this record and the analysis goes on; any other failure to
            // store ends it.
            ++b.lngRechazados;
            colMensajes.booAgregar(Variante(strError));
            if (!booSeguir) a.Error(strError);
        } else {
            // Comes after storing, so a refused record does not make step 2 ask about existing
            // ones.
            if (booExiste) m_booHayExistentes = true;
            AgregarFilaGrid(strLinea, strFormato, b);
            // Erroneous is not refused: the record is stored with its mark and will be imported
            // like the others. It is just counted apart and makes the error list available.
            if (booCorrecto) {
                ++b.lngCorrectos;
            } else {
                ++b.lngErroneos;
                a.booListaErrores = true;
            }
            m_booHayAceptados = true;
            if (!colModificaciones.booVacia()) a.booListaErrores = true;
        }
    }
    m_eventos.Procesar();
}

// Fills p_Datos with the record and all its ancestors, each under the name of its entity, as
// booValidar expects them. False when the chain does not reach an entity at the top, when an
// ancestor is not in the store or when an entity comes twice; the record is then refused.
bool F_IMPORTAR::booAsociarDatos(Coleccion& p_Datos, const clsEntidad& p_Entidad,
                                 const std::shared_ptr<Coleccion>& p_colMac, const QString& p_strClavePadre) {
    if (!p_Datos.booAgregar(Variante(p_colMac), p_Entidad.strNombre)) return false;
    if (p_Entidad.strPadre == p_Entidad.strNombre) return true;
    // The ancestors are those the stored records name, parent by parent, as the import pass
    // hands them over.
    std::shared_ptr<const clsDatoImp> dato;
    // For a child entity an empty key means that no parent record has come before it in the file.
    if (p_strClavePadre.isEmpty() || !booObtenerDato(dato, p_strClavePadre)) return false;
    for (; dato; dato = dato->padre) {
        // An entity met twice would be a loop of parents.
        if (!p_Datos.booAgregar(Variante(dato->colMac), dato->strEntidad)) return false;
        // Each ancestor's entity is looked up to learn whether it is a top one, which is the
        // proper end of the climb.
        const Variante* pEntidad = objGesImportacion->colEntidades()->pItem(dato->strEntidad);
        const auto entidad = pEntidad != nullptr ? pEntidad->objComo<clsEntidad>() : nullptr;
        if (!entidad) return false;
        if (entidad->strPadre == entidad->strNombre) return true;
    }
    // The stored parents ran out before a top entity was met, so the chain is incomplete.
    return false;
}

bool F_IMPORTAR::booObtenerDato(std::shared_ptr<const clsDatoImp>& p_Dato, const QString& p_strClave) const {
    // The search covers the records that the store keeps in memory, which are the latest of each
    // entity and their ancestors.
    p_Dato = m_colDatosImportados->Buscar(p_strClave);
    return p_Dato != nullptr;
}

// Wraps the fields in a record and stores it. There are three outcomes: true when stored; false
// with p_booSeguir true when the key is at fault, which the user is told here; false with
// p_booSeguir false when the record could not be written, which the caller reports and which ends
// the analysis.
bool F_IMPORTAR::booAlmacenarDato(const std::shared_ptr<Coleccion>& p_colMac, const clsEntidad& p_Entidad,
                                  const QString& p_strClave, const QString& p_strClavePadre,
                                  bool p_booErroneo, QString& p_strError, bool& p_booSeguir) {
    p_booSeguir = true;
    auto dato = std::make_shared<clsDatoImp>();
    dato->colMac = p_colMac;
    dato->strClave = p_strClave;
    dato->strClavePadre = p_strClavePadre;
    dato->strEntidad = p_Entidad.strNombre;
    dato->booErroneo = p_booErroneo;
    bool booRepetida = false;
    if (m_colDatosImportados->booAgregar(dato, p_strError, booRepetida)) return true;
    if (!booRepetida) {
        // The disk or the temporary file failed: no record can be kept any more.
        p_booSeguir = false;
        return false;
    }
    // The store gives a reason for an empty key but none for a repeated one, so that text is
    // supplied here.
    if (p_strError.isEmpty()) p_strError = ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida();
    Informar(p_strError, QStringLiteral("Almacenar Dato"));
    return false;
}

void F_IMPORTAR::GrabarLog(int32_t p_lngNumero, const QString& p_strLinea, const Coleccion& p_colMensajes) {
    // Limits the log to the first lngMAXIMO_LOG refused lines. ProcesarLinea raises m_lngOtros
    // just before the call, so the count includes the line in hand; later ones are counted but not
    // written.
    if (m_lngOtros > lngMAXIMO_LOG) return;
    QStringList lineas;
    // An entry is the number set right in 7 places, two spaces and the line, then the reasons,
    // each indented by 10 and marked with an asterisk, with blank lines between.
    lineas << BFG_STR::strJustificar(QString::number(p_lngNumero), BFG_STR::intJUSTIFICAR_TEXTO,
                                     BFG_STR::intALINEAR_DERECHA, 7) +
                  QStringLiteral("  ") + p_strLinea;
    lineas << QStringLiteral(" ");
    for (const Variante& v : p_colMensajes)
        lineas << T::Space(10) + QStringLiteral("* ") + v.strCStr();
    lineas << QStringLiteral(" ");
    // One opening of the file for each refused line.
    DLLExt::AnadirLineaLog(m_strFicheroLog, lineas.join(QStringLiteral("\r\n")));
}

// Counts the lines of the file in blocks of 1 MiB, for the question about an incomplete analysis.
// A file that cannot be opened gives 0.
qint64 F_IMPORTAR::lngLineasFichero() const {
    QFile fichero(Plataforma::strRutaNativa(T::Trim(m_lblFichero->text())));
    if (!fichero.open(QIODevice::ReadOnly)) return 0;
    qint64 lngLineas = 0;
    // Starts as a line end so that an empty file gives 0. A file with "a", LF and "b" has one LF
    // and does not end in one, so it gives 2, as the analysis would count it.
    char chUltimo = '\n';
    QByteArray bytBloque;
    while (!(bytBloque = fichero.read(1 << 20)).isEmpty()) {
        lngLineas += bytBloque.count('\n');
        chUltimo = bytBloque.back();
    }
    // A last line without its end counts too.
    if (chUltimo != '\n') ++lngLineas;
    return lngLineas;
}

// ---------------------------------------------------------------- Import

void F_IMPORTAR::RealizarImportacion() {
    // Reads the stored records back in order and calls the application for each, with its
    // ancestors and with the record that follows. A record that fails is counted and the pass goes
    // on to the next one; texts and totals are shown at the end.
    const QString strTitulo = QStringLiteral("Realizar Importación");
    m_lstErrores->clear();
    // Set by the application when a call has also taken care of the following record.
    bool booSiguienteTratado = false;
    int32_t lngFallidos = 0;
    LlamarAntesDeImportar();
    const QString strImportando = strTexto(QStringLiteral("M_IMPORTANDO"));
    m_lbl[9]->setText(strImportando);

    const auto app = objGesImportacion->objAppImportacion();
    const int32_t n = m_colDatosImportados->Count();
    ZJ05_GESPRE::F_AVANCE frmAvance;
    // At least 1, so that the bar has a valid range when the store is empty.
    frmAvance.lngMaximo = std::max<int32_t>(n, 1);
    frmAvance.lngMinimo = 1;
    frmAvance.lngIncremento = 1;
    frmAvance.booAutoReverse = true;
    frmAvance.strCancelar(strTexto(QStringLiteral("M_CANCELAR")));
    // The import cannot be cancelled half way; done refuses to close the window meanwhile as well.
    frmAvance.booHabilitarCancelar = false;
    frmAvance.strTitulo(strImportando);
    frmAvance.Mostrar();
    m_frmAvance = &frmAvance;

    const QString strDe = u'/' + QString::number(n);
    // Read once before the loop: the answer counts only if existing records were found, since
    // otherwise step 2 did not ask.
    const bool booReemplazo = m_booHayExistentes && m_opt[1]->isChecked();
    // The count is written at every datum; the bar, which repaints itself at once whenever it
    // moves, is moved about every 100 ms to where the data gone have brought it, and ends full
    // (never started again by the last datum, to be run up step by step when it closes).
    int64_t lngBarra = frmAvance.lngMinimo;
    QElapsedTimer relojBarra;
    relojBarra.start();
    auto MoverBarra = [&](int32_t i) {
        // Place of the bar after i records, kept to its maximum. With 200 records the bar stands
        // at 51 after 50 and at 200 after the last, where 201 is cut. Incrementar takes a step, so
        // the difference from lngBarra is passed, and the bar does not go back.
        const int64_t lngDestino = std::min<int64_t>(
            int64_t{frmAvance.lngMinimo} + int64_t{i} * std::max<int32_t>(1, frmAvance.lngIncremento),
            frmAvance.lngMaximo);
        if (lngDestino > lngBarra)
            frmAvance.Incrementar(static_cast<int32_t>(lngDestino - lngBarra),
                                  ZJ05_GESPRE::F_AVANCE::strSIN_MENSAJE);
        lngBarra = std::max(lngBarra, lngDestino);
        relojBarra.start();
    };
    // The data come back from the disk in their order, one ahead; a file that cannot be read is
    // told once, and the data it still held are counted as failed.
    AlmacenDatosImp::Lector lector(*m_colDatosImportados);
    bool booLecturaRota = false;
    auto Leer = [&](std::shared_ptr<clsDatoImp>& p_Dato) {
        QString strErrorLectura;
        // A false with an empty text is the normal end. After a failure no further read is tried,
        // so p_Dato stays null and the loop counts each missing record as failed.
        if (!booLecturaRota && !lector.booSiguiente(p_Dato, strErrorLectura) && !strErrorLectura.isEmpty()) {
            booLecturaRota = true;
            Informar(strErrorLectura, strTitulo);
        }
    };
    std::shared_ptr<clsDatoImp> siguiente;
    Leer(siguiente);
    QStringList lstTextos;
    for (int32_t i = 1; i <= n; ++i) {
        frmAvance.strMensaje(QString::number(i) + strDe);
        // The first and the last record move the bar whatever the time, so it starts at once and
        // ends full.
        if (i == 1 || i == n || relojBarra.elapsed() >= lngMS_REFRESCO) MoverBarra(i);
        m_eventos.Procesar();
        // The record read ahead becomes the current one and the next is read, as the application
        // needs both. For the last one there is nothing to read, and it gets an empty collection
        // and an empty entity name.
        const std::shared_ptr<clsDatoImp> dato = std::move(siguiente);
        siguiente.reset();
        if (i < n) Leer(siguiente);
        // A datum that the call for the one before imported with its own gets no call.
        if (booSiguienteTratado) {
            // The flag covers one record. The skip comes after reading ahead, so the sequence
            // stays in step and the record after the skipped one is ready.
            booSiguienteTratado = false;
            continue;
        }
        // The file broke before this record could be read.
        if (!dato) {
            ++lngFallidos;
            continue;
        }
        Coleccion colDatos;
        ObtenerDatosImportacion(colDatos, *dato);
        Coleccion colDatosSiguiente;
        QString strEntidadSiguiente;
        if (siguiente) {
            ObtenerDatosImportacion(colDatosSiguiente, *siguiente);
            strEntidadSiguiente = siguiente->strEntidad;
        }
        // A fresh copy for each call, so whatever happens to it during one record does not reach
        // the next.
        bool booReemplazar = booReemplazo;
        Coleccion colErrores;
        bool booImportado = false;
        QString strError;
        if (!app) {
            strError = QStringLiteral("La importación no tiene objeto de importación de la aplicación.");
        } else {
            // The result of booLlamar is not needed: if the call throws, strError has its text and
            // booImportado is still false, which counts the record as failed below.
            booLlamar(
                [&] {
                    booImportado =
                        app->booImportar(colDatos, dato->strEntidad, colDatosSiguiente, strEntidadSiguiente,
                                         booSiguienteTratado, booReemplazar, true, colErrores);
                },
                strError);
        }
        if (!strError.isEmpty()) Informar(strError, strTitulo);
        if (!booImportado) ++lngFallidos;
        // The texts stay listed after a failure too: the user sees what became of every datum.
        // Listed once, after the pass: each text added during it would have the whole list laid
        // out again at the next event processing, behind the progress window.
        for (const Variante& v : colErrores) {
            // The list keeps the first lngMAXIMO_LISTA texts; records beyond that are still
            // imported.
            if (lstTextos.size() >= lngMAXIMO_LISTA) break;
            lstTextos << v.strCStr();
        }
    }
    m_lstErrores->addItems(lstTextos);
    // Choosing the last row brings the end of the list into view.
    if (m_lstErrores->count() > 0) m_lstErrores->setCurrentRow(m_lstErrores->count() - 1);
    frmAvance.Descargar(true);

    QString strFinal = strTexto(QStringLiteral("M_FINAL_IMPORTACION"));
    // The number of failures is added to the closing text just when there are some.
    if (lngFallidos > 0)
        strFinal += u' ' + strTexto(QStringLiteral("M_DATOS_FALLIDOS"))
                               .replace(QStringLiteral("%1"), strAgrupado(lngFallidos));
    m_lbl[9]->setText(strFinal);
    m_cmd[0]->setEnabled(false);
    m_cmd[1]->setEnabled(false);
}

// Puts together what booImportar receives: the record and its ancestors, each under the name of
// its entity. It climbs as booAsociarDatos does but without checking the entities, because that
// was done before the record was stored.
void F_IMPORTAR::ObtenerDatosImportacion(Coleccion& p_Datos, const clsDatoImp& p_Dato) const {
    p_Datos.booAgregar(Variante(p_Dato.colMac), p_Dato.strEntidad);
    // The parents as the store linked them, by the keys the data name.
    for (auto padre = p_Dato.padre; padre; padre = padre->padre)
        // An entity met twice would be a loop of parents.
        if (!p_Datos.booAgregar(Variante(padre->colMac), padre->strEntidad)) break;
}

void F_IMPORTAR::LlamarAntesDeImportar() {
    // Gives the application the window before the first record is read back, so that it can
    // prepare its part. Without an application object nothing is called here, and
    // RealizarImportacion reports its absence record by record.
    const auto app = objGesImportacion->objAppImportacion();
    if (!app) return;
    QString strError;
    // What goes wrong in it is the application's own affair.
    booLlamar([&] { app->AntesDeImportar(*this); }, strError);
}

} // namespace ZJ05_GESIMPORTACION
