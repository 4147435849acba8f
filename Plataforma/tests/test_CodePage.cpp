// The code pages checked against glibc's iconv, an independent table of both.
#include "CodePage.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QProcess>

using namespace Plataforma;

namespace {

struct SalidaIconv {
    bool booBien = false;
    QByteArray bytSalida;
};

SalidaIconv Iconv(const char* szDesde, const char* szHacia, const QByteArray& bytEntrada) {
    QProcess p;
    p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QString::fromLatin1(szDesde),
                                      QStringLiteral("-t"), QString::fromLatin1(szHacia)});
    SalidaIconv s;
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << "iconv cannot be started";
        return s;
    }
    p.write(bytEntrada);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << "iconv did not finish";
        return s;
    }
    s.bytSalida = p.readAllStandardOutput();
    s.booBien = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return s;
}

const unsigned char aIndefinidos1252[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool booIndefinido1252(int b) {
    for (unsigned char c : aIndefinidos1252)
        if (c == b) return true;
    return false;
}

QByteArray Todos() {
    QByteArray byt(256, '\0');
    for (int i = 0; i < 256; ++i)
        byt[i] = char(i);
    return byt;
}

// iconv's table of a code page: byte to character, for the bytes it defines (one run for all).
QHash<int, QChar> TablaIconv(const char* szCodigo, const QByteArray& bytBytes) {
    QHash<int, QChar> tabla;
    const SalidaIconv s = Iconv(szCodigo, "UTF-16LE", bytBytes);
    EXPECT_TRUE(s.booBien) << szCodigo;
    EXPECT_EQ(s.bytSalida.size(), bytBytes.size() * 2) << szCodigo;
    if (s.bytSalida.size() != bytBytes.size() * 2) return tabla;
    for (qsizetype i = 0; i < bytBytes.size(); ++i) {
        const char16_t c = char16_t(uchar(s.bytSalida.at(2 * i)) | (uchar(s.bytSalida.at(2 * i + 1)) << 8));
        tabla.insert(uchar(bytBytes.at(i)), QChar(c));
    }
    return tabla;
}

QByteArray Definidos1252() {
    QByteArray byt;
    for (int i = 0; i < 256; ++i)
        if (!booIndefinido1252(i)) byt.append(char(i));
    return byt;
}

TEST(CodePage, AnsiComoIconvEnLos256Bytes) {
    const QByteArray bytDefinidos = Definidos1252();
    ASSERT_EQ(bytDefinidos.size(), 251);
    const QHash<int, QChar> tabla = TablaIconv("CP1252", bytDefinidos);
    ASSERT_EQ(tabla.size(), 251);
    const QString strNuestro = strDesdeAnsi(bytDefinidos);
    ASSERT_EQ(strNuestro.size(), 251);
    for (qsizetype i = 0; i < bytDefinidos.size(); ++i) {
        const int b = uchar(bytDefinidos.at(i));
        EXPECT_EQ(strNuestro.at(i), tabla.value(b)) << "byte " << b;
        bool booExacto = false;
        EXPECT_EQ(bytAAnsi(QString(tabla.value(b)), &booExacto), QByteArray(1, char(b))) << "byte " << b;
        EXPECT_TRUE(booExacto) << "byte " << b;
    }
    // iconv refuses the five bytes CP1252 leaves undefined; here each is the C1 control of its
    // number, both ways, so an ANSI file survives a round trip.
    for (unsigned char b : aIndefinidos1252) {
        EXPECT_FALSE(Iconv("CP1252", "UTF-8", QByteArray(1, char(b))).booBien) << "byte " << int(b);
        EXPECT_EQ(strDesdeAnsi(QByteArray(1, char(b))), QString(QChar(char16_t(b))));
        EXPECT_EQ(bytAAnsi(QString(QChar(char16_t(b)))), QByteArray(1, char(b)));
    }
    EXPECT_EQ(bytAAnsi(strDesdeAnsi(Todos())), Todos());
}

TEST(CodePage, OemComoIconvEnLos256Bytes) {
    const QHash<int, QChar> tabla = TablaIconv("CP850", Todos());
    ASSERT_EQ(tabla.size(), 256);
    const QString strNuestro = strDesdeOem(Todos());
    ASSERT_EQ(strNuestro.size(), 256);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(strNuestro.at(b), tabla.value(b)) << "byte " << b;
        bool booExacto = false;
        EXPECT_EQ(bytAOem(QString(tabla.value(b)), &booExacto), QByteArray(1, char(b))) << "byte " << b;
        EXPECT_TRUE(booExacto) << "byte " << b;
    }
}

