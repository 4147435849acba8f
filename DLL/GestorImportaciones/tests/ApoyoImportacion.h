#pragma once
// What the import manager's tests share: definitions databases made by the sqlite3 tool (which
// also reads the results back), rows of the entity table, and the boxes shown as "title: text".
#include "../../GestorBaseDatos/tests/ApoyoBD.h"
#include "Dialogos.h"
#include "MotorBD.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace ApoyoImp {

inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Scripts run by the sqlite3 tool, which also reads the results back.
using ApoyoBD::strCrearBD;
inline QString Sqlite3(const QString& strBD, const QString& strGuion) {
    return ApoyoBD::strSqlite3(strBD, strGuion);
}

// Every column of the entity table, in order.
inline const QStringList& ColumnasEntidades() {
    static const QStringList columnas = {
        U("ENTIDAD"),        U("ORDEN"),          U("DES_CAS"),         U("DES_EUS"),
        U("DES_PLURAL_CAS"), U("DES_PLURAL_EUS"), U("PADRE"),           U("LISTA_MSG_CAS"),
        U("LISTA_MSG_EUS"),  U("LISTA_CODIGO"),   U("LISTA_CAMPO"),     U("TIPO_REGISTRO"),
        U("RECHAZO_CAS"),    U("RECHAZO_EUS"),    U("FRASE1_CAS"),      U("FRASE1_EUS"),
        U("FRASE2_CAS"),     U("FRASE2_EUS"),     U("FRASE3_CAS"),      U("FRASE3_EUS"),
        U("FRASE4_CAS"),     U("FRASE4_EUS"),     U("ENTIDAD_ASOCIADA")};
    return columnas;
}

// One entity row. The texts tell their column and language apart: "des ca <name>", "frase2 eu <name>" ...
struct Entidad {
    QString strEntidad;
    int intOrden;
    QString strPadre;
    QString strTipo;
    QString strAsociada; // empty: NULL
    QString strFrase1;   // empty: "frase1 <lang> <name>"
};

// The value of a column of a row, as an SQL literal.
inline QString strValor(const Entidad& e, const QString& strColumna) {
    auto lit = [](const QString& s) {
        return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
    };
    const QString strNombre = e.strEntidad.trimmed().toLower();
    if (strColumna == u"ENTIDAD") return lit(e.strEntidad);
    if (strColumna == u"ORDEN") return QString::number(e.intOrden);
    if (strColumna == u"PADRE") return lit(e.strPadre);
    if (strColumna == u"TIPO_REGISTRO") return lit(e.strTipo);
    if (strColumna == u"LISTA_CODIGO" || strColumna == u"LISTA_CAMPO")
        return lit(u' ' + strColumna.toLower() + u' ');
    if (strColumna == u"ENTIDAD_ASOCIADA")
        return e.strAsociada.isEmpty() ? QStringLiteral("NULL") : lit(e.strAsociada);
    // "DES_PLURAL_CAS" -> "des_plural ca <name>"
    const QString strBase = strColumna.left(strColumna.size() - 4).toLower();
    const QString strIdioma = strColumna.endsWith(u"_EUS") ? QStringLiteral("eu") : QStringLiteral("ca");
    if (strBase == u"frase1" && !e.strFrase1.isEmpty()) return lit(e.strFrase1);
    return lit(strBase + u' ' + strIdioma + u' ' + strNombre);
}

// The statements of an entity table of the columns given (every column when empty) and its rows.
inline QString strTablaEntidades(const QList<Entidad>& filas, QStringList columnas = {}) {
    if (columnas.isEmpty()) columnas = ColumnasEntidades();
    QString s = QStringLiteral("CREATE TABLE IMPORTACION_ENTIDADES (") + columnas.join(QStringLiteral(", ")) +
                QStringLiteral(");\n");
    for (const Entidad& e : filas) {
        QStringList valores;
        for (const QString& c : columnas)
            valores << strValor(e, c);
        s += QStringLiteral("INSERT INTO IMPORTACION_ENTIDADES (") + columnas.join(QStringLiteral(", ")) +
             QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(");\n");
    }
    return s;
}

