#include "Coleccion.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Items as text, and positions of keys, to compare the whole state in one line.
QString Estado(const Coleccion& c) {
    QStringList partes;
    for (int32_t i = 1; i <= c.Count(); ++i) {
        const QString k = c.strClave(i);
        partes << (k.isEmpty() ? QString() : k + u'=') + c.Item(i).strCStr(QStringLiteral("?"));
        if (!k.isEmpty() && c.lngPosicion(k) != i) partes << QStringLiteral("POSICION MAL");
    }
    return partes.join(u',');
}

} // namespace

TEST(Coleccion, ClavesSinDistinguirMayusculas) {
    Coleccion c;
    EXPECT_TRUE(c.booAgregar(QStringLiteral("uno"), QStringLiteral("K_1")));
    EXPECT_TRUE(c.booAgregar(QStringLiteral("eñe"), QStringLiteral("AÑO")));
    EXPECT_TRUE(c.booAgregar(QStringLiteral("acento"), QStringLiteral("Camión")));
    EXPECT_TRUE(c.booAgregar(QStringLiteral("sin clave")));

    EXPECT_EQ(c.Item(QStringLiteral("k_1")).strValor(), "uno");
    EXPECT_EQ(c.Item(QStringLiteral("año")).strValor(), "eñe");
    EXPECT_EQ(c.Item(QStringLiteral("CAMIÓN")).strValor(), "acento");
    EXPECT_TRUE(c.booExiste(QStringLiteral("aÑo")));
    EXPECT_FALSE(c.booExiste(QStringLiteral("ANO"))); // "Ñ" is not "N"
    EXPECT_FALSE(c.booExiste(QStringLiteral("CAMION")));
    EXPECT_FALSE(c.booExiste(QString()));

    // A duplicate key, in any case, is refused and changes nothing.
    const QString antes = Estado(c);
    EXPECT_FALSE(c.booAgregar(QStringLiteral("otro"), QStringLiteral("año")));
    EXPECT_FALSE(c.booAgregar(QStringLiteral("otro"), QStringLiteral("k_1")));
    EXPECT_FALSE(c.booAgregarAntes(QStringLiteral("otro"), QStringLiteral("CAMIÓN"), 1));
    EXPECT_EQ(Estado(c), antes);
    EXPECT_EQ(c.Count(), 4);
    // The key keeps the form it was given with.
    EXPECT_EQ(c.strClave(2), "AÑO");
    EXPECT_EQ(c.lngPosicion(QStringLiteral("camión")), 3);
    EXPECT_EQ(c.lngPosicion(QStringLiteral("nada")), 0);
    EXPECT_EQ(c.pItem(QStringLiteral("nada")), nullptr);
    EXPECT_TRUE(c.Item(QStringLiteral("nada")).booEsVacio());
    Variante v(int32_t{5});
    EXPECT_FALSE(c.booItem(QStringLiteral("nada"), v));
    EXPECT_EQ(v.lngValor(), 5);
}

// A key looked up once is found again by its text: a text changed in place after a look-up, texts
// freed and made again (whose buffers may come back at the same address), many keys at once, keys
// in other case: each look-up answers for the text it is given now.
TEST(Coleccion, ClavesBuscadasOtraVezPorElMismoTexto) {
    Coleccion c;
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(c.booAgregar(Variante(int32_t{i}), QStringLiteral("CLAVE_%1").arg(i)));
    QString strClave = QStringLiteral("CLAVE_7");
    EXPECT_EQ(c.Item(strClave).lngValor(), 7);
    strClave[6] = u'8';
    EXPECT_EQ(c.Item(strClave).lngValor(), 8);
    strClave += u'x';
    EXPECT_EQ(c.pItem(strClave), nullptr);
    strClave.chop(1);
    strClave[6] = u'9';
    EXPECT_EQ(c.Item(strClave).lngValor(), 9);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 600; i += 7) {
            const QString s = (i % 2 ? QStringLiteral("clave_%1") : QStringLiteral("CLAVE_%1")).arg(i);
            EXPECT_EQ(c.Item(s).lngValor(), i) << qPrintable(s);
            EXPECT_EQ(c.pItem(s + u'0'), i > 0 && i * 10 < 600 ? c.pItem(i * 10 + 1) : nullptr)
                << qPrintable(s);
        }
    Coleccion otra;
    EXPECT_EQ(otra.pItem(QStringLiteral("CLAVE_7")), nullptr);
    ASSERT_TRUE(otra.booAgregar(Variante(QStringLiteral("b")), QStringLiteral("Camión")));
    EXPECT_EQ(otra.Item(QStringLiteral("CAMIÓN")).strValor(), "b");
    EXPECT_EQ(otra.Item(QStringLiteral("camión")).strValor(), "b");
    EXPECT_EQ(otra.pItem(QStringLiteral("CAMION")), nullptr);
}

