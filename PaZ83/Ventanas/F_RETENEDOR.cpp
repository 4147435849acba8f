#include "F_RETENEDOR.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "ClsPersona.h"
#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsDefinicionPantalla.h"
#include "clsGesValZ83.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsPresentador.h"
#include "clsRetenedor.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPRESENTADOR = QStringLiteral("PRESENTADOR");
// A valid NIF of a natural person: the contact is always named as a person.
const QString strNIF_PERSONA_FISICA = QStringLiteral("00000002W");

// The design-time texts; the screen definition replaces them at Load.
struct Caja {
    int intIndice;
    const char* szEtiqueta;
    int intAncho; // pixels; 0 stretches
};

} // namespace

F_RETENEDOR::F_RETENEDOR(QWidget* parent) : QWidget(parent) {
    setObjectName(strNombre);
    setWindowTitle(QString::fromUtf8("Datos del retenedor _"));
    m_Retenedor = std::make_unique<clsRetenedor>();
    m_Presentador = std::make_unique<clsPresentador>();
    CrearControles();
    // Enter in a box moves to the next one, as a Tab would; on a button it presses it.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

F_RETENEDOR::~F_RETENEDOR() {
    MenuPropio(false);
    // Released while still inside a child window: the empty child window goes too.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setWidget(nullptr);
        sub->close();
    }
}

