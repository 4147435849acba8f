// Not a benchmark: clsPDF::booGenerar over a varied set of data files (certificates short, long,
// accented and one too large for its block; annual summaries at and beyond the eight-block limit;
// an empty, a missing and a binary file; each kind of control record; the debug copies and log),
// every file the run writes copied to a folder so that two builds can be compared with cmp:
//   compara_pdf417 OUT        then   cmp -s each file of OUT_A against OUT_B (compara_pdf417.sh)
// For each case OUT holds caseNN.txt (result, error, blocks, boxes, the temporary files left
// after the release), caseNN_rR_bI.bmp (every picture, its row padding cleared) and, when asked for, the
// debug copies and the log without its time line.
#include "Banco.h"
#include "Dialogos.h"
#include "Ini.h"
#include "clsPDF.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

namespace {

// Lines of fixed-width fields ended by CR LF, drawn from the letters given (Latin-1 bytes).
QByteArray bytLineas(qsizetype n, quint32 semilla, const char* szLetras, int intAncho = 250) {
    QRandomGenerator gen(semilla);
    const int intLetras = static_cast<int>(qstrlen(szLetras));
    QByteArray b;
    while (b.size() < n) {
        if (b.size() % intAncho == intAncho - 2) {
            b += "\r\n";
            continue;
        }
        b += szLetras[gen.bounded(intLetras)];
    }
    b.truncate(n);
    return b;
}

// A certificate as its run writes it: header, withholder, recipient and some box lines.
QByteArray bytCertificado(int i, const QByteArray& bytNombre, int intPartidas) {
    QByteArray b;
    b += QByteArray("K4R2005CBILBAO              5MARZO     2006").leftJustified(250, ' ') + "\r\n";
    b += (QByteArray("A48000008EMPRESA SA ") + bytNombre).leftJustified(250, ' ') + "\r\n";
    b += (QByteArray::number(10000000 + i) + "T" + bytNombre).leftJustified(250, ' ') + "\r\n";
    for (int p = 1; p <= intPartidas; ++p)
        b += "P00IM" + QByteArray::number(p).rightJustified(2, '0') + "+" +
             QByteArray::number(100000 + 37 * i + p).rightJustified(13, '0') + "\r\n";
    return b;
}

// A 1-bit picture with the bytes that pad each row to 32 bits cleared: an earlier build left
// whatever the memory held in them, which no reader looks at.
QByteArray bytSinRelleno(QByteArray b) {
    if (b.size() < 62 || !b.startsWith("BM")) return b;
    const auto u32 = [&](int p) { return qFromLittleEndian<qint32>(b.constData() + p); };
    const int w = u32(18), h = std::abs(u32(22)), desde = u32(10);
    const int fila = ((w + 31) / 32) * 4;
    if (qFromLittleEndian<quint16>(b.constData() + 28) != 1 || desde + qint64(fila) * h > b.size()) return b;
    for (int y = 0; y < h; ++y) {
        char* p = b.data() + desde + qint64(fila) * y;
        if (w % 8) p[w / 8] = static_cast<char>(p[w / 8] & (0xFF << (8 - w % 8)));
        for (int x = (w + 7) / 8; x < fila; ++x)
            p[x] = 0;
    }
    return b;
}

struct Caso {
    QByteArray bytDatos;
    qint16 intFormato;
    qint16 intMaximo;
    bool booBorrar;
    QString strTipoRC;        // the setting; empty: not written
    bool booDepuracion;       // Debug and CopiaRC
    bool booFalta = false;    // the data file does not exist
    bool booDosVeces = false; // the same object run twice over the file
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_pdf417 OUT\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) return 2;
    QTemporaryDir tmp, win, datos;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("QVS_WINDIR", QFile::encodeName(win.path()));
    Plataforma::GuionDialogosActivo guion;