TEST(Coleccion, PosicionesTrasAgregarYQuitar) {
    Coleccion c;
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(c.booAgregar(int32_t{i}, QStringLiteral("K%1").arg(i)));
    EXPECT_EQ(Estado(c), "K1=1,K2=2,K3=3,K4=4,K5=5,K6=6");
    EXPECT_TRUE(c.booQuitar(1));                    // first
    EXPECT_TRUE(c.booQuitar(QStringLiteral("k4"))); // middle, by key
    EXPECT_TRUE(c.booQuitar(c.Count()));            // last
    EXPECT_EQ(Estado(c), "K2=2,K3=3,K5=5");
    EXPECT_EQ(c.Item(1).lngValor(), 2);
    EXPECT_EQ(c.Item(3).lngValor(), 5);
    EXPECT_FALSE(c.booQuitar(0));
    EXPECT_FALSE(c.booQuitar(4));
    EXPECT_FALSE(c.booQuitar(QStringLiteral("K1")));
    EXPECT_FALSE(c.booQuitar(QStringLiteral("K6")));
    EXPECT_EQ(c.pItem(0), nullptr);
    EXPECT_EQ(c.pItem(4), nullptr);
    EXPECT_EQ(c.pItem(-1), nullptr);

    // Before and after, by position and by key.
    EXPECT_TRUE(c.booAgregarAntes(QStringLiteral("a"), QStringLiteral("A"), 1));
    EXPECT_TRUE(c.booAgregarDespues(QStringLiteral("z"), QStringLiteral("Z"), c.Count()));
    EXPECT_TRUE(c.booAgregarAntes(QStringLiteral("m"), QString(), QStringLiteral("k5")));
    EXPECT_TRUE(c.booAgregarDespues(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")));
    EXPECT_TRUE(c.booAgregarDespues(QStringLiteral("c"), QString(), 2));
    EXPECT_EQ(Estado(c), "A=a,B=b,c,K2=2,K3=3,m,K5=5,Z=z");
    // References that do not exist, and positions outside 1..Count.
    EXPECT_FALSE(c.booAgregarAntes(QStringLiteral("x"), QStringLiteral("X"), 0));
    EXPECT_FALSE(c.booAgregarAntes(QStringLiteral("x"), QStringLiteral("X"), c.Count() + 1));
    EXPECT_FALSE(c.booAgregarDespues(QStringLiteral("x"), QStringLiteral("X"), c.Count() + 1));
    EXPECT_FALSE(c.booAgregarDespues(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("nada")));
    EXPECT_FALSE(c.booAgregarAntes(QStringLiteral("x"), QStringLiteral("X"), QString()));
    EXPECT_FALSE(c.booExiste(QStringLiteral("X")));
    EXPECT_EQ(c.Count(), 8);

    // Removing in the middle, then at both ends, keeps key positions right.
    EXPECT_TRUE(c.booQuitar(3));
    EXPECT_TRUE(c.booQuitar(QStringLiteral("A")));
    EXPECT_TRUE(c.booAgregarAntes(QStringLiteral("0"), QStringLiteral("CERO"), 1));
    EXPECT_EQ(Estado(c), "CERO=0,B=b,K2=2,K3=3,m,K5=5,Z=z");
    // In-place assignment keeps key and position.
    EXPECT_TRUE(c.booAsignar(QStringLiteral("k3"), QStringLiteral("tres")));
    EXPECT_TRUE(c.booAsignar(5, QStringLiteral("eme")));
    EXPECT_FALSE(c.booAsignar(QStringLiteral("nada"), QStringLiteral("x")));
    EXPECT_EQ(Estado(c), "CERO=0,B=b,K2=2,K3=tres,eme,K5=5,Z=z");

    // Iteration in order, with keys.
    QStringList vistos;
    for (auto it = c.begin(); it != c.end(); ++it)
        vistos << it.strClave() + u':' + it->strCStr();
    EXPECT_EQ(vistos.join(u' '), "CERO:0 B:b K2:2 K3:tres :eme K5:5 Z:z");
    int n = 0;
    for (const Variante& v : std::as_const(c))
        n += v.booEs(Plataforma::TipoVariante::Texto);
    EXPECT_EQ(n, 5);

    c.Vaciar();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.booExiste(QStringLiteral("B")));
    EXPECT_TRUE(c.booAgregar(QStringLiteral("otra vez"), QStringLiteral("B")));
    EXPECT_EQ(Estado(c), "B=otra vez");
}

// An item passed to the end with a new value: the same collection as removing it and adding it
// again under its key, from every position, keys found where they now are.
TEST(Coleccion, PasarAlFinalComoQuitarYAgregar) {
    for (int32_t lngPos = 1; lngPos <= 5; ++lngPos) {
        Coleccion a, b;
        for (Coleccion* c : {&a, &b}) {
            ASSERT_TRUE(c->booAgregar(QStringLiteral("cero"), QStringLiteral("K0")));
            ASSERT_TRUE(c->booQuitar(1)); // room in front, as a drained queue leaves it
            for (int i = 1; i <= 4; ++i)
                ASSERT_TRUE(c->booAgregar(int32_t{i}, QStringLiteral("Ñ%1").arg(i)));
            ASSERT_TRUE(c->booAgregar(QStringLiteral("sin clave")));
        }
        const QString strClave = a.strClave(lngPos);
        ASSERT_TRUE(a.booQuitar(lngPos));
        ASSERT_TRUE(a.booAgregar(QStringLiteral("nuevo"), strClave));
        const Coleccion::Sello antes = b.sello();
        ASSERT_TRUE(b.booPasarAlFinal(lngPos, QStringLiteral("nuevo")));
        EXPECT_EQ(Estado(b), Estado(a)) << lngPos;
        EXPECT_NE(b.sello(), antes);
        if (!strClave.isEmpty()) {
            EXPECT_EQ(b.lngPosicion(strClave.toLower()), 5);
            EXPECT_EQ(b.Item(strClave).strCStr(), "nuevo");
        }
        // Added to afterwards, at both ends.
        ASSERT_TRUE(b.booAgregarAntes(QStringLiteral("p"), QStringLiteral("P"), 1));
        ASSERT_TRUE(b.booAgregar(QStringLiteral("u"), QStringLiteral("U")));
        EXPECT_EQ(b.lngPosicion(QStringLiteral("P")), 1);
        EXPECT_EQ(b.lngPosicion(QStringLiteral("U")), 7);
    }
    Coleccion c;
    EXPECT_FALSE(c.booPasarAlFinal(1, QStringLiteral("x")));
    ASSERT_TRUE(c.booAgregar(QStringLiteral("x"), QStringLiteral("X")));
    EXPECT_FALSE(c.booPasarAlFinal(0, QStringLiteral("y")));
    EXPECT_FALSE(c.booPasarAlFinal(2, QStringLiteral("y")));
    EXPECT_EQ(Estado(c), "X=x");
}

// Many keys added and removed in every place, copied and moved: every key is found where a
// plain map says it is, and no removed key is found.
TEST(Coleccion, ClavesComoUnMapaTrasMilCambios) {
    Coleccion c;
    std::vector<QString> modelo; // the keys in order
    uint32_t semilla = 7;
    auto azar = [&semilla](uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) % n;
    };
    for (int paso = 0; paso < 3000; ++paso) {
        const uint32_t op = azar(10);
        if (op < 6 || modelo.empty()) {
            const QString k = QStringLiteral("k_%1").arg(azar(400));
            const bool booNueva = std::none_of(modelo.begin(), modelo.end(),
                                               [&](const QString& m) { return m.toUpper() == k.toUpper(); });
            const int32_t lngPos = static_cast<int32_t>(azar(static_cast<uint32_t>(modelo.size()) + 1)) + 1;
            const bool booHecho = lngPos == c.Count() + 1 ? c.booAgregar(Variante(k), k)
                                                          : c.booAgregarAntes(Variante(k), k, lngPos);
            ASSERT_EQ(booHecho, booNueva) << k.toStdString();
            if (booNueva) modelo.insert(modelo.begin() + (lngPos - 1), k);
        } else if (op < 9) {
            const size_t i = azar(static_cast<uint32_t>(modelo.size()));
            ASSERT_TRUE(op == 8 ? c.booQuitar(static_cast<int32_t>(i) + 1)
                                : c.booQuitar(modelo[i].toUpper()));
            modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            Coleccion copia = c;
            c = std::move(copia);
        }
        if (paso % 97 != 0) continue;
        ASSERT_EQ(c.Count(), static_cast<int32_t>(modelo.size()));
        for (size_t i = 0; i < modelo.size(); ++i)
            ASSERT_EQ(c.lngPosicion(modelo[i]), static_cast<int32_t>(i) + 1) << modelo[i].toStdString();
        for (int k = 0; k < 400; ++k) {
            const QString clave = QStringLiteral("K_%1").arg(k);
            const bool booEnModelo = std::any_of(modelo.begin(), modelo.end(),
                                                 [&](const QString& m) { return m.toUpper() == clave; });
            ASSERT_EQ(c.booExiste(clave), booEnModelo) << clave.toStdString();
        }
    }
}

