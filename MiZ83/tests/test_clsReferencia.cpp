// The print seal: its coded date and time under forced draws, its shape under any clock, and its
// settings.
#include "clsReferencia.h"

#include <QRegularExpression>
#include "Impresion.h"

#include <gtest/gtest.h>

using ZJMZ8305::clsReferencia;

namespace {

// A seal with the clock at that moment and every draw the same.
QString Sello(clsReferencia& ref, const QDateTime& dtm, double dblDraw) {
    ref.fnAhora = [dtm] { return dtm; };
    ref.fnAleatorio = [dblDraw] { return dblDraw; };
    return ref.strValor();
}

const QDateTime dtmVECTOR(QDate(2006, 1, 19), QTime(14, 43, 5));

} // namespace

TEST(Sello, FechaYHoraCodificadas) {
    // An odd first draw codes a letter (A plus n mod 22), an even one a digit (9 minus n mod 10);
    // of the random characters, a second draw of 7 to 9 gives a plain digit.
    struct Caso {
        double draw;
        const char* sello;
    } casos[] = {
        {0.10, "QVS FOTBVE"
               "MMM"}, // letters; r1 = 100 codes as A + 100 mod 22
        {0.00, "QVS 450863"
               "999"}, // digits; r1 = 0 codes as 9
        {0.75, "QVS FOTBVE"
               "CCC"}, // r1 = 750 as A + 750 mod 22
        {0.08, "QVS 450863"
               "000"}, // r2 = 8: the digit of r1 = 80
    };
    for (const Caso& c : casos) {
        clsReferencia ref;
        EXPECT_EQ(Sello(ref, dtmVECTOR, c.draw), c.sello) << c.draw;
    }
    // Hour 22 and hour 0 share a letter.
    clsReferencia ref;
    EXPECT_EQ(Sello(ref, QDateTime(QDate(2006, 1, 19), QTime(22, 0, 0)), 0.1).at(5), u'A');
    EXPECT_EQ(Sello(ref, QDateTime(QDate(2006, 1, 19), QTime(0, 0, 0)), 0.1).at(5), u'A');
    EXPECT_EQ(Sello(ref, QDateTime(QDate(2006, 1, 19), QTime(22, 0, 0)), 0.0).at(5), u'7');
    EXPECT_EQ(Sello(ref, QDateTime(QDate(2006, 1, 19), QTime(0, 0, 0)), 0.0).at(5), u'9');
}

TEST(Sello, CadaCaracterEsDeSuPareja) {
    // With real draws each of characters 5 to 10 is one of the two its number may give.
    const char* parejas[] = {"F4", "O5", "T0", "B8", "V6", "E3"};
    clsReferencia ref;
    ref.fnAhora = [] { return dtmVECTOR; };
    bool vistos[6][2] = {};
    for (int i = 0; i < 400; ++i) {
        const QString s = ref.strValor();
        for (int k = 0; k < 6; ++k) {
            const QChar c = s.at(4 + k);
            ASSERT_TRUE(c == QChar(u'\0' + parejas[k][0]) || c == QChar(u'\0' + parejas[k][1]))
                << s.toStdString();
            vistos[k][c == QChar(u'\0' + parejas[k][0]) ? 0 : 1] = true;
        }
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(vistos[k][0] && vistos[k][1]) << parejas[k] << ": both come up";
}

TEST(Sello, FormaBajoCualquierReloj) {
    static const QRegularExpression re("^QVS [A-V0-9]{9}$");
    clsReferencia ref;
    QDateTime dtm(QDate(2005, 12, 31), QTime(23, 59, 59));
    for (int i = 0; i < 3000; ++i) {
        ref.fnAhora = [dtm] { return dtm; };
        const QString s = ref.strValor();
        ASSERT_TRUE(re.match(s).hasMatch()) << s.toStdString() << " at " << dtm.toString().toStdString();
        dtm = dtm.addSecs(7919);
    }
}

TEST(Sello, PrefijoYLongitud) {
    clsReferencia ref;
    ref.fnAhora = [] { return dtmVECTOR; };
    ref.intLongitud(8);
    EXPECT_EQ(ref.strValor().size(), 13) << "10 or less changes nothing";
    ref.intLongitud(20);
    EXPECT_EQ(ref.strValor().size(), 20);
    ref.strPrefijo("");
    EXPECT_TRUE(ref.strValor().startsWith("QVS "));
    ref.strPrefijo("AB");
    EXPECT_TRUE(ref.strValor().startsWith("AB  "));
    ref.strPrefijo("ABCDEF");
    const QString s = ref.strValor();
    EXPECT_TRUE(s.startsWith("ABCD")) << s.toStdString();
    EXPECT_NE(s.at(4), u'E');
}
