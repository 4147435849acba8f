// The print errors file: its exact bytes, how a description is cut, what the main program reads
// back from it, appending, and the formats and records it refuses.
#include "ClsGestorErrores.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "DiscoPequeno.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace ZJM05_GESMI;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

const QString strFLOG = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN/F_LOG.TXT");

class Errores : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        err.strFicheroErrores = strFichero;
        ASSERT_TRUE(err.booInicializar(strFLOG));
    }
    // The lines as the main program reads them: each non-blank line's field TIPO_ERROR, trimmed,
    // by its own record format engine.
    QStringList TiposLeidos() {
        ZJ05_VOZIDO::clsProcesadorFicheros p;
        EXPECT_TRUE(p.booFormatos_Cargar(strFLOG));
        QStringList tipos;
        for (const QString& l : Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strFichero)).split("\r\n"))
            if (!l.trimmed().isEmpty())
                tipos << p.strFTO_ExtraerCampo(l, "TIPO_ERROR", QString(), 0).trimmed();
        return tipos;
    }
    // The records of five lists, the first four set aside, against one list of them all.
    void ListasApartadas(ClsGestorErrores& err, const QString& strTemporal);
    QTemporaryDir dir;
    QString strFichero = dir.filePath("QVSERR.TXT");
    GuionDialogosActivo guion;
    ClsGestorErrores err;
};

} // namespace

TEST(TrozosDescripcion, Tabla) {
    struct Caso {
        const char* nombre;
        QString texto;
        int32_t ancho;
        QStringList trozos;
    } casos[] = {
        {"exactly W", QString(10, u'a'), 10, {QString(10, u'a')}},
        {"W+5, blank at W+1", QString(10, u'a') + " bcde", 10, {QString(10, u'a'), " bcde"}},
        {"last blank within W+1", "uno dos tres cuatro", 10, {"uno dos", " tres", " cuatro"}},
        {"a blank first does not count", " abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"one long word", QString(23, u'z'), 10, {QString(10, u'z'), QString(10, u'z'), "zzz"}},
        {"empty", QString(), 10, {}},
        {"width 0", "abc", 0, {"a", "b", "c"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QStringList trozos = ClsGestorErrores::lstTrozosDescripcion(c.texto, c.ancho);
        EXPECT_EQ(trozos, c.trozos);
        // Nothing is lost but the blanks where the text was cut.
        EXPECT_EQ(trozos.join(QString()).remove(u' '), QString(c.texto).remove(u' '));
    }
}

TEST_F(Errores, FicheroExacto) {
    const QString strPalabras = (QString("palabra ").repeated(13)).left(99) + "x";
    const QString strLarga = QString::fromUtf8("ñandú").repeated(50);
    Coleccion col;
    ASSERT_TRUE(err.booActualizarColeccionErrores(1, "950", "GRV", strPalabras, "Ref.: 12345678Z", col));
    ASSERT_TRUE(err.booActualizarColeccionErrores(2, "940", "AVI", QString(100, u'b') + " cdef", "", col));
    ASSERT_TRUE(err.booActualizarColeccionErrores(0, "094", "MEN", strLarga, "", col));
    ASSERT_TRUE(err.booActualizarColeccionErrores(3, "806", "GRV", "", "R", col));
    ASSERT_EQ(col.Count(), 4);
    EXPECT_EQ(col.Item(1).colValor()->Item("CORRELATIVO").lngValor(), 1);
    EXPECT_FALSE(QFile::exists(strFichero)) << "building records writes nothing";

    ASSERT_TRUE(err.booGrabarListaErrores(col));
    err.strCodigoErroresEjecucion = "999";
    ASSERT_TRUE(err.booGrabarErrorEjGrave(QString::fromUtf8("Error de ejecución"), "REF"));
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(ZJ_TEST_DATA "/ERRORES.golden"));
    // The run error reads back as serious, as the main program's reader takes it.
    EXPECT_EQ(TiposLeidos(), (QStringList{"GRV", "AVI", "-----", "MEN", "-----", "-----", "GRV"}));
    EXPECT_EQ(QFile(strFichero).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(Errores, DosEscriturasSeAnaden) {
    Coleccion col;
    err.booActualizarColeccionErrores(0, "102", "MEN", "primero", "", col);
    err.booActualizarColeccionErrores(5, "103", "MEN", "segundo", "X", col);
    ASSERT_TRUE(err.booGrabarError(*col.Item(1).colValor()));
    ASSERT_TRUE(err.booGrabarError(*col.Item(2).colValor()));
    const QStringList lineas = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strFichero)).split("\r\n");
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_TRUE(lineas[0].startsWith("00000")) << lineas[0].toStdString();
    EXPECT_TRUE(lineas[0].trimmed().endsWith("primero"));
    EXPECT_TRUE(lineas[1].startsWith("00005 X"));
    EXPECT_TRUE(lineas[1].trimmed().endsWith("segundo"));
    EXPECT_EQ(lineas[2], "");

    Coleccion vacia;
    EXPECT_TRUE(err.booGrabarListaErrores(vacia));
    EXPECT_EQ(Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strFichero)).split("\r\n"), lineas);
}

