#pragma once
// The query engine as a screen drives it: the program's managers on the system's definitions
// database and a copy of the working database's template (ApoyoRegistros), a definitions database
// of the test's own for its query screens, a fixture table and small windows with the criteria
// boxes, buttons, status line and result list that the engine works on.
#include "ApoyoRegistros.h"
#include "BaseDatos.h"
#include "Carpetas.h"
#include "MotorBD.h"
#include "TestSupport.h"
#include "clsConsultas.h"
#include "clsModeloConsulta.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

#include <map>
#include <optional>

namespace PAZ83 {

// The engine's private parts, for the tests.
struct AccesoPruebasConsultas {
    static bool booGenerar(clsConsultas& c, iFormularioConsulta& f, QString& strSQL, QString& strRecuento,
                           std::vector<Plataforma::Variante>& valores) {
        clsConsultas::SentenciaConsulta s;
        const bool boo = c.booGenerarConsulta(f, s);
        strSQL = s.strSQL;
        strRecuento = s.strRecuento;
        valores = s.valores;
        return boo;
    }
    static QString strAjustarCadena(clsConsultas& c, const QString& s, int32_t n, const QString& a) {
        return c.strAjustarCadena(s, n, a);
    }
    static int16_t intIdxColSalida(const clsConsultas& c, int16_t n) { return c.intIdxColSalida(n); }
    static bool& booAnchuraExcedida(clsConsultas& c) { return c.booAnchuraExcedida; }
    static int32_t lngTotalRegistros(const clsConsultas& c) { return c.lngTotalRegistros; }
    static Plataforma::Coleccion& colOrdenConsulta(clsConsultas& c) { return c.colOrdenConsulta; }
    static Plataforma::Coleccion& colCamposOrdenables(clsConsultas& c) { return c.colCamposOrdenables; }
    static std::vector<std::pair<QString, Plataforma::Moneda>> Totales(const clsConsultas& c) {
        std::vector<std::pair<QString, Plataforma::Moneda>> r;
        for (const auto& t : c.m_totales)
            r.emplace_back(t.strDescripcion, t.curValor);
        return r;
    }
    static BFG_IMP::clsImpresora& Impresora(clsConsultas& c) { return c.m_Impresora; }
    static std::pair<int32_t, int32_t> TamañoMinimo(const clsConsultas& c) {
        return {c.intAnchoMinimo, c.intAltoMinimo};
    }
};

} // namespace PAZ83

namespace PruebaConsultas {

using ApoyoRegistros::U;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// A query screen: its criteria boxes ("Txt", created in the order given, so that the control
// order may differ from the indexes), the buttons "Cmd" 1 (print) and 4 (sort), the status line
// "lblEstado" 0, the result list "Lis" 0 and a combo "Cbo" 0.
class VentanaConsulta : public QWidget, public PAZ83::iFormularioConsulta {
public:
    VentanaConsulta(const QString& strNombre, const std::vector<int>& cajas) {
        setObjectName(strNombre);
        setWindowTitle(QStringLiteral("Consulta de prueba"));
        resize(631, 515);
        for (int i : cajas) {
            auto* t = new PAZ83::ctlTextBox(this);
            t->setObjectName(QStringLiteral("Txt"));
            t->setProperty("Index", i);
        }
        for (int i : {1, 4}) {
            auto* b = new QPushButton(this);
            b->setObjectName(QStringLiteral("Cmd"));
            b->setProperty("Index", i);
            b->setEnabled(false);
        }
        estado = new QLabel(this);
        estado->setObjectName(QStringLiteral("lblEstado"));
        estado->setProperty("Index", 0);
        lista = new QTableView(this);
        lista->setObjectName(QStringLiteral("Lis"));
        lista->setProperty("Index", 0);
        combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Cbo"));
        combo->setProperty("Index", 0);
    }
    QWidget& Formulario() override { return *this; }
    bool booDesarrollo() const override { return desarrollo; }

    PAZ83::ctlTextBox* Caja(int i) {
        return ZJTest::Control<PAZ83::ctlTextBox>(this, QStringLiteral("Txt"), i);
    }
    void Poner(int i, const QString& s) {
        ASSERT_NE(Caja(i), nullptr) << i;
        Caja(i)->setText(s);
    }
    void Vaciar() {
        for (auto* c : findChildren<PAZ83::ctlTextBox*>(QStringLiteral("Txt")))
            c->setText(QString());
    }
    QPushButton* Boton(int i) { return ZJTest::Control<QPushButton>(this, QStringLiteral("Cmd"), i); }
    const PAZ83::clsModeloConsulta* Modelo() const {
        return dynamic_cast<const PAZ83::clsModeloConsulta*>(lista->model());
    }
    // The rows of the list as they show, cells joined by "|".
    QStringList Filas() const {
        QStringList r;
        const QAbstractItemModel* m = lista->model();
        if (!m) return r;
        for (int f = 0; f < m->rowCount(); ++f) {
            QStringList celdas;
            for (int c = 0; c < m->columnCount(); ++c)
                celdas << m->data(m->index(f, c)).toString();
            r << celdas.join(u'|');
        }
        return r;
    }

