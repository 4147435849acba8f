#pragma once
// What the presentation manager's tests share: a small database of messages, a message table
// loaded from it, and the answering of a modeless window that a call waits for in a local loop
// (modal windows are answered by GuionVentanas).
#include "BDPrueba.h"
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "MotorBD.h"
#include "clsGesMSG.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ApoyoPre {

// The codes of the library's windows, with texts of the tests' own in both languages.
inline QStringList SentenciasMensajes(const QString& strTabla = QStringLiteral("PRESENTACION_MENSAJES")) {
    return {
        QStringLiteral("CREATE TABLE %1 (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT)").arg(strTabla),
        QStringLiteral(
            "INSERT INTO %1 VALUES ('M_CANCELAR', 'Cancelar', 'Utzi'), ('M_ESPERE', 'Espere', "
            "'Itxaron'), ('M_GENERANDO_INFORME', 'Generando', 'Sortzen'), ('M_LISTA_ERRORES', "
            "'Lista de errores', 'Akatsen zerrenda'), ('M_CARGA_ERRORES', 'Cargando', 'Kargatzen'), "
            "('M_SALIR', '&Salir', '&Irten')")
            .arg(strTabla),
    };
}

inline std::shared_ptr<ZJ05_GESBAS::BaseDatos> AbrirBD(const QString& strRuta) {
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strRuta, false, true, error);
    EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
    return dtb;
}

// A message table loaded with the tests' texts, in the language given.
class MensajesPrueba {
public:
    explicit MensajesPrueba(const QString& strIdioma = QStringLiteral("C")) {
        const QString strRuta = m_dir.filePath(QStringLiteral("R.MDB"));
        PruebaBD::Ejecutar(strRuta, SentenciasMensajes());
        auto dtb = AbrirBD(strRuta);
        m_msg.strTabla(QStringLiteral("PRESENTACION_MENSAJES"));
        m_msg.strIdioma(strIdioma);
        if (dtb) {
            EXPECT_TRUE(m_msg.booCargar(*dtb));
        }
    }
    ZJ05_GESPRE::clsGesMSG& msg() { return m_msg; }

private:
    QTemporaryDir m_dir;
    ZJ05_GESPRE::clsGesMSG m_msg;
};

// The presentation manager's message table as the shipped definitions hold it, built afresh.
class MensajesEntregados {
public:
    MensajesEntregados() {
        const QString strRuta = m_dir.filePath(QStringLiteral("PAZ83R05.MDB"));
        PruebaDefiniciones::Construir(strRuta);
        auto dtb = AbrirBD(strRuta);
        m_msg.strTabla(QStringLiteral("PRESENTACION_MENSAJES"));
        m_booCargado = dtb && m_msg.booCargar(*dtb);
    }
    bool booCargado() const { return m_booCargado; }
    ZJ05_GESPRE::clsGesMSG& msg() { return m_msg; }

private:
    QTemporaryDir m_dir;
    ZJ05_GESPRE::clsGesMSG m_msg;
    bool m_booCargado = false;
};

// The visible top-level window of that name, or null.
inline QWidget* VentanaVisible(const QString& strNombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == strNombre) return w;
    return nullptr;
}

// Once the modeless window strNombre is shown, runs accion on it (from the event loop the caller
// waits in); the action should close it. A window that does not show within the limit, or that the
// action leaves open, fails the test and is closed, so no test hangs on it.
class AlAbrirse {
public:
    AlAbrirse(const QString& strNombre, std::function<void(QWidget&)> accion, int intLimiteMs = 20000)
        : m_strNombre(strNombre), m_accion(std::move(accion)), m_intLimiteMs(intLimiteMs) {
        m_reloj.start();
        m_temporizador.setInterval(5);
        QObject::connect(&m_temporizador, &QTimer::timeout, [this] { Revisar(); });
        m_temporizador.start();
    }
    ~AlAbrirse() {
        if (!m_booHecho) ADD_FAILURE() << m_strNombre.toStdString() << " did not open";
    }
    AlAbrirse(const AlAbrirse&) = delete;
    AlAbrirse& operator=(const AlAbrirse&) = delete;

    bool booHecho() const { return m_booHecho; }

private:
    void Revisar() {
        QWidget* w = VentanaVisible(m_strNombre);
        if (w != nullptr && !m_booHecho) {
            m_booHecho = true;
            m_accion(*w);
            if (w->isVisible()) {
                ADD_FAILURE() << m_strNombre.toStdString() << " left open by the test's action";
                w->close();
            }
            m_temporizador.stop();
            return;
        }
        if (m_reloj.elapsed() > m_intLimiteMs) {
            m_temporizador.stop();
            if (w != nullptr) w->close();
        }
    }

    QString m_strNombre;
    std::function<void(QWidget&)> m_accion;
    int m_intLimiteMs;
    bool m_booHecho = false;
    QElapsedTimer m_reloj;
    QTimer m_temporizador;
};

// The text of a PDF file as pdftotext lays it out (pages apart by form feeds).
inline QString TextoPDF(const QString& strPDF) {
    const QString strPrograma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(strPrograma.isEmpty()) << "pdftotext is not installed";
    QProcess p;
    p.start(strPrograma, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), strPDF,
                          QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The texts of the boxes shown, in order.
inline QStringList Textos(const Plataforma::DialogosGuion& g) {
    QStringList t;
    for (const auto& c : g.cajas)
        t << c.strTexto;
    return t;
}

} // namespace ApoyoPre
