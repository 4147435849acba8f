#pragma once
// The record classes as the program runs them: the main program's managers in their globals,
// on the system's definitions database built from its scripts, and a working database copied
// from the staged template into a temporary folder for each test. Message boxes are scripted.
#include "BDPrueba.h"
#include "Coleccion.h"
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "GuionVentanas.h"
#include "Moneda.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Variante.h"
#include "clsGesValZ83.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsProcesadorFicheros.h"
#include "clsRetenedor.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace ApoyoRegistros {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

inline Moneda M(const char* s) {
    Moneda m;
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromLatin1(s), m)) << s;
    return m;
}

// The definitions database, built once for the whole run.
inline const QString& RutaDefiniciones() {
    static QTemporaryDir dir;
    static QString strRuta;
    if (strRuta.isEmpty()) {
        const QString r = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
        PruebaDefiniciones::Construir(r);
        if (QFile::exists(r)) strRuta = r;
    }
    return strRuta;
}

// A connection of the test's own to a database file, to look at and change it from outside.
class ConexionPrueba {
public:
    explicit ConexionPrueba(const QString& strRuta) {
        m_strNombre = QStringLiteral("prueba_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strNombre);
        db.setDatabaseName(strRuta);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    }
    ~ConexionPrueba() {
        {
            auto db = QSqlDatabase::database(m_strNombre, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_strNombre);
    }
    ConexionPrueba(const ConexionPrueba&) = delete;
    ConexionPrueba& operator=(const ConexionPrueba&) = delete;

    QList<QStringList> Filas(const QString& strSQL) const {
        QList<QStringList> filas;
        QSqlQuery q(QSqlDatabase::database(m_strNombre, false));
        if (!q.exec(strSQL)) {
            ADD_FAILURE() << strSQL.toStdString() << ": " << q.lastError().text().toStdString();
            return filas;
        }
        while (q.next()) {
            QStringList fila;
            for (int i = 0; i < q.record().count(); ++i)
                fila << (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            filas << fila;
        }
        return filas;
    }
    QString Valor(const QString& strSQL) const {
        const auto f = Filas(strSQL);
        return f.isEmpty() || f.first().isEmpty() ? QString() : f.first().first();
    }
    bool booEjecutar(const QString& strSQL) const {
        QSqlQuery q(QSqlDatabase::database(m_strNombre, false));
        const bool boo = q.exec(strSQL);
        EXPECT_TRUE(boo) << strSQL.toStdString() << ": " << q.lastError().text().toStdString();
        return boo;
    }

private:
    QString m_strNombre;
};

// The whole content of the tables of the working database, for "nothing changed" checks.
inline QStringList Contenido(const ConexionPrueba& c) {
    QStringList r;
    for (const char* t :
         {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"}) {
        for (const auto& f : c.Filas(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t))))
            r << QLatin1String(t) + u':' + f.join(u'|');
    }
    r.sort();
    return r;
}

// Field name -> (first position from 0, length), per record type, read from a record format
// definition file: the places where another program finds each field.
inline QHash<QString, QHash<QString, std::pair<int, int>>> Disposicion(const QString& strFichero) {
    QHash<QString, QHash<QString, std::pair<int, int>>> r;
    QFile f(strFichero);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << strFichero.toStdString();
    const QString texto = QStringDecoder("windows-1252").decode(f.readAll());
    QHash<QString, int> pos;
    for (const QString& linea : texto.split(QStringLiteral("\r\n"))) {
        if (linea.startsWith(u'|') || linea.trimmed().isEmpty()) continue;
        const QStringList c = linea.split(u'|');
        const QString tipo = c.value(0).trimmed(), campo = c.value(2).trimmed();
        const int lon = c.value(4).trimmed().toInt();
        r[tipo][campo] = {pos[tipo], lon};
        pos[tipo] += lon;
    }
    return r;
}

class PruebaRegistros : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(RutaDefiniciones().isEmpty());
        ASSERT_TRUE(dir.isValid());
        strRutaW = dir.filePath(QStringLiteral("PAZ83W05.MDB"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/PAZ83W05.MDB"), strRutaW));
        QFile::setPermissions(strRutaW, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        using namespace PAZ83;
        goInterfazAlmacLectura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(goInterfazAlmacLectura->booConectar(RutaDefiniciones(), false, true));
        goInterfazAlmacEscritura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(goInterfazAlmacEscritura->booConectar(strRutaW, false, false));
        goGestorMensajes = std::make_unique<ZJ05_GESMES::clsGestorMensajes>();
        ASSERT_TRUE(goGestorMensajes->booInicializar(RutaDefiniciones(), QStringLiteral("CON"),
                                                     QStringLiteral("CON")));
        goGestorObjetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
        {
            ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
            ASSERT_TRUE(goGestorObjetos->booCargarGestorObjetos(origen));
        }
        gcolListas = Coleccion::Nueva();
        ASSERT_TRUE(booCargarListas());
        goGestorErrores = ZJ05_GESERR::clsGestorErrores::Nuevo();
        goGestorErrores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        goGestorErrores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        goGestorErrores->strTablaObjetos(QStringLiteral("OBJETOS"));
        goGestorErrores->strBDL(RutaDefiniciones());
        ASSERT_TRUE(goGestorErrores->booInicializar());
        goValidaciones = std::make_unique<ZJ05_GesVal::clsGesValZ83>();
        ASSERT_TRUE(goValidaciones->booInicializar(goGestorObjetos, gcolListas, QStringLiteral("PRESENTADOR"),
                                                   QStringLiteral("RETENEDOR"), QStringLiteral("DEC_Z83"),
                                                   QStringLiteral("PERCEPTOR"), QStringLiteral("DEC_K4R"),
                                                   QStringLiteral("OTROS"), QStringLiteral("Titulo")));
        goGestorConexSQL = std::make_unique<ZJ05_GesSQL::clsGestorConexSQL>();
        {
            ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*goInterfazAlmacLectura);
            ASSERT_TRUE(goGestorConexSQL->booCargarConexiones(origen));
        }
        goFicherosZ83 = std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>();
        ASSERT_TRUE(goFicherosZ83->booFormatos_Cargar(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT")));
        ASSERT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
        bd = std::make_unique<ConexionPrueba>(strRutaW);
    }

    // A start of the program on the working database as fn leaves it (damaged, say): every
    // connection of the test's to it closed first, so that nothing this process knew of the file
    // holds; then the storage object opened again as the start opens it, its check included.
    void ReabrirTrabajo(const std::function<void(const QString&)>& fn) {
        bd.reset();
        PAZ83::SentenciasRegistro::LiberarSentencias();
        PAZ83::goInterfazAlmacEscritura->CerrarBD();
        fn(strRutaW);
        ASSERT_TRUE(PAZ83::goInterfazAlmacEscritura->booConectar(strRutaW, false, false));
        ASSERT_TRUE(PAZ83::goInterfazAlmacEscritura->booComprobarIntegridad());
        bd = std::make_unique<ConexionPrueba>(strRutaW);
    }

    void TearDown() override {
        using namespace PAZ83;
        bd.reset();
        SentenciasRegistro::LiberarSentencias();
        goFicherosZ83.reset();
        goGestorConexSQL.reset();
        goValidaciones.reset();
        goGestorErrores.reset();
        gcolListas.reset();
        goGestorObjetos.reset();
        goGestorMensajes.reset();
        if (goInterfazAlmacEscritura) goInterfazAlmacEscritura->CerrarBD();
        goInterfazAlmacEscritura.reset();
        if (goInterfazAlmacLectura) goInterfazAlmacLectura->CerrarBD();
        goInterfazAlmacLectura.reset();
    }

    // A new value record of the object with the given values.
    static Coleccion Registro(const char* objeto,
                              std::initializer_list<std::pair<const char*, Variante>> valores) {
        Coleccion r;
        EXPECT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U(objeto), r)) << objeto;
        for (const auto& [campo, valor] : valores)
            EXPECT_TRUE(PAZ83::goGestorObjetos->AsignarValor(U(objeto), U(campo), valor, r)) << campo;
        return r;
    }
    static void Poner(Coleccion& r, const char* objeto, const char* campo, const Variante& valor) {
        EXPECT_TRUE(PAZ83::goGestorObjetos->AsignarValor(U(objeto), U(campo), valor, r)) << campo;
    }
    static QString Texto(const Coleccion& r, const char* objeto, const char* campo) {
        QString s;
        EXPECT_TRUE(PAZ83::goGestorObjetos->RecuperarValor(U(objeto), U(campo), s, r)) << campo;
        return s;
    }
    static int32_t Entero(const Coleccion& r, const char* objeto, const char* campo) {
        int32_t n = 0;
        EXPECT_TRUE(PAZ83::goGestorObjetos->RecuperarValor(U(objeto), U(campo), n, r)) << campo;
        return n;
    }
    static Moneda Importe(const Coleccion& r, const char* objeto, const char* campo) {
        Moneda m;
        EXPECT_TRUE(PAZ83::goGestorObjetos->RecuperarValor(U(objeto), U(campo), m, r)) << campo;
        return m;
    }
    // A value record set holding copies of the records, shared so that a save's changes show.
    static Coleccion
    Conjunto(std::initializer_list<std::pair<const char*, std::shared_ptr<Coleccion>>> recs) {
        Coleccion set;
        for (const auto& [objeto, rec] : recs)
            set.booAgregar(Variante(rec), U(objeto));
        return set;
    }
    static std::shared_ptr<Coleccion> Compartido(Coleccion r) {
        return std::make_shared<Coleccion>(std::move(r));
    }
    // A complete withholder record (address, contact) of that NIF and name.
    static Coleccion RetenedorCompleto(const char* nif, const char* nombre) {
        return Registro("RETENEDOR", {{"NIF", Variante(U(nif))},
                                      {"NOMBRE", Variante(U(nombre))},
                                      {"SIGLAS", Variante(U("CL"))},
                                      {"VIA", Variante(U("MAYOR"))},
                                      {"NUMERO", Variante(int32_t{12})},
                                      {"PROVINCIA", Variante(U("VIZCAYA"))},
                                      {"PROVINCIA_COD", Variante(U("48"))},
                                      {"MUNICIPIO", Variante(U("BILBAO"))},
                                      {"MUNICIPIO_COD", Variante(int32_t{20})},
                                      {"CP", Variante(U("48001"))},
                                      {"TIPO_CONTACTO", Variante(U("O"))},
                                      {"NOM_CONTACTO", Variante(U("GARCIA LOPEZ ANA"))},
                                      {"TEL_CONTACTO", Variante(U("944000000"))}});
    }
    // A withholder of that NIF and name, stored as a new one by its record class; the record
    // comes back in p_Retenedor.
    static bool booRetenedorGrabado(std::shared_ptr<Coleccion>& p_Retenedor, const char* nif,
                                    const char* nombre) {
        p_Retenedor =
            Compartido(Registro("RETENEDOR", {{"NIF", Variante(U(nif))}, {"NOMBRE", Variante(U(nombre))}}));
        Coleccion set = Conjunto({{"RETENEDOR", p_Retenedor}});
        return PAZ83::clsRetenedor().booMEM_BAS(set, true, U("C"));
    }

    // The texts of the boxes shown, and forget them.
    QStringList Cajas() {
        QStringList r;
        for (const auto& c : guion->cajas)
            r << c.strTitulo + QStringLiteral(": ") + c.strTexto;
        guion->cajas.clear();
        return r;
    }

    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir dir;
    QString strRutaW;
    std::unique_ptr<ConexionPrueba> bd;
};

// The record windows driven as the user drives them: their text boxes are a control array of
// formatted boxes ("txt" unless the window names them otherwise).
namespace Ventanas {

inline PAZ83::ctlTextBox* Caja(QWidget& w, int i, const QString& strNombre = QStringLiteral("txt")) {
    return ZJTest::Control<PAZ83::ctlTextBox>(&w, strNombre, i);
}
inline QLineEdit* Interior(QWidget& w, int i, const QString& strNombre = QStringLiteral("txt")) {
    PAZ83::ctlTextBox* c = Caja(w, i, strNombre);
    return c ? c->findChild<QLineEdit*>(QStringLiteral("txt")) : nullptr;
}
inline QString TextoCaja(QWidget& w, int i, const QString& strNombre = QStringLiteral("txt")) {
    PAZ83::ctlTextBox* c = Caja(w, i, strNombre);
    return c ? c->Text() : QStringLiteral("<sin caja>");
}
// The index of the box that has the focus; -1 when none.
inline int CajaConFoco(QWidget& w, const QString& strNombre = QStringLiteral("txt")) {
    QWidget* f = QApplication::focusWidget();
    for (PAZ83::ctlTextBox* c : w.findChildren<PAZ83::ctlTextBox*>(strNombre))
        if (f && (f == c || c->isAncestorOf(f))) return c->property("Index").toInt();
    return -1;
}
inline QAbstractButton* Boton(QWidget& w, const char* nombre, int i) {
    return ZJTest::Control<QAbstractButton>(&w, QLatin1String(nombre), i);
}

// Key presses carrying each character (also those outside ASCII, which QTest cannot name).
inline void TeclearCaracteres(QWidget* w, const QString& s) {
    for (const QChar ch : s) {
        QKeyEvent pulsar(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &pulsar);
        QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &soltar);
    }
}

// How a window's boxes are typed into: their name, the text as key presses of each character
// (else QTest's key clicks), and the key that leaves the box.
struct Tecleo {
    QString strNombre = QStringLiteral("txt");
    bool booCaracteres = false;
    Qt::Key teclaSalida = Qt::Key_Tab;
};

// Types into a box as the user does: the focus comes to it (its text selected), the keys replace
// the text, and the leaving key leaves it.
inline void Escribir(QWidget& w, int i, const QString& s, const Tecleo& t = {}) {
    QLineEdit* in = Interior(w, i, t.strNombre);
    ASSERT_NE(in, nullptr) << i;
    in->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    in->selectAll();
    if (s.isEmpty())
        QTest::keyClick(in, Qt::Key_Delete);
    else if (t.booCaracteres)
        TeclearCaracteres(in, s);
    else
        QTest::keyClicks(in, s);
    QTest::keyClick(in, t.teclaSalida);
    QCoreApplication::processEvents();
}

// A capture of the window when ZJ_CAPTURAS names a folder.
inline void Guardar(QWidget& w, const QString& strNombre) {
    const QString strCarpeta = qEnvironmentVariable("ZJ_CAPTURAS");
    if (strCarpeta.isEmpty()) return;
    QDir().mkpath(strCarpeta);
    w.grab().save(QDir(strCarpeta).filePath(strNombre + QStringLiteral(".png")));
}

} // namespace Ventanas

} // namespace ApoyoRegistros