void F_RETENEDOR::CrearControles() {
    fraGeneral = new QFrame(this);
    fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    auto* capa = new QVBoxLayout(fraGeneral);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(8);

    // Title band: white on dark blue, the emblem at its left.
    auto* banda = new QWidget(fraGeneral);
    banda->setObjectName(QStringLiteral("picTitulo"));
    ApoyoVentanas::ColoresTitulo(*banda);
    auto* capaBanda = new QHBoxLayout(banda);
    capaBanda->setContentsMargins(8, 4, 8, 4);
    imgEscudo = new QLabel(banda);
    imgEscudo->setObjectName(QStringLiteral("imgEscudo"));
    imgEscudo->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24));
    capaBanda->addWidget(imgEscudo);
    lblTitulo = new QLabel(QString::fromUtf8("Datos del retenedor _"), banda);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setProperty("Index", 0);
    ApoyoVentanas::FuenteTitulo(*lblTitulo);
    capaBanda->addWidget(lblTitulo, 1);
    capa->addWidget(banda);

    auto NuevaCaja = [this](QWidget* padre, const Caja& c) {
        auto* lbl = new QLabel(QString::fromUtf8(c.szEtiqueta), padre);
        lbl->setObjectName(QStringLiteral("Lbl"));
        lbl->setProperty("Index", c.intIndice);
        auto* txt = new ctlTextBox(padre);
        txt->setObjectName(QStringLiteral("Txt"));
        txt->setProperty("Index", c.intIndice);
        if (c.intAncho > 0) txt->setFixedWidth(c.intAncho);
        lbl->setBuddy(txt);
        m_Lbl[size_t(c.intIndice)] = lbl;
        m_Txt[size_t(c.intIndice)] = txt;
        const int i = c.intIndice;
        connect(txt, &ctlTextBox::Change, this, [this, i] { Txt_Change(i); });
        connect(txt, &ctlTextBox::LostFocus, this, [this, i] { Txt_LostFocus(i); });
    };
    // A label over its box, in a grid cell.
    auto Colocar = [this](QGridLayout* g, int intIndice, int intFila, int intColumna, int intColumnas = 1) {
        g->addWidget(m_Lbl[size_t(intIndice)], intFila, intColumna, 1, intColumnas);
        g->addWidget(m_Txt[size_t(intIndice)], intFila + 1, intColumna, 1, intColumnas);
    };
    auto NuevoMarco = [this](int intIndice, const char* szTexto) {
        auto* fra = new QGroupBox(QString::fromUtf8(szTexto), fraGeneral);
        fra->setObjectName(QStringLiteral("Fra"));
        fra->setProperty("Index", intIndice);
        m_Fra[size_t(intIndice)] = fra;
        return fra;
    };
    auto NuevoBotonLista = [this](QWidget* padre, int intIndice) {
        auto* cmd = new QPushButton(QStringLiteral("..."), padre);
        cmd->setObjectName(QStringLiteral("cmdL"));
        cmd->setProperty("Index", intIndice);
        // Tab stops on it; Enter goes from box to box past it. A click takes the focus, so that the
        // box being left has its leave-field check.
        cmd->setFocusPolicy(Qt::StrongFocus);
        B_Utilidades_Comun::FueraDelOrdenIntro(*cmd);
        cmd->setAutoDefault(false);
        cmd->setFixedWidth(28);
        m_cmdL[size_t(intIndice)] = cmd;
        connect(cmd, &QPushButton::clicked, this, [this, intIndice] { cmdL_Click(intIndice); });
        return cmd;
    };

    // Identification.
    auto* gId = new QGridLayout;
    gId->setHorizontalSpacing(12);
    gId->setVerticalSpacing(2);
    NuevaCaja(fraGeneral, {0, "Nif_", 110});
    NuevaCaja(fraGeneral, {1, "Apellidos y Nombre o Razón Social_", 0});
    Colocar(gId, 0, 0, 0);
    Colocar(gId, 1, 0, 1);
    gId->setColumnStretch(1, 1);
    capa->addLayout(gId);

    // Address.
    QGroupBox* fraDom = NuevoMarco(0, "Domicilio_");
    auto* gDom = new QGridLayout(fraDom);
    gDom->setHorizontalSpacing(12);
    gDom->setVerticalSpacing(2);
    NuevaCaja(fraDom, {2, "Siglas_", 48});
    NuevaCaja(fraDom, {3, "Vía Pública_", 0});
    NuevaCaja(fraDom, {4, "Número_", 64});
    NuevaCaja(fraDom, {16, "Letra_", 48});
    NuevaCaja(fraDom, {17, "Escalera_", 64});
    NuevaCaja(fraDom, {5, "Piso_", 48});
    NuevaCaja(fraDom, {6, "Mano_", 48});
    NuevaCaja(fraDom, {9, "Provincia_", 0});
    NuevaCaja(fraDom, {7, "Municipio_", 0});
    NuevaCaja(fraDom, {10, "Código Postal_", 72});
    {
        auto* filaSiglas = new QHBoxLayout;
        filaSiglas->setSpacing(2);
        filaSiglas->addWidget(m_Txt[2]);
        filaSiglas->addWidget(NuevoBotonLista(fraDom, 0));
        gDom->addWidget(m_Lbl[2], 0, 0);
        gDom->addLayout(filaSiglas, 1, 0);
        Colocar(gDom, 3, 0, 1, 5);
        Colocar(gDom, 4, 2, 0);
        Colocar(gDom, 16, 2, 1);
        Colocar(gDom, 17, 2, 2);
        Colocar(gDom, 5, 2, 3);
        Colocar(gDom, 6, 2, 4);
        auto* filaProv = new QHBoxLayout;
        filaProv->setSpacing(2);
        filaProv->addWidget(m_Txt[9], 1);
        filaProv->addWidget(NuevoBotonLista(fraDom, 1));
        auto* cajaProv = new QVBoxLayout;
        cajaProv->setSpacing(2);
        cajaProv->addWidget(m_Lbl[9]);
        cajaProv->addLayout(filaProv);
        auto* cajaMun = new QVBoxLayout;
        cajaMun->setSpacing(2);
        cajaMun->addWidget(m_Lbl[7]);
        cajaMun->addWidget(m_Txt[7]);
        auto* cajaCP = new QVBoxLayout;
        cajaCP->setSpacing(2);
        cajaCP->addWidget(m_Lbl[10]);
        cajaCP->addWidget(m_Txt[10]);
        auto* filaLugar = new QHBoxLayout;
        filaLugar->setSpacing(12);
        filaLugar->addLayout(cajaProv, 1);
        filaLugar->addLayout(cajaMun, 1);
        filaLugar->addLayout(cajaCP);
        gDom->addLayout(filaLugar, 4, 0, 2, 6);
        gDom->setColumnStretch(5, 1);
    }
    capa->addWidget(fraDom);

    // Type of declaration.
    QGroupBox* fraTipo = NuevoMarco(1, "Tipo de declaraciónn_");
    {
        auto* h = new QHBoxLayout(fraTipo);
        const char* textos[3] = {"Normal_", "Complementaria_", "Sustitutiva_"};
        for (int i = 0; i < 3; ++i) {
            m_optDeclaracion[size_t(i)] = new QRadioButton(QString::fromUtf8(textos[i]), fraTipo);
            m_optDeclaracion[size_t(i)]->setObjectName(QStringLiteral("optDeclaracion"));
            m_optDeclaracion[size_t(i)]->setProperty("Index", i);
            h->addWidget(m_optDeclaracion[size_t(i)]);
        }
        h->addStretch(1);
    }
    capa->addWidget(fraTipo);

    // Contact person.
    QGroupBox* fraContacto = NuevoMarco(2, "Persona de contacto_");
    {
        auto* v = new QVBoxLayout(fraContacto);
        auto* h = new QHBoxLayout;
        const char* textos[3] = {"Es la misma que tiene el presentador_", "Es el declarante_",
                                 "Es otra persona_"};
        for (int i = 0; i < 3; ++i) {
            auto* opt = new QRadioButton(QString::fromUtf8(textos[i]), fraContacto);
            opt->setObjectName(QStringLiteral("optPersona"));
            opt->setProperty("Index", i);
            m_optPersona[size_t(i)] = opt;
            connect(opt, &QRadioButton::toggled, this, [this, i](bool booMarcado) {
                if (booMarcado) optPersona_Click(i);
            });
            h->addWidget(opt);
        }
        h->addStretch(1);
        v->addLayout(h);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(2);
        NuevaCaja(fraContacto, {11, "Apellidos y Nombre o Razón Social_", 0});
        NuevaCaja(fraContacto, {12, "Teléfono_", 100});
        Colocar(g, 11, 0, 0);
        Colocar(g, 12, 0, 1);
        g->setColumnStretch(0, 1);
        v->addLayout(g);
    }
    capa->addWidget(fraContacto);

    // Representative on the certificates.
    QGroupBox* fraK4R = NuevoMarco(3, "Datos para relacionarse K4R_");
    {
        auto* g = new QGridLayout(fraK4R);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(2);
        NuevaCaja(fraK4R, {13, "Nif_", 110});
        NuevaCaja(fraK4R, {14, "Apellidos y Nombre o Razón Social_", 0});
        NuevaCaja(fraK4R, {15, "Titulo de la Representación_", 0});
        Colocar(g, 13, 0, 0);
        Colocar(g, 14, 0, 1);
        Colocar(g, 15, 2, 0, 2);
        g->setColumnStretch(1, 1);
    }
    capa->addWidget(fraK4R);

    // Accept and Cancel.
    auto* filaBotones = new QHBoxLayout;
    filaBotones->addStretch(1);
    const char* botones[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        auto* cmd = new QPushButton(QString::fromUtf8(botones[i]), fraGeneral);
        cmd->setObjectName(QStringLiteral("Cmd"));
        cmd->setProperty("Index", i);
        // Enter on a button presses it.
        cmd->setAutoDefault(true);
        cmd->setMinimumWidth(96);
        m_Cmd[size_t(i)] = cmd;
        connect(cmd, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        filaBotones->addWidget(cmd);
    }
    capa->addLayout(filaBotones);

    // Visiting order: the boxes as they are read on the screen, each list button after its box,
    // then the options and buttons.
    const int orden[] = {0, 1, 2, 3, 4, 16, 17, 5, 6, 9, 7, 10};
    QWidget* anterior = nullptr;
    auto Siguiente = [&anterior](QWidget* w) {
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
    };
    for (int i : orden)
        Siguiente(m_Txt[size_t(i)]);
    for (auto* o : m_optDeclaracion)
        Siguiente(o);
    for (auto* o : m_optPersona)
        Siguiente(o);
    for (int i : {11, 12, 13, 14, 15})
        Siguiente(m_Txt[size_t(i)]);
    for (auto* c : m_Cmd)
        Siguiente(c);
    // Each list button right after the box it fills (the boxes' own tab stops are their inner boxes).
    for (const auto& [intCaja, intBoton] : {std::pair{2, 0}, std::pair{9, 1}}) {
        QWidget* caja = m_Txt[size_t(intCaja)]->focusProxy() ? m_Txt[size_t(intCaja)]->focusProxy()
                                                             : m_Txt[size_t(intCaja)];
        QWidget* siguiente = caja->nextInFocusChain();
        while (siguiente && siguiente != caja && siguiente->focusPolicy() == Qt::NoFocus)
            siguiente = siguiente->nextInFocusChain();
        QWidget::setTabOrder(caja, m_cmdL[size_t(intBoton)]);
        if (siguiente && siguiente != caja && siguiente != m_cmdL[size_t(intBoton)])
            QWidget::setTabOrder(m_cmdL[size_t(intBoton)], siguiente);
    }

    fraGeneral->setFixedWidth(760);
    fraGeneral->adjustSize();

    // The empty menu that stands in for the main window's while this window is active.
    MNUVACIO = new QMenu(QString(), this);
    MNUVACIO->setObjectName(QStringLiteral("MNUVACIO"));
}