TEST_F(Errores, ListaVaciaCreaElFichero) {
    Coleccion vacia;
    EXPECT_TRUE(err.booGrabarListaErrores(vacia));
    EXPECT_TRUE(QFile::exists(strFichero));
    EXPECT_EQ(QFile(strFichero).size(), 0);
}

TEST_F(Errores, RegistroIncompletoNoEscribeNada) {
    Coleccion col;
    err.booActualizarColeccionErrores(1, "050", "GRV", "texto", "", col);
    auto registro = col.Item(1).colValor();
    registro->booQuitar("TIPO");
    EXPECT_FALSE(err.booGrabarError(*registro));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Escribir Fichero Errores");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("TIPO"));
    EXPECT_EQ(QFile(strFichero).size(), 0);
}

// Records set aside list by list reach the file at the end as one list of them all would: the same
// bytes, in the same order, continuations and accents included; nothing before the end, and no
// name left in the temporary folder while the lines wait (kept in memory when there is no such
// folder).
TEST_F(Errores, ListasApartadasComoUnaSola) {
    const QString strTemporal = dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(strTemporal));
    for (const QString& strCarpeta : {strTemporal, dir.filePath("no/existe")}) {
        SCOPED_TRACE(strCarpeta.toStdString());
        QFile::remove(strFichero);
        ClsGestorErrores err;
        err.strFicheroErrores = strFichero;
        ASSERT_TRUE(err.booInicializar(strFLOG));
        ListasApartadas(err, strCarpeta);
    }
}

void Errores::ListasApartadas(ClsGestorErrores& err, const QString& strTemporal) {
    ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTemporal));
    struct Entrada {
        int32_t lngNumero;
        const char *szCodigo, *szTipo;
        QString strTexto;
    };
    const std::vector<std::vector<Entrada>> listas = {
        {{0, "094", "MEN", QString::fromUtf8("Inicio ñandú ").repeated(12)}},
        {{1, "950", "GRV", QString("palabra ").repeated(30)}, {1, "099", "MEN", "no impreso"}},
        {},
        {{2, "940", "AVI", QString(100, u'b') + " cdef"}},
        {{0, "102", "MEN", "fin"}},
    };
    ClsGestorErrores todo;
    todo.strFicheroErrores = dir.filePath("TODO.TXT");
    QFile::remove(todo.strFicheroErrores);
    ASSERT_TRUE(todo.booInicializar(strFLOG));
    Coleccion colTodo;
    for (size_t i = 0; i < listas.size(); ++i) {
        Coleccion col;
        for (const Entrada& e : listas[i]) {
            ASSERT_TRUE(err.booActualizarColeccionErrores(e.lngNumero, e.szCodigo, e.szTipo, e.strTexto,
                                                          QStringLiteral("REF%1").arg(i), col));
            ASSERT_TRUE(todo.booActualizarColeccionErrores(e.lngNumero, e.szCodigo, e.szTipo, e.strTexto,
                                                           QStringLiteral("REF%1").arg(i), colTodo));
        }
        if (i + 1 < listas.size()) {
            EXPECT_TRUE(err.booApartarLista(col));
            EXPECT_TRUE(col.booVacia());
            EXPECT_FALSE(QFile::exists(strFichero));
            EXPECT_TRUE(QDir(strTemporal).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
            EXPECT_TRUE(QDir(dir.path()).entryList({"QVE*"}, QDir::Files).isEmpty());
        } else {
            ASSERT_TRUE(err.booGrabarListaErrores(col));
        }
    }
    ASSERT_TRUE(todo.booGrabarListaErrores(colTodo));
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_GT(ZJTest::LeerBytes(strFichero).count("\r\n"), 6);
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(todo.strFicheroErrores));
    // Once written, what was set aside is not written again.
    Coleccion vacia;
    ASSERT_TRUE(err.booGrabarListaErrores(vacia));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(todo.strFicheroErrores));
}

