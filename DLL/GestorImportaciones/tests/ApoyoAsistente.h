#pragma once
// What the wizard's tests share: an import object of the application that records every call and
// answers from tables, data-file lines of the tests' record formats, and a wizard opened on a
// manager over the system's texts.
#include "../../GestorPresentaciones/tests/ApoyoPresentaciones.h"
#include "ApoyoImportacion.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "F_AVANCE.h"
#include "F_IMPORTAR.h"
#include "GuionVentanas.h"
#include "TestSupport.h"
#include "clsDatoImp.h"
#include "clsGesImportacion.h"
#include "iAppImportacion.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <stdexcept>

namespace ApoyoAsi {

using namespace ApoyoImp;
using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESIMPORTACION::clsDatoImp;
using ZJ05_GESIMPORTACION::clsGesImportacion;
using ZJ05_GESIMPORTACION::F_IMPORTAR;

// Lines of the tests' record formats (tests/data/IMPORTAR.TXT).
inline QString G(const char* id, const char* nombre = "NOMBRE") {
    return U("G") + U(id) + U(nombre).leftJustified(10, u' ', true);
}
inline QString P(const char* id, const char* importe = "00100") {
    return U("P") + U(id) + U(importe) + U("     ");
}
inline QString C(const char* id, const char* cantidad = "005") {
    return U("C") + U(id) + U(cantidad) + U("S  ");
}
inline QString Id(int i) {
    return QString::number(i).rightJustified(4, u'0');
}

// The answers of the application, by record key (booValidar) and by the record's identifier, its
// field "K_1" (booImportar).
struct RespuestaValidar {
    bool booRechazar = false;
    bool booExiste = false;
    bool booCorrecto = true;
    bool booRechazarTodo = false;
    bool booLanzar = false;
    bool booError = false; // an error entry in the manager's error tree
    std::function<void()> accion;
};
struct RespuestaImportar {
    bool booResultado = true;
    bool booSiguienteTratado = false;
    QStringList textos;
    bool booLanzar = false;
    std::function<void()> accion;
};

class AppGuion : public ZJ05_GESIMPORTACION::iAppImportacion {
public:
    QStringList llamadas;
    QMap<QString, RespuestaValidar> validar;
    QMap<QString, RespuestaImportar> importar;
    // The corrections handed with each record, "key: description".
    QStringList modificaciones;
    int lngIdentificadas = 0;
    F_IMPORTAR* frmAntes = nullptr;
    // The definition file of the import format chosen.
    QString strFicheroFormato = U("IMPORTAR.TXT");

    // "ENTITY:identifier" of each collection of an entity data set, in order.
    static QString Conjunto(const Coleccion& datos) {
        QStringList partes;
        for (auto it = datos.begin(); it != datos.end(); ++it) {
            const auto mac = (*it).colValor();
            partes << it.strClave() + u':' + (mac ? mac->Item(U("K_1")).strCStr().trimmed() : U("?"));
        }
        return partes.join(u',');
    }

    void CargarFormato(QString& p_strFicheroFormato) override {
        llamadas << U("CargarFormato ") + QFileInfo(p_strFicheroFormato).fileName();
    }
    bool booIdentificarRegistrosEspeciales(QString&, QString& p_strFormato, bool p_booFtopersonalizado,
                                           QString& p_strFicheroFormato) override {
        ++lngIdentificadas;
        EXPECT_FALSE(p_booFtopersonalizado);
        EXPECT_TRUE(p_strFormato.isEmpty());
        EXPECT_EQ(QFileInfo(p_strFicheroFormato).fileName(), strFicheroFormato);
        return false;
    }
    bool booValidar(Coleccion& p_Datos, const QString& p_strObjeto, clsGesImportacion& p_objGestor,
                    QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                    Coleccion& p_colModificaciones) override {
        EXPECT_FALSE(p_booRechazar);
        EXPECT_FALSE(p_booExiste);
        llamadas << U("Validar ") + p_strObjeto + u' ' + p_strClave + u' ' + p_strClavePadre + u' ' +
                        Conjunto(p_Datos);
        for (const Variante& v : p_colModificaciones)
            if (const auto m = v.colValor())
                modificaciones << p_strClave + U(": ") + m->Item(U("ERROR_DESCRIPCION")).strCStr();
        const RespuestaValidar r = validar.value(p_strClave);
        if (r.accion) r.accion();
        if (r.booLanzar) throw std::runtime_error("fallo de la validación");
        if (r.booError) {
            auto& arbol = *p_objGestor.objArbolErrores();
            arbol.AgregarGrupo(U("Registro ") + p_strClave, p_strClave, QString(), true, U("INFORMATIVO"));
            arbol.booAgregarError(p_strClave, U("Dato erróneo"), U("ID"), p_strClave);
        }
        p_booRechazar = r.booRechazar;
        p_booExiste = r.booExiste;
        if (r.booRechazarTodo) booRechazarTodo = true;
        return r.booCorrecto;
    }
    void AntesDeImportar(F_IMPORTAR& p_Objeto) override {
        llamadas << U("AntesDeImportar");
        frmAntes = &p_Objeto;
    }
    bool booImportar(Coleccion& p_Datos, const QString& p_strObjeto, Coleccion& p_colDatosSiguiente,
                     QString& p_strEntidadSiguiente, bool& p_boolSiguienteTratado, bool& p_booReemplazar,
                     bool p_booImportable, Coleccion& p_colErrores) override {
        EXPECT_TRUE(p_booImportable);
        EXPECT_FALSE(p_boolSiguienteTratado);
        EXPECT_TRUE(p_colErrores.booVacia());
        llamadas << U("Importar ") + Conjunto(p_Datos) + U(" sig ") + p_strEntidadSiguiente + u' ' +
                        Conjunto(p_colDatosSiguiente) + (p_booReemplazar ? U(" reemplazar") : QString());
        const auto mac = p_Datos.Item(p_strObjeto).colValor();
        const RespuestaImportar r = importar.value(mac ? mac->Item(U("K_1")).strCStr().trimmed() : QString());
        for (const QString& t : r.textos)
            p_colErrores.booAgregar(Variante(t));
        if (r.accion) r.accion();
        if (r.booLanzar) throw std::runtime_error("fallo de la importación");
        p_boolSiguienteTratado = r.booSiguienteTratado;
        return r.booResultado;
    }

