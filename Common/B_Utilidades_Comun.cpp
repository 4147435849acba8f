#include "B_Utilidades_Comun.h"

#include "BFG_FINI.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Ini.h"
#include "Proceso.h"
#include "Sistema.h"
#include "Texto.h"

#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>

namespace B_Utilidades_Comun {

namespace {

namespace T = Plataforma::Texto;

void MostrarInformacion(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

bool booEscribir(const QString& strRuta, const QString& strSeccion, const QString& strClave,
                 const QString& strValor) {
    if (Plataforma::booEscribirIni(strRuta, strSeccion, strClave, strValor)) return true;
    MostrarInformacion(BFG_FINI::strMotivoFalloEscritura(strRuta, strSeccion, strClave, strValor),
                       QStringLiteral("Leer INI"));
    return false;
}

} // namespace

QString strRutaFichero(const QString& strCarpeta, const QString& strFichero) {
    QString strDir = T::Trim(strCarpeta);
    if (T::UCase(strDir) == QLatin1String("($WINDIR)")) strDir = strCarpetaWindows();
    if (strDir.isEmpty()) strDir = QDir::currentPath();
    strDir = Plataforma::strRutaNativa(T::Trim(strDir));
    if (!strDir.isEmpty() && !strDir.endsWith(u'/')) strDir += u'/';
    return T::Trim(strDir + T::Trim(strFichero));
}

QString strCarpetaWindows() {
    return Plataforma::strCarpetaWindows();
}

QString strIzquierdaBuffer(const QString& strTexto, int32_t lngCuenta) {
    if (lngCuenta <= 0) return {};
    return T::Left(strTexto, lngCuenta);
}

QString strLeerINI(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                   const QString& strClave, const QString& strDefecto) {
    // The value whole, as stored: no buffer cuts it.
    return Plataforma::strLeerIni(strRutaFichero(strCarpeta, strFichero), strSeccion, strClave, strDefecto);
}

bool EscribirINI(const QString& strCarpeta, const QString& strFichero, const QString& strSeccion,
                 const QString& strClave, const QString& strValor) {
    return booEscribir(strRutaFichero(strCarpeta, strFichero), strSeccion, strClave, strValor);
}

bool EscribirINIFichero(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                        const QString& strValor) {
    return booEscribir(strFichero, strSeccion, strClave, strValor);
}

bool BorrarClaveINIFichero(const QString& strFichero, const QString& strSeccion, const QString& strClave) {
    if (Plataforma::booBorrarClaveIni(strFichero, strSeccion, strClave)) return true;
    MostrarInformacion(BFG_FINI::strMotivoFalloEscritura(strFichero, strSeccion, strClave, QString()),
                       QStringLiteral("Leer INI"));
    return false;
}

bool booLanzarProceso(const QString& strLineaComandos, bool booEsperar) {
    int32_t lngCodigoSalida = -1;
    return booLanzarProceso(strLineaComandos, booEsperar, lngCodigoSalida);
}

namespace {

// The launcher's own texts in Basque: the program in quotes, as the Spanish ones name it.
QString TextoEuskera(const QString& strPrograma, const Plataforma::ResultadoProceso& r) {
    const QString strNombre = u'"' + strPrograma + u'"';
    if (r.booTiempoAgotado)
        return QStringLiteral("%1 programa ez da garaiz amaitu eta gelditu egin da.").arg(strNombre);
    if (r.booAbortado) return QStringLiteral("%1 programa modu anormalean amaitu da.").arg(strNombre);
    if (r.booTerminado)
        return QStringLiteral("%1 programa %2 irteera-kodearekin amaitu da.").arg(strNombre).arg(r.intCodigoSalida);
    return QStringLiteral("Ezin izan da %1 programa abiarazi.").arg(strNombre);
}

} // namespace

bool booLanzarProceso(const QString& strLineaComandos, bool booEsperar, int32_t& lngCodigoSalida,
                      const QString& strIdioma, QString* pstrMotivo) {
    lngCodigoSalida = -1;
    if (pstrMotivo) pstrMotivo->clear();
    const QString strLinea = T::Trim(strLineaComandos);
    if (strLinea.isEmpty()) return true;

    const QString strTitulo = QStringLiteral("booLanzarProceso");
    const bool booEuskera = T::Trim(strIdioma).compare(u"E", Qt::CaseInsensitive) == 0;
    QString strPrograma;
    QStringList argumentos;
    QString strError;
    if (!Plataforma::booPartirLineaComandos(strLinea, strPrograma, argumentos, strError)) {
        MostrarInformacion(booEuskera ? TextoEuskera(strLinea, Plataforma::ResultadoProceso()) : strError,
                           strTitulo);
        return false;
    }

    if (!booEsperar) {
        if (Plataforma::booIniciarProceso(strPrograma, argumentos, strError)) return true;
        MostrarInformacion(booEuskera ? TextoEuskera(strPrograma, Plataforma::ResultadoProceso()) : strError,
                           strTitulo);
        return false;
    }

    // Our windows keep painting while the other program runs, but take no input: the user cannot
    // start a second action before this one has ended.
    Plataforma::OpcionesProceso opciones;
    opciones.espera = Plataforma::EsperaProceso::ConEventos;
    const Plataforma::ResultadoProceso r = Plataforma::EjecutarProceso(strPrograma, argumentos, opciones);
    if (r.booTerminado && !r.booAbortado) lngCodigoSalida = r.intCodigoSalida;
    if (r.booCorrecto()) return true;
    const QString strMotivo = booEuskera ? TextoEuskera(strPrograma, r) : r.strError;
    if (pstrMotivo && r.booIniciado)
        *pstrMotivo = strMotivo;
    else
        MostrarInformacion(strMotivo, strTitulo);
    return false;
}

namespace {

// The dynamic property of a control out of the Enter order.
constexpr const char* szFUERA_ORDEN_INTRO = "zjFueraOrdenIntro";

// The window a control belongs to: its top-level window, or the child window of a main window's
// area that holds it (the Tab must go round that child window's fields only).
QWidget* VentanaDelControl(QWidget* control) {
    QWidget* w = control;
    while (w->parentWidget() && !w->isWindow() && w->windowType() != Qt::SubWindow) w = w->parentWidget();
    return w;
}

// True when the control lies in the window and not in a child window of its area.
bool booControlDeLaVentana(const QWidget* control, const QWidget* ventana) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w == ventana) return true;
        if (w->isWindow() || w->windowType() == Qt::SubWindow) return false;
    }
    return false;
}

} // namespace

