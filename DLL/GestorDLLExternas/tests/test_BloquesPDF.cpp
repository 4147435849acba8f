#include "DiscoPequeno.h"
#include "EntornoDLLExt.h"
#include "Ini.h"
#include "clsCompresorPkware.h"
#include "clsPDF.h"

#include <ZXing/ReadBarcode.h>
#include <zint.h>

#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

// What an independent reader makes of one picture.
struct Lectura {
    bool booValida = false;
    QByteArray bytDatos;
    int intIndice = -1;
    int intTotal = -1;
    std::string strId;
    int intNivel = -1; // the error correction level the reader found
};

Lectura Leer(const QString& strImagen) {
    Lectura l;
    QImage img(strImagen);
    if (img.isNull()) return l;
    img = img.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(
        vista, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true));
    if (!r.isValid()) return l;
    l.booValida = true;
    const ZXing::ByteArray& bytes = r.bytes();
    l.bytDatos =
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    l.intIndice = r.sequenceIndex();
    l.intTotal = r.sequenceSize();
    l.strId = r.sequenceId();
    const auto nivel = r.ecLevel();
    l.intNivel = std::stoi(std::string(nivel.begin(), nivel.end()));
    return l;
}

} // namespace

class BloquesPDF : public EntornoDLLExt {
protected:
    void Ajuste(const QString& strClave, const QString& strValor) {
        ASSERT_TRUE(Plataforma::booEscribirIni(Windows(QStringLiteral("QVS.INI")), QStringLiteral("PDF"),
                                               strClave, strValor));
    }

    // Reads every block of a run back, puts the blocks in sequence order (they are handed over
    // shuffled, as a scanner may meet them), joins and expands them: the file that was encoded.
    QByteArray LeerBloques(const clsPDF& pdf, bool booMacro) {
        std::vector<Lectura> lecturas;
        for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i) {
            const Lectura l = Leer(pdf.strNF_Bloque(i));
            EXPECT_TRUE(l.booValida) << "block " << i;
            if (booMacro) {
                EXPECT_EQ(l.intTotal, pdf.intNum_Bloques());
                EXPECT_EQ(l.intIndice, i - 1);
            } else {
                EXPECT_EQ(l.intTotal, -1); // a plain symbol, not part of a sequence
            }
            lecturas.push_back(l);
        }
        std::mt19937 azar(12345);
        std::shuffle(lecturas.begin(), lecturas.end(), azar);
        std::map<int, QByteArray> porIndice;
        for (const Lectura& l : lecturas) {
            if (booMacro) {
                EXPECT_EQ(l.strId, lecturas.front().strId);
            }
            EXPECT_TRUE(porIndice.emplace(l.intIndice, l.bytDatos).second)
                << "index repeated " << l.intIndice;
        }
        QByteArray bytComprimido;
        for (const auto& [i, bytDatos] : porIndice)
            bytComprimido += bytDatos;

        const QString strComprimido = Escribir(QStringLiteral("leido.pk"), bytComprimido);
        const QString strExpandido = Datos(QStringLiteral("leido.txt"));
        EXPECT_TRUE(clsCompresorPkware().bPKWExtract(strComprimido, strExpandido));
        return ZJTest::LeerBytes(strExpandido);
    }

    // The record that a file must carry in front, as the reader checks it.
    QByteArray RegistroDe(const QString& strTipo, const QByteArray& bytDatos) {
        clsPDF otro;
        return otro.strRegistroControl(strTipo, Escribir(QStringLiteral("copia-datos.txt"), bytDatos))
            .toLatin1();
    }
};

