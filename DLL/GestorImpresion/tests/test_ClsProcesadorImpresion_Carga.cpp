// Loading a print definition file: pages and fields from their columns, lines skipped, the
// failures that stop the load, a reload that replaces everything, and the grid texts.
#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"

#include <gtest/gtest.h>

using namespace ZJM05_GESIMP;

namespace {
QString Datos(const char* nombre) {
    // ZJ_TEST_DATA must be a string literal, as it is joined to "/" at compile time.
    return QStringLiteral(ZJ_TEST_DATA "/") + QString::fromUtf8(nombre);
}
} // namespace

TEST(ClsProcesadorImpresion_Carga, DosLineasDanUnaPaginaVitalConSuCampo) {
    // Created before the load so that it collects any box the load shows; an empty cajas then
    // proves that nothing was reported.
    Plataforma::GuionDialogosActivo guion;
    ClsProcesadorImpresion proc;
    ASSERT_TRUE(proc.booCargar(Datos("DOS_LINEAS.TXT")));
    EXPECT_TRUE(guion->cajas.empty());
    ASSERT_EQ(proc.lngNumPaginas(), 1);
    EXPECT_EQ(proc.strCodigoPagina(1), "PAG1");
    EXPECT_EQ(proc.strCodigoPagina(2), "");
    const clsPagina* p = proc.pPagina("pag1");
    ASSERT_NE(p, nullptr) << "looked up without regard to case";
    EXPECT_TRUE(p->booVital);
    EXPECT_EQ(p->strFichero, "FONDO.WMF");
    // Both back pointers are checked, page to processor and field to page, because printing goes
    // through them.
    EXPECT_EQ(p->Procesador, &proc);
    ASSERT_EQ(proc.lngNumCampos("PAG1"), 1);
    const clsCampoImpresion& c = *p->Campos()[0];
    EXPECT_EQ(c.lngPx, 800);
    EXPECT_EQ(c.lngPy, 1200);
    EXPECT_EQ(c.lngLongitud, 9);
    EXPECT_EQ(c.lngContador, 5);
    EXPECT_EQ(c.strTipo, "TXT");
    EXPECT_EQ(c.strAlineacion, "D");
    EXPECT_TRUE(c.booVital);
    EXPECT_FALSE(c.booTabla);
    EXPECT_EQ(c.Pagina, p);
    // Five texts are joined by four tabs, so an empty tag leaves the line ending in a tab. The
    // field's line below starts with one because its first column is empty.
    EXPECT_EQ(proc.strPaginaGrid(1), "PAG1\tPagina de prueba\tFONDO.WMF\tS\t");
    EXPECT_EQ(proc.strCamposGrid("PAG1", 1), "\t800\t1200\t5\tS");
    EXPECT_EQ(proc.strCamposGrid("PAG1", 2), "");
    EXPECT_EQ(proc.lngNumCampos("OTRA"), 0);
}

TEST(ClsProcesadorImpresion_Carga, ComentariosMinusculasYColumnasMalas) {
    Plataforma::GuionDialogosActivo guion;
    ClsProcesadorImpresion proc;
    ASSERT_TRUE(proc.booCargar(Datos("COMENTARIOS.TXT")))
        << "an unknown type and a bad number do not fail the load";
    ASSERT_EQ(proc.lngNumPaginas(), 1);
    const clsPagina& p = *proc.pPagina("X1");
    EXPECT_EQ(p.strDescripcion, QString::fromUtf8("Minúsculas")) << "ANSI text";
    EXPECT_EQ(p.strFichero, "FONDO.PNG");
    EXPECT_TRUE(p.booVital) << "' s ' is vital";
    EXPECT_EQ(p.strTag, "ETIQUETA");
    ASSERT_EQ(p.Campos().size(), 4u) << "a line ended by CR alone is a line";
    const clsCampoImpresion& c1 = *p.Campos()[0];
    EXPECT_EQ(c1.strTag, "TG");
    EXPECT_EQ(c1.strTipo, "NUM");
    EXPECT_EQ(c1.strAlineacion, "C");
    EXPECT_EQ(c1.strObjeto, "OBJ");
    EXPECT_EQ(c1.strPropiedad, "PROP");
    EXPECT_EQ(c1.strDescripcion, QString::fromUtf8("Descripción"));
    EXPECT_TRUE(c1.booTabla);
    EXPECT_FALSE(c1.booVital);
    EXPECT_EQ(p.Campos()[1]->strTipo, "NUM");
    EXPECT_EQ(p.Campos()[2]->strTipo, "TXT");
    EXPECT_EQ(p.Campos()[3]->strTipo, "IMP");
    EXPECT_EQ(p.Campos()[3]->lngPy, 0);
    EXPECT_EQ(p.Campos()[3]->lngContador, 15) << "the other columns are still taken";
    // Each fault has a box of its own, the unknown type first and then the bad number, and neither
    // one stops the load.
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTexto, "El fichero tiene un campo de tipo no tratable 'Z'");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
    EXPECT_EQ(guion->cajas[1].strTitulo, "Asignar Propiedades");
}

