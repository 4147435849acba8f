#pragma once
// What the import object's tests share: the record classes' managers on a working database of
// the test's own (ApoyoRegistros), data-file lines written by hand from field values by the
// layout of the data file's format definition, the import manager over the system's definitions,
// the wizard driven as the user drives it, and the working database read back by the sqlite3
// tool.
#include "ApoyoRegistros.h"
#include "BFG_FIC.h"
#include "Carpetas.h"
#include "F_IMPORTAR.h"
#include "PrepararImportacion.h"
#include "TestSupport.h"
#include "clsArbolErrores.h"
#include "clsGesImportacion.h"
#include "clsImportador.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <map>

namespace ApoyoImportador {

using namespace ApoyoRegistros;
using ZJ05_GESIMPORTACION::clsGesImportacion;
using ZJ05_GESIMPORTACION::F_IMPORTAR;

// One field of a record of the data file, as the format definition lists it.
struct CampoFormato {
    QString strNombre;
    QString strTipo; // TXT, NUM, NUM+-
    int intLongitud = 0;
    QString strCiego;
};

// The fields of each record type of the data file's format definition, in order.
inline const QHash<QString, QList<CampoFormato>>& Formatos() {
    static const QHash<QString, QList<CampoFormato>> formatos = [] {
        QHash<QString, QList<CampoFormato>> r;
        QFile f(QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_ENT.TXT"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QStringDecoder("windows-1252").decode(f.readAll());
        for (const QString& linea : texto.split(QStringLiteral("\r\n"))) {
            if (linea.startsWith(u'|') || linea.trimmed().isEmpty()) continue;
            const QStringList c = linea.split(u'|');
            r[c.value(0).trimmed()] << CampoFormato{c.value(2).trimmed(), c.value(3).trimmed(),
                                                    c.value(4).trimmed().toInt(), c.value(5).trimmed()};
        }
        return r;
    }();
    return formatos;
}

// A line of record type `tipo` whose named fields hold the given values, written as the file
// carries them: texts left-justified with blanks, numbers right-justified with zeros, signed
// numbers with their sign in front ("-1234"); the others blank, zero or their fixed value.
using Valores = std::vector<std::pair<const char*, QString>>;
inline QString Linea(const char* tipo, const Valores& valores) {
    std::map<QString, QString> dados;
    for (const auto& [campo, valor] : valores)
        dados[U(campo)] = valor;
    QString linea;
    const auto campos = Formatos().value(U(tipo));
    EXPECT_FALSE(campos.isEmpty()) << tipo;
    for (const CampoFormato& c : campos) {
        const auto it = dados.find(c.strNombre);
        QString v = it != dados.end() ? it->second : (c.strCiego == u"FILLER" ? QString() : c.strCiego);
        if (it != dados.end()) dados.erase(it);
        if (c.strTipo == u"NUM+-") {
            const bool booNegativo = v.startsWith(u'-');
            QString digitos = v;
            digitos.remove(u'-').remove(u'+');
            v = (booNegativo ? U("-") : U("+")) + digitos.rightJustified(c.intLongitud - 1, u'0');
        } else if (c.strTipo == u"NUM") {
            v = v.rightJustified(c.intLongitud, u'0');
        } else {
            v = v.leftJustified(c.intLongitud, u' ');
        }
        EXPECT_EQ(v.size(), c.intLongitud) << c.strNombre.toStdString() << " does not fit";
        linea += v;
    }
    for (const auto& [campo, valor] : dados)
        ADD_FAILURE() << "no field " << campo.toStdString() << " in record " << tipo;
    return linea;
}

inline QString LineaRetenedor(const QString& nif, const QString& nombre, const Valores& otros = {}) {
    Valores v = {
        {"MODELO_1", U("Z83")}, {"EJERCICIO_1", U("2005")}, {"NIF_RET_1", nif}, {"NOMBRE_RET_1", nombre}};
    v.insert(v.end(), otros.begin(), otros.end());
    return Linea("1", v);
}

// A withholder's line (record "1") and a recipient's (record "2") with what most cases need.
// What a recipient's line holds unless a case says otherwise.
struct Perceptor {
    QString strNifRet = U("B95000001");
    QString strNifPer = U("11111111H");
    QString strNifRep;
    QString strNombre = U("GARCIA LOPEZ, ANA");
    QString strProvincia = U("48");
    QString strClave = U("B");
    QString strSubclave = U("02");
    QString strDiscapacidad;
    QString strCeuta = U("0");
    QString strDevengo = U("2005");
    QString strSignoInt;
    QString strImporteInt = U("100000"); // 1000.00
    QString strSignoEsp;
    QString strImporteEsp;
    QString strRetencion = U("15000");
    QString strGastos;
    QString strMarcaGastos;
};

inline QString LineaPerceptor(const Perceptor& p) {
    return Linea("2", {{"MODELO_2", U("Z83")},
                       {"EJERCICIO_2", U("2005")},
                       {"NIF_RET_2", p.strNifRet},
                       {"NIF_PER_2", p.strNifPer},
                       {"NIF_REP_2", p.strNifRep},
                       {"NOM_PER_2", p.strNombre},
                       {"COD_PRO", p.strProvincia},
                       {"CLAVE_PER", p.strClave},
                       {"SUBCLAVE", p.strSubclave},
                       {"DISCAPACIDAD", p.strDiscapacidad},
                       {"CEUTA_MELILLA", p.strCeuta},
                       {"EJER_DEVEN", p.strDevengo},
                       {"SIGNO_PERC_INT", p.strSignoInt},
                       {"IMP_PERC_INT", p.strImporteInt},
                       {"SIGNO_PERC_ESP", p.strSignoEsp},
                       {"VAL_PER_ESP", p.strImporteEsp},
                       {"RET_PRACT", p.strRetencion},
                       {"GASTOS_SEG_SOC", p.strGastos},
                       {"MARCAGASTOS", p.strMarcaGastos}});
}

// The fields of a line as the record format engine gives them to the import object.
inline std::shared_ptr<Coleccion> Mac(const QString& linea) {
    auto mac = Coleccion::Nueva();
    QString strFormato;
    EXPECT_TRUE(PAZ83::goFicherosZ83->booFTO_MAC(linea, *mac, strFormato)) << linea.toStdString();
    return mac;
}

// An entity data set: the record's own fields under its entity, its withholder's under "RETENEDOR".
inline Coleccion Datos(const std::shared_ptr<Coleccion>& retenedor,
                       const std::shared_ptr<Coleccion>& perceptor = {}) {
    Coleccion d;
    if (perceptor) d.booAgregar(Variante(perceptor), U("PERCEPTOR"));
    if (retenedor) d.booAgregar(Variante(retenedor), U("RETENEDOR"));
    return d;
}

// The sqlite3 tool's reading of a query on a database: one line a row, columns joined by "|".
inline QStringList Sqlite3(const QString& strBD, const QString& strSQL) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
            {QStringLiteral("-batch"), QStringLiteral("-readonly"), strBD, strSQL});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QString salida = QString::fromUtf8(p.readAllStandardOutput());
    salida.remove(u'\r');
    QStringList r = salida.split(u'\n');
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// A group of the error tree by key; null when it is not there.
inline const ZJ05_GESPRE::clsGrupoErrores* Grupo(const clsGesImportacion& ges, const QString& clave) {
    return ges.objArbolErrores()->colErrores()->pItem(clave);
}

class PruebaImportador : public PruebaRegistros {
protected:
    void SetUp() override {
        PruebaRegistros::SetUp();
        if (HasFatalFailure()) return;
        // The submitter, whose contact person the withholders' may be.
        bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48000009', 'GESTORIA')"));
        bd->booEjecutar(U("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TIPO_CONTACTO) "
                          "VALUES ('PRESENTADOR', 'A48000009', 'Perez, Juan', 'P')"));
        ges = std::make_unique<clsGesImportacion>();
        ges->StrFicheroINI(dir.filePath(U("PAZ83_2005.INI")));
        ASSERT_TRUE(ges->booInicializar(RutaDefiniciones()));
        importador = std::make_shared<PAZ83::clsImportador>();
        ges->objAppImportacion(importador);
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void TearDown() override {
        ges.reset();
        importador.reset();
        PruebaRegistros::TearDown();
    }

    // booValidar of one entity: its result, and whether it was refused and is already stored.
    struct Validado {
        bool booResultado = false;
        bool booRechazar = false;
        bool booExiste = false;
    };
    Validado Validar(Coleccion& datos, const char* entidad, const QString& clave, const QString& padre = {},
                     Coleccion modificaciones = {}) {
        Validado v;
        QString c = clave, p = padre;
        v.booResultado =
            importador->booValidar(datos, U(entidad), *ges, c, p, v.booRechazar, v.booExiste, modificaciones);
        EXPECT_EQ(c, clave);
        EXPECT_EQ(p, padre);
        return v;
    }
    // booImportar of one entity, the next one named (empty: the last of the pass).
    bool Importar(Coleccion& datos, const char* entidad, QStringList& textos, const char* siguiente = "",
                  bool booReemplazar = false) {
        Coleccion sig;
        QString strSig = U(siguiente);
        bool booTratado = false;
        bool booReemp = booReemplazar;
        Coleccion errores;
        const bool boo =
            importador->booImportar(datos, U(entidad), sig, strSig, booTratado, booReemp, true, errores);
        EXPECT_FALSE(booTratado);
        for (const Variante& v : errores)
            textos << v.strCStr();
        return boo;
    }
    // Runs f while the wizard of the manager is open (its questions go through it), then closes it.
    void ConAsistente(const std::function<void(F_IMPORTAR&)>& f) {
        bool booHecho = false;
        QTimer::singleShot(0, [&] {
            F_IMPORTAR* frm = ges->frmImportar();
            EXPECT_NE(frm, nullptr);
            if (frm) {
                f(*frm);
                frm->cmd(2).click();
            }
            booHecho = true;
        });
        ges->MostrarVentana();
        EXPECT_TRUE(booHecho);
    }
    static QString Mensaje(const char* grupo, int n, const char* idioma = "C") {
        return PAZ83::ObtenerMensaje(U(grupo), n, U(idioma));
    }
    // Rows of the working database by the sqlite3 tool.
    QStringList Filas(const char* sql) const { return Sqlite3(strRutaW, U(sql)); }

    std::unique_ptr<clsGesImportacion> ges;
    std::shared_ptr<PAZ83::clsImportador> importador;
};

} // namespace ApoyoImportador
