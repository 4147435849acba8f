// The Internet file on disks that fill up (small tmpfs of their own, mounted for the test): the
// temporary folder, where its parts are put together, and the archive's folder. Every generation
// either makes an archive that unzip passes and whose text is that of a run on a roomy disk, or
// fails leaving neither an archive nor a temporary part; a full temporary folder is told in the
// words of the module's message 305, in the run's language, with the file that did not fit.
#include "ApoyoXML.h"
#include "DiscoPequeno.h"
#include "clsGestorMensajes.h"

using namespace ZJM05_GESXML;
using namespace ApoyoXML;

namespace {

const char* const szMENSAJES = "305|MEN|El disco está lleno|Diskoa beteta dago\r\n";

class DiscoLlenoXML : public Carpeta {
protected:
    void SetUp() override {
        Carpeta::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(
            ZJTest::EscribirBytes(Ruta("MENSAJES.TXT"), Plataforma::bytAAnsi(QString::fromUtf8(szMENSAJES))));
        msg.strFicheroMensajes(Ruta("MENSAJES.TXT"));
        ASSERT_TRUE(msg.booCargarTabla());
    }
    // One declaration of n records of 250 characters, made into the archive; the plain copy goes
    // to strCopia.
    bool booGenerar(const QString& strZip, const QString& strCopia, int n, const QString& strIdioma = "C") {
        auto x = std::make_unique<clsGestor_XML>();
        x->fnReloj([] { return QDateTime(QDate(2006, 1, 31), QTime(9, 5, 7)); });
        x->strQVSNET(strCopia);
        x->strIdioma(strIdioma);
        x->m_GestorMensajes(&msg);
        x->lngMaxTamaño(50'000'000);
        EXPECT_TRUE(x->booCargarFormato(Ruta("F_XML.TXT")));
        x->strNomRegistroP("RPZ83");
        x->booDesarrollo(true);
        // Letters that compress as names do, not as blanks: the archive is about half the text.
        QStringList regs;
        quint32 lngSemilla = 12345;
        for (int j = 1; j <= n; ++j) {
            QString strRegistro = QStringLiteral("2Z832005B00000001%1").arg(j, 8, 10, QChar('0'));
            while (strRegistro.size() < 250) {
                lngSemilla = lngSemilla * 1103515245u + 12345u;
                strRegistro += QChar(u'A' + (lngSemilla >> 16) % 26);
            }
            regs << strRegistro;
        }
        x->AddDeclaracion(
            Datos({{1, "B00000001"}, {2, "RETENEDOR S.L."}, {3, "1000,50"}, {4, QString::number(n)}}),
            Registros(regs), false);
        return x->booGenerarFichero(strZip, Datos({}), false);
    }
    // The texts of the boxes shown so far.
    QStringList Cajas() {
        QStringList l;
        for (const auto& c : guion->cajas)
            l << c.strTitulo + ": " + c.strTexto;
        return l;
    }
    static QStringList Entradas(const QString& strCarpeta) {
        return QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    ZJM05_GESMI::clsGestorMensajes msg;
};

} // namespace

// The temporary folder from 4 KiB up in steps of 4 KiB, until a generation fits.
TEST_F(DiscoLlenoXML, UnaCarpetaTemporalLlenaSeDiceConElMensajeDelDiscoLleno) {
    ASSERT_TRUE(booGenerar(Ruta("AMPLIO.Z83"), Ruta("AMPLIO.TXT"), 100)) << Cajas().join('\n').toStdString();
    guion->cajas.clear();
    int intLlenos = 0;
    bool booCupo = false;
    for (int kb = 4; kb <= 256 && !booCupo; kb += 4) {
        SCOPED_TRACE(kb);
        ZJTest::DiscoPequeno disco(Ruta("tmp"), QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        guion->cajas.clear();
        QFile::remove(Ruta("QVSNET.TXT"));
        const QString strIdioma = kb % 8 == 0 ? "E" : "C";
        if (booGenerar(Ruta("F.Z83"), Ruta("QVSNET.TXT"), 100, strIdioma)) {
            booCupo = true;
            EXPECT_TRUE(guion->cajas.empty()) << Cajas().join('\n').toStdString();
            ComprobarArchivo(Ruta("F.Z83"));
            EXPECT_EQ(Ejecutar("cmp", {Ruta("QVSNET.TXT"), Ruta("AMPLIO.TXT")}).codigo, 0);
        } else {
            ++intLlenos;
            EXPECT_FALSE(QFile::exists(Ruta("F.Z83")));
            ASSERT_FALSE(guion->cajas.empty());
            const QString strTexto = guion->cajas[0].strTexto;
            const QString strLleno = strIdioma == "E" ? "Diskoa beteta dago: " : "El disco está lleno: ";
            EXPECT_TRUE(strTexto.contains(strLleno + Ruta("tmp/QVS"))) << strTexto.toStdString();
            EXPECT_FALSE(strTexto.contains("Unknown error")) << strTexto.toStdString();
        }
        EXPECT_EQ(Entradas(Ruta("tmp")), QStringList()) << "no temporary part left";
    }
    EXPECT_TRUE(booCupo) << "a large enough folder takes the generation";
    EXPECT_GT(intLlenos, 1);
}

// The archive's own folder: the archive is there whole (unzip, the text of the roomy run) or not
// at all, and nothing of a half-written one is left beside it.
TEST_F(DiscoLlenoXML, UnArchivoQueNoCabeNoQuedaYElQueCabeEsEntero) {
    ASSERT_TRUE(booGenerar(Ruta("AMPLIO.Z83"), Ruta("AMPLIO.TXT"), 300)) << Cajas().join('\n').toStdString();
    const qint64 lngZip = QFileInfo(Ruta("AMPLIO.Z83")).size();
    int intLlenos = 0, intBien = 0;
    for (int kb = 4; kb <= (lngZip / 1024) + 12; kb += 4) {
        SCOPED_TRACE(kb);
        const QString strCarpeta = Ruta(QStringLiteral("salida%1").arg(kb));
        ZJTest::DiscoPequeno disco(strCarpeta, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        guion->cajas.clear();
        if (booGenerar(strCarpeta + "/F.Z83", Ruta("QVSNET.TXT"), 300)) {
            ++intBien;
            ComprobarArchivo(strCarpeta + "/F.Z83");
            EXPECT_EQ(Ejecutar("cmp", {Ruta("QVSNET.TXT"), Ruta("AMPLIO.TXT")}).codigo, 0);
            EXPECT_EQ(Entradas(strCarpeta), QStringList{"F.Z83"});
        } else {
            ++intLlenos;
            EXPECT_EQ(Cajas(), QStringList{"Crear Fichero: Error al comprimir fichero"});
            EXPECT_EQ(Entradas(strCarpeta), QStringList());
        }
        EXPECT_EQ(Entradas(Ruta("tmp")), QStringList());
    }
    EXPECT_GT(intBien, 0);
    EXPECT_GT(intLlenos, 0);
}
