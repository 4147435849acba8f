// The diskette volumes: sizes and names by the line rule (joined again they are the file, checked
// by cat and cmp), the diskettes reported, the destinations (a folder, a drive letter and its
// mount point, the disk prompt), the drive dialog, and the failures with their Retry/Cancel box.
#include "DiscoPequeno.h"
#include "BFG_FIC_DLLExt.h"
#include "BFG_WIN.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "GuionVentanas.h"
#include "Ini.h"
#include "TestSupport.h"
#include "clsFicherosSalida.h"
#include "clsGestorMensajes.h"
#include "clsGestorProgreso.h"
#include "frmSeleccionarUnidad.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ZJM05_GESSALIDA;
using Plataforma::BotonesDialogo;
using Plataforma::RespuestaDialogo;

namespace {

// One message a line: code, type, Spanish text, Basque text. The tests compare whole boxes against
// these texts, for example 305 followed by a colon and the path, so a change here must be made in
// the expected strings too.
const char* const szMENSAJES =
    "300|MEN|Grabando el disquete|Disketea grabatzen\r\n"
    "301|MEN|Selección de unidad|Unitatearen hautaketa\r\n"
    "302|MEN|Aceptar|Onartu\r\n"
    "303|MEN|Cancelar|Utzi\r\n"
    "305|MEN|El disco está lleno|Diskoa beteta dago\r\n"
    "306|MEN|La unidad no está preparada|Unitatea ez dago prest\r\n"
    "307|MEN|No se encuentra la ruta de acceso|Ez da bide-izena aurkitzen\r\n"
    "308|MEN|Elija la unidad o la carpeta de destino|Aukeratu helburuko unitatea edo "
    "karpeta\r\n"
    "309|MEN|No se puede borrar un volumen de una grabación anterior|Ezin da aurreko "
    "grabazio bateko bolumen bat ezabatu\r\n";

// Gives each test a folder of its own with the message table, an empty "destino" and a "tmp" for
// temporary files, and a copier wired to them. DISCO.TXT is not created here: a test calls Disco()
// for it, or leaves it out on purpose.
class Volumenes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Ruta("tmp")));
        ASSERT_TRUE(QDir().mkpath(Ruta("destino")));
        // TMPDIR moves to the test's own folder before a copy runs, so Temporales() sees what a
        // copy leaves behind and nothing else.
        ConTemporal();
        // The source text is UTF-8 and the table is written in the ANSI code page, so accented
        // letters must go through the conversion.
        ASSERT_TRUE(
            ZJTest::EscribirBytes(Ruta("MENSAJES.TXT"), Plataforma::bytAAnsi(QString::fromUtf8(szMENSAJES))));
        msg.strFicheroMensajes(Ruta("MENSAJES.TXT"));
        ASSERT_TRUE(msg.booCargarTabla());
        prog.strIdioma("C");
        salida.m_GestorMensajes(&msg);
        salida.m_GestorProgreso(&prog);
        salida.strFicheroDisco(Ruta("DISCO.TXT"));
        salida.strFicheroSalida("RT2005");
        salida.strIdioma("C");
    }
    QString Ruta(const QString& s) const { return dir.filePath(s); }
    // A diskette file of so many lines of 250 characters, each ended by CR LF.
    QByteArray Disco(int lngLineas, int lngLongitud = 250) {
        QByteArray b;
        b.reserve(qsizetype(lngLineas) * (lngLongitud + 2));
        for (int i = 0; i < lngLineas; ++i) {
            QByteArray l = QByteArray::number(i + 1).rightJustified(8, '0');
            l = l.leftJustified(lngLongitud, 'X');
            b += l + "\r\n";
        }
        EXPECT_TRUE(ZJTest::EscribirBytes(Ruta("DISCO.TXT"), b));
        return b;
    }
    // Lists files only, hidden ones included, sorted by name; a folder that has a volume's name
    // does not appear and has to be checked apart.
    QStringList Escritos(const QString& strCarpeta = "destino") const {
        return QDir(Ruta(strCarpeta)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList Temporales() const { return QDir(Ruta("tmp")).entryList(QDir::Files | QDir::Hidden); }

    // Members are destroyed in reverse order, so the copier goes before the message table and the
    // progress manager it points to, and the folder goes last.
    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo guion;
    ZJM05_GESMI::clsGestorMensajes msg;
    ZJM05_GESPROG::clsGestorProgreso prog{false};
    clsFicherosSalida salida;

    void ConTemporal() { m_tmp = std::make_unique<ZJTest::Entorno>("TMPDIR", Ruta("tmp").toUtf8()); }

private:
    std::unique_ptr<ZJTest::Entorno> m_tmp;
};

} // namespace