// Items passed to the end, added and removed at both ends and in the middle, copied and moved,
// looked up by key with a hint kept for each key (right, stale, out of range, or the same letters
// in another buffer): every answer, and every hint after it, is where a plain list says the key is.
TEST(Coleccion, PistasYPasosAlFinalComoUnaLista) {
    Coleccion c;
    std::vector<QString> modelo;                     // the keys in order, the very texts they were added with
    std::vector<std::pair<QString, int32_t>> pistas; // a key's text as asked for, its hint
    uint32_t semilla = 11;
    auto azar = [&semilla](uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) % n;
    };
    auto posicion = [&](const QString& k) {
        for (size_t i = 0; i < modelo.size(); ++i)
            if (modelo[i].toUpper() == k.toUpper()) return static_cast<int32_t>(i) + 1;
        return int32_t{0};
    };
    for (int n = 0; n < 4000; ++n) {
        const uint32_t op = azar(12);
        if (op < 4 || modelo.empty()) {
            const QString k = QStringLiteral("p_%1").arg(azar(300));
            if (posicion(k) != 0) continue;
            const bool booDelante = azar(3) == 0 && !modelo.empty();
            ASSERT_TRUE(booDelante ? c.booAgregarAntes(Variante(k), k, 1) : c.booAgregar(Variante(k), k));
            modelo.insert(booDelante ? modelo.begin() : modelo.end(), k);
            // Asked for later by the text it was added with, or by the same letters afresh.
            pistas.emplace_back(azar(2) ? k : QString(k.constData(), k.size()).toUpper(),
                                static_cast<int32_t>(azar(8)) - 2);
        } else if (op < 7) {
            const size_t i = azar(static_cast<uint32_t>(modelo.size()));
            ASSERT_TRUE(c.booPasarAlFinal(static_cast<int32_t>(i) + 1, Variante(QStringLiteral("fin"))));
            const QString k = modelo[i];
            modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(i));
            modelo.push_back(k);
        } else if (op < 9) {
            const size_t i = azar(3) == 0 ? 0 : azar(static_cast<uint32_t>(modelo.size()));
            ASSERT_TRUE(azar(2) ? c.booQuitar(static_cast<int32_t>(i) + 1)
                                : c.booQuitar(modelo[i].toLower()));
            modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (op == 9) {
            Coleccion copia = c;
            if (azar(2))
                c = std::move(copia);
            else
                c = copia;
        } else {
            for (auto& [k, lngPista] : pistas) {
                const int32_t lngEsperada = posicion(k);
                const bool booPorItem = azar(2) != 0;
                if (booPorItem) {
                    const Variante* p = std::as_const(c).pItem(k, lngPista);
                    ASSERT_EQ(p, lngEsperada ? c.pItem(lngEsperada) : nullptr) << k.toStdString();
                } else {
                    ASSERT_EQ(c.lngPosicion(k, lngPista), lngEsperada) << k.toStdString();
                }
                ASSERT_EQ(lngPista, lngEsperada) << k.toStdString();
                // Now and then a hint goes wrong, as one kept for records of another shape does.
                if (azar(5) == 0)
                    lngPista = static_cast<int32_t>(azar(static_cast<uint32_t>(modelo.size()) + 3));
            }
        }
        if (n % 53 != 0) continue;
        ASSERT_EQ(c.Count(), static_cast<int32_t>(modelo.size()));
        for (size_t i = 0; i < modelo.size(); ++i) {
            ASSERT_EQ(c.lngPosicion(modelo[i]), static_cast<int32_t>(i) + 1) << modelo[i].toStdString();
            ASSERT_EQ(c.strClave(static_cast<int32_t>(i) + 1), modelo[i]);
        }
    }
    // An empty key, or an empty collection, has no item whatever the hint.
    int32_t lngPista = 1;
    EXPECT_EQ(c.pItem(QString(), lngPista), nullptr);
    Coleccion vacia;
    lngPista = 1;
    EXPECT_EQ(vacia.lngPosicion(QStringLiteral("P_1"), lngPista), 0);
    EXPECT_EQ(lngPista, 0);
}