TEST(ClsProcesadorImpresion_Carga, FallosQueDetienenLaCarga) {
    struct Caso {
        const char* fichero;
        int paginas;
        const char* titulo;
        const char* comienzo;
    };
    // The page count is what had been read when the faulty line came, since a failed load is not
    // undone: a repeated page leaves the first one in place, and a field before any page leaves
    // none.
    const Caso casos[] = {
        {"CAMPO_OTRA_PAGINA.TXT", 2, "",
         "El Campo tiene codigo del tipo no coincidente 'Campo ajeno a la Pagina'"},
        {"PAGINA_REPETIDA.TXT", 1, "Carga del procesador de impresión", "Esta clave ya está asociada"},
        {"CAMPO_SIN_PAGINA.TXT", 0, "Carga del procesador de impresión", "Subíndice fuera del intervalo"},
        {"NO_EXISTE.TXT", 0, "Carga del procesador de impresión", "No se ha encontrado el archivo"},
    };
    for (const Caso& c : casos) {
        // A new dialog collector and a new processor for each case, so that neither boxes nor
        // pages carry over into the counts.
        Plataforma::GuionDialogosActivo guion;
        ClsProcesadorImpresion proc;
        EXPECT_FALSE(proc.booCargar(Datos(c.fichero))) << c.fichero;
        EXPECT_EQ(proc.lngNumPaginas(), c.paginas) << c.fichero << ": what was loaded before stays";
        ASSERT_EQ(guion->cajas.size(), 1u) << c.fichero;
        EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8(c.titulo)) << c.fichero;
        // Only the beginning is compared, so the message may go on with details that differ from
        // case to case.
        EXPECT_TRUE(guion->cajas[0].strTexto.startsWith(QString::fromUtf8(c.comienzo)))
            << guion->cajas[0].strTexto.toStdString();
        if (QString::fromUtf8(c.fichero) == "CAMPO_OTRA_PAGINA.TXT") {
            // Both pages exist by then. The field read before the faulty line stays with A, and B
            // never receives one.
            EXPECT_EQ(proc.lngNumCampos("A"), 1);
            EXPECT_EQ(proc.lngNumCampos("B"), 0) << "loading stopped at the faulty line";
        }
    }
}

TEST(ClsProcesadorImpresion_Carga, RecargarDejaSoloElSegundoFichero) {
    Plataforma::GuionDialogosActivo guion;
    ClsProcesadorImpresion proc;
    // The first file leaves five pages, so anything the second load failed to clear would show in
    // the count or in the search for F1.
    ASSERT_TRUE(proc.booCargar(Datos("FORMULARIOS.TXT")));
    EXPECT_EQ(proc.lngNumPaginas(), 5);
    ASSERT_TRUE(proc.booCargar(Datos("DOS_LINEAS.TXT")));
    EXPECT_EQ(proc.lngNumPaginas(), 1);
    EXPECT_EQ(proc.pPagina("F1"), nullptr);
    EXPECT_NE(proc.pPagina("PAG1"), nullptr);
    // Checked before the next call so that the single box counted afterwards can only come from
    // strPaginaGrid.
    EXPECT_TRUE(guion->cajas.empty());
    // Position 3 was valid after the first file and is past the end after the second. The call
    // returns an empty text and also shows a box, so callers should keep to positions 1 to
    // lngNumPaginas.
    EXPECT_EQ(proc.strPaginaGrid(3), "");
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8("Grid Página"));
}