// Runs one copy per row and checks names, count, lines per volume and the joined bytes, then that
// the source and the temporary files are gone and the progress stands at 100.
TEST_F(Volumenes, VolumenesPorLaReglaDeLineasYDisquetesContadosAsi) {
    struct Caso {
        const char* nombre;
        int lineas;
        int longitud;
        QStringList volumenes;
        QList<int> lineasPorVolumen;
    };
    // Numbering goes by bytes, splitting by characters without line ends. 5555 lines are 5555 x
    // 252 = 1,399,860 bytes, still one plain name. 5600 lines are 1,411,200 bytes, so the name is
    // numbered, but 5600 x 250 is exactly 1,400,000 characters, so the volume closes on the last
    // line and no second one starts. One more line opens .002. The last row is 1,399,998 + 2 =
    // 1,400,000 bytes, the largest file that keeps the plain name.
    const std::vector<Caso> casos = {
        {"5555 lines fit one unnumbered volume", 5555, 250, {"RT2005"}, {5555}},
        {"5600 lines: 1,411,200 bytes, one full numbered volume", 5600, 250, {"RT2005.001"}, {5600}},
        {"11200 lines: two full volumes, no third", 11200, 250, {"RT2005.001", "RT2005.002"}, {5600, 5600}},
        {"5601 lines: the last line alone on the second", 5601, 250, {"RT2005.001", "RT2005.002"}, {5600, 1}},
        {"5601 short lines: a short last volume is kept", 5601, 10, {"RT2005"}, {5601}},
        {"exactly 1,400,000 bytes: one line, one volume", 1, 1399998, {"RT2005"}, {1}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The rows share one folder; without this the listing and the RT2005* pattern below would
        // take in the previous row's volumes.
        for (const QString& f : Escritos())
            QFile::remove(Ruta("destino/" + f));
        const QByteArray original = Disco(k.lineas, k.longitud);
        // Starts at a value no copy reports, so a count that was not set fails the comparison.
        int16_t intDiscos = -1;
        EXPECT_TRUE(salida.booMostrar(intDiscos, Ruta("destino")));
        EXPECT_TRUE(salida.BooAceptar());
        EXPECT_EQ(Escritos(), k.volumenes);
        EXPECT_EQ(intDiscos, k.volumenes.size());
        // Bounded by both lists, so that a row with unequal lists does not read past the end of
        // one.
        for (int i = 0; i < k.volumenes.size() && i < k.lineasPorVolumen.size(); ++i)
            EXPECT_EQ(ZJTest::LeerBytes(Ruta("destino/" + k.volumenes[i])).count("\r\n"),
                      k.lineasPorVolumen[i]);
        // Joined again by tools of the system, the volumes are the file.
        ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("original"), original));
        // The shell expands RT2005* in name order, which puts .001 before .002, and cmp ends with
        // 0 only when the joined bytes equal the original.
        QProcess p;
        p.setWorkingDirectory(Ruta("destino"));
        p.start("sh", {"-c", "cat RT2005* | cmp - " + Ruta("original")});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
        EXPECT_FALSE(QFile::exists(Ruta("DISCO.TXT")));
        EXPECT_TRUE(Temporales().isEmpty());
        EXPECT_TRUE(guion->cajas.empty());
        EXPECT_EQ(prog.curProgreso(), Plataforma::Moneda::DesdeEntero(100));
    }
}

