#include "ServicioReemplazable.h"
#include "Dialogos.h"
#include "Sistema.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Plataforma;

namespace {

struct IServicio {
    virtual ~IServicio() = default;
    virtual int intCual() const = 0;
};
struct ConUsuario : IServicio {
    int intCual() const override { return 1; }
};
struct SinUsuario : IServicio {
    int intCual() const override { return 2; }
};
struct Propio : IServicio {
    int intCual() const override { return 3; }
};

TEST(ServicioReemplazable, DefectoSegunUsuarioEInstaladoPorEncima) {
    ServicioReemplazable<IServicio, ConUsuario, SinUsuario> servicio;
    IServicio& con = servicio.Actual(true);
    IServicio& sin = servicio.Actual(false);
    EXPECT_EQ(con.intCual(), 1);
    EXPECT_EQ(sin.intCual(), 2);
    // Each default is made once and outlives a change of whether a user is there.
    EXPECT_EQ(&servicio.Actual(true), &con);
    EXPECT_EQ(&servicio.Actual(false), &sin);

    // An installed service wins whatever the user flag says.
    EXPECT_EQ(servicio.Establecer(std::make_unique<Propio>()), nullptr) << "a default was in force";
    EXPECT_EQ(servicio.Actual(true).intCual(), 3);
    EXPECT_EQ(servicio.Actual(false).intCual(), 3);
    auto anterior = servicio.Establecer(nullptr);
    ASSERT_NE(anterior, nullptr);
    EXPECT_EQ(anterior->intCual(), 3);
    EXPECT_EQ(&servicio.Actual(true), &con) << "back to the same default";
}

TEST(ServicioReemplazable, InterruptorSinUsuario) {
    // Whatever the screen, a program run without a user gets the no-user services.
    auto dialogosAntes = EstablecerDialogos(nullptr);
    auto abridorAntes = EstablecerAbridorDocumentos(nullptr);
    EstablecerSinUsuario(true);
    EXPECT_FALSE(booHayUsuario());
    EXPECT_NE(dynamic_cast<DialogosSinUsuario*>(&Dialogos()), nullptr);
    EXPECT_NE(dynamic_cast<AbridorDocumentosSinUsuario*>(&AbridorDocumentos()), nullptr);
    // A scripted double installed on top still answers.
    {
        GuionDialogosActivo guion;
        EXPECT_EQ(&Dialogos(), &guion.guion());
    }
    EstablecerSinUsuario(false);
    // The tests run offscreen: still nobody to answer a window.
    EXPECT_FALSE(booHayUsuario());
    EXPECT_NE(dynamic_cast<DialogosSinUsuario*>(&Dialogos()), nullptr);
    EstablecerAbridorDocumentos(std::move(abridorAntes));
    EstablecerDialogos(std::move(dialogosAntes));
}

} // namespace