TEST(Coleccion, AnidadasCompartidasPorReferencia) {
    auto interior = Coleccion::Nueva();
    ASSERT_TRUE(interior->booAgregar(QStringLiteral("x"), QStringLiteral("X")));
    Coleccion exterior;
    ASSERT_TRUE(exterior.booAgregar(Variante(interior), QStringLiteral("DENTRO")));
    Variante copia = exterior.Item(QStringLiteral("dentro"));
    ASSERT_EQ(copia.colValor(), interior);
    // A change through the copy shows through the original and the outer collection.
    ASSERT_TRUE(copia.colValor()->booAgregar(QStringLiteral("y"), QStringLiteral("Y")));
    EXPECT_EQ(interior->Count(), 2);
    EXPECT_EQ(exterior.Item(QStringLiteral("DENTRO")).colValor()->Item(QStringLiteral("y")).strValor(), "y");
    EXPECT_EQ(exterior.Item(1).intVarType(), 9);

    // Copying the outer collection copies its items but shares the nested one.
    Coleccion duplicado = exterior;
    ASSERT_TRUE(duplicado.booAgregar(QStringLiteral("solo en el duplicado"), QStringLiteral("D")));
    EXPECT_EQ(exterior.Count(), 1);
    EXPECT_FALSE(exterior.booExiste(QStringLiteral("D")));
    EXPECT_EQ(duplicado.Item(QStringLiteral("dentro")).colValor(), interior);
    // The copy's key index is its own.
    ASSERT_TRUE(duplicado.booQuitar(QStringLiteral("DENTRO")));
    EXPECT_TRUE(exterior.booExiste(QStringLiteral("DENTRO")));
    EXPECT_EQ(duplicado.lngPosicion(QStringLiteral("D")), 1);

    Coleccion movida = std::move(duplicado);
    EXPECT_EQ(movida.Item(QStringLiteral("d")).strValor(), "solo en el duplicado");
}

