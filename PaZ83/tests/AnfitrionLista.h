#pragma once
// A host window of the list control as the list windows set it up (the INI file first), a
// fixture with a test table of n rows, and drivers for the windows the control's buttons open:
// popup menus (answered by a timer) and the find dialog (served by the control's own loop,
// driven step by step from a timer).
#include "ApoyoLista.h"
#include "Dialogos.h"
#include "ctrlLista.h"
#include "frmListaBuscar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace AnfitrionLista {

using namespace Qt::Literals::StringLiterals;

// Columns of the tests' list over view V of the test table (see ApoyoLista.h).
inline const char* szDEF_PRUEBA = R"(
INSERT INTO DefGListas VALUES
  ('PRUEBA_ITEM', 1, 'I', 9, 1200, 'NIF', 'STR', 'V', 'X', 'NIF', 'IFZ'),
  ('PRUEBA_ITEM', 2, '', 20, 1900, 'NOMBRE', 'STR', 'V', '', 'Nombre', 'Izena'),
  ('PRUEBA_ITEM', 3, '', 0, 1200, 'IMPORTE', 'IMP', 'V', '', 'Importe', 'Zenbatekoa'),
  ('PRUEBA_ITEM', 4, '', 0, 800, 'PORC', 'PR2', 'V', '', 'Porcentaje', 'Ehunekoa'),
  ('PRUEBA_ITEM', 5, '', 0, 1000, 'FECHA', 'FE', 'V', '', 'Fecha', 'Data'),
  ('PRUEBA_ITEM', 6, '', 0, 0, 'COD', 'LNG', 'V', 'x', 'Código', 'Kodea'),
  ('PRUEBA_ITEM', 7, 'C', 1, 300, 'MARCA', 'STR', 'V', '', 'M', 'M');
)";

inline const char* szVISTA =
    "CREATE VIEW V AS SELECT NIF, COD, NOMBRE, IMPORTE, PORC, FECHA, ' ' AS MARCA FROM T;";

inline QString Nif(int32_t n) {
    return u"%1X"_s.arg(n, 8, 10, QChar(u'0'));
}

class Anfitrion {
public:
    Anfitrion() {
        ventana = std::make_unique<QWidget>();
        ventana->resize(700, 500);
        for (int i = 0; i <= 3; ++i) {
            auto* b = new QPushButton(ventana.get());
            b->setObjectName(u"Cmd"_s);
            b->setProperty("Index", i);
        }
        lista = new PAZ83::ctrlLista(ventana.get());
        lista->setObjectName(u"grdRetenedores"_s);
        lista->EstablecerTamaño(6750, 4770);
        Plataforma::Coleccion bolsa;
        bolsa.booAgregar(Plataforma::Variante(int32_t{6435}), u"WidthLista"_s);
        bolsa.booAgregar(Plataforma::Variante(int32_t{3670}), u"HeightLista"_s);
        lista->LeerPropiedades(bolsa);
    }

    void Configurar(std::shared_ptr<ZJ05_GESBAS::BaseDatos> r, std::shared_ptr<ZJ05_GESBAS::BaseDatos> w,
                    const QString& strLista, const QString& strIni, const QString& strIdioma = u"C"_s) {
        lista->setFicheroINI(strIni);
        lista->setObjFormulario(ventana.get());
        lista->setIdioma(strIdioma);
        for (int16_t i : {1, 2, 3})
            lista->AddControlDependiente(u"Cmd"_s, i);
        lista->setBDRead(std::move(r));
        lista->setBDWrite(std::move(w));
        lista->setRows(18);
        lista->setVisibleNReg(true);
        lista->setVisibleSel(false);
        lista->ConfigurarLista(strLista);
    }

    std::unique_ptr<QWidget> ventana;
    PAZ83::ctrlLista* lista = nullptr;
};

