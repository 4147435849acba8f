/*
 * Runs clsGestorAyuda on real page files in a temporary folder, with scripted dialogs and a
 * scripted opener that record what they are asked to do. The tests call the public methods and
 * then compare the recorded addresses, look-ups and boxes with the expected ones. One test puts
 * the desktop's opener in place of the scripted one for a single call, and the last checks the
 * table of result texts without the fixture.
 */
#include "clsGestorAyuda.h"

#include "Dialogos.h"
#include "Sistema.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ZJ05_GESAYUDA::clsGestorAyuda;

namespace {

// A program folder with blanks whose "_html" holds the pages of one topic; the opener and the
// boxes are recorded.
class GestorAyuda : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a half-made
    // folder.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Written with forward slashes, unlike the folder given to the object under test, because
        // the expected paths are built from it.
        html = tmp.path() + u"/Programa ZJ/_html"_qs;
        ASSERT_TRUE(QDir().mkpath(html));
        // The last name is wholly in lower case, so on a file system that tells case apart "Otra"
        // with "C" is found only by the search that ignores it.
        for (const char* pagina : {"Normativa_C.HTML", "Normativa_E.HTML", "otra_c.html"})
            ASSERT_TRUE(ZJTest::EscribirBytes(html + u"/"_qs + QString::fromLatin1(pagina), "<html></html>"));
        // As the main window sets it: the program folder and "\_html".
        ayuda.strRuta(tmp.path() + u"/Programa ZJ\\_html"_qs);
    }
    // Expected address of a page. The fragment is set only for a non-empty mark, so that
    // hasFragment stays false without one, and in decoded mode, so that a "%" in the mark would
    // count as plain text.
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
    // Fatal, because the lines below index the list and would read past its end if an opening were
    // lacking.
    ASSERT_EQ(abridor->abiertos.size(), 3u);
    EXPECT_EQ(abridor->abiertos[0], Pagina(u"Normativa_C.HTML"_qs));
    EXPECT_FALSE(abridor->abiertos[0].hasFragment());
    EXPECT_EQ(abridor->abiertos[1], Pagina(u"Normativa_E.HTML"_qs));
    EXPECT_FALSE(abridor->abiertos[1].hasFragment());
    EXPECT_EQ(abridor->abiertos[2], Pagina(u"otra_c.html"_qs));
    EXPECT_TRUE(abridor->buscados.empty()); // no program look-up without a bookmark
    EXPECT_TRUE(dialogos->cajas.empty());
}

// Takes the bookmark path twice, once with the stored folder and once with a folder given to Ayuda
// directly.
TEST_F(GestorAyuda, ConMarcadorBuscaElProgramaYAbreEnLaMarca) {
    ayuda.MostrarAyuda(u"Normativa"_qs, u"E"_qs, u"Retenciones"_qs);
    ayuda.Ayuda(html, u"Normativa"_qs, u"C"_qs, u"  Marca 2 "_qs); // appended with its blanks
    ASSERT_EQ(abridor->buscados.size(), 2u);
    // The look-up gets the page's plain path; the bookmark goes only to the opening.
    EXPECT_EQ(abridor->buscados[0], html + u"/Normativa_E.HTML"_qs);
    ASSERT_EQ(abridor->abiertos.size(), 2u);
    EXPECT_EQ(abridor->abiertos[0], Pagina(u"Normativa_E.HTML"_qs, u"Retenciones"_qs));
    EXPECT_EQ(abridor->abiertos[0].toString(),
              Pagina(u"Normativa_E.HTML"_qs).toString() + u"#Retenciones"_qs);
    // Compared decoded, as the blanks may be percent-encoded inside the address. Two leading
    // blanks and one trailing blank must survive.
    EXPECT_EQ(abridor->abiertos[1].fragment(QUrl::FullyDecoded), u"  Marca 2 "_qs);
    EXPECT_TRUE(dialogos->cajas.empty());
}