ctlTextBox* F_RETENEDOR::Txt(int intIndice) const {
    return intIndice >= 0 && intIndice < int(m_Txt.size()) ? m_Txt[size_t(intIndice)] : nullptr;
}

QString F_RETENEDOR::strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const {
    return ObtenerMensaje(p_strGrupo, p_lngNumero, strIdioma);
}

// ---- Showing and closing ----

void F_RETENEDOR::MostrarEnArea(QMdiArea* p_Area) {
    if (!p_Area) {
        resize(fraGeneral->width() + 40, fraGeneral->height() + m_Cmd[0]->height() * 2 + 40);
        show();
        return;
    }
    // No close button: the window closes through Accept or Cancel only.
    QMdiSubWindow* sub =
        p_Area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(p_Area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* activa) {
        if (booActivo) MenuPropio(activa == sub);
    });
    sub->showMaximized();
    p_Area->setActiveSubWindow(sub);
    if (booActivo) MenuPropio(p_Area->activeSubWindow() == sub);
}

void F_RETENEDOR::EsperarCierre() {
    if (!booActivo) return;
    QEventLoop bucle;
    connect(this, &F_RETENEDOR::Descargada, &bucle, &QEventLoop::quit);
    bucle.exec();
}

void F_RETENEDOR::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (m_booCargado) return;
    m_booCargado = true;
    Form_Load();
    // The first activation, once the window is on the screen.
    QTimer::singleShot(0, this, [this] { Activar(); });
}

