#include "clsGestorAyuda.h"

#include "Dialogos.h"
#include "Sistema.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ZJ05_GESAYUDA::clsGestorAyuda;

namespace {

// A program folder with blanks whose "_html" holds the pages of one topic; the opener and the
// boxes are recorded.
class GestorAyuda : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        html = tmp.path() + u"/Programa ZJ/_html"_qs;
        ASSERT_TRUE(QDir().mkpath(html));
        for (const char* pagina : {"Normativa_C.HTML", "Normativa_E.HTML", "otra_c.html"})
            ASSERT_TRUE(ZJTest::EscribirBytes(html + u"/"_qs + QString::fromLatin1(pagina), "<html></html>"));
        // As the main window sets it: the program folder and "\_html".
        ayuda.strRuta(tmp.path() + u"/Programa ZJ\\_html"_qs);
    }
    QUrl Pagina(const QString& nombre, const QString& marca = QString()) const {
        QUrl url = QUrl::fromLocalFile(html + u"/"_qs + nombre);
        if (!marca.isEmpty()) url.setFragment(marca, QUrl::DecodedMode);
        return url;
    }

    QTemporaryDir tmp;
    QString html;
    Plataforma::GuionDialogosActivo dialogos;
    Plataforma::GuionAbridorActivo abridor;
    clsGestorAyuda ayuda;
};

} // namespace

TEST_F(GestorAyuda, AbreLaPaginaDelTemaYElIdioma) {
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    ayuda.MostrarAyuda(u"Normativa"_qs, u"E"_qs, u"   "_qs); // a blank bookmark is none
    ayuda.MostrarAyuda(u"Otra"_qs, u"C"_qs);                 // found without regard to case
    ASSERT_EQ(abridor->abiertos.size(), 3u);
    EXPECT_EQ(abridor->abiertos[0], Pagina(u"Normativa_C.HTML"_qs));
    EXPECT_FALSE(abridor->abiertos[0].hasFragment());
    EXPECT_EQ(abridor->abiertos[1], Pagina(u"Normativa_E.HTML"_qs));
    EXPECT_FALSE(abridor->abiertos[1].hasFragment());
    EXPECT_EQ(abridor->abiertos[2], Pagina(u"otra_c.html"_qs));
    EXPECT_TRUE(abridor->buscados.empty()); // no program look-up without a bookmark
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(GestorAyuda, ConMarcadorBuscaElProgramaYAbreEnLaMarca) {
    ayuda.MostrarAyuda(u"Normativa"_qs, u"E"_qs, u"Retenciones"_qs);
    ayuda.Ayuda(html, u"Normativa"_qs, u"C"_qs, u"  Marca 2 "_qs); // appended with its blanks
    ASSERT_EQ(abridor->buscados.size(), 2u);
    EXPECT_EQ(abridor->buscados[0], html + u"/Normativa_E.HTML"_qs);
    ASSERT_EQ(abridor->abiertos.size(), 2u);
    EXPECT_EQ(abridor->abiertos[0], Pagina(u"Normativa_E.HTML"_qs, u"Retenciones"_qs));
    EXPECT_EQ(abridor->abiertos[0].toString(),
              Pagina(u"Normativa_E.HTML"_qs).toString() + u"#Retenciones"_qs);
    EXPECT_EQ(abridor->abiertos[1].fragment(QUrl::FullyDecoded), u"  Marca 2 "_qs);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(GestorAyuda, LosFallosSeMuestranConElTextoDelShell) {
    // A missing page: without a bookmark the opening fails, with one the look-up.
    ayuda.MostrarAyuda(u"Normativa"_qs, u"X"_qs);
    ayuda.MostrarAyuda(u"Normativa"_qs, u"X"_qs, u"m"_qs);
    // A folder that does not exist; an empty folder names a page at the root.
    ayuda.Ayuda(tmp.path() + u"/No Hay"_qs, u"Normativa"_qs, u"C"_qs);
    ayuda.strRuta(QString());
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    ASSERT_EQ(dialogos->cajas.size(), 4u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, u"File not found"_qs);
    EXPECT_EQ(dialogos->cajas[1].strTexto, u"File not found"_qs);
    EXPECT_EQ(dialogos->cajas[2].strTexto, u"Path not found"_qs);
    EXPECT_EQ(dialogos->cajas[3].strTexto, u"File not found"_qs);
    for (const auto& caja : dialogos->cajas) {
        EXPECT_EQ(caja.strTitulo, QString());
        EXPECT_EQ(caja.icono, Plataforma::IconoDialogo::Ninguno);
        EXPECT_EQ(caja.botones, Plataforma::BotonesDialogo::Aceptar);
    }
    EXPECT_TRUE(abridor->abiertos.empty());
    EXPECT_TRUE(abridor->buscados.empty());

    // The desktop knows no program for the page, or fails to open it.
    ayuda.strRuta(html);
    dialogos->cajas.clear();
    abridor->lngResultadoBuscar = Plataforma::kShellSinAsociacion;
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs, u"m"_qs);
    EXPECT_TRUE(abridor->abiertos.empty());
    abridor->lngResultadoAbrir = 5;
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, u"No association for file extension"_qs);
    EXPECT_EQ(dialogos->cajas[1].strTexto, u"Access denied"_qs);
}

// With the desktop's opener: a browser that is not there (xdg-open ends with "no tool") is a
// failure the user is told, not a page silently not shown.
TEST_F(GestorAyuda, SinNavegadorSeDiceElMotivo) {
    QTemporaryDir bin;
    const QString strSustituto = bin.filePath(u"xdg-open"_qs);
    ASSERT_TRUE(ZJTest::EscribirBytes(strSustituto, "#!/bin/sh\nexit 3\n"));
    QFile::setPermissions(strSustituto, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto escritorio = std::make_unique<Plataforma::AbridorDocumentosEscritorio>();
    escritorio->strPrograma = strSustituto;
    auto anterior = Plataforma::EstablecerAbridorDocumentos(std::move(escritorio));
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    Plataforma::EstablecerAbridorDocumentos(std::move(anterior));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto, u"No association for file extension"_qs);
}

TEST(GestorAyudaTextos, TextoDeCadaResultado) {
    const std::pair<int, const char*> casos[] = {
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Access denied"},
        {8, "Out of memory"},
        {11, "Invalid EXE file or error in EXE image"},
        {26, "A sharing violation occurred"},
        {27, "Incomplete or invalid file association"},
        {28, "DDE Time out"},
        {29, "DDE transaction failed"},
        {30, "DDE busy"},
        {31, "No association for file extension"},
        {32, "DLL not found"},
        {0, "Unknown error"},
        {1, "Unknown error"},
        {4, "Unknown error"},
        {25, "Unknown error"},
        {-8, "Unknown error"},
    };
    for (const auto& [n, texto] : casos)
        EXPECT_EQ(clsGestorAyuda::strTextoError(n), QString::fromLatin1(texto)) << n;
}