    bool desarrollo = false;
    QLabel* estado = nullptr;
    QTableView* lista = nullptr;
    QComboBox* combo = nullptr;
};

// A selection field definition and an output column definition of a test screen.
struct Seleccion {
    int indice;
    const char* columna;
    const char* tipo;
    const char* operador;
    const char* especial = "";
};
struct Salida {
    const char* columna;
    const char* tipo;
    const char* alineacion = "I";
    int anchoImpreso = 10;
    const char* totalizar = "";
    const char* invisible = "";
    const char* desCas = nullptr; // the column's name when null
    const char* abrCas = nullptr;
    const char* desEus = nullptr;
    const char* abrEus = nullptr;
    const char* anchoPantalla = "900";
};

// The test's screen "F_PRUEBA" over the fixture table PRUEBA_DATOS: a number, a name, a date, a
// number column, an amount, an amount of four decimals and a hidden totalled amount.
inline std::vector<Seleccion> SeleccionPrueba() {
    return {{0, "NOMBRE", "TXT", "="},    {1, "FECHA", "FEC", "="},  {2, "IMPORTE", "IMP", ">="},
            {3, "IMPORTE4", "CUR4", "="}, {4, "NUMERO", "NUM", "="}, {5, "NOMBRE", "TXT", "LIKE"}};
}
inline std::vector<Salida> SalidaPrueba() {
    return {{"ID", "NUM", "D", 4},
            {"NOMBRE", "TXT", "I", 20},
            {"FECHA", "FEC", "C", 10},
            {"NUMERO", "NUM", "D", 6},
            {"IMPORTE", "IMP", "D", 14, "S", "", "Importe", "Imp.", "Zenbatekoa", "Zenb."},
            {"IMPORTE4", "CUR4", "D", 0},
            {"OCULTO", "IMP", "D", 10, "S", "S", "Oculto", "Ocu.", "Ezkutua", "Ezk."}};
}

class PruebaConsultas : public ApoyoRegistros::PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(carpetaPrograma.isValid());
        ASSERT_TRUE(carpetaPDF.isValid());
        Plataforma::FijarCarpetaPrograma(carpetaPrograma.path());
        impresora = std::make_unique<ZJTest::Entorno>("ZJ_IMPRESORA", "PDF");
        pdf = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", carpetaPDF.path().toUtf8());

        // The test's definitions database: the two query tables, without the shipped data's checks,
        // so that the engine's own checks can be reached.
        strRutaDefiniciones = dir.filePath(QStringLiteral("DEFINICIONES.MDB"));
        {
            QFile f(strRutaDefiniciones);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        defs = std::make_unique<ApoyoRegistros::ConexionPrueba>(strRutaDefiniciones);
        defs->booEjecutar(QStringLiteral("CREATE TABLE CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA TEXT, "
                                         "INDICE, NOMBRE_BD TEXT, DESCRIPCION TEXT,"
                                         " TIPO_DATO_BD TEXT, ESPECIAL TEXT, OPERADOR TEXT)"));
        defs->booEjecutar(
            QStringLiteral("CREATE TABLE CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA TEXT, ORDEN INTEGER, "
                           "NOMBRE_BD TEXT, DES_CAS TEXT,"
                           " DES_CAS_ABR TEXT, DES_EUS TEXT, DES_EUS_ABR TEXT, ALINEACION TEXT, LONGITUD "
                           "INTEGER, TIPO_DATO TEXT,"
                           " ANCHURA_PAN TEXT, ANCHURA_IMP TEXT, TOTALIZAR TEXT, INVISIBLE TEXT)"));
        DefinirPantalla(QStringLiteral("F_PRUEBA"), SeleccionPrueba(), SalidaPrueba());

        // The fixture table of the working database, with nulls and negative amounts.
        bd->booEjecutar(
            QStringLiteral("CREATE TABLE PRUEBA_DATOS (ID INTEGER, NOMBRE TEXT, FECHA TEXT, NUMERO,"
                           " IMPORTE NUMERIC, IMPORTE4 NUMERIC, OCULTO NUMERIC)"));
        bd->booEjecutar(QString::fromUtf8("INSERT INTO PRUEBA_DATOS VALUES"
                                          " (1, 'GARCIA LOPEZ, ANA', '2005-02-01', 2005, 1234.5, 1.2345, 10),"
                                          " (2, 'O''NEILL', NULL, NULL, NULL, NULL, -2.5),"
                                          " (3, ' IBARRA ', '2005-12-31', 12.5, -99.99, -0.0001, NULL),"
                                          " (4, NULL, '2004-07-15', 0, 0, 0, 1000000),"
                                          " (5, '50% DESCUENTO', '2005-02-01', 7, 7, 7, 0.01),"
                                          " (6, 'MUÑOZ_ÑU', NULL, -3, 1500.25, 1234.5678, NULL)"));
    }