class Fixture : public ::testing::Test {
protected:
    void Crear(int n, const QString& strMasDefiniciones = {}, const QString& strMasDatos = {}) {
        ASSERT_TRUE(dir.isValid());
        rutaW = dir.filePath(u"PAZ83W05.MDB"_s);
        rutaR = dir.filePath(u"PAZ83R05.MDB"_s);
        rutaIni = dir.filePath(u"PAZ83_2005.INI"_s);
        ApoyoLista::strSqlite3(rutaW,
                               ApoyoLista::strTablaPrueba(n) + QString::fromLatin1(szVISTA) + strMasDatos);
        ApoyoLista::strSqlite3(rutaR, QString::fromLatin1(szDEFGLISTAS()) + QString::fromUtf8(szDEF_PRUEBA) +
                                          strMasDefiniciones);
        r = ApoyoLista::Abrir(rutaR, true);
        w = ApoyoLista::Abrir(rutaW);
    }
    static const char* szDEFGLISTAS() { return ApoyoLista::szDEFGLISTAS; }
    void Configurar(const QString& strLista = u"PRUEBA_ITEM"_s, const QString& strIdioma = u"C"_s) {
        host.Configurar(r, w, strLista, rutaIni, strIdioma);
    }
    void Cargar(const QString& strLista = u"PRUEBA_ITEM"_s) {
        Configurar(strLista);
        l().CargarDatos();
    }
    PAZ83::ctrlLista& l() { return *host.lista; }
    void EscribirIni(const QString& strTexto) {
        QFile f(rutaIni);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString s = strTexto;
        s.replace(u"\n"_s, u"\r\n"_s);
        f.write(s.toLatin1());
    }
    QByteArray bytIni() const {
        QFile f(rutaIni);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The records shown, by NIF, from the first data row.
    QStringList Nifs(int lngCuantos) {
        QStringList s;
        for (int i = 0; i < lngCuantos; ++i)
            s << l().TextMatrix(l().FirstRow() + i, 1);
        return s;
    }
    QString Seleccionado(const char* szCampo = "NIF") {
        const auto c = l().colElementoSeleccionado();
        return c ? c->Item(QString::fromLatin1(szCampo)).strCStr() : u"<unset>"_s;
    }

    Plataforma::GuionDialogosActivo dialogos;
    QTemporaryDir dir;
    QString rutaW, rutaR, rutaIni;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> r, w;
    Anfitrion host;
};

// Answers the popup menus that open, in order: an action's position in the menu (separators
// count), or -1 to dismiss it. A menu with no answer left is dismissed and fails the test.
class GuionMenus {
public:
    GuionMenus() {
        m_t.setInterval(5);
        QObject::connect(&m_t, &QTimer::timeout, [this] { Revisar(); });
        m_t.start();
    }
    ~GuionMenus() {
        EXPECT_TRUE(m_respuestas.empty()) << m_respuestas.size() << " menus expected did not open";
    }
    GuionMenus(const GuionMenus&) = delete;
    GuionMenus& operator=(const GuionMenus&) = delete;
    void Agregar(int intAccion) { m_respuestas.push_back(intAccion); }
    int lngAbiertos = 0;

private:
    void Revisar() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->property("zjVisto").isValid()) return;
        menu->setProperty("zjVisto", true);
        ++lngAbiertos;
        int intAccion = -1;
        if (m_respuestas.empty())
            ADD_FAILURE() << "unexpected menu";
        else {
            intAccion = m_respuestas.front();
            m_respuestas.pop_front();
        }
        QTimer::singleShot(0, menu, [menu, intAccion] {
            const auto acciones = menu->actions();
            if (intAccion >= 0 && intAccion < acciones.size()) {
                menu->setActiveAction(acciones[intAccion]);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
            menu->setProperty("zjVisto", QVariant());
        });
    }
    QTimer m_t;
    std::deque<int> m_respuestas;
};

// Drives the find dialog while the control's find loop serves it: each step runs when the
// dialog waits for the user (Estado 4), so it sees what the previous request did. The last
// step should close the dialog; a loop still running after the steps (or after 20 s) is closed
// and fails the test.
class GuionBusqueda {
public:
    using Paso = std::function<void(PAZ83::frmListaBuscar&)>;
    explicit GuionBusqueda(PAZ83::ctrlLista& lista) : m_lista(&lista) {
        m_reloj.start();
        m_t.setInterval(5);
        QObject::connect(&m_t, &QTimer::timeout, [this] { Revisar(); });
        m_t.start();
    }
    ~GuionBusqueda() { EXPECT_TRUE(m_pasos.empty()) << m_pasos.size() << " steps did not run"; }
    GuionBusqueda(const GuionBusqueda&) = delete;
    GuionBusqueda& operator=(const GuionBusqueda&) = delete;
    void Agregar(Paso p) { m_pasos.push_back(std::move(p)); }

private:
    void Revisar() {
        PAZ83::frmListaBuscar* d = m_lista ? m_lista->frmBusqueda() : nullptr;
        if (!d || m_booEnPaso) return;
        if (m_reloj.elapsed() > 20000) {
            ADD_FAILURE() << "the find dialog stayed open";
            m_pasos.clear();
            d->setEstado(PAZ83::frmListaBuscar::intCERRAR);
            return;
        }
        if (d->Estado() != PAZ83::frmListaBuscar::intESPERANDO) return;
        if (m_pasos.empty()) {
            ADD_FAILURE() << "the find dialog is still open after the last step";
            d->setEstado(PAZ83::frmListaBuscar::intCERRAR);
            return;
        }
        Paso p = std::move(m_pasos.front());
        m_pasos.pop_front();
        m_booEnPaso = true;
        p(*d);
        m_booEnPaso = false;
    }
    QPointer<PAZ83::ctrlLista> m_lista;
    QTimer m_t;
    QElapsedTimer m_reloj;
    std::deque<Paso> m_pasos;
    bool m_booEnPaso = false;
};

} // namespace AnfitrionLista