// A record set aside that cannot be written stops the writing there, as in one list: its box when it
// is set aside, the records before it in the file at the end, none after it, and the end fails.
TEST_F(Errores, RegistroApartadoQueNoSeEscribeDetieneLaEscritura) {
    Coleccion uno, dos, tres, fin;
    err.booActualizarColeccionErrores(0, "094", "MEN", "inicio", "", uno);
    err.booActualizarColeccionErrores(1, "950", "GRV", "antes", "A", dos);
    err.booActualizarColeccionErrores(1, "951", "GRV", "roto", "A", dos);
    err.booActualizarColeccionErrores(1, "952", "GRV", "despues", "A", dos);
    dos.Item(2).colValor()->booQuitar("TIPO");
    err.booActualizarColeccionErrores(2, "953", "GRV", "otro", "B", tres);
    err.booActualizarColeccionErrores(0, "102", "MEN", "fin", "", fin);
    EXPECT_TRUE(err.booApartarLista(uno));
    EXPECT_FALSE(err.booApartarLista(dos));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("TIPO"));
    EXPECT_FALSE(err.booApartarLista(tres));
    EXPECT_TRUE(tres.booVacia());
    EXPECT_FALSE(err.booGrabarListaErrores(fin));
    EXPECT_EQ(guion->cajas.size(), 1u);
    const QStringList lineas = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strFichero)).split("\r\n");
    ASSERT_EQ(lineas.size(), 3) << lineas.join('|').toStdString();
    EXPECT_TRUE(lineas[0].trimmed().endsWith("inicio"));
    EXPECT_TRUE(lineas[1].trimmed().endsWith("antes"));
}

// The records of a run of 300 declarations, a long description each (two lines), into a list.
static void RegistrosDeUnaEjecucion(ClsGestorErrores& err, Coleccion& col) {
    for (int i = 1; i <= 300; ++i)
        ASSERT_TRUE(err.booActualizarColeccionErrores(i, i % 7 ? "940" : "950", i % 7 ? "AVI" : "GRV",
                                                      QStringLiteral("Aviso %1 ").arg(i).repeated(12),
                                                      QStringLiteral("REF%1").arg(i), col));
}

// The errors file on disks from 4 KiB up in steps of 4 KiB to past its size: the list is written
// whole (the bytes of a roomy disk), or the writing fails with its box and the file holds whole
// records only, the first of the list: never a line cut in two that the main program would read
// as something else.
TEST_F(Errores, UnDiscoLlenoDejaSoloRegistrosEnterosYFalla) {
    Coleccion col;
    RegistrosDeUnaEjecucion(err, col);
    ASSERT_TRUE(err.booGrabarListaErrores(col));
    const QByteArray bytEntero = ZJTest::LeerBytes(strFichero);
    ASSERT_GT(bytEntero.size(), 40 * 1024);
    int intBien = 0, intLleno = 0;
    for (int kb = 4; kb <= bytEntero.size() / 1024 + 8; kb += 4) {
        SCOPED_TRACE(kb);
        const QString strCarpeta = dir.filePath(QStringLiteral("disco%1").arg(kb));
        ZJTest::DiscoPequeno disco(strCarpeta, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        guion->cajas.clear();
        ClsGestorErrores lleno;
        lleno.strFicheroErrores = strCarpeta + "/QVSERR.TXT";
        ASSERT_TRUE(lleno.booInicializar(strFLOG));
        Coleccion copia;
        RegistrosDeUnaEjecucion(lleno, copia);
        const bool booBien = lleno.booGrabarListaErrores(copia);
        const QByteArray bytEscrito = ZJTest::LeerBytes(lleno.strFicheroErrores);
        if (booBien) {
            ++intBien;
            EXPECT_EQ(bytEscrito, bytEntero);
            EXPECT_TRUE(guion->cajas.empty());
        } else {
            ++intLleno;
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_TRUE(guion->cajas[0].strTexto.contains(lleno.strFicheroErrores));
            EXPECT_LT(bytEscrito.size(), bytEntero.size());
            EXPECT_TRUE(bytEntero.startsWith(bytEscrito)) << "the first records, as they stand";
            EXPECT_TRUE(bytEscrito.isEmpty() || bytEscrito.endsWith("\r\n")) << "no line cut in two";
            // Nor a record without its second line.
            EXPECT_NE(bytEntero.mid(bytEscrito.size(), 40).mid(27, 3), "000");
        }
    }
    EXPECT_GT(intBien, 0);
    EXPECT_GT(intLleno, 0);
}

// Lines set aside while the temporary folder is full stay in memory: none is lost, and the
// errors file is the one list of them all would give.
TEST_F(Errores, UnaCarpetaTemporalLlenaNoPierdeLosApartados) {
    const QString strTemporal = dir.filePath("tmp");
    ZJTest::DiscoPequeno disco(strTemporal, "8k");
    if (!disco.booMontado())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
    const ZJTest::Entorno tmp("TMPDIR", QFile::encodeName(strTemporal));
    Coleccion colTodo;
    RegistrosDeUnaEjecucion(err, colTodo);
    ClsGestorErrores todo;
    todo.strFicheroErrores = dir.filePath("TODO.TXT");
    ASSERT_TRUE(todo.booInicializar(strFLOG));
    ASSERT_TRUE(todo.booGrabarListaErrores(colTodo));
    // In lists of ten records, set aside as a long run does.
    Coleccion col;
    for (int i = 1; i <= 300; ++i) {
        ASSERT_TRUE(err.booActualizarColeccionErrores(i, i % 7 ? "940" : "950", i % 7 ? "AVI" : "GRV",
                                                      QStringLiteral("Aviso %1 ").arg(i).repeated(12),
                                                      QStringLiteral("REF%1").arg(i), col));
        if (i % 10 == 0) {
            ASSERT_TRUE(err.booApartarLista(col));
        }
    }
    ASSERT_TRUE(err.booGrabarListaErrores(col))
        << (guion->cajas.empty() ? "" : guion->cajas[0].strTexto.toStdString());
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(todo.strFicheroErrores));
}

