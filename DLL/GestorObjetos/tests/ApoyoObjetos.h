#pragma once
// Helpers of the object manager's tests: a fake row source, dictionary rows written by column
// name, and the scripted message boxes.
#include "Impresion.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "IOrigenDatos.h"
#include "clsgestorObjetos.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>



namespace ApoyoObjetos {

using Plataforma::Coleccion;
using Plataforma::Variante;

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

inline const QStringList& Columnas() {
    static const QStringList c = {
        "OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
        "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
        "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
        "MODALIDAD"};
    return c;
}

// One row of "OBJETOS" by column name; the whole-number columns default to "0".
inline QStringList Fila(std::initializer_list<std::pair<const char*, const char*>> valores) {
    QMap<QString, QString> m;
    for (const char* c : {"NUM", "CONTADOR", "LON_EXT", "LON_SAL", "CONTADOR_ALTERNATIVO"})
        m[c] = "0";
    m["TIPO_DATO"] = "TEXTO";
    for (const auto& [col, val] : valores)
        m[QString::fromLatin1(col)] = U(val);
    QStringList fila;
    for (const QString& c : Columnas())
        fila << m.value(c);
    return fila;
}

// Answers as the storage object does: one row per object name (ascending, without regard to
// case) for a one-field request, every row ordered by object and position otherwise.
class OrigenFalso : public ZJ05_GESOBJ::IOrigenDatos {
public:
    QList<QStringList> filas;
    bool booFallarNombres = false;
    bool booFallarFilas = false;
    QList<QStringList> peticiones; // fields asked, per call

    bool booRecuperarDatos(const Coleccion& p_Campos, const Coleccion& p_Tablas, const Coleccion& p_Opciones,
                           const Coleccion& p_CamposOrdenacion, Coleccion& p_Datos) override {
        (void)p_Tablas;
        (void)p_Opciones;
        (void)p_CamposOrdenacion;
        p_Datos.Vaciar();
        QStringList campos;
        for (const Variante& v : p_Campos)
            campos << v.strCStr();
        peticiones << campos;
        if (campos.size() == 1) {
            if (booFallarNombres) return false;
            QStringList nombres;
            for (const auto& f : filas)
                if (!nombres.contains(f[0], Qt::CaseInsensitive)) nombres << f[0];
            std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
            for (const auto& n : nombres)
                Agregar(p_Datos, {n});
            return true;
        }
        if (booFallarFilas) return false;
        auto ordenadas = filas;
        std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const QStringList& a, const QStringList& b) {
            const int c = a[0].compare(b[0], Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a[1].toInt() < b[1].toInt();
        });
        for (const auto& f : ordenadas)
            Agregar(p_Datos, f);
        return true;
    }

private:
    static void Agregar(Coleccion& datos, const QStringList& valores) {
        auto fila = Coleccion::Nueva();
        for (const QString& v : valores)
            fila->booAgregar(Variante(v));
        datos.booAgregar(Variante(fila));
    }
};

// The boxes shown, as "title|text".
inline QStringList Cajas(const Plataforma::DialogosGuion& g) {
    QStringList r;
    for (const auto& c : g.cajas)
        r << c.strTitulo + "|" + c.strTexto;
    return r;
}
inline QStringList Titulos(const Plataforma::DialogosGuion& g) {
    QStringList r;
    for (const auto& c : g.cajas)
        r << c.strTitulo;
    return r;
}

// A loaded manager from rows; the test fails when the load fails.
inline void Cargar(ZJ05_GESOBJ::clsgestorObjetos& objetos, const QList<QStringList>& filas) {
    OrigenFalso origen;
    origen.filas = filas;
    ASSERT_TRUE(objetos.booCargarGestorObjetos(origen));
}

// The source folder of the system's data (SQL scripts).
inline QString CarpetaDatos() {
    return QDir::cleanPath(QStringLiteral(ZJ_TEST_DATA "/../../../../data"));
}

// A database built from the scripts of a data folder exactly as the build builds it.
inline QString ConstruirBD(const QTemporaryDir& dir, const QString& strCarpeta, const QString& strNombre) {
    const QString salida = dir.filePath(strNombre);
    QProcess p;
    p.start(QStandardPaths::findExecutable("cmake"),
            {"-DSQLITE3=" + QStandardPaths::findExecutable("sqlite3"), "-DCARPETA=" + strCarpeta,
             "-DSALIDA=" + salida, "-P", CarpetaDatos() + "/cmake/ConstruirBaseDatos.cmake"});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return salida;
}

// Runs SQL with the sqlite3 tool on a database file (made when missing); its output.
inline QString Sqlite3(const QString& strBD, const QString& strGuion) {
    QProcess p;
    p.start(QStandardPaths::findExecutable("sqlite3"), {"-batch", "-bail", strBD});
    p.write(strGuion.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace ApoyoObjetos