void F_RETENEDOR::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_booCargado) Activar();
}

void F_RETENEDOR::Activar() {
    if (booActivado || !booActivo || !goGestorPantallas) return;
    booActivado = true;
    Enfocar(booRegistroNuevo ? QStringLiteral("NIF") : QStringLiteral("NOMBRE"));
}

bool F_RETENEDOR::Enfocar(const QString& p_strPropiedad) {
    if (!goGestorPantallas) return false;
    const auto interfaz = goGestorPantallas->Interfaz(strNombre);
    // A property that no box shows has nowhere to go (and no box to report it).
    if (!interfaz || !interfaz->Controles.booExiste(
                         goGestorPantallas->strClaveCampoInterfaz(strRETENEDOR, p_strPropiedad)))
        return false;
    QObject* control = nullptr;
    if (!goGestorPantallas->booObtenerReferenciaControl(*this, strNombre, strRETENEDOR, p_strPropiedad,
                                                        control))
        return false;
    // A formatted text box takes the focus through its inner box, which the screen manager's own
    // Enfocar does not reach.
    if (auto* caja = qobject_cast<ctlTextBox*>(control)) {
        if (!caja->isEnabled()) return false;
        caja->Enfocar();
        return true;
    }
    goGestorPantallas->Enfocar(strRETENEDOR, p_strPropiedad, *this, strNombre);
    return true;
}

void F_RETENEDOR::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Centrar();
}