TEST(Coleccion, CienMilElementosSinCosteCuadratico) {
    // Each phase would cost a hundred times for ten times the items if removing the first item
    // or a key look-up scanned the collection.
    Coleccion c;
    const auto quitarDelPrincipio = [&](int32_t N) {
        for (int32_t i = 0; i < N; ++i)
            ASSERT_TRUE(c.booAgregar(i, QStringLiteral("NIF%1").arg(i)));
        ASSERT_EQ(c.Count(), N);
        // Look-ups by key and by position while items leave from the front.
        for (int32_t i = 0; i < N; ++i) {
            if (i % 997 == 0) {
                ASSERT_EQ(c.lngPosicion(QStringLiteral("nif%1").arg(N - 1)), N - i);
                ASSERT_EQ(c.Item(c.Count()).lngValor(), N - 1);
                ASSERT_EQ(c.Item(QStringLiteral("NIF%1").arg(i)).lngValor(), i);
            }
            ASSERT_TRUE(c.booQuitar(1));
        }
        EXPECT_EQ(c.Count(), 0);
    };
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, quitarDelPrincipio))
        << "removing the first until none is left";

    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int32_t N) {
        for (int32_t i = 0; i < N; ++i)
            ASSERT_TRUE(c.booAgregar(i, QStringLiteral("NIF%1").arg(i)));
        c.Vaciar();
        EXPECT_EQ(c.Count(), 0);
        EXPECT_FALSE(c.booExiste(QStringLiteral("NIF5")));
    })) << "emptying at once";

    // Items added in front one by one, then looked up by key.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int32_t N) {
        c.Vaciar();
        for (int32_t i = 0; i < N; ++i)
            ASSERT_TRUE(c.Count() == 0 ? c.booAgregar(i, QStringLiteral("K%1").arg(i))
                                       : c.booAgregarAntes(i, QStringLiteral("K%1").arg(i), 1));
        EXPECT_EQ(c.Item(1).lngValor(), N - 1);
        EXPECT_EQ(c.lngPosicion(QStringLiteral("k0")), N);
        EXPECT_EQ(c.lngPosicion(QStringLiteral("k%1").arg(N - 1)), 1);
    })) << "adding in front";
}