// A page that could not be opened is told in the page's language, with the page it was: missing,
// or wanting a web browser; never the shell's English text alone.
TEST_F(GestorAyuda, LosFallosSeDicenEnElIdiomaConLaPagina) {
    const QString strFalta = tmp.path() + u"/No Hay/Normativa_C.HTML"_qs;
    // One row for each failure: the call to make, the box expected and how many pages reach the
    // opener. Only the last row, where the opener itself refuses, expects 1.
    struct Caso {
        const char* szCaso;
        std::function<void()> fnAbrir;
        QString strTexto, strTitulo;
        size_t lngAbiertos = 0; // the pages handed to the opener
    } casos[] = {
        {"a page that is not there", [&] { ayuda.MostrarAyuda(u"Normativa"_qs, u"X"_qs); },
         u"No se encuentra la página de ayuda \""_qs + html + u"/Normativa_X.HTML\"."_qs, u"Ayuda"_qs},
        {"not there, with a bookmark", [&] { ayuda.MostrarAyuda(u"Normativa"_qs, u"X"_qs, u"m"_qs); },
         u"No se encuentra la página de ayuda \""_qs + html + u"/Normativa_X.HTML\"."_qs, u"Ayuda"_qs},
        {"a folder that is not there",
         [&] { ayuda.Ayuda(tmp.path() + u"/No Hay"_qs, u"Normativa"_qs, u"C"_qs); },
         u"No se encuentra la página de ayuda \""_qs + strFalta + u"\"."_qs, u"Ayuda"_qs},
        {"no folder set: a page at the root",
         [&] {
             // With no folder the path is "/Normativa_C.HTML". Its folder, the root, exists, so it
             // is the missing page that fails, not the folder test.
             ayuda.strRuta(QString());
             ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
             // Put back because later rows call MostrarAyuda and need the real folder.
             ayuda.strRuta(html);
         },
         u"No se encuentra la página de ayuda \"/Normativa_C.HTML\"."_qs, u"Ayuda"_qs},
        {"not there, in Basque",
         [&] { ayuda.Ayuda(tmp.path() + u"/No Hay"_qs, u"Normativa"_qs, u"E"_qs, u"m"_qs); },
         u"Ez da aurkitu \""_qs + tmp.path() + u"/No Hay/Normativa_E.HTML\" laguntza-orria."_qs,
         u"Laguntza"_qs},
        {"no program for the page",
         [&] {
             // The page exists, but the failed look-up ends the attempt, so nothing reaches the
             // opener.
             abridor->lngResultadoBuscar = Plataforma::kShellSinAsociacion;
             ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs, u"m"_qs);
         },
         u"No se ha podido abrir la página de ayuda \""_qs + html +
             u"/Normativa_C.HTML\". Para ver la ayuda se necesita un navegador web: instale uno, o "
             u"compruebe que el que tiene abre las páginas HTML."_qs,
         u"Ayuda"_qs},
        {"the opening refused, in Basque",
         [&] {
             // 5 is below 33 and is neither of the two "not there" codes, so the text about the
             // browser is expected. Without a bookmark no look-up takes place.
             abridor->lngResultadoAbrir = 5;
             ayuda.MostrarAyuda(u"Normativa"_qs, u"E"_qs);
         },
         u"Ezin izan da \""_qs + html +
             u"/Normativa_E.HTML\" laguntza-orria ireki. Laguntza ikusteko web-nabigatzaile bat behar da: "
             u"instalatu bat, edo egiaztatu daukazunak HTML orriak irekitzen dituela."_qs,
         u"Laguntza"_qs, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        // Records and scripted results outlive a row, so they are reset before each call. Doing it
        // after fnAbrir would wipe what the row has to check.
        dialogos->cajas.clear();
        abridor->abiertos.clear();
        abridor->lngResultadoAbrir = Plataforma::kShellCorrecto;
        abridor->lngResultadoBuscar = Plataforma::kShellCorrecto;
        c.fnAbrir();
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].strTexto, c.strTexto);
        EXPECT_EQ(dialogos->cajas[0].strTitulo, c.strTitulo);
        EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
        EXPECT_EQ(dialogos->cajas[0].botones, Plataforma::BotonesDialogo::Aceptar);
        EXPECT_EQ(abridor->abiertos.size(), c.lngAbiertos);
    }
}

// With the desktop's opener: a browser that is not there (xdg-open ends with "no tool") is a
// failure the user is told, not a page silently not shown.
TEST_F(GestorAyuda, SinNavegadorSeDiceElMotivo) {
    QTemporaryDir bin;
    const QString strSustituto = bin.filePath(u"xdg-open"_qs);
    // The script's exit status 3 must not pass for the shell result 3, whose text would say that
    // the page is not there.
    ASSERT_TRUE(ZJTest::EscribirBytes(strSustituto, "#!/bin/sh\nexit 3\n"));
    // The script has to be executable, or the opener would fail to start it instead of seeing its
    // exit status.
    QFile::setPermissions(strSustituto, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto escritorio = std::make_unique<Plataforma::AbridorDocumentosEscritorio>();
    escritorio->strPrograma = strSustituto;
    auto anterior = Plataforma::EstablecerAbridorDocumentos(std::move(escritorio));
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    // The earlier opener returns before the assertions, since a fatal one leaves the function and
    // would skip this step.
    Plataforma::EstablecerAbridorDocumentos(std::move(anterior));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.startsWith(u"No se ha podido abrir la página de ayuda \""_qs +
                                                       html + u"/Normativa_C.HTML\"."_qs))
        << dialogos->cajas[0].strTexto.toStdString();
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"navegador web"_qs));
}

TEST(GestorAyudaTextos, TextoDeCadaResultado) {
    // Besides the known codes, the rows try values next to them (1, 4, 25), zero and a negative
    // one, which must all fall to the default text.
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