void F_RETENEDOR::Centrar() {
    if (!fraGeneral) return;
    // Centred, raised by a button's height; never pushed off the top or the left.
    ApoyoVentanas::CentrarMarco(*this, *fraGeneral, m_Cmd[0]->height());
}

void F_RETENEDOR::closeEvent(QCloseEvent* evento) {
    // No control box: only Accept and Cancel close the window.
    if (!m_booCerrando) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

void F_RETENEDOR::Form_Unload() {
    if (m_booCerrando) return;
    m_booCerrando = true;
    booActivo = false;
    MenuPropio(false);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The opener keeps the window: the child window frame goes alone.
        sub->setWidget(nullptr);
        sub->close();
    }
    close();
    hide();
    emit Descargada();
}

void F_RETENEDOR::MenuPropio(bool p_booActivo) {
    if (MNUVACIO) m_MenuPropio.Poner(*this, *MNUVACIO, p_booActivo);
}

// ---- Load ----

void F_RETENEDOR::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    if (!goGestorPantallas || !goGestorObjetos) {
        Informar(QStringLiteral("No se ha cargado el gestor de pantallas o el de objetos."), strTitulo);
        return;
    }
    // 1. Captions, not centred.
    ApoyoVentanas::booPonerPantalla(*this, strNombre, strIdioma, strTitulo);
    fraGeneral->adjustSize();
    Centrar();
    // 2. The bound boxes.
    goGestorPantallas->InicializarInterfaz(*this, *goGestorObjetos, strNombre, strIdioma);
    // 3.
    booActivo = true;
    // 4. A new withholder, or an existing one whose NIF stays as it is.
    if (!Registro(Datos, strRETENEDOR)) {
        auto rec = std::make_shared<Coleccion>();
        m_Retenedor->booNUEVO(*rec);
        Poner(Datos, strRETENEDOR, rec);
        booRegistroNuevo = true;
    } else {
        goGestorPantallas->DesHabilitar(strRETENEDOR, QStringLiteral("NIF"), *this, strNombre);
    }
    // 5. The submitter, whose contact a withholder may share.
    auto pres = std::make_shared<Coleccion>();
    m_Presentador->booBAS_MEM(*pres);
    Poner(Datos, strPRESENTADOR, pres);
    // 6, 7.
    Calcular(*Registro(Datos, strPRESENTADOR), *Registro(Datos, strRETENEDOR));
    MEM_PAN(Datos);
}

// ---- Screen and records ----

void F_RETENEDOR::MEM_PAN(const Coleccion& p_Datos) {
    booCargando = true;
    if (const auto interfaz = goGestorPantallas ? goGestorPantallas->Interfaz(strNombre) : nullptr)
        interfaz->booMEM_PAN(*this, p_Datos, *goGestorObjetos, strIdioma);
    else
        Informar(QStringLiteral("No se encuentra la interfaz de la pantalla '") + strNombre +
                     QStringLiteral("'."),
                 QStringLiteral("MEM->PAN"));
    if (const auto rec = Registro(p_Datos, strRETENEDOR)) {
        // Saved in a session of the other language, shown in this one.
        ApoyoVentanas::ProvinciaEnIdioma(*this, strNombre, strRETENEDOR, *rec, strIdioma);
        const QString strContacto = T::UCase(strLeer(strRETENEDOR, QStringLiteral("TIPO_CONTACTO"), *rec));
        if (strContacto == u"P")
            m_optPersona[0]->setChecked(true);
        else if (strContacto == u"R")
            m_optPersona[1]->setChecked(true);
        else if (strContacto == u"O")
            m_optPersona[2]->setChecked(true);
        const QString strTipo = T::UCase(strLeer(strRETENEDOR, QStringLiteral("TIPO"), *rec));
        if (strTipo == u"N")
            m_optDeclaracion[0]->setChecked(true);
        else if (strTipo == u"C")
            m_optDeclaracion[1]->setChecked(true);
        else if (strTipo == u"S")
            m_optDeclaracion[2]->setChecked(true);
    }
    booCargando = false;
    booCambiado = false;
    booNifCambiado = false;
}