// The certificate's barcode: one block of format 24.
TEST_F(BloquesPDF, UnBloque) {
    const QByteArray bytDatos = LineasAleatorias(480, 31);
    const QString strDatos = Escribir(QStringLiteral("K4R.txt"), bytDatos);
    {
        clsPDF pdf;
        pdf.setBooBorrarBMPsCreados(false);
        pdf.setIntNum_Maximo_Bloques(1);
        pdf.setIntFormato(24);
        pdf.setStrNF_Origen(QStringLiteral("  ") + strDatos + QStringLiteral(" "));
        EXPECT_EQ(pdf.strNF_Origen(), strDatos);
        EXPECT_TRUE(pdf.booIniciado());
        ASSERT_TRUE(pdf.booGenerar());
        EXPECT_TRUE(pdf.booGenerado());
        ASSERT_EQ(pdf.intNum_Bloques(), 1);
        EXPECT_EQ(pdf.intError(), 0);
        const QString strBloque = pdf.strNF_Bloque(1);
        EXPECT_TRUE(QFileInfo(strBloque).fileName().startsWith(QStringLiteral("QVS")));
        EXPECT_EQ(QImageReader(strBloque).format(), QByteArray("bmp"));
        EXPECT_EQ(ZJTest::LeerBytes(strBloque).left(2), QByteArray("BM"));
        EXPECT_EQ(QFileInfo(strBloque).permissions() & kAjenos, QFileDevice::Permissions());
        EXPECT_TRUE(pdf.strNF_Bloque(0).isNull());
        EXPECT_TRUE(pdf.strNF_Bloque(2).isNull());

        const QByteArray bytLeido = LeerBloques(pdf, false);
        EXPECT_TRUE(bytLeido == RegistroDe(QStringLiteral("A1"), bytDatos) + bytDatos);

        // The reader's own check of the record gives back the data byte for byte.
        const QString strLeido = Escribir(QStringLiteral("con-rc.txt"), bytLeido);
        QString strSinRC, strCodigo = QStringLiteral("x");
        EXPECT_TRUE(pdf.booExtraerRC(strLeido, strSinRC, strCodigo));
        EXPECT_TRUE(strCodigo.isEmpty());
        EXPECT_TRUE(ZJTest::LeerBytes(strSinRC) == bytDatos);
        QFile::remove(strSinRC);
    }
    // Released with booBorrarBMPsCreados false: the picture stays for the caller, nothing else.
    EXPECT_EQ(Temporales().size(), 1);
    EXPECT_TRUE(Cajas().empty());
}

// The annual summary's barcode: up to 8 blocks of format 58.
TEST_F(BloquesPDF, MaximoDeBloquesSeLeeEnteroEnCualquierOrden) {
    const QByteArray bytDatos = LineasAleatorias(7800, 42);
    const QString strDatos = Escribir(QStringLiteral("Z83.txt"), bytDatos);
    clsPDF pdf;
    pdf.setBooBorrarBMPsCreados(false);
    pdf.setIntNum_Maximo_Bloques(8);
    pdf.setIntFormato(58);
    pdf.setStrNF_Origen(strDatos);
    ASSERT_TRUE(pdf.booGenerar());
    ASSERT_EQ(pdf.intNum_Bloques(), 8);
    std::set<QString> nombres;
    for (qint16 i = 1; i <= 8; ++i)
        nombres.insert(pdf.strNF_Bloque(i));
    EXPECT_EQ(nombres.size(), 8u);
    EXPECT_TRUE(pdf.strNF_Bloque(9).isNull());
    EXPECT_TRUE(LeerBloques(pdf, true) == RegistroDe(QStringLiteral("A1"), bytDatos) + bytDatos);
    // Only the pictures are left: the working file and the copy with the record are gone.
    EXPECT_EQ(Temporales().size(), 8);
    EXPECT_TRUE(Cajas().empty());
}