    void TearDown() override {
        defs.reset();
        pdf.reset();
        impresora.reset();
        Plataforma::FijarCarpetaPrograma(QString());
        PruebaRegistros::TearDown();
    }

    // Replaces the definitions of a screen in the test's definitions database.
    void DefinirPantalla(const QString& strPantalla, const std::vector<Seleccion>& sel,
                         const std::vector<Salida>& sal) {
        const QString p = strPantalla;
        defs->booEjecutar(
            QStringLiteral("DELETE FROM CONSULTA_CAMPOS_SELECCION WHERE NOMBRE_PANTALLA='%1'").arg(p));
        defs->booEjecutar(
            QStringLiteral("DELETE FROM CONSULTA_CAMPOS_SALIDA WHERE NOMBRE_PANTALLA='%1'").arg(p));
        for (const Seleccion& s : sel)
            defs->booEjecutar(
                QStringLiteral("INSERT INTO CONSULTA_CAMPOS_SELECCION VALUES ('%1', '%2', '%3', 'd',"
                               " '%4', '%5', '%6')")
                    .arg(p)
                    .arg(s.indice)
                    .arg(U(s.columna), U(s.tipo), U(s.especial), U(s.operador)));
        int n = 0;
        for (const Salida& s : sal) {
            ++n;
            const QString c = U(s.columna);
            defs->booEjecutar(
                QStringLiteral(
                    "INSERT INTO CONSULTA_CAMPOS_SALIDA VALUES ('%1', %2, '%3', '%4', '%5', '%6', '%7',"
                    " '%8', 20, '%9', '%10', '%11', '%12', '%13')")
                    .arg(p)
                    .arg(n)
                    .arg(c, s.desCas ? U(s.desCas) : c, s.abrCas ? U(s.abrCas) : QString(),
                         s.desEus ? U(s.desEus) : c + QStringLiteral("_E"),
                         s.abrEus ? U(s.abrEus) : QString(), U(s.alineacion), U(s.tipo))
                    .arg(U(s.anchoPantalla))
                    .arg(s.anchoImpreso)
                    .arg(U(s.totalizar), U(s.invisible)));
        }
    }