void F_RETENEDOR::PAN_MEM(Coleccion& p_Datos) {
    const QString strTitulo = QStringLiteral("PAN->MEM");
    if (!goGestorPantallas || !goGestorObjetos) {
        Informar(QStringLiteral("No se ha cargado el gestor de pantallas o el de objetos."), strTitulo);
        return;
    }
    // 1. The record as handed in (a new one's defaults for a new withholder): the properties
    //    that no box shows keep what is stored.
    auto rec = std::make_shared<Coleccion>();
    if (const auto original = Registro(Datos, strRETENEDOR))
        *rec = *original;
    else
        m_Retenedor->booNUEVO(*rec);
    Poner(p_Datos, strRETENEDOR, rec);
    // 2.
    if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
        interfaz->booPAN_MEM(*this, p_Datos, *goGestorObjetos, strIdioma);
    else
        Informar(QStringLiteral("No se encuentra la interfaz de la pantalla '") + strNombre +
                     QStringLiteral("'."),
                 strTitulo);
    // 3, 4.
    const QString strContacto = m_optPersona[0]->isChecked()   ? QStringLiteral("P")
                                : m_optPersona[1]->isChecked() ? QStringLiteral("R")
                                                               : QStringLiteral("O");
    booAsignar(strRETENEDOR, QStringLiteral("TIPO_CONTACTO"), Variante(strContacto), *rec);
    const QString strTipo = m_optDeclaracion[0]->isChecked()   ? QStringLiteral("N")
                            : m_optDeclaracion[1]->isChecked() ? QStringLiteral("C")
                                                               : QStringLiteral("S");
    booAsignar(strRETENEDOR, QStringLiteral("TIPO"), Variante(strTipo), *rec);
    // 5-7. Names as they are written into the records.
    const QString strNif = strLeer(strRETENEDOR, QStringLiteral("NIF"), *rec);
    booAsignar(strRETENEDOR, QStringLiteral("NOMBRE"),
               Variante(strFormatearNombre(strLeer(strRETENEDOR, QStringLiteral("NOMBRE"), *rec), strNif)),
               *rec);
    booAsignar(strRETENEDOR, QStringLiteral("NOM_CONTACTO"),
               Variante(strFormatearNombre(strLeer(strRETENEDOR, QStringLiteral("NOM_CONTACTO"), *rec),
                                           strNIF_PERSONA_FISICA)),
               *rec);
    const QString strNifRep = strLeer(strRETENEDOR, QStringLiteral("NIFREPRESENTK4R"), *rec);
    if (!T::Trim(strNifRep).isEmpty())
        booAsignar(strRETENEDOR, QStringLiteral("NOMBREREPRESENTK4R"),
                   Variante(strFormatearNombre(
                       strLeer(strRETENEDOR, QStringLiteral("NOMBREREPRESENTK4R"), *rec), strNifRep)),
                   *rec);
    // 8. The province's code, when the description is one of the list.
    QString strCodProvincia;
    if (goValidaciones && gcolListas) {
        const auto lista = Lista(QStringLiteral("PROVINCIAS"));
        if (lista) {
            QString strProvincia = strLeer(strRETENEDOR, QStringLiteral("PROVINCIA"), *rec);
            bool booEncontrada = false;
            int32_t lngCodigo = 0;
            goValidaciones->booValidarProvincia(*lista, strProvincia, booEncontrada, strIdioma, lngCodigo,
                                                false);
            if (lngCodigo != 0)
                strCodProvincia = QStringLiteral("%1").arg(lngCodigo, 2, 10, QLatin1Char('0'));
        }
    }
    booAsignar(strRETENEDOR, QStringLiteral("PROVINCIA_COD"), Variante(strCodProvincia), *rec);
    // 9. Postal code, completed to five digits; its last three give the municipality's code.
    const QString strCP = T::Trim(strLeer(strRETENEDOR, QStringLiteral("CP"), *rec));
    if (strCP.isEmpty()) {
        // No stale code of an earlier postal code: the new record's default.
        booAsignar(strRETENEDOR, QStringLiteral("CP"), Variante(QString()), *rec);
        booAsignar(strRETENEDOR, QStringLiteral("MUNICIPIO_COD"),
                   goGestorObjetos->varValorDefecto(strRETENEDOR, QStringLiteral("MUNICIPIO_COD")), *rec);
    } else {
        QString s = strCP;
        if (s.size() == 1 && T::Val(s) != 0) s.prepend(u'0');
        if (s.size() >= 4)
            s = s.rightJustified(5, u'0');
        else
            s = s.leftJustified(5, u'0');
        int32_t lngMunicipio = 0;
        if (!T::booValLong(s.right(3), lngMunicipio)) lngMunicipio = 0;
        booAsignar(strRETENEDOR, QStringLiteral("CP"), Variante(s), *rec);
        booAsignar(strRETENEDOR, QStringLiteral("MUNICIPIO_COD"), Variante(lngMunicipio), *rec);
    }
    // 10. The contact derived from the option.
    if (const auto pres = Registro(Datos, strPRESENTADOR)) Calcular(*pres, *rec);
}

