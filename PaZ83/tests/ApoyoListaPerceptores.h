#pragma once
// The recipient list as the program runs it: the withholder list's fixture (records, screen
// manager, network management on, the lock database) with a saved withholder, recipient lines
// written straight into the working database, and the window opened on that withholder.
#include "ApoyoListaRetenedores.h"
#include "F_PERCEPTOR.h"
#include "F_PERCEPTOR_LISTA.h"
#include "clsRetenedor.h"
#include "ctrlLista.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace ApoyoListaPerceptores {

using namespace ApoyoListaRetenedores;

// A correct NIF of a natural person made from a number.
inline QString strNifCorrecto(int n) {
    static const char* szLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(szLetras[n % 23]);
}

// A name without digits made from a number (names with digits do not pass the check).
inline QString strNombrePrueba(int n) {
    QString s;
    for (int i = 0; i < 4; ++i, n /= 26)
        s.prepend(QLatin1Char(static_cast<char>('A' + n % 26)));
    return QStringLiteral("GARCIA ") + s + QStringLiteral(" ANA");
}

inline QString strLiteralPrueba(const QString& s) {
    QString r = s;
    r.replace(u'\'', QStringLiteral("''"));
    return u'\'' + r + u'\'';
}

class PruebaListaPerceptores : public PruebaLista {
protected:
    static constexpr const char* szRETENEDOR = "12345678Z";

    void SetUp() override {
        PruebaLista::SetUp();
        if (HasFatalFailure()) return;
        GrabarRetenedor(szRETENEDOR, "PEREZ PEREZ JUAN");
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        ventana.reset();
        PruebaLista::TearDown();
    }