    const char* kMayus = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789     ";
    const char* kAcentos =
        "ABCDE\xC1\xC9\xCD\xD3\xDA\xD1\xDC\xC7 \xE1\xE9\xED\xF3\xFA\xF1\xFC\xE7 0123456789";
    std::vector<Caso> casos;
    // Certificates: one block of 24 rows, as the certificate module asks.
    casos.push_back({"K4R2005\r\n", 24, 1, false, {}, false});
    for (int i = 0; i < 12; ++i)
        casos.push_back({bytCertificado(i, "PEREZ GARCIA JUAN " + QByteArray::number(i), 3 + i % 4),
                         24,
                         1,
                         false,
                         {},
                         false});
    casos.push_back({bytCertificado(7, "I\xD1IGUEZ MU\xD1OZ \xC1NGELA", 5), 24, 1, false, {}, false});
    casos.push_back(
        {bytCertificado(8, "ETXEBARR\xCD\xC1 \xDCRIZAR J\xD3SE \xC7", 9), 24, 1, false, {}, false});
    casos.push_back({bytLineas(900, 5, kAcentos), 24, 1, false, {}, false});
    casos.push_back({bytLineas(1200, 6, kMayus), 24, 1, false, {}, false});
    casos.push_back({bytLineas(6000, 7, kMayus), 24, 1, false, {}, false}); // too large for one block
    // Annual summaries: up to eight blocks of 58 rows.
    casos.push_back({bytLineas(3000, 8, kMayus), 58, 8, false, {}, false});
    casos.push_back({bytLineas(7800, 42, kMayus), 58, 8, false, {}, false}); // at the limit
    casos.push_back({bytLineas(8800, 42, kMayus), 58, 8, false, {}, false}); // one block too many
    casos.push_back({bytLineas(8800, 42, kMayus), 58, 9, false, {}, false});
    casos.push_back({bytLineas(5000, 9, kAcentos), 58, 8, false, {}, false});
    // Settings, odd files, release with the pictures deleted.
    casos.push_back(
        {bytCertificado(3, "ZUBIZARRETA LARRA\xD1\xC1GA", 4), 24, 1, false, QStringLiteral("A0"), false});
    casos.push_back({bytLineas(3000, 10, kMayus), 58, 8, false, QStringLiteral("a1"), true});
    casos.push_back({bytCertificado(4, "GOIKOETXEA", 3), 24, 1, false, QStringLiteral("A0"), true});
    casos.push_back({QByteArray(), 24, 1, false, {}, false});
    casos.push_back({QByteArray(), 24, 1, false, {}, false, true});
    {
        QRandomGenerator gen(77);
        QByteArray b(1500, Qt::Uninitialized);
        for (char& c : b)
            c = static_cast<char>(gen.bounded(256));
        casos.push_back({b, 58, 8, false, {}, false});
    }
    casos.push_back({bytLineas(2500, 11, kMayus), 58, 8, true, {}, false});
    casos.push_back({bytLineas(2500, 12, kMayus), 58, 8, false, {}, false, false, true});
    casos.push_back({bytCertificado(5, "ARANA", 2), 3, 1, false, {}, false});
    casos.push_back({bytCertificado(6, "ARANA", 2), 90, 1, false, {}, false});
    casos.push_back({bytCertificado(6, "ARANA", 2), 91, 1, false, {}, false});