// Every block of one data carries that data's File ID, and the data of one run have ids of their
// own: the blocks of three declarations met mixed, as a scanner meets a pile of forms, are told apart
// by an independent reader's id alone and join back to each declaration's data.
TEST_F(BloquesPDF, CadaDeclaracionLlevaSuIdDeFicheroEnTodosSusBloques) {
    const QString strSello = QStringLiteral("QVS F5TB63K07");
    std::map<std::string, QByteArray> esperados;
    std::vector<Lectura> mezcla;
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        const QByteArray bytDatos = LineasAleatorias(3000 + 900 * n, static_cast<quint32>(n));
        const QString strId = clsPDF::strIdFichero(strSello, n);
        clsPDF pdf;
        pdf.setBooBorrarBMPsCreados(true);
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setIntFormato(58);
        pdf.setStrIdFichero(strId);
        pdf.setStrNF_Origen(Escribir(QStringLiteral("Z83_%1.txt").arg(n), bytDatos));
        ASSERT_TRUE(pdf.booGenerar());
        ASSERT_GE(pdf.intNum_Bloques(), 2) << "a Macro sequence";
        for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i) {
            const Lectura l = Leer(pdf.strNF_Bloque(i));
            ASSERT_TRUE(l.booValida) << "block " << i;
            EXPECT_EQ(l.strId, strId.toStdString()) << "block " << i;
            EXPECT_EQ(l.intTotal, pdf.intNum_Bloques());
            mezcla.push_back(l);
        }
        EXPECT_TRUE(
            esperados.emplace(strId.toStdString(), RegistroDe(QStringLiteral("A1"), bytDatos) + bytDatos)
                .second)
            << "two declarations share an id";
    }
    std::mt19937 azar(7);
    std::shuffle(mezcla.begin(), mezcla.end(), azar);
    std::map<std::string, std::map<int, QByteArray>> porId;
    for (const Lectura& l : mezcla)
        EXPECT_TRUE(porId[l.strId].emplace(l.intIndice, l.bytDatos).second)
            << "index repeated " << l.intIndice;
    ASSERT_EQ(porId.size(), esperados.size());
    for (const auto& [strId, bloques] : porId) {
        SCOPED_TRACE(strId);
        QByteArray bytComprimido;
        for (const auto& [i, b] : bloques)
            bytComprimido += b;
        const QString strExpandido = Datos(QStringLiteral("leido.txt"));
        ASSERT_TRUE(clsCompresorPkware().bPKWExtract(Escribir(QStringLiteral("leido.pk"), bytComprimido),
                                                     strExpandido));
        EXPECT_TRUE(ZJTest::LeerBytes(strExpandido) == esperados[strId]);
    }
}