    // The engine of a screen over a data source, with its databases opened as the screen opens
    // them, reading its definitions from the test's definitions database (or the system's).
    std::unique_ptr<PAZ83::clsConsultas> Motor(const QString& strFuente,
                                               const QString& strIdioma = QStringLiteral("C"),
                                               bool booDefinicionesSistema = false) {
        if (!booDefinicionesSistema) {
            PAZ83::goInterfazAlmacLectura->CerrarBD();
            EXPECT_TRUE(PAZ83::goInterfazAlmacLectura->booConectar(strRutaDefiniciones, false, true));
        }
        auto c = std::make_unique<PAZ83::clsConsultas>();
        c->strIdioma = strIdioma;
        c->strConsultaDatos = strFuente;
        c->StrFicheroINI = QStringLiteral("PAZ83_2005.INI");
        c->strTituloModelo = QStringLiteral("MODELO Z83");
        c->strTituloImpreso = QStringLiteral("LISTADO DE PRUEBA");
        c->strTituloNumRegs = QStringLiteral("Registros:");
        c->Reloj = [] { return QDateTime(QDate(2006, 3, 5), QTime(10, 11, 12)); };
        ZJ05_GESBAS::ErrorBD error;
        c->DtbEscritura = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strRutaW, false, true, error);
        EXPECT_TRUE(c->DtbEscritura) << error.strDescripcion.toStdString();
        c->DtbLectura = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(
            booDefinicionesSistema ? ApoyoRegistros::RutaDefiniciones() : strRutaDefiniciones, false, true,
            error);
        EXPECT_TRUE(c->DtbLectura) << error.strDescripcion.toStdString();
        return c;
    }

    // The test screen with boxes 0 to 5 and 9, created in reverse order.
    static std::unique_ptr<VentanaConsulta> Ventana(const QString& strNombre = QStringLiteral("F_PRUEBA")) {
        return std::make_unique<VentanaConsulta>(strNombre, std::vector<int>{9, 5, 4, 3, 2, 1, 0});
    }

    // The main INI file of the program folder.
    QString strIni() const { return QDir(carpetaPrograma.path()).filePath(QStringLiteral("PAZ83_2005.INI")); }

    // The PDF files printed so far.
    QStringList PDFs() const {
        QStringList r;
        for (const QString& s :
             QDir(carpetaPDF.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            r << QDir(carpetaPDF.path()).filePath(s);
        return r;
    }

    QTemporaryDir carpetaPrograma;
    QTemporaryDir carpetaPDF;
    std::unique_ptr<ZJTest::Entorno> impresora;
    std::unique_ptr<ZJTest::Entorno> pdf;
    QString strRutaDefiniciones;
    std::unique_ptr<ApoyoRegistros::ConexionPrueba> defs;
};

// Two withholders; the first with four recipients (one under a representative, one in Ceuta
// or Melilla, a negative amount), the second with one.
inline void DatosPerceptores(const ApoyoRegistros::ConexionPrueba& bd) {
    using namespace Qt::Literals::StringLiterals;
    bd.booEjecutar(u"INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) VALUES"
                   " ('A11111111', 'EMPRESA UNO', '48'), ('B22222222', 'EMPRESA DOS', '20'),"
                   " ('11111111H', 'GARCIA PEREZ JUAN', '48'), ('22222222J', 'LOPEZ GARCIA ANA', '20'),"
                   " ('33333333P', 'ZUBIA MIKEL', '01'), ('44444444A', 'ETXEBERRIA JON', '48')"_s);
    bd.booEjecutar(u"INSERT INTO RETENEDOR (NIF) VALUES ('A11111111'), ('B22222222')"_s);
    bd.booEjecutar(
        u"INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, PRO_COD_REP, CLAVE_PER, "
        u"SUBCLAVE,"
        " DISCAPACIDAD, CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, VAL_PERC_ESP, ING_CUEN_EFEC,"
        " ING_CUEN_REP, CANT_NO_INTEG, PENS_COMP_CONY, GAS_SEG_SOC) VALUES"
        " ('A11111111', '11111111H', '0', 1, NULL, NULL, 'A', 0, '1', 0, 0, 1500.25, 300, NULL, 10, 0, "
        "0, 0, 95.3),"
        " ('A11111111', '22222222J', '0', 2, NULL, NULL, 'B', 1, NULL, 1, 2004, 99.99, 15, 0, 0, 0, 0, "
        "0, 0),"
        " ('A11111111', '44444444A', '1', 3, 'GARCIA MENOR LUIS', '20', 'A', 0, '2', 0, 0, 250, 20.5, 7, "
        "0, 0,"
        " 0, 0, 0),"
        " ('A11111111', '33333333P', '0', 4, NULL, NULL, 'L', 3, NULL, 0, 0, -50, -7.5, 0, 0, 0, 0, 0, "
        "0),"
        " ('B22222222', '11111111H', '0', 5, NULL, NULL, 'A', 0, NULL, 0, 0, 9999, 1000, 0, 0, 0, 0, 0, 0)"_s);
}

// The output of a tool; fails the test when it does not end well.
inline QString strEjecutar(const QString& strPrograma, const QStringList& argumentos) {
    const QString strRuta = QStandardPaths::findExecutable(strPrograma);
    EXPECT_FALSE(strRuta.isEmpty()) << strPrograma.toStdString() << " is not installed";
    QProcess p;
    p.start(strRuta, argumentos);
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The rows of an sqlite3 -csv query, each row's fields joined by "|" (fields in quotes read as
// CSV reads them).
inline QStringList FilasCSV(const QString& strBD, const QString& strSQL) {
    const QString s = strEjecutar(QStringLiteral("sqlite3"), {QStringLiteral("-csv"), strBD, strSQL});
    QStringList filas;
    QStringList campos;
    QString campo;
    bool booComillas = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (booComillas) {
            if (c == u'"' && i + 1 < s.size() && s[i + 1] == u'"') {
                campo += c;
                ++i;
            } else if (c == u'"') {
                booComillas = false;
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            booComillas = true;
        } else if (c == u',') {
            campos << campo;
            campo.clear();
        } else if (c == u'\n') {
            campos << campo;
            campo.clear();
            filas << campos.join(u'|');
            campos.clear();
        } else if (c != u'\r') {
            campo += c;
        }
    }
    return filas;
}

// A number that sqlite3 wrote with printf('%.Nf') in the list's form: "." between thousands, ","
// before the decimals.
inline QString strFormaLista(const QString& strNumero) {
    QString entero = strNumero.section(u'.', 0, 0);
    const QString decimales = strNumero.section(u'.', 1);
    const bool booNegativo = entero.startsWith(u'-');
    if (booNegativo) entero.remove(0, 1);
    for (int p = static_cast<int>(entero.size()) - 3; p > 0; p -= 3)
        entero.insert(p, u'.');
    return (booNegativo ? QStringLiteral("-") : QString()) + entero + u',' + decimales;
}

} // namespace PruebaConsultas