    // The calls of one kind ("Validar", "Importar" ...).
    QStringList De(const char* tipo) const {
        QStringList r;
        for (const QString& l : llamadas)
            if (l.startsWith(U(tipo) + u' ') || l == U(tipo)) r << l;
        return r;
    }
};

// The visible progress window, or null.
inline ZJ05_GESPRE::F_AVANCE* Avance() {
    return dynamic_cast<ZJ05_GESPRE::F_AVANCE*>(ApoyoPre::VentanaVisible(U("F_AVANCE")));
}

class Asistente : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The log goes to the program's folder.
        Plataforma::FijarCarpetaPrograma(dir.path());
        app = std::make_shared<AppGuion>();
    }
    void TearDown() override {
        Plataforma::FijarCarpetaPrograma(QString());
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }

    // Entities P (on its own) and C (under P).
    static QList<Entidad> EntidadesPC() {
        return {{U("P"), 1, U("P"), U("P"), {}, {}}, {U("C"), 2, U("P"), U("C"), {}, U("-")}};
    }
    // Entities G, P (under G) and C (under P).
    static QList<Entidad> EntidadesGPC() {
        return {{U("G"), 1, U("G"), U("G"), {}, U("-")},
                {U("P"), 2, U("G"), U("P"), {}, {}},
                {U("C"), 3, U("P"), U("C"), {}, U("-")}};
    }

    // A manager over the system's texts with those entities, the tests' format and the scripted
    // application.
    std::unique_ptr<clsGesImportacion> Gestor(const QList<Entidad>& entidades, const char* idioma = "C",
                                              int intFormatos = 1) {
        const QString bd =
            strCrearBD(dir, QStringLiteral("R%1.MDB").arg(++intBases), strMensajesSistema(entidades));
        auto ges = std::make_unique<clsGesImportacion>();
        ges->strIdioma(U(idioma));
        ges->StrFicheroINI(strIni());
        EXPECT_TRUE(ges->booInicializar(bd));
        for (int i = 1; i <= intFormatos; ++i)
            EXPECT_TRUE(ges->booAgregarFormato(QStringLiteral("PRUEBA%1").arg(i),
                                               QStringLiteral(ZJ_TEST_DATA "/IMPORTAR.TXT"),
                                               QStringLiteral("Formato de prueba %1").arg(i), false));
        ges->objAppImportacion(app);
        return ges;
    }
    // The wizard on the manager, loaded.
    std::unique_ptr<F_IMPORTAR> Abrir(clsGesImportacion& ges) {
        auto frm = std::make_unique<F_IMPORTAR>();
        frm->objGesImportacion = &ges;
        frm->show();
        return frm;
    }
    // A data file of those lines, each ended by CR LF, as CP1252 bytes.
    QString Fichero(const QStringList& lineas, const QString& strNombre = U("DATOS.TXT")) {
        QByteArray byt;
        for (const QString& l : lineas)
            byt += Plataforma::bytAAnsi(l) + "\r\n";
        const QString ruta = dir.filePath(strNombre);
        EXPECT_TRUE(ZJTest::EscribirBytes(ruta, byt));
        return ruta;
    }
    // Step 0 accepted with that file: the analysis runs.
    void Analizar(F_IMPORTAR& frm, const QString& strRuta) {
        frm.txt(0).setText(strRuta);
        frm.cmd(1).click();
        EXPECT_EQ(frm.lngPaso(), 1);
    }
    QString strIni() const { return dir.filePath(U("PAZ83_2005.INI")); }
    QString strLog() const { return dir.filePath(U("Importacion.Log")); }
    // A text of the system's table in the manager's language.
    static QString Texto(clsGesImportacion& ges, const char* codigo) {
        return ges.objGestorMensajes()->strMensaje(U(codigo));
    }
    // The stored data, read back from the store in order.
    static std::vector<std::shared_ptr<clsDatoImp>> Datos(const F_IMPORTAR& frm) {
        std::vector<std::shared_ptr<clsDatoImp>> r;
        ZJ05_GESIMPORTACION::AlmacenDatosImp::Lector lector(frm.colDatosImportados());
        std::shared_ptr<clsDatoImp> d;
        QString strError;
        while (lector.booSiguiente(d, strError))
            r.push_back(d);
        EXPECT_TRUE(strError.isEmpty()) << strError.toStdString();
        EXPECT_EQ(int(r.size()), frm.colDatosImportados().Count());
        return r;
    }
    // The keys of the stored data, in order.
    static QStringList Claves(const F_IMPORTAR& frm) {
        QStringList r;
        for (const auto& d : Datos(frm))
            r << d->strClave;
        return r;
    }
    // Processed, correct, erroneous and refused of block k.
    static QString Contadores(const F_IMPORTAR& frm, int k) {
        return frm.lblProcesados(k)->text() + u'/' + frm.lblCorrectos(k)->text() + u'/' +
               frm.lblErroneos(k)->text() + u'/' + frm.lblRechazados(k)->text();
    }

    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo dialogos;
    std::shared_ptr<AppGuion> app;
    int intBases = 0;
};

} // namespace ApoyoAsi
