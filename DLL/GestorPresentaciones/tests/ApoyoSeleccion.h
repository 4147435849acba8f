#pragma once
// What the tests of the selection road share: the system's own definitions and working databases
// built from data/ (once per test executable, copied for each test), a definition of the tests'
// own in place of the shipped fields and combos, withholder rows, and a scripted submission
// object that records what the window hands it.
#include "BDPrueba.h"
#include "DefinicionesSistema.h"
#include "clsGesPresentacion.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace ApoyoSel {

// A database of data/ (its folder name), built once and copied to strDestino.
inline void CopiarBaseSistema(const QString& strBase, const QString& strDestino) {
    static QTemporaryDir cache;
    const QString strCache = cache.filePath(strBase + QStringLiteral(".MDB"));
    if (!QFile::exists(strCache))
        PruebaDefiniciones::Construir(strCache, QStringLiteral(ZJ_SOURCE_DIR "/data/") + strBase);
    QFile::remove(strDestino);
    ASSERT_TRUE(QFile::copy(strCache, strDestino));
    QFile::setPermissions(strDestino, QFile::ReadOwner | QFile::WriteOwner);
}

// The shipped definitions with the fields and combos replaced by the tests' own rows: each a
// VALUES tuple of texts in the column order below (ANCHURA stays as written, "1500.4" or "").
//   fields: CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, VISIBLE, ORDENABLE, ORDEN_INICIAL,
//           CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIT_CAS, TIT_EUS, FORMATEO, ORDEN
//   combos: NOMBRE, DES_CAS, DES_EUS, CAMPO_CODIGO, CAMPO_DESCRIPCION, OPCION_TODOS, ANCHURA, ORDEN
inline void DefinicionPropia(const QString& strRuta, const QStringList& campos, const QStringList& combos) {
    CopiarBaseSistema(QStringLiteral("PAZ83R05"), strRuta);
    QStringList s = {
        "DROP TABLE PRESENTACION_CAMPOS",
        "DROP TABLE PRESENTACION_COMBOS",
        "CREATE TABLE PRESENTACION_CAMPOS (CAMPO TEXT, TIPO TEXT, LONGITUD TEXT, ALINEACION TEXT, DES_CAS "
        "TEXT, "
        "DES_EUS TEXT, VISIBLE TEXT, ORDENABLE TEXT, ORDEN_INICIAL TEXT, CAMPO_TABLA_CAS TEXT, "
        "CAMPO_TABLA_EUS "
        "TEXT, TIT_CAS TEXT, TIT_EUS TEXT, FORMATEO TEXT, ORDEN INTEGER)",
        "CREATE TABLE PRESENTACION_COMBOS (NOMBRE TEXT, DES_CAS TEXT, DES_EUS TEXT, CAMPO_CODIGO TEXT, "
        "CAMPO_DESCRIPCION TEXT, OPCION_TODOS TEXT, ANCHURA TEXT, ORDEN INTEGER)",
    };
    for (const QString& c : campos)
        s << QStringLiteral("INSERT INTO PRESENTACION_CAMPOS VALUES ") + c;
    for (const QString& c : combos)
        s << QStringLiteral("INSERT INTO PRESENTACION_COMBOS VALUES ") + c;
    PruebaBD::Ejecutar(strRuta, s);
}

// One withholder of the working database: its person and its row with the stamp and the total.
struct Retenedor {
    QString strNif;
    QString strNombre;
    int intEjercicio = 2005;
    QString strFecha; // dd/mm/yyyy, empty: never submitted
    QString strHora;
    QString strDestino = QStringLiteral("-");
    QString strTotal; // empty: NULL
};

inline QString Literal(const QString& s) {
    return QStringLiteral("'") + QString(s).replace(u'\'', QStringLiteral("''")) + QStringLiteral("'");
}

inline QStringList SentenciasRetenedores(const std::vector<Retenedor>& rs) {
    QStringList s;
    for (const Retenedor& r : rs) {
        s << QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (%1, %2)")
                 .arg(Literal(r.strNif), Literal(r.strNombre));
        s << QStringLiteral(
                 "INSERT INTO RETENEDOR (NIF, EJERCICIO, FECHA, HORA, DESTINO, TOTAL) VALUES (%1, %2, "
                 "%3, %4, %5, %6)")
                 .arg(Literal(r.strNif))
                 .arg(r.intEjercicio)
                 .arg(r.strFecha.isEmpty() ? QStringLiteral("NULL") : Literal(r.strFecha),
                      r.strHora.isEmpty() ? QStringLiteral("NULL") : Literal(r.strHora),
                      Literal(r.strDestino), r.strTotal.isEmpty() ? QStringLiteral("NULL") : r.strTotal);
    }
    return s;
}

