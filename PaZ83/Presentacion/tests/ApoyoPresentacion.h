#pragma once
// The submission run as the program runs it: the record fixture with the network manager, a
// program folder holding the definitions database, the print module's definition files and a
// print module in MODIMP/ZJMZ8305, a temporary folder of the test's own (TMPDIR), the
// presentation manager loaded as the main window's command loads it, and the run's windows
// answered by script.
//
// The print module is, unless a test installs another one, a fake: a script that starts this
// test binary as the module (DISABLED_ModuloFalso.Ejecutar), which records its argument and the
// values it reads from the parameter file through the shipped mapping "PAR_ENTRADA.TXT", copies
// the data and marks files it was handed, writes the errors file the test gave it and ends with
// the status the test asks for.
#include "ApoyoListaRetenedores.h"
#include "ClsPresentacion.h"
#include "SentenciasRegistro.h"
#include "CodePage.h"
#include "GuionVentanas.h"
#include "Ini.h"
#include "TestSupport.h"
#include "clsArbolErrores.h"
#include "clsDeclaracion.h"
#include "clsGesPresentacion.h"
#include "clsPerceptor.h"
#include "clsPresentador.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <limits>
#include <map>

namespace ApoyoPresentacion {

using namespace ApoyoListaRetenedores;

// Closes the errors-file window whenever it opens (only a module that reports a serious entry
// opens it), before the window script takes it for one it did not expect.
class CerrarFicheroMostrado : public QObject {
public:
    bool booVisto = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == u"F_MOSTRAR") {
            if (auto* d = qobject_cast<QDialog*>(o)) {
                booVisto = true;
                d->setProperty("zjGuionDesde", std::numeric_limits<qint64>::max() / 2);
                QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
            }
        }
        return false;
    }
};

// The run's own steps, reachable.
class ClsPresentacionPrueba : public PAZ83::ClsPresentacion {
public:
    using ClsPresentacion::AcumularCalculo;
    using ClsPresentacion::booActualizarTabla;
    using ClsPresentacion::booGuardarRegistros;
    using ClsPresentacion::booHayErrorGrave;
    using ClsPresentacion::ConvertirImportesNegativos;
    using ClsPresentacion::MoverFichero;
};

// A NIF of a natural person from its number.
inline QString Nif(int n) {
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[n % 23]);
}

// What the fake print module recorded of its last run.
struct VistoPorModulo {
    bool booEjecutado = false;
    QStringList argumentos;
    // Parameter name -> value, as the mapping reads them; "QVS" and "MARCAS" besides.
    std::map<QString, QString> valores;
    QByteArray bytDatos;
    QByteArray bytMarcas;
};

// The data file's records as the shipped "F_ENT.TXT" lays them out, read here on its own.
struct RegistrosEnt {
    QHash<QString, QHash<QString, std::pair<int, int>>> campos;

    // A record's whole width.
    int Ancho(const QString& strTipo) const {
        int n = 0;
        for (const auto& c : campos.value(strTipo))
            n = std::max(n, c.first + c.second);
        return n;
    }
    // A field of a line whose record type is its first character.
    QString Campo(const QByteArray& bytLinea, const char* campo) const {
        const auto f = campos.find(QString(QChar(bytLinea.at(0))));
        if (f == campos.end()) return QStringLiteral("<sin formato>");
        const auto c = f->find(U(campo));
        if (c == f->end()) return QStringLiteral("<sin campo>");
        return Plataforma::strDesdeAnsi(bytLinea.mid(c->first, c->second));
    }
};

// Read and written by its owner only.
inline bool booSoloUsuario(const QString& strFichero) {
    const QFileDevice::Permissions p = QFile::permissions(strFichero);
    const QFileDevice::Permissions otros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner) && !(p & otros);
}

// The lines of a data file, each ended by CR LF (false when one is not).
inline bool booLineas(const QByteArray& bytDatos, QList<QByteArray>& lineas) {
    lineas.clear();
    if (bytDatos.isEmpty()) return true;
    if (!bytDatos.endsWith("\r\n")) return false;
    for (const QByteArray& l : bytDatos.chopped(2).split('\n')) {
        const QByteArray sin = l.endsWith('\r') ? l.chopped(1) : l;
        if (sin.contains('\r')) return false;
        lineas << sin;
    }
    return bytDatos.count("\r\n") == lineas.size() && bytDatos.count('\n') == lineas.size();
}
inline QByteArray Tipos(const QList<QByteArray>& lineas) {
    QByteArray t;
    for (const QByteArray& l : lineas)
        t += l.left(1);
    return t;
}