    // A recipient line that passes the recipient check (its person row too); the key, amounts
    // and names may be changed to make it fail.
    void Perceptor(const QString& nifRet, const QString& nif, const QString& nombre, int codPer,
                   const QString& codRep = QStringLiteral("0"), const QString& clave = QStringLiteral("A"),
                   const QString& nombreRep = QString()) {
        ASSERT_TRUE(bd->booEjecutar(
            QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) VALUES (%1, %2, "
                           "'VIZCAYA', '48')")
                .arg(strLiteralPrueba(nif), strLiteralPrueba(codRep == u"0" ? nombre : nombreRep))));
        ASSERT_TRUE(bd->booEjecutar(
            QStringLiteral(
                "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, PRO_DES_REP, "
                "PRO_COD_REP, "
                "CLAVE_PER, SUBCLAVE, DISCAPACIDAD, CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, VAL_PERC_ESP, "
                "ING_CUEN_EFEC, ING_CUEN_REP, TOTAL_DESCEND, CANT_NO_INTEG, RETEN_PRACT, GAS_SEG_SOC, "
                "PENS_COMP_CONY) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, 0, '0', 0, 0, 12345.67, 0, 0, 0, 0, "
                "0, "
                "1234.5, 500, 0)")
                .arg(strLiteralPrueba(nifRet), strLiteralPrueba(nif), strLiteralPrueba(codRep))
                .arg(codPer)
                .arg(codRep == u"0" ? QStringLiteral("NULL") : strLiteralPrueba(nombre),
                     codRep == u"0" ? QStringLiteral("NULL") : QStringLiteral("'VIZCAYA'"),
                     codRep == u"0" ? QStringLiteral("NULL") : QStringLiteral("'48'"),
                     strLiteralPrueba(clave))));
    }
    void Perceptor(const char* nif, const char* nombre, int codPer) {
        Perceptor(U(szRETENEDOR), U(nif), U(nombre), codPer);
    }

    // The window as the main window opens it, on the withholder of that NIF.
    PAZ83::F_PERCEPTOR_LISTA& Abrir(const char* idioma = "C", const QString& nifRet = U(szRETENEDOR)) {
        ventana = std::make_unique<PAZ83::F_PERCEPTOR_LISTA>();
        auto ret = std::make_shared<Coleccion>();
        EXPECT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(*ret, nifRet));
        auto per = std::make_shared<Coleccion>();
        EXPECT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("PERCEPTOR"), *per));
        auto dec = std::make_shared<Coleccion>(Registro("DEC_Z83", {{"EJERCICIO", Variante(int32_t{2005})}}));
        ventana->Datos.booAgregar(Variante(ret), U("RETENEDOR"));
        ventana->Datos.booAgregar(Variante(per), U("PERCEPTOR"));
        ventana->Datos.booAgregar(Variante(dec), U("DEC_Z83"));
        ventana->strIdioma = U(idioma);
        ventana->resize(1000, 640);
        ventana->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        QTest::qWait(100);
        return *ventana;
    }
    PAZ83::ctrlLista& Lista() { return ventana->grdPerceptores(); }

    // NIF and mark of every row of the shown page, as the list holds them.
    QMap<QString, QString> Marcas() {
        QMap<QString, QString> r;
        if (const auto pagina = Lista().colPagina())
            for (const Variante& v : *pagina)
                if (const auto fila = v.colValor(); fila && fila->booExiste(U("NIF")))
                    r.insert(fila->Item(U("NIF")).strCStr(), fila->Item(U("MARCA")).strCStr());
        return r;
    }
    // The mark column as the grid shows it, from the first data row down.
    QStringList MarcasEnPantalla() {
        QStringList r;
        for (int32_t f = Lista().FirstRow(); f <= Lista().LastRow(); ++f)
            if (!Lista().TextMatrix(f, 0).isEmpty()) r << Lista().TextMatrix(f, 1);
        return r;
    }
    QString Seleccionado(const char* campo = "NIF") {
        const auto sel = Lista().colElementoSeleccionado();
        return sel && !sel->booVacia() ? sel->Item(U(campo)).strCStr() : QString();
    }
    void Seleccionar(const QString& nif, int codPer, const QString& codRep = QStringLiteral("0")) {
        auto sel = Coleccion::Nueva();
        Lista().InicializarColeccionSeleccion(*sel);
        PAZ83::ctrlLista::ModificarCampoElementoSel(*sel, U("NIF"), nif);
        PAZ83::ctrlLista::ModificarCampoElementoSel(*sel, U("COD_REP"), codRep);
        PAZ83::ctrlLista::ModificarCampoElementoSel(*sel, U("COD_PER"), QString::number(codPer));
        Lista().Posicionar(sel);
        ASSERT_EQ(Seleccionado(), nif);
        ASSERT_EQ(Seleccionado("COD_PER"), QString::number(codPer));
    }
    QString Msg(const char* grupo, int n, const char* idioma = "C") {
        return PAZ83::ObtenerMensaje(U(grupo), n, U(idioma));
    }
    QStringList Habilitados() {
        QStringList r;
        for (int i = 0; i < 6; ++i)
            if (ventana->Cmd(i)->isEnabled()) r << QString::number(i);
        return r;
    }

    // Runs accion on the recipient window once it is up (the list waits for it in a loop of its
    // own); a window that never shows fails the test.
    void AlAbrirsePerceptor(std::function<void(PAZ83::F_PERCEPTOR&)> accion) {
        auto* t = new QTimer(ventana.get());
        auto reloj = std::make_shared<QElapsedTimer>();
        reloj->start();
        QObject::connect(t, &QTimer::timeout, t, [this, t, accion, reloj] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* p = qobject_cast<PAZ83::F_PERCEPTOR*>(w);
                if (p && p->isVisible() && p->booActivo) {
                    t->stop();
                    t->deleteLater();
                    abiertos << p->booAlta;
                    accion(*p);
                    return;
                }
            }
            if (reloj->elapsed() > 15000) {
                t->stop();
                ADD_FAILURE() << "the recipient window did not open";
            }
        });
        t->start(10);
    }

    std::unique_ptr<PAZ83::F_PERCEPTOR_LISTA> ventana;
    QList<bool> abiertos;
};

} // namespace ApoyoListaPerceptores