// The ids a run gives: digits in triplets of at most 899, the same for the same seed and number,
// another for another number or seed; a text of any other form is no id and fails the run.
TEST_F(BloquesPDF, ElIdDeFicheroSonTripletesDeCifras) {
    std::set<QString> ids;
    for (const QString& strSemilla : {QStringLiteral("QVS F5TB63K07"), QStringLiteral("QVS F5TB63K08"),
                                      QStringLiteral("12345678Z"), QString()})
        for (const qint64 n :
             {qint64(0), qint64(1), qint64(2), qint64(32767), qint64(728999999), qint64(-1)}) {
            const QString strId = clsPDF::strIdFichero(strSemilla, n);
            EXPECT_EQ(strId, clsPDF::strIdFichero(strSemilla, n));
            EXPECT_TRUE(DLLExt::clsCodificadorPDF417::booIdFicheroValido(strId)) << strId.toStdString();
            EXPECT_EQ(strId.size(), 21);
            EXPECT_TRUE(ids.insert(strId).second) << strId.toStdString();
        }
    const QByteArray bytDatos = LineasAleatorias(6000, 5);
    for (const QString& strMalo :
         {QStringLiteral("12"), QStringLiteral("900"), QStringLiteral("12a"), QString(33, u'1')}) {
        SCOPED_TRACE(strMalo.toStdString());
        EXPECT_FALSE(DLLExt::clsCodificadorPDF417::booIdFicheroValido(strMalo));
        clsPDF pdf;
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setIntFormato(58);
        pdf.setStrIdFichero(strMalo);
        pdf.setStrNF_Origen(Escribir(QStringLiteral("datos.txt"), bytDatos));
        EXPECT_FALSE(pdf.booGenerar());
        EXPECT_EQ(pdf.intError(), 20);
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
    }
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(BloquesPDF, UnBloqueMasDelMaximoNoDejaImagenes) {
    const QByteArray bytDatos = LineasAleatorias(8800, 42);
    const QString strDatos = Escribir(QStringLiteral("Z83.txt"), bytDatos);
    {
        // The data need exactly one block more than the maximum.
        clsPDF pdf;
        pdf.setIntNum_Maximo_Bloques(9);
        pdf.setStrNF_Origen(strDatos);
        ASSERT_TRUE(pdf.booGenerar());
        ASSERT_EQ(pdf.intNum_Bloques(), 9);
        EXPECT_TRUE(LeerBloques(pdf, true) == RegistroDe(QStringLiteral("A1"), bytDatos) + bytDatos);
    }
    EXPECT_TRUE(Temporales().isEmpty());
    {
        clsPDF pdf;
        pdf.setBooBorrarBMPsCreados(false);
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setStrNF_Origen(strDatos);
        EXPECT_FALSE(pdf.booGenerar());
        EXPECT_FALSE(pdf.booGenerado());
        EXPECT_EQ(pdf.intError(), 30);
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
        EXPECT_TRUE(pdf.strNF_Bloque(1).isNull());
        // No picture was written, and the working file is gone already.
        EXPECT_TRUE(Temporales().isEmpty());
    }
    EXPECT_TRUE(Temporales().isEmpty());
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(BloquesPDF, DatosQueNoCabenEnNingunCaso) {
    // Far beyond what the maximum can hold: refused without cutting the whole file.
    const QString strDatos = Escribir(QStringLiteral("grande.bin"), BytesAleatorios(2000000, 3));
    clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(8);
    pdf.setStrNF_Origen(strDatos);
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 30);
    EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(BloquesPDF, TipoDeRegistroSegunAjuste) {
    const QByteArray bytDatos = LineasAleatorias(300, 9);
    const QString strDatos = Escribir(QStringLiteral("datos.txt"), bytDatos);
    struct Caso {
        QString strValor;
        bool booEscribir;
        QString strTipo;
    };
    const Caso casos[] = {
        {QStringLiteral(" a0 "), true, QStringLiteral("A0")},
        {QStringLiteral("A0"), true, QStringLiteral("A0")},
        {QString(), true, QStringLiteral("A1")},
        {QStringLiteral("X"), true, QStringLiteral("A1")},
        {QString(), false, QStringLiteral("A1")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strValor.toStdString());
        QFile::remove(Windows(QStringLiteral("QVS.INI")));
        if (c.booEscribir) Ajuste(QStringLiteral("TipoRC"), c.strValor);
        clsPDF pdf;
        pdf.setStrNF_Origen(strDatos);
        ASSERT_TRUE(pdf.booGenerar());
        const QByteArray bytLeido = LeerBloques(pdf, false);
        EXPECT_EQ(bytLeido.mid(9, 2), c.strTipo.toLatin1());
        EXPECT_TRUE(bytLeido == RegistroDe(c.strTipo, bytDatos) + bytDatos);
    }
}

TEST_F(BloquesPDF, ElArgumentoVuelveSiempreVerdadero) {
    const QString strDatos = Escribir(QStringLiteral("datos.txt"), LineasAleatorias(200, 1));
    clsPDF pdf;
    bool booRC = false;
    EXPECT_FALSE(pdf.booGenerar(booRC)); // no data file named yet
    EXPECT_TRUE(booRC);
    pdf.setStrNF_Origen(strDatos);
    booRC = false;
    EXPECT_TRUE(pdf.booGenerar(booRC));
    EXPECT_TRUE(booRC);
    EXPECT_EQ(LeerBloques(pdf, false).left(9), QByteArray("QVSDORVEL"));
}

TEST_F(BloquesPDF, SinFicheroDeDatosNoHaceNada) {
    Ajuste(QStringLiteral("Debug"), QStringLiteral("S"));
    clsPDF pdf;
    EXPECT_FALSE(pdf.booGenerar());
    pdf.setStrNF_Origen(QStringLiteral("   "));
    EXPECT_FALSE(pdf.booIniciado());
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 0);
    EXPECT_FALSE(QFileInfo::exists(Windows(QStringLiteral("Qvs.log"))));
    EXPECT_TRUE(Temporales().isEmpty());
    EXPECT_TRUE(Cajas().empty());
}

TEST_F(BloquesPDF, FicheroDeDatosQueFalta) {
    {
        clsPDF pdf;
        const QString strFalta = Datos(QStringLiteral("falta.txt"));
        pdf.setStrNF_Origen(strFalta);
        EXPECT_FALSE(pdf.booGenerar());
        EXPECT_FALSE(pdf.booGenerado());
        EXPECT_EQ(pdf.intError(), 0);
        ASSERT_EQ(Cajas().size(), 1u);
        EXPECT_EQ(Cajas()[0].strTitulo, QStringLiteral("strRegistroControl"));
        EXPECT_TRUE(Temporales().isEmpty()); // nothing is written for data that are not there
    }
    EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(BloquesPDF, SinCarpetaTemporalParaLasImagenes) {
    const QString strDatos = Escribir(QStringLiteral("datos.txt"), LineasAleatorias(3000, 8));
    clsPDF pdf;
    pdf.setIntNum_Maximo_Bloques(8);
    pdf.setStrNF_Origen(strDatos);
    // The temporary folder goes away before the run: the data are still compressed, but no
    // picture can be written, so the run fails, says why and leaves none behind.
    qputenv("TMPDIR", QFile::encodeName(Datos(QStringLiteral("no-existe"))));
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_FALSE(pdf.booGenerado());
    ASSERT_EQ(Cajas().size(), 1u);
    EXPECT_TRUE(Cajas()[0].strTexto.contains(QStringLiteral("fichero temporal")));
    for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i)
        EXPECT_TRUE(pdf.strNF_Bloque(i).isEmpty());
    EXPECT_TRUE(Temporales().isEmpty());
}

// A temporary folder that fills up while the pictures are written: the run either gives every
// block whole (read back by an independent reader) or fails, saying once that the disk is full,
// and leaves no picture, whole or cut, behind.
TEST_F(BloquesPDF, UnaCarpetaTemporalLlenaNoDaImagenesCortadas) {
    const QByteArray bytDatos = LineasAleatorias(7800, 42);
    const QString strDatos = Escribir(QStringLiteral("Z83.txt"), bytDatos);
    const QByteArray bytEsperado = RegistroDe(QStringLiteral("A1"), bytDatos) + bytDatos;
    // The pictures' size on a roomy disk: the sweep goes past it, a block (4 KiB) at a time, so that
    // some picture meets the disk's end at each of its pieces.
    qint64 lngImagenes = 0;
    {
        clsPDF pdf;
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setIntFormato(58);
        pdf.setStrNF_Origen(strDatos);
        ASSERT_TRUE(pdf.booGenerar());
        for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i)
            lngImagenes += QFileInfo(pdf.strNF_Bloque(i)).size();
    }
    ASSERT_EQ(Temporales(), QStringList());
    int intBien = 0, intMal = 0;
    for (qint64 lngDisco = 4096; lngDisco <= lngImagenes + 8 * 4096; lngDisco += 4096) {
        SCOPED_TRACE(lngDisco);
        ZJTest::DiscoPequeno disco(Temporal(), QByteArray::number(lngDisco).constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        Cajas().clear();
        clsPDF pdf;
        pdf.setBooBorrarBMPsCreados(true);
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setIntFormato(58);
        pdf.setStrNF_Origen(strDatos);
        if (pdf.booGenerar()) {
            ++intBien;
            ASSERT_EQ(pdf.intNum_Bloques(), 8);
            EXPECT_TRUE(LeerBloques(pdf, true) == bytEsperado);
            EXPECT_TRUE(pdf.strMotivoError().isEmpty());
            EXPECT_TRUE(Cajas().empty());
        } else {
            ++intMal;
            EXPECT_TRUE(pdf.strMotivoError().contains(QString::fromUtf8("el disco está lleno")))
                << pdf.strMotivoError().toStdString();
            ASSERT_EQ(Cajas().size(), 1u);
            EXPECT_EQ(Cajas()[0].strTexto, pdf.strMotivoError());
            EXPECT_EQ(Cajas()[0].strTitulo, "Generar PDF");
            EXPECT_EQ(Temporales(), QStringList());
        }
    }
    EXPECT_GT(intMal, 0);
    EXPECT_GT(intBien, 0);
}

TEST_F(BloquesPDF, FormatoQueElCodificadorNoAdmite) {
    const QString strDatos = Escribir(QStringLiteral("datos.txt"), LineasAleatorias(200, 1));
    for (const qint16 intFormato : {qint16(2), qint16(91), qint16(0), qint16(-5)}) {
        clsPDF pdf;
        pdf.setIntFormato(intFormato);
        pdf.setStrNF_Origen(strDatos);
        EXPECT_FALSE(pdf.booGenerar());
        EXPECT_EQ(pdf.intError(), 20);
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
    }
    EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(BloquesPDF, BorrarYLiberarSegunBooBorrarBMPsCreados) {
    const QString strDatos = Escribir(QStringLiteral("datos.txt"), LineasAleatorias(3000, 2));
    QStringList bloques;
    {
        clsPDF pdf;
        pdf.setIntNum_Maximo_Bloques(8);
        pdf.setStrNF_Origen(strDatos);
        ASSERT_TRUE(pdf.booGenerar());
        ASSERT_GE(pdf.intNum_Bloques(), 2);
        for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i)
            bloques << pdf.strNF_Bloque(i);
        // A new data file clears the earlier pictures.
        pdf.setStrNF_Origen(strDatos);
        for (const QString& b : bloques)
            EXPECT_FALSE(QFileInfo::exists(b));
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
        EXPECT_FALSE(pdf.booGenerado());
        ASSERT_TRUE(pdf.booGenerar());
        bloques.clear();
        for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i)
            bloques << pdf.strNF_Bloque(i);
    }
    for (const QString& b : bloques)
        EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_TRUE(Temporales().isEmpty());

    clsPDF pdf;
    pdf.setBooBorrarBMPsCreados(false);
    pdf.setIntNum_Maximo_Bloques(8);
    pdf.setStrNF_Origen(strDatos);
    ASSERT_TRUE(pdf.booGenerar());
    const qint16 n = pdf.intNum_Bloques();
    pdf.Borrar();
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_EQ(Temporales().size(), n); // the pictures stay for the caller
}