void F_RETENEDOR::Calcular(const Coleccion& p_Presentador, Coleccion& p_Retenedor) {
    m_Retenedor->Calcular(p_Presentador, p_Retenedor);
}

// ---- Events of the controls ----

void F_RETENEDOR::Txt_Change(int intIndice) {
    if (booCargando) return;
    booCambiado = true;
    if (intIndice == 0 || intIndice == 13) booNifCambiado = true;
}

void F_RETENEDOR::optPersona_Click(int intIndice) {
    if (booCargando) return;
    Txt(11)->setText(QString());
    Txt(12)->setText(QString());
    if (intIndice == 0 || intIndice == 1) {
        Coleccion set;
        PAN_MEM(set);
        MEM_PAN(set);
    }
}

void F_RETENEDOR::Txt_LostFocus(int intIndice) {
    if (!booActivo || m_booCerrando) return;
    ctlTextBox* caja = Txt(intIndice);
    if (!caja) return;
    switch (intIndice) {
    case 0: {
        if (!booNifCambiado) break;
        ZJ05_ZERARUVI40::clsValNIF nif;
        nif.booAutoFormato(true);
        nif.strValor(caja->Text());
        caja->setText(nif.strValor());
        bool booSaltarPersona = false;
        if (caja->Text() != caja->strValorGotFocus) {
            bool booExiste = false;
            if (booExisteNifRetenedor(caja->Text(), booExiste) && booExiste) {
                Informar(strMensaje(QStringLiteral("CLS"), 1), gstrTITULO);
                caja->setText(QString());
                caja->Enfocar();
                booSaltarPersona = true;
            }
        }
        if (!booSaltarPersona && booRecuperarDatosPersonaExistente(caja->Text()))
            Enfocar(QStringLiteral("NIF"));
        booNifCambiado = false;
        break;
    }
    case 9: {
        QString strTexto = caja->Text();
        if (T::UCase(T::Trim(strTexto)) == QLatin1String("SALVENA")) strTexto = QStringLiteral("SALVERA");
        int32_t lngCodigo = 0;
        BuscarProvincia(strTexto, strIdioma, lngCodigo);
        caja->setText(strTexto);
        break;
    }
    case 10:
        if (T::Val(T::Trim(caja->Text())) == 0) caja->setText(QString());
        break;
    case 13: {
        if (!booNifCambiado) break;
        ZJ05_ZERARUVI40::clsValNIF nif;
        nif.booAutoFormato(true);
        nif.strValor(caja->Text());
        caja->setText(nif.strValor());
        booNifCambiado = false;
        break;
    }
    default:
        break;
    }
    if (booCambiado) {
        Coleccion set;
        PAN_MEM(set);
        MEM_PAN(set);
    }
}

bool F_RETENEDOR::booExisteNifRetenedor(const QString& p_strNif, bool& p_booExiste) {
    p_booExiste = false;
    std::vector<QStringList> filas;
    if (!SentenciasRegistro::booConsultar(QStringLiteral("SELECT [NIF] FROM [RETENEDOR] WHERE [NIF]=?"),
                                          {Variante(p_strNif)}, filas, gstrTITULO))
        return false;
    p_booExiste = !filas.empty();
    return true;
}