// The 5600 lines close the first volume exactly, so the empty line and the line of three blanks
// fall to a second one, which has no text and must be neither written nor counted. The file is
// still over 1,400,000 bytes, so the only volume keeps its .001.
TEST_F(Volumenes, UnVolumenFinalSinLineaConTextoNoSeEscribeNiSeCuenta) {
    QByteArray b = Disco(5600);
    b += "\r\n   \r\n";
    ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("DISCO.TXT"), b));
    int16_t intDiscos = 0;
    EXPECT_TRUE(salida.booMostrar(intDiscos, Ruta("destino")));
    EXPECT_EQ(Escritos(), QStringList{"RT2005.001"});
    EXPECT_EQ(intDiscos, 1);
}

// " b " is trimmed and raised to B:, as the prompt shows. Cancelling there is the user's choice,
// so BooAceptar turns false, but the count of 1 was made before the copy and stays. The source
// file is gone as well, because reading had started before the disk was asked for.
TEST_F(Volumenes, LaUnidadSinDiscoPideUnoYCancelarDetieneLaCopiaYBorraLosFicheros) {
    Disco(10);
    guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
    int16_t intDiscos = 0;
    EXPECT_FALSE(salida.booMostrar(intDiscos, " b "));
    EXPECT_FALSE(salida.BooAceptar());
    EXPECT_EQ(intDiscos, 1);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, "Inserte un disco en la unidad B:");
    EXPECT_EQ(guion->cajas[0].strTitulo, "Atención...");
    EXPECT_EQ(guion->cajas[0].botones, BotonesDialogo::AceptarCancelar);
    EXPECT_FALSE(QFile::exists(Ruta("DISCO.TXT")));
    EXPECT_TRUE(Temporales().isEmpty());
}

// Follows a drive letter to its folder in both states of the settings, with the Basque texts that
// any language other than "C" selects.
TEST_F(Volumenes, LaLetraVaAlPuntoDeMontajeConfigurado) {
    struct Caso {
        const char* nombre;
        bool booMontaje;
        std::vector<RespuestaDialogo> respuestas;
        bool booResultado;
        QStringList textos;
    };
    // In the first row OK answers the disk prompt and Cancel the box that follows, whose path
    // still has the letter because no mount point replaces it. In the second row the configured
    // folder is an ordinary one with no disk mounted on it, so the prompt comes as well, and after
    // OK the volume goes into that folder.
    const std::vector<Caso> casos = {
        {"no mount: OK to the prompt, then not ready",
         false,
         {RespuestaDialogo::Aceptar, RespuestaDialogo::Cancelar},
         false,
         {"Sar ezazu disko unitatean:B:", "Unitatea ez dago prest: B:/RT2005"}},
        {"a mount point that is a folder: still asked for, then written there",
         true,
         {RespuestaDialogo::Aceptar},
         true,
         {"Sar ezazu disko unitatean:B:"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The script is shared by the rows; boxes kept from the first would be counted in the
        // second.
        guion->cajas.clear();
        salida.strIdioma("E");
        // An empty value stands for no mount point.
        Plataforma::booEscribirIni(BFG_FIC::strFicheroINIQvs(), "UNIDADES", "B",
                                   k.booMontaje ? Ruta("destino") : "");
        Disco(3);
        for (RespuestaDialogo r : k.respuestas)
            guion->EncolarRespuesta(r);
        int16_t intDiscos = 0;
        EXPECT_EQ(salida.booMostrar(intDiscos, "b"), k.booResultado);
        // A disk put in that cannot be read fails the copy: it was not cancelled.
        EXPECT_TRUE(salida.BooAceptar());
        QStringList vistos;
        for (const auto& c : guion->cajas)
            vistos << c.strTexto;
        EXPECT_EQ(vistos, k.textos);
        EXPECT_EQ(Escritos(), k.booMontaje ? QStringList{"RT2005"} : QStringList{});
    }
    // The entry is emptied again because the folder it names lasts only as long as this test.
    Plataforma::booEscribirIni(BFG_FIC::strFicheroINIQvs(), "UNIDADES", "B", "");
}

// The parent of the destination is a plain file, so the folder can neither exist nor be made,
// whatever rights the test runs with. Retry must run the step again and fail in the same way,
// which gives two equal boxes; Cancel then ends the copy as a failure, with the box's text kept as
// the reason.
TEST_F(Volumenes, UnaRutaImposibleDaElCuadroReintentarCancelar) {
    ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("fichero"), "x"));
    Disco(3);
    guion->EncolarRespuesta(RespuestaDialogo::Reintentar);
    guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
    int16_t intDiscos = 0;
    const QString strDestino = Ruta("fichero/carpeta");
    EXPECT_FALSE(salida.booMostrar(intDiscos, strDestino));
    EXPECT_TRUE(salida.BooAceptar()) << "given up after a failure: a failure, not a cancel";
    EXPECT_EQ(salida.strMotivoFallo(), "No se encuentra la ruta de acceso: " + strDestino + "/RT2005");
    ASSERT_EQ(guion->cajas.size(), 2u);
    for (const auto& c : guion->cajas) {
        EXPECT_EQ(c.strTexto, "No se encuentra la ruta de acceso: " + strDestino + "/RT2005");
        EXPECT_EQ(c.strTitulo, "Generar Ficheros");
        EXPECT_EQ(c.botones, BotonesDialogo::ReintentarCancelar);
        EXPECT_EQ(c.icono, Plataforma::IconoDialogo::Critico);
    }
    // Reading had begun before the first box, so the source is deleted even though nothing was
    // written.
    EXPECT_FALSE(QFile::exists(Ruta("DISCO.TXT")));
}