class PruebaPresentacion : public PruebaLista {
protected:
    void SetUp() override {
        PruebaLista::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strPrograma + "/PAZ83R05.MDB"));
        strModulo = strPrograma + "/MODIMP";
        CopiarDelStage(U("MODIMP/_PRN"), strModulo + "/_PRN");
        if (HasFatalFailure()) return;
        strTemporal = dir.filePath("tmp");
        ASSERT_TRUE(QDir().mkpath(strTemporal));
        tmpdir = std::make_unique<ZJTest::Entorno>("TMPDIR", strTemporal.toUtf8());
        InstalarModuloFalso();
        ent.campos = Disposicion(strModulo + "/_PRN/F_ENT.TXT");
        ASSERT_FALSE(ent.campos.isEmpty());
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        if (gp) gp->Cerrar();
        gp.reset();
        tmpdir.reset();
        PruebaLista::TearDown();
    }

    // The files of a folder of the staged program folder into p_strHasta (made when missing).
    void CopiarDelStage(const QString& p_strDesde, const QString& p_strHasta) {
        ASSERT_TRUE(QDir().mkpath(p_strHasta));
        const QString strDesde = strStage() + u'/' + p_strDesde;
        for (const QString& f : QDir(strDesde).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(strDesde + u'/' + f, p_strHasta + u'/' + f)) << f.toStdString();
    }

    // ---- The print module ----
    void InstalarModuloFalso(const QString& strNombre = QStringLiteral("ZJMZ8305")) {
        const QString strScript = strModulo + "/" + strNombre;
        QFile::remove(strScript);
        const QByteArray bytScript = "#!/bin/sh\nZJ_MODULO_CARPETA='" + strModulo.toUtf8() +
                                     "' ZJ_MODULO_NARGS=\"$#\" ZJ_MODULO_ARG1=\"$1\" exec '" +
                                     QCoreApplication::applicationFilePath().toUtf8() +
                                     "' --gtest_also_run_disabled_tests "
                                     "--gtest_filter=DISABLED_ModuloFalso.Ejecutar >/dev/null\n";
        ASSERT_TRUE(ZJTest::EscribirBytes(strScript, bytScript));
        QFile::setPermissions(strScript, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Another program as the module (the staged one, for instance).
    void InstalarModulo(const QString& strRuta, const QString& strNombre = QStringLiteral("ZJMZ8305")) {
        const QString strDestino = strModulo + "/" + strNombre;
        QFile::remove(strDestino);
        ASSERT_TRUE(QFile::copy(strRuta, strDestino)) << strRuta.toStdString();
        QFile::setPermissions(strDestino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The staged module of that folder ("MODIMP", "MK4R"; or the program the variable names) with its
    // page pictures, as an installation holds it.
    void InstalarModuloEscenario(const char* szCarpeta, const QString& strNombre, const char* szVariable) {
        InstalarModulo(qEnvironmentVariable(szVariable, strStage() + u'/' + U(szCarpeta) + u'/' + strNombre),
                       strNombre);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(strModulo + "/_WMF"));
        for (const QFileInfo& fi :
             QDir(strStage() + u'/' + U(szCarpeta) + "/_WMF").entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fi.filePath(), strModulo + "/_WMF/" + fi.fileName()));
    }
    // What the fake module writes into its errors file, and its exit status (a negative one: it
    // dies of that signal).
    void GuionModulo(const QByteArray& bytErrores, int intSalida = 0) {
        ASSERT_TRUE(ZJTest::EscribirBytes(strModulo + "/guion_errores.txt", bytErrores));
        ASSERT_TRUE(ZJTest::EscribirBytes(strModulo + "/guion_salida.txt", QByteArray::number(intSalida)));
    }
    VistoPorModulo Visto() const {
        VistoPorModulo v;
        const QString strArgs = strModulo + "/visto_argumentos.txt";
        if (!QFile::exists(strArgs)) return v;
        v.booEjecutado = true;
        v.argumentos = QString::fromUtf8(ZJTest::LeerBytes(strArgs)).split(u'\n');
        for (const QString& l : QString::fromUtf8(ZJTest::LeerBytes(strModulo + "/visto_parametros.txt"))
                                    .split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype i = l.indexOf(u'=');
            v.valores[l.left(i)] = l.mid(i + 1);
        }
        v.bytDatos = ZJTest::LeerBytes(strModulo + "/visto_datos.txt");
        v.bytMarcas = ZJTest::LeerBytes(strModulo + "/visto_marcas.txt");
        return v;
    }
    void OlvidarVisto() {
        for (const char* f : {"visto_argumentos.txt", "visto_parametros.txt", "visto_datos.txt", "visto_marcas.txt"})
            QFile::remove(strModulo + "/" + f);
    }

    // ---- The return ----
    void GrabarPresentador(const char* nif = "12345678Z", const char* nombre = "PEREZ PEREZ JUAN") {
        auto pre = Compartido(Registro("PRESENTADOR", {{"NIF", Variante(U(nif))},
                                                       {"NOMBRE", Variante(U(nombre))},
                                                       {"SIGLAS", Variante(U("CL"))},
                                                       {"VIA", Variante(U("GRAN VIA"))},
                                                       {"NUMERO", Variante(int32_t{7})},
                                                       {"MUNICIPIO", Variante(U("BILBAO"))},
                                                       {"MUNICIPIO_COD", Variante(int32_t{20})},
                                                       {"PROVINCIA", Variante(U("VIZCAYA"))},
                                                       {"PROVINCIA_COD", Variante(U("48"))},
                                                       {"CP", Variante(U("48001"))},
                                                       {"TIPO_CONTACTO", Variante(U("O"))},
                                                       {"NOM_CONTACTO", Variante(U("RUIZ SANZ EVA"))},
                                                       {"TEL_CONTACTO", Variante(U("944000001"))}}));
        Coleccion set = Conjunto({{"PRESENTADOR", pre}});
        ASSERT_TRUE(PAZ83::clsPresentador().booMEM_BAS(set, true, U("C"))) << Cajas().join(u'\n').toStdString();
    }
    // A complete withholder with its declaration saved (ACCESO as given).
    void GrabarDeclarante(const QString& nif, const QString& nombre, const char* tipo = "N",
                          const char* acceso = "S") {
        Coleccion r = RetenedorCompleto(nif.toLatin1().constData(), nombre.toLatin1().constData());
        PAZ83::ApoyoRegistro::booAsignar(U("RETENEDOR"), U("TIPO"), Variante(U(tipo)), r);
        auto ret = Compartido(std::move(r));
        Coleccion setRet = Conjunto({{"RETENEDOR", ret}});
        ASSERT_TRUE(PAZ83::clsRetenedor().booMEM_BAS(setRet, true, U("C"))) << Cajas().join(u'\n').toStdString();
        auto dec = Compartido(Registro("DEC_Z83", {{"ENERO", Variante(M("100"))}, {"ACCESO", Variante(U(acceso))}}));
        PAZ83::clsDeclaracion().Calcular(*dec, false);
        Coleccion setDec = Conjunto({{"DEC_Z83", dec}, {"RETENEDOR", ret}});
        ASSERT_TRUE(PAZ83::clsDeclaracion().booMEM_BAS(setDec, false, U("C"))) << Cajas().join(u'\n').toStdString();
    }
    // One payment line of a recipient of the withholder, saved by its record class.
    void GrabarLinea(const QString& nifRet, const QString& nif, const QString& nombre, const char* importe = "1000",
                     int32_t ejercicio = 2004, const char* retencion = "100") {
        Coleccion ret;
        ASSERT_TRUE(PAZ83::clsRetenedor().booBAS_MEM(ret, nifRet));
        auto per = Compartido(Registro("PERCEPTOR", {{"NIF", Variante(nif)},
                                                     {"COD_REP", Variante(U("0"))},
                                                     {"NOMBRE", Variante(nombre)},
                                                     {"PROVINCIA_COD", Variante(U("48"))},
                                                     {"CLAVE_PER", Variante(U("A"))},
                                                     {"EJ_DEVENGO", Variante(ejercicio)},
                                                     {"MARCAGASTOS", Variante(U("S"))},
                                                     {"IMP_PERC_INT", Variante(M(importe))},
                                                     {"RETEN_PRACT", Variante(M(retencion))}}));
        PAZ83::clsPerceptor().Calcular(*per, ret);
        Coleccion set = Conjunto({{"PERCEPTOR", per}, {"RETENEDOR", Compartido(ret)}});
        ASSERT_TRUE(PAZ83::clsPerceptor().booMEM_BAS(set, true, U("C"))) << Cajas().join(u'\n').toStdString();
    }

    // So many recipients of the withholder: one line saved by its record class, copied in one
    // statement, each copy its own person (a valid NIF, a name of its own) and its own amounts. A
    // second withholder's series names the same persons.
    void Perceptores(const QString& nifRet, int intPerceptores) {
        const QString strModelo = Nif(59999999);
        GrabarLinea(nifRet, strModelo, U("ARANA URIBE JON"));
        const QString strSerie =
            U("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1), "
              "c(n, num) AS (SELECT n, 60000000 + n * 7919 FROM s) ")
                .arg(intPerceptores - 1);
        const QString strNif = U("printf('%08d', num) || substr('TRWAGMYFPDXBNJZSQVHLCKE', num % 23 + 1, 1)");
        const QString strDelModelo =
            U(" WHERE P.NIF = '") + strModelo + U("' AND P.NIF_RET = '") + nifRet + u'\'';
        ASSERT_TRUE(bd->booEjecutar(
            strSerie + U("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) SELECT ") + strNif +
            U(", 'ARANA ' || char(65 + n % 26, 65 + (n / 7) % 26) || 'RIBE ' || char(65 + (n / 26) % 26, 65 "
              "+ n % 19) "
              "|| 'NE', S.PRO_COD, S.PRO_DES FROM c, PERSONAS S WHERE S.NIF = '") +
            strModelo + u'\''));
        ASSERT_TRUE(bd->booEjecutar(
            strSerie +
            U("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, SUBCLAVE, CEUTAMELILLA, "
              "EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, MARCAGASTOS, GAS_SEG_SOC) SELECT P.NIF_RET, ") +
            strNif +
            U(", P.COD_REP, (SELECT MAX(COD_PER) FROM PERCEPTOR) + n, P.CLAVE_PER, P.SUBCLAVE, "
              "P.CEUTAMELILLA, P.EJ_DEVENGO, 1000 + n * 37, 100 + n * 3, P.MARCAGASTOS, P.GAS_SEG_SOC "
              "FROM c, PERCEPTOR P") +
            strDelModelo));
    }

    // ---- The presentation manager and the run ----
    ZJ05_GESPRE::clsGesPresentacion& Gestor(const char* idioma = "C") {
        if (gp) gp->Cerrar();
        gp = std::make_unique<ZJ05_GESPRE::clsGesPresentacion>();
        gp->strIdioma(U(idioma));
        gp->strModelo(U("Z83"));
        gp->strBD(strRutaW);
        gp->strCaption(PAZ83::ObtenerMensaje("PAN", 37, U(idioma)));
        gp->strConsulta(U("LST03"));
        gp->strFicConfiguracion(strPrograma + "/PAZ83_2005.INI");
        EXPECT_TRUE(gp->booCargarConfiguracion(strPrograma + "/PAZ83R05.MDB")) << Cajas().join(u'\n').toStdString();
        return *gp;
    }
    // Selection rows as the selection window hands them: "NIF" and "EJERCICIO" texts.
    static Coleccion Filas(const QStringList& nifs, const QString& ejercicio = QStringLiteral("2005")) {
        Coleccion filas;
        for (const QString& nif : nifs) {
            auto f = Coleccion::Nueva();
            f->booAgregar(Variante(nif), U("NIF"));
            f->booAgregar(Variante(ejercicio), U("EJERCICIO"));
            filas.booAgregar(Variante(f));
        }
        return filas;
    }
    // The print options accepted: printing with place, date and copies, or the Internet file.
    // Both on the "PDF" printer; p_Antes acts on the window before Accept, p_Despues after it.
    void ResponderImpresion(const char* localidad = "BILBAO", const char* fecha = "05/03/2006",
                            const char* copias = "1", const char* adm = "1") {
        ventanas.Agregar("F_IMPRESORA", [=, this](QDialog& d) {
            for (const auto& [i, s] : {std::pair{0, localidad}, std::pair{1, copias}, std::pair{2, adm},
                                       std::pair{3, fecha}})
                ZJTest::Control<QLineEdit>(&d, "Txt", i)->setText(U(s));
            ElegirPDF(d);
            ZJTest::Control<QPushButton>(&d, "Cmd", 0)->click();
        });
    }
    void ResponderInternet(std::function<void(QDialog&)> despues = {}) {
        ventanas.Agregar("F_IMPRESORA", [=, this](QDialog& d) {
            strFicheroPropuesto = d.findChild<QLineEdit*>("txtFichero")->text();
            ElegirPDF(d);
            ZJTest::Control<QPushButton>(&d, "Cmd", 0)->click();
            if (despues) despues(d);
        });
    }
    void CancelarOpciones() {
        ventanas.Agregar("F_IMPRESORA", [](QDialog& d) { ZJTest::Control<QPushButton>(&d, "Cmd", 1)->click(); });
    }
    static void ElegirPDF(QDialog& d) {
        auto* cbo = d.findChild<QComboBox*>("cboImpresoras");
        cbo->setCurrentIndex(cbo->findText(U("PDF")));
    }
    // The error window: the keys of the groups it shows, and their entries' texts.
    void ResponderArbol() {
        ventanas.Agregar("F_ARBOL_ERRORES", [this](QDialog& d) {
            gruposArbol.clear();
            for (const auto& g : *gp->objArbolErrores()->colErrores()) {
                QString strGrupo = g.valor.strClave() + u'|' + g.valor.strDescripcion();
                for (const auto& error : g.valor.colErrores())
                    strGrupo += u'|' + error.strMensaje;
                gruposArbol << strGrupo;
            }
            d.reject();
        });
    }
    void ResponderFichero() {
        ventanas.Agregar("F_MOSTRAR", [this](QDialog& d) {
            booFicheroMostrado = true;
            d.reject();
        });
    }

    bool Ejecutar(const QString& tipo, Coleccion filas, bool* pRefresh = nullptr) {
        bool booRefresh = false;
        QString strTipo = tipo;
        const bool boo = presentacion.booRealizarPresentacion(filas, strTipo, booRefresh, *gp);
        if (pRefresh) *pRefresh = booRefresh;
        QCoreApplication::processEvents();
        return boo;
    }

    // The withholder's stamp, read by sqlite3: "FECHA|HORA|DESTINO".
    QString Sello(const QString& nif) const {
        QProcess p;
        p.start(QStandardPaths::findExecutable(U("sqlite3")),
                {U("-batch"), strRutaW,
                 U("SELECT COALESCE(FECHA,'') || '|' || COALESCE(HORA,'') || '|' || COALESCE(DESTINO,'') FROM RETENEDOR "
                   "WHERE NIF = '") +
                     QString(nif).replace(u'\'', U("''")) + U("';")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    QString SinSello() const { return U("||-"); }

    // The run files kept in the program folder.
    QByteArray Guardado(const char* nombre) const { return ZJTest::LeerBytes(strPrograma + "/" + nombre); }
    // Files left in the test's temporary folder.
    QStringList Temporales() const { return QDir(strTemporal).entryList(QDir::Files); }

    // A line of the errors file, laid out by the shipped "F_LOG.TXT".
    static QByteArray LineaError(const char* tipo, const char* codigo = "094", const char* texto = "Mensaje",
                                 const QString& referencia = QStringLiteral("REF")) {
        QString s =
            QStringLiteral("%1 %2 %3 %4 %5")
                .arg(QStringLiteral("00001"), referencia.leftJustified(20), U(codigo).leftJustified(5),
                     U(tipo).leftJustified(5), U(texto).leftJustified(100));
        return Plataforma::bytAAnsi(s) + "\r\n";
    }

    // The kept parameter file with the run's temporary paths as "<TMP>".
    QString ParametrosGuardados() const {
        QString s = Plataforma::strDesdeAnsi(Guardado("QVSPAR.TXT"));
        s.replace(QRegularExpression(QRegularExpression::escape(strTemporal) + QStringLiteral("/QVS[^\\r\\n]*")),
                  QStringLiteral("<TMP>"));
        return s;
    }
    // The groups of the error tree: "key|parent|type|text", in the order they were added.
    QStringList Grupos() const {
        QStringList r;
        for (const auto& g : *gp->objArbolErrores()->colErrores())
            r << g.valor.strClave() + u'|' + g.valor.strClavePadre() + u'|' + g.valor.strTipoGrupo() + u'|' +
                     g.valor.strDescripcion();
        return r;
    }

    RegistrosEnt ent;
    QString strModulo, strTemporal;
    std::unique_ptr<ZJTest::Entorno> tmpdir;
    std::unique_ptr<ZJ05_GESPRE::clsGesPresentacion> gp;
    ClsPresentacionPrueba presentacion;
    ZJTest::GuionVentanas ventanas;
    QString strFicheroPropuesto;
    QStringList gruposArbol;
    bool booFicheroMostrado = false;
};

} // namespace ApoyoPresentacion