bool F_RETENEDOR::booRecuperarDatosPersonaExistente(const QString& p_strNif) {
    if (p_strNif.isEmpty()) return false;
    ClsPersona persona;
    Coleccion recPersona;
    if (!persona.booBAS_MEM(recPersona, p_strNif)) return false;
    if (T::Trim(strLeer(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), recPersona)).isEmpty())
        return false;
    if (Plataforma::MsgBox(strMensaje(QStringLiteral("CLS"), 4), Plataforma::BotonesDialogo::SiNo,
                           Plataforma::IconoDialogo::Informacion,
                           windowTitle()) != Plataforma::RespuestaDialogo::Si)
        return false;
    Coleccion set;
    PAN_MEM(set);
    persona.TraspasarDatosPersonales(recPersona, set, strRETENEDOR);
    MEM_PAN(set);
    return true;
}

void F_RETENEDOR::cmdL_Click(int intIndice) {
    if (!goGestorPantallas || !gcolListas) return;
    const QString strLista = intIndice == 0 ? QStringLiteral("SIGLAS") : QStringLiteral("PROVINCIAS");
    const QString strPropiedad = intIndice == 0 ? QStringLiteral("SIGLAS") : QStringLiteral("PROVINCIA");
    const int32_t lngTitulo = intIndice == 0 ? 28 : 29;
    const auto lista = Lista(strLista);
    if (!lista) {
        Informar(QStringLiteral("No se ha cargado la lista '") + strLista + QStringLiteral("'."), QString());
        return;
    }
    QObject* control = nullptr;
    if (!goGestorPantallas->booObtenerReferenciaControl(*this, strNombre, strRETENEDOR, strPropiedad,
                                                        control))
        return;
    auto* caja = qobject_cast<ctlTextBox*>(control);
    if (!caja) return;
    // Opened on the box's value.
    QString strCodigo = caja->Text(), strDescripcion;
    if (!goGestorPantallas->booDesplegarListaDescripciones(lista, strIdioma, strCodigo, strDescripcion,
                                                           strMensaje(QStringLiteral("PAN"), lngTitulo), 0, 0,
                                                           true, QString(), QString())) {
        // Nothing chosen: the keyboard goes on from the box, not from the list button.
        caja->Enfocar();
        return;
    }
    caja->setText(intIndice == 0 ? strCodigo : strDescripcion);
    caja->setstrCodigo(strCodigo);
    caja->Enfocar();
}

void F_RETENEDOR::Cmd_Click(int intIndice) {
    // Pressed by its access key the button takes the focus first, so that the box being left
    // has its checks and derived values done, as with a click.
    if (QWidget* foco = focusWidget(); foco && foco != m_Cmd[size_t(intIndice)] && isActiveWindow())
        m_Cmd[size_t(intIndice)]->setFocus(Qt::ShortcutFocusReason);
    QCoreApplication::processEvents();
    booAceptar = false;
    if (intIndice == 1) {
        Form_Unload();
        return;
    }
    auto set = std::make_shared<Coleccion>();
    PAN_MEM(*set);
    QString strProp;
    bool booBien = m_Retenedor->booValidar(*set, strProp, strIdioma);
    if (!booBien) {
        QString strCampo = T::UCase(T::Trim(strProp));
        // A derived code is corrected in the box it comes from.
        if (strCampo == QLatin1String("PROVINCIA_COD")) strCampo = QStringLiteral("PROVINCIA");
        if (strCampo == QLatin1String("MUNICIPIO_COD")) strCampo = QStringLiteral("CP");
        if (!Enfocar(strCampo) && strCampo == QLatin1String("TIPO_CONTACTO")) {
            for (auto* o : m_optPersona)
                if (o->isChecked()) o->setFocus(Qt::OtherFocusReason);
        }
    }
    if (booBien) booBien = m_Retenedor->booMEM_BAS(*set, booRegistroNuevo, strIdioma, false);
    DatosGrabados.reset();
    if (!booBien) return;
    DatosGrabados = set;
    booAceptar = true;
    Form_Unload();
}

} // namespace PAZ83