TEST_F(BloquesPDF, RegistroDeDepuracionSoloCuandoSePide) {
    const QByteArray bytDatos = LineasAleatorias(1500, 5);
    const QString strDatos = Escribir(QStringLiteral("datos.txt"), bytDatos);
    {
        clsPDF pdf;
        pdf.setStrNF_Origen(strDatos);
        pdf.setIntNum_Maximo_Bloques(8);
        ASSERT_TRUE(pdf.booGenerar());
    }
    QDir windows(Windows(QString()));
    EXPECT_EQ(windows.entryList(QDir::Files).size(), 0);

    Ajuste(QStringLiteral("Debug"), QStringLiteral(" s "));
    Ajuste(QStringLiteral("CopiaRC"), QStringLiteral("S"));
    // Files of an earlier run that others could read are left for the user alone.
    for (const char* szNombre : {"Qvs.log", "QVSPDF_SIN_RC.TXT"}) {
        const QString strViejo = Windows(QString::fromLatin1(szNombre));
        ASSERT_TRUE(ZJTest::EscribirBytes(strViejo, QByteArray()));
        ASSERT_TRUE(QFile::setPermissions(strViejo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    {
        clsPDF pdf;
        pdf.setStrNF_Origen(strDatos);
        pdf.setIntNum_Maximo_Bloques(8);
        ASSERT_TRUE(pdf.booGenerar());
    }
    // The log and the copies of the data go to the user's own folder, for the user alone.
    const QString strLog = Windows(QStringLiteral("Qvs.log"));
    const QString strSin = Windows(QStringLiteral("QVSPDF_SIN_RC.TXT"));
    const QString strCon = Windows(QStringLiteral("QVSPDF_CON_RC.TXT"));
    for (const QString& f : {strLog, strSin, strCon}) {
        ASSERT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
        EXPECT_EQ(QFileInfo(f).permissions() & kAjenos, QFileDevice::Permissions()) << f.toStdString();
    }
    EXPECT_TRUE(ZJTest::LeerBytes(strSin) == bytDatos);
    EXPECT_TRUE(ZJTest::LeerBytes(strCon) == RegistroDe(QStringLiteral("A1"), bytDatos) + bytDatos);

    const QStringList lineas = QString::fromLatin1(ZJTest::LeerBytes(strLog)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lineas.size(), 15);
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Proceso de codificación iniciado a las \\d\\d:\\d\\d:\\d\\d del día "
                                   "\\d\\d/\\d\\d/\\d{4}\\.$"))
                    .match(lineas[0])
                    .hasMatch())
        << lineas[0].toStdString();
    const QStringList esperadas = {
        QString(),
        QStringLiteral("  Generación de registro de control (RC): Sí."),
        QStringLiteral("  Tipo de RC: A1"),
        QStringLiteral("  Generación del RC: Ok"),
        QStringLiteral("  RC agregado correctamente."),
        QStringLiteral("    Tamaño del fichero original:   1.500 bytes."),
        QStringLiteral("    Tamaño del fichero nuevo:      1.600 bytes."),
        QStringLiteral("    Diferencia:                    100 bytes."),
        QStringLiteral("  Fichero comprimido correctamente."),
    };
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(lineas[i + 1], esperadas[i]) << i;
    EXPECT_TRUE(lineas[10].startsWith(QStringLiteral("    Tamaño del fichero comprimido: ")));
    EXPECT_EQ(lineas[11], QStringLiteral("  Funcion SetupEncoder: Ok"));
    EXPECT_EQ(lineas[12], QStringLiteral("  Funcion Codificación: Ok"));
    EXPECT_EQ(lineas[13], QString());
    EXPECT_EQ(lineas[14], QString()); // after the last CR LF
}

