// The conversion of a restored working database into the current one: its registrations, its check
// of the destination's tables, the transfer by named columns whatever the versions, and failures
// that leave the destination as it was.
#include "ApoyoGestorCopias.h"

using namespace ApoyoGestorCopias;
using ZJ05_GESCS::ClsConversionBD;

namespace {

class Conversion : public PruebaCopias {
protected:
    void SetUp() override {
        PruebaCopias::SetUp();
        strOrigen = strTrabajo + "/_TmpCs/PAZ83W05.MDB";
        ASSERT_TRUE(QDir().mkpath(strTrabajo + "/_TmpCs"));
        NuevaBD(strOrigen, U(DATOS));
    }
    static void Registrar(ClsConversionBD& c) {
        for (const char* t :
             {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"})
            ASSERT_TRUE(c.booAgregarTabla(t, true));
        ASSERT_TRUE(c.booAgregarTabla("T_DESTINOS", false));
        ASSERT_TRUE(c.booAgregarTabla("T_VERSION", false));
    }
    // The destination of another version than the origin, with data of its own.
    void OtraVersion() {
        Sqlite3(strBD, "INSERT INTO T_VERSION VALUES (2); DELETE FROM MK4R; DELETE FROM PERCEPTOR;");
    }
    QStringList Trabajo() const {
        QStringList r;
        for (const QString& s : Arbol(strTrabajo))
            if (!s.endsWith(".lck")) r << s;
        return r;
    }

    QString strOrigen;
};

TEST_F(Conversion, UnNombreRepetidoSeRechazaConSuMensaje) {
    ClsConversionBD c;
    EXPECT_TRUE(c.booAgregarTabla("personas ", true));
    EXPECT_FALSE(c.booAgregarTabla("PERSONAS", false));
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "booAgregarTabla");
    EXPECT_EQ(guion->cajas[1].strTexto, "Nombre de Tabla repetido 'PERSONAS'.");
    EXPECT_EQ(guion->cajas[1].strTitulo, "");
    EXPECT_EQ(guion->cajas[1].icono, Plataforma::IconoDialogo::Ninguno);
    // One record: a destination with PERSONAS alone and the two tables kept passes the count.
    c.booTransferirTodas = true;
    EXPECT_TRUE(c.booAgregarTabla("T_VERSION", false));
    EXPECT_FALSE(c.booTransferirTodas);
}

TEST_F(Conversion, LaComprobacionDeTablasDelDestino) {
    struct Caso {
        const char* nombre;
        const char* destino; // applied to the destination
        bool booTodas;
        const char* mensaje; // null: the transfer succeeds
    };
    const Caso casos[] = {
        {"completa", "", false, nullptr},
        {"tablas del motor", "ANALYZE;", false, nullptr},
        // One a later build may add harmlessly stays as it is; one that points at a table of the
        // program does not count as such.
        {"una tabla de más", "CREATE TABLE EXTRA (A); INSERT INTO EXTRA VALUES (1);", false, nullptr},
        {"una tabla de más que apunta a otra",
         "CREATE TABLE EXTRA (A REFERENCES PERSONAS (NIF)); INSERT INTO EXTRA VALUES (NULL);", false,
         "No se encuentra la tabla 'EXTRA'."},
        {"una tabla de más, todas", "CREATE TABLE EXTRA (A); INSERT INTO EXTRA VALUES (1);", true, nullptr},
        {"una tabla de menos", "DROP TABLE MARCAS_IMPORTACION;", false,
         "El número de tablas de la BD 7 es diferente al de tablas consignadas 8."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        NuevaBD(strBD, U(caso.destino));
        OtraVersion();
        const QByteArray bytAntes = Sha256(strBD);
        ClsConversionBD c;
        Registrar(c);
        c.booTransferirTodas = caso.booTodas;
        guion->cajas.clear();
        const bool booBien = c.booTranspasarDatos(strOrigen, strBD);
        EXPECT_EQ(booBien, caso.mensaje == nullptr);
        if (caso.mensaje) {
            EXPECT_EQ(Textos(), QStringList{U(caso.mensaje)});
            EXPECT_EQ(Sha256(strBD), bytAntes);
        } else {
            EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
            EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "3");
            if (U(caso.destino).contains(U("EXTRA"))) {
                EXPECT_EQ(Sqlite3(strBD, "SELECT * FROM EXTRA;").trimmed(), "1");
            }
        }
        EXPECT_EQ(Trabajo().filter(".tmp"), QStringList());
        QDir(strTrabajo + "/_bak").removeRecursively();
    }
}

// The same version number proves nothing: the rows are carried over into the destination's
// design, never the file. The destination's objects stay; the origin's data come in.
TEST_F(Conversion, MismaVersionTraeLosDatosYNoElFichero) {
    const QString strEsquema = "SELECT type, name, sql FROM sqlite_master ORDER BY name;";
    Sqlite3(strBD, "DELETE FROM MK4R; DELETE FROM PERCEPTOR; UPDATE PERSONAS SET NOMBRE = 'OTRO';");
    const QString strDiseñoAntes = Sqlite3(strBD, strEsquema);
    ClsConversionBD c;
    Registrar(c);
    ASSERT_TRUE(c.booTranspasarDatos(strOrigen, strBD)) << Textos().join(" | ").toStdString();
    EXPECT_FALSE(ZJTest::LeerBytes(strBD) == ZJTest::LeerBytes(strOrigen));
    EXPECT_EQ(Sqlite3(strBD, strEsquema), strDiseñoAntes);
    MismasFilas(strBD, strOrigen,
                {"PERSONAS", "PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"});
    EXPECT_EQ(c.strFicheroBAK(), strTrabajo + "/_bak/PAZ83W051.BAK");
    EXPECT_EQ(Sqlite3(c.strFicheroBAK(), "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "0");
    EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
    ApoyoBD::ComprobarIntegridad(strBD);
    // The next copy takes the next number.
    ASSERT_TRUE(c.booTranspasarDatos(strOrigen, strBD));
    EXPECT_EQ(c.strFicheroBAK(), strTrabajo + "/_bak/PAZ83W052.BAK");
}

TEST_F(Conversion, UnFalloAMitadDejaElDestinoComoEstaba) {
    struct Caso {
        const char* nombre;
        const char* origen;
        const char* titulo;
    };
    const Caso casos[] = {
        // The fourth table's rows cannot go in: two of them have the same row number.
        {"clave repetida en la cuarta tabla",
         "DROP INDEX PERCEPTOR_COD_PER; INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) "
         "VALUES ('22222222J', '66666666Q', '0', 1);",
         "Copia Registro de Tablas"},
        // A recipient whose person is missing: refused by the foreign keys before anything is kept.
        {"registro sin su persona",
         "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER) VALUES ('22222222J', '77777777B', '0', 9);",
         "Copia Registro de Tablas"},
        {"sin versión", "DELETE FROM T_VERSION;", "Nueva Versión"},
        {"no es una base de datos", nullptr, "Restaurar copia de seguridad"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        NuevaBD(strOrigen, U(DATOS));
        if (caso.origen)
            Sqlite3(strOrigen, U(caso.origen));
        else
            ASSERT_TRUE(ZJTest::EscribirBytes(strOrigen, QByteArray(4096, 'x')));
        NuevaBD(strBD, QString());
        OtraVersion();
        const QByteArray bytAntes = Sha256(strBD);
        const QByteArray bytOrigen = Sha256(strOrigen);
        const QStringList arbol = Trabajo();
        ClsConversionBD c;
        Registrar(c);
        guion->cajas.clear();
        EXPECT_FALSE(c.booTranspasarDatos(strOrigen, strBD));
        EXPECT_EQ(Sha256(strBD), bytAntes);
        EXPECT_EQ(Sha256(strOrigen), bytOrigen);
        EXPECT_EQ(Trabajo(), arbol);
        EXPECT_TRUE(Titulos().contains(U(caso.titulo))) << Titulos().join(" | ").toStdString();
    }
}

TEST_F(Conversion, ParametrosYVersiones) {
    ClsConversionBD c;
    EXPECT_FALSE(c.booTranspasarDatos("", ""));
    EXPECT_EQ(Textos(), QStringList({"Debe establecer el parametro 'strBD_Origen'.",
                                     "Debe establecer el parametro 'strBD_Destino'."}));
    guion->cajas.clear();
    EXPECT_EQ(c.lngVersionBD(strOrigen), 1);
    EXPECT_EQ(c.lngVersionBD(dir.filePath("falta.MDB")), 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, U("Nueva Versión"));
    EXPECT_EQ(guion->cajas[0].strTexto,
              U("No se encuentra la base de datos cuya versión desea consultar.\r\n\r\n"
                "Base de datos: ") +
                  dir.filePath("falta.MDB"));
    // Two databases whose versions cannot be read are not taken for equal ones.
    const QString strRota = dir.filePath("rota.MDB");
    ASSERT_TRUE(ZJTest::EscribirBytes(strRota, "no database"));
    const QByteArray bytAntes = Sha256(strBD);
    Sqlite3(strBD, "DELETE FROM T_VERSION;");
    const QByteArray bytSinVersion = Sha256(strBD);
    EXPECT_FALSE(c.booTranspasarDatos(strRota, strBD));
    EXPECT_EQ(Sha256(strBD), bytSinVersion);
    (void)bytAntes;
}

} // namespace