    const QString strIni = QDir(win.path()).filePath(QStringLiteral("QVS.INI"));
    int intCaso = 0;
    for (const Caso& c : casos) {
        ++intCaso;
        const QString strNombre = QStringLiteral("case%1").arg(intCaso, 2, 10, QLatin1Char('0'));
        for (const QString& f : QDir(win.path()).entryList(QDir::Files))
            QFile::remove(QDir(win.path()).filePath(f));
        if (!c.strTipoRC.isEmpty())
            Plataforma::booEscribirIni(strIni, QStringLiteral("PDF"), QStringLiteral("TipoRC"), c.strTipoRC);
        if (c.booDepuracion) {
            Plataforma::booEscribirIni(strIni, QStringLiteral("PDF"), QStringLiteral("Debug"),
                                       QStringLiteral("S"));
            Plataforma::booEscribirIni(strIni, QStringLiteral("PDF"), QStringLiteral("CopiaRC"),
                                       QStringLiteral("S"));
        }
        const QString strDatos = QDir(datos.path()).filePath(strNombre + QStringLiteral(".dat"));
        if (!c.booFalta) Banco::Escribir(strDatos, c.bytDatos);
        QByteArray bytInforme;
        guion->cajas.clear();
        QStringList colBloques;
        {
            clsPDF pdf;
            pdf.setBooBorrarBMPsCreados(c.booBorrar);
            pdf.setIntFormato(c.intFormato);
            pdf.setIntNum_Maximo_Bloques(c.intMaximo);
            for (int vez = 0; vez < (c.booDosVeces ? 2 : 1); ++vez) {
                pdf.setStrNF_Origen(strDatos);
                bool booRC = false;
                const bool booOk = pdf.booGenerar(booRC);
                bytInforme += QStringLiteral("run %1: ok %2 rc %3 error %4 blocks %5 generated %6\n")
                                  .arg(vez)
                                  .arg(booOk)
                                  .arg(booRC)
                                  .arg(pdf.intError())
                                  .arg(pdf.intNum_Bloques())
                                  .arg(pdf.booGenerado())
                                  .toUtf8();
                for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i) {
                    const QString strBloque = pdf.strNF_Bloque(i);
                    colBloques << strBloque;
                    const QString strCopia =
                        out.filePath(strNombre + QStringLiteral("_r%1_b%2.bmp").arg(vez).arg(i));
                    Banco::Escribir(strCopia, bytSinRelleno(Banco::Leer(strBloque)));
                    bytInforme += QStringLiteral("  block %1 %2 bytes, name QVS: %3\n")
                                      .arg(i)
                                      .arg(QFileInfo(strBloque).size())
                                      .arg(QFileInfo(strBloque).fileName().startsWith(QStringLiteral("QVS")))
                                      .toUtf8();
                }
            }
        }
        for (const auto& caja : guion->cajas)
            bytInforme += "box: " + caja.strTitulo.toUtf8() + " | " +
                          QString(caja.strTexto).replace(datos.path(), QStringLiteral("DATA")).toUtf8() +
                          "\n";
        // What the release leaves in the temporary folder: the pictures kept for the caller only.
        const QStringList colQuedan = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        bytInforme += "left in temp: " + QByteArray::number(colQuedan.size()) + "\n";
        for (const QString& f : colQuedan) {
            const QString strRuta = QDir(tmp.path()).filePath(f);
            bytInforme += "  " + QByteArray(colBloques.contains(strRuta) ? "picture" : "other") + "\n";
            QFile::remove(strRuta);
        }
        for (const char* szCopia : {"QVSPDF_SIN_RC.TXT", "QVSPDF_CON_RC.TXT"}) {
            const QString strCopia = QDir(win.path()).filePath(QString::fromLatin1(szCopia));
            if (QFileInfo::exists(strCopia))
                Banco::Escribir(out.filePath(strNombre + u'_' + QString::fromLatin1(szCopia)),
                                Banco::Leer(strCopia));
        }
        const QString strLog = QDir(win.path()).filePath(QStringLiteral("Qvs.log"));
        if (QFileInfo::exists(strLog)) {
            QByteArray bytLog = Banco::Leer(strLog);
            bytLog = bytLog.mid(bytLog.indexOf('\n') + 1); // its first line carries the time
            Banco::Escribir(out.filePath(strNombre + QStringLiteral("_log.txt")), bytLog);
        }
        Banco::Escribir(out.filePath(strNombre + QStringLiteral(".txt")), bytInforme);
        QFile::remove(strIni);
    }
    std::printf("%d cases\n", intCaso);
    return 0;
}