// Volumes of an earlier run in the folder go before the new ones are written: the folder then
// holds exactly the set the diskettes count. Other names stay.
TEST_F(Volumenes, LosVolumenesDeUnaGrabacionAnteriorNoQuedanJuntoALosNuevos) {
    struct Caso {
        const char* nombre;
        int lineas;
        QStringList anteriores;
        QStringList quedan;
    };
    // Near misses that must survive: four digits, an extension that is not a number, one more
    // digit in the name, and a prefix.
    const QStringList otros = {"RT2005.0001", "RT2005.TXT", "RT20050", "XRT2005"};
    // The first row has a lower-case rt2005.002, so earlier volumes are matched whatever their
    // case. The second changes from the plain name to numbered ones, so the old RT2005 must go
    // although no new volume replaces it, and so must .003, which is beyond the new set.
    const std::vector<Caso> casos = {
        {"one volume over three numbered", 10, {"RT2005.001", "RT2005.003", "rt2005.002"}, {"RT2005"}},
        {"two numbered over one unnumbered and a third",
         5601,
         {"RT2005", "RT2005.003"},
         {"RT2005.001", "RT2005.002"}},
        {"one volume over itself", 10, {"RT2005"}, {"RT2005"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const QString& f : Escritos())
            QFile::remove(Ruta("destino/" + f));
        // The old files have a content of their own; a volume that still holds it at the end was
        // not written by this copy.
        for (const QString& f : k.anteriores + otros)
            ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("destino/" + f), "anterior\r\n"));
        Disco(k.lineas);
        int16_t intDiscos = 0;
        EXPECT_TRUE(salida.booMostrar(intDiscos, Ruta("destino")));
        // The expected names are sorted to match the order in which Escritos() lists them.
        QStringList esperados = k.quedan + otros;
        esperados.sort();
        EXPECT_EQ(Escritos(), esperados);
        EXPECT_EQ(intDiscos, k.quedan.size());
        for (const QString& f : k.quedan)
            EXPECT_NE(ZJTest::LeerBytes(Ruta("destino/" + f)), "anterior\r\n") << f.toStdString();
        EXPECT_TRUE(guion->cajas.empty());
    }
}