namespace {

// Data files of one block and of several, in the formats and block counts the modules use.
struct CasoBloques {
    qsizetype lngBytes;
    qint16 intFormato;
    qint16 intMaximo;
};
const CasoBloques kCasosBloques[] = {{300, 24, 1}, {480, 24, 1}, {900, 12, 8}, {3000, 58, 8}, {5000, 90, 8}};

} // namespace

// The bytes that pad each row of a picture to 32 bits are written too: they are zero, whatever
// the memory held before (an earlier build wrote what was left there).
TEST_F(BloquesPDF, RellenoDeLasFilasACero) {
    for (const CasoBloques& c : kCasosBloques) {
        SCOPED_TRACE(c.lngBytes);
        const QString strDatos = Escribir(QStringLiteral("datos.txt"), LineasAleatorias(c.lngBytes, 77));
        for (int vez = 0; vez < 3; ++vez) {
            {
                // Memory the pictures may be given next, left full of ones.
                std::vector<std::unique_ptr<char[]>> sucio;
                for (qsizetype n = 4096; n <= 262144; n *= 2) {
                    sucio.emplace_back(new char[static_cast<size_t>(n)]);
                    std::memset(sucio.back().get(), 0xFF, static_cast<size_t>(n));
                }
            }
            clsPDF pdf;
            pdf.setIntFormato(c.intFormato);
            pdf.setIntNum_Maximo_Bloques(c.intMaximo);
            pdf.setStrNF_Origen(strDatos);
            ASSERT_TRUE(pdf.booGenerar());
            for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i) {
                const QByteArray b = ZJTest::LeerBytes(pdf.strNF_Bloque(i));
                ASSERT_GE(b.size(), 62);
                const int w = qFromLittleEndian<qint32>(b.constData() + 18);
                const int h = qFromLittleEndian<qint32>(b.constData() + 22);
                const int desde = qFromLittleEndian<qint32>(b.constData() + 10);
                ASSERT_EQ(qFromLittleEndian<quint16>(b.constData() + 28), 1);
                const int fila = ((w + 31) / 32) * 4;
                ASSERT_EQ(b.size(), desde + fila * h);
                int intSucios = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = (w + 7) / 8; x < fila; ++x)
                        if (b[desde + fila * y + x] != 0) ++intSucios;
                EXPECT_EQ(intSucios, 0) << "block " << i << " width " << w;
            }
        }
    }
}

