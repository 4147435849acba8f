#pragma once
// What the viewer's tests share: a program folder with the shipped viewer database and record
// formats (or the tests' own), records built by the record format engine, diskette files and
// Internet files (zipped with libzip) in CP1252 with CR LF, and the tree read back.
#include "BDPrueba.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "F_PANTALLA_VISOR.h"
#include "Impresion.h"
#include "ModeloArbolVisor.h"
#include "TestSupport.h"
#include "Texto.h"
#include "clsVisor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <zip.h>

namespace ApoyoVisor {

inline QString Stage(const QString& strRel) {
    return QStringLiteral(ZJ_STAGE_DIR "/") + strRel;
}

// Bytes of a text as iconv turns UTF-8 into CP1252: an oracle of our own code page's.
inline QByteArray Cp1252PorIconv(const QString& strTexto) {
    QProcess p;
    p.start(QStringLiteral("iconv"),
            {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("CP1252")});
    EXPECT_TRUE(p.waitForStarted()) << "iconv no está instalado";
    p.write(strTexto.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Lines joined with CR LF, each line ended.
inline QString Texto(const QStringList& lineas) {
    QString s;
    for (const QString& l : lineas)
        s += l + QStringLiteral("\r\n");
    return s;
}

// One entry of a zip archive made by libzip.
struct EntradaZip {
    QByteArray nombre;
    QByteArray contenido;
    const char* szPassword = nullptr; // encrypted (traditional PKWARE) with it when given
    bool booEnlace = false;           // a symbolic link whose target is the content
    qint64 lngCeros = 0;              // instead of the content: so many zero bytes
};

inline bool booEscribirZip(const QString& strRuta, const std::vector<EntradaZip>& entradas) {
    int intError = 0;
    zip_t* z = zip_open(QFile::encodeName(strRuta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &intError);
    if (!z) return false;
    struct Ceros {
        qint64 lngTotal;
        qint64 lngDado = 0;
    };
    std::vector<std::unique_ptr<Ceros>> ceros;
    for (const EntradaZip& e : entradas) {
        zip_source_t* s = nullptr;
        if (e.lngCeros > 0) {
            ceros.push_back(std::make_unique<Ceros>(Ceros{e.lngCeros}));
            s = zip_source_function(
                z,
                [](void* ud, void* data, zip_uint64_t len, zip_source_cmd_t cmd) -> zip_int64_t {
                    auto* c = static_cast<Ceros*>(ud);
                    switch (cmd) {
                    case ZIP_SOURCE_OPEN:
                        c->lngDado = 0;
                        return 0;
                    case ZIP_SOURCE_READ: {
                        const qint64 n = std::min<qint64>(static_cast<qint64>(len), c->lngTotal - c->lngDado);
                        std::memset(data, 0, static_cast<size_t>(n));
                        c->lngDado += n;
                        return n;
                    }
                    case ZIP_SOURCE_CLOSE:
                        return 0;
                    case ZIP_SOURCE_STAT: {
                        auto* st = static_cast<zip_stat_t*>(data);
                        zip_stat_init(st);
                        st->size = static_cast<zip_uint64_t>(c->lngTotal);
                        st->valid |= ZIP_STAT_SIZE;
                        return sizeof(zip_stat_t);
                    }
                    case ZIP_SOURCE_ERROR:
                        return 2 * sizeof(int);
                    case ZIP_SOURCE_SUPPORTS:
                        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                              ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                              ZIP_SOURCE_ERROR, -1);
                    default:
                        return -1;
                    }
                },
                ceros.back().get());
        } else {
            s = zip_source_buffer(z, e.contenido.constData(), static_cast<zip_uint64_t>(e.contenido.size()),
                                  0);
        }
        const zip_int64_t i = zip_file_add(z, e.nombre.constData(), s, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(s);
            zip_discard(z);
            return false;
        }
        const auto u = static_cast<zip_uint64_t>(i);
        if (e.lngCeros > 0) zip_set_file_compression(z, u, ZIP_CM_DEFLATE, 1);
        if (e.szPassword && zip_file_set_encryption(z, u, ZIP_EM_TRAD_PKWARE, e.szPassword) < 0) {
            zip_discard(z);
            return false;
        }
        if (e.booEnlace)
            zip_file_set_external_attributes(z, u, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(0120777) << 16);
    }
    const bool booBien = zip_close(z) == 0;
    if (!booBien) zip_discard(z);
    return booBien;
}

// One node of the tree as seen: depth, text and tag.
struct Nodo {
    int nivel;
    QString texto;
    qint64 posicion;
    bool operator==(const Nodo&) const = default;
};
inline void PrintTo(const Nodo& n, std::ostream* os) {
    *os << n.nivel << ":" << n.texto.toStdString() << "@" << n.posicion;
}

// The tree as the view shows it, depth first; every node expanded.
inline std::vector<Nodo> Arbol(ZJ05_VISOR::F_PANTALLA_VISOR& frm, bool* pbooDesplegado = nullptr) {
    std::vector<Nodo> v;
    const QAbstractItemModel* m = frm.Arbol().model();
    bool booTodos = true;
    std::function<void(const QModelIndex&, int)> recorrer = [&](const QModelIndex& padre, int nivel) {
        for (int i = 0; i < m->rowCount(padre); ++i) {
            const QModelIndex ix = m->index(i, 0, padre);
            v.push_back({nivel, ix.data().toString(),
                         ix.data(ZJ05_VISOR::ModeloArbolVisor::intROL_POSICION).toLongLong()});
            if (m->rowCount(ix) > 0 && !frm.Arbol().isExpanded(ix)) booTodos = false;
            recorrer(ix, nivel + 1);
        }
    };
    recorrer(QModelIndex(), 0);
    if (pbooDesplegado) *pbooDesplegado = booTodos;
    return v;
}

// The record builder: records of the loaded formats with the fields given, the rest at their
// defaults, as the engine writes them.
inline QString Registro(const ZJ05_VISOR::clsVisor& visor, const QString& strFormato,
                        const std::map<QString, QString>& campos) {
    const ZJ05_VOZIDO::clsProcesadorFicheros& f = visor.VozIdoheros();
    QString r = f.strGenerarRegistroValDefecto(strFormato);
    EXPECT_FALSE(r.isEmpty()) << strFormato.toStdString();
    for (const auto& [campo, valor] : campos)
        EXPECT_TRUE(f.booFTO_AsignarValor(r, valor, campo, QString(), 0, strFormato))
            << strFormato.toStdString() << " " << campo.toStdString();
    return r;
}

// Records of the shipped formats, their mandatory fields filled.
inline QString R0(const ZJ05_VISOR::clsVisor& v, const QString& strNombre) {
    return Registro(v, "0",
                    {{"MODELO_0", "Z83"},
                     {"EJERCICIO_0", "2005"},
                     {"NIF_PRE_0", "A11111111"},
                     {"NOMBRE_PRE", strNombre}});
}
inline QString R6(const ZJ05_VISOR::clsVisor& v, const QString& strContacto) {
    return Registro(v, "6",
                    {{"EJERCICIO_6", "2005"}, {"NIF_PRE_6", "A11111111"}, {"NOM_CONTACTO", strContacto}});
}
inline QString R1(const ZJ05_VISOR::clsVisor& v, const QString& strNombre) {
    return Registro(v, "1",
                    {{"MODELO_1", "Z83"},
                     {"EJERCICIO_1", "2005"},
                     {"NIF_RET_1", "B22222222"},
                     {"NOMBRE_RET_1", strNombre}});
}
inline QString R8(const ZJ05_VISOR::clsVisor& v, const QString& strNombre, const QString& strReferencia,
                  const std::map<QString, QString>& otros = {}) {
    std::map<QString, QString> campos{{"EJERCICIO_8", "2005"},
                                      {"NIF_RET_8", "B22222222"},
                                      {"NOMBRE_RET_8", strNombre},
                                      {"REF_8", strReferencia}};
    campos.insert(otros.begin(), otros.end());
    return Registro(v, "8", campos);
}
inline QString R2(const ZJ05_VISOR::clsVisor& v, const QString& strPerceptor) {
    return Registro(v, "2",
                    {{"MODELO_2", "Z83"},
                     {"EJERCICIO_2", "2005"},
                     {"NIF_RET_2", "B22222222"},
                     {"NOM_PER_2", strPerceptor},
                     {"CLAVE_PER", "A"}});
}

// A program folder: the viewer's database and formats (the shipped ones unless given), its
// settings file, and a viewer over them.
class Carpeta {
public:
    explicit Carpeta(const QString& strBD = Stage(QStringLiteral("Visor.MDB")),
                     const QString& strFormatos = Stage(QStringLiteral("MODIMP/_PRN/F_ENT.TXT"))) {
        EXPECT_TRUE(m_dir.isValid());
        EXPECT_TRUE(QFile::copy(strBD, Ruta(QStringLiteral("Visor.MDB"))));
        EXPECT_TRUE(QDir().mkpath(Ruta(QStringLiteral("MODIMP/_PRN"))));
        EXPECT_TRUE(QFile::copy(strFormatos, Ruta(QStringLiteral("MODIMP/_PRN/F_ENT.TXT"))));
        QFile::setPermissions(Ruta(QStringLiteral("Visor.MDB")), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString Ruta(const QString& strRel) const { return m_dir.filePath(strRel); }
    // A viewer with the main program's settings, not yet initialised.
    void Configurar(ZJ05_VISOR::clsVisor& v, const QString& strIdioma = QStringLiteral("C")) const {
        v.strFicheroConfiguracion(Ruta(QStringLiteral("Visor.ini")));
        v.strIdioma(strIdioma);
        v.lngTamaño(5);
        v.strBDL(Ruta(QStringLiteral("Visor.MDB")));
        v.strFicFormatoEntrada(Ruta(QStringLiteral("MODIMP/_PRN/F_ENT.TXT")));
        v.strMascaraFicDisquete(QStringLiteral("*.*"));
        v.strMascaraFicInternet(QStringLiteral("*.Z83"));
    }
    // Writes the lines in CP1252 with CR LF; the path.
    QString Fichero(const QString& strNombre, const QStringList& lineas) const {
        const QString r = Ruta(strNombre);
        EXPECT_TRUE(ZJTest::EscribirBytes(r, Plataforma::bytAAnsi(Texto(lineas))));
        return r;
    }

private:
    QTemporaryDir m_dir;
};

// Record formats of the tests' own, one field of each viewer type, and a database whose record
// types are those formats; written into the folder, their paths in strBD and strFormatos.
inline void FormatosPrueba(const QString& strCarpeta, QString& strBD, QString& strFormatos) {
    strFormatos = strCarpeta + QStringLiteral("/F_PRUEBA.TXT");
    const QStringList lineas = {
        "| formato | contador | campo | tipo | longitud | ciego | define | descripción | obligatorio | "
        "objeto | "
        "propiedad | visor",
        " 1 | - | TIPO_REG | TXT |  1 | 1 | S | Tipo                   | S |  |  |",
        " 1 | - | IMP3     | NUM |  3 |   |   | Importe                |   |  |  | IMPORTE",
        " 1 | - | CODD     | NUM |  4 |   |   | Derecha                |   |  |  | CODIGO_DER",
        " 1 | - | CODI     | NUM |  4 |   |   | Izquierda              |   |  |  | CODIGO_IZQ",
        " 1 | - | NUM4     | NUM |  4 |   |   | Numero                 |   |  |  | NUMERO",
        " 1 | - | NUMC     | NUM |  4 |   |   | Cero                   |   |  |  | NUMERO_CERO",
        " 1 | - | SECRETO  | TXT |  3 |   |   | Secreto                |   |  |  | IMPORTE , oculto ",
        " 1 | - | NOMBRE   | TXT | 10 |   |   | Nombre largo de verdad |   |  |  |",
        " 1 | - | RELLENO  | TXT |  2 |   |   | Relleno                |   |  |  | FILLER",
        " 2 | - | TIPO_REG | TXT |  1 | 2 | S | Tipo                   | S |  |  |",
        " 2 | - | IMP12    | NUM | 12 |   |   | Total                  |   |  |  | OTRO, IMPORTE",
        " 2 | - | TEXTO    | TXT |  5 |   |   | Texto                  |   |  |  |",
        " 3 | - | TIPO_REG | TXT |  1 | 3 | S | Tipo                   | S |  |  |",
        " 3 | - | BLOQUE   | TXT | 1233 |  |   | Bloque                 |   |  |  |",
    };
    EXPECT_TRUE(ZJTest::EscribirBytes(strFormatos, Plataforma::bytAAnsi(Texto(lineas))));
    strBD = strCarpeta + QStringLiteral("/VISOR_PRUEBA.MDB");
    QStringList sentencias;
    for (const QString& s :
         {QStringLiteral("CREATE TABLE VISOR_MENSAJES (TAG TEXT, DES_CAS TEXT, DES_EUS TEXT)"),
          QStringLiteral("CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA "
                         "TEXT, PADRE_INDIVIDUAL TEXT, EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO "
                         "TEXT, DES_CAS TEXT, DES_EUS TEXT)"),
          QStringLiteral("INSERT INTO VISOR_REGISTROS_TRATABLES VALUES "
                         "('1','RAIZ','RAIZ','N','NOMBRE','Uno','Bat'),"
                         "('2','1','1','N','TEXTO','Dos','Bi'),"
                         "('3','RAIZ','RAIZ','N','BLOQUE','Tres','Hiru')")})
        sentencias << s;
    const QStringList codigos = {"M_FRM_ARCHIVOS", "M_LBLBUSCAR",    "M_LBLMOSTRAR",       "M_LBLSALIR",
                                 "M_LBLIMPRIMIR",  "M_TIPO_INT",     "M_TIPO_DIS",         "M_CONFIGURACION",
                                 "M_CANCELAR",     "M_ESPERE",       "M_VACIADO_PANTALLA", "M_ERR_TREE",
                                 "M_FRM_DATOF",    "M_FRM_DATOF_LBL"};
    for (const QString& m : codigos)
        sentencias << QStringLiteral("INSERT INTO VISOR_MENSAJES VALUES ('%1', 'cas %1', 'eus %1')").arg(m);
    QFile::remove(strBD);
    PruebaBD::Ejecutar(strBD, sentencias);
}

// The lines of an Internet file around its records: the tags and control section that the
// viewer passes over, each record in its SUBREG element.
inline QStringList LineasInternet(const QStringList& registros) {
    QStringList l{QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
                  QStringLiteral("<ENVIO>"),
                  QStringLiteral("<RC><R0>0001</R0></RC>"),
                  QStringLiteral("<DATOS>"),
                  QStringLiteral("<RD>"),
                  QStringLiteral("<REG>")};
    int i = 0;
    for (const QString& r : registros)
        l << QStringLiteral("<SUBREG ORDEN='%1'>").arg(++i) + r + QStringLiteral("</SUBREG>");
    l << QStringLiteral("</REG>") << QStringLiteral("</RD>") << QStringLiteral("</DATOS>")
      << QStringLiteral("</ENVIO>");
    return l;
}

// Runs accion from the event loop once the progress window is up and the test's condition holds;
// a load that a condition never stops ends by itself.
class DuranteCarga {
public:
    DuranteCarga(std::function<bool()> condicion, std::function<void()> accion)
        : m_condicion(std::move(condicion)), m_accion(std::move(accion)) {
        m_t.setInterval(1);
        QObject::connect(&m_t, &QTimer::timeout, [this] {
            if (m_booHecho) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("F_AVANCE") && m_condicion()) {
                    m_booHecho = true;
                    m_accion();
                    return;
                }
        });
        m_t.start();
    }
    bool booHecho() const { return m_booHecho; }

private:
    std::function<bool()> m_condicion;
    std::function<void()> m_accion;
    bool m_booHecho = false;
    QTimer m_t;
};

} // namespace ApoyoVisor