// Keys are compared in one normal form: folded, then in capitals. The form of each key is the
// one Qt's own conversion of the whole text gives (the oracle), whatever its length and
// wherever a character that grows ("ß" to "SS") or a pair of surrogates falls.
TEST(Coleccion, ClaveNormalizadaComoLaConversionDeQt) {
    const QString strLarga = QString(300, u'a') + QString::fromUtf8("ß") + QString(254, u'b') +
                             QString::fromUtf8("😀") + QString::fromUtf8("\U00010428") + QString(10, u'x');
    QStringList casos = {QString(),
                         QStringLiteral("K_201"),
                         QStringLiteral("nif"),
                         QString::fromUtf8("Camión año"),
                         QString::fromUtf8("straße"),
                         QString::fromUtf8("ﬁn ﬀ ŉ ǰ"),
                         QString::fromUtf8("ΐ ῲ Σς σ"),
                         QString::fromUtf8("İstanbul ı"),
                         QString::fromUtf8("a😀b\U00010428"),
                         strLarga,
                         QString(1000, QChar(u'ß'))};
    // Long texts with the growing character at every offset around a chunk of 256.
    for (int n = 250; n < 262; ++n)
        casos << QString(n, u'z') + QString::fromUtf8("ßß\U00010428ß");
    for (const QString& s : casos) {
        const QString strQt = s.toCaseFolded().toUpper();
        EXPECT_EQ(Coleccion::strClaveNormalizada(s), strQt) << s.left(40).toStdString();
        EXPECT_EQ(Coleccion::strClaveNormalizada(QStringView(s)), strQt) << s.left(40).toStdString();
    }
    Coleccion c;
    ASSERT_TRUE(c.booAgregar(QStringLiteral("x"), QString::fromUtf8("STRASSE")));
    EXPECT_TRUE(c.booExiste(QString::fromUtf8("straße")));
    EXPECT_FALSE(c.booAgregar(QStringLiteral("y"), QString::fromUtf8("Straße")));
}

