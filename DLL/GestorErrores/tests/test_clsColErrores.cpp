// The entries' container: positions, removal by position and by entry, iteration, against a
// plain vector that does the same things the slow way.
#include "Catalogo.h"
#include "Dialogos.h"
#include "clsListaErrores.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace ZJ05_GESERR;

namespace {

// Checks the container against the model through its separate ways of access: the count, the
// iteration, Item and lngPosicion. Positions count from 1, so modelo[k] must be at k + 1.
// p_lngPaso-style labels are not needed by the container: lngPaso just tells in a failure message
// which step was being compared. A failed assertion leaves this function but not the calling test.
void Comparar(const clsColErrores& col, const std::vector<std::shared_ptr<clsRegError>>& modelo,
              int lngPaso) {
    ASSERT_EQ(col.Count(), static_cast<int32_t>(modelo.size())) << lngPaso;
    ASSERT_EQ(col.booVacia(), modelo.empty());
    size_t i = 0;
    for (const auto& reg : col) {
        // Checked before modelo[i] is read, so an iteration that gives too many entries fails here
        // instead of reading past the vector.
        ASSERT_LT(i, modelo.size());
        ASSERT_EQ(reg, modelo[i]) << lngPaso << " en " << i;
        ++i;
    }
    // Catches an iteration that ends too early, which the loop itself would not notice.
    ASSERT_EQ(i, modelo.size());
    for (size_t k = 0; k < modelo.size(); ++k) {
        ASSERT_EQ(col.Item(static_cast<int32_t>(k + 1)), modelo[k]) << lngPaso;
        ASSERT_EQ(col.lngPosicion(modelo[k]), static_cast<int32_t>(k + 1)) << lngPaso;
    }
}

} // namespace

// Each change is made to the list and to the vector in step, and Comparar then looks for
// differences.
TEST(clsColErrores, PosicionesYQuitarComoUnVector) {
    Plataforma::GuionDialogosActivo guion;
    PruebaErrores::Catalogo cat;
    ASSERT_TRUE(cat.objGestor->booInicializar());
    auto lista = cat.objGestor->objCrearListaErrores();
    std::vector<std::shared_ptr<clsRegError>> modelo;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 azar(4);
    // The model takes the very pointer stored in the list, read back from the last position, so
    // this relies on additions going to the end. The object index is the model's size at that
    // moment.
    auto agregar = [&](int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(lista->booAgregarError(1, QStringLiteral("RETENEDOR"),
                                               static_cast<int32_t>(modelo.size()), QStringLiteral("NIF")));
            modelo.push_back(lista->colErrores().Item(lista->colErrores().Count()));
        }
    };
    agregar(1500);
    Comparar(lista->colErrores(), modelo, -1);

    // Out-of-range positions and foreign entries are refused without a change.
    EXPECT_FALSE(lista->colErrores().booQuitar(0));
    EXPECT_FALSE(lista->colErrores().booQuitar(1501));
    EXPECT_EQ(lista->colErrores().Item(0), nullptr);
    EXPECT_EQ(lista->colErrores().Item(1501), nullptr);
    auto ajeno = std::make_shared<clsRegError>();
    EXPECT_FALSE(lista->colErrores().booQuitar(ajeno));
    EXPECT_EQ(lista->colErrores().lngPosicion(ajeno), 0);

    // Removals from the front, the back, the middle and by entry, with additions in between,
    // past the point where the removed slots are compacted away.
    for (int lngPaso = 0; lngPaso < 2500; ++lngPaso) {
        // Additions fall on steps 399, 799 and so on up to 2399: six times 200. With 1500 at the
        // start and one removal a step, 1500 + 1200 - 2500 leaves 200 entries at the end.
        if (lngPaso % 400 == 399) agregar(200);
        if (modelo.empty()) break;
        const int32_t n = static_cast<int32_t>(modelo.size());
        switch (lngPaso % 4) {
        case 0:
            ASSERT_TRUE(lista->colErrores().booQuitar(1));
            modelo.erase(modelo.begin());
            break;
        case 1:
            ASSERT_TRUE(lista->colErrores().booQuitar(n));
            modelo.pop_back();
            break;
        case 2: {
            const int32_t p = std::uniform_int_distribution<int32_t>(1, n)(azar);
            ASSERT_TRUE(lista->colErrores().booQuitar(p));
            // p counts from 1 and the vector from 0, hence p - 1.
            modelo.erase(modelo.begin() + (p - 1));
            break;
        }
        default: {
            const size_t k = std::uniform_int_distribution<size_t>(0, modelo.size() - 1)(azar);
            // A copy of the pointer, not a reference into the vector: it must outlive the erase
            // and still name the entry in the second, refused removal.
            const auto reg = modelo[k];
            ASSERT_TRUE(lista->colErrores().booQuitar(reg));
            EXPECT_FALSE(lista->colErrores().booQuitar(reg)); // once only
            modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(k));
        }
        }
        // A comparison walks the whole list, so it is not made at each step. As 97 is not a
        // multiple of 2, the checks rotate through the four kinds of removal: 0, 97, 194 and 291
        // leave remainders 0, 1, 2 and 3.
        if (lngPaso % 97 == 0) Comparar(lista->colErrores(), modelo, lngPaso);
    }
    Comparar(lista->colErrores(), modelo, 9999);
    lista->colErrores().Vaciar();
    EXPECT_EQ(lista->colErrores().Count(), 0);
    EXPECT_EQ(lista->colErrores().begin(), lista->colErrores().end());
    EXPECT_TRUE(guion->cajas.empty());
}