// Characters that one or both pages lack: '?' exactly where iconv refuses, iconv's byte elsewhere.
TEST(CodePage, CaracteresSinByteComoIconv) {
    const QString strPrueba = QString::fromUtf8("Aé€Ñ─│┼ı‗ĀŒšŸƒ→☺日\u00A0\u0081\u2302");
    for (const char* szCodigo : {"CP1252", "CP850"}) {
        for (QChar c : strPrueba) {
            const SalidaIconv s = Iconv("UTF-8", szCodigo, QString(c).toUtf8());
            bool booExacto = false;
            const QByteArray bytNuestro = QByteArrayView(szCodigo) == "CP1252"
                                              ? bytAAnsi(QString(c), &booExacto)
                                              : bytAOem(QString(c), &booExacto);
            SCOPED_TRACE(std::string(szCodigo) + " U+" + QString::number(c.unicode(), 16).toStdString());
            if (QByteArrayView(szCodigo) == "CP1252" && booIndefinido1252(c.unicode())) {
                // The documented exception: the C1 control of an undefined byte is that byte.
                EXPECT_FALSE(s.booBien);
                EXPECT_EQ(bytNuestro, QByteArray(1, char(c.unicode())));
            } else if (s.booBien) {
                EXPECT_EQ(bytNuestro, s.bytSalida);
                EXPECT_TRUE(booExacto);
            } else {
                EXPECT_EQ(bytNuestro, QByteArray("?"));
                EXPECT_FALSE(booExacto);
            }
        }
    }
    // One '?' for a character outside the BMP, not one per half.
    bool booExacto = true;
    EXPECT_EQ(bytAAnsi(QString::fromUtf8("a😀b"), &booExacto), QByteArray("a?b"));
    EXPECT_FALSE(booExacto);
    EXPECT_TRUE(booRepresentableAnsi(QString::fromUtf8("Año € 2005")));
    EXPECT_FALSE(booRepresentableAnsi(QString::fromUtf8("Año ─")));
}

// OemToCharA / CharToOemA byte for byte, against the composition of iconv's two tables.
TEST(CodePage, OemAnsiByteAByteComoIconv) {
    const QHash<int, QChar> tablaOem = TablaIconv("CP850", Todos());
    const QHash<int, QChar> tablaAnsi = TablaIconv("CP1252", Definidos1252());
    ASSERT_EQ(tablaOem.size(), 256);
    ASSERT_EQ(tablaAnsi.size(), 251);
    QHash<QChar, char> inversaAnsi, inversaOem;
    for (auto it = tablaAnsi.cbegin(); it != tablaAnsi.cend(); ++it)
        inversaAnsi.insert(it.value(), char(it.key()));
    for (auto it = tablaOem.cbegin(); it != tablaOem.cend(); ++it)
        inversaOem.insert(it.value(), char(it.key()));

    const QByteArray bytOemAAnsiNuestro = bytOemAAnsi(Todos());
    const QByteArray bytAnsiAOemNuestro = bytAnsiAOem(Todos());
    ASSERT_EQ(bytOemAAnsiNuestro.size(), 256);
    ASSERT_EQ(bytAnsiAOemNuestro.size(), 256);
    int nSinByteAnsi = 0;
    for (int b = 0; b < 256; ++b) {
        const char cAnsi = inversaAnsi.value(tablaOem.value(b), '?');
        if (!inversaAnsi.contains(tablaOem.value(b))) ++nSinByteAnsi;
        EXPECT_EQ(bytOemAAnsiNuestro.at(b), cAnsi) << "OEM byte " << b;
        const char cOem = booIndefinido1252(b) ? '?' : inversaOem.value(tablaAnsi.value(b), '?');
        EXPECT_EQ(bytAnsiAOemNuestro.at(b), cOem) << "ANSI byte " << b;
    }
    // The box-drawing characters and a few more have no ANSI byte: the table is not trivial.
    EXPECT_GT(nSinByteAnsi, 20);
}