// The scripted submission object: accepts everything unless told otherwise, and records every call.
class GuionPresentacion : public ZJ05_GESPRE::iAppPresentacion {
public:
    std::function<bool(Plataforma::Coleccion&, QString&, Plataforma::Coleccion&)> validar;
    std::function<bool(Plataforma::Coleccion&, QString&, bool&, ZJ05_GESPRE::clsGesPresentacion&)> realizar;
    std::function<bool(ZJ05_GESPRE::clsGesPresentacion&, Plataforma::Coleccion&)> modificar;

    int intValidaciones = 0;
    int intPresentaciones = 0;
    QStringList opciones;
    // The NIFs of the rows each call was handed, in order.
    std::vector<QStringList> nifs;
    // Whether the rows handed were the manager's own row collections.
    bool booMismasFilas = true;

    bool booValidarSeleccion(Plataforma::Coleccion& p_colSeleccion, QString& p_strOpcion,
                             Plataforma::Coleccion& p_colMensajes) override {
        ++intValidaciones;
        Anotar(p_colSeleccion, p_strOpcion);
        return validar ? validar(p_colSeleccion, p_strOpcion, p_colMensajes) : true;
    }
    bool booRealizarPresentacion(Plataforma::Coleccion& p_colSeleccion, QString& p_strOpcion,
                                 bool& p_booRefrescar,
                                 ZJ05_GESPRE::clsGesPresentacion& p_objGesPresentacion) override {
        ++intPresentaciones;
        Anotar(p_colSeleccion, p_strOpcion);
        for (const Plataforma::Variante& v : p_colSeleccion) {
            bool booEsta = false;
            for (const Plataforma::Variante& f : p_objGesPresentacion.colDeclaraciones())
                booEsta = booEsta || f.colValor() == v.colValor();
            booMismasFilas = booMismasFilas && booEsta;
        }
        return realizar ? realizar(p_colSeleccion, p_strOpcion, p_booRefrescar, p_objGesPresentacion) : true;
    }
    bool booModificarFormaPago(ZJ05_GESPRE::clsGesPresentacion& p_objGesPresentacion,
                               Plataforma::Coleccion& p_colDeclaracion) override {
        return modificar ? modificar(p_objGesPresentacion, p_colDeclaracion) : false;
    }

private:
    void Anotar(const Plataforma::Coleccion& filas, const QString& strOpcion) {
        opciones << strOpcion;
        QStringList l;
        for (const Plataforma::Variante& v : filas)
            if (const auto f = v.colValor()) l << f->Item(QStringLiteral("NIF")).strCStr();
        nifs.push_back(l);
    }
};

// A temporary work folder with the definitions database, the working database and the settings
// file, and managers configured on them as the main program configures its own.
class Escenario {
public:
    Escenario() {
        EXPECT_TRUE(m_dir.isValid());
        strBDL = m_dir.filePath(QStringLiteral("PAZ83R05.MDB"));
        strBDW = m_dir.filePath(QStringLiteral("PAZ83W05.MDB"));
        strIni = m_dir.filePath(QStringLiteral("PAZ83_2005.INI"));
    }
    // The shipped definitions and working databases, with these withholders.
    void Sistema(const std::vector<Retenedor>& rs = {}) {
        CopiarBaseSistema(QStringLiteral("PAZ83R05"), strBDL);
        CopiarBaseSistema(QStringLiteral("PAZ83W05"), strBDW);
        if (!rs.empty()) PruebaBD::Ejecutar(strBDW, SentenciasRetenedores(rs));
    }
    std::unique_ptr<ZJ05_GESPRE::clsGesPresentacion>
    Gestor(const QString& strIdioma = QStringLiteral("C"),
           const QString& strConsulta = QStringLiteral("LST03")) {
        auto gp = std::make_unique<ZJ05_GESPRE::clsGesPresentacion>();
        gp->strIdioma(strIdioma);
        gp->strModelo(QStringLiteral("Z83"));
        gp->strBD(strBDW);
        gp->strCaption(QStringLiteral("Presentación de prueba"));
        gp->strConsulta(strConsulta);
        gp->strFicConfiguracion(strIni);
        gp->booExclusivo(false);
        return gp;
    }
    QString Ruta(const QString& strNombre) const { return m_dir.filePath(strNombre); }

    QString strBDL;
    QString strBDW;
    QString strIni;

private:
    QTemporaryDir m_dir;
};

// The NIFs of the manager's rows, in order.
inline QStringList Nifs(const ZJ05_GESPRE::clsGesPresentacion& gp,
                        const QString& strColumna = QStringLiteral("NIF")) {
    QStringList l;
    for (const Plataforma::Variante& v : gp.colDeclaraciones())
        if (const auto f = v.colValor()) l << f->Item(strColumna).strCStr();
    return l;
}

// The field names of the manager's sort order, main key first.
inline QStringList Orden(const ZJ05_GESPRE::clsGesPresentacion& gp) {
    QStringList l;
    for (const auto& c : gp.colOrden())
        l << c->strNombre;
    return l;
}

// The entries of a combo, in order.
inline QStringList Entradas(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

} // namespace ApoyoSel