TEST_F(Errores, FicheroQueNoSePuedeAbrir) {
    err.strFicheroErrores = dir.filePath("no/existe/ERR.TXT");
    EXPECT_FALSE(err.booGrabarErrorEjGrave("x", ""));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Grabar Error");
}

// Without the format, or the two fields the writer and the main program rely on, every line would
// come out empty, and an empty errors file reads as a run without errors.
TEST(ErroresFormato, FormatosRechazados) {
    const char* campo = " ERROR|  -  | %1 | TXT | %2 |  |  | d |  |  |\n";
    auto formato = [&](QStringList nombres) {
        QString s;
        for (const QString& n : nombres)
            s += QString::fromUtf8(campo).arg(n, n.startsWith("DESC") ? "20" : "5");
        return s;
    };
    const QStringList nueve = {"CORRELATIVO", "S1", "REFERENCIA",       "S2", "CODIGO", "S3",
                               "TIPO_ERROR",  "S4", "DESCRIPCION_ERROR"};
    struct Caso {
        const char* nombre;
        QString texto;
        bool booValido;
    } casos[] = {
        {"the nine fields", formato(nueve), true},
        {"another format", formato(nueve).replace(" ERROR|", " OTRO|"), false},
        {"no TIPO_ERROR", formato(nueve).replace("TIPO_ERROR", "TIPO"), false},
        {"no DESCRIPCION_ERROR", formato(nueve).replace("DESCRIPCION_ERROR", "DESCRIPCION"), false},
        {"eight fields", formato(nueve.mid(1)), false},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionDialogosActivo guion;
        const QString strDef = dir.filePath("F_LOG.TXT");
        ASSERT_TRUE(ZJTest::EscribirBytes(strDef, c.texto.toLatin1()));
        ClsGestorErrores err;
        err.strFicheroErrores = dir.filePath(QString::fromUtf8(c.nombre) + ".txt");
        EXPECT_EQ(err.booInicializar(strDef), c.booValido);
        Coleccion col;
        err.booActualizarColeccionErrores(1, "050", "GRV", "texto", "", col);
        EXPECT_EQ(err.booGrabarError(*col.Item(1).colValor()), c.booValido);
        if (!c.booValido) {
            ASSERT_FALSE(guion->cajas.empty());
            EXPECT_EQ(guion->cajas[0].strTitulo, "Formato De Errores");
            EXPECT_EQ(QFile(err.strFicheroErrores).size(), 0);
        }
    }
}