TEST(CodePage, TextosOemAnsi) {
    // "Año" in the OEM page is A, 0xA4, o; 0xA4 read as ANSI is the currency sign.
    EXPECT_EQ(strAnsiAOem(QString::fromUtf8("Año")), QString::fromUtf8("A¤o"));
    EXPECT_EQ(strOemAAnsi(QString::fromUtf8("A¤o")), QString::fromUtf8("Año"));
    const QString strLargo = QString::fromUtf8("Ñandú ÁÉÍÓÚ €");
    EXPECT_EQ(strOemAAnsi(strAnsiAOem(QString::fromUtf8("Ñandú ÁÉÍÓÚ"))), QString::fromUtf8("Ñandú ÁÉÍÓÚ"));
    EXPECT_EQ(strAnsiAOem(strLargo).size(), strLargo.size());
    EXPECT_EQ(strAnsiAOem(strLargo).back(), QChar(u'?')); // no euro sign in CP850
    EXPECT_TRUE(strDesdeAnsi({}).isEmpty());
    EXPECT_TRUE(bytOemAAnsi({}).isEmpty());
}

} // namespace

// A text of ASCII alone, as most record lines are, gives the same bytes as the same text with
// one character more of either page, and each of its characters gives its own code.
TEST(CodePage, TextosASCIIComoCaracterACaracter) {
    QString strAscii;
    for (int c = 0; c < 0x80; ++c)
        strAscii += QChar(c);
    strAscii = strAscii.repeated(3);
    QByteArray bytAscii;
    for (int c = 0; c < 0x80; ++c)
        bytAscii += char(c);
    bytAscii = bytAscii.repeated(3);
    for (const auto& [fn, szPagina] : {std::pair{&Plataforma::bytAAnsi, "ANSI"}, {&Plataforma::bytAOem, "OEM"}}) {
        SCOPED_TRACE(szPagina);
        bool booExacto = false;
        EXPECT_EQ(fn(strAscii, &booExacto), bytAscii);
        EXPECT_TRUE(booExacto);
        const QByteArray bytEnie = fn(QStringLiteral("ñ"), nullptr);
        EXPECT_EQ(fn(strAscii + QStringLiteral("ñ"), &booExacto), bytAscii + bytEnie);
        EXPECT_TRUE(booExacto);
        EXPECT_EQ(fn(QStringLiteral("ñ") + strAscii, nullptr), bytEnie + bytAscii);
        for (int c = 0; c < 0x80; ++c)
            EXPECT_EQ(fn(QString(QChar(c)), nullptr), QByteArray(1, char(c))) << c;
        EXPECT_TRUE(fn(QString(), nullptr).isEmpty());
    }
    EXPECT_EQ(Plataforma::strDesdeAnsi(bytAscii), strAscii);
    EXPECT_EQ(Plataforma::strDesdeOem(bytAscii), strAscii);
    EXPECT_EQ(Plataforma::strDesdeAnsi(bytAscii + "\xF1"), strAscii + QStringLiteral("ñ"));
    EXPECT_TRUE(Plataforma::strDesdeAnsi(QByteArray()).isEmpty());
}