// An earlier volume that cannot be removed (here a folder of that name) is refused in the Retry/Cancel
// box with its path; given up, the copy fails and writes nothing.
TEST_F(Volumenes, UnVolumenAnteriorQueNoSePuedeBorrarDetieneLaCopia) {
    // The folder inside keeps RT2005.002 from being an empty directory, so it cannot be removed as
    // one. The ten lines need only RT2005, which shows that an old name blocks the copy even when
    // the new set does not use it.
    ASSERT_TRUE(QDir().mkpath(Ruta("destino/RT2005.002/dentro")));
    Disco(10);
    guion->EncolarRespuesta(RespuestaDialogo::Reintentar);
    guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
    int16_t intDiscos = 0;
    EXPECT_FALSE(salida.booMostrar(intDiscos, Ruta("destino")));
    EXPECT_TRUE(salida.BooAceptar()) << "a failure, not a cancel";
    ASSERT_EQ(guion->cajas.size(), 2u);
    for (const auto& c : guion->cajas) {
        EXPECT_EQ(c.strTexto,
                  "No se puede borrar un volumen de una grabación anterior: " + Ruta("destino/RT2005.002"));
        EXPECT_EQ(c.botones, BotonesDialogo::ReintentarCancelar);
    }
    // Only files are listed here, so the blocking folder is checked on its own in the next line.
    EXPECT_EQ(Escritos(), QStringList());
    EXPECT_TRUE(QFileInfo(Ruta("destino/RT2005.002")).isDir());
    EXPECT_TRUE(Temporales().isEmpty());
}

// A disk that fills up while a volume is written: the box says the disk is full, and given up the
// copy is a failure (not a cancel) that leaves none of its volumes, whole or in part. Less than
// 16 KiB left for the tail of a volume, or none at all before a small one, is no exception: a
// buffered write would take those bytes without a word and lose them when it closes.
TEST_F(Volumenes, UnDiscoLlenoEsUnFalloQueNoDejaVolumenes) {
    struct Caso {
        const char* nombre;
        const char* tamano;
        int lineas;
        QString volumen;      // the one that no longer fits
        qsizetype lngRelleno; // bytes of another file on the disk before the copy
    };
    // The sizes miss by different amounts. 1340k is 1,372,160 bytes for a volume of 1,399,860. On
    // 2m the first volume of 1,411,200 bytes fits and the second does not. On 24k, 25,200 bytes
    // are 624 too many: after 16,384 bytes 8,192 are left for a tail of 8,816. The last two rows
    // fill the disk beforehand, leaving nothing for 756 bytes and 4,096 bytes for 5,040.
    const std::vector<Caso> casos = {
        {"one volume on 64 KB", "64k", 5555, "RT2005", 0},
        {"one volume just too large, the last block at the commit", "1340k", 5555, "RT2005", 0},
        {"the second volume on 2 MB", "2m", 5601 + 5600, "RT2005.002", 0},
        {"25,200 bytes on 24 KB: less than 16 KiB left for the tail", "24k", 100, "RT2005", 0},
        {"a disk already full, a volume of three lines", "16k", 3, "RT2005", 16 * 1024},
        {"4 KB left, a volume of 20 lines", "16k", 20, "RT2005", 12 * 1024},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Size and line count together make a different folder for each row, so no row meets the
        // remains of another.
        const QString strCarpeta = Ruta(QStringLiteral("lleno_%1_%2").arg(k.tamano).arg(k.lineas));
        ZJTest::DiscoPequeno disco(strCarpeta, k.tamano);
        // Mounting needs rights that not every machine gives; the skip leaves the whole test, not
        // just this row.
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        const QString strRelleno = strCarpeta + "/OTRO";
        if (k.lngRelleno > 0) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strRelleno, QByteArray(k.lngRelleno, 'r')));
        }
        guion->cajas.clear();
        Disco(k.lineas);
        // The disk is as full at the retry as before it, so the second box must repeat the first;
        // the retry itself must not leave a partial volume either.
        guion->EncolarRespuesta(RespuestaDialogo::Reintentar);
        guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
        int16_t intDiscos = 0;
        EXPECT_FALSE(salida.booMostrar(intDiscos, strCarpeta));
        EXPECT_TRUE(salida.BooAceptar()) << "a failure, not a cancel";
        const QString strLleno = "El disco está lleno: " + strCarpeta + "/" + k.volumen;
        EXPECT_EQ(salida.strMotivoFallo(), strLleno);
        ASSERT_EQ(guion->cajas.size(), 2u);
        for (const auto& c : guion->cajas) {
            EXPECT_EQ(c.strTexto, strLleno);
            EXPECT_EQ(c.botones, BotonesDialogo::ReintentarCancelar);
        }
        // Lists everything, hidden entries and folders included, so a partial or temporary file
        // would show. In the row with two volumes it also proves that .001, already written whole,
        // was taken back. The filler file is not the copy's and must stay.
        EXPECT_EQ(QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  k.lngRelleno > 0 ? QStringList{"OTRO"} : QStringList());
        EXPECT_FALSE(QFile::exists(Ruta("DISCO.TXT")));
        EXPECT_TRUE(Temporales().isEmpty());
    }
}

