/*
 * Shows the main window without any fixture, then checks its visibility, object name and title.
 */
#include "Mdi.h"

#include <gtest/gtest.h>

TEST(Mdi, VentanaPrincipalConSuTitulo) {
    PAZ83::Mdi mdi;
    mdi.show();
    EXPECT_TRUE(mdi.isVisible());
    EXPECT_EQ(mdi.objectName(), QStringLiteral("Mdi"));
    EXPECT_EQ(mdi.windowTitle(), QStringLiteral("Retenciones e ingresos a cuenta"));
}