// Each block's picture is zint's own drawing of its symbol, dot for dot: the block read back by an
// independent reader, its data encoded again by zint at the level and in the place of the sequence
// the reader found, drawn into zint's colour buffer and compared with the picture.
TEST_F(BloquesPDF, CadaBloqueEsElDibujoDeZintPuntoAPunto) {
    for (const CasoBloques& c : kCasosBloques) {
        SCOPED_TRACE(c.lngBytes);
        clsPDF pdf;
        pdf.setIntFormato(c.intFormato);
        pdf.setIntNum_Maximo_Bloques(c.intMaximo);
        const QString strId = clsPDF::strIdFichero(QStringLiteral("QVS A1B2C3D4E"), c.lngBytes);
        pdf.setStrIdFichero(strId);
        pdf.setStrNF_Origen(Escribir(QStringLiteral("datos.txt"), LineasAleatorias(c.lngBytes, 9)));
        ASSERT_TRUE(pdf.booGenerar());
        const int n = pdf.intNum_Bloques();
        for (qint16 i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            const QImage img = QImage(pdf.strNF_Bloque(i)).convertToFormat(QImage::Format_Grayscale8);
            const Lectura l = Leer(pdf.strNF_Bloque(i));
            ASSERT_TRUE(l.booValida);
            std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> z(ZBarcode_Create(), ZBarcode_Delete);
            z->symbology = BARCODE_PDF417;
            z->input_mode = DATA_MODE;
            z->option_1 = l.intNivel;
            z->option_3 = c.intFormato;
            z->whitespace_width = 2;
            z->whitespace_height = 2;
            if (n > 1) {
                z->structapp.index = i;
                z->structapp.count = n;
                std::strcpy(z->structapp.id, strId.toLatin1().constData());
            }
            ASSERT_EQ(ZBarcode_Encode_and_Buffer(z.get(), reinterpret_cast<const unsigned char*>(l.bytDatos.constData()),
                                                 static_cast<int>(l.bytDatos.size()), 0),
                      0)
                << z->errtxt;
            ASSERT_EQ(img.width(), z->bitmap_width);
            ASSERT_EQ(img.height(), z->bitmap_height);
            int intDistintos = 0;
            const unsigned char* rgb = z->bitmap;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x, rgb += 3)
                    intDistintos += (img.constScanLine(y)[x] < 128) != (rgb[0] + rgb[1] + rgb[2] < 3 * 128);
            EXPECT_EQ(intDistintos, 0);
        }
    }
}
