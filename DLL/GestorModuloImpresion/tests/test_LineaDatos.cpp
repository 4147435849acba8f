// The lines of a data file as the print modules read them: the same bytes, line for line, as the
// device's own line reading, whatever their lengths and ends.
#include "LineaDatos.h"

#include <QBuffer>

#include <gtest/gtest.h>

using ZJM05_GESMI::LineaDatos::booLeerLinea;

TEST(LineaDatos, LeerLineaComoElDispositivo) {
    struct Caso {
        const char* szNombre;
        QByteArray bytTexto;
    };
    const Caso casos[] = {
        {"vacio", QByteArray()},
        {"CR LF", "uno\r\ndos\r\n"},
        {"sin fin de linea", "uno\r\nultima"},
        {"lineas vacias", "\r\n\n\r\nx\n\n"},
        {"larga tras corta", "a\n" + QByteArray(511, 'b') + "\n" + QByteArray(512, 'c') + "\n" +
                                 QByteArray(2000, 'd') + "\r\n" + QByteArray(3, 'e')},
        {"exacta", QByteArray(510, 'f') + "\n" + QByteArray(1022, 'g') + "\n"},
        {"bytes altos y NUL", QByteArray("\xF1\xD1\0z\r\n", 6) + QByteArray("\x80\xFF", 2)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        QBuffer esperado, leido;
        esperado.setData(c.bytTexto);
        leido.setData(c.bytTexto);
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
        ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
        QList<QByteArray> a, b;
        while (!esperado.atEnd())
            a << esperado.readLine();
        QByteArray bytLinea;
        while (!leido.atEnd()) {
            ASSERT_TRUE(booLeerLinea(leido, bytLinea));
            b << bytLinea;
        }
        EXPECT_EQ(b, a);
        EXPECT_FALSE(booLeerLinea(leido, bytLinea));
        EXPECT_TRUE(bytLinea.isEmpty());
    }
}

// The control characters of a line, each run of one of them told once with where it begins and
// ends; printable text (accents and the euro included) is none.
TEST(LineaDatos, FaltasDeControlPorTramos) {
    using ZJM05_GESMI::LineaDatos::lstFaltasControl;
    struct Caso {
        const char* szNombre;
        QString strLinea;
        QStringList esperadas;
    };
    const QString n(QChar(0));
    const Caso casos[] = {
        {"nothing", QString(), {}},
        {"printable", QString::fromUtf8("AÑO € 2005  "), {}},
        {"one", "A" + QString(QChar(1)) + "B", {"carácter de control (código 1) en la posición 2"}},
        {"a run of NULs", n + n + n + n, {"caracteres de control (código 0) de la posición 1 a la 4"}},
        {"NULs apart",
         n + " " + n,
         {"carácter de control (código 0) en la posición 1",
          "carácter de control (código 0) en la posición 3"}},
        {"a CR before NULs",
         "\r" + n + n,
         {"carácter de control (código 13) en la posición 1",
          "caracteres de control (código 0) de la posición 2 a la 3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        EXPECT_EQ(lstFaltasControl(c.strLinea, false), c.esperadas);
        EXPECT_EQ(lstFaltasControl(c.strLinea, true).size(), c.esperadas.size());
    }
    EXPECT_EQ(lstFaltasControl(n + n, true),
              QStringList{"kontrol-karaktereak (0 kodea) 1. posiziotik 2. posiziora"});
}
