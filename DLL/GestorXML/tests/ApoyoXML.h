#pragma once
// What the Internet file's tests share: a folder with a format file of their own, the seal key set
// in the settings, a fixed clock, temporary files kept in a folder of the test, and the checks of
// the system's own tools (unzip, md5sum, iconv, xmllint).
#include "BFG_FIC_DLLExt.h"
#include "CodePage.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "Ini.h"
#include "TestSupport.h"
#include "clsGestor_XML.h"
#include "clsQvsMD5.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ApoyoXML {

inline const QString strCLAVE = QStringLiteral("CLAVE DE PRUEBA DEL SELLO");

// The format file of the goldens.
inline const char* const szFORMATO = "RC|FCREAC|0\r\n"
                                     "RC|HCREAC|0\r\n"
                                     "RC|HASH|0\r\n"
                                     "RC|VERSION|0|1.00\r\n"
                                     "R0|MODELO|0|Z83\r\n"
                                     "R0|EJERCICIO|1||PRESENTADOR|EJERCICIO_0|S|S|NUM|4\r\n"
                                     "R0|NIF_PRESENTADOR|2||PRESENTADOR|NIF_PRE_0|S|S|STR|9\r\n"
                                     "R0|NOMBRE_PRESENTADOR|3||PRESENTADOR|NOMBRE_PRE|S|S|STR|40\r\n"
                                     "R0|TELEFONO|4|V\r\n"
                                     "RI|NIF_RETENEDOR|1||RETENEDOR|NIF_RET_1|S|S|STR|9\r\n"
                                     "RI|NOMBRE_RETENEDOR|2||RETENEDOR|NOMBRE_RET_1|S|S|STR|40\r\n"
                                     "RI|OBSERVACIONES|9\r\n"
                                     "RPZ83|IMPORTE_TOTAL|3||DEC_Z83|IMPORTE|S|N|CUR|15\r\n"
                                     "RPZ83|NUM_PERCEPTORES|4||DEC_Z83|NUMERO|N|s|NUM|9\r\n"
                                     "RPZ83|COMPLEMENTARIA|5||DEC_Z83|COMPLEMENTARIA|S|S|STR|1\r\n"
                                     "RPZ83|TIPO|0|N|||N|N|STR|1\r\n"
                                     "RPZ83|SUSTITUTIVA|6|V|||S|S|STR|1\r\n";

inline Plataforma::Coleccion Datos(const std::vector<std::pair<int, QString>>& valores) {
    Plataforma::Coleccion c;
    for (const auto& [k, v] : valores)
        c.booAgregar(v, QStringLiteral("K_") + QString::number(k));
    return c;
}
inline std::shared_ptr<const Plataforma::Coleccion> Registros(const QStringList& l) {
    auto c = std::make_shared<Plataforma::Coleccion>();
    for (const QString& s : l)
        c->booAgregar(s);
    return c;
}

struct Salida {
    int codigo = -1;
    QByteArray out;
};
inline Salida Ejecutar(const QString& strPrograma, const QStringList& args, const QByteArray& entrada = {}) {
    QProcess p;
    p.start(strPrograma, args);
    EXPECT_TRUE(p.waitForStarted()) << strPrograma.toStdString();
    p.write(entrada);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), p.readAllStandardOutput() + p.readAllStandardError()};
}

// The bytes the HASH covers: from "<R0>" to the end of "</DATOS>".
inline QByteArray ParteDatos(const QByteArray& texto) {
    const qsizetype i = texto.indexOf("<R0>\r\n");
    const qsizetype j = texto.lastIndexOf("</DATOS>");
    if (i < 0 || j < i) return {};
    return texto.mid(i, j + 8 - i);
}
inline QByteArray HashDelTexto(const QByteArray& texto) {
    const qsizetype i = texto.indexOf("<HASH>");
    const qsizetype j = texto.indexOf("</HASH>");
    if (i < 0 || j < i) return {};
    return texto.mid(i + 6, j - i - 6);
}

class Carpeta : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Ruta("tmp")));
        m_tmp = std::make_unique<ZJTest::Entorno>("TMPDIR", Ruta("tmp").toUtf8());
        ASSERT_TRUE(Plataforma::booEscribirIni(BFG_FIC::strFicheroINIQvs(), "SELLO", "Clave", strCLAVE));
        ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("F_XML.TXT"), szFORMATO));
    }
    void TearDown() override {
        Plataforma::booEscribirIni(BFG_FIC::strFicheroINIQvs(), "SELLO", "Clave", "");
    }
    QString Ruta(const QString& s) const { return dir.filePath(s); }
    QStringList Temporales() const { return QDir(Ruta("tmp")).entryList(QDir::Files | QDir::Hidden); }
    // An object over the format file (or another), the fixed clock and its plain copy in the folder.
    std::unique_ptr<ZJM05_GESXML::clsGestor_XML> Nuevo(const QString& strFormato = QString()) {
        auto x = std::make_unique<ZJM05_GESXML::clsGestor_XML>();
        x->fnReloj([] { return QDateTime(QDate(2006, 1, 31), QTime(9, 5, 7)); });
        x->strQVSNET(Ruta("QVSNET.TXT"));
        EXPECT_TRUE(x->booCargarFormato(strFormato.isEmpty() ? Ruta("F_XML.TXT") : strFormato));
        return x;
    }
    // The archive passes unzip's test and holds one entry, whose bytes are the plain copy's.
    void ComprobarArchivo(const QString& strZip) {
        const Salida t = Ejecutar("unzip", {"-t", strZip});
        EXPECT_EQ(t.codigo, 0) << t.out.toStdString();
        const Salida z = Ejecutar("unzip", {"-Z1", strZip});
        EXPECT_EQ(z.codigo, 0);
        EXPECT_EQ(z.out.trimmed().split('\n').size(), 1) << z.out.toStdString();
        const Salida c = Ejecutar("sh", {"-c", "unzip -p \"$0\" | cmp - \"$1\"", strZip, Ruta("QVSNET.TXT")});
        EXPECT_EQ(c.codigo, 0) << c.out.toStdString();
    }
    // The HASH is the seal of the data part: md5sum over the key padded to 64 bytes and the data
    // where the seal's closing agrees with the standard one, the seal's own digest elsewhere.
    void ComprobarHash(const QByteArray& texto) {
        const QByteArray datos = ParteDatos(texto);
        ASSERT_FALSE(datos.isEmpty());
        EXPECT_TRUE(datos.startsWith("<R0>"));
        EXPECT_TRUE(datos.endsWith("</DATOS>"));
        const QByteArray hash = HashDelTexto(texto);
        ASSERT_EQ(hash.size(), 32);
        EXPECT_EQ(hash, hash.toUpper());
        const qsizetype resto = datos.size() % 64;
        if (resto >= 1 && resto <= 55) {
            const Salida m = Ejecutar("md5sum", {}, strCLAVE.toLatin1().leftJustified(64, ' ') + datos);
            EXPECT_EQ(hash, m.out.left(32).toUpper());
        } else {
            ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("datos.bin"), datos));
            clsQvsMD5 sello;
            ASSERT_TRUE(sello.booCodificarFichero(Ruta("datos.bin")));
            EXPECT_EQ(hash, sello.strMD5().toLatin1());
            sello.DestruirFicheroTemporal();
        }
    }

    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo guion;

private:
    std::unique_ptr<ZJTest::Entorno> m_tmp;
};

} // namespace ApoyoXML