// Every code the import wizard asks for: the tags of its controls, the texts it asks by code,
// and those of the error list's window that it opens with the manager's table.
inline const QStringList& CodigosAsistente() {
    static const QStringList codigos = {
        // Tags.
        U("M_FICH"), U("M_BUSCAR"), U("M_FTO"), U("M_JUEGO"), U("M_FICHERO_DATOS"), U("M_PROCESADOS"),
        U("M_CORRECTOS"), U("M_ERRONEOS"), U("M_RECHAZADOS"), U("M_OTROS"), U("M_LST_RECHAZADOS"),
        U("M_LST_ERRORES"), U("M_ANTERIOR"), U("M_SIGUIENTE"), U("M_SALIR"),
        // By code.
        U("M_CAPTION"), U("M_MSG_PASO_0_TITULO"), U("M_MSG_PASO_0_EXPLICACION"), U("M_MSG_PASO_1_TITULO"),
        U("M_MSG_PASO_1_EXPLICACION"), U("M_MSG_PASO_2_TITULO"), U("M_MSG_PASO_2_EXPLICACION"), U("M_SIN_EXISTENTES"),
        U("M_MSG_PASO_3_TITULO"), U("M_MSG_PASO_3_EXPLICACION"), U("M_BYTES"), U("M_IMPORTAR"),
        U("M_REGISTROS_RECHAZADOS"), U("M_TODOS"), U("M_TEXTO"), U("M_ERROR_FALTA_FICHERO"),
        U("M_ERROR_FICHERO_NO_ENCONTRADO"), U("M_SELECCIONAR_FORMATO"), U("M_ERROR_SELECCION"),
        U("M_CONFIRMAR"), U("M_DESCARGA"), U("M_CANCELAR"), U("M_ERROR_ASOCIAR"), U("M_FORMATO_NO_TRATABLE"),
        U("M_IMPORTANDO"), U("M_FINAL_IMPORTACION"), U("M_ANALISIS_INCOMPLETO"), U("M_DATOS_FALLIDOS"),
        // The error list's window.
        U("M_LISTA_ERRORES"), U("M_CARGA_ERRORES"), U("M_GENERANDO_INFORME"), U("M_ESPERE")};
    return codigos;
}

// The manager's texts for the tests, in both languages: a few of their own, and every other code
// of the wizard as "<code> ca" / "<code> eu".
inline QString strTablaMensajes() {
    QString s =
        QStringLiteral("CREATE TABLE IMPORTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);\n"
                       "INSERT INTO IMPORTACION_MENSAJES VALUES ('M_CAPTION', 'Importar', 'Inportatu'),"
                       " ('M_CANCELAR', 'Cancelar', 'Utzi'), ('M_DESCARGA', 'Descargando', 'Deskargatzen'),"
                       " ('M_SIN_ENTIDADES', 'Sin entidades', 'Entitaterik ez');\n");
    QStringList filas;
    for (const QString& c : CodigosAsistente())
        if (c != u"M_CAPTION" && c != u"M_CANCELAR" && c != u"M_DESCARGA")
            filas << QStringLiteral("('%1', '%1 ca', '%1 eu')").arg(c);
    return s + QStringLiteral("INSERT INTO IMPORTACION_MENSAJES VALUES ") + filas.join(QStringLiteral(", ")) +
           QStringLiteral(";\n");
}

// The system's own texts of the manager (the scripts of the definitions database) with an entity
// table of the tests' rows.
inline QString strMensajesSistema(const QList<Entidad>& filas) {
    const QString strDatos = QStringLiteral(ZJ_SOURCE_DIR "/data/PAZ83R05/");
    return QStringLiteral(".read '") + strDatos + QStringLiteral("730_IMPORTACION.sql'\n.read '") + strDatos +
           QStringLiteral("732_IMPORTACION_ASISTENTE.sql'\nDROP TABLE IMPORTACION_ENTIDADES;\n") +
           strTablaEntidades(filas);
}

inline std::shared_ptr<ZJ05_GESBAS::BaseDatos> Abrir(const QString& strRuta, bool booSoloLectura = false) {
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strRuta, false, booSoloLectura, error);
    EXPECT_TRUE(dtb) << error.strDescripcion.toStdString();
    return dtb;
}

// The boxes shown, "title: text", and forgotten.
inline QStringList Cajas(Plataforma::DialogosGuion& g) {
    QStringList r;
    for (const auto& c : g.cajas)
        r << c.strTitulo + QStringLiteral(": ") + c.strTexto;
    g.cajas.clear();
    return r;
}

} // namespace ApoyoImp