// A key of many "ß" (each of which becomes two letters) is normalised in time proportional to
// its length: ten times the text, about ten times the time.
TEST(Coleccion, ClaveLargaDeEseTzetasSinCosteCuadratico) {
    auto nanosegundos = [](int n) {
        const QString s(n, QChar(u'ß'));
        QElapsedTimer reloj;
        reloj.start();
        qint64 lngMejor = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            reloj.restart();
            const QString r = Coleccion::strClaveNormalizada(s);
            lngMejor = std::min(lngMejor, reloj.nsecsElapsed());
            EXPECT_EQ(r.size(), 2 * n);
        }
        return std::max<qint64>(lngMejor, 1);
    };
    nanosegundos(2000); // warm up
    const qint64 lngPoco = nanosegundos(10000);
    const qint64 lngMucho = nanosegundos(100000);
    EXPECT_LT(lngMucho, 20 * lngPoco) << lngPoco << " ns for 10,000, " << lngMucho << " ns for 100,000";
}

// Items taken from the front and added at both ends, past the point where the room left in front
// is given back: the collection stays the sequence a plain deque holds, keys and positions with it.
TEST(Coleccion, ColaPorAmbosExtremos) {
    struct Paso {
        int lngDetras, lngQuitarDelante, lngDelante;
    };
    const Paso pasos[] = {{10, 3, 2},  {200, 150, 0}, {0, 40, 70}, {5, 0, 300},
                          {0, 380, 1}, {1, 2, 0},     {90, 0, 9}};
    Coleccion c;
    std::deque<int> modelo;
    std::vector<int> quitados;
    int n = 0;
    for (const Paso& p : pasos) {
        for (int i = 0; i < p.lngDetras; ++i, ++n) {
            ASSERT_TRUE(c.booAgregar(Variante(int32_t{n}), QStringLiteral("k%1").arg(n)));
            modelo.push_back(n);
        }
        for (int i = 0; i < p.lngQuitarDelante && !modelo.empty(); ++i) {
            ASSERT_TRUE(c.booQuitar(1));
            quitados.push_back(modelo.front());
            modelo.pop_front();
        }
        for (int i = 0; i < p.lngDelante; ++i, ++n) {
            ASSERT_TRUE(c.booVacia()
                            ? c.booAgregar(Variante(int32_t{n}), QStringLiteral("K%1").arg(n))
                            : c.booAgregarAntes(Variante(int32_t{n}), QStringLiteral("K%1").arg(n), 1));
            modelo.push_front(n);
        }
        ASSERT_EQ(c.Count(), static_cast<int32_t>(modelo.size()));
        int32_t lngPos = 1;
        for (auto it = std::as_const(c).begin(); it != std::as_const(c).end(); ++it, ++lngPos) {
            const int v = modelo[static_cast<size_t>(lngPos - 1)];
            ASSERT_EQ(it->lngValor(), v);
            ASSERT_EQ(it.strClave().mid(1).toInt(), v);
            ASSERT_EQ(c.lngPosicion(QStringLiteral("K%1").arg(v)), lngPos);
        }
        for (int v : quitados)
            ASSERT_FALSE(c.booExiste(QStringLiteral("k%1").arg(v))) << v;
    }
    // A pointer to an item stays valid while items come and go around it.
    const QString strUltima = c.strClave(c.Count());
    const Variante* p = c.pItem(strUltima);
    ASSERT_NE(p, nullptr);
    const int32_t lngValor = p->lngValor();
    for (int i = 0; i < 500; ++i, ++n) {
        ASSERT_TRUE(c.booAgregarAntes(Variante(int32_t{n}), QString(), 1));
        ASSERT_TRUE(c.booAgregar(Variante(int32_t{n}), QString()));
        ASSERT_TRUE(c.booQuitar(1));
    }
    EXPECT_EQ(c.pItem(strUltima.toLower()), p);
    EXPECT_EQ(p->lngValor(), lngValor);
}
