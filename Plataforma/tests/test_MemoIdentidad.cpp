#include "MemoIdentidad.h"

#include <gtest/gtest.h>

#include <vector>

using Plataforma::MemoIdentidad;

namespace {

// Texts whose buffers lie two bytes apart, as short literals of the code do.
std::vector<QString> Vecinos(int n) {
    static const char16_t datos[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<QString> v;
    for (int i = 0; i < n; ++i)
        v.push_back(QString::fromRawData(reinterpret_cast<const QChar*>(datos + i), 3));
    return v;
}

} // namespace

// Whatever the memo finds is the value put for that very buffer and length; two texts put in turn
// are both kept, wherever their buffers fall.
TEST(MemoIdentidad, CadaTextoConSuValor) {
    const std::vector<QString> t = Vecinos(60);
    MemoIdentidad<int, 16> memo;
    for (size_t a = 0; a < t.size(); ++a)
        for (size_t b = 0; b < t.size(); b += 7) {
            if (a == b) continue;
            memo.Poner(t[a], static_cast<int>(a));
            memo.Poner(t[b], static_cast<int>(b));
            ASSERT_NE(memo.pBuscar(t[a]), nullptr) << a << " " << b;
            ASSERT_EQ(*memo.pBuscar(t[a]), static_cast<int>(a));
            ASSERT_EQ(*memo.pBuscar(t[b]), static_cast<int>(b));
            // Put again: the value changes, the other text stays.
            memo.Poner(t[a], -1);
            ASSERT_EQ(*memo.pBuscar(t[a]), -1);
            ASSERT_EQ(*memo.pBuscar(t[b]), static_cast<int>(b));
        }
    for (size_t i = 0; i < t.size(); ++i) {
        if (const int* p = memo.pBuscar(t[i])) {
            EXPECT_TRUE(*p == static_cast<int>(i) || *p == -1) << i;
        }
    }
    // The same letters in another buffer, or a shorter text from the same buffer, are other texts.
    memo.Vaciar();
    memo.Poner(t[0], 7);
    EXPECT_EQ(memo.pBuscar(QStringLiteral("ABC")), nullptr);
    EXPECT_EQ(memo.pBuscar(QString::fromRawData(t[0].constData(), 2)), nullptr);
    EXPECT_EQ(*memo.pBuscar(QString::fromRawData(t[0].constData(), 3)), 7);
}
