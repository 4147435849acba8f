#include "ComprobacionTrabajo.h"

#include "ComprobacionEnHilo.h"
#include "Dialogos.h"
#include "EsperaComprobacion.h"
#include "F_AVANCE.h"
#include "IntegridadFicheros.h"
#include "PAZ83_MAIN.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <QThread>

#include <memory>

namespace PAZ83 {

namespace {

bool booHiloVentanas() {
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) != nullptr && QThread::currentThread() == app->thread();
}

// The cursor and the progress window of a write that waits for the check. What the user does
// meanwhile goes nowhere: a key or a click reaching a window would act on data that is being
// saved, and a closed main window would release the managers under the save.
class EsperaPrograma : public QObject, public ZJ05_GESBAS::EsperaComprobacion {
public:
    void Empezar(const QString& strRuta) override {
        if (!booHiloVentanas()) return;
        // A wait inside a wait (another file's, from the events let through) is the same wait.
        if (m_lngNivel++ > 0) return;
        m_strFichero = QFileInfo(strRuta).fileName();
        m_pModalAntes = QApplication::activeModalWidget();
        m_ocupado = std::make_unique<clsOcupado>();
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // On the screen now, not when the wait next lets events through.
        QCoreApplication::processEvents();
    }

    void Seguir(int64_t lngMsEsperados) override {
        if (!booHiloVentanas() || m_lngNivel != 1) return;
        if (!m_avance && lngMsEsperados >= lngMS_ANTES_VENTANA_COMPROBACION) MostrarAvance();
        QCoreApplication::processEvents();
    }

    void Terminar() override {
        if (!booHiloVentanas() || m_lngNivel == 0) return;
        if (--m_lngNivel > 0) return;
        if (m_avance) {
            m_avance->Descargar(false);
            m_avance.reset();
        }
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
        m_ocupado.reset();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!evento->spontaneous()) return false;
        // A box that opened during the wait (from an event let through) is answered: it would
        // otherwise hold the wait for ever.
        const QWidget* pModal = QApplication::activeModalWidget();
        const auto* pWidget = qobject_cast<const QWidget*>(objeto);
        if (pModal && pModal != m_pModalAntes && pWidget && pWidget->window() == pModal) return false;
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

private:
    void MostrarAvance() {
        m_avance = std::make_unique<ZJ05_GESPRE::F_AVANCE>();
        m_avance->strTitulo(Plataforma::strEnIdioma(QStringLiteral("Comprobando la base de datos"),
                                                    QStringLiteral("Datu-basea egiaztatzen")));
        // Two lines of the window at most.
        m_avance->strMensaje(
            Plataforma::strEnIdioma(QString::fromUtf8("Antes de la primera grabación: %1").arg(m_strFichero),
                                    QStringLiteral("Lehen grabazioaren aurretik: %1").arg(m_strFichero)));
        m_avance->strCancelar(Plataforma::strEnIdioma(QStringLiteral("Cancelar"), QStringLiteral("Utzi")));
        // The check cannot be given up: the write needs it.
        m_avance->booHabilitarCancelar = false;
        // How long it takes is not known: the bar comes and goes.
        m_avance->booAutoIncremento = true;
        m_avance->booAutoReverse = true;
        m_avance->lngIncremento = 4;
        m_avance->dblSegundos = 0.1;
        m_avance->Mostrar();
    }

    int32_t m_lngNivel = 0;
    QString m_strFichero;
    QPointer<QWidget> m_pModalAntes;
    std::unique_ptr<clsOcupado> m_ocupado;
    std::unique_ptr<ZJ05_GESPRE::F_AVANCE> m_avance;
};

std::unique_ptr<EsperaPrograma> g_espera;
std::unique_ptr<ZJ05_GESBAS::ComprobacionEnHilo> g_fondo;

} // namespace

void InstalarEsperaComprobacion() {
    if (g_espera || !booHiloVentanas()) return;
    g_espera = std::make_unique<EsperaPrograma>();
    ZJ05_GESBAS::EsperaComprobacion::Establecer(g_espera.get());
}

void QuitarEsperaComprobacion() {
    if (!g_espera) return;
    ZJ05_GESBAS::EsperaComprobacion::Establecer(nullptr);
    g_espera.reset();
}

void IniciarComprobacionFondo(const QString& p_strRutaBD) {
    DetenerComprobacionFondo();
    const ZJ05_GESBAS::IdFichero id = ZJ05_GESBAS::IdFichero::De(p_strRutaBD);
    QString strProblemas;
    if (!id.booValido || ZJ05_GESBAS::IntegridadFicheros::EstadoDe(id, strProblemas) !=
                             ZJ05_GESBAS::IntegridadFicheros::Estado::SinComprobar)
        return;
    g_fondo = std::make_unique<ZJ05_GESBAS::ComprobacionEnHilo>(
        p_strRutaBD, id, ZJ05_GESBAS::ComprobacionEnHilo::Modo::DeFondo);
}

void DetenerComprobacionFondo() {
    if (!g_fondo) return;
    g_fondo->Detener();
    g_fondo.reset();
}

bool booComprobacionFondoEnCurso() {
    return g_fondo && !g_fondo->booTerminada();
}

} // namespace PAZ83
