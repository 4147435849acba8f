#pragma once
// Answers the modal windows that a test opens (their exec() would otherwise wait for a user):
// each window that becomes the active modal one gets the next scripted action, run from the
// event loop of its exec(). A window without an action, or one that an action leaves open for
// too long, fails the test and is closed, so no test can hang on a window.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace ZJTest {

// A control of a window by its name and, for a control array, its index.
template <class T> T* Control(QWidget* ventana, const QString& strNombre, int intIndice = -1) {
    for (T* c : ventana->findChildren<T*>(strNombre)) {
        const QVariant indice = c->property("Index");
        if (intIndice < 0 ? !indice.isValid() : (indice.isValid() && indice.toInt() == intIndice)) return c;
    }
    return nullptr;
}

class GuionVentanas {
public:
    using Accion = std::function<void(QDialog&)>;

    GuionVentanas() {
        m_reloj.start();
        m_temporizador.setInterval(5);
        QObject::connect(&m_temporizador, &QTimer::timeout, [this] { Revisar(); });
        m_temporizador.start();
    }
    ~GuionVentanas() {
        EXPECT_TRUE(m_acciones.empty()) << m_acciones.size() << " windows expected did not open";
    }
    GuionVentanas(const GuionVentanas&) = delete;
    GuionVentanas& operator=(const GuionVentanas&) = delete;

    // The next window to open must be strNombre; accion acts on it and should close it.
    void Agregar(const QString& strNombre, Accion accion) {
        m_acciones.push_back({strNombre, std::move(accion)});
    }

    // Names of the windows that opened, in order.
    QStringList vistas;

private:
    struct Paso {
        QString strNombre;
        Accion accion;
    };

    void Revisar() {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        const QVariant desde = dialogo->property("zjGuionDesde");
        if (desde.isValid()) {
            if (m_reloj.elapsed() - desde.toLongLong() > 15000) {
                ADD_FAILURE() << dialogo->objectName().toStdString() << " stayed open";
                dialogo->setProperty("zjGuionDesde", m_reloj.elapsed());
                Cerrar(*dialogo);
            }
            return;
        }
        dialogo->setProperty("zjGuionDesde", m_reloj.elapsed());
        vistas << dialogo->objectName();
        if (m_acciones.empty() || m_acciones.front().strNombre != dialogo->objectName()) {
            ADD_FAILURE() << "unexpected window " << dialogo->objectName().toStdString();
            QTimer::singleShot(0, dialogo, [dialogo] { Cerrar(*dialogo); });
            return;
        }
        Accion accion = std::move(m_acciones.front().accion);
        m_acciones.pop_front();
        // From a timer of its own: this one keeps watching while the action runs (an action may
        // open a window in its turn).
        QTimer::singleShot(0, dialogo, [accion, dialogo] { accion(*dialogo); });
    }

    // done() closes any dialog, also one that refuses reject().
    static void Cerrar(QDialog& d) { d.done(QDialog::Rejected); }

    QTimer m_temporizador;
    std::deque<Paso> m_acciones;
    QElapsedTimer m_reloj;
};

} // namespace ZJTest