void EnviarTecla_Tab(int16_t& intKeyAscii) {
    intKeyAscii = 0;
    QWidget* foco = QApplication::focusWidget();
    if (!foco) return;
    // To the window, not to the control: a multi-line text would take the Tab as a character.
    QWidget* ventana = VentanaDelControl(foco);
    // Past the controls out of the Enter order, once round the window at most.
    for (int i = 0; i < 1000; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(ventana, &tab);
        QWidget* nuevo = QApplication::focusWidget();
        if (!nuevo || nuevo == foco || !nuevo->property(szFUERA_ORDEN_INTRO).toBool()) return;
    }
}

void FueraDelOrdenIntro(QWidget& control) {
    control.setProperty(szFUERA_ORDEN_INTRO, true);
}

void PonerVersionTitulo(QWidget& ventana) {
    const Plataforma::VersionPrograma v = Plataforma::Version();
    QString strVersion;
    if (v.intRevision == 0)
        strVersion = QStringLiteral(" (v%1.%2)").arg(v.intMajor).arg(v.intMinor);
    else
        strVersion = QStringLiteral(" (Test v%1.%2.%3)").arg(v.intMajor).arg(v.intMinor).arg(v.intRevision);
    ventana.setWindowTitle(ventana.windowTitle() + strVersion);
}

clsEnterComoTab::clsEnterComoTab(QWidget& ventana) : QObject(&ventana), m_ventana(&ventana) {
    // On the application, so that Enter is seen before the control that has the focus acts on it,
    // as the window's own key preview did.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

clsEnterComoTab::~clsEnterComoTab() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool clsEnterComoTab::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || m_ventana.isNull() || !objeto->isWidgetType())
        return QObject::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    auto* control = static_cast<QWidget*>(objeto);
    // Only where the key arrives (the control with the focus), not again on the way up to its
    // parents. A command button that has the focus is pressed by it, in every window alike; a
    // check box or an option button is a field like any other, and Enter moves on from it.
    if (control != QApplication::focusWidget() || !booControlDeLaVentana(control, m_ventana)) return false;
    if (qobject_cast<QPushButton*>(control) != nullptr || qobject_cast<QToolButton*>(control) != nullptr) {
        auto* boton = static_cast<QAbstractButton*>(control);
        if (!tecla->isAutoRepeat() && boton->isEnabled()) boton->click();
        return true;
    }
    int16_t intKeyAscii = 13;
    EnviarTecla_Tab(intKeyAscii);
    return true;
}

} // namespace B_Utilidades_Comun