// A volume of 25,200 bytes onto disks of 4 KiB to 32 KiB in steps of 4 KiB: each copy either ends
// well with a volume that is the file (cmp), or fails as a full disk and leaves nothing.
TEST_F(Volumenes, DiscosDeCuatroEnCuatroKBOVolumenEnteroONada) {
    // The reference copy has the same name as the volume, so it needs a folder of its own.
    ASSERT_TRUE(QDir().mkpath(Ruta("original")));
    int intBien = 0, intLleno = 0;
    // The volume of 25,200 bytes takes seven blocks of 4 KiB, or 28 KiB, so the sizes up to 24
    // cannot hold it. The loop does not fix where the change comes; it asks that every size ends
    // in one of the two accepted ways.
    for (int kb = 4; kb <= 32; kb += 4) {
        SCOPED_TRACE(kb);
        const QString strCarpeta = Ruta(QStringLiteral("barrido_%1").arg(kb));
        ZJTest::DiscoPequeno disco(strCarpeta, QByteArray::number(kb).append('k').constData());
        if (!disco.booMontado())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
        guion->cajas.clear();
        // Disco() writes the source and returns its bytes, which are kept apart here because the
        // copy deletes the source.
        ASSERT_TRUE(ZJTest::EscribirBytes(Ruta("original/RT2005"), Disco(100)));
        // Queued for every size, though only a copy that fails uses it; one that ends well must
        // show no box at all.
        guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
        int16_t intDiscos = 0;
        if (salida.booMostrar(intDiscos, strCarpeta)) {
            ++intBien;
            EXPECT_TRUE(guion->cajas.empty());
            EXPECT_EQ(QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{"RT2005"});
            QProcess cmp;
            cmp.start("cmp", {strCarpeta + "/RT2005", Ruta("original/RT2005")});
            ASSERT_TRUE(cmp.waitForFinished(60000));
            EXPECT_EQ(cmp.exitCode(), 0) << cmp.readAllStandardOutput().toStdString();
        } else {
            ++intLleno;
            EXPECT_TRUE(salida.BooAceptar()) << "a failure, not a cancel";
            EXPECT_EQ(salida.strMotivoFallo(), "El disco está lleno: " + strCarpeta + "/RT2005");
            EXPECT_EQ(QDir(strCarpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList());
        }
        EXPECT_TRUE(Temporales().isEmpty());
    }
    // Without these two counts the loop could pass with one of the branches never run.
    EXPECT_GT(intBien, 0) << "the larger disks hold the volume";
    EXPECT_GT(intLleno, 0) << "the smaller ones do not";
}

// The temporary folder's disk fills up while a volume is put together: said as a full disk, with
// the temporary file, and a failure; nothing reaches the destination, nothing stays behind.
TEST_F(Volumenes, UnaCarpetaTemporalLlenaTambienSeDiceLlena) {
    // The small disk is mounted over the folder TMPDIR already points to, so the copy's temporary
    // file lands on it, while DISCO.TXT and the destination stay on the normal disk. The volume
    // has 1,399,860 bytes and the disk 65,536.
    ZJTest::DiscoPequeno disco(Ruta("tmp"), "64k");
    if (!disco.booMontado())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disco.strError().toStdString();
    Disco(5555);
    guion->EncolarRespuesta(RespuestaDialogo::Cancelar);
    int16_t intDiscos = 0;
    EXPECT_FALSE(salida.booMostrar(intDiscos, Ruta("destino")));
    EXPECT_TRUE(salida.BooAceptar());
    ASSERT_EQ(guion->cajas.size(), 1u);
    // Only the start is compared, since the rest of the temporary file's name is not fixed.
    EXPECT_TRUE(guion->cajas[0].strTexto.startsWith("El disco está lleno: " + Ruta("tmp/QVS")))
        << guion->cajas[0].strTexto.toStdString();
    EXPECT_EQ(salida.strMotivoFallo(), guion->cajas[0].strTexto);
    EXPECT_EQ(Escritos(), QStringList());
    EXPECT_TRUE(Temporales().isEmpty());
}

// Disco() is not called, so there is no source to read. The count starts at 5 to show that it is
// set to 0 on this path too, and the one box must name the missing file.
TEST_F(Volumenes, SinFicheroDelDisqueteNadaSeEscribe) {
    int16_t intDiscos = 5;
    EXPECT_FALSE(salida.booMostrar(intDiscos, Ruta("destino")));
    EXPECT_EQ(intDiscos, 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Parámetros");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(Ruta("DISCO.TXT")));
    EXPECT_TRUE(Escritos().isEmpty());
}

// Cancelling the dialog is not an error: booMostrar returns true and only BooAceptar tells that
// nothing was written. Unlike a cancel at the disk prompt, it comes before the source is read, so
// DISCO.TXT stays for another try.
TEST_F(Volumenes, ElDialogoCanceladoNoEscribeYConservaElFichero) {
    Disco(5601);
    QString strEtiqueta, strTitulo, strAceptar, strCancelar;
    {
        ZJTest::GuionVentanas ventanas;
        // The name is the one the dialog's constructor sets as its object name. The texts are
        // copied out here because the dialog is gone by the time they are compared.
        ventanas.Agregar("frmSeleccionarUnidad", [&](QDialog& d) {
            auto& frm = static_cast<frmSeleccionarUnidad&>(d);
            strEtiqueta = frm.lblTotalDiscos().text();
            strTitulo = frm.windowTitle();
            strAceptar = frm.cmdAceptar().text();
            strCancelar = frm.cmdCancelar().text();
            EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_TRUE(frm.cmdAceptar().isDefault());
            frm.cmdCancelar().click();
        });
        int16_t intDiscos = 0;
        EXPECT_TRUE(salida.booMostrar(intDiscos, ""));
        // 5601 lines make two volumes, and the count is known although none was written; the label
        // shows the same 2 after its slash.
        EXPECT_EQ(intDiscos, 2);
    }
    EXPECT_FALSE(salida.BooAceptar());
    EXPECT_EQ(strEtiqueta, "1.44 MB Diskette 1/2");
    EXPECT_EQ(strTitulo, "Selección de unidad");
    EXPECT_EQ(strAceptar, "Aceptar");
    EXPECT_EQ(strCancelar, "Cancelar");
    EXPECT_TRUE(QFile::exists(Ruta("DISCO.TXT")));
    EXPECT_TRUE(Escritos().isEmpty());
}

TEST_F(Volumenes, ElDialogoConUnaCarpetaElegidaEscribeEnElla) {
    Disco(4);
    // This is the chooser's answer, queued before the "..." button asks for it.
    guion->EncolarFichero(Ruta("destino"));
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("frmSeleccionarUnidad", [&](QDialog& d) {
            auto& frm = static_cast<frmSeleccionarUnidad&>(d);
            frm.cmdCarpeta().click();
            // The chosen folder must be the selected entry at once, with no further step before
            // Accept.
            EXPECT_EQ(frm.strDestino(), Ruta("destino"));
            frm.cmdAceptar().click();
        });
        int16_t intDiscos = 0;
        EXPECT_TRUE(salida.booMostrar(intDiscos, ""));
        EXPECT_EQ(intDiscos, 1);
    }
    EXPECT_TRUE(salida.BooAceptar());
    EXPECT_EQ(Escritos(), QStringList{"RT2005"});
    // Neither the group nor others may read the written volume.
    EXPECT_EQ(QFile::permissions(Ruta("destino/RT2005")) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions{})
        << "the submission's personal data are the user's alone";
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Volumenes, IntroPulsaElBotonQueTieneElFoco) {
    // Enter on "..." opens the chooser, on Cancelar cancels; from the drive list (a folder chosen
    // first) it presses Aceptar, the dialog's default.
    struct Caso {
        // The object name of the widget that gets the focus, used below to find it.
        const char* szFoco;
        bool booAceptado;
    };
    for (const Caso& c : {Caso{"cmdCarpeta", false}, Caso{"cmdCancelar", false}, Caso{"cboUnidad", true}}) {
        SCOPED_TRACE(c.szFoco);
        Disco(4);
        const bool booAbreElSelector = QByteArray(c.szFoco) == "cmdCarpeta";
        // One folder is queued in each round and one is used: by the click that comes first, or by
        // Enter itself when "..." has the focus. That is why the folder ends up chosen in all
        // three rounds.
        guion->EncolarFichero(Ruta("destino"));
        bool booCarpetaElegida = false;
        {
            ZJTest::GuionVentanas ventanas;
            ventanas.Agregar("frmSeleccionarUnidad", [&](QDialog& d) {
                auto& frm = static_cast<frmSeleccionarUnidad&>(d);
                if (!booAbreElSelector) frm.cmdCarpeta().click();
                auto* foco = frm.findChild<QWidget*>(QString::fromLatin1(c.szFoco));
                ASSERT_NE(foco, nullptr);
                foco->setFocus();
                QTest::keyClick(foco, Qt::Key_Return);
                booCarpetaElegida = frm.strDestino() == Ruta("destino");
                // After Enter on "..." the dialog is still open and has to be closed for
                // booMostrar to return; in the other two rounds Enter has already closed it.
                if (frm.isVisible()) frm.cmdCancelar().click();
            });
            int16_t intDiscos = 0;
            salida.booMostrar(intDiscos, "");
        }
        EXPECT_TRUE(booCarpetaElegida);
        EXPECT_EQ(salida.BooAceptar(), c.booAceptado);
        EXPECT_EQ(Escritos().contains("RT2005"), c.booAceptado);
        // Takes away the volume of an accepted round, so that a later one could not find it and
        // pass or fail because of it.
        QFile::remove(Ruta("destino/RT2005"));
    }
}

TEST_F(Volumenes, AceptarSinDestinoLoDiceYSigueAbierto) {
    Disco(4);
    salida.strIdioma("E");
    bool booAbierto = false;
    {
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("frmSeleccionarUnidad", [&](QDialog& d) {
            auto& frm = static_cast<frmSeleccionarUnidad&>(d);
            // An empty list has no current entry, so strDestino() is empty and Accept takes its
            // message branch.
            frm.cboUnidad().clear(); // a machine with no drive, before a folder is chosen
            frm.cmdAceptar().click();
            // Read between the two clicks, because the cancel that follows closes the dialog and
            // would hide whether Accept had left it open.
            booAbierto = frm.isVisible() && !frm.BooAceptar;
            frm.cmdCancelar().click();
        });
        int16_t intDiscos = 0;
        EXPECT_TRUE(salida.booMostrar(intDiscos, ""));
    }
    EXPECT_TRUE(booAbierto);
    ASSERT_EQ(guion->cajas.size(), 1u);
    // This is message 308 in Basque, so the dialog's built-in Spanish text was replaced from the
    // table.
    EXPECT_EQ(guion->cajas[0].strTexto, "Aukeratu helburuko unitatea edo karpeta");
    EXPECT_FALSE(salida.BooAceptar());
    EXPECT_TRUE(Escritos().isEmpty());
}

// Changing the window flags of a visible widget makes Qt hide it, so the call has to show it
// again, at the same place and size.
TEST(BFG_WIN, PrimerPlanoSinMoverNiRedimensionar) {
    QWidget w;
    w.setGeometry(100, 120, 300, 200);
    w.show();
    // Taken after show(), so the comparison covers only what the call itself changes.
    const QRect antes = w.geometry();
    BFG_WIN::PonerVentanaPrimerPlano(&w);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), antes);
    // A null window must be accepted without effect; reaching the end of the test is the check.
    BFG_WIN::PonerVentanaPrimerPlano(nullptr);
}
